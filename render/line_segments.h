// Line segments on the canvas: one T_Line path (Putanja) becomes LineConn segments with their
// Tp_LineScr rows, junction dots (shpConn) at "L" ends, and signal-name labels (lblSigName) with
// overlines (lineSigNameNot) placed by the line's label text (LabSigNamePoz).
//
// LabSigNamePoz holds three comma-terminated fields per segment, in segment order: the label's
// X and Y offset from the segment's reference position (signed twips, 0 written empty) and the
// label type: 1 shown, 2 shown with "<module>." in front, 3 with "<module>..", 6/7/8 the same
// hidden; an empty type reads as 6.
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// Draws every line of `screen`, in T_Line order (the "T_Line" section of the restore).
void Restauracija_seme_linije(std::int16_t screen);
// Draws segment k of `line` from (x1, y1) by (dX, dY); `rest` is the number of characters of the
// path left after this step (0 or 1: the last segment).
void Restauracija_seme_linija(std::int32_t line, std::int32_t x1, std::int32_t y1, std::int32_t dX,
                              std::int32_t dY, std::int32_t k, const std::string& startKind,
                              const std::string& endKind, std::int32_t rest);
// After all lines are drawn: the segment each dot lies on, and the thickness by signal width.
void Restauracija_seme_TpLineScr();
// The thickness of a line carrying `bits` bits: 2 for 1 bit, 3 up to 8, 4 up to 16, 5 above (and
// for a width of 0 or below).
std::int16_t fn_NewSignal_KonverSirinaSig_U_SirinaLinije(std::int32_t bits);
// True when the signal's name is drawn with an overline (SigNotSign 1).
bool fn_lineSigNameNot_Visible(std::int32_t signal);
// Lays overline `index` along the top edge of name label `index`; nothing for 0 or less.
void Restauracija_XY_lineSigNameNot(std::int32_t index);

}  // namespace kel
