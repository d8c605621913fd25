// Compacting the lines of a signal on the shown screen: which zero-length segments go, how the
// segments around a dropped inner one merge, and what follows them (controls, state labels,
// branches of other lines).
#include "signals/line_compaction.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/editor_window_values.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "render/screen_fixture.h"
#include "signals/move_signal_press.h"

namespace kel {
namespace {

using Segment = std::vector<std::int32_t>;  // X1, Y1, X2, Y2
using Points = std::vector<std::pair<std::int32_t, std::int32_t>>;

// The path text of a polyline through `points`: the start, then each step as x and y offsets
// (empty for none).
std::string pathOf(const Points& points) {
  std::string path = std::to_string(points[0].first) + "," + std::to_string(points[0].second) + ",";
  for (std::size_t i = 1; i < points.size(); ++i) {
    const std::int32_t dx = points[i].first - points[i - 1].first;
    const std::int32_t dy = points[i].second - points[i - 1].second;
    path += (dx != 0 ? std::to_string(dx) : "") + "," + (dy != 0 ? std::to_string(dy) : "") + ",";
  }
  return path;
}

std::vector<Segment> segmentsOf(const Points& points) {
  std::vector<Segment> segments;
  for (std::size_t i = 1; i < points.size(); ++i)
    segments.push_back(
        {points[i - 1].first, points[i - 1].second, points[i].first, points[i].second});
  return segments;
}

class Compaction : public testing::ShownScreen {
 protected:
  std::int32_t draw(const Points& points, const std::string& from = "V",
                    const std::string& to = "V") {
    signal_ = signal("S", 1, "0");
    const std::int32_t l = line(signal_, pathOf(points), "", from, to);
    other_ = line(signal("T", 1, "0"), pathOf({{8000, 8000}, {8000, 9000}}), "");
    restore();
    return l;
  }
  // The live screen rows of `line`, in screen order.
  static std::vector<std::int32_t> rowsOf(std::int32_t line) {
    std::vector<std::int32_t> rows;
    for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r)
      if (Tp_LineScr[r].VEntry != 0 && Tp_LineScr[r].Line == line) rows.push_back(r);
    return rows;
  }
  static std::vector<Segment> segments(std::int32_t line) {
    std::vector<Segment> out;
    for (std::int32_t r : rowsOf(line)) {
      const LineScrRecord& s = Tp_LineScr[r];
      out.push_back({s.X1, s.Y1, s.X2, s.Y2});
    }
    return out;
  }
  std::int32_t signal_ = 0;
  std::int32_t other_ = 0;
};

// Vertical A, zero-length B, vertical C, horizontal D: A runs over B and C.
TEST_F(Compaction, MergesTheSegmentsAroundADroppedInnerKnee) {
  const std::int32_t l =
      draw({{2000, 1000}, {2000, 2000}, {2000, 2000}, {2000, 3000}, {3000, 3000}});
  const std::vector<std::int32_t> rows = rowsOf(l);
  ASSERT_EQ(rows.size(), 4U);
  const std::int32_t a = Tp_LineScr[rows[0]].IdxLineConn, b = Tp_LineScr[rows[1]].IdxLineConn,
                     c = Tp_LineScr[rows[2]].IdxLineConn, d = Tp_LineScr[rows[3]].IdxLineConn;
  ASSERT_TRUE(T_LineSS_Insert(l, static_cast<std::int16_t>(d), 0, 0, 0, 4));
  const std::int32_t onD = T_LineSS_LastIDX;
  ASSERT_TRUE(T_LineSS_Insert(l, static_cast<std::int16_t>(c), 0, 0, 0, 3));
  const std::int32_t onC = T_LineSS_LastIDX;
  const std::int32_t branch = rowsOf(other_)[0];
  Tp_LineScr[branch].scl1 = static_cast<std::int16_t>(c);  // another line leaves from C
  globMoveSigDrag = -1;

  Taster_mnu_PM_Signal_CompactSignalLine_ALLlines(l);

  EXPECT_EQ(segments(l),
            (std::vector<Segment>{{2000, 1000, 2000, 3000}, {2000, 3000, 3000, 3000}}));
  const std::vector<std::int32_t> after = rowsOf(l);
  ASSERT_EQ(after.size(), 2U);
  EXPECT_EQ(Tp_LineScr[after[0]].IdxLineConn, a);
  EXPECT_EQ(Tp_LineScr[after[1]].IdxLineConn, d);
  ASSERT_TRUE(window->LineConn.loaded(a));
  EXPECT_EQ(window->LineConn[a].y2(), 3000);
  EXPECT_FALSE(window->LineConn.loaded(b));
  EXPECT_FALSE(window->LineConn.loaded(c));
  EXPECT_EQ(T_LineSS[onD].RbrLine, 2);
  EXPECT_NE(T_LineSS[onC].VEntry, -1);
  EXPECT_EQ(Tp_LineScr[rowsOf(other_)[0]].scl1, a);
  EXPECT_EQ(T_Line[l].Putanja, "2000,1000,,2000,1000,,");
  // The clean-up ran.
  EXPECT_EQ(globMoveSigDrag, 0);
  EXPECT_EQ(Tp_SelLineScr_cur, 0);
}

struct KeepCase {
  const char* name;
  Points points;
  std::string from, to;
  std::int32_t dotRow;     // segment (1-based) that gets a connection dot at its start; 0 none
  std::int32_t branchRow;  // segment another line leaves from; 0 none
  Points expected;         // the line afterwards
};

const KeepCase kKeepCases[] = {
    {"OneZeroSegment", {{2000, 2000}, {2000, 2000}}, "V", "V", 0, 0, {{2000, 2000}, {2000, 2000}}},
    {"FirstAtFreeEndGoes",
     {{2000, 1000}, {2000, 1000}, {2000, 2000}, {3000, 2000}},
     "V",
     "V",
     0,
     0,
     {{2000, 1000}, {2000, 2000}, {3000, 2000}}},
    {"FirstAtObjectStays",
     {{2000, 1000}, {2000, 1000}, {2000, 2000}, {3000, 2000}},
     "O",
     "V",
     0,
     0,
     {{2000, 1000}, {2000, 1000}, {2000, 2000}, {3000, 2000}}},
    {"FirstWithDotStays",
     {{2000, 1000}, {2000, 1000}, {2000, 2000}, {3000, 2000}},
     "L",
     "V",
     1,
     0,
     {{2000, 1000}, {2000, 1000}, {2000, 2000}, {3000, 2000}}},
    {"LastAtFreeEndGoes",
     {{2000, 1000}, {2000, 2000}, {3000, 2000}, {3000, 2000}},
     "V",
     "V",
     0,
     0,
     {{2000, 1000}, {2000, 2000}, {3000, 2000}}},
    {"LastAtObjectStays",
     {{2000, 1000}, {2000, 2000}, {3000, 2000}, {3000, 2000}},
     "V",
     "O",
     0,
     0,
     {{2000, 1000}, {2000, 2000}, {3000, 2000}, {3000, 2000}}},
    {"InnerAfterSlantedStays",
     {{1000, 1000}, {2000, 2000}, {2000, 2000}, {2000, 3000}},
     "V",
     "V",
     0,
     0,
     {{1000, 1000}, {2000, 2000}, {2000, 2000}, {2000, 3000}}},
    {"InnerWithBranchStays",
     {{2000, 1000}, {2000, 2000}, {2000, 2000}, {2000, 3000}},
     "V",
     "V",
     0,
     2,
     {{2000, 1000}, {2000, 2000}, {2000, 2000}, {2000, 3000}}},
    {"TwoInARowBothGo",
     {{2000, 1000}, {2000, 2000}, {2000, 2000}, {2000, 2000}, {3000, 2000}},
     "V",
     "V",
     0,
     0,
     {{2000, 1000}, {2000, 2000}, {3000, 2000}}},
    {"NothingToDrop",
     {{2000, 1000}, {2000, 2000}, {3000, 2000}},
     "V",
     "V",
     0,
     0,
     {{2000, 1000}, {2000, 2000}, {3000, 2000}}},
};

class KeepRules : public Compaction, public ::testing::WithParamInterface<KeepCase> {};

TEST_P(KeepRules, DropOnlyTheKneesNothingReliesOn) {
  const KeepCase& c = GetParam();
  const std::int32_t l = draw(c.points, c.from, c.to);
  const std::vector<std::int32_t> rows = rowsOf(l);
  if (c.dotRow > 0) Tp_LineScr[rows[static_cast<std::size_t>(c.dotRow - 1)]].sc1 = 1;
  if (c.branchRow > 0)
    Tp_LineScr[rowsOf(other_)[0]].scl1 =
        Tp_LineScr[rows[static_cast<std::size_t>(c.branchRow - 1)]].IdxLineConn;
  const std::string path = T_Line[l].Putanja;

  Taster_mnu_PM_Signal_CompactSignalLine_ALLlines(l);

  EXPECT_EQ(segments(l), segmentsOf(c.expected));
  const bool changed = c.points.size() != c.expected.size();
  // An unchanged line is not rewritten: its rows stay in front of the other line's.
  EXPECT_EQ(rowsOf(l).front() > rowsOf(other_).front(), changed);
  if (!changed) {
    EXPECT_EQ(T_Line[l].Putanja, path);
  }
  EXPECT_EQ(Tp_SelLineScr_cur, 0);
}

INSTANTIATE_TEST_SUITE_P(Segments, KeepRules, ::testing::ValuesIn(kKeepCases),
                         [](const ::testing::TestParamInfo<KeepCase>& info) {
                           return std::string(info.param.name);
                         });

// Only the lines of the given line's signal are compacted; 0 takes the hit segment's line.
TEST_F(Compaction, CompactsEveryLineOfTheSignalAndNoOther) {
  const Points knee = {{2000, 1000}, {2000, 2000}, {2000, 2000}, {2000, 3000}};
  const std::int32_t s = signal("S", 1, "0");
  const std::int32_t first = line(s, pathOf(knee), "");
  const std::int32_t second = line(s, pathOf({{5000, 1000}, {5000, 1000}, {6000, 1000}}), "");
  const std::int32_t foreign = line(signal("T", 1, "0"), pathOf(knee), "");
  restore();
  globSelLineScrIDX = rowsOf(second)[0];

  Taster_mnu_PM_Signal_CompactSignalLine_ALLlines(0);

  EXPECT_EQ(segments(first), (std::vector<Segment>{{2000, 1000, 2000, 3000}}));
  EXPECT_EQ(segments(second), (std::vector<Segment>{{5000, 1000, 6000, 1000}}));
  EXPECT_EQ(segments(foreign).size(), 3U);
}

// Compacting a line moves its rows to the end of the screen table and the rows behind it up; the
// lines of the signal that stood behind it are still compacted, each once.
TEST_F(Compaction, LinesWhoseRowsMoveUpAreCompactedToo) {
  const std::int32_t s = signal("S", 1, "0");
  std::vector<std::int32_t> lines;
  for (std::int32_t i = 0; i < 6; ++i) {
    const std::int32_t x = 2000 + 1000 * i;
    lines.push_back(line(s, pathOf({{x, 1000}, {x, 2000}, {x, 2000}, {x, 3000}}), ""));
  }
  restore();

  Taster_mnu_PM_Signal_CompactSignalLine_ALLlines(lines[0]);

  for (std::int32_t i = 0; i < 6; ++i) {
    const std::int32_t x = 2000 + 1000 * i;
    EXPECT_EQ(segments(lines[i]), (std::vector<Segment>{{x, 1000, x, 3000}})) << "line " << i;
  }
}

}  // namespace
}  // namespace kel
