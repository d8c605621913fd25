// In-place editing of three kinds of canvas label in the text box txtEditLabel laid over them:
// a sub-module's symbol title (lblObject), a signal's name through one of its name labels
// (lblSigName) and a free label (lblGP). There is no OK: every change of the box is written at
// once to the label, its record and the other labels showing the same text; Enter or the loss of
// the focus closes the box. The label commands of the pop-up menus open it; the editor window
// routes the box's events here.
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// The kind of the label being edited ("lblObject", "lblSigName", "lblGP"; any other edits
// nothing) and, for "lblObject", its index (also its picture's imgObject index and Tp_Image row).
inline std::string globEditLabelKind;
inline std::int16_t globEditLabelIDX = 0;
// The sub-module caption when its edit began (an emptied caption takes it back).
inline std::string globEditObjCaption;
// Set -1 by an edit of a sub-module title or of a free label (the signal-name flag is
// globSigNameChanged, simulation/bus_links.h).
inline std::int16_t globObjNameChanged = 0;
inline std::int16_t globLblGPChanged = 0;

// Opens the box over label `labelIndex` of the kind globEditLabelKind: the label's font, its
// caption as the text, placed 30 twips up and left of it, 200 twips wider (a sub-module title
// shown centred or not shown: centred text, 30 wider), shown and focused. A signal name that is
// not the signal's own (an implicit clone, a bus linked to another bus, off the first screen the
// output of a hidden undefined IN-port structure) opens the signal properties dialog instead.
// An index below 1, a label not loaded or another kind only restore the normal pointer.
void Taster_GraphEditor_mnu_EditLabelName(std::int32_t labelIndex);

// The box's events.
void txtEditLabel_GotFocus();
void txtEditLabel_Change();
void txtEditLabel_KeyPress(int& keyAscii);           // drops the characters a label may not hold
void txtEditLabel_KeyDown(int& keyCode, int shift);  // Enter applies and closes
void txtEditLabel_LostFocus();
// Applies `text` to the label being edited, its record and its other labels.
void txtEditLabel_Promena_LabelCaption(const std::string& text);

// Start state (start-up, tests).
void resetLabelEditingValues();

}  // namespace kel
