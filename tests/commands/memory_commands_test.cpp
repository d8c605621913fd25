// The memory-content file commands as the user drives them: the file dialog's settings and the
// names it proposes, Cancel, the regional-settings question, the outcome messages and boxes, the
// import's backup and restore with the project's changed flag, and the pointer around each.
#include "commands/memory_commands.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/type_codes.h"
#include "core/window_services.h"
#include "editor/frm_ge.h"
#include "files/memory_file.h"
#include "platform/headless.h"
#include "simulation/memory_content.h"
#include "simulation/memory_eval.h"
#include "simulation/simulation_fixture.h"

namespace kel {
namespace {

// Drives the template, export and import commands for memory content through a scripted backend,
// then checks the files, the boxes, the log and the result flags. A test places a memory object
// and selects it, queues the dialog and box answers, and calls the command; the content is read
// back through the current memory record. The dialog object keeps its file name between commands,
// so one command's outcome decides what the next proposes. Files are read in binary, which keeps
// the \r\n line ends in the comparisons.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool exists(const std::string& path) { return std::ifstream(path).good(); }

class MemoryCommands : public testing::SimulationTest {
 protected:
  void SetUp() override {
    SimulationTest::SetUp();
    // Start and current settings are equal, so the question about regional settings stays away
    // until a test forces another separator.
    globRegSettStart = globRegSett;
    windowServices().pointer.hourglass = [this] { pointers += "H"; };
    windowServices().pointer.normal = [this] { pointers += "N"; };
    std::string pattern = ::testing::TempDir() + "memcmdXXXXXX";
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and pattern
    // holds the real folder name afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    // The trailing slash lets path() join names by plain addition.
    dir_ = pattern + "/";
  }
  void TearDown() override {
    // The quotes keep the folder name one argument for the shell.
    std::system(("rm -rf '" + dir_ + "'").c_str());
    // The number-text settings are the process's own, outside the program's reset.
    forceSystemDecimalSeparator('\0');
    // Runs after the forced separator is lifted, so that the settings are not worked out again
    // from the comma one test forces.
    Init_RegSett();
    SimulationTest::TearDown();
  }

  // A 16-bit memory object with its record, selected on the canvas and current.
  std::int32_t selectNewMemory() {
    const std::int32_t object = placeObject(kTypeMemory, {}, -1);
    // The record names its object by index, as text. EXPECT is used because the ASSERT macros
    // cannot stand in a function that returns a value.
    EXPECT_TRUE(T_SpMemory_Insert(16, 16, std::to_string(object), 0, "", ""));
    // Both steps are needed: the file commands start from the selected object, while SpMemoryRead
    // and SpMemoryWrite work on the current memory record.
    globSelObjectIDX = object;
    Taster_SET_globSpMemoryIDX(object);
    return object;
  }
  // Makes the object's memory current again before reading, as a command may have changed it. The
  // word comes back through a global, as four hexadecimal digits.
  static std::string word(std::int32_t object, const std::string& address) {
    Taster_SET_globSpMemoryIDX(object);
    SpMemoryRead(address, kStateCurrent);
    return globSpMemoryWord;
  }
  std::string path(const std::string& name) const { return dir_ + name; }
  // The newest message stands at the top of the log, so this is the text before the first line
  // break, or the whole log if there is none.
  static std::string lastMisc() { return globLogMisc.substr(0, globLogMisc.find("\r\n")); }

  platform::HeadlessScope backend;
  std::string pointers;
  std::string dir_;
};

TEST_F(MemoryCommands, TemplateProposesItsNameAndSaves) {
  globProjectChanged = -1;
  backend->answerNextFileDialog(path("t.mem"));
  Taster_mnuFile_Project_MEMTemplate();

  ASSERT_EQ(backend->fileDialogs().size(), 1u);
  const platform::FileDialogRequest& request = backend->fileDialogs()[0];
  EXPECT_TRUE(request.save);
  // The template has a proposed name of its own, while export and import propose the last memory
  // file used.
  EXPECT_EQ(request.fileName, "Kelvatra_MemoryContentFileTemplate.mem");
  EXPECT_EQ(request.title, " Save Memory Content File Template As...");
  EXPECT_EQ(request.filter,
            "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|Kelvatra Memory Files (*.mem)|*.mem|");
  EXPECT_EQ(request.filterIndex, 3);
  EXPECT_EQ(request.flags, platform::kOfnOverwritePrompt);

  EXPECT_EQ(readFile(path("t.mem")),
            readFile(std::string(KEL_TEST_DATA_DIR) + "/Kelvatra_MemoryContentFileTemplate.mem"));
  EXPECT_EQ(globMemoryTemplateOK, -1);
  EXPECT_EQ(lastMisc(),
            "Operation Save of Memory Content File Template is completed. (Message=638:1.2)");
  EXPECT_TRUE(backend->boxes().empty());
  EXPECT_EQ(globProjectChanged, -1);  // writing a memory file does not save the project
  EXPECT_EQ(pointers.back(), 'N');
  // Only the ends are fixed: the hourglass comes first and the normal pointer last.
  EXPECT_EQ(pointers.front(), 'H');
}

TEST_F(MemoryCommands, CancelWritesNothingAndForgetsTheName) {
  const std::int32_t memory = selectNewMemory();
  SpMemoryWrite("0001", "00AA", kStateCurrent);
  backend->answerNextFileDialog(path("first.mem"));
  Taster_mnuFile_Project_MEMExport();
  const std::string exported = readFile(path("first.mem"));
  // "[CONTENT]" and its line end take 9 + 2 = 11 characters, so the text compared starts at the
  // first pair. Only the word written above is listed; words still at zero are left out.
  EXPECT_EQ(exported.substr(exported.find("[CONTENT]\r\n") + 11), "0001 00AA\r\n");

  // The next export proposes that name; Cancel writes nothing and says nothing.
  backend->cancelNextFileDialog();
  // Drops the first export's messages, so the empty log below speaks for the cancelled one alone.
  resetMessageService();
  Taster_mnuFile_Project_MEMExport();
  EXPECT_EQ(backend->fileDialogs()[1].fileName, path("first.mem"));
  EXPECT_EQ(backend->fileDialogs()[1].title, " Export Memory Content As...");
  EXPECT_EQ(globExportMemoryOK, 0);
  EXPECT_EQ(globLogMisc, "");
  EXPECT_EQ(memoryFileDialog().fileName, "-1");
  EXPECT_EQ(pointers.back(), 'N');

  // ... so the next export and import propose no name.
  backend->cancelNextFileDialog();
  Taster_mnuFile_Project_MEMExport();
  EXPECT_EQ(backend->fileDialogs()[2].fileName, "");
  backend->cancelNextFileDialog();
  Taster_mnuFile_Project_MEMImport();
  EXPECT_EQ(backend->fileDialogs()[3].fileName, "");
  EXPECT_FALSE(backend->fileDialogs()[3].save);
  EXPECT_EQ(word(memory, "0001"), "00AA");
}

TEST_F(MemoryCommands, OnlyMemoryFileNamesAreProposed) {
  selectNewMemory();
  // A name shows its effect one dialog later: dialogs[1] proposes what x.MEM left, dialogs[2] what
  // x.txt left, dialogs[3] what y.mem left. Only the lower-case ending .mem is kept.
  for (const char* name : {"x.MEM", "x.txt", "y.mem"}) {
    backend->answerNextFileDialog(path(name));
    Taster_mnuFile_Project_MEMExport();
  }
  backend->cancelNextFileDialog();
  Taster_mnuFile_Project_MEMImport();
  const auto& dialogs = backend->fileDialogs();
  EXPECT_EQ(dialogs[1].fileName, "");  // after x.MEM
  EXPECT_EQ(dialogs[2].fileName, "");  // after x.txt
  EXPECT_EQ(dialogs[3].fileName, path("y.mem"));
  EXPECT_EQ(dialogs[3].title, " Import Memory Content...");
  // The ending limits only what is proposed; a file with another ending is still written under the
  // chosen name.
  EXPECT_TRUE(exists(path("x.MEM")));
}

TEST_F(MemoryCommands, ChangedRegionalSettingsAskBeforeWriting) {
  selectNewMemory();
  forceSystemDecimalSeparator(',');  // start-up found the point
  backend->answerNextBox(platform::kAnsNo);
  Taster_mnuFile_Project_MEMExport();
  ASSERT_EQ(backend->boxes().size(), 1u);
  const auto& box = backend->boxes()[0];
  EXPECT_EQ(box.title, "Export Memory Content");
  EXPECT_EQ(box.style, platform::kYesNo + platform::kIconQuestion + platform::kDefaultButton2);
  EXPECT_EQ(box.text,
            "There are some changing in Regional Settings - Number interpretation part.\r\n"
            "It is posible that output file would not be correct.\r\n\r\n"
            "Are you sure you want to continue Save operation?");
  EXPECT_TRUE(backend->fileDialogs().empty());
  EXPECT_EQ(globExportMemoryOK, 0);
  EXPECT_EQ(lastMisc(), "Operation Save of Memory Content is canceled. (Message=640:0.3)");
  // The warning was logged before the cancellation, so it stands below the top line and has to be
  // searched for.
  EXPECT_NE(globLogMisc.find("Number interpretation part. (Message=640:0.1)"), std::string::npos);

  backend->answerNextBox(platform::kAnsNo);
  Taster_mnuFile_Project_MEMTemplate();
  EXPECT_EQ(backend->boxes()[1].title, "Memory Content File Template");
  EXPECT_EQ(lastMisc(),
            "Operation Save of Memory Content File Template is canceled. (Message=638:0.3)");

  // Yes goes on; the import never asks.
  backend->answerNextBox(platform::kAnsYes);
  backend->answerNextFileDialog(path("t.mem"));
  Taster_mnuFile_Project_MEMTemplate();
  EXPECT_TRUE(exists(path("t.mem")));
  backend->answerNextFileDialog(path("t.mem"));
  Taster_mnuFile_Project_MEMImport();
  // The three boxes are the refused export, the refused template and the accepted template; the
  // import added none.
  EXPECT_EQ(backend->boxes().size(), 3u);
}

TEST_F(MemoryCommands, FailedWriteShowsTheProblemBox) {
  selectNewMemory();
  backend->answerNextFileDialog(path("missing-folder/e.mem"));
  Taster_mnuFile_Project_MEMExport();
  EXPECT_EQ(globExportMemoryOK, 0);
  ASSERT_EQ(backend->boxes().size(), 1u);
  EXPECT_EQ(backend->boxes()[0].title, "Kelvatra Export Memory Content");
  EXPECT_EQ(backend->boxes()[0].style, platform::kOkOnly + platform::kIconCritical);
  EXPECT_EQ(backend->boxes()[0].text,
            "There are some problems with Export Memory Content function.\r\n"
            "Do review Messages or Misc Log box for details.");

  backend->answerNextFileDialog(dir_);  // a folder
  Taster_mnuFile_Project_MEMTemplate();
  EXPECT_EQ(globMemoryTemplateOK, 0);
  // Each failed command shows one box, so this is the second in all.
  ASSERT_EQ(backend->boxes().size(), 2u);
  EXPECT_EQ(backend->boxes()[1].text,
            "There are some problems with Save Memory Content File Template function.\r\n"
            "Do review Messages or Misc Log box for details.");
}

TEST_F(MemoryCommands, ImportMarksTheProjectChangedOnlyWhenItGoesThrough) {
  const std::int32_t memory = selectNewMemory();
  SpMemoryWrite("0100", "1234", kStateCurrent);
  // The first pair is valid and the second is not hexadecimal. The import clears the memory,
  // writes 0002 at 0200, stops at the second line and must then restore everything.
  std::ofstream(path("bad.mem"), std::ios::binary) << "0200 0002\r\n0201 XYZW\r\n";
  std::ofstream(path("good.mem"), std::ios::binary) << "0200 0002\r\n";

  backend->answerNextFileDialog(path("bad.mem"));
  Taster_mnuFile_Project_MEMImport();
  EXPECT_EQ(globImportMemoryOK, 0);
  EXPECT_EQ(globProjectChanged, 0);
  EXPECT_EQ(word(memory, "0100"), "1234");  // the clear is undone
  EXPECT_EQ(word(memory, "0200"), "0000");  // and so is the pair read before the wrong line
  EXPECT_EQ(pointers, "HN");

  backend->answerNextFileDialog(path("good.mem"));
  Taster_mnuFile_Project_MEMImport();
  EXPECT_EQ(globImportMemoryOK, -1);
  EXPECT_EQ(globProjectChanged, -1);
  // An import replaces the whole content: address 0100 is not in the file, so its old 1234 becomes
  // zero.
  EXPECT_EQ(word(memory, "0100"), "0000");
  EXPECT_EQ(word(memory, "0200"), "0002");
  // This covers the failed import too: a wrong line brings up no box.
  EXPECT_TRUE(backend->boxes().empty());
}

TEST_F(MemoryCommands, ObjectWithoutMemoryNeverEndsTheProgram) {
  globSelObjectIDX = placeObject(kTypeMemory, {}, -1);  // no memory record lists it
  backend->answerNextFileDialog(path("e.mem"));
  Taster_mnuFile_Project_MEMExport();
  EXPECT_EQ(globExportMemoryOK, 0);
  // The export gives up without leaving an empty or partial file behind.
  EXPECT_FALSE(exists(path("e.mem")));
  EXPECT_EQ(lastMisc(),
            "There are some problems with Saving Memory Content. Operation is canceled. "
            "(Message=640:3.4)");
  // The failure also replaces the chosen name with the marker, as Cancel does, so e.mem is not
  // proposed next time.
  EXPECT_EQ(memoryFileDialog().fileName, "-1");

  std::ofstream(path("i.mem"), std::ios::binary) << "0200 0002\r\n";
  backend->answerNextFileDialog(path("i.mem"));
  // The export's message is cleared first, because the import is expected to end without logging
  // anything.
  resetMessageService();
  Taster_mnuFile_Project_MEMImport();
  EXPECT_EQ(globLogMisc, "");
  EXPECT_EQ(memoryFileDialog().fileName, "-1");
  EXPECT_EQ(globProjectChanged, 0);
  EXPECT_EQ(pointers.back(), 'N');
}

TEST_F(MemoryCommands, TheEditorWindowsDialogIsUsedWhileItIsLoaded) {
  platform::CommonDialog& editorDialog = frmGE.get().CDialog;
  backend->answerNextFileDialog(path("t.mem"));
  Taster_mnuFile_Project_MEMTemplate();
  EXPECT_EQ(editorDialog.fileName, path("t.mem"));
  EXPECT_EQ(editorDialog.flags, platform::kOfnOverwritePrompt);
  // Addresses are compared because what matters is which dialog object is used, not whether two
  // hold equal values.
  EXPECT_EQ(&memoryFileDialog(), &editorDialog);
  frmGE.unload();
  // After the unload the old reference serves only for its address; its fields must not be read
  // any more.
  EXPECT_NE(&memoryFileDialog(), &editorDialog);
}

}  // namespace
}  // namespace kel
