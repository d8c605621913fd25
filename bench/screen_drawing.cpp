// Cost of drawing a large screen headless (bench/large_screen.h): the full restore (pictures,
// segments with their name labels and junction dots, state and free labels, inversion circles,
// colours), its teardown, recolouring the drawn screen after a clock, the repaint of the drawn
// screen (with its mini-map) and the release of a rubber band over every object.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/large_screen.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "editor/frm_ge.h"
#include "platform/headless.h"
#include "render/component_pictures.h"
#include "render/line_colours.h"
#include "render/render_values.h"
#include "render/screen_repaint.h"
#include "render/screen_restore.h"
#include "render/selection_frames.h"
#include "signals/screen_teardown.h"

namespace {

using namespace kel;
using kel::bench::buildLargeScreen;

void BM_RestoreAndTeardown(benchmark::State& state) {
  platform::HeadlessScope headless;
  buildLargeScreen();
  FrmGE& window = frmGE.get();
  Restauracije_seme_clear_all(1);
  for (auto _ : state) {
    Restauracija_seme(1);
    state.PauseTiming();
    Restauracije_seme_clear_all(1);
    state.ResumeTiming();
  }
  Restauracija_seme(1);
  state.counters["segments"] = Tp_LineScr.cur;
  state.counters["objects"] = window.imgObject.count() - 1;
  state.counters["dots"] = window.shpConn.count() - 1;
  frmGE.unload();
}
BENCHMARK(BM_RestoreAndTeardown)->Unit(benchmark::kMillisecond);

void BM_Teardown(benchmark::State& state) {
  platform::HeadlessScope headless;
  buildLargeScreen();
  frmGE.get();
  for (auto _ : state) {
    state.PauseTiming();
    Restauracije_seme_clear_all(1);
    Restauracija_seme(1);
    state.ResumeTiming();
    Restauracije_seme_clear_all(1);
  }
  frmGE.unload();
}
BENCHMARK(BM_Teardown)->Unit(benchmark::kMillisecond);

// One clock's recolouring: every signal changes its value.
void BM_Recolour(benchmark::State& state) {
  platform::HeadlessScope headless;
  buildLargeScreen();
  frmGE.get();
  Restauracije_seme_clear_all(1);
  Restauracija_seme(1);
  bool one = false;
  for (auto _ : state) {
    state.PauseTiming();
    one = !one;
    for (std::int32_t s = 1; s <= T_Signal.cur; ++s) T_Signal[s].Stanje = one ? "1" : "0";
    state.ResumeTiming();
    Farbanje_linija();
  }
  frmGE.unload();
}
BENCHMARK(BM_Recolour)->Unit(benchmark::kMillisecond);

// The repaint after an edit: every shown control shown again, the mini-map drawn anew.
void BM_Repaint(benchmark::State& state) {
  platform::HeadlessScope headless;
  buildLargeScreen();
  frmGE.get();
  Restauracije_seme_clear_all(1);
  Restauracija_seme(1);
  for (auto _ : state) Restauracija_seme_WithoutLoad();
  frmGE.unload();
}
BENCHMARK(BM_Repaint)->Unit(benchmark::kMillisecond);

// A rubber band over the whole screen released: 1024 objects join the group with their marks,
// every further one is ejected with its message.
void BM_RubberBand(benchmark::State& state) {
  platform::HeadlessScope headless;
  buildLargeScreen();
  FrmGE& window = frmGE.get();
  Restauracije_seme_clear_all(1);
  Restauracija_seme(1);
  window.shpGrpObjSelect.move(0, 0, 40000, 40000);
  for (auto _ : state) {
    state.PauseTiming();
    resetMessageService();  // the logs of earlier releases
    state.ResumeTiming();
    T_Object_GrupnoSelektovanje();
  }
  state.counters["members"] = Tp_SelObj.live();
  frmGE.unload();
}
BENCHMARK(BM_RubberBand)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
