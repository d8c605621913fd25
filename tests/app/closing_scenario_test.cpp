// Closing the program as a user does: the close box with its save question, the farewell screen
// and the end at the next timer tick; File > Exit with the same question and an immediate end.
#include <gtest/gtest.h>

#include "app/frm_about.h"
#include "app/save_question.h"
#include "app/startup_values.h"
#include "commands/command_links.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "files/project_state.h"
#include "kelvatra_fixture.h"
#include "simulation/clock_tick.h"
#include "simulation/evaluation.h"
#include "simulation/run_control.h"

namespace kel::testing {
namespace {

class Closing : public KelvatraTest {
 protected:
  void SetUp() override {
    KelvatraTest::SetUp();
    startAndIdle();
    backend->clearBoxes();
  }
  // The user's close command (close box, Alt+F4): false while the window stays.
  bool closeBox() { return frmMDI->unload(platform::kUnloadFormControlMenu); }

  // The titles of the file dialogs shown so far.
  std::vector<std::string> dialogTitles() {
    std::vector<std::string> titles;
    for (const auto& dialog : backend->fileDialogs()) titles.push_back(dialog.title);
    return titles;
  }
};

TEST_F(Closing, UnchangedProjectShowsTheFarewellAndEndsAtTheNextTick) {
  EXPECT_FALSE(closeBox());
  EXPECT_TRUE(backend->boxes().empty());
  EXPECT_EQ(globAppClosing, -1);
  EXPECT_EQ(globTimerMDIMode, 2);
  EXPECT_EQ(globTriggerStopped, -1);
  EXPECT_FALSE(frmGE.isLoaded());
  ASSERT_TRUE(frmAbout.isLoaded());
  EXPECT_TRUE(frmAbout->visible());
  EXPECT_FALSE(frmAbout->cmdOK.visible());
  EXPECT_THROW(backend->advance(50), platform::ProgramEnded);
  EXPECT_EQ(backend->endedWith(), 0);
}

TEST_F(Closing, ChangedProjectAsksAndCancelKeepsEverything) {
  globProjectChanged = -1;
  backend->answerNextBox(platform::kAnsCancel);
  EXPECT_FALSE(closeBox());
  ASSERT_EQ(backend->boxes().size(), 1u);
  const auto& box = backend->boxes()[0];
  EXPECT_EQ(box.title, "Close Application");
  EXPECT_EQ(box.text, "Do you want to save the changes to the Project?");
  EXPECT_EQ(box.style,
            platform::kYesNoCancel + platform::kIconQuestion + platform::kDefaultButton3);
  EXPECT_EQ(globAppClosing, 0);
  EXPECT_EQ(globSaveProjectOK, 0);
  EXPECT_TRUE(frmGE.isLoaded());
  EXPECT_FALSE(frmAbout.isLoaded());
  backend->advance(500);  // no end pending
}

TEST_F(Closing, YesSavesAsTheSaveItemAndStaysWhenTheSaveFails) {
  globProjectChanged = -1;
  backend->answerNextBox(platform::kAnsYes);
  backend->cancelNextFileDialog();  // no file name yet: Save goes on as Save As, cancelled
  EXPECT_FALSE(closeBox());
  EXPECT_EQ(dialogTitles(), (std::vector<std::string>{" Save Project As..."}));
  EXPECT_EQ(globSaveProjectOK, 0);
  EXPECT_EQ(globAppClosing, 0);
  EXPECT_TRUE(frmGE.isLoaded());
  backend->advance(250);  // the hold timer gives the editor window back
  EXPECT_TRUE(frmGE->enabled());
}

TEST_F(Closing, NoEndsWithoutSavingThroughTheFarewell) {
  globProjectChanged = -1;
  backend->answerNextBox(platform::kAnsNo);
  EXPECT_FALSE(closeBox());
  EXPECT_TRUE(backend->fileDialogs().empty());
  EXPECT_TRUE(frmAbout.isLoaded());
  EXPECT_THROW(backend->advance(50), platform::ProgramEnded);
}

TEST_F(Closing, CodeOrSystemCloseNeedsNoQuestion) {
  globProjectChanged = -1;
  EXPECT_TRUE(frmMDI.unload(platform::kUnloadAppWindows));
  EXPECT_TRUE(backend->boxes().empty());
  EXPECT_FALSE(frmAbout.isLoaded());
}

TEST_F(Closing, OnlyTheSimulationTimeChangedSaysSo) {
  T_Signal_cur = 1;
  T_Signal[1].VEntry = -1;
  T_Object_cur = 1;
  T_Object[1].VEntry = -1;
  globSimulationRan = -1;
  SysClock_NumOfClk = globSavedSimulTime + 3;
  globProjectFileName = "/tmp/a.tln";
  backend->answerNextBox(platform::kAnsCancel);
  closeBox();
  ASSERT_EQ(backend->boxes().size(), 1u);
  EXPECT_EQ(backend->boxes()[0].text,
            "Do you want to save the changes to the Project  '/tmp/a.tln' ?\r\n\r\n"
            "Only 'Simulation Time' is changed.");
}

TEST_F(Closing, SimulationTimeAloneNeedsObjectsAndSignals) {
  globSimulationRan = -1;
  SysClock_NumOfClk = globSavedSimulTime + 3;
  T_Object_cur = 1;
  T_Object[1].VEntry = -1;  // objects but no signals
  EXPECT_EQ(fn_Project_SimulTimeChanged(), 0);
  T_Signal_cur = 1;
  T_Signal[1].VEntry = -1;
  EXPECT_EQ(fn_Project_SimulTimeChanged(), -1);
  SysClock_NumOfClk = globSavedSimulTime;
  EXPECT_EQ(fn_Project_SimulTimeChanged(), 0);
}

TEST_F(Closing, ExitEndsAtOnceWhenNothingChanged) {
  EXPECT_THROW(frmMDI->mnu_File_Exit.raiseMenuClick(), platform::ProgramEnded);
  EXPECT_TRUE(backend->boxes().empty());
}

TEST_F(Closing, ExitAsksAndCancelReturns) {
  globProjectChanged = -1;
  backend->answerNextBox(platform::kAnsCancel);
  frmMDI->mnu_File_Exit.raiseMenuClick();
  EXPECT_EQ(backend->boxes().size(), 1u);
  EXPECT_EQ(backend->boxes()[0].title, "Close Application");
  EXPECT_EQ(globSaveProjectOK, -1);  // Exit leaves it untouched on Cancel
  EXPECT_TRUE(frmGE.isLoaded());
}

TEST_F(Closing, ExitYesSavesByFileNameAndEndsOnlyAfterASuccessfulSave) {
  globProjectChanged = -1;
  backend->answerNextBox(platform::kAnsYes);
  backend->cancelNextFileDialog();
  frmMDI->mnu_File_Exit.raiseMenuClick();  // no file name: Save As, which is cancelled
  EXPECT_EQ(dialogTitles(), (std::vector<std::string>{" Save Project As..."}));
  EXPECT_TRUE(frmGE.isLoaded());
  const std::string file = (folder / "b.tln").string();
  globProjectFileName = file;
  backend->answerNextBox(platform::kAnsYes);
  EXPECT_THROW(frmMDI->mnu_File_Exit.raiseMenuClick(), platform::ProgramEnded);
  EXPECT_EQ(backend->fileDialogs().size(), 1u);  // saved under its name, no dialog
  EXPECT_TRUE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace kel::testing
