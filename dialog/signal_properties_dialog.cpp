// The Signal Properties command (dialog/signal_properties_dialog.h) and the design of the Signal
// Manager frame of the dialog window: its controls, their places and their handlers.
#include "dialog/signal_properties_dialog.h"

#include <cstdlib>
#include <utility>
#include <vector>

#include "core/comma_list.h"
#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/module_names.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/textlines.h"
#include "core/window_services.h"
#include "design/marks.h"
#include "dialog/dialog_values.h"
#include "dialog/frame_design.h"
#include "dialog/frm_dialog.h"
#include "dialog/signal_pickers.h"
#include "platform/types.h"
#include "render/module_path.h"
#include "simulation/signal_kind.h"
#include "simulation/undefined_port_names.h"

namespace kel {
namespace {

using platform::Twips;

constexpr char kCrLf[] = "\r\n";
// The short pair is used when the part frame is hidden: the last row of the upper controls starts
// at 1230 and is 255 high, so it ends at 1485, inside the 1650 of the frame. The tall frame must
// also hold frmPCPartClone, which runs from 1620 to 6660. Moving or growing a control in
// designSignalManager may need these heights changed too.
constexpr Twips kSignalHeight = 2250;       // the window without the part list
constexpr Twips kSignalFrameHeight = 1650;  // its frame
constexpr Twips kPartsHeight = 7920;        // the window with the part list
constexpr Twips kPartsFrameHeight = 7335;   // its frame
constexpr platform::Rgb kWidthColour = platform::rgb(0, 0, 255);

// The messages of the width protection and the notices under the part list.
constexpr char kPartOfCloneEn[] = "The signal is a part of at least one Clone/PartClone signal.";
constexpr char kPartOfCloneSr[] = "Signal je deo bar jednog Clone/PartClone signala.";
constexpr char kWidthProtectedEn[] = "The width of the signal is protected.";
constexpr char kWidthProtectedSr[] = "Sirina signala je zasticena.";
constexpr char kPartOfCloneNotice[] =
    "Width of the signal is protected. Do review Messages or Log box for details.";
constexpr char kConnectedEn[] =
    "The 'Undefined' signal is connected to connector. The width of the signal is protected.";
constexpr char kConnectedSr[] =
    "'Undefined' signal je povezan na konektor. Sirina signala je zasticena.";
constexpr char kConnectedNotice[] =
    "The signal is connected to connector. Width of the signal is protected.";
constexpr char kImplicitClone[] = "  (Implicit Clone)";

// The fixed captions of the frame (lblPCText) and of its part frame (lblPCPartText).
constexpr Placed kCaptions[] = {
    {0, "Name:", 240, 390, 800, 255},      {1, "Desc:", 4440, 390, 600, 255},
    {2, "SignalID:", 5520, 810, 840, 255}, {3, "Spot ID:", 8100, 810, 660, 255},
    {4, "Module:", 240, 1230, 800, 255},   {5, "SubModule:", 5520, 1230, 840, 255},
};
constexpr Placed kPartCaptions[] = {
    {0, "the most ", 120, 360, 900, 255},
    {1, "the least ", 120, 2580, 900, 255},
    {2, "Module:", 120, 3660, 900, 255},
    {3, "SubModule:", 5520, 3660, 900, 255},
    {4, "Signal:", 120, 4110, 900, 255},
    {5, "Line From", 5520, 4110, 900, 255},
    {6, "Line To", 7740, 4110, 720, 255},
    {7, "Line significancy:  LineFrom - the most,  LineTo - the least", 1080, 4560, 7200, 255},
};

// The buttons of the part frame (cmdPC).
constexpr Placed kPartButtons[] = {
    {0, "Add New Part", 7320, 300, 3240, 375},
    {1, "Remove Part", 7320, 720, 3240, 375},
    {2, "Remove ALL Parts", 7320, 1140, 3240, 375},
    {3, "Up", 7320, 1560, 3240, 375},
    {4, "Down", 7320, 1980, 3240, 375},
    {6, "Expand and Value Settings", 7320, 2760, 3240, 375},
};

// A module without a name gives an empty text, so a label filled from here goes blank instead of
// showing "-".
std::string moduleText(std::int32_t module) { return fn_Module_NameAndTitle(module).value_or(""); }

// Gives a reference into the table, not a copy, and checks no range itself. Callers pass a row
// already tested with inRange or isLive.
const SignalRecord& signalAt(std::int32_t signal) { return std::as_const(T_Signal)[signal]; }

std::int32_t firstLineScreen(std::int32_t signal) { return SignalManager_FirstLineScreen(signal); }

platform::Rgb newestMessageColour() { return SignalManager_NewestMessageColour(); }

// The kind text after "Type:  " and what it locks (step 7 of the opening).
struct KindOutcome {
  std::string text;
  bool lock = false;           // name and description locked, "Not Sign" disabled
  // Implicit clones give 1 and an internal bus gives 2.
  std::int16_t kindLock = 0;   // 0 leaves globSigPropKindLock as it is
  bool expandEnabled = false;  // "Expand and Value Settings"
};

// Works out the kind without touching the window or the shared values; the caller applies the
// outcome. The port type is tried first, and only a signal that is none of the listed ports is
// classed by the text of fn_SigProp_TipSig.
KindOutcome kindOf(std::int32_t s) {
  const SignalRecord& signal = signalAt(s);
  const bool implicit = !signal.ImplicitClone.empty();
  KindOutcome out;
  // Used only for the module and submodule ports: an implicit clone among them gets the suffix and
  // both locks. The main module ports return before this can apply, so they stay unlocked.
  auto port = [&](const char* text) {
    out.text = text;
    if (implicit) {
      out.text += kImplicitClone;
      out.lock = true;
      out.kindLock = 1;
    }
  };
  switch (signal.PortTip) {
    case 1:
      out.text = "Main Module In Port";
      return out;
    case 2:
      out.text = "Main Module Out Port";
      return out;
    case 6:
    case 11:
      port("Module/SubModule In Port");
      return out;
    case 7:
    case 12:
      port("Module/SubModule Out Port");
      return out;
    default:
      break;
  }
  const std::string kind = fn_SigProp_TipSig(s);
  // "Undef" covers both buses and undefined signals, and TipSignala -1 picks out the buses. With
  // LinkLineIDX 4 the text is "Internal BUS" with the names locked and kind lock 2; with
  // LinkLineIDX 0 it is "BUS" and nothing is locked.
  if (kind == "Undef" && signal.TipSignala == -1) {
    out.text = signal.LinkLineIDX > 0 ? "Internal BUS" : "BUS";
    if (signal.LinkLineIDX > 0) {
      out.lock = true;
      out.kindLock = 2;
    }
  } else if (kind == "Undef") {
    out.text = "Undefined";
    // This is the one kind that turns on the expand button, which the command disables before it
    // applies the outcome.
    out.expandEnabled = true;
  } else if (kind == "Clone") {
    out.text = implicit ? "Implicit Clone" : "Explicit Clone";
    if (implicit) {
      out.lock = true;
      out.kindLock = 1;
    }
  } else if (kind == "PartClone") {
    out.text = "Explicit PartClone";
  } else {
    out.text = kind;
  }
  return out;
}

// Only ever locks. Unlocking is left to step [2] of the command, which must run first or the locks
// of the previous signal would remain. With withNotSign false the check box keeps its state.
void lockNames(FrmDialog& window, bool withNotSign) {
  window.txtPCName.setLocked(true);
  window.txtPCDesc.setLocked(true);
  if (withNotSign) window.chkSigNameNot.setEnabled(false);
}

// The output of a hidden undefined-IN-port structure: the kind text and its locks.
void undefinedInPort(FrmDialog& window, std::int32_t s, std::string& kindText) {
  UndefPort2011_Identification(0, s);
  if (globUP2011_Found != -1) return;
  kindText = "Module/SubModule Undef In Port (Implicit Clone)";
  globSigPropKindLock = 1;
  // UndefPort2011_Identification reports through globals, so the input signal is taken into a
  // local before the second call below uses the same globals again.
  const std::int32_t input = globUP2011_InSignal;
  if (input <= 0 || !T_Signal.inRange(input)) return;
  const std::int32_t inputMaster = signalAt(input).locCloneSig;
  if (inputMaster <= 0) return;
  if (Screen_ID_show > 1) {
    UndefPort2011_Identification(0, inputMaster);
    if (globUP2011_Found == -1) lockNames(window, false);
  }
  lockNames(window, true);
}

// The width protection of a signal that may become a clone or part-clone: the lock, the
// messages and the notice under the part list.
void protectWidth(FrmDialog& window, std::int32_t s) {
  globSigPropWidthLock = -1;
  const std::int16_t width = signalAt(s).Bitova;
  const std::string own = std::to_string(s);
  std::int32_t master = 0;
  for (std::int32_t i = 1; i <= T_Signal_cur; ++i) {
    if (!T_Signal.isLive(i)) continue;
    const SignalRecord& other = signalAt(i);
    if (other.locCloneSig == s) {
      globSigPropWidthLock = width;
      master = i;
      // A full clone ends the whole search, so it is the signal named in the message.
      break;
    }
    const std::string parts = trimBlanks(other.PartCloneIDs_T_Sig);
    if (parts.empty()) continue;
    for (const std::string& part : fn_SplitCommaList(parts)) {
      // Whole entries are compared as text, so for signal 7 the list "17,7" matches on its second
      // entry and not on the 7 inside 17.
      if (trimBlanks(part) != own) continue;
      globSigPropWidthLock = width;
      master = i;
      // Leaves only the loop over the parts. The table scan goes on, so among several part-clones
      // the last one found is named, unless a full clone is met later.
      break;
    }
  }
  platform::Label& notice = window.lblPom[67];
  // The label keeps its text between openings, so it is emptied before either check can fill it.
  notice.setCaption("");
  if (master > 0) {
    const std::int32_t module = firstLineScreen(master);
    std::string where;
    // When the master has no line on a screen, or its module index is out of range, the module
    // part stays empty and the message names just the signal.
    if (T_Module.inRange(module)) {
      const ModuleRecord& record = std::as_const(T_Module)[module];
      where = "Module: " + record.Naziv + "/" + record.SymbolTitle +
              ", ModuleIDX=" + std::to_string(module) + "," + kCrLf + " ";
    }
    // Closes the bracket that the message opens before the module part, so the two pieces have to
    // be changed together.
    const std::string signalPart =
        "Signal: " + signalAt(master).SNaziv + ", SignalIDX=" + std::to_string(master) + ").";
    GMsgBoxText(
        std::string(kPartOfCloneEn) + kCrLf + "(" + where + signalPart + kCrLf + kWidthProtectedEn,
        std::string(kPartOfCloneSr) + kCrLf + "(" + where + signalPart + kCrLf + kWidthProtectedSr,
        kMsgInformation, "Edit", -1, "Message=610:0.1");
    notice.setCaption(std::string(kPartOfCloneEn) + kCrLf + kPartOfCloneNotice);
    // Read after the message has been issued, so that the notice can take the colour of the newest
    // message line.
    notice.setForeColor(newestMessageColour());
  }
  // One live row that ties s to an object is enough. When s is also part of a clone, both messages
  // are issued but this notice replaces the earlier one, while the lock keeps the same width.
  for (std::int32_t r = 1; r <= Ti_ObjSig_cur; ++r) {
    if (!Ti_ObjSig.isLive(r) || std::as_const(Ti_ObjSig)[r].ID_T_Signal != s) continue;
    globSigPropWidthLock = width;
    GMsgBoxText(kConnectedEn, kConnectedSr, kMsgInformation, "Edit", -1, "Message=610:0.5");
    notice.setCaption(std::string(kCrLf) + kConnectedNotice);
    notice.setForeColor(newestMessageColour());
    break;
  }
}

// The lines (counted from 0) that the list shows for a part stored with lines `from` to `to`
// (counted from 1). Both 0 is the form a project file may give the one line of a one-bit source
// (a clone field holding the master alone): it is listed as that line, 0 - 0, which the part
// buttons and the OK read back as one line; listed as -1 - -1 they would read no line at all.
std::pair<std::int16_t, std::int16_t> listedLines(std::int64_t from, std::int64_t to) {
  if (from == 0 && to == 0) return {0, 0};
  return {static_cast<std::int16_t>(from - 1), static_cast<std::int16_t>(to - 1)};
}

// Step 11: the rows of the part list, with the parts' total width and count.
void listParts(FrmDialog& window, std::int32_t s) {
  window.lstPCList[0].clear();
  const SignalRecord& signal = signalAt(s);
  globSigPropPartsWidth = 0;
  globSigPropPartsCount = 0;
  const std::string parts = trimBlanks(signal.PartCloneIDs_T_Sig);
  if (!parts.empty()) {
    const std::vector<std::string> ids = fn_SplitCommaList(parts);
    const std::vector<std::string> lines = fn_SplitCommaList(signal.PartCloneLines);
    // A missing or non-numeric entry counts as 0. A part whose line pair is missing therefore
    // reads as 0 and 0, which listedLines turns into a single line.
    auto number = [](const std::vector<std::string>& list, std::size_t at) -> std::int64_t {
      return at < list.size() ? std::atoll(list[at].c_str()) : 0;
    };
    for (std::size_t k = 0; k < ids.size(); ++k) {
      // PartCloneLines holds two entries for each part. With "1,8,3,3" the first part is listed as
      // 0 - 7 and adds 8 to the width, the second as 2 - 2 and adds 1, giving 9 in total.
      const auto [from, to] = listedLines(number(lines, 2 * k), number(lines, 2 * k + 1));
      Taster_mnu_PM_Signal_Properties_FormatList(static_cast<std::int32_t>(k + 1), from, to,
                                                 static_cast<std::int32_t>(number(ids, k)));
      // The absolute value allows for parts stored with the higher line first: 7 to 0 is 8 lines,
      // just as 0 to 7 is.
      globSigPropPartsWidth += std::abs(to - from) + 1;
    }
    globSigPropPartsCount = static_cast<std::int32_t>(ids.size());
  } else if (signal.locCloneSig > 0) {
    const std::int32_t master = signal.locCloneSig;
    // A plain clone has one master and one line range, so it is shown as a list of a single part.
    const auto [from, to] = listedLines(signal.ClnLOd, signal.ClnLDo);
    Taster_mnu_PM_Signal_Properties_FormatList(1, from, to, master);
    globSigPropPartsWidth = std::abs(to - from) + 1;
    globSigPropPartsCount = 1;
  }
}

}  // namespace

// Scans the line table from row 1 and takes the first live line of the signal, so lines on other
// screens are not considered. Gives -1 when the signal has no line; callers must test for that
// before using it as an index.
std::int32_t SignalManager_FirstLineScreen(std::int32_t signal) {
  for (std::int32_t row = 1; row <= T_Line_cur; ++row)
    if (T_Line.isLive(row) && std::as_const(T_Line)[row].ID_T_Sig == signal)
      return std::as_const(T_Line)[row].ID_T_Scr;
  return -1;
}

// Row 1 of the message pane is taken as the newest. Black is the fallback when the pane has no
// list or that row is not loaded.
platform::Rgb SignalManager_NewestMessageColour() {
  auto* lines = windowServices().messagePane.txtMessages;
  if (lines == nullptr || !lines->loaded(1)) return platform::kBlack;
  return (*lines)[1].foreColor();
}

// Pads 9 but not 10. Negative numbers are below ten and are padded as well.
std::string SignalManager_RowNumberPad(std::int32_t n) { return n < 10 ? "  " : ""; }

// Lays out both forms of the dialog in one go. The Signal Properties command later changes only
// visibility, heights and contents, and moves the expand frame.
void FrmDialog::designSignalManager() {
  placeCaptioned(lblPCText, kCaptions);
  placeCaptioned(lblPCPartText, kPartCaptions);
  chkSigNameNot.setCaption("Not Sign");
  lblPom[98].setCaption("Type:  ");
  frmPCPartClone.setCaption(" Clone/PartClone Signal Components ");
  cmdPC[5].setCaption("Set Unique");
  // The places of the controls in the part frame count from that frame, which is why lstPCList[0]
  // can have top 300 while txtPCName has 345. The pickers with index 0 serve the part frame, those
  // with index 1 the lists frame.
  placeControls({
      {txtPCName, 1080, 345, 3240, 315},
      {txtPCDesc, 5040, 345, 3480, 315},
      {chkSigNameNot, 8700, 375, 1200, 255},
      {lblPom[98], 240, 810, 5160, 255},
      {lblPCModName[2], 6420, 810, 780, 255},
      {lblPom[123], 7260, 810, 780, 255},
      {txtNPMConnSpotID, 8760, 765, 840, 315},
      {cmdPC[5], 9660, 750, 1200, 345},
      {lblPCModName[0], 1080, 1230, 4320, 255},
      {lblPCModName[1], 6420, 1230, 4380, 255},
      {frmPCPartClone, 120, 1620, 10720, 5040},
      {lstPCList[0], 1080, 300, 6000, 2580},
      {lblPom[67], 1080, 2940, 6000, 510},
      {cmbPCModules[0], 1080, 3615, 4320, 315},
      {cmbPCSubModules[0], 6420, 3615, 4140, 315},
      {cmbPCSignals[0], 1080, 4065, 4320, 315},
      {cmbPCLine[0], 6420, 4065, 900, 315},
      {cmbPCLine[1], 8520, 4065, 900, 315},
      // The pickers of the lists frame (their own layout comes with that frame).
      {cmbPCModules[1], 240, 360, 4320, 315},
      {cmbPCSubModules[1], 4680, 360, 4080, 315},
      {cmbPCSignals[1], 240, 780, 4320, 315},
      {lblPom[132], 4680, 825, 1200, 255},
  });
  // Index 5 is not in the table because "Set Unique" sits beside the spot ID, outside the part
  // frame, and is captioned and placed above.
  placeCaptioned(cmdPC, kPartButtons);
  for (int picker = 0; picker <= 1; ++picker) {
    // A sorted box puts a new item where its text belongs, so the position of an item says nothing
    // about the order in which it was added.
    cmbPCModules[picker].setSorted(true);
    cmbPCModules[picker].setStyle(2);
    cmbPCSubModules[picker].setSorted(true);
    cmbPCSubModules[picker].setStyle(2);
    cmbPCSignals[picker].setSorted(true);
    cmbPCSignals[picker].setStyle(2);
  }
  for (int which = 0; which <= 1; ++which) cmbPCLine[which].setStyle(2);
  for (const int row : {0, 1}) {
    cmbNPCSignals[row].setSorted(true);
    cmbNPCSignals[row].setStyle(2);
  }

  txtNPMConnSpotID.setMaxLength(6);
  designExpandView();

  // One handler serves each control array and gets the index of the box that was clicked. The
  // handlers hold a bare pointer to this window, so the connections must not outlive it.
  cmbPCModules.click.connect([this](int index) { cmbPCModules_Click(index); });
  cmbPCSubModules.click.connect([this](int index) { cmbPCSubModules_Click(index); });
  cmbPCSignals.click.connect([this](int index) { cmbPCSignals_Click(index); });
  cmbPCLine.click.connect([this](int index) { cmbPCLine_Click(index); });
  cmbPCExpand.click.connect([this] { cmbPCExpand_Click(); });
  connectSignalManagerHandlers();
}

// Returns the text and also leaves the module index in globSigPropModuleIDX, or -1 together with
// "-". Each call overwrites that value, so a caller that needs it must copy it before the next
// call.
std::string Taster_mnu_PM_Signal_Properties_SignalModuleName(std::int32_t signal) {
  return guarded("Taster_mnu_PM_Signal_Properties_SignalModuleName", [&]() -> std::string {
    std::int32_t module = -1;
    if (T_Signal.inRange(signal)) {
      const SignalRecord& record = signalAt(signal);
      // A signal with neither a source object nor a source connector is placed by its first drawn
      // line; otherwise the module of its source object counts. With a connector alone no module
      // is found and the result is "-".
      if (record.ID_T_Obj_od == -1 && record.ID_T_Conn_od == -1) {
        module = firstLineScreen(signal);
      } else if (T_Object.inRange(record.ID_T_Obj_od)) {
        module = std::as_const(T_Object)[record.ID_T_Obj_od].ID_T_Module;
      }
    }
    if (module <= 0) {
      globSigPropModuleIDX = -1;
      return "-";
    }
    globSigPropModuleIDX = module;
    return moduleText(module);
    return "-";
  });
}

void Taster_mnu_PM_Signal_Properties_FormatList(std::int32_t row, std::int16_t from,
                                                std::int16_t to, std::int32_t signal) {
  guarded("Taster_mnu_PM_Signal_Properties_FormatList", [&] {
    // An index outside the table still gives a row, with an empty name, so the rows stay in step
    // with the stored parts.
    const std::string name = T_Signal.inRange(signal) ? signalAt(signal).SNaziv : "";
    auto pad = SignalManager_RowNumberPad;
    const std::string text = pad(row) + std::to_string(row) + ". " + pad(from) +
                             std::to_string(from) + " - " + pad(to) + std::to_string(to) + "    " +
                             name + "  (id=" + std::to_string(signal) + "),   " +
                             Taster_mnu_PM_Signal_Properties_SignalModuleName(signal);
    platform::ListBox& list = frmDialog->lstPCList[0];
    list.addItem(text);
    // newIndex is the place of the item just added, so this must directly follow addItem. The item
    // data ties the row to its signal without reading the index back from the text.
    list.setItemData(list.newIndex(), signal);
  });
}

// Opens the dialog for the last selected signal: fills the labels, settles kind and locks, chooses
// the short or tall form, shows the window and then fills the part list. The step text is handed
// to guarded and updated on the way, so keep it in line with the stages when moving code.
void Taster_mnu_PM_Signal_Properties() {
  std::string step = "[1]";
  guarded("Taster_mnu_PM_Signal_Properties", step, [&] {
    const std::int32_t s = T_Signal_ID_LastSelect;
    // With no live signal selected the command ends before it changes the dialog mode or any
    // control.
    if (!T_Signal.isLive(s)) return;
    BazaPodataka_T_Module_AuxLong_VidljivostSignala(Module_ID_show);
    BazaPodataka_T_Module_AuxLong_ParentModuleAndLevel(1);

    step = "[2]";
    globDialogMode = "SignalProperties";
    FrmDialog& window = frmDialog.get();
    // Undoes the locks of an earlier opening; this has to come before lockNames can be called in
    // step [5].
    window.txtPCName.setEnabled(true);
    window.txtPCName.setLocked(false);
    window.txtPCDesc.setEnabled(true);
    window.txtPCDesc.setLocked(false);
    window.chkSigNameNot.setEnabled(true);

    step = "[3]";
    const SignalRecord& signal = signalAt(s);
    window.txtPCName.setText(signal.SNaziv);
    window.txtPCDesc.setText(signal.Naziv);
    window.chkSigNameNot.setValue(signal.SigNotSign == 1 ? 1 : 0);
    window.txtNPMConnSpotID.setText(std::to_string(signal.NPMConnSpotID));
    window.lblPCModName[2].setCaption(std::to_string(s));
    const std::int16_t width = signal.Bitova;
    // Width 1 reads "(1 bit)" and width 8 reads "(8 bits)".
    window.lblPom[123].setCaption("(" + std::to_string(width) + " bit" + (width == 1 ? ")" : "s)"));
    window.lblPom[123].setForeColor(kWidthColour);

    step = "[4]";
    window.lblPCModName[1].setCaption(Taster_mnu_PM_Signal_Properties_SignalModuleName(s));
    // Copied at once, because the later calls for the part list overwrite the shared value.
    const std::int32_t module = globSigPropModuleIDX;
    window.lblPCModName[0].setCaption("-");
    if (module > 0 && T_Module.inRange(module)) {
      const std::int16_t parent = std::as_const(T_Module)[module].ID_T_Module;
      // A module whose parent is 0 or 1 is shown as the module itself, with "-" for the submodule.
      // A deeper one stays in the submodule label while its top parent goes in the module label,
      // which keeps "-" if no parent is found.
      if (parent == 0 || parent == 1) {
        window.lblPCModName[0].setCaption(moduleText(module));
        window.lblPCModName[1].setCaption("-");
      } else if (const std::int32_t top = fn_ParentModuleName(static_cast<std::int16_t>(module));
                 top > 0) {
        window.lblPCModName[0].setCaption(moduleText(top));
      }
    }
    // Off by default; step [5] turns it on again for an undefined signal.
    window.cmdPC[6].setEnabled(false);

    step = "[5]";
    const KindOutcome kind = kindOf(s);
    std::string kindText = kind.text;
    if (kind.lock) lockNames(window, true);
    if (kind.kindLock != 0) globSigPropKindLock = kind.kindLock;
    if (kind.expandEnabled) window.cmdPC[6].setEnabled(true);
    // These are the port types that kindOf has already settled. A port type added there has to be
    // added here too, or the undefined port check could replace its text.
    switch (signal.PortTip) {
      case 1:
      case 2:
      case 6:
      case 7:
      case 11:
      case 12:
        break;
      default:
        undefinedInPort(window, s, kindText);
    }
    // Written only now because undefinedInPort may have replaced the text.
    window.lblPom[98].setCaption("Type:  " + kindText);
    globNewLabelLSS_SelLineScrIDX = 1;
    globSigPropVariant = "Signal";

    step = "[6]";
    // The part list is offered only to a signal that is no port, no implicit clone and no bus, and
    // has no source object or connector. One failed condition is enough for the short form.
    const bool ownSignal = signal.PortTip != 0 || !signal.ImplicitClone.empty() ||
                           signal.ID_T_Obj_od != -1 || signal.ID_T_Conn_od != -1 ||
                           signal.TipSignala == -1;
    if (ownSignal) {
      window.frmPCPartClone.setVisible(false);
      window.setHeight(kSignalHeight);
      window.frmPCSignalMng.setHeight(kSignalFrameHeight);
    } else {
      globSigPropVariant = "PartClone_Signal";
      window.frmPCPartClone.setVisible(true);
      window.frmPCSignalMng.setHeight(kPartsFrameHeight);
      Taster_mnu_PM_Signal_Properties_ComboModules(0);
      protectWidth(window, s);
      window.setHeight(kPartsHeight);
      const platform::Frame& parts = window.frmPCPartClone;
      // The expand frame takes the left, top and width of the part frame, so it appears in the
      // same place; its height is not changed here.
      window.frmPCExpand.move(parts.left(), parts.top());
      window.frmPCExpand.setWidth(parts.width());
    }

    step = "[7]";
    window.setCaption(" Signal Properties Dialog Box");
    ShowDialogWindow();

    step = "[8]";
    // Runs after ShowDialogWindow has returned, and before the button states, which depend on the
    // totals it computes.
    listParts(window, s);
    globSigPropListCount = static_cast<std::int16_t>(window.lstPCList[0].listCount());
    for (int button = 0; button <= 4; ++button) window.cmdPC[button].setEnabled(false);
    // A part can be added while the total width is below 32: at 31 the button is on, at 32 it is
    // off.
    if (globSigPropPartsWidth < 32) window.cmdPC[0].setEnabled(true);
    for (int button = 1; button <= 4; ++button)
      window.cmdPC[button].setEnabled(globSigPropPartsCount > 0);
  });
}

// Puts the shared values back to their resting state without touching the controls. The width lock
// and module index rest at -1, meaning none, while the counts and the kind lock rest at 0.
void resetSignalPropertiesValues() {
  globSigPropVariant.clear();
  globSigPropWidthLock = -1;
  globSigPropPartsWidth = 0;
  globSigPropPartsCount = 0;
  globSigPropListCount = 0;
  globSigPropKindLock = 0;
  globSigPropModuleIDX = -1;
  globNewLabelLSS_SelLineScrIDX = 0;
  globSigPropLabelStep = 0;
}

}  // namespace kel
