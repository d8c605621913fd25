// The Save, Save As and Open Project commands: what they write and read, the flags and names they
// leave, their messages and boxes, the shared file dialog, and the failures that must leave the
// project and its file name as they were.
#include "commands/file_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/startup_values.h"
#include "commands/command_links.h"
#include "core/window_services.h"
#include "files/project_fixture.h"
#include "platform/services.h"
#include "simulation/clock_tick.h"

namespace kel::testing {
namespace {

// Runs the save and open commands against a scripted backend: each test queues the answers that
// dialogs and boxes will get, calls the command, then checks result flags, log text, boxes and
// files on disk. The commands take their input from globals, so the file name, the changed mark
// and the simulation times must be set before the call. Flags hold -1 for true and 0 for false.
// The fixture replaces the pointer and file name services with recorders, which lets a test
// compare the order and number of those calls.
constexpr char kProjectFilter[] =
    "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|Kelvatra Files (*.tln)|*.tln|";

class FileCommands : public ProjectFileTest {
 protected:
  // The lambdas capture this fixture, so they may be called only while it lives.
  void SetUp() override {
    ProjectFileTest::SetUp();
    globFileFilterProject = kProjectFilter;
    // Equal start and current settings keep the regional settings question away. A test that wants
    // the question makes the two differ again.
    globRegSettStart = globRegSett;
    windowServices().pointer.editorHourglass = [this] { pointers += "E"; };
    windowServices().pointer.hourglass = [this] { pointers += "H"; };
    windowServices().pointer.normal = [this] { pointers += "N"; };
    windowServices().mainWindow.showProjectFileName = [this](const std::string& name) {
      shownNames.push_back(name);
    };
  }

  // Returns whichever of the two modes is not in force, so the result differs from the current
  // setting whatever the machine uses.
  static std::string otherSeparatorMode() { return globRegSett == "ZAREZ" ? "TACKA" : "ZAREZ"; }
  static bool miscHas(const std::string& text) {
    return globLogMisc.find(text) != std::string::npos;
  }

  // One letter per call, in call order: E for the editor's hourglass, H for the general one, N for
  // the normal pointer. It keeps growing across commands in one test unless the test clears it.
  std::string pointers;
  std::vector<std::string> shownNames;
};

// ---------------------------------------------------------------------------------------------
// Save

TEST_F(FileCommands, SaveWritesAChangedProjectToItsFileAndCountsItSaved) {
  globProjectFileName = path("p.tln");
  globProjectChanged = -1;
  FileCommand_SaveProject("Save");
  EXPECT_EQ(globSaveProjectOK, -1);
  // The comparison is byte for byte against a stored file, so a change in format, record order or
  // line ends fails here.
  EXPECT_EQ(readFileBytes(path("p.tln")), readFileBytes(KEL_TEST_DATA_DIR "/new_project.tln"));
  EXPECT_EQ(globProjectChanged, 0);
  EXPECT_EQ(globSimulationRan, 0);
  EXPECT_TRUE(miscHas("Operation 'Save' of Project is completed. (Message=660:1.1)"))
      << globLogMisc;
  EXPECT_EQ(shownNames, std::vector<std::string>{path("p.tln")});
  EXPECT_TRUE(backend->fileDialogs().empty());
  // Both hourglasses come on before the pointer is set back, and it is set back twice.
  EXPECT_EQ(pointers, "EHNN");
}

TEST_F(FileCommands, SaveWithNothingToWriteOrNoNameWritesNothing) {
  struct Case {
    const char* name;
    std::string fileName;
    std::int16_t changed;
    std::int16_t simulationRan;
    std::int32_t timeNow;  // the saved time is 0
    std::int16_t saveAsRequired;
  };
  // In the second row the simulation ran, but the clock is 0 and so is the saved time, so there is
  // nothing to write. In the third row the project is changed but has no file name: Save opens no
  // dialog itself and only raises globSaveAsRequired.
  const Case cases[] = {
      {"unchanged", path("p.tln"), 0, 0, 0, 0},
      {"ran but back at the saved time", path("p.tln"), 0, -1, 0, 0},
      {"no file name", "", -1, 0, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    globProjectFileName = c.fileName;
    globProjectChanged = c.changed;
    globSimulationRan = c.simulationRan;
    SysClock_NumOfClk = c.timeNow;
    globSavedSimulTime = 0;
    globSaveAsRequired = 0;
    // Clears the log so that each row is judged on its own messages.
    resetMessageService();
    FileCommand_SaveProject("Save");
    // The flag is -1 even though no file was written, so it means that nothing failed, not that a
    // file exists.
    EXPECT_EQ(globSaveProjectOK, -1);
    EXPECT_EQ(globSaveAsRequired, c.saveAsRequired);
    EXPECT_FALSE(std::filesystem::exists(path("p.tln")));
    EXPECT_EQ(globLogMisc, "");
    EXPECT_TRUE(backend->boxes().empty());
    EXPECT_EQ(globProjectChanged, c.changed);
  }
  EXPECT_TRUE(backend->fileDialogs().empty());
}

TEST_F(FileCommands, SaveWritesWhenOnlyTheSimulationTimeMoved) {
  globProjectFileName = path("p.tln");
  // Two conditions work together here: the simulation ran, and the clock at 9 differs from the
  // saved time 0. After the write 9 becomes the saved time and the ran flag is cleared, so the
  // same state no longer counts as unsaved.
  globSimulationRan = -1;
  globSavedSimulTime = 0;
  SysClock_NumOfClk = 9;
  FileCommand_SaveProject("Save");
  EXPECT_TRUE(std::filesystem::exists(path("p.tln")));
  EXPECT_EQ(globSimulationRan, 0);
  EXPECT_EQ(globSavedSimulTime, 9);
}

TEST_F(FileCommands, SaveAsShowsTheProjectDialogAndTakesTheNameItWrote) {
  buildFullDesign();
  // The answer must be queued before the command, because the dialog opens and closes inside the
  // call.
  backend->answerNextFileDialog(path("design.tln"));
  FileCommand_SaveProject("SaveAs");  // writes although nothing changed
  EXPECT_EQ(globSaveProjectOK, -1);
  ASSERT_EQ(backend->fileDialogs().size(), 1u);
  const platform::FileDialogRequest& request = backend->fileDialogs()[0];
  EXPECT_TRUE(request.save);
  EXPECT_EQ(request.title, " Save Project As...");
  EXPECT_EQ(request.filter, kProjectFilter);
  // The index counts from 1, so 3 selects the third pair of the filter, the *.tln files.
  EXPECT_EQ(request.filterIndex, 3);
  EXPECT_EQ(request.flags, platform::kOfnOverwritePrompt);
  EXPECT_EQ(request.fileName, "");
  EXPECT_EQ(globProjectFileName, path("design.tln"));
  // 17 is the clock value of the full design, taken over as the saved time once the file is
  // written.
  EXPECT_EQ(globSavedSimulTime, 17);
  EXPECT_TRUE(miscHas("Operation 'Save As' of Project is completed. (Message=660:1.2)"));
  EXPECT_EQ(shownNames, std::vector<std::string>{path("design.tln")});

  // What was written reads back record for record.
  const std::vector<std::string> saved = savedRecords();
  ImEx_ImportProject(path("design.tln"), "NonStartUp");
  ASSERT_EQ(globImportProjectOK, -1);
  EXPECT_EQ(savedRecords(), saved);

  // The next project dialog proposes the name just written.
  backend->answerNextFileDialog(path("again.tln"));
  FileCommand_SaveProject("SaveAs");
  EXPECT_EQ(backend->fileDialogs()[1].fileName, path("design.tln"));
}

TEST_F(FileCommands, FailedSaveAsKeepsTheOldNameAndTheChanges) {
  globProjectFileName = path("old.tln");
  globProjectChanged = -1;
  // The dialog accepts this name, but its folder does not exist, so the write fails afterwards.
  // The project may take the new name only after a successful write, otherwise the next Save would
  // aim at a file that was never made.
  backend->answerNextFileDialog(path("missing-folder/new.tln"));
  FileCommand_SaveProject("SaveAs");
  EXPECT_EQ(globSaveProjectOK, 0);
  EXPECT_EQ(globProjectFileName, path("old.tln"));
  EXPECT_EQ(globProjectChanged, -1);
  EXPECT_TRUE(shownNames.empty());
  EXPECT_FALSE(miscHas("completed"));
  ASSERT_FALSE(backend->boxes().empty());
  // Only the last box is checked, so boxes raised earlier during the write do not matter.
  const auto& box = backend->boxes().back();
  EXPECT_EQ(box.title, "Kelvatra Save/SaveAS");
  EXPECT_EQ(box.text,
            "There are some problems with Save/SaveAs function.\r\n"
            "Do review Messages or Misc Log box for details.");
  EXPECT_EQ(box.style, platform::kOkOnly + platform::kIconCritical);
}

TEST_F(FileCommands, FailedSaveReportsItAndLeavesTheTargetAlone) {
  // A folder stands where the project file should go: the rename over it fails.
  std::filesystem::create_directories(path("p.tln"));
  // The file inside shows later that the folder was neither replaced nor emptied.
  writeFileBytes(path("p.tln") + "/inside", "kept");
  globProjectFileName = path("p.tln");
  globProjectChanged = -1;
  FileCommand_SaveProject("Save");
  EXPECT_EQ(globSaveProjectOK, 0);
  EXPECT_EQ(readFileBytes(path("p.tln") + "/inside"), "kept");
  EXPECT_EQ(globProjectChanged, -1);
  EXPECT_TRUE(shownNames.empty());
  ASSERT_FALSE(backend->boxes().empty());
  EXPECT_EQ(backend->boxes().back().title, "Kelvatra Save/SaveAS");
  // Counts the direct entries of the test folder. The blocking folder p.tln is the one expected; a
  // leftover temporary file beside it would make the count 2.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_),
                          std::filesystem::directory_iterator()),
            1)
      << "no temporary file is left behind";
}

TEST_F(FileCommands, CancelledSaveAsIsSilentAndTheNextDialogStartsEmpty) {
  // Plants a name that would be proposed, so the test can see Cancel replace it with the marker
  // "-1".
  projectFileDialog().fileName = path("last.tln");
  backend->cancelNextFileDialog();
  FileCommand_SaveProject("SaveAs");
  EXPECT_EQ(globSaveProjectOK, 0);
  EXPECT_EQ(globLogMisc, "");
  EXPECT_TRUE(backend->boxes().empty());
  EXPECT_EQ(projectFileDialog().fileName, "-1");
  // The pointer has to return to normal on the cancel path too.
  EXPECT_EQ(pointers.back(), 'N');
  backend->cancelNextFileDialog();
  FileCommand_OpenProject();
  // The marker does not end in .tln, so the next dialog gets an empty name instead of "-1".
  EXPECT_EQ(backend->fileDialogs().back().fileName, "");
}

TEST_F(FileCommands, TheDialogOffersOnlyTheLastProjectFileName) {
  // A name is kept only if it ends in ".tln" in lower case. "tln" is three characters and cannot
  // hold the four of the ending, and "x.TLN" fails because case counts.
  const struct {
    const char* before;
    const char* offered;
  } cases[] = {{"-1", ""},
               {"/data/contents.mem", ""},
               {"tln", ""},
               {"/data/x.TLN", ""},
               {"/data/design.tln", "/data/design.tln"}};
  platform::CommonDialog& dialog = projectFileDialog();
  for (const auto& c : cases) {
    dialog.fileName = c.before;
    PrepareProjectFileDialog(dialog, "Open");
    EXPECT_EQ(dialog.fileName, c.offered) << c.before;
  }
  // The dialog is one shared object, so these values are what the last preparation for Open left
  // in it.
  EXPECT_EQ(dialog.flags, platform::kOfnFileMustExist);
  EXPECT_EQ(dialog.dialogTitle, " Open Project...");
  EXPECT_TRUE(dialog.cancelError);
}

TEST_F(FileCommands, ChangedRegionalSettingsAskBeforeEverySave) {
  // Start and current settings now differ, which is the condition for the question.
  globRegSettStart = otherSeparatorMode();
  globProjectFileName = path("p.tln");
  globProjectChanged = -1;

  backend->answerNextBox(platform::kAnsNo);
  FileCommand_SaveProject("SaveAs");
  EXPECT_EQ(globSaveProjectOK, 0);
  ASSERT_EQ(backend->boxes().size(), 1u);
  const auto& question = backend->boxes()[0];
  EXPECT_EQ(question.title, "Save Project As");
  EXPECT_EQ(question.text,
            "There are some changing in Regional Settings - Number interpretation part.\r\n"
            "It is posible that output file would not be correct.\r\n\r\n"
            "Are you sure you want to continue 'Save As' operation?");
  // The second button, No, is the default, so pressing Enter does not go on with the save.
  EXPECT_EQ(question.style, platform::kYesNo + platform::kIconQuestion + platform::kDefaultButton2);
  EXPECT_TRUE(
      miscHas("There are some changing in Regional Settings - Number interpretation part. "
              "(Message=660:0.1)"))
      << globLogMisc;
  EXPECT_TRUE(miscHas("Operation 'Save As' of Project is canceled. (Message=660:0.3)"));
  // The question comes before the file dialog, so a No ends the command without asking for a name.
  EXPECT_TRUE(backend->fileDialogs().empty());

  backend->answerNextBox(platform::kAnsYes);
  // The refused attempt left the changed mark at -1, so this Save still has something to write.
  FileCommand_SaveProject("Save");
  EXPECT_EQ(backend->boxes().back().title, "Save Project");
  EXPECT_EQ(globSaveProjectOK, -1);
  EXPECT_TRUE(std::filesystem::exists(path("p.tln")));
}

// ---------------------------------------------------------------------------------------------
// Open

TEST_F(FileCommands, OpenReadsTheFileAndNamesTheProjectAfterIt) {
  buildFullDesign();
  ImEx_ExportProject(path("design.tln"));
  ASSERT_EQ(globExportProjectOK, -1);
  // Empties the tables after the export, so the values checked below can only come from reading
  // the file.
  Taster_mnu_File_NewProject("NonStartUp", 0);
  // Set so that the 0 expected afterwards proves that Open clears the mark.
  globProjectChanged = -1;
  resetMessageService();
  shownNames.clear();
  pointers.clear();

  backend->answerNextFileDialog(path("design.tln"));
  FileCommand_OpenProject();
  EXPECT_EQ(globOpenProjectOK, -1);
  ASSERT_EQ(backend->fileDialogs().size(), 1u);
  const platform::FileDialogRequest& request = backend->fileDialogs()[0];
  EXPECT_FALSE(request.save);
  EXPECT_EQ(request.title, " Open Project...");
  EXPECT_EQ(request.flags, platform::kOfnFileMustExist);
  EXPECT_EQ(request.filterIndex, 3);
  // The records are the file's (the preparation that follows the read refreshes their states).
  EXPECT_EQ(T_Object_cur, 3);
  EXPECT_EQ(T_Signal_cur, 6);
  EXPECT_EQ(T_Module[3].Naziv, "Parent");
  EXPECT_EQ(SysClock_NumOfClk, 17);
  EXPECT_EQ(globProjectFileName, path("design.tln"));
  EXPECT_EQ(globProjectChanged, 0);
  EXPECT_EQ(globSimulationRan, 0);
  // The saved time equals the clock just read, so a freshly opened project does not count as moved
  // on.
  EXPECT_EQ(globSavedSimulTime, 17);
  EXPECT_TRUE(miscHas("Operation 'Open' of Project is completed. (Message=655:0.1)"));
  EXPECT_EQ(shownNames, std::vector<std::string>{path("design.tln")});
  EXPECT_EQ(pointers, "HN");
}

TEST_F(FileCommands, OpenOfARefusedFileLeavesANewProjectAndNoName) {
  globProjectFileName = path("old.tln");
  buildFullDesign();
  // Found by fuzzing: the system clock value of T_SysClock record 1 names no system clock.
  backend->answerNextFileDialog(KEL_TEST_DATA_DIR "/project_sysclock_value_beyond_table.tln");
  FileCommand_OpenProject();
  EXPECT_EQ(globOpenProjectOK, 0);
  EXPECT_EQ(globImportProjectOK, 0);
  // The old design is gone too: what remains is a new project with no objects and its one module.
  EXPECT_EQ(T_Object_cur, 0);
  EXPECT_EQ(T_Module_cur, 1);
  // Without a name, a later Save cannot write this empty project over old.tln.
  EXPECT_EQ(globProjectFileName, "");
  EXPECT_FALSE(miscHas("Operation 'Open'"));
  EXPECT_TRUE(shownNames.empty());
  ASSERT_FALSE(backend->boxes().empty());
  EXPECT_NE(backend->boxes().back().text.find("Line 13: T_Clock record 1"), std::string::npos)
      << backend->boxes().back().text;
}

TEST_F(FileCommands, OpenThatEndsBeforeReadingKeepsTheProjectAndItsChanges) {
  buildFullDesign();
  globProjectFileName = path("old.tln");
  globProjectChanged = -1;
  // Taken once before three attempts that each stop at a later point, and compared once after the
  // last.
  const std::vector<std::string> before = savedRecords();

  // The save question stops Open (Cancel, or a save that did not succeed).
  int asked = 0;
  // The lambda refers to the local counter, so it must not stay installed after this test. The
  // next step replaces it.
  windowServices().mainWindow.askSaveChanges = [&](const std::string& title) {
    EXPECT_EQ(title, "Open Project");
    ++asked;
    return false;
  };
  FileCommand_OpenProject();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(globOpenProjectOK, 0);
  EXPECT_TRUE(backend->fileDialogs().empty());

  // The dialog is cancelled: no message, the dialog's name becomes the marker.
  windowServices().mainWindow.askSaveChanges = [](const std::string&) { return true; };
  backend->cancelNextFileDialog();
  FileCommand_OpenProject();
  EXPECT_EQ(globOpenProjectOK, 0);
  EXPECT_EQ(projectFileDialog().fileName, "-1");

  // The chosen file is gone: the reader says so and touches nothing.
  backend->answerNextFileDialog(path("gone.tln"));
  FileCommand_OpenProject();
  EXPECT_EQ(globOpenProjectOK, 0);
  ASSERT_FALSE(backend->boxes().empty());
  EXPECT_EQ(backend->boxes().back().text,
            "Import Project File was not Found while executing 'ImEx_ImportProject' procedure.");

  EXPECT_EQ(savedRecords(), before);
  // A file refused while being read costs the project its name. A file that is not found stops
  // Open before the tables are touched, so the name and the changed mark stay.
  EXPECT_EQ(globProjectFileName, path("old.tln"));
  EXPECT_EQ(globProjectChanged, -1);
  // Only the box's text, kept in the log; no new project, no completed Open.
  EXPECT_EQ(
      globLogMisc,
      "Import Project File was not Found while executing 'ImEx_ImportProject' procedure.\r\n");
  EXPECT_TRUE(shownNames.empty());
}

}  // namespace
}  // namespace kel::testing
