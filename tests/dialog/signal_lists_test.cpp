// The Signal Graph Manager and the Trigger Manager: the event picker, the row texts and their
// readers, the opening, the list buttons with their refusals, and the two OKs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "dialog/signal_lists_dialog.h"
#include "editor/frm_ge_pictures.h"
#include "platform/services.h"
#include "simulation/history_ring.h"
#include "simulation/signal_graph_values.h"
#include "simulation/triggers.h"
#include "tests/dialog/signal_dialog_fixture.h"

namespace kel::testing {
namespace {

using Codes = std::vector<std::int32_t>;

// Drives the Signal Graph Manager and the Trigger Manager, two modes of one headless dialog window
// chosen by the string given to Taster_ListsOfSignals. A test first puts signals and table records
// in place, because the opening fills the lists and pickers from them, then chooses in the pickers
// and presses list buttons. Rows, message boxes and button states are read from the window, while
// OK and Cancel are judged by the global tables. OK unloads the window, so the helpers fetch it
// again at each call instead of keeping a reference.
class SignalListsTest : public SignalDialogTest {
 protected:
  // The base set-up must run first, since it creates module 2 and the clock record renamed here.
  // The two clocks differ in both numbers: the pickers show them as "1, 1, MainClk" and "2, 4,
  // SlowClk", system clock before clock, so a mix-up of record, clock and system clock shows in
  // the texts.
  void SetUp() override {
    SignalDialogTest::SetUp();
    T_Module[2].Naziv = "CPU";
    T_Module[2].SymbolTitle = "Core";
    T_Clock[1].Naziv = "MainClk";
    ASSERT_TRUE(T_Clock_Insert(4, "SlowClk", 2));
    T_Clock[2].ID_T_SysClock = 2;
    // The last chosen event is a global that outlives the window, so it is put back to "none yet"
    // before each test.
    globTriggEventID = -1;
    showModule(1);
  }
  static FrmDialog& dialog() { return frmDialog.get(); }
  static platform::ListBox& signalRows() { return dialog().lstPCList[1]; }
  static platform::ListBox& clockRows() { return dialog().lstPCList[2]; }
  static std::vector<std::string> texts(const platform::ListControl& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.listCount(); ++i) out.push_back(list.list(i));
    return out;
  }
  static Codes codes(const platform::ListControl& list) {
    Codes out;
    for (int i = 0; i < list.listCount(); ++i) out.push_back(list.itemData(i));
    // Picks `signal` in the signal picker. This has to come before any choice of an event, as the
    // event picker is refilled for the new signal's width.
    return out;
  }
  // Picks `signal` in the signal picker (its Click fills the event picker).
  static void pick(std::int32_t signal) {
    platform::ComboBox& signals = dialog().cmbPCSignals[1];
    for (int i = 0; i < signals.listCount(); ++i)
      if (signals.itemData(i) == signal) return signals.setListIndex(i);
    FAIL() << "signal " << signal << " not offered";
  }
  // Works only after pick(), and only for a code that fits the picked signal's width. FAIL leaves
  // just this helper, so the calling test goes on and may report further failures.
  static void pickEvent(std::int32_t code) {
    platform::ComboBox& events = dialog().cmbTriggEvents;
    for (int i = 0; i < events.listCount(); ++i)
      if (events.itemData(i) == code) return events.setListIndex(i);
    FAIL() << "event " << code << " not offered";
  }
  // The signal list uses button 0 to add, 1 to remove, 2 to remove all, 3 for up and 4 for down.
  // The clock list uses 5 to add, 6 to remove and 7 to remove all, and 12 clears the recorded
  // graph data.
  static void press(int button) { dialog().cmdTrigSG[button].raiseClick(); }
  // Adds `signal` with `code` (and the typed value) in the Trigger Manager.
  static void addTrigger(std::int32_t signal, std::int32_t code, const std::string& value = "") {
    // The order matters: the signal decides which events are offered, and the event decides
    // whether a value is wanted.
    pick(signal);
    pickEvent(code);
    dialog().txtTriggEventsValue.setText(value);
    press(0);
  }
  // Gives each box shown so far as "title: text", so that one comparison checks the number of
  // boxes, their order and their wording.
  std::vector<std::string> boxTitles() {
    std::vector<std::string> out;
    for (const auto& shown : headless->boxes()) out.push_back(shown.title + ": " + shown.text);
    return out;
  }
};

// ---------------------------------------------------------------------------------------------
// The event picker.

struct PickerCase {
  const char* name;
  std::int16_t width;
  std::int16_t lastCode;  // globTriggEventID before the signal is chosen
  // The item data expected in the event picker, in list order.
  Codes offered;
  // The code that ends up both selected and stored in globTriggEventID; it differs from lastCode
  // when that code is not offered for the width.
  std::int16_t selected;
  bool valueBox;
};
// Codes 1 to 3 and 11 to 13 are for one-bit signals only, and 81 and 82 for wider ones only. The
// rest appear in both lists, so a choice such as 21 survives a change of width while 1 or 81 may
// fall back to 99.
const Codes kOneBit = {1, 2, 3, 11, 12, 13, 21, 22, 23, 31, 32, 33, 99};
const Codes kWide = {21, 22, 23, 31, 32, 33, 81, 82, 99};
const PickerCase kPickerCases[] = {
    {"NoneYetOneBit", 1, -1, kOneBit, 99, false},
    {"NoneYetWide", 8, -1, kWide, 99, false},
    {"GoUpKeptOnOneBit", 1, 1, kOneBit, 1, false},
    {"GoUpOnWideBecomesGeneral", 4, 1, kWide, 99, false},
    {"GoToValueOnOneBitBecomesGeneral", 1, 81, kOneBit, 99, false},
    {"GoToValueOnWide", 8, 81, kWide, 81, true},
    {"BackFromValueOnWide", 2, 82, kWide, 82, true},
    {"TriStateKeptOnWide", 16, 21, kWide, 21, false},
};

class EventPickerTest : public SignalListsTest, public ::testing::WithParamInterface<PickerCase> {};

// Runs the combo fill directly with a width, without a signal. With last code 81 and width 1, for
// example, 81 is not in the one-bit list, so 99 is selected and written back to globTriggEventID,
// and the value box stays hidden.
TEST_P(EventPickerTest, OffersTheWidthsCodesAndSelectsTheLastOne) {
  const PickerCase& c = GetParam();
  Taster_ListsOfSignals("Triggers");
  // Set after the opening, so that the combo fill on the next line reads exactly this code.
  globTriggEventID = c.lastCode;
  Taster_ListsOfSignals_TriggerCombo(c.width);
  FrmDialog& window = dialog();
  EXPECT_EQ(codes(window.cmbTriggEvents), c.offered);
  // The name table is indexed by code minus one: the one-bit list starts with code 1 at index 0,
  // the wide list with code 21 at index 20.
  EXPECT_EQ(window.cmbTriggEvents.list(0), globTriggEventNames[c.offered[0] - 1]);
  ASSERT_GE(window.cmbTriggEvents.listIndex(), 0);
  EXPECT_EQ(window.cmbTriggEvents.itemData(window.cmbTriggEvents.listIndex()), c.selected);
  EXPECT_EQ(globTriggEventID, c.selected);
  // The picker is narrower exactly when the value box is shown.
  EXPECT_EQ(window.cmbTriggEvents.width(), c.valueBox ? 1700 : 2775);
  EXPECT_EQ(window.txtTriggEventsValue.visible(), c.valueBox);
  EXPECT_EQ(window.txtTriggEventsValue.enabled(), c.valueBox);
}

INSTANTIATE_TEST_SUITE_P(Widths, EventPickerTest, ::testing::ValuesIn(kPickerCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The key handler takes the key by reference and refuses it by setting it to 0. Lower-case digits
// pass unchanged here; they are raised later, when the value is normalised for its row.
TEST_F(SignalListsTest, ValueBoxKeepsOnlyHexDigitsAndBackspace) {
  Taster_ListsOfSignals("Triggers");
  for (int key : {int{'0'}, int{'9'}, int{'A'}, int{'F'}, int{'a'}, int{'f'}, 8}) {
    int typed = key;
    dialog().txtTriggEventsValue_KeyPress(typed);
    EXPECT_EQ(typed, key);
  }
  // Enter (13) is refused too: Backspace (8) is the one control key expected to pass.
  for (int key : {int{'G'}, int{'g'}, int{' '}, int{'-'}, int{'|'}, 13}) {
    int typed = key;
    dialog().txtTriggEventsValue_KeyPress(typed);
    EXPECT_EQ(typed, 0) << key;
  }
}

// ---------------------------------------------------------------------------------------------
// Values and row readers.

struct ValueCase {
  const char* name;
  const char* typed;
  std::int32_t width;
  const char* stored;
};
// A stored value has one hex digit for each started group of four bits, padded with zeros on the
// left and cut from the left when too long. Bits above the width are then masked off: on 9 bits
// "fff" keeps three digits, and the top one holds a single bit, giving "1FF". On 2 bits, 7 is
// binary 111 and leaves 11, which is 3.
const ValueCase kValueCases[] = {
    {"EmptyOnEightBits", "", 8, "00"},
    {"TooLongOnFourBits", "123", 4, "3"},
    {"ShortOnThirtyTwo", "AB", 32, "000000AB"},
    {"BeyondWidthDropped", "FF", 4, "F"},
    {"LowerCaseRaised", "a", 8, "0A"},
    {"NineBitsTopDigitCut", "fff", 9, "1FF"},
    {"TwoBits", "7", 2, "3"},
};
class ValueTest : public ::testing::TestWithParam<ValueCase> {};
TEST_P(ValueTest, IsNormalisedToTheWidth) {
  EXPECT_EQ(TrigSG_NormalisedValue(GetParam().typed, GetParam().width), GetParam().stored);
}
INSTANTIATE_TEST_SUITE_P(Typed, ValueTest, ::testing::ValuesIn(kValueCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A list row as text, with the event code and value that the two readers should find in it.
struct RowCase {
  const char* name;
  const char* row;
  std::int32_t code;
  const char* value;
};
// A row with no bracket at all gives code -1, which tells a graph row from a trigger row. The
// value is the part between "=" and the closing quote, and is empty for an event without one.
const RowCase kRowCases[] = {
    {"Plain", "  1.  Clk  (id=4).['Go Up'.1],  Main", 1, ""},
    {"Value", "  2.  DataIn  (id=37).['Go To Value=0A'.81],  CPU,    Title:  Core", 81, "0A"},
    {"GraphRow", "10.  DataIn  (id=37),   CPU,    Title:  Core", -1, ""},
    // The readers start at the first "[": a bracket in the name hides the event.
    {"BracketInName", "  1.  D[3]  (id=5).['Go Up'.1],  Main", 0, ""},
};
class RowReaderTest : public ::testing::TestWithParam<RowCase> {};
TEST_P(RowReaderTest, ReadsCodeAndValue) {
  EXPECT_EQ(fn_TrigSG_Triggers_EventID(GetParam().row), GetParam().code);
  EXPECT_EQ(fn_TrigSG_Triggers_EventValue(GetParam().row), GetParam().value);
}
INSTANTIATE_TEST_SUITE_P(Rows, RowReaderTest, ::testing::ValuesIn(kRowCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Calls the row formatter directly in both modes with a row number, a record index, a kind, an
// event code, an event name and a value. The kind selects the list that gets the row, and an
// unknown kind such as "Other" adds to neither list.
TEST_F(SignalListsTest, RowTextsFollowTheManagerAndTheEvent) {
  const std::int32_t data = driven("DataIn", 8, 2);
  Taster_ListsOfSignals("SignalGraph");
  Taster_mnu_PM_Signal_TrigSG_FormatList(1, 1, "Clock", 0, "", "");
  // Number 10 checks the padding: numbers below ten get two leading blanks, while from ten on
  // there are none.
  Taster_mnu_PM_Signal_TrigSG_FormatList(10, data, "Signal", 0, "", "");
  Taster_mnu_PM_Signal_TrigSG_FormatList(1, 1, "Other", 0, "", "");
  const std::string id = std::to_string(data);
  EXPECT_EQ(texts(clockRows()), (std::vector<std::string>{"  1.  1, 1,  MainClk"}));
  EXPECT_EQ(texts(signalRows()),
            (std::vector<std::string>{"10.  DataIn  (id=" + id + "),   CPU,    Title:  Core"}));
  // The item data holds the signal's record index, so a row can be traced to its signal without
  // reading its text.
  EXPECT_EQ(codes(signalRows()), (Codes{data}));
  CloseDialogWindow();

  Taster_ListsOfSignals("Triggers");
  Taster_mnu_PM_Signal_TrigSG_FormatList(1, 1, "Clock", 0, "", "");
  // The typed "a" is normalised to the signal's 8 bits and shows as 0A, while the same value given
  // with event 22 on the next line is ignored.
  Taster_mnu_PM_Signal_TrigSG_FormatList(2, data, "Signal", 81, "Go To Value", "a");
  Taster_mnu_PM_Signal_TrigSG_FormatList(3, data, "Signal", 22, "Go To Unknown", "a");
  EXPECT_EQ(texts(clockRows()),
            (std::vector<std::string>{"  1.  1, 1  ['Do Not Stop Simulation'],  MainClk"}));
  EXPECT_EQ(texts(signalRows()),
            (std::vector<std::string>{
                "  2.  DataIn  (id=" + id + ").['Go To Value=0A'.81],  CPU,    Title:  Core",
                "  3.  DataIn  (id=" + id + ").['Go To Unknown'.22],  CPU,    Title:  Core"}));
}

// ---------------------------------------------------------------------------------------------
// Opening.

TEST_F(SignalListsTest, OpeningSetsFramesCaptionsIconsAndButtonsPerManager) {
  // Opens the window three times in alternating modes, to show that the captions, icons and
  // visibility set for one manager do not leak into the next.
  const std::int32_t a = driven("A", 1, 1);
  T_SigGraph_ClockIDX[1] = 2;
  T_SigGraph_Clock_cur = 1;
  // The same signal in two rows is legal in the graph list, so both rows must appear after the
  // opening.
  T_SigGraph_SigIDX[1] = a;
  T_SigGraph_SigIDX[2] = a;
  T_SigGraph_Sig_cur = 2;
  // With more than the first row recorded there is something to clear, which enables button 12.
  // The third opening, with the write row at 1, finds it disabled.
  globSigGraphWriteRow = 2;
  Taster_ListsOfSignals("SignalGraph");
  FrmDialog& window = dialog();
  EXPECT_EQ(globDialogMode, "ListOfSignals_SignalGraph");
  EXPECT_EQ(window.caption(), " Signal Graph Manager Box ");
  EXPECT_EQ(window.frmTrigSG[0].caption(), " Signal Graph Manager ");
  EXPECT_TRUE(window.visible());
  EXPECT_EQ(window.imgTrigSG[0].picture(), kPicSignalGraph);
  EXPECT_EQ(window.imgTrigSG[1].picture(), kPicSignalGraph);
  EXPECT_FALSE(window.frmTrigSG[5].visible());
  EXPECT_FALSE(window.cmdTrigSG[10].visible());
  EXPECT_TRUE(window.cmdTrigSG[12].visible());
  EXPECT_TRUE(window.cmdTrigSG[12].enabled());
  EXPECT_EQ(window.lblPom[127].caption(), "Signal Name  (Signal ID),  (Sub)Module: Name, Title");
  EXPECT_EQ(window.lblPom[129].caption(), "System Clock, Clock, Clock Name");
  EXPECT_EQ(texts(window.cmbPCClocks),
            (std::vector<std::string>{"1, 1, MainClk", "2, 4, SlowClk"}));
  // The first clock is preselected, which lets other tests add a clock without choosing one.
  EXPECT_EQ(window.cmbPCClocks.listIndex(), 0);
  EXPECT_EQ(texts(clockRows()), (std::vector<std::string>{"  1.  2, 4,  SlowClk"}));
  EXPECT_EQ(codes(signalRows()), (Codes{a, a}));
  EXPECT_EQ(signalRows().list(1).substr(0, 7), "  2.  A");
  for (int b : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}) EXPECT_TRUE(window.cmdTrigSG[b].enabled()) << b;
  window.CancelButton_Click();

  // Read at the third opening, not at the Trigger Manager's, which hides button 12.
  globSigGraphWriteRow = 1;
  ASSERT_TRUE(T_TriggClk_Insert(1));
  ASSERT_TRUE(T_Trigg_Insert(a, 99, "0", ""));
  Taster_ListsOfSignals("Triggers");
  FrmDialog& again = dialog();
  EXPECT_EQ(again.caption(), " Trigger Manager Box ");
  EXPECT_EQ(again.frmTrigSG[0].caption(), " Trigger Manager ");
  EXPECT_EQ(again.imgTrigSG[0].picture(), kPicTriggers);
  EXPECT_TRUE(again.frmTrigSG[5].visible());
  EXPECT_TRUE(again.cmdTrigSG[10].visible());
  EXPECT_TRUE(again.cmdTrigSG[11].visible());
  EXPECT_FALSE(again.cmdTrigSG[12].visible());
  // The two warning labels stay hidden because just one of the two clocks is marked.
  EXPECT_FALSE(again.lblPom[130].visible());
  EXPECT_FALSE(again.lblPom[131].visible());
  EXPECT_EQ(again.lblPom[127].caption(),
            "Signal Name  (Signal ID).['Event'.idx],  (Sub)Module: Name, Title");
  EXPECT_EQ(texts(clockRows()),
            (std::vector<std::string>{"  1.  1, 1  ['Do Not Stop Simulation'],  MainClk"}));
  EXPECT_EQ(signalRows().listCount(), 1);
  again.CancelButton_Click();

  // Each opening starts from the design state; the ring holding its first row only.
  Taster_ListsOfSignals("SignalGraph");
  EXPECT_EQ(dialog().lblPom[127].caption(), "Signal Name  (Signal ID),  (Sub)Module: Name, Title");
  EXPECT_FALSE(dialog().cmdTrigSG[12].enabled());
}

// Removing, removing all and moving need at least one row. Buttons 1 to 4 follow the signal list
// and 6 to 9 the clock list, so both groups are off here.
TEST_F(SignalListsTest, EmptyListsLeaveOnlyTheAddButtons) {
  Taster_ListsOfSignals("Triggers");
  for (int b : {0, 5}) EXPECT_TRUE(dialog().cmdTrigSG[b].enabled()) << b;
  for (int b : {1, 2, 3, 4, 6, 7, 8, 9}) EXPECT_FALSE(dialog().cmdTrigSG[b].enabled()) << b;
}

// ---------------------------------------------------------------------------------------------
// The list buttons.

TEST_F(SignalListsTest, TriggerAddRefusesUpDownOnWideAndTheSameEventTwice) {
  // The two widths are needed because an edge code is valid on one bit and a value code on more.
  const std::int32_t bit = driven("Bit", 1, 1);
  const std::int32_t bus = driven("Bus", 8, 1);
  Taster_ListsOfSignals("Triggers");
  addTrigger(bit, 1);
  addTrigger(bit, 2);
  addTrigger(bit, 1);
  // Go To Value twice with another value is still the same event.
  addTrigger(bus, 81, "1");
  addTrigger(bus, 81, "2");
  // A wide signal with an edge code (set behind the picker's back).
  pick(bus);
  dialog().cmbTriggEvents.addItems({{"Go Up", 1}});
  dialog().cmbTriggEvents.setListIndex(dialog().cmbTriggEvents.listCount() - 1);
  press(0);
  // Three of the six attempts are stored. Two events on one signal are two separate rows, so `bit`
  // appears twice.
  EXPECT_EQ(codes(signalRows()), (Codes{bit, bit, bus}));
  EXPECT_EQ(
      boxTitles(),
      (std::vector<std::string>{
          "Add New Signal: Selected Signal with selected Event is already in Signal list. Adding "
          "operation is canceled.",
          "Add New Signal: Selected Signal with selected Event is already in Signal list. Adding "
          "operation is canceled.",
          "Add New Signal: 'Up', 'Down' and 'Up/Down' events are NOT allowed for signals with more "
          "than 1 bit. Adding operation is canceled."}));
  EXPECT_EQ(headless->boxes()[0].style, platform::kIconCritical);
}

// Unlike the Trigger Manager, the graph accepts a repeated signal and only informs about it. The
// limit is 24 rows, at which the Add button goes off.
TEST_F(SignalListsTest, GraphTakesASignalTwiceAfterItsInformationAndStopsAtTheLimit) {
  std::vector<std::int32_t> signals;
  for (int i = 0; i < 24; ++i) signals.push_back(driven("S" + std::to_string(i), 1, 1));
  Taster_ListsOfSignals("SignalGraph");
  pick(signals[0]);
  press(0);
  press(0);
  ASSERT_EQ(headless->boxes().size(), 1u);
  EXPECT_EQ(headless->boxes()[0].text,
            "Selected Signal is already in Signal list. Adding operation will be done.");
  EXPECT_EQ(headless->boxes()[0].style, platform::kIconInformation);
  // The loop starts at 2 because signals[0] already fills two rows; the 22 signals added here
  // bring the list to 24.
  for (int i = 2; i < 24; ++i) {
    EXPECT_TRUE(dialog().cmdTrigSG[0].enabled()) << i;
    pick(signals[i]);
    press(0);
  }
  EXPECT_EQ(signalRows().listCount(), 24);
  EXPECT_FALSE(dialog().cmdTrigSG[0].enabled());
  // Calls the handler itself, since the button is disabled at the limit, to check that the handler
  // also refuses a 25th row.
  dialog().cmdTrigSG_Click(0);
  EXPECT_EQ(headless->boxes().back().text,
            "There are too much signals. Adding operation is canceled.");
  EXPECT_EQ(signalRows().listCount(), 24);
  // Removing one row brings the count below the limit, which must switch Add on again.
  signalRows().setListIndex(5);
  press(1);
  EXPECT_TRUE(dialog().cmdTrigSG[0].enabled());
}

// Twelve rows make the renumbering cross from two digits to one: the row numbered "10." becomes "
// 9." and needs its two leading blanks back, so replacing the digits alone would not do.
TEST_F(SignalListsTest, RemovingRowThreeOfTwelveRenumbersTheRest) {
  std::vector<std::int32_t> signals;
  for (int i = 0; i < 12; ++i) signals.push_back(driven("S" + std::to_string(i), 1, 1));
  Taster_ListsOfSignals("SignalGraph");
  for (std::int32_t s : signals) {
    pick(s);
    press(0);
  }
  signalRows().setListIndex(2);
  press(1);
  ASSERT_EQ(signalRows().listCount(), 11);
  for (int i = 0; i < 11; ++i) {
    const std::string number = (i < 9 ? "  " : "") + std::to_string(i + 1) + ".  S";
    EXPECT_EQ(signalRows().list(i).substr(0, number.size()), number) << i;
    // Rows before the removed index 2 keep their signal, and those from it on hold the next one:
    // row index 2 now has signals[3].
    EXPECT_EQ(signalRows().itemData(i), signals[i < 2 ? i : i + 1]);
  }
}

// The trigger list keeps each row's code and value in dlgTriggerRows beside the visible text, with
// the same zero-based index. A move must swap both, or OK would store one signal with the other's
// event.
TEST_F(SignalListsTest, UpAndDownMoveTheRowAndItsEventButNotTheNumbers) {
  const std::int32_t bit = driven("Bit", 1, 1);
  const std::int32_t bus = driven("Bus", 8, 1);
  Taster_ListsOfSignals("Triggers");
  addTrigger(bit, 2);
  addTrigger(bus, 81, "5");
  signalRows().setListIndex(1);
  press(3);
  EXPECT_EQ(signalRows().listIndex(), 0);
  EXPECT_EQ(codes(signalRows()), (Codes{bus, bit}));
  EXPECT_EQ(signalRows().list(0).substr(0, 9), "  1.  Bus");
  EXPECT_EQ(signalRows().list(1).substr(0, 9), "  2.  Bit");
  ASSERT_EQ(dlgTriggerRows.size(), 2u);
  EXPECT_EQ(dlgTriggerRows[0].code, 81);
  // The value was normalised when the row was added: "5" on 8 bits became "05".
  EXPECT_EQ(dlgTriggerRows[0].value, "05");
  press(3);  // at the top: nothing
  EXPECT_EQ(codes(signalRows()), (Codes{bus, bit}));
  // The selection followed the row to the top and stayed there, so this press moves the same row
  // down again.
  press(4);
  EXPECT_EQ(codes(signalRows()), (Codes{bit, bus}));
  EXPECT_EQ(dlgTriggerRows[1].code, 81);
}

// Both lists ask before they are emptied, and the preselected answer is the harmless one. An OK to
// one question must not empty the other list, so each press has its own scripted answer.
TEST_F(SignalListsTest, RemoveAllAsksWithCancelPreselected) {
  const std::int32_t bit = driven("Bit", 1, 1);
  Taster_ListsOfSignals("SignalGraph");
  pick(bit);
  press(0);
  press(5);
  press(2);  // unscripted: the default button, Cancel
  press(7);
  EXPECT_EQ(signalRows().listCount(), 1);
  EXPECT_EQ(clockRows().listCount(), 1);
  ASSERT_EQ(headless->boxes().size(), 2u);
  EXPECT_EQ(headless->boxes()[0].title, "Remove ALL Signals");
  EXPECT_EQ(headless->boxes()[0].text, "Are you sure you want to Remove ALL Signals?");
  EXPECT_EQ(headless->boxes()[0].style,
            platform::kOkCancel + platform::kIconQuestion + platform::kDefaultButton2);
  EXPECT_EQ(headless->boxes()[1].text, "Are you sure you want to Remove ALL Clocks?");
  // Answers are queued and used up one for each box, in order.
  headless->answerNextBox(platform::kAnsOk);
  headless->answerNextBox(platform::kAnsOk);
  press(2);
  press(7);
  EXPECT_EQ(signalRows().listCount(), 0);
  EXPECT_EQ(clockRows().listCount(), 0);
  for (int b : {0, 5}) EXPECT_TRUE(dialog().cmdTrigSG[b].enabled()) << b;
  for (int b : {1, 2, 3, 4, 6, 7, 8, 9}) EXPECT_FALSE(dialog().cmdTrigSG[b].enabled()) << b;
}

// The fixture has just two clocks, so adding the second one marks them all. That shows the two
// warning labels and disables Add until a row is removed.
TEST_F(SignalListsTest, ClockAddRefusesTwiceAndWarnsWhenEveryClockIsMarked) {
  Taster_ListsOfSignals("Triggers");
  press(5);
  press(5);
  EXPECT_EQ(boxTitles(), (std::vector<std::string>{"Add New Clock: Selected Clock signal is "
                                                   "already in Clock list. Adding operation is "
                                                   "canceled."}));
  EXPECT_FALSE(dialog().lblPom[130].visible());
  dialog().cmbPCClocks.setListIndex(1);
  press(5);
  EXPECT_TRUE(dialog().lblPom[130].visible());
  EXPECT_TRUE(dialog().lblPom[131].visible());
  EXPECT_FALSE(dialog().cmdTrigSG[5].enabled());
  clockRows().setListIndex(0);
  press(6);
  EXPECT_FALSE(dialog().lblPom[130].visible());
  EXPECT_TRUE(dialog().cmdTrigSG[5].enabled());
  // The remaining row was number 2 and is renumbered, but keeps its own clock.
  EXPECT_EQ(clockRows().list(0), "  1.  2, 4  ['Do Not Stop Simulation'],  SlowClk");
}

// Clearing acts on the recorded data at once, while the list edits wait for OK. Cancelling the
// dialog afterwards therefore does not bring the data back.
TEST_F(SignalListsTest, ClearGraphDataActsAtOnceAfterOk) {
  globSigGraphWriteRow = 5;
  Taster_ListsOfSignals("SignalGraph");
  // No answer is scripted, so the box returns Cancel and the write row must stay at 5.
  press(12);
  EXPECT_EQ(globSigGraphWriteRow, 5);
  EXPECT_EQ(headless->boxes().back().title, "Clear ALL Signal Graph Data");
  headless->answerNextBox(platform::kAnsOk);
  press(12);
  EXPECT_LE(globSigGraphWriteRow, 1);
  EXPECT_FALSE(dialog().cmdTrigSG[12].enabled());
  const std::int32_t cleared = globSigGraphWriteRow;
  dialog().CancelButton_Click();
  EXPECT_EQ(globSigGraphWriteRow, cleared);
}

// ---------------------------------------------------------------------------------------------
// The OKs.

TEST_F(SignalListsTest, TriggerOkWithEveryClockMarkedGives705AndStillStoresTheTriggers) {
  // The bracket in the name makes the row readers return code 0 for this row. OK must store 2 all
  // the same, so it cannot rely on the row's text for the event.
  const std::int32_t bracket = driven("D[3]", 1, 1);
  const std::int32_t bus = driven("Bus", 8, 1);
  Taster_ListsOfSignals("Triggers");
  press(5);
  dialog().cmbPCClocks.setListIndex(1);
  press(5);
  addTrigger(bracket, 2);
  addTrigger(bus, 82, "c");
  dialog().OKButton_Click();
  EXPECT_FALSE(frmDialog.isLoaded());
  EXPECT_EQ(T_TriggClk_cur, 0);
  EXPECT_NE(globLogMisc.find("It is NOT allowed to have 'Do Not Stop Simulation' for ALL Clock "
                             "signals.\r\n      Operation is canceled. (Message=705:0.1)"),
            std::string::npos);
  ASSERT_EQ(T_Trigg_cur, 2);
  EXPECT_EQ(T_Trigg[1].ID_T_Sig, bracket);
  EXPECT_EQ(T_Trigg[1].EventID, 2);
  // The previous state is the signal's value (the closing's preparation keeps them in step).
  EXPECT_EQ(T_Trigg[1].PrevState, T_Signal[bracket].Stanje);
  EXPECT_EQ(T_Trigg[1].EventValue, "");
  EXPECT_EQ(T_Trigg[2].EventID, 82);
  EXPECT_EQ(T_Trigg[2].EventValue, "0C");
  EXPECT_EQ(T_Trigg[2].PrevState, T_Signal[bus].Stanje);
  // A VEntry of -1 marks a record in use; a freed one has 0.
  EXPECT_EQ(T_Trigg[2].VEntry, -1);
  EXPECT_EQ(globTriggEventID, 82);
}

// Deleting record 1 leaves a gap, with the live trigger in record 2. OK writes the list from
// record 1 without gaps and frees what lies beyond it, so the count is again the index of the last
// record in use.
TEST_F(SignalListsTest, TriggerOkWritesFromRecordOneOverFreedRecords) {
  const std::int32_t bit = driven("Bit", 1, 1);
  ASSERT_TRUE(T_Trigg_Insert(bit, 1, "0", ""));
  ASSERT_TRUE(T_Trigg_Insert(bit, 2, "0", ""));
  ASSERT_TRUE(T_Trigg_Delete(1));
  // Marks one of the two clocks, so that the clock list passes the check made by OK.
  ASSERT_TRUE(T_TriggClk_Insert(2));
  Taster_ListsOfSignals("Triggers");
  ASSERT_EQ(signalRows().listCount(), 1);
  dialog().OKButton_Click();
  EXPECT_EQ(T_Trigg_cur, 1);
  EXPECT_EQ(T_Trigg[1].EventID, 2);
  EXPECT_EQ(T_Trigg[2].VEntry, 0);
  EXPECT_EQ(T_TriggClk_cur, 1);
  EXPECT_EQ(T_TriggClk[1].ID_T_Clock, 2);
  // The next insert takes a record above the count, never one in use.
  ASSERT_TRUE(T_Trigg_Insert(bit, 3, "0", ""));
  EXPECT_EQ(T_Trigg_LastIDX, 2);
  EXPECT_EQ(T_Trigg[1].EventID, 2);
}

// Recorded values are stored by column, and a column is a position in the signal list. When OK
// changes the order from a, b to b, a, c, the values must move with their signals: row 2 turns
// from "a2", "b2" into "b2", "a2", and the new signal's column gets "N".
TEST_F(SignalListsTest, GraphOkRewritesTheListsAndRemapsRecordedColumns) {
  const std::int32_t a = driven("A", 1, 1);
  const std::int32_t b = driven("B", 1, 1);
  const std::int32_t c = driven("C", 1, 1);
  T_SigGraph_SigIDX[1] = a;
  T_SigGraph_SigIDX[2] = b;
  T_SigGraph_Sig_cur = 2;
  globSigGraphWriteRow = 2;
  for (int r = 1; r <= 2; ++r) {
    Ts_SigGraph[r].SigValue[1] = "a" + std::to_string(r);
    Ts_SigGraph[r].SigValue[2] = "b" + std::to_string(r);
  }
  Taster_ListsOfSignals("SignalGraph");
  signalRows().setListIndex(1);
  press(3);  // b before a
  pick(c);
  press(0);
  press(5);
  dialog().OKButton_Click();
  EXPECT_FALSE(frmDialog.isLoaded());
  EXPECT_EQ(T_SigGraph_Sig_cur, 3);
  EXPECT_EQ((Codes{T_SigGraph_SigIDX[1], T_SigGraph_SigIDX[2], T_SigGraph_SigIDX[3]}),
            (Codes{b, a, c}));
  // The list as it was before OK is kept here.
  EXPECT_EQ(T_SigGraph_SigIDX_Old[1], a);
  EXPECT_EQ(T_SigGraph_Clock_cur, 1);
  EXPECT_EQ(T_SigGraph_ClockIDX[1], 1);
  EXPECT_EQ(globSigGraphSigRows, 3);
  EXPECT_EQ(globSigGraphClkRows, 1);
  EXPECT_EQ(Ts_SigGraph[2].SigValue[1], "b2");
  EXPECT_EQ(Ts_SigGraph[2].SigValue[2], "a2");
  // (Row 1 is recorded again by the closing's preparation.)
  EXPECT_EQ(Ts_SigGraph[2].SigValue[3], "N");
}

// The edits live in the window until OK. The last chosen event is the exception: it was stored
// when picked and stays at 3 after Cancel.
TEST_F(SignalListsTest, CancelLeavesTheTablesAlone) {
  const std::int32_t bit = driven("Bit", 1, 1);
  Taster_ListsOfSignals("Triggers");
  addTrigger(bit, 3);
  press(5);
  dialog().CancelButton_Click();
  EXPECT_EQ(T_Trigg_cur, 0);
  EXPECT_EQ(T_TriggClk_cur, 0);
  EXPECT_EQ(globTriggEventID, 3);
}

}  // namespace
}  // namespace kel::testing
