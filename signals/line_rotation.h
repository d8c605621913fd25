// Reversing a line: the connecting dialog of a sub-module may find that a new line must run the
// other way.
#pragma once

#include <cstdint>

namespace kel {

// Reverses T_Line `line` on the shown screen and in its records: its segments come in the
// opposite order, each drawn from its other end; every segment keeps its line control, its dots
// and branch references (with their ends exchanged), its name label and its state labels; the
// line's start and end descriptors change places. Rotating twice gives the line back.
void NewSignal_RotacijaLinije(std::int32_t line);

}  // namespace kel
