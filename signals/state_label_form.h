// The binary or hexadecimal form of a signal's state labels: the command behind the "Binary" and
// "Hexadecimal" items of the state-label menus and the double-click on a state label.
#pragma once

#include <string>

namespace kel {

// The segment of the state label pressed last (globLblSigStateIDX) becomes the selected one when
// it is on the screen, and its signal's shown segments the selection, with their state labels.
void SelectPressedStateLabelSignal();

// Selects the segment of state label globLblSigStateIDX and its signal, and gives every state
// label of that signal, on any screen, the form `form` ("BIN" binary, anything else
// hexadecimal). Unless `origin` is "DblClk" the canvas is repainted; the lines are recoloured,
// which rewrites the captions in their new form, and the pointer is made the default.
void Taster_mnu_PM_Canvas_SigState(const std::string& form, const std::string& origin);

}  // namespace kel
