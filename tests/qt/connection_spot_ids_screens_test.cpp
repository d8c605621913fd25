// The connection spot ID manager in the real program on the Qt backend: the main module with 70
// input spots, a few of them with a spot ID, opened through the canvas pop-up's slot and turned to
// page 2 of 2, a signal typed into the editor with a duplicate spot ID (red), and a signal index
// typed with the keyboard, whose current spot ID shows in "Spot ID:". With KEL_SCREENSHOT_DIR set
// (a virtual X server) the screens are saved as spot-ids-page-2.png and spot-ids-signal-typed.png.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <string>

#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "dialog/frm_dialog.h"
#include "modules/connection_spot_manager.h"
#include "platform/input.h"
#include "program_fixture.h"

namespace kel::platform {
namespace {

class SpotIDScreens : public ProgramOnQt {
 protected:
  void SetUp() override {
    ProgramOnQt::SetUp();
    startAndIdle();
    T_Module[1].SymbolTitle = "Counter Core";
    for (int i = 1; i <= 70; ++i) {
      const std::string name = "DataIn" + std::to_string(i);
      EXPECT_TRUE(T_Signal_Insert(name, name, "", static_cast<std::int16_t>(i % 3 == 0 ? 8 : 1),
                                  "0", -1, -1, 0, 0, 0, 0, "", 0, 0, 0, "", "", "",
                                  i % 5 == 0 ? 100 + i : 0, 0, 0, -1, ""));
      EXPECT_TRUE(T_Line_Insert("V", "V", 0, 0, 0, 0, T_Signal_LastIDX, 0, 0, 0,
                                "1500," + std::to_string(600 + 150 * i) + ",2000,,", "", 1, 0));
    }
  }
};

TEST_F(SpotIDScreens, ManagerOnPageTwoOfTwo) {
  Taster_mnu_PM_Object_SubModule_NonPortConnSpotIDs(0);
  runEventsUntil([] { return false; }, 200);
  FrmDialog& w = *frmDialog;
  ASSERT_TRUE(w.cmdNPMConnSpotID[0].enabled());
  input().clickButton(w.cmdNPMConnSpotID[0]);
  EXPECT_EQ(w.lblPom[103].caption(), "2/2");
  w.txtNPMConnSpotID_Editor[0].setText("70");
  w.txtNPMConnSpotID_Editor[1].setText("105");
  runEventsUntil([] { return false; }, 300);
  QWidget* list = backend_->widgetOf(w.txtfrmNPMConnSpotID);
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->isVisible());
  saveScreen("spot-ids-page-2");

  // The last signal's index typed with the keyboard: "Spot ID:" shows its ID, 170.
  w.txtNPMConnSpotID_Editor[0].setText("");
  input().focus(w.txtNPMConnSpotID_Editor[0]);
  QWidget* field = backend_->widgetOf(w.txtNPMConnSpotID_Editor[0]);
  ASSERT_NE(field, nullptr);
  for (const char digit : std::to_string(T_Signal_LastIDX)) {
    const auto key = static_cast<Qt::Key>(Qt::Key_0 + (digit - '0'));
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, QString(QLatin1Char(digit)));
    QApplication::sendEvent(field, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, QString(QLatin1Char(digit)));
    QApplication::sendEvent(field, &up);
  }
  runEventsUntil([] { return false; }, 300);
  EXPECT_EQ(w.txtNPMConnSpotID_Editor[0].text(), std::to_string(T_Signal_LastIDX));
  EXPECT_EQ(w.txtNPMConnSpotID_Editor[1].text(), "170");
  saveScreen("spot-ids-signal-typed");
}

}  // namespace
}  // namespace kel::platform
