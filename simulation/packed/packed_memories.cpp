// Tier: packed values. Takes a memory record's content rows once a run; gives its words, and
//   writes every word back into its row at once.
// Stands for the memory evaluator's reads and writes of the content (simulation/memory_eval.cpp).
// Proved equal by ChangeDrivenTickTest (tests/simulation/golden_trace_test.cpp), designs
//   running_memories and memories_*; PackedMemoryContentTest.
//
// The memory module on numbers (see packed_memories.h).
#include "simulation/packed/packed_memories.h"

#include <cstddef>
#include <string>

#include "core/bits.h"
#include "simulation/evaluation.h"
#include "simulation/memory_content.h"
#include "simulation/packed/packed_values.h"

namespace kel {
namespace {

constexpr std::int32_t kWords = kMemoryRows * (kMemoryRowDigits / 4);
constexpr std::int32_t kRowWords = kMemoryRowDigits / 4;

// Reads one content row into its words; false where it is neither empty nor 128 hexadecimal
// digits (either case, as the read upper-cases the word).
bool readRow(const std::string& text, std::uint16_t* words) {
  if (text.empty()) {
    for (std::int32_t i = 0; i < kRowWords; ++i) words[i] = 0;
    return true;
  }
  if (text.size() != static_cast<std::size_t>(kMemoryRowDigits)) return false;
  for (std::int32_t i = 0; i < kRowWords; ++i) {
    std::uint32_t word = 0;
    for (std::int32_t d = 0; d < 4; ++d) {
      const int value = hexDigitValue(text[static_cast<std::size_t>(4 * i + d)]);
      if (value < 0) return false;
      word = (word << 4) | static_cast<std::uint32_t>(value);
    }
    words[i] = static_cast<std::uint16_t>(word);
  }
  return true;
}

// Writes word `address` into its content row as the text write leaves the row: the row of zeros
// the empty text, else the word's four upper-case digits in place (an empty row first made 128
// zeros).
void writeWordText(PackedMemoryContent& c, std::uint32_t address) {
  const std::uint16_t word = c.words[address];
  const std::uint32_t rowIndex = address / kRowWords;
  std::string& text = c.rows->items[rowIndex + 1];
  if (word == 0) {
    if (text.empty()) return;
    const std::uint16_t* row = c.words.data() + rowIndex * kRowWords;
    bool zero = true;
    for (std::int32_t i = 0; i < kRowWords && zero; ++i) zero = row[i] == 0;
    if (zero) {
      text.clear();
      return;
    }
  } else if (text.empty()) {
    text.assign(static_cast<std::size_t>(kMemoryRowDigits), '0');
  }
  char* at = text.data() + 4 * (address % kRowWords);
  static constexpr char kDigits[] = "0123456789ABCDEF";
  at[0] = kDigits[(word >> 12) & 0xF];
  at[1] = kDigits[(word >> 8) & 0xF];
  at[2] = kDigits[(word >> 4) & 0xF];
  at[3] = kDigits[word & 0xF];
}

}  // namespace

PackedMemoryContent* packedMemoryContent(std::int16_t record) {
  if (record < 1 || record > T_SpMemory.capacity()) return nullptr;
  std::vector<PackedMemoryContent>& all = globPackedMemories.content;
  if (all.size() <= static_cast<std::size_t>(record))
    all.resize(static_cast<std::size_t>(record) + 1);
  PackedMemoryContent& c = all[static_cast<std::size_t>(record)];
  if (c.state == 0) {
    c.state = 2;
    if (!T_SpMemory.isLive(record)) return nullptr;
    c.rows = &T_SpMemory[record].SpMemoryConteiner.TekuceStanje;
    c.words.assign(static_cast<std::size_t>(kWords), 0);
    for (std::int32_t r = 1; r <= kMemoryRows; ++r) {
      if (!readRow(c.rows->items[static_cast<std::size_t>(r)],
                   c.words.data() + static_cast<std::size_t>((r - 1) * kRowWords))) {
        c.words.clear();
        return nullptr;
      }
    }
    c.state = 1;
  }
  return c.state == 1 ? &c : nullptr;
}

void packedMemoryRowWritten(std::int16_t record, std::int32_t row) {
  std::vector<PackedMemoryContent>& all = globPackedMemories.content;
  if (record < 1 || static_cast<std::size_t>(record) >= all.size()) return;
  PackedMemoryContent& c = all[static_cast<std::size_t>(record)];
  if (c.state != 1) return;
  if (row < 1 || row > kMemoryRows ||
      !readRow(c.rows->items[static_cast<std::size_t>(row)],
               c.words.data() + static_cast<std::size_t>((row - 1) * kRowWords))) {
    // A row of another shape: the record is left to the evaluator from now on.
    c.state = 2;
    c.words.clear();
  }
}

void discardPackedMemories() {
  globPackedMemories.content.clear();
  globPackedMemories.objects.clear();
}

void writePackedMemoryLane(PackedMemoryContent& c, std::uint32_t address, std::int32_t width,
                           std::int32_t lane, std::uint32_t value) {
  const std::int32_t shift = 16 - width * lane;
  const std::uint32_t mask = ((1u << width) - 1u) << shift;
  const std::uint32_t old = c.words[address];
  c.words[address] = static_cast<std::uint16_t>((old & ~mask) | ((value << shift) & mask));
  writeWordText(c, address);
}

MemoryDecision packedMemoryDecision(const std::uint32_t* r, std::uint32_t unknown, bool found) {
  const auto isX = [unknown](std::int32_t k) { return ((unknown >> (k - 1)) & 1u) != 0; };
  const auto is = [&](std::int32_t k, std::uint32_t v) { return !isX(k) && r[k] == v; };
  return memoryDecision(is, isX, found);
}

}  // namespace kel
