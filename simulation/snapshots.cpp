// Object value snapshots (see snapshots.h).
#include "simulation/snapshots.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "core/errors.h"
#include "core/tables_design.h"
#include "simulation/evaluation.h"

namespace kel {

namespace {

constexpr std::int32_t kSlot400 = 9;
constexpr std::int32_t kSlot800 = 10;

// A text copied into a snapshot slot; over one of its length in place (one character, as most
// outputs are bits, without a call).
inline void copyText(std::string& to, const std::string& from) {
  const std::size_t size = from.size();
  if (size == 1 && to.size() == 1) {
    to[0] = from[0];
    return;
  }
  if (size == to.size()) {
    std::memcpy(to.data(), from.data(), size);
    return;
  }
  to = from;
}

// Copies every live object's Stanje_Out into each of the `count` slots, in one pass over the
// objects, and stamps the slots with the current time.
void takeSnapshots(const std::int32_t* slots, std::int32_t count) {
  if (count == 0) return;
  for (std::int32_t k = 0; k < count; ++k)
    if (slots[k] < 0 || slots[k] > kSnapshotSlots) throw subscriptOutOfRange();
  constexpr std::int32_t kRowsPerChunk = decltype(OVS_ObjStanje)::kChunkLen;
  const std::int32_t lastObject = T_Object_cur;
  for (std::int32_t o = 1; o <= lastObject;) {
    // The objects up to the end of the snapshot rows' storage chunk, read as one run where they
    // share storage too, and written through one access to the chunk.
    const std::int32_t n = std::min(lastObject - o + 1, kRowsPerChunk - o % kRowsPerChunk);
    const ObjectRecord* const objects = T_Object.run(o, n);
    SnapshotRow* const rows = &OVS_ObjStanje[o];
    for (std::int32_t i = 0; i < n; ++i) {
      const ObjectRecord& object = objects != nullptr ? objects[i] : std::as_const(T_Object)[o + i];
      if (object.VEntry == 0) continue;  // (not live)
      std::string* const texts = rows[i].items.data();
      for (std::int32_t k = 0; k < count; ++k) copyText(texts[slots[k]], object.Stanje_Out);
    }
    o += n;
  }
  for (std::int32_t k = 0; k < count; ++k) {
    OVS_SlotTclk[slots[k]] = SysClock_NumOfClk;
    OVS_SlotUsed[slots[k]] = -1;
  }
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
    // The slots due at this time, filled together below.
    std::int32_t due[2];
    std::int32_t dueCount = 0;
    // A spacing below 1 names no multiple (and would divide by zero): no ring snapshot.
    if (spacing > 0 && time % spacing == 0) {
      due[dueCount++] = OVS_RingSlot[OVS_RingPos];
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
      due[dueCount++] = kSlot800;
    } else if (time % 400 == 0) {
      due[dueCount++] = kSlot400;
    }
    takeSnapshots(due, dueCount);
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
