// The message service without an editor window: language choice, message boxes and the logs.
#include "core/messages.h"

#include <gtest/gtest.h>

#include "core/main_window_values.h"
#include "recording_services.h"
#include "tests/common/fresh_state.h"

namespace kel {
namespace {

class Messages : public testing::FreshState {
 protected:
  // Its constructor installs it as the platform services, so a box shown during a test lands in
  // services.boxes and returns at once.
  testing::RecordingServices services;
};

TEST_F(Messages, LanguageChoosesTheText) {
  EXPECT_EQ(GPoruka("yes", "da"), "yes");
  globLanguage = "SRP";
  EXPECT_EQ(GPoruka("yes", "da"), "da");
  // The language word is compared with its case: "srp" is not "SRP", so the first text is
  // returned.
  globLanguage = "srp";
  EXPECT_EQ(GPoruka("yes", "da"), "yes");

  globLanguage = "SRP";
  GMsgBox("Saved.", "Snimljeno.", 64, "Save Project");
  ASSERT_EQ(services.boxes.size(), 1u);
  EXPECT_EQ(services.boxes[0].text, "Snimljeno.");
  EXPECT_EQ(services.boxes[0].style, 64);
  EXPECT_EQ(services.boxes[0].title, "Save Project");
}

TEST_F(Messages, LogWordsSelectALogInAnyCase) {
  GMsgBoxText("one", "", kMsgInformation, "sImUl", -1, "");
  GMsgBoxText("two\r\nlines", "", kMsgInformation, "EDIT", -1, "Message=630:1");
  GMsgBoxText("three", "", kMsgInformation, "Misc", 0, "");
  // A log word that matches no log, or an empty one, leaves the three logs unchanged and shows no
  // box.
  GMsgBoxText("nowhere", "", kMsgInformation, "Other", 0, "");
  GMsgBoxText("nowhere", "", kMsgInformation, "", 0, "");
  EXPECT_EQ(globLogSimul, "one\r\n");
  // A line break inside the text is followed by six spaces, and the last argument is added in
  // parentheses.
  EXPECT_EQ(globLogEdit, "two\r\n      lines (Message=630:1)\r\n");
  EXPECT_EQ(globLogMisc, "three\r\n");
  GMsgBoxText("four", "", kMsgInformation, "misc", 0, "");
  // New entries go in front of older ones.
  EXPECT_EQ(globLogMisc, "four\r\nthree\r\n");
  EXPECT_TRUE(services.boxes.empty());
}

}  // namespace
}  // namespace kel
