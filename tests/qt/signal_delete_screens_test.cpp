// The Delete Signal question in the real program on the Qt backend: the counter showcase opened,
// a segment of its signal "Q0" taken in the Move Signal mode as the pop-up's right press takes
// it, and "DELETE Signal" run as the menu runs it. The question box stands over the canvas; No
// keeps the signal. With KEL_SCREENSHOT_DIR set (a virtual X server) the screen is saved as
// delete-signal-question.png.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "app/startup.h"
#include "app/startup_values.h"
#include "commands/command_table.h"
#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "editor/editor_modes.h"
#include "editor/frm_ge.h"
#include "editor/popup_menus.h"
#include "files/project_reader.h"
#include "files/project_state.h"
#include "program_fixture.h"

namespace kel::platform {
namespace {

class SignalDeleteScreens : public ProgramOnQt {};

TEST_F(SignalDeleteScreens, TheDeleteSignalQuestionOverTheCanvas) {
  RunKelvatra({});
  ASSERT_TRUE(runEventsUntil([] { return globSplashDone == -1; }));
  ASSERT_TRUE(runEventsUntil([] { return !frmGE->TimerHold.running(); }, 10000));
  ImEx_ImportProject(KEL_SOURCE_DIR "/tests/data/showcase_counter.tln", "NonStartUp");
  ASSERT_NE(globImportProjectOK, 0);
  Taster_GraphEditor_mnu_PM_Canvas_EditMode("MoveSignal");
  runEventsUntil([] { return false; }, 300);

  // The right press on the middle of a segment of "Q0" (signal 1): the pop-up's preparation runs
  // the hit test and grabs the line.
  std::int32_t row = 0;
  for (std::int32_t r = 1; r <= Tp_LineScr.cur && row == 0; ++r)
    if (Tp_LineScr.isLive(r) && T_Line[Tp_LineScr[r].Line].ID_T_Sig == 1) row = r;
  ASSERT_GT(row, 0);
  mHWx1 = (Tp_LineScr[row].X1 + Tp_LineScr[row].X2) / 2;
  mHWy1 = (Tp_LineScr[row].Y1 + Tp_LineScr[row].Y2) / 2;
  T_Signal_ID_LastSelect = 1;
  Format_mnu_PM_Signal();
  ASSERT_GT(globSelSegmentRow, 0);

  QString text;
  QString title;
  bool noPreselected = false;
  QTimer::singleShot(300, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    text = box->text();
    title = box->windowTitle();
    noPreselected = box->defaultButton() == box->button(QMessageBox::No);
    saveScreen("delete-signal-question");
    box->button(QMessageBox::No)->click();
  });
  runCommand("mnu_PM_Signal_DeleteSignal");
  EXPECT_EQ(title, QStringLiteral("Delete Signal"));
  EXPECT_EQ(text, QStringLiteral("Are you sure you want to delete signal - 'Q0'?"));
  EXPECT_TRUE(noPreselected);
  EXPECT_TRUE(T_Signal.isLive(1));
}

}  // namespace
}  // namespace kel::platform
