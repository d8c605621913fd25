// Deleting signal lines and signals as a user does: a right press on a segment in the Move Signal
// mode (the press grabs the line), "DELETE Signal Line" or "DELETE Signal" from the signal pop-up,
// the question answered in the message box, and Edit, Undo afterwards.
#include <gtest/gtest.h>

#include <string>

#include "app/frm_mdi.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/tables_signals.h"
#include "design/line_delete.h"
#include "design/signal_delete.h"
#include "platform/input.h"
#include "signals/move_signal_press.h"
#include "simulation/signal_graph_values.h"
#include "tests/app/new_signal_fixture.h"

namespace kel::testing {
namespace {

class SignalDeleteScenario : public NewSignalScenario {
 protected:
  void SetUp() override {
    NewSignalScenario::SetUp();
    mnu_Project_DelSigConfirm.setChecked(true);
  }
  // A right press at (x, y) of the canvas in the Move Signal mode that picks `item` in the signal
  // pop-up; the box that follows gets `answer`.
  void deleteAt(double x, double y, const char* item, int answer) {
    Taster_GraphEditor_mnu_PM_Canvas_EditMode("MoveSignal");
    backend->clearBoxes();
    backend->answerNextBox(answer);
    backend->chooseNextPopupItem(item);
    platform::input().clickAt(ge().picHW, x, y, platform::kRightButton);
  }
  static std::int32_t linkOf(std::int16_t picture, std::int32_t connector) {
    const std::int32_t object = Ti_ScrObj[Tp_Image[picture].ScrObj].ID_T_Obj;
    return Ti_ObjSig[T_Object[object].ID_Ti_ObjSig_UL_od + connector - 1].ID_T_Signal;
  }
};

// K: a trunk down from (5000,5000) and a branch from its middle to the right.
TEST_F(SignalDeleteScenario, DeleteSignalLineAsksAndYesRemovesOnlyTheBranch) {
  const std::int32_t k = signal("K", 1);
  const std::int32_t trunk = line(k, "5000,5000,,2000,", ",,6,");
  const std::int32_t branch = line(k, "5000,6000,2000,,", ",,6,", 0, "L", "V");
  draw();
  const std::int32_t branchControl = Tp_LineScr[rowsOf(branch).front()].IdxLineConn;
  globProjectChanged = 0;

  deleteAt(6000, 6000, "mnu_PM_Signal_DeleteLineOfSignal", platform::kAnsNo);
  ASSERT_EQ(backend->boxes().size(), 1u);
  EXPECT_EQ(backend->boxes()[0].title, "Delete Signal Line");
  EXPECT_EQ(backend->boxes()[0].text,
            "Are you sure you want to delete signal line of signal - 'K'?\r\n\r\n");
  EXPECT_TRUE(T_Line.isLive(branch));
  EXPECT_EQ(globDelLineDeclined, 0);  // the handler's own
  EXPECT_EQ(globLogMisc.find("Message=670"), std::string::npos);
  EXPECT_EQ(globProjectChanged, 0);

  deleteAt(6000, 6000, "mnu_PM_Signal_DeleteLineOfSignal", platform::kAnsYes);
  EXPECT_FALSE(T_Line.isLive(branch));
  EXPECT_TRUE(rowsOf(branch).empty());
  EXPECT_FALSE(ge().LineConn.loaded(branchControl));
  EXPECT_EQ(rowsOf(trunk).size(), 1u);
  EXPECT_EQ(globProjectChanged, -1);
  EXPECT_EQ(Tp_SelLineScr_cur, 0);  // the clean-up
  EXPECT_EQ(ge().picHW.mousePointer(), platform::kPointerDefault);

  deleteAt(5000, 5500, "mnu_PM_Signal_DeleteSignal", platform::kAnsYes);
  EXPECT_EQ(backend->boxes()[0].text, "Are you sure you want to delete signal - 'K'?");
  EXPECT_FALSE(T_Signal.isLive(k));
  EXPECT_EQ(Tp_LineScr.live(), 0);
}

// The signal's only line leaves gate A's output: DELETE Signal Line is refused by the check even
// after Yes, and the line stays as drawn.
TEST_F(SignalDeleteScenario, TheSourceLineIsRefusedAfterYes) {
  placeExampleGates();
  doubleClick(gateA, 880, 300);
  doubleClick(gateB, 20, 150);
  ASSERT_EQ(T_Line.live(), 1);
  globProjectChanged = 0;
  deleteAt(3570, 1700, "mnu_PM_Signal_DeleteLineOfSignal", platform::kAnsYes);
  EXPECT_EQ(backend->boxes().size(), 1u);
  EXPECT_EQ(T_Line.live(), 1);
  EXPECT_EQ(rowsOf(T_Line_LastIDX).size(), 3u);
  EXPECT_EQ(globLogEdit.rfind("The selected signal line is 'Source Signal Line' for selected "
                              "signal.\r\n      If you want to delete the signal line, delete "
                              "signal.\r\n      Operation is canceled. (Message=325:0.1)",
                              0),
            0u)
      << globLogEdit;
  EXPECT_EQ(globProjectChanged, 0);
  EXPECT_EQ(Tp_SelLineScr_cur, 0);
}

// DELETE Signal docks a signal graph shown over the canvas first, also when the answer is No;
// Edit, Undo then deletes the new signal without a question.
TEST_F(SignalDeleteScenario, NoKeepsTheSignalAndUndoDeletesItWithoutAsking) {
  placeExampleGates();
  doubleClick(gateA, 880, 300);
  doubleClick(gateB, 20, 150);
  ASSERT_EQ(T_Signal.live(), 1);
  const std::string name = T_Signal[1].SNaziv;
  backend->advance(500);
  platform::input().clickButton(ge().cmdSG[1]);
  ASSERT_EQ(globSigGraphShown, 1);

  deleteAt(3570, 1700, "mnu_PM_Signal_DeleteSignal", platform::kAnsNo);
  ASSERT_EQ(backend->boxes().size(), 1u);
  EXPECT_EQ(backend->boxes()[0].title, "Delete Signal");
  EXPECT_EQ(backend->boxes()[0].text, "Are you sure you want to delete signal - '" + name + "'?");
  EXPECT_EQ(backend->boxes()[0].style,
            platform::kYesNo + platform::kIconQuestion + platform::kDefaultButton2);
  EXPECT_EQ(globSigGraphShown, 0);
  EXPECT_EQ(T_Signal.live(), 1);
  EXPECT_EQ(globDelSignalDeclined, 0);

  backend->clearBoxes();
  frmMDI->mnu_Edit.raiseMenuClick();
  ASSERT_EQ(frmMDI->mnu_Edit_Undo.caption(), "Undo Signal");
  frmMDI->mnu_Edit_Undo.raiseMenuClick();
  EXPECT_TRUE(backend->boxes().empty());
  EXPECT_EQ(T_Signal.live(), 0);
  EXPECT_EQ(Tp_LineScr.live(), 0);
  EXPECT_EQ(linkOf(gateA, 3), 0);
  EXPECT_EQ(linkOf(gateB, 1), 0);
  EXPECT_EQ(Tp_SelLineScr_cur, 0);
}

}  // namespace
}  // namespace kel::testing
