// The editor modes and moving between screens in the real program on the Qt backend: the mode
// toolbar in three modes, then a design three modules deep with its main screen scrolled, a
// sub-module entered with a double-click and left again with a double-click on the empty canvas.
// With KEL_SCREENSHOT_DIR set (a virtual X server) the screens are saved as mode-select.png,
// mode-move-object.png, mode-new-signal.png, submodule-entered.png and submodule-left.png.
#include <gtest/gtest.h>

#include <string>

#include "app/startup.h"
#include "app/startup_values.h"
#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_work.h"
#include "editor/frm_ge.h"
#include "files/project_reader.h"
#include "program_fixture.h"

namespace kel::platform {
namespace {

class NavigationScreens : public ProgramOnQt {};

TEST_F(NavigationScreens, ModeToolbarAndASubModuleEnteredAndLeftAtAScrolledPosition) {
  RunKelvatra({});
  ASSERT_TRUE(runEventsUntil([] { return globSplashDone == -1; }));
  ImEx_ImportProject(KEL_SOURCE_DIR "/tests/data/hierarchy_three_levels.tln", "NonStartUp");
  ASSERT_TRUE(runEventsUntil([] { return !frmGE->TimerHold.running(); }, 10000));
  FrmGE& ge = *frmGE;
  const struct {
    int button;
    const char* word;
    const char* shot;
  } modes[] = {{1, "Select", "mode-select"},
               {6, "MoveObject", "mode-move-object"},
               {12, "NewSignal", "mode-new-signal"}};
  for (const auto& mode : modes) {
    ge.toolEditorMode.raiseButtonClick(mode.button);
    runEventsUntil([] { return false; }, 150);
    EXPECT_EQ(ge.lblToolbar[0].caption(), mode.word);
    saveScreen(mode.shot);
  }
  ge.toolEditorMode.raiseButtonClick(3);
  input().scrollTo(ge.scrNavH, 4);
  input().scrollTo(ge.scrNavV, 3);
  const double left = ge.picHW.left(), top = ge.picHW.top();
  ASSERT_LT(left, 0);
  std::int16_t slot = 0;
  for (std::int32_t r = 1; r <= Ti_ScrObj.cur; ++r)
    if (Ti_ScrObj[r].VEntry == -1 && Ti_ScrObj[r].ID_T_Scr == 1 &&
        T_Object[Ti_ScrObj[r].ID_T_Obj].ID_T_TObj == 1)
      slot = Ti_ScrObj[r].ImageIDX;
  ASSERT_GT(slot, 0);
  input().doubleClickAt(ge.imgObject[slot], 300, ge.imgObject[slot].height() - 200);
  runEventsUntil([] { return false; }, 300);
  EXPECT_EQ(Screen_ID_show, 2);
  saveScreen("submodule-entered");
  input().doubleClickAt(ge.picHW, ge.picCanvas[0].width() - ge.picHW.left() - 400,
                        ge.picCanvas[0].height() - ge.picHW.top() - 400);
  runEventsUntil([] { return false; }, 300);
  EXPECT_EQ(Screen_ID_show, 1);
  // Back through the bars: the same values, the canvas where they put it.
  EXPECT_EQ(ge.scrNavH.value(), 4);
  EXPECT_EQ(ge.scrNavV.value(), 3);
  EXPECT_EQ(ge.picHW.left(), left);
  EXPECT_EQ(ge.picHW.top(), top);
  saveScreen("submodule-left");
}

}  // namespace
}  // namespace kel::platform
