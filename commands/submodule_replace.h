// Sub-module replacement: the object pop-up menu's "Replace With ALL Connections..." (mode 1) and
// "Replace Without ANY Connection..." (mode 2). The command has Add Module (commands/submodule_add.h)
// place a new sub-module from a module file, moves the old one's connections over (mode 1,
// modules/connection_transfer.h), puts the new symbol where the old one stood, deletes the old one
// and refreshes. Everything that can refuse the replacement, the deletion of the old sub-module
// included, is checked before the old sub-module's connections change.
#pragma once

#include <cstdint>
#include <functional>

namespace kel {

// The placement of the object on which the object pop-up menu was opened (set by the editor's
// pop-up preparation).
inline std::int32_t globPMObjectScrObjIDX = 0;

// The two modes.
inline constexpr std::int16_t kReplaceWithConnections = 1;
inline constexpr std::int16_t kReplaceWithoutConnections = 2;

// The command (mode 1 or 2) on the sub-module of globPMObjectScrObjIDX. The menu handler sets the
// busy pointer before and redraws the shown screen and sets the normal pointer after it.
void Taster_mnu_PM_Object_SubModule_ReplaceMod(std::int16_t mode);

// Start state: no placement.
void resetSubModuleReplaceValues();

}  // namespace kel
