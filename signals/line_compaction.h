// Compacting signal lines: dropping the zero-length segments (knees that no longer bend) where
// nothing relies on them, merging the segments around a dropped inner one; and the two steps every
// line command shares: unloading one segment's controls and the clean-up at the end.
#pragma once

#include <cstdint>

namespace kel {

// Compacts every line of the signal of `line` that has segments on the shown screen, each once;
// 0 takes the line of the screen row globSelLineScrIDX. Each line ends with the clean-up, but the
// canvas is recoloured and repainted once, at the end. Leaves globSelLineScrIDX and
// globSelLineConnIDX on the last line compacted.
void Taster_mnu_PM_Signal_CompactSignalLine_ALLlines(std::int32_t line);

// Compacts the line held in Tp_SelLineScr and ends with the clean-up.
void Taster_mnu_PM_Signal_CompactSignalLine();

// Unloads the line control, name label and overline of control index `index`, and the first
// live state label of a line on `screen` shown by that control, with its T_LineSS record.
void Taster_Delete_LineConn(std::int32_t index, std::int16_t screen);

// The end of every line command: grab flags cleared, marker hidden, default pointers, the
// selected-line table emptied, the canvas recoloured and repainted.
void Taster_mnu_PM_Signal_Ciscenje();

}  // namespace kel
