// The contract every record table shares: index reuse, refusals, full tables, deletes of free
// records, faults on indexes outside a table, lazily reserved storage, and the two room checks.
#include <string>
#include <utility>

#include "core/messages.h"
#include "tables_test_fixture.h"
#include "tests/common/param_names.h"

namespace kel::testing {
namespace {

using RecordContractTest = TablesTest;

// Freed indexes wait on a stack: 5 is freed, then 9, so 9 is handed out first and 5 next. Only
// with the stack empty does the table grow, to 11. Fields the insert does not write survive the
// delete and the reuse, as the 99 shows.
TEST_F(RecordContractTest, FreedIndexesAreReusedLastInFirstOutKeepingUnwrittenFields) {
  for (int i = 0; i < 10; ++i) addLine();
  T_Line[9].AuxCompact = 99;  // a field the insert does not write
  ASSERT_TRUE(T_Line_Delete(5));
  ASSERT_TRUE(T_Line_Delete(9));
  EXPECT_EQ(T_Line_FreeCnt, 2);

  EXPECT_EQ(addLine(), 9);
  EXPECT_EQ(T_Line[9].AuxCompact, 99);
  EXPECT_EQ(addLine(), 5);
  EXPECT_EQ(addLine(), 11);
  EXPECT_EQ(T_Line_cur, 11);
  EXPECT_EQ(T_Line_FreeCnt, 0);
}

TEST_F(RecordContractTest, RefusedInsertConsumesNothingAndLeavesLastIndexMinusOne) {
  const std::int32_t signal = addSignal();
  addLine();
  ASSERT_TRUE(T_Signal_Delete(signal));
  ASSERT_TRUE(T_Line_Delete(1));

  // The line names the freed signal, so the reference test fails. This must happen before an index
  // is taken from the stack, or the freed line would be lost to later inserts.
  EXPECT_FALSE(T_Line_Insert("O", "O", 1, 1, 1, 1, signal, 0, 0, 0, "", "", 1, 0));
  EXPECT_EQ(globSQLxErrCode, kSqlRef1Free);
  EXPECT_EQ(T_Line_LastIDX, -1);
  EXPECT_EQ(T_Line_cur, 1);
  EXPECT_EQ(T_Line_FreeCnt, 1);  // the freed index is still waiting
  EXPECT_EQ(std::as_const(T_Line)[1].VEntry, 0);

  EXPECT_EQ(addLine(), 1);
  EXPECT_EQ(globSQLxErrCode, kSqlOk);
}

// The count T_Trigg_cur covers freed records too and stays at 16 after a delete. A full table
// therefore takes a new record only through the free stack, here at index 7, and then refuses
// again.
TEST_F(RecordContractTest, FullTableAcceptsOnlyIntoAFreedRecord) {
  buildMinimalDesign();
  // T_Trigg has 16 records.
  const std::int32_t signal = addSignal();
  for (int i = 0; i < 16; ++i) ASSERT_TRUE(T_Trigg_Insert(signal, 1, "0", ""));
  EXPECT_FALSE(T_Trigg_Insert(signal, 1, "0", ""));
  EXPECT_EQ(globSQLxErrCode, kSqlTableFull);
  EXPECT_EQ(T_Trigg_LastIDX, -1);
  EXPECT_EQ(T_Trigg_cur, 16);

  ASSERT_TRUE(T_Trigg_Delete(7));
  EXPECT_TRUE(T_Trigg_Insert(signal, 2, "1", ""));
  EXPECT_EQ(T_Trigg_LastIDX, 7);
  EXPECT_FALSE(T_Trigg_Insert(signal, 1, "0", ""));
  EXPECT_EQ(globSQLxErrCode, kSqlTableFull);
}

// Repeated deletes succeed without effect. If index 2 were pushed each time, it would be handed
// out to several records; instead the second insert gets 3.
TEST_F(RecordContractTest, DeletingAFreeRecordReturnsTrueAndIsNotPushedTwice) {
  addLine();
  addLine();
  ASSERT_TRUE(T_Line_Delete(2));
  EXPECT_TRUE(T_Line_Delete(2));
  EXPECT_TRUE(T_Line_Delete(2));
  EXPECT_EQ(T_Line_FreeCnt, 1);
  EXPECT_EQ(addLine(), 2);
  EXPECT_EQ(addLine(), 3);
}

TEST_F(RecordContractTest, DeleteRefusesOnceEveryRecordIsOnTheFreeStack) {
  buildMinimalDesign();
  const std::int32_t signal = addSignal();
  for (int i = 0; i < 16; ++i) ASSERT_TRUE(T_Trigg_Insert(signal, 1, "0", ""));
  for (int i = 1; i <= 16; ++i) ASSERT_TRUE(T_Trigg_Delete(i));
  // With all 16 indexes on the stack the delete answers false, although deleting a free record
  // otherwise returns true.
  EXPECT_FALSE(T_Trigg_Delete(3));
  EXPECT_EQ(T_Trigg_FreeCnt, 16);
}

// A bad index is a fault that throws, not a refusal that returns false. T_Line ends at 262144, so
// 262145 is the first index past it, and records start at 1.
TEST_F(RecordContractTest, IndexOutsideTheTableEndsTheProgram) {
  EXPECT_ANY_THROW(T_Line_Delete(0));
  EXPECT_ANY_THROW(T_Line_Delete(262145));
  EXPECT_ANY_THROW(T_LineSS_Insert(0, 1, 0, 0, 0, 1));  // a required reference of 0
  EXPECT_EQ(T_LineSS_cur, 0);
}

TEST_F(RecordContractTest, UntouchedRecordsReadAsFreeDefaultsWithoutTakingStorage) {
  EXPECT_FALSE(T_Object.allocated(65536));
  // Reading through a const reference gives the default values and reserves no storage, as the
  // next check of allocated confirms. Index 65536 is the last record of the table.
  const ObjectRecord& far = std::as_const(T_Object)[65536];
  EXPECT_EQ(far.VEntry, 0);
  EXPECT_EQ(far.Naziv, "");
  EXPECT_FALSE(T_Object.allocated(65536));
  EXPECT_FALSE(T_Object.isLive(65536));
  EXPECT_ANY_THROW(T_Object[65537]);
  EXPECT_ANY_THROW(T_Object[-1]);

  addLine();
  EXPECT_TRUE(T_Line.allocated(1));
  // Storage is reserved for part of the table only: using record 1 leaves the far end untouched.
  EXPECT_FALSE(T_Line.allocated(262144));
}

TEST_F(RecordContractTest, ResetRestoresTheStartState) {
  addLine();
  T_Line_Delete(1);
  // Set by hand so that the reset has an error code to clear.
  globSQLxErrCode = 20001;
  resetRecordTables();
  EXPECT_EQ(T_Line_cur, 0);
  EXPECT_EQ(T_Line_FreeCnt, 0);
  // After a reset the last index is 0, not the -1 that a refused insert leaves.
  EXPECT_EQ(T_Line_LastIDX, 0);
  EXPECT_EQ(globSQLxErrCode, 0);
  EXPECT_FALSE(T_Line.allocated(1));
}

// ---------------------------------------------------------------------------------------------
// Room checks.

struct DesignRoomCase {
  // Has to match one of the names in askDesignRoom; with another name no count is set and no new
  // records are asked for.
  const char* table;
  int live;      // live records set before the check
  int newCount;  // new records asked for
  bool room;
};

class DesignRoomCheckTest : public TablesTest,
                            public ::testing::WithParamInterface<DesignRoomCase> {};

// Sets the live records of a table through its count and asks for new ones in its argument.
bool askDesignRoom(const std::string& table, int live, int n) {
  // The places in this array follow the parameter order of the room check, and tables not named
  // ask for 0 new records. In the lines below, the comma operator puts both assignments under the
  // one condition.
  std::int32_t a[13] = {};
  if (table == "T_SysClock") T_SysClock_cur = live, a[0] = n;
  if (table == "T_Clock") T_Clock_cur = live, a[1] = n;
  if (table == "T_Module") T_Module_cur = live, a[2] = n;
  if (table == "T_Screen") T_Screen_cur = live, a[3] = n;
  if (table == "T_Object") T_Object_cur = live, a[4] = n;
  if (table == "T_SpMemory") T_SpMemory_cur = live, a[5] = n;
  if (table == "T_SpSM") T_SpSM_cur = live, a[6] = n;
  if (table == "Ti_ScrObj") Ti_ScrObj_cur = live, a[7] = n;
  if (table == "T_Signal") T_Signal_cur = live, a[8] = n;
  if (table == "Ti_ObjSig") Ti_ObjSig_cur = live, a[9] = n;
  if (table == "T_Line") T_Line_cur = live, a[10] = n;
  if (table == "T_LineSS") T_LineSS_cur = live, a[11] = n;
  if (table == "T_LabelGP") T_LabelGP_cur = live, a[12] = n;
  return fn_T_DaLiImaProstoraZaDodavanjeNovihSlogova(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7],
                                                     a[8], a[9], a[10], a[11], a[12]);
}

TEST_P(DesignRoomCheckTest, ComparesLivePlusNewWithTheLimit) {
  const DesignRoomCase& c = GetParam();
  EXPECT_EQ(askDesignRoom(c.table, c.live, c.newCount), c.room);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, DesignRoomCheckTest,
    ::testing::Values(
        DesignRoomCase{"T_Module", 1945, 0, true}, DesignRoomCase{"T_Module", 1945, 1, false},
        DesignRoomCase{"T_Module", 1946, 0, false}, DesignRoomCase{"T_Screen", 1945, 0, true},
        DesignRoomCase{"T_Clock", 31, 1, true}, DesignRoomCase{"T_Clock", 32, 1, false},
        DesignRoomCase{"T_SysClock", 8, 0, true}, DesignRoomCase{"T_SysClock", 8, 1, false},
        DesignRoomCase{"T_SpMemory", 64, 1, true}, DesignRoomCase{"T_SpMemory", 65, 1, false},
        DesignRoomCase{"T_Object", 62259, 0, true}, DesignRoomCase{"T_Object", 62259, 1, false},
        DesignRoomCase{"Ti_ScrObj", 62260, 0, false}, DesignRoomCase{"T_SpSM", 31128, 0, true},
        DesignRoomCase{"T_SpSM", 31129, 0, false}, DesignRoomCase{"T_Signal", 0, 124518, true},
        DesignRoomCase{"T_Signal", 0, 124519, false}, DesignRoomCase{"Ti_ObjSig", 249036, 0, true},
        DesignRoomCase{"T_Line", 249037, 0, false}, DesignRoomCase{"T_LineSS", 31128, 0, true},
        DesignRoomCase{"T_LabelGP", 31129, 0, false}),
    [](const ::testing::TestParamInfo<DesignRoomCase>& info) {
      const DesignRoomCase& c = info.param;
      return caseName(info.index, c.table, c.live, "plus", c.newCount);
    });

TEST_F(TablesTest, DesignRoomCheckCountsOnlyLiveRecordsAndFollowsTheReserve) {
  T_Module_cur = 2000;
  // Live records are the count less the freed ones: 2000 - 55 = 1945, exactly the limit with the
  // reserve in place.
  T_Module_FreeCnt = 55;  // 1945 live
  EXPECT_TRUE(fn_T_DaLiImaProstoraZaDodavanjeNovihSlogova(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_FALSE(fn_T_DaLiImaProstoraZaDodavanjeNovihSlogova(0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
  // Without a reserve the whole table counts: 1945 + 103 = 2048 fits and 104 does not.
  globRoomReservePercent = 0;
  EXPECT_TRUE(fn_T_DaLiImaProstoraZaDodavanjeNovihSlogova(0, 0, 103, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_FALSE(
      fn_T_DaLiImaProstoraZaDodavanjeNovihSlogova(0, 0, 104, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
  // Several short tables still give one answer.
  EXPECT_FALSE(
      fn_T_DaLiImaProstoraZaDodavanjeNovihSlogova(9, 33, 3000, 0, 0, 66, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_EQ(T_Module_cur, 2000);  // the check never changes a table
}

// The fifth and ninth numbers can be a million without changing the answer. The others are each
// held to a limit of their own.
TEST_F(TablesTest, LibraryAndScreenRoomCheckIgnoresItsFifthAndNinthNumbers) {
  EXPECT_TRUE(
      fn_TiTpT_DaLiImaProstoraZaDodavanjeNovihSlogova(0, 0, 0, 0, 1000000, 0, 0, 0, 1000000, 0, 0));
  // The live count stands exactly at the limit, so asking for nothing passes and one more row in
  // the eighth number fails.
  Tp_LineScr_cur[TpLSaIDX] = 15564;
  EXPECT_TRUE(fn_TiTpT_DaLiImaProstoraZaDodavanjeNovihSlogova(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_FALSE(fn_TiTpT_DaLiImaProstoraZaDodavanjeNovihSlogova(0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0));
  // Must be emptied again, because the next call asks for the full 15564 rows and live rows would
  // be added to them.
  Tp_LineScr_cur[TpLSaIDX] = 0;
  // Every number that counts is at its limit in this call, so one failing later by a single
  // record, such as 973 against 972, shows where that limit lies.
  EXPECT_TRUE(fn_TiTpT_DaLiImaProstoraZaDodavanjeNovihSlogova(3891, 3891, 3891, 62259, 0, 3891,
                                                              62259, 15564, 0, 972, 15564));
  EXPECT_FALSE(fn_TiTpT_DaLiImaProstoraZaDodavanjeNovihSlogova(0, 0, 0, 0, 0, 0, 0, 0, 0, 973, 0));
  EXPECT_FALSE(
      fn_TiTpT_DaLiImaProstoraZaDodavanjeNovihSlogova(0, 0, 0, 0, 0, 0, 62260, 0, 0, 0, 0));
}

// Counts the occurrences of a text in the misc log.
int countInMiscLog(const std::string& text) {
  int count = 0;
  // The search resumes one character after each hit, so overlapping occurrences would be counted
  // too.
  for (std::size_t at = globLogMisc.find(text); at != std::string::npos;
       at = globLogMisc.find(text, at + 1)) {
    ++count;
  }
  return count;
}

TEST_F(TablesTest, EachRoomCheckGivesOneMessageHoweverManyTablesAreShort) {
  // The log is a global that outlives a test, so it is emptied before counting and again at the
  // end.
  resetMessageService();
  EXPECT_FALSE(
      fn_T_DaLiImaProstoraZaDodavanjeNovihSlogova(9, 33, 3000, 3000, 0, 66, 0, 0, 0, 0, 0, 0, 0));
  // Several tables are short in this call, yet the message is written once for the whole check.
  EXPECT_EQ(countInMiscLog("Message=440:0.0"), 1);
  EXPECT_FALSE(
      fn_TiTpT_DaLiImaProstoraZaDodavanjeNovihSlogova(5000, 5000, 0, 0, 0, 0, 0, 0, 0, 2000, 0));
  EXPECT_EQ(countInMiscLog("Message=450:0.0"), 1);
  EXPECT_EQ(countInMiscLog("There is not enough room in data structure for selected action. "
                           "Operation is canceled."),
            2);
  EXPECT_TRUE(fn_T_DaLiImaProstoraZaDodavanjeNovihSlogova(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
  // "Message=4" matches both 440 and 450, so a total still at 2 shows that the passing check wrote
  // no message.
  EXPECT_EQ(countInMiscLog("Message=4"), 2);
  resetMessageService();
}

}  // namespace
}  // namespace kel::testing
