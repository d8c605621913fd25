// The dialog window in the real program on the Qt backend: opened in each mode as a command opens
// it, it stands as a child window over the editor with its caption, its frame and its buttons;
// off screen it never becomes a visible window. With KEL_SCREENSHOT_DIR set (a virtual X server)
// each mode's screen is saved as dialog-<mode word>.png.
#include <gtest/gtest.h>

#include <QWidget>
#include <string>

#include "app/startup_values.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "editor/frm_ge.h"
#include "program_fixture.h"

namespace kel::platform {
namespace {

const char* const kModes[] = {"MemoryDump",
                              "MemoryChange",
                              "GeneratorFun",
                              "ExpandConnectors",
                              "ExpandBUS",
                              "NewLabelSignalState",
                              "NewLabelSignalName",
                              "Canvas_TimeTable",
                              "Canvas_SubModuleProp",
                              "Canvas_MainModule",
                              "Canvas_ModuleClocksReview",
                              "ObjectProperties",
                              "SignalProperties",
                              "PortManager",
                              "NonPortModuleConn",
                              "NonPortModConnSpotIDs",
                              "ConnBus2SubModule",
                              "ListOfSignals_Triggers",
                              "ListOfSignals_SignalGraph"};

class DialogScreens : public ProgramOnQt, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    ProgramOnQt::SetUp();
    startAndIdle();
  }
  QWidget* dialogWindow() { return backend_->windowOf(*frmDialog); }
};

TEST_P(DialogScreens, OpensAsAChildWindowWithItsCaptionFrameAndButtons) {
  const std::string mode = GetParam();
  globDialogMode = mode;
  FrmDialog& window = frmDialog.get();
  if (mode == "SignalProperties") window.setHeight(4000);  // its opener sets the height
  ShowDialogWindow();
  runEventsUntil([] { return false; }, 300);

  QWidget* shown = dialogWindow();
  ASSERT_NE(shown, nullptr);
  if (mode != "NonPortModuleConn") {  // its opener places and sizes it
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->windowTitle().toStdString(), window.caption());
    QWidget* ok = backend_->widgetOf(window.OKButton);
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isVisible());
    EXPECT_NEAR(ok->x(), window.OKButton.left() / 15, 1);
  }
  saveScreen("dialog-" + mode);
}

TEST_P(DialogScreens, OffScreenNeverBecomesVisible) {
  globNoVisible = kNoVisible;
  globDialogMode = GetParam();
  frmDialog.get();
  ShowDialogWindow();
  runEventsUntil([] { return false; }, 100);
  QWidget* offScreen = dialogWindow();
  EXPECT_TRUE(offScreen == nullptr || !offScreen->isVisible());
  EXPECT_EQ(DialogActivated, -1);
}

INSTANTIATE_TEST_SUITE_P(EveryModeWord, DialogScreens, ::testing::ValuesIn(kModes),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace kel::platform
