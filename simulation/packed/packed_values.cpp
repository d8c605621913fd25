// Tier: packed values, signals. Takes a signal's value text; gives it as a machine word within a
//   run and writes the text back where it is read.
// Stands for the signals' value texts (T_Signal.Stanje) as the full tick reads and writes them.
// Proved equal by ChangeDrivenTickTest (tests/simulation/golden_trace_test.cpp); PackedTextTest,
//   PackedNumberTextTest (tests/simulation/packed/).
//
// Packed signal values within a run (see packed_values.h).
#include "simulation/packed/packed_values.h"

#include <cstring>
#include <utility>

#include "simulation/evaluation.h"
#include "simulation/tick_schedule.h"

namespace kel {

PackedValue parsePacked(const char* text, std::size_t size) {
  PackedValue v;
  v.kind = PackedKind::kText;
  if (size == 1 && (text[0] == 'X' || text[0] == 'Z'))
    return packedLetter(text[0] == 'X' ? PackedKind::kX : PackedKind::kZ);
  if (size < 1 || size > 8) return v;
  std::uint32_t n = 0;
  for (std::size_t i = 0; i < size; ++i) {
    const char c = text[i];
    const std::uint32_t d = hexDigitOf(c);
    if (d > 0xF || c >= 'a') return v;  // lower case keeps its text
    n = (n << 4) | d;
  }
  return packedNumber(n, static_cast<std::int32_t>(size));
}

PackedValue parseTextPiece(const char* text, std::size_t size) {
  PackedValue v;
  v.kind = PackedKind::kText;
  if (size > 8) return v;
  std::uint32_t n = 0;
  std::uint16_t lower = 0;
  for (std::size_t i = 0; i < size; ++i) {
    const char c = text[i];
    const std::uint32_t d = hexDigitOf(c);
    if (d > 0xF) return v;
    n = (n << 4) | d;
    lower = static_cast<std::uint16_t>((lower << 1) | (c >= 'a' ? 1u : 0u));
  }
  v = packedNumber(n, static_cast<std::int32_t>(size));
  v.spare = lower;
  return v;
}

namespace {

// Writes the text of signal s (1..the size of the packed values) from its number.
[[gnu::always_inline]] inline void writeSignalText(std::int32_t s, const PackedValue& value,
                                                   std::uint8_t& stale) {
  stale = 0;
  formatPacked(value, T_Signal[s].Stanje);
}

}  // namespace

void writeStaleSignal(std::int32_t s) {
  PackedSignals& p = globPackedSignals;
  const auto slot = static_cast<std::size_t>(s);
  writeSignalText(s, p.value[slot], p.stale[slot]);
}

void flushPackedSignalTexts() {
  PackedSignals& p = globPackedSignals;
  // (Writing a signal's text moves none of these vectors.)
  const PackedValue* const value = p.value.data();
  std::uint8_t* const stale = p.stale.data();
  std::uint8_t* const listed = p.listed.data();
  const std::size_t size = p.stale.size();
  for (const std::int32_t s : p.staleList) {
    const auto slot = static_cast<std::size_t>(s);
    if (s > 0 && slot < size && stale[slot] != 0) writeSignalText(s, value[slot], stale[slot]);
    listed[slot] = 0;
  }
  p.staleList.clear();
  ++p.listDrops;
}

bool setSignalFromText(std::int32_t s, const char* text, std::size_t size) {
  const PackedValue v = parsePacked(text, size);
  if (v.kind == PackedKind::kText || !packedSignalsActive(s)) {
    materializeSignal(s);
    std::string& current = T_Signal[s].Stanje;
    if (current.size() == size && std::memcmp(current.data(), text, size) == 0) return false;
    current.assign(text, size);
    TickSchedule_SignalChanged(s);
    packedSignalTextWritten(s);
    return true;
  }
  return setSignalPacked(s, v);
}

bool setSignalPacked(std::int32_t s, const PackedValue& value) {
  if (packedSignal(s) == value) return false;
  // (The number is set below: only the readers are marked.)
  if (s > 0 && s <= globTickSchedule.signalCount) TickSchedule_ReadersChanged(s);
  TickSchedule_StorePacked(s, value);
  return true;
}

}  // namespace kel
