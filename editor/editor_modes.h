// The editor modes: the mode word in globEditorMode decides what the canvas, object and label
// handlers do with the mouse, through the mode's row of the mode table, which lists its steps
// (editor/mode_steps.h, one file per mode). The mode toolbar toolEditorMode (button index = mode
// number), the hidden option buttons optEditorMode, the canvas pop-up's Editor Mode items and the
// function keys choose it; the label lblToolbar(0) shows it.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

#include "platform/types.h"

namespace kel {

namespace platform {
class Control;
}

class FrmGE;

// The editor modes by number: the number is the mode's button on toolEditorMode and its element
// of optEditorMode.
enum class EditorMode : std::int16_t {
  None = 0,
  Select = 1,
  ChangeScreen = 3,
  MoveObject = 6,
  ResizeModule = 7,
  NewObject = 8,
  DeleteObject = 9,
  NewSignal = 12,
  MoveSignal = 13,
  DeleteSignal = 14,
};

inline constexpr std::int16_t kModeSelect = static_cast<std::int16_t>(EditorMode::Select);
inline constexpr std::int16_t kModeChangeScreen =
    static_cast<std::int16_t>(EditorMode::ChangeScreen);
inline constexpr std::int16_t kModeMoveObject = static_cast<std::int16_t>(EditorMode::MoveObject);
inline constexpr std::int16_t kModeResizeModule =
    static_cast<std::int16_t>(EditorMode::ResizeModule);
inline constexpr std::int16_t kModeNewObject = static_cast<std::int16_t>(EditorMode::NewObject);
inline constexpr std::int16_t kModeDeleteObject =
    static_cast<std::int16_t>(EditorMode::DeleteObject);
inline constexpr std::int16_t kModeNewSignal = static_cast<std::int16_t>(EditorMode::NewSignal);
inline constexpr std::int16_t kModeMoveSignal = static_cast<std::int16_t>(EditorMode::MoveSignal);
inline constexpr std::int16_t kModeDeleteSignal =
    static_cast<std::int16_t>(EditorMode::DeleteSignal);

// A label on the canvas that a mode may drag: a signal-name label lblSigName, a signal-state
// label lblSigState or a free label lblGP (editor/canvas_labels.h).
enum class CanvasLabel : int;

// What a mode does with the mouse on the canvas picHW: the press with the left or middle button
// (the right button opens the pop-up menus in every mode), the move and the release (when no
// rubber band is being drawn), the double-click and a drag dropped on it; nullptr: nothing (a
// press: the plain press of editor/canvas_mouse.h).
// `step` is the handler's step marker.
struct CanvasMouseSteps {
  void (*press)(std::string& step, int button, std::int32_t px, std::int32_t py);
  void (*move)(std::string& step, platform::Twips x, platform::Twips y);
  void (*release)(std::string& step);
  void (*doubleClick)(std::string& step);
  void (*drop)(double x, double y);
};

// What a mode does with the mouse on an object's picture imgObject(index), after the group
// selection and the right button's pop-up (press), the navigation read-out (move) and the default
// pointer (release): the press, the move, the release, the click, the double-click (after the
// generator switch) and a drag dropped on the picture (x, y relative to picture `target`);
// nullptr: nothing (a move: the edge pointer reset of editor/module_resize.h).
struct ObjectMouseSteps {
  void (*press)(std::int16_t index, double x, double y);
  void (*move)(std::int16_t index, double x, double y);
  void (*release)(std::int16_t index);
  void (*click)(std::int16_t index);
  void (*doubleClick)(std::int16_t index, std::int32_t object);
  void (*drop)(std::int32_t target, double x, double y);
};

// What a mode does with a press on a canvas label (after the press analysis, while no object
// drag is pending) and with a drag dropped on one; nullptr: nothing.
struct LabelMouseSteps {
  void (*press)(CanvasLabel kind, int index, int button, platform::Twips x, platform::Twips y);
  void (*drop)(CanvasLabel kind, int index, platform::Control& source, platform::Twips x,
               platform::Twips y);
};

// One editor mode: everything the window, the menus, the keys and the canvas know of it.
struct EditorModeRow {
  EditorMode mode;
  const char* word;           // the mode word kept in globEditorMode and shown in lblToolbar(0)
  bool offered;               // the user can choose it (its option button is enabled)
  int picture;                // its toolEditorMode button's picture; 0: no button
  const char* toolTip;        // that button's tip
  const char* optionCaption;  // the caption of its hidden option button optEditorMode(number)
  int keyCode;                // the editor window's key that chooses it; 0 none
  const char* menuItem;       // its item in the canvas pop-up's Editor Mode menu
  const char* menuCaption;    // that item's caption
  CanvasMouseSteps canvas;    // its canvas mouse steps
  ObjectMouseSteps object;    // its object picture mouse steps
  LabelMouseSteps label;      // its canvas label mouse steps
};

// The nine modes in number order.
std::span<const EditorModeRow> editorModeTable();
// The row of mode `mode`; nullptr for EditorMode::None.
const EditorModeRow* editorModeRow(EditorMode mode);
// The mode whose word globEditorMode holds; EditorMode::None for any other word.
EditorMode currentEditorMode();
// The row of the mode whose word globEditorMode holds; nullptr for any other word.
const EditorModeRow* currentEditorModeRow();
// Whether globEditorMode holds the word of `mode`.
bool editorModeIs(EditorMode mode);
// Whether globEditorMode holds the word of one of `modes`.
bool editorModeIsOneOf(std::initializer_list<EditorMode> modes);

// The word of mode `number`; "-" for a number that is no mode.
std::string EditorModeWord(std::int16_t number);
inline std::string EditorModeWord(EditorMode mode) {
  return EditorModeWord(static_cast<std::int16_t>(mode));
}
// The number of mode word `word`; 0 for a word that is no mode.
std::int16_t EditorModeNumber(const std::string& word);

// Applies mode `number`: hides the rubber band (but in "Select") and the break-point circle, sets
// globEditorMode, cancels a signal being drawn (but in "NewSignal"), shows the word in
// lblToolbar(0) and removes every selection frame. Applying a mode twice equals applying it once.
void Taster_GraphEditor_optEditorMode_Click(std::int16_t number);
// Makes the mode of `word` the editor mode: selects its option, applies it and shows its toolbar
// button pressed, every other one released.
void Taster_GraphEditor_mnu_PM_Canvas_EditMode(const std::string& word);
inline void Taster_GraphEditor_mnu_PM_Canvas_EditMode(EditorMode mode) {
  Taster_GraphEditor_mnu_PM_Canvas_EditMode(EditorModeWord(mode));
}

// A click on mode button `button` of the editor window's mode toolbar.
void EditorModeToolbarClick(FrmGE& ge, int button);
// Shows toolbar button `button` pressed and every other one released.
void PressEditorModeButton(FrmGE& ge, int button);
// Hides the Go To T= box (unless `keepGoToBox`), empties the clock-range box and gives the Go To
// box black text: the common start of the simulation strip's handlers and of the other toolbars.
void ResetSimulationTimeBoxes(FrmGE& ge, bool keepGoToBox = false);

}  // namespace kel
