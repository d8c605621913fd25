// The hook a backend uses to render and drive the control model. A backend (the Qt one, or the
// headless recorder) installs an Observer to hear of every visible change, installs a
// TimerDriver to run timers on its clock, and installs Services (services.h) for message boxes,
// the file dialog, pop-up menus, text metrics and DoEvents. User input goes back into the model
// through the Input dispatcher (input.h), which hit-tests against the model.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/controls.h"

namespace kel::platform {

class Form;
class Timer;

// Notifications; all default to nothing. Controls are passed by reference and are complete
// objects except in destroyed(), where only the address may be used (to drop what the backend
// made for it). Controls built as members of a window are announced together by formLoaded()
// (walk the form's children); controls made later (array loads, setContainer) by created().
class Observer {
 public:
  virtual ~Observer() = default;
  virtual void formLoaded(Form&) {}
  virtual void formUnloaded(Form&) {}  // the form is hidden; destroyed() follows later
  virtual void formShown(Form&, int /*modal*/) {}
  virtual void formHidden(Form&) {}
  virtual void created(Control&) {}
  virtual void destroyed(Control*) {}
  virtual void propertyChanged(Control&, Prop) {}
  // TextBox::prependText: the box's text (already the new one) begins with `added` new characters
  // and lost `cut` at its end. By default heard as a change of the whole text.
  virtual void textPrepended(TextBox& box, std::size_t /*added*/, std::string_view /*cut*/) {
    propertyChanged(box, Prop::Text);
  }
  virtual void zOrderChanged(Container& /*parent*/, Control& /*moved*/) {}
  virtual void containerChanged(Control&, Container& /*oldParent*/) {}
  virtual void drawn(PictureBox&, const DrawOp&) {}  // appended to the drawing
  virtual void cleared(PictureBox&) {}               // Cls
  virtual void repaintRequested(Control&) {}         // Refresh
  virtual void focusChanged(Control* /*lost*/, Control* /*got*/) {}
  virtual void dragStarted(Control&) {}
  virtual void dragEnded(Control&) {}
  virtual void labelEditStarted(TreeView&) {}
  virtual void nodeMadeVisible(TreeView&, const std::string& /*key*/) {}
};

// A backend removes its observer before it tears down (windows still loaded at exit are
// destroyed later and notify the observers then installed).
void addObserver(Observer* observer);
void removeObserver(Observer* observer);
// Runs f for every installed observer (the model's own use).
template <class F>
void notifyObservers(F&& f);

// Runs timers on a backend's clock. start() (re)starts counting `intervalMs` for the timer; on
// each elapse the driver calls timer.raiseTimer() (Timer events). stop() forgets the timer.
class TimerDriver {
 public:
  virtual ~TimerDriver() = default;
  virtual void start(Timer& timer, int intervalMs) = 0;
  virtual void stop(Timer& timer) = 0;
};
TimerDriver& timerDriver();
void setTimerDriver(TimerDriver* driver);  // nullptr restores the headless default

namespace detail {
const std::vector<Observer*>& observers();
}
template <class F>
void notifyObservers(F&& f) {
  // An observer may add or remove observers while it hears: the list is walked as it was. A
  // short list is copied on the stack (every property write of a run passes here).
  const auto& installed = detail::observers();
  constexpr std::size_t kOnStack = 4;
  if (installed.size() <= kOnStack) {
    Observer* list[kOnStack];
    const std::size_t count = installed.size();
    std::copy(installed.begin(), installed.end(), list);
    for (std::size_t i = 0; i < count; ++i) f(*list[i]);
    return;
  }
  const auto list = installed;
  for (Observer* o : list) f(*o);
}

}  // namespace kel::platform
