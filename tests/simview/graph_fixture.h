// The signal graph in a loaded editor window: the smallest project, the graph's start-up values,
// and builders for listed signals and clocks and for recorded history-ring rows.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "editor/frm_ge.h"
#include "platform/headless.h"
#include "simulation/evaluation.h"
#include "simulation/history_ring.h"
#include "simulation/signal_graph_values.h"
#include "simview/signal_graph_drawing.h"
#include "simview/signal_graph_layout.h"
#include "tests/common/design_start.h"
#include "tests/common/fresh_state.h"

namespace kel::testing {

class GraphWindow : public FreshState {
 protected:
  void SetUp() override {
    FreshState::SetUp();
    ASSERT_TRUE(insertMainModule());
    setSignalGraphStartValues();
  }

  FrmGE& window() { return frmGE.get(); }

  // A signal of `bits` bits added to the graph's signal list.
  std::int32_t listSignal(const std::string& name, std::int16_t bits = 1,
                          std::uint8_t notSign = 0) {
    EXPECT_TRUE(T_Signal_Insert(name, name, "", bits, "0", -1, -1, 0, 0, 0, 0, "", 0, 0, 0, "", "",
                                "", 0, 0, 0, -1, ""));
    const std::int32_t s = T_Signal_LastIDX;
    T_Signal[s].SigNotSign = notSign;
    T_SigGraph_SigIDX[++T_SigGraph_Sig_cur] = s;
    return s;
  }
  void listSignals(int count) {
    for (int i = 1; i <= count; ++i) listSignal("S" + std::to_string(i));
  }
  // A clock of `period` added to the time table and to the graph's clock list.
  void listClock(const std::string& name, std::int16_t period) {
    EXPECT_TRUE(T_Clock_Insert(period, name, 1));
    T_SigGraph_ClockIDX[++T_SigGraph_Clock_cur] = static_cast<std::int16_t>(T_Clock_LastIDX);
  }
  // The project's "Main Clock" and count - 1 more.
  void listClocks(int count) {
    for (int i = 1; i <= count; ++i) {
      if (i == 1)
        T_SigGraph_ClockIDX[++T_SigGraph_Clock_cur] = 1;
      else
        listClock("K" + std::to_string(i), 1);
    }
  }

  // Rows 1.. of the ring with times `times` and, per row, the value of each listed signal.
  void record(const std::vector<std::int32_t>& times,
              const std::vector<std::vector<std::string>>& values = {}) {
    for (std::size_t r = 0; r < times.size(); ++r) {
      SigGraphRow& row = Ts_SigGraph[static_cast<std::int32_t>(r + 1)];
      row.Tclk = times[r];
      for (std::int32_t k = 1; k <= T_SigGraph_Sig_cur; ++k)
        row.SigValue[k] = r < values.size() ? values[r][k - 1] : "0";
    }
    globSigGraphWriteRow = static_cast<std::int32_t>(times.size());
    globSigGraphWrapped = 0;
    SysClock_NumOfClk = times.back();
  }
  // Times 0 .. clocks, one row each.
  void recordClocks(std::int32_t clocks) {
    std::vector<std::int32_t> times;
    for (std::int32_t t = 0; t <= clocks; ++t) times.push_back(t);
    record(times);
  }

  platform::HeadlessScope headless;
};

}  // namespace kel::testing
