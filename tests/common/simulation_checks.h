// What the tests that prepare and run whole designs share: the check that a signal shows "X", "Z"
// or a number of its width written as upper-case hexadecimal with as many digits as the width
// needs.
#pragma once

#include <cstdint>
#include <string>

#include "core/tables_signals.h"

namespace kel::testing {

inline bool isValueOfWidth(const std::string& value, std::int32_t width) {
  if (value == "X" || value == "Z") return true;
  if (width < 1 || width > 32) return false;
  if (value.size() != static_cast<std::size_t>((width + 3) / 4)) return false;
  std::uint64_t number = 0;
  for (const char c : value) {
    std::uint32_t digit = 0;
    if (c >= '0' && c <= '9') {
      digit = static_cast<std::uint32_t>(c - '0');
    } else if (c >= 'A' && c <= 'F') {
      digit = static_cast<std::uint32_t>(c - 'A' + 10);
    } else {
      return false;
    }
    number = number * 16 + digit;
  }
  return number < (std::uint64_t{1} << width);
}

// The live simulated signals whose value is not one of their width, as "index: value" texts.
inline std::string signalsWithoutAValue() {
  std::string faults;
  for (std::int32_t s = 1; s <= T_Signal_cur; ++s) {
    if (!T_Signal.isLive(s) || T_Signal[s].USimul != -1) continue;
    const SignalRecord& signal = T_Signal[s];
    if (!isValueOfWidth(signal.Stanje, signal.Bitova))
      faults += " " + std::to_string(s) + ": \"" + signal.Stanje + "\" (" +
                std::to_string(signal.Bitova) + " bits)";
  }
  return faults;
}

}  // namespace kel::testing
