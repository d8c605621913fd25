// What the fuzz targets of the whole headless program share: the program started afresh for each
// input as the executable starts it (a folder of its own, the splash gone, the editor back), the
// file commands run through the main window's menus with their file dialogs answered, every screen
// shown as a user clicks through the hierarchy tree, a few Next Clocks, and the round trip Save As,
// Open of the saved file and Save As again, whose two files must hold the same bytes. Every check
// that fails traps: the program ending, a box that reports an unexpected failure instead of a
// reason, a saved file that Open refuses or that saves differently.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/frm_mdi.h"
#include "app/startup.h"
#include "commands/command_links.h"
#include "editor/frm_ge.h"
#include "editor/hold_timer.h"
#include "files/project_state.h"
#include "fuzz/fuzz_start.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/services.h"
#include "tests/common/every_screen.h"

namespace kel::fuzzing {

// The beginnings of the boxes that say something went wrong inside the program rather than
// what is wrong with a file: the failure reporter's box and the file commands' catch-alls.
inline bool reportsUnexpectedFailure(const std::string& text) {
  static const char* const kFailures[] = {
      "unexpected failure",
      "There are some problems with executing '",
      "There are some problems with Opening Project.",
      "There are some problems with Saving Project.",
      "There are some problems with Add Module/SubModule.",
  };
  for (const char* failure : kFailures)
    if (text.find(failure) != std::string::npos) return true;
  return false;
}

class WholeProgram {
 public:
  explicit WholeProgram(const std::string& tag) {
    const std::string base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm/" : "/tmp/";
    folder_ = base + tag + "-" + std::to_string(::getpid());
    std::filesystem::create_directories(folder_);
  }
  ~WholeProgram() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  std::string file(const std::string& name) const { return folder_ + "/" + name; }
  platform::Headless& backend() { return **backend_; }

  // The program as the executable starts it, on a backend of its own, with no project file in its
  // folder (it starts with a new empty project); any box is answered with its default button,
  // except the question whether to save the changes first (Yes, No, Cancel), answered No.
  void start() {
    if (backend_) {
      resetProgramState();
      backend_.reset();
    }
    backend_.emplace();
    globProgramFolderOverride = folder_;
    backend().setSpawnPrograms(false);
    backend().answerUnscriptedBoxes([](const std::string&, int style) {
      return (style & 7) == platform::kYesNoCancel ? int{platform::kAnsNo}
                                                   : platform::messageDefaultAnswer(style);
    });
    RunKelvatra({});
    backend().advance(50);
    waitForEditor();
    backend().clearBoxes();
  }

  // A file command keeps the editor window closed to the user until its hold timer's tick.
  void waitForEditor() {
    for (int wait = 0; wait < 100 && frmGE.isLoaded() && frmGE->TimerHold.running(); ++wait)
      backend().advance(100);
  }

  // Traps when a box shown since the last look reports an unexpected failure.
  void checkBoxes() {
    for (const auto& box : backend().boxes())
      if (reportsUnexpectedFailure(box.text)) __builtin_trap();
    backend().clearBoxes();
  }

  // File > Open Project... answered with `path`; whether the project was read.
  bool open(const std::string& path) {
    backend().answerNextFileDialog(path);
    frmMDI->mnu_File_OpenProject.raiseMenuClick();
    const bool opened = globOpenProjectOK == -1;
    waitForEditor();
    checkBoxes();
    return opened;
  }

  // File > Save Project As... answered with `path`; whether the file was written. A save that
  // the check of its text refuses (Open would refuse what was written) traps; one that the file
  // system refuses does not.
  bool saveAs(const std::string& path) {
    std::filesystem::remove(path);
    backend().answerNextFileDialog(path);
    frmMDI->mnu_File_SaveProjectAs.raiseMenuClick();
    const bool saved = globSaveProjectOK == -1;
    if (!saved && globExportProjectError == "Check") __builtin_trap();
    waitForEditor();
    checkBoxes();
    return saved;
  }

  // Every screen shown in turn.
  void showEveryScreen() {
    kel::testing::showEveryScreen();
    checkBoxes();
  }

  // `clocks` presses of Next Clock. A clock that takes many passes to its edge is stopped by the
  // simulation toolbar's Stop, as a user stops it.
  void nextClocks(int clocks) {
    for (int c = 0; c < clocks; ++c) {
      FrmGE* ge = frmGE.ifLoaded();
      if (ge == nullptr || !ge->cmdSimul.loaded(0) || !ge->cmdSimul[0].visible()) return;
      auto armed = std::make_shared<bool>(true);
      stopAfterPasses(armed, kPassesBeforeStop);
      platform::input().clickButton(ge->cmdSimul[0]);
      *armed = false;
      checkBoxes();
    }
  }

  // Save As, Open of the saved file, and Save As to a second file: the file that was saved opens,
  // and the two files are the same bytes (traps otherwise). A first save that the file system
  // refuses ends the round trip.
  void roundTrip() {
    const std::string first = file("round_1.tln"), second = file("round_2.tln");
    if (!saveAs(first)) return;
    const std::string firstBytes = readBytes(first);
    if (!open(first)) __builtin_trap();
    if (!saveAs(second)) return;
    if (readBytes(second) != firstBytes) __builtin_trap();
  }

  // Writes `bytes` to the program's folder as a project file; its path.
  std::string writeInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = file("input.tln");
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
  }

 private:
  static constexpr int kPassesBeforeStop = 64;

  // Clicks the simulation toolbar's Stop after `passes` yields of a run, unless disarmed first.
  void stopAfterPasses(const std::shared_ptr<bool>& armed, int passes) {
    backend().post([this, armed, passes] {
      if (!*armed) return;
      if (passes > 0) return stopAfterPasses(armed, passes - 1);
      if (FrmGE* ge = frmGE.ifLoaded()) platform::input().clickToolButton(ge->toolSimul, kStop);
    });
  }
  static constexpr int kStop = 9;  // the simulation toolbar's Stop button

  std::string folder_;
  std::optional<platform::HeadlessScope> backend_;
};

// Runs `body` for one input: the program must never end in it.
template <class Body>
void mustNotEnd(Body&& body) {
  try {
    body();
  } catch (const platform::ProgramEnded&) {
    __builtin_trap();
  }
}

}  // namespace kel::fuzzing
