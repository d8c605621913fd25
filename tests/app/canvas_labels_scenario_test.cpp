// Labels on the canvas as a user drags them on the opened showcase: the 22-twip grid, the canvas
// margin of a free label, the zone of a name or state label, what a drop writes into the records,
// the presses that start no drag, and the double-click that switches a signal's state labels
// between binary and hexadecimal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/editor_window_values.h"
#include "core/tables_signals.h"
#include "editor/canvas_labels.h"
#include "editor/frm_ge.h"
#include "editor/hold_timer.h"
#include "files/project_state.h"
#include "platform/input.h"
#include "render/render_values.h"
#include "tests/app/canvas_scenario_fixture.h"
#include "tests/common/param_names.h"

namespace kel::testing {
namespace {

using platform::input;

constexpr std::int16_t kCountLabel = 2;  // free label "Count = Q2 Q1 Q0"
constexpr std::int32_t kBusLine = 8;     // the 3-bit "Count" line with its state label
constexpr std::int32_t kCount = 7;       // its signal

class CanvasLabels : public CanvasScenario {
 protected:
  void SetUp() override {
    CanvasScenario::SetUp();
    openShowcase();
    globEditorMode = "MoveObject";
  }
  FrmGE& ge() { return *frmGE; }
  // The control index of the bus line's segment: its name label and its state label.
  std::int16_t busSegment() { return Tp_LineScr[rowsOf(kBusLine).front()].IdxLineConn; }
  // The user presses label `label` at (x, y) in it and lets go at canvas point (cx, cy).
  void dragLabel(platform::Label& label, double x, double y, double cx, double cy) {
    input().pressAt(label, x, y);
    input().releaseAt(ge().picHW, cx, cy);
  }
  // Record rows by what they hold, for the comparisons of whole tables.
  static std::vector<std::string> freeLabelRows() {
    std::vector<std::string> rows;
    for (std::int32_t r = 1; r <= T_LabelGP.cur; ++r) {
      const LabelGPRecord& g = T_LabelGP[r];
      rows.push_back(std::to_string(g.LabGPLeft) + "," + std::to_string(g.LabGPTop));
    }
    return rows;
  }
  static std::vector<std::string> lineRows() {
    std::vector<std::string> rows;
    for (std::int32_t r = 1; r <= T_Line.cur; ++r) {
      rows.push_back(T_Line[r].Putanja + "|" + T_Line[r].LabSigNamePoz);
    }
    return rows;
  }
};

// ---------------------------------------------------------------------------------------------
// The grid and the margin of a free label dropped on the canvas.

struct FreeDropCase {
  const char* name;
  std::int32_t left, top;  // where the label stands
  double pressX, pressY;   // the press in the label
  double dropX, dropY;     // the release on the canvas
  std::int32_t wantLeft, wantTop;
};

class FreeLabelDrop : public CanvasLabels, public ::testing::WithParamInterface<FreeDropCase> {};

TEST_P(FreeLabelDrop, SnapsToTheAbsoluteGridInsideTheMargin) {
  const FreeDropCase& c = GetParam();
  T_LabelGP[kCountLabel].LabGPLeft = c.left;
  T_LabelGP[kCountLabel].LabGPTop = c.top;
  draw();
  globProjectChanged = 0;
  platform::Label& label = ge().lblGP[kCountLabel];
  dragLabel(label, c.pressX, c.pressY, c.dropX, c.dropY);
  EXPECT_EQ(label.left(), c.wantLeft);
  EXPECT_EQ(label.top(), c.wantTop);
  EXPECT_EQ(T_LabelGP[kCountLabel].LabGPLeft, c.wantLeft);
  EXPECT_EQ(T_LabelGP[kCountLabel].LabGPTop, c.wantTop);
  EXPECT_EQ(globProjectChanged, -1);
  EXPECT_EQ(ge().mMoveSelLabel_GP, 0);
  EXPECT_EQ(ge().mMoveObject_MoveSelLabel, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Drops, FreeLabelDrop,
    ::testing::Values(
        // 22 x Int(1010 / 22) = 990: ten twips right lands ten twips left of the start.
        FreeDropCase{"TenRightOfLeft1000LandsAt990", 1000, 5280, 30, 40, 1040, 5320, 990, 5280},
        // Dropped on the label itself: the same grid from the label's own place.
        FreeDropCase{"ShortMoveOnItself", 1000, 5280, 30, 40, 1030 + 50, 5320 + 50, 1034, 5324},
        FreeDropCase{"HundredFromTheLeftEdgeEndsOnTheMargin", 1000, 5280, 30, 40, 130, 5320, 250,
                     5280},
        FreeDropCase{"AboveTheTopEndsOnTheMargin", 1000, 1000, 30, 40, 3030, 40, 2992, 250}),
    [](const auto& info) { return caseName(info.index, info.param.name); });

// ---------------------------------------------------------------------------------------------
// Name and state labels: their zone around the segment.

TEST_F(CanvasLabels, AStateLabelDropWritesOnlyItsPositionFields) {
  const std::int16_t index = busSegment();
  platform::Label& label = ge().lblSigState[index];
  const LineSSRecord before = T_LineSS[1];
  const auto freeBefore = freeLabelRows();
  const auto linesBefore = lineRows();
  input().pressAt(label, 20, 20);
  // The zone is shown while the label is dragged.
  EXPECT_TRUE(ge().shpGrpObjSelect.visible());
  EXPECT_EQ(ge().mMoveSelLabel_SigState, -1);
  input().releaseAt(ge().picHW, label.left() + 20 + 600, label.top() + 20 + 100);

  const LineSSRecord& after = T_LineSS[1];
  EXPECT_EQ(after.LabSigStateX, label.left());
  EXPECT_EQ(after.LabSigStateY, label.top());
  EXPECT_EQ(after.LabSigStateX % 22, 0);
  EXPECT_NE(after.LabSigStateX, before.LabSigStateX);
  EXPECT_EQ(after.ID_T_Line, before.ID_T_Line);
  EXPECT_EQ(after.IDX_LabSigState, before.IDX_LabSigState);
  EXPECT_EQ(after.LabSigTip, before.LabSigTip);
  EXPECT_EQ(after.RbrLine, before.RbrLine);
  EXPECT_EQ(freeLabelRows(), freeBefore);
  EXPECT_EQ(lineRows(), linesBefore);
  EXPECT_EQ(ge().mMoveSelLabel_SigState, 0);
  // The next tick of the hold timer takes the zone away.
  backend->advance(300);
  EXPECT_FALSE(ge().shpGrpObjSelect.visible());
}

TEST_F(CanvasLabels, ANameLabelDroppedFarAwayStaysAtTheEdgeOfItsZone) {
  const std::int16_t index = busSegment();
  platform::Label& label = ge().lblSigName[index];
  input().pressAt(label, 10, 10);
  const platform::Shape& zone = ge().shpGrpObjSelect;
  // The zone: 50 twips beyond a label's size around the horizontal segment (1200..5200, 5000).
  EXPECT_EQ(zone.left(), 1200 - label.width() - 50);
  EXPECT_EQ(zone.top(), 5000 - label.height() - 50);
  EXPECT_EQ(zone.width(), 2 * label.width() + 100 + 4000);
  EXPECT_EQ(zone.height(), 2 * label.height() + 100);
  // Right of and below the zone, on the visible part of the canvas.
  input().releaseAt(ge().picHW, 8000, 6000);
  EXPECT_EQ(label.left(), zone.left() + zone.width() - label.width());
  EXPECT_EQ(label.top(), zone.top() + zone.height() - label.height());
  const LineScrRecord& row = Tp_LineScr[rowsOf(kBusLine).front()];
  EXPECT_EQ(row.LSNameX, label.left());
  EXPECT_EQ(row.LSNameY, label.top());
  // The line record keeps the new place: the screen drawn again shows the label there.
  const double left = label.left(), top = label.top();
  draw();
  EXPECT_EQ(ge().lblSigName[busSegment()].left(), left);
  EXPECT_EQ(ge().lblSigName[busSegment()].top(), top);
}

TEST_F(CanvasLabels, ALabelDroppedOnAnotherOfItsKindStaysAndItsDragEnds) {
  platform::Label& dragged = ge().lblGP[kCountLabel];
  const double left = dragged.left(), top = dragged.top();
  const platform::Label& other = ge().lblGP[1];
  input().pressAt(dragged, 10, 10);
  input().releaseAt(ge().picHW, other.left() + 20, other.top() + 20);
  EXPECT_EQ(dragged.left(), left);
  EXPECT_EQ(dragged.top(), top);
  EXPECT_EQ(ge().mMoveSelLabel_GP, 0);
  EXPECT_EQ(globProjectChanged, -1);
}

// ---------------------------------------------------------------------------------------------
// Presses that start no drag.

struct PressCase {
  const char* name;
  const char* mode;
  int button;
  bool objectDragPending;
  bool dragStarts;
};

class LabelPress : public CanvasLabels, public ::testing::WithParamInterface<PressCase> {};

TEST_P(LabelPress, StartsADragOnlyInTheMovingModesWithTheLeftButton) {
  const PressCase& c = GetParam();
  globEditorMode = c.mode;
  ge().ObjMoveDragOn = c.objectDragPending ? -1 : 0;
  platform::Label& label = ge().lblGP[kCountLabel];
  input().pressAt(label, 10, 10, c.button);
  EXPECT_EQ(input().dragSource() == &label, c.dragStarts);
  EXPECT_EQ(ge().mMoveSelLabel_GP, c.dragStarts ? -1 : 0);
  EXPECT_EQ(ge().mMoveObject_MoveSelLabel, c.dragStarts ? -1 : 0);
  input().releaseAt(label, 10, 10, c.button);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, LabelPress,
    ::testing::Values(PressCase{"MoveObject", "MoveObject", 1, false, true},
                      PressCase{"NewObject", "NewObject", 1, false, true},
                      PressCase{"MoveSignal", "MoveSignal", 1, false, true},
                      PressCase{"RightButton", "MoveObject", 2, false, false},
                      PressCase{"Select", "Select", 1, false, false},
                      PressCase{"ChangeScreen", "ChangeScreen", 1, false, false},
                      PressCase{"NewSignal", "NewSignal", 1, false, false},
                      PressCase{"ObjectDragFlagLeftOver", "MoveObject", 1, true, false}),
    [](const auto& info) { return caseName(info.index, info.param.name); });

// ---------------------------------------------------------------------------------------------
// The double-click on a state label.

class StateLabelForm : public CanvasLabels {
 protected:
  // A second line of the "Count" signal with its own state label, both labels drawn.
  void SetUp() override {
    CanvasLabels::SetUp();
    globEditorMode = "Select";
    const std::int32_t second = line(kCount, "1200,6200,3000,,", ",,1,");
    ASSERT_TRUE(T_LineSS_Insert(second, 900, 0, 2000, 5950, 1));
    draw();
  }
  std::vector<std::string> captions() {
    std::vector<std::string> out;
    for (platform::Label* label : ge().lblSigState.elements()) {
      if (label->index() > 0) out.push_back(label->caption());
    }
    return out;
  }
};

TEST_F(StateLabelForm, ADoubleClickSwitchesEveryStateLabelOfTheSignal) {
  ASSERT_EQ(captions(), (std::vector<std::string>{"0x7/3", "0x7/3"}));
  platform::Label& first = ge().lblSigState[busSegment()];
  input().doubleClickAt(first, 10, 10);
  EXPECT_EQ(captions(), (std::vector<std::string>{"0b111/3", "0b111/3"}));
  EXPECT_EQ(T_LineSS[1].LabSigTip, 1);
  EXPECT_EQ(T_LineSS[2].LabSigTip, 1);
  EXPECT_EQ(globSelLineConnIDX, busSegment());
  input().doubleClickAt(first, 10, 10);
  EXPECT_EQ(captions(), (std::vector<std::string>{"0x7/3", "0x7/3"}));
}

TEST_F(StateLabelForm, AnUndefinedValueInBinarySwitchesToHexadecimal) {
  T_Signal[kCount].Stanje = "X";
  T_LineSS[1].LabSigTip = 1;
  T_LineSS[2].LabSigTip = 1;
  draw();
  ASSERT_EQ(captions(), (std::vector<std::string>{"0bX/3", "0bX/3"}));
  input().doubleClickAt(ge().lblSigState[busSegment()], 10, 10);
  EXPECT_EQ(captions(), (std::vector<std::string>{"0xX/3", "0xX/3"}));
}

TEST_F(StateLabelForm, TheDoubleClickedLabelDecidesNotAnEarlierPress) {
  // A press on another signal's state label left its index behind.
  const std::int32_t other = line(1, "6000,6000,2000,,", ",,1,");
  ASSERT_TRUE(T_LineSS_Insert(other, 901, 0, 6500, 5750, 1));
  draw();
  globLblSigStateIDX = Tp_LineScr[rowsOf(other).front()].IdxLineConn;
  input().doubleClickAt(ge().lblSigState[busSegment()], 10, 10);
  EXPECT_EQ(T_LineSS[1].LabSigTip, 1);
  EXPECT_EQ(T_LineSS[3].LabSigTip, 0);
}

}  // namespace
}  // namespace kel::testing
