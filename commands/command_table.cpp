// The command rows of commands/command_table.h: every item, button and key with the handler it
// runs. The handlers live with their subsystems; the rows only name them.
#include "commands/command_table.h"

#include <algorithm>
#include <utility>

#include "commands/alignment.h"
#include "commands/command_links.h"
#include "commands/file_commands.h"
#include "commands/memory_commands.h"
#include "commands/option_commands.h"
#include "commands/popup_commands.h"
#include "commands/simulation_strip.h"
#include "commands/submodule_replace.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/window_services.h"
#include "dialog/expand_width_dialog.h"
#include "dialog/generator_dialog.h"
#include "dialog/memory_dialogs.h"
#include "dialog/signal_label_commands.h"
#include "editor/bottom_panes.h"
#include "editor/editor_modes.h"
#include "editor/frm_ge_pictures.h"
#include "editor/generator_commands.h"
#include "editor/simulation_toolbar.h"
#include "platform/types.h"
#include "signals/bus_commands.h"
#include "signals/new_signal_mode.h"
#include "signals/screen_teardown.h"

namespace kel {
namespace {

// A row's handler that calls `Run` with the arguments given (an element's index is not used).
template <auto Run, auto... Arguments>
void call(int) {
  // Run arrives as a plain function pointer, and a pointer carries no default arguments, so a row
  // has to spell out every parameter its handler takes. For example,
  // call<NewSignal_Main_CancelNewSignal, -1> ends up as NewSignal_Main_CancelNewSignal(-1), while
  // call<ClearMessages> passes nothing. Each combination becomes its own function taking one int,
  // which is the only shape the run field of a row accepts.
  Run(Arguments...);
}
// A row's handler that calls `Run` with the element's index.
template <auto Run>
void callWithIndex(int index) {
  // The run field takes an int while the handlers used here are given a 16-bit index. The
  // narrowing loses nothing on the way from runCommand, whose index is already a std::int16_t. The
  // Italic row, for instance, hands 1 to mnu_PM_Canvas_LblGPFBold_Click when it is run with index
  // 1.
  Run(static_cast<std::int16_t>(index));
}
// A row's handler that the main window carries out (app/, above the front end): it reaches the
// main window through its slice of the window services.
template <MainWindowCommand Command>
void onMainWindow(int index) {
  // The window services are asked for at each click and not when the table is built, so building
  // the rows does not touch the main window. Only the command is fixed in the template; the index
  // travels along, so element 2 of mnu_View_HierarchyType becomes
  // runCommand(MainWindowCommand::HierarchyType, 2). For commands without elements the index is
  // simply passed through.
  windowServices().mainWindow.runCommand(Command, static_cast<std::int16_t>(index));
}

// Shorthands for the table.
CommandRow menu(const char* id, const char* parent, const char* caption) {
  // The first three members of CommandRow must stay in the order id, parent, caption, because they
  // are filled by position here and in the other shorthands. All remaining members keep their
  // defaults, and the other helpers then set the ones they need by name. A row made this way has
  // no handler until withRun gives it one.
  return CommandRow{id, parent, caption};
}
// Nothing but the caption "-" marks a row as a separator, so an ordinary item must not use that
// caption. Separators still carry an id of their own and can be found by commandById, but they get
// no handler, and runCommand returns without doing anything for them.
CommandRow separator(const char* id, const char* parent) { return CommandRow{id, parent, "-"}; }
// Builds an item that shows a two-state option. The helper sets no handler, so the rows wrap it in
// withRun with the function that switches the option. An option that belongs to an array passes
// its position as index, as mnu_Simulation_Refresh does with 0 and 1; a single option leaves it at
// -1.
CommandRow option(const char* id, const char* parent, const char* caption, OptionMark& mark,
                  std::int16_t index = -1) {
  CommandRow row{id, parent, caption};
  row.index = index;
  // The row keeps the address of the option's mark and no copy of its state, so whoever reads the
  // row later sees the current value. This requires the OptionMark to live as long as the table,
  // which stays until the program ends; a local or temporary mark must not be passed.
  row.mark = &mark;
  return row;
}
// Builds one member of a group of items that share an id and are told apart by index alone. The
// four mnu_View_HierarchyType rows carry 0 to 3, for example. Within one id each index may appear
// once only, since a lookup stops at the first match and a second row with the same pair could not
// be reached.
CommandRow element(const char* id, const char* parent, const char* caption, std::int16_t index) {
  CommandRow row{id, parent, caption};
  row.index = index;
  return row;
}
// Builds a menu item that also appears as a toolbar button, so both come from one row and share
// one handler. The toolbar tip is the menu caption, which means that a caption change alters both.
// The position has to be greater than 0, because toolbarCommands takes exactly that as the sign of
// a button.
CommandRow button(const char* id, const char* parent, const char* caption, const char* toolKey,
                  int picture, int position) {
  CommandRow row{id, parent, caption};
  row.toolKey = toolKey;
  // The position only gives the order of the buttons, so gaps are allowed: the rows use 1, 3, 5,
  // 7, 8, 10 and 11. It is independent of the place in the menu, which is why Exit, the last File
  // item, has position 1 and sorts first.
  row.toolPosition = position;
  row.toolTip = caption;
  row.picture = picture;
  return row;
}
// Takes a plain function pointer, so a handler cannot carry data of its own. Whatever it needs
// beyond the index has to be baked in through the templates call, callWithIndex or onMainWindow.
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
// Gives the row a real handler that returns at once instead of leaving run null. For runCommand
// the difference is small, as a null handler ends it early while this one is still called, but the
// outcome is the same: nothing happens.
CommandRow inert(const char* id, const char* parent, const char* caption) {
  return handled(id, parent, caption, noCommand);
}
// Replaces the handler of a finished row. It is needed for rows made by menu, option, element and
// button, which do not set one. Put around handled it would silently discard the handler given
// there, so use one or the other.
CommandRow withRun(CommandRow row, void (*run)(int)) {
  row.run = run;
  return row;
}

// Ties a key to the row, so that commandByKeyCode can find it. A key code of 0 counts as no key
// there. Each key should belong to one row, because the lookup returns the first one in table
// order.
CommandRow withKey(CommandRow row, int keyCode) {
  row.keyCode = keyCode;
  return row;
}
// The item of editor mode `Mode` in the canvas pop-up's Editor Mode menu, from the mode table: its
// id, caption and key (a key that rests in its own mode). A mode the user cannot choose does
// nothing.
template <EditorMode Mode>
void chooseMode(int) {
  // The mode is a template argument because the run field passes a handler nothing but the index,
  // which is of no use here. Each mode thus gets its own function with the mode built in.
  Taster_GraphEditor_mnu_PM_Canvas_EditMode(Mode);
}
template <EditorMode Mode>
CommandRow modeItem() {
  // The result is used without a null test, so the mode table must contain a row for every mode
  // that rows() names in a modeItem call. When a new mode is added to the menu, its row has to
  // exist there first.
  const EditorModeRow& mode = *editorModeRow(Mode);
  // The id and caption come from the mode table, but the parent is fixed here, so every mode item
  // lands in the same submenu. The choice between chooseMode and noCommand is made once, while the
  // table is built; a later change of mode.offered would not reach the row.
  CommandRow row = handled(mode.menuItem, "mnu_PM_Canvas_EditMode", mode.menuCaption,
                           mode.offered ? chooseMode<Mode> : noCommand);
  row.keyCode = mode.keyCode;
  // Remembers the item's own mode as the one in which its key rests. A mode without a key leaves
  // the field at its default, so that a row which cannot be reached by key does not claim an idle
  // mode either.
  if (mode.keyCode != 0) row.keyIdleInMode = static_cast<std::int16_t>(Mode);
  return row;
}
// Stores a test to be asked later, for an item whose availability changes while the program runs;
// nothing is evaluated while the table is built. Save Project uses it with SomethingToSave.
// Neither the lookups nor runCommand call the test, so code that shows or triggers the item has to
// ask it beforehand.
CommandRow offeredWhen(CommandRow row, bool (*offered)()) {
  row.offered = offered;
  return row;
}

// All lookups for menu items, main toolbar buttons and keys go through this one list. Each menu
// row stands before the rows that name it as parent, and new rows should keep to that. Order also
// decides between rows that match the same search, because find returns the first.
const std::vector<CommandRow>& rows() {
  // The list is built on the first call and then never changed. Building it on first use, not at
  // program start, means that modeItem reads the mode table only when something asks for the
  // commands. Because the vector is const and never grows, pointers and spans to its rows stay
  // valid until the program ends.
  static const std::vector<CommandRow> table = {
      // File
      withRun(menu("mnu_File", "", "File"), onMainWindow<MainWindowCommand::FileMenu>),
      withRun(
          button("mnu_File_NewProject", "mnu_File", "New Project", "NewProject", kPicNewProject, 3),
          onMainWindow<MainWindowCommand::NewProject>),
      separator("mnu_File_Sep1", "mnu_File"),
      withRun(button("mnu_File_OpenProject", "mnu_File", "Open Project...", "OpenProject",
                     kPicOpenProject, 5),
              onMainWindow<MainWindowCommand::OpenProject>),
      separator("mnu_File_Sep2", "mnu_File"),
      offeredWhen(withRun(button("mnu_File_SaveProject", "mnu_File", "Save Project", "SaveProject",
                                 kPicSaveProject, 7),
                          onMainWindow<MainWindowCommand::SaveProject>),
                  SomethingToSave),
      withRun(button("mnu_File_SaveProjectAs", "mnu_File", "Save Project As...", "SaveProjectAs",
                     kPicSaveProjectAs, 8),
              onMainWindow<MainWindowCommand::SaveProjectAs>),
      separator("mnu_File_Sep3", "mnu_File"),
      withRun(button("mnu_File_Exit", "mnu_File", "Exit", "Exit", kPicExit, 1),
              onMainWindow<MainWindowCommand::Exit>),
      // Edit
      withRun(menu("mnu_Edit", "", "Edit"), onMainWindow<MainWindowCommand::EditMenu>),
      withRun(menu("mnu_Edit_Undo", "mnu_Edit", "Undo"), onMainWindow<MainWindowCommand::Undo>),
      separator("mnu_Edit_Sep1", "mnu_Edit"),
      menu("mnu_Edit_MsgLogs", "mnu_Edit", "Messages and Logs"),
      handled("mnu_Edit_MsgLogs_ClrMsg", "mnu_Edit_MsgLogs", "Clear Messages", call<ClearMessages>),
      handled("mnu_Edit_MsgLogs_ClrSimLog", "mnu_Edit_MsgLogs", "Clear Simulation Log",
              call<ClearSimulationLog>),
      handled("mnu_Edit_MsgLogs_ClrEditLog", "mnu_Edit_MsgLogs", "Clear Editor Log",
              call<ClearEditorLog>),
      handled("mnu_Edit_MsgLogs_ClrMiscLog", "mnu_Edit_MsgLogs", "Clear Misc Log",
              call<ClearMiscLog>),
      separator("mnu_Edit_MsgLogs_Sep1", "mnu_Edit_MsgLogs"),
      handled("mnu_Edit_MsgLogs_ClrMsgLogs", "mnu_Edit_MsgLogs", "Clear All Messages and Logs",
              call<ClearAllMessagesAndLogs>),
      separator("mnu_Edit_Sep2", "mnu_Edit"),
      handled("mnu_Edit_CancelNewSignalOper", "mnu_Edit", "Cancel New Signal Operation",
              call<NewSignal_Main_CancelNewSignal, -1>),
      // View
      menu("mnu_View", "", "View"),
      withRun(option("mnu_View_TrgAlert", "mnu_View", "Trigger Alert", kel::mnu_View_TrgAlert),
              call<Taster_mnu_View_TrgAlert_SwitchOnOff>),
      withRun(option("mnu_View_MsgAlert", "mnu_View", "Message Alert", kel::mnu_View_MsgAlert),
              call<Taster_mnu_View_MsgAlert_SwitchOnOff>),
      withRun(option("mnu_View_Ruler", "mnu_View", "Ruler", kel::mnu_View_Ruler),
              call<Taster_SwitchOnOff_Ruler>),
      separator("mnu_View_Sep1", "mnu_View"),
      menu("mnu_View_Hierarchy", "mnu_View", "Hierarchy Tree"),
      withRun(element("mnu_View_HierarchyType", "mnu_View_Hierarchy", "Symbol Title", 0),
              onMainWindow<MainWindowCommand::HierarchyType>),
      withRun(element("mnu_View_HierarchyType", "mnu_View_Hierarchy", "Module Name", 1),
              onMainWindow<MainWindowCommand::HierarchyType>),
      withRun(
          element("mnu_View_HierarchyType", "mnu_View_Hierarchy", "Symbol Title [Module Name]", 2),
          onMainWindow<MainWindowCommand::HierarchyType>),
      withRun(
          element("mnu_View_HierarchyType", "mnu_View_Hierarchy", "Module Name [Symbol Title]", 3),
          onMainWindow<MainWindowCommand::HierarchyType>),
      separator("mnu_View_Sep2", "mnu_View"),
      handled("mnu_View_Refresh", "mnu_View", "Refresh", call<Taster_mnu_View_Refresh_HWScreen>),
      // Project
      menu("mnu_Project", "", "Project"),
      withRun(
          button("mnu_Project_AddModuleWPorts", "mnu_Project", "Add Module/SubModule with Ports...",
                 "AddModuleWithPorts", kPicAddModuleWithPorts, 10),
          onMainWindow<MainWindowCommand::AddModuleWithPorts>),
      separator("mnu_Project_Sep1", "mnu_Project"),
      withRun(
          button("mnu_Project_AddModuleWoPorts", "mnu_Project", "Add Module/SubModule w/o Ports...",
                 "AddModuleWithoutPorts", kPicAddModuleWithoutPorts, 11),
          onMainWindow<MainWindowCommand::AddModuleWithoutPorts>),
      separator("mnu_Project_Sep2", "mnu_Project"),
      withRun(option("mnu_Project_DelObjConfirm", "mnu_Project", "Delete Object Confirmation",
                     kel::mnu_Project_DelObjConfirm),
              call<Taster_mnu_Project_DelObjConfirm_SwitchOnOff>),
      withRun(option("mnu_Project_DelSigConfirm", "mnu_Project", "Delete Signal Confirmation",
                     kel::mnu_Project_DelSigConfirm),
              call<Taster_mnu_Project_DelSigConfirm_SwitchOnOff>),
      separator("mnu_Project_Sep3", "mnu_Project"),
      withRun(option("mnu_Project_LSN_Create", "mnu_Project", "Create Signal Name",
                     kel::mnu_Project_LSN_Create),
              call<Taster_mnu_Project_LSN_Create_SwitchOnOff>),
      withRun(option("mnu_Project_LSScreate", "mnu_Project", "Create Signal State",
                     kel::mnu_Project_LSScreate),
              call<Taster_mnu_Project_LSScreate_SwitchOnOff>),
      withRun(option("mnu_Project_LSN_WithOdjName", "mnu_Project", "Signal Name WITH Object Name",
                     kel::mnu_Project_LSN_WithOdjName),
              call<Taster_mnu_Project_LSN_WithOdjName_SwitchOnOff>),
      withRun(option("mnu_Project_LSSwithNbits", "mnu_Project", "Signal State WITH Number of Bits",
                     kel::mnu_Project_LSSwithNbits),
              call<Taster_mnu_Project_LSSwithNbits_SwitchOnOff>),
      separator("mnu_Project_Sep4", "mnu_Project"),
      withRun(option("mnu_Project_AutoConnWidowSig", "mnu_Project", "Auto-Connect Widow Signal",
                     kel::mnu_Project_AutoConnWidowSig),
              call<Taster_mnu_Project_AutoConnWidowSig_SwitchOnOff>),
      separator("mnu_Project_Sep5", "mnu_Project"),
      withRun(menu("mnu_Project_DataDefrag", "mnu_Project", "Data Structure Defragmentation"),
              onMainWindow<MainWindowCommand::DataDefragmentation>),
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
      withRun(option("mnu_Simulation_ReConfigOnOff", "mnu_Simulation", "ReConfiguration Always ON",
                     kel::mnu_Simulation_ReConfigOnOff),
              onMainWindow<MainWindowCommand::ReConfiguration>),
      // Window
      menu("mnu_Window", "", "Window"),
      menu("mnu_Window_FileName", "mnu_Window", "<New Project>"),
      // Help
      menu("mnu_Help", "", "Help"),
      withKey(
          withRun(menu("mnu_HelpHelp", "mnu_Help", "Help"), onMainWindow<MainWindowCommand::Help>),
          platform::kKeyF1),
      separator("mnu_Help_Sep1", "mnu_Help"),
      withRun(menu("mnu_HelpAbout", "mnu_Help", "About"), onMainWindow<MainWindowCommand::About>),
      // The editor canvas's pop-up menus, hidden in the bar. The preparation before each display
      // (editor/popup_menus.h) sets the enabling, check marks and the signal's information item.
      menu("mnu_PM_Canvas", "", "mnu_PM_Canvas"),
      handled("mnu_PM_Canvas_SubModuleChangeScr", "mnu_PM_Canvas", "Change Screen  UP",
              call<mnu_PM_Canvas_SubModuleChangeScr_Click>),
      handled("mnu_PM_Canvas_SubModuleGoToMainModule", "mnu_PM_Canvas", "Go To Main Module",
              call<mnu_PM_Canvas_SubModuleGoToMainModule_Click>),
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
              call<mnu_PM_Canvas_EditMode_1024x768_Click>),
      separator("mnu_PM_Canvas_Sep2", "mnu_PM_Canvas"),
      menu("mnu_PM_Canvas_LabelGP", "mnu_PM_Canvas", "General Purpose Label"),
      handled("mnu_PM_Canvas_CreateLblGP", "mnu_PM_Canvas_LabelGP", "Create",
              call<mnu_PM_Canvas_CreateLblGP_Click>),
      disabled(handled("mnu_PM_Canvas_EditLblGP", "mnu_PM_Canvas_LabelGP", "Edit",
                       call<mnu_PM_Canvas_EditLblGP_Click>)),
      separator("mnu_PM_Canvas_LabelGP_Sep1", "mnu_PM_Canvas_LabelGP"),
      handled("mnu_PM_Canvas_LblGPCreateCopy", "mnu_PM_Canvas_LabelGP", "Create Copy",
              call<mnu_PM_Canvas_LblGPCreateCopy_Click>),
      separator("mnu_PM_Canvas_LabelGP_Sep2", "mnu_PM_Canvas_LabelGP"),
      disabled(handled("mnu_PM_Canvas_LblGPFSDown", "mnu_PM_Canvas_LabelGP", "Font Size Down",
                       call<mnu_PM_Canvas_LblGPFSDown_Click>)),
      disabled(handled("mnu_PM_Canvas_LblGPFSUp", "mnu_PM_Canvas_LabelGP", "Font Size Up",
                       call<mnu_PM_Canvas_LblGPFSUp_Click>)),
      separator("mnu_PM_Canvas_LabelGP_Sep3", "mnu_PM_Canvas_LabelGP"),
      checkedAtStart(
          disabled(withRun(element("mnu_PM_Canvas_LblGPFBold", "mnu_PM_Canvas_LabelGP", "Bold", 0),
                           callWithIndex<mnu_PM_Canvas_LblGPFBold_Click>))),
      disabled(withRun(element("mnu_PM_Canvas_LblGPFBold", "mnu_PM_Canvas_LabelGP", "Italic", 1),
                       callWithIndex<mnu_PM_Canvas_LblGPFBold_Click>)),
      disabled(withRun(element("mnu_PM_Canvas_LblGPFBold", "mnu_PM_Canvas_LabelGP", "Underline", 2),
                       callWithIndex<mnu_PM_Canvas_LblGPFBold_Click>)),
      separator("mnu_PM_Canvas_LabelGP_Sep4", "mnu_PM_Canvas_LabelGP"),
      disabled(handled("mnu_PM_Canvas_DeleteLblGP", "mnu_PM_Canvas_LabelGP", "Delete",
                       call<mnu_PM_Canvas_DeleteLblGP_Click>)),
      menu("mnu_PM_Canvas_SigName", "mnu_PM_Canvas", "Signal Name Label"),
      handled("mnu_PM_Canvas_NewSigName", "mnu_PM_Canvas_SigName", "New...",
              call<NewSignalNameLabel>),
      handled("mnu_PM_Canvas_EditSigName", "mnu_PM_Canvas_SigName", "Edit",
              call<EditPressedSignalNameLabel>),
      hidden(handled("mnu_PM_Canvas_FormatSigName", "mnu_PM_Canvas_SigName", "Format ***",
                     call<NormalPointerOnly>)),
      separator("mnu_PM_Canvas_SigName_Sep1", "mnu_PM_Canvas_SigName"),
      handled("mnu_PM_Canvas_SigName_AlignLine", "mnu_PM_Canvas_SigName", "Align to Line",
              call<AlignNameLabelToLine>),
      handled("mnu_PM_Canvas_SigName_AlignCen", "mnu_PM_Canvas_SigName", "Align to Center",
              call<AlignNameLabelToCenter>),
      separator("mnu_PM_Canvas_SigName_Sep2", "mnu_PM_Canvas_SigName"),
      handled("mnu_PM_Canvas_SigName_Del", "mnu_PM_Canvas_SigName", "Delete...",
              call<Taster_DeletePressedSignalNameLabel>),
      menu("mnu_PM_Canvas_SigState", "mnu_PM_Canvas", "Signal State Label"),
      handled("mnu_PM_Canvas_SigStateNew", "mnu_PM_Canvas_SigState", "New...",
              call<NewSignalStateLabel>),
      separator("mnu_PM_Canvas_SigState_Sep1", "mnu_PM_Canvas_SigState"),
      handled("mnu_PM_Canvas_SigStateBin", "mnu_PM_Canvas_SigState", "Binary",
              call<ShowSignalStatesBinary>),
      handled("mnu_PM_Canvas_SigStateHex", "mnu_PM_Canvas_SigState", "Hexadecimal",
              call<ShowSignalStatesHexadecimal>),
      separator("mnu_PM_Canvas_SigState_Sep2", "mnu_PM_Canvas_SigState"),
      handled("mnu_PM_Canvas_SigState_AlignLine", "mnu_PM_Canvas_SigState", "Align to Line",
              call<AlignStateLabelToLine>),
      handled("mnu_PM_Canvas_SigState_AlignCen", "mnu_PM_Canvas_SigState", "Align to Center",
              call<AlignStateLabelToCenter>),
      separator("mnu_PM_Canvas_SigState_Sep3", "mnu_PM_Canvas_SigState"),
      handled("mnu_PM_Canvas_SigStateDel", "mnu_PM_Canvas_SigState", "Delete...",
              call<Taster_DeletePressedSignalStateLabel>),
      separator("mnu_PM_Canvas_Sep3", "mnu_PM_Canvas"),
      handled("mnu_PM_Canvas_TimeTable", "mnu_PM_Canvas", "Time Table...",
              call<mnu_PM_Canvas_TimeTable_Click>),
      handled("mnu_PM_Canvas_ModuleClocksReview", "mnu_PM_Canvas", "Module Clocks Review...",
              call<ShowModuleClocksReview>),
      handled("mnu_PM_Canvas_MainModule", "mnu_PM_Canvas", "Main Module...", call<ShowMainModule>),
      separator("mnu_PM_Canvas_Sep4", "mnu_PM_Canvas"),
      handled("mnu_PM_Canvas_PortManager", "mnu_PM_Canvas", "Port Manager...",
              call<mnu_PM_Canvas_PortManager_Click>),
      handled("mnu_PM_Canvas_NonPortConn", "mnu_PM_Canvas", "NonPort Connections...",
              call<ShowMainModuleSpotIds>),
      separator("mnu_PM_Canvas_Sep5", "mnu_PM_Canvas"),
      handled("mnu_PM_Canvas_Properties", "mnu_PM_Canvas", "Properties...",
              call<mnu_PM_Canvas_Properties_Click>),
      menu("mnu_PM_Object", "", "mnu_PM_Object"),
      handled("mnu_PM_Object_ChgScrINTO", "mnu_PM_Object", "Change Screen  INTO",
              call<mnu_PM_Object_ChgScrINTO_Click>),
      menu("mnu_PM_Object_SubModule", "mnu_PM_Object", "Sub Module"),
      handled("mnu_PM_Object_EditSubModuleName", "mnu_PM_Object_SubModule", "Edit Symbol Title",
              call<mnu_PM_Object_EditSubModuleName_Click>),
      separator("mnu_PM_Object_SubModule_Sep1", "mnu_PM_Object_SubModule"),
      handled("mnu_PM_Object_SubModule_ReplaceMod_wConn", "mnu_PM_Object_SubModule",
              "Replace With ALL Connections...",
              call<mnu_PM_Object_SubModule_ReplaceMod_Click, kReplaceWithConnections>),
      handled("mnu_PM_Object_SubModule_ReplaceMod_woConn", "mnu_PM_Object_SubModule",
              "Replace Without ANY Connection...",
              call<mnu_PM_Object_SubModule_ReplaceMod_Click, kReplaceWithoutConnections>),
      separator("mnu_PM_Object_SubModule_Sep2", "mnu_PM_Object_SubModule"),
      handled("mnu_PM_Object_SUbModule_NonPortConnSpotIDs", "mnu_PM_Object_SubModule",
              "NonPort Module Connection Spot IDs...", call<ShowSubModuleSpotIds>),
      menu("mnu_PM_Object_Generator", "mnu_PM_Object", "Generator Module"),
      handled("mnu_PM_Object_GeneratorFn", "mnu_PM_Object_Generator", "Function...",
              call<Taster_mnu_PM_Object_GeneratorFun>),
      separator("mnu_PM_Object_Generator_Sep1", "mnu_PM_Object_Generator"),
      handled("mnu_PM_Object_GeneratorSwitch", "mnu_PM_Object_Generator", "Switch Value",
              call<Taster_mnu_PM_Object_GeneratorSwitch>),
      separator("mnu_PM_Object_Generator_Sep2", "mnu_PM_Object_Generator"),
      withRun(element("mnu_PM_Object_GenSpecVal", "mnu_PM_Object_Generator", "None", 0),
              callWithIndex<Taster_mnu_PM_Object_GenSpecVal>),
      withRun(element("mnu_PM_Object_GenSpecVal", "mnu_PM_Object_Generator", "Unknown", 1),
              callWithIndex<Taster_mnu_PM_Object_GenSpecVal>),
      withRun(element("mnu_PM_Object_GenSpecVal", "mnu_PM_Object_Generator", "TriState", 2),
              callWithIndex<Taster_mnu_PM_Object_GenSpecVal>),
      menu("mnu_PM_Object_SpMemory", "mnu_PM_Object", "Memory Module"),
      handled("mnu_PM_Object_SpMemoryDump", "mnu_PM_Object_SpMemory", "HEX Dump List...",
              call<Taster_mnu_PM_Object_SpMemoryDump>),
      separator("mnu_PM_Object_SpMemory_Sep1", "mnu_PM_Object_SpMemory"),
      handled("mnu_PM_Object_SpMemoryChange", "mnu_PM_Object_SpMemory", "Change Data...",
              call<Taster_mnu_PM_Object_SpMemoryChange>),
      separator("mnu_PM_Object_SpMemory_Sep2", "mnu_PM_Object_SpMemory"),
      handled("mnu_PM_Object_SpMemoryImport", "mnu_PM_Object_SpMemory", "Import Memory Content...",
              call<mnu_PM_Object_SpMemoryImport_Click>),
      handled("mnu_PM_Object_SpMemoryExport", "mnu_PM_Object_SpMemory", "Export Memory Content...",
              call<Taster_mnuFile_Project_MEMExport>),
      separator("mnu_PM_Object_SpMemory_Sep3", "mnu_PM_Object_SpMemory"),
      handled("mnu_PM_Object_SpMemoryTemplate", "mnu_PM_Object_SpMemory",
              "Memory Content File Template...", call<Taster_mnuFile_Project_MEMTemplate>),
      separator("mnu_PM_Object_Sep1", "mnu_PM_Object"),
      hidden(handled("mnu_PM_Object_CopyPaste", "mnu_PM_Object", "Copy/Paste *** SubMod",
                     call<Taster_mnu_PM_Object_CopyPaste>)),
      handled("mnu_PM_Object_ExpandConn", "mnu_PM_Object", "Expand Connectors...",
              call<Taster_ExpandConn>),
      separator("mnu_PM_Object_Sep2", "mnu_PM_Object"),
      handled("mnu_PM_Object_DeleteObject", "mnu_PM_Object", "DELETE Object",
              call<mnu_PM_Object_DeleteObject_Click>),
      separator("mnu_PM_Object_Sep3", "mnu_PM_Object"),
      handled("mnu_PM_Object_AddRemoveNotSign", "mnu_PM_Object", "Connector Not Sign - CREATE",
              call<mnu_PM_Object_AddRemoveNotSign_Click>),
      separator("mnu_PM_Object_Sep4", "mnu_PM_Object"),
      handled("mnu_PM_Object_BringToFront", "mnu_PM_Object", "Bring To Front",
              call<mnu_PM_Object_BringToFront_Click>),
      handled("mnu_PM_Object_SendToBack", "mnu_PM_Object", "Send To Back",
              call<mnu_PM_Object_SendToBack_Click>),
      separator("mnu_PM_Object_Sep5", "mnu_PM_Object"),
      handled("mnu_PM_Object_Properties", "mnu_PM_Object", "Properties...",
              call<mnu_PM_Object_Properties_Click>),
      menu("mnu_PM_Signal", "", "mnu_PM_Signal"),
      handled("mnu_PM_SignalMAIN", "mnu_PM_Signal", "----  S  I  G  N  A  L  ----",
              call<RecolourSignals>),
      handled("mnu_PM_Signal_Info", "mnu_PM_Signal", "Signal Info", call<RecolourSignals>),
      separator("mnu_PM_Signal_Sep1", "mnu_PM_Signal"),
      handled("mnu_PM_Signal_BUSManager", "mnu_PM_Signal", "Make New BUS",
              call<mnu_PM_Signal_BUSManager_Click>),
      handled("mnu_PM_Signal_ExpandBUS", "mnu_PM_Signal", "Expand BUS...",
              call<Taster_mnu_PM_Signal_ExpandBUS>),
      separator("mnu_PM_Signal_Sep2", "mnu_PM_Signal"),
      handled("mnu_PM_Signal_DeleteLineOfSignal", "mnu_PM_Signal", "DELETE Signal Line",
              call<mnu_PM_Signal_DeleteLineOfSignal_Click>),
      handled("mnu_PM_Signal_DeleteSignal", "mnu_PM_Signal", "DELETE Signal",
              call<mnu_PM_Signal_DeleteSignal_Click>),
      separator("mnu_PM_Signal_Sep3", "mnu_PM_Signal"),
      handled("mnu_PM_Signal_CompactSignalLine", "mnu_PM_Signal", "Compact Signal Line",
              call<mnu_PM_Signal_CompactSignalLine_Click>),
      handled("mnu_PM_Signal_NewBreakPoint", "mnu_PM_Signal", "New Break Point",
              call<mnu_PM_Signal_NewBreakPoint_Click>),
      separator("mnu_PM_Signal_Sep4", "mnu_PM_Signal"),
      handled("mnu_PM_Signal_NewEndLine", "mnu_PM_Signal", "New End Line of Signal",
              call<mnu_PM_Signal_NewEndLine_Click>),
      handled("mnu_PM_Signal_CutEndLine", "mnu_PM_Signal", "Cut End Line of Signal",
              call<mnu_PM_Signal_CutEndLine_Click>),
      separator("mnu_PM_Signal_Sep5", "mnu_PM_Signal"),
      menu("mnu_PM_Signal_LabelSignalName", "mnu_PM_Signal", "Signal Name Label"),
      handled("mnu_PM_Signal_NewLSN", "mnu_PM_Signal_LabelSignalName", "New...",
              call<NewSignalNameLabel>),
      handled("mnu_PM_Signal_EditLSN", "mnu_PM_Signal_LabelSignalName", "Edit",
              call<EditSignalNameLabel>),
      hidden(handled("mnu_PM_Signal_FormatLSN", "mnu_PM_Signal_LabelSignalName", "Format ***",
                     call<NormalPointerOnly>)),
      separator("mnu_PM_Signal_LabelSignalName_Sep1", "mnu_PM_Signal_LabelSignalName"),
      handled("mnu_PM_Signal_LSN_AlignLine", "mnu_PM_Signal_LabelSignalName", "Align to Line",
              call<AlignNameLabelToLine>),
      handled("mnu_PM_Signal_LSN_AlignCen", "mnu_PM_Signal_LabelSignalName", "Align to Center",
              call<AlignNameLabelToCenter>),
      separator("mnu_PM_Signal_LabelSignalName_Sep2", "mnu_PM_Signal_LabelSignalName"),
      handled("mnu_PM_Signal_DeleteLSN", "mnu_PM_Signal_LabelSignalName", "Delete...",
              call<DeleteSignalNameLabels>),
      menu("mnu_PM_Signal_LabelSignalState", "mnu_PM_Signal", "Signal State Label"),
      handled("mnu_PM_Signal_NewLSS", "mnu_PM_Signal_LabelSignalState", "New...",
              call<NewSignalStateLabel>),
      separator("mnu_PM_Signal_LabelSignalState_Sep1", "mnu_PM_Signal_LabelSignalState"),
      handled("mnu_PM_Signal_BinLSS", "mnu_PM_Signal_LabelSignalState", "Binary",
              call<ShowSignalStatesBinary>),
      handled("mnu_PM_Signal_HexLSS", "mnu_PM_Signal_LabelSignalState", "Hexadecimal",
              call<ShowSignalStatesHexadecimal>),
      separator("mnu_PM_Signal_LabelSignalState_Sep2", "mnu_PM_Signal_LabelSignalState"),
      handled("mnu_PM_Signal_LSS_AlignLine", "mnu_PM_Signal_LabelSignalState", "Align to Line",
              call<AlignStateLabelToLine>),
      handled("mnu_PM_Signal_LSS_AlignCen", "mnu_PM_Signal_LabelSignalState", "Align to Center",
              call<AlignStateLabelToCenter>),
      separator("mnu_PM_Signal_LabelSignalState_Sep3", "mnu_PM_Signal_LabelSignalState"),
      handled("mnu_PM_Signal_DeleteLSS", "mnu_PM_Signal_LabelSignalState", "Delete...",
              call<DeleteSignalStateLabels>),
      separator("mnu_PM_Signal_Sep6", "mnu_PM_Signal"),
      handled("mnu_PM_Signal_BringToFront", "mnu_PM_Signal", "Bring To Front",
              call<mnu_PM_Signal_BringToFront_Click>),
      handled("mnu_PM_Signal_SendToBack", "mnu_PM_Signal", "Send To Back",
              call<mnu_PM_Signal_SendToBack_Click>),
      separator("mnu_PM_Signal_Sep7", "mnu_PM_Signal"),
      handled("mnu_PM_Signal_Properties", "mnu_PM_Signal", "Properties...",
              call<mnu_PM_Signal_Properties_Click>),
      menu("mnu_PM_Special", "", "mnu_PM_Special"),
      handled("mnu_PM_Special_AlignLeft", "mnu_PM_Special", "Align Left", call<AlignGroupLeft>),
      handled("mnu_PM_Special_AlignRight", "mnu_PM_Special", "Align Right", call<AlignGroupRight>),
      separator("mnu_PM_Special_Sep1", "mnu_PM_Special"),
      handled("mnu_PM_Special_AlignTop", "mnu_PM_Special", "Align Top", call<AlignGroupTop>),
      handled("mnu_PM_Special_AlignBottom", "mnu_PM_Special", "Align Bottom",
              call<AlignGroupBottom>),
      separator("mnu_PM_Special_Sep2", "mnu_PM_Special"),
      handled("mnu_PM_Special_AlignCancel", "mnu_PM_Special", "Cancel Alignment",
              call<CancelGroupAlignment>),
  };
  return table;
}

// Shared search for the lookups by id, tool key and key code: each supplies its own test as a
// lambda. The rows are walked in table order and the first match wins. The simulation toolbar
// buttons live in a separate list and are not seen by this search.
template <class Match>
const CommandRow* find(Match&& match) {
  for (const CommandRow& row : rows())
    if (match(row)) return &row;
  // No match is a normal outcome, for example for a key that no command uses, so every caller has
  // to be ready for null. A pointer that is returned refers to the static list and must not be
  // deleted.
  return nullptr;
}

}  // namespace

// The span only views the static list, so callers may keep it for the life of the program without
// copying. The first call may be the one that builds the list.
std::span<const CommandRow> commandTable() { return rows(); }

namespace {

// Builds a button of the simulation toolbar. All of them share the id toolSimul, and the position
// serves both as index and as toolPosition: the Stop button gets 9 in each. Caption and tip are
// the same text, looked up by that position, so a wrong number would give the button the wrong
// text as well as the wrong place.
CommandRow simulButton(int position, void (*run)(int)) {
  const char* tip = simulButtonTip(position);
  CommandRow row = element("toolSimul", "", tip, static_cast<std::int16_t>(position));
  row.toolPosition = position;
  row.toolTip = tip;
  // The handler is stored directly, without one of the call templates, because the SimulStrip
  // functions already take the single int that run passes.
  row.run = run;
  return row;
}

}  // namespace

// These rows are kept apart from rows(), so commandById and runCommand do not find toolSimul, and
// toolbarCommands does not mix the buttons in with the main toolbar, although their positions are
// above 0. Like the main list, this one is built on first use and its rows stay at the same
// address afterwards.
std::span<const CommandRow> simulationToolbarCommands() {
  static const std::vector<CommandRow> table{
      simulButton(1, SimulStrip_Reset),
      simulButton(9, SimulStrip_Stop),
      simulButton(11, SimulStrip_TriggerManager),
      simulButton(12, SimulStrip_SignalGraphManager),
  };
  return table;
}

// Finds a button by its place on the simulation toolbar. Only 1, 9, 11 and 12 have a row, so 9
// yields the Stop button while 2 yields null, and the caller has to allow for that.
const CommandRow* simulationToolbarCommand(int position) {
  for (const CommandRow& row : simulationToolbarCommands())
    if (row.toolPosition == position) return &row;
  return nullptr;
}

// Collects the rows that have a button and puts them in toolbar order. The vector belongs to the
// caller, but the pointers in it refer to the static rows. With the present positions the result
// runs Exit, New Project, Open Project, Save Project, Save Project As, then the two Add Module
// buttons.
std::vector<const CommandRow*> toolbarCommands() {
  std::vector<const CommandRow*> buttons;
  for (const CommandRow& row : rows())
    if (row.toolPosition > 0) buttons.push_back(&row);
  // The sort is needed because the rows are collected in menu order, where New Project (3) comes
  // before Exit (1). std::sort does not keep the order of equal elements, so two buttons with the
  // same position could come out either way round; positions should stay distinct.
  std::sort(buttons.begin(), buttons.end(), [](const CommandRow* a, const CommandRow* b) {
    return a->toolPosition < b->toolPosition;
  });
  return buttons;
}

// An index of -1 means that the caller names no element: it matches a row without an index and
// also element 0 of a group. So mnu_View_HierarchyType with -1 gives "Symbol Title", with 2
// "Symbol Title [Module Name]", and with 4 null. The reverse does not hold: mnu_View_Ruler has
// index -1 and is not found with 0.
const CommandRow* commandById(const std::string& id, std::int16_t index) {
  return find([&](const CommandRow& row) {
    return id == row.id && (row.index == index || (index == -1 && row.index == 0));
  });
}

const CommandRow* commandByToolKey(const std::string& key) {
  // The first character is tested so that rows without a toolbar key are passed over, even when
  // the key asked for is empty. The test reads through the pointer, so a row without a key must
  // hold an empty string and never null.
  return find([&](const CommandRow& row) { return *row.toolKey && key == row.toolKey; });
}

const CommandRow* commandByKeyCode(int keyCode) {
  // Most rows have no key and hold 0, so without the first test a search for 0 would return one of
  // them. The mode in which a key rests is not considered here; a caller that handles keys has to
  // compare keyIdleInMode itself.
  return find([&](const CommandRow& row) { return row.keyCode != 0 && row.keyCode == keyCode; });
}

// Returns the caption as written in the table, so a text that is changed on the displayed item
// later does not show up here. mnu_View_HierarchyType with index 1 gives "Module Name". An unknown
// id or index gives an empty string, which lets callers use the result without a test.
std::string commandCaption(const std::string& id, std::int16_t index) {
  const CommandRow* row = commandById(id, index);
  return row ? row->caption : std::string();
}

// Carries out a command by id, as if its item had been clicked. It does not check visible, enabled
// or offered, so a row that is greyed out still runs when asked for by id; callers that must
// respect those states have to check them first.
void runCommand(const std::string& id, std::int16_t index) {
  const CommandRow* row = commandById(id, index);
  // An id or index that is not in the table is ignored without any message, so a misspelt id shows
  // up only as a command that does nothing.
  if (row == nullptr) return;
  // Submenu titles such as mnu_View_Hierarchy and separators have rows but no handler. Calling
  // through the null pointer would be undefined behaviour, so they end here.
  if (row->run == nullptr) return;
  // The label names the click handler being run, for example mnu_View_Refresh_Click[frmMDI]. It is
  // built from the id alone, so all elements of a group share one label. The lambda holds row and
  // index by reference, which is valid only while this call is still running.
  guarded(id + "_Click[frmMDI]", [&] { row->run(index); });
}

}  // namespace kel
