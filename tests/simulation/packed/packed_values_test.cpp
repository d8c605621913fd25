// Tests of the packed form of value texts that the tick keeps within a run: every text it takes
// as a number comes back as exactly the same text, and every other text is left to the text form.
#include "simulation/packed/packed_values.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>

#include "simulation/evaluation.h"
#include "tests/common/param_names.h"

namespace kel::testing {
namespace {

struct TextCase {
  const char* text;
  PackedKind kind;
};

class PackedTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(PackedTextTest, NumbersAndLettersComeBackAsTheSameTextOthersStayText) {
  const TextCase& c = GetParam();
  const PackedValue value = parsePacked(std::string(c.text));
  ASSERT_EQ(value.kind, c.kind);
  if (c.kind == PackedKind::kText) return;
  std::string text = "previous text of another length";
  formatPacked(value, text);
  EXPECT_EQ(text, c.text);
}

constexpr TextCase kTextCases[] = {
    {"X", PackedKind::kX},
    {"Z", PackedKind::kZ},
    {"0", PackedKind::kNumber},
    {"1", PackedKind::kNumber},
    {"00", PackedKind::kNumber},  // leading zeros are part of the text
    {"0A5F", PackedKind::kNumber},
    {"FFFFFFFF", PackedKind::kNumber},
    {"00000000", PackedKind::kNumber},
    {"", PackedKind::kText},
    {"a", PackedKind::kText},  // lower case
    {"0aF", PackedKind::kText},
    {"123456789", PackedKind::kText},  // more than 32 bits
    {"x", PackedKind::kText},
    {"XX", PackedKind::kText},
    {"X1", PackedKind::kText},
    {"-1", PackedKind::kText},
    {" 1", PackedKind::kText},
    {"G", PackedKind::kText},
};

INSTANTIATE_TEST_SUITE_P(Texts, PackedTextTest, ::testing::ValuesIn(kTextCases),
                         [](const ::testing::TestParamInfo<TextCase>& info) {
                           return caseName(info.index, std::string(info.param.text));
                         });

// Every byte value in every place of a number of each length (odd lengths end in a lone digit)
// is written as the upper-case digits a reference formatter gives.
TEST(PackedNumberTextTest, EveryByteInEveryPlaceOfEachLengthIsWrittenRight) {
  for (std::int32_t digits = 1; digits <= 8; ++digits) {
    const std::uint32_t mask = digits == 8 ? ~0u : (1u << (4 * digits)) - 1;
    for (std::uint32_t b = 0; b < 256; ++b) {
      for (std::uint32_t shift = 0; shift < 32; shift += 4) {
        const std::uint32_t bits = std::rotl(b, static_cast<int>(shift)) & mask;
        char expected[16];
        std::snprintf(expected, sizeof expected, "%0*X", digits, bits);
        char text[8];
        ASSERT_EQ(formatPacked(packedNumber(bits, digits), text), static_cast<std::size_t>(digits));
        ASSERT_EQ(std::string(text, static_cast<std::size_t>(digits)), expected);
      }
    }
  }
}

// An object's input pieces also take the texts only a project file makes, empty ones and those of
// lower-case digits: each comes back as exactly its text and reads as the evaluator reads it (its
// number, an empty text as 0); texts differing only in case make different pieces.
class TextPieceTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextPieceTest, EmptyAndLowerCaseDigitsComeBackAsTheSameText) {
  const TextCase& c = GetParam();
  const std::string text = c.text;
  const PackedValue piece = parseTextPiece(text);
  ASSERT_EQ(piece.kind, c.kind);
  if (c.kind == PackedKind::kText) return;
  char out[8];
  EXPECT_EQ(std::string(out, formatPiece(piece, out)), text);
  EXPECT_EQ(piece.bits, hexToNumber(text));
  EXPECT_EQ(static_cast<std::size_t>(piece.digits), text.size());
  std::string upper = text;
  for (char& ch : upper)
    if (ch >= 'a' && ch <= 'f') ch = static_cast<char>(ch - 'a' + 'A');
  if (!text.empty()) EXPECT_EQ(piece == parsePacked(upper), upper == text) << upper;
}

constexpr TextCase kPieceCases[] = {
    {"", PackedKind::kNumber},         {"a", PackedKind::kNumber},
    {"0aF", PackedKind::kNumber},      {"Bead", PackedKind::kNumber},
    {"ffffffff", PackedKind::kNumber}, {"f0000000", PackedKind::kNumber},
    {"0A5F", PackedKind::kNumber},     {"123456789", PackedKind::kText},
    {"abcdefabc", PackedKind::kText},  {"X", PackedKind::kText},
    {"x", PackedKind::kText},          {"g", PackedKind::kText},
    {"-1", PackedKind::kText},         {" a", PackedKind::kText},
};

INSTANTIATE_TEST_SUITE_P(Texts, TextPieceTest, ::testing::ValuesIn(kPieceCases),
                         [](const ::testing::TestParamInfo<TextCase>& info) {
                           return caseName(info.index, std::string(info.param.text));
                         });

}  // namespace
}  // namespace kel::testing
