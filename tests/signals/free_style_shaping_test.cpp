// The knees of a line drawn knee by knee on the loaded editor window: the smoothing tolerance,
// the clamp, the start connector, the snapping of free starts, alternating segments and end
// knees, the corrections in front of an end connector and of a closed line's last knee, and a
// full knee list.
#include "signals/free_style_shaping.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/editor_window_values.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "design/line_geometry.h"
#include "editor/hold_timer.h"
#include "render/screen_fixture.h"
#include "signals/new_signal_record.h"
#include "tests/common/param_names.h"

namespace kel {
namespace {

// A knee's centre in canvas coordinates. The knee rows hold the top-left corner of a marker 120
// wide instead, so expected values are 60 less on both axes: a knee placed at 3000,3000 reads
// "2940,2940".
struct Point {
  std::int32_t x, y;
};

// ---- The smoothing tolerance ----

struct ToleranceCase {
  std::int32_t a, b;
  // One step is a fifth of the base, 26 for a base of 130. A distance of exactly 1000 still gives
  // 130, while 1001 and 1999 give one step (156), 2000 gives two (182) and 5000 gives five (260).
  // Only the absolute difference counts, so the order and signs of a and b do not matter.
  std::int32_t tolerance;
};

class Tolerance : public testing::FreshState,
                  public ::testing::WithParamInterface<ToleranceCase> {};

TEST_P(Tolerance, GrowsAFifthForEveryWholeThousandTwips) {
  globFreeStyleSnapBase = 130;
  EXPECT_EQ(fn_NewSignal_GranicaPeglanjaLinije(GetParam().a, GetParam().b), GetParam().tolerance);
}

INSTANTIATE_TEST_SUITE_P(Distances, Tolerance,
                         ::testing::Values(ToleranceCase{0, 0, 130}, ToleranceCase{3000, 2000, 130},
                                           ToleranceCase{2000, 3001, 156},
                                           ToleranceCase{0, 1999, 156}, ToleranceCase{2000, 0, 182},
                                           ToleranceCase{-2500, 2500, 260}),
                         [](const auto& info) {
                           return testing::caseName(info.index, "distance",
                                                    std::abs(info.param.a - info.param.b));
                         });

// ---- Knees on the canvas ----

class Knees : public testing::ShownScreen {
 protected:
  // The expected coordinates below depend on both values. The base of 130 decides when a nearly
  // straight run is pulled straight, and the clearance of 100 is how far a knee must stand off a
  // connector.
  void SetUp() override {
    ShownScreen::SetUp();
    globFreeStyleSnapBase = 130;
    globConnClearance = 100;
  }
  void smoothing(bool on) { window->CheckPeglanjeSig[0].setValue(on ? 1 : 0); }
  // A first knee at connector side `side` (state 1) or at a free point (side 0, state 2).
  void startAt(Point p, int side) {
    // The sides are 1 left, 2 top, 3 right and 4 bottom. A connector start fills the first half of
    // the pair in advance ("3-"); a free start leaves it empty, and the direction of the next knee
    // fills it in.
    globNewSignalState = side == 0 ? 2 : 1;
    gSidePair = side == 0 ? "" : std::to_string(side) + "-";
    if (side == 0) gFreeSource = -1;
    // The source point is set before the knee is added, as in a real press. Shaping can later
    // write it back: a free start pulled over its end connector changes gXSource too.
    gXSource = p.x;
    gYSource = p.y;
    NewSignal_New_ShapeSignalPoint(p.x, p.y, side == 0 ? "V" : "O");
  }
  void add(Point p, const char* kind = "V") { NewSignal_New_ShapeSignalPoint(p.x, p.y, kind); }
  // The end connector at `p`, as the New Signal mode adds it.
  void endAt(Point p) {
    // The destination and state 99 must be in place before the call, because the same function
    // adds start, middle and end knees and is told here that this one closes the line. The caller
    // sets the full side pair beforehand.
    gXDestination = p.x;
    gYDestination = p.y;
    globNewSignalState = 99;
    NewSignal_New_ShapeSignalPoint(p.x, p.y, "O");
  }
  // Every knee as "kind left,top"; a knee whose marker is missing, misplaced or hidden shows so.
  std::vector<std::string> knees() const {
    std::vector<std::string> rows;
    // Knee rows and their markers share one index that starts at 1, so row k is always compared
    // with marker k.
    for (std::int32_t k = 1; k <= Tp_SSPoint_cur; ++k) {
      const SSPointRecord& row = Tp_SSPoint[k];
      std::string text = row.Tip + " " + std::to_string(row.X) + "," + std::to_string(row.Y);
      // Tested before the marker is indexed, so that a missing one turns up as text in the failed
      // comparison and the other knees are still listed.
      if (!window->shpSigPoint.loaded(k)) {
        text += " no marker";
      } else {
        const platform::Shape& marker = window->shpSigPoint[k];
        if (marker.left() != row.X || marker.top() != row.Y) text += " marker elsewhere";
        if (!marker.visible()) text += " hidden";
      }
      rows.push_back(text);
    }
    return rows;
  }
};

// Centres are held between 250 and 31250 across and between 250 and 22250 down. An x of 10 becomes
// 250, which the marker's half width turns into 190; 31490 becomes 31250 and reads 31190.
TEST_F(Knees, AreKeptTheMarginInsideTheCanvas) {
  startAt({10, 5000}, 0);
  EXPECT_EQ(knees(), (std::vector<std::string>{"V 190,4940"}));
  // Empties the knee list, so that the second start becomes knee 1 again and is listed alone.
  Taster_TimerUkidanjeKolenaNovogSignala();
  startAt({31490, 22490}, 0);
  EXPECT_EQ(knees(), (std::vector<std::string>{"V 31190,22190"}));
}

TEST_F(Knees, MarkersTakeTheColourOfTheirKind) {
  // The connector start has kind "O" and gives the red marker; the free knee "V" is blue and the
  // line knee "L" yellow. Both added knees lie to the right of the side 3 start, so no stub knee
  // shifts the indexes.
  startAt({3000, 3000}, 3);
  add({4000, 3000}, "V");
  add({4000, 4000}, "L");
  ASSERT_EQ(Tp_SSPoint_cur, 3);
  EXPECT_EQ(window->shpSigPoint[1].borderColor(), platform::rgb(255, 0, 0));
  EXPECT_EQ(window->shpSigPoint[2].borderColor(), platform::rgb(0, 0, 255));
  EXPECT_EQ(window->shpSigPoint[3].borderColor(), platform::rgb(255, 255, 0));
  EXPECT_EQ(window->shpSigPoint[3].width(), 120);
}

struct ShapeCase {
  const char* name;
  int startSide;  // 0: a free start
  Point start;
  std::vector<Point> points;  // free knees
  const char* lastKind;       // the kind of the last of them
  bool smoothing;
  // An empty text means that no end knee is added, and `end` is then ignored.
  const char* endPair;  // with an end connector at `end`: the side pair it is added under
  Point end;
  std::vector<std::string> knees;
  const char* pair;           // the side pair afterwards
  std::int32_t sourceX = -1;  // the source point afterwards (-1: not checked)
};

// A point behind a connector first gets a stub 400 out: from 3000 on the left side the stub's
// centre is 2600, corner 2540, and the next knee keeps that column. After that each knee keeps one
// coordinate of the knee before, x and y in turn. A free start runs along the longer offset, and a
// tie (500, 500) goes sideways. With an end connector, a free start 60 off the end's column is
// moved onto it, while one 200 off stays and only the pair turns to "4-2".
const ShapeCase kShapeCases[] = {
    {"LeftStartPointBehindGetsAStubKnee",
     1,
     {3000, 3000},
     {{3300, 3500}},
     "V",
     true,
     "",
     {},
     {"O 2940,2940", "V 2540,2940", "V 2540,3440"},
     "1-"},
    {"LeftStartFreePointInFrontKeepsItsX",
     1,
     {3000, 3000},
     {{2950, 3500}},
     "V",
     true,
     "",
     {},
     {"O 2940,2940", "V 2890,2940"},
     "1-"},
    {"LeftStartLinePointIsPushedOut",
     1,
     {3000, 3000},
     {{2950, 3000}},
     "L",
     true,
     "",
     {},
     {"O 2940,2940", "L 2840,2940"},
     "1-"},
    {"LevelWithTheStartNeedsNoStub",
     1,
     {3000, 3000},
     {{3000, 4000}},
     "V",
     true,
     "",
     {},
     {"O 2940,2940", "V 2940,2940"},
     "1-"},
    {"StubStaysOnTheCanvas",
     1,
     {300, 3000},
     {{900, 3500}},
     "V",
     true,
     "",
     {},
     {"O 240,2940", "V 190,2940", "V 190,3440"},
     "1-"},
    {"FreeStartTieRunsLeftRight",
     0,
     {3000, 3000},
     {{3500, 3500}},
     "V",
     true,
     "",
     {},
     {"V 2940,2940", "V 3440,2940"},
     "3-"},
    {"FreeStartSteepRunsUp",
     0,
     {3000, 3000},
     {{3040, 2700}},
     "V",
     true,
     "",
     {},
     {"V 2940,2940", "V 2940,2640"},
     "2-"},
    {"FreeStartLeftwards",
     0,
     {3000, 3000},
     {{1000, 3100}},
     "V",
     true,
     "",
     {},
     {"V 2940,2940", "V 940,2940"},
     "1-"},
    {"RightStartAlternates",
     3,
     {3000, 3000},
     {{4000, 3300}, {4200, 4000}, {5000, 4200}},
     "V",
     true,
     "",
     {},
     {"O 2940,2940", "V 3940,2940", "V 3940,3940", "V 4940,3940"},
     "3-"},
    {"TopStartAlternates",
     2,
     {3000, 3000},
     {{3300, 2000}, {4000, 1800}},
     "V",
     true,
     "",
     {},
     {"O 2940,2940", "V 2940,1940", "V 3940,1940"},
     "2-"},
    {"EndOnTheLeftMovesTheKneeBeforeToItsHeight",
     3,
     {3000, 3000},
     {{4000, 3300}, {4200, 4000}},
     "V",
     true,
     "3-1",
     {5000, 4500},
     {"O 2940,2940", "V 3940,2940", "V 3940,4440", "O 4940,4440"},
     "3-1"},
    {"EndOnTheLeftKeepsAKneeAtItsLeft",
     3,
     {3000, 3000},
     {{4000, 3300}, {4200, 4000}},
     "V",
     true,
     "3-1",
     {4000, 4500},
     {"O 2940,2940", "V 3940,2940", "V 3940,3940", "O 3940,4440"},
     "3-1"},
    {"EndOnTheTopMovesTheKneeBeforeToItsColumn",
     3,
     {3000, 3000},
     {{4000, 3300}},
     "V",
     true,
     "3-2",
     {5000, 4500},
     {"O 2940,2940", "V 4940,2940", "O 4940,4440"},
     "3-2"},
    {"FreeStartNearlyAboveTheEndMovesOverIt",
     0,
     {5060, 3000},
     {},
     "V",
     true,
     "3-2",
     {5000, 5000},
     {"V 4940,2940", "O 4940,4940"},
     "4-2",
     5000},
    {"FreeStartFurtherAsideOnlyTurnsThePair",
     0,
     {5200, 3000},
     {},
     "V",
     true,
     "3-2",
     {5000, 5000},
     {"V 5140,2940", "O 4940,4940"},
     "4-2",
     5200},
    {"FreeStartBelowTheTopEndKeepsThePair",
     0,
     {5060, 7000},
     {},
     "V",
     true,
     "3-2",
     {5000, 5000},
     {"V 5000,6940", "O 4940,4940"},
     "3-2",
     5060},
    {"FreeStartNearlyLevelWithTheEndMovesToItsHeight",
     0,
     {3000, 5050},
     {},
     "V",
     true,
     "3-1",
     {5000, 5000},
     {"V 2940,4940", "O 4940,4940"},
     "3-1",
     3000},
    {"SmoothingOffKeepsThePoints",
     3,
     {3000, 3000},
     {{4000, 3300}, {4200, 4000}},
     "V",
     false,
     "",
     {},
     {"O 2940,2940", "V 3940,3240", "V 4140,3940"},
     "3-"},
    {"SmoothingOffStillAddsTheStub",
     1,
     {3000, 3000},
     {{3300, 3500}},
     "V",
     false,
     "",
     {},
     {"O 2940,2940", "V 2540,2940", "V 3240,3440"},
     "1-"},
};

class Shaping : public Knees, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(Shaping, PlacesTheKnees) {
  const ShapeCase& c = GetParam();
  // Set before the first knee, since shaping takes place while each knee is added, not afterwards.
  smoothing(c.smoothing);
  startAt(c.start, c.startSide);
  for (std::size_t i = 0; i < c.points.size(); ++i)
    add(c.points[i], i + 1 == c.points.size() ? c.lastKind : "V");
  if (*c.endPair != '\0') {
    // Replaces the pair the knees have built so far, because the end side must be known when the
    // end knee is added. The pair may change once more during that call, which is why it is
    // compared afterwards.
    gSidePair = c.endPair;
    endAt(c.end);
  }
  EXPECT_EQ(knees(), c.knees);
  EXPECT_EQ(gSidePair, c.pair);
  if (c.sourceX >= 0) {
    EXPECT_EQ(gXSource, c.sourceX);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Shaping, ::testing::ValuesIn(kShapeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The end knee added right after the start knee: the sides of a start or an end on a line, and
// of a sub-module joined to a screen port, follow where the end lies.
struct EndSideCase {
  const char* name;
  const char* firstKind;  // the start knee at (3000, 3000)
  const char* pairBefore;
  // A `swaps` of 1 means source and destination have changed places, so the port rule must hold
  // with the two types exchanged.
  std::int16_t sourceType, destinationType, swaps;
  bool endOnLine;
  // Describes the start's line when the first knee is of kind "L", and the end's line when
  // `endOnLine` is set.
  const char* hitTip;  // the orientation of the last line hit
  Point end;
  const char* pairAfter;
};

constexpr std::int16_t kGate = kTypeAdd;  // any ordinary component
// For a sub-module and a port the longer offset decides: from 3000,3000 to 3100,5000 it is 100
// across and 2000 down, so the line enters from the top and "3-1" becomes "3-2". A tie goes
// vertical here, unlike the tie of a free start. On a line the side is the one facing the other
// knee: an end on a vertical line at x 2000 is entered from its right, side 3.
const EndSideCase kEndSideCases[] = {
    {"ModuleToPortBelowEntersFromTheTop",
     "O",
     "3-1",
     kTypeSubModule,
     kTypeScreenEndPort,
     0,
     false,
     "",
     {3100, 5000},
     "3-2"},
    {"ModuleToPortAboveEntersFromTheBottom",
     "O",
     "3-1",
     kTypeSubModule,
     kTypeScreenEndPort,
     0,
     false,
     "",
     {3100, 1000},
     "3-4"},
    {"ModuleToPortRightEntersFromTheLeft",
     "O",
     "3-4",
     kTypeSubModule,
     kTypeScreenStartPort,
     0,
     false,
     "",
     {5000, 3100},
     "3-1"},
    {"ModuleToPortTieGoesVertical",
     "O",
     "3-1",
     kTypeSubModule,
     kTypeScreenEndPort,
     0,
     false,
     "",
     {4000, 4000},
     "3-2"},
    {"SwappedPortToModule",
     "O",
     "3-1",
     kTypeScreenStartPort,
     kTypeSubModule,
     1,
     false,
     "",
     {2000, 3100},
     "3-3"},
    {"GateToPortKeepsThePair",
     "O",
     "3-1",
     kGate,
     kTypeScreenEndPort,
     0,
     false,
     "",
     {3100, 5000},
     "3-1"},
    {"ModuleToPortOnALineKeepsThePair",
     "O",
     "3-1",
     kTypeSubModule,
     kTypeScreenEndPort,
     0,
     true,
     "KOSA",
     {3100, 5000},
     "3-1"},
    {"EndOnAVerticalLineLeftOfTheStart",
     "O",
     "3-1",
     kGate,
     kGate,
     0,
     true,
     "VERT",
     {2000, 3000},
     "3-3"},
    {"EndOnAHorizontalLineBelowTheStart",
     "O",
     "3-1",
     kGate,
     kGate,
     0,
     true,
     "HORI",
     {3000, 5000},
     "3-2"},
    {"StartOnAHorizontalLineAboveTheEnd",
     "L",
     "3-1",
     kGate,
     kGate,
     0,
     false,
     "HORI",
     {5000, 5000},
     "4-1"},
    {"StartOnAVerticalLineLeftOfTheEnd",
     "L",
     "1-2",
     kGate,
     kGate,
     0,
     false,
     "VERT",
     {5000, 5000},
     "3-2"},
};

class EndSides : public Knees, public ::testing::WithParamInterface<EndSideCase> {};

TEST_P(EndSides, FollowWhereTheEndLies) {
  const EndSideCase& c = GetParam();
  globNewSignalState = 2;
  NewSignal_New_ShapeSignalPoint(3000, 3000, c.firstKind);
  // Set after the start knee, so that these values act on the end knee only.
  gSidePair = c.pairBefore;
  gObjTipSource = c.sourceType;
  gObjTipDestination = c.destinationType;
  gSwapCount = c.swaps;
  gOnLineDestination = c.endOnLine ? -1 : 0;
  globSelLineTip = c.hitTip;
  endAt(c.end);
  EXPECT_EQ(gSidePair, c.pairAfter);
  // Only the sides may change; no further knee is put between start and end.
  EXPECT_EQ(Tp_SSPoint_cur, 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, EndSides, ::testing::ValuesIn(kEndSideCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Knees, ALinePointMovedBySmoothingIsFinishedByTheLineEnd) {
  // A vertical line under the press: the end is not left where the smoothing put it (2840,2940)
  // but goes to the pressed point on the line.
  globSelLineScrIDX = 1;
  globSelLineTip = "VERT";
  // The line runs through the pressed point 2950,3500, so the finished knee has its centre exactly
  // there and reads 2890,3440.
  Tp_LineScr[1].X1 = Tp_LineScr[1].X2 = 2950;
  Tp_LineScr[1].Y1 = 2000;
  Tp_LineScr[1].Y2 = 5000;
  mHWx1 = 2950;
  mHWy1 = 3500;
  startAt({3000, 3000}, 1);
  add({2950, 3500}, "L");
  EXPECT_EQ(knees(), (std::vector<std::string>{"O 2940,2940", "L 2890,3440"}));
}

// ---- In front of the end connector ----

struct HorizonCase {
  const char* name;
  const char* pair;
  std::vector<Point> given;        // the knees so far, the first one the start connector
  Point end;                       // the end connector
  std::vector<std::string> knees;  // after the correction and the end knee
};

// The end needs a knee at least 100 out on its own side. For a right side at x 3000 that is 3100:
// a last knee at 3050 is moved there, one at 3100 stays, and one at 2500 gets a further knee. The
// parity knee then brings the line to the end's height, so that the final run is level. In the
// bottom end case that knee falls on the one just added, hence the repeated 2940,4040.
const HorizonCase kHorizonCases[] = {
    {"LastKneeTooCloseMovesOutThenParity",
     "3-3",
     {{6000, 3000}, {6500, 3000}, {6500, 4000}, {3050, 4000}},
     {3000, 5000},
     {"O 5940,2940", "V 6440,2940", "V 6440,3940", "V 3040,3940", "V 3040,4940", "O 2940,4940"}},
    {"ThreeKneesGetAKneeBeyondThenParity",
     "3-3",
     {{2000, 3000}, {2500, 3000}, {2500, 4000}},
     {3000, 5000},
     {"O 1940,2940", "V 2440,2940", "V 2440,3940", "V 3040,3940", "V 3040,4940", "O 2940,4940"}},
    {"ExactlyTheClearanceBeyondGetsParityOnly",
     "3-3",
     {{2000, 3000}, {2500, 3000}, {2500, 2000}, {3100, 2000}},
     {3000, 5000},
     {"O 1940,2940", "V 2440,2940", "V 2440,1940", "V 3040,1940", "V 3040,4940", "O 2940,4940"}},
    {"OppositeSidesWithTwoKneesGoRoundKnee2",
     "3-1",
     {{2000, 3000}, {4000, 3000}},
     {3500, 3000},
     {"O 1940,2940", "V 3940,2940", "V 3940,2780", "V 3340,2780", "V 3340,2940", "O 3440,2940"}},
    {"OppositeSidesGoFurtherRoundNearTheEndHeight",
     "3-1",
     {{2000, 3000}, {4000, 3100}},
     {3500, 3000},
     {"O 1940,2940", "V 3940,3040", "V 3940,2680", "V 3340,2680", "V 3340,2940", "O 3440,2940"}},
    {"PerpendicularBeyondTheHorizonGetsParityOnly",
     "2-1",
     {{2000, 2000}, {2000, 1500}, {3000, 1500}},
     {4000, 3000},
     {"O 1940,1940", "V 1940,1440", "V 2940,1440", "V 2940,2940", "O 3940,2940"}},
    {"BottomEndBelowTheKneesGetsAKneeBeneathIt",
     "4-4",
     {{2000, 2000}, {2000, 2600}, {3000, 2600}},
     {3000, 4000},
     {"O 1940,1940", "V 1940,2540", "V 2940,2540", "V 2940,4040", "V 2940,4040", "O 2940,3940"}},
};

class Horizon : public Knees, public ::testing::WithParamInterface<HorizonCase> {};

TEST_P(Horizon, TheLineEntersTheConnectorFromItsSide) {
  const HorizonCase& c = GetParam();
  // The knees so far stand where they are given.
  smoothing(false);
  // The first character of the pair is the start side as a digit.
  startAt(c.given[0], c.pair[0] - '0');
  // Stub knees are added even with smoothing off, so the second given knee of each case lies in
  // front of the start's side. Otherwise the list would gain a knee.
  for (std::size_t i = 1; i < c.given.size(); ++i) add(c.given[i]);
  smoothing(true);
  // startAt has set only the first half of the pair. The correction needs the end side as well,
  // and it has to run before the end knee is added.
  gSidePair = c.pair;
  NewSignal_KorekcijaKolenaIzaHorizonta(c.end.x, c.end.y);
  endAt(c.end);
  EXPECT_EQ(knees(), c.knees);
}

INSTANTIATE_TEST_SUITE_P(Cases, Horizon, ::testing::ValuesIn(kHorizonCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The end at x 1000 would be entered from its left while the line comes from the right, a case for
// going round, yet a lone start knee is left as it is.
TEST_F(Knees, NoHorizonCorrectionForTheStartKneeAlone) {
  startAt({2000, 2000}, 3);
  gSidePair = "3-1";
  NewSignal_KorekcijaKolenaIzaHorizonta(1000, 2000);
  EXPECT_EQ(knees(), (std::vector<std::string>{"O 1940,1940"}));
}

// ---- The last knee of a closed line ----

struct LastKneeCase {
  const char* name;
  std::vector<Point> corners;  // knee rows (top-left corners of their markers)
  Point last;                  // the last knee afterwards
};

// The length of the segment before sets the tolerance. After 2500 it is 130 + 2 * 26 = 182, so a
// stub of 150 collapses; after 800 it is 130 and the same stub stays. Two knees have no segment
// before and use 130, where 129 collapses and 130 does not. A slanted last segment stays even when
// both offsets are small.
const LastKneeCase kLastKneeCases[] = {
    {"ShortAfterALongSegmentCollapses", {{1000, 1000}, {1000, 3500}, {1150, 3500}}, {1000, 3500}},
    {"ShortAfterAShortSegmentStays", {{1000, 1000}, {1000, 1800}, {1150, 1800}}, {1150, 1800}},
    {"VerticalStubCollapses", {{1000, 1000}, {3000, 1000}, {3000, 1129}}, {3000, 1000}},
    {"TwoKneesUseTheBaseTolerance", {{1000, 1000}, {1129, 1000}}, {1000, 1000}},
    {"TwoKneesAtTheToleranceStay", {{1000, 1000}, {1130, 1000}}, {1130, 1000}},
    {"SlantedStays", {{1000, 1000}, {1000, 3500}, {1100, 3550}}, {1100, 3550}},
};

class LastKnee : public Knees, public ::testing::WithParamInterface<LastKneeCase> {};

TEST_P(LastKnee, ShortFinalStubCollapsesOntoTheKneeBefore) {
  const LastKneeCase& c = GetParam();
  for (const Point& corner : c.corners) {
    // Rows and markers are written directly, so no shaping moves the corners before the correction
    // runs. The marker takes its index from the row just inserted, hence the order.
    ASSERT_TRUE(Tp_SSPoint_Insert(corner.x, corner.y, "V"));
    window->shpSigPoint.load(Tp_SSPoint_LastIDX).move(corner.x, corner.y);
  }
  NewSignal_New_ShapeSignalPoint_KorekcijaPoslednjegKolena();
  // Read after the correction, so the checks look at the row that is last by then.
  const std::int32_t n = Tp_SSPoint_cur;
  EXPECT_EQ(Tp_SSPoint[n].X, c.last.x);
  EXPECT_EQ(Tp_SSPoint[n].Y, c.last.y);
  EXPECT_EQ(window->shpSigPoint[n].left(), c.last.x);
  EXPECT_EQ(window->shpSigPoint[n].top(), c.last.y);
}

INSTANTIATE_TEST_SUITE_P(Cases, LastKnee, ::testing::ValuesIn(kLastKneeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- A full knee list ----

TEST_F(Knees, AFullListTakesNoFurtherKneeAndLoadsNoMarker) {
  startAt({3000, 3000}, 3);
  // Without smoothing each knee stays where it is put. All lie to the right of the start and one
  // twip lower than the last, so each call adds exactly one knee.
  smoothing(false);
  while (Tp_SSPoint_cur < Tp_SSPoint.capacity()) add({4000, 3000 + Tp_SSPoint_cur});
  // One marker for each row of the full list; the refusals below must leave this number unchanged.
  ASSERT_EQ(window->shpSigPoint.ubound(), 1024);
  EXPECT_FALSE(fn_NewSignal_RoomForIntermediateKnee());
  add({5000, 5000});
  add({6000, 6000});  // a second refusal must not trip over a marker left by the first
  gSidePair = "3-1";
  // The end lies behind the last knee, so the correction would want knees of its own; on a full
  // list it must add none, and neither may the end knee.
  NewSignal_KorekcijaKolenaIzaHorizonta(2000, 2000);
  endAt({2000, 2000});
  EXPECT_EQ(Tp_SSPoint_cur, 1024);
  EXPECT_EQ(window->shpSigPoint.ubound(), 1024);
  // The refusals are silent: no message box appears.
  EXPECT_TRUE(headless->boxes().empty());
}

TEST_F(Knees, IntermediateKneesLeaveTheFinishingReserve) {
  startAt({3000, 3000}, 3);
  smoothing(false);
  while (fn_NewSignal_RoomForIntermediateKnee()) add({4000, 3000 + Tp_SSPoint_cur});
  // A new signal finds room while its knees use at most 95 % of the list's 1024 rows (972).
  EXPECT_EQ(Tp_SSPoint_cur + kKneeFinishingReserve, 972);
}

}  // namespace
}  // namespace kel
