// Speed of the clock tick on 256 registered 16-bit accumulators, each adding (the previous
// accumulator XOR a 16-bit LFSR) to itself every clock (tests/simulation/circuit_builder.h):
// registers, 16-bit XOR gates, adders, a part-clone joining the LFSR's bits. Built through the
// object insertion and prepared once; every iteration runs a pass of clocks as the Run button
// does, with the signal-graph ring recording 24 signals ("ring" 1) or none (0). The result is
// checked against the same arithmetic computed directly.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "core/tables_work.h"
#include "tests/simulation/circuit_builder.h"

namespace {

namespace circuit = kel::circuit;

constexpr std::int32_t kClocksPerPass = 200;

// Args: accumulators, ring on (0/1).
void BM_Accumulators(benchmark::State& state) {
  circuit::buildLibrary();
  circuit::startProject();
  const circuit::Accumulators a =
      circuit::buildAccumulators(static_cast<std::int32_t>(state.range(0)));
  kel::T_SigGraph_Sig_cur = 0;
  if (state.range(1) != 0) {
    for (std::int16_t c = 1; c <= 24; ++c) kel::T_SigGraph_SigIDX[c] = a.acc[c - 1];
    kel::T_SigGraph_Sig_cur = 24;
  }
  kel::Simulacija_Refresh("Prep-Simul-Boje");
  std::vector<std::uint32_t> acc = circuit::accumulatorValues(a);
  std::uint32_t lfsr = circuit::lfsrValue(a);
  std::int64_t clocks = 0;
  for (auto _ : state) {
    kel::globRunMode = "MultiClock";
    kel::Simulacija_Running("FullSimulation", kClocksPerPass, 0);
    clocks += kClocksPerPass;
  }
  circuit::accumulatorModel(acc, lfsr, clocks);
  if (circuit::accumulatorValues(a) != acc) state.SkipWithError("wrong sums");
  state.counters["clocks/s"] =
      benchmark::Counter(static_cast<double>(clocks), benchmark::Counter::kIsRate);
  state.counters["evals/s"] = benchmark::Counter(
      static_cast<double>(clocks) * kel::Ts_ModuleObject_cur, benchmark::Counter::kIsRate);
  state.counters["objects"] = kel::Ts_ModuleObject_cur;
}
BENCHMARK(BM_Accumulators)
    ->ArgNames({"n", "ring"})
    ->Args({256, 1})
    ->Args({256, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
