// Placing components in the real program on the Qt backend: the palette at its top and scrolled
// to the special objects, then eleven components and a sub-module placed from it, the sub-module
// listed in the hierarchy. With KEL_SCREENSHOT_DIR set (a virtual X server) the screens are saved
// as palette-top.png, palette-special.png and placed-components.png.
#include <gtest/gtest.h>

#include <QWidget>

#include "app/startup.h"
#include "app/startup_values.h"
#include "core/editor_window_values.h"
#include "core/tables_design.h"
#include "core/tables_work.h"
#include "editor/frm_ge.h"
#include "program_fixture.h"

namespace kel::platform {
namespace {

constexpr int kPaletteTab = 2;
constexpr int kHierarchyTab = 3;
constexpr int kSubModuleRow = 62;

class PlacementScreens : public ProgramOnQt {
 protected:
  // A click on palette picture `row`, then the moment the hold timer keeps the next click away.
  static void clickPicture(int row) {
    input().clickAt(frmGE->imgLHLibList[row], 30, 30);
    runEventsUntil([] { return !frmGE->TimerHold.running(); });
  }
};

TEST_F(PlacementScreens, PaletteAndTheScreenAfterElevenPlacementsAndASubModule) {
  RunKelvatra({});
  ASSERT_TRUE(runEventsUntil([] { return globSplashDone == -1; }));
  ASSERT_TRUE(runEventsUntil([] { return !frmGE->TimerHold.running(); }, 10000));
  FrmGE& ge = *frmGE;
  input().clickTab(ge.tabLibHier, kPaletteTab);
  runEventsUntil([] { return false; }, 200);
  saveScreen("palette-top");

  // Gates of the first lines, then what is in view at the palette's end besides the sub-module.
  for (const int row : {1, 2, 3, 4, 22, 25, 26, 29}) clickPicture(row);
  ScrollBar& bar = ge.scrLHLibListV;
  input().scrollTo(bar, bar.max());
  runEventsUntil([] { return false; }, 200);
  saveScreen("palette-special");
  for (int row = 54, placed = 0; row <= 66 && placed < 3; ++row) {
    const Image& picture = ge.imgLHLibList[row];
    if (row == kSubModuleRow || picture.top() < 0 ||
        picture.top() + picture.height() > ge.picLHLibList.height())
      continue;
    clickPicture(row);
    ++placed;
  }
  ASSERT_EQ(T_Object.live(), 11);
  clickPicture(kSubModuleRow);
  ASSERT_EQ(T_Object[T_Object_LastIDX].ID_T_TObj, 1);
  const std::int16_t module = T_Object[T_Object_LastIDX].Grupa;
  input().clickTab(ge.tabLibHier, kHierarchyTab);
  EXPECT_TRUE(ge.treeLHHier.exists("r" + std::to_string(module)));
  runEventsUntil([] { return false; }, 300);
  saveScreen("placed-components");
}

}  // namespace
}  // namespace kel::platform
