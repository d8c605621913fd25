// Resizing a sub-module symbol without ports by its edges, as a user drags them: the limits of
// the size (open-mode mark, canvas edges, non-port connection spots), the edge band and its
// pointers, the mode during and after the drag, and what the release writes.
#include "editor/module_resize.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "files/submodule_symbol.h"
#include "platform/input.h"
#include "tests/common/param_names.h"
#include "tests/render/screen_fixture.h"

namespace kel {
namespace {

using platform::input;

constexpr std::int16_t kSlot = 1;
constexpr std::int32_t kTop = 1000;

class ModuleResize : public testing::ShownScreen {
 protected:
  void SetUp() override {
    ShownScreen::SetUp();
    setSubModuleSymbolLayout();
    globEditorMode = "MoveObject";
  }
  void TearDown() override {
    resetSubModuleSymbolLayout();
    ShownScreen::TearDown();
  }
  // A sub-module without ports with its own module and screen, its non-port spots `spots`,
  // drawn at picture slot 1.
  std::int32_t addSymbol(const std::string& spots, std::int32_t left, std::int32_t width,
                         std::int32_t height, const std::string& portMark = "") {
    const std::int16_t module = ++T_Module.cur;
    T_Module[module].Naziv = "Sub";
    T_Module[module].ID_T_Module = 1;
    T_Module[module].lblObjectInd = 1;
    T_Module[module].NonPortConn = spots;
    T_Module[module].VEntry = -1;
    const std::int16_t screen = ++T_Screen.cur;
    T_Screen[screen].Naziv = "Sub Form";
    T_Screen[screen].ID_T_Scr = 1;
    T_Screen[screen].ID_T_Module = module;
    T_Screen[screen].VEntry = -1;
    const std::int32_t o = ++T_Object.cur;
    T_Object[o].Naziv = "Sub";
    T_Object[o].ID_T_TObj = kTypeSubModule;
    T_Object[o].Grupa = screen;
    T_Object[o].Stanje_Out_ps = portMark;
    T_Object[o].VEntry = -1;
    const std::int32_t placement = ++Ti_ScrObj.cur;
    Ti_ScrObj[placement] = ScrObjRecord{1, o, height, width, kTop, left, 0, kSlot, 0, 0, -1};
    restore();
    return placement;
  }
  platform::Image& picture() { return window->imgObject[kSlot]; }
};

// ---------------------------------------------------------------------------------------------
// Limits, edge band and pointers: a press at one point of the picture, one move, the release.

struct ResizeCase {
  const char* name;
  const char* spots;
  std::int32_t left, width, height;
  double pressX, pressY;  // in the picture
  double toX, toY;        // the one move, in the picture
  const char* direction;
  int pointer;  // at the press
  std::int32_t wantWidth, wantHeight;
};

class ResizeLimits : public ModuleResize, public ::testing::WithParamInterface<ResizeCase> {};

TEST_P(ResizeLimits, TheSizeStaysStrictlyInsideTheLimits) {
  const ResizeCase& c = GetParam();
  const std::int32_t placement = addSymbol(c.spots, c.left, c.width, c.height);
  input().pressAt(picture(), c.pressX, c.pressY);
  EXPECT_EQ(ObjResize_Direction, c.direction);
  EXPECT_EQ(picture().mousePointer(), c.pointer);
  EXPECT_EQ(ObjResize_State, std::string(c.direction).empty() ? 0 : 999);
  input().moveAt(picture(), c.toX, c.toY, platform::kLeftButton);
  EXPECT_EQ(picture().width(), c.wantWidth);
  EXPECT_EQ(picture().height(), c.wantHeight);
  EXPECT_EQ(window->shpObject[kSlot].width(), c.wantWidth);
  EXPECT_EQ(window->shpObject[kSlot].height(), c.wantHeight);
  input().releaseAt(picture(), c.toX, c.toY);
  EXPECT_EQ(Ti_ScrObj[placement].Width, c.wantWidth);
  EXPECT_EQ(Ti_ScrObj[placement].Height, c.wantHeight);
  EXPECT_EQ(picture().mousePointer(), 0);
  EXPECT_EQ(ObjResize_State, 0);
  EXPECT_EQ(globEditorMode, "MoveObject");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResizeLimits,
    ::testing::Values(
        // No spots: the open-mode mark keeps 340 by 320, both exclusive.
        ResizeCase{"CornerDownTo341By321", "", 2000, 1600, 1200, 1550, 1150, 291, 271, "XY", 8, 341,
                   321},
        ResizeCase{"Not340By320", "", 2000, 1600, 1200, 1550, 1150, 290, 270, "XY", 8, 1600, 1200},
        // 500 twips stay free to the canvas's right edge: 31500 - 500 - 2000, exclusive.
        ResizeCase{"WidthUpTo28999FromLeft2000", "", 2000, 1600, 1200, 1550, 600, 28949, 600, "X",
                   9, 28999, 1200},
        ResizeCase{"Not29000", "", 2000, 1600, 1200, 1550, 600, 28950, 600, "X", 9, 1600, 1200},
        ResizeCase{"LeftSpotAt700HeightDownTo741", "1,5,700", 2000, 1600, 1200, 800, 1150, 800, 691,
                   "Y", 7, 1600, 741},
        ResizeCase{"LeftSpotAt700Not740", "1,5,700", 2000, 1600, 1200, 800, 1150, 800, 690, "Y", 7,
                   1600, 1200},
        ResizeCase{"TopSpotAt900WidthDownTo941", "2,5,900", 2000, 1600, 1200, 1550, 600, 891, 600,
                   "X", 9, 941, 1200},
        ResizeCase{"TopSpotAt900Not940", "2,5,900", 2000, 1600, 1200, 1550, 600, 890, 600, "X", 9,
                   1600, 1200},
        // A spot on the right side locks the width.
        ResizeCase{"RightSpotRightEdgeNoResize", "3,5,300", 2000, 1600, 1200, 1550, 600, 2000, 600,
                   "", 0, 1600, 1200},
        ResizeCase{"RightSpotCornerOnlyHeight", "3,5,300", 2000, 1600, 1200, 1550, 1150, 2000, 1350,
                   "Y", 7, 1600, 1400},
        ResizeCase{"RightAndBottomSpotsNotResizable", "3,5,300,4,6,400", 2000, 1600, 1200, 1550,
                   1150, 2000, 1350, "", 0, 1600, 1200},
        // The edge band: x must exceed width - 100. Outside it the press starts a move drag.
        ResizeCase{"X1500OutsideTheBand", "", 2000, 1600, 1200, 1500, 600, 1600, 600, "", 5, 1600,
                   1200},
        ResizeCase{"X1501InsideTheBand", "", 2000, 1600, 1200, 1501, 600, 1601, 600, "X", 9, 1700,
                   1200}),
    [](const auto& info) { return testing::caseName(info.index, info.param.name); });

// ---------------------------------------------------------------------------------------------
// The mode and the changed flag.

struct ModeCase {
  const char* mode;
  const char* after;
};

class ResizeMode : public ModuleResize, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ResizeMode, TheDragRunsInResizeModuleAndGivesTheModeBack) {
  addSymbol("", 2000, 1600, 1200);
  globEditorMode = GetParam().mode;
  input().pressAt(picture(), 1550, 1150);
  EXPECT_EQ(globEditorMode, "ResizeModule");
  input().moveAt(picture(), 1551, 1151, platform::kLeftButton);
  ASSERT_TRUE(window->shpEdgeObjSelect.loaded(4));
  const double markLeft = window->shpEdgeObjSelect[4].left();
  const double markTop = window->shpEdgeObjSelect[4].top();
  input().moveAt(picture(), 1751, 1351, platform::kLeftButton);
  // The bottom-right corner mark follows the corner.
  EXPECT_EQ(window->shpEdgeObjSelect[4].left(), markLeft + 200);
  EXPECT_EQ(window->shpEdgeObjSelect[4].top(), markTop + 200);
  input().releaseAt(picture(), 1751, 1351);
  EXPECT_EQ(globEditorMode, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Modes, ResizeMode,
                         ::testing::Values(ModeCase{"NewObject", "MoveObject"},
                                           ModeCase{"MoveObject", "MoveObject"},
                                           ModeCase{"ResizeModule", "ResizeModule"}),
                         [](const auto& info) { return std::string(info.param.mode); });

TEST_F(ModuleResize, AChangedSizeMarksTheProjectChanged) {
  const std::int32_t placement = addSymbol("", 2000, 1600, 1200);
  globProjectChanged = 0;
  input().pressAt(picture(), 1550, 600);
  input().moveAt(picture(), 1850, 600, platform::kLeftButton);
  input().releaseAt(picture(), 1850, 600);
  EXPECT_EQ(Ti_ScrObj[placement].Width, 1900);
  EXPECT_EQ(window->lblObject[kSlot].width(), 1900 - 135);
  EXPECT_EQ(globProjectChanged, -1);
}

TEST_F(ModuleResize, AResizeThatEndsAtTheOldSizeChangesNothing) {
  addSymbol("", 2000, 1600, 1200);
  globProjectChanged = 0;
  input().pressAt(picture(), 1550, 600);
  input().moveAt(picture(), 1850, 600, platform::kLeftButton);
  input().moveAt(picture(), 1550, 600, platform::kLeftButton);
  input().releaseAt(picture(), 1550, 600);
  EXPECT_EQ(globProjectChanged, 0);
}

// ---------------------------------------------------------------------------------------------
// Pointers while the pointer only passes over.

TEST_F(ModuleResize, PassingOverTheEdgeShowsThePointerWithoutArming) {
  addSymbol("", 2000, 1600, 1200);
  input().moveAt(picture(), 1550, 1150);
  EXPECT_EQ(picture().mousePointer(), 8);
  EXPECT_EQ(ObjResize_State, 0);
  input().moveAt(picture(), 800, 600);
  EXPECT_EQ(picture().mousePointer(), 0);
}

TEST_F(ModuleResize, APortSubModuleNeverShowsAResizePointer) {
  addSymbol("", 2000, 1600, 1200, "1");
  picture().setMousePointer(5);
  input().moveAt(picture(), 1550, 1150);
  EXPECT_EQ(picture().mousePointer(), 0);
  // The press on its corner arms no resize: a move drag starts instead.
  input().pressAt(picture(), 1550, 1150);
  EXPECT_EQ(picture().mousePointer(), platform::kPointerSizeAll);
  EXPECT_EQ(ObjResize_State, 0);
  EXPECT_EQ(globEditorMode, "MoveObject");
  input().releaseAt(picture(), 1550, 1150);
}

}  // namespace
}  // namespace kel
