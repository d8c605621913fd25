/*
 * Serves press, move, drop and double-click for the three label kinds through one table of member
 * pointers, so each public handler only passes its kind on. A press clears earlier drags, analyses
 * the click and runs the press step of the current mode's row, which may call startLabelDrag.
 * Between events the drag lives in the kind's flag, its pressed index and the globDragStart
 * values. The drop ends it in dropOnCanvasLabel or labelDropOnCanvas: the label is snapped,
 * bounded and stored first, and only then is the flag cleared.
 */
#include "editor/canvas_labels.h"

#include <cmath>
#include <utility>

#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/textlines.h"
#include "core/window_services.h"
#include "design/line_geometry.h"
#include "editor/click_analysis.h"
#include "editor/editor_modes.h"
#include "editor/frm_ge.h"
#include "editor/hold_timer.h"
#include "editor/navigation_pane.h"
#include "editor/object_drag.h"
#include "editor/popup_closing.h"
#include "platform/rounding.h"
#include "render/line_segments.h"
#include "render/render_values.h"
#include "signals/label_bounds.h"
#include "signals/state_label_form.h"

namespace kel {

namespace {

using Kind = CanvasLabel;

// What differs between the kinds: the click analysis gets `word`, `guarded` gets the two names,
// and the drag steps reach the label array, the drag flag (-1 while dragging) and the pressed
// index through the pointers.
struct KindInfo {
  const char* word;
  platform::ControlArray<platform::Label> FrmGE::*labels;
  std::int16_t FrmGE::*flag;
  std::int32_t* pressed;
  const char* pressName;
  const char* dropName;
};

// The enum value is the index into the table, so the rows must stay in the order Name, State, Free
// of CanvasLabel.
const KindInfo& info(Kind kind) {
  static const KindInfo kinds[] = {
      {"lblSigName", &FrmGE::lblSigName, &FrmGE::mMoveSelLabel_SigName, &globLblSigNameIDX,
       "lblSigName_MouseDown[frmGE]", "lblSigName_DragDrop[frmGE]"},
      {"lblSigState", &FrmGE::lblSigState, &FrmGE::mMoveSelLabel_SigState, &globLblSigStateIDX,
       "lblSigState_MouseDown[frmGE]", "lblSigState_DragDrop[frmGE]"},
      {"lblGP", &FrmGE::lblGP, &FrmGE::mMoveSelLabel_GP, &globLblGPIDX, "lblGP_MouseDown[frmGE]",
       "lblGP_DragDrop[frmGE]"}};
  return kinds[static_cast<int>(kind)];
}

// labelDropOnCanvas drops the first kind in this order whose flag is -1 and looks no further.
constexpr Kind kDropOrder[] = {Kind::Name, Kind::State, Kind::Free};

// Int of the label grid: rounds down, below 0 as well.
double snap(double v) {
  // With a step of 22, 65 goes to 44 and -5 goes to -22, not to 0.
  const double step = labelGridStep();
  return step * intFloor(v / step);
}

void endHoldTimer() { armHoldTimer(2, globTimerHoldInterval / 2); }

// Keeps the label inside its zone (name and state) or the canvas margin (free) and writes its
// place into its record.
void boundAndStore(Kind kind, platform::Label& label, std::int32_t index) {
  // The bounding calls take whole twips, so place and size are rounded first. Both branches leave
  // their answer in globClampX and globClampY, which are used at once, before another call can
  // overwrite them.
  const std::int32_t left = roundHalfEven(label.left());
  const std::int32_t top = roundHalfEven(label.top());
  const std::int32_t width = roundHalfEven(label.width());
  const std::int32_t height = roundHalfEven(label.height());
  if (kind == Kind::Free) {
    Margina_Granice(left, top, width, height);
  } else {
    shpGrpObjSelect_Granice(left, top, width, height);
  }
  label.move(globClampX, globClampY);
  if (kind == Kind::Name) Restauracija_XY_lineSigNameNot(index);

  // The place is read back from the label after the move, so the record holds what the label
  // really has.
  const std::int32_t x = roundHalfEven(label.left());
  const std::int32_t y = roundHalfEven(label.top());
  switch (kind) {
    case Kind::Name:
      // Only the first live row (VEntry -1) that carries the label's index is written. The test
      // reads through as_const, and the writable access is used for the matching row alone.
      // Without a match the label has moved but no row changes.
      for (std::int32_t row = 1; row <= Tp_LineScr.cur; ++row) {
        if (std::as_const(Tp_LineScr)[row].VEntry == -1 &&
            std::as_const(Tp_LineScr)[row].IdxLineConn == index) {
          Tp_LineScr[row].LSNameX = x;
          Tp_LineScr[row].LSNameY = y;
          break;
        }
      }
      // Of the three cases only this one writes to Tp_LineScr, so only this one needs the transfer
      // call after it.
      BazaPodataka_Tp_LineScr_u_T_Line();
      break;
    case Kind::State:
      for (std::int32_t row = 1; row <= T_LineSS.cur; ++row) {
        const LineSSRecord& s = std::as_const(T_LineSS)[row];
        // T_LineSS can hold rows of other screens with the same label index, so the screen is
        // tested too. That test comes last: the line is looked up only for a live row with the
        // right index.
        if (s.VEntry == -1 && s.IDX_LabSigState == index &&
            std::as_const(T_Line)[s.ID_T_Line].ID_T_Scr == Screen_ID_show) {
          T_LineSS[row].LabSigStateX = x;
          T_LineSS[row].LabSigStateY = y;
          break;
        }
      }
      break;
    case Kind::Free:
      for (std::int32_t row = 1; row <= T_LabelGP.cur; ++row) {
        const LabelGPRecord& g = std::as_const(T_LabelGP)[row];
        // Free labels are matched by screen and index together, as the same index may occur on
        // another screen.
        if (g.VEntry == -1 && g.ID_T_Scr == Screen_ID_show && g.IDXlblGP == index) {
          T_LabelGP[row].LabGPLeft = x;
          T_LabelGP[row].LabGPTop = y;
          break;
        }
      }
      break;
  }
}

// The flag is cleared before the combined value is worked out again, so that value is taken with
// this drag already over.
void endLabelDrag(FrmGE& ge, Kind kind) {
  ge.*info(kind).flag = 0;
  ge.mMoveObject_MoveSelLabel = fn_mMoveObject_MoveSelLabel();
}

// The clean-up comes first, so that the analysis and the mode's step do not meet the state of an
// earlier drag. The analysis gets the pointer relative to the label and the label's own place
// separately.
void press(Kind kind, int index, int button, platform::Twips x, platform::Twips y) {
  const KindInfo& k = info(kind);
  guarded(k.pressName, [&] {
    FrmGE& ge = *frmGE;
    GasenjePrethodnihAkcijaDragDrop();
    platform::Label& label = (ge.*k.labels)[index];
    DaLiJeKlikIznadObjIliPicture(button, index, roundHalfEven(x), roundHalfEven(y),
                                 roundHalfEven(label.left()), roundHalfEven(label.top()), k.word);
    // An object drag that ended without a drop still holds the pointer.
    if (ge.ObjMoveDragOn != 0) return;
    // Without a mode row, or with a row that has no press step, the press ends after the analysis.
    const EditorModeRow* mode = currentEditorModeRow();
    if (mode != nullptr && mode->label.press != nullptr)
      mode->label.press(kind, index, button, x, y);
  });
}

void moveOver(Kind kind, int index, platform::Twips x, platform::Twips y) {
  // The pointer is given relative to the label: with the label at 440 and x at 30 the read-out
  // gets 470.
  const platform::Label& label = ((*frmGE).*info(kind).labels)[index];
  Sub_lblNavXY(roundHalfEven(label.left() + x), roundHalfEven(label.top() + y));
}

void drop(Kind kind, int index, platform::Control& source, platform::Twips x, platform::Twips y) {
  guarded(info(kind).dropName, [&] {
    // Set before the mode is looked up, so a drop that no mode handles sets it as well.
    globProjectChanged = -1;
    const EditorModeRow* mode = currentEditorModeRow();
    if (mode != nullptr && mode->label.drop != nullptr) mode->label.drop(kind, index, source, x, y);
  });
}

}  // namespace

// Dividing by 2.0 keeps the half for the rounding: a grid step of 45 gives 22.5 and so 22, one of
// 47 gives 23.5 and so 24.
std::int32_t labelGridStep() { return roundHalfEven(frmGE->gridStep / 2.0); }

void startLabelDrag(CanvasLabel kind, int index, int button, platform::Twips x, platform::Twips y) {
  if (button == platform::kRightButton) return;
  const KindInfo& k = info(kind);
  FrmGE& ge = *frmGE;
  platform::Label& label = (ge.*k.labels)[index];
  // From here until endLabelDrag the kind counts as dragged. The flag is set before the combined
  // value is worked out from the new state.
  ge.*k.flag = -1;
  ge.mMoveObject_MoveSelLabel = fn_mMoveObject_MoveSelLabel();
  // Both the grip point inside the label and the label's place are kept: a drop on the canvas
  // needs only the grip point, a drop on the label itself needs both.
  globDragStartX = static_cast<float>(x);
  globDragStartY = static_cast<float>(y);
  globDragStartLeft = static_cast<float>(label.left());
  globDragStartTop = static_cast<float>(label.top());
  label.drag(1);
  *k.pressed = index;
  // Name and state labels are bounded by their zone at the drop, so the zone is set up here from
  // the label's size. Free labels are held by the canvas margin instead.
  if (kind != Kind::Free) {
    lblSigName_Granica(index, roundHalfEven(label.width()), roundHalfEven(label.height()));
  }
}

void dropOnCanvasLabel(CanvasLabel kind, int index, platform::Control& source, platform::Twips x,
                       platform::Twips y) {
  const KindInfo& k = info(kind);
  FrmGE& ge = *frmGE;
  platform::Label& target = (ge.*k.labels)[index];
  // A dragged object lands where the pointer is, as on its own picture.
  if (ge.ObjMoveDragOn != 0 && globSelObjImageIDX > 0 && ge.imgObject.loaded(globSelObjImageIDX)) {
    // Turns the pointer from label to picture coordinates by way of the canvas: a label at 660, x
    // at 10 and a picture at 600 give 70.
    const platform::Image& picture = ge.imgObject[globSelObjImageIDX];
    imgObject_DragDrop(globSelObjImageIDX, source, target.left() - picture.left() + x,
                       target.top() - picture.top() + y);
  }
  // Tested again after the object's drop: while an object drag is still on, also one whose picture
  // is not loaded, no label step runs.
  if (ge.ObjMoveDragOn != 0) return;
  if (fn_mMoveObject_MoveSelLabel() == 0) return;
  // The flag belongs to the kind under the pointer, so a dragged label of another kind is not
  // handled here.
  if (ge.*k.flag != -1) return;
  if (index == *k.pressed) {
    // Pressed at x 30 with its left edge at 440 and dropped at x 100, the label would start at 510
    // and snaps to 506.
    target.move(snap(globDragStartLeft + x - globDragStartX),
                snap(globDragStartTop + y - globDragStartY));
    boundAndStore(kind, target, index);
  }
  // Also reached when the drop hit another label of the same kind: nothing moves, but the drag is
  // over.
  endLabelDrag(ge, kind);
  if (kind != Kind::Free) endHoldTimer();
}

void lblGP_MouseDown(int index, int button, int, platform::Twips x, platform::Twips y) {
  press(Kind::Free, index, button, x, y);
}
void lblSigName_MouseDown(int index, int button, int, platform::Twips x, platform::Twips y) {
  press(Kind::Name, index, button, x, y);
}
void lblSigState_MouseDown(int index, int button, int, platform::Twips x, platform::Twips y) {
  press(Kind::State, index, button, x, y);
}

void lblGP_MouseMove(int index, int, int, platform::Twips x, platform::Twips y) {
  moveOver(Kind::Free, index, x, y);
}
void lblSigName_MouseMove(int index, int, int, platform::Twips x, platform::Twips y) {
  moveOver(Kind::Name, index, x, y);
}
void lblSigState_MouseMove(int index, int, int, platform::Twips x, platform::Twips y) {
  moveOver(Kind::State, index, x, y);
}

// The clean-up after a pop-up menu: the default pointer.
void lblGP_Click(int) { Taster_CiscenjeNakonZatvaranjaPopUpMenija(); }
void lblSigName_Click(int) { Taster_CiscenjeNakonZatvaranjaPopUpMenija(); }
void lblSigState_Click(int) { Taster_CiscenjeNakonZatvaranjaPopUpMenija(); }

void lblGP_DragDrop(int index, platform::Control& source, platform::Twips x, platform::Twips y) {
  drop(Kind::Free, index, source, x, y);
}
void lblSigName_DragDrop(int index, platform::Control& source, platform::Twips x,
                         platform::Twips y) {
  drop(Kind::Name, index, source, x, y);
}
void lblSigState_DragDrop(int index, platform::Control& source, platform::Twips x,
                          platform::Twips y) {
  drop(Kind::State, index, source, x, y);
}

void lblSigState_DblClick(int index) {
  guarded("lblSigState_DblClick[frmGE]", [&] {
    FrmGE& ge = *frmGE;
    globSelLineConnIDX = index;
    // The state label carries the LineConn index, while the selection needs the row number, so the
    // first live row with that index is taken.
    for (std::int32_t row = 1; row <= Tp_LineScr.cur; ++row) {
      const LineScrRecord& seg = std::as_const(Tp_LineScr)[row];
      if (seg.VEntry == -1 && seg.IdxLineConn == index) {
        globSelLineScrIDX = row;
        break;
      }
    }
    // The form command finds its segment by the pressed state label: this one, whatever an
    // earlier press left there.
    globLblSigStateIDX = index;
    // Both sides are put in upper case, so the case of the prefix does not matter. A caption
    // shorter than two characters is allowed, and one with neither prefix stays as it is.
    const std::string prefix = upper(ge.lblSigState[index].caption().substr(0, 2));
    if (prefix == upper(globStateBinPrefix)) {
      Taster_mnu_PM_Canvas_SigState("HEX", "DblClk");
    } else if (prefix == upper(globStateHexPrefix)) {
      Taster_mnu_PM_Canvas_SigState("BIN", "DblClk");
    }
  });
}

void labelDropOnCanvas(platform::Twips x, platform::Twips y) {
  FrmGE& ge = *frmGE;
  for (const Kind kind : kDropOrder) {
    const KindInfo& k = info(kind);
    // At most one label is dropped per call: the first kind being dragged is finished and the loop
    // is left.
    if (ge.*k.flag != -1) continue;
    const std::int32_t index = *k.pressed;
    if ((ge.*k.labels).loaded(index)) {
      platform::Label& label = (ge.*k.labels)[index];
      // Here x is a canvas position, so only the grip point is taken off: dropped at 540 after a
      // grip at 30, the label would start at 510 and snaps to 506.
      label.move(snap(x - globDragStartX), snap(y - globDragStartY));
      boundAndStore(kind, label, index);
    }
    // Stands outside the test above, so the drag also ends when the label is no longer loaded.
    endLabelDrag(ge, kind);
    endHoldTimer();
    return;
  }
}

}  // namespace kel
