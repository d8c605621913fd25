// The arithmetic of the signal graph's drawing: the 5-row grid, the cycles of a page and the
// window of ring rows each command shows.
#include <gtest/gtest.h>

#include "tests/common/param_names.h"
#include "tests/simview/graph_fixture.h"

namespace kel {
namespace {

// Checks the signal graph's row arithmetic through two tables and one fixture test. The tables
// pass literal rows to the alignment and window functions, so their expected values can be worked
// out by hand. The page-cycle test also resizes the fixture's window and reads the count back, so
// there the resize must come first.
struct AlignCase {
  const char* name;
  std::int32_t row;
  std::int16_t allowBelowOne;
  std::int32_t aligned;
};

// Grid rows are 1, 6, 11 and so on up to 7996, and a row between two of them moves up: 2 gives 6.
// Rows 7997 to 8000 would move up to 8001, so they start again at 1. Below 1 the same grid runs on
// through -4 to -54, but only when the flag is -1.
const AlignCase kAlignCases[] = {
    {"OnTheGrid", 1, 0, 1},
    {"RaisedToTheNextGridRow", 2, 0, 6},
    {"LastGridRowOfTheRing", 7996, 0, 7996},
    {"Row7997PastTheRing", 7997, 0, 1},
    {"Row7998PastTheRing", 7998, 0, 1},
    {"Row7999PastTheRing", 7999, 0, 1},
    {"Row8000PastTheRing", 8000, 0, 1},
    {"MinusThreeAllowedBecomesOne", -3, -1, 1},
    {"MinusFourAllowedStays", -4, -1, -4},
    {"MinusFourNotAllowedIsOne", -4, 0, 1},
    {"ZeroNotAllowedIsOne", 0, 0, 1},
    {"MinusFiftyFourAllowedStays", -54, -1, -54},
};

class AlignRow : public ::testing::TestWithParam<AlignCase> {};

TEST_P(AlignRow, ToTheFiveRowGrid) {
  const AlignCase& c = GetParam();
  EXPECT_EQ(fn_Taster_SignalGraph_Refresh_ForOd(c.row, c.allowBelowOne), c.aligned);
}

INSTANTIATE_TEST_SUITE_P(Rows, AlignRow, ::testing::ValuesIn(kAlignCases), [](const auto& info) {
  return testing::caseName(info.index, info.param.name);
});

struct WindowCase {
  const char* name;
  // The initialisers are positional and these are all plain integers, so a swapped pair still
  // compiles and merely tests something else.
  std::int32_t command, storedFirst, storedLast, lastCommand, writeRow;
  std::int16_t wrapped;
  std::int32_t first, last, commandAfter, cycles;
};

// Paging moves 60 rows, so 1 to 65 is followed by 61 to 125. The newest page ends at the write
// row: 200 - 64 = 136. After a wrap that end counts on past 8000, so write row 10 becomes 8010 and
// the oldest row is 11. Command 1234 shows 52 cycles: 105 - 51 = 54, aligned up to 56.
const WindowCase kWindowCases[] = {
    // Thirty clocks from time 0: rows 1 to 31.
    {"NewestPageOfThirtyClocks", 999, -1, -1, -1, 31, 0, 1, 31, 999, 65},
    {"FollowingThirtyClocks", 1234, -1, -1, -1, 31, 0, 1, 31, 1234, 52},
    {"NoWindowYetShowsTheNewestPage", 1, -1, -1, -1, 31, 0, 1, 31, 999, 65},
    {"Following104Clocks", 1234, 1, 31, 1234, 105, 0, 56, 105, 1234, 52},
    {"RedrawAfterFollowingKeepsFollowing", 0, 56, 105, 1234, 106, 0, 56, 106, 1234, 52},
    {"RedrawKeepsTheStoredWindow", 0, 61, 125, 1, 300, 0, 61, 125, 0, 65},
    {"WrappedNewestPage", 999, -1, -1, -1, 10, -1, 7946, 8010, 999, 65},
    {"WrappedOldestPage", -999, 7946, 8010, 999, 10, -1, 11, 75, -999, 65},
    {"UnwrappedOldestPage", -999, 56, 105, 999, 200, 0, 1, 65, -999, 65},
    {"ForwardOnTheNewestPageStays", 1, 1, 31, 999, 31, 0, 1, 31, 1, 65},
    {"BackOnTheFirstPageStays", -1, 1, 65, 999, 200, 0, 1, 65, -1, 65},
    {"OnePageForwardOverlapsByFive", 1, 1, 65, -999, 200, 0, 61, 125, 1, 65},
    {"OnePageBack", -1, 61, 125, 1, 200, 0, 1, 65, -1, 65},
    {"ThreePagesForwardStopAtTheNewest", 9, 1, 65, -999, 200, 0, 136, 200, 9, 65},
    {"ForwardFromTheOlderPartIntoTheNewer", 1, 7946, 8010, 999, 10, -1, 7946, 8010, 1, 65},
    {"BackInTheOlderPartStopsAtTheOldest", -9, 36, 100, -1, 10, -1, 11, 75, -9, 65},
    {"WindowPastTheNewestRowEndsThere", 0, 196, 260, 0, 200, 0, 136, 200, 0, 65},
};

// GraphWindow already brings the gtest base class, so only the parameter interface is added;
// TestWithParam would bring that base in twice.
class CommandWindow : public testing::GraphWindow,
                      public ::testing::WithParamInterface<WindowCase> {};

TEST_P(CommandWindow, RowsShown) {
  const WindowCase& c = GetParam();
  const SigGraphWindow w = SigGraph_Window(c.command, c.storedFirst, c.storedLast, c.lastCommand,
                                           c.writeRow, c.wrapped, 65);
  EXPECT_EQ(w.first, c.first);
  EXPECT_EQ(w.last, c.last);
  EXPECT_EQ(w.command, c.commandAfter);
  EXPECT_EQ(w.cycles, c.cycles);
}

INSTANTIATE_TEST_SUITE_P(Commands, CommandWindow, ::testing::ValuesIn(kWindowCases),
                         [](const auto& info) {
                           return testing::caseName(info.index, info.param.name);
                         });

class PageCycles : public testing::GraphWindow {};

TEST_F(PageCycles, SixtyFiveShownProportionallyFewerDocked) {
  EXPECT_EQ(SigGraph_PageCycles(11500), 65);
  EXPECT_EQ(SigGraph_PageCycles(12000), 65);  // never more than the level's page
  // 65 * 8970 / 9970 is 58.48, cut to 58.
  EXPECT_EQ(SigGraph_PageCycles(10500), 58);  // 8970 of 9970 twips
  FrmGE& w = window();
  Taster_SignalGraph_Resize(1);
  EXPECT_EQ(fn_Taster_SignalGraph_BrojCiklusa(), 65);
  Taster_SignalGraph_Resize(0);
  EXPECT_EQ(fn_Taster_SignalGraph_BrojCiklusa(), SigGraph_PageCycles(w.picCanvas[1].width()));
  // Without this the equality above would also hold if both sides stayed at the full 65.
  EXPECT_LT(fn_Taster_SignalGraph_BrojCiklusa(), 65);
}

}  // namespace
}  // namespace kel
