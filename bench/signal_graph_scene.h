// The signal graph of the drawing benchmarks: 24 listed signals (12 one-bit signals toggling every
// clock, 12 eight-bit signals going through valid values, "Z" and "X"), 32 listed clocks of
// periods 1 to 32 and 500 recorded clocks; the editor window loaded and the graph laid out shown
// over the canvas with every row.
#pragma once

#include <cstdint>
#include <string>

#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "editor/frm_ge.h"
#include "simulation/evaluation.h"
#include "simulation/history_ring.h"
#include "simulation/signal_graph_values.h"
#include "simview/signal_graph_drawing.h"
#include "simview/signal_graph_layout.h"
#include "tests/common/design_start.h"

namespace kel::bench {

inline constexpr int kSignalRows = 24;
inline constexpr int kClockRows = 32;
inline constexpr std::int32_t kRecorded = 500;

inline void buildSignalGraph() {
  testing::buildLibraryForTests();
  testing::insertMainModule();
  setSignalGraphStartValues();
  for (int s = 1; s <= kSignalRows; ++s) {
    const std::int16_t bits = s <= 12 ? 1 : 8;
    T_Signal_Insert("S" + std::to_string(s), "", "", bits, "0", -1, -1, 0, 0, 0, 0, "", 0, 0, 0, "",
                    "", "", 0, 0, 0, -1, "");
    T_SigGraph_SigIDX[s] = T_Signal_LastIDX;
  }
  T_SigGraph_Sig_cur = kSignalRows;
  T_SigGraph_ClockIDX[1] = 1;
  for (int c = 2; c <= kClockRows; ++c) {
    T_Clock_Insert(static_cast<std::int16_t>(c), "K" + std::to_string(c), 1);
    T_SigGraph_ClockIDX[c] = static_cast<std::int16_t>(T_Clock_LastIDX);
  }
  T_SigGraph_Clock_cur = kClockRows;
  const char* busValues[] = {"3A", "Z", "C5", "X"};
  for (std::int32_t r = 1; r <= kRecorded; ++r) {
    SigGraphRow& row = Ts_SigGraph[r];
    row.Tclk = r - 1;
    for (int s = 1; s <= kSignalRows; ++s)
      row.SigValue[s] = s <= 12 ? ((r + s) % 2 == 0 ? "1" : "0") : busValues[(r + s) % 4];
  }
  globSigGraphWriteRow = kRecorded;
  SysClock_NumOfClk = kRecorded - 1;
  globSigGraphSigRows = kSignalRows;
  globSigGraphClkRows = kClockRows;
  frmGE.get();
  Taster_SignalGraph_Refresh_LabelSigClk(-1);
  Taster_SignalGraph_Resize(1);
}

}  // namespace kel::bench
