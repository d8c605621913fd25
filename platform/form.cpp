// Windows (load, unload, show, pop-up menus), menu items, control arrays, and the keeping of
// unloaded windows until no event of theirs can still be running.
#include "platform/form.h"

#include <algorithm>
#include <functional>
#include <set>

#include "platform/backend.h"
#include "platform/control_array.h"
#include "platform/input.h"
#include "platform/services.h"

namespace kel::platform {

namespace {

// Holds a share of each window parked by keepUntilReleased until releaseUnloadedForms empties the
// list. Being on the heap and not deleted, it has no static destructor that could destroy windows
// during program exit.
std::vector<std::shared_ptr<Form>>& graveyard() {
  static auto* forms = new std::vector<std::shared_ptr<Form>>();  // kept to the end
  return *forms;
}

// Every control under a container, depth first (containers before their children).
void forEachControl(Container& c, const std::function<void(Control&)>& f) {
  // Visits the windowless children first, then the windowed, then the non-visual ones such as
  // timers and menu items.
  for (const auto* list :
       {&c.windowlessChildren(), &c.windowedChildren(), &c.nonVisualChildren()}) {
    // The walk uses a copy so that a callback that adds or removes children does not invalidate
    // the loop. The copy holds plain pointers, so the callback must not destroy a control that is
    // still to be visited.
    const auto copy = *list;
    for (Control* child : copy) {
      f(*child);
      // These are the kinds the walk descends into, and the cast relies on both being Containers.
      if (child->kind() == Kind::PictureBox || child->kind() == Kind::Frame) {
        forEachControl(static_cast<Container&>(*child), f);
      }
    }
  }
}

}  // namespace

void releaseUnloadedForms() {
  // The list is emptied before any window is destroyed, so a window parked by code that runs in a
  // destructor lands in the fresh list and waits for the next call.
  auto gone = std::move(graveyard());
  graveyard().clear();
  gone.clear();
}

namespace detail {
// Takes over the caller's share, so a handler of the window that is still on the call stack keeps
// a living object to return to.
void keepUntilReleased(std::shared_ptr<Form> form) { graveyard().push_back(std::move(form)); }
}  // namespace detail

// ---------------------------------------------------------------------------------------------
// Form

Form::Form(std::string name) : Container(Kind::Form, std::move(name)) {}

Form::~Form() = default;

void Form::setCaption(std::string c) {
  if (caption_ == c) return;
  caption_ = std::move(c);
  changed(Prop::Caption);
}
// This setter and those for the control box, the buttons and movability report the same
// Prop::Appearance, and do so even when the value stays as it was.
void Form::setBorderStyle(int s) {
  borderStyle_ = s;
  changed(Prop::Appearance);
}
void Form::setControlBox(bool on) {
  controlBox_ = on;
  changed(Prop::Appearance);
}
void Form::setMinButton(bool on) {
  minButton_ = on;
  changed(Prop::Appearance);
}
void Form::setMaxButton(bool on) {
  maxButton_ = on;
  changed(Prop::Appearance);
}
void Form::setMovable(bool on) {
  movable_ = on;
  changed(Prop::Appearance);
}
void Form::setWindowState(int s) {
  windowState_ = s;
  changed(Prop::Geometry);
}
void Form::setIcon(int pictureId) {
  icon_ = pictureId;
  changed(Prop::Picture);
}

void Form::load() {
  if (loaded_) return;
  // Set before anything else runs, so a load() or show() called from an observer or a Load handler
  // does not start a second load.
  loaded_ = true;
  notifyObservers([this](Observer& o) { o.formLoaded(*this); });
  // unload() stops the timers, so each load has to start them again. This happens before the Load
  // handlers run.
  forEachControl(*this, [](Control& c) {
    if (c.kind() == Kind::Timer) static_cast<Timer&>(c).restart();
  });
  loadEvent.emit();
}

bool Form::unload(int mode) {
  // A window unloaded already, or asked again while its own unload runs, does nothing more.
  if (!loaded_ || unloading_) return true;
  // Both events share this flag. A nonzero value left by QueryUnload skips the Unload event
  // altogether, and a nonzero value after either keeps the window loaded.
  int cancel = 0;
  {
    unloading_ = true;
    // Clears the flag however the block is left, including by an exception from a handler. A flag
    // left set would make later unloads return true without doing anything.
    struct Running {
      bool& flag;
      ~Running() { flag = false; }
    } running{unloading_};
    queryUnload.emit(cancel, mode);
    if (!cancel) unloadEvent.emit(cancel);
  }
  if (cancel) return false;
  // From here the unload can no longer be cancelled. With the flag down, an unload() called from
  // an observer below returns at the guard.
  loaded_ = false;
  if (visible()) {
    setVisibleFlag(false);
    notifyObservers([this](Observer& o) { o.formHidden(*this); });
  }
  // The walk only collects the arrays, each once however many elements it has. Unloading them
  // inside the walk would destroy controls that its copied lists still point to.
  std::set<ControlArrayBase*> arrays;
  forEachControl(*this, [&](Control& c) {
    if (c.kind() == Kind::Timer) timerDriver().stop(static_cast<Timer&>(c));
    if (c.array()) arrays.insert(c.array());
  });
  // Cleared before the run-time elements are destroyed, since the focused control may be one of
  // them.
  activeControl_ = nullptr;
  if (input().activeForm() == this) input().forget(this);
  for (ControlArrayBase* a : arrays) a->unloadRunTime();
  notifyObservers([this](Observer& o) { o.formUnloaded(*this); });
  if (onUnloaded) {
    // The hook is moved out before it is called because FormHandle's release() assigns onUnloaded,
    // which would destroy the function object while it runs. The handle then parks its share of
    // the form, which keeps this object alive until the return.
    auto hook = std::move(onUnloaded);
    onUnloaded = nullptr;
    hook();
  }
  return true;
}

void Form::show(int modal) {
  if (!loaded_) load();
  if (visible()) return;
  setVisibleFlag(true);
  notifyObservers([&](Observer& o) { o.formShown(*this, modal); });
  // The Activate handlers run before a modal wait begins, as runModal returns only when that wait
  // is over.
  input().activateForm(*this);
  if (modal) services().runModal(*this);
}

// The window stays loaded with its state, so a later show() does not fire Load again.
void Form::hide() {
  if (!visible()) return;
  setVisibleFlag(false);
  notifyObservers([this](Observer& o) { o.formHidden(*this); });
}

void Form::popupMenu(MenuItem& menu, std::optional<Twips> x, std::optional<Twips> y) {
  Input& in = input();
  // The last pointer position counts only if the mouse was last used in this form. Each missing
  // coordinate is filled in separately: with x given as 300 and a last position of (120, 450), the
  // menu opens at (300, 450).
  bool here = in.lastForm() == this;
  const Twips atX = x.value_or(here ? in.lastX() : 0);
  const Twips atY = y.value_or(here ? in.lastY() : 0);
  // Must come before the menu opens, because the call below returns only after the choice has been
  // handled, and handlers run in between should not find the old mouse capture.
  in.popupTookMouse();
  services().popupMenu(menu, *this, atX, atY);
}

// ---------------------------------------------------------------------------------------------
// MenuItem

MenuItem::MenuItem(Container& owner, std::string name, std::string caption)
    : Control(owner, Kind::Menu, std::move(name)), caption_(std::move(caption)) {}

// The item belongs to the same container as its parent menu. Nesting is recorded only in
// parentMenu_ and items_, so items of every depth sit side by side among the container's children.
MenuItem::MenuItem(MenuItem& parentMenu, std::string name, std::string caption)
    : Control(*parentMenu.parent(), Kind::Menu, std::move(name)),
      parentMenu_(&parentMenu),
      caption_(std::move(caption)) {
  parentMenu.items_.push_back(this);
}

MenuItem::~MenuItem() {
  // Menus do not own their items, so the links are cut in both directions and parent and items can
  // be destroyed in either order.
  for (MenuItem* item : items_) item->parentMenu_ = nullptr;
  if (parentMenu_) std::erase(parentMenu_->items_, this);
}

void MenuItem::setCaption(std::string c) {
  if (caption_ == c) return;
  caption_ = std::move(c);
  changed(Prop::Caption);
}
void MenuItem::setChecked(bool on) {
  if (checked_ == on) return;
  checked_ = on;
  changed(Prop::Checked);
}
void MenuItem::setShortcut(std::string s) {
  shortcut_ = std::move(s);
  changed(Prop::Caption);
}

bool MenuItem::available() const {
  // The walk includes the item itself and goes up to the top-level menu, so a hidden top-level
  // menu makes everything below it unavailable. Pop-ups use choosableInPopup instead.
  for (const MenuItem* m = this; m; m = m->parentMenu_) {
    if (!m->visible() || !m->enabled()) return false;
  }
  return true;
}

bool choosableInPopup(const MenuItem& menu, const MenuItem& item) {
  // The walk stops short of the menu itself, whose own state is therefore ignored: a hidden menu
  // can still be popped up. Reaching null means that the item does not lie under this menu.
  for (const MenuItem* m = &item; m != &menu; m = m->parentMenu()) {
    if (m == nullptr || !m->visible() || !m->enabled()) return false;
  }
  return &item != &menu;
}

void choosePopupItem(MenuItem& menu, MenuItem& item) {
  if (!choosableInPopup(menu, item)) return;
  std::vector<MenuItem*> opened;
  // The check above has shown that the menu is an ancestor, so this walk ends. It collects from
  // the inside out and the next loop reverses it: for menu, A, B, item it holds B, A and raises
  // Click on A, then B.
  for (MenuItem* m = item.parentMenu(); m != &menu; m = m->parentMenu()) opened.push_back(m);
  for (auto m = opened.rbegin(); m != opened.rend(); ++m) (*m)->raiseMenuClick();
  // A submenu's Click may have changed the item's state: it is checked again.
  if (choosableInPopup(menu, item)) item.raiseMenuClick();
}

void MenuItem::copyFrom(const Control& templ) {
  Control::copyFrom(templ);
  const auto& t = static_cast<const MenuItem&>(templ);
  caption_ = t.caption_;
  shortcut_ = t.shortcut_;
  checked_ = t.checked_;
}

std::vector<MenuItem*> menuBar(const Container& form) {
  std::vector<MenuItem*> out;
  for (Control* c : form.nonVisualChildren()) {
    // Submenu items are in the same list of children, so having no parent menu is what marks an
    // entry of the bar.
    if (c->kind() == Kind::Menu && !static_cast<MenuItem*>(c)->parentMenu()) {
      out.push_back(static_cast<MenuItem*>(c));
    }
  }
  return out;
}

// ---------------------------------------------------------------------------------------------
// ControlArrayBase

std::uint64_t ControlArrayBase::nextStamp() {
  // One counter serves all arrays and starts handing out at 1, so no two changes, even in
  // different arrays, get the same stamp.
  static std::uint64_t last = 0;
  return ++last;
}

ControlArrayBase::~ControlArrayBase() {
  // Highest index first, so run-time elements go before the design elements they copied.
  while (!elements_.empty()) elements_.erase(std::prev(elements_.end()));
}

bool ControlArrayBase::isDesignElement(int index) const {
  return std::find(design_.begin(), design_.end(), index) != design_.end();
}

std::vector<int> ControlArrayBase::indexes() const {
  std::vector<int> out;
  for (const auto& [i, e] : elements_) out.push_back(i);
  return out;
}

int ControlArrayBase::lbound() const {
  if (elements_.empty()) throw ControlError(kErrNoSuchElement, "Control array is empty");
  return elements_.begin()->first;
}

int ControlArrayBase::ubound() const {
  if (elements_.empty()) throw ControlError(kErrNoSuchElement, "Control array is empty");
  return elements_.rbegin()->first;
}

Control& ControlArrayBase::element(int index) const {
  auto it = elements_.find(index);
  if (it == elements_.end()) {
    throw ControlError(kErrNoSuchElement,
                       "Control array element '" + std::to_string(index) + "' doesn't exist");
  }
  return *it->second;
}

void ControlArrayBase::unload(int index) {
  // Called only for its exception, so a missing index is reported as such before the design-time
  // test.
  element(index);
  if (isDesignElement(index)) {
    throw ControlError(kErrCantUnloadDesign, "Can't unload controls created at design time");
  }
  stamp_ = nextStamp();
  auto node = elements_.extract(index);  // out of the array before its destructor runs
}

void ControlArrayBase::unloadRunTime() {
  // The indexes are gathered first because removing elements while iterating would invalidate the
  // iterator. One new stamp covers the whole batch, and none is taken if nothing goes.
  std::vector<int> runTime;
  for (const auto& [i, e] : elements_) {
    if (!isDesignElement(i)) runTime.push_back(i);
  }
  if (!runTime.empty()) stamp_ = nextStamp();
  for (auto it = runTime.rbegin(); it != runTime.rend(); ++it) elements_.extract(*it);
}

void ControlArrayBase::checkIndex(int index) {
  if (index < 0 || index > 32767) {
    throw ControlError(kErrBadIndex, "Invalid control array index");
  }
}

Control& ControlArrayBase::adopt(int index, std::unique_ptr<Control> element, bool design) {
  element->index_ = index;
  element->array_ = this;
  // Taken before the move below, which leaves the unique_ptr empty.
  Control& ref = *element;
  elements_[index] = std::move(element);
  stamp_ = nextStamp();
  if (design) design_.push_back(index);
  return ref;
}

Control& ControlArrayBase::templateElement() const {
  // Element 0 is preferred if it is a loaded design element, otherwise the lowest design index is
  // used: with design elements 3 and 1, element 1. Run-time elements do not serve as templates.
  if (isDesignElement(0) && loaded(0)) return element(0);
  if (design_.empty()) throw ControlError(kErrNoSuchElement, "Control array has no template");
  return element(*std::min_element(design_.begin(), design_.end()));
}

void ControlArrayBase::finishLoad(Control& element) {
  Control& templ = templateElement();
  element.copyFrom(templ);
  // Overrides whatever the copy brought along: a loaded element starts hidden and the program has
  // to show it.
  element.visible_ = false;
  if (element.kind() == Kind::Menu) {
    // A loaded menu item follows the array's element with the next lower index.
    auto& item = static_cast<MenuItem&>(element);
    if (MenuItem* parentMenu = item.parentMenu_) {
      auto& items = parentMenu->items_;
      // The constructor appended the item at the end. It is taken out before the search, since
      // erasing later would invalidate the position found.
      std::erase(items, &item);
      auto after = items.end();
      int best = -1;
      for (auto it = items.begin(); it != items.end(); ++it) {
        // Finds the highest index below the new one. With elements 0, 1 and 5 in the menu, loading
        // 3 stops at 1 and the item goes in right after it. Without a lower index it goes to the
        // end.
        if ((*it)->array() == this && (*it)->index() < element.index() && (*it)->index() > best) {
          best = (*it)->index();
          after = it + 1;
        }
      }
      items.insert(after, &item);
    }
  }
  // Comes last, so observers meet the element with its properties copied and its place in the menu
  // settled.
  notifyObservers([&](Observer& o) { o.created(element); });
}

}  // namespace kel::platform
