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
  // Data and result must match because the shift register feeds its result back in as the operand;
  // 32 bits is what one row's word holds.
  return width[kShiftData] == width[kShiftResult] && width[kShiftData] >= 1 &&
         width[kShiftData] <= 32;
}

std::uint32_t packedShift(const std::uint32_t* r, bool shiftRegister, std::int32_t width,
                          std::uint32_t mask) {
  // Load comes first and takes the data row even for the shift register, whose operand below is
  // its own result; with mask 0xF, data 0x1A loads as 0xA.
  if (r[kShiftLoad] != 0) return r[kShiftData] & mask;
  const std::uint32_t operand = (shiftRegister ? r[kShiftResult] : r[kShiftData]) & mask;
  if (r[kShiftDown] != 0) return shiftedDown(operand, r[kShiftDownIn] != 0, width);
  if (r[kShiftUp] != 0) return shiftedUp(operand, r[kShiftUpIn] != 0, mask);
  return shiftRegister ? operand : 0u;
}

int packedShiftWithUnknowns(const std::uint32_t* r, std::uint32_t unknown, bool shiftRegister,
                            std::int32_t width, std::uint32_t mask, std::uint32_t& result) {
  // Row 1 is bit 0, so row 7 is tested at bit 6.
  const auto unknownRow = [unknown](std::size_t k) { return ((unknown >> (k - 1)) & 1u) != 0; };
  const auto one = [&](std::size_t k) { return !unknownRow(k) && r[k] == 1; };
  // This must precede the clash test: `one` gives false for an "X" select, which would then pass
  // as not selected.
  if (unknownRow(kShiftLoad) || unknownRow(kShiftDown) || unknownRow(kShiftUp))
    return kShiftUnknown;
  const bool load = one(kShiftLoad);
  const bool down = one(kShiftDown);
  const bool up = one(kShiftUp);
  if (selectsClash(load, down, up)) return kShiftUnknown;
  const std::size_t operand = shiftRegister ? kShiftResult : kShiftData;
  if (shiftOperandUnknown(load, down, up, unknownRow(kShiftData), unknownRow(operand),
                          unknownRow(kShiftDownIn), unknownRow(kShiftUpIn)))
    return kShiftUnknown;
  // `result` is left unwritten here and on kShiftUnknown; an unselected plain shifter goes on and
  // gets 0.
  if (shiftRegister && !load && !down && !up) return kShiftKept;
  result = packedShift(r, shiftRegister, width, mask);
  return kShiftNumber;
}

}  // namespace kel
