// Object properties and the generator dialog in the real program on the Qt backend: the Object
// Properties dialog of a gate (no stored values) and of a register (the Stored Value Manager),
// and the generator dialog as "Constant" and as "Counter". The pop-up menu runs modally on Qt, so
// the items are run as the menu runs them, after the preparation a right press does. With
// KEL_SCREENSHOT_DIR set (a virtual X server) the screens are saved as object-properties-gate.png,
// object-properties-register.png, generator-constant.png and generator-counter.png.
#include <gtest/gtest.h>

#include "commands/command_table.h"
#include "commands/component_placement.h"
#include "core/editor_window_values.h"
#include "core/tables_design.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "dialog/frm_dialog.h"
#include "editor/click_analysis.h"
#include "editor/frm_ge.h"
#include "program_fixture.h"

namespace kel::platform {
namespace {

class ObjectPropertiesScreens : public ProgramOnQt {
 protected:
  void SetUp() override {
    ProgramOnQt::SetUp();
    startAndIdle();
  }
  // Places a component by its type code and prepares its pop-up menu as a right press does.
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

TEST_F(ObjectPropertiesScreens, AGateAndARegister) {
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

TEST_F(ObjectPropertiesScreens, TheGeneratorDialogAsConstantAndAsCounter) {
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
