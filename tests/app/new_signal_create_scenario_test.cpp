// The creation of a new signal: drawn by double-clicks between gates (the mirrored line of an
// input drawn to an output, the refusals, the refresh of a large design), between screen ports,
// and from a preset route (its clean-up, the show rule of the name labels, the placement pass, the
// link repair, a failure half-way and tables without room).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/frm_mdi.h"
#include "core/messages.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "core/type_codes.h"
#include "editor/hold_timer.h"
#include "signals/new_signal_create.h"
#include "signals/new_signal_mode.h"
#include "signals/new_signal_record.h"
#include "simulation/run_control.h"
#include "tests/app/new_signal_fixture.h"

namespace kel::testing {
namespace {

// Drives the creation of a signal and checks what is left in the tables, on the canvas and in the
// log. A test either presses on two placed pictures, so that the mode collects both ends and
// routes the line itself, or calls presetRoute and then NewSignal_CreateNewSignal, which skips the
// router and fixes the exact input. Both ways share the global end records (gObjIDXSource,
// gConnSource and their destination twins) and Tp_SelLineScr, so the ends and the route must be
// complete before the creation runs. The outcome is read from gCreateRefused first, because
// T_Signal_LastIDX and T_Line_LastIDX mean the new rows only after a creation that was not
// refused.
class NewSignalCreation : public NewSignalScenario {
 protected:
  // Goes from a picture index through its placement row to the object row. The three numberings
  // are separate, so a value returned by place() must pass through here before it can index
  // T_Object.
  static std::int32_t objectOf(std::int16_t picture) {
    return Ti_ScrObj[Tp_Image[picture].ScrObj].ID_T_Obj;
  }
  // Counts how often the code occurs in the whole log gathered so far, so a test expecting 1 also
  // proves that the message was not repeated. Codes ending in a colon, such as "Message=440:",
  // match any sub-number after it.
  static int logCount(const std::string& code) {
    int count = 0;
    for (std::size_t at = globLogMisc.find(code); at != std::string::npos;
         at = globLogMisc.find(code, at + 1))
      ++count;
    return count;
  }
  // Two gates, A's output and B's first input as the ends of the record, with a preset route
  // through `points` (twips) in Tp_SelLineScr, as the New Signal mode leaves them.
  void presetRoute(const std::vector<std::pair<std::int32_t, std::int32_t>>& points,
                   std::int32_t bLeft = 3990) {
    // A's size is 900, so its output at the right edge lies at 990 + 900 = 1890, 1290. With the
    // default bLeft, B's first input lies at 3990, 2145. Routes meant to touch the gates start and
    // end at these points.
    gateA = place("K-AND2", 990, 990);
    gateB = place("K-AND2", bLeft, 1995);
    gObjIDXSource = objectOf(gateA);
    gObjTipSource = T_Object[gObjIDXSource].ID_T_TObj;
    // Connector 3 of a K-AND2 is its output, 1 and 2 are its inputs. The link rows of a gate
    // follow the same order, so the output's row is the first link row + 2.
    gConnSource = 3;
    gTipConnSource = "O";
    gObjIDXDestination = objectOf(gateB);
    gObjTipDestination = gObjTipSource;
    gConnDestination = 1;
    gTipConnDestination = "I";
    // A pair of sides, not of connectors: 3 is the right side, where A's output is, and 1 the left
    // side, where B's input is. That the source connector is also number 3 is a coincidence.
    gSidePair = "3-1";
    // Rows are filled from 1, and n points give n - 1 segments. Each segment starts where the one
    // before it ended, so the route is joined; two equal neighbouring points make a zero-length
    // segment on purpose.
    Tp_SelLineScr_cur = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
      SelLineScrRecord& seg = Tp_SelLineScr[++Tp_SelLineScr_cur];
      seg = SelLineScrRecord{};
      seg.X1 = points[i - 1].first;
      seg.Y1 = points[i - 1].second;
      seg.X2 = points[i].first;
      seg.Y2 = points[i].second;
    }
  }
  // Returns the positions, counted from 1, of the newest line's segments whose name label is
  // visible. Hidden segments are counted too, so {1, 3} means the first and third segment in table
  // order, not control indexes.
  static std::vector<std::int32_t> shownLabels() {
    std::vector<std::int32_t> shown;
    int k = 0;
    for (std::int32_t row = 1; row <= Tp_LineScr.cur; ++row) {
      if (!Tp_LineScr.isLive(row) || Tp_LineScr[row].Line != T_Line_LastIDX) continue;
      ++k;
      if (frmGE->lblSigName[Tp_LineScr[row].IdxLineConn].visible()) shown.push_back(k);
    }
    return shown;
  }
};

// The press order is input first, then output, yet the stored line must start at the output. A
// path holds the start point and then dx,dy pairs, an empty field being 0. Here 6900,2700 is the
// output (6000 + 900, 2400 + 300), and the steps add up to -3900 and 600, which ends at 3000,3300
// on the input's left edge.
TEST_F(NewSignalCreation, AnInputDrawnToAnOutputIsMirroredSoThatTheOutputDrives) {
  const std::int16_t input = place("K-NOT", 3000, 3000);
  const std::int16_t output = place("K-NOT", 6000, 2400);
  Taster_GraphEditor_mnu_PM_Canvas_EditMode("NewSignal");
  doubleClick(input, 10, 300);
  doubleClick(output, 890, 300);
  ASSERT_EQ(gCreateRefused, 0);
  const LineRecord& line = T_Line[T_Line_LastIDX];
  EXPECT_EQ(line.Putanja, "6900,2700,405,,,-705,-4710,,,1305,405,,");
  EXPECT_EQ(line.OLV_od, objectOf(output));
  EXPECT_EQ(line.OLV_do, objectOf(input));
  EXPECT_EQ(T_Signal[T_Signal_LastIDX].ID_T_Obj_od, objectOf(output));
  // Connector 2 is the output of a K-NOT, so the signal's source is the second gate pressed.
  EXPECT_EQ(T_Signal[T_Signal_LastIDX].ID_T_Conn_od, 2);
  EXPECT_EQ(T_Line.live(), 1);
}

TEST_F(NewSignalCreation, EditUndoSignalRemovesTheNewSignal) {
  placeExampleGates();
  doubleClick(gateA, 880, 300);
  doubleClick(gateB, 20, 150);
  ASSERT_EQ(T_Signal.live(), 1);
  backend->advance(500);
  frmMDI->mnu_Edit.raiseMenuClick();
  // The caption is checked before the click, so the undo that follows is known to be the one for
  // the signal and not for the two placed gates.
  ASSERT_EQ(frmMDI->mnu_Edit_Undo.caption(), "Undo Signal");
  frmMDI->mnu_Edit_Undo.raiseMenuClick();
  EXPECT_EQ(T_Signal.live(), 0);
  EXPECT_EQ(T_Line.live(), 0);
  // The third link row belongs to A's output. It must be back at 0, or the connector would still
  // count as in use after the signal is gone.
  EXPECT_EQ(Ti_ObjSig[T_Object[objectOf(gateA)].ID_Ti_ObjSig_UL_od + 2].ID_T_Signal, 0);
}

// ---- Refusals ----

struct RefusalCase {
  const char* name;
  double firstX, secondX;  // presses in A (990, 990) and then B (3990, 1995), at y 150
  // Connectors that are given to the signal OTHER before the drawing starts. Only link rows are
  // written for this; OTHER's own line touches neither gate.
  bool aInputInUse, aOutputInUse, bInputInUse;
  const char* code;
  const char* sourceAfter;  // the source direction the refusal leaves
};

class CreationRefusal : public NewSignalCreation,
                        public ::testing::WithParamInterface<RefusalCase> {};

// Each case must leave the tables as they were, log its code once and offer no undo. The earlier
// line is the witness for the compacting: its steps 300, 0 and 300 must become a single step of
// 600 although nothing new was created.
TEST_P(CreationRefusal, WritesNothingAndStillCompactsTheLastLine) {
  const RefusalCase& c = GetParam();
  const std::int32_t other = signal("OTHER", 1);
  // Right, a knee, right: the knee goes when the line is compacted.
  const std::int32_t earlier = line(other, "500,500,300,,,,300,,", ",,6,,,6,,,6,");
  draw();
  placeExampleGates();
  const std::int32_t aLinks = T_Object[objectOf(gateA)].ID_Ti_ObjSig_UL_od;
  const std::int32_t bLinks = T_Object[objectOf(gateB)].ID_Ti_ObjSig_UL_od;
  // The first link row is the gate's first input and the row two further on is its output. Writing
  // a signal into a row is enough to mark that connector as in use.
  if (c.aInputInUse) Ti_ObjSig[aLinks].ID_T_Signal = other;
  if (c.aOutputInUse) Ti_ObjSig[aLinks + 2].ID_T_Signal = other;
  if (c.bInputInUse) Ti_ObjSig[bLinks].ID_T_Signal = other;
  // Counted after OTHER and its line exist, so that the comparison below sees just what the
  // drawing adds.
  const std::int32_t signals = T_Signal.live(), lines = T_Line.live();
  doubleClick(gateA, c.firstX, 150);
  doubleClick(gateB, c.secondX, 150);
  EXPECT_EQ(gCreateRefused, -1);
  EXPECT_EQ(T_Signal.live(), signals);
  EXPECT_EQ(T_Line.live(), lines);
  EXPECT_EQ(logCount(c.code), 1);
  // Shows whether the ends were exchanged before the refusal. In the mirrored case the first press
  // is on an input, so "O" here can only come from the exchange; with two inputs there is nothing
  // to exchange and "I" stays.
  EXPECT_EQ(gTipConnSource, c.sourceAfter);
  EXPECT_EQ(globUndoKind, 0);
  EXPECT_EQ(T_Line[earlier].Putanja, "500,500,600,,");
}

// Code 545:0.2 stands for two ends of the same direction and 545:0.1 for a connector in use. With
// both connectors in use the message still comes once.
INSTANTIATE_TEST_SUITE_P(
    Cases, CreationRefusal,
    ::testing::Values(
        RefusalCase{"TwoOutputs", 880, 880, false, false, false, "Message=545:0.2", "O"},
        RefusalCase{"TwoInputs", 20, 20, false, false, false, "Message=545:0.2", "I"},
        // The same direction is refused before a connector in use.
        RefusalCase{"TwoOutputsInUse", 880, 880, false, true, false, "Message=545:0.2", "O"},
        RefusalCase{"DestinationInUse", 880, 20, false, false, true, "Message=545:0.1", "O"},
        RefusalCase{"SourceInUse", 880, 20, false, true, false, "Message=545:0.1", "O"},
        RefusalCase{"BothInUse", 880, 20, false, true, true, "Message=545:0.1", "O"},
        // Drawn from A's input to B's output: mirrored first, and the mirroring stays.
        RefusalCase{"MirroredThenInUse", 20, 880, true, false, false, "Message=545:0.1", "O"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NewSignalCreation, SameDirectionMessageHasTwoLines) {
  placeExampleGates();
  doubleClick(gateA, 880, 150);
  doubleClick(gateB, 880, 150);
  EXPECT_NE(
      globLogMisc.find("The selected signals/connectors are the same type (Input or Output)."),
      std::string::npos);
  EXPECT_NE(globLogMisc.find("Operation is canceled. (Message=545:0.2)"), std::string::npos);
}

// Unlike the refusals above, the mismatch shows up through gWidthMismatch and gUndone: the
// creation is undone, so signal, line, screen segments and the gate's output link must all be
// gone, and no undo may be left for a signal that no longer exists.
TEST_F(NewSignalCreation, AWidthMismatchIsTakenBackWithMessage505) {
  const std::int16_t gate = place("K-AND2", 990, 990);
  const std::int16_t reg = place("S-REG", 4000, 3000);
  // Sets the register to 8 bits, which the gate's output does not match.
  T_Object[objectOf(reg)].ExpandConn = 8;
  // NewSignal_Main takes the press point from these globals, measured from the picture's own
  // top-left corner. They must be set before each call, since the two presses fall on different
  // spots.
  globDragStartX = 880;
  globDragStartY = 300;
  NewSignal_Main(gate);
  globDragStartX = 450;
  globDragStartY = 10;
  NewSignal_Main(reg);
  EXPECT_EQ(gWidthMismatch, -1);
  EXPECT_EQ(gUndone, -1);
  EXPECT_EQ(T_Signal.live(), 0);
  EXPECT_EQ(T_Line.live(), 0);
  EXPECT_EQ(Tp_LineScr.live(), 0);
  EXPECT_EQ(Ti_ObjSig[T_Object[objectOf(gate)].ID_Ti_ObjSig_UL_od + 2].ID_T_Signal, 0);
  EXPECT_EQ(logCount("Message=505:0.1"), 1);
  EXPECT_EQ(globUndoKind, 0);
}

// ---- Screen ports ----

TEST_F(NewSignalCreation, AStartPortIntoAnEightBitInputMakesAnUndefinedSignal) {
  const std::int16_t port = place("Sp-ScreenStartPort", 1500, 1500, 300, 300);
  const std::int16_t reg = place("S-REG", 4000, 3000);
  const std::int32_t regObject = objectOf(reg);
  // The width of the new signal is expected to follow this 8, not the 16 bits of the connector
  // itself.
  T_Object[regObject].ExpandConn = 8;
  ge().CheckPeglanjeSig[2].setValue(0);
  mnu_Simulation_ReConfigOnOff.setChecked(false);  // the record as made, before a refresh
  globNewSignalFirstPoint = 0;
  globDragStartX = 150;
  globDragStartY = 150;
  NewSignal_Main(port);
  globDragStartX = 450;  // the 16-bit data input at the middle of the top edge
  globDragStartY = 10;
  NewSignal_Main(reg);
  ASSERT_EQ(gCreateRefused, 0);
  const SignalRecord& s = T_Signal[T_Signal_LastIDX];
  EXPECT_EQ(s.SNaziv, "Undefined");
  EXPECT_EQ(s.Stanje, "X");
  EXPECT_EQ(s.Bitova, 8);
  // A screen port is not a source object, so the signal has no driving object or connector; -1
  // marks both as absent.
  EXPECT_EQ(s.ID_T_Obj_od, -1);
  EXPECT_EQ(s.ID_T_Conn_od, -1);
  EXPECT_EQ(T_Line[T_Line_LastIDX].Tip_od, "V");
  // The first link row variable holds the register although the register was pressed second: the
  // port has no link row, and the one real link is put first while the second stays -1.
  EXPECT_EQ(Ti_ObjSig[globNewSignalLinkRow1].ID_T_Obj, regObject);
  EXPECT_EQ(Ti_ObjSig[globNewSignalLinkRow1].ID_T_Conn, 2);
  EXPECT_EQ(Ti_ObjSig[globNewSignalLinkRow1].ID_T_Signal, T_Signal_LastIDX);
  EXPECT_EQ(globNewSignalLinkRow2, -1);
  EXPECT_EQ(ge().LineConn[Tp_LineScr[globNewLineFirstRow].IdxLineConn].borderWidth(), 3);
}

struct LargeDesignCase {
  const char* name;
  int otherSignals;
  bool recolourOnly;
};

class LargeDesignRefresh : public NewSignalCreation,
                           public ::testing::WithParamInterface<LargeDesignCase> {};

// The limit counts the new signal as well. A request for a new preparation, globSimulPrepared =
// -1, tells the full refresh from the recolouring, which leaves the 0 set before the presses.
TEST_P(LargeDesignRefresh, OnlyRecoloursAboveAThousandSignalsBetweenScreenPorts) {
  const LargeDesignCase& c = GetParam();
  for (int i = 0; i < c.otherSignals; ++i) signal("S" + std::to_string(i), 1);
  const std::int16_t start = place("Sp-ScreenStartPort", 1500, 1500, 300, 300);
  const std::int16_t end = place("Sp-ScreenEndPort", 6000, 1500, 300, 300);
  ge().CheckPeglanjeSig[2].setValue(0);
  globSimulPrepared = 0;
  // Both ports are 300 by 300, so 150,150 is the middle of either one and the press point need not
  // change between the two calls.
  globDragStartX = globDragStartY = 150;
  NewSignal_Main(start);
  NewSignal_Main(end);
  ASSERT_EQ(gCreateRefused, 0);
  const SignalRecord& s = T_Signal[T_Signal_LastIDX];
  EXPECT_EQ(s.Bitova, 1);
  EXPECT_EQ(T_Line[T_Line_LastIDX].Tip_od + T_Line[T_Line_LastIDX].Tip_do, "VV");
  // Neither end is an object's connector, so there is no link row to point at the new signal.
  EXPECT_EQ(globNewSignalLinkRow1, -1);
  EXPECT_EQ(globNewSignalLinkRow2, -1);
  EXPECT_EQ(globSimulPrepared, c.recolourOnly ? 0 : -1);
  if (c.recolourOnly) {
    EXPECT_EQ(s.Stanje, "Z");
    EXPECT_EQ(s.Nivo, 0);
    EXPECT_EQ(s.TipSignala, -3);
    EXPECT_EQ(s.InterClock, "0");
  }
}

// 999 others and the new one make exactly 1000, which still gets the full refresh; 1000 others
// make 1001, which is recoloured only.
INSTANTIATE_TEST_SUITE_P(Counts, LargeDesignRefresh,
                         ::testing::Values(LargeDesignCase{"Exactly1000", 999, false},
                                           LargeDesignCase{"Over1000", 1000, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The route written ----

struct CleanCase {
  const char* name;
  std::vector<std::pair<std::int32_t, std::int32_t>> points;
  const char* path;
};

class RouteCleanUp : public NewSignalCreation, public ::testing::WithParamInterface<CleanCase> {};

// Zero-length segments go before the coordinates are rounded, and the straight pieces on both
// sides of a dropped one are joined. The order matters: a segment that becomes zero-length through
// the rounding is kept.
TEST_P(RouteCleanUp, DropsZeroLengthSegmentsAndSnapsToFifteen) {
  presetRoute(GetParam().points);
  NewSignal_CreateNewSignal();
  ASSERT_EQ(gCreateRefused, 0);
  EXPECT_EQ(T_Line[T_Line_LastIDX].Putanja, GetParam().path);
}

// Coordinates go to the nearest multiple of 15, and the steps are the differences of the rounded
// points. 1012 becomes 1005 and 1013 becomes 1020. In RightToBottomCaseA, 2800 becomes 2805 and
// 3400 becomes 3405, hence 405, 1605, 1395 and -405. For the two one-twip steps, 2002 and 2003
// round apart to 1995 and 2010, while 2000 and 2001 both become 1995 and leave the empty step.
INSTANTIATE_TEST_SUITE_P(
    Routes, RouteCleanUp,
    ::testing::Values(CleanCase{"ZeroMiddleOfThree",
                                {{1890, 1290}, {3000, 1290}, {3000, 1290}, {3990, 1290}},
                                "1890,1290,2100,,"},
                      CleanCase{"ZeroFirst",
                                {{1890, 1290}, {1890, 1290}, {3000, 1290}, {3000, 2145}},
                                "1890,1290,1110,,,855,"},
                      CleanCase{"SnapDownAndUp", {{1012, 1013}, {3000, 1013}}, "1005,1020,1995,,"},
                      // Both snap to 1995: the segment the snap makes zero-length stays.
                      // The routes of "3-4" sub-cases B and A as the router lays them.
                      CleanCase{"RightToBottomCaseB",
                                {{2400, 1800}, {4200, 1800}, {4200, 1200}},
                                "2400,1800,1800,,,-600,"},
                      CleanCase{
                          "RightToBottomCaseA",
                          {{2400, 1800}, {2800, 1800}, {2800, 3400}, {4200, 3400}, {4200, 3000}},
                          "2400,1800,405,,,1605,1395,,,-405,"},
                      // A one-twip step whose lower end rounds up becomes a step of 15.
                      CleanCase{"SnapWidensAOneTwipStep",
                                {{1890, 2002}, {3000, 2002}, {3000, 2003}, {3990, 2003}},
                                "1890,1995,1110,,,15,990,,"},
                      CleanCase{"SnapLeavesAZeroSegment",
                                {{1890, 2000}, {3000, 2000}, {3000, 2001}, {3990, 2001}},
                                "1890,1995,1110,,,,990,,"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Name labels ----

struct LabelCase {
  const char* name;
  std::vector<std::pair<std::int32_t, std::int32_t>> points;
  bool onLines;  // both ends on lines ("LL")
  bool optionOn;
  std::vector<std::int32_t> shown;  // segments whose label is shown
};

class NameLabelRule : public NewSignalCreation, public ::testing::WithParamInterface<LabelCase> {};

// The line's own label type must agree with what is visible: 6 when no label is shown, 1 as soon
// as one is.
TEST_P(NameLabelRule, ShowsTheLabelsTheDistanceAllows) {
  const LabelCase& c = GetParam();
  mnu_Project_LSN_Create.setChecked(c.optionOn);
  // B is put at 9000, to the right of these routes, which end at 7000 at the most. The routes
  // therefore do not touch the gates; only their own points decide about the labels.
  presetRoute(c.points, 9000);
  if (c.onLines) gEndSigSource = gEndSigDestination = 1;
  NewSignal_CreateNewSignal();
  ASSERT_EQ(gCreateRefused, 0);
  EXPECT_EQ(shownLabels(), c.shown);
  EXPECT_EQ(T_Line[T_Line_LastIDX].LabSigNameTip, c.shown.empty() ? 6 : 1);
}

// A single segment gets its label at 1575 but not at 1560, and between two lines at 2265 but not
// at 2250. Apart5000 has its ends 4000 across and 3000 down, so 5000 in a straight line, and shows
// its first and last segment. ThreeSegments3000 has a zero-length middle, so the clean-up leaves
// one segment of 3000 and label 1 is the only one possible.
INSTANTIATE_TEST_SUITE_P(
    Distances, NameLabelRule,
    ::testing::Values(
        LabelCase{"ThreeSegments3000",
                  {{3000, 3000}, {4500, 3000}, {4500, 3000 + 0}, {6000, 3000}},
                  false,
                  true,
                  {1}},
        LabelCase{"Apart3000",
                  {{3000, 3000}, {4500, 3000}, {4500, 4500}, {6000, 5655}},
                  false,
                  true,
                  {1}},
        LabelCase{"Apart5000",
                  {{3000, 3000}, {5000, 3000}, {5000, 6000}, {7000, 6000}},
                  false,
                  true,
                  {1, 3}},
        LabelCase{
            "Apart1500", {{3000, 3000}, {3600, 3000}, {3600, 3900}, {4200, 3900}}, false, true, {}},
        LabelCase{"OneSegment1575", {{3000, 3000}, {4575, 3000}}, false, true, {1}},
        LabelCase{"OneSegment1560", {{3000, 3000}, {4560, 3000}}, false, true, {}},
        LabelCase{"OnLinesAt2250", {{3000, 3000}, {5250, 3000}}, true, true, {}},
        LabelCase{"OnLinesAbove2250", {{3000, 3000}, {5265, 3000}}, true, true, {1}},
        LabelCase{"OptionUnchecked",
                  {{3000, 3000}, {5000, 3000}, {5000, 6000}, {7000, 6000}},
                  false,
                  false,
                  {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NewSignalCreation, TheDefaultNameCanCarryTheObjectName) {
  presetRoute({{1890, 1290}, {3990, 2145}});
  const ObjectRecord& a = T_Object[gObjIDXSource];
  // Connector rows of a type lie together, so the first row + 2 is connector 3, the gate's output.
  const std::string connector = T_Connexion[T_TypeObj[a.ID_T_TObj].ID_T_Connexion_od + 2].Naziv;
  EXPECT_EQ(fn_SignalName(gObjIDXSource, 3), connector);
  mnu_Project_LSN_WithOdjName.setChecked(true);
  EXPECT_EQ(fn_SignalName(gObjIDXSource, 3), a.Naziv + "-" + connector);
}

TEST_F(NewSignalCreation, ThePlacementPassKeepsAGrownCaptionsRightEdgeAndClearsTheObject) {
  mnu_Project_LSN_Create.setChecked(true);
  // From A's output right, far down to B's input: both ends sideways, both labels shown.
  presetRoute({{1890, 1290}, {5000, 1290}, {5000, 6000}, {8000, 6000}}, 8000);
  NewSignal_CreateNewSignal();
  // These two globals are indexes of label controls, not rows of Tp_LineScr. Zero or less means
  // there is no such label, so they are checked before they index lblSigName.
  ASSERT_GT(globNewLineLSNFirst, 0);
  ASSERT_GT(globNewLineLSNLast, 0);
  platform::Label& first = ge().lblSigName[globNewLineLSNFirst];
  platform::Label& last = ge().lblSigName[globNewLineLSNLast];
  EXPECT_EQ(first.left(), 1900);
  // The right edge is worked out from the width of the caption's text, not from the control's
  // width, because the text is what grows and shrinks.
  const double lastRight = last.left() + ge().textWidth(last.caption());
  // Both captions grow; the last keeps its right edge, the first would reach into A and moves
  // 50 twips right of it.
  first.setCaption(first.caption() + "_X");
  last.setCaption(last.caption() + "_X");
  NewSignal_PositionSignalNameLabels();
  EXPECT_EQ(globNewLineLSNPasses, 1);
  EXPECT_EQ(last.left() + ge().textWidth(last.caption()), lastRight);
  EXPECT_EQ(first.left(), 990 + 900 + 50);
  std::int32_t row = 0;
  // Looks for the table row that owns the control, since the index alone does not give it.
  for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r)
    if (Tp_LineScr.isLive(r) && Tp_LineScr[r].IdxLineConn == globNewLineLSNFirst) row = r;
  // The record must follow the control: 990 + 900 + 50 = 1940 is stored too, not just shown.
  EXPECT_EQ(Tp_LineScr[row].LSNameX, 1940);
  // A later pass (the connecting manager's OK after it named the line) moves a label only by
  // what its caption changed since the pass before.
  NewSignal_PositionSignalNameLabels();
  EXPECT_EQ(last.left() + ge().textWidth(last.caption()), lastRight);
  EXPECT_EQ(first.left(), 990 + 900 + 50);
  last.setCaption("S");
  // The shorter caption moves the label to the right in the first pass. The second pass finds no
  // change in the caption and must leave it there; moving by the same difference twice would lose
  // the right edge.
  NewSignal_PositionSignalNameLabels();
  NewSignal_PositionSignalNameLabels();
  EXPECT_EQ(last.left() + ge().textWidth(last.caption()), lastRight);
}

// Placed from the palette or read from a file, a placement keeps no size of its own (only a
// resized module has one): the pass clears the object by its picture.
TEST_F(NewSignalCreation, ThePlacementPassClearsThePictureWhenThePlacementKeepsNoSize) {
  mnu_Project_LSN_Create.setChecked(true);
  presetRoute({{1890, 1290}, {5000, 1290}, {5000, 6000}, {8000, 6000}}, 8000);
  // The sizes are cleared after the gates are placed and before the creation, so both the creation
  // and the pass see placements without a size.
  for (std::int32_t row = 1; row <= Ti_ScrObj.cur; ++row)
    if (Ti_ScrObj.isLive(row)) Ti_ScrObj[row].Width = Ti_ScrObj[row].Height = 0;
  NewSignal_CreateNewSignal();
  ASSERT_GT(globNewLineLSNFirst, 0);
  platform::Label& first = ge().lblSigName[globNewLineLSNFirst];
  first.setCaption(first.caption() + "_X");
  NewSignal_PositionSignalNameLabels();
  // The same 1940 as with a stored size, which shows that the picture's width of 900 was used; a
  // width of 0 would put the limit at 1040.
  EXPECT_EQ(first.left(), 990 + 900 + 50);
}

// ---- Links ----

TEST_F(NewSignalCreation, ADuplicateLinkRowIsCorrectedWithOneMessage) {
  presetRoute({{1890, 1290}, {3990, 2145}});
  // B's second input row names the first connector too: the scan points the later row, the
  // repair corrects the other one.
  const std::int32_t bLinks = T_Object[gObjIDXDestination].ID_Ti_ObjSig_UL_od;
  Ti_ObjSig[bLinks + 1].ID_T_Conn = 1;
  NewSignal_CreateNewSignal();
  ASSERT_EQ(gCreateRefused, 0);
  // The later of the two matching rows wins the scan. Both rows must carry the signal afterwards,
  // as both name the connector it drives.
  EXPECT_EQ(globNewSignalLinkRow2, bLinks + 1);
  EXPECT_EQ(Ti_ObjSig[bLinks].ID_T_Signal, T_Signal_LastIDX);
  EXPECT_EQ(Ti_ObjSig[bLinks + 1].ID_T_Signal, T_Signal_LastIDX);
  EXPECT_EQ(logCount("Message=545:5.3"), 1);
  EXPECT_NE(globLogMisc.find("(NewSignal_CreateNewSignal:Destination)."), std::string::npos);
}

TEST_F(NewSignalCreation, AFailureHalfWayTakesBackWhatWasWritten) {
  presetRoute({{1890, 1290}, {3990, 2145}});
  // A's link rows lost its output connector: the link of the source cannot be pointed.
  const std::int32_t aLinks = T_Object[gObjIDXSource].ID_Ti_ObjSig_UL_od;
  // The source is connector 3, and with this row changed to 9 no row of A matches it. The ends and
  // the route are valid, so the creation gets past its first checks and fails only at the link.
  Ti_ObjSig[aLinks + 2].ID_T_Conn = 9;
  // Counted before the creation; the same count afterwards shows that the signal already written
  // was removed.
  const std::int32_t signals = T_Signal.live();
  NewSignal_CreateNewSignal();
  EXPECT_EQ(gCreateRefused, -1);
  EXPECT_EQ(T_Signal.live(), signals);
  EXPECT_EQ(logCount("Message=545:3.3"), 1);
  EXPECT_NE(globLogMisc.find("There are some problems with creating new signal."),
            std::string::npos);
  EXPECT_NE(globLogMisc.find("Operation is canceled. (Message=545:3.3)"), std::string::npos);
}

struct RoomCase {
  const char* name;
  bool fullSignals;  // else a full segment table
  const char* code;
};

class CreationRoom : public NewSignalCreation, public ::testing::WithParamInterface<RoomCase> {};

// The check for room must come before the first write: neither a signal, a line nor the link of
// A's output may change when the table turns out to be full.
TEST_P(CreationRoom, RefusesBeforeWritingWhenATableIsFull) {
  const RoomCase& c = GetParam();
  presetRoute({{1890, 1290}, {3000, 1290}, {3000, 2145}, {3990, 2145}});
  if (c.fullSignals) {
    // Moves the last used row to the end of the table, so no further row can be added, without
    // creating real signals.
    T_Signal.cur = T_Signal.capacity();
  } else {
    const std::int32_t s = signal("FILL", 1);
    const std::int32_t fill = line(s, "300,300,,,", ",,6,");
    // Stops with two free rows while the preset route has three segments. The table is thus not
    // completely full, and the refusal proves that the whole route is counted, not just the first
    // segment.
    while (Tp_LineScr.live() < Tp_LineScr.capacity() - 2)
      ASSERT_TRUE(Tp_LineScreen_Insert(fill, 0, 0, 0, 0, 300, 300, 300, 300, 0, 0, 0, 6));
  }
  // Taken after the filling, so the signal and line used for it are part of the expected counts.
  const std::int32_t signals = T_Signal.live(), lines = T_Line.live();
  const std::int32_t a = T_Object[gObjIDXSource].ID_Ti_ObjSig_UL_od;
  NewSignal_CreateNewSignal();
  EXPECT_EQ(gCreateRefused, -1);
  EXPECT_EQ(T_Signal.live(), signals);
  EXPECT_EQ(T_Line.live(), lines);
  EXPECT_EQ(Ti_ObjSig[a + 2].ID_T_Signal, 0);
  EXPECT_EQ(logCount(c.code), 1);
  // The filling rows have no controls to unload.
  if (!c.fullSignals) Tp_LineScr_Clear();
  // Puts the last used row back after the case that moved it. No signal is deleted in this test,
  // so the number of live rows is also the last row in use.
  T_Signal.cur = static_cast<std::int32_t>(signals);
}

INSTANTIATE_TEST_SUITE_P(Tables, CreationRoom,
                         ::testing::Values(RoomCase{"Signals", true, "Message=440:"},
                                           RoomCase{"Segments", false, "Message=450:"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kel::testing
