/*
 * Holds a working copy of one line's segments while they are edited, then puts the result back.
 * Callers fill rows 1..Tp_SelLineScr_cur from the screen table, and each row remembers its source
 * row in Putanja. Edits copy, shift or reverse those rows; the write-back appends them to
 * Tp_LineScr in path order and rebuilds the T_Line paths from there. The order of calls matters:
 * old screen rows are freed through Putanja before the insertion, which leaves Putanja naming rows
 * that have since been packed. The count, the grabbed row and the end-line flag are globals shared
 * with the callers.
 */
#include "render/selected_line_table.h"

#include <limits>
#include <utility>

#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "design/defragment.h"
#include "design/line_geometry.h"
#include "editor/frm_ge.h"

namespace kel {

void Slog_Tp_LineScr_U_Slog_Tp_SelLineScr(std::int32_t row, std::int32_t screenRow) {
  const LineScrRecord& s = std::as_const(Tp_LineScr)[screenRow];
  SelLineScrRecord& r = Tp_SelLineScr[row];
  r.Line = s.Line;
  r.sc1 = s.sc1;
  r.sc2 = s.sc2;
  r.scl1 = s.scl1;
  r.scl2 = s.scl2;
  r.IdxLineConn = s.IdxLineConn;
  // The way back to the source row, used later to free it and to find its label. Screen rows end
  // at 16384, so the value fits 16 bits.
  r.Putanja = static_cast<std::int16_t>(screenRow);
  r.X1 = s.X1;
  r.Y1 = s.Y1;
  r.X2 = s.X2;
  r.Y2 = s.Y2;
  r.Xsmer = 0;
  r.Ysmer = 0;
  r.LSNameX = s.LSNameX;
  r.LSNameY = s.LSNameY;
  r.LSNameTip = s.LSNameTip;
  r.LSS_Idx = 0;
}

void KopiranjeSlogaUTp_SelLineScr(std::int32_t from, std::int32_t to) {
  const SelLineScrRecord copy = std::as_const(Tp_SelLineScr)[from];
  Tp_SelLineScr[to] = copy;
}

namespace {

// Equal to kSelLineScrCapacity in render/selection.h, which stops the filling at this row; the two
// must change together.
constexpr std::int32_t kSelLineRows = 8192;

// The count of the table, checked against its rows.
std::int32_t selectedRows() {
  // 0 passes and leaves the callers' loops with nothing to do; 8192 is the last count accepted.
  if (Tp_SelLineScr_cur < 0 || Tp_SelLineScr_cur > kSelLineRows) throw subscriptOutOfRange();
  return Tp_SelLineScr_cur;
}

// Adds `delta` to RbrLine of every live state label of `line` numbered `from` or later.
void renumberLabels(std::int32_t line, std::int32_t from, std::int32_t delta) {
  for (std::int32_t i = 1; i <= T_LineSS.cur; ++i) {
    const LineSSRecord& label = std::as_const(T_LineSS)[i];
    // Labels in front of `from` keep their number. With `from` 2 and `delta` 1, labels 1, 2 and 3
    // become 1, 3 and 4.
    if (label.VEntry != -1 || label.ID_T_Line != line || label.RbrLine < from) continue;
    T_LineSS[i].RbrLine = static_cast<std::int16_t>(label.RbrLine + delta);
  }
}

// Live rows of the screen segment table.
std::int32_t liveScreenRows() {
  // Rows freed but not yet packed have VEntry 0 and are left out, so the result can be below
  // Tp_LineScr.cur.
  std::int32_t live = 0;
  for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r)
    if (std::as_const(Tp_LineScr)[r].VEntry != 0) ++live;
  return live;
}

// Frees the screen row each copied row came from, then packs the screen table.
void freeOldScreenRows() {
  const std::int32_t n = selectedRows();
  for (std::int32_t row = 1; row <= n; ++row) {
    const std::int16_t screenRow = std::as_const(Tp_SelLineScr)[row].Putanja;
    // A row added by the edit has Putanja -1 and owns no screen row to free.
    if (screenRow > 0) Tp_LineScr[screenRow].VEntry = 0;
  }
  Defragmentation_Tp_LineScr();
}

}  // namespace

void Tp_SelLineScr_ShiftSlogova() {
  guarded("Tp_SelLineScr_ShiftSlogova", [&] {
    const std::int32_t n = selectedRows();
    if (n < 2) return;
    const SelLineScrRecord last = std::as_const(Tp_SelLineScr)[n];
    // Runs from the end down so that each row is copied before it is overwritten. A B C becomes A
    // B B, then A A B, and the saved last row makes it C A B.
    for (std::int32_t r = n; r >= 2; --r) KopiranjeSlogaUTp_SelLineScr(r - 1, r);
    Tp_SelLineScr[1] = last;
  });
}

void Tp_SelLineScr_RotacijaLinije() {
  guarded("Tp_SelLineScr_RotacijaLinije", [&] {
    const std::int32_t n = selectedRows();
    // Takes over only the coordinates, with the two ends exchanged; the control index is moved
    // separately below.
    const auto reversed = [](SelLineScrRecord& row, const SelLineScrRecord& from) {
      const std::int32_t x1 = from.X2, y1 = from.Y2, x2 = from.X1, y2 = from.Y1;
      row.X1 = x1;
      row.Y1 = y1;
      row.X2 = x2;
      row.Y2 = y2;
    };
    // Swaps rows in pairs from the outside in. With 5 rows the pairs are 1-5 and 2-4, and row 3 is
    // turned in place afterwards with its own control.
    for (std::int32_t i = 1; i <= n / 2; ++i) {
      const std::int32_t j = n - i + 1;
      const SelLineScrRecord first = std::as_const(Tp_SelLineScr)[i];
      const SelLineScrRecord second = std::as_const(Tp_SelLineScr)[j];
      reversed(Tp_SelLineScr[i], second);
      reversed(Tp_SelLineScr[j], first);
      Tp_SelLineScr[i].IdxLineConn = second.IdxLineConn;
      Tp_SelLineScr[j].IdxLineConn = first.IdxLineConn;
    }
    if (n % 2 == 1) {
      const SelLineScrRecord middle = std::as_const(Tp_SelLineScr)[n / 2 + 1];
      reversed(Tp_SelLineScr[n / 2 + 1], middle);
    }
    // The table is reversed even when the window is not loaded; only the update of the controls is
    // skipped then.
    FrmGE* ge = frmGE.ifLoaded();
    if (ge == nullptr) return;
    for (std::int32_t row = 1; row <= n; ++row) {
      const SelLineScrRecord& seg = std::as_const(Tp_SelLineScr)[row];
      ge->LineConn[seg.IdxLineConn].setEnds(seg.X1, seg.Y1, seg.X2, seg.Y2);
    }
  });
}

namespace {

// Appends the rows of the table to the screen segment table, all or none.
void insertSelectedRows() {
  // Room is the rows past cur plus the freed ones before it. With capacity 16384, cur 16380 and
  // FreeCnt 2, six rows fit and seven fail before anything is written.
  const std::int32_t n = selectedRows();
  // The whole line or nothing: a line cut short by a full table would lose its segments.
  if (Tp_LineScr.kCapacity - Tp_LineScr.cur + Tp_LineScr.FreeCnt < n) throw subscriptOutOfRange();
  for (std::int32_t row = 1; row <= n; ++row) {
    const SelLineScrRecord& s = std::as_const(Tp_SelLineScr)[row];
    // The insert takes a 16-bit control index, so a larger value raises an overflow here instead
    // of being cut by the cast.
    if (s.IdxLineConn < std::numeric_limits<std::int16_t>::min() ||
        s.IdxLineConn > std::numeric_limits<std::int16_t>::max())
      throw Failure(kErrOverflow, kProgramName, kDescOverflow);
    if (!Tp_LineScreen_Insert(s.Line, s.sc1, s.sc2, s.scl1, s.scl2, s.X1, s.Y1, s.X2, s.Y2,
                              static_cast<std::int16_t>(s.IdxLineConn), s.LSNameX, s.LSNameY,
                              s.LSNameTip))
      throw subscriptOutOfRange();
  }
}

}  // namespace

void Slog_Tp_SelLineScr_U_Slogove_Tp_LineScr_i_T_Line() {
  guarded("Slog_Tp_SelLineScr_U_Slogove_Tp_LineScr_i_T_Line", [&] {
    // The rows must be in the screen table first, because the T_Line paths are rewritten from it.
    insertSelectedRows();
    BazaPodataka_Tp_LineScr_u_T_Line();
  });
}

bool Slog_Tp_SelLineScr_U_Slogove_Tp_LineScr_i_T_Line_ForNewEndLine(std::int16_t atStart,
                                                                    std::int32_t row) {
  return guarded("Slog_Tp_SelLineScr_U_Slogove_Tp_LineScr_i_T_Line_ForNewEndLine", [&]() -> bool {
    const std::int32_t n = selectedRows();
    if (row < 1 || row > n) throw subscriptOutOfRange();
    std::int32_t oldRows = 0;
    for (std::int32_t r = 1; r <= n; ++r)
      if (std::as_const(Tp_SelLineScr)[r].Putanja > 0) ++oldRows;
    // Checked before the first change, so that a refusal leaves all as it was. With 16384 live
    // rows, 3 old ones and 4 to write, 16385 would be needed and the answer is false.
    if (liveScreenRows() - oldRows + n > Tp_LineScr.kCapacity) return false;
    // Comes before the shift, while `row` still names the row the caller meant.
    if (globEndLineAtStart == -1) renumberLabels(std::as_const(Tp_SelLineScr)[row].Line, 1, 1);
    if (atStart == -1) Tp_SelLineScr_ShiftSlogova();
    freeOldScreenRows();
    Slog_Tp_SelLineScr_U_Slogove_Tp_LineScr_i_T_Line();
    return true;
  });
}

void Slog_Tp_SelLineScr_U_Slogove_Tp_LineScr_i_T_Line_ForCompactSignalLine(std::int32_t k) {
  guarded("Slog_Tp_SelLineScr_U_Slogove_Tp_LineScr_i_T_Line_ForCompactSignalLine", [&] {
    const std::int32_t n = selectedRows();
    if (k >= 1) {
      const std::int32_t line = std::as_const(Tp_SelLineScr)[1].Line;
      // Dropping segment 1 moves label 2 to 1. Dropping an inner segment 3 together with its
      // neighbour moves label 5 to 3.
      if (k == 1) {
        renumberLabels(line, k, -1);
      } else if (k < n) {
        renumberLabels(line, k, -2);
      }
    }
    // Only this line's rows changed: the other lines' texts stand as they are.
    insertSelectedRows();
    // Row 1 names the line for the whole table, so all rows must belong to one line. With no rows
    // T_Line is not written.
    if (n >= 1) BazaPodataka_Tp_LineScr_u_T_Line_OneLine(std::as_const(Tp_SelLineScr)[1].Line);
  });
}

void Slog_Tp_SelLineScr_U_Slogove_Tp_LineScr_i_T_Line_ForCutEndLine(std::int32_t line) {
  guarded("Slog_Tp_SelLineScr_U_Slogove_Tp_LineScr_i_T_Line_ForCutEndLine", [&] {
    const std::int32_t n = selectedRows();
    if (globSelSegmentRow < 1 || globSelSegmentRow > n) throw subscriptOutOfRange();
    if (globEndLineAtStart == -1) renumberLabels(line, 1, -1);
    // Must precede the removal below: the cut row's Putanja is still needed to free its old screen
    // row.
    freeOldScreenRows();
    // Closes the gap from the front. With 4 rows and row 1 cut, rows 2, 3 and 4 become 1, 2 and 3,
    // and the count drops to 3.
    for (std::int32_t r = globSelSegmentRow + 1; r <= n; ++r)
      KopiranjeSlogaUTp_SelLineScr(r, r - 1);
    Tp_SelLineScr_cur = n - 1;
    Slog_Tp_SelLineScr_U_Slogove_Tp_LineScr_i_T_Line();
  });
}

void Azuriranje_LSS_Idx_u_Tp_SelLineScr() {
  guarded("Azuriranje_LSS_Idx_u_Tp_SelLineScr", [&] {
    const std::int32_t n = selectedRows();
    for (std::int32_t row = 1; row <= n; ++row) {
      SelLineScrRecord& seg = Tp_SelLineScr[row];
      seg.LSS_Idx = 0;
      // The row a new end line adds has no screen row yet, and so no label.
      if (seg.Putanja < 1) continue;
      const LineScrRecord& screen = std::as_const(Tp_LineScr)[seg.Putanja];
      for (std::int32_t i = 1; i <= T_LineSS.cur; ++i) {
        const LineSSRecord& label = std::as_const(T_LineSS)[i];
        // Line and control come from the screen row, not from `seg`, whose control index may have
        // been moved by a reversal.
        if (label.VEntry == -1 && label.ID_T_Line == screen.Line &&
            label.IDX_LabSigState == screen.IdxLineConn) {
          seg.LSS_Idx = i;
          break;
        }
      }
    }
  });
}

void resetSelectedLineValues() {
  globSelSegmentRow = 0;
  globEndLineAtStart = 0;
}

}  // namespace kel
