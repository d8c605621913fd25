// A component placed from the palette survives File > Save Project As, File > Open Project and
// Save Project As again, with every screen shown between: for every picture of the palette, the
// two files hold the same bytes.
// After the gestures of a table of cases, the save made straight after them and the save after
// Open and a look at every screen hold the same text but for what Open sets anew by design
// (comparableSave). The names that follow their sources across the hidden structures of undefined
// IN ports come back too.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "files/module_import.h"
#include "files/project_state.h"
#include "platform/input.h"
#include "tests/app/canvas_scenario_fixture.h"
#include "tests/app/comparable_save.h"
#include "tests/common/every_screen.h"
#include "tests/common/text_difference.h"

namespace kel::testing {
namespace {

constexpr int kPaletteTab = 2;

class SaveOpenSaveScenario : public CanvasScenario {
 protected:
  // Scrolls the palette until picture `row` shows whole, and clicks it; the hold timer keeps the
  // next click away for 80 ms.
  void clickPalettePicture(int row) {
    FrmGE& ge = *frmGE;
    const platform::Image& picture = ge.imgLHLibList[row];
    platform::ScrollBar& bar = ge.scrLHLibListV;
    for (int value = bar.min(); value <= bar.max(); ++value) {
      platform::input().scrollTo(bar, value);
      if (picture.top() >= 0 && picture.top() + picture.height() <= ge.picLHLibList.height()) break;
    }
    platform::input().clickAt(ge.imgLHLibList[row], 20, 20);
    backend->advance(80);
  }
  std::string saveAs(const std::string& name) {
    backend->answerNextFileDialog((folder / name).string());
    backend->answerNextBox(platform::kAnsYes);  // replacing the file of the last picture
    frmMDI->mnu_File_SaveProjectAs.raiseMenuClick();
    EXPECT_EQ(globSaveProjectOK, -1);
    return fileBytes(folder / name);
  }
  void open(const std::string& name) {
    backend->answerNextFileDialog((folder / name).string());
    frmMDI->mnu_File_OpenProject.raiseMenuClick();
    ASSERT_EQ(globOpenProjectOK, -1);
    waitForAlert();
  }
};

TEST_F(SaveOpenSaveScenario, EveryPalettePictureSavesTheSameAfterOpen) {
  FrmGE& ge = *frmGE;
  platform::input().clickTab(ge.tabLibHier, kPaletteTab);
  int placed = 0;
  for (const int row : ge.imgLHLibList.indexes()) {
    if (row == 0) continue;
    backend->answerNextBox(platform::kAnsNo);  // the last picture's project need not be kept
    frmMDI->mnu_File_NewProject.raiseMenuClick();
    waitForAlert();
    platform::input().clickTab(ge.tabLibHier, kPaletteTab);
    clickPalettePicture(row);
    if (T_Object.live() != 1) continue;  // a picture that places nothing by itself
    ++placed;
    const std::string first = saveAs("first.tln");
    open("first.tln");
    showEveryScreen();
    const std::string second = saveAs("second.tln");
    EXPECT_TRUE(first == second) << "palette picture " << row << " (type "
                                 << std::as_const(T_Object)[T_Object_LastIDX].ID_T_TObj
                                 << ") saves otherwise after Open: "
                                 << firstDifferentLine(first, second);
    backend->clearBoxes();
  }
  EXPECT_GT(placed, 60);
}

// --- After other gestures ---------------------------------------------------------------------

class SaveOpenSaveAfterGestures;

// A design whose structures behind undefined IN ports are not in line with each other: drawing
// its main screen gives the inner structure the outer one's inversion marks, and a screen change
// gives its port signals (stored as REQ_P and RIN_P) the names of their structures' IN-port
// signals.
constexpr const char* kUnsettled = "undefined_ports_fed_from_outside.tln";
// One structure behind an undefined IN port, its port signal stored under a name of its own.
constexpr const char* kOneStructure = "undefined_port_one_structure.tln";
// The showcase's state label sits on the only segment of the line drawn last on its screen.
constexpr const char* kShowcase = "showcase_counter.tln";

struct GestureCase {
  const char* name;
  const char* design;  // the tests/data design opened first; nullptr: the start-up project
  void (*gestures)(SaveOpenSaveAfterGestures&);  // nullptr: none
};

class SaveOpenSaveAfterGestures : public SaveOpenSaveScenario,
                                  public ::testing::WithParamInterface<GestureCase> {
 public:
  // The signal pop-up's item `item` on the segment at (x, y), in the Move Signal mode (F6).
  void signalItem(const char* item, double x, double y) {
    platform::input().keyDown(*frmGE, platform::kKeyF6);
    rightPressChoosing(frmGE->picHW, x, y, item);
    backend->advance(300);
  }
  // Project > Add Module/SubModule with or without ports of a tests/data design.
  void addModule(bool withPorts, const char* design) {
    backend->answerNextFileDialog(dataCopy(design));
    frmMDI->mnu_Project.raiseMenuClick();
    (withPorts ? frmMDI->mnu_Project_AddModuleWPorts : frmMDI->mnu_Project_AddModuleWoPorts)
        .raiseMenuClick();
    ASSERT_EQ(globImportModuleOK, -1);
    waitForAlert();
  }
  // The object pop-up's Replace item `item` on picture `picture`, with a tests/data design.
  void replaceSubModule(int picture, const char* item, const char* design) {
    backend->answerNextFileDialog(dataCopy(design));
    rightPressChoosing(frmGE->imgObject[picture], 100, 100, item);
    ASSERT_EQ(globImportModuleOK, -1);
    waitForAlert();
  }
  // A right press on the line of REQ at the top of the main screen and Edit of its name label:
  // the box opens with the name, and the new name (if any) is pasted over it. The box is left
  // open.
  void editReqName(const std::string& name = "") {
    FrmGE& ge = *frmGE;
    backend->chooseNextPopupItem("mnu_PM_Signal_EditLSN");
    platform::input().pressAt(ge.picHW, 750, 600, platform::kRightButton);
    platform::TextBox& box = ge.txtEditLabel;
    ASSERT_TRUE(box.visible());
    ASSERT_EQ(box.text(), "REQ");
    if (name.empty()) return;
    box.setSelStart(0);
    box.setSelLength(static_cast<int>(box.text().size()));
    platform::input().paste(box, name);
  }
  // The same edit, closed by Enter.
  void renameReq(const std::string& name) {
    ASSERT_NO_FATAL_FAILURE(editReqName(name));
    platform::input().key(*frmGE, platform::kKeyReturn);
    ASSERT_FALSE(frmGE->txtEditLabel.visible());
  }

 protected:
  // A copy of a tests/data design in the test's folder, made once.
  std::string dataCopy(const char* design) {
    const std::filesystem::path copy = folder / design;
    if (!std::filesystem::exists(copy)) {
      std::filesystem::copy_file(std::filesystem::path(KEL_TEST_DATA_DIR) / design, copy);
    }
    return copy.string();
  }
};

const GestureCase kGestureCases[] = {
    // Opened as stored: Open settles the port signals' names as it reads.
    {"OpenedAsStored", kOneStructure, nullptr},
    {"OpenedAsStoredWithAPortModule", kUnsettled, nullptr},
    // A break point gives the first line two new segments, an end line the seventh one: the
    // line of the state label comes after them in drawing order, so that drawing the screen from
    // the file gives the label's segment another index than the edit gave it.
    {"BreakPointBeforeAStateLabel", kShowcase,
     [](SaveOpenSaveAfterGestures& t) { t.signalItem("mnu_PM_Signal_NewBreakPoint", 2700, 1888); }},
    {"NewEndLineBeforeAStateLabel", kShowcase,
     [](SaveOpenSaveAfterGestures& t) { t.signalItem("mnu_PM_Signal_NewEndLine", 10600, 3688); }},
    // The added module's screens are not shown by the gesture.
    {"ModuleAddedWithoutPorts", nullptr,
     [](SaveOpenSaveAfterGestures& t) { t.addModule(false, kUnsettled); }},
    {"ModuleAddedWithPorts", nullptr,
     [](SaveOpenSaveAfterGestures& t) { t.addModule(true, kUnsettled); }},
    {"OneStructureAddedAsAModule", nullptr,
     [](SaveOpenSaveAfterGestures& t) { t.addModule(false, kOneStructure); }},
    {"SubModuleReplaced", kShowcase,
     [](SaveOpenSaveAfterGestures& t) {
       t.replaceSubModule(7, "mnu_PM_Object_SubModule_ReplaceMod_woConn", kUnsettled);
     }},
    {"InPortSignalRenamed", kUnsettled,
     [](SaveOpenSaveAfterGestures& t) {
       showEveryScreen();
       t.renameReq("GO");
     }},
    // The box of the name label is still open when File > Save Project As is chosen, with the
    // name as it was or with a new one: closed, it would pass the names and inversion marks on
    // along the structure and the clone behind it.
    {"InPortSignalNameLeftInEdit", kOneStructure,
     [](SaveOpenSaveAfterGestures& t) { t.editReqName(); }},
    {"InPortSignalRenamedLeftInEdit", kOneStructure,
     [](SaveOpenSaveAfterGestures& t) { t.editReqName("GO"); }},
};

TEST_P(SaveOpenSaveAfterGestures, SavesTheSameAfterOpen) {
  const GestureCase& c = GetParam();
  if (c.design != nullptr) openDesign(dataCopy(c.design));
  if (c.gestures != nullptr) {
    ASSERT_NO_FATAL_FAILURE(c.gestures(*this));
  }
  const std::string first = saveAs("first.tln");
  open("first.tln");
  showEveryScreen();
  const std::string second = saveAs("second.tln");
  EXPECT_EQ(firstDifferentLine(comparableSave(first), comparableSave(second)), "");
  // Saved again with no gesture between, the design Open read gives the same bytes.
  const std::string third = saveAs("third.tln");
  EXPECT_EQ(firstDifferentLine(second, third), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveOpenSaveAfterGestures, ::testing::ValuesIn(kGestureCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kel::testing
