// Enabling and disabling of the user interface by state: the main window's seven menus while a
// dialog or the help window is open, most of the editor window during a simulation run, the
// simulation controls while reconfiguration is off; showing the canvas pop-up menus; the busy and
// normal mouse pointer of the whole program. Called by the dialog window, the help window, the
// simulation toolbar, the option toggles, the canvas mouse handlers and every long command.
#pragma once

#include <cstdint>
#include <string>

#include "core/main_window_values.h"  // globPopupMenuOpen, globSimulControlsEnabled

namespace kel {

// "Enable" enables the seven top menus of the main window; any other word disables them.
void Taster_EnDis_forOpenDialog(const std::string& word);
// "Enable" shows the simulation step and run controls and hides the red notice; any other word
// hides them and shows the notice.
void Taster_EnDis_forReConfigOnOff(const std::string& word);
// Around a simulation run: "Disable" saves and disables the editor panes and the menus (keeping
// the simulation toolbar's frame and its Stop controls), "Enable" gives the saved states back.
// stepFlag -1 for Next Clock and for the end of a step, 0 for Run.
void Taster_EnDis_forRunSimulation(const std::string& word, std::int16_t stepFlag);
// Shows one of the four pop-up menus by name ("frmMDI.mnu_PM_Canvas", "frmMDI.mnu_PM_Object",
// "frmMDI.mnu_PM_Signal", "frmMDI.mnu_PM_Special") over the editor window at the pointer after
// cancelling a new signal being drawn; any other name shows nothing.
void Taster_ShowPopupMenu(const std::string& name, std::int16_t clearSelection);
// Busy (11) and default (0) pointer on the canvas, the editor window and the main window.
void Taster_MousePointer_Hourglass();
void Taster_MousePointer_Normal();

// Start state of this group (tests).
void resetUiStateValues();

}  // namespace kel
