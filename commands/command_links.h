// The menu commands of the editor's subsystems under the names the main window's menus, start-up
// and closing call; each hands over to its subsystem (the file commands, adding a sub-module, the
// hierarchy tree, the dialog window). Called by app/frm_mdi.cpp, app/startup.cpp, app/closing.cpp
// and the command table.
#pragma once

#include <cstdint>
#include <string>

#include "commands/alignment.h"          // the group alignment, for Edit, Undo
#include "commands/screen_navigation.h"  // the screen commands, for the menu handlers
#include "render/screen_repaint.h"       // Restauracija_seme_WithoutLoad, for the menu handlers
#include "signals/new_signal_mode.h"     // NewSignal_Main and its cancel, for the same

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
// Refills the property panel for the kind it shows (render/property_panel.cpp).
void Properties_SelectDataAndFillForm(const std::string& kind);
// Rebuilds the module hierarchy tree.
void TreeView_HierarhyGraph();

// After a pop-up menu closes: the normal pointer; when a pop-up was shown, a signal being drawn
// is abandoned with its selection frames and the canvas repainted.
void Taster_CiscenjeNakonZatvaranjaPopUpMenija();

// Start state of the outcome flags.
void resetCommandLinkValues();

}  // namespace kel
