// The message service writing into the editor window: pane rows, logs, unread tab marks, the
// alert box and its hold-timer tick.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/main_window_values.h"
#include "core/messages.h"
#include "editor/frm_ge.h"
#include "platform/headless.h"
#include "tests/common/fresh_state.h"

namespace kel {
namespace {

// Critical messages are written in red and information in blue; the colours of questions and
// warnings are spelled out where they are checked.
const platform::Rgb kRed = platform::rgb(255, 0, 0);
const platform::Rgb kBlue = platform::rgb(0, 0, 255);

// Messages go in through GMsgBoxText and are checked in the window's controls and in the global
// log strings. The window pointer is taken once in SetUp, so a test that unloads the window must
// fetch it again before using it.
class MessagePane : public testing::FreshState {
 protected:
  void SetUp() override {
    FreshState::SetUp();
    window = &frmGE.get();
  }
  const std::string& row(int i) { return window->txtMessages[i].text(); }
  platform::Rgb color(int i) { return window->txtMessages[i].foreColor(); }
  // Looks the tab up by its key because the caption changes: an unread tab has a star at its end.
  std::string tabCaption(const std::string& key) {
    platform::TabStrip& strip = window->tabControl[1];
    return strip.tab(strip.tabIndex(key)).caption;
  }
  // Selecting a tab also runs the window's reaction to it, which removes the star and shows that
  // tab's controls.
  void selectTab(const std::string& key) {
    platform::TabStrip& strip = window->tabControl[1];
    strip.select(strip.tabIndex(key));
  }
  platform::HeadlessScope headless;
  FrmGE* window = nullptr;
};

TEST_F(MessagePane, LoadSetsUpNineLinesAndShowsTheMessageTab) {
  EXPECT_EQ(globMessagesLines, 9);
  EXPECT_TRUE(window->txtMessages.loaded(9));
  EXPECT_EQ(window->tabControl[1].selectedKey(), "Messages");
  EXPECT_TRUE(window->txtMessages[0].visible());
  EXPECT_FALSE(window->txtLogMisc.visible());
  EXPECT_FALSE(window->frmMsgBox.visible());
}

TEST_F(MessagePane, InsertionExampleWithItsAlert) {
  // The fifth argument, -1, asks for the alert; 0 would only write the message. The last argument
  // is appended in brackets to the final line.
  GMsgBoxText("There is not enough room for new object.\r\nOperation is canceled.", "srp",
              kMsgCritical, "Misc", -1, "Message=305:0.1");
  // The pane rows, the log and the alert share this layout: lines after the first are indented by
  // six spaces. The log adds a line break after the entry.
  const std::string entry =
      "There is not enough room for new object.\r\n      Operation is canceled. "
      "(Message=305:0.1)";
  EXPECT_EQ(row(1), "There is not enough room for new object.");
  EXPECT_EQ(row(2), "      Operation is canceled. (Message=305:0.1)");
  EXPECT_EQ(color(1), kRed);
  EXPECT_EQ(color(2), kRed);
  EXPECT_EQ(globLogMisc, entry + "\r\n");
  EXPECT_EQ(window->txtLogMisc.text(), globLogMisc);
  // Only the log's tab gets a star, since the Messages tab is the one on show.
  EXPECT_EQ(tabCaption("MiscLog"), "Misc Log*");
  EXPECT_EQ(tabCaption("Messages"), "Messages");

  EXPECT_TRUE(window->frmMsgBox.visible());
  EXPECT_EQ(window->lblMsgBox[0].caption(), entry);
  // The picture's index follows the message kind: 0 is critical, and a question shows picture 1.
  for (int picture = 0; picture <= 3; ++picture) {
    EXPECT_EQ(window->imgMsgBox[picture].visible(), picture == 0) << picture;
  }
  EXPECT_EQ(globTimerHoldCode, 6);
  EXPECT_EQ(window->TimerHold.interval(), 500);
  EXPECT_TRUE(window->TimerHold.isEnabled());

  headless->advance(500);
  EXPECT_FALSE(window->frmMsgBox.visible());
  EXPECT_FALSE(window->TimerHold.isEnabled());
}

TEST_F(MessagePane, NewestOnTopOlderRowsMoveDown) {
  // Nine messages fill the nine rows exactly, so the next one must push out the oldest.
  for (int i = 1; i <= 9; ++i) {
    GMsgBoxText("m" + std::to_string(i), "", kMsgCritical, "", 0, "");
  }
  GMsgBoxText("new", "", kMsgInformation, "", 0, "");
  EXPECT_EQ(row(1), "new");
  EXPECT_EQ(color(1), kBlue);
  EXPECT_EQ(row(2), "m9");
  EXPECT_EQ(color(2), kRed);
  EXPECT_EQ(row(9), "m2");  // m1 fell off
  // An empty log word sends a message to the pane only.
  EXPECT_TRUE(globLogMisc.empty() && globLogEdit.empty() && globLogSimul.empty());
}

TEST_F(MessagePane, LongMessagesFillThePaneAndAreCutAtTwiceItsRows) {
  GMsgBoxText("old", "", kMsgWarning, "", 0, "");
  std::string text;
  // Twenty lines exceed both limits: the pane has 9 rows, and a message is cut at 2 * 9 = 18
  // lines. The log therefore receives nine lines that the pane has no room for.
  for (int i = 1; i <= 20; ++i)
    text += (i > 1 ? "\r\n" : "") + std::string("L") + std::to_string(i);
  // The log word is given in lower case here and still reaches the Edit log.
  GMsgBoxText(text, "", kMsgWarning, "edit", 0, "C");
  EXPECT_EQ(row(1), "L1");
  EXPECT_EQ(row(9), "      L9");
  EXPECT_EQ(color(9), platform::rgb(96, 96, 0));
  std::string expected = "L1";
  for (int i = 2; i <= 18; ++i) expected += "\r\n      L" + std::to_string(i);
  EXPECT_EQ(globLogEdit, expected + "\r\n");  // line 18 ends at its break: L19, L20, code dropped
}

TEST_F(MessagePane, LogsKeepTheirFirstCharacters) {
  // With their line breaks the two entries come to 24992 + 18 = 25010 characters, more than the
  // log holds. The newest entry goes in front, so the cut falls on the older one.
  const std::string big(24990, 'a');
  GMsgBoxText(big, "", kMsgInformation, "SIMUL", 0, "");
  GMsgBoxText("0123456789ABCDEF", "", kMsgInformation, "Simul", 0, "");
  ASSERT_EQ(globLogSimul.size(), kLogCapacity);
  EXPECT_EQ(globLogSimul.substr(0, 18), "0123456789ABCDEF\r\n");
  EXPECT_EQ(globLogSimul.back(), 'a');  // cut inside the old entry
}

// Thousands of messages of every length, one or several lines, into the pane and the logs: the
// rows hold the newest lines on top in their kinds' colours, and each log and its box hold the
// newest entries first, cut at the log's capacity, as when every message set the whole text.
TEST_F(MessagePane, ManyMessagesKeepTheNewestFirstAndTheCapacityOfEachLog) {
  struct Sent {
    std::string row;  // the message's last line in the pane (its first row after it is written)
    platform::Rgb color;
  };
  const std::int16_t kinds[] = {kMsgCritical, kMsgQuestion, kMsgWarning, kMsgInformation};
  const platform::Rgb colors[] = {kRed, platform::rgb(0, 64, 0), platform::rgb(96, 96, 0), kBlue};
  const char* const logWords[] = {"Misc", "Edit", "Simul", ""};
  // A plain model of the logs: put the entry in front, then cut the tail.
  std::string expected[3];  // Misc, Edit, Simul as each append set the whole text
  std::vector<Sent> rows;
  // The divisors 7, 4, 5, 3 and 97 share no factor, so line counts, kinds, logs and lengths meet
  // in ever new combinations.
  for (int i = 1; i <= 3000; ++i) {
    const std::string text = i % 7 == 0 ? "m" + std::to_string(i) + "\r\nsecond\r\nthird"
                                        : "m" + std::to_string(i) + std::string(i % 97, 'x');
    const std::int16_t kind = kinds[i % 4];
    // Every fifth message goes to no log, index 3; the others rotate by i % 3. So message 5 is in
    // no log, 6 in Misc and 7 in Edit.
    const int log = i % 5 == 0 ? 3 : i % 3;
    GMsgBoxText(text, "", kind, logWords[log], 0, "");
    const std::string entry =
        i % 7 == 0 ? "m" + std::to_string(i) + "\r\n      second\r\n      third" : text;
    if (log < 3) {
      expected[log] = entry + "\r\n" + expected[log];
      if (expected[log].size() > kLogCapacity) expected[log].resize(kLogCapacity);
    }
    const platform::Rgb color = colors[i % 4];
    if (i % 7 == 0) {
      // Pushed from the bottom line up, so that the message's first line ends up last in the
      // vector, as the newest row.
      for (const char* line : {"      third", "      second"}) rows.push_back({line, color});
    }
    rows.push_back({"m" + std::to_string(i) + (i % 7 == 0 ? "" : std::string(i % 97, 'x')), color});
  }
  EXPECT_EQ(globLogMisc, expected[0]);
  EXPECT_EQ(globLogEdit, expected[1]);
  EXPECT_EQ(globLogSimul, expected[2]);
  // Makes sure that the run really filled the Misc log; otherwise the cut would go untested.
  EXPECT_EQ(globLogMisc.size(), kLogCapacity);
  EXPECT_EQ(window->txtLogMisc.text(), globLogMisc);
  EXPECT_EQ(window->txtLogEdit.text(), globLogEdit);
  EXPECT_EQ(window->txtLogSimul.text(), globLogSimul);
  for (int r = 1; r <= globMessagesLines; ++r) {
    // Row 1 is the last element. Message 2996 is the latest with three lines, and after four newer
    // messages it takes rows 5 to 7.
    const Sent& sent = rows[rows.size() - static_cast<std::size_t>(r)];
    EXPECT_EQ(row(r), sent.row) << r;
    EXPECT_EQ(color(r), sent.color) << r;
  }
}

// A log that outlived its box's text (the editor window loaded again keeps the Misc Log but
// empties its box) shows in full again with the next entry.
TEST_F(MessagePane, ABoxOutOfStepWithItsLogTakesTheWholeLog) {
  GMsgBoxText("first", "", kMsgInformation, "Misc", 0, "");
  ASSERT_TRUE(frmGE.unload());
  // Loads a new window with empty boxes; the old pointer is no longer valid, while the global log
  // string has survived.
  window = &frmGE.get();
  EXPECT_EQ(window->txtLogMisc.text(), "");
  // Adding just the new entry to the empty box would lose "first", so the box has to be filled
  // from the log.
  GMsgBoxText("second", "", kMsgInformation, "Misc", 0, "");
  EXPECT_EQ(globLogMisc, "second\r\nfirst\r\n");
  EXPECT_EQ(window->txtLogMisc.text(), globLogMisc);
}

TEST_F(MessagePane, UnreadMarksFollowTheShownTab) {
  selectTab("SimulationLog");
  // Neither the pane nor the Edit log is on show, so this one message marks two tabs.
  GMsgBoxText("to editor log", "", kMsgInformation, "Edit", 0, "");
  EXPECT_EQ(tabCaption("Messages"), "Messages*");
  EXPECT_EQ(tabCaption("EditorLog"), "Editor Log*");
  EXPECT_EQ(tabCaption("SimulationLog"), "Simulation Log");

  selectTab("EditorLog");
  EXPECT_EQ(tabCaption("EditorLog"), "Editor Log");
  EXPECT_TRUE(window->txtLogEdit.visible());
  selectTab("Messages");
  EXPECT_EQ(tabCaption("Messages"), "Messages");
  EXPECT_TRUE(window->txtMessages[9].visible());
}

TEST_F(MessagePane, NoAlertWithoutTheFlagOrTheOption) {
  GMsgBoxText("a", "", kMsgQuestion, "", 0, "");
  EXPECT_FALSE(window->frmMsgBox.visible());
  EXPECT_FALSE(window->TimerHold.isEnabled());
  // With the menu option off, even a message that asks for the alert with -1 shows none.
  mnu_View_MsgAlert.setChecked(false);
  GMsgBoxText("b", "", kMsgQuestion, "", -1, "");
  EXPECT_FALSE(window->frmMsgBox.visible());
  mnu_View_MsgAlert.setChecked(true);
  GMsgBoxText("c", "", kMsgQuestion, "", -1, "");
  EXPECT_TRUE(window->frmMsgBox.visible());
  EXPECT_TRUE(window->imgMsgBox[1].visible());
  EXPECT_EQ(color(1), platform::rgb(0, 64, 0));
}

TEST_F(MessagePane, SerbianTextUnderSrp) {
  globLanguage = "SRP";
  // Both texts are passed on each call and the language picks one; the code is appended to the
  // Serbian text in the same way.
  GMsgBoxText("english", "srpski", kMsgInformation, "Misc", 0, "Message=1:2");
  EXPECT_EQ(row(1), "srpski (Message=1:2)");
}

TEST_F(MessagePane, UnloadedWindowLeavesTheLogsOnly) {
  resetEditorWindowValues();
  // Asks for an alert on purpose: even that must not load the window again, as the last check
  // shows.
  GMsgBoxText("after unload", "", kMsgInformation, "Misc", -1, "");
  EXPECT_EQ(globLogMisc, "after unload\r\n");
  EXPECT_FALSE(frmGE.isLoaded());
}

TEST_F(MessagePane, AFailingControlEndsTheProgramThroughTheReporter) {
  // With row 9 gone, moving the rows down fails inside GMsgBoxText. The error is shown in one box
  // before ProgramEnded is thrown.
  window->txtMessages.unload(9);
  EXPECT_THROW(GMsgBoxText("x", "", kMsgInformation, "", 0, ""), platform::ProgramEnded);
  ASSERT_EQ(headless->boxes().size(), 1u);
  // Only the first 60 characters are compared, which is why the expected text stops inside a word.
  EXPECT_EQ(headless->boxes()[0].text.substr(0, 60),
            "There are some problems with executing 'GMsgBoxText' procedu");
}

}  // namespace
}  // namespace kel
