// The simulation layer's part of the one reset (core/state_reset.h).
#pragma once

namespace kel {

// The core state, then every value of the engine: evaluation, preparation, tick, run control,
// triggers, buses, history ring, snapshots, memory content and dumps.
void resetSimulationState();

}  // namespace kel
