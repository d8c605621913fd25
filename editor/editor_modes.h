// The editor modes: the mode word in globEditorMode decides what the canvas, object and label
// handlers do with the mouse. The mode toolbar toolEditorMode (button index = mode number), the
// hidden option buttons optEditorMode, the canvas pop-up's Editor Mode items and the function
// keys choose it; the label lblToolbar(0) shows it.
#pragma once

#include <cstdint>
#include <string>

namespace kel {

class FrmGE;

// The mode numbers of the editor modes.
inline constexpr std::int16_t kModeSelect = 1;
inline constexpr std::int16_t kModeChangeScreen = 3;
inline constexpr std::int16_t kModeMoveObject = 6;
inline constexpr std::int16_t kModeResizeModule = 7;
inline constexpr std::int16_t kModeNewObject = 8;
inline constexpr std::int16_t kModeDeleteObject = 9;
inline constexpr std::int16_t kModeNewSignal = 12;
inline constexpr std::int16_t kModeMoveSignal = 13;
inline constexpr std::int16_t kModeDeleteSignal = 14;

// The word of mode `number`; "-" for a number that is no mode.
std::string EditorModeWord(std::int16_t number);
// The number of mode word `word`; 0 for a word that is no mode.
std::int16_t EditorModeNumber(const std::string& word);

// Applies mode `number`: hides the rubber band (but in "Select") and the break-point circle, sets
// globEditorMode, cancels a signal being drawn (but in "NewSignal"), shows the word in
// lblToolbar(0) and removes every selection frame. Applying a mode twice equals applying it once.
void Taster_GraphEditor_optEditorMode_Click(std::int16_t number);
// Makes the mode of `word` the editor mode: selects its option, applies it and shows its toolbar
// button pressed, every other one released.
void Taster_GraphEditor_mnu_PM_Canvas_EditMode(const std::string& word);

// A click on mode button `button` of the editor window's mode toolbar.
void EditorModeToolbarClick(FrmGE& ge, int button);
// Shows toolbar button `button` pressed and every other one released.
void PressEditorModeButton(FrmGE& ge, int button);
// Hides the Go To T= box (unless `keepGoToBox`), empties the clock-range box and gives the Go To
// box black text: the common start of the simulation strip's handlers and of the other toolbars.
void ResetSimulationTimeBoxes(FrmGE& ge, bool keepGoToBox = false);

}  // namespace kel
