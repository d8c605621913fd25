// A fixture for the scenario tests of the main window: every test starts from a fresh program
// state with the headless backend and an empty program folder of its own (the start-up project
// and the help pages are put there by the test that needs them), and runs the program's start
// through RunKelvatra as the executable does. splashDone() lets the first timer tick pass.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/frm_mdi.h"
#include "app/startup.h"
#include "commands/command_links.h"
#include "core/messages.h"
#include "editor/frm_ge.h"
#include "files/project_state.h"
#include "platform/headless.h"
#include "tests/common/fresh_state.h"
#include "tests/common/test_folder.h"

namespace kel::testing {

class KelvatraTest : public FreshState {
 protected:
  void SetUp() override {
    FreshState::SetUp();
    folder = testFolder("kelvatra_app_");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    globProgramFolderOverride = folder.string();
  }
  void TearDown() override {
    FreshState::TearDown();
    globProgramFolderOverride.clear();
    std::filesystem::remove_all(folder);
  }

  // Starts the program as the executable does; the splash stays until splashDone().
  void start(const std::vector<std::string>& args = {}) { RunKelvatra(args); }
  void splashDone() { backend->advance(50); }
  void startAndIdle(const std::vector<std::string>& args = {}) {
    start(args);
    splashDone();
  }

  // The alert box of the start-up messages stands over the canvas and holds the editor's hold
  // timer until it goes by itself; a file command keeps the editor window disabled until the
  // timer's tick. A user waits for both before working on the canvas (a disabled window takes
  // no input).
  void waitForAlert() {
    FrmGE& ge = frmGE.get();
    for (int wait = 0; wait < 100 && ge.TimerHold.running(); ++wait) backend->advance(100);
    ASSERT_FALSE(ge.TimerHold.running());
  }

  // File > Save Project As... to `file`, then File > Open Project... of it, as a user does.
  void saveAsAndOpen(const std::string& file) {
    backend->answerNextFileDialog(file);
    frmMDI->mnu_File_SaveProjectAs.raiseMenuClick();
    ASSERT_EQ(globSaveProjectOK, -1);
    backend->answerNextFileDialog(file);
    frmMDI->mnu_File_OpenProject.raiseMenuClick();
    ASSERT_EQ(globOpenProjectOK, -1);
    waitForAlert();
  }

  void writeFile(const std::string& name, const std::string& text) {
    std::ofstream(folder / name, std::ios::binary) << text;
  }

  // The lines of the misc log, newest first.
  static std::vector<std::string> miscLines() {
    std::vector<std::string> lines;
    std::string rest = globLogMisc;
    for (std::size_t end; (end = rest.find("\r\n")) != std::string::npos;
         rest = rest.substr(end + 2))
      lines.push_back(rest.substr(0, end));
    if (!rest.empty()) lines.push_back(rest);
    return lines;
  }

  platform::HeadlessScope backend;
  std::filesystem::path folder;
};

}  // namespace kel::testing
