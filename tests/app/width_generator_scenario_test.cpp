// Object widths and generators as a user reaches them: the Expand Connectors dialog from the
// object pop-up menu (what it offers, a pick applied 50 ms later, a memory narrowed that still
// simulates), the generator items of the pop-up menu with their check marks and the double-click
// switch, and the generator dialog filled from the parameter string.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tables_design.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "design/object_width.h"
#include "dialog/dialog_values.h"
#include "dialog/expand_width_dialog.h"
#include "dialog/frm_dialog.h"
#include "dialog/generator_dialog.h"
#include "editor/click_analysis.h"
#include "editor/component_placement.h"
#include "editor/generator_commands.h"
#include "platform/input.h"
#include "simulation/memory_content.h"
#include "tests/app/canvas_scenario_fixture.h"
#include "tests/simulation/circuit_builder.h"

namespace kel::testing {
namespace {

using platform::input;

// Drives the program's global tables and windows with simulated input, then checks the object
// records, dialog controls and log that result. A test places a component, keeps its picture
// index, and maps it to the design record in T_Object when it needs the stored width or state.
// Commands reach the object either through a scripted menu pick or by setting globSelObjImageIDX
// and calling the handler directly. Time matters twice: the backend clock must be advanced before
// a delayed pick takes effect, and SysClock_NumOfClk decides how a generator's saved snapshot is
// updated. Table-driven cases take their test names from the name field through this lambda.
constexpr auto byName = [](const auto& info) { return std::string(info.param.name); };

class WidthGeneratorScenario : public CanvasScenario {
 protected:
  // Places a component from the library by its type code; its picture index.
  std::int16_t placeComponent(std::int16_t type) {
    Taster_IzborKola_Click(std::to_string(type), "Indeks", 0, -1);
    backend->advance(80);
    // The new picture is taken from the last Ti_ScrObj entry, so the index has to be read before
    // another component is placed.
    return static_cast<std::int16_t>(Ti_ScrObj[Ti_ScrObj_LastIDX].ImageIDX);
  }
  // Goes from picture to screen object to design object. The result indexes T_Object, while
  // picture indexes belong to Tp_Image and imgObject; the two must not be mixed.
  static std::int32_t objectOf(std::int16_t picture) {
    return Ti_ScrObj[Tp_Image[picture].ScrObj].ID_T_Obj;
  }
  // A right press inside picture `picture` that picks `item` (element `index`) in its menu.
  void rightPressAndPick(std::int16_t picture, const char* item, int index = -1) {
    // The choice is queued before the press because the press itself opens the menu and needs the
    // answer ready.
    backend->chooseNextPopupItem(item, index);
    const platform::Image& image = frmGE->imgObject[picture];
    input().pressAt(frmGE->picHW, image.left() + 100, image.top() + 100, platform::kRightButton);
  }
  // The preparation of the object pop-up menu that a right press on `picture` runs.
  static void prepareMenu(std::int16_t picture) {
    // Handlers such as Taster_ExpandConn take no argument and find their object through this
    // global, so preparing the menu also selects the target for a later direct call.
    globSelObjImageIDX = picture;
    imgObject_MouseDown_mnu_PM_Object_SelectObject(objectOf(picture), picture);
  }
  // Reads the numeric item data in list order, so comparing the result also checks the order in
  // which widths are offered.
  static std::vector<int> listed(const FrmDialog& window) {
    std::vector<int> widths;
    for (int entry = 0; entry < window.cmbExpandConn.listCount(); ++entry)
      widths.push_back(window.cmbExpandConn.itemData(entry));
    return widths;
  }
};

// ---------------------------------------------------------------------------------------------
// Expand Connectors.

TEST_F(WidthGeneratorScenario, APickInTheListWidensTheGateFiftyMillisecondsLater) {
  const std::int16_t picture = placeComponent(106);
  const std::int32_t gate = objectOf(picture);
  globProgramMode = "Edit";
  rightPressAndPick(picture, "mnu_PM_Object_ExpandConn");

  ASSERT_TRUE(frmDialog.isLoaded());
  FrmDialog& window = *frmDialog;
  EXPECT_EQ(window.caption(), " Expand Connectors Dialog (obj='" + T_Object[gate].Naziv + "')");
  EXPECT_EQ(window.lblPom[9].caption(), "1");
  EXPECT_EQ(listed(window).size(), 32u);
  // The full list runs from 32 down to 1, so width w sits at index 32 - w and width 1 at 31.
  EXPECT_EQ(window.cmbExpandConn.listIndex(), 31);  // the current width, not applied
  // A stopped timer proves that preselecting the current width while the dialog opens does not
  // count as a pick; otherwise the dialog would apply it and close by itself.
  EXPECT_FALSE(window.TimerHold.running());
  EXPECT_FALSE(frmGE->enabled());

  input().chooseItem(window.cmbExpandConn, 32 - 8);
  backend->advance(50);

  EXPECT_FALSE(frmDialog.isLoaded());
  EXPECT_TRUE(frmGE->enabled());
  EXPECT_NE(globLogMisc.find("Operation 'ExpandConnectors' is done (ObjectIDX=" +
                             std::to_string(gate) + ", NewNumOfBits=8). (Message=740:0.1)"),
            std::string::npos);
  EXPECT_EQ(T_Object[gate].ExpandConn, 8);
  // Eight bits take two hex digits: the output holds FF, and the four input digits have room for
  // two such values side by side.
  EXPECT_EQ(T_Object[gate].Stanje_In, "FFFF");
  EXPECT_EQ(T_Object[gate].Stanje_Out, "FF");
}

struct OpenerCase {
  const char* name;
  std::int16_t type;
  // Applied through the change function directly, without the dialog, so the dialog under test
  // opens on an object that already has this width.
  std::int32_t narrowTo;  // a width change before the opening; 0 none
  const char* current;    // lblPom(9)
  std::vector<int> offered;
  int selected;  // list index
};

// Must stay above kOpeners: both are initialized at run time in order of definition, and kOpeners
// copies this vector into its cases.
const std::vector<int> kAllWidths = [] {
  std::vector<int> widths;
  for (int bits = 32; bits >= 1; --bits) widths.push_back(bits);
  return widths;
}();

// With the full list the selected index is 32 minus the width: 16 gives 16 and 4 gives 28. An
// untouched memory shows 16, which is not among its choices, so the first entry, 8, is selected
// instead. Index -1 means no selection.
const OpenerCase kOpeners[] = {
    {"WiderLibraryGateShowsItsLibraryWidth", 133, 0, "16", kAllWidths, 16},
    {"GeneratorShowsItsSetting", kTypeGenerator, 4, "4", kAllWidths, 28},
    {"MemoryOffersOnlyNarrowerWidthsAndPreselectsEight", kTypeMemory, 0, "16", {8, 4, 2, 1}, 0},
    {"NarrowedMemoryOffersOnlyItsWidth", kTypeMemory, 2, "2", {2}, 0},
    {"NoSuchConnectorsSelectsNothing", kTypeScreenEndPort, 0, "There are not such connectors",
     kAllWidths, -1},
};

class ExpandOpener : public WidthGeneratorScenario,
                     public ::testing::WithParamInterface<OpenerCase> {};

TEST_P(ExpandOpener, ShowsTheCurrentWidthAndTheWidthsOnOffer) {
  const OpenerCase& c = GetParam();
  const std::int16_t picture = placeComponent(c.type);
  if (c.narrowTo > 0) Taster_frmDialog_Object_ChangeExpandValue(objectOf(picture), c.narrowTo);
  globSelObjImageIDX = picture;
  Taster_ExpandConn();

  ASSERT_TRUE(frmDialog.isLoaded());
  FrmDialog& window = *frmDialog;
  EXPECT_EQ(window.lblPom[9].caption(), c.current);
  EXPECT_EQ(listed(window), c.offered);
  EXPECT_EQ(window.cmbExpandConn.listIndex(), c.selected);
  EXPECT_EQ(globExpandDialogOpening, 0);
  // OK: the preselected narrower width of a wide memory applies; the others change nothing.
  const std::int16_t before = T_Object[objectOf(picture)].ExpandConn;
  input().clickButton(window.OKButton);
  EXPECT_FALSE(frmDialog.isLoaded());
  EXPECT_EQ(T_Object[objectOf(picture)].ExpandConn,
            c.type == kTypeMemory && c.narrowTo == 0 ? 8 : before);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExpandOpener, ::testing::ValuesIn(kOpeners), byName);

// A memory narrowed from the dialog keeps simulating: a counter walks its addresses and its
// output reads its lane of the shared record.
TEST_F(WidthGeneratorScenario, NarrowedMemoryKeepsSimulating) {
  const std::int16_t first = placeComponent(kTypeMemory);
  const std::int16_t second = placeComponent(kTypeMemory);
  // The pictures overlap: each is chosen as the right press on it chooses it.
  for (std::int16_t picture : {first, second}) {
    // Preparing the menu selects this picture and sets the enabled state of the items, which the
    // next check reads. OK is then clicked without a pick, so the preselected width of 8 is
    // applied to each memory in turn.
    prepareMenu(picture);
    ASSERT_TRUE(enabled("mnu_PM_Object_ExpandConn"));
    Taster_ExpandConn();
    ASSERT_TRUE(frmDialog.isLoaded());
    input().clickButton(frmDialog->OKButton);
  }
  const std::int32_t memory = objectOf(second);
  // SpMemoryWrite is given no memory, so the target must be selected before the writes. Lane 2
  // confirms that the words go to the second narrowed memory's part of the record and not to the
  // first lane.
  Taster_SET_globSpMemoryIDX(memory);
  ASSERT_EQ(globSpMemoryLane, 2);
  for (const auto& [address, value] : {std::pair{"1", "A1"}, {"2", "B2"}, {"3", "C3"}})
    SpMemoryWrite(address, value, kStateCurrent);

  const std::int32_t counter = circuit::place("COUNTERinc");
  circuit::connect(counter, 1, circuit::freeSignal("0", 1, false, "Load"));
  circuit::connect(counter, 2, circuit::freeSignal("0000", 16, false, "Start"));
  const std::int32_t address = circuit::drive(counter, 3, 0, "Address");
  // These levels stay constant for the whole run and keep the memory reading: cs, oe and wr at 1,
  // rd at 0. Only the address from the counter changes.
  circuit::connect(memory, 1, circuit::freeSignal("1", 1, false, "cs"));
  circuit::connect(memory, 2, circuit::freeSignal("1", 1, false, "oe"));
  circuit::connect(memory, 3, circuit::freeSignal("0", 1, false, "rd"));
  circuit::connect(memory, 4, circuit::freeSignal("1", 1, false, "wr"));
  circuit::connect(memory, 5, address);
  const std::int32_t data = circuit::drive(memory, 7, 0, "Data");
  EXPECT_EQ(T_Signal[data].Bitova, 8);
  Simulacija_Refresh("Prep");

  // The counter's address reaches the memory one clock after the counter took it.
  std::vector<std::string> read;
  // Six clocks cover the delay and both edges of the written range. The first gives X, as no
  // address has arrived; address 0 was not written and reads 00; addresses 1 to 3 give A1, B2 and
  // C3; address 4 reads 00 again.
  for (int clock = 0; clock < 6; ++clock) {
    Simulacija_Running("FullSimulation", 1, 0);
    read.push_back(T_Object[memory].Stanje_Out);
  }
  EXPECT_EQ(read, (std::vector<std::string>{"X", "00", "A1", "B2", "C3", "00"}));
}

// ---------------------------------------------------------------------------------------------
// Generator items of the pop-up menu.

struct GeneratorCase {
  const char* name;
  std::int32_t time;
  // Five comma-separated fields: function, counter step, special value, current value and starting
  // value.
  const char* parameters;
  const char* output;
  // The saved state, written as output, a tilde, then the parameter string.
  const char* snapshot;
  const char* item;
  int index;
  const char* newParameters;
  const char* newOutput;
  const char* newSnapshot;
};

constexpr char kSwitch[] = "mnu_PM_Object_GeneratorSwitch";
// Menu element 0 stands for no special value, 1 for unknown (X) and 2 for tri-state (Z); the same
// number goes into the third parameter field.
constexpr char kSpecial[] = "mnu_PM_Object_GenSpecVal";

// At time zero a change rewrites both halves of the snapshot. Later, a switch updates the
// parameter half and keeps the state: 0~Const,0,0,0,0 becomes 0~Const,0,0,1,0. A special value set
// later leaves a complete snapshot alone, but one without a parameter half, such as "0", becomes
// ~Const,0,1,0,0. Under X the switch still flips the value field, though the output stays X, so
// choosing none afterwards brings out the flipped value.
const GeneratorCase kGeneratorCases[] = {
    {"SwitchAtTimeZero", 0, "Const,0,0,0,0", "0", "0~Const,0,0,0,0", kSwitch, -1, "Const,0,0,1,0",
     "1", "1~Const,0,0,1,0"},
    {"SwitchBack", 0, "Const,0,0,1,0", "1", "1~Const,0,0,1,0", kSwitch, -1, "Const,0,0,0,0", "0",
     "0~Const,0,0,0,0"},
    {"SwitchUnderUnknownKeepsX", 0, "Const,0,1,0,0", "X", "X~Const,0,1,0,0", kSwitch, -1,
     "Const,0,1,1,0", "X", "X~Const,0,1,1,0"},
    {"SwitchLaterKeepsTheState", 5, "Const,0,0,0,0", "0", "0~Const,0,0,0,0", kSwitch, -1,
     "Const,0,0,1,0", "1", "0~Const,0,0,1,0"},
    {"UnknownLaterKeepsTheSnapshot", 5, "Const,0,0,0,0", "0", "0~Const,0,0,0,0", kSpecial, 1,
     "Const,0,1,0,0", "X", "0~Const,0,0,0,0"},
    {"NoneBringsTheCurrentValueBack", 0, "Const,0,1,1,0", "X", "X~Const,0,1,1,0", kSpecial, 0,
     "Const,0,0,1,0", "1", "1~Const,0,0,1,0"},
    {"TriStateAtTimeZero", 0, "Osc,0,0,1,0", "1", "1~Osc,0,0,1,0", kSpecial, 2, "Osc,0,2,1,0", "Z",
     "Z~Osc,0,2,1,0"},
    {"SpecialValueLaterFillsAnEmptyString", 5, "Const,0,0,0,0", "0", "0", kSpecial, 1,
     "Const,0,1,0,0", "X", "~Const,0,1,0,0"},
};

class GeneratorItem : public WidthGeneratorScenario,
                      public ::testing::WithParamInterface<GeneratorCase> {};

TEST_P(GeneratorItem, ChangesValueOutputAndSnapshot) {
  const GeneratorCase& c = GetParam();
  const std::int16_t picture = placeComponent(kTypeGenerator);
  ObjectRecord& generator = T_Object[objectOf(picture)];
  generator.Stanje_In = c.parameters;
  generator.Stanje_Out = c.output;
  generator.Stanje_Out_ps = c.snapshot;
  SysClock_NumOfClk = c.time;
  // Cleared after the setup so that the -1 checked at the end must come from the menu pick.
  globProjectChanged = 0;

  rightPressAndPick(picture, c.item, c.index);

  EXPECT_EQ(generator.Stanje_In, c.newParameters);
  EXPECT_EQ(generator.Stanje_Out, c.newOutput);
  EXPECT_EQ(generator.Stanje_Out_ps, c.newSnapshot);
  EXPECT_EQ(globProjectChanged, -1);
}

INSTANTIATE_TEST_SUITE_P(Cases, GeneratorItem, ::testing::ValuesIn(kGeneratorCases), byName);

TEST_F(WidthGeneratorScenario, CheckMarksAndTheSwitchFollowTheGenerator) {
  const std::int16_t picture = placeComponent(kTypeGenerator);
  const std::int32_t generator = objectOf(picture);
  struct Mark {
    const char* special;
    int checked;
  };
  // The last entry, 7, is outside the known special values and must fall back to the mark on
  // element 0.
  for (const Mark& mark : {Mark{"0", 0}, Mark{"1", 1}, Mark{"2", 2}, Mark{"7", 0}}) {
    T_Object[generator].Stanje_In = std::string("Const,0,") + mark.special + ",0,0";
    prepareMenu(picture);
    // The loop variable hides the fixture's item method, which is why the call below goes through
    // this->.
    for (std::int16_t item = 0; item <= 2; ++item)
      EXPECT_EQ(this->item(kSpecial, item).checked(), item == mark.checked) << mark.special;
    EXPECT_TRUE(enabled(kSwitch));
  }
  // Two bits: no switch from the menu, and the double-click on the connected generator changes
  // nothing either.
  Taster_frmDialog_Object_ChangeExpandValue(generator, 2);
  prepareMenu(picture);
  EXPECT_FALSE(enabled(kSwitch));
  circuit::drive(generator, 1);
  // A copy, not a reference, so the double-click cannot change the values it is compared with.
  const ObjectRecord before = T_Object[generator];
  input().doubleClickAt(frmGE->imgObject[picture], 60, 40);
  EXPECT_EQ(T_Object[generator].Stanje_In, before.Stanje_In);
  EXPECT_EQ(T_Object[generator].Stanje_Out, before.Stanje_Out);
  // The width query: -1 for anything but a selected generator.
  globSelObjImageIDX = 0;
  EXPECT_EQ(Taster_GeneratorSirinaSignala(), -1);
  globSelObjImageIDX = placeComponent(106);
  EXPECT_EQ(Taster_GeneratorSirinaSignala(), -1);
  globSelObjImageIDX = picture;
  EXPECT_EQ(Taster_GeneratorSirinaSignala(), 2);
}

TEST_F(WidthGeneratorScenario, DoubleClickOnAConnectedOneBitGeneratorSwitchesIt) {
  const std::int16_t picture = placeComponent(kTypeGenerator);
  const std::int32_t generator = objectOf(picture);
  // Connected first, so this is the one-bit counterpart of the two-bit case above: the same
  // double-click now flips the value field to 1 and the output follows.
  circuit::drive(generator, 1);
  input().doubleClickAt(frmGE->imgObject[picture], 60, 40);
  EXPECT_EQ(T_Object[generator].Stanje_In, "Const,0,0,1,0");
  EXPECT_EQ(T_Object[generator].Stanje_Out, "1");
}

// ---------------------------------------------------------------------------------------------
// The generator dialog, filled by "Function...".

struct FunctionCase {
  const char* name;
  const char* parameters;
  std::int16_t width;
  std::int32_t time;
  bool connected;
  // Expected in both text fields 1 and 2.
  const char* value;
  const char* starting;
  int function;   // optGenFunction selected
  int direction;  // optGenCounterINC selected
  const char* step;
  const char* stepCaption;
  int special;  // optSpecValGEN selected
  // Element 2 sets both values and is expected at time zero; element 1 sets the current value and
  // is expected once the clock has run.
  int state;    // optGenStateCh selected
};

// Traced for dec,a,1,0f,01: Inc and Dec both select function 2, Dec selects direction 2, step a is
// shown as A, special value 1 is selected, and 0f and 01 fill the current and starting values,
// with letters in upper case. For Const and Osc the step field stays empty although the string
// holds 0, and the unknown special value 7 selects element 0.
const FunctionCase kFunctionCases[] = {
    {"ConstantAtTimeZero", "Const,0,0,5,3", 4, 0, false, "5", "3", 1, 1, "", "Increment Value:", 0,
     2},
    {"LowerCaseDecrementingCounterLater", "dec,a,1,0f,01", 8, 5, false, "0F", "01", 2, 2, "A",
     "Decrement Value:", 1, 1},
    {"ConnectedOscillatorKeepsItsWidth", "Osc,0,2,1,0", 1, 0, true, "1", "0", 3, 1, "",
     "Increment Value:", 2, 2},
    {"UnknownSpecialValueReadsNone", "Inc,1,7,0,0", 1, 0, false, "0", "0", 2, 1, "1",
     "Increment Value:", 0, 2},
};

class GeneratorFunction : public WidthGeneratorScenario,
                          public ::testing::WithParamInterface<FunctionCase> {};

TEST_P(GeneratorFunction, DialogIsFilledFromTheParameterString) {
  const FunctionCase& c = GetParam();
  const std::int16_t picture = placeComponent(kTypeGenerator);
  const std::int32_t generator = objectOf(picture);
  // One bit is stored as 0, meaning no expansion; the dialog must still show it as 1.
  T_Object[generator].ExpandConn = c.width == 1 ? 0 : c.width;
  T_Object[generator].Stanje_In = c.parameters;
  // A connection fixes the width, so the width field is expected to be disabled in this case.
  if (c.connected) circuit::drive(generator, 1);
  SysClock_NumOfClk = c.time;

  rightPressAndPick(picture, "mnu_PM_Object_GeneratorFn");

  ASSERT_TRUE(frmDialog.isLoaded());
  FrmDialog& window = *frmDialog;
  EXPECT_EQ(window.caption(), " Sp-Generator Function Dialog...");
  EXPECT_EQ(window.frmSpGenerator.caption(),
            " Sp-Generator Function  (Generator: '" + T_Object[generator].Naziv + "') ");
  EXPECT_EQ(window.txtInputGen[0].text(), std::to_string(c.width));
  EXPECT_EQ(window.txtInputGen[0].enabled(), !c.connected);
  EXPECT_EQ(window.txtInputGen[1].text(), c.value);
  EXPECT_EQ(window.txtInputGen[2].text(), c.value);
  EXPECT_EQ(window.txtInputGen[3].text(), c.starting);
  EXPECT_TRUE(window.optGenFunction[c.function].value());
  EXPECT_TRUE(window.optGenCounterINC[c.direction].value());
  EXPECT_EQ(window.txtInputGen[12].text(), c.step);
  EXPECT_EQ(window.lblPom[4].caption(), c.stepCaption);
  EXPECT_EQ(window.frmGenCounter.visible(), c.function == 2);
  // The window is taller by 1215 when the counter frame is shown, so height and frame visibility
  // must change together.
  EXPECT_EQ(window.height(), c.function == 2 ? 4815 : 3600);
  EXPECT_TRUE(window.optSpecValGEN[c.special].value());
  EXPECT_TRUE(window.optGenStateCh[c.state].value());
  EXPECT_EQ(window.cmdGenSpecVal.caption(), c.state == 2 ? "Set Both Values" : "Set Current Value");
}

INSTANTIATE_TEST_SUITE_P(Cases, GeneratorFunction, ::testing::ValuesIn(kFunctionCases), byName);

TEST_F(WidthGeneratorScenario, GeneratorFieldsTakeOnlyHexDigitsAndCountersStepOne) {
  globSelObjImageIDX = placeComponent(kTypeGenerator);
  Taster_mnu_PM_Object_GeneratorFun();
  ASSERT_TRUE(frmDialog.isLoaded());
  FrmDialog& window = *frmDialog;
  // Emptied first, so the text checked below consists of typed characters alone.
  window.txtInputGen[1].setText("");
  input().clickAt(window.txtInputGen[1], 10, 10);
  // The g, the space and the minus sign are dropped. Typed letters keep their case, unlike those
  // filled in from the parameter string, which are shown in upper case.
  input().typeText(window, "a1g -F");
  EXPECT_EQ(window.txtInputGen[1].text(), "a1F");
  // Choosing "Counter" shows its frame with step 1; "Oscillator" hides it again.
  input().clickAt(window.optGenFunction[2], 5, 5);
  EXPECT_TRUE(window.frmGenCounter.visible());
  EXPECT_EQ(window.txtInputGen[12].text(), "1");
  EXPECT_EQ(window.frmSpGenerator.height(), 4215);
  input().clickAt(window.optGenCounterINC[2], 5, 5);
  EXPECT_EQ(window.lblPom[4].caption(), "Decrement Value:");
  input().clickAt(window.optGenStateCh[0], 5, 5);
  EXPECT_EQ(window.cmdGenSpecVal.caption(), "Set Starting Value");
  input().clickAt(window.optGenFunction[3], 5, 5);
  EXPECT_FALSE(window.frmGenCounter.visible());
  EXPECT_EQ(window.height(), 3600);
}

}  // namespace
}  // namespace kel::testing
