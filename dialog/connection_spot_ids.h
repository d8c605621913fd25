// NonPort module connection spot IDs of signals: the lowest ID no other live signal holds. The
// Signal Manager's "Set Unique" offers it; the spot ID dialogs use it as well.
#pragma once

#include <cstdint>

namespace kel {

// The highest spot ID a signal may hold.
inline constexpr std::int32_t kMaxNPMConnSpotID = 131072;

// The lowest spot ID from 1 to kMaxNPMConnSpotID that no live signal holds (IDs of 0 and below
// hold none), the own ID of `signal` not counted when it is 1 or more; -1 when all are taken.
std::int32_t fn_GenerisanjeUniqIdx_NPMConnSpotID(std::int32_t signal);

// Whether a live signal other than `signal` holds spot ID `id` (always false for 0 and below).
bool fn_NPMConnSpotID_HeldByOther(std::int32_t signal, std::int32_t id);

}  // namespace kel
