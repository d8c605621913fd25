/*
 * Turns mouse events on object pictures, and on the captions and port labels standing for them,
 * into selection, pop-up menus and calls to the current mode's steps. Label events are first
 * converted to the picture's index and coordinates and then take the same path as picture events.
 * A press decides between the group state and an ordinary selection, and leaves ObjClickSwallow
 * for the click that follows. A mode without a row or without the step in question simply adds
 * nothing, except for moves, which have a default.
 */
#include "editor/object_mouse.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "core/window_services.h"
#include "editor/click_analysis.h"
#include "editor/editor_modes.h"
#include "editor/frm_ge.h"
#include "editor/generator_commands.h"
#include "editor/hold_timer.h"
#include "editor/label_editing.h"
#include "editor/module_resize.h"
#include "editor/navigation_pane.h"
#include "editor/object_drag.h"
#include "editor/popup_closing.h"
#include "editor/screen_navigation.h"
#include "platform/rounding.h"
#include "render/screen_restore.h"
#include "render/selection.h"
#include "render/selection_frames.h"
#include "signals/new_signal_mode.h"
#include "simulation/undefined_port_names.h"

namespace kel {

namespace {

constexpr std::int16_t kRight = 2;

// Set by a press in the group state: the click that follows only clears it.
std::int16_t ObjClickSwallow = 0;

// Needs both the flag and the visible group frame; a window that is not loaded counts as no group
// state.
bool groupState() {
  const FrmGE* ge = frmGE.ifLoaded();
  return globGroupSelectOn == -1 && ge && ge->shpGrpObjSelect.visible();
}

void select(std::int16_t picture) {
  std::int16_t marksVisible = -1;
  GraphEdit_Reselect_Object(picture, marksVisible);
}

void showPopup(const char* name, std::int16_t clearSelection) {
  windowServices().mainWindow.showPopupMenu(name, clearSelection);
}

// The picture a caption or port label stands for, and a point of the label in that picture's
// coordinates.
struct Forwarded {
  std::int16_t picture = 0;
  double x = 0, y = 0;
};
// A caption has the same index as its picture, whereas a port label keeps the picture's index as
// text in its tag.
Forwarded forward(const std::string& kind, std::int16_t label, double x, double y) {
  FrmGE& ge = *frmGE;
  Forwarded f;
  const platform::Label* control = nullptr;
  if (kind == "lblObject") {
    f.picture = label;
    control = &ge.lblObject[label];
  } else {
    control = &ge.lblSpSMConn[label];
    f.picture = static_cast<std::int16_t>(std::atoi(control->tag.c_str()));
  }
  const platform::Image& picture = ge.imgObject[f.picture];
  // Goes through canvas coordinates: a point 20 into a label at left 1300, over a picture at left
  // 1000, becomes 320. It can be negative when the label lies left of the picture.
  f.x = x + control->left() - picture.left();
  f.y = y + control->top() - picture.top();
  return f;
}

}  // namespace

void imgObject_MouseDown(std::int16_t index, int button, int /*shift*/, double x, double y) {
  guarded("imgObject_MouseDown[frmGE]", [&] {
    globMouseButton = static_cast<std::int16_t>(button);
    globObjPressX = roundHalfEven(x);
    globObjPressY = roundHalfEven(y);
    if (groupState()) {
      // Makes the coming click skip its own selection, which would otherwise replace the group by
      // this one picture.
      ObjClickSwallow = -1;
      bool member = false;
      // Only rows with VEntry -1 are in use; the loop ends at the first one that holds this
      // picture.
      for (std::int32_t row = 1; row <= Tp_SelObj.cur && !member; ++row) {
        const SelObjRecord& sel = std::as_const(Tp_SelObj)[row];
        member = sel.VEntry == -1 && sel.ImgIDX == index;
      }
      if (button == kRight && member) {
        globAlignRefImageIDX = index;
        showPopup("frmMDI.mnu_PM_Special", 0);
        return;
      }
      // Other buttons toggle membership and stop here. A right press on a picture outside the
      // group falls through to the ordinary press, which ends the group state and selects that
      // picture.
      if (button != kRight) {
        T_Object_GrupnoSelektovanje_Toggle(index);
        return;
      }
    }
    ObjClickSwallow = 0;
    // Old drag and group state is cleared before the new selection is made, so the cleaning cannot
    // remove the new marks.
    GasenjePrethodnihAkcijaDragDrop();
    globMouseButton = static_cast<std::int16_t>(button);
    select(index);
    Taster_CiscenjeNakonZatvaranjaPopUpMenija();
    const std::int32_t object = objectOfPicture(index);
    if (button == kRight) {
      // A right press stores "lblObject" here even when it came through a port label, replacing
      // the kind that objectLabel_MouseDown had stored.
      globEditLabelKind = "lblObject";
      globEditLabelIDX = index;
      imgObject_MouseDown_mnu_PM_Object_SelectObject(object, index);
      showPopup("frmMDI.mnu_PM_Object", -1);
      return;
    }
    const EditorModeRow* mode = currentEditorModeRow();
    if (mode != nullptr && mode->object.press != nullptr) mode->object.press(index, x, y);
  });
}

void imgObject_MouseMove(std::int16_t index, int /*button*/, int /*shift*/, double x, double y) {
  guarded("imgObject_MouseMove[frmGE]", [&] {
    const std::int32_t row = placementOfPicture(index);
    if (row == 0) return;
    const ScrObjRecord& placement = std::as_const(Ti_ScrObj)[row];
    // The placement's corner plus the point inside the picture gives the canvas position: Left 400
    // and x = 25 show 425.
    Sub_lblNavXY(roundHalfEven(placement.Left + x), roundHalfEven(placement.Top + y));
    const EditorModeRow* mode = currentEditorModeRow();
    const auto move =
        mode != nullptr && mode->object.move != nullptr ? mode->object.move : plainPictureMove;
    move(index, x, y);
  });
}

void imgObject_MouseUp(std::int16_t index, int /*button*/, int /*shift*/, double /*x*/,
                       double /*y*/) {
  guarded("imgObject_MouseUp[frmGE]", [&] {
    FrmGE& ge = *frmGE;
    // The pointer is reset only while the picture's control is loaded; the mode's release step
    // runs either way.
    if (ge.imgObject.loaded(index)) ge.imgObject[index].setMousePointer(platform::kPointerDefault);
    const EditorModeRow* mode = currentEditorModeRow();
    if (mode != nullptr && mode->object.release != nullptr) mode->object.release(index);
  });
}

void imgObject_Click(std::int16_t index) {
  guarded("imgObject_Click[frmGE]", [&] {
    // The flag is used up by one click. The mode's click step below still runs after a swallowed
    // click.
    if (ObjClickSwallow == -1) {
      ObjClickSwallow = 0;
    } else {
      Taster_CiscenjeNakonZatvaranjaPopUpMenija();
      select(index);
    }
    const EditorModeRow* mode = currentEditorModeRow();
    if (mode != nullptr && mode->object.click != nullptr) mode->object.click(index);
  });
}

void imgObject_DblClick(std::int16_t index) {
  guarded("imgObject_DblClick[frmGE]", [&] {
    globDblClickImageIDX = index;
    // A double-click brings no coordinates, so the point comes from the globDragStart values.
    globDblClickX = roundHalfEven(globDragStartX);
    globDblClickY = roundHalfEven(globDragStartY);
    const std::int32_t object = objectOfPicture(index);
    if (object == 0) return;
    const ObjectRecord& record = std::as_const(T_Object)[object];
    if (record.ID_T_TObj == kTypeGenerator) {
      globGeneratorObjIDX = object;
      // A generator is switched only when its link row is above 0 and names a signal; the first
      // test guards the table access. Without a signal the double-click goes on to the mode's
      // step.
      const std::int32_t link = record.ID_Ti_ObjSig_UL_od;
      if (link > 0 && std::as_const(Ti_ObjSig)[link].ID_T_Signal > 0) {
        Taster_mnu_PM_Object_GeneratorSwitch();
        return;
      }
    }
    const EditorModeRow* mode = currentEditorModeRow();
    if (mode != nullptr && mode->object.doubleClick != nullptr)
      mode->object.doubleClick(index, object);
  });
}

void objectLabel_MouseDown(const std::string& kind, std::int16_t label, int button, int shift,
                           double x, double y) {
  guarded(kind + "_MouseDown[frmGE]", [&] {
    const Forwarded f = forward(kind, label, x, y);
    // In the group state the selection is left alone, because the forwarded press only toggles
    // membership or opens the group's menu.
    if (!groupState()) {
      globEditLabelKind = kind;
      select(f.picture);
    }
    globMouseButton = static_cast<std::int16_t>(button);
    imgObject_MouseDown(f.picture, button, shift, f.x, f.y);
  });
}

void objectLabel_MouseMove(const std::string& kind, std::int16_t label, int button, int shift,
                           double x, double y) {
  // Tests the button stored by the last press, not the argument, so the moves that follow a right
  // press are ignored.
  if (globMouseButton == kRight) return;
  const Forwarded f = forward(kind, label, x, y);
  imgObject_MouseMove(f.picture, button, shift, f.x, f.y);
}

void objectLabel_MouseUp(const std::string& kind, std::int16_t label, int button, int shift,
                         double x, double y) {
  if (globMouseButton == kRight) return;
  const Forwarded f = forward(kind, label, x, y);
  imgObject_MouseUp(f.picture, button, shift, f.x, f.y);
}

void objectLabel_Click(const std::string& kind, std::int16_t label) {
  // Leaving here keeps ObjClickSwallow set, which does no harm to later clicks: the next press on
  // a picture or label sets it anew.
  if (groupState()) return;
  // Only the picture index is used, so the point can be 0, 0.
  imgObject_Click(forward(kind, label, 0, 0).picture);
}

void objectLabel_DblClick(const std::string& kind, std::int16_t label) {
  imgObject_DblClick(forward(kind, label, 0, 0).picture);
}

void objectLabel_DragDrop(const std::string& kind, std::int16_t label, double x, double y) {
  guarded(kind + "_DragDrop[frmGE]", [&] {
    globProjectChanged = -1;
    const Forwarded f = forward(kind, label, x, y);
    // The picture is passed as its own source because the handler does not use that argument.
    imgObject_DragDrop(f.picture, frmGE->imgObject[f.picture], f.x, f.y);
  });
}

// Returns the double-click, alignment and saved-mode values to their empty state and drops a
// pending swallowed click.
void resetObjectMouseValues() {
  globDblClickImageIDX = 0;
  globDblClickX = globDblClickY = 0;
  globAlignRefImageIDX = 0;
  globEditorModeSaved.clear();
  ObjClickSwallow = 0;
}

}  // namespace kel
