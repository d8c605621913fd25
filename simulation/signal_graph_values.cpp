// Start-up values of the signal graph (see signal_graph_values.h).
#include "simulation/signal_graph_values.h"

#include "simulation/history_ring.h"

namespace kel {

namespace {
// A page longer than this is cut to it: four pages must fit in the ring.
constexpr std::int32_t kCyclesFallback = 2000;
}  // namespace

void setSignalGraphStartValues() {
  globSigGraphClkRows = 0;
  globSigGraphSigRows = 0;
  globSigGraphAllRows = 0;
  globSigGraphVisibleRows = 0;
  globSigGraphSigRowHeight = 250;
  globSigGraphClkRowHeight = 220;
  globSigGraphZoom = 3;
  globSigGraphXStep = {0, 45, 60, 75};
  globSigGraphPulse = {0, 180, 180, 180};
  globSigGraphLineWidth = {0, 1, 1, 2};
  globSigGraphCycles = {0, 112, 84, 66};
  for (int level = 1; level <= 3; ++level) {
    if (4 * globSigGraphCycles[level] > kSigGraphRingRows)
      globSigGraphCycles[level] = kCyclesFallback;
  }
  globSigGraphWidth = 11500;
  globSigGraphNameWidth = 1250;
}

void resetSignalGraphValues() {
  globSigGraphShown = 0;
  globSigGraphNameWidth = 0;
  globSigGraphWidth = 0;
  globSigGraphSigRowHeight = 0;
  globSigGraphClkRowHeight = 0;
  globSigGraphClkRows = 0;
  globSigGraphSigRows = 0;
  globSigGraphAllRows = 0;
  globSigGraphVisibleRows = 0;
  globSigGraphFirstRow = 1;
  globSigGraphScrollIgnore = 0;
  globSigGraphZoom = 0;
  globSigGraphXStep = {};
  globSigGraphPulse = {};
  globSigGraphLineWidth = {};
  globSigGraphCycles = {};
}

}  // namespace kel
