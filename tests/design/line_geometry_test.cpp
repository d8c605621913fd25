// The line geometry write-back: path and name-label texts of every line with segments on the
// shown screen, built from the segment rows; and the orientation and label placement helpers.
#include "design/line_geometry.h"

#include <gtest/gtest.h>

#include "core/compaction.h"
#include "core/records.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/window_services.h"
#include "design/defragment.h"
#include "tests/common/fresh_state.h"

namespace kel {
namespace {

// The tests fill the line and segment tables through their insert functions, run the write-back
// and compare the texts it leaves in the T_Line rows; the last two call the placement helpers
// directly. A path text holds the start point once and then an x and a y step for each segment,
// and a label text holds an x offset, a y offset and a kind for each segment. A zero step or
// offset is written as an empty field, and a comma closes every field. Rows are found through the
// LastIDX globals, so each index has to be read before the next insert.
class LineGeometryTest : public testing::FreshState {
 protected:
  static std::int32_t addLine(const std::string& path = "", const std::string& labels = "") {
    EXPECT_TRUE(T_Line_Insert("V", "V", 0, 0, 1, 1, -1, 0, 0, 0, path, labels, 1, 0));
    return T_Line_LastIDX;
  }
  // A segment row of `line` with its name label at (lx, ly) of kind `kind`.
  static std::int32_t addSegment(std::int32_t line, std::int32_t x1, std::int32_t y1,
                                 std::int32_t x2, std::int32_t y2, std::int32_t lx = 0,
                                 std::int32_t ly = 0, std::uint8_t kind = 0) {
    // The row count plus one gives each appended segment a control number of its own.
    const auto control = static_cast<std::int16_t>(Tp_LineScr_cur[TpLSaIDX] + 1);
    EXPECT_TRUE(Tp_LineScreen_Insert(line, 0, 0, 0, 0, x1, y1, x2, y2, control, lx, ly, kind));
    return Tp_LineScr_LastIDX;
  }
};

TEST_F(LineGeometryTest, PathsWriteZeroStepsAsEmptyFields) {
  const std::int32_t one = addLine();
  const std::int32_t two = addLine();
  addSegment(one, 1000, 2000, 3000, 2000, 1010, 2010, 1);
  addSegment(two, 0, 0, 0, 500);
  // This segment starts where the one before it ended, so the start is not written again: 0,0 is
  // followed by the steps (0,500) and (700,0), which gives "0,0,,500,700,,".
  addSegment(two, 0, 500, 700, 500);
  BazaPodataka_Tp_LineScr_u_T_Line();
  EXPECT_EQ(T_Line[one].Putanja, "1000,2000,2000,,");
  EXPECT_EQ(T_Line[two].Putanja, "0,0,,500,700,,");
  // A label at its default place writes two empty offsets and its kind.
  EXPECT_EQ(T_Line[one].LabSigNamePoz, ",,1,");
}

TEST_F(LineGeometryTest, LabelOffsetsAreMeasuredFromTheClampedDefaultPosition) {
  // Down from the corner: the default (10, 10) is clamped to (125, 250).
  const std::int32_t down = addLine();
  // The x offset is 175 - 125 = 50 and the y offset 250 - 250 = 0, hence "50,,0,". Measured from
  // the unclamped default it would have been 165 and 240.
  addSegment(down, 0, 0, 0, 500, 175, 250, 0);
  // Left-running, with a label 300.4 x 200 twips: default (5000 - 300 - 100, 3000 + 10).
  const std::int32_t left = addLine();
  // The default is (4600, 3010), so the label at (4600, 3000) gives offsets 0 and -10. The 0.4 of
  // the width leaves no trace in the text.
  addSegment(left, 5000, 3000, 2000, 3000, 4600, 3000, 2);
  windowServices().canvas.sigNameLabelSize = [](std::int32_t) {
    return std::pair<double, double>{300.4, 200};
  };
  BazaPodataka_Tp_LineScr_u_T_Line();
  EXPECT_EQ(T_Line[down].LabSigNamePoz, "50,,0,");
  EXPECT_EQ(T_Line[left].LabSigNamePoz, ",-10,2,");
}

TEST_F(LineGeometryTest, ZeroLengthSegmentStillWritesAStepAndALabel) {
  const std::int32_t line = addLine();
  // A segment without length counts as running right, whose default is start + 10 on both axes.
  // The label at (4010, 4010) is therefore at its default and both offsets stay empty.
  addSegment(line, 4000, 4000, 4000, 4000, 4010, 4010, 1);
  BazaPodataka_Tp_LineScr_u_T_Line();
  EXPECT_EQ(T_Line[line].Putanja, "4000,4000,,,");
  EXPECT_EQ(T_Line[line].LabSigNamePoz, ",,1,");
}

TEST_F(LineGeometryTest, LinesWithoutLiveSegmentsKeepTheirTexts) {
  const std::int32_t kept = addLine("1,2,3,,", ",,0,");
  const std::int32_t other = addLine("9,9,,", ",,0,");
  BazaPodataka_Tp_LineScr_u_T_Line();  // a screen without segments
  EXPECT_EQ(T_Line[kept].Putanja, "1,2,3,,");

  const std::int32_t row = addSegment(other, 100, 300, 100, 900);
  addSegment(kept, 500, 500, 600, 500);
  // LastIDX still names the segment of `kept`, so that line is left with a dead row only. Its old
  // text must survive while `other` is rewritten in the same run.
  ASSERT_TRUE(Tp_LineScreen_Delete(Tp_LineScr_LastIDX));
  BazaPodataka_Tp_LineScr_u_T_Line();
  EXPECT_EQ(T_Line[kept].Putanja, "1,2,3,,");
  EXPECT_EQ(T_Line[other].Putanja, "100,300,,600,");
  EXPECT_EQ(row, 1);
}

TEST_F(LineGeometryTest, WriteBackRunsBeforeSegmentCompaction) {
  const std::int32_t line = addLine();
  addSegment(line, 0, 1000, 0, 2000);
  addSegment(line, 0, 2000, 800, 2000);
  // The test does not call the write-back itself; the path can only be filled if the compaction
  // runs it first.
  Defragmentation_Tp_LineScr();
  EXPECT_EQ(T_Line[line].Putanja, "0,1000,,1000,800,,");
}

TEST(LineLabelHelpers, OrientationPositionAndMargins) {
  // The arguments are x1, x2, y1, y2. The results are 1 right, 2 down, 3 left and 4 up; a single
  // point counts as right, and a slanted line gives 0.
  EXPECT_EQ(fn_OrjentacijaLinije(5, 5, 7, 7), 1);
  EXPECT_EQ(fn_OrjentacijaLinije(0, 9, 3, 3), 1);
  EXPECT_EQ(fn_OrjentacijaLinije(9, 0, 3, 3), 3);
  EXPECT_EQ(fn_OrjentacijaLinije(4, 4, 0, 9), 2);
  EXPECT_EQ(fn_OrjentacijaLinije(4, 4, 9, 0), 4);
  EXPECT_EQ(fn_OrjentacijaLinije(0, 1, 0, 1), 0);

  // The arguments are orientation, axis, start x, start y, label width and label height. Running
  // left, the label ends 100 before the start: 1000 - 50 - 100 = 850.
  EXPECT_EQ(fn_PozicijaLSN("1", "X", 100, 200, 50, 30), 110);
  EXPECT_EQ(fn_PozicijaLSN("2", "Y", 100, 200, 50, 30), 210);
  EXPECT_EQ(fn_PozicijaLSN("3", "X", 1000, 200, 50, 30), 850);
  EXPECT_EQ(fn_PozicijaLSN("4", "Y", 100, 200, 50, 30), 150);
  EXPECT_EQ(fn_PozicijaLSN("0", "X", 100, 200, 50, 30), 0);

  EXPECT_EQ(fn_LSN_ZastitaMargina("X", 10, 0), 125);
  // The right limit is 31170. 31000 + 300 passes it, so the label moves to 31170 - 300 - 50 =
  // 30820, a little inside the limit and not onto it.
  EXPECT_EQ(fn_LSN_ZastitaMargina("X", 31000, 300), 30820);
  EXPECT_EQ(fn_LSN_ZastitaMargina("Y", 10, 0), 250);
  // The lower limit is 22140 and the gap 20: 22140 - 200 - 20 = 21920.
  EXPECT_EQ(fn_LSN_ZastitaMargina("Y", 22000, 200), 21920);
  // An unknown axis returns the position unchanged.
  EXPECT_EQ(fn_LSN_ZastitaMargina("Z", 10, 0), 10);
  // At a bound a label stays.
  EXPECT_EQ(fn_LSN_ZastitaMargina("X", 125, 0), 125);
  EXPECT_EQ(fn_LSN_ZastitaMargina("Y", 250, 0), 250);
  // 30570 + 600 is exactly 31170, and a label that just touches the limit is not moved.
  EXPECT_EQ(fn_LSN_ZastitaMargina("X", 30570, 600), 30570);
  EXPECT_EQ(fn_LSN_ZastitaMargina("Y", 21940, 200), 21940);
}

TEST_F(LineGeometryTest, LabelMarginsFollowTheCanvasSize) {
  // The limits have to come from this callback at the time of the call, not from fixed numbers.
  windowServices().canvas.size = [] { return std::pair<double, double>{20000.0, 10000.0}; };
  // 20000 - 80 - 250 = 19670; 10000 - 80 - 30 - 250 = 9640.
  EXPECT_EQ(fn_LSN_ZastitaMargina("X", 19500, 600), 19670 - 600 - 50);
  EXPECT_EQ(fn_LSN_ZastitaMargina("Y", 9500, 200), 9640 - 200 - 20);
}

}  // namespace
}  // namespace kel
