// Procedures that the canvas gestures call and that are not built yet: the BUS items of the
// signal pop-up. They only note each call with its arguments in globSignalDrawingCalls.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kel {

struct SignalDrawingCall {
  std::string name;  // the procedure
  std::string args;  // its arguments and the values it read, as text
};
// The calls since start-up (or the last reset), last one at the back.
inline std::vector<SignalDrawingCall> globSignalDrawingCalls;

// The enable state of "Expand BUS..." that Taster_mnu_PM_Signal_BUSManager_MnuAble leaves.
inline std::int16_t globExpandBUSMnuAble = 0;

// -1 when "Make New BUS" may be offered for the hit segment's signal; leaves
// globExpandBUSMnuAble. Offers neither until buses are managed.
std::int16_t Taster_mnu_PM_Signal_BUSManager_MnuAble();

// Start state (tests).
void resetSignalDrawingCalls();

}  // namespace kel
