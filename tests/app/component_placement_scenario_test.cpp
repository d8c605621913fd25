// Placing components in the running program, as the user does it: palette pictures and library
// tree nodes clicked, the palette scrolled to the special objects, a row of placements cascading
// down the canvas, and a sub-module from the library that appears in the hierarchy and opens.
#include <cstdint>
#include <string>

#include "app/kelvatra_fixture.h"
#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_work.h"
#include "editor/hold_timer.h"
#include "platform/input.h"

namespace kel::testing {
namespace {

constexpr int kPaletteTab = 2;
constexpr int kHierarchyTab = 3;
constexpr int kTreeTab = 1;
constexpr int kAnd2Row = 1;
constexpr int kSubModuleRow = 62;

class PlacementScenario : public KelvatraTest {
 protected:
  void SetUp() override {
    KelvatraTest::SetUp();
    startAndIdle();
    backend->clearBoxes();
    ge = &frmGE.get();
    waitForAlert();
  }
  static platform::Input& input() { return platform::input(); }
  // A click on a palette picture, and the 80 ms the hold timer keeps the next one away.
  void clickPicture(int row) {
    input().clickAt(ge->imgLHLibList[row], 20, 20);
    backend->advance(80);
  }
  static std::int16_t lastType() { return T_Object[T_Object_LastIDX].ID_T_TObj; }
  static const ScrObjRecord& lastPlacement() { return Ti_ScrObj[Ti_ScrObj_LastIDX]; }

  FrmGE* ge = nullptr;
};

TEST_F(PlacementScenario, ElevenPaletteClicksCascadeAndTheEleventhLandsOnTheFirst) {
  input().clickTab(ge->tabLibHier, kPaletteTab);
  for (int k = 0; k < 11; ++k) {
    clickPicture(kAnd2Row);
    ASSERT_EQ(lastType(), 106);
    const std::int32_t at = 500 + 250 * (k % 10);
    EXPECT_EQ(lastPlacement().Left, at);
    EXPECT_EQ(lastPlacement().Top, at);
    const platform::Image& picture = ge->imgObject[lastPlacement().ImageIDX];
    EXPECT_TRUE(picture.visible());
    EXPECT_EQ(picture.left(), at);
    EXPECT_EQ(globSelObjImageIDX, lastPlacement().ImageIDX);
  }
  EXPECT_EQ(T_Object.live(), 11);
  EXPECT_EQ(globProjectChanged, -1);
}

TEST_F(PlacementScenario, TreeNodesPlaceTheirComponentAndGroupsNothing) {
  input().clickTab(ge->tabLibHier, kTreeTab);
  globProjectChanged = 0;
  input().clickNode(ge->treeLHLibList, "k100");  // the "K-AND" family
  EXPECT_EQ(T_Object.live(), 0);
  EXPECT_EQ(globProjectChanged, 0);
  input().clickNode(ge->treeLHLibList, "k001");
  ASSERT_EQ(T_Object.live(), 1);
  EXPECT_EQ(lastType(), 106);
  EXPECT_EQ(globProjectChanged, -1);
}

// Scrolled to its end the palette shows the special objects; the sub-module placed from there is
// a node of the hierarchy, and a click on the node shows its empty screen.
TEST_F(PlacementScenario, SubModuleFromTheScrolledPaletteOpensFromTheHierarchy) {
  input().clickTab(ge->tabLibHier, kPaletteTab);
  platform::ScrollBar& bar = ge->scrLHLibListV;
  input().scrollTo(bar, bar.max());
  const platform::Image& special = ge->imgLHLibList[kSubModuleRow];
  EXPECT_GE(special.top(), 0);
  EXPECT_LE(special.top() + special.height(), ge->picLHLibList.height());
  clickPicture(kSubModuleRow);
  ASSERT_EQ(lastType(), 1);
  const std::int16_t module = T_Object[T_Object_LastIDX].Grupa;
  ASSERT_GT(module, 1);
  EXPECT_EQ(T_Module[module].ID_T_Module, 1);

  input().clickTab(ge->tabLibHier, kHierarchyTab);
  const std::string key = "r" + std::to_string(module);
  ASSERT_TRUE(ge->treeLHHier.exists(key));
  input().clickNode(ge->treeLHHier, key);
  EXPECT_EQ(Screen_ID_show, module);
  EXPECT_EQ(Module_ID_show, module);
}

}  // namespace
}  // namespace kel::testing
