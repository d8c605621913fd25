// Memory and speed of Run in the real program under the Qt backend, as a user drives it: a design
// is opened as File > Open opens it after its dialog, Run is clicked, and toolbar button 9 (Stop)
// is clicked once the clocks asked for have run or the seconds have passed. Prints the resident
// memory (RSS), the heap in use and the peak RSS before the click, at every report and after
// Stop, with the clocks per second of the Run.
//   Default: two Runs of a few million clocks each on the 3-flip-flop counter of tests/data,
//   first showcase_counter.tln (no signal in the graph), then counter_with_graph_lists.tln (the
//   Signal Graph pane draws 5 signals and 2 clocks); the peak is taken afresh for each.
//   --largest: the benchmarks' largest sample (tests/common/large_project.h), saved by the
//   program's writer and opened; with --seconds 600 --every 60 it gives the RSS after one and
//   after ten minutes of Run.
// Options: --clocks N (default 3000000), --seconds S (instead of a count of clocks), --every S
// (a report every S seconds of Run), --graph-only, --no-graph-only, or a design file of its own.
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/bench/bench_qt_run_memory
//   QT_QPA_PLATFORM=offscreen build/bench/bench/bench_qt_run_memory --largest --seconds 600 --every
//   60
#include <malloc.h>

#include <QApplication>
#include <QTimer>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/open_design.h"
#include "bench/qt/program_start.h"
#include "core/main_window_values.h"
#include "editor/frm_ge.h"
#include "files/project_reader.h"
#include "files/project_writer.h"
#include "platform/input.h"
#include "simulation/evaluation.h"
#include "simulation/preparation.h"
#include "simulation/run_control.h"
#include "tests/common/large_project.h"

using kel::bench::millisecondsSince;
using Clock = kel::bench::WallClock;

namespace {

// A field of /proc/self/status in KiB ("VmRSS", "VmHWM").
long statusKiB(const std::string& field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(field + ":", 0) == 0) return std::atol(line.c_str() + field.size() + 1);
  return -1;
}

double mib(long kib) { return static_cast<double>(kib) / 1024.0; }
double heapMiB() { return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0); }

void report(const char* when, double seconds, std::int64_t clocks) {
  std::printf(
      "  %-12s %7.1f s %12lld clocks: RSS %7.1f MiB, heap in use %7.1f MiB, peak RSS %7.1f MiB\n",
      when, seconds, static_cast<long long>(clocks), mib(statusKiB("VmRSS")), heapMiB(),
      mib(statusKiB("VmHWM")));
  std::fflush(stdout);
}

struct Options {
  std::int64_t clocks = 3000000;
  double seconds = 0;  // 0: run `clocks`
  double every = 0;
  bool largest = false;
  bool withGraph = true;
  bool withoutGraph = true;
  std::string design;
};

// Opens `file` as File > Open does after its dialog; false when it is refused.
bool open(const std::string& file) {
  kel::ImEx_ImportProject(file, "NonStartUp");
  if (kel::globImportProjectOK != -1) return false;
  kel::Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
  return kel::globSimulPrepFailed != -1;
}

// One Run of `file` until the clocks or seconds of `options`, with its reports.
void measure(const std::string& title, const std::string& file, const Options& options) {
  if (!open(file)) {
    std::printf("%s: the design did not open or prepare\n", title.c_str());
    return;
  }
  for (int k = 0; k < 10; ++k) QCoreApplication::processEvents();
  malloc_trim(0);
  // A fresh peak for this Run (writing 5 to clear_refs resets the peak RSS).
  std::ofstream("/proc/self/clear_refs") << "5";
  std::printf("%s: %d objects, %d signals, %d signal rows and %d clock rows in the graph\n",
              title.c_str(), kel::T_Object.live(), kel::T_Signal.live(), kel::T_SigGraph_Sig_cur,
              kel::T_SigGraph_Clock_cur);
  const std::int64_t from = kel::SysClock_NumOfClk;
  const long rssBefore = statusKiB("VmRSS");
  report("before Run", 0, 0);
  const auto start = Clock::now();
  double nextReport = options.every;
  QTimer stop;
  stop.setInterval(0);
  QObject::connect(&stop, &QTimer::timeout, [&] {
    const double seconds = millisecondsSince(start) / 1000.0;
    const std::int64_t clocks = kel::SysClock_NumOfClk - from;
    if (nextReport > 0 && seconds >= nextReport) {
      report("running", seconds, clocks);
      nextReport += options.every;
    }
    const bool done = options.seconds > 0 ? seconds >= options.seconds : clocks >= options.clocks;
    if (done && kel::globStopSimulation != -1)
      kel::platform::input().clickToolButton(kel::frmGE->toolSimul, 9);
  });
  stop.start();
  kel::platform::input().clickButton(kel::frmGE->cmdSimul[1]);
  stop.stop();
  const double seconds = millisecondsSince(start) / 1000.0;
  const std::int64_t clocks = kel::SysClock_NumOfClk - from;
  report("after Stop", seconds, clocks);
  // What the program keeps once its window has caught up with the Run.
  const auto idle = Clock::now();
  while (millisecondsSince(idle) < 2000) QCoreApplication::processEvents();
  report("2 s later", seconds, clocks);
  std::printf(
      "  %.0f clocks/s; RSS grew %.1f MiB over the Run, its peak %.1f MiB above the start\n",
      static_cast<double>(clocks) / seconds, mib(statusKiB("VmRSS") - rssBefore),
      mib(statusKiB("VmHWM") - rssBefore));
  std::fflush(stdout);
}

std::string largestSampleFile() {
  const std::string file =
      (std::filesystem::temp_directory_path() / "kelvatra_largest_sample_run.tln").string();
  kel::bench::startEmptyProject();
  kel::testing::buildLargestSample();
  kel::ImEx_ExportProject(file);
  return kel::globExportProjectOK == -1 ? file : "";
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int a = 1; a < argc; ++a) {
    const std::string arg = argv[a];
    const bool valued = a + 1 < argc;
    if (arg == "--clocks" && valued) {
      options.clocks = std::atoll(argv[++a]);
    } else if (arg == "--seconds" && valued) {
      options.seconds = std::atof(argv[++a]);
    } else if (arg == "--every" && valued) {
      options.every = std::atof(argv[++a]);
    } else if (arg == "--largest") {
      options.largest = true;
    } else if (arg == "--graph-only") {
      options.withoutGraph = false;
    } else if (arg == "--no-graph-only") {
      options.withGraph = false;
    } else {
      options.design = arg;
    }
  }
  QApplication app(argc, argv);
  kel::platform::QtBackend backend;
  const std::string largest = options.largest ? largestSampleFile() : "";
  if (options.largest && largest.empty()) return 1;
  if (!kel::bench::startProgram()) return 1;
  QTimer poll;
  poll.setInterval(50);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (kel::bench::shownCanvas(backend) == nullptr) return;
    poll.stop();
    report("idle program", 0, 0);
    const std::string data = KEL_SOURCE_DIR "/tests/data/";
    if (options.largest) {
      measure("largest sample", largest, options);
    } else if (!options.design.empty()) {
      measure(options.design, options.design, options);
    } else {
      if (options.withoutGraph)
        measure("showcase_counter.tln", data + "showcase_counter.tln", options);
      if (options.withGraph)
        measure("counter_with_graph_lists.tln", data + "counter_with_graph_lists.tln", options);
    }
    std::_Exit(0);
  });
  poll.start();
  return app.exec();
}
