// The signal label commands of the "Signal Name Label" and "Signal State Label" submenus of the
// canvas and signal pop-up menus: create or delete a name or state label through the signal
// label dialog (at once, unseen, when the signal has one segment on the screen), or start the
// in-place editing of a name label; and the action button of that dialog for the marked segment.
// The label rows they start from are prepared with the signal pop-up menu
// (editor/popup_menus.h).
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// The segment the label dialog works on: its Tp_LineScr row and its control index.
inline std::int32_t globLabel_LineScrIDX = 0;
inline std::int32_t globLabel_LineConnIDX = 0;

// Action "NEW", "DELETE" or "EDIT", label "lblSigName" or "lblSigState". Selects the signal of
// the pressed state label (else of the selected segment); "EDIT" of a name label opens the
// in-place editor on the first shown name label. "NEW"/"DELETE" end without a word when the
// prepared row of that kind is 0; otherwise the dialog's segment is marked and the dialog opens
// in "NewLabelSignalName" or "NewLabelSignalState" with the option "Create" or "Delete". With a
// single segment the action and OK run at once, off screen.
void Taster_DoingSignalLabels(const std::string& action, const std::string& label);

// The record change of the label dialog's action button (index 1) on the marked segment, after
// the option selected: a state label created (NewSignal_CreatelblSigState) or deleted, a name
// label shown (type 1) or hidden (type 6). The dialog calls it and then offers the next segment
// itself (dialog/signal_label_dialog.h); other indexes do nothing here.
void SignalLabelDialog_cmdLab(std::int16_t index);

// The canvas menu's "Delete..." items: the right-pressed name label (globLblSigNameIDX) hidden
// with its overline and written back as hidden; the right-pressed state label
// (globLblSigStateIDX) of the shown screen unloaded with its record. No question; nothing
// selected afterwards.
void Taster_DeletePressedSignalNameLabel();
void Taster_DeletePressedSignalStateLabel();

// Start state (load, tests).
void resetSignalLabelCommandValues();

}  // namespace kel
