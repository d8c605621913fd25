/*
 * Carries out drops of dragged pictures on the editor canvas. The two drop handlers mark the
 * project as changed, reset the mouse pointer and hand the drop point to the current mode's row,
 * whose steps may call the shared functions here. Those turn the drop point into a new top-left
 * corner from the globDragStart values, snap and limit it, and store it in both the picture
 * control and its placement row. Whatever is drawn with the object is then moved or rebuilt from
 * that position, so the placement has to be written first. Flags use -1 for on and 0 for off.
 */
#include "editor/object_drag.h"

#include <cmath>
#include <utility>

#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "design/line_geometry.h"
#include "editor/canvas_labels.h"
#include "editor/editor_modes.h"
#include "editor/frm_ge.h"
#include "editor/hold_timer.h"
#include "editor/popup_menus.h"
#include "files/submodule_symbol.h"
#include "platform/rounding.h"
#include "render/inversion_circles.h"
#include "render/render_values.h"
#include "render/screen_repaint.h"
#include "render/screen_restore.h"
#include "render/selection.h"
#include "render/selection_frames.h"

namespace kel {

namespace {

// Value of Stanje_Out_ps that marks a sub-module whose port labels have to follow its picture.
constexpr char kPortModuleMark[] = "1";

// Gives the object id behind the selected picture, or 0 when the picture has no placement row;
// both drop steps take 0 as nothing to move.
std::int32_t selectedObject() {
  const std::int32_t row = placementOfPicture(globSelObjImageIDX);
  return row > 0 ? std::as_const(Ti_ScrObj)[row].ID_T_Obj : 0;
}

// Top and Left snapped to the grid, then held inside the canvas margins; the right and bottom
// margins come last and win over the 500 minimum.
std::pair<double, double> snapped(const FrmGE& ge, double top, double left,
                                  const platform::Image& picture) {
  // The floor is taken of top itself and the offset is added afterwards. With a step of 45 and an
  // offset of 15, a top of 100 gives 15 + 45 * 2 = 105, while a left of 100 gives 90.
  double t = ge.gridTopOffset + ge.gridStep * intFloor(top / ge.gridStep);
  double l = ge.gridStep * intFloor(left / ge.gridStep);
  if (t < globPlacementStep) t = globPlacementStep;
  if (l < globPlacementStep) l = globPlacementStep;
  const double right = ge.picHW.width() - globCanvasMarginRight - globPlacementStep;
  if (l + picture.width() > right) l = right - picture.width();
  const double bottom = ge.picHW.height() - globCanvasMarginBottom - globPlacementStep;
  if (t + picture.height() > bottom) t = bottom - picture.height();
  return {t, l};
}

// Moves the selected object's picture to (top, left) before the margins, with everything drawn
// with it. Steps shared by the drop on a picture and the drop on the canvas.
void moveSelectedObject(FrmGE& ge, double top, double left) {
  const std::int16_t picture = globSelObjImageIDX;
  const std::int32_t row = placementOfPicture(picture);
  // Row 0 means the picture has no placement, so there is no record to write.
  if (row == 0) return;
  platform::Image& image = ge.imgObject[picture];
  const auto [t, l] = snapped(ge, top, left, image);
  image.setTop(t);
  image.setLeft(l);
  ScrObjRecord& placement = Ti_ScrObj[row];
  // The old corner has to be read before the record is overwritten: the port labels are shifted by
  // the difference between new and old.
  const std::int32_t oldLeft = placement.Left;
  const std::int32_t oldTop = placement.Top;
  placement.Top = roundHalfEven(t);
  placement.Left = roundHalfEven(l);
  const std::int32_t object = placement.ID_T_Obj;

  // The inversion circles are removed and created again only now, when picture and placement
  // already hold the new corner.
  Object_ObjNotSign_DelZOrder("DEL", object, 0);
  Object_ObjNotSign_Create(object);
  Object_ObjNotSign_DelZOrder("ZOrder", object, 0);

  if (std::as_const(T_Object)[object].ID_T_TObj == kTypeSubModule) {
    const std::int16_t screen = std::as_const(T_Object)[object].Grupa;
    // For a sub-module, Grupa is the row in T_Screen, and that screen's module tells how the
    // caption is placed.
    const std::int16_t kind =
        std::as_const(T_Module)[std::as_const(T_Screen)[screen].ID_T_Module].lblObjectInd;
    platform::Label& caption = ge.lblObject[picture];
    double captionTop = image.top() + globSubModuleLabelOffsetY;
    if (kind == 0 || kind == 2) {
      // Centres the caption vertically: a picture at top 1000 with height 600 and a caption of
      // height 200 give 1000 + 400 / 2 = 1200. Other kinds keep the fixed offset below the
      // picture's top.
      captionTop = roundHalfEven(image.top() + (image.height() - caption.height()) / 2);
      caption.setAlignment(platform::kAlignCenter);
    }
    ge.shpObject[picture].move(image.left(), image.top());
    caption.move(image.left() + globSubModuleLabelOffsetX, captionTop);
    ge.shpOpenMode[picture].move(image.left() + globOpenModeMarkOffsetX,
                                 image.top() + globOpenModeMarkOffsetY);
  }
  std::int16_t marksVisible = -1;
  GraphEdit_Reselect_Object_shpSelectObject(marksVisible);
  gMoveObject_PomeranjeSpSubModule(row, placement.Top, placement.Left, roundHalfEven(image.width()),
                                   oldLeft, oldTop);
  ge.ObjMoveDragOn = 0;
}

}  // namespace

void imgObject_DragDrop(std::int32_t target, platform::Control& /*source*/, double x, double y) {
  guarded("imgObject_DragDrop[frmGE]", [&] {
    FrmGE& ge = *frmGE;
    globProjectChanged = -1;
    if (globSelObjImageIDX > 0 && ge.imgObject.loaded(globSelObjImageIDX)) {
      ge.imgObject[globSelObjImageIDX].setMousePointer(0);
    }
    const EditorModeRow* mode = currentEditorModeRow();
    if (mode != nullptr && mode->object.drop != nullptr) mode->object.drop(target, x, y);
  });
}

void picHW_DragDrop(platform::Control& /*source*/, double x, double y) {
  guarded("picHW_DragDrop[frmGE]", [&] {
    FrmGE& ge = *frmGE;
    globProjectChanged = -1;
    // ObjMoveDragOn is tested before the mode's step runs, because moveSelectedObject sets it back
    // to 0.
    if (ge.ObjMoveDragOn != 0 && globSelObjImageIDX > 0 &&
        ge.imgObject.loaded(globSelObjImageIDX)) {
      ge.imgObject[globSelObjImageIDX].setMousePointer(0);
    }
    const EditorModeRow* mode = currentEditorModeRow();
    if (mode != nullptr && mode->canvas.drop != nullptr) mode->canvas.drop(x, y);
  });
}

void endLabelDragOnPicture() {
  FrmGE& ge = *frmGE;
  // The three flags are cleared before the combined one is computed from them, which makes it 0 as
  // well.
  ge.mMoveSelLabel_SigName = ge.mMoveSelLabel_SigState = ge.mMoveSelLabel_GP = 0;
  ge.mMoveObject_MoveSelLabel = fn_mMoveObject_MoveSelLabel();
  armHoldTimer(2, globTimerHoldInterval / 2);
}

void dropSelectedObjectOnPicture(std::int32_t target, double x, double y) {
  FrmGE& ge = *frmGE;
  const std::int32_t object = selectedObject();
  // "NE" is the answer that forbids the move; the object then stays where it is.
  if (object == 0 || fn_DaLiDozvolitiPomeranjeOBJ(object) == "NE") return;
  if (target != globSelObjImageIDX) {
    const std::int32_t to = placementOfPicture(target);
    const std::int32_t from = placementOfPicture(globSelObjImageIDX);
    if (to == 0 || from == 0) return;
    // Converts the point from the target picture's coordinates to those of the dragged one. With
    // the target at Left 1000, x = 50 and the dragged picture at Left 400, x becomes 650.
    x = std::as_const(Ti_ScrObj)[to].Left + x - std::as_const(Ti_ScrObj)[from].Left;
    y = std::as_const(Ti_ScrObj)[to].Top + y - std::as_const(Ti_ScrObj)[from].Top;
  }
  // The distance from the press point is added to the starting corner: start top 300, press at 20
  // and drop at 120 give a top of 400 before snapping.
  moveSelectedObject(ge, globDragStartTop + y - globDragStartY,
                     globDragStartLeft + x - globDragStartX);
  Restauracija_seme_WithoutLoad();
  Restauracija_seme_Preview(Screen_ID_show);
}

void dropSelectedObjectOnCanvas(double x, double y) {
  FrmGE& ge = *frmGE;
  const std::int32_t object = selectedObject();
  if (object == 0 || fn_DaLiDozvolitiPomeranjeOBJ(object) == "NE") return;
  // Here the point is relative to the canvas, so subtracting the press point inside the picture
  // gives the corner directly: y = 1000 with a press at 120 gives 880.
  moveSelectedObject(ge, y - globDragStartY, x - globDragStartX);
  Restauracija_seme_Preview(Screen_ID_show);
}

void gMoveObject_PomeranjeSpSubModule(std::int32_t row, std::int32_t top, std::int32_t left,
                                      std::int32_t width, std::int32_t oldLeft,
                                      std::int32_t oldTop) {
  guarded("gMoveObject_PomeranjeSpSubModule", [&] {
    FrmGE& ge = *frmGE;
    const ObjectRecord& object = std::as_const(T_Object)[std::as_const(Ti_ScrObj)[row].ID_T_Obj];
    if (object.ID_T_TObj == kTypeSubModule && object.Stanje_Out_ps == kPortModuleMark) {
      for (std::int32_t r = 1; r <= Tp_SpSMC.cur; ++r) {
        if (std::as_const(Tp_SpSMC)[r].VEntry != -1 || std::as_const(Tp_SpSMC)[r].ScrObj != row) {
          continue;
        }
        SpSMCRecord& port = Tp_SpSMC[r];
        // Shifting by the difference keeps the port's offset from the picture. The row is updated
        // even when its label or spot control is not loaded, which only skips the drawing below.
        port.Top += top - oldTop;
        port.Left += left - oldLeft;
        const std::int16_t c = port.IDXlblSpSMConn;
        if (!ge.lblSpSMConn.loaded(c) || !ge.shpSpSMConn.loaded(c)) continue;
        platform::Label& label = ge.lblSpSMConn[c];
        label.move(port.Left, port.Top);
        label.zOrder(0);
        platform::Shape& spot = ge.shpSpSMConn[c];
        // Tip 0 puts the spot at the picture's left edge, other values flush inside the right one:
        // left 1000, width 900 and a spot of 60 give 1840. Vertically it is centred on the label.
        spot.move(port.Tip == 0 ? left : left + width - spot.width(),
                  label.height() / 2 + port.Top - spot.height() / 2);
        spot.zOrder(0);
      }
    }
    Sub_shpEdgeObjSelect(0, 0, 0, 0, 0, "Zorder", true);
  });
}

// imgObject_MouseDown calls this before it selects the pressed picture, so "DelAll" removes the
// marks of the earlier selection and not the new ones. Hiding the frame and clearing
// globGroupSelectOn also ends the group state tested there.
void GasenjePrethodnihAkcijaDragDrop() {
  guarded("GasenjePrethodnihAkcijaDragDrop[frmGE]", [&] {
    FrmGE& ge = *frmGE;
    ge.mMoveSelLabel_SigName = ge.mMoveSelLabel_SigState = ge.mMoveSelLabel_GP = 0;
    ge.mMoveObject_MoveSelLabel = fn_mMoveObject_MoveSelLabel();
    ge.shpGrpObjSelect.setVisible(false);
    globGroupSelectOn = 0;
    globGroupSelectTracking = 0;
    for (auto* labels : {&ge.lblSigName, &ge.lblSigState, &ge.lblGP}) {
      for (platform::Label* label : labels->elements()) {
        if (label->borderStyle() != 0) label->setBorderStyle(0);
      }
    }
    Format_mnu_PM_Canvas_Labels_AllFalse();
    Sub_shpEdgeObjSelect(0, 0, 0, 0, 0, "DelAll", true);
    globAlignUndoWord.clear();
  });
}

std::int16_t fn_mMoveObject_MoveSelLabel() {
  const FrmGE& ge = *frmGE;
  return (ge.mMoveSelLabel_SigName == -1 || ge.mMoveSelLabel_SigState == -1 ||
          ge.mMoveSelLabel_GP == -1)
             ? -1
             : 0;
}

}  // namespace kel
