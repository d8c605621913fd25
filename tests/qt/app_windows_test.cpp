// The real program's windows on the Qt backend, offscreen: start-up shows the splash inside a
// main window that fills the screen, then the editor window; the menu bar holds the seven menus;
// Help > About and Help > Help show their windows where a user sees them. With KEL_SCREENSHOT_DIR
// set (scripts/screenshot-app runs them under a virtual X server) the tests also save what the
// screen shows at each step.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QWidgetAction>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/closing.h"
#include "app/frm_about.h"
#include "app/frm_help.h"
#include "app/frm_mdi.h"
#include "app/startup.h"
#include "app/startup_values.h"
#include "app/ui_state.h"
#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "design/object_insert.h"
#include "editor/diagnostics_dump.h"
#include "editor/editor_modes.h"
#include "editor/frm_ge.h"
#include "editor/hold_timer.h"
#include "editor/label_editing.h"
#include "editor/popup_menus.h"
#include "files/project_reader.h"
#include "files/project_state.h"
#include "platform/input.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_icon.h"
#include "program_fixture.h"
#include "qt_test_app.h"
#include "render/line_colours.h"
#include "render/screen_restore.h"
#include "render/selected_line_table.h"
#include "signals/move_signal_press.h"
#include "signals/new_signal_create.h"
#include "signals/new_signal_record.h"
#include "signals/screen_teardown.h"
#include "simulation/run_control.h"

namespace kel::platform {
namespace {

// The window covers the screen's work area (but for the frame that the platform may add).
void expectFillsTheScreen(const QWidget& window) {
  const QRect screen = window.screen()->availableGeometry();
  EXPECT_GE(window.width(), screen.width() - 8);
  EXPECT_GE(window.height(), screen.height() - 8);
  EXPECT_LE(std::abs(window.x() - screen.x()), 4);
  EXPECT_LE(std::abs(window.y() - screen.y()), 4);
}

// A caption as drawn: the mnemonic marks gone, line breaks kept.
QString shownCaption(const std::string& caption) {
  QString text = toQt(caption);
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  text.remove(QLatin1Char('\r'));
  return text;
}

// The captions of a window's controls (and of the controls within them) that do not fit: a
// label's text, wrapped at its width, must fit its rectangle; a button's caption must fit between
// its frame, a check or option box's beside its mark, a frame's title above its border.
void collectCutCaptions(const QtBackend& backend, const Control& control,
                        std::vector<std::string>& cut) {
  const auto report = [&](const std::string& caption, int need, int room) {
    cut.push_back(control.name() + "(" + std::to_string(control.index()) + ") \"" + caption +
                  "\": needs " + std::to_string(need) + " px, has " + std::to_string(room));
  };
  if (const auto* label = dynamic_cast<const Label*>(&control);
      label != nullptr && !label->caption().empty()) {
    const QFontMetrics metrics(toQFont(label->font(), backend.twipsPerPixel()));
    const QRect room(0, 0, backend.px(label->width()), backend.px(label->height()));
    const QRect need = metrics.boundingRect(room.adjusted(0, 0, 0, 1000), Qt::TextWordWrap,
                                            shownCaption(label->caption()));
    if (need.width() > room.width()) report(label->caption(), need.width(), room.width());
    if (need.height() > room.height()) report(label->caption(), need.height(), room.height());
  }
  QWidget* widget = backend.widgetOf(control);
  if (auto* button = qobject_cast<QPushButton*>(widget); button && !button->text().isEmpty()) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect room =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const int need = button->fontMetrics().horizontalAdvance(shownCaption(fromQt(option.text)));
    if (need > room.width()) report(fromQt(button->text()), need, room.width());
  }
  const auto checkMark = [&](QAbstractButton* box, QStyle::SubElement contents) {
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    const QRect room = box->style()->subElementRect(contents, &option, box);
    const int need = box->fontMetrics().horizontalAdvance(shownCaption(fromQt(option.text)));
    if (need > room.width()) report(fromQt(box->text()), need, room.width());
  };
  if (auto* box = qobject_cast<QCheckBox*>(widget); box && !box->text().isEmpty())
    checkMark(box, QStyle::SE_CheckBoxContents);
  if (auto* box = qobject_cast<QRadioButton*>(widget); box && !box->text().isEmpty())
    checkMark(box, QStyle::SE_RadioButtonContents);
  if (auto* frame = qobject_cast<QGroupBox*>(widget); frame && !frame->title().isEmpty()) {
    const int need = frame->fontMetrics().horizontalAdvance(frame->title()) + 16;
    if (need > frame->width()) report(fromQt(frame->title()), need, frame->width());
  }
  if (const auto* container = dynamic_cast<const Container*>(&control)) {
    for (const Control* child : container->children()) collectCutCaptions(backend, *child, cut);
  }
}

class AppWindowsTest : public ProgramOnQt {
 protected:
  QMainWindow* mainWindow() { return qobject_cast<QMainWindow*>(backend_->windowOf(*frmMDI)); }
  QMdiSubWindow* childWindow(const Form& form) {
    return qobject_cast<QMdiSubWindow*>(backend_->windowOf(form));
  }
  // Starts the program and lets the first timer tick close the splash.
  void startAndIdle() {
    RunKelvatra({});
    ASSERT_TRUE(runEventsUntil([] { return globSplashDone == -1; }));
    runEventsUntil([] { return false; }, 50);
  }
  void chooseMenuItem(MenuItem& item) {
    QAction* action = backend_->actionOf(item);
    ASSERT_NE(action, nullptr) << item.name();
    ASSERT_TRUE(action->isEnabled()) << item.name();
    action->trigger();
  }
};

TEST_F(AppWindowsTest, StartUpShowsTheSplashInAScreenWideMainWindowThenTheEditor) {
  RunKelvatra({});
  QMainWindow* main = mainWindow();
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(main->isVisible());
  EXPECT_EQ(main->windowTitle(), QStringLiteral(" Kelvatra  -  v1.0.0"));
  // Maximised: the frame takes the screen's work area even where nothing maximises it for us.
  expectFillsTheScreen(*main);

  QStringList menus;
  for (QAction* a : main->menuBar()->actions()) {
    if (a->isVisible()) menus << a->text();
  }
  EXPECT_EQ(menus,
            QStringList({"File", "Edit", "View", "Project", "Simulation", "Window", "Help"}));

  // The splash stands painted inside the main window before the timer closes it.
  QMdiSubWindow* splash = childWindow(*frmAbout);
  ASSERT_NE(splash, nullptr);
  EXPECT_TRUE(splash->isVisible());
  EXPECT_EQ(splash->mdiArea(), main->findChild<QMdiArea*>());
  EXPECT_EQ(backend_->widgetOf(*frmAbout)->size(), QSize(663, 293));
  EXPECT_EQ(splash->pos(), QPoint(217, 133));
  QMdiSubWindow* editor = childWindow(*frmGE);
  ASSERT_NE(editor, nullptr);
  EXPECT_FALSE(editor->isVisible());
  EXPECT_FALSE(backend_->widgetOf(frmAbout->cmdOK)->isVisible());
  saveScreen("splash");

  ASSERT_TRUE(runEventsUntil([] { return frmAbout.ifLoaded() == nullptr; }));
  runEventsUntil([] { return false; }, 50);
  EXPECT_TRUE(editor->isVisible());
  EXPECT_EQ(editor->mdiArea()->activeSubWindow(), editor);
  EXPECT_EQ(backend_->widgetOf(*frmGE)->size(),
            QSize(backend_->px(frmGE->width()), backend_->px(frmGE->height())));
  expectFillsTheScreen(*main);
  saveScreen("main-window");
}

// The six mode buttons show side by side, none pushed into the toolbar's overflow.
TEST_F(AppWindowsTest, TheModeToolbarShowsEveryModeButton) {
  RunKelvatra({});
  ASSERT_TRUE(runEventsUntil([] { return frmAbout.ifLoaded() == nullptr; }));
  auto* bar = qobject_cast<QToolBar*>(backend_->widgetOf(frmGE->toolEditorMode));
  ASSERT_NE(bar, nullptr);
  int shown = 0;
  for (QAction* action : bar->actions()) {
    if (action->icon().isNull()) continue;
    const QWidget* button = bar->widgetForAction(action);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible()) << action->toolTip().toStdString();
    EXPECT_LE(button->geometry().right(), bar->width()) << action->toolTip().toStdString();
    ++shown;
  }
  EXPECT_EQ(shown, 6);
}

// The library pane's narrow strip (the same width on every screen) shows its three tabs whole.
TEST_F(AppWindowsTest, TheLibraryPaneShowsItsThreeTabsWhole) {
  RunKelvatra({});
  ASSERT_TRUE(runEventsUntil([] { return frmAbout.ifLoaded() == nullptr; }));
  {
    const TabStrip* strip = &frmGE->tabLibHier;
    const QTabBar* bar = backend_->widgetOf(*strip)->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->count(), strip->tabCount());
    for (int tab = 0; tab < bar->count(); ++tab) {
      EXPECT_LE(bar->tabRect(tab).right(), bar->width()) << bar->tabText(tab).toStdString();
      EXPECT_GE(bar->tabRect(tab).width(), bar->fontMetrics().horizontalAdvance(bar->tabText(tab)))
          << bar->tabText(tab).toStdString();
    }
  }
}

// A click on a palette picture in the real window reaches the palette: one placement asked for and
// the picture framed until the hold timer's tick. The trees show their node pictures as icons.
TEST_F(AppWindowsTest, ThePaletteTakesAClickAndTheTreesShowNodePictures) {
  RunKelvatra({});
  ASSERT_TRUE(runEventsUntil([] { return frmAbout.ifLoaded() == nullptr; }));
  FrmGE& editor = *frmGE;
  ASSERT_TRUE(runEventsUntil([&editor] { return !editor.TimerHold.running(); }));
  auto* tree = qobject_cast<QTreeWidget*>(backend_->widgetOf(editor.treeLHLibList));
  ASSERT_NE(tree, nullptr);
  ASSERT_GT(tree->topLevelItemCount(), 0);
  EXPECT_FALSE(tree->topLevelItem(0)->icon(0).isNull());
  EXPECT_FALSE(tree->topLevelItem(0)->child(0)->icon(0).isNull());

  input().clickTab(editor.tabLibHier, 2);  // "L.Images"
  runEventsUntil([] { return false; }, 20);
  const std::int32_t objectsBefore = T_Object.live();
  Image& picture = editor.imgLHLibList[1];
  QWidget* palette = backend_->widgetOf(editor.picLHLibList);
  ASSERT_NE(palette, nullptr);
  const QPoint at = backend_->pixelRect(picture).center();
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(type, QPointF(at), QPointF(palette->mapToGlobal(at)), Qt::LeftButton,
                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(palette, &e);
  }
  ASSERT_EQ(T_Object.live(), objectsBefore + 1);
  EXPECT_EQ(T_Object[T_Object_LastIDX].ID_T_TObj, 106);
  EXPECT_EQ(picture.borderStyle(), 1);
  EXPECT_TRUE(runEventsUntil([&picture] { return picture.borderStyle() == 0; }));
}

// The editor window is fixed inside the main window: no close, minimise or maximise button, and
// neither the window manager's close nor a move of its title bar takes it away.
TEST_F(AppWindowsTest, TheEditorWindowCannotBeClosedMinimisedMaximisedOrMoved) {
  RunKelvatra({});
  ASSERT_TRUE(runEventsUntil([] { return frmAbout.ifLoaded() == nullptr; }));
  QMdiSubWindow* editor = childWindow(*frmGE);
  ASSERT_NE(editor, nullptr);
  const Qt::WindowFlags flags = editor->windowFlags();
  for (Qt::WindowType hint : {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                              Qt::WindowMaximizeButtonHint, Qt::WindowSystemMenuHint})
    EXPECT_FALSE(flags.testFlag(hint)) << hint;

  EXPECT_FALSE(editor->close());
  runEventsUntil([] { return false; }, 20);
  EXPECT_TRUE(frmGE.isLoaded());
  EXPECT_TRUE(editor->isVisible());

  const QPoint place = editor->pos();
  editor->move(place + QPoint(40, 30));
  runEventsUntil([] { return false; }, 20);
  EXPECT_EQ(editor->pos(), place);
}

TEST_F(AppWindowsTest, NextClockAndRunStandInRoomLeftOnTheSimulationToolbar) {
  startAndIdle();
  auto* bar = qobject_cast<QToolBar*>(backend_->widgetOf(frmGE->toolSimul));
  ASSERT_NE(bar, nullptr);
  QWidget* strip = bar->parentWidget();
  for (int index : {0, 1}) {
    const QRect button = backend_->widgetOf(frmGE->cmdSimul[index])->geometry();
    for (QAction* action : bar->actions()) {
      QWidget* shown = bar->widgetForAction(action);
      if (!action->isVisible() || !shown || qobject_cast<QWidgetAction*>(action)) continue;
      const QRect place(shown->mapTo(strip, QPoint(0, 0)), shown->size());
      EXPECT_FALSE(place.intersects(button)) << index << " " << action->toolTip().toStdString();
    }
  }
}

// ctest runs this also with a font set-up that lacks the look-alike fonts
// (tests/qt/data/fonts-without-lookalikes.conf): the captions must fit either way.
TEST_F(AppWindowsTest, EveryCaptionOfTheMainAndEditorWindowsFitsItsControl) {
  startAndIdle();
  std::vector<std::string> cut;
  collectCutCaptions(*backend_, *frmMDI, cut);
  collectCutCaptions(*backend_, *frmGE, cut);
  // The notice shown while the simulation is not kept up to date.
  frmMDI->mnu_Simulation_ReConfigOnOff.raiseMenuClick();
  collectCutCaptions(*backend_, frmGE->lblToolbar[3], cut);
  runEventsUntil([] { return false; }, 100);
  saveScreen("reconfiguration-notice");
  frmMDI->mnu_Simulation_ReConfigOnOff.raiseMenuClick();
  EXPECT_TRUE(cut.empty())
      << QFontInfo(toQFont(Font{}, backend_->twipsPerPixel())).family().toStdString() << ":\n"
      << ::testing::PrintToString(cut);
}

TEST_F(AppWindowsTest, EveryWindowShowsTheProgramsOwnIcon) {
  const QImage ours = applicationIcon().pixmap(32).toImage();
  ASSERT_FALSE(ours.isNull());
  EXPECT_EQ(ours.pixelColor(16, 4), QColor(0x1F, 0x4E, 0x8C));  // the tile
  EXPECT_EQ(ours.pixelColor(10, 9), QColor(Qt::white));         // the gate
  startAndIdle();
  chooseMenuItem(frmMDI->mnu_HelpAbout);
  QMainWindow* main = mainWindow();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->windowIcon().pixmap(32).toImage(), ours);
  const QList<QMdiSubWindow*> children = main->findChild<QMdiArea*>()->subWindowList();
  EXPECT_GE(children.size(), 2);  // the editor window and About
  for (QMdiSubWindow* child : children)
    EXPECT_EQ(child->windowIcon().pixmap(32).toImage(), ours) << child->windowTitle().toStdString();
}

TEST_F(AppWindowsTest, MenusOpenWithTheirItems) {
  startAndIdle();
  QMainWindow* main = mainWindow();
  ASSERT_NE(main, nullptr);
  QMenu* file = nullptr;
  for (QAction* a : main->menuBar()->actions()) {
    if (a->text() == QStringLiteral("File")) file = a->menu();
  }
  ASSERT_NE(file, nullptr);
  main->menuBar()->setActiveAction(file->menuAction());
  ASSERT_TRUE(runEventsUntil([&] { return file->isVisible(); }));
  QStringList items;
  for (QAction* a : file->actions()) items << (a->isSeparator() ? QStringLiteral("-") : a->text());
  EXPECT_EQ(items, QStringList({"New Project", "-", "Open Project...", "-", "Save Project",
                                "Save Project As...", "-", "Exit"}));
  // Opening the menu re-decided Save Project: nothing to save after start-up.
  EXPECT_FALSE(backend_->actionOf(frmMDI->mnu_File_SaveProject)->isEnabled());
  runEventsUntil([] { return false; }, 100);
  saveScreen("menu-file");
  file->close();
}

// The signal pop-up menu over the opened showcase after a right press on the counter's word, as
// the press prepares it, and the in-place editor over the word's name label.
TEST_F(AppWindowsTest, SignalPopUpAndInPlaceNameEditOverTheShowcase) {
  startAndIdle();
  ImEx_ImportProject(KEL_SOURCE_DIR "/tests/data/showcase_counter.tln", "NonStartUp");
  ASSERT_NE(globImportProjectOK, 0);
  Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
  runEventsUntil([] { return false; }, 100);

  // The word "Count" runs on one segment; the press selects it and its signal.
  std::int32_t row = 0;
  for (std::int32_t r = 1; r <= Tp_LineScr.cur && row == 0; ++r)
    if (T_Line[Tp_LineScr[r].Line].ID_T_Sig == 7) row = r;
  ASSERT_GT(row, 0);
  T_Signal_ID_LastSelect = 7;
  globSelLineScrIDX = row;
  globSelLineConnBUS = 0;
  Tp_SelLineScr_cur = 1;
  Slog_Tp_LineScr_U_Slog_Tp_SelLineScr(1, row);
  Format_mnu_PM_Signal();
  const Twips x = frmGE->picHW.formLeft() + (Tp_LineScr[row].X1 + Tp_LineScr[row].X2) / 2;
  const Twips y = frmGE->picHW.formTop() + Tp_LineScr[row].Y1;
  input().move(*frmGE, x, y);
  QStringList shown;
  QTimer::singleShot(200, [&] {
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!popup) return;
    for (QAction* a : popup->actions())
      if (!a->isSeparator() && a->isVisible()) shown << a->text();
    saveScreen("popup-signal");
    popup->close();
  });
  Taster_ShowPopupMenu("frmMDI.mnu_PM_Signal", -1);
  EXPECT_EQ(shown.value(1), QStringLiteral("Info:  idx=7  (3 bits)"));
  EXPECT_TRUE(shown.contains(QStringLiteral("DELETE Signal")));

  globEditLabelKind = "lblSigName";
  Taster_GraphEditor_mnu_EditLabelName(Tp_LineScr[row].IdxLineConn);
  QWidget* box = backend_->widgetOf(frmGE->txtEditLabel);
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(runEventsUntil([&] { return box->isVisible(); }));
  frmGE->txtEditLabel.setSelStart(5);
  input().typeText(*frmGE, "er");
  runEventsUntil([] { return false; }, 100);
  EXPECT_EQ(T_Signal[7].SNaziv, "Counter");
  saveScreen("label-edit");
}

// A gate added to the showcase, dragged with the real mouse in the Move Object mode: the outline
// follows the pointer while the button is held, and the gate lands on the grid where it is let go.
TEST_F(AppWindowsTest, AGateDraggedWithTheMouseShowsItsOutline) {
  startAndIdle();
  ImEx_ImportProject(KEL_SOURCE_DIR "/tests/data/showcase_counter.tln", "NonStartUp");
  ASSERT_NE(globImportProjectOK, 0);
  BazaPodataka_Object_Insert(fn_BazaPodataka_Object_Insert_TipObjekta("K-AND2"));
  ASSERT_EQ(globObjectInsertOK, -1);
  Restauracije_seme_clear_all(Screen_ID_show);
  Restauracija_seme(Screen_ID_show);
  Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
  runEventsUntil([] { return false; }, 100);
  const std::int16_t slot = Ti_ScrObj[Ti_ScrObj_LastIDX].ImageIDX;
  Image& gate = frmGE->imgObject[slot];
  QWidget* canvas = backend_->widgetOf(frmGE->picHW);
  ASSERT_NE(canvas, nullptr);
  const double tpp = 1440.0 / canvas->logicalDpiX();
  const auto at = [&](double x, double y) { return QPointF(x / tpp, y / tpp); };
  const auto send = [&](QEvent::Type type, QPointF point, Qt::MouseButtons buttons) {
    QMouseEvent event(type, point, canvas->mapToGlobal(point), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(canvas, &event);
  };
  globEditorMode = "MoveObject";
  const double x0 = gate.left() + 100, y0 = gate.top() + 100;
  send(QEvent::MouseButtonPress, at(x0, y0), Qt::LeftButton);
  ASSERT_TRUE(gate.dragging());
  for (int step = 1; step <= 10; ++step) {
    send(QEvent::MouseMove, at(x0 + step * 250, y0 + step * 550), Qt::LeftButton);
  }
  runEventsUntil([] { return false; }, 100);
  QWidget* outline = backend_->dragOutline();
  ASSERT_NE(outline, nullptr);
  EXPECT_TRUE(outline->isVisible());
  EXPECT_NEAR(outline->x(), canvas->mapTo(outline->parentWidget(), at(x0 + 2400, 0).toPoint()).x(),
              3);
  saveScreen("object-drag");
  send(QEvent::MouseButtonRelease, at(x0 + 2500, y0 + 5500), Qt::NoButton);
  runEventsUntil([] { return false; }, 100);
  EXPECT_EQ(gate.left(), 45 * std::floor((x0 + 2500 - 100) / 45));
  EXPECT_EQ(backend_->dragOutline(), nullptr);
  saveScreen("object-dropped");
}

// Gates on an empty screen in the New Signal mode, double-clicked with the real mouse: the first
// double-click marks the nearest connector red; the second joins it to the second gate's
// connector by a routed line, named while "Create Signal Name" is checked. Two registers set to 8
// bits are joined the same way by a thicker line.
class NewSignalOnQt : public AppWindowsTest {
 protected:
  std::int16_t place(const char* name, std::int32_t left, std::int32_t top) {
    BazaPodataka_Object_Insert(fn_BazaPodataka_Object_Insert_TipObjekta(name));
    EXPECT_EQ(globObjectInsertOK, -1);
    Ti_ScrObj[Ti_ScrObj_LastIDX].Left = left;
    Ti_ScrObj[Ti_ScrObj_LastIDX].Top = top;
    return Ti_ScrObj[Ti_ScrObj_LastIDX].ImageIDX;
  }
  void redraw() {
    Restauracije_seme_clear_all(Screen_ID_show);
    Restauracija_seme(Screen_ID_show);
    Taster_GraphEditor_mnu_PM_Canvas_EditMode("NewSignal");
    // Every tick of the hold timer ends a drawing, also the tick that takes the start-up alert
    // away: the user begins a signal once the alert has gone.
    runEventsUntil([] { return !frmGE->TimerHold.running(); }, 10000);
    runEventsUntil([] { return false; }, 100);
  }
  // A double-click with the real mouse at (fx, fy) of the picture's width and height.
  void doubleClick(std::int16_t picture, double fx, double fy) {
    const Image& image = frmGE->imgObject[picture];
    QWidget* canvas = backend_->widgetOf(frmGE->picHW);
    ASSERT_NE(canvas, nullptr);
    const double tpp = 1440.0 / canvas->logicalDpiX();
    const QPointF at((image.left() + fx * image.width()) / tpp,
                     (image.top() + fy * image.height()) / tpp);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                              QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
      const bool down = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
      QMouseEvent event(type, at, canvas->mapToGlobal(at), Qt::LeftButton,
                        down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(canvas, &event);
    }
    runEventsUntil([] { return false; }, 100);
  }
};

TEST_F(NewSignalOnQt, TwoGatesJoinedByANamedRoutedSignal) {
  startAndIdle();
  mnu_Project_LSN_Create.setChecked(true);
  const std::int16_t a = place("K-AND2", 990, 990);
  const std::int16_t b = place("K-AND2", 5490, 2490);
  redraw();
  const Image& gate = frmGE->imgObject[a];
  doubleClick(a, 0.95, 0.5);
  ASSERT_EQ(globNewSignalState, 1);
  ASSERT_TRUE(frmGE->shpSigPoint.loaded(1));
  const Shape& marker = frmGE->shpSigPoint[1];
  EXPECT_TRUE(marker.visible());
  EXPECT_EQ(marker.left() + marker.width() / 2, std::round(gate.left() + gate.width()));
  EXPECT_EQ(marker.top() + marker.height() / 2, std::round(gate.top() + gate.height() / 2));
  saveScreen("new-signal-first-point");
  doubleClick(b, 0.05, 0.25);
  ASSERT_EQ(T_Signal.live(), 1);
  EXPECT_EQ(T_Line[T_Line_LastIDX].LabSigNameTip, 1);
  EXPECT_TRUE(frmGE->lblSigName[Tp_LineScr[globNewLineFirstRow].IdxLineConn].visible());
  saveScreen("new-signal-joined");
  runEventsUntil([] { return globNewSignalState == 0; }, 1500);
  EXPECT_FALSE(frmGE->shpSigPoint.loaded(1));
  saveScreen("new-signal-done");
}

TEST_F(NewSignalOnQt, TwoEightBitRegistersJoinedByAThickerLine) {
  startAndIdle();
  mnu_Project_LSN_Create.setChecked(true);
  const std::int16_t first = place("S-REG", 1500, 1500);
  const std::int16_t second = place("S-REG", 4500, 4200);
  for (std::int16_t picture : {first, second})
    T_Object[Ti_ScrObj[Tp_Image[picture].ScrObj].ID_T_Obj].ExpandConn = 8;
  redraw();
  doubleClick(first, 0.5, 0.95);   // the output at the middle of the bottom edge
  doubleClick(second, 0.5, 0.05);  // the data input at the middle of the top edge
  ASSERT_EQ(T_Signal.live(), 1);
  EXPECT_EQ(T_Signal[T_Signal_LastIDX].Bitova, 8);
  EXPECT_EQ(frmGE->LineConn[Tp_LineScr[globNewLineFirstRow].IdxLineConn].borderWidth(), 3);
  runEventsUntil([] { return globNewSignalState == 0; }, 1500);
  saveScreen("new-signal-8-bit");
}

// A line drawn through three chosen points: blue markers at the snapped knees while it is drawn,
// the line through them into the second gate's input from the left, the markers gone at the tick.
TEST_F(NewSignalOnQt, AFreeStyleLineThroughThreeKnees) {
  startAndIdle();
  const std::int16_t a = place("K-AND2", 990, 990);
  const std::int16_t b = place("K-AND2", 4995, 2595);
  redraw();
  doubleClick(a, 0.95, 0.5);
  doubleClickCanvas(2805, 1500);
  doubleClickCanvas(2895, 3600);
  doubleClickCanvas(3600, 3700);
  ASSERT_EQ(globNewSignalState, 1);
  ASSERT_EQ(Tp_SSPoint_cur, 4);
  for (int k = 2; k <= 4; ++k) {
    EXPECT_TRUE(frmGE->shpSigPoint[k].visible());
    EXPECT_EQ(frmGE->shpSigPoint[k].borderColor(), platform::rgb(0, 0, 255));
  }
  saveScreen("new-signal-free-style-drawing");
  doubleClick(b, 0.05, 0.25);
  ASSERT_EQ(T_Signal.live(), 1);
  EXPECT_TRUE(frmGE->shpSigPoint[Tp_SSPoint_cur].visible());
  saveScreen("new-signal-free-style-joined");
  runEventsUntil([] { return globNewSignalState == 0; }, 1500);
  EXPECT_FALSE(frmGE->shpSigPoint.loaded(1));
  saveScreen("new-signal-free-style-done");
}

// A branch drawn from a line to a third gate's input above: it leaves the line at a right angle
// toward the gate, with the yellow marker on the line while the knees stand and the junction dot
// where the branch meets the line after the tick.
TEST_F(NewSignalOnQt, ABranchFromALineToAGate) {
  startAndIdle();
  const std::int16_t a = place("K-AND2", 990, 2490);
  const std::int16_t b = place("K-AND2", 4995, 4095);
  const std::int16_t c = place("K-AND2", 4995, 990);
  redraw();
  doubleClick(a, 0.95, 0.5);
  doubleClick(b, 0.05, 0.25);
  ASSERT_EQ(T_Signal.live(), 1);
  runEventsUntil([] { return globNewSignalState == 0; }, 1500);
  // The middle of the line's vertical run.
  std::int32_t row = 0;
  for (std::int32_t r = 1; r <= Tp_LineScr.cur && row == 0; ++r)
    if (Tp_LineScr.isLive(r) && Tp_LineScr[r].X1 == Tp_LineScr[r].X2 &&
        Tp_LineScr[r].Y1 != Tp_LineScr[r].Y2)
      row = r;
  ASSERT_GT(row, 0);
  const LineScrRecord seg = Tp_LineScr[row];
  doubleClickCanvas(seg.X1 + 15, (seg.Y1 + seg.Y2) / 2);
  ASSERT_EQ(Tp_SSPoint_cur, 1);
  EXPECT_EQ(Tp_SSPoint[1].Tip, "L");
  EXPECT_EQ(Tp_SSPoint[1].X + 60, seg.X1);  // on the line, not where pressed
  saveScreen("new-signal-branch-on-line-start");
  doubleClick(c, 0.05, 0.25);
  ASSERT_EQ(T_Line.live(), 2);
  EXPECT_EQ(T_Line[T_Line_LastIDX].ID_T_Sig, T_Line[Tp_LineScr[row].Line].ID_T_Sig);
  EXPECT_EQ(frmGE->shpSigPoint[1].borderColor(), platform::rgb(255, 255, 0));
  saveScreen("new-signal-branch-on-line");
  runEventsUntil([] { return globNewSignalState == 0; }, 1500);
  int dots = 0;
  for (int d : frmGE->shpConn.indexes()) dots += frmGE->shpConn[d].visible() ? 1 : 0;
  EXPECT_EQ(dots, 1);
  saveScreen("new-signal-branch-on-line-done");
  // A fourth gate's input drawn onto the same line: the closing puts the port on the end knee
  // at once, so no yellow marker stands there; the junction dot does.
  const std::int16_t d = place("K-AND2", 6495, 3195);
  redraw();
  doubleClick(d, 0.05, 0.25);
  doubleClickCanvas(seg.X1 - 15, seg.Y2 - 300);
  ASSERT_EQ(T_Line.live(), 3) << globLogMisc;
  EXPECT_EQ(T_Line[T_Line_LastIDX].ID_T_Sig, T_Line[Tp_LineScr[row].Line].ID_T_Sig);
  saveScreen("new-signal-end-on-line");
  runEventsUntil([] { return globNewSignalState == 0; }, 1500);
  saveScreen("new-signal-end-on-line-done");
  // The line added to the existing signal is what Edit offers to take back.
  QMainWindow* main = mainWindow();
  ASSERT_NE(main, nullptr);
  QMenu* edit = nullptr;
  for (QAction* a : main->menuBar()->actions())
    if (a->text() == QStringLiteral("Edit")) edit = a->menu();
  ASSERT_NE(edit, nullptr);
  main->menuBar()->setActiveAction(edit->menuAction());
  ASSERT_TRUE(runEventsUntil([&] { return edit->isVisible(); }));
  QAction* undo = backend_->actionOf(frmMDI->mnu_Edit_Undo);
  EXPECT_EQ(undo->text(), QStringLiteral("Undo Signal Line"));
  EXPECT_TRUE(undo->isEnabled());
  runEventsUntil([] { return false; }, 100);
  saveScreen("menu-edit-undo-signal-line");
  edit->close();
}

// A BUS with two taps, each named after its member, and a third tap drawn by the user from a free
// point onto a tap line: it takes that member and its name.
TEST_F(NewSignalOnQt, ABusWithTapsNamedAfterTheirMembers) {
  startAndIdle();
  mnu_Project_LSN_Create.setChecked(true);
  const auto signal = [](const char* name, std::int16_t bits, std::int32_t bus) {
    EXPECT_TRUE(T_Signal_Insert(name, name, "", bits, "0", -1, -1, 0, 0, 0, 0, "", 0, 0, 0, "", "",
                                "", 0, 0, 0, -1, ""));
    T_Signal[T_Signal_LastIDX].TipSignala = bus;
    return T_Signal_LastIDX;
  };
  const std::int32_t bus = signal("DATA", 8, -1);
  const std::int32_t d0 = signal("ADDR", 8, bus);
  const std::int32_t d1 = signal("WORD", 8, bus);
  ASSERT_TRUE(T_Line_Insert("V", "V", 0, 0, 0, 0, bus, 0, 0, 0, "1500,1500,6000,,", ",,1,", 1, 0));
  ASSERT_TRUE(T_Line_Insert("V", "V", 0, 0, 0, 0, bus, 0, 0, 0, "2500,1500,,1500,", ",,1,", 1, d0));
  ASSERT_TRUE(T_Line_Insert("V", "V", 0, 0, 0, 0, bus, 0, 0, 0, "5000,1500,,1500,", ",,1,", 1, d1));
  redraw();
  doubleClickCanvas(3500, 4500);
  doubleClickCanvas(5015, 2500);  // on the WORD tap
  ASSERT_EQ(T_Line.live(), 4) << globLogMisc;
  EXPECT_EQ(T_Line[T_Line_LastIDX].ConnBUS, d1);
  runEventsUntil([] { return globNewSignalState == 0; }, 1500);
  saveScreen("new-signal-bus-taps");
}

// Two tri-state buffers drawn onto a BUS with the real mouse: each tap shows its member's name,
// and its own value: the driver that is off shows "Z" (grey) while the bus carries the other
// driver's value.
TEST_F(NewSignalOnQt, TriStateTapsShowTheirOwnValues) {
  startAndIdle();
  mnu_Project_LSN_Create.setChecked(true);
  mnu_Project_LSScreate.setChecked(true);
  ASSERT_TRUE(T_Signal_Insert("DATA", "DATA", "", 8, "0", -1, -1, 0, 0, 0, 0, "", 0, 0, 0, "", "",
                              "", 0, 0, 0, -1, ""));
  const std::int32_t bus = T_Signal_LastIDX;
  T_Signal[bus].TipSignala = -1;
  ASSERT_TRUE(T_Line_Insert("V", "V", 0, 0, 0, 0, bus, 0, 0, 0, "1500,4500,7500,,", ",,1,", 1, 0));
  std::vector<std::int16_t> drivers = {place("Sp-TriState", 2500, 1500),
                                       place("Sp-TriState", 6000, 1500)};
  for (std::int16_t p : drivers) T_Object[Ti_ScrObj[Tp_Image[p].ScrObj].ID_T_Obj].ExpandConn = 8;
  redraw();
  std::vector<std::int32_t> members;
  for (std::int16_t p : drivers) {
    doubleClick(p, 0.95, 0.5);
    const Image& image = frmGE->imgObject[p];
    doubleClickCanvas(image.left() + image.width() + 600, 4500);
    ASSERT_EQ(gUndone, 0) << globLogMisc;
    members.push_back(T_Line[T_Line_LastIDX].ConnBUS);
    ASSERT_TRUE(T_Signal.isLive(members.back()));
    runEventsUntil([] { return globNewSignalState == 0; }, 1500);
  }
  T_Signal[members[0]].Stanje = "5A";
  T_Signal[members[1]].Stanje = "Z";
  T_Signal[bus].Stanje = "5A";
  Farbanje_linija();
  for (std::int32_t row = 1; row <= Tp_LineScr.cur; ++row) {
    if (!Tp_LineScr.isLive(row)) continue;
    const LineRecord& line = T_Line[Tp_LineScr[row].Line];
    if (line.ConnBUS == 0) continue;
    EXPECT_EQ(frmGE->lblSigName[Tp_LineScr[row].IdxLineConn].caption(),
              T_Signal[line.ConnBUS].SNaziv);
    EXPECT_EQ(frmGE->LineConn[Tp_LineScr[row].IdxLineConn].borderColor(),
              line.ConnBUS == members[1] ? rgb(120, 120, 120) : rgb(160, 160, 160));
  }
  runEventsUntil([] { return false; }, 200);
  saveScreen("new-signal-tri-state-taps");
}

// A 1-bit gate output drawn to a register input of 4 bits: the line is taken back, and the
// alert box and then the message pane say why.
TEST_F(NewSignalOnQt, AOneBitOutputRefusedByAFourBitInput) {
  startAndIdle();
  mnu_View_MsgAlert.setChecked(true);
  const std::int16_t gate = place("K-AND2", 990, 990);
  const std::int16_t reg = place("S-REG", 4500, 3000);
  T_Object[Ti_ScrObj[Tp_Image[reg].ScrObj].ID_T_Obj].ExpandConn = 4;
  redraw();
  doubleClick(gate, 0.95, 0.5);
  doubleClick(reg, 0.5, 0.05);
  EXPECT_EQ(T_Signal.live(), 0);
  EXPECT_EQ(T_Line.live(), 0);
  EXPECT_EQ(frmGE->txtMessages[1].text(), "The signals/connectors have different number of bits.");
  EXPECT_TRUE(frmGE->frmMsgBox.visible());
  saveScreen("new-signal-width-mismatch");
  runEventsUntil([] { return !frmGE->frmMsgBox.visible() && globNewSignalState == 0; }, 5000);
  EXPECT_FALSE(frmGE->frmMsgBox.visible());
  saveScreen("new-signal-width-mismatch-pane");
}

// Two tri-state buffers set to 8 bits joined side by side while "Create Signal State" is checked:
// a bold state label with the signal's value stands above the straight line, clear of it and
// centred on it.
TEST_F(NewSignalOnQt, AnEightBitSignalGetsABoldStateLabelAboveItsLine) {
  startAndIdle();
  mnu_Project_LSScreate.setChecked(true);
  const std::int16_t first = place("Sp-TriState", 1500, 1995);
  const std::int16_t second = place("Sp-TriState", 5490, 1995);
  for (std::int16_t picture : {first, second})
    T_Object[Ti_ScrObj[Tp_Image[picture].ScrObj].ID_T_Obj].ExpandConn = 8;
  redraw();
  doubleClick(first, 0.95, 0.5);   // the output at the middle of the right edge
  doubleClick(second, 0.05, 0.5);  // the input at the middle of the left edge
  ASSERT_EQ(T_LineSS.live(), 1);
  runEventsUntil([] { return globNewSignalState == 0; }, 1500);
  const LineSSRecord& record = T_LineSS[T_LineSS_LastIDX];
  const LineScrRecord& seg = Tp_LineScr[globNewLineFirstRow];
  ASSERT_EQ(seg.Y1, seg.Y2);
  const Label& label = frmGE->lblSigState[record.IDX_LabSigState];
  EXPECT_TRUE(label.visible());
  EXPECT_TRUE(label.font().bold);
  EXPECT_EQ(label.caption(), "0x" + T_Signal[T_Line[T_Line_LastIDX].ID_T_Sig].Stanje + "/8");
  EXPECT_LE(label.top() + label.height(), seg.Y1 - 15);
  EXPECT_NEAR(label.left() + label.width() / 2, (seg.X1 + seg.X2) / 2.0, 15);
  saveScreen("new-signal-state-label");
}

// The same signals pressed with the real mouse in the Move Signal mode: a middle vertical
// segment shows the left-right sizing pointer, a middle horizontal one the up-down pointer, and
// the release returns the arrow.
TEST_F(NewSignalOnQt, AMiddleSegmentPressedInMoveSignalShowsTheSizingPointer) {
  startAndIdle();
  mnu_Project_LSN_Create.setChecked(true);
  const std::int16_t a = place("K-AND2", 990, 990);
  const std::int16_t b = place("K-AND2", 3990, 1995);
  const std::int16_t first = place("S-REG", 1500, 3000);
  const std::int16_t second = place("S-REG", 4500, 5400);
  redraw();
  doubleClick(a, 0.95, 0.5);
  doubleClick(b, 0.05, 0.25);
  // The knee markers of the first signal go with the hold timer before the second is begun.
  runEventsUntil([] { return globNewSignalState == 0 && !frmGE->shpSigPoint.loaded(1); }, 1500);
  doubleClick(first, 0.5, 0.95);
  doubleClick(second, 0.5, 0.05);
  ASSERT_EQ(T_Signal.live(), 2);
  runEventsUntil([] { return globNewSignalState == 0; }, 1500);
  Taster_GraphEditor_mnu_PM_Canvas_EditMode("MoveSignal");
  runEventsUntil([] { return false; }, 100);
  QWidget* canvas = backend_->widgetOf(frmGE->picHW);
  ASSERT_NE(canvas, nullptr);
  const double tpp = 1440.0 / canvas->logicalDpiX();
  const auto send = [&](QEvent::Type type, double x, double y, Qt::MouseButtons buttons) {
    const QPointF point(x / tpp, y / tpp);
    QMouseEvent event(type, point, canvas->mapToGlobal(point), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(canvas, &event);
    runEventsUntil([] { return false; }, 100);
  };
  // The middle segment of each signal's line: the second of three.
  const struct {
    std::int32_t line;
    const char* tip;
    Qt::CursorShape shape;
    const char* screen;
  } cases[] = {{1, "VERT", Qt::SizeHorCursor, "move-signal-vertical"},
               {2, "HORI", Qt::SizeVerCursor, "move-signal-horizontal"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tip);
    std::vector<std::int32_t> rows;
    for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r)
      if (Tp_LineScr.isLive(r) && Tp_LineScr[r].Line == c.line) rows.push_back(r);
    ASSERT_EQ(rows.size(), 3u);
    const LineScrRecord& middle = Tp_LineScr[rows[1]];
    const double x = (middle.X1 + middle.X2) / 2.0, y = (middle.Y1 + middle.Y2) / 2.0;
    send(QEvent::MouseButtonPress, x, y, Qt::LeftButton);
    EXPECT_EQ(globSelLineTip, c.tip);
    EXPECT_EQ(globMoveSigDrag, -1);
    EXPECT_EQ(globSelSegmentRow, 2);
    EXPECT_EQ(canvas->cursor().shape(), c.shape);
    saveScreen(c.screen);
    send(QEvent::MouseButtonRelease, x, y, Qt::NoButton);
    EXPECT_EQ(canvas->cursor().shape(), Qt::ArrowCursor);
  }
}

// A free label of the showcase dragged in the Move Object mode: its outline while the button is
// held, then the label on the grid where it was let go.
TEST_F(AppWindowsTest, AFreeLabelDraggedAcrossTheShowcase) {
  startAndIdle();
  ImEx_ImportProject(KEL_SOURCE_DIR "/tests/data/showcase_counter.tln", "NonStartUp");
  ASSERT_NE(globImportProjectOK, 0);
  Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
  runEventsUntil([] { return false; }, 100);
  globEditorMode = "MoveObject";
  Label& label = frmGE->lblGP[2];
  input().pressAt(label, 100, 100);
  input().moveAt(frmGE->picHW, 3000, 5700, kLeftButton);
  runEventsUntil([] { return false; }, 100);
  saveScreen("label-drag");
  input().releaseAt(frmGE->picHW, 3000, 5700);
  runEventsUntil([] { return false; }, 100);
  EXPECT_EQ(label.left(), 22 * ((3000 - 100) / 22));
  EXPECT_EQ(label.top(), 22 * ((5700 - 100) / 22));
  saveScreen("label-moved");
}

// A sub-module without ports on the showcase's screen, its bottom-right corner dragged in the
// Move Object mode: the symbol grows under the diagonal size pointer.
TEST_F(AppWindowsTest, ASubModuleResizedByItsCorner) {
  startAndIdle();
  ImEx_ImportProject(KEL_SOURCE_DIR "/tests/data/showcase_counter.tln", "NonStartUp");
  ASSERT_NE(globImportProjectOK, 0);
  const std::int16_t module = ++T_Module.cur;
  T_Module[module] = T_Module[1];
  T_Module[module].Naziv = "Decoder";
  T_Module[module].ID_T_Module = 1;
  T_Module[module].lblObjectInd = 2;
  T_Module[module].NonPortConn = "";
  const std::int16_t screen = ++T_Screen.cur;
  T_Screen[screen] = T_Screen[1];
  T_Screen[screen].Naziv = "Decoder Form";
  T_Screen[screen].ID_T_Scr = 1;
  T_Screen[screen].ID_T_Module = module;
  const std::int32_t object = ++T_Object.cur;
  T_Object[object] = T_Object[1];
  T_Object[object].Naziv = "Decoder";
  T_Object[object].ID_T_TObj = 1;
  T_Object[object].Grupa = screen;
  T_Object[object].Stanje_Out_ps = "";
  T_Module[module].SymbolTitle = "Decoder";
  const std::int32_t placement = ++Ti_ScrObj.cur;
  Ti_ScrObj[placement] = Ti_ScrObj[1];
  Ti_ScrObj[placement].ID_T_Obj = object;
  Ti_ScrObj[placement].Left = 6000;
  Ti_ScrObj[placement].Top = 4300;
  Ti_ScrObj[placement].Width = 1600;
  Ti_ScrObj[placement].Height = 1000;
  Ti_ScrObj[placement].ImageIDX = 30;
  Restauracije_seme_clear_all(Screen_ID_show);
  Restauracija_seme(Screen_ID_show);
  Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
  runEventsUntil([] { return false; }, 100);
  globEditorMode = "MoveObject";
  Image& symbol = frmGE->imgObject[Ti_ScrObj[placement].ImageIDX];
  input().pressAt(symbol, 1560, 960);
  EXPECT_EQ(symbol.mousePointer(), 8);
  input().moveAt(symbol, 2360, 1460, kLeftButton);
  runEventsUntil([] { return false; }, 100);
  EXPECT_EQ(symbol.width(), 2400);
  EXPECT_EQ(symbol.height(), 1500);
  EXPECT_EQ(globEditorMode, "ResizeModule");
  saveScreen("resize-module");
  input().releaseAt(symbol, 2360, 1460);
  EXPECT_EQ(Ti_ScrObj[placement].Width, 2400);
  EXPECT_EQ(globEditorMode, "MoveObject");
}

// A rubber band drawn over the showcase in the Select mode.
TEST_F(AppWindowsTest, RubberBandFollowsThePointerOverTheShowcase) {
  startAndIdle();
  ImEx_ImportProject(KEL_SOURCE_DIR "/tests/data/showcase_counter.tln", "NonStartUp");
  ASSERT_NE(globImportProjectOK, 0);
  Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
  Taster_GraphEditor_mnu_PM_Canvas_EditMode("Select");
  // The start-up alert holds the hold timer, and its tick hides a rubber band being drawn.
  ASSERT_TRUE(runEventsUntil([] { return !frmGE->TimerHold.running(); }, 10000));
  input().pressAt(frmGE->picHW, 600, 600);
  input().moveAt(frmGE->picHW, 2400, 1800, kLeftButton);
  input().moveAt(frmGE->picHW, 4200, 3300, kLeftButton);
  runEventsUntil([] { return false; }, 100);
  const Shape& band = frmGE->shpGrpObjSelect;
  EXPECT_TRUE(band.visible());
  EXPECT_EQ(band.width(), 3600);
  EXPECT_EQ(band.height(), 2700);
  QWidget* canvas = backend_->widgetOf(frmGE->picHW);
  ASSERT_NE(canvas, nullptr);
  EXPECT_TRUE(canvas->isVisible());
  saveScreen("rubber-band");
  input().releaseAt(frmGE->picHW, 4200, 3300);
  runEventsUntil([] { return false; }, 100);
  // The pictures the band touched are the group, each with its four corner marks.
  EXPECT_GT(Tp_SelObj_cur, 0);
  EXPECT_GE(frmGE->shpEdgeObjSelect.indexes().size(), 5u);
  saveScreen("group-selection");
}

// With -ExtraDebug the diagnostics page dumps the tables into windows over the canvas, which the
// rulers frame. The page is shown as its "Simulation" tab shows it.
TEST_F(AppWindowsTest, DiagnosticsDumpsOverTheCanvasFramedByTheRulers) {
  RunKelvatra({"-ExtraDebug"});
  ASSERT_TRUE(runEventsUntil([] { return globSplashDone == -1; }));
  ImEx_ImportProject(KEL_SOURCE_DIR "/tests/data/showcase_counter.tln", "NonStartUp");
  ASSERT_NE(globImportProjectOK, 0);
  runEventsUntil([] { return false; }, 100);
  FrmGE& ge = *frmGE;
  EXPECT_TRUE(ge.lblRuler[3].visible());
  saveScreen("editor-rulers");

  ge.frmSimulation[0].setVisible(true);
  ge.frmSimulation[0].zOrder(0);
  input().clickButton(ge.chkPrint[0]);  // "Obj"
  input().clickButton(ge.Command6);     // "TEST Obj"
  input().clickButton(ge.Command4);     // "TEST Line"
  runEventsUntil([] { return false; }, 100);
  for (int window : {0, 3}) {
    QWidget* box = backend_->widgetOf(ge.Text1[window]);
    ASSERT_NE(box, nullptr) << window;
    EXPECT_TRUE(box->isVisible()) << window;
  }
  EXPECT_EQ(ge.Text1[3].text().rfind("T_Object_cur = ", 0), 0u);
  saveScreen("diagnostics-dump");
}

TEST_F(AppWindowsTest, HelpAboutShowsTheAboutBoxWithItsButtonsAndEscapeClosesIt) {
  startAndIdle();
  chooseMenuItem(frmMDI->mnu_HelpAbout);
  ASSERT_NE(frmAbout.ifLoaded(), nullptr);
  QMdiSubWindow* about = childWindow(*frmAbout);
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(about->isVisible());
  EXPECT_EQ(about->windowTitle(), QStringLiteral(" About  Kelvatra  -  v1.0.0"));
  auto* ok = qobject_cast<QPushButton*>(backend_->widgetOf(frmAbout->cmdOK));
  ASSERT_NE(ok, nullptr);
  EXPECT_TRUE(ok->isVisible());
  EXPECT_TRUE(ok->isEnabled());
  EXPECT_TRUE(backend_->widgetOf(frmAbout->cmdSysInfo)->isVisible());
  EXPECT_FALSE(backend_->windowOf(*frmGE)->isEnabled());
  // Nothing of the disabled editor window looks usable, Next Clock and Run included.
  for (int index : {0, 1}) {
    const QWidget* button = backend_->widgetOf(frmGE->cmdSimul[index]);
    EXPECT_FALSE(button->isEnabled());
    const QPalette& colours = button->palette();
    EXPECT_NE(colours.color(QPalette::Disabled, QPalette::ButtonText),
              colours.color(QPalette::Active, QPalette::ButtonText));
  }
  // The box has the keyboard: Escape and Enter work at once.
  ASSERT_TRUE(runEventsUntil([&] { return QApplication::focusWidget() == ok; }, 500))
      << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                      : "no focus");
  runEventsUntil([] { return false; }, 100);
  saveScreen("about");

  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(QApplication::focusWidget(), &escape);
  runEventsUntil([] { return false; }, 20);
  EXPECT_EQ(frmAbout.ifLoaded(), nullptr);
  EXPECT_TRUE(backend_->windowOf(*frmGE)->isEnabled());
  for (int index : {0, 1}) EXPECT_TRUE(backend_->widgetOf(frmGE->cmdSimul[index])->isEnabled());

  chooseMenuItem(frmMDI->mnu_HelpAbout);
  ASSERT_TRUE(runEventsUntil([] { return QApplication::focusWidget() != nullptr; }, 500));
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(QApplication::focusWidget(), &enter);
  runEventsUntil([] { return false; }, 20);
  EXPECT_EQ(frmAbout.ifLoaded(), nullptr);
}

TEST_F(AppWindowsTest, HelpShowsThePageOverTheCanvasAndF1ClosesIt) {
  startAndIdle();
  chooseMenuItem(frmMDI->mnu_HelpHelp);
  ASSERT_NE(frmHelp.ifLoaded(), nullptr);
  QMdiSubWindow* help = childWindow(*frmHelp);
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->windowTitle(), QStringLiteral(" Kelvatra  -  Help"));
  auto* page = qobject_cast<QTextBrowser*>(backend_->widgetOf(frmHelp->webbHelp));
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->isVisible());
  EXPECT_EQ(page->source(),
            QUrl::fromLocalFile(QString::fromStdString((folder_ / "Kelvatra.html").string())));
  EXPECT_FALSE(page->toPlainText().isEmpty());
  // Over the canvas frame, in front of the editor window, with the menus disabled.
  EXPECT_EQ(help->mdiArea()->activeSubWindow(), help);
  EXPECT_FALSE(backend_->actionOf(frmMDI->mnu_File)->isEnabled());
  // Both Close buttons can be seen and clicked, above and below the page, not over its text.
  QWidget* client = backend_->widgetOf(*frmHelp);
  for (int index : {0, 1}) {
    QWidget* close = backend_->widgetOf(frmHelp->cmdCloseButton[index]);
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(close->isVisible());
    EXPECT_EQ(client->childAt(close->geometry().center()), close) << index;
    EXPECT_FALSE(close->geometry().intersects(page->geometry())) << index;
    EXPECT_TRUE(client->rect().contains(close->geometry())) << index;
  }
  runEventsUntil([] { return false; }, 100);
  saveScreen("help");

  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(page, &f1);
  runEventsUntil([] { return false; }, 20);
  EXPECT_EQ(frmHelp.ifLoaded(), nullptr);
  EXPECT_TRUE(backend_->actionOf(frmMDI->mnu_File)->isEnabled());
}

// The end of the program runs no further window handler: with unsaved changes, ending (as the
// timer tick after the farewell screen or File > Exit does) asks nothing again.
TEST_F(AppWindowsTest, EndingTheProgramAsksNothingMore) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        startAndIdle();
        globProjectChanged = -1;
        QTimer::singleShot(2000, [] { std::_Exit(3); });  // a question would still be open
        // (The program ends this process at once: its own folder goes first.)
        std::filesystem::remove_all(folder_);
        Taster_EndProgram();
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace kel::platform
