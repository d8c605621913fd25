// Windows. A window is a Form subclass that holds its controls as members (declared after their
// containers) and connects its handlers in its constructor; the constructor is the design. A
// program-wide window is reached through a FormHandle, which creates and loads it on first use,
// as the desktop toolkit does for a window named in code; unloading releases the instance, so
// the next use creates a fresh window in its design state and runs its load again.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/menus.h"

namespace kel::platform {

// How an unload was asked for (QueryUnload's mode).
enum UnloadMode : int {
  kUnloadFormControlMenu = 0,
  kUnloadFormCode = 1,
  kUnloadAppWindows = 2,
  kUnloadFormMdiForm = 4
};

enum FormBorderStyle : int {
  kFormBorderNone = 0,
  kFormFixedSingle = 1,
  kFormSizable = 2,
  kFormFixedDialog = 3,
  kFormFixedToolWindow = 4
};

// Width and Height of a window are also its drawing area (this model makes no difference between
// the outer size and the client area; ScaleWidth equals Width).
class Form : public Container {
 public:
  explicit Form(std::string name);
  ~Form() override;

  const std::string& caption() const { return caption_; }
  void setCaption(std::string c);
  int borderStyle() const { return borderStyle_; }
  void setBorderStyle(int s);
  bool controlBox() const { return controlBox_; }
  void setControlBox(bool on);
  bool minButton() const { return minButton_; }
  void setMinButton(bool on);
  bool maxButton() const { return maxButton_; }
  void setMaxButton(bool on);
  bool movable() const { return movable_; }
  void setMovable(bool on);
  bool keyPreview() const { return keyPreview_; }  // key events reach the form first
  void setKeyPreview(bool on) { keyPreview_ = on; }
  int windowState() const { return windowState_; }  // 0 normal, 1 minimised, 2 maximised
  void setWindowState(int s);
  int icon() const { return icon_; }  // picture number
  void setIcon(int pictureId);

  // The main window that holds the child windows (one per program), and child windows of it.
  bool isMdiMain() const { return mdiMain_; }
  void setMdiMain(bool on) { mdiMain_ = on; }
  bool isMdiChild() const { return mdiChild_; }
  void setMdiChild(bool on) { mdiChild_ = on; }

  // Loaded: constructed and its load ran (or is running); not loaded again after unload.
  bool isLoaded() const { return loaded_; }
  // Fires Load once (a FormHandle does this right after construction).
  void load();
  // QueryUnload(cancel, mode), then Unload(cancel); either may cancel (returns false). Else the
  // form hides, stops its timers, drops its run-time array elements, tells the backend and is
  // released by its handle. Unloading a form that is not loaded, or again from a handler of its
  // own unload, does nothing and returns true.
  bool unload(int mode = kUnloadFormCode);
  // Loads if needed and shows; modal 1 shows it modally: returns when the window hides or
  // unloads (services().runModal; the headless backend runs the test's scripted user there).
  void show(int modal = 0);
  void hide();
  bool isShown() const { return visible(); }

  // The control that has the keyboard focus in this form (nullptr none).
  Control* activeControl() const { return activeControl_; }
  // Shows a pop-up menu (a top-level menu of this or another form) at the pointer, or at (x, y)
  // in this form's coordinates; returns after the chosen item's Click has run.
  void popupMenu(MenuItem& menu, std::optional<Twips> x = {}, std::optional<Twips> y = {});

  // Form_Load, Form_Activate, Form_Deactivate, Form_Resize, Form_QueryUnload, Form_Unload.
  Event<> loadEvent, activate, deactivate, resize;
  Event<int& /*cancel*/, int /*mode*/> queryUnload;
  Event<int& /*cancel*/> unloadEvent;

  // Called by a FormHandle to learn of the unload.
  std::function<void()> onUnloaded;

 private:
  friend class Control;
  friend class Input;
  std::string caption_;
  int borderStyle_ = kFormSizable, windowState_ = 0, icon_ = 0;
  bool controlBox_ = true, minButton_ = true, maxButton_ = true, movable_ = true;
  bool keyPreview_ = false, mdiMain_ = false, mdiChild_ = false;
  bool loaded_ = false;
  bool unloading_ = false;  // QueryUnload and Unload are running
  Control* activeControl_ = nullptr;
};

// Forms unloaded while their handlers may still run are kept until no event is being delivered;
// the input dispatcher and DoEvents release them. Tests may call this between steps.
void releaseUnloadedForms();
namespace detail {
void keepUntilReleased(std::shared_ptr<Form> form);
}

// The program-wide instance of a window class T (a Form subclass with a default constructor).
// Use it like the window's name: frmGE->picHW.setLeft(0).
template <class T>
class FormHandle {
 public:
  // Creates and loads the window when it is not loaded.
  T& get() {
    if (!form_) {
      form_ = std::make_shared<T>();
      Form& f = *form_;
      f.onUnloaded = [this] { release(); };
      f.load();
    }
    return *form_;
  }
  T* operator->() { return &get(); }
  T& operator*() { return get(); }
  // Loaded without creating it.
  bool isLoaded() const { return form_ != nullptr; }
  T* ifLoaded() const { return form_.get(); }
  // Unloads the window if loaded; false when its QueryUnload or Unload cancelled.
  bool unload(int mode = kUnloadFormCode) { return form_ ? form_->unload(mode) : true; }
  ~FormHandle() {
    if (form_) form_->onUnloaded = nullptr;
  }

 private:
  void release() {
    if (!form_) return;
    form_->onUnloaded = nullptr;
    detail::keepUntilReleased(std::move(form_));
    form_.reset();
  }
  std::shared_ptr<T> form_;
};

}  // namespace kel::platform
