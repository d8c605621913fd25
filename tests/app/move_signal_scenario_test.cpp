// Grabbing a segment of a drawn signal in the Move Signal mode as a user does: the press on each
// segment of a line between two gates, what it grabs and how far it may move, the pointer it
// shows, and presses just beside every segment that grab nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tables_signals.h"
#include "platform/input.h"
#include "signals/move_signal_press.h"
#include "tests/app/new_signal_fixture.h"

namespace kel::testing {
namespace {

class MoveSignalScenario : public NewSignalScenario {
 protected:
  // The example signal from A's output to B's first input, then the Move Signal mode.
  void drawExampleSignal() {
    placeExampleGates();
    doubleClick(gateA, 880, 300);
    doubleClick(gateB, 20, 150);
    Taster_GraphEditor_mnu_PM_Canvas_EditMode("MoveSignal");
    for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r)
      if (Tp_LineScr.isLive(r)) segments.push_back(Tp_LineScr[r]);
  }
  void press(double x, double y) { platform::input().pressAt(ge().picHW, x, y); }
  void release(double x, double y) { platform::input().releaseAt(ge().picHW, x, y); }
  std::vector<LineScrRecord> segments;
};

TEST_F(MoveSignalScenario, OnlyTheMiddleSegmentBetweenTwoGatesMoves) {
  drawExampleSignal();
  // Right from A's output, down, right into B's input.
  ASSERT_EQ(segments.size(), 3u);
  ASSERT_EQ(segments[1].X1, 3585);
  const struct {
    double x, y;
    std::int16_t row;  // in the selected line
    std::int16_t drag;
    int pointer;
  } cases[] = {{2500, 1300, 1, 0, platform::kPointerDefault},  // on A's connector
               {3570, 1700, 2, -1, platform::kPointerSizeWE},
               {3800, 2150, 3, 0, platform::kPointerDefault}};  // on B's connector
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    press(c.x, c.y);
    EXPECT_EQ(Tp_SelLineScr_cur, 3);
    EXPECT_EQ(globSelSegmentRow, c.row);
    EXPECT_EQ(globMoveSigDrag, c.drag);
    EXPECT_EQ(ge().picHW.mousePointer(), c.pointer);
    release(c.x, c.y);
  }
  // The middle segment stays 100 twips from both connectors; the other axis keeps the canvas.
  press(3600, 1700);
  EXPECT_EQ(globMoveSigXmin, 1990);
  EXPECT_EQ(globMoveSigXmax, 3890);
  EXPECT_EQ(globMoveSigYmin, 250);
  EXPECT_EQ(globMoveSigYmax, 22160);
  EXPECT_EQ(globMoveSigPrevRow, 1);
  EXPECT_EQ(globMoveSigNextRow, 3);
  EXPECT_EQ(Tp_MoveSigLL_cur, 0);
  release(3600, 1700);
}

TEST_F(MoveSignalScenario, APressJustBesideEverySegmentGrabsNothing) {
  drawExampleSignal();
  for (const LineScrRecord& s : segments) {
    const bool vertical = s.X1 == s.X2;
    const double x = (s.X1 + s.X2) / 2.0 + (vertical ? 40 : 0);
    const double y = (s.Y1 + s.Y2) / 2.0 + (vertical ? 0 : 40);
    SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
    press(x, y);
    EXPECT_EQ(globSelLineScrIDX, -1);
    EXPECT_EQ(globSelLineTip, "    ");
    EXPECT_EQ(ge().picHW.mousePointer(), platform::kPointerDefault);
    release(x, y);
  }
}

TEST_F(MoveSignalScenario, TheRightButtonShowsTheSignalMenuAndArmsNoMove) {
  drawExampleSignal();
  platform::input().pressAt(ge().picHW, 3570, 1700, platform::kRightButton);
  EXPECT_EQ(globSelSegmentRow, 2);
  EXPECT_EQ(globMoveSigDrag, 0);
  EXPECT_EQ(globMoveSigStretch, 0);
  EXPECT_EQ(globMoveSigEndDots, 0);
}

// "Compact Signal Line" from the signal pop-up of a right press in the Move Signal mode.
TEST_F(MoveSignalScenario, CompactSignalLineFromThePopUpDropsTheKnee) {
  drawExampleSignal();
  const std::int32_t knee = line(signal("K", 1), "5000,5000,,1000,,,,1000,", ",,6,,,6,,,6,");
  draw();
  globProjectChanged = 0;
  backend->chooseNextPopupItem("mnu_PM_Signal_CompactSignalLine");
  platform::input().pressAt(ge().picHW, 5000, 5500, platform::kRightButton);
  platform::input().releaseAt(ge().picHW, 5000, 5500, platform::kRightButton);
  EXPECT_EQ(T_Line[knee].Putanja, "5000,5000,,2000,");
  EXPECT_EQ(rowsOf(knee).size(), 1u);
  EXPECT_EQ(globProjectChanged, -1);
  EXPECT_EQ(Tp_SelLineScr_cur, 0);
  EXPECT_EQ(globMoveSigDrag, 0);
}

}  // namespace
}  // namespace kel::testing
