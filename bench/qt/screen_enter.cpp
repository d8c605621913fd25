// Entering a large sub-module in the real program under the Qt backend, to the painted screen:
// the main screen holds one sub-module whose screen is the large screen of bench/large_screen.h
// (3891 objects, about 11 400 segments). The project is written to a file and opened; then, five
// times, the sub-module is double-clicked (Qt mouse events on the canvas, Change Screen mode) and
// the time to the painted sub-module screen printed, and the way back up (Change Screen UP) to
// the painted main screen beside it. Run it under a virtual X server:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/bench/bench_qt_screen_enter
#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/frm_mdi.h"
#include "bench/large_screen.h"
#include "bench/qt/program_start.h"
#include "core/editor_window_values.h"
#include "editor/editor_modes.h"
#include "editor/frm_ge.h"
#include "editor/screen_navigation.h"
#include "files/project_reader.h"
#include "files/project_writer.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_canvas.h"
#include "simulation/run_control.h"

using kel::bench::millisecondsSince;
using Clock = kel::bench::WallClock;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  kel::platform::QtBackend backend;
  const std::string file =
      (std::filesystem::temp_directory_path() / "kelvatra_large_submodule.tln").string();
  kel::bench::buildSubModuleOverLargeScreen();
  kel::ImEx_ExportProject(file);
  if (!kel::bench::startProgram()) return 1;
  QTimer poll;
  poll.setInterval(50);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    kel::platform::CanvasWidget* canvas = kel::bench::shownCanvas(backend);
    if (canvas == nullptr) return;
    poll.stop();
    kel::ImEx_ImportProject(file, "NonStartUp");
    kel::Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
    QCoreApplication::processEvents();
    kel::globEditorMode = kel::EditorModeWord(kel::EditorMode::ChangeScreen);
    const double tpp = 1440.0 / canvas->logicalDpiX();
    const auto send = [&](QEvent::Type type, double x, double y, Qt::MouseButtons buttons) {
      const QPointF point(x / tpp, y / tpp);
      QMouseEvent event(type, point, canvas->mapToGlobal(point), Qt::LeftButton, buttons,
                        Qt::NoModifier);
      QApplication::sendEvent(canvas, &event);
    };
    for (int round = 0; round < 5; ++round) {
      // Wait out the hold timer of a message's alert box, as the user does.
      while (kel::frmGE->TimerHold.running()) QCoreApplication::processEvents();
      const kel::platform::Image& symbol = kel::frmGE->imgObject[1];
      const double x = symbol.left() + symbol.width() / 2, y = symbol.top() + symbol.height() / 2;
      int paintsBefore = canvas->lastPaint().paints;
      const auto start = Clock::now();
      const double cpuStart = kel::bench::processorMilliseconds();
      send(QEvent::MouseButtonPress, x, y, Qt::LeftButton);
      send(QEvent::MouseButtonRelease, x, y, Qt::NoButton);
      send(QEvent::MouseButtonDblClick, x, y, Qt::LeftButton);
      send(QEvent::MouseButtonRelease, x, y, Qt::NoButton);
      if (kel::Screen_ID_show != 2) {
        std::printf("the double-click did not enter the sub-module\n");
        std::_Exit(1);
      }
      while (canvas->lastPaint().paints == paintsBefore) QCoreApplication::processEvents();
      const double into = millisecondsSince(start);
      const double intoCpu = kel::bench::processorMilliseconds() - cpuStart;
      const int segments = kel::Tp_LineScr.cur;
      paintsBefore = canvas->lastPaint().paints;
      const auto up = Clock::now();
      const double upCpu = kel::bench::processorMilliseconds();
      kel::Taster_Control_ScreenUp("");
      while (canvas->lastPaint().paints == paintsBefore) QCoreApplication::processEvents();
      std::printf(
          "double-click to painted sub-module screen: %.1f ms (%.1f processor ms; %d segments); "
          "up to the painted main screen: %.1f ms (%.1f processor ms)\n",
          into, intoCpu, segments, millisecondsSince(up),
          kel::bench::processorMilliseconds() - upCpu);
      std::fflush(stdout);
    }
    std::_Exit(0);
  });
  poll.start();
  return app.exec();
}
