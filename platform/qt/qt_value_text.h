// Value texts (numbers in any base with their "0x"/"0b" forms, "X", "Z", widths, times) measured
// and laid out without shaping each text anew. Their characters have no ligature or context rule:
// a line of them takes each character's advance plus the change each neighbouring pair makes
// (kerning), and both are measured once per font by laying out that character or pair. A state
// label gets a new value after every pass of a run, so this spares laying out a thousand texts a
// pass; the advances and pixels are those of the laid-out line.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace kel::platform {

// Whether every character of `text` is one of the value texts' and there is at least one.
bool isValueText(const std::string& text);

class ValueTextMetrics {
 public:
  explicit ValueTextMetrics(const QFont& font);
  // The advance of the line `text`; nothing unless isValueText(text).
  std::optional<double> advance(const std::string& text);
  // The glyphs of the line `text` (isValueText) as a left-aligned, unwrapped text layout places
  // them with its top at 0, and the size that layout gives: the advance with the last glyph's
  // overhang on the right, and the line's height.
  QGlyphRun glyphRun(const std::string& text, QSizeF& size);

 private:
  double advanceOf(char c);
  double pairChange(char a, char b);

  QFont font_;
  QFontMetricsF metrics_;
  std::vector<double> advances_;     // per character; NaN until measured
  std::vector<double> pairChanges_;  // per ordered pair; NaN until measured
  // What a character adds to a line after the one before it (its advance and the pair's change),
  // per ordered pair, and at the start of a line (the last row); NaN until measured. A line's
  // advance is then one look-up per character.
  std::vector<double> steps_;
  // Laid out on first use.
  std::optional<QRawFont> raw_;
  std::vector<quint32> glyphs_;  // per character; 0 until looked up
  double lineHeight_ = 0;
};

}  // namespace kel::platform
