// The simulation strip of the real program on the Qt backend: the counter whose project lists
// signals and clocks for the graph, idle; during a Run with the clock value off (the Stop picture
// over the Run button, dots for the time, the graph shown over the canvas following the run);
// stopped by the Stop picture; and after Reset. With KEL_SCREENSHOT_DIR set (a virtual X server)
// the screens are saved as strip-idle.png, strip-running.png, strip-stopped.png and
// strip-reset.png.
#include <gtest/gtest.h>

#include <QScreen>
#include <QTimer>

#include "app/frm_mdi.h"
#include "editor/frm_ge.h"
#include "files/project_reader.h"
#include "files/project_state.h"
#include "render/line_colours.h"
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

// With "Refresh Signal Line Color" checked the canvas is recoloured after every pass, touching only
// what changed. What the screen shows of the canvas must equal a recolouring from nothing (every
// segment, dot and state label first set to something else) painted in full: during a Run, after
// Stop, after Next Clock and after Reset.
class LineColourScreens : public ProgramOnQt {
 protected:
  // The canvas's pixels on the screen now.
  QImage canvasOnScreen() {
    runEventsUntil([] { return false; }, 50);
    QWidget* canvas = backend_->widgetOf(frmGE->picHW);
    if (canvas == nullptr || !canvas->isVisible()) return {};
    QWidget* top = canvas->window();
    const QImage screen =
        top->screen()->grabWindow(top->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = screen.devicePixelRatio();
    // The canvas's border and the window's edge aside.
    const QRect area = QRect(canvas->mapTo(top, QPoint(0, 0)) * ratio, canvas->size() * ratio)
                           .adjusted(3, 3, -3, -3) &
                       screen.rect().adjusted(0, 0, -3, -3);
    return screen.copy(area);
  }
  // The pixels that differ between the screen now and after a recolouring from nothing.
  int pixelsOffFullRecolour(const std::string& when) {
    const QImage shown = canvasOnScreen();
    if (shown.isNull()) {
      ADD_FAILURE() << when << ": the canvas is not shown";
      return -1;
    }
    for (Line* line : frmGE->LineConn.elements()) line->setBorderColor(rgb(1, 2, 3));
    for (Shape* dot : frmGE->shpConn.elements()) dot->setFillColor(rgb(1, 2, 3));
    for (Label* label : frmGE->lblSigState.elements()) label->setCaption("?");
    Farbanje_linija();
    backend_->widgetOf(frmGE->picHW)->update();
    const QImage full = canvasOnScreen();
    if (full.size() != shown.size()) {
      ADD_FAILURE() << when << ": the canvas changed its size";
      return -1;
    }
    int off = 0;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x)
        if (shown.pixel(x, y) != full.pixel(x, y)) ++off;
    saveScreen("line-colours-" + when);
    return off;
  }
};

TEST_F(LineColourScreens, CanvasEqualsAFullRecolourThroughRunStopNextClockAndReset) {
  startAndIdle();
  ImEx_ImportProject(KEL_SOURCE_DIR "/tests/data/counter_with_graph_lists.tln", "NonStartUp");
  ASSERT_NE(globImportProjectOK, 0);
  Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
  if (!frmMDI->mnu_Simulation_Refresh[0].checked()) frmMDI->mnu_Simulation_Refresh[0].raiseMenuClick();
  ASSERT_TRUE(frmMDI->mnu_Simulation_Refresh[0].checked());
  ASSERT_GT(frmGE->LineConn.count(), 1);
  // The alert that tells of the option goes before the screens are compared.
  ASSERT_TRUE(runEventsUntil([] { return !frmGE->TimerHold.running(); }, 10000));

  // During the Run, a few passes in (the check recolours between two passes, as a pass does).
  int passes = 0;
  QTimer during;
  during.setInterval(0);
  QObject::connect(&during, &QTimer::timeout, [&] {
    if (SysClock_NumOfClk < 300 || ++passes > 1) return;
    EXPECT_EQ(pixelsOffFullRecolour("running"), 0);
    frmGE->picRunSimul[1].raiseClick();
  });
  during.start();
  frmGE->cmdSimul[1].raiseClick();
  during.stop();
  ASSERT_GT(passes, 0);
  EXPECT_EQ(pixelsOffFullRecolour("stopped"), 0);

  const std::int32_t before = SysClock_NumOfClk;
  frmGE->cmdSimul_Click(0);  // Next Clock
  EXPECT_GT(SysClock_NumOfClk, before);
  EXPECT_EQ(pixelsOffFullRecolour("next-clock"), 0);

  frmGE->toolSimul_ButtonClick(1);  // Reset
  runEventsUntil([] { return false; }, 300);
  EXPECT_EQ(SysClock_NumOfClk, 0);
  EXPECT_EQ(pixelsOffFullRecolour("reset"), 0);
}

}  // namespace
}  // namespace kel::platform
