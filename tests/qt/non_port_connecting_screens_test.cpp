// A line drawn to a sub-module without ports in the real program on the Qt backend: the design
// three modules deep, its sub-module shown without ports and moved to the right, a gate placed at
// its left, and a line drawn in the New Signal mode from the gate's output to the sub-module's
// border. The connecting manager opens over the editor (moved down for the picture); the line
// stays drawn while it is open.
// With KEL_SCREENSHOT_DIR set (a virtual X server) the screen is saved as non-port-line.png.
#include <gtest/gtest.h>

#include <string>

#include "app/startup.h"
#include "app/startup_values.h"
#include "core/editor_window_values.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "design/object_insert.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "editor/frm_ge.h"
#include "files/project_reader.h"
#include "program_fixture.h"
#include "render/screen_restore.h"
#include "signals/screen_teardown.h"

namespace kel::platform {
namespace {

using NonPortConnectingScreens = ProgramOnQt;

TEST_F(NonPortConnectingScreens, ALineFromAGateEndsOnTheSubModulesBorder) {
  RunKelvatra({});
  ASSERT_TRUE(runEventsUntil([] { return globSplashDone == -1; }));
  ImEx_ImportProject(KEL_SOURCE_DIR "/tests/data/hierarchy_three_levels.tln", "NonStartUp");
  ASSERT_TRUE(runEventsUntil([] { return !frmGE->TimerHold.running(); }, 10000));
  FrmGE& ge = *frmGE;

  // The sub-module of the main screen, shown without ports and moved right; a gate at its left.
  std::int32_t subPlacement = 0;
  for (std::int32_t r = 1; r <= Ti_ScrObj.cur; ++r)
    if (Ti_ScrObj[r].VEntry == -1 && Ti_ScrObj[r].ID_T_Scr == Screen_ID_show &&
        T_Object[Ti_ScrObj[r].ID_T_Obj].ID_T_TObj == 1)
      subPlacement = r;
  ASSERT_GT(subPlacement, 0);
  T_Object[Ti_ScrObj[subPlacement].ID_T_Obj].Stanje_Out_ps.clear();
  for (std::int32_t r = 1; r <= T_SpSM.cur; ++r)
    if (T_SpSM.isLive(r) && T_SpSM[r].ID_Ti_ScrObj == subPlacement) T_SpSM_Delete(r);
  Ti_ScrObj[subPlacement].Left = 4200;
  Ti_ScrObj[subPlacement].Top = 1500;
  BazaPodataka_Object_Insert(fn_BazaPodataka_Object_Insert_TipObjekta("K-AND2"));
  ASSERT_EQ(globObjectInsertOK, -1);
  const std::int32_t gatePlacement = Ti_ScrObj.LastIDX;
  Ti_ScrObj[gatePlacement].Left = 1200;
  Ti_ScrObj[gatePlacement].Top = 1400;
  Restauracije_seme_clear_all(Screen_ID_show);
  Restauracija_seme(Screen_ID_show);
  const std::int16_t gate = Ti_ScrObj[gatePlacement].ImageIDX;
  const std::int16_t sub = Ti_ScrObj[subPlacement].ImageIDX;
  ASSERT_GT(gate, 0);
  ASSERT_GT(sub, 0);
  runEventsUntil([] { return false; }, 150);

  ge.toolEditorMode.raiseButtonClick(12);  // New Signal
  input().doubleClickAt(ge.imgObject[gate], ge.imgObject[gate].width() - 20,
                        ge.imgObject[gate].height() / 2);
  runEventsUntil([] { return false; }, 100);
  input().doubleClickAt(ge.imgObject[sub], 30, ge.imgObject[sub].height() / 2);
  ASSERT_TRUE(runEventsUntil([] { return !frmGE->TimerHold.running(); }, 5000));
  runEventsUntil([] { return false; }, 150);

  // The connecting manager opened for one end on the sub-module's input side.
  EXPECT_TRUE(frmDialog.isLoaded());
  EXPECT_EQ(globDialogMode, "NonPortModuleConn");
  EXPECT_EQ(globNPCKind, "1In");
  const std::int32_t line = T_Line_LastIDX;
  ASSERT_TRUE(T_Line.isLive(line));
  std::int32_t endX = 0, endY = 0;
  for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r)
    if (Tp_LineScr[r].VEntry != 0 && Tp_LineScr[r].Line == line) {
      endX = Tp_LineScr[r].X2;
      endY = Tp_LineScr[r].Y2;
    }
  EXPECT_EQ(endX, Ti_ScrObj[subPlacement].Left);
  EXPECT_GT(endY, Ti_ScrObj[subPlacement].Top);
  EXPECT_LT(endY, Ti_ScrObj[subPlacement].Top + Ti_ScrObj[subPlacement].Height);
  // The manager moved down over the lower panes: the picture shows the line's end.
  frmDialog->setTop(7200);
  runEventsUntil([] { return false; }, 100);
  saveScreen("non-port-line");
}

}  // namespace
}  // namespace kel::platform
