// Cost of "Compact Signal Line" on a large shown screen: 10 000 segments of 5000 two-segment
// lines, plus a signal of 200 lines of three segments whose middle one has no length. Every run
// compacts all 200 lines (each into one segment) with the clean-up after each, as the pop-up item
// does; the screen is drawn again, untimed, between runs.
#include "signals/line_compaction.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "editor/frm_ge.h"
#include "platform/headless.h"
#include "render/component_pictures.h"
#include "render/render_values.h"
#include "render/screen_restore.h"
#include "signals/screen_teardown.h"
#include "tests/common/design_start.h"

namespace {

using namespace kel;

constexpr int kOtherLines = 5000;
constexpr int kSignalLines = 200;

// The knee path of line i of the compacted signal: down 100, a zero-length knee, down 100.
std::string kneePath(int i) {
  const std::int32_t x = 400 + (i % 100) * 300, y = 300 + (i / 100) * 300;
  return std::to_string(x) + "," + std::to_string(y) + ",,100,,,,100,";
}

std::int32_t buildScreen() {
  testing::buildLibraryForTests();
  testing::insertMainModule();
  setRenderDefaults();
  registerComponentPictures();
  for (int s = 0; s < kOtherLines; ++s) {
    T_Signal_Insert("S" + std::to_string(s), "", "", 1, "0", -1, -1, 0, 0, 0, 0, "", 0, 0, 0, "",
                    "", "", 0, 0, 0, -1, "");
    const std::int32_t x = 700 + (s % 50) * 600, y = 700 + (s / 50) * 210;
    T_Line_Insert("V", "V", 0, 0, 0, 0, T_Signal_LastIDX, 0, 0, 0,
                  std::to_string(x) + "," + std::to_string(y) + ",300,,,100,", ",,6,,,6,", 1, 0);
  }
  T_Signal_Insert("K", "", "", 1, "0", -1, -1, 0, 0, 0, 0, "", 0, 0, 0, "", "", "", 0, 0, 0, -1,
                  "");
  const std::int32_t signal = T_Signal_LastIDX;
  std::int32_t first = 0;
  for (int i = 0; i < kSignalLines; ++i) {
    T_Line_Insert("V", "V", 0, 0, 0, 0, signal, 0, 0, 0, kneePath(i), ",,6,,,6,,,6,", 1, 0);
    if (i == 0) first = T_Line_LastIDX;
  }
  return first;
}

// The signal's lines back to their knees, the screen drawn again (the clearing writes the shown
// segments back into their lines first).
void redraw(std::int32_t first) {
  Restauracije_seme_clear_all(1);
  for (int i = 0; i < kSignalLines; ++i) T_Line[first + i].Putanja = kneePath(i);
  Restauracija_seme(1);
}

void BM_CompactSignalLines(benchmark::State& state) {
  platform::HeadlessScope headless;
  const std::int32_t first = buildScreen();
  std::int32_t segments = 0;
  for (auto _ : state) {
    state.PauseTiming();
    redraw(first);
    segments = Tp_LineScr.live();
    state.ResumeTiming();
    Taster_mnu_PM_Signal_CompactSignalLine_ALLlines(first);
  }
  if (Tp_LineScr.live() != segments - 2 * kSignalLines) {
    state.SkipWithError(("the knees were not dropped: " + std::to_string(segments) + " -> " +
                         std::to_string(Tp_LineScr.live()))
                            .c_str());
  }
  state.counters["segments"] = segments;
  state.counters["lines"] = kSignalLines;
  frmGE.unload();
}
BENCHMARK(BM_CompactSignalLines)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
