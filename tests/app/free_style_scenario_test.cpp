// A signal drawn through chosen points, as a user draws it: a double-click on a gate's output,
// double-clicks on the canvas for the knees, a double-click on another gate's input. The knees
// snap, the line follows them into the input from its side, the markers stay until the next
// tick of the hold timer; and a user who places more points than the knee list holds can still
// finish the line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "editor/hold_timer.h"
#include "signals/free_style_shaping.h"
#include "signals/new_signal_record.h"
#include "tests/app/new_signal_fixture.h"

namespace kel::testing {
namespace {

class FreeStyleDrawing : public NewSignalScenario {
 protected:
  void canvasDoubleClick(double x, double y) {
    platform::input().doubleClickAt(ge().picHW, x, y, platform::kLeftButton);
  }
  // The knee markers on the canvas: their centres and border colours.
  std::vector<std::string> markers() {
    std::vector<std::string> shown;
    for (int k = 1; k <= ge().shpSigPoint.ubound(); ++k) {
      if (!ge().shpSigPoint.loaded(k)) continue;
      const platform::Shape& marker = ge().shpSigPoint[k];
      const platform::Rgb colour = marker.borderColor();
      const char* name = colour == platform::rgb(255, 0, 0)   ? "red"
                         : colour == platform::rgb(0, 0, 255) ? "blue"
                                                              : "other";
      shown.push_back(std::string(name) + " " +
                      std::to_string(static_cast<int>(marker.left() + marker.width() / 2)) + "," +
                      std::to_string(static_cast<int>(marker.top() + marker.height() / 2)) +
                      (marker.visible() ? "" : " hidden"));
    }
    return shown;
  }
};

TEST_F(FreeStyleDrawing, ThreeKneesBetweenTwoGates) {
  gateA = place("K-AND2", 990, 990);
  gateB = place("K-AND2", 4500, 2595);
  Taster_GraphEditor_mnu_PM_Canvas_EditMode("NewSignal");
  doubleClick(gateA, 880, 300);  // the output on the right side
  ASSERT_EQ(globNewSignalState, 1);
  // Whole pixels of the canvas, 15 twips each.
  canvasDoubleClick(2805, 1500);  // snapped level with the output
  canvasDoubleClick(2895, 3195);  // snapped below the knee before
  canvasDoubleClick(3300, 3300);  // level again
  EXPECT_EQ(markers(), (std::vector<std::string>{"red 1890,1290", "blue 2805,1290",
                                                 "blue 2805,3195", "blue 3300,3195"}));
  doubleClick(gateB, 20, 150);  // the first input on the left side
  ASSERT_EQ(gCreateRefused, 0);
  ASSERT_EQ(T_Signal.live(), 1);
  // One more knee takes the line to the input's height, and the line enters it from the left.
  EXPECT_EQ(route(), (std::vector<std::string>{"1890,1290", "2805,1290", "2805,3195", "3300,3195",
                                               "3300,2745", "4500,2745"}));
  const LineRecord& line = T_Line[T_Line_LastIDX];
  EXPECT_EQ(line.Putanja, "1890,1290,915,,,1905,495,,,-450,1200,,");
  EXPECT_EQ(line.Tip_od, "O");
  EXPECT_EQ(line.Tip_do, "O");
  // The markers stay for one interval of the hold timer.
  EXPECT_EQ(markers(),
            (std::vector<std::string>{"red 1890,1290", "blue 2805,1290", "blue 2805,3195",
                                      "blue 3300,3195", "blue 3300,2745", "red 4500,2745"}));
  backend->advance(globTimerHoldInterval);
  EXPECT_TRUE(markers().empty());
  EXPECT_EQ(Tp_SSPoint_cur, 0);
  EXPECT_EQ(globNewSignalState, 0);
}

TEST_F(FreeStyleDrawing, MorePointsThanTheKneeListHoldsStillEndOnTheInput) {
  gateA = place("K-AND2", 990, 990);
  gateB = place("K-AND2", 9000, 2595);
  Taster_GraphEditor_mnu_PM_Canvas_EditMode("NewSignal");
  doubleClick(gateA, 880, 300);
  // A zigzag of steps 1000 twips long, longer than the list holds.
  for (int point = 0; point < Tp_SSPoint.capacity() + 50; ++point) {
    const double at = (point / 2) % 2 == 0 ? 3000 : 4000;
    canvasDoubleClick(at, at);
  }
  // Further points are ignored once only the rows for finishing are left of the 972 (95 % of
  // 1024) that the room check of a new signal allows.
  EXPECT_EQ(Tp_SSPoint_cur, 972 - kKneeFinishingReserve);
  EXPECT_EQ(markers().size(), static_cast<std::size_t>(Tp_SSPoint_cur));
  doubleClick(gateB, 20, 150);
  ASSERT_EQ(gCreateRefused, 0) << globLogMisc;
  EXPECT_EQ(T_Signal.live(), 1);
  EXPECT_EQ(route().back(), "9000,2745");
  EXPECT_EQ(markers().size(), static_cast<std::size_t>(Tp_SSPoint_cur));
  backend->advance(globTimerHoldInterval);
  EXPECT_TRUE(markers().empty());
}

}  // namespace
}  // namespace kel::testing
