// The Qt backend's services, timers, windows, observer notifications and input routing (see
// qt_backend.h). Widgets of the control kinds are made and updated in qt_widgets.cpp, menus in
// qt_menus.cpp, containers painted in qt_canvas.cpp.
#include "platform/qt/qt_backend.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegion>
#include <QScreen>
#include <QStandardPaths>
#include <QTime>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/control_array.h"
#include "platform/input.h"
#include "platform/process.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_file_dialog.h"
#include "platform/qt/qt_file_icons.h"
#include "platform/qt/qt_icon.h"
#include "platform/qt/qt_widgets.h"
#include "platform/rounding.h"
#include "platform/save_names.h"

namespace kel::platform {

namespace {

// Connects the control model to Qt in both directions. As an observer the backend turns model
// changes into windows, widgets, canvas items and timers; in the other direction an event filter
// on the application passes mouse, key, focus, move and close events to the input dispatcher,
// which works on the model. Maps keyed by control or widget address link the two sides. The
// counter syncing_ is raised while the backend changes widgets or writes widget state into the
// model, and the handlers that test it then return early, so a change does not echo back. Handlers
// can unload forms and drop widgets, so code that runs after them looks entries up again or holds
// QPointers.
QtBackend* gInstance = nullptr;

// How long a window's refresh waits at most for the window system to put it on the screen.
constexpr int kExposeWaitMs = 500;

// The registry value that names the system-information tool, and the desktop tools that serve
// as it here, in order of preference.
constexpr char kSysInfoKey[] = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr const char* kSysInfoTools[] = {"hardinfo2",
                                         "hardinfo",
                                         "gnome-system-monitor",
                                         "mate-system-monitor",
                                         "plasma-systemmonitor",
                                         "xfce4-taskmanager"};

// Every control under a container, depth first.
void forEachUnder(Container& c, const std::function<void(Control&)>& f) {
  // Each list is copied because f may change the originals, as dropping widgets or running
  // handlers can. f must leave the child itself alive: its kind is read right after the call to
  // decide whether to descend.
  for (const auto* list :
       {&c.windowlessChildren(), &c.windowedChildren(), &c.nonVisualChildren()}) {
    const auto copy = *list;
    for (Control* child : copy) {
      f(*child);
      if (child->kind() == Kind::PictureBox || child->kind() == Kind::Frame) {
        forEachUnder(static_cast<Container&>(*child), f);
      }
    }
  }
}

// Kinds whose mouse handling is the widget's own (lists, trees, tabs, toolbars, scroll bars);
// the backend turns their signals into the dispatcher's composite gestures.
bool nativeMouse(Kind k) {
  // For these kinds routeMouse lets the events through to the widget and raises only the double
  // click of lists and trees itself. routeKey uses the same set to decide whether a key that
  // nobody handled goes on to the widget.
  return k == Kind::ComboBox || k == Kind::ListBox || k == Kind::TreeView || k == Kind::TabStrip ||
         k == Kind::Toolbar || k == Kind::ScrollBar || k == Kind::Browser;
}

bool isButton(Kind k) {
  // These kinds get their pressed look from routeMouse and their keyboard click from routeKey,
  // because the Qt button does not see the events that those two consume.
  return k == Kind::CommandButton || k == Kind::CheckBox || k == Kind::OptionButton;
}

// Keys that routeKey leaves to a text editor, which moves its caret itself; the model reads the
// new selection afterwards.
bool navigationKey(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      return true;
    default:
      return false;
  }
}

// Model text positions count "\r\n" as two characters; a multi-line editor holds "\n" only.
int widgetToModelPos(const std::string& text, int pos) {
  // Counts widget characters in seen and model characters in model, stepping over a "\r\n" pair as
  // one of the former and two of the latter. With "ab\r\ncd", widget position 3 (before the c)
  // becomes 4. A lone "\r" counts once, and a position past the end stops at the text's size.
  int model = 0;
  for (int seen = 0; model < static_cast<int>(text.size()) && seen < pos; ++model, ++seen) {
    if (text[model] == '\r' && model + 1 < static_cast<int>(text.size()) &&
        text[model + 1] == '\n') {
      ++model;
    }
  }
  // Also reached with pos 0 or less, when the loop does not run and the answer is 0.
  return model;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Set-up

QtBackend::QtBackend() {
  installFontSubstitutes();
  // Every window (the main window, its child windows, boxes and dialogs) shows the program's icon.
  QApplication::setWindowIcon(applicationIcon());
  QGuiApplication::setDesktopFileName(QStringLiteral("kelvatra"));
  // A twip is 1/1440 inch, so the twips of one pixel follow from the screen's density: 120 dpi
  // gives 12. Densities within half a dot of 96 keep the initial value, and so do readings of 20
  // or less, which are taken as unusable.
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const double dpi = screen->logicalDotsPerInchX();
    if (dpi > 20 && std::abs(dpi - 96.0) > 0.5) tpp_ = 1440.0 / dpi;
  }
  // The router comes before everything that uses it: it is the application's event filter, and the
  // parent and connection context of the timers created in start().
  router_ = std::make_unique<EventRouter>(*this);
  qApp->installEventFilter(router_.get());
  gInstance = this;
  // The services and timer driver in force are remembered before this object takes their place, so
  // that the destructor can put them back.
  previousServices_ = &services();
  previousTimerDriver_ = &timerDriver();
  setServices(this);
  setTimerDriver(this);
  addObserver(this);
}

QtBackend::~QtBackend() {
  // The backend first leaves the model: no notification, service call, timer request or filtered
  // event should arrive while the maps below are being emptied.
  removeObserver(this);
  setTimerDriver(previousTimerDriver_);
  setServices(previousServices_);
  qApp->removeEventFilter(router_.get());
  for (auto& [timer, qtimer] : timers_) delete qtimer;
  timers_.clear();
  // Widgets still waiting for their deferred deletion go now, while the backend they use lives.
  for (QPointer<QWidget>& w : doomed_) {
    // Widgets without a parent go first. Deleting one also deletes its children, whose QPointers
    // in doomed_ then read null, so the second loop deletes just those that are left and nothing
    // twice.
    if (w && !w->parentWidget()) delete w.data();
  }
  for (QPointer<QWidget>& w : doomed_) delete w.data();
  doomed_.clear();
  for (auto& [form, fw] : windows_) {
    // A formShown call may still be waiting in this loop; it looks its entry up again once the
    // loop has ended.
    if (fw.modalLoop) fw.modalLoop->quit();
    // The pointers are checked one by one because deleting a main window takes the child windows
    // in its MDI area along, and their entries may come later in the map.
    if (fw.sub) delete fw.sub.data();
    if (fw.main) delete fw.main.data();
  }
  windows_.clear();
  widgets_.clear();
  drawnBox_ = nullptr;
  controls_.clear();
  // Another backend may have been created since; its registration is left alone.
  if (gInstance == this) gInstance = nullptr;
}

QtBackend* QtBackend::instance() { return gInstance; }

// The one conversion from twips to whole pixels that the geometry code below shares, so that
// positions compared in pixels were rounded in the same way.
int QtBackend::px(Twips t) const { return roundHalfEven(t / tpp_); }

QRect QtBackend::pixelRect(const Control& c) const {
  // The edges are rounded, not the size, so two controls that share an edge in twips also share it
  // in pixels. At 15 twips a pixel, left 100 and width 100 give the edges 7 and 13, a width of 6,
  // and a neighbour at 200 starts at 13.
  const int l = px(c.left()), t = px(c.top());
  return QRect(l, t, px(c.left() + c.width()) - l, px(c.top() + c.height()) - t);
}

QWidget* QtBackend::widgetOf(const Control& c) const {
  auto it = widgets_.find(&c);
  // The entry can outlive its widget; the QPointer then yields null, so callers treat a deleted
  // widget like one that was never made.
  return it == widgets_.end() ? nullptr : it->second.data();
}

QWidget* QtBackend::windowOf(const Form& f) const {
  auto it = windows_.find(&f);
  if (it == windows_.end()) return nullptr;
  // A form has either an MDI child frame or a main window of its own, as buildWindow decided.
  if (it->second.sub) return it->second.sub;
  return it->second.main;
}

CanvasWidget* QtBackend::canvasOf(const Container& c) const {
  return dynamic_cast<CanvasWidget*>(widgetOf(c));
}

QAction* QtBackend::actionOf(const MenuItem& item) const {
  auto it = actions_.find(&item);
  return it == actions_.end() ? nullptr : it->second.data();
}

Control* QtBackend::controlOf(const QObject* o) const {
  // Events often arrive at an inner part of a widget, such as the viewport of a list, so the
  // search climbs from there to the nearest registered widget. It ends at a window or MDI child
  // frame: those are not registered, and what lies above them belongs to another form.
  for (; o; o = o->parent()) {
    auto it = controls_.find(o);
    if (it != controls_.end()) return it->second;
    if (o->isWidgetType()) {
      const auto* w = static_cast<const QWidget*>(o);
      if (w->isWindow() || qobject_cast<const QMdiSubWindow*>(w)) return nullptr;
    }
  }
  return nullptr;
}

QWidget* QtBackend::dragOutline() const { return dragOutline_; }

void QtBackend::deleteSoon(QWidget* w) {
  // Entries whose widget is already gone are removed first, so the list does not grow with each
  // deletion. The rest stay listed so that the destructor can delete what the event loop has not
  // got to.
  std::erase_if(doomed_, [](const QPointer<QWidget>& p) { return p.isNull(); });
  doomed_.emplace_back(w);
  w->deleteLater();
}

QMdiArea* QtBackend::mdiArea() const {
  // An area is found as soon as one form with an area has its window. Until then buildWindow gives
  // an MDI child a window of its own.
  for (const auto& [form, fw] : windows_) {
    if (fw.mdiArea) return fw.mdiArea;
  }
  return nullptr;
}

Form* QtBackend::formOfFrame(const QWidget* w) const {
  if (w == nullptr) return nullptr;
  // Answers for frames, which controlOf does not know. The main window stands for its active child
  // window when there is one, so a key that arrives at the main frame goes to the child in front.
  // The map holds const pointers as keys, hence the casts.
  for (const auto& [form, fw] : windows_) {
    if (fw.sub == w) return static_cast<Form*>(const_cast<Control*>(form));
    if (fw.main != w) continue;
    if (fw.mdiArea && fw.mdiArea->activeSubWindow())
      return formOfFrame(fw.mdiArea->activeSubWindow());
    return static_cast<Form*>(const_cast<Control*>(form));
  }
  return nullptr;
}

void QtBackend::restoreChildFocus(QMdiSubWindow* sub) {
  // Acts only for the active, visible and enabled child window, and only when the focus is not
  // already on a widget inside it. Focus on the frame itself does not count as inside, since no
  // control would get the keys.
  if (sub == nullptr || !sub->isVisible() || !sub->isEnabled()) return;
  if (sub->mdiArea() == nullptr || sub->mdiArea()->activeSubWindow() != sub) return;
  const QWidget* focus = QApplication::focusWidget();
  if (focus != nullptr && focus != sub && sub->isAncestorOf(focus)) return;
  Form* form = formOfFrame(sub);
  if (form == nullptr || !form->isLoaded()) return;
  QWidget* target = nullptr;
  if (Control* active = form->activeControl()) target = widgetOf(*active);
  // Without a usable active control the form's own canvas takes the focus, so keys still reach the
  // form through routeKey.
  if (target == nullptr || !target->isVisible() || !target->isEnabled()) target = widgetOf(*form);
  if (target != nullptr) target->setFocus(Qt::ActiveWindowFocusReason);
}

// ---------------------------------------------------------------------------------------------
// Services

int QtBackend::messageBox(const std::string& text, int style, const std::string& title) {
  // The style number decides icon, buttons, default and escape button in one conversion, and
  // messageAnswer turns the button pressed back into the model's answer. The call blocks in a
  // nested event loop until the box is closed.
  const QtMessageStyle s = toQtMessageStyle(style);
  QString body = toQt(text);
  body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QMessageBox box(s.icon, toQt(title), body, QMessageBox::NoButton, QApplication::activeWindow());
  // Without this Qt guesses the format and would interpret text that looks like markup instead of
  // showing it as written.
  box.setTextFormat(Qt::PlainText);
  for (QMessageBox::StandardButton b : s.buttons) box.addButton(b);
  if (s.defaultButton != QMessageBox::NoButton) box.setDefaultButton(s.defaultButton);
  if (s.escapeButton != QMessageBox::NoButton) box.setEscapeButton(s.escapeButton);
  box.exec();
  QAbstractButton* clicked = box.clickedButton();
  // Closed without a button, the box answers as if the escape button had been chosen.
  if (!clicked) return messageAnswer(s.escapeButton);
  return messageAnswer(box.standardButton(clicked));
}

void QtBackend::endProgram(int exitCode) {
  // At once: no window is asked to close (its close and unload handlers would run again, the
  // save question among them) and no window is torn down one control at a time.
  std::fflush(nullptr);
  std::_Exit(exitCode);
}

bool QtBackend::startProgram(const std::string& path, const std::vector<std::string>& args) {
  return spawnDetached(path, args);
}

FileDialogResult QtBackend::fileDialog(const FileDialogRequest& request) {
  // Entries are listed by name: the dialog's own provider reads a file to tell its type. The
  // listing reaches the dialog's model through the event loop, so setting it before exec() covers
  // every entry.
  // Special files stay out of the view, also once their name was typed.
  // The text typed is one name, quotes and all.
  NameOnlyIconProvider byName;
  OneNameFileDialog dialog(QApplication::activeWindow(), toQt(request.title),
                           pathToQt(request.initDir));
  // The dialog does not take ownership of the provider. byName is declared before the dialog and
  // so is destroyed after it.
  dialog.setIconProvider(&byName);
  dialog.setProxyModel(new ListedEntriesOnly(&dialog));
  dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Only opening with the must-exist flag restricts the choice to existing files; saving, and
  // opening without the flag, accept a new name.
  dialog.setFileMode(!request.save && (request.flags & kOfnFileMustExist)
                         ? QFileDialog::ExistingFile
                         : QFileDialog::AnyFile);
  // Qt asks before overwriting by default, while a request asks for that question with a flag, so
  // its absence has to be turned into an option here.
  if (request.save && !(request.flags & kOfnOverwritePrompt)) {
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  }
  const QStringList filters = toQtFilters(request.filter);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    // Filter indexes count from 1 in requests and results. With three filters, 0 selects the first
    // and 7 the third.
    const int index = std::clamp(request.filterIndex, 1, static_cast<int>(filters.size()));
    dialog.selectNameFilter(filters[index - 1]);
  }
  // A name typed without an extension takes that of the filter in use (before the overwrite
  // question, which then asks about the file really written).
  const auto extensionOf = [&request, &filters](const QString& filter) {
    // A filter that is not in the list passes index 0; otherwise the position is shifted to count
    // from 1.
    const auto i = filters.indexOf(filter);
    return toQt(saveDialogExtension(request.filter, i >= 0 ? static_cast<int>(i) + 1 : 0,
                                    request.defaultExt));
  };
  if (request.save) {
    dialog.setDefaultSuffix(extensionOf(dialog.selectedNameFilter()));
    // The suffix follows the filter while the dialog is open, so a name typed after switching
    // filters gets the extension of the new one.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, &extensionOf](const QString& filter) {
                       dialog.setDefaultSuffix(extensionOf(filter));
                     });
  } else if (!request.defaultExt.empty()) {
    dialog.setDefaultSuffix(toQt(request.defaultExt));
  }
  if (!request.fileName.empty()) dialog.selectFile(pathToQt(request.fileName));
  FileDialogResult result;
  // Every early return below hands back this result with the requested filter index, before
  // cancelled is cleared.
  result.filterIndex = request.filterIndex;
  QString chosen;
  // Repeats until the name chosen can be spelled as a path. Cancelling, or accepting with an empty
  // name, returns at once; a name that fails the check is cleared after the warning, which shows
  // the dialog again.
  while (chosen.isEmpty()) {
    if (dialog.exec() != QDialog::Accepted) return result;
    chosen = dialog.chosenFile();
    if (chosen.isEmpty()) return result;
    if (spellsAsPath(chosen)) break;
    // Never another name than the one chosen: the user picks again or cancels.
    QMessageBox::warning(&dialog, dialog.windowTitle(),
                         QStringLiteral("'%1'\nThe system cannot spell this file name as it is "
                                        "written. Choose another name.")
                             .arg(chosen));
    chosen.clear();
  }
  result.cancelled = false;
  result.fileName = pathFromQt(chosen);
  // When the selected filter is not among those offered, as with an empty filter list, the
  // requested index stays in the result.
  if (const auto i = filters.indexOf(dialog.selectedNameFilter()); i >= 0) {
    result.filterIndex = static_cast<int>(i) + 1;
  }
  if (request.save) {
    // Applied again to the final name, with the filter that was in use when the dialog was
    // accepted, since the dialog's own suffix works on the text typed there.
    result.fileName = withSaveExtension(
        result.fileName,
        saveDialogExtension(request.filter, result.filterIndex, request.defaultExt));
  }
  return result;
}

namespace {

// The room an underlined text takes as drawn: the underline may reach a pixel beyond the advance
// and below the line height.
QRect drawnRect(const QFontMetrics& fm, const QString& text) {
  // The rectangle offered is over a million pixels wide and high, so the text is measured by the
  // word-wrapping layout without its width forcing a wrap.
  return fm.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::TextWordWrap, text);
}

}  // namespace

QtBackend::FontMetricsEntry& QtBackend::metricsOf(const Font& font) {
  // The font asked for last first: a run measures a thousand labels of one font in a row.
  if (lastMetrics_ < fontMetrics_.size()) {
    // An entry fits only with the same twips per pixel, since its font was made for that scale.
    // The index may point past the end after a clear, hence the check before it is used.
    FontMetricsEntry& last = fontMetrics_[lastMetrics_];
    if (last.tpp == tpp_ && last.font == font) return last;
  }
  // The reference returned stays valid only until the next call, which may add an entry and move
  // the vector's storage, or clear it. Callers use it at once and do not keep it.
  for (std::size_t i = 0; i < fontMetrics_.size(); ++i) {
    if (fontMetrics_[i].tpp == tpp_ && fontMetrics_[i].font == font) {
      lastMetrics_ = i;
      return fontMetrics_[i];
    }
  }
  constexpr std::size_t kFontsKept = 16;
  // A seventeenth font empties the whole cache, the stored widths with it. The index taken next is
  // then 0, where the new entry goes.
  if (fontMetrics_.size() >= kFontsKept) fontMetrics_.clear();
  lastMetrics_ = fontMetrics_.size();
  const QFont qfont = toQFont(font, tpp_);
  const QFontMetrics metrics(qfont);
  fontMetrics_.push_back(
      {font, tpp_, metrics, QFontMetricsF(qfont), {}, ValueTextMetrics(qfont), metrics.height()});
  return fontMetrics_.back();
}

// A line's width is the whole pixels its laid-out text takes, as the labels draw it: the advance
// with its fraction rounded up (a rounded advance can be a pixel short of the drawn text).
Twips QtBackend::textWidth(const Font& font, const std::string& text) {
  // Tries the value-text metrics first, then the widths already measured for this font, and only
  // then lays the text out. An advance of 41.2 pixels counts as 42, which is 630 twips at 15 a
  // pixel.
  FontMetricsEntry& entry = metricsOf(font);
  if (!font.underline) {
    if (const std::optional<double> advance = entry.valueTexts.advance(text))
      return static_cast<int>(std::ceil(*advance)) * tpp_;
  }
  if (auto known = entry.widths.find(text); known != entry.widths.end()) return known->second;
  constexpr std::size_t kWidthsKept = 4096;
  // The table is emptied when it holds 4096 texts, so labels with ever-changing values cannot make
  // it grow without end.
  if (entry.widths.size() >= kWidthsKept) entry.widths.clear();
  const QFontMetrics& fm = entry.metrics;
  const QFontMetricsF& exact = entry.exact;
  int widest = 0;
  // The widest line decides. "\r" is removed first so that a "\r\n" break does not add a character
  // to the line before it.
  for (const QString& line : toQt(text).remove(QLatin1Char('\r')).split(QLatin1Char('\n'))) {
    widest = std::max(widest, static_cast<int>(std::ceil(exact.horizontalAdvance(line))));
    // An underline can reach beyond the advance, so the drawn rectangle may widen the result but
    // not narrow it. This is also why the shortcut above skips underlined fonts.
    if (font.underline) widest = std::max(widest, drawnRect(fm, line).width());
  }
  const Twips width = widest * tpp_;
  entry.widths.emplace(text, width);
  return width;
}

Twips QtBackend::textHeight(const Font& font, const std::string& text) {
  const FontMetricsEntry& entry = metricsOf(font);
  const QFontMetrics& fm = entry.metrics;
  // One line without an underline (an auto-size label's value after every pass).
  if (!font.underline && text.find('\n') == std::string::npos) return entry.lineHeight * tpp_;
  // Line breaks are counted, so "a\nb" and "a\n" both take two lines and an empty text takes one.
  const auto lines = std::max<qsizetype>(1, toQt(text).count(QLatin1Char('\n')) + 1);
  int height = static_cast<int>(lines) * fm.height();
  if (font.underline) {
    const QString shown = toQt(text).remove(QLatin1Char('\r'));
    // An empty text has no drawn rectangle to speak of, so a blank stands in for it and the height
    // stays that of an underlined line.
    height =
        std::max(height, drawnRect(fm, shown.isEmpty() ? QStringLiteral(" ") : shown).height());
  }
  return static_cast<double>(height) * tpp_;
}

Twips QtBackend::screenWidth() {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().width() * tpp_ : Services::screenWidth();
}

Twips QtBackend::screenHeight() {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().height() * tpp_ : Services::screenHeight();
}

void QtBackend::doEvents() {
  // A counter and not a flag: a handler run by processEvents may call doEvents again, and the
  // outer call must still count as yielding when the inner one returns. holdsUpdate reads it.
  ++yielding_;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  --yielding_;
}

bool QtBackend::holdsUpdate(QWidget* window, QEvent* event) {
  // A frame of a 60 Hz screen.
  constexpr qint64 kFrameMs = 16;
  // The router filters the application and also each window frame, so one event can come by twice.
  // The second time it must pass as before, or the repaint just allowed would be held.
  if (event == passedUpdate_) return false;
  // Outside doEvents every repaint passes. While yielding, one passes and starts a new frame, and
  // those that follow within 16 ms are held back, so a loop that calls doEvents often does not
  // spend its time painting.
  if (yielding_ == 0 || !yieldFrame_.isValid() || yieldFrame_.elapsed() >= kFrameMs) {
    if (yielding_ > 0) yieldFrame_.start();
    passedUpdate_ = event;
    return false;
  }
  // Qt asks once until the window has repainted: the request is posted again, with the pending
  // region kept, when the frame's time is up.
  QTimer::singleShot(std::max<qint64>(1, kFrameMs - yieldFrame_.elapsed()), window, [window] {
    QCoreApplication::postEvent(window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
  });
  // Answering true makes the event filter swallow the request; the one posted later takes its
  // place.
  return true;
}

void QtBackend::setScreenPointer(int pointer) {
  Services::setScreenPointer(pointer);
  // Qt stacks override cursors. The one set here earlier is taken off before another goes on, so
  // repeated calls keep one entry at most and the default pointer leaves none.
  if (screenPointerSet_) QApplication::restoreOverrideCursor();
  screenPointerSet_ = pointer != kPointerDefault;
  if (screenPointerSet_) QApplication::setOverrideCursor(QCursor(cursorShape(pointer)));
}

double QtBackend::secondsSinceMidnight() {
  // Local time with millisecond resolution, so half a second past one in the morning gives 3600.5.
  // The value falls back to 0 at midnight, which matters to callers that subtract two readings.
  return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

std::string QtBackend::registryValue(const std::string& key, const std::string& valueName) {
  // Only this one key and value are answered; every other request gets an empty string.
  if (key != kSysInfoKey || valueName != "PATH") return "";
  // The first tool found on the search path wins, and its full path is returned. With none
  // installed the answer is empty, as for an unknown key.
  for (const char* tool : kSysInfoTools) {
    const QString path = QStandardPaths::findExecutable(QString::fromLatin1(tool));
    if (!path.isEmpty()) return fromQt(path);
  }
  return "";
}

void QtBackend::beep() { QApplication::beep(); }

// ---------------------------------------------------------------------------------------------
// Timers

void QtBackend::start(Timer& timer, int intervalMs) {
  // The reference is to the map's entry, created as null for a new timer. A timer already known is
  // only restarted with the new interval, so its signal is not connected a second time.
  QTimer*& t = timers_[&timer];
  if (!t) {
    t = new QTimer(router_.get());
    Timer* model = &timer;
    QObject::connect(t, &QTimer::timeout, router_.get(), [this, model] {
      // The model timer's address is looked up before use, so a timeout that comes after stop() or
      // destroyed() has removed the entry does not touch the timer.
      if (timers_.count(model)) model->raiseTimer();
    });
  }
  // Qt fires a timer of interval 0 on every pass of the event loop; intervals of 0 or less become
  // 1 ms instead.
  t->start(std::max(1, intervalMs));
}

void QtBackend::stop(Timer& timer) {
  auto it = timers_.find(&timer);
  if (it == timers_.end()) return;
  it->second->stop();
  // stop() may be called from the timer's own timeout handler, so the QTimer must survive until
  // control is back in the event loop.
  it->second->deleteLater();
  timers_.erase(it);
}

// ---------------------------------------------------------------------------------------------
// Windows

void QtBackend::buildWindow(Form& form) {
  FormWindow fw;
  // Every form gets a canvas for its client area, and the frame around it is either an MDI child
  // window or a main window. Only the canvas is registered as the form's widget; the frame is
  // found through windows_.
  auto* client = new CanvasWidget(*this, form, nullptr);
  QWidget* frame = nullptr;
  if (form.isMdiChild() && mdiArea()) {
    auto* sub = new QMdiSubWindow;
    sub->setWidget(client);
    // Closing is the model's decision, and a hidden form may be shown again, so the frame must not
    // delete itself.
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    mdiArea()->addSubWindow(sub);
    sub->hide();
    fw.sub = sub;
    frame = sub;
  } else {
    auto* main = new QMainWindow;
    main->setCentralWidget(client);
    if (form.isMdiMain()) {
      auto* area = new QMdiArea(client);
      area->setBackground(QColor(128, 128, 128));
      client->setFillChild(area);
      fw.mdiArea = area;
      // A child window that comes back to the front (another one closed) takes the keys.
      QObject::connect(area, &QMdiArea::subWindowActivated, router_.get(),
                       [this](QMdiSubWindow* sub) { restoreChildFocus(sub); });
    }
    fw.main = main;
    frame = main;
  }
  frame->installEventFilter(router_.get());
  // The entry and the canvas are recorded before the first syncWindow call, which looks both up
  // and returns without effect when either is absent.
  windows_[&form] = fw;
  registerWidget(form, client);
  syncWindow(form, Prop::Appearance);
  syncWindow(form, Prop::Caption);
  syncWindow(form, Prop::Geometry);
  rebuildMenuBar(form);
  // Children are built only now that the form's canvas can be found as their parent, and restack
  // puts them in order once all of them exist.
  for (Control* c : form.children()) buildTree(*c);
  restack(form);
}

void QtBackend::syncWindow(Form& form, Prop what) {
  auto it = windows_.find(&form);
  if (it == windows_.end()) return;
  FormWindow& fw = it->second;
  QWidget* frame = fw.sub ? static_cast<QWidget*>(fw.sub) : fw.main;
  QWidget* client = widgetOf(form);
  if (!frame || !client) return;
  // The widget changes below cause resize, move and focus events. While syncing_ is raised,
  // clientResized, routeMove and routeFocusIn ignore them, so the model does not receive its own
  // values back rounded to pixels.
  ++syncing_;
  switch (what) {
    case Prop::Caption:
      frame->setWindowTitle(toQt(form.caption()));
      break;
    case Prop::Appearance: {
      Qt::WindowFlags flags = fw.sub ? Qt::SubWindow : Qt::Window;
      // Only a window of its own becomes a dialog; an MDI child keeps the sub-window type, without
      // which the area would not hold it.
      if (form.borderStyle() == kFormFixedDialog && !fw.sub) flags = Qt::Dialog;
      if (form.borderStyle() == kFormBorderNone) {
        flags |= Qt::FramelessWindowHint;
      } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (form.controlBox()) {
          flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
          if (form.minButton()) flags |= Qt::WindowMinimizeButtonHint;
          if (form.maxButton()) flags |= Qt::WindowMaximizeButtonHint;
        }
      }
      // Setting window flags hides a window, so a visible one is shown again. The geometry case
      // follows because another border changes the limits and the size of the frame.
      const bool shown = frame->isVisible();
      frame->setWindowFlags(flags);
      if (shown) frame->show();
      [[fallthrough]];
    }
    case Prop::Geometry: {
      const QSize size(px(form.width()), px(form.height()));
      const bool sizable = form.borderStyle() == kFormSizable;
      // Equal minimum and maximum sizes keep the user from resizing a form without a sizable
      // border. Both limits are set before the resize, since an old limit would clip the new size.
      client->setMinimumSize(sizable ? QSize(0, 0) : size);
      client->setMaximumSize(sizable ? QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX) : size);
      client->resize(size);
      client->updateGeometry();
      client->update();
      if (fw.sub) {
        fw.sub->resize(fw.sub->sizeHint());
        fw.sub->move(px(form.left()), px(form.top()));
      } else if (form.windowState() == 2) {
        // Maximised: the frame takes the screen's work area at once, also where no window
        // manager maximises it (a virtual X server); the client area then tells the model.
        if (QScreen* screen =
                fw.main->screen() ? fw.main->screen() : QGuiApplication::primaryScreen())
          fw.main->setGeometry(screen->availableGeometry());
      } else {
        // The frame is the client area plus the menu bar; the layout's cached size hint may
        // still hold an earlier size of the client, so it is not asked.
        const int barHeight = fw.main->menuWidget() && !fw.main->menuWidget()->isHidden()
                                  ? fw.main->menuWidget()->sizeHint().height()
                                  : 0;
        // A client area 300 pixels high under a menu bar of 22 makes a window 322 high. A hidden
        // or missing bar adds nothing.
        fw.main->resize(size.width(), size.height() + barHeight);
        fw.main->move(px(form.left()), px(form.top()));
      }
      if (frame->isVisible()) {
        // State 2 is maximised and 1 minimised. A window not yet visible is left alone here, and
        // formShown applies the state when it appears.
        if (form.windowState() == 2) {
          frame->showMaximized();
        } else if (form.windowState() == 1) {
          frame->showMinimized();
        }
      }
      break;
    }
    case Prop::Enabled:
      frame->setEnabled(form.enabled());
      // Disabling took the focus from its controls; enabled again, it takes the keys back.
      if (form.enabled() && fw.sub) restoreChildFocus(fw.sub);
      break;
    case Prop::BackColor:
    case Prop::ForeColor:
      client->update();
      break;
    case Prop::Pointer:
      if (form.mousePointer() == kPointerDefault) {
        client->unsetCursor();
      } else {
        client->setCursor(cursorShape(form.mousePointer()));
      }
      break;
    case Prop::Font:
      client->setFont(toQFont(form.font(), tpp_));
      break;
    default:
      break;
  }
  --syncing_;
}

void QtBackend::paintWindowNow(Form& form) {
  QWidget* frame = windowOf(form);
  if (!frame || !frame->isVisible()) return;
  QWidget* top = frame->window();
  // A window shown a moment ago is on the screen only once the window system has exposed it:
  // wait for that (a short while at most), letting no user input through, then paint it.
  QElapsedTimer waited;
  waited.start();
  // Waits in slices of at most 10 ms and gives up after kExposeWaitMs, so a window that is never
  // exposed cannot block the program. User input stays queued, so no click is handled in the
  // middle of a refresh.
  while (top->windowHandle() && !top->windowHandle()->isExposed() &&
         waited.elapsed() < kExposeWaitMs) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
  }
  frame->repaint();
  // Update requests still queued are delivered now, as the caller may be in a long computation
  // that does not return to the event loop soon.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

void QtBackend::clientResized(CanvasWidget& client) {
  // Only a form's canvas reports its size to the model, and only when the change came from the
  // user or the window system.
  if (syncing_ || !client.model() || client.model()->kind() != Kind::Form) return;
  auto& form = static_cast<Form&>(*client.model());
  const Twips w = client.width() * tpp_, h = client.height() * tpp_;
  // Compared in pixels because twips lose their remainder on the way. At 15 a pixel, a width of
  // 1001 twips shows as 67 pixels, which would come back as 1005; the form keeps its 1001.
  if (px(form.width()) == client.width() && px(form.height()) == client.height()) return;
  ++syncing_;
  form.move(form.left(), form.top(), w, h);
  --syncing_;
  // Sent after syncing_ is lowered again, so what a handler does, such as moving the focus, takes
  // effect in the widgets.
  form.resize.emit();
}

void QtBackend::forgetForm(Form& form) {
  auto it = windows_.find(&form);
  if (it == windows_.end()) return;
  // The entry is copied and erased first, so a nested call for the same form finds nothing and
  // returns. The rest works on the copy.
  FormWindow fw = it->second;
  windows_.erase(it);
  // Ends the wait of a modal formShown call, which then finds the entry gone and leaves the window
  // alone.
  if (fw.modalLoop) fw.modalLoop->quit();
  // Goes through the controls while the form's lists still hold them, and drops the form's own
  // canvas after them.
  forEachUnder(form, [this](Control& c) { dropWidget(&c, false); });
  dropWidget(&form, false);
  std::erase(menuRebuildsPending_, &form);
  if (lastPointerForm_ == &form) lastPointerForm_ = nullptr;
  QWidget* frame = fw.sub ? static_cast<QWidget*>(fw.sub) : fw.main;
  if (frame) {
    frame->hide();
    // The frame disappears at once but is deleted later, because unloading often starts from an
    // event of this very window.
    deleteSoon(frame);
  }
}

// ---------------------------------------------------------------------------------------------
// Observer

void QtBackend::formLoaded(Form& form) {
  // A form that already has a window keeps it; a second one would replace the entry and leave the
  // first without an owner.
  if (windows_.count(&form)) return;
  buildWindow(form);
}

void QtBackend::formUnloaded(Form& form) { forgetForm(form); }

void QtBackend::formShown(Form& form, int modal) {
  auto it = windows_.find(&form);
  if (it == windows_.end()) return;
  QWidget* frame = windowOf(form);
  if (!frame) return;
  ++syncing_;
  if (form.windowState() == 2) {
    frame->showMaximized();
  } else if (form.windowState() == 1) {
    frame->showMinimized();
  } else {
    frame->show();
  }
  // Within an MDI area showing is not enough: the child must be made the active one to get the
  // title highlight and the keys.
  if (it->second.sub && it->second.sub->mdiArea()) {
    it->second.sub->mdiArea()->setActiveSubWindow(it->second.sub);
  }
  frame->raise();
  frame->activateWindow();
  --syncing_;
  // A modal show does not return until the form is hidden, unloaded or destroyed, each of which
  // quits the loop. A form already waiting in such a loop is shown again without a second one.
  if (modal && !it->second.modalLoop) {
    frame->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    // The loop lives on this stack frame, so the stored pointer must not stay behind: the code
    // after exec() clears it when the entry still refers to this loop.
    it->second.modalLoop = &loop;
    loop.exec();
    // The form may be unloaded (and its entry gone) by now.
    auto again = windows_.find(&form);
    if (again != windows_.end() && again->second.modalLoop == &loop) {
      again->second.modalLoop = nullptr;
      if (QWidget* f = windowOf(form)) f->setWindowModality(Qt::NonModal);
    }
  }
}

void QtBackend::formHidden(Form& form) {
  auto it = windows_.find(&form);
  if (it == windows_.end()) return;
  if (QWidget* frame = windowOf(form)) frame->hide();
  // The model has finished with the dialog, so the waiting formShown call may return. The window
  // itself stays for the next show.
  if (it->second.modalLoop) it->second.modalLoop->quit();
}

void QtBackend::created(Control& c) {
  Container* parent = c.parent();
  // A control created before its parent has a widget needs nothing yet: buildWindow builds the
  // whole tree when the form loads.
  if (!parent || !widgetOf(*parent)) return;
  if (c.kind() == Kind::Menu) {
    if (Form* f = c.form()) scheduleMenuRebuild(*f);
    return;
  }
  if (c.windowless()) {
    // Windowless controls have no widget and become items of their parent's canvas.
    if (CanvasWidget* canvas = canvasOf(*parent)) canvas->itemChanged(c, true);
    return;
  }
  if (c.nonVisual()) return;
  buildTree(c);
  restack(*parent);
}

void QtBackend::destroyed(Control* c) {
  // Here c serves as an address to compare and look up; its members are not read, since the
  // control is going away. Each table that may hold that address is cleared, or a later control at
  // the same address would inherit the entry.
  if (c == drawnBox_) drawnBox_ = nullptr;
  std::erase(toolbarFitsPending_, c);
  if (auto t = timers_.find(c); t != timers_.end()) {
    t->second->stop();
    t->second->deleteLater();
    timers_.erase(t);
  }
  if (auto owner = itemOwner_.find(c); owner != itemOwner_.end()) {
    owner->second->itemRemoved(c);
  }
  if (auto a = actions_.find(c); a != actions_.end()) {
    if (QAction* action = a->second) {
      // Deletion waits for the event loop, so the action is hidden first to keep it from being
      // chosen meanwhile.
      action->setVisible(false);
      action->deleteLater();
    }
    actions_.erase(a);
  }
  if (auto w = windows_.find(c); w != windows_.end()) {
    FormWindow fw = w->second;
    windows_.erase(w);
    if (fw.modalLoop) fw.modalLoop->quit();
    QWidget* frame = fw.sub ? static_cast<QWidget*>(fw.sub) : fw.main;
    if (frame) {
      frame->hide();
      deleteSoon(frame);
    }
  }
  dropWidget(c, false);
  if (lastPointerForm_ == c) lastPointerForm_ = nullptr;
}

void QtBackend::giveItemSlot(const Control& c, CanvasWidget& canvas, CanvasWidget::Item& it) {
  std::uint32_t slot = 0;
  // Numbers given back are used again before the table grows. The number goes into both the
  // control and its canvas item, which lets propertyChanged reach the item without searching a
  // map. The table keeps the item's address, so the item must not move until dropItemSlot is
  // called.
  if (!freeItemSlots_.empty()) {
    slot = freeItemSlots_.back();
    freeItemSlots_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(itemSlots_.size());
    itemSlots_.emplace_back();
  }
  itemSlots_[slot] = {&c, &canvas, &it};
  it.backendSlot = slot;
  c.setBackendSlot(slot);
}

void QtBackend::dropItemSlot(const CanvasWidget::Item& it) {
  // Number 0 stands for no slot. An entry that has since been given to another item is left alone,
  // so a stale number cannot free a slot in use. The control keeps its old number, which is why
  // propertyChanged checks the owner.
  if (it.backendSlot == 0 || it.backendSlot >= itemSlots_.size() ||
      itemSlots_[it.backendSlot].item != &it)
    return;
  itemSlots_[it.backendSlot] = {};
  freeItemSlots_.push_back(it.backendSlot);
}

void QtBackend::propertyChanged(Control& c, Prop what) {
  if (c.kind() == Kind::Form) {
    auto& form = static_cast<Form&>(c);
    if (what == Prop::Visible) return;  // formShown / formHidden carry it
    syncWindow(form, what);
    return;
  }
  if (c.kind() == Kind::Menu) {
    syncMenuItem(static_cast<MenuItem&>(c));
    return;
  }
  if (c.windowless()) {
    // Tells the canvas whether the change concerns the text or its layout, as opposed to colour or
    // visibility, for example.
    const bool text = what == Prop::Caption || what == Prop::Font || what == Prop::Appearance ||
                      what == Prop::Geometry;
    // The short way for frequent changes. The number may be out of date, so the slot must still
    // name this control; otherwise the owner map or the parent's canvas is used.
    if (const std::uint32_t slot = c.backendSlot();
        slot != 0 && slot < itemSlots_.size() && itemSlots_[slot].control == &c) {
      itemSlots_[slot].canvas->itemChanged(c, *itemSlots_[slot].item, text);
      return;
    }
    auto owner = itemOwner_.find(&c);
    CanvasWidget* canvas =
        owner != itemOwner_.end() ? owner->second : (c.parent() ? canvasOf(*c.parent()) : nullptr);
    if (!canvas) return;
    canvas->itemChanged(c, text);
    return;
  }
  if (c.nonVisual()) return;
  syncWidget(c, what);
}

void QtBackend::zOrderChanged(Container& parent, Control& moved) {
  if (moved.windowless()) {
    if (CanvasWidget* canvas = canvasOf(parent)) {
      // Windowless controls are ordered by their canvas alone, so no widget has to be restacked.
      canvas->orderChanged();
      canvas->itemChanged(moved, false);
    }
    return;
  }
  restack(parent);
}

void QtBackend::containerChanged(Control& c, Container&) {
  if (c.windowless()) {
    // The old canvas must let go of the item before the new one takes it, or the control would be
    // painted in both places.
    if (auto owner = itemOwner_.find(&c); owner != itemOwner_.end()) {
      owner->second->itemRemoved(&c);
    }
    if (CanvasWidget* canvas = c.parent() ? canvasOf(*c.parent()) : nullptr) {
      canvas->itemChanged(c, true);
    }
    return;
  }
  QWidget* w = widgetOf(c);
  QWidget* newParent = c.parent() ? widgetOf(*c.parent()) : nullptr;
  // A control without a widget gets one if its new parent has one, a control whose new parent has
  // none loses its own, and otherwise the widget moves over.
  if (!w) {
    if (newParent) buildTree(c);
  } else if (!newParent) {
    dropWidget(&c, false);
  } else {
    ++syncing_;
    // Qt hides a widget when its parent changes and puts it at the new parent's origin, so
    // position and visibility are set again from the model.
    w->setParent(newParent);
    syncGeometry(c, w);
    w->setVisible(c.visible());
    --syncing_;
  }
  if (c.parent()) restack(*c.parent());
}

void QtBackend::drawn(PictureBox& box, const DrawOp& op) {
  // Drawing comes in long runs on one picture box, so its canvas is looked up once and kept until
  // another box draws. destroyed() resets the box, since a new one could get the same address.
  if (&box != drawnBox_) {
    drawnBox_ = &box;
    drawnCanvas_ = canvasOf(box);
  }
  if (CanvasWidget* canvas = drawnCanvas_.data()) canvas->drawingAdded(op);
}

void QtBackend::cleared(PictureBox& box) {
  if (CanvasWidget* canvas = canvasOf(box)) canvas->drawingCleared();
}

void QtBackend::repaintRequested(Control& c) {
  // A form is painted before the call returns, while other controls only schedule a repaint.
  if (c.kind() == Kind::Form) {
    paintWindowNow(static_cast<Form&>(c));
    return;
  }
  if (c.windowless()) {
    if (CanvasWidget* canvas = c.parent() ? canvasOf(*c.parent()) : nullptr) {
      canvas->itemChanged(c, false);
    }
  } else if (QWidget* w = widgetOf(c)) {
    // Qt keeps the pixels of every widget, and each control asks for its own repaint when it
    // changes: a refresh of a container repaints the container's own surface (its background,
    // drawing and windowless controls), not the windowed controls standing on it. A graph
    // refreshed after every pass of a run would otherwise repaint all its buttons each time.
    QRegion own(w->rect());
    // Only the areas of visible child widgets are cut out; a hidden child leaves its place to the
    // container, which has to paint it. If the children cover everything, nothing is scheduled.
    for (QObject* child : w->children()) {
      auto* cw = qobject_cast<QWidget*>(child);
      if (cw != nullptr && !cw->isWindow() && cw->isVisible()) own -= cw->geometry();
    }
    if (!own.isEmpty()) w->update(own);
  }
}

void QtBackend::focusChanged(Control*, Control* got) {
  // Focus that came from the widget is already in place, so nothing is done. Otherwise syncing_
  // keeps routeFocusIn from reporting the model's own change back to it.
  if (!got || syncing_) return;
  QWidget* w = widgetOf(*got);
  if (!w || w->hasFocus()) return;
  ++syncing_;
  w->setFocus(Qt::OtherFocusReason);
  --syncing_;
}

void QtBackend::dragStarted(Control& c) {
  Form* form = c.form();
  QWidget* client = form ? widgetOf(*form) : nullptr;
  if (!client) return;
  if (dragOutline_) dragOutline_->deleteLater();
  auto* outline = new DragOutline(client);
  const QRect r(px(c.formLeft()), px(c.formTop()), std::max(1, px(c.width())),
                std::max(1, px(c.height())));
  outline->setGeometry(r);
  // The pointer is known only if the last mouse event belonged to this form; otherwise the drag
  // starts as if the control were held at its centre.
  const QPoint pointer = lastPointerForm_ == form ? lastPointer_.toPoint() : r.center();
  // The distance from the outline's corner to the pointer is kept for the whole drag. With the
  // pointer at (50, 40) and the corner at (30, 30) it is (20, 10), so moving to (80, 60) puts the
  // outline at (60, 50).
  dragOffset_ = pointer - r.topLeft();
  outline->show();
  outline->raise();
  dragOutline_ = outline;
}

void QtBackend::dragEnded(Control&) {
  if (dragOutline_) {
    dragOutline_->hide();
    dragOutline_->deleteLater();
  }
  dragOutline_ = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Input routing

bool QtBackend::toFormTwips(Control& c, QWidget* from, QPointF pos, Twips& x, Twips& y) const {
  QWidget* own = widgetOf(c);
  if (!own) return false;
  // The event may come from an inner part of the control's widget, so its position is first mapped
  // to that widget. At 15 twips a pixel, pixel 10 of a control 600 twips from the form's left is
  // 750.
  const QPointF local = from == own ? pos : from->mapTo(own, pos);
  x = c.formLeft() + local.x() * tpp_;
  y = c.formTop() + local.y() * tpp_;
  return true;
}

void QtBackend::updateHoverCursor(Control& c, QWidget* w, Twips formX, Twips formY) {
  if (c.kind() != Kind::PictureBox && c.kind() != Kind::Frame && c.kind() != Kind::Form) return;
  auto& container = static_cast<Container&>(c);
  // Windowless controls have no widget to carry a cursor, so the container's widget shows the
  // pointer of the one under the mouse. Without a pointer of its own, the control leaves the
  // container's in force.
  Control* hit = container.hitTest(formX - c.formLeft(), formY - c.formTop());
  int pointer = c.mousePointer();
  if (hit && hit != &c && hit->windowless() && hit->mousePointer() != kPointerDefault) {
    pointer = hit->mousePointer();
  }
  const Qt::CursorShape shape = cursorShape(pointer);
  if (pointer == kPointerDefault) {
    // The cursor is touched only when it differs, since this runs on every mouse move. Unsetting
    // it lets the parent's cursor show through again.
    if (w->testAttribute(Qt::WA_SetCursor)) w->unsetCursor();
  } else if (!w->testAttribute(Qt::WA_SetCursor) || w->cursor().shape() != shape) {
    w->setCursor(shape);
  }
}

bool QtBackend::propagated(QEvent::Type type, QPointF globalPos, quint64 time, QWidget* w) {
  // Qt hands an event the child ignored on to its parents; the model saw it already.
  const bool again = lastRouted_.type == type && lastRouted_.globalPos == globalPos &&
                     lastRouted_.time == time && lastRouted_.widget && lastRouted_.widget != w &&
                     w->isAncestorOf(lastRouted_.widget);
  // Only the first sighting is recorded, so each further ancestor is compared with the widget that
  // got the event originally.
  if (!again) lastRouted_ = {type, globalPos, time, w};
  return again;
}

bool QtBackend::routeMouse(QWidget* w, QMouseEvent* e) {
  Control* c = controlOf(w);
  if (!c) return false;
  // Tested before anything reaches the model, or a click on a nested control would count again for
  // each container around it.
  if (propagated(e->type(), e->globalPosition(), e->timestamp(), w)) return false;
  Form* form = c->form();
  if (!form || !form->isLoaded()) return false;
  const Kind kind = c->kind();
  if (nativeMouse(kind)) {
    if (e->type() == QEvent::MouseButtonDblClick &&
        (kind == Kind::ListBox || kind == Kind::TreeView)) {
      c->raiseDblClick();
    }
    return false;
  }
  Twips x = 0, y = 0;
  if (!toFormTwips(*c, w, e->position(), x, y)) return false;
  // Kept in form pixels for dragStarted and for the outline, which is a child of the form's
  // canvas.
  lastPointer_ = QPointF(x / tpp_, y / tpp_);
  lastPointerForm_ = form;
  const int shift = modelShift(e->modifiers());
  // The dispatcher calls run program code that may delete the widget, so it is held by a QPointer
  // and the kind was read beforehand.
  QPointer<QWidget> own = widgetOf(*c);
  auto* button = isButton(kind) ? qobject_cast<QAbstractButton*>(own.data()) : nullptr;
  switch (e->type()) {
    case QEvent::MouseButtonPress: {
      const int b = modelButton(e->button());
      if (!b) return true;
      // The press is consumed below and the Qt button does not see it, so its pressed look is set
      // by hand. This happens before the dispatcher call, after which the button may no longer
      // exist.
      if (button && b == kLeftButton) button->setDown(true);
      input().press(*form, x, y, b, shift);
      break;
    }
    case QEvent::MouseButtonRelease: {
      const int b = modelButton(e->button());
      if (!b) return true;
      if (button && b == kLeftButton) button->setDown(false);
      input().release(*form, x, y, b, shift);
      break;
    }
    case QEvent::MouseButtonDblClick: {
      const int b = modelButton(e->button());
      if (!b) return true;
      if (button && b == kLeftButton) button->setDown(true);
      input().doublePress(*form, x, y, b, shift);
      break;
    }
    case QEvent::MouseMove: {
      input().move(*form, x, y, modelButtons(e->buttons()), shift);
      if (dragOutline_) dragOutline_->move(lastPointer_.toPoint() - dragOffset_);
      // Looks up the control by address only, as a handler may have removed it. While a button is
      // held the cursor stays as it was.
      if (own && e->buttons() == Qt::NoButton && widgets_.count(c)) {
        updateHoverCursor(*c, own, x, y);
      }
      break;
    }
    default:
      return false;
  }
  if (kind == Kind::TextBox) {
    // The editor places the caret itself; the model learns the selection afterwards.
    auto* box = static_cast<TextBox*>(c);
    // Runs after the editor has handled the event, which returning false below allows. By then the
    // control may be gone or the widget may serve another, so both are checked.
    QTimer::singleShot(0, router_.get(), [this, own, box] {
      if (own && controlOf(own) == box) syncTextSelectionToModel(*box);
    });
    return false;
  }
  return true;
}

bool QtBackend::routeKey(QWidget* w, QKeyEvent* e) {
  Control* c = controlOf(w);
  // A key at a window's frame (no control of it has the focus) is the form's.
  if (!c) c = formOfFrame(w);
  if (!c) return false;
  // Keys have no position, so key and modifiers take its place in the comparison.
  if (propagated(e->type(), QPointF(e->key(), e->modifiers()), e->timestamp(), w)) return false;
  Form* form = c->form();
  if (!form || !form->isLoaded()) return false;
  const int code = modelKeyCode(e->key());
  const int shift = modelShift(e->modifiers());
  if (e->type() == QEvent::KeyRelease) {
    // Repeats of a held key arrive as release and press pairs; their releases are skipped, so the
    // program sees one key-up for each key let go.
    if (code && !e->isAutoRepeat()) input().keyUp(*form, code, shift);
    return false;
  }
  QPointer<QWidget> guard = w;
  if (code) input().keyDown(*form, code, shift);
  // The key handler may have removed the widget or unloaded the form; the key is then used up.
  if (!guard || !form->isLoaded()) return true;

  // Read after the key-down handler, so that if it moved the focus the character goes to the
  // control that has it now.
  Control* focused = form->activeControl();
  const QString typed = e->text();
  int ch = -1;
  if (e->key() == Qt::Key_Backspace) {
    ch = kKeyBack;
  } else if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    ch = kKeyReturn;
  } else if (e->key() == Qt::Key_Escape) {
    ch = kKeyEscape;
  } else if (!typed.isEmpty() && typed[0].unicode() >= 32 && typed[0].unicode() != 127) {
    // The cast to unsigned keeps characters above 127 positive: 0xE9 as a signed char would be -23
    // and be taken for no character. Control codes, such as those of Ctrl with a letter, leave ch
    // at -1.
    ch = static_cast<unsigned char>(latin1Char(typed[0]));
  }

  // A text box's characters and edits go through the model, which updates the editor, so most keys
  // are consumed here. The editor itself only gets navigation and tab keys.
  if (focused && focused->kind() == Kind::TextBox) {
    auto& box = static_cast<TextBox&>(*focused);
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    if (ctrl && e->key() == Qt::Key_V) {
      input().paste(box, fromQt(QGuiApplication::clipboard()->text()));
      return true;
    }
    if (ctrl && (e->key() == Qt::Key_C || e->key() == Qt::Key_X)) {
      // With nothing selected the clipboard keeps its contents. Cutting from a locked box copies
      // but does not remove the text.
      if (box.selLength() > 0) QGuiApplication::clipboard()->setText(toQt(box.selText()));
      if (e->key() == Qt::Key_X && !box.locked()) box.setSelText("");
      return true;
    }
    if (ctrl && e->key() == Qt::Key_A) {
      box.setSelStart(0);
      box.setSelLength(static_cast<int>(box.text().size()));
      return true;
    }
    if (e->key() == Qt::Key_Delete) {
      if (!box.locked()) {
        // Without a selection the character after the caret is selected and then removed. A "\r\n"
        // goes as a pair, as half of it would leave a stray character in the text; at the end of
        // the text nothing is selected.
        if (box.selLength() == 0 && box.selStart() < static_cast<int>(box.text().size())) {
          const bool crlf = box.text().compare(box.selStart(), 2, "\r\n") == 0;
          box.setSelLength(crlf ? 2 : 1);
        }
        box.setSelText("");
      }
      return true;
    }
    if (navigationKey(e->key())) {
      QPointer<QWidget> editor = widgetOf(box);
      TextBox* boxPtr = &box;
      QTimer::singleShot(0, router_.get(), [this, editor, boxPtr] {
        if (editor && controlOf(editor) == boxPtr) syncTextSelectionToModel(*boxPtr);
      });
      return false;
    }
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) return false;
    // Escape is a key press for the program but never a character of the text.
    if (ch >= 0 && ch != kKeyEscape) {
      input().typeChar(*form, static_cast<char>(ch));
    } else if (ch == kKeyEscape) {
      int k = kKeyEscape;
      box.raiseKeyPress(k);
    }
    return true;
  }
  if (ch >= 0) input().typeChar(*form, static_cast<char>(ch));
  if (!guard || !form->isLoaded()) return true;
  // Space clicks each of the button kinds, but Enter only a command button. The character has
  // already been sent as a key press by this point.
  if (focused && isButton(focused->kind()) &&
      (e->key() == Qt::Key_Space || (focused->kind() == Kind::CommandButton &&
                                     (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)))) {
    input().clickButton(*focused);
    return true;
  }
  if (focused && (focused->kind() == Kind::ListBox || focused->kind() == Kind::ComboBox ||
                  focused->kind() == Kind::TreeView)) {
    // The widget moves its current item itself; the model follows afterwards.
    QPointer<QWidget> list = widgetOf(*focused);
    Control* model = focused;
    // Deferred for the same reason as the caret: the widget's current item changes only after this
    // filter has let the key through.
    QTimer::singleShot(0, router_.get(), [this, list, model] {
      if (list && controlOf(list) == model) followCurrentItem(*model, list);
    });
    return false;
  }
  // Keys for the remaining kinds with native handling, and keys when nothing has the focus, go on
  // to Qt; the others are used up.
  return focused && !nativeMouse(focused->kind()) ? true : false;
}

void QtBackend::followCurrentItem(Control& c, QWidget* w) {
  if (c.kind() == Kind::ListBox) {
    auto& list = static_cast<ListBox&>(c);
    const int row = static_cast<QListWidget*>(w)->currentRow();
    // A row of -1 means no current item. An index the model already has is not reported, so no
    // second click is raised, and in a multi-select list moving the current row does not choose
    // it.
    if (row >= 0 && row != list.listIndex() && !list.multiSelect()) input().chooseItem(list, row);
  } else if (c.kind() == Kind::ComboBox) {
    auto& combo = static_cast<ComboBox&>(c);
    const int index = static_cast<QComboBox*>(w)->currentIndex();
    if (index >= 0 && index != combo.listIndex()) input().chooseItem(combo, index);
  } else if (c.kind() == Kind::TreeView) {
    auto& tree = static_cast<TreeView&>(c);
    if (QTreeWidgetItem* item = static_cast<QTreeWidget*>(w)->currentItem()) {
      const std::string key = fromQt(item->data(0, Qt::UserRole).toString());
      // The key stored with the item may belong to a node the model has since removed, so it is
      // checked before the click is passed on.
      if (key != tree.selectedKey() && tree.exists(key)) input().clickNode(tree, key);
    }
  }
  // The click handler may have changed the model or dropped the widget, so the widget is looked up
  // afresh before it is synchronised.
  if (QWidget* own = widgetOf(c)) syncKind(c, own);
}

void QtBackend::routeFocusIn(QWidget* w) {
  if (syncing_) return;
  // Only the registered widget itself counts here; parents are not searched, unlike in controlOf.
  auto it = controls_.find(w);
  if (it == controls_.end()) return;
  Control* c = it->second;
  // A form's canvas is not a control that holds the focus, and a control that already has it is
  // not told twice.
  if (c->kind() == Kind::Form || c->hasFocus() || !c->canTakeFocus()) return;
  input().focus(*c);
}

bool QtBackend::routeClose(QWidget* window) {
  for (auto& [form, fw] : windows_) {
    if (fw.main == window || fw.sub == window) {
      // Closing may unload the form and erase its entry, so the loop is left at once without
      // touching the iterator again.
      input().closeForm(*static_cast<Form*>(const_cast<Control*>(form)));
      return true;  // the model hides or keeps the window
    }
  }
  return false;
}

void QtBackend::routeMove(QWidget* window) {
  if (syncing_) return;
  for (auto& [form, fw] : windows_) {
    if (fw.sub != window || form->kind() != Kind::Form) continue;
    const auto& f = static_cast<const Form&>(*form);
    const QPoint place(px(f.left()), px(f.top()));
    // Puts back a child window that the user may not move. The correcting move causes another move
    // event, but the position then matches and it ends there.
    if (!f.movable() && fw.sub->pos() != place && !fw.sub->isMaximized()) fw.sub->move(place);
    return;
  }
}

void QtBackend::syncTextSelectionToModel(TextBox& box) {
  QWidget* w = widgetOf(box);
  if (!w || syncing_) return;
  int start = 0, length = 0;
  if (auto* line = qobject_cast<QLineEdit*>(w)) {
    // A single-line editor's positions are passed on unchanged; those of a multi-line editor are
    // converted because of its line breaks.
    if (line->hasSelectedText()) {
      start = line->selectionStart();
      length = static_cast<int>(line->selectedText().size());
    } else {
      start = line->cursorPosition();
    }
  } else if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
    const QTextCursor cursor = edit->textCursor();
    const int a = widgetToModelPos(box.text(), cursor.selectionStart());
    const int b = widgetToModelPos(box.text(), cursor.selectionEnd());
    start = a;
    // The length is the difference of the converted ends, so each selected line break counts as
    // two characters in the model.
    length = b - a;
  } else {
    return;
  }
  // Nothing is written when the model already agrees, which spares needless change notifications.
  if (start == box.selStart() && length == box.selLength()) return;
  ++syncing_;
  box.setSelStart(start);
  box.setSelLength(length);
  --syncing_;
}

// ---------------------------------------------------------------------------------------------
// EventRouter, DragOutline

bool EventRouter::eventFilter(QObject* watched, QEvent* event) {
  // As a filter on the application this sees the events of all objects; only those of widgets are
  // routed. Returning true swallows an event, false lets the widget have it.
  if (!watched->isWidgetType()) return false;
  auto* w = static_cast<QWidget*>(watched);
  switch (event->type()) {
    case QEvent::UpdateRequest:
      return backend_.holdsUpdate(w, event);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      return backend_.routeMouse(w, static_cast<QMouseEvent*>(event));
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      return backend_.routeKey(w, static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
      backend_.routeFocusIn(w);
      return false;
    case QEvent::Move:
      backend_.routeMove(w);
      return false;
    case QEvent::Close:
      if (backend_.routeClose(w)) {
        // Ignoring the event tells Qt that the window stays open. Whether it goes is decided by
        // the model, which hides or unloads the form.
        event->ignore();
        return true;
      }
      return false;
    default:
      return false;
  }
}

DragOutline::DragOutline(QWidget* parent) : QWidget(parent) {
  // Mouse events pass through to the widgets beneath, so the drag goes on reaching the form while
  // the outline lies under the pointer.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
}

void DragOutline::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(QPen(QColor(64, 64, 64), 2, Qt::DotLine));
  p.setBrush(Qt::NoBrush);
  // The pen is 2 pixels wide and centred on the line, so the rectangle is drawn in by one on each
  // side to keep it from being clipped.
  p.drawRect(rect().adjusted(1, 1, -1, -1));
}

}  // namespace kel::platform
