// The kind of a signal by what drives it, as the property panel, the connecting lists, the
// preparation and the connection rules of new lines name it.
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// "Allocated" (driven by an object's connector), "Clone" (undriven, with a clone master),
// "PartClone" (undriven, with a part-clone list), "Undef" (undriven, neither) or "*". An index
// outside the table reads as an empty record ("*").
std::string fn_SigProp_TipSig(std::int32_t signal);

}  // namespace kel
