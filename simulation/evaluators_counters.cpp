// Evaluators of K-INC-DEC / S-COUNTER and K-SHIFT / S-ShiftREG. The combinational forms (flag
// "N") work on their data input and give zero when nothing is selected; the sequential forms
// (flag "D", never skipped) work on their present result, which the preparation loads from
// Stanje_Out, and hold it when nothing is selected. Undefined selections and operands are tested
// before the skip test, so an "X" result is written even when the inputs did not change.
#include "simulation/evaluators_counters.h"

#include <cstdint>
#include <utility>

#include "core/tables_design.h"
#include "core/type_codes.h"
#include "simulation/evaluation.h"

namespace kel {
namespace {

// Connector rows of K-INC-DEC and S-COUNTER.
constexpr std::int32_t kIdLoad = 1;
constexpr std::int32_t kIdIncrement = 2;
constexpr std::int32_t kIdDecrement = 3;
constexpr std::int32_t kIdData = 4;
constexpr std::int32_t kIdCarry = 5;
constexpr std::int32_t kIdBorrow = 6;
constexpr std::int32_t kIdResult = 7;

// Connector rows of K-SHIFT and S-ShiftREG.
constexpr std::int32_t kShLoad = 1;
constexpr std::int32_t kShDown = 2;    // shift toward the least significant bit
constexpr std::int32_t kShDownIn = 3;  // enters at the most significant bit
constexpr std::int32_t kShUp = 4;      // shift toward the most significant bit
constexpr std::int32_t kShUpIn = 5;    // enters at the least significant bit
constexpr std::int32_t kShData = 6;
constexpr std::int32_t kShResult = 7;

// The object's own type code (both families prepare with it).
std::int16_t objectType(std::int32_t objectIdx) {
  if (!T_Object.inRange(objectIdx)) throw subscriptOutOfRange();
  return std::as_const(T_Object)[objectIdx].ID_T_TObj;
}

// Whether three select rows hold an "X" or more than one of them is 1.
bool selectUndefined(std::int32_t s1, std::int32_t s2, std::int32_t s3) {
  if (regIsX(s1) || regIsX(s2) || regIsX(s3)) return true;
  return (regBit(s1) ? 1 : 0) + (regBit(s2) ? 1 : 0) + (regBit(s3) ? 1 : 0) > 1;
}

}  // namespace

void Simulacija_Obrada_TipFun_K_IncDec(std::int32_t objectIdx) {
  guardedEvaluator("Simulacija_Obrada_TipFun_K_IncDec", "[1]", objectIdx, [&] {
    const std::int16_t typeCode = objectType(objectIdx);
    SimulacijaPripremaVrednostiSignala(typeCode, objectIdx, -1);
    const bool counter = typeCode == kTypeCounter;
    // The counter counts from its present result; the incrementer from its data input.
    const std::int32_t operandRow = counter ? kIdResult : kIdData;

    bool undefined = selectUndefined(kIdLoad, kIdIncrement, kIdDecrement);
    if (!undefined) {
      const bool load = regBit(kIdLoad);
      const bool count = regBit(kIdIncrement) || regBit(kIdDecrement);
      if (counter) {
        undefined = (load && regIsX(kIdData)) || (count && regIsX(kIdResult));
      } else {
        undefined = (load || count) && regIsX(kIdData);
      }
    }
    if (undefined) {
      regSetX(kIdCarry);
      regSetX(kIdBorrow);
      regSetX(kIdResult);
      SimulacijaFormiranjeIzlaza(objectIdx, -1);
      return;
    }
    if (skipUnchangedObject(objectIdx)) return;

    std::string& result = reg(kIdResult).value;
    const std::int32_t resultWidth = reg(kIdResult).width;
    bool carry = false;
    bool borrow = false;
    if (regBit(kIdLoad)) {
      numberToHex(regNumber(kIdData), resultWidth, result);
    } else if (regBit(kIdIncrement) || regBit(kIdDecrement)) {
      const std::int32_t width = reg(operandRow).width;
      const std::uint32_t mask = widthMask(width);
      const std::uint32_t operand = regNumber(operandRow);
      if (regBit(kIdIncrement)) {
        carry = operand == mask;
        numberToHex((operand + 1u) & mask, width, result);
      } else {
        borrow = operand == 0;
        numberToHex((operand - 1u) & mask, width, result);
      }
    } else if (!counter) {
      numberToHex(0u, resultWidth, result);
    }  // a counter with nothing selected keeps its present result
    regSetBit(kIdCarry, carry);
    regSetBit(kIdBorrow, borrow);
    SimulacijaFormiranjeIzlaza(objectIdx, -1);
  });
}

void Simulacija_Obrada_TipFun_K_SHIFT(std::int32_t objectIdx) {
  guardedEvaluator("Simulacija_Obrada_TipFun_K_SHIFT", "[1]", objectIdx, [&] {
    const std::int16_t typeCode = objectType(objectIdx);
    SimulacijaPripremaVrednostiSignala(typeCode, objectIdx, -1);
    const bool shiftRegister = typeCode == kTypeShiftReg;
    // The shift register shifts its present result; the shifter its data input.
    const std::int32_t operandRow = shiftRegister ? kShResult : kShData;

    bool undefined = selectUndefined(kShLoad, kShDown, kShUp);
    if (!undefined) {
      undefined = (regBit(kShLoad) && regIsX(kShData)) ||
                  (regBit(kShDown) && (regIsX(operandRow) || regIsX(kShDownIn))) ||
                  (regBit(kShUp) && (regIsX(operandRow) || regIsX(kShUpIn)));
    }
    if (undefined) {
      regSetX(kShResult);
      SimulacijaFormiranjeIzlaza(objectIdx, -1);
      return;
    }
    if (skipUnchangedObject(objectIdx)) return;

    std::string& result = reg(kShResult).value;
    const std::int32_t resultWidth = reg(kShResult).width;
    if (regBit(kShLoad)) {
      numberToHex(regNumber(kShData), resultWidth, result);
    } else if (regBit(kShDown) || regBit(kShUp)) {
      const std::int32_t width = reg(operandRow).width;
      const std::uint32_t mask = widthMask(width);
      const std::uint32_t operand = regNumber(operandRow);
      std::uint32_t shifted = 0;
      if (regBit(kShDown)) {
        const std::uint32_t top = regBit(kShDownIn) && width > 0 ? 1u << (width - 1) : 0u;
        shifted = top | (operand >> 1);
      } else {
        shifted = ((operand << 1) | (regBit(kShUpIn) ? 1u : 0u)) & mask;
      }
      numberToHex(shifted, width, result);
    } else if (!shiftRegister) {
      numberToHex(0u, resultWidth, result);
    }  // a shift register with nothing selected keeps its present result
    SimulacijaFormiranjeIzlaza(objectIdx, -1);
  });
}

}  // namespace kel
