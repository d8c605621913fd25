// Triggers (see triggers.h).
#include "simulation/triggers.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <string>
#include <utility>

#include "core/bits.h"
#include "core/errors.h"
#include "core/tables_signals.h"
#include "simulation/value_rules.h"

namespace kel {

namespace {

// Slot code - 1 holds each name, so 81 lands at index 80. Codes absent from kNames keep the empty
// string that the array starts with.
std::array<std::string, 99> makeEventNames() {
  struct Named {
    std::int16_t code;
    const char* name;
  };
  static constexpr Named kNames[] = {
      {1, "Go Up"},
      {2, "Go Down"},
      {3, "Go Up/Down"},
      {11, "Back From Up"},
      {12, "Back From Down"},
      {13, "Back From Up/Down"},
      {21, "Go To TriState"},
      {22, "Go To Unknown"},
      {23, "Go To TriState/Unknown"},
      {31, "Back From TriState"},
      {32, "Back From Unknown"},
      {33, "Back From TriState/Unknown"},
      {81, "Go To Value"},
      {82, "Back From Value"},
      {99, "General Change"},
  };
  std::array<std::string, 99> names;
  // Every code in kNames must lie in 1 to 99, since the index is not checked; a 0 would wrap to a
  // huge index.
  for (const Named& n : kNames) names[static_cast<std::size_t>(n.code - 1)] = n.name;
  return names;
}

// cur goes to `v` from anything else, or leaves `v` for anything else.
bool goesTo(const std::string& prev, const std::string& cur, const char* v) {
  return cur == v && prev != v;
}
bool backFrom(const std::string& prev, const std::string& cur, const char* v) {
  return prev == v && cur != v;
}

}  // namespace

// Filled during static initialization, so initializers in other source files must not count on it
// being ready.
const std::array<std::string, 99> globTriggEventNames = makeEventNames();

// Every case needs prev and cur to differ, so an unchanged signal fires nothing. States are
// compared as whole, case-sensitive text.
bool fn_TriggerFires(std::int16_t eventCode, std::int32_t width, const std::string& prev,
                     const std::string& cur, const std::string& value) {
  // Codes below 20 are single-bit edges. On a wider signal "1" or "0" may be an ordinary value, so
  // they are refused there.
  if (width > 1 && eventCode < 20) return false;
  switch (eventCode) {
    case 1:
      return goesTo(prev, cur, "1");
    case 2:
      return goesTo(prev, cur, "0");
    case 3:
      // Arrival from any other state counts, so "Z" to "1" fires as well as "0" to "1".
      return goesTo(prev, cur, "1") || goesTo(prev, cur, "0");
    case 11:
      return backFrom(prev, cur, "1");
    case 12:
      return backFrom(prev, cur, "0");
    case 13:
      return backFrom(prev, cur, "1") || backFrom(prev, cur, "0");
    case 21:
      return goesTo(prev, cur, "Z");
    case 22:
      return goesTo(prev, cur, "X");
    case 23:
      return goesTo(prev, cur, "Z") || goesTo(prev, cur, "X");
    case 31:
      return backFrom(prev, cur, "Z");
    case 32:
      return backFrom(prev, cur, "X");
    case 33:
      return backFrom(prev, cur, "Z") || backFrom(prev, cur, "X");
    case 81:
      // Text must match exactly: "0A" equals neither "A" nor "0a". This is why stored values are
      // brought to the form fn_TriggerValueOfWidth gives.
      return cur == value && prev != value;
    case 82:
      return prev == value && cur != value;
    case 99:
      return cur != prev;
    default:
      return false;
  }
}

// When several triggers match the same change, only the first is reported. The others get their
// PrevState refreshed too, so they do not fire for that change on the next call.
std::int16_t fn_SimulacijaTriggers() {
  std::string step = "1";
  return guarded("fn_SimulacijaTriggers", step, [&]() -> std::int16_t {
    std::int16_t result = 0;
    for (std::int32_t t = 1; t <= T_Trigg_cur; ++t) {
      const TriggRecord& trigger = std::as_const(T_Trigg)[t];
      if (trigger.VEntry == 0) continue;
      step = "1." + std::to_string(t);
      const SignalRecord& signal = std::as_const(T_Signal)[trigger.ID_T_Sig];
      if (fn_TriggerFires(trigger.EventID, signal.Bitova, trigger.PrevState, signal.Stanje,
                          trigger.EventValue)) {
        globTriggFiredSignal = trigger.ID_T_Sig;
        result = trigger.EventID;
        break;
      }
    }
    step = "2";
    // Must follow the scan, and runs after a hit as well. Stored earlier, PrevState would equal
    // Stanje and no event could be seen.
    Set_TriggersPrevState();
    return result;
  });
}

void Set_TriggersPrevState() {
  guarded("Set_TriggersPrevState", [&] {
    globTriggPrevStateSet = -1;
    for (std::int32_t t = 1; t <= T_Trigg_cur; ++t) {
      if (std::as_const(T_Trigg)[t].VEntry == 0) continue;
      TriggRecord& trigger = T_Trigg[t];
      trigger.PrevState = std::as_const(T_Signal)[trigger.ID_T_Sig].Stanje;
    }
  });
}

// With width 6, "FF" becomes the bits 11111111, is cut to 111111 and returns as "3F". A width of 0
// or less gives an empty string.
std::string fn_TriggerValueOfWidth(const std::string& value, std::int32_t width) {
  if (width <= 0) return "";
  std::string bits = Fn_Hex2Bin(value);
  const std::size_t w = static_cast<std::size_t>(width);
  if (bits.size() > w) bits.erase(0, bits.size() - w);
  // The cut above leaves at most w bits, so this unsigned subtraction cannot wrap.
  bits.insert(0, w - bits.size(), '0');
  std::string hex = Fn_Bin2Hex(bits);
  for (char& c : hex) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Rounds up to whole hex digits: 4 bits need 1, 5 bits need 2.
  const std::size_t digits = (w + 3) / 4;
  if (hex.size() > digits) hex.erase(0, hex.size() - digits);
  hex.insert(0, digits - hex.size(), '0');
  return hex;
}

// After a change from 8 to 4 bits, a stored "A5" becomes "5"; values that already suit the width
// stay untouched.
void Trigg_FitToSignalWidth(std::int32_t signal) {
  if (!T_Signal.isLive(signal)) return;
  const std::int16_t width = std::as_const(T_Signal)[signal].Bitova;
  for (std::int32_t t = 1; t <= T_Trigg_cur; ++t) {
    if (!T_Trigg.isLive(t)) continue;
    const TriggRecord& trigger = std::as_const(T_Trigg)[t];
    if (trigger.ID_T_Sig != signal || isValueOfWidth(trigger.EventValue, width)) continue;
    // The other events hold no value.
    if (trigger.EventValue.empty() && trigger.EventID != 81 && trigger.EventID != 82) continue;
    const std::string fitted = fn_TriggerValueOfWidth(trigger.EventValue, width);
    if (fitted != trigger.EventValue) T_Trigg[t].EventValue = fitted;
  }
}

// Leaves globTriggEventID and the PrevState of the trigger records as they are.
void resetTriggerValues() {
  globTriggFiredEvent = 0;
  globTriggFiredSignal = 0;
  globTriggPrevStateSet = 0;
  globTriggersEnabled = -1;
}

}  // namespace kel
