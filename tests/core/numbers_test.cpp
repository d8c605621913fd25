// Number texts under a point and a comma decimal separator.
#include "core/numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

#include "core/errors.h"
#include "recording_services.h"

namespace kel {
namespace {

class NumberText : public ::testing::Test {
 protected:
  // The forced separator and the mode outlive a test object, so they are cleared here before the
  // next test starts.
  void TearDown() override { resetNumberText(); }
  // The separator must be set first, because Init_RegSett derives globRegSett from it.
  void startWith(char separator) {
    forceSystemDecimalSeparator(separator);
    Init_RegSett();
  }
  testing::RecordingServices services;
};

TEST_F(NumberText, CheckFindsTheSeparatorMode) {
  startWith('.');
  EXPECT_EQ(globRegSett, "TACKA");
  startWith(',');
  EXPECT_EQ(globRegSett, "ZAREZ");
  EXPECT_TRUE(services.boxes.empty());
}

TEST_F(NumberText, ReadsTheUsersSettingAndLeavesTheProgramLocale) {
  // Copied into a string because a later setlocale call may overwrite the text the returned
  // pointer refers to.
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  const char* userAll = std::getenv("LC_ALL");
  // Copied for the same reason: setenv may invalidate the pointer that getenv returned.
  const std::string savedAll = userAll ? userAll : "";
  ::setenv("LC_ALL", "C", 1);
  // Drops a forced separator, so that Init_RegSett has to consult the environment, where the C
  // locale gives a point.
  resetNumberText();
  Init_RegSett();
  if (userAll) {
    ::setenv("LC_ALL", savedAll.c_str(), 1);
  } else {
    ::unsetenv("LC_ALL");
  }
  // Checked only after LC_ALL is back, so a failing expectation cannot leave the changed variable
  // behind.
  EXPECT_EQ(globRegSett, "TACKA");
  EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), before);
}

TEST_F(NumberText, UnknownSeparatorEndsTheProgramAfterItsBox) {
  forceSystemDecimalSeparator('#');
  EXPECT_THROW(Init_RegSett(), platform::ProgramEnded);
  ASSERT_EQ(services.boxes.size(), 1u);
  EXPECT_EQ(services.boxes[0].text,
            "Unknown Regional Settings for Numbers.\r\n"
            "Application will be terminated (Message=0.0.0).");
  EXPECT_EQ(services.boxes[0].title, "Initialization Error");
  EXPECT_EQ(services.boxes[0].style, platform::kIconCritical);
  // The mode is left empty when the separator is neither a point nor a comma.
  EXPECT_EQ(globRegSett, "");
}

TEST_F(NumberText, SwapUnderCommaOnly) {
  struct Case {
    const char* text;
    const char* point;
    const char* comma;
  };
  // Under a comma both signs change places in one pass: "1,234.5" becomes "1.234,5". Replacing one
  // sign after the other would merge them. The swap is its own reverse, so the In and Out
  // functions give the same result.
  const Case cases[] = {{"1,234.5", "1,234.5", "1.234,5"},
                        {".25", ".25", ",25"},
                        {"1234", "1234", "1234"},
                        {"", "", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    startWith('.');
    EXPECT_EQ(fn_RegSettIn(c.text), c.point);
    EXPECT_EQ(fn_RegSettOut(c.text), c.point);
    startWith(',');
    EXPECT_EQ(fn_RegSettIn(c.text), c.comma);
    EXPECT_EQ(fn_RegSettOut(c.text), c.comma);
  }
}

// fn_KDbl takes texts written with a point in either mode, so ".25" is 0.25 even when the system
// uses a comma. Surrounding spaces and an exponent are accepted.
TEST_F(NumberText, ReadsPointTextsUnderBothSeparators) {
  for (char separator : {'.', ','}) {
    SCOPED_TRACE(separator);
    startWith(separator);
    EXPECT_DOUBLE_EQ(fn_KDbl(".25"), 0.25);
    EXPECT_DOUBLE_EQ(fn_KDbl("-12.5"), -12.5);
    EXPECT_DOUBLE_EQ(fn_KDbl(" 7 "), 7);
    EXPECT_DOUBLE_EQ(fn_KDbl("1.5E3"), 1500);
  }
}

TEST_F(NumberText, NonNumberEndsTheProgramThroughTheReporter) {
  startWith('.');
  for (const char* text : {"", "abc", "1.2.3", "1,5", "1e", "--1"}) {
    SCOPED_TRACE(text);
    // One recorder serves the whole loop, so boxes from the previous text must go before exactly
    // one is expected.
    services.boxes.clear();
    EXPECT_THROW(fn_KDbl(text), platform::ProgramEnded);
    ASSERT_EQ(services.boxes.size(), 1u);
    EXPECT_EQ(services.boxes[0].text,
              "There are some problems with executing 'fn_KDbl' procedure.\r\n"
              "Source: Kelvatra, Description: Type mismatch - [1], Error code: 13");
  }
}

// The system conversions follow the separator as soon as it is forced, while fn_RegSettOut follows
// the mode that Init_RegSett sets. Before that call "0,25" passes through unchanged; after it the
// text becomes "0.25".
TEST_F(NumberText, SystemConversionFollowsTheSeparator) {
  double value = 0;
  forceSystemDecimalSeparator(',');
  EXPECT_TRUE(systemTextToNumber("0,25", value));
  EXPECT_DOUBLE_EQ(value, 0.25);
  EXPECT_FALSE(systemTextToNumber("0.25", value));
  EXPECT_EQ(systemNumberToText(0.25), "0,25");
  EXPECT_EQ(fn_RegSettOut(systemNumberToText(0.25)), "0,25");  // mode not checked yet
  startWith(',');
  EXPECT_EQ(fn_RegSettOut(systemNumberToText(0.25)), "0.25");

  forceSystemDecimalSeparator('.');
  // Numbers are written with up to 15 significant digits. 0.0001 is still written plainly, while
  // 1e-5 turns to an exponent of at least two digits.
  const std::pair<double, const char*> texts[] = {{0, "0"},
                                                  {123, "123"},
                                                  {-0.5, "-0.5"},
                                                  {0.0001, "0.0001"},
                                                  {1e-5, "1E-05"},
                                                  {1e20, "1E+20"},
                                                  {1.0 / 3, "0.333333333333333"}};
  for (const auto& [number, text] : texts) EXPECT_EQ(systemNumberToText(number), text);
}

}  // namespace
}  // namespace kel
