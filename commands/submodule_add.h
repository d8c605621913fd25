// Adding a module file as a sub-module (Project > Add Module/SubModule with Ports... and w/o
// Ports...): places a sub-module symbol on the shown screen, imports the chosen project file as
// its module tree (files/module_import.h), names the symbol after the imported main module and,
// with ports, gives it one connector per IN and OUT port and sizes it to fit. The sub-module
// replacement runs the same command in its two replace kinds. Installed as the main window's
// Add Module command.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "files/module_import.h"

namespace kel {

// ---------------------------------------------------------------------------------------------
// Results for the replacement (valid until the next Add Module).

// The new sub-module object (T_Object) and its placement (Ti_ScrObj).
inline std::int32_t globAddModuleObject = 0;
inline std::int32_t globAddModuleScrObj = 0;

// Settings of the replaced sub-module, written by the replacement before it calls Add Module with
// kind 1 or 2: its module's TreeHW, lblObjectInd, OpenMode and ScaleWidth, its placement's Width
// and Height.
inline std::int16_t globReplacedTreeHW = 0;
inline std::int16_t globReplacedLblObjectInd = 0;
inline std::int16_t globReplacedOpenMode = 0;
inline std::int32_t globReplacedScaleWidth = 0;
inline std::int32_t globReplacedWidth = 0;
inline std::int32_t globReplacedHeight = 0;

// Kinds of the command.
inline constexpr std::int16_t kAddModuleAdd = 0;
inline constexpr std::int16_t kAddModuleReplaceWithConnections = 1;
inline constexpr std::int16_t kAddModuleReplaceWithoutConnections = 2;

// The body of Add Module: variant "WithPorts" or "WithOutPorts", kind 0 add, 1 and 2 replace (see
// the constants above). Asks for the file in the editor's file dialog; a cancelled dialog changes
// nothing. The replace kinds leave the refresh to the replacement.
void Taster_mnuFile_Project_AddModule_Load(const std::string& variant, std::int16_t kind);

// Takes back the sub-module that the last Add Module placed (globAddModuleObject at
// globAddModuleScrObj) with all it built: the symbol's controls and connector rows, its port
// record, every record appended since `before` was taken, and the signals' and objects' records
// as they were then. No deletion rule is asked. The sub-module replacement's refusal after the
// import.
void Taster_mnuFile_Project_AddModule_TakeBack(const ImportTakeBack& before);

// Start state of the values above.
void resetAddModuleValues();

}  // namespace kel
