// The rules of the shifter K-SHIFT and the shift register S-ShiftREG (load, shift down, the bit
// entering at the top, shift up, the bit entering at the bottom, data; the result, row 7 also the
// shift register's present result): the one statement of them that the typed evaluator
// (Simulacija_Obrada_TipFun_K_SHIFT, simulation/evaluators_counters.cpp) and the packed tier
// (simulation/packed/packed_shifters.cpp, whose packedShift the compiled fast program runs and
// whose packedShiftWithUnknowns the compiled rows' general form runs) both call, each with its own
// rows around it. More than one select 1 is the counters' rule (selectsClash in
// simulation/counter_rules.h).
//
// Each path still states for itself:
// - how it reads a select or entering bit and tests a row for "X" (the evaluator: the text "1"
//   and the text "X"; the packed tier: a number, its unknown mask), since the two readings differ
//   for texts the packed tier never takes; the compiled fast program adds its one-bit selects up
//   (packedShiftSelectsClash) where they can only be 0 or 1;
// - the top bit at a width of 0, which only the evaluator can meet (it enters no bit there);
// - what nothing selected gives: the shift register keeps its present result (the evaluator
//   leaves its row, the packed tier answers kShiftKept), the shifter gives zero;
// - the widths: the evaluator writes a load in the result's width and a shift in its operand's,
//   the packed tier takes data and result equally wide only.
#pragma once

#include <cstddef>
#include <cstdint>

#include "simulation/counter_rules.h"

namespace kel {

// Connector rows of K-SHIFT and S-ShiftREG.
inline constexpr std::size_t kShiftLoad = 1;
inline constexpr std::size_t kShiftDown = 2;    // shift toward the least significant bit
inline constexpr std::size_t kShiftDownIn = 3;  // enters at the most significant bit
inline constexpr std::size_t kShiftUp = 4;      // shift toward the most significant bit
inline constexpr std::size_t kShiftUpIn = 5;    // enters at the least significant bit
inline constexpr std::size_t kShiftData = 6;
inline constexpr std::size_t kShiftResult = 7;

// Whether what the selected operation reads is "X", which makes the result "X": the data for a
// load; for a shift its operand (the shift register's present result, the shifter's data) and
// the bit entering on that side.
inline bool shiftOperandUnknown(bool load, bool down, bool up, bool dataUnknown,
                                bool operandUnknown, bool downInUnknown, bool upInUnknown) {
  return (load && dataUnknown) || (down && (operandUnknown || downInUnknown)) ||
         (up && (operandUnknown || upInUnknown));
}

// `operand` shifted toward the least significant bit, `entering` coming in at bit `width` - 1.
inline std::uint32_t shiftedDown(std::uint32_t operand, bool entering, std::int32_t width) {
  const std::uint32_t top = entering ? 1u << (width - 1) : 0u;
  return top | (operand >> 1);
}

// `operand` shifted toward the most significant bit in `mask`'s width, `entering` coming in at
// bit 0.
inline std::uint32_t shiftedUp(std::uint32_t operand, bool entering, std::uint32_t mask) {
  return ((operand << 1) | (entering ? 1u : 0u)) & mask;
}

}  // namespace kel
