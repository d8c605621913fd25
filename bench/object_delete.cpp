// Cost of DELETE Object (without its question) on a large design: 20 000 gates (with their
// 60 000 connector links and placements), 40 000 signals and 60 000 lines across 50 modules.
// The deleted gate stands on the shown screen and drives a signal with lines; the figure
// includes the design-rule checks, the removal and the five compaction passes after it.
#include "design/object_delete.h"

#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/large_design.h"
#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/records.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "editor/object_commands.h"
#include "tests/common/design_start.h"

namespace {

using namespace kel;

constexpr std::int16_t kAnd2 = 106;  // two inputs, one output (connector 3)

// The design; gate 1 is shown in picture slot 1 of module 1's screen and drives signal 1.
void buildDesign() {
  resetRecordTables();
  resetMainWindowValues();
  resetShownScreenValues();
  testing::buildLibraryForTests();
  bench::fillLargeDesign({kAnd2, "AND2/", "0", 420, 435, true, false});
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
