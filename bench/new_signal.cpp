// Cost of one new signal between two gates on a large shown screen (3800 gates, 10 000 segments
// of 5000 two-segment lines), from the second double-click of the New Signal mode until it is
// idle: route, creation (segment compaction, records, labels, drawing, write-back, recolouring),
// undo record, hold timer and the refresh "Prep-Simul-Boje". The refresh alone is measured too,
// so that its share can be told apart.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "design/object_insert.h"
#include "design/signal_delete.h"
#include "editor/frm_ge.h"
#include "editor/hold_timer.h"
#include "platform/headless.h"
#include "render/component_pictures.h"
#include "render/render_values.h"
#include "render/screen_restore.h"
#include "signals/new_signal_mode.h"
#include "signals/new_signal_record.h"
#include "signals/screen_teardown.h"
#include "simulation/run_control.h"
#include "tests/common/design_start.h"

namespace {

using namespace kel;

constexpr int kGates = 3800;
constexpr int kLines = 5000;
constexpr std::int16_t kAnd2 = 106;
constexpr int kPerRow = 64;

// The screen, drawn; the pictures of the two gates the signal joins.
struct Screen {
  std::int16_t from = 0, to = 0;
};

Screen buildScreen() {
  testing::buildLibraryForTests();
  testing::insertMainModule();
  setRenderDefaults();
  registerComponentPictures();
  Screen screen;
  for (int i = 0; i < kGates; ++i) {
    BazaPodataka_Object_Insert(kAnd2);
    ScrObjRecord& placement = Ti_ScrObj[Ti_ScrObj_LastIDX];
    placement.Left = 600 + (i % kPerRow) * 470;
    placement.Top = 600 + (i / kPerRow) * 330;
    placement.Height = VelicineSlika[kAnd2][1];
    placement.Width = VelicineSlika[kAnd2][2];
    placement.ImageIDX = static_cast<std::int16_t>(i + 1);
  }
  for (int s = 0; s < kLines; ++s) {
    T_Signal_Insert("S" + std::to_string(s), "", "", 1, "0", -1, -1, 0, 0, 0, 0, "", 0, 0, 0, "",
                    "", "", 0, 0, 0, -1, "");
    const std::int32_t x = 700 + (s % 50) * 600, y = 700 + (s / 50) * 210;
    T_Line_Insert("V", "V", 0, 0, 0, 0, T_Signal_LastIDX, 0, 0, 0,
                  std::to_string(x) + "," + std::to_string(y) + ",300,,,100,", ",,6,,,6,", 1, 0);
  }
  Restauracije_seme_clear_all(1);
  Restauracija_seme(1);
  screen.from = 1;                                         // first gate, first row
  screen.to = static_cast<std::int16_t>(kPerRow * 3 + 5);  // a gate three rows down
  return screen;
}

void firstPoint(const Screen& screen) {
  const platform::Image& gate = frmGE->imgObject[screen.from];
  globDragStartX = static_cast<float>(gate.width() - 5);
  globDragStartY = static_cast<float>(gate.height() / 2);
  NewSignal_Main(screen.from);
}

void BM_NewSignalSecondDoubleClick(benchmark::State& state) {
  platform::HeadlessScope headless;
  const Screen screen = buildScreen();
  const platform::Image& target = frmGE->imgObject[screen.to];
  for (auto _ : state) {
    state.PauseTiming();
    firstPoint(screen);
    globDragStartX = 5;
    globDragStartY = static_cast<float>(target.height() / 4);
    state.ResumeTiming();
    NewSignal_Main(screen.to);
    state.PauseTiming();
    if (gCreateRefused != 0) state.SkipWithError("the signal was refused");
    Taster_TimerUkidanjeKolenaNovogSignala();
    BazaPodataka_Signal_Delete(T_Signal_LastIDX, T_Line_LastIDX);
    state.ResumeTiming();
  }
  state.counters["segments"] = Tp_LineScr.live();
  state.counters["gates"] = kGates;
  frmGE.unload();
}
BENCHMARK(BM_NewSignalSecondDoubleClick)->Unit(benchmark::kMillisecond);

// The refresh the New Signal mode ends with, alone, on the same screen with the new signal made.
void BM_RefreshAfterNewSignal(benchmark::State& state) {
  platform::HeadlessScope headless;
  const Screen screen = buildScreen();
  firstPoint(screen);
  globDragStartX = 5;
  globDragStartY = static_cast<float>(frmGE->imgObject[screen.to].height() / 4);
  NewSignal_Main(screen.to);
  for (auto _ : state) Simulacija_Refresh("Prep-Simul-Boje");
  frmGE.unload();
}
BENCHMARK(BM_RefreshAfterNewSignal)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
