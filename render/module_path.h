// The path of the shown module from the main module down, shortened in the middle when the
// hierarchy is deep, and the editor window's caption made of it.
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// The path under construction; emptied by fn_AbsoluteModuleName before each use.
inline std::string globModulePathText;

// The editor caption for the shown module: "Graphical Scheme Editor   -   Module:   " + path
// once the editor window has loaded (program mode "Edit"), else "". Every caller passes 1.
std::string fn_AbsoluteModuleName(std::int16_t selector);
// Leaves the finished path of `module` in globModulePathText (which must be empty at first).
void fn_ModuleNamesString(std::int16_t module);
// The ancestor of `module` that is a direct child of the main module (itself when it is one);
// -1 for the main module and below.
std::int32_t fn_ParentModuleName(std::int16_t module);

}  // namespace kel
