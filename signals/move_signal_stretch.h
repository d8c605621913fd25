// Changing the length of a line's first or last segment at its free end in the Move Signal mode:
// each pointer step moves the end along the segment with its marker and labels, and the release
// keeps the segment from ending shorter than 120 twips.
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// The name and state labels of the stretched segment along the stretched axis: their Left (x) or
// Top (y) at the press and how far they have moved since, written at every step and read back by
// the release.
inline std::int32_t globStretchLblSigNamePos = 0;
inline std::int32_t globStretchLblSigNameShift = 0;
inline std::int32_t globStretchLblSigStatePos = 0;
inline std::int32_t globStretchLblSigStateShift = 0;

// One step with the pointer at (globDragX, globDragY): the armed end moves by the pointer's
// displacement since the press, inside the allowed range; the marker and labels follow and the
// segment's screen row takes the new geometry.
void picHW_MouseMove_MoveSignal_Rastezanje();
// The new near edge along `axis` ("X" or "Y") of a label of extent `size` whose near edge was
// `start` at the press, for a segment whose fixed end is at `fixed` and whose moving end is now
// at `moving`, pressed at `press`: a label beyond the moving end stays 40 twips clear of it but
// never goes past its press position, and rests 10 twips beyond the fixed end (or the range's
// edge) once the end gets there.
std::int32_t fn_MoveSignal_PomeranjeLabelSignal_Rastezanje(const std::string& axis,
                                                           std::int32_t start, std::int32_t fixed,
                                                           std::int32_t size, std::int32_t moving,
                                                           std::int32_t press);
// At the release of a length change: a stretched segment shorter than 120 twips is put back to
// 240, the labels that followed its end move back with it, and the segment's screen row takes
// the final geometry.
void picHW_MouseUp_ZabranaNulteDimenzijeLinije();

// Start state (tests).
void resetMoveSignalStretchValues();

}  // namespace kel
