// The file commands as the user reaches them: File > New Project, Open Project... and Save
// Project As... from the main menu and the editor's file toolbar, with the editor window's
// shared file dialog, the Window menu's file-name item and the save question.
#include <filesystem>
#include <string>

#include "app/kelvatra_fixture.h"
#include "commands/command_links.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/tables_design.h"
#include "files/project_state.h"
#include "platform/services.h"
#include "simulation/clock_tick.h"
#include "simulation/evaluation.h"

namespace kel::testing {
namespace {

class FileCommandLinks : public KelvatraTest {
 protected:
  void SetUp() override {
    KelvatraTest::SetUp();
    startAndIdle();
    backend->clearBoxes();
  }
  std::string file(const std::string& name) const { return (folder / name).string(); }
  void clickToolbar(const std::string& key) {
    FrmGE& ge = frmGE.get();
    ge.toolFileMenu.raiseButtonClick(ge.toolFileMenu.buttonIndex(key));
  }
};

TEST_F(FileCommandLinks, SaveAsFromTheMenuNamesTheProjectInTheWindowMenu) {
  backend->answerNextFileDialog(file("first.tln"));
  frmMDI->mnu_File_SaveProjectAs.raiseMenuClick();
  EXPECT_TRUE(std::filesystem::exists(file("first.tln")));
  EXPECT_EQ(globSaveProjectOK, -1);
  EXPECT_EQ(globProjectFileName, file("first.tln"));
  EXPECT_EQ(frmMDI->mnu_Window_FileName.caption(), file("first.tln"));
  EXPECT_TRUE(frmMDI->mnu_File_SaveProject.enabled());
  EXPECT_EQ(frmGE->CDialog.fileName, file("first.tln"));
  EXPECT_EQ(frmMDI->mousePointer(), 0);
  EXPECT_EQ(frmGE->mousePointer(), 0);

  // A failed Save As leaves the name and the Window menu as they were.
  backend->answerNextFileDialog(file("no-such-folder/second.tln"));
  frmMDI->mnu_File_SaveProjectAs.raiseMenuClick();
  EXPECT_EQ(globSaveProjectOK, 0);
  EXPECT_EQ(globProjectFileName, file("first.tln"));
  EXPECT_EQ(frmMDI->mnu_Window_FileName.caption(), file("first.tln"));
  EXPECT_EQ(backend->boxes().back().title, "Kelvatra Save/SaveAS");
}

// A name typed without an extension is saved with the project extension, so that the Open
// dialog's project filter lists it and the project reads back under that name.
TEST_F(FileCommandLinks, SaveAsGivesATypedNameTheProjectExtension) {
  backend->answerNextFileDialog(file("counter"));
  frmMDI->mnu_File_SaveProjectAs.raiseMenuClick();
  ASSERT_EQ(globSaveProjectOK, -1);
  EXPECT_TRUE(std::filesystem::exists(file("counter.tln")));
  EXPECT_FALSE(std::filesystem::exists(file("counter")));
  EXPECT_EQ(globProjectFileName, file("counter.tln"));
  EXPECT_EQ(frmMDI->mnu_Window_FileName.caption(), file("counter.tln"));

  // With "All Files" chosen in the dialog the name stays as typed.
  backend->answerNextFileDialog(file("plain"), 1);
  frmMDI->mnu_File_SaveProjectAs.raiseMenuClick();
  EXPECT_TRUE(std::filesystem::exists(file("plain")));

  frmMDI->mnu_File_NewProject.raiseMenuClick();
  backend->answerNextFileDialog(file("counter.tln"));
  frmMDI->mnu_File_OpenProject.raiseMenuClick();
  EXPECT_EQ(globOpenProjectOK, -1);
  EXPECT_EQ(backend->fileDialogs().back().filterIndex, 3);  // "Kelvatra Files (*.tln)"
}

TEST_F(FileCommandLinks, OpenFromTheToolbarReadsTheFileAndShowsItsName) {
  backend->answerNextFileDialog(file("design.tln"));
  frmMDI->mnu_File_SaveProjectAs.raiseMenuClick();
  ASSERT_EQ(globSaveProjectOK, -1);
  frmMDI->mnu_File_NewProject.raiseMenuClick();
  EXPECT_EQ(frmMDI->mnu_Window_FileName.caption(), "<New Project>");
  EXPECT_FALSE(frmMDI->mnu_File_SaveProject.enabled());

  backend->answerNextFileDialog(file("design.tln"));
  clickToolbar("OpenProject");
  EXPECT_EQ(globOpenProjectOK, -1);
  EXPECT_EQ(backend->fileDialogs().back().title, " Open Project...");
  EXPECT_EQ(backend->fileDialogs().back().fileName, file("design.tln"));
  EXPECT_EQ(frmMDI->mnu_Window_FileName.caption(), file("design.tln"));
  EXPECT_TRUE(frmMDI->mnu_File_SaveProject.enabled());
  EXPECT_EQ(globProjectChanged, 0);
}

TEST_F(FileCommandLinks, NewProjectYesOnAnUnnamedProjectWhoseSaveAsIsCancelledKeepsIt) {
  ASSERT_TRUE(T_Object_Insert("G1", 1, 106, 0, 0, "", "", "", 0, 0, 0, "", "", -1));
  globProjectChanged = -1;
  SysClock_NumOfClk = 5;
  backend->answerNextBox(platform::kAnsYes);
  backend->cancelNextFileDialog();
  frmMDI->mnu_File_NewProject.raiseMenuClick();
  ASSERT_EQ(backend->boxes().size(), 1u);
  EXPECT_EQ(backend->boxes()[0].title, "New Project");
  EXPECT_EQ(backend->fileDialogs().back().title, " Save Project As...");
  EXPECT_EQ(globNewProjectOK, 0);
  EXPECT_EQ(T_Object_cur, 1);
  EXPECT_EQ(globProjectChanged, -1);

  // No: the project is reset and the clock label shows the reset time.
  backend->answerNextBox(platform::kAnsNo);
  frmMDI->mnu_File_NewProject.raiseMenuClick();
  EXPECT_EQ(globNewProjectOK, -1);
  EXPECT_EQ(T_Object_cur, 0);
  EXPECT_EQ(frmGE->lblToolbar[1].caption(), "0");
}

TEST_F(FileCommandLinks, AMemoryFileNameInTheSharedDialogIsNotOffered) {
  frmGE->CDialog.fileName = file("content.mem");
  backend->cancelNextFileDialog();
  frmMDI->mnu_File_OpenProject.raiseMenuClick();
  EXPECT_EQ(backend->fileDialogs().back().fileName, "");
  EXPECT_EQ(globOpenProjectOK, 0);
  EXPECT_EQ(frmGE->CDialog.fileName, "-1");
}

// A file holding what the program never writes (here a memory listed by a record of 8-bit lanes)
// is refused by File > Open Project... with a box naming its line and reason, kept in the Misc
// Log; the project is a new empty one and the window menu names no file.
TEST_F(FileCommandLinks, OpenRefusesAFileOfWidthsThatDoNotFitAtItsLine) {
  backend->answerNextFileDialog(std::string(KEL_TEST_DATA_DIR) +
                                "/memory_record_narrower_than_its_memory.tln");
  frmMDI->mnu_File_OpenProject.raiseMenuClick();
  EXPECT_EQ(globOpenProjectOK, 0);
  ASSERT_EQ(backend->boxes().size(), 1u);
  const std::string& text = backend->boxes()[0].text;
  EXPECT_NE(text.find("Line 60: T_SpMemory record 1: field 3 (the memories) lists object 1, a "
                      "memory of 16 bits"),
            std::string::npos)
      << text;
  EXPECT_NE(globLogMisc.find("Line 60:"), std::string::npos);
  EXPECT_EQ(T_Object_cur, 0);
  EXPECT_EQ(T_SpMemory_cur, 0);
}

}  // namespace
}  // namespace kel::testing
