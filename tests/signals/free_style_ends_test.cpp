// The ends of a free-style line on an existing line: the press point moved onto the segment, the
// L-shaped finish against a vertical or horizontal target (parallel, perpendicular and the detour
// beside the start object), and the smoothing that slides an end along its line.
#include "signals/free_style_ends.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/editor_window_values.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "design/line_geometry.h"
#include "editor/hold_timer.h"
#include "signals/free_style_shaping.h"
#include "signals/new_signal_record.h"
#include "tests/common/param_names.h"
#include "tests/render/screen_fixture.h"

namespace kel {
namespace {

struct Point {
  std::int32_t x, y;
};
struct Segment {
  std::int32_t x1, y1, x2, y2;
};

class Ends : public testing::ShownScreen {
 protected:
  void SetUp() override {
    ShownScreen::SetUp();
    globFreeStyleSnapBase = 130;
    globConnClearance = 100;
  }
  // Segment row 1 of the shown screen, with its line control 1, as the segment hit last.
  void target(Segment s, const char* tip) {
    LineScrRecord& row = Tp_LineScr[1];
    row.X1 = s.x1;
    row.Y1 = s.y1;
    row.X2 = s.x2;
    row.Y2 = s.y2;
    row.IdxLineConn = 1;
    platform::Line& conn =
        window->LineConn.loaded(1) ? window->LineConn[1] : window->LineConn.load(1);
    conn.setEnds(s.x1, s.y1, s.x2, s.y2);
    globSelLineScrIDX = 1;
    globSelLineTip = tip;
  }
  // A first knee at connector side `side` (state 1), or at a free point (side 0, state 2).
  void startAt(Point p, int side) {
    globNewSignalState = side == 0 ? 2 : 1;
    gSidePair = side == 0 ? "" : std::to_string(side) + "-";
    gFreeSource = side == 0 ? -1 : 0;
    gXSource = p.x;
    gYSource = p.y;
    NewSignal_New_ShapeSignalPoint(p.x, p.y, side == 0 ? "V" : "O");
  }
  // A double-click on the target at `p`: the press point moved onto it, then the knee.
  void endOnLine(Point p) {
    mHWx1 = p.x;
    mHWy1 = p.y;
    gOnLineDestination = -1;
    NewSignal_Pomeranje_mHWx1_mHWy1_na_liniju_signala();
    NewSignal_New_ShapeSignalPoint(mHWx1, mHWy1, "L");
  }
  std::vector<std::string> knees() const {
    std::vector<std::string> rows;
    for (std::int32_t k = 1; k <= Tp_SSPoint_cur; ++k) {
      const SSPointRecord& row = Tp_SSPoint[k];
      std::string text = row.Tip + " " + std::to_string(row.X) + "," + std::to_string(row.Y);
      const platform::Shape& marker = window->shpSigPoint[k];
      if (marker.left() != row.X || marker.top() != row.Y) text += " marker elsewhere";
      if (!marker.visible()) text += " hidden";
      rows.push_back(text);
    }
    return rows;
  }
};

// ---- The press point on the segment ----

struct PressCase {
  const char* name;
  Segment segment;
  const char* tip;
  bool secondOfFreeStart;
  Point press, moved;
};

const PressCase kPressCases[] = {
    {"VerticalTakesItsX", {3000, 1000, 3000, 5000}, "VERT", false, {3030, 2000}, {3000, 2000}},
    {"HorizontalTakesItsY", {1000, 4000, 5000, 4000}, "HORI", false, {2000, 3970}, {2000, 4000}},
    {"VerticalSecondOfFreeStartTwoDown",
     {3000, 1000, 3000, 5000},
     "VERT",
     true,
     {3030, 2000},
     {3000, 2002}},
    {"HorizontalSecondOfFreeStartTwoRight",
     {1000, 4000, 5000, 4000},
     "HORI",
     true,
     {2000, 3970},
     {2002, 4000}},
    {"SlantedFootOfThePerpendicular", {0, 0, 1000, 500}, "KOSA", false, {600, 100}, {520, 260}},
    {"SlantedNotClamped", {0, 0, 1000, 500}, "KOSA", false, {1500, 500}, {1400, 700}},
};

class PressOnSegment : public Ends, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PressOnSegment, LandsOnTheSegment) {
  const PressCase& c = GetParam();
  target(c.segment, c.tip);
  if (c.secondOfFreeStart) startAt({500, 500}, 0);
  mHWx1 = c.press.x;
  mHWy1 = c.press.y;
  NewSignal_Pomeranje_mHWx1_mHWy1_na_liniju_signala();
  EXPECT_EQ(mHWx1, c.moved.x);
  EXPECT_EQ(mHWy1, c.moved.y);
}

INSTANTIATE_TEST_SUITE_P(Cases, PressOnSegment, ::testing::ValuesIn(kPressCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The L-shaped finish ----

struct LEndCase {
  const char* name;
  int side;                  // the start connector's side
  std::vector<Point> given;  // free knees after the start at (3000,3000)
  Segment segment;           // the target
  const char* tip;
  Point press;                // on the target
  std::int32_t pressYOnLine;  // the press point the line end sees (0: the press's own)
  std::vector<std::string> knees;
};

const LEndCase kLEndCases[] = {
    // Two knees, right side: the run into the end would be vertical, parallel to the target.
    {"ParallelEndsLevelWithTheKnee",
     3,
     {{4000, 3000}},
     {5000, 2000, 5000, 4000},
     "VERT",
     {5000, 3500},
     0,
     {"O 2940,2940", "V 3940,2940", "V 3940,3440", "L 4940,3440"}},
    {"ParallelBelowTheLineMovesUpToThePress",
     3,
     {{4000, 3000}},
     {5000, 2000, 5000, 3490},
     "VERT",
     {5000, 3500},
     3450,
     {"O 2940,2940", "V 3940,2940", "V 3940,3390", "L 4940,3390"}},
    {"ParallelLevelWithThePreviousGoesLower",
     3,
     {{4000, 3000}},
     {5000, 2000, 5000, 4000},
     "VERT",
     {5000, 3000},
     0,
     {"O 2940,2940", "V 3940,2940", "V 3940,2985", "L 4940,2985"}},
    {"ParallelHorizontalLevelGoesRight",
     2,
     {{3000, 2000}},
     {2000, 1000, 5000, 1000},
     "HORI",
     {3000, 1000},
     0,
     {"O 2940,2940", "V 2940,1940", "V 2985,1940", "L 2985,940"}},
    // Three knees: the previous knee slides to the pressed level, the end is the pressed point.
    {"PerpendicularSlidesThePreviousKnee",
     3,
     {{4000, 3000}, {4000, 3500}},
     {5000, 2000, 5000, 6000},
     "VERT",
     {5000, 4000},
     0,
     {"O 2940,2940", "V 3940,2940", "V 3940,3940", "L 4940,3940"}},
    {"SlantedTargetAddsNoKnee",
     3,
     {{4000, 3000}},
     {5000, 2000, 6000, 4000},
     "KOSA",
     {5500, 3000},
     0,
     {"O 2940,2940", "V 3940,2940"}},
};

class LEnd : public Ends, public ::testing::WithParamInterface<LEndCase> {};

TEST_P(LEnd, MeetsTheTargetAtARightAngle) {
  const LEndCase& c = GetParam();
  target(c.segment, c.tip);
  startAt({3000, 3000}, c.side);
  for (Point p : c.given) NewSignal_New_ShapeSignalPoint(p.x, p.y, "V");
  mHWx1 = c.press.x;
  mHWy1 = c.pressYOnLine ? c.pressYOnLine : c.press.y;
  NewSignal_New_ShapeSignalPoint(c.press.x, c.press.y, "L");
  EXPECT_EQ(knees(), c.knees);
  EXPECT_EQ(gSidePairSuffix, "");
}

INSTANTIATE_TEST_SUITE_P(Cases, LEnd, ::testing::ValuesIn(kLEndCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Ends, ASidePairWithoutAFirstSideAddsNoKnee) {
  target({5000, 2000, 5000, 4000}, "VERT");
  startAt({3000, 3000}, 3);
  NewSignal_New_ShapeSignalPoint(4000, 3000, "V");
  gSidePair = "";
  NewSignal_New_Zavrsetak_L_tipa_linije(3, 120, 120, 3940, 3440, 0, 0, 0, 0, 4940, 3440, "L", 5000,
                                        3500, "");
  EXPECT_EQ(Tp_SSPoint_cur, 2);
  EXPECT_FALSE(window->shpSigPoint.loaded(3));
}

// ---- The detour beside the start object ----

struct DetourCase {
  const char* name;
  std::int32_t objectLeft;  // the start object, 900 wide, its top connector in the middle
  std::int32_t pressX;      // on a vertical line from Y 3000 to 6000, pressed at Y 4000
  std::int32_t column;      // the detour knees' marker Left
};

const DetourCase kDetourCases[] = {
    {"RightOfTheStartObject", 2550, 6000, 3850},    // 2550 + 900 + 400
    {"MirroredForAPressLeft", 2550, 1000, 2150},    // 3000 - 850
    {"MirroredAwayFromTheMargin", 700, 300, 2000},  // 1150 - 850 < 500
    {"WithinNinetyNineLeftOfItMovesLeft", 2550, 3900, 3650},
    {"WithinNinetyNineRightOfItMovesRight", 2550, 3800, 4050},
    {"ExactlyAHundredStays", 2550, 3950, 3850},
    {"CloseAtAThousandOrLessMovesAcross", 1300, 950, 1100},  // column 900
};

class Detour : public Ends, public ::testing::WithParamInterface<DetourCase> {};

TEST_P(Detour, RunsBesideTheStartObjectAndForcesTheEndSide) {
  const DetourCase& c = GetParam();
  const std::int32_t o = object(kTypeScreenStartPort, 1, c.objectLeft, 3000);
  restore();
  const std::int16_t picture = Ti_ScrObj[o].ImageIDX;
  ASSERT_TRUE(window->imgObject.loaded(picture));
  window->imgObject[picture].move(c.objectLeft, 3000, 900, 600);
  target({c.pressX, 3000, c.pressX, 6000}, "VERT");
  gObjIDXSource = o;
  const std::int32_t startX = c.objectLeft + 450;
  startAt({startX, 3000}, 2);
  NewSignal_New_ShapeSignalPoint(startX, 2000, "V");
  mHWx1 = c.pressX;
  mHWy1 = 4000;
  NewSignal_New_ShapeSignalPoint(c.pressX, 4000, "L");
  const std::string left = std::to_string(startX - 60);
  const std::string column = std::to_string(c.column);
  EXPECT_EQ(knees(), (std::vector<std::string>{"O " + left + ",2940", "V " + left + ",1940",
                                               "V " + column + ",1940", "V " + column + ",3940",
                                               "L " + std::to_string(c.pressX - 60) + ",3940"}));
  EXPECT_EQ(gSidePairSuffix, "-1");
}

INSTANTIATE_TEST_SUITE_P(Cases, Detour, ::testing::ValuesIn(kDetourCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Sliding an end along its line ----

struct SlideCase {
  const char* name;
  Segment line;
  const char* dir;
  std::int32_t otherLeft;   // the other end's marker Left (its Top is 4000)
  std::int32_t markerLeft;  // marker 1's Left (its Top is 1940, 2060 from the other end: 182)
  int result;
  std::int32_t leftAfter;
};

const SlideCase kSlideCases[] = {
    {"ThirtyInsideTheStartQualifies", {1000, 2000, 3000, 2000}, "TOP", 970, 1070, 2, 970},
    {"TwentyNineInsideDoesNot", {1000, 2000, 3000, 2000}, "TOP", 969, 1069, 1, 1069},
    {"ThirtyInsideTheEndQualifies", {3000, 2000, 1000, 2000}, "TOP", 2910, 2810, 2, 2910},
    {"ADistanceOfTheToleranceStays", {1000, 2000, 3000, 2000}, "TOP", 1500, 1682, 1, 1682},
    {"ZeroLengthIsNotApplicable", {2000, 2000, 2000, 2000}, "TOP", 1500, 1600, 0, 1600},
    {"AVerticalLineForTopIsNot", {2000, 1000, 2000, 3000}, "TOP", 1500, 1600, 0, 1600},
};

class Slide : public Ends, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(Slide, MovesTheEndWithinTheTolerance) {
  const SlideCase& c = GetParam();
  target(c.line, "HORI");
  startAt({c.markerLeft + 60, 2000}, 0);
  ASSERT_EQ(Tp_SSPoint[1].X, c.markerLeft);
  EXPECT_EQ(fn_NewSignal_New_Zavrsetak_L_tipa_linije_PeglanjeLtacke(1, 1, c.otherLeft, 4000, c.dir,
                                                                    120, 120, 0),
            c.result);
  EXPECT_EQ(Tp_SSPoint[1].X, c.leftAfter);
  EXPECT_EQ(window->shpSigPoint[1].left(), c.leftAfter);
  if (c.result == 2) {
    EXPECT_EQ(gXSource, c.otherLeft + 60);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Slide, ::testing::ValuesIn(kSlideCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kel
