// Tests of the packed form of value texts that the tick keeps within a run: every text it takes
// as a number comes back as exactly the same text, and every other text is left to the text form.
#include "simulation/packed_values.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace kel::testing
