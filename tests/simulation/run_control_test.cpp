// Tests of the run control: which steps each refresh code runs and in what order, the
// "ReConfiguration Always ON" switch, and runs that stop on a trigger with or without message 920.
#include "simulation/run_control.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/window_services.h"
#include "tests/simulation/tick_fixture.h"

namespace kel::testing {
namespace {

using circuit::connect;
using circuit::drive;
using circuit::place;

// Replaces the window callbacks with recorders, so a test can compare the calls made by the run
// control, in order, with an expected list. The lone flip-flop placed here has an open input and
// toggles on every clock, which gives the runs a signal that changes.
class RunControlTest : public TickTest {
 protected:
  void SetUp() override {
    TickTest::SetUp();
    windowServices().canvas.recolourLines = [this] { steps.push_back("recolour"); };
    windowServices().propertyPanel.refill = [this](const std::string&) {
      steps.push_back("properties");
    };
    windowServices().canvas.repaint = [this] { steps.push_back("repaint"); };
    flipFlop = place("TFF");
    q = drive(flipFlop, 2);
  }
  // A 3-bit counter of flip-flops with an AND of its three outputs; returns the AND's output.
  std::int32_t buildCounterWithAllOnesOutput() {
    const std::int32_t second = place("TFF");
    const std::int32_t third = place("TFF");
    const std::int32_t carry = place("AND2/1");
    const std::int32_t all = place("AND3/1");
    const std::int32_t q1 = drive(second, 2);
    const std::int32_t q2 = drive(third, 2);
    // The open first flip-flop is the low bit. The second toggles while q is 1 and the third while
    // q and q1 are both 1, so the three count 0 to 7 and wrap.
    connect(second, 1, q);
    connect(carry, 1, q);
    connect(carry, 2, q1);
    connect(third, 1, drive(carry, 3));
    connect(all, 1, q);
    connect(all, 2, q1);
    connect(all, 3, q2);
    return drive(all, 4);
  }
  // Window calls in the order they arrived. A test that runs several cases has to clear it between
  // them.
  std::vector<std::string> steps;
  std::int32_t flipFlop = 0;
  std::int32_t q = 0;
};

struct RefreshCase {
  const char* code;
  // Expected to set globSimulPrepared and fill Ts_NTV.
  bool prepares;
  bool evaluates;  // a combinational tick at the current time
  bool advances;   // a full tick
  std::vector<std::string> steps;
};

TEST_F(RunControlTest, EachRefreshCodeRunsItsStepsInOrder) {
  // The last three rows show that a code must match whole and in its exact case: "prep" and
  // "Prep-Simul" do nothing, just like an empty code.
  const std::vector<RefreshCase> cases = {
      {"Prep", true, false, false, {}},
      {"Prep-Simul-Boje", true, true, false, {"recolour", "properties"}},
      {"Prep-Simul-Boje-RestWithoutLoad", true, true, false, {"recolour", "properties", "repaint"}},
      {"Simul-Boje", false, true, false, {"recolour", "properties"}},
      {"Simul-Boje-RestWithoutLoad", false, true, false, {"recolour", "properties", "repaint"}},
      {"RestWithoutLoad", false, false, false, {"repaint"}},
      {"FullSimulation", false, false, true, {"recolour", "properties"}},
      {"Boje-RestWithoutLoad", false, false, false, {"recolour", "repaint"}},
      {"Boje", false, false, false, {"recolour"}},
      {"prep", false, false, false, {}},
      {"Prep-Simul", false, false, false, {}},
      {"", false, false, false, {}},
  };
  for (const RefreshCase& c : cases) {
    SCOPED_TRACE(c.code);
    // Starting from 5 rather than 0 separates a clock left alone (5) from one advanced (6) and
    // from one reset. The other globals outlive a case, so they are cleared as well.
    SysClock_NumOfClk = 5;
    globSimulPrepared = 0;
    globSimulationRan = 0;
    Ts_NTV_cur = 0;
    steps.clear();
    Simulacija_Refresh(c.code);
    EXPECT_EQ(globSimulPrepared, c.prepares ? -1 : 0);
    EXPECT_EQ(Ts_NTV_cur > 0, c.prepares);
    // An evaluation and a full tick set the same flag, with -1 as true; the clock count below
    // tells the two apart.
    EXPECT_EQ(globSimulationRan, (c.evaluates || c.advances) ? -1 : 0);
    EXPECT_EQ(SysClock_NumOfClk, c.advances ? 6 : 5);
    EXPECT_EQ(steps, c.steps);
  }
}

TEST_F(RunControlTest, NothingRunsWhileReconfigurationIsOff) {
  mnu_Simulation_ReConfigOnOff.setChecked(false);
  // Between them these codes cover preparation, evaluation, a full tick, recolouring and
  // repainting.
  for (const char* code : {"Prep-Simul-Boje-RestWithoutLoad", "FullSimulation", "Boje",
                           "RestWithoutLoad", "Simul-Boje"}) {
    Simulacija_Refresh(code);
  }
  EXPECT_TRUE(steps.empty());
  EXPECT_EQ(globSimulPrepared, 0);
  EXPECT_EQ(globSimulationRan, 0);
  EXPECT_EQ(SysClock_NumOfClk, 0);
  // The signal still holds its unknown value because no evaluation wrote to it.
  EXPECT_EQ(valueOf(q), "X");
}

TEST_F(RunControlTest, RunOfNoTicksStillClosesTheRun) {
  // Set beforehand so that the clearing by a run without ticks can be seen.
  globRunMode = "MultiClock";
  Simulacija_Running("FullSimulation", 0, -1);
  EXPECT_EQ(globRunMode, "");
  EXPECT_EQ(globTriggPrevStateSet, -1);
  EXPECT_EQ(steps, std::vector<std::string>{"recolour"});
  EXPECT_EQ(SysClock_NumOfClk, 0);
  EXPECT_EQ(globSimulationRan, 0);
}

TEST_F(RunControlTest, MultiClockRunStopsAfterTheTriggerTickWithMessage920) {
  const std::int32_t all = buildCounterWithAllOnesOutput();
  T_Signal[all].SNaziv = "AllOnes";
  Simulacija_Refresh("Prep-Simul-Boje");
  ASSERT_EQ(valueOf(all), "1");  // every flip-flop starts toggled to 1 by its placement
  // This tick wraps the counter from 7 to 0 at time 1, so the trigger is armed while the AND
  // output is 0. Seven more ticks bring the counter to 7 again, at time 8, which ends the run of
  // 150 early.
  Simulacija_Running("FullSimulation", 1, 0);
  ASSERT_TRUE(T_Trigg_Insert(all, 1, "", ""));
  Set_TriggersPrevState();
  globLogSimul.clear();
  globRunMode = "MultiClock";
  Simulacija_Running("FullSimulation", 150, 0);
  EXPECT_EQ(SysClock_NumOfClk, 8);  // the counter is back at 7 after eight more clocks
  EXPECT_EQ(globTriggerStopped, -1);
  EXPECT_EQ(globTriggFiredEvent, 1);
  EXPECT_EQ(globRunMode, "");
  const std::string text =
      "Trigger 'Go Up' activation, at the Time=8, on Signal 'AllOnes' (idx=" + std::to_string(all) +
      "),\r\n       has stopped simulation. ";
  EXPECT_EQ(fn_TriggerStopMessage(1, all), text);
  // The log indents the message's second line on its own.
  EXPECT_NE(globLogSimul.find(text.substr(0, text.find('\r'))), std::string::npos) << globLogSimul;
  EXPECT_NE(globLogSimul.find("has stopped simulation."), std::string::npos);
  EXPECT_NE(globLogSimul.find("Message=920:0.1"), std::string::npos);
  // The search resumes one character past the first hit, so finding nothing proves that the
  // message was logged once.
  EXPECT_EQ(globLogSimul.find("Trigger", globLogSimul.find("Trigger") + 1), std::string::npos);

  // The next run goes on from there.
  globRunMode = "MultiClock";
  // The stop flag is cleared by the new run. The counter moves on from 7 to 0, 1 and 2, so the
  // output does not rise again and all three ticks complete: 8 + 3 = 11.
  Simulacija_Running("FullSimulation", 3, 0);
  EXPECT_EQ(globTriggerStopped, 0);
  EXPECT_EQ(SysClock_NumOfClk, 11);
}

TEST_F(RunControlTest, TriggerStopsSilentlyWithoutTheAlertOrInOneClockRuns) {
  for (const char* runMode : {"MultiClock", "OneClock", ""}) {
    SCOPED_TRACE(runMode);
    // A fresh project for each mode puts the clock back to 0 and drops the previous trigger, so
    // the flip-flop has to be placed again.
    circuit::startProject();
    flipFlop = place("TFF");
    q = drive(flipFlop, 2);
    ASSERT_TRUE(T_Trigg_Insert(q, 99, "", ""));
    Simulacija_Refresh("Prep");
    Set_TriggersPrevState();
    // The alert is off for the MultiClock run and on for the other two, so each case lacks just
    // one of the two conditions for the message.
    mnu_View_TrgAlert.setChecked(std::string(runMode) != "MultiClock");
    globLogSimul.clear();
    globRunMode = runMode;
    Simulacija_Running("FullSimulation", 10, 0);
    EXPECT_EQ(SysClock_NumOfClk, 1);
    EXPECT_EQ(globTriggerStopped, -1);
    EXPECT_EQ(globLogSimul.find("Trigger"), std::string::npos);
  }
}

TEST_F(RunControlTest, DisabledTriggersDoNotStopARun) {
  ASSERT_TRUE(T_Trigg_Insert(q, 99, "", ""));
  Simulacija_Refresh("Prep");
  Set_TriggersPrevState();
  // The same trigger on the same kind of flip-flop ends a run at its first tick when enabled, so
  // four completed ticks show that this switch is honoured.
  globTriggersEnabled = 0;
  Simulacija_Running("FullSimulation", 4, 0);
  EXPECT_EQ(SysClock_NumOfClk, 4);
  EXPECT_EQ(globTriggerStopped, 0);
}

TEST_F(RunControlTest, EveryRunStartsWithAFullEvaluationPass) {
  Simulacija_Refresh("Prep");
  Simulacija_Running("FullSimulation", 2, 0);
  EXPECT_EQ(globEvalPass, 2);
  // A planted 7 becomes 1 even though no tick runs, so the reset belongs to the start of the run
  // and not to a tick.
  globEvalPass = 7;
  Simulacija_Running("FullSimulation", 0, 0);
  EXPECT_EQ(globEvalPass, 1);
}

}  // namespace
}  // namespace kel::testing
