// The group alignment and the label alignment commands (commands/alignment.h).
#include "commands/alignment.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "design/line_geometry.h"
#include "editor/frm_ge.h"
#include "editor/object_drag.h"
#include "editor/object_mouse.h"
#include "editor/popup_closing.h"
#include "platform/rounding.h"
#include "platform/services.h"
#include "render/inversion_circles.h"
#include "render/line_segments.h"
#include "render/selection_frames.h"
#include "signals/label_bounds.h"
#include "simulation/run_control.h"

namespace kel {

namespace {

constexpr std::int32_t kLabelGrid = 15;

// Words other than these two count as vertical in placeOnAxis, so its callers let only the four
// edge words through.
bool horizontalWord(const std::string& word) { return word == "Left" || word == "Right"; }
bool edgeWord(const std::string& word) {
  return word == "Left" || word == "Right" || word == "Top" || word == "Bottom";
}

// The group display goes: the rubber band and every corner mark.
void removeGroupDisplay(FrmGE& ge) {
  ge.shpGrpObjSelect.setVisible(false);
  globGroupSelectOn = 0;
  globGroupSelectTracking = 0;
  Sub_shpEdgeObjSelect(0, 0, 0, 0, 0, "DelAll", true);
}

// The inversion circles of `object` drawn again at its place and brought to the front.
void redrawInversionCircles(std::int32_t object) {
  // The circles are built from the stored placement, so callers write the new Left or Top before
  // calling this. The old circles go first, otherwise the new ones would be added to them.
  Object_ObjNotSign_DelZOrder("DEL", object, 0);
  Object_ObjNotSign_Create(object);
  Object_ObjNotSign_DelZOrder("ZOrder", object, 0);
}

// Puts the object of placement `row` at `coordinate` on the word's axis; true when it moved.
bool placeOnAxis(FrmGE& ge, const std::string& word, std::int32_t row, std::int32_t coordinate) {
  ScrObjRecord& placement = Ti_ScrObj[row];
  const std::int32_t object = placement.ID_T_Obj;
  const std::int32_t before = horizontalWord(word) ? placement.Left : placement.Top;
  // A sub-module has a frame, a caption and a mark that must travel with its picture, so it has
  // its own mover. The coordinate is passed twice because the mover keeps only the one that
  // belongs to the word's axis.
  if (std::as_const(T_Object)[object].ID_T_TObj == kTypeSubModule) {
    Taster_mnu_PM_Special_Alignment_MoveSubModule(word, row, coordinate, coordinate);
  } else {
    // The record below is updated even when no picture is loaded for the placement.
    if (ge.imgObject.loaded(placement.ImageIDX)) {
      platform::Image& picture = ge.imgObject[placement.ImageIDX];
      if (horizontalWord(word)) {
        picture.setLeft(coordinate);
      } else {
        picture.setTop(coordinate);
      }
    }
    (horizontalWord(word) ? placement.Left : placement.Top) = coordinate;
    redrawInversionCircles(object);
  }
  // The record is read again instead of being compared with the requested coordinate, because the
  // sub-module mover stores what the picture really reports. A member already on the edge gives
  // false.
  return (horizontalWord(word) ? placement.Left : placement.Top) != before;
}

void align(FrmGE& ge, const std::string& word) {
  // Without the reference picture nothing changes: the group display stays and the previous undo
  // is kept.
  if (!ge.imgObject.loaded(globAlignRefImageIDX)) return;
  const platform::Image& reference = ge.imgObject[globAlignRefImageIDX];
  // The four edges are taken once, before any member moves, so that all members are lined up on
  // the same values.
  const std::int32_t L = roundHalfEven(reference.left());
  const std::int32_t T = roundHalfEven(reference.top());
  const std::int32_t R = roundHalfEven(reference.left() + reference.width());
  const std::int32_t B = roundHalfEven(reference.top() + reference.height());
  std::vector<AlignUndoEntry> moved;
  bool changed = false;
  for (std::int32_t row = 1; row <= Ti_ScrObj.cur; ++row) {
    if (std::as_const(Ti_ScrObj)[row].VEntry != -1) continue;
    const ScrObjRecord& placement = std::as_const(Ti_ScrObj)[row];
    const std::int32_t object = placement.ID_T_Obj;
    // Aux1 has two uses: 1 marks a member to be aligned, and once the member is handled the field
    // holds its old coordinate.
    if (!T_Object.isLive(object) || std::as_const(T_Object)[object].Aux1 != 1) continue;
    // Set inside the loop, so that an alignment that finds no member leaves the word of the
    // previous undo in place, just as the entry list is left below.
    globUndoKind = 1;
    globAlignUndoWord = word;
    const std::int32_t old = horizontalWord(word) ? placement.Left : placement.Top;
    T_Object[object].Aux1 = old;
    // Recorded before the move, and also for a member that turns out to be in line already.
    moved.push_back({row, object, old});
    // The size of the shown picture counts: a placement's own Width and Height are kept up to
    // date only for resized modules.
    std::int32_t width = placement.Width, height = placement.Height;
    if (ge.imgObject.loaded(placement.ImageIDX)) {
      width = roundHalfEven(ge.imgObject[placement.ImageIDX].width());
      height = roundHalfEven(ge.imgObject[placement.ImageIDX].height());
    }
    std::int32_t target = 0;
    if (word == "Left") target = L;
    if (word == "Top") target = T;
    // Right and Bottom line up the far edges, so the member's own size is taken off: with R at
    // 3000, a picture 600 wide gets Left 2400.
    if (word == "Right") target = R - width;
    if (word == "Bottom") target = B - height;
    // The call stands before the ||; the other way round, the first member that moved would keep
    // the remaining ones from being placed.
    changed = placeOnAxis(ge, word, row, target) || changed;
  }
  if (!moved.empty()) globAlignUndoEntries = std::move(moved);
  removeGroupDisplay(ge);
  // Members that were all in line already do not mark the project as changed.
  if (changed) globProjectChanged = -1;
}

void undo(FrmGE& ge) {
  const std::string word = globAlignUndoWord;
  bool changed = false;
  // The word is empty after one undo, so a second one in a row moves nothing and only removes the
  // group display.
  if (edgeWord(word)) {
    for (const AlignUndoEntry& entry : globAlignUndoEntries) {
      // Rows and objects may have been deleted or reused since the alignment. An entry counts only
      // while its row is live and still places the same object; otherwise a stranger would be
      // moved.
      if (!Ti_ScrObj.isLive(entry.row) || !T_Object.isLive(entry.object) ||
          std::as_const(Ti_ScrObj)[entry.row].ID_T_Obj != entry.object) {
        continue;
      }
      T_Object[entry.object].Aux1 = entry.oldCoordinate;
      changed = placeOnAxis(ge, word, entry.row, entry.oldCoordinate) || changed;
    }
  }
  globAlignUndoWord.clear();
  globAlignUndoEntries.clear();
  removeGroupDisplay(ge);
  if (changed) globProjectChanged = -1;
}

// "VERT", "HORI" or empty (slanted or a single point).
std::string orientationOf(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  const bool sameX = x1 == x2;
  const bool sameY = y1 == y2;
  // Exactly one axis must be equal: (100,50)-(100,400) gives VERT, while two identical points give
  // neither word.
  if (sameX && !sameY) return "VERT";
  if (sameY && !sameX) return "HORI";
  return "";
}

// The steps shared by the name and the state label: measure, show the bounds, align, move.
// Returns true when the label moved onto its segment.
bool alignLabel(FrmGE& ge, platform::Label& label, const std::string& word) {
  // Callers check labelReady first; the label and the segment are both taken at this index without
  // another test.
  const std::int32_t index = globSelLineConnIDX;
  std::int32_t left = roundHalfEven(label.left());
  std::int32_t top = roundHalfEven(label.top());
  // The alignment uses the size of the text, not that of the label control, which may be larger
  // than its caption.
  const std::int32_t tw =
      roundHalfEven(platform::services().textWidth(label.font(), label.caption()));
  const std::int32_t th =
      roundHalfEven(platform::services().textHeight(label.font(), label.caption()));
  // Comes before the test of the orientation, so it is also done for a slanted segment whose label
  // then stays where it is.
  lblSigName_Granica(index, roundHalfEven(label.width()), roundHalfEven(label.height()));
  const platform::Line& segment = ge.LineConn[index];
  const std::int32_t x1 = roundHalfEven(segment.x1()), y1 = roundHalfEven(segment.y1());
  const std::int32_t x2 = roundHalfEven(segment.x2()), y2 = roundHalfEven(segment.y2());
  const std::string orientation = orientationOf(x1, y1, x2, y2);
  if (orientation.empty() || (word != "AlignToLine" && word != "AlignToCenter")) return false;
  const AlignedLeftTop aligned = Taster_mnu_PM_Canvas_LsnLss_AlignLeftTop(
      word, orientation, left, top, tw, th, x1, y1, x2, y2);
  // The aligned place is only a proposal. The place to use comes back in globClampX and
  // globClampY, which are read straight after the call.
  shpGrpObjSelect_Granice(aligned.left, aligned.top, tw, th);
  left = globClampX;
  top = globClampY;
  label.move(left, top);
  // True means that the label was placed, even if it was there already, so callers then mark the
  // project as changed.
  return true;
}

bool labelReady(const platform::ControlArray<platform::Label>& labels) {
  return globSelLineConnIDX > 0 && labels.loaded(globSelLineConnIDX) &&
         frmGE->LineConn.loaded(globSelLineConnIDX);
}

}  // namespace

void Taster_mnu_PM_Special_Alignment(const std::string& word) {
  guarded("Taster_mnu_PM_Special_Alignment", [&] {
    FrmGE* window = frmGE.ifLoaded();
    if (window == nullptr) {
      // Without the editor window nothing is shown to align; an undo is dropped.
      if (word == "Undo") {
        globAlignUndoWord.clear();
        globAlignUndoEntries.clear();
      }
      return;
    }
    FrmGE& ge = *window;
    if (edgeWord(word)) {
      align(ge, word);
    } else if (word == "Cancel") {
      removeGroupDisplay(ge);
    } else if (word == "Undo") {
      undo(ge);
    }
    // Runs for every word once the editor window is loaded, even when the reference picture was
    // missing.
    Simulacija_Refresh("RestWithoutLoad");
  });
}

void Taster_mnu_PM_Special_Alignment_MoveSubModule(const std::string& word, std::int32_t row,
                                                   std::int32_t newLeft, std::int32_t newTop) {
  guarded("Taster_mnu_PM_Special_Alignment_MoveSubModule", [&] {
    FrmGE& ge = *frmGE;
    ScrObjRecord& placement = Ti_ScrObj[row];
    // The coordinate off the word's axis is replaced by the present one, which makes its shift
    // zero. From Left 900, the word "Left" with newLeft 300 gives dx -600 and dy 0.
    if (horizontalWord(word)) newTop = placement.Top;
    if (word == "Top" || word == "Bottom") newLeft = placement.Left;
    const std::int32_t dx = newLeft - placement.Left;
    const std::int32_t dy = newTop - placement.Top;
    const std::int16_t index = placement.ImageIDX;
    if (!ge.imgObject.loaded(index)) {
      placement.Left = newLeft;
      placement.Top = newTop;
      return;
    }
    platform::Image& picture = ge.imgObject[index];
    // Kept before the move, because the last call of this function needs the old place as well.
    const std::int32_t oldLeft = roundHalfEven(picture.left());
    const std::int32_t oldTop = roundHalfEven(picture.top());
    // Everything is shifted by the difference rather than set to the target, so the parts keep
    // their distances. The record then follows the picture: record 900, picture 905 and target 300
    // leave both at 305.
    picture.move(picture.left() + dx, picture.top() + dy);
    picture.zOrder(0);
    placement.Top = roundHalfEven(picture.top());
    placement.Left = roundHalfEven(picture.left());
    // The circles are drawn again at the new place, not only brought forward, so that they stay
    // on their connectors.
    redrawInversionCircles(placement.ID_T_Obj);
    // Frame, caption and open-mode mark share the picture's index, but each may be absent and is
    // tested by itself.
    if (ge.shpObject.loaded(index)) {
      platform::Shape& frame = ge.shpObject[index];
      frame.move(frame.left() + dx, frame.top() + dy);
      frame.zOrder(0);
    }
    if (ge.lblObject.loaded(index)) {
      platform::Label& caption = ge.lblObject[index];
      caption.move(caption.left() + dx, caption.top() + dy);
      caption.zOrder(0);
    }
    if (ge.shpOpenMode.loaded(index)) {
      platform::Shape& mark = ge.shpOpenMode[index];
      mark.move(mark.left() + dx, mark.top() + dy);
      mark.zOrder(0);
    }
    // Mind the order of the arguments: the new place goes in as top, left, but the old one as
    // left, top.
    gMoveObject_PomeranjeSpSubModule(row, roundHalfEven(picture.top()),
                                     roundHalfEven(picture.left()), roundHalfEven(picture.width()),
                                     oldLeft, oldTop);
  });
}

std::int32_t fn_AlignSnap(double v) {
  const std::int32_t whole = roundHalfEven(v);
  std::int32_t steps = whole / kLabelGrid;
  // Integer division cuts towards zero, so a negative value off the grid needs one step more to go
  // down: -20 gives -1, then -2, hence -30. A value on the grid, such as -30, stays.
  if (whole % kLabelGrid != 0 && whole < 0) --steps;
  return steps * kLabelGrid;
}

AlignedLeftTop Taster_mnu_PM_Canvas_LsnLss_AlignLeftTop(const std::string& word,
                                                        const std::string& orientation,
                                                        std::int32_t left, std::int32_t top,
                                                        std::int32_t tw, std::int32_t th,
                                                        std::int32_t x1, std::int32_t y1,
                                                        std::int32_t x2, std::int32_t y2) {
  AlignedLeftTop result{left, top};
  return guarded("Taster_mnu_PM_Canvas_LsnLss_AlignLeftTop", [&]() -> AlignedLeftTop {
    const bool centre = word == "AlignToCenter";
    if (word != "AlignToLine" && !centre) return result;
    if (orientation == "VERT") {
      // Puts the middle of the text on the line, then snaps: x1 1000 and tw 300 give 850, which
      // becomes 840.
      result.left = fn_AlignSnap(x1 - tw / 2.0);
      // Only AlignToCenter moves the label along the segment. The smaller end and the absolute
      // length make the drawing direction irrelevant: ends 300 and 1500 with th 200 give 800,
      // snapped to 795.
      if (centre) result.top = fn_AlignSnap(std::min(y1, y2) + (std::abs(y1 - y2) - th) / 2.0);
    } else if (orientation == "HORI") {
      result.top = fn_AlignSnap(y1 - th / 2.0);
      if (centre) result.left = fn_AlignSnap(std::min(x1, x2) + (std::abs(x1 - x2) - tw) / 2.0);
    }
    return result;
  });
}

void Taster_mnu_PM_Canvas_SigName_Align(const std::string& word) {
  guarded("Taster_mnu_PM_Canvas_SigName_Align", [&] {
    FrmGE& ge = *frmGE;
    if (labelReady(ge.lblSigName)) {
      platform::Label& label = ge.lblSigName[globSelLineConnIDX];
      if (alignLabel(ge, label, word)) {
        Restauracija_XY_lineSigNameNot(globSelLineConnIDX);
        // The label itself has moved by now; without a live segment record only the storing of its
        // place is left out.
        if (Tp_LineScr.isLive(globSelLineScrIDX)) {
          LineScrRecord& segment = Tp_LineScr[globSelLineScrIDX];
          segment.LSNameX = roundHalfEven(label.left());
          segment.LSNameY = roundHalfEven(label.top());
        }
        BazaPodataka_Tp_LineScr_u_T_Line();
        globProjectChanged = -1;
      }
    }
  });
  // Stands outside the guarded body, so the clean-up also follows when no label was ready or none
  // was moved.
  Taster_CiscenjeNakonZatvaranjaPopUpMenija();
}

void Taster_mnu_PM_Canvas_SigState_Align(const std::string& word) {
  guarded("Taster_mnu_PM_Canvas_SigState_Align", [&] {
    FrmGE& ge = *frmGE;
    if (labelReady(ge.lblSigState)) {
      platform::Label& label = ge.lblSigState[globSelLineConnIDX];
      if (alignLabel(ge, label, word)) {
        for (std::int32_t r = 1; r <= T_LineSS.cur; ++r) {
          if (!T_LineSS.isLive(r)) continue;
          const LineSSRecord& state = std::as_const(T_LineSS)[r];
          // The label index alone does not identify the row, since a row of another screen may
          // hold the same number; the line must also belong to the shown screen. The line's
          // liveness is tested before its record is read.
          if (state.IDX_LabSigState != globSelLineConnIDX || !T_Line.isLive(state.ID_T_Line) ||
              std::as_const(T_Line)[state.ID_T_Line].ID_T_Scr != Screen_ID_show) {
            continue;
          }
          T_LineSS[r].LabSigStateX = roundHalfEven(label.left());
          T_LineSS[r].LabSigStateY = roundHalfEven(label.top());
          break;
        }
        globProjectChanged = -1;
      }
    }
  });
  Taster_CiscenjeNakonZatvaranjaPopUpMenija();
}

// Only the entries go; globAlignUndoWord is not touched here, and an undo over the empty list
// moves nothing.
void resetAlignmentValues() { globAlignUndoEntries.clear(); }

// The words are compared literally, so a misspelt one here would only refresh the display.
void AlignGroupLeft() { Taster_mnu_PM_Special_Alignment("Left"); }
void AlignGroupRight() { Taster_mnu_PM_Special_Alignment("Right"); }
void AlignGroupTop() { Taster_mnu_PM_Special_Alignment("Top"); }
void AlignGroupBottom() { Taster_mnu_PM_Special_Alignment("Bottom"); }
void CancelGroupAlignment() { Taster_mnu_PM_Special_Alignment("Cancel"); }
void AlignNameLabelToLine() { Taster_mnu_PM_Canvas_SigName_Align("AlignToLine"); }
void AlignNameLabelToCenter() { Taster_mnu_PM_Canvas_SigName_Align("AlignToCenter"); }
void AlignStateLabelToLine() { Taster_mnu_PM_Canvas_SigState_Align("AlignToLine"); }
void AlignStateLabelToCenter() { Taster_mnu_PM_Canvas_SigState_Align("AlignToCenter"); }

}  // namespace kel
