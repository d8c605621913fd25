// Moving the connections of a sub-module onto the module that replaces it. A NonPort Module is
// matched by connection spot ID: the spot table (modules/connection_spot_table.h) lists the old
// module in column 1 and the newly imported one in column 2, the checks refuse a replacement that
// would leave an outside connection without a partner, and the transfer hands clone links,
// part-clone members, bus link lines and the symbol-side line ends to the new signals; once the old
// sub-module is gone the imported signals get the spot IDs of their file back where no other signal
// claims them. A Port Module is matched by port order: input port p to input port p, output port p
// to output port p. The sub-module replacement command (commands/submodule_replace.h) calls these
// at fixed steps.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/records.h"
#include "modules/connection_spot_table.h"

namespace kel {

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
// port of the same position. Returns false after a refusal (its message shown, nothing changed).
bool Taster_ReplaceMod_PortTransfer(std::int32_t oldObject, std::int32_t newObject);

// A signal's own names in the form kept in OrigSNaziv: SNaziv~Naziv~SigNotSign.
std::string fn_OwnNamesText(std::int32_t signal);

}  // namespace kel
