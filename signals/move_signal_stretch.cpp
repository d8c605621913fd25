// Changing the length of an end segment in the Move Signal mode, and its release.
#include "signals/move_signal_stretch.h"

#include <cmath>
#include <cstdlib>

#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "design/line_geometry.h"
#include "editor/frm_ge.h"
#include "platform/rounding.h"
#include "render/line_segments.h"
#include "signals/move_signal_press.h"

namespace kel {
namespace {

// A label follows a moving end this much farther out than the label spacing.
constexpr std::int32_t kFollowGap = 30;

std::int32_t limited(std::int32_t v, std::int32_t lo, std::int32_t hi) {
  if (v < lo) v = lo;
  if (v > hi) v = hi;  // an empty range: the highest wins
  return v;
}

template <typename T>
int sign(T v) {
  return (v > 0) - (v < 0);
}

// One axis of a step. `x` picks the axis; a1/a2 are the anchors of the line's start and end.
void stepAxis(bool x, std::int32_t anchorStart, std::int32_t anchorEnd) {
  // A negative anchor marks an end that is not armed on this axis. With both negative the axis is
  // left untouched, so the caller can run both axes without knowing which one is being stretched.
  // If both were set, the start end would be the one that moves.
  if (anchorStart < 0 && anchorEnd < 0) return;
  FrmGE& ge = frmGE.get();
  const std::int32_t idx = globSelLineConnIDX;
  platform::Line& segment = ge.LineConn[idx];
  const bool startMoves = anchorStart >= 0;
  // The displacement counts from the press and is added to the anchor, not to the end's present
  // coordinate, so repeated steps do not add up and an end held at a limit comes away again when
  // the pointer returns. Anchor 1200, press at 1210 and pointer at 1500 give 1490, if the range
  // allows it.
  const std::int32_t delta = x ? globDragX - mHWx1 : globDragY - mHWy1;
  const std::int32_t n =
      limited((startMoves ? anchorStart : anchorEnd) + delta, x ? globMoveSigXmin : globMoveSigYmin,
              x ? globMoveSigXmax : globMoveSigYmax);
  if (x) {
    startMoves ? segment.setX1(n) : segment.setX2(n);
    // Placed from the coordinate the segment now holds, so the marker stops at the range limit
    // together with the end.
    ge.shpGrpObjSelect.setLeft((startMoves ? segment.x1() : segment.x2()) - globEndMarkerOffset);
  } else {
    startMoves ? segment.setY1(n) : segment.setY2(n);
    ge.shpGrpObjSelect.setTop((startMoves ? segment.y1() : segment.y2()) - globEndMarkerOffset);
  }
  // The end that stays put; the label rule needs it beside the moving end.
  const std::int32_t fixed = roundHalfEven(x ? (startMoves ? segment.x2() : segment.x1())
                                             : (startMoves ? segment.y2() : segment.y1()));
  const std::string axis = x ? "X" : "Y";
  const std::int32_t press = x ? mHWx1 : mHWy1;
  LineScrRecord& row = Tp_LineScr[globSelLineScrIDX];
  if (ge.lblSigName.loaded(idx)) {
    platform::Label& name = ge.lblSigName[idx];
    const std::int32_t start0 = x ? moveSigPress.mLSNameLeft0 : moveSigPress.mLSNameTop0;
    const std::int32_t size = roundHalfEven(x ? name.width() : name.height());
    const std::int32_t pos =
        fn_MoveSignal_PomeranjeLabelSignal_Rastezanje(axis, start0, fixed, size, n, press);
    // The position is kept as press value plus shift, so that the release can shorten the shift
    // and rebuild the position without the press record.
    globStretchLblSigNamePos = start0;
    globStretchLblSigNameShift = pos - start0;
    x ? name.setLeft(pos) : name.setTop(pos);
    Restauracija_XY_lineSigNameNot(idx);
    (x ? row.LSNameX : row.LSNameY) = pos;
  }
  // A row below 1 means there is no state label record to update; the test comes first so that
  // T_LineSS is not indexed with it.
  if (globMoveSigLSSRow >= 1 && ge.lblSigState.loaded(idx)) {
    platform::Label& state = ge.lblSigState[idx];
    const std::int32_t start0 = x ? moveSigPress.mLSStateLeft0 : moveSigPress.mLSStateTop0;
    const std::int32_t size =
        x ? fn_LSS_EffectiveWidth(idx, globMoveSigLSSRow) : roundHalfEven(state.height());
    const std::int32_t pos =
        fn_MoveSignal_PomeranjeLabelSignal_Rastezanje(axis, start0, fixed, size, n, press);
    globStretchLblSigStatePos = start0;
    globStretchLblSigStateShift = pos - start0;
    x ? state.setLeft(pos) : state.setTop(pos);
    LineSSRecord& record = T_LineSS[globMoveSigLSSRow];
    (x ? record.LabSigStateX : record.LabSigStateY) = pos;
  }
}

// Copies both ends from the line control into the screen row, rounded because the control can hold
// fractions. It has to run after the control has moved. Label positions are not covered here; they
// are written where the labels are moved.
void storeSegment() {
  const platform::Line& segment = frmGE.get().LineConn[globSelLineConnIDX];
  LineScrRecord& row = Tp_LineScr[globSelLineScrIDX];
  row.X1 = roundHalfEven(segment.x1());
  row.Y1 = roundHalfEven(segment.y1());
  row.X2 = roundHalfEven(segment.x2());
  row.Y2 = roundHalfEven(segment.y2());
}

// The minimum length along one axis. Returns how far the stretched end moved back (0 none).
std::int32_t minimumAxis(bool x) {
  platform::Line& segment = frmGE.get().LineConn[globSelLineConnIDX];
  // The test below is strict, so a length equal to the minimum passes. A shorter one becomes twice
  // the minimum: a tolerance of 40 gives a minimum of 120 and a new length of 240.
  const std::int32_t lmin = 3 * globLineHitTolerance;
  const double c1 = x ? segment.x1() : segment.y1();
  const double c2 = x ? segment.x2() : segment.y2();
  if (!(std::fabs(c1 - c2) < lmin)) return 0;
  const std::int32_t anchorStart = x ? globMoveSigStretchX1 : globMoveSigStretchY1;
  const std::int32_t anchorEnd = x ? globMoveSigStretchX2 : globMoveSigStretchY2;
  const std::int32_t press = x ? mHWx1 : mHWy1;
  // The side of the fixed end the stretched end goes to: where the press lay; a press level with
  // it would leave no length, so then the side the end lay on at the press (or the high one).
  const auto side = [&](double against, std::int32_t anchor, double fixed) {
    int s = sign(press - against);
    if (s == 0) s = sign(anchor - fixed);
    return s == 0 ? 1 : s;
  };
  // Stays 0 when neither end is armed on this axis, even if the segment is short.
  std::int32_t f = 0;
  if (anchorStart > -1) {
    const std::int32_t old = roundHalfEven(c1);
    const double v = c2 + 2 * lmin * side(c2, anchorStart, c2);
    x ? segment.setX1(v) : segment.setY1(v);
    // Negative when the end went to a higher coordinate. With the fixed end at 1000, the start end
    // at 1050, the press at 1400 and a minimum of 120, the end goes to 1240 and f is 1050 - 1240 =
    // -190.
    f = old - roundHalfEven(v);
  }
  if (anchorEnd > -1) {
    const std::int32_t old = roundHalfEven(c2);
    const double v = c1 + 2 * lmin * side(c2, anchorEnd, c1);
    x ? segment.setX2(v) : segment.setY2(v);
    f = old - roundHalfEven(v);
  }
  return f;
}

// A label that had followed the end at least as far moves back with it.
std::int32_t pulledBack(std::int32_t shift, std::int32_t f) {
  // Sign and size must both agree. If f is -190, a shift of -350 becomes -160, which matches an
  // end that went from 1400 to 1240; a shift of -100 is smaller than the correction and stays. An
  // f of 0 changes nothing.
  if ((f < 0 && shift <= f) || (f > 0 && f <= shift)) return shift - f;
  return shift;
}

}  // namespace

std::int32_t fn_MoveSignal_PomeranjeLabelSignal_Rastezanje(const std::string& axis,
                                                           std::int32_t start, std::int32_t fixed,
                                                           std::int32_t size, std::int32_t moving,
                                                           std::int32_t press) {
  return guarded("fn_MoveSignal_PomeranjeLabelSignal_Rastezanje[frmGE]", [&]() -> std::int32_t {
    const std::int32_t s = globLabelSpacing;
    const std::int32_t g = s + kFollowGap;
    const bool x = axis == "X";
    const std::int32_t lo = x ? globMoveSigXmin : globMoveSigYmin;
    const std::int32_t hi = x ? globMoveSigXmax : globMoveSigYmax;
    // The press side of the fixed end decides which label edge counts. Here the label lies on the
    // high side, so its near edge is compared. With fixed 1000, start 1600 and a spacing of 10,
    // moving 1560 leaves 1600, moving 1300 gives 1340 and moving 900 gives 1010.
    if (press >= fixed) {
      if (fixed >= start - g || moving >= start - g) return start;
      const std::int32_t m = std::max(lo, fixed);
      return moving > m ? moving + g : m + s;
    }
    // On the low side the far edge, start + size, faces the line. With fixed 1000, start 200, size
    // 100 and a spacing of 10, moving 300 leaves 200, moving 500 gives 360 and moving 1100 gives
    // 890.
    if (start + size + g >= fixed || start + size + g >= moving) return start;
    const std::int32_t m = std::min(hi, fixed);
    return moving < m ? moving - size - g : m - size - s;
  });
}

void picHW_MouseMove_MoveSignal_Rastezanje() {
  guarded("picHW_MouseMove_MoveSignal_Rastezanje[frmGE]", [&] {
    stepAxis(true, globMoveSigStretchX1, globMoveSigStretchX2);
    stepAxis(false, globMoveSigStretchY1, globMoveSigStretchY2);
    // Stored once after both axes, so the row receives the complete geometry of this step.
    storeSegment();
  });
}

void picHW_MouseUp_ZabranaNulteDimenzijeLinije() {
  guarded("picHW_MouseUp_ZabranaNulteDimenzijeLinije", [&] {
    FrmGE& ge = frmGE.get();
    const std::int32_t idx = globSelLineConnIDX;
    const bool vert = globSelLineTip == "VERT";
    if (vert || globSelLineTip == "HORI") {
      // A vertical segment has its length along y. Other values of globSelLineTip skip the minimum
      // and go straight to storeSegment.
      const bool x = !vert;
      // Comes first because f decides how far both labels go back, and because storeSegment must
      // read the corrected end.
      const std::int32_t f = minimumAxis(x);
      LineScrRecord& row = Tp_LineScr[globSelLineScrIDX];
      const std::int32_t name = pulledBack(globStretchLblSigNameShift, f);
      if (name != globStretchLblSigNameShift && ge.lblSigName.loaded(idx)) {
        globStretchLblSigNameShift = name;
        const std::int32_t pos = globStretchLblSigNamePos + name;
        x ? ge.lblSigName[idx].setLeft(pos) : ge.lblSigName[idx].setTop(pos);
        Restauracija_XY_lineSigNameNot(idx);
        (x ? row.LSNameX : row.LSNameY) = pos;
      }
      const std::int32_t state = pulledBack(globStretchLblSigStateShift, f);
      if (globMoveSigLSSRow > 0 && state != globStretchLblSigStateShift &&
          ge.lblSigState.loaded(idx)) {
        globStretchLblSigStateShift = state;
        const std::int32_t pos = globStretchLblSigStatePos + state;
        x ? ge.lblSigState[idx].setLeft(pos) : ge.lblSigState[idx].setTop(pos);
        LineSSRecord& record = T_LineSS[globMoveSigLSSRow];
        (x ? record.LabSigStateX : record.LabSigStateY) = pos;
      }
    }
    storeSegment();
  });
}

// With the shifts at 0, pulledBack returns them unchanged, so a release without a preceding step
// leaves the labels where they are.
void resetMoveSignalStretchValues() {
  globStretchLblSigNamePos = globStretchLblSigNameShift = 0;
  globStretchLblSigStatePos = globStretchLblSigStateShift = 0;
}

}  // namespace kel
