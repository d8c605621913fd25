// Drawing a screen from its records: segments, dots and name labels of a line path, picture
// slots, state and free labels, inversion circles, colours by value, the caption, the teardown,
// and files whose label placements do not parse.
#include <gtest/gtest.h>

#include <optional>

#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/tables_library.h"
#include "core/type_codes.h"
#include "design/line_geometry.h"
#include "design/signal_delete.h"
#include "platform/rounding.h"
#include "render/inversion_circles.h"
#include "render/line_colours.h"
#include "render/line_segments.h"
#include "render/module_path.h"
#include "signals/screen_teardown.h"
#include "tests/render/screen_fixture.h"

namespace kel {
namespace {

using testing::ShownScreen;

// The type code is also the row for this component in VelicineSlika and T_TypeObj, and the key for
// componentPicture.
constexpr std::int16_t kAnd2 = 106;

using ScreenRestore = ShownScreen;

// A path is a start point followed by one dx,dy pair per segment, an empty field counting as 0.
// The label string has three fields per segment: an x offset, a y offset and the label's type.
TEST_F(ScreenRestore, PathAndLabelPlacementGiveSegmentsAndLabels) {
  const std::int32_t s = signal("S", 1, "0");
  // The pairs are (500, 0) and (0, 300), so the line goes from (1000, 2000) to (1500, 2000) and on
  // to (1500, 2300). The label types are 1 for the first segment and 6 for the second.
  line(s, "1000,2000,500,,,300,", ",,1,,,6,");
  restore();
  ASSERT_EQ(Tp_LineScr.cur, 2);
  const LineScrRecord& first = Tp_LineScr[1];
  const LineScrRecord& second = Tp_LineScr[2];
  EXPECT_EQ(std::make_tuple(first.X1, first.Y1, first.X2, first.Y2),
            std::make_tuple(1000, 2000, 1500, 2000));
  EXPECT_EQ(std::make_tuple(second.X1, second.Y1, second.X2, second.Y2),
            std::make_tuple(1500, 2000, 1500, 2300));
  // The row number in Tp_LineScr is also the index of the segment's controls, here lblSigName and
  // LineConn.
  const platform::Label& shown = window->lblSigName[1];
  EXPECT_EQ(shown.caption(), "S");
  EXPECT_TRUE(shown.visible());
  // With both offsets empty the label stands 10 twips right of and below the segment's start at
  // (1000, 2000).
  EXPECT_EQ(shown.left(), 1010);
  EXPECT_EQ(shown.top(), 2010);
  EXPECT_EQ(first.LSNameTip, 1);
  // Type 6 hides the label, but the control is still loaded and the type is kept in the row.
  EXPECT_FALSE(window->lblSigName[2].visible());
  EXPECT_EQ(second.LSNameTip, 6);
  EXPECT_EQ(window->LineConn[1].x2(), 1500);
  EXPECT_EQ(window->LineConn[2].y2(), 2300);
  EXPECT_EQ(window->LineConn[1].borderWidth(), 2);
  EXPECT_EQ(shpConn_FreeCnt, 0);
}

// The expected values are control indexes in shpConn: sc1 for a dot at the segment's start, sc2
// for one at its end, 0 for no dot. In these cases only an end marked "L" gets a dot.
struct DotCase {
  const char* name;
  const char* path;
  const char* from;
  const char* to;
  std::int16_t sc1Row1, sc2Row1, sc1Row2, sc2Row2;
};
class JunctionDots : public ShownScreen, public ::testing::WithParamInterface<DotCase> {};

// Dots are numbered in the order they are made, the line's start before its end. A line of two
// segments carries its start dot in the first row and its end dot in the last, hence 1, 0, 0, 2
// with "L" at both ends.
TEST_P(JunctionDots, LieAtTheLineEndsOnOtherLines) {
  const DotCase& c = GetParam();
  line(signal("S", 1, "1"), c.path, "", c.from, c.to);
  restore();
  EXPECT_EQ(Tp_LineScr[1].sc1, c.sc1Row1);
  EXPECT_EQ(Tp_LineScr[1].sc2, c.sc2Row1);
  // For the path of one segment this row lies past the end of the table, so the zeros expected
  // there rely on unused rows being empty.
  EXPECT_EQ(Tp_LineScr[2].sc1, c.sc1Row2);
  EXPECT_EQ(Tp_LineScr[2].sc2, c.sc2Row2);
  // A case without a start dot has sc1 = 0, which is the template's index, so the control is
  // looked at only above 0.
  if (c.sc1Row1 > 0) {
    const platform::Shape& dot = window->shpConn[c.sc1Row1];
    EXPECT_EQ(dot.left(), 1000 - 44);
    EXPECT_EQ(dot.top(), 2000 - 44);
    EXPECT_EQ(dot.width(), 125);
    EXPECT_TRUE(dot.visible());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ends, JunctionDots,
    ::testing::Values(DotCase{"OneSegmentBothEnds", "1000,2000,500,,", "L", "L", 1, 2, 0, 0},
                      DotCase{"TwoSegmentsBothEnds", "1000,2000,500,,,300,", "L", "L", 1, 0, 0, 2},
                      DotCase{"StartOnly", "1000,2000,500,,,300,", "L", "O", 1, 0, 0, 0},
                      DotCase{"NoJunction", "1000,2000,500,,,300,", "O", "V", 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The trunk runs from (1000, 2000) to (3000, 2000), and the branch starts at (2000, 2000), inside
// it. So scl1 of the branch names row 1, the segment its dot lies on, while the trunk has no dot
// of its own and keeps 0.
TEST_F(ScreenRestore, DotOnAnotherLineOfTheSignalKnowsItsSegment) {
  const std::int32_t s = signal("S", 1, "1");
  line(s, "1000,2000,2000,,", "");           // the trunk, segment 1
  line(s, "2000,2000,,800,", "", "L", "O");  // a branch starting on the trunk
  restore();
  EXPECT_EQ(Tp_LineScr[2].sc1, 1);
  EXPECT_EQ(Tp_LineScr[2].scl1, 1);
  EXPECT_EQ(Tp_LineScr[1].scl1, 0);
}

// The name's prefix comes from the module of the object that drives the signal. Both types used on
// the first line add it: 7 gives "M1.S" and is hidden, 3 gives "M1..S" and is shown.
TEST_F(ScreenRestore, LabelPrefixesNamesAndLinesWithoutSignal) {
  ASSERT_TRUE(T_Module_Insert("M1", 1, 1, 0, 0, "", 0, 100, ""));
  // The main module from the fixture is number 1, so M1 is module 2. The driving object belongs to
  // it although it is placed on screen 1.
  const std::int32_t driver = object(kAnd2, 1, 3000, 3000, "", 2);
  const std::int32_t s = signal("S", 8, "0F", driver);
  line(s, "1000,2000,500,,,300,", ",,7,,,3,");
  // Signal -1 stands for a line without a signal. It must still be drawn, with a stand-alone
  // caption and the width of a one-bit line.
  line(-1, "1000,4000,500,,", ",,1,");
  restore();
  EXPECT_EQ(window->lblSigName[1].caption(), "M1.S");
  EXPECT_FALSE(window->lblSigName[1].visible());
  EXPECT_EQ(window->lblSigName[2].caption(), "M1..S");
  EXPECT_TRUE(window->lblSigName[2].visible());
  EXPECT_EQ(window->LineConn[1].borderWidth(), 3);  // 8 bits
  EXPECT_EQ(window->lblSigName[3].caption(), "Undefined");
  EXPECT_FALSE(window->lineSigNameNot[3].visible());
  EXPECT_EQ(window->LineConn[3].borderWidth(), 2);
}

// The overline is checked against the label's own position and width, not against fixed numbers,
// because the width depends on the caption.
TEST_F(ScreenRestore, NegatedSignalNameCarriesItsOverline) {
  const std::int32_t s = signal("N", 1, "0");
  // The flag is set before restore(), which reads it from the signal record when it places the
  // label.
  T_Signal[s].SigNotSign = 1;
  line(s, "1000,2000,500,,", ",,1,");
  restore();
  const platform::Label& label = window->lblSigName[1];
  const platform::Line& overline = window->lineSigNameNot[1];
  EXPECT_TRUE(overline.visible());
  EXPECT_EQ(overline.x1(), label.left());
  EXPECT_EQ(overline.y1(), label.top());
  EXPECT_EQ(overline.x2(), label.left() + label.width());
}

// Slots 2 and 5 are taken, so the table reaches up to 5 and slots 1, 3 and 4 are left over. They
// are pushed in rising order, which puts the highest on top.
TEST_F(ScreenRestore, FreePictureSlotsAreStackedBelowTheHighest) {
  object(kAnd2, 2, 1000, 1000);
  object(kAnd2, 5, 3000, 1000);
  restore();
  EXPECT_EQ(Tp_Image.cur, 5);
  ASSERT_EQ(Tp_Image.FreeCnt, 3);
  EXPECT_EQ(Tp_Image.FreeIDX[1], 1);
  EXPECT_EQ(Tp_Image.FreeIDX[2], 3);
  EXPECT_EQ(Tp_Image.FreeIDX[3], 4);
  // An insert takes the top of the stack, so it gets slot 4 and the table does not grow.
  ASSERT_TRUE(Tp_Image_Insert(1));
  EXPECT_EQ(Tp_Image.LastIDX, 4);
  const platform::Image& picture = window->imgObject[5];
  EXPECT_EQ(picture.picture(), componentPicture(kAnd2));
  EXPECT_EQ(picture.left(), 3000);
  // VelicineSlika holds the height in column 1 and the width in column 2, the reverse of the usual
  // order.
  EXPECT_EQ(picture.width(), VelicineSlika[kAnd2][2]);
  EXPECT_EQ(picture.height(), VelicineSlika[kAnd2][1]);
  EXPECT_TRUE(picture.visible());
}

// The first placement to claim a valid slot keeps it, so the second object stays in 2. The other
// three, in record order, get the lowest free slots: 1, 3 and 4.
TEST_F(ScreenRestore, PlacementsWithoutASlotOfTheirOwnTakeFreeOnes) {
  object(kAnd2, 0, 1000, 1000);  // a file written elsewhere: no slot,
  object(kAnd2, 2, 2000, 1000);
  object(kAnd2, 2, 3000, 1000);     // a slot held twice,
  object(kAnd2, 5000, 4000, 1000);  // a slot beyond the table
  restore();
  EXPECT_EQ(window->imgObject.count(), 1 + 4);
  std::vector<std::int16_t> slots;
  // The slot given out is written back to the placement record, so the record and the picture
  // control keep naming each other.
  for (std::int32_t p = 1; p <= Ti_ScrObj.cur; ++p) slots.push_back(Ti_ScrObj[p].ImageIDX);
  EXPECT_EQ(slots, (std::vector<std::int16_t>{1, 2, 3, 4}));
  EXPECT_EQ(window->imgObject[3].left(), 3000);
  EXPECT_NE(globLogMisc.find("3 object(s) of this screen had no picture slot"), std::string::npos);
}

// Without objects or lines restore() must still run to its end, since the caption is set there
// too.
TEST_F(ScreenRestore, EmptyScreenStillSetsTheCaption) {
  // With an empty mode fn_AbsoluteModuleName returns an empty string, as ModulePath checks below,
  // so the caption needs a mode first.
  globProgramMode = "Edit";
  restore();
  EXPECT_EQ(Tp_Image.cur, 0);
  EXPECT_EQ(Tp_Image.FreeCnt, 0);
  EXPECT_EQ(window->caption(), "Graphical Scheme Editor   -   Module:   Main");
}

// The hide option changes only the picture's visibility. The control stays loaded, so its slot
// remains occupied while the port cannot be seen.
TEST_F(ScreenRestore, ScreenPortsStayLoadedAndHidden) {
  object(kTypeScreenStartPort, 1, 1000, 1000);
  window->CheckPeglanjeSig[1].setValue(1);
  restore();
  EXPECT_TRUE(window->imgObject.loaded(1));
  EXPECT_FALSE(window->imgObject[1].visible());
  // The option takes effect when the screen is drawn, so the screen is torn down and restored to
  // see the new setting.
  Restauracije_seme_clear_all(1);
  window->CheckPeglanjeSig[1].setValue(0);
  restore();
  EXPECT_TRUE(window->imgObject[1].visible());
}

// The style is one number with a decimal digit per property: hundreds for italic, tens for
// underline, units for bold. So 101 is italic and bold, and 10, read as 010, is underline alone.
struct FreeLabelCase {
  const char* name;
  std::int16_t iub;
  bool italic, underline, bold;
};
class FreeLabels : public ShownScreen, public ::testing::WithParamInterface<FreeLabelCase> {};

// Index 7 is free on this screen, so the label is shown in the control its record names, even
// though no lower index is in use.
TEST_P(FreeLabels, TakeTheirStyleDigits) {
  const FreeLabelCase& c = GetParam();
  ASSERT_TRUE(T_LabelGP_Insert(1, 12, c.iub, 4000, 5000, 7, "Note"));
  restore();
  const platform::Label& label = window->lblGP[7];
  EXPECT_EQ(label.caption(), "Note");
  EXPECT_EQ(label.left(), 4000);
  EXPECT_EQ(label.top(), 5000);
  EXPECT_EQ(label.font().size, 12);
  EXPECT_EQ(label.font().italic, c.italic);
  EXPECT_EQ(label.font().underline, c.underline);
  EXPECT_EQ(label.font().bold, c.bold);
  EXPECT_TRUE(label.visible());
}

INSTANTIATE_TEST_SUITE_P(Styles, FreeLabels,
                         ::testing::Values(FreeLabelCase{"ItalicBold", 101, true, false, true},
                                           FreeLabelCase{"Underline", 10, false, true, false},
                                           FreeLabelCase{"Plain", 0, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A state label names its segment by rank within its own line, while the controls are numbered by
// row across the whole screen, so a line drawn earlier shifts the index.
TEST_F(ScreenRestore, StateLabelSitsOnTheSegmentOfItsRank) {
  const std::int32_t s = signal("S", 4, "A");
  // This line fills row 1, which pushes the two segments of the next line to rows 2 and 3.
  line(signal("T", 1, "0"), "500,500,300,,", "");
  const std::int32_t l = line(s, "1000,2000,500,,,300,", "");
  // The 99 is a control index that fits no segment here. restore() has to replace it with the row
  // found from the rank, the final 2.
  ASSERT_TRUE(T_LineSS_Insert(l, 99, 1, 1600, 2100, 2));
  restore();
  const LineSSRecord& record = T_LineSS[T_LineSS.LastIDX];
  EXPECT_EQ(record.IDX_LabSigState, 3);  // the line's second segment is row 3
  const platform::Label& label = window->lblSigState[3];
  EXPECT_EQ(label.caption(), "0b1010/4");
  EXPECT_EQ(label.left(), 1600);
  EXPECT_EQ(label.top(), 2100);
  EXPECT_TRUE(label.font().bold);
  EXPECT_TRUE(label.visible());
}

// Going through teardown and restore must change neither the stored strings nor the label
// positions, otherwise lines or labels would creep a little with each screen change.
TEST_F(ScreenRestore, WriteBackThenRestoreKeepsTextsAndLabelPositions) {
  const std::int32_t s = signal("Data", 8, "3C");
  // A left-running segment near the margin, an upward one, a slanted one and offsets.
  const std::int32_t a = line(s, "900,3000,-600,,,-800,700,200,", "15,-20,1,,,1,30,40,2,");
  // The first line turns at (300, 3000) and (300, 2200) and ends at (1000, 2400). This one goes
  // down to (5000, 6400), then right to (5800, 6400), with a single label offset of -35 on its
  // second segment.
  const std::int32_t b = line(s, "5000,6000,,400,800,,", ",,1,-35,,1,");
  restore();
  std::vector<std::pair<double, double>> positions;
  for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r) {
    positions.emplace_back(window->lblSigName[r].left(), window->lblSigName[r].top());
  }
  // The strings are copied while the screen is shown, so the checks after the teardown see any
  // change it makes to the records.
  const std::string pathA = T_Line[a].Putanja, labelsA = T_Line[a].LabSigNamePoz;
  const std::string pathB = T_Line[b].Putanja, labelsB = T_Line[b].LabSigNamePoz;
  Restauracije_seme_clear_all(1);
  EXPECT_EQ(T_Line[a].Putanja, pathA);
  EXPECT_EQ(T_Line[a].LabSigNamePoz, labelsA);
  EXPECT_EQ(T_Line[b].Putanja, pathB);
  EXPECT_EQ(T_Line[b].LabSigNamePoz, labelsB);
  restore();
  for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r) {
    // Rows count from 1 and the saved positions from 0, hence r - 1.
    EXPECT_EQ(window->lblSigName[r].left(), positions[r - 1].first) << r;
    EXPECT_EQ(window->lblSigName[r].top(), positions[r - 1].second) << r;
  }
}

// A placement that cannot be read costs only the label: the segment is still drawn, the other
// labels are unaffected and the log mentions it.
TEST_F(ScreenRestore, MalformedLabelPlacementHidesTheLabelAndSaysSo) {
  const std::int32_t s = signal("S", 1, "0");
  // The first segment's x offset is not a number and the second one's type, 999, is not a label
  // type, so rows 1 and 2 lose their labels. In the next line row 3 is well formed and row 4 has
  // nothing to read.
  line(s, "1000,2000,500,,,300,", "x,,1,,,999,");
  line(s, "1000,4000,500,,,300,", ",,1,");  // the second segment has no fields
  restore();
  for (int r : {1, 2, 4}) EXPECT_FALSE(window->lblSigName[r].visible()) << r;
  EXPECT_TRUE(window->lblSigName[3].visible());
  EXPECT_TRUE(window->LineConn[4].visible());
  EXPECT_NE(globLogMisc.find("malformed placement"), std::string::npos);
}

// The screen is given at least one element of each kind the teardown must remove: picture,
// segments with names, dots, state label, free label and inversion circle.
TEST_F(ScreenRestore, TeardownUnloadsEverythingAndEmptiesTheTables) {
  const std::int32_t s = signal("S", 1, "1");
  const std::int32_t l = line(s, "1000,2000,500,,,300,", ",,1,,,1,", "L", "L");
  ASSERT_TRUE(T_LineSS_Insert(l, 1, 0, 1600, 2100, 1));
  ASSERT_TRUE(T_LabelGP_Insert(1, 10, 0, 4000, 5000, 3, "Free"));
  object(kAnd2, 1, 1000, 1000, "001");
  restore();
  // Without this check the zero expected for Tp_ONC after the teardown would hold even if no
  // circle had been drawn.
  ASSERT_GT(Tp_ONC.cur, 0);
  Restauracije_seme_clear_all(1);
  // In each array a count of 1 means that only the template is left.
  EXPECT_EQ(window->imgObject.count(), 1);
  EXPECT_EQ(window->LineConn.count(), 1);
  EXPECT_EQ(window->lblSigName.count(), 1);
  EXPECT_EQ(window->shpConn.count(), 1);
  EXPECT_EQ(window->lblSigState.count(), 1);
  EXPECT_EQ(window->lblGP.count(), 1);
  EXPECT_EQ(window->shpObjNotConn.count(), 1);
  EXPECT_EQ(Tp_LineScr.cur, 0);
  EXPECT_EQ(Tp_Image.cur, 0);
  EXPECT_EQ(Tp_ONC.cur, 0);
  restore();  // and the screen can be drawn again
  // Two segments and the template. Leftover controls or rows from the first drawing would change
  // this count.
  EXPECT_EQ(window->LineConn.count(), 3);
}

// A free label's control index only says which control showed it: a second label saved with the
// same index is shown too, at the lowest index no label holds, and keeps that index.
TEST_F(ScreenRestore, TwoFreeLabelsOfOneIndexAreBothShown) {
  ASSERT_TRUE(T_LabelGP_Insert(1, 10, 0, 4000, 5000, 3, "Free"));
  ASSERT_TRUE(T_LabelGP_Insert(1, 10, 0, 4000, 6000, 3, "Twice"));  // the same control index
  restore();
  EXPECT_EQ(T_LabelGP[1].IDXlblGP, 3);
  // Index 3 is held by the first label, so the lowest one without a holder is 1, and the record
  // takes it over.
  EXPECT_EQ(T_LabelGP[2].IDXlblGP, 1);
  EXPECT_EQ(window->lblGP[3].caption(), "Free");
  EXPECT_EQ(window->lblGP[1].caption(), "Twice");
  EXPECT_TRUE(window->lblGP[1].visible());
  // The second label gets its new index silently, without a message box for the user to answer.
  EXPECT_TRUE(headless->boxes().empty());
}

// ------------------------------------------------------------------------------------------
// Inversion circles.

using InversionCircles = ShownScreen;

// The mark string has one digit per connector, in the order of the type's connector records. In
// "001" the third digit is set, so the circle belongs to the record two after ID_T_Connexion_od.
TEST_F(InversionCircles, NegatedOutputGetsOneCircleOnItsConnector) {
  const std::int32_t o = object(kAnd2, 1, 2000, 1500, "001");
  restore();
  ASSERT_EQ(Tp_ONC.cur, 1);
  const OncRecord& row = Tp_ONC[1];
  EXPECT_EQ(row.Obj, o);
  const platform::Image& picture = window->imgObject[1];
  const ConnexionRecord& out = T_Connexion[T_TypeObj[kAnd2].ID_T_Connexion_od + 2];
  // ONCIDX holds the index of the circle's control, which is stored apart from the row number and
  // has to be used to reach the shape.
  const platform::Shape& circle = window->shpObjNotConn[row.ONCIDX];
  // Connector positions are percentages of the picture's size, so X * 0.01 * width gives the
  // distance from its left edge, rounded half to even. The circle is centred on that point, hence
  // half its width is added back before comparing.
  EXPECT_DOUBLE_EQ(circle.left() + circle.width() / 2,
                   picture.left() + roundHalfEven(out.X * 0.01 * picture.width()));
  EXPECT_DOUBLE_EQ(circle.top() + circle.height() / 2,
                   picture.top() + roundHalfEven(out.Y * 0.01 * picture.height()));
  EXPECT_TRUE(circle.visible());
}

// Three ways to end up without a circle: an empty mark string, one made of zeros, and an object
// with all marks set that is placed on screen 2 while screen 1 is drawn.
TEST_F(InversionCircles, NoMarkNoCircleAndOtherScreensNone) {
  object(kAnd2, 1, 2000, 1500, "");
  object(kAnd2, 2, 4000, 1500, "000");
  ASSERT_TRUE(T_Screen_Insert("Other", 0, 1, 1, 0, 0, 0, 0));
  object(kAnd2, 3, 2000, 1500, "111", 1, 2);
  restore();
  EXPECT_EQ(Tp_ONC.cur, 0);
  EXPECT_EQ(window->shpObjNotConn.count(), 1);
}

// The object marked "110" takes circles 1 and 2, so the single circle of the second object is
// number 3. After both are deleted, creating the second one's circle again must start from 1.
TEST_F(InversionCircles, DeletedCirclesFreeTheLowestIndexes) {
  const std::int32_t a = object(kAnd2, 1, 2000, 1500, "110");
  const std::int32_t b = object(kAnd2, 2, 4000, 1500, "001");
  restore();
  EXPECT_EQ(Tp_ONC[3].ONCIDX, 3);
  Object_ObjNotSign_DelZOrder("DEL", a, 0);
  EXPECT_FALSE(window->shpObjNotConn.loaded(1));
  Object_ObjNotSign_DelZOrder("DEL", b, 0);
  Object_ObjNotSign_Create(b);
  EXPECT_EQ(Tp_ONC.FreeCnt, 0);  // compacted first
  ASSERT_EQ(Tp_ONC.cur, 1);
  EXPECT_EQ(Tp_ONC[1].ONCIDX, 1);
}

// Row and control must come together: a circle without a row could not be found again for
// deletion, so with a full table none may be loaded.
TEST_F(InversionCircles, FullTableLeavesNoCircleWithoutItsRow) {
  const std::int32_t o = object(kAnd2, 1, 2000, 1500, "001");
  restore();
  Object_ObjNotSign_DelZOrder("DEL", o, 0);
  // The rows are filled by hand after the real circle is deleted, so the failure meets an array
  // that holds only its template.
  Tp_ONC.cur = 16384;  // every row taken, none freed
  for (std::int32_t r = 1; r <= 16384; ++r) Tp_ONC[r].VEntry = -1;
  Object_ObjNotSign_Create(o);
  EXPECT_EQ(window->shpObjNotConn.count(), 1);
  EXPECT_NE(globLogMisc.find("not enough room"), std::string::npos);
}

// ------------------------------------------------------------------------------------------
// Colours and state labels.

struct ColourCase {
  const char* name;
  std::int16_t bits;
  const char* value;
  platform::Rgb colour;
};
class LineColours : public ShownScreen, public ::testing::WithParamInterface<ColourCase> {};

// A path of two segments with a junction at each end gives two lines and two dots, and all four
// must take the signal's colour.
TEST_P(LineColours, FollowTheSignalValue) {
  const ColourCase& c = GetParam();
  line(signal("S", c.bits, c.value), "1000,2000,500,,,300,", "", "L", "L");
  restore();
  EXPECT_EQ(window->LineConn[1].borderColor(), c.colour);
  EXPECT_EQ(window->LineConn[2].borderColor(), c.colour);
  EXPECT_EQ(window->shpConn[1].fillColor(), c.colour);
  EXPECT_EQ(window->shpConn[2].fillColor(), c.colour);
}

// One bit goes by its character: 1 red, 0 blue, x green, Z grey, anything else black. A bus is red
// or blue only when all its bits agree. That is judged against the width, so "7" is all ones on 3
// bits and an odd value on a single bit.
INSTANTIATE_TEST_SUITE_P(
    Values, LineColours,
    ::testing::Values(ColourCase{"One", 1, "1", platform::rgb(255, 0, 0)},
                      ColourCase{"Zero", 1, "0", platform::rgb(0, 0, 255)},
                      ColourCase{"LowerX", 1, "x", platform::rgb(0, 192, 0)},
                      ColourCase{"HighZ", 1, "Z", platform::rgb(120, 120, 120)},
                      ColourCase{"OddOneBit", 1, "7", platform::rgb(0, 0, 0)},
                      ColourCase{"BusZeros", 8, "00", platform::rgb(0, 0, 255)},
                      ColourCase{"BusOnes", 8, "FF", platform::rgb(255, 0, 0)},
                      ColourCase{"BusMixed", 8, "0F", platform::rgb(160, 160, 160)},
                      ColourCase{"BusZ", 8, "Z", platform::rgb(120, 120, 120)},
                      ColourCase{"ThreeBitsOnes", 3, "7", platform::rgb(255, 0, 0)}),
    [](const auto& info) { return std::string(info.param.name); });

// The caption is the prefix of the form, the value and, with the option on, a slash and the number
// of bits.
struct CaptionCase {
  const char* name;
  std::int16_t bits;
  const char* value;
  std::uint8_t form;  // 0 hexadecimal, 1 binary
  bool withBits;
  const char* caption;
};
class StateLabels : public ShownScreen, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(StateLabels, ShowTheValueInTheirForm) {
  const CaptionCase& c = GetParam();
  // Captions are written during restore(), so the option has to be set before it.
  mnu_Project_LSSwithNbits.setChecked(c.withBits);
  const std::int32_t l = line(signal("S", c.bits, c.value), "1000,2000,500,,", "");
  ASSERT_TRUE(T_LineSS_Insert(l, 1, c.form, 1600, 2100, 1));
  restore();
  EXPECT_EQ(window->lblSigState[1].caption(), c.caption);
}

// Binary form expands hexadecimal digits, so "A" becomes 1010. X and Z are not digits and stay a
// single letter whatever the width, as in "0bX/8".
INSTANTIATE_TEST_SUITE_P(
    Forms, StateLabels,
    ::testing::Values(CaptionCase{"BinaryWithBits", 4, "A", 1, true, "0b1010/4"},
                      CaptionCase{"BinaryWithoutBits", 4, "A", 1, false, "0b1010"},
                      CaptionCase{"HexWithBits", 8, "FF", 0, true, "0xFF/8"},
                      CaptionCase{"BinaryUndefined", 8, "X", 1, true, "0bX/8"},
                      CaptionCase{"BinaryHighZ", 1, "Z", 1, false, "0bZ"}),
    [](const auto& info) { return std::string(info.param.name); });

// Farbanje_linija alone has to bring colours and captions up to date from the signal records and
// the menu option, without a new restore().
TEST_F(ScreenRestore, RecolouringFollowsANewValueAndTheBitsOption) {
  const std::int32_t s = signal("S", 8, "00");
  const std::int32_t l = line(s, "1000,2000,500,,", "");
  ASSERT_TRUE(T_LineSS_Insert(l, 1, 0, 1600, 2100, 1));
  ASSERT_TRUE(T_Screen_Insert("Other", 0, 1, 1, 0, 0, 0, 0));
  restore();
  // Moving from all zeros to all ones changes both the colour and the digits. Since the option
  // goes off in the same step, the "/8" disappears too.
  T_Signal[s].Stanje = "FF";
  mnu_Project_LSSwithNbits.setChecked(false);
  Farbanje_linija();
  EXPECT_EQ(window->LineConn[1].borderColor(), platform::rgb(255, 0, 0));
  EXPECT_EQ(window->lblSigState[1].caption(), "0xFF");
}

// A recolour leaves alone the controls it set itself last time when their values are unchanged;
// a colour or caption that something else set in between is put back all the same, and a new
// value still reaches them.
TEST_F(ScreenRestore, RecolouringPutsBackWhatWasSetOnTheLinesInBetween) {
  const std::int32_t s = signal("S", 8, "00");
  const std::int32_t l = line(s, "1000,2000,500,,", "");
  ASSERT_TRUE(T_LineSS_Insert(l, 1, 0, 1600, 2100, 1));
  restore();
  mnu_Project_LSSwithNbits.setChecked(false);
  const platform::Rgb blue = platform::rgb(0, 0, 255), red = platform::rgb(255, 0, 0);
  // This pass sets the controls itself, so the following ones have something to recognise as
  // already done.
  Farbanje_linija();
  ASSERT_EQ(window->LineConn[1].borderColor(), blue);
  ASSERT_EQ(window->lblSigState[1].caption(), "0x00");
  // The second pass shows that repairing a control once does not stop the next foreign change from
  // being noticed.
  for (int pass = 0; pass < 2; ++pass) {
    window->LineConn[1].setBorderColor(platform::rgb(0, 255, 255));  // a highlight, say
    window->lblSigState[1].setCaption("?");
    Farbanje_linija();
    EXPECT_EQ(window->LineConn[1].borderColor(), blue) << "pass " << pass;
    EXPECT_EQ(window->lblSigState[1].caption(), "0x00") << "pass " << pass;
  }
  // A pass with nothing to do comes before the new value, which must still get through afterwards.
  Farbanje_linija();
  T_Signal[s].Stanje = "FF";
  Farbanje_linija();
  EXPECT_EQ(window->LineConn[1].borderColor(), red);
  EXPECT_EQ(window->lblSigState[1].caption(), "0xFF");
  // Going back to the first value catches a recolour that still takes the old result for what is
  // on the screen.
  T_Signal[s].Stanje = "00";
  Farbanje_linija();
  EXPECT_EQ(window->LineConn[1].borderColor(), blue);
  EXPECT_EQ(window->lblSigState[1].caption(), "0x00");
}

// Between two recolours of the same screen something changes: the next recolour must find it as
// one from nothing does (every segment, dot and label first set to something else), for the
// controls of unchanged signals too. An edit of a line's or label's fields comes while the
// editing controls are unlocked (outside a span of values only); values, widths, settings and
// deletions may also come within one.
struct ColouringEdit {
  const char* name;
  // When true, a ValuesOnlySpan is open around the recolours and the edit, so only kinds of change
  // allowed within one may set it.
  bool withinRun;
  // s: an 8-bit signal "0F" with a labelled line and a tap line showing member m (1 bit, "1")
  // from a BUS line of b (8 bits, "FF", binary label); t: a 1-bit signal "0", labelled.
  void (*edit)(std::int32_t s, std::int32_t m, std::int32_t b, std::int32_t t, std::int32_t tapLine,
               std::int32_t sLabel);
};
class RecolouringAfterAnEdit : public ShownScreen,
                               public ::testing::WithParamInterface<ColouringEdit> {};

TEST_P(RecolouringAfterAnEdit, EqualsARecolourFromNothing) {
  mnu_Project_LSSwithNbits.setChecked(true);
  const std::int32_t s = signal("S", 8, "0F");
  const std::int32_t b = signal("B", 8, "FF");
  const std::int32_t m = signal("M", 1, "1");
  const std::int32_t t = signal("T", 1, "0");
  const std::int32_t sLine = line(s, "1000,2000,800,,", "");
  ASSERT_TRUE(T_LineSS_Insert(sLine, 1, 0, 1100, 1800, 1));
  const std::int32_t sLabel = T_LineSS_LastIDX;
  const std::int32_t busLine = line(b, "1000,3000,2000,,", "");
  ASSERT_TRUE(T_LineSS_Insert(busLine, 1, 1, 1100, 2800, 1));
  // The fixture's line() passes 0 as the last argument, so the tap is inserted directly with
  // member m there. It starts at (1500, 3000), on the bus line that runs from (1000, 3000) to
  // (3000, 3000).
  ASSERT_TRUE(T_Line_Insert("L", "V", busLine, 0, 0, 0, b, 0, 0, 0, "1500,3000,,400,", "", 1, m));
  const std::int32_t tapLine = T_Line_LastIDX;
  ASSERT_TRUE(T_LineSS_Insert(tapLine, 1, 1, 1600, 3500, 1));
  ASSERT_TRUE(T_LineSS_Insert(line(t, "4000,2000,,600,", ""), 1, 0, 4100, 1800, 1));
  restore();
  ASSERT_GT(window->shpConn.count(), 0);
  // The optional keeps the span open until the test ends when the case asks for it, and otherwise
  // leaves it out entirely.
  std::optional<ValuesOnlySpan> run;
  if (GetParam().withinRun) run.emplace();
  Farbanje_linija();
  // The second call finds nothing changed, so the edit meets whatever state an idle recolour
  // leaves behind.
  Farbanje_linija();
  GetParam().edit(s, m, b, t, tapLine, sLabel);
  Farbanje_linija();
  struct Shown {
    std::vector<platform::Rgb> lines, dots;
    std::vector<std::string> captions;
    bool operator==(const Shown&) const = default;
  };
  // The loaded controls (element 0 is the template).
  const auto shown = [&] {
    Shown now;
    for (platform::Line* l : window->LineConn.elements())
      if (l->index() > 0) now.lines.push_back(l->borderColor());
    for (platform::Shape* d : window->shpConn.elements())
      if (d->index() > 0) now.dots.push_back(d->fillColor());
    for (platform::Label* l : window->lblSigState.elements())
      if (l->index() > 0) now.captions.push_back(l->caption());
    return now;
  };
  const Shown after = shown();
  // Each control gets a colour or text that none of the cases produces, so the next recolour must
  // set all of them and can serve as the reference.
  for (platform::Line* l : window->LineConn.elements())
    if (l->index() > 0) l->setBorderColor(platform::rgb(1, 2, 3));
  for (platform::Shape* d : window->shpConn.elements())
    if (d->index() > 0) d->setFillColor(platform::rgb(1, 2, 3));
  for (platform::Label* l : window->lblSigState.elements())
    if (l->index() > 0) l->setCaption("?");
  Farbanje_linija();
  const Shown full = shown();
  // Three separate comparisons tell from the failure whether lines, dots or captions were missed.
  EXPECT_EQ(after.lines, full.lines);
  EXPECT_EQ(after.dots, full.dots);
  EXPECT_EQ(after.captions, full.captions);
}

// A dot that two segments of different signals name takes the colour of the later segment in the
// screen table, as a recolour from nothing leaves it, also when only the earlier one's value
// changes within a run.
TEST_F(ScreenRestore, ADotOfTwoSegmentsFollowsTheLaterOneWithinARun) {
  const std::int32_t s = signal("S", 1, "0");
  const std::int32_t t = signal("T", 1, "1");
  line(s, "1000,2000,800,,", "", "L", "V");
  line(t, "3000,2000,800,,", "", "V", "V");
  restore();
  ASSERT_EQ(Tp_LineScr.cur, 2);
  const std::int16_t dot = Tp_LineScr[1].sc1;
  ASSERT_GT(dot, 0);
  // Both rows now name the same dot: it starts the first segment and ends the second, and the
  // second row decides its colour.
  Tp_LineScr[2].sc2 = dot;
  const platform::Rgb red = platform::rgb(255, 0, 0), blue = platform::rgb(0, 0, 255);
  // The span covers the rest of the test. Lines and dots were set up before it, and only signal
  // values change from here on.
  const ValuesOnlySpan run;
  Farbanje_linija();
  EXPECT_EQ(window->shpConn[dot].fillColor(), red);
  T_Signal[s].Stanje = "1";
  T_Signal[t].Stanje = "0";
  Farbanje_linija();
  // The earlier segment would now give red and the later one blue, so blue shows that the later
  // row has the last word.
  EXPECT_EQ(window->shpConn[dot].fillColor(), blue);
  T_Signal[s].Stanje = "0";
  Farbanje_linija();
  EXPECT_EQ(window->shpConn[dot].fillColor(), blue);
  T_Signal[t].Stanje = "1";
  Farbanje_linija();
  // The roles are reversed: the earlier signal is 0 and would give blue, the later one is 1 and
  // gives red.
  EXPECT_EQ(window->shpConn[dot].fillColor(), red);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, RecolouringAfterAnEdit,
    ::testing::Values(
        ColouringEdit{"ValueOnly", true,
                      [](std::int32_t s, std::int32_t m, std::int32_t, std::int32_t, std::int32_t,
                         std::int32_t) {
                        T_Signal[s].Stanje = "Z";
                        T_Signal[m].Stanje = "X";
                      }},
        ColouringEdit{"LineShowsAnotherSignal", false,
                      [](std::int32_t s, std::int32_t, std::int32_t, std::int32_t t, std::int32_t,
                         std::int32_t) {
                        // std::as_const makes the comparison a plain read, so only the lines that
                        // are really switched to t are reached through the writable operator.
                        for (std::int32_t l = 1; l <= T_Line_cur; ++l)
                          if (std::as_const(T_Line)[l].ID_T_Sig == s) T_Line[l].ID_T_Sig = t;
                      }},
        ColouringEdit{"TapTakesAnotherMember", false,
                      [](std::int32_t, std::int32_t, std::int32_t, std::int32_t t,
                         std::int32_t tapLine, std::int32_t) { T_Line[tapLine].ConnBUS = t; }},
        ColouringEdit{"LabelTakesTheOtherForm", false,
                      [](std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                         std::int32_t sLabel) { T_LineSS[sLabel].LabSigTip = 1; }},
        ColouringEdit{"WidthChanges", true,
                      [](std::int32_t s, std::int32_t, std::int32_t b, std::int32_t, std::int32_t,
                         std::int32_t) {
                        // The value strings stay as they are. Since "FF" fills 8 bits but not 9, a
                        // new width alone can change the colour as well as the bit count in the
                        // caption.
                        T_Signal[s].Bitova = 4;
                        T_Signal[b].Bitova = 9;
                      }},
        ColouringEdit{"BitsOptionOff", true,
                      [](std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                         std::int32_t) { mnu_Project_LSSwithNbits.setChecked(false); }},
        ColouringEdit{
            "ColourSettingChanges", true,
            [](std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t) {
              // The setting is stored as the text of a colour number, so a recolour cannot rely on
              // signal values alone to tell whether a line is up to date.
              globColorValue1 = std::to_string(colourNumber(200, 10, 10));
            }},
        ColouringEdit{
            "PrefixChanges", true,
            [](std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t) {
              // The prefixes are part of each state caption, so both forms must be written anew
              // although no signal changed.
              globStateHexPrefix = "h";
              globStateBinPrefix = "b";
            }},
        ColouringEdit{"SignalDeleted", true,
                      [](std::int32_t, std::int32_t m, std::int32_t, std::int32_t, std::int32_t,
                         std::int32_t) { deleteRecord(T_Signal, m, "test"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------------------------------
// Module path and caption.

struct PathCase {
  const char* name;
  // The length of the chain from the main module down to the one shown, both included.
  int names;
  const char* path;
};
class ModulePath : public ShownScreen, public ::testing::WithParamInterface<PathCase> {};

// Each module is the child of the one before, and the deepest is the one shown, so the caption has
// to walk the whole chain.
TEST_P(ModulePath, IsShortenedInTheMiddle) {
  const PathCase& c = GetParam();
  // The spaces around the name must not appear in the path.
  T_Module[1].Naziv = " M1 ";
  for (int m = 2; m <= c.names; ++m) {
    ASSERT_TRUE(T_Module_Insert("M" + std::to_string(m), static_cast<std::int16_t>(m - 1), 1, 0, 0,
                                "", 0, 100, ""));
  }
  Module_ID_show = static_cast<std::int16_t>(c.names);
  globProgramMode = "Edit";
  EXPECT_EQ(fn_AbsoluteModuleName(1),
            std::string("Graphical Scheme Editor   -   Module:   ") + c.path);
  // Without a program mode there is no caption at all, not even its fixed beginning.
  globProgramMode.clear();
  EXPECT_EQ(fn_AbsoluteModuleName(1), "");
}

// Up to six names are written in full. Longer chains keep the first three and replace the middle
// by three dots for each name above six: 3 dots for seven names, 12 for ten. The last three names
// follow, except with eight names, where six dots and the last two are expected.
INSTANTIATE_TEST_SUITE_P(
    Depths, ModulePath,
    ::testing::Values(PathCase{"MainOnly", 1, "M1"}, PathCase{"Six", 6, "M1\\M2\\M3\\M4\\M5\\M6"},
                      PathCase{"Seven", 7, "M1\\M2\\M3\\...\\M5\\M6\\M7"},
                      PathCase{"Eight", 8, "M1\\M2\\M3\\......\\M7\\M8"},
                      PathCase{"Ten", 10, "M1\\M2\\M3\\............\\M8\\M9\\M10"},
                      PathCase{"Thirteen", 13, "M1\\M2\\M3\\.....................\\M11\\M12\\M13"}),
    [](const auto& info) { return std::string(info.param.name); });

// As a TEST_F on a parameterised fixture this runs once and must not call GetParam(), since there
// is no parameter.
TEST_F(ModulePath, ParentModuleAndALoopInTheChain) {
  ASSERT_TRUE(T_Module_Insert("A", 1, 1, 0, 0, "", 0, 100, ""));
  ASSERT_TRUE(T_Module_Insert("B", 2, 1, 0, 0, "", 0, 100, ""));
  // The result is the ancestor directly below the main module, so a module that already stands
  // there returns itself. B, module 3, leads up to A, module 2, and the main module has no such
  // ancestor and gives -1.
  EXPECT_EQ(fn_ParentModuleName(2), 2);
  EXPECT_EQ(fn_ParentModuleName(3), 2);
  EXPECT_EQ(fn_ParentModuleName(1), -1);
  // A damaged file whose parents form a loop: the walks end.
  T_Module[2].ID_T_Module = 3;
  // Modules 2 and 3 are now each other's parent, so the walk never reaches the main module and
  // reports none.
  EXPECT_EQ(fn_ParentModuleName(3), -1);
  Module_ID_show = 3;
  globProgramMode = "Edit";
  // The text for a loop is left open. What counts is that the call returns with a caption.
  EXPECT_FALSE(fn_AbsoluteModuleName(1).empty());
}

}  // namespace
}  // namespace kel
