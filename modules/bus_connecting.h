// The Connecting SubModule dialog (mode "ConnBus2SubModule", frame frmConnSubModule): a new line
// from an undriven BUS to a NonPort sub-module either links an inner BUS to the outer one
// ("OutBus2Bus") or feeds an inner plain signal ("InBus2Sig"); its OK opens the connecting
// manager (modules/module_connecting.h) for that choice. Signal creation opens it.
#pragma once

#include <cstdint>

namespace kel {

// The BUS of the segment the new line's end was placed on (kept when no segment is selected).
inline std::int32_t globConnBusSignal = 0;

// Taster_ConnectingBusAndSubModule: opens the dialog for the module globNPCBusModule.
void Taster_ConnectingBusAndSubModule();
// Option `index` chosen: 0 "OutBus2Bus", any other "InBus2Sig".
void optConnSubModule_Click(std::int16_t index);
// The OK: keeps the new line, closes the dialog and opens the connecting manager.
void OKButton_ConnBus2SubModule();

// Start state of the values above.
void resetBusConnecting();

}  // namespace kel
