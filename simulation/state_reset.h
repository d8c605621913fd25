// The simulation layer's part of the one reset (core/state_reset.h).
#pragma once

namespace kel {

// The core state, every value of the engine (resetEngineValues) and the signal graph's layout
// values.
void resetSimulationState();
// Every value of the engine alone: evaluation, preparation, tick, run control, triggers, buses,
// history ring, snapshots, memory content and dumps. New Project runs it for the new project.
void resetEngineValues();

}  // namespace kel
