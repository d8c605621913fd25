// Dragging a grabbed segment in the Move Signal mode: each pointer step moves the segment, the
// touching ends of its neighbours, the ends of the signal's branches that lie on it and the
// junction dots, and places the labels of all of them. Every row it touches was found at the
// press; a step searches no table. The release writes the result into the line records.
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// One step with the pointer at (mHWx2, mHWy2): a vertical segment goes to the pointer's
// x and a horizontal one to its y, inside the allowed range; a slanted one is shifted by the
// pointer's movement since the last step (mHWx1, mHWy1), kept inside the canvas. The step ends
// by advancing mHWx1, mHWy1 to the pointer.
void picHW_MouseMove_MoveSignal_MoveSelLine();
// The name and state labels of attached row `row` along `axis` ("X" or "Y"), for the segment's
// far end at `far` and the pointer at `pointer`; another axis text does nothing.
void picHW_MouseMove_MoveSignal_MoveSelLine_Tp_MoveSigLL(const std::string& axis, std::int32_t row,
                                                         std::int32_t far, std::int32_t pointer);
// The near edge along `axis` of a label of a segment that stretches at one end while the
// segment is dragged: `start` its place at the press, `far` the end that stays, `size` its
// extent, `pointer` the pointer. `word` ("PRE" or "POSLE") with `direction` (1 when the segment
// runs towards higher coordinates, else 2) tells which end moves. A label beyond the moving end
// keeps 10 twips clear of the pointer, never nearer the far end than 10 twips; computed from the
// press place at every step.
std::int32_t fn_MoveSignal_PomeranjeSusednogLabelSignal(const std::string& axis,
                                                        const std::string& word,
                                                        std::int16_t direction, std::int32_t start,
                                                        std::int32_t far, std::int32_t size,
                                                        std::int32_t pointer);
// A label of the dragged segment returns to its press offset from the segment (`line` + `offset`)
// while the segment lies in the first or last third of the canvas along `axis` and that place
// keeps the label inside the margin (`limit` the far label limit); else it keeps `position`.
std::int32_t fn_KompenzacijaKorekcijeLabelPosition(const std::string& axis, std::int32_t offset,
                                                   std::int32_t line, std::int32_t position,
                                                   std::int32_t size, std::int32_t limit);

}  // namespace kel
