// Reset Simulation on the largest everyday design of the test data (every component type), as
// the simulation strip's Reset runs it: every object back to its state at time 0, then the
// combinational pass at time 0. "as_opened" resets the design as File > Open leaves it, where the
// sequential objects hold no state at time 0 yet (each iteration clears it again, outside the
// timing); "after_clocks" resets after eight clocks, each iteration clocking again outside the
// timing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/open_design.h"
#include "core/main_window_values.h"
#include "core/numbers.h"
#include "core/records.h"
#include "core/tables_design.h"
#include "design/library.h"
#include "files/new_project.h"
#include "files/project_reader.h"
#include "files/project_state.h"
#include "simulation/run_control.h"
#include "simulation/state_transfer.h"

namespace {

using kel::bench::openDesign;

void resetSimulation() {
  kel::Simulacija_TransferStanja("SetPocStanje", 0);
  kel::Simulacija_Running("CombinationalOnly", 1, -1);
}

void BM_ResetAsOpened(benchmark::State& state, const std::string& name) {
  if (!openDesign(state, name)) return;
  std::vector<std::int32_t> withoutStart;
  for (std::int32_t o = 1; o <= kel::T_Object_cur; ++o)
    if (kel::T_Object.isLive(o) && kel::T_Object[o].Stanje_Out_ps.empty())
      withoutStart.push_back(o);
  for (auto _ : state) {
    resetSimulation();
    state.PauseTiming();
    for (const std::int32_t o : withoutStart) kel::T_Object[o].Stanje_Out_ps.clear();
    state.ResumeTiming();
  }
  state.counters["objects"] = kel::T_Object.live();
  state.counters["without_start"] = static_cast<double>(withoutStart.size());
}
BENCHMARK_CAPTURE(BM_ResetAsOpened, every_component, std::string("every_component_type.tln"))
    ->Unit(benchmark::kMicrosecond);

void BM_ResetAfterClocks(benchmark::State& state, const std::string& name) {
  if (!openDesign(state, name)) return;
  for (auto _ : state) {
    state.PauseTiming();
    kel::Simulacija_Running("FullSimulation", 8, 0);
    state.ResumeTiming();
    resetSimulation();
  }
  state.counters["objects"] = kel::T_Object.live();
}
BENCHMARK_CAPTURE(BM_ResetAfterClocks, every_component, std::string("every_component_type.tln"))
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
