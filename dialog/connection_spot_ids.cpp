// NonPort module connection spot IDs of signals (dialog/connection_spot_ids.h).
#include "dialog/connection_spot_ids.h"

#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/tables_signals.h"

namespace kel {

// Finds the lowest free spot ID in two passes: live signals flag the IDs they hold, then the first
// unflagged ID from 1 is returned, so with 1, 2 and 4 held the result is 3. IDs outside the
// permitted range are skipped, which also keeps the flag index in bounds.
std::int32_t fn_GenerisanjeUniqIdx_NPMConnSpotID(std::int32_t signal) {
  return guarded("fn_GenerisanjeUniqIdx_NPMConnSpotID[frmDialog]", [&]() -> std::int32_t {
    std::vector<bool> held(static_cast<std::size_t>(kMaxNPMConnSpotID) + 1, false);
    for (std::int32_t s = 1; s <= T_Signal_cur; ++s) {
      if (!T_Signal.isLive(s) || (signal >= 1 && s == signal)) continue;
      const std::int32_t id = std::as_const(T_Signal)[s].NPMConnSpotID;
      if (id > 0 && id <= kMaxNPMConnSpotID) held[static_cast<std::size_t>(id)] = true;
    }
    for (std::int32_t id = 1; id <= kMaxNPMConnSpotID; ++id)
      if (!held[static_cast<std::size_t>(id)]) return id;
    return -1;
  });
}

// Stops at the first match and, unlike the search above, applies no upper limit to the ID.
bool fn_NPMConnSpotID_HeldByOther(std::int32_t signal, std::int32_t id) {
  if (id <= 0) return false;
  for (std::int32_t s = 1; s <= T_Signal_cur; ++s)
    if (s != signal && T_Signal.isLive(s) && std::as_const(T_Signal)[s].NPMConnSpotID == id)
      return true;
  return false;
}

}  // namespace kel
