// Changing the length of a line's end segment in the Move Signal mode: when a press arms it and
// which end-line commands it enables, how the end and its labels follow the pointer, and the
// minimum length kept at the release.
#include "signals/move_signal_stretch.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>

#include "core/editor_window_values.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "editor/frm_ge.h"
#include "platform/input.h"
#include "render/screen_fixture.h"
#include "render/selected_line_table.h"
#include "signals/move_signal_press.h"
#include "tests/common/param_names.h"

namespace kel {
namespace {

constexpr std::int32_t kAny = INT_MIN;

class Stretch : public testing::ShownScreen {
 protected:
  std::int32_t draw(const char* path, const char* from = "V", const char* to = "V") {
    const std::int32_t l = line(signal("S", 1, "0"), path, "", from, to);
    restore();
    return l;
  }
  // The press of the Move Signal mode at (x, y), with the range routine's last step included.
  static void grab(std::int32_t x, std::int32_t y) {
    mHWx1 = x;
    mHWy1 = y;
    picHW_MouseDown_MoveSignal();
  }
  platform::Line& segment() { return window->LineConn[globSelLineConnIDX]; }
  platform::Label& nameLabel() { return window->lblSigName[globSelLineConnIDX]; }
};

// ---- End to end on the canvas ----

TEST_F(Stretch, AFreeEndFollowsThePointerAndIsPutBackTo240AtTheRelease) {
  const std::int32_t l = draw("1000,1000,,2000,3000,,");  // down, then right to a free end
  globEditorMode = "MoveSignal";
  platform::Input& input = platform::input();
  input.pressAt(window->picHW, 2500, 3000);  // grabs the last segment, to fix its label
  input.releaseAt(window->picHW, 2500, 3000);
  nameLabel().setLeft(4100);

  input.pressAt(window->picHW, 3900, 3030);
  EXPECT_EQ(globMoveSigDrag, 0);
  EXPECT_EQ(globMoveSigStretch, -1);
  EXPECT_EQ(globMoveSigStretchX2, 4000);
  EXPECT_EQ(globMoveSigStretchX1, -1);
  EXPECT_EQ(globMoveSigStretchY1, -1);
  EXPECT_EQ(globMoveSigStretchY2, -1);
  EXPECT_EQ(window->picHW.mousePointer(), platform::kPointerSizeWE);
  const platform::Shape& marker = window->shpGrpObjSelect;
  EXPECT_TRUE(marker.visible());
  EXPECT_EQ(marker.left(), 3900);
  EXPECT_EQ(marker.top(), 2900);
  EXPECT_EQ(marker.width(), 200);
  EXPECT_EQ(marker.height(), 200);
  EXPECT_EQ(globNewEndLineOK, -1);
  EXPECT_EQ(globCutEndLineOK, -1);
  EXPECT_EQ(globEndLineAtStart, 0);

  input.moveAt(window->picHW, 950, 3030, platform::kLeftButton);
  EXPECT_EQ(segment().x2(), 1050);
  EXPECT_EQ(segment().y2(), 3000);  // along the segment only
  EXPECT_EQ(marker.left(), 950);
  EXPECT_EQ(nameLabel().left(), 1090);
  EXPECT_EQ(globStretchLblSigNameShift, -3010);
  EXPECT_EQ(T_Line[l].Putanja, "1000,1000,,2000,3000,,");  // written back only at the release

  input.releaseAt(window->picHW, 950, 3030);
  EXPECT_EQ(segment().x2(), 1240);
  EXPECT_EQ(nameLabel().left(), 1280);
  EXPECT_EQ(Tp_LineScr[globSelLineScrIDX].X2, 1240);
  const std::string path = T_Line[l].Putanja;
  EXPECT_EQ(path.substr(path.size() - 6), ",240,,") << path;
  EXPECT_EQ(globMoveSigDrag, 0);
  EXPECT_EQ(globMoveSigStretch, 0);
  EXPECT_FALSE(marker.visible());
  EXPECT_EQ(window->picHW.mousePointer(), platform::kPointerDefault);
}

TEST_F(Stretch, APressExactly120TwipsFromTheEndMovesTheSegmentInstead) {
  draw("1000,1000,,2000,3000,,");
  globEditorMode = "MoveSignal";
  platform::input().pressAt(window->picHW, 3880, 3000);
  EXPECT_EQ(globMoveSigDrag, -1);
  EXPECT_EQ(globMoveSigStretch, 0);
  EXPECT_EQ(globMoveSigStretchX2, -1);
  EXPECT_FALSE(window->shpGrpObjSelect.visible());
}

// ---- Arming, on a grab made first and a press point set afterwards ----

struct Point {
  std::int32_t x, y;
};

struct ArmCase {
  const char* name;
  const char* path;
  const char* from;
  const char* to;
  Point grab;           // a point on the segment to grab
  Point press;          // the press the length change is decided on
  std::int32_t branch;  // a branch starts on the segment here (along it); kAny none
  std::int16_t button;
  std::int16_t drag, stretch;
  std::array<std::int32_t, 4> anchor;  // x1, y1, x2, y2
  std::array<std::int16_t, 3> flag;    // new end line, cut end line, at the start
  bool shown;
  std::int32_t lo, hi;  // the range along the segment; kAny not checked
};

class Arm : public Stretch, public ::testing::WithParamInterface<ArmCase> {};

TEST_P(Arm, ArmsAtAFreeLineEndOnlyAndEnablesTheEndLineCommands) {
  const ArmCase& c = GetParam();
  draw(c.path, c.from, c.to);
  grab(c.grab.x, c.grab.y);
  ASSERT_GT(globSelLineScrIDX, 0);
  const bool vert = globSelLineTip == "VERT";
  if (c.branch != kAny) {
    Tp_MoveSigLL_cur = 1;
    Tp_MoveSigLL[1] = MoveSigLLRow{};
    Tp_MoveSigLL[1].SegEnd = 0;
    (vert ? Tp_MoveSigLL[1].Y1 : Tp_MoveSigLL[1].X1) = c.branch;
  }
  globMoveSigDrag = -1;
  globEndLineAtStart = 7;  // kept where no rule sets it
  globMouseButton = c.button;
  mHWx1 = c.press.x;
  mHWy1 = c.press.y;
  picHW_MouseDown_fnGraniceDozvoljenogKretanjaLinije_PromenaDuzine(c.from, c.to);
  EXPECT_EQ(globMoveSigDrag, c.drag);
  EXPECT_EQ(globMoveSigStretch, c.stretch);
  EXPECT_EQ(globMoveSigStretchX1, c.anchor[0]);
  EXPECT_EQ(globMoveSigStretchY1, c.anchor[1]);
  EXPECT_EQ(globMoveSigStretchX2, c.anchor[2]);
  EXPECT_EQ(globMoveSigStretchY2, c.anchor[3]);
  EXPECT_EQ(globNewEndLineOK, c.flag[0]);
  EXPECT_EQ(globCutEndLineOK, c.flag[1]);
  EXPECT_EQ(globEndLineAtStart, c.flag[2]);
  const platform::Shape& marker = window->shpGrpObjSelect;
  EXPECT_EQ(marker.visible(), c.shown);
  if (c.stretch == -1) {
    const bool atStart = c.anchor[0] != -1 || c.anchor[1] != -1;
    EXPECT_EQ(marker.left(), (atStart ? segment().x1() : segment().x2()) - 100);
    EXPECT_EQ(marker.top(), (atStart ? segment().y1() : segment().y2()) - 100);
  }
  if (c.lo != kAny) {
    EXPECT_EQ(vert ? globMoveSigYmin : globMoveSigXmin, c.lo);
  }
  if (c.hi != kAny) {
    EXPECT_EQ(vert ? globMoveSigYmax : globMoveSigXmax, c.hi);
  }
}

// The last segment runs (1000,3000)-(4000,3000); the first (1000,1000)-(4000,1000); the single
// vertical one (2000,1000)-(2000,5000).
constexpr const char* kDownRight = "1000,1000,,2000,3000,,";
constexpr const char* kRightDown = "1000,1000,3000,,,2000,";
constexpr const char* kVertical = "2000,1000,,4000,";
constexpr const char* kThree = "1000,1000,2000,,,2000,2000,,";

// name, path, from, to, grab, press, branch, button, drag, stretch, anchors, flags, marker shown,
// lo, hi
const ArmCase kArmCases[] = {
    // 50 twips off the line: beyond the hit test, but within reach of the end.
    {"end_50_off_the_line",
     kDownRight,
     "V",
     "V",
     {2500, 3000},
     {3900, 3050},
     kAny,
     1,
     0,
     -1,
     {-1, -1, 4000, -1},
     {-1, -1, 0},
     true,
     250,
     31170},
    {"end_120_away",
     kDownRight,
     "V",
     "V",
     {2500, 3000},
     {3880, 3000},
     kAny,
     1,
     -1,
     0,
     {-1, -1, -1, -1},
     {-1, -1, 0},
     false,
     kAny,
     kAny},
    {"branch_on_last_segment",
     kDownRight,
     "V",
     "V",
     {2500, 3000},
     {3900, 3000},
     2500,
     1,
     0,
     -1,
     {-1, -1, 4000, -1},
     {-1, 0, 0},
     true,
     2500,
     31170},
    {"branch_on_free_first_segment",
     kRightDown,
     "V",
     "V",
     {2500, 1000},
     {1100, 1000},
     2500,
     1,
     0,
     -1,
     {1000, -1, -1, -1},
     {0, 0, 7},
     true,
     250,
     2500},
    {"single_nearer_the_start",
     kVertical,
     "V",
     "V",
     {2000, 2500},
     {2000, 2000},
     kAny,
     1,
     -1,
     0,
     {-1, -1, -1, -1},
     {-1, 0, -1},
     false,
     kAny,
     kAny},
    {"single_halfway",
     kVertical,
     "V",
     "V",
     {2000, 2500},
     {2000, 3000},
     kAny,
     1,
     -1,
     0,
     {-1, -1, -1, -1},
     {-1, 0, 0},
     false,
     kAny,
     kAny},
    {"start_towards_a_connector",
     kVertical,
     "V",
     "O",
     {2000, 2500},
     {2050, 1100},
     kAny,
     1,
     0,
     -1,
     {-1, 1000, -1, -1},
     {-1, 0, -1},
     true,
     kAny,
     4900},
    // A single segment leaving a connector takes its end line at the free end.
    {"end_away_from_a_connector",
     kVertical,
     "O",
     "V",
     {2000, 2500},
     {2050, 4900},
     kAny,
     1,
     0,
     -1,
     {-1, -1, -1, 5000},
     {-1, 0, 0},
     true,
     1100,
     kAny},
    // The first segment's free start enables both commands there, whatever the press.
    {"inner_corner",
     kThree,
     "V",
     "V",
     {2500, 1000},
     {2950, 1000},
     kAny,
     1,
     0,
     0,
     {-1, -1, -1, -1},
     {-1, -1, -1},
     false,
     kAny,
     kAny},
    {"right_button",
     kDownRight,
     "V",
     "V",
     {2500, 3000},
     {3900, 3000},
     kAny,
     2,
     0,
     -1,
     {-1, -1, 4000, -1},
     {-1, -1, 0},
     false,
     kAny,
     kAny},
    {"slanted",
     "1000,1000,3000,500,",
     "V",
     "V",
     {2500, 1250},
     {3950, 1480},
     kAny,
     1,
     0,
     0,
     {-1, -1, -1, -1},
     {-1, 0, 0},
     false,
     kAny,
     kAny},
};

INSTANTIATE_TEST_SUITE_P(Presses, Arm, ::testing::ValuesIn(kArmCases),
                         [](const ::testing::TestParamInfo<ArmCase>& info) {
                           return std::string(info.param.name);
                         });

// ---- The label rule ----

struct LabelCase {
  const char* name;
  std::int32_t start, fixed, size, moving, press, lo;
  std::int32_t expected;
};

class LabelRule : public ::testing::TestWithParam<LabelCase> {};

TEST_P(LabelRule, ALabelBeyondTheMovingEndFollowsIt40TwipsClear) {
  const LabelCase& c = GetParam();
  globMoveSigXmin = c.lo;
  globMoveSigXmax = 31170;
  EXPECT_EQ(fn_MoveSignal_PomeranjeLabelSignal_Rastezanje("X", c.start, c.fixed, c.size, c.moving,
                                                          c.press),
            c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, LabelRule,
    ::testing::Values(
        LabelCase{"pointer_at_the_press", 3100, 1000, 300, 3000, 2950, 250, 3040},
        LabelCase{"end_shortened", 3100, 1000, 300, 2500, 2950, 250, 2540},
        LabelCase{"end_lengthened_past_the_grab", 3100, 1000, 300, 3100, 2950, 250, 3100},
        LabelCase{"end_at_the_fixed_end", 3100, 1000, 300, 1000, 2950, 250, 1010},
        LabelCase{"end_at_a_low_range_edge", 3100, 1000, 300, 1500, 2950, 1500, 1510},
        LabelCase{"between_the_ends_kept", 2000, 1000, 300, 1960, 2950, 250, 2000},
        LabelCase{"between_the_ends_pushed", 2000, 1000, 300, 1900, 2950, 250, 1940},
        LabelCase{"beyond_the_fixed_end", 500, 1000, 300, 2000, 2950, 250, 500},
        LabelCase{"far_out_pulled_in", 3500, 1000, 300, 3000, 2950, 250, 3040},
        // The mirror image: the moving end on the low side of the fixed end.
        LabelCase{"low_side_follows", 700, 3000, 200, 1000, 1050, 250, 760},
        LabelCase{"low_side_at_the_fixed_end", 700, 3000, 200, 3000, 1050, 250, 2790}),
    [](const ::testing::TestParamInfo<LabelCase>& info) { return std::string(info.param.name); });

// ---- Steps and the release on a grab ----

struct ReleaseCase {
  const char* name;
  const char* path;
  std::int32_t pressX, pressY;
  std::int32_t pointerX, pointerY;  // at the last step and the release
  std::int32_t stretched;           // the stretched coordinate after the release
};

class Release : public Stretch, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(Release, AStretchedSegmentIsNeverLeftShorterThan120Twips) {
  const ReleaseCase& c = GetParam();
  draw(c.path);
  grab(c.pressX, c.pressY);
  ASSERT_EQ(globMoveSigStretch, -1);
  const bool vert = globSelLineTip == "VERT";
  const bool atStart = globMoveSigStretchX1 != -1 || globMoveSigStretchY1 != -1;
  const double across1 = vert ? segment().x1() : segment().y1();
  globDragX = c.pointerX;
  globDragY = c.pointerY;
  picHW_MouseMove_MoveSignal_Rastezanje();
  picHW_MouseUp_ZabranaNulteDimenzijeLinije();
  const double moved = vert ? (atStart ? segment().y1() : segment().y2())
                            : (atStart ? segment().x1() : segment().x2());
  EXPECT_EQ(moved, c.stretched);
  EXPECT_EQ(vert ? segment().x1() : segment().y1(), across1);  // the other axis never moves
  const LineScrRecord& row = Tp_LineScr[globSelLineScrIDX];
  EXPECT_EQ(vert ? (atStart ? row.Y1 : row.Y2) : (atStart ? row.X1 : row.X2), c.stretched);
}

INSTANTIATE_TEST_SUITE_P(
    Releases, Release,
    ::testing::Values(
        ReleaseCase{"vertical_end_short", "1000,1000,,2000,", 1000, 3000, 1000, 1050, 1240},
        ReleaseCase{"vertical_end_past_the_start", "1000,1000,,2000,", 1000, 3000, 1000, 950, 1240},
        ReleaseCase{"vertical_end_long_enough", "1000,1000,,2000,", 1000, 3000, 1000, 1500, 1500},
        ReleaseCase{"horizontal_start_119", "5000,1000,-3000,,", 5000, 1000, 2119, 1000, 2240},
        ReleaseCase{"horizontal_start_120", "5000,1000,-3000,,", 5000, 1000, 2120, 1000, 2120},
        // The press lies above the released end, so the end goes to the start's far side.
        ReleaseCase{"press_above_the_released_end", "1000,1000,,200,", 1000, 1100, 1000, 1010, 760},
        // A press level with the released end gives no side: the end keeps the side it lay on.
        ReleaseCase{"press_level_with_the_released_end", "1000,1000,,200,", 1000, 1100, 1000, 1000,
                    1240}),
    [](const ::testing::TestParamInfo<ReleaseCase>& info) { return std::string(info.param.name); });

TEST_F(Stretch, ALabelThatFollowedTheEndFarEnoughMovesBackWithIt) {
  draw("1000,1000,3000,,");  // (1000,1000)-(4000,1000)
  grab(4000, 1000);
  ASSERT_EQ(globMoveSigStretchX2, 4000);
  segment().setX2(1050);  // released 50 twips from the start: put back by 190
  globStretchLblSigNamePos = 4100;
  globStretchLblSigNameShift = -300;
  picHW_MouseUp_ZabranaNulteDimenzijeLinije();
  EXPECT_EQ(segment().x2(), 1240);
  EXPECT_EQ(nameLabel().left(), 4100 - 300 + 190);
  EXPECT_EQ(Tp_LineScr[globSelLineScrIDX].LSNameX, 3990);

  nameLabel().setLeft(2000);
  segment().setX2(1050);
  globStretchLblSigNameShift = -100;
  picHW_MouseUp_ZabranaNulteDimenzijeLinije();
  EXPECT_EQ(globStretchLblSigNameShift, -100);
  EXPECT_EQ(nameLabel().left(), 2000);
}

}  // namespace
}  // namespace kel
