// Cost of DELETE Object (without its question) on a large design: 20 000 gates (with their
// 60 000 connector links and placements), 40 000 signals and 60 000 lines across 50 modules.
// The deleted gate stands on the shown screen and drives a signal with lines; the figure
// includes the design-rule checks, the removal and the five compaction passes after it.
#include "design/object_delete.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>

#include "commands/object_commands.h"
#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/records.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "tests/common/design_start.h"

namespace {

using namespace kel;

constexpr int kModules = 50;
constexpr int kObjects = 20000;
constexpr int kSignals = 40000;
constexpr int kLines = 60000;
constexpr std::int16_t kAnd2 = 106;  // two inputs, one output (connector 3)

// The design; gate 1 is shown in picture slot 1 of module 1's screen and drives signal 1.
void buildDesign() {
  resetRecordTables();
  resetMainWindowValues();
  resetShownScreenValues();
  testing::buildLibraryForTests();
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
    const auto module = static_cast<std::int16_t>(o == 1 ? 1 : pick(kModules));
    const std::int32_t first = Ti_ObjSig_cur + 1;
    T_Object_Insert("AND2/" + std::to_string(o), module, kAnd2, first, first + 2, "", "0", "", 0, 1,
                    0, "", "", -1);
    for (std::int16_t c = 1; c <= 3; ++c) Ti_ObjectSignal_Insert(o, c, 0);
    Ti_ScrObj_Insert(module, o, 420, 435, 500, 500, 0, 0);
  }
  for (int s = 1; s <= kSignals; ++s) {
    const std::int32_t driver = s <= kObjects ? s : -1;
    T_Signal_Insert("S" + std::to_string(s), "S" + std::to_string(s), "", 1, "0", driver,
                    static_cast<std::int16_t>(driver > 0 ? 3 : -1), 0, 1, 0, 0, "", 0, 0, 0, "", "",
                    "", 0, 0, 0, -1, "");
    if (driver > 0) Ti_ObjSig[3 * s].ID_T_Signal = s;
  }
  for (int o = 1; o <= kObjects; ++o) Ti_ObjSig[3 * o - 2].ID_T_Signal = pick(kSignals);
  for (int l = 1; l <= kLines; ++l) {
    const std::int32_t signal = l <= 3 ? 1 : pick(kSignals);
    const std::int32_t object = signal <= kObjects ? signal : 0;
    T_Line_Insert(object > 0 ? "O" : "V", "V", object, 0, object > 0 ? 3 : 1, 1, signal, 0, 0, 0,
                  "1000,1000,500,,", ",,0,", static_cast<std::int16_t>(pick(kModules)), 0);
  }
  Module_ID_show = 1;
  Screen_ID_show = 1;
  mnu_Project_DelObjConfirm.setChecked(false);
  Tp_Image_Insert(1);
  Ti_ScrObj[1].ImageIDX = 1;
}

void BM_DeleteObjectWithItsSignalsAndCompaction(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    buildDesign();
    state.ResumeTiming();
    Taster_mnu_PM_Object_DeleteObject(1, -1, -1);
    benchmark::DoNotOptimize(T_Object_cur);
  }
  if (globObjectDeleteAllowed != -1) state.SkipWithError("the design rules refused the deletion");
  state.counters["objects"] = T_Object_cur;
  state.counters["signals"] = T_Signal_cur;
  state.counters["lines"] = T_Line_cur;
}
BENCHMARK(BM_DeleteObjectWithItsSignalsAndCompaction)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
