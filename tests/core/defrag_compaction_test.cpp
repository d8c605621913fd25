// Compaction of the free-label table and the shown screen's work tables: live rows close up in
// their old order with their control indexes, freed tail rows keep their fields, and nothing
// else is renumbered.
#include <gtest/gtest.h>

#include "core/compaction.h"
#include "core/records.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "platform/types.h"
#include "recording_services.h"
#include "tests/common/fresh_state.h"

namespace kel {
namespace {

class CompactionTest : public testing::FreshState {
 protected:
  // Five free labels on screen 1 with control indexes 11..15.
  static void addFiveLabels() {
    T_Screen.cur = 1;
    T_Screen[1].VEntry = -1;
    for (int i = 1; i <= 5; ++i)
      ASSERT_TRUE(T_LabelGP_Insert(1, 8.25, 0, 100 * i, 50, static_cast<std::int16_t>(10 + i),
                                   "L" + std::to_string(i)));
  }
};

TEST_F(CompactionTest, LabelsCloseUpKeepingControlIndexesAndTheFreedTailRow) {
  addFiveLabels();
  ASSERT_TRUE(T_LabelGP_Delete(3));
  Defragmentation_T_LabelGP();

  EXPECT_EQ(T_LabelGP_cur, 4);
  EXPECT_EQ(T_LabelGP_FreeCnt, 0);
  const char* captions[] = {"L1", "L2", "L4", "L5"};
  const int controls[] = {11, 12, 14, 15};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(T_LabelGP[i].Caption, captions[i - 1]);
    EXPECT_EQ(T_LabelGP[i].IDXlblGP, controls[i - 1]);
    EXPECT_EQ(T_LabelGP[i].VEntry, -1);
  }
  // Row 5 is free but keeps its fields; the next insert takes it and overwrites what it writes.
  EXPECT_EQ(T_LabelGP[5].VEntry, 0);
  EXPECT_EQ(T_LabelGP[5].Caption, "L5");
  ASSERT_TRUE(T_LabelGP_Insert(1, 9, 1, 1, 1, 99, "New"));
  EXPECT_EQ(T_LabelGP_LastIDX, 5);
}

TEST_F(CompactionTest, TableWithoutFreedRowsAndEmptyTableStayAsTheyAre) {
  Defragmentation_Tp_ONC();
  EXPECT_EQ(Tp_ONC_cur, 0);

  T_Object.cur = 1;
  T_Object[1].VEntry = -1;
  for (int i = 1; i <= 3; ++i) ASSERT_TRUE(Tp_ONC_Insert(1, 20 + i, i, i));
  Defragmentation_Tp_ONC();
  EXPECT_EQ(Tp_ONC_cur, 3);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(Tp_ONC[i].ONCIDX, 20 + i);
}

TEST_F(CompactionTest, AllRowsFreedGiveCountZero) {
  T_Object.cur = 1;
  T_Object[1].VEntry = -1;
  for (int i = 1; i <= 3; ++i) ASSERT_TRUE(Tp_ONC_Insert(1, i, 0, 0));
  for (int i = 1; i <= 3; ++i) ASSERT_TRUE(Tp_ONC_Delete(i));
  Defragmentation_Tp_ONC();
  EXPECT_EQ(Tp_ONC_cur, 0);
  EXPECT_EQ(Tp_ONC_FreeCnt, 0);
  ASSERT_TRUE(Tp_ONC_Insert(1, 7, 0, 0));
  EXPECT_EQ(Tp_ONC_LastIDX, 1);
}

TEST_F(CompactionTest, SegmentCompactionWritesGeometryBackFirst) {
  T_Line.cur = 1;
  T_Line[1].VEntry = -1;
  for (int i = 1; i <= 3; ++i)
    ASSERT_TRUE(Tp_LineScreen_Insert(1, 0, 0, 0, 0, 0, 0, 10 * i, 0, static_cast<std::int16_t>(i),
                                     0, 0, 0));
  ASSERT_TRUE(Tp_LineScreen_Delete(2));
  // The write-back must still see the rows in their old places.
  std::int32_t countSeen = -1;
  compactShownSegments([&] { countSeen = Tp_LineScr_cur[TpLSaIDX]; });

  EXPECT_EQ(countSeen, 3);
  EXPECT_EQ(Tp_LineScr_cur[TpLSaIDX], 2);
  EXPECT_EQ(Tp_LineScr(1, 2).IdxLineConn, 3);
  EXPECT_EQ(Tp_LineScr(1, 2).X2, 30);
}

TEST_F(CompactionTest, PortRowsWithoutFreeStackCloseUp) {
  Tp_SpSMC_cur = 3;
  for (int i = 1; i <= 3; ++i) {
    Tp_SpSMC[i].IDXlblSpSMConn = static_cast<std::int16_t>(40 + i);
    Tp_SpSMC[i].VEntry = -1;
  }
  Tp_SpSMC[1].VEntry = 0;
  Defragmentation_Tp_SpSMC();
  EXPECT_EQ(Tp_SpSMC_cur, 2);
  EXPECT_EQ(Tp_SpSMC[1].IDXlblSpSMConn, 42);
  EXPECT_EQ(Tp_SpSMC[2].IDXlblSpSMConn, 43);
  EXPECT_EQ(Tp_SpSMC[3].VEntry, 0);
}

TEST_F(CompactionTest, FailureEndsTheProgramUnderTheProcedureName) {
  testing::RecordingServices services;
  EXPECT_THROW(compactShownSegments([] { throw Failure(5, "Kelvatra", "boom"); }),
               platform::ProgramEnded);
  ASSERT_EQ(services.boxes.size(), 1u);
  EXPECT_NE(services.boxes[0].text.find("'Defragmentation_Tp_LineScr'"), std::string::npos);
  EXPECT_NE(services.boxes[0].text.find("boom - [1]"), std::string::npos);
}

}  // namespace
}  // namespace kel
