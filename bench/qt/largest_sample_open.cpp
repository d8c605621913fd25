// Opening the benchmarks' largest sample (tests/common/large_project.h: 20 021 objects, 40 000
// signals, 60 000 lines over 20 sub-module screens) in the real program under the Qt backend: the
// sample is saved by the program's writer, the program starts with its start-up project, and once
// it is idle the file is opened as File > Open does after its dialog (read, draw, preparation and
// colours) until the canvas has painted; then a click on a sub-module's node in the hierarchy tree
// shows its screen (1000 objects, 9000 segments) until painted, and the main module's node brings
// the main screen back. Prints the milliseconds of each of three opens and of the screens shown
// after each; run it offscreen or under a virtual X server:
//   QT_QPA_PLATFORM=offscreen build/bench/bench/bench_qt_largest_sample_open
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/bench/bench_qt_largest_sample_open
#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/open_design.h"
#include "bench/qt/program_start.h"
#include "core/main_window_values.h"
#include "core/numbers.h"
#include "core/records.h"
#include "core/tables_work.h"
#include "design/library.h"
#include "editor/frm_ge.h"
#include "files/new_project.h"
#include "files/project_reader.h"
#include "files/project_state.h"
#include "files/project_writer.h"
#include "platform/input.h"
#include "simulation/run_control.h"
#include "tests/common/large_project.h"

using kel::bench::millisecondsSince;
using Clock = kel::bench::WallClock;

namespace {

constexpr int kHierarchyTab = 3;

// Runs the event loop until the canvas has painted once more than `paintsBefore`.
void untilPainted(kel::platform::CanvasWidget& canvas, int paintsBefore) {
  while (canvas.lastPaint().paints == paintsBefore) QCoreApplication::processEvents();
}

// Clicks the hierarchy node of `module` and waits for the painted screen; its milliseconds.
double showModule(kel::platform::CanvasWidget& canvas, int module) {
  const int paintsBefore = canvas.lastPaint().paints;
  const auto start = Clock::now();
  kel::platform::input().clickNode(kel::frmGE->treeLHHier, "r" + std::to_string(module));
  untilPainted(canvas, paintsBefore);
  return millisecondsSince(start);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  kel::platform::QtBackend backend;
  const std::string file =
      (std::filesystem::temp_directory_path() / "kelvatra_largest_sample.tln").string();
  kel::bench::startEmptyProject();
  kel::testing::buildLargestSample();
  kel::ImEx_ExportProject(file);
  if (kel::globExportProjectOK != -1) return 1;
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
    if (kel::globImportProjectOK != -1) std::_Exit(1);
    kel::Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
    untilPainted(*canvas, paintsBefore);
    const double opened = millisecondsSince(start);
    const double openCpu = kel::bench::processorMilliseconds() - cpuStart;
    kel::platform::input().clickTab(kel::frmGE->tabLibHier, kHierarchyTab);
    std::vector<double> screens;
    for (int module = 2; module <= 1 + kel::testing::kLargestSubModules; ++module) {
      screens.push_back(showModule(*canvas, module));
      if (kel::Tp_LineScr.live() != 9000) std::_Exit(2);
    }
    const double back = showModule(*canvas, 1);
    std::sort(screens.begin(), screens.end());
    std::printf(
        "open to painted main screen: %.1f ms (%.1f processor ms; read and drawn %.1f ms); "
        "a sub-module screen shown: median %.1f ms (%.1f to %.1f); the main screen again %.1f ms\n",
        opened, openCpu, read, screens[screens.size() / 2], screens.front(), screens.back(), back);
    std::fflush(stdout);
    if (++opens == 3) std::_Exit(0);
  });
  poll.start();
  return app.exec();
}
