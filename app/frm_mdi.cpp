// The main window: its design (the menu tree with its captions and initial states, the hidden
// pop-up menus, the timer), its load and close, the timer's tick and the handlers of the menu
// commands it carries out itself (those that work on its own menus or windows). The option
// toggles run from their command rows (commands/option_commands.h).
#include "app/frm_mdi.h"

#include "app/closing.h"
#include "app/frm_about.h"
#include "app/frm_help.h"
#include "app/option_toggles.h"
#include "app/save_question.h"
#include "app/startup_values.h"
#include "app/ui_state.h"
#include "commands/alignment.h"
#include "commands/command_links.h"
#include "commands/command_table.h"
#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/file_names.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/window_services.h"
#include "design/line_delete.h"
#include "design/signal_delete.h"
#include "editor/frm_ge.h"
#include "editor/hold_timer.h"
#include "editor/label_editing.h"
#include "editor/object_commands.h"
#include "files/new_project.h"
#include "files/project_state.h"
#include "platform/services.h"
#include "render/hierarchy_tree.h"
#include "render/screen_repaint.h"
#include "render/screen_restore.h"
#include "signals/new_signal_mode.h"
#include "signals/screen_teardown.h"
#include "simulation/clock_tick.h"
#include "simulation/evaluation.h"
#include "simulation/run_control.h"

namespace kel {
namespace {

// Builds the menu bar from the rows of commandTable(), sends clicks to runCommand by id, and
// publishes the window's own functions as window services for other subsystems. Commands the
// window owns come in through the runCommand service to runOwnCommand, which picks the handler.
// Commands that open, save or add modules disable the editor window, run, then arm the hold timer.
// Closing takes two steps: MDIForm_QueryUnload settles the save question and shows the farewell
// screen, then a tick of TimerMDI ends the process, with globTimerMDIMode telling the tick what to
// do.
constexpr int kPointerHourglass = 11;

// A label whose box is still open over the canvas is finished first, as a click elsewhere
// finishes it: a save holds the edit with the names and inversion marks it passes on, and the
// box never outlives its project to apply its edit to the next one.
void endLabelEdit() {
  if (frmGE.ifLoaded() != nullptr) txtEditLabel_LostFocus();
}

}  // namespace

// One pass over the table, where an index of 0 or more means a menu array element and a negative
// one a single item. A parent's row must come before its children's rows, because item() throws
// for an id not yet entered. The maps hold plain pointers for lookup by id; owned_ keeps the
// objects alive.
FrmMDI::MenuBar::MenuBar(platform::Form& form) {
  for (const CommandRow& row : commandTable()) {
    if (row.index >= 0) {
      // A reference to the map's slot, null at the first row of an id; the assignment below fills
      // the slot itself, so later rows of that id find the array.
      MenuArray*& array = arrays_[row.id];
      if (array == nullptr) {
        // The array is made at its first element, with every index the table gives it.
        std::vector<int> indexes;
        // With rows of one id at indexes 0, 1 and 2, the first row creates three elements; the
        // other two rows then just set caption, mark and states.
        for (const CommandRow& other : commandTable())
          if (std::string(other.id) == row.id) indexes.push_back(other.index);
        MenuItem& parent = item(row.parent);
        auto made = std::make_shared<MenuArray>(parent, row.id, std::initializer_list<int>{});
        for (int index : indexes) made->design(index, parent);
        array = made.get();
        owned_.push_back(made);
      }
      MenuItem& element = (*array)[row.index];
      element.setCaption(row.caption);
      // A row with an option mark shows the option's current value; the table's own checked state
      // counts for rows without one.
      element.setChecked(row.mark ? row.mark->checked() : row.checked);
      element.setEnabled(row.enabled);
      element.setVisible(row.visible);
      continue;
    }
    // The test looks at the first character of the parent id: an empty id puts the item directly
    // on the window as a top-level menu.
    std::shared_ptr<MenuItem> made =
        *row.parent ? std::make_shared<MenuItem>(item(row.parent), row.id, row.caption)
                    : std::make_shared<MenuItem>(form, row.id, row.caption);
    made->setChecked(row.mark ? row.mark->checked() : row.checked);
    made->setEnabled(row.enabled);
    made->setVisible(row.visible);
    items_[row.id] = made.get();
    owned_.push_back(made);
  }
}

// Removes the newest first, so array elements and submenu items go before the parents they were
// made with; clearing the container in one go would not promise that order.
FrmMDI::MenuBar::~MenuBar() {
  while (!owned_.empty()) owned_.pop_back();
}

// Throws std::out_of_range for an unknown id, so it suits ids known to be in the table; find()
// returns null instead.
FrmMDI::MenuItem& FrmMDI::MenuBar::item(const std::string& id) { return *items_.at(id); }

FrmMDI::MenuArray& FrmMDI::MenuBar::array(const std::string& id) { return *arrays_.at(id); }

// The index chooses the map: 0 or more searches the arrays, a negative one the single items. The
// loaded check comes before the element access, so an index the array does not have gives null.
FrmMDI::MenuItem* FrmMDI::MenuBar::find(const std::string& id, std::int16_t index) {
  if (index >= 0) {
    auto array = arrays_.find(id);
    if (array == arrays_.end() || !array->second->loaded(index)) return nullptr;
    return &(*array->second)[index];
  }
  auto item = items_.find(id);
  return item == items_.end() ? nullptr : item->second;
}

// The menu bar exists before this body runs, which connectHandlers relies on. The timer stays off
// until the About window's load or the closing code turns it on.
FrmMDI::FrmMDI() : platform::Form("frmMDI") {
  setMdiMain(true);
  setCaption(kMainWindowStartCaption);
  TimerMDI.setTimerEnabled(false);
  connectHandlers();
  loadEvent.connect([this] { MDIForm_Load(); });
  queryUnload.connect([this](int& cancel, int mode) { MDIForm_QueryUnload(cancel, mode); });
  unloadEvent.connect([this](int& cancel) { MDIForm_Unload(cancel); });
}

FrmMDI::~FrmMDI() { clearWindowServices(); }

// Every item of the bar runs its command (commands/command_table.h); the timer closes the splash.
void FrmMDI::connectHandlers() {
  // The click event belongs to the whole array and passes the index along. Connecting it once per
  // row would run the command several times for one click.
  std::map<std::string, bool> arraysConnected;
  for (const CommandRow& row : commandTable()) {
    const std::string id = row.id;
    if (row.index >= 0) {
      if (arraysConnected[id]) continue;
      arraysConnected[id] = true;
      // The id is captured by value because the local string is gone by the time of the click.
      menuBar_.array(id).click.connect(
          [id](int index) { runCommand(id, static_cast<std::int16_t>(index)); });
    } else if (std::string(row.caption) != "-") {
      menuBar_.item(id).click.connect([id] { runCommand(id); });
    }
  }
  TimerMDI.timer.connect([this] { TimerMDI_Timer(); });
}

void FrmMDI::runOwnCommand(MainWindowCommand command, int index) {
  switch (command) {
    case MainWindowCommand::FileMenu:
      return mnu_File_Click();
    case MainWindowCommand::NewProject:
      return mnu_File_NewProject_Click();
    case MainWindowCommand::OpenProject:
      return mnu_File_OpenProject_Click();
    case MainWindowCommand::SaveProject:
      return mnu_File_SaveProject_Click();
    case MainWindowCommand::SaveProjectAs:
      return mnu_File_SaveProjectAs_Click();
    case MainWindowCommand::Exit:
      return mnu_File_Exit_Click();
    case MainWindowCommand::EditMenu:
      return mnu_Edit_Click();
    case MainWindowCommand::Undo:
      return mnu_Edit_Undo_Click();
    case MainWindowCommand::HierarchyType:
      return mnu_View_HierarchyType_Click(index);
    case MainWindowCommand::AddModuleWithPorts:
      return mnu_Project_AddModuleWPorts_Click();
    case MainWindowCommand::AddModuleWithoutPorts:
      return mnu_Project_AddModuleWoPorts_Click();
    case MainWindowCommand::DataDefragmentation:
      return mnu_Project_DataDefrag_Click();
    case MainWindowCommand::ReConfiguration:
      return mnu_Simulation_ReConfigOnOff_Click();
    case MainWindowCommand::Help:
      return mnu_HelpHelp_Click();
    case MainWindowCommand::About:
      return mnu_HelpAbout_Click();
  }
}

// Shows the option marks of core/main_window_values.h on their menu items.
void FrmMDI::showOptionMarks() {
  // Rows without a mark are skipped, so items ticked by other means, such as by a handler, keep
  // their state.
  for (const CommandRow& row : commandTable()) {
    if (row.mark == nullptr) continue;
    MenuItem& item = row.index >= 0 ? menuBar_.array(row.id)[row.index] : menuBar_.item(row.id);
    item.setChecked(row.mark->checked());
  }
}

// The main window's slices of the window services (core/window_services.h): its caption, its
// option marks, the menu commands it owns, the mouse pointer and what New Project and the file
// commands show in its menus.
void FrmMDI::fillWindowServices() {
  // Several of these functions capture this window, so they must be withdrawn before it goes;
  // clearWindowServices does that at unload and again in the destructor.
  WindowServices& services = windowServices();
  MainWindowSlice& main = services.mainWindow;
  main.caption = [this] { return caption(); };
  main.showOptions = [this] { showOptionMarks(); };
  main.runCommand = [this](MainWindowCommand command, std::int16_t index) {
    runOwnCommand(command, index);
  };
  // Pop-ups are disabled as well as hidden. The loop ticks the item equal to style and clears the
  // others: style 2 ticks item 2 and clears 0, 1 and 3.
  main.prepareEditorMenus = [this](std::int16_t style) {
    for (MenuItem* popup : {&mnu_PM_Canvas, &mnu_PM_Object, &mnu_PM_Signal, &mnu_PM_Special}) {
      popup->setVisible(false);
      popup->setEnabled(false);
    }
    for (int item = 0; item <= 3; ++item) mnu_View_HierarchyType[item].setChecked(item == style);
  };
  main.lockForRun = [](const std::string& word, std::int16_t stepFlag) {
    Taster_EnDis_forRunSimulation(word, stepFlag);
  };
  main.menuEnabled = [this](const std::string& id) { return menuBar_.item(id).enabled(); };
  main.menuItem = [this](const std::string& id, std::int16_t index) {
    return menuBar_.find(id, index);
  };
  main.showPopupMenu = Taster_ShowPopupMenu;
  main.enableMenusForDialog = Taster_EnDis_forOpenDialog;
  main.showProjectFileName = [this](const std::string& fileName) {
    mnu_Window_FileName.setCaption(shownFileName(fileName));
    mnu_File_SaveProject.setEnabled(true);
  };
  // A new project has no file name yet, so Save is disabled until showProjectFileName enables it
  // with the name.
  main.newProject = [this] {
    mnu_Window_FileName.setCaption("<New Project>");
    mnu_File_SaveProject.setEnabled(false);
  };
  // True tells the caller it may discard the project: nothing needed saving, the user chose not to
  // save, or the save went through.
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
    // Comes first, so the services are in place before the window is sized and its pop-up menus
    // are hidden.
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
  guarded("MDIForm_QueryUnload[frmMDI]", [&] {
    // Closings for other reasons pass without a question and leave cancel as it was.
    if (unloadMode != platform::kUnloadFormControlMenu) return;
    endLabelEdit();
    if (fn_SaveQuestionApplies()) {
      const int answer = fn_AskSaveQuestion("Close Application");
      if (answer == platform::kAnsYes) {
        disableEditorWindow();
        // Reset first because it is tested right after the save: a -1 left from an earlier save
        // would open Save As for a project that already has a file name. If Save sets it to -1,
        // the second call follows.
        globSaveAsRequired = 0;
        Taster_mnu_File_SaveProject("Save");
        if (globSaveAsRequired == -1) {
          disableEditorWindow();
          Taster_mnu_File_SaveProject("SaveAs");
        }
        armFileOpHoldTimer();
        // A cancelled or failed save stops the close, so the unsaved project stays open.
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
    // Mode 2 means the farewell screen is already up. A second close in that time skips the
    // unloading and is simply cancelled.
    if (globTimerMDIMode != 2) {
      frmHelp.unload();
      UnloadDialogWindow();
      frmGE.unload();
      frmAbout.get();  // the farewell screen: its load shows it and arms the timer
      // Set after the farewell screen has loaded; from here on the next tick ends the program
      // instead of closing a splash.
      globTimerMDIMode = 2;
      TimerMDI.setTimerEnabled(true);
      globTriggerStopped = -1;
    }
    // Even an accepted close is cancelled: the main window has to stay so that its timer can tick
    // and end the process.
    cancel = -1;
  });
}

void FrmMDI::TimerMDI_Timer() {
  guarded("TimerMDI_Timer[frmMDI]", [this] {
    // Mode 1 is the splash: unloading it runs the About window's Form_Unload, and the timer is
    // then stopped so that it does not tick again. In modes other than 1 and 2 a tick does
    // nothing.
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

// In the open, save and add module commands this follows disableEditorWindow and the command
// itself, so the hold time counts from the command's end.
void FrmMDI::armFileOpHoldTimer() { armHoldTimer(kHoldCodeFileOp, globTimerHoldIntervalFileOp); }

void FrmMDI::mnu_File_Click() {
  guarded("Mnu_File_Click[frmMDI]", [this] {
    offerMenuItems("mnu_File",
                   [this](const CommandRow& row) -> MenuItem& { return menuBar_.item(row.id); });
  });
}

void FrmMDI::mnu_File_NewProject_Click() {
  guarded("mnu_File_NewProject_Click[frmMDI]", [this] {
    endLabelEdit();
    // The editor window has a pointer of its own, so both windows are set.
    frmGE->setMousePointer(kPointerHourglass);
    setMousePointer(kPointerHourglass);
    Taster_mnu_File_NewProject("NonStartUp", -1);
    Taster_MousePointer_Normal();
  });
}

void FrmMDI::mnu_File_OpenProject_Click() {
  guarded("mnu_File_OpenProject_Click[frmMDI]", [this] {
    endLabelEdit();
    disableEditorWindow();
    Taster_mnu_File_OpenProject();
    armFileOpHoldTimer();
    // Done last, so changes marked during the open do not count as unsaved work. A cancelled or
    // failed open leaves the flag alone, and the current project still raises the save question.
    if (globOpenProjectOK == -1) globProjectChanged = 0;
  });
}

void FrmMDI::mnu_File_SaveProject_Click() {
  guarded("mnu_File_SaveProject_Click[frmMDI]", [this] {
    endLabelEdit();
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
    endLabelEdit();
    disableEditorWindow();
    // Goes straight to Save As, so globSaveAsRequired plays no part here.
    Taster_mnu_File_SaveProject("SaveAs");
    armFileOpHoldTimer();
  });
}

void FrmMDI::mnu_File_Exit_Click() {
  guarded("mnu_File_Exit_Click[frmMDI]", [] {
    endLabelEdit();
    Taster_mnu_File_Exit();
  });
}

// ---------------------------------------------------------------------------------------------
// Edit

void FrmMDI::mnu_Edit_Click() {
  guarded("mnu_Edit_Click[frmMDI]", [this] {
    // Starts from a plain disabled Undo and enables it when the remembered object still exists.
    // The caption set here also decides what mnu_Edit_Undo_Click does, so the texts in both
    // methods must match exactly.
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
        // The range test comes first because the index is -1 after an undo; that value then never
        // reaches isLive.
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
    // Cleared before the work, so one action is undone once. The branch below goes by the caption,
    // which keeps the choice made when the Edit menu opened.
    globUndoKind = 0;
    const std::string caption = mnu_Edit_Undo.caption();
    const bool groupShown = GroupSelectionVisible();
    if (caption == "Undo Alignment") {
      Taster_mnu_PM_Special_Alignment("Undo");
    } else if (caption == "Undo Signal") {
      if (groupShown) Taster_mnu_PM_Special_Alignment("Cancel");
      // The signal and its line must both be live, and the line must lie on the shown screen. With
      // a line on screen 3 while screen 5 is shown, nothing is deleted.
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
    // Forgotten whichever branch ran, so a later undo cannot hit another record that has come to
    // use the same index.
    globUndoSignalIDX = -1;
    globUndoLineIDX = -1;
    Taster_MousePointer_Normal();
  });
}

// ---------------------------------------------------------------------------------------------
// View

void FrmMDI::mnu_View_HierarchyType_Click(int index) {
  guarded("mnu_View_HierarchyType_Click[frmMDI]", [this, index] {
    // Makes the four items act as one choice: index 2 leaves just item 2 ticked. The style is
    // stored before the tree is rebuilt, so the rebuild can already use it.
    for (int style = 0; style <= 3; ++style) mnu_View_HierarchyType[style].setChecked(false);
    globHierarchyTreeStyle = static_cast<std::int16_t>(index);
    mnu_View_HierarchyType[index].setChecked(true);
    TreeView_HierarhyGraph();
  });
}

// ---------------------------------------------------------------------------------------------
// Project

void FrmMDI::addModule(const std::string& word, const char* handler) {
  // Shared by both Add Module commands; handler gives guarded the name of the calling menu
  // handler. The refresh comes after the module is added, because it rebuilds the screen from the
  // records.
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

void FrmMDI::mnu_Project_DataDefrag_Click() {
  guarded("mnu_Project_DataDefrag_Click[frmMDI]", [this] {
    frmGE->setMousePointer(kPointerHourglass);
    NewSignal_Main_CancelNewSignal(-1);
    Taster_mnu_Project_DataDefrag();
    // The message takes its text from the menu item, so a changed caption carries over. An
    // exception from the command leaves the block before this point, and no completion is
    // announced.
    const std::string& caption = mnu_Project_DataDefrag.caption();
    GMsgBoxText("'" + caption + "' is completed.", "'" + caption + "' je zavrsena.",
                kMsgInformation, "Misc", 0, "");
    Taster_MousePointer_Normal();
  });
}

// ---------------------------------------------------------------------------------------------
// Simulation

void FrmMDI::mnu_Simulation_ReConfigOnOff_Click() {
  guarded("mnu_Simulation_ReConfigOnOff_Click[frmMDI]", [] {
    frmGE->setMousePointer(kPointerHourglass);
    Taster_mnu_Simulation_ReConfigOnOff();
    // The editor window's pointer is the one changed above, so it alone is set back.
    frmGE->setMousePointer(0);
  });
}

// ---------------------------------------------------------------------------------------------
// Help

void FrmMDI::mnu_HelpHelp_Click() {
  // A half-drawn signal is dropped and the screen repainted before the help window covers the
  // canvas.
  NewSignal_Main_CancelNewSignal(-1);
  Restauracija_seme_WithoutLoad();
  try {
    Taster_OpenHelp();
  } catch (...) {
    // Opening disables menus and perhaps the editor window before it can fail; the close routine
    // enables them again.
    Taster_CloseHelp();
  }
}

void FrmMDI::mnu_HelpAbout_Click() {
  guarded("mnu_HelpAbout_Click[frmMDI]", [] {
    // Must be set before get(), because the load reads it: otherwise the timer would be armed and
    // its tick could close the box or end the program.
    globAboutFromMenu = -1;
    FrmAbout& about = frmAbout.get();
    // The constructor leaves both buttons hidden and disabled, so they are made usable before OK
    // is given the focus.
    for (platform::CommandButton* button : {&about.cmdOK, &about.cmdSysInfo}) {
      button->setVisible(true);
      button->setEnabled(true);
    }
    about.show();
    // The box has the keyboard at once: Enter and Escape both reach OK.
    about.cmdOK.setFocus();
    NewSignal_Main_CancelNewSignal(-1);
    Restauracija_seme_WithoutLoad();
    // Keeps the editor from taking input while the box is open; the About window's Form_Unload
    // enables it again in Edit mode.
    frmGE->setEnabled(false);
  });
}

}  // namespace kel
