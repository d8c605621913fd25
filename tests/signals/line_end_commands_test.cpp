// New break points and end lines on a shown screen: the rows a break point makes, the control
// indexes, labels and branches that follow it, the circle it flashes; the new end line's place at
// either end and near the canvas edge; cutting an end line; and the cases in which a command only
// cleans up because the line would otherwise lose a segment.
#include "signals/line_end_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/editor_window_values.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "editor/hold_timer.h"
#include "render/screen_fixture.h"
#include "render/selected_line_table.h"
#include "signals/move_signal_press.h"
#include "tests/common/param_names.h"

namespace kel {
namespace {

using Segment = std::vector<std::int32_t>;  // X1, Y1, X2, Y2

// Shared ground for the tests below. They name a segment by its line and its place along the line,
// counted from 1, and look its screen row up afresh, because commands add, remove and shift rows.
class LineCommand : public testing::ShownScreen {
 protected:
  void SetUp() override {
    ShownScreen::SetUp();
    // The 750 stands behind the end line numbers expected below: an end at y 3000 grows to 3750,
    // and one at y 22000 that has to turn upwards reaches 21250.
    globNewEndLineLength = 750;
    globTimerHoldInterval = 500;
    signal_ = signal("S", 4, "0");
  }
  // Table order is taken as path order, so the k-th entry is the line's k-th segment. A command
  // that adds a first segment therefore has to leave its row ahead of the line's others. Freed
  // rows below cur are skipped.
  static std::vector<std::int32_t> rowsOf(std::int32_t line) {
    std::vector<std::int32_t> rows;
    for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r)
      if (Tp_LineScr.isLive(r) && Tp_LineScr[r].Line == line) rows.push_back(r);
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
  // Segments count from 1. A place past the end, or 0, which wraps to a huge unsigned value, makes
  // at() throw instead of reading a wrong row.
  static std::int32_t indexOf(std::int32_t line, std::size_t segment) {
    return Tp_LineScr[rowsOf(line).at(segment - 1)].IdxLineConn;
  }
  // The right press of the signal pop-up at (x, y).
  static void press(std::int32_t x, std::int32_t y) {
    // The press handler takes no coordinates and works from globals, so these must be set before
    // the call. Both pairs get the same point: a press without any movement.
    mHWx1 = mHWxStart = x;
    mHWy1 = mHWyStart = y;
    picHW_MouseDown_MoveSignal();
  }
  // Gives a segment a state label: a T_LineSS record and a loaded control that share the segment's
  // control index. Returns the record's row, which the tests use to follow the label after a
  // command has renumbered it. The insert is checked with EXPECT because ASSERT can't be used in a
  // function that returns a value.
  std::int32_t stateLabel(std::int32_t line, std::size_t segment, std::int32_t x, std::int32_t y) {
    const std::int32_t index = indexOf(line, segment);
    EXPECT_TRUE(T_LineSS_Insert(line, static_cast<std::int16_t>(index), 0, x, y,
                                static_cast<std::int16_t>(segment)));
    platform::Label& label = window->lblSigState.load(index);
    label.setCaption("0x0");
    label.move(x, y, label.width(), label.height());
    return T_LineSS_LastIDX;
  }
  std::int32_t signal_ = 0;
};

// ---- Free control index ----

struct FreeIndexCase {
  const char* name;
  std::vector<std::int16_t> used;
  // An index the search must pass over even if no row uses it. Indexes start at 1, so 0 excludes
  // nothing.
  std::int32_t exclude, expected;
};

class FreeIndex : public LineCommand, public ::testing::WithParamInterface<FreeIndexCase> {};

TEST_P(FreeIndex, TakesTheLowestIndexNoLiveSegmentUses) {
  const FreeIndexCase& c = GetParam();
  // The line isn't restored to the screen, so it takes no index itself, and the empty cases can
  // expect 1 and 2.
  const std::int32_t l = line(signal_, "0,0,", "");
  for (std::int16_t index : c.used)
    ASSERT_TRUE(Tp_LineScreen_Insert(l, 0, 0, 0, 0, 0, 0, 0, 0, index, 0, 0, 0));
  // A freed row's index is free again.
  ASSERT_TRUE(Tp_LineScreen_Insert(l, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0));
  // EmptyScreen gets 1 back only if the deleted row no longer counts. In the gap cases another
  // live row still holds 1, so deleting this second user must not release it.
  ASSERT_TRUE(Tp_LineScreen_Delete(Tp_LineScr_LastIDX));
  EXPECT_EQ(fn_FreeIndeksZalblSigName(c.exclude), c.expected);
}

// With 1 to 7 and 9 in use the answer is 8. Excluding 8 moves the search past the used 9 to 10.
INSTANTIATE_TEST_SUITE_P(
    Screens, FreeIndex,
    ::testing::Values(FreeIndexCase{"GapAtEight", {1, 2, 3, 4, 5, 6, 7, 9}, 0, 8},
                      FreeIndexCase{"GapAtEightExcluded", {1, 2, 3, 4, 5, 6, 7, 9}, 8, 10},
                      FreeIndexCase{"EmptyScreen", {}, 0, 1},
                      FreeIndexCase{"EmptyScreenOneExcluded", {}, 1, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FreeIndex, FindsNoneOnAFullScreen) {
  const std::int32_t l = line(signal_, "0,0,", "");
  for (std::int32_t index = 1; index <= 16383; ++index)
    ASSERT_TRUE(
        Tp_LineScreen_Insert(l, 0, 0, 0, 0, 0, 0, 0, 0, static_cast<std::int16_t>(index), 0, 0, 0));
  // With 1 to 16383 taken, 16384 is still handed out. It is also the last index tried: excluding
  // it gives -1 rather than 16385.
  EXPECT_EQ(fn_FreeIndeksZalblSigName(0), 16384);
  EXPECT_EQ(fn_FreeIndeksZalblSigName(16384), -1);
}

// ---- New break point ----

class BreakPoint : public LineCommand {
 protected:
  // Down from (2000, 1000) to (2000, 5000), then right to (4000, 5000); another line of the
  // signal will branch off the first segment.
  void SetUp() override {
    LineCommand::SetUp();
    // A path is the start point followed by one x, y step per segment, an empty field meaning 0.
    // Here the start is (2000, 1000), the steps are (0, 4000) and (2000, 0), and the corners fall
    // at (2000, 5000) and (4000, 5000).
    line_ = line(signal_, "2000,1000,,4000,2000,,", "");
    branch_ = line(signal_, "2000,4000,1000,,", "", "L", "V");
    restore();
    // Read after the restore, since a segment has a control index only once it has a screen row.
    c_ = indexOf(line_, 1);
  }
  std::int32_t line_ = 0, branch_ = 0, c_ = 0;
};

TEST_F(BreakPoint, CutsTheSegmentIntoItselfAKneeAndTheRest) {
  // This label stands at y 4800, beside the part that the cut at y 3000 takes away from segment 1,
  // so it can't stay where it is.
  const std::int32_t onFirst = stateLabel(line_, 1, 2100, 4800);
  const std::int32_t onSecond = stateLabel(line_, 2, 3000, 5100);
  const std::string caption = window->lblSigName[c_].caption();
  press(2000, 3000);
  // The command works on whatever the press selected, so a press that picked another segment would
  // make all later checks meaningless.
  ASSERT_EQ(globSelSegmentRow, 1);

  Taster_mnu_PM_Signal_NewBreakPoint();

  EXPECT_EQ(segments(line_), (std::vector<Segment>{{2000, 1000, 2000, 3000},
                                                   {2000, 3000, 2000, 3000},
                                                   {2000, 3000, 2000, 5000},
                                                   {2000, 5000, 4000, 5000}}));
  // The old step of 4000 is now 2000, an empty step for the knee, and 2000 again. The steps still
  // add up to the old end point.
  EXPECT_EQ(T_Line[line_].Putanja, "2000,1000,,2000,,,,2000,2000,,");
  // The cut segment keeps its control index, so the controls and label records tied to that index
  // stay valid. The knee and the rest get indexes of their own.
  EXPECT_EQ(indexOf(line_, 1), c_);
  for (std::size_t segment : {2U, 3U}) {
    const std::int32_t index = indexOf(line_, segment);
    EXPECT_EQ(Tp_LineScr[rowsOf(line_)[segment - 1]].LSNameTip, 6);
    // ASSERT, because the next lines read this control and it has to be loaded first.
    ASSERT_TRUE(window->lblSigName.loaded(index));
    EXPECT_EQ(window->lblSigName[index].caption(), caption);
    EXPECT_FALSE(window->lblSigName[index].visible());
    EXPECT_FALSE(window->lineSigNameNot[index].visible());
    ASSERT_TRUE(window->LineConn.loaded(index));
    EXPECT_TRUE(window->LineConn[index].visible());
    EXPECT_EQ(window->LineConn[index].borderWidth(), 3);  // 4 bits
  }
  EXPECT_EQ(window->LineConn[c_].y2(), 3000);
  // The state label of the cut segment is pulled into its shorter zone; the later one follows
  // its segment.
  EXPECT_EQ(T_LineSS[onFirst].RbrLine, 1);
  // The label may reach at most 50 past the segment's new end at y 3000, coming from 4800. Its
  // record and its control have to agree on the new place.
  EXPECT_LE(T_LineSS[onFirst].LabSigStateY, 3050);
  EXPECT_EQ(window->lblSigState[c_].top(), T_LineSS[onFirst].LabSigStateY);
  // The knee and the rest were put in before the old second segment, so its number goes from 2 to
  // 4.
  EXPECT_EQ(T_LineSS[onSecond].RbrLine, 4);
  // The branch at y 4000 leaves the rest now.
  EXPECT_EQ(Tp_LineScr[rowsOf(branch_)[0]].scl1, indexOf(line_, 3));
  // The circle and its timer.
  EXPECT_TRUE(window->shpCircle.visible());
  // The circle's corner lies 50 left of and 50 above the break at (2000, 3000).
  EXPECT_EQ(window->shpCircle.left(), 1950);
  EXPECT_EQ(window->shpCircle.top(), 2950);
  EXPECT_EQ(window->shpCircle.width(), 120);
  EXPECT_EQ(window->shpCircle.height(), 120);
  EXPECT_EQ(window->shpCircle.borderWidth(), 1);
  EXPECT_EQ(globTimerHoldCode, kHoldCodeBreakPoint);
  // The flash runs at 50, although the fixture set globTimerHoldInterval to 500.
  EXPECT_EQ(window->TimerHold.interval(), 50);
  EXPECT_TRUE(window->TimerHold.isEnabled());
  // The clean-up ran.
  EXPECT_EQ(Tp_SelLineScr_cur, 0);
}

TEST_F(BreakPoint, TheKneeAndTheRestTakeTheLowestFreeIndexes) {
  // The restore gave the two lines' segments indexes 1 to 3; 4 is used elsewhere and 5 free.
  ASSERT_TRUE(Tp_LineScreen_Insert(branch_, 0, 0, 0, 0, 9000, 9000, 9000, 9000, 4, 0, 0, 0));
  // These extra rows are points at (9000, 9000), far from the press, and serve to occupy indexes 4
  // and 6.
  ASSERT_TRUE(Tp_LineScreen_Insert(branch_, 0, 0, 0, 0, 9000, 9000, 9000, 9000, 6, 0, 0, 0));
  press(2000, 3000);
  Taster_mnu_PM_Signal_NewBreakPoint();
  // The knee takes 5. The rest must then skip both the knee's 5 and the used 6, which gives 7; if
  // both got 5, two segments would share one set of controls.
  EXPECT_EQ(indexOf(line_, 2), 5);
  EXPECT_EQ(indexOf(line_, 3), 7);
}

struct BranchCase {
  const char* name;
  std::int32_t branchY;
  std::int32_t onSegment;  // the segment of the cut line the branch leaves afterwards
};

class BreakPointBranch : public LineCommand, public ::testing::WithParamInterface<BranchCase> {};

TEST_P(BreakPointBranch, ABranchAtOrBeyondTheBreakGoesToTheRest) {
  const BranchCase& c = GetParam();
  const std::int32_t l = line(signal_, "2000,1000,,4000,2000,,", "");
  const std::int32_t b =
      line(signal_, "2000," + std::to_string(c.branchY) + ",1000,,", "", "L", "V");
  restore();
  // scl1 holds the control index of the line a branch starts on, not a table row. Each case has to
  // begin on segment 1 for the later change to mean anything.
  ASSERT_EQ(Tp_LineScr[rowsOf(b)[0]].scl1, indexOf(l, 1));
  press(2000, 3000);
  Taster_mnu_PM_Signal_NewBreakPoint();
  EXPECT_EQ(Tp_LineScr[rowsOf(b)[0]].scl1, indexOf(l, c.onSegment));
}

// At y 3000 the cut segment, the knee and the rest all touch. The tie goes to the rest, segment 3,
// and not to the knee.
INSTANTIATE_TEST_SUITE_P(Branches, BreakPointBranch,
                         ::testing::Values(BranchCase{"BeforeTheBreak", 2000, 1},
                                           BranchCase{"AtTheBreak", 3000, 3},
                                           BranchCase{"BeyondTheBreak", 4500, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LineCommand, SplittingTheLastSegmentMovesItsEndDotToTheRest) {
  // The host runs along y 6000 from x 1000 to 7000, and the second line comes down x 2000 to end
  // on it.
  const std::int32_t host = line(signal_, "1000,6000,6000,,", "");
  const std::int32_t l = line(signal_, "2000,1000,,5000,", "", "V", "L");
  restore();
  // A copy, not a reference: the command rewrites this row, and the old dot and line reference are
  // needed for comparison.
  const LineScrRecord before = Tp_LineScr[rowsOf(l)[0]];
  ASSERT_GT(before.sc2, 0);
  ASSERT_EQ(before.scl2, indexOf(host, 1));
  press(2000, 3000);
  Taster_mnu_PM_Signal_NewBreakPoint();
  const std::vector<std::int32_t> rows = rowsOf(l);
  ASSERT_EQ(rows.size(), 3U);
  // The first part now ends at the break, so it must give up the dot and the reference to the
  // host. Keeping them on both rows would tie one junction to two segments.
  EXPECT_EQ(Tp_LineScr[rows[0]].sc2, 0);
  EXPECT_EQ(Tp_LineScr[rows[0]].scl2, 0);
  EXPECT_EQ(Tp_LineScr[rows[2]].sc2, before.sc2);
  EXPECT_EQ(Tp_LineScr[rows[2]].scl2, before.scl2);
}

// The line ends at (4000, 2000), exactly where it is pressed. The command still makes three rows,
// the last two without length, rather than treating the end as a special case.
TEST_F(LineCommand, ABreakAtTheVeryEndLeavesAZeroLengthRest) {
  const std::int32_t l = line(signal_, "1000,2000,3000,,", "");
  restore();
  press(4000, 2000);
  Taster_mnu_PM_Signal_NewBreakPoint();
  EXPECT_EQ(segments(l),
            (std::vector<Segment>{
                {1000, 2000, 4000, 2000}, {4000, 2000, 4000, 2000}, {4000, 2000, 4000, 2000}}));
}

// ---- Commands that only clean up ----

struct NoChangeCase {
  const char* name;
  bool (*command)();  // true when the line changed
  const char* path;
  std::int32_t pressX, pressY;
  std::int32_t screenRowsLeft;  // room left in the screen table; -1 plenty
};

class OnlyCleansUp : public LineCommand, public ::testing::WithParamInterface<NoChangeCase> {};

TEST_P(OnlyCleansUp, TheLineKeepsEverySegment) {
  const NoChangeCase& c = GetParam();
  const std::int32_t l = line(signal_, c.path, "");
  restore();
  if (c.screenRowsLeft >= 0) {
    // The filler rows belong to another line, so segments(l) doesn't see them. This line is added
    // after the restore and the rows stop exactly screenRowsLeft short of the table's capacity.
    const std::int32_t filler = line(signal_, "0,0,", "", "V", "V", 2);
    while (Tp_LineScr.cur < Tp_LineScr.kCapacity - c.screenRowsLeft)
      ASSERT_TRUE(Tp_LineScreen_Insert(filler, 0, 0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0));
  }
  const std::vector<Segment> before = segments(l);
  const std::string path = T_Line[l].Putanja;
  press(c.pressX, c.pressY);
  // The press must have selected something, or the check for 0 after the command would pass
  // without any clean-up.
  ASSERT_GT(Tp_SelLineScr_cur, 0);
  EXPECT_FALSE(c.command());
  EXPECT_EQ(segments(l), before);
  EXPECT_EQ(T_Line[l].Putanja, path);
  EXPECT_FALSE(window->shpCircle.visible());
  EXPECT_EQ(Tp_SelLineScr_cur, 0);
  EXPECT_EQ(globNewEndLineOK, 0);
}

// A break needs two rows, so room for one must be refused before anything is written, or the line
// would be left half cut. An end line needs one row and is refused at 0. The slanted cases are
// pressed on the slant itself, for example at (2000, 2000) between (1000, 1000) and (3000, 3000).
INSTANTIATE_TEST_SUITE_P(
    Commands, OnlyCleansUp,
    ::testing::Values(NoChangeCase{"BreakOnASlantedSegment", Taster_mnu_PM_Signal_NewBreakPoint,
                                   "1000,1000,2000,2000,,1000,", 2000, 2000, -1},
                      NoChangeCase{"BreakWithRoomForOneRow", Taster_mnu_PM_Signal_NewBreakPoint,
                                   "1000,1000,,2000,2000,,", 1000, 2000, 1},
                      NoChangeCase{"EndLineOnASlantedEnd", Taster_mnu_PM_Signal_NewEndLine,
                                   "1000,1000,1000,,2000,2000,", 3500, 2500, -1},
                      NoChangeCase{"EndLineOnAFullScreen", Taster_mnu_PM_Signal_NewEndLine,
                                   "1000,1000,,2000,2000,,", 2500, 3000, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- New end line ----

struct EndLineCase {
  const char* name;
  const char* path;
  std::int32_t pressX, pressY;
  // Place of the added segment, counted from 1: the first when the line grows at its start, the
  // last when it grows at its end.
  std::size_t newSegment;
  std::vector<Segment> expected;
};

class NewEndLine : public LineCommand, public ::testing::WithParamInterface<EndLineCase> {};

TEST_P(NewEndLine, AddsAHiddenNamedSegmentAcrossTheEnd) {
  const EndLineCase& c = GetParam();
  const std::int32_t l = line(signal_, c.path, "");
  restore();
  const std::string caption = window->lblSigName[indexOf(l, 1)].caption();
  const LineRecord ends = T_Line[l];
  press(c.pressX, c.pressY);
  // The press decides whether an end line may be added here; -1 means yes.
  ASSERT_EQ(globNewEndLineOK, -1);
  Taster_mnu_PM_Signal_NewEndLine();
  EXPECT_EQ(segments(l), c.expected);
  // The new segment: a control index of its own, no dots, its name label hidden with the line's
  // name.
  const LineScrRecord& added = Tp_LineScr[rowsOf(l).at(c.newSegment - 1)];
  for (std::int32_t r : rowsOf(l)) {
    if (r != rowsOf(l).at(c.newSegment - 1)) {
      EXPECT_NE(Tp_LineScr[r].IdxLineConn, added.IdxLineConn);
    }
  }
  EXPECT_EQ(added.LSNameTip, 6);
  EXPECT_EQ(added.sc1 + added.sc2 + added.scl1 + added.scl2, 0);
  ASSERT_TRUE(window->LineConn.loaded(added.IdxLineConn));
  EXPECT_TRUE(window->LineConn[added.IdxLineConn].visible());
  EXPECT_EQ(window->LineConn[added.IdxLineConn].x2(), c.expected[c.newSegment - 1][2]);
  EXPECT_EQ(window->lblSigName[added.IdxLineConn].caption(), caption);
  EXPECT_FALSE(window->lblSigName[added.IdxLineConn].visible());
  // Both end descriptors stay as they were, although one end of the line has moved.
  EXPECT_EQ(T_Line[l].Tip_od, ends.Tip_od);
  EXPECT_EQ(T_Line[l].Tip_do, ends.Tip_do);
  EXPECT_EQ(T_Line[l].OLV_od, ends.OLV_od);
  EXPECT_EQ(T_Line[l].OLV_do, ends.OLV_do);
}

// The new segment stands at a right angle to the end it joins. Near an edge it turns round: 31000
// + 750 = 31750 passes the x limit of 31250, so it goes to 30250 instead, and 22750 passes the y
// limit of 22250 and becomes 21250. At the start it is stored from the new free end towards the
// old one.
INSTANTIATE_TEST_SUITE_P(
    Ends, NewEndLine,
    ::testing::Values(
        EndLineCase{"HorizontalLastGoesDown",
                    "3000,1000,,2000,2000,,",
                    4500,
                    3000,
                    3,
                    {{3000, 1000, 3000, 3000}, {3000, 3000, 5000, 3000}, {5000, 3000, 5000, 3750}}},
        EndLineCase{
            "VerticalLastNearTheRightEdgeGoesLeft",
            "30000,1000,1000,,,3000,",
            31000,
            3500,
            3,
            {{30000, 1000, 31000, 1000}, {31000, 1000, 31000, 4000}, {31000, 4000, 30250, 4000}}},
        EndLineCase{
            "HorizontalFirstNearTheBottomGoesUp",
            "1000,22000,2000,,,-2000,",
            1500,
            22000,
            1,
            {{1000, 21250, 1000, 22000}, {1000, 22000, 3000, 22000}, {3000, 22000, 3000, 20000}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct KorekcijaCase {
  const char* axis;
  std::int32_t value, expected;
};

class EndLineCorrection : public LineCommand,
                          public ::testing::WithParamInterface<KorekcijaCase> {};

// A value beyond the limit drops by 1500, twice the end line length, which puts it as far on the
// other side of the line's end: 31251 becomes 29751. The limit itself is kept, and an axis other
// than X or Y passes through unchanged.
TEST_P(EndLineCorrection, ReflectsOnlyBeyondTheCanvasLessTheMargin) {
  EXPECT_EQ(fn_Taster_mnu_PM_Signal_NewEndLine_Korekcija(GetParam().axis, GetParam().value),
            GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, EndLineCorrection,
                         ::testing::Values(KorekcijaCase{"X", 31250, 31250},
                                           KorekcijaCase{"X", 31251, 29751},
                                           KorekcijaCase{"Y", 22250, 22250},
                                           KorekcijaCase{"Y", 22750, 21250},
                                           KorekcijaCase{"Z", 99999, 99999}),
                         [](const auto& info) {
                           // The cases carry no name, so axis and value make one. Two cases with
                           // the same pair would clash, as gtest wants unique names.
                           return testing::nameWord(std::string(info.param.axis) + " " +
                                                    std::to_string(info.param.value));
                         });

TEST_F(LineCommand, AnEndLineAtTheStartBecomesRowOneAndRenumbersTheLabels) {
  const std::int32_t l = line(signal_, "1000,1000,2000,,,2000,", "");
  restore();
  const std::int32_t onSecond = stateLabel(l, 2, 3100, 2000);
  press(1500, 1000);
  // Pressing the first segment selects the start, so the new row goes in front and every later
  // segment moves up by one.
  ASSERT_EQ(globEndLineAtStart, -1);
  Taster_mnu_PM_Signal_NewEndLine();
  EXPECT_EQ(segments(l),
            (std::vector<Segment>{
                {1000, 1750, 1000, 1000}, {1000, 1000, 3000, 1000}, {3000, 1000, 3000, 3000}}));
  EXPECT_EQ(T_LineSS[onSecond].RbrLine, 3);
  // Besides its number, the label's control index must still be that of the segment it was put on,
  // now the third.
  EXPECT_EQ(T_LineSS[onSecond].IDX_LabSigState, indexOf(l, 3));
}

// ---- Cut end line ----

TEST_F(LineCommand, CuttingTheFirstSegmentDeletesItsLabelAndRenumbersTheRest) {
  const std::int32_t l = line(signal_, "1000,1000,2000,,,2000,", "");
  restore();
  // Read before the cut, because afterwards the row is gone and the index is needed to check that
  // its controls were unloaded.
  const std::int32_t cut = indexOf(l, 1);
  const std::int32_t onFirst = stateLabel(l, 1, 2000, 800);
  const std::int32_t onSecond = stateLabel(l, 2, 3100, 2000);
  const LineRecord ends = T_Line[l];
  press(1500, 1000);
  ASSERT_EQ(globCutEndLineOK, -1);
  Taster_mnu_PM_Signal_CutEndLine();
  EXPECT_EQ(segments(l), (std::vector<Segment>{{3000, 1000, 3000, 3000}}));
  // The path has to start at the cut segment's far end, (3000, 1000). Dropping the step alone
  // would shift the remaining segment back to x 1000.
  EXPECT_EQ(T_Line[l].Putanja, "3000,1000,,2000,");
  // A live record has -1 in VEntry, so any other value means that the label's record was deleted
  // along with its segment.
  EXPECT_NE(T_LineSS[onFirst].VEntry, -1);
  EXPECT_EQ(T_LineSS[onSecond].RbrLine, 1);
  EXPECT_FALSE(window->LineConn.loaded(cut));
  EXPECT_FALSE(window->lblSigState.loaded(cut));
  EXPECT_EQ(T_Line[l].Tip_od, ends.Tip_od);
  EXPECT_EQ(T_Line[l].Tip_do, ends.Tip_do);
}

// A slant stops a new break point or end line but not a cut, which has no right angle to build.
// The slanted end from (3000, 1000) to (4000, 2000) goes and the horizontal segment remains.
TEST_F(LineCommand, CuttingKeepsWorkingOnASlantedEnd) {
  const std::int32_t l = line(signal_, "1000,1000,2000,,1000,1000,", "");
  restore();
  press(3500, 1500);
  ASSERT_EQ(globCutEndLineOK, -1);
  Taster_mnu_PM_Signal_CutEndLine();
  EXPECT_EQ(segments(l), (std::vector<Segment>{{1000, 1000, 3000, 1000}}));
}

}  // namespace
}  // namespace kel
