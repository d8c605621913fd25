// State transfer: moves the whole simulation state of the design (every object's output state,
// every memory's content and the simulation time) back to time 0 for the reset of the
// simulation, or to one of the object value snapshots (simulation/snapshots.h) and back to the
// latest state. Called by the simulation toolbar's reset and snapshot buttons.
#pragma once

#include <cstdint>
#include <string>

#include "core/records.h"

namespace kel {

// The text written into Stanje_In of every object but generators by a transfer: no input text
// equals it, so the next tick evaluates every object.
inline constexpr char kReEvaluationMarker[] = "!#%&(";

// The latest simulation time while an earlier snapshot is shown; 0 otherwise.
inline std::int32_t globTclkLatest = 0;
// The nearest snapshot slots before and after a time: element g (1..3) for slot group g (slots
// 1..8, 9..10, 11..12), element 0 over the groups; 0 for none. Filled by
// Simulacija_TransferStanja_PripremaIndeksa.
inline CheckedArray<std::int32_t, 4> globSnapshotPrev;
inline CheckedArray<std::int32_t, 4> globSnapshotNext;

// Moves the simulation state by `mode`: "SetPocStanje" to the starting state at time 0,
// "SetTrenStanje" back to the latest state, "Set_MaxPrev" and "Set_MinNext" to the nearest
// snapshot before or after `time` (0 stands for the current time). Any other mode changes
// nothing.
void Simulacija_TransferStanja(const std::string& mode, std::int32_t time);
// Fills globSnapshotPrev and globSnapshotNext for time `time`.
void Simulacija_TransferStanja_PripremaIndeksa(std::int32_t time);

// Start state of this group (tests and New Project).
void resetStateTransfer();

}  // namespace kel
