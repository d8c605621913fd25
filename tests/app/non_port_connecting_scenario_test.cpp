// A new line with an end on a sub-module: which connecting dialog opens, with what kind, width and
// signal, and the ends that cannot be connected, which take the line back and open nothing. A
// table of cases creates the new line as the New Signal mode does and runs the decision on it
// (the choice without the opening). Then the whole road: Add Module WithOutPorts, a gate, and a
// line drawn from the gate's output to the empty sub-module's border, which the manager refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/frm_mdi.h"
#include "commands/command_links.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "editor/editor_modes.h"
#include "platform/input.h"
#include "signals/new_signal_record.h"
#include "signals/new_signal_undo.h"
#include "signals/non_port_connecting.h"
#include "tests/app/line_end_fixture.h"

namespace kel::testing {
namespace {

// The dialog chosen, with the connecting context as it was chosen.
struct Opened {
  std::string dialog;  // "manager" or "bus"
  std::int16_t ends = 0;
  std::int32_t module1 = 0, module2 = 0;
  std::string side;
  std::int16_t portModule1 = 0, portModule2 = 0;
  std::string kind;  // the connecting context when it opened
  std::int16_t bits = 0;
  bool operator==(const Opened&) const = default;
};

// The choice of the dialog for the line just made; none when it opens nothing.
std::vector<Opened> chosenDialogs() {
  const ConnectingDialog c = chooseConnectingDialog();
  if (c.dialog == ConnectingDialog::Manager)
    return {{"manager", c.ends, c.module1, c.module2, c.side, c.portModule1, c.portModule2,
             globNPCKind, globNPCBits}};
  if (c.dialog == ConnectingDialog::Bus)
    return {{"bus", 0, globNPCBusModule, 0, "", 0, 0, globNPCKind, globNPCBits}};
  return {};
}

// What a case changes before the decision runs.
enum class Patch {
  None,
  SecondSubModule,     // the input end lies on a second NonPort sub-module
  PortModuleInPort,    // the sub-module is a Port Module, the end on an IN port
  PortModuleOutPort,   // the same on an OUT port
  UndefinedConnected,  // U2 holds an input of the spare gate
  SpotAtGateInput,     // the input end of a gate-to-gate line claims a spot
  SpotAtGateOutput,    // the output end likewise
  SpotsAtBothGates,
  LineWithoutSignal,  // the point on a line has lost its signal
};

// The module a case expects in the fake: the sub-module's, the second one's, none (-999).
enum class Module { Sub, Sub2, None };

struct ConnectCase {
  const char* name;
  PointSpec first, second;
  Patch patch;
  const char* code;  // the refusal's message code, "" when a dialog opens
  // When a dialog opens:
  const char* dialog = "";
  std::int16_t ends = 0;
  Module module1 = Module::None, module2 = Module::None;
  const char* side = "";
  std::int16_t portModule1 = 0, portModule2 = 0;
  const char* kind = "";
  std::int16_t bits = 0;
  const char* endKind = "";
  On endSignal = On::None;  // globNPCEndSignal (On::None: not set)
};

constexpr PointSpec onLine(On on) { return {on, End::Free}; }
constexpr PointSpec at(End end) { return {On::None, end}; }

constexpr const char* kProblem =
    "There are some problems with opening 'NonPort/Port Module/SubModule Connecting Manager'.\r\n"
    "Operation is canceled.";
constexpr const char* kInPort =
    "You cannot make direct connection with 'Module IN Port' signal.\r\nOperation is canceled.";
constexpr const char* kOutPortOnBus =
    "Connecting Out Port of Port Module and BUS signal is NOT allowed.\r\nOperation is canceled.";

const ConnectCase kCases[] = {
    // Object to object.
    {"GateOutputToSubModule", at(End::AndOut), at(End::SpotIn), Patch::None, "", "manager", 1,
     Module::Sub, Module::None, "In", 0, 0, "1In", 1, "", On::None},
    {"ExpandedOutputToSubModule", at(End::TriOut), at(End::SpotIn), Patch::None, "", "manager", 1,
     Module::Sub, Module::None, "In", 0, 0, "1In", 8, "", On::None},
    {"SubModuleToGateInput", at(End::SpotOut), at(End::AndIn), Patch::None, "", "manager", 1,
     Module::Sub, Module::None, "Out", 0, 0, "1Out", 1, "", On::None},
    {"TwoSubModules", at(End::SpotOut), at(End::SpotIn), Patch::SecondSubModule, "", "manager", 2,
     Module::Sub, Module::Sub2, "", 0, 0, "2NonPort", -1, "", On::None},
    // An end on a line.
    {"DrivenLineToSubModule", onLine(On::D1), at(End::SpotIn), Patch::None, "", "manager", 1,
     Module::Sub, Module::None, "In", 0, 0, "1In", 8, "L", On::D1},
    {"UndefinedWithoutConnector", onLine(On::U1), at(End::SpotIn), Patch::None, "", "manager", 1,
     Module::Sub, Module::None, "Out", 0, 0, "1Out", -1, "L", On::U1},
    {"UndefinedWithConnector", onLine(On::U2), at(End::SpotIn), Patch::UndefinedConnected, "",
     "manager", 1, Module::Sub, Module::None, "Out", 0, 0, "1Out", 1, "L", On::U2},
    {"UndefinedAtPortModuleInPort", onLine(On::U1), at(End::SpotIn), Patch::PortModuleInPort, "",
     "manager", 1, Module::Sub, Module::None, "In", 0, -1, "1In", -1, "L", On::U1},
    {"BusToSubModule", onLine(On::Bus), at(End::SpotIn), Patch::None, "", "bus", 0, Module::Sub,
     Module::None, "", 0, 0, "", -1, "L", On::None},
    {"BusToPortModule", onLine(On::Bus), at(End::SpotIn), Patch::PortModuleInPort, "", "manager", 1,
     Module::Sub, Module::None, "In", 0, -1, "1In", 8, "L", On::Bus},
    // A free end.
    {"FreePointToSubModule", at(End::Free), at(End::SpotIn), Patch::None, "", "manager", 1,
     Module::Sub, Module::None, "Out", 0, 0, "1Out", -1, "V", On::None},
    {"FreePointToPortModuleInPort", at(End::Free), at(End::SpotIn), Patch::PortModuleInPort, "",
     "manager", 1, Module::Sub, Module::None, "In", 0, -1, "1In", -1, "V", On::None},
    // Refused.
    {"ModuleInPortSignal", onLine(On::P1), at(End::SpotIn), Patch::None, "Message=510:0.9"},
    {"PortModuleOutPortOnBus", onLine(On::Bus), at(End::SpotOut), Patch::PortModuleOutPort,
     "Message=510:1.1"},
    {"SpotAtAGateInput", at(End::AndOut), at(End::AndIn), Patch::SpotAtGateInput,
     "Message=510:0.1"},
    {"SpotAtAGateOutput", at(End::AndOut), at(End::AndIn), Patch::SpotAtGateOutput,
     "Message=510:0.2"},
    {"SpotsAtTwoGates", at(End::AndOut), at(End::AndIn), Patch::SpotsAtBothGates,
     "Message=510:0.3"},
    {"FreePointWithoutSubModule", at(End::Free), at(End::AndIn), Patch::SpotAtGateInput,
     "Message=510:0.5"},
    {"LineWithoutSignal", onLine(On::D1), at(End::SpotIn), Patch::LineWithoutSignal,
     "Message=510:0.7"},
    {"LineWithoutSubModule", onLine(On::D1), at(End::AndIn), Patch::SpotAtGateInput,
     "Message=510:0.8"},
};

class NonPortConnecting : public LineEndScenario,
                          public ::testing::WithParamInterface<ConnectCase> {
 protected:
  // A port of the sub-module's placement; its row.
  std::int32_t port(std::uint8_t tip) {
    const std::int32_t row = ++Tp_SpSMC_cur;
    Tp_SpSMC[row] = SpSMCRecord{};
    Tp_SpSMC[row].Tip = tip;
    Tp_SpSMC[row].VEntry = 1;
    return row;
  }
  std::int32_t moduleOf(Module m) const {
    if (m == Module::Sub) return T_Object[sub].Grupa;
    if (m == Module::Sub2) return T_Object[sub2].Grupa;
    return -999;
  }
  void patchBefore(Patch p) {
    if (p == Patch::PortModuleInPort || p == Patch::PortModuleOutPort)
      T_Object[sub].Stanje_Out_ps = "1";
    if (p == Patch::UndefinedConnected) connectUndefined();
    if (p == Patch::SecondSubModule) {
      ASSERT_TRUE(T_Module_Insert("SUB2", 1, 1, 0, 0, "", 0, 0, ""));
      ASSERT_TRUE(T_Object_Insert("S2", 1, kTypeSubModule, 0, 0, "", "", "", T_Module.LastIDX, 0, 0,
                                  "", "", 0));
      sub2 = T_Object.LastIDX;
    }
  }
  void patchAfter(Patch p) {
    switch (p) {
      case Patch::SecondSubModule:
        gObjIDXDestination = sub2;
        break;
      case Patch::PortModuleInPort:
      case Patch::PortModuleOutPort: {
        const std::int32_t row = port(p == Patch::PortModuleInPort ? 0 : 1);
        (gObjIDXSource == sub ? gSpSMCSource : gSpSMCDestination) = row;
        break;
      }
      case Patch::SpotAtGateInput:
        gConnDestination = -999;
        break;
      case Patch::SpotAtGateOutput:
        gConnSource = -999;
        break;
      case Patch::SpotsAtBothGates:
        gConnSource = gConnDestination = -999;
        break;
      case Patch::LineWithoutSignal:
        gEndSigSource = gEndSigDestination = -1;
        break;
      default:
        break;
    }
  }
  std::int32_t sub2 = 0;
};

TEST_P(NonPortConnecting, OpensTheRightDialogOrTakesTheLineBack) {
  const ConnectCase& c = GetParam();
  patchBefore(c.patch);
  createNewLine(c.first, c.second, false);
  patchAfter(c.patch);
  globLogMisc.clear();
  globNPCEndSignal = 0;

  const std::vector<Opened> opened = chosenDialogs();

  if (*c.code != '\0') {
    EXPECT_EQ(gUndone, -1);
    EXPECT_FALSE(T_Line.isLive(newLine));
    EXPECT_TRUE(opened.empty());
    const char* text = std::string(c.code) == "Message=510:0.9"   ? kInPort
                       : std::string(c.code) == "Message=510:1.1" ? kOutPortOnBus
                                                                  : kProblem;
    EXPECT_NE(globLogMisc.find(logEntry(text, c.code)), std::string::npos) << globLogMisc;
    EXPECT_EQ(codeCount(), 1) << globLogMisc;
    return;
  }
  EXPECT_EQ(gUndone, 0) << globLogMisc;
  EXPECT_TRUE(T_Line.isLive(newLine));
  EXPECT_EQ(codeCount(), 0) << globLogMisc;
  const Opened expected{c.dialog,
                        c.ends,
                        moduleOf(c.module1),
                        c.dialog == std::string("bus") ? 0 : moduleOf(c.module2),
                        c.side,
                        c.portModule1,
                        c.portModule2,
                        c.kind,
                        c.bits};
  ASSERT_EQ(opened.size(), 1U);
  EXPECT_EQ(opened.front(), expected);
  EXPECT_EQ(globNPCEndKind, c.endKind);
  EXPECT_EQ(globNPCEndSignal, c.endSignal == On::None ? 0 : sig[c.endSignal]);
}

INSTANTIATE_TEST_SUITE_P(Cases, NonPortConnecting, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The whole road: a sub-module without ports added from a saved module file, a gate beside it, and
// a line drawn from the gate's output to the sub-module's border.
class SubModuleWithoutPorts : public NewSignalScenario {
 protected:
  // Adds the saved empty project as a sub-module without ports; its picture.
  std::int16_t addModule() {
    const std::string file = (folder / "inner.tln").string();
    backend->answerNextFileDialog(file);
    frmMDI->mnu_File_SaveProjectAs.raiseMenuClick();
    EXPECT_EQ(globSaveProjectOK, -1);
    backend->answerNextFileDialog(file);
    frmMDI->mnu_Project_AddModuleWoPorts.raiseMenuClick();
    waitForAlert();
    for (std::int32_t row = 1; row <= Tp_Image.cur; ++row) {
      if (!Tp_Image.isLive(row)) continue;
      const std::int32_t object = Ti_ScrObj[Tp_Image[row].ScrObj].ID_T_Obj;
      if (T_Object[object].ID_T_TObj == kTypeSubModule) return static_cast<std::int16_t>(row);
    }
    ADD_FAILURE() << "no sub-module placed";
    return 0;
  }
};

// The sub-module is the saved empty project: the manager asked for its input side finds no signal
// to connect, refuses, and the line is taken back. (The line's end on the border of a sub-module
// whose manager opens: tests/qt/non_port_connecting_screens_test.cpp.)
TEST_F(SubModuleWithoutPorts, ALineFromAGateAsksTheManagerWhichRefusesAnEmptyModule) {
  const std::int16_t module = addModule();
  ASSERT_GT(module, 0);
  const std::int32_t subModule = Ti_ScrObj[Tp_Image[module].ScrObj].ID_T_Obj;
  // Moved to the right of the gate that comes next (placing it draws the screen again).
  Ti_ScrObj[Tp_Image[module].ScrObj].Left = 4500;
  Ti_ScrObj[Tp_Image[module].ScrObj].Top = 600;
  const std::int16_t gate = place("K-AND2", 990, 990);
  ASSERT_EQ(Ti_ScrObj[Tp_Image[module].ScrObj].ID_T_Obj, subModule) << "pictures renumbered";
  const ScrObjRecord& box = Ti_ScrObj[Tp_Image[module].ScrObj];
  globLogMisc.clear();
  Taster_GraphEditor_mnu_PM_Canvas_EditMode("NewSignal");
  doubleClick(gate, 880, 300);
  doubleClick(module, 30, box.Height / 2.0);

  // The connecting manager for one end on the sub-module, on its input side.
  EXPECT_EQ(globNPCKind, "1In");
  EXPECT_EQ(globNPCBits, 1);
  EXPECT_EQ(globNPCEndKind, "");
  EXPECT_NE(globLogMisc.find("There is no any signal for connecting. Operation is canceled. "
                             "(Message=675:0.6)"),
            std::string::npos)
      << globLogMisc;
  EXPECT_FALSE(frmDialog.isLoaded());
  EXPECT_EQ(T_Signal.live(), 0);
  EXPECT_EQ(T_Line.live(), 0);
  for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r) EXPECT_EQ(Tp_LineScr[r].VEntry, 0) << r;
}

}  // namespace
}  // namespace kel::testing
