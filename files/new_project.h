// New Project: empties every saved table and creates the smallest valid project (system clock 1,
// the clock "Main Clock", the module "Main Module" and its screen "Main Module Form"). The File,
// New Project command calls it with the save question; the project reader calls it without, as
// the first step of every read and after a refused file.
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// mode: "StartUp" (the windows are left alone) or any other word; ask: -1 asks to save changes
// first (through the main window's save question), 0 never asks. The outcome is left in
// globNewProjectOK (files/project_state.h). announce false leaves out the "New Project
// Initialization." message (the reset after a refused file, which the read already announced).
void Taster_mnu_File_NewProject(const std::string& mode, std::int16_t ask, bool announce = true);

}  // namespace kel
