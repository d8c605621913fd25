// Evaluator dispatch and the equation evaluator. The equation evaluator walks the compiled steps
// of a type (design/equation_compiler.h) over the connector-value register; the typed dispatch
// calls the evaluator families of simulation/evaluators_*.h and simulation/memory_eval.h.
#include "simulation/evaluator_dispatch.h"

#include <cstdint>
#include <string>
#include <utility>

#include "core/errors.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "platform/services.h"
#include "simulation/equation_step_rules.h"
#include "simulation/evaluation.h"
#include "simulation/evaluators_arith.h"
#include "simulation/evaluators_compare.h"
#include "simulation/evaluators_counters.h"
#include "simulation/evaluators_decoders.h"
#include "simulation/evaluators_generator.h"
#include "simulation/memory_eval.h"

namespace kel {
namespace {

constexpr char kEvaluatorDVA[] = "Simulacija_Obrada_TipFun_DVA";
constexpr char kEvaluatorTyped[] = "Simulacija_Obrada_TipFun_IdxFunVeciOd2";

enum class Op { kNot, kAnd, kOr, kInc, kDec, kEnd, kOther };

// Whether `text` equals `word` (upper case) in any letter case.
bool equalsUpper(const std::string& text, const char* word) {
  std::size_t i = 0;
  for (; word[i] != '\0'; ++i) {
    if (i >= text.size()) return false;
    char c = text[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != word[i]) return false;
  }
  return i == text.size();
}

Op opOf(const std::string& text) {
  // Quick rejection by length: every word is two or three letters.
  if (text.size() != 2 && text.size() != 3) return Op::kOther;
  // The first letter leaves one candidate word.
  switch (text[0]) {
    case 'N':
    case 'n':
      return equalsUpper(text, "NOT") ? Op::kNot : Op::kOther;
    case 'A':
    case 'a':
      return equalsUpper(text, "AND") ? Op::kAnd : Op::kOther;
    case 'O':
    case 'o':
      return equalsUpper(text, "OR") ? Op::kOr : Op::kOther;
    case 'I':
    case 'i':
      return equalsUpper(text, "INC") ? Op::kInc : Op::kOther;
    case 'D':
    case 'd':
      return equalsUpper(text, "DEC") ? Op::kDec : Op::kOther;
    case 'E':
    case 'e':
      return equalsUpper(text, "END") ? Op::kEnd : Op::kOther;
    default:
      return Op::kOther;  // "EXPAND-" steps and anything else do nothing
  }
}

// An operand as the steps read it: "Z" becomes all ones of its width.
void loadOperand(std::int32_t r, std::string& value, std::int32_t& width) {
  const ConnValue& row = globConnValues[r];
  width = row.width;
  if (isZ(row.value)) {
    numberToHex(0xFFFFFFFFu, width, value);
  } else {
    value = row.value;
  }
}

// Fn_Bin2Hex of `width` copies of one binary digit: all ones for "1", all zeros for "0",
// nothing for another character.
void repeatDigit(char digit, std::int32_t width, std::string& out) {
  if (digit == '1') {
    numberToHex(0xFFFFFFFFu, width, out);
  } else if (digit == '0') {
    numberToHex(0u, width, out);
  } else {
    out.clear();
  }
}

// Upper-case hexadecimal without leading zeros, padded with "0" on the left to `length`.
void hexPadded(std::uint32_t number, std::size_t length, std::string& out) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  char digits[8];
  int count = 0;
  do {
    digits[count++] = kHex[number & 0xFu];
    number >>= 4;
  } while (number != 0 && count < 8);
  out.clear();
  if (length > static_cast<std::size_t>(count))
    out.append(length - static_cast<std::size_t>(count), '0');
  while (count > 0) out += digits[--count];
}

// A text read as a decimal number equals 1 ("1", "01", "+1", "1.0"). A text that is no decimal
// number (a wider value's hexadecimal digits reaching a one-bit input, say) is not 1: the step
// gives zeros rather than ending the program.
bool decimalIsOne(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i < text.size() && text[i] == '+') ++i;
  double number = 0;
  bool digits = false, point = false;
  double scale = 1;
  for (; i < text.size() && text[i] != ' '; ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      digits = true;
      if (point) {
        scale /= 10;
        number += (c - '0') * scale;
      } else {
        number = number * 10 + (c - '0');
      }
    } else if ((c == '.' || c == ',') && !point) {
      point = true;
    } else {
      digits = false;
      break;
    }
  }
  return digits && number == 1;
}

// The message of a multi-bit AND or OR over two operands of different widths, neither of them 1
// bit; the computation goes on after it.
void reportWidthMismatch(const char* op, std::int16_t typeCode) {
  platform::services().messageBox(
      std::string("(") + op +
          ") - Razlicita sirina signala za TipObject = " + std::to_string(typeCode) + " !!!",
      platform::kOkOnly, kProgramName);
}

struct StepState {
  std::int16_t typeCode = 0;
  bool multiBit = false;
  std::string a, b, result;  // reused between steps (short values stay in place)
  std::int32_t wA = 0, wB = 0;
};

// "NOT": register operand 2 := complement of A.
void stepNot(StepState& s, const FunDetailsRecord& detail, const char*& step) {
  ConnValue& target = globConnValues[detail.Operand2];
  if (s.multiBit && s.wA != 1) {
    step = "[8.3]";
    if (isX(s.a)) {
      step = "[8.3.1]";
      target.value.assign(1, 'X');
    } else {
      step = "[8.3.2]";
      target.value = hexComplement(s.a, s.wA);
    }
    step = "[8.4]";
    target.width = static_cast<std::int16_t>(s.wA);
  } else {
    step = "[8.1]";
    if (isX(s.a)) {
      step = "[8.1.1]";
      target.value.assign(1, 'X');
    } else {
      step = "[8.1.2]";
      const std::int64_t number = 1 - static_cast<std::int64_t>(hexToNumber(s.a));
      target.value = std::to_string(number);
    }
    step = "[8.2]";
    target.width = 1;
  }
}

// "AND" (isAnd) or "OR": register result := A op B.
void stepAndOr(StepState& s, const FunDetailsRecord& detail, bool isAnd) {
  ConnValue& target = globConnValues[detail.Rezultat];
  const bool xA = isX(s.a), xB = isX(s.b);
  if (s.multiBit) {
    if (!xA && !xB) {
      if (s.wA != s.wB) {
        if (s.wA == 1) {
          const char digit = s.a.empty() ? ' ' : s.a[0];
          repeatDigit(digit, s.wB, s.a);
          s.wA = s.wB;
        } else if (s.wB == 1) {
          const char digit = s.b.empty() ? ' ' : s.b[0];
          repeatDigit(digit, s.wA, s.b);
          s.wB = s.wA;
        } else {
          reportWidthMismatch(isAnd ? "AND" : "OR", s.typeCode);
        }
      }
      const std::uint32_t numberA = hexToNumber(s.a), numberB = hexToNumber(s.b);
      const std::uint32_t number = isAnd ? (numberA & numberB) : (numberA | numberB);
      if (s.wA > 31 || s.wB > 31) {
        numberToHex(number, 32, s.result);  // eight digits
        if (s.result.size() < s.a.size()) s.result.insert(0, s.a.size() - s.result.size(), '0');
      } else {
        hexPadded(number, s.a.size(), s.result);
      }
      target.value = s.result;
      target.width = static_cast<std::int16_t>(s.wA);
      return;
    }
    // An "X" operand: a dominating operand (all zeros for AND, all ones for OR) decides.
    const std::uint32_t fill = isAnd ? 0u : 0xFFFFFFFFu;
    numberToHex(fill, s.wB, s.result);
    bool decided = s.b == s.result;
    if (!decided) {
      numberToHex(fill, s.wA, s.result);
      decided = s.a == s.result;
    }
    // Decided or not, the result is as wide as the wider operand.
    const std::int32_t m = s.wA > s.wB ? s.wA : s.wB;
    if (decided) {
      numberToHex(fill, m, target.value);
    } else {
      target.value.assign(1, 'X');
    }
    target.width = static_cast<std::int16_t>(m);
    return;
  }
  // Single-bit mode.
  if (!xA && !xB) {
    const std::uint32_t numberA = hexToNumber(s.a), numberB = hexToNumber(s.b);
    target.value = std::to_string(isAnd ? (numberB & numberA) : (numberB | numberA));
  } else if (s.a == (isAnd ? "0" : "1") || s.b == (isAnd ? "0" : "1")) {
    target.value.assign(1, isAnd ? '0' : '1');
  } else {
    target.value.assign(1, 'X');
  }
  target.width = 1;
}

// "INC" or "DEC": register result := B plus or minus 1 when A is 1, else all zeros; width wB.
// An "X" operand that the result depends on gives "X".
void stepIncDec(StepState& s, const FunDetailsRecord& detail, bool isInc) {
  ConnValue& target = globConnValues[detail.Rezultat];
  if (isX(s.a)) {
    target.value.assign(1, 'X');
  } else if (!decimalIsOne(s.a)) {
    numberToHex(0u, s.wB, target.value);
  } else if (isX(s.b)) {
    target.value.assign(1, 'X');
  } else {
    std::string& digits = s.result;
    digits = s.b;
    std::size_t pos = digits.size();
    bool reachedLeftmost = false;
    while (pos > 0) {
      --pos;
      if (pos == 0) reachedLeftmost = true;
      char& d = digits[pos];
      if (isInc) {
        if (d == 'F') {
          d = '0';
          continue;
        }
        d = d == '9' ? 'A' : static_cast<char>(d + 1);
      } else {
        if (d == '0') {
          d = 'F';
          continue;
        }
        d = d == 'A' ? '9' : static_cast<char>(d - 1);
      }
      break;
    }
    if (reachedLeftmost) {
      std::int32_t keep = s.wB - 4 * (static_cast<std::int32_t>(digits.size()) - 1);
      if (keep < 0) keep = 0;
      if (keep < 4) {
        const std::uint32_t leftmost = hexToNumber(std::string(1, digits[0])) & widthMask(keep);
        digits[0] = "0123456789ABCDEF"[leftmost];
      }
    }
    target.value = digits;
  }
  target.width = static_cast<std::int16_t>(s.wB);
}

// "END": register operand 2 (an output) := A, "X" or "Z" by the step's result code.
void stepEnd(StepState& s, const FunDetailsRecord& detail, const char*& step) {
  ConnValue& target = globConnValues[detail.Operand2];
  switch (detail.Rezultat) {
    case 1:
      step = isX(s.a) ? "[12.1.1]" : "[12.1.3]";
      target.value = s.a;
      break;
    case -1: {
      step = "[12.2]";
      const bool zeros =
          !s.a.empty() && s.a.size() <= 8 && s.a.find_first_not_of('0') == std::string::npos;
      if (!zeros) target.value.assign(1, 'X');
      break;
    }
    case -2:
      step = "[12.3]";
      if (s.a == "1") target.value.assign(1, 'Z');
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------------------------------------
// The numeric path of the steps. Within one evaluation each register row may carry its value as
// a number beside its text, valid while the row's mark equals the evaluation's mark. A row counts
// as a number only when its text is exactly the upper-case hexadecimal of that number in the
// row's width (1 to 32 bits), so that every text the steps would build from it is known; a "Z"
// reads as all ones, as the steps read it. Whatever else a row holds ("X" aside) leaves the step
// to the text path above, which writes the same texts as before.

enum class Kind : std::uint8_t { kNumber, kX, kOther };

struct NumericRow {
  std::uint32_t bits = 0;
  std::uint32_t mark = 0;  // the evaluation the number belongs to
  Kind kind = Kind::kOther;
};

CheckedArray<NumericRow, kConnValueRows + 1> gNumeric;
std::uint32_t gMark = 0;

// The number of a text of exactly the digits of `width`, or false.
bool canonicalNumber(const std::string& text, std::int32_t width, std::uint32_t& bits) {
  if (width < 1 || width > 32) return false;
  if (text.size() != static_cast<std::size_t>(hexDigitsOfWidth(width))) return false;
  std::uint32_t n = 0;
  bool lowerCase = false;
  for (const char c : text) {
    const std::uint32_t d = hexDigitOf(c);
    if (d > 0xF) return false;
    lowerCase |= c >= 'a';
    n = (n << 4) | d;
  }
  if (lowerCase) return false;  // the texts built from it would differ
  if (n > widthMask(width)) return false;
  bits = n;
  return true;
}

// Row r as the steps read it.
const NumericRow& operandOf(std::int32_t r) {
  NumericRow& n = gNumeric[r];
  if (n.mark == gMark) return n;
  const ConnValue& row = std::as_const(globConnValues)[r];
  n.mark = gMark;
  if (isX(row.value)) {
    n.kind = Kind::kX;
  } else if (isZ(row.value)) {
    const bool fits = row.width >= 1 && row.width <= 32;
    n.kind = fits ? Kind::kNumber : Kind::kOther;
    n.bits = widthMask(row.width);
  } else {
    n.kind = canonicalNumber(row.value, row.width, n.bits) ? Kind::kNumber : Kind::kOther;
  }
  return n;
}

// Stores `bits` in row r as hexadecimal of `width` and sets the row's width.
void storeNumber(std::int32_t r, std::uint32_t bits, std::int32_t width) {
  ConnValue& row = globConnValues[r];
  row.width = static_cast<std::int16_t>(width);
  numberToHex(bits, width, row.value);
  NumericRow& n = gNumeric[r];
  n.mark = gMark;
  n.bits = bits & widthMask(width);
  n.kind = (width >= 1 && width <= 32) ? Kind::kNumber : Kind::kOther;
}
void storeX(std::int32_t r, std::int32_t width) {
  ConnValue& row = globConnValues[r];
  row.width = static_cast<std::int16_t>(width);
  row.value.assign(1, 'X');
  NumericRow& n = gNumeric[r];
  n.mark = gMark;
  n.kind = Kind::kX;
}
inline bool isRow(std::int32_t r) { return r >= 0 && r <= kConnValueRows; }
// Row r's text was written by the text path: read it again when needed.
inline void forget(std::int32_t r) {
  if (isRow(r)) gNumeric[r].mark = 0;
}

// Writes a step's result to row r.
inline void storeResult(std::int32_t r, const StepResult& result) {
  if (result.x) {
    storeX(r, result.width);
  } else {
    storeNumber(r, result.bits, result.width);
  }
}

// One step on the numeric path; false when the step needs the text path.
bool numericStep(Op op, const FunDetailsRecord& detail, bool multiBit) {
  // A row outside the register fails on the text path, which names the step.
  if (!isRow(detail.Operand1) || !isRow(detail.Operand2)) return false;
  if ((op == Op::kAnd || op == Op::kOr) && !isRow(detail.Rezultat)) return false;
  const NumericRow a = operandOf(detail.Operand1);
  if (a.kind == Kind::kOther) return false;
  const std::int32_t wA = std::as_const(globConnValues)[detail.Operand1].width;
  const StepOperand numberA{a.kind == Kind::kX, a.bits};
  StepResult result;
  switch (op) {
    case Op::kNot:
      if (!numericNot(numberA, wA, multiBit, result)) return false;
      storeResult(detail.Operand2, result);
      return true;
    case Op::kAnd:
    case Op::kOr: {
      const NumericRow b = operandOf(detail.Operand2);
      if (b.kind == Kind::kOther) return false;
      const std::int32_t wB = std::as_const(globConnValues)[detail.Operand2].width;
      const StepOperand numberB{b.kind == Kind::kX, b.bits};
      if (!numericAndOr(op == Op::kAnd, numberA, wA, numberB, wB, multiBit, result)) return false;
      storeResult(detail.Rezultat, result);
      return true;
    }
    case Op::kEnd: {
      const std::int32_t target = detail.Operand2;
      ConnValue& row = globConnValues[target];
      switch (detail.Rezultat) {
        case 1:
          if (a.kind == Kind::kX) {
            row.value.assign(1, 'X');
          } else {
            numberToHex(a.bits, wA, row.value);
          }
          break;
        case -1:
          if (!(a.kind == Kind::kNumber && a.bits == 0)) row.value.assign(1, 'X');
          break;
        case -2:
          if (stepOperandIsDigit(numberA, wA, 1)) row.value.assign(1, 'Z');
          break;
        default:
          break;
      }
      forget(target);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

void Simulacija_Obrada_TipFun_DVA(std::int16_t typeCode, std::int16_t functionRow,
                                  std::int32_t objectIdx) {
  const char* step = "[1]";
  guardedEvaluator(kEvaluatorDVA, step, objectIdx, [&] {
    SimulacijaPripremaVrednostiSignala(typeCode, objectIdx, -1);
    step = "[2]";
    if (skipUnchangedObject(objectIdx)) {
      step = "[3]";
      return;
    }
    static StepState s;  // reused: the operand texts keep their storage
    s.typeCode = typeCode;
    s.multiBit = std::as_const(T_Object)[objectIdx].ExpandConn != 0;
    if (++gMark == 0) {  // a new mark for this evaluation's numbers
      for (std::int32_t r = 1; r <= kConnValueRows; ++r) gNumeric[r].mark = 0;
      gMark = 1;
    }
    const FunctionRecord& function = std::as_const(T_Function)[functionRow];
    if (function.ID_T_FunDetails_od > 0) {
      for (std::int32_t d = function.ID_T_FunDetails_od; d <= function.ID_T_FunDetails_do; ++d) {
        step = "[4]";
        const FunDetailsRecord& detail = std::as_const(T_FunDetails)[d];
        const Op op = opOf(detail.Oper);
        if (op == Op::kOther) continue;
        step = "[5]";
        if (numericStep(op, detail, s.multiBit)) continue;
        loadOperand(detail.Operand1, s.a, s.wA);
        if (op == Op::kAnd || op == Op::kOr || op == Op::kInc || op == Op::kDec) {
          step = "[6]";
          loadOperand(detail.Operand2, s.b, s.wB);
        }
        step = "[7]";
        switch (op) {
          case Op::kNot:
            step = "[8]";
            stepNot(s, detail, step);
            break;
          case Op::kAnd:
            step = "[9]";
            stepAndOr(s, detail, true);
            break;
          case Op::kOr:
            step = "[10]";
            stepAndOr(s, detail, false);
            break;
          case Op::kInc:
          case Op::kDec:
            step = "[11]";
            stepIncDec(s, detail, op == Op::kInc);
            break;
          case Op::kEnd:
            step = "[12]";
            stepEnd(s, detail, step);
            break;
          case Op::kOther:
            break;
        }
        forget(op == Op::kNot || op == Op::kEnd ? detail.Operand2 : detail.Rezultat);
      }
    }
    step = "[13]";
    SimulacijaFormiranjeIzlaza(objectIdx, -1);
  });
}

void Simulacija_Obrada_TipFun_IdxFunVeciOd2(std::int16_t typeCode, std::int16_t /*functionRow*/,
                                            std::int32_t objectIdx) {
  guardedEvaluator(kEvaluatorTyped, "[1]", objectIdx, [&] {
    switch (typeCode) {
      case 6:
        Simulacija_Obrada_TipFun_Generator(objectIdx);
        break;
      case 7:
        Simulacija_Obrada_TipFun_Memorija(objectIdx);
        break;
      case 9:
        Simulacija_Obrada_TipFun_SpTriStateUP2011(objectIdx);
        break;
      case 115:
      case 116:
      case 141:
      case 142:
      case 152:
      case 156:
        Simulacija_Obrada_TipFun_K_CDp(objectIdx);
        break;
      case 117:
      case 118:
      case 143:
      case 144:
      case 151:
      case 155:
        Simulacija_Obrada_TipFun_K_DC(objectIdx);
        break;
      case 123:
      case 2115:
        Simulacija_Obrada_TipFun_K_SHIFT(objectIdx);
        break;
      case 124:
      case 2116:
        Simulacija_Obrada_TipFun_K_IncDec(objectIdx);
        break;
      case 125:
        Simulacija_Obrada_TipFun_K_ADD(objectIdx);
        break;
      case 126:
        Simulacija_Obrada_TipFun_K_CMP(objectIdx);
        break;
      case 127:
        Simulacija_Obrada_TipFun_K_ALU(objectIdx);
        break;
      case 128:
        Simulacija_Obrada_TipFun_K_CG4(objectIdx);
        break;
      case 133:
      case 134:
      case 135:
      case 136:
        Simulacija_Obrada_TipFun_K_GroupAndNandOrNor(objectIdx, typeCode);
        break;
      default:
        break;
    }
  });
}

}  // namespace kel
