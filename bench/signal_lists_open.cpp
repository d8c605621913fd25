// Opening the Signal Graph Manager and the Trigger Manager (headless) on a large design: the
// design of bench/large_design.h grown to 2 048 modules (each on its own screen, under a random
// earlier module), 40 000 signals and 60 000 lines, with full lists (24 graph signals and 32
// clocks, or 16 triggers and the clocks), so that the opening fills the pickers in cascade
// (module, sub-module, signal, event) and formats every row. The figure includes the load and
// layout of the dialog window; the closing is left out.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>

#include "bench/large_design.h"
#include "commands/state_reset.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "dialog/frm_dialog.h"
#include "dialog/signal_lists_dialog.h"
#include "editor/frm_ge.h"
#include "platform/headless.h"
#include "simulation/triggers.h"
#include "tests/common/design_start.h"

namespace {

using namespace kel;

constexpr std::int16_t kAnd2 = 106;
constexpr int kModules = 2048;

void buildDesign() {
  resetFrontEndState();
  testing::buildLibraryForTests();
  bench::fillLargeDesign({kAnd2, "AND2/", "0", 420, 435, true, false});
  std::mt19937 rng(55);
  for (int m = bench::kLargeModules + 1; m <= kModules; ++m) {
    const auto parent = static_cast<std::int16_t>(rng() % static_cast<unsigned>(m - 1) + 1);
    T_Module_Insert("M" + std::to_string(m), parent, 1, 0, 0, "", 0, 100, "");
    T_Screen_Insert("M" + std::to_string(m) + " Form", parent, static_cast<std::int16_t>(m), 1, 0,
                    0, 0, 0);
  }
  for (int c = 2; c <= kClockRows; ++c) T_Clock_Insert(static_cast<std::int16_t>(c), "Clk", 1);
  for (int k = 1; k <= kGraphSignalRows; ++k) T_SigGraph_SigIDX[k] = 1000 * k + 17;
  T_SigGraph_Sig_cur = kGraphSignalRows;
  for (int k = 1; k <= kClockRows; ++k) T_SigGraph_ClockIDX[k] = static_cast<std::int16_t>(k);
  T_SigGraph_Clock_cur = kClockRows;
  for (int k = 1; k <= kTriggerRows; ++k) T_Trigg_Insert(2000 * k + 3, 99, "0", "");
  for (int k = 1; k < kClockRows; ++k) T_TriggClk_Insert(k);
  globTriggEventID = -1;
  Module_ID_show = 1;
  Screen_ID_show = 1;
  frmGE.get();
}

void openManager(benchmark::State& state, const char* kind) {
  platform::HeadlessScope headless;
  buildDesign();
  int signals = 0, rows = 0;
  for (auto _ : state) {
    Taster_ListsOfSignals(kind);
    state.PauseTiming();
    signals = frmDialog->cmbPCSignals[1].listCount();
    rows = frmDialog->lstPCList[1].listCount();
    resetDialogWindow();
    state.ResumeTiming();
  }
  if (rows == 0 || signals == 0) state.SkipWithError("the manager listed nothing");
  state.counters["modules"] = T_Module_cur;
  state.counters["signals"] = T_Signal_cur;
  state.counters["offered"] = signals;
  state.counters["rows"] = rows;
}

void BM_OpenSignalGraphManager(benchmark::State& state) { openManager(state, "SignalGraph"); }
void BM_OpenTriggerManager(benchmark::State& state) { openManager(state, "Triggers"); }
BENCHMARK(BM_OpenSignalGraphManager)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_OpenTriggerManager)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
