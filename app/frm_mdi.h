// The main window frmMDI: the multiple-document frame that holds the editor, dialog, About and
// help windows, its menu bar of seven menus with the option check marks, the four hidden pop-up
// menus of the editor canvas, and the timer TimerMDI that closes the splash screen and ends the
// program. The menu handlers (app/frm_mdi.cpp) call the commands of the other subsystems; the
// close box runs the closing of app/closing.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/window_services.h"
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
  using MenuArray = platform::ControlArray<MenuItem>;

  // The menu bar, built from the command table (commands/command_table.h) in its order; the
  // named items below refer into it.
  class MenuBar {
   public:
    explicit MenuBar(platform::Form& form);
    ~MenuBar();
    MenuItem& item(const std::string& id);
    MenuArray& array(const std::string& id);
    // The item `id` (element `index` of an array, -1 a plain item); nullptr when there is none.
    MenuItem* find(const std::string& id, std::int16_t index = -1);

   private:
    std::vector<std::shared_ptr<void>> owned_;  // in creation order; freed in reverse
    std::map<std::string, MenuItem*> items_;
    std::map<std::string, MenuArray*> arrays_;
  };

 private:
  MenuBar menuBar_{*this};

 public:
  MenuItem& mnu_File = menuBar_.item("mnu_File");
  MenuItem& mnu_File_NewProject = menuBar_.item("mnu_File_NewProject");
  MenuItem& mnu_File_Sep1 = menuBar_.item("mnu_File_Sep1");
  MenuItem& mnu_File_OpenProject = menuBar_.item("mnu_File_OpenProject");
  MenuItem& mnu_File_Sep2 = menuBar_.item("mnu_File_Sep2");
  MenuItem& mnu_File_SaveProject = menuBar_.item("mnu_File_SaveProject");
  MenuItem& mnu_File_SaveProjectAs = menuBar_.item("mnu_File_SaveProjectAs");
  MenuItem& mnu_File_Sep3 = menuBar_.item("mnu_File_Sep3");
  MenuItem& mnu_File_Exit = menuBar_.item("mnu_File_Exit");
  MenuItem& mnu_Edit = menuBar_.item("mnu_Edit");
  MenuItem& mnu_Edit_Undo = menuBar_.item("mnu_Edit_Undo");
  MenuItem& mnu_Edit_Sep1 = menuBar_.item("mnu_Edit_Sep1");
  MenuItem& mnu_Edit_MsgLogs = menuBar_.item("mnu_Edit_MsgLogs");
  MenuItem& mnu_Edit_MsgLogs_ClrMsg = menuBar_.item("mnu_Edit_MsgLogs_ClrMsg");
  MenuItem& mnu_Edit_MsgLogs_ClrSimLog = menuBar_.item("mnu_Edit_MsgLogs_ClrSimLog");
  MenuItem& mnu_Edit_MsgLogs_ClrEditLog = menuBar_.item("mnu_Edit_MsgLogs_ClrEditLog");
  MenuItem& mnu_Edit_MsgLogs_ClrMiscLog = menuBar_.item("mnu_Edit_MsgLogs_ClrMiscLog");
  MenuItem& mnu_Edit_MsgLogs_Sep1 = menuBar_.item("mnu_Edit_MsgLogs_Sep1");
  MenuItem& mnu_Edit_MsgLogs_ClrMsgLogs = menuBar_.item("mnu_Edit_MsgLogs_ClrMsgLogs");
  MenuItem& mnu_Edit_Sep2 = menuBar_.item("mnu_Edit_Sep2");
  MenuItem& mnu_Edit_CancelNewSignalOper = menuBar_.item("mnu_Edit_CancelNewSignalOper");
  MenuItem& mnu_View = menuBar_.item("mnu_View");
  MenuItem& mnu_View_TrgAlert = menuBar_.item("mnu_View_TrgAlert");
  MenuItem& mnu_View_MsgAlert = menuBar_.item("mnu_View_MsgAlert");
  MenuItem& mnu_View_Ruler = menuBar_.item("mnu_View_Ruler");
  MenuItem& mnu_View_Sep1 = menuBar_.item("mnu_View_Sep1");
  MenuItem& mnu_View_Hierarchy = menuBar_.item("mnu_View_Hierarchy");
  MenuArray& mnu_View_HierarchyType = menuBar_.array("mnu_View_HierarchyType");
  MenuItem& mnu_View_Sep2 = menuBar_.item("mnu_View_Sep2");
  MenuItem& mnu_View_Refresh = menuBar_.item("mnu_View_Refresh");
  MenuItem& mnu_Project = menuBar_.item("mnu_Project");
  MenuItem& mnu_Project_AddModuleWPorts = menuBar_.item("mnu_Project_AddModuleWPorts");
  MenuItem& mnu_Project_Sep1 = menuBar_.item("mnu_Project_Sep1");
  MenuItem& mnu_Project_AddModuleWoPorts = menuBar_.item("mnu_Project_AddModuleWoPorts");
  MenuItem& mnu_Project_Sep2 = menuBar_.item("mnu_Project_Sep2");
  MenuItem& mnu_Project_DelObjConfirm = menuBar_.item("mnu_Project_DelObjConfirm");
  MenuItem& mnu_Project_DelSigConfirm = menuBar_.item("mnu_Project_DelSigConfirm");
  MenuItem& mnu_Project_Sep3 = menuBar_.item("mnu_Project_Sep3");
  MenuItem& mnu_Project_LSN_Create = menuBar_.item("mnu_Project_LSN_Create");
  MenuItem& mnu_Project_LSScreate = menuBar_.item("mnu_Project_LSScreate");
  MenuItem& mnu_Project_LSN_WithOdjName = menuBar_.item("mnu_Project_LSN_WithOdjName");
  MenuItem& mnu_Project_LSSwithNbits = menuBar_.item("mnu_Project_LSSwithNbits");
  MenuItem& mnu_Project_Sep4 = menuBar_.item("mnu_Project_Sep4");
  MenuItem& mnu_Project_AutoConnWidowSig = menuBar_.item("mnu_Project_AutoConnWidowSig");
  MenuItem& mnu_Project_Sep5 = menuBar_.item("mnu_Project_Sep5");
  MenuItem& mnu_Project_DataDefrag = menuBar_.item("mnu_Project_DataDefrag");
  MenuItem& mnu_Simulation = menuBar_.item("mnu_Simulation");
  MenuArray& mnu_Simulation_Refresh = menuBar_.array("mnu_Simulation_Refresh");
  MenuItem& mnu_Simulation_Sep1 = menuBar_.item("mnu_Simulation_Sep1");
  MenuArray& mnu_Simulation_SG = menuBar_.array("mnu_Simulation_SG");
  MenuItem& mnu_Simulation_Sep2 = menuBar_.item("mnu_Simulation_Sep2");
  MenuItem& mnu_Simulation_ReConfigOnOff = menuBar_.item("mnu_Simulation_ReConfigOnOff");
  MenuItem& mnu_Window = menuBar_.item("mnu_Window");
  MenuItem& mnu_Window_FileName = menuBar_.item("mnu_Window_FileName");
  MenuItem& mnu_Help = menuBar_.item("mnu_Help");
  MenuItem& mnu_HelpHelp = menuBar_.item("mnu_HelpHelp");
  MenuItem& mnu_Help_Sep1 = menuBar_.item("mnu_Help_Sep1");
  MenuItem& mnu_HelpAbout = menuBar_.item("mnu_HelpAbout");
  MenuItem& mnu_PM_Canvas = menuBar_.item("mnu_PM_Canvas");
  MenuItem& mnu_PM_Object = menuBar_.item("mnu_PM_Object");
  MenuItem& mnu_PM_Signal = menuBar_.item("mnu_PM_Signal");
  MenuItem& mnu_PM_Special = menuBar_.item("mnu_PM_Special");

  // The menu bar as built from the command table.
  MenuBar& menuBar() { return menuBar_; }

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

  // The handlers of the commands the main window carries out (runCommand reaches them).
  void mnu_File_Click();
  void mnu_File_NewProject_Click();
  void mnu_File_OpenProject_Click();
  void mnu_File_SaveProject_Click();
  void mnu_File_SaveProjectAs_Click();
  void mnu_File_Exit_Click();
  void mnu_Edit_Click();
  void mnu_Edit_Undo_Click();
  void mnu_View_HierarchyType_Click(int index);
  void mnu_Project_AddModuleWPorts_Click();
  void mnu_Project_AddModuleWoPorts_Click();
  void mnu_Project_DataDefrag_Click();
  void mnu_Simulation_ReConfigOnOff_Click();
  void mnu_HelpHelp_Click();
  void mnu_HelpAbout_Click();

 private:
  void connectHandlers();
  // Runs one of the main window's own commands (on element `index` of an array).
  void runOwnCommand(MainWindowCommand command, int index);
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
