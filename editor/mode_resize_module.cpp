// The mouse in "ResizeModule" (also the mode of a resize begun in "MoveObject" or "NewObject"):
// a press on a picture sets the resize up and arms it on an edge, the move sizes the armed
// picture or shows the edge pointer, the release stores the size and gives the mode back.
#include <cstdint>

#include "editor/editor_modes.h"
#include "editor/mode_steps.h"
#include "editor/module_resize.h"
#include "platform/rounding.h"

namespace kel {

void resizeModuleObjectPress(std::int16_t index, double x, double y) {
  imgObject_MouseDown_ResizeModule(index, roundHalfEven(x), roundHalfEven(y), "");
  globEditorModeSaved = EditorModeWord(EditorMode::ResizeModule);
}

void resizeModuleObjectMove(std::int16_t index, double x, double y) {
  if (!resetEdgePointer(index, x, y, false)) return;
  if (moduleResizeArmed()) {
    followModuleResize(index, x, y);
  } else {
    showResizeEdge(index, x, y);
  }
}

void resizeModuleObjectRelease(std::int16_t index) { endModuleResize(index); }

}  // namespace kel
