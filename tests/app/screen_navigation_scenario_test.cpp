// Moving between screens in the running program, as the user does it: double-clicks down three
// levels of sub-modules and on the empty canvas back up, each screen scrolled on the way and
// found again where it was; a signal started in New Signal mode and given up by a mode key; the
// navigator clicked at its edges and in the middle; View > Refresh.
#include <cstdint>
#include <string>

#include "app/kelvatra_fixture.h"
#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_work.h"
#include "editor/diagnostics_dump.h"
#include "editor/hold_timer.h"
#include "editor/object_mouse.h"
#include "files/project_reader.h"
#include "platform/input.h"
#include "platform/rounding.h"
#include "tests/app/screen_invariants.h"

namespace kel::testing {
namespace {

class NavigationScenario : public KelvatraTest {
 protected:
  void SetUp() override {
    KelvatraTest::SetUp();
    startAndIdle();
    ge = &frmGE.get();
    waitForAlert();
    backend->clearBoxes();
  }
  static platform::Input& input() { return platform::input(); }
  void openHierarchy() {
    ImEx_ImportProject(KEL_TEST_DATA_DIR "/hierarchy_three_levels.tln", "NonStartUp");
    ASSERT_EQ(Screen_ID_show, 1);
    waitForAlert();
  }
  // A double-click on it; a small scroll keeps it in view.
  void enterSubModule() {
    const std::int16_t slot = subModuleSlot();
    ASSERT_GT(slot, 0);
    input().doubleClickAt(ge->imgObject[slot], 100, 100);
  }
  // A double-click on the canvas near the bottom-right corner of the view, away from the objects.
  void doubleClickCanvas() {
    input().doubleClickAt(ge->picHW, ge->picCanvas[0].width() - ge->picHW.left() - 400,
                          ge->picCanvas[0].height() - ge->picHW.top() - 400);
  }
  // Where the bars stand and where they put the canvas.
  struct Place {
    int h = 0, v = 0;
    double left = 0, top = 0;
  };
  Place place() const {
    return {ge->scrNavH.value(), ge->scrNavV.value(), ge->picHW.left(), ge->picHW.top()};
  }
  Place scroll(int horizontal, int vertical) {
    input().scrollTo(ge->scrNavH, horizontal);
    input().scrollTo(ge->scrNavV, vertical);
    return place();
  }
  // The screen is shown where the bars put it when it was scrolled, not at its whole-twip offset,
  // and its record holds that offset.
  void expectAt(std::int16_t screen, const Place& at) {
    ASSERT_EQ(Screen_ID_show, screen);
    const Place now = place();
    EXPECT_EQ(now.h, at.h) << screen;
    EXPECT_EQ(now.v, at.v) << screen;
    EXPECT_EQ(now.left, at.left) << screen;
    EXPECT_EQ(now.top, at.top) << screen;
    EXPECT_EQ(T_Screen[screen].Left, roundHalfEven(at.left)) << screen;
    EXPECT_EQ(T_Screen[screen].Top, roundHalfEven(at.top)) << screen;
  }

  FrmGE* ge = nullptr;
};

TEST_F(NavigationScenario, DoubleClicksGoDownThreeLevelsAndBackUpToEachScrolledScreen) {
  openHierarchy();
  EXPECT_EQ(globEditorMode, "ChangeScreen");
  const auto level0 = scroll(0, 4);
  enterSubModule();
  const auto level1 = scroll(5, 0);
  enterSubModule();
  // The third level: a sub-module taken from the library tree on the second one.
  input().clickTab(ge->tabLibHier, 1);
  for (const std::string& key : ge->treeLHLibList.keys())
    if (ge->treeLHLibList.node(key).text == "Sp-SubModule")
      input().clickNode(ge->treeLHLibList, key);
  waitForAlert();
  const auto level2 = scroll(3, 3);
  enterSubModule();
  const std::int16_t bottom = Screen_ID_show;
  ASSERT_EQ(T_Screen[bottom].ID_T_Scr, 3);
  expectAt(bottom, Place{});
  EXPECT_EQ(ge->treeLHHier.selectedKey(), "r" + std::to_string(bottom));

  doubleClickCanvas();
  expectAt(3, level2);
  doubleClickCanvas();
  expectAt(2, level1);
  doubleClickCanvas();
  expectAt(1, level0);
  EXPECT_EQ(ge->treeLHHier.selectedKey(), "r1");
  doubleClickCanvas();  // the main screen has no parent
  expectAt(1, level0);
}

// Going in and out again and again: each return restores the main screen through the bars, and
// the offset those bars store brings them back to the same values, so nothing creeps.
TEST_F(NavigationScenario, TenVisitsInAndOutLeaveTheScreenWhereTheBarsPutIt) {
  openHierarchy();
  const Place main = scroll(4, 3);
  ASSERT_NE(main.left, roundHalfEven(main.left));  // the bars' place lies between whole twips
  const std::int16_t sub = [&] {
    enterSubModule();
    return Screen_ID_show;
  }();
  ASSERT_NE(sub, 1);
  const Place inside = scroll(7, 2);
  doubleClickCanvas();
  for (int visit = 1; visit <= 10; ++visit) {
    SCOPED_TRACE(visit);
    expectAt(1, main);
    enterSubModule();
    expectAt(sub, inside);
    doubleClickCanvas();
  }
  expectAt(1, main);
}

TEST_F(NavigationScenario, ModeKeyGivesUpASignalWhoseFirstPointIsTaken) {
  input().keyDown(*ge, platform::kKeyF5);
  ASSERT_EQ(globEditorMode, "NewSignal");
  input().doubleClickAt(ge->picHW, 3000, 3000);
  ASSERT_NE(globNewSignalState, 0);
  ASSERT_TRUE(ge->shpSigPoint.loaded(1));
  input().keyDown(*ge, platform::kKeyF5);  // the same mode: the signal goes on
  EXPECT_NE(globNewSignalState, 0);
  input().keyDown(*ge, platform::kKeyF4);
  EXPECT_EQ(globEditorMode, "MoveObject");
  EXPECT_EQ(globNewSignalState, 0);
  EXPECT_EQ(globNewSignalFirstPoint, 0);
  EXPECT_FALSE(ge->shpSigPoint.loaded(1));
  EXPECT_EQ(Tp_SSPoint.cur, 0);
}

// A mode change takes the corner marks away; the panel still shows the selected object.
TEST_F(NavigationScenario, ModeChangeHidesTheCornerMarksAndKeepsTheSelection) {
  input().clickTab(ge->tabLibHier, 1);
  for (const std::string& key : ge->treeLHLibList.keys())
    if (ge->treeLHLibList.node(key).text == "K-AND2") input().clickNode(ge->treeLHLibList, key);
  const std::int32_t gate = globSelObjectIDX;
  ASSERT_GT(gate, 0);
  const auto marksShown = [this] {
    int shown = 0;
    for (const int i : ge->shpEdgeObjSelect.indexes())
      if (!ge->shpEdgeObjSelect.isDesignElement(i) && ge->shpEdgeObjSelect[i].visible()) ++shown;
    return shown;
  };
  ASSERT_GT(marksShown(), 0);
  const int panel = ge->cmbMPProp.listIndex();
  input().keyDown(*ge, platform::kKeyF4);
  EXPECT_EQ(marksShown(), 0);
  EXPECT_EQ(globSelObjectIDX, gate);
  EXPECT_EQ(ge->cmbMPProp.listIndex(), panel);
}

struct NavClickCase {
  const char* name;
  double x, y;  // in frame widths and heights from the thumbnail's left and top; < 0 from the
                // right or bottom
  int h, v;     // bar values; -1: in proportion
};

const NavClickCase kNavClicks[] = {
    {"TopLeftEdge", 0.25, 0.25, 0, 0},
    {"BottomRightEdge", -0.25, -0.25, 300, 300},
    {"Middle", 2.0, 1.5, -1, -1},
};

class NavigatorClick : public NavigationScenario,
                       public ::testing::WithParamInterface<NavClickCase> {};

TEST_P(NavigatorClick, ScrollsTheCanvasThere) {
  const NavClickCase& c = GetParam();
  const double w = ge->imgNavScreen.width(), h = ge->imgNavScreen.height();
  const double W = ge->picNavCanvas.width(), H = ge->picNavCanvas.height();
  const std::int32_t x = roundHalfEven(c.x >= 0 ? c.x * w : W + c.x * w);
  const std::int32_t y = roundHalfEven(c.y >= 0 ? c.y * h : H + c.y * h);
  scroll(150, 150);
  input().clickAt(ge->picNavCanvas, x, y);
  EXPECT_EQ(ge->scrNavH.value(), c.h >= 0 ? c.h : roundHalfEven(300 * (x - w / 2) / (W - w)));
  EXPECT_EQ(ge->scrNavV.value(), c.v >= 0 ? c.v : roundHalfEven(300 * (y - h / 2) / (H - h)));
  EXPECT_EQ(T_Screen[Screen_ID_show].Left, roundHalfEven(ge->picHW.left()));
  EXPECT_EQ(T_Screen[Screen_ID_show].Top, roundHalfEven(ge->picHW.top()));
}

INSTANTIATE_TEST_SUITE_P(Points, NavigatorClick, ::testing::ValuesIn(kNavClicks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavigationScenario, ViewRefreshRedrawsWithoutChangingARecord) {
  ImEx_ImportProject(KEL_TEST_DATA_DIR "/showcase_counter.tln", "NonStartUp");
  DumpChoices all;
  all.fill(true);
  const std::string before = DumpText_TestObj(all) + DumpText_TestLine();
  const int pictures = ge->imgObject.count(), stateLabels = ge->lblSigState.count();
  frmMDI->mnu_View_Refresh.raiseMenuClick();
  EXPECT_EQ(DumpText_TestObj(all) + DumpText_TestLine(), before);
  EXPECT_EQ(ge->imgObject.count(), pictures);
  EXPECT_EQ(ge->lblSigState.count(), stateLabels);
}

}  // namespace
}  // namespace kel::testing
