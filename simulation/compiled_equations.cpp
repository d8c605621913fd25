// Compiled equation steps (see compiled_equations.h). The rules are those of the equation
// evaluator's numeric path (simulation/evaluator_dispatch.cpp) and of the evaluator input and
// output (simulation/evaluator_io.cpp), restated over numbers; whatever would take the text path
// there is left to the evaluator here. Two forms: the general one follows the steps with the
// widths and letters of every register row; the fast one (built per object from its widths and
// circles, shared between like objects) runs them on bare numbers when every value is a number.
#include "simulation/compiled_equations.h"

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
#include "simulation/evaluation.h"
#include "simulation/evaluators_arith.h"
#include "simulation/packed_decoders.h"
#include "simulation/packed_generators.h"
#include "simulation/packed_hidden_tristate.h"
#include "simulation/packed_shifters.h"
#include "simulation/packed_values.h"
#include "simulation/tick_schedule.h"

namespace kel {

namespace {

enum class StepOp : std::uint8_t { kNot, kAnd, kOr, kEnd };

// K-ADD: its type code and connector rows.
constexpr std::size_t kAddCarryIn = 1;
constexpr std::size_t kAddA = 2;
constexpr std::size_t kAddB = 3;
constexpr std::size_t kAddCn = 4;
constexpr std::size_t kAddSum = 5;

// K-CMP: cascade inputs greater, equal, less; operands A and B; outputs greater, equal, less.
constexpr std::size_t kCmpGreaterIn = 1;
constexpr std::size_t kCmpA = 4;
constexpr std::size_t kCmpB = 5;
constexpr std::size_t kCmpGreater = 6;
constexpr std::size_t kCmpOut = 8;  // the last row

// K-INC-DEC and S-COUNTER: load, increment, decrement, data; carry, borrow, result. The counter
// counts its present result, the incrementer its data input.
constexpr std::size_t kCountLoad = 1;
constexpr std::size_t kCountData = 4;
constexpr std::size_t kCountCarry = 5;
constexpr std::size_t kCountResult = 7;

// K-ALU: three select bits, carry in, borrow in, A, B; carry out, borrow out, result.
constexpr std::size_t kAluCarryIn = 4;
constexpr std::size_t kAluA = 6;
constexpr std::size_t kAluB = 7;
constexpr std::size_t kAluCn = 8;
constexpr std::size_t kAluResult = 10;

// K-CG4: propagate P0..P3, generate G0..G3, carry in; P, G, C0..C4. Bit k of every row is lane k.
constexpr std::size_t kCgG0 = 5;
constexpr std::size_t kCgCin = 9;
constexpr std::size_t kCgOutP = 10;
constexpr std::size_t kCgOutLast = 16;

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

inline std::int16_t widthOf(const ConnexionRecord& connector, std::int16_t expandConn) {
  return (connector.Tip == 1 && expandConn > 0) ? expandConn : connector.SirSig;
}

}  // namespace

namespace {

// What an object's evaluation reads, taken once per run: its record, its program, and per
// connector the width, the inversion circle and (inputs) the signal whose value is read (a BUS
// member's BUS), 0 when open. The records do not move while a run lasts.
//
// After its first evaluation in a run the object's state lives in `gPiece` (`packed`): per input
// the text it read, per output the text it wrote, each as a packed value; its Stanje_In and
// Stanje_Out are written from them only where something reads them (`stale` until then).
struct RunContext;
struct ObjectPlan {
  std::uint8_t state = 0;  // 0 not taken yet, 1 usable, 2 left to the evaluator
  bool onChangeOnly = false;
  bool multiBit = false;
  std::uint8_t form = 0;  // kCompiledSteps, or a typed computation (kCompiledAdder, ...)
  bool counter = false;   // S-COUNTER (form kCompiledCounter): counts its present result
  std::int16_t typeCode = 0;
  bool packed = false;    // gPiece holds its state texts
  bool stale = false;     // Stanje_In and Stanje_Out are behind gPiece
  bool listed = false;    // on gStaleObjects (which so holds each object once)
  bool startSet = false;  // Stanje_Out_ps seen not empty after time 0 (nothing empties it then)
  std::int16_t nIn = 0;
  std::int16_t nOut = 0;
  std::int32_t first = 0;  // its connectors in the flat arrays below
  // Its straight program for number inputs and outputs (see FastStep), gFast[fastFrom ..
  // fastFrom + fastCount); fastFrom -1 when it has none.
  std::int32_t fastFrom = -1;
  std::int32_t fastCount = 0;
  std::int32_t fastRows = 0;  // the register rows it uses
  // The same program as tables (see TableOutput), gTables[tableFrom .. tableFrom + tableCount),
  // over numbers cut to tableMask; tableFrom -1 when the steps are not all bitwise.
  std::int32_t tableFrom = -1;
  std::int32_t tableCount = 0;
  std::uint32_t tableMask = 0;
  std::uint16_t tableOneBitRows = 0;  // bit k: row k is one bit (read as all ones or zero)
  bool letters = false;               // a step may make an output "X" or "Z"
  // The program writes every output before any step reads it and no output has a circle: a
  // stored output may then be a letter, which nothing reads.
  bool outputsFree = false;
  // Its form while the fast program runs on its pieces (state 1, a fast program, packed), else
  // 0: the value a tick row plan's `compiled` must hold to use it.
  std::uint8_t ready = 0;
  ObjectRecord* object = nullptr;
  std::size_t program = 0;  // its slot in gPrograms (which grows: no pointer into it)
  // Its fast program's evaluation, laid out for its counts (set with the program).
  int (*fast)(ObjectPlan&, std::int32_t) = nullptr;
  // The same within the tick's row loop (see evaluateRowFor).
  int (*fastRow)(ObjectPlan&, std::int32_t, const TickRowPlan&, bool, bool) = nullptr;
  // The evaluation of a run of like rows starting with its own (see evaluateRun); nullptr where
  // its program is neither tables nor the adder's step, or its counts are not laid out.
  std::int32_t (*run)(std::int32_t, std::int32_t, const RunContext&, std::int32_t&,
                      bool&) = nullptr;
  // A decoder member whose inputs are the decoder's (see DecoderGroup) rather than its pieces:
  // the decoder, -1 none; with lagPrevious, the decoder's inputs before its last change.
  std::int32_t lagDecoder = -1;
  bool lagPrevious = false;
  // A signal generator's state (globPackedGenerators), -1 none: its Stanje_In is written from it.
  std::int32_t generator = -1;
};
std::vector<ObjectPlan> gPlans;

// A decoder: consecutive rows of one entry whose objects read the same one-bit signals on the
// same inputs and each compute one output bit as the AND of those inputs or their complements
// (through circles), like the enables of a bus's drivers decoded from a counter. The inputs are
// read once for all of them, and each object's output follows from the inputs as a number (its
// `key`): it is 1 exactly where the number matches the object's pattern.
//
// A member evaluated as one of them follows the decoder from then on: its inputs are the
// decoder's `inputs` and its output the one they give, without a copy in its pieces (which it
// takes before anything else reads them, and so stops following). When the inputs change, only
// the members whose match changes can change their outputs: they are marked to be evaluated and
// until then have the `previous` inputs; every other follower has evaluated the new inputs to the
// output it holds. With `shared` marks, a change of the inputs marks only the first member, and
// the decoder marks the others that need it; where the decoder is not evaluated as one, every
// member is marked when the first is dirty.
constexpr std::int32_t kDecoderMaxInputs = 16;
constexpr std::int32_t kDecoderTableInputs = 10;  // a decoder of more inputs has no table
struct DecoderGroup {
  std::int32_t firstRow = 0;
  std::int32_t lastRow = 0;
  std::int32_t nIn = 0;
  std::int32_t firstObject = 0;  // whose connectors stand for all (heads, masks, fills equal)
  std::int32_t memberFrom = 0;   // gDecoderMembers[memberFrom .. memberFrom + memberCount)
  std::int32_t memberCount = 0;
  std::int32_t lagging = 0;  // members following it
  std::int32_t pending = 0;  // of them, those on the previous inputs
  // The member matching each key, -1 none (gDecoderTable[tableFrom + key]), where no key matches
  // two; tableFrom -1 when there is no table.
  std::int32_t tableFrom = -1;
  bool hasInputs = false;
  bool shared = false;
  std::uint32_t key = 0;  // of `inputs`
  PackedValue inputs[kDecoderMaxInputs + 1];
  PackedValue previous[kDecoderMaxInputs + 1];
};
std::vector<DecoderGroup> gDecoders;

inline void refreshReady(ObjectPlan& plan) {
  plan.ready = plan.state == 1 && plan.fastFrom >= 0 && plan.packed ? plan.form : 0;
}
std::vector<std::int16_t> gWidth;
std::vector<std::uint8_t> gCircle;
std::vector<std::int32_t> gInput;
std::vector<PackedValue>& gPiece = globCompiledPieces.piece;

// Copies a following decoder member's inputs into its pieces: it no longer follows.
void syncDecoderInputs(ObjectPlan& plan) {
  DecoderGroup& g = gDecoders[static_cast<std::size_t>(plan.lagDecoder)];
  const PackedValue* from = plan.lagPrevious ? g.previous : g.inputs;
  std::copy(from + 1, from + plan.nIn + 1, gPiece.data() + plan.first);
  --g.lagging;
  if (plan.lagPrevious) --g.pending;
  plan.lagDecoder = -1;
  plan.lagPrevious = false;
}
std::vector<std::int32_t> gStaleObjects;

// The program of an object for the usual case, every input and stored output a number (an open
// or "Z" input reads as its fill): then every width the steps give is known beforehand, and the
// steps work on bare numbers. Built per object from its connector widths and circles by following
// the widths through the steps as `run` does; any step whose outcome would depend on more than
// the numbers leaves the object without one.
enum class FastOp : std::uint8_t {
  kNotMask,  // t = ~a & mask
  kNotBit,   // t = 1 - a (a above 1: the general path)
  kAnd,      // t = A & B, A and B each widened from one bit to `mask` when flagged
  kOr,
  kEndCopy,  // t = a & mask, a number
  kEndX,     // t becomes "X" unless a is 0
  kEndZ,     // t becomes "Z" when a is 1
  kAdd,      // K-ADD: rows 4 and 5 from rows 1 to 3
  kCompare,  // K-CMP: rows 6 to 8 from rows 1 to 5; `a` bit k - 1: cascade row k is one digit
  kCount,    // K-INC-DEC, S-COUNTER (`widenA`): rows 5 to 7 from rows 1 to 4 (and 7)
  kAlu,      // K-ALU: rows 8 to 10 from rows 1 to 7; `t` A's width
  kCarries,  // K-CG4: rows 10 to 16 from rows 1 to 9, lane by lane
  kGroup,    // the group gates: row 2 from row 1; `a` the type code less K-GAND's
  kShift,    // K-SHIFT, S-ShiftREG (`widenA`): row 7 from rows 1 to 6 (and 7); `t` the width
  kDecode,   // decoders (group forms `widenA`): rows a + 1 .. a + b from rows 1 .. a; `mask` lanes
  kCode,     // priority coders, the same
};
struct FastStep {
  FastOp op = FastOp::kEndCopy;
  bool widenA = false;
  bool widenB = false;
  bool bitResult = false;  // AND/OR in one-bit mode: a result above 1 needs the general path
  std::uint16_t a = 0;
  std::uint16_t b = 0;
  std::uint16_t t = 0;
  std::uint32_t mask = 0;
};
// Per connector of an object with a fast program: inputs, the digits and mask of its width and
// the number a fill reads as (before and after its circle); outputs, how their text is written.
struct FastConnector {
  std::uint8_t digits = 0;
  bool circle = false;
  bool fillOk = false;
  std::uint32_t mask = 0;
  std::uint32_t fill = 0;         // an open or "Z" input's text
  std::uint32_t fillRead = 0;     // what it reads as through its circle
  std::uint8_t outDigits = 0;     // outputs: the digits of its text
  std::uint32_t outMask = 0;      // and the mask its number is cut to
  std::uint32_t checkMask = ~0u;  // an inverted output's number must fit this
  std::uint32_t head = 0;         // packedHead of a number of the width's digits
  std::uint32_t flip = 0;         // the mask when it has a circle: a number reads as bits ^ flip
  PackedValue fillPiece;          // inputs: the text of the fill; outputs: the text's shape
};
std::vector<FastStep> gFast;
std::vector<FastConnector> gFastConn;  // parallel to gWidth

// A program whose steps are all bitwise (NOT, AND, OR, END copy; no letters) on rows of one
// width W, or of W and one bit where a one-bit row is widened wherever it meets a W-bit one,
// computes each bit of an output from the same bit of the rows it reads, a one-bit row read as
// all its bits. Per output row it writes, either a table: the rows the value depends on (at most
// three, `rows`) and its truth table over them as words (leaf[i] all ones where the value is 1
// when row rows[b] holds bit b of i); or a cube, the AND of rows or their complements (the rows
// of `cubeRows`, complemented where `cubeOnes` is 0), complemented as a whole when `invert`, which
// covers the AND, OR, NAND and NOR of any number of inputs. `oneBit`: the value is one bit.
struct TableOutput {
  std::uint8_t row = 0;
  std::uint8_t count = 0;
  bool oneBit = false;
  bool cube = false;
  bool invert = false;
  std::uint8_t rows[3] = {0, 0, 0};
  std::uint16_t cubeRows = 0;
  std::uint16_t cubeOnes = 0;
  std::uint32_t leaf[8] = {};
};
std::vector<TableOutput> gTables;
constexpr std::int32_t kTableRows = 4;  // rows a table may read
constexpr std::int32_t kCubeRows = 10;  // rows a cube program may have

// Chooses b where `select` has 1 bits, else a.
inline std::uint32_t pick(std::uint32_t a, std::uint32_t b, std::uint32_t select) {
  return a ^ ((a ^ b) & select);
}

// The value of a table output from the rows `x` (numbers cut to the width `mask`, one-bit rows
// as all ones or zero), bit by bit.
inline __attribute__((always_inline)) std::uint32_t tableValue(const TableOutput& t,
                                                               const std::uint32_t* x,
                                                               std::uint32_t mask) {
  const std::uint32_t* c = t.leaf;
  if (t.cube) {
    std::uint32_t v = mask;
    for (std::uint32_t rows = t.cubeRows; rows != 0; rows &= rows - 1) {
      const auto k = static_cast<std::uint32_t>(__builtin_ctz(rows));
      v &= ((t.cubeOnes >> k) & 1u) != 0 ? x[k] : ~x[k];
    }
    return t.invert ? ~v & mask : v;
  }
  switch (t.count) {
    case 0:
      return c[0];
    case 1:
      return pick(c[0], c[1], x[t.rows[0]]);
    case 2: {
      const std::uint32_t a = x[t.rows[0]];
      return pick(pick(c[0], c[1], a), pick(c[2], c[3], a), x[t.rows[1]]);
    }
    default: {
      const std::uint32_t a = x[t.rows[0]];
      const std::uint32_t b = x[t.rows[1]];
      return pick(pick(pick(c[0], c[1], a), pick(c[2], c[3], a), b),
                  pick(pick(c[4], c[5], a), pick(c[6], c[7], a), b), x[t.rows[2]]);
    }
  }
}

// Whether the truth table `t` (`words` words over the minterms of `vars` rows, row k + 1 holding
// bit k of the minterm) is 1 on exactly one cube: then `fixed` holds the rows it depends on and
// `ones` those it needs at 1.
bool truthCube(const std::uint64_t* t, std::int32_t words, std::int32_t vars, std::uint32_t& fixed,
               std::uint32_t& ones) {
  std::uint64_t count = 0;
  std::uint32_t all = ~0u;  // AND of the minterms where t is 1
  std::uint32_t any = 0;    // their OR
  for (std::int32_t i = 0; i < words; ++i) {
    for (std::uint64_t w = t[i]; w != 0; w &= w - 1) {
      const auto m = static_cast<std::uint32_t>(i * 64 + __builtin_ctzll(w));
      all &= m;
      any |= m;
      ++count;
    }
  }
  if (count == 0) return false;
  const std::uint32_t space = (1u << vars) - 1;
  fixed = (all | ~any) & space;
  ones = all & space;
  const std::int32_t free = vars - __builtin_popcount(fixed);
  return count == (std::uint64_t{1} << free);
}

// Builds the tables of a fast program whose rows 1..n have the widths `width`; leaves tableFrom
// -1 when a step is not bitwise on those widths, or an output is neither a table of at most three
// rows nor a cube. The steps are run once on truth tables (row k holding bit k - 1 of each
// minterm), so that each output row ends holding its truth table over rows 1..n.
void buildTables(ObjectPlan& plan, const std::vector<FastStep>& steps, std::int32_t n,
                 std::int32_t rowCount, const std::int16_t* width) {
  plan.tableFrom = -1;
  if (n < 1 || n > kCubeRows) return;
  std::int32_t w = 1;
  for (std::int32_t k = 1; k <= n; ++k) {
    if (width[k] == 1) continue;
    if (w != 1 && width[k] != w) return;
    w = width[k];
  }
  if (w != 1 && !plan.multiBit) return;  // one-bit steps on wider rows
  const std::uint32_t mask = widthMask(w);
  const std::int32_t vars = std::max(n, 6);
  const std::int32_t words = 1 << (vars - 6);
  static std::vector<std::uint64_t> tt;  // the truth table of row r at tt[r * words]
  static std::vector<std::uint8_t> oneBit;
  static std::vector<std::uint8_t> written;
  tt.assign(static_cast<std::size_t>(rowCount + 1) * static_cast<std::size_t>(words), 0);
  oneBit.assign(static_cast<std::size_t>(rowCount) + 1, 0);
  written.assign(static_cast<std::size_t>(n) + 1, 0);
  const auto row = [words](std::int32_t r) {
    return tt.data() + static_cast<std::size_t>(r) * words;
  };
  constexpr std::uint64_t kPatterns[6] = {0xAAAAAAAAAAAAAAAAull, 0xCCCCCCCCCCCCCCCCull,
                                          0xF0F0F0F0F0F0F0F0ull, 0xFF00FF00FF00FF00ull,
                                          0xFFFF0000FFFF0000ull, 0xFFFFFFFF00000000ull};
  std::uint16_t oneBitRows = 0;
  for (std::int32_t k = 1; k <= n; ++k) {
    std::uint64_t* t = row(k);
    for (std::int32_t i = 0; i < words; ++i)
      t[i] = k <= 6 ? kPatterns[k - 1] : (((i >> (k - 7)) & 1) != 0 ? ~0ull : 0ull);
    oneBit[static_cast<std::size_t>(k)] = width[k] == 1 ? 1 : 0;
    if (width[k] == 1) oneBitRows = static_cast<std::uint16_t>(oneBitRows | (1u << k));
  }
  for (const FastStep& step : steps) {
    const bool oneA = oneBit[step.a] != 0;
    bool one = oneA;
    const std::uint64_t* a = row(step.a);
    std::uint64_t* t = row(step.t);
    switch (step.op) {
      case FastOp::kNotMask:
      case FastOp::kNotBit:
        if (step.op == FastOp::kNotMask ? (oneA || step.mask != mask) : !oneA) return;
        for (std::int32_t i = 0; i < words; ++i) t[i] = ~a[i];
        break;
      case FastOp::kAnd:
      case FastOp::kOr: {
        const bool oneB = oneBit[step.b] != 0;
        if (step.bitResult) {
          if (!oneA || !oneB) return;
        } else if (step.widenA || step.widenB) {
          // A one-bit row widened to the other's W bits.
          if (step.widenA ? (!oneA || oneB) : (oneA || !oneB)) return;
          if (step.mask != mask) return;
          one = false;
        } else {
          if (oneA != oneB || step.mask != (oneA ? 1u : mask)) return;
        }
        const std::uint64_t* b = row(step.b);
        for (std::int32_t i = 0; i < words; ++i)
          t[i] = step.op == FastOp::kAnd ? (a[i] & b[i]) : (a[i] | b[i]);
        break;
      }
      case FastOp::kEndCopy:
        if (step.mask != (oneA ? 1u : mask)) return;
        std::copy(a, a + words, t);
        break;
      default:
        return;
    }
    oneBit[step.t] = one ? 1 : 0;
    if (step.t <= n) written[step.t] = 1;
  }
  std::vector<TableOutput> outputs;
  for (std::int32_t k = plan.nIn + 1; k <= n; ++k) {
    if (written[static_cast<std::size_t>(k)] == 0) continue;  // keeps its stored value
    const std::uint64_t* table = row(k);
    TableOutput out;
    out.row = static_cast<std::uint8_t>(k);
    out.oneBit = oneBit[static_cast<std::size_t>(k)] != 0;
    if (n <= kTableRows) {
      std::int32_t vars4[kTableRows];
      const auto bit = [table](std::uint32_t m) { return (table[0] >> m) & 1u; };
      bool fits = true;
      for (std::int32_t v = 0; v < n && fits; ++v) {
        bool depends = false;
        for (std::uint32_t i = 0; i < 16 && !depends; ++i) depends = bit(i) != bit(i ^ (1u << v));
        if (!depends) continue;
        if (out.count == 3) {
          fits = false;
          break;
        }
        vars4[out.count] = v;
        out.rows[out.count] = static_cast<std::uint8_t>(v + 1);
        ++out.count;
      }
      if (fits) {
        for (std::uint32_t idx = 0; idx < (1u << out.count); ++idx) {
          std::uint32_t i = 0;
          for (std::int32_t b = 0; b < out.count; ++b)
            if (((idx >> b) & 1u) != 0) i |= 1u << vars4[b];
          out.leaf[idx] = bit(i) != 0 ? mask : 0u;
        }
        outputs.push_back(out);
        continue;
      }
      out.count = 0;
    }
    std::uint32_t fixed = 0;
    std::uint32_t ones = 0;
    static std::vector<std::uint64_t> complement;
    complement.assign(table, table + words);
    for (std::uint64_t& word : complement) word = ~word;
    if (truthCube(table, words, vars, fixed, ones)) {
      out.invert = false;
    } else if (truthCube(complement.data(), words, vars, fixed, ones)) {
      out.invert = true;
    } else {
      return;
    }
    if ((fixed >> n) != 0) return;  // never: rows above n are not read
    out.cube = true;
    out.cubeRows = static_cast<std::uint16_t>(fixed << 1);
    out.cubeOnes = static_cast<std::uint16_t>(ones << 1);
    outputs.push_back(out);
  }
  plan.tableFrom = static_cast<std::int32_t>(gTables.size());
  plan.tableCount = static_cast<std::int32_t>(outputs.size());
  plan.tableMask = mask;
  plan.tableOneBitRows = oneBitRows;
  gTables.insert(gTables.end(), outputs.begin(), outputs.end());
}

bool fillDigit(const std::string& digit, std::uint32_t& bits, std::int32_t width) {
  if (digit.size() != 1 || (digit[0] != '1' && digit[0] != '0')) return false;
  bits = digit[0] == '1' ? widthMask(width) : 0u;
  return true;
}

// Whether the steps write every output row (nIn + 1 .. n) with a value before any step reads it.
bool outputsWrittenFirst(const std::vector<FastStep>& steps, std::int32_t nIn, std::int32_t n,
                         std::int32_t rows) {
  std::vector<std::uint8_t> wrote(static_cast<std::size_t>(std::max(rows, n)) + 1, 0);
  const auto readable = [&](std::int32_t r) {
    return r <= nIn || r > n || wrote[static_cast<std::size_t>(r)] != 0;
  };
  for (const FastStep& step : steps) {
    switch (step.op) {
      case FastOp::kAdd:
        if (!readable(1) || !readable(2) || !readable(3)) return false;
        wrote[4] = wrote[5] = 1;
        continue;
      case FastOp::kCompare:
        for (std::int32_t k = 1; k <= static_cast<std::int32_t>(kCmpB); ++k)
          if (!readable(k)) return false;
        for (std::size_t k = kCmpGreater; k <= kCmpOut; ++k) wrote[k] = 1;
        continue;
      case FastOp::kCount:
        for (std::int32_t k = 1; k <= static_cast<std::int32_t>(kCountData); ++k)
          if (!readable(k)) return false;
        if (step.widenA && !readable(kCountResult)) return false;
        for (std::size_t k = kCountCarry; k <= kCountResult; ++k) wrote[k] = 1;
        continue;
      case FastOp::kAlu:
        for (std::int32_t k = 1; k <= static_cast<std::int32_t>(kAluB); ++k)
          if (!readable(k)) return false;
        for (std::size_t k = kAluCn; k <= kAluResult; ++k) wrote[k] = 1;
        continue;
      case FastOp::kGroup:
        if (!readable(1)) return false;
        wrote[2] = 1;
        continue;
      case FastOp::kDecode:
      case FastOp::kCode:
        for (std::int32_t k = 1; k <= step.a; ++k)
          if (!readable(k)) return false;
        for (std::int32_t k = step.a + 1; k <= step.a + step.b; ++k)
          wrote[static_cast<std::size_t>(k)] = 1;
        continue;
      case FastOp::kShift:
        for (std::int32_t k = 1; k <= static_cast<std::int32_t>(kShiftData); ++k)
          if (!readable(k)) return false;
        if (step.widenA && !readable(kShiftResult)) return false;
        wrote[kShiftResult] = 1;
        continue;
      case FastOp::kCarries:
        for (std::int32_t k = 1; k <= static_cast<std::int32_t>(kCgCin); ++k)
          if (!readable(k)) return false;
        for (std::size_t k = kCgOutP; k <= kCgOutLast; ++k) wrote[k] = 1;
        continue;
      case FastOp::kAnd:
      case FastOp::kOr:
        if (!readable(step.b)) return false;
        break;
      default:
        break;
    }
    if (!readable(step.a)) return false;
    if (step.op != FastOp::kEndX && step.op != FastOp::kEndZ) wrote[step.t] = 1;
  }
  for (std::int32_t k = nIn + 1; k <= n; ++k)
    if (wrote[static_cast<std::size_t>(k)] == 0) return false;
  return true;
}

// Builds the fast program of a plan whose connectors are taken; leaves fastFrom -1 when the
// program's outcome depends on more than the numbers.
void buildFastProgram(ObjectPlan& plan, const Program* program) {
  plan.fastFrom = -1;
  plan.tableFrom = -1;
  const std::int32_t nIn = plan.nIn;
  const std::int32_t n = nIn + plan.nOut;
  const auto base = static_cast<std::size_t>(plan.first) - 1;
  std::int32_t rows = n;
  if (program != nullptr)
    for (const Step& step : program->steps)
      rows = std::max<std::int32_t>(rows, std::max({step.a, step.b, step.target}));
  // Per row: width, text width, written, may be a letter.
  if (rows > kConnValueRows) return;
  static std::int16_t width[kConnValueRows + 1];  // reused between objects
  static std::int16_t textWidth[kConnValueRows + 1];
  static std::uint8_t letter[kConnValueRows + 1];
  std::fill(width, width + rows + 1, std::int16_t{0});
  std::fill(textWidth, textWidth + rows + 1, std::int16_t{0});
  std::fill(letter, letter + rows + 1, std::uint8_t{0});
  for (std::int32_t k = 1; k <= n; ++k) {
    const std::int16_t w = gWidth[base + static_cast<std::size_t>(k)];
    if (w < 1 || w > 32) return;
    width[static_cast<std::size_t>(k)] = w;
    textWidth[static_cast<std::size_t>(k)] = w;
  }
  // An operand must read as a number exactly as `operand` reads it.
  const auto readable = [&](std::int32_t r) {
    const auto i = static_cast<std::size_t>(r);
    return letter[i] == 0 && width[i] >= 1 && width[i] <= 32 && textWidth[i] == width[i];
  };
  static std::vector<FastStep> steps;
  steps.clear();
  // Passing any value on, or keeping a state: see passThrough and generate.
  if (plan.form == kCompiledPassThrough || plan.form == kCompiledGenerator) return;
  if (plan.form == kCompiledCoding) {
    // Every address or data input and every output as wide as In1 (the lanes), the enable last;
    // every output in that width.
    const bool groupForm = packedCodingGroupForm(plan.typeCode);
    for (std::int32_t k = 1; k <= nIn; ++k)
      if (!readable(k)) return;
    if (!packedCodingFits(width, nIn, plan.nOut, groupForm)) return;
    FastStep step;
    step.op =
        packedCodingOf(plan.typeCode) == PackedCoding::kDecoder ? FastOp::kDecode : FastOp::kCode;
    step.widenA = groupForm;
    step.a = static_cast<std::uint16_t>(nIn);
    step.b = static_cast<std::uint16_t>(plan.nOut);
    step.mask = widthMask(width[1]);
    steps.push_back(step);
    for (std::int32_t k = nIn + 1; k <= n; ++k) textWidth[k] = width[1];
  } else if (plan.form == kCompiledShifter) {
    // One-bit selects and entering bits, the data and, for the shift register, the present
    // result, equally wide; the result in that width.
    const bool shiftRegister = plan.typeCode == kTypeShiftReg;
    for (std::int32_t k = 1; k <= static_cast<std::int32_t>(kShiftData); ++k)
      if (!readable(k)) return;
    if (shiftRegister && !readable(kShiftResult)) return;
    if (!packedShiftFits(width)) return;
    FastStep step;
    step.op = FastOp::kShift;
    step.widenA = shiftRegister;
    step.t = static_cast<std::uint16_t>(width[kShiftData]);
    step.mask = widthMask(width[kShiftData]);
    steps.push_back(step);
    textWidth[kShiftResult] = width[kShiftData];
  } else if (plan.form == kCompiledGroupGate) {
    // One operand; one output bit (text width 1).
    if (!readable(1)) return;
    FastStep step;
    step.op = FastOp::kGroup;
    step.a = static_cast<std::uint16_t>(plan.typeCode - kTypeGroupAnd);
    step.mask = widthMask(width[1]);
    steps.push_back(step);
    textWidth[2] = 1;
  } else if (plan.form == kCompiledCarryGenerator) {
    // Every connector as wide as In1 (the lanes); every output in that width.
    for (std::int32_t k = 1; k <= static_cast<std::int32_t>(kCgCin); ++k)
      if (!readable(k)) return;
    for (std::size_t k = 2; k <= kCgOutLast; ++k)
      if (width[k] != width[1]) return;
    FastStep step;
    step.op = FastOp::kCarries;
    steps.push_back(step);
    for (std::size_t k = kCgOutP; k <= kCgOutLast; ++k) textWidth[k] = width[1];
  } else if (plan.form == kCompiledAlu) {
    // Five one-bit inputs (selects, carry and borrow in), A and B; carry and borrow out (text
    // width 1) and the result in A's width, which must be the result's own.
    for (std::int32_t k = 1; k <= static_cast<std::int32_t>(kAluB); ++k)
      if (!readable(k)) return;
    for (std::size_t k = 1; k < kAluA; ++k)
      if (width[k] != 1) return;
    if (width[kAluA] != width[kAluResult]) return;
    FastStep step;
    step.op = FastOp::kAlu;
    step.t = static_cast<std::uint16_t>(width[kAluA]);
    step.mask = widthMask(width[kAluA]);
    steps.push_back(step);
    textWidth[kAluCn] = textWidth[kAluCn + 1] = 1;
    textWidth[kAluResult] = width[kAluA];
  } else if (plan.form == kCompiledCounter) {
    // Three one-bit selects (each read as one digit), the data and, for the counter, the present
    // result; carry and borrow (text width 1) and the result, whose text has the same digits
    // whichever way it is computed only where data and result are equally wide.
    const bool counter = plan.counter;
    for (std::int32_t k = 1; k <= static_cast<std::int32_t>(kCountData); ++k)
      if (!readable(k)) return;
    if (counter && !readable(kCountResult)) return;
    for (std::size_t k = kCountLoad; k < kCountData; ++k)
      if (width[k] != 1) return;
    if (width[kCountData] != width[kCountResult]) return;
    FastStep step;
    step.op = FastOp::kCount;
    step.widenA = counter;
    step.mask = widthMask(width[kCountResult]);
    steps.push_back(step);
    textWidth[kCountCarry] = textWidth[kCountCarry + 1] = 1;
    textWidth[kCountResult] = width[kCountResult];
  } else if (plan.form == kCompiledComparator) {
    // K-CMP: three cascade bits, A, B; three output bits (text width 1).
    for (std::int32_t k = 1; k <= static_cast<std::int32_t>(kCmpB); ++k)
      if (!readable(k)) return;
    FastStep step;
    step.op = FastOp::kCompare;
    step.mask = widthMask(width[kCmpA]);
    for (std::int32_t k = 0; k < 3; ++k)
      if (hexDigitsOfWidth(textWidth[kCmpGreaterIn + static_cast<std::size_t>(k)]) == 1)
        step.a = static_cast<std::uint16_t>(step.a | (1u << k));
    steps.push_back(step);
    for (std::size_t k = kCmpGreater; k <= kCmpOut; ++k) textWidth[k] = 1;
  } else if (program == nullptr) {
    // K-ADD: carry in, A, B; carry out (text width 1) and sum (text width of A).
    if (!readable(1) || !readable(2) || !readable(3)) return;
    FastStep step;
    step.op = FastOp::kAdd;
    step.mask = widthMask(width[2]);
    step.bitResult = hexDigitsOfWidth(textWidth[1]) == 1;  // the carry in counts
    steps.push_back(step);
    textWidth[4] = 1;
    textWidth[5] = width[2];
  } else {
    for (const Step& s : program->steps) {
      if (!readable(s.a)) return;
      const std::int32_t wA = width[static_cast<std::size_t>(s.a)];
      FastStep step;
      step.a = static_cast<std::uint16_t>(s.a);
      step.b = static_cast<std::uint16_t>(s.b);
      step.t = static_cast<std::uint16_t>(s.target);
      const auto t = static_cast<std::size_t>(s.target);
      switch (s.op) {
        case StepOp::kNot:
          if (plan.multiBit && wA != 1) {
            step.op = FastOp::kNotMask;
            step.mask = widthMask(wA);
            width[t] = textWidth[t] = static_cast<std::int16_t>(wA);
          } else {
            step.op = FastOp::kNotBit;
            width[t] = textWidth[t] = 1;
          }
          letter[t] = 0;
          break;
        case StepOp::kAnd:
        case StepOp::kOr: {
          if (!readable(s.b)) return;
          const std::int32_t wB = width[static_cast<std::size_t>(s.b)];
          step.op = s.op == StepOp::kAnd ? FastOp::kAnd : FastOp::kOr;
          std::int32_t w = 1;
          if (plan.multiBit) {
            w = wA;
            if (wA != wB) {
              if (wA == 1) {
                step.widenA = true;
                w = wB;
              } else if (wB == 1) {
                step.widenB = true;
              } else {
                return;
              }
            }
            step.mask = widthMask(w);
          } else {
            step.bitResult = true;
          }
          width[t] = textWidth[t] = static_cast<std::int16_t>(w);
          letter[t] = 0;
          break;
        }
        case StepOp::kEnd:
          if (s.endCode == 1) {
            step.op = FastOp::kEndCopy;
            step.mask = widthMask(wA);
            textWidth[t] = static_cast<std::int16_t>(wA);
            letter[t] = 0;
          } else if (s.endCode == -1) {
            step.op = FastOp::kEndX;
            letter[t] = 1;
          } else if (s.endCode == -2) {
            if (wA > 4) continue;  // never "Z"
            step.op = FastOp::kEndZ;
            letter[t] = 1;
          } else {
            continue;
          }
          break;
      }
      steps.push_back(step);
    }
  }
  // The outputs' texts.
  for (std::int32_t k = 1; k <= n; ++k) {
    const std::size_t c = base + static_cast<std::size_t>(k);
    FastConnector& f = gFastConn[c];
    const auto i = static_cast<std::size_t>(k);
    f.circle = gCircle[c] != 0;
    f.mask = widthMask(width[i]);
    f.digits = static_cast<std::uint8_t>(hexDigitsOfWidth(width[i]));
    f.head = packedHead(packedNumber(0, f.digits));
    f.flip = f.circle ? f.mask : 0u;
    if (k <= nIn) {
      f.fillOk = fillDigit(globZInputValue, f.fill, width[i]) &&
                 (!f.circle || fillDigit(globZInputValueNot, f.fillRead, width[i]));
      if (!f.circle) f.fillRead = f.fill;
      f.fillPiece = packedNumber(f.fill, f.digits);
      continue;
    }
    std::int32_t tw = textWidth[i];
    if (f.circle) {
      if (hexDigitsOfWidth(tw) != hexDigitsOfWidth(width[i])) return;
      f.checkMask = widthMask(width[i]);
      tw = width[i];
    }
    if (tw < 1) return;
    f.outDigits = static_cast<std::uint8_t>(std::min(hexDigitsOfWidth(tw), 8));
    f.outMask = widthMask(tw);
    f.fillPiece = packedNumber(0, f.outDigits);
  }
  plan.fastFrom = static_cast<std::int32_t>(gFast.size());
  plan.fastCount = static_cast<std::int32_t>(steps.size());
  plan.fastRows = rows;
  gFast.insert(gFast.end(), steps.begin(), steps.end());
  plan.letters = std::any_of(steps.begin(), steps.end(), [](const FastStep& step) {
    return step.op == FastOp::kEndX || step.op == FastOp::kEndZ;
  });
  plan.outputsFree = outputsWrittenFirst(steps, nIn, n, rows);
  for (std::int32_t k = nIn + 1; k <= n; ++k)
    if (gCircle[base + static_cast<std::size_t>(k)] != 0) plan.outputsFree = false;
  buildTables(plan, steps, n, rows, width);
}

// The plan the last fast program was built for: objects of one type, widths and circles come in
// runs, and share their program.
// (Its index in gPlans, which grows: no pointer into it.)
std::ptrdiff_t gLastFast = -1;

void buildFast(ObjectPlan& plan, const Program* program) {
  const ObjectPlan* last = gLastFast >= 0 ? &gPlans[static_cast<std::size_t>(gLastFast)] : nullptr;
  const std::int32_t n = plan.nIn + plan.nOut;
  bool same = last != nullptr && last->program == plan.program && last->form == plan.form &&
              last->typeCode == plan.typeCode && last->multiBit == plan.multiBit &&
              last->nIn == plan.nIn && last->nOut == plan.nOut;
  for (std::int32_t k = 0; same && k < n; ++k) {
    const auto a = static_cast<std::size_t>(last->first + k);
    const auto b = static_cast<std::size_t>(plan.first + k);
    same = gWidth[a] == gWidth[b] && gCircle[a] == gCircle[b];
  }
  if (!same) {
    buildFastProgram(plan, program);
    gLastFast = &plan - gPlans.data();
    return;
  }
  plan.fastFrom = last->fastFrom;
  plan.fastCount = last->fastCount;
  plan.fastRows = last->fastRows;
  plan.tableFrom = last->tableFrom;
  plan.tableCount = last->tableCount;
  plan.tableMask = last->tableMask;
  plan.tableOneBitRows = last->tableOneBitRows;
  plan.letters = last->letters;
  plan.outputsFree = last->outputsFree;
  if (plan.fastFrom >= 0)
    for (std::int32_t k = 0; k < n; ++k)
      gFastConn[static_cast<std::size_t>(plan.first + k)] =
          gFastConn[static_cast<std::size_t>(last->first + k)];
}

void chooseFast(ObjectPlan& plan);

bool takePlan(ObjectPlan& plan, std::int16_t typeCode, std::int16_t functionRow,
              std::int32_t objectIdx, std::uint8_t form) {
  plan.state = 2;
  if (!T_Object.inRange(objectIdx) || !T_TypeObj.inRange(typeCode) ||
      !T_Function.inRange(functionRow) || functionRow < 0)
    return false;
  ObjectRecord& object = T_Object[objectIdx];
  const TypeObjRecord& type = std::as_const(T_TypeObj)[typeCode];
  const std::int32_t nIn = type.nIn;
  const std::int32_t n = nIn + type.nOut;
  if (n > kConnValueRows) return false;
  const bool multiBit = object.ExpandConn != 0;
  const auto slot = static_cast<std::size_t>(functionRow) * 2 + (multiBit ? 1 : 0);
  if (form == kCompiledAdder) {
    if (nIn != kAddCn - 1 || n != kAddSum) return false;
  } else if (form == kCompiledComparator) {
    if (nIn != kCmpGreater - 1 || n != kCmpOut) return false;
  } else if (form == kCompiledCounter) {
    if (nIn != kCountCarry - 1 || n != kCountResult) return false;
  } else if (form == kCompiledAlu) {
    if (nIn != kAluCn - 1 || n != kAluResult) return false;
  } else if (form == kCompiledCarryGenerator) {
    if (nIn != kCgOutP - 1 || n != kCgOutLast) return false;
  } else if (form == kCompiledGroupGate) {
    if (nIn != 1 || n != 2) return false;
  } else if (form == kCompiledCoding) {
    if (nIn < 2 || type.nOut < 1) return false;
  } else if (form == kCompiledPassThrough) {
    if (nIn != 1 || n != 2) return false;
  } else if (form == kCompiledGenerator) {
    if (nIn != 0 || n != 1) return false;
  } else if (form == kCompiledShifter) {
    if (nIn != static_cast<std::int32_t>(kShiftData) ||
        n != static_cast<std::int32_t>(kShiftResult))
      return false;
  } else {
    if (gPrograms.size() <= slot) gPrograms.resize(slot + 1);
    Program& program = gPrograms[slot];
    if (!program.built || program.rows != n) compile(program, functionRow, n);
    if (!program.usable) return false;
  }
  const auto first = gWidth.size();
  const std::int32_t marks =
      std::min<std::int32_t>(static_cast<std::int32_t>(object.ObjNotSign.size()), n);
  for (std::int32_t k = 1; k <= n; ++k) {
    std::int32_t read = 0;
    if (k <= nIn) {
      const std::int32_t linkRow = object.ID_Ti_ObjSig_UL_od + k - 1;
      if (!Ti_ObjSig.inRange(linkRow)) break;
      const std::int32_t signalIdx = std::as_const(Ti_ObjSig)[linkRow].ID_T_Signal;
      if (signalIdx > 0) {
        if (!T_Signal.inRange(signalIdx) || !packedSignalsActive(signalIdx)) break;
        const std::int32_t bus = std::as_const(T_Signal)[signalIdx].TipSignala;
        read = bus >= 1 ? bus : signalIdx;
        if (!T_Signal.inRange(read) || !packedSignalsActive(read)) break;
      }
    }
    const std::int32_t connectorRow = type.ID_T_Connexion_od + k - 1;
    if (!T_Connexion.inRange(connectorRow)) break;
    gWidth.push_back(widthOf(std::as_const(T_Connexion)[connectorRow], object.ExpandConn));
    gCircle.push_back(k <= marks && object.ObjNotSign[static_cast<std::size_t>(k - 1)] == '1');
    gInput.push_back(read);
    gPiece.push_back(PackedValue{});
    gFastConn.push_back(FastConnector{});
  }
  if (gWidth.size() - first != static_cast<std::size_t>(n)) {
    gWidth.resize(first);
    gCircle.resize(first);
    gInput.resize(first);
    gPiece.resize(first);
    gFastConn.resize(first);
    return false;
  }
  plan.first = static_cast<std::int32_t>(first);
  plan.onChangeOnly = type.EvalFlag == "N";
  plan.multiBit = multiBit;
  plan.form = form;
  plan.counter = typeCode == kTypeCounter;
  plan.typeCode = typeCode;
  plan.nIn = static_cast<std::int16_t>(nIn);
  plan.nOut = type.nOut;
  plan.object = &object;
  plan.program = slot;
  plan.packed = false;
  refreshReady(plan);
  plan.stale = false;
  plan.startSet = false;
  plan.state = 1;
  refreshReady(plan);
  buildFast(plan, form == kCompiledSteps ? &gPrograms[slot] : nullptr);
  chooseFast(plan);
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

// K-CMP on the rows: cascade inputs, A, B; greater, equal, less. Any "X" input makes the three
// outputs "X"; else A and B in A's width decide where they differ, the cascade inputs (each 1
// exactly when its text is "1") where they are equal.
bool compare() {
  for (std::size_t k = kCmpGreaterIn; k <= kCmpB; ++k)
    if (gRows[k].kind == Kind::kX) {
      for (std::size_t o = kCmpGreater; o <= kCmpOut; ++o) gRows[o].kind = Kind::kX;
      return true;
    }
  for (std::size_t k = kCmpGreaterIn; k <= kCmpB; ++k)
    if (gRows[k].kind != Kind::kNumber) return false;
  const Row& a = gRows[kCmpA];
  const Row& b = gRows[kCmpB];
  if (a.width < 1 || a.width > 32) return false;
  std::uint32_t out[3];
  for (std::size_t k = 0; k < 3; ++k) {
    const Row& cascade = gRows[kCmpGreaterIn + k];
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
    Row& row = gRows[kCmpGreater + k];
    row.kind = Kind::kNumber;
    row.bits = out[k];
    row.textWidth = 1;
  }
  return true;
}

// A register row read from a value (parseText on its text): false where the text path is needed.
inline bool readPiece(const PackedValue& v, std::int32_t width, Row& row) {
  row.width = static_cast<std::int16_t>(width);
  if (v.kind == PackedKind::kX || v.kind == PackedKind::kZ) {
    row.kind = v.kind == PackedKind::kX ? Kind::kX : Kind::kZ;
    return true;
  }
  if (v.kind != PackedKind::kNumber || width < 1 || width > 32) return false;
  if (v.digits != hexDigitsOfWidth(width) || v.bits > widthMask(width)) return false;
  setNumber(row, v.bits, width);
  return true;
}

// The text appendOutput writes for a row, as a packed value; false where it writes none of the
// shapes (or fails).
inline bool outputPiece(const Row& row, bool inverted, PackedValue& out) {
  if (row.kind == Kind::kX) {
    out = packedLetter(PackedKind::kX);
    return true;
  }
  if (row.kind == Kind::kZ) {
    out = packedLetter(PackedKind::kZ);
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
  std::int32_t digits = hexDigitsOfWidth(width);
  if (digits > 8) digits = 8;
  if (digits < 1) return false;
  out = packedNumber(bits & widthMask(width), digits);
  return true;
}

// Whether every output piece of a plan with a fast program has the shape that program writes.
bool outputShapesFit(const ObjectPlan& plan) {
  if (plan.fastFrom < 0) return false;
  const auto base = static_cast<std::size_t>(plan.first + plan.nIn);
  for (std::int32_t k = 0; k < plan.nOut; ++k) {
    const PackedValue& v = gPiece[base + static_cast<std::size_t>(k)];
    if (v.kind == PackedKind::kX || v.kind == PackedKind::kZ) continue;
    if (v.kind != PackedKind::kNumber ||
        v.digits != gFastConn[base + static_cast<std::size_t>(k)].outDigits)
      return false;
  }
  return true;
}

// Sets the object's direct flag (see CompiledPieces) from its plan.
void setDirect(const ObjectPlan& plan, std::int32_t objectIdx, bool known = false) {
  std::vector<std::uint8_t>& direct = globCompiledPieces.direct;
  if (direct.size() <= static_cast<std::size_t>(objectIdx))
    direct.resize(static_cast<std::size_t>(objectIdx) + 1, 0);
  direct[static_cast<std::size_t>(objectIdx)] =
      plan.packed && (known || outputShapesFit(plan)) ? 1 : 0;
}

// Writes the pieces from..from + count as one text.
void writePieces(std::size_t from, std::int32_t count, std::string& out) {
  char buffer[static_cast<std::size_t>(kConnValueRows) * 8 + 8];
  std::size_t size = 0;
  for (std::int32_t i = 0; i < count; ++i)
    size += formatPacked(gPiece[from + static_cast<std::size_t>(i)], buffer + size);
  out.assign(buffer, size);
}

void materializePlan(ObjectPlan& plan) {
  if (plan.lagDecoder >= 0) syncDecoderInputs(plan);
  if (!plan.stale) return;
  plan.stale = false;
  const auto base = static_cast<std::size_t>(plan.first);
  if (plan.generator >= 0) {
    writePackedGeneratorState(globPackedGenerators[static_cast<std::size_t>(plan.generator)],
                              plan.object->Stanje_In);
  } else {
    writePieces(base, plan.nIn, plan.object->Stanje_In);
  }
  writePieces(base + static_cast<std::size_t>(plan.nIn), plan.nOut, plan.object->Stanje_Out);
}

// The object's state texts are the truth again (every text it has written is in them).
void dropPieces(ObjectPlan& plan, std::int32_t objectIdx) {
  materializePlan(plan);
  plan.packed = false;
  refreshReady(plan);
  setDirect(plan, objectIdx);
}

// Evaluates the object; kLeft (nothing changed) where the evaluator must compute it.
enum Outcome : int { kLeft = -1, kChanged = 0, kHeld = 1 };

// The outcome with kCompiledStarted added when the object's Stanje_Out_ps is not empty.
inline int startOutcome(ObjectPlan& plan, int outcome) {
  if (!plan.startSet) {
    if (plan.object->Stanje_Out_ps.empty()) return outcome;
    plan.startSet = SysClock_NumOfClk != 0;
  }
  return outcome | kCompiledStarted;
}

// Keeps an evaluation's input and output texts (pieces[1..n]) as the object's state.
int storeEvaluation(ObjectPlan& plan, std::int32_t objectIdx, const PackedValue* pieces,
                    bool held) {
  const std::int32_t n = plan.nIn + plan.nOut;
  const auto base = static_cast<std::size_t>(plan.first) - 1;
  ObjectRecord& target = *plan.object;
  // The texts stay as they are when they hold the pieces and the pieces stay the same.
  bool same = plan.packed && !plan.stale;
  if (same) {
    for (std::int32_t k = 1; k <= n; ++k) {
      PackedValue& kept = gPiece[base + static_cast<std::size_t>(k)];
      if (kept == pieces[k]) continue;
      kept = pieces[k];
      same = false;
    }
  } else {
    std::copy(pieces + 1, pieces + n + 1, gPiece.begin() + static_cast<std::ptrdiff_t>(base) + 1);
  }
  plan.packed = true;
  refreshReady(plan);
  setDirect(plan, objectIdx);
  if (SysClock_NumOfClk == 0 || (!plan.startSet && target.Stanje_Out_ps.empty()))
    writePieces(base + 1 + static_cast<std::size_t>(plan.nIn), plan.nOut, target.Stanje_Out_ps);
  if (same) return startOutcome(plan, held ? kHeld : kChanged);
  plan.stale = true;
  if (!plan.listed) {
    plan.listed = true;
    gStaleObjects.push_back(objectIdx);
  }
  return startOutcome(plan, held ? kHeld : kChanged);
}

constexpr int kSlow = -2;  // the fast program cannot take these values: the general path can

// Cuts a state text into the pieces of `count` connectors from `c` as the evaluator cuts it: a
// letter is one character, a number the digits of its connector's width, the last piece the rest.
// A piece of any other shape is kText.
void cutPieces(const std::string& text, std::size_t c, std::int32_t count) {
  std::size_t pos = 0;
  for (std::int32_t k = 1; k <= count; ++k, ++c) {
    const std::size_t rest = pos < text.size() ? text.size() - pos : 0;
    std::size_t take = rest;
    if (k < count) {
      std::size_t digits = 1;
      if (rest > 0 && text[pos] != 'X' && text[pos] != 'Z')
        digits = static_cast<std::size_t>(hexDigitsOfWidth(gWidth[c]));
      take = std::min(digits, rest);
    }
    gPiece[c] = parsePacked(text.data() + pos, take);
    pos += take;
  }
}

// The object's state texts as pieces, at its first evaluation in a run. They join to exactly its
// texts where every piece has one of the shapes; where one does not, an input text made of shaped
// pieces never equals the stored one, and stored outputs of another shape need the general path
// as they would without the pieces.
void takePieces(ObjectPlan& plan, std::int32_t objectIdx) {
  const auto first = static_cast<std::size_t>(plan.first);
  cutPieces(plan.object->Stanje_In, first, plan.nIn);
  cutPieces(plan.object->Stanje_Out, first + static_cast<std::size_t>(plan.nIn), plan.nOut);
  plan.packed = true;
  refreshReady(plan);
  setDirect(plan, objectIdx);
}

// The fast program (buildFast) on the object's packed state; kSlow, with nothing changed, where
// a value is not a number of its width or a step needs the general path. The pieces are compared
// and written in place (as storeEvaluation would keep them).
// Written once per count of inputs and outputs (kIn, kOut; -1 the plan's) so that the usual small
// objects run with their loops laid out; with the counts fixed, the program's rows are at most
// kFewRows (small arrays on the stack).
constexpr std::int32_t kFewRows = 31;
template <int kIn, int kOut>
inline __attribute__((always_inline)) int evaluateFastOf(ObjectPlan& plan, std::int32_t objectIdx) {
  if (plan.lagDecoder >= 0) syncDecoderInputs(plan);
  constexpr bool kFixed = kIn >= 0 && kOut >= 0;
  constexpr std::int32_t kRows = kFixed ? kFewRows : kConnValueRows;
  std::uint32_t r[kRows + 1];
  std::uint8_t letter[kRows + 1];  // 1 "X", 2 "Z"
  static PackedValue shared[kFixed ? 1 : kConnValueRows + 1];
  PackedValue few[kFixed ? kIn + kOut + 1 : 1];
  PackedValue* const pieces = kFixed ? few : shared;
  const std::int32_t nIn = kIn >= 0 ? kIn : plan.nIn;
  const std::int32_t n = nIn + (kOut >= 0 ? kOut : plan.nOut);
  const auto base = static_cast<std::size_t>(plan.first) - 1;
  const FastConnector* conn = gFastConn.data() + base;
  const std::int32_t* input = gInput.data() + base;
  PackedValue* kept = gPiece.data() + base;
  const PackedValue* const values = globPackedSignals.value.data();
  bool inputsSame = true;
  for (std::int32_t k = 1; k <= nIn; ++k) {
    const FastConnector& f = conn[k];
    const std::int32_t read = input[k];
    PackedValue piece;
    if (read > 0) {
      // (A value not read yet fails the first test.)
      const PackedValue* value = values + read;
      if (packedHead(*value) != f.head) value = &packedSignal(read);
      const PackedValue& v = *value;
      if (packedHead(v) == f.head && v.bits <= f.mask) {
        piece = v;
        r[k] = v.bits ^ f.flip;
      } else {
        if (v.kind != PackedKind::kZ || !f.fillOk) return kSlow;
        piece = f.fillPiece;
        r[k] = f.fillRead;
      }
    } else {
      if (!f.fillOk) return kSlow;
      piece = f.fillPiece;
      r[k] = f.fillRead;
    }
    inputsSame = inputsSame && piece == kept[k];
    pieces[k] = piece;
  }
  for (std::int32_t k = nIn + 1; k <= n; ++k) {
    const FastConnector& f = conn[k];
    const PackedValue& v = kept[k];
    if (packedHead(v) != f.head || v.bits > f.mask) {
      // A letter the program does not read (a tri-state driver that held "Z").
      if (!plan.outputsFree || (v.kind != PackedKind::kX && v.kind != PackedKind::kZ)) return kSlow;
      r[k] = 0;
      continue;
    }
    r[k] = v.bits ^ f.flip;
  }
  // The incrementer tests its selects before it may leave unchanged inputs: more than one of them
  // 1 gives "X" outputs, which the general path computes.
  if (plan.form == kCompiledCounter && r[1] + r[2] + r[3] > 1) return kSlow;
  if (plan.form == kCompiledShifter && packedShiftSelectsClash(r)) return kSlow;
  if (inputsSame && globSimPass > 1 && plan.onChangeOnly) return startOutcome(plan, kChanged);
  if (plan.tableFrom >= 0) {
    // Bitwise steps: every written output from its table, all read before any is written.
    std::uint32_t wide[kCubeRows + 1];
    const std::uint32_t mask = plan.tableMask;
    const std::uint32_t* x = r;  // one-bit rows read as all their bits
    if (mask != 1 && plan.tableOneBitRows != 0) {
      for (std::int32_t k = 1; k <= n; ++k)
        wide[k] = ((plan.tableOneBitRows >> k) & 1u) != 0 ? (r[k] != 0 ? mask : 0u) : r[k];
      x = wide;
    }
    const TableOutput* table = gTables.data() + plan.tableFrom;
    if constexpr (kOut == 1) {
      // One output: at most one table, nothing read after it is written.
      if (plan.tableCount == 1) {
        const std::uint32_t v = tableValue(table[0], x, mask);
        r[table[0].row] = table[0].oneBit ? v & 1u : v;
      }
    } else {
      std::uint32_t value[kCubeRows + 1];
      for (std::int32_t i = 0; i < plan.tableCount; ++i) {
        const std::uint32_t v = tableValue(table[i], x, mask);
        value[i] = table[i].oneBit ? v & 1u : v;
      }
      for (std::int32_t i = 0; i < plan.tableCount; ++i) r[table[i].row] = value[i];
    }
  } else if (plan.form == kCompiledAdder && plan.fastCount == 1) {
    // K-ADD's program is its one step (FastOp::kAdd), which writes no letter.
    const FastStep& step = gFast[static_cast<std::size_t>(plan.fastFrom)];
    const std::uint64_t total =
        std::uint64_t{r[2]} + (r[3] & step.mask) + (step.bitResult && r[1] == 1 ? 1u : 0u);
    r[4] = total > step.mask ? 1u : 0u;
    r[5] = static_cast<std::uint32_t>(total) & step.mask;
  } else {
    if (plan.letters)
      for (std::int32_t k = nIn + 1; k <= n; ++k) letter[k] = 0;
    const FastStep* step = gFast.data() + plan.fastFrom;
    for (const FastStep* end = step + plan.fastCount; step != end; ++step) {
      switch (step->op) {
        case FastOp::kNotMask:
          r[step->t] = ~r[step->a] & step->mask;
          break;
        case FastOp::kNotBit:
          if (r[step->a] > 1) return kSlow;
          r[step->t] = 1 - r[step->a];
          break;
        case FastOp::kAnd:
        case FastOp::kOr: {
          std::uint32_t a = r[step->a];
          std::uint32_t b = r[step->b];
          if (step->widenA) a = a != 0 ? step->mask : 0u;
          if (step->widenB) b = b != 0 ? step->mask : 0u;
          const std::uint32_t result = step->op == FastOp::kAnd ? (a & b) : (a | b);
          if (step->bitResult && result > 1) return kSlow;
          r[step->t] = result;
          break;
        }
        case FastOp::kEndCopy:
          r[step->t] = r[step->a] & step->mask;
          break;
        case FastOp::kEndX:
          if (r[step->a] != 0) letter[step->t] = 1;
          continue;
        case FastOp::kEndZ:
          if (r[step->a] == 1) letter[step->t] = 2;
          continue;
        case FastOp::kAdd: {
          const std::uint64_t total =
              std::uint64_t{r[2]} + (r[3] & step->mask) + (step->bitResult && r[1] == 1 ? 1u : 0u);
          r[4] = total > step->mask ? 1u : 0u;
          r[5] = static_cast<std::uint32_t>(total) & step->mask;
          letter[4] = letter[5] = 0;
          continue;
        }
        case FastOp::kCompare: {
          std::uint32_t greater = (step->a & 1u) != 0 && r[1] == 1 ? 1u : 0u;
          std::uint32_t equal = (step->a & 2u) != 0 && r[2] == 1 ? 1u : 0u;
          std::uint32_t less = (step->a & 4u) != 0 && r[3] == 1 ? 1u : 0u;
          const std::uint32_t a = r[kCmpA] & step->mask;
          const std::uint32_t b = r[kCmpB] & step->mask;
          if (a != b) {
            greater = a > b ? 1u : 0u;
            equal = 0;
            less = a < b ? 1u : 0u;
          }
          r[6] = greater;
          r[7] = equal;
          r[8] = less;
          letter[6] = letter[7] = letter[8] = 0;
          continue;
        }
        case FastOp::kCount: {
          // At most one select is 1 here (each a one-bit number).
          std::uint32_t carry = 0;
          std::uint32_t borrow = 0;
          std::uint32_t& result = r[kCountResult];
          if (r[kCountLoad] != 0) {
            result = r[kCountData] & step->mask;
          } else if (r[2] != 0 || r[3] != 0) {
            const std::uint32_t operand = step->widenA ? result : r[kCountData];
            if (r[2] != 0) {
              carry = operand == step->mask ? 1u : 0u;
              result = (operand + 1u) & step->mask;
            } else {
              borrow = operand == 0 ? 1u : 0u;
              result = (operand - 1u) & step->mask;
            }
          } else if (!step->widenA) {
            result = 0;
          }  // a counter with nothing selected keeps its present result
          r[kCountCarry] = carry;
          r[kCountCarry + 1] = borrow;
          letter[5] = letter[6] = letter[7] = 0;
          continue;
        }
        case FastOp::kAlu: {
          // The operation by select code In1 + 2 * In2 + 4 * In3 (each a one-bit number).
          const std::uint32_t mask = step->mask;
          const std::uint64_t a = r[kAluA];
          const std::uint64_t b = r[kAluB] & mask;
          std::uint32_t carry = 0;
          std::uint32_t borrow = 0;
          std::uint32_t result = 0;
          switch (r[1] + 2 * r[2] + 4 * r[3]) {
            case 0:    // add
            case 2: {  // increment
              const std::uint64_t sum = a + (r[2] == 0 ? b : 1u) + r[kAluCarryIn];
              carry = (sum >> step->t) != 0 ? 1u : 0u;
              result = static_cast<std::uint32_t>(sum) & mask;
              break;
            }
            case 1:    // subtract
            case 3: {  // decrement
              const std::int64_t difference = static_cast<std::int64_t>(a) -
                                              static_cast<std::int64_t>(r[2] == 0 ? b : 1u) -
                                              static_cast<std::int64_t>(r[kAluCarryIn + 1]);
              borrow = difference < 0 ? 1u : 0u;
              result = static_cast<std::uint32_t>(static_cast<std::uint64_t>(difference)) & mask;
              break;
            }
            case 4:
              result = static_cast<std::uint32_t>(a & r[kAluB]) & mask;
              break;
            case 5:
              result = static_cast<std::uint32_t>(a | r[kAluB]) & mask;
              break;
            case 6:
              result = static_cast<std::uint32_t>(a ^ r[kAluB]) & mask;
              break;
            default:
              result = ~static_cast<std::uint32_t>(a) & mask;
              break;
          }
          r[kAluCn] = carry;
          r[kAluCn + 1] = borrow;
          r[kAluResult] = result;
          letter[8] = letter[9] = letter[10] = 0;
          continue;
        }
        case FastOp::kGroup: {
          const bool allOnes = r[1] == step->mask;
          const bool someOne = r[1] != 0;
          switch (step->a) {
            case 0:
              r[2] = allOnes ? 1u : 0u;
              break;
            case 1:
              r[2] = allOnes ? 0u : 1u;
              break;
            case 2:
              r[2] = someOne ? 1u : 0u;
              break;
            default:
              r[2] = someOne ? 0u : 1u;
              break;
          }
          letter[2] = 0;
          continue;
        }
        case FastOp::kDecode:
        case FastOp::kCode:
          if (step->op == FastOp::kDecode) {
            packedDecode(r, step->a, step->b, step->widenA, step->mask);
          } else {
            packedPriorityCode(r, step->a, step->b, step->widenA, step->mask);
          }
          if (plan.letters)
            for (std::int32_t k = step->a + 1; k <= step->a + step->b; ++k) letter[k] = 0;
          continue;
        case FastOp::kShift:
          // At most one select is 1 here (each a one-bit number).
          r[kShiftResult] = packedShift(r, step->widenA, step->t, step->mask);
          letter[kShiftResult] = 0;
          continue;
        case FastOp::kCarries: {
          std::uint32_t outputs[7];
          carryLookahead(r + 1, r + kCgG0, r[kCgCin], outputs);
          std::copy(outputs, outputs + 7, r + kCgOutP);
          for (std::size_t k = kCgOutP; k <= kCgOutLast; ++k) letter[k] = 0;
          continue;
        }
      }
      letter[step->t] = 0;
    }
  }
  bool held = true;
  for (std::int32_t k = nIn + 1; k <= n; ++k) {
    const FastConnector& f = conn[k];
    PackedValue out;
    if (plan.letters && letter[k] != 0) {
      out = packedLetter(letter[k] == 1 ? PackedKind::kX : PackedKind::kZ);
    } else {
      std::uint32_t bits = r[k];
      if (f.circle) {
        if (bits > f.checkMask) return kSlow;
        bits = ~bits;
      }
      out = f.fillPiece;
      out.bits = bits & f.outMask;
    }
    held = held && out == kept[k];
    pieces[k] = out;
  }
  // As storeEvaluation: the texts stay as they are when they hold the pieces and the pieces stay
  // the same.
  ObjectRecord& target = *plan.object;
  const bool same = !plan.stale && inputsSame && held;
  if (!same)
    for (std::int32_t k = 1; k <= n; ++k) kept[k] = pieces[k];  // (laid out for small objects)
  globCompiledPieces.direct[static_cast<std::size_t>(objectIdx)] = 1;  // the program's shapes
  if (SysClock_NumOfClk == 0 || (!plan.startSet && target.Stanje_Out_ps.empty()))
    writePieces(base + 1 + static_cast<std::size_t>(nIn), plan.nOut, target.Stanje_Out_ps);
  if (!same) {
    plan.stale = true;
    if (!plan.listed) {
      plan.listed = true;
      gStaleObjects.push_back(objectIdx);
    }
  }
  return startOutcome(plan, held ? kHeld : kChanged);
}

template <int kIn, int kOut>
__attribute__((noinline)) int evaluateFastFor(ObjectPlan& plan, std::int32_t objectIdx) {
  return evaluateFastOf<kIn, kOut>(plan, objectIdx);
}

// The same for Ts_ModuleObject row `r` (its plan `row`) within the tick's row loop, with the
// row's marks settled after it as TickSchedule_Evaluated sets them (its outputs written at once
// by TickSchedule_FusedOutputs when `fused` and the object may have them so); with `dense` the
// row's visit bit is left set (see Simulacija_CompiledRows). One call per object, so that the loop
// keeps little across it.
inline __attribute__((always_inline)) void settleRow(std::int32_t r, std::int32_t o, int outcome,
                                                     bool fused, bool dense) {
  const bool clean = (outcome & kCompiledStarted) != 0;
  const bool held = (outcome & kCompiledHeld) != 0;
  TickSchedule& t = globTickSchedule;
  const auto slot = static_cast<std::size_t>(o);
  if (fused && t.objectFused[slot] != 0) {
    TickSchedule_FusedOutputs(o, gPiece.data());
  } else {
    TickSchedule_OutputsPending(o);
  }
  ++t.evaluations[slot];
  t.dirty[slot] = clean ? 0 : 1;
  t.held[slot] = held ? 1 : 0;
  if (!dense) TickSchedule_RowSettled(r, clean, held);
}

// The same for a decoder member whose output stayed as it was (its pieces as its last
// evaluation left them): its output signals already hold, or are still marked to take, that
// output, so they are not marked again.
inline __attribute__((always_inline)) void settleHeldMember(std::int32_t r, std::int32_t o,
                                                            int outcome, bool dense) {
  const bool clean = (outcome & kCompiledStarted) != 0;
  TickSchedule& t = globTickSchedule;
  const auto slot = static_cast<std::size_t>(o);
  t.dirty[slot] = clean ? 0 : 1;
  t.held[slot] = 1;
  if (!dense) TickSchedule_RowSettled(r, clean, true);
}

template <int kIn, int kOut>
__attribute__((noinline)) int evaluateRowFor(ObjectPlan& plan, std::int32_t r,
                                             const TickRowPlan& row, bool fused, bool dense) {
  const std::int32_t o = row.object;
  const int outcome = evaluateFastOf<kIn, kOut>(plan, o);
  if (outcome == kSlow) return kSlow;
  settleRow(r, o, outcome, fused, dense);
  return outcome;
}

template <int kIn, int kOut>
std::int32_t evaluateRun(std::int32_t r, std::int32_t last, const RunContext& context,
                         std::int32_t& evaluated, bool& slow);

template <int kIn, int kOut>
void setFast(ObjectPlan& plan) {
  plan.fast = &evaluateFastFor<kIn, kOut>;
  plan.fastRow = &evaluateRowFor<kIn, kOut>;
  plan.run = nullptr;
  if constexpr (kIn >= 0 && kOut >= 0) {
    const bool tables = plan.tableFrom >= 0;
    const bool adder = plan.form == kCompiledAdder && plan.tableFrom < 0 && plan.fastCount == 1;
    if (plan.fastFrom >= 0 && !plan.letters && (tables || adder))
      plan.run = &evaluateRun<kIn, kOut>;
  }
}

// Chooses the plan's evaluations by its counts of inputs and outputs (after buildFast).
void chooseFast(ObjectPlan& plan) {
  setFast<-1, -1>(plan);
  if (plan.fastRows > kFewRows) return;
  switch (plan.nIn * 16 + plan.nOut) {
    case 1 * 16 + 1:
      setFast<1, 1>(plan);
      break;
    case 1 * 16 + 2:
      setFast<1, 2>(plan);
      break;
    case 2 * 16 + 1:
      setFast<2, 1>(plan);
      break;
    case 3 * 16 + 1:
      setFast<3, 1>(plan);
      break;
    case 3 * 16 + 2:
      setFast<3, 2>(plan);
      break;
    case 4 * 16 + 1:
      setFast<4, 1>(plan);
      break;
    case 8 * 16 + 1:
      setFast<8, 1>(plan);
      break;
    case 6 * 16 + 1:  // shifters
      setFast<6, 1>(plan);
      break;
    case 3 * 16 + 4:  // decoders 2 to 4
      setFast<3, 4>(plan);
      break;
    case 4 * 16 + 8:  // decoders 3 to 8
      setFast<4, 8>(plan);
      break;
    case 9 * 16 + 5:  // priority coders 8 to 3
      setFast<9, 5>(plan);
      break;
    default:
      break;
  }
}

inline int evaluateFast(ObjectPlan& plan, std::int32_t objectIdx) {
  return plan.fast(plan, objectIdx);
}

// The hidden tri-state of an undefined IN port: its input's value, whatever its shape ("Z"
// included), is its output; an unchanged input ("N") leaves it as it is.
int passThrough(ObjectPlan& plan, std::int32_t objectIdx) {
  const auto base = static_cast<std::size_t>(plan.first) - 1;  // connector k at base + k
  const std::int32_t read = gInput[base + 1];
  PackedValue pieces[3];
  if (!packedPassThrough(read > 0 ? &packedSignal(read) : nullptr, pieces[1])) return kLeft;
  if (!plan.packed) takePieces(plan, objectIdx);
  if (globSimPass >= 2 && plan.onChangeOnly && pieces[1] == gPiece[base + 1])
    return startOutcome(plan, kChanged);
  pieces[2] = pieces[1];
  return storeEvaluation(plan, objectIdx, pieces, pieces[2] == gPiece[base + 2]);
}

// A decoder's or priority coder's outputs into the rows from its input rows (numbers or "X"), as
// its evaluator computes them; whether an address or data input is "X".
bool codeRows(const ObjectPlan& plan) {
  const std::int32_t nIn = plan.nIn;
  const std::int32_t n = nIn + plan.nOut;
  static std::uint32_t r[kConnValueRows + 1];
  static std::uint8_t letter[kConnValueRows + 1];
  std::uint32_t unknown = 0;
  for (std::int32_t k = 1; k <= nIn; ++k) {
    const Row& row = gRows[static_cast<std::size_t>(k)];
    if (row.kind == Kind::kX) unknown |= 1u << (k - 1);
    r[k] = row.kind == Kind::kNumber ? row.bits : 0u;
  }
  const std::int16_t lanes = gRows[1].width;
  packedCodingWithUnknowns(r, letter, unknown, nIn, plan.nOut, packedCodingOf(plan.typeCode),
                           packedCodingGroupForm(plan.typeCode), widthMask(lanes));
  for (std::int32_t k = nIn + 1; k <= n; ++k) {
    Row& row = gRows[static_cast<std::size_t>(k)];
    if (letter[k] != 0) {
      row.kind = Kind::kX;
    } else {
      row.kind = Kind::kNumber;
      row.bits = r[k];
      row.textWidth = lanes;
    }
  }
  return packedCodingDataUnknown(unknown, nIn);
}

// A shifter's or shift register's result into its row from its rows (numbers, "X", and for the
// shift register's present result also "Z"), as its evaluator computes it: kShiftUnknown,
// kShiftKept or kShiftNumber (see packedShiftWithUnknowns); -1 where a present result that is
// not a number would be shifted or kept, which the evaluator computes.
int shiftRows(const ObjectPlan& plan) {
  std::uint32_t r[kShiftResult + 1] = {};
  std::uint32_t unknown = 0;
  for (std::size_t k = 1; k <= kShiftResult; ++k) {
    const Row& row = gRows[k];
    if (row.kind == Kind::kX) unknown |= 1u << (k - 1);
    r[k] = row.kind == Kind::kNumber ? row.bits : 0u;
  }
  const bool shiftRegister = plan.typeCode == kTypeShiftReg;
  const std::int16_t width = gRows[kShiftData].width;
  std::uint32_t result = 0;
  const int outcome =
      packedShiftWithUnknowns(r, unknown, shiftRegister, width, widthMask(width), result);
  Row& out = gRows[kShiftResult];
  if (outcome == kShiftUnknown) {
    out.kind = Kind::kX;
    return outcome;
  }
  if (shiftRegister && out.kind != Kind::kNumber && !(r[kShiftLoad] == 1)) return -1;
  if (outcome == kShiftNumber) {
    out.kind = Kind::kNumber;
    out.bits = result;
    out.textWidth = width;
  }
  return outcome;
}

// The signal generator: its state text read into numbers at its first evaluation (and again
// whenever its texts have been the truth since), advanced by each evaluation; its Stanje_In and
// Stanje_Out are written when read. Like its evaluator it leaves Stanje_Out_ps alone.
int generate(ObjectPlan& plan, std::int32_t objectIdx) {
  const auto c = static_cast<std::size_t>(plan.first);
  if (!plan.packed) {
    if (plan.generator < 0) {
      plan.generator = static_cast<std::int32_t>(globPackedGenerators.size());
      globPackedGenerators.emplace_back();
    }
    if (!readPackedGenerator(plan.object->Stanje_In, gWidth[c],
                             globPackedGenerators[static_cast<std::size_t>(plan.generator)]))
      return kLeft;
    takePieces(plan, objectIdx);
  }
  PackedValue out;
  bool moved = false;
  if (!stepPackedGenerator(globPackedGenerators[static_cast<std::size_t>(plan.generator)],
                           gPiece[c], out, moved))
    return kLeft;
  const bool held = out == gPiece[c];
  gPiece[c] = out;
  if (moved || !held) {
    plan.stale = true;
    if (!plan.listed) {
      plan.listed = true;
      gStaleObjects.push_back(objectIdx);
    }
  }
  return held ? kHeld : kChanged;
}

int evaluate(std::int16_t typeCode, std::int16_t functionRow, std::int32_t objectIdx,
             std::uint8_t form) {
  if (objectIdx < 1) return kLeft;
  if (gPlans.size() <= static_cast<std::size_t>(objectIdx)) {
    gPlans.resize(static_cast<std::size_t>(objectIdx) + 1);
    globCompiledPieces.direct.resize(gPlans.size(), 0);
  }
  ObjectPlan& plan = gPlans[static_cast<std::size_t>(objectIdx)];
  if (plan.lagDecoder >= 0) syncDecoderInputs(plan);
  if (plan.state == 0) takePlan(plan, typeCode, functionRow, objectIdx, form);
  if (plan.state != 1 || plan.form != form) return kLeft;
  if (plan.form == kCompiledPassThrough) return passThrough(plan, objectIdx);
  if (plan.form == kCompiledGenerator) return generate(plan, objectIdx);
  if (plan.fastFrom >= 0) {
    if (!plan.packed) takePieces(plan, objectIdx);
    const int outcome = evaluateFast(plan, objectIdx);
    if (outcome != kSlow) return outcome;
  }
  // An incrementer, counter, shifter or shift register with "X" or more than one select, or "X"
  // operands, writes "X" even on unchanged inputs: the evaluator computes it.
  // (A shifter or shift register computes them below where its widths have a fast program.)
  if (plan.form == kCompiledCounter || (plan.form == kCompiledShifter && plan.fastFrom < 0))
    return kLeft;
  // An ALU, carry generator or group gate with "X" inputs: the evaluator. A decoder or coder
  // computes them below (where its widths have a fast program).
  if (plan.form == kCompiledAlu || plan.form == kCompiledCarryGenerator ||
      plan.form == kCompiledGroupGate || (plan.form == kCompiledCoding && plan.fastFrom < 0))
    return kLeft;
  const ObjectRecord& object = *plan.object;
  const std::int32_t nIn = plan.nIn;
  const std::int32_t nOut = plan.nOut;
  const std::int32_t n = nIn + nOut;
  const auto base = static_cast<std::size_t>(plan.first) - 1;  // connector k at base + k
  static PackedValue pieces[kConnValueRows + 1];  // this evaluation's inputs, then its outputs

  // The input preparation: each input's value (an open or "Z" input reads as the fill).
  for (std::int32_t k = 1; k <= nIn; ++k) {
    Row& row = gRows[static_cast<std::size_t>(k)];
    const std::size_t c = base + static_cast<std::size_t>(k);
    const std::int16_t width = gWidth[c];
    const std::int32_t read = gInput[c];
    const PackedValue* value = read > 0 ? &packedSignal(read) : nullptr;
    if (value == nullptr || value->kind == PackedKind::kZ) {
      if (!fill(globZInputValue, width, row)) return kLeft;
      pieces[k] = packedNumber(row.bits, hexDigitsOfWidth(width));
      if (gCircle[c] != 0 && !fill(globZInputValueNot, width, row)) return kLeft;
    } else {
      if (!readPiece(*value, width, row)) return kLeft;
      pieces[k] = *value;
      if (gCircle[c] != 0 && !invert(row)) return kLeft;
    }
  }

  // The stored outputs: the pieces written last, or (at the first evaluation in the run) cut
  // from Stanje_Out as the evaluator cuts it.
  const std::string& stored = object.Stanje_Out;
  std::size_t pos = 0;
  for (std::int32_t k = 1; k <= nOut; ++k) {
    Row& row = gRows[static_cast<std::size_t>(nIn + k)];
    const std::size_t c = base + static_cast<std::size_t>(nIn + k);
    const std::int16_t width = gWidth[c];
    PackedValue& piece = pieces[nIn + k];
    if (plan.packed) {
      // The cut by widths must fall on the pieces: every piece but the last is a letter or
      // exactly the digits of its width (readPiece checks it).
      piece = gPiece[c];
    } else {
      const std::size_t rest = pos < stored.size() ? stored.size() - pos : 0;
      std::size_t take = rest;
      if (k < nOut) {
        std::size_t count = 1;
        if (rest > 0 && stored[pos] != 'X' && stored[pos] != 'Z')
          count = static_cast<std::size_t>(hexDigitsOfWidth(width));
        take = std::min(count, rest);
      }
      piece = parsePacked(stored.data() + pos, take);
      pos += take;
    }
    if (!readPiece(piece, width, row)) return kLeft;
    if (gCircle[c] != 0 && !invert(row)) return kLeft;
  }

  // A decoder's or coder's outputs, before the skip: an "X" address or data input gives them even
  // on unchanged inputs.
  // A shifter's or shift register's "X" result, the same.
  const int shifted = plan.form == kCompiledShifter ? shiftRows(plan) : kShiftNumber;
  if (shifted < 0) return kLeft;
  const bool codedFirst =
      (plan.form == kCompiledCoding && codeRows(plan)) || shifted == kShiftUnknown;

  // The evaluator's skip of an unchanged "N" object. Each input's text is a letter or exactly
  // the digits of its width, so the texts are equal exactly when the pieces are.
  if (!codedFirst && globSimPass > 1 && plan.onChangeOnly) {
    bool same = true;
    if (plan.packed) {
      for (std::int32_t k = 1; k <= nIn && same; ++k)
        same = pieces[k] == gPiece[base + static_cast<std::size_t>(k)];
    } else {
      char text[static_cast<std::size_t>(kConnValueRows) * 8 + 8];
      std::size_t size = 0;
      for (std::int32_t k = 1; k <= nIn; ++k) size += formatPacked(pieces[k], text + size);
      same =
          object.Stanje_In.size() == size && std::equal(text, text + size, object.Stanje_In.data());
    }
    if (same) {
      if (!plan.packed) {
        for (std::int32_t k = 1; k <= n; ++k)
          gPiece[base + static_cast<std::size_t>(k)] = pieces[k];
        plan.packed = true;
        refreshReady(plan);
        setDirect(plan, objectIdx);
      }
      return startOutcome(plan, 0);
    }
  }

  if (plan.form == kCompiledAdder) {
    if (!add()) return kLeft;
  } else if (plan.form == kCompiledComparator) {
    if (!compare()) return kLeft;
  } else if (plan.form == kCompiledCoding || plan.form == kCompiledShifter) {
    // Computed above.
  } else {
    for (const Step& step : gPrograms[plan.program].steps)
      if (!run(step, plan.multiBit)) return kLeft;
  }

  bool held = true;
  for (std::int32_t r = nIn + 1; r <= n; ++r) {
    PackedValue out;
    if (!outputPiece(gRows[static_cast<std::size_t>(r)],
                     gCircle[base + static_cast<std::size_t>(r)] != 0, out))
      return kLeft;
    held = held && out == pieces[r];
    pieces[r] = out;
  }
  return storeEvaluation(plan, objectIdx, pieces, held);
}

// An evaluation left to the evaluator: every text it may read is written first, and the object's
// texts are its state from now on.
int leaveToEvaluator(std::int32_t objectIdx) {
  materializeEvaluatorInputs(objectIdx);
  return kLeft;
}

}  // namespace

void materializeEvaluatorInputs(std::int32_t objectIdx) {
  if (!T_Object.inRange(objectIdx)) {
    flushPackedTexts();
    return;
  }
  const ObjectRecord& object = std::as_const(T_Object)[objectIdx];
  if (!T_TypeObj.inRange(object.ID_T_TObj)) {
    flushPackedTexts();
    return;
  }
  const std::int32_t nIn = std::as_const(T_TypeObj)[object.ID_T_TObj].nIn;
  for (std::int32_t k = 1; k <= nIn; ++k) {
    const std::int32_t linkRow = object.ID_Ti_ObjSig_UL_od + k - 1;
    if (!Ti_ObjSig.inRange(linkRow)) continue;
    const std::int32_t s = std::as_const(Ti_ObjSig)[linkRow].ID_T_Signal;
    if (s < 1 || !T_Signal.inRange(s)) continue;
    materializeSignal(s);
    materializeSignal(std::as_const(T_Signal)[s].TipSignala);
  }
  if (static_cast<std::size_t>(objectIdx) < gPlans.size())
    dropPieces(gPlans[static_cast<std::size_t>(objectIdx)], objectIdx);
}

int Simulacija_CompiledRow(std::int16_t typeCode, std::int16_t functionRow, std::int32_t objectIdx,
                           std::uint8_t form) {
  // The usual case first: a plan taken, with a fast program and its state in pieces.
  if (objectIdx >= 1 && static_cast<std::size_t>(objectIdx) < gPlans.size()) {
    ObjectPlan& plan = gPlans[static_cast<std::size_t>(objectIdx)];
    if (plan.state == 1 && plan.form == form && plan.fastFrom >= 0 && plan.packed) {
      const int outcome = evaluateFast(plan, objectIdx);
      if (outcome != kSlow) return outcome;
    }
  }
  if (form == 0 || (form != kCompiledSteps && compiledFormOf(typeCode, false) != form))
    return leaveToEvaluator(objectIdx);
  const int outcome = evaluate(typeCode, functionRow, objectIdx, form);
  return outcome < 0 ? leaveToEvaluator(objectIdx) : outcome;
}

// Per first row of a run of rows the tick's loop passes with jumps: 1 when at least three
// quarters of them were evaluated in its last pass; runs shorter than kDenseSpan always jump.
std::vector<std::uint8_t> gDenseRows;
constexpr std::int32_t kDenseSpan = 8;

// A decoder's member (see DecoderGroup).
struct DecoderMember {
  std::int32_t object = 0;
  std::uint32_t want = 0;  // the connected inputs' bits (bit k - 1 for input k) that match
  std::uint32_t care = 0;  // the connected inputs the AND reads
  bool never = false;      // an open input it reads never matches
  bool invert = false;
  PackedValue out[2];  // the output's piece for the value 0 and 1
};
std::vector<DecoderMember> gDecoderMembers;
std::vector<std::int32_t> gDecoderTable;  // see DecoderGroup::tableFrom
// Per Ts_ModuleObject row: 0 not looked at yet; 1..kDecoderTries - 1 looked at so often without
// all plans ready; kDecoderNone no decoder starts there; kDecoderInside a decoder's member other
// than its first; else kDecoderFirst + its group.
std::vector<std::int32_t> gDecoderAt;
constexpr std::int32_t kDecoderTries = 4;
constexpr std::int32_t kDecoderNone = 5;
constexpr std::int32_t kDecoderInside = 6;
constexpr std::int32_t kDecoderFirst = 7;
constexpr std::int32_t kDecoderMinMembers = 4;
// Per Ts_ModuleObject row r: the decoders with shared marks whose first row is before r (empty
// while there are none).
std::vector<std::int32_t> gSharedBefore;

// The decoder member object `o` (its plan `plan`) would be, if its program is such an AND.
bool decoderMemberOf(const ObjectPlan& plan, DecoderMember& m) {
  if (plan.state != 1 || plan.ready != 1 || plan.fastFrom < 0 || plan.form != kCompiledSteps ||
      plan.letters || plan.tableFrom < 0 || plan.tableCount != 1 || plan.tableMask != 1 ||
      plan.nOut != 1 || plan.nIn < 1 || plan.nIn > kDecoderMaxInputs || plan.fastRows > kFewRows)
    return false;
  const TableOutput& t = gTables[static_cast<std::size_t>(plan.tableFrom)];
  const std::int32_t nIn = plan.nIn;
  if (!t.cube || !t.oneBit || t.row != nIn + 1) return false;
  if ((t.cubeRows & ~(((1u << nIn) - 1u) << 1)) != 0) return false;  // inputs only
  const auto base = static_cast<std::size_t>(plan.first) - 1;
  m.want = 0;
  m.care = 0;
  m.never = false;
  m.invert = t.invert;
  for (std::int32_t k = 1; k <= nIn; ++k) {
    const FastConnector& f = gFastConn[base + static_cast<std::size_t>(k)];
    if (f.mask != 1) return false;
    if (((t.cubeRows >> k) & 1u) == 0) continue;
    const std::uint32_t ones = (t.cubeOnes >> k) & 1u;
    if (gInput[base + static_cast<std::size_t>(k)] > 0) {
      m.care |= 1u << (k - 1);
      m.want |= (ones ^ (f.flip & 1u)) << (k - 1);
    } else {
      if (!f.fillOk) return false;
      if ((f.fillRead & 1u) != ones) m.never = true;
    }
  }
  const FastConnector& f = gFastConn[base + static_cast<std::size_t>(nIn + 1)];
  for (std::uint32_t b = 0; b < 2; ++b) {
    std::uint32_t bits = b;
    if (f.circle) {
      if (bits > f.checkMask) return false;
      bits = ~bits;
    }
    PackedValue out = f.fillPiece;
    out.bits = bits & f.outMask;
    if (packedHead(out) != f.head || out.bits > f.mask) return false;
    m.out[b] = out;
  }
  return true;
}

inline bool decoderMatch(const DecoderMember& m, std::uint32_t key) {
  return !m.never && ((key ^ m.want) & m.care) == 0;
}

// Whether objects a and b read the same signals through connectors of the same shapes.
bool sameDecoderInputs(const ObjectPlan& a, const ObjectPlan& b) {
  if (a.nIn != b.nIn) return false;
  for (std::int32_t k = 1; k <= a.nIn; ++k) {
    const auto ia = static_cast<std::size_t>(a.first - 1 + k);
    const auto ib = static_cast<std::size_t>(b.first - 1 + k);
    const FastConnector& fa = gFastConn[ia];
    const FastConnector& fb = gFastConn[ib];
    if (gInput[ia] != gInput[ib] || fa.head != fb.head || fa.mask != fb.mask ||
        fa.fillOk != fb.fillOk || !(fa.fillPiece == fb.fillPiece))
      return false;
  }
  return true;
}

// The table of a new decoder (see DecoderGroup::tableFrom), when it is small and no key matches
// two members.
void buildDecoderTable(DecoderGroup& g) {
  g.tableFrom = -1;
  if (g.nIn > kDecoderTableInputs) return;
  const std::uint32_t keys = 1u << g.nIn;
  const std::size_t from = gDecoderTable.size();
  gDecoderTable.resize(from + keys, -1);
  for (std::int32_t i = 0; i < g.memberCount; ++i) {
    const DecoderMember& m = gDecoderMembers[static_cast<std::size_t>(g.memberFrom + i)];
    if (m.never) continue;
    for (std::uint32_t key = 0; key < keys; ++key) {
      if (!decoderMatch(m, key)) continue;
      std::int32_t& slot = gDecoderTable[from + key];
      if (slot >= 0) {
        gDecoderTable.resize(from);
        return;
      }
      slot = i;
    }
  }
  g.tableFrom = static_cast<std::int32_t>(from);
}

// Lets a new decoder's first member stand for all in the reader lists (see DecoderGroup).
void shareDecoderMarks(DecoderGroup& g) {
  std::vector<std::int32_t> objects;
  for (std::int32_t i = 0; i < g.memberCount; ++i)
    objects.push_back(gDecoderMembers[static_cast<std::size_t>(g.memberFrom + i)].object);
  g.shared = TickSchedule_ShareReaderMarks(objects.data(), g.memberCount);
  if (!g.shared) return;
  const std::size_t rows = globTickSchedule.rows.size() + 1;
  if (gSharedBefore.size() != rows) gSharedBefore.assign(rows, 0);
  for (std::size_t r = static_cast<std::size_t>(g.firstRow) + 1; r < rows; ++r) ++gSharedBefore[r];
}

// Whether a decoder with shared marks starts in rows from..last.
inline bool sharedDecoderIn(std::int32_t from, std::int32_t last) {
  if (gSharedBefore.empty()) return false;
  const auto end = std::min(static_cast<std::size_t>(last) + 1, gSharedBefore.size() - 1);
  return gSharedBefore[end] > gSharedBefore[static_cast<std::size_t>(from)];
}

// Marks every member of a decoder dirty (its marks shared, where it is not evaluated as one).
void markDecoderMembers(const DecoderGroup& g) {
  const DecoderMember* m = gDecoderMembers.data() + g.memberFrom;
  for (const DecoderMember* end = m + g.memberCount; m != end; ++m)
    TickSchedule_MarkDirty(m->object);
}

// In rows from..last evaluated without decoders: the members of every decoder with shared marks
// there whose first member is dirty.
void markSharedDecoders(std::int32_t from, std::int32_t last) {
  const TickSchedule& t = globTickSchedule;
  for (const DecoderGroup& g : gDecoders)
    if (g.shared && g.firstRow >= from && g.firstRow <= last &&
        t.dirty[static_cast<std::size_t>(g.firstObject)] != 0)
      markDecoderMembers(g);
}

// The decoder starting at row `from` (found up to `last`): its group, or -1.
std::int32_t findDecoder(std::int32_t from, std::int32_t last) {
  std::int32_t& at = gDecoderAt[static_cast<std::size_t>(from)];
  if (at >= kDecoderFirst) return at - kDecoderFirst;
  if (at >= kDecoderTries) return -1;
  const TickRowPlan* rows = globTickSchedule.rows.data();
  const auto planOf = [&](std::int32_t r) -> const ObjectPlan* {
    const auto o = static_cast<std::size_t>(rows[r].object);
    if (rows[r].compiled != 1 || o == 0 || o >= gPlans.size()) return nullptr;
    return &gPlans[o];
  };
  const ObjectPlan* first = planOf(from);
  DecoderMember m;
  if (first == nullptr || first->state == 0 || !first->packed) {
    if (++at >= kDecoderTries) at = kDecoderNone;  // not taken yet: looked at again later
    return -1;
  }
  if (!decoderMemberOf(*first, m)) {
    at = kDecoderNone;
    return -1;
  }
  const auto memberFrom = static_cast<std::int32_t>(gDecoderMembers.size());
  std::int32_t r = from;
  for (; r <= last; ++r) {
    // (A row of another decoder ends this one.)
    if (r > from && gDecoderAt[static_cast<std::size_t>(r)] >= kDecoderInside) break;
    const ObjectPlan* plan = planOf(r);
    if (plan == nullptr || !decoderMemberOf(*plan, m) || !sameDecoderInputs(*first, *plan)) break;
    m.object = rows[r].object;
    gDecoderMembers.push_back(m);
  }
  const std::int32_t count = static_cast<std::int32_t>(gDecoderMembers.size()) - memberFrom;
  if (count < kDecoderMinMembers) {
    gDecoderMembers.resize(static_cast<std::size_t>(memberFrom));
    at = kDecoderNone;
    return -1;
  }
  DecoderGroup g;
  g.firstRow = from;
  g.lastRow = r - 1;
  g.nIn = first->nIn;
  g.firstObject = rows[from].object;
  g.memberFrom = memberFrom;
  g.memberCount = count;
  buildDecoderTable(g);
  shareDecoderMarks(g);
  gDecoders.push_back(g);
  for (std::int32_t inside = from + 1; inside <= g.lastRow; ++inside)
    gDecoderAt[static_cast<std::size_t>(inside)] = kDecoderInside;
  at = kDecoderFirst + static_cast<std::int32_t>(gDecoders.size()) - 1;
  return at - kDecoderFirst;
}

// Reads a decoder's inputs once: their pieces (shared[1..nIn]) and the connected ones' bits as a
// number. False when one is not a number of its width (every member then takes its own path).
bool readDecoderInputs(const DecoderGroup& g, PackedValue* shared, std::uint32_t& key) {
  const ObjectPlan& plan = gPlans[static_cast<std::size_t>(g.firstObject)];
  const auto base = static_cast<std::size_t>(plan.first) - 1;
  const PackedValue* const values = globPackedSignals.value.data();
  key = 0;
  for (std::int32_t k = 1; k <= g.nIn; ++k) {
    const FastConnector& f = gFastConn[base + static_cast<std::size_t>(k)];
    const std::int32_t read = gInput[base + static_cast<std::size_t>(k)];
    if (read <= 0) {
      shared[k] = f.fillPiece;
      continue;
    }
    const PackedValue* value = values + read;
    if (packedHead(*value) != f.head) value = &packedSignal(read);
    if (packedHead(*value) != f.head || value->bits > f.mask) return false;
    shared[k] = *value;
    key |= value->bits << (k - 1);
  }
  return true;
}

// A following member whose match changes with the decoder's new inputs: it keeps the previous
// ones until it is evaluated, and is marked for it.
void decoderMatchChanged(DecoderGroup& g, std::int32_t group, std::int32_t member) {
  const DecoderMember& m = gDecoderMembers[static_cast<std::size_t>(g.memberFrom + member)];
  ObjectPlan& plan = gPlans[static_cast<std::size_t>(m.object)];
  if (plan.lagDecoder != group || plan.lagPrevious) return;
  plan.lagPrevious = true;
  ++g.pending;
  if (g.shared) TickSchedule_MarkDirty(m.object);
}

// Takes a decoder's inputs of this pass (`fresh` and their `key`, read by readDecoderInputs);
// returns whether they differ from its last ones. Marks the members that need an evaluation.
bool takeDecoderInputs(std::int32_t group, const PackedValue* fresh, std::uint32_t key) {
  DecoderGroup& g = gDecoders[static_cast<std::size_t>(group)];
  const bool took = !g.hasInputs || !std::equal(fresh + 1, fresh + g.nIn + 1, g.inputs + 1);
  const DecoderMember* const members = gDecoderMembers.data() + g.memberFrom;
  if (took) {
    if (g.pending > 0) {
      // Members not evaluated since the last change take its inputs before they go.
      for (std::int32_t i = 0; i < g.memberCount; ++i) {
        ObjectPlan& plan = gPlans[static_cast<std::size_t>(members[i].object)];
        if (plan.lagDecoder == group && plan.lagPrevious) syncDecoderInputs(plan);
      }
    }
    std::copy(g.inputs + 1, g.inputs + g.nIn + 1, g.previous + 1);
    std::copy(fresh + 1, fresh + g.nIn + 1, g.inputs + 1);
    const std::uint32_t before = g.key;
    g.key = key;
    if (g.hasInputs && g.lagging > 0) {
      if (g.tableFrom >= 0) {
        const std::int32_t* table = gDecoderTable.data() + g.tableFrom;
        const std::int32_t was = table[before];
        const std::int32_t now = table[key];
        if (was != now) {
          if (was >= 0) decoderMatchChanged(g, group, was);
          if (now >= 0) decoderMatchChanged(g, group, now);
        }
      } else {
        for (std::int32_t i = 0; i < g.memberCount; ++i)
          if (decoderMatch(members[i], before) != decoderMatch(members[i], key))
            decoderMatchChanged(g, group, i);
      }
    }
    g.hasInputs = true;
  }
  if (g.shared && g.lagging < g.memberCount) {
    // Those not following read the inputs themselves.
    for (std::int32_t i = 0; i < g.memberCount; ++i)
      if (gPlans[static_cast<std::size_t>(members[i].object)].lagDecoder != group)
        TickSchedule_MarkDirty(members[i].object);
  }
  return took;
}

// Evaluates member `m` of decoder `group` from the decoder's inputs (their connected bits `key`;
// `took`: this pass took them new) as its fast program would; kSlow, with nothing changed, where
// it must take its own path.
int evaluateDecoderMember(const DecoderMember& m, std::int32_t group, std::uint32_t key,
                          bool took) {
  const std::int32_t o = m.object;
  ObjectPlan& plan = gPlans[static_cast<std::size_t>(o)];
  if (plan.ready != 1) return kSlow;
  ObjectRecord& target = *plan.object;
  if (SysClock_NumOfClk == 0 || (!plan.startSet && target.Stanje_Out_ps.empty())) return kSlow;
  DecoderGroup& g = gDecoders[static_cast<std::size_t>(group)];
  const std::int32_t nIn = g.nIn;
  if (plan.lagDecoder >= 0 && plan.lagDecoder != group) syncDecoderInputs(plan);
  PackedValue* kept = gPiece.data() + plan.first - 1;
  const PackedValue out = m.out[(decoderMatch(m, key) != m.invert) ? 1 : 0];
  const PackedValue stored = kept[nIn + 1];
  if (!(stored == m.out[0]) && !(stored == m.out[1])) return kSlow;
  const bool following = plan.lagDecoder == group;
  const bool inputsSame =
      following ? !plan.lagPrevious && !took : std::equal(kept + 1, kept + nIn + 1, g.inputs + 1);
  const bool held = out == stored;
  if (inputsSame && globSimPass > 1 && plan.onChangeOnly) {
    // Left as it is; it follows from now on when its output is the one its inputs give.
    if (following || !held) return startOutcome(plan, kChanged);
  } else if (!held) {
    kept[nIn + 1] = out;
  }
  globCompiledPieces.direct[static_cast<std::size_t>(o)] = 1;
  if (!following) {
    plan.lagDecoder = group;
    ++g.lagging;
  } else if (plan.lagPrevious) {
    plan.lagPrevious = false;
    --g.pending;
  }
  // Its texts are behind as soon as the decoder's inputs change.
  plan.stale = true;
  if (!plan.listed) {
    plan.listed = true;
    gStaleObjects.push_back(o);
  }
  if (inputsSame && globSimPass > 1 && plan.onChangeOnly) return startOutcome(plan, kChanged);
  return startOutcome(plan, held ? kHeld : kChanged);
}

// Per first row of a run of rows: how many passes over it (with decoders looked for) found none,
// up to kDecoderRangeNone, from when on they are no longer looked for there.
std::vector<std::uint8_t> gDecoderRange;
constexpr std::uint8_t kDecoderRangeNone = 8;

namespace {

// What the run evaluation (evaluateRun) reads of the tick and the compiled objects, taken once
// per row loop: none of these arrays grows while the loop lasts, and a local copy of the pointers
// is not reloaded after every store of a mark.
struct RunContext {
  const TickRowPlan* rows = nullptr;
  ObjectPlan* plans = nullptr;
  std::size_t planCount = 0;
  const std::int32_t* decoderAt = nullptr;  // with decoders looked for
  const FastConnector* fastConn = nullptr;
  const std::int32_t* input = nullptr;
  PackedValue* piece = nullptr;
  const TableOutput* tables = nullptr;
  const FastStep* fast = nullptr;
  std::uint8_t* direct = nullptr;
  PackedValue* values = nullptr;
  std::uint8_t* stale = nullptr;
  std::uint8_t* listed = nullptr;
  std::uint8_t* dirty = nullptr;
  std::uint8_t* held = nullptr;
  std::uint32_t* evaluations = nullptr;
  const std::uint8_t* objectFused = nullptr;
  const std::int32_t* outRowFrom = nullptr;
  const std::int32_t* outRows = nullptr;
  const std::int32_t* outPiece = nullptr;
  const std::int32_t* outSignal = nullptr;
  std::uint64_t* signalVisit = nullptr;
  std::uint64_t* rowVisit = nullptr;
  std::uint64_t* entryVisit = nullptr;
  std::uint8_t* entryDirty = nullptr;
  const std::uint8_t* busSignal = nullptr;
  const std::int32_t* readerFrom = nullptr;
  const std::int32_t* readerTo = nullptr;
  const ReaderMark* readerMarks = nullptr;
  std::int32_t clock = 0;
  bool mayLeave = false;
  bool laterPass = false;
  bool jumping = false;
  bool dense = false;
  bool modes = false;
  bool fused = false;
  bool jumpable = false;
};

RunContext runContext(bool jumping, bool dense, bool modes, bool fused, bool decoders) {
  TickSchedule& t = globTickSchedule;
  PackedSignals& p = globPackedSignals;
  RunContext c;
  c.rows = t.rows.data();
  c.plans = gPlans.data();
  c.planCount = gPlans.size();
  c.decoderAt = decoders ? gDecoderAt.data() : nullptr;
  c.fastConn = gFastConn.data();
  c.input = gInput.data();
  c.piece = gPiece.data();
  c.tables = gTables.data();
  c.fast = gFast.data();
  c.direct = globCompiledPieces.direct.data();
  c.values = p.value.data();
  c.stale = p.stale.data();
  c.listed = p.listed.data();
  c.dirty = t.dirty.data();
  c.held = t.held.data();
  c.evaluations = t.evaluations.data();
  c.objectFused = t.objectFused.data();
  c.outRowFrom = t.outRowFrom.data();
  c.outRows = t.outRows.data();
  c.outPiece = t.outPiece.data();
  c.outSignal = t.outSignal.data();
  c.signalVisit = t.signalVisit.data();
  c.rowVisit = t.rowVisit.data();
  c.entryVisit = t.entryVisit.data();
  c.entryDirty = t.entryDirty.data();
  c.busSignal = t.busSignal.data();
  c.readerFrom = t.readerFrom.data();
  c.readerTo = t.readerTo.data();
  c.readerMarks = t.readerMarks.data();
  c.clock = SysClock_NumOfClk;
  c.mayLeave = !t.fresh && SysClock_NumOfClk != 0;
  c.laterPass = globSimPass > 1;
  c.jumping = jumping;
  c.dense = dense;
  c.modes = modes;
  c.fused = fused;
  c.jumpable = t.jumpable;
  return c;
}

inline __attribute__((always_inline)) void setBit(std::uint64_t* bits, std::int32_t i, bool on) {
  const auto word = static_cast<std::size_t>(i) >> 6;
  const std::uint64_t mask = std::uint64_t{1} << (static_cast<unsigned>(i) & 63u);
  bits[word] = on ? (bits[word] | mask) : (bits[word] & ~mask);
}

// TickSchedule_ReadersChanged through the context (apart from the loop, which keeps its
// registers for the evaluation).
__attribute__((noinline)) void runReadersChanged(const RunContext& c, std::size_t slot) {
  globTickSchedule.busChanges += c.busSignal[slot];
  const ReaderMark* mark = c.readerMarks + c.readerFrom[slot];
  for (const ReaderMark* end = c.readerMarks + c.readerTo[slot]; mark != end; ++mark) {
    const auto o = static_cast<std::size_t>(mark->object);
    if (c.dirty[o] != 0) continue;
    c.dirty[o] = 1;
    c.entryDirty[static_cast<std::size_t>(mark->entry)] = 1;
    if (mark->row >= 0) {
      setBit(c.entryVisit, mark->entry, true);
      setBit(c.rowVisit, mark->row, true);
    }
  }
}

// TickSchedule_SetPacked through the context.
inline __attribute__((always_inline)) void runSetPacked(const RunContext& c, std::int32_t s,
                                                        const PackedValue& value) {
  const auto slot = static_cast<std::size_t>(s);
  if (c.values[slot].kind == PackedKind::kUnread) packedSignal(s);
  if (c.values[slot] == value) return;
  runReadersChanged(c, slot);
  c.values[slot] = value;
  c.stale[slot] = 1;
  if (c.listed[slot] == 0) {
    c.listed[slot] = 1;
    globPackedSignals.staleList.push_back(s);
  }
}

// evaluateFastOf for a plan whose program is tables or the adder's step and writes no letter,
// with the connectors' shapes of the run (`shape`, 1..n), its tables (`table`) and its first
// plan (`lead`) standing for all; settleRow after it. kSlow, with nothing changed, as there.
template <int kIn, int kOut>
inline __attribute__((always_inline)) int evaluateLike(const RunContext& c, ObjectPlan& plan,
                                                       const ObjectPlan& lead,
                                                       const FastConnector* shape,
                                                       const TableOutput* table, std::int32_t r,
                                                       std::int32_t o) {
  constexpr std::int32_t n = kIn + kOut;
  if (plan.lagDecoder >= 0) syncDecoderInputs(plan);
  std::uint32_t x[kFewRows + 1];
  PackedValue pieces[n + 1];
  const auto base = static_cast<std::size_t>(plan.first) - 1;
  const std::int32_t* input = c.input + base;
  PackedValue* kept = c.piece + base;
  bool inputsSame = true;
  for (std::int32_t k = 1; k <= kIn; ++k) {
    const FastConnector& f = shape[k];
    const std::int32_t read = input[k];
    PackedValue piece;
    if (read > 0) {
      const PackedValue* value = c.values + read;
      if (packedHead(*value) != f.head) value = &packedSignal(read);
      const PackedValue& v = *value;
      if (packedHead(v) == f.head && v.bits <= f.mask) {
        piece = v;
        x[k] = v.bits ^ f.flip;
      } else {
        if (v.kind != PackedKind::kZ || !f.fillOk) return kSlow;
        piece = f.fillPiece;
        x[k] = f.fillRead;
      }
    } else {
      if (!f.fillOk) return kSlow;
      piece = f.fillPiece;
      x[k] = f.fillRead;
    }
    inputsSame = inputsSame && piece == kept[k];
    pieces[k] = piece;
  }
  for (std::int32_t k = kIn + 1; k <= n; ++k) {
    const FastConnector& f = shape[k];
    const PackedValue& v = kept[k];
    if (packedHead(v) != f.head || v.bits > f.mask) {
      if (!lead.outputsFree || (v.kind != PackedKind::kX && v.kind != PackedKind::kZ)) return kSlow;
      x[k] = 0;
      continue;
    }
    x[k] = v.bits ^ f.flip;
  }
  int outcome;
  if (inputsSame && c.laterPass && lead.onChangeOnly) {
    outcome = startOutcome(plan, kChanged);
  } else {
    if (lead.tableFrom >= 0) {
      std::uint32_t wide[kCubeRows + 1];
      const std::uint32_t mask = lead.tableMask;
      const std::uint32_t* in = x;
      if (mask != 1 && lead.tableOneBitRows != 0) {
        for (std::int32_t k = 1; k <= n; ++k)
          wide[k] = ((lead.tableOneBitRows >> k) & 1u) != 0 ? (x[k] != 0 ? mask : 0u) : x[k];
        in = wide;
      }
      if constexpr (kOut == 1) {
        if (lead.tableCount == 1) {
          const std::uint32_t v = tableValue(table[0], in, mask);
          x[table[0].row] = table[0].oneBit ? v & 1u : v;
        }
      } else {
        std::uint32_t value[kCubeRows + 1];
        for (std::int32_t i = 0; i < lead.tableCount; ++i) {
          const std::uint32_t v = tableValue(table[i], in, mask);
          value[i] = table[i].oneBit ? v & 1u : v;
        }
        for (std::int32_t i = 0; i < lead.tableCount; ++i) x[table[i].row] = value[i];
      }
    } else {
      const FastStep& step = c.fast[static_cast<std::size_t>(lead.fastFrom)];
      const std::uint64_t total =
          std::uint64_t{x[2]} + (x[3] & step.mask) + (step.bitResult && x[1] == 1 ? 1u : 0u);
      x[4] = total > step.mask ? 1u : 0u;
      x[5] = static_cast<std::uint32_t>(total) & step.mask;
    }
    bool held = true;
    for (std::int32_t k = kIn + 1; k <= n; ++k) {
      const FastConnector& f = shape[k];
      std::uint32_t bits = x[k];
      if (f.circle) {
        if (bits > f.checkMask) return kSlow;
        bits = ~bits;
      }
      PackedValue out = f.fillPiece;
      out.bits = bits & f.outMask;
      held = held && out == kept[k];
      pieces[k] = out;
    }
    const bool same = !plan.stale && inputsSame && held;
    if (!same)
      for (std::int32_t k = 1; k <= n; ++k) kept[k] = pieces[k];
    c.direct[static_cast<std::size_t>(o)] = 1;
    if (c.clock == 0 || (!plan.startSet && plan.object->Stanje_Out_ps.empty()))
      writePieces(base + 1 + static_cast<std::size_t>(kIn), kOut, plan.object->Stanje_Out_ps);
    if (!same) {
      plan.stale = true;
      if (!plan.listed) {
        plan.listed = true;
        gStaleObjects.push_back(o);
      }
    }
    outcome = startOutcome(plan, held ? kHeld : kChanged);
  }
  // settleRow
  const bool clean = (outcome & kCompiledStarted) != 0;
  const bool heldOut = (outcome & kCompiledHeld) != 0;
  const auto slot = static_cast<std::size_t>(o);
  const std::int32_t from = c.outRowFrom[slot];
  const std::int32_t to = c.outRowFrom[slot + 1];
  if (c.fused && c.objectFused[slot] != 0) {
    for (std::int32_t i = from; i < to; ++i) {
      const std::int32_t piece = c.outPiece[i];
      if (piece <= 0) {
        setBit(c.signalVisit, c.outRows[i], true);
        continue;
      }
      runSetPacked(c, c.outSignal[i], c.piece[piece]);
    }
  } else {
    for (std::int32_t i = from; i < to; ++i) setBit(c.signalVisit, c.outRows[i], true);
  }
  ++c.evaluations[slot];
  c.dirty[slot] = clean ? 0 : 1;
  c.held[slot] = heldOut ? 1 : 0;
  if (!c.dense && c.jumpable) {
    const TickRowPlan& row = c.rows[r];
    const bool leave =
        clean && row.skipClass != 0 && (row.skipClass == 1 || heldOut) && row.evalMode != 1;
    setBit(c.rowVisit, r, !leave);
  }
  return outcome;
}

// Evaluates row r (its plan ready, with a run evaluation) and the rows after it up to `last`
// whose plans share its fast program, as the row loop would one by one: rows left out as clean
// are passed over as there, and the run ends before a row of another program (or one the loop
// must look at for decoders). Returns the row the loop goes on with; with `slow` set, the row
// whose values the fast program cannot take (nothing changed), which the tick evaluates itself.
template <int kIn, int kOut>
__attribute__((noinline)) std::int32_t evaluateRun(std::int32_t r, std::int32_t last,
                                                   const RunContext& context,
                                                   std::int32_t& evaluated, bool& slow) {
  const RunContext c = context;
  // (Copies: read from here, not again after every store of a mark.)
  const ObjectPlan lead = c.plans[static_cast<std::size_t>(c.rows[r].object)];
  TableOutput tables[kOut > 0 ? kOut : 1];
  if (lead.tableFrom >= 0)
    std::copy(c.tables + lead.tableFrom,
              c.tables + lead.tableFrom + std::min(lead.tableCount, kOut), tables);
  const std::int32_t fastFrom = lead.fastFrom;
  const std::uint8_t ready = lead.ready;
  FastConnector shape[kIn + kOut + 1];
  std::copy(c.fastConn + lead.first, c.fastConn + lead.first + kIn + kOut, shape + 1);
  std::int32_t count = 0;
  for (;;) {
    const TickRowPlan& row = c.rows[r];
    const auto o = static_cast<std::size_t>(row.object);
    if (c.mayLeave && row.skipClass != 0 && c.dirty[o] == 0 &&
        (c.held[o] != 0 || (c.laterPass && row.skipClass == 1))) {
      if (c.jumping && row.evalMode != 1) setBit(c.rowVisit, r, false);
    } else {
      if (row.compiled == 0 || (c.modes && row.evalMode != 0) || o >= c.planCount) break;
      ObjectPlan& plan = c.plans[o];
      // (The same fast program: the same type and counts, and so the same run evaluation.)
      if (row.compiled != ready || plan.ready != ready || plan.fastFrom != fastFrom) break;
      if (evaluateLike<kIn, kOut>(c, plan, lead, shape, tables, r, row.object) == kSlow) {
        slow = true;
        break;
      }
      ++count;
    }
    r = c.jumping && !c.dense ? nextVisitBit(globTickSchedule.rowVisit, r + 1, last) : r + 1;
    if (r > last) break;
    if (c.decoderAt != nullptr && c.decoderAt[r] != kDecoderNone) break;
  }
  evaluated += count;
  return r;
}

}  // namespace

// The row loop of Simulacija_CompiledRows, with decoders looked for and evaluated together or
// not (kDecoders); `found` tells whether a decoder was found.
template <bool kDecoders>
std::int32_t compiledRowsLoop(std::int32_t from, std::int32_t last, bool jumping, bool modes,
                              bool fused, bool& found) {
  TickSchedule& schedule = globTickSchedule;
  // As Simulacija_Main_EvaluateRow leaves out a clean row.
  const bool mayLeave = !schedule.fresh && SysClock_NumOfClk != 0;
  const bool laterPass = globSimPass > 1;
  const TickRowPlan* rows = schedule.rows.data();
  if (from < 1) return from;
  // (An evaluation by the fast program moves no plan.)
  ObjectPlan* const plans = gPlans.data();
  const std::size_t planCount = gPlans.size();
  // A run of rows that were mostly evaluated in their last pass is passed row by row: its visit
  // bits are then only set (a set bit only has a row visited, where a clean one is left out as
  // without bits), which costs less than searching and settling them for every row.
  const std::int32_t span = last - from + 1;
  const bool wide = jumping && span >= kDenseSpan;
  if (wide && gDenseRows.size() < schedule.rows.size()) gDenseRows.resize(schedule.rows.size(), 0);
  const bool dense = wide && gDenseRows[static_cast<std::size_t>(from)] != 0;
  std::int32_t evaluated = 0;
  // Decoders are looked for once the run's plans are taken.
  const std::int32_t* decoderAt = gDecoderAt.data();
  PackedValue fresh[kDecoderMaxInputs + 1];
  std::int32_t decoderEnd = -1;  // the last row of the decoder being passed
  std::int32_t decoder = -1;     // its group while its inputs are numbers
  std::int32_t decoderFirst = 0;
  bool decoderTook = false;  // its pass took new inputs
  std::uint32_t key = 0;
  static RunContext context;  // taken at the first run of like rows (kept: no setting up)
  bool haveContext = false;
  for (std::int32_t r = from; r <= last; ++r) {
    if (jumping && !dense) {
      r = nextVisitBit(schedule.rowVisit, r, last);
      if (r > last) break;
    }
    if (kDecoders && r > decoderEnd && decoderAt[r] != kDecoderNone) {
      decoder = -1;
      const std::int32_t g = findDecoder(r, last);
      if (g >= 0) {
        found = true;
        DecoderGroup& d = gDecoders[static_cast<std::size_t>(g)];
        if (d.lastRow > last) {
          // Passed in part: its members take their own paths.
          if (d.shared) markDecoderMembers(d);
        } else {
          decoderEnd = d.lastRow;
          decoderFirst = d.firstRow;
          if (readDecoderInputs(d, fresh, key)) {
            decoder = g;
            decoderTook = takeDecoderInputs(g, fresh, key);
          } else if (d.shared) {
            markDecoderMembers(d);
          }
        }
      }
    }
    const TickRowPlan& row = rows[r];
    const auto o = static_cast<std::size_t>(row.object);
    if (mayLeave && row.skipClass != 0 && schedule.dirty[o] == 0 &&
        (schedule.held[o] != 0 || (laterPass && row.skipClass == 1))) {
      // Left out as clean: its bit clear, as its settling would have left it (a bit left set
      // by a pass row by row).
      if (jumping && row.evalMode != 1) setVisitBit(schedule.rowVisit, r, false);
      continue;
    }
    if (row.compiled == 0 || (modes && row.evalMode != 0) || o >= planCount) return r;
    ObjectPlan& plan = plans[o];
    if (plan.ready != row.compiled) return r;
    if (kDecoders && decoder >= 0 && r <= decoderEnd) {
      const DecoderMember& m = gDecoderMembers[static_cast<std::size_t>(
          gDecoders[static_cast<std::size_t>(decoder)].memberFrom + r - decoderFirst)];
      const int outcome = evaluateDecoderMember(m, decoder, key, decoderTook);
      if (outcome != kSlow) {
        if ((outcome & kCompiledHeld) != 0) {
          settleHeldMember(r, row.object, outcome, dense);
        } else {
          settleRow(r, row.object, outcome, fused, dense);
        }
        ++evaluated;
        continue;
      }
    }
    // Runs where rows are passed one by one (most of them evaluated); where the loop jumps
    // between the few marked rows, the setting up of a run would cost more than it saves.
    if (plan.run != nullptr && (!jumping || dense) &&
        (!kDecoders || decoder < 0 || r > decoderEnd)) {
      if (!haveContext) {
        context = runContext(jumping, dense, modes, fused, kDecoders);
        haveContext = true;
      }
      bool slow = false;
      const std::int32_t next = plan.run(r, last, context, evaluated, slow);
      if (slow) return next;
      // (The loop's own step and search go on from the row after the run.)
      r = next - 1;
      continue;
    }
    if (plan.fastRow(plan, r, row, fused, dense) == kSlow) return r;
    ++evaluated;
  }
  if (wide) gDenseRows[static_cast<std::size_t>(from)] = evaluated * 4 >= span * 3 ? 1 : 0;
  return last + 1;
}

std::int32_t Simulacija_CompiledRows(std::int32_t from, std::int32_t last, bool jumping, bool modes,
                                     bool fused) {
  const TickSchedule& schedule = globTickSchedule;
  bool found = false;
  // Decoders are looked for once the run's plans are taken.
  if (from < 1 || schedule.fresh || SysClock_NumOfClk == 0 || globSimPass <= 1) {
    if (from >= 1 && sharedDecoderIn(from, last)) markSharedDecoders(from, last);
    return compiledRowsLoop<false>(from, last, jumping, modes, fused, found);
  }
  if (gDecoderAt.size() < schedule.rows.size()) {
    gDecoderAt.resize(schedule.rows.size(), 0);
    gDecoderRange.resize(schedule.rows.size(), 0);
  }
  std::uint8_t& range = gDecoderRange[static_cast<std::size_t>(from)];
  if (range >= kDecoderRangeNone) {
    if (sharedDecoderIn(from, last)) markSharedDecoders(from, last);
    return compiledRowsLoop<false>(from, last, jumping, modes, fused, found);
  }
  const std::int32_t next = compiledRowsLoop<true>(from, last, jumping, modes, fused, found);
  range = found || sharedDecoderIn(from, last) ? 0 : static_cast<std::uint8_t>(range + 1);
  return next;
}

std::uint8_t compiledFormOf(std::int16_t typeCode, bool equations) {
  if (equations) return kCompiledSteps;
  if (typeCode == kTypeAdd) return kCompiledAdder;
  if (typeCode == kTypeComparator) return kCompiledComparator;
  if (typeCode == kTypeIncDec || typeCode == kTypeCounter) return kCompiledCounter;
  if (typeCode == kTypeAlu) return kCompiledAlu;
  if (typeCode == kTypeCg4) return kCompiledCarryGenerator;
  if (typeCode >= kTypeGroupAnd && typeCode <= kTypeGroupNor) return kCompiledGroupGate;
  if (typeCode == kTypeShifter || typeCode == kTypeShiftReg) return kCompiledShifter;
  if (packedCodingOf(typeCode) != PackedCoding::kNone) return kCompiledCoding;
  if (typeCode == kTypeHiddenTriState) return kCompiledPassThrough;
  if (typeCode == kTypeGenerator) return kCompiledGenerator;
  return 0;
}

int Simulacija_CompiledEquations(std::int16_t typeCode, std::int16_t functionRow,
                                 std::int32_t objectIdx) {
  const int outcome = evaluate(typeCode, functionRow, objectIdx, kCompiledSteps);
  return outcome < 0 ? leaveToEvaluator(objectIdx) : outcome;
}

int Simulacija_CompiledAdd(std::int16_t typeCode, std::int16_t functionRow,
                           std::int32_t objectIdx) {
  if (typeCode != kTypeAdd) return leaveToEvaluator(objectIdx);
  const int outcome = evaluate(typeCode, functionRow, objectIdx, kCompiledAdder);
  return outcome < 0 ? leaveToEvaluator(objectIdx) : outcome;
}

const PackedValue* compiledOutputPieces(std::int32_t objectIdx, std::int32_t& count) {
  if (objectIdx < 1 || static_cast<std::size_t>(objectIdx) >= gPlans.size()) return nullptr;
  const ObjectPlan& plan = gPlans[static_cast<std::size_t>(objectIdx)];
  if (!plan.packed) return nullptr;
  count = plan.nOut;
  return gPiece.data() + plan.first + plan.nIn;
}

std::int32_t compiledOutputPiece(std::int32_t objectIdx, std::int32_t output,
                                 std::int32_t& digits) {
  if (objectIdx < 1 || static_cast<std::size_t>(objectIdx) >= gPlans.size()) return 0;
  const ObjectPlan& plan = gPlans[static_cast<std::size_t>(objectIdx)];
  if (plan.state != 1 || plan.fastFrom < 0 || output < 0 || output >= plan.nOut) return 0;
  const std::int32_t piece = plan.first + plan.nIn + output;
  digits = gFastConn[static_cast<std::size_t>(piece)].outDigits;
  return piece;
}

const char* compiledOutputText(std::int32_t objectIdx, std::size_t& size) {
  if (objectIdx < 1 || static_cast<std::size_t>(objectIdx) >= gPlans.size()) return nullptr;
  const ObjectPlan& plan = gPlans[static_cast<std::size_t>(objectIdx)];
  if (!plan.stale) return nullptr;
  static char text[static_cast<std::size_t>(kConnValueRows) * 8 + 8];
  size = 0;
  const auto from = static_cast<std::size_t>(plan.first + plan.nIn);
  for (std::int32_t i = 0; i < plan.nOut; ++i)
    size += formatPacked(gPiece[from + static_cast<std::size_t>(i)], text + size);
  return text;
}

void materializeCompiledObject(std::int32_t objectIdx) {
  if (objectIdx >= 1 && static_cast<std::size_t>(objectIdx) < gPlans.size())
    materializePlan(gPlans[static_cast<std::size_t>(objectIdx)]);
}

void flushCompiledObjectTexts() {
  for (const std::int32_t o : gStaleObjects) {
    ObjectPlan& plan = gPlans[static_cast<std::size_t>(o)];
    materializePlan(plan);
    plan.listed = false;
  }
  gStaleObjects.clear();
}

void resetCompiledEquations() {
  flushCompiledObjectTexts();
  discardCompiledEquations();
}

void continueCompiledEquations() { flushCompiledObjectTexts(); }

void discardCompiledEquations() {
  gPrograms.clear();
  gPlans.clear();
  globPackedGenerators.clear();
  gWidth.assign(1, 0);
  gCircle.assign(1, 0);
  gInput.assign(1, 0);
  gPiece.assign(1, PackedValue{});
  globCompiledPieces.direct.clear();
  gFastConn.assign(1, FastConnector{});
  gFast.clear();
  gTables.clear();
  gLastFast = -1;
  gStaleObjects.clear();
  gDenseRows.clear();
  gDecoders.clear();
  gDecoderMembers.clear();
  gDecoderTable.clear();
  gDecoderAt.clear();
  gDecoderRange.clear();
  gSharedBefore.clear();
}

}  // namespace kel
