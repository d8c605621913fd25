// Screens that follow what the user just did, in the real program on the Qt backend: the empty
// navigation miniature after File > New Project, the docked signal graph after a signal's
// Properties... OK, a rubber-band group's corner marks on a design whose placements keep no size,
// and a state label at the middle of a vertical line. With KEL_SCREENSHOT_DIR set (a virtual X
// server) the screens are saved as new-project-after-showcase.png,
// graph-after-signal-properties.png, group-marks-at-corners.png and
// state-label-on-vertical-line.png.
#include <gtest/gtest.h>

#include <string>

#include "app/frm_mdi.h"
#include "commands/command_table.h"
#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "dialog/frm_dialog.h"
#include "editor/editor_modes.h"
#include "editor/frm_ge.h"
#include "files/new_project.h"
#include "program_fixture.h"
#include "render/screen_restore.h"
#include "signals/screen_teardown.h"
#include "signals/state_label_create.h"

namespace kel::platform {
namespace {

class StaleScreens : public ProgramOnQt {
 protected:
  static void settle(int ms = 150) {
    runEventsUntil([] { return false; }, ms);
  }
  static void open(const char* file) {
    ImEx_ImportProject(std::string(KEL_SOURCE_DIR) + "/tests/data/" + file, "NonStartUp");
    ASSERT_NE(globImportProjectOK, 0);
    Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
    settle();
  }
};

TEST_F(StaleScreens, NewProjectAfterTheShowcase) {
  startAndIdle();
  open("showcase_counter.tln");
  input().moveAt(frmGE->picHW, 5000, 4000);
  Taster_mnu_File_NewProject("NonStartUp", 0);
  settle(300);
  EXPECT_EQ(frmGE->lblNavXY.caption(), "(0,0)");
  saveScreen("new-project-after-showcase");
}

TEST_F(StaleScreens, GraphAfterSignalPropertiesOk) {
  startAndIdle();
  open("counter_with_graph_lists.tln");
  FrmGE& ge = *frmGE;
  for (int clock = 0; clock < 12; ++clock) ge.cmdSimul[0].raiseClick();
  settle();
  T_Signal_ID_LastSelect = 1;  // Q0
  runCommand("mnu_PM_Signal_Properties");
  settle(300);
  ASSERT_TRUE(frmDialog.isLoaded());
  frmDialog->OKButton.raiseClick();
  settle(300);
  EXPECT_FALSE(ge.picGraphSig[0].drawing().empty());
  saveScreen("graph-after-signal-properties");
}

TEST_F(StaleScreens, GroupMarksAtThePicturesCorners) {
  startAndIdle();
  open("placement_sizes_not_kept.tln");
  FrmGE& ge = *frmGE;
  Taster_GraphEditor_mnu_PM_Canvas_EditMode("Select");
  input().pressAt(ge.picHW, 1000, 1500);
  input().moveAt(ge.picHW, 9000, 2600, kLeftButton);
  input().releaseAt(ge.picHW, 9000, 2600);
  settle();
  EXPECT_EQ(Tp_SelObj_cur, 3);
  saveScreen("group-marks-at-corners");
}

TEST_F(StaleScreens, StateLabelAtAVerticalLinesMiddle) {
  startAndIdle();
  open("showcase_counter.tln");
  // An 8-bit signal with one line running down from (6000, 5200), right of the counter's label.
  ASSERT_TRUE(T_Signal_Insert("D", "D", "", 8, "3F", -1, -1, 0, 0, 0, 0, "", 0, 0, 0, "", "", "", 0,
                              0, 0, -1, ""));
  ASSERT_TRUE(T_Line_Insert("V", "V", 0, 0, 0, 0, T_Signal_LastIDX, 0, 0, 0, "6000,5200,,1700,",
                            ",,1,", 1, 0));
  const std::int32_t line = T_Line_LastIDX;
  Restauracije_seme_clear_all(Screen_ID_show);
  Restauracija_seme(Screen_ID_show);
  NewSignal_CreatelblSigState(line, 0);
  settle();
  // The label's top-left corner is the line's middle point.
  EXPECT_EQ(T_LineSS[T_LineSS_LastIDX].LabSigStateX, 6000);
  EXPECT_EQ(T_LineSS[T_LineSS_LastIDX].LabSigStateY, 6050);
  saveScreen("state-label-on-vertical-line");
}

}  // namespace
}  // namespace kel::platform
