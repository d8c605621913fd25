// The option toggles of the main window's menus: each flips the check mark of its item and
// writes "'<caption>' has Switched On." or "... Off." to the misc log; "Ruler" takes its state
// from the canvas rulers, "Signal State WITH Number of Bits" also redraws the screen. The command
// table's rows of those items run them.
#pragma once

#include <cstdint>
#include <string>

#include "core/main_window_values.h"

namespace kel {

// state -1: "'<caption>' has Switched On.", 0: "... Off." (information, log "Misc", no alert, no
// code); any other state writes nothing.
void Taster_SwitchOnOff_Message(const std::string& caption, std::int16_t state);
// The common toggle: flips the mark and reports it under the caption.
void Taster_OptionToggle(OptionMark& mark, const std::string& caption);

void Taster_mnu_View_TrgAlert_SwitchOnOff();
void Taster_mnu_View_MsgAlert_SwitchOnOff();
void Taster_mnu_Project_DelObjConfirm_SwitchOnOff();
void Taster_mnu_Project_DelSigConfirm_SwitchOnOff();
void Taster_mnu_Project_LSN_Create_SwitchOnOff();
void Taster_mnu_Project_LSScreate_SwitchOnOff();
void Taster_mnu_Project_LSN_WithOdjName_SwitchOnOff();
void Taster_mnu_Project_LSSwithNbits_SwitchOnOff();
void Taster_mnu_Project_AutoConnWidowSig_SwitchOnOff();
// Item 0 or 1 of "Refresh Signal Line Color" / "Refresh Clock Value Label".
void Taster_mnu_Simulation_Refresh_SwitchOnOff(int item);
// Item 0 or 1 of "Signal Graph On Demand" / "Signal Graph On Clock".
void Taster_mnu_Simulation_SG_SwitchOnOff(int item);
// "Ruler": unchecked when ruler label 1 is visible, checked otherwise; then the rulers flip.
void Taster_SwitchOnOff_Ruler();

}  // namespace kel
