// The state of the Move Signal press on a segment that the signal pop-up menu's preparation reads
// and clears: whether a segment is grabbed or stretched, and whether the selected line can get a
// new end line or have its end line cut.
#pragma once

#include <cstdint>

namespace kel {

// -1 while a segment is grabbed to be moved, or stretched at its free end.
inline std::int16_t globSegmentGrabbed = 0;
inline std::int16_t globSegmentStretching = 0;
// The neighbour mark of a stretch.
inline std::int16_t globMoveSignalNeighbourMark = 0;
// -1 when the selected line can get a new end line, or its end line can be cut.
inline std::int16_t globNewEndLinePossible = 0;
inline std::int16_t globCutEndLinePossible = 0;

// The Move Signal press preparation for the selected segment (globSelLineScrIDX). Until the
// moving of signal lines is built it grabs a hit segment for a move (globSegmentGrabbed -1) and
// finds no stretch, no limits and no non-port spots, and offers neither a new end line nor a cut.
void picHW_MouseDown_MoveSignal();

// Start state (tests, start-up).
void resetMoveSignalPressValues();

}  // namespace kel
