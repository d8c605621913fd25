// Cost of moving between screens headless (the editor window loaded): the main screen holds one
// sub-module whose screen is the large screen of bench/large_screen.h (3891 objects, as many as
// placements may put on one screen, about 11 400 segments, 1000 state labels, 100 free labels).
// Entering it (teardown of the main screen, restore, colours, panel, repaint), going back up
// (teardown of the large screen, restore of the main one), and View > Refresh on the large screen.
#include "editor/screen_navigation.h"

#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/large_screen.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_work.h"
#include "editor/frm_ge.h"
#include "platform/headless.h"
#include "render/screen_restore.h"
#include "signals/screen_teardown.h"

namespace {

using namespace kel;

void BM_EnterLargeSubModule(benchmark::State& state) {
  platform::HeadlessScope headless;
  bench::buildSubModuleOverLargeScreen();
  frmGE.get();
  for (auto _ : state) {
    Taster_Control_ChangeScreenINTO(2);
    state.PauseTiming();
    if (Screen_ID_show != 2) state.SkipWithError("not entered");
    state.counters["segments"] = Tp_LineScr.cur;
    Taster_Control_ScreenUp("");
    state.ResumeTiming();
  }
  frmGE.unload();
}
BENCHMARK(BM_EnterLargeSubModule)->Unit(benchmark::kMillisecond);

void BM_LeaveLargeSubModule(benchmark::State& state) {
  platform::HeadlessScope headless;
  bench::buildSubModuleOverLargeScreen();
  frmGE.get();
  for (auto _ : state) {
    state.PauseTiming();
    Taster_Control_ChangeScreenINTO(2);
    state.ResumeTiming();
    Taster_Control_ScreenUp("");
    state.PauseTiming();
    if (Screen_ID_show != 1) state.SkipWithError("not left");
    state.ResumeTiming();
  }
  frmGE.unload();
}
BENCHMARK(BM_LeaveLargeSubModule)->Unit(benchmark::kMillisecond);

void BM_RefreshLargeScreen(benchmark::State& state) {
  platform::HeadlessScope headless;
  bench::buildSubModuleOverLargeScreen();
  frmGE.get();
  Taster_Control_ChangeScreenINTO(2);
  for (auto _ : state) Taster_mnu_View_Refresh_HWScreen();
  state.counters["segments"] = Tp_LineScr.cur;
  state.counters["objects"] = Tp_Image.cur;
  frmGE.unload();
}
BENCHMARK(BM_RefreshLargeScreen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
