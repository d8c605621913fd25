// Feedback groups: when the levelling passes of the preparation (simulation/preparation.h) stop
// making progress, the combinational objects still unlevelled sit in loops or downstream of one.
// This sorts them into numbered groups (seed plus everything reachable forward through signals),
// stored in Grupa of the objects and of their output signals. Groups are not evaluated; the clock
// tick forces their signals to "X".
#pragma once

namespace kel {

// Groups the unlevelled combinational objects (1 to 512; 513 takes the rest when more groups
// would be needed) and writes a line to the simulation message box.
void Simulacija_priprema_OdredjivanjeGrupe();

}  // namespace kel
