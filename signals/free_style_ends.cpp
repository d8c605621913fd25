// The ends of a free-style line on a line and at a free point (signals/free_style_ends.h).
#include "signals/free_style_ends.h"

#include <cmath>
#include <cstdlib>

#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "design/line_geometry.h"
#include "design/object_insert.h"
#include "editor/frm_ge.h"
#include "editor/hold_timer.h"
#include "platform/rounding.h"
#include "render/component_pictures.h"
#include "render/inversion_circles.h"
#include "render/render_values.h"
#include "render/screen_restore.h"
#include "render/selection.h"
#include "render/selection_frames.h"
#include "signals/free_style_shaping.h"
#include "signals/new_signal_mode.h"
#include "signals/new_signal_record.h"
#include "signals/orthogonal_route.h"

namespace kel {
namespace {

// Lengths of the stub behind a start connector, as the knee shaping uses them.
std::int32_t stubLengthX() { return globRouteStub[0]; }
std::int32_t stubLengthY() { return globRouteBoxClearance; }

bool alongX(char side) { return side == '1' || side == '3'; }  // a left or right side
bool alongY(char side) { return side == '2' || side == '4'; }  // a top or bottom side

// Tp_SSPoint_cur serves as the number of the last knee, so the room is what lies above it plus the
// freed rows: with a capacity of 50, 48 in use and 1 freed, 3 knees still fit.
std::int32_t rowsLeft() { return Tp_SSPoint.capacity() - Tp_SSPoint_cur + Tp_SSPoint_FreeCnt; }

// Marker k of a new knee, the template's size.
platform::Shape& loadMarker(FrmGE& ge, std::int32_t k) {
  // A marker still loaded at k is taken over instead of being loaded a second time.
  platform::Shape& marker = ge.shpSigPoint.loaded(k) ? ge.shpSigPoint[k] : ge.shpSigPoint.load(k);
  const platform::Shape& templ = ge.shpSigPoint[0];
  // Only the size is set here; the marker keeps its old place until the caller moves it.
  marker.move(marker.left(), marker.top(), templ.width(), templ.height());
  return marker;
}

// Shows marker k in `colour` (or the template's border when empty) and records its knee at the
// marker's rounded place.
void showAndRecord(FrmGE& ge, std::int32_t k, const std::string& colour, const std::string& kind) {
  // The marker must stand at its final place before this call, or the caller must correct the row
  // afterwards, because the knee is recorded from the marker's Left and Top as they are now.
  platform::Shape& marker = ge.shpSigPoint[k];
  marker.setBorderColor(colour.empty() ? ge.shpSigPoint[0].borderColor() : colourOfText(colour));
  marker.zOrder(0);
  marker.setVisible(true);
  Tp_SSPoint_Insert(roundHalfEven(marker.left()), roundHalfEven(marker.top()), kind);
}

// The source object's picture: its width/height and its placement's Left/Top (all 0 when the
// shown screen has no picture of it). The placement is found through the shown pictures: an
// object's placement does not share its index once objects or placements were deleted.
struct SourceBox {
  double width = 0, height = 0;
  std::int32_t left = 0, top = 0;
};
SourceBox sourceBox(FrmGE& ge) {
  const std::int32_t picture = pictureOfObject(gObjIDXSource);
  if (picture == 0 || !ge.imgObject.loaded(picture)) return {};
  const ScrObjRecord& place = std::as_const(Ti_ScrObj)[placementOfPicture(picture)];
  const platform::Image& image = ge.imgObject[picture];
  return {image.width(), image.height(), place.Left, place.Top};
}

// The offset of a detour column (or row) from the start point `from` towards the pressed `at`:
// `reach` beyond the start object, mirrored when the press lies the other way or the column
// would leave the placement area, and moved 200 away when it comes within 100 of the press.
std::int32_t detourOffset(std::int32_t reach, std::int32_t from, std::int32_t at) {
  std::int32_t w = reach;
  // The second mirroring may undo the first. With from 500, reach 600 and a press at 300, w turns
  // to -600, the column would be at -100, and w goes back to 600, which puts it at 1100.
  if (at < from) w = -w;
  if (from + w < globPlacementStep) w = -w;
  if (std::abs(from + w - at) < 100) {
    // Past 1000 the column moves away from the press on its own side: from 3000, reach 600 and a
    // press at 3650 give 3600, then 3400. Up to 1000 it crosses over: 900 with a press at 950
    // becomes 1100. Either way it ends more than 100 from the press.
    const bool far = from + w > 1000;
    if (from + w > at)
      w += far ? 200 : -200;
    else
      w += far ? -200 : 200;
  }
  return w;
}

}  // namespace

void NewSignal_Pomeranje_mHWx1_mHWy1_na_liniju_signala() {
  guarded("NewSignal_Pomeranje_mHWx1_mHWy1_na_liniju_signala", [&] {
    // The hit test must have run first: both the row globSelLineScrIDX and the direction in
    // globSelLineTip describe the segment hit last.
    const LineScrRecord& seg = Tp_LineScr[globSelLineScrIDX];
    const bool secondOfFreeStart = Tp_SSPoint_cur == 1 && gFreeSource == -1;
    if (globSelLineTip == "VERT") {
      mHWx1 = seg.X1;
      if (secondOfFreeStart) mHWy1 += 2;
    } else if (globSelLineTip == "HORI") {
      if (secondOfFreeStart) mHWx1 += 2;
      mHWy1 = seg.Y1;
    } else {
      // The cast keeps the slope from being cut to a whole number. The division needs X1 and X2 to
      // differ, which holds as long as vertical segments arrive here as "VERT".
      const double m = static_cast<double>(seg.Y2 - seg.Y1) / (seg.X2 - seg.X1);
      const double b = seg.Y1 - m * seg.X1;
      // For a segment from (0, 0) to (1000, 1000), m is 1 and b is 0, so a press at (600, 200)
      // gives x = (600 + 200) / 2 = 400 and y = 400.
      const double x = (mHWx1 + m * (mHWy1 - b)) / (m * m + 1);
      const double y = m * x + b;
      mHWx1 = roundHalfEven(x);
      mHWy1 = roundHalfEven(y);
    }
  });
}

std::int16_t fn_NewSignal_New_Zavrsetak_L_tipa_linije_PeglanjeLtacke(
    std::int32_t line, std::int16_t k, std::int32_t left, std::int32_t top, const std::string& dir,
    std::int32_t w, std::int32_t h, std::int16_t flag) {
  return guarded("fn_NewSignal_New_Zavrsetak_L_tipa_linije_PeglanjeLtacke", [&]() -> std::int16_t {
    FrmGE& ge = frmGE.get();
    const platform::Line& conn = ge.LineConn[line];
    const std::int32_t x1 = roundHalfEven(conn.x1()), y1 = roundHalfEven(conn.y1());
    const std::int32_t x2 = roundHalfEven(conn.x2()), y2 = roundHalfEven(conn.y2());
    const std::int16_t o = fn_OrjentacijaLinije(x1, x2, y1, y2);
    const bool top_ = dir == "TOP";
    // To straighten a vertical segment the marker must slide sideways, so "TOP" needs a horizontal
    // line under it (1 or 3), and "LEFT" needs a vertical one (2 or 4). An empty dir ends here
    // with 0 as well.
    if (top_ ? (o != 1 && o != 3) : dir != "LEFT" || (o != 2 && o != 4)) return 0;
    std::int32_t lo = 0, hi = 0;
    // Orientations 1 and 2 run from the first end to the second, 3 and 4 the other way, so after
    // this lo is the smaller coordinate for both.
    if (top_) {
      lo = o == 1 ? x1 : x2;
      hi = o == 1 ? x2 : x1;
    } else {
      lo = o == 2 ? y1 : y2;
      hi = o == 2 ? y2 : y1;
    }
    if (lo >= hi) return 0;
    platform::Shape& marker = ge.shpSigPoint[k];
    // The other end's centre must lie on the line, 30 twips inside either end.
    const std::int32_t f = top_ ? roundHalfEven(left + w / 2.0) : roundHalfEven(top + h / 2.0);
    if (f < lo + 30 || f > hi - 30) return 1;
    // The tolerance grows with the length of the segment between the two ends: up to 1000 twips it
    // is globFreeStyleSnapBase, and at 2500 twips it is 1.4 times that, as two full thousands add
    // 0.2 each.
    const std::int32_t tol =
        top_ ? fn_NewSignal_GranicaPeglanjaLinije(roundHalfEven(marker.top()), top)
             : fn_NewSignal_GranicaPeglanjaLinije(roundHalfEven(marker.left()), left);
    const double off = top_ ? marker.left() - left : marker.top() - top;
    // An offset equal to the tolerance is already too far. An offset of 0 passes and returns 2, so
    // an end that is in line already counts as moved and the caller does not try the other end.
    if (!(std::abs(off) < tol)) return 1;
    if (top_) {
      marker.setLeft(left);
      Tp_SSPoint[k].X = left;
    } else {
      marker.setTop(top);
      Tp_SSPoint[k].Y = top;
    }
    // The knee rows hold the marker's upper left corner, but the source and destination points
    // hold its centre, hence f and not left or top.
    std::int32_t* point = nullptr;
    if ((flag == 0 || flag == -1) && k == 1) point = top_ ? &gXSource : &gYSource;
    if (flag == -1 && k == 2) point = top_ ? &gXDestination : &gYDestination;
    if (point) *point = f;
    return 2;
    return 0;
  });
}

void NewSignal_New_Zavrsetak_L_tipa_linije(std::int16_t m, std::int32_t h, std::int32_t w,
                                           std::int32_t l, std::int32_t t, std::int32_t,
                                           std::int32_t, std::int32_t, std::int32_t,
                                           std::int32_t l0, std::int32_t t0,
                                           const std::string& kind, std::int32_t x, std::int32_t y,
                                           const std::string& dir) {
  std::string step = "[1]";
  guarded("NewSignal_New_Zavrsetak_L_tipa_linije", step, [&] {
    FrmGE& ge = frmGE.get();
    // Only the detours C and c set a suffix again, so after the other cases none is left over from
    // an earlier line.
    gSidePairSuffix.clear();
    const char s = gSidePair.empty() ? ' ' : gSidePair.front();
    const std::int32_t n = Tp_SSPoint_cur;
    // n counts the knees before the new one. Together with the start side its parity tells how the
    // smoothed last segment runs: from a left or right side, segment 1 is horizontal and segment 2
    // vertical, so with n = 2 the last segment is parallel to a vertical target and needs an L
    // (A), while with n = 1 it meets the target at a right angle (B).
    const bool even = n % 2 == 0;
    const std::string& tip = globSelLineTip;
    const LineScrRecord& target = Tp_LineScr[globSelLineScrIDX];
    const double pressLeft = mHWx1 - w / 2.0, pressTop = mHWy1 - h / 2.0;

    char which = ' ';  // the case: A, B or C, lower case for a horizontal target
    if (tip == "VERT") {
      // r means that sliding the previous knee to the pressed level would pull it back against the
      // way the line leaves the start. From a top side with n = 2, t = 800 and t0 = 1500 the knee
      // would have to come down, so the line detours (C); with t0 = 500 it simply goes further up
      // (B).
      const bool r = (s == '2' && t <= t0) || (s == '4' && t >= t0);
      if ((alongX(s) && even) || (alongY(s) && !even))
        which = 'A';
      else if ((alongX(s) && !even) || (alongY(s) && even && (n > 3 || !r)))
        which = 'B';
      else if (alongY(s) && even && n <= 3 && r)
        which = 'C';
    } else if (tip == "HORI") {
      const bool r = (s == '1' && l <= l0) || (s == '3' && l >= l0);
      if ((alongX(s) && !even) || (alongY(s) && even))
        which = 'a';
      else if ((alongY(s) && !even) || (alongX(s) && even && (n > 3 || !r)))
        which = 'b';
      else if (alongX(s) && even && n <= 3 && r)
        which = 'c';
    }

    // Every knee of the case or none: a list without room for all of them gets none.
    step = "[2]";
    // These counts must match the rows each case below inserts: A adds the corner and the end, C
    // adds two detour knees and the end, B adds the end alone.
    const std::int32_t needed = which == 'A' || which == 'a'   ? 2
                                : which == 'C' || which == 'c' ? 3
                                : which == ' '                 ? 0
                                                               : 1;
    if (needed > rowsLeft()) {
      // The caller loaded marker m in advance; without a row for it, it must not stay on the
      // canvas.
      if (ge.shpSigPoint.loaded(m)) ge.shpSigPoint.unload(m);
      return;
    }

    std::int32_t lastMarker = m;
    // The target may have been drawn in either direction, so its ends are put in ascending order
    // for the range test in case A.
    const std::int32_t vertical = target.Y1 < target.Y2 ? target.Y1 : target.Y2;
    const std::int32_t verticalHi = target.Y1 < target.Y2 ? target.Y2 : target.Y1;
    const std::int32_t horizontal = target.X1 < target.X2 ? target.X1 : target.X2;
    const std::int32_t horizontalHi = target.X1 < target.X2 ? target.X2 : target.X1;
    step = std::string("[3.") + which + "]";
    switch (which) {
      case 'A':
      case 'a': {
        platform::Shape& marker = ge.shpSigPoint[m];
        const bool vert = which == 'A';
        // A knee level with the one before it would make no segment: both go 45 further.
        if (vert && ge.shpSigPoint[m - 1].top() == t) {
          t += 45;
          t0 += 45;
        }
        if (!vert && ge.shpSigPoint[m - 1].left() == l) {
          l += 45;
          l0 += 45;
        }
        const std::int32_t c = vert ? roundHalfEven(t + h / 2.0) : roundHalfEven(l + w / 2.0);
        const std::int32_t lo = vert ? vertical : horizontal;
        const std::int32_t hi = vert ? verticalHi : horizontalHi;
        // When the corner's level misses the target, corner and end both move to the pressed
        // level. For a target from Y 1000 to 3000, h = 90 and t = 3200, the centre is 3245; a
        // press at 2500 gives delta = -745, and the centre lands on 2500.
        const std::int32_t delta = c < lo || c > hi ? (vert ? mHWy1 : mHWx1) - c : 0;
        marker.setBorderColor(colourOfText(globColorPointFree));
        marker.setVisible(true);
        const std::int32_t kneeL = vert ? l : l + delta, kneeT = vert ? t + delta : t;
        Tp_SSPoint_Insert(kneeL, kneeT, "V");
        marker.move(kneeL, kneeT);
        // Read after the insert, which has counted the corner, so that the end takes the next
        // number.
        const std::int32_t j = Tp_SSPoint_cur + 1;
        platform::Shape& end = loadMarker(ge, j);
        end.move(vert ? l0 : l0 + delta, vert ? t0 + delta : t0);
        lastMarker = j;
        showAndRecord(ge, j, "", kind);
        break;
      }
      case 'B':
      case 'b':
        // Knee 1 is the start of the line and stays where it is; a later knee slides, so that the
        // last segment runs straight to the target.
        if (n > 1) {
          platform::Shape& previous = ge.shpSigPoint[m - 1];
          if (which == 'B') {
            previous.setTop(pressTop);
            Tp_SSPoint[m - 1].Y = roundHalfEven(pressTop);
          } else {
            previous.setLeft(pressLeft);
            Tp_SSPoint[m - 1].X = roundHalfEven(pressLeft);
          }
        }
        ge.shpSigPoint[m].move(pressLeft, pressTop);
        showAndRecord(ge, m, globColorPointLine, kind);
        break;
      case 'C': {
        const SourceBox box = sourceBox(ge);
        // The distance from the start point to the picture's right edge, plus the stub. With Left
        // 2000, width 900, start point 2400 and a stub of 300 it is 800, so the column stands at
        // 3200, 300 beyond the edge at 2900.
        const std::int32_t reach = roundHalfEven(box.width + box.left - gXSource + stubLengthX());
        const std::int32_t off = detourOffset(reach, gXSource, x);
        platform::Shape& marker = ge.shpSigPoint[m];
        marker.move(gXSource + off, ge.shpSigPoint[m - 1].top());
        showAndRecord(ge, m, globColorPointFree, "V");
        const std::int32_t second = Tp_SSPoint_cur + 1;
        platform::Shape& run = loadMarker(ge, second);
        // The 200 is a provisional place: the knee gets the pressed level a few lines below, once
        // the end marker is placed.
        run.move(marker.left(), marker.top() + 200);
        showAndRecord(ge, second, globColorPointFree, "V");
        const std::int32_t j = Tp_SSPoint_cur + 1;
        platform::Shape& end = loadMarker(ge, j);
        end.move(pressLeft, pressTop);
        run.setTop(pressTop);
        // The row was recorded with the provisional place and must be corrected before the end
        // knee is inserted, while LastIDX still points to it.
        Tp_SSPoint[Tp_SSPoint_LastIDX].Y = roundHalfEven(pressTop);
        lastMarker = j;
        showAndRecord(ge, j, globColorPointLine, kind);
        gSidePairSuffix = "-1";
        break;
      }
      case 'c': {
        // Case C with X and Y exchanged: the detour runs as a row above or below the start object,
        // measured from the picture's bottom edge.
        const SourceBox box = sourceBox(ge);
        const std::int32_t reach = roundHalfEven(box.height + box.top - gYSource + stubLengthY());
        const std::int32_t off = detourOffset(reach, gYSource, y);
        platform::Shape& marker = ge.shpSigPoint[m];
        marker.move(ge.shpSigPoint[m - 1].left(), gYSource + off);
        showAndRecord(ge, m, globColorPointFree, "V");
        const std::int32_t second = Tp_SSPoint_cur + 1;
        platform::Shape& run = loadMarker(ge, second);
        run.move(marker.left() + 200, marker.top());
        showAndRecord(ge, second, globColorPointFree, "V");
        const std::int32_t j = Tp_SSPoint_cur + 1;
        platform::Shape& end = loadMarker(ge, j);
        // The row is put right here, before the insert of the end knee moves LastIDX on.
        run.setLeft(pressLeft);
        Tp_SSPoint[Tp_SSPoint_LastIDX].X = roundHalfEven(pressLeft);
        end.move(pressLeft, pressTop);
        lastMarker = j;
        showAndRecord(ge, j, globColorPointLine, kind);
        gSidePairSuffix = "-2";
        break;
      }
      default:
        break;
    }

    // A straight line between two parallel lines: one of its ends slides along its line.
    step = "[4]";
    if (lastMarker == 2 && gOnLineSource == -1 && gOnLineDestination == -1 &&
        gHitLineTipSource == gHitLineTipDestination &&
        (gHitLineTipSource == "HORI" || gHitLineTipSource == "VERT")) {
      // First the end just pressed slides along its line towards knee 1. If that does not give 2,
      // knee 1 slides along the other line towards knee 2, and the source point goes with it. One
      // success is enough, since the segment is then straight.
      const std::int16_t r = fn_NewSignal_New_Zavrsetak_L_tipa_linije_PeglanjeLtacke(
          target.IdxLineConn, 2, Tp_SSPoint[1].X, Tp_SSPoint[1].Y, dir, w, h, 0);
      if (r != 2) {
        std::int32_t q = gHitLineRowSource;
        // The source row is the other line unless it is the row hit last; then the destination row
        // is.
        if (q == globSelLineScrIDX) q = gHitLineRowDestination;
        fn_NewSignal_New_Zavrsetak_L_tipa_linije_PeglanjeLtacke(
            Tp_LineScr[q].IdxLineConn, 1, Tp_SSPoint[2].X, Tp_SSPoint[2].Y, dir, w, h, 0);
      }
    }
    // No case: the marker loaded for the knee has no row and goes.
    if (which == ' ' && Tp_SSPoint_cur < m && ge.shpSigPoint.loaded(m)) ge.shpSigPoint.unload(m);
  });
}

void NewSignal_Zatvaranje_FreeStyle_Linije_Signala(const std::string& word) {
  std::string step = "[1]";
  guarded("NewSignal_Zatvaranje_FreeStyle_Linije_Signala", step, [&] {
    if (Tp_SSPoint_cur == 0) return;
    // Knees still shown after a finished signal belong to no line being drawn.
    if (globNewSignalState != 1 && globNewSignalState != 2) return;
    if (Tp_SSPoint_cur == 1) {
      NewSignal_Main_CancelNewSignal(-1);
      return;
    }
    step = "[2]";
    std::string endKind;
    if (gFreeDestination == -1) endKind = "V";
    // An end on a line wins over a free end when both flags are set. With neither set there is
    // nothing to close, and the drawing stays as it is.
    if (gOnLineDestination == -1) endKind = "L";
    if (endKind.empty()) return;

    step = "[3]";  // the press point once more: the second snap puts the knee on it
    const bool onLine = gOnLineDestination == -1;
    const bool startOnLine = gOnLineSource == -1;
    const bool startAtConnector = !startOnLine && gFreeSource != -1;
    // F9 closes at the knee already there. The press point is also not added for an end on a line
    // whose start lies on a line or at a connector; a free end, or a line end after a free start,
    // gets it.
    if (word != "F9" && !(onLine && startOnLine) && !(onLine && startAtConnector)) {
      NewSignal_New_ShapeSignalPoint(mHWx1, mHWy1, endKind);
      NewSignal_New_ShapeSignalPoint_KorekcijaPoslednjegKolena();
    }

    step = "[4]";
    // Counted again, because the shaping above may have added more than one knee.
    const std::int32_t n = Tp_SSPoint_cur;
    if (Tp_SSPoint[n].Tip != "V" && Tp_SSPoint[n].Tip != "L") return;

    step = "[5]";
    FrmGE& ge = frmGE.get();
    std::string portType;
    if (gTipConnSource == "I") {
      portType = "Sp-ScreenStartPort";
    } else if (gTipConnSource == "O") {
      portType = "Sp-ScreenEndPort";
    } else {
      // Without a connector type at the source the position decides: a first knee centred at 4000
      // with gXDestination at 1500 gives an end port, while an equal or smaller centre gives a
      // start port.
      const double firstCentre = Tp_SSPoint[1].X + ge.shpSigPoint[1].width() / 2;
      portType = firstCentre > gXDestination ? "Sp-ScreenEndPort" : "Sp-ScreenStartPort";
    }

    step = "[6]";
    const std::int16_t type = fn_BazaPodataka_Object_Insert_TipObjekta(portType);
    BazaPodataka_Object_Insert(type);
    if (globObjectInsertOK != -1) {
      // No room for the port (message 305 shown): the drawing is given up.
      NewSignal_Main_CancelNewSignal(-1);
      return;
    }
    // The result had to be checked first, because from here on the placement at LastIDX is taken
    // to be the port just inserted.
    ScrObjRecord& place = Ti_ScrObj[Ti_ScrObj.LastIDX];
    const std::int16_t picture = place.ImageIDX;
    platform::Image& image = ShowNewScreenPortPicture(ge, type);
    image.setVisible(ge.CheckPeglanjeSig[1].value() != 1);
    std::int16_t marks = 0;
    GraphEdit_Reselect_Object(picture, marks);

    step = "[7]";  // the port's connector on the centre of the last marker
    // The marker's place is copied now, since step 8 unloads the marker.
    const platform::Shape& last = ge.shpSigPoint[n];
    const std::int32_t lm = roundHalfEven(last.left()), tm = roundHalfEven(last.top());
    const std::int32_t wm = roundHalfEven(last.width()), hm = roundHalfEven(last.height());
    const ConnexionRecord& connector = T_Connexion[T_TypeObj[type].ID_T_Connexion_od];
    // The connector's place is a percentage of the picture's size, so the picture must already
    // have its final size. With the marker's centre at 3000 and a width of 600, an X of 100 gives
    // Left 2400 and an X of 50 gives 2700.
    image.setLeft(lm + wm / 2.0 - connector.X * 0.01 * image.width());
    image.setTop(tm + hm / 2.0 - connector.Y * 0.01 * image.height());
    // The placement takes over the picture's corrected place; otherwise it would keep the one from
    // the insert.
    place.Top = roundHalfEven(image.top());
    place.Left = roundHalfEven(image.left());

    step = "[8]";
    Sub_shpEdgeObjSelect(0, 0, 0, 0, 0, "DelAll", false);
    // The port's connector now stands on the last knee and becomes the second point, so marker,
    // row and count give that knee up before NewSignal_Main runs.
    ge.shpSigPoint.unload(n);
    Tp_SSPoint[n].VEntry = 0;
    Tp_SSPoint_cur = n - 1;

    step = "[9]";
    NewSignal_Main(picture);
  });
}

platform::Image& ShowNewScreenPortPicture(FrmGE& ge, std::int16_t type) {
  // Must be called right after the insert, before another object or placement is added, because
  // both the placement and the object are found through LastIDX.
  const ScrObjRecord& place = Ti_ScrObj[Ti_ScrObj.LastIDX];
  const std::int16_t picture = place.ImageIDX;
  platform::Image& image =
      ge.imgObject.loaded(picture) ? ge.imgObject[picture] : ge.imgObject.load(picture);
  image.move(place.Left, place.Top);
  image.zOrder(0);
  Object_ObjNotSign_DelZOrder("ZOrder", T_Object.LastIDX, 0);
  image.setPicture(componentPicture(type));
  const std::int16_t h = VelicineSlika[type][1];
  const std::int16_t w = VelicineSlika[type][2];
  // A type without a recorded height or width is not stretched or resized. Otherwise the size
  // changes and the upper left corner stays, so the caller can work out the connector's offset
  // from the final width and height.
  if (h > 0 && w > 0) {
    image.setStretch(true);
    image.move(image.left(), image.top(), w, h);
  }
  return image;
}

}  // namespace kel
