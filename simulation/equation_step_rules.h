// The rules of the equation steps NOT, AND and OR on operands that are numbers or "X": the one
// statement of them that the equation evaluator's numeric path (simulation/evaluator_dispatch.cpp)
// and the general form of the compiled steps (simulation/compiled/compiled_program.cpp) both call,
// each with its own rows around it. Where a rule answers false the step needs the evaluator's text
// path.
#pragma once

#include <cstdint>

#include "simulation/evaluation.h"

namespace kel {

// An operand of a step: "X", or a number in its row's width.
struct StepOperand {
  bool x = false;
  std::uint32_t bits = 0;
};

// What a step writes to its target row: "X" of `width` (`x`), or `bits` as a number of `width`.
struct StepResult {
  bool x = false;
  std::uint32_t bits = 0;
  std::int32_t width = 0;
};

// Whether an operand's text is the one digit `digit` (0 or 1).
inline bool stepOperandIsDigit(const StepOperand& n, std::int32_t width, std::uint32_t digit) {
  return !n.x && n.bits == digit && width <= 4;
}

// NOT of `a` (its row `wA` wide); in one-bit mode a number above 1 (a decimal text below zero
// there) needs the text path.
inline bool numericNot(const StepOperand& a, std::int32_t wA, bool multiBit, StepResult& out) {
  if (multiBit && wA != 1) {
    out = a.x ? StepResult{true, 0, wA} : StepResult{false, ~a.bits & widthMask(wA), wA};
    return true;
  }
  if (a.x) {
    out = StepResult{true, 0, 1};
    return true;
  }
  if (a.bits > 1) return false;
  out = StepResult{false, 1 - a.bits, 1};
  return true;
}

// AND (`isAnd`) or OR of `a` and `b` (their rows `wA` and `wB` wide). In multi-bit mode a one-bit
// operand is widened to the other's width, and operands of two other widths need the text path
// (which reports the widths); in one-bit mode a result above 1 (a decimal text of more than one
// bit) needs it.
inline bool numericAndOr(bool isAnd, const StepOperand& a, std::int32_t wA, const StepOperand& b,
                         std::int32_t wB, bool multiBit, StepResult& out) {
  if (multiBit) {
    if (!a.x && !b.x) {
      std::uint32_t nA = a.bits, nB = b.bits;
      std::int32_t width = wA;
      if (wA != wB) {
        if (wA == 1) {
          nA = nA != 0 ? widthMask(wB) : 0u;
          width = wB;
        } else if (wB == 1) {
          nB = nB != 0 ? widthMask(wA) : 0u;
        } else {
          return false;
        }
      }
      out = StepResult{false, isAnd ? (nA & nB) : (nA | nB), width};
      return true;
    }
    const std::uint32_t fill = isAnd ? 0u : 0xFFFFFFFFu;
    // An "X" never equals a run of digits; a number equals the fill in its own width.
    const auto isFill = [fill](const StepOperand& n, std::int32_t w) {
      return !n.x && n.bits == (fill & widthMask(w));
    };
    // Decided or not, the result is as wide as the wider operand.
    out = StepResult{!(isFill(b, wB) || isFill(a, wA)), fill, wA > wB ? wA : wB};
    return true;
  }
  if (!a.x && !b.x) {
    const std::uint32_t number = isAnd ? (a.bits & b.bits) : (a.bits | b.bits);
    if (number > 1) return false;
    out = StepResult{false, number, 1};
    return true;
  }
  const std::uint32_t dominant = isAnd ? 0u : 1u;
  if (stepOperandIsDigit(a, wA, dominant) || stepOperandIsDigit(b, wB, dominant)) {
    out = StepResult{false, dominant, 1};
  } else {
    out = StepResult{true, 0, 1};
  }
  return true;
}

}  // namespace kel
