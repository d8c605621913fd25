// The navigation pane: the scroll bars move the canvas and the thumbnail's frame and store the
// position in the shown screen's record; a click on the thumbnail scrolls to it; the read-out
// follows the pointer over the thumbnail.
#include "editor/navigation_pane.h"

#include <gtest/gtest.h>

#include <string>

#include "core/window_services.h"
#include "platform/input.h"
#include "platform/rounding.h"
#include "tests/render/screen_fixture.h"

namespace kel::testing {
namespace {

class NavigationPane : public ShownScreen {
 protected:
  void SetUp() override {
    ShownScreen::SetUp();
    ASSERT_TRUE(T_Screen_Insert("Other", 1, 1, 2, 0, 0, 0, 0));
    otherScreen = static_cast<std::int16_t>(T_Screen_LastIDX);
    T_Screen[otherScreen].Left = -777;
    T_Screen[otherScreen].Top = -888;
  }
  static platform::Input& input() { return platform::input(); }
  // The travel of the canvas inside its frame and of the frame over the thumbnail.
  double canvasTravelX() { return window->picCanvas[0].width() - window->picHW.width(); }
  double canvasTravelY() { return window->picCanvas[0].height() - window->picHW.height(); }
  double frameTravelX() { return window->picNavCanvas.width() - window->imgNavScreen.width(); }
  double frameTravelY() { return window->picNavCanvas.height() - window->imgNavScreen.height(); }
  std::int16_t otherScreen = 0;
};

struct ScrollCase {
  const char* name;
  int value;
  double share;   // value / 300
  double margin;  // the strip beyond the canvas's edge
};

const ScrollCase kScrollCases[] = {{"Start", 0, 0.0, 0},
                                   {"OneStep", 1, 1.0 / 300, 50},
                                   {"Half", 150, 0.5, 50},
                                   {"End", 300, 1.0, 50}};

class NavigationScroll : public NavigationPane, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(NavigationScroll, HorizontalBarMovesCanvasAndFrameAndStoresLeft) {
  const ScrollCase& c = GetParam();
  input().scrollTo(window->scrNavH, 200);
  input().scrollTo(window->scrNavH, c.value);
  EXPECT_DOUBLE_EQ(window->picHW.left(), c.share * canvasTravelX() - c.margin);
  EXPECT_DOUBLE_EQ(window->imgNavScreen.left(), 0.965 * c.share * frameTravelX());
  EXPECT_EQ(T_Screen[1].Left, roundHalfEven(window->picHW.left()));
  EXPECT_EQ(T_Screen[1].Top, 0);
  EXPECT_EQ(window->picHW.top(), 0);
  EXPECT_EQ(T_Screen[otherScreen].Left, -777);
}

TEST_P(NavigationScroll, VerticalBarMovesCanvasAndFrameAndStoresTop) {
  const ScrollCase& c = GetParam();
  input().scrollTo(window->scrNavV, 200);
  input().scrollTo(window->scrNavV, c.value);
  EXPECT_DOUBLE_EQ(window->picHW.top(), c.share * canvasTravelY() - c.margin);
  EXPECT_DOUBLE_EQ(window->imgNavScreen.top(), 0.9525 * c.share * frameTravelY());
  EXPECT_EQ(T_Screen[1].Top, roundHalfEven(window->picHW.top()));
  EXPECT_EQ(T_Screen[1].Left, 0);
  EXPECT_EQ(T_Screen[otherScreen].Top, -888);
}

INSTANTIATE_TEST_SUITE_P(Values, NavigationScroll, ::testing::ValuesIn(kScrollCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavigationPane, CanvasAtTheBarsEndShowsAStripBeyondItsEdge) {
  input().scrollTo(window->scrNavH, 300);
  input().scrollTo(window->scrNavV, 300);
  const platform::Control& frame = window->picCanvas[0];
  EXPECT_DOUBLE_EQ(window->picHW.left() + window->picHW.width(), frame.width() - 50);
  EXPECT_DOUBLE_EQ(window->picHW.top() + window->picHW.height(), frame.height() - 50);
  EXPECT_LT(window->imgNavScreen.left() + window->imgNavScreen.width(),
            window->picNavCanvas.width());
}

// A click on the thumbnail centres the frame on the point; near an edge the bar goes to its end.
TEST_F(NavigationPane, ThumbnailClickScrollsToThePoint) {
  const double w = window->imgNavScreen.width(), h = window->imgNavScreen.height();
  const double W = window->picNavCanvas.width(), H = window->picNavCanvas.height();
  ASSERT_LT(w, W / 2);
  ASSERT_LT(h, H / 2);
  const std::int32_t x = roundHalfEven(W / 2 + 100), y = roundHalfEven(H / 2 - 100);
  input().clickAt(window->picNavCanvas, x, y);
  EXPECT_EQ(navClickX, x);
  EXPECT_EQ(navClickY, y);
  EXPECT_EQ(window->scrNavH.value(), roundHalfEven(300 * (x - w / 2) / (W - w)));
  EXPECT_EQ(window->scrNavV.value(), roundHalfEven(300 * (y - h / 2) / (H - h)));
  EXPECT_EQ(T_Screen[1].Left, roundHalfEven(window->picHW.left()));
  EXPECT_EQ(T_Screen[1].Top, roundHalfEven(window->picHW.top()));

  // Within half a frame of the far corner: both bars at their maximum.
  Taster_frmGE_picNavCanvas_Pozicioniranje(roundHalfEven(W - w / 4), roundHalfEven(H - h / 4));
  EXPECT_EQ(window->scrNavH.value(), 300);
  EXPECT_EQ(window->scrNavV.value(), 300);
  // Within half a frame of the top-left corner: both at 0, the canvas back at its corner.
  Taster_frmGE_picNavCanvas_Pozicioniranje(roundHalfEven(w / 4), roundHalfEven(h / 4));
  EXPECT_EQ(window->scrNavH.value(), 0);
  EXPECT_EQ(window->scrNavV.value(), 0);
  EXPECT_EQ(window->picHW.left(), 0);
  EXPECT_EQ(window->picHW.top(), 0);
}

// A press on the frame or on the read-out is a press on the thumbnail at the same place.
TEST_F(NavigationPane, PressOnTheFrameOrTheReadOutCountsInThumbnailUnits) {
  input().scrollTo(window->scrNavH, 100);
  input().scrollTo(window->scrNavV, 100);
  platform::Image& frame = window->imgNavScreen;
  const std::int32_t frameLeft = roundHalfEven(frame.left()), frameTop = roundHalfEven(frame.top());
  input().pressAt(frame, 0, 0);
  EXPECT_EQ(navClickX, frameLeft);
  EXPECT_EQ(navClickY, frameTop);
  // The click that follows centres the frame on its old corner: it moves up and left.
  input().releaseAt(frame, 0, 0);
  EXPECT_LT(frame.left(), frameLeft);
  EXPECT_LT(frame.top(), frameTop);
  platform::Label& readOut = window->lblNavXY;
  input().pressAt(readOut, 30, 15);
  EXPECT_EQ(navClickX, roundHalfEven(readOut.left() + 30));
  EXPECT_EQ(navClickY, roundHalfEven(readOut.top() + 15));
}

TEST_F(NavigationPane, ReadOutShowsTheCanvasPointUnderThePointer) {
  const platform::Twips W = window->picNavCanvas.width();
  window->picNavCanvas.raiseMouseMove(0, 0, W, 0);  // the top right corner
  EXPECT_EQ(window->lblNavXY.caption(),
            "(" + std::to_string(roundHalfEven(window->picHW.width())) + ",0)");
  const platform::Twips H = window->picNavCanvas.height();
  input().moveAt(window->picNavCanvas, W / 4, H / 4);
  EXPECT_EQ(window->lblNavXY.caption(),
            "(" + std::to_string(roundHalfEven(window->picHW.width() / 4)) + "," +
                std::to_string(roundHalfEven(window->picHW.height() / 4)) + ")");
  // Over the read-out itself the point is still the thumbnail's.
  platform::Label& readOut = window->lblNavXY;
  input().moveAt(readOut, 0, 0);
  EXPECT_EQ(window->lblNavXY.caption(),
            "(" + std::to_string(roundHalfEven(window->picHW.width() * readOut.left() / W)) + "," +
                std::to_string(roundHalfEven(window->picHW.height() * readOut.top() / H)) + ")");

  bool normalPointer = false;
  windowServices().pointer.normal = [&normalPointer] { normalPointer = true; };
  Sub_lblPozicija00();
  EXPECT_EQ(window->lblNavXY.caption(), "(0,0)");
  EXPECT_TRUE(normalPointer);
  Sub_lblNavXY(-15, 31500);
  EXPECT_EQ(window->lblNavXY.caption(), "(-15,31500)");
}

}  // namespace
}  // namespace kel::testing
