// The project file format's pieces: the control-line rule, the clone field, the module texts on
// one line, single-line fields and the number forms.
#include "files/project_format.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/common/param_names.h"

namespace kel {
namespace {

using testing::caseName;

struct ControlLineCase {
  const char* line;
  const char* verdict;
};

class ControlLineRule : public ::testing::TestWithParam<ControlLineCase> {};

TEST_P(ControlLineRule, GivesTheVerdict) {
  EXPECT_EQ(fn_ProjectControlLineCheck(GetParam().line), GetParam().verdict) << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(
    Versions, ControlLineRule,
    ::testing::Values(
        ControlLineCase{"! Control Line A: Kelvatra File Type Indicator = 003      ! do not edit",
                        kCheckOK},
        ControlLineCase{"!ControlLineA:KelvatraFileTypeIndicator=002", kCheckOK},
        ControlLineCase{"! control line a: x = 010 !", kCheckOK},
        ControlLineCase{"! Control Line A: = 3d!", kCheckOK},
        ControlLineCase{"! Control Line A: = 004", kCheckWrongTLNtype},
        ControlLineCase{"! Control Line A: = 011", kCheckWrongTLNtype},
        ControlLineCase{"! Control Line A: = 999", kCheckWrongTLNtype},
        ControlLineCase{"! Control Line A: = 001", kCheckWrongControlLine},
        ControlLineCase{"! Control Line A: = abc", kCheckWrongControlLine},
        ControlLineCase{"! Control Line A: Kelvatra File Type Indicator 003",
                        kCheckWrongControlLine},
        ControlLineCase{"! Control Line A: =03", kCheckWrongControlLine},
        ControlLineCase{"[---------------", kCheckNoControlLine}),
    [](const ::testing::TestParamInfo<ControlLineCase>& info) {
      return caseName(info.index, info.param.verdict);
    });

TEST(CloneField, PacksThreeCasesAndReadsThemBack) {
  EXPECT_EQ(fn_CloneFieldOut(0, 0, 0), "");
  EXPECT_EQ(fn_CloneFieldOut(12, 0, 0), "12");
  EXPECT_EQ(fn_CloneFieldOut(17, 7, 0), "17,7,0");
  EXPECT_EQ(fn_CloneFieldOut(0, 0, 3), "0,0,3");
  std::int32_t master = -5;
  std::uint8_t from = 9;
  std::uint8_t to = 9;
  ASSERT_TRUE(fn_CloneFieldIn("", master, from, to));
  EXPECT_EQ(master, 0);
  EXPECT_EQ(from, 0);
  ASSERT_TRUE(fn_CloneFieldIn("17,7,0", master, from, to));
  EXPECT_EQ(master, 17);
  EXPECT_EQ(from, 7);
  EXPECT_EQ(to, 0);
  ASSERT_TRUE(fn_CloneFieldIn("12", master, from, to));
  EXPECT_EQ(master, 12);
  EXPECT_EQ(to, 0);
  EXPECT_FALSE(fn_CloneFieldIn("1,2", master, from, to));
  EXPECT_FALSE(fn_CloneFieldIn("1,300,0", master, from, to));
  EXPECT_FALSE(fn_CloneFieldIn("x", master, from, to));
}

TEST(ModuleTexts, LineBreaksBecomeBarsAndComeBack) {
  EXPECT_EQ(fn_MultiLine_to_OnlyOneLineWithSep("a\r\n\r\nb"), "a||b");
  EXPECT_EQ(fn_MultiLine_to_OnlyOneLineWithSep("a\rb\nc"), "a\rb\nc");
  EXPECT_EQ(fn_MultiLine_to_OnlyOneLineWithSep(""), "");
  // On the file line even a lone CR or LF becomes a bar, so the line never breaks.
  EXPECT_EQ(fn_ModuleTextToLine("a\rb\nc\r\n"), "a|b|c|");
  EXPECT_EQ(fn_LineToModuleText("a|b"), "a\r\nb");
  EXPECT_EQ(fn_LineToModuleText("x|"), "x\r\n");
  EXPECT_EQ(fn_LineToModuleText(""), "");
}

TEST(SingleLineField, ReplacesBarsAndLineBreaks) {
  EXPECT_EQ(fn_SingleLineField("plain"), "plain");
  EXPECT_EQ(fn_SingleLineField("a|b"), std::string("a\xA6") + "b");
  EXPECT_EQ(fn_SingleLineField("a\r\nb\rc\nd"), "a b c d");
}

TEST(NumberFields, IntegersTruthAndFontSizes) {
  std::int64_t value = 0;
  EXPECT_TRUE(fn_FieldInteger("-1", -32768, 32767, value));
  EXPECT_EQ(value, -1);
  EXPECT_TRUE(fn_FieldInteger(" 1440 ", 0, 32767, value));
  EXPECT_EQ(value, 1440);
  EXPECT_FALSE(fn_FieldInteger("32768", -32768, 32767, value));
  EXPECT_FALSE(fn_FieldInteger("", 0, 9, value));
  EXPECT_FALSE(fn_FieldInteger("1.5", 0, 9, value));
  EXPECT_FALSE(fn_FieldInteger("99999999999999999999", 0, INT32_MAX, value));

  std::int16_t truth = 5;
  EXPECT_TRUE(fn_FieldTruth("True", truth));
  EXPECT_EQ(truth, -1);
  EXPECT_TRUE(fn_FieldTruth("false", truth));
  EXPECT_EQ(truth, 0);
  EXPECT_TRUE(fn_FieldTruth("7", truth));
  EXPECT_EQ(truth, -1);
  EXPECT_FALSE(fn_FieldTruth("Maybe", truth));

  EXPECT_EQ(fn_DoubleFieldOut(9.75), "9.75");
  EXPECT_EQ(fn_DoubleFieldOut(8), "8");
  double size = 0;
  EXPECT_TRUE(fn_FieldDouble("9.75", size));
  EXPECT_DOUBLE_EQ(size, 9.75);
  EXPECT_TRUE(fn_FieldDouble("9,75", size));
  EXPECT_DOUBLE_EQ(size, 9.75);
  EXPECT_FALSE(fn_FieldDouble("nan", size));
  EXPECT_FALSE(fn_FieldDouble("1e999", size));
  EXPECT_FALSE(fn_FieldDouble("", size));
}

}  // namespace
}  // namespace kel
