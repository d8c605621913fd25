// Compiled equation steps (see compiled_equations.h). The rules are those of the equation
// evaluator's numeric path (simulation/evaluator_dispatch.cpp) and of the evaluator input and
// output (simulation/evaluator_io.cpp), restated over numbers; whatever would take the text path
// there answers false here.
#include "simulation/compiled_equations.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "core/type_codes.h"
#include "simulation/evaluation.h"

namespace kel {

namespace {

enum class StepOp : std::uint8_t { kNot, kAnd, kOr, kEnd };

// K-ADD: its type code and connector rows.
constexpr std::size_t kAddCarryIn = 1;
constexpr std::size_t kAddA = 2;
constexpr std::size_t kAddB = 3;
constexpr std::size_t kAddCn = 4;
constexpr std::size_t kAddSum = 5;

struct Step {
  StepOp op = StepOp::kEnd;
  std::int16_t a = 0;        // operand 1
  std::int16_t b = 0;        // operand 2 (AND, OR)
  std::int16_t target = 0;   // the row written
  std::int16_t endCode = 0;  // END: 1 copy, -1 "X" unless zero, -2 "Z" when one
};

struct Program {
  bool built = false;
  bool usable = false;
  std::int32_t rows = 0;  // inputs and outputs of the type (rows 1..rows)
  std::vector<Step> steps;
};

// Per function row and multi-bit mode: index 2 * row + multiBit.
std::vector<Program> gPrograms;

// The operator of a step text as the evaluator reads it; -1 for INC/DEC (not compiled), -2 for
// text the evaluator passes over.
int opCode(const std::string& text) {
  if (text.size() != 2 && text.size() != 3) return -2;
  std::string upper = text;
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (upper == "NOT") return static_cast<int>(StepOp::kNot);
  if (upper == "AND") return static_cast<int>(StepOp::kAnd);
  if (upper == "OR") return static_cast<int>(StepOp::kOr);
  if (upper == "END") return static_cast<int>(StepOp::kEnd);
  if (upper == "INC" || upper == "DEC") return -1;
  return -2;
}

// Compiles the steps of a function row; unusable when a step needs the text path always (INC,
// DEC) or reads a row that neither the input preparation nor an earlier step has written.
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
    if (code == -1) return;
    Step step;
    step.op = static_cast<StepOp>(code);
    step.a = detail.Operand1;
    if (!valid(step.a) || !written[static_cast<std::size_t>(step.a)]) return;
    if (step.op == StepOp::kAnd || step.op == StepOp::kOr) {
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

enum class Kind : std::uint8_t { kNumber, kX, kZ };

// One register row: its value as the evaluator's text would hold it. A number's text is
// hexDigitsOfWidth(textWidth) upper-case digits of `bits`.
struct Row {
  std::uint32_t bits = 0;
  std::int16_t width = 0;
  std::int16_t textWidth = 0;
  Kind kind = Kind::kNumber;
};
std::vector<Row> gRows(static_cast<std::size_t>(kConnValueRows) + 1);

inline void setNumber(Row& row, std::uint32_t bits, std::int32_t width) {
  row.kind = Kind::kNumber;
  row.width = static_cast<std::int16_t>(width);
  row.textWidth = static_cast<std::int16_t>(width);
  row.bits = bits & widthMask(width);
}
inline void setX(Row& row, std::int32_t width) {
  row.kind = Kind::kX;
  row.width = static_cast<std::int16_t>(width);
}

// Reads a value text of a row of `width` bits: "X", "Z" or exactly the upper-case digits of a
// number of that width; false for anything else.
bool parseText(const char* text, std::size_t size, std::int32_t width, Row& row) {
  row.width = static_cast<std::int16_t>(width);
  if (size == 1 && (text[0] == 'X' || text[0] == 'Z')) {
    row.kind = text[0] == 'X' ? Kind::kX : Kind::kZ;
    return true;
  }
  if (width < 1 || width > 32) return false;
  if (size != static_cast<std::size_t>(hexDigitsOfWidth(width))) return false;
  std::uint32_t n = 0;
  for (std::size_t i = 0; i < size; ++i) {
    const char c = text[i];
    const std::uint32_t d = hexDigitOf(c);
    if (d > 0xF || c >= 'a') return false;
    n = (n << 4) | d;
  }
  if (n > widthMask(width)) return false;
  setNumber(row, n, width);
  return true;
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
  setNumber(row, ~row.bits, row.width);
  return true;
}

// A row as the steps read it (the numeric path's operand): false where the text path is needed.
struct Operand {
  bool x = false;
  std::uint32_t bits = 0;
};
bool operand(const Row& row, Operand& out) {
  out.x = row.kind == Kind::kX;
  if (out.x) return true;
  if (row.width < 1 || row.width > 32) return false;
  if (row.kind == Kind::kZ) {
    out.bits = widthMask(row.width);
    return true;
  }
  if (hexDigitsOfWidth(row.textWidth) != hexDigitsOfWidth(row.width)) return false;
  if (row.bits > widthMask(row.width)) return false;
  out.bits = row.bits;
  return true;
}

inline bool isDigit(const Operand& n, std::int32_t width, std::uint32_t digit) {
  return !n.x && n.bits == digit && width <= 4;
}

// Runs one step; false where the evaluator would take its text path.
bool run(const Step& step, bool multiBit) {
  Operand a;
  if (!operand(gRows[static_cast<std::size_t>(step.a)], a)) return false;
  const std::int32_t wA = gRows[static_cast<std::size_t>(step.a)].width;
  Row& target = gRows[static_cast<std::size_t>(step.target)];
  switch (step.op) {
    case StepOp::kNot:
      if (multiBit && wA != 1) {
        if (a.x) {
          setX(target, wA);
        } else {
          setNumber(target, ~a.bits, wA);
        }
        return true;
      }
      if (a.x) {
        setX(target, 1);
        return true;
      }
      if (a.bits > 1) return false;
      setNumber(target, 1 - a.bits, 1);
      return true;
    case StepOp::kAnd:
    case StepOp::kOr: {
      const bool isAnd = step.op == StepOp::kAnd;
      Operand b;
      if (!operand(gRows[static_cast<std::size_t>(step.b)], b)) return false;
      const std::int32_t wB = gRows[static_cast<std::size_t>(step.b)].width;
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
              return false;  // the evaluator reports the widths
            }
          }
          setNumber(target, isAnd ? (nA & nB) : (nA | nB), width);
          return true;
        }
        const std::uint32_t fillBits = isAnd ? 0u : 0xFFFFFFFFu;
        const auto isFill = [fillBits](const Operand& n, std::int32_t w) {
          return !n.x && n.bits == (fillBits & widthMask(w));
        };
        if (isFill(b, wB) || isFill(a, wA)) {
          setNumber(target, fillBits, wA > wB ? wA : wB);
        } else {
          setX(target, 1);
        }
        return true;
      }
      if (!a.x && !b.x) {
        const std::uint32_t number = isAnd ? (a.bits & b.bits) : (a.bits | b.bits);
        if (number > 1) return false;
        setNumber(target, number, 1);
        return true;
      }
      const std::uint32_t dominant = isAnd ? 0u : 1u;
      if (isDigit(a, wA, dominant) || isDigit(b, wB, dominant)) {
        setNumber(target, dominant, 1);
      } else {
        setX(target, 1);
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
          }
          return true;
        case -1:
          if (!(!a.x && a.bits == 0)) target.kind = Kind::kX;
          return true;
        case -2:
          if (isDigit(a, wA, 1)) target.kind = Kind::kZ;
          return true;
        default:
          return true;
      }
  }
  return false;
}

// A text built by the evaluation: at most 8 characters per connector (the values it accepts are
// "X", "Z" or the digits of at most 32 bits), written without growth checks.
struct TextBuffer {
  std::size_t size = 0;
  char data[static_cast<std::size_t>(kConnValueRows) * 8 + 8];
  void push(char c) { data[size++] = c; }
  bool equals(const std::string& text) const {
    if (text.size() != size) return false;
    for (std::size_t i = 0; i < size; ++i)
      if (text[i] != data[i]) return false;
    return true;
  }
  // Writes the text into `target`, reusing its storage.
  void storeInto(std::string& target) const {
    if (target.size() != size) target.resize(size);
    char* p = target.data();
    for (std::size_t i = 0; i < size; ++i) p[i] = data[i];
  }
};

// Appends the low `width` bits of `bits` as numberToHex writes them.
inline void appendHex(std::uint32_t bits, std::int32_t width, TextBuffer& out) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::int32_t digits = hexDigitsOfWidth(width);
  if (digits > 8) digits = 8;
  bits &= widthMask(width);
  for (std::int32_t d = digits - 1; d >= 0; --d)
    out.push(kDigits[(bits >> (4 * static_cast<unsigned>(d))) & 0xFu]);
}

// Appends a row's text; an inverted output is complemented in its width ("X" and "Z" stay).
bool appendOutput(const Row& row, bool inverted, TextBuffer& out) {
  if (row.kind == Kind::kX) {
    out.push('X');
    return true;
  }
  if (row.kind == Kind::kZ) {
    out.push('Z');
    return true;
  }
  std::int32_t width = row.textWidth;
  std::uint32_t bits = row.bits;
  if (inverted) {
    // The complement of the text in the row's width, padded to the text's length.
    if (row.width < 1 || row.width > 32) return false;
    if (hexDigitsOfWidth(row.textWidth) != hexDigitsOfWidth(row.width)) return false;
    if (bits > widthMask(row.width)) return false;
    width = row.width;
    bits = ~bits & widthMask(width);
  }
  appendHex(bits, width, out);
  return true;
}

inline std::int16_t widthOf(const ConnexionRecord& connector, std::int16_t expandConn) {
  return (connector.Tip == 1 && expandConn > 0) ? expandConn : connector.SirSig;
}

}  // namespace

namespace {

// What an object's evaluation reads, taken once per run: its record, its program, and per
// connector the width, the inversion circle and (inputs) the value text read (a BUS member's
// BUS), nullptr when open. The records do not move while a run lasts.
struct ObjectPlan {
  std::uint8_t state = 0;  // 0 not taken yet, 1 usable, 2 left to the evaluator
  bool onChangeOnly = false;
  bool multiBit = false;
  bool adder = false;  // K-ADD's own computation instead of equation steps
  std::int16_t nIn = 0;
  std::int16_t nOut = 0;
  std::int32_t first = 0;  // its connectors in the flat arrays below
  ObjectRecord* object = nullptr;
  std::size_t program = 0;  // its slot in gPrograms (which grows: no pointer into it)
};
std::vector<ObjectPlan> gPlans;
std::vector<std::int16_t> gWidth;
std::vector<std::uint8_t> gCircle;
std::vector<const std::string*> gValue;

bool takePlan(ObjectPlan& plan, std::int16_t typeCode, std::int16_t functionRow,
              std::int32_t objectIdx, bool adder) {
  plan.state = 2;
  if (!T_Object.inRange(objectIdx) || !T_TypeObj.inRange(typeCode) ||
      !T_Function.inRange(functionRow) || functionRow < 0)
    return false;
  ObjectRecord& object = T_Object[objectIdx];
  const TypeObjRecord& type = std::as_const(T_TypeObj)[typeCode];
  const std::int32_t nIn = type.nIn;
  const std::int32_t n = nIn + type.nOut;
  const bool multiBit = object.ExpandConn != 0;
  const auto slot = static_cast<std::size_t>(functionRow) * 2 + (multiBit ? 1 : 0);
  if (adder) {
    if (nIn != kAddCn - 1 || n != kAddSum) return false;
  } else {
    if (gPrograms.size() <= slot) gPrograms.resize(slot + 1);
    Program& program = gPrograms[slot];
    if (!program.built || program.rows != n) compile(program, functionRow, n);
    if (!program.usable) return false;
  }
  const ConnexionRecord* connectors = T_Connexion.run(type.ID_T_Connexion_od, n);
  const ObjSigRecord* links = Ti_ObjSig.run(object.ID_Ti_ObjSig_UL_od, nIn);
  if (n > 0 && (connectors == nullptr || (nIn > 0 && links == nullptr))) return false;
  plan.first = static_cast<std::int32_t>(gWidth.size());
  const std::int32_t marks =
      std::min<std::int32_t>(static_cast<std::int32_t>(object.ObjNotSign.size()), n);
  for (std::int32_t k = 1; k <= n; ++k) {
    gWidth.push_back(widthOf(connectors[k - 1], object.ExpandConn));
    gCircle.push_back(k <= marks && object.ObjNotSign[static_cast<std::size_t>(k - 1)] == '1');
    const std::string* value = nullptr;
    if (k <= nIn) {
      const std::int32_t signalIdx = links[k - 1].ID_T_Signal;
      if (signalIdx > 0) {
        if (!T_Signal.inRange(signalIdx)) return false;
        const std::int32_t bus = std::as_const(T_Signal)[signalIdx].TipSignala;
        if (bus >= 1 && !T_Signal.inRange(bus)) return false;
        value = &T_Signal[bus >= 1 ? bus : signalIdx].Stanje;
      }
    }
    gValue.push_back(value);
  }
  plan.onChangeOnly = type.EvalFlag == "N";
  plan.multiBit = multiBit;
  plan.adder = adder;
  plan.nIn = static_cast<std::int16_t>(nIn);
  plan.nOut = type.nOut;
  plan.object = &object;
  plan.program = slot;
  plan.state = 1;
  return true;
}

// K-ADD on the rows: carry in, A, B; carry out and sum. Any "X" operand makes both outputs "X";
// else the sum in A's width and the carry out of it.
bool add() {
  Row& carryIn = gRows[kAddCarryIn];
  Row& a = gRows[kAddA];
  Row& b = gRows[kAddB];
  Row& carryOut = gRows[kAddCn];
  Row& sum = gRows[kAddSum];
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

bool evaluate(std::int16_t typeCode, std::int16_t functionRow, std::int32_t objectIdx, bool adder) {
  if (objectIdx < 1) return false;
  if (gPlans.size() <= static_cast<std::size_t>(objectIdx))
    gPlans.resize(static_cast<std::size_t>(objectIdx) + 1);
  ObjectPlan& plan = gPlans[static_cast<std::size_t>(objectIdx)];
  if (plan.state == 0) takePlan(plan, typeCode, functionRow, objectIdx, adder);
  if (plan.state != 1 || plan.adder != adder) return false;
  const ObjectRecord& object = *plan.object;
  const std::int32_t nIn = plan.nIn;
  const std::int32_t n = nIn + plan.nOut;
  const auto base = static_cast<std::size_t>(plan.first) - 1;  // connector k at base + k

  // The input preparation: the inputs with their text, then the stored outputs.
  static TextBuffer inputText;
  inputText.size = 0;
  for (std::int32_t k = 1; k <= nIn; ++k) {
    Row& row = gRows[static_cast<std::size_t>(k)];
    const std::size_t c = base + static_cast<std::size_t>(k);
    const std::int16_t width = gWidth[c];
    const std::string* value = gValue[c];
    if (value == nullptr || isZ(*value)) {
      if (!fill(globZInputValue, width, row)) return false;
      appendHex(row.bits, width, inputText);
      if (gCircle[c] != 0 && !fill(globZInputValueNot, width, row)) return false;
    } else {
      // Parsed first: a text it accepts has at most 8 characters.
      if (!parseText(value->data(), value->size(), width, row)) return false;
      for (const char c : *value) inputText.push(c);
      if (gCircle[c] != 0 && !invert(row)) return false;
    }
  }
  const std::string& stored = object.Stanje_Out;
  std::size_t pos = 0;
  for (std::int32_t k = 1; k <= plan.nOut; ++k) {
    Row& row = gRows[static_cast<std::size_t>(nIn + k)];
    const std::size_t c = base + static_cast<std::size_t>(nIn + k);
    const std::int16_t width = gWidth[c];
    const std::size_t rest = pos < stored.size() ? stored.size() - pos : 0;
    std::size_t take = rest;
    if (k < plan.nOut) {
      std::size_t count = 1;
      if (rest > 0 && stored[pos] != 'X' && stored[pos] != 'Z')
        count = static_cast<std::size_t>(hexDigitsOfWidth(width));
      take = std::min(count, rest);
    }
    if (!parseText(stored.data() + pos, take, width, row)) return false;
    pos += take;
    if (gCircle[c] != 0 && !invert(row)) return false;
  }

  // The evaluator's skip of an unchanged "N" object.
  if (globSimPass > 1 && plan.onChangeOnly && inputText.equals(object.Stanje_In)) return true;

  if (plan.adder) {
    if (!add()) return false;
  } else {
    for (const Step& step : gPrograms[plan.program].steps)
      if (!run(step, plan.multiBit)) return false;
  }

  static TextBuffer out;
  out.size = 0;
  for (std::int32_t r = nIn + 1; r <= n; ++r)
    if (!appendOutput(gRows[static_cast<std::size_t>(r)],
                      gCircle[base + static_cast<std::size_t>(r)] != 0, out))
      return false;
  ObjectRecord& target = *plan.object;
  if (target.Stanje_Out_ps.empty() || SysClock_NumOfClk == 0) out.storeInto(target.Stanje_Out_ps);
  out.storeInto(target.Stanje_Out);
  inputText.storeInto(target.Stanje_In);
  return true;
}

}  // namespace

bool Simulacija_CompiledEquations(std::int16_t typeCode, std::int16_t functionRow,
                                  std::int32_t objectIdx) {
  return evaluate(typeCode, functionRow, objectIdx, false);
}

bool Simulacija_CompiledAdd(std::int16_t typeCode, std::int16_t functionRow,
                            std::int32_t objectIdx) {
  return typeCode == kTypeAdd && evaluate(typeCode, functionRow, objectIdx, true);
}

void resetCompiledEquations() {
  gPrograms.clear();
  gPlans.clear();
  gWidth.assign(1, 0);
  gCircle.assign(1, 0);
  gValue.assign(1, nullptr);
}

}  // namespace kel
