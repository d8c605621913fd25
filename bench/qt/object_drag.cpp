// Dragging a component with the mouse in the real program under the Qt backend: the showcase
// counter (its 3-bit counter, gates, 25 line segments with their dots and labels) is opened, a
// free AND gate is added, and the gate is pressed, moved in 200 mouse moves and dropped, as Qt
// mouse events on the canvas. Prints the milliseconds per mouse move (the outline following the
// pointer, painted) and of the drop (snap, circles, selection marks, repaint, mini-map), five
// rounds. With the argument "large" the screen is the large screen of bench/large_screen.h (3891
// objects, about 11 400 segments, written to a file and opened) and one of its gates, in the
// middle of the shown part, is dragged. Run it under a virtual X server:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/bench/bench_qt_object_drag [large]
#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

#include "app/frm_mdi.h"
#include "bench/large_screen.h"
#include "bench/qt/program_start.h"
#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_work.h"
#include "design/object_insert.h"
#include "editor/editor_modes.h"
#include "editor/frm_ge.h"
#include "files/project_reader.h"
#include "files/project_writer.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_canvas.h"
#include "render/screen_restore.h"
#include "signals/screen_teardown.h"
#include "simulation/run_control.h"

using kel::bench::millisecondsSince;
using Clock = kel::bench::WallClock;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  kel::platform::QtBackend backend;
  const bool large = argc > 1 && std::strcmp(argv[1], "large") == 0;
  const std::string largeFile =
      (std::filesystem::temp_directory_path() / "kelvatra_drag_large_screen.tln").string();
  if (large) {
    kel::bench::buildLargeScreen();
    kel::ImEx_ExportProject(largeFile);
  }
  if (!kel::bench::startProgram()) return 1;
  QTimer poll;
  poll.setInterval(50);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (kel::globSplashDone != -1 || !kel::frmGE.isLoaded()) return;
    QWidget* main = backend.windowOf(*kel::frmMDI);
    if (!main || !main->isVisible() || !main->windowHandle()->isExposed()) return;
    poll.stop();
    std::int16_t slot = 0;
    if (large) {
      // The screen is at its mark (3891 pictures): a gate of the third row, fifth column is dragged.
      kel::ImEx_ImportProject(largeFile, "NonStartUp");
      kel::Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
      for (std::int32_t r = 1; r <= kel::Ti_ScrObj_cur && slot == 0; ++r) {
        const kel::ScrObjRecord& placement = std::as_const(kel::Ti_ScrObj)[r];
        if (placement.VEntry == -1 && placement.Left == 600 + 4 * 470 &&
            placement.Top == 600 + 2 * 330)
          slot = placement.ImageIDX;
      }
    } else {
      kel::ImEx_ImportProject(KEL_SOURCE_DIR "/tests/data/showcase_counter.tln", "NonStartUp");
      kel::BazaPodataka_Object_Insert(kel::fn_BazaPodataka_Object_Insert_TipObjekta("K-AND2"));
      kel::Restauracije_seme_clear_all(kel::Screen_ID_show);
      kel::Restauracija_seme(kel::Screen_ID_show);
      kel::Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
      slot = kel::Ti_ScrObj[kel::Ti_ScrObj_LastIDX].ImageIDX;
    }
    QCoreApplication::processEvents();
    kel::globEditorMode = kel::EditorModeWord(kel::EditorMode::MoveObject);
    kel::platform::Image& gate = kel::frmGE->imgObject[slot];
    kel::platform::CanvasWidget* canvas = backend.canvasOf(kel::frmGE->picHW);
    const double tpp = 1440.0 / canvas->logicalDpiX();
    const auto send = [&](QEvent::Type type, double x, double y, Qt::MouseButtons buttons) {
      const QPointF point(x / tpp, y / tpp);
      QMouseEvent event(type, point, canvas->mapToGlobal(point), Qt::LeftButton, buttons,
                        Qt::NoModifier);
      QApplication::sendEvent(canvas, &event);
    };
    for (int round = 0; round < 5; ++round) {
      const double x0 = gate.left() + 100, y0 = gate.top() + 100;
      const int direction = round % 2 == 0 ? 1 : -1;
      send(QEvent::MouseButtonPress, x0, y0, Qt::LeftButton);
      QCoreApplication::processEvents();
      const int moves = 200;
      const auto start = Clock::now();
      for (int step = 1; step <= moves; ++step) {
        send(QEvent::MouseMove, x0 + direction * step * 15, y0 + direction * step * 10,
             Qt::LeftButton);
        QCoreApplication::processEvents();
        if (QWidget* outline = backend.dragOutline()) outline->repaint();
      }
      const double perMove = millisecondsSince(start) / moves;
      const int paintsBefore = canvas->lastPaint().paints;
      const auto drop = Clock::now();
      send(QEvent::MouseButtonRelease, x0 + direction * moves * 15, y0 + direction * moves * 10,
           Qt::NoButton);
      while (canvas->lastPaint().paints == paintsBefore) QCoreApplication::processEvents();
      std::printf(
          "mouse move while dragging: %.3f ms; drop to painted canvas: %.1f ms (%d segments, %d "
          "objects)\n",
          perMove, millisecondsSince(drop), kel::Tp_LineScr.cur, kel::T_Object.live());
      std::fflush(stdout);
    }
    if (large) std::filesystem::remove(largeFile);
    std::_Exit(0);
  });
  poll.start();
  return app.exec();
}
