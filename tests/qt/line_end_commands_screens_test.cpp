// The signal pop-up's break point and end line in the real program on the Qt backend: a straight
// run cut where it was pressed, with the red circle widening at the break, and a short end line
// added across a free end. With KEL_SCREENSHOT_DIR set (a virtual X server) the screens are saved
// as break-point-circle.png, break-point-circle-wider.png and new-end-line.png.
#include <gtest/gtest.h>

#include "app/startup_values.h"
#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "editor/editor_modes.h"
#include "editor/frm_ge.h"
#include "editor/hold_timer.h"
#include "program_fixture.h"
#include "render/screen_restore.h"
#include "signals/line_end_commands.h"
#include "signals/move_signal_press.h"
#include "signals/screen_teardown.h"

namespace kel::platform {
namespace {

class LineEndScreens : public ProgramOnQt {
 protected:
  void SetUp() override {
    ProgramOnQt::SetUp();
    RunKelvatra({});
    ASSERT_TRUE(runEventsUntil([] { return globSplashDone == -1; }));
    runEventsUntil([] { return !frmGE->TimerHold.running(); }, 10000);
    ASSERT_TRUE(T_Signal_Insert("DATA", "DATA", "", 4, "5", -1, -1, 0, 0, 0, 0, "", 0, 0, 0, "", "",
                                "", 0, 0, 0, -1, ""));
    // Down from (1500, 1500) to (1500, 4500), right to a free end at (4500, 4500).
    ASSERT_TRUE(T_Line_Insert("V", "V", 0, 0, 0, 0, T_Signal_LastIDX, 0, 0, 0,
                              "1500,1500,,3000,3000,,", ",,1,,,6,", 1, 0));
    line = T_Line_LastIDX;
    Restauracije_seme_clear_all(Screen_ID_show);
    Restauracija_seme(Screen_ID_show);
    Taster_GraphEditor_mnu_PM_Canvas_EditMode("MoveSignal");
    settle();
  }
  static void settle() {
    runEventsUntil([] { return false; }, 100);
  }
  // The press that the signal pop-up runs before it is shown.
  static void rightPress(std::int32_t x, std::int32_t y) {
    mHWx1 = mHWxStart = x;
    mHWy1 = mHWyStart = y;
    picHW_MouseDown_MoveSignal();
  }
  std::int32_t line = 0;
};

TEST_F(LineEndScreens, TheCircleWidensAtANewBreakPoint) {
  rightPress(1500, 3000);
  Taster_mnu_PM_Signal_NewBreakPoint();
  runEventsUntil([] { return false; }, 10);
  EXPECT_TRUE(frmGE->shpCircle.visible());
  EXPECT_EQ(T_Line[line].Putanja, "1500,1500,,1500,,,,1500,3000,,");
  saveScreen("break-point-circle");
  ASSERT_TRUE(runEventsUntil([] { return frmGE->shpCircle.borderWidth() >= 3; }, 2000));
  saveScreen("break-point-circle-wider");
  ASSERT_TRUE(runEventsUntil([] { return !frmGE->shpCircle.visible(); }, 2000));
  EXPECT_FALSE(frmGE->TimerHold.running());
}

TEST_F(LineEndScreens, ANewEndLineAcrossAFreeEnd) {
  rightPress(4000, 4500);
  ASSERT_EQ(globNewEndLineOK, -1);
  Taster_mnu_PM_Signal_NewEndLine();
  settle();
  EXPECT_EQ(T_Line[line].Putanja, "1500,1500,,3000,3000,,,750,");
  saveScreen("new-end-line");
}

}  // namespace
}  // namespace kel::platform
