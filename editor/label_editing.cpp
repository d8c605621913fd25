// In-place label editing (editor/label_editing.h).
#include "editor/label_editing.h"

#include <algorithm>
#include <string_view>

#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/module_names.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/textlines.h"
#include "core/window_services.h"
#include "dialog/frm_dialog.h"
#include "editor/frm_ge.h"
#include "editor/hold_timer.h"
#include "platform/services.h"
#include "render/hierarchy_tree.h"
#include "render/line_segments.h"
#include "render/screen_repaint.h"
#include "simulation/bus_links.h"
#include "simulation/run_control.h"
#include "simulation/signal_kind.h"
#include "simulation/undefined_port_names.h"
#include "simview/signal_graph_drawing.h"

namespace kel {
namespace {

// The box's text before an opener has filled it.
constexpr char kUnfilledBox[] = "txtEditLabel";
// What an emptied signal name and an emptied free label show.
constexpr char kNoName[] = "NoName";
constexpr char kEmptyFreeLabel[] = "   Free-GeneralPurposeLabel";
// The box is this much wider than its text or label, and lies this much up and left of it.
constexpr platform::Twips kBoxWidthExtra = 200;
constexpr platform::Twips kCentredBoxWidthExtra = 30;
constexpr platform::Twips kBoxOffset = 30;
constexpr int kKeyEnter = 13;

// Characters no label keeps: they separate the fields of the saved file ("|", "~") or its lines.
constexpr std::string_view kNeverKept = "|~\r\n";
// Characters a signal name may not hold besides those.
constexpr std::string_view kNotInSignalName = " '.,=[]`";

const BilingualText kIrregularName = {
    "There are some irregular characters in Signal Name string. The Signal Name will be "
    "corrected.",
    "U imenu Signala ima nepravilnih karaktera. Ime Signala ce biti ispravljeno."};
constexpr char kSignalDialogTitle[] = "Signal Properties Dialog Box";

bool isSignalName() { return globEditLabelKind == "lblSigName"; }

// `text` without the characters of `drop`.
std::string without(const std::string& text, std::string_view dropA, std::string_view dropB = {}) {
  std::string kept;
  for (char c : text)
    if (dropA.find(c) == std::string_view::npos && dropB.find(c) == std::string_view::npos)
      kept += c;
  return kept;
}

// Step 5: the signal's name on its record, its hidden IN-port twin and every shown name label of
// the signal (of the bus, when the edited line is a bus connection).
void applySignalName(FrmGE& ge, const std::string& name) {
  const std::int32_t edited = globLblSigNameIDX;
  if (ge.lblSigName.loaded(edited)) {
    ge.lblSigName[edited].setCaption(name);
    Restauracija_XY_lineSigNameNot(edited);
  }
  std::int32_t editedRow = 0;
  for (std::int32_t k = 1; k <= Tp_LineScr.cur && editedRow == 0; ++k)
    if (Tp_LineScr.isLive(k) && Tp_LineScr[k].IdxLineConn == edited) editedRow = k;
  if (editedRow == 0 || !T_Line.isLive(Tp_LineScr[editedRow].Line)) return;
  const LineRecord own = T_Line[Tp_LineScr[editedRow].Line];
  for (std::int32_t k = 1; k <= Tp_LineScr.cur; ++k) {
    if (!Tp_LineScr.isLive(k) || !T_Line.isLive(Tp_LineScr[k].Line)) continue;
    const LineRecord& line = T_Line[Tp_LineScr[k].Line];
    const bool sameSignal = globSelLineConnBUS > 0
                                ? line.ConnBUS == own.ConnBUS
                                : line.ID_T_Sig == own.ID_T_Sig && line.ConnBUS == 0;
    if (!sameSignal) continue;
    const std::int32_t signal = line.ConnBUS != 0 ? line.ConnBUS : line.ID_T_Sig;
    // A line without a signal (index below 1) has no record to write and no signal to share.
    if (signal < 1 || !T_Signal.isLive(signal)) continue;
    T_Signal[signal].SNaziv = name;
    UndefPort2011_Identification(0, signal);
    if (globUP2011_Found == -1 && T_Signal.isLive(globUP2011_InSignal))
      T_Signal[globUP2011_InSignal].SNaziv = name;
    const std::int32_t label = Tp_LineScr[k].IdxLineConn;
    if (ge.lblSigName.loaded(label)) {
      ge.lblSigName[label].setCaption(name);
      Restauracija_XY_lineSigNameNot(label);
    }
  }
  SignalGraph_NamesChanged();
}

// Step 6: the sub-module's caption, its module's symbol title and its hierarchy node.
void applySymbolTitle(FrmGE& ge, const std::string& title) {
  const std::int16_t picture = globEditLabelIDX;
  if (ge.lblObject.loaded(picture)) ge.lblObject[picture].setCaption(title);
  if (!Tp_Image.isLive(picture) || !Ti_ScrObj.isLive(Tp_Image[picture].ScrObj)) return;
  const std::int32_t object = Ti_ScrObj[Tp_Image[picture].ScrObj].ID_T_Obj;
  if (!T_Object.isLive(object)) return;
  const std::int16_t module = T_Object[object].Grupa;
  if (!T_Module.isLive(module)) return;
  const std::string trimmed = trimBlanks(title);
  T_Module[module].SymbolTitle = trimmed;
  if (T_Module[module].OpenMode != 0) return;  // a black box has no node
  const std::string key = "r" + std::to_string(module);
  if (!ge.treeLHHier.exists(key)) return;
  ge.treeLHHier.setText(key, trimmed.empty() ? "---" : fn_HierarchyTreeView(module));
  ge.treeLHHier.setSorted(true);
}

// Step 7: the free label and its records on the shown screen.
void applyFreeLabel(FrmGE& ge, const std::string& caption) {
  if (ge.lblGP.loaded(globLblGPIDX)) ge.lblGP[globLblGPIDX].setCaption(caption);
  for (std::int32_t r = 1; r <= T_LabelGP.cur; ++r) {
    if (!T_LabelGP.isLive(r)) continue;
    LabelGPRecord& label = T_LabelGP[r];
    if (label.ID_T_Scr == Screen_ID_show && label.IDXlblGP == globLblGPIDX) label.Caption = caption;
  }
}

// The text the box starts with over name label `index`: the name of the signal its line shows
// (of the bus on a bus connection). The label may show more than the name (the driving module's
// name and a full stop before it), which must not be taken back into the name.
std::string signalNameShownBy(std::int32_t index, const std::string& caption) {
  for (std::int32_t k = 1; k <= Tp_LineScr.cur; ++k) {
    if (!Tp_LineScr.isLive(k) || Tp_LineScr[k].IdxLineConn != index) continue;
    if (!T_Line.isLive(Tp_LineScr[k].Line)) break;
    const LineRecord& line = T_Line[Tp_LineScr[k].Line];
    const std::int32_t signal = line.ConnBUS != 0 ? line.ConnBUS : line.ID_T_Sig;
    if (signal >= 1 && T_Signal.isLive(signal)) return T_Signal[signal].SNaziv;
    break;
  }
  return caption;
}

// The signal whose name label `index` is: the last live segment row carrying it; 0 none.
std::int32_t signalOfNameLabel(std::int32_t index) {
  std::int32_t signal = 0;
  for (std::int32_t k = 1; k <= Tp_LineScr.cur; ++k)
    if (Tp_LineScr.isLive(k) && Tp_LineScr[k].IdxLineConn == index &&
        T_Line.isLive(Tp_LineScr[k].Line))
      signal = T_Line[Tp_LineScr[k].Line].ID_T_Sig;
  return signal >= 1 && T_Signal.isLive(signal) ? signal : 0;
}

// Whether `signal`'s name is not its own to edit: an implicit clone, a bus linked to another bus
// or, off the first screen, the output of a hidden undefined IN-port structure. The signal
// properties dialog shows such a name instead.
bool nameNotItsOwn(std::int32_t signal) {
  const SignalRecord& s = T_Signal[signal];
  const std::string kind = fn_SigProp_TipSig(signal);
  if (kind == "Clone" && !s.ImplicitClone.empty()) return true;
  if (kind == "Undef" && s.TipSignala == -1 && s.LinkLineIDX > 0) return true;
  if (Screen_ID_show > 1 && kind == "Allocated") {
    UndefPort2011_Identification(0, signal);
    return globUP2011_Found == -1;
  }
  return false;
}

// Closes the box and repaints the canvas; after a signal name, the clones and structures that
// follow the signal take its names.
void closeBox(FrmGE& ge) {
  ge.txtEditLabel.setVisible(false);
  if (isSignalName()) UndefPort2011_Taster_TransferSigName(T_Signal_ID_LastSelect);
  Restauracija_seme_WithoutLoad();
}

}  // namespace

void Taster_GraphEditor_mnu_EditLabelName(std::int32_t labelIndex) {
  guarded("Taster_GraphEditor_mnu_EditLabelName", [&] {
    FrmGE& ge = frmGE.get();
    platform::Label* label = nullptr;
    bool centred = false;
    if (labelIndex <= 0) {  // element 0 is the hidden template
    } else if (globEditLabelKind == "lblSigName" && ge.lblSigName.loaded(labelIndex)) {
      if (const std::int32_t signal = signalOfNameLabel(labelIndex);
          signal > 0 && nameNotItsOwn(signal)) {
        T_Signal_ID_LastSelect = signal;
        Taster_mnu_PM_Signal_Properties();
        return;
      }
      label = &ge.lblSigName[labelIndex];
      globLblSigNameIDX = labelIndex;
    } else if (globEditLabelKind == "lblGP" && ge.lblGP.loaded(labelIndex)) {
      label = &ge.lblGP[labelIndex];
      globLblGPIDX = labelIndex;
    } else if (globEditLabelKind == "lblObject" && ge.lblObject.loaded(labelIndex)) {
      label = &ge.lblObject[labelIndex];
      globEditLabelIDX = static_cast<std::int16_t>(labelIndex);
      globEditObjCaption = label->caption();
      centred = true;
      if (Tp_Image.isLive(labelIndex) && Ti_ScrObj.isLive(Tp_Image[labelIndex].ScrObj)) {
        const std::int32_t object = Ti_ScrObj[Tp_Image[labelIndex].ScrObj].ID_T_Obj;
        if (T_Object.isLive(object) && T_Module.isLive(T_Object[object].Grupa))
          centred = T_Module[T_Object[object].Grupa].lblObjectInd != 1;
      }
    }
    if (label == nullptr) {
      windowServices().pointer.normal();
      return;
    }
    platform::Font font = label->font();
    font.underline = false;
    ge.txtEditLabel.setFont(font);
    ge.picEditLabel.setFont(font);
    ge.txtEditLabel.setAlignment(centred ? platform::kAlignCenter : platform::kAlignLeft);
    ge.txtEditLabel.setText(globEditLabelKind == "lblSigName"
                                ? signalNameShownBy(labelIndex, label->caption())
                                : label->caption());
    const bool objectCaption = globEditLabelKind == "lblObject";
    ge.txtEditLabel.move(
        label->left() - kBoxOffset, label->top() - kBoxOffset,
        label->width() + (objectCaption && centred ? kCentredBoxWidthExtra : kBoxWidthExtra),
        label->height());
    Simulacija_Refresh("Boje-RestWithoutLoad");
    ge.txtEditLabel.setVisible(true);
    ge.txtEditLabel.zOrder(0);
    ge.txtEditLabel.setFocus();
    windowServices().pointer.normal();
  });
}

void txtEditLabel_GotFocus() {
  if (FrmGE* ge = frmGE.ifLoaded())
    txtEditLabel_Promena_LabelCaption(trimBlanks(ge->txtEditLabel.text()));
}

void txtEditLabel_Change() {
  if (FrmGE* ge = frmGE.ifLoaded())
    txtEditLabel_Promena_LabelCaption(trimBlanks(ge->txtEditLabel.text()));
}

void txtEditLabel_KeyPress(int& keyAscii) {
  guarded("txtEditLabel_KeyPress[frmGE]", [&] {
    if (keyAscii <= 0 || keyAscii > 255) return;
    const char c = static_cast<char>(keyAscii);
    if (c == '|' || c == '~') keyAscii = 0;
    if (isSignalName() && kNotInSignalName.find(c) != std::string_view::npos) keyAscii = 0;
  });
}

void txtEditLabel_KeyDown(int& keyCode, int) {
  guarded("txtEditLabel_KeyDown[frmGE]", [&] {
    if (keyCode != kKeyEnter) return;
    FrmGE& ge = frmGE.get();
    txtEditLabel_Promena_LabelCaption(trimBlanks(ge.txtEditLabel.text()));
    closeBox(ge);
  });
}

void txtEditLabel_LostFocus() {
  guarded("txtEditLabel_LostFocus[frmGE]", [&] {
    FrmGE* ge = frmGE.ifLoaded();
    if (ge != nullptr && ge->txtEditLabel.visible()) closeBox(*ge);
  });
}

void txtEditLabel_Promena_LabelCaption(const std::string& applied) {
  guarded("txtEditLabel_Promena_LabelCaption[frmGE]", [&] {
    globProjectChanged = -1;
    FrmGE& ge = frmGE.get();
    platform::TextBox& box = ge.txtEditLabel;
    if (trimBlanks(box.text()) == kUnfilledBox) return;
    if (globEditLabelKind != "lblObject")
      box.setWidth(ge.picEditLabel.textWidth(applied) + kBoxWidthExtra);
    std::string text = trimBlanks(applied);
    // The separators of the saved file never reach a record, whatever put them into the box.
    const std::string kept =
        isSignalName() ? without(text, kNeverKept, kNotInSignalName) : without(text, kNeverKept);
    if (kept != text) {
      if (isSignalName()) {
        GMsgBox(kIrregularName.english, kIrregularName.serbian, platform::kIconExclamation,
                kSignalDialogTitle);
        globSigNameChanged = -1;
      }
      box.setText(kept);  // applies the kept text once more
      text = trimBlanks(kept);
    }
    if (globEditLabelKind == "lblSigName") {
      if (text.empty()) text = kNoName;
      globSigNameChanged = -1;
      applySignalName(ge, text);
    } else if (globEditLabelKind == "lblObject") {
      if (text.empty()) text = globEditObjCaption;
      globObjNameChanged = -1;
      applySymbolTitle(ge, text);
    } else if (globEditLabelKind == "lblGP") {
      if (text.empty()) text = kEmptyFreeLabel;
      globLblGPChanged = -1;
      applyFreeLabel(ge, text);
    }
  });
}

void resetLabelEditingValues() {
  globEditLabelKind.clear();
  globEditLabelIDX = 0;
  globEditObjCaption.clear();
  globObjNameChanged = 0;
  globLblGPChanged = 0;
}

}  // namespace kel
