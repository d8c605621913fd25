// The single entry for user gestures. The Qt backend forwards its mouse and key events here and
// tests call it directly; it hit-tests the model, captures the mouse, sequences double-clicks,
// runs manual drags and routes keys, firing the controls' events synchronously.
//
// Mouse rules: a press goes to the topmost visible, enabled control that takes the mouse (Shape
// and Line never do: their container gets it) and captures the mouse until the release; moves
// and the release go to the captured control, in its coordinates. The release fires Click when
// the pointer is still over the control. A double-click is MouseDown, MouseUp, Click, DblClick,
// MouseUp, for any button. While a manual drag runs (Control::drag), the release ends it: the
// source gets no MouseUp and no Click, the control under the pointer gets DragDrop.
//
// A disabled window, and a disabled control or container, receives nothing: no mouse event (also
// not the moves and the release of a press it captured before it was disabled), no key, no
// typing, and none of the composite gestures below. Keys for a focused control that has been
// disabled go to its form.
#pragma once

#include <string>

#include "platform/controls.h"
#include "platform/form.h"

namespace kel::platform {

class Input {
 public:
  // Mouse, in the form's client coordinates (twips).
  void press(Form& form, Twips x, Twips y, int button = kLeftButton, int shift = 0);
  void move(Form& form, Twips x, Twips y, int buttons = 0, int shift = 0);
  void release(Form& form, Twips x, Twips y, int button = kLeftButton, int shift = 0);
  // The second press of a double-click: DblClick to the control under the pointer, which then
  // holds the capture until the release.
  void doublePress(Form& form, Twips x, Twips y, int button = kLeftButton, int shift = 0);
  // Whole gestures: press + release; press, release, doublePress, release; press, moves to the
  // end in `steps` even steps, release.
  void click(Form& form, Twips x, Twips y, int button = kLeftButton, int shift = 0);
  void doubleClick(Form& form, Twips x, Twips y, int button = kLeftButton, int shift = 0);
  void dragMouse(Form& form, Twips x1, Twips y1, Twips x2, Twips y2, int button = kLeftButton,
                 int steps = 4, int shift = 0);

  // The same at a point given in a control's own coordinates (converted to its form's).
  void pressAt(Control& c, Twips x, Twips y, int button = kLeftButton, int shift = 0);
  void moveAt(Control& c, Twips x, Twips y, int buttons = 0, int shift = 0);
  void releaseAt(Control& c, Twips x, Twips y, int button = kLeftButton, int shift = 0);
  void clickAt(Control& c, Twips x, Twips y, int button = kLeftButton, int shift = 0);
  void doubleClickAt(Control& c, Twips x, Twips y, int button = kLeftButton, int shift = 0);

  // Keyboard, to the form's focused control (the form itself when none). With key preview the
  // form sees KeyDown, KeyUp and KeyPress first; a handler that sets the code to 0 stops it.
  // Enter clicks the default button and Escape the cancel button when the focused control did
  // not take the key (a multi-line text box takes Enter).
  void keyDown(Form& form, int keyCode, int shift = 0);
  void keyUp(Form& form, int keyCode, int shift = 0);
  void key(Form& form, int keyCode, int shift = 0);  // down and up
  // Typing: KeyPress, then an unlocked text box inserts the character at its selection (8
  // deletes backwards) and fires Change.
  void typeChar(Form& form, char c);
  void typeText(Form& form, const std::string& text);
  // Pasting into a text box: no KeyPress, Change once.
  void paste(TextBox& box, const std::string& text);

  // Gestures on composite controls.
  void scrollTo(ScrollBar& bar, int value);       // arrow, page or thumb released: Change
  void scrollTrack(ScrollBar& bar, int value);    // thumb being dragged: Scroll
  void chooseItem(ListControl& list, int index);  // a click on an item: Click
  void toggleItem(ListBox& list, int index);      // multi-select click: mark flips, Click
  void clickToolButton(Toolbar& bar, int index);  // check buttons flip their value, ButtonClick
  void clickNode(TreeView& tree, const std::string& key);   // selects, NodeClick
  void toggleNode(TreeView& tree, const std::string& key);  // the +/- box: Expand or Collapse
  // Ends a label edit: AfterLabelEdit(cancel, text); the text is kept unless cancelled.
  void endNodeLabelEdit(TreeView& tree, const std::string& text);
  void clickTab(TabStrip& strip, int index);  // Click, also on the selected tab
  void clickMenu(MenuItem& item);             // checks it is available, then Click
  void clickButton(Control& button);          // command, check or option button by mouse
  // The user's close command on a window: QueryUnload with mode 0, then Unload. A window without
  // a control box has no close command: nothing happens (false).
  bool closeForm(Form& form);
  // Focus change by the user (tab key or click on a focusable control).
  void focus(Control& c);
  // Window activation: a press in another window, or showing one, activates it; the window that
  // was active gets Deactivate, the new one Activate. The main window of the child windows
  // takes no part (its children activate and deactivate among themselves).
  void activateForm(Form& form);
  Form* activeForm() const { return activeForm_; }

  // Dispatcher state, for tests and backends.
  Control* captured() const { return captured_; }
  Control* dragSource() const { return dragSource_; }
  Control* hovered() const { return hovered_; }
  Twips lastX() const { return lastX_; }  // last pointer position, form coordinates
  Twips lastY() const { return lastY_; }
  Form* lastForm() const { return lastForm_; }
  // A pop-up menu opens and takes the mouse: no control holds the capture any more, so a release
  // that the backend still delivers goes to the control under the pointer, and when the menu
  // kept the release the next press still goes where it lands.
  void popupTookMouse();
  // Forgets a control that goes away (the model calls this from ~Control).
  void forget(const Control* c);
  void reset();

 private:
  Control* target(Form& form, Twips x, Twips y);
  static bool takesInput(const Control* c);
  static Control* keyTarget(Form& form);
  void deliverRelease(Form& form, Twips x, Twips y, int button, int shift, bool fromDouble);
  Control* captured_ = nullptr;
  Control* dragSource_ = nullptr;
  Control* hovered_ = nullptr;
  Control* pending_ = nullptr;  // the control an event is being delivered to (nulled if it dies)
  Form* lastForm_ = nullptr;
  Form* activeForm_ = nullptr;
  Twips lastX_ = 0, lastY_ = 0;
  int heldButtons_ = 0;
  bool afterDouble_ = false;  // the next release ends a double-click: MouseUp only
  int depth_ = 0;
  friend class Control;
  friend struct DispatchScope;
};

// The one dispatcher of the program.
Input& input();

}  // namespace kel::platform
