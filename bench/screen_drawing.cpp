// Cost of drawing a large screen headless (bench/large_screen.h): the full restore (pictures,
// segments with their name labels and junction dots, state and free labels, inversion circles,
// colours), its teardown, recolouring the drawn screen after a clock, the repaint of the drawn
// screen (with its mini-map) and the release of a rubber band over every object. Then a screen
// of junction dots as a file may hold it: 16383 one-segment lines of one signal, each ending on
// lines at both ends (32766 dots), read as File > Open reads it and drawn.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/large_screen.h"
#include "bench/open_design.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "editor/frm_ge.h"
#include "files/project_reader.h"
#include "files/project_state.h"
#include "files/project_writer.h"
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
using kel::bench::startEmptyProject;

std::string junctionDotPath() {
  return (std::filesystem::temp_directory_path() /
          ("kel_bench_dots_" + std::to_string(::getpid()) + ".tln"))
      .string();
}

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

// The junction-dot screen's file: one signal, and its lines in rows of 100, each 300 twips long
// and reaching the next.
std::string junctionDotFile() {
  startEmptyProject();
  T_Signal_Insert("S", "S", "", 1, "0", -1, -1, 0, 0, 0, 0, "", 0, 0, 0, "", "", "", 0, 0, 0, -1,
                  "");
  for (int l = 0; l < 16383; ++l) {
    const std::int32_t x = 600 + l % 100 * 300, y = 600 + l / 100 * 150;
    T_Line_Insert("L", "L", 0, 0, 0, 0, T_Signal_LastIDX, 0, 0, 0,
                  std::to_string(x) + "," + std::to_string(y) + ",300,,", ",,6,", 1, 0);
  }
  const std::string text = ImEx_ProjectFileText();
  std::ofstream(junctionDotPath(), std::ios::binary) << text;
  return text;
}

void BM_JunctionDotScreenOpenAndDraw(benchmark::State& state) {
  platform::HeadlessScope headless;
  junctionDotFile();
  FrmGE& window = frmGE.get();
  for (auto _ : state) {
    state.PauseTiming();
    Restauracije_seme_clear_all(1);
    startEmptyProject();
    state.ResumeTiming();
    // The reader draws the screen it opens in the editor window.
    ImEx_ImportProject(junctionDotPath(), "NonStartUp");
    if (globImportProjectOK != -1) {
      state.SkipWithError("the file did not open");
      break;
    }
  }
  state.counters["segments"] = Tp_LineScr.cur;
  state.counters["dots"] = window.shpConn.count() - 1;
  Restauracije_seme_clear_all(1);
  frmGE.unload();
  std::filesystem::remove(junctionDotPath());
}
BENCHMARK(BM_JunctionDotScreenOpenAndDraw)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
