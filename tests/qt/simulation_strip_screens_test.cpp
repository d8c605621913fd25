// The simulation strip of the real program on the Qt backend: the counter whose project lists
// signals and clocks for the graph, idle; during a Run with the clock value off (the Stop picture
// over the Run button, dots for the time, the graph shown over the canvas following the run);
// stopped by the Stop picture; and after Reset. With KEL_SCREENSHOT_DIR set (a virtual X server)
// the screens are saved as strip-idle.png, strip-running.png, strip-stopped.png and
// strip-reset.png.
#include <gtest/gtest.h>

#include <QTimer>

#include "app/frm_mdi.h"
#include "editor/frm_ge.h"
#include "files/project_reader.h"
#include "files/project_state.h"
#include "program_fixture.h"
#include "qt_test_app.h"
#include "simulation/history_ring.h"
#include "simulation/run_control.h"
#include "simulation/signal_graph_values.h"
#include "simview/signal_graph_navigation.h"

namespace kel::platform {
namespace {

class SimulationStripScreens : public ProgramOnQt {};

TEST_F(SimulationStripScreens, IdleRunningStoppedAndReset) {
  startAndIdle();
  ImEx_ImportProject(KEL_SOURCE_DIR "/tests/data/counter_with_graph_lists.tln", "NonStartUp");
  ASSERT_NE(globImportProjectOK, 0);
  Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
  cmdSG_Click(1);  // the graph over the canvas
  runEventsUntil([] { return false; }, 300);
  EXPECT_EQ(frmGE->lblToolbar[1].caption(), "0");
  saveScreen("strip-idle");

  frmMDI->mnu_Simulation_Refresh[1].raiseMenuClick();  // "Refresh Clock Value Label" off
  ASSERT_FALSE(frmMDI->mnu_Simulation_Refresh[1].checked());
  bool sawRun = false;
  QTimer during;
  during.setInterval(0);
  QObject::connect(&during, &QTimer::timeout, [&] {
    if (SysClock_NumOfClk < 5 * 151 || sawRun) return;
    sawRun = true;
    EXPECT_TRUE(frmGE->picRunSimul[1].visible());
    EXPECT_FALSE(frmGE->cmdSimul[1].visible());
    EXPECT_EQ(frmGE->lblToolbar[1].caption().find_first_not_of('.'), std::string::npos);
    EXPECT_EQ(globSigGraphLastCommand, 1234);
    runEventsUntil([] { return false; }, 200);
    saveScreen("strip-running");
    frmGE->picRunSimul[1].raiseClick();
  });
  during.start();
  frmGE->cmdSimul[1].raiseClick();
  during.stop();
  EXPECT_TRUE(sawRun);
  EXPECT_FALSE(frmGE->picRunSimul[1].visible());
  EXPECT_TRUE(frmGE->cmdSimul[1].visible());
  EXPECT_EQ(frmGE->lblToolbar[1].caption(), std::to_string(SysClock_NumOfClk));
  runEventsUntil([] { return false; }, 300);
  saveScreen("strip-stopped");

  frmGE->toolSimul_ButtonClick(1);
  runEventsUntil([] { return false; }, 300);
  EXPECT_EQ(SysClock_NumOfClk, 0);
  EXPECT_EQ(frmGE->lblToolbar[1].caption(), "0");
  saveScreen("strip-reset");
}

}  // namespace
}  // namespace kel::platform
