// Names and inversion bars that follow their sources, as a user meets them: a project with a
// hidden structure outside a Port Module and one inside it, fed from the outside one, is opened;
// a signal is renamed in place and another deleted through the commands, and the canvas of each
// screen shows the names and bars of the ultimate sources.
#include <gtest/gtest.h>

#include <string>

#include "core/tables_design.h"
#include "design/signal_delete.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "editor/label_editing.h"
#include "files/project_state.h"
#include "platform/input.h"
#include "tests/app/canvas_scenario_fixture.h"

namespace kel::testing {
namespace {

// The signals of tests/data/undefined_ports_fed_from_outside.tln.
constexpr std::int32_t kReq = 1;   // barred IN-port signal of the outside structure
constexpr std::int32_t kReqP = 2;  // its port signal, at the Port Module's port
constexpr std::int32_t kCl1 = 3;   // clone of REQ
constexpr std::int32_t kCl2 = 4;   // clone of CL1
constexpr std::int32_t kRin = 5;  // inside: the port, a clone of REQ_P, the inner structure's input
constexpr std::int32_t kRinP = 6;  // the inner structure's port signal
constexpr std::int32_t kInnerStructure = 2;

class UndefinedPortNamesScenario : public CanvasScenario {
 protected:
  void SetUp() override { openProject("undefined_ports_fed_from_outside.tln"); }
  void openProject(const std::string& file) {
    CanvasScenario::SetUp();
    backend->answerNextFileDialog(std::string(KEL_TEST_DATA_DIR) + "/" + file);
    frmMDI->mnu_File_OpenProject.raiseMenuClick();
    ASSERT_EQ(globOpenProjectOK, -1);
    backend->advance(300);
    waitForAlert();
    backend->clearBoxes();
  }
  FrmGE& ge() { return *frmGE; }

  // The name label and whether its bar shows, of the first shown segment of signal s.
  std::string shown(std::int32_t s) {
    for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r) {
      if (!Tp_LineScr.isLive(r) || T_Line[Tp_LineScr[r].Line].ID_T_Sig != s) continue;
      const std::int32_t label = Tp_LineScr[r].IdxLineConn;
      return ge().lblSigName[label].caption() +
             (ge().lineSigNameNot[label].visible() ? " (bar)" : "");
    }
    return "(not shown)";
  }
  std::int32_t labelOf(std::int32_t s) {
    for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r)
      if (Tp_LineScr.isLive(r) && T_Line[Tp_LineScr[r].Line].ID_T_Sig == s) {
        selectSegment(r);
        return Tp_LineScr[r].IdxLineConn;
      }
    return 0;
  }
  void showModule(std::int32_t module) {
    platform::input().clickTab(ge().tabLibHier, 3);  // the hierarchy tree
    platform::input().clickNode(ge().treeLHHier, "r" + std::to_string(module));
  }
  // Renames signal s in place: the name label's box, the new text pasted, Enter.
  void rename(std::int32_t s, const std::string& name) {
    globEditLabelKind = "lblSigName";
    Taster_GraphEditor_mnu_EditLabelName(labelOf(s));
    platform::TextBox& box = ge().txtEditLabel;
    ASSERT_TRUE(box.visible());
    box.setSelStart(0);
    box.setSelLength(static_cast<int>(box.text().size()));
    platform::input().paste(box, name);
    platform::input().key(ge(), platform::kKeyReturn);
    ASSERT_FALSE(box.visible());
  }
};

TEST_F(UndefinedPortNamesScenario, RenamedAndDeletedSignalsLeaveNamesAndBarsOfTheirSources) {
  // Opening: the Port Module's occupied port chains the inner structure below the outside one,
  // which gives it its inversion marks.
  EXPECT_EQ(T_Object[kInnerStructure].ObjNotSign, "01");
  EXPECT_EQ(shown(kReq), "REQ (bar)");
  EXPECT_EQ(shown(kCl2), "CL2");

  rename(kReq, "GO");
  for (std::int32_t s : {kReq, kReqP, kCl1, kCl2, kRin}) {
    EXPECT_EQ(T_Signal[s].SNaziv, "GO") << s;
    EXPECT_EQ(T_Signal[s].SigNotSign, 1) << s;
  }
  // A port signal without clones takes the names of its structure's input, not its bar.
  EXPECT_EQ(T_Signal[kRinP].SNaziv, "GO");
  EXPECT_EQ(T_Signal[kRinP].SigNotSign, 0);
  EXPECT_EQ(shown(kReq), "GO (bar)");

  labelOf(kCl2);
  Taster_mnu_PM_Signal_DeleteSignal(kCl2, Tp_LineScr[globSelLineScrIDX].Line, 0, -1);
  EXPECT_FALSE(T_Signal.isLive(kCl2));

  // Inside the Port Module, the screen change carries the names across the inner structure.
  showModule(2);
  ASSERT_EQ(Screen_ID_show, 2);
  EXPECT_EQ(shown(kRin), "GO (bar)");
  EXPECT_EQ(shown(kRinP), "GO");

  showModule(1);
  ASSERT_EQ(Screen_ID_show, 1);
  EXPECT_EQ(shown(kCl1), "GO (bar)");
  EXPECT_EQ(shown(kReqP), "GO (bar)");
  EXPECT_EQ(shown(kCl2), "(not shown)");
  EXPECT_TRUE(backend->boxes().empty());
}

// The port signal of a hidden structure takes its name from the structure's input: off the main
// screen its name label opens the signal dialog instead of the edit box; on the main screen the
// outside structure's port signal is edited in place.
TEST_F(UndefinedPortNamesScenario, HiddenStructureOutputOffTheMainScreenOpensTheSignalDialog) {
  globEditLabelKind = "lblSigName";
  Taster_GraphEditor_mnu_EditLabelName(labelOf(kReqP));
  EXPECT_TRUE(ge().txtEditLabel.visible());
  ge().txtEditLabel.setVisible(false);
  showModule(2);
  ASSERT_EQ(Screen_ID_show, 2);
  globEditLabelKind = "lblSigName";
  Taster_GraphEditor_mnu_EditLabelName(labelOf(kRinP));
  EXPECT_FALSE(ge().txtEditLabel.visible());
  EXPECT_NE(frmDialog.ifLoaded(), nullptr);
  EXPECT_EQ(globDialogMode, "SignalProperties");
  EXPECT_EQ(T_Signal_ID_LastSelect, kRinP);
}

TEST_F(UndefinedPortNamesScenario, DamagedPortMarkIsTakenAsFreeWithOneMiscLine) {
  T_SpSM[1].PortZauzet = "x";
  showModule(2);
  showModule(1);
  ASSERT_EQ(Screen_ID_show, 1);
  EXPECT_NE(globLogMisc.find("neither '0' nor '1'; the port is taken as free. (RIN)"),
            std::string::npos)
      << globLogMisc;
  EXPECT_EQ(backend->endedWith(), -1);
}

// tests/data/undefined_port_one_structure.tln: REQ (barred) -> REQ_P, INNER a clone of REQ_P.
class OneStructureScenario : public UndefinedPortNamesScenario {
 protected:
  void SetUp() override { openProject("undefined_port_one_structure.tln"); }
};

TEST_F(OneStructureScenario, DeletingACloneLinkedSignalBringsTheOthersToTheirSource) {
  // Open carried the source's names and inversion mark through the structure onto the port
  // signal and its clone, as the transfer after a deletion or a line end does.
  EXPECT_EQ(shown(3), "REQ (bar)");
  // A throw-away signal is deleted through the command: the transfer after it keeps them there.
  const std::int32_t spare = signal("SPARE", 1);
  Taster_mnu_PM_Signal_DeleteSignal(spare, 0, 0, -1);
  EXPECT_EQ(T_Signal[2].SNaziv, "REQ");
  EXPECT_EQ(T_Signal[3].SNaziv, "REQ");
  EXPECT_EQ(T_Signal[3].SigNotSign, 1);
  draw();
  EXPECT_EQ(shown(2), "REQ (bar)");
  EXPECT_EQ(shown(3), "REQ (bar)");
  EXPECT_EQ(T_Object[1].ObjNotSign, "01");
}

}  // namespace
}  // namespace kel::testing
