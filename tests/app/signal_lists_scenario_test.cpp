// The Signal Graph Manager and the Trigger Manager driven as a user drives them: pickers, event,
// value, Add, Up, Remove, OK and Cancel; then a run of the engine stopped by the stored trigger.
#include <gtest/gtest.h>

#include <string>

#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "dialog/signal_lists_dialog.h"
#include "platform/input.h"
#include "simulation/evaluation.h"
#include "simulation/history_ring.h"
#include "simulation/run_control.h"
#include "simulation/triggers.h"
#include "tests/app/canvas_scenario_fixture.h"
#include "tests/simulation/circuit_builder.h"

namespace kel::testing {
namespace {

using platform::input;

class SignalListsScenario : public CanvasScenario {
 protected:
  void SetUp() override {
    CanvasScenario::SetUp();
    const std::int32_t counter = circuit::place("COUNTERinc");
    load = circuit::freeSignal("0", 1, false, "Load");
    circuit::connect(counter, 1, load);
    circuit::connect(counter, 2, circuit::freeSignal("0000", 16, false, "Start"));
    // A name the editor refuses but a project file can hold.
    count = circuit::drive(counter, 3, 0, "D[3]");
    const std::int32_t gate = circuit::place("AND2/1");
    circuit::connect(gate, 1, load);
    circuit::connect(gate, 2, circuit::freeSignal("1", 1, false, "One"));
    carry = circuit::drive(gate, 3, 0, "Carry");
    Simulacija_Refresh("Prep");
  }
  static FrmDialog& window() { return *frmDialog; }
  // Chooses the entry of `list` whose item data is `data`, as a click on it.
  static void choose(platform::ListControl& list, std::int32_t data) {
    for (int i = 0; i < list.listCount(); ++i)
      if (list.itemData(i) == data) return input().chooseItem(list, i);
    FAIL() << data << " not offered";
  }
  static void button(int index) { input().clickButton(window().cmdTrigSG[index]); }
  static void typeValue(const std::string& text) {
    input().focus(window().txtTriggEventsValue);
    input().typeText(window(), text);
  }

  std::int32_t load = 0, count = 0, carry = 0;  // carry: Load AND 1
};

TEST_F(SignalListsScenario, TriggerManagerStoresWhatTheUserPickedAndTheRunStopsThere) {
  // Cancel first: nothing reaches the tables.
  Taster_ListsOfSignals("Triggers");
  ASSERT_TRUE(frmDialog.isLoaded());
  choose(window().cmbPCModules[1], 1);
  choose(window().cmbPCSignals[1], carry);
  button(0);
  button(5);
  input().clickButton(window().CancelButton);
  EXPECT_FALSE(frmDialog.isLoaded());
  EXPECT_EQ(T_Trigg_cur, 0);
  EXPECT_EQ(T_TriggClk_cur, 0);

  Taster_ListsOfSignals("Triggers");
  choose(window().cmbPCSignals[1], carry);
  choose(window().cmbTriggEvents, 1);  // Go Up
  button(0);
  choose(window().cmbPCSignals[1], count);
  // The edge event is not offered for 16 bits: the picker fell back to General Change.
  EXPECT_EQ(window().cmbTriggEvents.itemData(window().cmbTriggEvents.listIndex()), 99);
  choose(window().cmbTriggEvents, 81);
  EXPECT_TRUE(window().txtTriggEventsValue.visible());
  typeValue("3x");  // the x is dropped
  EXPECT_EQ(window().txtTriggEventsValue.text(), "3");
  button(0);
  choose(window().cmbPCSignals[1], carry);
  choose(window().cmbTriggEvents, 99);  // the same signal with another event
  button(0);
  ASSERT_EQ(window().lstPCList[1].listCount(), 3);
  EXPECT_EQ(
      window().lstPCList[1].list(1),
      "  2.  D[3]  (id=" + std::to_string(count) + ").['Go To Value=0003'.81],  " +
          window().lstPCList[1].list(1).substr(window().lstPCList[1].list(1).rfind("],  ") + 4));
  input().chooseItem(window().lstPCList[1], 0);
  button(1);  // Remove the Carry trigger
  input().chooseItem(window().lstPCList[1], 1);
  button(3);  // Up: Carry before D[3]
  EXPECT_EQ(window().lstPCList[1].list(0).substr(0, 11), "  1.  Carry");
  EXPECT_EQ(window().lstPCList[1].list(1).substr(0, 10), "  2.  D[3]");
  button(5);  // the main clock, "Do Not Stop Simulation"
  input().clickButton(window().OKButton);
  EXPECT_FALSE(frmDialog.isLoaded());

  ASSERT_EQ(T_Trigg_cur, 2);
  EXPECT_EQ(T_Trigg[1].ID_T_Sig, carry);
  EXPECT_EQ(T_Trigg[1].EventID, 99);
  EXPECT_EQ(T_Trigg[2].ID_T_Sig, count);
  EXPECT_EQ(T_Trigg[2].EventID, 81);
  EXPECT_EQ(T_Trigg[2].EventValue, "0003");
  EXPECT_EQ(T_Trigg[2].PrevState, T_Signal[count].Stanje);
  // Every live clock marked: the list is refused, the triggers stay.
  EXPECT_EQ(T_TriggClk_cur, 0);
  EXPECT_EQ(globOKButton_Click, 0);

  globRunMode = "MultiClock";
  Simulacija_Running("FullSimulation", 40, 0);
  EXPECT_EQ(globTriggerStopped, -1);
  EXPECT_EQ(globTriggFiredSignal, count);
  EXPECT_EQ(T_Signal[count].Stanje, "0003");
  EXPECT_LT(SysClock_NumOfClk, 40);

  // Reopened, the rows come back from the records with their events.
  Taster_ListsOfSignals("Triggers");
  ASSERT_EQ(window().lstPCList[1].listCount(), 2);
  EXPECT_EQ(window().lstPCList[1].list(1).substr(0, 42),
            "  2.  D[3]  (id=" + std::to_string(count) + ").['Go To Value=0003'.81]");
  input().clickButton(window().CancelButton);
}

TEST_F(SignalListsScenario, SignalGraphManagerWritesTheGraphLists) {
  Taster_ListsOfSignals("SignalGraph");
  EXPECT_EQ(window().caption(), " Signal Graph Manager Box ");
  choose(window().cmbPCSignals[1], count);
  button(0);
  choose(window().cmbPCSignals[1], carry);
  button(0);
  button(5);
  input().chooseItem(window().lstPCList[1], 1);
  button(3);
  input().clickButton(window().OKButton);
  EXPECT_FALSE(frmDialog.isLoaded());
  EXPECT_EQ(T_SigGraph_Sig_cur, 2);
  EXPECT_EQ(T_SigGraph_SigIDX[1], carry);
  EXPECT_EQ(T_SigGraph_SigIDX[2], count);
  EXPECT_EQ(T_SigGraph_Clock_cur, 1);
  EXPECT_EQ(T_SigGraph_ClockIDX[1], 1);
}

}  // namespace
}  // namespace kel::testing
