// The junction dots of a new line: which ends get one, where it stands and in which segment row it
// is recorded, built from a preset New Signal record; the dot indexes through sequences of taking
// back, drawing and rebuilding the screen.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/tables_work.h"
#include "design/signal_delete.h"
#include "editor/frm_ge.h"
#include "render/render_values.h"
#include "signals/connection_rules.h"
#include "signals/connector_dots.h"
#include "signals/new_signal_create.h"
#include "signals/new_signal_record.h"
#include "signals/new_signal_undo.h"
#include "tests/app/line_end_fixture.h"

namespace kel::testing {
namespace {

class JunctionDots : public LineEndScenario {
 protected:
  // A new line through `points` between the two points, accepted by the rules, then its dots.
  void drawLine(const PointSpec& first, const PointSpec& second,
                const std::vector<std::pair<std::int32_t, std::int32_t>>& points) {
    route = points;
    createNewLine(first, second, false);
    NewSignal_IzracIDXSig_ZaLinSig_Sa_L_Tackom(-1);
    ASSERT_EQ(gUndone, 0) << globLogMisc;
    NewSignal_shpConn_Create();
  }
  std::vector<std::int32_t> newRows() const { return rowsOf(newLine); }
  // Every loaded dot is named by exactly one segment end of the screen, and the other way round.
  void expectDotsMatchTheSegments() {
    std::multiset<int> named;
    for (std::int32_t row = 1; row <= Tp_LineScr.cur; ++row) {
      if (!Tp_LineScr.isLive(row)) continue;
      for (std::int16_t dot : {Tp_LineScr[row].sc1, Tp_LineScr[row].sc2})
        if (dot != 0) named.insert(dot);
    }
    std::multiset<int> loaded;
    for (int i = 1; i <= ge().shpConn.ubound(); ++i)
      if (ge().shpConn.loaded(i)) loaded.insert(i);
    EXPECT_EQ(named, loaded);
  }
};

TEST_F(JunctionDots, ALineBetweenTwoConnectorsGetsNone) {
  placeExampleGates();
  doubleClick(gateA, 880, 300);
  doubleClick(gateB, 20, 150);
  ASSERT_EQ(gUndone, 0);
  EXPECT_EQ(ge().shpConn.count(), 1);  // the template alone
  for (std::int32_t row : rowsOf(T_Line_LastIDX)) {
    EXPECT_EQ(Tp_LineScr[row].sc1, 0);
    EXPECT_EQ(Tp_LineScr[row].sc2, 0);
  }
}

struct DotCase {
  const char* name;
  PointSpec first, second;
  bool atStart, atEnd;  // a dot at the start of segment 1, at the end of the last segment
};

class DotOfOneEnd : public JunctionDots, public ::testing::WithParamInterface<DotCase> {};

TEST_P(DotOfOneEnd, StandsOnThePointAndIsRecordedInItsSegment) {
  const DotCase& c = GetParam();
  // Three segments: right, down, right.
  drawLine(c.first, c.second, {{18000, 15000}, {20000, 15000}, {20000, 16500}, {24000, 16500}});
  const std::vector<std::int32_t> rows = newRows();
  ASSERT_EQ(rows.size(), 3u);
  const LineScrRecord& first = Tp_LineScr[rows.front()];
  const LineScrRecord& last = Tp_LineScr[rows.back()];
  const On lineAt = c.first.on != On::None ? c.first.on : c.second.on;
  const std::int16_t hit = Tp_LineScr[rowsOf(lineOf[lineAt]).front()].IdxLineConn;
  EXPECT_EQ(first.sc1 != 0, c.atStart);
  EXPECT_EQ(first.scl1, c.atStart ? hit : 0);
  EXPECT_EQ(last.sc2 != 0, c.atEnd);
  EXPECT_EQ(last.scl2, c.atEnd ? hit : 0);
  const std::int16_t dot = c.atStart ? first.sc1 : last.sc2;
  const std::int32_t x = c.atStart ? first.X1 : last.X2, y = c.atStart ? first.Y1 : last.Y2;
  const platform::Shape& shape = ge().shpConn[dot];
  EXPECT_EQ(shape.left(), x - 44);
  EXPECT_EQ(shape.top(), y - 44);
  EXPECT_EQ(shape.fillColor(), colourOfText(globColorValueX));
  EXPECT_TRUE(shape.visible());
  EXPECT_EQ(ge().shpConn.count(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DotOfOneEnd,
    ::testing::Values(
        // The line's point first: an even swap count, the dot at the start.
        DotCase{"FromALineToAnInput", {On::D2, End::Free}, {On::None, End::AndIn}, true, false},
        // The output drives: an odd swap count, the first point ends the line.
        DotCase{"FromALineToAnOutput", {On::U2, End::Free}, {On::None, End::AndOut}, false, true},
        DotCase{"FromAnOutputToALine", {On::None, End::AndOut}, {On::U2, End::Free}, false, true},
        DotCase{"FromAFreePointToALine", {On::None, End::Free}, {On::D1, End::Free}, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JunctionDots, OneSegmentBetweenTwoLinesGetsTwoDotsInOneRow) {
  drawLine({On::D1, End::Free}, {On::D1, End::Free}, {{18000, 15000}, {24000, 15000}});
  const std::vector<std::int32_t> rows = newRows();
  ASSERT_EQ(rows.size(), 1u);
  const LineScrRecord& seg = Tp_LineScr[rows.front()];
  EXPECT_EQ(seg.sc1, 1);  // the start dot first
  EXPECT_EQ(seg.sc2, 2);
  EXPECT_EQ(ge().shpConn[1].left(), 18000 - 44);
  EXPECT_EQ(ge().shpConn[2].left(), 24000 - 44);
}

TEST_F(JunctionDots, AFreedIndexIsTakenLastInFirstOut) {
  ge().shpConn.load(1);
  ge().shpConn.load(2);
  shpConn_FreePush(7);
  shpConn_FreePush(5);
  drawLine({On::D1, End::Free}, {On::D1, End::Free}, {{18000, 15000}, {24000, 15000}});
  const LineScrRecord& seg = Tp_LineScr[newRows().front()];
  EXPECT_EQ(seg.sc1, 5);
  EXPECT_EQ(seg.sc2, 7);
  EXPECT_EQ(shpConn_FreeCnt, 0);
}

TEST_F(JunctionDots, NoIndexIsLoadedTwiceThroughTakeBacksAndRebuilds) {
  const std::vector<std::pair<std::int32_t, std::int32_t>> straight = {{18000, 15000},
                                                                       {24000, 15000}};
  drawLine({On::D1, End::Free}, {On::D1, End::Free}, straight);
  expectDotsMatchTheSegments();
  NewSignal_UnDo_LastLineSignal();  // the take-back frees both dots
  expectDotsMatchTheSegments();
  EXPECT_EQ(shpConn_FreeCnt, 2);
  drawLine({On::D1, End::Free}, {On::D1, End::Free}, straight);
  expectDotsMatchTheSegments();
  EXPECT_EQ(shpConn_FreeCnt, 0);
  drawLine({On::D2, End::Free}, {On::None, End::AndIn}, {{18000, 17000}, {24000, 17000}});
  expectDotsMatchTheSegments();
  // The screen drawn again from the records: the dots come back from the line ends.
  draw();
  expectDotsMatchTheSegments();
  drawLine({On::D1, End::Free}, {On::D1, End::Free}, {{18000, 18000}, {24000, 18000}});
  expectDotsMatchTheSegments();
  // A gap below the count (a dot unloaded without being freed) is not loaded over.
  const int top = ge().shpConn.ubound();
  ge().shpConn.unload(1);
  drawLine({On::D2, End::Free}, {On::None, End::Free}, {{18000, 19000}, {24000, 19000}});
  EXPECT_EQ(Tp_LineScr[newRows().front()].sc1, top + 1);
}

}  // namespace
}  // namespace kel::testing
