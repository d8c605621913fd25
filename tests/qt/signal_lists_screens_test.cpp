// The Signal Graph Manager and the Trigger Manager in the real program on the Qt backend, with
// several rows in their lists, and the Trigger Manager's event picker on "Go To Value" with its
// value box. With KEL_SCREENSHOT_DIR set (a virtual X server) the screens are saved as
// signal-lists-graph.png, signal-lists-triggers.png and signal-lists-event-value.png.
#include <gtest/gtest.h>

#include <QWidget>
#include <string>

#include "app/startup_values.h"
#include "core/editor_window_values.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "dialog/frm_dialog.h"
#include "dialog/signal_lists_dialog.h"
#include "editor/frm_ge.h"
#include "program_fixture.h"

namespace kel::platform {
namespace {

// Object type of the gates that SetUp inserts, one as the driver of each signal.
constexpr std::int16_t kAnd2 = 106;

class SignalListsScreens : public ProgramOnQt {
 protected:
  void SetUp() override {
    ProgramOnQt::SetUp();
    startAndIdle();
    // Names and widths pair up by position, so "Address" is the 16-bit signal and "Count" the
    // 4-bit one.
    const char* names[] = {"DataIn", "Address", "Ready", "WriteEnable", "Count"};
    const std::int16_t widths[] = {8, 16, 1, 1, 4};
    for (int i = 0; i < 5; ++i) {
      // The gate goes in before its signal because T_Object_LastIDX names the latest insert; each
      // signal thus gets a driver of its own, on connection 3.
      EXPECT_TRUE(T_Object_Insert("G", 1, kAnd2, 0, 0, "", "", "", 0, 0, 0, "", "", -1));
      EXPECT_TRUE(T_Signal_Insert(names[i], names[i], "", widths[i], "0", T_Object_LastIDX, 3, 0, 0,
                                  0, 0, "", 0, 0, 0, "", "", "", 0, 0, 0, -1, ""));
      // Kept at once, since the next insert moves T_Signal_LastIDX on.
      signals[i] = T_Signal_LastIDX;
    }
    EXPECT_TRUE(T_Clock_Insert(4, "SlowClk", 1));
    EXPECT_TRUE(T_Clock_Insert(10, "UartClk", 1));
  }
  // Returns void because the ASSERT macros leave the function with a plain return.
  void open(const char* kind) {
    Taster_ListsOfSignals(kind);
    // The condition is never true, so this just runs events for the full 300 ms.
    runEventsUntil([] { return false; }, 300);
    ASSERT_TRUE(frmDialog.isLoaded());
    QWidget* shown = backend_->windowOf(*frmDialog);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
  }
  std::int32_t signals[5] = {};
};

TEST_F(SignalListsScreens, TheSignalGraphManagerWithItsLists) {
  // The graph's lists count from 1 while signals[] counts from 0: signals[0] goes to row 1 and
  // signals[4] to row 5, the value _cur then takes.
  for (int i = 0; i < 5; ++i) T_SigGraph_SigIDX[i + 1] = signals[i];
  T_SigGraph_Sig_cur = 5;
  T_SigGraph_ClockIDX[1] = 1;
  T_SigGraph_ClockIDX[2] = 2;
  T_SigGraph_Clock_cur = 2;
  open("SignalGraph");
  EXPECT_TRUE(backend_->widgetOf(frmDialog->cmdTrigSG[12])->isVisible());
  // This frame tells the two managers apart on the shared form: hidden here, visible for
  // "Triggers".
  EXPECT_FALSE(backend_->widgetOf(frmDialog->frmTrigSG[5])->isVisible());
  saveScreen("signal-lists-graph");
}

TEST_F(SignalListsScreens, TheTriggerManagerWithItsLists) {
  // One event code per signal; only the first, 81, gets a value, "3C", and the others an empty
  // one.
  const std::int16_t codes[] = {81, 99, 1, 2, 21};
  for (int i = 0; i < 5; ++i)
    EXPECT_TRUE(T_Trigg_Insert(signals[i], codes[i], "0", i == 0 ? "3C" : ""));
  EXPECT_TRUE(T_TriggClk_Insert(2));
  open("Triggers");
  EXPECT_EQ(frmDialog->lstPCList[1].listCount(), 5);
  EXPECT_TRUE(backend_->widgetOf(frmDialog->frmTrigSG[5])->isVisible());
  saveScreen("signal-lists-triggers");
}

TEST_F(SignalListsScreens, TheEventPickerWithTheValueBox) {
  open("Triggers");
  FrmDialog& window = *frmDialog;
  // Items are found by their data, the signal's table index, so the test doesn't depend on the
  // order of the list.
  for (int i = 0; i < window.cmbPCSignals[1].listCount(); ++i)
    if (window.cmbPCSignals[1].itemData(i) == signals[1]) window.cmbPCSignals[1].setListIndex(i);
  for (int i = 0; i < window.cmbTriggEvents.listCount(); ++i)
    if (window.cmbTriggEvents.itemData(i) == 81) window.cmbTriggEvents.setListIndex(i);
  // Hexadecimal 1F0 needs 9 bits, which the 16-bit "Address" chosen above can hold.
  window.txtTriggEventsValue.setText("1F0");
  window.cmdTrigSG_Click(0);
  window.cmbPCClocks.setListIndex(1);
  window.cmdTrigSG_Click(5);
  runEventsUntil([] { return false; }, 200);
  EXPECT_TRUE(backend_->widgetOf(window.txtTriggEventsValue)->isVisible());
  saveScreen("signal-lists-event-value");
}

}  // namespace
}  // namespace kel::platform
