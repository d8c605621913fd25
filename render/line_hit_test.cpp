/*
 * Finds segments of Tp_LineScr by their distance from a point. Both searches measure with
 * segmentDistance and keep the nearest live row (VEntry -1) whose extent covers the point,
 * starting from globLineHitTolerance as the best distance so far. The selection search leaves its
 * result in the globSelLine values, while the dot lookup also filters by signal and orientation
 * and returns a line control index.
 */
#include "render/line_hit_test.h"

#include <cmath>
#include <cstring>
#include <numeric>
#include <vector>

#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "design/line_geometry.h"

namespace kel {
namespace {

// The orientation of `row` as seen from its end `endWord`; "" for a slanted segment.
const char* ownOrientation(std::int32_t x, std::int32_t y, std::int16_t endWord,
                           const LineScrRecord& seg) {
  // The point is compared with the opposite end, so for end 1 at (5,9) and X2 = 5 the answer is
  // "VERT". The x test comes first and wins when both coordinates match.
  if (endWord == 1) {
    if (x == seg.X2) return "VERT";
    if (y == seg.Y2) return "HORI";
  } else if (endWord == 2) {
    if (x == seg.X1) return "VERT";
    if (y == seg.Y1) return "HORI";
  }
  return "";
}

// One candidate of the dot lookup; updates best and found.
void consider(std::int32_t candidate, std::int32_t row, std::int32_t signal, const char* own,
              std::int32_t x, std::int32_t y, double& best, std::int32_t& found) {
  // The row itself is skipped, since it would otherwise match its own end at distance 0.
  if (candidate == row || Tp_LineScr[candidate].VEntry != -1) return;
  const SegmentDistance d = segmentDistance(candidate, x, y);
  // An own orientation of "" equals none of the three words, so it excludes no candidate. A
  // distance equal to the best passes, so the later of two equally near candidates wins.
  if (std::strcmp(d.orientation, own) == 0 || !d.beside || d.distance > best) return;
  if (T_Line[Tp_LineScr[candidate].Line].ID_T_Sig != signal) return;
  best = d.distance;
  found = candidate;
}

}  // namespace

SegmentDistance segmentDistance(std::int32_t row, double x, double y) {
  const LineScrRecord& seg = Tp_LineScr[row];
  const double x1 = seg.X1, y1 = seg.Y1, x2 = seg.X2, y2 = seg.Y2;
  const double xmin = std::min(x1, x2), xmax = std::max(x1, x2);
  const double ymin = std::min(y1, y2), ymax = std::max(y1, y2);
  if (x1 != x2 && y1 != y2) {
    const double k = (y2 - y1) / (x2 - x1);
    const double n = y1 - k * x1;
    // Foot of the perpendicular: for (0,0)-(10,10) and point (4,6), k = 1 and n = 0 give (5,5),
    // about 1.41 away. The range test uses the point itself, not this foot.
    const double xf = (k * k * x1 + x + k * y - k * y1) / (k * k + 1);
    const double yf = k * xf + n;
    return {"KOSA", std::hypot(x - xf, y - yf), xmin <= x && x <= xmax && ymin <= y && y <= ymax};
  }
  // A segment of zero length also lands here as "VERT".
  if (x1 == x2) return {"VERT", std::fabs(x - x1), ymin <= y && y <= ymax};
  return {"HORI", std::fabs(y - y1), xmin <= x && x <= xmax};
}

std::int16_t dotSegmentAmong(std::int32_t x, std::int32_t y, std::int16_t endWord, std::int32_t row,
                             std::span<const std::int32_t> candidates) {
  const LineScrRecord& seg = Tp_LineScr[row];
  const char* own = ownOrientation(x, y, endWord, seg);
  const std::int32_t signal = T_Line[seg.Line].ID_T_Sig;
  double best = globLineHitTolerance;
  std::int32_t found = -1;
  for (const std::int32_t candidate : candidates) {
    consider(candidate, row, signal, own, x, y, best, found);
  }
  // Rows start at 1, so -1 means no match and gives 0.
  return found > 0 ? Tp_LineScr[found].IdxLineConn : 0;
}

std::int16_t GraphEdit_IDX_Selected_Line_TipeLIdx(std::int32_t x, std::int32_t y,
                                                  std::int16_t endWord, std::int16_t row) {
  return guarded("GraphEdit_IDX_Selected_Line_TipeLIdx", [&]() -> std::int16_t {
    std::vector<std::int32_t> rows(static_cast<std::size_t>(std::max(Tp_LineScr.cur, 0)));
    std::iota(rows.begin(), rows.end(), 1);
    return dotSegmentAmong(x, y, endWord, row, rows);
  });
}

void GraphEdit_IDX_Selected_Line() {
  guarded("GraphEdit_IDX_Selected_Line[frmGE]", [&] {
    double best = globLineHitTolerance;
    std::int32_t foundIdx = -1;
    std::int32_t foundRow = -1;
    const char* tip = nullptr;
    for (std::int32_t row = 1; row <= Tp_LineScr.cur; ++row) {
      if (Tp_LineScr[row].VEntry != -1) continue;
      const SegmentDistance d = segmentDistance(row, mHWx1, mHWy1);
      // Unlike the dot lookup, a distance equal to the tolerance misses and the first of equals
      // stays.
      if (!d.beside || d.distance >= best) continue;
      best = d.distance;
      foundIdx = Tp_LineScr[row].IdxLineConn;
      foundRow = row;
      tip = d.orientation;
    }
    globSelLineConnIDX = foundIdx;
    globSelLineScrIDX = foundRow;
    // A miss sets both indexes to -1 but leaves the previous orientation in place.
    if (tip != nullptr) globSelLineTip = tip;
  });
}

std::int32_t fn_izLabelSigIDX_Daj_Tp_LineSigIDX(std::int32_t index) {
  return guarded("fn_izLabelSigIDX_Daj_Tp_LineSigIDX[frmGE]", [&]() -> std::int32_t {
    for (std::int32_t row = 1; row <= Tp_LineScr.cur; ++row)
      if (Tp_LineScr[row].VEntry == -1 && Tp_LineScr[row].IdxLineConn == index) return row;
    return -1;
  });
}

}  // namespace kel
