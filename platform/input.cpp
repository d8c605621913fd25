// The input dispatcher: hit-testing, implicit mouse capture, double-click sequencing, manual
// drag and drop, key routing with key preview, typing into text boxes, and the user gestures on
// composite controls.
#include "platform/input.h"

#include <algorithm>

#include "platform/backend.h"
#include "platform/control_array.h"
#include "platform/services.h"

namespace kel::platform {

// Counts nested deliveries; at the outermost one, windows unloaded earlier are released.
struct DispatchScope {
  explicit DispatchScope(Input& in) : in(in) {
    // Only the outermost delivery may release windows, since in a nested one a handler of an
    // unloaded window may still be on the stack. A window unloaded during a gesture thus lives on
    // until a later one starts.
    if (in.depth_ == 0) releaseUnloadedForms();
    ++in.depth_;
  }
  // Also runs when a handler throws, as endProgram makes it do, so the depth stays right.
  ~DispatchScope() { --in.depth_; }
  Input& in;
};

Input& input() {
  static auto* instance = new Input();  // kept to the end: controls outlive statics
  return *instance;
}

namespace {

bool overControl(const Control& c, Twips x, Twips y) {
  // The form takes any position, even one outside its edges.
  if (c.kind() == Kind::Form) return true;
  const Twips l = c.formLeft(), t = c.formTop();
  // The right and bottom edges are excluded: a control at 100 with a width of 50 covers 100 to
  // 149, so neighbours that touch do not overlap.
  return x >= l && y >= t && x < l + c.width() && y < t + c.height();
}

// The default or cancel button of a form, if shown and enabled.
CommandButton* formButton(Container& c, bool wantDefault) {
  // Depth first in child order. A button that is hidden or disabled is passed over and the search
  // goes on.
  for (Control* child : c.windowedChildren()) {
    if (child->kind() == Kind::CommandButton) {
      auto* b = static_cast<CommandButton*>(child);
      if ((wantDefault ? b->isDefault() : b->isCancel()) && b->shownInForm() &&
          b->effectivelyEnabled()) {
        return b;
      }
    }
    if (child->kind() == Kind::PictureBox || child->kind() == Kind::Frame) {
      if (auto* b = formButton(static_cast<Container&>(*child), wantDefault)) return b;
    }
  }
  return nullptr;
}

}  // namespace

// A disabled window, or a disabled control or container, takes no mouse, key or other gesture,
// whether or not it holds the mouse capture from an earlier press.
bool Input::takesInput(const Control* c) { return c && c->effectivelyEnabled(); }

// The control the keys go to: the focused one, unless it has been disabled since it took the
// focus; then the form's own.
Control* Input::keyTarget(Form& form) {
  // A control that is disabled stays the active one, so it gets the keys again once it is enabled.
  Control* focused = form.activeControl_;
  return takesInput(focused) ? focused : nullptr;
}

void Input::popupTookMouse() {
  // The press that opened the menu is over as far as the dispatcher knows, so the next press is
  // hit-tested afresh instead of going to the old control.
  heldButtons_ = 0;
  captured_ = nullptr;
}

void Input::forget(const Control* c) {
  // The dispatcher holds plain pointers, so a control has to be forgotten before it goes away. No
  // events are raised here. Clearing pending_ is also how press, deliverRelease and typeChar learn
  // that their control vanished in a handler.
  if (captured_ == c) {
    captured_ = nullptr;
    heldButtons_ = 0;
  }
  if (dragSource_ == c) dragSource_ = nullptr;
  if (hovered_ == c) hovered_ = nullptr;
  if (pending_ == c) pending_ = nullptr;
  if (lastForm_ == c) lastForm_ = nullptr;
  if (activeForm_ == c) activeForm_ = nullptr;
}

void Input::activateForm(Form& form) {
  // The main window that holds child windows does not become the active form, so pressing it
  // leaves the active child as it is.
  if (form.isMdiMain() || activeForm_ == &form) return;
  Form* old = activeForm_;
  // Set before Deactivate is raised. If that handler activates yet another window, the test below
  // fails and this form gets no Activate.
  activeForm_ = &form;
  if (old) old->deactivate.emit();
  if (activeForm_ == &form) form.activate.emit();
}

void Input::reset() {
  captured_ = dragSource_ = hovered_ = pending_ = nullptr;
  lastForm_ = activeForm_ = nullptr;
  lastX_ = lastY_ = 0;
  heldButtons_ = 0;
  afterDouble_ = false;
}

Control* Input::target(Form& form, Twips x, Twips y) { return form.hitTest(x, y); }

void Input::press(Form& form, Twips x, Twips y, int button, int shift) {
  DispatchScope scope(*this);
  lastForm_ = &form;
  lastX_ = x;
  lastY_ = y;
  afterDouble_ = false;
  // While a button is held, a further press goes to the capturing control without activating a
  // window.
  if (!captured_) {
    // A disabled window is not even activated by a press.
    if (!takesInput(target(form, x, y))) return;
    activateForm(form);
  }
  // The target is looked up again because an Activate handler may have moved, hidden or disabled
  // controls.
  Control* c = captured_ ? captured_ : target(form, x, y);
  if (!takesInput(c)) {
    heldButtons_ |= button;  // its release is still this gesture's, and goes nowhere either
    return;
  }
  captured_ = c;
  heldButtons_ |= button;
  // Set before the focus changes, because focus handlers may destroy the control. forget() then
  // clears pending_ and MouseDown is skipped.
  pending_ = c;
  if (c->canTakeFocus()) c->setFocus();
  if (!pending_) return;  // gone in a focus handler
  c->raiseMouseDown(button, shift, x - c->formLeft(), y - c->formTop());
}

void Input::move(Form& form, Twips x, Twips y, int buttons, int shift) {
  DispatchScope scope(*this);
  lastForm_ = &form;
  lastX_ = x;
  lastY_ = y;
  Control* under = target(form, x, y);
  // Kept up to date during a drag as well, before the early return.
  hovered_ = under;
  if (dragSource_) return;  // the backend moves the outline; no MouseMove during a drag
  Control* c = captured_ ? captured_ : under;
  if (!takesInput(c)) return;
  // If the caller names no buttons, those recorded by the presses are reported.
  c->raiseMouseMove(buttons ? buttons : heldButtons_, shift, x - c->formLeft(), y - c->formTop());
}

void Input::release(Form& form, Twips x, Twips y, int button, int shift) {
  DispatchScope scope(*this);
  // After a double-click the release raises MouseUp but no further Click.
  deliverRelease(form, x, y, button, shift, afterDouble_);
  afterDouble_ = false;
}

void Input::deliverRelease(Form& form, Twips x, Twips y, int button, int shift, bool fromDouble) {
  lastForm_ = &form;
  lastX_ = x;
  lastY_ = y;
  // Chosen before the capture is dropped, so MouseUp reaches the control that was pressed even if
  // the pointer has left it.
  Control* c = captured_ ? captured_ : target(form, x, y);
  // Buttons are bits. With 1 and 2 held the value is 3; releasing 1 leaves 2, and the capture
  // lasts until that one is released too.
  heldButtons_ &= ~button;
  if (heldButtons_ == 0) captured_ = nullptr;
  if (dragSource_) {
    Control* source = dragSource_;
    // Cleared before observers and the drop handler run, so they find the drag finished. The
    // release is used up by the drop: the source gets neither MouseUp nor Click.
    dragSource_ = nullptr;
    notifyObservers([&](Observer& o) { o.dragEnded(*source); });
    Control* dest = target(form, x, y);
    if (!takesInput(dest)) return;
    dest->raiseDragDrop(*source, x - dest->formLeft(), y - dest->formTop());
    return;
  }
  // The control that holds the capture may have been disabled since its press (by a dialog the
  // press opened): the release is then nobody's.
  if (!takesInput(c)) return;
  pending_ = c;
  c->raiseMouseUp(button, shift, x - c->formLeft(), y - c->formTop());
  // Click needs the control to have survived its MouseUp handler and the pointer to be still over
  // it, so sliding off before releasing gives no Click.
  if (!pending_ || fromDouble || !overControl(*c, x, y)) return;
  switch (c->kind()) {
    case Kind::CommandButton:
    case Kind::CheckBox:
    case Kind::OptionButton:
      // These kinds respond to the left button only, while the default case below raises Click for
      // whichever button was released.
      if (button == kLeftButton) clickButton(*c);
      break;
    default:
      c->raiseClick();
  }
}

void Input::doublePress(Form& form, Twips x, Twips y, int button, int shift) {
  if (Control* c = target(form, x, y); c->kind() == Kind::CommandButton) {
    // press() clears afterDouble_, so the release that follows clicks the button a second time.
    press(form, x, y, button, shift);  // a button takes a double-click as two clicks
    return;
  }
  DispatchScope scope(*this);
  lastForm_ = &form;
  lastX_ = x;
  lastY_ = y;
  Control* c = captured_ ? captured_ : target(form, x, y);
  heldButtons_ |= button;
  if (!takesInput(c)) return;
  captured_ = c;
  // Set before the handlers run, for the release that ends this gesture. The second press raises
  // DblClick in place of MouseDown.
  afterDouble_ = true;
  c->raiseDblClick();
}

void Input::click(Form& form, Twips x, Twips y, int button, int shift) {
  press(form, x, y, button, shift);
  release(form, x, y, button, shift);
}

void Input::doubleClick(Form& form, Twips x, Twips y, int button, int shift) {
  // For a control other than a command button the order is MouseDown, MouseUp, Click, DblClick,
  // MouseUp.
  press(form, x, y, button, shift);
  release(form, x, y, button, shift);
  doublePress(form, x, y, button, shift);
  release(form, x, y, button, shift);
}

void Input::dragMouse(Form& form, Twips x1, Twips y1, Twips x2, Twips y2, int button, int steps,
                      int shift) {
  press(form, x1, y1, button, shift);
  // At least one step, which also avoids a division by zero. From 0 to 100 in 4 steps the moves
  // land on 25, 50, 75 and 100, so the last is exactly at the end point.
  steps = std::max(steps, 1);
  for (int i = 1; i <= steps; ++i) {
    move(form, x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps, button, shift);
  }
  release(form, x2, y2, button, shift);
}

void Input::pressAt(Control& c, Twips x, Twips y, int button, int shift) {
  // Only the coordinates are taken from the control. The press is still hit-tested in the form, so
  // a control lying on top, or a capture, receives it instead.
  press(*c.form(), c.formLeft() + x, c.formTop() + y, button, shift);
}
void Input::moveAt(Control& c, Twips x, Twips y, int buttons, int shift) {
  move(*c.form(), c.formLeft() + x, c.formTop() + y, buttons, shift);
}
void Input::releaseAt(Control& c, Twips x, Twips y, int button, int shift) {
  release(*c.form(), c.formLeft() + x, c.formTop() + y, button, shift);
}
void Input::clickAt(Control& c, Twips x, Twips y, int button, int shift) {
  click(*c.form(), c.formLeft() + x, c.formTop() + y, button, shift);
}
void Input::doubleClickAt(Control& c, Twips x, Twips y, int button, int shift) {
  doubleClick(*c.form(), c.formLeft() + x, c.formTop() + y, button, shift);
}

void Input::keyDown(Form& form, int keyCode, int shift) {
  if (!takesInput(&form)) return;
  DispatchScope scope(*this);
  int k = keyCode;
  Control* focused = keyTarget(form);
  // The form gets the key first with key preview, and also when no control can take it. Its
  // handler may change the code, and 0 swallows the key.
  if (form.keyPreview() || !focused) {
    form.raiseKeyDown(k, shift);
    if (k == 0) return;
  }
  // Asked again because the form's handler may have moved the focus or disabled the control. In
  // that case the key goes to no control.
  if (focused && keyTarget(form) == focused) focused->raiseKeyDown(k, shift);
  // Tests the code as the handlers left it, so a handler that sets it to 0 also keeps the default
  // or cancel button from being clicked.
  if (k == kKeyReturn) {
    // With a command button in focus, Return does not trigger the form's default button.
    if (focused && focused->kind() == Kind::CommandButton) return;
    if (auto* b = formButton(form, true)) b->raiseClick();
  } else if (k == kKeyEscape) {
    if (auto* b = formButton(form, false)) b->raiseClick();
  }
}

void Input::keyUp(Form& form, int keyCode, int shift) {
  if (!takesInput(&form)) return;
  DispatchScope scope(*this);
  int k = keyCode;
  Control* focused = keyTarget(form);
  if (form.keyPreview() || !focused) {
    form.raiseKeyUp(k, shift);
    if (k == 0) return;
  }
  if (focused && keyTarget(form) == focused) focused->raiseKeyUp(k, shift);
}

void Input::key(Form& form, int keyCode, int shift) {
  keyDown(form, keyCode, shift);
  // The focus is looked up anew, so if KeyDown moves it, KeyUp goes to the newly focused control.
  keyUp(form, keyCode, shift);
}

void Input::typeChar(Form& form, char ch) {
  if (!takesInput(&form)) return;
  DispatchScope scope(*this);
  // Goes through unsigned char so that bytes above 127 do not become negative codes.
  int code = static_cast<unsigned char>(ch);
  Control* focused = keyTarget(form);
  if (form.keyPreview() || !focused) {
    form.raiseKeyPress(code);
    if (code == 0) return;
  }
  if (!focused || keyTarget(form) != focused) return;
  pending_ = focused;
  focused->raiseKeyPress(code);
  // The text changes only after the KeyPress handlers, with the code they left. Nothing is typed
  // if they swallowed it or if the control is gone.
  if (code == 0 || !pending_ || focused->kind() != Kind::TextBox) return;
  auto& box = static_cast<TextBox&>(*focused);
  if (box.locked() || !box.effectivelyEnabled()) return;
  const std::string& text = box.text();
  const int start = box.selStart(), length = box.selLength();
  if (code == kKeyBack) {
    if (length > 0) {
      // With a selection, Backspace removes just that: "abcd" with start 1 and length 2 becomes
      // "ad" with the caret at 1.
      box.edit(text.substr(0, start) + text.substr(start + length), start);
    } else if (start > 0) {
      // Without one it removes the character before the caret: "abcd" at 3 becomes "abd" at 2. At
      // 0 nothing happens.
      box.edit(text.substr(0, start - 1) + text.substr(start), start - 1);
    }
    return;
  }
  std::string insert(1, static_cast<char>(code));
  if (code == kKeyReturn) {
    if (!box.multiLine()) return;
    // A line break is two characters, both of which count towards the maximum length and move the
    // caret.
    insert = "\r\n";
  }
  std::string next = text.substr(0, start) + insert + text.substr(start + length);
  // Text that would be too long is refused whole, not cut. The length is taken after the selection
  // is replaced, so a full box still accepts a character over selected text. A maximum of 0 sets
  // no limit.
  if (box.maxLength() > 0 && static_cast<int>(next.size()) > box.maxLength()) return;
  box.edit(std::move(next), start + static_cast<int>(insert.size()));
}

void Input::typeText(Form& form, const std::string& text) {
  // Each character finds its target anew, so a handler that moves the focus sends the rest of the
  // text elsewhere.
  for (char ch : text) typeChar(form, ch);
}

void Input::paste(TextBox& box, const std::string& text) {
  if (!takesInput(&box)) return;
  DispatchScope scope(*this);
  if (box.locked()) return;
  box.setSelText(text);
}

void Input::scrollTo(ScrollBar& bar, int value) {
  if (!takesInput(&bar)) return;
  DispatchScope scope(*this);
  bar.setValue(value);
}

void Input::scrollTrack(ScrollBar& bar, int value) {
  if (!takesInput(&bar)) return;
  DispatchScope scope(*this);
  bar.setValueQuiet(value);
}

void Input::chooseItem(ListControl& list, int index) {
  if (!takesInput(&list)) return;
  DispatchScope scope(*this);
  list.setFocus();
  // Compared after the focus handlers have run, as they may change the selection. Choosing the
  // current entry again raises Click directly.
  if (list.listIndex() == index) {
    list.raiseClick();
  } else {
    list.setListIndex(index);
  }
}

void Input::toggleItem(ListBox& list, int index) {
  if (!takesInput(&list)) return;
  DispatchScope scope(*this);
  list.setSelected(index, !list.selected(index));
}

void Input::clickToolButton(Toolbar& bar, int index) {
  DispatchScope scope(*this);
  const Toolbar::Button& b = bar.button(index);
  // Unlike most gestures here, this one also requires the bar to be shown, as it does not go
  // through hit-testing.
  if (!bar.effectivelyEnabled() || !bar.shownInForm() || !b.enabled || !b.visible) return;
  if (b.style == kToolSeparator || b.style == kToolPlaceholder) return;
  if (b.style == kToolCheck) {
    // The value changes before ButtonClick is raised, so the handler sees the new state.
    bar.setButtonValue(index, b.value ? 0 : 1);
  } else if (b.style == kToolButtonGroup) {
    // The group is the run of group buttons around this one.
    int first = index, last = index;
    while (first > 1 && bar.button(first - 1).style == kToolButtonGroup) --first;
    while (last < bar.buttonCount() && bar.button(last + 1).style == kToolButtonGroup) ++last;
    // The others are released before this button is pressed, so two are not down at once. With
    // group buttons at 2 to 4, a click on 3 releases 2 and 4. Button indexes start at 1.
    for (int i = first; i <= last; ++i) {
      if (i != index && bar.button(i).value) bar.setButtonValue(i, 0);
    }
    bar.setButtonValue(index, 1);
  }
  bar.raiseButtonClick(index);
}

void Input::clickNode(TreeView& tree, const std::string& key) {
  if (!takesInput(&tree)) return;
  DispatchScope scope(*this);
  tree.setFocus();
  // Selected first, so that the NodeClick handler finds this node as the selected one.
  tree.select(key);
  tree.raiseNodeClick(key);
}

void Input::toggleNode(TreeView& tree, const std::string& key) {
  if (!takesInput(&tree)) return;
  DispatchScope scope(*this);
  tree.setExpanded(key, !tree.node(key).expanded);
}

void Input::endNodeLabelEdit(TreeView& tree, const std::string& text) {
  if (!takesInput(&tree)) return;
  DispatchScope scope(*this);
  if (!tree.labelEditing_) return;
  // Cleared before the event, so a handler that ends the edit again does nothing.
  tree.labelEditing_ = false;
  int cancel = 0;
  std::string newText = text;
  tree.afterLabelEdit.emit(cancel, newText);
  // The handler may have cancelled, altered newText or removed the node, so the selected node is
  // looked up again after it.
  if (!cancel && tree.exists(tree.selectedKey())) tree.setText(tree.selectedKey(), newText);
}

void Input::clickTab(TabStrip& strip, int index) {
  if (!takesInput(&strip)) return;
  DispatchScope scope(*this);
  if (strip.selectedIndex() == index) {
    strip.raiseClick();
  } else {
    strip.select(index);
  }
}

void Input::clickMenu(MenuItem& item) {
  DispatchScope scope(*this);
  // A click from the menu bar needs the item and all menus above it visible and enabled, and the
  // window enabled too.
  if (item.available() && takesInput(item.form())) item.raiseClick();
}

void Input::clickButton(Control& c) {
  DispatchScope scope(*this);
  if (!c.effectivelyEnabled()) return;
  switch (c.kind()) {
    case Kind::CheckBox: {
      auto& box = static_cast<CheckBox&>(c);
      // Any value other than 1 turns into 1, and 1 turns into 0.
      box.setValue(box.value() == 1 ? 0 : 1);
      break;
    }
    case Kind::OptionButton: {
      auto& option = static_cast<OptionButton&>(c);
      // Clicking does not switch an option off: one that is already on keeps its value and just
      // raises Click.
      if (option.value()) {
        option.raiseClick();
      } else {
        option.setValue(true);
      }
      break;
    }
    default:
      c.raiseClick();
  }
}

bool Input::closeForm(Form& form) {
  // A window without a control box offers no close command (the window manager's close key of
  // a child window still asks).
  if (!form.controlBox() || !takesInput(&form)) return false;
  DispatchScope scope(*this);
  // The mode tells QueryUnload handlers that the user closed the window, not the program. The
  // result is false if a handler cancelled.
  return form.unload(kUnloadFormControlMenu);
}

void Input::focus(Control& c) {
  if (!takesInput(&c)) return;
  DispatchScope scope(*this);
  c.setFocus();
}

}  // namespace kel::platform
