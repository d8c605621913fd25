// The New Signal mode as a user drives it: double-clicks on two gate pictures take the two ends
// (nearest connector, side, red marker), orient and route them; the hold timer ends the drawing;
// the main window's commands abandon a drawing. Also the connection point of the other kinds of
// objects and the canonical orientation of the side pairs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/frm_mdi.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/type_codes.h"
#include "design/object_insert.h"
#include "editor/canvas_mouse.h"
#include "editor/editor_modes.h"
#include "editor/frm_ge.h"
#include "editor/hold_timer.h"
#include "platform/input.h"
#include "render/render_values.h"
#include "render/selected_line_table.h"
#include "signals/new_signal_create.h"
#include "signals/new_signal_mode.h"
#include "signals/new_signal_record.h"
#include "simulation/run_control.h"
#include "tests/app/new_signal_fixture.h"

namespace kel::testing {
namespace {

using platform::input;

TEST_F(NewSignalScenario, TwoDoubleClicksOnTwoGatesMakeASignal) {
  placeExampleGates();
  doubleClick(gateA, 880, 300);
  EXPECT_EQ(globNewSignalState, 1);
  EXPECT_EQ(globNewSignalFirstPoint, 1);
  EXPECT_EQ(gFirstImage, gateA);
  EXPECT_EQ(gXSource, 1890);
  EXPECT_EQ(gYSource, 1290);
  EXPECT_EQ(gTipConnSource, "O");
  EXPECT_EQ(gConnSource, 3);
  EXPECT_EQ(gSidePair, "3-");
  EXPECT_EQ(gSideLast, "3");
  EXPECT_EQ(gBoxSource, (NewSignalBox{990, 990, 600, 900}));
  ASSERT_EQ(Tp_SSPoint_cur, 1);
  const platform::Shape& marker = ge().shpSigPoint[1];
  EXPECT_TRUE(marker.visible());
  EXPECT_EQ(marker.left(), 1830);
  EXPECT_EQ(marker.top(), 1230);
  EXPECT_EQ(marker.width(), 120);
  EXPECT_EQ(marker.borderColor(), colourOfText(globColorPointObject));
  EXPECT_EQ(Tp_SSPoint[1].Tip, "O");

  doubleClick(gateB, 20, 150);
  EXPECT_EQ(globNewSignalState, 99);
  EXPECT_EQ(globNewSignalFirstPoint, 0);
  // "3-1" was turned round to route from B's input, then the creation mirrored the line so that
  // A's output drives it.
  EXPECT_EQ(gSidePair, "3-1");
  EXPECT_EQ(gTipConnSource, "O");
  EXPECT_EQ(gXDestination, 3990);
  EXPECT_EQ(gYDestination, 2145);
  EXPECT_EQ(gSwapCount, 0);  // counted for the creation, then cleared
  EXPECT_EQ(route(),
            (std::vector<std::string>{"1890,1290", "3585,1290", "3585,2145", "3990,2145"}));

  const std::int32_t objA = Ti_ScrObj[Tp_Image[gateA].ScrObj].ID_T_Obj;
  const std::int32_t objB = Ti_ScrObj[Tp_Image[gateB].ScrObj].ID_T_Obj;
  ASSERT_EQ(T_Signal.live(), 1);
  const std::int32_t s = T_Signal_LastIDX;
  const SignalRecord& signal = T_Signal[s];
  const std::string outputName =
      T_Connexion[T_TypeObj[T_Object[objA].ID_T_TObj].ID_T_Connexion_od + 2].Naziv;
  EXPECT_EQ(signal.SNaziv, outputName);
  EXPECT_EQ(signal.Naziv, outputName);
  EXPECT_EQ(signal.Bitova, 1);
  EXPECT_EQ(signal.ID_T_Obj_od, objA);
  EXPECT_EQ(signal.ID_T_Conn_od, 3);
  EXPECT_EQ(signal.USimul, -1);
  EXPECT_EQ(Ti_ObjSig[globNewSignalLinkRow1].ID_T_Signal, s);
  EXPECT_EQ(Ti_ObjSig[globNewSignalLinkRow1].ID_T_Obj, objA);
  EXPECT_EQ(Ti_ObjSig[globNewSignalLinkRow2].ID_T_Signal, s);
  EXPECT_EQ(Ti_ObjSig[globNewSignalLinkRow2].ID_T_Obj, objB);
  ASSERT_EQ(T_Line.live(), 1);
  const LineRecord& line = T_Line[T_Line_LastIDX];
  EXPECT_EQ(line.Tip_od + line.Tip_do, "OO");
  EXPECT_EQ(line.OLV_od, objA);
  EXPECT_EQ(line.OLV_do, objB);
  EXPECT_EQ(line.OLVpoz_do, 1);
  EXPECT_EQ(line.LabSigNameTip, 6);
  EXPECT_EQ(line.ConnBUS, 0);
  EXPECT_EQ(line.Putanja, "1890,1290,1695,,,855,405,,");
  int drawn = 0;
  for (std::int32_t row = 1; row <= Tp_LineScr.cur; ++row) {
    if (!Tp_LineScr.isLive(row)) continue;
    ++drawn;
    const platform::Line& segment = ge().LineConn[Tp_LineScr[row].IdxLineConn];
    EXPECT_TRUE(segment.visible());
    EXPECT_EQ(segment.borderWidth(), 2);
    EXPECT_FALSE(ge().lblSigName[Tp_LineScr[row].IdxLineConn].visible());
  }
  EXPECT_EQ(drawn, 3);
  EXPECT_EQ(globUndoKind, 2);
  EXPECT_EQ(globUndoSignalIDX, s);
  EXPECT_EQ(globUndoLineIDX, T_Line_LastIDX);
  EXPECT_EQ(globSimulPrepared, -1);  // "Prep-Simul-Boje"
  EXPECT_EQ(globTimerHoldCode, kHoldCodeNewSignal);
  EXPECT_TRUE(ge().TimerHold.running());
  EXPECT_EQ(ge().TimerHold.interval(), 500);
  frmMDI->mnu_Edit.raiseMenuClick();
  EXPECT_EQ(frmMDI->mnu_Edit_Undo.caption(), "Undo Signal");

  // The knees stay one interval.
  backend->advance(499);
  EXPECT_TRUE(ge().shpSigPoint.loaded(1));
  backend->advance(1);
  EXPECT_EQ(globNewSignalState, 0);
  EXPECT_EQ(Tp_SSPoint_cur, 0);
  EXPECT_FALSE(ge().shpSigPoint.loaded(1));
  EXPECT_FALSE(ge().shpSigPoint.loaded(2));
}

// With the input at the output's height the router lays three runs with a knee of no length
// between them (its "1-3" short route); the compaction of the new signal leaves one straight
// segment. Two left sides at one height ("1-1") never come out straight: the router moves the
// destination a twip down, so that knee has a length and stays.
TEST_F(NewSignalScenario, EqualHeightConnectorsGiveOneStraightSegment) {
  gateA = place("K-AND2", 990, 990);
  gateB = place("K-AND2", 3990, 1140);
  Taster_GraphEditor_mnu_PM_Canvas_EditMode("NewSignal");
  doubleClick(gateA, 880, 300);
  doubleClick(gateB, 20, 150);
  ASSERT_EQ(T_Signal.live(), 1);
  EXPECT_EQ(route(), (std::vector<std::string>{"1890,1290", "3990,1290"}));
  EXPECT_EQ(T_Line[T_Line_LastIDX].Putanja, "1890,1290,2100,,");  // the record too
}

TEST_F(NewSignalScenario, APressOnAnObjectRemovesTheKneesOfAFinishedSignalAtOnce) {
  placeExampleGates();
  doubleClick(gateA, 880, 300);
  doubleClick(gateB, 20, 150);
  ASSERT_TRUE(ge().TimerHold.running());
  input().pressAt(ge().imgObject[gateA], 100, 100);
  EXPECT_EQ(globNewSignalState, 0);
  EXPECT_FALSE(ge().shpSigPoint.loaded(1));
  EXPECT_FALSE(ge().TimerHold.running());
  input().releaseAt(ge().imgObject[gateA], 100, 100);
  // The next double-click starts a new signal.
  doubleClick(gateA, 20, 450);
  EXPECT_EQ(globNewSignalState, 1);
  EXPECT_EQ(gConnSource, 2);
  EXPECT_EQ(Tp_SSPoint_cur, 1);
}

// ---- Where an end lies ----

struct EndCase {
  const char* name;
  const char* kind;         // "gate", "nonPort" (sub-module without ports), "portsNoLabel"
  double x, y;              // the press inside a 900 x 600 picture
  std::int32_t endX, endY;  // the end, in the picture
  std::int16_t side;
  std::int16_t conn;
};

class EndOfObject : public NewSignalScenario, public ::testing::WithParamInterface<EndCase> {};

// A gate is double-clicked; a sub-module is stood in for by a gate's picture whose object is
// made a sub-module (the end is taken as the double-click takes it).
TEST_P(EndOfObject, IsTheNearestPointOnItsSide) {
  const EndCase& c = GetParam();
  const std::int16_t picture = place("K-AND2", 3000, 3000);
  const std::int32_t object = Ti_ScrObj[Tp_Image[picture].ScrObj].ID_T_Obj;
  std::int16_t side = 0;
  if (std::string(c.kind) == "gate") {
    Taster_GraphEditor_mnu_PM_Canvas_EditMode("NewSignal");
    doubleClick(picture, c.x, c.y);
    side = static_cast<std::int16_t>(gSidePair.at(0) - '0');
  } else {
    T_Object[object].ID_T_TObj = kTypeSubModule;
    T_Object[object].Stanje_Out_ps = std::string(c.kind) == "portsNoLabel" ? "1" : "";
    T_Object[object].Grupa = 7;
    side = NewSignal_TakeEnd(picture, c.x, c.y, true);
  }
  EXPECT_EQ(gXSource - 3000, c.endX);
  EXPECT_EQ(gYSource - 3000, c.endY);
  EXPECT_EQ(side, c.side);
  EXPECT_EQ(gConnSource, c.conn);
  if (std::string(c.kind) == "nonPort") {
    EXPECT_EQ(gSpSMCSource, -999);
    EXPECT_EQ(gSpotXSource, c.endX);
    EXPECT_EQ(gTipConnSource, "gTipConnSource");
    EXPECT_EQ(gOwnModuleSource, 7);
  }
  if (std::string(c.kind) == "portsNoLabel") {
    EXPECT_EQ(gPortOrdSource, 0);
    EXPECT_EQ(gSpSMCSource, -1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EndOfObject,
    ::testing::Values(
        // AND2: inputs at (0,150) and (0,450), output at (900,300).
        EndCase{"EqualDistanceGoesToTheEarlierConnector", "gate", 0, 300, 0, 150, 1, 1},
        EndCase{"LowerInput", "gate", 10, 400, 0, 450, 1, 2},
        EndCase{"Output", "gate", 600, 300, 900, 300, 3, 3},
        EndCase{"CornerTopLeftIsLeft", "nonPort", 0, 0, 0, 0, 1, -999},
        EndCase{"CornerTopRightIsTop", "nonPort", 900, 0, 900, 0, 2, -999},
        EndCase{"CornerBottomRightIsRight", "nonPort", 900, 600, 900, 600, 3, -999},
        EndCase{"LeftUpperNearerLeft", "nonPort", 100, 200, 0, 200, 1, -999},
        EndCase{"LeftLowerNearerBottom", "nonPort", 200, 500, 200, 600, 4, -999},
        EndCase{"RightUpperNearerTop", "nonPort", 600, 100, 600, 0, 2, -999},
        EndCase{"CentreTieGoesToTheBottom", "nonPort", 450, 300, 450, 600, 4, -999},
        EndCase{"PortsButNoLabelShown", "portsNoLabel", 500, 500, 0, 0, 1, -999}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NewSignalScenario, TwoNonPortEndsMakeTheSourceAnInput) {
  const std::int16_t first = place("K-AND2", 3000, 3000);
  const std::int16_t second = place("K-AND2", 6000, 3000);
  for (std::int16_t picture : {first, second}) {
    ObjectRecord& o = T_Object[Ti_ScrObj[Tp_Image[picture].ScrObj].ID_T_Obj];
    o.ID_T_TObj = kTypeSubModule;
    o.Stanje_Out_ps.clear();
  }
  NewSignal_TakeEnd(first, 880, 300, true);
  EXPECT_EQ(gTipConnSource, "gTipConnSource");
  NewSignal_TakeEnd(second, 20, 300, false);
  EXPECT_EQ(gTipConnDestination, "O");
  NewSignal_ResolveSourceDirection();
  EXPECT_EQ(gTipConnSource, "I");
}

// ---- Canonical orientation ----

struct OrientationCase {
  const char* name;
  const char* pair;
  std::int32_t xs, ys, xd, yd;
  const char* orientedPair;
  bool swapped;
};

class CanonicalOrientation : public NewSignalScenario,
                             public ::testing::WithParamInterface<OrientationCase> {};

TEST_P(CanonicalOrientation, LeavesOnlyThePairsTheRouterKnows) {
  const OrientationCase& c = GetParam();
  gSidePair = c.pair;
  gXSource = c.xs;
  gYSource = c.ys;
  gXDestination = c.xd;
  gYDestination = c.yd;
  gSwapCount = 0;
  NewSignal_CanonicalOrientation();
  EXPECT_EQ(gSidePair, c.orientedPair);
  EXPECT_EQ(gSwapCount, c.swapped ? 1 : 0);
  EXPECT_EQ(gXSource, c.swapped ? c.xd : c.xs);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, CanonicalOrientation,
    ::testing::Values(
        OrientationCase{"TwoOneTurns", "2-1", 1, 2, 3, 4, "1-2", true},
        OrientationCase{"ThreeOneTurns", "3-1", 1, 2, 3, 4, "1-3", true},
        OrientationCase{"OneFourTurns", "1-4", 1, 2, 3, 4, "4-1", true},
        OrientationCase{"OneThreeStays", "1-3", 1, 2, 3, 4, "1-3", false},
        OrientationCase{"LeftsDestinationFurtherLeft", "1-1", 500, 0, 400, 9, "1-1", true},
        OrientationCase{"LeftsEqualX", "1-1", 500, 0, 500, 9, "1-1", false},
        OrientationCase{"RightsDestinationFurtherRight", "3-3", 500, 0, 600, 9, "3-3", true},
        OrientationCase{"TopsSourceLower", "2-2", 0, 700, 9, 600, "2-2", true},
        OrientationCase{"BottomsDestinationLower", "4-4", 0, 600, 9, 700, "4-4", true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Abandoning a drawing ----

struct CancelCase {
  const char* name;
  platform::MenuItem& (*item)(FrmMDI&);
};

class CancelByCommand : public NewSignalScenario,
                        public ::testing::WithParamInterface<CancelCase> {};

TEST_P(CancelByCommand, RemovesTheKneesAndKeepsTheFirstPicture) {
  placeExampleGates();
  doubleClick(gateA, 880, 300);
  ASSERT_TRUE(ge().shpSigPoint.loaded(1));
  GetParam().item(*frmMDI).raiseMenuClick();
  EXPECT_EQ(globNewSignalState, 0);
  EXPECT_EQ(globNewSignalFirstPoint, 0);
  EXPECT_EQ(Tp_SSPoint_cur, 0);
  EXPECT_FALSE(ge().shpSigPoint.loaded(1));
  EXPECT_EQ(gFirstImage, gateA);
  EXPECT_FALSE(ge().shpEdgeObjSelect.loaded(1));
  EXPECT_EQ(T_Object.live(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, CancelByCommand,
    ::testing::Values(
        CancelCase{"CancelNewSignalOperation",
                   [](FrmMDI& m) -> platform::MenuItem& { return m.mnu_Edit_CancelNewSignalOper; }},
        CancelCase{"Undo", [](FrmMDI& m) -> platform::MenuItem& { return m.mnu_Edit_Undo; }},
        CancelCase{"Help", [](FrmMDI& m) -> platform::MenuItem& { return m.mnu_HelpHelp; }},
        CancelCase{"About", [](FrmMDI& m) -> platform::MenuItem& { return m.mnu_HelpAbout; }},
        CancelCase{"DataDefragmentation",
                   [](FrmMDI& m) -> platform::MenuItem& { return m.mnu_Project_DataDefrag; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NewSignalScenario, CancelDeletesTheStartPortOfAnUnfinishedFreeStyleLine) {
  Taster_GraphEditor_mnu_PM_Canvas_EditMode("NewSignal");
  input().doubleClickAt(ge().picHW, 3000, 4000);
  ASSERT_EQ(globNewSignalState, 2);
  const std::int32_t port = gObjIDXSource;
  ASSERT_TRUE(T_Object.isLive(port));
  frmMDI->mnu_Edit_CancelNewSignalOper.raiseMenuClick();
  EXPECT_FALSE(T_Object.isLive(port));
  EXPECT_EQ(globNewSignalState, 0);
}

TEST_F(NewSignalScenario, CancelAfterAFinishedSignalKeepsAScreenPortItStartedAt) {
  // A screen start port that a finished signal started at stays, though gFirstImage still names
  // it: only the start port of a free-style line being drawn is temporary.
  const std::int16_t port = place("Sp-ScreenStartPort", 1500, 1500, 300, 300);
  const std::int32_t object = Ti_ScrObj[Tp_Image[port].ScrObj].ID_T_Obj;
  gFirstImage = port;
  for (std::int16_t state : {99, 1, 0}) {
    globNewSignalState = state;
    frmMDI->mnu_Edit_CancelNewSignalOper.raiseMenuClick();
    EXPECT_EQ(gFirstImage, port);
    EXPECT_TRUE(T_Object.isLive(object)) << state;
  }
}

}  // namespace
}  // namespace kel::testing
