// Tier: compiled rows, general form. Takes a function row's steps; gives a program run on register
//   rows with widths and letters.
// Stands for the equation evaluator's numeric path (simulation/evaluator_dispatch.cpp).
// Proved equal by ChangeDrivenTickTest (tests/simulation/golden_trace_test.cpp); CompiledSteps
//   (tests/simulation/evaluation_dispatch_test.cpp).
//
// The equation compiler and the general form of the compiled steps: a function row's steps read
// once into a program, run with the widths and letters of every register row as the equation
// evaluator's numeric path (simulation/evaluator_dispatch.cpp) would hold them, by the same rules
// (simulation/equation_step_rules.h), and the typed adder and comparator on those rows.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "core/type_codes.h"
#include "simulation/compiled/compiled_internal.h"
#include "simulation/equation_step_rules.h"
#include "simulation/evaluation.h"
#include "simulation/evaluators_decoders.h"
#include "simulation/packed/packed_arith.h"
#include "simulation/packed/packed_shifters.h"
#include "simulation/packed/packed_values.h"
#include "simulation/tick_schedule.h"

namespace kel::compiled {

// The operator of a step text as the evaluator reads it; -2 for text the evaluator passes over.
int opCode(const std::string& text) {
  if (text.size() != 2 && text.size() != 3) return -2;
  std::string upper = text;
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (upper == "NOT") return static_cast<int>(StepOp::kNot);
  if (upper == "AND") return static_cast<int>(StepOp::kAnd);
  if (upper == "OR") return static_cast<int>(StepOp::kOr);
  if (upper == "END") return static_cast<int>(StepOp::kEnd);
  if (upper == "INC") return static_cast<int>(StepOp::kInc);
  if (upper == "DEC") return static_cast<int>(StepOp::kDec);
  return -2;
}

// Compiles the steps of a function row; unusable when a step reads a row that neither the input
// preparation nor an earlier step has written.
void compile(Program& program, std::int16_t functionRow, std::int32_t rows) {
  program.built = true;
  program.usable = false;
  program.rows = rows;
  program.steps.clear();
  if (rows < 1 || rows > kConnValueRows) return;
  const FunctionRecord& function = std::as_const(T_Function)[functionRow];
  if (function.ID_T_FunDetails_od <= 0) {
    program.usable = true;
    return;
  }
  std::vector<bool> written(static_cast<std::size_t>(kConnValueRows) + 1, false);
  for (std::int32_t r = 1; r <= rows; ++r) written[static_cast<std::size_t>(r)] = true;
  const auto valid = [](std::int32_t r) { return r >= 1 && r <= kConnValueRows; };
  for (std::int32_t d = function.ID_T_FunDetails_od; d <= function.ID_T_FunDetails_do; ++d) {
    if (!T_FunDetails.inRange(d)) return;
    const FunDetailsRecord& detail = std::as_const(T_FunDetails)[d];
    const int code = opCode(detail.Oper);
    if (code == -2) continue;
    Step step;
    step.op = static_cast<StepOp>(code);
    step.a = detail.Operand1;
    if (!valid(step.a) || !written[static_cast<std::size_t>(step.a)]) return;
    if (step.op == StepOp::kAnd || step.op == StepOp::kOr || step.op == StepOp::kInc ||
        step.op == StepOp::kDec) {
      step.b = detail.Operand2;
      step.target = detail.Rezultat;
      if (!valid(step.b) || !written[static_cast<std::size_t>(step.b)]) return;
    } else {
      step.target = detail.Operand2;
      step.endCode = detail.Rezultat;
    }
    if (!valid(step.target)) return;
    // END writes only for its codes; a row it leaves as it was must have been written.
    if (step.op != StepOp::kEnd || step.endCode == 1)
      written[static_cast<std::size_t>(step.target)] = true;
    else if (!written[static_cast<std::size_t>(step.target)])
      return;
    program.steps.push_back(step);
  }
  program.usable = true;
}

// The value an open or "Z" input (or an inverted one) reads as: `digit` repeated; false when the
// digit is neither 0 nor 1 (the text would be empty).
bool fill(const std::string& digit, std::int32_t width, Row& row) {
  if (digit.size() != 1 || (digit[0] != '1' && digit[0] != '0')) return false;
  if (width < 1 || width > 32) return false;
  setNumber(row, digit[0] == '1' ? 0xFFFFFFFFu : 0u, width);
  return true;
}

// The complement through an inversion circle of a row read from a text (fn_SignalNot): "X"
// stays, "Z" reads as the inverted fill, a number is complemented in its width.
bool invert(Row& row) {
  if (row.kind == Kind::kX) return true;
  if (row.kind == Kind::kZ) return fill(globZInputValueNot, row.width, row);
  if (row.textWidth == row.width) {
    setNumber(row, ~row.bits, row.width);
    return true;
  }
  PackedValue complement;
  if (!outputPiece(row, true, complement)) return false;
  setLooseNumber(row, complement.bits, complement.digits, row.width);
  return true;
}

bool complementPiece(std::uint32_t value, std::int32_t digits, std::int32_t width,
                     PackedValue& out) {
  if (width < 1 || width > 32 || digits < 0 || digits > 8) return false;
  const std::int64_t difference =
      static_cast<std::int64_t>(widthMask(width)) - static_cast<std::int64_t>(value);
  std::uint32_t number;
  std::int32_t count;
  if (width > 31) {
    number = difference < 0 ? 0u : static_cast<std::uint32_t>(difference);
    count = 8;
  } else {
    number = static_cast<std::uint32_t>(difference);  // two's complement when negative
    count = 1;
    while (count < 8 && (number >> (4 * count)) != 0) ++count;
  }
  out = packedNumber(number, std::max(digits, count));
  return true;
}

bool readLooseStored(const ObjectPlan& plan, std::int32_t k, const PackedValue& v,
                     std::int32_t width, bool circle, Row& row) {
  if (v.kind != PackedKind::kNumber || width < 1 || width > 32) return false;
  if (plan.form == kCompiledCoding || plan.form == kCompiledAdder ||
      plan.form == kCompiledComparator) {
    if (circle) return false;
    setNumber(row, v.bits, width);
    return true;
  }
  if (plan.form != kCompiledSteps) return false;
  // The pieces of an object's outputs join to its stored text: the evaluator cuts every output
  // but the last by its width's digits, so a piece of other digits before the last is not what it
  // would read.
  const bool last = k == plan.nIn + plan.nOut;
  if (plan.packed && !last && v.digits != hexDigitsOfWidth(width)) return false;
  setLooseNumber(row, v.bits, v.digits, width);
  return !circle || invert(row);
}

bool readLooseStepInput(const ObjectPlan& plan, const PackedValue& v, std::int32_t width,
                        Row& row) {
  if ((plan.form != kCompiledSteps && plan.form != kCompiledAdder &&
       plan.form != kCompiledComparator) ||
      v.kind != PackedKind::kNumber || width < 1 || width > 32)
    return false;
  setLooseNumber(row, v.bits, v.digits, width);
  return true;
}

bool readLooseShifterInput(const ObjectPlan& plan, std::int32_t k, const PackedValue& v,
                           std::int32_t width, Row& row) {
  if (plan.form != kCompiledShifter || v.kind != PackedKind::kNumber || width < 1 || width > 32)
    return false;
  const bool bit = k < static_cast<std::int32_t>(kShiftData);  // the evaluator tests the text
  setNumber(row, bit ? (v.digits == 1 && v.bits == 1 ? 1u : 0u) : v.bits, width);
  return true;
}

bool readLooseCodingInput(const ObjectPlan& plan, std::int32_t k, const PackedValue& v,
                          std::int32_t width, Row& row) {
  if (plan.form != kCompiledCoding || v.kind != PackedKind::kNumber || width < 1 || width > 32)
    return false;
  if (k < plan.nIn) {
    setNumber(row, v.bits, width);
  } else {
    if (codingGroupForm(plan.typeCode)) return false;
    setLooseNumber(row, v.bits, v.digits, width);
  }
  return true;
}

// A row as the steps read it (the numeric path's operand): false where the text path is needed.
bool operand(const Row& row, StepOperand& out) {
  out.x = row.kind == Kind::kX;
  if (out.x) return true;
  if (row.width < 1 || row.width > 32) return false;
  if (row.kind == Kind::kZ) {
    out.bits = widthMask(row.width);
    return true;
  }
  if (row.lower) return false;
  if (hexDigitsOfWidth(row.textWidth) != hexDigitsOfWidth(row.width)) return false;
  if (row.bits > widthMask(row.width)) return false;
  out.bits = row.bits;
  return true;
}

// A row as the steps' text path reads it where it is a number of other digits than its width (or
// above it): the number of its text and the text's digits; "X" as such, "Z" as all ones of its
// width. False where the row is none of these (or its width is out of range). An empty text has
// no digits and reads as 0; `lower`: the text has lower-case digits.
struct TextOperand {
  bool x = false;
  bool lower = false;
  std::uint32_t bits = 0;
  std::int32_t digits = 0;
};
bool textOperand(const Row& row, TextOperand& out) {
  if (row.width < 1 || row.width > 32) return false;
  out.x = row.kind == Kind::kX;
  if (out.x) return true;
  if (row.kind == Kind::kZ) {
    out.bits = widthMask(row.width);
    out.digits = hexDigitsOfWidth(row.width);
    return true;
  }
  out.digits = hexDigitsOfWidth(row.textWidth);
  if (out.digits < 0 || out.digits > 8) return false;
  out.bits = row.bits & widthMask(row.textWidth);
  out.lower = row.lower;
  return true;
}
inline bool textIsDigit(const TextOperand& n, std::uint32_t digit) {
  return !n.x && n.digits == 1 && n.bits == digit;
}
inline std::int32_t significantDigits(std::uint32_t number) {
  std::int32_t count = 1;
  while (count < 8 && (number >> (4 * count)) != 0) ++count;
  return count;
}

// A step whose operand is a number of other digits than its width, as the evaluator's text path
// computes it: a multi-bit NOT as the text's complement, a multi-bit AND or OR of equally wide
// rows padded to A's text (all eight digits at 32 bits), a one-bit AND or OR as the decimal text
// of the numbers, an "X" operand decided only by a text that is the fill of its width, END copying
// the text. False where the text path widens a one-bit text, reports the widths, writes a text of
// no packed shape, copies lower-case digits, or increments (left to it).
bool runLoose(const Step& step, bool multiBit) {
  const Row& rowA = globCompiled.rows[static_cast<std::size_t>(step.a)];
  TextOperand a;
  if (!textOperand(rowA, a)) return false;
  const std::int32_t wA = rowA.width;
  Row& target = globCompiled.rows[static_cast<std::size_t>(step.target)];
  switch (step.op) {
    case StepOp::kNot:
      if (multiBit && wA != 1) {
        if (a.x) {
          setX(target, wA);
          return true;
        }
        PackedValue complement;
        if (!complementPiece(a.bits, a.digits, wA, complement)) return false;
        setLooseNumber(target, complement.bits, complement.digits, wA);
        return true;
      }
      if (a.x) {
        setX(target, 1);
      } else {
        if (a.bits > 1) return false;  // a decimal text below zero
        setNumber(target, 1 - a.bits, 1);
      }
      return true;
    case StepOp::kAnd:
    case StepOp::kOr: {
      const bool isAnd = step.op == StepOp::kAnd;
      const Row& rowB = globCompiled.rows[static_cast<std::size_t>(step.b)];
      TextOperand b;
      if (!textOperand(rowB, b)) return false;
      const std::int32_t wB = rowB.width;
      if (multiBit) {
        if (!a.x && !b.x) {
          // A one-bit operand widened to the other's width by its digit: its text must be that
          // digit.
          std::int32_t width = wA;
          if (wA != wB) {
            TextOperand& narrow = wA == 1 ? a : b;
            if ((wA != 1 && wB != 1) || narrow.digits != 1 || narrow.bits > 1) return false;
            width = wA == 1 ? wB : wA;
            narrow.bits = narrow.bits != 0 ? widthMask(width) : 0u;
            narrow.digits = hexDigitsOfWidth(width);
          }
          const std::uint32_t number = isAnd ? (a.bits & b.bits) : (a.bits | b.bits);
          const std::int32_t digits =
              width > 31 ? 8 : std::max(a.digits, significantDigits(number));
          setLooseNumber(target, number, digits, width);
          return true;
        }
        // Decided by an operand whose text is the dominating fill in its width.
        const std::uint32_t fill = isAnd ? 0u : 0xFFFFFFFFu;
        const auto isFill = [fill](const TextOperand& n, std::int32_t w) {
          return !n.x && !n.lower && n.digits == hexDigitsOfWidth(w) &&
                 n.bits == (fill & widthMask(w));
        };
        if (isFill(b, wB) || isFill(a, wA)) {
          setNumber(target, fill, std::max(wA, wB));
        } else {
          setX(target, 1);
        }
        return true;
      }
      if (!a.x && !b.x) {
        // The decimal text of the result, read as digits.
        std::uint32_t number = isAnd ? (a.bits & b.bits) : (a.bits | b.bits);
        if (number > 99999999u) return false;
        std::uint32_t text = 0;
        std::int32_t digits = 0;
        do {
          text |= (number % 10) << (4 * digits);
          number /= 10;
          ++digits;
        } while (number != 0);
        setLooseNumber(target, text, digits, 1);
        return true;
      }
      const std::uint32_t dominant = isAnd ? 0u : 1u;
      if (textIsDigit(a, dominant) || textIsDigit(b, dominant)) {
        setNumber(target, dominant, 1);
      } else {
        setX(target, 1);
      }
      return true;
    }
    case StepOp::kEnd:
      switch (step.endCode) {
        case 1:
          if (a.x) {
            target.kind = Kind::kX;
          } else {
            if (a.lower) return false;
            setLooseNumber(target, a.bits, a.digits, target.width);
          }
          return true;
        case -1:
          // (Zeros are at least one digit.)
          if (a.x || a.bits != 0 || a.digits == 0) target.kind = Kind::kX;
          return true;
        case -2:
          if (textIsDigit(a, 1)) target.kind = Kind::kZ;
          return true;
        default:
          return true;
      }
    case StepOp::kInc:
    case StepOp::kDec: {
      // B's text plus or minus 1 digit by digit, its leftmost digit cut to what B's width leaves
      // of it where the carry reaches it; zero in B's width when A's decimal text is not 1.
      const Row& rowB = globCompiled.rows[static_cast<std::size_t>(step.b)];
      TextOperand b;
      if (!textOperand(rowB, b)) return false;
      const std::int32_t wB = rowB.width;
      if (a.x) {
        setX(target, wB);
        return true;
      }
      for (std::int32_t d = 0; d < a.digits; ++d)
        if (((a.bits >> (4 * d)) & 0xFu) > 9) return false;  // no decimal number: it fails
      if (a.bits != 1) {
        setNumber(target, 0, wB);
      } else if (b.x) {
        setX(target, wB);
      } else {
        if (b.lower || b.digits < 1) return false;
        const std::int32_t d = b.digits;
        const std::uint32_t all = d >= 8 ? 0xFFFFFFFFu : (1u << (4 * d)) - 1u;
        const bool inc = step.op == StepOp::kInc;
        std::uint32_t number = (inc ? b.bits + 1u : b.bits - 1u) & all;
        // The carry or borrow reaches the leftmost digit when every digit right of it rolls over.
        const std::uint32_t lower = (1u << (4 * (d - 1))) - 1u;
        if ((b.bits & lower) == (inc ? lower : 0u)) {
          std::int32_t keep = wB - 4 * (d - 1);
          if (keep < 0) keep = 0;
          if (keep < 4) {
            const std::int32_t shift = 4 * (d - 1);
            const std::uint32_t top = ((number >> shift) & 0xFu) & widthMask(keep);
            number = (number & lower) | (top << shift);
          }
        }
        setLooseNumber(target, number, d, wB);
      }
      return true;
    }
    default:
      return false;
  }
}

// Writes a step's result to its target row.
inline void setResult(Row& target, const StepResult& result) {
  if (result.x) {
    setX(target, result.width);
  } else {
    setNumber(target, result.bits, result.width);
  }
}

// Runs one step; false where the evaluator would take its text path.
bool run(const Step& step, bool multiBit) {
  StepOperand a;
  if (!operand(globCompiled.rows[static_cast<std::size_t>(step.a)], a))
    return runLoose(step, multiBit);
  const std::int32_t wA = globCompiled.rows[static_cast<std::size_t>(step.a)].width;
  Row& target = globCompiled.rows[static_cast<std::size_t>(step.target)];
  StepResult result;
  switch (step.op) {
    case StepOp::kNot:
      if (!numericNot(a, wA, multiBit, result)) return false;
      setResult(target, result);
      return true;
    case StepOp::kAnd:
    case StepOp::kOr: {
      StepOperand b;
      if (!operand(globCompiled.rows[static_cast<std::size_t>(step.b)], b))
        return runLoose(step, multiBit);
      const std::int32_t wB = globCompiled.rows[static_cast<std::size_t>(step.b)].width;
      if (!numericAndOr(step.op == StepOp::kAnd, a, wA, b, wB, multiBit, result)) return false;
      setResult(target, result);
      return true;
    }
    case StepOp::kInc:
    case StepOp::kDec: {
      // Row B plus or minus 1 in B's width when A reads as the decimal number 1, else zero; "X"
      // where an operand it needs is "X". A is read as a decimal text: its digits must all be 0
      // to 9 (a letter digit fails on the text path, which reports it).
      StepOperand b;
      if (!operand(globCompiled.rows[static_cast<std::size_t>(step.b)], b))
        return runLoose(step, multiBit);
      const std::int32_t wB = globCompiled.rows[static_cast<std::size_t>(step.b)].width;
      if (a.x) {
        setX(target, wB);
        return true;
      }
      for (std::uint32_t bits = a.bits, d = 0; d < static_cast<std::uint32_t>(hexDigitsOfWidth(wA));
           ++d, bits >>= 4)
        if ((bits & 0xFu) > 9) return false;
      if (a.bits != 1) {
        setNumber(target, 0, wB);
      } else if (b.x) {
        setX(target, wB);
      } else {
        setNumber(target, step.op == StepOp::kInc ? b.bits + 1u : b.bits - 1u, wB);
      }
      return true;
    }
    case StepOp::kEnd:
      switch (step.endCode) {
        case 1:
          // The text of A in A's width, the row keeping its own width.
          if (a.x) {
            target.kind = Kind::kX;
          } else {
            if (wA < 1 || wA > 32) return false;
            target.kind = Kind::kNumber;
            target.bits = a.bits & widthMask(wA);
            target.textWidth = static_cast<std::int16_t>(wA);
            target.lower = false;
          }
          return true;
        case -1:
          if (!(!a.x && a.bits == 0)) target.kind = Kind::kX;
          return true;
        case -2:
          if (stepOperandIsDigit(a, wA, 1)) target.kind = Kind::kZ;
          return true;
        default:
          return true;
      }
  }
  return false;
}

// K-ADD on the rows: carry in, A, B; carry out and sum. Any "X" operand makes both outputs "X";
// else the sum in A's width and the carry out of it.
bool add() {
  Row& carryIn = globCompiled.rows[kAddCarryIn];
  Row& a = globCompiled.rows[kAddA];
  Row& b = globCompiled.rows[kAddB];
  Row& carryOut = globCompiled.rows[kAddCn];
  Row& sum = globCompiled.rows[kAddSum];
  if (carryIn.kind == Kind::kX || a.kind == Kind::kX || b.kind == Kind::kX) {
    carryOut.kind = Kind::kX;
    sum.kind = Kind::kX;
    return true;
  }
  // The rows are numbers here (inputs are read as numbers or "X"); a number's text is its
  // digits in its text width, read back in the row's width.
  if (carryIn.kind != Kind::kNumber || a.kind != Kind::kNumber || b.kind != Kind::kNumber)
    return false;
  const std::int32_t width = a.width;
  if (width < 1 || width > 32) return false;
  const std::uint64_t mask = widthMask(width);
  const std::uint64_t total =
      std::uint64_t{a.bits & widthMask(a.width)} +
      (std::uint64_t{b.bits & widthMask(b.width)} & mask) +
      (hexDigitsOfWidth(carryIn.textWidth) == 1 && carryIn.bits == 1 ? 1u : 0u);
  carryOut.kind = Kind::kNumber;
  carryOut.bits = ((total >> width) & 1u) != 0 ? 1u : 0u;
  carryOut.textWidth = 1;
  sum.kind = Kind::kNumber;
  sum.bits = static_cast<std::uint32_t>(total & mask);
  sum.textWidth = static_cast<std::int16_t>(width);
  return true;
}

// K-CMP on the rows: cascade inputs, A, B; greater, equal, less. Any "X" input makes the three
// outputs "X"; else A and B in A's width decide where they differ, the cascade inputs (each 1
// exactly when its text is "1") where they are equal.
bool compare() {
  for (std::size_t k = kCmpGreaterIn; k <= kCmpB; ++k)
    if (globCompiled.rows[k].kind == Kind::kX) {
      for (std::size_t o = kCmpGreater; o <= kCmpOut; ++o) globCompiled.rows[o].kind = Kind::kX;
      return true;
    }
  for (std::size_t k = kCmpGreaterIn; k <= kCmpB; ++k)
    if (globCompiled.rows[k].kind != Kind::kNumber) return false;
  const Row& a = globCompiled.rows[kCmpA];
  const Row& b = globCompiled.rows[kCmpB];
  if (a.width < 1 || a.width > 32) return false;
  std::uint32_t out[3];
  for (std::size_t k = 0; k < 3; ++k) {
    const Row& cascade = globCompiled.rows[kCmpGreaterIn + k];
    out[k] = hexDigitsOfWidth(cascade.textWidth) == 1 && cascade.bits == 1 ? 1u : 0u;
  }
  const std::uint32_t mask = widthMask(a.width);
  const std::uint32_t numberA = a.bits & widthMask(a.width) & mask;
  const std::uint32_t numberB = b.bits & widthMask(b.width) & mask;
  if (numberA != numberB) {
    out[0] = numberA > numberB ? 1u : 0u;
    out[1] = 0;
    out[2] = numberA < numberB ? 1u : 0u;
  }
  for (std::size_t k = 0; k < 3; ++k) {
    Row& row = globCompiled.rows[kCmpGreater + k];
    row.kind = Kind::kNumber;
    row.bits = out[k];
    row.textWidth = 1;
  }
  return true;
}

// The rows' numbers and which of rows 1..n are "X" (bit k - 1 for row k).
std::uint32_t unknownRows(std::uint32_t* r, std::int32_t n) {
  std::uint32_t unknown = 0;
  for (std::int32_t k = 1; k <= n; ++k) {
    const Row& row = globCompiled.rows[static_cast<std::size_t>(k)];
    if (row.kind == Kind::kX) unknown |= 1u << (k - 1);
    r[k] = row.kind == Kind::kNumber ? row.bits : 0u;
  }
  return unknown;
}

// Output rows from..to as the numbers `r` (text width `textWidth`) or "X" where `unknown` says.
void setOutputRows(const std::uint32_t* r, std::uint32_t unknown, std::size_t from, std::size_t to,
                   std::int16_t textWidth) {
  for (std::size_t k = from; k <= to; ++k) {
    Row& row = globCompiled.rows[k];
    if ((unknown >> (k - 1) & 1u) != 0) {
      row.kind = Kind::kX;
    } else {
      row.kind = Kind::kNumber;
      row.bits = r[k];
      row.textWidth = textWidth;
    }
  }
}

int countRows(const ObjectPlan& plan) {
  std::uint32_t r[kCountResult + 1];
  const std::uint32_t unknown = unknownRows(r, static_cast<std::int32_t>(kCountResult));
  const Row& present = globCompiled.rows[kCountResult];
  const std::int16_t width = present.width;
  const int outcome =
      packedCountWithUnknowns(r, unknown, plan.counter, present.kind == Kind::kNumber, width);
  if (outcome == kCountUnknown) {
    setOutputRows(r, ~0u, kCountCarry, kCountResult, 1);
  } else if (outcome == kCountKept || outcome == kCountNumber) {
    setOutputRows(r, 0, kCountCarry, kCountBorrow, 1);
    if (outcome == kCountNumber) setOutputRows(r, 0, kCountResult, kCountResult, width);
  }
  return outcome;
}

void computeTypedRows(const ObjectPlan& plan) {
  std::uint32_t r[kCgOutLast + 1];
  if (plan.form == kCompiledAlu) {
    const std::uint32_t unknown = unknownRows(r, static_cast<std::int32_t>(kAluB));
    const std::int16_t width = globCompiled.rows[kAluA].width;
    const std::uint32_t out = packedAluWithUnknowns(r, unknown, width);
    setOutputRows(r, out, kAluCn, kAluCn + 1, 1);
    setOutputRows(r, out, kAluResult, kAluResult, width);
  } else if (plan.form == kCompiledCarryGenerator) {
    const std::uint32_t unknown = unknownRows(r, static_cast<std::int32_t>(kCgCin));
    const std::int16_t lanes = globCompiled.rows[1].width;
    const std::uint32_t out = packedCarriesWithUnknowns(r, unknown, lanes);
    setOutputRows(r, out, kCgOutP, kCgOutLast, lanes);
  } else if (plan.form == kCompiledGroupGate) {
    const std::uint32_t unknown = unknownRows(r, 1);
    const std::uint32_t out = packedGroupWithUnknowns(r, unknown, plan.typeCode - kTypeGroupAnd,
                                                      globCompiled.rows[1].width);
    setOutputRows(r, out, 2, 2, 1);
  }
}

}  // namespace kel::compiled
