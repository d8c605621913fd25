// The signal graph of the real program on the Qt backend: a counter whose project lists signals
// and clocks for the graph is opened and run for 100 clocks; the graph is read back docked in its
// tab and shown over the canvas. With KEL_SCREENSHOT_DIR set (a virtual X server) the screens are
// saved as graph-docked.png and graph-shown.png.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <memory>

#include "app/startup.h"
#include "app/frm_mdi.h"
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
  // The pixels of the graph as the screen holds them (what the window last painted and flushed,
  // the parts repainted since included) against a full repaint of the window now: the same,
  // pixel for pixel, wherever the graph is.
  int pixelsOffFullRepaint(const std::string& when) {
    runEventsUntil([] { return false; }, 50);
    QWidget* graph = backend_->widgetOf(frmGE->picCanvas[1]);
    if (graph == nullptr || !graph->isVisible()) {
      ADD_FAILURE() << when << ": the graph is not shown";
      return -1;
    }
    QWidget* top = graph->window();
    const QImage screen = top->screen()
                              ->grabWindow(top->winId())
                              .toImage()
                              .convertToFormat(QImage::Format_RGB32);
    const QImage full = top->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect area(graph->mapTo(top, QPoint(0, 0)), graph->size());
    const qreal ratio = full.devicePixelRatio();
    // The screen may hold a few pixels less than the window at its right and bottom edges.
    const QRect pixels =
        QRect(area.topLeft() * ratio, area.size() * ratio) & screen.rect() & full.rect();
    if (pixels.width() < graph->width() / 2 || pixels.height() < graph->height() / 2) {
      ADD_FAILURE() << when << ": the screen holds " << screen.width() << "x" << screen.height()
                    << " pixels, the graph stands at " << area.x() << "," << area.y();
      return -1;
    }
    int off = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
      for (int x = pixels.left(); x <= pixels.right(); ++x)
        if (screen.pixel(x, y) != full.pixel(x, y)) ++off;
    return off;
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

// Run, following the newest clocks pass by pass, then stopped, paged back, resized and reset:
// each time the screen holds what a repaint of the whole window paints (only what changed is
// repainted after a pass; the rest must still be right). With KEL_SCREENSHOT_DIR set the screens
// are saved as graph-run-pass.png, -stopped, -paged, -narrower, -wider and -reset.
TEST_F(SignalGraphScreens, ScreenHoldsAFullRepaintThroughRunPagingResizeAndReset) {
  if (QGuiApplication::platformName() != QLatin1String("offscreen"))
    GTEST_SKIP() << "reads the window's own pixels, which the offscreen platform keeps";
  startAndIdle();
  ImEx_ImportProject(KEL_SOURCE_DIR "/tests/data/counter_with_graph_lists.tln", "NonStartUp");
  ASSERT_NE(globImportProjectOK, 0);
  Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
  cmdSG_Click(1);
  EXPECT_EQ(pixelsOffFullRepaint("shown"), 0);

  int checks = 0;
  QTimer during;
  during.setInterval(0);
  QObject::connect(&during, &QTimer::timeout, [&] {
    // A few passes apart, once the window has begun to move with the run.
    if (SysClock_NumOfClk < 400 + 300 * checks) return;
    ++checks;
    EXPECT_EQ(pixelsOffFullRepaint("pass at " + std::to_string(SysClock_NumOfClk)), 0);
    if (checks == 1) saveScreen("graph-run-pass");
    if (checks == 4) frmGE->picRunSimul[1].raiseClick();
  });
  during.start();
  frmGE->cmdSimul[1].raiseClick();
  during.stop();
  EXPECT_EQ(checks, 4);
  EXPECT_EQ(globSigGraphLastCommand, kSigGraphFollow);
  EXPECT_EQ(pixelsOffFullRepaint("stopped"), 0);
  saveScreen("graph-run-stopped");

  cmdCmdSG_Click(3);  // a page back, and another
  EXPECT_EQ(pixelsOffFullRepaint("a page back"), 0);
  cmdCmdSG_Click(3);
  EXPECT_EQ(pixelsOffFullRepaint("two pages back"), 0);
  saveScreen("graph-run-paged");
  cmdCmdSG_Click(4);
  EXPECT_EQ(pixelsOffFullRepaint("a page on"), 0);

  QWidget* top = backend_->widgetOf(frmGE->picCanvas[1])->window();
  top->resize(top->width() - 120, top->height() - 60);
  runEventsUntil([] { return false; }, 200);
  EXPECT_EQ(pixelsOffFullRepaint("narrower"), 0);
  saveScreen("graph-run-narrower");
  top->resize(top->width() + 200, top->height() + 80);
  runEventsUntil([] { return false; }, 200);
  EXPECT_EQ(pixelsOffFullRepaint("wider"), 0);
  saveScreen("graph-run-wider");

  frmGE->toolSimul_ButtonClick(1);  // Reset
  EXPECT_EQ(SysClock_NumOfClk, 0);
  EXPECT_EQ(pixelsOffFullRepaint("reset"), 0);
  saveScreen("graph-run-reset");
}

}  // namespace
}  // namespace kel::platform
