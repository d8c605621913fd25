// Opening a large project in the real program under the Qt backend, to the painted screen: the
// project of bench/large_screen.h (3891 objects, about 11 400 segments) is written to a file, the
// program starts with its start-up project, and once it is idle the file is opened as File > Open
// does after its dialog (read, draw, preparation and colours) until the canvas has painted.
// Prints the milliseconds of each of five opens; run it under a virtual X server:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/bench/bench_qt_screen_open
#include <QApplication>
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
#include "editor/frm_ge.h"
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
      (std::filesystem::temp_directory_path() / "kelvatra_large_screen.tln").string();
  kel::bench::buildLargeScreen();
  kel::ImEx_ExportProject(file);
  if (!kel::bench::startProgram()) return 1;
  int opens = 0;
  QTimer poll;
  poll.setInterval(50);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    kel::platform::CanvasWidget* canvas = kel::bench::shownCanvas(backend);
    if (canvas == nullptr) return;
    const int paintsBefore = canvas->lastPaint().paints;
    const auto start = Clock::now();
    const double cpuStart = kel::bench::processorMilliseconds();
    kel::ImEx_ImportProject(file, "NonStartUp");
    const double read = millisecondsSince(start);
    kel::Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
    while (canvas->lastPaint().paints == paintsBefore) QCoreApplication::processEvents();
    std::printf(
        "open to painted screen: %.1f ms (%.1f processor ms; read and drawn %.1f ms; %d "
        "segments)\n",
        millisecondsSince(start), kel::bench::processorMilliseconds() - cpuStart, read,
        kel::Tp_LineScr.cur);
    std::fflush(stdout);
    if (++opens == 5) std::_Exit(0);
  });
  poll.start();
  return app.exec();
}
