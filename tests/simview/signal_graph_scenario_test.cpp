// A user's road through the signal graph: a counter whose project lists signals and clocks for the
// graph is opened, Next Clock is pressed, and the docked and then the shown graph are read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/file_commands.h"
#include "platform/services.h"
#include "render/component_pictures.h"
#include "render/render_values.h"
#include "tests/simview/graph_fixture.h"

namespace kel {
namespace {

class CounterGraph : public testing::GraphWindow {
 protected:
  static void SetUpTestSuite() { testing::buildLibraryForTests(); }
  void SetUp() override {
    GraphWindow::SetUp();
    setRenderDefaults();
    registerComponentPictures();
    w = &window();
    headless->answerNextFileDialog(KEL_TEST_DATA_DIR "/counter_with_graph_lists.tln");
    FileCommand_OpenProject();
  }
  void TearDown() override {
    resetRenderValues();
    GraphWindow::TearDown();
  }
  void nextClocks(int count) {
    for (int i = 0; i < count; ++i) w->cmdSimul[0].raiseClick();
  }
  // The x of every black vertical stroke in the rows of signal row k.
  std::vector<double> edgesOfRow(int k) {
    std::vector<double> xs;
    const double top = (k - 1) * 250.0;
    for (const platform::DrawOp& op : w->picGraphSig[0].drawing()) {
      if (op.op != platform::DrawOp::Op::Line || op.color != platform::kBlack) continue;
      if (op.x1 == op.x2 && op.y1 >= top && op.y1 <= top + 250) xs.push_back(op.x1);
    }
    return xs;
  }
  FrmGE* w = nullptr;
};

TEST_F(CounterGraph, OpenRunAndReadThePanes) {
  ASSERT_EQ(T_SigGraph_Sig_cur, 5);
  ASSERT_EQ(T_SigGraph_Clock_cur, 2);
  // The project's lists become the row counts and the labels.
  EXPECT_EQ(globSigGraphSigRows, 5);
  EXPECT_EQ(globSigGraphClkRows, 2);
  std::vector<std::string> names;
  for (int i = 1; i <= 5; ++i) names.push_back(w->lblGSSigName[i].caption());
  EXPECT_EQ(names, (std::vector<std::string>{"Q0", "Q1", "Q2", "Count", "Led"}));
  EXPECT_EQ(w->lblGSTimeName[2].caption(), "Main Clock");
  EXPECT_EQ(w->lblGSTimeName[3].caption(), "Slow Clock");
  EXPECT_EQ(globSigGraphShown, 0);  // the editor keeps its graph docked
  // Each row label is as wide as its text and ends 100 twips short of its column's right edge.
  const auto sizedToText = [](const platform::Label& label, double column) {
    SCOPED_TRACE(label.caption());
    EXPECT_DOUBLE_EQ(label.width(), platform::services().textWidth(label.font(), label.caption()));
    EXPECT_DOUBLE_EQ(label.left() + label.width(), column - 100);
  };
  for (int i = 1; i <= 5; ++i) sizedToText(w->lblGSSigName[i], w->picGraphSig[1].width());
  for (int i = 1; i <= 3; ++i) sizedToText(w->lblGSTimeName[i], w->picGraphSig[3].width());

  nextClocks(12);
  EXPECT_EQ(SysClock_NumOfClk, 12);
  EXPECT_EQ(globSigGraphWriteRow, 13);  // time 0 and one row per clock
  EXPECT_EQ(globSigGraphViewFrom, 1);
  EXPECT_EQ(globSigGraphViewTo, 13);
  EXPECT_EQ(globSigGraphLastCommand, kSigGraphFollow);
  // Q0 toggles at every clock: an edge at the start of each cycle after the first.
  std::vector<double> expected;
  for (int cycle = 2; cycle <= 13; ++cycle) expected.push_back((cycle - 1) * 150.0);
  EXPECT_EQ(edgesOfRow(1), expected);
  EXPECT_EQ(w->shpGSRulerPoint.count(), 1 + 14);
  EXPECT_EQ(w->lblGSRulerPoint[1].caption(), "0");
  EXPECT_EQ(w->lblGSRulerPoint[11].caption(), "10");

  // Shown over the canvas: the clock rows appear, the slow clock pulsing every second time.
  Taster_SignalGraph_Resize(1);
  Taster_SignalGraph_Refresh(kSigGraphRedraw);
  EXPECT_DOUBLE_EQ(w->picCanvas[1].height(), 675 + 2 * 220 + 5 * 250);
  std::vector<double> slowPulses;
  for (const platform::DrawOp& op : w->picGraphSig[2].drawing()) {
    if (op.color == platform::kBlack && op.x1 == op.x2 && op.y2 < op.y1 && op.y1 == 220 + 460)
      slowPulses.push_back(op.x1);
  }
  EXPECT_EQ(slowPulses, (std::vector<double>{300, 600, 900, 1200, 1500, 1800}));
  EXPECT_TRUE(w->lblGSTimeName[1].visible());
}

}  // namespace
}  // namespace kel
