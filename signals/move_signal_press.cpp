// The Move Signal press: grabbing a segment and the range it may move in
// (signals/move_signal_press.h).
#include "signals/move_signal_press.h"

#include <charconv>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/type_codes.h"
#include "design/defragment.h"
#include "design/line_geometry.h"
#include "editor/frm_ge.h"
#include "platform/rounding.h"
#include "render/line_hit_test.h"
#include "render/selected_line_table.h"

namespace kel {
namespace {

// How far a connection spot stays from the corners of its side (twips).
constexpr std::int32_t kSpotCornerMargin = 40;

// The members of a comma-separated list, empty ones included.
std::vector<std::string_view> members(const std::string& text) {
  // The views point into text, so they hold only while that string lives unchanged. Empty text
  // gives one empty member, not an empty list, and "a,,b" gives three.
  std::vector<std::string_view> out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    // At the last member comma is npos, so the count comes out far too large; substr cuts it to
    // what is left. That is why the npos test can wait until after the append.
    out.emplace_back(std::string_view(text).substr(start, comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return out;
}

// A member read as a whole number (blanks around allowed); false when it is none.
bool wholeNumber(std::string_view text, std::int64_t& value) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // std::from_chars takes a minus sign but no plus sign, so a leading plus is dropped here.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole member must be used up: "12x" fails although from_chars has already stored 12 in
  // value. Callers must therefore test the result before they read value.
  return error == std::errc() && end == text.data() + text.size();
}

// The coordinate of a segment along the moving axis.
std::int32_t a1(const LineScrRecord& r, bool vert) { return vert ? r.X1 : r.Y1; }
// A vertical segment moves sideways, so its moving axis is x; otherwise it is y. Passing the
// negated flag gives the coordinate along the segment instead, which the stretch code relies on.
std::int32_t a2(const LineScrRecord& r, bool vert) { return vert ? r.X2 : r.Y2; }
std::int32_t a1(const SelLineScrRecord& r, bool vert) { return vert ? r.X1 : r.Y1; }
std::int32_t a2(const SelLineScrRecord& r, bool vert) { return vert ? r.X2 : r.Y2; }

// Together with lower this narrows a range and cannot widen it, so limits from several sources can
// be applied in any order and the tightest one stays.
void raise(std::int32_t& lo, std::int32_t v) {
  if (lo < v) lo = v;
}
void lower(std::int32_t& hi, std::int32_t v) {
  if (hi > v) hi = v;
}

// An index with no loaded label gives 0 instead of touching the control, so a segment without a
// label needs no check by the caller.
std::int32_t labelLeft(platform::ControlArray<platform::Label>& labels, std::int32_t index) {
  return labels.loaded(index) ? roundHalfEven(labels[index].left()) : 0;
}
std::int32_t labelTop(platform::ControlArray<platform::Label>& labels, std::int32_t index) {
  return labels.loaded(index) ? roundHalfEven(labels[index].top()) : 0;
}

// Equal coordinates count as direction 1, so a vertical segment gets 1 for x and a horizontal one
// gets 1 for y.
std::int16_t direction(std::int32_t from, std::int32_t to) { return from <= to ? 1 : 2; }

// A: the canvas rectangle.
void canvasRange() {
  // Overwrites all four limits, so it has to run before anything narrows them. The axis along the
  // segment keeps these canvas limits until a stretch narrows it.
  const FrmGE& ge = frmGE.get();
  const float w = static_cast<float>(ge.picHW.width());
  const float h = static_cast<float>(ge.picHW.height());
  globMoveSigXmin = globCanvasMargin;
  globMoveSigXmax = roundHalfEven(w - globCanvasMarginRight - globCanvasMargin);
  globMoveSigYmin = globCanvasMargin;
  globMoveSigYmax =
      roundHalfEven(h - globCanvasMarginBottom - globLineMarginExtra - globCanvasMargin);
}

// B: room towards the objects at the line's ends, for a grabbed second or next-to-last segment.
void objectEnds(bool vert, std::int32_t& lo, std::int32_t& hi, std::int32_t c) {
  const std::int32_t m = globCanvasMargin;
  // The grabbed segment drags a corner of its neighbour along. When that neighbour is the line's
  // first or last segment and sits on an object, the corner must stay on its present side of the
  // object end, with the clearance between them.
  const std::int32_t n = Tp_SelLineScr_cur;
  if (globSelSegmentRow == 2) {
    const SelLineScrRecord& s = Tp_SelLineScr[1];
    const LineScrRecord& screen = Tp_LineScr[s.Putanja];
    const bool onObject = T_Line[s.Line].Tip_od == "O";
    std::int32_t minC = 0, maxC = 0;
    // The clearance goes to the side on which the first segment leaves the object: minC when it
    // runs towards higher coordinates, maxC when it runs towards lower ones.
    if (onObject) (a1(screen, vert) < a2(screen, vert) ? minC : maxC) = globConnClearance;
    // With the object end at 1000, the corner at 600 and a clearance of 100, the grabbed segment
    // may go from the canvas margin up to 900. Plain assignment is enough here, because lo and hi
    // still hold the canvas limits.
    if (a1(s, vert) > a2(s, vert)) {
      lo = m;
      if (onObject) hi = a1(s, vert) - maxC;
    } else {
      if (onObject) lo = a1(s, vert) + minC;
      hi = c;
    }
  }
  // In a line of three segments the middle one is both second and next to last, so this block may
  // find limits already set by the block above. It therefore narrows with raise and lower instead
  // of assigning.
  if (globSelSegmentRow == n - 1) {
    const SelLineScrRecord& t = Tp_SelLineScr[n];
    const LineScrRecord& screen = Tp_LineScr[t.Putanja];
    const bool onObject = T_Line[t.Line].Tip_do == "O";
    std::int32_t minC = 0, maxC = 0;
    if (onObject) (a2(screen, vert) < a1(screen, vert) ? minC : maxC) = globConnClearance;
    if (a1(t, vert) > a2(t, vert)) {
      // Mirror of the start case: the object end is now the segment's second point. With that end
      // at 300 and a clearance of 100, lo becomes at least 400.
      if (onObject) raise(lo, a2(t, vert) + minC);
      lower(hi, c);
    } else {
      raise(lo, m);
      if (onObject) lower(hi, a2(t, vert) - maxC);
    }
  }
}

// C: within the segment of another line on which an end of the line lies.
void lineEnds(bool vert, std::int32_t& lo, std::int32_t& hi) {
  // The two rows below are filled by gMoveSignal_IDX_Tp_LineScr_N during the same press; without
  // its -1 flag they may still describe an earlier grab.
  if (globMoveSigEndDots != -1) return;
  for (const std::int32_t row : {globMoveSigScl1Row, globMoveSigScl2Row}) {
    if (row < 0) continue;
    // This call rewrites globEndClearLow and globEndClearHigh for the given row, so it must come
    // straight before the limits that use them. Its return value is not needed here.
    picHW_MouseDown_fnGraniceDozvoljenogKretanjaLinije_Korekcija(row, vert ? "X" : "Y");
    const LineScrRecord& r = Tp_LineScr[row];
    if (a1(r, vert) > a2(r, vert)) {
      raise(lo, a2(r, vert) + globEndClearLow);
      lower(hi, a1(r, vert) - globEndClearHigh);
    } else {
      // For a carrying segment from 200 to 800 whose high end is on an object, a clearance of 100
      // gives the range 200 to 700.
      raise(lo, a1(r, vert) + globEndClearLow);
      lower(hi, a2(r, vert) - globEndClearHigh);
    }
  }
}

// The Tp_LineScr row of the grabbed segment, through the selected line.
std::int32_t grabbedScreenRow() {
  // Putanja holds the Tp_LineScr row a selected-line row was copied from. If the selected-line
  // table does not contain the grabbed control index, the row found by the hit test is used.
  for (std::int32_t r = 1; r <= Tp_SelLineScr_cur; ++r)
    if (Tp_SelLineScr[r].IdxLineConn == globSelLineConnIDX) return Tp_SelLineScr[r].Putanja;
  return globSelLineScrIDX;
}

// D: the ends of segments of the same signal that lie on the grabbed segment.
void attachedSegments() {
  // The table is refilled from row 1 by resetting its count; rows beyond the count keep old
  // contents and must not be read.
  Tp_MoveSigLL_cur = 0;
  const LineScrRecord& g = Tp_LineScr[grabbedScreenRow()];
  const std::int32_t signal = T_Line[Tp_LineScr[globSelLineScrIDX].Line].ID_T_Sig;
  FrmGE& ge = frmGE.get();
  for (std::int32_t i = 1; i <= Tp_LineScr.cur; ++i) {
    const LineScrRecord& row = Tp_LineScr[i];
    if (row.VEntry != -1 || T_Line[row.Line].ID_T_Sig != signal) continue;
    // Both ends are tested separately, so a segment with both ends on the grabbed one takes two
    // rows. Ends beyond the 4096 usable rows are skipped.
    for (std::uint8_t end = 0; end <= 1; ++end) {
      const std::int16_t dot = end == 0 ? row.sc1 : row.sc2;
      const std::int16_t on = end == 0 ? row.scl1 : row.scl2;
      if (on != globSelLineConnIDX || dot <= 0 || Tp_MoveSigLL_cur >= 4096) continue;
      MoveSigLLRow& ll = Tp_MoveSigLL[++Tp_MoveSigLL_cur];
      // An attached segment is taken to be perpendicular to the grabbed one: a grabbed segment
      // with equal x values gives "HORI", anything else "VERT".
      ll.Tip = g.X1 == g.X2 ? "HORI" : "VERT";
      const bool vertRow = ll.Tip == "VERT";
      ll.Smer = (vertRow ? g.Y1 <= g.Y2 : g.X1 <= g.X2) ? 1 : 2;
      ll.IDXLineConn = row.IdxLineConn;
      ll.IDXshpConn = dot;
      ll.X1 = row.X1;
      ll.Y1 = row.Y1;
      ll.X2 = row.X2;
      ll.Y2 = row.Y2;
      ll.SegEnd = end;
      ll.IDXLabelSS = 0;
      // The first live state label on the shown screen with this control index is taken.
      // IDXLabelSS stays 0 when there is none.
      for (std::int32_t s = 1; s <= T_LineSS.cur; ++s) {
        const LineSSRecord& label = T_LineSS[s];
        if (label.VEntry == -1 && T_Line[label.ID_T_Line].ID_T_Scr == Screen_ID_show &&
            label.IDX_LabSigState == ll.IDXLineConn) {
          ll.IDXLabelSS = s;
          break;
        }
      }
      ll.LSNamePos = vertRow ? labelTop(ge.lblSigName, ll.IDXLineConn)
                             : labelLeft(ge.lblSigName, ll.IDXLineConn);
      // LSStatePos is written only when a state label was found, so readers must check IDXLabelSS
      // before using it.
      if (ll.IDXLabelSS > 0)
        ll.LSStatePos = vertRow ? labelTop(ge.lblSigState, ll.IDXLineConn)
                                : labelLeft(ge.lblSigState, ll.IDXLineConn);
      ll.IDXTp_LineScr = i;
      // Along the moving axis of the grabbed segment: x for a "HORI" row, y for a "VERT" row.
      const bool rising = vertRow ? row.Y1 < row.Y2 : row.X1 < row.X2;
      // "POSLE" means the segment's body lies on the higher-coordinate side of the junction. A
      // start on the grabbed segment with x running from 300 to 700 gives it, and so does an end
      // there with x falling from 700 to 300.
      ll.PrePosle = (end == 0) == rising ? "POSLE" : "PRE";
    }
  }
}

// E: junctions on the attached segments.
void dotsOnAttached(bool vert, std::int32_t& lo, std::int32_t& hi) {
  const LineScrRecord& g = Tp_LineScr[grabbedScreenRow()];
  for (std::int32_t k = 1; k <= Tp_MoveSigLL_cur; ++k) {
    const MoveSigLLRow& ll = Tp_MoveSigLL[k];
    // For each attached segment, j is the point on the grabbed segment and f the far end. Moving
    // the grabbed segment lengthens or shortens the attached one between them, so it must not pass
    // another junction found on that stretch.
    const std::int32_t jx = ll.SegEnd == 0 ? ll.X1 : ll.X2;
    const std::int32_t jy = ll.SegEnd == 0 ? ll.Y1 : ll.Y2;
    const std::int32_t fx = ll.SegEnd == 0 ? ll.X2 : ll.X1;
    const std::int32_t fy = ll.SegEnd == 0 ? ll.Y2 : ll.Y1;
    const std::int32_t ja = vert ? jx : jy;
    const std::int32_t fa = vert ? fx : fy;
    for (std::int32_t d = 1; d <= Tp_DotLineScr_cur; ++d) {
      const LineScrRecord& dot = Tp_DotLineScr[d];
      if (dot.scl1 != ll.IDXLineConn && dot.scl2 != ll.IDXLineConn) continue;
      // The start coordinate is enough for a segment parallel to the grabbed one, since both its
      // ends share the same value on the moving axis.
      const std::int32_t at = a1(dot, vert);
      for (const std::int16_t sc : {dot.sc1, dot.sc2}) {
        if (sc <= 0) continue;
        // A junction level with the grabbed segment gives no side by itself, so the far end
        // decides. If the attached segment runs from 500 to 900 and the dot is at 500, hi becomes
        // 500 and movement towards the far end is blocked.
        if (a1(g, vert) == at) {
          if (ja < fa && hi > ja) hi = at;
          if (ja > fa && lo < ja) lo = at;
        } else if (a1(g, vert) < at) {
          lower(hi, at);
        } else {
          raise(lo, at);
        }
      }
    }
  }
}

// F: junctions on the segments before and after the grabbed one.
void dotsOnNeighbours(bool vert, std::int32_t& lo, std::int32_t& hi) {
  const LineScrRecord& g = Tp_LineScr[globSelLineScrIDX];
  // The neighbours are taken from the adjacent Tp_LineScr rows, which relies on a line's segments
  // standing next to each other after the compaction at the start of the press. The selected-line
  // rows only tell whether a neighbour exists.
  const bool hasPrev = globMoveSigPrevRow != -1 && globSelLineScrIDX > 1;
  const bool hasNext = globMoveSigNextRow != -1 && globSelLineScrIDX < Tp_LineScr.cur;
  const LineScrRecord* p = hasPrev ? &Tp_LineScr[globSelLineScrIDX - 1] : nullptr;
  const LineScrRecord* n = hasNext ? &Tp_LineScr[globSelLineScrIDX + 1] : nullptr;
  const auto limit = [&](const LineScrRecord& d, std::int32_t corner) {
    const std::int32_t at = a1(d, vert);
    for (const std::int16_t sc : {d.sc1, d.sc2}) {
      if (sc <= 0) continue;
      // The corner passed in is the neighbour's far end. With the grabbed segment and the junction
      // both at 500 and the far end at 900, hi becomes 500, so the junction cannot be left behind
      // on the shortened neighbour.
      if (a1(g, vert) == at) {
        if (corner > at) hi = at;
        if (corner < at) lo = at;
      } else if (a1(g, vert) < at) {
        lower(hi, at);
      } else {
        raise(lo, at);
      }
    }
  };
  for (std::int32_t i = 1; i <= Tp_LineScr.cur; ++i) {
    const LineScrRecord& d = Tp_LineScr[i];
    if (d.VEntry != -1) continue;
    // The far end is the start of the previous segment but the end of the next one, hence a1 in
    // this call and a2 in the other.
    if (p != nullptr && (d.scl1 == p->IdxLineConn || d.scl2 == p->IdxLineConn))
      limit(d, a1(*p, vert));
    if (n != nullptr && (d.scl1 == n->IdxLineConn || d.scl2 == n->IdxLineConn))
      limit(d, a2(*n, vert));
  }
}

// The ends of the line: a first or last segment on an object other than a sub-module without
// ports cannot move; one on another line follows its dots.
void lineEnd(std::int16_t endNo, const std::string& tip, std::int32_t object, std::int32_t row) {
  if (tip == "O") {
    // An empty Stanje_Out_ps marks the sub-module as having no ports; its end may slide along the
    // side. Neither branch puts globMoveSigDrag back to -1, so one fixed end is enough to hold a
    // single-segment line.
    const ObjectRecord& o = T_Object[object];
    if (o.ID_T_TObj == kTypeSubModule && o.Stanje_Out_ps.empty())
      picHW_MouseDown_MoveSignal_NPMogranicenja(object, endNo);
    else
      globMoveSigDrag = 0;
  } else if (tip == "L") {
    // A free end, type "V", matches neither branch and adds no limit at this point.
    gMoveSignal_IDX_Tp_LineScr_N(row);
  }
}

// Step 12 to 16: the label positions and directions the drag and the release need.
void labelsAtPress() {
  MoveSigPressValues& v = moveSigPress;
  FrmGE& ge = frmGE.get();
  // The rows are cleared first because the state positions below are written only where a label is
  // found. A reader must check the matching row before using them, since values from an earlier
  // press can remain.
  globMoveSigLSSRow = v.mPrevLSSRow = v.mNextLSSRow = -1;
  const std::int32_t prevIdx =
      globMoveSigPrevRow >= 1 ? Tp_SelLineScr[globMoveSigPrevRow].IdxLineConn : -1;
  const std::int32_t nextIdx =
      globMoveSigNextRow >= 1 ? Tp_SelLineScr[globMoveSigNextRow].IdxLineConn : -1;
  for (std::int32_t s = 1; s <= T_LineSS.cur; ++s) {
    const LineSSRecord& label = T_LineSS[s];
    if (label.VEntry != -1 || T_Line[label.ID_T_Line].ID_T_Scr != Screen_ID_show) continue;
    // The scan does not stop at a match, so with several labels on one segment the last row
    // counts.
    if (label.IDX_LabSigState == globSelLineConnIDX) globMoveSigLSSRow = s;
    if (globMoveSigPrevRow >= 1 && label.IDX_LabSigState == prevIdx) v.mPrevLSSRow = s;
    if (globMoveSigNextRow >= 1 && label.IDX_LabSigState == nextIdx) v.mNextLSSRow = s;
  }
  const LineScrRecord& g = Tp_LineScr[globSelLineScrIDX];
  const std::int32_t idx = globSelLineConnIDX;
  v.mLSNameLeft0 = labelLeft(ge.lblSigName, idx);
  v.mLSNameTop0 = labelTop(ge.lblSigName, idx);
  // Offsets are measured from the segment's start point. A label at 540 on a segment starting at
  // 500 has offset 40, so adding the offset to a new start gives the label's new place.
  v.mLSNameOffX = v.mLSNameLeft0 - g.X1;
  v.mLSNameOffY = v.mLSNameTop0 - g.Y1;
  if (globMoveSigLSSRow >= 1) {
    v.mLSStateLeft0 = labelLeft(ge.lblSigState, idx);
    v.mLSStateTop0 = labelTop(ge.lblSigState, idx);
    v.mLSStateOffX = v.mLSStateLeft0 - g.X1;
    v.mLSStateOffY = v.mLSStateTop0 - g.Y1;
  }
  v.mSegDirX = v.mSegStateDirX = direction(g.X1, g.X2);
  v.mSegDirY = v.mSegStateDirY = direction(g.Y1, g.Y2);
  if (globMoveSigPrevRow >= 1) {
    // Putanja leads from the selected-line row to the screen row, whose coordinates give the
    // neighbour's direction.
    const LineScrRecord& p = Tp_LineScr[Tp_SelLineScr[globMoveSigPrevRow].Putanja];
    v.mPrevLSNameLeft0 = labelLeft(ge.lblSigName, prevIdx);
    v.mPrevLSNameTop0 = labelTop(ge.lblSigName, prevIdx);
    if (v.mPrevLSSRow >= 1) {
      v.mPrevLSStateLeft0 = labelLeft(ge.lblSigState, prevIdx);
      v.mPrevLSStateTop0 = labelTop(ge.lblSigState, prevIdx);
    }
    v.mPrevDirX = v.mPrevStateDirX = direction(p.X1, p.X2);
    v.mPrevDirY = v.mPrevStateDirY = direction(p.Y1, p.Y2);
  }
  if (globMoveSigNextRow >= 1) {
    const LineScrRecord& n = Tp_LineScr[Tp_SelLineScr[globMoveSigNextRow].Putanja];
    v.mNextLSNameLeft0 = labelLeft(ge.lblSigName, nextIdx);
    v.mNextLSNameTop0 = labelTop(ge.lblSigName, nextIdx);
    if (v.mNextLSSRow >= 1) {
      v.mNextLSStateLeft0 = labelLeft(ge.lblSigState, nextIdx);
      v.mNextLSStateTop0 = labelTop(ge.lblSigState, nextIdx);
    }
    v.mNextDirX = v.mNextStateDirX = direction(n.X1, n.X2);
    v.mNextDirY = v.mNextStateDirY = direction(n.Y1, n.Y2);
  }
}

}  // namespace

void picHW_MouseDown_MoveSignal() {
  guarded("picHW_MouseDown_MoveSignal[frmGE]", [&] {
    globMoveSigDrag = -1;
    globMoveSigEndDots = 0;
    globMoveSigStretch = 0;
    // Four blanks match neither "VERT" nor "HORI", so an orientation left from the last press
    // cannot steer this one.
    globSelLineTip = "    ";
    // Compaction must come first: the dot copies, the hit row and the Putanja links below all
    // depend on row numbers or contents that it may change.
    Defragmentation_Tp_LineScr();
    Tp_DotLineScr_cur = 0;
    for (std::int32_t row = 1; row <= Tp_LineScr.cur; ++row) {
      const LineScrRecord& r = Tp_LineScr[row];
      // Keeping just the segments with a dot saves dotsOnAttached from scanning the full table
      // once per attached segment.
      if (r.VEntry == -1 && (r.sc1 > 0 || r.sc2 > 0)) Tp_DotLineScr[++Tp_DotLineScr_cur] = r;
    }
    GraphEdit_IDX_Selected_Line();
    if (globSelLineScrIDX == -1) return;

    Tp_SelLineScr_cur = 0;
    // Row 0 means the grabbed segment was not copied into the table; the range step further down
    // is then skipped.
    globSelSegmentRow = 0;
    const std::int32_t line = Tp_LineScr[globSelLineScrIDX].Line;
    for (std::int32_t row = 1; row <= Tp_LineScr.cur; ++row) {
      const LineScrRecord& r = Tp_LineScr[row];
      if (r.VEntry != -1 || r.Line != line) continue;
      if (Tp_SelLineScr_cur >= 8192) break;  // beyond the selected-line table
      Slog_Tp_LineScr_U_Slog_Tp_SelLineScr(++Tp_SelLineScr_cur, row);
      // The grabbed segment is recognised by its control index, because its row in the
      // selected-line table differs from its screen row.
      if (r.IdxLineConn == globSelLineConnIDX)
        globSelSegmentRow = static_cast<std::int16_t>(Tp_SelLineScr_cur);
    }
    // Cleared at each grab so that -1 reliably tells that an end has no spot range; the merging
    // below tests for it.
    mNPObj = mNPConnPos = mNPBase = {-1, -1, -1};
    mNPMin = mNPMax = {-1, -1, -1, -1};

    const std::int32_t n = Tp_SelLineScr_cur;
    const LineRecord& first = T_Line[Tp_SelLineScr[1].Line];
    const LineRecord& last = T_Line[Tp_SelLineScr[n].Line];
    const std::string startType = first.Tip_od;
    const std::string endType = last.Tip_do;
    // A line with a single segment has row 1 equal to n, so both calls run and both ends can
    // restrict the move.
    if (globSelSegmentRow == 1) lineEnd(1, startType, first.OLV_od, 1);
    if (globSelSegmentRow == n) lineEnd(2, endType, last.OLV_do, n);

    if (mNPObj[1] > 0 || mNPObj[2] > 0) {
      // The two spot ranges are intersected, because one straight segment must fit both spots.
      // Ranges 140 to 460 and 240 to 600 give 240 to 460; with just one sub-module end, its own
      // range is taken.
      mNPMin[3] = mNPMin[1];
      mNPMax[3] = mNPMax[1];
      if (mNPObj[1] > 0 && mNPObj[2] > 0) {
        if (mNPMin[2] > mNPMin[3]) mNPMin[3] = mNPMin[2];
        if (mNPMax[2] < mNPMax[3]) mNPMax[3] = mNPMax[2];
      } else if (mNPObj[2] > 0) {
        mNPMin[3] = mNPMin[2];
        mNPMax[3] = mNPMax[2];
      }
    }

    if (globSelSegmentRow == 0) {
      globMoveSigPrevRow = globMoveSigNextRow = -1;
    } else {
      // These rows must be set before the range routine, which reads them to decide whether
      // neighbours with junctions exist.
      globMoveSigPrevRow = globSelSegmentRow == 1 ? -1 : globSelSegmentRow - 1;
      globMoveSigNextRow = globSelSegmentRow == n ? -1 : globSelSegmentRow + 1;
      picHW_MouseDown_fnGraniceDozvoljenogKretanjaLinije(startType, endType);
    }

    // The spot range is applied after the range routine, because canvasRange overwrites the limits
    // and would undo it. A vertical segment is limited in x and a horizontal one in y.
    if (mNPMax[3] > -1 || mNPMin[3] > -1) {
      if (globSelLineTip == "VERT") {
        raise(globMoveSigXmin, mNPMin[3]);
        lower(globMoveSigXmax, mNPMax[3]);
      } else if (globSelLineTip == "HORI") {
        raise(globMoveSigYmin, mNPMin[3]);
        lower(globMoveSigYmax, mNPMax[3]);
      }
    }
    labelsAtPress();
  });
}

void picHW_MouseDown_MoveSignal_NPMogranicenja(std::int32_t object, std::int16_t endNo) {
  guarded("picHW_MouseDown_MoveSignal_NPMogranicenja[frmGE]", [&] {
    // endNo indexes arrays whose element 0 is unused, so other values are rejected before the
    // first write.
    if (endNo != 1 && endNo != 2) throw subscriptOutOfRange();
    // The object is recorded even if no triple names the line; the minimum and maximum then stay
    // -1.
    mNPObj[endNo] = object;
    const std::vector<std::string_view> list =
        members(T_Module[T_Object[object].Grupa].NonPortConn);
    const std::int32_t line = Tp_LineScr[globSelLineScrIDX].Line;
    std::int32_t left = 0, top = 0, width = 0, height = 0;
    // Complete triples only: a tail shorter than three members names no spot.
    for (std::size_t p = 0; p + 2 < list.size(); p += 3) {
      std::int64_t member = 0;
      // In each triple the first member is the side and the second is the line. The search goes on
      // after a match, so a later triple for the same line replaces the earlier values.
      if (!wholeNumber(list[p + 1], member) || member != line) continue;
      for (std::int32_t s = 1; s <= Ti_ScrObj.cur; ++s) {
        const ScrObjRecord& place = Ti_ScrObj[s];
        if (place.VEntry != -1 || place.ID_T_Obj != object) continue;
        left = place.Left;
        top = place.Top;
        width = place.Width;
        height = place.Height;
        break;
      }
      // Stored before the side is parsed, so the list position is kept even when the side is not a
      // number.
      mNPConnPos[endNo] = static_cast<std::int32_t>(p);
      std::int64_t side = 0;
      if (!wholeNumber(list[p], side)) continue;
      // Sides 1 and 3 run vertically, so the spot slides in y. A box with Top 1000 and Height 600
      // gives base 1000 and the range 1040 to 1560.
      if (side == 1 || side == 3) {
        mNPBase[endNo] = top;
        mNPMin[endNo] = top + kSpotCornerMargin;
        mNPMax[endNo] = top + height - kSpotCornerMargin;
      } else if (side == 2 || side == 4) {
        mNPBase[endNo] = left;
        mNPMin[endNo] = left + kSpotCornerMargin;
        mNPMax[endNo] = left + width - kSpotCornerMargin;
      }
    }
  });
}

void gMoveSignal_IDX_Tp_LineScr_N(std::int32_t n) {
  guarded("gMoveSignal_IDX_Tp_LineScr_N[frmGE]", [&] {
    globMoveSigEndDots = -1;
    // n is a selected-line row, so Putanja is needed to reach the screen row. Both ends are read
    // from it, so calling this for either end of a single-segment line gives the same result.
    const LineScrRecord& r = Tp_LineScr[Tp_SelLineScr[n].Putanja];
    globMoveSigSc1 = r.sc1;
    globMoveSigSc2 = r.sc2;
    globMoveSigScl1Row = -1;
    globMoveSigScl2Row = -1;
    // scl1 and scl2 are control indices, which lineEnds cannot use directly; they are turned into
    // Tp_LineScr rows where the end has a dot.
    if (globMoveSigSc1 > 0) globMoveSigScl1Row = fn_izLabelSigIDX_Daj_Tp_LineSigIDX(r.scl1);
    if (globMoveSigSc2 > 0) globMoveSigScl2Row = fn_izLabelSigIDX_Daj_Tp_LineSigIDX(r.scl2);
  });
}

void picHW_MouseDown_fnGraniceDozvoljenogKretanjaLinije(const std::string& startType,
                                                        const std::string& endType) {
  guarded("picHW_MouseDown_fnGraniceDozvoljenogKretanjaLinije", [&] {
    const bool vert = globSelLineTip == "VERT";
    const bool hori = globSelLineTip == "HORI";
    if (vert || hori) {
      canvasRange();
      // lo and hi are references to the global limits on the moving axis, so each step below
      // narrows the limits the drag will use.
      std::int32_t& lo = vert ? globMoveSigXmin : globMoveSigYmin;
      std::int32_t& hi = vert ? globMoveSigXmax : globMoveSigYmax;
      // The canvas maximum is copied now because objectEnds needs it after hi, the same variable
      // by reference, may have been overwritten.
      const std::int32_t c = hi;
      objectEnds(vert, lo, hi, c);
      lineEnds(vert, lo, hi);
      // Must run before dotsOnAttached, which walks the table it fills. It also runs for a slanted
      // segment, since the length-change routine looks at the same table.
      attachedSegments();
      dotsOnAttached(vert, lo, hi);
      dotsOnNeighbours(vert, lo, hi);
    } else {
      attachedSegments();
    }
    picHW_MouseDown_fnGraniceDozvoljenogKretanjaLinije_PromenaDuzine(startType, endType);
  });
}

void picHW_MouseDown_fnGraniceDozvoljenogKretanjaLinije_PromenaDuzine(const std::string& startType,
                                                                      const std::string& endType) {
  guarded("picHW_MouseDown_fnGraniceDozvoljenogKretanjaLinije_PromenaDuzine", [&] {
    globMoveSigStretchX1 = globMoveSigStretchY1 = globMoveSigStretchX2 = globMoveSigStretchY2 = -1;
    globNewEndLineOK = 0;
    globCutEndLineOK = 0;
    enum class Kind { None, Start, End } kind = Kind::None;
    const bool vert = globSelLineTip == "VERT";
    const bool hori = globSelLineTip == "HORI";
    const std::int32_t n = Tp_SelLineScr_cur;
    const std::int32_t reach = 3 * globLineHitTolerance;
    // A stretch moves an end along the segment, so the limits are those of the other axis than in
    // the range routine: y for "VERT", x for "HORI".
    std::int32_t& lo = vert ? globMoveSigYmin : globMoveSigXmin;
    std::int32_t& hi = vert ? globMoveSigYmax : globMoveSigXmax;
    // Along the segment: y of a "VERT" one, x of a "HORI" one (a1/a2 take the other axis).
    const auto from = [&](const SelLineScrRecord& p) { return a1(p, !vert); };
    const auto to = [&](const SelLineScrRecord& p) { return a2(p, !vert); };
    const auto attached = [&](const MoveSigLLRow& ll) {
      return ll.SegEnd == 0 ? (vert ? ll.Y1 : ll.X1) : (vert ? ll.Y2 : ll.X2);
    };
    // A single segment: the commands act at its free end; with two free ends, at the end nearer
    // the press.
    const auto singleSegment = [&](const SelLineScrRecord& p, bool startTest) {
      globNewEndLineOK = -1;
      globEndLineAtStart = 0;
      // Unless both ends are free, startTest says which one is. With both free, x from 200 to 1000
      // and a press at 500 gives distances 300 and 500, so the start is chosen; a tie goes to the
      // end.
      if (startType != "V" || endType != "V") {
        if (startTest) globEndLineAtStart = -1;
      } else if (vert) {
        if (std::abs(p.Y1 - mHWy1) < std::abs(p.Y2 - mHWy1)) globEndLineAtStart = -1;
      } else if (hori) {
        if (std::abs(p.X1 - mHWx1) < std::abs(p.X2 - mHWx1)) globEndLineAtStart = -1;
      }
    };
    // The first pass looks at the line's first segment and the second at its last. A single
    // segment gets one pass in which both end tests apply.
    for (std::int32_t pass = 1; pass <= (n > 1 ? 2 : 1); ++pass) {
      const std::int32_t r = pass == 1 ? 1 : n;
      const SelLineScrRecord& p = Tp_SelLineScr[r];
      if (startType == "V" && globSelSegmentRow == r) {
        if (std::abs(p.X1 - mHWx1) < reach && std::abs(p.Y1 - mHWy1) < reach) {
          kind = Kind::Start;
          if (vert || hori) {
            if (endType == "O" && globSelSegmentRow == n) {
              // The stretched start must stop short of the object at the other end: with that end
              // at 800 and a clearance of 100, hi becomes 700.
              if (from(p) < to(p)) hi = to(p) - globConnClearance;
              if (to(p) < from(p)) lo = to(p) + globConnClearance;
            }
            // The start cannot be pulled past a junction on the segment.
            for (std::int32_t i = 1; i <= Tp_MoveSigLL_cur; ++i) {
              const std::int32_t v = attached(Tp_MoveSigLL[i]);
              if (from(p) < to(p))
                lower(hi, v);
              else if (from(p) > to(p))
                raise(lo, v);
            }
          }
        }
        // This depends on which segment was grabbed, not on how near the press was to the end. A
        // segment attached to it rules out both commands at the start of a longer line.
        if (r == 1 && n > 1 && Tp_MoveSigLL_cur == 0) {
          globCutEndLineOK = globNewEndLineOK = globEndLineAtStart = -1;
        } else if (r == 1 && n == 1) {
          singleSegment(p, true);
        }
      }
      if (endType == "V" && globSelSegmentRow == r) {
        if (std::abs(p.X2 - mHWx1) < reach && std::abs(p.Y2 - mHWy1) < reach) {
          // On a segment so short that the press is near both ends, this test runs later and the
          // end wins over the start.
          kind = Kind::End;
          if (vert || hori) {
            if (startType == "O" && globSelSegmentRow == 1) {
              if (from(p) < to(p)) lo = from(p) + globConnClearance;
              if (to(p) < from(p)) hi = from(p) - globConnClearance;
            }
            // Here the end moves, so the limits swap sides: for a rising segment the junction
            // nearest the end raises lo.
            for (std::int32_t i = 1; i <= Tp_MoveSigLL_cur; ++i) {
              const std::int32_t v = attached(Tp_MoveSigLL[i]);
              if (from(p) < to(p))
                raise(lo, v);
              else if (from(p) > to(p))
                lower(hi, v);
            }
          }
        }
        if (r == n && n > 1) {
          globNewEndLineOK = -1;
          globEndLineAtStart = 0;
          // An attached segment rules out the cut, while the new end line stays possible.
          if (Tp_MoveSigLL_cur == 0) globCutEndLineOK = -1;
        } else if (r == 1 && n == 1) {
          singleSegment(p, false);
        }
      }
    }

    FrmGE& ge = frmGE.get();
    if (kind != Kind::None) {
      // Stretching and moving exclude each other, so arming the stretch ends the drag.
      globMoveSigDrag = 0;
      globMoveSigStretch = -1;
      if (vert) ge.picHW.setMousePointer(platform::kPointerSizeNS);
      if (hori) ge.picHW.setMousePointer(platform::kPointerSizeWE);
      const platform::Line& segment = ge.LineConn[globSelLineConnIDX];
      const bool atStart = kind == Kind::Start;
      if (vert)
        (atStart ? globMoveSigStretchY1 : globMoveSigStretchY2) =
            roundHalfEven(atStart ? segment.y1() : segment.y2());
      if (hori)
        (atStart ? globMoveSigStretchX1 : globMoveSigStretchX2) =
            roundHalfEven(atStart ? segment.x1() : segment.x2());
      // The end marker: a square centred on the end, shown unless the press came from the
      // right button (the pop-up menu's preparation).
      platform::Shape& marker = ge.shpGrpObjSelect;
      marker.setTop((atStart ? segment.y1() : segment.y2()) - globEndMarkerOffset);
      marker.setLeft((atStart ? segment.x1() : segment.x2()) - globEndMarkerOffset);
      if (globMouseButton != platform::kRightButton) {
        marker.setHeight(2 * globEndMarkerOffset);
        marker.setWidth(2 * globEndMarkerOffset);
        marker.zOrder(0);
        marker.setVisible(true);
      }
    }
    // Only an end of the line itself stretches: a press near an inner corner, or on a slanted
    // segment, arms nothing.
    const bool startArmed = globMoveSigStretchX1 != -1 || globMoveSigStretchY1 != -1;
    const bool endArmed = globMoveSigStretchX2 != -1 || globMoveSigStretchY2 != -1;
    // In an ordinary press no end is armed, so this branch also hides a marker left visible by an
    // earlier press.
    if (!((startArmed && globSelSegmentRow == 1) || (endArmed && globSelSegmentRow == n))) {
      globMoveSigStretchX1 = globMoveSigStretchY1 = globMoveSigStretchX2 = globMoveSigStretchY2 =
          -1;
      globMoveSigStretch = 0;
      ge.shpGrpObjSelect.setVisible(false);
      ge.shpCircle.setVisible(false);
    }
  });
}

std::string picHW_MouseDown_fnGraniceDozvoljenogKretanjaLinije_Korekcija(std::int32_t row,
                                                                         const std::string& axis) {
  return guarded(
      "picHW_MouseDown_fnGraniceDozvoljenogKretanjaLinije_Korekcija", [&]() -> std::string {
        globEndClearLow = globEndClearHigh = 0;
        const LineScrRecord& r = Tp_LineScr[row];
        const bool vert = axis == "X";
        const LineRecord& line = T_Line[r.Line];
        // Works on copies, because the type is cleared below when this row is not the line's first
        // segment and T_Line must stay unchanged.
        std::string s = line.Tip_od;
        // The nearest live row before this one decides: if it belongs to the same line, this
        // segment starts at a corner and not on the object. This needs the rows of a line to be
        // adjacent.
        for (std::int32_t b = row - 1; b >= 1; --b) {
          if (Tp_LineScr[b].VEntry != -1) continue;
          if (Tp_LineScr[b].Line == r.Line) s.clear();
          break;
        }
        // The clearance goes to the end where the object is: a start at 200 with the end at 800
        // sets the low side, the reverse sets the high side.
        if (s == "O")
          (a1(r, vert) < a2(r, vert) ? globEndClearLow : globEndClearHigh) = globConnClearance;
        std::string t = line.Tip_do;
        for (std::int32_t a = row + 1; a <= Tp_LineScr.cur; ++a) {
          if (Tp_LineScr[a].VEntry != -1) continue;
          if (Tp_LineScr[a].Line == r.Line) t.clear();
          break;
        }
        if (t == "O")
          (a2(r, vert) < a1(r, vert) ? globEndClearLow : globEndClearHigh) = globConnClearance;
        return t;
      });
}

std::int32_t fn_LSS_EffectiveWidth(std::int32_t index, std::int32_t lssRow) {
  return guarded("fn_LSS_EffectiveWidth", [&]() -> std::int32_t {
    const platform::Label& label = frmGE->lblSigState[index];
    std::int32_t w = roundHalfEven(label.width());
    // substr shortens the count for a short caption, so captions under three characters simply
    // match none of the patterns.
    const std::string head = label.caption().substr(0, 3);
    if (head == "0xX" || head == "0bX" || head == "0bZ" || head == "0xZ") {
      const std::int32_t bits = T_Signal[T_Line[T_LineSS[lssRow].ID_T_Line].ID_T_Sig].Bitova;
      // Rounds the bits up to whole hex digits: 8 bits give 2 digits and add 100 twips, 9 bits
      // give 3 and add 150.
      w += 50 * ((bits - 1) / 4 + 1);
    }
    return w;
  });
}

void resetMoveSignalPressValues() {
  // Rows and stretch coordinates return to -1 because 0 or a positive number would read as a real
  // row or position; the flags return to 0, meaning off. The selected-line table and
  // globSelSegmentRow are left as they are.
  globMoveSigDrag = 0;
  globMoveSigStretch = 0;
  globMoveSigEndDots = 0;
  globMoveSigSc1 = globMoveSigSc2 = 0;
  globMoveSigScl1Row = globMoveSigScl2Row = -1;
  globMoveSigPrevRow = globMoveSigNextRow = -1;
  globMoveSigLSSRow = -1;
  globMoveSigXmin = globMoveSigXmax = globMoveSigYmin = globMoveSigYmax = 0;
  globEndClearLow = globEndClearHigh = 0;
  globNewEndLineOK = 0;
  globCutEndLineOK = 0;
  globMoveSigStretchX1 = globMoveSigStretchY1 = globMoveSigStretchX2 = globMoveSigStretchY2 = -1;
  Tp_MoveSigLL.clear();
  Tp_MoveSigLL_cur = 0;
  Tp_DotLineScr.clear();
  Tp_DotLineScr_cur = 0;
  moveSigPress = {};
  mNPObj = mNPConnPos = mNPBase = {-1, -1, -1};
  mNPMin = mNPMax = {-1, -1, -1, -1};
}

}  // namespace kel
