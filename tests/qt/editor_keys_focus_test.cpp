// The editor's mode keys in the real program on the Qt backend, sent where the window system
// sends a key: to the widget with the keyboard focus, else to the active window. They must
// switch the mode whenever the editor window is active and no dialog is open: after a click on
// the canvas, after a dialog closed with Cancel, and after menu commands that disable the
// editor window for a while (File > New Project) or open and close a menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QWidget>
#include <string>

#include "app/frm_mdi.h"
#include "commands/command_table.h"
#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_work.h"
#include "dialog/frm_dialog.h"
#include "editor/click_analysis.h"
#include "editor/component_placement.h"
#include "editor/frm_ge.h"
#include "program_fixture.h"

namespace kel::platform {
namespace {

class EditorKeysFocus : public ProgramOnQt {
 protected:
  void SetUp() override {
    ProgramOnQt::SetUp();
    startAndIdle();
  }
  static void settle() {
    runEventsUntil([] { return false; }, 300);
  }
  // A key pressed and released where the window system delivers it.
  static void pressKey(Qt::Key key) {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) target = QApplication::activeWindow();
    ASSERT_NE(target, nullptr);
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &up);
    runEventsUntil([] { return false; }, 50);
  }
  // A left click with the real mouse in the middle of widget `w`.
  static void click(QWidget* w) {
    ASSERT_NE(w, nullptr);
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, at, w->mapToGlobal(at), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                        Qt::NoModifier);
      QApplication::sendEvent(w, &event);
    }
    settle();
  }
  // F5, then F4: the mode follows each key.
  static void modeKeysSwitch(const char* after) {
    SCOPED_TRACE(after);
    pressKey(Qt::Key_F5);
    EXPECT_EQ(globEditorMode, "NewSignal");
    pressKey(Qt::Key_F4);
    EXPECT_EQ(globEditorMode, "MoveObject");
  }
  void clickCanvas() { click(backend_->widgetOf(frmGE->picHW)); }
};

TEST_F(EditorKeysFocus, ModeKeysWorkAfterACancelledDialog) {
  clickCanvas();
  modeKeysSwitch("a click on the canvas");

  Taster_IzborKola_Click("106", "Indeks", 0, -1);
  runEventsUntil([] { return !frmGE->TimerHold.running(); });
  globSelObjImageIDX = Ti_ScrObj[Ti_ScrObj_LastIDX].ImageIDX;
  imgObject_MouseDown_mnu_PM_Object_SelectObject(Ti_ScrObj[Ti_ScrObj_LastIDX].ID_T_Obj,
                                                 globSelObjImageIDX);
  runCommand("mnu_PM_Object_ExpandConn");
  ASSERT_TRUE(frmDialog.isLoaded());
  settle();
  click(backend_->widgetOf(frmDialog->CancelButton));
  ASSERT_FALSE(frmDialog.isLoaded());
  modeKeysSwitch("Cancel of Expand Connectors");
}

TEST_F(EditorKeysFocus, ModeKeysWorkAfterTheMenuBar) {
  clickCanvas();
  // File > New Project disables the editor window until its file-operation tick.
  QAction* newProject = backend_->actionOf(frmMDI->mnu_File_NewProject);
  ASSERT_NE(newProject, nullptr);
  newProject->trigger();
  runEventsUntil([] { return frmGE->enabled() && !frmGE->TimerHold.running(); });
  settle();
  modeKeysSwitch("File > New Project");

  // A menu of the bar opened with the mouse and closed with Escape.
  auto* main = qobject_cast<QMainWindow*>(backend_->windowOf(*frmMDI));
  ASSERT_NE(main, nullptr);
  QMenuBar* bar = main->menuBar();
  ASSERT_NE(bar, nullptr);
  const QRect title = bar->actionGeometry(bar->actions().constFirst());
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(
        type, QPointF(title.center()), bar->mapToGlobal(QPointF(title.center())), Qt::LeftButton,
        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &event);
  }
  settle();
  if (QWidget* popup = QApplication::activePopupWidget()) {
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(popup, &escape);
  }
  settle();
  modeKeysSwitch("a menu opened and closed");
}

}  // namespace
}  // namespace kel::platform
