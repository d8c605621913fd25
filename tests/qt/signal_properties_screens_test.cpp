// The Signal Properties dialog in the real program on the Qt backend, opened from the signal
// pop-up's "Properties..." as the menu runs it: for a signal driven by a gate (the small window
// without parts) and for a part-clone of two bytes (the part list, the notice and the pickers
// filled), then an undefined signal composed of three parts and the expand view of a signal whose
// width is locked. With KEL_SCREENSHOT_DIR set (a virtual X server) the screens are saved as
// signal-properties-driven.png, signal-properties-part-clone.png,
// signal-properties-three-parts.png and signal-properties-expand-locked.png.
#include <gtest/gtest.h>

#include <QWidget>
#include <string>

#include "app/startup_values.h"
#include "commands/command_table.h"
#include "core/editor_window_values.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "dialog/frm_dialog.h"
#include "dialog/signal_properties_dialog.h"
#include "editor/frm_ge.h"
#include "program_fixture.h"
#include "render/screen_restore.h"
#include "signals/screen_teardown.h"

namespace kel::platform {
namespace {

constexpr std::int16_t kAnd2 = 106;

class SignalPropertiesScreens : public ProgramOnQt {
 protected:
  void SetUp() override {
    ProgramOnQt::SetUp();
    startAndIdle();
  }
  std::int32_t signal(const std::string& name, std::int16_t bits, const std::string& path) {
    EXPECT_TRUE(T_Signal_Insert(name, name, "", bits, "0", -1, -1, 0, 0, 0, 0, "", 0, 0, 0, "", "",
                                "", 0, 0, 0, -1, ""));
    const std::int32_t s = T_Signal_LastIDX;
    EXPECT_TRUE(T_Line_Insert("V", "V", 0, 0, 0, 0, s, 0, 0, 0, path, "", 1, 0));
    return s;
  }
  std::int32_t driven(const std::string& name, std::int16_t bits, const std::string& path) {
    EXPECT_TRUE(T_Object_Insert("G", 1, kAnd2, 0, 0, "", "", "", 0, 0, 0, "", "", -1));
    const std::int32_t s = signal(name, bits, path);
    T_Signal[s].ID_T_Obj_od = T_Object_LastIDX;
    T_Signal[s].ID_T_Conn_od = 3;
    return s;
  }
  void open(std::int32_t s) {
    Restauracije_seme_clear_all(Screen_ID_show);
    Restauracija_seme(Screen_ID_show);
    T_Signal_ID_LastSelect = s;
    runCommand("mnu_PM_Signal_Properties");
    runEventsUntil([] { return false; }, 300);
    ASSERT_TRUE(frmDialog.isLoaded());
    QWidget* shown = backend_->windowOf(*frmDialog);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
  }
};

TEST_F(SignalPropertiesScreens, ADrivenSignal) {
  const std::int32_t q = driven("SUM", 8, "1500,2000,4000,,");
  T_Signal[q].Naziv = "adder output";
  open(q);
  EXPECT_EQ(frmDialog->height(), 2250);
  EXPECT_FALSE(backend_->widgetOf(frmDialog->frmPCPartClone)->isVisible());
  saveScreen("signal-properties-driven");
}

TEST_F(SignalPropertiesScreens, APartCloneWithItsPartsAndPickers) {
  const std::int32_t low = driven("LOW", 8, "1500,2000,4000,,");
  const std::int32_t high = driven("HIGH", 8, "1500,3000,4000,,");
  const std::int32_t word = signal("WORD", 16, "1500,4000,4000,,");
  T_Signal[word].PartCloneIDs_T_Sig = std::to_string(high) + "," + std::to_string(low);
  T_Signal[word].PartCloneLines = "8,1,8,1";
  const std::int32_t upper = signal("UPPER", 8, "1500,5000,4000,,");  // a clone of WORD's high byte
  T_Signal[upper].locCloneSig = word;
  T_Signal[upper].ClnLOd = 16;
  T_Signal[upper].ClnLDo = 9;
  open(word);
  EXPECT_EQ(frmDialog->height(), 7920);
  EXPECT_TRUE(backend_->widgetOf(frmDialog->frmPCPartClone)->isVisible());
  EXPECT_EQ(frmDialog->lstPCList[0].listCount(), 2);
  saveScreen("signal-properties-part-clone");
}


TEST_F(SignalPropertiesScreens, AnUndefinedSignalComposedOfThreeParts) {
  const std::int32_t low = driven("LOW", 8, "1500,2000,4000,,");
  const std::int32_t high = driven("HIGH", 8, "1500,3000,4000,,");
  const std::int32_t flags = driven("FLAGS", 4, "1500,4000,4000,,");
  const std::int32_t word = signal("WORD", 1, "1500,5000,4000,,");
  T_Signal[word].Naziv = "status word";
  open(word);
  FrmDialog& w = *frmDialog;
  auto add = [&w](std::int32_t source, int from, int to) {
    for (int i = 0; i < w.cmbPCSignals[0].listCount(); ++i)
      if (w.cmbPCSignals[0].itemData(i) == source) w.cmbPCSignals[0].setListIndex(i);
    w.cmbPCLine[0].setListIndex(from);
    w.cmbPCLine[1].setListIndex(to);
    w.cmdPC_Click(0);
  };
  add(high, 7, 0);
  add(low, 7, 4);
  add(flags, 3, 0);
  runEventsUntil([] { return false; }, 200);
  EXPECT_EQ(w.lstPCList[0].listCount(), 3);
  EXPECT_EQ(globSigPropPartsWidth, 16);
  saveScreen("signal-properties-three-parts");
}

TEST_F(SignalPropertiesScreens, TheExpandViewOfASignalWithALockedWidth) {
  const std::int32_t bus = signal("DATA", 8, "1500,2000,4000,,");
  T_Signal[bus].Stanje = "A5";
  const std::int32_t nibble = signal("NIB", 4, "1500,3000,4000,,");
  T_Signal[nibble].locCloneSig = bus;
  T_Signal[nibble].ClnLOd = 4;
  T_Signal[nibble].ClnLDo = 1;
  open(bus);
  frmDialog->cmdPC_Click(6);
  runEventsUntil([] { return false; }, 200);
  EXPECT_EQ(frmDialog->height(), 4300);
  EXPECT_TRUE(backend_->widgetOf(frmDialog->frmPCExpand)->isVisible());
  EXPECT_FALSE(frmDialog->cmbPCExpand.enabled());
  saveScreen("signal-properties-expand-locked");
}

}  // namespace
}  // namespace kel::platform
