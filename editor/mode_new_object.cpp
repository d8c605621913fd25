// The mouse in "NewObject", which presses, drops and drags labels as "MoveObject" does
// (editor/mode_move_object.cpp): the pointer over a picture shows the resize edge under it and
// the default pointer off the edge.
#include <cstdint>

#include "editor/mode_steps.h"
#include "editor/module_resize.h"

namespace kel {

void newObjectPictureMove(std::int16_t index, double x, double y) {
  if (resetEdgePointer(index, x, y, true)) showResizeEdge(index, x, y);
}

}  // namespace kel
