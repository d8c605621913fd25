// The headless backend: the default services, timer driver and observer in tests (and until a
// real backend installs its own). Deterministic: virtual time that only advance() moves, fixed
// text metrics, scripted message-box, file-dialog and pop-up answers, and a record of what the
// program showed, started and asked to repaint.
//
// Tests: HeadlessScope installs a fresh instance for one test and restores the default after.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/services.h"

namespace kel::platform {

class Headless : public Services, public TimerDriver, public Observer {
 public:
  Headless();
  ~Headless() override;

  // --- Virtual time ---
  std::int64_t now() const { return nowMs_; }  // ms since the backend started
  // Moves time forward by ms; every timer tick due on the way runs in time order (a timer
  // whose interval is shorter than the step ticks several times).
  void advance(std::int64_t ms);
  // Runs work posted for the next DoEvents pass. Also called by doEvents().
  void post(std::function<void()> work);
  int doEventsCount() const { return doEventsCount_; }

  // --- Modal windows ---
  // What the user does in the next window shown modally (it should hide or unload the window);
  // an unscripted modal window returns at once, still shown.
  void atNextModal(std::function<void(Form&)> user) { modalUsers_.push_back(std::move(user)); }
  void runModal(Form& form) override;

  // --- Message boxes ---
  struct ShownBox {
    std::string text;
    int style;
    std::string title;
    int answer;
  };
  // The answers of the next boxes, in order. Unscripted boxes get their default button's answer.
  void answerNextBox(int answer) { boxAnswers_.push_back(answer); }
  const std::vector<ShownBox>& boxes() const { return boxes_; }
  void clearBoxes() { boxes_.clear(); }
  // Answers the boxes, file dialogs and pop-ups that no scripted answer is left for (a test that
  // plays a user who answers anything); an empty function restores the default answer.
  void answerUnscriptedBoxes(std::function<int(const std::string& text, int style)> answer) {
    boxAnswerer_ = std::move(answer);
  }
  void answerUnscriptedFileDialogs(std::function<FileDialogResult(const FileDialogRequest&)> a) {
    fileAnswerer_ = std::move(a);
  }
  // Picks an item of an unscripted pop-up (nullptr: none).
  void answerUnscriptedPopups(std::function<MenuItem*(MenuItem& menu)> pick) {
    popupAnswerer_ = std::move(pick);
  }
  // Forgets the scripted answers of boxes, file dialogs and pop-ups that nothing has asked for
  // (a test playing a user whose gesture did not reach the window it scripted); how many there
  // were.
  std::size_t dropScriptedAnswers() {
    const std::size_t left = boxAnswers_.size() + fileAnswers_.size() + popupChoices_.size();
    boxAnswers_.clear();
    fileAnswers_.clear();
    popupChoices_.clear();
    return left;
  }

  // --- File dialogs ---
  void answerNextFileDialog(const std::string& fileName, int filterIndex = 0);  // 0: keep
  void cancelNextFileDialog();
  const std::vector<FileDialogRequest>& fileDialogs() const { return fileDialogs_; }

  // --- Pop-up menus ---
  // The item (by name, and index for an array element) the user picks in the next pop-up;
  // unscripted pop-ups close without a choice. The pick follows the Qt backend's rule
  // (choosePopupItem, platform/menus.h): only the items' own states count, not the hidden bar's,
  // and each submenu on the way gets Click as it opens.
  void chooseNextPopupItem(const std::string& name, int index = -1);
  struct ShownPopup {
    std::string menu;  // qualified name of the menu shown
    Twips x, y;
  };
  const std::vector<ShownPopup>& popups() const { return popups_; }

  // --- Programs, registry, screen ---
  struct StartedProgram {
    std::string path;
    std::vector<std::string> args;
  };
  const std::vector<StartedProgram>& startedPrograms() const { return started_; }
  // When true (the default) startProgram really spawns the program; false only records it.
  void setSpawnPrograms(bool on) { spawn_ = on; }
  void setStartProgramResult(bool ok) { startResult_ = ok; }  // with spawning off
  void setRegistryValue(const std::string& key, const std::string& name, const std::string& v);
  void setScreenSize(Twips width, Twips height);

  // --- Repaints and other records ---
  int repaintCount(const Control& c) const;
  int totalRepaints() const { return totalRepaints_; }
  int endedWith() const { return endedWith_; }  // exit code of the last endProgram, -1 none

  // Services
  int messageBox(const std::string& text, int style, const std::string& title) override;
  [[noreturn]] void endProgram(int exitCode) override;
  bool startProgram(const std::string& path, const std::vector<std::string>& args) override;
  FileDialogResult fileDialog(const FileDialogRequest& request) override;
  void popupMenu(MenuItem& menu, Form& form, Twips x, Twips y) override;
  Twips screenWidth() override { return screenW_; }
  Twips screenHeight() override { return screenH_; }
  void doEvents() override;
  double secondsSinceMidnight() override { return static_cast<double>(nowMs_) / 1000.0; }
  std::string registryValue(const std::string& key, const std::string& valueName) override;

  // TimerDriver
  void start(Timer& timer, int intervalMs) override;
  void stop(Timer& timer) override;

  // Observer
  void repaintRequested(Control& c) override;
  void destroyed(Control* c) override;

 private:
  struct TimerEntry {
    std::int64_t due;
    int interval;
    std::uint64_t generation;
  };
  std::int64_t nowMs_ = 0;
  std::uint64_t timerGeneration_ = 0;
  std::map<Control*, TimerEntry> timers_;  // timers only
  std::deque<std::function<void()>> posted_;
  int doEventsCount_ = 0;
  std::deque<std::function<void(Form&)>> modalUsers_;
  std::deque<int> boxAnswers_;
  std::function<int(const std::string&, int)> boxAnswerer_;
  std::function<FileDialogResult(const FileDialogRequest&)> fileAnswerer_;
  std::function<MenuItem*(MenuItem&)> popupAnswerer_;
  std::vector<ShownBox> boxes_;
  std::deque<FileDialogResult> fileAnswers_;
  std::vector<FileDialogRequest> fileDialogs_;
  std::deque<std::pair<std::string, int>> popupChoices_;
  std::vector<ShownPopup> popups_;
  std::vector<StartedProgram> started_;
  bool spawn_ = true, startResult_ = true;
  std::map<std::pair<std::string, std::string>, std::string> registry_;
  Twips screenW_ = 1024 * kTwipsPerPixel, screenH_ = 768 * kTwipsPerPixel;
  std::map<const Control*, int> repaints_;
  int totalRepaints_ = 0;
  int endedWith_ = -1;
};

// The default backend instance (installed while no other is).
Headless& defaultHeadless();

// Installs a fresh Headless as services, timer driver and observer for its lifetime, and resets
// the input dispatcher; restores the previous ones after.
class HeadlessScope {
 public:
  HeadlessScope();
  ~HeadlessScope();
  HeadlessScope(const HeadlessScope&) = delete;
  HeadlessScope& operator=(const HeadlessScope&) = delete;
  Headless& operator*() { return backend_; }
  Headless* operator->() { return &backend_; }

 private:
  Headless backend_;
};

}  // namespace kel::platform
