// Tier: compiled rows, shared by this folder only. Takes nothing; gives the records of the tier
//   and its one state (globCompiled).
// Stands for (declarations) the evaluators named in each file of this folder.
// Proved equal by ChangeDrivenTickTest (tests/simulation/golden_trace_test.cpp) over every
//   differential design.
//
// The state the compiled evaluation's parts share (see compiled_equations.h): the programs
// compiled from the equation steps and the register rows of their general form, the per-object
// plans and the flat per-connector arrays they index, the fast programs and their tables, and the
// decoders. For the files of the compiled evaluation only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/records.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "simulation/compiled/compiled_blocks.h"
#include "simulation/compiled/compiled_equations.h"
#include "simulation/counter_rules.h"
#include "simulation/evaluation.h"
#include "simulation/packed/packed_values.h"
#include "simulation/tick_schedule.h"

namespace kel::compiled {

enum class StepOp : std::uint8_t { kNot, kAnd, kOr, kEnd, kInc, kDec };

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

// K-INC-DEC and S-COUNTER: their rows kCountLoad .. kCountResult are simulation/counter_rules.h.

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
  std::int16_t b = 0;        // operand 2 (AND, OR, INC, DEC)
  std::int16_t target = 0;   // the row written
  std::int16_t endCode = 0;  // END: 1 copy, -1 "X" unless zero, -2 "Z" when one
};

struct Program {
  bool built = false;
  bool usable = false;
  std::int32_t rows = 0;  // inputs and outputs of the type (rows 1..rows)
  std::vector<Step> steps;
};

enum class Kind : std::uint8_t { kNumber, kX, kZ };

// One register row: its value as the evaluator's text would hold it. A number's text is
// hexDigitsOfWidth(textWidth) upper-case digits of `bits`.
// `lower`: a number read from an input's text with lower-case digits, which the steps read as its
// number but never copy (see runLoose).
struct Row {
  std::uint32_t bits = 0;
  std::int16_t width = 0;
  std::int16_t textWidth = 0;
  Kind kind = Kind::kNumber;
  bool lower = false;
};

inline void setNumber(Row& row, std::uint32_t bits, std::int32_t width) {
  row.kind = Kind::kNumber;
  row.width = static_cast<std::int16_t>(width);
  row.textWidth = static_cast<std::int16_t>(width);
  row.bits = bits & widthMask(width);
  row.lower = false;
}
inline void setX(Row& row, std::int32_t width) {
  row.kind = Kind::kX;
  row.width = static_cast<std::int16_t>(width);
  row.lower = false;
}

// Compiles the steps of a function row (see compiled_program.cpp).
void compile(Program& program, std::int16_t functionRow, std::int32_t rows);
// The value an open or "Z" input (or an inverted one) reads as: `digit` repeated; false when the
// digit is neither 0 nor 1.
bool fill(const std::string& digit, std::int32_t width, Row& row);
// The complement through an inversion circle of a row read from a text.
bool invert(Row& row);
// Runs one step on globCompiled.rows; false where the evaluator would take its text path.
bool run(const Step& step, bool multiBit);
// K-ADD and K-CMP on globCompiled.rows; false where the evaluator would take its text path.
bool add();
bool compare();

struct ObjectPlan;
// The incrementer's or counter's outputs into rows 5..7 from rows 1..7 (numbers or "X"), as its
// evaluator decides them before it may leave unchanged inputs: the outcome of
// packedCountWithUnknowns (kCountText: nothing written, the evaluator computes it).
int countRows(const ObjectPlan& plan);
// The ALU's, carry generator's or group gate's outputs into their rows from the input rows
// (numbers or "X"), as the evaluator computes them after its skip of unchanged inputs.
void computeTypedRows(const ObjectPlan& plan);

// What an object's evaluation reads, taken once per run: its record, its program, and per
// connector the width, the inversion circle and (inputs) the signal whose value is read (a BUS
// member's BUS), 0 when open. The records do not move while a run lasts.
//
// After its first evaluation in a run the object's state lives in `globCompiledPieces.piece`
// (`packed`): per input the text it read, per output the text it wrote, each as a packed value; its
// Stanje_In and Stanje_Out are written from them only where something reads them (`stale` until
// then).
struct RunContext;
// (What a row loop reads of every plan it passes comes first, within 32 bytes: with the plan
// aligned to them, one cache line holds it.)
struct alignas(32) ObjectPlan {
  std::uint8_t state = 0;  // 0 not taken yet, 1 usable, 2 left to the evaluator
  bool onChangeOnly = false;
  bool multiBit = false;
  std::uint8_t form = 0;  // kCompiledSteps, or a typed computation (kCompiledAdder, ...)
  bool counter = false;   // S-COUNTER (form kCompiledCounter): counts its present result
  // Its form while the fast program runs on its pieces (state 1, a fast program, packed), else
  // 0: the value a tick row plan's `compiled` must hold to use it.
  std::uint8_t ready = 0;
  std::int16_t typeCode = 0;
  bool packed = false;    // globCompiledPieces.piece holds its state texts
  bool stale = false;     // Stanje_In and Stanje_Out are behind globCompiledPieces.piece
  bool listed = false;    // on globCompiled.staleObjects (which so holds each object once)
  bool startSet = false;  // Stanje_Out_ps seen not empty after time 0 (nothing empties it then)
  std::int16_t nIn = 0;
  std::int16_t nOut = 0;
  std::int32_t first = 0;  // its connectors in the flat arrays below
  // Its straight program for number inputs and outputs (see FastStep), globCompiled.fast[fastFrom
  // .. fastFrom + fastCount); fastFrom -1 when it has none.
  std::int32_t fastFrom = -1;
  // A decoder member whose inputs are the decoder's (see DecoderGroup) rather than its pieces:
  // the decoder, -1 none; with lagPrevious, the decoder's inputs before its last change.
  std::int32_t lagDecoder = -1;
  std::int32_t fastCount = 0;
  std::int32_t fastRows = 0;  // the register rows it uses
  // The same program as tables (see TableOutput), globCompiled.tables[tableFrom .. tableFrom +
  // tableCount), over numbers cut to tableMask; tableFrom -1 when the steps are not all bitwise.
  std::int32_t tableFrom = -1;
  std::int32_t tableCount = 0;
  std::uint32_t tableMask = 0;
  std::uint16_t tableOneBitRows = 0;  // bit k: row k is one bit (read as all ones or zero)
  bool letters = false;               // a step may make an output "X" or "Z"
  // The program writes every output before any step reads it and no output has a circle: a
  // stored output may then be a letter, which nothing reads.
  bool outputsFree = false;
  // Its outputs follow from its inputs alone (every output written before any step reads it),
  // and every output the fast program writes is read back by it: evaluated again on the same
  // inputs, it writes the same outputs (see settleCleanObjects).
  bool settles = false;
  ObjectRecord* object = nullptr;
  std::size_t program = 0;  // its slot in globCompiled.programs (which grows: no pointer into it)
  // Its fast program's evaluation, laid out for its counts (set with the program).
  int (*fast)(ObjectPlan&, std::int32_t) = nullptr;
  // The same within the tick's row loop (see evaluateRowFor).
  int (*fastRow)(ObjectPlan&, std::int32_t, const TickRowPlan&, bool, bool) = nullptr;
  // The evaluation of a run of like rows starting with its own (see evaluateRun); nullptr where
  // its program is neither tables nor the adder's step, or its counts are not laid out.
  std::int32_t (*run)(std::int32_t, std::int32_t, const RunContext&, std::int32_t&,
                      bool&) = nullptr;
  bool lagPrevious = false;  // (see lagDecoder)
  // Stanje_In and Stanje_Out were last written from its pieces as globCompiled.written holds them
  // (and nothing has written them since): a flush writes only the pieces that moved.
  bool textsWritten = false;
  // A signal generator's state (globPackedGenerators), -1 none: its Stanje_In is written from it.
  std::int32_t generator = -1;
  // A program that increments or decrements (see CountingStep): its steps,
  // globCompiled.counting[countingFrom
  // .. countingFrom + fastCount), which its fast program (fastFrom, no steps in globCompiled.fast)
  // runs; -1 none.
  std::int32_t countingFrom = -1;
  // An input row (1..nIn) whose 0, as the program reads it, keeps every output as stored (a
  // register's load): with it 0 and the stored outputs numbers of their connectors' shapes, the
  // evaluation writes the outputs it holds, and the program is not run. 0 none.
  std::int16_t holdRow = 0;
};

// A decoder: consecutive rows of one entry whose objects read the same one-bit signals on the
// same inputs and each compute one output bit as the AND of those inputs or their complements
// (through circles), like the enables of a bus's drivers decoded from a counter. The inputs are
// read once for all of them, and each object's output follows from the inputs as a number (its
// `key`): it is 1 exactly where the number matches the object's pattern.
//
// A member evaluated as one of them follows the decoder from then on: its inputs are the
// decoder's (those of its `key`) and its output the one they give, without a copy in its pieces
// (which it takes before anything else reads them, and so stops following). When the inputs
// change, only the members whose match changes can change their outputs: they are marked to be
// evaluated and until then have the previous inputs (`previousKey`), or, in a pass over the marked
// rows alone, evaluated at once; every other follower has evaluated the new inputs to the output
// it holds. With `shared` marks, a change of the inputs
// marks only the first member, and the decoder marks the others that need it; where the decoder
// is not evaluated as one, every member is marked when the first is dirty.
constexpr std::int32_t kDecoderMaxInputs = 16;
// A connected input of a decoder: input shift + 1 reads `signal`, whose value as a word (bits,
// then head) is `word` with the bit 0 either way.
struct DecoderRead {
  std::uint64_t word = 0;
  std::int32_t signal = 0;
  std::uint32_t shift = 0;
};
constexpr std::int32_t kDecoderTableInputs = 10;  // a decoder of more inputs has no table
struct DecoderGroup {
  std::int32_t firstRow = 0;
  std::int32_t lastRow = 0;
  std::int32_t nIn = 0;
  std::int32_t firstObject = 0;  // whose connectors stand for all (heads, masks, fills equal)
  std::int32_t memberFrom =
      0;  // globCompiled.decoderMembers[memberFrom .. memberFrom + memberCount)
  std::int32_t memberCount = 0;
  std::int32_t lagging = 0;  // members following it
  std::int32_t pending = 0;  // of them, those on the previous inputs
  // The member matching each key (its place among the members), -1 none
  // (globCompiled.decoderTable[tableFrom + key]), where no key matches two; tableFrom -1 when
  // there is no table.
  std::int32_t tableFrom = -1;
  bool hasInputs = false;
  bool shared = false;
  // The inputs as the connected ones' bits (bit k - 1 for input k), and those before their last
  // change: each connected input is a one-bit number of its connector's shape and every other one
  // its connector's fill, so the key gives every piece (see decoderPieces).
  std::uint32_t key = 0;
  std::uint32_t previousKey = 0;
  // The connected inputs as the first member's connectors from `readFirst` read them (taken
  // again when its plan's connectors move), and the pieces of the inputs of key 0 (zeroPieces[1..
  // nIn]; those of another key differ in the connected inputs' bits).
  std::int32_t readFirst = -1;
  std::int32_t readCount = 0;
  std::uint32_t readMask = 0;  // the connected inputs' bits
  // readCount where the connected inputs are the first ones (reads[i] reads input i + 1) and few
  // enough to be read laid out, else 0.
  std::int32_t laidReads = 0;
  DecoderRead reads[kDecoderMaxInputs];
  PackedValue zeroPieces[kDecoderMaxInputs + 1];
};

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

// A step of a fast program that increments or decrements (an equation step INC or DEC, as of a
// counting register): `step` as in globCompiled.fast, except that for kInc and kDec it holds the
// rows (t := B plus or minus 1 cut to `mask`, B's width, when A is 1, else 0) with the read and
// write pattern of an AND. `aDigits`: A's digits, each of which must be a decimal digit (the
// evaluator reads A as a decimal number; a letter digit takes the general path, which leaves it to
// the text path).
enum class CountingOp : std::uint8_t { kStep, kInc, kDec };
struct CountingStep {
  CountingOp op = CountingOp::kStep;
  std::uint8_t aDigits = 0;
  FastStep step;
};
// Sets the fast evaluations of a plan with a counting program (as evaluateFastOf and
// evaluateRowFor run the other programs).
void chooseCounting(ObjectPlan& plan);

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
constexpr std::int32_t kTableRows = 4;  // rows a table may read
constexpr std::int32_t kCubeRows = 10;  // rows a cube program may have

// Chooses b where `select` has 1 bits, else a.
inline std::uint32_t pick(std::uint32_t a, std::uint32_t b, std::uint32_t select) {
  return a ^ ((a ^ b) & select);
}

// The value of a table output of two rows (not a cube) from the rows `x`, bit by bit.
inline __attribute__((always_inline)) std::uint32_t twoRowValue(const TableOutput& t,
                                                                const std::uint32_t* x) {
  const std::uint32_t* c = t.leaf;
  const std::uint32_t a = x[t.rows[0]];
  return pick(pick(c[0], c[1], a), pick(c[2], c[3], a), x[t.rows[1]]);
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
    case 2:
      return twoRowValue(t, x);
    default: {
      const std::uint32_t a = x[t.rows[0]];
      const std::uint32_t b = x[t.rows[1]];
      return pick(pick(pick(c[0], c[1], a), pick(c[2], c[3], a), b),
                  pick(pick(c[4], c[5], a), pick(c[6], c[7], a), b), x[t.rows[2]]);
    }
  }
}

// Builds the fast program of a plan whose connectors are taken, or takes that of the last plan
// built when it is alike; leaves fastFrom -1 when the program's outcome depends on more than the
// numbers.
void buildFast(ObjectPlan& plan, const Program* program);
// Chooses the plan's evaluations by its counts of inputs and outputs (after buildFast).
void chooseFast(ObjectPlan& plan);
// At the start of a run that goes on from the last one: every clean object whose plan settles and
// whose pieces are values its fast program reads counts as held, as its evaluation on the same
// inputs would leave it (so that the run's first tick leaves it out).
void settleCleanObjects();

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

// The register rows of a program whose evaluation is laid out for its counts, at most.
constexpr std::int32_t kFewRows = 31;
constexpr int kSlow = -2;  // the fast program cannot take these values: the general path can

// A decoder's member (see DecoderGroup).
struct DecoderMember {
  std::int32_t object = 0;
  std::uint32_t want = 0;  // the connected inputs' bits (bit k - 1 for input k) that match
  std::uint32_t care = 0;  // the connected inputs the AND reads
  bool never = false;      // an open input it reads never matches
  bool invert = false;
  PackedValue out[2];  // the output's piece for the value 0 and 1
};
// The compiled evaluation's whole state, one object (globCompiled) that every file of this tier
// reaches by name and no other tier touches; discardCompiledEquations empties it (but for the dense
// blocks, which the schedule's builds renew), and the engine's reset table runs that. The records
// do not move while a run lasts. The pieces the tick reads beside it are globCompiledPieces
// (compiled_equations.h).
struct CompiledState {
  // Per function row and multi-bit mode (index 2 * row + multiBit): the compiled steps.
  std::vector<Program> programs;
  // The register rows of the general form's evaluation, 1..kConnValueRows.
  std::vector<Row> rows = std::vector<Row>(static_cast<std::size_t>(kConnValueRows) + 1);
  std::vector<ObjectPlan> plans;  // per object
  // Per connector of a plan (ObjectPlan::first on): its width, its inversion circle and, for an
  // input, the signal whose value it reads (a BUS member's BUS), 0 when open; and beside them the
  // shapes of its fast program.
  std::vector<std::int16_t> width;
  std::vector<std::uint8_t> circle;
  std::vector<std::int32_t> input;
  std::vector<FastConnector> fastConn;
  // Per piece (as globCompiledPieces.piece): its value when its object's texts were last written
  // (see ObjectPlan::textsWritten), and where its text begins in its object's text then.
  std::vector<PackedValue> written;
  std::vector<std::uint32_t> writtenAt;
  // The objects whose texts are behind their pieces (ObjectPlan::listed), each once.
  std::vector<std::int32_t> staleObjects;
  // Counts the moves of any plan's `ready`, `fastFrom` or `lagDecoder` and of `plans`' size (never
  // 0): a dense block whose members were all seen with the run's program at one count needs no
  // look at them while it stays (see DenseBlock).
  std::uint64_t planMoves = 1;
  // Counts the times any plan's `stale` or `listed` was cleared or an object's direct flag
  // (globCompiledPieces.direct) was cleared (never 0): a dense block that found every member
  // stale, listed and direct at one count needs no look at those marks while it stays (see
  // DenseBlock::markedObjects).
  std::uint64_t markDrops = 1;
  // The fast programs' steps, their counting steps and their tables (ObjectPlan::fastFrom,
  // countingFrom, tableFrom), and the plan the last fast program was built for (its index in
  // `plans`), -1 none.
  std::vector<FastStep> fast;
  std::vector<CountingStep> counting;
  std::vector<TableOutput> tables;
  std::ptrdiff_t lastFast = -1;
  // The decoders (see DecoderGroup), their members and their tables (DecoderGroup::tableFrom).
  std::vector<DecoderGroup> decoders;
  std::vector<DecoderMember> decoderMembers;
  std::vector<std::int32_t> decoderTable;
  // Per Ts_ModuleObject row: 0 not looked at yet; 1..kDecoderTries - 1 looked at so often without
  // all plans ready; kDecoderNone no decoder starts there; kDecoderInside a decoder's member other
  // than its first; else kDecoderFirst + its group.
  std::vector<std::int32_t> decoderAt;
  // Per Ts_ModuleObject row r: the decoders with shared marks whose first row is before r (empty
  // while there are none).
  std::vector<std::int32_t> sharedBefore;
  // Per first row `from` of a run of rows: the `last` (never 0) for which sharedDecoderIn(from,
  // last) was found false, else 0 (all 0 again whenever sharedBefore changes).
  std::vector<std::int32_t> sharedNone;
  // Per first row of a run of rows: how many passes over it (with decoders looked for) found none,
  // up to kDecoderRangeNone, from when on they are no longer looked for there.
  std::vector<std::uint8_t> decoderRange;
  // Per first row of a run of rows the tick's loop passes with jumps: 1 when at least three
  // quarters of them were evaluated in its last pass (see runLoop in compiled_rows.cpp).
  std::vector<std::uint8_t> denseRows;
  // Per Ts_ModuleObject row where a dense block starts: its slot in `denseBlocks`, 0 none yet; and
  // the blocks (see DenseBlock; slot 0 holds none). A block is keyed by the schedule's builds and
  // taken again when that moves, so discardCompiledEquations leaves both as they are.
  std::vector<std::int32_t> denseBlockAt;
  std::vector<DenseBlock> denseBlocks = std::vector<DenseBlock>(1);
};
inline CompiledState globCompiled;

inline void refreshReady(ObjectPlan& plan) {
  const std::uint8_t ready = plan.state == 1 && plan.fastFrom >= 0 && plan.packed ? plan.form : 0;
  if (ready != plan.ready) ++globCompiled.planMoves;
  plan.ready = ready;
}
// Copies a following decoder member's inputs into its pieces: it no longer follows.
void syncDecoderInputs(ObjectPlan& plan);

constexpr std::int32_t kDecoderTries = 4;
constexpr std::int32_t kDecoderNone = 5;
constexpr std::int32_t kDecoderInside = 6;
constexpr std::int32_t kDecoderFirst = 7;
constexpr std::int32_t kDecoderMinMembers = 4;

constexpr std::uint8_t kDecoderRangeNone = 8;

// Whether a decoder with shared marks starts in rows from..last.
inline bool sharedDecoderIn(std::int32_t from, std::int32_t last) {
  if (globCompiled.sharedBefore.empty()) return false;
  const auto end =
      std::min(static_cast<std::size_t>(last) + 1, globCompiled.sharedBefore.size() - 1);
  return globCompiled.sharedBefore[end] > globCompiled.sharedBefore[static_cast<std::size_t>(from)];
}

// The decoders (see compiled_decoders.cpp).
void markDecoderMembers(const DecoderGroup& g);
void markSharedDecoders(std::int32_t from, std::int32_t last);
// The decoder starting at row `from` (found up to `last`): its group, or -1.
std::int32_t lookForDecoder(std::int32_t from, std::int32_t last);
inline std::int32_t findDecoder(std::int32_t from, std::int32_t last) {
  const std::int32_t at = globCompiled.decoderAt[static_cast<std::size_t>(from)];
  return at >= kDecoderFirst ? at - kDecoderFirst : lookForDecoder(from, last);
}
// The members of a decoder whose match changed with the inputs a take took (see
// takeDecoderInputs), other than its first, by their places among the members: left to the
// caller, which evaluates the followers among them in the same pass or marks them
// (markMatchChanged).
struct DecoderMoves {
  std::int32_t count = 0;
  std::int32_t members[2] = {0, 0};
};
int takeDecoderInputs(std::int32_t group, std::uint32_t& key, DecoderMoves* moves = nullptr);
// Member `object` of decoder `group` whose match changed with its new inputs: a follower keeps
// the previous ones until it is evaluated, and is marked for it.
void markMatchChanged(std::int32_t group, std::int32_t object);
// Whether member `m`'s AND of its inputs holds for the decoder's inputs of `key`.
inline bool decoderMatch(const DecoderMember& m, std::uint32_t key) {
  return !m.never && ((key ^ m.want) & m.care) == 0;
}
// The output's piece member `m` gives for the decoder's inputs of `key`.
inline const PackedValue& memberOutput(const DecoderMember& m, std::uint32_t key) {
  return m.out[(decoderMatch(m, key) != m.invert) ? 1 : 0];
}

// A member evaluated from the decoder's inputs follows it: its texts are behind as soon as the
// inputs change.
void listStale(ObjectPlan& plan, std::int32_t o);
inline void keepFollower(ObjectPlan& plan, std::int32_t o) {
  globCompiledPieces.direct[static_cast<std::size_t>(o)] = 1;
  plan.stale = true;
  if (!plan.listed) listStale(plan, o);
}

// A follower (its inputs the decoder's, the previous ones until it is evaluated after their
// change) evaluated with `started` its outcome's start flag (see startOutcome): its output from
// `key` unless its inputs stay the same.
inline __attribute__((always_inline)) int evaluateFollower(DecoderGroup& g, const DecoderMember& m,
                                                           ObjectPlan& plan, std::uint32_t key,
                                                           bool took, int started) {
  PackedValue& kept = globCompiledPieces.piece[static_cast<std::size_t>(plan.first + plan.nIn)];
  const PackedValue stored = kept;
  if (!(stored == m.out[0]) && !(stored == m.out[1])) return kSlow;
  // Left as it is where its inputs stay the same.
  if (!plan.lagPrevious && !took && globSimPass > 1 && plan.onChangeOnly) return kChanged | started;
  // (Compared and copied as words.)
  const PackedValue& out = memberOutput(m, key);
  const bool held = out == stored;
  std::memcpy(static_cast<void*>(&kept), &out, sizeof kept);
  if (plan.lagPrevious) {
    plan.lagPrevious = false;
    --g.pending;
  }
  keepFollower(plan, m.object);
  return (held ? kHeld : kChanged) | started;
}

// evaluateDecoderMember where the member does not follow the decoder with its start set.
int evaluateMemberFully(DecoderGroup& g, const DecoderMember& m, ObjectPlan& plan,
                        std::int32_t group, std::uint32_t key, bool took);

// Evaluates member `member` (its plan `plan`) of decoder `group` from the decoder's inputs (their
// connected bits `key`; `took`: this pass took them new) as its fast program would; kSlow, with
// nothing changed, where it must take its own path.
inline int evaluateDecoderMember(ObjectPlan& plan, std::int32_t member, std::int32_t group,
                                 std::uint32_t key, bool took) {
  DecoderGroup& g = globCompiled.decoders[static_cast<std::size_t>(group)];
  const DecoderMember& m =
      globCompiled.decoderMembers[static_cast<std::size_t>(g.memberFrom + member)];
  if (plan.lagDecoder != group || !plan.startSet || plan.ready != 1 || SysClock_NumOfClk == 0)
    return evaluateMemberFully(g, m, plan, group, key, took);
  return evaluateFollower(g, m, plan, key, took, kCompiledStarted);
}

// The pieces of the objects' state (see compiled_pieces.cpp).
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

// Reads the input at connector slot `c` into `row` and `piece` as a general evaluation prepares
// it: an open or "Z" input reads as the fill (the circled fill under a circle), anything else as
// its packed value, inverted under a circle. kInputUnshaped, with nothing read, when the value is
// no packed shape of the connector's width; kInputFailed when the evaluator must take the object.
enum class InputRead { kRead, kFailed, kUnshaped };
inline InputRead readInput(std::size_t c, Row& row, PackedValue& piece) {
  const std::int16_t width = globCompiled.width[c];
  const std::int32_t read = globCompiled.input[c];
  const PackedValue* value = read > 0 ? &packedSignal(read) : nullptr;
  if (value == nullptr || value->kind == PackedKind::kZ) {
    if (!fill(globZInputValue, width, row)) return InputRead::kFailed;
    piece = packedNumber(row.bits, hexDigitsOfWidth(width));
    if (globCompiled.circle[c] != 0 && !fill(globZInputValueNot, width, row))
      return InputRead::kFailed;
    return InputRead::kRead;
  }
  if (!readPiece(*value, width, row)) return InputRead::kUnshaped;
  piece = *value;
  if (globCompiled.circle[c] != 0 && !invert(row)) return InputRead::kFailed;
  return InputRead::kRead;
}

// The complement through an inversion circle of the text of `digits` (0 to 8) digits
// of `value` in `width` (1 to 32) bits: the width's all-ones less the value, in as many digits as
// it needs but at least the text's (a value above the width's all-ones gives the difference's
// two's complement in 32 bits; at 32 bits, zero), as a packed value. No digits (an empty text)
// read as 0.
bool complementPiece(std::uint32_t value, std::int32_t digits, std::int32_t width,
                     PackedValue& out);
// A number of `digits` digits in a row of `width` bits: its text kept as it is (the steps refuse
// to read it where its digits are not the width's, as the evaluator's numeric path does).
inline void setLooseNumber(Row& row, std::uint32_t bits, std::int32_t digits, std::int32_t width) {
  row.kind = Kind::kNumber;
  row.width = static_cast<std::int16_t>(width);
  row.textWidth = static_cast<std::int16_t>(4 * digits);
  row.bits = bits;
  row.lower = false;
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
  std::int32_t digits = hexDigitsOfWidth(row.textWidth);
  if (digits > 8) digits = 8;
  if (digits < 1) return false;
  const std::uint32_t bits = row.bits & widthMask(row.textWidth);
  if (inverted) {
    // The complement of the text in the row's width, padded to the text's length.
    if (row.width < 1 || row.width > 32) return false;
    if (digits == hexDigitsOfWidth(row.width) && bits <= widthMask(row.width)) {
      out = packedNumber(~bits & widthMask(row.width), digits);
      return true;
    }
    return complementPiece(bits, digits, row.width, out);
  }
  out = packedNumber(bits, digits);
  return true;
}
// An input value of the ALU, carry generator, group gates or incrementer/counter that is a number
// of more or fewer digits than its width (`k` its connector), as the evaluator reads it: a select,
// carry or borrow bit counts as 1 exactly when its text is "1", any other input as its number cut
// to the width. False for other kinds and shapes.
bool readLooseNumber(const ObjectPlan& plan, std::int32_t k, const PackedValue& v,
                     std::int32_t width, Row& row);
// The same for a stored output that the evaluator overwrites without reading it (not the
// counter's present result).
bool readLooseOutput(const ObjectPlan& plan, std::int32_t k, const PackedValue& v,
                     std::int32_t width, Row& row);
// A stored output (row `k`) of an equation object, the adder, the comparator or a decoder or
// coder whose piece is a number of other digits than its width, or above its width, read as the
// evaluator holds its text: an equation object keeps that text where no step writes the row (a
// step reading it computes on the text, see runLoose), the others overwrite it unread. Through a
// circle, the text's complement. False for other kinds, or where the evaluator would cut the
// object's stored text elsewhere.
bool readLooseStored(const ObjectPlan& plan, std::int32_t k, const PackedValue& v,
                     std::int32_t width, bool circle, Row& row);
// An input of an equation object, the adder or the comparator that is a number of other digits
// than its width, or above its width, as its text: a step reading it computes on the text as the
// evaluator's text path does (see runLoose); the adder and comparator read a carry or cascade bit
// as 1 exactly when its text is "1" and an operand as its number cut to its width (add, compare).
bool readLooseStepInput(const ObjectPlan& plan, const PackedValue& v, std::int32_t width, Row& row);
// An input of a shifter or shift register (row `k`) that is a number of other digits than its
// width, or above its width, as the evaluator reads it: a select or entering bit counts as 1
// exactly when its text is "1", the data as its number cut to the width.
bool readLooseShifterInput(const ObjectPlan& plan, std::int32_t k, const PackedValue& v,
                           std::int32_t width, Row& row);
// An input of a decoder or coder (row `k`) that is a number of other digits than its width, or
// above its width, as the evaluator reads it: an address or data input as its number cut to the
// width; the enable (not of a group form) as its number: its lanes are cut by the lanes, and any
// digit other than 0 enables it overall.
bool readLooseCodingInput(const ObjectPlan& plan, std::int32_t k, const PackedValue& v,
                          std::int32_t width, Row& row);
// Whether the input texts joined from `pieces` equal those of the object's last evaluation: 1
// or 0, -1 where they are not known as texts.
int sameInputTexts(const ObjectPlan& plan, const PackedValue* pieces);
// Whether every output piece of a plan with a fast program has the shape that program writes.
bool outputShapesFit(const ObjectPlan& plan);
// Sets the object's direct flag (see CompiledPieces) from its plan.
void setDirect(const ObjectPlan& plan, std::int32_t objectIdx, bool known = false);
// Writes the pieces from..from + count as one text (none of them with lower-case digits).
void writePieces(std::size_t from, std::int32_t count, std::string& out);
// Writes the object's input pieces as its Stanje_In, lower-case digits as such.
void writeInputTexts(const ObjectPlan& plan);
void materializePlan(ObjectPlan& plan);
// The object's state texts are the truth again (every text it has written is in them).
void dropPieces(ObjectPlan& plan, std::int32_t objectIdx);
// Keeps an evaluation's input and output texts (pieces[1..n]) as the object's state.
int storeEvaluation(ObjectPlan& plan, std::int32_t objectIdx, const PackedValue* pieces, bool held);
// Cuts a state text into the pieces of `count` connectors from `c` as the evaluator cuts it: a
// letter is one character, a number the digits of its connector's width, the last piece the rest.
// A piece of any other shape is kText.
void cutPieces(const std::string& text, std::size_t c, std::int32_t count);
// The object's state texts as pieces, at its first evaluation in a run. They join to exactly its
// texts where every piece has one of the shapes; where one does not, an input text made of shaped
// pieces never equals the stored one, and stored outputs of another shape need the general path
// as they would without the pieces.
void takePieces(ObjectPlan& plan, std::int32_t objectIdx);

// Evaluates memory object `objectIdx` on its pieces (see compiled_memories.cpp); kLeft (nothing
// changed) where the evaluator must compute it.
int evaluatePackedMemory(ObjectPlan& plan, std::int32_t objectIdx);

}  // namespace kel::compiled
