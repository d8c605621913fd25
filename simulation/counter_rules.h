// The rules of the incrementer K-INC-DEC and the counter S-COUNTER (load, increment, decrement,
// data; carry, borrow, result, row 7 also the counter's present result), and the rule of three
// selects that the shifters share (simulation/shifter_rules.h): the one statement of them that
// the typed evaluator (Simulacija_Obrada_TipFun_K_IncDec, simulation/evaluators_counters.cpp) and
// the packed tier (packedCountWithUnknowns, simulation/packed/packed_arith.cpp, which the compiled
// rows' general form runs through countRows) and the compiled fast program's count step
// (FastOp::kCount, countRows in simulation/compiled/compiled_rows.cpp) call, each with its own
// rows around it.
//
// Each path still states for itself:
// - how it reads a select and tests a row for "X" (the evaluator: the text "1" and the text "X";
//   the packed tier: a number not 0 and its unknown mask), since the two readings differ for texts
//   the packed tier never takes;
// - what nothing selected gives: the counter keeps its present result (the evaluator leaves its
//   row, the packed tier answers kCountKept or, for a present result that is no number, leaves it
//   to the evaluator), the incrementer gives zero;
// - the widths: the evaluator writes a load in the result's width and a count in its operand's,
//   the packed tier takes data and result equally wide only.
// The compiled fast program's count step reads its selects as one-bit numbers, at most one of them
// 1. The equation steps INC and DEC (and the compiled counting steps that run them) are another
// thing: they follow the equation steps' rules.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kel {

// Connector rows of K-INC-DEC and S-COUNTER.
inline constexpr std::size_t kCountLoad = 1;
inline constexpr std::size_t kCountIncrement = 2;
inline constexpr std::size_t kCountDecrement = 3;
inline constexpr std::size_t kCountData = 4;
inline constexpr std::size_t kCountCarry = 5;
inline constexpr std::size_t kCountBorrow = 6;
inline constexpr std::size_t kCountResult = 7;

// Whether more than one of three selects is 1 (with one of them "X" they make every output "X"
// too, which each path tests first).
inline bool selectsClash(bool first, bool second, bool third) {
  return (first ? 1 : 0) + (second ? 1 : 0) + (third ? 1 : 0) > 1;
}

// Whether the operand of the selected operation is "X", which makes every output "X": the data
// for a load; for a count (`count`: increment or decrement) the counter's present result, the
// incrementer's data.
inline bool countOperandUnknown(bool counter, bool load, bool count, bool dataUnknown,
                                bool presentUnknown) {
  return counter ? (load && dataUnknown) || (count && presentUnknown)
                 : (load || count) && dataUnknown;
}

// One count of a number in `mask`'s width: up with the carry where it wraps from all ones, down
// with the borrow where it wraps from zero.
struct Counted {
  std::uint32_t result = 0;
  bool carry = false;
  bool borrow = false;
};
inline Counted countOnce(bool increment, std::uint32_t operand, std::uint32_t mask) {
  Counted c;
  if (increment) {
    c.carry = operand == mask;
    c.result = (operand + 1u) & mask;
  } else {
    c.borrow = operand == 0;
    c.result = (operand - 1u) & mask;
  }
  return c;
}

}  // namespace kel
