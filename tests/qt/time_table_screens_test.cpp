// The time table in the real program on the Qt backend, over a three-level design with three
// clocks and two more created in the dialog, the slow clock chosen so that its fields show. The
// pop-up menu runs modally on Qt, so its item is run as the menu runs it. With KEL_SCREENSHOT_DIR
// set (a virtual X server) the screens are saved as time-table.png and, after Apply,
// time-table-applied.png.
#include <gtest/gtest.h>

#include <QListWidget>

#include "commands/command_table.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "program_fixture.h"

namespace kel::platform {
namespace {

class TimeTableScreens : public ProgramOnQt {};

TEST_F(TimeTableScreens, ClocksListedAndOneChosen) {
  startAndIdle();
  ImEx_ImportProject(KEL_SOURCE_DIR "/tests/data/three_clocks_three_levels.tln", "NonStartUp");
  ASSERT_NE(globImportProjectOK, 0);
  runEventsUntil([] { return false; }, 100);
  runCommand("mnu_PM_Canvas_TimeTable");
  ASSERT_TRUE(frmDialog.isLoaded());
  ASSERT_EQ(globDialogMode, "Canvas_TimeTable");
  FrmDialog& window = *frmDialog;
  window.cmdDeActivate_Click(0);
  window.cmdDeActivate_Click(0);
  window.lstTimeTable.setListIndex(2);
  runEventsUntil([] { return false; }, 300);
  QWidget* shown = backend_->windowOf(window);
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->isVisible());
  EXPECT_EQ(window.lstTimeTable.listCount(), 5);
  EXPECT_EQ(window.txtTTInput[2].text(), "Slow Clock");
  saveScreen("time-table");

  // Apply empties the fields; the slow clock's row stays highlighted.
  input().clickButton(window.cmdTTChData[1]);
  runEventsUntil([] { return false; }, 300);
  auto* list = qobject_cast<QListWidget*>(backend_->widgetOf(window.lstTimeTable));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->selectedItems().size(), 1);
  EXPECT_EQ(list->selectedItems().front()->text(), QStringLiteral("1, 5, Slow Clock"));
  EXPECT_EQ(window.txtTTInput[2].text(), "");
  saveScreen("time-table-applied");
}

}  // namespace
}  // namespace kel::platform
