// Object properties as a user reaches them: "Properties..." of the object pop-up menu, the
// hierarchy labels and the stored-value rows it shows, the name and description stored by OK
// however the text reached the boxes, and the Stored Value Manager's Apply on a D flip-flop, a
// register and a generator at time 0 and after clocks, with its values kept through Cancel and a
// save that reads back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/frm_mdi.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "dialog/object_properties_dialog.h"
#include "editor/component_placement.h"
#include "files/project_state.h"
#include "platform/input.h"
#include "simulation/evaluation.h"
#include "tests/app/canvas_scenario_fixture.h"
#include "tests/app/dialog_typing.h"
#include "tests/simulation/circuit_builder.h"

namespace kel::testing {
namespace {

using platform::input;

// One namer serves every parameterized suite here, so each case struct needs a name member.
// GoogleTest accepts only letters, digits and underscores in it, and a name may not occur twice
// within one suite.
constexpr auto byName = [](const auto& info) { return std::string(info.param.name); };

// The gate stands for components without a stored value. The flip-flop has two one-bit outputs,
// and the register one output as wide as ExpandConn, 16 lines when left alone.
constexpr std::int16_t kTypeAnd = 106;
constexpr std::int16_t kTypeDff = 2108;
constexpr std::int16_t kTypeReg = 2111;

// Follows the name of the refused field to form the complete message, hence the leading blank. The
// text is compared exactly, line break included.
constexpr char kMessageTail[] =
    " has false number of bits. New value is NOT accepted.\r\nThe most significant bits will be "
    "omitted. Do review proposed value and press Apply for accepting.";

// The helpers share one picture index: placeComponent sets it and openProperties presses on it, so
// a test places a component, or sets the index itself, before it opens the dialog.
class ObjectPropertiesScenario : public CanvasScenario {
 protected:
  // Places a component from the library by its type code; its object index.
  std::int32_t placeComponent(std::int16_t type, std::int16_t width = 0) {
    Taster_IzborKola_Click(std::to_string(type), "Indeks", 0, -1);
    backend->advance(80);
    // The object is reached through its picture: the newest screen row names the image, and the
    // image's own screen row names the object. The image index is kept for the later right press.
    picture = static_cast<std::int16_t>(Ti_ScrObj[Ti_ScrObj_LastIDX].ImageIDX);
    const std::int32_t object = Ti_ScrObj[Tp_Image[picture].ScrObj].ID_T_Obj;
    // Has to happen before the dialog opens, because the rows and the digit limit of the boxes
    // follow this width. Zero keeps what the library gave.
    if (width > 0) T_Object[object].ExpandConn = width;
    return object;
  }
  // The right press on the placed object and "Properties..." in its menu.
  FrmDialog& openProperties() {
    // The menu choice is queued before the press, since the press itself brings up the menu and
    // takes the answer.
    backend->chooseNextPopupItem("mnu_PM_Object_Properties", -1);
    const platform::Image& image = frmGE->imgObject[picture];
    input().pressAt(frmGE->picHW, image.left() + 100, image.top() + 100, platform::kRightButton);
    // An EXPECT, because GoogleTest's ASSERT macros return without a value and cannot be used in a
    // function that returns a reference.
    EXPECT_TRUE(frmDialog.isLoaded());
    return frmDialog.get();
  }
  static std::vector<std::string> rows(const FrmDialog& window) {
    std::vector<std::string> texts;
    for (int row = 0; row < window.lstStoredValMng.listCount(); ++row)
      texts.push_back(window.lstStoredValMng.list(row));
    return texts;
  }

  // Image row of the object to press, 0 until something is placed or looked up.
  std::int16_t picture = 0;
};

// ---------------------------------------------------------------------------------------------
// Opening: where the object lies, and its stored values.

struct HierarchyCase {
  const char* name;
  int depth;  // modules below the main module that hold the object
  const char* module;
  const char* subModule;
};

// The first label names the module directly below the main one, the second the module that holds
// the object. The second is a dash when both are the same, and levels between them are skipped: at
// depth 3 Level2 appears nowhere.
const HierarchyCase kHierarchyCases[] = {
    {"MainModuleObject", 0, "Top", "-"},
    {"DirectSubModuleObject", 1, "Level1", "-"},
    {"TwoLevelsDownShowsTopAndOwn", 2, "Level1", "Level2"},
    {"ThreeLevelsDownShowsTopAndOwn", 3, "Level1", "Level3"},
};

class Hierarchy : public ObjectPropertiesScenario,
                  public ::testing::WithParamInterface<HierarchyCase> {};

TEST_P(Hierarchy, LabelsNameTheTopLevelModuleAndTheOwnOne) {
  const HierarchyCase& c = GetParam();
  const std::int32_t gate = placeComponent(kTypeAnd);
  T_Module[1].Naziv = "Top";
  std::int16_t module = 1;
  // Each new module gets the previous one as its parent, so after the loop the variable holds the
  // innermost. Depth 0 runs no round and leaves the object in module 1.
  for (int level = 1; level <= c.depth; ++level) {
    // Going on after a failed insert would chain the next level to a stale last index.
    ASSERT_TRUE(T_Module_Insert("Level" + std::to_string(level), module, 1, 0, 0, "", 0, 100, ""));
    module = static_cast<std::int16_t>(T_Module_LastIDX);
  }
  T_Object[gate].ID_T_Module = module;
  T_Object[gate].Naziv = "G7";
  T_Object[gate].Desc = "the gate";

  FrmDialog& window = openProperties();
  EXPECT_EQ(window.caption(), " Object Properties Dialog Box");
  EXPECT_EQ(window.lblObjName[0].caption(), c.module);
  EXPECT_EQ(window.lblObjName[1].caption(), c.subModule);
  // The third label shows the object's table index, not its name.
  EXPECT_EQ(window.lblObjName[2].caption(), std::to_string(gate));
  EXPECT_EQ(window.txtObjName.text(), "G7");
  EXPECT_EQ(window.txtObjDesc.text(), "the gate");
  // A gate holds no state: the short frame, no Stored Value Manager, its list not filled.
  EXPECT_EQ(window.frmObjectMng.height(), 1650);
  EXPECT_FALSE(window.frmObjectMngValue.visible());
  EXPECT_EQ(window.lstStoredValMng.listCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, Hierarchy, ::testing::ValuesIn(kHierarchyCases), byName);

struct RowsCase {
  const char* name;
  std::int16_t type;
  std::int16_t width;  // ExpandConn; 0 the library width
  // Both states are strings that hold the outputs one after another. For the flip-flop "10" means
  // 1 for DFFQ and 0 for DFFnotQ.
  const char* starting;
  const char* current;
  std::vector<std::string> rows;
  // Empty where the row says Unknown; the word itself is not copied into the box.
  const char* startBox;  // the boxes filled from the first row
  const char* currentBox;
};

// An output takes one hex digit per four lines, rounded up: 4 lines show one digit, 12 three and
// 16 four. X reads as Unknown, and so does a state with too few digits, such as "1" for 8 lines or
// an empty one. A generator's starting state carries parameters after the tilde, so
// "5~Const,0,0,7,9" shows 5.
const RowsCase kRowsCases[] = {
    {"FlipFlopAtXShowsUnknown",
     kTypeDff,
     0,
     "XX",
     "XX",
     {"DFFQ [1],   Unknown,   Unknown", "DFFnotQ [1],   Unknown,   Unknown"},
     "",
     ""},
    {"FlipFlopValues",
     kTypeDff,
     0,
     "10",
     "X1",
     {"DFFQ [1],   1,   Unknown", "DFFnotQ [1],   0,   1"},
     "1",
     ""},
    {"RegisterOfTwelveLinesShowsThreeDigits",
     kTypeReg,
     12,
     "0AB",
     "FFF",
     {"REG [12],   0AB,   FFF"},
     "0AB",
     "FFF"},
    {"RegisterOfLibraryWidth",
     kTypeReg,
     0,
     "00FF",
     "X",
     {"REG [16],   00FF,   Unknown"},
     "00FF",
     ""},
    {"GeneratorStartsBeforeTheTilde",
     kTypeGenerator,
     4,
     "5~Const,0,0,7,9",
     "7",
     {"Out [4],   5,   7"},
     "5",
     "7"},
    {"HighZIsOneCharacter",
     kTypeDff,
     0,
     "Z1",
     "0Z",
     {"DFFQ [1],   Z,   0", "DFFnotQ [1],   1,   Z"},
     "Z",
     "0"},
    {"TooShortStateShowsUnknown", kTypeReg, 8, "1", "", {"REG [8],   Unknown,   Unknown"}, "", ""},
};

class StoredRows : public ObjectPropertiesScenario,
                   public ::testing::WithParamInterface<RowsCase> {};

TEST_P(StoredRows, OneRowPerOutputConnector) {
  const RowsCase& c = GetParam();
  const std::int32_t object = placeComponent(c.type, c.width);
  // The states go straight into the table before the dialog opens, because opening fills the list
  // from them.
  T_Object[object].Stanje_Out_ps = c.starting;
  T_Object[object].Stanje_Out = c.current;

  FrmDialog& window = openProperties();
  EXPECT_EQ(window.frmObjectMng.height(), 3490);
  EXPECT_TRUE(window.frmObjectMngValue.visible());
  std::vector<std::string> expected = c.rows;
  if (c.type == kTypeGenerator) {
    // The generator's output connector keeps its library name.
    const TypeObjRecord& type = T_TypeObj[kTypeGenerator];
    // Replaces the three letters of "Out" in the expected row. The inputs come first among a
    // type's connectors, so adding their count to the first index gives the first output.
    expected[0].replace(0, 3, T_Connexion[type.ID_T_Connexion_od + type.nIn].Naziv);
  }
  EXPECT_EQ(rows(window), expected);
  // The first row is selected on opening, which is why the boxes are filled without a click.
  EXPECT_EQ(window.lstStoredValMng.listIndex(), 0);
  EXPECT_EQ(window.txtStoredValMng[0].text(), c.startBox);
  EXPECT_EQ(window.txtStoredValMng[1].text(), c.currentBox);
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredRows, ::testing::ValuesIn(kRowsCases), byName);

// ---------------------------------------------------------------------------------------------
// OK: the name and the description.

struct NameCase {
  const char* name;
  bool pasted;  // else typed key by key
  const char* nameText;
  const char* descriptionText;
  const char* storedName;
  const char* storedDescription;
};

// The name loses blanks, dots, bars, tildes and line breaks. The description loses bars, tildes,
// line breaks and the blank at its end, but keeps dots and inner blanks. A dropped line break
// leaves no blank behind, so "one" and "line" join to "oneline".
const NameCase kNameCases[] = {
    {"TypedKeysAreFiltered", false, " a b.c|~d", "Dots. and|~ blanks ", "abcd", "Dots. and blanks"},
    {"PastedTextIsCleanedTheSameWay", true, " x|y~z.w \r\n", "line one|\r\nline~ two ", "xyzw",
     "line oneline two"},
    {"EmptyNameStaysEmpty", true, "   ", "", "", ""},
};

class NameAndDescription : public ObjectPropertiesScenario,
                           public ::testing::WithParamInterface<NameCase> {};

TEST_P(NameAndDescription, OkStoresThemWithoutTheDroppedCharacters) {
  const NameCase& c = GetParam();
  const std::int32_t gate = placeComponent(kTypeAnd);
  frmGE->cmbMPProp.setListIndex(0);
  // Cleared after placing, so that the -1 expected below comes from the dialog.
  globProjectChanged = 0;
  FrmDialog& window = openProperties();
  if (c.pasted) {
    pasteInto(window.txtObjName, c.nameText);
    pasteInto(window.txtObjDesc, c.descriptionText);
  } else {
    typeInto(window.txtObjName, c.nameText);
    typeInto(window.txtObjDesc, c.descriptionText);
  }
  input().clickButton(window.OKButton);

  EXPECT_FALSE(frmDialog.isLoaded());
  EXPECT_EQ(T_Object[gate].Naziv, c.storedName);
  EXPECT_EQ(T_Object[gate].Desc, c.storedDescription);
  EXPECT_EQ(globProjectChanged, -1);
  EXPECT_EQ(frmGE->cmbMPProp.text(), "Objects, Signals,...");
}

INSTANTIATE_TEST_SUITE_P(Cases, NameAndDescription, ::testing::ValuesIn(kNameCases), byName);

TEST_F(ObjectPropertiesScenario, DescriptionTakesAtMostOneHundredSixtyCharacters) {
  const std::int32_t gate = placeComponent(kTypeAnd);
  FrmDialog& window = openProperties();
  // Pasting reaches the limit in one step. Since the letters are all alike, the check proves the
  // length kept, not which end was cut.
  pasteInto(window.txtObjDesc, std::string(200, 'd'));
  input().clickButton(window.OKButton);
  EXPECT_EQ(T_Object[gate].Desc, std::string(160, 'd'));
}

// ---------------------------------------------------------------------------------------------
// The Stored Value Manager's Apply.

struct ApplyCase {
  const char* name;
  std::int16_t type;
  std::int16_t width;
  // At time 0 a change of either box is copied to the other state; at later times the starting and
  // current states are stored separately.
  std::int32_t time;
  const char* starting;    // Stanje_Out_ps before
  const char* current;     // Stanje_Out before
  const char* parameters;  // a generator's Stanje_In before ("" others)
  // Also picks the character of a flip-flop's state that Apply replaces: row 0 the first, row 1
  // the second.
  int row;
  // An empty string differs from nullptr: it empties the box, which Apply stores as X.
  const char* startTyped;  // nullptr: the box is left as filled
  const char* currentTyped;
  // Two presses are needed to store a value that is too wide: the first only puts the shortened
  // value in the box, the second accepts it.
  int applies;
  const char* message;   // the field the first Apply refuses, "" none
  const char* startBox;  // after the last Apply
  const char* currentBox;
  const char* storedStarting;
  const char* storedCurrent;
  // The last two of the five parameters follow the current and the starting value. With 07 and 03
  // at time 4, typing 09 gives "Const,0,0,09,03" here, while the copy behind the tilde gets 03
  // twice. Emptied boxes at time 0 set the third parameter to 1 and put the old start 03 in both
  // places.
  const char* storedParameters;  // nullptr: not checked
  bool changed;
};

// Too wide a value keeps its low bits: 2 is binary 10, so one line leaves 0, and 3F on five lines
// leaves 1F. Shorter values are filled with zeros to the output's digits, "a" on 12 lines becoming
// 00A, and letters are stored in upper case. Output characters of rows that are not selected stay
// as they were, Z included.
const ApplyCase kApplyCases[] = {
    {"OneBitStartingTwoIsCutToZeroThenStored", kTypeDff, 0, 5, "11", "11", "", 0, "2", nullptr, 1,
     "The field 'Starting State'", "0", "1", "11", "11", nullptr, false},
    {"SecondApplyStoresTheProposedValue", kTypeDff, 0, 5, "11", "11", "", 0, "2", nullptr, 2,
     "The field 'Starting State'", "0", "1", "01", "11", nullptr, true},
    {"OneBitCurrentBoxHasItsOwnMessage", kTypeDff, 0, 5, "11", "11", "", 1, nullptr, "2", 1,
     "The field 'Current State'", "1", "0", "11", "11", nullptr, false},
    {"FiveBitsThreeFIsCutToOneF", kTypeReg, 5, 5, "00", "00", "", 0, "3F", nullptr, 2,
     "The field 'Starting State'", "1F", "00", "1F", "00", nullptr, true},
    {"LowerCaseIsStoredUpperCase", kTypeReg, 5, 5, "00", "00", "", 0, nullptr, "1f", 1, "", "00",
     "1F", "00", "1F", nullptr, true},
    {"ShortValueIsPadded", kTypeReg, 12, 5, "000", "000", "", 0, "a", nullptr, 1, "", "00A", "000",
     "00A", "000", nullptr, true},
    {"EmptiedBoxStoresUnknown", kTypeDff, 0, 5, "10", "10", "", 1, "", nullptr, 1, "", "", "0",
     "1X", "10", nullptr, true},
    {"TimeZeroCurrentChangeCopiesToStarting", kTypeDff, 0, 0, "10", "10", "", 0, nullptr, "0", 1,
     "", "0", "0", "00", "00", nullptr, true},
    {"TimeZeroStartingChangeCopiesToCurrent", kTypeDff, 0, 0, "10", "10", "", 1, "1", nullptr, 1,
     "", "1", "1", "11", "11", nullptr, true},
    {"LaterTheTwoStayApart", kTypeDff, 0, 3, "10", "10", "", 0, nullptr, "0", 1, "", "1", "0", "10",
     "00", nullptr, true},
    {"NothingChangedLeavesTheProjectUnchanged", kTypeDff, 0, 3, "10", "01", "", 0, nullptr, nullptr,
     1, "", "1", "0", "10", "01", nullptr, false},
    {"HighZKeptInTheRowsNotEdited", kTypeDff, 0, 3, "Z1", "0Z", "", 1, "0", nullptr, 1, "", "0",
     "Z", "Z0", "0Z", nullptr, true},
    {"GeneratorAtTimeZeroTakesTheValue", kTypeGenerator, 8, 0, "03~Const,0,0,07,03", "07",
     "Const,0,0,07,03", 0, nullptr, "5", 1, "", "05", "05", "05~Const,0,0,05,05", "05",
     "Const,0,0,05,05", true},
    {"GeneratorStartingBoxWinsWhenBothChanged", kTypeGenerator, 8, 0, "03~Inc,1,0,07,03", "07",
     "Inc,1,0,07,03", 0, "6", "5", 1, "", "06", "06", "06~Inc,1,0,06,06", "06", "Inc,1,0,06,06",
     true},
    {"GeneratorEmptyBoxesGiveUnknownAndTheOldStart", kTypeGenerator, 8, 0, "03~Const,0,0,07,03",
     "07", "Const,0,0,07,03", 0, "", "", 1, "", "", "", "X~Const,0,1,03,03", "X", "Const,0,1,03,03",
     true},
    {"GeneratorLaterKeepsItsStart", kTypeGenerator, 8, 4, "03~Const,0,0,07,03", "07",
     "Const,0,0,07,03", 0, nullptr, "09", 1, "", "03", "09", "03~Const,0,0,03,03", "09",
     "Const,0,0,09,03", true},
};

class StoredValueApply : public ObjectPropertiesScenario,
                         public ::testing::WithParamInterface<ApplyCase> {};

TEST_P(StoredValueApply, StoresTheBoxesOfTheSelectedRow) {
  const ApplyCase& c = GetParam();
  const std::int32_t object = placeComponent(c.type, c.width);
  T_Object[object].Stanje_Out_ps = c.starting;
  T_Object[object].Stanje_Out = c.current;
  if (c.type == kTypeGenerator) T_Object[object].Stanje_In = c.parameters;
  // The clock count is set directly, without running a simulation, as only its value matters to
  // Apply here.
  SysClock_NumOfClk = c.time;
  FrmDialog& window = openProperties();
  // Selecting a row fills both boxes from it, so it must come before the typing, which would
  // otherwise be overwritten.
  input().chooseItem(window.lstStoredValMng, c.row);
  if (c.startTyped != nullptr) typeInto(window.txtStoredValMng[0], c.startTyped);
  if (c.currentTyped != nullptr) typeInto(window.txtStoredValMng[1], c.currentTyped);
  // The flag and the recorded messages are cleared after placing, opening and typing, so what is
  // checked later stems from the Apply presses alone.
  globProjectChanged = 0;
  backend->clearBoxes();

  for (int press = 0; press < c.applies; ++press) input().clickButton(window.cmdStoredValMng);

  if (*c.message == '\0') {
    EXPECT_TRUE(backend->boxes().empty());
  } else {
    // One message even after two presses: the second finds a value that fits and stores it
    // silently.
    ASSERT_EQ(backend->boxes().size(), 1u);
    EXPECT_EQ(backend->boxes()[0].text, std::string(c.message) + kMessageTail);
    EXPECT_EQ(backend->boxes()[0].style, 64);
    EXPECT_EQ(backend->boxes()[0].title, window.caption());
  }
  // Apply rewrites the rows but must keep the selection, or a second press would act on another
  // output.
  EXPECT_EQ(window.lstStoredValMng.listIndex(), c.row);
  EXPECT_EQ(window.txtStoredValMng[0].text(), c.startBox);
  EXPECT_EQ(window.txtStoredValMng[1].text(), c.currentBox);
  EXPECT_EQ(T_Object[object].Stanje_Out_ps, c.storedStarting);
  EXPECT_EQ(T_Object[object].Stanje_Out, c.storedCurrent);
  if (c.storedParameters != nullptr) {
    EXPECT_EQ(T_Object[object].Stanje_In, c.storedParameters);
  }
  // Unchanged covers two situations: a first Apply that was refused, and an Apply with nothing
  // edited.
  EXPECT_EQ(globProjectChanged, c.changed ? -1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredValueApply, ::testing::ValuesIn(kApplyCases), byName);

TEST_F(ObjectPropertiesScenario, ValueBoxesTakeOnlyHexDigitsUpToTheConnectorsWidth) {
  placeComponent(kTypeReg, 5);
  FrmDialog& window = openProperties();
  // Five lines allow two hex digits. The g, blank, comma and z are dropped, 1 and f fill the box,
  // and the 9 is a valid digit that no longer fits. The f stays lower case, since upper case comes
  // with Apply.
  typeInto(window.txtStoredValMng[0], "g1 ,fz9");
  EXPECT_EQ(window.txtStoredValMng[0].text(), "1f");
  EXPECT_EQ(window.txtStoredValMng[0].maxLength(), 2);
  // The tag holds the connector's width in lines as text, not its number of digits.
  EXPECT_EQ(window.txtStoredValMng[1].tag, "5");
}

TEST_F(ObjectPropertiesScenario, AppliedValuesStayAfterCancelAndReadBackFromTheFile) {
  const std::int32_t reg = placeComponent(kTypeReg, 8);
  T_Object[reg].Naziv = "R1";
  T_Object[reg].Stanje_Out_ps = "00";
  T_Object[reg].Stanje_Out = "00";
  // At time 0 typing only the current value is enough to change both states, which the row below
  // shows as A5 twice.
  SysClock_NumOfClk = 0;
  FrmDialog& window = openProperties();
  typeInto(window.txtStoredValMng[1], "a5");
  input().clickButton(window.cmdStoredValMng);
  EXPECT_EQ(rows(window), std::vector<std::string>{"REG [8],   A5,   A5"});
  // Apply writes to the object at once, whereas the name waits for OK. Cancel therefore drops this
  // name but cannot take back the A5.
  typeInto(window.txtObjName, "Unsaved");
  input().clickButton(window.CancelButton);

  EXPECT_FALSE(frmDialog.isLoaded());
  EXPECT_EQ(T_Object[reg].Naziv, "R1");
  EXPECT_EQ(T_Object[reg].Stanje_Out, "A5");
  EXPECT_EQ(T_Object[reg].Stanje_Out_ps, "A5");

  // File dialog answers are queued before the menu click that asks for them.
  backend->answerNextFileDialog((folder / "stored.tln").string());
  frmMDI->mnu_File_SaveProjectAs.raiseMenuClick();
  globProjectChanged = 0;
  backend->answerNextFileDialog((folder / "stored.tln").string());
  frmMDI->mnu_File_OpenProject.raiseMenuClick();
  ASSERT_EQ(globOpenProjectOK, -1);
  bool found = false;
  // The object is looked up by name, as nothing here relies on its index being the same after
  // loading. Rows that are not live are skipped.
  for (std::int32_t o = 1; o <= T_Object_cur; ++o) {
    if (!T_Object.isLive(o) || T_Object[o].Naziv != "R1") continue;
    found = true;
    EXPECT_EQ(T_Object[o].Stanje_Out_ps, "A5");
    EXPECT_EQ(T_Object[o].ExpandConn, 8);
  }
  // Without this the test would pass even if no R1 had been read back, because the loop would
  // check nothing.
  EXPECT_TRUE(found);
}

TEST_F(ObjectPropertiesScenario, AfterClocksTheCurrentValueChangesAlone) {
  globProjectChanged = 0;
  backend->answerNextFileDialog(KEL_TEST_DATA_DIR "/showcase_counter.tln");
  frmMDI->mnu_File_OpenProject.raiseMenuClick();
  ASSERT_EQ(globOpenProjectOK, -1);
  backend->advance(300);
  const platform::Control& nextClock = frmGE->cmdSimul[0];
  // Each press and release at the middle of the button advances the clock by one. The position is
  // counted from the form, as the input goes to the form and not to the button.
  for (int clock = 0; clock < 3; ++clock) {
    const platform::Twips x = nextClock.formLeft() + nextClock.width() / 2;
    const platform::Twips y = nextClock.formTop() + nextClock.height() / 2;
    input().press(*frmGE, x, y);
    input().release(*frmGE, x, y);
  }
  // Required for the rest: at time 0 Apply would also overwrite the starting state.
  ASSERT_EQ(SysClock_NumOfClk, 3);
  std::int32_t dff = 0;
  // No component is placed here, so the picture index is taken from the loaded project. With
  // several flip-flops the last live one wins, and 0 means none was found.
  for (std::int32_t row = 1; row <= Tp_Image.cur; ++row) {
    if (!Tp_Image.isLive(row)) continue;
    const std::int32_t object = Ti_ScrObj[Tp_Image[row].ScrObj].ID_T_Obj;
    if (T_Object[object].ID_T_TObj != kTypeDff) continue;
    dff = object;
    picture = static_cast<std::int16_t>(row);
  }
  ASSERT_GT(dff, 0);
  const std::string starting = T_Object[dff].Stanje_Out_ps;
  const std::string q = T_Object[dff].Stanje_Out.substr(0, 1);
  // The value typed always differs from the present one: 1 becomes 0, and anything else, X
  // included, becomes 1.
  const std::string flipped = q == "1" ? "0" : "1";

  FrmDialog& window = openProperties();
  typeInto(window.txtStoredValMng[1], flipped);
  input().clickButton(window.cmdStoredValMng);
  EXPECT_EQ(T_Object[dff].Stanje_Out.substr(0, 1), flipped);
  // The complete starting string is compared, so a change to either output's part would show.
  EXPECT_EQ(T_Object[dff].Stanje_Out_ps, starting);
  EXPECT_EQ(rows(window).at(0), "DFFQ [1],   " + starting.substr(0, 1) + ",   " + flipped);
  input().clickButton(window.OKButton);
  EXPECT_FALSE(frmDialog.isLoaded());
}

TEST_F(ObjectPropertiesScenario, TriggersTakeTheirOwnSignalsValueAfterApply) {
  const std::int32_t dff = placeComponent(kTypeDff);
  T_Object[dff].Stanje_Out_ps = "01";
  T_Object[dff].Stanje_Out = "01";
  const std::int32_t q = circuit::drive(dff, 2);
  // The signal's value is made to differ from the output about to be applied, so the last check
  // can tell which of the two the trigger took.
  T_Signal[q].Stanje = "0";
  ASSERT_TRUE(T_Trigg_Insert(q, 1, "1", ""));
  const std::int32_t trigger = T_Trigg_LastIDX;
  SysClock_NumOfClk = 2;
  FrmDialog& window = openProperties();
  typeInto(window.txtStoredValMng[1], "1");
  input().clickButton(window.cmdStoredValMng);
  EXPECT_EQ(T_Object[dff].Stanje_Out, "11");
  // The output is now 1, yet the trigger holds the 0 of its signal: Apply refreshes triggers from
  // the signal table, not from the new output state.
  EXPECT_EQ(T_Trigg[trigger].PrevState, "0");
}

TEST_F(ObjectPropertiesScenario, SubModuleItemLeavesTheObjectPropertiesClosed) {
  placeComponent(kTypeSubModule);
  // Emptied so that the mode found at the end can only come from this menu choice.
  globDialogMode.clear();
  // The same menu item is chosen as for other objects; the kind of object under the press decides
  // which properties open. The openProperties helper is not used because it expects the object
  // dialog to be loaded.
  backend->chooseNextPopupItem("mnu_PM_Object_Properties", -1);
  const platform::Image& image = frmGE->imgObject[picture];
  input().pressAt(frmGE->picHW, image.left() + 100, image.top() + 100, platform::kRightButton);
  // The sub-module's properties, never the object properties.
  EXPECT_EQ(globDialogMode, "Canvas_SubModuleProp");
}

}  // namespace
}  // namespace kel::testing
