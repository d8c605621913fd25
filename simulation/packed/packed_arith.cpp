// Tier: packed values. Takes the ALU's, carry generator's, group gates' and counters' rows as
//   numbers with an unknown mask; gives their outputs.
// Stands for the typed evaluators (simulation/evaluators_arith.cpp, evaluators_compare.cpp,
//   evaluators_counters.cpp).
// Proved equal by ChangeDrivenTickTest (tests/simulation/golden_trace_test.cpp), designs
//   running_alus, running_carry_generators, running_group_gates, running_counters,
//   running_unknown_arith.
//
// The ALU, carry generator, group gates and counters on numbers with "X" rows (see
// packed_arith.h).
#include "simulation/packed/packed_arith.h"

#include "simulation/evaluation.h"
#include "simulation/evaluators_arith.h"

namespace kel {
namespace {

// Computes the outputs of an arithmetic unit, a carry generator, group gates and a counter from
// rows of numbers plus a mask marking the "X" rows. Rows count from 1, so row k owns bit k - 1 in
// the incoming mask and in the returned ones. Each function tests that mask before computing and
// may return with its output rows still unwritten, so a caller must look at the return value
// before reading them. Nothing is kept between calls; a counter's present value travels in its own
// result row.
constexpr std::uint32_t rowBit(std::size_t k) { return 1u << (k - 1); }

}  // namespace

std::uint32_t packedAluWithUnknowns(std::uint32_t* r, std::uint32_t unknown, std::int32_t width) {
  const auto isX = [unknown](std::size_t k) { return (unknown & rowBit(k)) != 0; };
  constexpr std::uint32_t kAllOut =
      rowBit(kArithAluCarry) | rowBit(kArithAluBorrow) | rowBit(kArithAluResult);
  if (isX(1) || isX(2) || isX(3)) return kAllOut;
  const std::uint32_t mask = widthMask(width);
  const std::uint64_t a = r[kArithAluA] & mask;
  const std::uint64_t b = r[kArithAluB] & mask;
  std::uint32_t carry = 0;
  std::uint32_t borrow = 0;
  std::uint32_t result = 0;
  std::uint32_t unknownOut = 0;
  // Row 1 is the lowest bit of the operation code: selects 1, 0, 1 give 5, the OR.
  const std::uint32_t code = (r[1] != 0 ? 1u : 0u) + (r[2] != 0 ? 2u : 0u) + (r[3] != 0 ? 4u : 0u);
  switch (code) {
    case 0:    // add
    case 2: {  // increment
      // Increment ignores B, so an "X" there matters only when adding. An "X" borrow in has no
      // effect, and borrow stays a known 0.
      if (isX(kArithAluCarryIn) || isX(kArithAluA) || (code == 0 && isX(kArithAluB))) {
        unknownOut = rowBit(kArithAluCarry) | rowBit(kArithAluResult);
        break;
      }
      const std::uint64_t sum = a + (code == 0 ? b : 1u) + (r[kArithAluCarryIn] != 0 ? 1u : 0u);
      // The sum is 64 bits wide so that the carry survives, and the shift stays defined, at width
      // 32. At width 4, 15 + 1 gives 16: carry 1, result 0.
      carry = (sum >> width) != 0 ? 1u : 0u;
      result = static_cast<std::uint32_t>(sum) & mask;
      break;
    }
    case 1:    // subtract
    case 3: {  // decrement
      if (isX(kArithAluBorrowIn) || isX(kArithAluA) || (code == 1 && isX(kArithAluB))) {
        unknownOut = rowBit(kArithAluBorrow) | rowBit(kArithAluResult);
        break;
      }
      const std::int64_t difference = static_cast<std::int64_t>(a) -
                                      static_cast<std::int64_t>(code == 1 ? b : 1u) -
                                      (r[kArithAluBorrowIn] != 0 ? 1 : 0);
      // The signed 64-bit difference goes below zero exactly when a borrow is needed. At width 4,
      // decrementing 0 gives -1: borrow 1, and the mask leaves 15.
      borrow = difference < 0 ? 1u : 0u;
      result = static_cast<std::uint32_t>(static_cast<std::uint64_t>(difference)) & mask;
      break;
    }
    default:
      // Code 7 inverts A alone, so an "X" in B is ignored there.
      if (isX(kArithAluA) || (code != 7 && isX(kArithAluB))) {
        unknownOut = rowBit(kArithAluResult);
        break;
      }
      switch (code) {
        case 4:
          result = static_cast<std::uint32_t>(a & b);
          break;
        case 5:
          result = static_cast<std::uint32_t>(a | b);
          break;
        case 6:
          result = static_cast<std::uint32_t>(a ^ b);
          break;
        default:
          result = ~static_cast<std::uint32_t>(a) & mask;
          break;
      }
      break;
  }
  // Also reached with an "X" result, whose row is then 0, the same form an "X" input row has.
  r[kArithAluCarry] = carry;
  r[kArithAluBorrow] = borrow;
  r[kArithAluResult] = result;
  return unknownOut;
}

std::uint32_t packedCarriesWithUnknowns(std::uint32_t* r, std::uint32_t unknown,
                                        std::int32_t lanes) {
  std::uint32_t all = 0;
  for (std::size_t k = kArithCgOutFirst; k <= kArithCgOutLast; ++k) all |= rowBit(k);
  // The bit of row 10 minus one is 0x1FF, which covers the nine input rows.
  if ((unknown & (rowBit(kArithCgIn + 1) - 1u)) != 0) return all;
  const std::uint32_t mask = widthMask(lanes);
  std::uint32_t p[4];
  std::uint32_t g[4];
  for (std::size_t k = 0; k < 4; ++k) {
    p[k] = r[1 + k] & mask;
    g[k] = r[5 + k] & mask;
  }
  carryLookahead(p, g, r[kArithCgIn] & mask, r + kArithCgOutFirst);
  return 0;
}

std::uint32_t packedGroupWithUnknowns(std::uint32_t* r, std::uint32_t unknown, std::int32_t gate,
                                      std::int32_t width) {
  if ((unknown & rowBit(1)) != 0) return rowBit(2);
  const std::uint32_t mask = widthMask(width);
  // At width 4, 15 is all ones, while 7 only has some one, so NAND gives 1 and NOR gives 0.
  const bool allOnes = (r[1] & mask) == mask;
  const bool someOne = (r[1] & mask) != 0;
  r[2] = groupGateBit(gate, allOnes, someOne);
  return 0;
}

int packedCountWithUnknowns(std::uint32_t* r, std::uint32_t unknown, bool counter,
                            bool presentNumber, std::int32_t width) {
  const auto isX = [unknown](std::size_t k) { return (unknown & rowBit(k)) != 0; };
  if (isX(kCountLoad) || isX(kCountIncrement) || isX(kCountDecrement)) return kCountUnknown;
  const bool load = r[kCountLoad] != 0;
  const bool increment = r[kCountIncrement] != 0;
  const bool decrement = r[kCountDecrement] != 0;
  if (selectsClash(load, increment, decrement)) return kCountUnknown;
  const bool count = increment || decrement;
  // A counter counts its own result row, the incrementer its data row.
  const std::size_t operandRow = counter ? kCountResult : kCountData;
  if (countOperandUnknown(counter, load, count, isX(kCountData), isX(kCountResult)))
    return kCountUnknown;
  // Cleared only once the unknown outcomes are ruled out. A later kCountText return therefore
  // leaves both rows at 0.
  r[kCountCarry] = 0;
  r[kCountBorrow] = 0;
  const std::uint32_t mask = widthMask(width);
  if (load) {
    r[kCountResult] = r[kCountData] & mask;
    return kCountNumber;
  }
  if (!count) {
    // Row 7 is left untouched here; a present "X" counts as kept too.
    if (counter) return presentNumber || isX(kCountResult) ? kCountKept : kCountText;
    r[kCountResult] = 0;
    return kCountNumber;
  }
  // Loading has already returned, so it works whatever the present result holds.
  if (counter && !presentNumber) return kCountText;
  const Counted counted = countOnce(increment, r[operandRow] & mask, mask);
  r[kCountCarry] = counted.carry ? 1u : 0u;
  r[kCountBorrow] = counted.borrow ? 1u : 0u;
  r[kCountResult] = counted.result;
  return kCountNumber;
}

}  // namespace kel
