// Which segment of the shown screen lies at a point. Every segment is classified as "VERT" (both
// x equal, also a segment of length 0), "HORI" (both y equal) or "KOSA" (slanted); a point is
// beside a segment when it lies within the segment's own x range (HORI), y range (VERT) or
// bounding box (KOSA), and its distance is the perpendicular one.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace kel {

// Orientation word and distance of segment row `row` to the point (x, y).
struct SegmentDistance {
  const char* orientation;  // "VERT", "HORI" or "KOSA"
  double distance;
  bool beside;
};
SegmentDistance segmentDistance(std::int32_t row, double x, double y);

// For the junction dot at end `endWord` (1 start, 2 end) of segment `row` at (x, y): the LineConn
// index of the nearest other segment of the same signal, running another way than `row`, on
// which the dot lies within the hit tolerance (at equal distance the later row); 0 when none.
std::int16_t GraphEdit_IDX_Selected_Line_TipeLIdx(std::int32_t x, std::int32_t y,
                                                  std::int16_t endWord, std::int16_t row);
// The same over the given candidate rows only (ascending; rows of the segment's signal): the
// screen drawing passes each signal's rows so that the lookup does not scan the whole screen.
std::int16_t dotSegmentAmong(std::int32_t x, std::int32_t y, std::int16_t endWord, std::int32_t row,
                             std::span<const std::int32_t> candidates);

// The segment of the shown screen nearest to the press point (mHWx1, mHWy1), closer than the hit
// tolerance: globSelLineConnIDX and globSelLineScrIDX (both -1 when none) and, after a hit only,
// globSelLineTip. At equal distance the lowest row wins.
void GraphEdit_IDX_Selected_Line();
// The first live Tp_LineScr row whose IdxLineConn is `index`; -1 when none.
std::int32_t fn_izLabelSigIDX_Daj_Tp_LineSigIDX(std::int32_t index);

}  // namespace kel
