// Tier: compiled rows, the loop. Takes the tick's rows within a run; gives every object's outcome
//   by its fast program, runs of like rows at once.
// Stands for the full tick's evaluation of each row (Simulacija_Main_EvaluateRow).
// Proved equal by ChangeDrivenTickTest (tests/simulation/golden_trace_test.cpp) over every
//   differential design; BenchmarkCircuitTest, LetterOutputTest.
//
// The fast evaluation of the compiled objects: one object by its fast program on its pieces, laid
// out per count of inputs and outputs, and the tick's row loop with its evaluation of runs of like
// rows and of decoders.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "core/type_codes.h"
#include "simulation/compiled/compiled_internal.h"
#include "simulation/compiled/compiled_piece_read.h"
#include "simulation/evaluation.h"
#include "simulation/evaluators_arith.h"
#include "simulation/packed/packed_arith.h"
#include "simulation/packed/packed_decoders.h"
#include "simulation/packed/packed_shifters.h"
#include "simulation/packed/packed_values.h"
#include "simulation/tick_schedule.h"

namespace kel {

using namespace compiled;

namespace {

// A packed value as one word (bits low, head high) and back.
inline std::uint64_t wordOf(const PackedValue& v) {
  std::uint64_t word;
  std::memcpy(&word, &v, sizeof word);
  return word;
}
inline void setWord(PackedValue& v, std::uint64_t word) {
  std::memcpy(static_cast<void*>(&v), &word, sizeof word);
}

// K-ADD's step (FastOp::kAdd) on rows `r`: carry in at 1 (a one-bit number where the step's
// bitResult is set), the addends at 2 and 3; sets its carry out and sum.
inline void addRows(const FastStep& step, const std::uint32_t* r, std::uint32_t& carry,
                    std::uint32_t& sum) {
  const std::uint64_t total =
      std::uint64_t{r[2]} + (r[3] & step.mask) + (step.bitResult && r[1] == 1 ? 1u : 0u);
  carry = total > step.mask ? 1u : 0u;
  sum = static_cast<std::uint32_t>(total) & step.mask;
}

// K-CMP's step (FastOp::kCompare) on rows `r`: the cascade inputs where step.a says they are
// read, unless the operands differ; writes its three outputs, with no letter.
template <std::size_t kRows>
inline __attribute__((always_inline)) void compareRows(const FastStep& step,
                                                       std::uint32_t (&r)[kRows],
                                                       std::uint8_t (&letter)[kRows]) {
  std::uint32_t greater = (step.a & 1u) != 0 && r[1] == 1 ? 1u : 0u;
  std::uint32_t equal = (step.a & 2u) != 0 && r[2] == 1 ? 1u : 0u;
  std::uint32_t less = (step.a & 4u) != 0 && r[3] == 1 ? 1u : 0u;
  const std::uint32_t a = r[kCmpA] & step.mask;
  const std::uint32_t b = r[kCmpB] & step.mask;
  if (a != b) {
    greater = a > b ? 1u : 0u;
    equal = 0;
    less = a < b ? 1u : 0u;
  }
  r[6] = greater;
  r[7] = equal;
  r[8] = less;
  letter[6] = letter[7] = letter[8] = 0;
}

// The counter's step (FastOp::kCount) on rows `r`: load, count up or down (each a one-bit
// number, at most one of them 1 here); writes its result, carry and borrow, with no letter.
template <std::size_t kRows>
inline __attribute__((always_inline)) void countRows(const FastStep& step,
                                                     std::uint32_t (&r)[kRows],
                                                     std::uint8_t (&letter)[kRows]) {
  std::uint32_t carry = 0;
  std::uint32_t borrow = 0;
  std::uint32_t& result = r[kCountResult];
  if (r[kCountLoad] != 0) {
    result = r[kCountData] & step.mask;
  } else if (r[kCountIncrement] != 0 || r[kCountDecrement] != 0) {
    const std::uint32_t operand = step.widenA ? result : r[kCountData];
    const Counted counted = countOnce(r[kCountIncrement] != 0, operand, step.mask);
    carry = counted.carry ? 1u : 0u;
    borrow = counted.borrow ? 1u : 0u;
    result = counted.result;
  } else if (!step.widenA) {
    result = 0;
  }  // a counter with nothing selected keeps its present result
  r[kCountCarry] = carry;
  r[kCountBorrow] = borrow;
  letter[5] = letter[6] = letter[7] = 0;
}

// The ALU's step (FastOp::kAlu) on rows `r`: the operation by select code In1 + 2 * In2 + 4 * In3
// (each a one-bit number); writes its result, carry and borrow, with no letter.
template <std::size_t kRows>
inline __attribute__((always_inline)) void aluRows(const FastStep& step, std::uint32_t (&r)[kRows],
                                                   std::uint8_t (&letter)[kRows]) {
  const std::uint32_t mask = step.mask;
  const std::uint64_t a = r[kAluA];
  const std::uint64_t b = r[kAluB] & mask;
  std::uint32_t carry = 0;
  std::uint32_t borrow = 0;
  std::uint32_t result = 0;
  switch (r[1] + 2 * r[2] + 4 * r[3]) {
    case 0:    // add
    case 2: {  // increment
      const std::uint64_t sum = a + (r[2] == 0 ? b : 1u) + r[kAluCarryIn];
      carry = (sum >> step.t) != 0 ? 1u : 0u;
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
}

// Evaluate, tables: every output the plan's tables write (rows 1..n, one-bit rows read as all
// their bits) from its table, all read before any is written. Laid out for kOut outputs.
template <int kIn, int kOut, std::size_t kRows>
inline __attribute__((always_inline)) void runFastTables(const ObjectPlan& plan,
                                                         std::uint32_t (&r)[kRows],
                                                         std::int32_t n) {
  std::uint32_t wide[kCubeRows + 1];
  const std::uint32_t mask = plan.tableMask;
  const std::uint32_t* x = r;  // one-bit rows read as all their bits
  if (mask != 1 && plan.tableOneBitRows != 0) {
    for (std::int32_t k = 1; k <= rowCount<kIn, kOut>(n) && k <= kCubeRows; ++k)
      wide[k] = ((plan.tableOneBitRows >> k) & 1u) != 0 ? (r[k] != 0 ? mask : 0u) : r[k];
    x = wide;
  }
  const TableOutput* table = globCompiled.tables.data() + plan.tableFrom;
  if constexpr (kOut == 1) {
    // One output: at most one table, nothing read after it is written.
    if (plan.tableCount == 1) {
      const std::uint32_t v = tableValue(table[0], x, mask);
      r[table[0].row] = table[0].oneBit ? v & 1u : v;
    }
  } else if (kOut == 2 && plan.tableCount == 2) {
    // Two outputs, each from its table (a flip-flop's Q and not Q): both read before either is
    // written, laid out.
    std::uint32_t v0 = tableValue(table[0], x, mask);
    std::uint32_t v1 = tableValue(table[1], x, mask);
    if (table[0].oneBit) v0 &= 1u;
    if (table[1].oneBit) v1 &= 1u;
    r[table[0].row] = v0;
    r[table[1].row] = v1;
  } else {
    std::uint32_t value[kCubeRows + 1];
    for (std::int32_t i = 0; i < plan.tableCount; ++i) {
      const std::uint32_t v = tableValue(table[i], x, mask);
      value[i] = table[i].oneBit ? v & 1u : v;
    }
    for (std::int32_t i = 0; i < plan.tableCount; ++i) r[table[i].row] = value[i];
  }
}

// Evaluate, steps: the plan's program step by step on rows `r`, each written output's letter
// (1 "X", 2 "Z", 0 none) in `letter` (outputs nIn + 1..n). kSlow where a value needs the general
// path, else 0.
template <int kIn, int kOut, std::size_t kRows>
inline __attribute__((always_inline)) int runFastSteps(const ObjectPlan& plan,
                                                       std::uint32_t (&r)[kRows],
                                                       std::uint8_t (&letter)[kRows],
                                                       std::int32_t nIn, std::int32_t n) {
  if (plan.letters)
    for (std::int32_t k = inputCount<kIn>(nIn) + 1; k <= rowCount<kIn, kOut>(n); ++k) letter[k] = 0;
  const FastStep* step = globCompiled.fast.data() + plan.fastFrom;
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
      case FastOp::kAdd:
        addRows(*step, r, r[4], r[5]);
        letter[4] = letter[5] = 0;
        continue;
      case FastOp::kCompare:
        compareRows(*step, r, letter);
        continue;
      case FastOp::kCount:
        countRows(*step, r, letter);
        continue;
      case FastOp::kAlu:
        aluRows(*step, r, letter);
        continue;
      case FastOp::kGroup: {
        const bool allOnes = r[1] == step->mask;
        const bool someOne = r[1] != 0;
        r[2] = groupGateBit(step->a, allOnes, someOne);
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
  return 0;
}

// Write back, outputs: each output's piece (outputs nIn + 1..n) from its row and letter, or as
// kept where the hold row `keeps` them, clearing `held` where one differs from the kept. kSlow
// where a number does not fit its circle, else 0.
template <int kIn, int kOut, bool kTables, bool kGate, std::size_t kRows>
inline __attribute__((always_inline)) int writeFastOutputs(
    const ObjectPlan& plan, const FastConnector* conn, const PackedValue* kept,
    const std::uint32_t (&r)[kRows], const std::uint8_t (&letter)[kRows], bool keeps,
    std::int32_t nIn, std::int32_t n, PackedValue* pieces, bool& held) {
  for (std::int32_t k = inputCount<kIn>(nIn) + 1; k <= rowCount<kIn, kOut>(n); ++k) {
    if (keeps) {
      pieces[k] = kept[k];
      continue;
    }
    const FastConnector& f = conn[k];
    PackedValue out;
    if (!kTables && (kGate || plan.letters) && letter[k] != 0) {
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
  return 0;
}

// a value is not a number of its width or a step needs the general path. The pieces are compared
// and written in place (as storeEvaluation would keep them).
// Written once per count of inputs and outputs (kIn, kOut; -1 the plan's) so that the usual small
// objects run with their loops laid out; with the counts fixed, the program's rows are at most
// kFewRows (small arrays on the stack).
// With kTables the plan's program is known to be tables (bitwise, no letters, no typed step);
// with kGate it is a gated copy (see gatedCopyOf): its one output the data input where the enable
// input is 1, else "Z".
template <int kIn, int kOut, bool kTables = false, bool kGate = false>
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
  const FastConnector* conn = globCompiled.fastConn.data() + base;
  const std::int32_t* input = globCompiled.input.data() + base;
  PackedValue* kept = globCompiledPieces.piece.data() + base;
  const HeadedRead source{globPackedSignals.value.data()};
  // Read: the inputs' pieces and the kept outputs.
  bool inputsSame = true;
  if (readInputPieces<kIn>(source, conn, input, kept, nIn, r, pieces, inputsSame) == kSlow)
    return kSlow;
  if (readKeptOutputs<kIn, kOut>(source, plan, conn, kept, nIn, n, r) == kSlow) return kSlow;
  // The incrementer tests its selects before it may leave unchanged inputs: more than one of them
  // 1 gives "X" outputs, which the general path computes.
  if constexpr (!kTables && !kGate) {
    if (plan.form == kCompiledCounter && r[1] + r[2] + r[3] > 1) return kSlow;
    if (plan.form == kCompiledShifter && packedShiftSelectsClash(r)) return kSlow;
  }
  if (inputsSame && globSimPass > 1 && plan.onChangeOnly) return startOutcome(plan, kChanged);
  // Evaluate. Its hold row 0: every output stays the number it holds (see ObjectPlan::holdRow).
  const bool keeps = !kGate && plan.holdRow != 0 && r[plan.holdRow] == 0;
  if constexpr (kGate) {
    // The four steps of gatedCopyOf, with the rows they write in between left out.
    const FastStep* step = globCompiled.fast.data() + plan.fastFrom;
    const std::uint32_t enable = r[step[0].a];
    if (enable > 1) return kSlow;  // (as the NOT of one bit)
    const std::int32_t out = step[1].t;
    r[out] = (enable != 0 ? step[0].mask : 0u) & r[step[0].b] & step[1].mask;
    letter[out] = enable == 0 ? 2 : 0;
  } else if (keeps) {
    // (Nothing to run.)
  } else if (kTables || plan.tableFrom >= 0) {
    runFastTables<kIn, kOut>(plan, r, n);
  } else if (!kTables && plan.form == kCompiledAdder && plan.fastCount == 1) {
    // K-ADD's program is its one step (FastOp::kAdd), which writes no letter.
    addRows(globCompiled.fast[static_cast<std::size_t>(plan.fastFrom)], r, r[4], r[5]);
  } else if constexpr (!kTables) {
    if (runFastSteps<kIn, kOut>(plan, r, letter, nIn, n) == kSlow) return kSlow;
  }
  // Write back.
  bool held = true;
  if (writeFastOutputs<kIn, kOut, kTables, kGate>(plan, conn, kept, r, letter, keeps, nIn, n,
                                                  pieces, held) == kSlow)
    return kSlow;
  return storeFastPieces<kIn, kOut>(plan, objectIdx, base, nIn, n, inputsSame, held, pieces, kept);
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
inline __attribute__((always_inline)) void settleRow(std::int32_t r, const TickRowPlan& row,
                                                     std::int32_t o, int outcome, bool fused,
                                                     bool dense) {
  const bool clean = (outcome & kCompiledStarted) != 0;
  const bool held = (outcome & kCompiledHeld) != 0;
  // The row's visit bit first, so that nothing of the row is kept past it.
  if (!dense) TickSchedule_RowSettled(r, row, clean, held);
  TickSchedule& t = globTickSchedule;
  const auto slot = static_cast<std::size_t>(o);
  ++t.evaluations[slot];
  t.dirty[slot] = clean ? 0 : 1;
  t.held[slot] = held ? 1 : 0;
  // The outputs last, so that nothing of the object is kept across their marking. (A fused object
  // reads none of its outputs: their readers' marks leave its own as set above.)
  if (fused && t.objectFused[slot] != 0) {
    TickSchedule_FusedOutputs(o, globCompiledPieces.piece.data());
  } else {
    TickSchedule_OutputsPending(o);
  }
}

// The same for a decoder member whose output stayed as it was (its pieces as its last
// evaluation left them): its output signals already hold, or are still marked to take, that
// output, so they are not marked again.
inline __attribute__((always_inline)) void settleHeldMember(std::int32_t r, const TickRowPlan& row,
                                                            std::int32_t o, int outcome,
                                                            bool dense) {
  const bool clean = (outcome & kCompiledStarted) != 0;
  if (!dense) TickSchedule_RowSettled(r, row, clean, true);  // (first, as in settleRow)
  TickSchedule& t = globTickSchedule;
  const auto slot = static_cast<std::size_t>(o);
  t.dirty[slot] = clean ? 0 : 1;
  t.held[slot] = 1;
}

// After a take of a decoder's new inputs at its first row, in a pass that visits only the rows
// whose bits are set (past time 0): evaluates the followers on the inputs before whose match
// changed (`moves`) at once, as the pass would on reaching their rows, and settles them so that it
// passes over them. Any other member, one whose row would be visited again after its settling (its
// mode, a skip class other than 1) and one that must take its own path are marked as the take
// marks them, to be evaluated in their rows.
__attribute__((noinline)) void evaluateMovedMembers(std::int32_t group, std::uint32_t key,
                                                    DecoderMoves& moves, bool fused,
                                                    std::int32_t& evaluated) {
  DecoderGroup& g = globCompiled.decoders[static_cast<std::size_t>(group)];
  std::int32_t* const members = moves.members;
  // (In the rows' order, as the pass would evaluate them.)
  if (moves.count == 2 && members[0] > members[1]) std::swap(members[0], members[1]);
  for (std::int32_t i = 0; i < moves.count; ++i) {
    const std::int32_t r = g.firstRow + members[i];
    const TickRowPlan& row = globTickSchedule.rows[static_cast<std::size_t>(r)];
    const DecoderMember& m =
        globCompiled.decoderMembers[static_cast<std::size_t>(g.memberFrom + members[i])];
    ObjectPlan& plan = globCompiled.plans[static_cast<std::size_t>(m.object)];
    int outcome = kSlow;
    if (plan.lagDecoder == group && !plan.lagPrevious && row.evalMode == 0 && row.skipClass == 1 &&
        row.compiled == 1 && plan.ready == 1 && plan.startSet)
      outcome = evaluateFollower(g, m, plan, key, true, kCompiledStarted);
    if (outcome == kSlow) {
      markMatchChanged(group, m.object);
      continue;
    }
    if ((outcome & kCompiledHeld) != 0) {
      settleHeldMember(r, row, m.object, outcome, false);
    } else {
      settleRow(r, row, m.object, outcome, fused, false);
    }
    ++evaluated;
  }
}

// Whether an evaluation in this tick whose outputs stayed as they were may settle as a held
// decoder member does: within a run, past its first tick of a clean start and time 0, the kept
// outputs of an object are what its output signals hold or are marked to take (every evaluation
// that moved them marked them), so marking them again would only have them compared.
inline bool heldSettlesRow() {
  const TickSchedule& t = globTickSchedule;
  return t.inRun && !t.fresh && SysClock_NumOfClk != 0;
}

template <int kIn, int kOut, bool kTables = false, bool kGate = false>
__attribute__((noinline)) int evaluateRowFor(ObjectPlan& plan, std::int32_t r,
                                             const TickRowPlan& row, bool fused, bool dense) {
  const std::int32_t o = row.object;
  const int outcome = evaluateFastOf<kIn, kOut, kTables, kGate>(plan, o);
  if (outcome == kSlow) return kSlow;
  if ((outcome & kCompiledHeld) != 0 && heldSettlesRow()) {
    settleHeldMember(r, row, o, outcome, dense);
  } else {
    settleRow(r, row, o, outcome, fused, dense);
  }
  return outcome;
}

// Whether no output of the plan (laid out for kIn inputs and kOut outputs) has a circle, so that
// every number its program writes is written as one of its connector's shape.
template <int kIn, int kOut>
bool outputsUncircled(const ObjectPlan& plan) {
  const auto base = static_cast<std::size_t>(plan.first) - 1;
  for (std::int32_t k = kIn + 1; k <= kIn + kOut; ++k)
    if (globCompiled.fastConn[base + static_cast<std::size_t>(k)].circle) return false;
  return true;
}

// Whether evaluateLeanRowFor may take the plan as tables: its program is tables writing no
// letter, the table of every output in their order, and no output has a circle.
template <int kIn, int kOut>
bool leanTables(const ObjectPlan& plan) {
  if (plan.fastFrom < 0 || plan.tableFrom < 0 || plan.letters || plan.tableCount != kOut)
    return false;
  for (std::int32_t i = 0; i < kOut; ++i)
    if (globCompiled.tables[static_cast<std::size_t>(plan.tableFrom + i)].row != kIn + 1 + i)
      return false;
  return outputsUncircled<kIn, kOut>(plan);
}

// Whether evaluateLeanRowFor may take the plan as K-ADD's one step (carry in, two addends; carry
// and sum out): it writes no letter, has no hold row and no output has a circle.
template <int kIn, int kOut>
bool leanAdder(const ObjectPlan& plan) {
  return kIn == 3 && kOut == 2 && plan.form == kCompiledAdder && plan.fastFrom >= 0 &&
         plan.fastCount == 1 && plan.tableFrom < 0 && !plan.letters && plan.holdRow == 0 &&
         outputsUncircled<kIn, kOut>(plan);
}

// The input row that a plan leanTables takes with one output copies to it wherever its hold row
// is not 0 (a register's data): its table, read with the hold row all ones, is that row; 0 none.
template <int kIn>
std::int32_t loadedRowOf(const ObjectPlan& plan) {
  if (plan.holdRow < 1 || plan.holdRow > kIn || plan.tableCount != 1) return 0;
  const TableOutput& t = globCompiled.tables[static_cast<std::size_t>(plan.tableFrom)];
  const std::uint32_t mask = plan.tableMask;
  // (A hold row not 0 reads as all ones: one bit, widened.)
  const auto hold = static_cast<std::size_t>(plan.first - 1 + plan.holdRow);
  const bool widened = globCompiled.fastConn[hold].mask == 1 &&
                       (mask == 1 || ((plan.tableOneBitRows >> plan.holdRow) & 1u) != 0);
  if (t.cube || (t.oneBit && mask != 1) || !widened) return 0;
  for (std::int32_t i = 0; i < t.count; ++i) {
    const std::int32_t d = t.rows[i];
    if (d > kIn || d == plan.holdRow || (mask != 1 && ((plan.tableOneBitRows >> d) & 1u) != 0))
      continue;
    bool copies = true;
    for (std::uint32_t combo = 0; copies && combo < (1u << t.count); ++combo) {
      std::uint32_t x[kCubeRows + 1] = {};
      for (std::int32_t b = 0; b < t.count; ++b)
        x[t.rows[b]] = ((combo >> b) & 1u) != 0 ? mask : 0u;
      x[plan.holdRow] = mask;
      copies = tableValue(t, x, mask) == x[d];
    }
    if (copies) return d;
  }
  return 0;
}

// The programs evaluateLeanRowFor runs: tables (leanTables; with kPaired two, the second the
// first's complement: see pairedTables), a gated copy (gatedCopyOf) and K-ADD's one step
// (leanAdder).
enum class LeanProgram { kTables, kPaired, kGate, kAdder };

// Whether a plan leanTables takes with two outputs has a second table that gives, on every value,
// the complement (within the plan's width) of the first's, as a flip-flop's Q and not Q do. The
// tables work bit by bit, each bit of a value from the same bit of the rows it reads (one-bit
// rows widened), so every choice of all zeros or all ones for those rows tries every case.
bool pairedTables(const ObjectPlan& plan) {
  if (plan.tableCount != 2) return false;
  const TableOutput* t = globCompiled.tables.data() + plan.tableFrom;
  std::uint32_t rows = 0;
  for (std::int32_t i = 0; i < 2; ++i) {
    if (t[i].cube) {
      rows |= t[i].cubeRows;
    } else {
      for (std::int32_t b = 0; b < t[i].count; ++b) rows |= 1u << t[i].rows[b];
    }
  }
  const std::uint32_t mask = plan.tableMask;
  const std::int32_t count = __builtin_popcount(rows);
  for (std::uint32_t combo = 0; combo < (1u << count); ++combo) {
    std::uint32_t x[kCubeRows + 1] = {};
    std::int32_t b = 0;
    for (std::uint32_t left = rows; left != 0; left &= left - 1, ++b)
      x[__builtin_ctz(left)] = ((combo >> b) & 1u) != 0 ? mask : 0u;
    if (tableValue(t[1], x, mask) != (~tableValue(t[0], x, mask) & mask)) return false;
  }
  return true;
}

// Whether the tables of a plan leanTables takes that its evaluation runs (the first `count`) each
// read two rows and are no cube, and no value needs a row widened or a cut to one bit (the plan
// is one bit wide, or neither a row it reads nor a table is one bit): every value is then its two
// picks on the rows as read (twoRowValue), within the plan's width as its leaves are.
bool twoRowTables(const ObjectPlan& plan, std::int32_t count) {
  if (plan.tableMask != 1 && plan.tableOneBitRows != 0) return false;
  const TableOutput* t = globCompiled.tables.data() + plan.tableFrom;
  for (std::int32_t i = 0; i < plan.tableCount; ++i) {
    if (plan.tableMask != 1 && t[i].oneBit) return false;
    if (i < count && (t[i].cube || t[i].count != 2)) return false;
  }
  return true;
}

// evaluateRowFor for a plan leanTables, gatedCopyOf or leanAdder takes (kProgram), on its usual
// values: not following a decoder, every input a number of its connector's shape or open with a
// fill, every stored output a number (or, where the program does not read its outputs, a letter
// the plan's free outputs may hold), and its Stanje_Out_ps set past time 0. Anything else goes to
// evaluateRowFor, which nothing here has touched then. With kLoaded (loadedRowOf, one output) its
// table is that copy; with kTwoRows its tables are as twoRowTables takes them.
template <int kIn, int kOut, int kLoaded = 0, LeanProgram kProgram = LeanProgram::kTables,
          bool kTwoRows = false>
__attribute__((noinline)) int evaluateLeanRowFor(ObjectPlan& plan, std::int32_t r,
                                                 const TickRowPlan& row, bool fused, bool dense) {
  constexpr std::int32_t n = kIn + kOut;
  constexpr bool kTables = kProgram == LeanProgram::kTables || kProgram == LeanProgram::kPaired;
  constexpr bool kGate = kProgram == LeanProgram::kGate;
  const auto general = [&] {
    return evaluateRowFor<kIn, kOut, kTables, kGate>(plan, r, row, fused, dense);
  };
  if (plan.lagDecoder >= 0 || !plan.startSet || SysClock_NumOfClk == 0) return general();
  const auto base = static_cast<std::size_t>(plan.first) - 1;
  const FastConnector* conn = globCompiled.fastConn.data() + base;
  const std::int32_t* input = globCompiled.input.data() + base;
  PackedValue* kept = globCompiledPieces.piece.data() + base;
  const PackedValue* const values = globPackedSignals.value.data();
  std::uint32_t x[n + 1];
  // Connector k's piece at k - 1, as a word (wordOf): compared and stored whole.
  std::uint64_t pieces[n];
  constexpr unsigned kHeadShift = 32;
  // A word taken as a number of connector f's shape: its bits, with the head of that shape taken
  // out (so that any other head leaves the result above every mask).
  const auto number = [](const FastConnector& f, std::uint64_t word) {
    return word ^ (std::uint64_t{f.head} << kHeadShift);
  };
  std::uint64_t moved = 0;  // the bits where an input's piece differs from the kept one
  for (std::int32_t k = 1; k <= kIn; ++k) {
    const FastConnector& f = conn[k];
    const std::int32_t read = input[k];
    std::uint64_t piece;
    if (read > 0) {
      piece = wordOf(values[read]);
      const std::uint64_t bits = number(f, piece);
      if (bits > f.mask) return general();
      x[k] = static_cast<std::uint32_t>(bits) ^ f.flip;
    } else {
      // Open: its fill.
      if (!f.fillOk) return general();
      piece = wordOf(f.fillPiece);
      x[k] = f.fillRead;
    }
    pieces[k - 1] = piece;
    moved |= piece ^ wordOf(kept[k]);
  }
  const bool inputsSame = moved == 0;
  for (std::int32_t k = kIn + 1; k <= n; ++k) {
    const FastConnector& f = conn[k];
    const std::uint64_t v = wordOf(kept[k]);
    const std::uint64_t bits = number(f, v);
    if (bits > f.mask) {
      // (A tri-state driver that held "Z": its program does not read it.)
      const auto kind = static_cast<PackedKind>(static_cast<std::uint8_t>(v >> kHeadShift));
      if (kTables || !plan.outputsFree || (kind != PackedKind::kX && kind != PackedKind::kZ))
        return general();
    } else if constexpr (kTables && kLoaded == 0) {
      x[k] = static_cast<std::uint32_t>(bits) ^ f.flip;
    }
  }
  std::uint32_t value[kOut];
  bool floating = false;  // the gated copy's output "Z"
  if constexpr (kGate) {
    const FastStep* step = globCompiled.fast.data() + plan.fastFrom;
    const std::uint32_t enable = x[step[0].a];
    if (enable > 1) return general();
    value[0] = (enable != 0 ? step[0].mask : 0u) & x[step[0].b] & step[1].mask;
    floating = enable == 0;
  } else if constexpr (kProgram == LeanProgram::kAdder) {
    addRows(globCompiled.fast[static_cast<std::size_t>(plan.fastFrom)], x, value[0], value[1]);
  }
  int outcome = kChanged | kCompiledStarted;
  if (inputsSame && globSimPass > 1 && plan.onChangeOnly) {
    settleRow(r, row, row.object, outcome, fused, dense);
    return outcome;
  }
  bool held = true;
  // The hold row (an input row, 0 none) where it is known here, so that its row is read by its
  // number: with kLoaded (of two inputs) the other input; of one input, that input.
  static_assert(kLoaded == 0 || kIn == 2);
  const std::int32_t holdRow = kLoaded != 0 ? 3 - kLoaded : plan.holdRow;
  if (!kTables || holdRow == 0 || (kIn == 1 ? x[1] : x[holdRow]) != 0) {
    if constexpr (kLoaded != 0) {
      value[0] = x[kLoaded] & plan.tableMask;
    } else if constexpr (kTables && kTwoRows) {
      // Every output from its table, all read before any is written (nothing to widen or cut).
      const TableOutput* table = globCompiled.tables.data() + plan.tableFrom;
      if constexpr (kProgram == LeanProgram::kPaired) {
        value[0] = twoRowValue(table[0], x);
        value[1] = ~value[0] & plan.tableMask;
      } else {
#pragma GCC unroll 2
        for (std::int32_t i = 0; i < kOut; ++i) value[i] = twoRowValue(table[i], x);
      }
    } else if constexpr (kTables) {
      // Every output from its table, all read before any is written.
      const std::uint32_t mask = plan.tableMask;
      if (mask != 1 && plan.tableOneBitRows != 0)
        for (std::int32_t k = 1; k <= n && k <= kCubeRows; ++k)
          if (((plan.tableOneBitRows >> k) & 1u) != 0) x[k] = x[k] != 0 ? mask : 0u;
      const TableOutput* table = globCompiled.tables.data() + plan.tableFrom;
      if constexpr (kProgram == LeanProgram::kPaired) {
        const std::uint32_t v = tableValue(table[0], x, mask);
        const std::uint32_t w = ~v & mask;
        value[0] = table[0].oneBit ? v & 1u : v;
        value[1] = table[1].oneBit ? w & 1u : w;
      } else {
#pragma GCC unroll 2
        for (std::int32_t i = 0; i < kOut; ++i) {
          const std::uint32_t v = tableValue(table[i], x, mask);
          value[i] = table[i].oneBit ? v & 1u : v;
        }
      }
    }
    for (std::int32_t k = kIn + 1; k <= n; ++k) {
      std::uint64_t& out = pieces[k - 1];
      if (kGate && floating) {
        out = wordOf(packedLetter(PackedKind::kZ));
      } else {
        // (The shape's head with the number's bits.)
        constexpr std::uint64_t kHead = ~std::uint64_t{0} << kHeadShift;
        out = (wordOf(conn[k].fillPiece) & kHead) | (value[k - kIn - 1] & conn[k].outMask);
      }
      held = held && out == wordOf(kept[k]);
    }
    // (Outputs that held are kept as they are.)
    if (!held)
      for (std::int32_t k = kIn + 1; k <= n; ++k) setWord(kept[k], pieces[k - 1]);
  }
  // (Else its hold row keeps every output as stored.)
  const std::int32_t o = row.object;
  const bool same = inputsSame && held && !plan.stale;
  if (!same) {
    for (std::int32_t k = 1; k <= kIn; ++k) setWord(kept[k], pieces[k - 1]);
    plan.stale = true;
    if (!plan.listed) {
      plan.listed = true;
      globCompiled.staleObjects.push_back(o);
    }
  }
  globCompiledPieces.direct[static_cast<std::size_t>(o)] = 1;  // the program's shapes
  if (held) {
    outcome = kHeld | kCompiledStarted;
    // (As heldSettlesRow: time 0 took the general path.)
    if (TickSchedule_Skipping()) {
      settleHeldMember(r, row, o, outcome, dense);
      return outcome;
    }
  }
  settleRow(r, row, o, outcome, fused, dense);
  return outcome;
}

template <int kIn, int kOut>
std::int32_t evaluateRun(std::int32_t r, std::int32_t last, const RunContext& context,
                         std::int32_t& evaluated, bool& slow);

// Whether the plan's program is a gated copy, the steps
//   T := widened E AND D; O := T (a number of D's mask); T := NOT E (one bit); O := "Z" if T,
// with E and D inputs, T a row past the outputs and O the one output: O is D where E is 1 and
// "Z" where E is 0.
bool gatedCopyOf(const ObjectPlan& plan, std::int32_t nIn, std::int32_t nOut) {
  if (plan.fastFrom < 0 || plan.fastCount != 4 || plan.tableFrom >= 0 || !plan.letters ||
      plan.form != kCompiledSteps || plan.holdRow != 0 || nOut != 1)
    return false;
  const FastStep* s = globCompiled.fast.data() + plan.fastFrom;
  const std::int32_t out = nIn + 1;
  const auto input = [nIn](std::uint16_t row) { return row >= 1 && row <= nIn; };
  const std::uint16_t t = s[0].t;
  return s[0].op == FastOp::kAnd && s[0].widenA && !s[0].widenB && !s[0].bitResult &&
         input(s[0].a) && input(s[0].b) && t > out && s[1].op == FastOp::kEndCopy && s[1].a == t &&
         s[1].t == out && s[2].op == FastOp::kNotBit && s[2].a == s[0].a && s[2].t == t &&
         s[3].op == FastOp::kEndZ && s[3].a == t && s[3].t == out;
}

template <int kIn, int kOut>
void setFast(ObjectPlan& plan) {
  plan.fast = &evaluateFastFor<kIn, kOut>;
  plan.fastRow = &evaluateRowFor<kIn, kOut>;
  plan.run = nullptr;
  if constexpr (kIn >= 0 && kOut >= 0) {
    const bool tables = plan.tableFrom >= 0;
    // (Tables write no letter: see buildTables.)
    if (plan.fastFrom >= 0 && tables && !plan.letters) {
      plan.fastRow = &evaluateRowFor<kIn, kOut, true>;
      if (leanTables<kIn, kOut>(plan)) {
        plan.fastRow = &evaluateLeanRowFor<kIn, kOut>;
        if constexpr (kIn == 2 && kOut == 1) {
          if (loadedRowOf<kIn>(plan) == 2) {
            plan.fastRow = &evaluateLeanRowFor<kIn, kOut, 2>;
          } else if (twoRowTables(plan, kOut)) {
            plan.fastRow = &evaluateLeanRowFor<kIn, kOut, 0, LeanProgram::kTables, true>;
          }
        }
        if constexpr (kIn == 1 && kOut == 2) {
          if (pairedTables(plan)) {
            plan.fastRow = &evaluateLeanRowFor<kIn, kOut, 0, LeanProgram::kPaired>;
            if (twoRowTables(plan, 1))
              plan.fastRow = &evaluateLeanRowFor<kIn, kOut, 0, LeanProgram::kPaired, true>;
          }
        }
      }
    }
    if constexpr (kIn == 2 && kOut == 1) {
      if (gatedCopyOf(plan, kIn, kOut)) {
        plan.fastRow = &evaluateRowFor<kIn, kOut, false, true>;
        if (outputsUncircled<kIn, kOut>(plan))
          plan.fastRow = &evaluateLeanRowFor<kIn, kOut, 0, LeanProgram::kGate>;
      }
    }
    if constexpr (kIn == 3 && kOut == 2)
      if (leanAdder<kIn, kOut>(plan))
        plan.fastRow = &evaluateLeanRowFor<kIn, kOut, 0, LeanProgram::kAdder>;
    const bool adder = plan.form == kCompiledAdder && plan.tableFrom < 0 && plan.fastCount == 1;
    if (plan.fastFrom >= 0 && !plan.letters && (tables || adder))
      plan.run = &evaluateRun<kIn, kOut>;
  }
}

}  // namespace

// Chooses the plan's evaluations by its counts of inputs and outputs (after buildFast).
void compiled::chooseFast(ObjectPlan& plan) {
  setFast<-1, -1>(plan);
  if (plan.fastFrom >= 0 && plan.countingFrom >= 0) {
    chooseCounting(plan);
    return;
  }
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

// A run of rows shorter than this always jumps (see CompiledState::denseRows: of the rows passed
// by a run evaluation in a dense span, the objects that moved count as evaluated).
constexpr std::int32_t kDenseSpan = 8;

// What the run evaluation (evaluateRun) reads of the tick and the compiled objects, taken once
// per row loop: none of these arrays grows while the loop lasts, and a local copy of the pointers
// is not reloaded after every store of a mark.
struct compiled::RunContext {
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

namespace {

RunContext runContext(bool jumping, bool dense, bool modes, bool fused, bool decoders) {
  TickSchedule& t = globTickSchedule;
  PackedSignals& p = globPackedSignals;
  RunContext c;
  c.rows = t.rows.data();
  c.plans = globCompiled.plans.data();
  c.planCount = globCompiled.plans.size();
  c.decoderAt = decoders ? globCompiled.decoderAt.data() : nullptr;
  c.fastConn = globCompiled.fastConn.data();
  c.input = globCompiled.input.data();
  c.piece = globCompiledPieces.piece.data();
  c.tables = globCompiled.tables.data();
  c.fast = globCompiled.fast.data();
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
  if (c.busSignal[slot] != 0) globTickSchedule.busChanges += c.busSignal[slot];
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
  // Where every reader is dirty already (its span dense, say) there is nothing to mark but a bus
  // change: looked at here, without the call.
  const ReaderMark* mark = c.readerMarks + c.readerFrom[slot];
  const ReaderMark* const end = c.readerMarks + c.readerTo[slot];
  while (mark != end && c.dirty[static_cast<std::size_t>(mark->object)] != 0) ++mark;
  if (__builtin_expect(mark != end || c.busSignal[slot] != 0, 0)) runReadersChanged(c, slot);
  c.values[slot] = value;
  c.stale[slot] = 1;
  if (c.listed[slot] == 0) {
    c.listed[slot] = 1;
    globPackedSignals.staleList.push_back(s);
  }
}

// A connector's shape as one test of a packed value's word: a number of its digits that fits its
// width (packedHead(v) == head && v.bits <= mask, the mask being all ones below the width).
struct ShapeKey {
  std::uint64_t keep = 0;
  std::uint64_t want = 0;
  void take(const FastConnector& f) {
    keep = ~std::uint64_t{f.mask};
    want = std::uint64_t{f.head} << 32;
  }
  bool fits(const PackedValue& v) const {
    std::uint64_t word;
    std::memcpy(&word, &v, sizeof word);
    return (word & keep) == want;
  }
};
static_assert(offsetof(PackedValue, bits) == 0 && sizeof(PackedValue::bits) == 4);

// Added by evaluateLike in a dense span to the outcome of an object whose inputs or outputs
// moved.
constexpr int kRunMoved = 4;

// Evaluate, for a run of like rows: the run's program on rows `x` (1..n), `lead`'s tables
// (`table`) or else the adder's step. One-bit inputs read as all their bits: those of
// `widenInputs` widened in place, or with `widenCopy` every one-bit row of the tables read so.
template <int kIn, int kOut>
inline __attribute__((always_inline)) void runLikeProgram(const RunContext& c,
                                                          const ObjectPlan& lead,
                                                          const TableOutput* table,
                                                          std::uint32_t widenInputs, bool widenCopy,
                                                          std::uint32_t (&x)[kFewRows + 1]) {
  constexpr std::int32_t n = kIn + kOut;
  if (lead.tableFrom >= 0) {
    std::uint32_t wide[kCubeRows + 1];
    const std::uint32_t mask = lead.tableMask;
    const std::uint32_t* in = x;
    if (widenInputs != 0) {
      // Only inputs are one bit: widened where they are (nothing reads an input after the
      // tables).
      for (std::uint32_t rows = widenInputs; rows != 0; rows &= rows - 1) {
        const auto k = static_cast<std::uint32_t>(__builtin_ctz(rows));
        x[k] = x[k] != 0 ? mask : 0u;
      }
    } else if (widenCopy) {
      // (n is at most kCubeRows where there are tables; the bound says so to the compiler.)
      for (std::int32_t k = 1; k <= n && k <= kCubeRows; ++k)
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
    addRows(c.fast[static_cast<std::size_t>(lead.fastFrom)], x, x[4], x[5]);
  }
}

// Write back, for a run of like rows: each output's piece from its row through its circle (the
// run's shapes `shape`), then the pieces stored as evaluateFastOf stores them (object `o`, its
// connectors from `base` + 1), `moved` set to kRunMoved where its inputs or outputs moved. Its
// outcome; kSlow where a number does not fit its circle.
template <int kIn, int kOut, bool kChecked>
inline __attribute__((always_inline)) int writeLikePieces(
    const RunContext& c, ObjectPlan& plan, const FastConnector* shape,
    const std::uint32_t (&x)[kFewRows + 1], PackedValue (&pieces)[kIn + kOut + 1],
    PackedValue* kept, std::size_t base, bool inputsSame, std::int32_t o, int& moved) {
  constexpr std::int32_t n = kIn + kOut;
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
  if (!inputsSame || !held) moved = kRunMoved;
  c.direct[static_cast<std::size_t>(o)] = 1;
  // (A checked block's members have their start set.)
  if (c.clock == 0 || (!kChecked && !plan.startSet && plan.object->Stanje_Out_ps.empty()))
    writePieces(base + 1 + static_cast<std::size_t>(kIn), kOut, plan.object->Stanje_Out_ps);
  if (!same) {
    plan.stale = true;
    if (!plan.listed) {
      plan.listed = true;
      globCompiled.staleObjects.push_back(o);
    }
  }
  return kChecked ? (held ? kHeld : kChanged) | kCompiledStarted
                  : startOutcome(plan, held ? kHeld : kChanged);
}

// Settle, for a run of like rows: as settleRow, row `r`'s and object `o`'s marks by `outcome`,
// its outputs written now where it is fused (with kBlock, as the dense block's `member`). With
// kDense an object that `moved` stays dirty, its row marked, and `moved` is added to its outcome.
// Its outcome.
template <bool kDense, bool kBlock>
inline __attribute__((always_inline)) int settleLikeRow(const RunContext& c, std::int32_t r,
                                                        std::int32_t o, int outcome, int moved,
                                                        const DenseMember* member) {
  const bool clean = (outcome & kCompiledStarted) != 0;
  const bool heldOut = (outcome & kCompiledHeld) != 0;
  const auto slot = static_cast<std::size_t>(o);
  const std::int32_t from = kBlock ? 0 : c.outRowFrom[slot];
  const std::int32_t to = kBlock ? 0 : c.outRowFrom[slot + 1];
  if (kBlock) {
    // A member of a dense block: one output row, written now where it is fused.
    if (c.fused && member->piece > 0) {
      runSetPacked(c, member->signal, c.piece[member->piece]);
    } else {
      setBit(c.signalVisit, member->outRow, true);
    }
  } else if (c.fused && c.objectFused[slot] != 0) {
    if (to == from + 1 && c.outPiece[from] > 0) {
      // (The usual case: one output row, its piece known.)
      runSetPacked(c, c.outSignal[from], c.piece[c.outPiece[from]]);
    } else {
      for (std::int32_t i = from; i < to; ++i) {
        const std::int32_t piece = c.outPiece[i];
        if (piece <= 0) {
          setBit(c.signalVisit, c.outRows[i], true);
          continue;
        }
        runSetPacked(c, c.outSignal[i], c.piece[piece]);
      }
    }
  } else {
    for (std::int32_t i = from; i < to; ++i) setBit(c.signalVisit, c.outRows[i], true);
  }
  ++c.evaluations[slot];
  c.held[slot] = heldOut ? 1 : 0;
  if constexpr (kDense) {
    // An object whose inputs or outputs moved stays dirty, its row marked, while its span is
    // dense (see runLoop); the others settle as anywhere, their rows left marked.
    if (moved != 0) {
      if (c.dirty[slot] == 0) {
        c.dirty[slot] = 1;
        setBit(c.rowVisit, r, true);
      }
      return outcome | moved;
    }
    c.dirty[slot] = clean ? 0 : 1;
    return outcome;
  }
  c.dirty[slot] = clean ? 0 : 1;
  if (c.jumpable) {
    const TickRowPlan& row = c.rows[r];
    const bool leave =
        clean && row.skipClass != 0 && (row.skipClass == 1 || heldOut) && row.evalMode != 1;
    setBit(c.rowVisit, r, !leave);
  }
  return outcome;
}

// evaluateFastOf for a plan whose program is tables or the adder's step and writes no letter,
// with the connectors' shapes of the run (`shape`, 1..n), its tables (`table`) and its first
// plan (`lead`) standing for all; settleRow after it. kSlow, with nothing changed, as there.
template <int kIn, int kOut, bool kDense, bool kBlock, bool kChecked = false>
inline __attribute__((always_inline)) int evaluateLike(
    const RunContext& c, ObjectPlan& plan, const ObjectPlan& lead, const FastConnector* shape,
    const TableOutput* table, const ShapeKey* key, std::uint32_t widenInputs, bool widenCopy,
    std::int32_t r, std::int32_t o, const DenseMember* member = nullptr) {
  constexpr std::int32_t n = kIn + kOut;
  if (!kChecked && plan.lagDecoder >= 0) syncDecoderInputs(plan);
  std::uint32_t x[kFewRows + 1];
  PackedValue pieces[n + 1];
  const auto base = static_cast<std::size_t>(plan.first) - 1;
  const std::int32_t* input = c.input + base;
  PackedValue* kept = c.piece + base;
  // Read: the inputs' pieces and the kept outputs.
  const KeyedRead<ShapeKey> source{c.values, key};
  bool inputsSame = true;
  if (readInputPieces<kIn>(source, shape, input, kept, kIn, x, pieces, inputsSame) == kSlow)
    return kSlow;
  if (readKeptOutputs<kIn, kOut>(source, lead, shape, kept, kIn, n, x) == kSlow) return kSlow;
  int outcome;
  int moved = 0;
  if (inputsSame && c.laterPass && lead.onChangeOnly) {
    outcome = kChecked ? kChanged | kCompiledStarted : startOutcome(plan, kChanged);
  } else {
    runLikeProgram<kIn, kOut>(c, lead, table, widenInputs, widenCopy, x);
    outcome = writeLikePieces<kIn, kOut, kChecked>(c, plan, shape, x, pieces, kept, base,
                                                   inputsSame, o, moved);
    if (outcome == kSlow) return kSlow;
  }
  return settleLikeRow<kDense, kBlock>(c, r, o, outcome, moved, member);
}

// How a checked block's pass computes its members' outputs: the adder's step, or one table of
// two rows (as tableValue, its leaves and rows kept in locals); kXor2 and kMux3 are tables whose
// leaves are 0 or one word L: L AND the XOR of their two rows, L AND one of three rows chosen by
// another.
enum class BlockForm { kAdder, kPick2, kXor2, kMux3, kPick1Twice };

// Whether the leaves of table `t` (three rows) are 0 or one word and make it a choice: the row
// rows[order[1]] where rows[order[2]] has 1 bits, else rows[order[0]]; `order` is set so.
bool muxTable(const TableOutput& t, std::uint32_t* order) {
  std::uint32_t word = 0;
  for (const std::uint32_t leaf : t.leaf) {
    if (leaf == 0) continue;
    if (word != 0 && leaf != word) return false;
    word = leaf;
  }
  static constexpr std::uint32_t kOrders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2},
                                                  {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
  for (const auto& o : kOrders) {
    bool all = true;
    for (std::uint32_t i = 0; i < 8 && all; ++i) {
      const std::uint32_t bit = ((i >> o[2]) & 1u) != 0 ? (i >> o[1]) & 1u : (i >> o[0]) & 1u;
      all = (t.leaf[i] != 0) == (bit != 0);
    }
    if (all) {
      std::copy(o, o + 3, order);
      return true;
    }
  }
  return false;
}

// Sets the block's inputsAlike, openInputs and ownOutput from its members as the pass that
// checked them left them: an input is open where no member reads it from a signal and none may be
// open where one does; the output is the one (kIn + 1 .. kIn + kOut) whose piece is every member's
// signal's, each member's readers' marks kept. The inputs stay so while the check holds (the
// members' bases do, so their connectors' signals), the pieces while the members do, the marks
// while the readers' check does.
template <int kIn, int kOut>
void leanProfile(const DenseBlock& block) {
  block.leanStale = false;
  block.leanReaders = block.checkedReaders;
  block.inputsAlike = false;
  block.unfused = false;
  block.openInputs = 0;
  block.ownOutput = 0;
  if (block.members.empty()) return;
  const DenseMember& first = block.members.front();
  const std::int32_t own = first.piece - first.base;
  bool owned = own > kIn && own <= kIn + kOut;
  bool unfused = true;
  std::uint32_t open = 0;
  std::uint32_t read = 0;
  for (const DenseMember& m : block.members) {
    owned = owned && m.readersKept && m.piece - m.base == own;
    unfused = unfused && m.piece == 0;
    for (std::int32_t k = 1; k <= kIn; ++k)
      (globCompiled.input[static_cast<std::size_t>(m.base + k)] > 0 ? read : open) |= 1u << k;
  }
  if ((open & read) != 0) return;
  block.inputsAlike = true;
  block.unfused = unfused;
  block.openInputs = open;
  block.ownOutput = owned ? own : 0;
}

// Takes a checked block's settings (see BlockSettings) for its pass of form kForm: from its
// lead's program and shapes, the order of a choice's rows and, for the lean loop, its profile (see
// leanProfile, taken first).
template <int kIn, int kOut, BlockForm kForm, bool kFreeOut, int kN>
void takeSettings(BlockSettings<kN>& s, const ObjectPlan& lead, const FastConnector* shape,
                  const TableOutput* table, std::uint32_t widenInputs, const DenseBlock& block) {
  constexpr std::int32_t n = kIn + kOut;
  static_assert(n <= kN);
  s = BlockSettings<kN>{};
  for (std::int32_t k = 1; k <= n; ++k) {
    ShapeKey shapeKey;
    shapeKey.take(shape[k]);
    s.keep[k] = shapeKey.keep;
    s.want[k] = shapeKey.want;
    s.flip[k] = shape[k].flip;
    s.outHead[k] = wordOf(shape[k].fillPiece) & ~std::uint64_t{0xFFFFFFFFu};
    s.outMask[k] = shape[k].outMask;
  }
  // (Circles of the outputs, without kFreeOut.)
  for (std::int32_t k = kIn + 1; k <= n; ++k) {
    s.circle[k] = shape[k].circle;
    s.checkMask[k] = shape[k].checkMask;
  }
  s.onChangeOnly = lead.onChangeOnly;
  s.outputsFree = lead.outputsFree;
  s.mask = lead.tableMask;
  if constexpr (kForm != BlockForm::kAdder) {
    std::copy(table[0].leaf, table[0].leaf + 8, s.leaf);
    for (std::int32_t i = 0; i < 3; ++i) s.pickRows[i] = table[0].rows[i];
    s.target = table[0].row;
    s.resultMask = table[0].oneBit ? 1u : ~0u;
    if constexpr (kForm == BlockForm::kXor2) s.leafWord = s.leaf[1];
  }
  if constexpr (kForm == BlockForm::kPick1Twice) {
    s.leaf2[0] = table[1].leaf[0];
    s.leaf2[1] = table[1].leaf[1];
    s.pickRow2 = table[1].rows[0];
    s.target2 = table[1].row;
    s.resultMask2 = table[1].oneBit ? 1u : ~0u;
  }
  if constexpr (kForm == BlockForm::kMux3) {
    for (const std::uint32_t l : s.leaf) s.leafWord |= l;  // (each 0 or the word)
    for (std::int32_t i = 0; i < 3; ++i) s.pickRows[i] = table[0].rows[block.order[i]];
  }
  if constexpr (kForm == BlockForm::kAdder) {
    const FastStep& step = globCompiled.fast[static_cast<std::size_t>(lead.fastFrom)];
    s.stepMask = step.mask;
    s.carryBit = step.bitResult;
  }
  // Two inputs and one output, the rows as a gate or a register lays them out: kXor2 on the two
  // inputs in either order, kMux3 keeping the output where the first input is 0 and taking the
  // second where it is 1. The rows are then kept in registers, not laid out by number.
  const std::uint32_t* const rows = s.pickRows;
  if constexpr (kIn == 2 && kOut == 1 && kForm == BlockForm::kXor2)
    s.plain = s.target == 3 && rows[0] + rows[1] == 3 && rows[0] * rows[1] == 2;
  if constexpr (kIn == 2 && kOut == 1 && kForm == BlockForm::kMux3)
    s.plain = s.target == 3 && rows[0] == 3 && rows[1] == 2 && rows[2] == 1;
  s.plainWord = s.leafWord & s.resultMask;
  // An open first input (see DenseBlock::openInputs): its word and its row (widened as the
  // program reads it), and the adder's carry from it.
  s.openWord = wordOf(shape[1].fillPiece);
  s.openX = shape[1].fillRead;
  if (kForm != BlockForm::kAdder && ((widenInputs >> 1) & 1u) != 0)
    s.openX = s.openX != 0 ? s.mask : 0u;
  // The outputs' numbers formed with the masks taken together: the adder's carry and sum (with
  // the carry in from an open first input); the plain rows' word cut to the output's mask, and a
  // register's with its open load: the kept bits and the taken ones.
  if constexpr (kForm == BlockForm::kAdder) {
    s.carryIn = s.carryBit && shape[1].fillRead == 1 ? 1u : 0u;
    s.carryHigh = s.outHead[4] | (s.outMask[4] & 1u);
    s.carryLow = s.outHead[4];
    s.sumOut = s.outMask[5] & s.stepMask;
  } else {
    s.plainOut = s.plainWord & s.outMask[n];
    s.keepOut = ~s.openX & s.plainOut;
    s.takeOut = s.openX & s.plainOut;
  }
  if constexpr (kIn <= 3 && kOut <= 2) {
    // The lean loop: each input read from a signal or the first open for all, no circle on a
    // connector it reads or writes, no one-bit input read from a signal, and (where the pass is
    // fused) the members' signals in one output.
    const std::uint32_t open = block.openInputs;
    s.own = block.ownOutput;
    bool lean = block.inputsAlike && (open & ~2u) == 0 && (widenInputs & ~open) == 0;
    for (std::int32_t k = 1; k <= kIn && lean; ++k)
      lean = (open >> k & 1u) != 0 ? shape[k].fillOk : shape[k].flip == 0;
    for (std::int32_t k = kIn + 1; k <= n && lean; ++k)
      lean = kFreeOut || (!s.circle[k] && s.flip[k] == 0);
    s.deferred = lean;
    s.lean = lean && s.own != 0;
    const std::int32_t firstRead = open != 0 ? 2 : 1;
    s.oneShape = firstRead < kIn || kOut == 1;
    for (std::int32_t k = firstRead + 1; k <= (kOut == 1 ? n : kIn); ++k)
      s.oneShape = s.oneShape && s.keep[k] == s.keep[firstRead];
    // A bare form: the adder's carry in 0 from an open first input and its third input within
    // the step's mask; a register's load open and 1, so that it takes the second input whole.
    if constexpr (kForm == BlockForm::kAdder)
      s.bare = s.carryIn == 0 && (shape[3].mask & ~s.stepMask) == 0;
    else
      s.bare = s.keepOut == 0;
  }
}

// (GCC would move the kept pieces through vector registers in the member loops, at a cost; the
// option is GCC's own.)
#if defined(__clang__)
#define KEL_NO_SLP_VECTORIZE
#else
#define KEL_NO_SLP_VECTORIZE __attribute__((optimize("no-tree-slp-vectorize")))
#endif

// A checked dense block's pass as it runs (see checkedBlockPass), laid out inline in that pass:
// what its member loops read most of the block's settings and of the context, taken into members
// once (a store of a mark may be to any byte, and so would have them read again after it; the
// rest, which a form or a loop alone reads, is read from the settings, not copied on every call),
// the member at hand and the members that moved. Per member its phases read the pieces, evaluate
// the form, keep the outputs, settle the row (the signal set, its readers marked) and finish the
// member.
template <int kIn, int kOut, BlockForm kForm, bool kFreeOut>
struct CheckedPass {
  static constexpr std::int32_t n = kIn + kOut;
  // The settings of the passes of few rows are kept in the block, the others taken per pass.
  static constexpr bool kKept = kIn + kOut <= kLeanRows && kIn <= 3 && kOut <= 2;
  using Settings = BlockSettings<kKept ? kLeanRows : n>;
  // A member's rows as the program reads them, and its pieces' words.
  using Rows = std::uint32_t[kFewRows + 1];
  using Words = std::uint64_t[n + 1];

  inline __attribute__((always_inline))
  CheckedPass(const RunContext& context, const Settings& blockSettings,
              const FastConnector* blockShape, std::uint32_t widen, const DenseBlock& passBlock,
              const DenseMember* first, const DenseMember* stop, std::int32_t& moved)
      : c(context),
        settings(blockSettings),
        shape(blockShape),
        widenInputs(widen),
        block(passBlock),
        m(first),
        from(first),
        end(stop),
        count(moved) {
    for (std::int32_t k = 1; k <= n; ++k) {
      keep[k] = settings.keep[k];
      want[k] = settings.want[k];
      outHead[k] = settings.outHead[k];
    }
  }

  const RunContext& c;
  const Settings& settings;
  const FastConnector* const shape;
  const std::uint32_t widenInputs;
  const DenseBlock& block;
  const DenseMember* m;  // the member at hand
  const DenseMember* const from;
  const DenseMember* const end;
  std::int32_t& count;  // gains the members that moved as the pass ends
  std::uint64_t keep[n + 1];
  std::uint64_t want[n + 1];
  std::uint64_t outHead[n + 1];
  const bool skipSame = c.laterPass && settings.onChangeOnly;
  const std::uint32_t stepMask = settings.stepMask;
  // The context's tables and flag.
  const bool fused = c.fused;
  PackedValue* const values = c.values;
  PackedValue* const pieces = c.piece;
  const std::int32_t* const inputs = c.input;
  std::uint8_t* const direct = c.direct;
  std::uint8_t* const stale = c.stale;
  std::uint8_t* const listed = c.listed;
  std::uint8_t* const dirty = c.dirty;
  std::uint8_t* const heldOf = c.held;
  std::uint32_t* const evaluations = c.evaluations;
  std::uint64_t* const signalVisit = c.signalVisit;
  std::uint64_t* const rowVisit = c.rowVisit;
  const std::uint8_t* const busSignal = c.busSignal;
  const std::int32_t* const readerFrom = c.readerFrom;
  const std::int32_t* const readerTo = c.readerTo;
  const ReaderMark* const readerMarks = c.readerMarks;
  // The members finished that did not move (the others moved: see movedBefore).
  std::int32_t stillCount = 0;
  // The lean loop's (see leanPass).
  const std::uint64_t openWord = settings.openWord;
  const std::uint64_t carryIn = settings.carryIn;
  const std::uint64_t carryHigh = settings.carryHigh;
  const std::uint64_t carryLow = settings.carryLow;
  const std::uint32_t sumOut = settings.sumOut;
  const std::uint32_t plainOut = settings.plainOut;
  const std::uint32_t keepOut = settings.keepOut;
  const std::uint32_t takeOut = settings.takeOut;

  // Evaluate: the program on rows `x` (its one-bit inputs widened): the outputs' rows.
  inline __attribute__((always_inline)) void form(std::uint32_t* x, auto plainRows) const {
    if constexpr (kForm == BlockForm::kAdder) {
      const std::uint64_t total =
          std::uint64_t{x[2]} + (x[3] & stepMask) + (settings.carryBit && x[1] == 1 ? 1u : 0u);
      x[4] = total > stepMask ? 1u : 0u;
      x[5] = static_cast<std::uint32_t>(total) & stepMask;
    } else if constexpr (kForm == BlockForm::kXor2) {
      if constexpr (decltype(plainRows)::value)
        x[3] = (x[1] ^ x[2]) & settings.plainWord;
      else
        x[settings.target] = (x[settings.pickRows[0]] ^ x[settings.pickRows[1]]) &
                             settings.leafWord & settings.resultMask;
    } else if constexpr (kForm == BlockForm::kMux3) {
      if constexpr (decltype(plainRows)::value)
        x[3] = pick(x[3], x[2], x[1]) & settings.plainWord;
      else
        x[settings.target] =
            pick(x[settings.pickRows[0]], x[settings.pickRows[1]], x[settings.pickRows[2]]) &
            settings.leafWord & settings.resultMask;
    } else if constexpr (kForm == BlockForm::kPick2) {
      const std::uint32_t a = x[settings.pickRows[0]];
      const std::uint32_t v =
          pick(pick(settings.leaf[0], settings.leaf[1], a),
               pick(settings.leaf[2], settings.leaf[3], a), x[settings.pickRows[1]]);
      x[settings.target] = v & settings.resultMask;
    } else if constexpr (kForm == BlockForm::kPick1Twice) {
      // (Both read before either is written.)
      const std::uint32_t v =
          pick(settings.leaf[0], settings.leaf[1], x[settings.pickRows[0]]) & settings.resultMask;
      const std::uint32_t v2 =
          pick(settings.leaf2[0], settings.leaf2[1], x[settings.pickRow2]) & settings.resultMask2;
      x[settings.target] = v;
      x[settings.target2] = v2;
    }
  }

  // Write back, as every loop does once a member is formed: keeps its pieces from connector
  // `from` on where anything moved (the object listed as stale; those before `from` are known to
  // be kept already) and says whether it moved.
  // With kMarked the object is stale, listed and direct already.
  template <bool kMarked = false>
  inline __attribute__((always_inline)) bool keepMember(const DenseMember& member,
                                                        PackedValue* kept,
                                                        const std::uint64_t* word, bool inputsSame,
                                                        bool held, std::int32_t from = 1) {
    if constexpr (kMarked) {
      // (Its object stale, listed and direct already: the pieces are kept where they moved, the
      // others being the kept ones.)
      if (!inputsSame || !held)
        for (std::int32_t k = from; k <= n; ++k) setWord(kept[k], word[k]);
      return !inputsSame || !held;
    }
    ObjectPlan& plan = *member.plan;
    if (plan.stale || !inputsSame || !held) {
      for (std::int32_t k = from; k <= n; ++k) setWord(kept[k], word[k]);
      plan.stale = true;
      if (!plan.listed) {
        plan.listed = true;
        globCompiled.staleObjects.push_back(member.object);
      }
    }
    direct[static_cast<std::size_t>(member.object)] = 1;
    return !inputsSame || !held;
  }

  // Lists signal `s` (its slot `at`) as set.
  inline __attribute__((always_inline)) void listSignal(std::size_t at, std::int32_t s) {
    stale[at] = 1;
    if (listed[at] == 0) {
      listed[at] = 1;
      globPackedSignals.staleList.push_back(s);
    }
  }

  // Finish: marks the member (its object's slot, its row) evaluated, held or not, and dirty (its
  // row to be visited) where it moved.
  inline __attribute__((always_inline)) void finishMember(std::size_t slot, std::int32_t row,
                                                          bool held, bool moved) {
    ++evaluations[slot];
    heldOf[slot] = held ? 1 : 0;
    if (moved) {
      if (dirty[slot] == 0) {
        dirty[slot] = 1;
        setBit(rowVisit, row, true);
      }
    } else {
      dirty[slot] = 0;
      ++stillCount;
    }
  }

  // The members before `at` that moved.
  std::int32_t movedBefore(const DenseMember* at) const {
    return static_cast<std::int32_t>(at - from) - stillCount;
  }

  // Whether a member's kept outputs may be taken as they are: each a number that fits its
  // connector, or (outputs free) unknown or floating.
  inline __attribute__((always_inline)) bool outputsTaken(const auto& word,
                                                          const PackedValue* kept) const {
    for (std::int32_t k = kIn + 1; k <= n; ++k) {
      if ((word[k] & keep[k]) == want[k]) continue;
      const PackedKind kind = kept[k].kind;
      if (!settings.outputsFree || (kind != PackedKind::kX && kind != PackedKind::kZ)) return false;
    }
    return true;
  }

  // Read: a member's pieces (its inputs' signals from `input`, its kept pieces `kept`) as its
  // rows `x` and words `word`, as evaluateLike reads them: an input the value of its signal where
  // that is a number of its connector's shape (the signal read first where it is not read yet),
  // else its fill where it is "Z" or open; then (but with kFreeOut) each kept output a number of
  // its connector's shape or, outputs free, unknown or floating (row 0). `inputsSame`: every
  // input's word is the kept one. False where the program cannot take the member's values.
  inline __attribute__((always_inline)) bool readMember(const std::int32_t* input,
                                                        const PackedValue* kept, Rows& x,
                                                        Words& word, bool& inputsSame) const {
    for (std::int32_t k = 1; k <= kIn; ++k) {
      const std::int32_t read = input[k];
      std::uint64_t w;
      if (read > 0) {
        w = wordOf(values[read]);
        if ((w & keep[k]) == want[k]) {
          x[k] = static_cast<std::uint32_t>(w) ^ settings.flip[k];
        } else {
          // (A value not read yet is read here.)
          const FastConnector& f = shape[k];
          const PackedValue& v = packedSignal(read);
          if (packedHead(v) == f.head && v.bits <= f.mask) {
            w = wordOf(v);
            x[k] = v.bits ^ f.flip;
          } else {
            if (v.kind != PackedKind::kZ || !f.fillOk) return false;
            w = wordOf(f.fillPiece);
            x[k] = f.fillRead;
          }
        }
      } else {
        const FastConnector& f = shape[k];
        if (!f.fillOk) return false;
        w = wordOf(f.fillPiece);
        x[k] = f.fillRead;
      }
      inputsSame = inputsSame && w == wordOf(kept[k]);
      word[k] = w;
    }
    for (std::int32_t k = kIn + 1; k <= n; ++k) {
      const std::uint64_t v = wordOf(kept[k]);
      word[k] = v;
      if constexpr (!kFreeOut) {
        if ((v & keep[k]) != want[k]) {
          const PackedKind kind = kept[k].kind;
          if (!settings.outputsFree || (kind != PackedKind::kX && kind != PackedKind::kZ))
            return false;
          x[k] = 0;
        } else {
          x[k] = static_cast<std::uint32_t>(v) ^ settings.flip[k];
        }
      }
    }
    return true;
  }

  // Evaluate: a member read into rows `x` and words `word`, its one-bit inputs widened and its
  // form run; its outputs' words formed into `word` (`held` while each is the kept one). False
  // where an output is not one the program may give (nothing of the member kept).
  inline __attribute__((always_inline)) bool evaluateMember(auto plainRows, const PackedValue* kept,
                                                            Rows& x, Words& word,
                                                            bool& held) const {
    if constexpr (kForm != BlockForm::kAdder)
      if (widenInputs != 0)
        for (std::int32_t k = 1; k <= kIn; ++k)
          if (((widenInputs >> k) & 1u) != 0) x[k] = x[k] != 0 ? settings.mask : 0u;
    form(x, plainRows);
    if constexpr (kFreeOut) {
      // (No circles; every output formed fits its connector, so kept ones are taken.)
      std::uint64_t out[n + 1];
      for (std::int32_t k = kIn + 1; k <= n; ++k) {
        out[k] = outHead[k] | (x[k] & settings.outMask[k]);
        held = held && out[k] == word[k];
      }
      if (!held && !outputsTaken(word, kept)) return false;
      for (std::int32_t k = kIn + 1; k <= n; ++k) word[k] = out[k];
    }
    for (std::int32_t k = kIn + 1; k <= n && !kFreeOut; ++k) {
      std::uint32_t bits = x[k];
      if (settings.circle[k]) {
        if (bits > settings.checkMask[k]) return false;
        bits = ~bits;
      }
      const std::uint64_t out = outHead[k] | (bits & settings.outMask[k]);
      held = held && out == word[k];
      word[k] = out;
    }
    return true;
  }

  // Settle (settleRow): where the pass is fused and the member's output piece known,
  // runSetPacked with it, its readers' marks looked at through the member where it keeps them;
  // else its output row marked to be visited.
  inline __attribute__((always_inline)) void settleMember(const DenseMember& member) {
    if (fused && member.piece > 0) {
      const std::int32_t s = member.signal;
      const auto at = static_cast<std::size_t>(s);
      const PackedValue value = pieces[member.piece];
      if (values[at].kind == PackedKind::kUnread) packedSignal(s);
      if (!(values[at] == value)) {
        bool mark;
        if (member.readersKept) {
          mark = dirty[static_cast<std::size_t>(member.reader[0])] == 0 ||
                 dirty[static_cast<std::size_t>(member.reader[1])] == 0;
        } else {
          const ReaderMark* r = readerMarks + readerFrom[at];
          const ReaderMark* const rEnd = readerMarks + readerTo[at];
          while (r != rEnd && dirty[static_cast<std::size_t>(r->object)] != 0) ++r;
          mark = r != rEnd || busSignal[at] != 0;
        }
        if (__builtin_expect(mark, 0)) runReadersChanged(c, at);
        values[at] = value;
        listSignal(at, s);
      }
    } else {
      setBit(signalVisit, member.outRow, true);
    }
  }

  // The general loop over the members from `m`: returns the member whose values the program
  // cannot take, `end` when it took all.
  inline __attribute__((always_inline)) const DenseMember* pass(auto plainRows) {
    for (; m != end; ++m) {
      const auto base = static_cast<std::size_t>(m->base);
      const std::int32_t* input = inputs + base;
      PackedValue* kept = pieces + base;
      Rows x;
      Words word;
      bool inputsSame = true;
      if (!readMember(input, kept, x, word, inputsSame)) {
        count += movedBefore(m);
        return m;
      }
      bool held = true;
      bool moved = false;
      if (kFreeOut && inputsSame && skipSame && !outputsTaken(word, kept)) {
        count += movedBefore(m);
        return m;
      }
      if (!(inputsSame && skipSame)) {
        if (!evaluateMember(plainRows, kept, x, word, held)) {
          count += movedBefore(m);
          return m;
        }
        moved = keepMember(*m, kept, word, inputsSame, held);
      } else {
        held = false;  // (kChanged)
      }
      const auto slot = static_cast<std::size_t>(m->object);
      settleMember(*m);
      finishMember(slot, m->row, held, moved);
    }
    count += movedBefore(end);
    return end;
  }

  // Read, for the lean loop (see leanPass): a member's read inputs' words from their signals (those
  // of inputs 1.. at `input`, as the member keeps them) and its outputs' from its kept pieces
  // `kept`, into `word` and rows `x`; `misfit` gains the bits of
  // those that do not fit (with `oneShape` cut to the one `keep` at the end) and `outputsFit` is
  // cleared where a kept output does not.
  inline __attribute__((always_inline)) void leanRead(auto oneShape, auto open1,
                                                      const std::int32_t* input,
                                                      const PackedValue* kept, Rows& x, Words& word,
                                                      std::uint64_t readKeep, std::uint64_t& misfit,
                                                      bool& outputsFit) const {
    constexpr std::int32_t kFirstRead = decltype(open1)::value ? 2 : 1;
    constexpr bool kOneShape = decltype(oneShape)::value;
    constexpr bool kOutShaped = kOneShape && kOut == 1;
    for (std::int32_t k = kFirstRead; k <= kIn; ++k) {
      word[k] = wordOf(values[input[k - 1]]);
      misfit |= kOneShape ? word[k] ^ want[k] : (word[k] & keep[k]) ^ want[k];
      x[k] = static_cast<std::uint32_t>(word[k]);
    }
    for (std::int32_t k = kIn + 1; k <= n; ++k) {
      const std::uint64_t v = wordOf(kept[k]);
      word[k] = v;
      if constexpr (kOutShaped) {
        misfit |= v ^ want[k];
        x[k] = static_cast<std::uint32_t>(v);
      } else if constexpr (!kFreeOut) {
        outputsFit = outputsFit && (v & keep[k]) == want[k];
        x[k] = static_cast<std::uint32_t>(v);
      }
    }
    if (kOneShape) misfit &= readKeep;
  }

  // Evaluate, for the lean loop: the outputs' words `out` from rows `x`, the form's masks taken
  // together where the rows allow (with `bare` its constants that change nothing left out).
  inline __attribute__((always_inline)) void leanForm(auto plainRows, auto open1, auto bare,
                                                      Rows& x, Words& out) const {
    constexpr bool kOpen1 = decltype(open1)::value;
    constexpr bool kBare = decltype(bare)::value;
    if constexpr (kForm == BlockForm::kAdder && kBare) {
      const std::uint64_t total = std::uint64_t{x[2]} + x[3];
      out[4] = total > stepMask ? carryHigh : carryLow;
      out[5] = outHead[5] | (total & sumOut);
    } else if constexpr (kForm == BlockForm::kAdder) {
      const std::uint64_t total = std::uint64_t{x[2]} + (x[3] & stepMask) +
                                  (kOpen1 ? carryIn : (settings.carryBit && x[1] == 1 ? 1u : 0u));
      out[4] = total > stepMask ? carryHigh : carryLow;
      out[5] = outHead[5] | (total & sumOut);
    } else if constexpr (decltype(plainRows)::value && kForm == BlockForm::kXor2) {
      out[3] = outHead[3] | ((x[1] ^ x[2]) & plainOut);
    } else if constexpr (decltype(plainRows)::value && kOpen1 && kBare) {
      out[3] = outHead[3] | (x[2] & takeOut);
    } else if constexpr (decltype(plainRows)::value && kOpen1) {
      out[3] = outHead[3] | (x[3] & keepOut) | (x[2] & takeOut);
    } else {
      form(x, plainRows);
      for (std::int32_t k = kIn + 1; k <= n; ++k)
        out[k] = outHead[k] | (x[k] & settings.outMask[k]);
    }
  }

  // Settle, for the lean loop (settleRow): runSetPacked of the member's signal (its slot `at`)
  // with the value just kept, its readers' marks kept in the member.
  // With `marked` the signal is listed already.
  inline __attribute__((always_inline)) void leanSettle(const DenseMember& member, std::size_t at,
                                                        std::uint64_t value, auto marked) {
    if (wordOf(values[at]) != value) {
      // (A dirty mark is 0 or 1: one test for both readers.)
      if (__builtin_expect((dirty[static_cast<std::size_t>(member.reader[0])] &
                            dirty[static_cast<std::size_t>(member.reader[1])]) == 0,
                           0))
        runReadersChanged(c, at);
      setWord(values[at], value);
      if constexpr (decltype(marked)::value)
        stale[at] = 1;
      else
        listSignal(at, member.signal);
    }
  }

  // Whether every member's object is stale, listed and direct and its signal listed (as a lean
  // pass that took them all leaves them where they moved).
  bool allMarked() const {
    for (const DenseMember& member : block.members) {
      const ObjectPlan& plan = *member.plan;
      const auto at = static_cast<std::size_t>(member.signal);
      if (!plan.stale || !plan.listed || direct[static_cast<std::size_t>(member.object)] == 0 ||
          listed[at] == 0)
        return false;
    }
    return true;
  }

  // The members' loop where the block's profile lets every member be taken alike: each input read
  // from a signal (or, with `open1`, the first open for all), no circle on a connector the loop
  // reads or writes, no one-bit input read from a signal, the signal's value in the output piece
  // `own` and its readers' marks kept. Whatever else the general loop would look at (a value that
  // does not fit, a signal not read yet, an output that is not a number) ends it before anything
  // of that member is written: returns false, `m` at that member, for the general loop to go on
  // from; true when it took all.
  // With `oneShape` the read inputs share one `keep` (the wanted heads may differ): a value fits
  // where (word ^ want) & keep is 0, the heads being within `keep`, so one mask serves them all;
  // with one output, its kept piece shares it too and is looked at with them (a kept "X" or "Z",
  // which free outputs could take, is then left to the general loop, which forms a number).
  // With `open1` the first input's kept piece must be its fill already (as the general loop keeps
  // it): it is then neither compared again nor written. With `bare` (see bareForm) the form's
  // constants that change nothing are left out.
  inline __attribute__((always_inline)) bool leanPass(auto plainRows, auto open1, auto ownLast,
                                                      auto oneShape, auto bare, auto marked,
                                                      auto deferred) {
    constexpr bool kDeferred = decltype(deferred)::value;
    constexpr bool kOpen1 = decltype(open1)::value;
    constexpr std::int32_t kFirstRead = kOpen1 ? 2 : 1;
    constexpr bool kOutShaped = decltype(oneShape)::value && kOut == 1;
    const std::uint64_t readKeep = keep[kFirstRead];
    // The member at hand in a local (`m` is set only where the general loop is to go on).
    const DenseMember* member = m;
    for (; member != end; ++member) {
      const auto at = static_cast<std::size_t>(member->signal);
      if (!kDeferred && values[at].kind == PackedKind::kUnread) break;
      const auto base = static_cast<std::size_t>(member->base);
      const std::int32_t* const input = member->input;
      PackedValue* const kept = pieces + base;
      Rows x;
      Words word;
      std::uint64_t misfit = 0;  // (looked at once for all read inputs)
      bool outputsFit = true;
      leanRead(oneShape, open1, input, kept, x, word, readKeep, misfit, outputsFit);
      if (misfit != 0 || !outputsFit) break;
      if constexpr (kOpen1) {
        if (wordOf(kept[1]) != openWord) break;
        word[1] = openWord;
        x[1] = settings.openX;
      }
      bool inputsSame = true;
      for (std::int32_t k = kFirstRead; k <= kIn; ++k)
        inputsSame = inputsSame && word[k] == wordOf(kept[k]);
      bool held = true;
      bool moved = false;
      if (inputsSame && skipSame) {
        if (kFreeOut && !kOutShaped && !outputsTaken(word, kept)) break;
        held = false;  // (kChanged)
      } else {
        Words out;
        leanForm(plainRows, open1, bare, x, out);
        for (std::int32_t k = kIn + 1; k <= n; ++k) held = held && out[k] == word[k];
        if (kFreeOut && !kOutShaped && !held && !outputsTaken(word, kept)) break;
        for (std::int32_t k = kIn + 1; k <= n; ++k) word[k] = out[k];
        moved =
            keepMember<decltype(marked)::value>(*member, kept, word, inputsSame, held, kFirstRead);
      }
      if constexpr (kDeferred)
        setBit(signalVisit, member->outRow, true);
      else
        leanSettle(*member, at, decltype(ownLast)::value ? word[n] : word[n - 1], marked);
      const auto slot = static_cast<std::size_t>(member->object);
      finishMember(slot, member->row, held, moved);
    }
    m = member;
    return member == end;
  }

  // The members from `m`: by the lean loop while the block's profile lets it take them (the pass
  // fused), then by the general loop from the member it could not take.
  inline __attribute__((always_inline)) const DenseMember* run(auto plainRows) {
    if constexpr (kIn <= 3 && kOut <= 2) {
      // (Not fused: the output rows marked, no signal set.)
      const bool deferred = !fused || block.unfused;
      if (deferred ? settings.deferred : settings.lean) {
        const auto take = [&](auto open1) __attribute__((always_inline)) {
          constexpr std::int32_t kFirstRead = decltype(open1)::value ? 2 : 1;
          constexpr bool kMayShape = kFirstRead < kIn || kOut == 1;
          constexpr bool kMayBare =
              decltype(open1)::value && (kForm == BlockForm::kAdder ||
                                         (decltype(plainRows)::value && kForm == BlockForm::kMux3));
          const bool oneShape = settings.oneShape;
          const bool bareForm = settings.bare;
          // (The members' marks as a lean pass that took them all left them, none cleared since.)
          const bool marked = block.markedObjects == globCompiled.markDrops &&
                              block.markedSignals == globPackedSignals.listDrops;
          const auto shaped = [&](auto ownLast) __attribute__((always_inline)) {
            const auto bared = [&](auto one) __attribute__((always_inline)) {
              const auto lean = [&](auto bare) __attribute__((always_inline)) {
                if (deferred)
                  return leanPass(plainRows, open1, ownLast, one, bare, std::false_type{},
                                  std::true_type{});
                if (marked)
                  return leanPass(plainRows, open1, ownLast, one, bare, std::true_type{},
                                  std::false_type{});
                return leanPass(plainRows, open1, ownLast, one, bare, std::false_type{},
                                std::false_type{});
              };
              if constexpr (kMayBare) {
                if (bareForm) return lean(std::true_type{});
              }
              return lean(std::false_type{});
            };
            if constexpr (kMayShape) {
              if (oneShape) return bared(std::true_type{});
            }
            return bared(std::false_type{});
          };
          if constexpr (kOut == 1) return shaped(std::true_type{});
          return deferred || settings.own == n ? shaped(std::true_type{})
                                               : shaped(std::false_type{});
        };
        const bool all = block.openInputs != 0 ? take(std::true_type{}) : take(std::false_type{});
        if (all) {
          // (Looked for where every member moved, as every member of a busy block does.)
          if (!deferred &&
              (block.markedObjects != globCompiled.markDrops ||
               block.markedSignals != globPackedSignals.listDrops) &&
              from == block.members.data() && stillCount == 0 && allMarked()) {
            block.markedObjects = globCompiled.markDrops;
            block.markedSignals = globPackedSignals.listDrops;
          }
          count += movedBefore(end);
          return end;
        }
      }
    }
    return pass(plainRows);
  }
};

// The pass of a checked dense block (see runLoop) from member `m`: evaluateLike<kIn, kOut, true,
// true, true> member by member, with the shapes, the program and the flags the members share
// taken into locals once, each member's plan and pieces found through what the block keeps of
// it, and the program's form fixed (kForm; its one-bit rows all inputs, widened in place). With
// kFreeOut (see freeOutputs) the outputs' pieces are looked at only where they are to change or
// are kept as they are. Not at clock 0 (no member's Stanje_Out_ps is written). Returns the member
// whose values the program cannot take (nothing of it changed), `end` when it took all; `count`
// gains the members that moved.
template <int kIn, int kOut, BlockForm kForm, bool kFreeOut>
__attribute__((noinline)) KEL_NO_SLP_VECTORIZE const DenseMember* checkedBlockPass(
    const RunContext& c, const ObjectPlan& lead, const FastConnector* shape,
    const TableOutput* table, std::uint32_t widenInputs, const DenseBlock& block,
    const DenseMember* m, const DenseMember* const end, std::int32_t& count) {
  using Pass = CheckedPass<kIn, kOut, kForm, kFreeOut>;
  // Settings (see BlockSettings): kept in the block and taken again where its profile is, else
  // taken here; read into the pass's members.
  constexpr bool kKept = Pass::kKept;
  using Settings = typename Pass::Settings;
  [[maybe_unused]] std::conditional_t<kKept, char, Settings> taken;
  if constexpr (kKept) {
    if (block.leanStale || block.leanReaders != block.checkedReaders) {
      leanProfile<kIn, kOut>(block);
      takeSettings<kIn, kOut, kForm, kFreeOut>(block.settings, lead, shape, table, widenInputs,
                                               block);
    }
  } else {
    takeSettings<kIn, kOut, kForm, kFreeOut>(taken, lead, shape, table, widenInputs, block);
  }
  const Settings& settings = [&]() -> const Settings& {
    if constexpr (kKept)
      return block.settings;
    else
      return taken;
  }();
  Pass checked(c, settings, shape, widenInputs, block, m, end, count);
  if constexpr (kIn == 2 && kOut == 1 && (kForm == BlockForm::kXor2 || kForm == BlockForm::kMux3))
    if (settings.plain) return checked.run(std::true_type{});
  return checked.run(std::false_type{});
}

// Whether the outputs of the run's program need not be looked at before it runs (see
// checkedBlockPass): its plan says the program writes them before reading them and none has a
// circle, every output it forms fits its connector, and the rows it reads (`rows`, at most
// three) are inputs.
template <int kIn, int kOut>
bool freeOutputs(const ObjectPlan& lead, const FastConnector* shape, const ShapeKey* key,
                 const std::uint8_t* rows, std::int32_t count) {
  if (!lead.outputsFree) return false;
  for (std::int32_t k = kIn + 1; k <= kIn + kOut; ++k) {
    const std::uint64_t head = wordOf(shape[k].fillPiece) & ~std::uint64_t{0xFFFFFFFFu};
    if (shape[k].circle || (head & key[k].keep) != key[k].want ||
        (std::uint64_t{shape[k].outMask} & key[k].keep) != 0)
      return false;
  }
  for (std::int32_t i = 0; i < count; ++i)
    if (rows[i] < 1 || rows[i] > kIn) return false;
  return true;
}

// The checkedBlockPass for the form of the run's program (the block's `order` set for a choice,
// its profile to be taken again), nullptr where there is none (the members are then evaluated one
// by one by evaluateLike).
template <int kIn, int kOut>
BlockPass choosePass(const ObjectPlan& lead, const FastConnector* shape, const TableOutput* table,
                     const ShapeKey* key, bool widenCopy, DenseBlock& block) {
  std::uint32_t* const order = block.order;
  block.leanStale = true;
  if constexpr (kIn == 3 && kOut == 2) {
    static constexpr std::uint8_t kAdderRows[3] = {1, 2, 3};
    if (lead.tableFrom < 0)
      return freeOutputs<kIn, kOut>(lead, shape, key, kAdderRows, 3)
                 ? &checkedBlockPass<kIn, kOut, BlockForm::kAdder, true>
                 : &checkedBlockPass<kIn, kOut, BlockForm::kAdder, false>;
  }
  if constexpr (kOut == 1) {
    if (lead.tableFrom >= 0 && lead.tableCount == 1 && !table[0].cube && !widenCopy) {
      const TableOutput& t = table[0];
      const bool free = freeOutputs<kIn, kOut>(lead, shape, key, t.rows, t.count);
      if (t.count == 2 && t.leaf[0] == 0 && t.leaf[3] == 0 && t.leaf[1] == t.leaf[2])
        return free ? &checkedBlockPass<kIn, kOut, BlockForm::kXor2, true>
                    : &checkedBlockPass<kIn, kOut, BlockForm::kXor2, false>;
      if (t.count == 3 && muxTable(t, order))
        return free ? &checkedBlockPass<kIn, kOut, BlockForm::kMux3, true>
                    : &checkedBlockPass<kIn, kOut, BlockForm::kMux3, false>;
      if (t.count == 2) return &checkedBlockPass<kIn, kOut, BlockForm::kPick2, false>;
    }
  }
  if constexpr (kOut == 2) {
    // Two tables of one row each (a flip-flop's output and its complement).
    if (lead.tableFrom >= 0 && lead.tableCount == 2 && !widenCopy && !table[0].cube &&
        !table[1].cube && table[0].count == 1 && table[1].count == 1) {
      const std::uint8_t rows[2] = {table[0].rows[0], table[1].rows[0]};
      return freeOutputs<kIn, kOut>(lead, shape, key, rows, 2)
                 ? &checkedBlockPass<kIn, kOut, BlockForm::kPick1Twice, true>
                 : &checkedBlockPass<kIn, kOut, BlockForm::kPick1Twice, false>;
    }
  }
  return nullptr;
}

// The times a block is taken in one run while a piece it needs is not known yet.
constexpr std::int32_t kDenseBlockTries = 4;

// The block of rows from `r` (the first of a run of like rows, `lead` its plan) within `last`,
// taken when there is none for the schedule's build (tried again in each run while it has no
// members); nullptr where there is none.
DenseBlock* denseBlockAt(const RunContext& c, const ObjectPlan& lead, std::int32_t r,
                         std::int32_t last) {
  const TickSchedule& t = globTickSchedule;
  std::vector<std::int32_t>& blockAt = globCompiled.denseBlockAt;
  std::vector<DenseBlock>& blocks = globCompiled.denseBlocks;
  if (blockAt.size() < t.rows.size()) blockAt.resize(t.rows.size(), 0);
  std::int32_t& at = blockAt[static_cast<std::size_t>(r)];
  if (at == 0) {
    at = static_cast<std::int32_t>(blocks.size());
    blocks.emplace_back();
  }
  DenseBlock& block = blocks[static_cast<std::size_t>(at)];
  if (block.build == t.builds && block.first == r && block.epoch != t.epoch) {
    // A run that kept the tables: the members stay, a block without them is tried again.
    block.epoch = t.epoch;
    if (block.members.empty()) block.tries = 0;
  }
  if (block.build != t.builds || block.first != r) {
    block.build = t.builds;
    block.epoch = t.epoch;
    block.checked = 0;
    block.passFor = 0;
    block.first = r;
    block.tries = 0;
    block.members.clear();
    block.last = r - 1;
  } else if (!block.members.empty() || block.tries >= kDenseBlockTries) {
    return block.members.empty() || block.last > last ? nullptr : &block;
  }
  ++block.tries;
  block.checked = 0;
  block.passFor = 0;
  block.markedObjects = 0;
  block.markedSignals = 0;
  block.members.clear();
  bool unknown = false;  // a piece not known yet (the row's first propagation still to come)
  for (std::int32_t q = r; q <= last; ++q) {
    const TickRowPlan& row = c.rows[q];
    const auto o = static_cast<std::size_t>(row.object);
    if (row.compiled != lead.ready || (c.modes && row.evalMode != 0) || o >= c.planCount) break;
    const ObjectPlan& plan = c.plans[o];
    if (plan.ready != lead.ready || plan.fastFrom != lead.fastFrom) break;
    const std::int32_t from = c.outRowFrom[o];
    if (c.outRowFrom[o + 1] != from + 1) break;
    const bool fused = c.objectFused[o] != 0;
    if (fused && c.outPiece[from] <= 0) {
      unknown = c.outPiece[from] == 0;
      break;
    }
    block.members.push_back(
        {q, row.object, c.outRows[from], c.outSignal[from], fused ? c.outPiece[from] : 0});
  }
  if (static_cast<std::int32_t>(block.members.size()) < kDenseSpan) {
    block.members.clear();
    if (!unknown) block.tries = kDenseBlockTries;
    return nullptr;
  }
  block.tries = kDenseBlockTries;
  block.last = r + static_cast<std::int32_t>(block.members.size()) - 1;
  return &block;
}

// Keeps in a dense block's `member` what the checked passes find it through: its plan `plan`, its
// slot before its first connector, its first inputs' signals and its signal's readers' marks.
inline void keepMemberPlan(const RunContext& c, DenseMember& member, ObjectPlan& plan) {
  member.plan = &plan;
  member.base = plan.first - 1;
  for (std::int32_t k = 0; k < 3 && k < plan.nIn; ++k)
    member.input[k] = globCompiled.input[static_cast<std::size_t>(member.base + 1 + k)];
  const auto s = static_cast<std::size_t>(member.signal);
  const std::int32_t from = c.readerFrom[s];
  const std::int32_t marks = c.readerTo[s] - from;
  member.readersKept = c.busSignal[s] == 0 && (marks == 1 || marks == 2);
  if (member.readersKept) {
    member.reader[0] = c.readerMarks[from].object;
    member.reader[1] = c.readerMarks[from + marks - 1].object;
  }
}

// Takes the check of a dense block (see DenseBlock::checked) whose members' plans are already as
// a pass that evaluated them all would leave them: each with the run's program (`ready`,
// `fastFrom`), following no decoder, its start set and (but with kPlain, where modes are looked
// at) its row's mode 0. Each member's plan kept as there (keepMemberPlan); the block is then
// passed as a checked one from its first member on, with no evaluation one by one (the first pass
// of each run, say). Where a member is not so, nothing is taken: the run's loop evaluates the
// members as it checks them.
template <bool kPlain>
void checkWithoutEvaluation(const RunContext& c, DenseBlock& block, std::uint8_t ready,
                            std::int32_t fastFrom) {
  bool modesClear = true;
  for (const DenseMember& member : block.members) {
    const auto o = static_cast<std::size_t>(member.object);
    const bool modeClear = c.rows[member.row].evalMode == 0;
    if (o >= c.planCount || (!kPlain && c.modes && !modeClear)) return;
    modesClear = modesClear && modeClear;
    const ObjectPlan& plan = c.plans[o];
    if (plan.ready != ready || plan.fastFrom != fastFrom || plan.lagDecoder >= 0 || !plan.startSet)
      return;
  }
  for (DenseMember& member : block.members)
    keepMemberPlan(c, member, c.plans[static_cast<std::size_t>(member.object)]);
  block.markedObjects = 0;
  block.markedSignals = 0;
  block.checked = globCompiled.planMoves;
  block.checkedModes = globTickSchedule.modeMoves;
  block.checkedReaders = globTickSchedule.readerMoves;
  block.modesClear = modesClear;
}

// The loop of evaluateRun over its rows from `r` (left at the row the loop goes on with); returns
// the rows evaluated, in a dense span the objects that moved. In a dense span (kDense: most of
// its rows evaluated in its last pass) every row is evaluated without the test for clean rows,
// and an object whose inputs or outputs moved is left dirty: a change of a signal it reads then
// finds it dirty and marks nothing (in a busy level the marks are a fifth of the work), and it is
// evaluated again in the next pass, as its inputs would almost always have asked. An evaluation
// on unchanged inputs gives the values the object holds, so the extra ones change nothing. The
// span's measure is then the objects that moved, so that a level falling silent goes back to
// being passed by its marks.
template <int kIn, int kOut, bool kDense, bool kPlain>
__attribute__((always_inline)) inline std::int32_t runLoop(
    const RunContext& c, const ObjectPlan& lead, const FastConnector* shape,
    const TableOutput* tables, const ShapeKey* key, std::uint32_t widenInputs, bool widenCopy,
    std::int32_t& r, std::int32_t last, bool& slow, bool blockPassed) {
  const std::int32_t fastFrom = lead.fastFrom;
  const std::uint8_t ready = lead.ready;
  std::int32_t count = 0;
  if constexpr (kDense) {
    // (A block is not taken where decoders are looked for; with `blockPassed` the run goes on
    // after its block, already passed.)
    DenseBlock* block = !blockPassed && (kPlain || c.decoderAt == nullptr)
                            ? denseBlockAt(c, lead, r, last)
                            : nullptr;
    if (block != nullptr) {
      const DenseMember* m = block->members.data();
      const DenseMember* const end = m + block->members.size();
      // (The check taken again where it no longer holds or the readers' marks moved.)
      if (block->checked != globCompiled.planMoves ||
          block->checkedModes != globTickSchedule.modeMoves ||
          block->checkedReaders != globTickSchedule.readerMoves)
        checkWithoutEvaluation<kPlain>(c, *block, ready, fastFrom);
      if (block->checked == globCompiled.planMoves && (kPlain || !c.modes || block->modesClear) &&
          block->checkedModes == globTickSchedule.modeMoves) {
        // No plan has moved since every member was seen with the run's program.
        if (block->passFor != block->checked) {
          block->pass = choosePass<kIn, kOut>(lead, shape, tables, key, widenCopy, *block);
          block->passFor = block->checked;
        }
        const DenseMember* const stop =
            c.clock != 0 && block->checkedReaders == globTickSchedule.readerMoves &&
                    block->pass != nullptr
                ? block->pass(c, lead, shape, tables, widenInputs, *block, m, end, count)
                : nullptr;
        if (stop != nullptr) {
          if (stop != end) {
            slow = true;
            r = stop->row;
            return count;
          }
          m = end;
        }
        for (; m != end; ++m) {
          ObjectPlan& plan = c.plans[static_cast<std::size_t>(m->object)];
          const int outcome = evaluateLike<kIn, kOut, true, true, true>(
              c, plan, lead, shape, tables, key, widenInputs, widenCopy, m->row, m->object, m);
          if (outcome == kSlow) {
            slow = true;
            r = m->row;
            return count;
          }
          if ((outcome & kRunMoved) != 0) ++count;
        }
      } else {
        block->markedObjects = 0;
        block->markedSignals = 0;
        const std::uint64_t moves = globCompiled.planMoves;
        const std::uint64_t modeMoves = globTickSchedule.modeMoves;
        const std::uint64_t readerMoves = globTickSchedule.readerMoves;
        bool following = false;  // a member following a decoder or without its start set
        bool modesClear = true;
        for (; m != end; ++m) {
          const auto o = static_cast<std::size_t>(m->object);
          const bool modeClear = c.rows[m->row].evalMode == 0;
          if (o >= c.planCount || (!kPlain && c.modes && !modeClear)) break;
          modesClear = modesClear && modeClear;
          ObjectPlan& plan = c.plans[o];
          if (plan.ready != ready || plan.fastFrom != fastFrom) break;
          keepMemberPlan(c, block->members[static_cast<std::size_t>(m - block->members.data())],
                         plan);
          following = following || plan.lagDecoder >= 0;
          const int outcome = evaluateLike<kIn, kOut, true, true>(
              c, plan, lead, shape, tables, key, widenInputs, widenCopy, m->row, m->object, m);
          if (outcome == kSlow) {
            slow = true;
            r = m->row;
            return count;
          }
          if ((outcome & kRunMoved) != 0) ++count;
          following = following || !plan.startSet;
        }
        if (m == end && !following && moves == globCompiled.planMoves &&
            modeMoves == globTickSchedule.modeMoves) {
          block->checked = moves;
          block->checkedModes = modeMoves;
          block->checkedReaders = readerMoves;
          block->modesClear = modesClear;
        }
      }
      // (From the first member it could not take on, else the row after the block.)
      r = m != block->members.data() + block->members.size() ? m->row : block->last + 1;
      if (r > last) return count;
    }
  }
  for (;;) {
    const TickRowPlan& row = c.rows[r];
    const auto o = static_cast<std::size_t>(row.object);
    if (!kDense && c.mayLeave && row.skipClass != 0 && c.dirty[o] == 0 &&
        (c.held[o] != 0 || (c.laterPass && row.skipClass == 1))) {
      if (c.jumping && row.evalMode != 1) setBit(c.rowVisit, r, false);
    } else {
      // (The same fast program: the same type and counts, and so the same run evaluation; the
      // lead's `ready` is not 0.)
      if (row.compiled != ready || (!kPlain && c.modes && row.evalMode != 0) || o >= c.planCount)
        break;
      ObjectPlan& plan = c.plans[o];
      if (plan.ready != ready || plan.fastFrom != fastFrom) break;
      const int outcome = evaluateLike<kIn, kOut, kDense, false>(
          c, plan, lead, shape, tables, key, widenInputs, widenCopy, r, row.object);
      if (outcome == kSlow) {
        slow = true;
        break;
      }
      if (!kDense || (outcome & kRunMoved) != 0) ++count;
    }
    r = c.jumping && !kDense ? nextVisitBit(globTickSchedule.rowVisit, r + 1, last) : r + 1;
    if (r > last) break;
    if (!kPlain && c.decoderAt != nullptr && c.decoderAt[r] != kDecoderNone) break;
  }
  return count;
}

// The block of rows from `r` within `last` where denseBlockAt would give it unchanged, its check
// holds (as runLoop looks at it, decoders not looked for) and its pass is chosen for that check;
// nullptr otherwise (runLoop then takes the run as before).
inline __attribute__((always_inline)) DenseBlock* checkedBlockAt(const RunContext& c,
                                                                 std::int32_t r,
                                                                 std::int32_t last) {
  const TickSchedule& t = globTickSchedule;
  const std::vector<std::int32_t>& blockAt = globCompiled.denseBlockAt;
  const auto at = static_cast<std::size_t>(r);
  if (blockAt.size() <= at || blockAt[at] == 0) return nullptr;
  DenseBlock& block = globCompiled.denseBlocks[static_cast<std::size_t>(blockAt[at])];
  if (block.build != t.builds || block.first != r || block.members.empty() || block.last > last)
    return nullptr;
  if (block.checked != globCompiled.planMoves || (c.modes && !block.modesClear) ||
      block.checkedModes != t.modeMoves || block.checkedReaders != t.readerMoves ||
      block.passFor != block.checked || block.pass == nullptr)
    return nullptr;
  return &block;
}

// Passes a block given by checkedBlockAt (its first row `r`) as runLoop does, its shapes and
// tables read where they lie; leaves `r` at the member whose values the program cannot take
// (`slow` set), else at the row after the block. Returns the members that moved.
template <int kIn, int kOut>
std::int32_t passCheckedBlock(const RunContext& c, const DenseBlock& block, std::int32_t& r,
                              bool& slow) {
  const ObjectPlan& lead = c.plans[static_cast<std::size_t>(c.rows[r].object)];
  const FastConnector* const shape = c.fastConn + (lead.first - 1);
  static const TableOutput kNoTable{};
  const TableOutput* const tables = lead.tableFrom >= 0 ? c.tables + lead.tableFrom : &kNoTable;
  const std::uint32_t oneBit =
      lead.tableFrom >= 0 && lead.tableMask != 1 ? std::uint32_t{lead.tableOneBitRows} : 0u;
  const std::uint32_t widenInputs = (oneBit >> (kIn + 1)) == 0 ? oneBit : 0u;
  const DenseMember* const m = block.members.data();
  const DenseMember* const end = m + block.members.size();
  std::int32_t count = 0;
  const DenseMember* const stop =
      block.pass(c, lead, shape, tables, widenInputs, block, m, end, count);
  if (stop != end) {
    slow = true;
    r = stop->row;
  } else {
    r = block.last + 1;
  }
  return count;
}

// Whether the run of like rows from `r` (`lead` its plan) is row r alone, as runLoop would end it
// after that row: `r` is `last`, the next row is a decoder's (with decoders looked for), or it is
// of another program and would not be passed over as clean. (A checked block starting at `r` has
// the next row with the same program, so none is passed by.)
inline bool singleRow(const RunContext& c, const ObjectPlan& lead, std::int32_t r,
                      std::int32_t last) {
  if (r >= last) return true;
  const std::int32_t next = r + 1;
  if (c.decoderAt != nullptr && c.decoderAt[next] != kDecoderNone) return true;
  const TickRowPlan& row = c.rows[next];
  const auto o = static_cast<std::size_t>(row.object);
  if (!c.dense && c.mayLeave && row.skipClass != 0 && c.dirty[o] == 0 &&
      (c.held[o] != 0 || (c.laterPass && row.skipClass == 1)))
    return false;
  return row.compiled != lead.ready || (c.modes && row.evalMode != 0) || o >= c.planCount ||
         c.plans[o].ready != lead.ready || c.plans[o].fastFrom != lead.fastFrom;
}

// runLoop for a run that is its first row alone (see singleRow): the row evaluated as there, with
// its plan, shapes and tables read where they lie (nothing copied, no block looked for). Returns
// the row after it; with `slow` set, row r (nothing changed).
template <int kIn, int kOut>
__attribute__((noinline)) std::int32_t evaluateSingle(std::int32_t r, const RunContext& c,
                                                      ObjectPlan& plan, std::int32_t& evaluated,
                                                      bool& slow) {
  const FastConnector* const shape = c.fastConn + (plan.first - 1);
  // (Read only where the plan has tables.)
  const TableOutput* const tables = c.tables + (plan.tableFrom >= 0 ? plan.tableFrom : 0);
  ShapeKey key[kIn + kOut + 1];
  for (std::int32_t k = 1; k <= kIn + kOut; ++k) key[k].take(shape[k]);
  const std::uint32_t oneBit =
      plan.tableFrom >= 0 && plan.tableMask != 1 ? std::uint32_t{plan.tableOneBitRows} : 0u;
  const bool inPlace = (oneBit >> (kIn + 1)) == 0;
  const std::uint32_t widenInputs = inPlace ? oneBit : 0u;
  const std::int32_t o = c.rows[r].object;
  int outcome;
  if (c.dense) {
    outcome = evaluateLike<kIn, kOut, true, false>(c, plan, plan, shape, tables, key, widenInputs,
                                                   !inPlace, r, o);
  } else {
    outcome = evaluateLike<kIn, kOut, false, false>(c, plan, plan, shape, tables, key, widenInputs,
                                                    !inPlace, r, o);
  }
  if (outcome == kSlow) {
    slow = true;
    return r;
  }
  if (!c.dense || (outcome & kRunMoved) != 0) ++evaluated;
  return r + 1;
}

// evaluateRun from row r on, the run's first row `leadRow`: where they differ, a checked block
// from `leadRow` was passed as such and the run goes on after it. The run's program and shapes
// copied, and runLoop. (Apart from evaluateRun, so that a block's pass does not pay for the
// copies' frame.)
template <int kIn, int kOut>
__attribute__((noinline)) std::int32_t evaluateRunLoop(std::int32_t leadRow, std::int32_t r,
                                                       std::int32_t last, const RunContext& context,
                                                       std::int32_t& evaluated, bool& slow) {
  const bool blockPassed = r != leadRow;
  const RunContext c = context;
  // (Copies: read from here, not again after every store of a mark.)
  const ObjectPlan lead = c.plans[static_cast<std::size_t>(c.rows[leadRow].object)];
  TableOutput tables[kOut > 0 ? kOut : 1];
  if (lead.tableFrom >= 0)
    std::copy(c.tables + lead.tableFrom,
              c.tables + lead.tableFrom + std::min(lead.tableCount, kOut), tables);
  FastConnector shape[kIn + kOut + 1];
  std::copy(c.fastConn + lead.first, c.fastConn + lead.first + kIn + kOut, shape + 1);
  // The tables' one-bit rows (read as all ones or zero): widened in place where all are inputs,
  // else in a copy.
  const std::uint32_t oneBit =
      lead.tableFrom >= 0 && lead.tableMask != 1 ? std::uint32_t{lead.tableOneBitRows} : 0u;
  const bool inPlace = (oneBit >> (kIn + 1)) == 0;
  const std::uint32_t widenInputs = inPlace ? oneBit : 0u;
  const bool widenCopy = !inPlace;
  ShapeKey key[kIn + kOut + 1];
  for (std::int32_t k = 1; k <= kIn + kOut; ++k) key[k].take(shape[k]);
  // (kPlain: no row of a level 0 entry's modes, no decoders looked for.)
  const bool plain = !c.modes && c.decoderAt == nullptr;
  std::int32_t count;
  if (c.dense) {
    count = plain ? runLoop<kIn, kOut, true, true>(c, lead, shape, tables, key, widenInputs,
                                                   widenCopy, r, last, slow, blockPassed)
                  : runLoop<kIn, kOut, true, false>(c, lead, shape, tables, key, widenInputs,
                                                    widenCopy, r, last, slow, blockPassed);
  } else {
    count = plain ? runLoop<kIn, kOut, false, true>(c, lead, shape, tables, key, widenInputs,
                                                    widenCopy, r, last, slow, blockPassed)
                  : runLoop<kIn, kOut, false, false>(c, lead, shape, tables, key, widenInputs,
                                                     widenCopy, r, last, slow, blockPassed);
  }
  evaluated += count;
  return r;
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
  const std::int32_t leadRow = r;
  {
    ObjectPlan& plan = context.plans[static_cast<std::size_t>(context.rows[r].object)];
    if (singleRow(context, plan, r, last))
      return evaluateSingle<kIn, kOut>(r, context, plan, evaluated, slow);
  }
  if (context.dense && context.clock != 0 && context.decoderAt == nullptr) {
    // A block whose check holds and whose pass is chosen is passed with no copies taken: its pass
    // reads the lead's program and shapes once, where they lie.
    if (DenseBlock* block = checkedBlockAt(context, r, last)) {
      const std::int32_t count = passCheckedBlock<kIn, kOut>(context, *block, r, slow);
      evaluated += count;
      if (slow || r > last) return r;
      // (Where the row after the block has another program, the run ends there, as runLoop's
      // first look at it would end it: no copies are taken for nothing.)
      const ObjectPlan& first =
          context.plans[static_cast<std::size_t>(context.rows[leadRow].object)];
      const TickRowPlan& row = context.rows[r];
      const auto o = static_cast<std::size_t>(row.object);
      if (row.compiled != first.ready || (context.modes && row.evalMode != 0) ||
          o >= context.planCount || context.plans[o].ready != first.ready ||
          context.plans[o].fastFrom != first.fastFrom)
        return r;
    }
  }
  return evaluateRunLoop<kIn, kOut>(leadRow, r, last, context, evaluated, slow);
}

}  // namespace

// The row loop of Simulacija_CompiledRows (rows `from` >= 1 .. `last`), with decoders looked for
// and evaluated together or not (kDecoders); `found` tells whether a decoder was found. Clean rows
// are left out as Simulacija_Main_EvaluateRow leaves them out when `mayLeave` (past a run's first
// tick and time 0). Laid out in each caller: its set-up is taken once per entry of the tick. With
// kOneRow the rows are the one row `from` (`last` is `from`), which the loop leaves at once.
template <bool kDecoders, bool kOneRow = false>
inline __attribute__((always_inline)) std::int32_t compiledRowsLoop(std::int32_t from,
                                                                    std::int32_t last, bool jumping,
                                                                    bool modes, bool fused,
                                                                    bool mayLeave, bool& found) {
  TickSchedule& schedule = globTickSchedule;
  const bool laterPass = globSimPass > 1;
  const TickRowPlan* rows = schedule.rows.data();
  // (An evaluation by the fast program moves no plan.)
  ObjectPlan* const plans = globCompiled.plans.data();
  const std::size_t planCount = globCompiled.plans.size();
  // A run of rows that were mostly evaluated in their last pass is passed row by row: its visit
  // bits are then only set (a set bit only has a row visited, where a clean one is left out as
  // without bits), which costs less than searching and settling them for every row.
  const std::int32_t span = last - from + 1;
  const bool wide = jumping && span >= kDenseSpan;
  const bool dense = wide && globCompiled.denseRows[static_cast<std::size_t>(from)] != 0;
  std::int32_t evaluated = 0;
  // Decoders are looked for once the run's plans are taken.
  const std::int32_t* decoderAt = globCompiled.decoderAt.data();
  std::int32_t decoderEnd = -1;  // the last row of the decoder being passed
  std::int32_t decoder = -1;     // its group while its inputs are numbers
  std::int32_t decoderFirst = 0;
  bool decoderTook = false;  // its pass took new inputs
  std::uint32_t key = 0;
  static RunContext context;  // taken at the first run of like rows (kept: no setting up)
  bool haveContext = false;
  // The rows from `from`: with kSearch only those whose visit bits are set (else every row);
  // kModes is `modes`. Returns the row the tick goes on with where one is left to it, else
  // last + 1.
  const auto pass = [&]<bool kSearch, bool kModes>() __attribute__((always_inline)) {
    std::int32_t r = kSearch ? nextVisitBit(schedule.rowVisit, from, last) : from;
    for (; r <= last; r = kOneRow   ? last + 1
                          : kSearch ? nextVisitBit(schedule.rowVisit, r + 1, last)
                                    : r + 1) {
      if (kDecoders && r > decoderEnd && decoderAt[r] != kDecoderNone) {
        decoder = -1;
        const std::int32_t g = findDecoder(r, last);
        if (g >= 0) {
          found = true;
          DecoderGroup& d = globCompiled.decoders[static_cast<std::size_t>(g)];
          if (d.lastRow > last) {
            // Passed in part: its members take their own paths.
            if (d.shared) markDecoderMembers(d);
          } else {
            decoderEnd = d.lastRow;
            decoderFirst = d.firstRow;
            DecoderMoves moves;
            const int took = takeDecoderInputs(g, key, kSearch ? &moves : nullptr);
            if (took >= 0) {
              decoder = g;
              decoderTook = took != 0;
              if (kSearch && moves.count != 0)
                evaluateMovedMembers(g, key, moves, fused, evaluated);
            } else if (d.shared) {
              markDecoderMembers(d);
            }
          }
        }
      }
      const TickRowPlan& row = rows[r];
      const auto o = static_cast<std::size_t>(row.object);
      // (Its object's mark first: most rows visited are dirty.)
      if (mayLeave && schedule.dirty[o] == 0 && row.skipClass != 0 &&
          (schedule.held[o] != 0 || (laterPass && row.skipClass == 1))) {
        // Left out as clean: its bit clear, as its settling would have left it (a bit left set
        // by a pass row by row).
        if ((kSearch || jumping) && row.evalMode != 1) setVisitBit(schedule.rowVisit, r, false);
        continue;
      }
      if (row.compiled == 0 || (kModes && row.evalMode != 0) || o >= planCount) return r;
      ObjectPlan& plan = plans[o];
      if (plan.ready != row.compiled) return r;
      if (kDecoders && decoder >= 0 && r <= decoderEnd) {
        const int outcome =
            evaluateDecoderMember(plan, r - decoderFirst, decoder, key, decoderTook);
        if (outcome != kSlow) {
          if ((outcome & kCompiledHeld) != 0) {
            settleHeldMember(r, row, row.object, outcome, dense);
          } else {
            settleRow(r, row, row.object, outcome, fused, dense);
          }
          ++evaluated;
          continue;
        }
      }
      // Runs where rows are passed one by one (most of them evaluated); where the loop jumps
      // between the few marked rows, the setting up of a run would cost more than it saves.
      if (!kSearch && plan.run != nullptr && (!kDecoders || decoder < 0 || r > decoderEnd)) {
        if (!haveContext) {
          context = runContext(jumping, dense, kModes, fused, kDecoders);
          haveContext = true;
        }
        bool slow = false;
        const std::int32_t next = plan.run(r, last, context, evaluated, slow);
        if (slow) return next;
        // (The loop's own step goes on from the row after the run.)
        r = next - 1;
        continue;
      }
      if (plan.fastRow(plan, r, row, fused, dense) == kSlow) return r;
      ++evaluated;
    }
    return last + 1;
  };
  // (The loop searches for the rows to visit where it jumps and the span is not dense.)
  std::int32_t stop;
  if (jumping && !dense) {
    stop = modes ? pass.template operator()<true, true>() : pass.template operator()<true, false>();
  } else {
    stop =
        modes ? pass.template operator()<false, true>() : pass.template operator()<false, false>();
  }
  if (stop <= last) return stop;
  if (wide)
    globCompiled.denseRows[static_cast<std::size_t>(from)] = evaluated * 4 >= span * 3 ? 1 : 0;
  return last + 1;
}

// sharedDecoderIn, its "none" kept per first row (most runs of rows never have one).
inline bool sharedDecoderFrom(std::int32_t from, std::int32_t last) {
  std::int32_t& none = globCompiled.sharedNone[static_cast<std::size_t>(from)];
  if (none == last) return false;
  if (sharedDecoderIn(from, last)) return true;
  none = last;
  return false;
}

namespace {

// The most common entry: past a run's first tick and time 0, in rows where decoders are no longer
// looked for and no decoder with shared marks starts. Its own frame, with none of the set-up the
// other entries need.
template <bool kModes>
__attribute__((noinline)) std::int32_t quietRows(std::int32_t from, std::int32_t last, bool jumping,
                                                 bool fused) {
  bool found = false;
  return compiledRowsLoop<false>(from, last, jumping, kModes, fused, true, found);
}

// quietRows for an entry of one row where the loop jumps between marked rows (most entries of
// lone objects): laid out for that one row, without the set-up the loop takes for a span of rows.
template <bool kModes>
__attribute__((noinline)) std::int32_t quietRow(std::int32_t r, bool fused) {
  bool found = false;
  return compiledRowsLoop<false, true>(r, r, true, kModes, fused, true, found);
}

// Rows where decoders are looked for, past a run's first tick and time 0: how many passes found
// none is counted up to kDecoderRangeNone.
__attribute__((noinline)) std::int32_t decoderRows(std::int32_t from, std::int32_t last,
                                                   bool jumping, bool modes, bool fused) {
  bool found = false;
  const std::int32_t next = compiledRowsLoop<true>(from, last, jumping, modes, fused, true, found);
  std::uint8_t& range = globCompiled.decoderRange[static_cast<std::size_t>(from)];
  range = found || sharedDecoderFrom(from, last) ? 0 : static_cast<std::uint8_t>(range + 1);
  return next;
}

// Every other entry: a run's first tick or time 0, or rows where a decoder with shared marks
// starts.
__attribute__((noinline)) std::int32_t otherRows(std::int32_t from, std::int32_t last, bool jumping,
                                                 bool modes, bool fused) {
  // Decoders are looked for once the run's plans are taken.
  const bool mayLeave = !globTickSchedule.fresh && SysClock_NumOfClk != 0;
  if (mayLeave && globCompiled.decoderRange[static_cast<std::size_t>(from)] < kDecoderRangeNone)
    return decoderRows(from, last, jumping, modes, fused);
  if (sharedDecoderFrom(from, last)) markSharedDecoders(from, last);
  bool found = false;
  return compiledRowsLoop<false>(from, last, jumping, modes, fused, mayLeave, found);
}

// The marks kept per row, sized together (and cleared together at the start of a run), before
// the rows are passed by the general entry (out of the way of the quick tests).
__attribute__((noinline, cold)) std::int32_t sizedRows(std::int32_t from, std::int32_t last,
                                                       bool jumping, bool modes, bool fused) {
  const std::size_t rows = globTickSchedule.rows.size();
  globCompiled.denseRows.resize(rows, 0);
  globCompiled.decoderAt.resize(rows, 0);
  globCompiled.decoderRange.resize(rows, 0);
  globCompiled.sharedNone.resize(rows, 0);
  return otherRows(from, last, jumping, modes, fused);
}

}  // namespace

std::int32_t Simulacija_CompiledRows(std::int32_t from, std::int32_t last, bool jumping, bool modes,
                                     bool fused) {
  if (from < 1) return from;
  if (globCompiled.denseRows.size() <= static_cast<std::size_t>(last))
    return sizedRows(from, last, jumping, modes, fused);
  if (!globTickSchedule.fresh && SysClock_NumOfClk != 0) {
    const auto f = static_cast<std::size_t>(from);
    if (globCompiled.decoderRange[f] < kDecoderRangeNone)
      return decoderRows(from, last, jumping, modes, fused);
    if (globCompiled.sharedNone[f] == last) {
      if (jumping && from == last)
        return modes ? quietRow<true>(from, fused) : quietRow<false>(from, fused);
      return modes ? quietRows<true>(from, last, jumping, fused)
                   : quietRows<false>(from, last, jumping, fused);
    }
  }
  return otherRows(from, last, jumping, modes, fused);
}

}  // namespace kel
