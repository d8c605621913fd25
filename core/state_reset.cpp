// The core layer's table of resets (core/state_reset.h).
#include "core/state_reset.h"

#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/module_names.h"
#include "core/records.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/window_services.h"

namespace kel {
namespace {

void resetRecordErrors() {
  globSQLxErrCode = 0;
  globSQLxErrIDX = 0;
  globRoomReservePercent = 5;
}

// Assigning an empty value drops whatever was put there before, so services needed after a reset
// have to be set again.
void resetWindowServices() { windowServices() = {}; }

void resetModuleNameStyle() { globHierarchyTreeStyle = 0; }

// Runs from left to right. The element type takes no argument, so resetDesignTables here means the
// overload that passes TableStorage::Free.
constexpr void (*kCoreResets[])() = {
    resetDesignTables,      resetSignalTables,   resetWorkTables,
    resetRecordErrors,      resetMessageService, resetMainWindowValues,
    resetShownScreenValues, resetWindowServices, resetModuleNameStyle,
};

}  // namespace

void resetCoreState() {
  for (auto reset : kCoreResets) reset();
}

}  // namespace kel
