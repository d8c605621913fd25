// "ReConfiguration Always ON" of the Simulation menu: besides its check mark it switches the
// simulation controls of both windows and refreshes the simulation. Called by the main window's
// menu handler (app/frm_mdi.cpp); the other option toggles are commands/option_commands.h.
#pragma once

namespace kel {

// Flips "ReConfiguration Always ON"; turned on it refreshes with preparation and shows the
// simulation controls, turned off it hides them (globReConfigOn follows).
void Taster_mnu_Simulation_ReConfigOnOff();

}  // namespace kel
