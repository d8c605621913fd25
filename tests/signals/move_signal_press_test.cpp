// The segment hit test and its lookups, and the Move Signal press: which segment is grabbed, the
// range it may move in (canvas, object ends, the line it ends on, junctions), the segments that
// follow it, the spots on sub-modules without ports and the effective width of a state label.
#include "signals/move_signal_press.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/editor_window_values.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "design/line_geometry.h"
#include "render/line_hit_test.h"
#include "render/screen_fixture.h"
#include "tests/common/param_names.h"

namespace kel {
namespace {

// ---- Hit test ----

struct HitCase {
  double x, y;
  std::int32_t index;  // -1 a miss
  std::int32_t row;
  const char* tip;  // after a miss the word of the previous hit stays ("PREV")
};

class HitTest : public testing::ShownScreen, public ::testing::WithParamInterface<HitCase> {
 protected:
  // r1 vertical at x 2000, r2 at x 2060, r3 free, r4 horizontal, r5 nearly horizontal, r6
  // slanted, r7 of length 0.
  void SetUp() override {
    ShownScreen::SetUp();
    const std::int32_t s = signal("S", 1, "0");
    const std::int32_t l = line(s, "0,0,1,,", "");
    add(l, 2000, 1000, 2000, 3000, 5);
    add(l, 2060, 1000, 2060, 3000, 6);
    add(l, 0, 0, 100, 0, 7);
    add(l, 1000, 2500, 3000, 2500, 9);
    add(l, 1000, 1000, 3000, 1010, 11);
    add(l, 4000, 1000, 5000, 2000, 12);
    add(l, 8000, 8000, 8000, 8000, 13);
    ASSERT_TRUE(Tp_LineScreen_Delete(3));
  }
  static void add(std::int32_t l, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                  std::int32_t y2, std::int16_t index) {
    ASSERT_TRUE(Tp_LineScreen_Insert(l, 0, 0, 0, 0, x1, y1, x2, y2, index, 0, 0, 0));
  }
};

TEST_P(HitTest, FindsTheNearestSegmentWithinTheTolerance) {
  const HitCase& c = GetParam();
  globSelLineTip = "PREV";
  mHWx1 = static_cast<std::int32_t>(c.x);
  mHWy1 = static_cast<std::int32_t>(c.y);
  GraphEdit_IDX_Selected_Line();
  EXPECT_EQ(globSelLineConnIDX, c.index);
  EXPECT_EQ(globSelLineScrIDX, c.row);
  EXPECT_EQ(globSelLineTip, c.tip);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, HitTest,
    ::testing::Values(HitCase{2030, 2000, 5, 1, "VERT"},  // a tie goes to the lower row
                      HitCase{2039, 2000, 6, 2, "VERT"}, HitCase{1961, 2000, 5, 1, "VERT"},
                      HitCase{1960, 2000, -1, -1, "PREV"},  // exactly 40 twips
                      HitCase{2000, 990, -1, -1, "PREV"},   // above the segment's end
                      HitCase{1500, 1510, -1, -1, "PREV"},  // outside the slanted box
                      HitCase{2500, 2520, 9, 4, "HORI"}, HitCase{2500, 1007, 11, 5, "KOSA"},
                      HitCase{4510, 1490, 12, 6, "KOSA"},
                      HitCase{4530, 1470, -1, -1, "PREV"},  // 42.4 twips
                      HitCase{8020, 8000, 13, 7, "VERT"},   // length 0 counts as vertical
                      HitCase{8000, 8001, -1, -1, "PREV"}),
    [](const ::testing::TestParamInfo<HitCase>& info) {
      return testing::caseName(info.index, static_cast<int>(info.param.x),
                               static_cast<int>(info.param.y));
    });

// The dot lookup on a horizontal row C from (2040, 2000), whose start dot lies between r1
// (x 2000) and r2 (x 2060).
class DotLookup : public testing::ShownScreen {
 protected:
  std::int16_t lookUp(bool r2OtherSignal, std::int32_t start) {
    const std::int32_t s = signal("S", 1, "0");
    const std::int32_t other = signal("T", 1, "0");
    const std::int32_t l = line(s, "0,0,1,,", "");
    const std::int32_t m = line(r2OtherSignal ? other : s, "0,0,1,,", "");
    EXPECT_TRUE(Tp_LineScreen_Insert(l, 0, 0, 0, 0, 2000, 1000, 2000, 3000, 5, 0, 0, 0));
    EXPECT_TRUE(Tp_LineScreen_Insert(m, 0, 0, 0, 0, 2060, 1000, 2060, 3000, 6, 0, 0, 0));
    EXPECT_TRUE(Tp_LineScreen_Insert(l, 1, 0, 0, 0, start, 2000, 4000, 2000, 7, 0, 0, 0));
    return GraphEdit_IDX_Selected_Line_TipeLIdx(start, 2000, 1, 3);
  }
};

TEST_F(DotLookup, TakesTheNearestSegmentOfTheSignalAndTheLaterRowAtATie) {
  EXPECT_EQ(lookUp(false, 2040), 6);
}
TEST_F(DotLookup, IgnoresOtherSignals) { EXPECT_EQ(lookUp(true, 2040), 5); }
TEST_F(DotLookup, TakesTheLaterRowAtEqualDistance) { EXPECT_EQ(lookUp(false, 2030), 6); }
TEST_F(DotLookup, FindsNothingFarAway) {
  EXPECT_EQ(lookUp(false, 2500), 0);
  EXPECT_EQ(fn_izLabelSigIDX_Daj_Tp_LineSigIDX(0), -1);
}

// ---- The press in Move Signal ----

class MoveSignalPress : public testing::ShownScreen {
 protected:
  // The Tp_LineScr rows of line `l` in path order.
  static std::vector<std::int32_t> rowsOf(std::int32_t l) {
    std::vector<std::int32_t> rows;
    for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r)
      if (Tp_LineScr.isLive(r) && Tp_LineScr[r].Line == l) rows.push_back(r);
    return rows;
  }
  static void press(std::int32_t x, std::int32_t y) {
    mHWx1 = x;
    mHWy1 = y;
    picHW_MouseDown_MoveSignal();
  }
  // Puts a dot at the start of segment `row`, lying on segment `onRow`.
  static void dotAtStart(std::int32_t row, std::int32_t onRow) {
    Tp_LineScr[row].sc1 = 1;
    Tp_LineScr[row].scl1 = Tp_LineScr[onRow].IdxLineConn;
  }
  // A sub-module without ports, its box at (1000, top) of height `height`, whose module lists
  // `spots`.
  std::int32_t subModule(std::int32_t top, std::int32_t height, const std::string& spots) {
    EXPECT_TRUE(T_Object_Insert("M", 1, kTypeSubModule, 0, 0, "", "", "", 0, 0, 0, "", "", -1));
    const std::int32_t o = T_Object_LastIDX;
    T_Object[o].Grupa = 1;
    T_Module[1].NonPortConn = spots;
    EXPECT_TRUE(Ti_ScrObj_Insert(1, o, height, 900, top, 1000, 0, 0));
    return o;
  }
  std::int32_t s_ = 0;
  std::int32_t sig() { return s_ != 0 ? s_ : (s_ = signal("S", 4, "0")); }
};

struct RangeCase {
  const char* name;
  const char* path;
  const char* from;
  const char* to;
  std::int32_t x, y;  // the press
  const char* tip;
  std::int32_t lo, hi;  // along the moving axis
};

class MoveSignalRange : public MoveSignalPress, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(MoveSignalRange, KeepsTheSegmentInsideTheCanvasAndAwayFromItsConnectors) {
  const RangeCase& c = GetParam();
  const std::int32_t l = line(sig(), c.path, "");
  restore();
  T_Line[l].Tip_od = c.from;  // the ends are read at the press
  T_Line[l].Tip_do = c.to;
  press(c.x, c.y);
  ASSERT_GT(globSelLineScrIDX, 0);
  EXPECT_EQ(globSelLineTip, c.tip);
  EXPECT_EQ(globMoveSigDrag, -1);
  const bool vert = std::string(c.tip) == "VERT";
  EXPECT_EQ(vert ? globMoveSigXmin : globMoveSigYmin, c.lo);
  EXPECT_EQ(vert ? globMoveSigXmax : globMoveSigYmax, c.hi);
  // The other axis keeps the canvas rectangle.
  EXPECT_EQ(vert ? globMoveSigYmin : globMoveSigXmin, 250);
  EXPECT_EQ(vert ? globMoveSigYmax : globMoveSigXmax, vert ? 22160 : 31170);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, MoveSignalRange,
    ::testing::Values(RangeCase{"middle_vertical", "1000,1000,2000,,,2000,2000,,", "V", "V", 3010,
                                2000, "VERT", 250, 31170},
                      RangeCase{"middle_horizontal", "1000,1000,,2000,2000,,,2000", "V", "V", 2000,
                                3010, "HORI", 250, 22160},
                      RangeCase{"previous_from_connector_rightwards", "1000,1000,2000,,,2000,", "O",
                                "V", 3010, 2000, "VERT", 1100, 31170},
                      RangeCase{"previous_from_connector_leftwards", "5000,1000,-2000,,,2000,", "O",
                                "V", 3010, 2000, "VERT", 250, 4900},
                      RangeCase{"next_to_connector", "3000,1000,,2000,5000,,", "V", "O", 3010, 2000,
                                "VERT", 250, 7900},
                      // A last segment of length 0 on a connector leaves the range 100 twips
                      // short of the grabbed segment itself.
                      RangeCase{"zero_length_last_segment", "3000,1000,,2000,0,0", "V", "O", 3010,
                                2000, "VERT", 250, 2900}),
    [](const ::testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

TEST_F(MoveSignalPress, AMissGrabsNothingButRebuildsTheDottedSegments) {
  const std::int32_t l = line(sig(), "1000,1000,2000,,,2000,", "");
  restore();
  Tp_LineScr[rowsOf(l)[0]].sc2 = 1;
  Tp_DotLineScr_cur = 99;
  globSelLineTip = "HORI";
  press(8000, 8000);
  EXPECT_EQ(globSelLineScrIDX, -1);
  EXPECT_EQ(globSelLineTip, "    ");
  EXPECT_EQ(globMoveSigDrag, -1);
  EXPECT_EQ(Tp_DotLineScr_cur, 1);
}

TEST_F(MoveSignalPress, TakesRowNumbersAfreshAfterCompaction) {
  const std::int32_t first = line(sig(), "500,500,300,,", "");
  const std::int32_t l = line(sig(), "1000,1000,2000,,,2000,", "");
  restore();
  ASSERT_TRUE(Tp_LineScreen_Delete(rowsOf(first)[0]));
  press(3010, 2000);
  EXPECT_EQ(globSelLineScrIDX, 2);  // compacted: the second segment of l now stands in row 2
  EXPECT_EQ(Tp_LineScr[globSelLineScrIDX].Line, l);
  EXPECT_EQ(globSelSegmentRow, 2);
  EXPECT_EQ(Tp_SelLineScr_cur, 2);
  EXPECT_EQ(globMoveSigPrevRow, 1);
  EXPECT_EQ(globMoveSigNextRow, -1);
}

TEST_F(MoveSignalPress, TheFirstSegmentOnAGateCannotMoveTheSecondCan) {
  const std::int32_t gate = object(kTypeScreenStartPort, 1, 500, 500);
  const std::int32_t l = line(sig(), "1000,1000,2000,,,2000,", "");
  restore();
  T_Line[l].Tip_od = "O";
  T_Line[l].OLV_od = gate;
  press(2000, 1010);
  EXPECT_EQ(globSelSegmentRow, 1);
  EXPECT_EQ(globMoveSigDrag, 0);
  press(3010, 2000);
  EXPECT_EQ(globSelSegmentRow, 2);
  EXPECT_EQ(globMoveSigDrag, -1);
}

struct SpotCase {
  const char* name;
  const char* spots;  // "L" stands for the line's index
  bool bothEnds;
  std::int32_t obj1Pos;  // mNPConnPos(1)
  std::int32_t lo, hi;   // mNPMin(3), mNPMax(3), and the y range when a spot applies
};

class MoveSignalSpot : public MoveSignalPress, public ::testing::WithParamInterface<SpotCase> {};

TEST_P(MoveSignalSpot, ASpotSlidesAlongItsSideOnly) {
  const SpotCase& c = GetParam();
  const std::int32_t l = line(sig(), "3000,3400,3000,,", "");
  std::string spots = c.spots;
  for (std::size_t at; (at = spots.find('L')) != std::string::npos;)
    spots.replace(at, 1, std::to_string(l));
  const std::int32_t start = subModule(3000, 900, spots);
  const std::int32_t end = c.bothEnds ? subModule(3200, 900, spots) : 0;
  restore();
  T_Line[l].Tip_od = "O";
  T_Line[l].OLV_od = start;
  if (c.bothEnds) {
    T_Line[l].Tip_do = "O";
    T_Line[l].OLV_do = end;
  }
  press(4000, 3410);
  ASSERT_EQ(globSelLineTip, "HORI");
  EXPECT_EQ(globMoveSigDrag, -1);
  EXPECT_EQ(mNPObj[1], start);
  EXPECT_EQ(mNPConnPos[1], c.obj1Pos);
  EXPECT_EQ(mNPMin[3], c.lo);
  EXPECT_EQ(mNPMax[3], c.hi);
  EXPECT_EQ(globMoveSigYmin, c.lo > 0 ? c.lo : 250);
  EXPECT_EQ(globMoveSigYmax, c.hi > 0 ? c.hi : 22160);
}

INSTANTIATE_TEST_SUITE_P(
    Spots, MoveSignalSpot,
    ::testing::Values(SpotCase{"side_1", "1,L,300", false, 0, 3040, 3860},
                      SpotCase{"both_ends_intersect", "1,L,300", true, 0, 3240, 3860},
                      SpotCase{"incomplete_tail_kept_out", "1,L,300,3", false, 0, 3040, 3860},
                      SpotCase{"line_member_not_a_number", "1,x,300", false, -1, -1, -1},
                      SpotCase{"incomplete_triple_only", "1,L", false, -1, -1, -1},
                      SpotCase{"no_triple_for_the_line", "1,99999,300", false, -1, -1, -1}),
    [](const ::testing::TestParamInfo<SpotCase>& info) { return std::string(info.param.name); });

TEST_F(MoveSignalPress, AnLStartStaysWithinTheSegmentItLiesOn) {
  // The segment the start lies on runs from an object's connector at x 2000 to x 6000.
  const std::int32_t base = line(sig(), "2000,1000,4000,,,1000,", "");
  const std::int32_t l = line(sig(), "3000,1000,,1000,1000,,", "");
  restore();
  T_Line[base].Tip_od = "O";
  T_Line[l].Tip_od = "L";
  dotAtStart(rowsOf(l)[0], rowsOf(base)[0]);
  press(3010, 1500);
  ASSERT_EQ(globSelLineTip, "VERT");
  EXPECT_EQ(globMoveSigEndDots, -1);
  EXPECT_EQ(globMoveSigScl1Row, rowsOf(base)[0]);
  EXPECT_EQ(globMoveSigXmin, 2100);
  EXPECT_EQ(globMoveSigXmax, 6000);
}

struct BranchCase {
  const char* name;
  const char* branch;
  const char* prePosle;
  std::int32_t lo, hi;
};

class MoveSignalBranch : public MoveSignalPress,
                         public ::testing::WithParamInterface<BranchCase> {};

TEST_P(MoveSignalBranch, ABranchFollowsAndItsJunctionsBoundTheMove) {
  const BranchCase& c = GetParam();
  // The grabbed segment is vertical at x 3000 between two bends.
  const std::int32_t l = line(sig(), "1000,1000,2000,,,2000,2000,,", "");
  const std::int32_t branch = line(sig(), c.branch, "");
  // A line of another signal that passes near but is no branch.
  line(signal("T", 1, "0"), "3000,2500,1000,,", "");
  restore();
  dotAtStart(rowsOf(branch)[0], rowsOf(l)[1]);
  if (std::string(c.name) == "junction_on_the_branch") {
    const std::int32_t third = line(sig(), "4000,2000,,1000", "");
    restore();
    dotAtStart(rowsOf(branch)[0], rowsOf(l)[1]);
    dotAtStart(rowsOf(third)[0], rowsOf(branch)[0]);
  }
  if (std::string(c.name) == "dot_on_the_previous_segment") {
    const std::int32_t third = line(sig(), "2000,1000,,-500", "");
    restore();
    dotAtStart(rowsOf(branch)[0], rowsOf(l)[1]);
    dotAtStart(rowsOf(third)[0], rowsOf(l)[0]);
  }
  press(3010, 1500);
  ASSERT_EQ(Tp_MoveSigLL_cur, 1);
  const MoveSigLLRow& ll = Tp_MoveSigLL[1];
  EXPECT_EQ(ll.Tip, "HORI");
  EXPECT_EQ(ll.SegEnd, 0);
  EXPECT_EQ(ll.PrePosle, c.prePosle);
  EXPECT_EQ(ll.IDXTp_LineScr, rowsOf(branch)[0]);
  EXPECT_EQ(ll.Smer, 1);
  EXPECT_EQ(globMoveSigXmin, c.lo);
  EXPECT_EQ(globMoveSigXmax, c.hi);
}

INSTANTIATE_TEST_SUITE_P(
    Branches, MoveSignalBranch,
    ::testing::Values(BranchCase{"rightwards", "3000,2000,2000,,", "POSLE", 250, 31170},
                      BranchCase{"leftwards", "3000,2000,-2000,,", "PRE", 250, 31170},
                      BranchCase{"junction_on_the_branch", "3000,2000,2000,,", "POSLE", 250, 4000},
                      BranchCase{"dot_on_the_previous_segment", "3000,2000,2000,,", "POSLE", 2000,
                                 31170}),
    [](const ::testing::TestParamInfo<BranchCase>& info) { return std::string(info.param.name); });

struct WidthCase {
  const char* caption;
  std::int16_t bits;
  std::int32_t width;
};

class EffectiveWidth : public MoveSignalPress, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(EffectiveWidth, AddsRoomForASingleXOrZ) {
  const WidthCase& c = GetParam();
  const std::int32_t s = signal("W", c.bits, "0");
  const std::int32_t l = line(s, "1000,1000,1000,,", "");
  ASSERT_TRUE(T_LineSS_Insert(l, 3, 0, 0, 0, 1));
  platform::Label& label = window->lblSigState.load(3);
  label.setCaption(c.caption);
  label.move(0, 0, 400, 200);
  EXPECT_EQ(fn_LSS_EffectiveWidth(3, T_LineSS_LastIDX), c.width);
}

INSTANTIATE_TEST_SUITE_P(Captions, EffectiveWidth,
                         ::testing::Values(WidthCase{"0xX", 12, 550}, WidthCase{"0xABC", 12, 400},
                                           WidthCase{"0bZ", 1, 450}),
                         [](const ::testing::TestParamInfo<WidthCase>& info) {
                           return testing::caseName(info.index, info.param.caption);
                         });

}  // namespace
}  // namespace kel
