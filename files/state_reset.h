// The file formats' part of the one reset (core/state_reset.h).
#pragma once

namespace kel {

// The design state, then the project-file state, module import, sub-module symbols and the
// memory-content file.
void resetFilesState();

// What New Project resets besides the tables: the design layer's verdicts, then the results of
// the last module import and memory-content file.
void resetProjectVerdicts();

}  // namespace kel
