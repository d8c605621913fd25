// The clocks as a clock dialog found them: the clock records and every module's clock, taken
// when the time table, a module dialog or the module clocks review loads, and compared when the
// window unloads, so that a clock change made while it was open prepares the simulation again
// however the window closes (its close box runs neither OK nor Cancel). Kept apart from the
// records' DlgSnapshot, which the OK of these modes empties before the unload.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kel {

struct ClockOpeningState {
  bool taken = false;
  std::vector<std::string> clocks;    // per clock record: system clock, period, name, in use
  std::vector<std::int16_t> modules;  // per module record: its clock, 0 when not in use
};

inline ClockOpeningState globClockOpeningState;

// Takes the state for a clock mode's load (any other mode leaves none).
void ClockOpeningState_Take(const std::string& mode);
// True when a state was taken and a clock record or a module's clock now differs from it.
bool ClockOpeningState_Differs();
void ClockOpeningState_Clear();

}  // namespace kel
