// The module and signal pickers of the dialog window: which modules of the current visibility
// domain the module pickers offer, which signals qualify for each use (the sources of a clone or
// part-clone and of the signal lists, the inner signal of a NonPort connection), and whether a
// signal already has an internal BUS in a module. The Signal Properties command, the pickers'
// own Click handlers (the FrmDialog members defined in signal_pickers.cpp), the connecting
// manager and the connection spot ID table call them.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/tables_design.h"

namespace kel {

// The signals under the first and the second point of a new signal (-1 none), set by signal
// creation; the picker of a bus connected from outside asks whether that signal already has an
// internal BUS in the module.
inline std::int32_t globFirstPointSigIDX = -1;
inline std::int32_t globSecondPointSigIDX = -1;

// Fills cmbPCModules(a) (a = 0 the Signal Manager, 1 the lists frame) with the main module and
// its direct children of the current domain, or, inside a Port module below the first level,
// cmbPCSubModules(a) with the modules of that domain, and selects one; the selection fills the
// sub-module and signal pickers through their Click handlers. The module marks (Aux1) must be
// fresh for the shown module.
void Taster_mnu_PM_Signal_Properties_ComboModules(std::int16_t a);

// Which signals of `module` qualify for `kind` ("ClnPCln", "NonPortInput", "NonPortOutput"):
// marks them (Aux1 = 1, every other live signal 0) and, unless markOnly is -1, lists them in
// cmbPCSignals(c) or cmbNPCSignals(b) and selects the first entry. busContext -1: a bus connected
// from outside ("OutBus2Bus"). The signal being edited (the number in lblPCModName(2)) is never
// offered while filling.
void Taster_mnu_PM_Signal_Properties_ComboModules_ComboSignals(const std::string& kind,
                                                               std::int32_t module, std::int16_t b,
                                                               std::int16_t markOnly,
                                                               std::int16_t c,
                                                               const std::int16_t& busContext);

// -1 when `signal` has an internal BUS in `module` (a BUS on the module's screen linked to a
// line of the signal), else 0; 0 also for a module or signal of 0 or less.
std::int16_t fn_Signal_DaLiIma_IntBUS(std::int32_t module, std::int32_t signal);
// That internal BUS of `module` (the first in line order), 0 when there is none.
std::int32_t fn_Signal_IntBUS(std::int32_t module, std::int32_t signal);

// The entries (caption, module) a sub-module picker offers below `module`, a child of the main
// module: the live modules deeper than the main module's children whose top-level ancestor it is
// and whose `mark` (Aux1: the signal domain, Aux7: reached without crossing a Port Module) is 1.
std::vector<std::pair<std::string, std::int32_t>> fn_PickerModulesBelow(
    std::int32_t module, std::int32_t ModuleRecord::*mark);

// Start state of the values above.
void resetSignalPickerValues();

}  // namespace kel
