// The bottom tab strips: the graph strip switches between the signal graph and the diagnostics
// page (only with "-ExtraDebug"), the message strip shows exactly the boxes of its tab and takes
// the unread mark off, the navigation strip switches nothing; and the property rows scroll by the
// bar's whole percent of their overhang.
#include "editor/bottom_panes.h"

#include <gtest/gtest.h>

#include <string>

#include "editor/frm_ge.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "tests/common/fresh_state.h"
#include "tests/common/param_names.h"

namespace kel::testing {
namespace {

constexpr auto kByName = [](const auto& info) { return caseName(info.index, info.param.name); };

class BottomPanes : public FreshState {
 protected:
  void SetUp() override {
    FreshState::SetUp();
    window = &frmGE.get();
  }
  void clickTab(int strip, int tab) { platform::input().clickTab(window->tabControl[strip], tab); }
  platform::HeadlessScope headless;
  FrmGE* window = nullptr;
};

TEST_F(BottomPanes, WithoutExtraDebugTheGraphStripHasOneTabAndKeepsTheGraph) {
  platform::TabStrip& strip = window->tabControl[0];
  ASSERT_EQ(strip.tabCount(), 1);
  clickTab(0, 1);
  EXPECT_TRUE(window->picCanvas[1].visible());
  EXPECT_FALSE(window->frmSimulation[0].visible());
}

class BottomPanesExtraDebug : public FreshState {
 protected:
  void SetUp() override {
    FreshState::SetUp();
    globSwitch_ExtraDebug = -1;
    window = &frmGE.get();
  }
  platform::HeadlessScope headless;
  FrmGE* window = nullptr;
};

TEST_F(BottomPanesExtraDebug, SimulationTabShowsTheDiagnosticsInsteadOfTheGraph) {
  platform::TabStrip& strip = window->tabControl[0];
  ASSERT_EQ(strip.tabCount(), 2);
  EXPECT_EQ(strip.tab(2).caption, "Simulation");
  platform::input().clickTab(strip, 2);
  EXPECT_TRUE(window->frmSimulation[0].visible());
  EXPECT_FALSE(window->picCanvas[1].visible());
  platform::input().clickTab(strip, 1);
  EXPECT_FALSE(window->frmSimulation[0].visible());
  EXPECT_TRUE(window->picCanvas[1].visible());
}

struct PaneTabCase {
  const char* name;
  int tab;
  const char* key;
  const char* caption;  // plain caption; "" for the properties
  int shownLog;         // 0 message lines, 1..3 simulation, editor, misc log, -1 properties
};

const PaneTabCase kPaneTabCases[] = {
    {"Messages", 1, "Messages", "Messages", 0},
    {"SimulationLog", 2, "SimulationLog", "Simulation Log", 1},
    {"EditorLog", 3, "EditorLog", "Editor Log", 2},
    {"MiscLog", 4, "MiscLog", "Misc Log", 3},
    {"Properties", 5, "Properties", "", -1},
};

class MessageStripTabs : public BottomPanes, public ::testing::WithParamInterface<PaneTabCase> {};

TEST_P(MessageStripTabs, ShowExactlyTheirPaneAndDropTheUnreadMark) {
  const PaneTabCase& c = GetParam();
  platform::TabStrip& strip = window->tabControl[1];
  // Start from another tab, with the unread mark on this one.
  clickTab(1, c.tab == 5 ? 1 : 5);
  if (*c.caption) strip.setTabCaption(c.tab, std::string(c.caption) + "*");
  clickTab(1, c.tab);
  const bool messages = c.shownLog >= 0;
  EXPECT_EQ(window->frmMessages.visible(), messages);
  EXPECT_EQ(window->frmMessages.enabled(), messages);
  EXPECT_EQ(window->frmMsgProp.visible(), !messages);
  EXPECT_EQ(window->frmMsgProp.enabled(), !messages);
  if (!messages) return;
  EXPECT_EQ(strip.tab(c.tab).caption, c.caption);
  const platform::TextBox* logs[] = {&window->txtLogSimul, &window->txtLogEdit,
                                     &window->txtLogMisc};
  for (int log = 1; log <= 3; ++log) {
    EXPECT_EQ(logs[log - 1]->visible(), log == c.shownLog) << log;
    EXPECT_EQ(logs[log - 1]->enabled(), log == c.shownLog) << log;
  }
  for (int row = 0; row <= globMessagesLines; ++row) {
    EXPECT_EQ(window->txtMessages[row].visible(), c.shownLog == 0) << row;
    if (c.shownLog == 0) {
      EXPECT_TRUE(window->txtMessages[row].locked()) << row;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Tabs, MessageStripTabs, ::testing::ValuesIn(kPaneTabCases), kByName);

TEST_F(BottomPanes, ClickingTheSelectedTabAgainShowsItsPaneAgain) {
  clickTab(1, 3);
  window->txtLogEdit.setVisible(false);
  window->tabControl[1].setTabCaption(3, "Editor Log*");
  clickTab(1, 3);
  EXPECT_TRUE(window->txtLogEdit.visible());
  EXPECT_EQ(window->tabControl[1].tab(3).caption, "Editor Log");
}

TEST_F(BottomPanes, NavigationStripSwitchesNothing) {
  const bool graph = window->picCanvas[1].visible();
  const bool messages = window->frmMessages.visible();
  clickTab(2, 1);
  EXPECT_EQ(window->picCanvas[1].visible(), graph);
  EXPECT_EQ(window->frmMessages.visible(), messages);
  EXPECT_TRUE(window->frmNavigation.visible());
}

// The property rows: top = (visible height - rows height) * percent / 100.
struct ScrollCase {
  const char* name;
  int value;
  int max;
  double top;  // visible 1500, rows 3500: overhang -2000
};

const ScrollCase kScrollCases[] = {
    {"ZeroAtTheTop", 0, 400, 0},
    {"EndPutsTheBottomEdgesTogether", 400, 400, -2000},
    {"HalfWay", 200, 400, -1000},
    {"PercentRoundedDown", 1, 300, -0},       // 0.33 % -> 0
    {"PercentRoundedUp", 2, 300, -20},        // 0.67 % -> 1
    {"HalfPercentToEvenBelow", 1, 200, -0},   // 0.5 % -> 0
    {"HalfPercentToEvenAbove", 3, 200, -40},  // 1.5 % -> 2
    {"NoTravel", 0, 0, 0},
};

class PropertyScroll : public BottomPanes, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(PropertyScroll, RowsMoveUpByTheWholePercentOfTheirOverhang) {
  const ScrollCase& c = GetParam();
  EXPECT_DOUBLE_EQ(PropertyRowsTop(c.value, c.max, 1500, 3500), c.top);
}

TEST_P(PropertyScroll, TheBarMovesTheRows) {
  const ScrollCase& c = GetParam();
  if (c.max == 0) return;  // a bar without travel does not move
  clickTab(1, 5);           // the property panel shows (and takes the mouse)
  window->picMPPropCanvas.setHeight(1500);
  window->picMPSubProp.setHeight(3500);
  window->scrMPPropV.setMax(c.max);
  window->scrMPPropV.setValue(c.value == 0 ? 1 : 0);  // the value must change
  platform::input().scrollTo(window->scrMPPropV, c.value);
  EXPECT_DOUBLE_EQ(window->picMPSubProp.top(), c.top);
}

INSTANTIATE_TEST_SUITE_P(Values, PropertyScroll, ::testing::ValuesIn(kScrollCases), kByName);

}  // namespace
}  // namespace kel::testing
