// Module and signal marks: which modules lie below a module, how deep each module sits and under
// which level-1 module, which modules share a signal domain with a module, and which signals have
// lines inside a part of the hierarchy. The results are left in the scratch fields Aux1..Aux9 of
// the module and signal records, where the caller reads them right away. Used by object and
// sub-module deletion, the hierarchy tree and the module commands.
#pragma once

#include <cstdint>

namespace kel {

// Depth (Aux6: 0 main module, -1 not reachable) and level-1 ancestor (Aux5) of every module slot;
// when a >= 1 also the subtree of a (Aux9: 1 for a and every module below it, 0 elsewhere).
// With a <= 0 every Aux9 keeps its value.
void BazaPodataka_T_Module_AuxLong_ParentModuleAndLevel(std::int32_t a);

// Module kinds (Aux2: 1 main or NonPort module, 2 Port Module, 0 no sub-module object), the
// modules of a's signal domain (Aux1) and the modules reached from a without crossing a Port
// Module (Aux7). With a = 0 the three marks are only cleared.
void BazaPodataka_T_Module_AuxLong_VidljivostSignala(std::int32_t a);

// Aux5 of every signal 1..T_Signal_cur: 1 when the signal has a live line on a screen of a module
// of the subtree of a (computed through the first procedure), else 0.
void BazaPodataka_T_Signal_AuxLong_PripadnostSignala(std::int32_t a);

}  // namespace kel
