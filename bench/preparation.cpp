// Cost of the simulation preparation on the large design of bench/preparation_design.h (20 000
// objects, 40 000 signals), shallow or deep. The design is built once; every iteration prepares it
// again from scratch, as a refresh does.
#include "simulation/preparation.h"

#include <benchmark/benchmark.h>

#include "bench/preparation_design.h"
#include "core/main_window_values.h"
#include "core/tables_work.h"
#include "simulation/evaluation_order.h"
#include "tests/common/design_start.h"

namespace {

void BM_PreparationOfLargeDesign(benchmark::State& state) {
  kel::testing::buildLibraryForTests();
  kel::testing::insertMainModule();
  kel::bench::buildPreparationDesign(static_cast<std::int32_t>(state.range(0)));
  for (auto _ : state) {
    kel::Simulacija_Priprema();
    benchmark::DoNotOptimize(kel::Ts_NTV_cur);
  }
  state.counters["objects"] = kel::T_Object.live();
  state.counters["signals"] = kel::T_Signal.live();
  state.counters["levels"] = kel::Ts_NTV_cur;
  state.counters["evaluated"] = kel::Ts_ModuleObject_cur;
  state.counters["failed"] = kel::globSimulPrepFailed;
}
BENCHMARK(BM_PreparationOfLargeDesign)->Arg(0)->Arg(150)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
