// Evaluators of the adder K-ADD, the carry generator K-CG4 and the ALU K-ALU. Each follows the
// common frame of simulation/evaluation.h: prepare the register, skip an unchanged object,
// compute the output rows, write back. Operands are at most 32 bits, so the bit-by-bit sums of
// the components are done as 64-bit integer sums with the same results; the carry generator's
// lanes are independent bit positions, so whole words compute every lane at once.
#include "simulation/evaluators_arith.h"

#include <cstdint>

#include "core/type_codes.h"
#include "simulation/evaluation.h"

namespace kel {
namespace {

// Connector rows of K-ADD.
constexpr std::int32_t kAddCarryIn = 1;
constexpr std::int32_t kAddA = 2;
constexpr std::int32_t kAddB = 3;
constexpr std::int32_t kAddCn = 4;
constexpr std::int32_t kAddSum = 5;

// Connector rows of K-CG4: propagate P0..P3 in 1..4, generate G0..G3 in 5..8, the carry input
// in 9; outputs P, G, then C0..C4.
constexpr std::int32_t kCgP0 = 1;
constexpr std::int32_t kCgG0 = 5;
constexpr std::int32_t kCgCin = 9;
constexpr std::int32_t kCgOutP = 10;
constexpr std::int32_t kCgOutG = 11;
constexpr std::int32_t kCgOutC0 = 12;

// Connector rows of K-ALU.
constexpr std::int32_t kAluSel1 = 1;
constexpr std::int32_t kAluSel2 = 2;
constexpr std::int32_t kAluSel3 = 3;
constexpr std::int32_t kAluCarryIn = 4;
constexpr std::int32_t kAluBorrowIn = 5;
constexpr std::int32_t kAluA = 6;
constexpr std::int32_t kAluB = 7;
constexpr std::int32_t kAluCn = 8;
constexpr std::int32_t kAluEn = 9;
constexpr std::int32_t kAluResult = 10;

// The ALU's operations by select code: In1 + 2 * In2 + 4 * In3 (so "000", "100", "010", ...).
enum class AluOp { kAdd, kSubtract, kIncrement, kDecrement, kAnd, kOr, kXor, kNot };
constexpr AluOp kAluOps[8] = {AluOp::kAdd, AluOp::kSubtract, AluOp::kIncrement, AluOp::kDecrement,
                              AluOp::kAnd, AluOp::kOr,       AluOp::kXor,       AluOp::kNot};

}  // namespace

void Simulacija_Obrada_TipFun_K_ADD(std::int32_t objectIdx) {
  guardedEvaluator("Simulacija_Obrada_TipFun_K_ADD", "[1]", objectIdx, [&] {
    SimulacijaPripremaVrednostiSignala(kTypeAdd, objectIdx, -1);
    if (skipUnchangedObject(objectIdx)) return;

    if (regIsX(kAddCarryIn) || regIsX(kAddA) || regIsX(kAddB)) {
      regSetX(kAddCn);
      regSetX(kAddSum);
    } else {
      const std::int32_t width = reg(kAddA).width;
      const std::uint64_t mask = widthMask(width);
      const std::uint64_t sum = std::uint64_t{regNumber(kAddA)} + (regNumber(kAddB) & mask) +
                                (regBit(kAddCarryIn) ? 1u : 0u);
      regSetBit(kAddCn, ((sum >> width) & 1u) != 0);
      numberToHex(static_cast<std::uint32_t>(sum & mask), width, reg(kAddSum).value);
    }
    SimulacijaFormiranjeIzlaza(objectIdx, -1);
  });
}

void Simulacija_Obrada_TipFun_K_CG4(std::int32_t objectIdx) {
  guardedEvaluator("Simulacija_Obrada_TipFun_K_CG4", "[1]", objectIdx, [&] {
    SimulacijaPripremaVrednostiSignala(kTypeCg4, objectIdx, -1);
    if (skipUnchangedObject(objectIdx)) return;

    bool anyX = false;
    for (std::int32_t r = kCgP0; r <= kCgCin; ++r) anyX = anyX || regIsX(r);
    if (anyX) {
      for (std::int32_t r = kCgOutP; r <= kCgOutC0 + 4; ++r) regSetX(r);
    } else {
      // Bit k of every word is lane k; the lanes are In1's width.
      const std::int32_t lanes = reg(kCgP0).width;
      const std::uint32_t mask = widthMask(lanes);
      std::uint32_t p[4];
      std::uint32_t g[4];
      for (std::int32_t k = 0; k < 4; ++k) {
        p[k] = regNumber(kCgP0 + k) & mask;
        g[k] = regNumber(kCgG0 + k) & mask;
      }
      const std::uint32_t cin = regNumber(kCgCin) & mask;
      std::uint32_t outputs[7];
      carryLookahead(p, g, cin, outputs);
      // One lane gives the single bits "0"/"1", more lanes Int((n + 3) / 4) hexadecimal digits:
      // both are the hexadecimal of the lane bits in the lane count.
      for (std::int32_t k = 0; k < 7; ++k) {
        numberToHex(outputs[k], lanes, reg(kCgOutP + k).value);
      }
    }
    SimulacijaFormiranjeIzlaza(objectIdx, -1);
  });
}

void Simulacija_Obrada_TipFun_K_ALU(std::int32_t objectIdx) {
  guardedEvaluator("Simulacija_Obrada_TipFun_K_ALU", "[1]", objectIdx, [&] {
    SimulacijaPripremaVrednostiSignala(kTypeAlu, objectIdx, -1);
    if (skipUnchangedObject(objectIdx)) return;

    if (regIsX(kAluSel1) || regIsX(kAluSel2) || regIsX(kAluSel3)) {
      regSetX(kAluCn);
      regSetX(kAluEn);
      regSetX(kAluResult);
      SimulacijaFormiranjeIzlaza(objectIdx, -1);
      return;
    }

    const AluOp op = kAluOps[(regBit(kAluSel1) ? 1 : 0) + (regBit(kAluSel2) ? 2 : 0) +
                             (regBit(kAluSel3) ? 4 : 0)];
    const bool carryX = regIsX(kAluCarryIn);
    const bool borrowX = regIsX(kAluBorrowIn);
    const bool aX = regIsX(kAluA);
    const bool bX = regIsX(kAluB);

    const std::int32_t width = reg(kAluA).width;
    const std::uint64_t mask = widthMask(width);
    std::string& result = reg(kAluResult).value;
    bool carryOut = false;
    bool borrowOut = false;
    bool undefined = false;

    if (op == AluOp::kAdd || op == AluOp::kIncrement) {
      // The carry and the result are "X" together; the borrow stays "0".
      undefined = carryX || aX || (op == AluOp::kAdd && bX);
      if (!undefined) {
        const std::uint64_t addend = op == AluOp::kAdd ? (regNumber(kAluB) & mask) : 1u;
        const std::uint64_t sum =
            std::uint64_t{regNumber(kAluA)} + addend + (regBit(kAluCarryIn) ? 1u : 0u);
        carryOut = (sum >> width) != 0;
        numberToHex(static_cast<std::uint32_t>(sum & mask), width, result);
      }
      if (undefined)
        regSetX(kAluCn);
      else
        regSetBit(kAluCn, carryOut);
      regSetBit(kAluEn, false);
    } else if (op == AluOp::kSubtract || op == AluOp::kDecrement) {
      // The borrow and the result are "X" together; the carry stays "0".
      undefined = borrowX || aX || (op == AluOp::kSubtract && bX);
      if (!undefined) {
        const std::int64_t subtrahend =
            op == AluOp::kSubtract ? static_cast<std::int64_t>(regNumber(kAluB) & mask) : 1;
        const std::int64_t difference = static_cast<std::int64_t>(regNumber(kAluA)) - subtrahend -
                                        (regBit(kAluBorrowIn) ? 1 : 0);
        borrowOut = difference < 0;
        numberToHex(static_cast<std::uint32_t>(static_cast<std::uint64_t>(difference) & mask),
                    width, result);
      }
      regSetBit(kAluCn, false);
      if (undefined)
        regSetX(kAluEn);
      else
        regSetBit(kAluEn, borrowOut);
    } else {
      undefined = aX || (op != AluOp::kNot && bX);
      if (!undefined) {
        const std::uint32_t a = regNumber(kAluA);
        const std::uint32_t b = regNumber(kAluB);
        std::uint32_t bits = 0;
        switch (op) {
          case AluOp::kAnd:
            bits = a & b;
            break;
          case AluOp::kOr:
            bits = a | b;
            break;
          case AluOp::kXor:
            bits = a ^ b;
            break;
          default:
            bits = ~a;
            break;
        }
        numberToHex(bits, width, result);
      }
      regSetBit(kAluCn, false);
      regSetBit(kAluEn, false);
    }
    if (undefined) regSetX(kAluResult);
    SimulacijaFormiranjeIzlaza(objectIdx, -1);
  });
}

}  // namespace kel
