// The simulation strip in the real program under the Qt backend, as a user drives it.
//   Run: the 256-accumulator design of bench/reference_circuits.cpp (B2-256), its first 24
//   accumulators and the main clock in the signal graph, the graph shown over the canvas and
//   "Signal Graph On Clock" checked; the clocks per second of the Run loop (passes, time label,
//   graph drawing, yield with its painting) against the clocks per second of Simulacija_Running
//   alone, in the same passes, on the same design.
//   Next Clock: the 20 000-object design of bench/preparation_design.h (shallow); the
//   milliseconds from the click to the end of the handler and to the painted window after it.
// Prints one line per measurement and the load of the machine; run it under a virtual X server:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/bench/bench_qt_simulation_strip [clocks]
#include "simview/simulation_strip.h"

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bench/preparation_design.h"
#include "bench/qt/program_start.h"
#include "editor/frm_ge.h"
#include "files/new_project.h"
#include "simulation/history_ring.h"
#include "simulation/preparation.h"
#include "simulation/run_control.h"
#include "simulation/signal_graph_values.h"
#include "simview/signal_graph_drawing.h"
#include "simview/signal_graph_navigation.h"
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

void settle() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

// New Project, then the accumulators with the LFSR started at ACE1, the graph lists, the
// preparation and the graph shown over the canvas.
bool openAccumulators() {
  kel::Taster_mnu_File_NewProject("NonStartUp", 0);
  const kel::circuit::Accumulators a = kel::circuit::buildAccumulators(256, true);
  for (std::int32_t i = 0; i < 16; ++i) {
    const std::int32_t q = a.lfsrBits[i];
    const bool one = ((0xACE1u >> i) & 1u) != 0;
    kel::T_Object[kel::T_Signal[q].ID_T_Obj_od].Stanje_Out = one ? "10" : "01";
    kel::T_Signal[q].Stanje = one ? "1" : "0";
  }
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
  kel::cmdSG_Click(1);
  settle();
  return true;
}

// Simulacija_Running alone in the Run loop's passes: clocks per second.
double engineAlone(std::int64_t clocks) {
  const std::int32_t pass = kel::fn_Simul_BrPetljiRunSimul(kel::T_Signal.live()) + 1;
  const std::int32_t from = kel::SysClock_NumOfClk;
  const auto start = Clock::now();
  while (kel::SysClock_NumOfClk - from < clocks) {
    kel::globRunMode = "MultiClock";
    kel::Simulacija_Running("FullSimulation", pass, 0);
  }
  return (kel::SysClock_NumOfClk - from) / (millisecondsSince(start) / 1000.0);
}

// The Run button, stopped as toolbar button 9 stops it once `clocks` have run: clocks per second.
double runLoop(std::int64_t clocks) {
  const std::int32_t from = kel::SysClock_NumOfClk;
  QTimer stop;
  stop.setInterval(0);
  QObject::connect(&stop, &QTimer::timeout, [&] {
    if (kel::SysClock_NumOfClk - from >= clocks) kel::globStopSimulation = -1;
  });
  stop.start();
  const auto start = Clock::now();
  kel::frmGE->cmdSimul_Click(1);
  const double ms = millisecondsSince(start);
  stop.stop();
  return (kel::SysClock_NumOfClk - from) / (ms / 1000.0);
}

void measureRun(std::int64_t clocks) {
  if (!openAccumulators()) {
    std::printf("accumulators: preparation failed\n");
    return;
  }
  std::printf("Run, 256 accumulators, %d live signals, %d clocks a pass, %lld clocks a try\n",
              kel::T_Signal.live(), kel::fn_Simul_BrPetljiRunSimul(kel::T_Signal.live()) + 1,
              static_cast<long long>(clocks));
  for (int attempt = 1; attempt <= 3; ++attempt) {
    const double alone = engineAlone(clocks);
    const double run = runLoop(clocks);
    std::printf(
        "  try %d: Simulacija_Running alone %.0f clocks/s, Run loop %.0f clocks/s: %.1f %%\n",
        attempt, alone, run, 100.0 * run / alone);
    std::fflush(stdout);
  }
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
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  kel::platform::QtBackend backend;
  const std::int64_t clocks = argc > 1 ? std::atoll(argv[1]) : 20000;
  if (!kel::bench::startProgram()) return 1;
  QTimer poll;
  poll.setInterval(50);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (kel::bench::shownCanvas(backend) == nullptr) return;
    poll.stop();
    std::printf("load before: %s\n", loadAverage().c_str());
    measureRun(clocks);
    measureNextClock();
    std::printf("load after: %s\n", loadAverage().c_str());
    std::fflush(stdout);
    std::_Exit(0);
  });
  poll.start();
  return app.exec();
}
