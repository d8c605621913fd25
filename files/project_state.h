// The state that the project-file procedures share with the file commands: the project's file name
// and the simulation time at the last New, Open or Save, the result flags that
// the writer, the reader and New Project leave for their callers, and the window hooks through
// which they reach the editor window, its trees and the simulation toolbar. The file commands,
// the start-up and the closing of the main window read and set these values.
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

// ---------------------------------------------------------------------------------------------
// Window hooks: the parts of the editor and main windows that the file procedures drive. The
// windows set them while they exist; an unset hook does nothing.
struct ProjectWindowHooks {
  // Writes the hierarchy tree's expansion into each module's TreeHW (treeLHHier_Expanded2TreeHW).
  std::function<void()> treeExpandedToTreeHW;
  // Rebuilds the module hierarchy tree from T_Module (TreeView_HierarhyGraph).
  std::function<void()> rebuildHierarchyTree;
  // Unloads everything drawn for a screen and empties its work tables
  // (Restauracije_seme_clear_all).
  std::function<void(std::int16_t screen)> clearScreen;
  // Rebuilds a screen on the canvas from the records (Restauracija_seme).
  std::function<void(std::int16_t screen)> restoreScreen;
  // Shows the clock-value label lblToolbar(1) with fn_SimulClockLabel.
  std::function<void()> showClockLabel;
  // Hides the Go To T= box txtSimul(0) (black text) and empties the clock-range box txtSimul(1).
  std::function<void()> resetSimulationBoxes;
  // What New Project does to the windows outside the start-up: mnu_Window_FileName reads
  // "<New Project>", Save Project disabled, canvas scrolled to 0,0, editor caption from
  // fn_AbsoluteModuleName(1), property panel refilled and mini-map redrawn.
  std::function<void()> newProjectWindows;
  // Empties the selection indexes of the canvas (picture, signal-name, state and free labels) and
  // the counts of the line-editing tables that New Project resets.
  std::function<void()> clearCanvasSelection;
  // The save question of New Project (ask = -1): shows it with `title` when the project has
  // changes and saves on Yes; returns false when New Project must stop (Cancel, or a save that
  // did not succeed). Unset: New Project goes on without asking.
  std::function<bool(const std::string& title)> askSaveChanges;
};
inline ProjectWindowHooks globProjectWindowHooks;

// Start state of the values above (tests); the hooks stay.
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
}

}  // namespace kel
