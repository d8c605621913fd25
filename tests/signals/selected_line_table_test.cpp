// The selected-line table on a shown screen: rotating the rows, reversing the line with its
// line controls, the write-back and its variants for compacted, cut and new end lines with the
// renumbering of state labels, and the lookup of each row's state label.
#include "render/selected_line_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/editor_window_values.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "design/defragment.h"
#include "render/screen_fixture.h"
#include "tests/common/param_names.h"

namespace kel {
namespace {

using Segment = std::vector<std::int32_t>;  // X1, Y1, X2, Y2

Segment coordinates(const SelLineScrRecord& r) { return {r.X1, r.Y1, r.X2, r.Y2}; }
Segment coordinates(const LineScrRecord& r) { return {r.X1, r.Y1, r.X2, r.Y2}; }

// Five segments: right, down, right, down, right.
constexpr char kFiveSegments[] = "1000,1000,1000,,,1000,1000,,,1000,1000,,";
const std::vector<Segment> kFiveSegmentCoordinates = {{1000, 1000, 2000, 1000},
                                                      {2000, 1000, 2000, 2000},
                                                      {2000, 2000, 3000, 2000},
                                                      {3000, 2000, 3000, 3000},
                                                      {3000, 3000, 4000, 3000}};

class SelectedLine : public testing::ShownScreen {
 protected:
  // A line of `segments` of the five above on the shown screen (drawn later by draw()).
  std::int32_t lineOf(std::int32_t segments) {
    std::string path = "1000,1000,";
    const char* steps[] = {"1000,,", ",1000,", "1000,,", ",1000,", "1000,,"};
    for (std::int32_t i = 0; i < segments; ++i) path += steps[i];
    if (signal_ == 0) signal_ = signal("S", 4, "0");
    return line(signal_, path, "");
  }
  // A second line elsewhere, so that the screen holds rows of more than one line.
  std::int32_t otherLine() {
    if (signal_ == 0) signal_ = signal("S", 4, "0");
    return line(signal_, "8000,8000,500,,,500,", "");
  }
  void draw() { restore(); }
  // Fills the table with the live screen rows of `line`, as the editing commands do.
  static void fill(std::int32_t line) {
    Tp_SelLineScr_cur = 0;
    for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r) {
      if (Tp_LineScr[r].VEntry == 0 || Tp_LineScr[r].Line != line) continue;
      ++Tp_SelLineScr_cur;
      Slog_Tp_LineScr_U_Slog_Tp_SelLineScr(Tp_SelLineScr_cur, r);
    }
  }
  // The segments of `line` in screen-row order, and whether they are the last live rows.
  static std::vector<Segment> screenSegments(std::int32_t line, bool* last = nullptr) {
    std::vector<Segment> segments;
    bool others = false;
    if (last != nullptr) *last = true;
    for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r) {
      if (Tp_LineScr[r].VEntry == 0) continue;
      if (Tp_LineScr[r].Line == line) {
        segments.push_back(coordinates(Tp_LineScr[r]));
        if (others && last != nullptr) *last = false;
      } else if (!segments.empty()) {
        others = true;
        if (last != nullptr) *last = false;
      }
    }
    return segments;
  }
  static std::vector<Segment> selectedSegments() {
    std::vector<Segment> segments;
    for (std::int32_t r = 1; r <= Tp_SelLineScr_cur; ++r)
      segments.push_back(coordinates(Tp_SelLineScr[r]));
    return segments;
  }
  // A state label of `line` on segment `number`, drawn by control `control`.
  static std::int32_t label(std::int32_t line, std::int16_t number, std::int16_t control = 0) {
    EXPECT_TRUE(T_LineSS_Insert(line, control, 0, 0, 0, number));
    return T_LineSS_LastIDX;
  }
  std::int32_t signal_ = 0;
};

// Rotating by one.
struct ShiftCase {
  std::int32_t rows;
  std::vector<std::int16_t> order;  // Putanja of rows 1.. afterwards
};
const ShiftCase kShiftCases[] = {{1, {1}}, {2, {2, 1}}, {3, {3, 1, 2}}};

class RotateByOne : public SelectedLine, public ::testing::WithParamInterface<ShiftCase> {};

TEST_P(RotateByOne, MovesTheLastRowToTheFront) {
  const ShiftCase& c = GetParam();
  Tp_SelLineScr_cur = c.rows;
  for (std::int16_t r = 1; r <= c.rows; ++r) {
    Tp_SelLineScr[r].Putanja = r;
    Tp_SelLineScr[r].LSS_Idx = 100 + r;  // every field travels with its row
  }
  Tp_SelLineScr_ShiftSlogova();
  ASSERT_EQ(Tp_SelLineScr_cur, c.rows);
  for (std::int32_t r = 1; r <= c.rows; ++r) {
    EXPECT_EQ(Tp_SelLineScr[r].Putanja, c.order[static_cast<std::size_t>(r - 1)]) << r;
    EXPECT_EQ(Tp_SelLineScr[r].LSS_Idx, 100 + Tp_SelLineScr[r].Putanja) << r;
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, RotateByOne, ::testing::ValuesIn(kShiftCases),
                         [](const ::testing::TestParamInfo<ShiftCase>& info) {
                           return testing::caseName(info.index, "rows", info.param.rows);
                         });

// Reversing the line.
class ReverseLine : public SelectedLine, public ::testing::WithParamInterface<std::int32_t> {};

TEST_P(ReverseLine, EachControlKeepsItsPiecesOfCanvas) {
  const std::int32_t n = GetParam();
  otherLine();  // its rows come first: control indexes are not the table's rows
  const std::int32_t l = lineOf(n);
  draw();
  fill(l);
  ASSERT_EQ(Tp_SelLineScr_cur, n);
  const auto covered = [&](std::int32_t index) {
    const platform::Line& c = window->LineConn[index];
    Segment ends{static_cast<std::int32_t>(c.x1()), static_cast<std::int32_t>(c.y1()),
                 static_cast<std::int32_t>(c.x2()), static_cast<std::int32_t>(c.y2())};
    if (std::make_pair(ends[2], ends[3]) < std::make_pair(ends[0], ends[1]))
      ends = {ends[2], ends[3], ends[0], ends[1]};
    return ends;
  };
  std::vector<SelLineScrRecord> before;
  std::vector<Segment> pixels;
  for (std::int32_t r = 1; r <= n; ++r) {
    Tp_SelLineScr[r].LSNameX = 10 * r;
    before.push_back(Tp_SelLineScr[r]);
    pixels.push_back(covered(Tp_SelLineScr[r].IdxLineConn));
  }

  Tp_SelLineScr_RotacijaLinije();

  for (std::int32_t r = 1; r <= n; ++r) {
    const SelLineScrRecord& row = Tp_SelLineScr[r];
    const SelLineScrRecord& mirror = before[static_cast<std::size_t>(n - r)];
    EXPECT_EQ(coordinates(row), (Segment{mirror.X2, mirror.Y2, mirror.X1, mirror.Y1})) << r;
    EXPECT_EQ(row.IdxLineConn, mirror.IdxLineConn) << r;
    // The other fields stay with their row position.
    EXPECT_EQ(row.Putanja, before[static_cast<std::size_t>(r - 1)].Putanja) << r;
    EXPECT_EQ(row.LSNameX, 10 * r) << r;
    // The control draws the row, from its other end, over the same canvas as before.
    const platform::Line& control = window->LineConn[row.IdxLineConn];
    EXPECT_EQ(
        (Segment{static_cast<std::int32_t>(control.x1()), static_cast<std::int32_t>(control.y1()),
                 static_cast<std::int32_t>(control.x2()), static_cast<std::int32_t>(control.y2())}),
        coordinates(row))
        << r;
    EXPECT_EQ(covered(row.IdxLineConn), pixels[static_cast<std::size_t>(n - r)]) << r;
  }
  // The path runs from the old end to the old start.
  for (std::int32_t r = 2; r <= n; ++r) {
    EXPECT_EQ(Tp_SelLineScr[r].X1, Tp_SelLineScr[r - 1].X2);
    EXPECT_EQ(Tp_SelLineScr[r].Y1, Tp_SelLineScr[r - 1].Y2);
  }
}

INSTANTIATE_TEST_SUITE_P(Segments, ReverseLine, ::testing::Values(1, 2, 3),
                         [](const ::testing::TestParamInfo<std::int32_t>& info) {
                           return testing::caseName(info.index, "segments", info.param);
                         });

// The write-back.
TEST_F(SelectedLine, WriteBackLeavesTheLineLastInPathOrder) {
  const std::int32_t l = lineOf(3);
  const std::int32_t other = otherLine();
  draw();
  fill(l);
  // Move the middle (vertical) segment 300 twips to the right.
  Tp_SelLineScr[1].X2 += 300;
  Tp_SelLineScr[2].X1 += 300;
  Tp_SelLineScr[2].X2 += 300;
  Tp_SelLineScr[3].X1 += 300;
  for (std::int32_t r = 1; r <= Tp_SelLineScr_cur; ++r)
    Tp_LineScr[Tp_SelLineScr[r].Putanja].VEntry = 0;
  Defragmentation_Tp_LineScr();

  Slog_Tp_SelLineScr_U_Slogove_Tp_LineScr_i_T_Line();

  bool last = false;
  EXPECT_EQ(screenSegments(l, &last),
            (std::vector<Segment>{
                {1000, 1000, 2300, 1000}, {2300, 1000, 2300, 2000}, {2300, 2000, 3000, 2000}}));
  EXPECT_TRUE(last);
  EXPECT_EQ(screenSegments(other).size(), 2U);
  EXPECT_EQ(Tp_LineScr.cur, 5);
  EXPECT_EQ(T_Line[l].Putanja, "1000,1000,1300,,,1000,700,,");
  // Putanja still names the rows the segments had before.
  EXPECT_EQ(Tp_SelLineScr[1].Putanja, 1);
  EXPECT_EQ(Tp_SelLineScr[3].Putanja, 3);
}

// The compacting variant: the label renumbering for a dropped segment k, then the write-back.
struct CompactCase {
  std::int32_t k;
  std::int16_t labelBefore;
  std::int16_t labelAfter;
};
const CompactCase kCompactCases[] = {
    {1, 3, 2},   // the first segment alone
    {2, 4, 2},   // an inner segment with the one after it
    {5, 4, 4},   // the last segment alone
    {-1, 3, 3},  // only the write-back
    {0, 3, 3},
};

class CompactVariant : public SelectedLine, public ::testing::WithParamInterface<CompactCase> {};

TEST_P(CompactVariant, RenumbersTheLabelsBehindTheDroppedSegment) {
  const CompactCase& c = GetParam();
  const std::int32_t l = lineOf(5);
  const std::int32_t other = otherLine();
  draw();
  const std::int32_t own = label(l, c.labelBefore);
  const std::int32_t before = label(l, 1);  // in front of every dropped segment but the first
  const std::int32_t foreign = label(other, 5);
  fill(l);
  for (std::int32_t r = 1; r <= Tp_SelLineScr_cur; ++r)
    Tp_LineScr[Tp_SelLineScr[r].Putanja].VEntry = 0;
  Defragmentation_Tp_LineScr();

  Slog_Tp_SelLineScr_U_Slogove_Tp_LineScr_i_T_Line_ForCompactSignalLine(c.k);

  EXPECT_EQ(T_LineSS[own].RbrLine, c.labelAfter);
  EXPECT_EQ(T_LineSS[before].RbrLine, c.k == 1 ? 0 : 1);
  EXPECT_EQ(T_LineSS[foreign].RbrLine, 5);
  bool last = false;
  EXPECT_EQ(screenSegments(l, &last), kFiveSegmentCoordinates);
  EXPECT_TRUE(last);
}

INSTANTIATE_TEST_SUITE_P(DroppedSegment, CompactVariant, ::testing::ValuesIn(kCompactCases),
                         [](const ::testing::TestParamInfo<CompactCase>& info) {
                           return testing::caseName(info.index, "k", info.param.k, "label",
                                                    info.param.labelBefore);
                         });

// The cut variant.
TEST_F(SelectedLine, CutOfTheLastRowOnlyLowersTheCount) {
  const std::int32_t l = lineOf(3);
  otherLine();
  draw();
  const std::int32_t onThird = label(l, 3);
  fill(l);
  globSelSegmentRow = 3;
  globEndLineAtStart = 0;
  Slog_Tp_SelLineScr_U_Slogove_Tp_LineScr_i_T_Line_ForCutEndLine(l);
  EXPECT_EQ(Tp_SelLineScr_cur, 2);
  EXPECT_EQ(selectedSegments(), (std::vector<Segment>(kFiveSegmentCoordinates.begin(),
                                                      kFiveSegmentCoordinates.begin() + 2)));
  bool last = false;
  EXPECT_EQ(screenSegments(l, &last), selectedSegments());
  EXPECT_TRUE(last);
  EXPECT_EQ(T_LineSS[onThird].RbrLine, 3);
  EXPECT_EQ(T_Line[l].Putanja, "1000,1000,1000,,,1000,");
}

TEST_F(SelectedLine, CutOfTheFirstRowMovesTheLaterRowsUpAndRenumbers) {
  const std::int32_t l = lineOf(3);
  otherLine();
  draw();
  const std::int32_t onThird = label(l, 3);
  fill(l);
  globSelSegmentRow = 1;
  globEndLineAtStart = -1;
  Slog_Tp_SelLineScr_U_Slogove_Tp_LineScr_i_T_Line_ForCutEndLine(l);
  EXPECT_EQ(Tp_SelLineScr_cur, 2);
  EXPECT_EQ(selectedSegments(), (std::vector<Segment>(kFiveSegmentCoordinates.begin() + 1,
                                                      kFiveSegmentCoordinates.begin() + 3)));
  bool last = false;
  EXPECT_EQ(screenSegments(l, &last), selectedSegments());
  EXPECT_TRUE(last);
  EXPECT_EQ(T_LineSS[onThird].RbrLine, 2);
  EXPECT_EQ(T_Line[l].Putanja, "2000,1000,,1000,1000,,");
}

// The new-end-line variant.
class NewEndLine : public SelectedLine {
 protected:
  // The line of two segments in the table and a new end line in front of its start as row 3.
  std::int32_t prepare() {
    const std::int32_t l = lineOf(2);
    otherLine();
    draw();
    fill(l);
    Tp_SelLineScr_cur = 3;
    SelLineScrRecord& added = Tp_SelLineScr[3];
    added = Tp_SelLineScr[1];
    added.Putanja = -1;
    added.IdxLineConn = 40;
    added.X1 = 500;
    added.X2 = 1000;
    added.Y2 = 1000;
    return l;
  }
};

TEST_F(NewEndLine, AtTheStartBecomesRowOneAndRaisesEveryLabel) {
  const std::int32_t l = prepare();
  const std::int32_t onFirst = label(l, 1);
  const std::int32_t onSecond = label(l, 2);
  globEndLineAtStart = -1;
  EXPECT_TRUE(Slog_Tp_SelLineScr_U_Slogove_Tp_LineScr_i_T_Line_ForNewEndLine(-1, 1));
  EXPECT_EQ(Tp_SelLineScr[1].Putanja, -1);
  EXPECT_EQ(Tp_SelLineScr[1].IdxLineConn, 40);
  EXPECT_EQ(T_LineSS[onFirst].RbrLine, 2);
  EXPECT_EQ(T_LineSS[onSecond].RbrLine, 3);
  bool last = false;
  EXPECT_EQ(screenSegments(l, &last),
            (std::vector<Segment>{
                {500, 1000, 1000, 1000}, {1000, 1000, 2000, 1000}, {2000, 1000, 2000, 2000}}));
  EXPECT_TRUE(last);
  EXPECT_EQ(Tp_LineScr.cur, 5);
  EXPECT_EQ(T_Line[l].Putanja, "500,1000,500,,1000,,,1000,");
}

TEST_F(NewEndLine, WithoutRoomInTheScreenTableChangesNothing) {
  const std::int32_t l = prepare();
  const std::int32_t onFirst = label(l, 1);
  const std::string path = T_Line[l].Putanja;
  // Every other row of the screen table is taken.
  for (std::int32_t r = Tp_LineScr.cur + 1; r <= Tp_LineScr.kCapacity; ++r)
    Tp_LineScr[r].VEntry = -1;
  Tp_LineScr.cur = Tp_LineScr.kCapacity;
  globEndLineAtStart = -1;
  EXPECT_FALSE(Slog_Tp_SelLineScr_U_Slogove_Tp_LineScr_i_T_Line_ForNewEndLine(-1, 1));
  EXPECT_EQ(Tp_SelLineScr[3].Putanja, -1);
  EXPECT_EQ(T_LineSS[onFirst].RbrLine, 1);
  EXPECT_EQ(Tp_LineScr.cur, Tp_LineScr.kCapacity);
  EXPECT_EQ(Tp_LineScr[Tp_SelLineScr[1].Putanja].VEntry, -1);
  EXPECT_EQ(T_Line[l].Putanja, path);
}

// The state-label lookup.
TEST_F(SelectedLine, StateLabelOfARowIsFoundByItsControlIndex) {
  const std::int32_t other = otherLine();  // screen rows and controls 1 and 2
  const std::int32_t l = lineOf(3);        // screen rows and controls 3 to 5
  draw();
  fill(l);
  ASSERT_EQ(Tp_SelLineScr[2].IdxLineConn, 4);
  const std::int32_t first = label(l, 1, 4);  // numbered for another segment: the control counts
  label(l, 2, 4);
  label(other, 3, 5);  // another line's label on the same control index
  const std::int32_t deleted = label(l, 1, 3);
  ASSERT_TRUE(T_LineSS_Delete(deleted));
  Tp_SelLineScr[1].LSS_Idx = 77;

  Azuriranje_LSS_Idx_u_Tp_SelLineScr();

  EXPECT_EQ(Tp_SelLineScr[1].LSS_Idx, 0);
  EXPECT_EQ(Tp_SelLineScr[2].LSS_Idx, first);
  EXPECT_EQ(Tp_SelLineScr[3].LSS_Idx, 0);
}

}  // namespace
}  // namespace kel
