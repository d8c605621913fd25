// Tier: packed values, signals. Takes a signal's value text; gives it as a machine word within a
//   run and writes the text back where it is read.
// Stands for the signals' value texts (T_Signal.Stanje) as the full tick reads and writes them.
// Proved equal by ChangeDrivenTickTest (tests/simulation/golden_trace_test.cpp); PackedTextTest,
//   PackedNumberTextTest (tests/simulation/packed/).
//
// Packed signal values within a run. A signal's value text is one of a few shapes almost always:
// "X", "Z" or one to eight upper-case hexadecimal digits. Within a run (between the start and the
// end of Simulacija_Running) the tick keeps such a value as a number beside the signal, writes it
// there instead of into the text, and writes the text only where something reads it: the ring
// each clock (its signals only), snapshots, the triggers, any evaluator or propagation step that
// works on texts, and at the end of the run every text left behind. A text of any other shape
// stays the signal's value as it is (kind kText).
//
// The rule that keeps texts and numbers in step: whoever reads a signal's text within a run
// calls materializeSignal (or flushPackedTexts) first; whoever writes the text reports the change
// through TickSchedule_SignalChanged, which drops the number (read again from the text when next
// asked for).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/tables_signals.h"

namespace kel {

enum class PackedKind : std::uint8_t { kUnread, kNumber, kX, kZ, kText };

// A value text as a number: kNumber is `digits` (1 to 8) upper-case hexadecimal digits of `bits`;
// kX and kZ the one-letter texts (digits 1, bits 0); kText any other text (the text holds it);
// kUnread not read yet.
// Eight bytes without padding (`spare` stays 0), so that a comparison is one of words.
struct PackedValue {
  std::uint32_t bits = 0;
  PackedKind kind = PackedKind::kUnread;
  std::uint8_t digits = 0;
  std::uint16_t spare = 0;
  friend bool operator==(const PackedValue& a, const PackedValue& b) {
    std::uint64_t wa;
    std::uint64_t wb;
    std::memcpy(&wa, &a, sizeof wa);
    std::memcpy(&wb, &b, sizeof wb);
    return wa == wb;
  }
};
static_assert(sizeof(PackedValue) == 8 && offsetof(PackedValue, kind) == 4);

// The word of a value beside its bits (kind, digits and the spare 0): equal for two numbers
// exactly when they have the same digits.
inline std::uint32_t packedHead(const PackedValue& v) {
  std::uint32_t head;
  std::memcpy(&head, reinterpret_cast<const unsigned char*>(&v) + sizeof v.bits, sizeof head);
  return head;
}

inline PackedValue packedNumber(std::uint32_t bits, std::int32_t digits) {
  PackedValue v;
  v.kind = PackedKind::kNumber;
  v.digits = static_cast<std::uint8_t>(digits);
  v.bits = bits;
  return v;
}
inline PackedValue packedLetter(PackedKind kind) {
  PackedValue v;
  v.kind = kind;
  v.digits = 1;
  return v;
}

// Reads `size` characters of text as a packed value; kText when it has none of the shapes.
PackedValue parsePacked(const char* text, std::size_t size);
inline PackedValue parsePacked(const std::string& text) {
  return parsePacked(text.data(), text.size());
}
// The length of the text of a value (0 for kText and kUnread).
inline std::size_t packedTextSize(const PackedValue& value) {
  if (value.kind == PackedKind::kNumber) return value.digits;
  return value.kind == PackedKind::kX || value.kind == PackedKind::kZ ? 1 : 0;
}
// The two upper-case hexadecimal digits of each byte value, byte b at 2 * b.
inline constexpr auto kHexPairs = [] {
  std::array<char, 512> pairs{};
  for (std::size_t b = 0; b < 256; ++b) {
    pairs[2 * b] = "0123456789ABCDEF"[b >> 4];
    pairs[2 * b + 1] = "0123456789ABCDEF"[b & 0xFu];
  }
  return pairs;
}();
// Writes the low `digits` (1 to 8) hexadecimal digits of `bits` at `out`, two at a time.
inline void formatHexDigits(std::uint32_t bits, std::size_t digits, char* out) {
  while (digits >= 2) {
    digits -= 2;
    std::memcpy(out + digits, kHexPairs.data() + 2 * (bits & 0xFFu), 2);
    bits >>= 8;
  }
  if (digits != 0) out[0] = kHexPairs[2 * (bits & 0xFu) + 1];
}
// Writes the text of a value (not kText or kUnread) at `out`; returns its length (at most 8).
inline std::size_t formatPacked(const PackedValue& value, char* out) {
  switch (value.kind) {
    case PackedKind::kX:
      out[0] = 'X';
      return 1;
    case PackedKind::kZ:
      out[0] = 'Z';
      return 1;
    case PackedKind::kNumber:
      formatHexDigits(value.bits, value.digits, out);
      return value.digits;
    default:
      return 0;
  }
}
// An object's input piece may also be the number of a text that only a project file makes and
// that stays kText as a signal's value: no digits at all (an empty text, digits 0), or digits some
// of which are lower-case letters, which `spare` marks (bit d for the d-th digit from the right).
// Such a piece never becomes a signal's value; formatPiece writes it (and every other value).
// parseTextPiece reads 0 to 8 hexadecimal digits of either case so; kText for any other text.
PackedValue parseTextPiece(const char* text, std::size_t size);
inline PackedValue parseTextPiece(const std::string& text) {
  return parseTextPiece(text.data(), text.size());
}
inline std::size_t formatPiece(const PackedValue& value, char* out) {
  const std::size_t size = formatPacked(value, out);
  if (value.spare != 0) {
    for (std::size_t d = 0; d < size; ++d)
      if (((value.spare >> (size - 1 - d)) & 1u) != 0)
        out[d] = static_cast<char>(out[d] - 'A' + 'a');
  }
  return size;
}
inline void formatPacked(const PackedValue& value, std::string& out) {
  const std::size_t size = packedTextSize(value);
  if (out.size() != size) out.resize(size);
  formatPacked(value, out.data());
}

struct PackedSignals {
  // Per signal (empty outside a run).
  std::vector<PackedValue> value;
  std::vector<std::uint8_t> stale;   // the number is newer than the text
  std::vector<std::uint8_t> listed;  // on staleList (which so holds each signal once)
  std::vector<std::int32_t> staleList;
  // Counts the times any signal's `listed` was cleared (never 0): a pass that found signals listed
  // at one count knows them so while it stays.
  std::uint64_t listDrops = 1;
  // The values at the end of the last run, every text written (empty once a run starts): each is
  // what its text reads as while no record has been written since.
  std::vector<PackedValue> keptValue;
};
inline PackedSignals globPackedSignals;

// Writes every signal's text left behind (flushPackedTexts in tick_schedule.h writes the compiled
// objects' texts as well).
void flushPackedSignalTexts();

// Writes the text of signal s when its number is newer.
void writeStaleSignal(std::int32_t s);
inline void materializeSignal(std::int32_t s) {
  const PackedSignals& p = globPackedSignals;
  if (s > 0 && static_cast<std::size_t>(s) < p.stale.size() &&
      p.stale[static_cast<std::size_t>(s)] != 0)
    writeStaleSignal(s);
}

// The value of signal s within a run (read from its text when not known).
inline const PackedValue& packedSignal(std::int32_t s) {
  PackedValue& v = globPackedSignals.value[static_cast<std::size_t>(s)];
  if (v.kind == PackedKind::kUnread) v = parsePacked(std::as_const(T_Signal)[s].Stanje);
  return v;
}

// The text of signal s was written (or is to be): its number is read again when asked for.
inline void packedSignalTextWritten(std::int32_t s) {
  PackedSignals& p = globPackedSignals;
  if (s <= 0 || static_cast<std::size_t>(s) >= p.value.size()) return;
  p.value[static_cast<std::size_t>(s)].kind = PackedKind::kUnread;
  p.stale[static_cast<std::size_t>(s)] = 0;
}

// Whether signal s has packed values in this run.
inline bool packedSignalsActive(std::int32_t s) {
  return s > 0 && static_cast<std::size_t>(s) < globPackedSignals.value.size();
}

// Sets signal s to `value` taken from `text` (`size` characters) within a run: as a number when
// it has one of the shapes, else as the text. Marks the readers when the value changes; returns
// whether it changed.
bool setSignalFromText(std::int32_t s, const char* text, std::size_t size);
// The same for a value already packed (not kText or kUnread).
bool setSignalPacked(std::int32_t s, const PackedValue& value);

}  // namespace kel
