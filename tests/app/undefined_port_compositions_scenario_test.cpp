// Clones and part-clones composed in the Signal Properties dialog on a design with an undefined
// IN port, as a user composes them: a right press on the signal's line in Move Signal mode,
// "Properties..." in its pop-up menu, the parts picked and added, OK. Making the IN-port signal
// outside a clone of a signal that copies the port signal (the clone of the port signal, or a
// clone or part-clone of that) would make it take its value from itself through the port, which
// Open refuses: that OK is refused, the window stays open and the records stay as they were.
// Whatever the dialog writes saves and opens again.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/main_window_values.h"
#include "core/tables_signals.h"
#include "dialog/dialog_snapshots.h"
#include "dialog/frm_dialog.h"
#include "editor/frm_ge.h"
#include "files/project_checks.h"
#include "platform/input.h"
#include "tests/app/one_structure_fixture.h"

namespace kel::testing {
namespace {

using platform::input;

// W is an undefined signal of the test's own, of 2 bits.
constexpr std::int32_t kW = kOwnSignal;

constexpr char kPartsProblem[] =
    "There are some problems with creating/editing Clone/PartClone Signal. Operation is "
    "canceled. (Message=735:0.4)";

struct Part {
  std::int32_t source;
  int from, to;  // the line pickers' entries, the most significant first
};

// One OK of the dialog opened on `signal`, with the part list emptied and `parts` added.
struct Composing {
  std::int32_t signal;
  std::vector<Part> parts;
  bool refused;
};

struct CompositionCase {
  const char* name;
  std::vector<Composing> steps;
};

class UndefinedPortCompositions : public OneStructureScenario,
                                  public ::testing::WithParamInterface<CompositionCase> {
 protected:
  void SetUp() override {
    OneStructureScenario::SetUp();
    openWithOwnSignal("W", 2);
  }
  void compose(const Composing& step) {
    rightPressChoosing(frmGE->picHW, 8000, 6000, "mnu_PM_Canvas_EditMode_MoveSignal");
    ASSERT_EQ(globEditorMode, "MoveSignal");
    backend->chooseNextPopupItem("mnu_PM_Signal_Properties");
    input().pressAt(frmGE->picHW, 1000, kLineY[step.signal], platform::kRightButton);
    ASSERT_TRUE(frmDialog.isLoaded());
    FrmDialog& w = *frmDialog;
    ASSERT_EQ(w.lblPCModName[2].caption(), std::to_string(step.signal));
    if (w.lstPCList[0].listCount() > 0) {
      backend->answerNextBox(platform::kAnsOk);
      input().clickButton(w.cmdPC[2]);
    }
    for (const Part& part : step.parts) {
      int entry = -1;
      for (int i = 0; i < w.cmbPCSignals[0].listCount(); ++i)
        if (w.cmbPCSignals[0].itemData(i) == part.source) entry = i;
      ASSERT_GE(entry, 0) << "not offered: " << part.source;
      input().chooseItem(w.cmbPCSignals[0], entry);
      input().chooseItem(w.cmbPCLine[0], part.from);
      input().chooseItem(w.cmbPCLine[1], part.to);
      input().clickButton(w.cmdPC[0]);
    }
  }
};

TEST_P(UndefinedPortCompositions, OnlyWhatOpensAgainIsWritten) {
  int saved = 0;
  for (const Composing& step : GetParam().steps) {
    SCOPED_TRACE(step.signal);
    const std::string before = fn_DlgSnapshot_SignalProperties(step.signal);
    compose(step);
    if (HasFatalFailure()) return;
    globLogEdit.clear();
    input().clickButton(frmDialog->OKButton);
    if (step.refused) {
      ASSERT_TRUE(frmDialog.isLoaded());
      EXPECT_NE(globLogEdit.find(kPartsProblem), std::string::npos) << globLogEdit;
      EXPECT_EQ(fn_DlgSnapshot_SignalProperties(step.signal), before);
      input().clickButton(frmDialog->CancelButton);
      EXPECT_FALSE(frmDialog.isLoaded());
      EXPECT_EQ(fn_DlgSnapshot_SignalProperties(step.signal), before);
    } else {
      ASSERT_FALSE(frmDialog.isLoaded());
      EXPECT_NE(fn_DlgSnapshot_SignalProperties(step.signal), before);
    }
    if (const auto problem = checkDesignRecords()) ADD_FAILURE() << describeProblem(*problem);
    EXPECT_EQ(T_Signal[kInner].locCloneSig, kReqP);
    saveAsAndOpen((folder / ("saved" + std::to_string(++saved) + ".tln")).string());
    if (const auto problem = checkDesignRecords()) ADD_FAILURE() << describeProblem(*problem);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UndefinedPortCompositions,
    ::testing::Values(
        CompositionCase{"InPortSignalCloningTheClone", {{kReq, {{kInner, 0, 0}}, true}}},
        CompositionCase{"InPortSignalCloningACloneOfTheClone",
                        {{kW, {{kInner, 0, 0}}, false}, {kReq, {{kW, 0, 0}}, true}}},
        CompositionCase{
            "InPortSignalCloningAPartCloneOfTheClone",
            {{kW, {{kInner, 0, 0}, {kInner, 0, 0}}, false}, {kReq, {{kW, 1, 1}}, true}}},
        CompositionCase{"AnotherSignalCloningTheClone", {{kW, {{kInner, 0, 0}}, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kel::testing
