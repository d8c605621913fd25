/*
 * Turns a line round by way of the working table Tp_SelLineScr: the line's segments are loaded
 * there and reversed, its rows in Tp_LineScr are deleted, and the reversed rows are written back.
 * The state labels in T_LineSS and the end fields in T_Line are then changed in place to match the
 * new direction.
 */
#include "signals/line_rotation.h"

#include <utility>
#include <vector>

#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "design/defragment.h"
#include "render/selected_line_table.h"
#include "render/selection.h"

namespace kel {

void NewSignal_RotacijaLinije(std::int32_t line) {
  guarded("NewSignal_RotacijaLinije", [&] {
    Defragmentation_Tp_LineScr();
    GraphEdit_Punjenje_Tp_SelLineScr(line, -1);
    const std::int32_t n = Tp_SelLineScr_cur;
    // Copied before the reversal, since the loop below still needs each segment's old end data
    // after the rows have changed.
    std::vector<SelLineScrRecord> before;
    before.reserve(static_cast<std::size_t>(n));
    for (std::int32_t r = 1; r <= n; ++r) before.push_back(std::as_const(Tp_SelLineScr)[r]);
    Tp_SelLineScr_RotacijaLinije();
    // The end data follow their segments, ends exchanged.
    for (std::int32_t i = 1; i <= n; ++i) {
      // The copy counts from 0 and the table from 1: with n = 3, row 1 takes before[2], the old
      // row 3.
      const SelLineScrRecord& old = before[static_cast<std::size_t>(n - i)];
      SelLineScrRecord& row = Tp_SelLineScr[i];
      row.sc1 = old.sc2;
      row.sc2 = old.sc1;
      row.scl1 = old.scl2;
      row.scl2 = old.scl1;
      row.LSNameX = old.LSNameX;
      row.LSNameY = old.LSNameY;
      row.LSNameTip = old.LSNameTip;
    }
    for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r) {
      const LineScrRecord& s = std::as_const(Tp_LineScr)[r];
      if (s.VEntry != 0 && s.Line == line) Tp_LineScreen_Delete(r);
    }
    Defragmentation_Tp_LineScr();
    Slog_Tp_SelLineScr_U_Slogove_Tp_LineScr_i_T_Line();
    for (std::int32_t k = 1; k <= T_LineSS.cur; ++k) {
      if (!T_LineSS.isLive(k) || std::as_const(T_LineSS)[k].ID_T_Line != line) continue;
      LineSSRecord& label = T_LineSS[k];
      // Segment numbers count from 1, so they mirror about the middle: with n = 5, a label on
      // segment 2 moves to 4 and one on 3 stays.
      label.RbrLine = static_cast<decltype(label.RbrLine)>(n + 1 - label.RbrLine);
    }
    LineRecord& record = T_Line[line];
    std::swap(record.Tip_od, record.Tip_do);
    std::swap(record.OLV_od, record.OLV_do);
    std::swap(record.OLVpoz_od, record.OLVpoz_do);
    Defragmentation_Tp_LineScr();
  });
}

}  // namespace kel
