// The first circuit of the README and the help page built in the real window: a generator and
// two T flip-flops from the library tree, dragged apart, joined in the New Signal mode (the second
// flip-flop's output ended at a free point), the generator switched on, both outputs listed for the
// signal graph and twelve clocks run. With KEL_SCREENSHOT_DIR set (a virtual X server) the window
// is saved as first-circuit.png, which scripts/screenshot-app copies to docs/ for the README.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "dialog/frm_dialog.h"
#include "program_fixture.h"

namespace kel::platform {
namespace {

constexpr int kTreeTab = 1;
constexpr int kSignalGraphButton = 12;

class FirstCircuitScreens : public ProgramOnQt {
 protected:
  struct Placed {
    std::int32_t object;
    std::int16_t picture;
  };
  static Placed placeFromTree(const char* key) {
    input().clickNode(frmGE->treeLHLibList, key);
    runEventsUntil([] { return false; }, 300);
    return {T_Object_LastIDX, Ti_ScrObj[Ti_ScrObj_LastIDX].ImageIDX};
  }
  static Image& picture(const Placed& p) { return frmGE->imgObject[p.picture]; }
  static void drag(const Placed& p, double x, double y) {
    input().pressAt(picture(p), 100, 100);
    input().moveAt(frmGE->picHW, x, y, kLeftButton);
    input().releaseAt(frmGE->picHW, x, y);
    runEventsUntil([] { return false; }, 50);
  }
  static void doubleClick(const Placed& p, double across, double down) {
    Image& image = picture(p);
    input().doubleClickAt(image, image.width() * across, image.height() * down);
  }
  // The markers of a line made stay for half a second.
  static void markersGone() {
    runEventsUntil([] { return false; }, 600);
  }
  static std::int32_t outputSignal(const Placed& p) {
    // Connectors count inputs first: a flip-flop's TFFQ comes after its input T.
    const std::int32_t after = T_Object[p.object].ID_T_TObj == 6 ? 0 : 1;
    return Ti_ObjSig[T_Object[p.object].ID_Ti_ObjSig_UL_od + after].ID_T_Signal;
  }
};

TEST_F(FirstCircuitScreens, GeneratorAndTwoFlipFlopsAfterTwelveClocks) {
  startAndIdle();
  input().clickTab(frmGE->tabLibHier, kTreeTab);
  const Placed generator = placeFromTree("sp006");
  const Placed first = placeFromTree("s004");
  const Placed second = placeFromTree("s004");
  ASSERT_EQ(T_Object.live(), 3);

  input().key(*frmGE, kKeyF4);
  drag(generator, 1500, 1500);
  drag(first, 3600, 1500);
  drag(second, 5700, 1500);
  input().key(*frmGE, kKeyF5);
  doubleClick(generator, 0.9, 0.5);
  doubleClick(first, 0.1, 0.25);
  markersGone();
  doubleClick(first, 0.9, 0.25);
  doubleClick(second, 0.1, 0.25);
  markersGone();
  doubleClick(second, 0.9, 0.25);
  const Image& end = picture(second);
  input().doubleClickAt(frmGE->picHW, end.left() + end.width() + 1200,
                        end.top() + end.height() * 0.25, kRightButton);
  markersGone();
  ASSERT_GT(outputSignal(second), 0);
  doubleClick(generator, 0.5, 0.5);  // switched to 1
  runEventsUntil([] { return false; }, 100);
  ASSERT_EQ(T_Signal[outputSignal(generator)].Stanje, "1");

  input().clickToolButton(frmGE->toolSimul, kSignalGraphButton);
  ASSERT_TRUE(frmDialog.isLoaded());
  for (const Placed* flipFlop : {&first, &second}) {
    ComboBox& signals = frmDialog->cmbPCSignals[1];
    for (int i = 0; i < signals.listCount(); ++i)
      if (signals.itemData(i) == outputSignal(*flipFlop)) input().chooseItem(signals, i);
    input().clickButton(frmDialog->cmdTrigSG[0]);
  }
  input().clickButton(frmDialog->OKButton);
  ASSERT_EQ(T_SigGraph_Sig_cur, 2);
  EXPECT_EQ(T_SigGraph_SigIDX[1], outputSignal(first));
  EXPECT_EQ(T_SigGraph_SigIDX[2], outputSignal(second));

  for (int clock = 0; clock < 12; ++clock) input().clickButton(frmGE->cmdSimul[0]);
  runEventsUntil([] { return false; }, 300);
  EXPECT_EQ(SysClock_NumOfClk, 12);
  EXPECT_FALSE(frmGE->picGraphSig[0].drawing().empty());
  saveScreen("first-circuit");
}

}  // namespace
}  // namespace kel::platform
