// The memory dialogs in the real program on the Qt backend: a memory placed from the library with
// a content that fills many pages, its dump opened from the object pop-up menu (the first page,
// then the last one reached by Continue) and its change frame with an address typed. The pop-up
// menu runs modally on Qt, so the items are run as the menu runs them. With KEL_SCREENSHOT_DIR
// set (a virtual X server) the screens are saved as memory-dump-first.png,
// memory-dump-last.png, memory-change.png and memory-change-starting-state.png.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QWidget>
#include <string>

#include "commands/command_table.h"
#include "core/editor_window_values.h"
#include "core/tables_design.h"
#include "dialog/frm_dialog.h"
#include "editor/component_placement.h"
#include "editor/frm_ge.h"
#include "program_fixture.h"
#include "simulation/memory_content.h"

namespace kel::platform {
namespace {

class MemoryDialogScreens : public ProgramOnQt {
 protected:
  void SetUp() override {
    ProgramOnQt::SetUp();
    startAndIdle();
    Taster_IzborKola_Click("Sp-Memory", "Naziv", 0, -1);
    runEventsUntil([] { return !frmGE->TimerHold.running(); });
    // Every word holds its own address.
    Taster_SET_globSpMemoryIDX(globSelObjectIDX);
    ASSERT_GE(globSpMemoryIDX, 1);
    for (std::int32_t row = 1; row <= kMemoryRows; ++row) {
      std::string text;
      for (std::int32_t w = 0; w < 32; ++w)
        text += fn_Math_DecToHex4_OnlyForMemory(32 * (row - 1) + w);
      T_SpMemory[globSpMemoryIDX].SpMemoryConteiner.TekuceStanje[row] = text;
    }
  }
  static void settle() {
    runEventsUntil([] { return false; }, 300);
  }
};

TEST_F(MemoryDialogScreens, DumpPagesAndTheChangeFrame) {
  runCommand("mnu_PM_Object_SpMemoryDump");
  ASSERT_NE(frmDialog.ifLoaded(), nullptr);
  FrmDialog& window = *frmDialog.ifLoaded();
  EXPECT_TRUE(window.cmdMemDumpCont.visible());
  settle();
  saveScreen("memory-dump-first");

  for (int page = 0; page < 30 && window.txtMemDumpCont.text() != "0000"; ++page)
    input().clickButton(window.cmdMemDumpCont);
  EXPECT_EQ(window.txtMemDumpCont.text(), "0000");
  settle();
  saveScreen("memory-dump-last");

  input().clickButton(window.cmdMemCh);
  input().focus(window.txtInput[4]);
  input().typeText(window, "0123");
  EXPECT_EQ(window.lblPom[14].caption(), "0123");
  settle();
  saveScreen("memory-change");
  input().clickButton(window.OKButton);
}

// A changed word and the last rows stay in their columns: the dump is shown in a fixed-width
// face. Starting State under the change frame lists the dump again under the dump's title, the
// change frame staying below it.
TEST_F(MemoryDialogScreens, TheDumpKeepsItsColumnsAndTheChangeFrameUnderTheDumpsTitle) {
  for (const char* state : {"TekuceStanje", "PocetnoStanje"}) SpMemoryWrite("0008", "ABCD", state);
  runCommand("mnu_PM_Object_SpMemoryChange");
  ASSERT_NE(frmDialog.ifLoaded(), nullptr);
  FrmDialog& window = *frmDialog.ifLoaded();
  QWidget* dump = backend_->widgetOf(window.txtMemoryDumpText);
  ASSERT_NE(dump, nullptr);
  const QFontMetrics metrics(dump->font());
  EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("ABCD")),
            metrics.horizontalAdvance(QStringLiteral("0000")));
  EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral(" FFF8)")),
            metrics.horizontalAdvance(QStringLiteral(" 0008)")));
  EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral(" ")),
            metrics.horizontalAdvance(QStringLiteral("W")));

  input().clickButton(window.optMemStanje[1]);
  settle();
  EXPECT_EQ(backend_->windowOf(window)->windowTitle().trimmed(), "Sp-Memory Dump Dialog...");
  QWidget* changeFrame = backend_->widgetOf(window.frmSpMemoryChange);
  ASSERT_NE(changeFrame, nullptr);
  EXPECT_TRUE(changeFrame->isVisible());
  saveScreen("memory-change-starting-state");
  input().clickButton(window.OKButton);
}

}  // namespace
}  // namespace kel::platform
