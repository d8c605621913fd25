// The creation of a new signal from the routed line of the New Signal mode: the refusals (same
// direction, a connector in use, no room), the signal record and its connector links, the line
// record, one screen segment per route row with its name label, the drawing and the write-back of
// the geometry; and the placement pass of the name labels at the line's sideways ends. Called by
// NewSignal_Main (signals/new_signal_mode.cpp).
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// What the last creation left (valid until the next one; rows and indexes until the next
// defragmentation).
inline std::int32_t globNewSignalLinkRow1 = -1;  // Ti_ObjSig rows pointed at the new signal
inline std::int32_t globNewSignalLinkRow2 = -1;
inline std::int16_t globNewLineFirstRow = 0;  // Tp_LineScr rows of the first and last segment
inline std::int16_t globNewLineLastRow = 0;
inline std::int32_t globNewLineLSNFirst = -1;  // name label of a sideways first / last segment
inline std::int32_t globNewLineLSNLast = -1;
inline std::int32_t globNewLineLSNTextWidth = -1;  // width of the name caption, twips
inline std::int16_t globNewLineLSNPasses = 0;      // placement passes since the creation
// What the last drawing made and still owns, so that its take-back removes exactly that: the
// line, and its own signal, or the BUS member the connection rules made in its place (-1 once the
// rules dropped it for an existing signal). -1 when there is nothing to take back.
inline std::int32_t globNewSignalMadeSignal = -1;
inline std::int32_t globNewSignalMadeLine = -1;

// Turns the route in Tp_SelLineScr into a signal (see the file comment); leaves gCreateRefused
// (-1 refused or failed, nothing kept), gWidthMismatch and the values above.
void NewSignal_CreateNewSignal();

// The default name of a signal driven by connector `connector` of `object`: the connector's name,
// with "Signal Name WITH Object Name" the object's name, "-" and the connector's name.
std::string fn_SignalName(std::int32_t object, std::int16_t connector);

// One placement pass of the new line's sideways name labels: a grown caption keeps its right
// edge, and a label over one of the two objects moves 50 twips clear of it.
void NewSignal_PositionSignalNameLabels();

// Takes back everything the last creation wrote (signal, links, line, segments, controls); used
// when an insert refuses and when the new signal is refused afterwards.
void NewSignal_TakeBackCreation();

// Start state (tests).
void resetNewSignalCreateValues();

}  // namespace kel
