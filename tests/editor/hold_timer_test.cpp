// The hold timer under virtual time: the clean-up every tick does, the growing break-point circle,
// an arming that replaces a pending one, and the window's re-enabling after a file command.
#include "editor/hold_timer.h"

#include <gtest/gtest.h>

#include "editor/frm_ge.h"
#include "platform/headless.h"
#include "tests/common/fresh_state.h"

namespace kel {
namespace {

// Every test works on a freshly loaded editor window and a virtual clock, so a tick happens only
// when the test calls advance and its moment can be checked to the millisecond.
class HoldTimer : public testing::FreshState {
 protected:
  void SetUp() override {
    FreshState::SetUp();
    // Fixed here so that the waits written as plain numbers in the tests hold whatever the
    // defaults are.
    globTimerHoldInterval = 500;
    globTimerHoldIntervalFileOp = 250;
    ge = &frmGE.get();
  }
  void arm(std::int16_t code) { armHoldTimer(code, holdTimerInterval(code)); }
  platform::HeadlessScope headless;
  FrmGE* ge = nullptr;
};

TEST_F(HoldTimer, IntervalsOfTheCodes) {
  // Element 0 is filler that lets the code itself be the index; the loop starts at 1.
  const int expected[] = {0, 500, 250, 750, 50, 80, 500, 250};
  for (std::int16_t code = 1; code <= 7; ++code)
    EXPECT_EQ(holdTimerInterval(code), expected[code]) << "code " << code;
}

TEST_F(HoldTimer, BreakPointCircleGrowsInFiveTicks) {
  ge->shpCircle.setBorderWidth(1);
  ge->shpCircle.setVisible(true);
  arm(kHoldCodeBreakPoint);
  // One arming is enough for all the ticks: at 50, 100, 150 and 200 ms the width becomes 2, 3, 4
  // and 5 while the timer stays enabled.
  for (int width = 2; width <= 5; ++width) {
    headless->advance(50);
    EXPECT_EQ(ge->shpCircle.borderWidth(), width);
    EXPECT_TRUE(ge->shpCircle.visible()) << width;
    EXPECT_TRUE(ge->TimerHold.isEnabled()) << width;
  }
  headless->advance(50);  // the fifth tick, 250 ms after the command
  EXPECT_EQ(ge->shpCircle.borderWidth(), 6);
  EXPECT_FALSE(ge->shpCircle.visible());
  EXPECT_FALSE(ge->TimerHold.isEnabled());
  // Time for ten more ticks; a width still at 6 proves that the timer really stopped.
  headless->advance(500);
  EXPECT_EQ(ge->shpCircle.borderWidth(), 6);
}

TEST_F(HoldTimer, PaletteClickThenDropGivesOneTickRemovingBothHighlights) {
  platform::Image& picture = ge->imgLHLibList.load(4);
  picture.setBorderStyle(1);
  globLibImageIDX = 4;
  arm(kHoldCodeLibPicture);
  headless->advance(40);
  platform::Label& label = ge->lblSigName.load(2);
  label.setBorderStyle(1);
  globLblSigNameIDX = 2;
  // Armed at 40 ms with an interval of 250, so the one remaining tick falls at 290 ms. It has to
  // clear the picture's border too, because the palette's own tick at 80 ms never comes.
  arm(kHoldCodeDrop);

  headless->advance(249);  // the palette's 80 ms have long passed: its tick was replaced
  EXPECT_EQ(picture.borderStyle(), 1);
  EXPECT_EQ(label.borderStyle(), 1);
  headless->advance(1);
  EXPECT_EQ(picture.borderStyle(), 0);
  EXPECT_EQ(label.borderStyle(), 0);
  EXPECT_FALSE(ge->TimerHold.isEnabled());
}

TEST_F(HoldTimer, TickWithoutHighlightsSkipsDeletedLabels) {
  globLblGPIDX = 7;  // deleted meanwhile: no failure
  globLibImageIDX = -1;
  // Neither control has to do with a label hit, yet its tick hides both.
  ge->shpGrpObjSelect.setVisible(true);
  ge->frmMsgBox.setVisible(true);
  arm(kHoldCodeLabelHit);
  headless->advance(750);
  EXPECT_FALSE(ge->shpGrpObjSelect.visible());
  EXPECT_FALSE(ge->frmMsgBox.visible());
  EXPECT_FALSE(ge->TimerHold.isEnabled());
}

TEST_F(HoldTimer, MessageAlertEndsASignalBeingDrawnAtTheTick) {
  // The drawing is set up by hand: the state and one knee marker, which must both survive until
  // the full 500 ms have passed.
  globNewSignalState = 1;
  ge->shpSigPoint.load(1);
  ge->frmMsgBox.setVisible(true);
  arm(kHoldCodeAlert);
  headless->advance(499);
  EXPECT_EQ(globNewSignalState, 1);
  headless->advance(1);
  EXPECT_EQ(globNewSignalState, 0);
  EXPECT_FALSE(ge->shpSigPoint.loaded(1));
  EXPECT_FALSE(ge->frmMsgBox.visible());
}

TEST_F(HoldTimer, FileCommandTickEnablesTheWindow) {
  ge->setEnabled(false);
  arm(kHoldCodeFileOp);
  headless->advance(249);
  EXPECT_FALSE(ge->enabled());
  headless->advance(1);
  EXPECT_TRUE(ge->enabled());
  EXPECT_EQ(globHoldReEnablePending, 0);
}

// Arming another code before a file command's tick used to leave the window disabled.
TEST_F(HoldTimer, AnotherArmingBeforeTheFileCommandTickStillEnablesTheWindow) {
  ge->setEnabled(false);
  arm(kHoldCodeFileOp);
  headless->advance(100);
  // Replaces the file command's tick due at 250 ms with one at 100 + 80 = 180 ms, which must do
  // the enabling instead.
  arm(kHoldCodeLibPicture);
  headless->advance(80);
  // The code keeps its value after the tick, so only isEnabled tells whether the timer is running.
  EXPECT_EQ(globTimerHoldCode, kHoldCodeLibPicture);
  EXPECT_TRUE(ge->enabled());
  EXPECT_EQ(globHoldReEnablePending, 0);
  EXPECT_FALSE(ge->TimerHold.isEnabled());
}

TEST_F(HoldTimer, FileCommandBeforeABreakPointIsHonouredAtItsFirstTick) {
  ge->setEnabled(false);
  arm(kHoldCodeFileOp);
  ge->shpCircle.setBorderWidth(1);
  ge->shpCircle.setVisible(true);
  arm(kHoldCodeBreakPoint);
  // The window comes back at 50 ms, on the circle's first tick, not at the file command's 250 ms.
  headless->advance(50);
  EXPECT_TRUE(ge->enabled());
  EXPECT_TRUE(ge->TimerHold.isEnabled());  // the circle keeps growing
}

}  // namespace
}  // namespace kel
