// The headless backend: virtual time for timers, scripted answers for message boxes, file
// dialogs and pop-up menus, and records of what the program showed, started and repainted.
#include "platform/headless.h"

#include <algorithm>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/input.h"
#include "platform/menus.h"
#include "platform/process.h"
#include "platform/save_names.h"

namespace kel::platform {

namespace detail {
// HeadlessScope uses these two to remember what was installed before it puts its own backend in
// place.
Services* installedServices();
TimerDriver* installedTimerDriver();
}  // namespace detail

Headless::Headless() = default;
Headless::~Headless() = default;

Headless& defaultHeadless() {
  // The initialiser runs once, on the first call, so the instance is registered as an observer
  // only once.
  static Headless* instance = [] {
    auto* h = new Headless();  // lives for the whole program: controls may outlive statics
    addObserver(h);
    return h;
  }();
  return *instance;
}

// --- Virtual time ---

void Headless::advance(std::int64_t ms) {
  // A negative step counts as 0, so time does not run backwards.
  const std::int64_t end = nowMs_ + std::max<std::int64_t>(ms, 0);
  while (true) {
    Control* next = nullptr;
    TimerEntry best{};
    // The timers are searched afresh for each tick, because a handler may change the map. The
    // earliest due time wins, and a tie goes to the timer started first. With intervals of 100 and
    // 250 started at 0, advance(300) ticks at 100, 200, 250 and 300.
    for (const auto& [timer, entry] : timers_) {
      if (entry.due > end) continue;
      if (!next || entry.due < best.due ||
          (entry.due == best.due && entry.generation < best.generation)) {
        next = timer;
        best = entry;
      }
    }
    if (!next) break;
    // The clock stands at the tick's own time while its handler runs, so a timer started there
    // counts from that moment.
    nowMs_ = best.due;
    TimerEntry& entry = timers_[next];
    // The next tick is set before the handler runs, since the entry may be gone afterwards.
    entry.due += entry.interval;
    static_cast<Timer*>(next)->raiseTimer();  // may stop, restart or destroy timers
  }
  nowMs_ = end;
}

void Headless::post(std::function<void()> work) { posted_.push_back(std::move(work)); }

void Headless::doEvents() {
  ++doEventsCount_;
  // Work posted by the work itself waits for the next pass. The check for an empty queue covers a
  // nested doEvents() that has already taken some of the counted entries.
  std::size_t n = posted_.size();
  while (n-- > 0 && !posted_.empty()) {
    // Taken off the queue before it runs, so a nested doEvents() does not run it again.
    auto work = std::move(posted_.front());
    posted_.pop_front();
    work();
  }
  advance(0);  // timers due now
}

// --- Modal windows, message boxes, file dialogs, pop-ups ---

void Headless::runModal(Form& form) {
  if (modalUsers_.empty()) return;
  // Removed before it is played, so a modal window opened by this user takes the next script.
  auto user = std::move(modalUsers_.front());
  modalUsers_.pop_front();
  user(form);
}

int Headless::messageBox(const std::string& text, int style, const std::string& title) {
  // A scripted answer comes first, then the answering function, then the default for the style.
  int answer = messageDefaultAnswer(style);
  if (!boxAnswers_.empty()) {
    answer = boxAnswers_.front();
    boxAnswers_.pop_front();
  } else if (boxAnswerer_) {
    answer = boxAnswerer_(text, style);
  }
  boxes_.push_back({text, style, title, answer});
  return answer;
}

void Headless::answerNextFileDialog(const std::string& fileName, int filterIndex) {
  FileDialogResult r;
  r.cancelled = false;
  r.fileName = fileName;
  r.filterIndex = filterIndex;
  fileAnswers_.push_back(r);
}

void Headless::cancelNextFileDialog() { fileAnswers_.push_back(FileDialogResult{}); }

FileDialogResult Headless::fileDialog(const FileDialogRequest& request) {
  fileDialogs_.push_back(request);
  FileDialogResult r;  // unscripted: cancelled
  if (!fileAnswers_.empty()) {
    r = fileAnswers_.front();
    fileAnswers_.pop_front();
  } else if (fileAnswerer_) {
    r = fileAnswerer_(request);
  }
  // This has to be settled before the extension is chosen, which depends on the filter. A scripted
  // 0 with a request for filter 2 becomes 2.
  if (r.filterIndex == 0) r.filterIndex = request.filterIndex;
  if (request.save && !r.cancelled) {
    r.fileName = withSaveExtension(
        r.fileName, saveDialogExtension(request.filter, r.filterIndex, request.defaultExt));
  }
  return r;
}

void Headless::chooseNextPopupItem(const std::string& name, int index) {
  popupChoices_.emplace_back(name, index);
}

namespace {
MenuItem* findItem(MenuItem& menu, const std::string& name, int index) {
  // Searches depth first and returns the first match. The menu itself is not compared.
  for (MenuItem* item : menu.items()) {
    if (item->name() == name && item->index() == index) return item;
    if (MenuItem* inner = findItem(*item, name, index)) return inner;
  }
  return nullptr;
}
}  // namespace

void Headless::popupMenu(MenuItem& menu, Form&, Twips x, Twips y) {
  popups_.push_back({menu.qualifiedName(), x, y});
  if (popupChoices_.empty()) {
    if (!popupAnswerer_) return;
    if (MenuItem* item = popupAnswerer_(menu)) choosePopupItem(menu, *item);
    return;
  }
  // Copied before the entry is removed. A name that is not in this menu still uses up its entry,
  // and nothing is chosen.
  auto [name, index] = popupChoices_.front();
  popupChoices_.pop_front();
  if (MenuItem* item = findItem(menu, name, index)) choosePopupItem(menu, *item);
}

// --- Programs, registry, screen ---

[[noreturn]] void Headless::endProgram(int exitCode) {
  // Recorded first, because the throw leaves the function and unwinds the program's calls.
  endedWith_ = exitCode;
  throw ProgramEnded(exitCode);
}

bool Headless::startProgram(const std::string& path, const std::vector<std::string>& args) {
  // Recorded whether or not the program is really spawned.
  started_.push_back({path, args});
  return spawn_ ? spawnDetached(path, args) : startResult_;
}

void Headless::setRegistryValue(const std::string& key, const std::string& name,
                                const std::string& v) {
  registry_[{key, name}] = v;
}

std::string Headless::registryValue(const std::string& key, const std::string& valueName) {
  auto it = registry_.find({key, valueName});
  return it == registry_.end() ? "" : it->second;
}

void Headless::setScreenSize(Twips width, Twips height) {
  screenW_ = width;
  screenH_ = height;
}

// --- Timers ---

void Headless::start(Timer& timer, int intervalMs) {
  // Starting a running timer replaces its entry: it waits a full interval from now and moves
  // behind the others in a tie.
  timers_[&timer] = TimerEntry{nowMs_ + intervalMs, intervalMs, ++timerGeneration_};
}

void Headless::stop(Timer& timer) { timers_.erase(&timer); }

// --- Observer ---

void Headless::repaintRequested(Control& c) {
  ++repaints_[&c];
  ++totalRepaints_;
}

int Headless::repaintCount(const Control& c) const {
  auto it = repaints_.find(&c);
  return it == repaints_.end() ? 0 : it->second;
}

void Headless::destroyed(Control* c) {
  // Both maps are keyed by address. A leftover entry would tick a destroyed timer, or pass its
  // repaint count to a new control at the same address.
  repaints_.erase(c);
  timers_.erase(c);
}

// --- Scope ---

namespace {
struct Saved {
  Services* services;
  TimerDriver* driver;
};
// A stack, so scopes can nest. Each one restores the latest entry, so they must end in the reverse
// order of their start.
std::vector<Saved>& savedStack() {
  static auto* stack = new std::vector<Saved>();
  return *stack;
}
}  // namespace

HeadlessScope::HeadlessScope() {
  // Saved before anything is replaced. Windows left from earlier are then released while their own
  // services are still installed.
  savedStack().push_back({detail::installedServices(), detail::installedTimerDriver()});
  releaseUnloadedForms();
  input().reset();
  setServices(&backend_);
  setTimerDriver(&backend_);
  addObserver(&backend_);
}

HeadlessScope::~HeadlessScope() {
  // Windows of the test are destroyed while backend_ is still installed and observing. It must be
  // out of all three roles before it is destroyed as a member.
  releaseUnloadedForms();
  input().reset();
  removeObserver(&backend_);
  Saved s = savedStack().back();
  savedStack().pop_back();
  setServices(s.services);
  setTimerDriver(s.driver);
}

}  // namespace kel::platform
