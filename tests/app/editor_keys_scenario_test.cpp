// The editor window's keys in the running program: the arrows scroll the canvas by a tenth of
// the navigation bars' range, F1 opens the help, F3 to F6 switch the mode unless it is already
// on, F9 asks to close a free-style line; all of them rest while an edit or information box
// shows or a message, log or property control has the focus, and every key still reaches the
// focused control. Moving the pointer over a pane outside the canvas resets the read-out.
#include <string>
#include <vector>

#include "app/frm_help.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "editor/editor_modes.h"
#include "editor/hold_timer.h"
#include "platform/input.h"
#include "platform/rounding.h"
#include "tests/app/kelvatra_fixture.h"
#include "tests/common/param_names.h"

namespace kel::testing {
namespace {

using platform::Twips;

platform::Input& input() { return platform::input(); }

// Names the cases of a table by their position and name.
constexpr auto kByName = [](const auto& info) { return caseName(info.index, info.param.name); };

class EditorKeys : public KelvatraTest {
 protected:
  void SetUp() override {
    KelvatraTest::SetUp();
    writeFile("Kelvatra.html", "<html><body>help</body></html>");
    startAndIdle();
    backend->clearBoxes();
    ge = &frmGE.get();
  }
  void key(int keyCode, int shift = 0) { input().key(*ge, keyCode, shift); }
  // Puts the editor in `mode` and shows the break-point circle, which every mode change hides.
  void modeWithMarker(const std::string& mode) {
    Taster_GraphEditor_mnu_PM_Canvas_EditMode(mode);
    ge->shpCircle.setVisible(true);
  }
  // A line begun at a free point with one knee, in the New Signal mode.
  void drawTwoKnees() {
    modeWithMarker("NewSignal");
    input().doubleClickAt(ge->picHW, 3000, 3000, platform::kLeftButton);
    input().doubleClickAt(ge->picHW, 5000, 3000, platform::kLeftButton);
    ASSERT_EQ(Tp_SSPoint_cur, 2);
  }
  FrmGE* ge = nullptr;
};

// --- The arrows ---------------------------------------------------------------------------

struct ArrowCase {
  const char* name;
  int keyCode;
  bool vertical;  // the bar that should move
  int max;
  int start;
  int expected;
};

const ArrowCase kArrowCases[] = {
    {"DownStepsThirtyOnTheDesignRange", platform::kKeyDown, true, 300, 0, 30},
    {"UpStepsThirtyBack", platform::kKeyUp, true, 300, 150, 120},
    {"RightStepsThirty", platform::kKeyRight, false, 300, 30, 60},
    {"LeftStepsThirtyBack", platform::kKeyLeft, false, 300, 60, 30},
    {"UpAtZeroStaysAtZero", platform::kKeyUp, true, 300, 0, 0},
    {"LeftAtZeroStaysAtZero", platform::kKeyLeft, false, 300, 0, 0},
    {"LeftNearZeroStopsAtZero", platform::kKeyLeft, false, 300, 20, 0},
    {"DownAtTheEndStaysThere", platform::kKeyDown, true, 300, 300, 300},
    {"RightNearTheEndStopsAtTheEnd", platform::kKeyRight, false, 300, 290, 300},
    {"HalfUpToEvenThirtySix", platform::kKeyDown, true, 355, 0, 36},       // 35.5
    {"HalfDownToEvenThirtyFour", platform::kKeyRight, false, 345, 0, 34},  // 34.5
    {"HalfBelowRoundsToEven", platform::kKeyUp, true, 355, 100, 64},       // 64.5
};

class EditorArrowKeys : public EditorKeys, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(EditorArrowKeys, MoveTheirNavigationBarByATenthOfItsRange) {
  const ArrowCase& c = GetParam();
  platform::ScrollBar& moved = c.vertical ? ge->scrNavV : ge->scrNavH;
  platform::ScrollBar& other = c.vertical ? ge->scrNavH : ge->scrNavV;
  moved.setMax(c.max);
  moved.setValue(c.start);
  other.setValue(100);
  key(c.keyCode);
  EXPECT_EQ(moved.value(), c.expected);
  EXPECT_EQ(other.value(), 100);
}

// The shift state does not matter.
TEST_P(EditorArrowKeys, ActTheSameWithModifiers) {
  const ArrowCase& c = GetParam();
  platform::ScrollBar& moved = c.vertical ? ge->scrNavV : ge->scrNavH;
  moved.setMax(c.max);
  moved.setValue(c.start);
  key(c.keyCode, platform::kShiftMask | platform::kCtrlMask | platform::kAltMask);
  EXPECT_EQ(moved.value(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, EditorArrowKeys, ::testing::ValuesIn(kArrowCases), kByName);

TEST_F(EditorKeys, ArrowScrollsTheCanvasThroughTheBarsChangeHandler) {
  const Twips top = ge->picHW.top();
  key(platform::kKeyDown);
  EXPECT_EQ(ge->scrNavV.value(), 30);
  EXPECT_LT(ge->picHW.top(), top);
  EXPECT_EQ(T_Screen[Screen_ID_show].Top, roundHalfEven(ge->picHW.top()));
}

// --- The function keys --------------------------------------------------------------------

struct ModeKeyCase {
  const char* name;
  int keyCode;
  const char* startMode;
  const char* expectedMode;
};

const ModeKeyCase kModeKeyCases[] = {
    {"F3ToChangeScreen", platform::kKeyF3, "NewSignal", "ChangeScreen"},
    {"F4ToMoveObject", platform::kKeyF4, "ChangeScreen", "MoveObject"},
    {"F5ToNewSignal", platform::kKeyF5, "MoveSignal", "NewSignal"},
    {"F6ToMoveSignal", platform::kKeyF6, "Select", "MoveSignal"},
    {"F3InChangeScreenRests", platform::kKeyF3, "ChangeScreen", "ChangeScreen"},
    {"F4InMoveObjectRests", platform::kKeyF4, "MoveObject", "MoveObject"},
    {"F5InNewSignalRests", platform::kKeyF5, "NewSignal", "NewSignal"},
    {"F6InMoveSignalRests", platform::kKeyF6, "MoveSignal", "MoveSignal"},
    {"F2DoesNothing", platform::kKeyF2, "MoveObject", "MoveObject"},
    {"PageUpDoesNothing", platform::kKeyPageUp, "NewSignal", "NewSignal"},
};

class EditorModeKeys : public EditorKeys, public ::testing::WithParamInterface<ModeKeyCase> {};

TEST_P(EditorModeKeys, SwitchTheModeOnlyWhenItDiffers) {
  const ModeKeyCase& c = GetParam();
  modeWithMarker(c.startMode);
  key(c.keyCode);
  EXPECT_EQ(globEditorMode, c.expectedMode);
  EXPECT_EQ(ge->lblToolbar[0].caption(), c.expectedMode);
  const bool changed = std::string(c.startMode) != c.expectedMode;
  // A mode key in its own mode does nothing at all: nothing of a mode change is done again.
  EXPECT_EQ(ge->shpCircle.visible(), !changed);
  if (changed) {
    EXPECT_EQ(ge->toolEditorMode.button(EditorModeNumber(c.expectedMode)).value, 1);
    EXPECT_EQ(ge->toolEditorMode.button(EditorModeNumber(c.startMode)).value, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, EditorModeKeys, ::testing::ValuesIn(kModeKeyCases), kByName);

TEST_F(EditorKeys, F1OpensTheHelp) {
  key(platform::kKeyF1);
  EXPECT_TRUE(frmHelp.isLoaded());
}

TEST_F(EditorKeys, F9ClosesTheFreeStyleLineAtItsLastKnee) {
  key(platform::kKeyF9);  // nothing drawn: nothing happens
  EXPECT_EQ(T_Line.live(), 0);
  drawTwoKnees();
  key(platform::kKeyF9);
  EXPECT_EQ(T_Line.live(), 1);
  EXPECT_EQ(globNewSignalState, 99);
}

// --- When the keys rest -------------------------------------------------------------------

struct RestCase {
  const char* name;
  void (*setUp)(FrmGE& ge);
};

const RestCase kRestCases[] = {
    {"LabelEditorShown", [](FrmGE& ge) { ge.txtEditLabel.setVisible(true); }},
    {"SimulationMessagesShown", [](FrmGE& ge) { ge.TextMsgSimul.setVisible(true); }},
    {"InformationBox0Shown", [](FrmGE& ge) { ge.Text1[0].setVisible(true); }},
    {"InformationBox3Shown", [](FrmGE& ge) { ge.Text1[3].setVisible(true); }},
    {"MessageLineFocused", [](FrmGE& ge) { input().focus(ge.txtMessages[1]); }},
    {"EditorLogFocused",
     [](FrmGE& ge) {
       input().clickTab(ge.tabControl[1], 3);
       input().focus(ge.txtLogEdit);
     }},
    {"PropertySelectorFocused",
     [](FrmGE& ge) {
       input().clickTab(ge.tabControl[1], 5);
       input().focus(ge.cmbMPProp);
     }},
    {"PropertyScrollBarFocused",
     [](FrmGE& ge) {
       input().clickTab(ge.tabControl[1], 5);
       input().focus(ge.scrMPPropV);
     }},
};

class EditorKeysRest : public EditorKeys, public ::testing::WithParamInterface<RestCase> {};

TEST_P(EditorKeysRest, NoShortcutActsNotEvenF1) {
  drawTwoKnees();
  GetParam().setUp(*ge);
  for (int keyCode : {platform::kKeyDown, platform::kKeyRight, platform::kKeyF1, platform::kKeyF3,
                      platform::kKeyF4, platform::kKeyF6, platform::kKeyF9})
    key(keyCode);
  EXPECT_EQ(ge->scrNavV.value(), 0);
  EXPECT_EQ(ge->scrNavH.value(), 0);
  EXPECT_FALSE(frmHelp.isLoaded());
  EXPECT_EQ(globEditorMode, "NewSignal");
  EXPECT_TRUE(ge->shpCircle.visible());
  EXPECT_EQ(Tp_SSPoint_cur, 2);  // F9 left the line being drawn
  EXPECT_EQ(T_Line.live(), 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, EditorKeysRest, ::testing::ValuesIn(kRestCases), kByName);

TEST_F(EditorKeys, FocusFlagFollowsThePaneControlsAndFreesTheKeysOutsideThem) {
  EXPECT_EQ(ge->focusInPane, 0);
  input().focus(ge->txtMessages[2]);
  EXPECT_EQ(ge->focusInPane, -1);
  // From one pane control to the next the flag stays set (loss first, then the new focus).
  input().clickTab(ge->tabControl[1], 5);
  input().focus(ge->cmbMPProp);
  EXPECT_EQ(ge->focusInPane, -1);
  key(platform::kKeyDown);
  EXPECT_EQ(ge->scrNavV.value(), 0);
  // A control of another pane leaves the flag alone: the loss clears it and the keys act.
  input().focus(ge->treeLHLibList);
  EXPECT_EQ(ge->focusInPane, 0);
  key(platform::kKeyDown);
  EXPECT_EQ(ge->scrNavV.value(), 30);
}

TEST_F(EditorKeys, KeysGoOnToTheFocusedControl) {
  std::vector<int> treeKeys;
  ge->treeLHLibList.keyDown.connect([&](int& keyCode, int) { treeKeys.push_back(keyCode); });
  input().focus(ge->treeLHLibList);
  key(platform::kKeyDown);
  key(platform::kKeyF3);
  key(platform::kKeyHome);
  EXPECT_EQ(treeKeys, (std::vector<int>{platform::kKeyDown, platform::kKeyF3, platform::kKeyHome}));
  EXPECT_EQ(ge->scrNavV.value(), 30);
}

// --- The status reset ---------------------------------------------------------------------

struct StatusCase {
  const char* name;
  platform::Control& (*control)(FrmGE& ge);
};

const StatusCase kStatusCases[] = {
    {"WindowBackground", [](FrmGE& ge) -> platform::Control& { return ge; }},
    {"FileToolbarFrame", [](FrmGE& ge) -> platform::Control& { return ge.frmToolbars[1]; }},
    {"ModeToolbar", [](FrmGE& ge) -> platform::Control& { return ge.toolEditorMode; }},
    {"LibraryFrame", [](FrmGE& ge) -> platform::Control& { return ge.frmLibHier; }},
    {"LibraryTabs", [](FrmGE& ge) -> platform::Control& { return ge.tabLibHier; }},
    {"LibraryTree", [](FrmGE& ge) -> platform::Control& { return ge.treeLHLibList; }},
    {"HierarchyTree", [](FrmGE& ge) -> platform::Control& { return ge.treeLHHier; }},
    {"Palette", [](FrmGE& ge) -> platform::Control& { return ge.picLHLibList; }},
    {"CanvasFrame", [](FrmGE& ge) -> platform::Control& { return ge.picCanvas[0]; }},
    {"GraphContainer", [](FrmGE& ge) -> platform::Control& { return ge.picCanvas[1]; }},
    {"MessageTabs", [](FrmGE& ge) -> platform::Control& { return ge.tabControl[1]; }},
    {"NavigationFrame", [](FrmGE& ge) -> platform::Control& { return ge.frmNavigation; }},
    {"DiagnosticsPage", [](FrmGE& ge) -> platform::Control& { return ge.frmSimulation[0]; }},
    {"MessageFrame", [](FrmGE& ge) -> platform::Control& { return ge.frmMessages; }},
    {"PropertyFrame", [](FrmGE& ge) -> platform::Control& { return ge.frmMsgProp; }},
    {"PropertyRows", [](FrmGE& ge) -> platform::Control& { return ge.picMPSubProp; }},
    {"PropertyName", [](FrmGE& ge) -> platform::Control& { return ge.lblMPProp[0]; }},
    {"PropertyValue", [](FrmGE& ge) -> platform::Control& { return ge.txtMPProp[0]; }},
};

class EditorStatusReset : public EditorKeys, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(EditorStatusReset, PointerOverThePaneShowsZeroAndTheNormalPointer) {
  ge->lblNavXY.setCaption("(450,900)");
  ge->picHW.setMousePointer(5);
  GetParam().control(*ge).raiseMouseMove(0, 0, 30, 30);
  EXPECT_EQ(ge->lblNavXY.caption(), "(0,0)");
  EXPECT_EQ(ge->picHW.mousePointer(), 0);
}

INSTANTIATE_TEST_SUITE_P(Panes, EditorStatusReset, ::testing::ValuesIn(kStatusCases), kByName);

TEST_F(EditorKeys, PaletteScrollBarFocusResetsTheReadOut) {
  ge->lblNavXY.setCaption("(450,900)");
  ge->scrLHLibListV.raiseGotFocus();
  EXPECT_EQ(ge->lblNavXY.caption(), "(0,0)");
}

}  // namespace
}  // namespace kel::testing
