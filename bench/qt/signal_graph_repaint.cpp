// The signal graph under the Qt backend (offscreen): the graph of bench/signal_graph_scene.h shown
// over the canvas (24 signal rows, 32 clock rows, every cycle changing) drawn anew as the Run loop
// does every pass and painted: the program's drawing plus the repaint of the waveform, ruler and
// clock panes; and the repaint alone.
// Counters: ops (drawing calls retained by the waveform and clock panes).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "bench/signal_graph_scene.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_canvas.h"

namespace kel {
namespace {

struct Scene {
  Scene() {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app = std::make_unique<QApplication>(argc, argv);
    backend = std::make_unique<platform::QtBackend>();
    bench::buildSignalGraph();
    frmGE->show();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    waves = backend->canvasOf(frmGE->picGraphSig[0]);
    clocks = backend->canvasOf(frmGE->picGraphSig[2]);
  }
  void repaint() {
    waves->repaint();
    clocks->repaint();
  }
  std::unique_ptr<QApplication> app;
  std::unique_ptr<platform::QtBackend> backend;
  platform::CanvasWidget* waves = nullptr;
  platform::CanvasWidget* clocks = nullptr;
};

Scene& scene() {
  static Scene s;
  return s;
}

void BM_RedrawAndRepaint(benchmark::State& state) {
  Scene& s = scene();
  for (auto _ : state) {
    Taster_SignalGraph_Refresh(kSigGraphFollow);
    s.repaint();
  }
  state.counters["ops"] = static_cast<double>(frmGE->picGraphSig[0].drawing().size() +
                                              frmGE->picGraphSig[2].drawing().size());
}
BENCHMARK(BM_RedrawAndRepaint)->Unit(benchmark::kMillisecond);

void BM_RepaintOnly(benchmark::State& state) {
  Scene& s = scene();
  Taster_SignalGraph_Refresh(kSigGraphFollow);
  for (auto _ : state) s.repaint();
}
BENCHMARK(BM_RepaintOnly)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kel

BENCHMARK_MAIN();
