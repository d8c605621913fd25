// Widgets of the windowed control kinds: creation, keeping them in step with the model, and the
// signals of the widgets that handle the mouse themselves (lists, trees, tabs, toolbars, scroll
// bars), turned into the input dispatcher's gestures.
#include "platform/qt/qt_widgets.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleOptionButton>
#include <QStyleOptionTabWidgetFrame>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUrl>
#include <QWidgetAction>

#include "platform/control_array.h"
#include "platform/input.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_convert.h"

namespace kel::platform {

namespace {

// A control's text colour, for the enabled states only: a disabled control keeps the style's
// grey text and so looks disabled (Next Clock and Run while About is open).
void setForeground(QPalette& palette, QPalette::ColorRole role, const QColor& color) {
  palette.setColor(QPalette::Active, role, color);
  palette.setColor(QPalette::Inactive, role, color);
}

// A caption wider than the room its button, check box or option button gives it is narrowed until
// it fits, rather than cut at both ends ("ext Cloc"); one that fits keeps the window's font.
void fitCaption(const Control& c, QWidget* w, double twipsPerPixel) {
  // The cast yields null for widgets that are not buttons, so buildTree and syncWidget can pass
  // whatever widget they hold. A button that shows an icon is left alone as well.
  auto* button = qobject_cast<QAbstractButton*>(w);
  if (button == nullptr || button->text().isEmpty() || !button->icon().isNull()) return;
  // The style tells how much of the button is left for its contents. For a check box or option
  // button that excludes the indicator, so measuring against the widget's full width would let the
  // caption run past its room.
  const QStyle::SubElement contents = qobject_cast<QPushButton*>(w) ? QStyle::SE_PushButtonContents
                                      : qobject_cast<QCheckBox*>(w)
                                          ? QStyle::SE_CheckBoxContents
                                          : QStyle::SE_RadioButtonContents;
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  const int room = button->style()->subElementRect(contents, &option, button).width();
  const QString shown = withoutMnemonic(button->text());
  // The search starts from the model's font, not from the widget's present one, so a caption that
  // got shorter or a button that got wider gets its full width back. A stretch of 0 means none was
  // set and counts as 100; the loop then tries 98, 96 and so on, and stops at kNarrowest even if
  // the caption is still too wide.
  QFont font = toQFont(c.font(), twipsPerPixel);
  int stretch = font.stretch() > 0 ? font.stretch() : 100;
  while (stretch > kNarrowest && QFontMetrics(font).horizontalAdvance(shown) > room) {
    stretch -= 2;
    font.setStretch(stretch);
  }
  if (button->font() != font) button->setFont(font);
}

// A multi-line editor holds "\n" where the model holds "\r\n".
QString editorText(const std::string& text) {
  // One pass over the text: replacing the line ends inside the QString moves its tail once per
  // batch of line ends, which takes seconds on a dump of a quarter of a million lines.
  if (text.find('\r') == std::string::npos) return toQt(text);
  // Only a CR directly before an LF is dropped: "a\r\nb\rc" leaves this loop as "a\nb\rc".
  std::string plain;
  plain.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    plain += text[i];
  }
  return toQt(plain);
}

// Turns a position in the model's text into one in the editor's by taking off one for each CR LF
// pair that ends before it. In "ab\r\ncd", position 4 (the "c") has one pair before it and gives
// 3; position 2 gives 2. Position 3, between CR and LF, has no whole pair before it and also gives
// 3, so both land after the line end.
int modelToEditorPos(const std::string& text, int pos) {
  int crlfs = 0;
  for (int i = 0; i + 1 < pos && i + 1 < static_cast<int>(text.size()); ++i) {
    if (text[i] == '\r' && text[i + 1] == '\n') ++crlfs;
  }
  return pos - crlfs;
}

// An icon drawn from a picture of the picture store; a picture that has no drawing yet shows a
// neutral frame with the first letters of `fallback`.
QIcon pictureIcon(int pictureId, QSize size, double tpp, const QString& fallback) {
  // The pixmap starts transparent, so whatever the picture leaves unpainted shows the button or
  // row behind it.
  QPixmap pm(size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  const Picture* pic = findPicture(pictureId);
  if (pic && !pic->ops.empty()) {
    paintPicture(p, pictureId, QRect(QPoint(0, 0), size), tpp);
  } else {
    p.setPen(QPen(QColor(128, 128, 128), 0));
    // An outline drawn with this pen reaches one pixel beyond the rectangle's width and height, so
    // the rectangle is made one smaller to keep its right and bottom edges inside the pixmap.
    p.drawRect(QRect(QPoint(0, 0), size).adjusted(0, 0, -1, -1));
    QFont f;
    // A height of 16 gives letters of 7 pixels; a height of 8 would give 3 and is raised to 6.
    // With an empty fallback just the frame remains.
    f.setPixelSize(std::max(6, size.height() / 2 - 1));
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, fallback.left(2));
  }
  return QIcon(pm);
}

// treeItems stores the node's key under Qt::UserRole when it makes an item, and this is the way
// back from an item to its node. syncTreeView uses the next role for the picture, so the two must
// stay apart.
QString nodeKey(const QTreeWidgetItem* item) { return item->data(0, Qt::UserRole).toString(); }

// The items of a tree's nodes by key: the same items when the nodes stand in the same places,
// otherwise new ones.
std::map<QString, QTreeWidgetItem*> treeItems(TreeView& tree, QTreeWidget* tw) {
  // Both sides are flattened, depth first, into pairs of key and parent key. Equal lists mean the
  // same nodes under the same parents in the same order, and then the items can stay. A root's
  // parent key must be empty to match, as the widget side uses an empty string there. Texts,
  // pictures and expansion are not compared here; syncTreeView brings those up to date on
  // whichever items come back.
  std::vector<std::pair<QString, QString>> wanted, shown;
  std::function<void(const std::string&)> visitModel = [&](const std::string& key) {
    const TreeView::Node& n = tree.node(key);
    wanted.emplace_back(toQt(key), toQt(n.parentKey));
    for (const std::string& child : n.children) visitModel(child);
  };
  for (const std::string& root : tree.roots()) visitModel(root);
  std::function<void(QTreeWidgetItem*)> visitWidget = [&](QTreeWidgetItem* item) {
    shown.emplace_back(nodeKey(item), item->parent() ? nodeKey(item->parent()) : QString());
    for (int i = 0; i < item->childCount(); ++i) visitWidget(item->child(i));
  };
  for (int i = 0; i < tw->topLevelItemCount(); ++i) visitWidget(tw->topLevelItem(i));
  std::map<QString, QTreeWidgetItem*> items;
  if (wanted != shown) {
    // This deletes the old items, so item pointers held from before this call are dead if the
    // shape changed. Callers must use the returned map. Expansion and selection are lost with them
    // and are put back by syncTreeView.
    tw->clear();
    std::function<void(const std::string&, QTreeWidgetItem*)> add =
        [&](const std::string& key, QTreeWidgetItem* parentItem) {
          auto* item = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(tw);
          item->setData(0, Qt::UserRole, toQt(key));
          items[toQt(key)] = item;
          for (const std::string& child : tree.node(key).children) add(child, item);
        };
    for (const std::string& root : tree.roots()) add(root, nullptr);
  } else {
    std::function<void(QTreeWidgetItem*)> collect = [&](QTreeWidgetItem* item) {
      items[nodeKey(item)] = item;
      for (int i = 0; i < item->childCount(); ++i) collect(item->child(i));
    };
    for (int i = 0; i < tw->topLevelItemCount(); ++i) collect(tw->topLevelItem(i));
  }
  return items;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TabStripWidget

TabStripWidget::TabStripWidget(QWidget* parent) : QWidget(parent), bar_(new QTabBar(this)) {
  // The bar draws no base line of its own because paintEvent draws the frame under the tabs, and
  // it takes no focus.
  bar_->setDrawBase(false);
  bar_->setExpanding(false);
  bar_->setFocusPolicy(Qt::NoFocus);
}

void TabStripWidget::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  fitBar();
}

void TabStripWidget::fitBar() {
  // The sheet is cleared first so that the size hint is that of the normal padding. If it were
  // measured with the narrow padding still in place, a strip that just fits when narrowed would
  // lose the narrowing on the next call and gain it again on the one after.
  bar_->setStyleSheet(QString());
  if (bar_->sizeHint().width() > width())
    bar_->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 4px; }"));
  // The height is asked for again here, as the sheet may just have changed it. paintEvent uses the
  // same hint to place the frame.
  bar_->setGeometry(0, 0, width(), bar_->sizeHint().height());
}

void TabStripWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QStyleOptionTabWidgetFrame option;
  option.initFrom(this);
  // The frame starts on the bar's last pixel row, so a bar 24 pixels high puts it at y = 23. The
  // bar is a child widget and is painted over that row, which joins the tabs to the frame.
  const int top = bar_->sizeHint().height() - 1;
  option.rect = QRect(0, top, width(), height() - top);
  option.shape = QTabBar::RoundedNorth;
  style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &p, this);
}

// ---------------------------------------------------------------------------------------------
// Creation

void QtBackend::buildTree(Control& c) {
  // Makes the widget of a control and, for a picture box or frame, those of the windowed controls
  // in it. The parent's widget must exist first, otherwise nothing is made. A control that already
  // has a widget is skipped together with its children, so recreateIfNeeded has to drop the old
  // widget before it calls this.
  if (c.nonVisual() || c.windowless() || widgetOf(c)) return;
  Container* parent = c.parent();
  QWidget* parentWidget = parent ? widgetOf(*parent) : nullptr;
  if (!parentWidget) return;
  QWidget* w = createWidget(c, parentWidget);
  if (!w) return;
  registerWidget(c, w);
  // syncing_ counts instead of being a plain flag because syncKind raises it again inside. While
  // it is above 0, the signal handlers that test it take a change as coming from the model and do
  // not send it back as the user's.
  ++syncing_;
  syncCommon(c, w);
  syncKind(c, w);
  fitCaption(c, w, tpp_);
  --syncing_;
  if (c.kind() == Kind::PictureBox || c.kind() == Kind::Frame) {
    auto& container = static_cast<Container&>(c);
    for (Control* child : container.windowedChildren()) buildTree(*child);
    restack(container);
  }
  // A new child widget stays hidden until it is shown. Showing it last means that it appears with
  // its place, contents and children already set.
  w->setVisible(c.visible());
}

void QtBackend::registerWidget(Control& c, QWidget* w) {
  // widgets_ leads from control to widget and controls_ from widget to control; both are filled
  // here and emptied by dropWidget. The destroyed handler covers widgets that Qt deletes along
  // with their parent, and finds nothing to erase after dropWidget. router_ is the context object
  // of the connections, so they end with it.
  widgets_[&c] = w;
  drawnBox_ = nullptr;
  controls_[w] = &c;
  QObject::connect(w, &QObject::destroyed, router_.get(), [this, w] {
    auto it = controls_.find(w);
    if (it != controls_.end()) controls_.erase(it);
  });
}

// Makes the bare widget and connects its signals; the sync methods fill it afterwards. The
// handlers hold references to the model control, which therefore has to outlive the widget's
// signals. A kind not listed gives null, and buildTree then leaves the control without a widget.
// The classes made here are the ones the sync methods cast to, so a change of class must be made
// in both places.
QWidget* QtBackend::createWidget(Control& c, QWidget* parent) {
  switch (c.kind()) {
    case Kind::PictureBox:
    case Kind::Frame:
      return new CanvasWidget(*this, static_cast<Container&>(c), parent);
    case Kind::TextBox: {
      auto& box = static_cast<TextBox&>(c);
      if (box.multiLine()) {
        auto* edit = new QPlainTextEdit(parent);
        // Tab moves on to the next control instead of typing a tab character.
        edit->setTabChangesFocus(true);
        // Without this, edits made through a cursor, such as those in textPrepended, would pile up
        // in the undo history along with the text they removed.
        edit->setUndoRedoEnabled(false);
        return edit;
      }
      auto* line = new QLineEdit(parent);
      line->setContextMenuPolicy(Qt::NoContextMenu);
      return line;
    }
    case Kind::ComboBox: {
      auto& combo = static_cast<ComboBox&>(c);
      auto* w = new QComboBox(parent);
      w->setEditable(combo.style() != 2);
      // Otherwise Enter in the edit field would add the typed text to the widget's list, which
      // would then differ from the model's.
      w->setInsertPolicy(QComboBox::NoInsert);
      // QComboBox emits activated for the user's choice, not for setCurrentIndex, so syncing_ need
      // not be tested. The widget is looked up again after chooseItem, as the choice may have led
      // to its removal, and is then set to whatever the model now holds.
      QObject::connect(w, &QComboBox::activated, router_.get(), [this, &combo](int index) {
        input().chooseItem(combo, index);
        if (QWidget* own = widgetOf(combo)) syncKind(combo, own);
      });
      if (w->lineEdit()) {
        // textEdited is emitted for typing and not for a text set by the program, so syncComboBox
        // does not come back through here.
        QObject::connect(w->lineEdit(), &QLineEdit::textEdited, router_.get(),
                         [this, &combo](const QString& text) {
                           ++syncing_;
                           combo.setText(fromQt(text));
                           --syncing_;
                         });
      }
      return w;
    }
    case Kind::ListBox: {
      auto& list = static_cast<ListBox&>(c);
      auto* w = new QListWidget(parent);
      // By the time of this signal the list has already changed its own selection. The model
      // decides what the click means, toggling with multiple selection and choosing without, and
      // syncKind then overwrites the widget's selection with the model's.
      QObject::connect(w, &QListWidget::itemClicked, router_.get(),
                       [this, &list, w](QListWidgetItem* item) {
                         const int row = w->row(item);
                         if (list.multiSelect()) {
                           input().toggleItem(list, row);
                         } else {
                           input().chooseItem(list, row);
                         }
                         if (QWidget* own = widgetOf(list)) syncKind(list, own);
                       });
      return w;
    }
    case Kind::ScrollBar: {
      auto& bar = static_cast<ScrollBar&>(c);
      auto* w = new QScrollBar(
          bar.orientation() == ScrollBar::Orientation::Horizontal ? Qt::Horizontal : Qt::Vertical,
          parent);
      QObject::connect(w, &QAbstractSlider::actionTriggered, router_.get(),
                       [this, &bar, w](int action) {
                         // The slider's position is already the new one when this signal comes,
                         // but its value is not, hence sliderPosition and not value. Dragging
                         // reports scrollTrack on the way; arrow, page and key steps go straight
                         // to scrollTo.
                         if (syncing_ || action == QAbstractSlider::SliderNoAction) return;
                         if (action == QAbstractSlider::SliderMove) {
                           input().scrollTrack(bar, w->sliderPosition());
                         } else {
                           input().scrollTo(bar, w->sliderPosition());
                         }
                       });
      QObject::connect(w, &QAbstractSlider::sliderReleased, router_.get(), [this, &bar, w] {
        // The end of a drag is reported as a scrollTo with the final position. The sync after it
        // is needed because syncScrollBar leaves the value alone while the slider is held.
        input().scrollTo(bar, w->sliderPosition());
        if (QWidget* own = widgetOf(bar)) syncKind(bar, own);
      });
      return w;
    }
    case Kind::CheckBox:
      return new QCheckBox(parent);
    case Kind::OptionButton: {
      auto* w = new QRadioButton(parent);
      // With auto-exclusion Qt would uncheck sibling buttons by itself and refuse to uncheck the
      // one that is checked, so syncOptionButton could not show what the model says.
      w->setAutoExclusive(false);
      return w;
    }
    case Kind::CommandButton:
      return new QPushButton(parent);
    case Kind::Toolbar: {
      auto* w = new QToolBar(parent);
      w->setMovable(false);
      w->setFloatable(false);
      return w;
    }
    case Kind::TreeView: {
      auto& tree = static_cast<TreeView&>(c);
      auto* w = new QTreeWidget(parent);
      w->setHeaderHidden(true);
      w->setColumnCount(1);
      // The user's clicks and keys do not open the label editor; labelEditStarted opens it when
      // the model asks.
      w->setEditTriggers(QAbstractItemView::NoEditTriggers);
      QObject::connect(w, &QTreeWidget::itemClicked, router_.get(),
                       [this, &tree](QTreeWidgetItem* item) {
                         const std::string key = fromQt(nodeKey(item));
                         if (!tree.exists(key)) return;
                         input().clickNode(tree, key);
                       });
      // Serves both expanding and collapsing. The comparison with the model keeps a node that
      // already has the state shown from being toggled back.
      auto toggled = [this, &tree](QTreeWidgetItem* item) {
        if (syncing_) return;
        const std::string key = fromQt(nodeKey(item));
        if (tree.exists(key) && tree.node(key).expanded != item->isExpanded()) {
          input().toggleNode(tree, key);
        }
      };
      QObject::connect(w, &QTreeWidget::itemExpanded, router_.get(), toggled);
      QObject::connect(w, &QTreeWidget::itemCollapsed, router_.get(), toggled);
      QObject::connect(w, &QTreeWidget::itemChanged, router_.get(),
                       [this, &tree](QTreeWidgetItem* item) {
                         // itemChanged also comes for changes of icon, font or flags, so a change
                         // counts as the end of a label edit only while the model says one is
                         // going on.
                         if (syncing_ || !tree.labelEditing()) return;
                         input().endNodeLabelEdit(tree, fromQt(item->text(0)));
                       });
      return w;
    }
    case Kind::TabStrip: {
      auto& strip = static_cast<TabStrip&>(c);
      auto* w = new TabStripWidget(parent);
      QObject::connect(w->bar(), &QTabBar::tabBarClicked, router_.get(), [this, &strip](int index) {
        // A click on the bar beside the tabs gives -1. The bar counts from 0 and the model from 1,
        // so the first tab is sent as 1.
        if (index < 0) return;
        input().clickTab(strip, index + 1);
        QPointer<QWidget> own = widgetOf(strip);
        Control* model = &strip;
        // The signal comes before the bar has finished with the click, and the bar may still
        // select the tab itself. The sync therefore waits for the event loop and then sets the
        // model's choice. By then the widget or the control may be gone: own turns null with the
        // widget, and model is used only if the widget still belongs to it.
        QTimer::singleShot(0, router_.get(), [this, own, model] {
          if (own && controlOf(own) == model) syncKind(*model, own);
        });
      });
      return w;
    }
    case Kind::Browser:
      return new QTextBrowser(parent);
    default:
      return nullptr;
  }
}

// Takes the widget out of both maps before anything else, so that the control counts as having
// none while the widget is going. With deleteNow false the widget lives on until deleteSoon has
// done its work, which is why the canvas is cut from its model and the widget hidden first. If the
// widget is already gone, only the entry in widgets_ is removed.
void QtBackend::dropWidget(const Control* c, bool deleteNow) {
  auto it = widgets_.find(c);
  if (it == widgets_.end()) return;
  QPointer<QWidget> w = it->second;
  widgets_.erase(it);
  drawnBox_ = nullptr;
  if (!w) return;
  controls_.erase(w.data());
  if (auto* canvas = dynamic_cast<CanvasWidget*>(w.data())) canvas->detachModel();
  w->hide();
  if (deleteNow) {
    delete w.data();
  } else {
    deleteSoon(w);
  }
}

// One line and several lines are two different Qt classes, so a text box whose multiLine changed
// needs a new widget. The new one would lie on top of its siblings, so restack puts the order
// right again.
void QtBackend::recreateIfNeeded(Control& c) {
  QWidget* w = widgetOf(c);
  if (!w || c.kind() != Kind::TextBox) return;
  const bool multi = static_cast<TextBox&>(c).multiLine();
  if (multi == (qobject_cast<QPlainTextEdit*>(w) != nullptr)) return;
  dropWidget(&c, false);
  buildTree(c);
  if (c.parent()) restack(*c.parent());
}

// Raising the children one after another leaves the last of windowedChildren on top: A, B, C ends
// with C in front. The drag outline is raised after them to stay above.
void QtBackend::restack(Container& parent) {
  for (Control* child : parent.windowedChildren()) {
    if (QWidget* w = widgetOf(*child)) w->raise();
  }
  if (dragOutline_) dragOutline_->raise();
}

// ---------------------------------------------------------------------------------------------
// Keeping widgets in step

void QtBackend::syncWidget(Control& c, Prop what) {
  QWidget* w = widgetOf(c);
  if (!w) return;
  // These two changes can replace the widget, so it is looked up again; the earlier pointer may be
  // the dropped one.
  if (what == Prop::Other || what == Prop::Appearance) {
    recreateIfNeeded(c);
    w = widgetOf(c);
    if (!w) return;
  }
  ++syncing_;
  switch (what) {
    case Prop::Geometry:
      syncGeometry(c, w);
      break;
    case Prop::Visible:
      w->setVisible(c.visible());
      break;
    case Prop::Enabled:
      w->setEnabled(c.enabled());
      break;
    case Prop::ToolTip:
      w->setToolTip(toQt(c.toolTipText()));
      break;
    case Prop::Pointer:
      if (c.mousePointer() == kPointerDefault) {
        // Unsetting lets the widget take its parent's cursor again, which setting an arrow would
        // not.
        w->unsetCursor();
      } else {
        w->setCursor(cursorShape(c.mousePointer()));
      }
      break;
    case Prop::Font:
    case Prop::ForeColor:
    case Prop::BackColor:
      syncCommon(c, w);
      if (auto* canvas = dynamic_cast<CanvasWidget*>(w)) canvas->update();
      break;
    default:
      syncKind(c, w);
      if (auto* canvas = dynamic_cast<CanvasWidget*>(w)) canvas->update();
      break;
  }
  // This comes last because place, font and caption all decide whether the caption fits, and
  // because syncCommon has just put back the font at its full width.
  fitCaption(c, w, tpp_);
  --syncing_;
}

void QtBackend::syncGeometry(Control& c, QWidget* w) {
  w->setGeometry(pixelRect(c));
  // A toolbar's placeholders follow the controls laid over them.
  if (Container* parent = c.parent()) {
    // The toolbar is among these children itself, so moving or resizing it schedules a fit too.
    for (Control* sibling : parent->windowedChildren()) {
      if (sibling->kind() == Kind::Toolbar) scheduleToolbarFit(static_cast<Toolbar&>(*sibling));
    }
  }
}

void QtBackend::scheduleToolbarFit(Toolbar& bar) {
  if (std::find(toolbarFitsPending_.begin(), toolbarFitsPending_.end(), &bar) !=
      toolbarFitsPending_.end()) {
    return;
  }
  toolbarFitsPending_.push_back(&bar);
  // Once the window's controls have their places (a load moves many of them in a row).
  QTimer::singleShot(0, router_.get(), [this, model = &bar] {
    // The pointer is only compared until it is found in the list, so taking a toolbar out of the
    // list cancels its fit without touching it. It is removed before the fit, so that a change
    // made during the fit can schedule another.
    auto pending = std::find(toolbarFitsPending_.begin(), toolbarFitsPending_.end(), model);
    if (pending == toolbarFitsPending_.end()) return;
    toolbarFitsPending_.erase(pending);
    fitToolbarPlaceholders(*model);
  });
}

void QtBackend::fitToolbarPlaceholders(Toolbar& bar) {
  auto* tb = qobject_cast<QToolBar*>(widgetOf(bar));
  Container* parent = bar.parent();
  if (!tb || !parent || !tb->parentWidget()) return;
  const QRect barRect = pixelRect(bar);
  // A control is given to one placeholder at most; those already served are kept here.
  std::vector<const Control*> used;
  for (QAction* action : tb->actions()) {
    if (!qobject_cast<QWidgetAction*>(action)) continue;
    QWidget* room = tb->widgetForAction(action);
    if (!room) continue;
    // The placeholders are done in the toolbar's order, each shrunk to nothing and the layout run
    // before its position is read. That position then depends on the rooms already set before it
    // and not on its own old width.
    room->setFixedWidth(0);
    if (tb->layout()) tb->layout()->activate();
    // The first control over the toolbar that starts at or after this position: the room is as
    // wide as that control plus the same gap on both sides.
    const int x = room->mapTo(tb->parentWidget(), QPoint(0, 0)).x();
    const Control* over = nullptr;
    QRect overRect;
    for (const Control* sibling : parent->windowedChildren()) {
      if (sibling == &bar || std::find(used.begin(), used.end(), sibling) != used.end()) continue;
      // A control counts when it starts no more than 2 pixels before the room, left of the
      // toolbar's right edge, and overlaps the toolbar in height. The leftmost of these wins.
      // Visibility is not looked at, so a hidden control keeps its room.
      const QRect r = pixelRect(*sibling);
      if (r.left() < x - 2 || r.left() >= barRect.right() || r.bottom() < barRect.top() ||
          r.top() > barRect.bottom()) {
        continue;
      }
      if (!over || r.left() < overRect.left()) {
        over = sibling;
        overRect = r;
      }
    }
    // With nothing laid over it, the placeholder stays 0 wide.
    if (!over) continue;
    used.push_back(over);
    // Controls laid over one another (the Stop picture over Run) share the room.
    for (const Control* sibling : parent->windowedChildren()) {
      if (sibling != over && pixelRect(*sibling).left() == overRect.left()) used.push_back(sibling);
    }
    // With the room at x = 100 and a control at 104 that is 60 wide, the gap is 4 and the room 68,
    // so what follows starts at 168, 4 past the control's end. A control that starts at 99 has a
    // gap of 0.
    const int gap = std::max(0, overRect.left() - x);
    room->setFixedWidth(overRect.width() + 2 * gap);
  }
  if (tb->layout()) tb->layout()->activate();
  // The placeholders' widths are part of the toolbar's size hint, so the buttons are measured
  // after they are set.
  fitToolbarButtons(*tb);
}

void QtBackend::fitToolbarButtons(QToolBar& tb) {
  // Buttons that would not all fit at the style's padding are drawn without it, so that none of
  // them is pushed into the toolbar's overflow menu.
  tb.setStyleSheet(QString());
  // The sheet was just cleared, so this hint is for the style's own padding. A toolbar that has
  // grown wide enough thus gets its padding back.
  if (tb.sizeHint().width() <= tb.width()) return;
  tb.setStyleSheet(
      QStringLiteral("QToolBar { spacing: 0px; padding: 0px; border: 0px; }"
                     "QToolButton { padding: 0px; margin: 0px; }"));
  if (tb.layout()) tb.layout()->activate();
}

void QtBackend::syncCommon(Control& c, QWidget* w) {
  syncGeometry(c, w);
  w->setEnabled(c.enabled());
  // This is the font at its full width, so fitCaption has to run after this method, as it does in
  // buildTree and syncWidget.
  w->setFont(toQFont(c.font(), tpp_));
  // An empty tip and the default pointer are not written here; clearing ones set earlier is left
  // to syncWidget's ToolTip and Pointer cases.
  if (!c.toolTipText().empty()) w->setToolTip(toQt(c.toolTipText()));
  if (c.mousePointer() != kPointerDefault) w->setCursor(cursorShape(c.mousePointer()));
  QPalette pal = w->palette();
  const QColor fore = toQColor(c.foreColor()), back = toQColor(c.backColor());
  switch (c.kind()) {
    case Kind::TextBox:
    case Kind::ListBox:
    case Kind::ComboBox:
    case Kind::TreeView:
      // Which palette role carries the colour depends on what the widget paints with: Text on Base
      // for fields and lists, WindowText on Window for check boxes and option buttons. A command
      // button takes only its text colour, so its back colour has no effect here.
      setForeground(pal, QPalette::Text, fore);
      pal.setColor(QPalette::Base, back);
      w->setPalette(pal);
      break;
    case Kind::CheckBox:
    case Kind::OptionButton:
      setForeground(pal, QPalette::WindowText, fore);
      pal.setColor(QPalette::Window, back);
      w->setPalette(pal);
      // A child widget does not paint its Window colour by itself; without this the parent would
      // show through.
      w->setAutoFillBackground(true);
      break;
    case Kind::CommandButton:
      setForeground(pal, QPalette::ButtonText, fore);
      w->setPalette(pal);
      break;
    default:
      break;
  }
}

// Finds the method for the control's kind in a table and calls it. Those methods cast the control
// and the widget without a check, so a row must name the kind whose widget createWidget makes for
// it. A kind without a row is left as it is.
void QtBackend::syncKind(Control& c, QWidget* w) {
  // One row a kind whose widget keeps state of its own; the other kinds have only the properties
  // that syncCommon and syncGeometry keep.
  struct KindSync {
    Kind kind;
    void (QtBackend::*sync)(Control& c, QWidget* w);
  };
  static constexpr KindSync kKindSyncs[] = {
      {Kind::TextBox, &QtBackend::syncTextBox},
      {Kind::ComboBox, &QtBackend::syncComboBox},
      {Kind::ListBox, &QtBackend::syncListBox},
      {Kind::ScrollBar, &QtBackend::syncScrollBar},
      {Kind::CheckBox, &QtBackend::syncCheckBox},
      {Kind::OptionButton, &QtBackend::syncOptionButton},
      {Kind::CommandButton, &QtBackend::syncCommandButton},
      {Kind::Toolbar, &QtBackend::syncToolbar},
      {Kind::TreeView, &QtBackend::syncTreeView},
      {Kind::TabStrip, &QtBackend::syncTabStrip},
      {Kind::Browser, &QtBackend::syncBrowser},
  };
  ++syncing_;
  for (const KindSync& row : kKindSyncs) {
    if (row.kind != c.kind()) continue;
    (this->*row.sync)(c, w);
    break;
  }
  --syncing_;
}

void QtBackend::syncTextBox(Control& c, QWidget* w) {
  auto& box = static_cast<TextBox&>(c);
  const Qt::Alignment align = box.alignment() == kAlignRight    ? Qt::AlignRight
                              : box.alignment() == kAlignCenter ? Qt::AlignHCenter
                                                                : Qt::AlignLeft;
  if (auto* line = qobject_cast<QLineEdit*>(w)) {
    // Setting the text or the selection emits the line edit's signals; they are blocked so that
    // the model's own state is not reported as an edit.
    const QSignalBlocker block(line);
    const QString text = toQt(box.text());
    // The text is written only when it differs, because setText moves the caret, and before the
    // selection, which refers to the new text.
    if (line->text() != text) line->setText(text);
    line->setReadOnly(box.locked());
    line->setFrame(box.borderStyle() != 0);
    line->setAlignment(align | Qt::AlignVCenter);
    if (box.selLength() > 0) {
      line->setSelection(box.selStart(), box.selLength());
    } else if (line->cursorPosition() != box.selStart() || line->hasSelectedText()) {
      line->setCursorPosition(box.selStart());
    }
  } else if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
    const QSignalBlocker block(edit);
    const QString text = editorText(box.text());
    if (edit->toPlainText() != text) edit->setPlainText(text);
    edit->setReadOnly(box.locked());
    edit->setFrameShape(box.borderStyle() != 0 ? QFrame::StyledPanel : QFrame::NoFrame);
    const int bars = box.scrollBars();
    edit->setHorizontalScrollBarPolicy(bars & kScrollHorizontal ? Qt::ScrollBarAlwaysOn
                                                                : Qt::ScrollBarAlwaysOff);
    edit->setVerticalScrollBarPolicy(bars & kScrollVertical ? Qt::ScrollBarAlwaysOn
                                                            : Qt::ScrollBarAlwaysOff);
    // A horizontal bar and wrapping exclude each other: with only the vertical flag set, long
    // lines wrap at the editor's width.
    edit->setLineWrapMode(bars & kScrollHorizontal ? QPlainTextEdit::NoWrap
                                                   : QPlainTextEdit::WidgetWidth);
    QTextCursor cursor = edit->textCursor();
    // The model counts a line end as two characters and the editor as one, so both ends of the
    // selection are converted. Setting a and then b with the anchor kept leaves the caret at the
    // end of the selection; with no selection the two are equal.
    const int a = modelToEditorPos(box.text(), box.selStart());
    const int b = modelToEditorPos(box.text(), box.selStart() + box.selLength());
    if (cursor.selectionStart() != a || cursor.selectionEnd() != b) {
      cursor.setPosition(a);
      cursor.setPosition(b, QTextCursor::KeepAnchor);
      edit->setTextCursor(cursor);
    }
  }
}

void QtBackend::textPrepended(TextBox& box, std::size_t added, std::string_view cut) {
  auto* edit = qobject_cast<QPlainTextEdit*>(widgetOf(box));
  const std::string& text = box.text();
  // The document changes only at its two ends: the new lines go in at the start and what fell off
  // goes at the end, and only those are laid out again. Where the old text is all gone, or a
  // CR LF pair spans either seam (the editor shows a pair as one line end), the whole text is set.
  const bool whole = edit == nullptr || added == 0 || added >= text.size() ||
                     (text[added - 1] == '\r' && text[added] == '\n') ||
                     (!cut.empty() && text.back() == '\r' && cut.front() == '\n');
  // The order of the tests above matters: added is known to lie inside the text before the
  // characters on both sides of the seam are read, and cut is known to hold something before its
  // front is. A single-line box, or one without a widget, comes this way too.
  if (whole) {
    propertyChanged(box, Prop::Text);
    return;
  }
  ++syncing_;
  {
    const QSignalBlocker block(edit);
    QTextDocument* document = edit->document();
    // Each end is one edit of its own: inside an edit the cursor does not lay out the line it
    // stands on, and the document lays out again only what the edit changed (one edit of both
    // ends would span the whole text).
    QTextCursor cursor(document);
    if (!cut.empty()) {
      // The document counts one closing separator more than its text has characters, hence the 1.
      // Take "b\r\nc\r\n" with "a\r\n" added and "c\r\n" cut: the editor holds "b\nc\n", so the
      // count is 5 and end is 4. The cut is 2 characters in the editor's form, so 2 to 4 goes, and
      // the insertion then gives "a\nb\n".
      const int end = document->characterCount() - 1;
      const int removed = static_cast<int>(editorText(std::string(cut)).size());
      cursor.beginEditBlock();
      cursor.setPosition(std::max(0, end - removed));
      cursor.setPosition(end, QTextCursor::KeepAnchor);
      cursor.removeSelectedText();
      cursor.endEditBlock();
    }
    cursor.beginEditBlock();
    cursor.setPosition(0);
    cursor.insertText(editorText(text.substr(0, added)));
    cursor.endEditBlock();
    // As after a whole new text: the caret at the start, the newest lines in view.
    QTextCursor caret = edit->textCursor();
    caret.setPosition(0);
    edit->setTextCursor(caret);
  }
  --syncing_;
}

void QtBackend::syncComboBox(Control& c, QWidget* w) {
  auto& combo = static_cast<ComboBox&>(c);
  auto* cb = static_cast<QComboBox*>(w);
  const QSignalBlocker block(cb);
  // The items are replaced only when one differs, so an unchanged list is not emptied and filled
  // at each sync.
  bool same = cb->count() == combo.listCount();
  for (int i = 0; same && i < combo.listCount(); ++i) {
    same = cb->itemText(i) == toQt(combo.list(i));
  }
  if (!same) {
    cb->clear();
    for (int i = 0; i < combo.listCount(); ++i) cb->addItem(toQt(combo.list(i)));
  }
  cb->setEditable(combo.style() != 2);
  // Setting the index puts that item's text into the edit field, and -1 empties it, so the model's
  // own text has to be written after it.
  cb->setCurrentIndex(combo.listIndex());
  if (cb->isEditable() && cb->currentText() != toQt(combo.text())) {
    cb->setEditText(toQt(combo.text()));
  }
}

void QtBackend::syncListBox(Control& c, QWidget* w) {
  auto& list = static_cast<ListBox&>(c);
  auto* lw = static_cast<QListWidget*>(w);
  const QSignalBlocker block(lw);
  bool same = lw->count() == list.listCount();
  for (int i = 0; same && i < list.listCount(); ++i) {
    same = lw->item(i)->text() == toQt(list.list(i));
  }
  if (!same) {
    lw->clear();
    for (int i = 0; i < list.listCount(); ++i) lw->addItem(toQt(list.list(i)));
  }
  lw->setSelectionMode(list.multiSelect() == 0   ? QAbstractItemView::SingleSelection
                       : list.multiSelect() == 1 ? QAbstractItemView::MultiSelection
                                                 : QAbstractItemView::ExtendedSelection);
  for (int i = 0; i < list.listCount(); ++i) {
    // Without multiple selection the model's listIndex alone says which row is selected; with it,
    // each row has its own state.
    const bool on = list.multiSelect() ? list.selected(i) : i == list.listIndex();
    if (lw->item(i)->isSelected() != on) lw->item(i)->setSelected(on);
  }
  if (list.listIndex() >= 0 && lw->currentRow() != list.listIndex()) {
    // NoUpdate moves the current row without touching the selection set just above.
    lw->setCurrentRow(list.listIndex(), QItemSelectionModel::NoUpdate);
  }
  if (list.topIndex() > 0 && list.topIndex() < lw->count()) {
    lw->scrollToItem(lw->item(list.topIndex()), QAbstractItemView::PositionAtTop);
  }
}

void QtBackend::syncScrollBar(Control& c, QWidget* w) {
  auto& bar = static_cast<ScrollBar&>(c);
  auto* sb = static_cast<QScrollBar*>(w);
  const QSignalBlocker block(sb);
  // A model may run from a larger min to a smaller max, which Qt's range cannot express. For min
  // 100 and max 0 the range becomes 0 to 100 with the look and the controls inverted, so 100
  // stands at the left or top and the value needs no conversion.
  const bool reversed = bar.min() > bar.max();
  sb->setInvertedAppearance(reversed);
  sb->setInvertedControls(reversed);
  sb->setRange(std::min(bar.min(), bar.max()), std::max(bar.min(), bar.max()));
  sb->setSingleStep(bar.smallChange());
  sb->setPageStep(bar.largeChange());
  // Setting the value during a drag would pull the slider from under the user's hand; the
  // sliderReleased handler syncs it afterwards.
  if (!sb->isSliderDown()) sb->setValue(bar.value());
}

void QtBackend::syncCheckBox(Control& c, QWidget* w) {
  auto& box = static_cast<CheckBox&>(c);
  auto* cb = static_cast<QCheckBox*>(w);
  const QSignalBlocker block(cb);
  cb->setText(toQt(box.caption()));
  // The third state is offered only while the model is in it, so a click on a box at 0 or 1
  // switches between those two.
  cb->setTristate(box.value() == 2);
  cb->setCheckState(box.value() == 1   ? Qt::Checked
                    : box.value() == 2 ? Qt::PartiallyChecked
                                       : Qt::Unchecked);
}

void QtBackend::syncOptionButton(Control& c, QWidget* w) {
  auto& option = static_cast<OptionButton&>(c);
  auto* rb = static_cast<QRadioButton*>(w);
  const QSignalBlocker block(rb);
  rb->setText(toQt(option.caption()));
  rb->setChecked(option.value());
}

void QtBackend::syncCommandButton(Control& c, QWidget* w) {
  auto& button = static_cast<CommandButton&>(c);
  auto* pb = static_cast<QPushButton*>(w);
  pb->setText(toQt(button.caption()));
  if (button.style() == 1 && button.picture()) {
    // The picture gets the button less 3 pixels on each side, and at least 8 by 8: a button of 75
    // by 30 gives 69 by 24, one of 10 by 10 gives 8 by 8 instead of 4 by 4.
    const QSize size = pixelRect(button).size() - QSize(6, 6);
    pb->setIcon(
        pictureIcon(button.picture(), size.expandedTo(QSize(8, 8)), tpp_, toQt(button.caption())));
    pb->setIconSize(size.expandedTo(QSize(8, 8)));
  } else {
    pb->setIcon(QIcon());
  }
  pb->setDefault(button.isDefault());
}

void QtBackend::syncToolbar(Control& c, QWidget* w) {
  auto& bar = static_cast<Toolbar&>(c);
  auto* tb = static_cast<QToolBar*>(w);
  QSize iconSize(16, 16);
  if (ImageList* images = bar.imageList()) {
    iconSize = QSize(std::max(8, px(images->imageWidth)), std::max(8, px(images->imageHeight)));
  }
  tb->setIconSize(iconSize);
  bool captions = false;
  // One button with a caption is enough to give the whole toolbar text under its icons.
  for (int i = 1; i <= bar.buttonCount(); ++i) captions |= !bar.button(i).caption.empty();
  tb->setToolButtonStyle(captions ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
  const QList<QAction*> actions = toolbarActions(bar, tb);
  for (int i = 1; i <= bar.buttonCount(); ++i) {
    const Toolbar::Button& b = bar.button(i);
    // The model's buttons count from 1 and the actions from 0; toolbarActions returns one action
    // per button in the same order, which this relies on.
    QAction* action = actions[i - 1];
    action->setVisible(b.visible);
    if (b.style == kToolSeparator || b.style == kToolPlaceholder) continue;
    action->setText(toQt(b.caption));
    action->setToolTip(toQt(b.toolTipText.empty() ? b.caption : b.toolTipText));
    int picture = 0;
    // Images count from 1 to count(); a number outside that, or no image list, leaves picture at
    // 0.
    if (bar.imageList() && b.image >= 1 && b.image <= bar.imageList()->count()) {
      picture = bar.imageList()->picture(b.image);
    }
    if (picture || b.caption.empty()) {
      action->setIcon(pictureIcon(picture, iconSize, tpp_, toQt(b.key)));
    } else {
      action->setIcon(QIcon());
    }
    // A plain button whose value is set shows pressed as well (the mode buttons).
    action->setCheckable(b.style == kToolCheck || b.style == kToolButtonGroup || b.value != 0);
    // setChecked does not emit triggered, so setting the state from the model does not count as a
    // click.
    action->setChecked(b.value != 0);
    action->setEnabled(b.enabled);
  }
  // New icons, captions or hidden buttons move what comes after them, so the placeholders have to
  // be measured again.
  scheduleToolbarFit(bar);
}

// The actions of a toolbar's buttons: the same actions when the buttons are the same (count,
// separators and placeholders), otherwise new ones.
QList<QAction*> QtBackend::toolbarActions(Toolbar& bar, QToolBar* tb) {
  QList<QAction*> actions = tb->actions();
  bool same = actions.size() == bar.buttonCount();
  for (int i = 1; same && i <= bar.buttonCount(); ++i) {
    same = actions[i - 1]->isSeparator() == (bar.button(i).style == kToolSeparator) &&
           (qobject_cast<QWidgetAction*>(actions[i - 1]) != nullptr) ==
               (bar.button(i).style == kToolPlaceholder);
  }
  if (!same) {
    for (QAction* a : actions) {
      tb->removeAction(a);
      // The actions go later, not at once, because a click's handler can change the buttons while
      // that very action is still emitting its signal. A placeholder's action takes its room
      // widget with it.
      a->deleteLater();
    }
    actions.clear();
    for (int i = 1; i <= bar.buttonCount(); ++i) {
      if (bar.button(i).style == kToolSeparator) {
        actions.push_back(tb->addSeparator());
        continue;
      }
      if (bar.button(i).style == kToolPlaceholder) {
        // Room for the control laid over this position (fitToolbarPlaceholders).
        auto* room = new QWidget(tb);
        room->setFixedWidth(0);
        actions.push_back(tb->addWidget(room));
        continue;
      }
      auto* action = new QAction(tb);
      // The handler keeps the button's number, not a reference to the button, which the model may
      // replace while the action stays.
      const int index = i;
      QObject::connect(action, &QAction::triggered, router_.get(), [this, &bar, index] {
        if (syncing_) return;
        input().clickToolButton(bar, index);
        QPointer<QWidget> own = widgetOf(bar);
        Control* model = &bar;
        // A checkable action has already switched itself when clicked. Once the click is done
        // with, the sync sets it back to the model's value, provided the toolbar and its widget
        // still belong together.
        QTimer::singleShot(0, router_.get(), [this, own, model] {
          if (own && controlOf(own) == model) syncKind(*model, own);
        });
      });
      tb->addAction(action);
      actions.push_back(action);
    }
  }
  return actions;
}

void QtBackend::syncTreeView(Control& c, QWidget* w) {
  auto& tree = static_cast<TreeView&>(c);
  auto* tw = static_cast<QTreeWidget*>(w);
  const QSignalBlocker block(tw);
  const std::map<QString, QTreeWidgetItem*> items = treeItems(tree, tw);
  // Node pictures from the tree's image list, drawn again only when a node's picture changes.
  const ImageList* images = tree.imageList();
  QSize iconSize(16, 16);
  if (images) {
    iconSize = QSize(std::max(8, px(images->imageWidth)), std::max(8, px(images->imageHeight)));
  }
  tw->setIconSize(iconSize);
  constexpr int kPictureRole = Qt::UserRole + 1;
  for (auto& [key, item] : items) {
    const TreeView::Node& n = tree.node(fromQt(key));
    if (item->text(0) != toQt(n.text)) item->setText(0, toQt(n.text));
    const int picture =
        images && n.image >= 1 && n.image <= images->count() ? images->picture(n.image) : 0;
    // The item remembers which picture its icon was drawn from. A new item has no such entry and
    // reads as 0, so a node without a picture costs nothing here.
    if (item->data(0, kPictureRole).toInt() != picture) {
      item->setIcon(0, picture ? pictureIcon(picture, iconSize, tpp_, QString()) : QIcon());
      item->setData(0, kPictureRole, picture);
    }
    // Starting from the tree's font lets a change of that font reach the items, with bold as the
    // node's own addition.
    QFont f = tw->font();
    f.setBold(n.bold);
    item->setFont(0, f);
    // Qt opens no editor on an item without this flag, not even for labelEditStarted.
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    if (item->isExpanded() != n.expanded) item->setExpanded(n.expanded);
  }
  tw->setIndentation(std::max(8, px(tree.indentation)));
  tw->setRootIsDecorated(tree.style >= 6);
  // A selected key that is empty or has no item leaves the tree without a current item.
  // labelEditStarted edits the current item, so it depends on this having run.
  auto sel = items.find(toQt(tree.selectedKey()));
  if (sel != items.end()) {
    if (tw->currentItem() != sel->second) tw->setCurrentItem(sel->second);
  } else if (tw->currentItem()) {
    tw->setCurrentItem(nullptr);
  }
}

void QtBackend::syncTabStrip(Control& c, QWidget* w) {
  auto& strip = static_cast<TabStrip&>(c);
  QTabBar* bar = static_cast<TabStripWidget*>(w)->bar();
  const QSignalBlocker block(bar);
  while (bar->count() > strip.tabCount()) bar->removeTab(bar->count() - 1);
  // Surplus tabs were taken off the end above and missing ones are added at the end here; the
  // others are kept and relabelled in place.
  for (int i = 1; i <= strip.tabCount(); ++i) {
    const TabStrip::Tab& t = strip.tab(i);
    if (bar->count() < i) bar->addTab(QString());
    bar->setTabText(i - 1, toQt(t.caption));
    bar->setTabToolTip(i - 1, toQt(t.toolTipText));
  }
  if (strip.selectedIndex() >= 1) bar->setCurrentIndex(strip.selectedIndex() - 1);
  bar->setFont(w->font());
  // Captions and font both change the bar's width, so it is fitted after them.
  static_cast<TabStripWidget*>(w)->fitBar();
}

void QtBackend::syncBrowser(Control& c, QWidget* w) {
  auto& browser = static_cast<Browser&>(c);
  auto* tb = static_cast<QTextBrowser*>(w);
  const std::string& location = browser.locationUrl();
  // A location that contains "://" is taken as a URL as it stands; anything else is a path on this
  // machine and is made into a file URL.
  const bool isUrl = location.find("://") != std::string::npos;
  const QString url =
      isUrl ? QString::fromUtf8(location.data(), qsizetype(location.size())) : pathToQt(location);
  const QUrl target = isUrl ? QUrl(url) : QUrl::fromLocalFile(url);
  // The source is set only when it changes, because setting it loads the page again and loses the
  // reader's place. An empty location leaves the present page.
  if (!url.isEmpty() && tb->source() != target) tb->setSource(target);
}

void QtBackend::labelEditStarted(TreeView& tree) {
  auto* tw = qobject_cast<QTreeWidget*>(widgetOf(tree));
  if (!tw || !tw->currentItem()) return;
  tw->editItem(tw->currentItem(), 0);
}

void QtBackend::nodeMadeVisible(TreeView& tree, const std::string& key) {
  auto* tw = qobject_cast<QTreeWidget*>(widgetOf(tree));
  if (!tw) return;
  // The sync comes first so that a node just added to the model has an item to scroll to. It may
  // also replace the items, so the search has to follow it.
  syncKind(tree, tw);
  const QString wanted = toQt(key);
  for (QTreeWidgetItemIterator it(tw); *it; ++it) {
    if (nodeKey(*it) == wanted) {
      tw->scrollToItem(*it);
      break;
    }
  }
}

}  // namespace kel::platform
