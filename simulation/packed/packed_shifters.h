// Tier: packed values. Takes a shifter's or shift register's rows as numbers; gives its result.
// Stands for the typed evaluator (simulation/evaluators_counters.cpp).
// Proved equal by ChangeDrivenTickTest (tests/simulation/golden_trace_test.cpp), design
//   running_shifters.
//
// The shifter K-SHIFT and the shift register S-ShiftREG computed on numbers within a run, exactly
// as their typed evaluator computes them on texts (simulation/evaluators_counters.cpp), for the
// usual values: every input a number of its width, the selects and the entering bits one bit
// each, data and result equally wide (so that every result text has the digits of that width).
// Its connector rows and rules are the shifters' (simulation/shifter_rules.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "simulation/shifter_rules.h"

namespace kel {

// Whether connectors of these widths (rows 1..7) give results of one text shape.
bool packedShiftFits(const std::int16_t* width);

// More than one select 1: the evaluator writes "X", before it may leave unchanged inputs.
inline bool packedShiftSelectsClash(const std::uint32_t* r) {
  return r[kShiftLoad] + r[kShiftDown] + r[kShiftUp] > 1;
}

// The result from rows `r` (inputs after their circles; with `shiftRegister` row 7 the present
// result, which it shifts and keeps when nothing is selected; the shifter shifts its data and
// gives zero then). At most one select is 1. `width` is the data's width, `mask` its mask.
std::uint32_t packedShift(const std::uint32_t* r, bool shiftRegister, std::int32_t width,
                          std::uint32_t mask);

// The same where rows may be "X" (bit k - 1 of `unknown` set for row k, its number then 0), as
// the evaluator decides: kShiftUnknown where the result is "X" (an "X" select, more than one
// select 1, or an "X" operand or entering bit of the selected operation; decided before the skip
// of unchanged inputs), kShiftKept where the shift register keeps its present result (nothing
// selected), else kShiftNumber with the result in `result`.
inline constexpr int kShiftNumber = 0;
inline constexpr int kShiftUnknown = 1;
inline constexpr int kShiftKept = 2;
int packedShiftWithUnknowns(const std::uint32_t* r, std::uint32_t unknown, bool shiftRegister,
                            std::int32_t width, std::uint32_t mask, std::uint32_t& result);

}  // namespace kel
