// The showcase design drawn and simulated: every object, segment, dot and label on the canvas,
// the colours after a clock, and the file the screenshots open (written when KEL_SHOWCASE_OUT
// names a path).
#include <gtest/gtest.h>

#include <cstdlib>

#include "files/project_writer.h"
#include "files/submodule_symbol.h"
#include "render/line_colours.h"
#include "render/screen_restore.h"
#include "signals/screen_teardown.h"
#include "simulation/run_control.h"
#include "tests/render/screen_fixture.h"
#include "tests/render/showcase_design.h"

namespace kel {
namespace {

class Showcase : public testing::ShownScreen {
 protected:
  void SetUp() override {
    ShownScreen::SetUp();
    circuit::startProject();  // resets the window services too: the window is loaded again
    setSubModuleSymbolLayout();
    frmGE.unload();
    window = &frmGE.get();
    headless->answerNextFileDialog(KEL_TEST_DATA_DIR "/showcase_half_adder.tln");
    design = showcase::build();
    Restauracije_seme_clear_all(1);  // what Add Module drew goes; the screen is drawn anew
  }
  showcase::Design design;
};

TEST_F(Showcase, EverythingIsDrawn) {
  restore();
  EXPECT_EQ(window->imgObject.count(), 1 + 7);
  ASSERT_GT(design.halfAdder, 0);
  EXPECT_EQ(window->lblSpSMConn.count(), 1 + 4);  // A, B, S and C
  EXPECT_EQ(window->lblSpSMConn[1].caption(), "A");
  EXPECT_EQ(Tp_LineScr.cur, 15);
  EXPECT_EQ(window->shpConn.count(), 1 + 1);  // the branch of Q0 onto its line
  EXPECT_EQ(Tp_LineScr[2].sc1, 1);
  EXPECT_EQ(Tp_LineScr[2].scl1, 1);  // it lies on the first segment of Q0's first line
  EXPECT_TRUE(window->lblSigState.loaded(Tp_LineScr.cur));
  EXPECT_EQ(window->lblGP.count(), 1 + 2);
  EXPECT_EQ(window->lblSigName[1].caption(), "Q0");
  if (const char* out = std::getenv("KEL_SHOWCASE_OUT")) ImEx_ExportProject(out);
}

TEST_F(Showcase, AClockChangesTheColours) {
  restore();
  Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
  Farbanje_linija();
  const platform::Rgb before = window->LineConn[1].borderColor();
  Simulacija_Running("FullSimulation", 1, -1);
  Farbanje_linija();
  EXPECT_NE(window->LineConn[1].borderColor(), before);  // Q0 toggles every clock
}

TEST(ShowcaseModule, HalfAdderIsDrawnWithItsPorts) {
  platform::HeadlessScope headless;
  testing::resetLayerState();
  testing::buildLibraryForTests();
  circuit::startProject();
  setRenderDefaults();
  registerComponentPictures();
  FrmGE& window = frmGE.get();
  showcase::buildHalfAdder();
  Restauracije_seme_clear_all(1);
  Restauracija_seme(1);
  EXPECT_EQ(window.imgObject.count(), 1 + 2);
  EXPECT_EQ(window.shpConn.count(), 1 + 2);
  if (const char* out = std::getenv("KEL_HALF_ADDER_OUT")) ImEx_ExportProject(out);
  testing::resetLayerState();
  resetRenderValues();
}

}  // namespace
}  // namespace kel
