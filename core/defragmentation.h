// Defragmentation of the record store: packs every saved record table so that its live records
// occupy 1..n in their old order, and rewrites every record reference (saved tables, the shown
// screen's work tables, the simulation lists while reconfiguration is on, the module hierarchy
// tree and a few globals) to the new indexes. The design rules' Defragmentation
// (design/defragment.h) runs the steps of the layers above first and then this; it is run before
// every save, after a project is read, by module import, memory import, sub-module placement,
// "DELETE Object" and "Data Structure Defragmentation".
#pragma once

#include <functional>

#include "core/compaction.h"

namespace kel {

// Runs `before` (the upper layers' pre-steps), then compacts every saved table and rewrites
// every reference (see the file comment). A failure, in `before` too, is reported as
// "Defragmentation" with the stage's step marker and ends the program.
void DefragmentationOfRecords(const std::function<void()>& before = {});

}  // namespace kel
