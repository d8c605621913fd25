// The signal label dialog as a user drives it: a right press on a segment, "New..." or
// "Delete..." of a label submenu, then the dialog's options, "Next" and the action button,
// segment by segment, and OK; the name-label types and state-label records that stay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/frm_mdi.h"
#include "core/main_window_values.h"
#include "core/tables_signals.h"
#include "dialog/frm_dialog.h"
#include "dialog/signal_label_commands.h"
#include "dialog/signal_label_dialog.h"
#include "editor/popup_menus.h"
#include "files/project_state.h"
#include "platform/input.h"
#include "tests/app/signal_label_fixture.h"
#include "tests/common/param_names.h"

namespace kel::testing {
namespace {

using platform::input;

// Three segments: (1000,3000) right to (4000,3000), down to (4000,4000), right to (6000,4000).
constexpr char kThreeSegments[] = "1000,3000,3000,,,1000,2000,,";
// A press point on each of them.
constexpr double kPressX[] = {2500, 4000, 5000};
constexpr double kPressY[] = {3000, 3500, 4000};

// Name labels of the three segments with the types `a`, `b`, `c` (0..5 shown, 6 hidden).
std::string nameLabels(int a, int b, int c) {
  return "2000,2800," + std::to_string(a) + ",4100,3500," + std::to_string(b) + ",5000,3800," +
         std::to_string(c) + ",";
}

class LabelDialog : public SignalLabelCommands {
 protected:
  // The bus "D" of three segments drawn; its Tp_LineScr rows in segment order.
  void drawBus(const std::string& labels) {
    busLine = bus(kThreeSegments, labels);
    draw();
    rows = rowsOf(busLine);
    ASSERT_EQ(rows.size(), 3u);
  }
  // Right press on segment `segment` (0..2) and the item `item` of the signal menu.
  void open(int segment, const char* item) {
    rightPressAndPick(kPressX[segment], kPressY[segment], item);
    ASSERT_TRUE(frmDialog.isLoaded());
    ASSERT_TRUE(frmDialog->isShown());
  }
  FrmDialog& dialog() { return *frmDialog; }
  // The segment (0..2) the dialog marks; -1 another row.
  int marked() const {
    for (int s = 0; s < 3; ++s)
      if (rows[s] == globLabel_LineScrIDX) return s;
    return -1;
  }
  bool nameShown(int segment) { return ge().lblSigName[control(rows[segment])].visible(); }
  std::string buttons() {
    FrmDialog& d = dialog();
    return std::string(d.cmdLab[0].enabled() ? "Next" : "-") + " " +
           (d.cmdLab[1].enabled() ? d.cmdLab[1].caption() : "-") + " | " +
           (d.optLS[0].enabled() ? "Create" : "-") + (d.optLS[0].value() ? "*" : "") + " " +
           (d.optLS[1].enabled() ? "Delete" : "-") + (d.optLS[1].value() ? "*" : "");
  }
  std::int32_t busLine = 0;
  std::vector<std::int32_t> rows;
};

// ---------------------------------------------------------------------------------------------
// Name labels.

// Three hidden name labels, "New..." on the second: Create walks on and wraps to the first; the
// last Create leaves nothing to offer, and "Delete" is then selectable.
TEST_F(LabelDialog, CreateWalksTheSegmentsAndWrapsAround) {
  drawBus(nameLabels(6, 6, 6));
  open(1, "mnu_PM_Signal_NewLSN");
  EXPECT_EQ(marked(), 1);
  EXPECT_EQ(buttons(), "Next Create | Create* Delete");

  struct Step {
    std::vector<bool> shown;
    int marked;
    const char* buttons;
  };
  const Step steps[] = {
      {{false, true, false}, 2, "Next Create | Create* Delete"},
      {{false, true, true}, 0, "Next Create | Create* Delete"},
      {{true, true, true}, 0, "- - | Create* Delete"},
  };
  for (const Step& step : steps) {
    input().clickButton(dialog().cmdLab[1]);
    EXPECT_EQ((std::vector<bool>{nameShown(0), nameShown(1), nameShown(2)}), step.shown);
    EXPECT_EQ(marked(), step.marked);
    EXPECT_EQ(buttons(), step.buttons);
  }
  // Nothing reaches the lines before OK.
  EXPECT_EQ(T_Line[busLine].LabSigNamePoz, nameLabels(6, 6, 6));
  input().clickButton(dialog().OKButton);
  EXPECT_FALSE(frmDialog.isLoaded());
  EXPECT_EQ(T_Line[busLine].LabSigNamePoz, nameLabels(1, 1, 1));
}

// "New..." on a segment whose label shows: the mark moves on to the next hidden one, wrapping.
struct MoveCase {
  const char* name;
  int a, b, c;  // name-label types of the three segments
  int pressed;  // the segment right-pressed
  int marked;   // the segment the dialog marks
};

const MoveCase kMoveCases[] = {
    {"ToTheNext", 1, 1, 6, 1, 2},
    {"SkipsShownOnes", 1, 1, 6, 0, 2},
    {"WrapsToTheFirst", 6, 1, 1, 1, 0},
    {"WrapsPastShownOnes", 1, 6, 1, 2, 1},
};

class NameNewOnShownLabel : public LabelDialog, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(NameNewOnShownLabel, MarksTheNextHiddenOne) {
  const MoveCase& c = GetParam();
  drawBus(nameLabels(c.a, c.b, c.c));
  open(c.pressed, "mnu_PM_Signal_NewLSN");
  EXPECT_EQ(marked(), c.marked);
  EXPECT_EQ(globLabel_LineConnIDX, control(rows[c.marked]));
  EXPECT_EQ(buttons(), "Next Create | Create* Delete");
  EXPECT_TRUE(ge().shpGrpObjSelect.visible());
}

INSTANTIATE_TEST_SUITE_P(Cases, NameNewOnShownLabel, ::testing::ValuesIn(kMoveCases),
                         [](const auto& info) { return caseName(info.index, info.param.name); });

// Create → Delete while the marked segment shows its label: the action is offered there and the
// mark stays; Delete hides label and overline and writes type 6; after OK, saving and opening
// the project again, the label stays hidden.
TEST_F(LabelDialog, DeleteAfterSwitchingHidesTheMarkedLabelForGood) {
  drawBus(nameLabels(1, 6, 1));
  T_Signal[busSignal].SigNotSign = 1;
  open(1, "mnu_PM_Signal_NewLSN");
  input().clickButton(dialog().cmdLab[1]);  // the only hidden one: nothing more to create
  ASSERT_EQ(buttons(), "- - | Create* Delete");
  const std::int32_t row = rows[1];
  EXPECT_TRUE(ge().lineSigNameNot[control(row)].visible());  // the name is inverted

  input().clickButton(dialog().optLS[1]);
  EXPECT_EQ(buttons(), "Next Delete | Create Delete*");
  EXPECT_EQ(marked(), 1);

  input().clickButton(dialog().cmdLab[1]);
  EXPECT_FALSE(nameShown(1));
  EXPECT_FALSE(ge().lineSigNameNot[control(row)].visible());
  EXPECT_EQ(Tp_LineScr[row].LSNameTip, 6);
  EXPECT_EQ(Tp_SelLineScr[2].LSNameTip, 6);
  EXPECT_EQ(marked(), 2);  // Next moved on to the next shown label
  input().clickButton(dialog().OKButton);
  EXPECT_EQ(T_Line[busLine].LabSigNamePoz, nameLabels(1, 6, 1));

  backend->answerNextFileDialog((folder / "labels.tln").string());
  frmMDI->mnu_File_SaveProjectAs.raiseMenuClick();
  ASSERT_EQ(globExportProjectOK, -1);
  backend->answerNextFileDialog((folder / "labels.tln").string());
  frmMDI->mnu_File_OpenProject.raiseMenuClick();
  ASSERT_EQ(globOpenProjectOK, -1);
  rows = rowsOf(busLine);
  EXPECT_EQ((std::vector<bool>{nameShown(0), nameShown(1), nameShown(2)}),
            (std::vector<bool>{true, false, true}));
}

// A created name label carries its overline exactly when the signal's name is inverted.
class CreatedOverline : public LabelDialog, public ::testing::WithParamInterface<bool> {};

TEST_P(CreatedOverline, FollowsTheInvertedName) {
  drawBus(nameLabels(6, 6, 1));
  T_Signal[busSignal].SigNotSign = GetParam() ? 1 : 0;
  open(0, "mnu_PM_Signal_NewLSN");
  input().clickButton(dialog().cmdLab[1]);
  EXPECT_TRUE(nameShown(0));
  EXPECT_EQ(ge().lineSigNameNot[control(rows[0])].visible(), GetParam());
  EXPECT_EQ(Tp_LineScr[rows[0]].LSNameTip, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, CreatedOverline, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Inverted" : "Plain"; });

// ---------------------------------------------------------------------------------------------
// State labels.

std::vector<std::int32_t> labelRecords() {
  std::vector<std::int32_t> out;
  for (std::int32_t r = 1; r <= T_LineSS.cur; ++r)
    if (T_LineSS.isLive(r)) out.push_back(r);
  return out;
}

// Create makes the record and the control of each segment in turn; Delete frees them again;
// after the last one only Create is left to choose.
TEST_F(LabelDialog, StateLabelsAreMadeAndFreedSegmentBySegment) {
  drawBus(nameLabels(1, 1, 1));
  open(1, "mnu_PM_Signal_NewLSS");
  EXPECT_EQ(buttons(), "Next Create | Create* Delete");
  const int order[] = {1, 2, 0};
  for (int n = 0; n < 3; ++n) {
    const int segment = order[n];
    ASSERT_EQ(marked(), segment);
    input().clickButton(dialog().cmdLab[1]);
    const std::int32_t record = Tp_SelLineScr[segment + 1].LSS_Idx;
    ASSERT_GT(record, 0);
    EXPECT_EQ(T_LineSS[record].ID_T_Line, busLine);
    EXPECT_EQ(T_LineSS[record].IDX_LabSigState, control(rows[segment]));
    EXPECT_TRUE(ge().lblSigState.loaded(control(rows[segment])));
  }
  EXPECT_EQ(labelRecords().size(), 3u);
  EXPECT_EQ(buttons(), "- - | Create* Delete");

  input().clickButton(dialog().optLS[1]);
  EXPECT_EQ(buttons(), "Next Delete | Create Delete*");
  for (int n = 0; n < 3; ++n) {
    const int segment = marked();
    ASSERT_GE(segment, 0);
    input().clickButton(dialog().cmdLab[1]);
    EXPECT_EQ(Tp_SelLineScr[segment + 1].LSS_Idx, 0);
    EXPECT_FALSE(ge().lblSigState.loaded(control(rows[segment])));
  }
  EXPECT_TRUE(labelRecords().empty());
  EXPECT_EQ(buttons(), "- - | Create Delete*");
  // Create offers the segments again.
  input().clickButton(dialog().optLS[0]);
  EXPECT_EQ(buttons(), "Next Create | Create* Delete");
  input().clickButton(dialog().OKButton);
  EXPECT_FALSE(frmDialog.isLoaded());
}

// A 1-bit signal never offers the state items.
TEST_F(LabelDialog, AOneBitSignalHasNoStateItems) {
  busLine = line(signal("B", 1), kThreeSegments, nameLabels(1, 1, 1));
  draw();
  rightPressAndPick(kPressX[1], kPressY[1], "");
  EXPECT_FALSE(item("mnu_PM_Signal_NewLSS").enabled());
  EXPECT_FALSE(item("mnu_PM_Signal_DeleteLSS").enabled());
}

// A full state-label table: Create makes nothing and leaves the segment unlabelled, so it can
// still be created later; nothing else is counted as labelled.
TEST_F(LabelDialog, AFullStateTableLeavesTheSegmentUnlabelled) {
  drawBus(nameLabels(1, 1, 1));
  // The table filled by the labels of a line on another screen.
  ASSERT_TRUE(T_Line_Insert("V", "V", 0, 0, 0, 0, signal("E", 4), 0, 0, 0, "1000,8000,1000,,",
                            "1200,7800,6,", 2, 0));
  const std::int32_t other = T_Line_LastIDX;
  while (T_LineSS_Insert(other, 0, 0, 0, 0, 1)) {
  }
  const std::int32_t live = static_cast<std::int32_t>(labelRecords().size());
  open(1, "mnu_PM_Signal_NewLSS");
  input().clickButton(dialog().cmdLab[1]);
  EXPECT_EQ(Tp_SelLineScr[2].LSS_Idx, 0);
  EXPECT_EQ(static_cast<std::int32_t>(labelRecords().size()), live);
  EXPECT_FALSE(ge().lblSigState.loaded(control(rows[1])));
  EXPECT_EQ(marked(), 2);  // the next segment is offered
  EXPECT_TRUE(dialog().cmdLab[1].enabled());
}

}  // namespace
}  // namespace kel::testing
