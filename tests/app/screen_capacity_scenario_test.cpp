// Files whose screens hold as much as one screen can show (16384 line segments, 4096 objects,
// 32767 junction dots) open through File > Open and show all of it without a room message; one
// segment, object or dot more is refused by File > Open and Project > Add Module at the record
// that goes past the limit, naming the screen and the limit, and the program goes on. On a screen
// at or past the mark the room check keeps (95 % of what one screen can show) every gesture that
// adds pictures or segments is refused with the room message and leaves the project unchanged;
// a deletion brings the screen back under the mark. The benchmarks' largest sample
// (tests/common/large_project.h) opens, shows each of its screens and simulates.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/canvas_scenario_fixture.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "editor/frm_ge.h"
#include "files/module_import.h"
#include "files/project_writer.h"
#include "platform/input.h"
#include "platform/services.h"
#include "simulation/evaluation.h"
#include "simulation/preparation.h"
#include "tests/common/large_project.h"

namespace kel::testing {
namespace {

// The file line (from 1) of record `record` of the section whose header starts with `header`.
std::int32_t recordLine(const std::string& text, const std::string& header, std::int32_t record) {
  std::int32_t line = 1;
  for (std::size_t at = 0; at < text.size(); ++line) {
    if (text.compare(at, header.size() + 1, "[" + header) == 0) return line + 1 + record;
    at = text.find("\r\n", at) + 2;
  }
  ADD_FAILURE() << header;
  return 0;
}

struct CapacityCase {
  const char* name;
  ScreenFill main;      // the main screen (screen 1)
  ScreenFill inner;     // the screen of sub-module "Inner" (screen 2), in its slot 1 on screen 1
  bool addModule;       // Project > Add Module w/o Ports of the file, else File > Open
  const char* section;  // the refused record's section, or nullptr when the file opens
  std::int32_t record;
  const char* reason;
  const char* past = nullptr;  // the limit's words when not those of the section
};

// The code of the room message of the screen tables.
const char* const kRoomCode = "Message=450:0.0";

const char* const kSegmentsPast =
    "would hold more than 16384 line segments, the most one screen can show";
const char* const kObjectsPast = "would hold more than 4096 objects, the most one screen can show";
const char* const kDotsPast =
    "would hold more than 32767 junction dots, the most one screen can show";

const CapacityCase kCases[] = {
    // 4095 gates and the sub-module; 16 lines of 1024 segments.
    {"AtTheLimitsOpens",
     {.gates = 4095, .lines = 16, .segmentsPerLine = 1024, .firstSlot = 2},
     {.screen = 2, .module = 2, .gates = 10, .lines = 10, .segmentsPerLine = 10},
     false,
     nullptr,
     0,
     ""},
    {"OneSegmentMoreIsRefused",
     {.lines = 17, .segmentsPerLine = 1024, .firstSlot = 2},
     {.screen = 2, .module = 2},
     false,
     "T_Line",
     17,
     "screen 1 'Main Module Form' of module 'Main Module' "},
    {"OneObjectMoreIsRefused",
     {.gates = 4096, .firstSlot = 2},
     {.screen = 2, .module = 2},
     false,
     "Ti_ScrObj",
     4097,
     "screen 1 'Main Module Form' of module 'Main Module' "},
    {"AFullSubModuleScreenIsRefused",
     {},
     {.screen = 2, .module = 2, .lines = 16385},
     false,
     "T_Line",
     16385,
     "screen 2 'Inner Form' of module 'Inner' "},
    {"AddModuleRefusesTooManySegments",
     {.lines = 2, .segmentsPerLine = 8200, .firstSlot = 2},
     {.screen = 2, .module = 2},
     true,
     "T_Line",
     2,
     "screen 1 'Main Module Form' of module 'Main Module' "},
    {"AddModuleRefusesTooManyObjects",
     {},
     {.screen = 2, .module = 2, .gates = 4097},
     true,
     "Ti_ScrObj",
     4098,
     "screen 2 'Inner Form' of module 'Inner' "},
    // Each one-segment line ends on lines at both ends: two junction dots a line.
    {"OneDotMoreIsRefused",
     {.lines = 16384, .lineEnds = "L", .firstSlot = 2},
     {.screen = 2, .module = 2},
     false,
     "T_Line",
     16384,
     "screen 1 'Main Module Form' of module 'Main Module' ",
     kDotsPast},
    {"AddModuleRefusesTooManyDots",
     {},
     {.screen = 2, .module = 2, .lines = 16384, .lineEnds = "L"},
     true,
     "T_Line",
     16384,
     "screen 2 'Inner Form' of module 'Inner' ",
     kDotsPast},
};

class ScreenFiles : public CanvasScenario {
 protected:
  // Writes the project the case describes to `name` as the program's writer writes it, and goes
  // back to a new project; the file's text.
  std::string writeCase(const CapacityCase& c, const std::string& name) {
    const std::int16_t inner = addSubModule("Inner", 1);
    EXPECT_EQ(inner, 2);
    fillScreen(c.main);
    fillScreen(c.inner);
    const std::string text = ImEx_ProjectFileText();
    writeFile(name, text);
    globProjectChanged = 0;
    frmMDI->mnu_File_NewProject.raiseMenuClick();
    waitForAlert();
    backend->clearBoxes();
    return text;
  }

  void expectRefusedWith(const std::string& text, const CapacityCase& c) {
    ASSERT_EQ(backend->boxes().size(), 1u);
    const auto& box = backend->boxes()[0];
    EXPECT_EQ(box.style & platform::kIconCritical, platform::kIconCritical);
    const std::string where = "Line " + std::to_string(recordLine(text, c.section, c.record)) +
                              ": " + c.section + " record " + std::to_string(c.record) + ": " +
                              c.reason +
                              (c.past != nullptr                    ? c.past
                               : std::string(c.section) == "T_Line" ? kSegmentsPast
                                                                    : kObjectsPast);
    EXPECT_NE(box.text.find(where), std::string::npos) << box.text << "\n" << where;
  }
};

class ScreenCapacityScenario : public ScreenFiles,
                               public ::testing::WithParamInterface<CapacityCase> {};

TEST_P(ScreenCapacityScenario, FileIsShownOrRefusedAtItsLine) {
  const CapacityCase& c = GetParam();
  const std::string text = writeCase(c, "screen.tln");
  const std::string file = (folder / "screen.tln").string();
  backend->answerNextFileDialog(file);
  if (c.addModule) {
    EXPECT_NO_THROW(frmMDI->mnu_Project_AddModuleWoPorts.raiseMenuClick());
  } else {
    EXPECT_NO_THROW(frmMDI->mnu_File_OpenProject.raiseMenuClick());
  }
  EXPECT_EQ(backend->endedWith(), -1) << "the program ended";
  if (c.section == nullptr) {
    for (const auto& box : backend->boxes()) ADD_FAILURE() << box.text;
    EXPECT_EQ(Screen_ID_show, 1);
    EXPECT_EQ(Tp_Image.live(), 1 + c.main.gates);
    EXPECT_EQ(Tp_LineScr.live(), c.main.lines * c.main.segmentsPerLine);
    EXPECT_EQ(frmGE->imgObject.count(), 1 + Tp_Image.live());
    EXPECT_EQ(frmGE->LineConn.count(), 1 + Tp_LineScr.live());
    EXPECT_EQ(globLogMisc.find("is not shown"), std::string::npos) << globLogMisc;
    EXPECT_EQ(globLogMisc.find(kRoomCode), std::string::npos) << "the screen is drawn unrefused";
    return;
  }
  expectRefusedWith(text, c);
  EXPECT_EQ(T_Object_cur, 0) << "nothing of the refused file is in the project";
  EXPECT_EQ(T_Module_cur, 1);
}

// The benchmarks' largest sample as the program writes it: File > Open reads it without a box,
// a click on each module of the hierarchy tree shows that module's screen whole, and Next Clock
// ticks it (its chains of gates stay within what the preparation levels).
TEST_F(ScreenCapacityScenario, LargestSampleOpensAndShowsEveryScreen) {
  buildLargestSample();
  ASSERT_EQ(T_Object_cur, 20021);
  ASSERT_EQ(T_Signal_cur, 40000);
  ASSERT_EQ(T_Line_cur, 60000);
  writeFile("largest.tln", ImEx_ProjectFileText());
  globProjectChanged = 0;
  backend->answerNextFileDialog((folder / "largest.tln").string());
  frmMDI->mnu_File_OpenProject.raiseMenuClick();
  ASSERT_EQ(globOpenProjectOK, -1);
  waitForAlert();
  for (const auto& box : backend->boxes()) ADD_FAILURE() << box.text;
  EXPECT_EQ(T_Object_cur, 20021);
  EXPECT_EQ(Tp_Image.live(), kLargestSubModules);
  platform::input().clickTab(frmGE->tabLibHier, 3);  // the hierarchy tree
  for (std::int16_t module = 2; module <= 1 + kLargestSubModules; ++module) {
    platform::input().clickNode(frmGE->treeLHHier, "r" + std::to_string(module));
    ASSERT_EQ(Screen_ID_show, module);
    EXPECT_EQ(Tp_Image.live(), 1000) << module;
    EXPECT_EQ(Tp_LineScr.live(), 9000) << module;
    EXPECT_EQ(frmGE->LineConn.count(), 1 + 9000) << module;
  }
  platform::input().clickNode(frmGE->treeLHHier, "r1");
  EXPECT_EQ(Screen_ID_show, 1);
  EXPECT_EQ(Tp_Image.live(), kLargestSubModules);
  EXPECT_EQ(globLogMisc.find("is not shown"), std::string::npos) << globLogMisc;
  EXPECT_EQ(globSimulPrepFailed, 0);
  platform::input().clickButton(frmGE->cmdSimul[0]);
  EXPECT_EQ(SysClock_NumOfClk, 1);
  EXPECT_EQ(backend->endedWith(), -1);
}

INSTANTIATE_TEST_SUITE_P(Files, ScreenCapacityScenario, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Adding on a screen at the mark ----

// How many times `text` stands in the misc log.
int miscCount(const std::string& text) {
  int count = 0;
  for (std::size_t at = globLogMisc.find(text); at != std::string::npos;
       at = globLogMisc.find(text, at + 1))
    ++count;
  return count;
}

enum class Gesture { kPalette, kLibraryTree, kAddModule, kBreakPoint, kEndLine };

struct MarkCase {
  const char* name;
  ScreenFill main;  // the main screen, beside the sub-module "Inner" in slot 1
  Gesture gesture;
  int times;  // the gesture made this many times
};

// The right press of the signal pop-up falls on the first segment of the last line (a start
// segment no picture covers).
constexpr double kSegmentX = 700 + 15 * 600 + 150, kSegmentY = 700;

const MarkCase kMarkCases[] = {
    // 4095 pictures: once the first placement went on to 4096, the second ended the program.
    {"PaletteTwiceBelowTheLimit", {.gates = 4094, .firstSlot = 2}, Gesture::kPalette, 2},
    {"PaletteAtThePictureMark", {.gates = 3890, .firstSlot = 2}, Gesture::kPalette, 1},
    {"LibraryTreeAtThePictureMark", {.gates = 3890, .firstSlot = 2}, Gesture::kLibraryTree, 1},
    {"AddModuleAtThePictureMark", {.gates = 3890, .firstSlot = 2}, Gesture::kAddModule, 1},
    // 15568 segments: past the mark of 15564, within what the screen can show.
    {"BreakPointPastTheSegmentMark",
     {.gates = 1, .lines = 16, .segmentsPerLine = 973, .firstSlot = 2},
     Gesture::kBreakPoint,
     1},
    {"EndLinePastTheSegmentMark",
     {.gates = 1, .lines = 16, .segmentsPerLine = 973, .firstSlot = 2},
     Gesture::kEndLine,
     1},
};

class AddingAtTheMark : public ScreenFiles, public ::testing::WithParamInterface<MarkCase> {
 protected:
  // The case's file written and opened through File > Open, its start-up boxes gone.
  void openCase(const ScreenFill& main) {
    writeCase({.name = "mark",
               .main = main,
               .inner = {.screen = 2, .module = 2},
               .addModule = false,
               .section = nullptr,
               .record = 0,
               .reason = nullptr},
              "mark.tln");
    backend->answerNextFileDialog((folder / "mark.tln").string());
    frmMDI->mnu_File_OpenProject.raiseMenuClick();
    ASSERT_EQ(globOpenProjectOK, -1);
    waitForAlert();
    backend->clearBoxes();
    ASSERT_EQ(Screen_ID_show, 1);
  }
  void make(Gesture gesture) {
    FrmGE& ge = *frmGE;
    switch (gesture) {
      case Gesture::kPalette:
        platform::input().clickTab(ge.tabLibHier, 2);
        platform::input().clickAt(ge.imgLHLibList[1], 20, 20);  // K-AND2
        backend->advance(80);
        break;
      case Gesture::kLibraryTree:
        platform::input().clickTab(ge.tabLibHier, 1);
        platform::input().clickNode(ge.treeLHLibList, "k001");
        break;
      case Gesture::kAddModule:
        backend->answerNextFileDialog(KEL_TEST_DATA_DIR "/showcase_counter.tln");
        frmMDI->mnu_Project_AddModuleWoPorts.raiseMenuClick();
        break;
      case Gesture::kBreakPoint:
      case Gesture::kEndLine:
        platform::input().key(ge, platform::kKeyF6);  // Move Signal
        backend->chooseNextPopupItem(gesture == Gesture::kBreakPoint ? "mnu_PM_Signal_NewBreakPoint"
                                                                     : "mnu_PM_Signal_NewEndLine");
        platform::input().clickAt(ge.picHW, kSegmentX, kSegmentY, platform::kRightButton);
        break;
    }
    waitForAlert();  // the room message's alert holds the editor until it goes
  }
};

TEST_P(AddingAtTheMark, IsRefusedWithTheRoomMessageAndChangesNothing) {
  const MarkCase& c = GetParam();
  openCase(c.main);
  EXPECT_EQ(miscCount(kRoomCode), 0) << "the screen is drawn unrefused";
  const std::int32_t pictures = Tp_Image.live();
  const std::int32_t segments = Tp_LineScr.live();
  const std::int32_t objects = T_Object.live();
  const std::int32_t modules = T_Module.live();
  const std::string path = T_Line[T_Line_cur].Putanja;
  globProjectChanged = 0;
  for (int k = 0; k < c.times; ++k) EXPECT_NO_THROW(make(c.gesture));
  EXPECT_EQ(backend->endedWith(), -1) << "the program ended";
  EXPECT_EQ(miscCount(kRoomCode), c.times) << globLogMisc;
  EXPECT_EQ(Tp_Image.live(), pictures);
  EXPECT_EQ(Tp_LineScr.live(), segments);
  EXPECT_EQ(T_Object.live(), objects);
  EXPECT_EQ(T_Module.live(), modules);
  EXPECT_EQ(T_Line[T_Line_cur].Putanja, path);
  EXPECT_EQ(globProjectChanged, 0) << "a refused edit leaves the project unchanged";
}

INSTANTIATE_TEST_SUITE_P(Gestures, AddingAtTheMark, ::testing::ValuesIn(kMarkCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A screen at the picture mark: the placement is refused until a deletion takes it back under the
// mark, then the next one is placed.
TEST_F(AddingAtTheMark, ADeletionBringsTheScreenBackUnderTheMark) {
  openCase({.gates = 3890, .firstSlot = 2});
  make(Gesture::kPalette);
  EXPECT_EQ(miscCount(kRoomCode), 1);
  ASSERT_EQ(Tp_Image.live(), 3891);
  // A gate at the top of the grid, beside the sub-module, deleted from its pop-up.
  const platform::Image& gate = frmGE->imgObject[5];
  frmMDI->mnu_Project_DelObjConfirm.raiseMenuClick();  // no question
  backend->chooseNextPopupItem("mnu_PM_Object_DeleteObject");
  platform::input().pressAt(frmGE->picHW, gate.left() + 100, gate.top() + 100,
                            platform::kRightButton);
  ASSERT_EQ(Tp_Image.live(), 3890);
  make(Gesture::kPalette);
  EXPECT_EQ(miscCount(kRoomCode), 1);
  EXPECT_EQ(Tp_Image.live(), 3891);
  EXPECT_EQ(backend->endedWith(), -1);
}

}  // namespace
}  // namespace kel::testing
