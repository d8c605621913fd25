// The line commands of the signal pop-up that add or remove segments of the grabbed line: a new
// break point (the segment under the press cut into itself, a zero-length knee and the rest), a
// new end line (a short segment at a free end, across the end segment) and cutting the end line.
// Each works on the line that the pop-up's Move Signal press copied into Tp_SelLineScr and ends
// with the clean-up. A line never loses a segment: when the screen has no room for the rows a
// command adds (the screen room check, with its message), or the grabbed segment is slanted where
// a direction is needed, the command only cleans up.
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// The length of a new end line, twips (set at start-up).
inline std::int32_t globNewEndLineLength = 0;

// The lowest control index 1..16384 (the segments one screen can show) that no live screen segment
// uses and that is not `exclude` (0 or less excludes nothing); -1 when none is free.
std::int32_t fn_FreeIndeksZalblSigName(std::int32_t exclude);

// Cuts segment globSelSegmentRow at the press point (mHWxStart, mHWyStart) into the segment up to
// the point, a zero-length knee and the rest; flashes the circle shpCircle there (hold timer code
// 4). True when the line took the break point.
bool Taster_mnu_PM_Signal_NewBreakPoint();

// Adds a segment of globNewEndLineLength at the line's start (globEndLineAtStart -1) or end,
// perpendicular to the end segment: downwards at a horizontal end, to the right at a vertical
// one, the other way where that would pass the canvas margin. True when the line took it.
bool Taster_mnu_PM_Signal_NewEndLine();

// Removes the end segment globSelSegmentRow with its controls and state label.
void Taster_mnu_PM_Signal_CutEndLine();

// The coordinate of a new end line's far point on `axis` ("X" or "Y"): `value` less twice the
// end-line length when it lies beyond the canvas size less the margin, else `value`.
std::int32_t fn_Taster_mnu_PM_Signal_NewEndLine_Korekcija(const std::string& axis,
                                                          std::int32_t value);

}  // namespace kel
