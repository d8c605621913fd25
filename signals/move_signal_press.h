// The state of the Move Signal press on a segment that the signal pop-up menu's preparation reads
// and clears: whether a segment is grabbed or stretched, and whether the selected line can get a
// new end line or have its end line cut.
#pragma once

#include <cstdint>
#include <string>

#include "core/records.h"

namespace kel {

// -1 while a segment is grabbed to be moved, or stretched at its free end.
inline std::int16_t globSegmentGrabbed = 0;
inline std::int16_t globSegmentStretching = 0;
// The neighbour mark of a stretch.
inline std::int16_t globMoveSignalNeighbourMark = 0;
// -1 when the selected line can get a new end line, or its end line can be cut.
inline std::int16_t globNewEndLinePossible = 0;
inline std::int16_t globCutEndLinePossible = 0;

// One end of a segment of the grabbed segment's signal that lies on the grabbed segment: during
// the drag that end, its dot and the segment's labels follow.
struct MoveSigLLRow {
  std::string Tip;               // "HORI" or "VERT": the attached segment's orientation
  std::int16_t IDXLineConn = 0;  // the attached segment's control index
  std::int16_t IDXshpConn = 0;   // its connection dot on the grabbed segment
  std::int32_t X1 = 0;           // its coordinates at the grab
  std::int32_t Y1 = 0;
  std::int32_t X2 = 0;
  std::int32_t Y2 = 0;
  std::uint8_t SegEnd = 0;         // 0 its start lies on the grabbed segment, 1 its end
  std::int32_t IDXLabelSS = 0;     // T_LineSS record of its state label, 0 none
  std::int32_t IDXTp_LineScr = 0;  // its Tp_LineScr row
  std::int16_t Smer = 0;           // direction, 1 or 2
  std::int32_t LSNamePos = 0;      // its name and state label positions along the moving axis
  std::int32_t LSStatePos = 0;
  std::string PrePosle;  // "PRE" or "POSLE": the side of the junction it lies on
};
// Rows 1..4096, refilled at every grab; the first Tp_MoveSigLL_cur are in use.
inline LazyArray<MoveSigLLRow, 4097> Tp_MoveSigLL;
inline std::int16_t Tp_MoveSigLL_cur = 0;

// The Move Signal press preparation for the selected segment (globSelLineScrIDX). Until the
// moving of signal lines is built it grabs a hit segment for a move (globSegmentGrabbed -1) and
// finds no stretch, no limits and no non-port spots, and offers neither a new end line nor a cut.
void picHW_MouseDown_MoveSignal();

// Start state (tests, start-up).
void resetMoveSignalPressValues();

}  // namespace kel
