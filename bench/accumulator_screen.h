// The accumulators of tests/simulation/circuit_builder.h drawn on the main screen, as the Run
// benchmarks show them: the pictures in a grid of 64 columns, every live signal a line of two
// segments in rows of 50 (210 twips apart), the first thousand with a state label. The screen is
// restored afterwards, so segments, junction dots and labels are loaded controls.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "render/screen_restore.h"
#include "signals/screen_teardown.h"

namespace kel::bench {

// With `linesFirst` the lines fill the top of the screen (what a window shows at first) and the
// pictures follow them; else the pictures come first and the lines below them.
inline void drawAccumulatorScreen(bool linesFirst = false) {
  std::int32_t signals = 0;
  for (std::int32_t s = 1; s <= T_Signal_cur; ++s) signals += T_Signal.isLive(s) ? 1 : 0;
  const std::int32_t lineTop = linesFirst ? 800 : 22000;
  const std::int32_t pictureTop = linesFirst ? lineTop + (signals / 50 + 1) * 210 + 600 : 600;
  std::int32_t placed = 0;
  for (std::int32_t r = 1; r <= Ti_ScrObj_cur; ++r) {
    if (!Ti_ScrObj.isLive(r) || std::as_const(Ti_ScrObj)[r].ID_T_Scr != Screen_ID_show) continue;
    ScrObjRecord& placement = Ti_ScrObj[r];
    placement.Left = 600 + (placed % 64) * 470;
    placement.Top = pictureTop + (placed / 64) * 330;
    ++placed;
  }
  std::int32_t lines = 0;
  for (std::int32_t s = 1; s <= T_Signal_cur; ++s) {
    if (!T_Signal.isLive(s)) continue;
    const std::int32_t x = 700 + (lines % 50) * 600, y = lineTop + (lines / 50) * 210;
    T_Line_Insert("V", "V", 0, 0, 0, 0, s, 0, 0, 0,
                  std::to_string(x) + "," + std::to_string(y) + ",300,,,100,", ",,1,,,6,",
                  Screen_ID_show, 0);
    if (lines < 1000) T_LineSS_Insert(T_Line_LastIDX, 1, 0, x + 100, y - 200, 1);
    ++lines;
  }
  Restauracije_seme_clear_all(Screen_ID_show);
  Restauracija_seme(Screen_ID_show);
}

}  // namespace kel::bench
