// What the fuzz targets of the whole headless program share: the program started afresh for each
// input as the executable starts it (a folder of its own, the splash gone, the editor back), the
// file commands run through the main window's menus with their file dialogs answered, every screen
// shown as a user clicks through the hierarchy tree, a few Next Clocks, and the round trip Save As,
// Open of the saved file and Save As again, whose two files must hold the same bytes. Every check
// that fails traps: the program ending, a box or a logged message that reports an unexpected
// failure instead of a reason, a saved file that Open refuses or that saves differently.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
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
#include "tests/common/failure_boxes.h"

namespace kel::fuzzing {

using kel::testing::reportsUnexpectedFailure;

// The designs of tests/data that the earlier gestures may open.
inline constexpr const char* kEarlierDesigns[] = {"small_design", "undefined_port_one_structure",
                                                  "showcase_counter"};

// A hash of the whole input (FNV-1a), from which the earlier gestures are picked, so that every
// input stays the plain text of a file.
inline std::uint32_t inputHash(const std::uint8_t* data, std::size_t size) {
  std::uint32_t hash = 2166136261u;
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
  return hash;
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
    logs_.fresh();
  }

  // A file command keeps the editor window closed to the user until its hold timer's tick.
  void waitForEditor() {
    for (int wait = 0; wait < 100 && frmGE.isLoaded() && frmGE->TimerHold.running(); ++wait)
      backend().advance(100);
  }

  // Traps when a box shown or a message logged since the last look reports an unexpected
  // failure.
  void checkBoxes() {
    for (const auto& box : backend().boxes())
      if (reportsUnexpectedFailure(box.text)) __builtin_trap();
    backend().clearBoxes();
    if (reportsUnexpectedFailure(logs_.fresh())) __builtin_trap();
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

  // A few gestures a user may have made before the command under test, picked by `choice` (a
  // hash of the input): a design of tests/data opened or not, Delete Signal and Delete Object
  // Confirmation switched, a deletion from a pop-up (DELETE Signal, DELETE Signal Line or Delete
  // Object) on a line or picture of the shown screen, New Project. A fault that needs the
  // leftovers of an earlier command then shows in the command after them. Returns whether a
  // design was opened.
  bool earlierGestures(std::uint32_t choice) {
    const char* const* designs = kEarlierDesigns;
    const std::size_t count = std::size(kEarlierDesigns);
    const auto take = [&choice](std::uint32_t n) {
      const std::uint32_t value = choice % n;
      choice /= n;
      return value;
    };
    const std::uint32_t design = take(static_cast<std::uint32_t>(count) + 1);
    const bool opened = design < count && open(dataFile(designs[design]));
    if (take(2) == 1) frmMDI->mnu_Project_DelSigConfirm.raiseMenuClick();
    if (take(2) == 1) frmMDI->mnu_Project_DelObjConfirm.raiseMenuClick();
    const std::uint32_t deletion = take(4);
    const std::uint32_t which = take(64);
    if (opened && deletion > 0) deleteFromPopup(deletion, which);
    if (take(2) == 1) {
      frmMDI->mnu_File_NewProject.raiseMenuClick();
      waitForEditor();
    }
    checkBoxes();
    return opened && frmGE.isLoaded() && T_Object_cur > 0;
  }

  // The path of `name`.tln of tests/data.
  static std::string dataFile(const std::string& name) {
    std::string source = __FILE__;
    source.erase(source.rfind('/') + 1);
    return source + "../tests/data/" + name + ".tln";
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

  // A right press on the middle of a shown line (`deletion` 1: DELETE Signal, 2: DELETE Signal
  // Line) or on a picture (3: Delete Object), the `which`-th of the screen's, and the item chosen.
  void deleteFromPopup(std::uint32_t deletion, std::uint32_t which) {
    FrmGE* ge = frmGE.ifLoaded();
    if (ge == nullptr) return;
    std::vector<int> elements;
    const platform::ControlArrayBase& array =
        deletion == 3 ? static_cast<const platform::ControlArrayBase&>(ge->imgObject)
                      : static_cast<const platform::ControlArrayBase&>(ge->LineConn);
    for (const int i : array.indexes())
      if (i > 0) elements.push_back(i);
    if (elements.empty()) return;
    const int element = elements[which % elements.size()];
    if (deletion == 3) {
      backend().chooseNextPopupItem("mnu_PM_Object_DeleteObject");
      platform::input().clickAt(ge->imgObject[element], 50, 50, platform::kRightButton);
    } else {
      const platform::Line& line = ge->LineConn[element];
      backend().chooseNextPopupItem(deletion == 1 ? "mnu_PM_Signal_DeleteSignal"
                                                  : "mnu_PM_Signal_DeleteLineOfSignal");
      platform::input().clickAt(ge->picHW, (line.x1() + line.x2()) / 2, (line.y1() + line.y2()) / 2,
                                platform::kRightButton);
    }
    backend().dropScriptedAnswers();
    waitForEditor();
  }

  std::string folder_;
  std::optional<platform::HeadlessScope> backend_;
  kel::testing::LogWatch logs_;  // the messages of the logs seen so far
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
