// The signal label commands as a user reaches them: a right press on a segment (Move Signal
// mode) or on a state label, an item of the "Signal Name Label" or "Signal State Label" submenu,
// and the label dialog that opens, or acts at once, unseen, for a signal with one segment on the
// screen; "Binary" and "Hexadecimal", and the double-click on a state label.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/tables_signals.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "dialog/signal_label_commands.h"
#include "editor/editor_modes.h"
#include "editor/frm_ge.h"
#include "editor/label_editing.h"
#include "editor/popup_menus.h"
#include "platform/input.h"
#include "platform/rounding.h"
#include "render/line_colours.h"
#include "tests/app/signal_label_fixture.h"
#include "tests/common/param_names.h"

namespace kel::testing {
namespace {

using platform::input;

// Two segments: (1000,3000) right to (4000,3000), then down to (4000,4000).
constexpr char kTwoSegments[] = "1000,3000,3000,,,1000,";
// One segment: (1000,6000) right to (4000,6000).
constexpr char kOneSegment[] = "1000,6000,3000,,";
constexpr double kPressX = 2500;  // a point on the first horizontal segment of either line

// ---------------------------------------------------------------------------------------------
// More than one segment: the dialog opens in the mode, with the option and caption, marked.

struct OpenCase {
  const char* name;
  const char* item;
  const char* labels;  // name labels of the two segments
  bool stateLabel;     // the first segment carries a state label
  const char* mode;
  int option;
  const char* caption;
};

const OpenCase kOpenCases[] = {
    {"NameNew", "mnu_PM_Signal_NewLSN", "2000,2800,6,4100,3500,6,", false, "NewLabelSignalName", 0,
     " Signal Name Label"},
    {"NameDelete", "mnu_PM_Signal_DeleteLSN", "2000,2800,1,4100,3500,6,", false,
     "NewLabelSignalName", 1, " Signal Name Label"},
    {"StateNew", "mnu_PM_Signal_NewLSS", "2000,2800,1,4100,3500,6,", false, "NewLabelSignalState",
     0, " Signal State Label"},
    {"StateDelete", "mnu_PM_Signal_DeleteLSS", "2000,2800,1,4100,3500,6,", true,
     "NewLabelSignalState", 1, " Signal State Label"},
};

class LabelDialogOpening : public SignalLabelCommands,
                           public ::testing::WithParamInterface<OpenCase> {};

TEST_P(LabelDialogOpening, ShowsTheDialogForTheMarkedSegment) {
  const OpenCase& c = GetParam();
  const std::int32_t d = bus(kTwoSegments, c.labels);
  if (c.stateLabel) {
    ASSERT_TRUE(T_LineSS_Insert(d, 9001, 0, 2000, 2700, 1));
  }
  draw();
  const std::int32_t first = rowsOf(d).front();
  globProjectChanged = 0;

  rightPressAndPick(kPressX, 3000, c.item);

  ASSERT_TRUE(frmDialog.isLoaded());
  FrmDialog& dialog = *frmDialog;
  EXPECT_TRUE(dialog.isShown());
  EXPECT_EQ(globDialogMode, c.mode);
  EXPECT_TRUE(dialog.optLS[c.option].value());
  EXPECT_EQ(dialog.caption(), c.caption);
  EXPECT_FALSE(ge().enabled());
  EXPECT_EQ(globProjectChanged, -1);
  EXPECT_EQ(globLabel_LineScrIDX, first);
  EXPECT_EQ(globLabel_LineConnIDX, control(first));
  // The mark: from a quarter of the name label's width and half its height, 50 twips beyond.
  const platform::Label& name = ge().lblSigName[control(first)];
  const platform::Shape& mark = ge().shpGrpObjSelect;
  EXPECT_TRUE(mark.visible());
  EXPECT_EQ(mark.width(), 2 * (roundHalfEven(name.width() / 4) + 50) + 3000);
  EXPECT_EQ(mark.height(), 2 * (roundHalfEven(name.height() / 2) + 50));
  // Nothing was created or deleted yet.
  EXPECT_EQ(T_LineSS.live(), c.stateLabel ? 1 : 0);

  input().clickButton(dialog.OKButton);
  EXPECT_FALSE(frmDialog.isLoaded());
  EXPECT_TRUE(ge().enabled());
}

INSTANTIATE_TEST_SUITE_P(Cases, LabelDialogOpening, ::testing::ValuesIn(kOpenCases),
                         [](const auto& info) { return caseName(info.index, info.param.name); });

// The right button's release that follows the pop-up, and any key or click after it, find the
// editor disabled by the dialog the command opened: the segment's frame stays, and the editor
// keeps its mode, until the dialog closes.
TEST_F(SignalLabelCommands, TheDisabledEditorTakesNothingWhileTheDialogIsOpen) {
  bus(kTwoSegments, "2000,2800,6,4100,3500,6,");
  draw();
  rightPressAndPick(kPressX, 3000, "mnu_PM_Signal_NewLSN");
  ASSERT_TRUE(frmDialog.isLoaded());
  ASSERT_FALSE(ge().enabled());
  const platform::Shape& mark = ge().shpGrpObjSelect;
  ASSERT_TRUE(mark.visible());

  input().releaseAt(ge().picHW, kPressX, 3000, platform::kRightButton);
  EXPECT_TRUE(mark.visible());
  input().doubleClickAt(ge().picHW, 6000, 6000);
  input().clickAt(ge().picHW, kPressX, 3000, platform::kRightButton);
  input().key(ge(), platform::kKeyF4);  // Move Object, when the editor is enabled
  EXPECT_TRUE(mark.visible());
  EXPECT_TRUE(ge().optEditorMode[EditorModeNumber("MoveSignal")].value());
  EXPECT_TRUE(frmDialog->isShown());

  input().clickButton(frmDialog->OKButton);
  ASSERT_TRUE(ge().enabled());
  input().key(ge(), platform::kKeyF4);
  EXPECT_TRUE(ge().optEditorMode[EditorModeNumber("MoveObject")].value());
}

// "New..." with no hidden name label, "Delete..." with no state label: nothing at all.
TEST_F(SignalLabelCommands, ACommandWithoutALabelRowDoesNothing) {
  bus(kTwoSegments, "2000,2800,1,4100,3500,1,");
  draw();
  rightPressAndPick(kPressX, 3000, "");
  ASSERT_EQ(globNewDelete_Label_SelLineScr_IDX.NEW, 0);
  ASSERT_EQ(globNewDelete_LabelLSS_SelLineScr_IDX.DELETE, 0);
  for (const char* kind : {"lblSigName", "lblSigState"}) {
    Taster_DoingSignalLabels(kind == std::string("lblSigName") ? "NEW" : "DELETE", kind);
    EXPECT_FALSE(frmDialog.isLoaded()) << kind;
    EXPECT_EQ(globDialogMode, "") << kind;
  }
  EXPECT_TRUE(ge().enabled());
}

// ---------------------------------------------------------------------------------------------
// One segment: the action and OK run at once, unseen.

struct SingleCase {
  const char* name;
  const char* item;
  std::uint8_t nameType;  // the segment's name-label type before
  bool stateLabel;        // a state label before
  bool nameShownAfter;
  std::uint8_t nameTypeAfter;
  bool stateLabelAfter;
};

const SingleCase kSingleCases[] = {
    {"StateNew", "mnu_PM_Signal_NewLSS", 1, false, true, 1, true},
    {"StateDelete", "mnu_PM_Signal_DeleteLSS", 1, true, true, 1, false},
    {"NameNew", "mnu_PM_Signal_NewLSN", 6, false, true, 1, false},
    {"NameDelete", "mnu_PM_Signal_DeleteLSN", 1, false, false, 6, false},
};

class SingleSegment : public SignalLabelCommands,
                      public ::testing::WithParamInterface<SingleCase> {};

TEST_P(SingleSegment, ActsAtOnceWithoutShowingTheDialog) {
  const SingleCase& c = GetParam();
  const std::int32_t d = bus(kOneSegment, "2000,5800," + std::to_string(c.nameType) + ",");
  if (c.stateLabel) {
    ASSERT_TRUE(T_LineSS_Insert(d, 9001, 0, 2000, 5700, 1));
  }
  draw();
  const std::int32_t row = rowsOf(d).front();
  rightPressAndPick(kPressX, 6000, c.item);

  EXPECT_FALSE(frmDialog.isLoaded());
  EXPECT_EQ(globNoVisible, "");
  EXPECT_TRUE(ge().enabled());
  EXPECT_EQ(ge().lblSigName[control(row)].visible(), c.nameShownAfter);
  EXPECT_EQ(Tp_LineScr[row].LSNameTip, c.nameTypeAfter);
  // OK wrote the segment back: the type survives a redraw.
  EXPECT_EQ(T_Line[d].LabSigNamePoz, "2000,5800," + std::to_string(c.nameTypeAfter) + ",");
  EXPECT_EQ(T_LineSS.live(), c.stateLabelAfter ? 1 : 0);
  EXPECT_EQ(ge().lblSigState.loaded(control(row)), c.stateLabelAfter);
  if (c.stateLabelAfter) {
    EXPECT_EQ(ge().lblSigState[control(row)].caption(), "0x3F/8");
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SingleSegment, ::testing::ValuesIn(kSingleCases),
                         [](const auto& info) { return caseName(info.index, info.param.name); });

// A right press on a state label, then "New..." of the canvas menu's Signal State Label: the
// pressed label's segment is the dialog's, not the selection an earlier press left. That segment
// has its label already, so the dialog moves on to the bus's next segment without one.
TEST_F(SignalLabelCommands, ARightPressOnAStateLabelMarksItsSegment) {
  const std::int32_t other = line(signal("E", 4), kOneSegment, "2000,5800,1,");
  const std::int32_t d = bus(kTwoSegments, "2000,2800,1,4100,3500,6,");
  ASSERT_TRUE(T_LineSS_Insert(d, 9001, 0, 2000, 2700, 1));
  draw();
  const std::int32_t first = rowsOf(d).front();
  selectSegment(rowsOf(other).front());

  backend->chooseNextPopupItem("mnu_PM_Canvas_SigStateNew");
  platform::Label& label = ge().lblSigState[control(first)];
  input().pressAt(label, 10, 10, platform::kRightButton);

  ASSERT_TRUE(frmDialog.isLoaded());
  EXPECT_EQ(globDialogMode, "NewLabelSignalState");
  EXPECT_EQ(globLabel_LineScrIDX, rowsOf(d).at(1));
  EXPECT_EQ(globNewDelete_LabelLSS_SelLineScr_IDX.NEW, 2);
  EXPECT_EQ(T_Signal_ID_LastSelect, busSignal);
  EXPECT_EQ(Tp_SelLineScr_cur, 2);
}

// "Edit" starts the in-place editing of the first shown name label.
TEST_F(SignalLabelCommands, EditOpensTheInPlaceEditorOnTheShownNameLabel) {
  const std::int32_t d = bus(kTwoSegments, "2000,2800,6,4100,3500,1,");
  draw();
  rightPressAndPick(kPressX, 3000, "mnu_PM_Signal_EditLSN");
  const std::int32_t second = control(rowsOf(d).back());
  EXPECT_EQ(globLblSigNameIDX, second);
  EXPECT_TRUE(ge().txtEditLabel.visible());
  EXPECT_EQ(globEditLabelKind, "lblSigName");
  EXPECT_FALSE(frmDialog.isLoaded());
}

// ---------------------------------------------------------------------------------------------
// The form of the state labels.

struct FormCase {
  const char* name;
  const char* value;
  std::uint8_t before;  // LabSigTip of both labels
  const char* item;     // "" the double-click on the first label
  std::uint8_t after;
  const char* caption;
  bool fullRepaint;
};

const FormCase kFormCases[] = {
    {"BinaryFromHex", "3F", 0, "mnu_PM_Signal_BinLSS", 1, "0b00111111/8", true},
    {"BinaryAgain", "3F", 1, "mnu_PM_Signal_BinLSS", 1, "0b00111111/8", true},
    {"HexFromBinary", "3F", 1, "mnu_PM_Signal_HexLSS", 0, "0x3F/8", true},
    {"DoubleClickOnHex", "3F", 0, "", 1, "0b00111111/8", false},
    {"DoubleClickOnBinary", "3F", 1, "", 0, "0x3F/8", false},
    {"UnknownInBinary", "X", 0, "mnu_PM_Signal_BinLSS", 1, "0bX/8", true},
    {"UnknownInHex", "X", 1, "mnu_PM_Signal_HexLSS", 0, "0xX/8", true},
};

class StateLabelForm : public SignalLabelCommands,
                       public ::testing::WithParamInterface<FormCase> {};

TEST_P(StateLabelForm, EveryLabelOfTheSignalTakesTheForm) {
  const FormCase& c = GetParam();
  const std::int32_t d = bus(kTwoSegments, "2000,2800,1,4100,3500,6,");
  T_Signal[busSignal].Stanje = c.value;
  const std::int32_t branch = line(busSignal, "4000,3500,1500,,", "4500,3300,6,", 0, "L", "V");
  ASSERT_TRUE(T_LineSS_Insert(d, 9001, c.before, 2000, 2700, 1));
  ASSERT_TRUE(T_LineSS_Insert(branch, 9002, c.before, 4500, 3300, 1));
  draw();
  Farbanje_linija();  // the refresh after drawing writes each label in its form
  // A mark in the navigation pane that only a full repaint takes away.
  ge().shpNavObject.load(999);

  if (*c.item == '\0') {
    globEditorMode = "Select";
    input().doubleClickAt(ge().lblSigState[T_LineSS[1].IDX_LabSigState], 10, 10);
  } else {
    rightPressAndPick(kPressX, 3000, c.item);
  }

  EXPECT_EQ(T_LineSS[1].LabSigTip, c.after);
  EXPECT_EQ(T_LineSS[2].LabSigTip, c.after);
  EXPECT_EQ(stateCaptions(), (std::vector<std::string>{c.caption, c.caption}));
  EXPECT_EQ(ge().shpNavObject.loaded(999), !c.fullRepaint);
}

INSTANTIATE_TEST_SUITE_P(Cases, StateLabelForm, ::testing::ValuesIn(kFormCases),
                         [](const auto& info) { return caseName(info.index, info.param.name); });

// A label of the signal on another screen takes the form in its record; the shown screen's label
// of the same control index, which belongs to another signal, keeps its caption.
TEST_F(SignalLabelCommands, TheFormLeavesTheControlsOfOtherSegmentsAlone) {
  const std::int32_t e = signal("E", 4);
  const std::int32_t shown = line(e, kOneSegment, "2000,5800,1,");
  ASSERT_TRUE(T_LineSS_Insert(shown, 9001, 0, 2000, 5700, 1));
  const std::int32_t eLabel = T_LineSS_LastIDX;
  const std::int32_t d = bus(kTwoSegments, "2000,2800,1,4100,3500,6,");
  ASSERT_TRUE(T_LineSS_Insert(d, 9002, 0, 2000, 2700, 1));
  const std::int32_t dLabel = T_LineSS_LastIDX;
  draw();
  // A line of D on another screen whose label carries E's control index.
  const std::int32_t eControl = control(rowsOf(shown).front());
  const std::int32_t elsewhere = line(busSignal, kOneSegment, "2000,5800,1,");
  T_Line[elsewhere].ID_T_Scr = 2;
  ASSERT_TRUE(T_LineSS_Insert(elsewhere, eControl, 0, 2000, 5700, 1));
  const std::int32_t farLabel = T_LineSS_LastIDX;
  ASSERT_EQ(ge().lblSigState[eControl].caption(), "0x0/4");

  rightPressAndPick(kPressX, 3000, "mnu_PM_Signal_BinLSS");

  EXPECT_EQ(T_LineSS[dLabel].LabSigTip, 1);
  EXPECT_EQ(T_LineSS[farLabel].LabSigTip, 1);
  EXPECT_EQ(T_LineSS[eLabel].LabSigTip, 0);
  EXPECT_EQ(ge().lblSigState[eControl].caption(), "0x0/4");
  EXPECT_EQ(ge().lblSigState[T_LineSS[dLabel].IDX_LabSigState].caption(), "0b00111111/8");
}

}  // namespace
}  // namespace kel::testing
