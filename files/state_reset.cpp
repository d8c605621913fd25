// The files layer's table of resets (files/state_reset.h).
#include "files/state_reset.h"

#include "core/state_reset.h"
#include "design/state_reset.h"
#include "files/memory_file.h"
#include "files/module_import.h"
#include "files/project_state.h"
#include "files/submodule_symbol.h"

namespace kel {
namespace {

// The second value is newProject: rows with true run in both functions below, rows with false only
// in resetFilesState, so resetProjectVerdicts leaves the project file name and saved simulation
// time alone.
constexpr StateReset kFilesResets[] = {
    {resetProjectFileState, false},     {resetModuleImportValues, true},
    {resetSubModuleSymbolState, false}, {resetSubModuleSymbolLayout, false},
    {resetMemoryFileState, true},
};

}  // namespace

void resetFilesState() {
  resetDesignState();
  for (const StateReset& row : kFilesResets) row.reset();
}

// Resets the design layer's verdicts first, then the flagged rows in table order.
void resetProjectVerdicts() {
  resetDesignVerdicts();
  for (const StateReset& row : kFilesResets)
    if (row.newProject) row.reset();
}

}  // namespace kel
