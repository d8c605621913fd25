// Tier: compiled rows, building. Takes an object's plan (widths, circles, program); gives its fast
//   program, tables and counting steps.
// Stands for the equation steps as the evaluator's numeric path runs them
//   (simulation/equation_step_rules.h).
// Proved equal by ChangeDrivenTickTest (tests/simulation/golden_trace_test.cpp); TableObjectTest
//   and KeptOutputSteps (tests/simulation/).
//
// The fast programs of the compiled evaluation: per object, from its connector widths and
// circles, the steps on bare numbers for the usual case that every value is a number, and where
// the steps are all bitwise the same program as truth tables or cubes.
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
#include "simulation/compiled/compiled_piece_read.h"
#include "simulation/evaluation.h"
#include "simulation/evaluators_decoders.h"
#include "simulation/packed/packed_decoders.h"
#include "simulation/packed/packed_generators.h"
#include "simulation/packed/packed_hidden_tristate.h"
#include "simulation/packed/packed_shifters.h"
#include "simulation/packed/packed_values.h"
#include "simulation/tick_schedule.h"

namespace kel::compiled {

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
  // An input row whose 0 keeps every output row at its own value, minterm by minterm (an output
  // no step writes keeps it anyway).
  const auto pattern = [&kPatterns](std::int32_t k, std::int32_t i) {
    return k <= 6 ? kPatterns[k - 1] : (((i >> (k - 7)) & 1) != 0 ? ~0ull : 0ull);
  };
  for (std::int32_t in = 1; in <= plan.nIn && plan.holdRow == 0; ++in) {
    bool keeps = true;
    for (std::int32_t k = plan.nIn + 1; k <= n && keeps; ++k)
      for (std::int32_t i = 0; i < words && keeps; ++i)
        keeps = ((row(k)[i] ^ pattern(k, i)) & ~pattern(in, i)) == 0;
    if (keeps) plan.holdRow = static_cast<std::int16_t>(in);
  }
  plan.tableFrom = static_cast<std::int32_t>(globCompiled.tables.size());
  plan.tableCount = static_cast<std::int32_t>(outputs.size());
  plan.tableMask = mask;
  plan.tableOneBitRows = oneBitRows;
  globCompiled.tables.insert(globCompiled.tables.end(), outputs.begin(), outputs.end());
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

// Whether a plan's fast program settles (see ObjectPlan::settles): its outputs follow from its
// inputs alone (`pure`), and every output it writes is read back by it: a number of its
// connector's digits within its mask, or a letter where the outputs are free.
bool programSettles(const ObjectPlan& plan, bool pure, std::int32_t n, std::size_t base) {
  if (!pure || (plan.letters && !plan.outputsFree)) return false;
  for (std::int32_t k = plan.nIn + 1; k <= n; ++k) {
    const FastConnector& f = globCompiled.fastConn[base + static_cast<std::size_t>(k)];
    if (f.outDigits != f.digits || (f.outMask & ~f.mask) != 0) return false;
  }
  return true;
}

namespace {

// The register rows of a fast program while it is built (scratch reused between objects): per
// row its width, its text's width and whether it may be a letter; the steps, and the same with
// the increments where there are any (`counts`).
struct FastBuild {
  std::int16_t* width;
  std::int16_t* textWidth;
  std::uint8_t* letter;
  std::vector<FastStep>& steps;
  std::vector<CountingStep>& counting;
  bool counts = false;

  // An operand must read as a number exactly as `operand` reads it.
  bool readable(std::int32_t r) const {
    const auto i = static_cast<std::size_t>(r);
    return letter[i] == 0 && width[i] >= 1 && width[i] <= 32 && textWidth[i] == width[i];
  }
};

// Rows 1..n take their connectors' widths (as their texts' widths), rows n + 1..rows none; false
// where a connector is not 1 to 32 bits wide.
bool takeConnectorWidths(FastBuild& b, std::size_t base, std::int32_t n, std::int32_t rows) {
  std::fill(b.width, b.width + rows + 1, std::int16_t{0});
  std::fill(b.textWidth, b.textWidth + rows + 1, std::int16_t{0});
  std::fill(b.letter, b.letter + rows + 1, std::uint8_t{0});
  for (std::int32_t k = 1; k <= n; ++k) {
    const std::int16_t w = globCompiled.width[base + static_cast<std::size_t>(k)];
    if (w < 1 || w > 32) return false;
    b.width[static_cast<std::size_t>(k)] = w;
    b.textWidth[static_cast<std::size_t>(k)] = w;
  }
  return true;
}

// The typed step of a decoder or coder, shifter, group gate or carry generator, where its
// connectors' widths have one; sets its outputs' text widths.
bool chooseLaneStep(const ObjectPlan& plan, FastBuild& b) {
  const std::int32_t nIn = plan.nIn;
  const std::int16_t* const width = b.width;
  FastStep step;
  if (plan.form == kCompiledCoding) {
    // Every address or data input and every output as wide as In1 (the lanes), the enable last;
    // every output in that width.
    const bool groupForm = codingGroupForm(plan.typeCode);
    for (std::int32_t k = 1; k <= nIn; ++k)
      if (!b.readable(k)) return false;
    if (!packedCodingFits(width, nIn, plan.nOut, groupForm)) return false;
    step.op =
        packedCodingOf(plan.typeCode) == PackedCoding::kDecoder ? FastOp::kDecode : FastOp::kCode;
    step.widenA = groupForm;
    step.a = static_cast<std::uint16_t>(nIn);
    step.b = static_cast<std::uint16_t>(plan.nOut);
    step.mask = widthMask(width[1]);
    b.steps.push_back(step);
    for (std::int32_t k = nIn + 1; k <= nIn + plan.nOut; ++k) b.textWidth[k] = width[1];
  } else if (plan.form == kCompiledShifter) {
    // One-bit selects and entering bits, the data and, for the shift register, the present
    // result, equally wide; the result in that width.
    const bool shiftRegister = plan.typeCode == kTypeShiftReg;
    for (std::int32_t k = 1; k <= static_cast<std::int32_t>(kShiftData); ++k)
      if (!b.readable(k)) return false;
    if (shiftRegister && !b.readable(kShiftResult)) return false;
    if (!packedShiftFits(width)) return false;
    step.op = FastOp::kShift;
    step.widenA = shiftRegister;
    step.t = static_cast<std::uint16_t>(width[kShiftData]);
    step.mask = widthMask(width[kShiftData]);
    b.steps.push_back(step);
    b.textWidth[kShiftResult] = width[kShiftData];
  } else if (plan.form == kCompiledGroupGate) {
    // One operand; one output bit (text width 1).
    if (!b.readable(1)) return false;
    step.op = FastOp::kGroup;
    step.a = static_cast<std::uint16_t>(plan.typeCode - kTypeGroupAnd);
    step.mask = widthMask(width[1]);
    b.steps.push_back(step);
    b.textWidth[2] = 1;
  } else {
    // The carry generator: every connector as wide as In1 (the lanes); every output in that
    // width.
    for (std::int32_t k = 1; k <= static_cast<std::int32_t>(kCgCin); ++k)
      if (!b.readable(k)) return false;
    for (std::size_t k = 2; k <= kCgOutLast; ++k)
      if (width[k] != width[1]) return false;
    step.op = FastOp::kCarries;
    b.steps.push_back(step);
    for (std::size_t k = kCgOutP; k <= kCgOutLast; ++k) b.textWidth[k] = width[1];
  }
  return true;
}

// The typed step of an ALU, incrementer or counter, comparator or adder, where its connectors'
// widths have one; sets its outputs' text widths.
bool chooseArithStep(const ObjectPlan& plan, FastBuild& b) {
  const std::int16_t* const width = b.width;
  std::int16_t* const textWidth = b.textWidth;
  FastStep step;
  if (plan.form == kCompiledAlu) {
    // Five one-bit inputs (selects, carry and borrow in), A and B; carry and borrow out (text
    // width 1) and the result in A's width, which must be the result's own.
    for (std::int32_t k = 1; k <= static_cast<std::int32_t>(kAluB); ++k)
      if (!b.readable(k)) return false;
    for (std::size_t k = 1; k < kAluA; ++k)
      if (width[k] != 1) return false;
    if (width[kAluA] != width[kAluResult]) return false;
    step.op = FastOp::kAlu;
    step.t = static_cast<std::uint16_t>(width[kAluA]);
    step.mask = widthMask(width[kAluA]);
    b.steps.push_back(step);
    textWidth[kAluCn] = textWidth[kAluCn + 1] = 1;
    textWidth[kAluResult] = width[kAluA];
  } else if (plan.form == kCompiledCounter) {
    // Three one-bit selects (each read as one digit), the data and, for the counter, the present
    // result; carry and borrow (text width 1) and the result, whose text has the same digits
    // whichever way it is computed only where data and result are equally wide.
    const bool counter = plan.counter;
    for (std::int32_t k = 1; k <= static_cast<std::int32_t>(kCountData); ++k)
      if (!b.readable(k)) return false;
    if (counter && !b.readable(kCountResult)) return false;
    for (std::size_t k = kCountLoad; k < kCountData; ++k)
      if (width[k] != 1) return false;
    if (width[kCountData] != width[kCountResult]) return false;
    step.op = FastOp::kCount;
    step.widenA = counter;
    step.mask = widthMask(width[kCountResult]);
    b.steps.push_back(step);
    textWidth[kCountCarry] = textWidth[kCountBorrow] = 1;
    textWidth[kCountResult] = width[kCountResult];
  } else if (plan.form == kCompiledComparator) {
    // K-CMP: three cascade bits, A, B; three output bits (text width 1).
    for (std::int32_t k = 1; k <= static_cast<std::int32_t>(kCmpB); ++k)
      if (!b.readable(k)) return false;
    step.op = FastOp::kCompare;
    step.mask = widthMask(width[kCmpA]);
    for (std::int32_t k = 0; k < 3; ++k)
      if (hexDigitsOfWidth(textWidth[kCmpGreaterIn + static_cast<std::size_t>(k)]) == 1)
        step.a = static_cast<std::uint16_t>(step.a | (1u << k));
    b.steps.push_back(step);
    for (std::size_t k = kCmpGreater; k <= kCmpOut; ++k) textWidth[k] = 1;
  } else {
    // K-ADD: carry in, A, B; carry out (text width 1) and sum (text width of A).
    if (!b.readable(1) || !b.readable(2) || !b.readable(3)) return false;
    step.op = FastOp::kAdd;
    step.mask = widthMask(width[2]);
    step.bitResult = hexDigitsOfWidth(textWidth[1]) == 1;  // the carry in counts
    b.steps.push_back(step);
    textWidth[4] = 1;
    textWidth[5] = width[2];
  }
  return true;
}

// An AND or OR step on its operands' widths: one bit, or (multi-bit) their common width, a
// one-bit operand widened to the other's; false where two wider operands differ.
bool followAndOr(const ObjectPlan& plan, const Step& s, FastBuild& b, FastStep& step) {
  if (!b.readable(s.b)) return false;
  const std::int32_t wA = b.width[static_cast<std::size_t>(s.a)];
  const std::int32_t wB = b.width[static_cast<std::size_t>(s.b)];
  const auto t = static_cast<std::size_t>(s.target);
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
        return false;
      }
    }
    step.mask = widthMask(w);
  } else {
    step.bitResult = true;
  }
  b.width[t] = b.textWidth[t] = static_cast<std::int16_t>(w);
  b.letter[t] = 0;
  return true;
}

// An END step: whether it writes its target (a copy of A in A's width, or a letter).
bool followEnd(const Step& s, std::int32_t wA, FastBuild& b, FastStep& step) {
  const auto t = static_cast<std::size_t>(s.target);
  if (s.endCode == 1) {
    step.op = FastOp::kEndCopy;
    step.mask = widthMask(wA);
    b.textWidth[t] = static_cast<std::int16_t>(wA);
    b.letter[t] = 0;
  } else if (s.endCode == -1) {
    step.op = FastOp::kEndX;
    b.letter[t] = 1;
  } else if (s.endCode == -2) {
    if (wA > 4) return false;  // never "Z"
    step.op = FastOp::kEndZ;
    b.letter[t] = 1;
  } else {
    return false;
  }
  return true;
}

// One equation step on the widths its rows have so far: its fast step (with its increment, where
// it counts) and its target's width; false where its outcome depends on more than the numbers.
bool followStep(const ObjectPlan& plan, const Step& s, FastBuild& b) {
  if (!b.readable(s.a)) return false;
  const std::int32_t wA = b.width[static_cast<std::size_t>(s.a)];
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
        b.width[t] = b.textWidth[t] = static_cast<std::int16_t>(wA);
      } else {
        step.op = FastOp::kNotBit;
        b.width[t] = b.textWidth[t] = 1;
      }
      b.letter[t] = 0;
      break;
    case StepOp::kAnd:
    case StepOp::kOr:
      if (!followAndOr(plan, s, b, step)) return false;
      break;
    case StepOp::kInc:
    case StepOp::kDec: {
      // B plus or minus 1 in B's width, or 0: read and written as by an AND.
      if (!b.readable(s.b)) return false;
      const std::int16_t wB = b.width[static_cast<std::size_t>(s.b)];
      step.op = FastOp::kAnd;
      step.mask = widthMask(wB);
      b.width[t] = b.textWidth[t] = wB;
      b.letter[t] = 0;
      CountingStep c;
      c.op = s.op == StepOp::kInc ? CountingOp::kInc : CountingOp::kDec;
      c.aDigits = static_cast<std::uint8_t>(hexDigitsOfWidth(wA));
      c.step = step;
      b.counting.push_back(c);
      b.counts = true;
      b.steps.push_back(step);
      return true;
    }
    case StepOp::kEnd:
      if (!followEnd(s, wA, b, step)) return true;
      break;
  }
  b.steps.push_back(step);
  CountingStep c;
  c.step = step;
  b.counting.push_back(c);
  return true;
}

// Sets the connectors' shapes from the rows' widths: the inputs' digits, masks and fills, the
// outputs' texts; false where an output with a circle has other digits than its width's or an
// output is never given a width.
bool setConnectorShapes(const ObjectPlan& plan, const FastBuild& b, std::size_t base,
                        std::int32_t n) {
  for (std::int32_t k = 1; k <= n; ++k) {
    const std::size_t c = base + static_cast<std::size_t>(k);
    FastConnector& f = globCompiled.fastConn[c];
    const auto i = static_cast<std::size_t>(k);
    f.circle = globCompiled.circle[c] != 0;
    f.mask = widthMask(b.width[i]);
    f.digits = static_cast<std::uint8_t>(hexDigitsOfWidth(b.width[i]));
    f.head = packedHead(packedNumber(0, f.digits));
    f.flip = f.circle ? f.mask : 0u;
    if (k <= plan.nIn) {
      f.fillOk = fillDigit(globZInputValue, f.fill, b.width[i]) &&
                 (!f.circle || fillDigit(globZInputValueNot, f.fillRead, b.width[i]));
      if (!f.circle) f.fillRead = f.fill;
      f.fillPiece = packedNumber(f.fill, f.digits);
      continue;
    }
    std::int32_t tw = b.textWidth[i];
    if (f.circle) {
      if (hexDigitsOfWidth(tw) != hexDigitsOfWidth(b.width[i])) return false;
      f.checkMask = widthMask(b.width[i]);
      tw = b.width[i];
    }
    if (tw < 1) return false;
    f.outDigits = static_cast<std::uint8_t>(std::min(hexDigitsOfWidth(tw), 8));
    f.outMask = widthMask(tw);
    f.fillPiece = packedNumber(0, f.outDigits);
  }
  return true;
}

// Stores the program's steps (in globCompiled.counting where it counts, else in
// globCompiled.fast) and what the plan knows of them; whether its outputs follow from its inputs
// alone (see programSettles).
bool storeFastProgram(ObjectPlan& plan, const FastBuild& b, std::size_t base, std::int32_t n,
                      std::int32_t rows) {
  plan.fastFrom = static_cast<std::int32_t>(globCompiled.fast.size());
  plan.fastCount = static_cast<std::int32_t>(b.steps.size());
  plan.fastRows = rows;
  if (b.counts) {
    // Its steps in globCompiled.counting, none in globCompiled.fast.
    plan.countingFrom = static_cast<std::int32_t>(globCompiled.counting.size());
    globCompiled.counting.insert(globCompiled.counting.end(), b.counting.begin(), b.counting.end());
  } else {
    globCompiled.fast.insert(globCompiled.fast.end(), b.steps.begin(), b.steps.end());
  }
  plan.letters = std::any_of(b.steps.begin(), b.steps.end(), [](const FastStep& step) {
    return step.op == FastOp::kEndX || step.op == FastOp::kEndZ;
  });
  const bool pure = outputsWrittenFirst(b.steps, plan.nIn, n, rows);
  plan.outputsFree = pure;
  for (std::int32_t k = plan.nIn + 1; k <= n; ++k)
    if (globCompiled.circle[base + static_cast<std::size_t>(k)] != 0) plan.outputsFree = false;
  return pure;
}

// Lays out a stored program that does not count as tables where it can, and sets whether it
// settles and the input row that holds its outputs.
void layOutTables(ObjectPlan& plan, const FastBuild& b, std::size_t base, std::int32_t n,
                  std::int32_t rows, bool pure) {
  buildTables(plan, b.steps, n, rows, b.width);
  plan.settles = programSettles(plan, pure, n, base);
  // A held output is written as the value it holds: only where the program would write that
  // same value (no circle, no other digits or mask) and cannot have a letter stored.
  bool holdable = plan.tableFrom >= 0 && !plan.outputsFree;
  for (std::int32_t k = plan.nIn + 1; k <= n && holdable; ++k) {
    const FastConnector& f = globCompiled.fastConn[base + static_cast<std::size_t>(k)];
    holdable = globCompiled.circle[base + static_cast<std::size_t>(k)] == 0 && !f.circle &&
               f.outDigits == f.digits && f.outMask == f.mask;
  }
  if (!holdable) plan.holdRow = 0;
}

}  // namespace

// Builds the fast program of a plan whose connectors are taken; leaves fastFrom -1 when the
// program's outcome depends on more than the numbers.
void buildFastProgram(ObjectPlan& plan, const Program* program) {
  ++globCompiled.planMoves;
  plan.fastFrom = -1;
  plan.tableFrom = -1;
  plan.countingFrom = -1;
  plan.settles = false;
  plan.holdRow = 0;
  const std::int32_t n = plan.nIn + plan.nOut;
  const auto base = static_cast<std::size_t>(plan.first) - 1;
  std::int32_t rows = n;
  if (program != nullptr)
    for (const Step& step : program->steps)
      rows = std::max<std::int32_t>(rows, std::max({step.a, step.b, step.target}));
  if (rows > kConnValueRows) return;
  static std::int16_t width[kConnValueRows + 1];  // reused between objects
  static std::int16_t textWidth[kConnValueRows + 1];
  static std::uint8_t letter[kConnValueRows + 1];
  static std::vector<FastStep> steps;
  static std::vector<CountingStep> counting;
  FastBuild b{width, textWidth, letter, steps, counting};
  if (!takeConnectorWidths(b, base, n, rows)) return;
  steps.clear();
  counting.clear();
  // Passing any value on, or keeping a state: see passThrough, generate and the memory module.
  if (plan.form == kCompiledPassThrough || plan.form == kCompiledGenerator ||
      plan.form == kCompiledMemory)
    return;
  // A typed kind's one step (the adder's where there is no program), or the equation steps.
  if (plan.form == kCompiledCoding || plan.form == kCompiledShifter ||
      plan.form == kCompiledGroupGate || plan.form == kCompiledCarryGenerator) {
    if (!chooseLaneStep(plan, b)) return;
  } else if (plan.form == kCompiledAlu || plan.form == kCompiledCounter ||
             plan.form == kCompiledComparator || program == nullptr) {
    if (!chooseArithStep(plan, b)) return;
  } else {
    for (const Step& s : program->steps)
      if (!followStep(plan, s, b)) return;
  }
  if (!setConnectorShapes(plan, b, base, n)) return;
  const bool pure = storeFastProgram(plan, b, base, n, rows);
  if (b.counts) return;  // (a count moves on every repeat)
  layOutTables(plan, b, base, n, rows, pure);
}

namespace {

// Laid out for the counts kIn and kOut (-1 the plan's), as evaluateFastOf is: with the counts
// fixed the program's rows are at most kFewRows.
template <int kIn, int kOut>
inline __attribute__((always_inline)) int evaluateCountingOf(ObjectPlan& plan,
                                                             std::int32_t objectIdx) {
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
  bool inputsSame = true;
  if (readInputPieces<kIn>(SignalRead{}, conn, input, kept, nIn, r, pieces, inputsSame) == kSlow)
    return kSlow;
  if (readKeptOutputs<kIn, kOut>(SignalRead{}, plan, conn, kept, nIn, n, r) == kSlow) return kSlow;
  if (inputsSame && globSimPass > 1 && plan.onChangeOnly) return startOutcome(plan, kChanged);
  if (plan.letters)
    for (std::int32_t k = nIn + 1; k <= n; ++k) letter[k] = 0;
  const CountingStep* c = globCompiled.counting.data() + plan.countingFrom;
  for (const CountingStep* end = c + plan.fastCount; c != end; ++c) {
    const FastStep& step = c->step;
    if (c->op != CountingOp::kStep) {
      const std::uint32_t a = r[step.a];
      if (a == 1) {
        r[step.t] = (c->op == CountingOp::kInc ? r[step.b] + 1u : r[step.b] - 1u) & step.mask;
      } else {
        for (std::uint32_t bits = a, d = 0; d < c->aDigits; ++d, bits >>= 4)
          if ((bits & 0xFu) > 9) return kSlow;
        r[step.t] = 0;
      }
      letter[step.t] = 0;
      continue;
    }
    switch (step.op) {
      case FastOp::kNotMask:
        r[step.t] = ~r[step.a] & step.mask;
        break;
      case FastOp::kNotBit:
        if (r[step.a] > 1) return kSlow;
        r[step.t] = 1 - r[step.a];
        break;
      case FastOp::kAnd:
      case FastOp::kOr: {
        std::uint32_t a = r[step.a];
        std::uint32_t b = r[step.b];
        if (step.widenA) a = a != 0 ? step.mask : 0u;
        if (step.widenB) b = b != 0 ? step.mask : 0u;
        const std::uint32_t result = step.op == FastOp::kAnd ? (a & b) : (a | b);
        if (step.bitResult && result > 1) return kSlow;
        r[step.t] = result;
        break;
      }
      case FastOp::kEndCopy:
        r[step.t] = r[step.a] & step.mask;
        break;
      case FastOp::kEndX:
        if (r[step.a] != 0) letter[step.t] = 1;
        continue;
      case FastOp::kEndZ:
        if (r[step.a] == 1) letter[step.t] = 2;
        continue;
      default:
        return kSlow;  // (no typed step comes with an increment)
    }
    letter[step.t] = 0;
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
  return storeFastPieces<kIn, kOut>(plan, objectIdx, base, nIn, n, inputsSame, held, pieces, kept);
}

template <int kIn, int kOut>
__attribute__((noinline)) int evaluateCountingFor(ObjectPlan& plan, std::int32_t objectIdx) {
  return evaluateCountingOf<kIn, kOut>(plan, objectIdx);
}

template <int kIn, int kOut>
__attribute__((noinline)) int evaluateCountingRowFor(ObjectPlan& plan, std::int32_t r,
                                                     const TickRowPlan& row, bool fused,
                                                     bool dense) {
  const std::int32_t o = row.object;
  const int outcome = evaluateCountingOf<kIn, kOut>(plan, o);
  if (outcome == kSlow) return kSlow;
  // The row's marks settled as TickSchedule_Evaluated sets them (as for the other fast programs
  // in the tick's row loop).
  const bool clean = (outcome & kCompiledStarted) != 0;
  const bool held = (outcome & kCompiledHeld) != 0;
  TickSchedule& t = globTickSchedule;
  const auto slot = static_cast<std::size_t>(o);
  if (fused && t.objectFused[slot] != 0) {
    TickSchedule_FusedOutputs(o, globCompiledPieces.piece.data());
  } else {
    TickSchedule_OutputsPending(o);
  }
  ++t.evaluations[slot];
  t.dirty[slot] = clean ? 0 : 1;
  t.held[slot] = held ? 1 : 0;
  if (!dense) TickSchedule_RowSettled(r, clean, held);
  return outcome;
}

}  // namespace

void chooseCounting(ObjectPlan& plan) {
  if (plan.nIn == 2 && plan.nOut == 1 && plan.fastRows <= kFewRows) {
    plan.fast = &evaluateCountingFor<2, 1>;
    plan.fastRow = &evaluateCountingRowFor<2, 1>;
  } else {
    plan.fast = &evaluateCountingFor<-1, -1>;
    plan.fastRow = &evaluateCountingRowFor<-1, -1>;
  }
}

namespace {

// Whether the pieces of a plan with a fast program are values that program reads as they are:
// each input a number of its connector's shape (an open input its fill), each output the same or
// a letter where the outputs are free.
bool piecesReadFast(const ObjectPlan& plan) {
  const auto base = static_cast<std::size_t>(plan.first) - 1;
  const std::int32_t nIn = plan.nIn;
  const std::int32_t n = nIn + plan.nOut;
  const FastConnector* const conn = globCompiled.fastConn.data() + base;
  const PackedValue* const pieces = globCompiledPieces.piece.data() + base;
  const std::int32_t* const input = globCompiled.input.data() + base;
  for (std::int32_t k = 1; k <= nIn; ++k) {
    const FastConnector& f = conn[k];
    const PackedValue& v = pieces[k];
    if (input[k] <= 0) {
      if (!f.fillOk || !(v == f.fillPiece)) return false;
    } else if (packedHead(v) != f.head || v.bits > f.mask) {
      return false;
    }
  }
  for (std::int32_t k = nIn + 1; k <= n; ++k) {
    const FastConnector& f = conn[k];
    const PackedValue& v = pieces[k];
    if (packedHead(v) == f.head && v.bits <= f.mask) continue;
    if (!plan.outputsFree || (v.kind != PackedKind::kX && v.kind != PackedKind::kZ)) return false;
  }
  return true;
}

}  // namespace

void settleCleanObjects() {
  TickSchedule& t = globTickSchedule;
  const std::size_t count =
      std::min(globCompiled.plans.size(), std::min(t.dirty.size(), t.held.size()));
  // A member of a decoder whose marks are shared is marked through the first (its own mark
  // says nothing of its inputs): those are left as they are.
  static std::vector<std::uint8_t> sharedMember;
  sharedMember.assign(count, 0);
  for (const DecoderGroup& g : globCompiled.decoders) {
    if (!g.shared) continue;
    for (std::int32_t i = 0; i < g.memberCount; ++i) {
      const auto o = static_cast<std::size_t>(
          globCompiled.decoderMembers[static_cast<std::size_t>(g.memberFrom + i)].object);
      if (o < count) sharedMember[o] = 1;
    }
  }
  const std::uint8_t* const dirty = t.dirty.data();
  std::uint8_t* const held = t.held.data();
  const ObjectPlan* const plans = globCompiled.plans.data();
  for (std::size_t o = 1; o < count; ++o) {
    if (dirty[o] != 0 || held[o] != 0) continue;
    const ObjectPlan& plan = plans[o];
    if (!plan.settles || plan.state != 1 || !plan.packed || plan.fastFrom < 0 ||
        plan.lagDecoder >= 0 || sharedMember[o] != 0 || !piecesReadFast(plan))
      continue;
    held[o] = 1;
  }
}

// Objects of one type, widths and circles come in runs, and share their program: the last plan
// built (CompiledState::lastFast, an index, since `plans` grows) gives its program to the next
// one alike.
void buildFast(ObjectPlan& plan, const Program* program) {
  const ObjectPlan* last =
      globCompiled.lastFast >= 0
          ? &globCompiled.plans[static_cast<std::size_t>(globCompiled.lastFast)]
          : nullptr;
  const std::int32_t n = plan.nIn + plan.nOut;
  bool same = last != nullptr && last->program == plan.program && last->form == plan.form &&
              last->typeCode == plan.typeCode && last->multiBit == plan.multiBit &&
              last->nIn == plan.nIn && last->nOut == plan.nOut;
  for (std::int32_t k = 0; same && k < n; ++k) {
    const auto a = static_cast<std::size_t>(last->first + k);
    const auto b = static_cast<std::size_t>(plan.first + k);
    same = globCompiled.width[a] == globCompiled.width[b] &&
           globCompiled.circle[a] == globCompiled.circle[b];
  }
  if (!same) {
    buildFastProgram(plan, program);
    globCompiled.lastFast = &plan - globCompiled.plans.data();
    return;
  }
  ++globCompiled.planMoves;
  plan.fastFrom = last->fastFrom;
  plan.fastCount = last->fastCount;
  plan.fastRows = last->fastRows;
  plan.tableFrom = last->tableFrom;
  plan.tableCount = last->tableCount;
  plan.tableMask = last->tableMask;
  plan.tableOneBitRows = last->tableOneBitRows;
  plan.letters = last->letters;
  plan.outputsFree = last->outputsFree;
  plan.settles = last->settles;
  plan.countingFrom = last->countingFrom;
  plan.holdRow = last->holdRow;
  if (plan.fastFrom >= 0)
    for (std::int32_t k = 0; k < n; ++k)
      globCompiled.fastConn[static_cast<std::size_t>(plan.first + k)] =
          globCompiled.fastConn[static_cast<std::size_t>(last->first + k)];
}

}  // namespace kel::compiled
