// The installed observers and timer driver of the control model.
#include "platform/backend.h"

#include <algorithm>

#include "platform/headless.h"

namespace kel::platform {

namespace {
std::vector<Observer*>& observerList() {
  static auto* list = new std::vector<Observer*>();  // kept to the end: controls outlive statics
  return *list;
}
TimerDriver* gDriver = nullptr;
}  // namespace

void addObserver(Observer* observer) {
  auto& list = observerList();
  if (std::find(list.begin(), list.end(), observer) == list.end()) list.push_back(observer);
}

void removeObserver(Observer* observer) { std::erase(observerList(), observer); }

namespace detail {
const std::vector<Observer*>& observers() { return observerList(); }
TimerDriver* installedTimerDriver() { return gDriver; }
}  // namespace detail

TimerDriver& timerDriver() { return gDriver ? *gDriver : defaultHeadless(); }
void setTimerDriver(TimerDriver* driver) { gDriver = driver; }

}  // namespace kel::platform
