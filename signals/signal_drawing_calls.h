// Procedures that the canvas gestures call and that are not built yet: the generator's special
// values. They only note each call with its arguments
// in globSignalDrawingCalls.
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

// The check marks of the special-value items of the selected generator.
void Taster_mnu_PM_Object_GeneratorFun_SpecialValues_Checked();

// Start state (tests).
void resetSignalDrawingCalls();

}  // namespace kel
