// Module display names (core/module_names.h).
#include "core/module_names.h"

#include <utility>

#include "core/errors.h"
#include "core/tables_design.h"

namespace kel {
namespace {

// The separator between the two names of styles 2 and 3: three blanks and a bracket.
constexpr char kNameOpen[] = "   [";
constexpr char kNameClose[] = "]";
constexpr char kTitleSeparator[] = ",    Title:  ";
constexpr char kFreedModule[] = "---";

[[noreturn]] void outsideModules(std::int32_t module) {
  throw Failure(kErrSubscript, kProgramName,
                std::string(kDescSubscript) + " (module " + std::to_string(module) + ")");
}

}  // namespace

std::string fn_HierarchyTreeView(std::int32_t module) {
  return guarded("fn_HierarchyTreeView", [&]() -> std::string {
    // Index 0 has to be caught here: the table stores a spare record 0, so indexing it would raise
    // no fault and give that record's texts.
    if (!decltype(T_Module)::inRange(module)) outsideModules(module);
    // The const view picks the reading operator[], which neither reserves storage for an untouched
    // record nor moves the design generation on, as the writable one can.
    const ModuleRecord& record = std::as_const(T_Module)[module];
    switch (globHierarchyTreeStyle) {
      case 0:
        return record.SymbolTitle;
      case 1:
        return record.Naziv;
      case 2:
        return record.SymbolTitle + kNameOpen + record.Naziv + kNameClose;
      case 3:
        return record.Naziv + kNameOpen + record.SymbolTitle + kNameClose;
      default:
        return "";
    }
  });
}

std::optional<std::string> fn_Module_NameAndTitle(std::int32_t module) {
  return guarded("fn_Module_NameAndTitle", [&]() -> std::optional<std::string> {
    // Tested before the range check, so 0 and negative indexes give no text instead of a fault.
    if (module <= 0) return std::nullopt;
    if (!decltype(T_Module)::inRange(module)) outsideModules(module);
    // Releasing a record clears only its VEntry, so without this test a freed module would still
    // show its old name and title.
    if (!T_Module.isLive(module)) return std::string(kFreedModule);
    const ModuleRecord& record = std::as_const(T_Module)[module];
    return record.Naziv + kTitleSeparator + record.SymbolTitle;
  });
}

}  // namespace kel
