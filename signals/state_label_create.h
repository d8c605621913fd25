// The state label of a new line: one bold label beside one segment of a line of a signal two or
// more bits wide, showing its value in hexadecimal, or in binary when the signal's other labels
// do; recorded in T_LineSS, which the screen rebuild and the saved file keep. Called by
// NewSignal_Main while "Create Signal State" is checked, by the Create button of the state-label
// dialog and by the non-port connecting manager.
#pragma once

#include <cstdint>

namespace kel {

// Creates the state label of `line` on the segment in Tp_LineScr row `row`, or with `row` 0 on
// its first horizontal or vertical segment (a line that has a label already gets none then).
// Nothing for a signal narrower than 2 bits, a line off the shown screen, or a line of slanted
// segments only; without room for one more state label the room check's message is shown and
// nothing is created. Uses globNextLabSigTip for the record and resets it.
void NewSignal_CreatelblSigState(std::int32_t line, std::int32_t row);

// Centres state label `label` (a T_LineSS record) above its horizontal segment again for the
// caption it shows now, and its record's Left with it. A new signal's value, and so the length of
// its caption, is known only after the refresh that follows the drawing; a label beside a
// vertical segment keeps its place.
void NewSignal_CentrelblSigState(std::int32_t label);

}  // namespace kel
