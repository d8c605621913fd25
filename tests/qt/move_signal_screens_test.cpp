// Signal lines edited with the mouse in the Move Signal mode in the real program on the Qt
// backend: the free end of a line stretched (its marker while the button is held, then the line
// let go), and the middle segment of a bent line dragged sideways with a branch on it, whose start
// and junction dot follow. With KEL_SCREENSHOT_DIR set (a virtual X server) the screens are saved
// as move-signal-stretching.png, move-signal-stretched.png, move-signal-drag-before.png,
// move-signal-dragging.png and move-signal-dragged.png.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/startup_values.h"
#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "editor/editor_modes.h"
#include "editor/frm_ge.h"
#include "platform/input.h"
#include "program_fixture.h"
#include "render/render_values.h"
#include "render/screen_restore.h"
#include "signals/move_signal_press.h"
#include "signals/screen_teardown.h"

namespace kel::platform {
namespace {

class MoveSignalScreens : public ProgramOnQt {
 protected:
  void SetUp() override {
    ProgramOnQt::SetUp();
    RunKelvatra({});
    ASSERT_TRUE(runEventsUntil([] { return globSplashDone == -1; }));
    // The start-up alert holds the hold timer; a user waits for it to go.
    runEventsUntil([] { return !frmGE->TimerHold.running(); }, 10000);
    ASSERT_TRUE(T_Signal_Insert("DATA", "DATA", "", 4, "5", -1, -1, 0, 0, 0, 0, "", 0, 0, 0, "", "",
                                "", 0, 0, 0, -1, ""));
    signal = T_Signal_LastIDX;
  }
  std::int32_t line(const char* path, const char* labels, const char* from = "V") {
    EXPECT_TRUE(T_Line_Insert(from, "V", 0, 0, 0, 0, signal, 0, 0, 0, path, labels, 1, 0));
    return T_Line_LastIDX;
  }
  void redrawInMoveSignal() {
    Restauracije_seme_clear_all(Screen_ID_show);
    Restauracija_seme(Screen_ID_show);
    Taster_GraphEditor_mnu_PM_Canvas_EditMode("MoveSignal");
    runEventsUntil([] { return false; }, 100);
  }
  static void settle() {
    runEventsUntil([] { return false; }, 100);
  }
  static std::vector<std::int32_t> rowsOf(std::int32_t l) {
    std::vector<std::int32_t> rows;
    for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r)
      if (Tp_LineScr.isLive(r) && Tp_LineScr[r].Line == l) rows.push_back(r);
    return rows;
  }
  std::int32_t signal = 0;
};

TEST_F(MoveSignalScreens, AFreeEndStretchedAndLetGo) {
  // Down from (1500, 1500), then right to a free end at (4500, 3500); the name on the last part.
  const std::int32_t l = line("1500,1500,,2000,3000,,", ",,6,600,-300,1,");
  ASSERT_TRUE(T_LineSS_Insert(l, 1, 0, 2600, 3600, 2));
  redrawInMoveSignal();
  input().pressAt(frmGE->picHW, 4460, 3510);
  ASSERT_EQ(globMoveSigStretch, -1);
  input().moveAt(frmGE->picHW, 7460, 3510, kLeftButton);
  settle();
  EXPECT_TRUE(frmGE->shpGrpObjSelect.visible());
  saveScreen("move-signal-stretching");
  input().releaseAt(frmGE->picHW, 7460, 3510);
  settle();
  EXPECT_FALSE(frmGE->shpGrpObjSelect.visible());
  EXPECT_EQ(T_Line[l].Putanja, "1500,1500,,2000,6000,,");
  saveScreen("move-signal-stretched");
}

TEST_F(MoveSignalScreens, ABentLineDraggedWithItsBranch) {
  // Right, down, right; a branch leaves the vertical middle segment to the right.
  const std::int32_t bent = line("1500,1500,2000,,,2500,3000,,", ",,1,,,6,,,6,");
  const std::int32_t branch = line("3500,2500,2000,,", "400,,1,", "L");
  ASSERT_TRUE(T_LineSS_Insert(bent, 1, 0, 3600, 3000, 2));
  redrawInMoveSignal();
  saveScreen("move-signal-drag-before");
  input().pressAt(frmGE->picHW, 3510, 2000);
  ASSERT_EQ(globMoveSigDrag, -1);
  ASSERT_EQ(Tp_MoveSigLL_cur, 1);
  // Halfway, with the button held: the branch has not been passed yet.
  for (int x = 3650; x <= 4300; x += 325) input().moveAt(frmGE->picHW, x, 2000, kLeftButton);
  settle();
  EXPECT_EQ(T_Line[bent].Putanja, "1500,1500,2000,,,2500,3000,,");
  saveScreen("move-signal-dragging");
  for (int x = 4650; x <= 5000; x += 350) input().moveAt(frmGE->picHW, x, 2000, kLeftButton);
  input().releaseAt(frmGE->picHW, 5000, 2000);
  settle();
  EXPECT_EQ(T_Line[bent].Putanja, "1500,1500,3500,,,2500,1500,,");
  EXPECT_EQ(T_Line[branch].Putanja, "5000,2500,500,,");
  const LineScrRecord& start = Tp_LineScr[rowsOf(branch).front()];
  const Shape& dot = frmGE->shpConn[start.sc1];
  EXPECT_EQ(dot.left(), 5000 + globConnSpotOffsetX);
  EXPECT_EQ(dot.top(), 2500 + globConnSpotOffsetY);
  saveScreen("move-signal-dragged");
}

}  // namespace
}  // namespace kel::platform
