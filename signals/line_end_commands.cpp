/*
 * Changes the shape of one line: splits a segment at a break point, adds a segment at an end of
 * the line, or removes one. The commands work on the line held in Tp_SelLineScr, with
 * globSelSegmentRow as the grabbed row and globSelLineTip as its direction. They edit the rows and
 * the controls of the editor window together, then write the table back to the screen rows. Each
 * command ends with the clean-up, which empties Tp_SelLineScr, so the line has to be loaded and
 * grabbed again before the next one.
 */
#include "signals/line_end_commands.h"

#include <utility>
#include <vector>

#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/records.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "design/defragment.h"
#include "design/line_geometry.h"
#include "editor/frm_ge.h"
#include "editor/hold_timer.h"
#include "platform/rounding.h"
#include "render/line_segments.h"
#include "render/selected_line_table.h"
#include "signals/label_bounds.h"
#include "signals/line_compaction.h"

namespace kel {
namespace {

constexpr std::int32_t kSelLineRows = 8192;
// A segment's control index names its line, name label and overline: one for each segment one
// screen can show.
constexpr std::int32_t kControlIndexes = kScreenSegmentCapacity;
// Side of the break-point circle, twips.
constexpr std::int32_t kCircleSide = 120;

const SelLineScrRecord& sel(std::int32_t row) { return std::as_const(Tp_SelLineScr)[row]; }

// The line thickness of the signal of `line`.
std::int16_t thicknessOf(std::int32_t line) {
  const std::int32_t signal = std::as_const(T_Line)[line].ID_T_Sig;
  return fn_NewSignal_KonverSirinaSig_U_SirinaLinije(
      signal > 0 ? std::as_const(T_Signal)[signal].Bitova : 0);
}

// Keeps a label (Left, Top) of size w x h inside the zone around segment `index`; the new place
// is in globClampX, globClampY.
void clampToSegment(std::int32_t index, double width, double height, std::int32_t left,
                    std::int32_t top) {
  // Computing the zone also shows the frame shpGrpObjSelect; the clean-up at the end of the
  // command hides it again.
  const std::int32_t w = roundHalfEven(width), h = roundHalfEven(height);
  lblSigName_Granica(index, w, h);
  shpGrpObjSelect_Granice(left, top, w, h);
}

// Places the name label of table row `row` back inside its segment's zone.
void replaceNameLabel(FrmGE& ge, std::int32_t row) {
  // The zone is measured from the line control, not from the table row, so LineConn must already
  // have its new ends when this is called. The label starts from the position stored in the row.
  SelLineScrRecord& seg = Tp_SelLineScr[row];
  if (!ge.lblSigName.loaded(seg.IdxLineConn)) return;
  platform::Label& label = ge.lblSigName[seg.IdxLineConn];
  clampToSegment(seg.IdxLineConn, label.width(), label.height(), seg.LSNameX, seg.LSNameY);
  seg.LSNameX = globClampX;
  seg.LSNameY = globClampY;
  label.move(globClampX, globClampY, label.width(), label.height());
  Restauracija_XY_lineSigNameNot(seg.IdxLineConn);
}

// Loads the controls of a new segment (table row `row`) with the caption of name label `from`:
// the line shown, the name label and its overline hidden.
void loadNewSegment(FrmGE& ge, std::int32_t row, const std::string& caption) {
  SelLineScrRecord& seg = Tp_SelLineScr[row];
  const std::int32_t index = seg.IdxLineConn;
  // Controls already loaded under this index are reused; only absent ones are loaded.
  platform::Line& segment =
      ge.LineConn.loaded(index) ? ge.LineConn[index] : ge.LineConn.load(index);
  platform::Label& label =
      ge.lblSigName.loaded(index) ? ge.lblSigName[index] : ge.lblSigName.load(index);
  platform::Line& overline =
      ge.lineSigNameNot.loaded(index) ? ge.lineSigNameNot[index] : ge.lineSigNameNot.load(index);
  segment.setEnds(seg.X1, seg.Y1, seg.X2, seg.Y2);
  label.setCaption(caption);
  label.move(seg.LSNameX, seg.LSNameY, label.width(), label.height());
  Restauracija_XY_lineSigNameNot(index);
  segment.setBorderWidth(thicknessOf(seg.Line));
  segment.setVisible(true);
  label.setVisible(false);
  overline.setVisible(false);
  seg.LSNameTip = 6;
}

std::string captionOf(FrmGE& ge, std::int32_t index) {
  return ge.lblSigName.loaded(index) ? ge.lblSigName[index].caption() : std::string();
}

// True when the line took the break point.
bool cutSegment(std::int32_t k) {
  // Row k becomes three rows: k from its start to the break point, k + 1 a zero-length knee at the
  // point, and k + 2 the rest. Compacting the line later drops such a knee and joins its
  // neighbours again, unless something relies on it.
  FrmGE& ge = frmGE.get();
  const std::int32_t n = Tp_SelLineScr_cur;
  const SelLineScrRecord old = sel(k);
  const bool vertical = globSelLineTip == "VERT";
  // A slanted segment has no axis to cut along; a full screen would lose segments on write-back.
  if (!vertical && globSelLineTip != "HORI") return false;
  // The tests for room and free indexes come before the first change, so a refused cut leaves the
  // line as it was.
  if (n + 2 > kSelLineRows || !fn_ScreenRoom(0, 2, 0)) return false;
  // Both indexes are picked while the line's own rows are still live; once those are freed below,
  // the line's own indexes would look unused. The second search excludes a, which no screen row
  // holds yet and which would otherwise be found again.
  const std::int32_t a = fn_FreeIndeksZalblSigName(0);
  const std::int32_t b = fn_FreeIndeksZalblSigName(a);
  if (a <= 0 || b <= 0) return false;

  for (std::int32_t row = 1; row <= n; ++row)
    if (sel(row).Putanja > 0) Tp_LineScr[sel(row).Putanja].VEntry = 0;
  Defragmentation_Tp_LineScr();

  // Copying runs from the last row down so that no row is overwritten before it has moved. With n
  // = 4 and k = 2, row 4 goes to 6, then 3 to 5, and rows 3 and 4 are free for the copies of row
  // 2.
  for (std::int32_t r = n; r > k; --r) KopiranjeSlogaUTp_SelLineScr(r, r + 2);
  KopiranjeSlogaUTp_SelLineScr(k, k + 1);
  KopiranjeSlogaUTp_SelLineScr(k, k + 2);
  // The break point is forced onto the segment's axis: for a vertical segment at X 3000 and a
  // start point of (3040, 1500) it is (3000, 1500).
  const std::int32_t px = vertical ? old.X1 : mHWxStart;
  const std::int32_t py = vertical ? mHWyStart : old.Y1;

  // The first part keeps the old control index, so branches and labels tied to c stay with it
  // unless they are moved below.
  const std::int32_t c = old.IdxLineConn;
  Tp_SelLineScr[k].X2 = px;
  Tp_SelLineScr[k].Y2 = py;
  if (ge.LineConn.loaded(c)) ge.LineConn[c].setEnds(old.X1, old.Y1, px, py);
  replaceNameLabel(ge, k);

  for (std::int32_t i = 1; i <= T_LineSS.cur; ++i) {
    const LineSSRecord& label = std::as_const(T_LineSS)[i];
    if (label.VEntry != -1 || label.ID_T_Line != sel(1).Line) continue;
    // RbrLine is the number of the segment that carries the state label, so labels behind the cut
    // move up by two, as their rows did. A label on the cut segment stays with the first part and
    // is pulled into its shorter zone.
    if (label.RbrLine > k) {
      T_LineSS[i].RbrLine = static_cast<std::int16_t>(label.RbrLine + 2);
    } else if (label.RbrLine == k && ge.lblSigState.loaded(c)) {
      platform::Label& state = ge.lblSigState[c];
      clampToSegment(c, state.width(), state.height(), label.LabSigStateX, label.LabSigStateY);
      T_LineSS[i].LabSigStateX = globClampX;
      T_LineSS[i].LabSigStateY = globClampY;
      state.move(globClampX, globClampY, state.width(), state.height());
    }
  }

  SelLineScrRecord& knee = Tp_SelLineScr[k + 1];
  knee.X1 = knee.X2 = px;
  knee.Y1 = knee.Y2 = py;
  knee.IdxLineConn = a;
  // These rows are copies of row k and would otherwise repeat its links at the line's ends.
  knee.sc1 = knee.sc2 = knee.scl1 = knee.scl2 = 0;
  SelLineScrRecord& rest = Tp_SelLineScr[k + 2];
  rest.X1 = px;
  rest.Y1 = py;
  rest.IdxLineConn = b;
  rest.sc1 = rest.sc2 = rest.scl1 = rest.scl2 = 0;
  const std::string caption = captionOf(ge, c);
  // Loading comes first, because replaceNameLabel skips a label that is not loaded and measures
  // the zone from the new line control.
  for (std::int32_t row : {k + 1, k + 2}) {
    loadNewSegment(ge, row, caption);
    replaceNameLabel(ge, row);
  }

  // Branches that leave the cut segment beyond the break point (or at it) leave the rest now.
  const std::int32_t lo = vertical ? std::min(rest.Y1, rest.Y2) : std::min(rest.X1, rest.X2);
  const std::int32_t hi = vertical ? std::max(rest.Y1, rest.Y2) : std::max(rest.X1, rest.X2);
  const auto within = [&](std::int32_t x, std::int32_t y) {
    const std::int32_t along = vertical ? y : x;
    return along >= lo && along <= hi;
  };
  // For a vertical segment from Y 1000 to 4000 cut at 2500, a branch at 3000 or exactly at 2500
  // moves to index b, while one at 2000 keeps c. The minimum and maximum make this hold for
  // segments drawn upwards or leftwards too.
  for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r) {
    if (!Tp_LineScr.isLive(r)) continue;
    const LineScrRecord& s = std::as_const(Tp_LineScr)[r];
    if (s.scl1 == c && within(s.X1, s.Y1)) Tp_LineScr[r].scl1 = static_cast<std::int16_t>(b);
    if (s.scl2 == c && within(s.X2, s.Y2)) Tp_LineScr[r].scl2 = static_cast<std::int16_t>(b);
  }
  // When the last segment is cut, the link at the line's end passes to the rest. It is taken from
  // old because the copy in rest was cleared above.
  if (k == n) {
    rest.sc2 = old.sc2;
    rest.scl2 = old.scl2;
    Tp_SelLineScr[k].sc2 = 0;
    Tp_SelLineScr[k].scl2 = 0;
  }

  Tp_SelLineScr_cur = n + 2;
  Slog_Tp_SelLineScr_U_Slogove_Tp_LineScr_i_T_Line();

  ge.shpCircle.move(px - kCircleSide / 2 + 10, py - kCircleSide / 2 + 10, kCircleSide, kCircleSide);
  ge.shpCircle.setBorderWidth(1);
  ge.shpCircle.setVisible(true);
  ge.shpCircle.zOrder(0);
  armHoldTimer(kHoldCodeBreakPoint, holdTimerInterval(kHoldCodeBreakPoint));
  return true;
}

bool validGrab() {
  return Tp_SelLineScr_cur >= 1 && Tp_SelLineScr_cur <= kSelLineRows && globSelSegmentRow >= 1 &&
         globSelSegmentRow <= Tp_SelLineScr_cur;
}

// True when the line took the end line.
bool addEndLine() {
  // The new segment stands at right angles to the end segment: a horizontal one ending at (5000,
  // 2000) with length 300 gets a segment to (5000, 2300). Its row is n + 1 even when it belongs at
  // the start; the write-back is told the side and the end row.
  FrmGE& ge = frmGE.get();
  const std::int32_t n = Tp_SelLineScr_cur;
  const bool atStart = globEndLineAtStart == -1;
  const bool vertical = globSelLineTip == "VERT";
  // Across a slanted end segment no direction is defined.
  if (!vertical && globSelLineTip != "HORI") return false;
  if (n >= kSelLineRows || !fn_ScreenRoom(0, 1, 0)) return false;
  const std::int32_t e = atStart ? 1 : n;
  const SelLineScrRecord end = sel(e);
  const std::int32_t L = globNewEndLineLength;

  SelLineScrRecord& added = Tp_SelLineScr[n + 1];
  // The row lies beyond the current count and may hold old data, so it is blanked first. Putanja
  // -1 marks that it has no screen row yet.
  added = SelLineScrRecord{};
  added.Line = end.Line;
  added.IdxLineConn = -1;
  added.Putanja = -1;
  added.LSNameTip = 6;
  double w = 0, h = 0;
  if (ge.lblSigName.loaded(end.IdxLineConn)) {
    w = ge.lblSigName[end.IdxLineConn].width();
    h = ge.lblSigName[end.IdxLineConn].height();
  }
  const std::int32_t wi = roundHalfEven(w), hi = roundHalfEven(h);
  const auto K = fn_Taster_mnu_PM_Signal_NewEndLine_Korekcija;
  if (atStart) {
    // At the start, the new segment runs towards the line: its second end touches the old first
    // point, which keeps the direction of the whole line.
    added.X2 = end.X1;
    added.Y2 = end.Y1;
    added.X1 = vertical ? K("X", end.X1 + L) : end.X1;
    added.Y1 = vertical ? end.Y1 : K("Y", end.Y1 + L);
  } else {
    added.X1 = end.X2;
    added.Y1 = end.Y2;
    added.X2 = vertical ? K("X", end.X2 + L) : end.X2;
    added.Y2 = vertical ? end.Y2 : K("Y", end.Y2 + L);
  }
  const std::string o =
      std::to_string(fn_OrjentacijaLinije(added.X1, added.X2, added.Y1, added.Y2));
  added.LSNameX =
      fn_LSN_ZastitaMargina("X", fn_PozicijaLSN(o, "X", added.X1, added.Y1, wi, hi), wi);
  added.LSNameY =
      fn_LSN_ZastitaMargina("Y", fn_PozicijaLSN(o, "Y", added.X1, added.Y1, wi, hi), hi);
  const std::string caption = captionOf(ge, end.IdxLineConn);

  const std::int32_t index = fn_FreeIndeksZalblSigName(0);
  // The count has not been raised yet, so giving up here leaves the table with its n rows.
  if (index <= 0) return false;
  added.IdxLineConn = index;
  Tp_SelLineScr_cur = n + 1;
  loadNewSegment(ge, n + 1, caption);
  platform::Label& label = ge.lblSigName[index];
  label.zOrder(0);
  ge.lineSigNameNot[index].zOrder(0);
  added.LSNameX = roundHalfEven(label.left());
  added.LSNameY = roundHalfEven(label.top());

  // On failure the count still includes the added row; the clean-up in the calling command resets
  // it.
  if (!Slog_Tp_SelLineScr_U_Slogove_Tp_LineScr_i_T_Line_ForNewEndLine(atStart ? -1 : 0, e)) {
    // Nothing was written: the new segment's controls go again.
    ge.LineConn.unload(index);
    ge.lblSigName.unload(index);
    ge.lineSigNameNot.unload(index);
    return false;
  }
  return true;
}

}  // namespace

// Returns the lowest index that no live screen row uses, or -1 when all are taken. With 1, 2 and 4
// in use the answer is 3, and 5 if 3 is excluded; an exclude of 0 excludes nothing.
std::int32_t fn_FreeIndeksZalblSigName(std::int32_t exclude) {
  return guarded("fn_FreeIndeksZalblSigName", [&]() -> std::int32_t {
    std::vector<bool> used(kControlIndexes + 1, false);
    for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r) {
      if (!Tp_LineScr.isLive(r)) continue;
      const std::int32_t index = std::as_const(Tp_LineScr)[r].IdxLineConn;
      if (index < 1 || index > kControlIndexes) throw subscriptOutOfRange();
      used[index] = true;
    }
    if (exclude > 0 && exclude <= kControlIndexes) used[exclude] = true;
    for (std::int32_t index = 1; index <= kControlIndexes; ++index)
      if (!used[index]) return index;
    return -1;
  });
}

bool Taster_mnu_PM_Signal_NewBreakPoint() {
  return guarded("Taster_mnu_PM_Signal_NewBreakPoint", [&]() -> bool {
    // The grab is checked first, since cutSegment indexes the table with it unchecked. The
    // clean-up follows even when the cut is refused.
    const bool done = validGrab() && cutSegment(globSelSegmentRow);
    Taster_mnu_PM_Signal_Ciscenje();
    return done;
  });
}

bool Taster_mnu_PM_Signal_NewEndLine() {
  return guarded("Taster_mnu_PM_Signal_NewEndLine", [&]() -> bool {
    const bool done = validGrab() && addEndLine();
    Taster_mnu_PM_Signal_Ciscenje();
    return done;
  });
}

void Taster_mnu_PM_Signal_CutEndLine() {
  guarded("Taster_mnu_PM_Signal_CutEndLine", [&] {
    // A line keeps at least one segment.
    if (validGrab() && Tp_SelLineScr_cur >= 2) {
      // The index is noted before the write-back, so unloading the controls does not depend on
      // what that leaves in the table.
      const std::int32_t c = sel(globSelSegmentRow).IdxLineConn;
      Slog_Tp_SelLineScr_U_Slogove_Tp_LineScr_i_T_Line_ForCutEndLine(sel(globSelSegmentRow).Line);
      Taster_Delete_LineConn(c, Screen_ID_show);
    }
    Taster_mnu_PM_Signal_Ciscenje();
  });
}

std::int32_t fn_Taster_mnu_PM_Signal_NewEndLine_Korekcija(const std::string& axis,
                                                          std::int32_t value) {
  return guarded("fn_Taster_mnu_PM_Signal_NewEndLine_Korekcija", [&]() -> std::int32_t {
    const FrmGE* ge = frmGE.ifLoaded();
    double size = 0;
    if (axis == "X") {
      size = ge != nullptr ? ge->picHW.width() : kCanvasWidth;
    } else if (axis == "Y") {
      size = ge != nullptr ? ge->picHW.height() : kCanvasHeight;
    } else {
      return value;
    }
    // A segment that would pass the right or bottom margin is turned to the other side. With size
    // 10000, margin 100, length 300 and an end at 9800, the value 10100 exceeds 9900 and becomes
    // 9500, which is 9800 - 300.
    if (value > roundHalfEven(size) - globCanvasMargin) return value - 2 * globNewEndLineLength;
    return value;
  });
}

}  // namespace kel
