// The memory-content file commands: "Memory Content File Template...", "Export Memory Content..."
// and "Import Memory Content..." of the object pop-up menu's "Memory Module" submenu, and the
// "Import..." and "Export..." buttons of the memory dump dialog. Each lets the user pick a file
// in the editor window's file dialog and runs the template writer, the export or the import of
// simulation/memory_file.h on the memory of the selected object; the import backs the content up
// and puts it back when the import does not go through.
#pragma once

#include <functional>
#include <string>

#include "platform/controls.h"

namespace kel {

// The filter of the memory-file dialogs (set at start-up).
inline std::string globFileFilterMemory =
    "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|Kelvatra Memory Files (*.mem)|*.mem|";

// The file name the template command proposes.
inline constexpr char kMemoryTemplateFileName[] = "Kelvatra_MemoryContentFileTemplate.mem";

// The file dialog the commands use: the one of the project file commands (the editor window's
// CDialog, or their own while the editor window is not loaded).
platform::CommonDialog& memoryFileDialog();

// Saves the template file under a name the user picks ("Kelvatra_MemoryContentFileTemplate.mem"
// proposed); asks first when the regional number settings changed since start-up.
void Taster_mnuFile_Project_MEMTemplate();
// Makes the selected object's memory current, then runs Taster_mnuFile_Project_MEMExport_Save.
void Taster_mnuFile_Project_MEMExport();
// Exports the current memory's lane to a file the user picks.
void Taster_mnuFile_Project_MEMExport_Save();
// Makes the selected object's memory current, then runs Taster_mnuFile_Project_MEMImport_Load.
void Taster_mnuFile_Project_MEMImport();
// Imports a file the user picks into the current memory; a failed or stopped import leaves the
// content and the project's changed flag as they were.
void Taster_mnuFile_Project_MEMImport_Load();

}  // namespace kel
