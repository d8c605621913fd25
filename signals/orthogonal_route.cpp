/*
 * Computes the right-angled path of a new signal line and stores it as segments in Tp_SelLineScr,
 * rows 1 to Tp_SelLineScr_cur. The side pair of the two ends selects a routing function, which
 * works on a widened copy of the end points and boxes and issues relative steps. NewSignal_Linija
 * turns those steps into rows, each starting where the previous one ended. A line with knees skips
 * the router and joins the knee centres instead. The finished rows can be reversed end for end,
 * and drawing first clamps them to the canvas and copies them to the linked Tp_LineScr rows.
 */
#include "signals/orthogonal_route.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/tables_work.h"
#include "design/line_geometry.h"
#include "editor/frm_ge.h"
#include "platform/rounding.h"
#include "render/line_segments.h"
#include "signals/new_signal_record.h"

namespace kel {
namespace {

// The highest row NewSignal_Linija will write; the mirroring also refuses a row count above it.
constexpr std::int32_t kSelLineRows = 8192;
// The size of a knee marker (the editor window's shpSigPoint template), twips.
constexpr double kKneeMarkerSize = 120;

Failure overflow() { return Failure(kErrOverflow, kProgramName, kDescOverflow); }

// Used wherever a widened coordinate goes back into a 32-bit field. A value out of range raises
// the overflow failure instead of wrapping round to a wrong place on the canvas.
std::int32_t narrow(std::int64_t value) {
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max())
    throw overflow();
  return static_cast<std::int32_t>(value);
}

// Both ends of the line and the router's distances, widened so that the tests of the route
// cannot overflow; every coordinate the route reaches is narrowed back with a check.
struct Ends {
  // The suffix s marks the source and d the destination: the connecting point first, then top,
  // left, height and width of the box. Ch is the clearance used for horizontal stubs and Cv the
  // one for vertical stubs; Ty and Tx widen the source box in the same-side tests.
  std::int64_t xs, ys, xd, yd;
  std::int64_t Ts, Ls, Hs, Ws;
  std::int64_t Td, Ld, Hd, Wd;
  std::int64_t Ch, Cv, Ty, Tx;
  bool free;
  // An end is a point on a line or a free point: it has no body of its own to go around (the
  // screen port there is hidden).
  bool point;
};

// The values are matched to the members of Ends by position alone. Since nearly all of them have
// the same type, reordering either list would compile and silently mix up coordinates.
Ends readEnds() {
  return {gXSource,
          gYSource,
          gXDestination,
          gYDestination,
          gBoxSource.Top,
          gBoxSource.Left,
          gBoxSource.Height,
          gBoxSource.Width,
          gBoxDestination.Top,
          gBoxDestination.Left,
          gBoxDestination.Height,
          gBoxDestination.Width,
          globRouteStub[0],
          globRouteBoxClearance,
          globRouteStub[1],
          globRouteMargin,
          gFreeSource == -1 || gFreeDestination == -1,
          gFreeSource == -1 || gFreeDestination == -1 || gOnLineSource == -1 ||
              gOnLineDestination == -1};
}

// Lays a route step by step from the source point; each step is one segment.
class Route {
 public:
  // Creating a Route empties the segment table, so a routing function creates one and keeps it for
  // the whole path.
  explicit Route(const Ends& e) : x_(e.xs), y_(e.ys) { Tp_SelLineScr_cur = 0; }
  void left(std::int64_t a) { by(-a, 0); }
  void right(std::int64_t a) { by(a, 0); }
  void up(std::int64_t a) { by(0, -a); }
  void down(std::int64_t a) { by(0, a); }
  // Moves to an absolute coordinate from wherever the path stands. If it is already there, a
  // segment of zero length is still written, so the number of rows depends on the case and not on
  // the distances.
  void toX(std::int64_t a) { by(a - x_, 0); }
  void toY(std::int64_t a) { by(0, a - y_); }
  // Only the first step passes a start point; later ones rely on the end of the row before. x_ and
  // y_ follow the path in 64 bits so that toX and toY can work out their distance.
  void by(std::int64_t dx, std::int64_t dy) {
    if (first_) {
      NewSignal_Linija(0, narrow(x_), narrow(y_), narrow(dx), narrow(dy));
      first_ = false;
    } else {
      NewSignal_Linija(1, 0, 0, narrow(dx), narrow(dy));
    }
    x_ += dx;
    y_ += dy;
  }

 private:
  std::int64_t x_, y_;
  bool first_ = true;
};

// "1-3": from a left side to a right side.
void routeLeftToRight(const Ends& e) {
  Route r(e);
  // There must be room for a stub at both ends. With Ch 100 and xs 1000, an xd of 700 is below
  // 800, so the line runs to 900, changes height there and goes on to 700.
  if (e.xd < e.xs - 2 * e.Ch) {
    r.left(e.Ch);
    r.toY(e.yd);
    r.toX(e.xd);
    return;
  }
  // Facing ends that overlap in height, or one of which is a point, meet by a run halfway
  // between them; going around the boxes would loop back over the line.
  const bool overlap = (e.Ts < e.yd && e.yd < e.Ts + e.Hs) || (e.Td < e.ys && e.ys < e.Td + e.Hd);
  if ((overlap || e.point) && e.xd < e.xs) {
    // Only the first half is rounded; the last step goes to xd itself, so no rounding error
    // reaches the end point. From 1000 to 850 the half is -75, and the vertical run lies at 925.
    r.by(roundHalfEven(static_cast<double>(e.xd - e.xs) / 2), 0);
    r.toY(e.yd);
    r.toX(e.xd);
    return;
  }
  const std::int64_t top = std::min(e.Ts, e.Td);
  const std::int64_t left = std::min(e.Ls, e.Ld);
  // The way round starts left of both boxes, then passes above both if the source point is not
  // above the destination's top, else below the destination. It overshoots xd by Ch so that the
  // last stub enters the right side from outside.
  r.toX(left - e.Ch);
  r.toY(e.ys >= e.Td ? top - e.Cv : e.Td + e.Hd + e.Cv);
  r.toX(e.xd + e.Ch);
  r.toY(e.yd);
  r.left(e.Ch);
}

// "2-4": from a top side to a bottom side.
void routeTopToBottom(const Ends& e) {
  Route r(e);
  if (e.yd < e.ys - 2 * e.Cv) {
    r.up(e.Cv);
    r.toX(e.xd);
    r.toY(e.yd);
    return;
  }
  const bool overlap = (e.Ls < e.xd && e.xd < e.Ls + e.Ws) || (e.Ld < e.xs && e.xs < e.Ld + e.Wd);
  if ((overlap || e.point) && e.yd < e.ys) {
    r.by(0, roundHalfEven(static_cast<double>(e.yd - e.ys) / 2));
    r.toX(e.xd);
    r.toY(e.yd);
    return;
  }
  const std::int64_t top = std::min(e.Ts, e.Td);
  // The vertical run passes left of a box when the source point is at or beyond the destination's
  // right edge, else right of the destination. It then goes Cv below yd, so that the last stub
  // rises into the bottom side.
  const std::int64_t x = e.Ld + e.Wd < e.Ls + e.Ws ? e.Ld : e.Ls;
  r.toY(top - e.Cv);
  r.toX(e.xs >= e.Ld + e.Wd ? x - e.Ch : e.Ld + e.Wd + e.Ch);
  r.toY(e.yd + e.Cv);
  r.toX(e.xd);
  r.up(e.Cv);
}

// The sub-case of a pair of two different, not opposite sides: "A" or "B" when the first test
// holds ("B" when the second does), else "C" or "D" by the third and fourth, else "F" or "E" by
// the fifth.
struct MixedTests {
  const char* pair;
  bool (*ab)(const Ends&);
  bool (*b)(const Ends&);
  bool (*cd)(const Ends&);
  bool (*c)(const Ends&);
  bool (*f)(const Ends&);
};

// The order of these rows is tied to mixedRoutes in layRoute, which is indexed by the same number.
// A pair added or moved here needs the same change there.
constexpr MixedTests kMixedTests[] = {
    {"1-2", [](const Ends& e) { return e.Ld + e.Wd < e.Ls - 2 * e.Ch; },
     [](const Ends& e) { return e.yd > e.ys + e.Cv; }, [](const Ends& e) { return e.xd < e.xs; },
     [](const Ends& e) { return e.yd < e.ys; },
     [](const Ends& e) { return e.yd > e.Ts + e.Hs + 2 * e.Cv; }},
    {"3-4", [](const Ends& e) { return e.Ld > e.Ls + e.Ws + 2 * e.Ch; },
     [](const Ends& e) { return e.yd < e.ys - e.Cv; }, [](const Ends& e) { return e.xd > e.xs; },
     [](const Ends& e) { return e.yd > e.ys; },
     [](const Ends& e) { return e.yd < e.Ts - 2 * e.Cv; }},
    {"2-3", [](const Ends& e) { return e.Td + e.Hd < e.Ts - 2 * e.Cv; },
     [](const Ends& e) { return e.xd < e.xs - e.Ch; }, [](const Ends& e) { return e.yd < e.ys; },
     [](const Ends& e) { return e.xd > e.xs; },
     [](const Ends& e) { return e.xd < e.Ls - 2 * e.Cv; }},
    {"4-1", [](const Ends& e) { return e.Td > e.Ts + e.Hs + 2 * e.Cv; },
     [](const Ends& e) { return e.xd > e.xs + e.Ch; }, [](const Ends& e) { return e.yd > e.ys; },
     [](const Ends& e) { return e.xd < e.xs; },
     [](const Ends& e) { return e.xd > e.Ls + e.Ws + 2 * e.Cv; }},
};

// The tests are tried in order and the first that holds wins. For "1-2" with Ch and Cv 100, Ls
// 1000, ys 500 and a destination whose right edge is 500, the first test holds (500 < 800); yd 700
// then gives B and yd 550 gives A.
char mixedCase(const MixedTests& t, const Ends& e) {
  if (t.ab(e)) return t.b(e) ? 'B' : 'A';
  if (t.cd(e)) return t.c(e) ? 'C' : 'D';
  return t.f(e) ? 'F' : 'E';
}

void routeLeftToTop(const Ends& e, char sub) {
  Route r(e);
  // In both cases the destination is left of the source and not above it, so one corner is enough
  // and the line comes down onto the top side.
  if (sub == 'B' || sub == 'D') {
    r.toX(e.xd);
    r.toY(e.yd);
  } else if (sub == 'C') {
    // The destination is up and to the left, so a direct run would enter through its body. The
    // line climbs past its left side, crosses above it and drops onto the top edge. It ends at Td,
    // which is the end point when yd lies on that edge.
    r.toX(e.Ld - e.Ch);
    r.toY(e.Td - e.Cv);
    r.toX(e.xd);
    r.down(e.Cv);
  } else if (sub == 'F') {
    // Passes below the source box, which needs room for two clearances. With Ts 1000, Hs 400 and
    // Cv 100 this case starts above yd 1600, and the horizontal run lies at 1500.
    r.left(e.Ch);
    r.toY(e.Ts + e.Hs + e.Cv);
    r.toX(e.xd);
    r.toY(e.yd);
  } else if (sub == 'E' && e.yd >= e.ys) {
    r.left(e.Ch);
    r.toY(e.Ts - e.Cv);
    r.toX(e.xd);
    r.toY(e.yd);
  } else {  // "A", and "E" above the source
    r.left(e.Ch);
    r.toY(e.yd - e.Cv);
    r.toX(e.xd);
    r.down(e.Cv);
  }
}

// The counterpart of routeLeftToTop with both directions turned round. Case E needs no split here
// and shares the path of A.
void routeRightToBottom(const Ends& e, char sub) {
  Route r(e);
  if (sub == 'B' || sub == 'D') {
    r.toX(e.xd);
    r.toY(e.yd);
  } else if (sub == 'C') {
    r.toX(e.Ld + e.Wd + e.Ch);
    r.toY(e.yd + e.Cv);
    r.toX(e.xd);
    r.up(e.Cv);
  } else if (sub == 'F') {
    r.right(e.Ch);
    r.toY(e.Ts - e.Cv);
    r.toX(e.xd);
    r.toY(e.yd);
  } else {  // "A" and "E"
    r.right(e.Ch);
    r.toY(e.yd + e.Cv);
    r.toX(e.xd);
    r.up(e.Cv);
  }
}

void routeTopToRight(const Ends& e, char sub) {
  Route r(e);
  if (sub == 'B' || sub == 'D') {
    r.toY(e.yd);
    r.toX(e.xd);
  } else if (sub == 'A') {
    r.up(e.Cv);
    r.toX(e.xd + e.Ch);
    r.toY(e.yd);
    r.left(e.Ch);
  } else if (sub == 'C') {
    r.toY(e.Td - e.Cv);
    r.toX(e.xd + e.Ch);
    r.toY(e.yd);
    r.left(e.Ch);
  } else if (sub == 'F') {
    r.up(e.Cv);
    r.toX(e.Ls - e.Ch);
    r.toY(e.yd);
    r.toX(e.xd);
  } else {  // "E"
    r.up(e.Cv);
    // The vertical run must clear the source box as well as the destination point. With xd 1200, a
    // source right edge of 1500 and Ch 100 it lies at 1600, and the line then returns left to
    // 1200.
    r.toX(std::max(e.xd, e.Ls + e.Ws) + e.Ch);
    r.toY(e.yd);
    r.toX(e.xd);
  }
}

void routeBottomToLeft(const Ends& e, char sub) {
  Route r(e);
  if (sub == 'B' || sub == 'D') {
    r.toY(e.yd);
    r.toX(e.xd);
  } else if (sub == 'A') {
    r.down(e.Cv);
    r.toX(e.xd - e.Ch);
    r.toY(e.yd);
    r.right(e.Ch);
  } else if (sub == 'C') {
    r.toY(e.Td + e.Hd + e.Cv);
    r.toX(e.xd - e.Ch);
    r.toY(e.yd);
    r.right(e.Ch);
  } else if (sub == 'F') {
    r.down(e.Cv);
    r.toX(e.Ls + e.Ws + e.Ch);
    r.toY(e.yd);
    r.toX(e.xd);
  } else {  // "E"
    r.down(e.Cv);
    // Takes the smaller of the two left positions, so that the run passes outside the source box
    // even when the destination point lies under it.
    r.toX(std::min(e.xd, e.Ls) - e.Ch);
    r.toY(e.yd);
    r.toX(e.xd);
  }
}

// "1-1" (s = 1) and "3-3" (s = -1): both ends on left sides, or both on right sides.
void routeSameSideHorizontal(Ends& e, std::int64_t s) {
  // At equal heights the way out and the way back would lie on top of each other. The destination
  // is moved by one and written back to the New Signal record, so that record and route agree;
  // this is why Ends is taken by non-const reference.
  if (e.ys == e.yd) {
    gYDestination = narrow(e.yd + 1);
    e.yd = gYDestination;
  }
  const bool band = e.Ts - e.Ty < e.yd && e.yd < e.Ts + e.Hs + e.Ty;
  Route r(e);
  // A straight return at yd would cross the source box, so the line goes above it. A free end is
  // then reached directly, while an object is approached from Ch outside its side.
  if (band && (e.xd <= e.Ls + e.Ws || e.free)) {
    // The sign turns one path into two: s = 1 steps left by Ch, s = -1 steps right by Ch.
    r.by(-s * e.Ch, 0);
    r.toY(e.Ts - e.Cv);
    if (e.free) {
      r.toX(e.xd);
      r.toY(e.yd);
    } else {
      r.toX(e.xd - s * e.Ch);
      r.toY(e.yd);
      r.toX(e.xd);
    }
    return;
  }
  r.by(-s * e.Ch, 0);
  r.toY(e.yd);
  r.toX(e.xd);
}

// "2-2" (s = 1) and "4-4" (s = -1): both ends on top sides, or both on bottom sides.
void routeSameSideVertical(Ends& e, std::int64_t s) {
  // The same shift as for equal heights, here for ends directly above one another, again written
  // back to the record.
  if (e.xs == e.xd) {
    gXDestination = narrow(e.xd + 1);
    e.xd = gXDestination;
  }
  const bool near = e.Ls - e.Tx < e.xd && e.xd < e.Ls + e.Ws + e.Tx;
  Route r(e);
  // The destination is above the source and within its width, widened by Tx. The line therefore
  // leaves by the right of the source box before it goes up to the destination.
  if (near && e.yd <= e.Ts) {
    r.by(0, -s * e.Cv);
    r.toX(e.Ls + e.Ws + e.Cv);
    if (e.free) {
      r.toY(e.yd);
      r.toX(e.xd);
    } else {
      r.toY(e.yd - s * e.Cv);
      r.toX(e.xd);
      r.toY(e.yd);
    }
  } else if (near && e.free) {
    r.by(0, -s * e.Cv);
    r.toX(e.Ls + e.Ws + e.Cv);
    r.by(0, e.yd - e.ys + s * e.Ch);
    r.toX(e.xd);
  } else {
    r.by(0, -s * e.Cv);
    r.toX(e.xd);
    r.toY(e.yd);
  }
}

// Lays the route of `pair`; false for a pair outside the ten.
bool layRoute(const std::string& pair) {
  // The same-side routes may move the destination, so they get a modifiable copy of the ends; the
  // other routes take theirs as const.
  if (pair == "1-1" || pair == "3-3") {
    Ends e = readEnds();
    routeSameSideHorizontal(e, pair == "1-1" ? 1 : -1);
    return true;
  }
  if (pair == "2-2" || pair == "4-4") {
    Ends e = readEnds();
    routeSameSideVertical(e, pair == "2-2" ? 1 : -1);
    return true;
  }
  const Ends e = readEnds();
  if (pair == "1-3") {
    routeLeftToRight(e);
    return true;
  }
  if (pair == "2-4") {
    routeTopToBottom(e);
    return true;
  }
  void (*const mixedRoutes[])(const Ends&, char) = {routeLeftToTop, routeRightToBottom,
                                                    routeTopToRight, routeBottomToLeft};
  for (std::size_t i = 0; i < std::size(kMixedTests); ++i) {
    if (pair != kMixedTests[i].pair) continue;
    mixedRoutes[i](e, mixedCase(kMixedTests[i], e));
    return true;
  }
  // No Route was created for an unknown pair, so the rows of an earlier line are still in the
  // table. Callers must look at the result before they use them.
  return false;
}

// Writes the segment of `from`, reversed, into `row` (the other fields of `row` stay).
void reverseSegment(SelLineScrRecord& row, const SelLineScrRecord& from) {
  // Only the coordinates are exchanged. Putanja stays with its row, so each row keeps its link to
  // its screen line while the path runs the other way.
  const std::int32_t x1 = from.X2, y1 = from.Y2, x2 = from.X1, y2 = from.Y1;
  row.X1 = x1;
  row.Y1 = y1;
  row.X2 = x2;
  row.Y2 = y2;
}

}  // namespace

std::int16_t fn_NewSignal_FormiranjeLinijeSignala() {
  return guarded("fn_NewSignal_FormiranjeLinijeSignala",
                 [&]() -> std::int16_t { return layRoute(gSidePair) ? -1 : 0; });
}

// With n knees this gives n - 1 segments. Fewer than two knees leave the table empty, and the
// result is still -1.
std::int16_t fn_NewSignal_FormiranjeLinijeSignala_MultiPointSignalLine() {
  return guarded(
      "fn_NewSignal_FormiranjeLinijeSignala_MultiPointSignalLine", [&]() -> std::int16_t {
        Tp_SelLineScr_cur = 0;
        double w = kKneeMarkerSize, h = kKneeMarkerSize;
        if (const FrmGE* ge = frmGE.ifLoaded()) {
          w = ge->shpSigPoint[0].width();
          h = ge->shpSigPoint[0].height();
        }
        // A knee's X and Y are the corner of its marker, so half the size is added: X 1000 with
        // width 120 gives 1060. The steps are differences of rounded centres, so rounding does not
        // build up along the line.
        const auto centre = [&](std::int32_t k) {
          const SSPointRecord& knee = std::as_const(Tp_SSPoint)[k];
          return std::pair{roundHalfEven(knee.X + w / 2), roundHalfEven(knee.Y + h / 2)};
        };
        for (std::int32_t k = 2; k <= Tp_SSPoint.cur; ++k) {
          const auto [x0, y0] = centre(k - 1);
          const auto [x1, y1] = centre(k);
          const std::int32_t dx = narrow(std::int64_t{x1} - x0), dy = narrow(std::int64_t{y1} - y0);
          if (k == 2) {
            NewSignal_Linija(0, x0, y0, dx, dy);
          } else {
            NewSignal_Linija(1, 0, 0, dx, dy);
          }
        }
        return -1;
      });
}

// With k 0 the point x0, y0 is absolute and starts the line. With k above 0 it is an offset from
// the end of the previous row, which must therefore exist.
void NewSignal_Linija(std::int16_t k, std::int32_t x0, std::int32_t y0, std::int32_t dx,
                      std::int32_t dy) {
  guarded("NewSignal_Linija", [&] {
    const std::int32_t row = Tp_SelLineScr_cur + 1;
    if (row < 1 || row > kSelLineRows || (k > 0 && row < 2)) throw subscriptOutOfRange();
    std::int64_t x = x0, y = y0;
    if (k > 0) {
      const SelLineScrRecord& previous = std::as_const(Tp_SelLineScr)[row - 1];
      x += previous.X2;
      y += previous.Y2;
    }
    SelLineScrRecord segment;
    segment.X1 = narrow(x);
    segment.Y1 = narrow(y);
    segment.X2 = narrow(x + dx);
    segment.Y2 = narrow(y + dy);
    // The whole row is replaced, so nothing from an earlier line survives in its other fields. The
    // count moves last: if a coordinate overflows, neither the row nor the count has changed.
    Tp_SelLineScr[row] = segment;
    Tp_SelLineScr_cur = row;
  });
}

void NewSignal_MirroringFormiraneLinije() {
  guarded("NewSignal_MirroringFormiraneLinije", [&] {
    if (gSidePair.size() >= 2) {
      // "1-3" becomes "3-1". A shorter text has no two sides to exchange and is left as it is.
      gSidePair = std::string(1, gSidePair.back()) + "-" + gSidePair.front();
    }
    NewSignal_Zamena_Koordinata();
    const std::int32_t n = Tp_SelLineScr_cur;
    if (n < 0 || n > kSelLineRows) throw subscriptOutOfRange();
    // Rows are exchanged from the outside in, each one reversed. With 5 rows, 1 goes with 5 and 2
    // with 4, and row 3 is reversed in place below. Both rows are copied first because each is
    // overwritten from the other.
    for (std::int32_t i = 1; i <= n / 2; ++i) {
      const std::int32_t j = n - i + 1;
      const SelLineScrRecord first = std::as_const(Tp_SelLineScr)[i];
      const SelLineScrRecord second = std::as_const(Tp_SelLineScr)[j];
      reverseSegment(Tp_SelLineScr[i], second);
      reverseSegment(Tp_SelLineScr[j], first);
    }
    if (n % 2 == 1) {
      const SelLineScrRecord middle = std::as_const(Tp_SelLineScr)[n / 2 + 1];
      reverseSegment(Tp_SelLineScr[n / 2 + 1], middle);
    }
  });
}

void NewSignal_KorekcijaMargine() {
  guarded("NewSignal_KorekcijaMargine", [&] {
    double width = kCanvasWidth, height = kCanvasHeight;
    if (const FrmGE* ge = frmGE.ifLoaded()) {
      width = ge->picHW.width();
      height = ge->picHW.height();
    }
    const std::int32_t low = globCanvasMargin;
    const std::int32_t xmax = roundHalfEven(width - globCanvasMarginRight - globCanvasMargin);
    const std::int32_t ymax =
        roundHalfEven(height - globCanvasMarginBottom - globCanvasMargin - globLineMarginExtra);
    for (std::int32_t row = 1; row <= Tp_SelLineScr_cur; ++row) {
      SelLineScrRecord& seg = Tp_SelLineScr[row];
      // Equal coordinates are clamped to equal values, so segments stay horizontal or vertical and
      // neighbours stay joined. The upper limit is applied last and wins on a canvas too small for
      // both margins.
      for (std::int32_t* v : {&seg.X1, &seg.X2, &seg.Y1, &seg.Y2}) *v = std::max(*v, low);
      for (std::int32_t* v : {&seg.X1, &seg.X2}) *v = std::min(*v, xmax);
      for (std::int32_t* v : {&seg.Y1, &seg.Y2}) *v = std::min(*v, ymax);
      // A row without a linked screen row is still corrected itself; there is just nothing to copy
      // it to.
      if (seg.Putanja < 1) continue;
      LineScrRecord& screen = Tp_LineScr[seg.Putanja];
      screen.X1 = seg.X1;
      screen.Y1 = seg.Y1;
      screen.X2 = seg.X2;
      screen.Y2 = seg.Y2;
    }
  });
}

void NewSignal_LinijaCrtanje(std::int16_t width) {
  guarded("NewSignal_LinijaCrtanje", [&] {
    // Must come before the loop, which draws the rows as they stand, so that the controls and the
    // Tp_LineScr rows show the same corrected coordinates.
    NewSignal_KorekcijaMargine();
    const std::int16_t thickness = fn_NewSignal_KonverSirinaSig_U_SirinaLinije(width);
    FrmGE& ge = *frmGE;
    for (std::int32_t row = 1; row <= Tp_SelLineScr_cur; ++row) {
      const SelLineScrRecord& seg = std::as_const(Tp_SelLineScr)[row];
      // Stricter than the margin correction: every row must be linked to a Tp_LineScr row by now,
      // since the index of its line control is found there.
      if (seg.Putanja < 1) throw subscriptOutOfRange();
      const std::int16_t index = std::as_const(Tp_LineScr)[seg.Putanja].IdxLineConn;
      // The control may not exist yet for a new segment, so it is loaded on first use and reused
      // afterwards.
      platform::Line& line =
          ge.LineConn.loaded(index) ? ge.LineConn[index] : ge.LineConn.load(index);
      line.setEnds(seg.X1, seg.Y1, seg.X2, seg.Y2);
      line.setBorderWidth(thickness);
      line.setVisible(true);
      line.zOrder(0);
    }
  });
}

}  // namespace kel
