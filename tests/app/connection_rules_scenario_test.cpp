// The connection rules of a new line with an end on an existing line. A table of cases presets the
// two points (on which existing line, or at which object end), creates the new line as the New
// Signal mode does and runs the rules on it, with the slot data in both orders of the swap count;
// a refusal must leave every live record as it was before the drawing. Then the details of the
// accepted paths (merge, BUS member, undefined signal on a trunk, tap lines), the closing
// correction, and lines begun by a double-click on a line and ended on a gate, as a user draws.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "app/frm_mdi.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "design/defragment.h"
#include "editor/frm_ge.h"
#include "editor/hold_timer.h"
#include "render/render_values.h"
#include "signals/connection_rules.h"
#include "signals/new_signal_create.h"
#include "signals/new_signal_mode.h"
#include "signals/new_signal_record.h"
#include "simulation/propagation.h"
#include "simulation/run_control.h"
#include "simulation/value_rules.h"
#include "tests/app/line_end_fixture.h"

namespace kel::testing {
namespace {

using ConnectionRules = LineEndScenario;

// ---- The table of cases ----

struct RuleCase {
  const char* name;
  PointSpec first, second;
  bool connected;    // U1 and U2 each hold an input of the spare gate
  const char* code;  // the refusal's message code, "" when accepted
  const char* text;  // the refusal's text
  On joined;         // the signal an accepted line carries
};

constexpr const char* kTwoBuses =
    "You cannot make direct connection between two BUS signals.\r\nOperation is canceled.";
constexpr const char* kInPort =
    "You cannot make direct connection with 'Module IN Port' signal.\r\nOperation is canceled.";
constexpr const char* kTwoInPorts =
    "You cannot make direct connection between TWO 'Module IN Port' signals.\r\n"
    "Operation is canceled.";
constexpr const char* kLinkLine =
    "You cannot make direct connection between ANY signal line and signal line for connecting "
    "BUS and NonPort SubModule.\r\nOperation is canceled.";
constexpr const char* kTapLine =
    "You cannot make direct connection with a signal connected to a BUS.\r\n"
    "Operation is canceled.";
constexpr const char* kBusWidth =
    "Connecting signal/connector and BUS with different number of bits is NOT allowed.\r\n"
    "Operation is canceled.";
constexpr const char* kUndefinedOnTap =
    "You cannot make direct connection between connected 'Undefined' signal and a signal "
    "connected to a BUS.\r\nOperation is canceled.";
constexpr const char* kFalseBus =
    "False connecting to a BUS. ONLY output connector of TriState buffer is allowed to connect "
    "to a BUS.\r\nOperation is canceled.";
constexpr const char* kTwoSignals =
    "Connecting two different signals is NOT allowed. Operation is canceled.";
constexpr const char* kOutputOnBus =
    "Connecting output connector and BUS is NOT allowed. Operation is canceled.";
constexpr const char* kWidths =
    "Connecting signals/connectors with different number of bits is NOT allowed.\r\n"
    "Operation is canceled.";

constexpr PointSpec onLine(On on) { return {on, End::Free}; }
constexpr PointSpec at(End end) { return {On::None, end}; }

const RuleCase kRuleCases[] = {
    // Refusals of the rules.
    {"TwoBuses", onLine(On::Bus), onLine(On::Bus2), false, "Message=520:0.1", kTwoBuses, On::None},
    {"TrunkAndItsTap", onLine(On::Bus), onLine(On::Tap), false, "Message=520:0.1", kTwoBuses,
     On::None},
    {"BusAndInPort", onLine(On::Bus), onLine(On::P1), false, "Message=520:0.2", kInPort, On::None},
    {"TapAndDefined", onLine(On::Tap), onLine(On::D1), false, "Message=520:0.4", kTapLine,
     On::None},
    {"BusAndConnectedNarrowUndefined", onLine(On::Bus), onLine(On::U2), true, "Message=520:0.5",
     kBusWidth, On::None},
    {"TapAndConnectedUndefined", onLine(On::Tap), onLine(On::U1), true, "Message=520:0.6",
     kUndefinedOnTap, On::None},
    {"BusAndDriven", onLine(On::D1), onLine(On::Bus), false, "Message=520:0.9", kFalseBus,
     On::None},
    {"TwoInPorts", onLine(On::P1), onLine(On::P2), false, "Message=520:1.0a", kTwoInPorts,
     On::None},
    {"UndefinedAndInPort", onLine(On::U1), onLine(On::P1), false, "Message=520:1.0b", kInPort,
     On::None},
    {"DefinedAndInPort", onLine(On::D1), onLine(On::P1), false, "Message=520:1.0c", kInPort,
     On::None},
    {"InPortAndDefined", onLine(On::P1), onLine(On::D1), false, "Message=520:1.0d", kInPort,
     On::None},
    {"TwoDefined", onLine(On::D1), onLine(On::D2), false, "Message=520:1.3", kTwoSignals, On::None},
    {"DrivenLineToOutput", onLine(On::D1), at(End::AndOut), false, "Message=520:4.7", kTwoSignals,
     On::None},
    {"OutputToDrivenLine", at(End::AndOut), onLine(On::D1), false, "Message=520:7.7", kTwoSignals,
     On::None},
    {"TapToInput", onLine(On::Tap), at(End::AndIn), false, "Message=520:4.3", kTapLine, On::None},
    {"InputToTap", at(End::AndIn), onLine(On::Tap), false, "Message=520:7.3", kTapLine, On::None},
    {"TrunkToGateOutput", onLine(On::Bus), at(End::AndOut), false, "Message=520:4.41", kOutputOnBus,
     On::None},
    {"GateOutputToTrunk", at(End::AndOut), onLine(On::Bus), false, "Message=520:7.41", kOutputOnBus,
     On::None},
    {"TrunkToNarrowInput", onLine(On::Bus), at(End::AndIn), false, "Message=520:4.5", kBusWidth,
     On::None},
    {"NarrowInputToTrunk", at(End::AndIn), onLine(On::Bus), false, "Message=520:7.5", kBusWidth,
     On::None},
    {"InputToInPort", at(End::AndIn), onLine(On::P1), false, "Message=520:7.1", kInPort, On::None},
    // Refusals of the merge, the binding and the width procedures.
    {"MergeConnectedWidths", onLine(On::U1), onLine(On::U2), true, "Message=540:1.1", kWidths,
     On::None},
    {"MergeDefinedIntoWider", onLine(On::D1), onLine(On::U2), true, "Message=540:1.5", kWidths,
     On::None},
    {"MergeUndefinedIntoDefined", onLine(On::U2), onLine(On::D1), true, "Message=540:1.7", kWidths,
     On::None},
    {"BindWideUndefinedToInput", onLine(On::U1), at(End::AndIn), true, "Message=525:5.3", kWidths,
     On::None},
    {"InputToWideUndefined", at(End::AndIn), onLine(On::U1), true, "Message=525:8.3", kWidths,
     On::None},
    {"WideUndefinedToOutput", onLine(On::U1), at(End::AndOut), true, "Message=530:5.1", kWidths,
     On::None},
    {"OutputToWideUndefined", at(End::AndOut), onLine(On::U1), true, "Message=530:8.1", kWidths,
     On::None},
    {"WideDrivenToInput", onLine(On::D1), at(End::AndIn), false, "Message=535:4.9", kWidths,
     On::None},
    {"InputToWideDriven", at(End::AndIn), onLine(On::D1), false, "Message=535:7.9", kWidths,
     On::None},
    // Accepted.
    {"FreePointToLine", at(End::Free), onLine(On::D1), false, "", nullptr, On::D1},
    {"LineToFreePoint", onLine(On::U1), at(End::Free), false, "", nullptr, On::U1},
    {"TwoUndefinedOfOtherWidths", onLine(On::U1), onLine(On::U2), false, "", nullptr, On::U1},
    {"DefinedFirstSurvives", onLine(On::D1), onLine(On::U1), true, "", nullptr, On::D1},
    {"DefinedSecondSurvives", onLine(On::U1), onLine(On::D1), true, "", nullptr, On::D1},
    {"SameDefinedSignal", onLine(On::D1), onLine(On::D1), false, "", nullptr, On::D1},
    {"SameTap", onLine(On::Tap), onLine(On::Tap), false, "", nullptr, On::Bus},
    {"UndefinedOnTrunk", onLine(On::Bus), onLine(On::U1), true, "", nullptr, On::Bus},
    {"UndefinedTakesOutput", onLine(On::U2), at(End::AndOut), false, "", nullptr, On::U2},
    {"OutputDrivesUndefined", at(End::AndOut), onLine(On::U2), false, "", nullptr, On::U2},
    {"InputJoinsDriven", onLine(On::D2), at(End::AndIn), false, "", nullptr, On::D2},
    {"InPortTakenOverAtAnObject", onLine(On::P1), at(End::AndIn), false, "", nullptr, On::P1},
    {"TrunkToSubModule", onLine(On::Bus), at(End::SpotIn), false, "", nullptr, On::Bus},
    {"SpotOutputToDrivenLine", at(End::SpotOut), onLine(On::D1), false, "", nullptr, On::D1},
};

class RuleTable : public ConnectionRules,
                  public ::testing::WithParamInterface<std::tuple<RuleCase, bool>> {};

TEST_P(RuleTable, EndsOnTheRightSignalOrLeavesEverythingAsItWas) {
  const auto& [c, flip] = GetParam();
  if (c.connected) connectUndefined();
  const std::string before = preparedRecords();
  const std::int32_t liveSignals = T_Signal.live();
  globLogMisc.clear();
  createNewLine(c.first, c.second, flip);
  NewSignal_IzracIDXSig_ZaLinSig_Sa_L_Tackom(-1);
  if (*c.code != '\0') {
    EXPECT_EQ(gUndone, -1);
    EXPECT_EQ(liveRecords(), before);
    EXPECT_NE(globLogMisc.find(logEntry(c.text, c.code)), std::string::npos) << globLogMisc;
    EXPECT_EQ(codeCount(), 1) << globLogMisc;
    return;
  }
  EXPECT_EQ(gUndone, 0) << globLogMisc;
  ASSERT_TRUE(T_Line.isLive(newLine));
  EXPECT_EQ(T_Line[newLine].ID_T_Sig, sig[c.joined]);
  EXPECT_FALSE(T_Signal.isLive(own));
  EXPECT_LE(T_Signal.live(), liveSignals);
}

INSTANTIATE_TEST_SUITE_P(Cases, RuleTable,
                         ::testing::Combine(::testing::ValuesIn(kRuleCases), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "_Flipped" : "");
                         });

TEST_F(ConnectionRules, ALinkLineOfASubModuleRefusesABusLine) {
  T_Signal[sig[On::Bus2]].LinkLineIDX = lineOf[On::U2];
  const std::string before = preparedRecords();
  globLogMisc.clear();
  createNewLine(onLine(On::Bus), onLine(On::U2), false);
  NewSignal_IzracIDXSig_ZaLinSig_Sa_L_Tackom(-1);
  EXPECT_EQ(liveRecords(), before);
  EXPECT_NE(globLogMisc.find(logEntry(kLinkLine, "Message=520:0.3")), std::string::npos)
      << globLogMisc;
}

// ---- The accepted paths in detail ----

TEST_F(ConnectionRules, TwoUndefinedSignalsMergeIntoTheFirst) {
  const std::int32_t u1 = sig[On::U1], u2 = sig[On::U2];
  // U2 (1 bit) holds an input, U1 (8 bits) none; U1 shows its state in binary, U2 in
  // hexadecimal.
  Ti_ObjSig[T_Object[spare].ID_Ti_ObjSig_UL_od].ID_T_Signal = u2;
  const auto controlOf = [&](On on) { return Tp_LineScr[rowsOf(lineOf[on]).front()].IdxLineConn; };
  ASSERT_TRUE(T_LineSS_Insert(lineOf[On::U1], controlOf(On::U1), 1, 9000, 1800, 1));
  ASSERT_TRUE(T_LineSS_Insert(lineOf[On::U2], controlOf(On::U2), 0, 9000, 2300, 1));
  const std::int32_t u2Label = T_LineSS.LastIDX;
  const std::int32_t liveBefore = T_Signal.live();
  gLiveSignalsBefore = liveBefore;
  gLiveLinesBefore = T_Line.live();
  createNewLine(onLine(On::U1), onLine(On::U2), false);
  NewSignal_IzracIDXSig_ZaLinSig_Sa_L_Tackom(-1);
  EXPECT_FALSE(T_Signal.isLive(u2));
  EXPECT_FALSE(T_Signal.isLive(own));
  EXPECT_EQ(T_Signal.live(), liveBefore - 1);
  EXPECT_EQ(T_Line[newLine].ID_T_Sig, u1);
  EXPECT_EQ(T_Line[lineOf[On::U2]].ID_T_Sig, u1);
  EXPECT_EQ(linkOf(spare, 1), u1);
  EXPECT_EQ(T_Signal[u1].Bitova, 8);  // an unconnected undefined signal: no width changes
  EXPECT_EQ(globNextLabSigTip, 1);
  EXPECT_EQ(T_LineSS[u2Label].LabSigTip, 1);
  for (std::int32_t row : rowsOf(newLine))
    EXPECT_EQ(ge().lblSigName[Tp_LineScr[row].IdxLineConn].caption(), "U1");
  for (std::int32_t row : rowsOf(lineOf[On::U2]))
    EXPECT_EQ(ge().lblSigName[Tp_LineScr[row].IdxLineConn].caption(), "U1");
}

TEST_F(ConnectionRules, ATriStateOnATrunkGetsAMemberOfTheBus) {
  createNewLine(onLine(On::Bus), at(End::TriOut), false);
  NewSignal_IzracIDXSig_ZaLinSig_Sa_L_Tackom(-1);
  ASSERT_EQ(gUndone, 0) << globLogMisc;
  const std::int32_t made = T_Line[newLine].ConnBUS;
  ASSERT_TRUE(T_Signal.isLive(made));
  const SignalRecord& m = T_Signal[made];
  EXPECT_EQ(m.SNaziv, "Sig" + T_Object[tri].Naziv + "--3");
  EXPECT_EQ(m.Naziv, m.SNaziv);
  EXPECT_EQ(m.Bitova, 8);
  // The tri-state's output value, in the width of the BUS.
  EXPECT_EQ(m.Stanje, Simulacija_ObjectOutputValue(tri, 3));
  EXPECT_TRUE(isValueOfWidth(m.Stanje, 8)) << m.Stanje;
  EXPECT_EQ(m.TipSignala, sig[On::Bus]);
  EXPECT_EQ(m.ID_T_Obj_od, tri);
  EXPECT_EQ(m.ID_T_Conn_od, 3);
  EXPECT_EQ(m.Nivo, 32767);
  EXPECT_EQ(linkOf(tri, 3), made);
  EXPECT_EQ(T_Line[newLine].ID_T_Sig, sig[On::Bus]);
}

// A tri-state output drawn onto a BUS trunk as a user draws it: the tap line shows its member's
// name from the start and after Save As and Open, and the member's own value: while the driver
// is off its line and state label show "Z", whatever value the bus carries.
TEST_F(ConnectionRules, ATriStateTapShowsItsMembersNameAndValue) {
  std::int16_t triPicture = 0;
  for (std::int32_t row = 1; row <= Tp_Image.cur; ++row)
    if (Tp_Image.isLive(row) && Ti_ScrObj[Tp_Image[row].ScrObj].ID_T_Obj == tri)
      triPicture = static_cast<std::int16_t>(row);
  ASSERT_GT(triPicture, 0);
  frmMDI->mnu_Project_LSScreate.raiseMenuClick();
  ASSERT_TRUE(mnu_Project_LSScreate.checked());
  platform::input().doubleClickAt(ge().picHW, 9000, lineY[On::Bus]);
  doubleClick(triPicture, 880, 300);
  ASSERT_EQ(gUndone, 0) << globLogMisc;
  const std::int32_t tap = T_Line_LastIDX;
  const std::int32_t made = T_Line[tap].ConnBUS;
  ASSERT_TRUE(T_Signal.isLive(made));
  const std::string name = T_Signal[made].SNaziv;
  EXPECT_EQ(name, "Sig" + T_Object[tri].Naziv + "--3");
  for (std::int32_t row : rowsOf(tap))
    EXPECT_EQ(ge().lblSigName[Tp_LineScr[row].IdxLineConn].caption(), name);

  // The driver off, the bus driven by another member: the screen drawn again.
  T_Signal[made].Stanje = "Z";
  T_Signal[sig[On::Bus]].Stanje = "05";
  draw();
  const platform::Rgb z = colourOfText(globColorValueZ);
  for (std::int32_t row : rowsOf(tap))
    EXPECT_EQ(ge().LineConn[Tp_LineScr[row].IdxLineConn].borderColor(), z);
  for (std::int32_t row : rowsOf(lineOf[On::Bus]))
    EXPECT_EQ(ge().LineConn[Tp_LineScr[row].IdxLineConn].borderColor(),
              colourOfText(globColorValueMixed));
  bool labelled = false;
  for (std::int32_t row = 1; row <= T_LineSS.cur; ++row) {
    if (!T_LineSS.isLive(row) || T_LineSS[row].ID_T_Line != tap) continue;
    EXPECT_EQ(ge().lblSigState[T_LineSS[row].IDX_LabSigState].caption(), "0xZ/8");
    labelled = true;
  }
  EXPECT_TRUE(labelled);

  // The fixture's sub-module is made without a screen; a saved project gives every module one.
  ASSERT_TRUE(T_Screen_Insert("SUB", 1, T_Object[sub].Grupa, 2, 0, 0, 0, 0));
  saveAsAndOpen((folder / "tap.tln").string());
  std::int32_t member = 0;
  for (std::int32_t s = 1; s <= T_Signal.cur; ++s)
    if (T_Signal.isLive(s) && T_Signal[s].SNaziv == name) member = s;
  ASSERT_GT(member, 0);
  int shown = 0;
  for (std::int32_t row = 1; row <= Tp_LineScr.cur; ++row) {
    if (!Tp_LineScr.isLive(row) || T_Line[Tp_LineScr[row].Line].ConnBUS != member) continue;
    EXPECT_EQ(ge().lblSigName[Tp_LineScr[row].IdxLineConn].caption(), name);
    ++shown;
  }
  EXPECT_GT(shown, 0);
}

TEST_F(ConnectionRules, AnUndefinedSignalOnATrunkBecomesPartOfTheBus) {
  const std::int32_t u1 = sig[On::U1], bus = sig[On::Bus];
  connectUndefined();
  createNewLine(onLine(On::Bus), onLine(On::U1), false);
  NewSignal_IzracIDXSig_ZaLinSig_Sa_L_Tackom(-1);
  EXPECT_FALSE(T_Signal.isLive(u1));
  EXPECT_EQ(T_Line[lineOf[On::U1]].ID_T_Sig, bus);
  EXPECT_EQ(T_Line[lineOf[On::U1]].ConnBUS, 0);
  EXPECT_EQ(T_Line[newLine].ConnBUS, 0);
  EXPECT_EQ(linkOf(spare, 1), bus);
}

struct TapCase {
  const char* name;
  PointSpec first, second;
};

class TapLine : public ConnectionRules, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapLine, CarriesTheMemberAndShowsItsName) {
  createNewLine(GetParam().first, GetParam().second, false);
  NewSignal_IzracIDXSig_ZaLinSig_Sa_L_Tackom(-1);
  ASSERT_EQ(gUndone, 0) << globLogMisc;
  EXPECT_EQ(T_Line[newLine].ID_T_Sig, sig[On::Bus]);
  EXPECT_EQ(T_Line[newLine].ConnBUS, member);
  if (GetParam().second.on == On::None) {
    for (std::int32_t row : rowsOf(newLine))
      EXPECT_EQ(ge().lblSigName[Tp_LineScr[row].IdxLineConn].caption(), "K");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ends, TapLine,
    ::testing::Values(TapCase{"FromAFreePoint", at(End::Free), onLine(On::Tap)},
                      TapCase{"ToAFreePoint", onLine(On::Tap), at(End::Free)},
                      TapCase{"BetweenTwoPointsOfIt", onLine(On::Tap), onLine(On::Tap)}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The closing correction ----

struct ClosingCase {
  const char* name;
  std::int16_t state;        // the drawing state: 1 from a connector, 2 from the canvas
  std::int16_t destination;  // the destination's type code (0: a gate)
  const char* direction;     // the destination connector's direction
  std::int32_t dx, dy;       // the destination point
  int knees;                 // knees placed so far
  bool onLine;               // the second point lies on a line
  const char* sidePair;      // the side pair after the correction
};

class ClosingCorrection : public NewSignalScenario,
                          public ::testing::WithParamInterface<ClosingCase> {};

TEST_P(ClosingCorrection, SetsTheSidePairAndTheStartPort) {
  const ClosingCase& c = GetParam();
  const std::int16_t port = place("Sp-ScreenStartPort", 3000, 2900, 300, 200);
  const std::int16_t gatePicture = place("K-AND2", 9000, 9000);
  const std::int32_t portObject = Ti_ScrObj[Tp_Image[port].ScrObj].ID_T_Obj;
  globNewSignalState = c.state;
  gFirstImage = port;
  const std::int32_t gateObject = Ti_ScrObj[Tp_Image[gatePicture].ScrObj].ID_T_Obj;
  const std::int16_t gateType = T_Object[gateObject].ID_T_TObj;
  gObjTipSource = c.state == 2 ? std::int16_t{kTypeScreenStartPort} : gateType;
  gObjIDXSource = c.state == 2 ? portObject : gateObject;
  gTipConnSource = "O";
  gObjTipDestination = c.destination != 0 ? c.destination : gateType;
  gTipConnDestination = c.direction;
  gXDestination = c.dx;
  gYDestination = c.dy;
  gSidePair = "1";
  gOnLineDestination = c.onLine ? -1 : 0;
  // The first knee's marker centred on (3000, 3000).
  for (int k = 0; k < c.knees; ++k) ASSERT_TRUE(Tp_SSPoint_Insert(2940 + 500 * k, 2940, "V"));
  const double left = ge().imgObject[port].left(), width = ge().imgObject[port].width();
  NewSignal_KorekcijaZatvaranjaVeze_V_O();
  EXPECT_EQ(gSidePair, c.sidePair);
  const bool turned = c.state == 2 && std::string(c.direction) == "O";
  if (c.state == 2) {
    EXPECT_EQ(gObjTipSource, turned ? kTypeScreenEndPort : kTypeScreenStartPort);
    EXPECT_EQ(T_Object[portObject].ID_T_TObj, turned ? kTypeScreenEndPort : kTypeScreenStartPort);
    EXPECT_EQ(ge().imgObject[port].left(), turned ? left + width : left);
    EXPECT_EQ(gTipConnSource, turned ? "I" : "O");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClosingCorrection,
    ::testing::Values(
        // From the canvas to a gate: the start port's Left against the destination X.
        ClosingCase{"ToAnInputRightOfTheStart", 2, 0, "I", 5000, 3000, 1, false, "3-1"},
        ClosingCase{"ToAnInputLeftOfTheStart", 2, 0, "I", 2000, 3000, 1, false, "1-1"},
        ClosingCase{"ToAnOutputTheStartTurnsIntoAnEndPort", 2, 0, "O", 5000, 3000, 1, false, "3-1"},
        ClosingCase{"TheTurnedPortLiesRightOfTheOutput", 2, 0, "O", 3200, 3000, 1, false, "1-1"},
        ClosingCase{"WithKneesNothingChanges", 2, 0, "I", 5000, 3000, 2, false, "1"},
        // Two screen ports: the centre rule around the first knee.
        ClosingCase{"CentreRuleRight", 2, kTypeScreenEndPort, "I", 5000, 3000, 1, false, "3-1"},
        ClosingCase{"CentreRuleLeft", 2, kTypeScreenEndPort, "I", 1000, 9000, 1, false, "1-3"},
        ClosingCase{"CentreRuleBelow", 2, kTypeScreenEndPort, "I", 3000, 5000, 1, false, "4-2"},
        ClosingCase{"CentreRuleAbove", 2, kTypeScreenEndPort, "I", 3000, 1000, 1, false, "2-4"},
        ClosingCase{"CentreRuleOnTheKnee", 2, kTypeScreenEndPort, "I", 3000, 3000, 1, false, "1-3"},
        // From a connector to a free point; not to a point on a line.
        ClosingCase{"FromAConnectorToAFreePoint", 1, kTypeScreenEndPort, "I", 3000, 1000, 1, false,
                    "2-4"},
        ClosingCase{"FromAConnectorToALine", 1, kTypeScreenEndPort, "I", 3000, 1000, 1, true, "1"},
        ClosingCase{"FromAConnectorToAGate", 1, 0, "I", 3000, 1000, 1, false, "1"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- As a user draws: a double-click on a line, then on a gate ----

struct UserCase {
  const char* name;
  On on;             // the line the drawing starts on
  double gateX;      // the press inside the gate picture (20 the first input, 880 the output)
  const char* code;  // the refusal, "" accepted
  On joined;
};

class LineToGate : public ConnectionRules, public ::testing::WithParamInterface<UserCase> {};

TEST_P(LineToGate, JoinsOrRefusesAsTheRulesSay) {
  const UserCase& c = GetParam();
  std::int16_t picture = 0;
  for (std::int32_t row = 1; row <= Tp_Image.cur; ++row)
    if (Tp_Image.isLive(row) && Ti_ScrObj[Tp_Image[row].ScrObj].ID_T_Obj == gate)
      picture = static_cast<std::int16_t>(row);
  ASSERT_GT(picture, 0);
  const std::string before = preparedRecords();
  globLogMisc.clear();
  platform::input().doubleClickAt(ge().picHW, 9000, lineY[c.on]);
  ASSERT_EQ(gEndSigSource, sig[c.on]);
  doubleClick(picture, c.gateX, 300);
  if (*c.code != '\0') {
    EXPECT_NE(globLogMisc.find(c.code), std::string::npos) << globLogMisc;
    EXPECT_EQ(liveRecords(), before);
    EXPECT_EQ(globUndoKind, 0);
    return;
  }
  EXPECT_EQ(globLogMisc.find("Message=5"), std::string::npos) << globLogMisc;
  EXPECT_EQ(T_Line[T_Line_LastIDX].ID_T_Sig, sig[c.joined]);
  EXPECT_EQ(T_Line[T_Line_LastIDX].Tip_od + T_Line[T_Line_LastIDX].Tip_do,
            c.gateX > 400 ? "OL" : "LO");
  EXPECT_EQ(globUndoKind, 3);
  // One junction dot, where the line began.
  int dots = 0;
  for (std::int32_t row : rowsOf(T_Line_LastIDX))
    dots += (Tp_LineScr[row].sc1 != 0) + (Tp_LineScr[row].sc2 != 0);
  EXPECT_EQ(dots, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineToGate,
    ::testing::Values(UserCase{"UndefinedLineToAnInput", On::U2, 20, "", On::U2},
                      UserCase{"UndefinedLineToAnOutput", On::U2, 880, "", On::U2},
                      UserCase{"DrivenLineToAnInput", On::D2, 20, "", On::D2},
                      UserCase{"DrivenLineToAnOutput", On::D1, 880, "Message=520:4.7", On::None},
                      UserCase{"TrunkToAnOutput", On::Bus, 880, "Message=520:4.41", On::None},
                      UserCase{"TrunkToANarrowInput", On::Bus, 20, "Message=520:4.5", On::None}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kel::testing
