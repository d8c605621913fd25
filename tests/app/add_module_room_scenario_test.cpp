// Project > Add Module with Ports and the sub-module's Replace on a screen whose port rows are
// full: four symbols of 4096 ports each take all 16384 of them, each added whole. A fifth of the
// same module, or a replacement of one by it, is refused with the room message before anything
// is placed, and leaves the project as it was: the same saved bytes, the same hierarchy tree,
// the changed flag as it stood, and the command's flag saying not done.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "files/module_import.h"
#include "files/project_writer.h"
#include "tests/app/canvas_scenario_fixture.h"
#include "tests/common/test_folder.h"

namespace kel::testing {
namespace {

constexpr std::int32_t kPorts = 4096;
constexpr char kNoRoom[] =
    "There is not enough room in data structure for selected action. Operation is canceled.";

struct RefusedCase {
  const char* name;
  bool replace;  // the sub-module's pop-up Replace With ALL Connections, else Add Module
};

class AddModuleRoomScenario : public CanvasScenario,
                              public ::testing::WithParamInterface<RefusedCase> {
 protected:
  // A module file whose main module has kPorts ports, half of them IN; then a new project.
  std::string writePortModule() {
    for (std::int32_t k = 1; k <= kPorts; ++k) {
      const std::string name = "p" + std::to_string(k);
      EXPECT_TRUE(T_Signal_Insert(name, name, "", 1, "0", -1, -1, 0, 0, -5, k <= kPorts / 2 ? 1 : 2,
                                  std::to_string(k) + "." + name, 0, 0, 0, "", "", "", 0, 0, 0, -1,
                                  ""));
    }
    writeFile("wide.tln", ImEx_ProjectFileText());
    globProjectChanged = 0;
    frmMDI->mnu_File_NewProject.raiseMenuClick();
    waitForAlert();
    backend->clearBoxes();
    return (folder / "wide.tln").string();
  }
  void addWithPorts(const std::string& file) {
    backend->answerNextFileDialog(file);
    frmMDI->mnu_Project_AddModuleWPorts.raiseMenuClick();
    waitForAlert();
  }
  // File > Save Project As... to `name`; the bytes written.
  std::string saveAs(const std::string& name) {
    backend->answerNextFileDialog((folder / name).string());
    frmMDI->mnu_File_SaveProjectAs.raiseMenuClick();
    EXPECT_EQ(globSaveProjectOK, -1);
    waitForAlert();
    return fileBytes(folder / name);
  }
  static std::vector<std::string> hierarchy() { return frmGE->treeLHHier.keys(); }
};

TEST_P(AddModuleRoomScenario, RefusalLeavesTheProjectAsItWas) {
  const std::string file = writePortModule();
  for (int symbol = 1; symbol <= 4; ++symbol) {
    addWithPorts(file);
    ASSERT_EQ(globImportModuleOK, -1) << symbol;
    // Whole: every port has its row, its connector controls and its place in the port record.
    ASSERT_EQ(Tp_SpSMC_cur, symbol * kPorts);
    ASSERT_EQ(T_SpSM.live(), symbol);
    ASSERT_EQ(frmGE->lblSpSMConn.count(), 1 + symbol * kPorts);
  }
  ASSERT_TRUE(backend->boxes().empty()) << backend->boxes()[0].text;
  const std::string before = saveAs("before.tln");
  globLogMisc.clear();
  const std::vector<std::string> treeBefore = hierarchy();
  ASSERT_EQ(treeBefore.size(), 1u + 4u);

  if (GetParam().replace) {
    backend->answerNextFileDialog(file);
    // In the middle of the front symbol, clear of its title and its port captions.
    platform::Image& symbol = frmGE->imgObject[4];
    rightPressChoosing(symbol, symbol.width() / 2, 3000,
                       "mnu_PM_Object_SubModule_ReplaceMod_wConn");
  } else {
    addWithPorts(file);
  }
  waitForAlert();

  ASSERT_FALSE(miscLines().empty());
  EXPECT_NE(miscLines().front().find(kNoRoom), std::string::npos) << miscLines().front();
  EXPECT_EQ(globImportModuleOK, 0);
  EXPECT_EQ(globProjectChanged, 0);
  EXPECT_EQ(hierarchy(), treeBefore);
  EXPECT_EQ(frmGE->imgObject.count(), 1 + 4);
  EXPECT_EQ(frmGE->lblSpSMConn.count(), 1 + 4 * kPorts);
  EXPECT_TRUE(saveAs("after.tln") == before) << "the saved project changed";
}

INSTANTIATE_TEST_SUITE_P(Refusals, AddModuleRoomScenario,
                         ::testing::Values(RefusedCase{"AddModule", false},
                                           RefusedCase{"Replace", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kel::testing
