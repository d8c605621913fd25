// The module connecting manager: what a new line that ends on one or two sub-module symbols
// connects to inside them. At a Port Module the port under the end; at a NonPort module a signal
// the user picks from candidate lists of the dialog window's frame frmNPortConn (mode
// "NonPortModuleConn"). The opening refuses what cannot be connected, completes at once where
// there is nothing to choose, and every way out but the OK takes the new line back. Signal
// creation (signals/non_port_connecting.h) and the bus dialog (modules/bus_connecting.h) open it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kel {

// The connecting context beside globNPCKind, globNPCPortModule1 (dialog/dialog_values.h) and
// globNPCBits, globNPCEndKind, globNPCEndSignal, globNPCBusModule (signals/non_port_connecting.h).
// Valid only while a connection is under way.
// Two ends: the second end's sub-module is a Port Module; one end: always 0.
inline std::int16_t globNPCPortModule2 = 0;
// The inner signals of the ports picked at the first and the second Port end, and their widths.
inline std::int32_t globNPCPortSignal1 = 0;
inline std::int32_t globNPCPortSignal2 = 0;
inline std::array<std::int16_t, 2> globNPCPortBits = {0, 0};
// -1 when filling one row was refused.
inline std::int16_t globNPCFillFailed = 0;
// 0 at the start of every opening; -1 after a refusal that the caller must know of.
inline std::int16_t globNPCOpenFailed = 0;

// Taster_Open_NonPortModuleConnectingManager: the number of sub-module ends (1 or 2), the module
// of the first end (the only one with one end), of the second (-999 one end), the direction word
// of one end ("In"/"Out", any case; "" two ends), and the Port Module flags (-1/0) of the first
// and the second end. Reads the connecting context and the New Signal record's ends.
void Taster_Open_NonPortModuleConnectingManager(std::int16_t ends, std::int16_t module1,
                                                std::int16_t module2, const std::string& direction,
                                                std::int16_t portModule1, std::int16_t portModule2);

// Fills row `side` (0/1) for `module`: its module caption in lblPom `captionLabel`, the module,
// sub-module and signal pickers (entries without candidates dropped), the no-candidate notice and
// the bits label `bitsLabel`. Sets globNPCFillFailed.
void Taster_Open_NonPortModuleConnectingManager_FillAllCombos(std::int16_t module,
                                                              std::int16_t side,
                                                              std::int16_t captionLabel,
                                                              std::int16_t bitsLabel);

// The OK button's Enabled: no notice shown, or only the blue one-candidate hint.
bool fn_NonPortModuleMng_EnabledDisabled();

// Start state of the values above.
void resetModuleConnecting();

}  // namespace kel
