// The simulation strip in the real program under the Qt backend, as a user drives it.
//   Run: the 256-accumulator design of bench/reference_circuits.cpp (B2-256; the second argument
//   gives another count, 1334 for a design of 4021 objects), its first 24
//   accumulators and the main clock in the signal graph, the graph shown over the canvas and
//   "Signal Graph On Clock" checked; the clocks per second of the Run loop (passes, time label,
//   graph drawing, yield with its painting) against the clocks per second of Simulacija_Running
//   alone, in the same passes, on the same design.
//   Next Clock: the 20 000-object design of bench/preparation_design.h (shallow); the
//   milliseconds from the click to the end of the handler and to the painted window after it.
// Prints one line per measurement and the load of the machine; run it under a virtual X server:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/bench/bench_qt_simulation_strip
//       [clocks [accumulators [tries [colours|colours-in-view]]]]   (one command line)
// With a number of tries the Run comparison alone is measured (Next Clock left out), which keeps a
// profile (perf, callgrind) of it short. A fourth argument "colours" draws every signal as a line
// (bench/accumulator_screen.h: the pictures in the window, as bench/run_with_graph.cpp has them,
// the lines and a thousand state labels below them) and checks "Refresh Signal Line Color", so
// that every pass recolours the canvas as well; "colours-in-view" puts the lines and labels at
// the top instead, in the window, so that every pass also repaints a thousand new captions.
#include "commands/simulation_strip.h"

#include <time.h>

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/ui_state.h"
#include "bench/accumulator_screen.h"
#include "bench/preparation_design.h"
#include "bench/qt/program_start.h"
#include "core/design_generation.h"
#include "core/main_window_values.h"
#include "editor/frm_ge.h"
#include "files/new_project.h"
#include "platform/input.h"
#include "render/line_colours.h"
#include "render/property_panel.h"
#include "simulation/history_ring.h"
#include "simulation/preparation.h"
#include "simulation/run_control.h"
#include "simulation/signal_graph_values.h"
#include "simview/signal_graph_drawing.h"
#include "simview/signal_graph_navigation.h"
#include "simview/simulation_clock.h"
#include "tests/simulation/circuit_builder.h"

namespace {

using kel::bench::millisecondsSince;
using Clock = kel::bench::WallClock;

std::string loadAverage() {
  std::ifstream in("/proc/loadavg");
  std::string one, five, fifteen;
  in >> one >> five >> fifteen;
  return one + " " + five + " " + fifteen;
}

// Seconds of processor time this process has used: on a loaded machine a steadier measure than
// the wall clock.
double cpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Clocks per second of wall time and of processor time.
struct Rate {
  double wall = 0;
  double cpu = 0;
};

void settle() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

// Each step run 25 times: the medians of its wall and processor milliseconds, and whether it
// wrote to the records (a write makes the engine build its run tables again before the next
// tick).
void printSteps(const std::vector<std::pair<const char*, std::function<void()>>>& steps) {
  for (const auto& [name, step] : steps) {
    std::vector<double> wall, cpu;
    const std::uint64_t generation = kel::globDesignGeneration;
    for (int k = 0; k < 25; ++k) {
      const auto start = Clock::now();
      const double cpuStart = cpuSeconds();
      step();
      cpu.push_back(1000.0 * (cpuSeconds() - cpuStart));
      wall.push_back(millisecondsSince(start));
    }
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    std::printf("    %s: median %.2f ms (%.2f processor ms)%s\n", name, wall[wall.size() / 2],
                cpu[cpu.size() / 2],
                kel::globDesignGeneration != generation ? ", writes to the records" : "");
  }
}

enum class Lines { kNone, kBelow, kInView };

// New Project, then the accumulators with the LFSR started at ACE1 (unless `lines` is kNone drawn
// as lines and recoloured after every pass), the graph lists, the preparation and the graph shown
// over the canvas.
bool openAccumulators(std::int32_t count, Lines lines) {
  const bool colours = lines != Lines::kNone;
  kel::Taster_mnu_File_NewProject("NonStartUp", 0);
  const kel::circuit::Accumulators a = kel::circuit::buildAccumulators(count, true);
  for (std::int32_t i = 0; i < 16; ++i) {
    const std::int32_t q = a.lfsrBits[i];
    const bool one = ((0xACE1u >> i) & 1u) != 0;
    kel::T_Object[kel::T_Signal[q].ID_T_Obj_od].Stanje_Out = one ? "10" : "01";
    kel::T_Signal[q].Stanje = one ? "1" : "0";
  }
  if (colours) kel::bench::drawAccumulatorScreen(lines == Lines::kInView);
  for (std::int16_t c = 1; c <= 24; ++c) kel::T_SigGraph_SigIDX[c] = a.acc[c - 1];
  kel::T_SigGraph_Sig_cur = 24;
  kel::T_SigGraph_ClockIDX[1] = 1;
  kel::T_SigGraph_Clock_cur = 1;
  kel::globSigGraphSigRows = kel::T_SigGraph_Sig_cur;
  kel::globSigGraphClkRows = kel::T_SigGraph_Clock_cur;
  kel::globSigGraphAllRows = 0;
  kel::Taster_SignalGraph_Refresh_LabelSigClk(-1);
  kel::Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
  if (kel::globSimulPrepFailed == -1) return false;
  if (colours && !kel::mnu_Simulation_Refresh[0].checked())
    kel::platform::input().clickMenu(kel::frmMDI->mnu_Simulation_Refresh[0]);
  kel::cmdSG_Click(1);
  settle();
  return true;
}

// Simulacija_Running alone in the Run loop's passes.
Rate engineAlone(std::int64_t clocks) {
  const std::int32_t pass = kel::fn_Simul_BrPetljiRunSimul(kel::T_Signal.live()) + 1;
  const std::int32_t from = kel::SysClock_NumOfClk;
  const auto start = Clock::now();
  const double cpuStart = cpuSeconds();
  while (kel::SysClock_NumOfClk - from < clocks) {
    kel::globRunMode = "MultiClock";
    kel::Simulacija_Running("FullSimulation", pass, 0);
  }
  const double done = kel::SysClock_NumOfClk - from;
  return {done / (millisecondsSince(start) / 1000.0), done / (cpuSeconds() - cpuStart)};
}

kel::platform::QtBackend* theBackend = nullptr;

// The paints of the signal waveform pane so far.
int wavePaints() {
  auto* pane = theBackend == nullptr ? nullptr : theBackend->canvasOf(kel::frmGE->picGraphSig[0]);
  return pane == nullptr ? 0 : pane->lastPaint().paints;
}

// With KEL_SCREENSHOT_DIR set, the main window saved there: `name`.png painted afresh, and
// `name`-shown.png as the screen shows it once the repaints asked for are done (what a change
// that asked for too small a repaint leaves stale shows there, not in the first).
void saveScreen(const char* name) {
  const char* dir = std::getenv("KEL_SCREENSHOT_DIR");
  QWidget* main = theBackend == nullptr ? nullptr : theBackend->windowOf(*kel::frmMDI);
  if (dir == nullptr || main == nullptr) return;
  const QString path = QString::fromUtf8(dir) + "/" + name;
  main->grab().save(path + ".png");
  // A frame's time later, so that the window's repaint is not held back for the frame.
  QThread::msleep(20);
  QCoreApplication::postEvent(main, new QEvent(QEvent::UpdateRequest));
  QCoreApplication::sendPostedEvents(main, QEvent::UpdateRequest);
  main->screen()->grabWindow(main->winId()).save(path + "-shown.png");
}

// The Run button, stopped as toolbar button 9 stops it once `clocks` have run; the first Run
// saves the screen half way (see saveScreen).
Rate runLoop(std::int64_t clocks) {
  static bool saved = false;
  const std::int32_t from = kel::SysClock_NumOfClk;
  QTimer stop;
  stop.setInterval(0);
  QObject::connect(&stop, &QTimer::timeout, [&] {
    if (!saved && kel::SysClock_NumOfClk - from >= clocks / 2) {
      saved = true;
      saveScreen("bench-run-running");
    }
    if (kel::SysClock_NumOfClk - from >= clocks) kel::globStopSimulation = -1;
  });
  stop.start();
  const auto start = Clock::now();
  const double cpuStart = cpuSeconds();
  const int paintsBefore = wavePaints();
  kel::frmGE->cmdSimul_Click(1);
  const double cpu = cpuSeconds() - cpuStart;
  const double ms = millisecondsSince(start);
  stop.stop();
  const double done = kel::SysClock_NumOfClk - from;
  std::printf("  (the waveform pane painted %d times in %.0f passes)\n", wavePaints() - paintsBefore,
              done / (kel::fn_Simul_BrPetljiRunSimul(kel::T_Signal.live()) + 1));
  if (auto* canvas = theBackend->canvasOf(kel::frmGE->picHW)) {
    const auto& last = canvas->lastPaint();
    std::printf("  (the canvas painted %d times so far; the last paint %dx%d at %d,%d, %d items)\n",
                last.paints, last.rect.width(), last.rect.height(), last.rect.x(), last.rect.y(),
                last.itemsPainted);
  }
  return {done / (ms / 1000.0), done / cpu};
}

void measureRun(std::int64_t clocks, std::int32_t accumulators, int tries, Lines lines) {
  if (!openAccumulators(accumulators, lines)) {
    std::printf("accumulators: preparation failed\n");
    return;
  }
  std::printf(
      "Run, %d accumulators, %d objects, %d live signals, %d clocks a pass, %lld clocks a try, "
      "graph shown %d with %d signal rows, %d segments, line colours %s\n",
      accumulators, kel::T_Object.live(), kel::T_Signal.live(),
      kel::fn_Simul_BrPetljiRunSimul(kel::T_Signal.live()) + 1, static_cast<long long>(clocks),
      kel::globSigGraphShown, kel::globSigGraphSigRows, kel::Tp_LineScr.cur,
      kel::mnu_Simulation_Refresh[0].checked() ? "refreshed every pass" : "off");
  // Tries alternate, so that a change of the machine's load falls on both; the best try of each
  // is the one least disturbed, and the ratio of the two halves of one try is taken try by try.
  Rate bestAlone, bestRun;
  std::vector<double> wallRatios, cpuRatios;
  for (int attempt = 1; attempt <= tries; ++attempt) {
    const Rate alone = engineAlone(clocks);
    const Rate run = runLoop(clocks);
    std::printf(
        "  try %d: Simulacija_Running alone %.0f clocks/s (%.0f per processor second), Run loop "
        "%.0f clocks/s (%.0f), %.1f %% (%.1f %%)\n",
        attempt, alone.wall, alone.cpu, run.wall, run.cpu, 100.0 * run.wall / alone.wall,
        100.0 * run.cpu / alone.cpu);
    std::fflush(stdout);
    bestAlone = {std::max(bestAlone.wall, alone.wall), std::max(bestAlone.cpu, alone.cpu)};
    bestRun = {std::max(bestRun.wall, run.wall), std::max(bestRun.cpu, run.cpu)};
    wallRatios.push_back(run.wall / alone.wall);
    cpuRatios.push_back(run.cpu / alone.cpu);
  }
  std::sort(wallRatios.begin(), wallRatios.end());
  std::sort(cpuRatios.begin(), cpuRatios.end());
  saveScreen("bench-run-stopped");
  std::printf("  the steps of a pass:\n");
  const std::int32_t pass = kel::fn_Simul_BrPetljiRunSimul(kel::T_Signal.live()) + 1;
  const std::int16_t lineFlag = kel::mnu_Simulation_Refresh[0].checked() ? -1 : 0;
  printSteps({
      {"engine pass",
       [pass] {
         kel::globRunMode = "MultiClock";
         kel::Simulacija_Running("FullSimulation", pass, 0);
       }},
      {"engine pass and the canvas colours (new values)",
       [pass] {
         kel::globRunMode = "MultiClock";
         kel::Simulacija_Running("FullSimulation", pass, -1);
       }},
      {"label", [] { kel::frmGE->lblToolbar[1].setCaption(kel::fn_SimulClockLabel()); }},
      {"graph", [] { kel::Taster_SignalGraph_Refresh(kel::kSigGraphFollow); }},
      {"graph and its painting",
       [] {
         kel::Taster_SignalGraph_Refresh(kel::kSigGraphFollow);
         QCoreApplication::processEvents();
       }},
      {"canvas colours (values as they were)", [] { kel::Farbanje_linija(); }},
      {"canvas colours and their painting",
       [] {
         kel::Farbanje_linija();
         QCoreApplication::processEvents();
       }},
      {"yield", [] { QCoreApplication::processEvents(); }},
      // A whole pass as the Run loop makes it: beside the steps alone, what the engine loses when
      // the painting before it has taken its data out of the processor's caches.
      {"engine pass (with the colours when checked), graph and its painting",
       [pass, lineFlag] {
         kel::globRunMode = "MultiClock";
         kel::Simulacija_Running("FullSimulation", pass, lineFlag);
         kel::Taster_SignalGraph_Refresh(kel::kSigGraphFollow);
         QCoreApplication::processEvents();
       }},
  });
  std::printf(
      "  best: Run loop at %.1f %% of Simulacija_Running alone (%.1f %% per processor second)\n",
      100.0 * bestRun.wall / bestAlone.wall, 100.0 * bestRun.cpu / bestAlone.cpu);
  std::printf("  median of the tries: Run loop at %.1f %% (%.1f %% per processor second)\n",
              100.0 * wallRatios[wallRatios.size() / 2], 100.0 * cpuRatios[cpuRatios.size() / 2]);
}

void measureNextClock() {
  kel::Taster_mnu_File_NewProject("NonStartUp", 0);
  kel::bench::buildPreparationDesign(0);
  kel::Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
  if (kel::globSimulPrepFailed == -1) {
    std::printf("Next Clock: preparation failed\n");
    return;
  }
  settle();
  std::vector<double> handler, painted;
  for (int click = 0; click < 25; ++click) {
    const auto start = Clock::now();
    kel::frmGE->cmdSimul_Click(0);
    handler.push_back(millisecondsSince(start));
    settle();
    painted.push_back(millisecondsSince(start));
  }
  std::sort(handler.begin(), handler.end());
  std::sort(painted.begin(), painted.end());
  std::printf(
      "Next Clock, %d objects, %d signals: handler median %.1f ms max %.1f ms; painted median "
      "%.1f ms max %.1f ms (time now %d)\n",
      kel::T_Object.live(), kel::T_Signal.live(), handler[handler.size() / 2], handler.back(),
      painted[painted.size() / 2], painted.back(), kel::SysClock_NumOfClk);
  // Where a click's time goes: the steps of the handler one by one.
  printSteps({
      {"engine tick", [] { kel::Simulacija_Running("FullSimulation", 1, 0); }},
      {"line colours", [] { kel::Simulacija_Refresh("Boje"); }},
      {"graph", [] { kel::Taster_SignalGraph_Refresh(kel::kSigGraphFollow); }},
      {"property panel", [] { kel::Properties_SelectDataAndFillForm(""); }},
      {"label", [] { kel::frmGE->lblToolbar[1].setCaption(kel::fn_SimulClockLabel()); }},
      {"yield", [] { QCoreApplication::processEvents(); }},
      {"lock and unlock",
       [] {
         kel::Taster_EnDis_forRunSimulation("Disable", -1);
         kel::Taster_EnDis_forRunSimulation("Enable", -1);
       }},
  });
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  kel::platform::QtBackend backend;
  theBackend = &backend;
  const std::int64_t clocks = argc > 1 ? std::atoll(argv[1]) : 20000;
  const std::int32_t accumulators = argc > 2 ? std::atoi(argv[2]) : 256;
  const int tries = argc > 3 ? std::max(1, std::atoi(argv[3])) : 7;
  const bool nextClock = argc <= 3;
  const std::string linesArgument = argc > 4 ? argv[4] : "";
  const Lines lines = linesArgument == "colours"           ? Lines::kBelow
                      : linesArgument == "colours-in-view" ? Lines::kInView
                                                           : Lines::kNone;
  if (!kel::bench::startProgram()) return 1;
  QTimer poll;
  poll.setInterval(50);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (kel::bench::shownCanvas(backend) == nullptr) return;
    poll.stop();
    std::printf("load before: %s\n", loadAverage().c_str());
    measureRun(clocks, accumulators, tries, lines);
    if (nextClock) measureNextClock();
    std::printf("load after: %s\n", loadAverage().c_str());
    std::fflush(stdout);
    std::_Exit(0);
  });
  poll.start();
  return app.exec();
}
