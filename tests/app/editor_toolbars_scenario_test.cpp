// The editor window's two toolbars in the running program: a mode chosen on the mode toolbar, and
// a file command from the file toolbar that disables the window until the hold timer's tick.
#include <filesystem>
#include <string>

#include "app/kelvatra_fixture.h"
#include "files/project_state.h"
#include "platform/input.h"

namespace kel::testing {
namespace {

class EditorToolbars : public KelvatraTest {
 protected:
  void SetUp() override {
    KelvatraTest::SetUp();
    startAndIdle();
    backend->clearBoxes();
  }
  void clickFileButton(const std::string& key) {
    FrmGE& ge = frmGE.get();
    ge.toolFileMenu.raiseButtonClick(ge.toolFileMenu.buttonIndex(key));
  }
};

TEST_F(EditorToolbars, OpenEnablesTheWindow250MsAfterItReturns) {
  const std::string design = (folder / "design.tln").string();
  backend->answerNextFileDialog(design);
  frmMDI->mnu_File_SaveProjectAs.raiseMenuClick();
  backend->advance(250);
  ASSERT_TRUE(frmGE->enabled());

  frmGE->txtSimul[0].setVisible(true);
  frmGE->txtSimul[1].setText("7");
  backend->answerNextFileDialog(design);
  clickFileButton("OpenProject");
  EXPECT_EQ(globOpenProjectOK, -1);
  EXPECT_FALSE(frmGE->txtSimul[0].visible());
  EXPECT_EQ(frmGE->txtSimul[1].text(), "");
  EXPECT_FALSE(frmGE->enabled());
  backend->advance(249);
  EXPECT_FALSE(frmGE->enabled());
  backend->advance(1);
  EXPECT_TRUE(frmGE->enabled());
}

TEST_F(EditorToolbars, ModeButtonAfterStartUp) {
  EXPECT_EQ(globEditorMode, "ChangeScreen");
  frmGE->toolEditorMode.raiseButtonClick(12);
  EXPECT_EQ(globEditorMode, "NewSignal");
  EXPECT_EQ(frmGE->lblToolbar[0].caption(), "NewSignal");
  EXPECT_EQ(frmGE->toolEditorMode.button(3).value, 0);
  EXPECT_EQ(frmGE->toolEditorMode.button(12).value, 1);
}

// The separators between the file buttons run nothing: no dialog, no question, the window
// stays enabled and the project as it was.
TEST_F(EditorToolbars, FileToolbarSeparatorsDoNothing) {
  FrmGE& ge = frmGE.get();
  ASSERT_EQ(ge.toolFileMenu.buttonCount(), 11);
  globProjectChanged = -1;
  for (int separator : {2, 4, 6, 9}) {
    SCOPED_TRACE(separator);
    platform::input().clickToolButton(ge.toolFileMenu, separator);
    EXPECT_TRUE(backend->fileDialogs().empty());
    EXPECT_TRUE(backend->boxes().empty());
    EXPECT_TRUE(ge.enabled());
    EXPECT_EQ(globProjectChanged, -1);
  }
}

}  // namespace
}  // namespace kel::testing
