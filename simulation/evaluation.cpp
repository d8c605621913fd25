// The shared work area of the component evaluators and the helpers they use to read and write
// register values without building temporary texts.
#include "simulation/evaluation.h"

#include <algorithm>
#include <utility>

#include "core/errors.h"
#include "core/tables_design.h"
#include "core/tables_library.h"

namespace kel {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

}  // namespace

void resetEvaluationState() {
  for (std::int32_t r = 1; r <= kConnValueRows; ++r) globConnValues[r] = ConnValue{};
  globInputState.clear();
  globSimPass = 0;
  SysClock_NumOfClk = 0;
  globZInputValue.assign(1, '1');
  globZInputValueNot.assign(1, '0');
}

std::uint32_t hexToNumber(const std::string& value) {
  std::uint32_t number = 0;
  for (const char c : value) {
    const std::uint32_t digit = hexDigitOf(c);
    if (digit > 0xF) continue;
    number = (number << 4) | digit;
  }
  return number;
}

std::string hexComplement(const std::string& value, std::int32_t width) {
  // top - value as a signed number; a value wider than its width (never stored) gives a negative
  // difference, written as its 32-bit two's complement.
  const std::int64_t top = width <= 0 ? 0 : static_cast<std::int64_t>(widthMask(width));
  const std::int64_t difference = top - static_cast<std::int64_t>(hexToNumber(value));
  char digits[8];
  int count = 0;
  if (width > 31) {
    // Eight digits, and nothing below zero.
    std::uint32_t number = difference < 0 ? 0u : static_cast<std::uint32_t>(difference);
    for (count = 0; count < 8; ++count, number >>= 4) digits[count] = kHexDigits[number & 0xFu];
  } else {
    auto number = static_cast<std::uint32_t>(difference);  // two's complement when negative
    do {
      digits[count++] = kHexDigits[number & 0xFu];
      number >>= 4;
    } while (number != 0 && count < 8);
  }
  // Left-padded with "0" to the length of the value.
  const std::size_t length = std::max(value.size(), static_cast<std::size_t>(count));
  std::string result(length, '0');
  for (int d = 0; d < count; ++d) result[length - 1 - static_cast<std::size_t>(d)] = digits[d];
  return result;
}

bool skipUnchangedObject(std::int32_t objectIdx) {
  const ObjectRecord& object = std::as_const(T_Object)[objectIdx];
  const TypeObjRecord& type = std::as_const(T_TypeObj)[object.ID_T_TObj];
  return globSimPass > 1 && type.EvalFlag.size() == 1 && type.EvalFlag[0] == 'N' &&
         globInputState == object.Stanje_In;
}

}  // namespace kel
