// Lines drawn with the mouse in the New Signal mode onto sub-modules, as a user draws them: from a
// gate's output, an existing line or a free point to a NonPort sub-module's border, from its
// border to a free point (a right double-click) or onto a line, and between two sub-modules. The
// connecting manager opens with its rows, candidates and notices; Cancel Connecting and the close
// box leave the records as before the drawing, OK keeps the line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "editor/frm_ge.h"
#include "editor/hold_timer.h"
#include "modules/module_connecting.h"
#include "platform/input.h"
#include "tests/app/module_connecting_fixture.h"

namespace kel::testing {
namespace {

constexpr platform::Rgb kRed = platform::rgb(255, 0, 0);
constexpr platform::Rgb kBlue = platform::rgb(0, 0, 255);

struct DrawnCase {
  const char* name;
  From from;
  To to;
  std::vector<std::string> types;     // the direction picker of row 0
  std::vector<std::string> signals;   // the candidates of row 0
  std::vector<std::string> signals2;  // the candidates of row 1 (two sub-modules)
  const char* bits;                   // the bits label of row 0
  bool hint;                          // the blue one-candidate hint
};

// clang-format off
const DrawnCase kDrawnCases[] = {
    // name, from, to, row 0 types, row 0 candidates, row 1 candidates, bits label, hint
    {"GateOutputToSubModule", From::GateOutput, To::SubModuleInput, {"Input"}, {"A1"}, {}, "1",
     true},
    {"DrivenLineToSubModule", From::DrivenLine, To::SubModuleInput, {"Input"}, {"B8"}, {}, "8",
     true},
    {"FreePointToSubModule", From::FreePoint, To::SubModuleInput, {"Output"},
     {"Q1,   Bits=1", "R8,   Bits=8"}, {}, "1", false},
    {"SubModuleToFreePoint", From::SubModuleOutput, To::FreePoint, {"Output"},
     {"Q1,   Bits=1", "R8,   Bits=8"}, {}, "1", false},
    // An undefined line without a connector demands no width.
    {"SubModuleToUndefinedLine", From::SubModuleOutput, To::UndefinedLine, {"Output"},
     {"Q1,   Bits=1", "R8,   Bits=8"}, {}, "1", false},
    // Row 0 is the sub-module the drawing began on, row 1 the one it ends on.
    {"SubModuleToSubModule", From::SubModuleOutput, To::SecondSubModule, {"Input", "Output"},
     {"A1,   Bits=1", "B8,   Bits=8"}, {"Z1,   Bits=1"}, "1", false},
};
// clang-format on

class Drawn : public DrawnConnecting, public ::testing::WithParamInterface<DrawnCase> {};

TEST_P(Drawn, OpensTheManagerAndEveryWayOutButOKTakesTheLineBack) {
  const DrawnCase& c = GetParam();
  for (const WayOut way : {WayOut::Cancel, WayOut::CloseBox, WayOut::OK}) {
    SCOPED_TRACE(static_cast<int>(way));
    const std::string before = preparedRecords();
    const std::int32_t lines = T_Line.live();
    globLogMisc.clear();
    drawLine(c.from, c.to);
    ASSERT_TRUE(shown()) << globLogMisc;
    EXPECT_EQ(globDialogMode, "NonPortModuleConn");
    EXPECT_EQ(T_Line.live(), lines + 1) << "the line waits for the user";
    FrmDialog& w = *window();
    EXPECT_EQ(w.height(), c.signals2.empty() ? 2580 : 3950);
    EXPECT_EQ(items(w.cmbNPCTypeSig[0]), c.types);
    EXPECT_EQ(items(w.cmbNPCSignals[0]), c.signals);
    if (!c.signals2.empty()) {
      EXPECT_EQ(items(w.cmbNPCSignals[1]), c.signals2);
    }
    EXPECT_EQ(w.lblPom[92].caption(), c.bits);
    EXPECT_EQ(w.lblPom[95].visible(), c.hint);
    if (c.hint) {
      EXPECT_EQ(w.lblPom[95].foreColor(), kBlue);
      EXPECT_EQ(w.lblPom[95].caption().rfind("There is ONLY ONE signal for connecting.", 0), 0U)
          << w.lblPom[95].caption();
    }
    EXPECT_TRUE(w.OKButton.enabled());
    EXPECT_EQ(globLogMisc.find("(Message=6"), std::string::npos) << globLogMisc;
    if (!c.signals2.empty()) {
      // Both rows "Output": the red notice blocks OK; row 1 "Input" clears it.
      platform::input().chooseItem(w.cmbNPCTypeSig[0], 1);
      EXPECT_EQ(w.lblPom[95].caption(),
                "Signal types for Modules have to be different. Do change at least ONE signal "
                "type.");
      EXPECT_EQ(w.lblPom[95].foreColor(), kRed);
      EXPECT_FALSE(w.OKButton.enabled());
      platform::input().chooseItem(w.cmbNPCTypeSig[1], 0);
      EXPECT_FALSE(w.lblPom[95].visible());
      EXPECT_TRUE(w.OKButton.enabled());
      EXPECT_EQ(items(w.cmbNPCSignals[0]),
                (std::vector<std::string>{"Q1,   Bits=1", "R8,   Bits=8"}));
      EXPECT_EQ(items(w.cmbNPCSignals[1]), std::vector<std::string>{"C1,   Bits=1"});
    }
    switch (way) {
      case WayOut::Cancel:
        platform::input().clickButton(w.cmdNPCCancel);
        break;
      case WayOut::CloseBox:
        platform::input().closeForm(w);
        break;
      case WayOut::OK:
        platform::input().clickButton(w.OKButton);
        break;
    }
    EXPECT_EQ(window(), nullptr);
    if (way != WayOut::OK) {
      EXPECT_EQ(preparedRecords(), before);
      EXPECT_FALSE(anyJoined());
      continue;
    }
    EXPECT_EQ(T_Line.live(), lines + 1);
    EXPECT_TRUE(anyJoined());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Drawn, ::testing::ValuesIn(kDrawnCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A line from a sub-module holding only inputs to one holding only a driven output: the first row
// offers the inputs of the first, the second the output of the second, whichever way the route
// runs.
TEST_F(DrawnConnecting, TwoSubModulesOfOneKindEachOfferTheirOwnSignals) {
  // SUB keeps only its inputs, SUB2 only its driven output.
  for (std::int32_t s = 1; s <= T_Signal.cur; ++s) {
    if (!T_Signal.isLive(s)) continue;
    const std::string& name = T_Signal[s].SNaziv;
    if (name != "Q1" && name != "R8" && name != "C1") continue;
    for (std::int32_t l = 1; l <= T_Line.cur; ++l)
      if (T_Line.isLive(l) && T_Line[l].ID_T_Sig == s) T_Line_Delete(l);
    for (std::int32_t k = 1; k <= Ti_ObjSig.cur; ++k)
      if (Ti_ObjSig.isLive(k) && Ti_ObjSig[k].ID_T_Signal == s) Ti_ObjSig[k].ID_T_Signal = 0;
    T_Signal_Delete(s);
  }
  drawLine(From::SubModuleOutput, To::SecondSubModule);
  ASSERT_TRUE(shown()) << globLogMisc;
  FrmDialog& w = *window();
  EXPECT_EQ(globLogMisc.find("(Message=675:4.4)"), std::string::npos) << globLogMisc;
  EXPECT_EQ(w.cmbNPCModules[0].itemData(0), subModule);
  EXPECT_EQ(w.cmbNPCModules[1].itemData(0), subModule2);
  EXPECT_EQ(w.cmbNPCTypeSig[0].text(), "Input");
  EXPECT_EQ(w.cmbNPCTypeSig[1].text(), "Output");
  EXPECT_EQ(items(w.cmbNPCSignals[0]), (std::vector<std::string>{"A1,   Bits=1", "B8,   Bits=8"}));
  EXPECT_EQ(items(w.cmbNPCSignals[1]), std::vector<std::string>{"Z1,   Bits=1"});
  EXPECT_FALSE(w.lblPom[96].visible());
  EXPECT_FALSE(w.lblPom[97].visible());
  EXPECT_TRUE(w.OKButton.enabled());
}

// A line from a sub-module's output onto an undefined line that feeds a wide connector of a group
// component placed as it comes (its expand value -1: the declared widths hold): the manager offers
// only inner outputs of the connector's width, and OK leaves the line as wide as its connector.
TEST_F(DrawnConnecting, AnUndefinedLineIntoADeclaredWideConnectorDemandsItsWidth) {
  const std::int32_t wide = objectOf(place("K-gDP1-2", 2500, 7000));
  ASSERT_EQ(T_Object[wide].ExpandConn, -1);
  const std::int32_t line = sig[On::U1];
  T_Signal[line].Bitova = 16;
  Ti_ObjSig[T_Object[wide].ID_Ti_ObjSig_UL_od].ID_T_Signal = line;
  const std::int32_t g16 = object("G16", subModule);
  T_Object[g16].ExpandConn = 16;  // a gate of sixteen lines drives W16
  innerOutput("W16", 16, g16);
  drawLine(From::SubModuleOutput, To::UndefinedLine);
  ASSERT_TRUE(shown()) << globLogMisc;
  FrmDialog& w = *window();
  EXPECT_EQ(items(w.cmbNPCSignals[0]), std::vector<std::string>{"W16"});
  EXPECT_EQ(w.lblPom[92].caption(), "16");
  platform::input().clickButton(w.OKButton);
  EXPECT_EQ(window(), nullptr);
  EXPECT_EQ(T_Signal[linkOf(wide, 1)].Bitova, 16);
}

// A drawing the manager completes or refuses at once: the message, and the line kept or the records
// as before.
struct AtOnceCase {
  const char* name;
  From from;
  To to;
  bool autoConnect;  // "Auto-Connect Widow Signal" checked
  const char* code;
  const char* text;
  bool lineKept;
};

const AtOnceCase kAtOnceCases[] = {
    {"OneCandidateAutoConnects", From::GateOutput, To::SubModuleInput, true, "Message=675:0.7",
     "There is ONLY ONE signal for connecting. Operation is completed.", true},
    {"NoInputOfTheLinesWidth", From::DrivenLine, To::SecondSubModule, false, "Message=675:0.6",
     "There is no any signal for connecting. Operation is canceled.", false},
};

class AtOnce : public DrawnConnecting, public ::testing::WithParamInterface<AtOnceCase> {};

TEST_P(AtOnce, CompletesOrRefusesWithoutAWindow) {
  const AtOnceCase& c = GetParam();
  mnu_Project_AutoConnWidowSig.setChecked(c.autoConnect);
  const std::string before = preparedRecords();
  const std::int32_t lines = T_Line.live();
  drawLine(c.from, c.to);
  EXPECT_EQ(window(), nullptr);
  EXPECT_NE(globLogMisc.find(logEntry(c.text, c.code)), std::string::npos) << globLogMisc;
  EXPECT_EQ(anyJoined(), c.lineKept);
  if (c.lineKept) {
    EXPECT_EQ(T_Line.live(), lines + 1);
  } else {
    EXPECT_EQ(preparedRecords(), before);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, AtOnce, ::testing::ValuesIn(kAtOnceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A Port Module's port drawn onto with the mouse.

// A line from a gate's output onto the IN port connects at once; onto a port in use it is
// refused.
TEST_F(DrawnConnecting, ALineOntoAnInPortConnectsAtOnceUnlessThePortIsTaken) {
  const std::int32_t lines = T_Line.live();
  doubleClick(pictureOf(gate), 880, 300);
  port(false);
  EXPECT_EQ(window(), nullptr);
  EXPECT_EQ(globNPCKind, "1In");
  EXPECT_EQ(T_Line.live(), lines + 1) << globLogMisc;
  EXPECT_EQ(T_Signal[portIn].ImplicitClone, "I");
  EXPECT_EQ(Tp_SpSMC[portRowOf(false)].PZauzet, 1);
  EXPECT_EQ(T_SpSM[Tp_SpSMC[portRowOf(false)].SpSM].PortZauzet, "10");
  EXPECT_TRUE(T_Module[portModule].NonPortConn.empty());

  const std::string before = preparedRecords();
  doubleClick(pictureOf(spare), 880, 300);
  port(false);
  EXPECT_EQ(window(), nullptr);
  // The drawing itself refuses a port in use, before the manager is asked.
  EXPECT_TRUE(logged("Message=545:0.1")) << globLogMisc;
  EXPECT_EQ(preparedRecords(), before);
}

// A line from a NonPort sub-module to the OUT port: the NonPort row is an input of the port's
// width, and the new line already reads the port signal's name.
TEST_F(DrawnConnecting, ALineFromANonPortModuleToAnOutPortTakesThePortsName) {
  border(sub, true);
  port(true);
  ASSERT_TRUE(shown()) << globLogMisc;
  FrmDialog& w = *window();
  EXPECT_EQ(items(w.cmbNPCTypeSig[0]), std::vector<std::string>{"Input"});
  EXPECT_EQ(items(w.cmbNPCSignals[0]), std::vector<std::string>{"A1"});
  EXPECT_EQ(w.lblPom[92].caption(), "1");
  EXPECT_EQ(w.lblPom[92].foreColor(), kBlue);
  int segments = 0;
  for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r) {
    if (!Tp_LineScr.isLive(r) || Tp_LineScr[r].Line != T_Line_LastIDX) continue;
    ++segments;
    EXPECT_EQ(ge().lblSigName[Tp_LineScr[r].IdxLineConn].caption(), "PO");
  }
  EXPECT_GT(segments, 0);
  platform::input().clickButton(w.OKButton);
  EXPECT_EQ(window(), nullptr);
  EXPECT_EQ(T_Signal[T_Signal_LastIDX].locCloneSig, portOut);
  EXPECT_EQ(T_Signal[T_Signal_LastIDX].SNaziv, "PO");
}

// A file command's hold tick that lands while the manager waits for its line (no gesture leads
// there now that a disabled editor takes no input, but the tick must never open the editor under
// a dialog): the editor stays closed to the user until the manager closes, so a
// component taken from the library cannot end the drawing under the manager, and its OK records
// the line's spot on the sub-module's left side.
TEST_F(DrawnConnecting, AFileCommandWhileTheManagerWaitsKeepsTheEditorClosed) {
  drawLine(From::GateOutput, To::SubModuleInput);
  ASSERT_TRUE(shown());
  const std::int32_t line = T_Line.LastIDX;
  armHoldTimer(kHoldCodeFileOp, 250);
  backend->advance(1000);
  EXPECT_FALSE(ge().enabled());
  platform::input().clickTab(ge().tabLibHier, 1);
  platform::input().clickNode(ge().treeLHLibList, ge().treeLHLibList.keys()[3]);
  ASSERT_TRUE(shown());
  platform::input().clickButton(window()->OKButton);
  EXPECT_TRUE(ge().enabled());
  EXPECT_EQ(T_Module[subModule].NonPortConn, "1," + std::to_string(line) + ",1000");
}

}  // namespace
}  // namespace kel::testing
