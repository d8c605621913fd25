// Line geometry write-back: while a screen is shown, its lines live as segment rows (Tp_LineScr);
// BazaPodataka_Tp_LineScr_u_T_Line turns them back into the two texts that the line records keep
// (the path Putanja and the name-label offsets LabSigNamePoz). Run before every defragmentation
// and segment compaction, when the shown screen is cleared and after the edits that move lines.
// Also here: the orientation and name-label placement helpers that it shares with line editing
// and the screen drawing.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/editor_window_values.h"

namespace kel {

// Canvas constants set at start-up (twips).
inline std::int16_t globCanvasMargin = 250;      // kept free by moves, labels and new lines
inline std::int16_t globCanvasMarginRight = 80;  // right margin
inline std::int16_t globLineMarginExtra = 30;    // extra margin of lines at the bottom
inline std::int16_t globLabelSpacing = 10;       // spacing of labels from their segment
inline std::int16_t globLineHitTolerance = 40;   // how near a point must lie to hit a segment
// The bottom margin of the canvas, set at start-up (twips).
inline std::int16_t globCanvasMarginBottom = 60;
// How far the end marker of a stretched segment reaches from the end (half its side, twips).
inline std::int32_t globEndMarkerOffset = 100;
// The least distance of a line point from the connector it leaves or enters, and the room kept
// between a moved segment and the object at an "O" line end (twips).
inline std::int32_t globConnClearance = 100;

// Orientation code of the segment (x1, y1)-(x2, y2): 1 right (also a single point), 2 down,
// 3 left, 4 up, 0 slanted.
std::int16_t fn_OrjentacijaLinije(std::int32_t x1, std::int32_t x2, std::int32_t y1,
                                  std::int32_t y2);
// Default coordinate ("X" or any other text for Y) of a name label of size w x h at the segment
// end (x, y) for an orientation given as text ("1".."4"); 0 for another orientation.
std::int32_t fn_PozicijaLSN(const std::string& orientation, const std::string& axis, std::int32_t x,
                            std::int32_t y, std::int32_t w, std::int32_t h);
// A label coordinate ("X" or "Y") of the given size clamped into the canvas margins; another
// axis text returns the value unchanged.
std::int32_t fn_LSN_ZastitaMargina(const std::string& axis, std::int32_t value, std::int32_t size);

// The place (x, y) of a name label of size w x h beside the start of the segment (x1, y1)-(x2, y2),
// or beside its end when `atEnd`, on the side away from the segment's other end, kept inside the
// canvas margins.
std::pair<std::int32_t, std::int32_t> NameLabelBesideSegmentEnd(std::int32_t x1, std::int32_t y1,
                                                                std::int32_t x2, std::int32_t y2,
                                                                bool atEnd, std::int32_t w,
                                                                std::int32_t h);

// The comma-terminated fields of a path or label text, each with the offset just past its comma
// (the last field's comma may be missing).
struct CommaField {
  std::string_view text;
  std::size_t after;
};
std::vector<CommaField> commaFields(const std::string& text);
// A whole number of such a field, with an optional "+"; an empty field is 0; nothing when the
// field is no 32-bit number.
std::optional<std::int32_t> commaFieldNumber(std::string_view field);

// Segment `k` (from 1) of a line path: from (x1, y1) by (dX, dY); `rest` is the number of
// characters of the path after the step's last comma (0 or 1 on the last segment).
struct LinePathStep {
  std::int32_t x1 = 0, y1 = 0, dX = 0, dY = 0, k = 0, rest = 0;
};
// Calls `onStep` with each segment a line's path (Putanja) draws, in order: "X,Y," then "dX,dY,"
// per segment. A path without a start point (empty, or a hidden line's) draws none, and the walk
// ends at the first field that is no number. The screen drawing draws exactly these, one
// Tp_LineScr row each, and the project reader and the module import count them (the path's
// segments on its line's screen) against what one screen can show.
template <class OnStep>
void forEachLinePathStep(const std::string& path, OnStep&& onStep) {
  std::size_t next = 0;   // where the next field starts
  std::size_t after = 0;  // just past the last field's comma
  // The next field: 1 a number, -1 no number, 0 when the path has no more fields.
  auto field = [&](std::int32_t& value) {
    if (next >= path.size()) return 0;
    std::size_t comma = path.find(',', next);
    if (comma == std::string::npos) comma = path.size();
    const std::optional<std::int32_t> number =
        commaFieldNumber(std::string_view(path).substr(next, comma - next));
    after = std::min(comma + 1, path.size());
    next = comma + 1;
    if (!number) return -1;
    value = *number;
    return 1;
  };
  LinePathStep step;
  if (field(step.x1) != 1 || field(step.y1) != 1) return;
  while (field(step.dX) == 1 && field(step.dY) == 1) {
    ++step.k;
    step.rest = static_cast<std::int32_t>(path.size() - after);
    onStep(std::as_const(step));
    // Wrapping sums: a file may hold any 32-bit numbers.
    step.x1 = static_cast<std::int32_t>(static_cast<std::uint32_t>(step.x1) +
                                        static_cast<std::uint32_t>(step.dX));
    step.y1 = static_cast<std::int32_t>(static_cast<std::uint32_t>(step.y1) +
                                        static_cast<std::uint32_t>(step.dY));
  }
}

// The number of segments the path draws.
std::int64_t linePathSegments(const std::string& path);

// Rewrites Putanja and LabSigNamePoz of every line that has a live segment row on the shown
// screen from those rows (rows of one line stand in path order). Other lines keep their texts.
void BazaPodataka_Tp_LineScr_u_T_Line();
// The same for the one line `line` (a command that changed only that line's rows).
void BazaPodataka_Tp_LineScr_u_T_Line_OneLine(std::int32_t line);

}  // namespace kel
