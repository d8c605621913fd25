// Moving objects by drag and drop. The press on a picture starts the drag in the "MoveObject" and
// "NewObject" modes while the object may move (editor/mode_move_object.cpp); the release is a drop
// on the control under the pointer. A drop on the canvas or on a picture moves the selected object
// to the grid (45 twips, tops offset by 15) inside the canvas margins, with everything drawn with
// it: inversion circles, a sub-module's frame, caption and open-mode mark, a Port Module's port
// labels and spots.
#pragma once

#include <cstdint>

#include "platform/controls.h"

namespace kel {

// Drop on picture `target` (X, Y relative to that picture): what the current mode's row does
// with it (editor/mode_steps.h).
void imgObject_DragDrop(std::int32_t target, platform::Control& source, double x, double y);
// Drop on the canvas (X, Y relative to picHW): what the current mode's row does with it.
void picHW_DragDrop(platform::Control& source, double x, double y);

// Steps the modes' drops share.
// A label drag ending on a picture: the label stays, its drag ends.
void endLabelDragOnPicture();
// The selected object dropped on picture `target` (X, Y relative to that picture), when it may
// move: on another object's picture it moves as a drop at the same place on the canvas would.
void dropSelectedObjectOnPicture(std::int32_t target, double x, double y);
// The selected object dropped on the canvas (X, Y relative to picHW), when it may move.
void dropSelectedObjectOnCanvas(double x, double y);
// A Port Module's port labels and spots follow its placement `row`, moved from (oldLeft, oldTop)
// to (left, top); the selection corner marks come to the front in every case.
void gMoveObject_PomeranjeSpSubModule(std::int32_t row, std::int32_t top, std::int32_t left,
                                      std::int32_t width, std::int32_t oldLeft,
                                      std::int32_t oldTop);
// Clears what earlier presses left of a drag: the label drag flags, the label zone frame, the
// group-selection state and its marks, pressed-label borders, the canvas menu's label items and
// the alignment undo.
void GasenjePrethodnihAkcijaDragDrop();
// -1 while a name, state or free label is being dragged, else 0.
std::int16_t fn_mMoveObject_MoveSelLabel();

}  // namespace kel
