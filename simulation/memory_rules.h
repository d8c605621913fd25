// The rules of the memory module (cs, oe, rd, wr, ADR, DATAin; DATAout): what one evaluation does
// from its inputs (DATAout zero, "X", the object's lane of the addressed word or kept; whether it
// selects its memory and writes its lane) and where its lane lies in a 16-bit word. The one
// statement of them that the memory's evaluator (simulation/memory_eval.cpp, on texts) and the
// packed tier (packedMemoryDecision and the words of simulation/packed/packed_memories.cpp, which
// the compiled rows run in simulation/compiled/compiled_memories.cpp) both call.
//
// Each path still states for itself:
// - how it reads an input (the evaluator: the texts "0", "1" and "X"; the packed tier: one-bit
//   numbers with an unknown mask);
// - the word and the lane write: the evaluator reads the word's text and cuts a lane of 4 or 8
//   bits from its digits as they stand, and writes a lane into the text (simulation/
//   memory_content.cpp); the packed tier keeps 16-bit words, takes a record only where its rows
//   are all empty or 128 hexadecimal digits and writes each word's digits back at once
//   (PackedMemoryContentTest proves the two writes leave the same rows);
// - which lanes and widths it takes: the evaluator reads a record of another width as the whole
//   word and fails on a lane out of range, the compiled rows leave both to it;
// - the order: the evaluator selects the memory (which sets the current memory) before it knows
//   whether it found it, so it asks for the decision before the selection and again after it; the
//   compiled rows take the selection once a run and ask once.
#pragma once

#include <cstdint>

namespace kel {

// Connector rows of the memory module.
inline constexpr std::int32_t kMemoryCs = 1;
inline constexpr std::int32_t kMemoryOe = 2;
inline constexpr std::int32_t kMemoryRd = 3;       // active 0
inline constexpr std::int32_t kMemoryWr = 4;       // active 0
inline constexpr std::int32_t kMemoryAddress = 5;  // ADR
inline constexpr std::int32_t kMemoryDataIn = 6;
inline constexpr std::int32_t kMemoryDataOut = 7;

// What one evaluation does, `found` whether the object's memory record was found:
// - DATAout: zero without an output (cs or oe 0, or rd 1) or for a read (cs and oe 1, rd 0) of no
//   memory (an object no live record lists reads zero and writes nothing), "X" when undefined
//   (cs, oe, rd or the address "X"), else its lane of the addressed word at a read, else kept;
// - whether it selects the object's memory (which then stays the current memory): always but
//   where it is undefined and does not write; this does not depend on `found`;
// - whether it writes its lane: cs 1, wr 0, address and data defined, and the memory found.
// `reads(k, digit)`: whether input row k reads as `digit` (0 or 1); `unknown(k)`: whether it is
// "X".
enum class MemoryOutput : std::uint8_t { kZero, kUnknown, kRead, kKept };
struct MemoryDecision {
  MemoryOutput output = MemoryOutput::kKept;
  bool select = false;
  bool write = false;
};
template <typename Reads, typename Unknown>
inline MemoryDecision memoryDecision(Reads reads, Unknown unknown, bool found) {
  const bool noOutput = reads(kMemoryCs, 0) || reads(kMemoryOe, 0) || reads(kMemoryRd, 1);
  const bool undefined =
      unknown(kMemoryCs) || unknown(kMemoryOe) || unknown(kMemoryRd) || unknown(kMemoryAddress);
  const bool read = reads(kMemoryCs, 1) && reads(kMemoryOe, 1) && reads(kMemoryRd, 0);
  MemoryDecision d;
  d.write = reads(kMemoryCs, 1) && reads(kMemoryWr, 0) && !unknown(kMemoryAddress) &&
            !unknown(kMemoryDataIn);
  d.select = !(undefined && !d.write);
  if (noOutput || (read && !undefined && !found)) {
    d.output = MemoryOutput::kZero;
  } else if (undefined) {
    d.output = MemoryOutput::kUnknown;
  } else if (read) {
    d.output = MemoryOutput::kRead;
  }
  d.write = d.write && found;
  return d;
}

// Whether a memory object whose width setting is `expandConn` owns whole words in a record of
// its own: -1 (as placed), 0 and 16; any other setting is the width of its lane.
inline bool memoryOwnsWords(std::int16_t expandConn) {
  return expandConn == -1 || expandConn == 0 || expandConn == 16;
}

// Whether a record of data width `width` has lanes (1, 2, 4 or 8 bits; 16 is the whole word).
inline bool memoryWidthHasLanes(std::int32_t width) {
  return width == 1 || width == 2 || width == 4 || width == 8;
}

// Whether lane `lane` lies in a word of lanes `width` bits wide (lane 1 the most significant).
inline bool memoryLaneFits(std::int32_t width, std::int32_t lane) {
  return lane >= 1 && lane <= 16 / width;
}

// Lane `lane` (`width` bits, lane 1 the most significant) of a 16-bit word.
inline std::uint32_t memoryLaneOf(std::uint32_t word, std::int32_t width, std::int32_t lane) {
  const std::int32_t shift = 16 - width * lane;
  return (word >> shift) & ((1u << width) - 1u);
}

}  // namespace kel
