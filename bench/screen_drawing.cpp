// Cost of drawing a large screen headless: the full restore (pictures, segments with their name
// labels and junction dots, state and free labels, inversion circles, colours), its teardown, and
// recolouring the drawn screen after a clock, the repaint of the drawn screen (with its mini-map)
// and the release of a rubber band over every object. The screen holds 4096 objects (the
// picture-slot capacity of one screen) and 10 000 segments: 5000 signals of 2-segment lines, a
// third of them with a branch line starting on the trunk (a junction dot), 1000 state labels and
// 100 free labels.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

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
#include "tests/common/design_start.h"

namespace {

using namespace kel;

constexpr int kObjects = 4096;
constexpr int kSignals = 5000;
constexpr std::int16_t kAnd2 = 106;

void buildScreen() {
  testing::buildLibraryForTests();
  testing::insertMainModule();
  setRenderDefaults();
  registerComponentPictures();
  for (int i = 0; i < kObjects; ++i) {
    const std::int32_t left = 600 + (i % 64) * 470;
    const std::int32_t top = 600 + (i / 64) * 330;
    T_Object_Insert("G", 1, kAnd2, 0, 0, "", "", "", 0, 0, 0, "", i % 4 == 0 ? "001" : "", -1);
    Ti_ScrObj_Insert(1, T_Object_LastIDX, VelicineSlika[kAnd2][1], VelicineSlika[kAnd2][2], top,
                     left, 0, static_cast<std::int16_t>(i + 1));
  }
  int segments = 0;
  for (int s = 0; s < kSignals; ++s) {
    const std::string value = s % 3 == 0 ? "1" : s % 3 == 1 ? "0" : "X";
    T_Signal_Insert("S" + std::to_string(s), "", "", 1, value, -1, -1, 0, 0, 0, 0, "", 0, 0, 0, "",
                    "", "", 0, 0, 0, -1, "");
    const std::int32_t signal = T_Signal_LastIDX;
    const std::int32_t x = 700 + (s % 50) * 600, y = 700 + (s / 50) * 210;
    const bool branched = s % 3 == 0 && segments + 3 <= 10000;
    T_Line_Insert("O", "O", 0, 0, 0, 0, signal, 0, 0, 0,
                  std::to_string(x) + "," + std::to_string(y) + ",300,,,100,", ",,1,,,6,", 1, 0);
    segments += 2;
    if (s < 1000) T_LineSS_Insert(T_Line_LastIDX, 1, s % 2, x + 100, y - 200, 1);
    if (branched) {
      T_Line_Insert("L", "O", 0, 0, 0, 0, signal, 0, 0, 0,
                    std::to_string(x + 150) + "," + std::to_string(y) + ",,60,", ",,6,", 1, 0);
      segments += 1;
    }
  }
  for (int i = 0; i < 100; ++i) {
    T_LabelGP_Insert(1, 10, 1, 700 + i * 300, 21000, static_cast<std::int16_t>(i + 1), "Note");
  }
}

void BM_RestoreAndTeardown(benchmark::State& state) {
  platform::HeadlessScope headless;
  buildScreen();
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
  buildScreen();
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
  buildScreen();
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
  buildScreen();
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
  buildScreen();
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
