// The list-like control kinds: combo and list boxes, image lists, toolbars, tree views and tab
// strips, with their 0- or 1-based item collections and the events their selections fire.
#include <algorithm>
#include <cctype>
#include <functional>

#include "platform/backend.h"
#include "platform/control_array.h"
#include "platform/controls.h"

namespace kel::platform {
namespace {

// Text order of sorted lists and trees: letter case ignored, Latin-1 bytes compared as numbers.
bool textBefore(const std::string& a, const std::string& b) {
  // The cast to unsigned char keeps bytes above 127 from reaching tolower as negative values, for
  // which its behaviour is undefined. The order is strict: "Ab" and "aB" come out equal, neither
  // before the other, and a prefix goes first, so "ab" precedes "ABC".
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) <
           std::tolower(static_cast<unsigned char>(y));
  });
}

// list() returns a reference, so it needs an object that outlives the call when the index is out
// of range.
const std::string kEmpty;

}  // namespace

// ---------------------------------------------------------------------------------------------
// ListControl, ComboBox, ListBox

ListControl::ListControl(Container& parent, Kind kind, std::string name)
    : Control(parent, kind, std::move(name)) {
  setBackColor(kWindowBackground);
}

// With index -1 the item goes to the end, or to its text position in a sorted list. An explicit
// index from 0 to listCount() is used as given, even when the list is sorted.
void ListControl::addItem(const std::string& item, int index) {
  int pos;
  if (index == -1) {
    pos = listCount();
    if (sorted_) {
      // upper_bound puts an equal text behind those already listed: "apple" added to "Apple",
      // "banana" lands at 1.
      pos = static_cast<int>(std::upper_bound(items_.begin(), items_.end(), item,
                                              [](const std::string& t, const Item& i) {
                                                return textBefore(t, i.text);
                                              }) -
                             items_.begin());
    }
  } else {
    if (index < 0 || index > listCount()) {
      throw ControlError(kErrInvalidCall, "Invalid procedure call or argument");
    }
    pos = index;
  }
  items_.insert(items_.begin() + pos, Item{item, 0, false});
  newIndex_ = pos;
  // Keeps the same item selected when the new one lands at or before it: with item 2 selected, an
  // insert at 2 makes the index 3. With no selection (-1) the test fails, as pos is never
  // negative. No Click fires, since the selection itself has not changed.
  if (listIndex_ >= pos) ++listIndex_;
  changed(Prop::Items);
}

// Adds a batch with a single change notice. An empty batch returns at once and leaves newIndex_
// alone, while a real one resets it to -1 because no single item is the newest.
void ListControl::addItems(std::vector<std::pair<std::string, std::int32_t>> items) {
  if (items.empty()) return;
  const auto start = static_cast<std::ptrdiff_t>(items_.size());
  items_.reserve(items_.size() + items.size());
  for (auto& [text, data] : items) items_.push_back(Item{std::move(text), data, false});
  if (sorted_) {
    // A stable sort of the new items, then a stable merge behind the old ones: equal texts keep
    // the order in which they came, after the items already listed.
    auto before = [](const Item& a, const Item& b) { return textBefore(a.text, b.text); };
    // Here the vector holds two runs, the old items before start and the new ones behind it. Only
    // the new run is sorted; the merge below relies on the old run being in text order already.
    std::stable_sort(items_.begin() + start, items_.end(), before);
    if (listIndex_ >= 0) {
      // The selected item moves down by the new items that sort before it.
      const Item& selected = items_[listIndex_];
      // This must run before the merge, while the selected item is still at its old place. Old
      // items b, d with d selected (1) and new items a, c, d: two new ones sort before d, so the
      // index becomes 3 in a, b, c, d, d. lower_bound leaves out the equal new d, which the merge
      // puts behind the old one.
      listIndex_ += static_cast<int>(
          std::lower_bound(items_.begin() + start, items_.end(), selected, before) -
          (items_.begin() + start));
    }
    std::inplace_merge(items_.begin(), items_.begin() + start, items_.end(), before);
  }
  newIndex_ = -1;
  changed(Prop::Items);
}

// Removing the selected item leaves no selection and lets the derived class adjust its text;
// removing an earlier one shifts the index down, so 3 becomes 2 and stays on the same item.
// Neither case fires Click.
void ListControl::removeItem(int index) {
  if (index < 0 || index >= listCount()) {
    throw ControlError(kErrInvalidCall, "Invalid procedure call or argument");
  }
  items_.erase(items_.begin() + index);
  if (listIndex_ == index) {
    listIndex_ = -1;
    listIndexChanged();
  } else if (listIndex_ > index) {
    --listIndex_;
  }
  changed(Prop::Items);
}

void ListControl::clear() {
  items_.clear();
  listIndex_ = -1;
  newIndex_ = -1;
  topIndex_ = 0;
  // Runs after the index is reset, because a combo box decides from listIndex_ what happens to its
  // text.
  listIndexChanged();
  changed(Prop::Items);
}

// Reading outside the list is tolerated here, unlike setList and itemData, which throw. The
// reference points into the item, so it must not be kept across changes to the list.
const std::string& ListControl::list(int index) const {
  if (index < 0 || index >= listCount()) return kEmpty;
  return items_[index].text;
}

// Replaces the text in place: the item keeps its position, also in a sorted list, and its data.
// For the selected item a combo box takes over the new text.
void ListControl::setList(int index, const std::string& item) {
  if (index < 0 || index >= listCount()) {
    throw ControlError(kErrBadPropertyIndex, "Invalid property array index");
  }
  items_[index].text = item;
  if (index == listIndex_) listIndexChanged();
  changed(Prop::Items);
}

std::int32_t ListControl::itemData(int index) const {
  if (index < 0 || index >= listCount()) {
    throw ControlError(kErrBadPropertyIndex, "Invalid property array index");
  }
  return items_[index].data;
}

void ListControl::setItemData(int index, std::int32_t data) {
  if (index < 0 || index >= listCount()) {
    throw ControlError(kErrBadPropertyIndex, "Invalid property array index");
  }
  items_[index].data = data;
}

// Accepts -1 for no selection. Setting the current index again does nothing, so handlers see no
// Click for it; a real change fires Click even when made by code, and also when it clears the
// selection.
void ListControl::setListIndex(int index) {
  if (index < -1 || index >= listCount()) {
    throw ControlError(kErrBadPropertyValue, "Invalid property value");
  }
  if (index == listIndex_) return;
  listIndex_ = index;
  // The derived class updates its text before observers and the Click handler run, so both read
  // the new state.
  listIndexChanged();
  changed(Prop::Selection);
  raiseClick();
}

// Sets the flag that addItem and addItems read; items already listed are not reordered here.
void ListControl::setSorted(bool on) { sorted_ = on; }
void ListControl::setTopIndex(int index) {
  // Out-of-range values are pulled in, not refused: with 5 items, 9 becomes 4. The inner max keeps
  // the upper bound at 0 for an empty list, since clamp needs bounds in order.
  topIndex_ = std::clamp(index, 0, std::max(0, listCount() - 1));
  changed(Prop::Selection);
}
void ListControl::setStyle(int s) {
  style_ = s;
  changed(Prop::Appearance);
}

void ListControl::copyFrom(const Control& templ) {
  Control::copyFrom(templ);
  // The cast is unchecked, so the template must be a control of the same class. Fields are
  // assigned directly, without listIndexChanged or Click, which is why ComboBox copies its text
  // itself.
  const auto& t = static_cast<const ListControl&>(templ);
  items_ = t.items_;
  listIndex_ = t.listIndex_;
  newIndex_ = t.newIndex_;
  topIndex_ = t.topIndex_;
  style_ = t.style_;
  sorted_ = t.sorted_;
}

ComboBox::ComboBox(Container& parent, std::string name)
    : ListControl(parent, Kind::ComboBox, std::move(name)) {}

// Looks for the first item whose text matches exactly, letter case included, and keeps listIndex_
// in step with the text. With style 2 the text must be one of the items and the call becomes a
// selection, firing Click instead of change; with other styles free text is accepted and leaves
// listIndex_ at -1.
void ComboBox::setText(const std::string& t) {
  int found = -1;
  for (int i = 0; i < listCount() && found < 0; ++i) {
    if (items_[i].text == t) found = i;
  }
  if (style_ == 2) {
    if (found < 0) throw ControlError(kErrTextReadOnly, "'Text' property is read-only");
    setListIndex(found);
    return;
  }
  // Both must match to skip the event: the same text can now belong to a different item, for
  // instance after an equal one was added to the list.
  if (t == text_ && found == listIndex_) return;
  text_ = t;
  listIndex_ = found;
  changed(Prop::Text);
  // Array and index are read before the event because its handler may unload this control.
  // Afterwards the array's own event fires only if this same control still sits at that index.
  auto* arr = array();
  int idx = index();
  change.emit();
  if (arr && arr->loaded(idx) && &arr->element(idx) == this) arr->change.emit(idx);
}

// Called after the selected index or the selected item's text changed. Losing the selection
// empties the text with style 2; other styles keep it as typed text. It fires no change event.
void ComboBox::listIndexChanged() {
  if (listIndex_ >= 0) {
    text_ = items_[listIndex_].text;
  } else if (style_ == 2) {
    text_.clear();
  }
}

void ComboBox::copyFrom(const Control& templ) {
  ListControl::copyFrom(templ);
  text_ = static_cast<const ComboBox&>(templ).text_;
}

ListBox::ListBox(Container& parent, std::string name)
    : ListControl(parent, Kind::ListBox, std::move(name)) {}

void ListBox::setMultiSelect(int m) {
  multiSelect_ = m;
  changed(Prop::Appearance);
}

// In single-select mode the answer comes from listIndex_ and the items' own marks are ignored;
// otherwise the mark decides, and listIndex_ is merely the item last acted on.
bool ListBox::selected(int index) const {
  if (index < 0 || index >= listCount()) {
    throw ControlError(kErrBadPropertyIndex, "Invalid property array index");
  }
  return multiSelect_ == 0 ? index == listIndex_ : items_[index].selected;
}

// Single-select mode hands over to setListIndex, which fires the Click; switching off an item that
// is not selected does nothing there. In multi-select mode the mark is set, and listIndex_ moves
// to the item even when the mark is being removed.
void ListBox::setSelected(int index, bool on) {
  if (index < 0 || index >= listCount()) {
    throw ControlError(kErrBadPropertyIndex, "Invalid property array index");
  }
  if (multiSelect_ == 0) {
    if (on) {
      setListIndex(index);
    } else if (listIndex_ == index) {
      setListIndex(-1);
    }
    return;
  }
  if (items_[index].selected == on) return;
  items_[index].selected = on;
  listIndex_ = index;
  changed(Prop::Selection);
  raiseClick();
}

int ListBox::selCount() const {
  if (multiSelect_ == 0) return listIndex_ >= 0 ? 1 : 0;
  return static_cast<int>(
      std::count_if(items_.begin(), items_.end(), [](const Item& i) { return i.selected; }));
}

// Nothing to update: a list box has no text of its own that must follow the selection.
void ListBox::listIndexChanged() {}

void ListBox::copyFrom(const Control& templ) {
  ListControl::copyFrom(templ);
  multiSelect_ = static_cast<const ListBox&>(templ).multiSelect_;
}

// ---------------------------------------------------------------------------------------------
// ImageList, Toolbar

ImageList::ImageList(Container& parent, std::string name)
    : Control(parent, Kind::ImageList, std::move(name)) {}

// Indices are 1-based, so the new count is also the index of the image just appended. Images
// without a key are exempt from the uniqueness check.
int ImageList::add(int pictureId, const std::string& key) {
  if (!key.empty() && indexOf(key) != 0) {
    throw ControlError(kErrKeyNotUnique, "Key is not unique in collection");
  }
  images_.push_back({pictureId, key});
  changed(Prop::Items);
  return count();
}
void ImageList::clear() {
  images_.clear();
  changed(Prop::Items);
}
int ImageList::picture(int index) const {
  if (index < 1 || index > count()) throw ControlError(kErrIndexOutOfBounds, "Index out of bounds");
  return images_[index - 1].picture;
}
// Returns the 1-based index of the first match, 0 when there is none; add() uses the 0 to tell
// that a key is free.
int ImageList::indexOf(const std::string& key) const {
  for (int i = 0; i < count(); ++i) {
    if (images_[i].key == key) return i + 1;
  }
  return 0;
}
void ImageList::copyFrom(const Control& templ) {
  Control::copyFrom(templ);
  const auto& t = static_cast<const ImageList&>(templ);
  images_ = t.images_;
  imageWidth = t.imageWidth;
  imageHeight = t.imageHeight;
}

Toolbar::Toolbar(Container& parent, std::string name)
    : Control(parent, Kind::Toolbar, std::move(name)) {}

void Toolbar::setImageList(ImageList* list) {
  imageList_ = list;
  changed(Prop::Items);
}

// Inserts before the 1-based index, with -1 meaning the end: with 3 buttons, 1 to 4 are valid and
// -1 becomes 4. Buttons from that place on move up by one, so stored indices can go stale while
// keys still find their button.
int Toolbar::addButton(const std::string& key, const std::string& caption, int style, int image,
                       int index) {
  if (!key.empty() && buttonIndex(key) != 0) {
    throw ControlError(kErrKeyNotUnique, "Key is not unique in collection");
  }
  if (index == -1) index = buttonCount() + 1;
  if (index < 1 || index > buttonCount() + 1) {
    throw ControlError(kErrIndexOutOfBounds, "Index out of bounds");
  }
  Button b;
  b.key = key;
  b.caption = caption;
  b.style = style;
  b.image = image;
  buttons_.insert(buttons_.begin() + (index - 1), b);
  changed(Prop::Items);
  return index;
}

void Toolbar::clearButtons() {
  buttons_.clear();
  changed(Prop::Items);
}

const Toolbar::Button& Toolbar::button(int index) const {
  if (index < 1 || index > buttonCount()) {
    throw ControlError(kErrIndexOutOfBounds, "Index out of bounds");
  }
  return buttons_[index - 1];
}
// Reuses the range check of button(). Dropping const is valid because this overload runs on a
// non-const toolbar, and the setters below throw through it before they change or announce
// anything.
Toolbar::Button& Toolbar::at(int index) { return const_cast<Button&>(button(index)); }

int Toolbar::buttonIndex(const std::string& key) const {
  for (int i = 0; i < buttonCount(); ++i) {
    if (buttons_[i].key == key) return i + 1;
  }
  return 0;
}

void Toolbar::setButtonValue(int index, int value) {
  at(index).value = value;
  changed(Prop::Value);
}
void Toolbar::setButtonEnabled(int index, bool on) {
  at(index).enabled = on;
  changed(Prop::Items);
}
void Toolbar::setButtonVisible(int index, bool on) {
  at(index).visible = on;
  changed(Prop::Items);
}
void Toolbar::setButtonToolTip(int index, const std::string& text) {
  at(index).toolTipText = text;
  changed(Prop::ToolTip);
}
void Toolbar::setButtonCaption(int index, const std::string& text) {
  at(index).caption = text;
  changed(Prop::Items);
}
void Toolbar::setButtonImage(int index, int image) {
  at(index).image = image;
  changed(Prop::Items);
}
void Toolbar::setButtonTag(int index, const std::string& text) { at(index).tag = text; }

// Fires the toolbar's own event, then the control array's, which gets the control's index ahead of
// the button's. Array and index are taken first, and membership is tested again, since the first
// handler may unload the toolbar.
void Toolbar::raiseButtonClick(int buttonIdx) {
  auto* arr = array();
  int idx = index();
  buttonClick.emit(buttonIdx);
  if (arr && arr->loaded(idx) && &arr->element(idx) == this) arr->buttonClick.emit(idx, buttonIdx);
}

void Toolbar::copyFrom(const Control& templ) {
  Control::copyFrom(templ);
  const auto& t = static_cast<const Toolbar&>(templ);
  imageList_ = t.imageList_;
  buttons_ = t.buttons_;
}

// ---------------------------------------------------------------------------------------------
// TreeView

TreeView::TreeView(Container& parent, std::string name)
    : Control(parent, Kind::TreeView, std::move(name)) {
  setBackColor(kWindowBackground);
}

// Returns null for an unknown key, where at() and node() throw. The pointer stays good while other
// nodes come and go, but not once this node is removed.
TreeView::Node* TreeView::findNode(const std::string& key) {
  auto it = nodes_.find(key);
  return it == nodes_.end() ? nullptr : &it->second;
}
const TreeView::Node* TreeView::findNode(const std::string& key) const {
  auto it = nodes_.find(key);
  return it == nodes_.end() ? nullptr : &it->second;
}
TreeView::Node& TreeView::at(const std::string& key) {
  Node* n = findNode(key);
  if (!n) throw ControlError(kErrNoSuchNode, "Element not found");
  return *n;
}
const TreeView::Node& TreeView::node(const std::string& key) const {
  const Node* n = findNode(key);
  if (!n) throw ControlError(kErrNoSuchNode, "Element not found");
  return *n;
}
bool TreeView::exists(const std::string& key) const { return findNode(key) != nullptr; }

void TreeView::clear() {
  nodes_.clear();
  order_.clear();
  roots_.clear();
  selected_.clear();
  labelEditing_ = false;
  changed(Prop::Items);
}

// Puts the last key of `list` at its place in text order.
void TreeView::placeSorted(std::vector<std::string>& list, bool sorted) {
  if (!sorted || list.size() < 2) return;
  // The key is copied before pop_back destroys its element. The node must already be in nodes_,
  // because its text is looked up there; a text equal to others goes behind them.
  std::string key = list.back();
  list.pop_back();
  const std::string& text = nodes_.at(key).text;
  auto it = std::upper_bound(
      list.begin(), list.end(), text,
      [&](const std::string& t, const std::string& k) { return textBefore(t, nodes_.at(k).text); });
  list.insert(it, key);
}

// Nodes live in nodes_ by key, order_ keeps the order of creation, and roots_ and the children
// lists hold keys in display order. This picks the sibling list and position first, then enters
// the node in all three. A relative that is given must exist; without one the node becomes a root.
void TreeView::add(const std::string& relative, int relation, const std::string& key,
                   const std::string& text, int image) {
  // A node without a key gets a generated one, because the lists and parent links refer to nodes
  // by key. The leading control byte keeps it apart from ordinary text keys.
  std::string k = key.empty() ? "\x01" + std::to_string(++autoKey_) : key;
  if (nodes_.count(k)) throw ControlError(kErrKeyNotUnique, "Key is not unique in collection");
  std::string parentKey;
  std::vector<std::string>* list = &roots_;
  std::size_t pos = roots_.size();
  bool sortedList = sorted_;
  if (!relative.empty()) {
    Node& rel = at(relative);
    if (relation == kTreeChild) {
      parentKey = relative;
      list = &rel.children;
      pos = list->size();
      sortedList = rel.sorted;
    } else {
      parentKey = rel.parentKey;
      // An empty parent key marks a root, whose siblings are in roots_ and follow the tree's own
      // sorted flag instead of a node's.
      Node* parentNode = parentKey.empty() ? nullptr : findNode(parentKey);
      list = parentNode ? &parentNode->children : &roots_;
      sortedList = parentNode ? parentNode->sorted : sorted_;
      auto relPos = std::find(list->begin(), list->end(), relative) - list->begin();
      // With siblings A, B, C and B as the relative, first gives 0, next 2, previous 1 and other
      // relations 3, the end. In a sorted list this position is not used.
      pos = relation == kTreeFirst      ? 0
            : relation == kTreeNext     ? relPos + 1
            : relation == kTreePrevious ? relPos
                                        : list->size();
    }
  } else if (relation == kTreeFirst) {
    pos = 0;
  }
  Node n;
  n.key = k;
  n.text = text;
  n.parentKey = parentKey;
  n.image = image;
  // The node goes in before its key is listed, since placeSorted reads its text from nodes_. The
  // list pointer may point into the parent node and survives this, as inserting does not move
  // existing nodes.
  nodes_.emplace(k, std::move(n));
  order_.push_back(k);
  if (sortedList) {
    list->push_back(k);
    placeSorted(*list, true);
  } else {
    list->insert(list->begin() + static_cast<std::ptrdiff_t>(pos), k);
  }
  changed(Prop::Items);
}

void TreeView::addNode(const std::string& parentKey, const std::string& key,
                       const std::string& text, int image) {
  add(parentKey, parentKey.empty() ? kTreeLast : kTreeChild, key, text, image);
}

void TreeView::setKey(const std::string& key, const std::string& newKey) {
  // Called for its check: an unknown key throws, even when both keys are equal.
  at(key);
  if (newKey == key) return;
  if (newKey.empty() || nodes_.count(newKey))
    throw ControlError(kErrKeyNotUnique, "Key is not unique in collection");
  // Extracting and reinserting changes the key without copying the node, so its text, children and
  // flags stay. The key is also stored in the node itself, its sibling list, its children's parent
  // links, order_ and the selection, and the steps below renew each of these.
  auto handle = nodes_.extract(key);
  handle.key() = newKey;
  Node& n = nodes_.insert(std::move(handle)).position->second;
  n.key = newKey;
  Node* parentNode = n.parentKey.empty() ? nullptr : findNode(n.parentKey);
  // Begin and end must pick the same list, hence the repeated condition. Replacing in place keeps
  // the node's position among its siblings.
  std::replace(parentNode ? parentNode->children.begin() : roots_.begin(),
               parentNode ? parentNode->children.end() : roots_.end(), key, newKey);
  for (const auto& c : n.children) nodes_.at(c).parentKey = newKey;
  std::replace(order_.begin(), order_.end(), key, newKey);
  if (selected_ == key) selected_ = newKey;
  changed(Prop::Items);
}

// Removes the node with its whole subtree; the selection is cleared if it was inside, and no other
// node is selected instead.
void TreeView::remove(const std::string& key) {
  Node& n = at(key);
  std::vector<std::string> gone;
  // Gathers the keys by value before anything is erased, because the walk needs the children lists
  // of nodes that are about to go.
  std::function<void(const std::string&)> collect = [&](const std::string& k) {
    gone.push_back(k);
    for (const auto& c : nodes_.at(k).children) collect(c);
  };
  collect(key);
  // The parent must be read before the loop below, which destroys the node that n refers to.
  Node* parentNode = n.parentKey.empty() ? nullptr : findNode(n.parentKey);
  std::erase(parentNode ? parentNode->children : roots_, key);
  for (const auto& k : gone) {
    if (k == selected_) selected_.clear();
    std::erase(order_, k);
    nodes_.erase(k);
  }
  changed(Prop::Items);
}

// Lists keys top to bottom, parents before children. A with children A1 and A2, followed by B,
// gives A, A1, A2, B when A is expanded and A, B when not. Descendants of a collapsed node are
// skipped even if they are marked expanded themselves.
std::vector<std::string> TreeView::visibleRows() const {
  std::vector<std::string> out;
  std::function<void(const std::vector<std::string>&)> walk = [&](const auto& list) {
    for (const auto& k : list) {
      out.push_back(k);
      const Node& n = nodes_.at(k);
      if (n.expanded) walk(n.children);
    }
  };
  walk(roots_);
  return out;
}

// The node keeps its place, also under a sorted parent; calling setNodeSorted or setSorted with
// true reorders the list.
void TreeView::setText(const std::string& key, const std::string& text) {
  at(key).text = text;
  changed(Prop::Items);
}
void TreeView::setTag(const std::string& key, const std::string& tag) { at(key).tag = tag; }
void TreeView::setBold(const std::string& key, bool on) {
  at(key).bold = on;
  changed(Prop::Items);
}
void TreeView::setImage(const std::string& key, int image) {
  at(key).image = image;
  changed(Prop::Items);
}

void TreeView::setExpanded(const std::string& key, bool on) {
  Node& n = at(key);
  // No change, no event. Once the event below has fired, n must not be used, as its node may be
  // gone.
  if (n.expanded == on) return;
  n.expanded = on;
  changed(Prop::Items);
  std::string k = key;  // the handler may remove the node
  if (on) {
    expand.emit(k);
  } else {
    collapse.emit(k);
  }
}

// Sorts the direct children at once and makes add() place later ones by text. Switching it off
// leaves the present order, and deeper levels follow their own flags.
void TreeView::setNodeSorted(const std::string& key, bool on) {
  Node& n = at(key);
  n.sorted = on;
  if (on) {
    std::stable_sort(n.children.begin(), n.children.end(), [&](const auto& a, const auto& b) {
      return textBefore(nodes_.at(a).text, nodes_.at(b).text);
    });
  }
  changed(Prop::Items);
}

// Concerns the root nodes only; children follow the flag of their parent node.
void TreeView::setSorted(bool on) {
  sorted_ = on;
  if (on) {
    std::stable_sort(roots_.begin(), roots_.end(), [&](const auto& a, const auto& b) {
      return textBefore(nodes_.at(a).text, nodes_.at(b).text);
    });
  }
  changed(Prop::Items);
}

// Moves the selection without firing NodeClick; raiseNodeClick does that separately. An unknown
// key throws and leaves the selection as it was.
void TreeView::select(const std::string& key) {
  at(key);
  if (selected_ == key) return;
  selected_ = key;
  changed(Prop::Selection);
}

void TreeView::ensureVisible(const std::string& key) {
  // The ancestors are collected from the parent upwards and then expanded from the root down. They
  // are copied because expanding fires events whose handlers may remove nodes, which is also why
  // existence is tested before each step and before the final notice.
  std::vector<std::string> ancestors;
  for (std::string p = at(key).parentKey; !p.empty(); p = at(p).parentKey) ancestors.push_back(p);
  for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it) {
    if (exists(*it)) setExpanded(*it, true);
  }
  if (exists(key)) notifyObservers([&](Observer& o) { o.nodeMadeVisible(*this, key); });
}

void TreeView::setImageList(ImageList* list) {
  imageList_ = list;
  changed(Prop::Items);
}
void TreeView::setLabelEdit(int mode) { labelEdit_ = mode; }

// Editing applies to the selected node, so without a selection nothing starts. Observers are told
// after the flag is set.
void TreeView::startLabelEdit() {
  if (selected_.empty()) return;
  labelEditing_ = true;
  notifyObservers([this](Observer& o) { o.labelEditStarted(*this); });
}

void TreeView::raiseNodeClick(const std::string& key) {
  // The handler gets a copy, since the caller's reference may belong to a node that the handler
  // removes or renames.
  std::string k = key;
  nodeClick.emit(k);
}

// Copies the nodes and their order, while the image list is shared by pointer. The selection and a
// running label edit are not taken over.
void TreeView::copyFrom(const Control& templ) {
  Control::copyFrom(templ);
  const auto& t = static_cast<const TreeView&>(templ);
  nodes_ = t.nodes_;
  order_ = t.order_;
  roots_ = t.roots_;
  imageList_ = t.imageList_;
  sorted_ = t.sorted_;
  labelEdit_ = t.labelEdit_;
  style = t.style;
  lineStyle = t.lineStyle;
  indentation = t.indentation;
  hideSelection = t.hideSelection;
}

// ---------------------------------------------------------------------------------------------
// TabStrip

TabStrip::TabStrip(Container& parent, std::string name)
    : Control(parent, Kind::TabStrip, std::move(name)) {}

void TabStrip::clearTabs() {
  tabs_.clear();
  selected_ = 0;
  changed(Prop::Items);
}

int TabStrip::addTab(const std::string& key, const std::string& caption, int index) {
  if (!key.empty() && tabIndex(key) != 0) {
    throw ControlError(kErrKeyNotUnique, "Key is not unique in collection");
  }
  if (index == -1) index = tabCount() + 1;
  if (index < 1 || index > tabCount() + 1) {
    throw ControlError(kErrIndexOutOfBounds, "Index out of bounds");
  }
  tabs_.insert(tabs_.begin() + (index - 1), Tab{key, caption, "", ""});
  // A strip with tabs has one selected: the first tab added becomes it, without a Click. Later
  // inserts at or before the selection move the index along, so with tab 2 selected an insert at 2
  // makes it 3 and the same tab stays selected.
  if (selected_ == 0) {
    selected_ = 1;
  } else if (index <= selected_) {
    ++selected_;
  }
  changed(Prop::Items);
  return index;
}

void TabStrip::removeTab(int index) {
  // Called for its range check, which must come before the erase.
  tab(index);
  tabs_.erase(tabs_.begin() + (index - 1));
  // Of 3 tabs with 2 selected, removing 1 gives 1, the same tab; removing 2 keeps 2, now the
  // following tab. With 3 selected, removing 3 gives 2, the new last one. Removing the sole tab
  // gives 0, no selection. No Click fires.
  if (index < selected_ || selected_ > tabCount()) --selected_;
  if (selected_ == 0 && tabCount() > 0) selected_ = 1;
  changed(Prop::Items);
}

const TabStrip::Tab& TabStrip::tab(int index) const {
  if (index < 1 || index > tabCount()) {
    throw ControlError(kErrIndexOutOfBounds, "Index out of bounds");
  }
  return tabs_[index - 1];
}

// Returns the 1-based index of the first tab with this key, or 0, which addTab reads as a free
// key.
int TabStrip::tabIndex(const std::string& key) const {
  for (int i = 0; i < tabCount(); ++i) {
    if (tabs_[i].key == key) return i + 1;
  }
  return 0;
}

void TabStrip::setTabCaption(int index, const std::string& caption) {
  tab(index);
  if (tabs_[index - 1].caption == caption) return;  // a log's unread mark, set at every line
  tabs_[index - 1].caption = caption;
  changed(Prop::Items);
}

std::string TabStrip::selectedKey() const { return selected_ ? tabs_[selected_ - 1].key : ""; }

// Fires Click only when the selection really changes, after observers have been told.
void TabStrip::select(int index) {
  tab(index);
  if (index == selected_) return;
  selected_ = index;
  changed(Prop::Selection);
  raiseClick();
}

void TabStrip::copyFrom(const Control& templ) {
  Control::copyFrom(templ);
  const auto& t = static_cast<const TabStrip&>(templ);
  tabs_ = t.tabs_;
  selected_ = t.selected_;
}

}  // namespace kel::platform
