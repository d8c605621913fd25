// The connecting manager's OK (mode "NonPortModuleConn"): makes the connection of a new line
// through the boundary of one or two sub-modules. One signal becomes the implicit clone of the
// other, a NonPort module records where the line meets its symbol (NonPortConn), a Port Module's
// port is marked taken, a line drawn against the flow is turned round and the simulation is
// prepared again. A refused check undoes what was written and takes the new line back.
#pragma once

#include <cstdint>

namespace kel {

// The result of the last inner-bus link: -1 linked, 0 refused.
inline std::int16_t dlgOutBus2BusOK = 0;

// At most this many NonPort connections a module.
constexpr int kMaxNonPortConnections = 512;

void OKButton_NonPortModuleConn();

// -1 (with the message shown) when `module` holds kMaxNonPortConnections triples already, else 0.
std::int16_t OKButton_NonPortModuleConn_MaxBrConn(std::int32_t module);

// The offset along side `side` ('1'..'4') of the new line's spot on the symbol of `module`: the
// first end's spot when `module` is the first end's sub-module, the second end's when it is the
// second's (that one wins); the y offset on sides 1 and 3, the x offset on 2 and 4, else 0.
std::int32_t OKButton_NonPortModuleConn_Pomeraj(std::int32_t module, char side);

// Cuts each module's NonPortConn back to `length` characters (0 empties it, below 0 leaves it);
// modules outside 1..2048 or not in use are skipped.
void OKButton_NonPortModuleConn_Rollback(std::int32_t moduleA, std::int32_t lengthA,
                                         std::int32_t moduleB, std::int32_t lengthB);

// -1 when a one-end connection of `clone` and `master` at a Port Module may go on; 0 after the
// refusal's message(s).
std::int16_t OKButton_NonPortModuleConn_PortModuleProvere(std::int32_t clone, std::int32_t master);

// Links `innerBus` of `subModule` to `outerBus` through the new line: the room check, the check
// that no inner BUS of the sub-module is linked to the outer BUS yet, then the link. Sets
// dlgOutBus2BusOK. Makes no line itself.
void OKButton_NonPortModuleConn_OutBus2Bus(std::int32_t module, std::int32_t length,
                                           std::int32_t outerBus, std::int32_t innerBus,
                                           std::int32_t subModule);

// Start state of the values above.
void resetModuleConnectionApply();

}  // namespace kel
