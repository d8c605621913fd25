// Reversing a line on the shown screen: segments in the opposite order, each from its other end,
// with their controls, dots, branch references, name and state labels, and the line's end
// descriptors exchanged; twice gives the line back.
#include "signals/line_rotation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/editor_window_values.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "design/defragment.h"
#include "render/screen_fixture.h"
#include "tests/common/param_names.h"

namespace kel {
namespace {

// One screen row of the line as the rotation must carry it.
struct Row {
  std::vector<std::int32_t> points;  // X1, Y1, X2, Y2
  std::int32_t control;
  std::int16_t sc1, sc2, scl1, scl2;
  std::int32_t nameX;
  bool operator==(const Row&) const = default;
};

struct RotationCase {
  const char* name;
  const char* path;
  const char* from;                      // Tip_od
  const char* to;                        // Tip_do
  std::int16_t dotAtSecond;              // sc2 of the last segment (0 none)
  std::int16_t startsOnLine;             // scl1 of the first segment (0 none)
  std::int16_t labelSegment;             // RbrLine of a state label (0 none)
  std::vector<std::int32_t> firstAfter;  // the first segment afterwards
};

const RotationCase kCases[] = {
    {"OneSegmentConnectorToFree", "1000,1000,,2000,", "O", "V", 7, 0, 0, {1000, 3000, 1000, 1000}},
    {"ThreeSegmentsKeepTheirLabels",
     "1000,1000,1000,,,1000,1000,,",
     "V",
     "V",
     0,
     0,
     0,
     {3000, 2000, 2000, 2000}},
    {"StateLabelOnFirstOfFour",
     "1000,1000,1000,,,1000,1000,,,1000,",
     "O",
     "O",
     0,
     0,
     1,
     {3000, 3000, 3000, 2000}},
    {"StartOnAnotherLine", "1000,1000,1000,,,1000,", "L", "O", 0, 9, 0, {2000, 2000, 2000, 1000}},
};

class LineRotation : public testing::ShownScreen,
                     public ::testing::WithParamInterface<RotationCase> {
 protected:
  // The line's live screen rows in path order (the screen table compacted first).
  static std::vector<Row> rowsOf(std::int32_t line) {
    Defragmentation_Tp_LineScr();
    std::vector<Row> rows;
    for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r) {
      const LineScrRecord& s = Tp_LineScr[r];
      if (s.VEntry == 0 || s.Line != line) continue;
      rows.push_back(
          {{s.X1, s.Y1, s.X2, s.Y2}, s.IdxLineConn, s.sc1, s.sc2, s.scl1, s.scl2, s.LSNameX});
    }
    return rows;
  }
  static std::vector<std::int32_t> ends(std::int32_t line) {
    const LineRecord& l = T_Line[line];
    return {l.OLV_od, l.OLV_do, l.OLVpoz_od, l.OLVpoz_do};
  }
  static std::vector<std::int32_t> drawn(const platform::Line& c) {
    return {static_cast<std::int32_t>(c.x1()), static_cast<std::int32_t>(c.y1()),
            static_cast<std::int32_t>(c.x2()), static_cast<std::int32_t>(c.y2())};
  }
};

TEST_P(LineRotation, ReversesTheLineWithEverythingOnItAndTwiceGivesItBack) {
  const RotationCase& c = GetParam();
  const std::int32_t s = signal("S", 4, "0");
  line(s, "8000,8000,500,,,500,", "");  // another line: its rows come first
  const std::int32_t l = line(s, c.path, "", c.from, c.to);
  T_Line[l].OLV_od = 11;
  T_Line[l].OLVpoz_od = 3;
  T_Line[l].OLV_do = 12;
  T_Line[l].OLVpoz_do = 1;
  restore();
  Defragmentation_Tp_LineScr();
  std::vector<std::int32_t> screenRows;
  for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r)
    if (Tp_LineScr[r].VEntry != 0 && Tp_LineScr[r].Line == l) screenRows.push_back(r);
  ASSERT_FALSE(screenRows.empty());
  for (std::size_t k = 0; k < screenRows.size(); ++k)
    Tp_LineScr[screenRows[k]].LSNameX = 100 * static_cast<std::int32_t>(k + 1);
  Tp_LineScr[screenRows.back()].sc2 = c.dotAtSecond;
  Tp_LineScr[screenRows.front()].scl1 = c.startsOnLine;
  std::int32_t label = 0;
  if (c.labelSegment > 0) {
    ASSERT_TRUE(
        T_LineSS_Insert(l, Tp_LineScr[screenRows.front()].IdxLineConn, 0, 0, 0, c.labelSegment));
    label = T_LineSS_LastIDX;
  }
  const std::vector<Row> before = rowsOf(l);
  const std::vector<std::int32_t> endsBefore = ends(l);
  const std::string pathBefore = T_Line[l].Putanja;
  const std::size_t n = before.size();

  NewSignal_RotacijaLinije(l);

  const std::vector<Row> after = rowsOf(l);
  ASSERT_EQ(after.size(), n);
  EXPECT_EQ(after.front().points, c.firstAfter);
  EXPECT_NE(T_Line[l].Putanja, pathBefore);
  for (std::size_t i = 0; i < n; ++i) {
    const Row& old = before[n - 1 - i];
    const Row expected{{old.points[2], old.points[3], old.points[0], old.points[1]},
                       old.control,
                       old.sc2,
                       old.sc1,
                       old.scl2,
                       old.scl1,
                       old.nameX};
    EXPECT_EQ(after[i], expected) << "segment " << i + 1;
    EXPECT_EQ(drawn(window->LineConn[after[i].control]), after[i].points) << "segment " << i + 1;
  }
  EXPECT_EQ(after.front().sc1, c.dotAtSecond);
  EXPECT_EQ(after.back().scl2, c.startsOnLine);
  EXPECT_EQ(T_Line[l].Tip_od, c.to);
  EXPECT_EQ(T_Line[l].Tip_do, c.from);
  EXPECT_EQ(ends(l), (std::vector<std::int32_t>{12, 11, 1, 3}));
  if (label > 0) {
    // Still on the same piece of line: the segment drawn by the same control.
    EXPECT_EQ(T_LineSS[label].RbrLine, static_cast<std::int16_t>(n + 1 - c.labelSegment));
    EXPECT_EQ(after[static_cast<std::size_t>(T_LineSS[label].RbrLine - 1)].control,
              before[static_cast<std::size_t>(c.labelSegment - 1)].control);
  }

  NewSignal_RotacijaLinije(l);

  EXPECT_EQ(rowsOf(l), before);
  EXPECT_EQ(T_Line[l].Putanja, pathBefore);
  EXPECT_EQ(T_Line[l].Tip_od, c.from);
  EXPECT_EQ(T_Line[l].Tip_do, c.to);
  EXPECT_EQ(ends(l), endsBefore);
  if (label > 0) {
    EXPECT_EQ(T_LineSS[label].RbrLine, c.labelSegment);
  }
}

INSTANTIATE_TEST_SUITE_P(Lines, LineRotation, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RotationCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace kel
