// The module clocks review in the real program on the Qt backend, over a design three modules deep
// whose modules run on three clocks (periods 1, 2 and 15): three rows of tick marks on the shared
// axis. The pop-up menu runs modally on Qt, so the item is run as the menu runs it. With
// KEL_SCREENSHOT_DIR set (a virtual X server) the screen is saved as module-clocks-review.png.
#include <gtest/gtest.h>

#include "commands/command_table.h"
#include "core/tables_design.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "files/project_reader.h"
#include "files/project_state.h"
#include "program_fixture.h"

namespace kel::platform {
namespace {

class ModuleClocksScreens : public ProgramOnQt {};

TEST_F(ModuleClocksScreens, ReviewWithThreeRowsOfMarks) {
  startAndIdle();
  ImEx_ImportProject(KEL_SOURCE_DIR "/tests/data/hierarchy_three_levels_three_clocks.tln",
                     "NonStartUp");
  ASSERT_NE(globImportProjectOK, 0);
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

}  // namespace
}  // namespace kel::platform
