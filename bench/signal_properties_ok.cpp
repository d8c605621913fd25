// The OK of the Signal Properties dialog (headless) on a large design: 20 000 gates, 40 000
// signals and 60 000 lines across 50 modules. Every iteration opens the dialog on an undefined
// signal with all 40 000 snapshots written (as the signal pop-up's "Properties..." does), gives it
// two parts and a new name, and times the OK alone: the checks, the writing, the name and
// not-sign transfers over every signal, the comparison of every snapshot and the closing (with and
// without the closing refresh).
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
#include "dialog/signal_properties_dialog.h"
#include "editor/frm_ge.h"
#include "platform/headless.h"
#include "tests/common/design_start.h"

namespace {

using namespace kel;

constexpr std::int16_t kAnd2 = 106;
constexpr std::int32_t kOpened = bench::kLargeSignals;  // an undefined signal

void buildDesign() {
  resetFrontEndState();
  testing::buildLibraryForTests();
  bench::fillLargeDesign({kAnd2, "AND2/", "0", 420, 435, true, true});
  // No gate reads the opened signal, so its width is free.
  for (std::int32_t r = 1; r <= Ti_ObjSig_cur; ++r)
    if (Ti_ObjSig[r].ID_T_Signal == kOpened) Ti_ObjSig[r].ID_T_Signal = 0;
  T_Line[1].ID_T_Sig = kOpened;
  T_Line[1].ID_T_Scr = 1;
  Module_ID_show = 1;
  Screen_ID_show = 1;
  frmGE.get();
}

// The dialog opened on the undefined signal with two parts of the first offered signal.
void openWithTwoParts() {
  T_Signal[kOpened] = SignalRecord{};
  T_Signal[kOpened].SNaziv = "OPENED";
  T_Signal[kOpened].Bitova = 1;
  T_Signal[kOpened].Stanje = "X";
  T_Signal[kOpened].ID_T_Obj_od = -1;
  T_Signal[kOpened].ID_T_Conn_od = -1;
  T_Signal[kOpened].VEntry = -1;
  T_Signal_ID_LastSelect = kOpened;
  DlgSnapshots_WriteSignalProperties();
  Taster_mnu_PM_Signal_Properties();
  FrmDialog& w = *frmDialog;
  w.cmbPCSignals[0].setListIndex(0);
  for (int part = 0; part < 2; ++part) {
    w.cmbPCLine[0].setListIndex(0);
    w.cmbPCLine[1].setListIndex(0);
    w.cmdPC_Click(0);
  }
  w.txtPCName.setText("COMPOSED");
}

// With `refresh` false the closing refresh (the simulation preparation over the whole design)
// is left out, so the dialog's own part of the OK shows alone.
void okOnLargeDesign(benchmark::State& state, bool refresh) {
  platform::HeadlessScope headless;
  buildDesign();
  bool applied = true;
  for (auto _ : state) {
    state.PauseTiming();
    openWithTwoParts();
    if (!refresh) globDlgRefreshDone = -1;
    state.ResumeTiming();
    frmDialog->OKButton_Click();
    state.PauseTiming();
    applied = applied && !frmDialog.isLoaded() && T_Signal[kOpened].Bitova == 2 &&
              T_Signal[kOpened].SNaziv == "COMPOSED";
    state.ResumeTiming();
  }
  if (!applied) state.SkipWithError("the OK did not apply the parts");
  state.counters["signals"] = T_Signal_cur;
}
void BM_SignalPropertiesOk(benchmark::State& state) { okOnLargeDesign(state, true); }
void BM_SignalPropertiesOkWithoutClosingRefresh(benchmark::State& state) {
  okOnLargeDesign(state, false);
}
BENCHMARK(BM_SignalPropertiesOk)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_SignalPropertiesOkWithoutClosingRefresh)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
