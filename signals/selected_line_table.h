// The selected-line table Tp_SelLineScr: the private copy of one line's (or one signal's) shown
// segments that every line edit works on before writing it back to the screen table and T_Line.
#pragma once

#include <cstdint>

namespace kel {

// Fills Tp_SelLineScr row `row` (1..8192) from Tp_LineScr row `screenRow` (1..16384): every
// field the two share, Putanja := screenRow, Xsmer, Ysmer and LSS_Idx := 0. The count is not
// changed.
void Slog_Tp_LineScr_U_Slog_Tp_SelLineScr(std::int32_t row, std::int32_t screenRow);

// Brings LSS_Idx of rows 1..Tp_SelLineScr_cur up to date: the first live T_LineSS record of the
// row's line whose state label is the row's segment control (IdxLineConn), or 0.
void Azuriranje_LSS_Idx_u_Tp_SelLineScr();

// Copies all fields of Tp_SelLineScr row `from` onto row `to`.
void KopiranjeSlogaUTp_SelLineScr(std::int32_t from, std::int32_t to);

}  // namespace kel
