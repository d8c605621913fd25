// The main window: its design (the menu tree with its captions and initial states, the hidden
// pop-up menus, the timer), its load and close, the timer's tick and every menu handler of the
// bar. The handlers call the commands of the other subsystems (app/command_links.h for those
// still to come).
#include "app/frm_mdi.h"

#include "app/closing.h"
#include "commands/command_links.h"
#include "app/frm_about.h"
#include "app/frm_help.h"
#include "app/option_toggles.h"
#include "app/save_question.h"
#include "app/startup_values.h"
#include "app/ui_state.h"
#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/window_services.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "design/line_delete.h"
#include "design/signal_delete.h"
#include "editor/frm_ge.h"
#include "files/new_project.h"
#include "files/project_state.h"
#include "platform/services.h"
#include "simulation/clock_tick.h"
#include "simulation/evaluation.h"
#include "simulation/run_control.h"

namespace kel {
namespace {

constexpr const char* kHierarchyCaptions[] = {
    "Symbol Title", "Module Name", "Symbol Title [Module Name]", "Module Name [Symbol Title]"};
constexpr int kPointerHourglass = 11;
constexpr std::int16_t kHoldCodeFileOp = 7;

// Runs a handler body; an unexpected failure ends the program under the handler's name.
template <class F>
void guarded(const char* procedure, F&& body) {
  try {
    body();
  } catch (...) {
    MsgCriticalCaught(procedure, "[1]", "END");
  }
}

struct MarkBinding {
  OptionMark* mark;
  platform::MenuItem* item;
};

// The menu item named `name` under `menu`, or nullptr.
platform::MenuItem* findItem(platform::MenuItem& menu, const std::string& name) {
  if (menu.name() == name) return &menu;
  for (platform::MenuItem* item : menu.items())
    if (platform::MenuItem* found = findItem(*item, name)) return found;
  return nullptr;
}

}  // namespace

FrmMDI::FrmMDI() : platform::Form("frmMDI") {
  setMdiMain(true);
  setCaption(kMainWindowStartCaption);
  for (int style = 0; style <= 3; ++style)
    mnu_View_HierarchyType[style].setCaption(kHierarchyCaptions[style]);
  for (int item = 0; item <= 1; ++item) {
    mnu_Simulation_Refresh[item].setCaption(kCaptionSimulationRefresh[item]);
    mnu_Simulation_SG[item].setCaption(kCaptionSimulationSG[item]);
  }
  // The check marks of the window design.
  for (MenuItem* checked :
       {&mnu_View_TrgAlert, &mnu_View_MsgAlert, &mnu_View_Ruler, &mnu_Project_DelObjConfirm,
        &mnu_Project_DelSigConfirm, &mnu_Project_LSSwithNbits, &mnu_Simulation_ReConfigOnOff})
    checked->setChecked(true);
  mnu_Simulation_Refresh[1].setChecked(true);
  mnu_Simulation_SG[1].setChecked(true);
  TimerMDI.setTimerEnabled(false);
  connectHandlers();
  loadEvent.connect([this] { MDIForm_Load(); });
  queryUnload.connect([this](int& cancel, int mode) { MDIForm_QueryUnload(cancel, mode); });
  unloadEvent.connect([this](int& cancel) { MDIForm_Unload(cancel); });
}

FrmMDI::~FrmMDI() { clearWindowServices(); }

void FrmMDI::connectHandlers() {
  auto on = [](MenuItem& item, auto handler) { item.click.connect(handler); };
  on(mnu_File, [this] { mnu_File_Click(); });
  on(mnu_File_NewProject, [this] { mnu_File_NewProject_Click(); });
  on(mnu_File_OpenProject, [this] { mnu_File_OpenProject_Click(); });
  on(mnu_File_SaveProject, [this] { mnu_File_SaveProject_Click(); });
  on(mnu_File_SaveProjectAs, [this] { mnu_File_SaveProjectAs_Click(); });
  on(mnu_File_Exit, [this] { mnu_File_Exit_Click(); });
  on(mnu_Edit, [this] { mnu_Edit_Click(); });
  on(mnu_Edit_Undo, [this] { mnu_Edit_Undo_Click(); });
  on(mnu_Edit_MsgLogs_ClrMsg, [this] { mnu_Edit_MsgLogs_ClrMsg_Click(); });
  on(mnu_Edit_MsgLogs_ClrSimLog, [this] { mnu_Edit_MsgLogs_ClrSimLog_Click(); });
  on(mnu_Edit_MsgLogs_ClrEditLog, [this] { mnu_Edit_MsgLogs_ClrEditLog_Click(); });
  on(mnu_Edit_MsgLogs_ClrMiscLog, [this] { mnu_Edit_MsgLogs_ClrMiscLog_Click(); });
  on(mnu_Edit_MsgLogs_ClrMsgLogs, [this] { mnu_Edit_MsgLogs_ClrMsgLogs_Click(); });
  on(mnu_Edit_CancelNewSignalOper, [this] { mnu_Edit_CancelNewSignalOper_Click(); });
  on(mnu_View_TrgAlert, [this] { mnu_View_TrgAlert_Click(); });
  on(mnu_View_MsgAlert, [this] { mnu_View_MsgAlert_Click(); });
  on(mnu_View_Ruler, [this] { mnu_View_Ruler_Click(); });
  mnu_View_HierarchyType.click.connect([this](int index) { mnu_View_HierarchyType_Click(index); });
  on(mnu_View_Refresh, [this] { mnu_View_Refresh_Click(); });
  on(mnu_Project_AddModuleWPorts, [this] { mnu_Project_AddModuleWPorts_Click(); });
  on(mnu_Project_AddModuleWoPorts, [this] { mnu_Project_AddModuleWoPorts_Click(); });
  on(mnu_Project_DelObjConfirm, [this] { mnu_Project_DelObjConfirm_Click(); });
  on(mnu_Project_DelSigConfirm, [this] { mnu_Project_DelSigConfirm_Click(); });
  on(mnu_Project_LSN_Create, [this] { mnu_Project_LSN_Create_Click(); });
  on(mnu_Project_LSScreate, [this] { mnu_Project_LSScreate_Click(); });
  on(mnu_Project_LSN_WithOdjName, [this] { mnu_Project_LSN_WithOdjName_Click(); });
  on(mnu_Project_LSSwithNbits, [this] { mnu_Project_LSSwithNbits_Click(); });
  on(mnu_Project_AutoConnWidowSig, [this] { mnu_Project_AutoConnWidowSig_Click(); });
  on(mnu_Project_DataDefrag, [this] { mnu_Project_DataDefrag_Click(); });
  mnu_Simulation_Refresh.click.connect([this](int index) { mnu_Simulation_Refresh_Click(index); });
  mnu_Simulation_SG.click.connect([this](int index) { mnu_Simulation_SG_Click(index); });
  on(mnu_Simulation_ReConfigOnOff, [this] { mnu_Simulation_ReConfigOnOff_Click(); });
  on(mnu_HelpHelp, [this] { mnu_HelpHelp_Click(); });
  on(mnu_HelpAbout, [this] { mnu_HelpAbout_Click(); });
  TimerMDI.timer.connect([this] { TimerMDI_Timer(); });
}

// Shows the option marks of core/main_window_values.h on their menu items.
void FrmMDI::showOptionMarks() {
  const MarkBinding bindings[] = {
      {&kel::mnu_View_TrgAlert, &mnu_View_TrgAlert},
      {&kel::mnu_View_MsgAlert, &mnu_View_MsgAlert},
      {&kel::mnu_View_Ruler, &mnu_View_Ruler},
      {&kel::mnu_Project_DelObjConfirm, &mnu_Project_DelObjConfirm},
      {&kel::mnu_Project_DelSigConfirm, &mnu_Project_DelSigConfirm},
      {&kel::mnu_Project_LSN_Create, &mnu_Project_LSN_Create},
      {&kel::mnu_Project_LSScreate, &mnu_Project_LSScreate},
      {&kel::mnu_Project_LSN_WithOdjName, &mnu_Project_LSN_WithOdjName},
      {&kel::mnu_Project_LSSwithNbits, &mnu_Project_LSSwithNbits},
      {&kel::mnu_Project_AutoConnWidowSig, &mnu_Project_AutoConnWidowSig},
      {&kel::mnu_Simulation_Refresh[0], &mnu_Simulation_Refresh[0]},
      {&kel::mnu_Simulation_Refresh[1], &mnu_Simulation_Refresh[1]},
      {&kel::mnu_Simulation_SG[0], &mnu_Simulation_SG[0]},
      {&kel::mnu_Simulation_SG[1], &mnu_Simulation_SG[1]},
      {&kel::mnu_Simulation_ReConfigOnOff, &mnu_Simulation_ReConfigOnOff}};
  for (const MarkBinding& binding : bindings) binding.item->setChecked(binding.mark->checked());
}

// The main window's slices of the window services (core/window_services.h): its caption, its
// option marks, the menu commands it owns, the mouse pointer and what New Project and the file
// commands show in its menus.
void FrmMDI::fillWindowServices() {
  WindowServices& services = windowServices();
  MainWindowSlice& main = services.mainWindow;
  main.caption = [this] { return caption(); };
  main.showOptions = [this] { showOptionMarks(); };
  main.runCommand = [this](const std::string& id) {
    for (MenuItem* menu : platform::menuBar(*this)) {
      if (MenuItem* item = findItem(*menu, id)) {
        item->raiseMenuClick();
        return;
      }
    }
  };
  main.prepareEditorMenus = [this](std::int16_t style) {
    for (MenuItem* popup : {&mnu_PM_Canvas, &mnu_PM_Object, &mnu_PM_Signal, &mnu_PM_Special}) {
      popup->setVisible(false);
      popup->setEnabled(false);
    }
    for (int item = 0; item <= 3; ++item) mnu_View_HierarchyType[item].setChecked(item == style);
  };
  main.showProjectFileName = [this](const std::string& fileName) {
    mnu_Window_FileName.setCaption(fileName);
    mnu_File_SaveProject.setEnabled(true);
  };
  main.newProject = [this] {
    mnu_Window_FileName.setCaption("<New Project>");
    mnu_File_SaveProject.setEnabled(false);
  };
  main.askSaveChanges = [](const std::string& title) {
    if (!fn_SaveQuestionApplies()) return true;
    const int answer = fn_AskSaveQuestion(title);
    if (answer == platform::kAnsCancel) return false;
    if (answer == platform::kAnsYes) return fn_SaveBeforeDiscard();
    return true;
  };
  PointerSlice& pointer = services.pointer;
  pointer.hourglass = Taster_MousePointer_Hourglass;
  pointer.normal = Taster_MousePointer_Normal;
  pointer.editorHourglass = [] {
    if (FrmGE* editor = frmGE.ifLoaded()) editor->setMousePointer(platform::kPointerHourglass);
  };
  showOptionMarks();
}

void FrmMDI::clearWindowServices() {
  windowServices().mainWindow = {};
  windowServices().pointer = {};
}

void FrmMDI::MDIForm_Load() {
  guarded("MDIForm_Load[frmMDI]", [this] {
    fillWindowServices();
    platform::Services& desk = platform::services();
    move(0, 0, desk.screenWidth(), desk.screenHeight());
    setWindowState(2);
    for (MenuItem* popup : {&mnu_PM_Canvas, &mnu_PM_Object, &mnu_PM_Signal, &mnu_PM_Special})
      popup->setVisible(false);
  });
}

void FrmMDI::MDIForm_Unload(int&) { clearWindowServices(); }

void FrmMDI::MDIForm_QueryUnload(int& cancel, int unloadMode) {
  try {
    if (unloadMode != platform::kUnloadFormControlMenu) return;
    if (fn_SaveQuestionApplies()) {
      const int answer = fn_AskSaveQuestion("Close Application");
      if (answer == platform::kAnsYes) {
        disableEditorWindow();
        globSaveAsRequired = 0;
        Taster_mnu_File_SaveProject("Save");
        if (globSaveAsRequired == -1) {
          disableEditorWindow();
          Taster_mnu_File_SaveProject("SaveAs");
        }
        armFileOpHoldTimer();
        if (globSaveProjectOK == 0) {
          cancel = -1;
          return;
        }
      } else if (answer == platform::kAnsCancel) {
        globSaveProjectOK = 0;
        cancel = -1;
        return;
      }
    }
    globAppClosing = -1;
    if (globTimerMDIMode != 2) {
      frmHelp.unload();
      UnloadDialogWindow();
      frmGE.unload();
      frmAbout.get();  // the farewell screen: its load shows it and arms the timer
      globTimerMDIMode = 2;
      TimerMDI.setTimerEnabled(true);
      globTriggerStopped = -1;
    }
    cancel = -1;
  } catch (...) {
    MsgCriticalCaught("MDIForm_QueryUnload[frmMDI]", "[1]", "END");
  }
}

void FrmMDI::TimerMDI_Timer() {
  guarded("TimerMDI_Timer[frmMDI]", [this] {
    if (globTimerMDIMode == 1) {
      frmAbout.unload();
      TimerMDI.setTimerEnabled(false);
    } else if (globTimerMDIMode == 2) {
      Taster_EndProgram();
    }
  });
}

// ---------------------------------------------------------------------------------------------
// File

void FrmMDI::disableEditorWindow() { frmGE->setEnabled(false); }

void FrmMDI::armFileOpHoldTimer() {
  FrmGE& ge = frmGE.get();
  globTimerHoldCode = kHoldCodeFileOp;
  ge.TimerHold.setInterval(globTimerHoldIntervalFileOp);
  ge.TimerHold.setTimerEnabled(true);
}

void FrmMDI::mnu_File_Click() {
  guarded("Mnu_File_Click[frmMDI]", [this] {
    mnu_File_SaveProject.setEnabled(false);
    if (globProjectChanged == -1 ||
        (globSimulationRan == -1 && globSavedSimulTime != SysClock_NumOfClk))
      mnu_File_SaveProject.setEnabled(true);
  });
}

void FrmMDI::mnu_File_NewProject_Click() {
  guarded("mnu_File_NewProject_Click[frmMDI]", [this] {
    frmGE->setMousePointer(kPointerHourglass);
    setMousePointer(kPointerHourglass);
    Taster_mnu_File_NewProject("NonStartUp", -1);
    Taster_MousePointer_Normal();
  });
}

void FrmMDI::mnu_File_OpenProject_Click() {
  guarded("mnu_File_OpenProject_Click[frmMDI]", [this] {
    disableEditorWindow();
    Taster_mnu_File_OpenProject();
    armFileOpHoldTimer();
    if (globOpenProjectOK == -1) globProjectChanged = 0;
  });
}

void FrmMDI::mnu_File_SaveProject_Click() {
  guarded("mnu_File_SaveProject_Click[frmMDI]", [this] {
    globSaveAsRequired = 0;
    disableEditorWindow();
    Taster_mnu_File_SaveProject("Save");
    if (globSaveAsRequired == -1) {
      disableEditorWindow();
      Taster_mnu_File_SaveProject("SaveAs");
    }
    armFileOpHoldTimer();
  });
}

void FrmMDI::mnu_File_SaveProjectAs_Click() {
  guarded("mnu_File_SaveProjectAs_Click[frmMDI]", [this] {
    disableEditorWindow();
    Taster_mnu_File_SaveProject("SaveAs");
    armFileOpHoldTimer();
  });
}

void FrmMDI::mnu_File_Exit_Click() {
  guarded("mnu_File_Exit_Click[frmMDI]", [] { Taster_mnu_File_Exit(); });
}

// ---------------------------------------------------------------------------------------------
// Edit

void FrmMDI::mnu_Edit_Click() {
  guarded("mnu_Edit_Click[frmMDI]", [this] {
    mnu_Edit_Undo.setCaption("Undo");
    mnu_Edit_Undo.setEnabled(false);
    switch (globUndoKind) {
      case 1:
        if (!globAlignUndoWord.empty()) {
          mnu_Edit_Undo.setCaption("Undo Alignment");
          mnu_Edit_Undo.setEnabled(true);
        }
        break;
      case 2:
        if (globUndoSignalIDX >= 1 && T_Signal.isLive(globUndoSignalIDX)) {
          mnu_Edit_Undo.setCaption("Undo Signal");
          mnu_Edit_Undo.setEnabled(true);
        }
        break;
      case 3:
        if (globUndoLineIDX >= 1 && T_Line.isLive(globUndoLineIDX)) {
          mnu_Edit_Undo.setCaption("Undo Signal Line");
          mnu_Edit_Undo.setEnabled(true);
        }
        break;
      default:
        break;
    }
  });
}

void FrmMDI::mnu_Edit_Undo_Click() {
  guarded("mnu_Edit_Undo_Click[frmMDI]", [this] {
    NewSignal_Main_CancelNewSignal(-1);
    globUndoKind = 0;
    const std::string caption = mnu_Edit_Undo.caption();
    const bool groupShown =
        GroupSelectionVisible();
    if (caption == "Undo Alignment") {
      Taster_mnu_PM_Special_Alignment("Undo");
    } else if (caption == "Undo Signal") {
      if (groupShown) Taster_mnu_PM_Special_Alignment("Cancel");
      if (globUndoSignalIDX > 0 && globUndoLineIDX > 0 && T_Signal.isLive(globUndoSignalIDX) &&
          T_Line.isLive(globUndoLineIDX) && T_Line[globUndoLineIDX].ID_T_Scr == Screen_ID_show) {
        Taster_mnu_PM_Signal_DeleteSignal(globUndoSignalIDX, globUndoLineIDX, 0, -1);
        Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
      }
    } else if (caption == "Undo Signal Line") {
      if (groupShown) Taster_mnu_PM_Special_Alignment("Cancel");
      if (globUndoLineIDX > 0 && T_Line.isLive(globUndoLineIDX) &&
          T_Line[globUndoLineIDX].ID_T_Scr == Screen_ID_show) {
        Taster_mnu_PM_Signal_DeleteLineOfSignal(globUndoLineIDX, 0);
        Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
      }
    }
    globUndoSignalIDX = -1;
    globUndoLineIDX = -1;
    Taster_MousePointer_Normal();
  });
}

namespace {

// The message pane's tab strip and its tab of that key get their plain caption back.
void restoreTabCaption(FrmGE& ge, const char* key, const char* caption) {
  platform::TabStrip& strip = ge.tabControl[1];
  const int tab = strip.tabIndex(key);
  if (tab > 0) strip.setTabCaption(tab, caption);
}

}  // namespace

void FrmMDI::mnu_Edit_MsgLogs_ClrMsg_Click() {
  guarded("mnu_Edit_MsgLogs_ClrMsg_Click[frmMDI]", [] {
    FrmGE& ge = frmGE.get();
    for (int row = 0; row <= globMessagesLines; ++row) {
      if (ge.txtMessages.loaded(row)) ge.txtMessages[row].setText("");
    }
    restoreTabCaption(ge, "Messages", "Messages");
  });
}

void FrmMDI::mnu_Edit_MsgLogs_ClrSimLog_Click() {
  guarded("mnu_Edit_MsgLogs_ClrSimLog_Click[frmMDI]", [] {
    FrmGE& ge = frmGE.get();
    globLogSimul.clear();
    ge.txtLogSimul.setText("");
    restoreTabCaption(ge, "SimulationLog", "Simulation Log");
  });
}

void FrmMDI::mnu_Edit_MsgLogs_ClrEditLog_Click() {
  guarded("mnu_Edit_MsgLogs_ClrEditLog_Click[frmMDI]", [] {
    FrmGE& ge = frmGE.get();
    globLogEdit.clear();
    ge.txtLogEdit.setText("");
    restoreTabCaption(ge, "EditorLog", "Editor Log");
  });
}

void FrmMDI::mnu_Edit_MsgLogs_ClrMiscLog_Click() {
  guarded("mnu_Edit_MsgLogs_ClrMiscLog_Click[frmMDI]", [] {
    FrmGE& ge = frmGE.get();
    globLogMisc.clear();
    ge.txtLogMisc.setText("");
    restoreTabCaption(ge, "MiscLog", "Misc Log");
  });
}

void FrmMDI::mnu_Edit_MsgLogs_ClrMsgLogs_Click() {
  mnu_Edit_MsgLogs_ClrMsg_Click();
  mnu_Edit_MsgLogs_ClrSimLog_Click();
  mnu_Edit_MsgLogs_ClrEditLog_Click();
  mnu_Edit_MsgLogs_ClrMiscLog_Click();
}

void FrmMDI::mnu_Edit_CancelNewSignalOper_Click() {
  guarded("mnu_Edit_CancelNewSignalOper_Click[frmMDI]", [] { NewSignal_Main_CancelNewSignal(-1); });
}

// ---------------------------------------------------------------------------------------------
// View

void FrmMDI::mnu_View_TrgAlert_Click() {
  guarded("mnu_View_TrgAlert_Click[frmMDI]", [] { Taster_mnu_View_TrgAlert_SwitchOnOff(); });
}

void FrmMDI::mnu_View_MsgAlert_Click() {
  guarded("mnu_View_MsgAlert_Click[frmMDI]", [] { Taster_mnu_View_MsgAlert_SwitchOnOff(); });
}

void FrmMDI::mnu_View_Ruler_Click() {
  guarded("mnu_View_Ruler_Click[frmMDI]", [] { Taster_SwitchOnOff_Ruler(); });
}

void FrmMDI::mnu_View_HierarchyType_Click(int index) {
  guarded("mnu_View_HierarchyType_Click[frmMDI]", [this, index] {
    for (int style = 0; style <= 3; ++style) mnu_View_HierarchyType[style].setChecked(false);
    globHierarchyTreeStyle = static_cast<std::int16_t>(index);
    mnu_View_HierarchyType[index].setChecked(true);
    TreeView_HierarhyGraph();
  });
}

void FrmMDI::mnu_View_Refresh_Click() {
  guarded("mnu_View_Refresh_Click[frmMDI]", [] { Taster_mnu_View_Refresh_HWScreen(); });
}

// ---------------------------------------------------------------------------------------------
// Project

void FrmMDI::addModule(const std::string& word, const char* handler) {
  guarded(handler, [this, &word] {
    Taster_MousePointer_Hourglass();
    disableEditorWindow();
    Taster_mnuFile_Project_AddModule(word, 0);
    armFileOpHoldTimer();
    Taster_mnu_View_Refresh_HWScreen();
    Taster_MousePointer_Normal();
  });
}

void FrmMDI::mnu_Project_AddModuleWPorts_Click() {
  addModule("WithPorts", "mnu_Project_AddModuleWPorts_Click[frmMDI]");
}

void FrmMDI::mnu_Project_AddModuleWoPorts_Click() {
  addModule("WithOutPorts", "mnu_Project_AddModuleWoPorts_Click[frmMDI]");
}

void FrmMDI::mnu_Project_DelObjConfirm_Click() {
  guarded("mnu_Project_DelObjConfirm_Click[frmMDI]",
          [] { Taster_mnu_Project_DelObjConfirm_SwitchOnOff(); });
}

void FrmMDI::mnu_Project_DelSigConfirm_Click() {
  guarded("mnu_Project_DelSigConfirm_Click[frmMDI]",
          [] { Taster_mnu_Project_DelSigConfirm_SwitchOnOff(); });
}

void FrmMDI::mnu_Project_LSN_Create_Click() {
  guarded("mnu_Project_LSN_Create_Click[frmMDI]",
          [] { Taster_OptionToggle(kel::mnu_Project_LSN_Create, kCaptionLSN_Create); });
}

void FrmMDI::mnu_Project_LSScreate_Click() {
  guarded("mnu_Project_LSScreate_Click[frmMDI]",
          [] { Taster_OptionToggle(kel::mnu_Project_LSScreate, kCaptionLSScreate); });
}

void FrmMDI::mnu_Project_LSN_WithOdjName_Click() {
  guarded("mnu_Project_LSN_WithOdjName_Click[frmMDI]",
          [] { Taster_OptionToggle(kel::mnu_Project_LSN_WithOdjName, kCaptionLSN_WithOdjName); });
}

void FrmMDI::mnu_Project_LSSwithNbits_Click() {
  guarded("mnu_Project_LSSwithNbits_Click[frmMDI]", [] {
    Taster_OptionToggle(kel::mnu_Project_LSSwithNbits, kCaptionLSSwithNbits);
    Taster_mnu_View_Refresh_HWScreen();
  });
}

void FrmMDI::mnu_Project_AutoConnWidowSig_Click() {
  guarded("mnu_Project_AutoConnWidowSig_Click[frmMDI]",
          [] { Taster_mnu_Project_AutoConnWidowSig_SwitchOnOff(); });
}

void FrmMDI::mnu_Project_DataDefrag_Click() {
  guarded("mnu_Project_DataDefrag_Click[frmMDI]", [this] {
    frmGE->setMousePointer(kPointerHourglass);
    NewSignal_Main_CancelNewSignal(-1);
    Taster_mnu_Project_DataDefrag();
    const std::string& caption = mnu_Project_DataDefrag.caption();
    GMsgBoxText("'" + caption + "' is completed.", "'" + caption + "' je zavrsena.",
                kMsgInformation, "Misc", 0, "");
    Taster_MousePointer_Normal();
  });
}

// ---------------------------------------------------------------------------------------------
// Simulation

void FrmMDI::mnu_Simulation_Refresh_Click(int index) {
  guarded("mnu_Simulation_Refresh_Click[frmMDI]",
          [index] { Taster_mnu_Simulation_Refresh_SwitchOnOff(index); });
}

void FrmMDI::mnu_Simulation_SG_Click(int index) {
  guarded("mnu_Simulation_SG_Click[frmMDI]",
          [index] { Taster_mnu_Simulation_SG_SwitchOnOff(index); });
}

void FrmMDI::mnu_Simulation_ReConfigOnOff_Click() {
  guarded("mnu_Simulation_ReConfigOnOff_Click[frmMDI]", [] {
    frmGE->setMousePointer(kPointerHourglass);
    Taster_mnu_Simulation_ReConfigOnOff();
    frmGE->setMousePointer(0);
  });
}

// ---------------------------------------------------------------------------------------------
// Help

void FrmMDI::mnu_HelpHelp_Click() {
  NewSignal_Main_CancelNewSignal(-1);
  Restauracija_seme_WithoutLoad();
  try {
    Taster_OpenHelp();
  } catch (...) {
    Taster_CloseHelp();
  }
}

void FrmMDI::mnu_HelpAbout_Click() {
  guarded("mnu_HelpAbout_Click[frmMDI]", [] {
    globAboutFromMenu = -1;
    FrmAbout& about = frmAbout.get();
    for (platform::CommandButton* button : {&about.cmdOK, &about.cmdSysInfo}) {
      button->setVisible(true);
      button->setEnabled(true);
    }
    about.show();
    // The box has the keyboard at once: Enter and Escape both reach OK.
    about.cmdOK.setFocus();
    NewSignal_Main_CancelNewSignal(-1);
    Restauracija_seme_WithoutLoad();
    frmGE->setEnabled(false);
  });
}

}  // namespace kel
