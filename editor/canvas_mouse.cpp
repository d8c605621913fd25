// The mouse on the canvas and the ruler labels (editor/canvas_mouse.h).
#include "editor/canvas_mouse.h"

#include <algorithm>
#include <cmath>

#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/window_services.h"
#include "design/defragment.h"
#include "editor/editor_modes.h"
#include "editor/frm_ge.h"
#include "editor/hold_timer.h"
#include "editor/navigation_pane.h"
#include "editor/object_drag.h"
#include "editor/popup_closing.h"
#include "editor/popup_menus.h"
#include "editor/screen_navigation.h"
#include "platform/rounding.h"
#include "render/line_colours.h"
#include "render/line_hit_test.h"
#include "render/screen_repaint.h"
#include "render/selection.h"
#include "render/selection_frames.h"
#include "signals/bus_commands.h"
#include "signals/free_style_ends.h"
#include "signals/free_style_shaping.h"
#include "signals/move_signal_drag.h"
#include "signals/move_signal_press.h"
#include "signals/move_signal_stretch.h"
#include "signals/new_signal_mode.h"
#include "signals/new_signal_record.h"

namespace kel {
namespace {

// A rubber band smaller than this in both directions selects nothing and disappears.
constexpr platform::Twips kSmallestBand = 140;

// An id the window does not know gives null and is passed over.
void enableMenuItem(const char* id, bool on) {
  if (platform::MenuItem* item = windowServices().mainWindow.menuItem(id, -1)) item->setEnabled(on);
}

void showPopup(const char* name) { windowServices().mainWindow.showPopupMenu(name, -1); }

// The right press: the signal menu over a segment, the canvas menu elsewhere; none while a
// signal is being drawn.
void rightPress() {
  if (globNewSignalState != 0) return;
  // Relies on the hit test that picHW_MouseDown runs just before: a row number above 0 means a
  // segment was hit.
  if (globSelLineScrIDX > 0) {
    GraphEdit_Reselect_Signal();
    Format_mnu_PM_Signal();
    // These two entries are set after the menu has been formatted and before it opens, so this is
    // the state the user sees.
    enableMenuItem("mnu_PM_Signal_BUSManager", Taster_mnu_PM_Signal_BUSManager_MnuAble() == -1);
    enableMenuItem("mnu_PM_Signal_ExpandBUS", globExpandBUSMnuAble == -1);
    showPopup("frmMDI.mnu_PM_Signal");
  } else {
    Format_mnu_PM_Canvas_EditMode();
    Format_mnu_PM_Canvas_Labels_AllFalse();
    showPopup("frmMDI.mnu_PM_Canvas");
  }
}

// Finds the dragged control from the drag flags. The first flag that is -1 decides: if its control
// is not loaded the answer is null, and the later flags are not tried.
platform::Control* draggedControl(FrmGE& ge) {
  if (ge.ObjMoveDragOn == -1)
    return ge.imgObject.loaded(globSelObjImageIDX) ? &ge.imgObject[globSelObjImageIDX] : nullptr;
  if (ge.mMoveSelLabel_SigName == -1)
    return ge.lblSigName.loaded(globLblSigNameIDX) ? &ge.lblSigName[globLblSigNameIDX] : nullptr;
  if (ge.mMoveSelLabel_SigState == -1)
    return ge.lblSigState.loaded(globLblSigStateIDX) ? &ge.lblSigState[globLblSigStateIDX]
                                                     : nullptr;
  if (ge.mMoveSelLabel_GP == -1)
    return ge.lblGP.loaded(globLblGPIDX) ? &ge.lblGP[globLblGPIDX] : nullptr;
  return nullptr;
}

}  // namespace

// The press step for a mode without one of its own. `step` is the caller's string, also handed to
// `guarded`, so it tells how far the press got. The point is kept before the hit test, which takes
// no arguments and works from shared values.
void plainCanvasPress(std::string& step, int, std::int32_t px, std::int32_t py) {
  step = "[6.1]";
  keepCanvasPressPoint(px, py);
  canvasHitTest();
  if (globSelLineScrIDX > 0) GraphEdit_Reselect_Signal();
}

// The first pair is also the fixed corner of the rubber band in picHW_MouseMove, so it must not
// change while a band is being drawn.
void keepCanvasPressPoint(std::int32_t x, std::int32_t y) {
  mHWx1 = x;
  mHWy1 = y;
  globSegPressX = x;
  globSegPressY = y;
}

// The table is put in order before the search, so that the row number found fits the rows as they
// now stand.
void canvasHitTest() {
  Defragmentation_Tp_LineScr();
  GraphEdit_IDX_Selected_Line();
}

void clearSelectionFrames() { Sub_shpEdgeObjSelect(0, 0, 0, 0, 0, "DelAll", false); }

// Starts a group selection with an empty frame at the press point, which picHW_MouseMove then
// stretches. Old selection frames are removed first, and the press point is kept because the moves
// measure from it.
void startRubberBand(std::int32_t px, std::int32_t py) {
  FrmGE& ge = frmGE.get();
  globGroupSelectOn = -1;
  globGroupSelectTracking = -1;
  clearSelectionFrames();
  keepCanvasPressPoint(px, py);
  ge.shpGrpObjSelect.move(px, py, 0, 0);
  ge.shpGrpObjSelect.setVisible(true);
}

// The steps that do not depend on the mode come first: earlier drags ended, lines recoloured,
// pointer and pop-up state put back. Then a right press opens a menu in every mode, and any other
// press goes to the mode's row.
void picHW_MouseDown(int button, int, platform::Twips x, platform::Twips y) {
  std::string step = "[1]";
  guarded("picHW_MouseDown[frmGE]", step, [&] {
    GasenjePrethodnihAkcijaDragDrop();
    step = "[2]";
    Farbanje_linija();
    step = "[3]";
    const std::int32_t px = roundHalfEven(x);
    const std::int32_t py = roundHalfEven(y);
    // Set for every press, whereas keepCanvasPressPoint is called only in the right-button branch
    // here and otherwise left to the press step.
    globCanvasPressX = px;
    globCanvasPressY = py;
    windowServices().pointer.normal();
    // Kept because the move and release handlers ignore their own button argument and test this
    // value.
    globMouseButton = static_cast<std::int16_t>(button);
    Taster_CiscenjeNakonZatvaranjaPopUpMenija();
    if (button == platform::kRightButton) {
      step = "[5]";
      keepCanvasPressPoint(px, py);
      // Must come before rightPress, which chooses the menu by the segment found here.
      canvasHitTest();
      rightPress();
      return;
    }
    // With no mode row, or a row without a press step, plainCanvasPress takes the press.
    const EditorModeRow* mode = currentEditorModeRow();
    (mode != nullptr && mode->canvas.press != nullptr ? mode->canvas.press : plainCanvasPress)(
        step, button, px, py);
  });
}

void picHW_MouseMove(int, int, platform::Twips x, platform::Twips y) {
  std::string step = "[1]";
  guarded("picHW_MouseMove[frmGE]", step, [&] {
    FrmGE& ge = frmGE.get();
    Sub_lblNavXY(roundHalfEven(x), roundHalfEven(y));
    // While a group selection is on, this branch returns in either case, so the mode's move step
    // does not run.
    if (globGroupSelectOn == -1 && globMouseButton == platform::kLeftButton) {
      step = "[2]";
      // picHW_MouseUp sets the tracking value to 0 and does not itself reset the two values tested
      // above, so this line keeps a finished frame from following the pointer.
      if (globGroupSelectTracking != -1) return;
      // The frame spans the press point and the pointer, whichever way the pointer went.
      platform::Shape& band = ge.shpGrpObjSelect;
      // A press at 1000 with the pointer at 400 gives a left edge of 400 and a width of 600. The
      // type is named for std::min because the pointer and the press point have different types.
      band.move(std::min<platform::Twips>(x, mHWx1), std::min<platform::Twips>(y, mHWy1),
                std::fabs(x - mHWx1), std::fabs(y - mHWy1));
      band.zOrder(0);
      return;
    }
    const EditorModeRow* mode = currentEditorModeRow();
    if (mode != nullptr && mode->canvas.move != nullptr) mode->canvas.move(step, x, y);
  });
}

void picHW_MouseUp(int, int, platform::Twips, platform::Twips) {
  std::string step = "[1]";
  guarded("picHW_MouseUp[frmGE]", step, [&] {
    FrmGE& ge = frmGE.get();
    ge.picHW.setMousePointer(platform::kPointerDefault);
    if (globGroupSelectOn == -1 && globMouseButton == platform::kLeftButton) {
      step = "[2]";
      // Tracking stops before the objects are selected, so the frame keeps its final size for the
      // selection.
      globGroupSelectTracking = 0;
      T_Object_GrupnoSelektovanje();
      // Both sides must be small: a band of 100 by 500 stays, one of 100 by 100 goes. The test
      // follows the selection call, so selection frames present by then are removed too.
      if (ge.shpGrpObjSelect.height() < kSmallestBand &&
          ge.shpGrpObjSelect.width() < kSmallestBand) {
        clearSelectionFrames();
        ge.shpGrpObjSelect.setVisible(false);
      }
      return;
    }
    // Reached only when no group selection took the release. A mode without a release step does
    // nothing more.
    const EditorModeRow* mode = currentEditorModeRow();
    if (mode != nullptr && mode->canvas.release != nullptr) mode->canvas.release(step);
  });
}

void picHW_DblClick() {
  std::string step = "[1]";
  guarded("picHW_DblClick[frmGE]", step, [&] {
    // Set before the mode is looked up, so a double-click that the mode does not use sets it as
    // well.
    globProjectChanged = -1;
    step = "[2]";
    const EditorModeRow* mode = currentEditorModeRow();
    if (mode != nullptr && mode->canvas.doubleClick != nullptr) mode->canvas.doubleClick(step);
  });
}

void picHW_Click() { Taster_CiscenjeNakonZatvaranjaPopUpMenija(); }

// The pointer is given relative to the ruler label, so the label's place is added to get the
// canvas position: x at 20 on a ruler at 900 becomes 920. The move, release and drop handlers
// below do the same.
void lblRuler_MouseDown(int index, int button, int shift, platform::Twips x, platform::Twips y) {
  const platform::Label& ruler = frmGE->lblRuler[index];
  picHW_MouseDown(button, shift, x + ruler.left(), y + ruler.top());
}
void lblRuler_MouseMove(int index, int button, int shift, platform::Twips x, platform::Twips y) {
  const platform::Label& ruler = frmGE->lblRuler[index];
  picHW_MouseMove(button, shift, x + ruler.left(), y + ruler.top());
}
void lblRuler_MouseUp(int index, int button, int shift, platform::Twips x, platform::Twips y) {
  const platform::Label& ruler = frmGE->lblRuler[index];
  picHW_MouseUp(button, shift, x + ruler.left(), y + ruler.top());
}
void lblRuler_Click(int) { picHW_Click(); }
void lblRuler_DblClick(int) { picHW_DblClick(); }

void lblRuler_DragDrop(int index, platform::Control&, platform::Twips x, platform::Twips y) {
  guarded("lblRuler_DragDrop[frmGE]", [&] {
    globProjectChanged = -1;
    FrmGE& ge = frmGE.get();
    // The source passed in is ignored, and the drag flags tell what is being dragged. Without a
    // loaded control nothing reaches the canvas, though the project value is already set.
    platform::Control* dragged = draggedControl(ge);
    if (dragged == nullptr) return;
    const platform::Label& ruler = ge.lblRuler[index];
    picHW_DragDrop(*dragged, x + ruler.left(), y + ruler.top());
  });
}

// The ruler labels get handlers of their own so that events on them reach the canvas code. Theirs
// take the label's index first, which the picHW handlers do not have.
void connectCanvasMouse(FrmGE& ge) {
  ge.picHW.mouseDown.connect(picHW_MouseDown);
  ge.picHW.mouseMove.connect(picHW_MouseMove);
  ge.picHW.mouseUp.connect(picHW_MouseUp);
  ge.picHW.click.connect(picHW_Click);
  ge.picHW.dblClick.connect(picHW_DblClick);
  ge.lblRuler.mouseDown.connect(lblRuler_MouseDown);
  ge.lblRuler.mouseMove.connect(lblRuler_MouseMove);
  ge.lblRuler.mouseUp.connect(lblRuler_MouseUp);
  ge.lblRuler.click.connect(lblRuler_Click);
  ge.lblRuler.dblClick.connect(lblRuler_DblClick);
  ge.lblRuler.dragDrop.connect(lblRuler_DragDrop);
}

// Nothing to do: the mouse state used here is in shared values, and this code keeps none of its
// own between events.
void resetCanvasMouseValues() {}

}  // namespace kel
