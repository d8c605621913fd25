// Dragging a grabbed segment in the Move Signal mode: where the segment goes within its range,
// how its neighbours, the branches on it and the junction dots follow, and where the labels of
// all of them end up.
#include "signals/move_signal_drag.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/editor_window_values.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "editor/frm_ge.h"
#include "platform/input.h"
#include "render/render_values.h"
#include "render/screen_fixture.h"
#include "signals/move_signal_press.h"

namespace kel {
namespace {

class Drag : public testing::ShownScreen {
 protected:
  void SetUp() override {
    ShownScreen::SetUp();
    globEditorMode = "MoveSignal";
    sig = signal("S", 4, "0");
  }
  std::int32_t draw(const char* path, const char* labels = "", const char* from = "V") {
    const std::int32_t l = line(sig, path, labels, from, "V");
    return l;
  }
  void press(std::int32_t x, std::int32_t y) { platform::input().pressAt(window->picHW, x, y); }
  void moveTo(std::int32_t x, std::int32_t y) {
    platform::input().moveAt(window->picHW, x, y, platform::kLeftButton);
  }
  void release(std::int32_t x, std::int32_t y) { platform::input().releaseAt(window->picHW, x, y); }
  static std::vector<std::int32_t> rowsOf(std::int32_t l) {
    std::vector<std::int32_t> rows;
    for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r)
      if (Tp_LineScr.isLive(r) && Tp_LineScr[r].Line == l) rows.push_back(r);
    return rows;
  }
  // Segment `k` (0 first) of line `l`: its row, and its control agrees with it.
  const LineScrRecord& seg(std::int32_t l, std::size_t k) {
    const LineScrRecord& r = Tp_LineScr[rowsOf(l).at(k)];
    const platform::Line& c = window->LineConn[r.IdxLineConn];
    EXPECT_EQ(c.x1(), r.X1);
    EXPECT_EQ(c.y1(), r.Y1);
    EXPECT_EQ(c.x2(), r.X2);
    EXPECT_EQ(c.y2(), r.Y2);
    return r;
  }
  platform::Label& name(std::int32_t l, std::size_t k) {
    return window->lblSigName[Tp_LineScr[rowsOf(l).at(k)].IdxLineConn];
  }
  std::int32_t sig = 0;
};

// ---- The neighbour and branch label rule ----

struct NeighbourCase {
  const char* name;
  const char* axis;
  const char* word;
  std::int16_t direction;
  std::int32_t start, far, size, press, pointer;
  std::int32_t lo, hi;  // the allowed range along the axis
  std::int32_t expected;
};

class NeighbourLabel : public Drag, public ::testing::WithParamInterface<NeighbourCase> {};

TEST_P(NeighbourLabel, FollowsThePointerFromItsPressPlace) {
  const NeighbourCase& c = GetParam();
  const bool x = std::string(c.axis) == "X";
  (x ? globSegPressX : globSegPressY) = c.press;
  (x ? globMoveSigXmin : globMoveSigYmin) = c.lo;
  (x ? globMoveSigXmax : globMoveSigYmax) = c.hi;
  EXPECT_EQ(fn_MoveSignal_PomeranjeSusednogLabelSignal(c.axis, c.word, c.direction, c.start, c.far,
                                                       c.size, c.pointer),
            c.expected);
}

// name, axis, word, direction, start, far, size, press, pointer, lo, hi, expected
const NeighbourCase kNeighbourCases[] = {
    // The next segment, its low start moving: the label's far edge stays 10 short of the pointer.
    {"next_pushed_by_the_pointer", "X", "POSLE", 1, 1000, 5000, 500, 1800, 2000, 250, 31170, 1490},
    {"next_stops_10_short_of_its_far_end", "X", "POSLE", 1, 1000, 5000, 500, 1800, 4995, 250, 31170,
     4490},
    {"next_pointer_before_the_label", "X", "POSLE", 1, 1000, 5000, 500, 1800, 1400, 250, 31170,
     1000},
    // The previous segment, its high end moving: the label's near edge 10 beyond the pointer.
    {"previous_pushed_by_the_pointer", "X", "PRE", 1, 3000, 1000, 500, 4000, 2500, 250, 31170,
     2510},
    {"previous_stops_10_beyond_its_far_end", "X", "PRE", 1, 3000, 1000, 500, 4000, 1005, 250, 31170,
     1010},
    {"previous_pointer_short_of_the_label", "X", "PRE", 1, 3000, 1000, 500, 4000, 2995, 250, 31170,
     3000},
    // The pointer at or below the lowest allowed x: the label stays 10 above it.
    {"at_the_lowest_keeps_10_above_it", "X", "PRE", 1, 3000, 1000, 500, 4000, 1900, 2000, 31170,
     2010},
    {"label_below_the_lowest_stays", "X", "PRE", 1, 1500, 1000, 500, 4000, 1900, 2000, 31170, 1500},
    // The pointer at or above the highest: the label's far edge stays 10 below it.
    {"at_the_highest_keeps_10_below_it", "X", "POSLE", 1, 1000, 5000, 500, 1800, 3100, 250, 3000,
     2490},
    // Down the y axis, a segment running upwards whose low end moves.
    {"previous_upwards_along_y", "Y", "PRE", 2, 1000, 5000, 200, 800, 3000, 250, 22160, 2790},
};
INSTANTIATE_TEST_SUITE_P(Drag, NeighbourLabel, ::testing::ValuesIn(kNeighbourCases),
                         [](const ::testing::TestParamInfo<NeighbourCase>& info) {
                           return std::string(info.param.name);
                         });

// ---- The segment and its neighbours ----

struct SegmentCase {
  const char* name;
  std::int32_t pressX;
  std::int32_t lo, hi;  // forced range; 0, 0 keeps the press's
  std::int32_t pointer;
  std::int32_t expected;
};

class Segment : public Drag, public ::testing::WithParamInterface<SegmentCase> {};

TEST_P(Segment, GoesToThePointerWithinItsRangeAndTheLineStaysJoined) {
  const SegmentCase& c = GetParam();
  // Right to (4000, 1000), down to (4000, 3000), right to (7000, 3000).
  const std::int32_t l = draw("1000,1000,3000,,,2000,3000,,");
  restore();
  press(c.pressX, 2000);
  ASSERT_EQ(globMoveSigDrag, -1);
  ASSERT_EQ(globSelLineTip, "VERT");
  if (c.lo != 0 || c.hi != 0) {
    globMoveSigXmin = c.lo;
    globMoveSigXmax = c.hi;
  }
  moveTo(c.pointer, 2500);
  const LineScrRecord& middle = seg(l, 1);
  EXPECT_EQ(middle.X1, c.expected);
  EXPECT_EQ(middle.X2, c.expected);
  EXPECT_EQ(middle.Y1, 1000);
  EXPECT_EQ(middle.Y2, 3000);
  EXPECT_EQ(seg(l, 0).X1, 1000);
  EXPECT_EQ(seg(l, 0).X2, c.expected);
  EXPECT_EQ(seg(l, 2).X1, c.expected);
  EXPECT_EQ(seg(l, 2).X2, 7000);
  EXPECT_EQ(T_Line[l].Putanja, "1000,1000,3000,,,2000,3000,,");  // until the release
}

// name, press x, lo, hi, pointer, expected x
const SegmentCase kSegmentCases[] = {
    {"grabbed_30_left_jumps_30", 3970, 0, 0, 3970, 3970},
    {"follows_the_pointer", 3990, 0, 0, 5500, 5500},
    {"stops_at_the_highest_x", 4000, 2000, 5000, 6000, 5000},
    {"stops_at_the_lowest_x", 4000, 2000, 5000, 1500, 2000},
    {"empty_range_below_the_lowest", 4000, 5000, 4500, 3000, 5000},
    {"empty_range_at_the_lowest_stays", 4000, 5000, 4500, 5000, 4000},
    {"empty_range_above_the_lowest", 4000, 5000, 4500, 6000, 4500},
};
INSTANTIATE_TEST_SUITE_P(Drag, Segment, ::testing::ValuesIn(kSegmentCases),
                         [](const ::testing::TestParamInfo<SegmentCase>& info) {
                           return std::string(info.param.name);
                         });

// ---- The dragged segment's own labels, step by step ----

struct OwnLabelCase {
  const char* name;
  const char* path;
  const char* labels;
  std::int32_t pressX, pressY;
  bool alongX;
  std::vector<std::int32_t> pointers;  // along the moving axis, one step each
  std::vector<std::int32_t> expected;  // the label's Left (or Top) after each step
};

class OwnLabel : public Drag, public ::testing::WithParamInterface<OwnLabelCase> {};

TEST_P(OwnLabel, StaysInsideTheMarginsAndReturnsToItsOffsetNearTheEdges) {
  const OwnLabelCase& c = GetParam();
  const std::int32_t l = draw(c.path, c.labels);
  restore();
  press(c.pressX, c.pressY);
  ASSERT_EQ(globMoveSigDrag, -1);
  for (std::size_t i = 0; i < c.pointers.size(); ++i) {
    SCOPED_TRACE(c.pointers[i]);
    c.alongX ? moveTo(c.pointers[i], c.pressY) : moveTo(c.pressX, c.pointers[i]);
    const platform::Label& label = name(l, 0);
    EXPECT_EQ(c.alongX ? label.left() : label.top(), c.expected[i]);
    const LineScrRecord& row = seg(l, 0);
    EXPECT_EQ(c.alongX ? row.LSNameX : row.LSNameY, c.expected[i]);
  }
}

// A vertical segment at x 2000 from y 1000 down to 5000, its name label 600 left of it; a
// horizontal one at y 2000 whose label stands 500 above it.
const OwnLabelCase kOwnLabelCases[] = {
    {"pushed_left_stops_at_125", "2000,1000,,4000,", "-610,,1,", 2000, 3000, true, {250}, {125}},
    {"back_at_its_offset_in_the_left_third",
     "2000,1000,,4000,",
     "-610,,1,",
     2000,
     3000,
     true,
     {300, 1000},
     {125, 400}},
    {"keeps_its_shift_in_the_middle_third",
     "2000,1000,,4000,",
     "-610,,1,",
     2000,
     3000,
     true,
     {300, 15000},
     {125, 14825}},
    {"pushed_up_stops_at_250", "1000,2000,4000,,", ",-510,1,", 3000, 2000, false, {250}, {250}},
};
INSTANTIATE_TEST_SUITE_P(Drag, OwnLabel, ::testing::ValuesIn(kOwnLabelCases),
                         [](const ::testing::TestParamInfo<OwnLabelCase>& info) {
                           return std::string(info.param.name);
                         });

// ---- Branches, dots and state labels ----

TEST_F(Drag, ABranchOnTheSegmentMovesOnlyItsStartAndDot) {
  const std::int32_t trunk = draw("1000,1000,3000,,,2000,3000,,");
  const std::int32_t branch = draw("4000,2000,2000,,", "", "L");
  restore();
  const std::int16_t dot = seg(branch, 0).sc1;
  ASSERT_GT(dot, 0);
  press(4000, 1500);
  ASSERT_EQ(Tp_MoveSigLL_cur, 1);
  moveTo(3000, 1500);
  moveTo(4500, 1500);
  EXPECT_EQ(seg(trunk, 1).X1, 4500);
  const LineScrRecord& b = seg(branch, 0);
  EXPECT_EQ(b.X1, 4500);
  EXPECT_EQ(b.Y1, 2000);
  EXPECT_EQ(b.X2, 6000);  // the far end stays
  EXPECT_EQ(b.Y2, 2000);
  EXPECT_EQ(window->shpConn[dot].left(), 4500 + globConnSpotOffsetX);
  EXPECT_EQ(window->shpConn[dot].top(), 2000 + globConnSpotOffsetY);
  release(4500, 1500);
  EXPECT_EQ(T_Line[branch].Putanja, "4500,2000,1500,,");
  EXPECT_EQ(T_Line[trunk].Putanja, "1000,1000,3500,,,2000,2500,,");
}

TEST_F(Drag, ALineStartingOnAnotherCarriesItsStartDot) {
  draw("1000,1000,5000,,");
  // From a point of the first line down, then right to a free end.
  const std::int32_t l = draw("3000,1000,,2000,2000,,", "", "L");
  restore();
  const std::int16_t dot = seg(l, 0).sc1;
  ASSERT_GT(dot, 0);
  press(3000, 2000);
  ASSERT_EQ(globMoveSigEndDots, -1);
  moveTo(3600, 2000);
  EXPECT_EQ(window->shpConn[dot].left(), 3600 + globConnSpotOffsetX);
  EXPECT_EQ(window->shpConn[dot].top(), 1000 + globConnSpotOffsetY);
  release(3600, 2000);
  EXPECT_EQ(T_Line[l].Putanja, "3600,1000,,2000,1400,,");
}

TEST_F(Drag, StateLabelsMoveWithTheirSegmentsAndTheirRecordsFollow) {
  // Right, down (its state label to its right), right (its state label above it).
  const std::int32_t l = draw("1000,1000,3000,,,2000,3000,,");
  ASSERT_TRUE(T_LineSS_Insert(l, 1, 0, 4200, 2000, 2));
  const std::int32_t own = T_LineSS_LastIDX;
  ASSERT_TRUE(T_LineSS_Insert(l, 2, 0, 4200, 2700, 3));
  const std::int32_t next = T_LineSS_LastIDX;
  restore();
  press(4000, 1500);
  ASSERT_EQ(globMoveSigLSSRow, own);
  moveTo(4400, 1500);
  moveTo(5500, 1500);
  const platform::Label& ownLabel = window->lblSigState[T_LineSS[own].IDX_LabSigState];
  EXPECT_EQ(ownLabel.left(), 5700);
  EXPECT_EQ(T_LineSS[own].LabSigStateX, 5700);
  EXPECT_EQ(T_LineSS[own].LabSigStateY, 2000);
  // The next segment's label was passed by its moving start: its far edge keeps 10 short of it.
  const platform::Label& nextLabel = window->lblSigState[T_LineSS[next].IDX_LabSigState];
  EXPECT_EQ(nextLabel.left(), T_LineSS[next].LabSigStateX);
  EXPECT_EQ(T_LineSS[next].LabSigStateX,
            5500 - 10 - fn_LSS_EffectiveWidth(T_LineSS[next].IDX_LabSigState, next));
}

// A slanted segment is shifted by the pointer's movement; its neighbours' touching ends go with
// it, and it stays on the canvas.
TEST_F(Drag, ASlantedSegmentTakesItsNeighboursEndsAlongAndStaysOnTheCanvas) {
  // Right to (3000, 1000), slanted to (4000, 2000), right to (6000, 2000).
  const std::int32_t l = draw("1000,1000,2000,,1000,1000,2000,,");
  // A branch from the slanted segment's middle to the right.
  const std::int32_t branch = draw("3500,1500,1000,,", "", "L");
  restore();
  const std::int16_t dot = seg(branch, 0).sc1;
  ASSERT_GT(dot, 0);
  press(3400, 1400);
  ASSERT_EQ(globSelLineTip, "KOSA");
  ASSERT_EQ(Tp_MoveSigLL_cur, 1);
  ASSERT_EQ(globMoveSigDrag, -1);
  moveTo(3500, 1700);
  moveTo(3700, 2000);
  EXPECT_EQ(seg(l, 1).X1, 3300);
  EXPECT_EQ(seg(l, 1).Y1, 1600);
  EXPECT_EQ(seg(l, 1).X2, 4300);
  EXPECT_EQ(seg(l, 1).Y2, 2600);
  EXPECT_EQ(seg(l, 0).X2, 3300);
  EXPECT_EQ(seg(l, 0).Y2, 1600);
  EXPECT_EQ(seg(l, 2).X1, 4300);
  EXPECT_EQ(seg(l, 2).Y1, 2600);
  EXPECT_EQ(seg(l, 0).X1, 1000);  // the far ends stay
  EXPECT_EQ(seg(l, 2).X2, 6000);
  // The branch's start and dot keep their place on the segment; its far end stays.
  EXPECT_EQ(seg(branch, 0).X1, 3800);
  EXPECT_EQ(seg(branch, 0).Y1, 2100);
  EXPECT_EQ(seg(branch, 0).X2, 4500);
  EXPECT_EQ(seg(branch, 0).Y2, 1500);
  EXPECT_EQ(window->shpConn[dot].left(), 3800 + globConnSpotOffsetX);
  // Far up: the segment's top end stops on the canvas margin.
  moveTo(3700, -5000);
  EXPECT_EQ(seg(l, 1).Y1, 250);
  EXPECT_EQ(seg(l, 1).Y2, 1250);
  EXPECT_EQ(seg(l, 0).Y2, 250);
}

}  // namespace
}  // namespace kel
