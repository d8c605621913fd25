// Dragging a grabbed segment in the Move Signal mode (signals/move_signal_drag.h).
#include "signals/move_signal_drag.h"

#include <algorithm>

#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "design/line_geometry.h"
#include "editor/frm_ge.h"
#include "platform/rounding.h"
#include "render/line_segments.h"
#include "render/render_values.h"
#include "signals/move_signal_press.h"

namespace kel {
namespace {

// The press point along an axis, unchanged for the whole drag.
std::int32_t pressAlong(bool x) { return x ? mHWxStart : mHWyStart; }

// The far limits that labels keep from the right and bottom canvas edges (whole twips). The
// right margin serves both axes here.
struct LabelLimits {
  std::int32_t x = 0, y = 0;
  std::int32_t width = 0, height = 0;
};
LabelLimits labelLimits() {
  const FrmGE& ge = frmGE.get();
  LabelLimits l;
  l.width = roundHalfEven(ge.picHW.width());
  l.height = roundHalfEven(ge.picHW.height());
  l.x = l.width - globCanvasMarginRight - globCanvasMargin;
  l.y = l.height - globCanvasMarginRight - globLineMarginExtra - globCanvasMargin;
  return l;
}

// The pointer limited to the allowed range. With an empty range (lo above hi) a pointer below lo
// gives lo, one equal to lo leaves the segment at `old`, any other gives hi.
std::int32_t limitedPointer(std::int32_t p, std::int32_t lo, std::int32_t hi, std::int32_t old) {
  if (p < lo) return lo;
  if (p > hi) return p == lo ? old : hi;
  return p;
}

// A label of the dragged segment moved by the segment along one axis: kept inside the label
// margins, then back at its press offset where that fits.
std::int32_t ownLabel(bool x, std::int32_t pos, std::int32_t size, std::int32_t line,
                      std::int32_t offset, const LabelLimits& l) {
  if (x) {
    const std::int32_t low = globCanvasMargin / 2;
    if (pos < low) pos = low;
    if (pos + size > l.x + low) pos = l.x + low - size;
    return fn_KompenzacijaKorekcijeLabelPosition("X", offset, line, pos, size, l.x);
  }
  const std::int32_t low = globCanvasMargin;
  if (pos < low) pos = low;
  if (pos + size > l.y) pos = l.y - size;
  return fn_KompenzacijaKorekcijeLabelPosition("Y", offset, line, pos, size, l.y);
}

void moveDot(std::int16_t dot, std::int32_t x, std::int32_t y) {
  if (dot <= 0) return;
  platform::ControlArray<platform::Shape>& dots = frmGE.get().shpConn;
  if (!dots.loaded(dot)) return;
  platform::Shape& shape = dots[dot];
  shape.move(x + globConnSpotOffsetX, y + globConnSpotOffsetY);
}

// The labels of the segment before (`pre`) or after the dragged one, whose touching end moved.
void neighbourLabels(bool x, bool pre, std::int32_t row, std::int32_t far, std::int32_t pointer) {
  FrmGE& ge = frmGE.get();
  const MoveSigPressValues& v = moveSigPress;
  LineScrRecord& r = Tp_LineScr[row];
  const std::int16_t idx = r.IdxLineConn;
  const char* word = pre ? "PRE" : "POSLE";
  const std::int16_t dir = pre ? (x ? v.mPrevDirX : v.mPrevDirY) : (x ? v.mNextDirX : v.mNextDirY);
  const std::string axis = x ? "X" : "Y";
  if (ge.lblSigName.loaded(idx)) {
    platform::Label& name = ge.lblSigName[idx];
    const std::int32_t start = pre ? (x ? v.mPrevLSNameLeft0 : v.mPrevLSNameTop0)
                                   : (x ? v.mNextLSNameLeft0 : v.mNextLSNameTop0);
    const std::int32_t size = roundHalfEven(x ? name.width() : name.height());
    const std::int32_t pos =
        fn_MoveSignal_PomeranjeSusednogLabelSignal(axis, word, dir, start, far, size, pointer);
    x ? name.setLeft(pos) : name.setTop(pos);
    Restauracija_XY_lineSigNameNot(idx);
    (x ? r.LSNameX : r.LSNameY) = pos;
  }
  const std::int32_t lss = pre ? v.mPrevLSSRow : v.mNextLSSRow;
  if (lss >= 1 && ge.lblSigState.loaded(idx)) {
    platform::Label& state = ge.lblSigState[idx];
    const std::int32_t start = pre ? (x ? v.mPrevLSStateLeft0 : v.mPrevLSStateTop0)
                                   : (x ? v.mNextLSStateLeft0 : v.mNextLSStateTop0);
    const std::int32_t size = x ? fn_LSS_EffectiveWidth(idx, lss) : roundHalfEven(state.height());
    const std::int32_t pos =
        fn_MoveSignal_PomeranjeSusednogLabelSignal(axis, word, dir, start, far, size, pointer);
    x ? state.setLeft(pos) : state.setTop(pos);
    LineSSRecord& record = T_LineSS[lss];
    (x ? record.LabSigStateX : record.LabSigStateY) = pos;
  }
}

// The segment before (`pre`) or after the dragged one: its touching end goes to (x, y); for a
// straight drag its labels follow along the moving axis.
void neighbour(bool pre, std::int32_t x, std::int32_t y, const char* tip) {
  const std::int16_t sel = pre ? globMoveSigPrevRow : globMoveSigNextRow;
  if (sel == -1) return;
  const std::int32_t row = Tp_SelLineScr[sel].Putanja;
  LineScrRecord& r = Tp_LineScr[row];
  platform::Line& line = frmGE.get().LineConn[r.IdxLineConn];
  if (pre) {
    line.setEnds(line.x1(), line.y1(), x, y);
    r.X2 = x;
    r.Y2 = y;
  } else {
    line.setEnds(x, y, line.x2(), line.y2());
    r.X1 = x;
    r.Y1 = y;
  }
  const std::string t = tip;
  if (t != "VERT" && t != "HORI") return;
  const bool alongX = t == "VERT";
  const double farEnd = pre ? (alongX ? line.x1() : line.y1()) : (alongX ? line.x2() : line.y2());
  neighbourLabels(alongX, pre, row, roundHalfEven(farEnd), alongX ? mHWx2 : mHWy2);
}

// The ends of the signal's branches that lie on the dragged segment, now from (x1, y1) to
// (x2, y2). A straight drag moves each end along the moving axis to the segment; a slanted one
// shifts it by (dx, dy), so that it stays on the segment.
void attachedRows(const char* tip, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                  std::int32_t y2, std::int32_t dx, std::int32_t dy) {
  FrmGE& ge = frmGE.get();
  const bool slanted = std::string(tip) == "KOSA";
  for (std::int32_t k = 1; k <= Tp_MoveSigLL_cur; ++k) {
    MoveSigLLRow& ll = Tp_MoveSigLL[k];
    const bool start = ll.SegEnd == 0;
    std::int32_t& ex = start ? ll.X1 : ll.X2;
    std::int32_t& ey = start ? ll.Y1 : ll.Y2;
    const bool alongX = ll.Tip == "HORI";
    if (slanted) {
      ex += dx;
      ey += dy;
    } else if (alongX) {
      ex = start ? x1 : x2;
    } else {
      ey = start ? y1 : y2;
    }
    moveDot(ll.IDXshpConn, ex, ey);
    LineScrRecord& r = Tp_LineScr[ll.IDXTp_LineScr];
    platform::Line& line = ge.LineConn[ll.IDXLineConn];
    if (start) {
      line.setEnds(ex, ey, line.x2(), line.y2());
      r.X1 = ex;
      r.Y1 = ey;
    } else {
      line.setEnds(line.x1(), line.y1(), ex, ey);
      r.X2 = ex;
      r.Y2 = ey;
    }
    if (slanted) continue;
    const double farEnd =
        alongX ? (start ? line.x2() : line.x1()) : (start ? line.y2() : line.y1());
    picHW_MouseMove_MoveSignal_MoveSelLine_Tp_MoveSigLL(
        alongX ? "X" : "Y", k, roundHalfEven(farEnd), alongX ? mHWx2 : mHWy2);
  }
}

}  // namespace

void picHW_MouseMove_MoveSignal_MoveSelLine() {
  guarded("picHW_MouseMove_MoveSignal_MoveSelLine[frmGE]", [&] {
    const LabelLimits limits = labelLimits();
    const std::int32_t idx = globSelLineConnIDX;
    if (idx == -1 || globSelLineScrIDX <= 0) return;
    FrmGE& ge = frmGE.get();
    const MoveSigPressValues& v = moveSigPress;
    platform::Line& segment = ge.LineConn[idx];
    std::int32_t x1 = roundHalfEven(segment.x1()), y1 = roundHalfEven(segment.y1());
    std::int32_t x2 = roundHalfEven(segment.x2()), y2 = roundHalfEven(segment.y2());
    platform::Label* name = ge.lblSigName.loaded(idx) ? &ge.lblSigName[idx] : nullptr;
    std::int32_t nameLeft = name ? roundHalfEven(name->left()) : 0;
    std::int32_t nameTop = name ? roundHalfEven(name->top()) : 0;
    const std::int32_t nameW = name ? roundHalfEven(name->width()) : 0;
    const std::int32_t nameH = name ? roundHalfEven(name->height()) : 0;
    const bool hasState = globMoveSigLSSRow >= 1 && ge.lblSigState.loaded(idx);
    platform::Label* state = hasState ? &ge.lblSigState[idx] : nullptr;
    std::int32_t stateLeft = state ? roundHalfEven(state->left()) : 0;
    std::int32_t stateTop = state ? roundHalfEven(state->top()) : 0;
    const std::int32_t stateH = state ? roundHalfEven(state->height()) : 0;
    const std::int32_t stateW = state ? fn_LSS_EffectiveWidth(idx, globMoveSigLSSRow) : 0;

    const std::string& tip = globSelLineTip;
    std::int32_t dx = 0, dy = 0;
    if (tip == "VERT") {
      const std::int32_t x = limitedPointer(mHWx2, globMoveSigXmin, globMoveSigXmax, x1);
      dx = x - x1;
      x1 = x2 = x;
      nameLeft = ownLabel(true, nameLeft + dx, nameW, x, v.mLSNameOffX, limits);
      if (state) stateLeft = ownLabel(true, stateLeft + dx, stateW, x, v.mLSStateOffX, limits);
    } else if (tip == "HORI") {
      const std::int32_t y = limitedPointer(mHWy2, globMoveSigYmin, globMoveSigYmax, y1);
      dy = y - y1;
      y1 = y2 = y;
      nameTop = ownLabel(false, nameTop + dy, nameH, y, v.mLSNameOffY, limits);
      if (state) stateTop = ownLabel(false, stateTop + dy, stateH, y, v.mLSStateOffY, limits);
    } else if (tip == "KOSA") {
      // Free movement by the pointer's movement, but both ends stay on the canvas: a move that
      // would take an end out of it goes only as far as the edge (never back in further than the
      // segment already lay).
      const std::int32_t left = globCanvasMargin, top = globCanvasMargin;
      const std::int32_t right = limits.width - globCanvasMarginRight - globCanvasMargin;
      const std::int32_t bottom =
          limits.height - globCanvasMarginBottom - globLineMarginExtra - globCanvasMargin;
      dx = mHWx2 - mHWx1;
      dy = mHWy2 - mHWy1;
      dx = std::min(std::max(dx, std::min(0, left - std::min(x1, x2))),
                    std::max(0, right - std::max(x1, x2)));
      dy = std::min(std::max(dy, std::min(0, top - std::min(y1, y2))),
                    std::max(0, bottom - std::max(y1, y2)));
      x1 += dx;
      x2 += dx;
      y1 += dy;
      y2 += dy;
      nameLeft += dx;
      nameTop += dy;
    }

    segment.setEnds(x1, y1, x2, y2);
    if (name) {
      name->move(nameLeft, nameTop);
      Restauracija_XY_lineSigNameNot(idx);
    }
    if (state) state->move(stateLeft, stateTop);
    LineScrRecord& row = Tp_LineScr[globSelLineScrIDX];
    row.X1 = x1;
    row.Y1 = y1;
    row.X2 = x2;
    row.Y2 = y2;
    if (name) {
      row.LSNameX = nameLeft;
      row.LSNameY = nameTop;
    }
    if (state) {
      LineSSRecord& record = T_LineSS[globMoveSigLSSRow];
      record.LabSigStateX = stateLeft;
      record.LabSigStateY = stateTop;
    }

    if (globMoveSigEndDots == -1) {
      moveDot(globMoveSigSc1, x1, y1);
      moveDot(globMoveSigSc2, x2, y2);
    }

    // The neighbours keep their far ends: the line stays joined.
    neighbour(true, x1, y1, tip.c_str());
    neighbour(false, x2, y2, tip.c_str());
    attachedRows(tip.c_str(), x1, y1, x2, y2, dx, dy);

    mHWx1 = mHWx2;
    mHWy1 = mHWy2;
  });
}

void picHW_MouseMove_MoveSignal_MoveSelLine_Tp_MoveSigLL(const std::string& axis, std::int32_t row,
                                                         std::int32_t far, std::int32_t pointer) {
  guarded("picHW_MouseMove_MoveSignal_MoveSelLine_Tp_MoveSigLL[frmGE]", [&] {
    if (axis != "X" && axis != "Y") return;
    const bool x = axis == "X";
    FrmGE& ge = frmGE.get();
    const MoveSigLLRow& ll = Tp_MoveSigLL[row];
    const std::int16_t idx = ll.IDXLineConn;
    if (ge.lblSigName.loaded(idx)) {
      platform::Label& name = ge.lblSigName[idx];
      const std::int32_t size = roundHalfEven(x ? name.width() : name.height());
      const std::int32_t pos = fn_MoveSignal_PomeranjeSusednogLabelSignal(
          axis, ll.PrePosle, ll.Smer, ll.LSNamePos, far, size, pointer);
      x ? name.setLeft(pos) : name.setTop(pos);
      Restauracija_XY_lineSigNameNot(idx);
      LineScrRecord& r = Tp_LineScr[ll.IDXTp_LineScr];
      (x ? r.LSNameX : r.LSNameY) = pos;
    }
    if (ll.IDXLabelSS > 0 && ge.lblSigState.loaded(idx)) {
      platform::Label& state = ge.lblSigState[idx];
      const std::int32_t size =
          x ? fn_LSS_EffectiveWidth(idx, ll.IDXLabelSS) : roundHalfEven(state.height());
      const std::int32_t pos = fn_MoveSignal_PomeranjeSusednogLabelSignal(
          axis, ll.PrePosle, ll.Smer, ll.LSStatePos, far, size, pointer);
      x ? state.setLeft(pos) : state.setTop(pos);
      LineSSRecord& record = T_LineSS[ll.IDXLabelSS];
      (x ? record.LabSigStateX : record.LabSigStateY) = pos;
    }
  });
}

std::int32_t fn_MoveSignal_PomeranjeSusednogLabelSignal(const std::string& axis,
                                                        const std::string& word,
                                                        std::int16_t direction, std::int32_t start,
                                                        std::int32_t far, std::int32_t size,
                                                        std::int32_t pointer) {
  return guarded("fn_MoveSignal_PomeranjeSusednogLabelSignal[frmGE]", [&]() -> std::int32_t {
    const bool x = axis == "X";
    const std::int32_t s = globLabelSpacing;
    const std::int32_t b = start, d = size, f = far, e = pointer;
    const std::int32_t p = pressAlong(x);
    const bool pre = word == "PRE";
    // The end point is the high end for direction 1: the previous segment moves its end point,
    // the next one its start point.
    const bool highEndMoves = pre == (direction == 1);
    const std::int32_t threshold = pre ? f + s : f - s;
    std::int32_t result = b;
    if (highEndMoves) {
      // The label lies beyond the moving end on the high side: it keeps the spacing beyond the
      // pointer, but no nearer the far end than the spacing.
      const bool farBelow = pre ? f < b - s : f <= b - s;
      const bool pointerBelow = p > b + d + s ? e <= b - s : e < b - s;
      if (farBelow && pointerBelow) result = e < threshold ? f + s : e + s;
    } else {
      const std::int32_t farEdge = b + d + s;
      const bool applies =
          (f > farEdge && e > farEdge) || (p > farEdge && f >= farEdge && e >= farEdge);
      if (applies) result = e > threshold ? f - d - s : e - d - s;
    }
    const std::int32_t lo = x ? globMoveSigXmin : globMoveSigYmin;
    const std::int32_t hi = x ? globMoveSigXmax : globMoveSigYmax;
    if (e <= lo) {
      result = std::max(result, b < lo ? b : lo + s);
    } else if (e >= hi) {
      result = std::min(result, hi < b + d + s ? b : hi - d - s);
    }
    return result;
  });
}

std::int32_t fn_KompenzacijaKorekcijeLabelPosition(const std::string& axis, std::int32_t offset,
                                                   std::int32_t line, std::int32_t position,
                                                   std::int32_t size, std::int32_t limit) {
  return guarded("fn_KompenzacijaKorekcijeLabelPosition[frmGE]", [&]() -> std::int32_t {
    if (axis != "X" && axis != "Y") return position;
    const bool x = axis == "X";
    const FrmGE& ge = frmGE.get();
    const double extent = x ? ge.picHW.width() : ge.picHW.height();
    const std::int32_t low = x ? globCanvasMargin / 2 : globCanvasMargin;
    const std::int32_t back = line + offset;
    if ((line < 0.33 * extent && back > low) || (line > 0.67 * extent && back + size < limit))
      return back;
    return position;
  });
}

}  // namespace kel
