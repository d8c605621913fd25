// The work area that every component evaluator shares, and the conventions they all follow: the
// connector-value register `globConnValues`, the input-state text `globInputState`, the run
// counter `globSimPass`, the simulation time, and small allocation-free helpers for reading and
// writing register values (hexadecimal texts, "X", "Z"), the skip test of unchanged objects and
// the failure handler of an evaluator. The evaluator families (simulation/evaluators_*.h,
// simulation/memory_eval.h) and the dispatch (simulation/evaluator_dispatch.h) include this file.
//
// Frame of every evaluator: SimulacijaPripremaVrednostiSignala(type, object, -1); tests for "X"
// where the component wants them; `skipUnchangedObject(object)` -> return; compute into the output
// rows; SimulacijaFormiranjeIzlaza(object, -1). The preparation and write-back are declared in
// simulation/evaluator_io.h, which this header includes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "core/errors.h"
#include "core/records.h"
#include "simulation/evaluator_io.h"

namespace kel {

// ---------------------------------------------------------------------------------------------
// Shared evaluation state.

// One row of the connector-value register.
struct ConnValue {
  // A signal-value text: "0", "1", upper-case hexadecimal of Int((width + 3) / 4) digits, "X"
  // or "Z". "0" after clearing. In an output row: the previous output on entry, the new one on
  // exit.
  std::string value = "0";
  std::int16_t width = 0;    // the connector's width in bits
  std::int16_t negated = 0;  // 1 when the connector carries an inversion circle on this object
};

inline constexpr std::int32_t kConnValueRows = 2048;

// Rows 1..2048: connector r of the evaluated type (inputs first, then outputs); rows above
// nIn + nOut are the temporaries of the compiled equation steps.
inline CheckedArray<ConnValue, kConnValueRows + 1> globConnValues;
// The raw input values of the object last prepared, joined in connector order ("Z" and open
// inputs as all ones, before any inversion circle); the write-back stores it in Stanje_In.
inline std::string globInputState;
// 0 before any simulation run; 1 during the first clock of a run and the evaluation at
// placement; 2 afterwards (until the next run request).
inline std::int16_t globSimPass = 0;
// The simulation time: system steps since the starting state 0.
inline std::int32_t SysClock_NumOfClk = 0;
// The binary digit a "Z" or open input reads as, and its complement (set at start-up).
inline std::string globZInputValue = "1";
inline std::string globZInputValueNot = "0";

// The start state of this group (tests and New Project): register cleared, pass 0, time 0.
void resetEvaluationState();

// ---------------------------------------------------------------------------------------------
// Values. Every helper below works on the rightmost 32 bits (connector widths are 1 to 32).

// Number of hexadecimal digits of a w-bit value: Int((w + 3) / 4).
inline std::int32_t hexDigitsOfWidth(std::int32_t width) { return (width + 3) / 4; }
// Mask of the low w bits (w from 0 to 32).
inline std::uint32_t widthMask(std::int32_t width) {
  return width >= 32 ? 0xFFFFFFFFu : ((std::uint32_t{1} << (width < 0 ? 0 : width)) - 1u);
}
// The value of a hexadecimal digit of either case, or 0xFF for any other character.
struct HexDigitTable {
  std::uint8_t value[256];
  constexpr HexDigitTable() : value() {
    for (int c = 0; c < 256; ++c) value[c] = 0xFF;
    for (int d = 0; d < 10; ++d) value['0' + d] = static_cast<std::uint8_t>(d);
    for (int d = 0; d < 6; ++d) {
      value['A' + d] = static_cast<std::uint8_t>(10 + d);
      value['a' + d] = static_cast<std::uint8_t>(10 + d);
    }
  }
};
inline constexpr HexDigitTable kHexDigitValues{};
inline std::uint32_t hexDigitOf(char c) {
  return kHexDigitValues.value[static_cast<unsigned char>(c)];
}

// The number a value text stands for: four bits per hexadecimal digit (either case; any other
// character is skipped, as Fn_Hex2Bin does), the rightmost 32 bits.
std::uint32_t hexToNumber(const std::string& value);
// The value's rightmost w bits as a number ("X" or "Z" read as 0: test them first).
inline std::uint32_t valueBits(const std::string& value, std::int32_t width) {
  return hexToNumber(value) & widthMask(width);
}
// Writes the low w bits of `number` as Int((w + 3) / 4) upper-case hexadecimal digits into
// `out` (reusing its storage).
inline void numberToHex(std::uint32_t number, std::int32_t width, std::string& out) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::int32_t digits = hexDigitsOfWidth(width);
  if (digits > 8) digits = 8;  // a value never holds more than 32 bits
  if (digits < 0) digits = 0;
  number &= widthMask(width);
  if (out.size() != static_cast<std::size_t>(digits)) out.resize(static_cast<std::size_t>(digits));
  char* p = out.data();
  for (std::int32_t d = digits - 1; d >= 0; --d) {
    p[d] = kDigits[number & 0xFu];
    number >>= 4;
  }
}
// Complement of a w-bit hexadecimal value text, padded to the text's length (no "X"/"Z").
std::string hexComplement(const std::string& value, std::int32_t width);

inline bool isX(const std::string& value) { return value.size() == 1 && value[0] == 'X'; }
inline bool isZ(const std::string& value) { return value.size() == 1 && value[0] == 'Z'; }

// ---------------------------------------------------------------------------------------------
// Register access (row r from 1). All of them check the row like the table does.

inline ConnValue& reg(std::int32_t r) { return globConnValues[r]; }
// Whether row r holds "X".
inline bool regIsX(std::int32_t r) { return isX(globConnValues[r].value); }
// A 1-bit input counts as 1 exactly when its text is "1".
inline bool regBit(std::int32_t r) { return globConnValues[r].value == "1"; }
// Row r's value as a number of its width (test regIsX first).
inline std::uint32_t regNumber(std::int32_t r) {
  const ConnValue& row = globConnValues[r];
  return valueBits(row.value, row.width);
}
// Stores "1" or "0" in row r.
inline void regSetBit(std::int32_t r, bool bit) {
  globConnValues[r].value.assign(1, bit ? '1' : '0');
}
// Stores "X" in row r.
inline void regSetX(std::int32_t r) { globConnValues[r].value.assign(1, 'X'); }

// ---------------------------------------------------------------------------------------------
// Conventions.

// The skip test (after the preparation): true when the object's type is flagged "N", the input
// state equals the object's Stanje_In and globSimPass is above 1; the evaluator then returns
// without writing anything.
bool skipUnchangedObject(std::int32_t objectIdx);

// The step marker of an evaluator's failure: `step` + ".[" + object index + "]", read when the
// failure is caught (a body that moves its marker along is reported where it had got to).
template <class Step>
struct EvaluatorStep {
  const Step& step;
  std::int32_t objectIdx;
  explicit operator std::string() const {
    return std::string(step) + ".[" + std::to_string(objectIdx) + "]";
  }
};

// The failure handler of an evaluator: runs `body`; a failure it raises is reported under the
// evaluator's name at the marker above and ends the program.
template <class Step, class Body>
void guardedEvaluator(std::string_view evaluator, const Step& step, std::int32_t objectIdx,
                      Body&& body) {
  guarded(evaluator, EvaluatorStep<Step>{step, objectIdx}, std::forward<Body>(body));
}

}  // namespace kel
