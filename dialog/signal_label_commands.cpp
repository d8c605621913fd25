/*
 * Makes, shows, hides and removes the labels of signal segments, either on the segment marked for
 * the label dialog or on the label last pressed. A command turns a prepared Tp_SelLineScr row into
 * a Tp_LineScr row, marks that segment and opens the dialog, whose action button comes back here
 * with the chosen option. A name label is a control that is only shown or hidden, with its type
 * kept in the row; a state label is a T_LineSS record and a control that are created and removed
 * together. The mode word and the candidate rows carry the choice from the opening to the action.
 */
#include "dialog/signal_label_commands.h"

#include <utility>

#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/window_services.h"
#include "design/line_geometry.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "dialog/signal_label_dialog.h"
#include "editor/frm_ge.h"
#include "editor/hold_timer.h"
#include "editor/label_editing.h"
#include "editor/popup_menus.h"
#include "render/line_segments.h"
#include "render/screen_repaint.h"
#include "render/selected_line_table.h"
#include "render/selection.h"
#include "signals/move_signal_press.h"
#include "signals/state_label_create.h"
#include "signals/state_label_form.h"

namespace kel {
namespace {

// These go into LSNameTip of the Tp_LineScr row and of its Tp_SelLineScr copy; both have to be
// given the same value.
constexpr std::uint8_t kNameShown = 1;
constexpr std::uint8_t kNameHidden = 6;

// The first Tp_SelLineScr row copied from Tp_LineScr row `screenRow`; 0 none.
std::int32_t selectedRowOf(std::int32_t screenRow) {
  for (std::int32_t i = 1; i <= Tp_SelLineScr_cur; ++i)
    if (std::as_const(Tp_SelLineScr)[i].Putanja == screenRow) return i;
  return 0;
}

void editNameLabel() {
  // Set before the row checks, so the kind stays selected even when a stale row ends the edit.
  globEditLabelKind = "lblSigName";
  const std::int32_t row = globNewDelete_Label_SelLineScr_IDX.DELETE;
  // "Edit" is offered only while a name label is shown; a stale row edits nothing.
  if (row < 1 || row > Tp_SelLineScr_cur) return;
  const std::int32_t screenRow = std::as_const(Tp_SelLineScr)[row].Putanja;
  // The selected row is only a copy, and the screen row it came from may have been freed since.
  if (!Tp_LineScr.isLive(screenRow)) return;
  globLblSigNameIDX = std::as_const(Tp_LineScr)[screenRow].IdxLineConn;
  Taster_GraphEditor_mnu_EditLabelName(globLblSigNameIDX);
}

// Success is not taken from the creating call but looked up in T_LineSS: a live record with the
// segment's line and control index. When none is found, LSS_Idx stays 0 and the row still counts
// as unlabelled.
void createStateLabel(std::int32_t row) {
  // One state label per segment: a second would share the first one's control.
  if (std::as_const(Tp_SelLineScr)[row].LSS_Idx > 0) return;
  const std::int32_t screenRow = std::as_const(Tp_SelLineScr)[row].Putanja;
  if (!Tp_LineScr.isLive(screenRow)) return;
  const LineScrRecord& seg = std::as_const(Tp_LineScr)[screenRow];
  NewSignal_CreatelblSigState(seg.Line, screenRow);
  // The segment counts as labelled only when a record was made for it.
  for (std::int32_t s = 1; s <= T_LineSS.cur; ++s) {
    const LineSSRecord& label = std::as_const(T_LineSS)[s];
    if (label.VEntry == -1 && label.ID_T_Line == seg.Line &&
        label.IDX_LabSigState == seg.IdxLineConn) {
      Tp_SelLineScr[row].LSS_Idx = s;
      frmDialog->optLS[1].setEnabled(true);
      return;
    }
  }
}

void deleteStateLabel(std::int32_t row) {
  const std::int32_t record = std::as_const(Tp_SelLineScr)[row].LSS_Idx;
  if (record <= 0 || !T_LineSS.isLive(record)) return;
  // Read before the record is deleted, since the control can be unloaded only while its index is
  // known.
  const std::int32_t control = std::as_const(T_LineSS)[record].IDX_LabSigState;
  FrmGE& ge = *frmGE;
  if (ge.lblSigState.loaded(control)) ge.lblSigState.unload(control);
  T_LineSS_Delete(record);
  // Without this reset, createStateLabel would take the row for labelled and refuse a new label.
  Tp_SelLineScr[row].LSS_Idx = 0;
  frmDialog->optLS[0].setEnabled(true);
}

// Works on the marked segment, not on a candidate row, so it also serves a segment that has no
// copy in Tp_SelLineScr; then only the screen row gets the type.
void showNameLabel(bool shown) {
  const std::int32_t screenRow = globLabel_LineScrIDX;
  const std::int32_t control = globLabel_LineConnIDX;
  if (!Tp_LineScr.isLive(screenRow)) return;
  FrmGE& ge = *frmGE;
  const std::int32_t signal = std::as_const(T_Line)[Tp_LineScr[screenRow].Line].ID_T_Sig;
  if (ge.lblSigName.loaded(control)) ge.lblSigName[control].setVisible(shown);
  if (ge.lineSigNameNot.loaded(control))
    ge.lineSigNameNot[control].setVisible(shown && fn_lineSigNameNot_Visible(signal));
  const std::uint8_t type = shown ? kNameShown : kNameHidden;
  Tp_LineScr[screenRow].LSNameTip = type;
  if (const std::int32_t row = selectedRowOf(screenRow); row > 0)
    Tp_SelLineScr[row].LSNameTip = type;
  // The opposite option becomes possible: "Delete" (1) after showing, "Create" (0) after hiding.
  frmDialog->optLS[shown ? 1 : 0].setEnabled(true);
}

}  // namespace

void Taster_DoingSignalLabels(const std::string& action, const std::string& label) {
  guarded("Taster_DoingSignalLabels", [&] {
    SelectPressedStateLabelSignal();
    const bool name = label == "lblSigName";
    if (action == "EDIT") {
      if (name) editNameLabel();
      return;
    }
    if (action != "NEW" && action != "DELETE") return;
    NewDeleteRows& rows =
        name ? globNewDelete_Label_SelLineScr_IDX : globNewDelete_LabelLSS_SelLineScr_IDX;
    // A reference into the shared candidate pair, so the correction below also changes the row the
    // dialog acts on later.
    std::int32_t& labelRow = action == "NEW" ? rows.NEW : rows.DELETE;
    if (labelRow <= 0 || labelRow > Tp_SelLineScr_cur) return;

    // A selected segment goes before the prepared row. With prepared row 3 and a selected segment
    // whose copy is row 1, the candidate becomes 1.
    std::int32_t screenRow = globSelLineScrIDX;
    if (screenRow == 0 || globSelLineConnIDX == 0)
      screenRow = std::as_const(Tp_SelLineScr)[labelRow].Putanja;
    labelRow = selectedRowOf(screenRow);
    if (labelRow == 0) return;
    MarkSignalLabelSegment(screenRow);
    const bool single = Tp_SelLineScr_cur == 1;
    if (single) globNoVisible = kNoVisible;
    OpenSignalLabelDialog(name ? "NewLabelSignalName" : "NewLabelSignalState",
                          action == "NEW" ? 0 : 1,
                          name ? " Signal Name Label" : " Signal State Label");
    windowServices().pointer.normal();
    Restauracija_seme_WithoutLoad();
    if (single) {
      // The window is looked up again for each press, so OK is not sent to a window the action has
      // closed.
      if (FrmDialog* dialog = frmDialog.ifLoaded()) dialog->cmdLab_Click(1);
      if (FrmDialog* dialog = frmDialog.ifLoaded()) dialog->OKButton_Click();
      globNoVisible.clear();
    }
  });
}

void SignalLabelDialog_cmdLab(std::int16_t index) {
  guarded("cmdLab_Click[frmDialog]", [&] {
    if (index != 1) return;
    FrmDialog* dialog = frmDialog.ifLoaded();
    if (dialog == nullptr) return;
    globProjectChanged = -1;
    const bool create = dialog->optLS[0].value();
    if (globDialogMode == "NewLabelSignalState") {
      const std::int32_t row = create ? globNewDelete_LabelLSS_SelLineScr_IDX.NEW
                                      : globNewDelete_LabelLSS_SelLineScr_IDX.DELETE;
      if (row < 1 || row > Tp_SelLineScr_cur) return;
      if (create) {
        createStateLabel(row);
      } else {
        deleteStateLabel(row);
      }
    } else if (globDialogMode == "NewLabelSignalName") {
      showNameLabel(create);
    }
  });
}

void Taster_DeletePressedSignalNameLabel() {
  guarded("mnu_PM_Canvas_SigName_Del_Click", [&] {
    globProjectChanged = -1;
    FrmGE& ge = *frmGE;
    // -1 or 0 when no name label was pressed: nothing to hide (element 0 is the design's).
    const std::int32_t index = globLblSigNameIDX;
    if (index >= 1 && ge.lblSigName.loaded(index)) ge.lblSigName[index].setVisible(false);
    if (index >= 1 && ge.lineSigNameNot.loaded(index)) ge.lineSigNameNot[index].setVisible(false);
    for (std::int32_t row = 1; row <= Tp_LineScr.cur && index >= 1; ++row) {
      if (Tp_LineScr.isLive(row) && std::as_const(Tp_LineScr)[row].IdxLineConn == index) {
        Tp_LineScr[row].LSNameTip = kNameHidden;
        break;
      }
    }
    // Has to follow the change of LSNameTip, or the label would be written back as still shown.
    BazaPodataka_Tp_LineScr_u_T_Line();
    Tp_SelLineScr_cur = 0;
    ge.picHW.setMousePointer(platform::kPointerDefault);
  });
}

void Taster_DeletePressedSignalStateLabel() {
  guarded("mnu_PM_Canvas_SigStateDel_Click", [&] {
    globProjectChanged = -1;
    FrmGE& ge = *frmGE;
    for (std::int32_t s = 1; s <= T_LineSS.cur; ++s) {
      const LineSSRecord& label = std::as_const(T_LineSS)[s];
      // The control index alone does not decide: the record must also be live and its line must
      // lie on the shown screen.
      if (label.VEntry != -1 || label.IDX_LabSigState != globLblSigStateIDX ||
          std::as_const(T_Line)[label.ID_T_Line].ID_T_Scr != Screen_ID_show)
        continue;
      // The control goes first because `label` refers into the table, and its index is needed
      // before the record is deleted.
      if (ge.lblSigState.loaded(label.IDX_LabSigState))
        ge.lblSigState.unload(label.IDX_LabSigState);
      T_LineSS_Delete(s);
      globLblSigStateIDX = -1;
      break;
    }
    // Dropping the whole selection also drops copied rows whose LSS_Idx would still name the
    // deleted record.
    Tp_SelLineScr_cur = 0;
    ge.picHW.setMousePointer(platform::kPointerDefault);
  });
}

void resetSignalLabelCommandValues() {
  globLabel_LineScrIDX = 0;
  globLabel_LineConnIDX = 0;
}

}  // namespace kel
