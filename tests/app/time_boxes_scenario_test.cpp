// The simulation time boxes in the running program: only digits, Backspace and Enter can be
// typed, pasted text stays as it is and its leading number decides the clock box's colour against
// the clocks the signal graph has recorded, the range tooltip is refreshed at most every two
// seconds, and the double-clicks hide the Go To box and the simulation message box.
#include <string>

#include "core/main_window_values.h"
#include "core/tables_signals.h"
#include "editor/time_boxes.h"
#include "platform/input.h"
#include "simulation/history_ring.h"
#include "simview/clock_box.h"
#include "tests/app/kelvatra_fixture.h"
#include "tests/common/param_names.h"

namespace kel::testing {
namespace {

platform::Input& input() { return platform::input(); }
constexpr auto kByName = [](const auto& info) { return caseName(info.index, info.param.name); };
const platform::Rgb kRed = platform::rgb(255, 0, 0);
const platform::Rgb kBlack = platform::rgb(0, 0, 0);

class TimeBoxes : public KelvatraTest {
 protected:
  void SetUp() override {
    KelvatraTest::SetUp();
    startAndIdle();
    backend->clearBoxes();
    ge = &frmGE.get();
    ge->txtSimul[0].setVisible(true);
    ge->txtSimul[1].setVisible(true);
  }
  // The signal graph has recorded the clocks `first` to `last` (rows 1 and 2 of the ring).
  static void recorded(std::int32_t first, std::int32_t last) {
    Ts_SigGraph[1].Tclk = first;
    Ts_SigGraph[2].Tclk = last;
    globSigGraphWriteRow = 2;
  }
  platform::TextBox& box(int index) { return ge->txtSimul[index]; }
  // Focus on the box, then `text` typed character by character, each key down and up.
  void type(int index, const std::string& text) {
    input().focus(box(index));
    for (char c : text) {
      input().typeChar(*ge, c);
      input().keyUp(*ge, static_cast<unsigned char>(c));
    }
  }
  // Ctrl+V: the text pasted at the caret, then the key's release.
  void paste(int index, const std::string& text) {
    input().focus(box(index));
    input().paste(box(index), text);
    input().keyUp(*ge, 'V', platform::kCtrlMask);
  }
  FrmGE* ge = nullptr;
};

// --- Typing -------------------------------------------------------------------------------

struct TypingCase {
  const char* name;
  int box;
  const char* typed;
  const char* text;
};

const TypingCase kTypingCases[] = {
    {"DigitsInTheClockBox", 1, "1234", "1234"},
    {"DigitsInTheGoToBox", 0, "987", "987"},
    {"LettersDropped", 1, "1a2B3", "123"},
    {"SignsPointAndBlanksDropped", 1, "-1 .5+e", "15"},
    {"BackspaceKept", 1, "12\b3", "13"},
    {"LettersDroppedInTheGoToBox", 0, "x4y", "4"},
    {"AtMostNineInTheClockBox", 1, "1234567890", "123456789"},
};

class TimeBoxTyping : public TimeBoxes, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(TimeBoxTyping, TakesOnlyDigitsBackspaceAndEnter) {
  const TypingCase& c = GetParam();
  box(c.box).setText("");
  type(c.box, c.typed);
  EXPECT_EQ(box(c.box).text(), c.text);
}

INSTANTIATE_TEST_SUITE_P(Keys, TimeBoxTyping, ::testing::ValuesIn(kTypingCases), kByName);

TEST_F(TimeBoxes, EnterInTheClockBoxGoesToTheClockAndInTheGoToBoxDoesNothing) {
  int goTo = 0;
  ge->cmdCmdSG.click.connect([&](int index) { goTo += index == 0 ? 1 : 100; });
  type(0, "5\r");
  EXPECT_EQ(goTo, 0);
  recorded(0, 5);
  type(1, "5\r");
  EXPECT_EQ(goTo, 1);
  EXPECT_EQ(box(1).text(), "5");
  // With at most the initial row recorded the go-to empties the box.
  globSigGraphWriteRow = 1;
  type(1, "\r");
  EXPECT_EQ(goTo, 2);
  EXPECT_EQ(box(1).text(), "");
}

// --- The range colour ---------------------------------------------------------------------

struct ColourCase {
  const char* name;
  const char* pasted;
  bool red;  // recorded clocks 10 to 20
};

const ColourCase kColourCases[] = {
    {"BelowTheFirst", "9", true},
    {"OnTheFirst", "10", false},
    {"Inside", "15", false},
    {"OnTheLast", "20", false},
    {"AboveTheLast", "21", true},
    {"EmptyIsZero", "", true},
    {"NoLeadingNumberIsZero", "abc12", true},
    {"LeadingNumberBeforeLetters", "12abc", false},
    {"BlanksBeforeAndInsideSkipped", "  1 5", false},
    {"NegativeIsBelow", "-15", true},
    {"HalfRoundsToEvenInside", "20.5", false},   // 20
    {"HalfRoundsUpOntoTheFirst", "9.5", false},  // 10
    {"HalfRoundsDownBelow", "8.5", true},        // 8
    {"ExponentCounts", "1e1", false},            // 10
    {"HugeNumberIsAbove", "9e99", true},
};

class TimeBoxColour : public TimeBoxes, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(TimeBoxColour, PastedTextStaysAndItsLeadingNumberDecides) {
  const ColourCase& c = GetParam();
  recorded(10, 20);
  box(1).setForeColor(c.red ? kBlack : kRed);
  paste(1, c.pasted);
  EXPECT_EQ(box(1).text(), c.pasted);
  EXPECT_EQ(box(1).foreColor(), c.red ? kRed : kBlack);
}

INSTANTIATE_TEST_SUITE_P(Paste, TimeBoxColour, ::testing::ValuesIn(kColourCases), kByName);

TEST_F(TimeBoxes, ColourFollowsEveryKeyAndTheFocus) {
  recorded(10, 20);
  type(1, "1");
  EXPECT_EQ(box(1).foreColor(), kRed);
  type(1, "5");
  EXPECT_EQ(box(1).foreColor(), kBlack);
  type(1, "0");
  EXPECT_EQ(box(1).foreColor(), kRed);
  type(1, "\b");
  EXPECT_EQ(box(1).foreColor(), kBlack);
  // The range grows while the box keeps its text: the focus colours it again.
  input().focus(ge->treeLHLibList);
  recorded(10, 14);
  input().focus(box(1));
  EXPECT_EQ(box(1).foreColor(), kRed);
}

TEST_F(TimeBoxes, WithNothingRecordedEveryNumberIsRed) {
  globSigGraphWriteRow = 0;
  for (const char* text : {"0", "1", "5"}) {
    box(1).setText("");
    box(1).setForeColor(kBlack);
    type(1, text);
    EXPECT_EQ(box(1).foreColor(), kRed) << text;
  }
}

TEST_F(TimeBoxes, GoToBoxKeepsItsColour) {
  recorded(10, 20);
  box(0).setForeColor(kBlack);
  paste(0, "99");
  type(0, "9");
  EXPECT_EQ(box(0).foreColor(), kBlack);
}

// --- The tooltip --------------------------------------------------------------------------

TEST_F(TimeBoxes, TooltipShowsTheRangeAndIsRefreshedAtMostEveryTwoSeconds) {
  recorded(5, 40);
  ge->lblNavXY.setCaption("(1,2)");
  box(1).raiseMouseMove(0, 0, 30, 30);
  EXPECT_EQ(box(1).toolTipText(), "Range: 5 - 40");
  EXPECT_EQ(ge->lblNavXY.caption(), "(0,0)");

  recorded(5, 60);
  backend->advance(1000);
  box(1).raiseMouseMove(0, 0, 40, 30);
  backend->advance(999);
  box(1).raiseMouseMove(0, 0, 50, 30);
  EXPECT_EQ(box(1).toolTipText(), "Range: 5 - 40");
  backend->advance(1);
  box(1).raiseMouseMove(0, 0, 60, 30);
  EXPECT_EQ(box(1).toolTipText(), "Range: 5 - 60");
}

// The clock of the day starts again from 0 at midnight: a refresh one second before it still
// lets the next one come two seconds later.
TEST_F(TimeBoxes, TooltipRefreshGoesOnOverMidnight) {
  recorded(5, 40);
  const double now = backend->now() / 1000.0;
  globTimeBoxTipRefreshed = 24 * 60 * 60 - 1 + now;
  box(1).raiseMouseMove(0, 0, 30, 30);
  EXPECT_EQ(box(1).toolTipText(), "");
  backend->advance(1000);
  box(1).raiseMouseMove(0, 0, 30, 30);
  EXPECT_EQ(box(1).toolTipText(), "Range: 5 - 40");
}

TEST_F(TimeBoxes, TooltipStaysEmptyWithoutARange) {
  globSigGraphWriteRow = 0;
  box(1).setToolTipText("old");
  box(1).raiseMouseMove(0, 0, 30, 30);
  EXPECT_EQ(box(1).toolTipText(), "");
  // A range of clock 0 alone shows no tooltip either.
  recorded(0, 0);
  backend->advance(2000);
  box(1).raiseMouseMove(0, 0, 30, 30);
  EXPECT_EQ(box(1).toolTipText(), "");
  recorded(0, 5);
  backend->advance(2000);
  box(1).raiseMouseMove(0, 0, 30, 30);
  EXPECT_EQ(box(1).toolTipText(), "Range: 0 - 5");
}

TEST_F(TimeBoxes, PointerOverTheGoToBoxResetsTheReadOutOnly) {
  recorded(5, 40);
  ge->lblNavXY.setCaption("(1,2)");
  box(0).raiseMouseMove(0, 0, 30, 30);
  EXPECT_EQ(ge->lblNavXY.caption(), "(0,0)");
  EXPECT_EQ(box(0).toolTipText(), "");
  EXPECT_EQ(box(1).toolTipText(), "");
}

// --- Double-clicks ------------------------------------------------------------------------

TEST_F(TimeBoxes, GoToBoxDoubleClickResetsTheBoxesWhileTheInterfaceIsEnabled) {
  box(0).setForeColor(kRed);
  box(1).setText("12");
  globSimulControlsEnabled = 0;
  input().doubleClickAt(box(0), 30, 30);
  EXPECT_TRUE(box(0).visible());
  EXPECT_EQ(box(1).text(), "12");

  globSimulControlsEnabled = -1;
  input().doubleClickAt(box(0), 30, 30);
  EXPECT_FALSE(box(0).visible());
  EXPECT_EQ(box(0).foreColor(), kBlack);
  EXPECT_EQ(box(1).text(), "");
}

TEST_F(TimeBoxes, ClockBoxDoubleClickChangesNothing) {
  box(1).setText("12");
  box(1).raiseDblClick();
  EXPECT_TRUE(box(0).visible());
  EXPECT_EQ(box(1).text(), "12");
}

TEST_F(TimeBoxes, SimulationMessageBoxHidesOnDoubleClick) {
  ge->TextMsgSimul.setVisible(true);
  input().doubleClickAt(ge->TextMsgSimul, 100, 100);
  EXPECT_FALSE(ge->TextMsgSimul.visible());
}

// The number reader keeps the text's own leading number.
struct NumberCase {
  const char* name;
  const char* text;
  double value;
};

const NumberCase kNumberCases[] = {
    {"Plain", "42", 42},
    {"Empty", "", 0},
    {"Letters", "x1", 0},
    {"SignAlone", "-", 0},
    {"Fraction", "3.25x", 3.25},
    {"SecondPointStops", "1.2.3", 1.2},
    {"ExponentSign", "2E-1", 0.2},
    {"ExponentWithoutDigits", "7e", 7},
    {"LeadingBlanksAndTab", " \t 8", 8},
    {"PlusSign", "+6", 6},
};

class LeadingNumbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(LeadingNumbers, ReadTheNumberTheTextStartsWith) {
  EXPECT_DOUBLE_EQ(LeadingNumber(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Texts, LeadingNumbers, ::testing::ValuesIn(kNumberCases), kByName);

}  // namespace
}  // namespace kel::testing
