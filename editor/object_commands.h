// The object commands of the object and signal pop-up menus: deleting an object with its output
// signals (after the question the "Delete Object Confirmation" option asks for), compacting the
// record tables, bringing an object with everything drawn for it, or one line of a signal with
// its dots, to the front or sending it to the back, and putting the inversion circle of a
// connector on or taking it off. Called by the pop-up items of the command table, the main
// window's "Data Structure Defragmentation" item and the sub-module replacement.
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// Deletes the object shown in picture slot `picture`. `ask` -1 asks first while "Delete Object
// Confirmation" is checked (No, preselected, ends it); `deleteSignals` -1 also deletes the
// signals that leave the object's outputs. Whether the design rules let the object go, the
// project is marked changed, the mini-map redrawn and every table compacted. The verdict stays
// in globObjectDeleteAllowed (0 also when the question was answered No or the picture is gone).
void Taster_mnu_PM_Object_DeleteObject(std::int32_t picture, std::int16_t ask,
                                       std::int16_t deleteSignals);
// The five compaction passes: all saved tables with their references, the free labels, then the
// shown screen's segments, inversion circles and sub-module port rows.
void Taster_mnu_Project_DataDefrag();

// The stacking order of picture `picture` with its frame, caption, open-mode mark, port labels
// and dots, inversion circles and corner marks. Sending to the back selects the first other
// picture (the same one when it is alone).
void Taster_mnu_PM_Object_BringToFront(std::int32_t picture);
void Taster_mnu_PM_Object_SendToBack(std::int32_t picture);
// The segments and end dots of the line of segment row `row`, to the front ("BringToFront", and
// any other word) or the back ("SendToBack"). Other lines of the signal stay where they are.
void Taster_mnu_PM_Signal_BringToFront_SendToBack(std::int32_t row, const std::string& word);

// Puts the inversion circle on the connector the object menu was prepared for
// (globNotSignObjIDX, globNotSignConnRank), or takes it off when globNotSignState ends in "1";
// the object's state is formed again at once, so an inverted output flips. Sub-modules and
// generators are left alone.
void Taster_AddRemoveNotSign();

}  // namespace kel
