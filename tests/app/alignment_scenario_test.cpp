// Tidying a schematic as a user does it: a rubber band around some objects, a right press on one
// of them and an item of its alignment menu, Edit > Undo through the main menu; and a signal's
// name or state label put onto its segment from the signal menu, kept after save and open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/frm_mdi.h"
#include "commands/alignment.h"
#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "design/line_geometry.h"
#include "design/object_insert.h"
#include "editor/editor_modes.h"
#include "editor/frm_ge.h"
#include "files/project_reader.h"
#include "files/project_state.h"
#include "platform/input.h"
#include "platform/rounding.h"
#include "platform/services.h"
#include "render/selection_frames.h"
#include "tests/app/canvas_scenario_fixture.h"

namespace kel::testing {
namespace {

using platform::input;

// ---------------------------------------------------------------------------------------------
// The label arithmetic: the grid and the new Left and Top.

struct SnapCase {
  const char* name;
  double value;
  std::int32_t want;
};

class AlignSnap : public ::testing::TestWithParam<SnapCase> {};

TEST_P(AlignSnap, RoundsThenTakesTheGridStepBelow) {
  EXPECT_EQ(fn_AlignSnap(GetParam().value), GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(Values, AlignSnap,
                         ::testing::Values(SnapCase{"Fraction", 1402.4, 1395},
                                           SnapCase{"OnTheGrid", 2700, 2700},
                                           SnapCase{"NegativeGoesDown", -7, -15},
                                           SnapCase{"HalfRoundsFirst", 1409.6, 1410}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LeftTopCase {
  const char* name;
  const char* word;
  const char* orientation;
  std::int32_t x1, y1, x2, y2;
  std::int32_t wantLeft, wantTop;  // from Left 111, Top 222, a caption of 600 by 200
};

class AlignLeftTop : public ::testing::TestWithParam<LeftTopCase> {};

TEST_P(AlignLeftTop, CentresTheCaptionOnTheSegment) {
  const LeftTopCase& c = GetParam();
  const AlignedLeftTop got = Taster_mnu_PM_Canvas_LsnLss_AlignLeftTop(
      c.word, c.orientation, 111, 222, 600, 200, c.x1, c.y1, c.x2, c.y2);
  EXPECT_EQ(got.left, c.wantLeft);
  EXPECT_EQ(got.top, c.wantTop);
}

INSTANTIATE_TEST_SUITE_P(
    Segments, AlignLeftTop,
    ::testing::Values(
        LeftTopCase{"VerticalToLine", "AlignToLine", "VERT", 3000, 1000, 3000, 2000, 2700, 222},
        LeftTopCase{"VerticalToCenter", "AlignToCenter", "VERT", 3000, 1000, 3000, 2000, 2700,
                    1395},
        LeftTopCase{"UpwardsToCenter", "AlignToCenter", "VERT", 3000, 2000, 3000, 1000, 2700, 1395},
        LeftTopCase{"HorizontalToCenter", "AlignToCenter", "HORI", 1000, 2000, 3000, 2000, 1695,
                    1890},
        LeftTopCase{"HorizontalToLine", "AlignToLine", "HORI", 1000, 2000, 3000, 2000, 111, 1890},
        LeftTopCase{"Slanted", "AlignToCenter", "", 1000, 1000, 3000, 2000, 111, 222},
        LeftTopCase{"OtherWord", "AlignToSide", "HORI", 1000, 2000, 3000, 2000, 111, 222}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Group alignment.

class GroupAlignment : public CanvasScenario {
 protected:
  FrmGE& ge() { return frmGE.get(); }
  FrmMDI& mdi() { return *frmMDI; }
  // Places an AND gate at (left, top); returns its placement row.
  std::int32_t gate(std::int32_t left, std::int32_t top) {
    BazaPodataka_Object_Insert(fn_BazaPodataka_Object_Insert_TipObjekta("K-AND2"));
    EXPECT_EQ(globObjectInsertOK, -1);
    Ti_ScrObj[Ti_ScrObj.LastIDX].Left = left;
    Ti_ScrObj[Ti_ScrObj.LastIDX].Top = top;
    return Ti_ScrObj.LastIDX;
  }
  // The first output connector of the gate on `row` is wired to a signal.
  void wire(std::int32_t row) {
    const std::int32_t s = signal("Q" + std::to_string(row), 1);
    Ti_ObjSig[T_Object[Ti_ScrObj[row].ID_T_Obj].ID_Ti_ObjSig_IZL_od].ID_T_Signal = s;
  }
  // A rubber band drawn with the mouse from (x1, y1) to (x2, y2) in the "Select" mode.
  void band(double x1, double y1, double x2, double y2) {
    Taster_GraphEditor_mnu_PM_Canvas_EditMode("Select");
    input().pressAt(ge().picHW, x1, y1);
    input().moveAt(ge().picHW, x2, y2, platform::kLeftButton);
    input().releaseAt(ge().picHW, x2, y2);
  }
  // A right press on the picture of `row` choosing `item` of the menu it raises.
  void chooseOn(std::int32_t row, const std::string& item) {
    backend->chooseNextPopupItem(item);
    platform::Image& picture = ge().imgObject[Ti_ScrObj[row].ImageIDX];
    // One call: the press may unload the control (its pop-up deletes it).
    input().clickAt(picture, 30, 30, platform::kRightButton);
  }
  // Edit opened; the caption of its Undo item, " (off)" when disabled.
  std::string undoItem() {
    mdi().mnu_Edit.raiseMenuClick();
    return mdi().mnu_Edit_Undo.caption() + (mdi().mnu_Edit_Undo.enabled() ? "" : " (off)");
  }
  void editUndo() {
    mdi().mnu_Edit.raiseMenuClick();
    input().clickMenu(mdi().mnu_Edit_Undo);
  }
  struct Place {
    std::int32_t left, top;
    bool operator==(const Place&) const = default;
  };
  // The size of the picture of `row`.
  std::int32_t width(std::int32_t row) {
    return roundHalfEven(ge().imgObject[Ti_ScrObj[row].ImageIDX].width());
  }
  std::int32_t height(std::int32_t row) {
    return roundHalfEven(ge().imgObject[Ti_ScrObj[row].ImageIDX].height());
  }
  // Placement and picture of `row`, which must agree.
  Place place(std::int32_t row) {
    const ScrObjRecord& p = Ti_ScrObj[row];
    const platform::Image& picture = ge().imgObject[p.ImageIDX];
    EXPECT_EQ(roundHalfEven(picture.left()), p.Left) << "row " << row;
    EXPECT_EQ(roundHalfEven(picture.top()), p.Top) << "row " << row;
    return {p.Left, p.Top};
  }
};

TEST_F(GroupAlignment, AlignRightThenUndoThroughEdit) {
  const std::int32_t a = gate(1000, 1500), b = gate(1500, 3000), wired = gate(2000, 4500);
  const std::int32_t ref = gate(5000, 2200);
  wire(wired);
  draw();
  band(500, 1000, 7000, 6000);
  ASSERT_TRUE(GroupSelectionShown());
  ASSERT_EQ(T_Object[Ti_ScrObj[wired].ID_T_Obj].Aux1, -1);
  globProjectChanged = 0;

  chooseOn(ref, "mnu_PM_Special_AlignRight");
  const std::int32_t right = Ti_ScrObj[ref].Left + width(ref);
  for (std::int32_t row : {a, b}) EXPECT_EQ(place(row).left + width(row), right);
  EXPECT_EQ(place(a).top, 1500);  // one axis only
  EXPECT_EQ(place(b).top, 3000);
  EXPECT_EQ(place(ref), (Place{5000, 2200}));
  EXPECT_EQ(place(wired), (Place{2000, 4500}));           // connected: stays
  EXPECT_EQ(T_Object[Ti_ScrObj[a].ID_T_Obj].Aux1, 1000);  // the old Left
  EXPECT_FALSE(GroupSelectionShown());
  EXPECT_FALSE(ge().shpEdgeObjSelect.loaded(1));
  EXPECT_EQ(globProjectChanged, -1);

  EXPECT_EQ(undoItem(), "Undo Alignment");
  editUndo();
  EXPECT_EQ(place(a), (Place{1000, 1500}));
  EXPECT_EQ(place(b), (Place{1500, 3000}));
  EXPECT_EQ(place(ref), (Place{5000, 2200}));
  EXPECT_EQ(place(wired), (Place{2000, 4500}));
  EXPECT_EQ(undoItem(), "Undo (off)");
}

// A right press on an object outside the group is an ordinary press: the object pop-up opens
// and clears the group, its frame and every corner mark; the click of the release then selects
// the pressed object, whose four marks are the only ones.
TEST_F(GroupAlignment, ARightPressOutsideTheGroupClearsTheGroupAndItsMarks) {
  gate(1000, 1500);
  gate(1500, 3000);
  const std::int32_t outside = gate(9000, 2000);
  draw();
  band(500, 1000, 7000, 6000);
  ASSERT_TRUE(GroupSelectionShown());
  ASSERT_TRUE(ge().shpEdgeObjSelect.loaded(8));  // four marks for each of the two members
  auto marks = [this] {
    std::vector<std::string> at;
    for (const platform::Shape* mark : ge().shpEdgeObjSelect.elements())
      if (mark->index() > 0)
        at.push_back(std::to_string(mark->index()) + "@" + std::to_string(mark->left()) + "," +
                     std::to_string(mark->top()));
    return at;
  };

  platform::Image& picture = ge().imgObject[Ti_ScrObj[outside].ImageIDX];
  input().pressAt(picture, 30, 30, platform::kRightButton);
  ASSERT_FALSE(backend->popups().empty());
  EXPECT_EQ(backend->popups().back().menu, "mnu_PM_Object");
  EXPECT_FALSE(GroupSelectionShown());
  EXPECT_EQ(marks(), std::vector<std::string>{});
  input().releaseAt(picture, 30, 30, platform::kRightButton);
  EXPECT_FALSE(GroupSelectionShown());
  const double left = picture.left(), top = picture.top();
  const double right = left + picture.width(), bottom = top + picture.height();
  const double size = ge().shpEdgeObjSelect[0].width();
  auto at = [](int mark, double x, double y) {
    return std::to_string(mark) + "@" + std::to_string(x) + "," + std::to_string(y);
  };
  EXPECT_EQ(marks(),
            (std::vector<std::string>{
                at(1, left - size - 20, top - size - 20), at(2, right + 10, top - size - 20),
                at(3, left - size - 20, bottom + 10), at(4, right + 10, bottom + 10)}));
}

// An object aligned by an earlier alignment still holds its old coordinate in its mark when the
// next group is made by clicks; Undo of the next alignment must not move it.
TEST_F(GroupAlignment, UndoPutsBackOnlyWhatTheLastAlignmentMoved) {
  const std::int32_t a = gate(1000, 1500), b = gate(3000, 4000), ref = gate(5000, 2200);
  draw();
  band(500, 1000, 7000, 6000);
  chooseOn(ref, "mnu_PM_Special_AlignLeft");
  ASSERT_EQ(place(a), (Place{5000, 1500}));
  // The next group, as clicks leave it: b and ref members, a's mark still 1000 (its old Left).
  band(4500, 1000, 7000, 6000);
  T_Object[Ti_ScrObj[a].ID_T_Obj].Aux1 = 1000;
  ASSERT_TRUE(GroupSelectionShown());
  chooseOn(ref, "mnu_PM_Special_AlignTop");
  editUndo();
  EXPECT_EQ(place(a), (Place{5000, 1500}));
  EXPECT_EQ(place(b), (Place{5000, 4000}));
}

TEST_F(GroupAlignment, CancelKeepsThePendingUndoAndAGroupWithoutMovablesChangesNothing) {
  const std::int32_t a = gate(1000, 1500), ref = gate(5000, 2200);
  draw();
  band(500, 1000, 7000, 6000);
  chooseOn(ref, "mnu_PM_Special_AlignBottom");
  const std::int32_t bottom = Ti_ScrObj[ref].Top + height(ref);
  EXPECT_EQ(place(a).top + height(a), bottom);
  band(500, 1000, 7000, 6000);
  chooseOn(ref, "mnu_PM_Special_AlignCancel");
  EXPECT_FALSE(GroupSelectionShown());
  EXPECT_EQ(globAlignUndoWord, "");  // the press on the canvas for the band cleared the undo
  // Cancel itself leaves a pending undo alone.
  globAlignUndoWord = "Bottom";
  globUndoKind = 1;
  Taster_mnu_PM_Special_Alignment("Cancel");
  EXPECT_EQ(undoItem(), "Undo Alignment");

  // Every member wired: nothing moves, the changed flag stays.
  wire(a);
  wire(ref);
  band(500, 1000, 7000, 6000);
  globProjectChanged = 0;
  chooseOn(ref, "mnu_PM_Special_AlignTop");
  EXPECT_EQ(place(a).top + height(a), bottom);
  EXPECT_EQ(globProjectChanged, 0);
  EXPECT_FALSE(GroupSelectionShown());
}

// Everything drawn with an object keeps its offset from the picture: a Port Module's frame,
// caption, open-mode mark, port labels and spots, a gate's inversion circles.
TEST_F(GroupAlignment, AlignTopTakesWhatIsDrawnWithTheObjectAlongAndUndoBringsItBack) {
  backend->answerNextFileDialog(KEL_TEST_DATA_DIR "/showcase_counter.tln");
  frmMDI->mnu_File_OpenProject.raiseMenuClick();
  ASSERT_EQ(globOpenProjectOK, -1);
  waitForAlert();
  std::int32_t module = 0;
  for (std::int32_t r = 1; r <= Ti_ScrObj.cur; ++r) {
    const ScrObjRecord& p = Ti_ScrObj[r];
    if (p.VEntry == -1 && p.ID_T_Scr == Screen_ID_show &&
        T_Object[p.ID_T_Obj].ID_T_TObj == kTypeSubModule)
      module = r;
  }
  ASSERT_GT(module, 0);
  ASSERT_EQ(T_Object[Ti_ScrObj[module].ID_T_Obj].Stanje_Out_ps, "1");
  // Its ports freed, as if their lines had been deleted, so that it may move.
  for (std::int32_t r = 1; r <= Tp_SpSMC.cur; ++r)
    if (Tp_SpSMC[r].VEntry == -1 && Tp_SpSMC[r].ScrObj == module) Tp_SpSMC[r].PZauzet = 0;
  const std::int32_t inverted = gate(600, 300);
  T_Object[Ti_ScrObj[inverted].ID_T_Obj].ObjNotSign = "101";
  const std::int32_t ref = gate(700, 700);
  draw();

  // Every control drawn with the two objects, by its offset from its object's picture.
  const std::int16_t slot = Ti_ScrObj[module].ImageIDX;
  auto offsets = [&] {
    std::vector<std::string> all;
    auto add = [&](const platform::Control& c, std::int32_t row) {
      const platform::Image& picture = ge().imgObject[Ti_ScrObj[row].ImageIDX];
      all.push_back(c.name() + std::to_string(roundHalfEven(c.left() - picture.left())) + "," +
                    std::to_string(roundHalfEven(c.top() - picture.top())));
    };
    add(ge().shpObject[slot], module);
    add(ge().lblObject[slot], module);
    add(ge().shpOpenMode[slot], module);
    for (std::int32_t r = 1; r <= Tp_SpSMC.cur; ++r) {
      if (Tp_SpSMC[r].VEntry != -1 || Tp_SpSMC[r].ScrObj != module) continue;
      add(ge().lblSpSMConn[Tp_SpSMC[r].IDXlblSpSMConn], module);
      add(ge().shpSpSMConn[Tp_SpSMC[r].IDXlblSpSMConn], module);
    }
    for (std::int32_t r = 1; r <= Tp_ONC.cur; ++r)
      if (Tp_ONC[r].VEntry == -1 && Tp_ONC[r].Obj == Ti_ScrObj[inverted].ID_T_Obj)
        add(ge().shpObjNotConn[Tp_ONC[r].ONCIDX], inverted);
    return all;
  };
  const std::vector<std::string> before = offsets();
  ASSERT_GE(before.size(), 6u);
  const Place moduleAt = place(module), invertedAt = place(inverted);

  band(300, 200, ge().picHW.width() - 300, ge().picHW.height() - 300);
  ASSERT_EQ(T_Object[Ti_ScrObj[module].ID_T_Obj].Aux1, 1);
  chooseOn(ref, "mnu_PM_Special_AlignTop");
  EXPECT_EQ(place(module), (Place{moduleAt.left, 700}));
  EXPECT_EQ(place(inverted), (Place{600, 700}));
  EXPECT_EQ(offsets(), before);

  editUndo();
  EXPECT_EQ(place(module), moduleAt);
  EXPECT_EQ(place(inverted), invertedAt);
  EXPECT_EQ(offsets(), before);
}

// ---------------------------------------------------------------------------------------------
// Label alignment.

class LabelAlignment : public CanvasScenario {
 protected:
  FrmGE& ge() { return frmGE.get(); }
  // A one-segment line of a new signal with a shown name label at (labelX, labelY) and a state
  // label at the same place; returns the line.
  std::int32_t labelledLine(const std::string& path, std::int32_t labelX, std::int32_t labelY) {
    const std::int32_t s = signal("DATA", 4);
    const std::int32_t l =
        line(s, path, std::to_string(labelX) + "," + std::to_string(labelY) + ",1,");
    // The drawing gives the state label its control index.
    EXPECT_TRUE(T_LineSS_Insert(l, 9001, 0, labelX, labelY + 400, 1));
    draw();
    return l;
  }
  std::int32_t tw(const platform::Label& label) {
    return roundHalfEven(platform::services().textWidth(label.font(), label.caption()));
  }
  std::int32_t th(const platform::Label& label) {
    return roundHalfEven(platform::services().textHeight(label.font(), label.caption()));
  }
  // A right press on the canvas point (x, y) of a segment choosing `item` of the signal menu.
  void choose(double x, double y, const std::string& item) {
    backend->chooseNextPopupItem(item);
    input().clickAt(ge().picHW, x, y, platform::kRightButton);
  }
};

struct LabelCase {
  const char* name;
  const char* item;
  const char* path;
  bool vertical;
  bool centre;
};

class LabelOnSegment : public LabelAlignment, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(LabelOnSegment, CentresTheLabelAndKeepsItInTheRecords) {
  const LabelCase& c = GetParam();
  const std::int32_t l = labelledLine(c.path, 3300, 1200);
  const std::int32_t row = rowsOf(l).front();
  const std::int16_t index = Tp_LineScr[row].IdxLineConn;
  const bool name = std::string(c.item).find("LSN") != std::string::npos;
  platform::Label& label = name ? ge().lblSigName[index] : ge().lblSigState[index];
  ASSERT_TRUE(label.visible());
  label.move(c.vertical ? 3100 : 1500, c.vertical ? 1300 : 2100);  // near the segment
  const std::int32_t w = tw(label), h = th(label);
  const std::int32_t oldLeft = roundHalfEven(label.left()), oldTop = roundHalfEven(label.top());
  globProjectChanged = 0;
  choose(c.vertical ? 3000 : 2000, c.vertical ? 1500 : 2000, c.item);
  // Vertical (3000, 1000)-(3000, 2000); horizontal (1000, 2000)-(3000, 2000).
  std::int32_t left = oldLeft, top = oldTop;
  if (c.vertical) {
    left = fn_AlignSnap(3000 - w / 2.0);
    if (c.centre) top = fn_AlignSnap(1000 + (1000 - h) / 2.0);
  } else {
    top = fn_AlignSnap(2000 - h / 2.0);
    if (c.centre) left = fn_AlignSnap(1000 + (2000 - w) / 2.0);
  }
  EXPECT_EQ(roundHalfEven(label.left()), left);
  EXPECT_EQ(roundHalfEven(label.top()), top);
  EXPECT_EQ(globProjectChanged, -1);
  EXPECT_FALSE(ge().shpGrpObjSelect.visible());  // the pop-up clean-up took the frame away
  if (name) {
    EXPECT_EQ(Tp_LineScr[row].LSNameX, left);
    EXPECT_EQ(Tp_LineScr[row].LSNameY, top);
  } else {
    EXPECT_EQ(T_LineSS[1].LabSigStateX, left);
    EXPECT_EQ(T_LineSS[1].LabSigStateY, top);
  }

  // Saved and opened again, the label stands where it was put.
  backend->answerNextFileDialog((folder / "aligned.tln").string());
  frmMDI->mnu_File_SaveProjectAs.raiseMenuClick();
  ASSERT_EQ(globExportProjectOK, -1);
  globProjectChanged = 0;
  backend->answerNextFileDialog((folder / "aligned.tln").string());
  frmMDI->mnu_File_OpenProject.raiseMenuClick();
  ASSERT_EQ(globOpenProjectOK, -1);
  const std::int32_t reopened = rowsOf(l).front();
  const std::int16_t again = Tp_LineScr[reopened].IdxLineConn;
  const platform::Label& shown = name ? ge().lblSigName[again] : ge().lblSigState[again];
  EXPECT_EQ(roundHalfEven(shown.left()), left);
  EXPECT_EQ(roundHalfEven(shown.top()), top);
}

INSTANTIATE_TEST_SUITE_P(
    Items, LabelOnSegment,
    ::testing::Values(LabelCase{"NameToLineVertical", "mnu_PM_Signal_LSN_AlignLine",
                                "3000,1000,,1000,", true, false},
                      LabelCase{"NameToCenterVertical", "mnu_PM_Signal_LSN_AlignCen",
                                "3000,1000,,1000,", true, true},
                      LabelCase{"NameToCenterHorizontal", "mnu_PM_Signal_LSN_AlignCen",
                                "1000,2000,2000,,", false, true},
                      LabelCase{"StateToLineHorizontal", "mnu_PM_Signal_LSS_AlignLine",
                                "1000,2000,2000,,", false, false},
                      LabelCase{"StateToCenterVertical", "mnu_PM_Signal_LSS_AlignCen",
                                "3000,1000,,1000,", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LabelAlignment, SlantedSegmentLeavesTheLabel) {
  const std::int32_t l = labelledLine("1000,1000,2000,1000,", 2000, 900);
  const std::int32_t row = rowsOf(l).front();
  platform::Label& label = ge().lblSigName[Tp_LineScr[row].IdxLineConn];
  const double left = label.left(), top = label.top();
  choose(2000, 1500, "mnu_PM_Signal_LSN_AlignCen");
  EXPECT_EQ(label.left(), left);
  EXPECT_EQ(label.top(), top);
}

TEST_F(LabelAlignment, NearTheMarginTheBoxIsPushedInside) {
  // A vertical segment 100 twips inside the margin: half of the caption would lie beyond it.
  const std::int32_t x = globCanvasMargin + 100;
  const std::int32_t l = labelledLine(std::to_string(x) + ",1000,,1000,", x + 300, 1200);
  const std::int32_t row = rowsOf(l).front();
  platform::Label& label = ge().lblSigName[Tp_LineScr[row].IdxLineConn];
  ASSERT_GT(tw(label) / 2, 100);
  choose(x, 1500, "mnu_PM_Signal_LSN_AlignLine");
  EXPECT_EQ(roundHalfEven(label.left()), globCanvasMargin);
}

}  // namespace
}  // namespace kel::testing
