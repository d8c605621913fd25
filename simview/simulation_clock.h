// The simulation strip's time label and the length of a Run pass (commands/simulation_strip.h).
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// The text of the time label: the time, and "/" with the latest time while an earlier snapshot
// is shown.
std::string fn_SimulClockLabel();
// Clocks per Run pass, less one, for `liveSignals` live signals: 100 without signals, else
// 131072 / liveSignals limited to 5..150 and rounded.
std::int16_t fn_Simul_BrPetljiRunSimul(std::int32_t liveSignals);

}  // namespace kel
