// The menu commands of the editor's subsystems under the names the main window's menus, start-up
// and closing call; each hands over to its subsystem (the file commands, adding a sub-module, the
// hierarchy tree, the dialog window). Called by app/frm_mdi.cpp, app/startup.cpp, app/closing.cpp
// and the command table.
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// Outcome of the Save command: -1 saved (or nothing to save), 0 cancelled or failed; the close
// command also sets 0 when the user answers Cancel.
inline std::int16_t globSaveProjectOK = -1;
// Set -1 by the Save command when the project has no file name and Save As must follow.
inline std::int16_t globSaveAsRequired = 0;

// Save and Save As ("Save" or "SaveAs"); leaves globSaveProjectOK and globSaveAsRequired.
void Taster_mnu_File_SaveProject(const std::string& word);
// Open Project...; leaves globOpenProjectOK.
void Taster_mnu_File_OpenProject();
// Add Module/SubModule ("WithPorts" or "WithOutPorts"; 0 adds, 1 and 2 replace).
void Taster_mnuFile_Project_AddModule(const std::string& word, std::int16_t replace);
// True while the editor's group-selection frame is visible.
bool GroupSelectionVisible();
// Unloads the dialog window when it is loaded.
void UnloadDialogWindow();

// Start state of the outcome flags.
void resetCommandLinkValues();

}  // namespace kel
