// The bounds of a dragged label: the zone around its segment shown as the frame shpGrpObjSelect,
// and the two clamps of a dropped rectangle into that frame or into the canvas margin.
#include "signals/label_bounds.h"

#include <gtest/gtest.h>

#include "editor/frm_ge.h"
#include "render/screen_fixture.h"
#include "tests/common/param_names.h"

namespace kel {
namespace {

struct ZoneCase {
  const char* name;
  std::int32_t x1, y1, x2, y2;  // the segment
  std::int32_t w, h;            // the label
  std::int32_t left, top, width, height;
};

class LabelZone : public testing::ShownScreen, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(LabelZone, ReachesALabelAndFiftyBeyondTheSegment) {
  const ZoneCase& c = GetParam();
  platform::Line& segment = window->LineConn.load(3);
  segment.setEnds(c.x1, c.y1, c.x2, c.y2);
  lblSigName_Granica(3, c.w, c.h);
  const platform::Shape& zone = window->shpGrpObjSelect;
  EXPECT_TRUE(zone.visible());
  EXPECT_EQ(zone.left(), c.left);
  EXPECT_EQ(zone.top(), c.top);
  EXPECT_EQ(zone.width(), c.width);
  EXPECT_EQ(zone.height(), c.height);
}

INSTANTIATE_TEST_SUITE_P(
    Segments, LabelZone,
    ::testing::Values(
        ZoneCase{"Leftwards", 3000, 2000, 1000, 2000, 600, 200, 350, 1750, 3300, 500},
        ZoneCase{"Downwards", 2000, 1000, 2000, 3000, 600, 200, 1350, 750, 1300, 2500},
        ZoneCase{"UpwardsCutAtTheTopMargin", 2000, 3000, 2000, 300, 600, 200, 1350, 250, 1300,
                 3000},
        ZoneCase{"RightEdgeCut", 30000, 2000, 31000, 2000, 600, 200, 29350, 1750, 1900, 500},
        // A slanted segment near the corner: its empty zone is not given a negative size.
        ZoneCase{"SlantedNearTheCorner", 300, 300, 900, 700, 600, 200, 250, 250, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct ClampCase {
  const char* name;
  bool intoFrame;  // into the frame (1000, 1000, 2000 x 1000), else into the canvas margin
  std::int32_t x, y, w, h;
  std::int32_t clampX, clampY;
};

class DroppedRectangle : public testing::ShownScreen,
                         public ::testing::WithParamInterface<ClampCase> {};

TEST_P(DroppedRectangle, IsKeptInsideWithTheRightAndBottomEdgesWinning) {
  const ClampCase& c = GetParam();
  window->shpGrpObjSelect.move(1000, 1000, 2000, 1000);
  if (c.intoFrame)
    shpGrpObjSelect_Granice(c.x, c.y, c.w, c.h);
  else
    Margina_Granice(c.x, c.y, c.w, c.h);
  EXPECT_EQ(globClampX, c.clampX);
  EXPECT_EQ(globClampY, c.clampY);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DroppedRectangle,
    ::testing::Values(ClampCase{"FrameInside", true, 1500, 1200, 300, 200, 1500, 1200},
                      ClampCase{"FrameLeftAndAbove", true, 500, 500, 300, 200, 1000, 1000},
                      ClampCase{"FrameRightAndBelow", true, 2900, 1900, 300, 200, 2700, 1800},
                      // Wider than the frame: its right edge on the frame's right edge.
                      ClampCase{"FrameWider", true, 900, 1200, 2500, 200, 500, 1200},
                      // Dropped left of the frame yet within its width: the left edge only.
                      ClampCase{"FrameLeftOnly", true, 900, 1200, 2050, 200, 1000, 1200},
                      ClampCase{"MarginCorner", false, 100, 30000, 400, 400, 250, 21850},
                      ClampCase{"MarginAtTheBound", false, 250, 250, 400, 400, 250, 250},
                      ClampCase{"MarginRight", false, 31200, 5000, 400, 400, 30850, 5000}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kel
