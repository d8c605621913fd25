// The design layer's table of resets (design/state_reset.h).
#include "design/state_reset.h"

#include "core/state_reset.h"
#include "design/line_delete.h"
#include "design/object_delete.h"
#include "design/object_insert.h"
#include "design/signal_delete.h"
#include "simulation/state_reset.h"

namespace kel {
namespace {

// Runs the resets of object insertion and the deletion rules from one table, in row order. The
// flag in a row decides whether New Project runs that reset too, so verdicts carry true and
// working state such as the dot stack carries false.
constexpr StateReset kDesignResets[] = {
    {resetObjectInsertValues, false},  {resetObjectInsertVerdict, true},
    {resetObjectDeleteValues, true},   {resetSignalDeleteValues, false},
    {resetSignalDeleteVerdicts, true}, {resetLineDeleteValues, false},
    {resetLineDeleteVerdicts, true},
};

}  // namespace

// Ignores the flag, so every row runs after the simulation state.
void resetDesignState() {
  resetSimulationState();
  for (const StateReset& row : kDesignResets) row.reset();
}

void resetDesignVerdicts() {
  for (const StateReset& row : kDesignResets)
    if (row.newProject) row.reset();
}

}  // namespace kel
