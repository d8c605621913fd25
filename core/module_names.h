// The texts a module is shown by: its node in the hierarchy tree, in the style chosen under View,
// Hierarchy Tree, and the fixed "name and title" text of the module lists and combo boxes. The
// hierarchy tree, the label editing and the module dialogs call them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kel {

// The View, Hierarchy Tree style: 0 symbol title, 1 module name, 2 "title   [name]",
// 3 "name   [title]". 0 at start-up.
inline std::int16_t globHierarchyTreeStyle = 0;

// The text of module `module` (1..2048) in the current style, taken as stored; an empty text for
// a style outside 0..3 (callers that show it put "---" in its place). The record's use is not
// looked at. An index outside 1..2048 is reported to MsgCritical, which ends the program.
std::string fn_HierarchyTreeView(std::int32_t module);

// "name,    Title:  title" of a module in use, "---" of a freed record, no text (nullopt) for an
// index of 0 or less. An index above 2048 is reported to MsgCritical, which ends the program.
std::optional<std::string> fn_Module_NameAndTitle(std::int32_t module);

}  // namespace kel
