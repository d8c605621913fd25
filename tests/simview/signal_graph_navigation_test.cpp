// Moving through the signal graph: the go-to window arithmetic, the row ladders, and the user's
// road through a 300-clock history with the time box, the step buttons, the row buttons and the
// scroll bar.
#include "simview/signal_graph_navigation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/window_services.h"
#include "platform/input.h"
#include "tests/common/param_names.h"
#include "tests/simview/graph_fixture.h"

namespace kel {
namespace {

// Tests movement through the history at two levels: the window and row-ladder functions with plain
// numbers, then the same rules through the editor's controls. The Navigation fixture builds one
// 300-clock history, and its tests press buttons, type times or scroll, then read the globals that
// hold the first and last shown rows. Those globals persist between the steps of a test, so later
// expectations often rest on an earlier go-to. Row numbers are one higher than times, since row 1
// holds time 0.
struct GoToCase {
  const char* name;
  // The row to be found and the newest written row, both counted from 1.
  std::int32_t row, writeRow;
  std::int16_t wrapped;
  // When the window crosses the ring's end, last goes on counting above 8000 instead of starting
  // again at 1.
  std::int32_t first, last;
};

// Unwrapped, the window starts 30 rows before the found row: 151 gives 121, and 64 more gives 185.
// Row 291 would end at 325, so the end becomes 301 and the start 301 - 60 = 241. Wrapped, row 50
// starts 29 rows before, at 21. Row 10 would start at -19, which becomes 7981 in the older part,
// and the window ends at 7981 + 64 = 8045, that is 45 rows past the ring's end.
const GoToCase kGoToCases[] = {
    // 300 clocks from time 0: rows 1 to 301, a page of 65.
    {"MiddleCentres", 151, 301, 0, 121, 185},
    {"NearTheEndPullsBackToTheNewestRow", 291, 301, 0, 241, 301},
    {"NearTheStartStartsAtRowOne", 6, 301, 0, 1, 65},
    // Wrapped, write row 100: newer part rows 1..100, older part 101..8000.
    {"WrappedNewerPart", 50, 100, -1, 21, 85},
    {"WrappedNewerPartNearRowOneMovesIntoTheOlderPart", 10, 100, -1, 7981, 8045},
    {"WrappedOlderPart", 5000, 100, -1, 4971, 5035},
    {"WrappedRowAtTheRingsEndAlignsToRowOne", 7999, 100, -1, 7971, 8035},
    {"WrappedOldestRowStartsAfterTheWriteRow", 101, 100, -1, 101, 165},
    {"WrappedNewerPartPullsBackToTheWriteRow", 95, 98, -1, 36, 98},
};

class GoToWindow : public ::testing::TestWithParam<GoToCase> {};

TEST_P(GoToWindow, PlacesTheFoundRow) {
  const GoToCase& c = GetParam();
  const SigGraphGoTo win = SigGraph_GoToWindow(c.row, c.writeRow, c.wrapped, 65);
  EXPECT_EQ(win.first, c.first);
  EXPECT_EQ(win.last, c.last);
}

INSTANTIATE_TEST_SUITE_P(Rows, GoToWindow, ::testing::ValuesIn(kGoToCases), [](const auto& info) {
  return testing::caseName(info.index, info.param.name);
});

// The signal rungs are 0, 3, 6, 12, 18 and 24, the clock rungs 0, 1, 2, 4, 8, 16 and 32. A count
// between two rungs moves to the nearest one in the button's direction, so 7 becomes 6 or 12.
// Counts outside the ladder, and a step up from its top, give 0.
TEST(RowLadders, StepToTheNextRungInTheButtonsDirection) {
  const std::vector<std::pair<int, int>> fewerSig = {{24, 18}, {19, 18}, {18, 12}, {7, 6},
                                                     {6, 3},   {4, 3},   {3, 0},   {25, 0}};
  for (auto [from, to] : fewerSig) EXPECT_EQ(SigGraph_FewerSigRows(from), to) << from;
  const std::vector<std::pair<int, int>> moreSig = {{0, 3},   {2, 3},   {5, 6},  {7, 12},
                                                    {12, 18}, {23, 24}, {24, 0}, {-1, 0}};
  for (auto [from, to] : moreSig) EXPECT_EQ(SigGraph_MoreSigRows(from), to) << from;
  const std::vector<std::pair<int, int>> fewerClk = {{32, 16}, {17, 16}, {9, 8}, {5, 4},
                                                     {3, 2},   {2, 1},   {1, 0}, {33, 0}};
  for (auto [from, to] : fewerClk) EXPECT_EQ(SigGraph_FewerClkRows(from), to) << from;
  const std::vector<std::pair<int, int>> moreClk = {{0, 1},   {1, 2},   {3, 4},  {7, 8},
                                                    {15, 16}, {31, 32}, {32, 0}, {-1, 0}};
  for (auto [from, to] : moreClk) EXPECT_EQ(SigGraph_MoreClkRows(from), to) << from;
}

// Six signals, two clocks, 300 clocks of period 1 from time 0, the graph shown over the canvas.
class Navigation : public testing::GraphWindow {
 protected:
  void SetUp() override {
    GraphWindow::SetUp();
    w = &window();
    listSignals(6);
    listClocks(2);
    recordClocks(300);
    Taster_SignalGraph_Resize(1);
    platform::input().clickButton(w->cmdSG[1]);
  }
  // The box is emptied first because an earlier go-to may have left text in it, and the typed
  // digits must stand alone. The carriage return starts the go-to.
  void goTo(const std::string& typed) {
    platform::TextBox& box = w->txtSimul[1];
    box.setText("");
    platform::input().focus(box);
    platform::input().typeText(*w, typed);
    platform::input().typeChar(*w, '\r');
  }
  std::vector<std::string> rulerLabels() {
    std::vector<std::string> labels;
    for (int i : w->lblGSRulerPoint.indexes()) {
      const auto& label = static_cast<platform::Label&>(w->lblGSRulerPoint.element(i));
      // Leaves out element 0 as well as hidden and blank labels, so only what the user can read on
      // the ruler is compared.
      if (i > 0 && label.visible() && !label.caption().empty()) labels.push_back(label.caption());
    }
    return labels;
  }
  std::pair<std::int32_t, std::int32_t> shown() const {
    return {globSigGraphViewFrom, globSigGraphViewTo};
  }
  FrmGE* w = nullptr;
};

TEST_F(Navigation, GoToATimeCentresTheWindowAndLabelsTheRuler) {
  ASSERT_EQ(globSigGraphShown, 1);
  // Time 150 is row 151, which puts rows 121 to 185 in view. They hold times 120 to 184, so the
  // ruler reads 120 to 180 in tens.
  goTo("150");
  EXPECT_EQ(shown(), std::make_pair(121, 185));
  EXPECT_EQ(globSigGraphLastCommand, 0);
  EXPECT_EQ(rulerLabels(),
            (std::vector<std::string>{"120", "130", "140", "150", "160", "170", "180"}));
  EXPECT_EQ(w->txtSimul[1].foreColor(), platform::rgb(0, 0, 0));

  goTo("290");
  EXPECT_EQ(shown(), std::make_pair(241, 301));
  goTo("5");
  EXPECT_EQ(shown(), std::make_pair(1, 65));
  // A time past the newest is lowered to 300 and written back into the box, then found like any
  // other.
  goTo("999999");
  EXPECT_EQ(w->txtSimul[1].text(), "300");
  EXPECT_EQ(shown(), std::make_pair(241, 301));
}

TEST_F(Navigation, ANegativeOrMissingTimeChangesNothing) {
  goTo("150");
  platform::TextBox& box = w->txtSimul[1];
  // The text is set directly and sent with the button, so this takes the other way into the go-to
  // than goTo() does.
  box.setText("-20");
  platform::input().clickButton(w->cmdCmdSG[0]);
  EXPECT_EQ(box.foreColor(), platform::rgb(255, 0, 0));
  EXPECT_EQ(shown(), std::make_pair(121, 185));

  // Times 0, 2, 4, ...: an odd time lies in the range but in no row.
  record({0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20});
  goTo("7");
  // Still the window of the longer history: a time without a row must not move the view, even
  // though only 11 rows were recorded since.
  EXPECT_EQ(shown(), std::make_pair(121, 185));
  EXPECT_EQ(box.text(), "7");
}

TEST_F(Navigation, OnlyTheInitialRowEmptiesTheBox) {
  record({0});
  goTo("12");
  EXPECT_EQ(w->txtSimul[1].text(), "");
}

TEST_F(Navigation, StepButtonsPageWithOverlapAndEndFollowing) {
  // Starting from the follow command shows that the step button replaces it.
  globSigGraphLastCommand = kSigGraphFollow;
  platform::input().clickButton(w->cmdCmdSG[1]);  // oldest page
  EXPECT_EQ(shown(), std::make_pair(1, 65));
  EXPECT_EQ(globSigGraphLastCommand, -999);
  platform::input().clickButton(w->cmdCmdSG[3]);  // a page back on the first page
  EXPECT_EQ(shown(), std::make_pair(1, 65));
  platform::input().clickButton(w->cmdCmdSG[4]);  // a page forward: 5 rows overlap
  // The next page starts at 65 - 5 + 1 = 61 and ends at 61 + 64 = 125, so rows 61 to 65 are seen
  // on both pages.
  EXPECT_EQ(shown(), std::make_pair(61, 125));
  platform::input().clickButton(w->cmdCmdSG[6]);  // newest page
  EXPECT_EQ(shown().second, 301);
  const auto newest = shown();
  platform::input().clickButton(w->cmdCmdSG[4]);  // forward on the last page
  // There is nothing newer to show, so the window must stay exactly as it was.
  EXPECT_EQ(shown(), newest);
  EXPECT_EQ(globSigGraphLastCommand, 1);
}

TEST_F(Navigation, RowButtonsDockShowAndStepTheLadders) {
  goTo("150");
  platform::input().clickButton(w->cmdSG[0]);
  EXPECT_EQ(globSigGraphShown, 0);
  EXPECT_FALSE(w->cmdSG[0].visible());
  EXPECT_TRUE(w->cmdSG[1].visible());
  platform::input().clickButton(w->cmdSG[1]);
  EXPECT_EQ(globSigGraphShown, 1);
  EXPECT_EQ(shown(), std::make_pair(121, 185));  // the same window at the shown page size

  // A count between two rungs, so the first press goes to 3 and the second to 6.
  globSigGraphSigRows = 2;
  platform::input().clickButton(w->cmdSG[3]);
  EXPECT_EQ(globSigGraphSigRows, 3);
  platform::input().clickButton(w->cmdSG[3]);
  EXPECT_EQ(globSigGraphSigRows, 6);
  // The handler is called directly because the layout hides this button once every listed signal
  // has a row.
  cmdSG_Click(3);  // 12, lowered to the six listed signals by the layout
  EXPECT_EQ(globSigGraphSigRows, 6);
  platform::input().clickButton(w->cmdSG[2]);
  EXPECT_EQ(globSigGraphSigRows, 3);
  globSigGraphClkRows = 2;
  // The count was changed behind the layout's back, so the panes and row buttons are brought up to
  // date before the next press.
  Taster_SignalGraph_Resize(1);
  platform::input().clickButton(w->cmdSG[4]);
  EXPECT_EQ(globSigGraphClkRows, 1);
  platform::input().clickButton(w->cmdSG[4]);
  EXPECT_EQ(globSigGraphClkRows, 0);
  cmdSG_Click(6);
  EXPECT_EQ(globSigGraphAllRows, -1);
  cmdSG_Click(7);
  EXPECT_EQ(globSigGraphAllRows, 0);
  cmdSG_Click(42);  // outside the buttons: only the restore
  // The window found by the first go-to has survived docking, showing and every change of rows.
  EXPECT_EQ(shown(), std::make_pair(121, 185));
}

TEST_F(Navigation, OtherWindowsDockAShownGraphThroughTheWindowServices) {
  goTo("150");
  windowServices().signalGraph.dockShown();
  EXPECT_EQ(globSigGraphShown, 0);
  EXPECT_TRUE(w->cmdSG[1].visible());
  EXPECT_EQ(shown(), std::make_pair(121, 185));
  // Calling it twice must not act as a switch that shows the graph again.
  windowServices().signalGraph.dockShown();  // docked already: stays docked
  EXPECT_EQ(globSigGraphShown, 0);
}

TEST_F(Navigation, ScrollBarScrollsTheSignalRows) {
  // Fewer rows than the six listed signals, so that the bar has something to scroll once the graph
  // is laid out again.
  globSigGraphSigRows = 3;
  cmdSG_Click(1);
  // One row is 100 on the bar, so 250 hides two whole rows: row 3 comes first and both canvases
  // move up by 2 * 250 twips. The names must move with the waveforms to stay beside them.
  platform::input().scrollTo(w->scrGraphSigV, 250);
  EXPECT_EQ(globSigGraphFirstRow, 3);
  EXPECT_DOUBLE_EQ(w->picGraphSig[0].top(), -500);
  EXPECT_DOUBLE_EQ(w->picGraphSig[1].top(), -500);

  // A value the layout set redraws nothing.
  globSigGraphScrollIgnore = -1;
  w->scrGraphSigV.setValue(0);
  EXPECT_EQ(globSigGraphScrollIgnore, 0);
  EXPECT_EQ(globSigGraphFirstRow, 3);
}

TEST_F(Navigation, MovingOverTheGraphResetsThePositionReadOut) {
  std::vector<platform::Control*> targets = {&w->picGraphSig[0], &w->picGraphSig[1], &w->cmdSG[2],
                                             &w->cmdCmdSG[4], &w->lblGSSigName.element(1)};
  for (platform::Control* target : targets) {
    // The caption is set again for every target, so each control has to do the reset itself.
    w->lblNavXY.setCaption("(12,34)");
    target->raiseMouseMove(0, 0, 10, 10);
    EXPECT_EQ(w->lblNavXY.caption(), "(0,0)") << target->name();
  }
  // A click in the graph changes nothing.
  const auto before = shown();
  w->picGraphSig[0].raiseClick();
  w->lblGSSigName.element(1).raiseClick();
  w->lblGSRulerPoint.element(1).raiseClick();
  EXPECT_EQ(shown(), before);
}

}  // namespace
}  // namespace kel
