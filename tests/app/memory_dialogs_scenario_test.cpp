// The memory dialogs as a user reaches them: a right press on a memory's picture picks "HEX Dump
// List..." or "Change Data..." in the object pop-up menu, then the dialog's own controls. The
// dump pages of small memories are compared with texts written out by hand from the listing's
// rules: eight values a line after their blanks, repeated quarters as one dash line, the last
// quarter's line at FFF8.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "dialog/memory_dialogs.h"
#include "editor/component_placement.h"
#include "files/memory_file.h"
#include "platform/input.h"
#include "render/screen_restore.h"
#include "simulation/evaluation.h"
#include "simulation/memory_content.h"
#include "simulation/memory_dump.h"
#include "tests/app/canvas_scenario_fixture.h"

namespace kel::testing {
namespace {

using platform::input;

constexpr auto byName = [](const auto& info) { return std::string(info.param.name); };

constexpr char kCrLf[] = "\r\n";
// The dash line of a listing: 12 blanks and `groups` groups.
std::string dashes(int groups) {
  std::string line(12, ' ');
  for (int g = 0; g < groups; ++g) line += " - - - - - -";
  return line;
}
// Eight values of one hex digit 0 or of four, each after four blanks.
const std::string kZeros1 = "    0    0    0    0    0    0    0    0";
const std::string kZeros4 = "    0000    0000    0000    0000    0000    0000    0000    0000";

struct Memory {
  std::int32_t object = 0;
  std::int16_t picture = 0;
};

class MemoryDialogScenario : public CanvasScenario {
 protected:
  // A memory placed from the library (a 16-bit record of its own).
  Memory placeMemory() {
    Taster_IzborKola_Click("Sp-Memory", "Naziv", 0, -1);
    backend->advance(80);
    const ScrObjRecord& placed = Ti_ScrObj[Ti_ScrObj_LastIDX];
    return {placed.ID_T_Obj, placed.ImageIDX};
  }
  static std::int16_t recordOf(std::int32_t object) {
    Taster_SET_globSpMemoryIDX(object);
    return globSpMemoryIDX;
  }
  // The record of `first` shared by `second` at width `width`; the second's own record freed.
  static std::int16_t share(const Memory& first, const Memory& second, std::int16_t width) {
    const std::int16_t record = recordOf(first.object);
    T_SpMemory_Delete(recordOf(second.object));
    T_SpMemory[record].DATAlines = width;
    T_SpMemory[record].slogID_T_Obj =
        std::to_string(first.object) + "," + std::to_string(second.object);
    return record;
  }
  // A right press on the memory's picture that picks `item` in the object pop-up menu.
  void pick(const Memory& memory, const char* item) {
    const platform::Image& image = frmGE->imgObject[memory.picture];
    backend->chooseNextPopupItem(item);
    input().pressAt(frmGE->picHW, image.left() + 40, image.top() + 40, platform::kRightButton);
  }
  void dump(const Memory& memory) { pick(memory, "mnu_PM_Object_SpMemoryDump"); }
  void change(const Memory& memory) { pick(memory, "mnu_PM_Object_SpMemoryChange"); }
  static FrmDialog& dialog() { return *frmDialog.ifLoaded(); }
  static const std::string& text() { return dialog().txtMemoryDumpText.text(); }
  void type(platform::Control& field, const std::string& keys) {
    input().focus(field);
    input().typeText(dialog(), keys);
  }
  static std::string word(std::int32_t object, const std::string& address, const char* state) {
    Taster_SET_globSpMemoryIDX(object);
    SpMemoryRead(address, state);
    return globSpMemoryWord;
  }
  static std::vector<std::string> rowsOf(const platform::ListControl& list) {
    std::vector<std::string> rows;
    for (int i = 0; i < list.listCount(); ++i)
      rows.push_back(list.list(i) + "=" + std::to_string(list.itemData(i)));
    return rows;
  }
  // Every quarter of every row distinct: word values 4 x (row - 1) + quarter - 1 in all eight
  // words of a quarter, so every page holds 80 rows.
  static void fillDistinct(std::int16_t record) {
    for (std::int32_t row = 1; row <= kMemoryRows; ++row) {
      std::string text;
      for (int q = 0; q < 4; ++q)
        for (int w = 0; w < 8; ++w) text += fn_Math_DecToHex4_OnlyForMemory(4 * (row - 1) + q);
      T_SpMemory[record].SpMemoryConteiner.TekuceStanje[row] = text;
    }
  }
  // What the dump text showed each time it was set: colour, frame caption, window pointer.
  struct Sighting {
    platform::Rgb colour;
    std::string caption;
    int pointer;
  };
  // The text is made stale first, so that a rebuild to the same page is seen too.
  void watchDumpText() {
    sightings.clear();
    FrmDialog& window = dialog();
    window.txtMemoryDumpText.setText("stale");
    window.txtMemoryDumpText.change.connect([this, &window] {
      sightings.push_back({window.txtMemoryDumpText.foreColor(), window.frmSpMemoryDump.caption(),
                           window.mousePointer()});
    });
  }
  std::vector<Sighting> sightings;
};

// ---------------------------------------------------------------------------------------------
// Opening.

TEST_F(MemoryDialogScenario, SecondObjectOfASharedRecordShowsLaneTwo) {
  const Memory first = placeMemory();
  const Memory second = placeMemory();
  const std::int16_t record = share(first, second, 4);
  std::string row;
  for (int i = 0; i < 8; ++i) row += "0123456789ABCDEF";
  T_SpMemory[record].SpMemoryConteiner.TekuceStanje[1] = row;

  dump(second);
  ASSERT_NE(frmDialog.ifLoaded(), nullptr);
  FrmDialog& window = dialog();
  EXPECT_EQ(globDialogMode, "MemoryDump");
  EXPECT_EQ(window.caption(), " Sp-Memory Dump Dialog...");
  EXPECT_EQ(globSpMemoryLane, 2);
  EXPECT_EQ(window.frmSpMemoryDump.caption(),
            " Sp-Memory HEX Dump List  (DATAout=4, idx=" + std::to_string(record) + ", Memory: '" +
                T_Object[second.object].Naziv + "') ");
  // Lane 2 of 0123, 4567, 89AB, CDEF: 1, 5, 9 after four blanks, D after two.
  EXPECT_EQ(text(), std::string(" 0000)    1    5    9  D    1    5    9  D") + kCrLf + dashes(4) +
                        kCrLf + " 0020)" + kZeros1 + kCrLf + dashes(4) + kCrLf + " FFF8)" +
                        kZeros1);
  EXPECT_FALSE(window.txtMemDumpCont.visible());
  EXPECT_FALSE(window.cmdMemDumpCont.visible());
  const platform::TextBox& box = window.txtMemoryDumpText;
  EXPECT_EQ(std::vector<double>({box.left(), box.top(), box.width(), box.height()}),
            std::vector<double>({100, 280, 7225, 2055}));
  // A fixed-width face keeps the address and word columns under each other.
  EXPECT_EQ(box.font().name, "Courier New");
  EXPECT_EQ(window.txtMemDumpCont.font().name, "MS Sans Serif");

  // The hidden list: both objects of the record, the second's row selected.
  const platform::ListBox& list = window.lstMemView;
  ASSERT_EQ(list.listCount(), 2);
  std::vector<std::int32_t> data = {list.itemData(0), list.itemData(1)};
  std::sort(data.begin(), data.end());
  EXPECT_EQ(data, std::vector<std::int32_t>({first.object * 100 + 1, second.object * 100 + 2}));
  EXPECT_EQ(list.itemData(list.listIndex()), second.object * 100 + 2);
  EXPECT_FALSE(window.frmSelectMemory.visible());
  EXPECT_FALSE(frmGE->enabled());  // the editor waits in the Edit mode

  input().clickButton(window.OKButton);
  EXPECT_EQ(frmDialog.ifLoaded(), nullptr);
  EXPECT_TRUE(frmGE->enabled());
}

TEST_F(MemoryDialogScenario, WidthBoxIsFilledOncePerLoad) {
  const Memory wide = placeMemory();
  const Memory narrow = placeMemory();
  T_SpMemory[recordOf(wide.object)].DATAlines = 8;
  T_SpMemory[recordOf(wide.object)].slogID_T_Obj = std::to_string(wide.object) + ",0";
  T_SpMemory[recordOf(narrow.object)].DATAlines = 1;

  dump(narrow);
  const platform::ComboBox& box = dialog().cmbMemView;
  EXPECT_EQ(rowsOf(box), std::vector<std::string>({"8=8", "1=1"}));
  EXPECT_EQ(box.text(), "1");
  EXPECT_EQ(rowsOf(dialog().lstMemView),
            std::vector<std::string>(
                {T_Object[narrow.object].Naziv + "=" + std::to_string(narrow.object * 100 + 1)}));

  // A rebuild keeps the box; the next load fills it again.
  T_SpMemory[recordOf(wide.object)].DATAlines = 16;
  input().clickButton(dialog().optMemStanje[1]);
  EXPECT_EQ(rowsOf(dialog().cmbMemView), std::vector<std::string>({"8=8", "1=1"}));
  input().clickButton(dialog().OKButton);
  dump(narrow);
  EXPECT_EQ(rowsOf(dialog().cmbMemView), std::vector<std::string>({"16=16", "1=1"}));
}

TEST_F(MemoryDialogScenario, ObjectWithoutMemoryOpensNothing) {
  const Memory memory = placeMemory();
  T_SpMemory_Delete(recordOf(memory.object));
  dump(memory);
  change(memory);
  EXPECT_EQ(frmDialog.ifLoaded(), nullptr);
  EXPECT_TRUE(backend->boxes().empty());
}

// ---------------------------------------------------------------------------------------------
// Paging.

TEST_F(MemoryDialogScenario, ContinuePagesThroughTheListAndStartsOver) {
  const Memory memory = placeMemory();
  fillDistinct(recordOf(memory.object));
  dump(memory);
  FrmDialog& window = dialog();
  // The first page: rows 1 to 80, framed by the notices, the pair offering 0A00.
  EXPECT_EQ(text().substr(0, text().find(kCrLf)), kMemDumpHeadNotice);
  EXPECT_NE(text().find(std::string(kCrLf) + " 09F8)"), std::string::npos);
  EXPECT_EQ(text().find(" 0A00)"), std::string::npos);
  EXPECT_EQ(text().substr(text().rfind(kCrLf) + 2), kMemDumpTailNotice);
  EXPECT_TRUE(window.txtMemDumpCont.visible());
  EXPECT_TRUE(window.cmdMemDumpCont.visible());
  EXPECT_EQ(window.txtMemDumpCont.text(), "0A00");

  // An edited address: the page starts at the row that holds it (row 129, address 1000).
  window.txtMemDumpCont.setText("");
  type(window.txtMemDumpCont, "1007");
  watchDumpText();
  input().clickButton(window.cmdMemDumpCont);
  EXPECT_EQ(text().substr(0, text().find(" 10")), std::string(kMemDumpHeadNotice) + kCrLf + kCrLf);
  EXPECT_EQ(text().substr(text().find(" 10"), 6), " 1000)");
  EXPECT_EQ(window.txtMemDumpCont.text(), "1A00");  // after row 208
  // No loading display and no pointer change for Continue.
  ASSERT_EQ(sightings.size(), 1u);
  EXPECT_EQ(sightings[0].colour, platform::kBlack);
  EXPECT_EQ(sightings[0].caption, memoryDumpFrameCaption());
  EXPECT_EQ(sightings[0].pointer, platform::kPointerDefault);

  // On to the last page, rows 1969 to 2048: it fills up at the last row, so it ends the list;
  // reached by Continue it is still framed, and the box offers 0000.
  for (int page = 0; page < 30 && window.txtMemDumpCont.text() != "0000"; ++page)
    input().clickButton(window.cmdMemDumpCont);
  EXPECT_EQ(window.txtMemDumpCont.text(), "0000");
  EXPECT_EQ(text().substr(0, text().find(kCrLf)), kMemDumpHeadNotice);
  EXPECT_NE(text().find(" FFF8)"), std::string::npos);
  EXPECT_EQ(text().substr(text().find(")") - 5, 6), " F600)");
  EXPECT_TRUE(window.cmdMemDumpCont.visible());
  input().clickButton(window.cmdMemDumpCont);
  EXPECT_EQ(text().substr(text().find(")") - 5, 6), " 0000)");
  EXPECT_EQ(window.txtMemDumpCont.text(), "0A00");
}

// ---------------------------------------------------------------------------------------------
// The loading display of the rebuilds.

struct RebuildCase {
  const char* name;
  void (*gesture)(FrmDialog&);
};

const RebuildCase kRebuildCases[] = {
    {"Refresh", [](FrmDialog& w) { input().clickButton(w.cmdMemCh); }},
    {"StartingState", [](FrmDialog& w) { input().clickButton(w.optMemStanje[1]); }},
    {"ApplyOneAddress",
     [](FrmDialog& w) {
       w.txtInput[4].setText("12");
       w.txtInput[5].setText("7");
       input().clickButton(w.cmdMemChData[0]);
     }},
};

class MemoryRebuild : public MemoryDialogScenario,
                      public ::testing::WithParamInterface<RebuildCase> {};

TEST_P(MemoryRebuild, ShowsTheLoadingDisplayWithTheHourglass) {
  const Memory memory = placeMemory();
  change(memory);
  watchDumpText();
  GetParam().gesture(dialog());
  ASSERT_FALSE(sightings.empty());
  const Sighting& during = sightings.back();
  EXPECT_EQ(during.colour, platform::rgb(192, 192, 192));
  EXPECT_EQ(during.caption, " ----- Loading Memory State ----- ");
  EXPECT_EQ(during.pointer, platform::kPointerHourglass);
  EXPECT_EQ(dialog().txtMemoryDumpText.foreColor(), platform::kBlack);
  EXPECT_EQ(
      dialog().frmSpMemoryDump.caption(),
      " Sp-Memory HEX Dump List  (DATAout=16, idx=" + std::to_string(recordOf(memory.object)) +
          ", Memory: '" + T_Object[memory.object].Naziv + "') ");
  EXPECT_EQ(dialog().mousePointer(), platform::kPointerDefault);
}

INSTANTIATE_TEST_SUITE_P(Gestures, MemoryRebuild, ::testing::ValuesIn(kRebuildCases), byName);

// ---------------------------------------------------------------------------------------------
// The change frame.

TEST_F(MemoryDialogScenario, ChangeDataAddsTheFrameBelowTheDump) {
  const Memory memory = placeMemory();
  change(memory);
  FrmDialog& window = dialog();
  EXPECT_EQ(globDialogMode, "MemoryChange");
  EXPECT_EQ(window.caption(), " Sp-Memory Change Data...");
  EXPECT_EQ(window.height(), 3600 + 1650);
  EXPECT_TRUE(window.frmSpMemoryChange.visible());
  EXPECT_EQ(window.frmSpMemoryChange.top(), 120 + 3000 + 120);
  EXPECT_EQ(window.frmSpMemoryChange.left(), 120);
  EXPECT_EQ(window.frmSpMemoryChange.width(), 8740 + 1335 - 120);
  EXPECT_EQ(window.cmdMemCh.caption(), "Refresh");
  EXPECT_TRUE(window.OKButton.hasFocus());
  EXPECT_TRUE(window.optMCDChange[2].value());  // "Both" at time 0

  // A rebuild through the opener (a click on a state option) writes the dump's mode word and
  // title, and keeps the frame and the height.
  for (const int state : {1, 2}) {
    input().clickButton(window.optMemStanje[state]);
    EXPECT_EQ(globDialogMode, "MemoryDump") << state;
    EXPECT_EQ(window.caption(), " Sp-Memory Dump Dialog...") << state;
    EXPECT_TRUE(window.frmSpMemoryChange.visible());
    EXPECT_EQ(window.height(), 3600 + 1650);
  }
  // The pop-up cannot be reached while the window is open (the editor is disabled): a right press
  // on the memory does nothing. "Change Data..." run again on the open window by the program does
  // not make it taller.
  const std::size_t popups = backend->popups().size();
  const platform::Image& image = frmGE->imgObject[memory.picture];
  input().pressAt(frmGE->picHW, image.left() + 40, image.top() + 40, platform::kRightButton);
  input().releaseAt(frmGE->picHW, image.left() + 40, image.top() + 40, platform::kRightButton);
  EXPECT_EQ(backend->popups().size(), popups);
  Taster_mnu_PM_Object_SpMemoryChange();
  EXPECT_EQ(window.height(), 3600 + 1650);
  input().clickButton(window.OKButton);

  // Later in the simulation "Current State" is preselected; the dump's Change button opens the
  // frame too.
  SysClock_NumOfClk = 5;
  dump(memory);
  EXPECT_EQ(dialog().cmdMemCh.caption(), "Change");
  input().clickButton(dialog().cmdMemCh);
  EXPECT_TRUE(dialog().frmSpMemoryChange.visible());
  EXPECT_TRUE(dialog().optMCDChange[1].value());
  EXPECT_EQ(dialog().cmdMemCh.caption(), "Refresh");
}

// The change frame reached from the dump's Change button or from "Change Data...", then the dump
// listed again through its opener: the window takes the dump's mode word and title, while the
// change frame, the added height and Refresh stay and go on working.
struct RelistCase {
  const char* name;
  bool fromDumpsChangeButton;  // else the pop-up's "Change Data..."
  bool import;                 // else a click on "Starting State"
  const char* state;           // the state word of the dump shown after the gesture
  const char* firstWord;       // the first word of the listing
};

const RelistCase kRelistCases[] = {
    {"StartingStateAfterTheDumpsChange", true, false, "PS", "5555"},
    {"StartingStateAfterChangeData", false, false, "PS", "5555"},
    {"ImportAfterChangeData", false, true, "TS", "ABCD"},
};

class MemoryRelist : public MemoryDialogScenario,
                     public ::testing::WithParamInterface<RelistCase> {};

TEST_P(MemoryRelist, TakesTheDumpsTitleAndKeepsTheChangeFrame) {
  const RelistCase& c = GetParam();
  const Memory memory = placeMemory();
  Taster_SET_globSpMemoryIDX(memory.object);
  SpMemoryWrite("0000", "5555", kStateInitial);
  SpMemoryWrite("0000", "AAAA", kStateCurrent);
  if (c.fromDumpsChangeButton) {
    dump(memory);
    ASSERT_EQ(dialog().cmdMemCh.caption(), "Change");
    input().clickButton(dialog().cmdMemCh);
  } else {
    change(memory);
  }
  FrmDialog& window = dialog();
  ASSERT_EQ(globDialogMode, "MemoryChange");
  ASSERT_EQ(window.caption(), " Sp-Memory Change Data...");
  if (c.import) {
    const std::string file = (folder / "content.mem").string();
    std::ofstream(file, std::ios::binary) << "0000 ABCD\r\n";
    backend->answerNextFileDialog(file);
    input().clickButton(window.cmdMemImpExp[0]);
    ASSERT_EQ(globImportMemoryOK, -1);
  } else {
    input().clickButton(window.optMemStanje[1]);
  }

  EXPECT_EQ(globDialogMode, "MemoryDump");
  EXPECT_EQ(window.caption(), " Sp-Memory Dump Dialog...");
  EXPECT_EQ(globSpMemoryDumpState, c.state);
  EXPECT_EQ(text().substr(0, 14), std::string(" 0000)    ") + c.firstWord);
  EXPECT_TRUE(window.frmSpMemoryChange.visible());
  EXPECT_EQ(window.height(), 3600 + 1650);
  EXPECT_EQ(window.cmdMemCh.caption(), "Refresh");

  // The change frame still writes, and Refresh still lists the memory again in place.
  window.optMCDChange[2].setValue(true);
  type(window.txtInput[4], "0");
  type(window.txtInput[5], "BEEF");
  input().clickButton(window.cmdMemChData[0]);
  EXPECT_EQ(text().substr(0, 14), " 0000)    BEEF");
  Taster_SET_globSpMemoryIDX(globSpMemoryObjectIDX);
  SpMemoryWrite("0000", "1234", c.state == std::string("PS") ? kStateInitial : kStateCurrent);
  input().clickButton(window.cmdMemCh);
  EXPECT_EQ(text().substr(0, 14), " 0000)    1234");
  EXPECT_EQ(window.caption(), " Sp-Memory Dump Dialog...");

  input().clickButton(window.OKButton);
  EXPECT_EQ(frmDialog.ifLoaded(), nullptr);
  EXPECT_TRUE(frmGE->enabled());
}

INSTANTIATE_TEST_SUITE_P(Gestures, MemoryRelist, ::testing::ValuesIn(kRelistCases), byName);

// The memory file commands of the pop-up menu give a name typed without an extension the memory
// file extension, so that the Import dialog's filter lists the file; an export read back
// through Import gives the same content.
TEST_F(MemoryDialogScenario, MemoryFilesTypedWithoutExtensionAreSavedAsMemFiles) {
  const Memory memory = placeMemory();
  Taster_SET_globSpMemoryIDX(memory.object);
  SpMemoryWrite("0010", "ABCD", "TekuceStanje");
  backend->answerNextFileDialog((folder / "content").string());
  pick(memory, "mnu_PM_Object_SpMemoryExport");
  EXPECT_EQ(globExportMemoryOK, -1);
  EXPECT_TRUE(std::filesystem::exists(folder / "content.mem"));
  EXPECT_FALSE(std::filesystem::exists(folder / "content"));

  backend->answerNextFileDialog((folder / "template").string());
  pick(memory, "mnu_PM_Object_SpMemoryTemplate");
  EXPECT_EQ(globMemoryTemplateOK, -1);
  EXPECT_TRUE(std::filesystem::exists(folder / "template.mem"));

  // The Import dialog offers the last name, now a memory file's; the export reads back.
  Taster_SET_globSpMemoryIDX(memory.object);
  SpMemoryWrite("0010", "0000", "TekuceStanje");
  backend->answerNextFileDialog((folder / "content.mem").string());
  pick(memory, "mnu_PM_Object_SpMemoryImport");
  EXPECT_EQ(backend->fileDialogs().back().fileName, (folder / "template.mem").string());
  EXPECT_EQ(word(memory.object, "0010", "TekuceStanje"), "ABCD");
}

// The data field by data width: its length and the keys it takes.
struct WidthCase {
  const char* name;
  std::int16_t width;
  int maxLength;
  const char* typed;
  const char* kept;
};

const WidthCase kWidthCases[] = {
    {"Width16", 16, 4, "1G-\r2aF9", "12aF"},
    {"Width8", 8, 2, "zA-9", "A9"},
    {"Width4", 4, 1, "G\rc", "c"},
    {"Width2", 2, 1, "4G3", "3"},
    {"Width1", 1, 1, "2-1", "1"},
};

class MemoryDataField : public MemoryDialogScenario,
                        public ::testing::WithParamInterface<WidthCase> {};

TEST_P(MemoryDataField, TakesTheDigitsOfItsWidth) {
  const Memory memory = placeMemory();
  T_SpMemory[recordOf(memory.object)].DATAlines = GetParam().width;
  change(memory);
  platform::TextBox& data = dialog().txtInput[5];
  EXPECT_EQ(data.maxLength(), GetParam().maxLength);
  type(data, GetParam().typed);
  EXPECT_EQ(data.text(), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Widths, MemoryDataField, ::testing::ValuesIn(kWidthCases), byName);

TEST_F(MemoryDialogScenario, HexFieldsAndTheDumpTextTakeOnlyTheirKeys) {
  const Memory memory = placeMemory();
  fillDistinct(recordOf(memory.object));
  change(memory);
  FrmDialog& window = dialog();
  type(window.txtInput[4], "G-\r1f");
  EXPECT_EQ(window.txtInput[4].text(), "1f");
  window.txtMemDumpCont.setText("");
  type(window.txtMemDumpCont, "-G\r0b");
  EXPECT_EQ(window.txtMemDumpCont.text(), "0b");

  const std::string before = text();
  type(window.txtMemoryDumpText, "abc\r1");
  EXPECT_EQ(text(), before);
  int key = platform::kKeyDelete;
  window.txtMemoryDumpText.raiseKeyDown(key, 0);
  EXPECT_EQ(key, 45);  // Insert
}

// Apply: what is written where, the field and label after it, and whether the dump is rebuilt.
struct ApplyCase {
  const char* name;
  std::int16_t width;  // of a record shared by two memories; the dialog on the second
  int target;          // 0 starting, 1 current, 2 both
  bool all;
  const char* address;
  const char* data;
  const char* probe;  // the address read back
  const char* current;
  const char* starting;
  const char* addressAfter;
  const char* label;
  bool rebuilt;
};

const ApplyCase kApplyCases[] = {
    {"EmptyAddressWritesAddressZero", 16, 1, false, "", "5", "0000", "0005", "1234", "0", "0005",
     true},
    {"EmptyDataWritesZero", 16, 1, false, "3", "", "0003", "0000", "1234", "3", "0000", true},
    {"SecondLaneOfFourBits", 4, 1, false, "0010", "A", "0010", "1A34", "1234", "0010", "A", true},
    {"SecondLaneOfOneBit", 1, 2, false, "0010", "1", "0010", "5234", "5234", "0010", "1", true},
    {"StartingWhileCurrentIsShown", 16, 0, false, "0010", "BEEF", "0010", "1234", "BEEF", "0010",
     "1234", false},
    {"AllLocationsInBoth", 8, 2, true, "", "C7", "FFFF", "12C7", "12C7", "---", "C7", true},
    {"PastedCharactersAreNotStored", 8, 1, false, "0-1", "Q5", "0001", "0005", "0000", "01", "05",
     true},
};

class MemoryApply : public MemoryDialogScenario, public ::testing::WithParamInterface<ApplyCase> {};

TEST_P(MemoryApply, WritesTheChosenStatesAndShowsTheCurrentData) {
  const ApplyCase& c = GetParam();
  const Memory first = placeMemory();
  const Memory second = placeMemory();
  const std::int16_t record = share(first, second, c.width);
  for (const char* state : {kStateCurrent, kStateInitial}) {
    Taster_SET_globSpMemoryIDX(second.object);
    for (const char* address : {"0000", "0003", "0010", "FFFF"}) {
      // Every word 1234 (whatever the lanes), written whole.
      globSpMemoryDATAlines = 16;
      SpMemoryWrite(address, "1234", state);
    }
  }
  T_SpMemory[record].DATAlines = c.width;
  change(second);
  FrmDialog& window = dialog();
  globProjectChanged = 0;
  window.optMCDChange[c.target].setValue(true);
  if (c.all) input().clickButton(window.optSpMEMChange[1]);
  // As typed, or pasted past the key filters.
  if (!c.all) window.txtInput[4].setText(c.address);
  window.txtInput[5].setText(c.data);
  watchDumpText();
  input().clickButton(window.cmdMemChData[0]);

  EXPECT_EQ(globProjectChanged, -1);
  EXPECT_EQ(word(second.object, c.probe, kStateCurrent), c.current);
  EXPECT_EQ(word(second.object, c.probe, kStateInitial), c.starting);
  if (c.all) {
    EXPECT_EQ(word(second.object, "8000", kStateInitial), "00C7");
  }
  EXPECT_EQ(window.txtInput[4].text(), c.addressAfter);
  EXPECT_EQ(window.lblPom[14].caption(), c.label);
  EXPECT_EQ(!sightings.empty(), c.rebuilt);
}

INSTANTIATE_TEST_SUITE_P(Cases, MemoryApply, ::testing::ValuesIn(kApplyCases), byName);

TEST_F(MemoryDialogScenario, OneOrAllLocationsAndClearFields) {
  const Memory memory = placeMemory();
  change(memory);
  FrmDialog& window = dialog();
  type(window.txtInput[4], "10");
  type(window.txtInput[5], "FF");
  input().clickButton(window.optSpMEMChange[1]);
  EXPECT_EQ(window.txtInput[4].text(), "---");
  EXPECT_FALSE(window.txtInput[4].enabled());
  EXPECT_FALSE(window.chkRefresh.enabled());
  EXPECT_EQ(window.txtInput[5].text(), "");
  EXPECT_EQ(window.lblPom[14].caption(), "---");
  type(window.txtInput[5], "FF");
  input().clickButton(window.cmdMemChData[1]);
  EXPECT_EQ(window.txtInput[4].text(), "---");
  EXPECT_EQ(window.txtInput[5].text(), "");

  input().clickButton(window.optSpMEMChange[0]);
  EXPECT_EQ(window.txtInput[4].text(), "");
  EXPECT_TRUE(window.txtInput[4].enabled());
  EXPECT_TRUE(window.chkRefresh.enabled());
  type(window.txtInput[4], "10");
  input().clickButton(window.cmdMemChData[1]);
  EXPECT_EQ(window.txtInput[4].text(), "");
  EXPECT_EQ(window.lblPom[14].caption(), "---");
}

TEST_F(MemoryDialogScenario, ApplyWritesTheDialogsMemoryWhateverIsCurrentMeanwhile) {
  const Memory shown = placeMemory();
  const Memory other = placeMemory();
  change(shown);
  Taster_SET_globSpMemoryIDX(other.object);  // as the engine's evaluation of `other` leaves it
  dialog().txtInput[4].setText("1");
  dialog().txtInput[5].setText("AB");
  input().clickButton(dialog().cmdMemChData[0]);
  EXPECT_EQ(word(shown.object, "0001", kStateCurrent), "00AB");
  EXPECT_EQ(word(other.object, "0001", kStateCurrent), "0000");
}

// ---------------------------------------------------------------------------------------------
// Import and export from the dialog.

TEST_F(MemoryDialogScenario, ImportAcrossTheDefragmentationShowsTheImportedMemory) {
  // Freed records and a freed object before the memory: the import's defragmentation moves it.
  ASSERT_TRUE(T_Object_Insert("gone", 1, 106, 0, 0, "", "", "", 0, 0, 0, "", "", -1));
  const std::int32_t gone = T_Object_LastIDX;
  ASSERT_TRUE(T_SpMemory_Insert(16, 16, "0", 0, "", ""));
  ASSERT_TRUE(T_SpMemory_Insert(16, 16, "0", 0, "", ""));
  const Memory memory = placeMemory();
  T_Object_Delete(gone);
  const std::int16_t before = recordOf(memory.object);
  ASSERT_GT(before, 1);
  const std::string file = (folder / "content.mem").string();
  std::ofstream(file, std::ios::binary) << "0000 ABCD\r\n";

  change(memory);  // selects the memory on the canvas too
  input().clickButton(dialog().optMemStanje[2]);
  backend->answerNextFileDialog(file);
  input().clickButton(dialog().cmdMemImpExp[0]);
  EXPECT_EQ(globImportMemoryOK, -1);
  EXPECT_LT(globSpMemoryIDX, before);
  EXPECT_EQ(text(), std::string(" 0000)    ABCD") + "    0000    0000    0000    0000    0000" +
                        "    0000    0000" + kCrLf + " 0008)" + kZeros4 + kCrLf + dashes(7) +
                        kCrLf + " FFF8)" + kZeros4);
  EXPECT_EQ(dialog().frmSpMemoryDump.caption(), memoryDumpFrameCaption());
  EXPECT_NE(memoryDumpFrameCaption().find("idx=" + std::to_string(globSpMemoryIDX) + ","),
            std::string::npos);

  // Export writes the file and leaves the dump alone.
  watchDumpText();
  const std::string exported = (folder / "out.mem").string();
  backend->answerNextFileDialog(exported);
  input().clickButton(dialog().cmdMemImpExp[1]);
  EXPECT_TRUE(std::filesystem::exists(exported));
  EXPECT_TRUE(sightings.empty());

  // A failing import reports itself ("Info") and the dump still shows the memory.
  std::ofstream(file, std::ios::binary) << "0000 XYZW\r\n";
  backend->answerNextFileDialog(file);
  input().clickButton(dialog().cmdMemImpExp[0]);
  EXPECT_EQ(globImportMemoryOK, 0);
  EXPECT_EQ(text().substr(0, 14), " 0000)    ABCD");
  EXPECT_NE(frmDialog.ifLoaded(), nullptr);
}

}  // namespace
}  // namespace kel::testing
