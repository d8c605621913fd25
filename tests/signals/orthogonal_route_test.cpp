// The route of a new signal: every side pair and sub-case of the router over a preset New Signal
// record, the knee-to-knee line, the mirroring, the margins and the drawing of a routed line.
#include "signals/orthogonal_route.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/editor_window_values.h"
#include "core/tables_work.h"
#include "render/line_segments.h"
#include "render/screen_fixture.h"
#include "signals/new_signal_record.h"
#include "tests/common/fresh_state.h"
#include "tests/common/param_names.h"

namespace kel {
namespace {

using Point = std::pair<std::int32_t, std::int32_t>;

// The points of the line in Tp_SelLineScr: the first start, then every end; empty when a row does
// not start where the one before it ends.
std::vector<Point> routePoints() {
  // An empty result has two causes: a table with no rows, or a gap between two rows. A test that
  // expects an empty list must therefore check the row count separately.
  std::vector<Point> points;
  for (std::int32_t r = 1; r <= Tp_SelLineScr_cur; ++r) {
    const SelLineScrRecord& seg = Tp_SelLineScr[r];
    if (r == 1) points.emplace_back(seg.X1, seg.Y1);
    // Row 1 passes by itself, because its start was pushed just above; this also keeps back() away
    // from an empty vector. From row 2 on, back() is the end of the previous row.
    if (points.back() != Point{seg.X1, seg.Y1}) return {};
    points.emplace_back(seg.X2, seg.Y2);
  }
  return points;
}

// One parameter of the router test: the record before the call and the exact points expected after
// it. The box sizes matter as much as the points, since many runs are placed by a box edge.
struct RouteCase {
  const char* what;
  // Source side, then destination side: 1 is left, 2 top, 3 right and 4 bottom, as the four source
  // boxes below show.
  const char* pair;
  // Points are x first and then y, but boxes start with Top. The source (3000, 2000) lies on the
  // left side of kLeftSource because 3000 is the second box field, and 2000 falls between Top 1700
  // and 1700 + 600.
  Point source;
  NewSignalBox sourceBox;  // Top, Left, Height, Width
  // The value before the call. The router may shift it: in the "1-1" case at one height it starts
  // as (3000, 2000) and the last expected point is (3000, 2001).
  Point destination;
  NewSignalBox destinationBox;
  // With a free end the route need not enter from the destination's side. In the band of "1-1" it
  // drops straight from (1800, 1300) to (1800, 2400), while the same case with a connector first
  // stops at x 1400, which is 1800 - 400.
  bool freeEnd;
  // A list of n points stands for n - 1 table rows. A repeated point is a row of no length and
  // must be listed too, as in the level "2-2" case with (2850, 2600) twice.
  std::vector<Point> points;  // the route from the source point; it ends at the destination
};

// Source boxes used by most cases.
constexpr NewSignalBox kLeftSource{1700, 3000, 600, 900};    // S (3000, 2000) on its left side
// The source points sit on the middle of the top side: 1550 + 900 / 2 = 2000. Changing a box means
// changing its source point and the expected runs with it.
constexpr NewSignalBox kTopSource{3000, 1550, 600, 900};     // S (2000, 3000) on its top side
constexpr NewSignalBox kRightSource{1500, 1500, 600, 900};   // S (2400, 1800) on its right side
constexpr NewSignalBox kBottomSource{3000, 1550, 600, 900};  // S (2000, 3600) on its bottom side

// The distance 400 recurs in the expected points, both as the run out of a connector and as the
// clearance around a box. Going around in "1-3", the destination box at Left 1300, Top 3200,
// Height 600 gives x 1300 - 400 = 900 and y 3200 + 600 + 400 = 4200. The halfway run splits the
// gap instead: 3000 - 2599 = 401, half is 200.5, rounded to the even 200, so x is 3000 - 200 =
// 2800.
const RouteCase kRouteCases[] = {
    // "1-3"
    {"short route",
     "1-3",
     {3000, 2000},
     kLeftSource,
     {1000, 2500},
     {2200, 100, 600, 900},
     false,
     {{3000, 2000}, {2600, 2000}, {2600, 2500}, {1000, 2500}}},
    {"short route at one height keeps a knee of no length",  // compaction straightens it
     "1-3",
     {3000, 2000},
     kLeftSource,
     {1000, 2000},
     {1700, 100, 600, 900},
     false,
     {{3000, 2000}, {2600, 2000}, {2600, 2000}, {1000, 2000}}},
    {"halfway run rounds half to even",
     "1-3",
     {3000, 2000},
     kLeftSource,
     {2599, 2100},
     {2000, 1700, 600, 899},
     false,
     {{3000, 2000}, {2800, 2000}, {2800, 2100}, {2599, 2100}}},
    {"exactly two stubs apart goes around",
     "1-3",
     {3000, 2000},
     kLeftSource,
     {2200, 3500},
     {3200, 1300, 600, 900},
     false,
     {{3000, 2000}, {900, 2000}, {900, 4200}, {2600, 4200}, {2600, 3500}, {2200, 3500}}},
    {"around over the top",
     "1-3",
     {3000, 2000},
     kLeftSource,
     {3500, 1000},
     {700, 2600, 600, 900},
     false,
     {{3000, 2000}, {2200, 2000}, {2200, 300}, {3900, 300}, {3900, 1000}, {3500, 1000}}},
    // "2-4"
    {"short route",
     "2-4",
     {2000, 3000},
     kTopSource,
     {3000, 1500},
     {900, 2500, 600, 900},
     false,
     {{2000, 3000}, {2000, 2600}, {3000, 2600}, {3000, 1500}}},
    {"halfway run",
     "2-4",
     {2000, 3000},
     kTopSource,
     {2100, 2700},
     {2100, 1800, 600, 900},
     false,
     {{2000, 3000}, {2000, 2850}, {2100, 2850}, {2100, 2700}}},
    {"around on the right",
     "2-4",
     {2000, 3000},
     kTopSource,
     {5000, 3600},
     {3000, 4550, 600, 900},
     false,
     {{2000, 3000}, {2000, 2600}, {5850, 2600}, {5850, 4000}, {5000, 4000}, {5000, 3600}}},
    {"on the box edge is not inside, around on the left",
     "2-4",
     {2000, 3000},
     kTopSource,
     {1550, 2700},
     {2100, 1100, 600, 900},
     false,
     {{2000, 3000}, {2000, 1700}, {700, 1700}, {700, 3100}, {1550, 3100}, {1550, 2700}}},
    // "1-1" and "3-3"
    {"same height moves the destination down, U",
     "1-1",
     {1500, 2000},
     {1700, 1500, 600, 900},
     {3000, 2000},
     {1700, 3000, 600, 900},
     false,
     {{1500, 2000}, {1100, 2000}, {1100, 2001}, {3000, 2001}}},
    {"same height, free end, over the source box",
     "1-1",
     {1500, 2000},
     {1700, 1500, 600, 900},
     {3000, 2000},
     {1700, 3000, 600, 900},
     true,
     {{1500, 2000}, {1100, 2000}, {1100, 1300}, {3000, 1300}, {3000, 2001}}},
    {"in the band, five segments",
     "1-1",
     {1500, 2000},
     {1700, 1500, 600, 900},
     {1800, 2400},
     {2200, 1800, 600, 900},
     false,
     {{1500, 2000}, {1100, 2000}, {1100, 1300}, {1400, 1300}, {1400, 2400}, {1800, 2400}}},
    {"in the band, free end, four segments",
     "1-1",
     {1500, 2000},
     {1700, 1500, 600, 900},
     {1800, 2400},
     {2200, 1800, 600, 900},
     true,
     {{1500, 2000}, {1100, 2000}, {1100, 1300}, {1800, 1300}, {1800, 2400}}},
    {"in the band, five segments",
     "3-3",
     {2400, 2000},
     {1700, 1500, 600, 900},
     {2000, 2100},
     {1800, 1100, 600, 900},
     false,
     {{2400, 2000}, {2800, 2000}, {2800, 1300}, {2400, 1300}, {2400, 2100}, {2000, 2100}}},
    {"outside the band, U",
     "3-3",
     {2400, 2000},
     {1700, 1500, 600, 900},
     {1000, 3500},
     {3200, 100, 600, 900},
     false,
     {{2400, 2000}, {2800, 2000}, {2800, 3500}, {1000, 3500}}},
    // "2-2" and "4-4"
    {"one vertical line moves the destination right",
     "2-2",
     {2000, 3000},
     kTopSource,
     {2000, 5000},
     {5000, 1550, 600, 900},
     false,
     {{2000, 3000}, {2000, 2600}, {2001, 2600}, {2001, 5000}}},
    {"near and level, five segments",
     "2-2",
     {2000, 3000},
     kTopSource,
     {2300, 3000},
     {3000, 2000, 600, 900},
     false,
     {{2000, 3000}, {2000, 2600}, {2850, 2600}, {2850, 2600}, {2300, 2600}, {2300, 3000}}},
    {"near and below, free end",
     "2-2",
     {2000, 3000},
     kTopSource,
     {2100, 3500},
     {3500, 1800, 600, 900},
     true,
     {{2000, 3000}, {2000, 2600}, {2850, 2600}, {2850, 3500}, {2100, 3500}}},
    {"not near, U",
     "4-4",
     {2000, 3600},
     kBottomSource,
     {3000, 2000},
     {1400, 2500, 600, 900},
     false,
     {{2000, 3600}, {2000, 4000}, {3000, 4000}, {3000, 2000}}},
    {"near and above, five segments",
     "4-4",
     {2000, 3600},
     kBottomSource,
     {2300, 2000},
     {1400, 1800, 600, 900},
     false,
     {{2000, 3600}, {2000, 4000}, {2850, 4000}, {2850, 2400}, {2300, 2400}, {2300, 2000}}},
    // "1-2"
    {"A",
     "1-2",
     {3000, 2000},
     kLeftSource,
     {1500, 1200},
     {1200, 1200, 600, 600},
     false,
     {{3000, 2000}, {2600, 2000}, {2600, 800}, {1500, 800}, {1500, 1200}}},
    {"B",
     "1-2",
     {3000, 2000},
     kLeftSource,
     {1500, 3000},
     {3000, 1200, 600, 600},
     false,
     {{3000, 2000}, {1500, 2000}, {1500, 3000}}},
    {"C",
     "1-2",
     {3000, 2000},
     kLeftSource,
     {2300, 1000},
     {1000, 2000, 600, 600},
     false,
     {{3000, 2000}, {1600, 2000}, {1600, 600}, {2300, 600}, {2300, 1000}}},
    {"D",
     "1-2",
     {3000, 2000},
     kLeftSource,
     {2300, 2600},
     {2600, 2000, 600, 600},
     false,
     {{3000, 2000}, {2300, 2000}, {2300, 2600}}},
    {"E below the source, over the source box",
     "1-2",
     {3000, 2000},
     kLeftSource,
     {3800, 2800},
     {2800, 3500, 600, 600},
     false,
     {{3000, 2000}, {2600, 2000}, {2600, 1300}, {3800, 1300}, {3800, 2800}}},
    {"E above the source, like A",
     "1-2",
     {3000, 2000},
     kLeftSource,
     {4800, 500},
     {500, 4500, 600, 600},
     false,
     {{3000, 2000}, {2600, 2000}, {2600, 100}, {4800, 100}, {4800, 500}}},
    {"F",
     "1-2",
     {3000, 2000},
     kLeftSource,
     {3800, 3500},
     {3500, 3500, 600, 600},
     false,
     {{3000, 2000}, {2600, 2000}, {2600, 2700}, {3800, 2700}, {3800, 3500}}},
    // "3-4"
    {"A",
     "3-4",
     {2400, 1800},
     kRightSource,
     {4200, 3000},
     {2400, 3900, 600, 600},
     false,
     {{2400, 1800}, {2800, 1800}, {2800, 3400}, {4200, 3400}, {4200, 3000}}},
    {"B",
     "3-4",
     {2400, 1800},
     kRightSource,
     {4200, 1200},
     {600, 3900, 600, 600},
     false,
     {{2400, 1800}, {4200, 1800}, {4200, 1200}}},
    {"C",
     "3-4",
     {2400, 1800},
     kRightSource,
     {2900, 3000},
     {2400, 2600, 600, 600},
     false,
     {{2400, 1800}, {3600, 1800}, {3600, 3400}, {2900, 3400}, {2900, 3000}}},
    {"D",
     "3-4",
     {2400, 1800},
     kRightSource,
     {2900, 1200},
     {600, 2600, 600, 600},
     false,
     {{2400, 1800}, {2900, 1800}, {2900, 1200}}},
    {"E below the source",
     "3-4",
     {2400, 1800},
     kRightSource,
     {800, 3200},
     {2600, 500, 600, 600},
     false,
     {{2400, 1800}, {2800, 1800}, {2800, 3600}, {800, 3600}, {800, 3200}}},
    {"E above the source, the same route",
     "3-4",
     {2400, 1800},
     kRightSource,
     {800, 900},
     {300, 500, 600, 600},
     false,
     {{2400, 1800}, {2800, 1800}, {2800, 1300}, {800, 1300}, {800, 900}}},
    {"F",
     "3-4",
     {2400, 1800},
     kRightSource,
     {1300, 600},
     {0, 1000, 600, 600},
     false,
     {{2400, 1800}, {2800, 1800}, {2800, 1100}, {1300, 1100}, {1300, 600}}},
    // "2-3"
    {"A",
     "2-3",
     {2000, 3000},
     kTopSource,
     {3400, 1300},
     {1000, 2500, 600, 900},
     false,
     {{2000, 3000}, {2000, 2600}, {3800, 2600}, {3800, 1300}, {3400, 1300}}},
    {"B",
     "2-3",
     {2000, 3000},
     kTopSource,
     {1000, 1300},
     {1000, 100, 600, 900},
     false,
     {{2000, 3000}, {2000, 1300}, {1000, 1300}}},
    {"C",
     "2-3",
     {2000, 3000},
     kTopSource,
     {3400, 2300},
     {2000, 2500, 600, 900},
     false,
     {{2000, 3000}, {2000, 1600}, {3800, 1600}, {3800, 2300}, {3400, 2300}}},
    {"D",
     "2-3",
     {2000, 3000},
     kTopSource,
     {1500, 2300},
     {2000, 600, 600, 900},
     false,
     {{2000, 3000}, {2000, 2300}, {1500, 2300}}},
    {"E past the source box",
     "2-3",
     {2000, 3000},
     kTopSource,
     {1000, 3800},
     {3500, 200, 600, 800},
     false,
     {{2000, 3000}, {2000, 2600}, {2850, 2600}, {2850, 3800}, {1000, 3800}}},
    {"F",
     "2-3",
     {2000, 3000},
     kTopSource,
     {600, 3800},
     {3500, 0, 600, 600},
     false,
     {{2000, 3000}, {2000, 2600}, {1150, 2600}, {1150, 3800}, {600, 3800}}},
    // "4-1"
    {"A",
     "4-1",
     {2000, 3600},
     kBottomSource,
     {1000, 5300},
     {5000, 1000, 600, 900},
     false,
     {{2000, 3600}, {2000, 4000}, {600, 4000}, {600, 5300}, {1000, 5300}}},
    {"B",
     "4-1",
     {2000, 3600},
     kBottomSource,
     {3000, 5300},
     {5000, 3000, 600, 900},
     false,
     {{2000, 3600}, {2000, 5300}, {3000, 5300}}},
    {"C",
     "4-1",
     {2000, 3600},
     kBottomSource,
     {1000, 3800},
     {3500, 1000, 600, 900},
     false,
     {{2000, 3600}, {2000, 4500}, {600, 4500}, {600, 3800}, {1000, 3800}}},
    {"D",
     "4-1",
     {2000, 3600},
     kBottomSource,
     {3000, 3800},
     {3500, 3000, 600, 900},
     false,
     {{2000, 3600}, {2000, 3800}, {3000, 3800}}},
    {"E",
     "4-1",
     {2000, 3600},
     kBottomSource,
     {1000, 1300},
     {1000, 1000, 600, 900},
     false,
     {{2000, 3600}, {2000, 4000}, {600, 4000}, {600, 1300}, {1000, 1300}}},
    {"F",
     "4-1",
     {2000, 3600},
     kBottomSource,
     {4000, 1300},
     {1000, 4000, 600, 900},
     false,
     {{2000, 3600}, {2000, 4000}, {2850, 4000}, {2850, 1300}, {4000, 1300}}},
};

// Combines the state fixture with the parameter interface, because TestWithParam would bring in a
// second testing::Test base.
class RouterCases : public testing::FreshState, public ::testing::WithParamInterface<RouteCase> {
 protected:
  // The record as the New Signal mode leaves it before it calls the router.
  static void preset(const RouteCase& c) {
    // The router takes no arguments and reads its input from these globals, so a case has to set
    // all of them; one left out would keep the value from before.
    gSidePair = c.pair;
    std::tie(gXSource, gYSource) = c.source;
    std::tie(gXDestination, gYDestination) = c.destination;
    gBoxSource = c.sourceBox;
    gBoxDestination = c.destinationBox;
    // Flags of the record use -1 for true and 0 for false, the same convention as the router's
    // return value.
    gFreeDestination = c.freeEnd ? -1 : 0;
  }
};

// Runs the router on one preset record and compares the whole path. Since routePoints() gives an
// empty list for a broken chain, the comparison also proves that the rows join end to end.
TEST_P(RouterCases, LaysTheRouteFromTheSourceToTheDestination) {
  const RouteCase& c = GetParam();
  Tp_SelLineScr_cur = 7;  // a line left from before: the router starts the table afresh
  preset(c);
  // -1 reports that a route was laid; a pair the router does not handle gives 0.
  EXPECT_EQ(fn_NewSignal_FormiranjeLinijeSignala(), -1);
  EXPECT_EQ(routePoints(), c.points);
  // The route ends at the destination as the record holds it (moved by a twip where the two
  // ends were in one line).
  EXPECT_EQ((Point{gXDestination, gYDestination}), c.points.back());
  // Where both ends lie in one line the destination is the end that gives way, so the source must
  // come back unchanged.
  EXPECT_EQ((Point{gXSource, gYSource}), c.source);
}

// GoogleTest requires test names that are unique within the suite and free of characters such as
// "-" or ",". Labels like "A" return under several pairs, so the index and the pair go into
// caseName along with the text.
INSTANTIATE_TEST_SUITE_P(EveryPairAndSubCase, RouterCases, ::testing::ValuesIn(kRouteCases),
                         [](const ::testing::TestParamInfo<RouteCase>& info) {
                           return testing::caseName(info.index, info.param.pair, info.param.what);
                         });

class Router : public testing::FreshState {};

// The ten pairs are the ones in the case table. "3-2" is refused although "2-3" is routed: a pair
// in the reverse order has to be mirrored first. The other inputs are an empty pair, one without a
// second side and one with a side above 4.
TEST_F(Router, PairOutsideTheTenAnswersZeroAndLeavesTheTable) {
  for (const char* pair : {"3-2", "", "1-", "1-5"}) {
    // Needed on each pass, because NewSignal_Linija appends at the end of the table even when its
    // first argument is 0.
    Tp_SelLineScr_cur = 0;
    NewSignal_Linija(0, 100, 100, 500, 0);
    NewSignal_Linija(1, 0, 0, 0, 500);
    gSidePair = pair;
    gXSource = 3000;
    gYSource = 2000;
    gXDestination = 1000;
    gYDestination = 1000;
    EXPECT_EQ(fn_NewSignal_FormiranjeLinijeSignala(), 0) << pair;
    // The two rows put in before the call must survive: 100 + 500 = 600 across, then 100 + 500 =
    // 600 down. A routed pair would have started the table afresh.
    EXPECT_EQ(routePoints(), (std::vector<Point>{{100, 100}, {600, 100}, {600, 600}})) << pair;
  }
}

TEST_F(Router, AppendedSegmentContinuesFromThePreviousEndAndStartsBlank) {
  // Row 2 lies beyond the count but still holds old values, which the append has to clear.
  Tp_SelLineScr[2].Putanja = 55;  // left from an earlier line
  Tp_SelLineScr[2].IdxLineConn = 9;
  Tp_SelLineScr_cur = 0;
  NewSignal_Linija(0, 1000, 2000, 300, 0);
  // With 1 as first argument the next two numbers are an offset from the previous end, not a
  // position. The previous end is (1300, 2000), so the row starts at (1310, 2020) and, with a
  // length of -400 in y, ends at (1310, 1620).
  NewSignal_Linija(1, 10, 20, 0, -400);
  ASSERT_EQ(Tp_SelLineScr_cur, 2);
  // The list is empty because of the gap between the rows; the assertion above has already shown
  // that both rows exist.
  EXPECT_EQ(routePoints(), std::vector<Point>{});  // the second row starts moved by (10, 20)
  const SelLineScrRecord& second = Tp_SelLineScr[2];
  EXPECT_EQ((std::vector<std::int32_t>{second.X1, second.Y1, second.X2, second.Y2}),
            (std::vector<std::int32_t>{1310, 2020, 1310, 1620}));
  EXPECT_EQ(second.Putanja, 0);
  EXPECT_EQ(second.IdxLineConn, 0);
}

// Mirroring must turn the table and the record together: if only one were turned, the first row
// would no longer start at the source held in the record.
TEST_F(Router, MirroringReversesTheLineAndTheRecord) {
  gSidePair = "1-2";
  gXSource = 3000;
  gYSource = 2000;
  gXDestination = 1500;
  gYDestination = 1200;
  gConnSource = 2;
  gConnDestination = 1;
  gTipConnSource = "I";
  gTipConnDestination = "O";
  gSwapCount = 1;
  Tp_SelLineScr_cur = 0;
  // Builds (3000, 2000), (2600, 2000), (2600, 1200), (1500, 1200), which matches the source and
  // destination set above. Three rows give an outer pair to exchange and a middle row that is
  // reversed in place.
  NewSignal_Linija(0, 3000, 2000, -400, 0);
  NewSignal_Linija(1, 0, 0, 0, -800);
  NewSignal_Linija(1, 0, 0, -1100, 0);
  // A different mark in each row shows whether a whole row was moved or just its coordinates.
  for (std::int16_t r = 1; r <= 3; ++r)
    Tp_SelLineScr[r].Putanja = static_cast<std::int16_t>(10 * r);

  NewSignal_MirroringFormiraneLinije();

  EXPECT_EQ(gSidePair, "2-1");
  // The counter goes up by one per mirroring, here from 1 to 2; it is not reset.
  EXPECT_EQ(gSwapCount, 2);
  EXPECT_EQ((Point{gXSource, gYSource}), (Point{1500, 1200}));
  EXPECT_EQ((Point{gXDestination, gYDestination}), (Point{3000, 2000}));
  EXPECT_EQ(gConnSource, 1);
  EXPECT_EQ(gTipConnSource, "O");
  EXPECT_EQ(routePoints(),
            (std::vector<Point>{{1500, 1200}, {2600, 1200}, {2600, 2000}, {3000, 2000}}));
  // Only the coordinates move.
  EXPECT_EQ(Tp_SelLineScr[1].Putanja, 10);
  EXPECT_EQ(Tp_SelLineScr[3].Putanja, 30);
}

// The smallest tables: two rows have no middle row, and a single row has no partner, so its own
// two ends are exchanged.
TEST_F(Router, MirroringALineOfOneOrTwoSegments) {
  gSidePair = "3-4";
  Tp_SelLineScr_cur = 0;
  NewSignal_Linija(0, 100, 200, 300, 0);
  NewSignal_Linija(1, 0, 0, 0, 400);
  NewSignal_MirroringFormiraneLinije();
  EXPECT_EQ(routePoints(), (std::vector<Point>{{400, 600}, {400, 200}, {100, 200}}));
  Tp_SelLineScr_cur = 0;
  NewSignal_Linija(0, 100, 200, 300, 0);
  NewSignal_Linija(1, 0, 0, 0, 400);
  // Row 2 stays filled but is now beyond the count. If mirroring still used it, the line would
  // start at (400, 600) instead of (400, 200).
  Tp_SelLineScr_cur = 1;
  NewSignal_MirroringFormiraneLinije();
  EXPECT_EQ(routePoints(), (std::vector<Point>{{400, 200}, {100, 200}}));
}

struct ThicknessCase {
  std::int16_t width;
  std::int16_t thickness;
};
// The values sit on both sides of each step: 1 and 2, 8 and 9, 16 and 17. Widths of 0 and -1 fall
// through to the same thickness as the widest signals, 5.
constexpr ThicknessCase kThicknessCases[] = {{1, 2},  {2, 3},  {8, 3}, {9, 4},
                                             {16, 4}, {17, 5}, {0, 5}, {-1, 5}};

// The conversion depends on its argument alone as far as these cases go, so no state or screen
// fixture is set up.
class LineThickness : public ::testing::TestWithParam<ThicknessCase> {};

TEST_P(LineThickness, ByTheSignalWidth) {
  EXPECT_EQ(fn_NewSignal_KonverSirinaSig_U_SirinaLinije(GetParam().width), GetParam().thickness);
}

INSTANTIATE_TEST_SUITE_P(Widths, LineThickness, ::testing::ValuesIn(kThicknessCases),
                         [](const ::testing::TestParamInfo<ThicknessCase>& info) {
                           return testing::caseName(info.index, "bits", info.param.width);
                         });

// The line drawn on the loaded editor window.
class RouteOnCanvas : public testing::ShownScreen {
 protected:
  // A screen row of a line of a new signal, as the creation of the signal inserts it.
  std::int32_t screenRow(std::int16_t idxLineConn) {
    // The line is created on the first call and reused afterwards, so several rows made in one
    // test belong to the same line.
    if (line_ == 0) line_ = line(signal("N", 8, "0"), "", "");
    // The row starts with all coordinates 0; other values found there later were written by the
    // code under test.
    EXPECT_TRUE(Tp_LineScreen_Insert(line_, 0, 0, 0, 0, 0, 0, 0, 0, idxLineConn, 0, 0, 6));
    return Tp_LineScr_LastIDX;
  }
  std::int32_t line_ = 0;
};

// Overflow must end in the program's error path, with a message and no stored row, rather than in
// a negative coordinate.
TEST_F(RouteOnCanvas, RouteBeyondTheCoordinateRangeIsReportedNotWrapped) {
  gSidePair = "3-4";
  // Just 47 twips remain up to 2147483647, and the run out of a connector takes 400.
  gXSource = 2147483600;  // the run out of the connector passes the largest coordinate
  gYSource = 1800;
  gBoxSource = kRightSource;
  gXDestination = 4200;
  gYDestination = 3000;
  gBoxDestination = {2400, 3900, 600, 600};
  // The end of the program arrives here as an exception, so the test can go on to inspect the
  // message box and the table.
  EXPECT_THROW(fn_NewSignal_FormiranjeLinijeSignala(), platform::ProgramEnded);
  ASSERT_EQ(headless->boxes().size(), 1U);
  EXPECT_NE(headless->boxes()[0].text.find("'NewSignal_Linija'"), std::string::npos);
  // The count stays 0: the segment that failed is not left behind as a half-filled row.
  EXPECT_EQ(Tp_SelLineScr_cur, 0);
}

TEST_F(RouteOnCanvas, KneeToKneeLineJoinsTheMarkerCentres) {
  // Half of 121 is 60.5, which is added to the marker's corner. 1000 gives 1060.5 and rounds to
  // 1060, while 1001 gives 1061.5 and rounds to 1062; rounding halves up would give 1061 for the
  // first.
  window->shpSigPoint[0].move(0, 0, 121, 121);  // centres at half twips: rounded half to even
  Tp_SSPoint_Insert(1000, 1000, "O");
  Tp_SSPoint_Insert(1001, 2001, "V");
  Tp_SSPoint_Insert(3001, 2001, "O");
  EXPECT_EQ(fn_NewSignal_FormiranjeLinijeSignala_MultiPointSignalLine(), -1);
  EXPECT_EQ(routePoints(), (std::vector<Point>{{1060, 1060}, {1062, 2062}, {3062, 2062}}));
}

// The lower limit of a knee line: n markers give n - 1 rows. The marker keeps its own size here,
// and half of it adds 60 to each corner.
TEST_F(RouteOnCanvas, TwoKneesGiveOneSegment) {
  Tp_SSPoint_Insert(1000, 1000, "O");
  Tp_SSPoint_Insert(3000, 1000, "O");
  EXPECT_EQ(fn_NewSignal_FormiranjeLinijeSignala_MultiPointSignalLine(), -1);
  EXPECT_EQ(routePoints(), (std::vector<Point>{{1060, 1060}, {3060, 1060}}));
}

TEST_F(RouteOnCanvas, MarginsKeepTheLineOnTheCanvasAndReachTheScreenRows) {
  // The expected bounds rest on this canvas size: 31500 - 80 - 250 = 31170 across and 22500 - 60 -
  // 250 - 30 = 22160 down. The left and top bounds are 250.
  ASSERT_EQ(window->picHW.width(), 31500);
  ASSERT_EQ(window->picHW.height(), 22500);
  Tp_SelLineScr_cur = 0;
  NewSignal_Linija(0, 100, 30000, 40000, -30005);  // from (100, 30000) to (40100, -5)
  NewSignal_Linija(1, 0, 0, 0, 0);
  // Starts at an absolute position again, yet becomes row 3. Its end is 250 + 30920 = 31170 and
  // 250 + 21910 = 22160, so a comparison that is off by one at a bound would move it.
  NewSignal_Linija(0, 250, 250, 30920, 21910);  // exactly on the bounds
  // Putanja holds the number of the screen row that belongs to the segment, which is how the
  // correction finds the row to update.
  Tp_SelLineScr[1].Putanja = static_cast<std::int16_t>(screenRow(5));
  NewSignal_KorekcijaMargine();
  const SelLineScrRecord& clamped = Tp_SelLineScr[1];
  EXPECT_EQ((std::vector<std::int32_t>{clamped.X1, clamped.Y1, clamped.X2, clamped.Y2}),
            (std::vector<std::int32_t>{250, 22160, 31170, 250}));
  // The screen row was inserted with zeros, so these coordinates can only have been copied from
  // the clamped segment.
  const LineScrRecord& screen = Tp_LineScr[clamped.Putanja];
  EXPECT_EQ((std::vector<std::int32_t>{screen.X1, screen.Y1, screen.X2, screen.Y2}),
            (std::vector<std::int32_t>{250, 22160, 31170, 250}));
  const SelLineScrRecord& onBounds = Tp_SelLineScr[3];
  EXPECT_EQ((std::vector<std::int32_t>{onBounds.X1, onBounds.Y1, onBounds.X2, onBounds.Y2}),
            (std::vector<std::int32_t>{250, 250, 31170, 22160}));
}

// On a canvas this small the right bound lies left of the left bound, and the order of the two
// checks decides. The x of 100 is first raised to 250 and then lowered to 170; in the opposite
// order it would end at 250.
TEST_F(RouteOnCanvas, UpperMarginWinsOnACanvasTooSmall) {
  window->picHW.move(window->picHW.left(), window->picHW.top(), 500, 400);
  Tp_SelLineScr_cur = 0;
  NewSignal_Linija(0, 100, 100, 50, 50);
  NewSignal_KorekcijaMargine();
  const SelLineScrRecord& seg = Tp_SelLineScr[1];
  // x at most 500 - 80 - 250 = 170, y at most 400 - 60 - 250 - 30 = 60.
  EXPECT_EQ((std::vector<std::int32_t>{seg.X1, seg.Y1, seg.X2, seg.Y2}),
            (std::vector<std::int32_t>{170, 60, 170, 60}));
}

// Covers the whole drawing step: margins, loading of controls, thickness, visibility and stacking
// order.
TEST_F(RouteOnCanvas, DrawingLoadsEachSegmentsLineControlThickVisibleInFront) {
  restore();
  Tp_SelLineScr_cur = 0;
  NewSignal_Linija(0, 3000, 2000, -400, 0);
  NewSignal_Linija(1, 0, 0, 0, 30000);  // beyond the bottom margin
  // The control index comes from the screen row named by Putanja. Row 1 gets the higher index, 7,
  // and row 2 the lower, 4, so stacking by index would differ from stacking by row.
  Tp_SelLineScr[1].Putanja = static_cast<std::int16_t>(screenRow(7));
  Tp_SelLineScr[2].Putanja = static_cast<std::int16_t>(screenRow(4));
  window->LineConn.load(4);  // a control already loaded at the index is taken over
  // The argument is the signal width, not the thickness: 9 converts to a border of 4, as in the
  // thickness cases above.
  NewSignal_LinijaCrtanje(9);

  ASSERT_TRUE(window->LineConn.loaded(7));
  const platform::Line& first = window->LineConn[7];
  const platform::Line& second = window->LineConn[4];
  EXPECT_EQ((std::vector<double>{first.x1(), first.y1(), first.x2(), first.y2()}),
            (std::vector<double>{3000, 2000, 2600, 2000}));
  // The end was 2000 + 30000 = 32000 and is drawn at 22160, so drawing applies the margin
  // correction without a separate call.
  EXPECT_EQ((std::vector<double>{second.x1(), second.y1(), second.x2(), second.y2()}),
            (std::vector<double>{2600, 2000, 2600, 22160}));
  for (const platform::Line* segment : {&first, &second}) {
    EXPECT_EQ(segment->borderWidth(), 4);
    EXPECT_TRUE(segment->visible());
  }
  // The two segments are in front of everything drawn before them, in row order.
  const std::vector<platform::Control*>& order = window->picHW.windowlessChildren();
  // Guards the index below: size() is unsigned, and with fewer than two children size() - 2 would
  // wrap to a huge number.
  ASSERT_GE(order.size(), 2U);
  // The last child in the list is the one in front, so row 1 comes just behind row 2.
  EXPECT_EQ(order[order.size() - 2], &first);
  EXPECT_EQ(order.back(), &second);
  // The clamped end must reach the screen table as well, or the stored line would differ from the
  // one drawn.
  EXPECT_EQ(Tp_LineScr[Tp_SelLineScr[2].Putanja].Y2, 22160);
}

}  // namespace
}  // namespace kel
