// The connection spot ID manager (headless) on the large design (40 000 signals, 60 000 lines,
// 50 modules, each below the main module a NonPort sub-module): opening it for the main module
// (defragmentation, the spot table built from the signal lists of all 50 modules, the first page)
// and a page change (Next Page from page 1 to 2 and Previous Page back, one walk each). The
// figures include the load and layout of the dialog window; the closing is left out.
#include "modules/connection_spot_manager.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/large_design.h"
#include "commands/state_reset.h"
#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "dialog/frm_dialog.h"
#include "editor/frm_ge.h"
#include "modules/connection_spot_table.h"
#include "platform/headless.h"
#include "tests/common/design_start.h"

namespace {

using namespace kel;

constexpr std::int16_t kAnd2 = 106;
constexpr std::int16_t kSubModuleType = 1;

void buildDesign() {
  resetFrontEndState();
  testing::buildLibraryForTests();
  bench::fillLargeDesign({kAnd2, "AND2/", "0", 420, 435, true, false});
  for (std::int32_t m = 2; m <= T_Module_cur; ++m)
    T_Object_Insert("SM" + std::to_string(m), T_Module[m].ID_T_Module, kSubModuleType, 0, 0, "", "",
                    "", static_cast<std::int16_t>(m), 1, 0, "", "", 0);
  Module_ID_show = 1;
  Screen_ID_show = 1;
  frmGE.get();
}

void BM_OpenSpotIDManagerForTheMainModule(benchmark::State& state) {
  platform::HeadlessScope headless;
  buildDesign();
  for (auto _ : state) {
    Taster_mnu_PM_Object_SubModule_NonPortConnSpotIDs(0);
    state.PauseTiming();
    resetDialogWindow();
    state.ResumeTiming();
  }
  state.counters["inputs"] = Tp_ConnSpotIDs_InCnt[1];
  state.counters["outputs"] = Tp_ConnSpotIDs_OutCnt[1];
  state.counters["signals"] = T_Signal_cur;
  state.counters["lines"] = T_Line_cur;
}
BENCHMARK(BM_OpenSpotIDManagerForTheMainModule)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_SpotIDManagerPageChange(benchmark::State& state) {
  platform::HeadlessScope headless;
  buildDesign();
  Taster_mnu_PM_Object_SubModule_NonPortConnSpotIDs(0);
  FrmDialog& window = *frmDialog;
  if (!window.cmdNPMConnSpotID[0].enabled()) state.SkipWithError("one page only");
  bool next = true;
  for (auto _ : state) {
    window.cmdNPMConnSpotID_Click(next ? 0 : 1);
    next = !next;
  }
  state.counters["pages"] = Tp_ConnSpotIDs_InCnt[1] / 64 + 1;
  resetDialogWindow();
}
BENCHMARK(BM_SpotIDManagerPageChange)->Unit(benchmark::kMillisecond)->Iterations(100);

// The longest page change: inputs and outputs sorted by spot ID, "Next Page" onto the last page
// (the walk goes through the whole table twice: the rows with an ID, then those without).
void BM_SpotIDManagerLastPageBySpotID(benchmark::State& state) {
  platform::HeadlessScope headless;
  buildDesign();
  Taster_mnu_PM_Object_SubModule_NonPortConnSpotIDs(0);
  FrmDialog& window = *frmDialog;
  window.optNPMConnSpotID_IO[2].setValue(true);
  window.optNPMConnSpotID_Sort[0].setValue(true);
  const std::int32_t rows = Tp_ConnSpotIDs_InCnt[1] + Tp_ConnSpotIDs_OutCnt[1];
  const std::int32_t lastFirst = (rows - 1) / 64 * 64 + 1;
  for (auto _ : state) {
    spotPageFirst = lastFirst - 64;
    window.cmdNPMConnSpotID_Click(0);
  }
  if (window.cmdNPMConnSpotID[0].enabled()) state.SkipWithError("not on the last page");
  state.counters["rows"] = rows;
  resetDialogWindow();
}
BENCHMARK(BM_SpotIDManagerLastPageBySpotID)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
