// Evaluators of K-INC-DEC / S-COUNTER and K-SHIFT / S-ShiftREG. The combinational forms (flag
// "N") work on their data input and give zero when nothing is selected; the sequential forms
// (flag "D", never skipped) work on their present result, which the preparation loads from
// Stanje_Out, and hold it when nothing is selected. Undefined selections and operands are tested
// before the skip test, so an "X" result is written even when the inputs did not change. Their
// connector rows and rules are simulation/counter_rules.h and simulation/shifter_rules.h.
#include "simulation/evaluators_counters.h"

#include <cstddef>
#include <cstdint>
#include <utility>

#include "core/tables_design.h"
#include "core/type_codes.h"
#include "simulation/counter_rules.h"
#include "simulation/evaluation.h"
#include "simulation/shifter_rules.h"

namespace kel {
namespace {

// The object's own type code (both families prepare with it).
std::int16_t objectType(std::int32_t objectIdx) {
  if (!T_Object.inRange(objectIdx)) throw subscriptOutOfRange();
  return std::as_const(T_Object)[objectIdx].ID_T_TObj;
}

// Whether three select rows hold an "X" or more than one of them is 1.
bool selectUndefined(std::size_t s1, std::size_t s2, std::size_t s3) {
  if (regIsX(s1) || regIsX(s2) || regIsX(s3)) return true;
  return selectsClash(regBit(s1), regBit(s2), regBit(s3));
}

}  // namespace

void Simulacija_Obrada_TipFun_K_IncDec(std::int32_t objectIdx) {
  guardedEvaluator("Simulacija_Obrada_TipFun_K_IncDec", "[1]", objectIdx, [&] {
    const std::int16_t typeCode = objectType(objectIdx);
    SimulacijaPripremaVrednostiSignala(typeCode, objectIdx, -1);
    const bool counter = typeCode == kTypeCounter;
    // The counter counts from its present result; the incrementer from its data input.
    const std::size_t operandRow = counter ? kCountResult : kCountData;

    bool undefined = selectUndefined(kCountLoad, kCountIncrement, kCountDecrement);
    if (!undefined) {
      const bool load = regBit(kCountLoad);
      const bool count = regBit(kCountIncrement) || regBit(kCountDecrement);
      undefined =
          countOperandUnknown(counter, load, count, regIsX(kCountData), regIsX(kCountResult));
    }
    if (undefined) {
      regSetX(kCountCarry);
      regSetX(kCountBorrow);
      regSetX(kCountResult);
      SimulacijaFormiranjeIzlaza(objectIdx, -1);
      return;
    }
    if (skipUnchangedObject(objectIdx)) return;

    std::string& result = reg(kCountResult).value;
    const std::int32_t resultWidth = reg(kCountResult).width;
    bool carry = false;
    bool borrow = false;
    if (regBit(kCountLoad)) {
      numberToHex(regNumber(kCountData), resultWidth, result);
    } else if (regBit(kCountIncrement) || regBit(kCountDecrement)) {
      const std::int32_t width = reg(operandRow).width;
      const Counted counted =
          countOnce(regBit(kCountIncrement), regNumber(operandRow), widthMask(width));
      carry = counted.carry;
      borrow = counted.borrow;
      numberToHex(counted.result, width, result);
    } else if (!counter) {
      numberToHex(0u, resultWidth, result);
    }  // a counter with nothing selected keeps its present result
    regSetBit(kCountCarry, carry);
    regSetBit(kCountBorrow, borrow);
    SimulacijaFormiranjeIzlaza(objectIdx, -1);
  });
}

void Simulacija_Obrada_TipFun_K_SHIFT(std::int32_t objectIdx) {
  guardedEvaluator("Simulacija_Obrada_TipFun_K_SHIFT", "[1]", objectIdx, [&] {
    const std::int16_t typeCode = objectType(objectIdx);
    SimulacijaPripremaVrednostiSignala(typeCode, objectIdx, -1);
    const bool shiftRegister = typeCode == kTypeShiftReg;
    // The shift register shifts its present result; the shifter its data input.
    const std::size_t operandRow = shiftRegister ? kShiftResult : kShiftData;

    bool undefined = selectUndefined(kShiftLoad, kShiftDown, kShiftUp);
    if (!undefined) {
      undefined = shiftOperandUnknown(regBit(kShiftLoad), regBit(kShiftDown), regBit(kShiftUp),
                                      regIsX(kShiftData), regIsX(operandRow), regIsX(kShiftDownIn),
                                      regIsX(kShiftUpIn));
    }
    if (undefined) {
      regSetX(kShiftResult);
      SimulacijaFormiranjeIzlaza(objectIdx, -1);
      return;
    }
    if (skipUnchangedObject(objectIdx)) return;

    std::string& result = reg(kShiftResult).value;
    const std::int32_t resultWidth = reg(kShiftResult).width;
    if (regBit(kShiftLoad)) {
      numberToHex(regNumber(kShiftData), resultWidth, result);
    } else if (regBit(kShiftDown) || regBit(kShiftUp)) {
      const std::int32_t width = reg(operandRow).width;
      const std::uint32_t operand = regNumber(operandRow);
      // (At a width of 0 no bit enters at the top.)
      const std::uint32_t shifted =
          regBit(kShiftDown) ? shiftedDown(operand, regBit(kShiftDownIn) && width > 0, width)
                             : shiftedUp(operand, regBit(kShiftUpIn), widthMask(width));
      numberToHex(shifted, width, result);
    } else if (!shiftRegister) {
      numberToHex(0u, resultWidth, result);
    }  // a shift register with nothing selected keeps its present result
    SimulacijaFormiranjeIzlaza(objectIdx, -1);
  });
}

}  // namespace kel
