// Line segments on the canvas. A path "X,Y,dX1,dY1,dX2,dY2,..." (every number followed by a
// comma, 0 written as an empty field) is walked step by step (forEachLinePathStep in
// design/line_geometry.h, which the file readers count segments by); each step is one segment
// with its Tp_LineScr row, its LineConn control, its name label and overline (same index as the
// row) and a junction dot at each "L" end of the line.
#include "render/line_segments.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/messages.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "design/line_geometry.h"
#include "editor/frm_ge.h"
#include "platform/rounding.h"
#include "render/line_hit_test.h"
#include "render/render_values.h"

namespace kel {
namespace {

// The name-label placement of one segment: offsets and type; `valid` false when the line's
// placement text is malformed for this segment.
struct LabelPlacement {
  std::int32_t dx = 0, dy = 0;
  std::int32_t type = 6;
  bool valid = true;
};
// The fields of the placement text met last. A line's segments are drawn one after another, each
// asking for its own placement: splitting its text once a line, not once a segment, keeps a line
// of many segments from costing the square of their number. Held by content, so it needs no reset.
const std::vector<CommaField>& placementFields(const std::string& text) {
  static std::string held;
  static std::vector<CommaField> fields;
  if (text != held) {
    held = text;
    fields = commaFields(held);
  }
  return fields;
}

LabelPlacement placementOf(const std::string& text, std::int32_t k) {
  const std::vector<CommaField>& fields = placementFields(text);
  const auto first = static_cast<std::size_t>(3 * (k - 1));
  if (fields.size() < first + 3) return {0, 0, 6, text.empty()};
  const auto dx = commaFieldNumber(fields[first].text);
  const auto dy = commaFieldNumber(fields[first + 1].text);
  const auto type = fields[first + 2].text.empty() ? std::optional<std::int32_t>(6)
                                                   : commaFieldNumber(fields[first + 2].text);
  if (!dx || !dy || !type || *type < 0 || *type > 255) return {0, 0, 6, false};
  return {*dx, *dy, *type, true};
}

// The text of a segment's name label: "Undefined" without a signal; the name of the bus the line
// carries, or of its signal; the driving object's module and "." or ".." in front for types
// 2, 7 and 3, 8.
std::string labelText(const LineRecord& line, std::int32_t type) {
  if (line.ID_T_Sig <= 0) return "Undefined";
  const std::int32_t shown = line.ConnBUS != 0 ? line.ConnBUS : line.ID_T_Sig;
  std::string text = T_Signal[shown].SNaziv;
  const std::int32_t driver = T_Signal[line.ID_T_Sig].ID_T_Obj_od;
  if (driver > 0) {
    const std::string& module = T_Module[T_Object[driver].ID_T_Module].Naziv;
    if (type == 2 || type == 7) text = module + "." + text;
    if (type == 3 || type == 8) text = module + ".." + text;
  }
  return text;
}

// Loads the next junction dot at (x, y); its index is the number of dots loaded so far.
std::int16_t loadDot(FrmGE& ge, std::int32_t x, std::int32_t y) {
  const auto index = static_cast<std::int16_t>(ge.shpConn.count());
  platform::Shape& dot = ge.shpConn.load(index);
  dot.move(x + globConnSpotOffsetX, y + globConnSpotOffsetY, globConnSpotWidth, globConnSpotHeight);
  dot.zOrder(0);
  dot.setVisible(true);
  return index;
}

// The segments of one signal placed for the dot lookup: a dot can lie within the hit tolerance
// only of a vertical segment whose X, or a horizontal one whose Y, is that near, or of a slanted
// one. Each dot asks only those rows, in row order, so that a signal of many segments with many
// dots costs no more than the rows near each dot.
class SignalSegments {
 public:
  void add(std::int32_t row) {
    const LineScrRecord& seg = std::as_const(Tp_LineScr)[row];
    if (seg.X1 != seg.X2 && seg.Y1 != seg.Y2) {
      slanted_.push_back(row);
    } else if (seg.X1 == seg.X2) {
      vertical_.emplace_back(seg.X1, row);
    } else {
      horizontal_.emplace_back(seg.Y1, row);
    }
  }
  void sort() {
    std::sort(vertical_.begin(), vertical_.end());
    std::sort(horizontal_.begin(), horizontal_.end());
  }
  // The rows that can hold a dot at (x, y), ascending.
  const std::vector<std::int32_t>& near(std::int32_t x, std::int32_t y) {
    near_ = slanted_;
    const std::int32_t reach = globLineHitTolerance;
    collect(vertical_, x, reach);
    collect(horizontal_, y, reach);
    std::sort(near_.begin(), near_.end());
    return near_;
  }

 private:
  using Keyed = std::vector<std::pair<std::int32_t, std::int32_t>>;  // coordinate, row
  void collect(const Keyed& keyed, std::int32_t at, std::int32_t reach) {
    auto it =
        std::lower_bound(keyed.begin(), keyed.end(),
                         std::make_pair(at - reach, std::numeric_limits<std::int32_t>::min()));
    for (; it != keyed.end() && it->first <= at + reach; ++it) near_.push_back(it->second);
  }
  std::vector<std::int32_t> slanted_;
  Keyed vertical_, horizontal_;
  std::vector<std::int32_t> near_;
};

}  // namespace

void Restauracija_seme_linije(std::int16_t screen) {
  for (std::int32_t lineIndex = 1; lineIndex <= T_Line.cur; ++lineIndex) {
    const LineRecord& line = T_Line[lineIndex];
    if (line.VEntry != -1 || line.Putanja.empty() || line.ID_T_Scr != screen) continue;
    forEachLinePathStep(line.Putanja, [&](const LinePathStep& step) {
      Restauracija_seme_linija(lineIndex, step.x1, step.y1, step.dX, step.dY, step.k, line.Tip_od,
                               line.Tip_do, step.rest);
    });
  }
}

void Restauracija_seme_linija(std::int32_t line, std::int32_t x1, std::int32_t y1, std::int32_t dX,
                              std::int32_t dY, std::int32_t k, const std::string& startKind,
                              const std::string& endKind, std::int32_t rest) {
  guarded("Restauracija_seme_linija", [&] {
    FrmGE& ge = *frmGE;
    const std::int32_t x2 = x1 + dX, y2 = y1 + dY;
    const std::int16_t sc1 = startKind == "L" && k == 1 ? loadDot(ge, x1, y1) : 0;
    const std::int16_t sc2 = endKind == "L" && rest <= 1 ? loadDot(ge, x2, y2) : 0;
    if (!Tp_LineScreen_Insert(line, sc1, sc2, 0, 0, x1, y1, x2, y2, 0, 0, 0, 0)) {
      throw Failure(9, "Restauracija_seme_linija", "The screen holds too many line segments.");
    }
    const std::int32_t r = Tp_LineScr_LastIDX;
    LineScrRecord& row = Tp_LineScr[r];
    row.IdxLineConn = static_cast<std::int16_t>(r);

    const LineRecord& record = T_Line[line];
    LabelPlacement placement = placementOf(record.LabSigNamePoz, k);
    if (!placement.valid) {
      GMsgBoxText("The name label of segment " + std::to_string(k) + " of line " +
                      std::to_string(line) + " has a malformed placement; it is hidden.",
                  "Labela imena segmenta " + std::to_string(k) + " linije " + std::to_string(line) +
                      " ima neispravan polozaj; sakrivena je.",
                  kMsgWarning, "Misc", 0, "");
    }
    platform::Label& label = ge.lblSigName.load(r);
    platform::Line& overline = ge.lineSigNameNot.load(r);
    label.setCaption(labelText(record, placement.type));
    const std::int32_t w = roundHalfEven(label.width());
    const std::int32_t h = roundHalfEven(label.height());
    const std::string orientation = std::to_string(fn_OrjentacijaLinije(x1, x2, y1, y2));
    std::int32_t x = fn_PozicijaLSN(orientation, "X", x1, y1, w, h);
    std::int32_t y = fn_PozicijaLSN(orientation, "Y", x, y1, w, h);
    x = fn_LSN_ZastitaMargina("X", x, w);
    y = fn_LSN_ZastitaMargina("Y", y, h);
    label.move(x + placement.dx, y + placement.dy, label.width(), label.height());
    label.zOrder(0);
    overline.zOrder(0);
    const bool shown = placement.valid && placement.type < 6;
    label.setVisible(shown);
    overline.setVisible(shown && record.ID_T_Sig > 0 && fn_lineSigNameNot_Visible(record.ID_T_Sig));
    row.LSNameX = roundHalfEven(label.left());
    row.LSNameY = roundHalfEven(label.top());
    row.LSNameTip = static_cast<std::uint8_t>(placement.type);
    Restauracija_XY_lineSigNameNot(r);

    platform::Line& segment = ge.LineConn.load(r);
    segment.setBorderWidth(2);
    segment.setEnds(x1, y1, x2, y2);
    segment.setVisible(true);
  });
}

void Restauracija_seme_TpLineScr() {
  // The segments of each signal: a dot lies on a segment of its own signal only.
  std::unordered_map<std::int32_t, SignalSegments> segmentsOfSignal;
  for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r) {
    if (Tp_LineScr[r].VEntry == -1) segmentsOfSignal[T_Line[Tp_LineScr[r].Line].ID_T_Sig].add(r);
  }
  for (auto& [signal, segments] : segmentsOfSignal) segments.sort();
  FrmGE& ge = *frmGE;
  for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r) {
    LineScrRecord& seg = Tp_LineScr[r];
    if (seg.VEntry != -1) continue;
    const LineRecord& line = T_Line[seg.Line];
    SignalSegments& segments = segmentsOfSignal[line.ID_T_Sig];
    if (seg.sc1 != 0)
      seg.scl1 = dotSegmentAmong(seg.X1, seg.Y1, 1, r, segments.near(seg.X1, seg.Y1));
    if (seg.sc2 != 0)
      seg.scl2 = dotSegmentAmong(seg.X2, seg.Y2, 2, r, segments.near(seg.X2, seg.Y2));
    if (line.ID_T_Sig > 0 && ge.LineConn.loaded(seg.IdxLineConn)) {
      ge.LineConn[seg.IdxLineConn].setBorderWidth(
          fn_NewSignal_KonverSirinaSig_U_SirinaLinije(T_Signal[line.ID_T_Sig].Bitova));
    }
  }
}

std::int16_t fn_NewSignal_KonverSirinaSig_U_SirinaLinije(std::int32_t bits) {
  if (bits == 1) return 2;
  if (bits >= 2 && bits <= 8) return 3;
  if (bits >= 9 && bits <= 16) return 4;
  return 5;  // also a width of 0 or below
}

bool fn_lineSigNameNot_Visible(std::int32_t signal) {
  return guarded("fn_lineSigNameNot_Visible",
                 [&]() -> bool { return T_Signal[signal].SigNotSign == 1; });
}

void Restauracija_XY_lineSigNameNot(std::int32_t index) {
  guarded("Restauracija_XY_lineSigNameNot", [&] {
    if (index <= 0) return;
    FrmGE& ge = *frmGE;
    const platform::Label& label = ge.lblSigName[index];
    ge.lineSigNameNot[index].setEnds(label.left(), label.top(), label.left() + label.width(),
                                     label.top());
  });
}

}  // namespace kel
