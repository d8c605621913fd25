// The files layer's table of resets (files/state_reset.h).
#include "files/state_reset.h"

#include "design/state_reset.h"
#include "files/memory_file.h"
#include "files/module_import.h"
#include "files/project_state.h"
#include "files/submodule_symbol.h"

namespace kel {
namespace {

constexpr void (*kFilesResets[])() = {
    resetProjectFileState,      resetModuleImportValues, resetSubModuleSymbolState,
    resetSubModuleSymbolLayout, resetMemoryFileState,
};

}  // namespace

void resetFilesState() {
  resetDesignState();
  for (auto reset : kFilesResets) reset();
}

}  // namespace kel
