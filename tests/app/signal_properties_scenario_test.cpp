// The Signal Properties dialog as a user reaches it: a right press on a segment in Move Signal
// mode, "Properties..." in the signal pop-up menu, the dialog read control by control, and Cancel;
// then composed, valued and renamed through its buttons and OK, with the canvas following (name
// labels, line thickness, state labels), reopened and taken apart again.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/save_question.h"
#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/module_names.h"
#include "core/tables_signals.h"
#include "dialog/dialog_snapshots.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "dialog/signal_properties_dialog.h"
#include "editor/editor_modes.h"
#include "editor/frm_ge.h"
#include "files/project_checks.h"
#include "platform/input.h"
#include "render/line_segments.h"
#include "simulation/run_control.h"
#include "tests/app/canvas_scenario_fixture.h"
#include "tests/app/dialog_typing.h"
#include "tests/common/failure_boxes.h"

namespace kel::testing {
namespace {

using platform::input;

class SignalPropertiesScenario : public CanvasScenario {
 protected:
  void SetUp() override {
    CanvasScenario::SetUp();
    Taster_GraphEditor_mnu_PM_Canvas_EditMode("MoveSignal");
  }
  void rightPressAndPick(double x, double y) {
    backend->chooseNextPopupItem("mnu_PM_Signal_Properties");
    input().pressAt(frmGE->picHW, x, y, platform::kRightButton);
  }
  static std::vector<std::string> items(const platform::ListControl& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.listCount(); ++i) out.push_back(list.list(i));
    return out;
  }
  // A clone of lines `from` to `to` (counted from 1) of `master`, with a line through `path`.
  std::int32_t clone(const std::string& name, std::int16_t bits, std::int32_t master,
                     std::uint8_t from, std::uint8_t to, const std::string& path) {
    const std::int32_t c = signal(name, bits);
    T_Signal[c].locCloneSig = master;
    T_Signal[c].ClnLOd = from;
    T_Signal[c].ClnLDo = to;
    line(c, path, "");
    return c;
  }
  // Picks `source` with lines `from` to `to` in the pickers and presses "Add New Part".
  static void addPart(std::int32_t source, int from, int to) {
    FrmDialog& w = *frmDialog;
    int entry = -1;
    for (int i = 0; i < w.cmbPCSignals[0].listCount(); ++i)
      if (w.cmbPCSignals[0].itemData(i) == source) entry = i;
    ASSERT_GE(entry, 0);
    input().chooseItem(w.cmbPCSignals[0], entry);
    input().chooseItem(w.cmbPCLine[0], from);
    input().chooseItem(w.cmbPCLine[1], to);
    input().clickButton(w.cmdPC[0]);
  }
  // The live state labels on the lines of `signal`.
  static int stateLabels(std::int32_t signal) {
    int count = 0;
    for (std::int32_t r = 1; r <= T_LineSS.cur; ++r)
      if (T_LineSS.isLive(r) && T_Line[T_LineSS[r].ID_T_Line].ID_T_Sig == signal) ++count;
    return count;
  }
  // The line control and name label of the first shown segment of line `lineIdx`.
  static platform::Line& segment(std::int32_t lineIdx) {
    return frmGE->LineConn[Tp_LineScr[rowsOf(lineIdx).front()].IdxLineConn];
  }
  static platform::Label& nameLabel(std::int32_t lineIdx) {
    return frmGE->lblSigName[Tp_LineScr[rowsOf(lineIdx).front()].IdxLineConn];
  }
  static void ok() { input().clickButton(frmDialog->OKButton); }
};

TEST_F(SignalPropertiesScenario, AnUndefinedSignalOpensWithItsPartsAndPickers) {
  const std::int32_t d = signal("D", 8);
  T_Signal[d].Naziv = "data lines";
  line(d, "1000,3000,3000,,", "");
  const std::int32_t c = signal("C", 4);  // a clone of D's low nibble
  T_Signal[c].locCloneSig = d;
  T_Signal[c].ClnLOd = 4;
  T_Signal[c].ClnLDo = 1;
  line(c, "1000,6000,3000,,", "");
  draw();
  const std::string mainText = fn_Module_NameAndTitle(1).value_or("");

  rightPressAndPick(2500, 3000);

  ASSERT_TRUE(frmDialog.isLoaded());
  FrmDialog& w = *frmDialog;
  EXPECT_TRUE(w.isShown());
  EXPECT_EQ(globDialogMode, "SignalProperties");
  EXPECT_EQ(w.caption(), " Signal Properties Dialog Box");
  EXPECT_FALSE(frmGE->enabled());
  EXPECT_EQ(w.height(), 7920);
  EXPECT_EQ(w.txtPCName.text(), "D");
  EXPECT_EQ(w.txtPCDesc.text(), "data lines");
  EXPECT_FALSE(w.txtPCName.locked());
  EXPECT_EQ(w.chkSigNameNot.value(), 0);
  EXPECT_TRUE(w.chkSigNameNot.enabled());
  EXPECT_EQ(w.txtNPMConnSpotID.text(), "0");
  EXPECT_EQ(w.lblPCModName[2].caption(), std::to_string(d));
  EXPECT_EQ(w.lblPom[123].caption(), "(8 bits)");
  EXPECT_EQ(w.lblPom[98].caption(), "Type:  Undefined");
  EXPECT_EQ(w.lblPCModName[0].caption(), mainText);
  EXPECT_EQ(w.lblPCModName[1].caption(), "-");
  EXPECT_TRUE(w.frmPCPartClone.visible());
  EXPECT_FALSE(w.frmPCExpand.visible());
  EXPECT_TRUE(w.cmdPC[6].enabled());
  EXPECT_EQ(w.lstPCList[0].listCount(), 0);
  EXPECT_TRUE(w.cmdPC[0].enabled());
  for (int button = 1; button <= 4; ++button) EXPECT_FALSE(w.cmdPC[button].enabled()) << button;
  // C clones D: D's width is protected, and says so under the list and in the message pane.
  EXPECT_EQ(globSigPropWidthLock, 8);
  EXPECT_EQ(
      w.lblPom[67].caption(),
      "The signal is a part of at least one Clone/PartClone signal.\r\nWidth of the signal is "
      "protected. Do review Messages or Log box for details.");
  EXPECT_EQ(w.lblPom[67].foreColor(), frmGE->txtMessages[1].foreColor());
  // The pickers: the main module, its empty sub-entry, C as the only source (never D itself).
  EXPECT_EQ(w.cmbPCModules[0].text(), mainText);
  EXPECT_EQ(w.cmbPCModules[0].toolTipText(), "MainModule - " + mainText);
  EXPECT_EQ(items(w.cmbPCSubModules[0]), std::vector<std::string>{""});
  EXPECT_EQ(w.cmbPCSubModules[0].toolTipText(), "MainModule");
  EXPECT_EQ(items(w.cmbPCSignals[0]), std::vector<std::string>{"C"});
  EXPECT_EQ(w.cmbPCSignals[0].text(), "C");
  EXPECT_EQ(w.cmbPCSignals[0].toolTipText(), "C, Desc=C,  id=" + std::to_string(c));
  EXPECT_EQ(items(w.cmbPCLine[0]), (std::vector<std::string>{"0", "1", "2", "3"}));
  EXPECT_EQ(w.cmbPCLine[0].text(), "3");
  EXPECT_EQ(w.cmbPCLine[1].text(), "0");

  input().clickButton(w.CancelButton);
  EXPECT_FALSE(frmDialog.isLoaded());
  EXPECT_TRUE(frmGE->enabled());
}

TEST_F(SignalPropertiesScenario, AClonePartListsItsMasterAndABusShowsTheSmallWindow) {
  const std::int32_t d = signal("D", 8);
  line(d, "1000,3000,3000,,", "");
  const std::int32_t c = signal("C", 4);
  T_Signal[c].locCloneSig = d;
  T_Signal[c].ClnLOd = 4;
  T_Signal[c].ClnLDo = 1;
  line(c, "1000,6000,3000,,", "");
  const std::int32_t b = signal("B", 8);
  T_Signal[b].TipSignala = -1;
  line(b, "1000,1500,3000,,", "");
  draw();

  rightPressAndPick(2500, 6000);
  ASSERT_TRUE(frmDialog.isLoaded());
  EXPECT_EQ(frmDialog->lblPom[98].caption(), "Type:  Explicit Clone");
  EXPECT_EQ(items(frmDialog->lstPCList[0]),
            std::vector<std::string>{"  1.   3 -   0    D  (id=" + std::to_string(d) + "),   " +
                                     fn_Module_NameAndTitle(1).value_or("")});
  input().clickButton(frmDialog->CancelButton);
  ASSERT_FALSE(frmDialog.isLoaded());

  rightPressAndPick(2500, 1500);
  ASSERT_TRUE(frmDialog.isLoaded());
  FrmDialog& w = *frmDialog;
  EXPECT_EQ(w.lblPom[98].caption(), "Type:  BUS");
  EXPECT_EQ(w.height(), 2250);
  EXPECT_EQ(w.frmPCSignalMng.height(), 1650);
  EXPECT_FALSE(w.frmPCPartClone.visible());
  EXPECT_EQ(globSigPropVariant, "Signal");
  input().clickButton(w.CancelButton);
  EXPECT_FALSE(frmDialog.isLoaded());
}

TEST_F(SignalPropertiesScenario, AnUndefinedSignalComposedSavedReopenedAndTakenApartAgain) {
  const std::int32_t d = signal("D", 8);
  line(d, "1000,1500,3000,,", "");
  // Clones of D: the sources on offer.
  const std::int32_t c8 = clone("C8", 8, d, 8, 1, "1000,3000,3000,,");
  const std::int32_t c4 = clone("C4", 4, d, 4, 1, "1000,4500,3000,,");
  globUndrivenSignalMode = 0;  // "X" for an undriven signal, as the restore writes it
  const std::int32_t a = signal("A", 1);
  T_Signal[a].Naziv = "d";
  T_Signal[a].Stanje = "0";
  const std::int32_t aLine = line(a, "1000,6000,3000,,,7000,", "");
  draw();
  ASSERT_EQ(stateLabels(a), 0);

  rightPressAndPick(2000, 6000);
  ASSERT_TRUE(frmDialog.isLoaded());
  addPart(c8, 7, 0);
  addPart(c4, 3, 3);
  typeInto(frmDialog->txtPCName, "BUSA");
  ok();

  EXPECT_FALSE(frmDialog.isLoaded());
  const SignalRecord& r = T_Signal[a];
  EXPECT_EQ(r.PartCloneIDs_T_Sig, std::to_string(c8) + "," + std::to_string(c4));
  EXPECT_EQ(r.PartCloneLines, "8,1,4,4");
  EXPECT_EQ(r.Bitova, 9);
  EXPECT_EQ(r.OrigSNaziv, "A~d~0");
  EXPECT_EQ(r.SNaziv, "BUSA");
  EXPECT_EQ(nameLabel(aLine).caption(), "BUSA");
  EXPECT_EQ(segment(aLine).borderWidth(), fn_NewSignal_KonverSirinaSig_U_SirinaLinije(9));
  EXPECT_EQ(stateLabels(a), 1);  // on the selected segment, once
  EXPECT_EQ(globDialogMode, "SignalProperties");

  // Reopened: the two parts listed; all removed, the signal is A again.
  rightPressAndPick(2000, 6000);
  ASSERT_TRUE(frmDialog.isLoaded());
  EXPECT_EQ(frmDialog->lblPom[98].caption(), "Type:  Explicit PartClone");
  EXPECT_EQ(frmDialog->lstPCList[0].listCount(), 2);
  backend->answerNextBox(platform::kAnsOk);
  input().clickButton(frmDialog->cmdPC[2]);
  EXPECT_FALSE(frmDialog->cmdPC[6].enabled());  // it was no undefined signal at the opening
  ok();

  EXPECT_FALSE(frmDialog.isLoaded());
  EXPECT_EQ(r.SNaziv, "A");
  EXPECT_EQ(r.Naziv, "d");
  EXPECT_EQ(r.SigNotSign, 0);
  EXPECT_EQ(r.Bitova, 1);
  EXPECT_EQ(r.Stanje, "X");
  EXPECT_EQ(r.PartCloneIDs_T_Sig, "");
  EXPECT_EQ(r.OrigSNaziv, "");
  EXPECT_EQ(nameLabel(aLine).caption(), "A");
  EXPECT_EQ(segment(aLine).borderWidth(), fn_NewSignal_KonverSirinaSig_U_SirinaLinije(1));
  EXPECT_EQ(stateLabels(a), 0);
}

TEST_F(SignalPropertiesScenario, TheExpandViewWidensAndNarrowsWithTheStateLabels) {
  const std::int32_t u = signal("U", 1);
  const std::int32_t uLine = line(u, "1000,3000,3000,,,4000,", "");
  draw();

  rightPressAndPick(2000, 3000);
  ASSERT_TRUE(frmDialog.isLoaded());
  input().clickButton(frmDialog->cmdPC[6]);
  input().chooseItem(frmDialog->cmbPCExpand, 32 - 8);
  typeInto(frmDialog->txtPCUndefValue, "1ff");
  ok();
  ASSERT_TRUE(frmDialog.isLoaded());  // the value is wider than 8 bits
  EXPECT_EQ(frmDialog->txtPCUndefValue.text(), "FF");
  EXPECT_EQ(T_Signal[u].Bitova, 1);
  ok();
  EXPECT_FALSE(frmDialog.isLoaded());
  EXPECT_EQ(T_Signal[u].Stanje, "FF");
  EXPECT_EQ(T_Signal[u].TipSignala, -5);
  EXPECT_EQ(T_Signal[u].Bitova, 8);
  EXPECT_EQ(segment(uLine).borderWidth(), fn_NewSignal_KonverSirinaSig_U_SirinaLinije(8));
  EXPECT_EQ(stateLabels(u), 1);

  // Wider again: the label is there already.
  rightPressAndPick(2000, 3000);
  input().clickButton(frmDialog->cmdPC[6]);
  input().chooseItem(frmDialog->cmbPCExpand, 32 - 16);
  ok();
  EXPECT_EQ(T_Signal[u].Bitova, 16);
  EXPECT_EQ(stateLabels(u), 1);

  rightPressAndPick(2000, 3000);
  input().clickButton(frmDialog->cmdPC[6]);
  input().chooseItem(frmDialog->cmbPCExpand, 32 - 1);
  input().clickButton(frmDialog->optPCExpand[2]);
  ok();
  EXPECT_FALSE(frmDialog.isLoaded());
  EXPECT_EQ(T_Signal[u].Bitova, 1);
  EXPECT_EQ(T_Signal[u].Stanje, "Z");
  EXPECT_EQ(T_Signal[u].TipSignala, globUndrivenSignalMode == 1 ? -3 : -5);
  EXPECT_EQ(stateLabels(u), 0);
}

// A value trigger on the signal follows its width: the value is cut to the new width or filled
// with leading zeros, so that the project saves (the reader refuses a trigger value of another
// width). The trigger of another event keeps its empty value.
TEST_F(SignalPropertiesScenario, AWidthChangeKeepsTheTriggerValueOfTheSignalsWidth) {
  const std::int32_t u = signal("U", 1);
  line(u, "1000,3000,3000,,,4000,", "");
  draw();
  rightPressAndPick(2000, 3000);
  input().clickButton(frmDialog->cmdPC[6]);
  input().chooseItem(frmDialog->cmbPCExpand, 32 - 8);
  ok();
  ASSERT_EQ(T_Signal[u].Bitova, 8);
  ASSERT_TRUE(T_Trigg_Insert(u, 81, "00", "A5"));
  ASSERT_TRUE(T_Trigg_Insert(u, 99, "00", ""));

  const struct {
    int width;
    const char* value;
  } steps[] = {{4, "5"}, {16, "0005"}, {1, "1"}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.width);
    rightPressAndPick(2000, 3000);
    input().clickButton(frmDialog->cmdPC[6]);
    input().chooseItem(frmDialog->cmbPCExpand, 32 - step.width);
    ok();
    ASSERT_EQ(T_Signal[u].Bitova, step.width);
    EXPECT_EQ(T_Trigg[1].EventValue, step.value);
    EXPECT_EQ(T_Trigg[2].EventValue, "");
    const auto problem = checkDesignRecords();
    EXPECT_FALSE(problem) << describeProblem(*problem);
  }
}

TEST_F(SignalPropertiesScenario, SpotIdsAndARefusedOkThatChangesNothing) {
  const std::int32_t held = signal("H", 1);
  T_Signal[held].NPMConnSpotID = 1;
  line(held, "1000,1500,3000,,", "");
  const std::int32_t s = signal("S", 4);
  line(s, "1000,3000,3000,,", "");
  draw();
  // Undriven as a preparation leaves it: the refresh after the refused OK's Cancel keeps it so.
  T_Signal[s].Stanje = "Z";
  T_Signal[s].TipSignala = -3;
  const std::string before = fn_DlgSnapshot_SignalProperties(s);

  rightPressAndPick(2000, 3000);
  ASSERT_TRUE(frmDialog.isLoaded());
  FrmDialog& w = *frmDialog;
  typeInto(w.txtPCName, "Other");
  input().clickButton(w.cmdPC[6]);
  input().chooseItem(w.cmbPCExpand, 32 - 2);
  typeInto(w.txtNPMConnSpotID, "1");
  EXPECT_EQ(w.txtNPMConnSpotID.foreColor(), platform::rgb(255, 0, 0));
  backend->clearBoxes();
  ok();
  ASSERT_TRUE(frmDialog.isLoaded());
  ASSERT_EQ(backend->boxes().size(), 1u);
  EXPECT_EQ(backend->boxes()[0].text,
            "'NonPort Module Connection Spot ID' value is NOT unique. Please, try again.");
  input().clickButton(w.CancelButton);
  EXPECT_FALSE(frmDialog.isLoaded());
  EXPECT_EQ(fn_DlgSnapshot_SignalProperties(s), before);

  // "Set Unique" gives the lowest free ID; an unchanged OK asks for no new preparation.
  rightPressAndPick(2000, 3000);
  input().clickButton(frmDialog->cmdPC[5]);
  EXPECT_EQ(frmDialog->txtNPMConnSpotID.text(), "2");
  EXPECT_EQ(frmDialog->txtNPMConnSpotID.foreColor(), platform::kBlack);
  globSimulPrepared = 1;
  ok();
  EXPECT_EQ(T_Signal[s].NPMConnSpotID, 2);
  EXPECT_EQ(globSimulPrepared, -1);
  rightPressAndPick(2000, 3000);
  globSimulPrepared = 1;
  ok();
  EXPECT_EQ(globSimulPrepared, 1);
  EXPECT_EQ(T_Signal[s].DlgSnapshot, "");

  // Opened without snapshots (as the in-place name editing opens it): every signal counts as
  // changed.
  T_Signal_ID_LastSelect = s;
  Taster_mnu_PM_Signal_Properties();
  globSimulPrepared = 1;
  ok();
  EXPECT_FALSE(frmDialog.isLoaded());
  EXPECT_EQ(globSimulPrepared, -1);
}

// A file may give the one line of a one-bit source by no lines at all: a clone field holding the
// master alone, or a part 0,0 of a part-clone. In tests/data/undefined_port_one_structure.tln
// INNER (signal 3) is such a clone of the one-bit REQ_P (2), here also made a part-clone of REQ_P
// and REQ (1). Each such part is listed as line 0 - 0, and the OK and "Remove Part" agree with the
// list: the signal is composed of what the list shows.
TEST_F(SignalPropertiesScenario, APartGivenWithoutLinesIsListedAsTheOneLineOfItsSource) {
  constexpr std::int32_t kReq = 1, kReqP = 2, kInner = 3;
  const std::string innerClone = "INNER|INNER||1|Z|-1|-1|0|0|0|0||2||||0|0|0|True|0";
  const std::string innerParts = "INNER|INNER||2|Z|-1|-1|0|0|0|0|||2,1|0,0,1,1||0|0|0|True|0";
  const auto okAsListed = [](FrmDialog&) {};
  const auto removeFirstPart = [](FrmDialog& w) {
    input().chooseItem(w.lstPCList[0], 0);
    input().clickButton(w.cmdPC[1]);
  };
  // What INNER is composed of afterwards.
  struct Composed {
    std::int32_t master;  // the clone's master (0 none) and its lines
    std::uint8_t from, to;
    const char* parts;  // a part-clone's sources and their lines
    const char* partLines;
    std::int16_t bits;
  };
  const struct {
    const char* name;
    const std::string& inner;          // INNER's line of the file
    std::vector<std::int32_t> listed;  // the sources of the listed rows, each 0 - 0
    std::function<void(FrmDialog&)> gestures;
    Composed after;
  } cases[] = {
      {"CloneUnchanged", innerClone, {kReqP}, okAsListed, {kReqP, 1, 1, "", "", 1}},
      {"ClonePartRemoved", innerClone, {kReqP}, removeFirstPart, {0, 0, 0, "", "", 1}},
      {"PartCloneUnchanged", innerParts, {kReqP, kReq}, okAsListed, {0, 0, 0, "2,1", "1,1,1,1", 2}},
      {"PartClonePartRemoved", innerParts, {kReqP, kReq}, removeFirstPart, {kReq, 1, 1, "", "", 1}},
  };
  std::ostringstream read;
  read << std::ifstream(KEL_TEST_DATA_DIR "/undefined_port_one_structure.tln", std::ios::binary)
              .rdbuf();
  const std::string design = read.str();
  const std::size_t innerAt = design.find(innerClone);
  ASSERT_NE(innerAt, std::string::npos);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = design;
    text.replace(innerAt, innerClone.size(), c.inner);
    writeFile("one_bit_parts.tln", text);
    if (fn_SaveQuestionApplies()) backend->answerNextBox(platform::kAnsNo);
    openDesign((folder / "one_bit_parts.tln").string());
    input().key(*frmGE, platform::kKeyF6);  // Move Signal
    LogWatch logs;
    backend->clearBoxes();
    rightPressChoosing(frmGE->picHW, 1000, 2400, "mnu_PM_Signal_Properties");
    ASSERT_TRUE(frmDialog.isLoaded());
    FrmDialog& w = *frmDialog;
    std::vector<std::string> rows;
    for (const std::int32_t source : c.listed) {
      rows.push_back("  " + std::to_string(rows.size() + 1) + ".   0 -   0    " +
                     T_Signal[source].SNaziv + "  (id=" + std::to_string(source) + "),   " +
                     fn_Module_NameAndTitle(1).value_or(""));
    }
    EXPECT_EQ(items(w.lstPCList[0]), rows);
    c.gestures(w);
    ok();

    EXPECT_FALSE(frmDialog.isLoaded());  // a refused OK keeps it open
    if (frmDialog.isLoaded()) input().clickButton(frmDialog->CancelButton);
    const std::string messages = logs.fresh();
    EXPECT_FALSE(reportsUnexpectedFailure(messages)) << messages;
    for (const auto& box : backend->boxes()) EXPECT_FALSE(reportsUnexpectedFailure(box.text));
    const SignalRecord& inner = T_Signal[kInner];
    EXPECT_EQ(inner.locCloneSig, c.after.master);
    EXPECT_EQ(inner.ClnLOd, c.after.from);
    EXPECT_EQ(inner.ClnLDo, c.after.to);
    EXPECT_EQ(inner.PartCloneIDs_T_Sig, c.after.parts);
    EXPECT_EQ(inner.PartCloneLines, c.after.partLines);
    EXPECT_EQ(inner.Bitova, c.after.bits);
    const auto problem = checkDesignRecords();
    EXPECT_FALSE(problem) << describeProblem(*problem);
  }
}

}  // namespace
}  // namespace kel::testing
