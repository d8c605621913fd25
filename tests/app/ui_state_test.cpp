// The enabling and disabling of the user interface around simulation runs and dialogs, the
// pop-up menu request and the pointer routines.
#include "app/ui_state.h"

#include <gtest/gtest.h>

#include "kelvatra_fixture.h"

namespace kel::testing {
namespace {

// Checks on the real editor window that controls and top menus switch off for a simulation run or
// an open dialog and come back afterwards, and that a pop-up request resets the pointer. The tests
// call the free routines directly, then read the resulting state from the forms and globals.
class UiState : public KelvatraTest {
 protected:
  void SetUp() override {
    KelvatraTest::SetUp();
    startAndIdle();
    // Taken after the start-up, so the tests read the window as the started program left it.
    ge = &frmGE.get();
  }
  // A false result proves that every top menu is off; a true one proves only that some menu is on,
  // so the enabled checks loop over the menus instead.
  bool anyMenuEnabled() {
    for (platform::MenuItem* menu : frmMDI->topMenus())
      if (menu->enabled()) return true;
    return false;
  }
  FrmGE* ge = nullptr;
};

TEST_F(UiState, NextClockDisablesRunAndStopPictureAndEnableRestoresThem) {
  // With -1 as second argument Run and its stop picture go grey too; with 0, as in the next test,
  // they stay usable during the run.
  Taster_EnDis_forRunSimulation("Disable", -1);
  EXPECT_EQ(globSimulControlsEnabled, 0);
  EXPECT_FALSE(ge->cmdSimul[0].enabled());
  EXPECT_FALSE(ge->cmdSimul[1].enabled());
  EXPECT_FALSE(ge->picRunSimul[1].enabled());
  EXPECT_TRUE(ge->toolSimul.button(9).enabled);
  EXPECT_FALSE(ge->picCanvas[0].enabled());
  EXPECT_FALSE(ge->tabControl[2].enabled());
  EXPECT_TRUE(ge->frmToolbars[3].enabled());  // the simulation toolbar stays usable
  EXPECT_FALSE(anyMenuEnabled());
  Taster_EnDis_forRunSimulation("Enable", -1);
  EXPECT_EQ(globSimulControlsEnabled, -1);
  EXPECT_TRUE(ge->cmdSimul[1].enabled());
  EXPECT_TRUE(ge->picRunSimul[1].enabled());
  EXPECT_TRUE(ge->picCanvas[0].enabled());
  for (platform::MenuItem* menu : frmMDI->topMenus()) EXPECT_TRUE(menu->enabled());
  // Enable does not switch on the whole toolbar: these four buttons are still off afterwards.
  for (int button : {3, 4, 7, 15}) EXPECT_FALSE(ge->toolSimul.button(button).enabled);
}

TEST_F(UiState, RunKeepsRunAndStopPictureAndGivesBackSavedStates) {
  ge->frmNavigation.setEnabled(false);  // disabled before the run
  Taster_EnDis_forRunSimulation("Disable", 0);
  EXPECT_TRUE(ge->cmdSimul[1].enabled());
  EXPECT_TRUE(ge->picRunSimul[1].enabled());
  EXPECT_FALSE(ge->cmdSimul[0].enabled());
  Taster_EnDis_forRunSimulation("Enable", 0);
  // Enable gives back the state found at Disable: the frame that was off stays off, while the
  // library frame, on before, returns.
  EXPECT_FALSE(ge->frmNavigation.enabled());
  EXPECT_TRUE(ge->frmLibHier.enabled());
  EXPECT_TRUE(ge->cmdSimul[0].enabled());
}

TEST_F(UiState, DialogWordsSwitchTheSevenMenus) {
  Taster_EnDis_forOpenDialog("Disable");
  EXPECT_FALSE(anyMenuEnabled());
  // The menus are already off here, so this shows that a word other than "Enable" does not switch
  // them on.
  Taster_EnDis_forOpenDialog("anything");
  EXPECT_FALSE(anyMenuEnabled());
  Taster_EnDis_forOpenDialog("Enable");
  for (platform::MenuItem* menu : frmMDI->topMenus()) EXPECT_TRUE(menu->enabled());
}

TEST_F(UiState, UnknownPopUpShowsNothingAndResetsThePointer) {
  Taster_MousePointer_Hourglass();
  EXPECT_EQ(ge->picHW.mousePointer(), 11);
  EXPECT_EQ(frmMDI->mousePointer(), 11);
  Taster_ShowPopupMenu("frmMDI.mnu_Nothing", -1);
  // The flag is set even though the unknown name shows no menu.
  EXPECT_EQ(globPopupMenuOpen, -1);
  EXPECT_EQ(ge->mousePointer(), 0);
  EXPECT_TRUE(backend->popups().empty());
  Taster_ShowPopupMenu("frmMDI.mnu_PM_Canvas", -1);
  // A count of one also confirms that the unknown name added no pop-up.
  ASSERT_EQ(backend->popups().size(), 1u);
}

}  // namespace
}  // namespace kel::testing
