// The commands of other subsystems that the main window's menus, start-up and closing run, as far
// as they are not built yet: each is a hook that its owner sets when it lands (an unset hook does
// nothing), called through a procedure of the name the menus use. The outcome flags of the Save
// command live here until the Save command does. Set by the windows and commands that own them;
// read by app/frm_mdi.cpp, app/startup.cpp and app/closing.cpp.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace kel {

// Outcome of the Save command: -1 saved (or nothing to save), 0 cancelled or failed; the close
// command also sets 0 when the user answers Cancel.
inline std::int16_t globSaveProjectOK = -1;
// Set -1 by the Save command when the project has no file name and Save As must follow.
inline std::int16_t globSaveAsRequired = 0;

struct CommandLinks {
  // Save and Save As ("Save" or "SaveAs"); leaves globSaveProjectOK and globSaveAsRequired.
  std::function<void(const std::string& word)> saveProject;
  // Open Project...; leaves globOpenProjectOK.
  std::function<void()> openProject;
  // Add Module/SubModule ("WithPorts" or "WithOutPorts"; 0 adds, anything else replaces).
  std::function<void(const std::string& word, std::int16_t replace)> addModule;
  // Abandons a signal being drawn; -1 also removes the selection frames.
  std::function<void(std::int16_t flag)> cancelNewSignal;
  // Clears the shown screen, rebuilds it from the records, recolours and repaints it.
  std::function<void()> refreshShownScreen;
  // The object alignment commands ("Undo", "Cancel", "Left", ...).
  std::function<void(const std::string& word)> alignment;
  // True while the editor's group-selection frame is visible.
  std::function<bool()> groupSelectionVisible;
  // The editor canvas's rulers: whether ruler label 1 is visible, and flipping every ruler
  // label and shape (those with index 0 hidden).
  std::function<bool()> rulerShown;
  std::function<void()> flipRulers;
  // Unloads the dialog window when it is loaded.
  std::function<void()> unloadDialogWindow;
};
inline CommandLinks globCommandLinks;

// The procedures behind the hooks, under the names the menus use.
void Taster_mnu_File_SaveProject(const std::string& word);
void Taster_mnu_File_OpenProject();
void Taster_mnuFile_Project_AddModule(const std::string& word, std::int16_t replace);
void NewSignal_Main_CancelNewSignal(std::int16_t flag);
void Taster_mnu_View_Refresh_HWScreen();
void Taster_mnu_PM_Special_Alignment(const std::string& word);
// Repaints the shown screen without rebuilding it (simulation/run_control.h's repaint hook).
void Restauracija_seme_WithoutLoad();
// Refills the property panel for the kind it shows (run_control.h's property hook).
void Properties_SelectDataAndFillForm(const std::string& kind);
// Rebuilds the module hierarchy tree (the project files' window hook).
void TreeView_HierarhyGraph();

}  // namespace kel
