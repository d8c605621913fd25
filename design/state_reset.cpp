// The design layer's table of resets (design/state_reset.h).
#include "design/state_reset.h"

#include "design/line_delete.h"
#include "design/object_delete.h"
#include "design/object_insert.h"
#include "design/signal_delete.h"
#include "simulation/state_reset.h"

namespace kel {
namespace {

constexpr void (*kDesignResets[])() = {
    resetObjectInsertValues,
    resetObjectDeleteValues,
    resetSignalDeleteValues,
    resetLineDeleteValues,
};

}  // namespace

void resetDesignState() {
  resetSimulationState();
  for (auto reset : kDesignResets) reset();
}

}  // namespace kel
