// Screen restoration and teardown: the one way a screen of the current module becomes controls
// on the editor canvas (object pictures, sub-module symbols, line segments with their dots and
// name labels, state labels, free labels, inversion circles), and the one way they go again.
// The restore fills the screen work tables (Tp_Image, Tp_LineScr, Tp_SpSMC) so that every later
// operation goes from a control index to its record; the teardown writes the line geometry back
// into the records and empties them.
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// Builds `screen` on the canvas. The canvas must hold only the templates (after a teardown).
void Restauracija_seme(std::int16_t screen);
// Brings to the front the pictures of every object but sub-modules (kind 1) or the sub-module
// symbols (kind 2), with their inversion circles, then the selection frames.
void Restauracija_seme_ObjZorder(std::int16_t kind);
// The decimal digit of `number` at `position` (1 units, 2 tens, ... 9); 0 outside 1..9.
std::int16_t fn_CifraUnutarBroja(std::int32_t number, std::int16_t position);

// The section of the restore being built, for its error box ("T_Line (start)", ...).
inline std::string globRestoreSection;
// -1 while the New Signal mode redraws the screen around a new line: the screen is still
// cleared, only the cancel of the signal being drawn is skipped. 0 at start-up.
inline std::int16_t globKeepNewSignalOnRefresh = 0;

// Restores the drawing's own state (tests; New Project tears the screen down instead). The look
// settings of render/render_values.h are start-up's.
void resetScreenDrawingValues();

// The placement (Ti_ScrObj row) and the object shown in picture slot `picture` of the shown
// screen, through the slot table Tp_Image; 0 when the slot is out of range or free.
std::int32_t placementOfPicture(std::int32_t picture);
std::int32_t objectOfPicture(std::int32_t picture);
// The picture slot of the shown screen that shows `object`, 0 when none does. An object's
// placement need not share its index: look it up here rather than index Ti_ScrObj by the object.
std::int32_t pictureOfObject(std::int32_t object);

}  // namespace kel
