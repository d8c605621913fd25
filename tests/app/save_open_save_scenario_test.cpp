// A component placed from the palette survives File > Save Project As, File > Open Project and
// Save Project As again: for every picture of the palette, the two files hold the same bytes.
// The names that follow their sources across the hidden structures of undefined IN ports do too:
// after opening or adding such a design, or renaming a signal of it, the project saves the same
// once it was saved, opened and every screen shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "files/module_import.h"
#include "files/project_state.h"
#include "platform/input.h"
#include "tests/app/canvas_scenario_fixture.h"
#include "tests/common/every_screen.h"
#include "tests/common/param_names.h"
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
    const std::string second = saveAs("second.tln");
    EXPECT_TRUE(first == second) << "palette picture " << row << " (type "
                                 << std::as_const(T_Object)[T_Object_LastIDX].ID_T_TObj
                                 << ") saves otherwise after Open: "
                                 << firstDifferentLine(first, second);
    backend->clearBoxes();
  }
  EXPECT_GT(placed, 60);
}

// ---------------------------------------------------------------------------------------------
// Names across the structures of undefined IN ports. In the two designs the port signal of a
// structure (REQ_P, and RIN_P inside the Port Module) is stored under a name of its own, while a
// screen change gives it the names of the structure's IN-port signal.

class StructureNames;

struct StructureNamesCase {
  const char* name;
  const char* design;  // of tests/data
  bool added;          // Project > Add Module without ports into the new project, else File > Open
  std::function<void(StructureNames&)> gesture;  // after the start
};

class StructureNames : public SaveOpenSaveScenario,
                       public ::testing::WithParamInterface<StructureNamesCase> {
 public:
  // A right press on the line of REQ at the top of the main screen, Edit of its name label, the
  // new name pasted over the old, Enter.
  void renameReq(const std::string& name) {
    FrmGE& ge = *frmGE;
    backend->chooseNextPopupItem("mnu_PM_Signal_EditLSN");
    platform::input().pressAt(ge.picHW, 750, 600, platform::kRightButton);
    platform::TextBox& box = ge.txtEditLabel;
    ASSERT_TRUE(box.visible());
    ASSERT_EQ(box.text(), "REQ");
    box.setSelStart(0);
    box.setSelLength(static_cast<int>(box.text().size()));
    platform::input().paste(box, name);
    platform::input().key(ge, platform::kKeyReturn);
    ASSERT_FALSE(box.visible());
  }

 protected:
  void start(const StructureNamesCase& c) {
    const std::filesystem::path copy = folder / c.design;
    std::filesystem::copy_file(std::string(KEL_TEST_DATA_DIR) + "/" + c.design, copy);
    backend->answerNextFileDialog(copy.string());
    if (c.added) {
      frmMDI->mnu_Project.raiseMenuClick();
      frmMDI->mnu_Project_AddModuleWoPorts.raiseMenuClick();
      ASSERT_EQ(globImportModuleOK, -1);
    } else {
      frmMDI->mnu_File_OpenProject.raiseMenuClick();
      ASSERT_EQ(globOpenProjectOK, -1);
    }
    backend->advance(300);
    waitForAlert();
  }
};

const StructureNamesCase kStructureNamesCases[] = {
    {"OpenedAsStored", "undefined_port_one_structure.tln", false, {}},
    {"OpenedAsStoredWithAPortModule", "undefined_ports_fed_from_outside.tln", false, {}},
    {"AddedAsAModule", "undefined_port_one_structure.tln", true, {}},
    {"InPortSignalRenamed", "undefined_ports_fed_from_outside.tln", false,
     [](StructureNames& t) {
       showEveryScreen();
       t.renameReq("GO");
     }},
};

TEST_P(StructureNames, SaveTheSameAfterOpenAndEveryScreenShown) {
  const StructureNamesCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(start(c));
  if (c.gesture) {
    ASSERT_NO_FATAL_FAILURE(c.gesture(*this));
  }
  const std::string first = saveAs("first.tln");
  open("first.tln");
  showEveryScreen();
  const std::string second = saveAs("second.tln");
  EXPECT_EQ(firstDifferentLine(first, second), "");
  EXPECT_TRUE(backend->boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Designs, StructureNames, ::testing::ValuesIn(kStructureNamesCases),
                         [](const ::testing::TestParamInfo<StructureNamesCase>& info) {
                           return caseName(info.index, info.param.name);
                         });

}  // namespace
}  // namespace kel::testing
