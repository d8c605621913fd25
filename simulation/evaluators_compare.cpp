// Evaluators of the comparator K-CMP and the group gates K-GAND, K-GNAND, K-GOR and K-GNOR.
// Operands are read as the rightmost bits of their connector widths and compared or reduced as
// unsigned numbers. Called by the evaluator dispatch with the object's index.
#include "simulation/evaluators_compare.h"

#include <cstdint>
#include <utility>

#include "core/tables_design.h"
#include "core/type_codes.h"
#include "simulation/evaluation.h"

namespace kel {
namespace {

constexpr char kComparatorName[] = "Simulacija_Obrada_TipFun_K_CMP";
constexpr char kGroupGateName[] = "Simulacija_Obrada_TipFun_K_GroupAndNandOrNor";

// The four group gates share the connector layout of K-GAND.

// Comparator rows: cascade inputs, operands, outputs.
constexpr std::int32_t kRowGreaterIn = 1;
constexpr std::int32_t kRowEqualIn = 2;
constexpr std::int32_t kRowLessIn = 3;
constexpr std::int32_t kRowA = 4;
constexpr std::int32_t kRowB = 5;
constexpr std::int32_t kRowGn = 6;
constexpr std::int32_t kRowEn = 7;
constexpr std::int32_t kRowLn = 8;

// Group gate rows.
constexpr std::int32_t kRowGroupIn = 1;
constexpr std::int32_t kRowGroupOut = 2;

}  // namespace

void Simulacija_Obrada_TipFun_K_CMP(std::int32_t objectIdx) {
  guardedEvaluator(kComparatorName, "[1]", objectIdx, [&] {
    SimulacijaPripremaVrednostiSignala(kTypeComparator, objectIdx, -1);
    if (skipUnchangedObject(objectIdx)) return;

    bool undefined = false;
    for (std::int32_t r = kRowGreaterIn; r <= kRowB; ++r) undefined = undefined || regIsX(r);
    if (undefined) {
      regSetX(kRowGn);
      regSetX(kRowEn);
      regSetX(kRowLn);
    } else {
      bool greater = regBit(kRowGreaterIn);
      bool equal = regBit(kRowEqualIn);
      bool less = regBit(kRowLessIn);
      // Bits 1 to w of both operands, w the width of In4; the most significant difference decides.
      const std::uint32_t mask = widthMask(reg(kRowA).width);
      const std::uint32_t a = regNumber(kRowA) & mask;
      const std::uint32_t b = regNumber(kRowB) & mask;
      if (a != b) {
        greater = a > b;
        equal = false;
        less = a < b;
      }
      regSetBit(kRowGn, greater);
      regSetBit(kRowEn, equal);
      regSetBit(kRowLn, less);
    }
    SimulacijaFormiranjeIzlaza(objectIdx, -1);
  });
}

void Simulacija_Obrada_TipFun_K_GroupAndNandOrNor(std::int32_t objectIdx, std::int16_t typeCode) {
  guardedEvaluator(kGroupGateName, "[1]", objectIdx, [&] {
    SimulacijaPripremaVrednostiSignala(kTypeGroupAnd, objectIdx, -1);
    if (skipUnchangedObject(objectIdx)) return;

    if (regIsX(kRowGroupIn)) {
      regSetX(kRowGroupOut);
    } else {
      const std::uint32_t mask = widthMask(reg(kRowGroupIn).width);
      const std::uint32_t bits = regNumber(kRowGroupIn);
      const bool allOnes = bits == mask;
      const bool someOne = bits != 0u;
      switch (typeCode) {
        case kTypeGroupAnd:
          regSetBit(kRowGroupOut, allOnes);
          break;
        case kTypeGroupNand:
          regSetBit(kRowGroupOut, !allOnes);
          break;
        case kTypeGroupOr:
          regSetBit(kRowGroupOut, someOne);
          break;
        case kTypeGroupNor:
          regSetBit(kRowGroupOut, !someOne);
          break;
        default:
          break;  // another type code computes nothing: the previous output is written again
      }
    }
    SimulacijaFormiranjeIzlaza(objectIdx, -1);
  });
}

}  // namespace kel
