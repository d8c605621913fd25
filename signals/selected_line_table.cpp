/*
 * Moves segment rows from the screen table into the selected-line table and ties them to their
 * state labels. A copied row keeps its origin in Putanja and starts with LSS_Idx 0, so the label
 * lookup has to run after the rows are filled and Tp_SelLineScr_cur is set.
 */
#include "signals/selected_line_table.h"

#include <utility>

#include "core/editor_window_values.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"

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

void Azuriranje_LSS_Idx_u_Tp_SelLineScr() {
  for (std::int32_t row = 1; row <= Tp_SelLineScr_cur; ++row) {
    SelLineScrRecord& r = Tp_SelLineScr[row];
    // Zeroed first, so a row whose label has since been deleted does not keep the old record
    // number.
    r.LSS_Idx = 0;
    for (std::int32_t ss = 1; ss <= T_LineSS.cur; ++ss) {
      if (!T_LineSS.isLive(ss)) continue;
      const LineSSRecord& label = T_LineSS[ss];
      if (label.ID_T_Line == r.Line && label.IDX_LabSigState == r.IdxLineConn) {
        r.LSS_Idx = ss;
        break;
      }
    }
  }
}

void KopiranjeSlogaUTp_SelLineScr(std::int32_t from, std::int32_t to) {
  const SelLineScrRecord copy = std::as_const(Tp_SelLineScr)[from];
  Tp_SelLineScr[to] = copy;
}

}  // namespace kel
