// Group selection and the corner marks of selected objects. The group lives in Tp_SelObj (one row
// per member) and in the lasting mark T_Object.Aux1 (1 a member that may move, -1 one that may
// not, 0 none); the four shpEdgeObjSelect marks of group row r are elements 4r-3 to 4r. The
// canvas mouse handlers call the rubber band at release and the toggle on a press in the group
// state; selection, restoration, teardown and the editing commands call Sub_shpEdgeObjSelect.
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// -1 while the rubber band frame shpGrpObjSelect shows and the editor is in the group state.
inline std::int16_t globGroupSelectOn = 0;
// -1 while the rubber band follows the pointer.
inline std::int16_t globGroupSelectTracking = 0;

// The corner marks. "DelAll" unloads every mark; "Sel" marks the rectangle with the four marks of
// group row `row` (row 1 first unloads every other mark); "Zorder" brings every mark to the front.
// Any other word does nothing.
void Sub_shpEdgeObjSelect(double left, double top, double width, double height, std::int32_t row,
                          const std::string& action, bool visible);
// Places mark `mark` at its corner of the rectangle (mark modulo 4: 1 top-left, 2 top-right,
// 3 bottom-left, 0 bottom-right).
void Sub_shpEdgeObjSelect_Pozicija(double left, double top, double width, double height,
                                   std::int32_t mark);
// The rubber band at release: every visible picture of the shown screen that shares a point with
// the frame shpGrpObjSelect becomes a group member with its marks.
void T_Object_GrupnoSelektovanje();
// A press on picture `picture` in the group state: a member leaves the group, any other object
// joins it. The other members keep their rows and marks.
void T_Object_GrupnoSelektovanje_Toggle(std::int16_t picture);
// Whether object `object` may move: "DA" while none of its connectors is linked to a signal and,
// for a sub-module, none of its ports is taken and it has no non-port connection; else "NE".
std::string fn_DaLiDozvolitiPomeranjeOBJ(std::int32_t object);
// True while the group state lasts (the rubber band frame shows).
bool GroupSelectionShown();

void resetGroupSelectionValues();

}  // namespace kel
