// Object value snapshots: copies of every object's output state at a few past times, so that the
// simulation can later be moved back to one of them (the state transfer reads the slots). Twelve
// slots: eight form a ring whose spacing doubles each time it fills, slot 9 holds the latest time
// that is a multiple of 400 but not of 800, slot 10 the latest multiple of 800; 11 and 12 are
// reserved. The clock tick calls Simulacija_ObjectValueSnapshot_OVS.
#pragma once

#include <cstdint>
#include <string>

#include "core/records.h"

namespace kel {

inline constexpr std::int32_t kSnapshotSlots = 12;
inline constexpr std::int32_t kSnapshotRing = 8;

// OVS_ObjStanje[object][slot]: the Stanje_Out of object 1..65536 at the time of slot 1..12.
using SnapshotRow = CheckedArray<std::string, kSnapshotSlots + 1>;
inline LazyArray<SnapshotRow, 65537> OVS_ObjStanje;
// The time at which each slot 1..12 was taken, and -1 once it holds a snapshot.
inline CheckedArray<std::int32_t, kSnapshotSlots + 1> OVS_SlotTclk;
inline CheckedArray<std::int16_t, kSnapshotSlots + 1> OVS_SlotUsed;
// Ring position 1..8 (1 the oldest) is stored in slot OVS_RingSlot[position].
inline CheckedArray<std::int32_t, kSnapshotRing + 1> OVS_RingSlot{{0, 1, 2, 3, 4, 5, 6, 7, 8}};
// The next ring position to fill (1..8).
inline std::int32_t OVS_RingPos = 1;
// The ring's spacing is 4000 x 2^(OVS_Generation - 1) system steps.
inline std::int32_t OVS_Generation = 1;

// "Start": empties the slots and restarts the ring (no state is copied). "NoStart": takes the
// snapshots due at the current time with ring spacing `spacing`. Any other mode does nothing.
void Simulacija_ObjectValueSnapshot_OVS(const std::string& mode, std::int32_t spacing);

// The slots emptied, every stored text dropped (tests and New Project).
void resetSnapshots();

}  // namespace kel
