// Cost of Defragmentation on a large design: 20 000 objects (with 60 000 connector links and
// their placements), 40 000 signals and 60 000 lines across 50 modules, built through the table
// primitives, with a third of the objects, placements, signals and lines freed before each run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/large_design.h"
#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/records.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "design/defragment.h"

namespace {

using namespace kel;

constexpr int kObjects = bench::kLargeObjects;
constexpr int kSignals = bench::kLargeSignals;
constexpr int kLines = bench::kLargeLines;
constexpr std::int16_t kGate = 4;  // two inputs, one output (connector 3)

void buildLibrary() {
  T_TypeObj_Insert("", 0, 0, "Sp-SubModule", "", 1, 0, "N", "", "");
  T_TypeObj_Insert("", 0, 1, "Sp-ScreenStartPort", "", 1, 1, "N", "", "");
  T_TypeObj_Insert("", 1, 0, "Sp-ScreenEndPort", "", 2, 2, "N", "", "");
  T_TypeObj_Insert("K", 2, 1, "AND2/1", "", 3, 5, "N", "", "");
  T_Connexion_Insert(2, 1, 1, 0, 0, 1, "Out");
  T_Connexion_Insert(3, 1, 1, 0, 0, 1, "In");
  T_Connexion_Insert(4, 1, 1, 0, 0, 1, "In1");
  T_Connexion_Insert(4, 2, 1, 0, 0, 1, "In2");
  T_Connexion_Insert(4, 3, 1, 0, 0, 1, "Out");
}

// The design with a third of each table freed; the shown screen is module 1's.
void buildFragmentedDesign() {
  resetRecordTables();
  resetMainWindowValues();
  resetShownScreenValues();
  buildLibrary();
  bench::fillLargeDesign({kGate, "AND2/1", "XX", 0, 0, false, true});
  Module_ID_show = 1;
  Screen_ID_show = 1;

  // Objects keep their link rows: the link table closes its own gaps when links are removed.
  for (int o = 3; o <= kObjects; o += 3) T_Object_Delete(o);
  for (int p = 2; p <= kObjects; p += 3) Ti_ScrObj_Delete(p);
  for (int s = 1; s <= kSignals; s += 3) T_Signal_Delete(s);
  for (int l = 2; l <= kLines; l += 3) T_Line_Delete(l);
}

void BM_DefragmentationOfAFragmentedDesign(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    buildFragmentedDesign();
    state.ResumeTiming();
    Defragmentation();
    benchmark::DoNotOptimize(T_Line_cur);
  }
  state.counters["objects"] = T_Object_cur;
  state.counters["signals"] = T_Signal_cur;
  state.counters["lines"] = T_Line_cur;
}
BENCHMARK(BM_DefragmentationOfAFragmentedDesign)->Unit(benchmark::kMillisecond)->Iterations(5);

// A second run over the packed design: every stage passes once over its tables and moves nothing.
void BM_DefragmentationOfAPackedDesign(benchmark::State& state) {
  buildFragmentedDesign();
  Defragmentation();
  for (auto _ : state) {
    Defragmentation();
    benchmark::DoNotOptimize(T_Line_cur);
  }
}
BENCHMARK(BM_DefragmentationOfAPackedDesign)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
