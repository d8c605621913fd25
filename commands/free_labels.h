// The free labels of the canvas pop-up's "General Purpose Label" menu: texts the user places
// anywhere on a screen, each one T_LabelGP record and one element of lblGP carrying the record's
// IDXlblGP. Create, copy, delete, a step of the font size and the three styles. Every command
// looks at the labels of the shown screen only; editing the text in place is the label editor's
// (editor/label_editing.h).
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// "Create": a label with the lowest index free on the shown screen (the table compacted first),
// captioned "General Purpose Label - Idx(n)", at the canvas point of the menu's press, bold in
// the template's size. A table too full for one more record (message 440) or a refused insert
// leaves no label and no record. Returns the new label's index, 0 when none was made.
std::int16_t Taster_GeneralPurposeLabelCreate();
// "Create Copy": a new label as above that takes the caption, size and styles of the label
// globLblGPIDX, control and record.
void Taster_GeneralPurposeLabelCreateCopy();
// "Delete": the label `label` of the shown screen, control and record, without a question;
// globLblGPIDX becomes -1 when it named that label.
void Taster_GeneralPurposeLabelDelete(std::int32_t label);
// "Font Size Down" / "Font Size Up" (word "Down" or "Up"; value and style unused): the next size
// the label takes in quarter points, at most 20 tries, "Up" trying above 27 points only once.
// "IUB": style 0 bold, 1 italic, 2 underline switched on (value -1) or off (0); the record's
// LabFontIUB digits (hundreds italic, tens underline, ones bold) follow.
void Taster_GeneralPurposeLabelFont(std::int32_t label, const std::string& word, std::int16_t value,
                                    std::int16_t style);

}  // namespace kel
