// The module properties in the real program on the Qt backend, over the showcase counter: the
// dialog for the Half Adder's symbol, the symbol after scale 200 and the title moved to the
// top-left corner, and the main module's dialog. The pop-up menu runs modally on Qt, so the items
// are run as the menu runs them, on the selection a right press leaves. With KEL_SCREENSHOT_DIR
// set (a virtual X server) the screens are saved as module-properties-symbol.png,
// module-properties-symbol-before.png, module-properties-symbol-after.png and
// module-properties-main.png.
#include <gtest/gtest.h>

#include "commands/command_table.h"
#include "core/editor_window_values.h"
#include "core/tables_design.h"
#include "core/tables_work.h"
#include "dialog/frm_dialog.h"
#include "editor/click_analysis.h"
#include "editor/frm_ge.h"
#include "program_fixture.h"
#include "simulation/run_control.h"

namespace kel::platform {
namespace {

constexpr std::int16_t kHalfAdder = 7;  // the Half Adder's picture and object

class ModulePropertiesScreens : public ProgramOnQt {
 protected:
  void SetUp() override {
    ProgramOnQt::SetUp();
    startAndIdle();
    importShowcasePrepared();
  }
  static void settle() { runEventsUntil([] { return false; }, 300); }
  static void selectHalfAdder() {
    globSelObjImageIDX = kHalfAdder;
    imgObject_MouseDown_mnu_PM_Object_SelectObject(kHalfAdder, kHalfAdder);
  }
};

TEST_F(ModulePropertiesScreens, SymbolDialogAndTheSymbolChanged) {
  // The Half Adder's outputs freed, so that its width may change.
  for (std::int32_t row = 1; row <= Tp_SpSMC.cur; ++row)
    if (Tp_SpSMC.isLive(row) && Tp_SpSMC[row].Tip == 1) Tp_SpSMC[row].PZauzet = 0;
  selectHalfAdder();
  T_Module[2].locDesc = "Adds two bits.\r\nSum and carry out.";
  runCommand("mnu_PM_Object_Properties");
  ASSERT_TRUE(frmDialog.isLoaded());
  ASSERT_EQ(globDialogMode, "Canvas_SubModuleProp");
  settle();
  saveScreen("module-properties-symbol");
  frmDialog->CancelButton_Click();
  settle();
  saveScreen("module-properties-symbol-before");

  const double width = frmGE->imgObject[kHalfAdder].width();
  selectHalfAdder();
  runCommand("mnu_PM_Object_Properties");
  ASSERT_TRUE(frmDialog.isLoaded());
  frmDialog->txtMM[3].setText("200");
  frmDialog->optLabelMM[1].setValue(true);
  frmDialog->OKButton_Click();
  settle();
  EXPECT_DOUBLE_EQ(frmGE->imgObject[kHalfAdder].width(), 2 * width);
  saveScreen("module-properties-symbol-after");
}

TEST_F(ModulePropertiesScreens, MainModuleDialog) {
  T_Module[1].locDesc = "A three-bit counter.";
  runCommand("mnu_PM_Canvas_MainModule");
  ASSERT_TRUE(frmDialog.isLoaded());
  ASSERT_EQ(globDialogMode, "Canvas_MainModule");
  settle();
  saveScreen("module-properties-main");
  frmDialog->CancelButton_Click();
}

}  // namespace
}  // namespace kel::platform
