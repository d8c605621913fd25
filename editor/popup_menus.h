// Preparation of the canvas and signal pop-up menus just before they show: which items are
// enabled, which carry a check mark, and what the signal menu's information item reads, by the
// shown screen, the editor mode, the selected signal with its labels, and the protection of the
// IN-port signals of Port Modules created as undefined signals. The menu items are the main
// window's (reached through its window services); a disabled item is the only guard some of their
// commands have. Called by the editor canvas's right-press handling.
#pragma once

#include <cstdint>

namespace kel {

// The first Tp_SelLineScr row (1-based, 0 none) whose segment has no label of a kind (NEW) and
// the first whose segment has one (DELETE); the label commands read them.
struct NewDeleteRows {
  std::int32_t NEW = 0;
  std::int32_t DELETE = 0;
};
inline NewDeleteRows globNewDelete_Label_SelLineScr_IDX;     // signal-name labels
inline NewDeleteRows globNewDelete_LabelLSS_SelLineScr_IDX;  // signal-state labels

// The canvas menu's screen items (by whether the main module's screen is shown) and the check
// mark of the editor mode.
void Format_mnu_PM_Canvas_EditMode();

// Hides the in-place label editor, forgets the chosen labels and disables every label item of the
// canvas menu; the press on a label then enables the items of that label.
void Format_mnu_PM_Canvas_Labels_AllFalse();

// The signal menu and the signal label items of the canvas menu for the selected signal
// (T_Signal_ID_LastSelect) and segment (globSelLineScrIDX); Tp_SelLineScr must hold the selected
// signal's shown segments. A protected IN-port signal or line disables its DELETE item and says
// why, at most a few times a run.
void Format_mnu_PM_Signal();

// The refusals written so far in this run (shared by both refusal messages).
std::int32_t popupRefusalCount();

// Start state (start-up, tests).
void resetPopupMenuValues();

}  // namespace kel
