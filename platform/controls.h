// The retained control model: every control kind the windows use, as plain objects owned by their
// window (a Form subclass holds them as members or control arrays) and drawn by the installed
// backend. Property setters notify the backend; those that fire events fire them synchronously.
//
// Geometry is in twips relative to the container. Windowless kinds (Label, Image, Shape, Line) are
// drawn by their container beneath its windowed children; Shape and Line never take the mouse.
// Z-order is kept per container and per layer (windowless, windowed); zOrder(0) brings a control
// to the front of its layer, zOrder(1) sends it to the back.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/types.h"

namespace kel::platform {

enum class Kind {
  Form,
  PictureBox,
  Frame,
  Label,
  Image,
  Shape,
  Line,
  TextBox,
  ComboBox,
  ListBox,
  ScrollBar,
  CheckBox,
  OptionButton,
  CommandButton,
  Toolbar,
  ImageList,
  TreeView,
  TabStrip,
  Timer,
  Menu,
  CommonDialog,
  Browser,
};
const char* kindName(Kind kind);  // "PictureBox", ...

// What changed, for the backend observer (backend.h).
enum class Prop {
  Geometry,  // Left, Top, Width, Height, or a line's end points
  Visible,
  Enabled,
  Caption,    // caption of a form, label, frame, button, check box, option, menu item (an
              // auto-size label's new size comes with it)
  Text,       // text box and combo box text
  Selection,  // text selection, list index, selected items, selected tab or node
  ForeColor,
  BackColor,
  Font,
  Pointer,     // mouse pointer of the control
  Appearance,  // border, styles, alignment, fill, auto-size, word wrap, line and shape styles
  Picture,     // picture number, stretch
  Value,       // check box, option button, scroll bar value and range, toolbar button values
  Items,       // list items, tabs, tree nodes, toolbar buttons, image list images
  ToolTip,
  Checked,  // menu item check mark
  Other,    // anything else a backend may show (locked, multi-line, max length...)
};

class Container;
class Form;
class ControlArrayBase;
class Control;

// The children of one layer of a container, back to front. Bringing a child to the front or the
// back, adding and removing one cost O(1): each child holds an order key and its slot, and the
// back-to-front list is sorted again only when it is read after a change (a screen of thousands
// of controls is loaded, stacked and unloaded without quadratic cost).
class ZLayer {
 public:
  void pushFront(Control& c);
  void pushBack(Control& c);
  void remove(Control& c);
  bool contains(const Control& c) const;
  std::size_t size() const { return members_.size(); }
  // Back to front.
  const std::vector<Control*>& ordered() const;

 private:
  void add(Control& c);
  std::vector<Control*> members_;  // in no order
  mutable std::vector<Control*> ordered_;
  mutable bool dirty_ = false;
  std::int64_t front_ = 0, back_ = 0;
};

// Base of every control. Not copyable; array elements are made by ControlArray::load.
class Control {
 public:
  // Registers the control with its container (in front of its layer).
  Control(Container& parent, Kind kind, std::string name);
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control();

  Kind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  int index() const { return index_; }  // element index; -1 when not in a control array
  ControlArrayBase* array() const { return array_; }
  std::string qualifiedName() const;             // "imgObject(5)", "picHW"
  Container* parent() const { return parent_; }  // nullptr for a form
  Form* form() const;  // the window that holds the control (itself for a form)
  // Moves the control into another container (keeps Left/Top, front of its layer there).
  void setContainer(Container& newParent);

  // Kinds drawn by their container and without a window: Label, Image, Shape, Line.
  bool windowless() const;
  // Timers, image lists, menus, file dialogs: never drawn in a layer, never hit.
  bool nonVisual() const;

  // Geometry, relative to the container's top-left corner.
  Twips left() const { return left_; }
  Twips top() const { return top_; }
  Twips width() const { return width_; }
  Twips height() const { return height_; }
  void setLeft(Twips v) { move(v, top_, width_, height_); }
  void setTop(Twips v) { move(left_, v, width_, height_); }
  void setWidth(Twips v) { move(left_, top_, v, height_); }
  void setHeight(Twips v) { move(left_, top_, width_, v); }
  void move(Twips left, std::optional<Twips> top = {}, std::optional<Twips> width = {},
            std::optional<Twips> height = {});
  // Position of the top-left corner in the coordinates of the form's client area.
  Twips formLeft() const;
  Twips formTop() const;
  // True when (x, y) in the container's coordinates lies inside the control.
  virtual bool containsPoint(Twips x, Twips y) const;

  bool visible() const { return visible_; }
  void setVisible(bool v);  // on a form: show() or hide()
  // Visible itself and every container up to the form (the form's own visibility not counted).
  bool shownInForm() const;
  bool enabled() const { return enabled_; }
  void setEnabled(bool v);
  // Enabled itself and every container up to the form.
  bool effectivelyEnabled() const;

  int mousePointer() const { return pointer_; }
  void setMousePointer(int pointer);

  const Font& font() const { return font_; }
  void setFont(const Font& f);
  void setFontName(const std::string& name);
  void setFontSize(double size);
  void setFontBold(bool on);
  void setFontItalic(bool on);
  void setFontUnderline(bool on);

  Rgb foreColor() const { return foreColor_; }
  void setForeColor(Rgb c);
  Rgb backColor() const { return backColor_; }
  void setBackColor(Rgb c);

  const std::string& toolTipText() const { return toolTip_; }
  void setToolTipText(std::string t);
  std::string tag;  // free text for the program's own use; not shown

  // Z-order within its container and layer: 0 front, 1 back.
  void zOrder(int position = 0);
  // Position in its layer, 0 = backmost (tests and backends).
  int stackPosition() const;

  // Asks the backend to repaint the control (the headless backend counts the requests).
  void refresh();

  // Focus. setFocus gives the keyboard focus to a control that can take it (a visible, enabled
  // windowed input control or picture box); false, and nothing changes, otherwise.
  bool setFocus();
  bool hasFocus() const;
  virtual bool canTakeFocus() const;
  // False for Shape and Line (their container gets the mouse) and for non-visual kinds.
  virtual bool takesMouse() const;

  // Manual drag: 1 begins (the backend moves an outline with the pointer), 2 ends it with a drop
  // at the pointer, 0 cancels. While a drag runs the source gets no MouseUp and no Click for the
  // release that ends it; the control under the pointer gets DragDrop instead.
  void drag(int action = 1);
  bool dragging() const;

  // A number the backend gives the control so that it finds its own record of it without a
  // look-up (0: none). Bookkeeping of the backend's, not a property: the model never reads it.
  std::uint32_t backendSlot() const { return backendSlot_; }
  void setBackendSlot(std::uint32_t slot) const { backendSlot_ = slot; }

  // Events. Mouse coordinates are relative to this control; button and shift as in MouseButton
  // and ShiftMask (on moves, the mask of held buttons). An element of a control array fires both
  // its own event and the array's event, which carries the index first.
  Event<int /*button*/, int /*shift*/, Twips /*x*/, Twips /*y*/> mouseDown, mouseMove, mouseUp;
  Event<> click, dblClick, gotFocus, lostFocus;
  Event<Control& /*source*/, Twips /*x*/, Twips /*y*/> dragDrop;
  Event<int& /*keyCode; 0 swallows it*/, int /*shift*/> keyDown, keyUp;
  Event<int& /*character code; 0 drops it*/> keyPress;

  // Raise an event on this control and its array (used by the model, the input dispatcher and
  // backends; handlers are also plain procedures that the program may call directly).
  void raiseMouseDown(int button, int shift, Twips x, Twips y);
  void raiseMouseMove(int button, int shift, Twips x, Twips y);
  void raiseMouseUp(int button, int shift, Twips x, Twips y);
  void raiseClick();
  void raiseDblClick();
  void raiseGotFocus();
  void raiseLostFocus();
  void raiseDragDrop(Control& source, Twips x, Twips y);
  void raiseKeyDown(int& keyCode, int shift);
  void raiseKeyUp(int& keyCode, int shift);
  void raiseKeyPress(int& charCode);

 protected:
  // Form constructor: a top-level control without container.
  Control(Kind kind, std::string name);
  // Tells the backend that a property changed.
  void changed(Prop what);
  // Counts a change for the control's array without telling the backend (the caller tells it).
  void countChange();
  // Sets the visible flag without the form routing of setVisible (forms' show and hide).
  void setVisibleFlag(bool v);
  // Array load: copies the template's properties (not its events, not its children).
  virtual void copyFrom(const Control& templ);
  // Called after a geometry change, before the backend hears of it.
  virtual void geometryChanged() {}
  // A new width and height whose notification the caller sends with its own (see Label).
  void setSizeQuietly(Twips width, Twips height) {
    width_ = width;
    height_ = height;
    geometryChanged();
  }
  // Called after a font change, before the backend hears of it (auto-sized labels re-measure).
  virtual void fontChanged() {}
  // The size the control's font takes when `size` points are asked for.
  virtual double offeredFontSize(double size) const { return size; }

 private:
  friend class Container;
  friend class ControlArrayBase;
  friend class ZLayer;
  std::int64_t zKey_ = 0;  // order in its layer: higher is nearer the front
  std::size_t zSlot_ = static_cast<std::size_t>(-1);  // its place in the layer's members
  Kind kind_;
  std::string name_;
  int index_ = -1;
  ControlArrayBase* array_ = nullptr;
  Container* parent_ = nullptr;
  Twips left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  int pointer_ = kPointerDefault;
  Font font_;
  Rgb foreColor_ = kWindowText;
  Rgb backColor_ = kButtonFace;
  std::string toolTip_;
  mutable std::uint32_t backendSlot_ = 0;
};

// A control that holds other controls: form, picture box, frame.
class Container : public Control {
 public:
  using Control::Control;
  ~Container() override;
  // Back to front within each layer.
  const std::vector<Control*>& windowlessChildren() const { return windowless_.ordered(); }
  const std::vector<Control*>& windowedChildren() const { return windowed_.ordered(); }
  const std::vector<Control*>& nonVisualChildren() const { return nonVisual_.ordered(); }
  // Paint order: windowless back to front, then windowed back to front.
  std::vector<Control*> children() const;
  // The topmost visible, enabled control that takes the mouse at (x, y) in this container's
  // coordinates, searched into nested containers; this container when none.
  Control* hitTest(Twips x, Twips y);
  // A direct or nested child by name and index (-1: not an array element); nullptr when none.
  Control* find(const std::string& name, int index = -1) const;

  // Inner size in twips (drawing area; equal to Width and Height in this model).
  Twips scaleWidth() const { return width(); }
  Twips scaleHeight() const { return height(); }
  // Width and height of a text in this control's font, through the installed services.
  Twips textWidth(const std::string& text) const;
  Twips textHeight(const std::string& text = "") const;

 private:
  friend class Control;
  ZLayer& layerOf(const Control& c);
  void attach(Control& c);  // in front of its layer
  void detach(Control& c);
  ZLayer windowless_, windowed_, nonVisual_;
};

// One drawing call on a picture box (or in a picture of the picture store), kept in order.
struct DrawOp {
  enum class Op { Line, Box, FilledBox, Text, Point, Circle };
  Op op = Op::Line;
  Twips x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Circle: centre x1, y1 and radius x2
  Rgb color{};
  int width = 1;  // line width in pixels (DrawWidth)
  int style = 0;  // DrawStyle: 0 solid, 1 dash, 2 dot
  std::string text;
  Font font;
  friend bool operator==(const DrawOp&, const DrawOp&) = default;
};

// The program's pictures by number (0: no picture): a natural size and a display list, drawn by
// the backend wherever an Image, PictureBox, toolbar or image list shows that number.
struct Picture {
  Twips width = 0, height = 0;
  std::vector<DrawOp> ops;
};
void setPicture(int pictureId, Picture picture);
const Picture* findPicture(int pictureId);  // nullptr when not defined
void clearPictures();

// Picture box: a container and a drawing surface ("auto-redraw": drawing is retained).
class PictureBox : public Container {
 public:
  PictureBox(Container& parent, std::string name);
  bool autoRedraw() const { return autoRedraw_; }
  void setAutoRedraw(bool on);
  int borderStyle() const { return borderStyle_; }  // 0 none, 1 fixed single
  void setBorderStyle(int s);
  int appearance() const { return appearance_; }  // 0 flat, 1 3-D
  void setAppearance(int a);
  int picture() const { return picture_; }
  void setPicture(int pictureId);

  // Drawing state and calls. Coordinates in twips inside the box.
  Twips currentX = 0, currentY = 0;  // where print() writes; line() and box() leave it at x2, y2
  int drawWidth() const { return drawWidth_; }
  void setDrawWidth(int pixels);
  int drawStyle() const { return drawStyle_; }
  void setDrawStyle(int style);
  void cls();  // clears the drawing, CurrentX/Y to 0
  void line(Twips x1, Twips y1, Twips x2, Twips y2, std::optional<Rgb> color = {});
  void box(Twips x1, Twips y1, Twips x2, Twips y2, std::optional<Rgb> color = {});
  void filledBox(Twips x1, Twips y1, Twips x2, Twips y2, std::optional<Rgb> color = {});
  void pset(Twips x, Twips y, std::optional<Rgb> color = {});
  void circle(Twips x, Twips y, Twips radius, std::optional<Rgb> color = {});
  // Writes text at CurrentX/CurrentY in the fore colour and font; CurrentY moves down one line
  // and CurrentX back to 0 (newLine), or CurrentX moves right by the text's width.
  void print(const std::string& text, bool newLine = true);
  const std::vector<DrawOp>& drawing() const { return drawing_; }

 protected:
  void copyFrom(const Control& templ) override;

 private:
  void add(DrawOp op);
  // A line, box or filled box from (x1, y1) to (x2, y2) in the drawing pen; the pen ends at its
  // end point.
  void stroke(DrawOp::Op op, Twips x1, Twips y1, Twips x2, Twips y2, std::optional<Rgb> color);
  bool autoRedraw_ = false;
  int borderStyle_ = 1, appearance_ = 1, picture_ = 0, drawWidth_ = 1, drawStyle_ = 0;
  std::vector<DrawOp> drawing_;
};

class Frame : public Container {
 public:
  Frame(Container& parent, std::string name);
  const std::string& caption() const { return caption_; }
  void setCaption(std::string c);
  int borderStyle() const { return borderStyle_; }  // 0 none, 1 fixed single
  void setBorderStyle(int s);

 protected:
  void copyFrom(const Control& templ) override;

 private:
  std::string caption_;
  int borderStyle_ = 1;
};

enum Alignment : int { kAlignLeft = 0, kAlignRight = 1, kAlignCenter = 2 };

class Label : public Control {
 public:
  Label(Container& parent, std::string name);
  const std::string& caption() const { return caption_; }
  void setCaption(std::string c);  // with auto-size, Width and Height follow at once
  bool autoSize() const { return autoSize_; }
  void setAutoSize(bool on);
  int alignment() const { return alignment_; }
  void setAlignment(int a);
  int backStyle() const { return backStyle_; }  // 0 transparent, 1 opaque
  void setBackStyle(int s);
  int borderStyle() const { return borderStyle_; }  // 0 none, 1 fixed single
  void setBorderStyle(int s);
  bool wordWrap() const { return wordWrap_; }  // with auto-size: width kept, height grows
  void setWordWrap(bool on);

 protected:
  void copyFrom(const Control& templ) override;
  void fontChanged() override { fit(true); }
  // A label's font takes the nearest size of the label font table (platform/font_sizes.h).
  double offeredFontSize(double size) const override;

 private:
  // Auto-size; whether the size changed. With `notify` false the new size goes out with the
  // caller's own notification (a caption change carries the size it gives).
  bool fit(bool notify);
  std::string caption_;
  bool autoSize_ = false, wordWrap_ = false;
  int alignment_ = kAlignLeft, backStyle_ = 1, borderStyle_ = 0;
};

class Image : public Control {
 public:
  Image(Container& parent, std::string name);
  int picture() const { return picture_; }
  // Without stretch the image takes the picture's natural size (from the picture store).
  void setPicture(int pictureId);
  bool stretch() const { return stretch_; }
  void setStretch(bool on);
  int borderStyle() const { return borderStyle_; }
  void setBorderStyle(int s);

 protected:
  void copyFrom(const Control& templ) override;

 private:
  int picture_ = 0, borderStyle_ = 0;
  bool stretch_ = false;
};

// Shape kinds, border and fill styles.
enum ShapeKind : int {
  kShapeRectangle = 0,
  kShapeSquare = 1,
  kShapeOval = 2,
  kShapeCircle = 3,
  kShapeRoundedRectangle = 4,
  kShapeRoundedSquare = 5
};
enum BorderStyle : int {
  kBorderTransparent = 0,
  kBorderSolid = 1,
  kBorderDash = 2,
  kBorderDot = 3,
  kBorderDashDot = 4,
  kBorderDashDotDot = 5,
  kBorderInsideSolid = 6
};
enum FillStyle : int { kFillSolid = 0, kFillTransparent = 1 };

class Shape : public Control {
 public:
  Shape(Container& parent, std::string name);
  int shape() const { return shape_; }
  void setShape(int k);
  int borderStyle() const { return borderStyle_; }
  void setBorderStyle(int s);
  int borderWidth() const { return borderWidth_; }  // pixels
  void setBorderWidth(int w);
  Rgb borderColor() const { return borderColor_; }
  void setBorderColor(Rgb c);
  int fillStyle() const { return fillStyle_; }
  void setFillStyle(int s);
  Rgb fillColor() const { return fillColor_; }
  void setFillColor(Rgb c);
  int backStyle() const { return backStyle_; }  // 0 transparent, 1 opaque (BackColor)
  void setBackStyle(int s);
  bool takesMouse() const override { return false; }

 protected:
  void copyFrom(const Control& templ) override;

 private:
  int shape_ = kShapeRectangle, borderStyle_ = kBorderSolid, borderWidth_ = 1;
  int fillStyle_ = kFillTransparent, backStyle_ = 0;
  Rgb borderColor_ = kBlack, fillColor_ = kBlack;
};

// A line between two end points (container coordinates); Left/Top/Width/Height follow the
// bounding box of the end points.
class Line : public Control {
 public:
  Line(Container& parent, std::string name);
  Twips x1() const { return x1_; }
  Twips y1() const { return y1_; }
  Twips x2() const { return x2_; }
  Twips y2() const { return y2_; }
  void setX1(Twips v) { setEnds(v, y1_, x2_, y2_); }
  void setY1(Twips v) { setEnds(x1_, v, x2_, y2_); }
  void setX2(Twips v) { setEnds(x1_, y1_, v, y2_); }
  void setY2(Twips v) { setEnds(x1_, y1_, x2_, v); }
  void setEnds(Twips x1, Twips y1, Twips x2, Twips y2);
  int borderWidth() const { return borderWidth_; }
  void setBorderWidth(int w);
  Rgb borderColor() const { return borderColor_; }
  void setBorderColor(Rgb c);
  int borderStyle() const { return borderStyle_; }
  void setBorderStyle(int s);
  bool takesMouse() const override { return false; }
  bool containsPoint(Twips, Twips) const override { return false; }

 protected:
  void copyFrom(const Control& templ) override;

 private:
  Twips x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  int borderWidth_ = 1, borderStyle_ = kBorderSolid;
  Rgb borderColor_ = kBlack;
};

enum ScrollBars : int {
  kScrollNone = 0,
  kScrollHorizontal = 1,
  kScrollVertical = 2,
  kScrollBoth = 3
};

class TextBox : public Control {
 public:
  TextBox(Container& parent, std::string name);
  const std::string& text() const { return text_; }
  // Fires Change synchronously when the text differs (cut to MaxLength when that is above 0).
  void setText(std::string t);
  bool locked() const { return locked_; }  // no typing; code may still set the text
  void setLocked(bool on);
  bool multiLine() const { return multiLine_; }
  void setMultiLine(bool on);
  int scrollBars() const { return scrollBars_; }
  void setScrollBars(int s);
  int maxLength() const { return maxLength_; }  // 0: no limit
  void setMaxLength(int n);
  int alignment() const { return alignment_; }
  void setAlignment(int a);
  int borderStyle() const { return borderStyle_; }
  void setBorderStyle(int s);
  // Selection: start (0-based) and length, clamped to the text.
  int selStart() const { return selStart_; }
  void setSelStart(int s);
  int selLength() const { return selLength_; }
  void setSelLength(int n);
  std::string selText() const;
  void setSelText(const std::string& t);  // replaces the selection; Change when it changes
  // Puts `front` before the text and keeps at most its first `keep` characters (0: all; never more
  // than MaxLength when that is above 0): the text, selection and Change of setText(front + text),
  // but a backend hears only what came in front and what fell off the end
  // (Observer::textPrepended), so that a log fed line by line costs the same however much it holds.
  void prependText(const std::string& front, std::size_t keep = 0);
  bool canTakeFocus() const override;

  Event<> change;
  void raiseChange();

 protected:
  void copyFrom(const Control& templ) override;

 private:
  friend class Input;
  void edit(std::string newText, int caret);  // typing: text and caret, then Change
  std::string text_;
  bool locked_ = false, multiLine_ = false;
  int scrollBars_ = 0, maxLength_ = 0, alignment_ = kAlignLeft, borderStyle_ = 1;
  int selStart_ = 0, selLength_ = 0;
};

// Common part of combo and list boxes: items with item data, a current index (-1 none).
class ListControl : public Control {
 public:
  ListControl(Container& parent, Kind kind, std::string name);
  // Adds at index (-1: at the end, or in order when sorted); NewIndex tells where it went.
  void addItem(const std::string& item, int index = -1);
  // Adds many items with their item data at the end, or in order when sorted, as one addItem each
  // would (an item goes after the items of the same text), but sorted once and announced once.
  // NewIndex is left at -1.
  void addItems(std::vector<std::pair<std::string, std::int32_t>> items);
  void removeItem(int index);  // ControlError 5 outside 0..ListCount-1
  void clear();                // no Click
  int listCount() const { return static_cast<int>(items_.size()); }
  const std::string& list(int index) const;  // "" outside the range, as the toolkit does
  void setList(int index, const std::string& item);
  std::int32_t itemData(int index) const;
  void setItemData(int index, std::int32_t data);
  int newIndex() const { return newIndex_; }
  int listIndex() const { return listIndex_; }
  // Selects an item (-1: none); fires Click when the index changes.
  void setListIndex(int index);
  bool sorted() const { return sorted_; }
  void setSorted(bool on);  // a design property: items added afterwards go in order
  int topIndex() const { return topIndex_; }
  void setTopIndex(int index);
  int style() const { return style_; }  // combo: 0 drop-down combo, 1 simple, 2 drop-down list
  void setStyle(int s);
  bool canTakeFocus() const override { return true; }

 protected:
  void copyFrom(const Control& templ) override;
  virtual void listIndexChanged() {}
  struct Item {
    std::string text;
    std::int32_t data = 0;
    bool selected = false;
  };
  std::vector<Item> items_;
  int listIndex_ = -1, newIndex_ = -1, topIndex_ = 0, style_ = 0;
  bool sorted_ = false;
};

class ComboBox : public ListControl {
 public:
  ComboBox(Container& parent, std::string name);
  // The shown text: the selected item, or the typed text of an editable combo.
  const std::string& text() const { return text_; }
  // Drop-down list (style 2): selects the item with exactly that text (Click when the index
  // changes); a text that is no item is refused with ControlError 383. Editable styles: sets the
  // text, selects a matching item or none, fires Change.
  void setText(const std::string& t);
  Event<> change;  // editable styles: typed text changed

 protected:
  void copyFrom(const Control& templ) override;
  void listIndexChanged() override;

 private:
  std::string text_;
};

class ListBox : public ListControl {
 public:
  ListBox(Container& parent, std::string name);
  int multiSelect() const { return multiSelect_; }  // 0 single, 1 simple, 2 extended
  void setMultiSelect(int m);
  bool selected(int index) const;
  // Single-select: the same as setListIndex(index or -1). Multi-select: marks the item, makes it
  // the current one and fires Click when its mark changes.
  void setSelected(int index, bool on);
  int selCount() const;

 protected:
  void copyFrom(const Control& templ) override;
  void listIndexChanged() override;

 private:
  int multiSelect_ = 0;
};

class ScrollBar : public Control {
 public:
  enum class Orientation { Horizontal, Vertical };
  ScrollBar(Container& parent, std::string name, Orientation o = Orientation::Vertical);
  Orientation orientation() const { return orientation_; }
  void setOrientation(Orientation o);  // a design property
  int min() const { return min_; }
  int max() const { return max_; }
  void setMin(int v);  // the value is pulled into the new range (Change when it moves)
  void setMax(int v);
  int value() const { return value_; }
  // Clamps into the range between Min and Max (either may be the larger); fires Change when the
  // value changes.
  void setValue(int v);
  int smallChange() const { return smallChange_; }
  void setSmallChange(int v);
  int largeChange() const { return largeChange_; }
  void setLargeChange(int v);
  bool canTakeFocus() const override { return true; }

  Event<> change;  // the value changed (code or user, after a thumb drag ends)
  Event<> scroll;  // the user is dragging the thumb; Value already follows
  void raiseChange();
  void raiseScroll();

 protected:
  void copyFrom(const Control& templ) override;

 private:
  friend class Input;
  void setValueQuiet(int v);  // the thumb drag: value moves, Scroll instead of Change
  Orientation orientation_;
  int min_ = 0, max_ = 32767, value_ = 0, smallChange_ = 1, largeChange_ = 1;
};

class CheckBox : public Control {
 public:
  CheckBox(Container& parent, std::string name);
  const std::string& caption() const { return caption_; }
  void setCaption(std::string c);
  int value() const { return value_; }  // 0 unchecked, 1 checked, 2 grey
  void setValue(int v);                 // fires Click when it changes
  bool canTakeFocus() const override { return true; }

 protected:
  void copyFrom(const Control& templ) override;

 private:
  std::string caption_;
  int value_ = 0;
};

// Option buttons form one group per container.
class OptionButton : public Control {
 public:
  OptionButton(Container& parent, std::string name);
  const std::string& caption() const { return caption_; }
  void setCaption(std::string c);
  bool value() const { return value_; }
  // True on an option that was false: clears the other options of its container, then fires
  // Click. False: clears it, no event.
  void setValue(bool v);
  bool canTakeFocus() const override { return true; }

 protected:
  void copyFrom(const Control& templ) override;

 private:
  std::string caption_;
  bool value_ = false;
};

class CommandButton : public Control {
 public:
  CommandButton(Container& parent, std::string name);
  const std::string& caption() const { return caption_; }
  void setCaption(std::string c);
  bool isDefault() const { return default_; }  // Enter on the form clicks it
  void setDefault(bool on);
  bool isCancel() const { return cancel_; }  // Escape on the form clicks it
  void setCancel(bool on);
  int picture() const { return picture_; }
  void setPicture(int pictureId);
  int style() const { return style_; }  // 0 standard, 1 graphical
  void setStyle(int s);
  void setValue(bool v);  // true clicks the button
  bool canTakeFocus() const override { return true; }

 protected:
  void copyFrom(const Control& templ) override;

 private:
  std::string caption_;
  bool default_ = false, cancel_ = false;
  int picture_ = 0, style_ = 0;
};

// Image list: pictures by 1-based index and key, for toolbars and tree views.
class ImageList : public Control {
 public:
  ImageList(Container& parent, std::string name);
  int add(int pictureId, const std::string& key = "");  // returns the 1-based index
  void clear();
  int count() const { return static_cast<int>(images_.size()); }
  int picture(int index) const;               // ControlError kErrIndexOutOfBounds outside 1..count
  int indexOf(const std::string& key) const;  // 0 when missing
  Twips imageWidth = 240, imageHeight = 240;

 protected:
  void copyFrom(const Control& templ) override;

 private:
  struct Entry {
    int picture;
    std::string key;
  };
  std::vector<Entry> images_;
};

enum ToolButtonStyle : int {
  kToolDefault = 0,
  kToolCheck = 1,
  kToolButtonGroup = 2,
  kToolSeparator = 3,
  kToolPlaceholder = 4
};

class Toolbar : public Control {
 public:
  struct Button {
    std::string key, caption, toolTipText, tag;
    int image = 0;  // 1-based index into the image list; 0 none
    int style = kToolDefault;
    int value = 0;  // 0 unpressed, 1 pressed
    bool enabled = true, visible = true;
  };
  Toolbar(Container& parent, std::string name);
  ImageList* imageList() const { return imageList_; }
  void setImageList(ImageList* list);
  // Adds a button at 1-based index (-1: at the end); returns its index. Duplicate non-empty key:
  // ControlError kErrKeyNotUnique.
  int addButton(const std::string& key, const std::string& caption = "", int style = kToolDefault,
                int image = 0, int index = -1);
  void clearButtons();
  int buttonCount() const { return static_cast<int>(buttons_.size()); }
  const Button& button(int index) const;          // 1-based; ControlError kErrIndexOutOfBounds
  int buttonIndex(const std::string& key) const;  // 0 when missing
  void setButtonValue(int index, int value);      // pressed state; no event
  void setButtonEnabled(int index, bool on);
  void setButtonVisible(int index, bool on);
  void setButtonToolTip(int index, const std::string& text);
  void setButtonCaption(int index, const std::string& text);
  void setButtonImage(int index, int image);
  void setButtonTag(int index, const std::string& text);

  Event<int /*button index*/> buttonClick;
  void raiseButtonClick(int index);

 protected:
  void copyFrom(const Control& templ) override;

 private:
  Button& at(int index);
  ImageList* imageList_ = nullptr;
  std::vector<Button> buttons_;
};

enum TreeRelation : int {
  kTreeFirst = 0,
  kTreeLast = 1,
  kTreeNext = 2,
  kTreePrevious = 3,
  kTreeChild = 4
};

class TreeView : public Control {
 public:
  struct Node {
    std::string key, text, tag;
    std::string parentKey;              // "" for a root
    std::vector<std::string> children;  // keys in display order
    int image = 0;
    bool expanded = false;
    bool sorted = false;  // children kept in text order
    bool bold = false;
  };
  TreeView(Container& parent, std::string name);
  void clear();
  // Adds a node; relative "" with kTreeLast/kTreeFirst adds a root. Keys are unique and not
  // empty (ControlError kErrKeyNotUnique); a missing relative is ControlError kErrNoSuchNode.
  void add(const std::string& relative, int relation, const std::string& key,
           const std::string& text, int image = 0);
  // Shorthand: last child of parentKey, or last root when parentKey is "".
  void addNode(const std::string& parentKey, const std::string& key, const std::string& text,
               int image = 0);
  void remove(const std::string& key);  // with its subtree
  // Gives a node another key, keeping its place, children and state (kErrKeyNotUnique when
  // another node holds the key).
  void setKey(const std::string& key, const std::string& newKey);
  bool exists(const std::string& key) const;
  const Node& node(const std::string& key) const;  // ControlError kErrNoSuchNode
  int count() const { return static_cast<int>(order_.size()); }
  // Keys in the order nodes were added (the collection order, 1-based index = position + 1).
  const std::vector<std::string>& keys() const { return order_; }
  const std::vector<std::string>& roots() const { return roots_; }
  // Keys of the visible rows from the top: roots and the children of expanded nodes.
  std::vector<std::string> visibleRows() const;

  void setText(const std::string& key, const std::string& text);
  void setTag(const std::string& key, const std::string& tag);
  void setBold(const std::string& key, bool on);
  void setImage(const std::string& key, int image);
  // Expands or collapses; fires Expand or Collapse when the state changes.
  void setExpanded(const std::string& key, bool on);
  void setNodeSorted(const std::string& key, bool on);
  bool sorted() const { return sorted_; }  // roots kept in text order
  void setSorted(bool on);
  // The selected node ("" none). select() from code fires no NodeClick.
  const std::string& selectedKey() const { return selected_; }
  void select(const std::string& key);
  // Expands every ancestor and scrolls the node into view (the backend scrolls).
  void ensureVisible(const std::string& key);
  ImageList* imageList() const { return imageList_; }
  void setImageList(ImageList* list);
  int labelEdit() const { return labelEdit_; }  // 0 automatic, 1 manual (program starts it)
  void setLabelEdit(int mode);
  // Begins editing the selected node's text (the backend shows an edit box); the user's end
  // arrives through Input::endNodeLabelEdit, which fires AfterLabelEdit.
  void startLabelEdit();
  bool labelEditing() const { return labelEditing_; }
  int style = 7, lineStyle = 0;  // display options, shown by the backend
  Twips indentation = 285;
  bool hideSelection = true;

  Event<const std::string& /*key*/> nodeClick, expand, collapse;
  Event<int& /*cancel*/, std::string& /*new text*/> afterLabelEdit;
  void raiseNodeClick(const std::string& key);

 protected:
  void copyFrom(const Control& templ) override;

 private:
  friend class Input;
  Node& at(const std::string& key);
  void placeSorted(std::vector<std::string>& list, bool sorted);
  std::map<std::string, Node> nodes_;
  std::vector<std::string> order_, roots_;  // collection order; roots in display order
  int autoKey_ = 0;                         // for nodes added without a key
  std::string selected_;
  ImageList* imageList_ = nullptr;
  bool sorted_ = false, labelEditing_ = false;
  int labelEdit_ = 0;
  Node* findNode(const std::string& key);
  const Node* findNode(const std::string& key) const;
};

class TabStrip : public Control {
 public:
  struct Tab {
    std::string key, caption, toolTipText, tag;
  };
  TabStrip(Container& parent, std::string name);
  void clearTabs();
  // Adds a tab at 1-based index (-1: at the end); returns its index. The first tab added to an
  // empty strip becomes the selected one (without Click).
  int addTab(const std::string& key, const std::string& caption, int index = -1);
  void removeTab(int index);
  int tabCount() const { return static_cast<int>(tabs_.size()); }
  const Tab& tab(int index) const;             // 1-based; ControlError kErrIndexOutOfBounds
  int tabIndex(const std::string& key) const;  // 0 when missing
  void setTabCaption(int index, const std::string& caption);
  int selectedIndex() const { return selected_; }  // 0 when there are no tabs
  std::string selectedKey() const;
  // Selects a tab; fires Click when the selection changes.
  void select(int index);
  bool canTakeFocus() const override { return true; }

 protected:
  void copyFrom(const Control& templ) override;

 private:
  std::vector<Tab> tabs_;
  int selected_ = 0;
};

// Timer: ticks every Interval ms while enabled and its form is loaded; Interval 0 stops it.
class Timer : public Control {
 public:
  Timer(Container& parent, std::string name);
  ~Timer() override;
  int interval() const { return interval_; }
  void setInterval(int ms);  // restarts the countdown when running
  bool isEnabled() const { return enabled(); }
  void setTimerEnabled(bool on);  // the same as setEnabled; true restarts the countdown
  bool running() const;           // enabled with an interval above 0
  Event<> timer;                  // one tick
  void raiseTimer();

 protected:
  void copyFrom(const Control& templ) override;

 private:
  friend class Control;
  friend class Form;
  void restart();
  int interval_ = 0;
};

// The file dialog: properties kept between uses; ShowOpen and ShowSave ask the installed
// services. Flags: see FileDialogFlags in services.h.
class CommonDialog : public Control {
 public:
  CommonDialog(Container& parent, std::string name);
  bool cancelError = false;  // Cancel raises ControlError kErrCancel (32755)
  std::string filter;        // "name|pattern|name|pattern" (a trailing "|" is allowed)
  int filterIndex = 1;       // 1-based; the dialog writes back the entry chosen
  int flags = 0;
  std::string fileName;   // proposed name in, chosen full path out
  std::string fileTitle;  // name without folder, after a choice
  std::string dialogTitle;
  std::string initDir;
  std::string defaultExt;
  // True when the user chose a file; false on Cancel (or ControlError 32755 with cancelError).
  bool showOpen();
  bool showSave();

 private:
  bool show(bool save);
};

// Shows an HTML page (the help window).
class Browser : public Control {
 public:
  Browser(Container& parent, std::string name);
  const std::string& locationUrl() const { return url_; }
  void navigate(const std::string& url);  // a file path or URL

 private:
  std::string url_;
};

}  // namespace kel::platform
