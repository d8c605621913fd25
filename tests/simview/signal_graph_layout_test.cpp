// The signal graph's layout: the shown graph's panes, scroll bar, navigation strip and row buttons
// for the chosen rows, and the docked graph with its scroll range.
#include <gtest/gtest.h>

#include <string>

#include "tests/common/param_names.h"
#include "tests/simview/graph_fixture.h"

namespace kel {
namespace {

struct Rect {
  double left, top, width, height;
};

void expectRect(const platform::Control& c, Rect r) {
  SCOPED_TRACE(c.qualifiedName());
  EXPECT_DOUBLE_EQ(c.left(), r.left);
  EXPECT_DOUBLE_EQ(c.top(), r.top);
  EXPECT_DOUBLE_EQ(c.width(), r.width);
  EXPECT_DOUBLE_EQ(c.height(), r.height);
}

class GraphLayout : public testing::GraphWindow {
 protected:
  // Lists the signals and clocks, chooses the rows and lays the graph out shown.
  void show(int clocks, int signals, int clockRows, int signalRows, std::int16_t allRows = 0) {
    listClocks(clocks);
    listSignals(signals);
    globSigGraphClkRows = static_cast<std::int16_t>(clockRows);
    globSigGraphSigRows = static_cast<std::int16_t>(signalRows);
    globSigGraphAllRows = allRows;
    window();
    Taster_SignalGraph_Refresh_LabelSigClk(-1);
    Taster_SignalGraph_Resize(1);
  }
};

TEST_F(GraphLayout, FourClockRowsAndTwelveSignalRows) {
  show(4, 12, 4, 12);
  FrmGE& w = window();
  const platform::PictureBox& canvas = w.picCanvas[0];
  expectRect(w.picCanvas[1], {canvas.left() + 85, canvas.top() + 85, 11500, 4555});
  expectRect(w.picGraphSig[4], {1250, 1205, 9970, 3070});
  expectRect(w.picGraphSig[5], {-20, 1205, 1270, 3070});
  expectRect(w.picGraphSig[2], {1250, -20, 9970, 1225});
  expectRect(w.picGraphSig[3], {-20, -20, 1270, 1225});
  // The scrolled canvases are as tall as every listed signal.
  expectRect(w.picGraphSig[0], {0, 0, 9970, 3000});
  expectRect(w.picGraphSig[1], {0, 0, 1270, 3000});
  expectRect(w.scrGraphSigV, {11200, 1205, 240, 3070});
  EXPECT_FALSE(w.scrGraphSigV.enabled());  // the 12 rows hold every listed signal
  EXPECT_EQ(globSigGraphVisibleRows, 12);

  // The navigation strip along the bottom of the lower panes.
  expectRect(w.cmdCmdSG[0], {1275, 4255, 480, 240});
  expectRect(w.txtSimul[1], {1730, 4255, 855, 280});
  for (int i = 1; i <= 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(w.cmdCmdSG[i].left(), 2585 + (i - 1) * 1439.1667, 1e-3);
    EXPECT_NEAR(w.cmdCmdSG[i].width(), 1439.1667, 1e-3);
    EXPECT_TRUE(w.cmdCmdSG[i].visible());
  }
  EXPECT_NEAR(w.cmdCmdSG[6].left() + w.cmdCmdSG[6].width(), 1250 + 9970, 1e-6);
  EXPECT_EQ(w.cmdSG[0].left(), 11220);
  EXPECT_EQ(w.cmdSG[0].top(), 4255);
  EXPECT_TRUE(w.cmdSG[0].visible());
  EXPECT_FALSE(w.cmdSG[1].visible());
  EXPECT_EQ(w.cmdSG[4].top(), 20);
  EXPECT_EQ(w.cmdSG[5].top(), 260);
  EXPECT_EQ(w.cmdSG[4].left(), 11200);
  EXPECT_TRUE(w.lblGSTimeName[1].visible());
  EXPECT_EQ(w.lblGSTimeName[1].caption(), "Tclk");
}

// The heights follow the rows; the row buttons show what can still be done.
struct ShownCase {
  const char* name;
  int clocks, signals, clockRows, signalRows;
  std::int16_t allRows;
  double height;  // the container: 675 + 220 x clock rows + 250 x signal rows
  double lowerTop, lowerHeight;
  bool barEnabled;
  bool fewerSignals, moreSignals, fewerClocks, moreClocks;
  int signalRowsAfter, clockRowsAfter;
};

const ShownCase kShownCases[] = {
    {"NothingListed", 0, 0, 0, 0, 0, 675, 325, 70, false, false, false, false, false, 0, 0},
    {"MoreListedThanShown", 4, 14, 4, 12, 0, 4555, 1205, 3070, true, true, true, true, false, 12,
     4},
    {"EightClockRowsGrowTheTopPanes", 8, 6, 8, 6, 0, 3935, 2085, 1570, false, true, false, true,
     false, 6, 8},
    // Exactly 3 rows: the more-rows button takes the fewer-rows button's place.
    {"ThirtyTwoClockRows", 32, 3, 32, 3, 0, 8465, 7365, 820, false, false, true, true, false, 3,
     32},
    {"ExactlyThreeSignalRows", 2, 6, 2, 3, 0, 1865, 765, 820, true, false, true, true, false, 3, 2},
    {"AllRowsWithTwentyFourListed", 1, 24, 1, 6, -1, 6895, 545, 6070, false, false, false, true,
     false, 24, 1},
    {"NoClockRowChosen", 3, 2, 0, 2, 0, 1175, 325, 570, false, true, false, false, true, 2, 0},
    {"RowCountsAboveTheListsAreLowered", 2, 5, 16, 18, 0, 2365, 765, 1320, false, true, false, true,
     false, 5, 2},
};

class ShownLayout : public GraphLayout, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(ShownLayout, PanesAndButtons) {
  const ShownCase& c = GetParam();
  show(c.clocks, c.signals, c.clockRows, c.signalRows, c.allRows);
  FrmGE& w = window();
  EXPECT_EQ(globSigGraphSigRows, c.signalRowsAfter);
  EXPECT_EQ(globSigGraphClkRows, c.clockRowsAfter);
  EXPECT_DOUBLE_EQ(w.picCanvas[1].height(), c.height);
  EXPECT_DOUBLE_EQ(w.picGraphSig[4].top(), c.lowerTop);
  EXPECT_DOUBLE_EQ(w.picGraphSig[4].height(), c.lowerHeight);
  EXPECT_DOUBLE_EQ(w.picGraphSig[2].height(), c.lowerTop + 20);
  EXPECT_DOUBLE_EQ(w.cmdCmdSG[0].top(), c.lowerTop + c.lowerHeight - 20);
  EXPECT_EQ(w.scrGraphSigV.enabled(), c.barEnabled);
  EXPECT_EQ(w.cmdSG[2].visible(), c.fewerSignals);
  EXPECT_EQ(w.cmdSG[3].visible(), c.moreSignals);
  EXPECT_EQ(w.cmdSG[4].visible(), c.fewerClocks);
  EXPECT_EQ(w.cmdSG[5].visible(), c.moreClocks);
  EXPECT_EQ(w.cmdSG[6].visible(), c.allRows == 0);
  EXPECT_EQ(w.cmdSG[7].visible(), c.allRows != 0);
  EXPECT_EQ(globSigGraphVisibleRows, c.signalRowsAfter);
  // "Tclk" shows when signals are listed, or clocks with the graph shown.
  EXPECT_EQ(w.lblGSTimeName[1].visible(), c.signals > 0 || c.clocks > 0);
  // The row buttons stand on the bottom edge of the name column.
  EXPECT_DOUBLE_EQ(w.cmdSG[2].left(), 10);
  EXPECT_DOUBLE_EQ(w.cmdSG[2].top(), c.lowerTop + c.lowerHeight - 20);
  if (c.signalRowsAfter == 3) {
    EXPECT_EQ(w.cmdSG[3].left(), w.cmdSG[2].left());
  }
  if (c.clockRowsAfter == 0) {
    EXPECT_EQ(w.cmdSG[5].top(), 20);
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, ShownLayout, ::testing::ValuesIn(kShownCases), [](const auto& info) {
  return testing::caseName(info.index, info.param.name);
});

TEST_F(GraphLayout, DockedFillsTheTabAndScrollsTheSignalsThatDoNotFit) {
  show(2, 20, 2, 12);
  FrmGE& w = window();
  int changes = 0;
  std::int16_t ignoreSeen = 0;
  w.scrGraphSigV.change.connect([&] {
    ++changes;
    ignoreSeen = globSigGraphScrollIgnore;
  });
  w.scrGraphSigV.setValue(300);
  changes = 0;
  Taster_SignalGraph_Resize(0);
  const platform::TabStrip& tab = w.tabControl[0];
  expectRect(w.picCanvas[1],
             {tab.left() + 60, tab.top() + 340, tab.width() - 120, tab.height() - 395});
  const double h4 = w.picCanvas[1].height() - 510;
  EXPECT_DOUBLE_EQ(w.picGraphSig[4].height(), h4);
  EXPECT_DOUBLE_EQ(w.picGraphSig[4].top(), 235);
  EXPECT_DOUBLE_EQ(w.picGraphSig[2].height(), 270);
  EXPECT_DOUBLE_EQ(w.picGraphSig[2].width(), w.picGraphSig[4].width());
  const int fitting = static_cast<int>(h4 / 250);
  ASSERT_GT(fitting, 1);
  ASSERT_LT(fitting, 20);
  EXPECT_EQ(globSigGraphVisibleRows, fitting);
  EXPECT_TRUE(w.scrGraphSigV.enabled());
  EXPECT_EQ(w.scrGraphSigV.max(), (20 - fitting) * 100);
  EXPECT_EQ(w.scrGraphSigV.smallChange(), 100);
  EXPECT_EQ(w.scrGraphSigV.largeChange(), (fitting - 1) * 100);
  EXPECT_EQ(w.scrGraphSigV.value(), 0);
  EXPECT_EQ(changes, 1);
  // The Change of the layout's own reset is ignored: the graph's handler, connected before this
  // probe, has already consumed the flag.
  EXPECT_EQ(ignoreSeen, 0);
  EXPECT_EQ(globSigGraphScrollIgnore, 0);
  EXPECT_EQ(globSigGraphFirstRow, 1);
  EXPECT_DOUBLE_EQ(w.scrGraphSigV.top(), 1250 - 1030);
  EXPECT_DOUBLE_EQ(w.cmdCmdSG[0].top(), h4 + 1250 - 1030);
  EXPECT_TRUE(w.cmdSG[1].visible());
  EXPECT_DOUBLE_EQ(w.cmdSG[1].top(), w.cmdCmdSG[0].top() + 10);
  for (int b = 2; b <= 7; ++b) EXPECT_FALSE(w.cmdSG[b].visible()) << b;
  // Docked without listed signals "Tclk" goes even with clocks listed.
  EXPECT_EQ(globSigGraphShown, 0);
}

TEST_F(GraphLayout, OneFittingRowKeepsALargeStepTheBarAccepts) {
  show(0, 5, 0, 3);
  FrmGE& w = window();
  w.tabControl[0].setHeight(1200);
  Taster_SignalGraph_Resize(0);
  EXPECT_EQ(globSigGraphVisibleRows, 1);
  EXPECT_TRUE(w.scrGraphSigV.enabled());
  EXPECT_EQ(w.scrGraphSigV.max(), 400);
  EXPECT_EQ(w.scrGraphSigV.largeChange(), 100);
}

TEST_F(GraphLayout, TheEditorStartsDocked) {
  FrmGE& w = window();
  EXPECT_EQ(globSigGraphShown, 0);
  EXPECT_TRUE(w.picCanvas[1].visible());
  EXPECT_FALSE(w.cmdSG[0].visible());
  EXPECT_TRUE(w.cmdSG[1].visible());
  EXPECT_TRUE(w.cmdCmdSG[0].visible());
  EXPECT_TRUE(w.txtSimul[1].visible());
  EXPECT_EQ(w.txtSimul[1].maxLength(), 9);
}

}  // namespace
}  // namespace kel
