// The Signal Properties dialog in the real program on the Qt backend, opened from the signal
// pop-up's "Properties..." as the menu runs it: for a signal driven by a gate (the small window
// without parts) and for a part-clone of two bytes (the part list, the notice and the pickers
// filled). With KEL_SCREENSHOT_DIR set (a virtual X server) the screens are saved as
// signal-properties-driven.png and signal-properties-part-clone.png.
#include <gtest/gtest.h>

#include <QWidget>
#include <string>

#include "app/startup_values.h"
#include "commands/command_table.h"
#include "core/editor_window_values.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "dialog/frm_dialog.h"
#include "editor/frm_ge.h"
#include "program_fixture.h"
#include "render/screen_restore.h"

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

}  // namespace
}  // namespace kel::platform
