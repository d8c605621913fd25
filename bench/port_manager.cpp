// The Port Manager (headless) on a large design: 20 000 gates, 40 000 signals and 60 000 lines
// across 50 modules, with 100 IN ports (undriven signals) and 100 OUT ports (driven signals) on
// the main module. Opening: the change snapshots of every module and signal record, the window's
// load and layout, the candidates and both port lists. OK: the ports written back, the symbol
// settings, the snapshot comparison of every record and the window's unload with the refresh that
// the change calls for: after a reordering the simulation's preparation, without a change a
// recolouring and repaint.
#include "modules/port_manager.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/large_design.h"
#include "commands/state_reset.h"
#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/tables_signals.h"
#include "dialog/dialog_snapshots.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "editor/frm_ge.h"
#include "platform/headless.h"
#include "tests/common/design_start.h"

namespace {

using namespace kel;

constexpr std::int16_t kAnd2 = 106;
constexpr std::int32_t kPorts = 100;
constexpr std::int32_t kFirstInPort = 30001;  // undriven signals

void buildDesign() {
  resetFrontEndState();
  testing::buildLibraryForTests();
  bench::fillLargeDesign({kAnd2, "AND2/", "0", 420, 435, true, false});
  for (std::int32_t k = 1; k <= kPorts; ++k) {
    SignalRecord& in = T_Signal[kFirstInPort + k];
    in.PortTip = 1;
    in.PortNaziv = std::to_string(kPorts + 1 - k) + ".In" + std::to_string(k);
    SignalRecord& out = T_Signal[k];
    out.PortTip = 2;
    out.PortNaziv = std::to_string(k) + ".Out" + std::to_string(k);
    // Every port signal lies on the main module's screen.
    T_Line[k].ID_T_Sig = kFirstInPort + k;
    T_Line[k].ID_T_Scr = 1;
    T_Line[kPorts + k].ID_T_Sig = k;
    T_Line[kPorts + k].ID_T_Scr = 1;
  }
  Module_ID_show = 1;
  Screen_ID_show = 1;
  frmGE.get();
}

void open() {
  DlgSnapshots_WritePorts();
  Taster_mnu_PM_Canvas_PortManager();
}

void BM_OpenPortManager(benchmark::State& state) {
  platform::HeadlessScope headless;
  buildDesign();
  int rows = 0;
  int candidates = 0;
  for (auto _ : state) {
    open();
    state.PauseTiming();
    rows = frmDialog->lstPMList[0].listCount() + frmDialog->lstPMList[1].listCount();
    candidates = frmDialog->cmbPMSignals[0].listCount() + frmDialog->cmbPMSignals[1].listCount();
    resetDialogWindow();
    state.ResumeTiming();
  }
  if (rows != 2 * kPorts) state.SkipWithError("the port lists are not complete");
  state.counters["rows"] = rows;
  state.counters["candidates"] = candidates;
  state.counters["signals"] = T_Signal_cur;
}
BENCHMARK(BM_OpenPortManager)->Unit(benchmark::kMillisecond)->Iterations(10);

// `reorder`: the first IN port moved one place down (the closing prepares the simulation again);
// else OK without a change (the closing recolours and repaints only).
void portManagerOK(benchmark::State& state, bool reorder) {
  platform::HeadlessScope headless;
  buildDesign();
  for (auto _ : state) {
    state.PauseTiming();
    open();
    FrmDialog& window = *frmDialog;
    if (reorder) {
      window.lstPMList[0].setListIndex(0);
      cmdPM_Click(5);
    }
    state.ResumeTiming();
    window.OKButton_Click();
    state.PauseTiming();
    if (frmDialog.isLoaded()) state.SkipWithError("the window stayed open");
    resetDialogWindow();
    state.ResumeTiming();
  }
}
void BM_PortManagerOKReordered(benchmark::State& state) { portManagerOK(state, true); }
void BM_PortManagerOKUnchanged(benchmark::State& state) { portManagerOK(state, false); }
BENCHMARK(BM_PortManagerOKReordered)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_PortManagerOKUnchanged)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
