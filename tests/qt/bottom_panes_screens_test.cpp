// The editor window's bottom panes and keys on the Qt backend: started with "-ExtraDebug", a
// counter run for 30 clocks; every tab of the two bottom strips shows its pane where the user sees
// it; keys pressed in the real widgets scroll the canvas and switch the mode and still reach the
// focused tree, rest in the message lines, and the graph's clock box takes only digits. With
// KEL_SCREENSHOT_DIR set (a virtual X server) each pane is saved as bottom-<tab>.png.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QKeyEvent>
#include <QScreen>
#include <QTreeWidget>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <string>

#include "app/startup.h"
#include "app/startup_values.h"
#include "core/messages.h"
#include "editor/frm_ge.h"
#include "files/project_reader.h"
#include "files/project_state.h"
#include "platform/input.h"
#include "platform/qt/qt_backend.h"
#include "program_fixture.h"
#include "qt_test_app.h"
#include "simulation/run_control.h"

namespace kel::platform {
namespace {

class BottomPanesScreens : public ProgramOnQt {
 protected:
  // The program started with -ExtraDebug, the counter opened and run for 30 clocks.
  void SetUp() override {
    ProgramOnQt::SetUp();
    RunKelvatra({"-ExtraDebug"});
    ASSERT_TRUE(runEventsUntil([] { return globSplashDone == -1; }));
    ImEx_ImportProject(KEL_SOURCE_DIR "/tests/data/counter_with_graph_lists.tln", "NonStartUp");
    ASSERT_NE(globImportProjectOK, 0);
    Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
    for (int clock = 0; clock < 30; ++clock) frmGE->cmdSimul[0].raiseClick();
    runEventsUntil([] { return false; }, 200);
  }
  bool shown(const Control& control) {
    QWidget* widget = backend_->widgetOf(control);
    return widget != nullptr && widget->isVisible();
  }
  // The widget the user sees at the centre of `control` is the control's own (or inside it).
  bool onTop(const Control& control) {
    QWidget* widget = backend_->widgetOf(control);
    if (widget == nullptr) return false;
    QWidget* window = widget->window();
    const QPoint centre = widget->mapTo(window, widget->rect().center());
    QWidget* seen = window->childAt(centre);
    return seen != nullptr && (seen == widget || widget->isAncestorOf(seen));
  }
  // A key pressed and released in the widget of `control`, as the user's keyboard does.
  void press(const Control& control, int key, const QString& text = {}) {
    QWidget* widget = backend_->widgetOf(control);
    ASSERT_NE(widget, nullptr) << control.name();
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &up);
    runEventsUntil([] { return false; }, 20);
  }

};

struct PaneTab {
  int strip;
  int tab;
  const char* shot;
  Control& (*pane)(FrmGE& ge);
};

const PaneTab kPaneTabs[] = {
    {1, 1, "bottom-messages", [](FrmGE& ge) -> Control& { return ge.txtMessages[1]; }},
    {1, 2, "bottom-simulation-log", [](FrmGE& ge) -> Control& { return ge.txtLogSimul; }},
    {1, 3, "bottom-editor-log", [](FrmGE& ge) -> Control& { return ge.txtLogEdit; }},
    {1, 4, "bottom-misc-log", [](FrmGE& ge) -> Control& { return ge.txtLogMisc; }},
    {1, 5, "bottom-properties", [](FrmGE& ge) -> Control& { return ge.picMPPropCanvas; }},
    {0, 2, "bottom-diagnostics", [](FrmGE& ge) -> Control& { return ge.Text2; }},
    {0, 1, "bottom-signal-graph", [](FrmGE& ge) -> Control& { return ge.picGraphSig[0]; }},
};

TEST_F(BottomPanesScreens, EveryTabShowsItsPane) {
  GMsgBoxText("Editor message for the log", "", kMsgInformation, "Edit", 0, "");
  GMsgBoxText("Misc message for the log", "", kMsgInformation, "Misc", 0, "");
  input().chooseItem(frmGE->cmbMPProp, 0);  // the module's rows
  for (const PaneTab& tab : kPaneTabs) {
    input().clickTab(frmGE->tabControl[tab.strip], tab.tab);
    runEventsUntil([] { return false; }, 100);
    EXPECT_TRUE(shown(tab.pane(*frmGE))) << tab.shot;
    EXPECT_TRUE(onTop(tab.pane(*frmGE))) << tab.shot;
    saveScreen(tab.shot);
  }
  EXPECT_FALSE(shown(frmGE->frmSimulation[0]));
  EXPECT_EQ(frmGE->tabControl[1].tab(3).caption, "Editor Log");
}

TEST_F(BottomPanesScreens, KeysInTheWidgetsScrollSwitchAndGoOn) {
  input().focus(frmGE->treeLHLibList);
  auto* tree = qobject_cast<QTreeWidget*>(backend_->widgetOf(frmGE->treeLHLibList));
  ASSERT_NE(tree, nullptr);
  tree->setCurrentItem(tree->topLevelItem(0));
  press(frmGE->treeLHLibList, Qt::Key_Down);
  EXPECT_EQ(frmGE->scrNavV.value(), 30);
  EXPECT_NE(tree->currentItem(), tree->topLevelItem(0));
  press(frmGE->treeLHLibList, Qt::Key_F5);
  EXPECT_EQ(globEditorMode, "NewSignal");

  // In the message lines the keys rest.
  input().clickTab(frmGE->tabControl[1], 1);
  input().focus(frmGE->txtMessages[1]);
  press(frmGE->txtMessages[1], Qt::Key_Down);
  press(frmGE->txtMessages[1], Qt::Key_F3);
  EXPECT_EQ(frmGE->scrNavV.value(), 30);
  EXPECT_EQ(globEditorMode, "NewSignal");
}

TEST_F(BottomPanesScreens, ClockBoxTakesOnlyDigitsFromTheKeyboard) {
  TextBox& box = frmGE->txtSimul[1];
  ASSERT_TRUE(shown(box));
  input().focus(box);
  press(box, Qt::Key_A, "a");
  press(box, Qt::Key_1, "1");
  press(box, Qt::Key_Minus, "-");
  press(box, Qt::Key_5, "5");
  EXPECT_EQ(box.text(), "15");
  EXPECT_EQ(box.foreColor(), rgb(0, 0, 0));
  press(box, Qt::Key_9, "9");
  EXPECT_EQ(box.text(), "159");
  EXPECT_EQ(box.foreColor(), rgb(255, 0, 0));
  saveScreen("bottom-clock-box-out-of-range");
}

}  // namespace
}  // namespace kel::platform
