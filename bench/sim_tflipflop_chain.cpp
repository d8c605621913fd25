// Speed of the clock tick on a synchronous binary counter of T flip-flops: flip-flop i toggles
// when the AND of the outputs of all lower flip-flops is 1, that AND formed by 2-input gates
// (tests/simulation/circuit_builder.h). The design is built through the object insertion and
// prepared once; every iteration runs a pass of clocks as the Run button does, with the
// signal-graph ring recording 24 signals ("ring" 1) or none (0).
//
// The plain ripple chain of AND gates puts one evaluation level per flip-flop, so a chain of 1024
// exceeds the 512 levelling passes of the preparation, which then refuses the design (the case is
// kept to show it). The prefix network computes the same ANDs with the same gates in about
// 2 log2(n) levels.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "core/tables_work.h"
#include "simulation/evaluation_order.h"
#include "tests/simulation/circuit_builder.h"

namespace {

namespace circuit = kel::circuit;

constexpr std::int32_t kClocksPerPass = 200;

void watchSignals(bool ringOn) {
  kel::T_SigGraph_Sig_cur = 0;
  if (!ringOn) return;
  for (std::int16_t c = 1; c <= 24; ++c) kel::T_SigGraph_SigIDX[c] = c;
  kel::T_SigGraph_Sig_cur = 24;
}

// Args: flip-flops, prefix network (0/1), ring on (0/1).
void BM_TFlipFlopCounter(benchmark::State& state) {
  circuit::buildLibrary();
  circuit::startProject();
  const auto n = static_cast<std::int32_t>(state.range(0));
  const std::vector<std::int32_t> q = circuit::buildTFlipFlopCounter(n, state.range(1) != 0);
  watchSignals(state.range(2) != 0);
  kel::Simulacija_Refresh("Prep-Simul-Boje");
  if (kel::globSimulPrepFailed == -1) {
    state.SkipWithError("the preparation gave up: more than 512 levels");
    return;
  }
  auto low20 = [&q] {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 20 && i < q.size(); ++i)
      if (kel::T_Signal[q[i]].Stanje == "1") v |= 1u << i;
    return v;
  };
  const std::uint32_t start = low20();
  std::int64_t clocks = 0;
  for (auto _ : state) {
    kel::globRunMode = "MultiClock";
    kel::Simulacija_Running("FullSimulation", kClocksPerPass, 0);
    clocks += kClocksPerPass;
  }
  const bool counts = low20() == ((start + static_cast<std::uint32_t>(clocks)) & 0xFFFFFu);
  if (!counts) state.SkipWithError("the counter did not count");
  state.counters["clocks/s"] =
      benchmark::Counter(static_cast<double>(clocks), benchmark::Counter::kIsRate);
  state.counters["evals/s"] = benchmark::Counter(
      static_cast<double>(clocks) * kel::Ts_ModuleObject_cur, benchmark::Counter::kIsRate);
  state.counters["objects"] = kel::Ts_ModuleObject_cur;
  state.counters["levels"] = kel::Ts_NTV_cur;
}
BENCHMARK(BM_TFlipFlopCounter)
    ->ArgNames({"n", "prefix", "ring"})
    ->Args({1024, 0, 1})
    ->Args({512, 0, 1})
    ->Args({512, 0, 0})
    ->Args({1024, 1, 1})
    ->Args({1024, 1, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
