// The control base, containers, the picture store and the simple control kinds: property
// setters, z-order, hit-testing, focus and the synchronous events that property writes fire.
#include "platform/controls.h"

#include <algorithm>
#include <map>

#include "platform/backend.h"
#include "platform/control_array.h"
#include "platform/font_sizes.h"
#include "platform/form.h"
#include "platform/input.h"
#include "platform/rounding.h"
#include "platform/services.h"

namespace kel::platform {

// Writes a field and notifies only when the value differs, so repeated equal writes stay silent
// and do not raise the array's change count. `value` is evaluated twice, in the comparison and in
// the assignment, so pass a plain variable and not a call. The do/while shell lets the macro stand
// as one statement.
#define KEL_SET(field, value, prop) \
  do {                              \
    if (!((field) == (value))) {    \
      (field) = (value);            \
      changed(prop);                \
    }                               \
  } while (false)

const char* kindName(Kind kind) {
  // Indexed by the enumerator's numeric value: the names have to keep the order of Kind, and a new
  // kind needs its name at the matching position.
  static const char* const kNames[] = {
      "Form",         "PictureBox",    "Frame",        "Label",     "Image",     "Shape",
      "Line",         "TextBox",       "ComboBox",     "ListBox",   "ScrollBar", "CheckBox",
      "OptionButton", "CommandButton", "Toolbar",      "ImageList", "TreeView",  "TabStrip",
      "Timer",        "Menu",          "CommonDialog", "Browser"};
  return kNames[static_cast<int>(kind)];
}

// ---------------------------------------------------------------------------------------------
// Control

Control::Control(Container& parent, Kind kind, std::string name)
    : kind_(kind), name_(std::move(name)), parent_(&parent) {
  // Attaching comes in the body because the layer is chosen from kind_, which the initializer list
  // has set by then. The new control lands in front of its layer.
  parent.attach(*this);
}

Control::Control(Kind kind, std::string name) : kind_(kind), name_(std::move(name)) {
  visible_ = false;  // a window starts hidden
}

// The order matters: input drops its references first, the form's focus is cleared while the
// parent chain can still be climbed, then the layer lets go, and observers hear last, when only
// the address is of use. A Form skips the focus step because its own part, with activeControl_, is
// already destroyed when this base destructor runs.
Control::~Control() {
  input().forget(this);
  if (kind_ != Kind::Form) {
    if (Form* f = form(); f && f->activeControl_ == this) f->activeControl_ = nullptr;
  }
  if (parent_) parent_->detach(*this);
  notifyObservers([this](Observer& o) { o.destroyed(this); });
}

std::string Control::qualifiedName() const {
  return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

// Climbs the parents to the window; a Form gives itself. The result is null when the chain ends
// early, as it does after a container's destructor has cut its children loose, so callers test it.
Form* Control::form() const {
  const Control* c = this;
  while (c && c->kind_ != Kind::Form) c = c->parent_;
  return const_cast<Form*>(static_cast<const Form*>(c));
}

// The control goes to the front of its layer in the new container. left_ and top_ are kept as
// numbers and from then on count from the new parent's corner. containerChanged is sent only when
// there was an old parent to name.
void Control::setContainer(Container& newParent) {
  if (parent_ == &newParent) return;
  Container* old = parent_;
  if (old) old->detach(*this);
  parent_ = &newParent;
  newParent.attach(*this);
  if (old) notifyObservers([&](Observer& o) { o.containerChanged(*this, *old); });
}

// These kinds form a layer of their own behind every windowed sibling; layerOf, children and
// hitTest all build on this split.
bool Control::windowless() const {
  return kind_ == Kind::Label || kind_ == Kind::Image || kind_ == Kind::Shape ||
         kind_ == Kind::Line;
}

bool Control::nonVisual() const {
  return kind_ == Kind::Timer || kind_ == Kind::ImageList || kind_ == Kind::Menu ||
         kind_ == Kind::CommonDialog;
}

// Omitted arguments keep their present value. All four fields are stored before geometryChanged()
// and the notification, so a listener sees the finished rectangle; an unchanged rectangle raises
// neither.
void Control::move(Twips left, std::optional<Twips> top, std::optional<Twips> width,
                   std::optional<Twips> height) {
  Twips t = top.value_or(top_), w = width.value_or(width_), h = height.value_or(height_);
  if (left == left_ && t == top_ && w == width_ && h == height_) return;
  left_ = left;
  top_ = t;
  width_ = w;
  height_ = h;
  geometryChanged();
  changed(Prop::Geometry);
}

// Adds the offsets of the control and its containers, leaving out the form's own position. A
// control at 100 in a frame at 500 gives 600.
Twips Control::formLeft() const {
  Twips x = 0;
  for (const Control* c = this; c && c->kind_ != Kind::Form; c = c->parent_) x += c->left_;
  return x;
}

Twips Control::formTop() const {
  Twips y = 0;
  for (const Control* c = this; c && c->kind_ != Kind::Form; c = c->parent_) y += c->top_;
  return y;
}

bool Control::containsPoint(Twips x, Twips y) const {
  // The right and bottom edges are outside: left 100 with width 50 covers 100 up to but not
  // including 150, so two controls side by side never both claim a point.
  return x >= left_ && y >= top_ && x < left_ + width_ && y < top_ + height_;
}

void Control::setVisible(bool v) {
  // A window is shown and hidden by show() and hide(), not by writing the flag here; other kinds
  // just change their flag.
  if (kind_ == Kind::Form) {
    auto* f = static_cast<Form*>(this);
    v ? f->show() : f->hide();
    return;
  }
  setVisibleFlag(v);
}

void Control::setVisibleFlag(bool v) { KEL_SET(visible_, v, Prop::Visible); }

// The form itself is not tested: a control can count as shown while its window is hidden.
bool Control::shownInForm() const {
  for (const Control* c = this; c && c->kind_ != Kind::Form; c = c->parent_) {
    if (!c->visible_) return false;
  }
  return true;
}

void Control::setEnabled(bool v) {
  if (enabled_ == v) return;
  enabled_ = v;
  changed(Prop::Enabled);
  // Timer::restart() reads the enabled flag, so it has to come after the write; it then starts or
  // stops the driver's countdown.
  if (kind_ == Kind::Timer) static_cast<Timer*>(this)->restart();
}

// Unlike shownInForm, the climb includes the form, so a disabled window disables everything in it.
bool Control::effectivelyEnabled() const {
  for (const Control* c = this; c; c = c->parent_) {
    if (!c->enabled_) return false;
  }
  return true;
}

void Control::setMousePointer(int pointer) { KEL_SET(pointer_, pointer, Prop::Pointer); }
// The asked size is first turned into one that is offered, and only then compared: two asked sizes
// that lead to the same offered size count as no change. fontChanged() runs before the observers
// hear of the font, so its effects are in place by then.
void Control::setFont(const Font& asked) {
  Font f = asked;
  f.size = offeredFontSize(asked.size);
  if (font_ == f) return;
  font_ = f;
  fontChanged();
  changed(Prop::Font);
}
// This and the setters below change one attribute of a copy and hand it to setFont, so each gets
// the same size handling, comparison and single notification.
void Control::setFontName(const std::string& name) {
  Font f = font_;
  f.name = name;
  setFont(f);
}
void Control::setFontSize(double size) {
  Font f = font_;
  f.size = size;
  setFont(f);
}
void Control::setFontBold(bool on) {
  Font f = font_;
  f.bold = on;
  setFont(f);
}
void Control::setFontItalic(bool on) {
  Font f = font_;
  f.italic = on;
  setFont(f);
}
void Control::setFontUnderline(bool on) {
  Font f = font_;
  f.underline = on;
  setFont(f);
}
void Control::setForeColor(Rgb c) { KEL_SET(foreColor_, c, Prop::ForeColor); }
void Control::setBackColor(Rgb c) { KEL_SET(backColor_, c, Prop::BackColor); }
void Control::setToolTipText(std::string t) { KEL_SET(toolTip_, t, Prop::ToolTip); }

// Position 0 brings the control to the front, any other value sends it to the back, in both cases
// only within its own layer: a label cannot rise above a text box. Observers are told even when
// the control already stood there.
void Control::zOrder(int position) {
  if (!parent_ || nonVisual()) return;
  ZLayer& layer = parent_->layerOf(*this);
  if (!layer.contains(*this)) return;
  if (position == 0) {
    layer.pushFront(*this);
  } else {
    layer.pushBack(*this);
  }
  notifyObservers([this](Observer& o) { o.zOrderChanged(*parent_, *this); });
}

// Counts from the back of the control's own layer: 0 is the rearmost, and positions in different
// layers cannot be compared. Without a parent the result is 0, and -1 means that the layer does
// not hold the control.
int Control::stackPosition() const {
  if (!parent_) return 0;
  const std::vector<Control*>& layer = parent_->layerOf(*this).ordered();
  auto it = std::find(layer.begin(), layer.end(), this);
  return it == layer.end() ? -1 : static_cast<int>(it - layer.begin());
}

void Control::refresh() {
  notifyObservers([this](Observer& o) { o.repaintRequested(*this); });
}

bool Control::canTakeFocus() const {
  return kind_ == Kind::PictureBox || kind_ == Kind::TreeView || kind_ == Kind::Browser;
}

bool Control::takesMouse() const { return !nonVisual(); }

// Refuses when the control or a container around it is hidden or disabled. Taking focus that is
// already held succeeds without events.
bool Control::setFocus() {
  if (!canTakeFocus() || !shownInForm() || !effectivelyEnabled()) return false;
  Form* f = form();
  if (!f) return false;
  Control* old = f->activeControl_;
  if (old == this) return true;
  // The form's record changes before anyone is told, so hasFocus() already gives the new answer in
  // the LostFocus handler. The order is observers, LostFocus of the old control, GotFocus of this
  // one.
  f->activeControl_ = this;
  notifyObservers([&](Observer& o) { o.focusChanged(old, this); });
  if (old) old->raiseLostFocus();
  raiseGotFocus();
  return true;
}

bool Control::hasFocus() const {
  Form* f = form();
  return f && f->activeControl_ == this;
}

// Action 1 begins a drag, 2 ends it with a drop, and any other value ends it without one. Ending
// does nothing unless this control is the one being dragged.
void Control::drag(int action) {
  Input& in = input();
  if (action == 1) {
    if (in.dragSource_ == this) return;
    in.dragSource_ = this;
    notifyObservers([this](Observer& o) { o.dragStarted(*this); });
    return;
  }
  if (in.dragSource_ != this) return;
  // Cleared before the drop is raised, so a DragDrop handler sees no drag in progress and can
  // begin another.
  in.dragSource_ = nullptr;
  notifyObservers([this](Observer& o) { o.dragEnded(*this); });
  if (action == 2 && in.lastForm_) {
    Form& f = *in.lastForm_;
    // The drop goes to whatever lies under the last mouse position, with the form itself as the
    // fallback. The point is then made relative to the target: last x 700 on a control whose
    // formLeft is 600 arrives as 100.
    Control* dest = f.hitTest(in.lastX_, in.lastY_);
    dest->raiseDragDrop(*this, in.lastX_ - dest->formLeft(), in.lastY_ - dest->formTop());
  }
}

bool Control::dragging() const { return input().dragSource_ == this; }

void Control::changed(Prop what) {
  // Counted before observers are called, so one that reads the array's changes() finds this change
  // included.
  countChange();
  notifyObservers([&](Observer& o) { o.propertyChanged(*this, what); });
}

// Kept apart from changed() for TextBox::prependText, which sends its own notification but still
// has to be counted.
void Control::countChange() {
  if (array_) ++array_->changes_;
}

// Writes the fields directly, with no events and no notifications. Name, parent and array index
// stay the control's own. The overrides call this first and then add their kind's fields; a new
// property left out there would keep its default in a copy.
void Control::copyFrom(const Control& t) {
  left_ = t.left_;
  top_ = t.top_;
  width_ = t.width_;
  height_ = t.height_;
  visible_ = t.visible_;
  enabled_ = t.enabled_;
  pointer_ = t.pointer_;
  font_ = t.font_;
  foreColor_ = t.foreColor_;
  backColor_ = t.backColor_;
  toolTip_ = t.toolTip_;
  tag = t.tag;
}

// Raising: the element's own event, then the array's event when the element is still the one
// loaded at its index (a handler may unload it).
namespace {
// `loaded` is asked first because element() throws for a missing index. The address comparison
// also turns away a different element loaded at the same index by a handler.
template <class F>
void forArray(Control* self, ControlArrayBase* arr, int idx, F&& f) {
  if (arr && arr->loaded(idx) && &arr->element(idx) == self) f(*arr);
}
}  // namespace

void Control::raiseMouseDown(int b, int s, Twips x, Twips y) {
  // The array and index are read into locals before emitting, because the handler may unload this
  // element and its members would be gone. The raise methods below follow the same pattern.
  auto* arr = array_;
  int idx = index_;
  mouseDown.emit(b, s, x, y);
  forArray(this, arr, idx, [&](ControlArrayBase& a) { a.mouseDown.emit(idx, b, s, x, y); });
}
void Control::raiseMouseMove(int b, int s, Twips x, Twips y) {
  auto* arr = array_;
  int idx = index_;
  mouseMove.emit(b, s, x, y);
  forArray(this, arr, idx, [&](ControlArrayBase& a) { a.mouseMove.emit(idx, b, s, x, y); });
}
void Control::raiseMouseUp(int b, int s, Twips x, Twips y) {
  auto* arr = array_;
  int idx = index_;
  mouseUp.emit(b, s, x, y);
  forArray(this, arr, idx, [&](ControlArrayBase& a) { a.mouseUp.emit(idx, b, s, x, y); });
}
void Control::raiseClick() {
  auto* arr = array_;
  int idx = index_;
  click.emit();
  forArray(this, arr, idx, [&](ControlArrayBase& a) { a.click.emit(idx); });
}
void Control::raiseDblClick() {
  auto* arr = array_;
  int idx = index_;
  dblClick.emit();
  forArray(this, arr, idx, [&](ControlArrayBase& a) { a.dblClick.emit(idx); });
}
void Control::raiseGotFocus() {
  auto* arr = array_;
  int idx = index_;
  gotFocus.emit();
  forArray(this, arr, idx, [&](ControlArrayBase& a) { a.gotFocus.emit(idx); });
}
void Control::raiseLostFocus() {
  auto* arr = array_;
  int idx = index_;
  lostFocus.emit();
  forArray(this, arr, idx, [&](ControlArrayBase& a) { a.lostFocus.emit(idx); });
}
void Control::raiseDragDrop(Control& source, Twips x, Twips y) {
  auto* arr = array_;
  int idx = index_;
  dragDrop.emit(source, x, y);
  forArray(this, arr, idx, [&](ControlArrayBase& a) { a.dragDrop.emit(idx, source, x, y); });
}
// The key code is passed by reference through both events: what the element's own handler writes
// into it is what the array's handler receives, and the caller gets the final value.
void Control::raiseKeyDown(int& keyCode, int shift) {
  auto* arr = array_;
  int idx = index_;
  keyDown.emit(keyCode, shift);
  forArray(this, arr, idx, [&](ControlArrayBase& a) { a.keyDown.emit(idx, keyCode, shift); });
}
void Control::raiseKeyUp(int& keyCode, int shift) {
  auto* arr = array_;
  int idx = index_;
  keyUp.emit(keyCode, shift);
  forArray(this, arr, idx, [&](ControlArrayBase& a) { a.keyUp.emit(idx, keyCode, shift); });
}
// As with key codes, a handler can replace the character, and the change reaches the array's
// handler and the caller.
void Control::raiseKeyPress(int& charCode) {
  auto* arr = array_;
  int idx = index_;
  keyPress.emit(charCode);
  forArray(this, arr, idx, [&](ControlArrayBase& a) { a.keyPress.emit(idx, charCode); });
}

// ---------------------------------------------------------------------------------------------
// Container

// ---------------------------------------------------------------------------------------------
// ZLayer

void ZLayer::add(Control& c) {
  // A control already in the layer keeps its slot and only its key has changed, so pushFront and
  // pushBack serve both to insert and to reorder.
  if (!contains(c)) {
    c.zSlot_ = members_.size();
    members_.push_back(&c);
  }
  dirty_ = true;
}

// front_ only rises and back_ only falls, so moving one control never needs the others' keys
// renumbered.
void ZLayer::pushFront(Control& c) {
  c.zKey_ = ++front_;
  add(c);
}

void ZLayer::pushBack(Control& c) {
  c.zKey_ = --back_;
  add(c);
}

// The bounds test comes first, since a removed control carries the largest possible slot number.
// The address test then turns away a control whose slot belongs to another layer.
bool ZLayer::contains(const Control& c) const {
  return c.zSlot_ < members_.size() && members_[c.zSlot_] == &c;
}

// The last member fills the gap, so nothing is shifted: removing B from A, B, C, D leaves A, D, C.
// The order of members_ therefore means nothing; stacking is held in zKey_ alone.
void ZLayer::remove(Control& c) {
  if (!contains(c)) return;
  Control* last = members_.back();
  members_[c.zSlot_] = last;
  last->zSlot_ = c.zSlot_;
  members_.pop_back();
  // Has to follow the swap: when c is itself the last member, the line that moves `last` has just
  // written c's old slot back into it.
  c.zSlot_ = static_cast<std::size_t>(-1);
  dirty_ = true;
}

// Back to front, sorted only when asked for after a change. The result refers to the layer's
// cache, which is rebuilt after an insert, move or removal, so a caller that alters the layer
// while walking needs a copy.
const std::vector<Control*>& ZLayer::ordered() const {
  if (dirty_) {
    ordered_ = members_;
    std::sort(ordered_.begin(), ordered_.end(),
              [](const Control* a, const Control* b) { return a->zKey_ < b->zKey_; });
    dirty_ = false;
  }
  return ordered_;
}

// ---------------------------------------------------------------------------------------------
// Container

Container::~Container() {
  // Cuts the children loose, so that one outliving this container neither detaches from it in its
  // destructor nor climbs into it through form().
  for (const ZLayer* layer : {&windowless_, &windowed_, &nonVisual_}) {
    for (Control* c : layer->ordered()) c->parent_ = nullptr;
  }
}

// The choice depends on the kind alone, so a control is looked for at detach in the same layer
// that attach put it in.
ZLayer& Container::layerOf(const Control& c) {
  if (c.nonVisual()) return nonVisual_;
  return c.windowless() ? windowless_ : windowed_;
}

void Container::attach(Control& c) { layerOf(c).pushFront(c); }

void Container::detach(Control& c) { layerOf(c).remove(c); }

// Drawing order: windowless controls first, then the windowed ones that cover them, each from back
// to front. Non-visual controls are left out. The result is a copy, so it stays valid while layers
// change.
std::vector<Control*> Container::children() const {
  std::vector<Control*> out(windowless_.ordered());
  const std::vector<Control*>& windowed = windowed_.ordered();
  out.insert(out.end(), windowed.begin(), windowed.end());
  return out;
}

// Finds the frontmost control that takes the mouse at a point given in this container's
// coordinates. Hidden and disabled controls are passed over, so the point reaches what lies behind
// them; with nothing hit, the container itself is the answer, never null.
Control* Container::hitTest(Twips x, Twips y) {
  auto takes = [&](Control* c) {
    return c->visible() && c->enabled() && c->takesMouse() && c->containsPoint(x, y);
  };
  const std::vector<Control*>& windowed = windowed_.ordered();
  for (auto it = windowed.rbegin(); it != windowed.rend(); ++it) {
    Control* c = *it;
    if (!takes(c)) continue;
    if (c->kind() == Kind::PictureBox || c->kind() == Kind::Frame) {
      // The point is made relative to the inner container: (700, 300) in a frame at (500, 200)
      // goes on as (200, 100). Its answer is final; siblings behind the frame are not tried.
      return static_cast<Container*>(c)->hitTest(x - c->left(), y - c->top());
    }
    return c;
  }
  const std::vector<Control*>& windowless = windowless_.ordered();
  for (auto it = windowless.rbegin(); it != windowless.rend(); ++it) {
    if (takes(*it)) return *it;
  }
  return this;
}

// Depth first through all three layers, non-visual controls included, and the first match wins. A
// container is compared before its contents, but its contents come before its later siblings.
Control* Container::find(const std::string& name, int index) const {
  for (const ZLayer* layer : {&windowless_, &windowed_, &nonVisual_}) {
    for (Control* c : layer->ordered()) {
      if (c->name() == name && c->index() == index) return c;
      if (c->kind() == Kind::PictureBox || c->kind() == Kind::Frame) {
        if (Control* inner = static_cast<Container*>(c)->find(name, index)) return inner;
      }
    }
  }
  return nullptr;
}

Twips Container::textWidth(const std::string& text) const {
  return services().textWidth(font(), text);
}
Twips Container::textHeight(const std::string& text) const {
  return services().textHeight(font(), text);
}

// ---------------------------------------------------------------------------------------------
// Picture store

namespace {
std::map<int, Picture>& pictureStore() {
  static auto* store = new std::map<int, Picture>();  // kept to the end
  return *store;
}
}  // namespace

void setPicture(int pictureId, Picture picture) { pictureStore()[pictureId] = std::move(picture); }
// The pointer refers into the store: it holds until clearPictures(), and setting the same id again
// replaces the picture it points to.
const Picture* findPicture(int pictureId) {
  auto it = pictureStore().find(pictureId);
  return it == pictureStore().end() ? nullptr : &it->second;
}
void clearPictures() { pictureStore().clear(); }

// ---------------------------------------------------------------------------------------------
// PictureBox, Frame

PictureBox::PictureBox(Container& parent, std::string name)
    : Container(parent, Kind::PictureBox, std::move(name)) {}

void PictureBox::setAutoRedraw(bool on) { KEL_SET(autoRedraw_, on, Prop::Other); }
void PictureBox::setBorderStyle(int s) { KEL_SET(borderStyle_, s, Prop::Appearance); }
void PictureBox::setAppearance(int a) { KEL_SET(appearance_, a, Prop::Appearance); }
void PictureBox::setPicture(int pictureId) { KEL_SET(picture_, pictureId, Prop::Picture); }
// Widths below 1 become 1. Width and style are not announced, since they affect only what is drawn
// afterwards; each recorded operation carries its own copy.
void PictureBox::setDrawWidth(int pixels) { drawWidth_ = pixels < 1 ? 1 : pixels; }
void PictureBox::setDrawStyle(int style) { drawStyle_ = style; }

// Empties the recorded drawing and returns the pen to the corner, so the next print starts at (0,
// 0).
void PictureBox::cls() {
  drawing_.clear();
  currentX = currentY = 0;
  notifyObservers([this](Observer& o) { o.cleared(*this); });
}

// Recorded before it is announced: observers receive the stored operation, and one that repaints
// from the whole drawing finds it there.
void PictureBox::add(DrawOp op) {
  drawing_.push_back(std::move(op));
  notifyObservers([this](Observer& o) { o.drawn(*this, drawing_.back()); });
}

void PictureBox::stroke(DrawOp::Op op, Twips x1, Twips y1, Twips x2, Twips y2,
                        std::optional<Rgb> color) {
  // Made in place: a run's signal graph draws thousands of these after every pass.
  DrawOp& made = drawing_.emplace_back();
  made.op = op;
  made.x1 = x1;
  made.y1 = y1;
  made.x2 = x2;
  made.y2 = y2;
  // The colour is settled now, so a later change of foreColor leaves earlier strokes as they were.
  made.color = color.value_or(foreColor());
  made.width = drawWidth_;
  made.style = drawStyle_;
  notifyObservers([this](Observer& o) { o.drawn(*this, drawing_.back()); });
  // The pen ends at the second point for boxes as well as lines, and a following print() starts
  // there.
  currentX = x2;
  currentY = y2;
}

void PictureBox::line(Twips x1, Twips y1, Twips x2, Twips y2, std::optional<Rgb> color) {
  stroke(DrawOp::Op::Line, x1, y1, x2, y2, color);
}

void PictureBox::box(Twips x1, Twips y1, Twips x2, Twips y2, std::optional<Rgb> color) {
  stroke(DrawOp::Op::Box, x1, y1, x2, y2, color);
}

void PictureBox::filledBox(Twips x1, Twips y1, Twips x2, Twips y2, std::optional<Rgb> color) {
  stroke(DrawOp::Op::FilledBox, x1, y1, x2, y2, color);
}

void PictureBox::pset(Twips x, Twips y, std::optional<Rgb> color) {
  add({DrawOp::Op::Point, x, y, x, y, color.value_or(foreColor()), drawWidth_, 0, "", {}});
  currentX = x;
  currentY = y;
}

void PictureBox::circle(Twips x, Twips y, Twips radius, std::optional<Rgb> color) {
  // The radius travels in the place where lines and boxes have the second point's x, and the next
  // place is 0, so a reader has to go by the operation's kind. The pen is left at the centre.
  add({DrawOp::Op::Circle,
       x,
       y,
       radius,
       0,
       color.value_or(foreColor()),
       drawWidth_,
       drawStyle_,
       "",
       {}});
  currentX = x;
  currentY = y;
}

// Records the text with the rectangle it fills: 600 wide and 200 high at (100, 50) reaches (700,
// 250). The pen then goes to (0, 250) with newLine, or to (700, 50) without it, so that the next
// text continues the line.
void PictureBox::print(const std::string& text, bool newLine) {
  add({DrawOp::Op::Text, currentX, currentY, currentX + textWidth(text),
       currentY + textHeight(text), foreColor(), drawWidth_, 0, text, font()});
  if (newLine) {
    currentX = 0;
    currentY += textHeight(text);
  } else {
    currentX += textWidth(text);
  }
}

// The recorded drawing and the pen position are not copied: a loaded element starts blank. The
// cast relies on the template being of the same kind, which ControlArray ensures by making its
// copies from an element of type T.
void PictureBox::copyFrom(const Control& templ) {
  Control::copyFrom(templ);
  const auto& t = static_cast<const PictureBox&>(templ);
  autoRedraw_ = t.autoRedraw_;
  borderStyle_ = t.borderStyle_;
  appearance_ = t.appearance_;
  picture_ = t.picture_;
  drawWidth_ = t.drawWidth_;
  drawStyle_ = t.drawStyle_;
}

Frame::Frame(Container& parent, std::string name)
    : Container(parent, Kind::Frame, std::move(name)) {}
void Frame::setCaption(std::string c) { KEL_SET(caption_, c, Prop::Caption); }
void Frame::setBorderStyle(int s) { KEL_SET(borderStyle_, s, Prop::Appearance); }
void Frame::copyFrom(const Control& templ) {
  Control::copyFrom(templ);
  const auto& t = static_cast<const Frame&>(templ);
  caption_ = t.caption_;
  borderStyle_ = t.borderStyle_;
}

// ---------------------------------------------------------------------------------------------
// Label, Image, Shape, Line

Label::Label(Container& parent, std::string name) : Control(parent, Kind::Label, std::move(name)) {}
double Label::offeredFontSize(double size) const { return offeredLabelFontSize(size); }

void Label::setCaption(std::string c) {
  if (caption_ == c) return;
  caption_ = std::move(c);
  // One notification carries the new caption and the size auto-size gives it.
  fit(false);
  changed(Prop::Caption);
}
// With fit(true) a new size is announced as a geometry change of its own, ahead of the appearance
// change. Turning auto-size off leaves the last size in place.
void Label::setAutoSize(bool on) {
  if (autoSize_ == on) return;
  autoSize_ = on;
  fit(true);
  changed(Prop::Appearance);
}
void Label::setAlignment(int a) { KEL_SET(alignment_, a, Prop::Appearance); }
void Label::setBackStyle(int s) { KEL_SET(backStyle_, s, Prop::Appearance); }
void Label::setBorderStyle(int s) { KEL_SET(borderStyle_, s, Prop::Appearance); }
void Label::setWordWrap(bool on) {
  if (wordWrap_ == on) return;
  wordWrap_ = on;
  fit(true);
  changed(Prop::Appearance);
}

// Auto-size: the width of the widest line and the height of all lines; with word wrap the width
// stays and the caption is broken at blanks to fit it.
bool Label::fit(bool notify) {
  // Returns whether the size changed. With `notify` the change goes through move() and is heard as
  // geometry; without it the size is stored silently and the caller's own notification has to
  // cover it.
  if (!autoSize_) return false;
  Services& s = services();
  Twips w = width(), h = 0;
  if (!wordWrap_) {
    w = s.textWidth(font(), caption_);
    h = s.textHeight(font(), caption_);
  } else {
    // An empty text is measured to get the height of one line, so that blank paragraphs count in
    // full.
    const Twips lineHeight = s.textHeight(font(), "");
    int lines = 0;
    std::size_t start = 0;
    while (true) {
      std::size_t end = caption_.find('\n', start);
      // Without a further line break the whole rest is taken, as substr reads npos as no limit. A
      // trailing carriage return is dropped below, so both line-ending styles wrap alike.
      std::string para = caption_.substr(start, end == std::string::npos ? end : end - start);
      if (!para.empty() && para.back() == '\r') para.pop_back();
      std::string line;
      int paraLines = 1;
      std::size_t pos = 0;
      while (pos <= para.size()) {
        std::size_t blank = para.find(' ', pos);
        std::string word = para.substr(pos, blank == std::string::npos ? blank : blank - pos);
        std::string candidate = line.empty() ? word : line + " " + word;
        if (!line.empty() && s.textWidth(font(), candidate) > w) {
          ++paraLines;
          line = word;
        } else {
          line = candidate;
        }
        if (blank == std::string::npos) break;
        pos = blank + 1;
      }
      lines += paraLines;
      if (end == std::string::npos) break;
      start = end + 1;
    }
    h = lines * lineHeight;
  }
  if (w == width() && h == height()) return false;
  if (notify)
    Control::move(left(), top(), w, h);
  else
    setSizeQuietly(w, h);
  return true;
}

// No fitting is needed: the base has copied the template's size along with the font and caption
// that led to it.
void Label::copyFrom(const Control& templ) {
  Control::copyFrom(templ);
  const auto& t = static_cast<const Label&>(templ);
  caption_ = t.caption_;
  autoSize_ = t.autoSize_;
  wordWrap_ = t.wordWrap_;
  alignment_ = t.alignment_;
  backStyle_ = t.backStyle_;
  borderStyle_ = t.borderStyle_;
}

Image::Image(Container& parent, std::string name) : Control(parent, Kind::Image, std::move(name)) {}

// There is no test for an equal id: the store may hold a new picture under it, so the size is
// taken again and observers are told. An id without a stored picture leaves the size alone, as
// does stretching.
void Image::setPicture(int pictureId) {
  picture_ = pictureId;
  if (!stretch_) {
    if (const Picture* p = findPicture(pictureId)) move(left(), top(), p->width, p->height);
  }
  changed(Prop::Picture);
}
void Image::setStretch(bool on) { KEL_SET(stretch_, on, Prop::Picture); }
void Image::setBorderStyle(int s) { KEL_SET(borderStyle_, s, Prop::Appearance); }
void Image::copyFrom(const Control& templ) {
  Control::copyFrom(templ);
  const auto& t = static_cast<const Image&>(templ);
  picture_ = t.picture_;
  stretch_ = t.stretch_;
  borderStyle_ = t.borderStyle_;
}

Shape::Shape(Container& parent, std::string name) : Control(parent, Kind::Shape, std::move(name)) {}
void Shape::setShape(int k) { KEL_SET(shape_, k, Prop::Appearance); }
void Shape::setBorderStyle(int s) { KEL_SET(borderStyle_, s, Prop::Appearance); }
void Shape::setBorderWidth(int w) { KEL_SET(borderWidth_, w, Prop::Appearance); }
void Shape::setBorderColor(Rgb c) { KEL_SET(borderColor_, c, Prop::Appearance); }
void Shape::setFillStyle(int s) { KEL_SET(fillStyle_, s, Prop::Appearance); }
void Shape::setFillColor(Rgb c) { KEL_SET(fillColor_, c, Prop::Appearance); }
void Shape::setBackStyle(int s) { KEL_SET(backStyle_, s, Prop::Appearance); }
void Shape::copyFrom(const Control& templ) {
  Control::copyFrom(templ);
  const auto& t = static_cast<const Shape&>(templ);
  shape_ = t.shape_;
  borderStyle_ = t.borderStyle_;
  borderWidth_ = t.borderWidth_;
  borderColor_ = t.borderColor_;
  fillStyle_ = t.fillStyle_;
  fillColor_ = t.fillColor_;
  backStyle_ = t.backStyle_;
}

Line::Line(Container& parent, std::string name) : Control(parent, Kind::Line, std::move(name)) {}
void Line::setEnds(Twips x1, Twips y1, Twips x2, Twips y2) {
  if (x1 == x1_ && y1 == y1_ && x2 == x2_ && y2 == y2_) return;
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  // The rectangle is the box around both ends: (300, 500) to (100, 200) gives left 100, top 200,
  // width 200, height 300.
  Control::move(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
  // Needed besides move(), which is silent when the rectangle stays the same: turning (0, 0)-(10,
  // 10) into (0, 10)-(10, 0) flips the diagonal within the same box.
  changed(Prop::Geometry);
}
void Line::setBorderWidth(int w) { KEL_SET(borderWidth_, w, Prop::Appearance); }
void Line::setBorderColor(Rgb c) { KEL_SET(borderColor_, c, Prop::Appearance); }
void Line::setBorderStyle(int s) { KEL_SET(borderStyle_, s, Prop::Appearance); }
void Line::copyFrom(const Control& templ) {
  Control::copyFrom(templ);
  const auto& t = static_cast<const Line&>(templ);
  x1_ = t.x1_;
  y1_ = t.y1_;
  x2_ = t.x2_;
  y2_ = t.y2_;
  borderWidth_ = t.borderWidth_;
  borderStyle_ = t.borderStyle_;
  borderColor_ = t.borderColor_;
}

// ---------------------------------------------------------------------------------------------
// TextBox

TextBox::TextBox(Container& parent, std::string name)
    : Control(parent, Kind::TextBox, std::move(name)) {
  setBackColor(kWindowBackground);
}

// Clipped before it is compared, so a long text whose kept part equals the present one changes
// nothing. A limit of 0 means none. The caret returns to the start, then observers hear, then the
// Change event fires.
void TextBox::setText(std::string t) {
  if (maxLength_ > 0 && static_cast<int>(t.size()) > maxLength_) t.resize(maxLength_);
  if (t == text_) return;
  text_ = std::move(t);
  selStart_ = 0;
  selLength_ = 0;
  changed(Prop::Text);
  raiseChange();
}

// Replaces the text but, unlike setText, places the caret. It does not apply the length limit, so
// setSelText clips beforehand. When the text stays the same, only the selection is announced and
// no Change event fires.
void TextBox::edit(std::string newText, int caret) {
  selStart_ = std::clamp(caret, 0, static_cast<int>(newText.size()));
  selLength_ = 0;
  if (newText == text_) {
    changed(Prop::Selection);
    return;
  }
  text_ = std::move(newText);
  changed(Prop::Text);
  raiseChange();
}

void TextBox::setLocked(bool on) { KEL_SET(locked_, on, Prop::Other); }
void TextBox::setMultiLine(bool on) { KEL_SET(multiLine_, on, Prop::Other); }
void TextBox::setScrollBars(int s) { KEL_SET(scrollBars_, s, Prop::Appearance); }
void TextBox::setMaxLength(int n) { KEL_SET(maxLength_, n, Prop::Other); }
void TextBox::setAlignment(int a) { KEL_SET(alignment_, a, Prop::Appearance); }
void TextBox::setBorderStyle(int s) { KEL_SET(borderStyle_, s, Prop::Appearance); }

// Setting the start collapses the selection, so a caller that wants a range sets the start first
// and the length second.
void TextBox::setSelStart(int s) {
  int v = std::clamp(s, 0, static_cast<int>(text_.size()));
  selStart_ = v;
  selLength_ = 0;
  changed(Prop::Selection);
}
void TextBox::setSelLength(int n) {
  // Limited to what follows the start: in a text of 10 characters with start 7, asking for 5
  // selects 3.
  selLength_ = std::clamp(n, 0, static_cast<int>(text_.size()) - selStart_);
  changed(Prop::Selection);
}
std::string TextBox::selText() const { return text_.substr(selStart_, selLength_); }
// Puts `t` in place of the selection and the caret behind it: "abcdef" with start 2 and length 3
// becomes "abXf" for "X", caret 3. If the limit cuts the text shorter than that, edit() pulls the
// caret back to its end.
void TextBox::setSelText(const std::string& t) {
  std::string next = text_.substr(0, selStart_) + t + text_.substr(selStart_ + selLength_);
  if (maxLength_ > 0 && static_cast<int>(next.size()) > maxLength_) next.resize(maxLength_);
  edit(std::move(next), selStart_ + static_cast<int>(t.size()));
}

// Adds text at the front and drops the excess from the end, telling observers just the two
// differences. The limit is the tighter of `keep` and the box's own maximum, with 0 meaning no
// limit in either.
void TextBox::prependText(const std::string& front, std::size_t keep) {
  std::size_t most = keep;
  if (maxLength_ > 0 && (most == 0 || most > static_cast<std::size_t>(maxLength_))) {
    most = static_cast<std::size_t>(maxLength_);
  }
  std::string next;
  next.reserve(front.size() + text_.size());
  next.append(front).append(text_);
  std::string cut;
  if (most > 0 && next.size() > most) {
    // The tail is saved before the resize discards it: 5 new characters before 8 old ones with a
    // limit of 10 make 13, and the last 3 go into `cut`.
    cut.assign(next, most);
    next.resize(most);
  }
  if (next == text_) return;
  text_ = std::move(next);
  selStart_ = 0;
  selLength_ = 0;
  countChange();
  // Limited to what was kept: when the new text alone exceeds the limit, part of it has been cut
  // as well.
  const std::size_t added = std::min(front.size(), text_.size());
  notifyObservers([&](Observer& o) { o.textPrepended(*this, added, cut); });
  raiseChange();
}

bool TextBox::canTakeFocus() const { return true; }

void TextBox::raiseChange() {
  auto* arr = array();
  int idx = index();
  change.emit();
  forArray(this, arr, idx, [&](ControlArrayBase& a) { a.change.emit(idx); });
}

void TextBox::copyFrom(const Control& templ) {
  Control::copyFrom(templ);
  const auto& t = static_cast<const TextBox&>(templ);
  text_ = t.text_;
  locked_ = t.locked_;
  multiLine_ = t.multiLine_;
  scrollBars_ = t.scrollBars_;
  maxLength_ = t.maxLength_;
  alignment_ = t.alignment_;
  borderStyle_ = t.borderStyle_;
}

// ---------------------------------------------------------------------------------------------
// ScrollBar

ScrollBar::ScrollBar(Container& parent, std::string name, Orientation o)
    : Control(parent, Kind::ScrollBar, std::move(name)), orientation_(o) {}

void ScrollBar::setOrientation(Orientation o) { KEL_SET(orientation_, o, Prop::Appearance); }

// The value is set again after the range changes, which pulls it inside the new range and raises
// Change if it had to move. setMax does the same.
void ScrollBar::setMin(int v) {
  KEL_SET(min_, v, Prop::Value);
  setValue(value_);
}
void ScrollBar::setMax(int v) {
  KEL_SET(max_, v, Prop::Value);
  setValue(value_);
}

void ScrollBar::setValue(int v) {
  // The range may run backwards, for example from 100 to 0, and std::clamp needs its bounds in
  // order.
  v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
  if (v == value_) return;
  value_ = v;
  changed(Prop::Value);
  raiseChange();
}

// The same clamping and notification as setValue, but a Scroll event is raised in place of Change.
void ScrollBar::setValueQuiet(int v) {
  v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
  if (v == value_) return;
  value_ = v;
  changed(Prop::Value);
  raiseScroll();
}

void ScrollBar::setSmallChange(int v) { KEL_SET(smallChange_, v, Prop::Value); }
void ScrollBar::setLargeChange(int v) { KEL_SET(largeChange_, v, Prop::Value); }

void ScrollBar::raiseChange() {
  auto* arr = array();
  int idx = index();
  change.emit();
  forArray(this, arr, idx, [&](ControlArrayBase& a) { a.change.emit(idx); });
}
void ScrollBar::raiseScroll() {
  auto* arr = array();
  int idx = index();
  scroll.emit();
  forArray(this, arr, idx, [&](ControlArrayBase& a) { a.scroll.emit(idx); });
}

void ScrollBar::copyFrom(const Control& templ) {
  Control::copyFrom(templ);
  const auto& t = static_cast<const ScrollBar&>(templ);
  orientation_ = t.orientation_;
  min_ = t.min_;
  max_ = t.max_;
  value_ = t.value_;
  smallChange_ = t.smallChange_;
  largeChange_ = t.largeChange_;
}

// ---------------------------------------------------------------------------------------------
// CheckBox, OptionButton, CommandButton

CheckBox::CheckBox(Container& parent, std::string name)
    : Control(parent, Kind::CheckBox, std::move(name)) {}
void CheckBox::setCaption(std::string c) { KEL_SET(caption_, c, Prop::Caption); }
// Accepts 0 to 2 and throws for anything else before changing state. A write from code raises
// Click just as a user's click would; an equal value is silent, which keeps a handler that writes
// the same value back from calling itself forever.
void CheckBox::setValue(int v) {
  if (v < 0 || v > 2) throw ControlError(kErrBadPropertyValue, "Invalid property value");
  if (v == value_) return;
  value_ = v;
  changed(Prop::Value);
  raiseClick();
}
void CheckBox::copyFrom(const Control& templ) {
  Control::copyFrom(templ);
  const auto& t = static_cast<const CheckBox&>(templ);
  caption_ = t.caption_;
  value_ = t.value_;
}

OptionButton::OptionButton(Container& parent, std::string name)
    : Control(parent, Kind::OptionButton, std::move(name)) {}
void OptionButton::setCaption(std::string c) { KEL_SET(caption_, c, Prop::Caption); }
// Choosing one clears the others among the windowed children of the same parent, so each container
// is a group of its own.
void OptionButton::setValue(bool v) {
  if (v == value_) return;
  if (v && parent()) {
    for (Control* c : parent()->windowedChildren()) {
      if (c != this && c->kind() == Kind::OptionButton) {
        auto* other = static_cast<OptionButton*>(c);
        if (other->value_) {
          // Written directly and not through setValue: observers hear of the cleared button, but
          // it raises no Click. This happens before the new choice is set, so two buttons never
          // appear chosen together.
          other->value_ = false;
          other->changed(Prop::Value);
        }
      }
    }
  }
  value_ = v;
  changed(Prop::Value);
  // Only being chosen counts as a click. Clearing a button this way is allowed and can leave the
  // group without a choice.
  if (v) raiseClick();
}
void OptionButton::copyFrom(const Control& templ) {
  Control::copyFrom(templ);
  const auto& t = static_cast<const OptionButton&>(templ);
  caption_ = t.caption_;
  value_ = false;  // a copy never takes the group's choice
}

CommandButton::CommandButton(Container& parent, std::string name)
    : Control(parent, Kind::CommandButton, std::move(name)) {}
void CommandButton::setCaption(std::string c) { KEL_SET(caption_, c, Prop::Caption); }
void CommandButton::setDefault(bool on) { KEL_SET(default_, on, Prop::Appearance); }
void CommandButton::setCancel(bool on) { KEL_SET(cancel_, on, Prop::Other); }
void CommandButton::setPicture(int pictureId) { KEL_SET(picture_, pictureId, Prop::Picture); }
void CommandButton::setStyle(int s) { KEL_SET(style_, s, Prop::Appearance); }
// Nothing is stored: writing true acts as a press, writing false does nothing.
void CommandButton::setValue(bool v) {
  if (v) raiseClick();
}
void CommandButton::copyFrom(const Control& templ) {
  Control::copyFrom(templ);
  const auto& t = static_cast<const CommandButton&>(templ);
  caption_ = t.caption_;
  // A copy does not take over the template's roles as default and cancel button.
  default_ = false;
  cancel_ = false;
  picture_ = t.picture_;
  style_ = t.style_;
}

// ---------------------------------------------------------------------------------------------
// Timer, CommonDialog, Browser

Timer::Timer(Container& parent, std::string name) : Control(parent, Kind::Timer, std::move(name)) {}
// The driver holds on to the timer while it runs, so it has to be told before the object goes; the
// base destructor would not do this.
Timer::~Timer() { timerDriver().stop(*this); }

// Setting the same interval again still restarts the countdown. An interval of 0 stops the timer
// while leaving it enabled, since running() needs both.
void Timer::setInterval(int ms) {
  if (ms < 0) throw ControlError(kErrBadPropertyValue, "Invalid property value");
  interval_ = ms;
  changed(Prop::Other);
  restart();
}
void Timer::setTimerEnabled(bool on) {
  if (on == enabled()) {
    if (on) restart();  // enabling an enabled timer restarts the countdown
    return;
  }
  // setEnabled() calls restart() for a timer, so the driver is started or stopped there.
  setEnabled(on);
}
bool Timer::running() const { return enabled() && interval_ > 0; }

// Brings the driver in line with the present state. A timer in a window that is not loaded is kept
// stopped; one that reaches no form at all may run.
void Timer::restart() {
  Form* f = form();
  if (running() && (!f || f->isLoaded())) {
    timerDriver().start(*this, interval_);
  } else {
    timerDriver().stop(*this);
  }
}

void Timer::raiseTimer() {
  auto* arr = array();
  int idx = index();
  timer.emit();
  forArray(this, arr, idx, [&](ControlArrayBase& a) { a.timer.emit(idx); });
}

void Timer::copyFrom(const Control& templ) {
  // Copies the enabled flag and the interval as plain values; the driver is not called here.
  Control::copyFrom(templ);
  interval_ = static_cast<const Timer&>(templ).interval_;
}

CommonDialog::CommonDialog(Container& parent, std::string name)
    : Control(parent, Kind::CommonDialog, std::move(name)) {}

bool CommonDialog::showOpen() { return show(false); }
bool CommonDialog::showSave() { return show(true); }

// Passes the dialog's fields to the installed service and takes the answer back. On a cancel,
// fileName, fileTitle and filterIndex keep their values; the caller gets false, or kErrCancel as
// an exception when cancelError is set.
bool CommonDialog::show(bool save) {
  FileDialogRequest req;
  req.save = save;
  req.title = dialogTitle;
  req.filter = filter;
  req.filterIndex = filterIndex;
  req.flags = flags;
  req.fileName = fileName;
  req.initDir = initDir;
  req.defaultExt = defaultExt;
  FileDialogResult res = services().fileDialog(req);
  if (res.cancelled) {
    if (cancelError) throw ControlError(kErrCancel, "Cancel was selected.");
    return false;
  }
  fileName = res.fileName;
  // The title is what follows the last forward slash: "/data/run/a.txt" gives "a.txt", and a name
  // without a slash is its own title.
  std::size_t slash = fileName.find_last_of('/');
  fileTitle = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
  // A result of 0 or less leaves the previous filter choice standing.
  if (res.filterIndex > 0) filterIndex = res.filterIndex;
  return true;
}

Browser::Browser(Container& parent, std::string name)
    : Control(parent, Kind::Browser, std::move(name)) {
  setBackColor(kWindowBackground);
}
// Announced even when the address is unchanged, so a repeated call still reaches the backend.
void Browser::navigate(const std::string& url) {
  url_ = url;
  changed(Prop::Other);
}

}  // namespace kel::platform
