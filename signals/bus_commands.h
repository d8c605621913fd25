// The bus items of the signal pop-up menu: "Make New BUS" turns a source-less signal into a bus
// named "BUS-<index>", "Expand BUS..." opens the width dialog ("ExpandBUS") for a bus that nothing
// depends on; and the check, run as the menu opens, that enables them. All three work on the
// signal of the segment the menu was raised on (globSelLineScrIDX): the bus a bus-connection line
// belongs to (its ConnBUS), else the line's own signal. The width dialog's OK applies the width
// (dialog/dialog_closing.cpp).
#pragma once

#include <cstdint>

namespace kel {

// -1 when "Expand BUS..." is to be enabled; left by the enable check beside its result.
inline std::int16_t globExpandBUSMnuAble = 0;

// The signal the bus items act on: the selected line's ConnBUS when at least 1, else its
// ID_T_Sig; 0 without a live selected segment.
std::int32_t BusCommandSignal();

// -1 when "Make New BUS" is to be enabled for the selected segment's signal; leaves the state of
// "Expand BUS..." in globExpandBUSMnuAble. Both off for a signal that is not live, is driven, a
// clone or a port; "Expand BUS..." only for a bus on no object connector, touching no
// sub-module on the shown screen, with no bus-connection line there and linked to no line.
std::int16_t Taster_mnu_PM_Signal_BUSManager_MnuAble();

// Makes the signal a bus named "BUS-<index>", renames its shown name labels, reports it in the
// editor log, disables both items and refreshes with preparation.
void Taster_mnu_PM_Signal_BUSManager_Promocija();

// Opens the width dialog for the bus: its width after "Current:", the widths 32 down to 1, the
// current one selected (nothing applied), the editor window disabled.
void Taster_mnu_PM_Signal_ExpandBUS();

// Start state (load, tests).
void resetBusCommandValues();

}  // namespace kel
