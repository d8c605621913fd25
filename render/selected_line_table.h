// The selected-line table Tp_SelLineScr: the private copy of one line's (or one signal's) shown
// segments that every line edit works on before writing it back to the screen table and T_Line.
// Here: copying rows in and between rows, rotating the rows by one, reversing the line, the
// write-back and its variants for new, compacted and cut end lines, and the lookup of each row's
// state label. A state label names its segment by its number in path order (RbrLine); the
// procedures that insert or remove segments in front of it renumber it.
#pragma once

#include <cstdint>

namespace kel {

// -1 when the end line being added or cut lies at the start of the line, else 0.
inline std::int16_t globEndLineAtStart = 0;

// Fills Tp_SelLineScr row `row` (1..8192) from Tp_LineScr row `screenRow` (1..16384): every
// field the two share, Putanja := screenRow, Xsmer, Ysmer and LSS_Idx := 0. The count is not
// changed.
void Slog_Tp_LineScr_U_Slog_Tp_SelLineScr(std::int32_t row, std::int32_t screenRow);

// Copies all fields of Tp_SelLineScr row `from` onto row `to`.
void KopiranjeSlogaUTp_SelLineScr(std::int32_t from, std::int32_t to);

// Moves the last row to the front; rows 1..count - 1 become rows 2..count.
void Tp_SelLineScr_ShiftSlogova();

// Reverses the line: row i takes the reversed segment and the control index of row n - i + 1,
// so every LineConn keeps covering the same canvas, now drawn from the other end. The other
// fields (line, dots, Putanja, name label, LSS_Idx) stay with their row position.
void Tp_SelLineScr_RotacijaLinije();

// Inserts rows 1..count into the screen segment table in order (they become its last rows when
// the caller has compacted it) and rewrites the shown lines' paths in T_Line. Putanja is left
// stale. When the screen table has no room for every row, nothing is written and the failure is
// reported.
void Slog_Tp_SelLineScr_U_Slogove_Tp_LineScr_i_T_Line();

// Finishes a new end line, the last row (Putanja -1): labels renumbered when the end line lies at
// the start (globEndLineAtStart), the new row moved to the front when `atStart` is -1, the line's
// old screen rows freed, the screen table compacted, and the write-back. False, with nothing
// changed, when the screen table has no room for the added row.
bool Slog_Tp_SelLineScr_U_Slogove_Tp_LineScr_i_T_Line_ForNewEndLine(std::int16_t atStart,
                                                                    std::int32_t row);

// Renumbers the line's state labels for segment `k` dropped by compacting (k = 1 the first
// alone: -1; an inner k with the one after it: -2; k = count: none; k below 1: none) and writes
// back. Frees no screen rows: the caller has.
void Slog_Tp_SelLineScr_U_Slogove_Tp_LineScr_i_T_Line_ForCompactSignalLine(std::int32_t k);

// Finishes a cut end line of `line`: labels renumbered when the cut end lies at the start, the
// old screen rows freed and compacted, row globSelSegmentRow removed, and the write-back.
void Slog_Tp_SelLineScr_U_Slogove_Tp_LineScr_i_T_Line_ForCutEndLine(std::int32_t line);

// LSS_Idx of every row: the first live T_LineSS record of the row's line whose state-label
// control is the segment's control (of the screen row Putanja); 0 none. Valid before a
// write-back only (it reads the screen rows).
void Azuriranje_LSS_Idx_u_Tp_SelLineScr();

// Restores the grab row and the end-line flag.
void resetSelectedLineValues();

}  // namespace kel
