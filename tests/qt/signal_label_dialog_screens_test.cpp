// The signal label dialog and the Expand BUS dialog in the real program on the Qt backend, opened
// from the signal pop-up menu's items as the menu runs them: an 8-bit bus "DATA" of three segments
// with hidden name labels. With KEL_SCREENSHOT_DIR set (a virtual X server) the screens are saved
// as signal-label-dialog.png (the second segment marked), signal-label-dialog-created.png (its
// label created, the third segment marked) and expand-bus-dialog.png.
#include <gtest/gtest.h>

#include <QWidget>
#include <string>

#include "app/startup_values.h"
#include "commands/command_table.h"
#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "editor/editor_modes.h"
#include "editor/frm_ge.h"
#include "editor/popup_menus.h"
#include "platform/input.h"
#include "program_fixture.h"
#include "render/line_colours.h"
#include "render/screen_restore.h"
#include "render/selection.h"
#include "signals/move_signal_press.h"
#include "signals/screen_teardown.h"

namespace kel::platform {
namespace {

class SignalLabelDialogScreens : public ProgramOnQt {
 protected:
  void SetUp() override {
    ProgramOnQt::SetUp();
    startAndIdle();
    if (HasFatalFailure()) return;
    Taster_GraphEditor_mnu_PM_Canvas_EditMode("MoveSignal");
    ASSERT_TRUE(T_Signal_Insert("DATA", "DATA", "", 8, "3F", -1, -1, 0, 0, 0, 0, "", 0, 0, 0, "",
                                "", "", 0, 0, 0, -1, ""));
    bus = T_Signal_LastIDX;
    // (1500, 2000) right to (5500, 2000), down to (5500, 4000), right to (8500, 4000).
    ASSERT_TRUE(T_Line_Insert("V", "V", 0, 0, 0, 0, bus, 0, 0, 0, "1500,2000,4000,,,2000,3000,,",
                              "0,0,6,0,0,6,0,0,6,", 1, 0));
    busLine = T_Line_LastIDX;
    Restauracije_seme_clear_all(Screen_ID_show);
    Restauracija_seme(Screen_ID_show);
    Farbanje_linija();
  }
  // What the right press on segment `segment` (0..2) of the bus prepares before its menu shows.
  void selectSegment(int segment) {
    int seen = 0;
    for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r) {
      if (!Tp_LineScr.isLive(r) || Tp_LineScr[r].Line != busLine || seen++ != segment) continue;
      globSelLineScrIDX = r;
      globSelLineConnIDX = Tp_LineScr[r].IdxLineConn;
      // The press point: the middle of the segment.
      mHWx1 = (Tp_LineScr[r].X1 + Tp_LineScr[r].X2) / 2;
      mHWy1 = (Tp_LineScr[r].Y1 + Tp_LineScr[r].Y2) / 2;
    }
    ASSERT_GT(globSelLineScrIDX, 0);
    globLblSigStateIDX = -1;
    GraphEdit_Reselect_Signal();
    Format_mnu_PM_Signal();
  }
  std::int32_t bus = 0;
  std::int32_t busLine = 0;
};

TEST_F(SignalLabelDialogScreens, TheLabelDialogMarksItsSegment) {
  selectSegment(1);
  runCommand("mnu_PM_Signal_NewLSN");
  runEventsUntil([] { return false; }, 200);
  ASSERT_TRUE(frmDialog.isLoaded());
  QWidget* shown = backend_->windowOf(*frmDialog);
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->isVisible());
  EXPECT_EQ(shown->windowTitle().toStdString(), " Signal Name Label");
  EXPECT_TRUE(frmGE->shpGrpObjSelect.visible());
  saveScreen("signal-label-dialog");

  input().clickButton(frmDialog->cmdLab[1]);
  runEventsUntil([] { return false; }, 200);
  saveScreen("signal-label-dialog-created");
  input().clickButton(frmDialog->OKButton);
  runEventsUntil([] { return false; }, 100);
  EXPECT_FALSE(frmDialog.isLoaded());
}

TEST_F(SignalLabelDialogScreens, TheExpandBusDialogShowsTheWidths) {
  T_Signal[bus].TipSignala = -1;
  selectSegment(0);
  runCommand("mnu_PM_Signal_ExpandBUS");
  runEventsUntil([] { return false; }, 200);
  ASSERT_TRUE(frmDialog.isLoaded());
  QWidget* shown = backend_->windowOf(*frmDialog);
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->isVisible());
  EXPECT_EQ(shown->windowTitle().toStdString(), " Expand Bus Dialog (bus='DATA')");
  EXPECT_EQ(frmDialog->lblPom[9].caption(), "8");
  saveScreen("expand-bus-dialog");
  input().clickButton(frmDialog->CancelButton);
  runEventsUntil([] { return false; }, 100);
  EXPECT_FALSE(frmDialog.isLoaded());
}

}  // namespace
}  // namespace kel::platform
