// The width, generator and object properties dialogs in the real program on the Qt backend: the
// Expand Connectors dialog for a gate and for a memory, a generator before and after Switch Value,
// its function dialog as "Constant" and as "Counter", and Object Properties of a gate and of a
// register. The pop-up menu runs modally on Qt, so the items are run as the menu runs them, on the
// selection the placement leaves. With KEL_SCREENSHOT_DIR set (a virtual X server) the screens are
// saved as expand-connectors-gate.png, expand-connectors-memory.png, generator-before-switch.png,
// generator-after-switch.png, generator-function.png, generator-constant.png,
// generator-counter.png, object-properties-gate.png and object-properties-register.png.
#include <gtest/gtest.h>

#include "app/startup.h"
#include "app/startup_values.h"
#include "commands/command_table.h"
#include "core/editor_window_values.h"
#include "core/tables_design.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "dialog/frm_dialog.h"
#include "editor/click_analysis.h"
#include "editor/component_placement.h"
#include "editor/frm_ge.h"
#include "program_fixture.h"

namespace kel::platform {
namespace {

constexpr int kPropertiesTab = 5;

class WidthGeneratorScreens : public ProgramOnQt {
 protected:
  void SetUp() override {
    ProgramOnQt::SetUp();
    startAndIdle();
  }
  // Places a component by its type code; it stays selected, its pop-up menu prepared as a right
  // press prepares it.
  static std::int32_t place(std::int16_t type) {
    Taster_IzborKola_Click(std::to_string(type), "Indeks", 0, -1);
    runEventsUntil([] { return !frmGE->TimerHold.running(); });
    const std::int16_t picture = Ti_ScrObj[Ti_ScrObj_LastIDX].ImageIDX;
    const std::int32_t object = Ti_ScrObj[Ti_ScrObj_LastIDX].ID_T_Obj;
    globSelObjImageIDX = picture;
    imgObject_MouseDown_mnu_PM_Object_SelectObject(object, picture);
    return object;
  }
  static void settle() {
    runEventsUntil([] { return false; }, 300);
  }
};

TEST_F(WidthGeneratorScreens, ExpandConnectorsForAGateAndForAMemory) {
  place(106);
  runCommand("mnu_PM_Object_ExpandConn");
  ASSERT_TRUE(frmDialog.isLoaded());
  settle();
  saveScreen("expand-connectors-gate");
  frmDialog->CancelButton_Click();
  place(kTypeMemory);
  runCommand("mnu_PM_Object_ExpandConn");
  ASSERT_TRUE(frmDialog.isLoaded());
  settle();
  saveScreen("expand-connectors-memory");
  frmDialog->CancelButton_Click();
}

TEST_F(WidthGeneratorScreens, AGeneratorSwitchedAndItsFunctionDialog) {
  const std::int32_t generator = place(kTypeGenerator);
  // The Properties pane shows the generator's output and parameter string.
  input().clickTab(frmGE->tabControl[1], kPropertiesTab);
  settle();
  saveScreen("generator-before-switch");
  runCommand("mnu_PM_Object_GeneratorSwitch");
  EXPECT_EQ(T_Object[generator].Stanje_Out, "1");
  settle();
  saveScreen("generator-after-switch");
  T_Object[generator].Stanje_In = "Inc,1,0,1,0";
  runCommand("mnu_PM_Object_GeneratorFn");
  ASSERT_TRUE(frmDialog.isLoaded());
  settle();
  saveScreen("generator-function");
  frmDialog->CancelButton_Click();
}

TEST_F(WidthGeneratorScreens, ObjectPropertiesOfAGateAndARegister) {
  const std::int32_t gate = place(106);
  T_Object[gate].Desc = "Enables the clock of the register";
  runCommand("mnu_PM_Object_Properties");
  ASSERT_TRUE(frmDialog.isLoaded());
  EXPECT_FALSE(frmDialog->frmObjectMngValue.visible());
  settle();
  saveScreen("object-properties-gate");
  frmDialog->CancelButton_Click();

  const std::int32_t reg = place(2111);
  T_Object[reg].ExpandConn = 12;
  T_Object[reg].Stanje_Out_ps = "0A5";
  T_Object[reg].Stanje_Out = "X";
  runCommand("mnu_PM_Object_Properties");
  ASSERT_TRUE(frmDialog.isLoaded());
  EXPECT_TRUE(frmDialog->frmObjectMngValue.visible());
  settle();
  saveScreen("object-properties-register");
  frmDialog->CancelButton_Click();
}

TEST_F(WidthGeneratorScreens, TheGeneratorDialogAsConstantAndAsCounter) {
  const std::int32_t generator = place(kTypeGenerator);
  T_Object[generator].ExpandConn = 8;
  T_Object[generator].Stanje_In = "Const,0,0,3C,00";
  runCommand("mnu_PM_Object_GeneratorFn");
  ASSERT_TRUE(frmDialog.isLoaded());
  settle();
  saveScreen("generator-constant");
  input().clickButton(frmDialog->optGenFunction[2]);
  EXPECT_EQ(frmDialog->height(), 4815);
  settle();
  saveScreen("generator-counter");
  frmDialog->CancelButton_Click();
}

}  // namespace
}  // namespace kel::platform
