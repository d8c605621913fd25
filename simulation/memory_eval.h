#include "core/type_codes.h"
// The memory module's evaluator: at each evaluation of a memory object (type 7) it reads the
// addressed word of its memory's current content onto DATAout and, when asked, writes DATAin
// into its lane of that word. The evaluator dispatch calls it during the clock tick and once
// when a memory is placed; within a run the tick computes memories on numbers
// (simulation/packed/packed_memories.h) and calls it only for what it leaves to it.
#pragma once

#include <cstdint>

namespace kel {

// Connectors of the memory module: cs, oe, rd (active 0), wr (active 0), ADR, DATAin, DATAout.

// Evaluates memory object `objectIdx`: selects its memory as the current memory (which stays
// selected afterwards), sets DATAout (zero when not enabled, "X" when cs, oe, rd or ADR is
// undefined, else the object's lane of the addressed word; a simultaneous write shows the old
// word) and writes DATAin at a write. An object that no live memory record lists outputs zero
// where it would read and writes nothing.
void Simulacija_Obrada_TipFun_Memorija(std::int32_t objectIdx);

// The memory an evaluation of object `objectIdx` selects: its record (-1 none), lane and data
// width, as the evaluator would set the current memory for it. The current memory is left as it
// is.
struct MemorySelection {
  std::int16_t record = -1;
  std::int16_t lane = 1;
  std::int16_t width = 16;
  bool fullWidth = false;  // found by the object's own record (lane 1, 16 bits)
};
MemorySelection memorySelectionOf(std::int32_t objectIdx);

// Makes `s` the current memory exactly as the evaluator's selection for object `objectIdx` does.
void selectMemory(const MemorySelection& s, std::int32_t objectIdx);

}  // namespace kel
