// Object value snapshots (see snapshots.h).
#include "simulation/snapshots.h"

#include <cstdint>
#include <string>
#include <utility>

#include "core/errors.h"
#include "core/tables_design.h"
#include "simulation/evaluation.h"

namespace kel {

namespace {

constexpr std::int32_t kSlot400 = 9;
constexpr std::int32_t kSlot800 = 10;

// Copies every live object's Stanje_Out into slot k, stamped with the current time.
void takeSnapshot(std::int32_t slot) {
  for (std::int32_t o = 1; o <= T_Object_cur; ++o) {
    if (!T_Object.isLive(o)) continue;
    OVS_ObjStanje[o][slot] = std::as_const(T_Object)[o].Stanje_Out;
  }
  OVS_SlotTclk[slot] = SysClock_NumOfClk;
  OVS_SlotUsed[slot] = -1;
}

}  // namespace

void Simulacija_ObjectValueSnapshot_OVS(const std::string& mode, std::int32_t spacing) {
  std::string step = "1";
  guarded("Simulacija_ObjectValueSnapshot_OVS", step, [&] {
    if (mode == "Start") {
      OVS_Generation = 1;
      OVS_RingPos = 1;
      for (std::int32_t p = 1; p <= kSnapshotRing; ++p) OVS_RingSlot[p] = p;
      for (std::int32_t k = 1; k <= kSnapshotSlots; ++k) OVS_SlotUsed[k] = 0;
      return;
    }
    if (mode != "NoStart") return;
    const std::int32_t time = SysClock_NumOfClk;

    step = "2";
    // A spacing below 1 names no multiple (and would divide by zero): no ring snapshot.
    if (spacing > 0 && time % spacing == 0) {
      takeSnapshot(OVS_RingSlot[OVS_RingPos]);
      if (OVS_RingPos == kSnapshotRing) {
        // Thin the ring: the even positions become 1..4, the odd ones 5..8 (to be overwritten).
        CheckedArray<std::int32_t, kSnapshotRing + 1> thinned;
        for (std::int32_t k = 1; k <= 4; ++k) {
          thinned[k] = OVS_RingSlot[2 * k];
          thinned[k + 4] = OVS_RingSlot[2 * k - 1];
        }
        OVS_RingSlot = thinned;
        OVS_RingPos = 5;
        ++OVS_Generation;
      } else {
        ++OVS_RingPos;
      }
    }

    step = "3";
    if (time % 800 == 0) {
      takeSnapshot(kSlot800);
    } else if (time % 400 == 0) {
      takeSnapshot(kSlot400);
    }
  });
}

void resetSnapshots() {
  OVS_ObjStanje.clear();
  OVS_SlotTclk = {};
  OVS_SlotUsed = {};
  for (std::int32_t p = 1; p <= kSnapshotRing; ++p) OVS_RingSlot[p] = p;
  OVS_RingPos = 1;
  OVS_Generation = 1;
}

}  // namespace kel
