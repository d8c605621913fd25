// The generator dialog's OK and special-value button as a user drives them: typed and pasted
// fields, the bit checks of the value and the counter step before the width is applied, the
// width refusal that keeps the window open, the state the value goes to at time 0 and later, and
// the special value applied at once.
#include <gtest/gtest.h>

#include <string>

#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "dialog/frm_dialog.h"
#include "dialog/hex_fields.h"
#include "editor/component_placement.h"
#include "platform/input.h"
#include "simulation/evaluation.h"
#include "tests/app/canvas_scenario_fixture.h"
#include "tests/app/dialog_typing.h"

namespace kel::testing {
namespace {

using platform::input;

// The lambda is generic, so one namer serves the three suites of this file, whose case structs
// each have a `name`. gtest accepts only letters, digits and underscores here and needs the names
// in a suite to differ.
constexpr auto byName = [](const auto& info) { return std::string(info.param.name); };

// Follows the `message` of a case to form the whole box text, so a row spells out only the part
// that tells the refused field.
constexpr char kMessageTail[] =
    " has false number of bits. New value is NOT accepted.\r\nThe most significant bits will be "
    "omitted. Do review proposed value and press Apply for accepting.";

class GeneratorDialogScenario : public CanvasScenario {
 protected:
  // A generator of `width` lines with the given records, and its dialog opened from the pop-up.
  FrmDialog& openGenerator(std::int16_t width, const std::string& parameters,
                           const std::string& snapshot, const std::string& output) {
    // The generator is placed through the same handler as a user's choice, so it gets its picture
    // and screen record. The lookup below goes from the last screen record to its picture and back
    // to the object's ID.
    Taster_IzborKola_Click(std::to_string(kTypeGenerator), "Indeks", 0, -1);
    backend->advance(80);
    const auto picture = static_cast<std::int16_t>(Ti_ScrObj[Ti_ScrObj_LastIDX].ImageIDX);
    generator = Ti_ScrObj[Tp_Image[picture].ScrObj].ID_T_Obj;
    ObjectRecord& o = T_Object[generator];
    // The records are overwritten directly, and before the pop-up is used, so that the dialog
    // opens on the case's data and not on that of a newly placed generator.
    o.ExpandConn = width;
    o.Stanje_In = parameters;
    o.Stanje_Out_ps = snapshot;
    o.Stanje_Out = output;
    // The choice is queued before the right press, because that press is what brings up the
    // pop-up.
    backend->chooseNextPopupItem("mnu_PM_Object_GeneratorFn", -1);
    const platform::Image& image = frmGE->imgObject[picture];
    input().pressAt(frmGE->picHW, image.left() + 100, image.top() + 100, platform::kRightButton);
    EXPECT_TRUE(frmDialog.isLoaded());
    // Drops whatever was shown up to here, so boxes()[0] in a test is the first message its own
    // gestures caused.
    backend->clearBoxes();
    return frmDialog.get();
  }

  // Set by openGenerator; the tests use it to read the record after the window has closed.
  std::int32_t generator = 0;
};

// The generator's records: its number of lines, parameter string, starting snapshot and output.
struct GeneratorRecords {
  std::int16_t width;
  // Comma-separated: function, step, special value, current value, starting value. "Const,0,2,1,7"
  // is a constant with step 0, special value 2, current value 1 and starting value 7.
  const char* parameters;
  // The starting output, a tilde, then the parameter string that goes with it: "X~Const,0,1,7,3"
  // starts at X because its special value is 1.
  const char* snapshot;
  const char* output;
};

// What the user does: the function clicked (0 none), the lines and value typed (nullptr: as
// filled), the step pasted (nullptr: as filled), the state and special value clicked (-1 none)
// and how often OK is pressed.
struct Gestures {
  // Index into optGenFunction; in the cases 1 gives "Const" and 2 gives "Inc".
  int function;
  const char* lines;
  const char* value;
  const char* step;
  // Index into optGenStateCh: 0 applies to the starting value, 1 to the current one, 2 to both.
  int state;
  // Index into optSpecValGEN: 0 is no special value, 1 outputs X, 2 outputs Z.
  int special;
  int presses;
};

struct OkCase {
  const char* name;
  // Decides whether the snapshot may change. The rows at time 0 that are accepted expect a new
  // one, while those at time 3 keep the old snapshot even where the parameters change.
  std::int32_t time;
  GeneratorRecords before;
  Gestures user;
  const char* message;  // the first refusal up to the common tail; "" none
  bool open;            // the window after the last press
  // Compared only while the window is still open; a row that closes it leaves this empty.
  const char* valueBox;
  GeneratorRecords after;
};

// These records serve as both `before` and `after` in refused cases, which shows that a refusal
// leaves the generator as it was.
const GeneratorRecords kConstant4 = {4, "Const,0,0,1,0", "0~Const,0,0,1,0", "1"};
const GeneratorRecords kZero4 = {4, "Const,0,0,0,0", "0~Const,0,0,0,0", "0"};
const GeneratorRecords kCounter8 = {8, "Inc,1,0,01,00", "00~Inc,1,0,01,00", "01"};
const GeneratorRecords kConstant8 = {8, "Const,0,0,01,00", "00~Const,0,0,01,00", "01"};

// clang-format off
const OkCase kOkCases[] = {
    {"BothAtTimeZeroOnAFourBitConstant", 0, kZero4, {0, nullptr, "5", nullptr, 2, -1, 1},
     "", false, "", {4, "Const,0,0,5,5", "5~Const,0,0,5,5", "5"}},
    {"CurrentLaterKeepsTheSnapshot", 3, kConstant4, {0, nullptr, "9", nullptr, -1, -1, 1},
     "", false, "", {4, "Const,0,0,9,0", "0~Const,0,0,1,0", "9"}},
    {"StartingWithHighZLeavesTheOutput", 3, kConstant4, {0, nullptr, "7", nullptr, 0, 2, 1},
     "", false, "", {4, "Const,0,2,1,7", "0~Const,0,0,1,0", "1"}},
    {"UnknownUnderCurrentOutputsX", 3, kConstant4, {0, nullptr, "7", nullptr, 1, 1, 1},
     "", false, "", {4, "Const,0,1,7,0", "0~Const,0,0,1,0", "X"}},
    {"FourLinesAndOneFProposesF", 3, kConstant4, {0, nullptr, "1F", nullptr, -1, -1, 1},
     "The field 'Value'", true, "F", kConstant4},
    {"SecondOkAppliesTheProposedValue", 3, kConstant4, {0, nullptr, "1F", nullptr, -1, -1, 2},
     "The field 'Value'", false, "", {4, "Const,0,0,F,0", "0~Const,0,0,1,0", "F"}},
    {"ValueCheckComesBeforeTheWidth", 3, kConstant8, {0, "4", "1F", nullptr, -1, -1, 1},
     "The field 'Value'", true, "F", kConstant8},
    {"StepCheckComesBeforeTheWidth", 3, kCounter8, {0, "4", "1", "1F", -1, -1, 1},
     "The 'Increment Value'", true, "1", kCounter8},
    {"ThirtyTwoLinesTakeEightFs", 0, {1, "Const,0,0,0,0", "0~Const,0,0,0,0", "0"},
     {0, "32", "FFFFFFFF", nullptr, 2, -1, 1}, "", false, "",
     {32, "Const,0,0,FFFFFFFF,FFFFFFFF", "FFFFFFFF~Const,0,0,FFFFFFFF,FFFFFFFF", "FFFFFFFF"}},
    {"EmptyLinesReadOne", 0, kZero4, {0, "", "1", nullptr, 2, -1, 1},
     "", false, "", {1, "Const,0,0,1,1", "1~Const,0,0,1,1", "1"}},
    {"ZeroLinesRefusedByTheWidthChange", 0, kZero4, {0, "0", "0", nullptr, 2, -1, 1},
     "Expand value is out of scope [1,32]. Operation is canceled.", true, "0", kZero4},
    {"PastedCommaInTheStepIsDropped", 3, kCounter8, {0, nullptr, "2", "1,2", -1, -1, 1},
     "", false, "", {8, "Inc,12,0,02,00", "00~Inc,1,0,01,00", "02"}},
    {"CounterChosenByTheUserStepsOne", 3, kConstant8, {2, nullptr, "3", nullptr, -1, -1, 1},
     "", false, "", {8, "Inc,1,0,03,00", "00~Const,0,0,01,00", "03"}},
    {"ConstantStoresStepZero", 3, {8, "Inc,A,0,01,00", "00~Inc,A,0,01,00", "01"},
     {1, nullptr, "1", nullptr, -1, -1, 1}, "", false, "",
     {8, "Const,0,0,01,00", "00~Inc,A,0,01,00", "01"}},
};
// clang-format on

class GeneratorOk : public GeneratorDialogScenario, public ::testing::WithParamInterface<OkCase> {};

TEST_P(GeneratorOk, AppliesOrRefusesWithTheWindowOpen) {
  const OkCase& c = GetParam();
  const Gestures& user = c.user;
  // Set before the dialog opens, so that opening it and pressing OK see the same time.
  SysClock_NumOfClk = c.time;
  FrmDialog& window =
      openGenerator(c.before.width, c.before.parameters, c.before.snapshot, c.before.output);
  if (user.function > 0) input().clickButton(window.optGenFunction[user.function]);
  if (user.lines != nullptr) typeInto(window.txtInputGen[0], user.lines);
  // Typed without a null test, unlike the lines and the step, so a row has to give a string here.
  typeInto(window.txtInputGen[1], user.value);
  if (user.step != nullptr) pasteInto(window.txtInputGen[12], user.step);
  if (user.state >= 0) input().clickButton(window.optGenStateCh[user.state]);
  if (user.special >= 0) input().clickButton(window.optSpecValGEN[user.special]);

  // Stops once the window has closed, so no press goes to a button of an unloaded form.
  for (int press = 0; press < user.presses && frmDialog.isLoaded(); ++press)
    input().clickButton(window.OKButton);

  const std::string refusal = c.message;
  // rfind with position 0 can match only at the start, which makes this a prefix test. It picks
  // out the one refusal that is logged instead of shown in a box.
  if (refusal.rfind("Expand value", 0) == 0) {
    // The width change's refusal goes to the message pane and the Misc log.
    EXPECT_TRUE(backend->boxes().empty());
    EXPECT_EQ(miscLines().at(0), refusal + " (Message=605:1.1)");
  } else if (refusal.empty()) {
    EXPECT_TRUE(backend->boxes().empty());
  } else {
    // An assertion that ends the test, since the lines below index the first box.
    ASSERT_FALSE(backend->boxes().empty());
    EXPECT_EQ(backend->boxes()[0].text, refusal + kMessageTail);
    EXPECT_EQ(backend->boxes()[0].style, 64);
    EXPECT_EQ(backend->boxes()[0].title, " Sp-Generator Function Dialog...");
  }
  EXPECT_EQ(frmDialog.isLoaded(), c.open);
  if (c.open) {
    // After a refusal the box holds the proposed value: 1F is 1 1111 in binary, and the rightmost
    // four bits leave F.
    EXPECT_EQ(window.txtInputGen[1].text(), c.valueBox);
  }
  const ObjectRecord& o = T_Object[generator];
  EXPECT_EQ(o.Stanje_In, c.after.parameters);
  EXPECT_EQ(o.Stanje_Out_ps, c.after.snapshot);
  EXPECT_EQ(o.Stanje_Out, c.after.output);
  // A stored width of 0 counts as one line, so both forms match an expected 1.
  EXPECT_EQ(o.ExpandConn == 0 ? 1 : o.ExpandConn, c.after.width);
}

INSTANTIATE_TEST_SUITE_P(Cases, GeneratorOk, ::testing::ValuesIn(kOkCases), byName);

struct SpecialCase {
  const char* name;
  std::int32_t time;
  int state;
  int special;
  // The strings as they stand after Cancel, in the same field order as in GeneratorRecords.
  const char* storedParameters;
  const char* storedSnapshot;
  const char* storedOutput;
};

const SpecialCase kSpecialCases[] = {
    {"UnknownUnderStartingAtTimeZero", 0, 0, 1, "Const,0,1,7,3", "X~Const,0,1,7,3", "Z"},
    {"HighZUnderBothLater", 4, 2, 2, "Const,0,2,7,3", "3~Const,0,0,7,3", "Z"},
    {"NoneUnderCurrentTakesTheCurrentValue", 4, 1, 0, "Const,0,0,7,3", "3~Const,0,0,7,3", "7"},
};

class SpecialValueButton : public GeneratorDialogScenario,
                           public ::testing::WithParamInterface<SpecialCase> {};

TEST_P(SpecialValueButton, ActsAtOnceAndSurvivesCancel) {
  const SpecialCase& c = GetParam();
  SysClock_NumOfClk = c.time;
  // Opened with output Z while the current value is 7, so choosing no special value shows as a
  // change from Z to 7.
  FrmDialog& window = openGenerator(4, "Const,0,0,7,3", "3~Const,0,0,7,3", "Z");
  input().clickButton(window.optGenStateCh[c.state]);
  input().clickButton(window.optSpecValGEN[c.special]);
  // Cleared after the option clicks, so the -1 checked below comes from the special-value button
  // itself.
  globProjectChanged = 0;
  input().clickButton(window.cmdGenSpecVal);
  EXPECT_TRUE(frmDialog.isLoaded());
  EXPECT_EQ(globProjectChanged, -1);
  // The records are read after Cancel to show that it does not take back what the button has
  // already stored.
  input().clickButton(window.CancelButton);

  EXPECT_FALSE(frmDialog.isLoaded());
  const ObjectRecord& o = T_Object[generator];
  EXPECT_EQ(o.Stanje_In, c.storedParameters);
  EXPECT_EQ(o.Stanje_Out_ps, c.storedSnapshot);
  EXPECT_EQ(o.Stanje_Out, c.storedOutput);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpecialValueButton, ::testing::ValuesIn(kSpecialCases), byName);

// ---------------------------------------------------------------------------------------------
// The cut of a hex field to a width.

struct CutCase {
  const char* name;
  // Text, as in the dialog's field, so the cut also has to read it: "4.6" rounds to 5, and "A"
  // reads as 0, which leaves no digits.
  const char* width;
  const char* hex;
  // Upper-case hex with as many digits as the width needs: five bits take two digits, so 3 becomes
  // 03.
  const char* cut;
};

const CutCase kCutCases[] = {
    {"FourBitsOfOneF", "4", "1F", "F"},
    {"FiveBitsPadded", "5", "3", "03"},
    {"ThirtyTwoBits", "32", "FFFFFFFF", "FFFFFFFF"},
    {"RoundedWidth", "4.6", "1FF", "1F"},
    {"LetterWidthReadsZero", "A", "5", ""},
    {"LowerCaseInput", "8", "ab", "AB"},
};

// Needs no canvas or dialog, because the cut is called directly with two strings.
class HexCutToWidth : public ::testing::TestWithParam<CutCase> {};

TEST_P(HexCutToWidth, KeepsTheRightmostBits) {
  const CutCase& c = GetParam();
  EXPECT_EQ(fn_OKButton_SirinaHexSignala(c.width, c.hex), c.cut);
}

INSTANTIATE_TEST_SUITE_P(Cases, HexCutToWidth, ::testing::ValuesIn(kCutCases), byName);

}  // namespace
}  // namespace kel::testing
