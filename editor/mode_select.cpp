// The mouse in "Select", whose canvas press the other selecting modes ("MoveObject",
// "ResizeModule", "NewObject") share: a left press on the canvas starts the rubber band, which
// the canvas handlers then draw and close (editor/canvas_mouse.cpp).
#include <cstdint>
#include <string>

#include "editor/canvas_mouse.h"
#include "editor/mode_steps.h"
#include "platform/types.h"

namespace kel {

void selectCanvasPress(std::string& step, int button, std::int32_t px, std::int32_t py) {
  if (button != platform::kLeftButton) {
    plainCanvasPress(step, button, px, py);
    return;
  }
  step = "[4]";
  startRubberBand(px, py);
}

}  // namespace kel
