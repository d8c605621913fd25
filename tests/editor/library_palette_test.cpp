// The library palette: its layout after the window loads, a click on a picture under the hold
// timer's gate (virtual time), and scrolling.
#include "editor/library_palette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/editor_window_values.h"
#include "editor/hold_timer.h"
#include "platform/input.h"
#include "platform/rounding.h"
#include "tests/render/screen_fixture.h"

namespace kel::testing {
namespace {

class LibraryPalette : public ShownScreen {
 protected:
  void SetUp() override {
    ShownScreen::SetUp();
    globTimerHoldInterval = 500;
    input().clickTab(window->tabLibHier, 2);  // "L.Images"
  }
  static platform::Input& input() { return platform::input(); }
  platform::Image& picture(int row) { return window->imgLHLibList[row]; }
  // A click on a palette picture as the user does it.
  void clickPicture(int row) { input().clickAt(picture(row), 20, 20); }
  // The type codes of the objects placed so far, in order.
  static std::vector<std::int16_t> placedTypes() {
    std::vector<std::int16_t> types;
    for (std::int32_t o = 1; o <= T_Object.cur; ++o)
      if (T_Object.isLive(o)) types.push_back(T_Object[o].ID_T_TObj);
    return types;
  }
  // The tops of the lines of one group, in order.
  std::vector<platform::Twips> lineTops(std::int16_t group) {
    std::set<platform::Twips> tops;
    for (std::int32_t row = 1; row <= Tp_GOM_cur; ++row)
      if (Tp_GOM[row].Group == group) tops.insert(picture(row).top());
    return {tops.begin(), tops.end()};
  }
};

TEST_F(LibraryPalette, LoadedWindowShowsEveryComponentInLinesUnderItsGroupLabel) {
  ASSERT_EQ(Tp_GOM_cur, 66);
  EXPECT_EQ(window->imgLHLibList.count(), 1 + 66);
  EXPECT_FALSE(window->imgLHLibList[0].visible());
  std::map<platform::Twips, int> perLine;
  for (std::int32_t row = 1; row <= 53; ++row) ++perLine[picture(row).top()];
  ASSERT_EQ(perLine.size(), 15u);
  std::vector<int> counts;
  for (const auto& [top, count] : perLine) counts.push_back(count);
  EXPECT_EQ(counts, (std::vector<int>{4, 4, 4, 4, 4, 3, 4, 4, 4, 4, 4, 4, 2, 2, 2}));
  EXPECT_EQ(lineTops(2).size(), 4u);
  EXPECT_EQ(lineTops(3).size(), 2u);
  // The groups start below their fixed labels.
  EXPECT_EQ(lineTops(1).front(), 370);
  EXPECT_EQ(lineTops(2).front(), 10410);
  EXPECT_EQ(lineTops(3).front(), 13130);
  const char* captions[] = {"", "STD.Combinational Components", "STD.Sequential Components",
                            "Special Objects"};
  const platform::Twips labelTops[] = {0, 80, 10080, 12780};
  for (int label = 1; label <= 3; ++label) {
    const platform::Label& group = window->lblLHLibList[label];
    EXPECT_EQ(group.caption(), captions[label]);
    EXPECT_EQ(group.top(), labelTops[label]);
    EXPECT_EQ(group.left(), 40);
    EXPECT_TRUE(group.visible());
  }
  // Every picture shows its row's palette picture, carries the type code and keeps its top.
  for (std::int32_t row = 1; row <= Tp_GOM_cur; ++row) {
    const platform::Image& p = picture(row);
    EXPECT_EQ(p.tag, std::to_string(Tp_GOM[row].TypeCode)) << row;
    EXPECT_EQ(p.picture(), palettePicture(Tp_GOM[row].TypeCode)) << row;
    EXPECT_EQ(Tp_GOM[row].PictureTop, p.top()) << row;
    EXPECT_TRUE(p.visible()) << row;
  }
  // The first line: K-AND2, K-NAND2, K-OR2, K-NOR2 side by side, 105 twips apart.
  EXPECT_EQ(picture(1).left(), 120);
  EXPECT_EQ(picture(1).width(), 315);
  EXPECT_EQ(picture(2).width(), 360);
  EXPECT_EQ(picture(2).left(), 120 + 315 + 105);
  EXPECT_EQ(picture(3).left(), picture(2).left() + 360 + 105);
  // The palette ends two gaps below its lowest picture.
  platform::Twips bottom = 0;
  for (std::int32_t row = 1; row <= Tp_GOM_cur; ++row)
    bottom = std::max(bottom, picture(row).top() + picture(row).height());
  EXPECT_EQ(globLibListHeight, bottom + 120 + 120);
}

// At the bar's end every line of the palette is in view (the lowest one at the pane's bottom);
// the pictures and labels move by 0.6 of the pane's height per step; switching to another view
// and back keeps the position.
TEST_F(LibraryPalette, ScrollingMovesPicturesAndLabelsAndReachesTheLastLine) {
  platform::ScrollBar& bar = window->scrLHLibListV;
  const double paneHeight = window->picLHLibList.height();
  EXPECT_EQ(bar.min(), 0);
  EXPECT_EQ(bar.value(), 0);
  EXPECT_EQ(bar.smallChange(), 1);
  ASSERT_GT(bar.max(), 0);
  input().scrollTo(bar, bar.max());
  const std::int32_t offset = roundHalfEven(bar.max() * 0.6 * paneHeight);
  for (std::int32_t row = 1; row <= Tp_GOM_cur; ++row)
    EXPECT_EQ(picture(row).top(), Tp_GOM[row].PictureTop - offset) << row;
  for (int label = 1; label <= 3; ++label)
    EXPECT_EQ(window->lblLHLibList[label].top(), globLibLabelTop[label] - offset);
  // On the 1024 by 768 screen the rounded quotient of heights alone left the special objects
  // below the pane at the bar's end.
  for (std::int32_t row = 1; row <= Tp_GOM_cur; ++row)
    EXPECT_LE(picture(row).top() + picture(row).height(), paneHeight) << row;

  input().clickTab(window->tabLibHier, 3);  // "H.Hierarchy"
  EXPECT_FALSE(bar.visible());
  input().clickTab(window->tabLibHier, 2);
  EXPECT_TRUE(bar.visible());
  EXPECT_EQ(bar.value(), bar.max());
  input().scrollTo(bar, 0);
  EXPECT_EQ(picture(1).top(), 370);
  EXPECT_EQ(window->lblLHLibList[1].top(), 80);
}

// One click places exactly one component; a second click within the 80 ms of the first is
// dropped; the highlight goes at the tick, after which a click is taken again.
TEST_F(LibraryPalette, ClickPlacesOnceAndIsIgnoredWhileTheHoldTimerRuns) {
  clickPicture(1);
  // K-AND2, placed, drawn and selected.
  ASSERT_EQ(placedTypes(), (std::vector<std::int16_t>{106}));
  ASSERT_GE(globSelObjImageIDX, 1);
  EXPECT_TRUE(window->imgObject[globSelObjImageIDX].visible());
  EXPECT_EQ(picture(1).borderStyle(), 1);
  EXPECT_EQ(globLibImageIDX, 1);
  EXPECT_EQ(globTimerHoldCode, kHoldCodeLibPicture);
  EXPECT_EQ(window->TimerHold.interval(), 80);

  headless->advance(40);
  clickPicture(54);
  EXPECT_EQ(placedTypes().size(), 1u);
  EXPECT_EQ(picture(54).borderStyle(), 0);
  EXPECT_EQ(globLibImageIDX, 1);

  headless->advance(39);
  EXPECT_EQ(picture(1).borderStyle(), 1);
  headless->advance(1);
  EXPECT_EQ(picture(1).borderStyle(), 0);
  EXPECT_FALSE(window->TimerHold.isEnabled());

  input().scrollTo(window->scrLHLibListV, window->scrLHLibListV.max());
  clickPicture(62);  // Sp-SubModule
  EXPECT_EQ(placedTypes(), (std::vector<std::int16_t>{106, 1}));
  EXPECT_EQ(picture(62).borderStyle(), 1);
}

TEST_F(LibraryPalette, ClickWhileTheTimerRunsForAnotherActionDoesNothing) {
  armHoldTimer(kHoldCodeNewSignal, holdTimerInterval(kHoldCodeNewSignal));
  headless->advance(100);
  clickPicture(3);
  EXPECT_TRUE(placedTypes().empty());
  EXPECT_EQ(picture(3).borderStyle(), 0);
  EXPECT_EQ(globTimerHoldCode, kHoldCodeNewSignal);
  EXPECT_EQ(globLibImageIDX, 0);
  headless->advance(400);  // the new-signal tick, 500 ms after its arming
  EXPECT_FALSE(window->TimerHold.isEnabled());
  clickPicture(3);
  EXPECT_EQ(placedTypes().size(), 1u);
}

}  // namespace
}  // namespace kel::testing
