// The work tables: clears that only reset counts, the placement range test of the picture slots,
// reference tests of the selection and the simulator lists, and the segment table's set.
#include <utility>

#include "tables_test_fixture.h"

namespace kel::testing {
namespace {

using WorkTablesTest = TablesTest;

TEST_F(WorkTablesTest, AfterAClearTheNextSegmentGoesToRowOne) {
  const std::int32_t line = addLine();
  for (int i = 0; i < 3; ++i)
    ASSERT_TRUE(Tp_LineScreen_Insert(line, 0, 0, 0, 0, 0, 0, 9, 9, 1, 0, 0, 0));
  ASSERT_TRUE(Tp_LineScreen_Delete(2));
  Tp_LineScr_Clear();
  EXPECT_EQ(Tp_LineScr_cur(TpLSaIDX), 0);
  EXPECT_EQ(Tp_LineScr_FreeCnt, 0);
  EXPECT_EQ(Tp_LineScr(1, 1).VEntry, -1);  // old rows stay in the storage

  ASSERT_TRUE(Tp_LineScreen_Insert(line, 0, 0, 0, 0, 5, 5, 6, 6, 7, 0, 0, 0));
  EXPECT_EQ(Tp_LineScr_LastIDX, 1);
  EXPECT_EQ(Tp_LineScr[1].X1, 5);
  EXPECT_ANY_THROW(Tp_LineScr_cur[2]);
}

// The simulation keeps its prepared tables while the design generation stands still: painting
// the screen, selecting and the palette must not move it; a design record must.
TEST_F(WorkTablesTest, OnlyDesignWritesMoveTheDesignGeneration) {
  const std::int32_t line = addLine();
  const std::uint64_t before = globDesignGeneration;
  ASSERT_TRUE(Tp_LineScreen_Insert(line, 0, 0, 0, 0, 0, 0, 9, 9, 1, 0, 0, 0));
  ASSERT_TRUE(Tp_LineScreen_Delete(1));
  Tp_SelLineScr[3].LSS_Idx = 7;
  ASSERT_TRUE(Tp_Image_Insert(1));
  ASSERT_TRUE(Tp_SelObj_Insert(1));
  Tp_ONC[1].Left = 5;
  Tp_SpSMC[1].Left = 5;
  Tp_SSPoint[1].X = 5;
  Tp_GOM[1].Row = 2;
  VelicineSlika[106][1] = 435;
  Tp_LineScr_Clear();
  Tp_SelObj_Clear();
  EXPECT_EQ(globDesignGeneration, before);

  T_Line[line].Putanja = "0,0,15,,,";
  EXPECT_GT(globDesignGeneration, before);
}

TEST_F(WorkTablesTest, SegmentOfAFreeLineIsRefused) {
  const std::int32_t line = addLine();
  ASSERT_TRUE(T_Line_Delete(line));
  EXPECT_FALSE(Tp_LineScreen_Insert(line, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0));
  EXPECT_EQ(globSQLxErrCode, kSqlRef1Free);
  EXPECT_EQ(Tp_LineScr_LastIDX, -1);
}

TEST_F(WorkTablesTest, PictureSlotsOnlyCheckThePlacementRange) {
  EXPECT_TRUE(Tp_Image_Insert(17));  // no such placement: its state is not looked at
  EXPECT_EQ(Tp_Image_LastIDX, 1);
  EXPECT_ANY_THROW(Tp_Image_Insert(65537));
  EXPECT_EQ(Tp_Image_cur, 1);
}

TEST_F(WorkTablesTest, SelectionNeedsALivePictureSlot) {
  ASSERT_TRUE(Tp_Image_Insert(1));
  ASSERT_TRUE(Tp_Image_Insert(2));
  ASSERT_TRUE(Tp_Image_Delete(1));
  EXPECT_FALSE(Tp_SelObj_Insert(1));
  EXPECT_EQ(globSQLxErrCode, kSqlRef1Free);
  EXPECT_TRUE(Tp_SelObj_Insert(2));
  Tp_SelObj_Clear();
  EXPECT_EQ(Tp_SelObj_cur, 0);
}

TEST_F(WorkTablesTest, ModuleObjectListTestsModuleObjectAndClockInOrder) {
  buildMinimalDesign();
  const std::int32_t o = addObject();
  ASSERT_TRUE(T_Clock_Insert(2, "C2", 1));
  ASSERT_TRUE(T_Clock_Delete(2));
  EXPECT_FALSE(Ts_ModuleObject_Insert(1, o, 1, 2, 1, 0, 10, 0));
  EXPECT_EQ(globSQLxErrCode, kSqlRef3Free);
  EXPECT_FALSE(Ts_ModuleObject_Insert(1, o + 1, 1, 2, 1, 0, 10, 0));
  EXPECT_EQ(globSQLxErrCode, kSqlRef2Free);
  EXPECT_TRUE(Ts_ModuleObject_Insert(1, o, 1, 1, 1, 0, 10, 0));
  EXPECT_EQ(Ts_ModuleObject_cur, 1);
  Ts_ModuleObject_Clear();
  EXPECT_EQ(Ts_ModuleObject_cur, 0);
}

TEST_F(WorkTablesTest, KneePointKeepsOneCharacterOfItsKind) {
  ASSERT_TRUE(Tp_SSPoint_Insert(1, 2, "VX"));
  ASSERT_TRUE(Tp_SSPoint_Insert(3, 4, ""));
  EXPECT_EQ(Tp_SSPoint[1].Tip, "V");
  EXPECT_EQ(Tp_SSPoint[2].Tip, " ");
  EXPECT_EQ(Tp_SSPoint_LastIDX, 2);
}

TEST_F(WorkTablesTest, PaletteGridAndPictureSizesAreBoundedAndStartEmpty) {
  EXPECT_EQ(Tp_GOM_cur, 0);
  EXPECT_EQ(std::as_const(Tp_GOM)[512].TypeCode, 0);
  EXPECT_ANY_THROW(Tp_GOM[513]);
  VelicineSlika[106][1] = 420;
  VelicineSlika[106][2] = 435;
  EXPECT_EQ(std::as_const(VelicineSlika)[4096][1], 0);
  EXPECT_ANY_THROW(VelicineSlika[4097]);
  resetRecordTables();
  EXPECT_EQ(std::as_const(VelicineSlika)[106][1], 0);
}

}  // namespace
}  // namespace kel::testing
