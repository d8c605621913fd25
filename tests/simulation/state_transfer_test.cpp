// Tests of the state transfer: the reset to time 0 (objects, generators, memories, time), the
// nearest snapshots of a time, moving to a snapshot and back to the latest state, and the
// latest state kept when a backward step finds no snapshot.
#include "simulation/state_transfer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/tables_design.h"
#include "simulation/defrag_cleanup.h"
#include "simulation/snapshots.h"
#include "simulation_fixture.h"

namespace kel::testing {
namespace {

class StateTransferTest : public SimulationTest {
 protected:
  void SetUp() override {
    SimulationTest::SetUp();
    const std::int16_t and2 = typeNamed("AND2/1");
    gate = placeObject(and2, {}, 0, "", std::string("1"));
    T_Object[gate].Stanje_Out_ps = "0";
    T_Object[gate].Stanje_In = "11";
    generator = placeObject(6, {}, 4, "", std::string("7"));  // a 4-bit generator
    T_Object[generator].Stanje_In = "def-now";
    T_Object[generator].Stanje_Out_ps = "2~def-start";
    ASSERT_TRUE(T_SpMemory_Insert(16, 16, "1", 0, "CUR", "START"));
    memory = T_SpMemory_LastIDX;
    SysClock_NumOfClk = 340;
  }

  // Fills snapshot slot `slot` taken at `time` with the given output states of the gate and the
  // generator.
  void snapshot(std::int32_t slot, std::int32_t time, const std::string& gateOut,
                const std::string& generatorOut, std::int16_t used = -1) {
    OVS_SlotTclk[slot] = time;
    OVS_SlotUsed[slot] = used;
    OVS_ObjStanje[gate][slot] = gateOut;
    OVS_ObjStanje[generator][slot] = generatorOut;
  }
  std::string memoryRow(std::int32_t row) const {
    return T_SpMemory[memory].SpMemoryConteiner.TekuceStanje[row];
  }

  std::int32_t gate = 0;
  std::int32_t generator = 0;
  std::int16_t memory = 0;
};

TEST_F(StateTransferTest, ResetRestoresTheStartingStateAtTimeZero) {
  // A generator whose start form lacks the definition gets it completed for the next reset.
  const std::int32_t plainGenerator = placeObject(6, {}, 0, "", std::string("4"));
  T_Object[plainGenerator].Stanje_In = "def-plain";
  T_Object[plainGenerator].Stanje_Out_ps = "1";
  T_SpMemory[memory].SpMemoryConteiner.TekuceStanje[2048] = "LAST";
  globTclkLatest = 90;

  for (int pass = 1; pass <= 2; ++pass) {  // a second reset at time 0 gives the same state
    SCOPED_TRACE(pass);
    Simulacija_TransferStanja("SetPocStanje", 0);
    EXPECT_EQ(T_Object[gate].Stanje_Out, "0");
    EXPECT_EQ(T_Object[gate].Stanje_In, kReEvaluationMarker);
    EXPECT_EQ(T_Object[generator].Stanje_Out, "2");
    EXPECT_EQ(T_Object[generator].Stanje_In, "def-start");
    EXPECT_EQ(T_Object[plainGenerator].Stanje_Out, "1");
    EXPECT_EQ(T_Object[plainGenerator].Stanje_In, "def-plain");
    EXPECT_EQ(T_Object[plainGenerator].Stanje_Out_ps, "1~def-plain");
    EXPECT_EQ(memoryRow(1), "START");
    EXPECT_EQ(memoryRow(2048), "START");
    EXPECT_EQ(SysClock_NumOfClk, 0);
    EXPECT_EQ(globTclkLatest, 0);
    EXPECT_EQ(globBrowsingSnapshots, 0);
  }
}

TEST_F(StateTransferTest, NearestSnapshotsPerGroupAndOverall) {
  snapshot(1, 100, "", "");
  snapshot(2, 200, "", "");
  snapshot(3, 300, "", "");
  snapshot(4, 150, "", "", 0);  // not marked used
  snapshot(9, 180, "", "");
  snapshot(11, 250, "", "");
  snapshot(12, 0, "", "");  // empty

  Simulacija_TransferStanja_PripremaIndeksa(200);
  EXPECT_EQ(globSnapshotPrev[1], 1);
  EXPECT_EQ(globSnapshotNext[1], 3);
  EXPECT_EQ(globSnapshotPrev[2], 9);
  EXPECT_EQ(globSnapshotNext[2], 0);
  EXPECT_EQ(globSnapshotNext[3], 11);
  EXPECT_EQ(globSnapshotPrev[0], 9);  // 180 is later than 100
  EXPECT_EQ(globSnapshotNext[0], 3);  // slots 11 and 12 count only while browsing

  globBrowsingSnapshots = -1;
  Simulacija_TransferStanja_PripremaIndeksa(200);
  EXPECT_EQ(globSnapshotNext[0], 11);
}

TEST_F(StateTransferTest, BrowsingToASnapshotAndBackRestoresTheLatestState) {
  snapshot(1, 100, "0", "5");
  snapshot(2, 300, "1", "6");
  SysClock_NumOfClk = 500;

  Simulacija_TransferStanja("Set_MaxPrev", 500);
  EXPECT_EQ(SysClock_NumOfClk, 300);
  EXPECT_EQ(globBrowsingSnapshots, -1);
  EXPECT_EQ(globTclkLatest, 500);
  EXPECT_EQ(T_Object[gate].Stanje_Out, "1");
  EXPECT_EQ(T_Object[gate].Stanje_In, kReEvaluationMarker);
  EXPECT_EQ(T_Object[generator].Stanje_Out, "6");
  EXPECT_EQ(T_Object[generator].Stanje_In, "def-now");  // a generator keeps its definition
  EXPECT_EQ(T_Object[generator].Stanje_Tcurr, "7~def-now");

  Simulacija_TransferStanja("Set_MaxPrev", 300);
  EXPECT_EQ(SysClock_NumOfClk, 100);
  EXPECT_EQ(globTclkLatest, 500);  // the latest state is kept once
  EXPECT_EQ(T_Object[gate].Stanje_Tcurr, "1");

  Simulacija_TransferStanja("Set_MinNext", 100);
  EXPECT_EQ(SysClock_NumOfClk, 300);
  // No later snapshot while browsing: back to the latest state.
  Simulacija_TransferStanja("Set_MinNext", 300);
  EXPECT_EQ(SysClock_NumOfClk, 500);
  EXPECT_EQ(globBrowsingSnapshots, 0);
  EXPECT_EQ(globTclkLatest, 0);
  EXPECT_EQ(T_Object[gate].Stanje_Out, "1");
  EXPECT_EQ(T_Object[generator].Stanje_Out, "7");
  EXPECT_EQ(T_Object[generator].Stanje_In, "def-now");
  EXPECT_EQ(memoryRow(1), "CUR");  // the memory's content survives the round trip
}

// An object placed while an earlier state is shown has no latest state and no snapshot of its
// outputs: moving to a snapshot or back to the latest state keeps the outputs it has, never an
// empty or other text (the project would no longer save).
TEST_F(StateTransferTest, AnObjectPlacedWhileBrowsingKeepsItsOutputs) {
  snapshot(1, 100, "0", "5");
  snapshot(2, 300, "1", "6");
  SysClock_NumOfClk = 500;
  Simulacija_TransferStanja("Set_MaxPrev", 500);
  ASSERT_EQ(SysClock_NumOfClk, 300);
  const std::int32_t placed = placeObject(6, {}, 8, "", std::string("3C"));
  T_Object[placed].Stanje_In = "def-placed";
  const std::int32_t wider = placeObject(typeNamed("AND2/1"), {}, 0, "", std::string("0"));
  T_Object[wider].Stanje_Tcurr = "1F";  // left by an earlier object of that index

  Simulacija_TransferStanja("Set_MaxPrev", 300);
  ASSERT_EQ(SysClock_NumOfClk, 100);
  EXPECT_EQ(T_Object[placed].Stanje_Out, "3C");
  EXPECT_EQ(T_Object[generator].Stanje_Out, "5");
  Simulacija_TransferStanja("Set_MinNext", 100);
  Simulacija_TransferStanja("Set_MinNext", 300);
  ASSERT_EQ(globBrowsingSnapshots, 0);
  EXPECT_EQ(T_Object[placed].Stanje_Out, "3C");
  EXPECT_EQ(T_Object[placed].Stanje_In, "def-placed");
  EXPECT_EQ(T_Object[wider].Stanje_Out, "0");
  EXPECT_EQ(T_Object[generator].Stanje_Out, "7");
}

// A backward step with no earlier snapshot falls back to the starting state but stays in the
// browsing state; the way back must find the latest state (objects, memories, time) again.
TEST_F(StateTransferTest, BackwardStepWithoutSnapshotKeepsTheLatestStateForTheWayBack) {
  Simulacija_TransferStanja("Set_MaxPrev", 0);
  EXPECT_EQ(SysClock_NumOfClk, 0);
  EXPECT_EQ(globBrowsingSnapshots, -1);
  EXPECT_EQ(T_Object[gate].Stanje_Out, "0");
  EXPECT_EQ(memoryRow(1), "START");

  Simulacija_TransferStanja("Set_MinNext", 0);
  EXPECT_EQ(SysClock_NumOfClk, 340);
  EXPECT_EQ(globBrowsingSnapshots, 0);
  EXPECT_EQ(T_Object[gate].Stanje_Out, "1");
  EXPECT_EQ(T_Object[generator].Stanje_Out, "7");
  EXPECT_EQ(T_Object[generator].Stanje_In, "def-now");
  EXPECT_EQ(memoryRow(1), "CUR");
}

TEST_F(StateTransferTest, ForwardStepAtTheLatestStateOnlyMarksForReEvaluation) {
  Simulacija_TransferStanja("Set_MinNext", 0);
  EXPECT_EQ(SysClock_NumOfClk, 340);
  EXPECT_EQ(globBrowsingSnapshots, 0);
  EXPECT_EQ(T_Object[gate].Stanje_Out, "1");
  EXPECT_EQ(T_Object[gate].Stanje_In, kReEvaluationMarker);
  EXPECT_EQ(T_Object[generator].Stanje_In, "def-now");
  EXPECT_EQ(memoryRow(1), "CUR");
}

}  // namespace
}  // namespace kel::testing
