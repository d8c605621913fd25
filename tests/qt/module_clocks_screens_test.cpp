// The module clocks review in the real program on the Qt backend, over a design three modules deep
// whose modules run on three clocks (periods 1, 2 and 15): three rows of tick marks on the shared
// axis; and the Half Adder's dialog after "Set Selected Clock" gave it the slow clock. The pop-up
// menu runs modally on Qt, so the items are run as the menu runs them. With KEL_SCREENSHOT_DIR
// set (a virtual X server) the screens are saved as module-clocks-review.png,
// module-clocks-review-32.png (32 clocks in use) and module-clocks-set-selected-clock.png.
#include <gtest/gtest.h>

#include <string>

#include "commands/command_table.h"
#include "core/editor_window_values.h"
#include "core/tables_design.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "editor/click_analysis.h"
#include "editor/frm_ge.h"
#include "files/project_reader.h"
#include "files/project_state.h"
#include "program_fixture.h"
#include "simulation/run_control.h"

namespace kel::platform {
namespace {

class ModuleClocksScreens : public ProgramOnQt {
 protected:
  void SetUp() override {
    ProgramOnQt::SetUp();
    startAndIdle();
    ImEx_ImportProject(KEL_SOURCE_DIR "/tests/data/hierarchy_three_levels_three_clocks.tln",
                       "NonStartUp");
    ASSERT_NE(globImportProjectOK, 0);
    ASSERT_TRUE(runEventsUntil([] { return !frmGE->TimerHold.running(); }, 10000));
    Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
  }
};

TEST_F(ModuleClocksScreens, ReviewWithThreeRowsOfMarks) {
  T_Module[2].ID_T_Clock = 2;
  T_Module[3].ID_T_Clock = 3;
  runEventsUntil([] { return false; }, 100);
  runCommand("mnu_PM_Canvas_ModuleClocksReview");
  ASSERT_TRUE(frmDialog.isLoaded());
  ASSERT_EQ(globDialogMode, "Canvas_ModuleClocksReview");
  EXPECT_TRUE(frmDialog->txtMCRClock.loaded(2));
  runEventsUntil([] { return false; }, 300);
  saveScreen("module-clocks-review");
  frmDialog->OKButton_Click();
}

TEST_F(ModuleClocksScreens, ReviewOfThirtyTwoClocks) {
  for (std::int16_t clock = 4; clock <= 32; ++clock) {
    ASSERT_TRUE(T_Clock_Insert(clock, "Clock " + std::to_string(clock), 1));
    ASSERT_TRUE(T_Module_Insert("Module " + std::to_string(clock), 1, clock, 0, 1, "", 0, 100, ""));
  }
  T_Module[2].ID_T_Clock = 2;
  T_Module[3].ID_T_Clock = 3;
  runCommand("mnu_PM_Canvas_ModuleClocksReview");
  ASSERT_TRUE(frmDialog.isLoaded());
  EXPECT_EQ(frmDialog->top(), 180);
  runEventsUntil([] { return false; }, 300);
  saveScreen("module-clocks-review-32");
  frmDialog->OKButton_Click();
}

TEST_F(ModuleClocksScreens, HalfAdderAfterSetSelectedClock) {
  runEventsUntil([] { return false; }, 100);
  globSelObjImageIDX = 1;  // the Half Adder's symbol, as a right press on it leaves it
  imgObject_MouseDown_mnu_PM_Object_SelectObject(1, 1);
  runCommand("mnu_PM_Object_Properties");
  ASSERT_TRUE(frmDialog.isLoaded());
  ASSERT_EQ(globDialogMode, "Canvas_SubModuleProp");
  frmDialog->lstTimeTableMM.setListIndex(2);
  frmDialog->cmdSetClockMM.raiseClick();
  EXPECT_TRUE(frmDialog->txtMMClock[0].font().bold);
  runEventsUntil([] { return false; }, 300);
  saveScreen("module-clocks-set-selected-clock");
  frmDialog->CancelButton_Click();
}

}  // namespace
}  // namespace kel::platform
