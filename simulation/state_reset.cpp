// The simulation layer's table of resets (simulation/state_reset.h).
#include "simulation/state_reset.h"

#include "core/main_window_values.h"
#include "core/state_reset.h"
#include "simulation/bus_links.h"
#include "simulation/bus_resolution.h"
#include "simulation/clock_tick.h"
#include "simulation/compiled/compiled_equations.h"
#include "simulation/defrag_cleanup.h"
#include "simulation/evaluation.h"
#include "simulation/evaluation_order.h"
#include "simulation/history_ring.h"
#include "simulation/memory_content.h"
#include "simulation/memory_dump.h"
#include "simulation/preparation.h"
#include "simulation/run_control.h"
#include "simulation/signal_graph_values.h"
#include "simulation/snapshots.h"
#include "simulation/state_transfer.h"
#include "simulation/triggers.h"
#include "simulation/undefined_port_names.h"

namespace kel {
namespace {

// Returns the engine to its start state by running a table of reset functions; the full reset runs
// the core's before it and the graph layout's after it. The browsing flag needs its own entry
// because resetStateTransfer leaves it alone: if it stayed at -1, the next move to a snapshot
// would skip keepLatestState, and the return to the latest state would find no current copy.
void resetSnapshotBrowsing() { globBrowsingSnapshots = 0; }

// Run in the listed order; an entry must take no arguments and return nothing.
constexpr void (*kSimulationResets[])() = {
    resetEvaluationState,     resetPreparation,         resetEvaluationOrder,
    resetClockTick,           discardCompiledEquations, resetRunControl,
    resetTriggerValues,       resetBusLinkValues,       resetBusResolution,
    resetHistoryRing,         resetSnapshots,           resetStateTransfer,
    resetSnapshotBrowsing,    resetMemoryContentState,  resetMemoryDumpState,
    resetUndefinedPortValues,
};

}  // namespace

void resetEngineValues() {
  for (auto reset : kSimulationResets) reset();
}

void resetSimulationState() {
  resetCoreState();
  resetEngineValues();
  // The graph's layout values live for the whole run: New Project keeps them.
  resetSignalGraphValues();
}

}  // namespace kel
