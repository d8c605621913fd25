// The signal graph of the real program on the Qt backend: a counter whose project lists signals
// and clocks for the graph is opened and run for 100 clocks; the graph is read back docked in its
// tab and shown over the canvas. With KEL_SCREENSHOT_DIR set (a virtual X server) the screens are
// saved as graph-docked.png and graph-shown.png.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QScreen>
#include <QWidget>
#include <filesystem>
#include <memory>

#include "app/startup.h"
#include "app/startup_values.h"
#include "editor/frm_ge.h"
#include "files/project_reader.h"
#include "files/project_state.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_canvas.h"
#include "program_fixture.h"
#include "qt_test_app.h"
#include "simulation/history_ring.h"
#include "simulation/run_control.h"
#include "simulation/signal_graph_values.h"
#include "simview/signal_graph_drawing.h"
#include "simview/signal_graph_layout.h"
#include "simview/signal_graph_navigation.h"

namespace kel::platform {
namespace {

class SignalGraphScreens : public ProgramOnQt {
 protected:
  // The widget of a pane, shown where the user sees it.
  QWidget* shownWidget(const Control& control) {
    QWidget* widget = backend_->widgetOf(control);
    return widget != nullptr && widget->isVisible() ? widget : nullptr;
  }
};

TEST_F(SignalGraphScreens, CounterAfterHundredClocksDockedAndShown) {
  RunKelvatra({});
  ASSERT_TRUE(runEventsUntil([] { return globSplashDone == -1; }));
  ImEx_ImportProject(KEL_SOURCE_DIR "/tests/data/counter_with_graph_lists.tln", "NonStartUp");
  ASSERT_NE(globImportProjectOK, 0);
  Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
  for (int clock = 0; clock < 100; ++clock) frmGE->cmdSimul[0].raiseClick();
  runEventsUntil([] { return false; }, 300);
  EXPECT_EQ(globSigGraphViewTo, 101);
  ASSERT_NE(shownWidget(frmGE->picGraphSig[0]), nullptr);
  EXPECT_FALSE(frmGE->picGraphSig[0].drawing().empty());
  EXPECT_TRUE(frmGE->lblGSSigName[1].visible());
  saveScreen("graph-docked");

  Taster_SignalGraph_Resize(1);
  Taster_SignalGraph_Refresh(kSigGraphRedraw);
  runEventsUntil([] { return false; }, 300);
  EXPECT_EQ(globSigGraphShown, 1);
  QWidget* clocks = shownWidget(frmGE->picGraphSig[2]);
  ASSERT_NE(clocks, nullptr);
  EXPECT_GE(clocks->height(), backend_->px(325 + 2 * 220) - 2);
  saveScreen("graph-shown");
}

TEST_F(SignalGraphScreens, GoToScrollAndDockAfterThreeHundredClocks) {
  RunKelvatra({});
  ASSERT_TRUE(runEventsUntil([] { return globSplashDone == -1; }));
  ImEx_ImportProject(KEL_SOURCE_DIR "/tests/data/counter_with_graph_lists.tln", "NonStartUp");
  ASSERT_NE(globImportProjectOK, 0);
  Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
  for (int clock = 0; clock < 300; ++clock) frmGE->cmdSimul[0].raiseClick();
  cmdSG_Click(1);
  frmGE->txtSimul[1].setText("150");
  cmdCmdSG_Click(0);
  runEventsUntil([] { return false; }, 300);
  EXPECT_EQ(globSigGraphViewFrom, 121);
  EXPECT_EQ(globSigGraphViewTo, 185);
  saveScreen("graph-goto");

  globSigGraphSigRows = 3;
  cmdSG_Click(2);  // 3 rows become 0; then more rows gives 3 of the five listed
  cmdSG_Click(3);
  ASSERT_EQ(globSigGraphSigRows, 3);
  frmGE->scrGraphSigV.setValue(200);
  runEventsUntil([] { return false; }, 300);
  EXPECT_EQ(globSigGraphFirstRow, 3);
  saveScreen("graph-scrolled");

  cmdSG_Click(0);
  runEventsUntil([] { return false; }, 300);
  EXPECT_EQ(globSigGraphShown, 0);
  saveScreen("graph-docked-after-navigation");
}

}  // namespace
}  // namespace kel::platform
