// The command rows of commands/command_table.h and the commands the front end carries out itself.
#include "commands/command_table.h"

#include <algorithm>
#include <utility>

#include "commands/alignment.h"
#include "commands/memory_commands.h"
#include "commands/option_commands.h"
#include "commands/popup_commands.h"
#include "commands/simulation_strip.h"
#include "commands/submodule_replace.h"
#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/tables_design.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "core/window_services.h"
#include "dialog/expand_width_dialog.h"
#include "dialog/generator_dialog.h"
#include "dialog/memory_dialogs.h"
#include "dialog/signal_label_commands.h"
#include "dialog/signal_properties_dialog.h"
#include "editor/editor_modes.h"
#include "editor/frm_ge.h"
#include "editor/frm_ge_pictures.h"
#include "editor/generator_commands.h"
#include "editor/hold_timer.h"
#include "editor/label_editing.h"
#include "editor/object_commands.h"
#include "editor/simulation_toolbar.h"
#include "files/project_state.h"
#include "modules/connection_spot_manager.h"
#include "modules/module_clocks.h"
#include "modules/module_properties.h"
#include "platform/types.h"
#include "render/screen_restore.h"
#include "signals/bus_commands.h"
#include "signals/new_signal_mode.h"
#include "signals/screen_teardown.h"
#include "signals/state_label_form.h"
#include "simulation/clock_tick.h"
#include "simulation/evaluation.h"
#include "simulation/run_control.h"

namespace kel {
namespace {

// The message pane's tab `key` takes its plain caption back.
void restoreTabCaption(FrmGE& ge, const char* key, const char* caption) {
  platform::TabStrip& strip = ge.tabControl[1];
  const int tab = strip.tabIndex(key);
  if (tab > 0) strip.setTabCaption(tab, caption);
}

void clearMessages(int) {
  FrmGE& ge = frmGE.get();
  for (int row = 0; row <= globMessagesLines; ++row)
    if (ge.txtMessages.loaded(row)) ge.txtMessages[row].setText("");
  restoreTabCaption(ge, "Messages", "Messages");
}

// Empties one log, its pane and its tab's unread mark.
void clearLog(std::string& log, platform::TextBox FrmGE::*box, const char* key,
              const char* caption) {
  FrmGE& ge = frmGE.get();
  log.clear();
  (ge.*box).setText("");
  restoreTabCaption(ge, key, caption);
}

void clearSimulationLog(int) {
  clearLog(globLogSimul, &FrmGE::txtLogSimul, "SimulationLog", "Simulation Log");
}
void clearEditorLog(int) { clearLog(globLogEdit, &FrmGE::txtLogEdit, "EditorLog", "Editor Log"); }
void clearMiscLog(int) { clearLog(globLogMisc, &FrmGE::txtLogMisc, "MiscLog", "Misc Log"); }

void clearAllMessagesAndLogs(int) {
  clearMessages(-1);
  clearSimulationLog(-1);
  clearEditorLog(-1);
  clearMiscLog(-1);
}

void cancelNewSignal(int) { NewSignal_Main_CancelNewSignal(-1); }

void refreshShownScreen(int) { Taster_mnu_View_Refresh_HWScreen(); }

// Moving between screens from the canvas menu.
void screenUp(int) { mnu_PM_Canvas_SubModuleChangeScr_Click(); }
void goToMainModule(int) { mnu_PM_Canvas_SubModuleGoToMainModule_Click(); }
// The group alignment menu and the label alignment items.
void alignLeft(int) { Taster_mnu_PM_Special_Alignment("Left"); }
void alignRight(int) { Taster_mnu_PM_Special_Alignment("Right"); }
void alignTop(int) { Taster_mnu_PM_Special_Alignment("Top"); }
void alignBottom(int) { Taster_mnu_PM_Special_Alignment("Bottom"); }
void alignCancel(int) { Taster_mnu_PM_Special_Alignment("Cancel"); }
void nameToLine(int) { Taster_mnu_PM_Canvas_SigName_Align("AlignToLine"); }
void nameToCenter(int) { Taster_mnu_PM_Canvas_SigName_Align("AlignToCenter"); }
void stateToLine(int) { Taster_mnu_PM_Canvas_SigState_Align("AlignToLine"); }
void stateToCenter(int) { Taster_mnu_PM_Canvas_SigState_Align("AlignToCenter"); }

// The line items of the signal menu.
void compactSignalLines(int) { mnu_PM_Signal_CompactSignalLine_Click(); }
void newBreakPoint(int) { mnu_PM_Signal_NewBreakPoint_Click(); }
void newEndLine(int) { mnu_PM_Signal_NewEndLine_Click(); }
void cutEndLine(int) { mnu_PM_Signal_CutEndLine_Click(); }

// The object the pop-up was raised on, when it is an open sub-module.
void enterSubModule(int) { mnu_PM_Object_ChgScrINTO_Click(); }

// "Edit" of the canvas menu's label submenus: in-place editing of the label that was clicked.
void editSignalName(int) { Taster_GraphEditor_mnu_EditLabelName(globLblSigNameIDX); }
// The signal label items: the label dialog, the in-place editor or the form of state labels.
void labelCommand(const char* action, const char* label) {
  Taster_DoingSignalLabels(action, label);
  globProjectChanged = -1;
}
void makeNewBus(int) { mnu_PM_Signal_BUSManager_Click(); }
void expandBus(int) { Taster_mnu_PM_Signal_ExpandBUS(); }

void newNameLabel(int) { labelCommand("NEW", "lblSigName"); }
void editNameLabel(int) { labelCommand("EDIT", "lblSigName"); }
void deleteNameLabels(int) { labelCommand("DELETE", "lblSigName"); }
void newStateLabel(int) { labelCommand("NEW", "lblSigState"); }
void deleteStateLabels(int) { labelCommand("DELETE", "lblSigState"); }
void statesBinary(int) { Taster_mnu_PM_Canvas_SigState("BIN", ""); }
void statesHexadecimal(int) { Taster_mnu_PM_Canvas_SigState("HEX", ""); }
void deletePressedName(int) { Taster_DeletePressedSignalNameLabel(); }
void deletePressedState(int) { Taster_DeletePressedSignalStateLabel(); }
void editSymbolTitle(int) { mnu_PM_Object_EditSubModuleName_Click(); }
// The free-label items.
void editFreeLabel(int) { mnu_PM_Canvas_EditLblGP_Click(); }
void createFreeLabel(int) { mnu_PM_Canvas_CreateLblGP_Click(); }
void copyFreeLabel(int) { mnu_PM_Canvas_LblGPCreateCopy_Click(); }
void deleteFreeLabel(int) { mnu_PM_Canvas_DeleteLblGP_Click(); }
void freeLabelSmaller(int) { mnu_PM_Canvas_LblGPFSDown_Click(); }
void freeLabelLarger(int) { mnu_PM_Canvas_LblGPFSUp_Click(); }
void freeLabelStyle(int index) { mnu_PM_Canvas_LblGPFBold_Click(index); }

// The object and signal items of the pop-up menus, on the selection the press recorded.
void deleteObject(int) { mnu_PM_Object_DeleteObject_Click(); }
void objectProperties(int) { mnu_PM_Object_Properties_Click(); }
void inversionCircle(int) { mnu_PM_Object_AddRemoveNotSign_Click(); }
void deleteSignalLine(int) { mnu_PM_Signal_DeleteLineOfSignal_Click(); }
void deleteSignal(int) { mnu_PM_Signal_DeleteSignal_Click(); }
void objectToFront(int) { mnu_PM_Object_BringToFront_Click(); }
void objectToBack(int) { mnu_PM_Object_SendToBack_Click(); }
void memoryDump(int) { Taster_mnu_PM_Object_SpMemoryDump(); }
void memoryChange(int) { Taster_mnu_PM_Object_SpMemoryChange(); }
void signalProperties(int) { mnu_PM_Signal_Properties_Click(); }
void signalLineToFront(int) { mnu_PM_Signal_BringToFront_Click(); }
void signalLineToBack(int) { mnu_PM_Signal_SendToBack_Click(); }
// The width dialog and the generator items.
void expandConnectors(int) { Taster_ExpandConn(); }
void generatorFunction(int) { Taster_mnu_PM_Object_GeneratorFun(); }
void generatorSwitch(int) { Taster_mnu_PM_Object_GeneratorSwitch(); }
void generatorSpecialValue(int index) {
  Taster_mnu_PM_Object_GenSpecVal(static_cast<std::int16_t>(index));
}
// The remaining pop-up items: the 1024x768 frame, the module windows, the sub-module and memory
// items, the copy of an object, the signal's first two items and the hidden "Format ***".
void frame1024(int) { mnu_PM_Canvas_EditMode_1024x768_Click(); }
void timeTable(int) { mnu_PM_Canvas_TimeTable_Click(); }
void moduleClocksReview(int) { Taster_mnu_PM_Canvas_ModuleClocksReview(); }
void mainModule(int) { Taster_mnu_PM_Canvas_MainModule("", 0); }
void portManager(int) { mnu_PM_Canvas_PortManager_Click(); }
void mainModuleSpotIDs(int) { Taster_mnu_PM_Object_SubModule_NonPortConnSpotIDs(0); }
void screenProperties(int) { mnu_PM_Canvas_Properties_Click(); }
void replaceWithConnections(int) {
  mnu_PM_Object_SubModule_ReplaceMod_Click(kReplaceWithConnections);
}
void replaceWithoutConnections(int) {
  mnu_PM_Object_SubModule_ReplaceMod_Click(kReplaceWithoutConnections);
}
void subModuleSpotIDs(int) { Taster_mnu_PM_Object_SubModule_NonPortConnSpotIDs(1); }
void memoryImport(int) { mnu_PM_Object_SpMemoryImport_Click(); }
void memoryExport(int) { Taster_mnuFile_Project_MEMExport(); }
void memoryTemplate(int) { Taster_mnuFile_Project_MEMTemplate(); }
void copyObject(int) { Taster_mnu_PM_Object_CopyPaste(); }
void recolour(int) { Simulacija_Refresh("Boje-RestWithoutLoad"); }
void normalPointerOnly(int) { windowServices().pointer.normal(); }

// Save Project is offered when there is something to save: an edit, or a simulation run that
// moved the time since the last New, Open or Save.
bool somethingToSave() {
  return globProjectChanged == -1 ||
         (globSimulationRan == -1 && globSavedSimulTime != SysClock_NumOfClk);
}

// Shorthands for the table.
CommandRow menu(const char* id, const char* parent, const char* caption) {
  return CommandRow{id, parent, caption};
}
CommandRow separator(const char* id, const char* parent) { return CommandRow{id, parent, "-"}; }
CommandRow option(const char* id, const char* parent, const char* caption, OptionMark& mark,
                  std::int16_t index = -1) {
  CommandRow row{id, parent, caption};
  row.index = index;
  row.mark = &mark;
  return row;
}
CommandRow element(const char* id, const char* parent, const char* caption, std::int16_t index) {
  CommandRow row{id, parent, caption};
  row.index = index;
  return row;
}
CommandRow button(const char* id, const char* parent, const char* caption, const char* toolKey,
                  int picture, int position) {
  CommandRow row{id, parent, caption};
  row.toolKey = toolKey;
  row.toolPosition = position;
  row.toolTip = caption;
  row.picture = picture;
  return row;
}
CommandRow handled(const char* id, const char* parent, const char* caption, void (*run)(int)) {
  CommandRow row{id, parent, caption};
  row.run = run;
  return row;
}

// Start states of an item other than visible, enabled and unchecked.
CommandRow hidden(CommandRow row) {
  row.visible = false;
  return row;
}
CommandRow checkedAtStart(CommandRow row) {
  row.checked = true;
  return row;
}
CommandRow disabled(CommandRow row) {
  row.enabled = false;
  return row;
}

// An item whose Click does nothing: it is never shown, or stands for a mode the editor does not
// offer from this menu.
void noCommand(int) {}
CommandRow inert(const char* id, const char* parent, const char* caption) {
  return handled(id, parent, caption, noCommand);
}
CommandRow withRun(CommandRow row, void (*run)(int)) {
  row.run = run;
  return row;
}

CommandRow withKey(CommandRow row, int keyCode) {
  row.keyCode = keyCode;
  return row;
}
// The item of editor mode `Mode` in the canvas pop-up's Editor Mode menu, from the mode table: its
// id, caption and key (a key that rests in its own mode). A mode the user cannot choose does
// nothing.
template <EditorMode Mode>
void chooseMode(int) {
  Taster_GraphEditor_mnu_PM_Canvas_EditMode(Mode);
}
template <EditorMode Mode>
CommandRow modeItem() {
  const EditorModeRow& mode = *editorModeRow(Mode);
  CommandRow row = handled(mode.menuItem, "mnu_PM_Canvas_EditMode", mode.menuCaption,
                           mode.offered ? chooseMode<Mode> : noCommand);
  row.keyCode = mode.keyCode;
  if (mode.keyCode != 0) row.keyIdleInMode = static_cast<std::int16_t>(Mode);
  return row;
}
CommandRow offeredWhen(CommandRow row, bool (*offered)()) {
  row.offered = offered;
  return row;
}

const std::vector<CommandRow>& rows() {
  static const std::vector<CommandRow> table = {
      // File
      menu("mnu_File", "", "File"),
      button("mnu_File_NewProject", "mnu_File", "New Project", "NewProject", kPicNewProject, 3),
      separator("mnu_File_Sep1", "mnu_File"),
      button("mnu_File_OpenProject", "mnu_File", "Open Project...", "OpenProject", kPicOpenProject,
             5),
      separator("mnu_File_Sep2", "mnu_File"),
      offeredWhen(button("mnu_File_SaveProject", "mnu_File", "Save Project", "SaveProject",
                         kPicSaveProject, 7),
                  somethingToSave),
      button("mnu_File_SaveProjectAs", "mnu_File", "Save Project As...", "SaveProjectAs",
             kPicSaveProjectAs, 8),
      separator("mnu_File_Sep3", "mnu_File"),
      button("mnu_File_Exit", "mnu_File", "Exit", "Exit", kPicExit, 1),
      // Edit
      menu("mnu_Edit", "", "Edit"),
      menu("mnu_Edit_Undo", "mnu_Edit", "Undo"),
      separator("mnu_Edit_Sep1", "mnu_Edit"),
      menu("mnu_Edit_MsgLogs", "mnu_Edit", "Messages and Logs"),
      handled("mnu_Edit_MsgLogs_ClrMsg", "mnu_Edit_MsgLogs", "Clear Messages", clearMessages),
      handled("mnu_Edit_MsgLogs_ClrSimLog", "mnu_Edit_MsgLogs", "Clear Simulation Log",
              clearSimulationLog),
      handled("mnu_Edit_MsgLogs_ClrEditLog", "mnu_Edit_MsgLogs", "Clear Editor Log",
              clearEditorLog),
      handled("mnu_Edit_MsgLogs_ClrMiscLog", "mnu_Edit_MsgLogs", "Clear Misc Log", clearMiscLog),
      separator("mnu_Edit_MsgLogs_Sep1", "mnu_Edit_MsgLogs"),
      handled("mnu_Edit_MsgLogs_ClrMsgLogs", "mnu_Edit_MsgLogs", "Clear All Messages and Logs",
              clearAllMessagesAndLogs),
      separator("mnu_Edit_Sep2", "mnu_Edit"),
      handled("mnu_Edit_CancelNewSignalOper", "mnu_Edit", "Cancel New Signal Operation",
              cancelNewSignal),
      // View
      menu("mnu_View", "", "View"),
      withRun(option("mnu_View_TrgAlert", "mnu_View", "Trigger Alert", kel::mnu_View_TrgAlert),
              [](int) { Taster_mnu_View_TrgAlert_SwitchOnOff(); }),
      withRun(option("mnu_View_MsgAlert", "mnu_View", "Message Alert", kel::mnu_View_MsgAlert),
              [](int) { Taster_mnu_View_MsgAlert_SwitchOnOff(); }),
      withRun(option("mnu_View_Ruler", "mnu_View", "Ruler", kel::mnu_View_Ruler),
              [](int) { Taster_SwitchOnOff_Ruler(); }),
      separator("mnu_View_Sep1", "mnu_View"),
      menu("mnu_View_Hierarchy", "mnu_View", "Hierarchy Tree"),
      element("mnu_View_HierarchyType", "mnu_View_Hierarchy", "Symbol Title", 0),
      element("mnu_View_HierarchyType", "mnu_View_Hierarchy", "Module Name", 1),
      element("mnu_View_HierarchyType", "mnu_View_Hierarchy", "Symbol Title [Module Name]", 2),
      element("mnu_View_HierarchyType", "mnu_View_Hierarchy", "Module Name [Symbol Title]", 3),
      separator("mnu_View_Sep2", "mnu_View"),
      handled("mnu_View_Refresh", "mnu_View", "Refresh", refreshShownScreen),
      // Project
      menu("mnu_Project", "", "Project"),
      button("mnu_Project_AddModuleWPorts", "mnu_Project", "Add Module/SubModule with Ports...",
             "AddModuleWithPorts", kPicAddModuleWithPorts, 10),
      separator("mnu_Project_Sep1", "mnu_Project"),
      button("mnu_Project_AddModuleWoPorts", "mnu_Project", "Add Module/SubModule w/o Ports...",
             "AddModuleWithoutPorts", kPicAddModuleWithoutPorts, 11),
      separator("mnu_Project_Sep2", "mnu_Project"),
      withRun(option("mnu_Project_DelObjConfirm", "mnu_Project", "Delete Object Confirmation",
                     kel::mnu_Project_DelObjConfirm),
              [](int) { Taster_mnu_Project_DelObjConfirm_SwitchOnOff(); }),
      withRun(option("mnu_Project_DelSigConfirm", "mnu_Project", "Delete Signal Confirmation",
                     kel::mnu_Project_DelSigConfirm),
              [](int) { Taster_mnu_Project_DelSigConfirm_SwitchOnOff(); }),
      separator("mnu_Project_Sep3", "mnu_Project"),
      withRun(option("mnu_Project_LSN_Create", "mnu_Project", "Create Signal Name",
                     kel::mnu_Project_LSN_Create),
              [](int) { Taster_mnu_Project_LSN_Create_SwitchOnOff(); }),
      withRun(option("mnu_Project_LSScreate", "mnu_Project", "Create Signal State",
                     kel::mnu_Project_LSScreate),
              [](int) { Taster_mnu_Project_LSScreate_SwitchOnOff(); }),
      withRun(option("mnu_Project_LSN_WithOdjName", "mnu_Project", "Signal Name WITH Object Name",
                     kel::mnu_Project_LSN_WithOdjName),
              [](int) { Taster_mnu_Project_LSN_WithOdjName_SwitchOnOff(); }),
      withRun(option("mnu_Project_LSSwithNbits", "mnu_Project", "Signal State WITH Number of Bits",
                     kel::mnu_Project_LSSwithNbits),
              [](int) { Taster_mnu_Project_LSSwithNbits_SwitchOnOff(); }),
      separator("mnu_Project_Sep4", "mnu_Project"),
      withRun(option("mnu_Project_AutoConnWidowSig", "mnu_Project", "Auto-Connect Widow Signal",
                     kel::mnu_Project_AutoConnWidowSig),
              [](int) { Taster_mnu_Project_AutoConnWidowSig_SwitchOnOff(); }),
      separator("mnu_Project_Sep5", "mnu_Project"),
      menu("mnu_Project_DataDefrag", "mnu_Project", "Data Structure Defragmentation"),
      // Simulation
      menu("mnu_Simulation", "", "Simulation"),
      withRun(option("mnu_Simulation_Refresh", "mnu_Simulation", "Refresh Signal Line Color",
                     kel::mnu_Simulation_Refresh[0], 0),
              Taster_mnu_Simulation_Refresh_SwitchOnOff),
      withRun(option("mnu_Simulation_Refresh", "mnu_Simulation", "Refresh Clock Value Label",
                     kel::mnu_Simulation_Refresh[1], 1),
              Taster_mnu_Simulation_Refresh_SwitchOnOff),
      separator("mnu_Simulation_Sep1", "mnu_Simulation"),
      withRun(option("mnu_Simulation_SG", "mnu_Simulation", "Signal Graph On Demand",
                     kel::mnu_Simulation_SG[0], 0),
              Taster_mnu_Simulation_SG_SwitchOnOff),
      withRun(option("mnu_Simulation_SG", "mnu_Simulation", "Signal Graph On Clock",
                     kel::mnu_Simulation_SG[1], 1),
              Taster_mnu_Simulation_SG_SwitchOnOff),
      separator("mnu_Simulation_Sep2", "mnu_Simulation"),
      option("mnu_Simulation_ReConfigOnOff", "mnu_Simulation", "ReConfiguration Always ON",
             kel::mnu_Simulation_ReConfigOnOff),
      // Window
      menu("mnu_Window", "", "Window"),
      menu("mnu_Window_FileName", "mnu_Window", "<New Project>"),
      // Help
      menu("mnu_Help", "", "Help"),
      withKey(menu("mnu_HelpHelp", "mnu_Help", "Help"), platform::kKeyF1),
      separator("mnu_Help_Sep1", "mnu_Help"),
      menu("mnu_HelpAbout", "mnu_Help", "About"),
      // The editor canvas's pop-up menus, hidden in the bar. The preparation before each display
      // (editor/popup_menus.h) sets the enabling, check marks and the signal's information item.
      menu("mnu_PM_Canvas", "", "mnu_PM_Canvas"),
      handled("mnu_PM_Canvas_SubModuleChangeScr", "mnu_PM_Canvas", "Change Screen  UP", screenUp),
      handled("mnu_PM_Canvas_SubModuleGoToMainModule", "mnu_PM_Canvas", "Go To Main Module",
              goToMainModule),
      hidden(inert("mnu_PM_Canvas_SubModule", "mnu_PM_Canvas", "Sub Module")),
      separator("mnu_PM_Canvas_Sep1", "mnu_PM_Canvas"),
      menu("mnu_PM_Canvas_EditMode", "mnu_PM_Canvas", "Editor Mode"),
      disabled(hidden(modeItem<EditorMode::Select>())),
      modeItem<EditorMode::ChangeScreen>(),
      separator("mnu_PM_Canvas_EditMode_Sep1", "mnu_PM_Canvas_EditMode"),
      disabled(hidden(modeItem<EditorMode::NewObject>())),
      disabled(hidden(modeItem<EditorMode::DeleteObject>())),
      modeItem<EditorMode::MoveObject>(),
      disabled(hidden(modeItem<EditorMode::ResizeModule>())),
      separator("mnu_PM_Canvas_EditMode_Sep2", "mnu_PM_Canvas_EditMode"),
      modeItem<EditorMode::NewSignal>(),
      disabled(hidden(modeItem<EditorMode::DeleteSignal>())),
      modeItem<EditorMode::MoveSignal>(),
      separator("mnu_PM_Canvas_EditMode_Sep3", "mnu_PM_Canvas_EditMode"),
      withRun(option("mnu_PM_Canvas_EditMode_1024x768", "mnu_PM_Canvas_EditMode", "1024x768 Frame",
                     kel::mnu_PM_Canvas_EditMode_1024x768),
              frame1024),
      separator("mnu_PM_Canvas_Sep2", "mnu_PM_Canvas"),
      menu("mnu_PM_Canvas_LabelGP", "mnu_PM_Canvas", "General Purpose Label"),
      handled("mnu_PM_Canvas_CreateLblGP", "mnu_PM_Canvas_LabelGP", "Create", createFreeLabel),
      disabled(handled("mnu_PM_Canvas_EditLblGP", "mnu_PM_Canvas_LabelGP", "Edit", editFreeLabel)),
      separator("mnu_PM_Canvas_LabelGP_Sep1", "mnu_PM_Canvas_LabelGP"),
      handled("mnu_PM_Canvas_LblGPCreateCopy", "mnu_PM_Canvas_LabelGP", "Create Copy",
              copyFreeLabel),
      separator("mnu_PM_Canvas_LabelGP_Sep2", "mnu_PM_Canvas_LabelGP"),
      disabled(handled("mnu_PM_Canvas_LblGPFSDown", "mnu_PM_Canvas_LabelGP", "Font Size Down",
                       freeLabelSmaller)),
      disabled(handled("mnu_PM_Canvas_LblGPFSUp", "mnu_PM_Canvas_LabelGP", "Font Size Up",
                       freeLabelLarger)),
      separator("mnu_PM_Canvas_LabelGP_Sep3", "mnu_PM_Canvas_LabelGP"),
      checkedAtStart(
          disabled(withRun(element("mnu_PM_Canvas_LblGPFBold", "mnu_PM_Canvas_LabelGP", "Bold", 0),
                           freeLabelStyle))),
      disabled(withRun(element("mnu_PM_Canvas_LblGPFBold", "mnu_PM_Canvas_LabelGP", "Italic", 1),
                       freeLabelStyle)),
      disabled(withRun(element("mnu_PM_Canvas_LblGPFBold", "mnu_PM_Canvas_LabelGP", "Underline", 2),
                       freeLabelStyle)),
      separator("mnu_PM_Canvas_LabelGP_Sep4", "mnu_PM_Canvas_LabelGP"),
      disabled(
          handled("mnu_PM_Canvas_DeleteLblGP", "mnu_PM_Canvas_LabelGP", "Delete", deleteFreeLabel)),
      menu("mnu_PM_Canvas_SigName", "mnu_PM_Canvas", "Signal Name Label"),
      handled("mnu_PM_Canvas_NewSigName", "mnu_PM_Canvas_SigName", "New...", newNameLabel),
      handled("mnu_PM_Canvas_EditSigName", "mnu_PM_Canvas_SigName", "Edit", editSignalName),
      hidden(handled("mnu_PM_Canvas_FormatSigName", "mnu_PM_Canvas_SigName", "Format ***",
                     normalPointerOnly)),
      separator("mnu_PM_Canvas_SigName_Sep1", "mnu_PM_Canvas_SigName"),
      handled("mnu_PM_Canvas_SigName_AlignLine", "mnu_PM_Canvas_SigName", "Align to Line",
              nameToLine),
      handled("mnu_PM_Canvas_SigName_AlignCen", "mnu_PM_Canvas_SigName", "Align to Center",
              nameToCenter),
      separator("mnu_PM_Canvas_SigName_Sep2", "mnu_PM_Canvas_SigName"),
      handled("mnu_PM_Canvas_SigName_Del", "mnu_PM_Canvas_SigName", "Delete...", deletePressedName),
      menu("mnu_PM_Canvas_SigState", "mnu_PM_Canvas", "Signal State Label"),
      handled("mnu_PM_Canvas_SigStateNew", "mnu_PM_Canvas_SigState", "New...", newStateLabel),
      separator("mnu_PM_Canvas_SigState_Sep1", "mnu_PM_Canvas_SigState"),
      handled("mnu_PM_Canvas_SigStateBin", "mnu_PM_Canvas_SigState", "Binary", statesBinary),
      handled("mnu_PM_Canvas_SigStateHex", "mnu_PM_Canvas_SigState", "Hexadecimal",
              statesHexadecimal),
      separator("mnu_PM_Canvas_SigState_Sep2", "mnu_PM_Canvas_SigState"),
      handled("mnu_PM_Canvas_SigState_AlignLine", "mnu_PM_Canvas_SigState", "Align to Line",
              stateToLine),
      handled("mnu_PM_Canvas_SigState_AlignCen", "mnu_PM_Canvas_SigState", "Align to Center",
              stateToCenter),
      separator("mnu_PM_Canvas_SigState_Sep3", "mnu_PM_Canvas_SigState"),
      handled("mnu_PM_Canvas_SigStateDel", "mnu_PM_Canvas_SigState", "Delete...",
              deletePressedState),
      separator("mnu_PM_Canvas_Sep3", "mnu_PM_Canvas"),
      handled("mnu_PM_Canvas_TimeTable", "mnu_PM_Canvas", "Time Table...", timeTable),
      handled("mnu_PM_Canvas_ModuleClocksReview", "mnu_PM_Canvas", "Module Clocks Review...",
              moduleClocksReview),
      handled("mnu_PM_Canvas_MainModule", "mnu_PM_Canvas", "Main Module...", mainModule),
      separator("mnu_PM_Canvas_Sep4", "mnu_PM_Canvas"),
      handled("mnu_PM_Canvas_PortManager", "mnu_PM_Canvas", "Port Manager...", portManager),
      handled("mnu_PM_Canvas_NonPortConn", "mnu_PM_Canvas", "NonPort Connections...",
              mainModuleSpotIDs),
      separator("mnu_PM_Canvas_Sep5", "mnu_PM_Canvas"),
      handled("mnu_PM_Canvas_Properties", "mnu_PM_Canvas", "Properties...", screenProperties),
      menu("mnu_PM_Object", "", "mnu_PM_Object"),
      handled("mnu_PM_Object_ChgScrINTO", "mnu_PM_Object", "Change Screen  INTO", enterSubModule),
      menu("mnu_PM_Object_SubModule", "mnu_PM_Object", "Sub Module"),
      handled("mnu_PM_Object_EditSubModuleName", "mnu_PM_Object_SubModule", "Edit Symbol Title",
              editSymbolTitle),
      separator("mnu_PM_Object_SubModule_Sep1", "mnu_PM_Object_SubModule"),
      handled("mnu_PM_Object_SubModule_ReplaceMod_wConn", "mnu_PM_Object_SubModule",
              "Replace With ALL Connections...", replaceWithConnections),
      handled("mnu_PM_Object_SubModule_ReplaceMod_woConn", "mnu_PM_Object_SubModule",
              "Replace Without ANY Connection...", replaceWithoutConnections),
      separator("mnu_PM_Object_SubModule_Sep2", "mnu_PM_Object_SubModule"),
      handled("mnu_PM_Object_SUbModule_NonPortConnSpotIDs", "mnu_PM_Object_SubModule",
              "NonPort Module Connection Spot IDs...", subModuleSpotIDs),
      menu("mnu_PM_Object_Generator", "mnu_PM_Object", "Generator Module"),
      handled("mnu_PM_Object_GeneratorFn", "mnu_PM_Object_Generator", "Function...",
              generatorFunction),
      separator("mnu_PM_Object_Generator_Sep1", "mnu_PM_Object_Generator"),
      handled("mnu_PM_Object_GeneratorSwitch", "mnu_PM_Object_Generator", "Switch Value",
              generatorSwitch),
      separator("mnu_PM_Object_Generator_Sep2", "mnu_PM_Object_Generator"),
      withRun(element("mnu_PM_Object_GenSpecVal", "mnu_PM_Object_Generator", "None", 0),
              generatorSpecialValue),
      withRun(element("mnu_PM_Object_GenSpecVal", "mnu_PM_Object_Generator", "Unknown", 1),
              generatorSpecialValue),
      withRun(element("mnu_PM_Object_GenSpecVal", "mnu_PM_Object_Generator", "TriState", 2),
              generatorSpecialValue),
      menu("mnu_PM_Object_SpMemory", "mnu_PM_Object", "Memory Module"),
      handled("mnu_PM_Object_SpMemoryDump", "mnu_PM_Object_SpMemory", "HEX Dump List...",
              memoryDump),
      separator("mnu_PM_Object_SpMemory_Sep1", "mnu_PM_Object_SpMemory"),
      handled("mnu_PM_Object_SpMemoryChange", "mnu_PM_Object_SpMemory", "Change Data...",
              memoryChange),
      separator("mnu_PM_Object_SpMemory_Sep2", "mnu_PM_Object_SpMemory"),
      handled("mnu_PM_Object_SpMemoryImport", "mnu_PM_Object_SpMemory", "Import Memory Content...",
              memoryImport),
      handled("mnu_PM_Object_SpMemoryExport", "mnu_PM_Object_SpMemory", "Export Memory Content...",
              memoryExport),
      separator("mnu_PM_Object_SpMemory_Sep3", "mnu_PM_Object_SpMemory"),
      handled("mnu_PM_Object_SpMemoryTemplate", "mnu_PM_Object_SpMemory",
              "Memory Content File Template...", memoryTemplate),
      separator("mnu_PM_Object_Sep1", "mnu_PM_Object"),
      hidden(
          handled("mnu_PM_Object_CopyPaste", "mnu_PM_Object", "Copy/Paste *** SubMod", copyObject)),
      handled("mnu_PM_Object_ExpandConn", "mnu_PM_Object", "Expand Connectors...",
              expandConnectors),
      separator("mnu_PM_Object_Sep2", "mnu_PM_Object"),
      handled("mnu_PM_Object_DeleteObject", "mnu_PM_Object", "DELETE Object", deleteObject),
      separator("mnu_PM_Object_Sep3", "mnu_PM_Object"),
      handled("mnu_PM_Object_AddRemoveNotSign", "mnu_PM_Object", "Connector Not Sign - CREATE",
              inversionCircle),
      separator("mnu_PM_Object_Sep4", "mnu_PM_Object"),
      handled("mnu_PM_Object_BringToFront", "mnu_PM_Object", "Bring To Front", objectToFront),
      handled("mnu_PM_Object_SendToBack", "mnu_PM_Object", "Send To Back", objectToBack),
      separator("mnu_PM_Object_Sep5", "mnu_PM_Object"),
      handled("mnu_PM_Object_Properties", "mnu_PM_Object", "Properties...", objectProperties),
      menu("mnu_PM_Signal", "", "mnu_PM_Signal"),
      handled("mnu_PM_SignalMAIN", "mnu_PM_Signal", "----  S  I  G  N  A  L  ----", recolour),
      handled("mnu_PM_Signal_Info", "mnu_PM_Signal", "Signal Info", recolour),
      separator("mnu_PM_Signal_Sep1", "mnu_PM_Signal"),
      handled("mnu_PM_Signal_BUSManager", "mnu_PM_Signal", "Make New BUS", makeNewBus),
      handled("mnu_PM_Signal_ExpandBUS", "mnu_PM_Signal", "Expand BUS...", expandBus),
      separator("mnu_PM_Signal_Sep2", "mnu_PM_Signal"),
      handled("mnu_PM_Signal_DeleteLineOfSignal", "mnu_PM_Signal", "DELETE Signal Line",
              deleteSignalLine),
      handled("mnu_PM_Signal_DeleteSignal", "mnu_PM_Signal", "DELETE Signal", deleteSignal),
      separator("mnu_PM_Signal_Sep3", "mnu_PM_Signal"),
      handled("mnu_PM_Signal_CompactSignalLine", "mnu_PM_Signal", "Compact Signal Line",
              compactSignalLines),
      handled("mnu_PM_Signal_NewBreakPoint", "mnu_PM_Signal", "New Break Point", newBreakPoint),
      separator("mnu_PM_Signal_Sep4", "mnu_PM_Signal"),
      handled("mnu_PM_Signal_NewEndLine", "mnu_PM_Signal", "New End Line of Signal", newEndLine),
      handled("mnu_PM_Signal_CutEndLine", "mnu_PM_Signal", "Cut End Line of Signal", cutEndLine),
      separator("mnu_PM_Signal_Sep5", "mnu_PM_Signal"),
      menu("mnu_PM_Signal_LabelSignalName", "mnu_PM_Signal", "Signal Name Label"),
      handled("mnu_PM_Signal_NewLSN", "mnu_PM_Signal_LabelSignalName", "New...", newNameLabel),
      handled("mnu_PM_Signal_EditLSN", "mnu_PM_Signal_LabelSignalName", "Edit", editNameLabel),
      hidden(handled("mnu_PM_Signal_FormatLSN", "mnu_PM_Signal_LabelSignalName", "Format ***",
                     normalPointerOnly)),
      separator("mnu_PM_Signal_LabelSignalName_Sep1", "mnu_PM_Signal_LabelSignalName"),
      handled("mnu_PM_Signal_LSN_AlignLine", "mnu_PM_Signal_LabelSignalName", "Align to Line",
              nameToLine),
      handled("mnu_PM_Signal_LSN_AlignCen", "mnu_PM_Signal_LabelSignalName", "Align to Center",
              nameToCenter),
      separator("mnu_PM_Signal_LabelSignalName_Sep2", "mnu_PM_Signal_LabelSignalName"),
      handled("mnu_PM_Signal_DeleteLSN", "mnu_PM_Signal_LabelSignalName", "Delete...",
              deleteNameLabels),
      menu("mnu_PM_Signal_LabelSignalState", "mnu_PM_Signal", "Signal State Label"),
      handled("mnu_PM_Signal_NewLSS", "mnu_PM_Signal_LabelSignalState", "New...", newStateLabel),
      separator("mnu_PM_Signal_LabelSignalState_Sep1", "mnu_PM_Signal_LabelSignalState"),
      handled("mnu_PM_Signal_BinLSS", "mnu_PM_Signal_LabelSignalState", "Binary", statesBinary),
      handled("mnu_PM_Signal_HexLSS", "mnu_PM_Signal_LabelSignalState", "Hexadecimal",
              statesHexadecimal),
      separator("mnu_PM_Signal_LabelSignalState_Sep2", "mnu_PM_Signal_LabelSignalState"),
      handled("mnu_PM_Signal_LSS_AlignLine", "mnu_PM_Signal_LabelSignalState", "Align to Line",
              stateToLine),
      handled("mnu_PM_Signal_LSS_AlignCen", "mnu_PM_Signal_LabelSignalState", "Align to Center",
              stateToCenter),
      separator("mnu_PM_Signal_LabelSignalState_Sep3", "mnu_PM_Signal_LabelSignalState"),
      handled("mnu_PM_Signal_DeleteLSS", "mnu_PM_Signal_LabelSignalState", "Delete...",
              deleteStateLabels),
      separator("mnu_PM_Signal_Sep6", "mnu_PM_Signal"),
      handled("mnu_PM_Signal_BringToFront", "mnu_PM_Signal", "Bring To Front", signalLineToFront),
      handled("mnu_PM_Signal_SendToBack", "mnu_PM_Signal", "Send To Back", signalLineToBack),
      separator("mnu_PM_Signal_Sep7", "mnu_PM_Signal"),
      handled("mnu_PM_Signal_Properties", "mnu_PM_Signal", "Properties...", signalProperties),
      menu("mnu_PM_Special", "", "mnu_PM_Special"),
      handled("mnu_PM_Special_AlignLeft", "mnu_PM_Special", "Align Left", alignLeft),
      handled("mnu_PM_Special_AlignRight", "mnu_PM_Special", "Align Right", alignRight),
      separator("mnu_PM_Special_Sep1", "mnu_PM_Special"),
      handled("mnu_PM_Special_AlignTop", "mnu_PM_Special", "Align Top", alignTop),
      handled("mnu_PM_Special_AlignBottom", "mnu_PM_Special", "Align Bottom", alignBottom),
      separator("mnu_PM_Special_Sep2", "mnu_PM_Special"),
      handled("mnu_PM_Special_AlignCancel", "mnu_PM_Special", "Cancel Alignment", alignCancel),
  };
  return table;
}

template <class Match>
const CommandRow* find(Match&& match) {
  for (const CommandRow& row : rows())
    if (match(row)) return &row;
  return nullptr;
}

}  // namespace

std::span<const CommandRow> commandTable() { return rows(); }

namespace {

CommandRow simulButton(int position, void (*run)(int)) {
  const char* tip = simulButtonTip(position);
  CommandRow row = element("toolSimul", "", tip, static_cast<std::int16_t>(position));
  row.toolPosition = position;
  row.toolTip = tip;
  row.run = run;
  return row;
}

}  // namespace

std::span<const CommandRow> simulationToolbarCommands() {
  static const std::vector<CommandRow> table{
      simulButton(1, SimulStrip_Reset),
      simulButton(9, SimulStrip_Stop),
      simulButton(11, SimulStrip_TriggerManager),
      simulButton(12, SimulStrip_SignalGraphManager),
  };
  return table;
}

const CommandRow* simulationToolbarCommand(int position) {
  for (const CommandRow& row : simulationToolbarCommands())
    if (row.toolPosition == position) return &row;
  return nullptr;
}

std::vector<const CommandRow*> toolbarCommands() {
  std::vector<const CommandRow*> buttons;
  for (const CommandRow& row : rows())
    if (row.toolPosition > 0) buttons.push_back(&row);
  std::sort(buttons.begin(), buttons.end(), [](const CommandRow* a, const CommandRow* b) {
    return a->toolPosition < b->toolPosition;
  });
  return buttons;
}

const CommandRow* commandById(const std::string& id, std::int16_t index) {
  return find([&](const CommandRow& row) {
    return id == row.id && (row.index == index || (index == -1 && row.index == 0));
  });
}

const CommandRow* commandByToolKey(const std::string& key) {
  return find([&](const CommandRow& row) { return *row.toolKey && key == row.toolKey; });
}

const CommandRow* commandByKeyCode(int keyCode) {
  return find([&](const CommandRow& row) { return row.keyCode != 0 && row.keyCode == keyCode; });
}

std::string commandCaption(const std::string& id, std::int16_t index) {
  const CommandRow* row = commandById(id, index);
  return row ? row->caption : std::string();
}

void runCommand(const std::string& id, std::int16_t index) {
  const CommandRow* row = commandById(id, index);
  if (row == nullptr) return;
  if (row->run == nullptr) {
    windowServices().mainWindow.runCommand(id, index);
    return;
  }
  try {
    row->run(index);
  } catch (...) {
    MsgCriticalCaught(id + "_Click[frmMDI]", "[1]", "END");
  }
}

}  // namespace kel
