// Cost of one full drawing of the signal graph as the Run loop redraws it every pass: the graph
// shown over the canvas with 24 signal rows (12 one-bit signals toggling, 12 eight-bit signals
// going through valid values, "Z" and "X") and 32 clock rows, every cycle of the page changing;
// headless, so the figure is the program's own work (window, waveforms, ruler controls).
#include <benchmark/benchmark.h>

#include "bench/signal_graph_scene.h"
#include "platform/headless.h"

namespace {

using namespace kel;
using kel::bench::buildSignalGraph;

void BM_FullRedraw(benchmark::State& state) {
  platform::HeadlessScope headless;
  buildSignalGraph();
  FrmGE& window = frmGE.get();
  for (auto _ : state) Taster_SignalGraph_Refresh(kSigGraphFollow);
  state.counters["rows"] = globSigGraphViewTo - globSigGraphViewFrom + 1;
  state.counters["signal_lines"] = static_cast<double>(window.picGraphSig[0].drawing().size());
  state.counters["clock_lines"] = static_cast<double>(window.picGraphSig[2].drawing().size());
  state.counters["ticks"] = window.shpGSRulerPoint.count() - 1;
  frmGE.unload();
}
BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMillisecond);

// A whole page (65 cycles) rather than the run's four fifths.
void BM_FullRedrawNewestPage(benchmark::State& state) {
  platform::HeadlessScope headless;
  buildSignalGraph();
  for (auto _ : state) Taster_SignalGraph_Refresh(kSigGraphNewest);
  state.counters["rows"] = globSigGraphViewTo - globSigGraphViewFrom + 1;
  frmGE.unload();
}
BENCHMARK(BM_FullRedrawNewestPage)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
