// Cost of placing a component headless, as a palette click does (the editor window loaded):
// - a gate on the large drawn screen of bench/large_screen.h (3891 objects, about 11 400
//   segments), one object taken away first so that the new gate has a picture slot: the new
//   gate is the screen's 3891st object, as many as placements may put on one screen;
// - a sub-module taken from the library into a design of 20 000 objects spread over ten
//   modules, with its defragmentation of every table, its module, screen and hierarchy node. Each
//   run first deletes one gate so that the compaction has rows to drop.
#include "editor/component_placement.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/large_screen.h"
#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_work.h"
#include "design/object_delete.h"
#include "design/object_insert.h"
#include "editor/frm_ge.h"
#include "files/submodule_symbol.h"
#include "platform/headless.h"

namespace {

using namespace kel;

constexpr int kDesignObjects = 20000;
constexpr int kDesignModules = 10;

void deleteShownPicture(std::int32_t picture) {
  std::int16_t selection = 0;
  BazaPodataka_Object_Delete(picture, -1, 0, selection);
}

void BM_PlaceGateOnLargeScreen(benchmark::State& state) {
  platform::HeadlessScope headless;
  bench::buildLargeScreen();
  frmGE.get();  // its load draws the shown screen
  deleteShownPicture(kel::bench::kObjects);
  for (auto _ : state) {
    Taster_IzborKola_Click("106", "Indeks", 0, -1);
    state.PauseTiming();
    if (globObjectInsertOK != -1) state.SkipWithError("the gate was not placed");
    deleteShownPicture(Ti_ScrObj[Ti_ScrObj_LastIDX].ImageIDX);
    state.ResumeTiming();
  }
  state.counters["objects"] = T_Object.live() + 1;
  state.counters["segments"] = Tp_LineScr.cur;
  frmGE.unload();
}
BENCHMARK(BM_PlaceGateOnLargeScreen)->Unit(benchmark::kMillisecond);

// Ten modules of 2000 gates each, every module a sub-module of the main module with its own
// screen; the main screen is shown, with its first 2000 gates drawn.
void buildLargeDesign() {
  testing::buildLibraryForTests();
  testing::insertMainModule();
  setRenderDefaults();
  registerComponentPictures();
  globSubModuleDefaultHeight = 900;
  globSubModuleDefaultWidth = {1600, 900};
  globProgramMode = "Edit";
  for (int m = 1; m <= kDesignModules; ++m) {
    if (m > 1) {
      T_Module_Insert("M" + std::to_string(m), 1, 1, 1, 1, "", 0, 100, "");
      T_Screen_Insert("M" + std::to_string(m) + " Form", 1, static_cast<std::int16_t>(m), 1, 0, 0,
                      0, 0);
    }
    Module_ID_show = static_cast<std::int16_t>(m);
    Screen_ID_show = static_cast<std::int16_t>(m);
    for (int i = 0; i < kDesignObjects / kDesignModules; ++i) {
      BazaPodataka_Object_Insert(bench::kAnd2);
      ScrObjRecord& placement = Ti_ScrObj[Ti_ScrObj_LastIDX];
      placement.Left = 600 + (i % 64) * 470;
      placement.Top = 600 + (i / 64) * 330;
      placement.Height = VelicineSlika[bench::kAnd2][1];
      placement.Width = VelicineSlika[bench::kAnd2][2];
    }
    Tp_Image.reset();
  }
  Module_ID_show = 1;
  Screen_ID_show = 1;
}

void BM_PlaceLibrarySubModuleInLargeDesign(benchmark::State& state) {
  platform::HeadlessScope headless;
  buildLargeDesign();
  frmGE.get();  // its load draws the shown screen
  std::int32_t nextGate = 1;
  for (auto _ : state) {
    state.PauseTiming();
    // A gate of the shown screen goes, leaving free rows in the object, link and placement tables.
    while (nextGate <= Tp_Image.cur && Tp_Image[nextGate].VEntry != -1) ++nextGate;
    deleteShownPicture(nextGate);
    state.ResumeTiming();
    Taster_IzborKola_Click("Sp-SubModule", "Naziv", 0, -1);
    state.PauseTiming();
    if (globObjectInsertOK != -1) state.SkipWithError("the sub-module was not placed");
    state.ResumeTiming();
  }
  state.counters["objects"] = T_Object.live();
  state.counters["modules"] = T_Module.live();
  frmGE.unload();
}
BENCHMARK(BM_PlaceLibrarySubModuleInLargeDesign)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
