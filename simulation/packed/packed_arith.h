// Tier: packed values. Takes the ALU's, carry generator's, group gates' and counters' rows as
//   numbers with an unknown mask; gives their outputs.
// Stands for the typed evaluators (simulation/evaluators_arith.cpp, evaluators_compare.cpp,
//   evaluators_counters.cpp).
// Proved equal by ChangeDrivenTickTest (tests/simulation/golden_trace_test.cpp), designs
//   running_alus, running_carry_generators, running_group_gates, running_counters,
//   running_unknown_arith.
//
// The ALU K-ALU, the carry generator K-CG4, the group gates K-GAND, K-GNAND, K-GOR and K-GNOR and
// the incrementer K-INC-DEC / counter S-COUNTER computed on numbers within a run where inputs may
// be "X", exactly as their typed evaluators compute them on texts
// (simulation/evaluators_arith.cpp, evaluators_compare.cpp, evaluators_counters.cpp), for the
// shapes their fast programs take: the one-bit inputs one bit each, operands and results equally
// wide (the carry generator: every connector as wide as its lanes).
//
// Rows `r` hold the inputs after their circles (an "X" row 0, its bit k - 1 set in `unknown`);
// each function writes the output rows and returns the "X" outputs as a mask, bit k - 1 for row k.
#pragma once

#include <cstddef>
#include <cstdint>

#include "simulation/counter_rules.h"

namespace kel {

// K-ALU: three select bits, carry in, borrow in, A, B; carry out, borrow out, result. An "X"
// select makes every output "X"; else an "X" operand of the selected operation makes the result
// "X" with the carry (adding) or the borrow (subtracting), the other one 0. `width` is A's and
// the result's width. (The evaluator decides after its skip of unchanged inputs.)
inline constexpr std::size_t kArithAluCarryIn = 4;
inline constexpr std::size_t kArithAluBorrowIn = 5;
inline constexpr std::size_t kArithAluA = 6;
inline constexpr std::size_t kArithAluB = 7;
inline constexpr std::size_t kArithAluCarry = 8;
inline constexpr std::size_t kArithAluBorrow = 9;
inline constexpr std::size_t kArithAluResult = 10;
std::uint32_t packedAluWithUnknowns(std::uint32_t* r, std::uint32_t unknown, std::int32_t width);

// K-CG4: P0..P3, G0..G3, carry in; P, G, C0..C4, lane by lane in `lanes` bits. Any "X" input
// makes every output "X". (After the skip.)
inline constexpr std::size_t kArithCgIn = 9;
inline constexpr std::size_t kArithCgOutFirst = 10;
inline constexpr std::size_t kArithCgOutLast = 16;
std::uint32_t packedCarriesWithUnknowns(std::uint32_t* r, std::uint32_t unknown,
                                        std::int32_t lanes);

// The bit a group gate (`gate` 0 AND, 1 NAND, 2 OR, 3 NOR) gives when its input is all ones
// (`allOnes`) or has some one (`someOne`).
inline std::uint32_t groupGateBit(std::int32_t gate, bool allOnes, bool someOne) {
  switch (gate) {
    case 0:
      return allOnes ? 1u : 0u;
    case 1:
      return allOnes ? 0u : 1u;
    case 2:
      return someOne ? 1u : 0u;
    default:
      return someOne ? 0u : 1u;
  }
}

// A group gate (`gate` 0 AND, 1 NAND, 2 OR, 3 NOR) of row 1 (`width` bits) into the bit of row 2;
// an "X" input gives "X". (After the skip.)
std::uint32_t packedGroupWithUnknowns(std::uint32_t* r, std::uint32_t unknown, std::int32_t gate,
                                      std::int32_t width);

// K-INC-DEC and S-COUNTER (`counter`): load, increment, decrement, data; carry, borrow, result
// (row 7 also the counter's present result, counted and kept). The outcome, decided as the
// evaluator decides it: kCountUnknown (every output "X": an "X" select, more than one select 1,
// or an "X" operand of the selected operation; before the skip of unchanged inputs), kCountKept
// (a counter with nothing selected keeps its present result, carry and borrow 0), kCountNumber
// (rows 5..7 computed), or kCountText where the counter would count a present result that is
// neither a number nor "X" (`presentNumber` false), which the evaluator computes. Its rows and
// rules are the counters' (simulation/counter_rules.h).
inline constexpr int kCountNumber = 0;
inline constexpr int kCountUnknown = 1;
inline constexpr int kCountKept = 2;
inline constexpr int kCountText = -1;
int packedCountWithUnknowns(std::uint32_t* r, std::uint32_t unknown, bool counter,
                            bool presentNumber, std::int32_t width);

}  // namespace kel
