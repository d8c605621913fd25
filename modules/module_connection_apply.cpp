// The connecting manager's OK (modules/module_connection_apply.h).
#include "modules/module_connection_apply.h"

#include <string>
#include <utility>
#include <vector>

#include "core/comma_list.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/records.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "dialog/signal_pickers.h"
#include "editor/frm_ge.h"
#include "editor/object_mouse.h"
#include "modules/module_connecting.h"
#include "modules/undefined_in_ports.h"
#include "platform/services.h"
#include "render/line_segments.h"
#include "signals/line_rotation.h"
#include "signals/new_signal_create.h"
#include "signals/new_signal_record.h"
#include "signals/non_port_connecting.h"
#include "signals/state_label_create.h"
#include "signals/width_propagation.h"
#include "simulation/bus_links.h"
#include "simulation/run_control.h"
#include "simulation/signal_kind.h"
#include "simulation/triggers.h"
#include "simulation/undefined_port_names.h"

namespace kel {
namespace {

constexpr std::int16_t kSpotConn = -999;  // the connector number of an end on a sub-module
constexpr std::int32_t kNoInner = -999;   // a NonPort end whose inner signal is not written yet
constexpr std::int32_t kBusRoomSignals = 131072 / 5;
constexpr platform::Rgb kRed = platform::rgb(255, 0, 0);
constexpr int kNotice = 95;

constexpr BilingualText kNoSignal = {
    "There is no any signal for connecting. Operation is canceled.",
    "Nema nijednog signala za povezivanje. Operacija se obustavlja."};
constexpr BilingualText kUndefinedIntoInPort = {
    "Connecting Undefined signal and In port of Port Module is NOT allowed.\r\nOperation is "
    "canceled.",
    "Povezivanje nedefinisanog signala i In porta Port modula NIJE dozvoljeno.\r\nOperacija se "
    "obustavlja."};
constexpr BilingualText kInPortCreated = {"In port signal is created.",
                                          "In port signal je kreiran."};
constexpr BilingualText kOpeningProblem = {
    "There are some problems with opening 'NonPort/Port Module/SubModule Connecting Manager'."
    "\r\nOperation is canceled.",
    "Postoje problemi pri otvaranju 'NonPort/Port Module/SubModule Connecting Manager'."
    "\r\nOperacija se obustavlja."};
constexpr BilingualText kSameTypes = {
    "Connecting the same type signals/ports is NOT allowed. Operation is canceled.",
    "Povezivanje signala/portova istog tipa NIJE dozvoljeno. Operacija se obustavlja."};
constexpr BilingualText kDifferentBits = {
    "The Signals have different number of bits.\r\nOperation is canceled.",
    "Signali imaju razlicit broj bita.\r\nOperacija se obustavlja."};
constexpr BilingualText kSameDirection = {
    "The signals/connectors are the same type (Input or Output).\r\nOperation is canceled.",
    "Signali/konektori su istog tipa (Input ili Output).\r\nOperacija se obustavlja."};
constexpr char kBitsNotice[] =
    "Selected signals must have equal number of bits. Do select another pair of signals.";

constexpr char kQuestionTitle[] = "Kelvatra - Create Undefined signal as IN Port signal";
constexpr BilingualText kQuestion = {
    "Connecting Undefined signal and IN Port of Port Module is NOT allowed.\r\nOperation is "
    "canceled.\r\n\r\nKelvatra is able to create Undefined signal as IN Port signal.\r\nWould "
    "you like Kelvatra to create such structure?",
    "Povezivanje nedefinisanog signala i IN porta Port modula NIJE dozvoljeno.\r\nOperacija se "
    "obustavlja.\r\n\r\nKelvatra moze da kreira nedefinisani signal kao IN Port signal.\r\n"
    "Zelite li da Kelvatra kreira takvu strukturu?"};

void say(const std::string& code, std::int16_t kind, const BilingualText& text) {
  GMsgBoxText(text.english, text.serbian, kind, "Misc", -1, code);
}
void say(const std::string& code, std::int16_t kind, const std::string& english,
         const std::string& serbian) {
  GMsgBoxText(english, serbian, kind, "Misc", -1, code);
}

SignalRecord& sig(std::int32_t s) { return T_Signal[s]; }
const SignalRecord& csig(std::int32_t s) { return std::as_const(T_Signal)[s]; }

// The signal and the line of the drawing the manager completes: exactly what that drawing made,
// whatever was inserted since.
std::int32_t drawnSignal() { return globNewSignalMadeSignal; }
std::int32_t drawnLine() { return globNewSignalMadeLine; }

// The item data of the selected entry; 0 when nothing is selected.
std::int32_t chosen(const platform::ComboBox& combo) {
  const int index = combo.listIndex();
  return index < 0 ? 0 : combo.itemData(index);
}

// "Cancel Connecting": the window closed without applying and the new line taken back.
void cancelConnecting() {
  if (FrmDialog* window = frmDialog.ifLoaded()) window->cmdNPCCancel_Click();
}

// The new line's spot on the symbol of `module` appended to its list: side, line, offset.
void appendTriple(std::int32_t module, char side) {
  std::string& list = T_Module[module].NonPortConn;
  if (!list.empty()) list += ",";
  list += std::string(1, side) + "," + std::to_string(drawnLine()) + "," +
          std::to_string(OKButton_NonPortModuleConn_Pomeraj(module, side));
}

std::int32_t lengthOf(std::int32_t module) {
  return static_cast<std::int32_t>(std::as_const(T_Module)[module].NonPortConn.size());
}

// `clone` becomes the implicit clone (`mark` "O" or "I") of `master`: its own names kept in
// OrigSNaziv, the master's names and inversion mark taken. The width is left to the caller.
void makeImplicitClone(std::int32_t clone, std::int32_t master, const char* mark) {
  const SignalRecord m = csig(master);
  SignalRecord& c = sig(clone);
  c.OrigSNaziv = c.SNaziv + "~" + c.Naziv + "~" + std::to_string(c.SigNotSign);
  c.locCloneSig = master;
  c.ClnLOd = static_cast<std::uint8_t>(m.Bitova);
  c.ClnLDo = 1;
  c.TipSignala = 0;
  c.ImplicitClone = mark;
  globSigNameChanged = -1;
  c.SNaziv = m.SNaziv;
  c.Naziv = m.Naziv;
  c.SigNotSign = m.SigNotSign;
  Taster_TransferSigNotSign_ForSigUlazUndefPortTriState(clone, -1);
}

// The port at the line's Port Module end: the first end's when it has a port spot, else the
// second end's; 0 when neither has.
std::int32_t portSpot() {
  if (gPortOrdSource >= 1 && gSpSMCSource >= 1 && gSpSMCSource <= Tp_SpSMC_cur) return gSpSMCSource;
  if (gPortOrdDestination >= 1 && gSpSMCDestination >= 1 && gSpSMCDestination <= Tp_SpSMC_cur)
    return gSpSMCDestination;
  return 0;
}

// The port in Tp_SpSMC row `row` taken: its mark and its place in the sub-module's PortZauzet.
void markPortTaken(std::int32_t row) {
  SpSMCRecord& port = Tp_SpSMC[row];
  port.PZauzet = 1;
  if (port.SpSM >= 1 && T_SpSM.isLive(port.SpSM)) {
    std::int32_t number = 0;
    for (std::int32_t r = row; r >= 1; --r) {
      const SpSMCRecord& other = std::as_const(Tp_SpSMC)[r];
      if (other.VEntry == 0 || other.ScrObj != port.ScrObj) break;
      ++number;
    }
    std::string& marks = T_SpSM[port.SpSM].PortZauzet;
    if (static_cast<std::int32_t>(marks.size()) < number) marks.resize(number, '0');
    if (number >= 1) marks[number - 1] = '1';
  }
  UndefPort2011_Taster_AddRemoveNotSign_PortZauzet(port.Sig, 1, 0);
}

// The leading whole number of `text` (blanks first skipped), 0 when it starts with none.
long leadingNumber(const std::string& text) {
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string::npos) return 0;
  const bool negative = text[i] == '-';
  if (text[i] == '-' || text[i] == '+') ++i;
  long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && value < 100000; ++i)
    value = value * 10 + (text[i] - '0');
  return negative ? -value : value;
}

bool isSubModuleObject(std::int32_t object) {
  return object > 0 && T_Object.isLive(object) &&
         std::as_const(T_Object)[object].ID_T_TObj == kTypeSubModule;
}

// Against the flow: the sub-module end first and its inner signal a clone, or the sub-module end
// second and its inner signal not a clone.
bool againstFlow(bool subModuleEndFirst, std::int32_t inner) {
  const bool clone = T_Signal.inRange(inner) && !csig(inner).ImplicitClone.empty();
  return subModuleEndFirst ? clone : !clone;
}

// The new signal's name on every shown segment of the new line; the last such row.
std::int32_t renameNewLine() {
  std::int32_t last = 0;
  FrmGE* editor = frmGE.ifLoaded();
  const std::string& name = csig(drawnSignal()).SNaziv;
  for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r) {
    if (!Tp_LineScr.isLive(r) || std::as_const(Tp_LineScr)[r].Line != drawnLine()) continue;
    last = r;
    const std::int16_t index = std::as_const(Tp_LineScr)[r].IdxLineConn;
    if (editor == nullptr || !editor->lblSigName.loaded(index)) continue;
    editor->lblSigName[index].setCaption(name);
    Restauracija_XY_lineSigNameNot(index);
  }
  return last;
}

// The new signal takes the master's width where it is wider than one bit.
void widenNewSignal(std::int32_t master, std::int32_t row) {
  if (csig(master).Bitova <= 1) return;
  sig(drawnSignal()).Bitova = csig(master).Bitova;
  NewSignal_AzurDebljinaLinijeINazivSignala(drawnSignal(), -1);
  NewSignal_CreatelblSigState(drawnLine(), row);
}

void closeCompleted() {
  NewSignal_PositionSignalNameLabels();
  globDlgRefreshDone = -1;
  Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
  CloseDialogWindow();
  globDlgRefreshDone = 0;
}

// The offer of an undefined IN port in place of the refused line (main module only).
void offerUndefinedInPort() {
  if (Module_ID_show != 1) return;
  const int answer = platform::services().messageBox(
      GPoruka(kQuestion.english, kQuestion.serbian),
      platform::kYesNo + platform::kIconQuestion + platform::kDefaultButton2, kQuestionTitle);
  if (answer != platform::kAnsYes) return;
  if (UndefPort2011_CreateUndefPort(globDblClickImageIDX))
    say("Message=715:1.2.1", kMsgInformation, kInPortCreated);
}

// One end on a sub-module ("1Out", "1In").
void oneModule(FrmDialog& window, const char side1, const char side2, std::string& step) {
  const bool portModule = globNPCPortModule1 == -1;
  const bool in = globNPCKind == "1In";
  std::int32_t module = 0, length = -1;
  step = "[3]";
  if (!portModule) {
    if (window.cmbNPCSignals[0].listCount() == 0) {
      say("Message=715:1.1", kMsgInformation, kNoSignal);
      return cancelConnecting();
    }
    module = chosen(window.cmbNPCModules[0]);
    step = "[4]";
    if (OKButton_NonPortModuleConn_MaxBrConn(module) == -1) return cancelConnecting();
    const char side = gConnDestination == kSpotConn ? side2
                      : gConnSource == kSpotConn    ? side1
                                                    : ' ';
    length = lengthOf(module);
    appendTriple(module, side);
  }
  step = "[5]";
  bool otherUndefined = false;
  if (globNPCEndKind == "L" && globNPCEndSignal >= 1 &&
      fn_SigProp_TipSig(globNPCEndSignal) == "Undef") {
    otherUndefined = true;
    if (csig(globNPCEndSignal).TipSignala == -1) {
      if (globOutBus2Bus != "OutBus2Bus") {
        otherUndefined = false;
      } else {
        OKButton_NonPortModuleConn_OutBus2Bus(module, length, globNPCEndSignal,
                                              chosen(window.cmbNPCSignals[0]),
                                              chosen(window.cmbNPCSubModules[0]));
        if (dlgOutBus2BusOK == 0) {
          OKButton_NonPortModuleConn_Rollback(module, length, -1, -1);
          return cancelConnecting();
        }
        if (std::as_const(T_Line)[drawnLine()].Tip_od == "O") NewSignal_RotacijaLinije(drawnLine());
        return closeCompleted();
      }
    }
  }
  step = "[7]";
  if (in && portModule && (globNPCEndKind == "V" || otherUndefined)) {
    say("Message=715:1.2", kMsgCritical, kUndefinedIntoInPort);
    OKButton_NonPortModuleConn_Rollback(module, length, 0, -1);
    cancelConnecting();
    return offerUndefinedInPort();
  }
  step = "[8]";
  const std::int32_t outer = globNPCEndKind == "L" ? globNPCEndSignal : drawnSignal();
  const std::int32_t inner = portModule ? globNPCPortSignal1 : chosen(window.cmbNPCSignals[0]);
  const std::int32_t master = in ? outer : inner;
  const std::int32_t clone = in ? inner : outer;
  std::int32_t port = 0;
  if (portModule) {
    // The port spot is checked before anything is written, so that a refusal leaves no half
    // connection behind (a driven port left free).
    step = "[9]";
    port = portSpot();
    if (port == 0) {
      say("Message=715:1.3", kMsgCritical, kOpeningProblem);
      globNPCOpenFailed = -1;
      OKButton_NonPortModuleConn_Rollback(module, length, 0, -1);
      return cancelConnecting();
    }
    step = "[10]";
    if (OKButton_NonPortModuleConn_PortModuleProvere(clone, master) == 0) {
      OKButton_NonPortModuleConn_Rollback(module, length, 0, -1);
      return cancelConnecting();
    }
  }
  step = "[11]";
  makeImplicitClone(clone, master, in ? "I" : "O");
  sig(clone).Bitova = csig(master).Bitova;
  Trigg_FitToSignalWidth(clone);
  NewSignal_AzurDebljinaLinijeINazivSignala(clone, -1);
  if ((globNPCEndKind == "V" || globNPCEndKind == "L") && csig(clone).Bitova > 1)
    NewSignal_CreatelblSigState(drawnLine(), 0);
  if (csig(clone).Bitova == 1) Taster_DeleteAllLabSigSTateForSigIDX(clone);
  step = "[12]";
  if (portModule) {
    step = "[13]";
    markPortTaken(port);
  } else {
    step = "[14]";
    UndefPort2011_Taster_AddRemoveNotSign_PortZauzet(clone, 1, 0);
    step = "[14a]";
    LineRecord& line = T_Line[drawnLine()];
    const std::int32_t reached = in ? clone : master;
    if (isSubModuleObject(line.OLV_od)) line.OLVpoz_od = reached;
    if (isSubModuleObject(line.OLV_do)) line.OLVpoz_do = reached;
  }
  step = "[15]";
  const LineRecord& line = std::as_const(T_Line)[drawnLine()];
  const bool subModuleFirst = isSubModuleObject(line.OLV_od);
  const bool against =
      againstFlow(subModuleFirst, subModuleFirst ? line.OLVpoz_od : line.OLVpoz_do);
  step = "[17]";
  if (line.OLV_od > 0 && against && T_Object.isLive(line.OLV_od)) {
    const ObjectRecord& first = std::as_const(T_Object)[line.OLV_od];
    if (first.ID_T_TObj == kTypeGenerator || leadingNumber(first.Stanje_Out_ps) != 1)
      NewSignal_RotacijaLinije(drawnLine());
  }
  step = "[110]";
  closeCompleted();
}

// Two ends on sub-modules ("2NonPort").
void twoModules(FrmDialog& window, const char side1, const char side2, std::string& step) {
  step = "[30]";
  const bool bothPort = globNPCPortModule1 == -1 && globNPCPortModule2 == -1;
  const bool onePort = (globNPCPortModule1 == -1) != (globNPCPortModule2 == -1);
  const bool bothNonPort = !bothPort && !onePort;
  globNoVisible.clear();
  platform::ComboBox& signals0 = window.cmbNPCSignals[0];
  platform::ComboBox& signals1 = window.cmbNPCSignals[1];
  const std::int32_t module0 = chosen(window.cmbNPCModules[0]);
  const std::int32_t module1 = chosen(window.cmbNPCModules[1]);
  const auto refuse = [&](const char* code, std::int16_t kind, const BilingualText& text) {
    say(code, kind, text);
    OKButton_NonPortModuleConn_Rollback(0, -1, 0, -1);
    cancelConnecting();
  };
  step = "[32]";
  if (bothNonPort && window.cmbNPCTypeSig[0].text() == window.cmbNPCTypeSig[1].text())
    return refuse("Message=715:3.2", kMsgInformation, kSameTypes);
  step = "[33]";
  if (bothNonPort && signals1.listCount() == 0)
    return refuse("Message=715:3.1", kMsgInformation, kNoSignal);
  step = "[35]";
  if (!bothPort && signals0.listCount() == 0)
    return refuse("Message=715:2.1", kMsgInformation, kNoSignal);
  step = "[36]";
  if (bothNonPort && csig(chosen(signals0)).Bitova != csig(chosen(signals1)).Bitova) {
    dlgNPCApplied = 0;
    platform::Label& notice = window.lblPom[kNotice];
    notice.setCaption(kBitsNotice);
    notice.setForeColor(kRed);
    notice.setVisible(true);
    window.OKButton.setEnabled(fn_NonPortModuleMng_EnabledDisabled());
    return;
  }
  // The port spot of the Port Module end is checked with the other checks, before anything is
  // written.
  std::int32_t port = 0;
  if (onePort) {
    port = portSpot();
    if (port == 0) {
      globNPCOpenFailed = -1;
      return refuse("Message=715:4.1", kMsgCritical, kOpeningProblem);
    }
  }
  step = "[38]";
  if (!bothPort && OKButton_NonPortModuleConn_MaxBrConn(module0) == -1) {
    OKButton_NonPortModuleConn_Rollback(0, -1, 0, -1);
    return cancelConnecting();
  }
  step = "[39]";
  if (bothNonPort && OKButton_NonPortModuleConn_MaxBrConn(module1) == -1) {
    OKButton_NonPortModuleConn_Rollback(0, -1, 0, -1);
    return cancelConnecting();
  }

  LineRecord& line = T_Line[drawnLine()];
  const std::int32_t newSignal = drawnSignal();
  const auto moduleOfObject = [](std::int32_t object) -> std::int32_t {
    return T_Object.isLive(object) ? std::as_const(T_Object)[object].Grupa : 0;
  };
  // The chosen signal of the row whose module is `module`; 0 for none.
  const auto rowSignal = [&](std::int32_t module) -> std::int32_t {
    if (module == module0) return chosen(signals0);
    if (module == module1) return chosen(signals1);
    return 0;
  };
  const auto fillNonPortEnds = [&](std::int32_t inner) {
    if (line.OLVpoz_od == kNoInner) line.OLVpoz_od = inner;
    if (line.OLVpoz_do == kNoInner) line.OLVpoz_do = inner;
  };

  if (bothPort) {
    step = "[80]";
    const std::int32_t first = gSpSMCSource, second = gSpSMCDestination;
    const std::int32_t driving = std::as_const(Tp_SpSMC)[first].Tip == 0 ? second : first;
    const std::int32_t driven = std::as_const(Tp_SpSMC)[first].Tip == 1 ? second : first;
    const std::int32_t master = std::as_const(Tp_SpSMC)[driving].Sig;
    makeImplicitClone(newSignal, master, "O");
    widenNewSignal(master, renameNewLine());
    makeImplicitClone(std::as_const(Tp_SpSMC)[driven].Sig, newSignal, "I");
    markPortTaken(first);
    markPortTaken(second);
  } else {
    step = "[41]";
    const bool nonPortDrives = window.cmbNPCTypeSig[0].text() == "Output";
    const int drivingRow = window.cmbNPCTypeSig[1].text() == "Output" ? 1 : 0;
    const int drivenRow = window.cmbNPCTypeSig[1].text() == "Input" ? 1 : 0;
    std::int32_t master = 0;
    step = "[44]";
    if (bothNonPort) {
      const std::int32_t firstModule = moduleOfObject(line.OLV_od);
      if (const std::int32_t inner = rowSignal(firstModule); inner != 0) line.OLVpoz_od = inner;
      appendTriple(firstModule, side1);
      master = chosen(window.cmbNPCSignals[drivingRow]);
    } else if (nonPortDrives) {
      const char side = side2 == '1' ? side1 : side2;
      fillNonPortEnds(chosen(signals0));
      appendTriple(module0, side);
      master = chosen(signals0);
    } else {
      step = "[43]";
      master = globNPCPortSignal1;
      fillNonPortEnds(chosen(signals0));
    }
    step = "[46]";
    makeImplicitClone(newSignal, master, "O");
    widenNewSignal(master, renameNewLine());
    step = "[52]";
    std::int32_t clone = 0;
    if (onePort && nonPortDrives) {
      clone = globNPCPortSignal1;
    } else if (onePort) {
      step = "[55]";
      const char side = side2 == '3' ? side1 : side2;
      appendTriple(module0, side);
      clone = chosen(signals0);
    } else {
      step = "[56]";
      const std::int32_t secondModule = moduleOfObject(line.OLV_do);
      if (const std::int32_t inner = rowSignal(secondModule); inner != 0) line.OLVpoz_do = inner;
      appendTriple(secondModule, side2);
      clone = chosen(window.cmbNPCSignals[drivenRow]);
    }
    step = "[60]";
    makeImplicitClone(clone, newSignal, "I");
    step = "[70]";
    if (onePort) markPortTaken(port);
  }
  step = "[90]";
  const bool portAtSecond = onePort && T_Object.isLive(line.OLV_do) &&
                            std::as_const(T_Object)[line.OLV_do].Stanje_Out_ps == "1";
  if (againstFlow(!portAtSecond, portAtSecond ? line.OLVpoz_do : line.OLVpoz_od))
    NewSignal_RotacijaLinije(drawnLine());
  step = "[110]";
  closeCompleted();
}

}  // namespace

void OKButton_NonPortModuleConn() {
  std::string step = "[1]";
  guarded("OKButton_NonPortModuleConn[frmDialog]", step, [&] {
    globDlgRefreshDone = 0;
    dlgNPCApplied = -1;
    const std::size_t dash = gSidePair.find('-');
    const char side1 = gSidePair.empty() ? ' ' : gSidePair.front();
    const char side2 =
        dash == std::string::npos || dash + 1 >= gSidePair.size() ? ' ' : gSidePair[dash + 1];
    FrmDialog& window = frmDialog.get();
    step = "[2]";
    if (globNPCKind == "1Out" || globNPCKind == "1In") return oneModule(window, side1, side2, step);
    if (globNPCKind == "2NonPort") return twoModules(window, side1, side2, step);
    step = "[100]";
    OKButton_NonPortModuleConn_Rollback(0, -1, 0, -1);
    cancelConnecting();
  });
}

std::int16_t OKButton_NonPortModuleConn_MaxBrConn(std::int32_t module) {
  return guarded("OKButton_NonPortModuleConn_MaxBrConn[frmDialog]", [&]() -> std::int16_t {
    if (!T_Module.isLive(module)) return 0;
    const ModuleRecord& record = std::as_const(T_Module)[module];
    const std::size_t triples = fn_SplitCommaList(record.NonPortConn).size() / 3;
    if (record.NonPortConn.empty() || triples < kMaxNonPortConnections) return 0;
    const std::string limit = std::to_string(kMaxNonPortConnections);
    say("Message=725:0.1", kMsgCritical,
        "There is not enough room for new NonPort connection (Module: " + record.Naziv +
            ",  SymbolTitle: " + record.SymbolTitle +
            ").\r\nMaximum number of NonPort connection for ONE Module/SubModule is " + limit +
            ". ",
        "Nema dovoljno mesta za novu NonPort vezu (Modul: " + record.Naziv +
            ",  SymbolTitle: " + record.SymbolTitle +
            ").\r\nNajveci broj NonPort veza za JEDAN modul je " + limit + ". ");
    return -1;
    return 0;
  });
}

std::int32_t OKButton_NonPortModuleConn_Pomeraj(std::int32_t module, char side) {
  std::int32_t x = 0, y = 0;
  if (module == gOwnModuleSource) {
    x = gSpotXSource;
    y = gSpotYSource;
  }
  if (module == gOwnModuleDestination) {
    x = gSpotXDestination;
    y = gSpotYDestination;
  }
  if (side == '1' || side == '3') return y;
  if (side == '2' || side == '4') return x;
  return 0;
}

void OKButton_NonPortModuleConn_Rollback(std::int32_t moduleA, std::int32_t lengthA,
                                         std::int32_t moduleB, std::int32_t lengthB) {
  guarded("OKButton_NonPortModuleConn_Rollback[frmDialog]", [&] {
    for (const auto& [module, length] :
         {std::pair{moduleA, lengthA}, std::pair{moduleB, lengthB}}) {
      if (module < 1 || module > 2048 || !T_Module.isLive(module) || length < 0) continue;
      std::string& list = T_Module[module].NonPortConn;
      list = list.substr(0, static_cast<std::size_t>(length));
    }
  });
}

std::int16_t OKButton_NonPortModuleConn_PortModuleProvere(std::int32_t clone, std::int32_t master) {
  std::int16_t result = -1;
  return guarded("OKButton_NonPortModuleConn_PortModuleProvere[frmDialog]", [&]() -> std::int16_t {
    const std::string kc = fn_SigProp_TipSig(clone);
    const std::string km = fn_SigProp_TipSig(master);
    const bool checked = globNPCEndKind != "V";
    if (checked && csig(clone).Bitova != csig(master).Bitova && (kc == "Undef" || km == "Undef")) {
      const std::int32_t undefined = kc == "Undef" ? clone : master;
      for (std::int32_t k = 1; k <= Ti_ObjSig.cur; ++k) {
        if (!Ti_ObjSig.isLive(k) || std::as_const(Ti_ObjSig)[k].ID_T_Signal != undefined) continue;
        say("Message=720:0.1", kMsgCritical, kDifferentBits);
        result = 0;
        break;
      }
    }
    const auto driven = [](const std::string& kind) {
      return kind == "PartClone" || kind == "Clone" || kind == "Allocated";
    };
    const bool undefinedBus = (kc == "Undef" && csig(clone).TipSignala == -1) ||
                              (km == "Undef" && csig(master).TipSignala == -1);
    if (!undefinedBus && checked &&
        !((driven(kc) && km == "Undef") || (driven(km) && kc == "Undef"))) {
      say("Message=720:0.3", kMsgCritical, kSameDirection);
      result = 0;
    }
    return result;
  });
}

void OKButton_NonPortModuleConn_OutBus2Bus(std::int32_t module, std::int32_t length,
                                           std::int32_t outerBus, std::int32_t innerBus,
                                           std::int32_t subModule) {
  guarded("OKButton_NonPortModuleConn_OutBus2Bus[frmDialog]", [&] {
    dlgOutBus2BusOK = -1;
    if (!fn_T_DaLiImaProstoraZaDodavanjeNovihSlogova(0, 0, 0, 0, 0, 0, 0, 0, kBusRoomSignals, 0, 0,
                                                     0, 0)) {
      dlgOutBus2BusOK = 0;
      return;
    }
    const std::int32_t linked = fn_Signal_IntBUS(subModule, outerBus);
    if (linked > 0) {
      const ModuleRecord& m = std::as_const(T_Module)[subModule];
      const std::string detail = "(Module: " + m.Naziv + "/" + m.SymbolTitle +
                                 ", ModuleIDX=" + std::to_string(subModule) + "," +
                                 " Internal_BUS: " + csig(linked).SNaziv +
                                 ", SignalIDX=" + std::to_string(linked) + ").";
      say("Message=710:0.1", kMsgCritical,
          "There is already connection between selected 'External BUS' signal and 'Internal "
          "BUS' signal in the selected SubModule.\r\nIt is NOT allowed that 'External BUS' has "
          "more than ONE connected 'Internal BUS' in ONE SubModule.\r\n" +
              detail + "\r\nOperation is canceled.",
          "Vec postoji veza izmedju izabranog 'External BUS' signala i 'Internal BUS' signala u "
          "izabranom podmodulu.\r\nNIJE dozvoljeno da 'External BUS' ima vise od JEDNOG "
          "povezanog 'Internal BUS' signala u JEDNOM podmodulu.\r\n" +
              detail + "\r\nOperacija se obustavlja.");
      dlgOutBus2BusOK = 0;
      return;
    }
    globBusConnectFailed = 0;
    Taster_OutBus2Bus_Connecting(module, length, outerBus, innerBus);
    if (globBusConnectFailed == -1) dlgOutBus2BusOK = 0;
  });
}

void resetModuleConnectionApply() { dlgOutBus2BusOK = 0; }

}  // namespace kel
