// The line geometry write-back and the name-label placement helpers.
#include "design/line_geometry.h"

#include <charconv>
#include <system_error>

#include "core/compaction.h"
#include "core/errors.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/window_services.h"
#include "platform/rounding.h"

namespace kel {

namespace {

// A number of a path or label text: empty when 0.
std::string numberOrEmpty(std::int32_t value) {
  // Zero becomes an empty field, which commaFieldNumber reads back as 0, so the texts survive a
  // round trip: a horizontal step of 500 is stored as "500,,".
  return value == 0 ? std::string() : std::to_string(value);
}

}  // namespace

std::vector<CommaField> commaFields(const std::string& text) {
  std::vector<CommaField> fields;
  std::size_t start = 0;
  // A trailing comma opens no extra field, because start then equals the text size: "5,,7," gives
  // "5", "" and "7". The views point into `text`, so it must outlive the result.
  while (start < text.size()) {
    std::size_t comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    fields.push_back(
        {std::string_view(text).substr(start, comma - start), std::min(comma + 1, text.size())});
    start = comma + 1;
  }
  return fields;
}

std::optional<std::int32_t> commaFieldNumber(std::string_view field) {
  if (field.empty()) return 0;
  std::int32_t value = 0;
  const char* first = field.data();
  const char* last = field.data() + field.size();
  // from_chars accepts a minus but not a plus, so the plus is skipped here; a lone "+" then has no
  // digits and fails.
  if (*first == '+') ++first;
  const auto [end, error] = std::from_chars(first, last, value);
  // Requiring end == last refuses trailing characters such as "12a"; a number beyond 32 bits
  // arrives as an error.
  if (error != std::errc() || end != last) return std::nullopt;
  return value;
}

std::int64_t linePathSegments(const std::string& path) {
  std::int64_t segments = 0;
  // Counting through the shared walk keeps the total equal to the steps actually visited; an
  // incomplete last pair adds nothing.
  forEachLinePathStep(path, [&segments](const LinePathStep&) { ++segments; });
  return segments;
}

std::int16_t fn_OrjentacijaLinije(std::int32_t x1, std::int32_t x2, std::int32_t y1,
                                  std::int32_t y2) {
  // A single point must be caught first, or the horizontal test below would return 3 for it.
  if (x1 == x2 && y1 == y2) return 1;
  if (y1 == y2) return x1 < x2 ? 1 : 3;
  if (x1 != x2) return 0;
  return y1 < y2 ? 2 : 4;
}

std::int32_t fn_PozicijaLSN(const std::string& orientation, const std::string& axis, std::int32_t x,
                            std::int32_t y, std::int32_t w, std::int32_t h) {
  const std::int32_t s = globLabelSpacing;
  const bool onX = axis == "X";
  if (orientation == "1" || orientation == "2") return onX ? x + s : y + s;
  if (orientation == "3") return onX ? x - w - 10 * s : y + s;
  if (orientation == "4") return onX ? x + s : y - h - 2 * s;
  return 0;
}

std::int32_t fn_LSN_ZastitaMargina(const std::string& axis, std::int32_t value, std::int32_t size) {
  return guarded("fn_LSN_ZastitaMargina", [&]() -> std::int32_t {
    const std::int32_t s = globLabelSpacing;
    const auto [width, height] = windowServices().canvas.size();
    if (axis == "X") {
      const std::int32_t low = roundHalfEven(globCanvasMargin / 2.0);
      if (value < low) value = low;
      const std::int32_t limit = roundHalfEven(width) - globCanvasMarginRight - globCanvasMargin;
      // The upper clamp runs last and wins: a label wider than the free room can end up left of
      // `low`.
      if (value + size > limit) value = limit - size - 5 * s;
      return value;
    }
    if (axis == "Y") {
      if (value < globCanvasMargin) value = globCanvasMargin;
      // The name labels keep the right margin (80) at the bottom too.
      const std::int32_t limit =
          roundHalfEven(height) - globCanvasMarginRight - globLineMarginExtra - globCanvasMargin;
      if (value + size > limit) value = limit - size - 2 * s;
      return value;
    }
    return value;
  });
}

std::pair<std::int32_t, std::int32_t> NameLabelBesideSegmentEnd(std::int32_t x1, std::int32_t y1,
                                                                std::int32_t x2, std::int32_t y2,
                                                                bool atEnd, std::int32_t w,
                                                                std::int32_t h) {
  const std::int32_t ax = atEnd ? x2 : x1, ay = atEnd ? y2 : y1;
  // At the end the points are swapped, so the orientation looks back along the segment: for
  // (1000,500)-(2000,500) it is 3, and with spacing 10 the label starts at 2000 - w - 100 before
  // clamping.
  const std::string o = std::to_string(atEnd ? fn_OrjentacijaLinije(x2, x1, y2, y1)
                                             : fn_OrjentacijaLinije(x1, x2, y1, y2));
  return {fn_LSN_ZastitaMargina("X", fn_PozicijaLSN(o, "X", ax, ay, w, h), w),
          fn_LSN_ZastitaMargina("Y", fn_PozicijaLSN(o, "Y", ax, ay, w, h), h)};
}

namespace {

// The write-back of the rows of line `only`, or of every line for 0.
void writeRowsBack(std::int32_t only) {
  const auto& rows = std::as_const(Tp_LineScr);
  const std::int32_t count = Tp_LineScr.cur;
  for (std::int32_t i = 1; i <= count; ++i) {
    // Clearing in a separate pass lets the next loop recognise a line's first row by its empty
    // path. Lines without a live row are never touched.
    if (rows[i].VEntry == 0 || (only != 0 && rows[i].Line != only)) continue;
    LineRecord& line = T_Line[rows[i].Line];
    line.Putanja.clear();
    line.LabSigNamePoz.clear();
  }
  for (std::int32_t i = 1; i <= count; ++i) {
    const LineScrRecord& seg = rows[i];
    if (seg.VEntry == 0 || (only != 0 && seg.Line != only)) continue;
    LineRecord& line = T_Line[seg.Line];
    if (line.Putanja.empty())
      line.Putanja = std::to_string(seg.X1) + "," + std::to_string(seg.Y1) + ",";
    // Steps are relative to the segment's start: a single row (100,200)-(600,200) yields
    // "100,200,500,,".
    line.Putanja += numberOrEmpty(seg.X2 - seg.X1) + "," + numberOrEmpty(seg.Y2 - seg.Y1) + ",";

    const std::string orientation =
        std::to_string(fn_OrjentacijaLinije(seg.X1, seg.X2, seg.Y1, seg.Y2));
    std::pair<double, double> size{0.0, 0.0};
    size = windowServices().canvas.sigNameLabelSize(seg.IdxLineConn);
    const std::int32_t w = roundHalfEven(size.first);
    const std::int32_t h = roundHalfEven(size.second);
    std::int32_t x = fn_PozicijaLSN(orientation, "X", seg.X1, seg.Y1, w, h);
    // Passing the already shifted x is harmless, since the Y formula uses only y, h and the
    // spacing.
    std::int32_t y = fn_PozicijaLSN(orientation, "Y", x, seg.Y1, w, h);
    x = fn_LSN_ZastitaMargina("X", x, w);
    y = fn_LSN_ZastitaMargina("Y", y, h);
    // Offsets are measured from the clamped default place, so a label standing exactly there
    // stores two empty fields before its type. Changing the placement or margin rules shifts the
    // meaning of stored offsets.
    line.LabSigNamePoz += numberOrEmpty(seg.LSNameX - x) + "," + numberOrEmpty(seg.LSNameY - y) +
                          "," + std::to_string(seg.LSNameTip) + ",";
  }
}

}  // namespace

void BazaPodataka_Tp_LineScr_u_T_Line() {
  guarded("BazaPodataka_Tp_LineScr_u_T_Line", [&] { writeRowsBack(0); });
}

void BazaPodataka_Tp_LineScr_u_T_Line_OneLine(std::int32_t line) {
  guarded("BazaPodataka_Tp_LineScr_u_T_Line", [&] {
    // Zero must stop here, because writeRowsBack takes it as a request for every line.
    if (line != 0) writeRowsBack(line);
  });
}

}  // namespace kel
