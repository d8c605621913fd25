// Tidying a schematic in the real program on the Qt backend: four gates of a rubber-band group
// lined up on the bottom edge of the one on the right, and a signal's name label put onto the
// middle of a horizontal segment, its state label onto the middle of a vertical one. With
// KEL_SCREENSHOT_DIR set (a virtual X server) the screens are saved as align-group-before.png,
// align-group-after.png, align-labels-before.png and align-labels-after.png.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/startup_values.h"
#include "commands/alignment.h"
#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "design/object_insert.h"
#include "editor/editor_modes.h"
#include "editor/frm_ge.h"
#include "editor/object_mouse.h"
#include "platform/input.h"
#include "program_fixture.h"
#include "render/screen_restore.h"
#include "render/selection_frames.h"
#include "signals/screen_teardown.h"

namespace kel::platform {
namespace {

class AlignmentScreens : public ProgramOnQt {
 protected:
  void start() {
    RunKelvatra({});
    ASSERT_TRUE(runEventsUntil([] { return globSplashDone == -1; }));
    // The start-up alert holds the hold timer, and its tick hides a rubber band being drawn.
    ASSERT_TRUE(runEventsUntil([] { return !frmGE->TimerHold.running(); }, 10000));
  }
  std::int32_t gate(std::int32_t left, std::int32_t top) {
    BazaPodataka_Object_Insert(fn_BazaPodataka_Object_Insert_TipObjekta("K-AND2"));
    EXPECT_EQ(globObjectInsertOK, -1);
    Ti_ScrObj[Ti_ScrObj.LastIDX].Left = left;
    Ti_ScrObj[Ti_ScrObj.LastIDX].Top = top;
    return Ti_ScrObj.LastIDX;
  }
  void redraw() {
    Restauracije_seme_clear_all(Screen_ID_show);
    Restauracija_seme(Screen_ID_show);
    runEventsUntil([] { return false; }, 100);
  }
};

TEST_F(AlignmentScreens, AGroupLinedUpOnTheBottomEdge) {
  start();
  gate(1500, 1200);
  gate(3000, 2600);
  gate(4500, 1800);
  const std::int32_t ref = gate(6500, 3000);
  redraw();
  Taster_GraphEditor_mnu_PM_Canvas_EditMode("Select");
  input().pressAt(frmGE->picHW, 1000, 800);
  input().moveAt(frmGE->picHW, 8000, 4500, kLeftButton);
  input().releaseAt(frmGE->picHW, 8000, 4500);
  runEventsUntil([] { return false; }, 100);
  ASSERT_TRUE(GroupSelectionShown());
  saveScreen("align-group-before");
  // What the right press on the gate on the right and "Align Bottom" do.
  globAlignRefImageIDX = Ti_ScrObj[ref].ImageIDX;
  Taster_mnu_PM_Special_Alignment("Bottom");
  runEventsUntil([] { return false; }, 100);
  const Image& reference = frmGE->imgObject[Ti_ScrObj[ref].ImageIDX];
  for (std::int32_t row = 1; row <= Ti_ScrObj.cur; ++row) {
    const Image& picture = frmGE->imgObject[Ti_ScrObj[row].ImageIDX];
    EXPECT_EQ(picture.top() + picture.height(), reference.top() + reference.height()) << row;
  }
  EXPECT_FALSE(GroupSelectionShown());
  saveScreen("align-group-after");
}

TEST_F(AlignmentScreens, NameAndStateLabelsOnTheMiddleOfTheirSegments) {
  start();
  mnu_Project_LSN_Create.setChecked(true);
  ASSERT_TRUE(T_Signal_Insert("COUNT", "COUNT", "", 4, "0", -1, -1, 0, 0, 0, 0, "", 0, 0, 0, "", "",
                              "", 0, 0, 0, -1, ""));
  const std::int32_t s = T_Signal_LastIDX;
  // A horizontal line from (1500, 2000) to (5500, 2000), a vertical one from (7000, 1000) to
  // (7000, 4600); each with a name label and a state label away from the middle.
  ASSERT_TRUE(
      T_Line_Insert("V", "V", 0, 0, 0, 0, s, 0, 0, 0, "1500,2000,4000,,", "0,-600,1,", 1, 0));
  const std::int32_t horizontal = T_Line_LastIDX;
  ASSERT_TRUE(
      T_Line_Insert("V", "V", 0, 0, 0, 0, s, 0, 0, 0, "7000,1000,,3600,", "300,0,1,", 1, 0));
  const std::int32_t vertical = T_Line_LastIDX;
  ASSERT_TRUE(T_LineSS_Insert(horizontal, 9001, 0, 1600, 2300, 1));
  ASSERT_TRUE(T_LineSS_Insert(vertical, 9002, 0, 7300, 4000, 1));
  redraw();
  saveScreen("align-labels-before");
  // What a right press on each segment and "Align to Center" do: the name label of the
  // horizontal segment and the state label of the vertical one; the pop-up was shown.
  auto onSegment = [](std::int32_t l, void (*align)(const std::string&)) {
    for (std::int32_t row = 1; row <= Tp_LineScr.cur; ++row) {
      if (!Tp_LineScr.isLive(row) || Tp_LineScr[row].Line != l) continue;
      globSelLineScrIDX = row;
      globSelLineConnIDX = Tp_LineScr[row].IdxLineConn;
      globPopupMenuOpen = -1;
      align("AlignToCenter");
    }
  };
  onSegment(horizontal, Taster_mnu_PM_Canvas_SigName_Align);
  onSegment(vertical, Taster_mnu_PM_Canvas_SigState_Align);
  runEventsUntil([] { return false; }, 100);
  const Line& across = frmGE->LineConn[Tp_LineScr[1].IdxLineConn];
  const Label& name = frmGE->lblSigName[Tp_LineScr[1].IdxLineConn];
  EXPECT_NEAR(name.top() + name.height() / 2, across.y1(), 15);
  EXPECT_NEAR(name.left() + name.width() / 2, (across.x1() + across.x2()) / 2, 15);
  EXPECT_FALSE(frmGE->shpGrpObjSelect.visible());
  saveScreen("align-labels-after");
}

}  // namespace
}  // namespace kel::platform
