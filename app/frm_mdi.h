// The main window frmMDI: the multiple-document frame that holds the editor, dialog, About and
// help windows, its menu bar of seven menus with the option check marks, the four hidden pop-up
// menus of the editor canvas, and the timer TimerMDI that closes the splash screen and ends the
// program. The menu handlers (app/frm_mdi.cpp) call the commands of the other subsystems; the
// close box runs the closing of app/closing.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/menus.h"

namespace kel {

class FrmMDI : public platform::Form {
 public:
  FrmMDI();
  ~FrmMDI() override;

  using MenuItem = platform::MenuItem;

  // File
  MenuItem mnu_File{*this, "mnu_File", "File"};
  MenuItem mnu_File_NewProject{mnu_File, "mnu_File_NewProject", "New Project"};
  MenuItem mnu_File_Sep1{mnu_File, "mnu_File_Sep1", "-"};
  MenuItem mnu_File_OpenProject{mnu_File, "mnu_File_OpenProject", "Open Project..."};
  MenuItem mnu_File_Sep2{mnu_File, "mnu_File_Sep2", "-"};
  MenuItem mnu_File_SaveProject{mnu_File, "mnu_File_SaveProject", "Save Project"};
  MenuItem mnu_File_SaveProjectAs{mnu_File, "mnu_File_SaveProjectAs", "Save Project As..."};
  MenuItem mnu_File_Sep3{mnu_File, "mnu_File_Sep3", "-"};
  MenuItem mnu_File_Exit{mnu_File, "mnu_File_Exit", "Exit"};

  // Edit
  MenuItem mnu_Edit{*this, "mnu_Edit", "Edit"};
  MenuItem mnu_Edit_Undo{mnu_Edit, "mnu_Edit_Undo", "Undo"};
  MenuItem mnu_Edit_Sep1{mnu_Edit, "mnu_Edit_Sep1", "-"};
  MenuItem mnu_Edit_MsgLogs{mnu_Edit, "mnu_Edit_MsgLogs", "Messages and Logs"};
  MenuItem mnu_Edit_MsgLogs_ClrMsg{mnu_Edit_MsgLogs, "mnu_Edit_MsgLogs_ClrMsg", "Clear Messages"};
  MenuItem mnu_Edit_MsgLogs_ClrSimLog{mnu_Edit_MsgLogs, "mnu_Edit_MsgLogs_ClrSimLog",
                                      "Clear Simulation Log"};
  MenuItem mnu_Edit_MsgLogs_ClrEditLog{mnu_Edit_MsgLogs, "mnu_Edit_MsgLogs_ClrEditLog",
                                       "Clear Editor Log"};
  MenuItem mnu_Edit_MsgLogs_ClrMiscLog{mnu_Edit_MsgLogs, "mnu_Edit_MsgLogs_ClrMiscLog",
                                       "Clear Misc Log"};
  MenuItem mnu_Edit_MsgLogs_Sep1{mnu_Edit_MsgLogs, "mnu_Edit_MsgLogs_Sep1", "-"};
  MenuItem mnu_Edit_MsgLogs_ClrMsgLogs{mnu_Edit_MsgLogs, "mnu_Edit_MsgLogs_ClrMsgLogs",
                                       "Clear All Messages and Logs"};
  MenuItem mnu_Edit_Sep2{mnu_Edit, "mnu_Edit_Sep2", "-"};
  MenuItem mnu_Edit_CancelNewSignalOper{mnu_Edit, "mnu_Edit_CancelNewSignalOper",
                                        "Cancel New Signal Operation"};

  // View
  MenuItem mnu_View{*this, "mnu_View", "View"};
  MenuItem mnu_View_TrgAlert{mnu_View, "mnu_View_TrgAlert", "Trigger Alert"};
  MenuItem mnu_View_MsgAlert{mnu_View, "mnu_View_MsgAlert", "Message Alert"};
  MenuItem mnu_View_Ruler{mnu_View, "mnu_View_Ruler", "Ruler"};
  MenuItem mnu_View_Sep1{mnu_View, "mnu_View_Sep1", "-"};
  MenuItem mnu_View_Hierarchy{mnu_View, "mnu_View_Hierarchy", "Hierarchy Tree"};
  platform::ControlArray<MenuItem> mnu_View_HierarchyType{
      mnu_View_Hierarchy, "mnu_View_HierarchyType", {0, 1, 2, 3}};
  MenuItem mnu_View_Sep2{mnu_View, "mnu_View_Sep2", "-"};
  MenuItem mnu_View_Refresh{mnu_View, "mnu_View_Refresh", "Refresh"};

  // Project
  MenuItem mnu_Project{*this, "mnu_Project", "Project"};
  MenuItem mnu_Project_AddModuleWPorts{mnu_Project, "mnu_Project_AddModuleWPorts",
                                       "Add Module/SubModule with Ports..."};
  MenuItem mnu_Project_Sep1{mnu_Project, "mnu_Project_Sep1", "-"};
  MenuItem mnu_Project_AddModuleWoPorts{mnu_Project, "mnu_Project_AddModuleWoPorts",
                                        "Add Module/SubModule w/o Ports..."};
  MenuItem mnu_Project_Sep2{mnu_Project, "mnu_Project_Sep2", "-"};
  MenuItem mnu_Project_DelObjConfirm{mnu_Project, "mnu_Project_DelObjConfirm",
                                     "Delete Object Confirmation"};
  MenuItem mnu_Project_DelSigConfirm{mnu_Project, "mnu_Project_DelSigConfirm",
                                     "Delete Signal Confirmation"};
  MenuItem mnu_Project_Sep3{mnu_Project, "mnu_Project_Sep3", "-"};
  MenuItem mnu_Project_LSN_Create{mnu_Project, "mnu_Project_LSN_Create", "Create Signal Name"};
  MenuItem mnu_Project_LSScreate{mnu_Project, "mnu_Project_LSScreate", "Create Signal State"};
  MenuItem mnu_Project_LSN_WithOdjName{mnu_Project, "mnu_Project_LSN_WithOdjName",
                                       "Signal Name WITH Object Name"};
  MenuItem mnu_Project_LSSwithNbits{mnu_Project, "mnu_Project_LSSwithNbits",
                                    "Signal State WITH Number of Bits"};
  MenuItem mnu_Project_Sep4{mnu_Project, "mnu_Project_Sep4", "-"};
  MenuItem mnu_Project_AutoConnWidowSig{mnu_Project, "mnu_Project_AutoConnWidowSig",
                                        "Auto-Connect Widow Signal"};
  MenuItem mnu_Project_Sep5{mnu_Project, "mnu_Project_Sep5", "-"};
  MenuItem mnu_Project_DataDefrag{mnu_Project, "mnu_Project_DataDefrag",
                                  "Data Structure Defragmentation"};

  // Simulation
  MenuItem mnu_Simulation{*this, "mnu_Simulation", "Simulation"};
  platform::ControlArray<MenuItem> mnu_Simulation_Refresh{
      mnu_Simulation, "mnu_Simulation_Refresh", {0, 1}};
  MenuItem mnu_Simulation_Sep1{mnu_Simulation, "mnu_Simulation_Sep1", "-"};
  platform::ControlArray<MenuItem> mnu_Simulation_SG{mnu_Simulation, "mnu_Simulation_SG", {0, 1}};
  MenuItem mnu_Simulation_Sep2{mnu_Simulation, "mnu_Simulation_Sep2", "-"};
  MenuItem mnu_Simulation_ReConfigOnOff{mnu_Simulation, "mnu_Simulation_ReConfigOnOff",
                                        "ReConfiguration Always ON"};

  // Window
  MenuItem mnu_Window{*this, "mnu_Window", "Window"};
  MenuItem mnu_Window_FileName{mnu_Window, "mnu_Window_FileName", "<New Project>"};

  // Help
  MenuItem mnu_Help{*this, "mnu_Help", "Help"};
  MenuItem mnu_HelpHelp{mnu_Help, "mnu_HelpHelp", "Help"};
  MenuItem mnu_Help_Sep1{mnu_Help, "mnu_Help_Sep1", "-"};
  MenuItem mnu_HelpAbout{mnu_Help, "mnu_HelpAbout", "About"};

  // The pop-up menus of the editor canvas, hidden in the bar (their items join with the canvas
  // commands).
  MenuItem mnu_PM_Canvas{*this, "mnu_PM_Canvas", "mnu_PM_Canvas"};
  MenuItem mnu_PM_Object{*this, "mnu_PM_Object", "mnu_PM_Object"};
  MenuItem mnu_PM_Signal{*this, "mnu_PM_Signal", "mnu_PM_Signal"};
  MenuItem mnu_PM_Special{*this, "mnu_PM_Special", "mnu_PM_Special"};

  // The main window's timer: closes the splash, ends the program after the farewell screen.
  platform::Timer TimerMDI{*this, "TimerMDI"};

  // The seven menus of the bar, in bar order.
  std::array<MenuItem*, 7> topMenus() {
    return {&mnu_File, &mnu_Edit, &mnu_View, &mnu_Project, &mnu_Simulation, &mnu_Window, &mnu_Help};
  }

  // Events.
  void MDIForm_Load();
  void MDIForm_QueryUnload(int& cancel, int unloadMode);
  void MDIForm_Unload(int& cancel);
  void TimerMDI_Timer();

  // Menu handlers (public: the editor window's file toolbar and F1 run them too).
  void mnu_File_Click();
  void mnu_File_NewProject_Click();
  void mnu_File_OpenProject_Click();
  void mnu_File_SaveProject_Click();
  void mnu_File_SaveProjectAs_Click();
  void mnu_File_Exit_Click();
  void mnu_Edit_Click();
  void mnu_Edit_Undo_Click();
  void mnu_Edit_MsgLogs_ClrMsg_Click();
  void mnu_Edit_MsgLogs_ClrSimLog_Click();
  void mnu_Edit_MsgLogs_ClrEditLog_Click();
  void mnu_Edit_MsgLogs_ClrMiscLog_Click();
  void mnu_Edit_MsgLogs_ClrMsgLogs_Click();
  void mnu_Edit_CancelNewSignalOper_Click();
  void mnu_View_TrgAlert_Click();
  void mnu_View_MsgAlert_Click();
  void mnu_View_Ruler_Click();
  void mnu_View_HierarchyType_Click(int index);
  void mnu_View_Refresh_Click();
  void mnu_Project_AddModuleWPorts_Click();
  void mnu_Project_AddModuleWoPorts_Click();
  void mnu_Project_DelObjConfirm_Click();
  void mnu_Project_DelSigConfirm_Click();
  void mnu_Project_LSN_Create_Click();
  void mnu_Project_LSScreate_Click();
  void mnu_Project_LSN_WithOdjName_Click();
  void mnu_Project_LSSwithNbits_Click();
  void mnu_Project_AutoConnWidowSig_Click();
  void mnu_Project_DataDefrag_Click();
  void mnu_Simulation_Refresh_Click(int index);
  void mnu_Simulation_SG_Click(int index);
  void mnu_Simulation_ReConfigOnOff_Click();
  void mnu_HelpHelp_Click();
  void mnu_HelpAbout_Click();

 private:
  void connectHandlers();
  void showOptionMarks();
  void fillWindowServices();
  void clearWindowServices();
  // The end of every file command but New Project and Exit: the hold timer enables the editor
  // window again after the file-operation interval.
  void armFileOpHoldTimer();
  // Disables the editor window, creating it first when it is not loaded.
  void disableEditorWindow();
  void addModule(const std::string& word, const char* handler);
};

// The program's main window.
inline platform::FormHandle<FrmMDI> frmMDI;

}  // namespace kel
