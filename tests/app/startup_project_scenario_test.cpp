// The start-up project shipped in resources/ is what the program itself makes: started without it,
// File > New Project and File > Save As under its name write the same bytes. Started with it, the
// program reads it silently, counts it unchanged, shows it as a new project's main module (no
// ports, the 1600 x 900 symbol with its title) and saves it again unchanged.
// scripts/rewrite-startup-project rewrites the shipped file through the first test: with
// KEL_STARTUP_PROJECT_OUT set, that test copies what Save As wrote there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/frm_mdi.h"
#include "app/startup.h"
#include "commands/command_links.h"
#include "core/messages.h"
#include "core/tables_design.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "files/project_state.h"
#include "platform/input.h"
#include "tests/app/kelvatra_fixture.h"

namespace kel::testing {
namespace {

using platform::input;

const std::filesystem::path kShipped =
    std::filesystem::path(KEL_SOURCE_DIR) / "resources" / kStartUpProjectName;

std::string bytesOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class StartUpProject : public KelvatraTest {
 protected:
  std::filesystem::path own() const { return folder / kStartUpProjectName; }
  void saveAs(const std::filesystem::path& file) {
    backend->answerNextFileDialog(file.string());
    frmMDI->mnu_File_SaveProjectAs.raiseMenuClick();
    ASSERT_EQ(globSaveProjectOK, -1);
  }
};

TEST_F(StartUpProject, ShippedFileIsWhatNewProjectSaves) {
  startAndIdle();
  frmMDI->mnu_File_NewProject.raiseMenuClick();
  ASSERT_EQ(globNewProjectOK, -1);
  saveAs(own());
  if (const char* out = std::getenv("KEL_STARTUP_PROJECT_OUT"))
    std::filesystem::copy_file(own(), out, std::filesystem::copy_options::overwrite_existing);
  EXPECT_EQ(bytesOf(own()), bytesOf(kShipped));
}

TEST_F(StartUpProject, StartReadsItSilentlyAsANewMainModule) {
  std::filesystem::copy_file(kShipped, own());
  startAndIdle();
  EXPECT_TRUE(backend->boxes().empty());
  EXPECT_EQ(globLogMisc, "");
  EXPECT_EQ(globLogEdit, "");
  EXPECT_EQ(globProjectFileName, own().string());
  EXPECT_EQ(frmMDI->mnu_Window_FileName.caption(), own().string());
  EXPECT_TRUE(frmMDI->mnu_File_SaveProject.enabled());
  EXPECT_EQ(globProjectChanged, 0);
  const ModuleRecord& main = T_Module[1];
  EXPECT_EQ(main.Naziv, "Main Module");
  EXPECT_EQ(main.SymbolTitle, "Symbol");
  EXPECT_EQ(main.lblObjectInd, 1);
  EXPECT_EQ(main.OpenMode, 0);
  EXPECT_EQ(main.ScaleWidth, 100);
  EXPECT_EQ(T_Clock[main.ID_T_Clock].Naziv, "Main Clock");
  EXPECT_EQ(T_Clock[main.ID_T_Clock].Clock, 1);

  // The Port Manager: no ports, the settings of a module without ports, and the saved symbol
  // 1600 x 900 with its title.
  backend->chooseNextPopupItem("mnu_PM_Canvas_PortManager", -1);
  input().clickAt(frmGE->picHW, 9000, 6000, platform::kRightButton);
  ASSERT_EQ(globDialogMode, "PortManager");
  FrmDialog& window = *frmDialog;
  EXPECT_EQ(window.lstPMList[0].listCount(), 0);
  EXPECT_EQ(window.lstPMList[1].listCount(), 0);
  EXPECT_EQ(window.lblPom[70].caption(), "Scale Width and Height:");
  input().clickButton(window.cmdPM[11]);
  EXPECT_EQ(window.shpDObject.width(), 1600);
  EXPECT_EQ(window.shpDObject.height(), 900);
  EXPECT_EQ(window.lblDObject.caption(), "Symbol");
  EXPECT_TRUE(window.lblDObject.visible());
  input().clickButton(window.CancelButton);
  EXPECT_EQ(globProjectChanged, 0);
}

// Save of the unchanged project writes nothing; Save As right after the start writes the file's
// own bytes.
TEST_F(StartUpProject, SavedAgainUnchanged) {
  std::filesystem::copy_file(kShipped, own());
  startAndIdle();
  std::filesystem::remove(own());
  frmMDI->mnu_File_SaveProject.raiseMenuClick();
  EXPECT_FALSE(std::filesystem::exists(own()));
  saveAs(folder / "again.tln");
  EXPECT_EQ(bytesOf(folder / "again.tln"), bytesOf(kShipped));
}

}  // namespace
}  // namespace kel::testing
