// The clean-up that runs before the tables are compacted (and, for the screen ports, at the start
// of every simulation preparation): removal of the screen start and end port objects, removal of
// memory records that no object uses, and the packing of memory lanes of narrow memories so that
// emptied records can go. Callers: Defragmentation (design/defragment.h), the preparation, the
// sub-module and memory deletion.
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// -1 while the simulation shows an earlier snapshot (the memories' current content is then kept
// in their Tcurr blocks), 0 at the latest state. Set by the snapshot browsing.
inline std::int16_t globBrowsingSnapshots = 0;

// Number and description of the failure raised when a screen port object to be removed is still
// linked to a signal.
inline constexpr std::int32_t kErrPortStillConnected = 29001;
inline constexpr char kDescPortStillConnected[] =
    "Unexpected Signal on ScreenStartPort/ScreenEndPort...";

// Frees every screen start/end port object (types 2 and 3), its placements, its picture slots on
// the shown screen and its connector link rows. A port whose link still names a signal ends the
// program with failure 29001.
void Defragmentation_ClearStartEndPortsObjects();
// Frees every live memory record whose object list is empty or all "0".
void Defragmentation_ClearSpMemory();
// Moves lanes between memory records of the same width (8, 4, 2, 1 bits) until at most one
// record of each width has a free lane, freeing the records that end up without objects.
void Defragmentation_SpMemoryForBits();
// The unit of lane `lane` (from the most significant end) of a 16-bit word given as 4 hex
// digits, for a data width of 1, 2, 4 or 8 bits; any other width gives the word.
std::string fn_HexWord_Unit(std::int16_t width, const std::string& word, std::int16_t lane);

// The simulation's pre-steps of defragmentation (design/defragment.h runs them after the line
// geometry write-back): the name sync of implicit clones and linked buses (forced), the port and
// memory clean-up above and the removal of the implicit bus clones.
void Defragmentation_SimulationCleanup();

}  // namespace kel
