// The simulation strip's time label and Run pass length (simview/simulation_clock.h).
#include "simview/simulation_clock.h"

#include <algorithm>

#include "core/main_window_values.h"
#include "platform/rounding.h"
#include "simulation/defrag_cleanup.h"
#include "simulation/evaluation.h"
#include "simulation/history_ring.h"
#include "simulation/state_transfer.h"

namespace kel {

// Formats the current clock for the time label and sizes a Run pass so that more live signals mean
// fewer clocks.
std::string fn_SimulClockLabel() {
  std::string text = std::to_string(SysClock_NumOfClk);
  if (globBrowsingSnapshots == -1) text += "/" + std::to_string(globTclkLatest);
  return text;
}

std::int16_t fn_Simul_BrPetljiRunSimul(std::int32_t liveSignals) {
  if (liveSignals <= 0) return 100;
  // 1000 signals give 131.072, so 131; 500 give 262.1, cut to 150; 100000 give 1.3, raised to 5.
  const double x = std::clamp(131072.0 / liveSignals, 5.0, 150.0);
  return static_cast<std::int16_t>(roundHalfEven(x));
}

}  // namespace kel
