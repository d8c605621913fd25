// The design rules' part of the one reset (core/state_reset.h).
#pragma once

namespace kel {

// The simulation state, then the values of object insertion and of the deletion rules.
void resetDesignState();

// The rows New Project runs: the verdicts of object insertion and of the deletion rules.
void resetDesignVerdicts();

}  // namespace kel
