// A component placed from the palette survives File > Save Project As, File > Open Project and
// Save Project As again: for every picture of the palette, the two files hold the same bytes.
#include <gtest/gtest.h>

#include <string>

#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "files/project_state.h"
#include "platform/input.h"
#include "tests/app/canvas_scenario_fixture.h"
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

}  // namespace
}  // namespace kel::testing
