// The hidden tri-state structures behind the undefined IN ports of Port Modules: an object of type
// Sp-TriStateUP2011 whose output (connector 2) drives the port's signal inside the module and
// whose input (connector 1) is the signal outside. The identification below tells the signal
// pop-up menu's preparation and the in-place signal-name editing whether a signal or line belongs
// to such a structure.
#pragma once

#include <cstdint>

namespace kel {

// -1 when the last identification found a hidden tri-state structure.
inline std::int16_t globUP2011_Found = 0;
// The input and output signals of the structure found last (0 none).
inline std::int32_t globUP2011_InSignal = 0;
inline std::int32_t globUP2011_OutSignal = 0;
// Results of UndefPort2011_LineIdentification: the line's T_Line index when one of its ends is an
// object connector of a sub-module (-1 else), the number of live lines of its signal, and the
// number of those lines' object ends on Port Modules (sub-modules whose Stanje_Out_ps is "1").
inline std::int32_t globUP2011_LineMark = -1;
inline std::int32_t globUP2011_LineCount = 0;
inline std::int32_t globUP2011_PortModuleEnds = 0;

// Finds the hidden tri-state structure whose input is `inSignal` (when above 0) or whose output
// is `outSignal` (when above 0); globUP2011_Found -1 and its two signals kept when found, else
// globUP2011_Found 0.
void UndefPort2011_Identification(std::int32_t inSignal, std::int32_t outSignal);

// Identifies the signal of the line of Tp_LineScr row `screenRow` as the IN-port signal of a Port
// Module created as an undefined signal, and fills the line mark and counts above. A row without
// a live line or signal clears them all (globUP2011_Found 0, mark -1, counts 0).
void UndefPort2011_LineIdentification(std::int32_t screenRow);

// Start state (tests, start-up).
void resetUndefinedPortValues();

}  // namespace kel
