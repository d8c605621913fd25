// Cost of Defragmentation on a large design: 20 000 objects (with 60 000 connector links and
// their placements), 40 000 signals and 60 000 lines across 50 modules, built through the table
// primitives, with a third of the objects, placements, signals and lines freed before each run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>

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

constexpr int kModules = 50;
constexpr int kObjects = 20000;
constexpr int kSignals = 40000;
constexpr int kLines = 60000;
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
  std::mt19937 rng(2011);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)) + 1; };

  T_SysClock_cur = 1;
  T_SysClock[1].SysClock = 1;
  T_SysClock[1].VEntry = -1;
  T_Clock_Insert(1, "Main Clock", 1);
  for (int m = 1; m <= kModules; ++m) {
    const auto parent = static_cast<std::int16_t>(m == 1 ? 0 : pick(m - 1));
    T_Module_Insert("M" + std::to_string(m), parent, 1, 0, 0, "", 0, 100, "");
    T_Screen_Insert("M" + std::to_string(m) + " Form", parent, static_cast<std::int16_t>(m), 1, 0,
                    0, 0, 0);
  }
  for (int o = 1; o <= kObjects; ++o) {
    const auto module = static_cast<std::int16_t>(pick(kModules));
    const std::int32_t first = Ti_ObjSig_cur + 1;
    T_Object_Insert("AND2/1" + std::to_string(o), module, kGate, first, first + 2, "", "XX", "", 0,
                    1, 0, "", "", -1);
    for (std::int16_t c = 1; c <= 3; ++c) Ti_ObjectSignal_Insert(o, c, 0);
    Ti_ScrObj_Insert(module, o, 0, 0, 500, 500, 0, 0);
  }
  for (int s = 1; s <= kSignals; ++s) {
    const std::int32_t driver = s <= kObjects ? s : -1;
    T_Signal_Insert("S" + std::to_string(s), "S" + std::to_string(s), "", 1, "0", driver,
                    static_cast<std::int16_t>(driver > 0 ? 3 : -1), 0, 1, 0, 0, "", 0, 0, 0, "", "",
                    "", 0, 0, 0, -1, "");
    if (driver > 0) Ti_ObjSig[3 * s].ID_T_Signal = s;
    if (s > 100 && pick(10) == 1) T_Signal[s].locCloneSig = pick(s - 1);
  }
  for (int o = 1; o <= kObjects; ++o) Ti_ObjSig[3 * o - 2].ID_T_Signal = pick(kSignals);
  for (int l = 1; l <= kLines; ++l) {
    const std::int32_t signal = pick(kSignals);
    const std::int32_t object = signal <= kObjects ? signal : 0;
    T_Line_Insert(object > 0 ? "O" : "V", "V", object, 0, object > 0 ? 3 : 1, 1, signal, 0, 0, 0,
                  "1000,1000,500,,", ",,0,", static_cast<std::int16_t>(pick(kModules)), 0);
  }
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
