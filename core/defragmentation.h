// Defragmentation: packs every saved record table so that its live records occupy 1..n in their
// old order, and rewrites every record reference (saved tables, the shown screen's work tables,
// the simulation lists while reconfiguration is on, the module hierarchy tree and a few globals)
// to the new indexes. Run before every save, after a project is read, by module import, memory
// import, sub-module placement, "DELETE Object" and "Data Structure Defragmentation".
//
// Work that belongs to the layers above the record store reaches it through hooks that their
// owners install; an unset hook is skipped.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/compaction.h"

namespace kel {

// The pre-steps after the line geometry write-back: the name sync of implicit clones and linked
// buses, the removal of screen port objects and of memory records without objects, the lane
// packing of narrow memories and the removal of the implicit bus clones. Installed by
// installDefragmentationCleanup() (simulation/defrag_cleanup.h).
inline std::function<void()> globDefragCleanupSteps;

// The module hierarchy tree of the editor window as defragmentation sees it: nodes 1..count by
// position, each with a unique key "r" followed by its module's index. Set by the editor window
// while its tree exists; `setKey` must fail (throw) when another node holds the key already.
struct HierarchyTreeKeys {
  std::function<std::int32_t()> count;
  std::function<std::string(std::int32_t)> key;
  std::function<void(std::int32_t, const std::string&)> setKey;
  explicit operator bool() const { return count && key && setKey; }
};
inline HierarchyTreeKeys globHierarchyTreeKeys;

// Compacts every saved table and rewrites every reference (see the file comment). A failure is
// reported as "Defragmentation" with the stage's step marker and ends the program.
void Defragmentation();

}  // namespace kel
