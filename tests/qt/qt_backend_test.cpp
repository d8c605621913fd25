// The Qt backend, offscreen: real Qt mouse, key and close events on the showcase window reach the
// model in the right order; widgets follow the model; services map onto Qt's dialogs; windowless
// controls repaint only where they changed.
#include "platform/qt/qt_backend.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <memory>

#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_widgets.h"
#include "platform/rounding.h"
#include "qt_test_app.h"
#include "showcase_form.h"

namespace kel::platform {
namespace {

using Log = std::vector<std::string>;

QApplication& app() { return qtTestApp(); }

void settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

void sendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton,
               Qt::MouseButtons held = Qt::NoButton) {
  QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, held, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

void click(QWidget* w, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
  sendMouse(w, QEvent::MouseButtonPress, at, button, button);
  sendMouse(w, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

void sendKey(QWidget* w, int key, const QString& text = QString(),
             Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent down(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(w, &down);
  QKeyEvent up(QEvent::KeyRelease, key, mods, text);
  QApplication::sendEvent(w, &up);
}

class QtBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app();
    backend_ = std::make_unique<QtBackend>();
    input().reset();
    form_ = std::make_unique<ShowcaseForm>();
    form_->load();
    form_->show();
    settle();
    form_->log.clear();
  }
  void TearDown() override {
    if (form_) form_->unload();
    form_.reset();
    releaseUnloadedForms();
    settle();
    backend_.reset();
    settle();
  }

  // The widget that shows c: its own, or its container's for a windowless control.
  QWidget* host(Control& c) {
    return c.windowless() ? backend_->widgetOf(*c.parent()) : backend_->widgetOf(c);
  }
  // A point `offset` pixels into c, in the coordinates of host(c).
  QPoint at(Control& c, QPoint offset) {
    return c.windowless() ? backend_->pixelRect(c).topLeft() + offset : offset;
  }

  // Hides the showcase canvas's windowless children and clears it; the destructor shows again
  // those that were shown, so a drawing test sees only its own calls.
  struct BareCanvas {
    explicit BareCanvas(PictureBox& box) {
      for (Control* c : box.windowlessChildren()) {
        if (c->visible()) shown.push_back(c);
        c->setVisible(false);
      }
      box.cls();
    }
    ~BareCanvas() {
      for (Control* c : shown) c->setVisible(true);
    }
    std::vector<Control*> shown;
  };

  std::unique_ptr<QtBackend> backend_;
  std::unique_ptr<ShowcaseForm> form_;
};

TEST_F(QtBackendTest, WindowsAndWidgetsFollowTheModel) {
  ShowcaseForm& f = *form_;
  QWidget* window = backend_->windowOf(f);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), QStringLiteral(" Graphical Scheme Editor"));
  // Absolute pixel geometry at 15 twips a pixel.
  ASSERT_EQ(backend_->twipsPerPixel(), 15);
  EXPECT_EQ(backend_->widgetOf(f.cmdOK)->geometry(), QRect(496, 288, 80, 25));
  EXPECT_EQ(backend_->widgetOf(f.chkRuler)->parentWidget(), backend_->widgetOf(f.frmOptions));
  // Windowless controls have no widget of their own.
  EXPECT_EQ(backend_->widgetOf(f.lblSigName), nullptr);

  auto* name = qobject_cast<QLineEdit*>(backend_->widgetOf(f.txtName));
  ASSERT_NE(name, nullptr);
  f.txtName.setText("Sig\xe9");
  EXPECT_EQ(name->text(), QString::fromUtf8("Sig\u00e9"));
  auto* log = qobject_cast<QPlainTextEdit*>(backend_->widgetOf(f.txtLog));
  ASSERT_NE(log, nullptr);
  EXPECT_EQ(log->toPlainText(), QStringLiteral("Project opened.\nSignal Sig_A created."));
  EXPECT_TRUE(log->isReadOnly());

  f.cmdOK.setVisible(false);
  EXPECT_FALSE(backend_->widgetOf(f.cmdOK)->isVisibleTo(window));
  f.frmOptions.setEnabled(false);
  EXPECT_FALSE(backend_->widgetOf(f.chkRuler)->isEnabled());
  f.lstSignals.addItem("DATA");
  EXPECT_EQ(qobject_cast<QListWidget*>(backend_->widgetOf(f.lstSignals))->count(), 5);
  f.scrV.setValue(7);
  EXPECT_EQ(qobject_cast<QScrollBar*>(backend_->widgetOf(f.scrV))->value(), 7);
  f.optSlow.setValue(true);
  EXPECT_TRUE(qobject_cast<QRadioButton*>(backend_->widgetOf(f.optSlow))->isChecked());
  EXPECT_FALSE(qobject_cast<QRadioButton*>(backend_->widgetOf(f.optFast))->isChecked());

  // Menus: captions with access keys, shortcuts shown, check marks, hidden pop-up bars.
  QAction* exitAction = backend_->actionOf(f.mnuFileExit);
  ASSERT_NE(exitAction, nullptr);
  EXPECT_EQ(exitAction->text(), QStringLiteral("E&xit\tCtrl+Q"));
  EXPECT_TRUE(backend_->actionOf(f.mnuViewRuler)->isChecked());
  EXPECT_FALSE(backend_->actionOf(f.mnuPopup)->isVisible());
  f.mnuViewRuler.setChecked(false);
  EXPECT_FALSE(backend_->actionOf(f.mnuViewRuler)->isChecked());
  f.mnuFileOpen.setEnabled(false);
  EXPECT_FALSE(backend_->actionOf(f.mnuFileOpen)->isEnabled());
}

TEST_F(QtBackendTest, ClickAndDoubleClickOnWindowlessControls) {
  ShowcaseForm& f = *form_;
  QWidget* canvas = host(f.lblSigName);
  click(canvas, at(f.lblSigName, {3, 3}));
  EXPECT_EQ(f.log, (Log{"lblSigName.MouseDown 1", "lblSigName.MouseUp 1", "lblSigName.Click"}));

  f.log.clear();
  const QPoint p = at(f.imgObject2, {20, 20});
  sendMouse(canvas, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
  sendMouse(canvas, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
  sendMouse(canvas, QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton);
  sendMouse(canvas, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(f.log, (Log{"imgObject2.MouseDown 1", "imgObject2.MouseUp 1", "imgObject2.Click",
                        "imgObject2.DblClick", "imgObject2.MouseUp 1"}));

  // Lines and shapes never take the mouse: a click on the red line goes to the canvas.
  f.log.clear();
  click(canvas, at(f.lineConn2, {0, 60}), Qt::RightButton);
  EXPECT_EQ(f.log, (Log{"picCanvas.MouseDown 2", "picCanvas.MouseUp 2", "picCanvas.Click"}));
}

TEST_F(QtBackendTest, DragAndDropMovesAnOutlineAndDropsOnTheControlUnderThePointer) {
  ShowcaseForm& f = *form_;
  f.imgObject.mouseDown.connect([&](int, int, Twips, Twips) { f.imgObject.drag(1); });
  QWidget* canvas = host(f.imgObject);
  QWidget* client = backend_->widgetOf(f);
  const QPoint start = at(f.imgObject, {10, 10});
  sendMouse(canvas, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
  QWidget* outline = backend_->dragOutline();
  ASSERT_NE(outline, nullptr);
  EXPECT_EQ(outline->size(), backend_->pixelRect(f.imgObject).size());

  const QPoint end = at(f.imgObject2, {30, 30});
  sendMouse(canvas, QEvent::MouseMove, (start + end) / 2, Qt::NoButton, Qt::LeftButton);
  sendMouse(canvas, QEvent::MouseMove, end, Qt::NoButton, Qt::LeftButton);
  // The outline keeps the pointer's place on the dragged picture.
  EXPECT_EQ(outline->pos(), canvas->mapTo(client, end) - QPoint(10, 10));
  sendMouse(canvas, QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(f.log, (Log{"imgObject.MouseDown 1", "imgObject2.DragDrop imgObject"}));
  settle();
  EXPECT_EQ(backend_->dragOutline(), nullptr);
}

TEST_F(QtBackendTest, TypingGoesThroughTheModelInLatin1) {
  ShowcaseForm& f = *form_;
  QWidget* box = backend_->widgetOf(f.txtName);
  click(box, {5, 5});
  ASSERT_TRUE(f.txtName.hasFocus());
  f.log.clear();
  sendKey(box, Qt::Key_A, QStringLiteral("a"));
  EXPECT_EQ(f.log, (Log{"txtName.KeyDown 65", "txtName.KeyPress 97", "txtName.Change a"}));
  sendKey(box, Qt::Key_B, QStringLiteral("b"));
  sendKey(box, Qt::Key_Backspace);
  sendKey(box, Qt::Key_Eacute, QString::fromUtf8("\u00e9"));
  sendKey(box, Qt::Key_unknown, QString::fromUtf8("\u20ac"));  // the euro sign: not Latin-1
  EXPECT_EQ(f.txtName.text(), "a\xe9?");
  EXPECT_EQ(qobject_cast<QLineEdit*>(box)->text(), QString::fromUtf8("a\u00e9?"));
  EXPECT_EQ(f.txtName.selStart(), 3);

  // Delete removes the character after the caret; Home moves the caret in the model too.
  sendKey(box, Qt::Key_Home);
  settle();
  EXPECT_EQ(f.txtName.selStart(), 0);
  sendKey(box, Qt::Key_Delete);
  EXPECT_EQ(f.txtName.text(), "\xe9?");

  // A key handler that drops the character keeps it out of the text.
  f.txtName.keyPress.connect([](int& k) {
    if (k == '|') k = 0;
  });
  sendKey(box, Qt::Key_Bar, QStringLiteral("|"));
  EXPECT_EQ(f.txtName.text(), "\xe9?");
  // Enter in a one-line box reaches the program but adds nothing; the default button clicks.
  f.log.clear();
  sendKey(box, Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(f.txtName.text(), "\xe9?");
  EXPECT_NE(std::find(f.log.begin(), f.log.end(), "cmdOK.Click"), f.log.end());
}

// Lines put in front of a log box and cut off at its end: the editor shows exactly what it showed
// when the whole text was set (also where a CR LF pair spans the new text's end or the cut, with
// a lone CR, and where the cut takes all the old text), the caret at the start and the top in
// view; the model's text, selection and Change are those of setText.
TEST_F(QtBackendTest, TextPutInFrontOfALogShowsAsTheWholeTextWould) {
  ShowcaseForm& f = *form_;
  auto* edit = qobject_cast<QPlainTextEdit*>(backend_->widgetOf(f.txtLog));
  ASSERT_NE(edit, nullptr);
  int changes = 0;
  f.txtLog.change.connect([&changes] { ++changes; });
  // What the editor shows for a model text when the whole text is set.
  auto shownWhole = [](const std::string& text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i)
      if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) plain += text[i];
    QTextDocument document;
    document.setPlainText(QString::fromLatin1(plain.data(), static_cast<qsizetype>(plain.size())));
    return document.toPlainText().toStdString();
  };
  auto prepend = [&](const std::string& front, std::size_t keep) {
    const std::string before = f.txtLog.text();
    std::string expected = front + before;
    if (keep > 0 && expected.size() > keep) expected.resize(keep);
    changes = 0;
    f.txtLog.setSelStart(3);
    f.txtLog.prependText(front, keep);
    SCOPED_TRACE("front \"" + front + "\" keep " + std::to_string(keep));
    EXPECT_EQ(f.txtLog.text(), expected);
    EXPECT_EQ(changes, expected == before ? 0 : 1);
    EXPECT_EQ(f.txtLog.selStart(), 0);
    EXPECT_EQ(edit->toPlainText().toStdString(), shownWhole(expected));
    EXPECT_EQ(edit->textCursor().position(), 0);
  };
  struct Step {
    const char* front;
    std::size_t keep;
  };
  const Step steps[] = {{"Line one.\r\n", 0},
                        {"Line two\r\nin two.\r\n", 40},
                        {"\nZ\r\n", 0},
                        {"Y\r", 0},
                        {"lone\rCR\r\n", 0},
                        {"A\r\nB\r\n", 23},
                        {"\xe9t\xe9\r\n", 200},
                        {"", 5},
                        {"a front longer than what is kept\r\n", 10}};
  for (const Step& step : steps) prepend(step.front, step.keep);
  // The cut between the CR and the LF of a pair.
  f.txtLog.setText("one\r\ntwo\r\nthree\r\n");
  prepend("zero\r\n", std::string("zero\r\none\r\ntwo\r").size());
  prepend("minus\r\n", 0);
  // A log fed a line at a time, its capacity reached early.
  for (int line = 1; line <= 400; ++line) {
    f.txtLog.prependText("Line " + std::to_string(line) + std::string(line % 13, '.') + "\r\n",
                         300);
  }
  ASSERT_EQ(f.txtLog.text().size(), 300u);
  EXPECT_EQ(f.txtLog.text().substr(0, 22), "Line 400..........\r\nLi");
  EXPECT_EQ(edit->toPlainText().toStdString(), shownWhole(f.txtLog.text()));
  settle();
  EXPECT_EQ(edit->verticalScrollBar()->value(), 0);
}

// A window disabled by the press of a gesture (its handler opened a dialog) gets neither the
// release that the pressed control's capture would have taken, nor keys, nor a double-click.
TEST_F(QtBackendTest, ADisabledWindowGetsNoMouseOrKeyInput) {
  ShowcaseForm& f = *form_;
  QWidget* canvas = host(f.lblSigName);
  const QPoint p = at(f.lblSigName, {3, 3});
  f.lblSigName.mouseDown.connect([&](int, int, Twips, Twips) { f.setEnabled(false); });
  sendMouse(canvas, QEvent::MouseButtonPress, p, Qt::RightButton, Qt::RightButton);
  sendMouse(canvas, QEvent::MouseButtonRelease, p, Qt::RightButton, Qt::NoButton);
  EXPECT_EQ(f.log, (Log{"lblSigName.MouseDown 2"}));
  EXPECT_EQ(input().captured(), nullptr);

  f.log.clear();
  sendMouse(canvas, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
  sendMouse(canvas, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
  sendMouse(canvas, QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton);
  sendMouse(canvas, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
  sendKey(canvas, Qt::Key_F5);
  sendKey(backend_->widgetOf(f.txtName), Qt::Key_A, QStringLiteral("a"));
  EXPECT_EQ(f.log, Log{});
  EXPECT_EQ(f.txtName.text(), "");
  f.setEnabled(true);
}

TEST_F(QtBackendTest, MenuChoicesAndPopupMenus) {
  ShowcaseForm& f = *form_;
  QMenu* fileMenu = backend_->actionOf(f.mnuFile)->menu();
  ASSERT_NE(fileMenu, nullptr);
  fileMenu->popup(QPoint(0, 0));
  settle();
  fileMenu->setActiveAction(backend_->actionOf(f.mnuFileOpen));
  sendKey(fileMenu, Qt::Key_Return);
  settle();
  EXPECT_EQ(f.log, (Log{"mnuFileOpen.Click"}));

  // A right click whose handler shows the (hidden) pop-up bar's items; the user picks one.
  f.log.clear();
  f.picCanvas.mouseDown.connect([&](int button, int, Twips, Twips) {
    if (button == kRightButton) f.popupMenu(f.mnuPopup);
  });
  QString shown;
  QTimer::singleShot(0, [&] {
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!popup) return;
    for (QAction* a : popup->actions()) {
      shown += a->text() + QLatin1Char(';');
      if (a->text() == QStringLiteral("Properties...")) popup->setActiveAction(a);
    }
    sendKey(popup, Qt::Key_Return);
  });
  click(host(f.picCanvas), QPoint(300, 200), Qt::RightButton);
  EXPECT_EQ(shown, QStringLiteral("Delete Object;Properties...;"));
  EXPECT_EQ(f.log, (Log{"picCanvas.MouseDown 2", "mnuPopupProps.Click", "picCanvas.MouseUp 2",
                        "picCanvas.Click"}));
}

TEST_F(QtBackendTest, ButtonsListsTreesTabsScrollBarsAndToolbars) {
  ShowcaseForm& f = *form_;
  click(backend_->widgetOf(f.cmdOK), {10, 10});
  EXPECT_EQ(f.log, (Log{"cmdOK.MouseDown 1", "cmdOK.MouseUp 1", "cmdOK.Click"}));

  f.log.clear();
  click(backend_->widgetOf(f.chkRuler), {5, 5});
  EXPECT_EQ(f.chkRuler.value(), 1);
  EXPECT_TRUE(qobject_cast<QCheckBox*>(backend_->widgetOf(f.chkRuler))->isChecked());
  click(backend_->widgetOf(f.optSlow), {5, 5});
  EXPECT_TRUE(f.optSlow.value());
  EXPECT_FALSE(f.optFast.value());
  EXPECT_FALSE(qobject_cast<QRadioButton*>(backend_->widgetOf(f.optFast))->isChecked());
  EXPECT_EQ(f.log, (Log{"chkRuler.MouseDown 1", "chkRuler.MouseUp 1", "chkRuler.Click",
                        "optSlow.MouseDown 1", "optSlow.MouseUp 1", "optSlow.Click"}));

  f.log.clear();
  auto* list = qobject_cast<QListWidget*>(backend_->widgetOf(f.lstSignals));
  click(list->viewport(), list->visualItemRect(list->item(2)).center());
  EXPECT_EQ(f.lstSignals.listIndex(), 2);
  EXPECT_EQ(f.log, (Log{"lstSignals.Click"}));
  // The arrow keys move the selection; the model follows with a Click.
  f.log.clear();
  sendKey(list, Qt::Key_Down);
  settle();
  EXPECT_EQ(f.lstSignals.listIndex(), 3);
  EXPECT_EQ(list->currentRow(), 3);
  EXPECT_EQ(f.log, (Log{"lstSignals.KeyDown 40", "lstSignals.Click"}));

  f.log.clear();
  auto* tree = qobject_cast<QTreeWidget*>(backend_->widgetOf(f.treeLib));
  QTreeWidgetItem* orNode = tree->topLevelItem(0)->child(1);
  ASSERT_EQ(orNode->text(0), QStringLiteral("OR2"));
  click(tree->viewport(), tree->visualItemRect(orNode).center());
  EXPECT_EQ(f.treeLib.selectedKey(), "OR2");
  EXPECT_EQ(f.log, (Log{"treeLib.NodeClick OR2"}));

  f.log.clear();
  QTabBar* tabs = static_cast<TabStripWidget*>(backend_->widgetOf(f.tabPanes))->bar();
  click(tabs, tabs->tabRect(1).center());
  settle();
  EXPECT_EQ(f.tabPanes.selectedIndex(), 2);
  EXPECT_EQ(tabs->currentIndex(), 1);
  EXPECT_EQ(f.log, (Log{"tabPanes.Click"}));

  f.log.clear();
  auto* bar = qobject_cast<QScrollBar*>(backend_->widgetOf(f.scrV));
  click(bar, QPoint(bar->width() / 2, bar->height() - 20));  // the page area below the thumb
  EXPECT_EQ(f.scrV.value(), 5);
  EXPECT_EQ(f.log, (Log{"scrV.Change 5"}));

  f.log.clear();
  auto* toolbar = qobject_cast<QToolBar*>(backend_->widgetOf(f.toolFile));
  QList<QAction*> actions = toolbar->actions();
  ASSERT_EQ(actions.size(), 5);
  QWidget* runButton = toolbar->widgetForAction(actions[4]);
  ASSERT_NE(runButton, nullptr);
  click(runButton, QPoint(runButton->width() / 2, runButton->height() / 2));
  settle();
  EXPECT_EQ(f.toolFile.button(5).value, 1);
  EXPECT_TRUE(toolbar->actions()[4]->isChecked());
  EXPECT_EQ(f.log, (Log{"toolFile.ButtonClick 5"}));

  f.log.clear();
  f.cmbWidth.setFocus();
  auto* combo = qobject_cast<QComboBox*>(backend_->widgetOf(f.cmbWidth));
  sendKey(combo, Qt::Key_Down);
  settle();
  EXPECT_EQ(f.cmbWidth.listIndex(), 1);
  EXPECT_EQ(f.cmbWidth.text(), "8");
  EXPECT_EQ(f.log, (Log{"cmbWidth.KeyDown 40", "cmbWidth.Click"}));
}

TEST_F(QtBackendTest, TimersTickOnTheEventLoopAndDoEventsRunsThem) {
  ShowcaseForm& f = *form_;
  f.tmrHold.setInterval(10);
  f.tmrHold.setTimerEnabled(true);
  QElapsedTimer clock;
  clock.start();
  while (f.log.empty() && clock.elapsed() < 2000) DoEvents();
  EXPECT_EQ(f.log.size(), 1u);
  EXPECT_EQ(f.log.front(), "tmrHold.Timer");
  f.tmrHold.setTimerEnabled(false);
  f.log.clear();
  clock.restart();
  while (clock.elapsed() < 50) DoEvents();
  EXPECT_TRUE(f.log.empty());
}

TEST_F(QtBackendTest, MessageBoxesKeepButtonsIconAndDefault) {
  struct Case {
    int style;
    int key;
    int answer;
    QMessageBox::Icon icon;
  };
  const Case cases[] = {
      {kYesNoCancel + kIconQuestion + kDefaultButton3, Qt::Key_Return, kAnsCancel,
       QMessageBox::Question},
      {kYesNo + kIconExclamation, Qt::Key_Return, kAnsYes, QMessageBox::Warning},
      {kYesNo + kDefaultButton2, Qt::Key_Return, kAnsNo, QMessageBox::NoIcon},
      {kOkOnly + kIconCritical, Qt::Key_Escape, kAnsOk, QMessageBox::Critical},
      {kOkCancel + kIconInformation, Qt::Key_Escape, kAnsCancel, QMessageBox::Information},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      icon = box->icon();
      text = box->text();
      sendKey(box, c.key);
    });
    EXPECT_EQ(services().messageBox("Save changes?\r\nOnly 'Simulation Time' is changed.", c.style,
                                    "Close Application"),
              c.answer);
    EXPECT_EQ(icon, c.icon);
    EXPECT_EQ(text, QStringLiteral("Save changes?\nOnly 'Simulation Time' is changed."));
  }
}

TEST_F(QtBackendTest, FileDialogShowsTheFilterAndReturnsTheChoice) {
  FileDialogRequest request;
  request.save = true;
  request.title = " Save Project As...";
  request.filter = "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|Kelvatra Files (*.tln)|*.tln|";
  request.filterIndex = 3;
  request.fileName = "/tmp/kel-qt-test-project.tln";
  request.flags = kOfnOverwritePrompt;
  QStringList filters;
  QString selected, title;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    filters = dialog->nameFilters();
    selected = dialog->selectedNameFilter();
    title = dialog->windowTitle();
    static_cast<QDialog*>(dialog)->accept();
  });
  const FileDialogResult chosen = services().fileDialog(request);
  EXPECT_EQ(title, QStringLiteral(" Save Project As..."));
  EXPECT_EQ(filters.size(), 3);
  EXPECT_EQ(selected, QStringLiteral("Kelvatra Files (*.tln)"));
  EXPECT_FALSE(chosen.cancelled);
  EXPECT_EQ(chosen.fileName, "/tmp/kel-qt-test-project.tln");
  EXPECT_EQ(chosen.filterIndex, 3);

  QTimer::singleShot(0, [] {
    if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
      dialog->reject();
    }
  });
  EXPECT_TRUE(services().fileDialog(request).cancelled);
}

// A name typed without an extension in a save dialog takes the extension of the filter in use.
TEST_F(QtBackendTest, SaveDialogGivesATypedNameTheFiltersExtension) {
  FileDialogRequest request;
  request.save = true;
  request.filter = "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|Kelvatra Files (*.tln)|*.tln|";
  request.filterIndex = 3;
  const struct {
    int filter;  // the entry the user picks, 0 the preselected one
    const char* returned;
  } cases[] = {
      {0, "/tmp/kel-qt-typed.tln"}, {2, "/tmp/kel-qt-typed.txt"}, {1, "/tmp/kel-qt-typed"}};
  for (const auto& c : cases) {
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      if (c.filter > 0) {
        const QString filter = dialog->nameFilters().at(c.filter - 1);
        dialog->selectNameFilter(filter);
        Q_EMIT dialog->filterSelected(filter);
      }
      dialog->selectFile(QStringLiteral("/tmp/kel-qt-typed"));
      static_cast<QDialog*>(dialog)->accept();
    });
    const FileDialogResult chosen = services().fileDialog(request);
    EXPECT_FALSE(chosen.cancelled) << c.returned;
    EXPECT_EQ(chosen.fileName, c.returned);
  }
}

TEST_F(QtBackendTest, ClosingAWindowAsksTheModel) {
  ShowcaseForm& f = *form_;
  int asked = 0;
  f.queryUnload.connect([&](int& cancel, int mode) {
    ++asked;
    EXPECT_EQ(mode, kUnloadFormControlMenu);
    cancel = asked == 1;  // the first close is refused
  });
  QWidget* window = backend_->windowOf(f);
  QCloseEvent refused;
  QApplication::sendEvent(window, &refused);
  EXPECT_TRUE(f.isLoaded());
  EXPECT_TRUE(window->isVisible());
  QCloseEvent accepted;
  QApplication::sendEvent(window, &accepted);
  EXPECT_FALSE(f.isLoaded());
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(backend_->windowOf(f), nullptr);
}

TEST_F(QtBackendTest, WindowlessChangesRepaintOnlyTheirArea) {
  ShowcaseForm& f = *form_;
  auto* canvas = static_cast<CanvasWidget*>(host(f.lblSigName));
  const QRect before = backend_->pixelRect(f.lblSigName);
  f.lblSigName.move(f.lblSigName.left() + 600, f.lblSigName.top() + 300);
  const QRect after = backend_->pixelRect(f.lblSigName);
  settle();
  const CanvasWidget::PaintStats& stats = canvas->lastPaint();
  EXPECT_TRUE(before.united(after).adjusted(-2, -2, 2, 2).contains(stats.rect));
  EXPECT_GE(stats.itemsPainted, 1);
  EXPECT_LT(stats.itemsPainted, 5);

  // A loaded array element appears where it is placed, once shown.
  ControlArray<Label> labels(f.picCanvas, "lblGP");
  Label& added = labels.load(1);
  added.setCaption("free label");
  added.move(3000, 3000, 1200, 240);
  added.setVisible(true);
  settle();
  EXPECT_TRUE(canvas->lastPaint().rect.intersects(backend_->pixelRect(added)));
  labels.unload(1);
}

// More changes before a paint than are asked for one by one (a segment dragged with its
// branches): the paint covers the rectangle that holds them, not the whole canvas.
TEST_F(QtBackendTest, ManyWindowlessChangesRepaintTheRectangleThatHoldsThem) {
  ShowcaseForm& f = *form_;
  auto* canvas = static_cast<CanvasWidget*>(host(f.lblSigName));
  ControlArray<Label> labels(f.picCanvas, "lblGP");
  constexpr int kMany = 300;
  for (int i = 1; i <= kMany; ++i) {
    Label& label = labels.load(i);
    label.setCaption("x");
    label.move(600 + (i % 20) * 60, 600 + (i / 20) * 60, 45, 45);
    label.setVisible(true);
  }
  settle();
  QRect moved;
  for (int i = 1; i <= kMany; ++i) {
    moved = moved.united(backend_->pixelRect(labels[i]));
    labels[i].setLeft(labels[i].left() + 30);
    moved = moved.united(backend_->pixelRect(labels[i]));
  }
  settle();
  const CanvasWidget::PaintStats& stats = canvas->lastPaint();
  EXPECT_TRUE(moved.adjusted(-2, -2, 2, 2).contains(stats.rect));
  EXPECT_GE(stats.itemsPainted, kMany);
  EXPECT_LT(stats.rect.width(), canvas->width());
  for (int i = 1; i <= kMany; ++i) labels.unload(i);
}

// The pixels of `w` that differ between the screen, once the repaints asked for are done, and `w`
// painted afresh, within the part of `w` that is seen (nothing may stand over it there). A change
// that asked for too small a repaint leaves stale pixels on the screen; a fresh painting has none.
// (Painting afresh goes through the paint event: take the paint figures before.)
int stalePixels(QWidget* w) {
  settle();
  QWidget* top = w->window();
  const QImage screen =
      top->screen()->grabWindow(top->winId()).toImage().convertToFormat(QImage::Format_RGB32);
  const QImage fresh = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRect seen = w->visibleRegion().boundingRect();
  const QPoint origin = w->mapTo(top, QPoint(0, 0));
  if (seen.isEmpty()) {
    ADD_FAILURE() << "nothing of the widget is seen";
    return -1;
  }
  int stale = 0;
  for (int y = seen.top(); y <= seen.bottom(); ++y)
    for (int x = seen.left(); x <= seen.right(); ++x)
      if (screen.pixel(origin + QPoint(x, y)) != fresh.pixel(x, y)) ++stale;
  return stale;
}

// Disabling or enabling a container greys or restores its labels and a frame's caption, and its
// windowed controls: the screen shows exactly that. The canvas repaints its labels, not all its
// items (a run disables the canvas frame, and the whole editor canvas was painted again).
TEST_F(QtBackendTest, EnablingAContainerShowsItsNewLookAndRepaintsOnlyWhatChangesWithIt) {
  ShowcaseForm& f = *form_;
  auto* canvas = static_cast<CanvasWidget*>(host(f.lblSigName));
  struct Case {
    const char* name;
    Control* switched;
    QWidget* watched;
  };
  for (const Case& c : {Case{"picture box", &f.picCanvas, canvas},
                        Case{"frame", &f.frmOptions, backend_->widgetOf(f.frmOptions)},
                        Case{"form", &f, host(f.lblStatus)}}) {
    for (const bool enabled : {false, true}) {
      settle();
      const int paintsBefore = canvas->lastPaint().paints;
      c.switched->setEnabled(enabled);
      settle();
      if (c.switched == &f.picCanvas) {
        EXPECT_GT(canvas->lastPaint().paints, paintsBefore) << c.name;
        EXPECT_LT(canvas->lastPaint().itemsPainted, canvas->itemCount() - 2) << c.name;
      }
      EXPECT_EQ(stalePixels(c.watched), 0) << c.name << (enabled ? " enabled" : " disabled");
    }
  }
}

// A run re-captions the toolbar's time label after every pass, each time with a time not shown
// before. The canvas keeps the images of captions for labels to share, but not one for every
// caption ever shown: over thousands of new captions it holds no more than its budget, and the
// label still shows its latest caption.
TEST_F(QtBackendTest, NewCaptionsWithoutEndKeepBoundedImages) {
  ShowcaseForm& f = *form_;
  auto* canvas = static_cast<CanvasWidget*>(host(f.lblSigName));
  settle();
  // Each image is a few kilobytes: far more of them than the budget holds.
  constexpr int kCaptions = 6000;
  std::size_t mostKept = 0;
  for (int time = 1; time <= kCaptions; ++time) {
    f.lblSigName.setCaption("T=" + std::to_string(1000000 + time * 151));
    canvas->repaint();
    mostKept = std::max(mostKept, canvas->textImageBytes());
  }
  EXPECT_GT(mostKept, CanvasWidget::kTextImageBudget / 2);
  EXPECT_LE(mostKept, CanvasWidget::kTextImageBudget);
  settle();
  EXPECT_EQ(stalePixels(canvas), 0);
}

// A canvas wider than its window: what changes in the part not seen asks for no repaint and
// never widens a repaint of what is seen; brought into view it shows as it is.
TEST_F(QtBackendTest, ChangesOutOfSightRepaintNothingAndShowWhenBroughtIntoView) {
  ShowcaseForm& f = *form_;
  PictureBox& box = f.picCanvas;
  auto* canvas = static_cast<CanvasWidget*>(backend_->widgetOf(box));
  const Twips left = box.left(), width = box.width();
  box.setWidth(f.width() * 3);
  box.zOrder(0);  // in front of the window's other controls: what is seen is what the window holds
  ControlArray<Label> labels(box, "lblGP");
  constexpr int kMany = 200;
  const Twips beyond = f.width() * 3 / 2;  // past the window's right edge
  for (int i = 1; i <= kMany; ++i) {
    Label& label = labels.load(i);
    label.setAutoSize(true);
    label.setCaption("0x" + std::to_string(i));
    label.move(beyond + (i % 10) * 900, 300 + (i / 10) * 150);
    label.setVisible(true);
  }
  settle();
  ASSERT_FALSE(canvas->visibleRegion().boundingRect().intersects(backend_->pixelRect(labels[1])));
  const int paintsBefore = canvas->lastPaint().paints;
  for (int i = 1; i <= kMany; ++i) labels[i].setCaption("0b" + std::to_string(i * 7));
  settle();
  EXPECT_EQ(canvas->lastPaint().paints, paintsBefore);

  f.lblSigName.setCaption("Sig_Z");
  for (int i = 1; i <= kMany; ++i) labels[i].setCaption("Z" + std::to_string(i));
  settle();
  EXPECT_GT(canvas->lastPaint().paints, paintsBefore);
  EXPECT_LT(canvas->lastPaint().rect.width(), 100);
  EXPECT_EQ(stalePixels(canvas), 0);

  // Into view, changed on the way and once shown there.
  box.setLeft(left - beyond);
  for (int i = 1; i <= kMany; ++i) labels[i].setCaption("V" + std::to_string(i));
  EXPECT_EQ(stalePixels(canvas), 0);
  for (int i = 1; i <= kMany; ++i) labels[i].setCaption("W" + std::to_string(i));
  EXPECT_EQ(stalePixels(canvas), 0);
  box.setLeft(left);
  for (int i = 1; i <= kMany; ++i) labels.unload(i);
  box.setWidth(width);
  box.zOrder(1);
  f.lblSigName.setCaption("Sig_A");
}

// A solid rectangle framed in its own colour (the graph ruler's ticks) covers exactly its
// rectangle, at the sizes the ruler uses and a few more; one framed in another colour keeps its
// frame.
TEST_F(QtBackendTest, SolidFramedRectanglesCoverTheirRectangle) {
  ShowcaseForm& f = *form_;
  PictureBox& box = f.picCanvas;
  const BareCanvas bare(box);
  Shape& shape = f.shpDot;
  const double tpp = backend_->twipsPerPixel();
  const Rgb red = rgb(255, 0, 0), blue = rgb(0, 0, 255);
  auto* canvas = static_cast<CanvasWidget*>(backend_->widgetOf(box));
  struct Case {
    int kind, width, height;  // pixels
    Rgb border;
  };
  for (const Case& c : {Case{kShapeRectangle, 3, 3, red}, Case{kShapeRectangle, 3, 12, red},
                        Case{kShapeRectangle, 2, 2, red}, Case{kShapeRectangle, 40, 7, red},
                        Case{kShapeSquare, 9, 5, red}, Case{kShapeRectangle, 6, 6, blue}}) {
    shape.setShape(c.kind);
    shape.setFillStyle(kFillSolid);
    shape.setFillColor(red);
    shape.setBorderColor(c.border);
    shape.setBorderStyle(kBorderSolid);
    shape.setBorderWidth(1);
    shape.move(20 * tpp, 10 * tpp, c.width * tpp, c.height * tpp);
    shape.setVisible(true);
    settle();
    const QImage painted = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QRect r(20, 10, c.width, c.height);
    if (c.kind == kShapeSquare) {
      const int side = std::min(c.width, c.height);
      r = QRect(r.left() + (c.width - side) / 2, r.top() + (c.height - side) / 2, side, side);
    }
    int wrong = 0;
    for (int y = r.top() - 2; y <= r.bottom() + 2; ++y) {
      for (int x = r.left() - 2; x <= r.right() + 2; ++x) {
        const bool frame = x == r.left() || x == r.right() || y == r.top() || y == r.bottom();
        const Rgb want = !r.contains(x, y) ? box.backColor() : frame ? c.border : red;
        if (painted.pixel(x, y) != qRgb(want.r, want.g, want.b)) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0) << c.width << "x" << c.height << " kind " << c.kind;
  }
  shape.setVisible(false);
}

// A picture box's drawing of many short lines (a waveform) paints the pixels of its calls painted
// one by one: touching lines of one pen may be gathered into one, but never across a call of
// another pen, a dashed call, a slanted line or a point.
TEST_F(QtBackendTest, DrawingPaintsThePixelsOfItsCallsOneByOne) {
  ShowcaseForm& f = *form_;
  PictureBox& box = f.picCanvas;
  const BareCanvas bare(box);
  const Rgb black = kBlack, grey = rgb(64, 64, 64), red = rgb(255, 0, 0);
  auto line = [&](double x1, double y1, double x2, double y2, Rgb colour, int width,
                  int style = 0) {
    box.setDrawWidth(width);
    box.setDrawStyle(style);
    box.line(x1, y1, x2, y2, colour);
  };
  // A bus band (upper and lower lines cycle by cycle), a toggling bit, an undefined stretch in
  // dashes, and lines of other pens, slanted lines and points drawn across them.
  for (int cycle = 0; cycle < 30; ++cycle) {
    const double x = 150.0 * cycle;
    line(x, 300, x + 150, 300, black, 2);
    line(x, 480, x + 150, 480, black, 2);
    const double y = cycle % 2 == 0 ? 900 : 720;
    line(x, 720, x, 900, black, 2);
    line(x, y, x + 150, y, black, 2);
    if (cycle % 7 == 3) line(x, 390, x + 150, 390, grey, 1);
    if (cycle % 5 == 0) line(x + 30, 200, x + 30, 1000, red, 1);
    if (cycle % 9 == 4) line(x, 300, x + 150, 480, black, 2);
    if (cycle % 11 == 5) line(x + 60, 300, x + 60, 300, red, 2);
  }
  for (int dash = 0; dash < 12; ++dash) line(dash * 60.0, 1200, dash * 60.0 + 30, 1200, grey, 1);
  line(0, 1350, 4500, 1350, black, 1, 1);
  line(0, 1500, 4500, 1500, black, 2);
  line(1500, 1500, 3000, 1500, black, 2);
  line(600, 1400, 600, 1600, black, 1);
  settle();
  auto* canvas = static_cast<CanvasWidget*>(backend_->widgetOf(box));
  const QImage painted = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);

  QImage expected(painted.size(), QImage::Format_RGB32);
  expected.fill(QColor(box.backColor().r, box.backColor().g, box.backColor().b));
  {
    QPainter p(&expected);
    const double tpp = backend_->twipsPerPixel();
    auto px = [tpp](double t) { return static_cast<int>(roundHalfEven(t / tpp)); };
    for (const DrawOp& op : box.drawing()) {
      p.setPen(QPen(QColor(op.color.r, op.color.g, op.color.b), op.width <= 1 ? 0 : op.width,
                    op.style == 1 ? Qt::DashLine : Qt::SolidLine));
      p.drawLine(px(op.x1), px(op.y1), px(op.x2), px(op.y2));
    }
  }
  // The box's border aside.
  const QRect inside = painted.rect().adjusted(3, 3, -3, -3);
  int differing = 0;
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x)
      if (painted.pixel(x, y) != expected.pixel(x, y)) ++differing;
  EXPECT_EQ(differing, 0);
  box.cls();
}

TEST_F(QtBackendTest, TextMetricsComeFromRealFonts) {
  Font font;
  const Twips wide = services().textWidth(font, "WWWW");
  const Twips narrow = services().textWidth(font, "iiii");
  EXPECT_GT(wide, narrow);
  EXPECT_EQ(std::fmod(wide, 15.0), 0.0);  // whole pixels
  const Twips one = services().textHeight(font, "A");
  EXPECT_EQ(services().textHeight(font, "A\r\nB"), 2 * one);
  EXPECT_EQ(services().textWidth(font, "WWWW\r\ni"), wide);
  font.size = 16.5;
  EXPECT_GT(services().textHeight(font, "A"), one);
  // Auto-size labels measure with the same fonts.
  EXPECT_EQ(form_->lblSigName.width(), services().textWidth(form_->lblSigName.font(), "Sig_A"));
}

// Value texts are measured from their characters and neighbouring pairs, not laid out whole: the
// widths must be those of the laid-out line, in every font kind and size, for every hexadecimal
// value of four digits with its width ending and for mixed texts of the characters it takes.
TEST_F(QtBackendTest, ValueTextWidthsAreThoseOfTheLaidOutLine) {
  const std::string characters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZxbz/ .,-:=()";
  std::vector<std::string> texts;
  const char* digits = "0123456789ABCDEF";
  for (int v = 0; v < 0x10000; v += 13)
    texts.push_back(std::string("0x") + digits[v >> 12] + digits[(v >> 8) & 15] +
                    digits[(v >> 4) & 15] + digits[v & 15] + "/16");
  std::uint32_t seed = 12345;
  for (int k = 0; k < 2000; ++k) {
    std::string text;
    seed = seed * 1103515245u + 12345u;
    const std::size_t length = 1 + (seed >> 16) % 14;
    for (std::size_t i = 0; i < length; ++i) {
      seed = seed * 1103515245u + 12345u;
      text += characters[(seed >> 16) % characters.size()];
    }
    texts.push_back(text);
  }
  struct FontCase {
    const char* name;
    double size;
    bool bold, italic;
  };
  for (const FontCase& c :
       {FontCase{"MS Sans Serif", 8.25, false, false}, FontCase{"Arial", 10, true, false},
        FontCase{"Courier New", 9, false, false}, FontCase{"Times New Roman", 12, false, true},
        FontCase{"Tahoma", 14, true, true}}) {
    Font font;
    font.name = c.name;
    font.size = c.size;
    font.bold = c.bold;
    font.italic = c.italic;
    const double tpp = backend_->twipsPerPixel();
    const QFontMetricsF exact(toQFont(font, tpp));
    int differing = 0;
    for (const std::string& text : texts) {
      const Twips expected = std::ceil(exact.horizontalAdvance(QString::fromStdString(text))) * tpp;
      if (services().textWidth(font, text) != expected) ++differing;
    }
    EXPECT_EQ(differing, 0) << c.name;
  }
}

// A main window with a child window inside it, and a modal dialog window.
class MainWindowForm : public Form {
 public:
  MainWindowForm() : Form("frmMDI") {
    setMdiMain(true);
    setCaption("Kelvatra");
    move(0, 0, 12000, 9000);
  }
  MenuItem mnuFile{*this, "mnuFile", "&File"};
  MenuItem mnuFileExit{mnuFile, "mnuFileExit", "E&xit"};
};
class ChildForm : public Form {
 public:
  ChildForm() : Form("frmGE") {
    setMdiChild(true);
    setBorderStyle(kFormFixedSingle);
    setControlBox(false);
    setCaption(" Graphical Scheme Editor");
    move(150, 150, 6000, 4500);
  }
  PictureBox picHW{*this, "picHW"};
};
class DialogForm : public Form {
 public:
  DialogForm() : Form("frmDialog") {
    setBorderStyle(kFormFixedDialog);
    move(1500, 1500, 4500, 3000);
    OKButton.move(3000, 2400, 1200, 375);
    OKButton.setCaption("OK");
  }
  CommandButton OKButton{*this, "OKButton"};
};

TEST_F(QtBackendTest, ChildWindowsLiveInTheMainWindowAndModalWindowsWait) {
  MainWindowForm main;
  main.load();
  main.show();
  ChildForm child;
  child.load();
  child.show();
  settle();
  auto* frame = qobject_cast<QMainWindow*>(backend_->windowOf(main));
  ASSERT_NE(frame, nullptr);
  auto* sub = qobject_cast<QMdiSubWindow*>(backend_->windowOf(child));
  ASSERT_NE(sub, nullptr);
  ASSERT_NE(sub->mdiArea(), nullptr);
  EXPECT_TRUE(frame->isAncestorOf(sub));
  EXPECT_EQ(sub->windowTitle(), QStringLiteral(" Graphical Scheme Editor"));
  EXPECT_FALSE(sub->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(backend_->widgetOf(child)->size(), QSize(400, 300));
  EXPECT_EQ(backend_->widgetOf(child.picHW)->parentWidget(), backend_->widgetOf(child));

  // A modal window: show(1) returns once the window is hidden (here by its OK button).
  DialogForm dialog;
  dialog.OKButton.click.connect([&] { dialog.hide(); });
  bool wasVisible = false;
  // The timers go with this test: the guard dies before the dialog does.
  QObject guard;
  QTimer::singleShot(0, &guard, [&] {
    QWidget* w = backend_->windowOf(dialog);
    wasVisible = w && w->isVisible() && w->isModal();
    click(backend_->widgetOf(dialog.OKButton), {5, 5});
  });
  QTimer::singleShot(3000, &guard,
                     [&] { dialog.hide(); });  // ends the wait if the click went astray
  dialog.show(1);
  EXPECT_TRUE(wasVisible);
  EXPECT_FALSE(dialog.visible());
  EXPECT_FALSE(backend_->windowOf(dialog)->isVisible());
  dialog.unload();
  child.unload();
  main.unload();
}

// A window unloaded while the backend keeps painting its labels, released only after its
// widgets were deleted: destroying its windowless controls must not reach the deleted widget.
class LabelledForm : public Form {
 public:
  LabelledForm() : Form("frmLabelled") {
    move(0, 0, 3000, 2000);
    lblTitle.move(100, 100, 1500, 300);
    lblTitle.setCaption("Title");
  }
  Label lblTitle{*this, "lblTitle"};
};

TEST_F(QtBackendTest, AWindowReleasedAfterItsWidgetsWentDestroysItsLabelsSafely) {
  auto child = std::make_unique<LabelledForm>();
  child->load();
  child->show();
  settle();
  child->unload();
  settle();  // the deferred deletion of the window's widgets runs here
  child.reset();
  SUCCEED();
}

// This platform has no registry: the system-information tool's path is the first such tool found
// on the search path.
TEST_F(QtBackendTest, SystemInformationToolIsFoundOnTheSearchPath) {
  const std::string key = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
  const QByteArray savedPath = qgetenv("PATH");
  const QString folder = QDir::tempPath() + QStringLiteral("/kel_sysinfo_%1").arg(getpid());
  QDir().mkpath(folder);
  qputenv("PATH", folder.toLocal8Bit());
  EXPECT_EQ(backend_->registryValue(key, "PATH"), "");
  QFile tool(folder + QStringLiteral("/hardinfo"));
  ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
  tool.write("#!/bin/sh\n");
  tool.close();
  tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(backend_->registryValue(key, "PATH"), fromQt(folder) + "/hardinfo");
  EXPECT_EQ(backend_->registryValue(key, "Other"), "");
  EXPECT_EQ(backend_->registryValue("HKEY_LOCAL_MACHINE\\SOFTWARE\\Other", "PATH"), "");
  qputenv("PATH", savedPath);
  QDir(folder).removeRecursively();
}

TEST(QtConversions, TextsCrossAsLatin1) {
  app();
  EXPECT_EQ(toQt("Gr\xfc\xdf"), QString::fromUtf8("Gr\u00fc\u00df"));
  EXPECT_EQ(fromQt(QString::fromUtf8("Gr\u00fc\u00df \u20ac \u0436")), "Gr\xfc\xdf ? ?");
  EXPECT_EQ(fromQt(toQt(std::string("\x01\x7f\xa0\xff", 4))), std::string("\x01\x7f\xa0\xff", 4));
}

TEST(QtConversions, FileDialogFilters) {
  struct Case {
    std::string filter;
    QStringList expected;
  };
  const Case cases[] = {
      {"All Files (*.*)|*.*|Text Files (*.txt)|*.txt|Kelvatra Files (*.tln)|*.tln|",
       {"All Files (*)", "Text Files (*.txt)", "Kelvatra Files (*.tln)"}},
      {"Pictures|*.bmp;*.ico", {"Pictures (*.bmp *.ico)"}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filter);
    EXPECT_EQ(toQtFilters(c.filter), c.expected);
  }
}

// Writes the showcase window to the PNG named by KEL_SCREENSHOT (scripts/screenshot-qt runs it
// under a virtual X server); skipped otherwise.
TEST(QtScreenshot, SavesTheShowcaseWindow) {
  const QString path = qEnvironmentVariable("KEL_SCREENSHOT");
  if (path.isEmpty()) GTEST_SKIP() << "KEL_SCREENSHOT not set";
  app();
  QtBackend backend;
  ShowcaseForm form;
  form.load();
  form.show();
  form.txtName.setText("Sig_A");
  form.lstSignals.setListIndex(1);
  form.tmrHold.setInterval(0);
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 500) QCoreApplication::processEvents();
  QWidget* window = backend.windowOf(form);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->grab().save(path));
  form.unload();
}

}  // namespace
}  // namespace kel::platform
