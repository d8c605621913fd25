// Cost of one drag step in the Move Signal mode on a large shown screen: 10 000 segments of 5000
// two-segment lines, plus the grabbed line, whose middle vertical segment carries 1000 branches
// of its signal (one junction dot and a shown name label each). The segment is grabbed once; each
// step moves it 200 twips to the other side, so that the segment, its two neighbours, the 1000
// branch starts with their dots and every label move (headless backend).
#include "signals/move_signal_drag.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/large_screen.h"
#include "core/editor_window_values.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "design/defragment.h"
#include "editor/editor_modes.h"
#include "editor/frm_ge.h"
#include "platform/headless.h"
#include "render/component_pictures.h"
#include "render/line_hit_test.h"
#include "render/render_values.h"
#include "render/screen_restore.h"
#include "signals/move_signal_press.h"
#include "signals/screen_teardown.h"
#include "tests/common/design_start.h"

namespace {

using namespace kel;

constexpr int kLines = 5000;
constexpr int kBranches = 1000;

void buildScreen() {
  bench::startWithPlainLines(kLines);
  // The grabbed signal: right, down along x 600, left; its branches run right from x 600.
  T_Signal_Insert("G", "", "", 1, "0", -1, -1, 0, 0, 0, 0, "", 0, 0, 0, "", "", "", 0, 0, 0, -1,
                  "");
  const std::int32_t signal = T_Signal_LastIDX;
  T_Line_Insert("V", "V", 0, 0, 0, 0, signal, 0, 0, 0, "300,300,300,,,20200,-200,,", ",,1,,,1,,,1,",
                1, 0);
  for (int b = 0; b < kBranches; ++b)
    T_Line_Insert("L", "V", 0, 0, 0, 0, signal, 0, 0, 0,
                  "600," + std::to_string(400 + 20 * b) + ",200,,", ",,1,", 1, 0);
  Restauracije_seme_clear_all(1);
  Restauracija_seme(1);
}

void BM_MoveSignalDragStep(benchmark::State& state) {
  platform::HeadlessScope headless;
  buildScreen();
  globEditorMode = EditorModeWord(EditorMode::MoveSignal);
  mHWx1 = globSegPressX = 610;
  mHWy1 = globSegPressY = 10010;
  Defragmentation_Tp_LineScr();
  GraphEdit_IDX_Selected_Line();
  picHW_MouseDown_MoveSignal();
  if (globMoveSigDrag != -1 || Tp_MoveSigLL_cur != kBranches) {
    state.SkipWithError("the segment and its branches were not grabbed");
    return;
  }
  bool right = false;
  for (auto _ : state) {
    right = !right;
    globDragX = right ? 800 : 600;
    globDragY = 10010;
    picHW_MouseMove_MoveSignal_MoveSelLine();
  }
  if (Tp_LineScr[globSelLineScrIDX].X1 != globDragX) state.SkipWithError("the segment stayed");
  state.counters["segments"] = Tp_LineScr.live();
  state.counters["branches"] = Tp_MoveSigLL_cur;
  frmGE.unload();
}
BENCHMARK(BM_MoveSignalDragStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
