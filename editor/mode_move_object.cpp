// The mouse in "MoveObject" and in "NewObject", which does the same: a press on a picture drags
// the object (or, on a free edge of a sub-module without ports, resizes it), the pointer over a
// picture shows the resize edge, a drop moves the object or the dragged label; canvas labels are
// dragged and dropped.
#include <cstdint>

#include "core/editor_window_values.h"
#include "editor/canvas_labels.h"
#include "editor/frm_ge.h"
#include "editor/mode_steps.h"
#include "editor/module_resize.h"
#include "editor/object_drag.h"
#include "render/screen_restore.h"
#include "render/selection.h"
#include "render/selection_frames.h"

namespace kel {

void moveObjectPress(std::int16_t index, double x, double y) {
  if (armResizeFromMovingMode(index, x, y)) return;
  FrmGE& ge = *frmGE;
  platform::Image& picture = ge.imgObject[index];
  const std::int32_t object = objectOfPicture(index);
  ge.ObjMoveDragOn = -1;
  globDragStartX = static_cast<float>(x);
  globDragStartY = static_cast<float>(y);
  globDragStartLeft = static_cast<float>(picture.left());
  globDragStartTop = static_cast<float>(picture.top());
  if (object > 0 && fn_DaLiDozvolitiPomeranjeOBJ(object) == "DA") {
    picture.setMousePointer(platform::kPointerSizeAll);
    picture.drag(1);
  } else {
    ge.ObjMoveDragOn = 0;
  }
  std::int16_t marksVisible = -1;
  GraphEdit_Reselect_Object(index, marksVisible);
}

void moveObjectPictureMove(std::int16_t index, double x, double y) {
  if (resetEdgePointer(index, x, y, false)) showResizeEdge(index, x, y);
}

void moveObjectPictureDrop(std::int32_t target, double x, double y) {
  if (fn_mMoveObject_MoveSelLabel() != 0) {
    endLabelDragOnPicture();
    return;
  }
  dropSelectedObjectOnPicture(target, x, y);
}

void moveObjectCanvasDrop(double x, double y) {
  if (fn_mMoveObject_MoveSelLabel() != 0) {
    labelDropOnCanvas(x, y);
    return;
  }
  dropSelectedObjectOnCanvas(x, y);
}

}  // namespace kel
