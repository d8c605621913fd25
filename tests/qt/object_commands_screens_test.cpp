// Stacking order and inversion circles in the real program on the Qt backend: two overlapping
// gates placed from the palette, the upper one sent to the back, and a gate with an inverted
// input and an inverted output. The pop-up menu runs modally on Qt, so the items are run as the
// menu runs them, on the selection a right press leaves. With KEL_SCREENSHOT_DIR set (a virtual X
// server) the screens are saved as overlap-before.png, overlap-sent-to-back.png and
// inverted-connectors.png.
#include <gtest/gtest.h>

#include "app/startup.h"
#include "app/startup_values.h"
#include "commands/command_table.h"
#include "core/editor_window_values.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_work.h"
#include "editor/click_analysis.h"
#include "editor/frm_ge.h"
#include "program_fixture.h"

namespace kel::platform {
namespace {

constexpr int kPaletteTab = 2;
constexpr int kAnd2Row = 1;

class ObjectCommandScreens : public ProgramOnQt {
 protected:
  void SetUp() override {
    ProgramOnQt::SetUp();
    startAndIdle();
    input().clickTab(frmGE->tabLibHier, kPaletteTab);
  }
  // Places an AND2 from the palette; its picture index.
  static std::int16_t placeGate() {
    input().clickAt(frmGE->imgLHLibList[kAnd2Row], 30, 30);
    runEventsUntil([] { return !frmGE->TimerHold.running(); });
    return static_cast<std::int16_t>(Ti_ScrObj[Ti_ScrObj_LastIDX].ImageIDX);
  }
  static void settle() {
    runEventsUntil([] { return false; }, 300);
  }
};

TEST_F(ObjectCommandScreens, TheUpperOfTwoOverlappingGatesSentToTheBack) {
  const std::int16_t lower = placeGate();
  const std::int16_t upper = placeGate();
  settle();
  saveScreen("overlap-before");
  ASSERT_EQ(globSelObjImageIDX, upper);
  runCommand("mnu_PM_Object_SendToBack");
  EXPECT_EQ(globSelObjImageIDX, lower);
  EXPECT_LT(frmGE->imgObject[upper].stackPosition(), frmGE->imgObject[lower].stackPosition());
  settle();
  saveScreen("overlap-sent-to-back");
}

TEST_F(ObjectCommandScreens, AGateWithAnInvertedInputAndOutput) {
  const std::int16_t picture = placeGate();
  const std::int32_t object = Ti_ScrObj[Tp_Image[picture].ScrObj].ID_T_Obj;
  for (const std::int16_t rank : {1, 3}) {
    globNotSignObjIDX = object;
    globNotSignConnRank = rank;
    globNotSignState = "0";
    runCommand("mnu_PM_Object_AddRemoveNotSign");
  }
  EXPECT_EQ(T_Object[object].ObjNotSign, "101");
  settle();
  saveScreen("inverted-connectors");
}

}  // namespace
}  // namespace kel::platform
