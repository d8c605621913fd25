// The state that the project-file procedures share with the file commands: the project's file name
// and the simulation time at the last New, Open or Save, the result flags that
// the writer, the reader and New Project leave for their callers. The file commands, the start-up
// and the closing of the main window read and set these values.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/main_window_values.h"
#include "simulation/clock_tick.h"

namespace kel {

// ---------------------------------------------------------------------------------------------
// Project and simulation-time state.

// (SysClockIDX is in simulation/clock_tick.h, globProjectChanged in core/main_window_values.h.)
// The simulation time SysClock_NumOfClk at the last New, Open or Save.
inline std::int32_t globSavedSimulTime = 0;
// Full name of the current project file; empty for a project never saved or opened.
inline std::string globProjectFileName;

// The filter of the project file dialogs (set at start-up).
inline std::string globFileFilterProject;

// ---------------------------------------------------------------------------------------------
// Result flags (truth values -1 / 0) that the callers test right after a call.

// Writer: -1 from the start of an export; 0 when it failed (the old file is then unchanged).
inline std::int16_t globExportProjectOK = 0;
// Writer: "" on success; "Open File" when the file (or its temporary twin) could not be created,
// "Write File" when writing or replacing failed.
inline std::string globExportProjectError;
// Reader: -1 when the whole file was read; 0 after a refusal or a failure.
inline std::int16_t globImportProjectOK = 0;
// The Open command's outcome; the reader sets it to 0 whenever it refuses a file.
inline std::int16_t globOpenProjectOK = 0;
// New Project: -1 when the reset went through; 0 when cancelled or failed.
inline std::int16_t globNewProjectOK = 0;
// 1 while the first section opening of a file is read (the control line is expected there).
inline std::int16_t globImportSectionNo = 0;
// Outcome of the last ImEx_ImportProject_REM: "OK", "WrongControlLine" or "WrongTLNtype".
inline std::string globImportCheckResult;

// Start state of the values above.
inline void resetProjectFileState() {
  globSavedSimulTime = 0;
  globProjectFileName.clear();
  globExportProjectOK = 0;
  globExportProjectError.clear();
  globImportProjectOK = 0;
  globOpenProjectOK = 0;
  globNewProjectOK = 0;
  globImportSectionNo = 0;
  globImportCheckResult.clear();
  globFileFilterProject.clear();
}

}  // namespace kel
