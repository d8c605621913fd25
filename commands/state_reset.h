// The front end's part of the one reset (core/state_reset.h).
#pragma once

namespace kel {

// The files state, then the editor window (unloaded) and the user commands' values.
void resetFrontEndState();

}  // namespace kel
