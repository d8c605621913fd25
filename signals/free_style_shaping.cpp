// The knees of a line drawn knee by knee and the corrections of its end
// (signals/free_style_shaping.h).
#include "signals/free_style_shaping.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "design/line_geometry.h"
#include "editor/frm_ge.h"
#include "editor/hold_timer.h"
#include "platform/rounding.h"
#include "render/render_values.h"
#include "signals/new_signal_record.h"
#include "signals/orthogonal_route.h"
#include "signals/free_style_ends.h"

namespace kel {
namespace {

// Lengths of the extra knee behind a start connector: the router's runs out of a side.
std::int32_t stubLengthX() { return globRouteStub[0]; }
std::int32_t stubLengthY() { return globRouteBoxClearance; }

char firstSide() { return gSidePair.empty() ? ' ' : gSidePair.front(); }
char lastSide() { return gSidePair.empty() ? ' ' : gSidePair.back(); }
bool alongX(char side) { return side == '1' || side == '3'; }  // a left or right side
bool alongY(char side) { return side == '2' || side == '4'; }  // a top or bottom side

std::int32_t knees() { return Tp_SSPoint_cur; }
std::int32_t rowsLeft() { return Tp_SSPoint.capacity() - Tp_SSPoint_cur + Tp_SSPoint_FreeCnt; }

const std::string& colourOfKind(const std::string& kind) {
  if (kind == "O") return globColorPointObject;
  if (kind == "L") return globColorPointLine;
  return globColorPointFree;
}

// Marker k of a new knee, the template's size; one left over from an earlier drawing is reused.
platform::Shape& loadMarker(FrmGE& ge, std::int32_t k) {
  platform::Shape& marker = ge.shpSigPoint.loaded(k) ? ge.shpSigPoint[k] : ge.shpSigPoint.load(k);
  const platform::Shape& templ = ge.shpSigPoint[0];
  marker.move(marker.left(), marker.top(), templ.width(), templ.height());
  return marker;
}

// Shows marker k at (left, top) in the colour of `kind` and records its knee; the marker goes
// again when the list refuses the row.
void showAndRecord(FrmGE& ge, std::int32_t k, std::int32_t left, std::int32_t top,
                   const std::string& kind) {
  platform::Shape& marker = ge.shpSigPoint[k];
  marker.move(left, top);
  marker.zOrder(0);
  marker.setBorderColor(colourOfText(colourOfKind(kind)));
  marker.setVisible(true);
  if (!Tp_SSPoint_Insert(left, top, kind)) ge.shpSigPoint.unload(k);
}

// Moves knee k (its row and its marker) to the Left `left`, or the Top `top`.
void moveKneeLeft(FrmGE& ge, std::int32_t k, std::int32_t left) {
  Tp_SSPoint[k].X = left;
  ge.shpSigPoint[k].setLeft(left);
}
void moveKneeTop(FrmGE& ge, std::int32_t k, std::int32_t top) {
  Tp_SSPoint[k].Y = top;
  ge.shpSigPoint[k].setTop(top);
}

// The extra knee behind a start connector that the point (x, y) lies behind: its offset from the
// start marker, or none. A point of kind "L" in front of the connector but closer than the
// clearance is pushed out to it.
using Offset = std::pair<std::int32_t, std::int32_t>;
std::optional<Offset> behindStart(const platform::Shape& start, std::int32_t& x, std::int32_t& y,
                                  const std::string& kind) {
  const double cx = start.left() + start.width() / 2, cy = start.top() + start.height() / 2;
  const std::int32_t k = globConnClearance;
  const bool line = kind == "L";
  switch (firstSide()) {
    case '1':
      if (x > cx) return Offset{-stubLengthX(), 0};
      if (line && x > cx - k) x = roundHalfEven(cx - k);
      break;
    case '2':
      if (y > cy) return Offset{0, -stubLengthY()};
      if (line && y > cy - k) y = roundHalfEven(cy - k);
      break;
    case '3':
      if (x < cx) return Offset{stubLengthX(), 0};
      if (line && x < cx + k) x = roundHalfEven(cx + k);
      break;
    case '4':
      if (y < cy) return Offset{0, stubLengthY()};
      if (line && y < cy + k) y = roundHalfEven(cy + k);
      break;
    default:
      break;
  }
  return std::nullopt;
}

// The extra knee: the start marker moved by the offset, its centre kept the margin inside the
// canvas; blue, and not smoothed.
void addStubKnee(FrmGE& ge, std::int32_t n, Offset offset) {
  const platform::Shape& templ = ge.shpSigPoint[0];
  const platform::Shape& start = ge.shpSigPoint[n];
  const double w = templ.width(), h = templ.height();
  const double margin = globCanvasMargin;
  double centreX = start.left() + offset.first + w / 2;
  double centreY = start.top() + offset.second + h / 2;
  if (centreX < margin) centreX = margin;
  if (centreY < margin) centreY = margin;
  if (centreX > ge.picHW.width() - margin) centreX = ge.picHW.width() - margin;
  if (centreY > ge.picHW.height() - margin) centreY = ge.picHW.height() - margin;
  loadMarker(ge, n + 1);
  showAndRecord(ge, n + 1, roundHalfEven(centreX - w / 2), roundHalfEven(centreY - h / 2), "V");
}

// What the snapping of one knee leaves besides its place.
struct Snap {
  std::string direction;      // "LEFT" or "TOP" for the first segment of a free start, else ""
  bool startFollows = false;  // the start knee is to take the new knee's place
};

bool isScreenPort(std::int16_t type) {
  return type == kTypeScreenStartPort || type == kTypeScreenEndPort;
}

// The side pair with its source side replaced by `side` (the old last two characters kept), or
// with its destination side replaced (the first two kept).
void setSourceSide(char side) {
  const std::size_t n = gSidePair.size();
  gSidePair = side + (n >= 2 ? gSidePair.substr(n - 2) : gSidePair);
}
void setDestinationSide(char side) { gSidePair = gSidePair.substr(0, 2) + side; }

// The end knee at its connector (state 99): the knee before it is aligned with the connector;
// with only the start knee before it, the sides of an end on a line or of a sub-module to a
// screen port are chosen.
void snapAtEnd(FrmGE& ge, std::int32_t n, std::int32_t left, std::int32_t top, std::int32_t pL,
               std::int32_t pT) {
  if (n > 1) {
    const char d = lastSide();
    if (alongX(d) && left != pL) moveKneeTop(ge, n, top);
    if (alongY(d) && top != pT) moveKneeLeft(ge, n, left);
    return;
  }
  const platform::Shape& first = ge.shpSigPoint[1];
  const double cx = Tp_SSPoint[1].X + first.width() / 2;
  const double cy = Tp_SSPoint[1].Y + first.height() / 2;
  if (Tp_SSPoint[1].Tip == "L") {
    if (globSelLineTip == "VERT") setSourceSide(cx > gXDestination ? '1' : '3');
    if (globSelLineTip == "HORI") setSourceSide(cy > gYDestination ? '2' : '4');
  }
  if (gOnLineDestination == -1) {
    if (globSelLineTip == "VERT") setDestinationSide(cx > gXDestination ? '3' : '1');
    if (globSelLineTip == "HORI") setDestinationSide(cy > gYDestination ? '4' : '2');
  }
  const bool moduleToPort =
      gSwapCount % 2 == 0 ? gObjTipSource == kTypeSubModule && isScreenPort(gObjTipDestination) &&
                                gOnLineDestination != -1
                          : gObjTipDestination == kTypeSubModule && isScreenPort(gObjTipSource);
  if (moduleToPort) {
    const double dx = std::abs(cx - gXDestination), dy = std::abs(cy - gYDestination);
    if (dy >= dx)
      setDestinationSide(cy > gYDestination ? '4' : '2');
    else
      setDestinationSide(cx > gXDestination ? '3' : '1');
  }
}

// The first segment of a line begun at a free point or on a line: horizontal or vertical by the
// nearer axis, or by the line under either end; the side pair gets the start side.
Snap snapFirstFreeSegment(std::int32_t x, std::int32_t y, std::int32_t& left, std::int32_t& top,
                          std::int32_t pL, std::int32_t pT, double w, double h) {
  Snap snap;
  snap.direction = std::abs(left - pL) < std::abs(top - pT) ? "TOP" : "LEFT";
  const std::string& firstKind = Tp_SSPoint[1].Tip;
  if (firstKind == "L" || gOnLineSource == -1) {
    if (gHitLineTipSource == "VERT") snap.direction = "LEFT";
    if (gHitLineTipSource == "HORI") snap.direction = "TOP";
  }
  if (firstKind == "V" || gFreeSource == -1) {
    if (gHitLineTipDestination == "VERT") snap.direction = "TOP";
    if (gHitLineTipDestination == "HORI") snap.direction = "LEFT";
  }
  if (snap.direction == "TOP") {
    const std::int32_t tol = fn_NewSignal_GranicaPeglanjaLinije(x, roundHalfEven(pL + w / 2));
    gSidePair = top < pT ? "2-" : "4-";
    const std::int32_t off = std::abs(top - pT);
    snap.startFollows = off > 0 && off < tol;
    left = pL;
  } else {
    const std::int32_t tol = fn_NewSignal_GranicaPeglanjaLinije(y, roundHalfEven(pT + h / 2));
    gSidePair = left < pL ? "1-" : "3-";
    const std::int32_t off = std::abs(left - pL);
    snap.startFollows = off > 0 && off < tol;
    top = pT;
  }
  return snap;
}

// Every other knee: the segments alternate between horizontal and vertical from the start side.
void snapAlternating(std::int32_t m, std::int32_t& left, std::int32_t& top, std::int32_t pL,
                     std::int32_t pT) {
  const char s = firstSide();
  if (!alongX(s) && !alongY(s)) return;
  const bool horizontal = (m % 2 == 0) == alongX(s);
  if (horizontal)
    top = pT;
  else
    left = pL;
}

// A line of one segment that ends at a connector: a free start in front of the end's side moves
// straight in line with it when it is nearly so, and the side pair follows the line's true
// direction; an end on or a start on a line gets its L point smoothed.
void oneSegmentEnd(FrmGE& ge, double w, double h) {
  SSPointRecord& a = Tp_SSPoint[1];
  const SSPointRecord& b = Tp_SSPoint[2];
  if (gFreeSource == -1) {
    const std::int32_t dx = std::abs(a.X - b.X), dy = std::abs(a.Y - b.Y);
    const std::string& pair = gSidePair;
    const bool intoTop = pair == "1-2" || pair == "3-2";
    const bool intoBottom = pair == "1-4" || pair == "3-4";
    if (4 * dx < dy && ((intoTop && a.Y <= b.Y) || (intoBottom && a.Y >= b.Y))) {
      if (dx < fn_NewSignal_GranicaPeglanjaLinije(a.Y, b.Y)) {
        moveKneeLeft(ge, 1, b.X);
        gXSource = roundHalfEven(ge.shpSigPoint[1].width() / 2 + b.X);
      }
      gSidePair = intoBottom ? "2-4" : "4-2";
    } else if (dx > 4 * dy && (pair == "1-3" || pair == "3-1")) {
      if (dy < fn_NewSignal_GranicaPeglanjaLinije(a.X, b.X)) {
        moveKneeTop(ge, 1, b.Y);
        gYSource = roundHalfEven(ge.shpSigPoint[1].height() / 2 + b.Y);
      }
    }
  }
  if ((gOnLineSource == -1 || gOnLineDestination == -1) && gSideLast.size() == 1) {
    const char v = gSideLast[0];
    const bool applies =
        (globSelLineTip == "VERT" && alongX(v)) || (globSelLineTip == "HORI" && alongY(v));
    if (!applies) return;
    const std::string dir =
        gHitLineTipDestination == "HORI" || gHitLineTipSource == "HORI" ? "TOP" : "LEFT";
    const std::int32_t wi = roundHalfEven(w), hi = roundHalfEven(h);
    if (gHitLineRowSource > 0) {
      fn_NewSignal_New_Zavrsetak_L_tipa_linije_PeglanjeLtacke(
          Tp_LineScr[gHitLineRowSource].IdxLineConn, 1, Tp_SSPoint[2].X, Tp_SSPoint[2].Y, dir, wi,
          hi, -1);
    } else if (gHitLineRowDestination > 0) {
      fn_NewSignal_New_Zavrsetak_L_tipa_linije_PeglanjeLtacke(
          Tp_LineScr[gHitLineRowDestination].IdxLineConn, 2, Tp_SSPoint[1].X, Tp_SSPoint[1].Y, dir,
          wi, hi, -1);
    }
  }
}

void shapeKnee(std::int32_t x, std::int32_t y, const std::string& kind, std::string& step) {
  FrmGE& ge = frmGE.get();
  const platform::Shape& templ = ge.shpSigPoint[0];
  const double w = templ.width(), h = templ.height();
  std::int32_t n = knees();
  const std::int16_t state = globNewSignalState;

  step = "[1]";  // on the canvas
  const std::int32_t margin = globCanvasMargin;
  if (x < margin) x = margin;
  if (y < margin) y = margin;
  if (x > ge.picHW.width() - margin) x = roundHalfEven(ge.picHW.width() - margin);
  if (y > ge.picHW.height() - margin) y = roundHalfEven(ge.picHW.height() - margin);

  step = "[2]";  // leaving a start connector
  std::optional<Offset> stub;
  if (kind != "O" && n == 1 && state != 2) stub = behindStart(ge.shpSigPoint[1], x, y, kind);
  // No marker is loaded for a knee the list has no row for.
  if (rowsLeft() < (stub ? 2 : 1)) return;

  step = "[3]";
  if (stub) {
    addStubKnee(ge, n, *stub);
    n = knees();
  }

  step = "[4]";  // the new knee
  const std::int32_t m = n + 1;
  loadMarker(ge, m);
  std::int32_t left = roundHalfEven(x - w / 2), top = roundHalfEven(y - h / 2);
  const std::int32_t left0 = left, top0 = top;

  step = "[5]";  // smoothing
  Snap snap;
  std::int32_t pL = 0, pT = 0, pW = 0, pH = 0;
  if (m > 1) {
    const platform::Shape& previous = ge.shpSigPoint[m - 1];
    pL = roundHalfEven(previous.left());
    pT = roundHalfEven(previous.top());
    pW = roundHalfEven(previous.width());
    pH = roundHalfEven(previous.height());
  }
  if (ge.CheckPeglanjeSig[0].value() == 1 && m > 1) {
    if (state == 99) {
      snapAtEnd(ge, n, left, top, pL, pT);
    } else if (state == 2 && n == 1) {
      snap = snapFirstFreeSegment(x, y, left, top, pL, pT, w, h);
    } else {
      snapAlternating(m, left, top, pL, pT);
    }
  }

  step = "[6]";  // show and record
  if (kind != "L" || (left == left0 && top == top0)) {
    showAndRecord(ge, m, left, top, kind);
  } else {
    platform::Shape& marker = ge.shpSigPoint[m];
    marker.move(left, top);
    marker.zOrder(0);
    NewSignal_New_Zavrsetak_L_tipa_linije(static_cast<std::int16_t>(m), roundHalfEven(h),
                                          roundHalfEven(w), left, top, pH, pW, pL, pT, left0, top0,
                                          kind, x, y, snap.direction);
    if (snap.startFollows && knees() >= 2) {
      Tp_SSPoint[1].Tip = Tp_SSPoint[2].Tip;
      moveKneeLeft(ge, 1, Tp_SSPoint[2].X);
      moveKneeTop(ge, 1, Tp_SSPoint[2].Y);
    }
  }

  step = "[7]";  // a one-segment line that ends at a connector
  if (state == 99 && knees() == 2 && kind == "O") oneSegmentEnd(ge, w, h);
}

// Step 2 of the horizon correction: the knee beyond the connector's clearance line, or the last
// knee moved there.
void beyondHorizon(FrmGE& ge, std::int32_t x, std::int32_t y) {
  const double w = ge.shpSigPoint[0].width(), h = ge.shpSigPoint[0].height();
  const std::int32_t k = globConnClearance;
  const char d = lastSide(), s = firstSide();
  std::int32_t n = knees();
  const platform::Shape* last = &ge.shpSigPoint[n];
  const double cx = last->left() + w / 2, cy = last->top() + h / 2;
  bool needed = false;
  switch (d) {
    case '1':
      needed = cx + k > x;
      break;
    case '2':
      needed = cy + k > y;
      break;
    case '3':
      needed = cx - k < x;
      break;
    case '4':
      needed = cy - k < y;
      break;
    default:
      return;
  }
  if (!needed) return;
  const bool odd = n % 2 == 1;
  bool add = alongX(d) ? (alongX(s) && odd) || (alongY(s) && !odd)
                       : (alongY(s) && odd) || (alongX(s) && !odd);
  if (n == 2 && (alongX(d) ? alongX(s) : alongY(s))) {
    // Source and destination sides parallel with one segment so far: a knee beside knee 2 first.
    if (alongX(d)) {
      std::int32_t t = roundHalfEven(last->top() - k);
      if (std::abs(t - y) < k) t -= 2 * k;
      NewSignal_New_ShapeSignalPoint(roundHalfEven(last->left()), t, "V");
    } else {
      std::int32_t l = roundHalfEven(last->left() - k);
      if (std::abs(l - x) < k) l -= 2 * k;
      NewSignal_New_ShapeSignalPoint(l, roundHalfEven(last->top()), "V");
    }
    add = true;
    n = knees();
    last = &ge.shpSigPoint[n];
  }
  const std::int32_t lastLeft = roundHalfEven(last->left()), lastTop = roundHalfEven(last->top());
  if (add) {
    switch (d) {
      case '1':
        NewSignal_New_ShapeSignalPoint(x - k, lastTop, "V");
        break;
      case '2':
        NewSignal_New_ShapeSignalPoint(lastLeft, y - k, "V");
        break;
      case '3':
        NewSignal_New_ShapeSignalPoint(x + k, lastTop, "V");
        break;
      default:
        NewSignal_New_ShapeSignalPoint(lastLeft, y + k, "V");
        break;
    }
    return;
  }
  switch (d) {
    case '1':
      moveKneeLeft(ge, n, roundHalfEven(x - k - w / 2));
      break;
    case '2':
      moveKneeTop(ge, n, roundHalfEven(y - k - h / 2));
      break;
    case '3':
      moveKneeLeft(ge, n, roundHalfEven(x + k - w / 2));
      break;
    default:
      moveKneeTop(ge, n, roundHalfEven(y + k - h / 2));
      break;
  }
}

// Step 3 of the horizon correction: one more knee when the count does not suit the side pair.
void kneeParity(std::int32_t x, std::int32_t y) {
  const std::int32_t n = knees();
  if (n < 2 || gSidePair.size() != 3) return;
  const char s = firstSide(), d = lastSide();
  const bool same = (alongX(s) && alongX(d)) || (alongY(s) && alongY(d));
  const bool perpendicular = (alongX(s) && alongY(d)) || (alongY(s) && alongX(d));
  const bool odd = n % 2 == 1;
  const SSPointRecord& row = Tp_SSPoint[n];
  if (perpendicular && odd) {
    if (alongX(d))
      NewSignal_New_ShapeSignalPoint(x, row.Y, "V");
    else
      NewSignal_New_ShapeSignalPoint(row.X, y, "V");
  } else if (same && !odd) {
    if (alongX(d))
      NewSignal_New_ShapeSignalPoint(row.X, y, "V");
    else
      NewSignal_New_ShapeSignalPoint(x, row.Y, "V");
  }
}

}  // namespace

std::int32_t fn_NewSignal_GranicaPeglanjaLinije(std::int32_t a, std::int32_t b) {
  return guarded("fn_NewSignal_GranicaPeglanjaLinije", [&]() -> std::int32_t {
    const std::int64_t d = std::llabs(std::int64_t{a} - b);
    if (d <= 1000) return globFreeStyleSnapBase;
    return roundHalfEven(globFreeStyleSnapBase * (static_cast<double>(d / 1000) * 0.2 + 1));
  });
}

void NewSignal_New_ShapeSignalPoint(std::int32_t x, std::int32_t y, const std::string& kind) {
  std::string step = "[1]";
  guarded("NewSignal_New_ShapeSignalPoint", step, [&] { shapeKnee(x, y, kind, step); });
}

void NewSignal_KorekcijaKolenaIzaHorizonta(std::int32_t x, std::int32_t y) {
  guarded("NewSignal_KorekcijaKolenaIzaHorizonta", [&] {
    if (knees() <= 1) return;
    FrmGE& ge = frmGE.get();
    beyondHorizon(ge, x, y);
    kneeParity(x, y);
  });
}

void NewSignal_New_ShapeSignalPoint_KorekcijaPoslednjegKolena() {
  guarded("NewSignal_New_ShapeSignalPoint_KorekcijaPoslednjegKolena", [&] {
    const std::int32_t n = knees();
    if (n < 2) return;
    SSPointRecord& a = Tp_SSPoint[n];
    const SSPointRecord& b = Tp_SSPoint[n - 1];
    if (a.X == b.X && a.Y == b.Y) return;
    const bool vertical = a.X == b.X;
    if (!vertical && a.Y != b.Y) return;  // slanted
    std::int32_t before = 0;
    if (n > 2) {
      const SSPointRecord& c = Tp_SSPoint[n - 2];
      before = vertical ? std::abs(c.X - b.X) : std::abs(c.Y - b.Y);
    }
    const std::int32_t tol = fn_NewSignal_GranicaPeglanjaLinije(before, 0);
    FrmGE& ge = frmGE.get();
    if (!vertical && std::abs(a.X - b.X) < tol) moveKneeLeft(ge, n, b.X);
    if (vertical && std::abs(a.Y - b.Y) < tol) moveKneeTop(ge, n, b.Y);
  });
}

bool fn_NewSignal_RoomForIntermediateKnee() {
  // The room check of a new signal holds back a share of every table, the knee list too: the
  // finished line has to stay within that share.
  const double usable = Tp_SSPoint.capacity() * (100.0 - globRoomReservePercent) / 100.0;
  return Tp_SSPoint.live() + 1 + kKneeFinishingReserve <= usable;
}

}  // namespace kel
