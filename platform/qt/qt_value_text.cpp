// Value texts without shaping (see qt_value_text.h).
#include "platform/qt/qt_value_text.h"

#include <QStaticText>
#include <QTextOption>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace kel::platform {

namespace {

constexpr std::size_t kCharacters = 128;

bool valueTextCharacter(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == 'x' || c == 'b' || c == 'z' ||
         c == '/' || c == ' ' || c == '.' || c == ',' || c == '-' || c == ':' || c == '=' ||
         c == '(' || c == ')';
}

std::size_t at(char c) { return static_cast<unsigned char>(c); }

// The characters of value texts numbered 0.. in a table of their own, so that the table of pair
// changes is small enough to stay in the processor's caches between passes of a run.
struct ValueCharacters {
  std::size_t count = 0;
  std::size_t slot[kCharacters] = {};
  bool valid[256] = {};  // by unsigned character
  ValueCharacters() {
    for (std::size_t c = 0; c < kCharacters; ++c) {
      valid[c] = valueTextCharacter(static_cast<char>(c));
      slot[c] = valid[c] ? count++ : 0;
    }
  }
};
const ValueCharacters kValueCharacters;

// A value text character's number (see ValueCharacters).
std::size_t slotOf(char c) { return kValueCharacters.slot[at(c) % kCharacters]; }

bool isValueTextCharacter(char c) { return kValueCharacters.valid[at(c)]; }

}  // namespace

bool isValueText(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), isValueTextCharacter);
}

ValueTextMetrics::ValueTextMetrics(const QFont& font)
    : font_(font),
      metrics_(font),
      advances_(kValueCharacters.count, std::nan("")),
      pairChanges_(kValueCharacters.count * kValueCharacters.count, std::nan("")),
      steps_((kValueCharacters.count + 1) * kValueCharacters.count, std::nan("")) {}

double ValueTextMetrics::advanceOf(char c) {
  double& advance = advances_[slotOf(c)];
  if (std::isnan(advance)) advance = metrics_.horizontalAdvance(QLatin1Char(c));
  return advance;
}

double ValueTextMetrics::pairChange(char a, char b) {
  double& change = pairChanges_[slotOf(a) * kValueCharacters.count + slotOf(b)];
  if (std::isnan(change)) {
    const char pair[] = {a, b};
    change = metrics_.horizontalAdvance(QString::fromLatin1(pair, 2)) - advanceOf(a) - advanceOf(b);
  }
  return change;
}

// Advances are whole 64ths of a pixel, so the sums are exact.
std::optional<double> ValueTextMetrics::advance(const std::string& text) {
  if (!isValueText(text)) return std::nullopt;
  const std::size_t count = kValueCharacters.count;
  double sum = 0;
  std::size_t before = count;  // the start of the line
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t slot = slotOf(text[i]);
    double& step = steps_[before * count + slot];
    if (std::isnan(step))
      step = advanceOf(text[i]) + (i > 0 ? pairChange(text[i - 1], text[i]) : 0.0);
    sum += step;
    before = slot;
  }
  return sum;
}

QGlyphRun ValueTextMetrics::glyphRun(const std::string& text, QSizeF& size) {
  if (!raw_) {
    raw_ = QRawFont::fromFont(font_);
    glyphs_.assign(kCharacters, 0);
    // The height of a line as the text layout gives it.
    QStaticText line(QStringLiteral("0"));
    line.setTextFormat(Qt::PlainText);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    line.setTextOption(option);
    line.setTextWidth(-1);
    line.prepare(QTransform(), font_);
    lineHeight_ = line.size().height();
  }
  QList<quint32> glyphs;
  QList<QPointF> positions;
  glyphs.reserve(static_cast<qsizetype>(text.size()));
  positions.reserve(static_cast<qsizetype>(text.size()));
  const double baseline = metrics_.ascent();
  double x = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    quint32& glyph = glyphs_[at(c)];
    if (glyph == 0) {
      const QList<quint32> found = raw_->glyphIndexesForString(QString(QLatin1Char(c)));
      glyph = found.isEmpty() ? 0 : found.front();
    }
    if (i > 0) x += pairChange(text[i - 1], c);
    glyphs.push_back(glyph);
    positions.push_back(QPointF(x, baseline));
    x += advanceOf(c);
  }
  size = QSizeF(x + std::max<qreal>(0, -metrics_.rightBearing(QLatin1Char(text.back()))),
                lineHeight_);
  QGlyphRun run;
  run.setRawFont(*raw_);
  run.setGlyphIndexes(glyphs);
  run.setPositions(positions);
  return run;
}

}  // namespace kel::platform
