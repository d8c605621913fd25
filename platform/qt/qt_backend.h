// The Qt 6 backend of the control model: renders every loaded window as real widgets and drives
// the model from the user's mouse and keyboard. It is the program's Services (message boxes, file
// dialog, pop-up menus, text metrics, screen size, DoEvents, pointers), its TimerDriver (QTimer)
// and an Observer of every model change. main() creates one after its QApplication; the Qt tests
// and benchmarks do the same.
//
// Mapping: the main window is a QMainWindow with a QMdiArea, its child windows QMdiSubWindows,
// other windows top-level QMainWindows; menus are QMenus. Windowed controls are widgets at
// absolute pixel geometry; windowless ones (labels, images, shapes, lines) are painted by their
// container's widget (CanvasWidget) beneath its windowed children. Mouse and key events go to the
// model's input dispatcher, which hit-tests the model.
#pragma once

#include <QElapsedTimer>
#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/backend.h"
#include "platform/form.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_value_text.h"
#include "platform/services.h"

class QAction;
class QEventLoop;
class QMainWindow;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QMouseEvent;
class QKeyEvent;
class QTimer;
class QToolBar;
class QWidget;

namespace kel::platform {

class CanvasWidget;
class DragOutline;
class EventRouter;

class QtBackend final : public Services, public TimerDriver, public Observer {
 public:
  // Needs a QApplication. Installs itself as the services, timer driver and an observer.
  QtBackend();
  // Puts back the services and timer driver that were installed before; closes every window
  // it made.
  ~QtBackend() override;
  QtBackend(const QtBackend&) = delete;
  QtBackend& operator=(const QtBackend&) = delete;

  // The one backend alive (nullptr when none).
  static QtBackend* instance();

  // Twips per device-independent pixel (15 at 96 dpi).
  double twipsPerPixel() const { return tpp_; }
  // A twips coordinate as whole pixels.
  int px(Twips t) const;
  // The control's rectangle in pixels, relative to its container's widget. Both edges are
  // rounded, so neighbouring controls share their edge.
  QRect pixelRect(const Control& c) const;

  // The widget of a windowed control, container, or a form's client area; nullptr when none.
  QWidget* widgetOf(const Control& c) const;
  // The frame of a form: its QMainWindow or QMdiSubWindow; nullptr when not loaded.
  QWidget* windowOf(const Form& f) const;
  // The canvas widget that paints a container's windowless children.
  CanvasWidget* canvasOf(const Container& c) const;
  // The action that shows a menu item in its form's menu bar; nullptr when none.
  QAction* actionOf(const MenuItem& item) const;
  // The outline that follows the pointer during a manual drag; nullptr when no drag runs.
  QWidget* dragOutline() const;
  // The model control behind a widget (or the nearest ancestor that has one).
  Control* controlOf(const QObject* widget) const;

  // --- Services ---
  int messageBox(const std::string& text, int style, const std::string& title) override;
  [[noreturn]] void endProgram(int exitCode) override;
  bool startProgram(const std::string& path, const std::vector<std::string>& args) override;
  FileDialogResult fileDialog(const FileDialogRequest& request) override;
  void popupMenu(MenuItem& menu, Form& form, Twips x, Twips y) override;
  Twips textWidth(const Font& font, const std::string& text) override;
  Twips textHeight(const Font& font, const std::string& text) override;
  Twips screenWidth() override;
  Twips screenHeight() override;
  double twipsPerPixelX() override { return tpp_; }
  double twipsPerPixelY() override { return tpp_; }
  void doEvents() override;
  void setScreenPointer(int pointer) override;
  double secondsSinceMidnight() override;
  // This platform has no registry. The one value the program reads that has a meaning here, the
  // path of the system-information tool, is the first such tool found on the search path.
  std::string registryValue(const std::string& key, const std::string& valueName) override;
  void beep() override;

  // --- TimerDriver ---
  void start(Timer& timer, int intervalMs) override;
  void stop(Timer& timer) override;

  // --- Observer ---
  void formLoaded(Form& form) override;
  void formUnloaded(Form& form) override;
  void formShown(Form& form, int modal) override;
  void formHidden(Form& form) override;
  void created(Control& c) override;
  void destroyed(Control* c) override;
  void propertyChanged(Control& c, Prop what) override;
  void textPrepended(TextBox& box, std::size_t added, std::string_view cut) override;
  void zOrderChanged(Container& parent, Control& moved) override;
  void containerChanged(Control& c, Container& oldParent) override;
  void drawn(PictureBox& box, const DrawOp& op) override;
  void cleared(PictureBox& box) override;
  void repaintRequested(Control& c) override;
  void focusChanged(Control* lost, Control* got) override;
  void dragStarted(Control& c) override;
  void dragEnded(Control& c) override;
  void labelEditStarted(TreeView& tree) override;
  void nodeMadeVisible(TreeView& tree, const std::string& key) override;

  // Called by the event router: user input on a widget of the model. True when consumed.
  bool routeMouse(QWidget* w, QMouseEvent* e);
  bool routeKey(QWidget* w, QKeyEvent* e);
  void routeFocusIn(QWidget* w);
  bool routeClose(QWidget* window);
  // A child window the user may not move goes back to its place.
  void routeMove(QWidget* window);
  // Whether a window's request to repaint waits for the next frame: a long loop (a run) yields
  // far more often than a screen shows frames, so within one frame's time of the last repaint a
  // yield made, the request is held and posted again when that time is up. Outside a yield
  // nothing waits.
  bool holdsUpdate(QWidget* window, QEvent* event);

 private:
  friend class CanvasWidget;
  struct FormWindow {
    QPointer<QMainWindow> main;   // top-level frame (main window or a plain window)
    QPointer<QMdiSubWindow> sub;  // frame of an MDI child
    QPointer<QMdiArea> mdiArea;   // the main window's child-window area
    QEventLoop* modalLoop = nullptr;
  };

  // Widgets (qt_widgets.cpp).
  void buildTree(Control& c);  // widget for c and everything under it
  QWidget* createWidget(Control& c, QWidget* parent);
  void registerWidget(Control& c, QWidget* w);
  void syncWidget(Control& c, Prop what);
  // A widget's own state (text, list, value, buttons, nodes, tabs) made like its control's, by the
  // row of the control's kind; one step a kind below.
  void syncKind(Control& c, QWidget* w);
  void syncTextBox(Control& c, QWidget* w);
  void syncComboBox(Control& c, QWidget* w);
  void syncListBox(Control& c, QWidget* w);
  void syncScrollBar(Control& c, QWidget* w);
  void syncCheckBox(Control& c, QWidget* w);
  void syncOptionButton(Control& c, QWidget* w);
  void syncCommandButton(Control& c, QWidget* w);
  void syncToolbar(Control& c, QWidget* w);
  void syncTreeView(Control& c, QWidget* w);
  void syncTabStrip(Control& c, QWidget* w);
  void syncBrowser(Control& c, QWidget* w);
  // A toolbar's actions, one a button: kept while the buttons are alike, else made anew.
  QList<QAction*> toolbarActions(Toolbar& bar, QToolBar* tb);
  void syncGeometry(Control& c, QWidget* w);
  void syncCommon(Control& c, QWidget* w);
  void restack(Container& parent);
  void dropWidget(const Control* c, bool deleteNow);
  void syncTextSelectionToModel(TextBox& box);
  // After the keyboard moved a list's, combo's or tree's current item: the model follows.
  void followCurrentItem(Control& c, QWidget* w);
  void recreateIfNeeded(Control& c);
  // A toolbar's placeholder positions are empty room as wide as the control laid over each
  // (the simulation toolbar's Next Clock and Run buttons); fitted once the controls have moved.
  void scheduleToolbarFit(Toolbar& bar);
  void fitToolbarPlaceholders(Toolbar& bar);
  // Draws a toolbar's buttons without padding when they would not all fit otherwise.
  static void fitToolbarButtons(QToolBar& tb);

  // Deletes a widget at the next turn of the event loop (or when the backend goes).
  void deleteSoon(QWidget* w);

  // Windows (qt_backend.cpp).
  void buildWindow(Form& form);
  void syncWindow(Form& form, Prop what);
  void forgetForm(Form& form);
  QMdiArea* mdiArea() const;
  // The form whose frame (its QMdiSubWindow, or its QMainWindow) is `w`; for the main window
  // of the child windows, the form of the active child. nullptr for any other widget.
  Form* formOfFrame(const QWidget* w) const;
  // An active, enabled child window whose keyboard focus is lost (its focused control was
  // disabled with it, or it came back after a closed window) gives the focus back to its
  // focused control, else to its client area, so that its keys reach the form.
  void restoreChildFocus(QMdiSubWindow* sub);

  // Menus (qt_menus.cpp).
  void rebuildMenuBar(Form& form);
  void fillMenu(QMenu* menu, MenuItem& item, bool popup,
                std::unordered_map<QAction*, MenuItem*>* chosen);
  void syncMenuItem(MenuItem& item);
  void scheduleMenuRebuild(Form& form);

  // A form's Refresh: the window is painted at once, put on the screen first when it was only
  // just shown (the splash screen stands complete before the long initialisation begins).
  void paintWindowNow(Form& form);

  // A form's client area was resized (by the user: the model follows, Resize fires).
  void clientResized(CanvasWidget& client);

  // Windowless controls.
  void invalidateItem(Control& c);

  // True when Qt passes an event that a child ignored on to its parent (already routed).
  bool propagated(QEvent::Type type, QPointF globalPos, quint64 time, QWidget* w);

  // Conversions between a widget's pixels and its form's twips.
  bool toFormTwips(Control& c, QWidget* from, QPointF pos, Twips& x, Twips& y) const;
  void updateHoverCursor(Control& c, QWidget* w, Twips formX, Twips formY);

  double tpp_ = kTwipsPerPixel;
  Services* previousServices_ = nullptr;
  TimerDriver* previousTimerDriver_ = nullptr;
  std::unique_ptr<EventRouter> router_;
  // The metrics of the fonts measured last: a screen's thousands of labels share a few fonts, and
  // making the Qt font of one anew for every measure was a fifth of opening a large screen.
  struct FontMetricsEntry {
    Font font;
    double tpp;
    QFontMetrics metrics;
    QFontMetricsF exact;
    // The widths measured in this font: a run re-captions the graph's ruler after every pass,
    // mostly with numbers measured before.
    std::unordered_map<std::string, Twips> widths;
    // Value texts (a state label's value after every pass) measured without shaping.
    ValueTextMetrics valueTexts;
    int lineHeight;  // metrics.height(), which asks the font engine each time
  };
  std::vector<FontMetricsEntry> fontMetrics_;
  std::size_t lastMetrics_ = 0;           // the entry metricsOf found last
  int yielding_ = 0;                      // DoEvents calls under way
  QElapsedTimer yieldFrame_;              // since the last repaint a yield let through
  const QEvent* passedUpdate_ = nullptr;  // let through (a window's own filter sees it again)
  FontMetricsEntry& metricsOf(const Font& font);
  std::unordered_map<const Control*, QPointer<QWidget>> widgets_;
  // The picture box drawn on last and its painter: a drawing of thousands of calls finds it once.
  // Forgotten whenever a widget is registered or dropped.
  const Control* drawnBox_ = nullptr;
  QPointer<CanvasWidget> drawnCanvas_;
  std::unordered_map<const QObject*, Control*> controls_;
  std::unordered_map<const Control*, FormWindow> windows_;       // by form
  std::unordered_map<const Control*, CanvasWidget*> itemOwner_;  // windowless -> painter
  // Beside itemOwner_: each canvas item has a slot here whose number its control carries
  // (Control::backendSlot), so that a property change, thousands of them in a run's pass, finds
  // its item without two hash look-ups. A slot is freed when its item goes; the control is then
  // not touched (it may be going too), and a slot taken again names another control.
  struct ItemSlot {
    const Control* control = nullptr;
    CanvasWidget* canvas = nullptr;
    CanvasWidget::Item* item = nullptr;
  };
  std::vector<ItemSlot> itemSlots_ = std::vector<ItemSlot>(1);  // slot 0 stands for none
  std::vector<std::uint32_t> freeItemSlots_;
  void giveItemSlot(const Control& c, CanvasWidget& canvas, CanvasWidget::Item& it);
  void dropItemSlot(const CanvasWidget::Item& it);
  std::unordered_map<const Control*, QTimer*> timers_;             // by timer
  std::unordered_map<const Control*, QPointer<QAction>> actions_;  // by menu item
  std::vector<QPointer<QWidget>> doomed_;  // deleted later; deleted at once when the backend goes
  std::vector<const Control*> menuRebuildsPending_;
  std::vector<const Toolbar*> toolbarFitsPending_;
  QPointer<DragOutline> dragOutline_;
  QPoint dragOffset_;
  QPointF lastPointer_;  // last pointer position in the form client's pixels
  const Form* lastPointerForm_ = nullptr;
  struct RoutedEvent {
    QEvent::Type type = QEvent::None;
    QPointF globalPos;
    quint64 time = 0;
    QPointer<QWidget> widget;
  };
  RoutedEvent lastRouted_;
  int syncing_ = 0;  // >0 while the backend writes widget state itself
  bool screenPointerSet_ = false;
};

}  // namespace kel::platform
