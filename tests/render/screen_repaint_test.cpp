// The repaint keeps what is shown and hidden and the margin frames at the back; the mini-map has
// one rectangle per placement of the screen, scaled from the canvas with a 25-twip minimum.
#include "render/screen_repaint.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "core/type_codes.h"
#include "render/selection_frames.h"
#include "tests/render/screen_fixture.h"

namespace kel {
namespace {

using testing::ShownScreen;

constexpr std::int16_t kAnd2 = 106;

using ScreenRepaint = ShownScreen;

// The visibility of every element of the canvas, by qualified name.
std::map<std::string, bool> shownOnCanvas(const FrmGE& ge) {
  std::map<std::string, bool> shown;
  for (platform::Control* control : ge.picHW.children()) {
    shown[control->qualifiedName()] = control->visible();
  }
  return shown;
}

TEST_F(ScreenRepaint, KeepsEveryVisibilityAndTheMarginsAtTheBack) {
  const std::int32_t s = signal("S", 1, "0");
  line(s, "1000,2000,500,,,300,", ",,1,,,6,");  // a shown and a hidden name label
  object(kAnd2, 1, 3000, 3000);
  object(kTypeScreenStartPort, 2, 5000, 3000);  // a hidden picture
  restore();
  Sub_shpEdgeObjSelect(3000, 3000, 600, 400, 1, "Sel", true);
  ASSERT_TRUE(window->lblSigName[1].visible());
  ASSERT_FALSE(window->lblSigName[2].visible());
  window->shpMarginPicHW[0].zOrder(0);
  const std::map<std::string, bool> before = shownOnCanvas(*window);

  Restauracija_seme_WithoutLoad();
  EXPECT_EQ(shownOnCanvas(*window), before);
  const std::vector<platform::Control*>& order = window->picHW.windowlessChildren();
  ASSERT_GE(order.size(), 2u);
  EXPECT_EQ(order[0]->qualifiedName(), "shpMarginPicHW(1)");
  EXPECT_EQ(order[1]->qualifiedName(), "shpMarginPicHW(0)");
  EXPECT_EQ(window->shpNavObject.count(), 3);  // and the mini-map drawn again
}

TEST_F(ScreenRepaint, WithoutTheEditorWindowDoesNothing) {
  frmGE.unload();
  Restauracija_seme_WithoutLoad();
  Restauracija_seme_Preview(1);
  EXPECT_FALSE(frmGE.isLoaded());
}

struct PreviewCase {
  const char* name;
  double canvasWidth, canvasHeight;  // picHW; the mini-map is 2000 by 1500
  std::int32_t left, top, width, height;
  std::tuple<double, double, double, double> rectangle;  // left, top, width, height
};

class MiniMap : public ShownScreen, public ::testing::WithParamInterface<PreviewCase> {};

TEST_P(MiniMap, ScalesThePlacementToThePreview) {
  const PreviewCase& c = GetParam();
  window->picNavCanvas.move(window->picNavCanvas.left(), window->picNavCanvas.top(), 2000, 1500);
  window->picHW.move(0, 0, c.canvasWidth, c.canvasHeight);
  object(kAnd2, 7, c.left, c.top);
  Ti_ScrObj[Ti_ScrObj_LastIDX].Width = c.width;
  Ti_ScrObj[Ti_ScrObj_LastIDX].Height = c.height;
  Restauracija_seme_Preview(1);
  ASSERT_TRUE(window->shpNavObject.loaded(7));
  const platform::Shape& mark = window->shpNavObject[7];
  EXPECT_EQ(std::make_tuple(mark.left(), mark.top(), mark.width(), mark.height()), c.rectangle);
  EXPECT_TRUE(mark.visible());
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, MiniMap,
    ::testing::Values(
        PreviewCase{
            "QuarterScaleRaisesHeight", 8000, 6000, 4000, 2000, 200, 60, {1000, 500, 50, 25}},
        PreviewCase{"QuarterScaleRaisesWidth", 8000, 6000, 400, 400, 80, 400, {100, 100, 25, 100}},
        PreviewCase{
            "ResizedModuleCanvas", 20000, 15000, 10000, 3000, 1000, 500, {1000, 300, 100, 50}},
        PreviewCase{"UnevenFactors", 4000, 6000, 1000, 1200, 600, 400, {500, 300, 300, 100}}),
    [](const ::testing::TestParamInfo<PreviewCase>& info) { return info.param.name; });

TEST_F(ScreenRepaint, MiniMapHasOneRectanglePerPlacementOfTheScreen) {
  object(kAnd2, 1, 1000, 1000);
  object(kTypeScreenEndPort, 2, 2000, 1000);
  const std::int16_t other = ++T_Screen.cur;
  T_Screen[other].ID_T_Module = 1;
  T_Screen[other].VEntry = -1;
  object(kAnd2, 3, 1000, 1000, "", 1, other);
  restore();  // the restore draws the mini-map too
  EXPECT_EQ(window->shpNavObject.indexes(), (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(window->shpNavObject[1].visible());
  EXPECT_EQ(window->shpNavObject[1].fillStyle(), platform::kFillSolid);
  EXPECT_EQ(window->shpNavObject[1].fillColor(), platform::kWhite);
  EXPECT_FALSE(window->shpNavObject[2].visible());  // "Hide 'ScreenPort'" is ticked
  const std::vector<platform::Control*>& order = window->picNavCanvas.windowlessChildren();
  EXPECT_EQ(order.front()->name(), "lblNavXY");
  EXPECT_EQ(order.back()->name(), "imgNavScreen");

  // An empty screen leaves the template and the visible-area frame.
  Restauracija_seme_Preview(++T_Screen.cur);
  EXPECT_EQ(window->shpNavObject.indexes(), (std::vector<int>{0}));
  EXPECT_TRUE(window->imgNavScreen.visible());
}

}  // namespace
}  // namespace kel
