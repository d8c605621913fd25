// New lines drawn between the lines of a design with an undefined IN port, as a user draws them
// in the New Signal mode: a double-click on one line, then on another. Merging the IN-port signal
// outside into a clone of the port signal would make the clone take its value from itself
// through the port, which Open refuses: the line is refused and taken back.
// An undefined signal that does not feed the port merges into the clone as before.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "editor/frm_ge.h"
#include "files/project_checks.h"
#include "platform/input.h"
#include "signals/new_signal_record.h"
#include "tests/app/line_end_fixture.h"
#include "tests/app/one_structure_fixture.h"

namespace kel::testing {
namespace {

constexpr double kSpareY = kLineY[kOwnSignal];  // the test's own undefined signal

constexpr char kTwoSignals[] =
    "Connecting two different signals is NOT allowed. Operation is canceled.";

struct DrawnCase {
  const char* name;
  double fromY, toY;  // the lines double-clicked, first and second
  const char* code;   // the refusal's message code, "" when the line is drawn
  std::int32_t joined;
};

class UndefinedPortLines : public OneStructureScenario,
                           public ::testing::WithParamInterface<DrawnCase> {
 protected:
  void SetUp() override {
    OneStructureScenario::SetUp();
    openWithOwnSignal("SPARE", 1);
    rightPressChoosing(frmGE->picHW, 8000, 6000, "mnu_PM_Canvas_EditMode_NewSignal");
    ASSERT_EQ(globEditorMode, "NewSignal");
  }
};

TEST_P(UndefinedPortLines, DrawsOnlyWhatOpensAgain) {
  const DrawnCase& c = GetParam();
  const std::int32_t signals = T_Signal.live(), lines = T_Line.live();
  globLogMisc.clear();
  platform::input().doubleClickAt(frmGE->picHW, 900, c.fromY);
  platform::input().doubleClickAt(frmGE->picHW, 700, c.toY);
  backend->advance(600);  // the hold timer's tick that ends the drawing
  EXPECT_EQ(globNewSignalState, 0);
  if (const auto problem = checkDesignRecords()) ADD_FAILURE() << describeProblem(*problem);
  EXPECT_TRUE(backend->boxes().empty()) << backend->boxes().front().text;
  if (*c.code != '\0') {
    EXPECT_NE(globLogMisc.find(logEntry(kTwoSignals, c.code)), std::string::npos) << globLogMisc;
    // The new line is taken back; the structure is fed by REQ, INNER still copies REQ_P.
    EXPECT_EQ(T_Line.live(), lines);
    EXPECT_EQ(T_Signal.live(), signals);
    EXPECT_EQ(T_Line[1].ID_T_Sig, kReq);
    EXPECT_EQ(Ti_ObjSig[T_Object[kStructure].ID_Ti_ObjSig_UL_od].ID_T_Signal, kReq);
    EXPECT_EQ(T_Signal[kInner].locCloneSig, kReqP);
    return;
  }
  EXPECT_EQ(globLogMisc.find("(Message=5"), std::string::npos) << globLogMisc;
  EXPECT_EQ(T_Line[T_Line_LastIDX].ID_T_Sig, c.joined);
  EXPECT_FALSE(T_Signal.isLive(kOwnSignal));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UndefinedPortLines,
    ::testing::Values(
        DrawnCase{"CloneToTheInPortSignal", kLineY[kInner], kLineY[kReq], "Message=520:1.4", 0},
        DrawnCase{"InPortSignalToTheClone", kLineY[kReq], kLineY[kInner], "Message=520:1.6", 0},
        DrawnCase{"CloneToAnotherUndefinedSignal", kLineY[kInner], kSpareY, "", kInner},
        DrawnCase{"AnotherUndefinedSignalToTheClone", kSpareY, kLineY[kInner], "", kInner}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kel::testing
