// The Signal Properties dialog as a user reaches it: a right press on a segment in Move Signal
// mode, "Properties..." in the signal pop-up menu, the dialog read control by control, and Cancel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/editor_window_values.h"
#include "core/messages.h"
#include "core/module_names.h"
#include "core/tables_signals.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "dialog/signal_properties_dialog.h"
#include "editor/editor_modes.h"
#include "editor/frm_ge.h"
#include "platform/input.h"
#include "tests/app/canvas_scenario_fixture.h"

namespace kel::testing {
namespace {

using platform::input;

class SignalPropertiesScenario : public CanvasScenario {
 protected:
  void SetUp() override {
    CanvasScenario::SetUp();
    Taster_GraphEditor_mnu_PM_Canvas_EditMode("MoveSignal");
  }
  void rightPressAndPick(double x, double y) {
    backend->chooseNextPopupItem("mnu_PM_Signal_Properties");
    input().pressAt(frmGE->picHW, x, y, platform::kRightButton);
  }
  static std::vector<std::string> items(const platform::ListControl& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.listCount(); ++i) out.push_back(list.list(i));
    return out;
  }
};

TEST_F(SignalPropertiesScenario, AnUndefinedSignalOpensWithItsPartsAndPickers) {
  const std::int32_t d = signal("D", 8);
  T_Signal[d].Naziv = "data lines";
  line(d, "1000,3000,3000,,", "");
  const std::int32_t c = signal("C", 4);  // a clone of D's low nibble
  T_Signal[c].locCloneSig = d;
  T_Signal[c].ClnLOd = 4;
  T_Signal[c].ClnLDo = 1;
  line(c, "1000,6000,3000,,", "");
  draw();
  const std::string mainText = fn_Module_NameAndTitle(1).value_or("");

  rightPressAndPick(2500, 3000);

  ASSERT_TRUE(frmDialog.isLoaded());
  FrmDialog& w = *frmDialog;
  EXPECT_TRUE(w.isShown());
  EXPECT_EQ(globDialogMode, "SignalProperties");
  EXPECT_EQ(w.caption(), " Signal Properties Dialog Box");
  EXPECT_FALSE(frmGE->enabled());
  EXPECT_EQ(w.height(), 7920);
  EXPECT_EQ(w.txtPCName.text(), "D");
  EXPECT_EQ(w.txtPCDesc.text(), "data lines");
  EXPECT_FALSE(w.txtPCName.locked());
  EXPECT_EQ(w.chkSigNameNot.value(), 0);
  EXPECT_TRUE(w.chkSigNameNot.enabled());
  EXPECT_EQ(w.txtNPMConnSpotID.text(), "0");
  EXPECT_EQ(w.lblPCModName[2].caption(), std::to_string(d));
  EXPECT_EQ(w.lblPom[123].caption(), "(8 bits)");
  EXPECT_EQ(w.lblPom[98].caption(), "Type:  Undefined");
  EXPECT_EQ(w.lblPCModName[0].caption(), mainText);
  EXPECT_EQ(w.lblPCModName[1].caption(), "-");
  EXPECT_TRUE(w.frmPCPartClone.visible());
  EXPECT_FALSE(w.frmPCExpand.visible());
  EXPECT_TRUE(w.cmdPC[6].enabled());
  EXPECT_EQ(w.lstPCList[0].listCount(), 0);
  EXPECT_TRUE(w.cmdPC[0].enabled());
  for (int button = 1; button <= 4; ++button) EXPECT_FALSE(w.cmdPC[button].enabled()) << button;
  // C clones D: D's width is protected, and says so under the list and in the message pane.
  EXPECT_EQ(globSigPropWidthLock, 8);
  EXPECT_EQ(
      w.lblPom[67].caption(),
      "The signal is a part of at least one Clone/PartClone signal.\r\nWidth of the signal is "
      "protected. Do review Messages or Log box for details.");
  EXPECT_EQ(w.lblPom[67].foreColor(), frmGE->txtMessages[1].foreColor());
  // The pickers: the main module, its empty sub-entry, C as the only source (never D itself).
  EXPECT_EQ(w.cmbPCModules[0].text(), mainText);
  EXPECT_EQ(w.cmbPCModules[0].toolTipText(), "MainModule - " + mainText);
  EXPECT_EQ(items(w.cmbPCSubModules[0]), std::vector<std::string>{""});
  EXPECT_EQ(w.cmbPCSubModules[0].toolTipText(), "MainModule");
  EXPECT_EQ(items(w.cmbPCSignals[0]), std::vector<std::string>{"C"});
  EXPECT_EQ(w.cmbPCSignals[0].text(), "C");
  EXPECT_EQ(w.cmbPCSignals[0].toolTipText(), "C, Desc=C,  id=" + std::to_string(c));
  EXPECT_EQ(items(w.cmbPCLine[0]), (std::vector<std::string>{"0", "1", "2", "3"}));
  EXPECT_EQ(w.cmbPCLine[0].text(), "3");
  EXPECT_EQ(w.cmbPCLine[1].text(), "0");

  input().clickButton(w.CancelButton);
  EXPECT_FALSE(frmDialog.isLoaded());
  EXPECT_TRUE(frmGE->enabled());
}

TEST_F(SignalPropertiesScenario, AClonePartListsItsMasterAndABusShowsTheSmallWindow) {
  const std::int32_t d = signal("D", 8);
  line(d, "1000,3000,3000,,", "");
  const std::int32_t c = signal("C", 4);
  T_Signal[c].locCloneSig = d;
  T_Signal[c].ClnLOd = 4;
  T_Signal[c].ClnLDo = 1;
  line(c, "1000,6000,3000,,", "");
  const std::int32_t b = signal("B", 8);
  T_Signal[b].TipSignala = -1;
  line(b, "1000,1500,3000,,", "");
  draw();

  rightPressAndPick(2500, 6000);
  ASSERT_TRUE(frmDialog.isLoaded());
  EXPECT_EQ(frmDialog->lblPom[98].caption(), "Type:  Explicit Clone");
  EXPECT_EQ(items(frmDialog->lstPCList[0]),
            std::vector<std::string>{"  1.   3 -   0    D  (id=" + std::to_string(d) + "),   " +
                                     fn_Module_NameAndTitle(1).value_or("")});
  input().clickButton(frmDialog->CancelButton);
  ASSERT_FALSE(frmDialog.isLoaded());

  rightPressAndPick(2500, 1500);
  ASSERT_TRUE(frmDialog.isLoaded());
  FrmDialog& w = *frmDialog;
  EXPECT_EQ(w.lblPom[98].caption(), "Type:  BUS");
  EXPECT_EQ(w.height(), 2250);
  EXPECT_EQ(w.frmPCSignalMng.height(), 1650);
  EXPECT_FALSE(w.frmPCPartClone.visible());
  EXPECT_EQ(globSigPropVariant, "Signal");
  input().clickButton(w.CancelButton);
  EXPECT_FALSE(frmDialog.isLoaded());
}

}  // namespace
}  // namespace kel::testing
