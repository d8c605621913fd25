// Value texts measured and placed without laying each one out: the advances and the pixels must
// be those of the laid-out line, in every kind of font, for every four-digit hexadecimal value
// with its width ending and for mixed texts of the characters value texts take.
#include "platform/qt/qt_value_text.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QStaticText>
#include <QTextOption>
#include <cmath>
#include <string>
#include <vector>

#include "qt_test_app.h"

namespace kel::platform {
namespace {

// Yields the hexadecimal texts, eight fixed ones and `mixed` random ones. hexStep must be positive
// or the first loop never ends; step 7 gives 9363 hexadecimal texts, step 211 gives 311.
std::vector<std::string> valueTexts(int hexStep, int mixed) {
  std::vector<std::string> texts;
  const char* digits = "0123456789ABCDEF";
  // Each digit is four bits of v: 0x1F2A gives 1, F, 2, A, so the text is "0x1F2A/16". An odd step
  // shares no factor with 16, so the last digit still takes all 16 values.
  for (int v = 0; v < 0x10000; v += hexStep)
    texts.push_back(std::string("0x") + digits[v >> 12] + digits[(v >> 8) & 15] +
                    digits[(v >> 4) & 15] + digits[v & 15] + "/16");
  for (const char* fixed : {"0bX", "0bZ", "0b10110", "X", "Z", "0x", "1 (0x1F)", "T= 1205"})
    texts.emplace_back(fixed);
  const std::string characters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZxbz/ .,-:=()";
  // The fixed seed makes each run test the same texts, so a failure can be repeated. The unsigned
  // arithmetic wraps by definition, and the upper 16 bits are used because the low bits of such a
  // generator repeat quickly.
  std::uint32_t seed = 12345;
  const auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return seed >> 16;
  };
  for (int k = 0; k < mixed; ++k) {
    std::string text;
    // Lengths run from 1 to 14; spaces may come first, last or side by side.
    const std::size_t length = 1 + next() % 14;
    for (std::size_t i = 0; i < length; ++i) text += characters[next() % characters.size()];
    texts.push_back(text);
  }
  return texts;
}

// Four families, two sizes and three styles (plain, bold, italic) make 24 fonts.
std::vector<QFont> fonts() {
  std::vector<QFont> out;
  for (const char* family : {"MS Sans Serif", "Arial", "Courier New", "Times New Roman"}) {
    for (const double points : {8.25, 12.0}) {
      for (int style = 0; style < 3; ++style) {
        QFont font(QString::fromLatin1(family));
        font.setPointSizeF(points);
        font.setBold(style == 1);
        font.setItalic(style == 2);
        out.push_back(font);
      }
    }
  }
  return out;
}

// The caption image as a label makes it from the laid-out text.
QImage laidOut(const QFont& font, const std::string& text) {
  QStaticText layout(QString::fromStdString(text));
  layout.setTextFormat(Qt::PlainText);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.setTextWidth(-1);
  // Laying out with the font that paints below makes size() and the drawn line agree.
  layout.prepare(QTransform(), font);
  const QSizeF size = layout.size();
  QImage image(std::max(1, static_cast<int>(std::ceil(size.width())) + 1),
               std::max(1, static_cast<int>(std::ceil(size.height()))),
               QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, so without this the comparison would be random.
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setFont(font);
  p.setPen(QColor(0, 0, 255));
  p.drawStaticText(QPointF(0, 0), layout);
  return image;
}

// Sizes its image by the same formula as laidOut, because comparing two QImages also compares
// their dimensions. The glyph run carries its own font, so the painter needs none.
QImage placed(ValueTextMetrics& metrics, const std::string& text) {
  QSizeF size;
  const QGlyphRun run = metrics.glyphRun(text, size);
  QImage image(std::max(1, static_cast<int>(std::ceil(size.width())) + 1),
               std::max(1, static_cast<int>(std::ceil(size.height()))),
               QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setPen(QColor(0, 0, 255));
  p.drawGlyphRun(QPointF(0, 0), run);
  return image;
}

TEST(ValueTextTest, AdvancesAreThoseOfTheLaidOutLine) {
  qtTestApp();
  const std::vector<std::string> texts = valueTexts(7, 3000);
  for (const QFont& font : fonts()) {
    ValueTextMetrics metrics(font);
    const QFontMetricsF exact(font);
    // Counting gives one failure per font instead of one per text. An empty advance compares
    // unequal to a number, so a refused text counts as differing too.
    int differing = 0;
    for (const std::string& text : texts)
      if (metrics.advance(text) != exact.horizontalAdvance(QString::fromStdString(text)))
        ++differing;
    EXPECT_EQ(differing, 0) << font.toString().toStdString();
  }
}

TEST(ValueTextTest, PlacedGlyphsPaintTheLaidOutPixels) {
  qtTestApp();
  const std::vector<std::string> texts = valueTexts(211, 300);
  for (const QFont& font : fonts()) {
    ValueTextMetrics metrics(font);
    int differing = 0;
    for (const std::string& text : texts)
      if (placed(metrics, text) != laidOut(font, text)) ++differing;
    EXPECT_EQ(differing, 0) << font.toString().toStdString();
  }
}

TEST(ValueTextTest, OtherTextsAreLeftToTheLayout) {
  for (const char* text : {"", "abc", "0x1f", "fi", "Q0\n", "\xc3\xa9", "a_b"})
    EXPECT_FALSE(isValueText(text)) << text;
  ValueTextMetrics metrics(QFont("Arial"));
  EXPECT_FALSE(metrics.advance("office").has_value());
  EXPECT_TRUE(isValueText("0x1F/16"));
}

}  // namespace
}  // namespace kel::platform
