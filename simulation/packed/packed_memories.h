// Tier: packed values. Takes a memory record's content rows once a run; gives its words, and
//   writes every word back into its row at once.
// Stands for the memory evaluator's reads and writes of the content (simulation/memory_eval.cpp).
// Proved equal by ChangeDrivenTickTest (tests/simulation/golden_trace_test.cpp), designs
//   running_memories and memories_*; PackedMemoryContentTest.
//
// The memory module computed on numbers within a run, exactly as its evaluator computes it on
// texts (simulation/memory_eval.cpp): each memory record's current content is read once into
// 16-bit words, each evaluation reads its lane of the addressed word from them and writes its
// lane into them, and every write also goes into the record's content row at once (four digits,
// or the row emptied when it becomes all zero, as the text write leaves it). The content rows so
// stay the truth for everything that reads them (the dump, the dialogs, snapshots, the reset, the
// project file) without a write-back; the words are refreshed where the evaluator writes a row
// itself. A record whose rows are not all of the shapes the words can keep, and an object whose
// lane, widths or texts are not the usual ones, are left to the evaluator. What an evaluation does
// and where its lane lies are simulation/memory_rules.h.
#pragma once

#include <cstdint>
#include <vector>

#include "core/tables_design.h"
#include "simulation/memory_eval.h"
#include "simulation/memory_rules.h"

namespace kel {

// A record's current content as words (word A at index A).
struct PackedMemoryContent {
  std::uint8_t state = 0;  // 0 not read yet, 1 in words, 2 left to the evaluator
  MemoryRows* rows = nullptr;
  std::vector<std::uint16_t> words;
};

// A memory object's selection, taken at its first evaluation in a run.
struct PackedMemoryObject {
  std::uint8_t state = 0;  // 0 not taken yet, 1 on words, 2 left to the evaluator
  MemorySelection selection;
};

struct PackedMemories {
  std::vector<PackedMemoryContent> content;  // per record
  std::vector<PackedMemoryObject> objects;   // per object
};
inline PackedMemories globPackedMemories;

// The words of a record, read from its content rows at the first use in a run; nullptr where its
// rows are not all empty or 128 hexadecimal digits.
PackedMemoryContent* packedMemoryContent(std::int16_t record);

// The evaluator has written row `row` of the record's current content: its words follow.
void packedMemoryRowWritten(std::int16_t record, std::int32_t row);

// Forgets every record's words (the records are read again when next used).
void discardPackedMemories();

// Writes `value`'s low `width` bits into lane `lane` of word `address` of the content, and the
// word into its content row.
void writePackedMemoryLane(PackedMemoryContent& c, std::uint32_t address, std::int32_t width,
                           std::int32_t lane, std::uint32_t value);

// What one evaluation does from the inputs cs, oe, rd, wr, ADR, DATAin (r[1..6], numbers where
// bit k - 1 of `unknown` is clear, "X" where it is set), by the memory's rules.
MemoryDecision packedMemoryDecision(const std::uint32_t* r, std::uint32_t unknown, bool found);

}  // namespace kel
