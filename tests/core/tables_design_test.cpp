// The particular rules of the design tables: reference tests of the module insert, the clock
// delete and what it removes, blanking of deleted modules and memories, memory and sub-module
// port refusals, and the range delete of the connector links.
#include <utility>

#include "tables_test_fixture.h"
#include "tests/common/param_names.h"

namespace kel::testing {
namespace {

using DesignTablesTest = TablesTest;

// Module 2 and clock 2 are both freed first, so an insert naming both has two bad references, and
// the code shows which was tested first. The clock is reference 1 and the parent reference 2.
TEST_F(DesignTablesTest, ModuleInsertTestsTheClockBeforeTheParent) {
  buildMinimalDesign();
  ASSERT_TRUE(T_Module_Insert("Sub", 1, 1, 0, 0, "", 0, 100, ""));  // module 2
  ASSERT_TRUE(T_Module_Delete(2));
  ASSERT_TRUE(T_Clock_Insert(2, "Second", 1));  // clock 2
  ASSERT_TRUE(T_Clock_Delete(2));

  EXPECT_FALSE(T_Module_Insert("X", 2, 2, 0, 0, "", 0, 100, ""));
  EXPECT_EQ(globSQLxErrCode, kSqlRef1Free);
  EXPECT_FALSE(T_Module_Insert("X", 2, 1, 0, 0, "", 0, 100, ""));
  EXPECT_EQ(globSQLxErrCode, kSqlRef2Free);
  EXPECT_EQ(T_Module_LastIDX, -1);
  // Parent 0 means no parent and is accepted. The insert takes the freed index 2, which the two
  // refusals did not use up.
  EXPECT_TRUE(T_Module_Insert("X", 0, 1, 0, 0, "", 0, 100, ""));
  EXPECT_EQ(T_Module_LastIDX, 2);
}

TEST_F(DesignTablesTest, ClockInsertTakesTheSystemClockOfRecordOne) {
  T_SysClock[1].SysClock = 3;
  T_SysClock[1].VEntry = -1;
  ASSERT_TRUE(T_Clock_Insert(4, "C", 7));
  // The value comes from the SysClock field of system clock record 1, not from its index or from
  // an argument of the insert.
  EXPECT_EQ(T_Clock[1].ID_T_SysClock, 3);
  EXPECT_EQ(T_Clock[1].Clock, 4);
}

TEST_F(DesignTablesTest, ClockInUseByALiveModuleIsRefusedNamingTheModule) {
  buildMinimalDesign();
  ASSERT_TRUE(T_Clock_Insert(2, "Second", 1));
  ASSERT_TRUE(T_Module_Insert("Sub", 1, 2, 0, 0, "", 0, 100, ""));  // module 2 on clock 2

  EXPECT_FALSE(T_Clock_Delete(2));
  // A refused delete leaves the clock's name in place and puts nothing on the free stack.
  EXPECT_EQ(globSQLxErrCode, kSqlRef1Free);
  EXPECT_EQ(globSQLxErrIDX, 2);
  EXPECT_EQ(T_Clock[2].Naziv, "Second");
  EXPECT_EQ(T_Clock_FreeCnt, 0);

  // A clock that only a deleted module names can go.
  ASSERT_TRUE(T_Module_Delete(2));
  EXPECT_TRUE(T_Clock_Delete(2));
  // A successful delete sets the error index back to -1, so the 2 left by the refusal does not
  // linger.
  EXPECT_EQ(globSQLxErrIDX, -1);
  EXPECT_EQ(T_Clock[2].Naziv, "-");
  EXPECT_EQ(T_Clock[2].Clock, 0);
  EXPECT_EQ(T_Clock[2].ID_T_SysClock, 0);
  EXPECT_EQ(T_Clock_FreeCnt, 1);
}

TEST_F(DesignTablesTest, DeletedClockLeavesTheDoNotStopAndGraphListsEvenWhenAlreadyFree) {
  buildMinimalDesign();
  ASSERT_TRUE(T_Clock_Insert(2, "Second", 1));
  ASSERT_TRUE(T_TriggClk_Insert(2));
  ASSERT_TRUE(T_TriggClk_Insert(1));
  ASSERT_TRUE(T_Clock_Delete(2));
  // Row 1 of the list named clock 2 and is freed with it; row 2 names clock 1 and stays live.
  EXPECT_EQ(T_TriggClk[1].VEntry, 0);
  EXPECT_EQ(T_TriggClk[2].VEntry, -1);

  // The graph list is written directly (as the project reader does) naming the free clock.
  T_SigGraph_ClockIDX[1] = 2;
  T_SigGraph_ClockIDX[2] = 1;
  T_SigGraph_ClockIDX[3] = 2;
  T_SigGraph_Clock_cur = 3;
  // The clock is already free, yet the delete still succeeds and cleans the graph list. A project
  // that was read in with a stale entry can thus be put right.
  EXPECT_TRUE(T_Clock_Delete(2));
  EXPECT_EQ(T_Clock_FreeCnt, 1);  // not pushed twice
  // The list 2, 1, 2 is closed up around the removed entries: clock 1 moves to place 1, and the
  // places behind the new count are set to 0.
  EXPECT_EQ(T_SigGraph_Clock_cur, 1);
  EXPECT_EQ(T_SigGraph_ClockIDX[1], 1);
  EXPECT_EQ(T_SigGraph_ClockIDX[2], 0);
  EXPECT_EQ(T_SigGraph_ClockIDX[3], 0);
}

TEST_F(DesignTablesTest, DeletedModuleIsBlankedSoChildWalksDoNotFindIt) {
  buildMinimalDesign();
  ASSERT_TRUE(T_Module_Insert("Sub", 1, 1, 0, 0, "T", 0, 100, "1,2,3"));
  T_Module[2].locDesc = "d";
  T_Module[2].locNote = "n";
  T_Module[2].locMisc = "m";
  ASSERT_TRUE(T_Module_Delete(2));
  const ModuleRecord& m = T_Module[2];
  EXPECT_EQ(m.Naziv, "-");
  // With the parent reference at 0, a search for the children of module 1 that compares only this
  // field no longer meets the deleted record.
  EXPECT_EQ(m.ID_T_Module, 0);
  EXPECT_EQ(m.ID_T_Clock, 0);
  EXPECT_EQ(m.locDesc + m.locNote + m.locMisc, "");
  EXPECT_EQ(m.NonPortConn, "1,2,3");  // other fields stay
  EXPECT_EQ(m.VEntry, 0);
}

TEST_F(DesignTablesTest, ObjectInsertTestsModuleAndTypeAndClearsTheSnapshotState) {
  buildMinimalDesign();
  // Module 1 is live but type 2 is not, so the second reference is the one refused.
  EXPECT_FALSE(T_Object_Insert("X", 1, 2, 0, 0, "", "", "", 0, 0, 0, "", "", -1));
  EXPECT_EQ(globSQLxErrCode, kSqlRef2Free);
  const std::int32_t o = addObject();
  T_Object[o].Stanje_Tcurr = "old";
  T_Object[o].Aux1 = -1;
  ASSERT_TRUE(T_Object_Delete(o));
  // The freed index comes back with the snapshot text cleared, but Aux1 keeps its -1. Code that
  // uses Aux1 cannot count on a new object starting at 0.
  EXPECT_EQ(addObject(), o);
  EXPECT_EQ(T_Object[o].Stanje_Tcurr, "");
  EXPECT_EQ(T_Object[o].Aux1, -1);
}

// The limit is tested before the object list. With all 65 memories live, the list "999" would also
// fail as a free reference, yet the code reported is the one for a full table.
TEST_F(DesignTablesTest, MemoryInsertRefusesWhenAll65AreLiveBeforeTestingObjects) {
  buildMinimalDesign();
  for (int i = 0; i < 65; ++i) ASSERT_TRUE(T_SpMemory_Insert(16, 16, "0", 0, "", ""));
  EXPECT_FALSE(T_SpMemory_Insert(16, 16, "999", 0, "", ""));  // 999 is a free object
  EXPECT_EQ(globSQLxErrCode, kSqlAllInUse);
  EXPECT_EQ(T_SpMemory_LastIDX, -1);

  ASSERT_TRUE(T_SpMemory_Delete(30));
  EXPECT_TRUE(T_SpMemory_Insert(16, 16, "0", 0, "", ""));
  // The only free record is the one just deleted, so the insert returns index 30.
  EXPECT_EQ(T_SpMemory_LastIDX, 30);
}

struct MemoryListCase {
  const char* list;
  // The expected error code; 0 means that the insert is accepted.
  std::int16_t code;
};

class MemoryObjectListTest : public TablesTest,
                             public ::testing::WithParamInterface<MemoryListCase> {};

// Object 12 is live and object 13 is freed. Entries of 0 and an empty list pass without a test,
// while a freed object is refused whether it comes first or last.
TEST_P(MemoryObjectListTest, TestsEveryListedObjectAboveZeroInOrder) {
  buildMinimalDesign();
  for (int i = 0; i < 13; ++i) addObject();
  ASSERT_TRUE(T_Object_Delete(13));
  EXPECT_EQ(T_SpMemory_Insert(8, 8, GetParam().list, 0, "", ""), GetParam().code == 0);
  EXPECT_EQ(globSQLxErrCode, GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(Lists, MemoryObjectListTest,
                         ::testing::Values(MemoryListCase{"0", 0}, MemoryListCase{"0,12", 0},
                                           MemoryListCase{"12,13", kSqlRef1Free},
                                           MemoryListCase{"13,0", kSqlRef1Free},
                                           MemoryListCase{"", 0}),
                         [](const ::testing::TestParamInfo<MemoryListCase>& info) {
                           return caseName(info.index, info.param.list);
                         });

TEST_F(DesignTablesTest, ReusedMemoryTakesItsContentFromTheInsertNotTheFormerOccupant) {
  buildMinimalDesign();
  ASSERT_TRUE(T_SpMemory_Insert(16, 16, "0", 1, "AB", "CD"));
  T_SpMemory[1].SpMemoryConteiner.Tcurr[7] = "77";
  ASSERT_TRUE(T_SpMemory_Delete(1));
  const SpMemoryRecord& freed = T_SpMemory[1];
  // The delete blanks the contents, checked here at the first and last cells, but leaves the
  // dimensions for the next insert to overwrite.
  EXPECT_EQ(freed.SpMemoryConteiner.TekuceStanje[1], "");
  EXPECT_EQ(freed.SpMemoryConteiner.PocetnoStanje[2048], "");
  EXPECT_EQ(freed.ADRlines, 16);  // kept

  ASSERT_TRUE(T_SpMemory_Insert(8, 8, "0,0", 0, "", "11"));
  const SpMemoryRecord& m = T_SpMemory[1];
  EXPECT_EQ(m.DATAlines, 8);
  EXPECT_EQ(m.slogID_T_Obj, "0,0");
  // The fifth argument fills TekuceStanje and the sixth PocetnoStanje. Neither "AB" and "CD" nor
  // the "77" written into Tcurr may show up in the new memory.
  EXPECT_EQ(m.SpMemoryConteiner.TekuceStanje[2048], "");
  EXPECT_EQ(m.SpMemoryConteiner.PocetnoStanje[1], "11");
  EXPECT_EQ(m.SpMemoryConteiner.Tcurr[7], "");
}

TEST_F(DesignTablesTest, SubModulePortInsertRefusesWhenAllAreLiveBeforeTestingThePlacement) {
  // With nothing on the free stack, raising the count alone makes the table full, so 32767 real
  // inserts are not needed.
  T_SpSM_cur = 32767;
  EXPECT_FALSE(T_SpSM_Insert(0, 1, 1, 1, "a,b", "1,2", "00"));  // placement 0 is never tested
  EXPECT_EQ(globSQLxErrCode, kSqlAllInUse);
  T_SpSM_cur = 0;
  // With room again the placement is tested, and placement 5 is free.
  EXPECT_FALSE(T_SpSM_Insert(5, 1, 1, 1, "a,b", "1,2", "00"));
  EXPECT_EQ(globSQLxErrCode, kSqlRef1Free);
}

// Rows 11 to 14 are cut from 20 link rows. Later rows move down by four, and live objects whose
// link range starts behind the block have their start indices lowered by the same four.
TEST_F(DesignTablesTest, LinkRangeDeleteClosesTheGapAndRenumbersLaterObjects) {
  buildMinimalDesign();
  const std::int32_t signal = addSignal();
  const std::int32_t early = addObject(11);  // starts inside the block, not above it
  const std::int32_t later = addObject(15);
  const std::int32_t last = addObject(17);
  const std::int32_t gone = addObject(19);
  ASSERT_TRUE(T_Object_Delete(gone));
  // Connector k goes into row k, so a row's connector number tells later which row it came from.
  for (std::int16_t k = 1; k <= 20; ++k) {
    ASSERT_TRUE(Ti_ObjectSignal_Insert(later, k, k % 2 == 0 ? signal : 0));
  }

  Ti_ObjectSignal_Delete(11, 14);

  EXPECT_EQ(Ti_ObjSig_cur, 16);
  // Row 11 now holds what was row 15, and row 16 what was row 20. The four rows left over at the
  // end are blanked.
  for (std::int32_t row = 11; row <= 16; ++row) EXPECT_EQ(Ti_ObjSig[row].ID_T_Conn, row + 4);
  EXPECT_EQ(Ti_ObjSig[16].VEntry, -1);
  for (std::int32_t row = 17; row <= 20; ++row) {
    EXPECT_EQ(Ti_ObjSig[row].ID_T_Obj, 0);
    EXPECT_EQ(Ti_ObjSig[row].ID_T_Conn, 0);
    EXPECT_EQ(Ti_ObjSig[row].VEntry, 0);
  }
  EXPECT_EQ(T_Object[early].ID_Ti_ObjSig_UL_od, 11);
  // 15 - 4 = 11. The object's IZL start moves by the same amount, as does the start of the object
  // at 17, which becomes 13.
  EXPECT_EQ(T_Object[later].ID_Ti_ObjSig_UL_od, 11);
  EXPECT_EQ(T_Object[later].ID_Ti_ObjSig_IZL_od, 13);
  EXPECT_EQ(T_Object[last].ID_Ti_ObjSig_UL_od, 13);
  EXPECT_EQ(T_Object[gone].ID_Ti_ObjSig_UL_od, 19);  // free objects are not touched
}

TEST_F(DesignTablesTest, LinkRangeDeletePastTheCountRemovesOnlyExistingRows) {
  buildMinimalDesign();
  const std::int32_t o = addObject(1);
  for (std::int16_t k = 1; k <= 6; ++k) ASSERT_TRUE(Ti_ObjectSignal_Insert(o, k, 0));
  // The range names four rows but only 5 and 6 exist. The count drops by the two removed rows,
  // from 6 to 4, not by the length of the range.
  Ti_ObjectSignal_Delete(5, 8);
  EXPECT_EQ(Ti_ObjSig_cur, 4);
  EXPECT_EQ(Ti_ObjSig[4].ID_T_Conn, 4);
  EXPECT_EQ(Ti_ObjSig[4].VEntry, -1);
}

}  // namespace
}  // namespace kel::testing
