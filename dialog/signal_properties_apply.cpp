// The OK of the Signal Properties dialog (dialog/signal_properties_dialog.h). Every refusal that
// keeps the window open (a value wider than the new width, a spot ID out of range or held by
// another signal, a part list that disagrees with its counters, a part whose value comes from
// the signal itself through an undefined IN port) is checked before anything is written, so a
// refused OK leaves the records as they were and a Cancel after it changes nothing. Then the
// expand view's width and value or the part list's clone / part-clone, the name, description,
// "Not Sign" and spot ID are written, the canvas follows (names, thickness, state labels), every
// signal is compared with its snapshot and the window closes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/textlines.h"
#include "core/type_codes.h"
#include "core/window_services.h"
#include "dialog/connection_spot_ids.h"
#include "dialog/dialog_snapshots.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "dialog/hex_fields.h"
#include "dialog/signal_label_commands.h"
#include "dialog/signal_properties_dialog.h"
#include "editor/frm_ge.h"
#include "editor/hold_timer.h"
#include "editor/popup_menus.h"
#include "files/project_checks.h"
#include "render/property_panel.h"
#include "render/screen_restore.h"
#include "signals/screen_teardown.h"
#include "signals/width_propagation.h"
#include "simulation/bus_links.h"
#include "simulation/signal_kind.h"
#include "simulation/triggers.h"
#include "simulation/undefined_port_names.h"
#include "simview/signal_graph_drawing.h"

namespace kel {
namespace {

constexpr int kSelectorObjects = 2;  // "Objects, Signals,..." of the property pane selector
constexpr int kPartsView = 7;

constexpr BilingualText kFalseBits = {
    " has false number of bits. New value is NOT accepted.\r\nThe most significant bits will be "
    "omitted. Do review proposed value.",
    " ima pogresan broj bita. Nova vrednost NIJE prihvacena.\r\nNajznacajniji biti ce biti "
    "odbaceni. Pregledajte predlozenu vrednost."};
constexpr BilingualText kSpotIDNotUnique = {
    "'NonPort Module Connection Spot ID' value is NOT unique. Please, try again.",
    "Vrednost 'NonPort Module Connection Spot ID' NIJE jedinstvena. Pokusajte ponovo."};
constexpr BilingualText kSpotIDTooHigh = {
    "'NonPort Module Connection Spot ID' value cannot be greater then ",
    "Vrednost 'NonPort Module Connection Spot ID' ne moze biti veca od "};
constexpr BilingualText kTryAgain = {". Please, try again.", ". Pokusajte ponovo."};
constexpr BilingualText kWidthProtected = {
    "The width of the signal is protected.\r\nThe changes in 'Clone/PartClone Signal Components' "
    "are canceled.",
    "Sirina signala je zasticena.\r\nIzmene u 'Clone/PartClone Signal Components' su otkazane."};
constexpr BilingualText kPartsProblem = {
    "There are some problems with creating/editing Clone/PartClone Signal. Operation is "
    "canceled.",
    "Postoje problemi pri pravljenju/izmeni Clone/PartClone signala. Operacija je otkazana."};

// Characters that split the stored identity or the project file's fields.
bool splitsFields(char c) { return c == '|' || c == '~' || c == '\r' || c == '\n'; }

std::string withoutSplitters(const std::string& text) {
  std::string kept;
  for (char c : text)
    if (!splitsFields(c)) kept += c;
  return kept;
}

// The composition in the part list, as the record stores it (lines counted from 1).
struct Composition {
  std::string ids;    // the parts' signals joined by ","
  std::string lines;  // first and last line of each part joined by ","
  std::int32_t total = 0;
  int rows = 0;
  std::int32_t master = 0;  // the one part's signal, and its lines
  int first = 0;
  int last = 0;
};

Composition readComposition(const platform::ListBox& list) {
  Composition c;
  c.rows = list.listCount();
  for (int row = 0; row < c.rows; ++row) {
    const PartRowLines lines = fn_SignalManager_PartRowLines(list.list(row));
    if (!lines.numbers) continue;
    const int first = lines.first + 1;
    const int last = lines.last + 1;
    const std::int32_t signal = list.itemData(row);
    c.ids += "," + std::to_string(signal);
    c.lines += "," + std::to_string(first) + "," + std::to_string(last);
    c.total += std::abs(last - first) + 1;
    c.master = signal;
    c.first = first;
    c.last = last;
  }
  if (!c.ids.empty()) c.ids.erase(0, 1);
  if (!c.lines.empty()) c.lines.erase(0, 1);
  return c;
}

// What the checks found, for the writing that follows them.
struct Plan {
  bool expand = false;      // the expand view's width and value are applied
  std::string value;        // its value: hex digits, "X" or "Z"
  std::int16_t width = 0;   // its number of lines
  std::int32_t spotID = 0;  // the spot ID field's number
  bool parts = false;       // the part list is read ("PartClone_Signal", no expand)
  bool cancelled = false;   // the composition dropped for the width lock
  Composition composition;
};

void normalPointer(FrmDialog& window) {
  window.setMousePointer(platform::kPointerDefault);
  windowServices().pointer.normal();
}

// The expand view's value, cut to the chosen width; false (with the box shown and the field
// holding the cut value) when bits above the width were set.
bool checkValue(FrmDialog& window, Plan& plan) {
  plan.width = static_cast<std::int16_t>(leadingNumber(window.cmbPCExpand.text()));
  if (window.optPCExpand[1].value()) {
    plan.value = "X";
    return true;
  }
  if (window.optPCExpand[2].value()) {
    plan.value = "Z";
    return true;
  }
  platform::TextBox& box = window.txtPCUndefValue;
  if (box.text().empty()) box.setText("0");
  const HexCut cut = cutHexToBits(box.text(), plan.width);
  box.setText(cut.value);
  if (!cut.fits) {
    const std::string field = "The field 'Set To:'";
    GMsgBox(field + kFalseBits.english, field + kFalseBits.serbian, kMsgInformation,
            window.caption());
    return false;
  }
  plan.value = upper(box.text());
  return true;
}

// The spot ID: 0 and below (an empty field shows "0") need no check; another live signal's ID
// and an ID above the highest are refused.
bool checkSpotID(FrmDialog& window, std::int32_t sig, Plan& plan) {
  platform::TextBox& box = window.txtNPMConnSpotID;
  plan.spotID = leadingNumber(trimBlanks(box.text()));
  if (plan.spotID <= 0) {
    if (trimBlanks(box.text()).empty()) box.setText("0");
    return true;
  }
  if (fn_NPMConnSpotID_HeldByOther(sig, plan.spotID)) {
    GMsgBox(kSpotIDNotUnique.english, kSpotIDNotUnique.serbian, kMsgCritical, "Signal Properties");
    return false;
  }
  if (plan.spotID > kMaxNPMConnSpotID) {
    const std::string limit = std::to_string(kMaxNPMConnSpotID);
    GMsgBox(kSpotIDTooHigh.english + limit + kTryAgain.english,
            kSpotIDTooHigh.serbian + limit + kTryAgain.serbian, kMsgCritical, "Signal Properties");
    return false;
  }
  return true;
}

void partsProblem(const char* step) {
  GMsgBoxText(kPartsProblem.english, kPartsProblem.serbian, kMsgCritical, "Edit", -1,
              std::string("Message=735:") + step);
}

// The part list against its counters; the width lock drops the composition without a refusal.
bool checkParts(FrmDialog& window, std::int32_t sig, Plan& plan) {
  plan.composition = readComposition(window.lstPCList[0]);
  const Composition& c = plan.composition;
  plan.cancelled = globSigPropWidthLock > 0 && globSigPropWidthLock != c.total;
  if (plan.cancelled) return true;
  if (c.total != globSigPropPartsWidth || c.rows != globSigPropPartsCount) {
    partsProblem("0.3");
    return false;
  }
  if (c.total == 0 && c.rows > 0) {
    partsProblem("0.2");
    return false;
  }
  // A part that copies the signal through an undefined IN port (the IN-port signal outside
  // made a clone of the port signal's clone): the signal would take its value from itself.
  const platform::ListBox& list = window.lstPCList[0];
  for (int row = 0; row < list.listCount(); ++row) {
    if (!fn_SignalManager_PartRowLines(list.list(row)).numbers) continue;
    if (valueComesThroughUndefinedPort(list.itemData(row), sig)) {
      partsProblem("0.4");
      return false;
    }
  }
  return true;
}

// Every check that keeps the window open, in the order of their messages.
bool checkAll(FrmDialog& window, std::int32_t sig, Plan& plan) {
  plan.expand = window.frmPCExpand.visible() && !window.cmdPC[kPartsView].enabled();
  if (plan.expand && !checkValue(window, plan)) return false;
  if (!checkSpotID(window, sig, plan)) return false;
  plan.parts = globSigPropVariant != "Signal" && !plan.expand;
  return !plan.parts || checkParts(window, sig, plan);
}

void applyExpandView(std::int32_t sig, const Plan& plan) {
  SignalRecord& signal = T_Signal[sig];
  signal.Stanje = plan.value;
  const std::string undriven = globUndrivenSignalMode == 1 ? "Z" : "X";
  signal.TipSignala = signal.Stanje == undriven ? -3 : -5;
  signal.Bitova = plan.width;
  Trigg_FitToSignalWidth(sig);
  if (plan.width == 1) Taster_DeleteAllLabSigSTateForSigIDX(sig);
}

// Name, description, "Not Sign" and spot ID; true when "Not Sign" changed.
bool applyNames(FrmDialog& window, std::int32_t sig, const Plan& plan) {
  const bool wasUndefined = fn_SigProp_TipSig(sig) == "Undef";
  globSigNameChanged = -1;
  {
    SignalRecord& signal = T_Signal[sig];
    if (signal.ImplicitClone.empty() && signal.LinkLineIDX == 0 &&
        window.lstPCList[0].listCount() > 0 && wasUndefined)
      signal.OrigSNaziv = withoutSplitters(signal.SNaziv) + "~" + withoutSplitters(signal.Naziv) +
                          "~" + std::to_string(signal.SigNotSign);
  }
  if (window.txtPCName.text().empty()) window.txtPCName.setText("NoName");
  const std::string name = trimBlanks(window.txtPCName.text());
  const std::string description = trimBlanks(withoutSplitters(window.txtPCDesc.text()));
  T_Signal[sig].SNaziv = name;
  T_Signal[sig].Naziv = description;
  UndefPort2011_Identification(0, sig);
  if (globUP2011_Found == -1 && T_Signal.isLive(globUP2011_InSignal)) {
    T_Signal[globUP2011_InSignal].SNaziv = name;
    T_Signal[globUP2011_InSignal].Naziv = description;
    UndefPort2011_Taster_TransferSigName(sig);
  }
  const std::uint8_t notSign = window.chkSigNameNot.value() == 1 ? 1 : 0;
  const bool notSignChanged = T_Signal[sig].SigNotSign != notSign;
  T_Signal[sig].SigNotSign = notSign;
  const std::int32_t source = T_Signal[sig].ID_T_Obj_od;
  if (source > 0 && T_Object.isLive(source) &&
      std::as_const(T_Object)[source].ID_T_TObj == kTypeUndefPortTriState) {
    UndefPort2011_Popis_Identification();
    const std::int32_t inPort = globUP2011_Census[static_cast<std::size_t>(source)].In;
    if (inPort > 0 && T_Signal.isLive(inPort)) {
      T_Signal[inPort].SigNotSign = notSign;
      Taster_TransferSigNotSign_ForSigUlazUndefPortTriState(inPort, 0);
    }
  } else {
    Taster_TransferSigNotSign_ForSigUlazUndefPortTriState(sig, -1);
  }
  T_Signal[sig].NPMConnSpotID = std::max<std::int32_t>(plan.spotID, 0);
  SignalGraph_NamesChanged();
  return notSignChanged;
}

// The saved identity of a signal that was undefined before its first part, back in place.
void restoreIdentity(std::int32_t sig) {
  SignalRecord& signal = T_Signal[sig];
  std::string name, description;
  std::uint8_t notSign = 0;
  if (!signal.OrigSNaziv.empty()) {
    const std::size_t first = signal.OrigSNaziv.find('~');
    name = signal.OrigSNaziv.substr(0, first);
    if (first != std::string::npos) {
      const std::size_t second = signal.OrigSNaziv.find('~', first + 1);
      description = signal.OrigSNaziv.substr(
          first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
      if (second != std::string::npos)
        notSign = leadingNumber(signal.OrigSNaziv.substr(second + 1)) == 1 ? 1 : 0;
    }
  }
  signal.SNaziv = name.empty() ? "Undefined" : name;
  signal.Naziv = description.empty() ? "Undefined" : description;
  signal.SigNotSign = notSign;
  Taster_TransferSigNotSign_ForSigUlazUndefPortTriState(sig, -1);
  T_Signal[sig].OrigSNaziv.clear();
}

void writeComposition(std::int32_t sig, const Composition& c, bool wasUndefined) {
  SignalRecord& signal = T_Signal[sig];
  signal.ID_T_Obj_od = -1;
  signal.ID_T_Conn_od = -1;
  if (c.total > 0) {
    const bool single = c.rows == 1;
    signal.locCloneSig = single ? c.master : 0;
    signal.ClnLOd = static_cast<std::uint8_t>(single ? c.first : 0);
    signal.ClnLDo = static_cast<std::uint8_t>(single ? c.last : 0);
    signal.PartCloneIDs_T_Sig = single ? "" : c.ids;
    signal.PartCloneLines = single ? "" : c.lines;
    signal.Bitova = static_cast<std::int16_t>(c.total);
    signal.TipSignala = 0;
    Trigg_FitToSignalWidth(sig);
    return;
  }
  signal.locCloneSig = 0;
  signal.ClnLOd = 0;
  signal.ClnLDo = 0;
  signal.PartCloneIDs_T_Sig.clear();
  signal.PartCloneLines.clear();
  if (globSigPropListCount > 0) signal.Bitova = 1;
  Trigg_FitToSignalWidth(sig);
  if (!wasUndefined) restoreIdentity(sig);
  if (globSigPropListCount > 0) T_Signal[sig].Stanje = "X";
}

// A state label on the segment offered for it, through the label dialog completed at once; the
// dialog shares this window, which stays open (the label OK leaves it to this procedure).
void addStateLabel() {
  const std::int32_t row = globNewLabelLSS_SelLineScrIDX;
  if (row < 1 || row > Tp_SelLineScr_cur) return;
  const std::int32_t control = std::as_const(Tp_SelLineScr)[row].IdxLineConn;
  for (std::int32_t s = 1; s <= T_LineSS.cur; ++s) {
    if (!T_LineSS.isLive(s)) continue;
    const LineSSRecord& label = std::as_const(T_LineSS)[s];
    if (label.IDX_LabSigState == control && T_Line.isLive(label.ID_T_Line) &&
        std::as_const(T_Line)[label.ID_T_Line].ID_T_Scr == Screen_ID_show)
      return;
  }
  const std::string mode = globDialogMode;
  globSigPropLabelStep = -1;
  globLblSigStateIDX = -1;
  globNewDelete_LabelLSS_SelLineScr_IDX.NEW = row;
  Taster_DoingSignalLabels("NEW", "lblSigState");
  if (Tp_SelLineScr_cur > 1) {
    if (FrmDialog* labels = frmDialog.ifLoaded()) labels->cmdLab_Click(1);
    if (FrmDialog* labels = frmDialog.ifLoaded()) labels->OKButton_Click();
  }
  globNoVisible.clear();
  globSigPropLabelStep = 0;
  globDialogMode = mode;
}

}  // namespace

void OKButton_SignalProperties() {
  std::string step = "[1]";
  guarded("OKButton_SignalProperties[frmDialog]", step, [&] {
    FrmDialog& window = *frmDialog;
    const std::int32_t sig = T_Signal_ID_LastSelect;
    if (!T_Signal.isLive(sig)) return;
    Plan plan;
    if (!checkAll(window, sig, plan)) {
      normalPointer(window);
      return;
    }

    step = "[2]";
    if (plan.expand) applyExpandView(sig, plan);
    step = "[3]";
    const bool wasUndefined = fn_SigProp_TipSig(sig) == "Undef";
    const bool notSignChanged = applyNames(window, sig, plan);
    step = "[4]";
    if (notSignChanged) Taster_mnu_View_Refresh_HWScreen();

    if (globSigPropVariant == "Signal") {
      step = "[6]";
      NewSignal_AzurNazivSignala(sig);
    } else {
      step = "[7]";
      const Composition& c = plan.composition;
      if (plan.parts && plan.cancelled) {
        GMsgBoxText(kWidthProtected.english, kWidthProtected.serbian, kMsgInformation, "Edit", -1,
                    "Message=735:0.1");
      } else if (plan.parts) {
        writeComposition(sig, c, wasUndefined);
      }
      step = "[7.3]";
      NewSignal_AzurDebljinaLinijeINazivSignala(sig, -1);
      step = "[7.4]";
      if (!plan.cancelled) {
        if (c.total > 1 || plan.expand) {
          addStateLabel();
        } else if ((c.total == 1 || c.rows == 0) && globSigPropListCount > 0) {
          Taster_DeleteAllLabSigSTateForSigIDX(sig);
        }
      }
    }

    step = "[8]";
    Taster_TransferSigNotSign_ALL();

    step = "[9]";
    if (FrmGE* editor = frmGE.ifLoaded()) editor->cmbMPProp.setListIndex(kSelectorObjects);
    Properties_SelectDataAndFillForm("SignalProperties");
    normalPointer(window);
    globOKButton_RaditiPripremu = DlgSnapshots_CompareSignalProperties() ? -1 : 0;
    CloseDialogWindow();
  });
}

}  // namespace kel
