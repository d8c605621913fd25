// The repaint of the shown screen and the navigation pane's mini-map. The repaint shows again the
// controls that are already there (it reads no records and loads nothing); commands, menu handlers
// and dialogs ask for it after edits that change controls only. The mini-map has one small
// rectangle per placed object, scaled from the canvas picHW to picNavCanvas.
#pragma once

#include <cstdint>

namespace kel {

// Repaints every visible control of the canvas, keeps the margin frames at the back and redraws
// the mini-map of the shown screen. Nothing while the editor window is not loaded.
void Restauracija_seme_WithoutLoad();
// Redraws the mini-map for `screen` (a T_Screen index). Nothing while the editor window is not
// loaded.
void Restauracija_seme_Preview(std::int16_t screen);

}  // namespace kel
