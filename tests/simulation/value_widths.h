// Whether every live value of the engine has its width: each signal's value and each object's
// output state and state at time 0 (a generator's before its "~") are "X", "Z" or exactly the
// upper-case digits of the width, with no bit above it, by the reader's rule. The golden and
// differential traces check it after every pass.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "core/type_codes.h"
#include "simulation/evaluation.h"
#include "simulation/evaluator_io.h"
#include "simulation/value_rules.h"

namespace kel::testing {

// The rule of what a value may be is the project reader's own (simulation/value_rules.h).
inline bool isOutputsOf(const ObjectRecord& object, const std::string& text) {
  return isOutputStateOf(object, text);
}

// The first value that lacks its width ("S<signal> <value>" or "O<object> <text>"), or "".
inline std::string valueWithoutItsWidth() {
  for (std::int32_t s = 1; s <= T_Signal_cur; ++s) {
    const SignalRecord& signal = std::as_const(T_Signal)[s];
    if (signal.VEntry == 0) continue;
    if (!isValueOfWidth(signal.Stanje, signal.Bitova))
      return "S" + std::to_string(s) + " \"" + signal.Stanje + "\"";
  }
  for (std::int32_t o = 1; o <= T_Object_cur; ++o) {
    const ObjectRecord& object = std::as_const(T_Object)[o];
    if (object.VEntry == 0 || object.ID_T_TObj == kTypeSubModule) continue;
    if (!T_TypeObj.inRange(object.ID_T_TObj)) continue;
    if (!isOutputsOf(object, object.Stanje_Out))
      return "O" + std::to_string(o) + " output \"" + object.Stanje_Out + "\"";
    std::string atStart = object.Stanje_Out_ps;
    if (object.ID_T_TObj == kTypeGenerator) atStart = atStart.substr(0, atStart.find('~'));
    if (!atStart.empty() && !isOutputsOf(object, atStart))
      return "O" + std::to_string(o) + " at time 0 \"" + object.Stanje_Out_ps + "\"";
  }
  return "";
}

}  // namespace kel::testing
