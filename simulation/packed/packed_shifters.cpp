// Tier: packed values. Takes a shifter's or shift register's rows as numbers; gives its result.
// Stands for the typed evaluator (simulation/evaluators_counters.cpp).
// Proved equal by ChangeDrivenTickTest (tests/simulation/golden_trace_test.cpp), design
//   running_shifters.
//
// The shifters on numbers (see packed_shifters.h).
#include "simulation/packed/packed_shifters.h"

namespace kel {

bool packedShiftFits(const std::int16_t* width) {
  for (std::size_t k = kShiftLoad; k < kShiftData; ++k)
    if (width[k] != 1) return false;
  return width[kShiftData] == width[kShiftResult] && width[kShiftData] >= 1 &&
         width[kShiftData] <= 32;
}

std::uint32_t packedShift(const std::uint32_t* r, bool shiftRegister, std::int32_t width,
                          std::uint32_t mask) {
  if (r[kShiftLoad] != 0) return r[kShiftData] & mask;
  const std::uint32_t operand = (shiftRegister ? r[kShiftResult] : r[kShiftData]) & mask;
  if (r[kShiftDown] != 0) {
    const std::uint32_t top = r[kShiftDownIn] != 0 ? 1u << (width - 1) : 0u;
    return top | (operand >> 1);
  }
  if (r[kShiftUp] != 0) return ((operand << 1) | (r[kShiftUpIn] != 0 ? 1u : 0u)) & mask;
  return shiftRegister ? operand : 0u;
}

int packedShiftWithUnknowns(const std::uint32_t* r, std::uint32_t unknown, bool shiftRegister,
                            std::int32_t width, std::uint32_t mask, std::uint32_t& result) {
  const auto unknownRow = [unknown](std::size_t k) { return ((unknown >> (k - 1)) & 1u) != 0; };
  const auto one = [&](std::size_t k) { return !unknownRow(k) && r[k] == 1; };
  if (unknownRow(kShiftLoad) || unknownRow(kShiftDown) || unknownRow(kShiftUp))
    return kShiftUnknown;
  const bool load = one(kShiftLoad);
  const bool down = one(kShiftDown);
  const bool up = one(kShiftUp);
  if ((load ? 1 : 0) + (down ? 1 : 0) + (up ? 1 : 0) > 1) return kShiftUnknown;
  const std::size_t operand = shiftRegister ? kShiftResult : kShiftData;
  if ((load && unknownRow(kShiftData)) ||
      (down && (unknownRow(operand) || unknownRow(kShiftDownIn))) ||
      (up && (unknownRow(operand) || unknownRow(kShiftUpIn))))
    return kShiftUnknown;
  if (shiftRegister && !load && !down && !up) return kShiftKept;
  result = packedShift(r, shiftRegister, width, mask);
  return kShiftNumber;
}

}  // namespace kel
