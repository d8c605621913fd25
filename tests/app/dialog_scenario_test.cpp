// The dialog window in the started program, opened as a command opens it and closed through its
// own OK and Cancel buttons and its close box: the refresh each closing asks for, what OK changes
// in the modes it applies itself, the pending line, the closing main window, the width list with
// its 50 ms timer, and the bus widened from one line that gets its state label through the label
// dialog run off screen inside its own OK.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/frm_mdi.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/module_names.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/window_services.h"
#include "dialog/dialog_snapshots.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "dialog/signal_label_commands.h"
#include "platform/input.h"
#include "platform/rounding.h"
#include "signals/new_signal_create.h"
#include "simulation/run_control.h"
#include "tests/app/canvas_scenario_fixture.h"

namespace kel::testing {
namespace {

using platform::input;

constexpr auto byName = [](const auto& info) { return std::string(info.param.name); };

constexpr char kPrep[] = "Prep-Simul-Boje-RestWithoutLoad";
constexpr char kSimul[] = "Simul-Boje-RestWithoutLoad";
constexpr char kBoje[] = "Boje-RestWithoutLoad";
constexpr char kNone[] = "none";

class DialogScenario : public CanvasScenario {
 protected:
  void SetUp() override {
    CanvasScenario::SetUp();
    // The refresh as the user sees it: preparation, evaluation (the property panel refilled),
    // recolouring and repainting.
    WindowServices& services = windowServices();
    auto recolour = services.canvas.recolourLines;
    services.canvas.recolourLines = [this, recolour] {
      steps += "B";
      recolour();
    };
    auto repaint = services.canvas.repaint;
    services.canvas.repaint = [this, repaint] {
      steps += "R";
      repaint();
    };
    auto refill = services.propertyPanel.refill;
    services.propertyPanel.refill = [this, refill](const std::string& kind) {
      steps += "S";
      refill(kind);
    };
  }
  // Opens the window as a command does: the mode word, the first touch, the window shown.
  FrmDialog& open(const std::string& mode) {
    globDialogMode = mode;
    FrmDialog& window = frmDialog.get();
    ShowDialogWindow();
    steps.clear();
    globSimulPrepared = 1;
    return window;
  }
  // The refresh code that the steps since the opening amount to.
  std::string refresh() const {
    const bool prepared = globSimulPrepared == -1;
    const bool evaluated = steps.find('S') != std::string::npos;
    const bool repainted = steps.find('R') != std::string::npos;
    if (prepared && evaluated && repainted) return kPrep;
    if (!prepared && evaluated && repainted) return kSimul;
    if (!prepared && steps.find('B') != std::string::npos && repainted) return kBoje;
    if (!prepared && steps.empty()) return kNone;
    return "other: " + steps;
  }
  static bool menusEnabled() {
    for (platform::MenuItem* menu : frmMDI->topMenus())
      if (!menu->enabled()) return false;
    return true;
  }
  std::string steps;
};

// ---------------------------------------------------------------------------------------------
// The closing refresh, one case per refresh class and snapshot rule.

enum class Gesture { OK, Cancel, CloseBox };

struct ClosingCase {
  const char* name;
  const char* mode;
  Gesture gesture;
  void (*before)();          // before the opening (the opener's snapshots, later changes)
  void (*fill)(FrmDialog&);  // after the opening
  const char* refresh;
};

void nothing() {}
void noFill(FrmDialog&) {}
void clocksWritten() { DlgSnapshots_WriteClocks(); }
void clockRenamed() {
  DlgSnapshots_WriteClocks();
  T_Clock[1].Naziv += "x";
}
void modulesWritten() { DlgSnapshots_WriteModulesMain(); }
void moduleClockSet() {
  DlgSnapshots_WriteModulesMain();
  T_Module[1].ID_T_Clock = static_cast<std::int16_t>(T_Module[1].ID_T_Clock + 1);
}
void spotIDsWritten() { DlgSnapshots_WriteSpotIDs(); }
void spotIDRenumbered() {
  DlgSnapshots_WriteSpotIDs();
  T_Signal[1].NPMConnSpotID = 77;
}
void clockShownBold(FrmDialog& window) { window.txtMMClock[0].setFontBold(true); }
// Clock changes made while the window is open, as the time table's Apply or Create and "Set
// Selected Clock" make them.
void clockRetimed(FrmDialog&) { T_Clock[1].Clock = 3; }
void clockCreated(FrmDialog&) { ASSERT_TRUE(T_Clock_Insert(1, "New Clock", 1)); }
void moduleClockChanged(FrmDialog&) { T_Module[1].ID_T_Clock = 2; }

const ClosingCase kClosingCases[] = {
    {"MemoryDumpOkPreparesThoughNothingChanged", "MemoryDump", Gesture::OK, nothing, noFill, kPrep},
    {"ClocksReviewOkRecolours", "Canvas_ModuleClocksReview", Gesture::OK, nothing, noFill, kBoje},
    {"StateLabelOkEvaluates", "NewLabelSignalState", Gesture::OK, nothing, noFill, kSimul},
    {"NameLabelCancelEvaluates", "NewLabelSignalName", Gesture::Cancel, nothing, noFill, kSimul},
    {"TimeTableUnchanged", "Canvas_TimeTable", Gesture::OK, clocksWritten, noFill, kBoje},
    {"TimeTableClockRenamed", "Canvas_TimeTable", Gesture::OK, clockRenamed, noFill, kPrep},
    {"TimeTableWithoutSnapshotCountsAsChanged", "Canvas_TimeTable", Gesture::OK, nothing, noFill,
     kPrep},
    {"MainModuleUnchanged", "Canvas_MainModule", Gesture::OK, modulesWritten, noFill, kBoje},
    {"MainModuleClockSet", "Canvas_MainModule", Gesture::OK, moduleClockSet, noFill, kPrep},
    {"SpotIDsUnchanged", "NonPortModConnSpotIDs", Gesture::OK, spotIDsWritten, noFill, kBoje},
    {"SpotIDRenumbered", "NonPortModConnSpotIDs", Gesture::OK, spotIDRenumbered, noFill, kPrep},
    {"ObjectPropertiesCancelRecolours", "ObjectProperties", Gesture::Cancel, nothing, noFill,
     kBoje},
    {"CancelAfterSetSelectedClockPrepares", "Canvas_MainModule", Gesture::Cancel, nothing,
     clockShownBold, kPrep},
    {"CancelOfSubModuleAfterSetSelectedClockPrepares", "Canvas_SubModuleProp", Gesture::Cancel,
     nothing, clockShownBold, kPrep},
    {"CloseBoxRecolours", "MemoryDump", Gesture::CloseBox, nothing, noFill, kBoje},
    {"TimeTableCloseBoxUnchangedRecolours", "Canvas_TimeTable", Gesture::CloseBox, clocksWritten,
     noFill, kBoje},
    {"TimeTableCloseBoxAfterRetimingPrepares", "Canvas_TimeTable", Gesture::CloseBox, clocksWritten,
     clockRetimed, kPrep},
    {"TimeTableCloseBoxAfterCreatePrepares", "Canvas_TimeTable", Gesture::CloseBox, clocksWritten,
     clockCreated, kPrep},
    {"MainModuleCloseBoxAfterClockChangePrepares", "Canvas_MainModule", Gesture::CloseBox,
     modulesWritten, moduleClockChanged, kPrep},
    {"SubModuleCloseBoxAfterClockChangePrepares", "Canvas_SubModuleProp", Gesture::CloseBox,
     nothing, moduleClockChanged, kPrep},
    {"ClocksReviewCloseBoxAfterClockChangePrepares", "Canvas_ModuleClocksReview", Gesture::CloseBox,
     nothing, moduleClockChanged, kPrep},
    {"MemoryDumpCloseBoxIgnoresClockChanges", "MemoryDump", Gesture::CloseBox, nothing,
     moduleClockChanged, kBoje},
};

class DialogClosing : public DialogScenario, public ::testing::WithParamInterface<ClosingCase> {};

TEST_P(DialogClosing, ClosesWithItsRefreshAndGivesTheProgramBack) {
  const ClosingCase& c = GetParam();
  signal("SPOT", 1);  // a signal row for the spot ID snapshots
  c.before();
  FrmDialog& window = open(c.mode);
  c.fill(window);
  globProjectChanged = 0;
  globNoVisible = "kept?";
  switch (c.gesture) {
    case Gesture::OK:
      input().clickButton(window.OKButton);
      break;
    case Gesture::Cancel:
      input().clickButton(window.CancelButton);
      break;
    case Gesture::CloseBox:
      input().closeForm(window);
      break;
  }

  EXPECT_FALSE(frmDialog.isLoaded());
  EXPECT_EQ(refresh(), c.refresh);
  EXPECT_TRUE(menusEnabled());
  EXPECT_TRUE(frmGE->enabled());
  EXPECT_EQ(globProjectChanged, c.gesture == Gesture::OK ? -1 : 0);
  // The close box clears nothing of OK's and Cancel's.
  EXPECT_EQ(globNoVisible, c.gesture == Gesture::CloseBox ? "kept?" : "");
  for (std::int16_t flag : {globOKButton_Click, globOKButton_RaditiPripremu, globCancelButton_Click,
                            globCancelButton_RaditiPripremu, globDlgRefreshDone})
    EXPECT_EQ(flag, 0);
  // The OK of a snapshot mode empties the snapshots.
  if (c.gesture == Gesture::OK) {
    EXPECT_EQ(T_Clock[1].DlgSnapshot, "");
    EXPECT_EQ(T_Module[1].DlgSnapshot, "");
    EXPECT_EQ(T_Signal[1].DlgSnapshot, "");
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, DialogClosing, ::testing::ValuesIn(kClosingCases), byName);

TEST_F(DialogScenario, SnapshotTextsAreTheFieldsAndTheInUseWord) {
  T_Clock[2] = ClockRecord{};
  T_Clock[2].ID_T_SysClock = 1;
  T_Clock[2].Clock = -4;
  T_Clock[2].Naziv = "Clk A";
  T_Clock[2].VEntry = -1;
  EXPECT_EQ(fn_DlgSnapshot_Clock(2), "1,-4,Clk A,True");
  T_Clock[2].VEntry = 0;
  EXPECT_EQ(fn_DlgSnapshot_Clock(2), "1,-4,Clk A,False");
  T_Module[3].ID_T_Module = 1;
  T_Module[3].ID_T_Clock = 2;
  T_Module[3].TreeHW = -1;
  T_Module[3].NonPortConn = "L,5,120";
  T_Module[3].VEntry = -1;
  EXPECT_EQ(fn_DlgSnapshot_ModuleMain(3), "1,2,-1,L,5,120,True");
  EXPECT_EQ(fn_DlgSnapshot_ModuleSpotIDs(3), "L,5,120,True");
  T_Signal[4].NPMConnSpotID = 131072;
  EXPECT_EQ(fn_DlgSnapshot_SignalSpotIDs(4), "131072,False");
}

TEST_F(DialogScenario, TimeTableChangeDefragmentsTheTables) {
  const std::int32_t first = signal("FIRST", 1);
  signal("SECOND", 1);
  ASSERT_TRUE(T_Signal_Delete(first));
  clockRenamed();
  input().clickButton(open("Canvas_TimeTable").OKButton);
  EXPECT_EQ(T_Signal.cur, T_Signal.live());
  EXPECT_EQ(T_Signal[1].SNaziv, "SECOND");
}

TEST_F(DialogScenario, UnknownModeWordKeepsTheWindowOpen) {
  FrmDialog& window = open("NoSuchMode");
  input().clickButton(window.OKButton);
  EXPECT_TRUE(frmDialog.isLoaded());
  EXPECT_EQ(globProjectChanged, -1);
  EXPECT_EQ(globOKButton_Click, -1);
  EXPECT_FALSE(menusEnabled());
}

TEST_F(DialogScenario, AnApplyThatRefusesLeavesTheWindowOpenAndALaterCancelPrepares) {
  FrmDialog& window = open("GeneratorFun");  // no generator selected: nothing to apply
  input().clickButton(window.OKButton);
  ASSERT_TRUE(frmDialog.isLoaded());
  input().clickButton(window.CancelButton);
  EXPECT_FALSE(frmDialog.isLoaded());
  EXPECT_EQ(refresh(), kPrep);
}

TEST_F(DialogScenario, AnApplyThatAppliesClosesTheWindowItself) {
  input().clickButton(open("Canvas_SubModuleProp").OKButton);
  EXPECT_FALSE(frmDialog.isLoaded());
  EXPECT_EQ(refresh(), kPrep);
}

// The pending line of a sub-module connection: taken back with its own refresh; with nothing to
// take back, the closing asks for no refresh of its own either.
TEST_F(DialogScenario, CancelOfTheSubModuleConnectionTakesThePendingLineBack) {
  const std::int32_t pending = signal("NEW", 8);
  globNewSignalMadeLine = line(pending, "1000,1000,3000,1000,", "2000,900,1,");
  globNewSignalMadeSignal = pending;  // as the drawing that opened the dialog leaves it
  globOutBus2Bus = "OutBus2Bus";
  input().clickButton(open("ConnBus2SubModule").CancelButton);
  EXPECT_FALSE(T_Signal.isLive(pending));
  EXPECT_EQ(globOutBus2Bus, "");
  EXPECT_EQ(globDlgRefreshDone, 0);

  globOutBus2Bus = "OutBus2Bus";
  input().clickButton(open("ConnBus2SubModule").CancelButton);
  EXPECT_EQ(refresh(), kNone);
}

TEST_F(DialogScenario, CloseBoxOfAnUnappliedConnectionStillTakesTheLineBack) {
  const std::int32_t pending = signal("NEW", 1);
  globNewSignalMadeLine = line(pending, "1000,1000,3000,1000,", "2000,900,1,");
  globNewSignalMadeSignal = pending;  // as the drawing that opened the dialog leaves it
  globOutBus2Bus = "InBus2Sig";
  input().closeForm(open("NonPortModuleConn"));
  EXPECT_FALSE(T_Signal.isLive(pending));
  EXPECT_EQ(globOutBus2Bus, "");

  const std::int32_t accepted = signal("KEPT", 1);
  FrmDialog& window = open("NonPortModuleConn");
  dlgNPCApplied = -1;  // the connection was accepted: it stays
  input().closeForm(window);
  EXPECT_TRUE(T_Signal.isLive(accepted));
}

TEST_F(DialogScenario, ClosingMainWindowEnablesTheMenusOnlyAndRefreshesNothing) {
  const std::int32_t pending = signal("NEW", 1);
  globNewSignalMadeSignal = pending;  // as the drawing that opened the dialog leaves it
  globAppClosing = -1;
  globOutBus2Bus = "InBus2Sig";
  input().closeForm(open("NonPortModuleConn"));
  EXPECT_TRUE(menusEnabled());
  EXPECT_FALSE(frmGE->enabled());
  EXPECT_EQ(globOutBus2Bus, "");
  EXPECT_FALSE(T_Signal.isLive(pending));  // the pending line still goes

  input().closeForm(open("ObjectProperties"));
  EXPECT_EQ(refresh(), kNone);
  EXPECT_FALSE(frmGE->enabled());
}

TEST_F(DialogScenario, RefreshDoneSkipsOneClosingRefresh) {
  FrmDialog& window = open("Canvas_ModuleClocksReview");
  globDlgRefreshDone = -1;
  input().clickButton(window.OKButton);
  EXPECT_EQ(refresh(), kNone);
  EXPECT_EQ(globDlgRefreshDone, 0);
  input().clickButton(open("Canvas_ModuleClocksReview").OKButton);
  EXPECT_EQ(refresh(), kBoje);
}

TEST_F(DialogScenario, MainWindowsCloseBoxUnloadsTheDialogWithoutARefresh) {
  open("ObjectProperties");
  globProjectChanged = 0;
  frmMDI->unload(platform::kUnloadFormControlMenu);
  EXPECT_FALSE(frmDialog.isLoaded());
  EXPECT_EQ(globAppClosing, -1);
  EXPECT_EQ(refresh(), kNone);
}

// ---------------------------------------------------------------------------------------------
// The main module's name.

struct NameCase {
  const char* name;
  const char* typed;
  const char* stored;
  bool nodeRenamed;
};

const NameCase kNameCases[] = {
    {"Trimmed", "  Adder  ", "Adder", true},
    {"BlanksRestoreTheOldName", "   ", "Old", false},
    {"PathAndFieldSeparatorsAndLineBreaksDropped", "A|d~d\r\ner", "Adder", true},
    {"OnlySeparatorsRestoreTheOldName", "|~", "Old", false},
};

class MainModuleName : public DialogScenario, public ::testing::WithParamInterface<NameCase> {};

TEST_P(MainModuleName, StoredCleanAndShownInTheHierarchy) {
  const NameCase& c = GetParam();
  T_Module[1].Naziv = "Old";
  globMMOldName = "Old";
  const std::string nodeBefore = frmGE->treeLHHier.node("r1").text;
  FrmDialog& window = open("Canvas_MainModule");
  window.txtMM[0].setText(c.typed);
  window.txtMMmulti[0].setText("desc");
  window.txtMMmulti[2].setText("misc");
  input().clickButton(window.OKButton);

  EXPECT_EQ(T_Module[1].Naziv, c.stored);
  EXPECT_EQ(T_Module[1].locDesc, "desc");
  EXPECT_EQ(T_Module[1].locMisc, "misc");
  const std::string shown = fn_HierarchyTreeView(1).empty() ? "---" : fn_HierarchyTreeView(1);
  EXPECT_EQ(frmGE->treeLHHier.node("r1").text,
            c.nodeRenamed ? "....(Main)...." + shown : nodeBefore);
  if (c.nodeRenamed) {
    EXPECT_TRUE(frmGE->treeLHHier.sorted());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, MainModuleName, ::testing::ValuesIn(kNameCases), byName);

// ---------------------------------------------------------------------------------------------
// The width list and its timer.

struct WidthCase {
  const char* name;
  const char* mode;
  const char* current;  // lblPom(9)
  int pick;
  bool opening;  // the opener is still filling
  bool applied;
};

const WidthCase kWidthCases[] = {
    {"BusWidened", "ExpandBUS", "4", 8, false, true},
    {"BusPickOfTheShownWidth", "ExpandBUS", "4", 4, false, false},
    {"ConnectorsNarrowed", "ExpandConnectors", "8", 3, false, true},
    {"NoSuchConnectorsArmsNothing", "ExpandConnectors", "There are not such connectors", 5, false,
     false},
    {"OpenerFilling", "ExpandBUS", "4", 8, true, false},
};

class WidthList : public DialogScenario, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(WidthList, APickDifferentFromTheShownWidthAppliesFiftyMillisecondsLater) {
  const WidthCase& c = GetParam();
  const std::int32_t bus = signal("BUS", 4);
  globExpandBusSigIDX = bus;
  globExpandObjIDX = 6;
  globExpandDialogOpening = -1;
  FrmDialog& window = open(c.mode);
  window.lblPom[9].setCaption(c.current);
  for (int bits = 32; bits >= 1; --bits) {
    window.cmbExpandConn.addItem(std::to_string(bits));
    window.cmbExpandConn.setItemData(window.cmbExpandConn.newIndex(), bits);
  }
  window.cmbExpandConn.setListIndex(32 - 4);  // the opener selects the current width
  globExpandDialogOpening = c.opening ? -1 : 0;

  input().chooseItem(window.cmbExpandConn, 32 - c.pick);
  EXPECT_EQ(window.TimerHold.running(), c.applied);
  backend->advance(49);
  EXPECT_TRUE(frmDialog.isLoaded());
  backend->advance(1);
  EXPECT_EQ(frmDialog.isLoaded(), !c.applied);
  if (!c.applied) return;

  const std::string subject =
      std::string(c.mode) == "ExpandBUS" ? "(SignalIDX=" + std::to_string(bus) : "(ObjectIDX=6";
  // The report comes before the width change, which here refuses the object that is not there.
  const bool busMode = std::string(c.mode) == "ExpandBUS";
  EXPECT_EQ(miscLines().at(busMode ? 0 : 1), "Operation '" + std::string(c.mode) + "' is done " +
                                             subject + ", NewNumOfBits=" + std::to_string(c.pick) +
                                             "). (Message=740:0.1)");
  if (busMode) {
    EXPECT_EQ(T_Signal[bus].Bitova, c.pick);
  } else {
    EXPECT_EQ(miscLines().at(0),
              "Object IDX=6 does not exist. Operation is canceled. (Message=605:0.5)");
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, WidthList, ::testing::ValuesIn(kWidthCases), byName);

// ---------------------------------------------------------------------------------------------
// A bus widened and narrowed: its state labels follow through the label dialog run off screen.

struct BusCase {
  const char* name;
  std::int16_t from;
  int to;
  bool labelMade;  // the label dialog ran off screen and gave the bus a state label
  bool busLabelsKept;
};

const BusCase kBusCases[] = {
    {"OneToEightGetsAStateLabel", 1, 8, true, true},
    {"EightToOneDeletesItsStateLabels", 8, 1, false, false},
    {"FourToEightChangesTheWidthOnly", 4, 8, false, true},
};

class BusWidth : public DialogScenario, public ::testing::WithParamInterface<BusCase> {};

TEST_P(BusWidth, StateLabelsFollowTheNewWidth) {
  const BusCase& c = GetParam();
  const std::int32_t bus = signal("BUS", c.from);
  const std::int32_t busLine = line(bus, "1000,1000,3000,,", "2000,900,1,");
  const std::int32_t other = signal("OTHER", 4);
  const std::int32_t otherLine = line(other, "1000,2000,3000,1000,", "2000,1900,1,");
  // A one-bit bus has no state label yet.
  std::int32_t busLabel = 0;
  if (c.from > 1) {
    ASSERT_TRUE(T_LineSS_Insert(busLine, 9001, 0, 2000, 1300, 1));
    busLabel = T_LineSS_LastIDX;
  }
  ASSERT_TRUE(T_LineSS_Insert(otherLine, 9002, 0, 2000, 2300, 1));
  const std::int32_t otherLabel = T_LineSS_LastIDX;
  draw();
  // The selected-segment table still names the other signal (a stale selection).
  selectSegment(rowsOf(otherLine).at(0));
  const SignalRecord before = T_Signal[bus];

  globExpandBusSigIDX = bus;
  globExpandDialogOpening = -1;
  FrmDialog& window = open("ExpandBUS");
  window.lblPom[9].setCaption(std::to_string(c.from));
  for (int bits = 32; bits >= 1; --bits) {
    window.cmbExpandConn.addItem(std::to_string(bits));
    window.cmbExpandConn.setItemData(window.cmbExpandConn.newIndex(), bits);
  }
  window.cmbExpandConn.setListIndex(32 - c.from);
  globExpandDialogOpening = 0;
  input().chooseItem(window.cmbExpandConn, 32 - c.to);
  backend->advance(50);

  EXPECT_FALSE(frmDialog.isLoaded());
  EXPECT_EQ(globNoVisible, "");
  EXPECT_EQ(T_Signal[bus].Bitova, c.to);
  SignalRecord expected = before;
  expected.Bitova = static_cast<std::int16_t>(c.to);
  EXPECT_EQ(T_Signal[bus].SNaziv, expected.SNaziv);
  EXPECT_EQ(T_Signal[bus].Naziv, expected.Naziv);
  EXPECT_EQ(T_Signal[bus].locCloneSig, expected.locCloneSig);
  // The bus's state labels: the one it had, or the one the label dialog made on its segment.
  std::vector<std::int32_t> busLabels;
  for (std::int32_t r = 1; r <= T_LineSS.cur; ++r)
    if (T_LineSS.isLive(r) && T_LineSS[r].ID_T_Line == busLine) busLabels.push_back(r);
  EXPECT_EQ(busLabels.size(), c.busLabelsKept ? 1u : 0u);
  if (busLabel > 0) {
    EXPECT_EQ(T_LineSS.isLive(busLabel), c.busLabelsKept);
  }
  if (c.labelMade && busLabels.size() == 1) {
    const std::int16_t control = T_LineSS[busLabels[0]].IDX_LabSigState;
    EXPECT_EQ(control, Tp_LineScr[rowsOf(busLine).at(0)].IdxLineConn);
    ASSERT_TRUE(frmGE->lblSigState.loaded(control));
    EXPECT_TRUE(frmGE->lblSigState[control].visible());
  }
  EXPECT_TRUE(T_LineSS.isLive(otherLabel));
  EXPECT_TRUE(menusEnabled());
  EXPECT_TRUE(frmGE->enabled());
}

INSTANTIATE_TEST_SUITE_P(Cases, BusWidth, ::testing::ValuesIn(kBusCases), byName);

}  // namespace
}  // namespace kel::testing
