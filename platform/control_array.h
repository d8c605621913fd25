// Control arrays: a named set of controls of one kind with sparse indexes 0..32767. The elements
// created with the array are design elements (by default element 0, the template); Load(i)
// copies the template (element 0, or the lowest design element) hidden at index i, in front of
// its layer; Unload(i) removes a loaded element. Loading a loaded index, using or unloading a
// missing one, or unloading a design element raises ControlError, which callers report.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls.h"

namespace kel::platform {

class ControlArrayBase {
 public:
  ControlArrayBase(const ControlArrayBase&) = delete;
  ControlArrayBase& operator=(const ControlArrayBase&) = delete;
  virtual ~ControlArrayBase();

  const std::string& name() const { return name_; }
  bool loaded(int index) const { return elements_.count(index) != 0; }
  bool isDesignElement(int index) const;
  std::vector<int> indexes() const;  // ascending, design elements included
  int count() const { return static_cast<int>(elements_.size()); }
  // Changes whenever an element is loaded or unloaded, and no two arrays ever share one: a table
  // of the elements taken at one stamp holds as long as the stamp stays.
  std::uint64_t stamp() const { return stamp_; }
  // Counts the property changes of its elements (every notification of one): a reader that
  // keeps what it last set on the elements can tell that nobody else has set anything since.
  std::uint64_t changes() const { return changes_; }
  int lbound() const;  // lowest loaded index (ControlError when empty)
  int ubound() const;  // highest loaded index
  // The element at index; ControlError kErrNoSuchElement when not loaded.
  Control& element(int index) const;
  void unload(int index);
  // Drops every element loaded at run time (the form's unload does this).
  void unloadRunTime();

  // Array events: the element's index first.
  Event<int, int, int, Twips, Twips> mouseDown, mouseMove, mouseUp;
  Event<int> click, dblClick, gotFocus, lostFocus;
  Event<int, Control&, Twips, Twips> dragDrop;
  Event<int, int&, int> keyDown, keyUp;
  Event<int, int&> keyPress;
  Event<int> change;            // TextBox, ComboBox and ScrollBar arrays
  Event<int> scroll;            // ScrollBar arrays
  Event<int> timer;             // Timer arrays
  Event<int, int> buttonClick;  // Toolbar arrays: index, button index

 protected:
  explicit ControlArrayBase(std::string name) : name_(std::move(name)) {}
  static void checkIndex(int index);
  // Takes a freshly made element: sets its index and array, records it.
  Control& adopt(int index, std::unique_ptr<Control> element, bool design);
  // The control that load() copies.
  Control& templateElement() const;
  // After a load: copies the template's properties, hides the element and tells the backend.
  void finishLoad(Control& element);
  std::map<int, std::unique_ptr<Control>> elements_;
  std::vector<int> design_;
  std::string name_;

 private:
  friend class Control;
  static std::uint64_t nextStamp();
  std::uint64_t stamp_ = nextStamp();
  std::uint64_t changes_ = 0;
};

template <class T>
class ControlArray : public ControlArrayBase {
 public:
  // Design elements at the given indexes, all in `parent` (a MenuItem parent for menu arrays).
  template <class P>
  ControlArray(P& parent, std::string name, std::initializer_list<int> designIndexes = {0})
      : ControlArrayBase(std::move(name)) {
    for (int i : designIndexes) design(i, parent);
  }
  // Adds a design element at index in another container (arrays spread over several frames).
  template <class P>
  T& design(int index, P& parent) {
    checkIndex(index);
    if (loaded(index)) throw ControlError(kErrAlreadyLoaded, "Object already loaded");
    auto element = std::make_unique<T>(parent, name_);
    T& ref = *element;
    adopt(index, std::move(element), true);
    return ref;
  }

  T& operator[](int index) const { return static_cast<T&>(element(index)); }
  // Loads a copy of the template at index: hidden, same container, front of its layer.
  T& load(int index) {
    checkIndex(index);
    if (loaded(index)) throw ControlError(kErrAlreadyLoaded, "Object already loaded");
    T& templ = static_cast<T&>(templateElement());
    std::unique_ptr<T> element = makeLike(templ);
    T& ref = *element;
    adopt(index, std::move(element), false);
    finishLoad(ref);
    return ref;
  }
  // Loaded elements in ascending index order.
  std::vector<T*> elements() const {
    std::vector<T*> out;
    for (const auto& [i, e] : elements_) out.push_back(static_cast<T*>(e.get()));
    return out;
  }

 private:
  static std::unique_ptr<T> makeLike(const T& templ) {
    if constexpr (requires { templ.parentMenu(); }) {
      if (templ.parentMenu()) return std::make_unique<T>(*templ.parentMenu(), templ.name());
    }
    return std::make_unique<T>(*templ.parent(), templ.name());
  }
};

}  // namespace kel::platform
