// The connecting manager's OK with lines drawn by the mouse onto NonPort sub-modules, Port Modules
// and between two sub-modules: the implicit clones, the connection lists, the port marks, the
// turning of a line drawn against the flow, the refusals that take the line back, and the offer of
// an undefined IN port.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "core/window_services.h"
#include "dialog/frm_dialog.h"
#include "editor/frm_ge.h"
#include "files/project_state.h"
#include "modules/module_connection_apply.h"
#include "platform/input.h"
#include "simulation/run_control.h"
#include "tests/app/module_connecting_fixture.h"
#include "tests/simulation/circuit_builder.h"

namespace kel::testing {
namespace {

constexpr platform::Rgb kRed = platform::rgb(255, 0, 0);

class ConnectionApply : public DrawnConnecting {
 protected:
  void SetUp() override {
    DrawnConnecting::SetUp();
    // Every evaluation the refresh runs refills the property panel.
    PropertyPanelSlice& panel = windowServices().propertyPanel;
    auto refill = panel.refill;
    panel.refill = [this, refill](const std::string& kind) {
      ++refills;
      refill(kind);
    };
  }
  // The live signal named `name` first in the table.
  static std::int32_t named(const std::string& name) {
    for (std::int32_t s = 1; s <= T_Signal.cur; ++s)
      if (T_Signal.isLive(s) && T_Signal[s].SNaziv == name) return s;
    return 0;
  }
  // A triple of the new line: side, line, offset.
  static std::string triple(char side, std::int32_t offset) {
    return std::string(1, side) + "," + std::to_string(T_Line_LastIDX) + "," +
           std::to_string(offset);
  }
  // OK pressed in the shown manager; the refreshes it ran counted from here.
  void ok() {
    ASSERT_TRUE(shown()) << globLogMisc;
    refills = 0;
    globSimulPrepared = 1;
    platform::input().clickButton(window()->OKButton);
    EXPECT_EQ(window(), nullptr);
  }
  // One refresh with preparation, and no other.
  void expectOnePreparedRefresh() const {
    EXPECT_EQ(globSimulPrepared, -1);
    EXPECT_EQ(refills, 1);
  }
  static const LineRecord& newLine() { return T_Line[T_Line_LastIDX]; }
  static const SignalRecord& newSignal() { return T_Signal[T_Signal_LastIDX]; }

  int refills = 0;
};

// A line from the left side of SUB 300 twips below its top to a gate input: the new signal is the
// outer clone of the chosen inner output, with its names, width and mark.
TEST_F(ConnectionApply, AnInnerOutputDrivesTheGateInput) {
  const std::int32_t q1 = named("Q1");
  T_Signal[q1].Naziv = "QD";
  T_Signal[q1].SigNotSign = 1;
  doubleClick(pictureOf(sub), 30, 300);
  doubleClick(pictureOf(spare), 20, 150);
  ASSERT_TRUE(shown()) << globLogMisc;
  EXPECT_EQ(items(window()->cmbNPCSignals[0]), std::vector<std::string>{"[not].Q1"});
  const std::string ownNames = newSignal().SNaziv + "~" + newSignal().Naziv + "~0";
  ok();
  expectOnePreparedRefresh();
  const SignalRecord& s = newSignal();
  EXPECT_EQ(s.OrigSNaziv, ownNames);
  EXPECT_EQ(s.ImplicitClone, "O");
  EXPECT_EQ(s.locCloneSig, q1);
  EXPECT_EQ(s.ClnLOd, 1);
  EXPECT_EQ(s.ClnLDo, 1);
  EXPECT_EQ(s.TipSignala, 0);
  EXPECT_EQ(s.SNaziv, "Q1");
  EXPECT_EQ(s.Naziv, "QD");
  EXPECT_EQ(s.SigNotSign, 1);
  EXPECT_EQ(s.Bitova, 1);
  EXPECT_EQ(T_Module[subModule].NonPortConn, triple('1', 300));
  EXPECT_EQ(newLine().Tip_od, "O");
  EXPECT_EQ(newLine().OLV_od, sub);
  EXPECT_EQ(newLine().OLVpoz_od, q1);
  EXPECT_TRUE(T_Signal[q1].ImplicitClone.empty());
}

// A line from a gate's output to SUB: the chosen inner input becomes the inner clone of the new
// signal, which keeps its name.
TEST_F(ConnectionApply, AGateOutputDrivesTheInnerInput) {
  const std::int32_t a1 = named("A1");
  T_Signal[a1].Naziv = "B";
  T_Signal[a1].SigNotSign = 1;
  doubleClick(pictureOf(gate), 880, 300);
  border(sub, false);
  const std::string name = newSignal().SNaziv;
  ok();
  expectOnePreparedRefresh();
  EXPECT_EQ(T_Signal[a1].OrigSNaziv, "A1~B~1");
  EXPECT_EQ(T_Signal[a1].ImplicitClone, "I");
  EXPECT_EQ(T_Signal[a1].locCloneSig, T_Signal_LastIDX);
  EXPECT_EQ(T_Signal[a1].SNaziv, name);
  EXPECT_EQ(T_Signal[a1].SigNotSign, 0);
  EXPECT_EQ(newSignal().SNaziv, name);
  EXPECT_TRUE(newSignal().ImplicitClone.empty());
  EXPECT_EQ(T_Module[subModule].NonPortConn, triple('1', kBoxHeight / 2));
  EXPECT_EQ(newLine().OLVpoz_do, a1);
}

// The connection is kept in the file: saved and opened again, the list, the clone and the line's
// inner end read back.
TEST_F(ConnectionApply, TheConnectionIsSavedAndOpenedAgain) {
  const std::int32_t a1 = named("A1");
  doubleClick(pictureOf(gate), 880, 300);
  border(sub, false);
  ok();
  const std::string list = T_Module[subModule].NonPortConn;
  const SignalRecord clone = T_Signal[a1];
  const std::int32_t line = T_Line_LastIDX;
  const std::filesystem::path file =
      std::filesystem::path(::testing::TempDir()) / "module_connection_kept.tln";
  backend->answerNextFileDialog(file.string());
  frmMDI->mnu_File_SaveProjectAs.raiseMenuClick();
  globProjectChanged = 0;
  backend->answerNextFileDialog(file.string());
  frmMDI->mnu_File_OpenProject.raiseMenuClick();
  ASSERT_EQ(globOpenProjectOK, -1) << globLogMisc;
  EXPECT_EQ(T_Module[subModule].NonPortConn, list);
  EXPECT_EQ(T_Signal[a1].ImplicitClone, "I");
  EXPECT_EQ(T_Signal[a1].OrigSNaziv, clone.OrigSNaziv);
  EXPECT_EQ(T_Signal[a1].locCloneSig, clone.locCloneSig);
  EXPECT_EQ(T_Line[line].OLVpoz_do, a1);
  std::filesystem::remove(file);
}

// The connection list: no leading comma in an empty list, appended after the others, and at most
// 512 connections a module.
struct LimitCase {
  const char* name;
  int triples;  // in SUB's list before the drawing
  bool accepted;
};
const LimitCase kLimitCases[] = {
    {"EmptyList", 0, true},
    {"OneBefore", 1, true},
    {"RoomForTheLast", 511, true},
    {"Full", 512, false},
};

class Limit : public ConnectionApply, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(Limit, AppendsTheTripleOrRefuses) {
  const LimitCase& c = GetParam();
  std::string list;
  for (int i = 0; i < c.triples; ++i) list += (i == 0 ? "" : ",") + std::string("2,17,450");
  T_Module[subModule].NonPortConn = list;
  mnu_Project_AutoConnWidowSig.setChecked(true);
  const std::string before = preparedRecords();
  doubleClick(pictureOf(gate), 880, 300);
  border(sub, false);
  EXPECT_EQ(window(), nullptr);
  if (c.accepted) {
    EXPECT_EQ(T_Module[subModule].NonPortConn,
              list + (list.empty() ? "" : ",") + triple('1', kBoxHeight / 2));
    return;
  }
  EXPECT_NE(globLogMisc.find(logEntry(
                "There is not enough room for new NonPort connection (Module: SUB,  SymbolTitle: "
                ").\r\nMaximum number of NonPort connection for ONE Module/SubModule is 512. ",
                "Message=725:0.1")),
            std::string::npos)
      << globLogMisc;
  EXPECT_EQ(T_Module[subModule].NonPortConn, list);
  EXPECT_EQ(preparedRecords(), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, Limit, ::testing::ValuesIn(kLimitCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A line from SUB onto a driven line is turned to start at that line.
TEST_F(ConnectionApply, ALineAgainstTheFlowIsTurned) {
  border(sub, true);
  canvas(10000, lineY[On::D1]);
  const std::int32_t b8 = named("B8");
  ok();
  EXPECT_EQ(newLine().Tip_od, "L");
  EXPECT_EQ(newLine().Tip_do, "O");
  EXPECT_EQ(newLine().OLV_do, sub);
  EXPECT_EQ(newLine().OLVpoz_do, b8);
  EXPECT_EQ(T_Signal[b8].ImplicitClone, "I");
  EXPECT_EQ(T_Signal[b8].locCloneSig, sig[On::D1]);
}

// A line from a Port Module's IN port onto a driven line: the drawing starts it on the line, the
// port's signal becomes the clone of the driven one and the line keeps its direction.
TEST_F(ConnectionApply, AnInPortTakesADrivenLine) {
  port(false);
  canvas(10000, lineY[On::D2]);
  EXPECT_EQ(window(), nullptr);
  EXPECT_EQ(newLine().Tip_od, "L") << globLogMisc;
  EXPECT_EQ(newLine().OLV_do, pm);
  EXPECT_EQ(newLine().OLVpoz_do, portIn);
  EXPECT_EQ(T_Signal[portIn].ImplicitClone, "I");
  EXPECT_EQ(T_Signal[portIn].locCloneSig, sig[On::D2]);
}

// An undefined signal of another width, on a gate's input, onto the OUT port: refused, the line
// taken back and the port left free.
TEST_F(ConnectionApply, AnUndefinedSignalOfAnotherWidthIsRefusedAtAPort) {
  connectUndefined();
  const std::string before = preparedRecords();
  canvas(10000, lineY[On::U1]);
  port(true);
  EXPECT_EQ(window(), nullptr);
  EXPECT_NE(globLogMisc.find(logEntry("The Signals have different number of bits.\r\nOperation "
                                      "is canceled.",
                                      "Message=720:0.1")),
            std::string::npos)
      << globLogMisc;
  EXPECT_EQ(preparedRecords(), before);
  EXPECT_EQ(Tp_SpSMC[portRowOf(true)].PZauzet, 0);
}

// An undefined signal into an IN port on the main screen: refused, then the offer of an undefined
// IN port; No leaves nothing behind, Yes has it built.
TEST_F(ConnectionApply, AnUndefinedSignalIntoAnInPortIsOfferedAnUndefinedInPort) {
  for (const int answer : {platform::kAnsNo, platform::kAnsYes}) {
    SCOPED_TRACE(answer);
    const std::string before = preparedRecords();
    const std::int32_t objects = T_Object.live();
    globLogMisc.clear();
    backend->clearBoxes();
    backend->answerNextBox(answer);
    canvas(3000, 6400);
    port(false);
    EXPECT_EQ(window(), nullptr);
    EXPECT_NE(globLogMisc.find(logEntry("Connecting Undefined signal and In port of Port Module is "
                                        "NOT allowed.\r\nOperation is canceled.",
                                        "Message=715:1.2")),
              std::string::npos)
        << globLogMisc;
    // Yes builds the undefined IN port's structure (its hidden objects); No leaves nothing.
    if (answer == platform::kAnsNo) {
      EXPECT_EQ(preparedRecords(), before);
    }
    EXPECT_EQ(T_Object.live() > objects, answer == platform::kAnsYes);
    ASSERT_EQ(backend->boxes().size(), 1U);
    const auto& box = backend->boxes().front();
    EXPECT_EQ(box.title, "Kelvatra - Create Undefined signal as IN Port signal");
    EXPECT_EQ(box.text,
              "Connecting Undefined signal and IN Port of Port Module is NOT allowed.\r\nOperation "
              "is canceled.\r\n\r\nKelvatra is able to create Undefined signal as IN Port "
              "signal.\r\nWould you like Kelvatra to create such structure?");
    EXPECT_EQ(box.style, platform::kYesNo + platform::kIconQuestion + platform::kDefaultButton2);
    EXPECT_EQ(logged("Message=715:1.2.1"), answer == platform::kAnsYes);
  }
}

// Two NonPort sub-modules: row 0 is SUB2's input C1, row 1 SUB's outputs.
TEST_F(ConnectionApply, TwoNonPortModulesEachGetTheirTriple) {
  // Drawn from SUB to SUB2: SUB's input A1 (first row) and SUB2's output Z1 (second row).
  const std::int32_t a1 = named("A1"), z1 = named("Z1");
  border(sub, true);
  border(sub2, false);
  ok();
  expectOnePreparedRefresh();
  EXPECT_EQ(newSignal().ImplicitClone, "O");
  EXPECT_EQ(newSignal().locCloneSig, z1);
  EXPECT_EQ(T_Signal[a1].ImplicitClone, "I");
  EXPECT_EQ(T_Signal[a1].locCloneSig, T_Signal_LastIDX);
  const LineRecord& line = newLine();
  const std::int32_t first = T_Object[line.OLV_od].Grupa, second = T_Object[line.OLV_do].Grupa;
  EXPECT_EQ(T_Module[first].NonPortConn.substr(0, 2), first == subModule ? "3," : "1,");
  EXPECT_EQ(T_Module[second].NonPortConn.substr(0, 2), second == subModule ? "3," : "1,");
  EXPECT_EQ(T_Module[subModule].NonPortConn, triple('3', kBoxHeight / 2));
  EXPECT_EQ(T_Module[subModule2].NonPortConn, triple('1', kBoxHeight / 2));
}

TEST_F(ConnectionApply, TwoNonPortModulesRefuseSignalsOfDifferentWidthsAndEqualTypes) {
  border(sub, true);
  border(sub2, false);
  ASSERT_TRUE(shown());
  FrmDialog& w = *window();
  platform::input().chooseItem(w.cmbNPCSignals[0], 1);  // B8 against Z1
  platform::input().clickButton(w.OKButton);
  ASSERT_TRUE(shown());
  EXPECT_EQ(w.lblPom[95].caption(),
            "Selected signals must have equal number of bits. Do select another pair of signals.");
  EXPECT_EQ(w.lblPom[95].foreColor(), kRed);
  EXPECT_FALSE(w.OKButton.enabled());
  EXPECT_TRUE(T_Module[subModule].NonPortConn.empty());
  platform::input().closeForm(w);
  EXPECT_FALSE(T_Line.isLive(T_Line_LastIDX));

  // Both "Input": the notice keeps OK disabled; the OK itself refuses too.
  border(sub, true);
  border(sub2, false);
  ASSERT_TRUE(shown());
  platform::input().chooseItem(window()->cmbNPCTypeSig[1], 0);
  EXPECT_FALSE(window()->OKButton.enabled());
  const std::int32_t line = T_Line_LastIDX;
  window()->OKButton_Click();
  EXPECT_TRUE(logged("Message=715:3.2")) << globLogMisc;
  EXPECT_EQ(window(), nullptr);
  EXPECT_FALSE(T_Line.isLive(line));
}

// A BUS line linked to an inner BUS of SUB while another inner BUS of SUB is linked to it
// already: refused naming that BUS, the list restored and the line taken back.
TEST_F(ConnectionApply, AnOuterBusTakesOneInnerBusAModule) {
  const std::int32_t inner = innerInput("IB", 8, subModule);
  T_Signal[inner].TipSignala = -1;
  canvas(10000, lineY[On::Bus]);
  border(sub, false);
  ASSERT_TRUE(shown()) << globLogMisc;
  platform::input().clickButton(window()->OKButton);  // the bus dialog: "OutBus2Bus"
  ASSERT_TRUE(shown()) << globLogMisc;
  const std::int32_t drawn = T_Line_LastIDX;
  // Inserted after the drawing: its take-back must leave it.
  const std::int32_t linked = innerInput("LB", 8, subModule);
  T_Signal[linked].TipSignala = -1;
  T_Signal[linked].LinkLineIDX = lineOf[On::Bus];
  const std::int32_t linkedLine = T_Line_LastIDX;
  platform::input().clickButton(window()->OKButton);
  EXPECT_TRUE(logged("Message=710:0.1")) << globLogMisc;
  EXPECT_NE(globLogMisc.find("Internal_BUS: LB, SignalIDX=" + std::to_string(linked) + ")."),
            std::string::npos);
  EXPECT_TRUE(T_Module[subModule].NonPortConn.empty());
  EXPECT_FALSE(T_Line.isLive(drawn));
  EXPECT_TRUE(T_Line.isLive(linkedLine));
  EXPECT_TRUE(T_Signal.isLive(linked));
  EXPECT_EQ(window(), nullptr);
}

// Values cross the boundary both ways once connected: a toggling flip-flop feeds the gate whose
// output drives SUB's input A1; SUB's gate G passes A1 to its output Q1, which drives the spare
// gate (its other input open, read as 1). Clock for clock Q1 and the spare gate's output carry the
// flip-flop's value.
TEST_F(ConnectionApply, ValuesFlowInAndOutClockForClock) {
  const std::int32_t a1 = named("A1");
  const std::int32_t q1 = named("Q1");
  const std::int32_t flipFlop = circuit::place("TFF");
  const std::int32_t toggled = circuit::drive(flipFlop, 2, 0, "T");
  circuit::connect(gate, 1, toggled);
  circuit::connect(gate, 2, toggled);
  circuit::connect(innerGate, 1, a1);
  circuit::connect(innerGate, 2, a1);
  const std::int32_t out = circuit::drive(spare, 3, 0, "OUT");
  doubleClick(pictureOf(gate), 880, 300);
  border(sub, false);
  ok();
  ASSERT_EQ(T_Signal[a1].ImplicitClone, "I");
  doubleClick(pictureOf(sub), 30, 300);
  doubleClick(pictureOf(spare), 20, 150);
  ASSERT_TRUE(shown()) << globLogMisc;
  const std::vector<std::string> offered = items(window()->cmbNPCSignals[0]);
  const auto at = std::find(offered.begin(), offered.end(), "Q1");
  ASSERT_NE(at, offered.end());
  platform::input().chooseItem(window()->cmbNPCSignals[0], static_cast<int>(at - offered.begin()));
  ok();
  ASSERT_EQ(newSignal().locCloneSig, q1);
  std::string seen;
  for (int clock = 1; clock <= 4; ++clock) {
    platform::input().clickButton(frmGE->cmdSimul[0]);  // Next Clock
    const std::string value = T_Signal[toggled].Stanje;
    ASSERT_TRUE(value == "0" || value == "1") << "clock " << clock << ": " << value;
    EXPECT_EQ(T_Signal[q1].Stanje, value) << "clock " << clock;
    EXPECT_EQ(T_Signal[out].Stanje, value) << "clock " << clock;
    seen += value;
  }
  EXPECT_TRUE(seen == "0101" || seen == "1010") << seen;
}

// Two Port Modules: a line from PM's OUT port PO to the IN port QI of a second Port Module PM2
// beside SUB. Both ports are taken and joined, and neither module gets a triple.
TEST_F(ConnectionApply, TwoPortModulesTakeBothPorts) {
  ASSERT_TRUE(T_Module_Insert("PM2", 1, 1, 0, 0, "", 0, 0, ""));
  const auto module2 = static_cast<std::int16_t>(T_Module.LastIDX);
  ASSERT_TRUE(T_Object_Insert("PM2", 1, kTypeSubModule, 0, 0, "", "", "1", module2, 0, 0, "", "",
                              0));
  const std::int32_t pm2 = T_Object.LastIDX;
  ASSERT_TRUE(T_Screen_Insert("PM2", 1, module2, 5, 0, 0, 0, 0));
  const std::int32_t in2 = innerInput("QI", 1, module2);
  T_Signal[in2].PortTip = 1;
  T_Signal[in2].PortNaziv = "1.QI";
  ASSERT_TRUE(Ti_ScrObj_Insert(1, pm2, kBoxHeight, kBoxWidth, kBoxTop, kBox2Left, 0, 0));
  ASSERT_TRUE(T_SpSM_Insert(Ti_ScrObj.LastIDX, 1, 0, 1, "QI", std::to_string(in2), "0"));
  draw();
  fitPicturesToPlacements();
  Taster_GraphEditor_mnu_PM_Canvas_EditMode("NewSignal");
  std::int32_t inRow = 0;
  for (std::int32_t row = 1; row <= Tp_SpSMC_cur; ++row)
    if (Tp_SpSMC[row].VEntry != 0 && Tp_SpSMC[row].Sig == in2) inRow = row;
  ASSERT_GT(inRow, 0);
  const std::int32_t outRow = portRowOf(true);
  port(true);
  doubleClick(pictureOf(pm2), 30, Tp_SpSMC[inRow].Y * kBoxHeight / 100);
  EXPECT_EQ(window(), nullptr);
  EXPECT_TRUE(T_Line.isLive(T_Line_LastIDX)) << globLogMisc;
  EXPECT_TRUE(joined(portOut));
  EXPECT_TRUE(joined(in2));
  EXPECT_EQ(Tp_SpSMC[outRow].PZauzet, 1);
  EXPECT_EQ(Tp_SpSMC[inRow].PZauzet, 1);
  EXPECT_EQ(T_SpSM[Tp_SpSMC[outRow].SpSM].PortZauzet, "01");
  EXPECT_EQ(T_SpSM[Tp_SpSMC[inRow].SpSM].PortZauzet, "1");
  EXPECT_TRUE(T_Module[portModule].NonPortConn.empty());
  EXPECT_TRUE(T_Module[module2].NonPortConn.empty());
}

}  // namespace
}  // namespace kel::testing

namespace kel::testing {
namespace {

// OK completes the line the drawing made, not whatever signal and line were inserted last while
// the manager showed.
TEST_F(ConnectionApply, OKCompletesTheDrawnLineWhateverWasInsertedSince) {
  const std::int32_t q1 = named("Q1");
  doubleClick(pictureOf(sub), 30, 300);
  doubleClick(pictureOf(spare), 20, 150);
  ASSERT_TRUE(shown()) << globLogMisc;
  const std::int32_t drawn = T_Signal_LastIDX, drawnLine = T_Line_LastIDX;
  ASSERT_TRUE(T_Signal_Insert("Other", "Other", "", 1, "0", -1, -1, 0, globNivoUndefined, 0, 0, "",
                              0, 0, 0, "", "", "", 0, 0, 0, -1, ""));
  const std::int32_t other = T_Signal_LastIDX;
  ASSERT_TRUE(T_Line_Insert("V", "V", 0, 0, 0, 0, other, 0, 0, 6, "9000,9000,300,,", ",,6,",
                            Screen_ID_show, 0));
  const std::int32_t otherLine = T_Line_LastIDX;
  ok();
  EXPECT_EQ(T_Signal[drawn].ImplicitClone, "O");
  EXPECT_EQ(T_Signal[drawn].locCloneSig, q1);
  EXPECT_EQ(T_Signal[drawn].SNaziv, "Q1");
  EXPECT_TRUE(T_Signal[other].ImplicitClone.empty());
  EXPECT_EQ(T_Signal[other].SNaziv, "Other");
  EXPECT_EQ(T_Module[subModule].NonPortConn, "1," + std::to_string(drawnLine) + ",300");
  EXPECT_EQ(T_Line[drawnLine].OLVpoz_od, q1);
  EXPECT_EQ(T_Line[otherLine].OLVpoz_od, 0);
}

}  // namespace
}  // namespace kel::testing
