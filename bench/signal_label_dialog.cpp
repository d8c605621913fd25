// Cost of one step of the signal label dialog on a signal with 8192 segments on the shown screen
// (4096 two-segment lines of one 8-bit signal, every name label hidden, no state label): "Next",
// "Create" and "Delete" as the dialog's buttons run them, for name labels (argument 0) and state
// labels (argument 1). Next runs with only the first and the last segment left to offer, so each
// search walks the whole table. Create and Delete include the search and Next that follow them;
// the opposite step that restores the start runs outside the timing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/large_screen.h"
#include "core/editor_window_values.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "dialog/frm_dialog.h"
#include "dialog/signal_label_commands.h"
#include "editor/frm_ge.h"
#include "editor/popup_menus.h"
#include "platform/headless.h"
#include "render/screen_restore.h"
#include "render/selection.h"
#include "signals/screen_teardown.h"

namespace {

using namespace kel;

constexpr int kLines = 4096;  // two segments each

void buildScreen() {
  bench::startWithPlainLines(0);
  T_Signal_Insert("D", "", "", 8, "3F", -1, -1, 0, 0, 0, 0, "", 0, 0, 0, "", "", "", 0, 0, 0, -1,
                  "");
  const std::int32_t signal = T_Signal_LastIDX;
  for (int l = 0; l < kLines; ++l) {
    const std::int32_t x = 700 + (l % 64) * 450, y = 700 + (l / 64) * 330;
    T_Line_Insert("V", "V", 0, 0, 0, 0, signal, 0, 0, 0,
                  std::to_string(x) + "," + std::to_string(y) + ",300,,,100,", ",,6,,,6,", 1, 0);
  }
  Restauracije_seme_clear_all(1);
  Restauracija_seme(1);
  // The right press on the first segment, as the canvas records it before the menu shows.
  mHWx1 = 850;
  mHWy1 = 700;
  globSelLineScrIDX = 1;
  globSelLineConnIDX = Tp_LineScr[1].IdxLineConn;
  GraphEdit_Reselect_Signal();
  Format_mnu_PM_Signal();
}

// The dialog open on the first segment in the kind's mode with option "Create".
FrmDialog& openDialog(bool state) {
  Taster_DoingSignalLabels("NEW", state ? "lblSigState" : "lblSigName");
  return *frmDialog;
}

// Every segment but the first and the last given its label (name shown / state label created).
void labelTheMiddle(FrmDialog& dialog, bool state) {
  FrmGE& ge = *frmGE;
  for (std::int32_t row = 2; row < Tp_SelLineScr_cur; ++row) {
    if (state) {
      globNewDelete_LabelLSS_SelLineScr_IDX.NEW = row;
      SignalLabelDialog_cmdLab(1);
    } else {
      ge.lblSigName[Tp_SelLineScr[row].IdxLineConn].setVisible(true);
    }
  }
  dialog.optLS_Click(0);
}

void BM_LabelNext(benchmark::State& state) {
  platform::HeadlessScope headless;
  buildScreen();
  const bool stateKind = state.range(0) == 1;
  FrmDialog& dialog = openDialog(stateKind);
  labelTheMiddle(dialog, stateKind);
  for (auto _ : state) dialog.cmdLab_Click(0);
  if (globLabel_LineScrIDX != Tp_SelLineScr[1].Putanja &&
      globLabel_LineScrIDX != Tp_SelLineScr[Tp_SelLineScr_cur].Putanja)
    state.SkipWithError("Next marked a labelled segment");
  state.counters["segments"] = Tp_SelLineScr_cur;
  frmDialog.unload();
  frmGE.unload();
}
BENCHMARK(BM_LabelNext)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Create (`create`) or Delete timed on one segment; the opposite step, and each option switch,
// untimed.
void labelStep(benchmark::State& state, bool create) {
  platform::HeadlessScope headless;
  buildScreen();
  const bool stateKind = state.range(0) == 1;
  FrmDialog& dialog = openDialog(stateKind);
  // One step by hand first: Create must make the label it is timed for.
  dialog.cmdLab_Click(1);
  const bool made =
      stateKind ? T_LineSS.live() == 1 : frmGE->lblSigName[globSelLineConnIDX].visible();
  dialog.optLS[1].setValue(true);
  dialog.cmdLab_Click(1);
  if (!made || T_LineSS.live() != 0) state.SkipWithError("Create or Delete did not act");
  for (auto _ : state) {
    for (const bool creating : {true, false}) {
      state.PauseTiming();
      dialog.optLS[creating ? 0 : 1].setValue(true);
      if (creating == create) state.ResumeTiming();
      dialog.cmdLab_Click(1);
      if (creating != create) state.ResumeTiming();
    }
  }
  state.counters["segments"] = Tp_SelLineScr_cur;
  state.counters["stateLabels"] = T_LineSS.live();
  frmDialog.unload();
  frmGE.unload();
}

void BM_LabelCreate(benchmark::State& state) { labelStep(state, true); }
void BM_LabelDelete(benchmark::State& state) { labelStep(state, false); }
BENCHMARK(BM_LabelCreate)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LabelDelete)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
