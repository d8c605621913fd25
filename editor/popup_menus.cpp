// The preparation of the canvas and signal pop-up menus (editor/popup_menus.h).
#include "editor/popup_menus.h"

#include <initializer_list>
#include <string>

#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/window_services.h"
#include "editor/editor_modes.h"
#include "editor/frm_ge.h"
#include "editor/hold_timer.h"
#include "platform/menus.h"
#include "render/selected_line_table.h"
#include "signals/move_signal_press.h"
#include "simulation/undefined_port_names.h"

namespace kel {
namespace {

// Refusals written in this run; both refusal messages count here.
std::int32_t refusalCount = 0;
// Each refusal message is written while the shared count, after its step, is below its limit.
constexpr std::int32_t kDeleteSignalRefusalLimit = 6;
// The count is raised before it is compared, so this text is written for counts 1 to 10 and the
// delete-signal text for 1 to 5. As the count is shared, five refusals of the other kind leave
// room for five of this one.
constexpr std::int32_t kDeleteLineRefusalLimit = 11;

// A refusal text in both languages, with the step number that tells the two apart in the message
// tag.
struct Refusal {
  const char* step;
  BilingualText text;
};
const Refusal kDeleteSignalRefused = {
    "1.1",
    {"The selected Signal is an IN Port of Port Module created as Undefined signal.\r\n"
     "Deleting the Signal is NOT allowed.",
     "Selektovani Signal je IN port Port Modula, kreiran kao Undefined signal.\r\n"
     "Brisanje takvog Signala NIJE dozvoljeno."}};
const Refusal kDeleteLineRefused = {
    "1.3",
    {"The selected Signal Line is a MAIN Signal Line for IN Port of Port Module created as "
     "Undefined signal.\r\nDeleting the Signal Line is NOT allowed.",
     "Selektovana Linija Signala je GLAVNA Linija Signala IN porta Port Modula, kreiranog kao "
     "Undefined signal.\r\nBrisanje takve Linije Signala NIJE dozvoljeno."}};

// The step completes the tag, for example "Message=205:1.1" for a refused signal deletion.
void writeRefusal(const Refusal& refusal) {
  GMsgBoxText(refusal.text.english, refusal.text.serbian, kMsgInformation, "Edit", -1,
              std::string("Message=205:") + refusal.step);
}

// Items of both menus, grouped as the preparation switches them.
using Items = std::initializer_list<const char*>;
// Each group names items of the signal menu and of the canvas menu together, so one call keeps
// both menus in the same state. The lists stand at namespace scope, where their arrays live as
// long as the program, so Items can be passed by value.
constexpr Items kNameNewItems = {"mnu_PM_Signal_NewLSN", "mnu_PM_Canvas_NewSigName"};
constexpr Items kNameLabelItems = {"mnu_PM_Signal_EditLSN",       "mnu_PM_Signal_FormatLSN",
                                   "mnu_PM_Signal_DeleteLSN",     "mnu_PM_Canvas_EditSigName",
                                   "mnu_PM_Canvas_FormatSigName", "mnu_PM_Canvas_SigName_Del"};
constexpr Items kNameAlignItems = {"mnu_PM_Signal_LSN_AlignLine", "mnu_PM_Signal_LSN_AlignCen",
                                   "mnu_PM_Canvas_SigName_AlignLine",
                                   "mnu_PM_Canvas_SigName_AlignCen"};
constexpr Items kStateNewItems = {"mnu_PM_Signal_NewLSS", "mnu_PM_Canvas_SigStateNew"};
constexpr Items kStateLabelItems = {"mnu_PM_Signal_BinLSS",      "mnu_PM_Signal_HexLSS",
                                    "mnu_PM_Signal_DeleteLSS",   "mnu_PM_Canvas_SigStateBin",
                                    "mnu_PM_Canvas_SigStateHex", "mnu_PM_Canvas_SigStateDel"};
constexpr Items kStateAlignItems = {"mnu_PM_Signal_LSS_AlignLine", "mnu_PM_Signal_LSS_AlignCen",
                                    "mnu_PM_Canvas_SigState_AlignLine",
                                    "mnu_PM_Canvas_SigState_AlignCen"};
constexpr Items kBinaryItems = {"mnu_PM_Signal_BinLSS", "mnu_PM_Canvas_SigStateBin"};
constexpr Items kHexItems = {"mnu_PM_Signal_HexLSS", "mnu_PM_Canvas_SigStateHex"};
// The free-label items a press on a free label enables ("Create" is always offered).
constexpr Items kFreeLabelItems = {"mnu_PM_Canvas_EditLblGP", "mnu_PM_Canvas_LblGPCreateCopy",
                                   "mnu_PM_Canvas_LblGPFSDown", "mnu_PM_Canvas_LblGPFSUp",
                                   "mnu_PM_Canvas_DeleteLblGP"};
// The three style items share this one id and are told apart by their index.
constexpr const char* kFontStyleItems =
    "mnu_PM_Canvas_LblGPFBold";  // 0 Bold, 1 Italic, 2 Underline

// An index of -1 asks for an item that has none. The result can be nullptr, which enable and check
// pass over silently.
platform::MenuItem* item(const char* id, std::int16_t index = -1) {
  return windowServices().mainWindow.menuItem(id, index);
}
void enable(const char* id, bool on, std::int16_t index = -1) {
  if (platform::MenuItem* m = item(id, index)) m->setEnabled(on);
}
void enable(Items ids, bool on) {
  for (const char* id : ids) enable(id, on);
}
void check(const char* id, bool on, std::int16_t index = -1) {
  if (platform::MenuItem* m = item(id, index)) m->setChecked(on);
}
void check(Items ids, bool on) {
  for (const char* id : ids) check(id, on);
}
// An item that is not found counts as disabled.
bool enabled(const char* id) {
  platform::MenuItem* m = item(id);
  return m != nullptr && m->enabled();
}

// The live signal `signal`, or nullptr: an index below 1 (a line without a signal) or a free
// record means no signal.
const SignalRecord* liveSignal(std::int32_t signal) {
  // The range is tested first, so isLive is not asked about an index below 1.
  return signal >= 1 && T_Signal.isLive(signal) ? &T_Signal[signal] : nullptr;
}

// The signal of the line of Tp_LineScr row `screenRow`, or nullptr.
const SignalRecord* signalOfScreenRow(std::int32_t screenRow) {
  // Follows the screen row to its line and the line to its signal; a free record on the way gives
  // nullptr instead of a stale signal.
  if (!Tp_LineScr.isLive(screenRow)) return nullptr;
  const std::int32_t line = Tp_LineScr[screenRow].Line;
  return T_Line.isLive(line) ? liveSignal(T_Line[line].ID_T_Sig) : nullptr;
}

// Whether the name label of segment control `index` shows.
bool nameLabelShown(std::int32_t index) {
  // Index 0 or less means the segment has no control, and without a loaded window no label shows.
  FrmGE* ge = frmGE.ifLoaded();
  return ge != nullptr && index > 0 && ge->lblSigName.loaded(index) &&
         ge->lblSigName[index].visible();
}

// Signal 12 with 8 bits gives "Info:  idx=12  (8 bits)", with one bit "(1 bit)"; without a live
// record only the index part remains.
std::string infoCaption(std::int32_t signal) {
  std::string caption = "Info:  idx=" + std::to_string(signal);
  if (const SignalRecord* s = liveSignal(signal)) {
    caption += "  (" + std::to_string(s->Bitova) + " bit" + (s->Bitova == 1 ? ")" : "s)");
  }
  return caption;
}

// Steps 4 to 6: the DELETE items of a protected IN-port signal or its main line.
void protectPortSignal() {
  // Has to come first: the globUP2011 values tested below are read as this call leaves them.
  UndefPort2011_LineIdentification(globSelLineScrIDX);
  // The signal itself is protected only away from screen 1 and module 1.
  if (globUP2011_Found == -1 && Screen_ID_show != 1 && Module_ID_show != 1) {
    enable("mnu_PM_Signal_DeleteSignal", false);
    if (++refusalCount < kDeleteSignalRefusalLimit) writeRefusal(kDeleteSignalRefused);
  }
  // A positive result is enough alone; a result of -1 counts only for a found signal with fewer
  // than 3 lines.
  const bool protectedLine =
      globUP2011_LineResult > 0 ||
      (globUP2011_LineResult == -1 && globUP2011_LineCount < 3 && globUP2011_Found == -1);
  if (!protectedLine) return;
  // The line can still be deleted when the port module has more than one: a count of 2 leaves the
  // item enabled, 1 disables it.
  enable("mnu_PM_Signal_DeleteLineOfSignal", globUP2011_PortModuleLineCount > 1);
  // If the signal's own item was disabled above, its refusal has been dealt with, so one opening
  // of the menu writes at most one message.
  if (enabled("mnu_PM_Signal_DeleteSignal")) {
    if (++refusalCount < kDeleteLineRefusalLimit) writeRefusal(kDeleteLineRefused);
  }
}

// Step 7: the name-label items after the labels the signal's shown segments carry.
void offerNameLabels() {
  NewDeleteRows& rows = globNewDelete_Label_SelLineScr_IDX;
  // NEW and DELETE hold rows of Tp_SelLineScr, and 0 means none, so the search starts from empty
  // values.
  rows = {};
  for (std::int32_t i = 1; i <= Tp_SelLineScr_cur; ++i) {
    const std::int32_t screenRow = Tp_SelLineScr[i].Putanja;
    if (!Tp_LineScr.isLive(screenRow)) continue;  // a new end line has no segment yet
    const std::int32_t control = Tp_LineScr[screenRow].IdxLineConn;
    if (nameLabelShown(control)) {
      // The first match is kept in both cases. With three segments labelled on the second and
      // third, NEW becomes 1 and DELETE 2, and both groups of items are offered.
      if (rows.DELETE == 0) rows.DELETE = i;
      // Alignment is offered only when the selected segment itself carries the label, not when
      // another segment of the signal does.
      if (control == globSelLineScrIDX) enable(kNameAlignItems, true);
    } else if (rows.NEW == 0) {
      rows.NEW = i;
    }
  }
  if (rows.NEW > 0) enable(kNameNewItems, true);
  if (rows.DELETE > 0) enable(kNameLabelItems, true);
}

// Step 8: the state-label items of a signal wider than one bit.
void offerStateLabels() {
  // Disabled first, so that the early return for a missing or one-bit signal leaves the item off.
  enable("mnu_PM_Signal_LabelSignalState", false);
  const SignalRecord* signal = signalOfScreenRow(globSelLineScrIDX);
  if (signal == nullptr || signal->Bitova <= 1) return;
  enable("mnu_PM_Signal_LabelSignalState", true);
  // Runs before the loop, which relies on LSS_Idx in the rows of Tp_SelLineScr.
  Azuriranje_LSS_Idx_u_Tp_SelLineScr();
  NewDeleteRows& rows = globNewDelete_LabelLSS_SelLineScr_IDX;
  rows = {};
  bool binary = false;
  for (std::int32_t i = 1; i <= Tp_SelLineScr_cur; ++i) {
    const std::int32_t label = Tp_SelLineScr[i].LSS_Idx;
    // A row without a label can take a new one. A row whose label record is free counts neither
    // for NEW nor for DELETE.
    if (label == 0) {
      if (rows.NEW == 0) rows.NEW = i;
      continue;
    }
    if (!T_LineSS.isLive(label)) continue;
    if (rows.DELETE == 0) {
      rows.DELETE = i;
      // The first live label found decides which format is shown as checked, the same label that
      // DELETE points to.
      binary = T_LineSS[label].LabSigTip == 1;
    }
    if (T_LineSS[label].IDX_LabSigState == globSelLineScrIDX) enable(kStateAlignItems, true);
  }
  if (rows.NEW > 0) enable(kStateNewItems, true);
  check({"mnu_PM_Signal_BinLSS", "mnu_PM_Signal_HexLSS"}, false);
  enable({"mnu_PM_Canvas_SigStateBin", "mnu_PM_Canvas_SigStateHex"}, false);
  if (rows.DELETE > 0) {
    enable(kStateLabelItems, true);
    // Both formats are unchecked before one is checked, so each menu ends with exactly one of the
    // two marked.
    check(kBinaryItems, false);
    check(kHexItems, false);
    check(binary ? kBinaryItems : kHexItems, true);
  }
}

}  // namespace

void Format_mnu_PM_Canvas_EditMode() {
  guarded("Format_mnu_PM_Canvas_EditMode", [&] {
    // Screen 1 is the main screen. Items for leaving or changing a sub-module and items of the
    // main module exclude each other.
    const bool mainScreen = Screen_ID_show == 1;
    enable({"mnu_PM_Canvas_SubModuleChangeScr", "mnu_PM_Canvas_SubModuleGoToMainModule"},
           !mainScreen);
    enable({"mnu_PM_Canvas_TimeTable", "mnu_PM_Canvas_MainModule", "mnu_PM_Canvas_PortManager",
            "mnu_PM_Canvas_NonPortConn"},
           mainScreen);
    // The marks work like radio buttons: the offered modes are unchecked first, then the current
    // one is checked. A current mode that is not offered leaves none checked.
    for (const EditorModeRow& mode : editorModeTable())
      if (mode.offered) check(mode.menuItem, false);
    if (const EditorModeRow* mode = editorModeRow(currentEditorMode()); mode && mode->offered)
      check(mode->menuItem, true);
  });
}

void Format_mnu_PM_Canvas_Labels_AllFalse() {
  guarded("Format_mnu_PM_Canvas_Labels_AllFalse", [&] {
    // The edit box is hidden only if the window is loaded; the values and menu items below are
    // reset in either case.
    if (FrmGE* ge = frmGE.ifLoaded()) ge->txtEditLabel.setVisible(false);
    // -1 stands for no pressed label, as 0 could be taken for an index.
    globLblSigNameIDX = -1;
    globLblSigStateIDX = -1;
    globLblGPIDX = -1;
    enable({"mnu_PM_Canvas_SigState", "mnu_PM_Canvas_SigName"}, false);
    enable(kFreeLabelItems, false);
    for (std::int16_t style = 0; style <= 2; ++style) {
      enable(kFontStyleItems, false, style);
      check(kFontStyleItems, false, style);
    }
  });
}

void Format_mnu_PM_Signal() {
  guarded("Format_mnu_PM_Signal", [&] {
    if (platform::MenuItem* info = item("mnu_PM_Signal_Info"))
      info->setCaption(infoCaption(T_Signal_ID_LastSelect));
    // The label groups start disabled, because the offer steps below mostly switch items on and
    // would otherwise keep what an earlier signal had allowed.
    for (Items group : {kNameNewItems, kNameLabelItems, kNameAlignItems, kStateNewItems,
                        kStateLabelItems, kStateAlignItems})
      enable(group, false);
    // Both deletions are allowed before protectPortSignal takes them back; in the other order the
    // protection would be undone.
    enable({"mnu_PM_Signal_DeleteSignal", "mnu_PM_Signal_DeleteLineOfSignal"}, true);
    protectPortSignal();
    offerNameLabels();
    offerStateLabels();
    // The end-line items are set from globNewEndLineOK and globCutEndLineOK as they stand after
    // this call. The move flags are cleared last, so that opening the menu does not leave a signal
    // drag under way.
    picHW_MouseDown_MoveSignal();
    enable("mnu_PM_Signal_NewEndLine", globNewEndLineOK == -1);
    enable("mnu_PM_Signal_CutEndLine", globCutEndLineOK == -1);
    globMoveSigDrag = 0;
    globMoveSigEndDots = 0;
    globMoveSigStretch = 0;
  });
}

// Includes refusals that were counted but no longer written because their limit was reached.
std::int32_t popupRefusalCount() { return refusalCount; }

// With the count back at 0 both messages can be written again up to their limits, and the
// remembered label rows are emptied.
void resetPopupMenuValues() {
  refusalCount = 0;
  globNewDelete_Label_SelLineScr_IDX = {};
  globNewDelete_LabelLSS_SelLineScr_IDX = {};
}

}  // namespace kel
