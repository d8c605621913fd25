// The "first circuit" walk of the README and the help page, done with the same gestures: a
// generator and two T flip-flops from the library tree, dragged apart in the Move Object mode
// (F4), joined in the New Signal mode (F5) by double-clicks (the last line ended at a free point
// by a right double-click), the generator switched by a double-click, two outputs listed in the
// Signal Graph Manager, Next Clock, Run and Stop, Reset, then File > Save Project As... and
// File > Open Project.... When a step here changes, the walk in both texts changes with it.
#include <cstdint>
#include <string>

#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "dialog/frm_dialog.h"
#include "platform/input.h"
#include "simulation/run_control.h"
#include "tests/app/canvas_scenario_fixture.h"

namespace kel::testing {
namespace {

using platform::input;

constexpr int kTreeTab = 1;
constexpr int kSignalGraphButton = 12;  // the simulation strip's Signal Graph Manager button
constexpr int kResetButton = 1;

class FirstCircuit : public CanvasScenario {
 protected:
  void SetUp() override {
    CanvasScenario::SetUp();
    ge = &frmGE.get();
  }
  // A click on a node of the library tree; the next click waits for the hold timer.
  struct Placed {
    std::int32_t object;
    std::int16_t picture;
  };
  Placed placeFromTree(const char* key) {
    input().clickNode(ge->treeLHLibList, key);
    backend->advance(300);
    return {T_Object_LastIDX, Ti_ScrObj[Ti_ScrObj_LastIDX].ImageIDX};
  }
  platform::Image& picture(const Placed& p) { return ge->imgObject[p.picture]; }
  // The left button pressed on the picture and let go at (x, y) of the canvas.
  void drag(const Placed& p, double x, double y) {
    input().pressAt(picture(p), 100, 100);
    input().moveAt(ge->picHW, x, y, platform::kLeftButton);
    input().releaseAt(ge->picHW, x, y);
  }
  // A left double-click on the picture at a fraction of its width and height.
  void doubleClick(const Placed& p, double across, double down) {
    platform::Image& image = picture(p);
    input().doubleClickAt(image, image.width() * across, image.height() * down);
  }
  // The signal on connector `n` of an object, counted from 1 with the inputs first.
  static std::int32_t connectorSignal(const Placed& p, int n) {
    return Ti_ObjSig[T_Object[p.object].ID_Ti_ObjSig_UL_od + n - 1].ID_T_Signal;
  }
  static const std::string& value(std::int32_t signal) { return T_Signal[signal].Stanje; }
  void nextClock() { input().clickButton(ge->cmdSimul[0]); }

  FrmGE* ge = nullptr;
};

TEST_F(FirstCircuit, TheWalkOfTheHelpPageWorksAsWritten) {
  // 1. The library tree: Sp-Generator once, S-TFF twice.
  input().clickTab(ge->tabLibHier, kTreeTab);
  const Placed generator = placeFromTree("sp006");
  const Placed first = placeFromTree("s004");
  const Placed second = placeFromTree("s004");
  ASSERT_EQ(T_Object.live(), 3);
  EXPECT_EQ(T_Object[generator.object].ID_T_TObj, 6);
  EXPECT_EQ(T_Object[first.object].ID_T_TObj, 2113);
  EXPECT_EQ(T_Object[second.object].ID_T_TObj, 2113);

  // 2. F4, the Move Object mode: each dragged apart with the left button.
  input().key(*ge, platform::kKeyF4);
  ASSERT_EQ(globEditorMode, "MoveObject");
  drag(generator, 1500, 2000);
  drag(first, 4000, 2000);
  drag(second, 6500, 2000);
  EXPECT_EQ(picture(generator).left(), 45 * ((1500 - 100) / 45));
  EXPECT_EQ(picture(second).left(), 45 * ((6500 - 100) / 45));

  // 3. F5, the New Signal mode: a double-click on the generator, one on the first flip-flop's
  // input T; then its output Q to the second flip-flop's T.
  input().key(*ge, platform::kKeyF5);
  ASSERT_EQ(globEditorMode, "NewSignal");
  doubleClick(generator, 0.9, 0.5);
  doubleClick(first, 0.1, 0.25);
  backend->advance(600);
  doubleClick(first, 0.9, 0.25);
  doubleClick(second, 0.1, 0.25);
  backend->advance(600);
  // The second flip-flop's output, ended at a free point by a right double-click.
  doubleClick(second, 0.9, 0.25);
  const platform::Image& end = picture(second);
  input().doubleClickAt(ge->picHW, end.left() + end.width() + 1200, end.top() + end.height() * 0.25,
                        platform::kRightButton);
  backend->advance(600);
  ASSERT_EQ(T_Signal.live(), 3);  // the generator's output and the flip-flops' TFFQ
  const std::int32_t gen = connectorSignal(generator, 1);
  const std::int32_t q1 = connectorSignal(first, 2);  // after the input T
  const std::int32_t q2 = connectorSignal(second, 2);
  EXPECT_EQ(connectorSignal(first, 1), gen);
  EXPECT_EQ(connectorSignal(second, 1), q1);
  ASSERT_GT(q1, 0);
  ASSERT_GT(q2, 0);
  std::int32_t lines = 0;
  for (std::int32_t l = 1; l <= T_Line_cur; ++l) lines += T_Line.isLive(l) ? 1 : 0;
  EXPECT_EQ(lines, 3);

  // 4. A double-click on the generator, now connected, switches its output to 1.
  EXPECT_EQ(value(gen), "0");
  doubleClick(generator, 0.5, 0.5);
  EXPECT_EQ(value(gen), "1");

  // 5. The Signal Graph Manager: both Q outputs listed, OK.
  input().clickToolButton(ge->toolSimul, kSignalGraphButton);
  ASSERT_TRUE(frmDialog.isLoaded());
  for (std::int32_t signal : {q1, q2}) {
    platform::ComboBox& signals = frmDialog->cmbPCSignals[1];
    int found = -1;
    for (int i = 0; i < signals.listCount(); ++i)
      if (signals.itemData(i) == signal) found = i;
    ASSERT_GE(found, 0) << signal;
    input().chooseItem(signals, found);
    input().clickButton(frmDialog->cmdTrigSG[0]);  // Add New Signal
  }
  input().clickButton(frmDialog->OKButton);
  ASSERT_EQ(T_SigGraph_Sig_cur, 2);
  EXPECT_EQ(T_SigGraph_SigIDX[1], q1);
  EXPECT_EQ(T_SigGraph_SigIDX[2], q2);

  // 6. Next Clock: the first flip-flop toggles at every clock from the first on, the second at
  // every other one (when the first was 1).
  for (int clock = 1; clock <= 4; ++clock) {
    const std::string before1 = value(q1), before2 = value(q2);
    ASSERT_TRUE(before1 == "0" || before1 == "1") << before1;
    ASSERT_TRUE(before2 == "0" || before2 == "1") << before2;
    nextClock();
    EXPECT_NE(value(q1), before1) << clock;
    EXPECT_EQ(value(q2) != before2, before1 == "1") << clock;
  }
  EXPECT_EQ(SysClock_NumOfClk, 4);
  EXPECT_EQ(ge->lblToolbar[1].caption(), "4");

  // Run, stopped by a click on the Stop picture that takes the Run button's place.
  backend->post([this] { input().clickAt(ge->picRunSimul[1], 30, 30); });
  input().clickButton(ge->cmdSimul[1]);
  EXPECT_GT(SysClock_NumOfClk, 4);

  // A generator switched after time 0 goes back to its starting value on Reset.
  doubleClick(generator, 0.5, 0.5);
  EXPECT_EQ(value(gen), "0");
  input().clickToolButton(ge->toolSimul, kResetButton);
  EXPECT_EQ(SysClock_NumOfClk, 0);
  EXPECT_EQ(value(gen), "1");
  // Run from time 0: the graph's rows show both flip-flops toggling at the first clock already.
  {
    const std::string q1At0 = value(q1), q2At0 = value(q2);
    backend->post([this] { input().clickAt(ge->picRunSimul[1], 30, 30); });
    input().clickButton(ge->cmdSimul[1]);
    ASSERT_GE(Ts_SigGraph_Pos, 2);
    EXPECT_EQ(Ts_SigGraph[2].Tclk, 1);
    EXPECT_NE(Ts_SigGraph[2].SigValue[1], q1At0);
    EXPECT_EQ(Ts_SigGraph[2].SigValue[2] != q2At0, q1At0 == "1");
    input().clickToolButton(ge->toolSimul, kResetButton);
  }

  // 7. File > Save Project As..., File > Open Project...: the circuit and the graph list come
  // back.
  saveAsAndOpen((folder / "first.tln").string());
  backend->advance(300);
  waitForAlert();
  EXPECT_EQ(T_Object.live(), 3);
  EXPECT_EQ(T_SigGraph_Sig_cur, 2);
  nextClock();
  nextClock();
  EXPECT_EQ(SysClock_NumOfClk, 2);
}

}  // namespace
}  // namespace kel::testing
