// What the tests that prepare and run whole designs share: the live signals whose value is not
// one of their width, by the rule the project reader checks (simulation/value_rules.h).
#pragma once

#include <cstdint>
#include <string>

#include "core/tables_signals.h"
#include "simulation/value_rules.h"

namespace kel::testing {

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
