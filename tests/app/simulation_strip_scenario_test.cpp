// The simulation strip of the editor window driven as a user drives it: the toolbar's Reset,
// Stop and the two managers, Next Clock with the "Do Not Stop Simulation" clocks, the time label.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/frm_mdi.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "editor/frm_ge.h"
#include "platform/input.h"
#include "simulation/evaluation.h"
#include "simview/simulation_strip.h"
#include "tests/app/canvas_scenario_fixture.h"

namespace kel::testing {
namespace {

class SimulationStrip : public CanvasScenario {
 protected:
  // The clocks of the project become exactly `periods` (clock k has period periods[k-1]).
  static void useClocks(const std::vector<std::int16_t>& periods) {
    for (std::int32_t c = 1; c <= T_Clock_cur; ++c) T_Clock[c].VEntry = 0;
    std::int16_t c = 0;
    for (std::int16_t period : periods) {
      ClockRecord& clock = T_Clock[++c];
      clock.Clock = period;
      clock.Naziv = "Clk" + std::to_string(period);
      clock.ID_T_SysClock = 1;
      clock.VEntry = -1;
    }
    T_Clock_cur = c;
    T_Clock_FreeCnt = 0;
    T_Clock_FreeIDX.clear();
  }
  // The "Do Not Stop Simulation" list: `clocks`, then `freed` free records.
  static void doNotStopAt(const std::vector<std::int32_t>& clocks, std::int32_t freed) {
    std::int32_t t = 0;
    for (std::int32_t clock : clocks) {
      T_TriggClk[++t].ID_T_Clock = clock;
      T_TriggClk[t].VEntry = -1;
    }
    for (std::int32_t f = 0; f < freed; ++f) T_TriggClk[++t].VEntry = 0;
    T_TriggClk_cur = t;
    T_TriggClk_FreeCnt = freed;
  }
  static void clickToolbar(int button) {
    platform::input().clickToolButton(frmGE->toolSimul, button);
  }
  static void clickNextClock() { platform::input().clickButton(frmGE->cmdSimul[0]); }
  static std::string timeLabel() { return frmGE->lblToolbar[1].caption(); }
};

struct NextClockCase {
  const char* name;
  std::vector<std::int32_t> doNotStop;
  std::int32_t freedRecords;
  std::int32_t stopsAt;
};

class NextClockStops : public SimulationStrip,
                       public ::testing::WithParamInterface<NextClockCase> {};

// Clocks of periods 1, 2 and 3 from time 0.
TEST_P(NextClockStops, AtTheFirstEdgeOfAWatchedClock) {
  useClocks({1, 2, 3});
  doNotStopAt(GetParam().doNotStop, GetParam().freedRecords);
  clickNextClock();
  EXPECT_EQ(SysClock_NumOfClk, GetParam().stopsAt);
  EXPECT_EQ(timeLabel(), std::to_string(GetParam().stopsAt));
  EXPECT_EQ(globSimulControlsEnabled, -1);
  EXPECT_TRUE(frmGE->cmdSimul[0].enabled());
}

const NextClockCase kNextClockCases[] = {
    {"NoListStopsAtTheFirstEdge", {}, 0, 1},
    {"ListedClocksArePassed", {1, 2}, 0, 3},
    {"ListCoveringEveryClockIsIgnored", {1, 2, 3}, 0, 1},
    {"FreedListRecordsCountTowardsCovering", {1, 2}, 1, 1},
};
INSTANTIATE_TEST_SUITE_P(Cases, NextClockStops, ::testing::ValuesIn(kNextClockCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SimulationStrip, ResetReturnsToTimeZeroAndTheLabelFollows) {
  useClocks({1, 2, 3});
  doNotStopAt({1, 2}, 0);
  clickNextClock();
  ASSERT_EQ(timeLabel(), "3");
  frmGE->txtSimul[0].setVisible(true);
  frmGE->txtSimul[1].setText("7");
  clickToolbar(1);
  EXPECT_EQ(SysClock_NumOfClk, 0);
  EXPECT_EQ(timeLabel(), "0");
  EXPECT_FALSE(frmGE->txtSimul[0].visible());
  EXPECT_EQ(frmGE->txtSimul[1].text(), "");
}

TEST_F(SimulationStrip, StopWhileIdleOnlySetsTheFlagWhichNextClockClears) {
  clickToolbar(9);
  EXPECT_EQ(globStopSimulation, -1);
  useClocks({2});
  clickNextClock();
  EXPECT_EQ(globStopSimulation, 0);
  EXPECT_EQ(SysClock_NumOfClk, 2);
}

// A run stopped during its first yield ends after that pass and restores the strip.
struct RunStopCase {
  const char* name;
  bool byPicture;  // else toolbar button 9
};

class RunStops : public SimulationStrip, public ::testing::WithParamInterface<RunStopCase> {};

TEST_P(RunStops, AfterThePassInWhichTheStopArrives) {
  useClocks({1});
  const std::int32_t pass = fn_Simul_BrPetljiRunSimul(T_Signal.live()) + 1;
  bool sawStopPicture = false;
  backend->post([&] {
    sawStopPicture = frmGE->picRunSimul[1].visible() && !frmGE->cmdSimul[1].visible();
    if (GetParam().byPicture)
      platform::input().clickAt(frmGE->picRunSimul[1], 30, 30);
    else
      clickToolbar(9);
  });
  platform::input().clickButton(frmGE->cmdSimul[1]);
  EXPECT_TRUE(sawStopPicture);
  EXPECT_EQ(SysClock_NumOfClk, pass);
  EXPECT_EQ(timeLabel(), std::to_string(pass));
  EXPECT_FALSE(frmGE->picRunSimul[1].visible());
  EXPECT_TRUE(frmGE->cmdSimul[1].visible());
  EXPECT_EQ(globSimulControlsEnabled, -1);
}

const RunStopCase kRunStopCases[] = {{"StopPicture", true}, {"ToolbarStop", false}};
INSTANTIATE_TEST_SUITE_P(Cases, RunStops, ::testing::ValuesIn(kRunStopCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The close box pressed while Next Clock waits for a far-off edge: the loop ends without
// touching the unloaded editor window.
TEST_F(SimulationStrip, CloseBoxDuringNextClockEndsTheLoop) {
  useClocks({1, 30000});
  doNotStopAt({1}, 0);
  backend->post([this] { frmMDI->unload(platform::kUnloadFormControlMenu); });
  clickNextClock();
  EXPECT_EQ(globAppClosing, -1);
  EXPECT_FALSE(frmGE.isLoaded());
  EXPECT_LT(SysClock_NumOfClk, 30000);
}

TEST_F(SimulationStrip, ToolbarButtonsOpenTheManagers) {
  for (const auto& [button, title] : {std::pair{11, "Trigger"}, std::pair{12, "Signal Graph"}}) {
    clickToolbar(button);
    ASSERT_TRUE(frmDialog.isLoaded()) << button;
    EXPECT_NE(frmDialog->caption().find(title), std::string::npos) << frmDialog->caption();
    platform::input().clickButton(frmDialog->CancelButton);
    EXPECT_FALSE(frmDialog.isLoaded());
  }
}

}  // namespace
}  // namespace kel::testing
