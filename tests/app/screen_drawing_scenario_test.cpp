// The drawn screen as a user meets it: File > Open shows the project's screen with its pictures,
// lines, dots, labels and sub-module symbol, the caption names the module, Next Clock recolours
// the lines and shows the time, View > Refresh draws the same screen again, File > New Project
// empties the canvas, Project > Add Module with Ports shows the new symbol with its ports at
// once, and the editor window cannot be closed away.
#include <gtest/gtest.h>

#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "files/project_state.h"
#include "platform/input.h"
#include "simulation/evaluation.h"
#include "tests/app/kelvatra_fixture.h"

namespace kel::testing {
namespace {

class ScreenDrawingScenario : public KelvatraTest {
 protected:
  void SetUp() override {
    KelvatraTest::SetUp();
    startAndIdle();
    backend->clearBoxes();
  }
  void openShowcase() {
    globProjectChanged = 0;
    backend->answerNextFileDialog(KEL_TEST_DATA_DIR "/showcase_counter.tln");
    frmMDI->mnu_File_OpenProject.raiseMenuClick();
    ASSERT_EQ(globOpenProjectOK, -1);
    backend->advance(300);  // the hold timer gives the editor window back after the file work
  }
  FrmGE& ge() { return *frmGE; }
  void expectNoFailureBox() {
    for (const auto& box : backend->boxes()) {
      EXPECT_NE(box.style & platform::kIconCritical, platform::kIconCritical) << box.text;
    }
    EXPECT_EQ(backend->endedWith(), -1);
  }
  // A left click in the middle of a control, as the user makes it.
  void clickOn(const platform::Control& control) {
    const platform::Twips x = control.formLeft() + control.width() / 2;
    const platform::Twips y = control.formTop() + control.height() / 2;
    platform::input().press(ge(), x, y);
    platform::input().release(ge(), x, y);
  }
};

TEST_F(ScreenDrawingScenario, OpenShowsTheScreenAndNextClockRecolours) {
  openShowcase();
  FrmGE& window = ge();
  EXPECT_EQ(window.caption(), "Graphical Scheme Editor   -   Module:   Main");
  EXPECT_EQ(window.imgObject.count(), 1 + 7);
  EXPECT_EQ(Tp_LineScr.cur, 15);
  EXPECT_EQ(window.LineConn.count(), 1 + 15);
  EXPECT_EQ(window.shpConn.count(), 1 + 1);
  // The first flip-flop's output line: from its Q pin to the next flip-flop, named "Q0".
  const platform::Line& q0 = window.LineConn[1];
  EXPECT_EQ(q0.x1(), 1860);
  EXPECT_EQ(q0.y1(), 1888);
  EXPECT_EQ(window.lblSigName[1].caption(), "Q0");
  EXPECT_EQ(window.lblSigName[1].left(), 1870);
  EXPECT_TRUE(window.lblSigName[1].visible());
  EXPECT_EQ(window.lblGP[1].caption(), "3-bit synchronous counter");
  EXPECT_EQ(window.lblSpSMConn.count(), 1 + 4);
  EXPECT_TRUE(window.shpObject.loaded(7));
  const std::string before = window.lblSigState[15].caption();
  const platform::Rgb colour = q0.borderColor();

  clickOn(window.cmdSimul[0]);  // Next Clock
  EXPECT_EQ(SysClock_NumOfClk, 1);
  EXPECT_EQ(window.lblToolbar[1].caption(), "1");
  EXPECT_NE(q0.borderColor(), colour);
  EXPECT_NE(window.lblSigState[15].caption(), before);
  expectNoFailureBox();
}

TEST_F(ScreenDrawingScenario, RefreshDrawsTheSameScreenAndNewProjectEmptiesIt) {
  openShowcase();
  auto snapshot = [this] {
    std::vector<std::string> out;
    for (const platform::Label* label : ge().lblSigName.elements()) {
      out.push_back(label->caption() + "@" + std::to_string(label->left()) + "," +
                    std::to_string(label->top()));
    }
    for (const platform::Line* line : ge().LineConn.elements()) {
      out.push_back(std::to_string(line->x1()) + "," + std::to_string(line->y2()));
    }
    return out;
  };
  const std::vector<std::string> first = snapshot();
  frmMDI->mnu_View_Refresh.raiseMenuClick();
  EXPECT_EQ(snapshot(), first);

  backend->answerNextBox(platform::kAnsNo);
  frmMDI->mnu_File_NewProject.raiseMenuClick();
  EXPECT_EQ(ge().imgObject.count(), 1);
  EXPECT_EQ(ge().LineConn.count(), 1);
  EXPECT_EQ(ge().lblGP.count(), 1);
  EXPECT_EQ(Tp_LineScr.cur, 0);
  expectNoFailureBox();
}

TEST_F(ScreenDrawingScenario, AddModuleWithPortsShowsTheSymbolAndItsPortsAtOnce) {
  backend->answerNextFileDialog(KEL_TEST_DATA_DIR "/showcase_half_adder.tln");
  frmMDI->mnu_Project_AddModuleWPorts.raiseMenuClick();
  backend->advance(300);
  FrmGE& window = ge();
  ASSERT_EQ(window.imgObject.count(), 1 + 1);
  const std::int32_t placement = Tp_Image[1].ScrObj;
  const ScrObjRecord& p = Ti_ScrObj[placement];
  ASSERT_EQ(p.ImageIDX, 1);
  EXPECT_TRUE(window.shpObject[1].visible());
  EXPECT_TRUE(window.shpOpenMode[1].visible());
  EXPECT_EQ(window.lblObject[1].caption(), "Half Adder");
  // The half adder's title sits in the middle (lblObjectInd 2): its ports move up by the title
  // cut of 45 + 195 twips, the first of each side level with the other.
  ASSERT_EQ(window.lblSpSMConn.count(), 1 + 4);
  const char* captions[] = {"A", "B", "S", "C"};
  const std::int32_t offsets[] = {105, 305, 105, 305};
  for (std::int32_t k = 1; k <= 4; ++k) {
    SCOPED_TRACE(captions[k - 1]);
    const platform::Label& label = window.lblSpSMConn[k];
    const platform::Shape& dot = window.shpSpSMConn[k];
    EXPECT_EQ(label.caption(), captions[k - 1]);
    EXPECT_TRUE(label.visible());
    EXPECT_TRUE(dot.visible());
    EXPECT_EQ(label.top() - p.Top, offsets[k - 1]);
    EXPECT_EQ(dot.left(), k <= 2 ? p.Left : p.Left + p.Width - dot.width());
  }
  EXPECT_EQ(window.shpObject[1].top(), p.Top);
  EXPECT_EQ(window.shpObject[1].height(), p.Height);

  auto snapshot = [this] {
    std::vector<std::string> out;
    auto place = [&out](const std::string& what, const platform::Control& c) {
      out.push_back(what + "@" + std::to_string(c.left()) + "," + std::to_string(c.top()) + " " +
                    std::to_string(c.width()) + "x" + std::to_string(c.height()) +
                    (c.visible() ? " shown" : " hidden"));
    };
    for (const platform::Label* label : ge().lblSpSMConn.elements())
      place(label->caption(), *label);
    for (const platform::Shape* dot : ge().shpSpSMConn.elements()) place("dot", *dot);
    place("picture", ge().imgObject[1]);
    place("frame", ge().shpObject[1]);
    place("mark", ge().shpOpenMode[1]);
    return out;
  };
  const std::vector<std::string> added = snapshot();
  frmMDI->mnu_View_Refresh.raiseMenuClick();
  EXPECT_EQ(snapshot(), added);
  expectNoFailureBox();
}

TEST_F(ScreenDrawingScenario, AThousandRefreshesLeaveNothingBehind) {
  openShowcase();
  auto counts = [this] {
    FrmGE& w = ge();
    return std::vector<int>{w.imgObject.count(),
                            w.LineConn.count(),
                            w.lblSigName.count(),
                            w.shpConn.count(),
                            w.lblSigState.count(),
                            w.lblGP.count(),
                            w.shpObject.count(),
                            w.lblSpSMConn.count(),
                            w.shpObjNotConn.count(),
                            w.shpNavObject.count(),
                            Tp_LineScr.cur,
                            Tp_Image.cur,
                            Tp_SpSMC.cur,
                            Tp_ONC.cur,
                            T_Line.cur};
  };
  const std::vector<int> first = counts();
  for (int round = 0; round < 1000; ++round) frmMDI->mnu_View_Refresh.raiseMenuClick();
  EXPECT_EQ(counts(), first);
  expectNoFailureBox();
}

TEST_F(ScreenDrawingScenario, TheEditorWindowStaysWhenItsCloseIsAsked) {
  FrmGE& window = ge();
  EXPECT_FALSE(window.controlBox());
  EXPECT_FALSE(platform::input().closeForm(window));
  EXPECT_TRUE(frmGE.isLoaded());
  EXPECT_TRUE(window.visible());
}

}  // namespace
}  // namespace kel::testing
