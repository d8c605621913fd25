// Moving the connections of a sub-module onto the module that replaces it. A NonPort Module is
// matched by connection spot ID: the spot-ID table Tp_ConnSpotIDs lists the old module on side 1
// and the newly imported one on side 2, the checks refuse a replacement that would leave an outside
// connection without a partner, and the transfer hands clone links, part-clone members, bus link
// lines and the symbol-side line ends to the new signals; once the old sub-module is gone the
// imported signals get the spot IDs of their file back where no other signal claims them. A Port
// Module is matched by port order: input port p to input port p, output port p to output port p.
// The sub-module replacement command (commands/submodule_replace.h) calls these at fixed steps; the
// spot-ID manager of the module hierarchy reads the same table.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/records.h"

namespace kel {

// ---------------------------------------------------------------------------------------------
// The connection spot ID table.

// One side of a row: the signal it describes and how it stands to the side's module.
struct ConnSpotEntry {
  std::int32_t SpotID = -1;      // side 1: NPMConnSpotID, side 2: OrigSpotID; -1 outside the module
  std::int32_t SigIDX = 0;       // the signal; the row number when built, carried by the sort
  std::int16_t ModuleIDX = -1;   // module of the screen of the signal's last line, -1 none
  std::int16_t SpotType = -1;    // 0 NonPort input spot, 1 NonPort output spot, -1 neither
  std::int16_t OutsideConn = 0;  // 1 when joined to a signal outside the module
  std::int16_t InModule = -1;    // 1 when the signal has a line in the module or below it
};

// Row r (1..131072): side 1 the first module, side 2 the second (index 0 is not used).
struct ConnSpotRow {
  ConnSpotEntry side[3];
};
inline LazyArray<ConnSpotRow, 131073> Tp_ConnSpotIDs;
inline constexpr std::int32_t kConnSpotRows = 131072;

// Counters of the last build per side (index 1 and 2): input and output spots, and those of them
// whose spot ID is above 0.
inline std::int32_t Tp_ConnSpotIDs_InCnt[3] = {0, 0, 0};
inline std::int32_t Tp_ConnSpotIDs_OutCnt[3] = {0, 0, 0};
inline std::int32_t Tp_ConnSpotIDs_InSpotCnt[3] = {0, 0, 0};
inline std::int32_t Tp_ConnSpotIDs_OutSpotCnt[3] = {0, 0, 0};

// Compacts all tables, then builds side 1 for `firstModule` and, when `secondModule` is above 0,
// side 2 for it (a side not built keeps its contents). Leaves T_Signal Aux5 marked for the last
// module handled.
void Taster_Tp_ConnSpotIDs(std::int32_t firstModule, std::int32_t secondModule);
// One pass that puts each entry whose key ("SpotID" or "SignalID") is at least 1 into the row of
// that number; side 1 only when `sides` is 1, else both.
void Taster_Tp_ConnSpotIDs_Sort(const std::string& key, std::int16_t sides);

// ---------------------------------------------------------------------------------------------
// The work of one replacement.

struct ReplaceModWork {
  // (spot ID, link line) of every old-module signal that has both, in signal order.
  std::vector<std::pair<std::int32_t, std::int32_t>> SavedSpotLinks;
  // Per signal index (after the import): its spot ID as an old-module entry (first) and as a
  // new-module entry (second), 0 for none.
  std::vector<std::pair<std::int32_t, std::int32_t>> SignalSpot;
  // The spot IDs that old-module entries had; values, so they survive any renumbering.
  std::vector<std::int32_t> OldModuleSpots;
};
inline ReplaceModWork globReplaceModWork;

// Empties the work of the previous replacement.
void Taster_ReplaceMod_ClearWork();

// Mode 1 with an old NonPort Module, before the new module is added: clears every OrigSpotID and
// records the spot IDs and link lines of the old module's signals (T_Signal Aux5 = 1).
void Taster_ReplaceMod_SaveSpotLinks();

// The checks of a NonPort Module (both modes) and, in mode 1, the transfer of its clone links to
// the new module's signals. Returns false after a refusal (its message shown, nothing changed).
bool Taster_ReplaceMod_NonPortTransfer(std::int32_t oldModule, std::int32_t newModule,
                                       std::int16_t mode);

// Mode 1 with a NonPort Module, after the transfer: bus link lines of the new signals, the new
// module's NonPortConn, and the symbol-side line ends moved to the new object and inner signals.
void Taster_ReplaceMod_NonPortLinks(std::int32_t oldModule, std::int32_t newModule,
                                    std::int32_t oldObject, std::int32_t newObject);

// After every replacement, with the old sub-module deleted: gives the imported signals their file
// spot IDs back where that is safe; may show warning 22.1 or 33.1.
void Taster_ReplaceMod_SpotIDTranslation();

// Mode 1 with a Port Module: checks the port counts and widths and hands every connection to the
// port of the same position. Returns false after a refusal (its message shown).
bool Taster_ReplaceMod_PortTransfer(std::int32_t oldObject, std::int32_t newObject);

// A signal's own names in the form kept in OrigSNaziv: SNaziv~Naziv~SigNotSign.
std::string fn_OwnNamesText(std::int32_t signal);

}  // namespace kel
