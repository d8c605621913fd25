// Opening the module connecting manager (headless) for a NonPort sub-module with 50 NonPort
// modules below it, on the large design (40 000 signals, 60 000 lines): the line reaches the
// sub-module as a 1-bit input, so every module entry is selected once and each selection scans
// all signals and lines for the undriven 1-bit candidates. The figure includes the load and
// layout of the dialog window; the closing is left out.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/large_design.h"
#include "commands/state_reset.h"
#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "editor/frm_ge.h"
#include "modules/module_connecting.h"
#include "platform/headless.h"
#include "signals/non_port_connecting.h"
#include "tests/common/design_start.h"

namespace {

using namespace kel;

constexpr std::int16_t kAnd2 = 106;
constexpr std::int16_t kSubModuleType = 1;
constexpr std::int16_t kTop = 2;  // the sub-module of the main module; every other module below it

void buildDesign() {
  resetFrontEndState();
  testing::buildLibraryForTests();
  bench::fillLargeDesign({kAnd2, "AND2/", "0", 420, 435, true, false});
  // Two modules more, so that 50 lie below module 2; module m hangs below a module before it.
  for (int m = bench::kLargeModules + 1; m <= bench::kLargeModules + 2; ++m) {
    T_Module_Insert("M" + std::to_string(m), 1, 1, 0, 0, "", 0, 100, "");
    T_Screen_Insert("M" + std::to_string(m) + " Form", 1, static_cast<std::int16_t>(m), 1, 0, 0, 0,
                    0);
  }
  for (std::int32_t m = 2; m <= T_Module_cur; ++m) {
    const auto parent = static_cast<std::int16_t>(m == kTop ? 1 : kTop + (m - kTop - 1) / 2);
    T_Module[m].ID_T_Module = parent;
    T_Object_Insert("SM" + std::to_string(m), parent, kSubModuleType, 0, 0, "", "", "",
                    static_cast<std::int16_t>(m), 1, 0, "", "", 0);
  }
  Module_ID_show = 1;
  Screen_ID_show = 1;
  frmGE.get();
}

void BM_OpenConnectingManagerForNonPortSubModule(benchmark::State& state) {
  platform::HeadlessScope headless;
  buildDesign();
  int entries = 0, candidates = 0;
  for (auto _ : state) {
    globNPCKind = "1In";
    globNPCBits = 1;
    globNPCEndKind.clear();
    Taster_Open_NonPortModuleConnectingManager(1, kTop, -999, "In", 0, 0);
    state.PauseTiming();
    entries = frmDialog->cmbNPCSubModules[0].listCount();
    candidates = frmDialog->cmbNPCSignals[0].listCount();
    resetDialogWindow();
    state.ResumeTiming();
  }
  if (entries < 2) state.SkipWithError("the modules below were not offered");
  state.counters["entries"] = entries;
  state.counters["candidates"] = candidates;
  state.counters["signals"] = T_Signal_cur;
  state.counters["lines"] = T_Line_cur;
}
BENCHMARK(BM_OpenConnectingManagerForNonPortSubModule)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
