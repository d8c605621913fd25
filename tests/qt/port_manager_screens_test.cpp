// The Port Manager and its symbol preview in the real program on the Qt backend: the manager
// with three IN ports and two OUT ports, and the edited preview with the title top-left, centred,
// and at scale 150. The opener runs through its window-services slot as the canvas pop-up's item
// does. With KEL_SCREENSHOT_DIR set (a virtual X server) the screens are saved as
// port-manager.png, port-manager-preview-top-left.png, port-manager-preview-centred.png and
// port-manager-preview-scale-150.png.
#include <gtest/gtest.h>

#include <QWidget>
#include <string>

#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "dialog/dialog_snapshots.h"
#include "dialog/frm_dialog.h"
#include "modules/port_manager.h"
#include "platform/input.h"
#include "program_fixture.h"

namespace kel::platform {
namespace {

constexpr std::int16_t kAnd2 = 106;

class PortManagerScreens : public ProgramOnQt {
 protected:
  void SetUp() override {
    ProgramOnQt::SetUp();
    startAndIdle();
    const char* ins[] = {"DataIn", "Enable", "Clear"};
    const char* outs[] = {"Sum", "CarryOut"};
    for (const char* name : ins) signal(name, name[0] == 'D' ? 8 : 1, 0);
    for (const char* name : outs) {
      EXPECT_TRUE(T_Object_Insert("G", 1, kAnd2, 0, 0, "", "", "", 0, 0, 0, "", "", -1));
      signal(name, name[0] == 'S' ? 4 : 1, T_Object_LastIDX);
    }
    T_Module[1].SymbolTitle = "ALU Slice";
    T_Module[1].ScaleWidth = 100;
    DlgSnapshots_WritePorts();
    Taster_mnu_PM_Canvas_PortManager();
    runEventsUntil([] { return false; }, 200);
    FrmDialog& w = *frmDialog;
    for (int side : {0, 1}) {
      for (int k = 0; k < w.cmbPMSignals[side].listCount(); ++k) {
        w.cmbPMSignals[side].setListIndex(k);
        cmdPM_Click(side);
      }
    }
    w.lstPMList[0].setListIndex(1);  // DataIn, eight bits
    w.txtPMName[2].setText("A5");
  }
  void signal(const char* name, std::int16_t bits, std::int32_t driver) {
    EXPECT_TRUE(T_Signal_Insert(name, name, "", bits, "0", -1, -1, 0, 0, 0, 0, "", 0, 0, 0, "", "",
                                "", 0, 0, 0, -1, ""));
    const std::int32_t s = T_Signal_LastIDX;
    EXPECT_TRUE(T_Line_Insert("V", "V", 0, 0, 0, 0, s, 0, 0, 0, "1500,2000,4000,,", "", 1, 0));
    if (driver > 0) {
      T_Signal[s].ID_T_Obj_od = driver;
      T_Signal[s].ID_T_Conn_od = 3;
    }
  }
  void preview(int titleSpot, const std::string& scale, const std::string& name) {
    FrmDialog& w = *frmDialog;
    if (w.frmPreviewSymbol.visible()) cmdSymbolPrev_Click();
    w.optPMTitle[titleSpot].setValue(true);
    w.txtPMName[5].setText(scale);
    cmdPM_Click(10);
    runEventsUntil([] { return false; }, 300);
    QWidget* surface = backend_->widgetOf(w.picSymbolPrevSlave);
    ASSERT_NE(surface, nullptr);
    EXPECT_TRUE(surface->isVisible());
    saveScreen(name);
  }
  static void cmdSymbolPrev_Click() { platform::input().clickButton(frmDialog->cmdSymbolPrev); }
};

TEST_F(PortManagerScreens, ManagerWithPortsOnBothSides) {
  FrmDialog& w = *frmDialog;
  EXPECT_EQ(w.lstPMList[0].listCount(), 3);
  EXPECT_EQ(w.lstPMList[1].listCount(), 2);
  runEventsUntil([] { return false; }, 300);
  QWidget* list = backend_->widgetOf(w.lstPMList[0]);
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->isVisible());
  saveScreen("port-manager");
}

TEST_F(PortManagerScreens, PreviewTopLeftCentredAndScaled) {
  preview(1, "100", "port-manager-preview-top-left");
  preview(2, "100", "port-manager-preview-centred");
  preview(1, "150", "port-manager-preview-scale-150");
}

}  // namespace
}  // namespace kel::platform
