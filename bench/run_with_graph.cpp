// The Run button of the simulation strip on a large design with the signal graph shown, headless,
// through the program's own Run loop (the button clicked, stopped by toolbar button 9 from the
// yield of the last pass): 1334 registered 16-bit accumulators fed by a 16-bit LFSR (4021
// objects, every value changing every clock) whose pictures fill the main screen, each signal
// drawn as a two-segment line (about 8000 segments, 1000 state labels), the first 24 accumulators
// and the main clock in the graph, the graph shown over the canvas and "Signal Graph On Clock"
// checked.
//
// BM_RunAgainstEngine alternates, in every iteration, a run of kPasses passes and the engine alone
// (Simulacija_Running in passes of the same size) for as many clocks, and reports both in clocks
// per second of processor time (steadier than the wall clock on a loaded machine) and their ratio;
// the argument 1 checks "Refresh Signal Line Color" first (lines recoloured whenever Run draws).
// BM_PassStep times one step of a pass alone: the engine pass, the same pass with no signal in
// the graph list (the difference is the ring's recording), the graph drawing, the canvas colours,
// the time label and the yield.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

#include "app/frm_mdi.h"
#include "app/startup.h"
#include "bench/accumulator_screen.h"
#include "commands/simulation_strip.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "editor/frm_ge.h"
#include "files/new_project.h"
#include "files/project_state.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "render/line_colours.h"
#include "render/screen_restore.h"
#include "signals/screen_teardown.h"
#include "simulation/history_ring.h"
#include "simulation/preparation.h"
#include "simulation/run_control.h"
#include "simulation/signal_graph_values.h"
#include "simview/signal_graph_drawing.h"
#include "simview/signal_graph_navigation.h"
#include "simview/simulation_clock.h"
#include "tests/simulation/circuit_builder.h"

namespace {

using namespace kel;

constexpr std::int32_t kAccumulators = 1334;  // 3 objects each, plus 19 for the LFSR
constexpr int kPasses = 20;
constexpr int kGraphRows = 24;

double cpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The program started headless in a folder of its own, the start-up alert gone by, then New
// Project and the accumulators drawn on the main screen, prepared and evaluated once, with the
// graph lists filled and the graph shown over the canvas.
class Program {
 public:
  Program() {
    folder_ = std::filesystem::temp_directory_path() /
              ("kelvatra_bench_run_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    resetProgramState();
    globProgramFolderOverride = folder_.string();
    RunKelvatra({});
    backend->advance(50);
    for (int wait = 0; wait < 100 && frmGE->TimerHold.running(); ++wait) backend->advance(100);
    backend->clearBoxes();
    Taster_mnu_File_NewProject("NonStartUp", 0);
    build();
    backend->clearBoxes();
  }
  ~Program() {
    resetProgramState();
    globProgramFolderOverride.clear();
    std::filesystem::remove_all(folder_);
  }
  bool ready() const { return ready_; }

  platform::HeadlessScope backend;

 private:
  void build() {
    const circuit::Accumulators a = circuit::buildAccumulators(kAccumulators, true);
    for (std::int32_t i = 0; i < 16; ++i) {
      const std::int32_t q = a.lfsrBits[i];
      const bool one = ((0xACE1u >> i) & 1u) != 0;
      T_Object[T_Signal[q].ID_T_Obj_od].Stanje_Out = one ? "10" : "01";
      T_Signal[q].Stanje = one ? "1" : "0";
    }
    bench::drawAccumulatorScreen();
    for (int c = 1; c <= kGraphRows; ++c) T_SigGraph_SigIDX[c] = a.acc[c - 1];
    T_SigGraph_Sig_cur = kGraphRows;
    T_SigGraph_ClockIDX[1] = 1;
    T_SigGraph_Clock_cur = 1;
    globSigGraphSigRows = kGraphRows;
    globSigGraphClkRows = 1;
    globSigGraphAllRows = 0;
    Taster_SignalGraph_Refresh_LabelSigClk(-1);
    Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
    ready_ = globSimulPrepFailed != -1;
    cmdSG_Click(1);
  }

  std::filesystem::path folder_;
  bool ready_ = false;
};

std::int32_t passClocks() { return fn_Simul_BrPetljiRunSimul(T_Signal.live()) + 1; }

void enginePass() {
  globRunMode = "MultiClock";
  Simulacija_Running("FullSimulation", passClocks(), 0);
}

// Clicks Run and stops it with toolbar button 9 in the yield of pass `passes`. The backend's
// clock follows the wall clock from yield to yield, so that Run draws as often as it would on a
// screen (at most once a frame).
void runPasses(platform::Headless& backend, int passes) {
  int seen = 0;
  using Wall = std::chrono::steady_clock;
  Wall::time_point shown = Wall::now();
  std::function<void()> watch = [&] {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Wall::now() - shown);
    if (ms.count() > 0) {
      shown += ms;
      backend.advance(ms.count());
    }
    if (globSimulControlsEnabled != 0) return;
    if (++seen == passes)
      platform::input().clickToolButton(frmGE->toolSimul, 9);
    else
      backend.post(watch);
  };
  backend.post(watch);
  platform::input().clickButton(frmGE->cmdSimul[1]);
}

void addCommonCounters(benchmark::State& state) {
  state.counters["objects"] = T_Object.live();
  state.counters["segments"] = Tp_LineScr.cur;
  state.counters["clocks_a_pass"] = passClocks();
}

void BM_RunAgainstEngine(benchmark::State& state) {
  Program program;
  if (!program.ready()) {
    state.SkipWithError("the preparation failed");
    return;
  }
  if (state.range(0) == 1) platform::input().clickMenu(frmMDI->mnu_Simulation_Refresh[0]);
  double runSeconds = 0, engineSeconds = 0;
  std::int64_t runClocks = 0, engineClocks = 0;
  for (auto _ : state) {
    std::int32_t from = SysClock_NumOfClk;
    double start = cpuSeconds();
    runPasses(*program.backend, kPasses);
    runSeconds += cpuSeconds() - start;
    const std::int32_t clocks = SysClock_NumOfClk - from;
    runClocks += clocks;
    if (clocks != kPasses * passClocks()) state.SkipWithError("the run did not make its passes");

    from = SysClock_NumOfClk;
    start = cpuSeconds();
    for (int p = 0; p < kPasses; ++p) enginePass();
    engineSeconds += cpuSeconds() - start;
    engineClocks += SysClock_NumOfClk - from;
  }
  const double run = static_cast<double>(runClocks) / runSeconds;
  const double engine = static_cast<double>(engineClocks) / engineSeconds;
  state.counters["run_clocks_per_s"] = run;
  state.counters["engine_clocks_per_s"] = engine;
  state.counters["run_percent_of_engine"] = 100.0 * run / engine;
  addCommonCounters(state);
}
BENCHMARK(BM_RunAgainstEngine)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

enum Step { kEngine, kEngineWithoutGraphList, kGraph, kCanvasColours, kTimeLabel, kYield };

void BM_PassStep(benchmark::State& state) {
  Program program;
  if (!program.ready()) {
    state.SkipWithError("the preparation failed");
    return;
  }
  const auto step = static_cast<Step>(state.range(0));
  // A few passes first, so that the ring holds a page and the graph follows the newest clocks.
  runPasses(*program.backend, 3);
  if (step == kEngineWithoutGraphList) T_SigGraph_Sig_cur = 0;
  for (auto _ : state) {
    switch (step) {
      case kEngine:
      case kEngineWithoutGraphList:
        enginePass();
        break;
      case kGraph:
        Taster_SignalGraph_Refresh(kSigGraphFollow);
        break;
      case kCanvasColours:
        Farbanje_linija();
        break;
      case kTimeLabel:
        frmGE->lblToolbar[1].setCaption(fn_SimulClockLabel());
        break;
      case kYield:
        platform::DoEvents();
        break;
    }
  }
  addCommonCounters(state);
}
BENCHMARK(BM_PassStep)->ArgName("step")->DenseRange(kEngine, kYield)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
