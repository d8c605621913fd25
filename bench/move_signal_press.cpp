// Cost of one press in the Move Signal mode on a large shown screen: 10 000 segments of 5000
// two-segment lines, plus the grabbed line, whose middle vertical segment carries 500 branches
// of its signal (one junction dot each). Measured as the canvas press does it: compaction of the
// segment table, hit test, then the grab with its range and the table of branches that follow.
#include "signals/move_signal_press.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/large_screen.h"
#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "design/defragment.h"
#include "editor/frm_ge.h"
#include "platform/headless.h"
#include "render/component_pictures.h"
#include "render/line_hit_test.h"
#include "render/render_values.h"
#include "render/screen_restore.h"
#include "signals/screen_teardown.h"
#include "tests/common/design_start.h"

namespace {

using namespace kel;

constexpr int kLines = 5000;
constexpr int kBranches = 500;

void buildScreen() {
  bench::startWithPlainLines(kLines);
  // The grabbed signal: right, down along x 400, left; its branches run right from x 400.
  T_Signal_Insert("G", "", "", 1, "0", -1, -1, 0, 0, 0, 0, "", 0, 0, 0, "", "", "", 0, 0, 0, -1,
                  "");
  const std::int32_t signal = T_Signal_LastIDX;
  const std::int32_t grabbed = [&] {
    T_Line_Insert("V", "V", 0, 0, 0, 0, signal, 0, 0, 0, "200,300,200,,,20200,-200,,",
                  ",,6,,,6,,6,", 1, 0);
    return T_Line_LastIDX;
  }();
  for (int b = 0; b < kBranches; ++b)
    T_Line_Insert("L", "V", 0, 0, 0, 0, signal, 0, 0, 0,
                  "400," + std::to_string(400 + 40 * b) + ",200,,", ",,6,", 1, 0);
  Restauracije_seme_clear_all(1);
  Restauracija_seme(1);
  // The junction dots of the branches on the grabbed segment.
  std::int16_t middle = 0;
  for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r)
    if (Tp_LineScr[r].Line == grabbed && Tp_LineScr[r].X1 == Tp_LineScr[r].X2)
      middle = Tp_LineScr[r].IdxLineConn;
  for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r) {
    if (Tp_LineScr[r].Line <= grabbed) continue;
    Tp_LineScr[r].sc1 = 1;
    Tp_LineScr[r].scl1 = middle;
  }
}

void BM_MoveSignalPress(benchmark::State& state) {
  platform::HeadlessScope headless;
  buildScreen();
  for (auto _ : state) {
    mHWx1 = 410;
    mHWy1 = 10010;
    Defragmentation_Tp_LineScr();
    GraphEdit_IDX_Selected_Line();
    picHW_MouseDown_MoveSignal();
  }
  if (Tp_MoveSigLL_cur != kBranches) state.SkipWithError("the branches were not found");
  state.counters["segments"] = Tp_LineScr.live();
  state.counters["branches"] = Tp_MoveSigLL_cur;
  frmGE.unload();
}
BENCHMARK(BM_MoveSignalPress)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
