// The particular rules of the signal tables: the signal insert's driver tests, the signal delete's
// follow-up on triggers and graph lists, and the signal-graph list operations with the ring.
#include <string>
#include <utility>

#include "core/window_services.h"
#include "tables_test_fixture.h"

namespace kel::testing {
namespace {

// Exercises the signal, trigger and line tables and the signal-graph lists through their insert,
// delete and list calls, then reads the global tables and counts back. The fixture swaps the
// graph's restore hook for a counter, so a test can tell how many redraws an operation asked for.
// Graph tests first fill the signal list and two ring rows with column-numbered texts. After an
// operation, those texts show which column moved where. Refused inserts are told apart by the code
// left in globSQLxErrCode.
int gRestoreCalls = 0;
void countRestore() { ++gRestoreCalls; }

class SignalTablesTest : public TablesTest {
 protected:
  void SetUp() override {
    TablesTest::SetUp();
    gRestoreCalls = 0;
    windowServices().signalGraph.restore = countRestore;
  }
  // Lists the graph signals and fills ring rows 1 and 8000 with "c<k>" in column k.
  static void setGraphSignals(std::initializer_list<std::int32_t> signals) {
    // Positions count from 1, so k is raised before each write and ends as the list's count.
    // Positions beyond the given signals are not cleared here.
    std::int16_t k = 0;
    for (std::int32_t s : signals) T_SigGraph_SigIDX[++k] = s;
    T_SigGraph_Sig_cur = k;
    for (std::int32_t row : {1, 8000}) {
      // All 24 columns get a text, not just the listed signals' ones, so a shift can be followed
      // to the last column.
      for (int c = 1; c <= 24; ++c) Ts_SigGraph[row].SigValue[c] = "c" + std::to_string(c);
    }
  }
};

TEST_F(SignalTablesTest, DriverTestsUseCodes10002And10003) {
  buildMinimalDesign();
  const std::int32_t o = addObject();
  auto insertDriven = [](std::int32_t object, std::int16_t connector) {
    // Object and connector are passed straight through as the driver; -1 for both means no driver,
    // and the insert then succeeds without an object to refer to.
    return T_Signal_Insert("S", "S", "", 1, "0", object, connector, 0, 0, 0, 0, "", 0, 0, 0, "", "",
                           "", 0, 0, 0, -1, "");
  };
  EXPECT_TRUE(insertDriven(o, 3));
  EXPECT_TRUE(insertDriven(-1, -1));
  EXPECT_FALSE(insertDriven(o, 4));  // the type has three connectors
  EXPECT_EQ(globSQLxErrCode, kSqlRef3Free);
  ASSERT_TRUE(T_Object_Delete(o));
  // Connector 3 was accepted while the object lived. With the object freed the same call is
  // refused with the object's code, not the connector's.
  EXPECT_FALSE(insertDriven(o, 3));
  EXPECT_EQ(globSQLxErrCode, kSqlRef2Free);
  // A refused insert sets the last index to -1 and adds no row: the count stays at the two
  // accepted signals.
  EXPECT_EQ(T_Signal_LastIDX, -1);
  EXPECT_EQ(T_Signal_cur, 2);
}

TEST_F(SignalTablesTest, PortTipOutsideAByteEndsTheProgram) {
  // 256 is one more than a byte holds. The throw must come before the row is counted, which the
  // next line checks.
  EXPECT_ANY_THROW(T_Signal_Insert("S", "S", "", 1, "0", -1, -1, 0, 0, 0, 256, "", 0, 0, 0, "", "",
                                   "", 0, 0, 0, -1, ""));
  EXPECT_EQ(T_Signal_cur, 0);
  EXPECT_TRUE(T_Signal_Insert("S", "S", "", 1, "0", -1, -1, 0, 0, 0, 12, "", 0, 0, 0, "", "", "", 0,
                              0, 0, -1, ""));
  EXPECT_EQ(T_Signal[1].PortTip, 12);
}

TEST_F(SignalTablesTest, LineInsertAcceptsNoSignalAndRefusesAFreeOne) {
  EXPECT_EQ(addLine(), 1);
  EXPECT_EQ(T_Line[1].ID_T_Sig, -1);
  const std::int32_t s = addSignal();
  ASSERT_TRUE(T_Signal_Delete(s));
  // Both ends are on objects here, yet the code reported is that of the freed signal.
  EXPECT_FALSE(T_Line_Insert("O", "O", 1, 1, 1, 1, s, 0, 0, 0, "", "", 1, 0));
  EXPECT_EQ(globSQLxErrCode, kSqlRef1Free);
}

TEST_F(SignalTablesTest, SignalDeleteFreesItsTriggersAndGraphEntriesWithOneRedraw) {
  const std::int32_t keep = addSignal("keep");
  const std::int32_t s = addSignal("gone");
  ASSERT_TRUE(T_Trigg_Insert(s, 1, "0", ""));
  ASSERT_TRUE(T_Trigg_Insert(keep, 1, "0", ""));
  ASSERT_TRUE(T_Trigg_Insert(s, 81, "0", "1"));
  // The deleted signal stands at positions 1 and 3, on both sides of the kept one, so both entries
  // must go and the kept one must move.
  setGraphSignals({s, keep, s});

  ASSERT_TRUE(T_Signal_Delete(s));
  EXPECT_EQ(T_Trigg[1].VEntry, 0);
  EXPECT_EQ(T_Trigg[2].VEntry, -1);
  EXPECT_EQ(T_Trigg[3].VEntry, 0);
  EXPECT_EQ(T_SigGraph_Sig_cur, 1);
  EXPECT_EQ(T_SigGraph_SigIDX[1], keep);
  EXPECT_EQ(T_SigGraph_SigIDX[2], 0);
  EXPECT_EQ(Ts_SigGraph[1].SigValue[1], "c2");  // the kept signal's column moved to 1
  EXPECT_EQ(Ts_SigGraph[8000].SigValue[1], "c2");
  // Two positions were removed but only one redraw is asked for.
  EXPECT_EQ(gRestoreCalls, 1);
}

TEST_F(SignalTablesTest, DeletingAnAlreadyFreeSignalStillCleansTriggersAndGraph) {
  const std::int32_t s = addSignal();
  ASSERT_TRUE(T_Trigg_Insert(s, 1, "0", ""));
  ASSERT_TRUE(T_Signal_Delete(s));
  // Written directly, as the project reader does.
  T_Trigg[1].VEntry = -1;
  // The trigger was made live by hand, so the free count has to be set back to match it.
  T_Trigg_FreeCnt = 0;
  setGraphSignals({s});
  gRestoreCalls = 0;

  EXPECT_TRUE(T_Signal_Delete(s));
  // The signal was already free, so the second delete must not count it again.
  EXPECT_EQ(T_Signal_FreeCnt, 1);
  EXPECT_EQ(T_Trigg[1].VEntry, 0);
  EXPECT_EQ(T_SigGraph_Sig_cur, 0);
  EXPECT_EQ(gRestoreCalls, 1);
}

TEST_F(SignalTablesTest, RemovingAPositionShiftsTheListAndItsRingColumns) {
  setGraphSignals({7, 9, 4});
  T_SigGraph_Signal_SpecDelete("RbSloga", 3);
  EXPECT_EQ(T_SigGraph_Sig_cur, 2);
  EXPECT_EQ(T_SigGraph_SigIDX[1], 7);
  EXPECT_EQ(T_SigGraph_SigIDX[2], 9);
  for (int j = 3; j <= 24; ++j) EXPECT_EQ(T_SigGraph_SigIDX[j], 0) << j;
  EXPECT_EQ(Ts_SigGraph[1].SigValue[2], "c2");
  // Removing position 3 moves columns 4 to 24 one to the left: "c4" lands in 3 and "c24" in 23.
  // Column 24 has no right neighbour and keeps its text.
  EXPECT_EQ(Ts_SigGraph[1].SigValue[3], "c4");
  EXPECT_EQ(Ts_SigGraph[1].SigValue[23], "c24");
  EXPECT_EQ(Ts_SigGraph[1].SigValue[24], "c24");
  EXPECT_FALSE(Ts_SigGraph.allocated(4000));  // rows never written stay without storage
  EXPECT_EQ(gRestoreCalls, 1);
}

TEST_F(SignalTablesTest, GapsAreClosedWithoutMovingColumnsOrRedrawing) {
  setGraphSignals({5, 0, 8});
  // With -1 no position is removed; only the zero at position 2 is closed. Signal 8 moves to
  // position 2 while ring column 2 still holds "c2".
  T_SigGraph_Signal_SpecDelete("RbSloga", -1);
  EXPECT_EQ(T_SigGraph_Sig_cur, 2);
  EXPECT_EQ(T_SigGraph_SigIDX[2], 8);
  EXPECT_EQ(T_SigGraph_SigIDX[3], 0);
  EXPECT_EQ(Ts_SigGraph[1].SigValue[2], "c2");
  EXPECT_EQ(gRestoreCalls, 0);

  T_SigGraph_Signal_SpecDelete("Clear", 0);
  EXPECT_EQ(T_SigGraph_Sig_cur, 0);
  for (int j = 1; j <= 24; ++j) EXPECT_EQ(T_SigGraph_SigIDX[j], 0);
  EXPECT_EQ(gRestoreCalls, 0);
}

TEST_F(SignalTablesTest, ClockListOperations) {
  T_SigGraph_ClockIDX[1] = 5;
  T_SigGraph_ClockIDX[3] = 8;
  T_SigGraph_ClockIDX[32] = 5;  // positions past the old count are looked at too
  T_SigGraph_Clock_cur = 3;
  // The list 5, 0, 8 with another 5 at position 32 packs to 5, 8, 5, so the count is 3 again
  // although an entry was pulled in from beyond it.
  T_SigGraph_Clock_SpecDelete("RbSloga", -1);
  EXPECT_EQ(T_SigGraph_Clock_cur, 3);
  EXPECT_EQ(T_SigGraph_ClockIDX[2], 8);
  EXPECT_EQ(T_SigGraph_ClockIDX[3], 5);
  EXPECT_EQ(T_SigGraph_ClockIDX[32], 0);

  // Here the number is a clock index, not a position: both entries holding 5 go and 8 moves to
  // position 1.
  T_SigGraph_Clock_SpecDelete("Clock", 5);
  EXPECT_EQ(T_SigGraph_Clock_cur, 1);
  EXPECT_EQ(T_SigGraph_ClockIDX[1], 8);

  T_SigGraph_Clock_SpecDelete("Clear", 0);
  EXPECT_EQ(T_SigGraph_Clock_cur, 0);
  EXPECT_EQ(T_SigGraph_ClockIDX[1], 0);
  EXPECT_EQ(gRestoreCalls, 0);
}

}  // namespace
}  // namespace kel::testing
