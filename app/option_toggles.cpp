// The option toggles and the defragmentation command of app/option_toggles.h.
#include "app/option_toggles.h"

#include "app/startup_values.h"
#include "app/ui_state.h"
#include "commands/command_links.h"
#include "commands/command_table.h"
#include "core/errors.h"
#include "core/messages.h"
#include "render/rulers.h"
#include "simulation/run_control.h"

namespace kel {

void Taster_SwitchOnOff_Message(const std::string& caption, std::int16_t state) {
  if (state == -1) {
    GMsgBoxText("'" + caption + "' has Switched On.", "'" + caption + "' je ukljucen.",
                kMsgInformation, "Misc", 0, "");
  } else if (state == 0) {
    GMsgBoxText("'" + caption + "' has Switched Off.", "'" + caption + "' je iskljucen.",
                kMsgInformation, "Misc", 0, "");
  }
}

void Taster_OptionToggle(OptionMark& mark, const std::string& caption) {
  mark.setChecked(!mark.checked());
  Taster_SwitchOnOff_Message(caption, mark.checked() ? -1 : 0);
}

void Taster_mnu_View_TrgAlert_SwitchOnOff() {
  Taster_OptionToggle(mnu_View_TrgAlert, commandCaption("mnu_View_TrgAlert"));
}
void Taster_mnu_View_MsgAlert_SwitchOnOff() {
  Taster_OptionToggle(mnu_View_MsgAlert, commandCaption("mnu_View_MsgAlert"));
}
void Taster_mnu_Project_DelObjConfirm_SwitchOnOff() {
  Taster_OptionToggle(mnu_Project_DelObjConfirm, commandCaption("mnu_Project_DelObjConfirm"));
}
void Taster_mnu_Project_DelSigConfirm_SwitchOnOff() {
  Taster_OptionToggle(mnu_Project_DelSigConfirm, commandCaption("mnu_Project_DelSigConfirm"));
}
void Taster_mnu_Project_AutoConnWidowSig_SwitchOnOff() {
  Taster_OptionToggle(mnu_Project_AutoConnWidowSig, commandCaption("mnu_Project_AutoConnWidowSig"));
}
void Taster_mnu_Simulation_Refresh_SwitchOnOff(int item) {
  if (item < 0 || item > 1) return;
  Taster_OptionToggle(mnu_Simulation_Refresh[item],
                      commandCaption("mnu_Simulation_Refresh", static_cast<std::int16_t>(item)));
}
void Taster_mnu_Simulation_SG_SwitchOnOff(int item) {
  if (item < 0 || item > 1) return;
  Taster_OptionToggle(mnu_Simulation_SG[item],
                      commandCaption("mnu_Simulation_SG", static_cast<std::int16_t>(item)));
}

void Taster_mnu_Simulation_ReConfigOnOff() {
  std::string step = "[1]";
  try {
    Taster_OptionToggle(mnu_Simulation_ReConfigOnOff,
                        commandCaption("mnu_Simulation_ReConfigOnOff"));
    step = "[2]";
    if (mnu_Simulation_ReConfigOnOff.checked()) {
      Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
      Taster_EnDis_forReConfigOnOff("Enable");
      globReConfigOn = -1;
    } else {
      Taster_EnDis_forReConfigOnOff("Disable");
      globReConfigOn = 0;
    }
  } catch (...) {
    MsgCriticalCaught("Taster_mnu_Simulation_ReConfigOnOff", step, "END");
  }
}

void Taster_SwitchOnOff_Ruler() {
  const bool shown = GraphEdit_RulersShown();
  mnu_View_Ruler.setChecked(!shown);
  Taster_SwitchOnOff_Message(commandCaption("mnu_View_Ruler"), shown ? 0 : -1);
  GraphEdit_FlipRulers();
}

}  // namespace kel
