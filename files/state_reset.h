// The file formats' part of the one reset (core/state_reset.h).
#pragma once

namespace kel {

// The design state, then the project-file state, module import, sub-module symbols and the
// memory-content file.
void resetFilesState();

}  // namespace kel
