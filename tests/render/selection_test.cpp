// Selection of objects and signals: the globals, corner marks and z-order an object selection
// leaves, the selector after a deselection, the reselection after a deletion, a signal's
// highlight with bus members found through ConnBUS, and the selected-line table with its
// capacity.
#include "render/selection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/editor_window_values.h"
#include "core/type_codes.h"
#include "design/object_delete.h"
#include "design/object_insert.h"
#include "files/project_reader.h"
#include "render/property_panel.h"
#include "signals/screen_teardown.h"
#include "tests/common/param_names.h"
#include "tests/render/screen_fixture.h"

namespace kel {
namespace {

using testing::ShownScreen;

constexpr std::int16_t kAnd2 = 106;
constexpr int kScreenEntry = 1;
constexpr int kObjectsEntry = 2;
constexpr std::int16_t kSignalRowCount = 24;
constexpr std::int16_t kObjectRowCount = 15;
constexpr std::int16_t kVisible = -1;

// The colour of a selected signal's segments and dots.
platform::Rgb highlight() { return platform::rgb(192, 192, 0); }

// The names of the `count` frontmost controls on the canvas, back to front.
std::vector<std::string> frontmost(const FrmGE& ge, std::size_t count) {
  const std::vector<platform::Control*>& all = ge.picHW.windowlessChildren();
  std::vector<std::string> names;
  for (std::size_t i = all.size() - std::min(count, all.size()); i < all.size(); ++i)
    names.push_back(all[i]->qualifiedName());
  return names;
}

// The shown segments whose line control has the highlight, by T_Line index and row order.
std::vector<std::int32_t> highlightedLines(const FrmGE& ge) {
  std::vector<std::int32_t> lines;
  for (std::int32_t row = 1; row <= Tp_LineScr.cur; ++row) {
    const LineScrRecord& segment = Tp_LineScr[row];
    if (segment.VEntry == -1 && ge.LineConn[segment.IdxLineConn].borderColor() == highlight())
      lines.push_back(segment.Line);
  }
  return lines;
}

// The T_Line index of every Tp_SelLineScr row, in order.
std::vector<std::int32_t> selectedLines() {
  std::vector<std::int32_t> lines;
  for (std::int32_t row = 1; row <= Tp_SelLineScr_cur; ++row)
    lines.push_back(Tp_SelLineScr[row].Line);
  return lines;
}

// The n-th shown segment row (from 1) of T_Line `line`; 0 when there is none.
std::int32_t segmentRow(std::int32_t line, int n) {
  for (std::int32_t row = 1; row <= Tp_LineScr.cur; ++row) {
    if (Tp_LineScr[row].VEntry == -1 && Tp_LineScr[row].Line == line && --n == 0) return row;
  }
  return 0;
}

// What the hit test leaves for a press on segment row `row`.
void hitSegment(std::int32_t row) {
  globSelLineScrIDX = row;
  globSelLineConnIDX = Tp_LineScr[row].IdxLineConn;
}

// The showcase counter as opened: pictures 1 to 6 gates and flip-flops, picture 7 the Half Adder
// (a Port Module with the ports A, B, S and C); a screen start and end port at pictures 8 and 9
// and an AND gate at picture 10 are added.
class ShowcaseSelection : public ShownScreen {
 protected:
  static constexpr std::int16_t kGate = 4;
  static constexpr std::int16_t kFlipFlop = 5;
  static constexpr std::int16_t kHalfAdder = 7;
  static constexpr std::int16_t kStartPort = 8;
  static constexpr std::int16_t kEndPort = 9;
  static constexpr std::int16_t kLastGate = 10;

  void SetUp() override {
    ShownScreen::SetUp();
    frmGE.unload();  // loaded anew, the window fills its window services again
    window = &frmGE.get();
    ImEx_ImportProject(KEL_TEST_DATA_DIR "/showcase_counter.tln", "NonStartUp");
    for (const std::int16_t type :
         {std::int16_t{kTypeScreenStartPort}, std::int16_t{kTypeScreenEndPort}, kAnd2}) {
      BazaPodataka_Object_Insert(type);
      ASSERT_EQ(globObjectInsertOK, -1);
    }
    Restauracije_seme_clear_all(Screen_ID_show);
    restore();
    ASSERT_EQ(Tp_Image_cur, kLastGate);
    ASSERT_EQ(T_Object[objectOf(kStartPort)].ID_T_TObj, kTypeScreenStartPort);
  }
  void select(std::int16_t picture, std::int16_t marksVisible = kVisible) {
    GraphEdit_Reselect_Object(picture, marksVisible);
  }
  std::int32_t objectOf(std::int16_t picture) const {
    return Ti_ScrObj[Tp_Image[picture].ScrObj].ID_T_Obj;
  }
  std::vector<int> marks() const {
    std::vector<int> loaded = window->shpEdgeObjSelect.indexes();
    loaded.erase(loaded.begin());
    return loaded;
  }
};

TEST_F(ShowcaseSelection, AnObjectIsFramedAndShownInThePanel) {
  select(kGate);
  EXPECT_EQ(globSelObjImageIDX, kGate);
  EXPECT_EQ(globSelObjectIDX, objectOf(kGate));
  EXPECT_EQ(globPrevSelObjImageIDX, kGate);
  ASSERT_EQ(marks(), (std::vector<int>{1, 2, 3, 4}));
  const platform::Image& picture = window->imgObject[kGate];
  EXPECT_EQ(window->shpEdgeObjSelect[1].left(), picture.left() - 140);  // mark 120 and gap 20
  EXPECT_EQ(window->shpEdgeObjSelect[4].top(), picture.top() + picture.height() + 10);
  EXPECT_TRUE(window->shpEdgeObjSelect[4].visible());
  EXPECT_EQ(frontmost(*window, 4).front(), "shpEdgeObjSelect(1)");
  EXPECT_EQ(window->cmbMPProp.listIndex(), kObjectsEntry);
  EXPECT_EQ(globPropRowCount, kObjectRowCount);

  select(kFlipFlop, 0);  // marks drawn hidden
  EXPECT_EQ(marks(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_FALSE(window->shpEdgeObjSelect[1].visible());
  EXPECT_EQ(window->shpEdgeObjSelect[1].left(), window->imgObject[kFlipFlop].left() - 140);
}

TEST_F(ShowcaseSelection, APortModuleRisesWithItsPortsBeneathTheMarks) {
  select(kHalfAdder);
  EXPECT_EQ(frontmost(*window, 16),
            (std::vector<std::string>{
                "imgObject(7)", "shpObject(7)", "lblObject(7)", "shpOpenMode(7)", "lblSpSMConn(1)",
                "shpSpSMConn(1)", "lblSpSMConn(2)", "shpSpSMConn(2)", "lblSpSMConn(3)",
                "shpSpSMConn(3)", "lblSpSMConn(4)", "shpSpSMConn(4)", "shpEdgeObjSelect(1)",
                "shpEdgeObjSelect(2)", "shpEdgeObjSelect(3)", "shpEdgeObjSelect(4)"}));
  EXPECT_EQ(globPropRowCount, 7);  // the sub-module rows
}

TEST_F(ShowcaseSelection, KneeMarkersOfASignalBeingDrawnStayOnTop) {
  for (int point = 1; point <= 2; ++point) {
    ASSERT_TRUE(Tp_SSPoint_Insert(1000 * point, 1000, "O"));
    window->shpSigPoint.load(point);
  }
  const std::vector<std::string> knees{"shpSigPoint(1)", "shpSigPoint(2)"};
  select(kGate);
  EXPECT_EQ(frontmost(*window, 2), knees);
  window->imgObject[kGate].zOrder(0);
  select(0);
  EXPECT_EQ(frontmost(*window, 2), knees);
}

// A run of selections, then a deselection (picture 0).
struct DeselectCase {
  const char* name;
  std::vector<std::int16_t> pictures;
  std::int16_t previous;  // globPrevSelObjImageIDX after the run
  int entry;              // the selector after the deselection
  std::int16_t shown;     // globSelObjImageIDX after it (the panel takes the last object back)
};

class Deselection : public ShowcaseSelection, public ::testing::WithParamInterface<DeselectCase> {};

TEST_P(Deselection, TurnsTheSelectorByWhatWasSelectedLast) {
  const DeselectCase& c = GetParam();
  globPrevSelObjImageIDX = -1;  // as the window's load leaves it
  for (const std::int16_t picture : c.pictures) select(picture);
  EXPECT_EQ(globPrevSelObjImageIDX, c.previous);
  const std::int32_t lastObject = globSelObjectIDX;
  const std::vector<int> marksBefore = marks();
  select(0);
  EXPECT_EQ(window->cmbMPProp.listIndex(), c.entry);
  EXPECT_EQ(globSelObjImageIDX, c.shown);
  EXPECT_EQ(globSelObjectIDX, lastObject);
  EXPECT_EQ(marks(), marksBefore);  // removing the marks is the caller's business
}

INSTANTIATE_TEST_SUITE_P(
    Selection, Deselection,
    ::testing::Values(DeselectCase{"NothingEverSelected", {}, -1, kScreenEntry, 0},
                      DeselectCase{"AfterAnOrdinaryObject", {4}, 4, kObjectsEntry, 4},
                      DeselectCase{"AfterAPortThatFollowedAnObject", {4, 8}, 4, kScreenEntry, 0},
                      DeselectCase{"AfterAPortSelectedFirst", {9}, 9, kScreenEntry, 0},
                      DeselectCase{"AfterAnObjectThatFollowedAPort", {8, 5}, 5, kObjectsEntry, 5}),
    [](const auto& info) { return testing::nameWord(info.param.name); });

// The reselection after a deletion: the previous picture, the pictures gone, the object asked
// for (by its picture, 0 none) and the picture that ends selected (0 none).
struct ReselectCase {
  const char* name;
  std::int16_t previous;
  std::vector<std::int16_t> gone;
  std::int16_t objectOfPicture;
  std::int16_t selected;
};

class ReselectAfterDelete : public ShowcaseSelection,
                            public ::testing::WithParamInterface<ReselectCase> {};

TEST_P(ReselectAfterDelete, ChoosesOnePictureOrNone) {
  const ReselectCase& c = GetParam();
  const std::int32_t object = c.objectOfPicture > 0 ? objectOf(c.objectOfPicture) : 0;
  for (const std::int16_t picture : c.gone) Tp_Image[picture].VEntry = 0;
  globPrevSelObjImageIDX = c.previous;
  std::int16_t marksVisible = kVisible;
  GraphEdit_Reselect_Object_MinimalTpImage(object, marksVisible);
  EXPECT_EQ(globSelObjImageIDX, c.selected);
  if (c.selected > 0) {
    EXPECT_EQ(globSelObjectIDX, objectOf(c.selected));
  } else {
    EXPECT_EQ(window->cmbMPProp.listIndex(), kScreenEntry);  // nothing was ever selected
  }
}

INSTANTIATE_TEST_SUITE_P(
    Selection, ReselectAfterDelete,
    ::testing::Values(
        ReselectCase{"PreviousPictureWhileLive", 5, {}, 0, 5},
        ReselectCase{"SubModuleBeforeLowerObjects", 5, {5}, 0, 7},
        ReselectCase{"SubModuleWithoutPreviousPicture", -1, {}, 0, 7},
        ReselectCase{"FirstObjectThatIsNoScreenPort", -1, {1, 2, 3, 4, 5, 6, 7}, 0, 10},
        ReselectCase{"NothingWhenOnlyScreenPortsAreLeft", 2, {1, 2, 3, 4, 5, 6, 7, 10}, 0, 0},
        ReselectCase{"TheObjectAskedFor", 5, {}, 3, 3},
        ReselectCase{"NothingWhenTheObjectAskedForIsGone", 5, {3}, 3, 0}),
    [](const auto& info) { return testing::nameWord(info.param.name); });

TEST_F(ShowcaseSelection, DeletingASelectedPortSelectsBackTheObjectBeforeIt) {
  select(6);
  select(kStartPort);
  std::int16_t marksVisible = kVisible;
  BazaPodataka_Object_Delete(kStartPort, -1, -1, marksVisible);
  ASSERT_FALSE(Tp_Image.isLive(kStartPort));
  EXPECT_EQ(globSelObjImageIDX, 6);
  EXPECT_EQ(globSelObjectIDX, objectOf(6));
  EXPECT_EQ(window->shpEdgeObjSelect[1].left(), window->imgObject[6].left() - 140);
  EXPECT_EQ(window->cmbMPProp.listIndex(), kObjectsEntry);
}

TEST_F(ShowcaseSelection, ASegmentHighlightsEverySegmentAndDotOfItsSignal) {
  select(kGate);
  const std::int32_t q0 = T_Line[2].ID_T_Sig;  // Q0 runs on lines 1 and 2; line 2 ends on line 1
  ASSERT_EQ(T_Line[1].ID_T_Sig, q0);
  hitSegment(segmentRow(2, 1));
  GraphEdit_Reselect_Signal();
  EXPECT_EQ(T_Signal_ID_LastSelect, q0);
  EXPECT_EQ(globSelLineConnBUS, 0);
  EXPECT_EQ(globSelSegmentRow, 0);
  const std::vector<std::int32_t> q0Lines{1, 2, 2};  // one segment, then two
  EXPECT_EQ(selectedLines(), q0Lines);
  EXPECT_EQ(highlightedLines(*window), q0Lines);
  const std::int16_t dot = Tp_LineScr[segmentRow(2, 1)].sc1;
  ASSERT_GT(dot, 0);
  EXPECT_EQ(window->shpConn[dot].fillColor(), highlight());
  EXPECT_TRUE(marks().empty());
  EXPECT_EQ(globSelObjImageIDX, kGate);
  EXPECT_EQ(window->cmbMPProp.listIndex(), kObjectsEntry);
  EXPECT_EQ(globPropRowCount, kSignalRowCount);

  select(kFlipFlop);  // the recolouring takes the highlight off
  EXPECT_TRUE(highlightedLines(*window).empty());
  EXPECT_NE(window->shpConn[dot].fillColor(), highlight());
}

// Lines of a bus D and its member M: which segment is pressed, and the lines whose segments
// are then selected and highlighted.
struct BusCase {
  const char* name;
  int hit;          // the line pressed (index into the lines below)
  bool member;      // the selected signal is the member M (else the bus D)
  bool viaBusLine;  // globSelLineConnBUS names M
  std::vector<int> lines;
};

class BusMembers : public ShownScreen, public ::testing::WithParamInterface<BusCase> {};

TEST_P(BusMembers, AreFoundThroughConnBUS) {
  const BusCase& c = GetParam();
  const std::int32_t bus = signal("D", 4, "5");
  const std::int32_t member = signal("M", 1, "1");
  // The bus's own line, two bus lines carrying M, M's own line and a line of M marked with M.
  struct Spec {
    std::int32_t signal, connBus;
    const char* path;
    const char* labels;
  };
  const std::vector<Spec> specs{{bus, 0, "1000,1000,500,,", ",,1,"},
                                {bus, member, "1000,2000,500,,", ",,1,"},
                                {bus, member, "1000,3000,500,,,300,", ",,1,,,6,"},
                                {member, 0, "1000,4000,500,,", ",,1,"},
                                {member, member, "1000,5000,500,,", ",,1,"}};
  std::vector<std::int32_t> lines;
  for (const Spec& spec : specs) {
    lines.push_back(line(spec.signal, spec.path, spec.labels));
    T_Line[lines.back()].ConnBUS = spec.connBus;
  }
  restore();
  hitSegment(segmentRow(lines[c.hit], 1));
  GraphEdit_Reselect_Signal();
  const std::int32_t selected = c.member ? member : bus;
  EXPECT_EQ(T_Signal_ID_LastSelect, selected);
  EXPECT_EQ(globSelLineConnBUS, c.viaBusLine ? member : 0);
  std::vector<std::int32_t> expected;
  for (const int spec : c.lines) {
    for (int n = 1; segmentRow(lines[spec], n) > 0; ++n) expected.push_back(lines[spec]);
  }
  EXPECT_EQ(selectedLines(), expected);
  EXPECT_EQ(highlightedLines(*window), expected);
}

INSTANTIATE_TEST_SUITE_P(Selection, BusMembers,
                         ::testing::Values(BusCase{"TheBussOwnLine", 0, false, false, {0}},
                                           BusCase{
                                               "ABusLineCarryingAMember", 1, true, true, {1, 2, 4}},
                                           BusCase{"TheMembersOwnLine", 3, true, false, {3, 4}}),
                         [](const auto& info) { return testing::nameWord(info.param.name); });

// The fill of one line's segments: the keep-row flag, the segment pressed (its line and number
// on that line) and the row that globSelSegmentRow ends at.
struct LineFillCase {
  const char* name;
  std::int16_t keepRow;
  std::int32_t hitLine;
  int hitSegment;
  std::int16_t segmentRowAfter;
};

class LineFill : public ShowcaseSelection, public ::testing::WithParamInterface<LineFillCase> {};

TEST_P(LineFill, CopiesTheLinesSegmentsInRowOrder) {
  const LineFillCase& c = GetParam();
  constexpr std::int32_t kLine = 4;  // three segments
  hitSegment(segmentRow(c.hitLine, c.hitSegment));
  GraphEdit_Punjenje_Tp_SelLineScr(kLine, c.keepRow);
  ASSERT_EQ(Tp_SelLineScr_cur, 3);
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(Tp_SelLineScr[n].Putanja, segmentRow(kLine, n));
  EXPECT_EQ(globSelSegmentRow, c.segmentRowAfter);
  EXPECT_TRUE(highlightedLines(*window).empty());  // nothing is drawn
}

INSTANTIATE_TEST_SUITE_P(Selection, LineFill,
                         ::testing::Values(LineFillCase{"RowOfTheSegmentPressed", 0, 4, 3, 3},
                                           LineFillCase{"KeepRowLeavesNoRow", -1, 4, 3, 0},
                                           LineFillCase{"PressOnAnotherLine", 0, 5, 1, 0}),
                         [](const auto& info) { return testing::nameWord(info.param.name); });

// A signal with more shown segments than Tp_SelLineScr holds: the first 8192 (in row order) are
// selected and highlighted, the rest are left as they are.
using LongLine = ShownScreen;

TEST_F(LongLine, ASignalStopsAtTheSelectedLineCapacity) {
  const std::int32_t s = signal("L", 1, "0");
  const std::int32_t l = line(s, "1000,1000,500,,", ",,1,");
  constexpr std::int32_t kSegments = kSelLineScrCapacity + 8;
  for (std::int32_t row = 1; row <= kSegments; ++row) {
    ASSERT_TRUE(Tp_LineScreen_Insert(l, 0, 0, 0, 0, row, 1000, row + 1, 1000,
                                     static_cast<std::int16_t>(row), 0, 0, 6));
    window->LineConn.load(row);
  }
  hitSegment(kSegments);
  GraphEdit_Reselect_Signal();
  EXPECT_EQ(Tp_SelLineScr_cur, kSelLineScrCapacity);
  EXPECT_EQ(window->LineConn[kSelLineScrCapacity].borderColor(), highlight());
  EXPECT_NE(window->LineConn[kSelLineScrCapacity + 1].borderColor(), highlight());

  hitSegment(kSegments);
  GraphEdit_Punjenje_Tp_SelLineScr(l, 0);
  EXPECT_EQ(Tp_SelLineScr_cur, kSelLineScrCapacity);
  EXPECT_EQ(globSelSegmentRow, 0);  // the segment pressed lies beyond the table
  hitSegment(kSelLineScrCapacity);
  GraphEdit_Punjenje_Tp_SelLineScr(l, 0);
  EXPECT_EQ(globSelSegmentRow, kSelLineScrCapacity);
}

}  // namespace
}  // namespace kel
