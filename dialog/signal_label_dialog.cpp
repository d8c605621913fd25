#include "dialog/signal_label_dialog.h"

#include <utility>

#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/tables_work.h"
#include "core/textlines.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "dialog/signal_label_commands.h"
#include "editor/frm_ge.h"
#include "editor/popup_menus.h"
#include "platform/rounding.h"
#include "signals/label_bounds.h"

namespace kel {
namespace {

enum class LabelKind { Name, State };

constexpr char kCaptionCreate[] = "Create";
constexpr char kCaptionDelete[] = "Delete";

LabelKind kindOfMode() {
  return globDialogMode == "NewLabelSignalState" ? LabelKind::State : LabelKind::Name;
}
bool labelMode() {
  return globDialogMode == "NewLabelSignalState" || globDialogMode == "NewLabelSignalName";
}

std::int32_t& candidateRow(LabelKind kind, bool create) {
  NewDeleteRows& rows = kind == LabelKind::Name ? globNewDelete_Label_SelLineScr_IDX
                                                : globNewDelete_LabelLSS_SelLineScr_IDX;
  return create ? rows.NEW : rows.DELETE;
}

// Whether name label `control` is shown; a control that is not there has no label shown.
bool nameShown(std::int32_t control) {
  const FrmGE* ge = frmGE.ifLoaded();
  return ge != nullptr && ge->lblSigName.loaded(control) && ge->lblSigName[control].visible();
}

// Whether Tp_SelLineScr row `row` is a segment to create (or delete) a label of the kind on.
bool qualifies(LabelKind kind, bool create, std::int32_t row) {
  if (row < 1 || row > Tp_SelLineScr_cur) return false;
  const SelLineScrRecord& seg = std::as_const(Tp_SelLineScr)[row];
  const bool labelled = kind == LabelKind::Name ? nameShown(seg.IdxLineConn) : seg.LSS_Idx > 0;
  return create != labelled;
}

// The first Tp_SelLineScr row of the marked segment; 0 none.
std::int32_t markedRow() {
  for (std::int32_t row = 1; row <= Tp_SelLineScr_cur; ++row)
    if (std::as_const(Tp_SelLineScr)[row].Putanja == globLabel_LineScrIDX) return row;
  return 0;
}

// Whether the marked segment qualifies; `unknown` when it is not among the rows (state labels).
bool markedQualifies(LabelKind kind, bool create, bool unknown) {
  if (kind == LabelKind::Name) return create != nameShown(globLabel_LineConnIDX);
  const std::int32_t row = markedRow();
  return row == 0 ? unknown : qualifies(kind, create, row);
}

bool anyQualifies(LabelKind kind, bool create) {
  for (std::int32_t row = 1; row <= Tp_SelLineScr_cur; ++row)
    if (qualifies(kind, create, row)) return true;
  return false;
}

std::int32_t search(LabelKind kind, const std::string& word) {
  const std::string action = upper(word);
  if (action != "NEW" && action != "DELETE") return 0;
  const bool create = action == "NEW";
  std::int32_t& candidate = candidateRow(kind, create);
  const std::int32_t from = candidate;
  for (std::int32_t row = from + 1; row <= Tp_SelLineScr_cur; ++row) {
    if (!qualifies(kind, create, row)) continue;
    candidate = row;
    return row;
  }
  for (std::int32_t row = 1; row < from && row <= Tp_SelLineScr_cur; ++row) {
    if (!qualifies(kind, create, row)) continue;
    candidate = row;
    return row;
  }
  FrmDialog* window = frmDialog.ifLoaded();
  if (window != nullptr) window->cmdLab[0].setEnabled(false);
  if (qualifies(kind, create, from)) return from;
  // A marked segment that is not among the rows disables nothing more.
  if (window != nullptr && !markedQualifies(kind, create, true))
    window->cmdLab[1].setEnabled(false);
  return 0;
}

// "Next": the next segment of the selected option's kind marked, the action enabled.
void nextSegment(FrmDialog& window) {
  const bool create = window.optLS[0].value();
  if (!create && !window.optLS[1].value()) return;
  const LabelKind kind = kindOfMode();
  if (search(kind, create ? "NEW" : "DELETE") <= 0) return;
  const std::int32_t row = candidateRow(kind, create);
  MarkSignalLabelSegment(std::as_const(Tp_SelLineScr)[row].Putanja);
  window.cmdLab[1].setEnabled(true);
}

// -1 while an option handler selects the other option: that handler switches no further (with
// no segment at all, neither option offers anything and the two would select each other).
std::int16_t switchingOption = 0;

}  // namespace

std::int32_t Izracunavanje_g_NewDelete_Label_SelLineScr_IDX(const std::string& word) {
  return guarded("Izracunavanje_g_NewDelete_Label_SelLineScr_IDX[frmDialog]",
                 [&]() -> std::int32_t { return search(LabelKind::Name, word); });
}

std::int32_t Izracunavanje_g_NewDelete_LabelLSS_SelLineScr_IDX(const std::string& word) {
  return guarded("Izracunavanje_g_NewDelete_LabelLSS_SelLineScr_IDX[frmDialog]",
                 [&]() -> std::int32_t { return search(LabelKind::State, word); });
}

void MarkSignalLabelSegment(std::int32_t screenRow) {
  globLabel_LineScrIDX = screenRow;
  globLabel_LineConnIDX =
      Tp_LineScr.isLive(screenRow) ? std::as_const(Tp_LineScr)[screenRow].IdxLineConn : 0;
  FrmGE* ge = frmGE.ifLoaded();
  if (ge == nullptr || !ge->lblSigName.loaded(globLabel_LineConnIDX)) return;
  // Both kinds size the frame from the name label.
  const platform::Label& nameLabel = ge->lblSigName[globLabel_LineConnIDX];
  lblSigName_Granica(globLabel_LineConnIDX, roundHalfEven(nameLabel.width() / 4),
                     roundHalfEven(nameLabel.height() / 2));
}

void FrmDialog::optLS_Click(int index) {
  const auto onFailure = [&] { switchingOption = 0; };
  guarded("optLS_Click[frmDialog]", "[1]", onFailure, [&] {
    if (!labelMode() || (index != 0 && index != 1)) return;
    const LabelKind kind = kindOfMode();
    const bool create = index == 0;
    cmdLab[0].setEnabled(false);
    cmdLab[1].setEnabled(false);
    cmdLab[1].setCaption(create ? kCaptionCreate : kCaptionDelete);
    if (anyQualifies(kind, create)) cmdLab[0].setEnabled(true);
    const bool marked = markedQualifies(kind, create, create);
    if (marked) {
      cmdLab[1].setEnabled(true);
      // The action acts on the marked segment (the frame the user sees), whatever row the
      // option's search stood on.
      if (const std::int32_t row = markedRow(); row > 0) candidateRow(kind, create) = row;
    }
    if (!cmdLab[0].enabled() && !cmdLab[1].enabled() && switchingOption == 0) {
      switchingOption = -1;
      if (create) {
        optLS[0].setEnabled(false);
        optLS[1].setValue(true);
      } else {
        optLS[0].setValue(true);
        optLS[1].setEnabled(false);
      }
      switchingOption = 0;
    }
    if (!marked) nextSegment(*this);
  });
}

void FrmDialog::cmdLab_Click(int index) {
  guarded("cmdLab_Click[frmDialog]", [&] {
    if (index == 0) {
      if (labelMode()) nextSegment(*this);
      return;
    }
    if (index != 1) return;
    const bool create = optLS[0].value();
    const bool mode = labelMode();
    const LabelKind kind = kindOfMode();
    // The label of the segment created or deleted (the label commands' part).
    SignalLabelDialog_cmdLab(1);
    if (!mode || !frmDialog.isLoaded()) return;
    // The opposite kind of action follows the change, then the next segment is offered.
    search(kind, create ? "DELETE" : "NEW");
    nextSegment(*this);
  });
}

void OpenSignalLabelDialog(const std::string& modeWord, int option, const std::string& caption) {
  globDialogMode = modeWord;
  FrmDialog& window = frmDialog.get();
  // Selecting the option runs its handler; an option still selected is handled as well.
  if (window.optLS[option].value()) {
    window.optLS_Click(option);
  } else {
    window.optLS[option].setValue(true);
  }
  window.setCaption(caption);
  ShowDialogWindow();
}

}  // namespace kel
