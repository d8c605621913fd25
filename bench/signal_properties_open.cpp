// Opening the Signal Properties dialog (headless) on a large design: 20 000 gates, 40 000 signals
// and 60 000 lines across 50 modules, with 5 000 clones more on the main module's screen, so that
// the pickers of the main module offer about 5 400 signals (the opening fills them twice: through
// the module's Click and again for its empty sub-entry). The opened signal is an undefined one,
// so the part list, the pickers and the width protection all run. The figure includes the load
// and layout of the dialog window; the closing is left out.
//
// The second benchmark fills a sorted combo box with n entries whose texts come in descending
// order, one addItem each (every entry goes to the front) and all at once with addItems, the way
// the pickers fill theirs.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "bench/large_design.h"
#include "commands/state_reset.h"
#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/tables_signals.h"
#include "dialog/frm_dialog.h"
#include "dialog/signal_properties_dialog.h"
#include "editor/frm_ge.h"
#include "platform/headless.h"
#include "tests/common/design_start.h"

namespace {

using namespace kel;

constexpr std::int16_t kAnd2 = 106;
constexpr std::int32_t kClones = 5000;
constexpr std::int32_t kFirstClone = 20001;             // undriven signals made clones of signal 1
constexpr std::int32_t kOpened = bench::kLargeSignals;  // the undefined signal opened

void buildDesign() {
  resetFrontEndState();
  testing::buildLibraryForTests();
  bench::fillLargeDesign({kAnd2, "AND2/", "0", 420, 435, true, false});
  // Lines 1..5000 carry the clones on the main module's screen, named in descending order.
  for (std::int32_t k = 0; k < kClones; ++k) {
    SignalRecord& clone = T_Signal[kFirstClone + k];
    clone.locCloneSig = 1;
    clone.ClnLOd = 1;
    clone.ClnLDo = 1;
    clone.SNaziv = "C" + std::to_string(100000 - k);
    T_Line[k + 1].ID_T_Sig = kFirstClone + k;
    T_Line[k + 1].ID_T_Scr = 1;
  }
  T_Line[kClones + 1].ID_T_Sig = kOpened;
  T_Line[kClones + 1].ID_T_Scr = 1;
  Module_ID_show = 1;
  Screen_ID_show = 1;
  frmGE.get();
}

void BM_OpenSignalPropertiesWithPickers(benchmark::State& state) {
  platform::HeadlessScope headless;
  buildDesign();
  int offered = 0;
  for (auto _ : state) {
    T_Signal_ID_LastSelect = kOpened;
    Taster_mnu_PM_Signal_Properties();
    state.PauseTiming();
    offered = frmDialog->cmbPCSignals[0].listCount();
    resetDialogWindow();
    state.ResumeTiming();
  }
  if (offered < kClones) state.SkipWithError("the pickers did not offer the clones");
  state.counters["offered"] = offered;
  state.counters["signals"] = T_Signal_cur;
  state.counters["lines"] = T_Line_cur;
}
BENCHMARK(BM_OpenSignalPropertiesWithPickers)->Unit(benchmark::kMillisecond)->Iterations(10);

std::vector<std::pair<std::string, std::int32_t>> descending(std::int64_t n) {
  std::vector<std::pair<std::string, std::int32_t>> entries;
  for (std::int64_t k = 0; k < n; ++k)
    entries.emplace_back("S" + std::to_string(1000000 - k), static_cast<std::int32_t>(k));
  return entries;
}

// Fills the picker n times over: one addItem with its item data per entry, or addItems.
void fillSortedCombo(benchmark::State& state, bool allAtOnce) {
  platform::HeadlessScope headless;
  platform::ComboBox& combo = frmDialog.get().cmbNPCSignals[0];
  for (auto _ : state) {
    state.PauseTiming();
    combo.clear();
    auto entries = descending(state.range(0));
    state.ResumeTiming();
    if (allAtOnce) {
      combo.addItems(std::move(entries));
      continue;
    }
    for (auto& [text, data] : entries) {
      combo.addItem(text);
      combo.setItemData(combo.newIndex(), data);
    }
  }
  state.SetComplexityN(state.range(0));
  resetDialogWindow();
}
void BM_SortedComboOneByOne(benchmark::State& state) { fillSortedCombo(state, false); }
void BM_SortedComboAllAtOnce(benchmark::State& state) { fillSortedCombo(state, true); }
BENCHMARK(BM_SortedComboOneByOne)
    ->RangeMultiplier(4)
    ->Range(1250, 20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(BM_SortedComboAllAtOnce)
    ->RangeMultiplier(4)
    ->Range(1250, 20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace

BENCHMARK_MAIN();
