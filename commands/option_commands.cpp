// The option toggles of commands/option_commands.h.
#include "commands/option_commands.h"

#include "commands/command_table.h"
#include "core/errors.h"
#include "core/messages.h"
#include "render/rulers.h"
#include "render/screen_restore.h"
#include "signals/screen_teardown.h"

namespace kel {

// Flips two-state menu options and logs each change under the item's caption. Most entries pass
// their OptionMark to Taster_OptionToggle, which changes the mark first and reports its new value,
// so log and menu agree. States are coded -1 for on and 0 for off. The ruler entry works the other
// way round: it derives the mark from what the canvas shows.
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
  // The mark is read again after the flip: an unchecked item is now checked, so -1 is passed and
  // "Switched On" is logged.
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
void Taster_mnu_Project_LSN_Create_SwitchOnOff() {
  Taster_OptionToggle(mnu_Project_LSN_Create, commandCaption("mnu_Project_LSN_Create"));
}
void Taster_mnu_Project_LSScreate_SwitchOnOff() {
  Taster_OptionToggle(mnu_Project_LSScreate, commandCaption("mnu_Project_LSScreate"));
}
void Taster_mnu_Project_LSN_WithOdjName_SwitchOnOff() {
  Taster_OptionToggle(mnu_Project_LSN_WithOdjName, commandCaption("mnu_Project_LSN_WithOdjName"));
}
void Taster_mnu_Project_LSSwithNbits_SwitchOnOff() {
  Taster_OptionToggle(mnu_Project_LSSwithNbits, commandCaption("mnu_Project_LSSwithNbits"));
  // Must follow the toggle, or the redraw would still use the old setting.
  Taster_mnu_View_Refresh_HWScreen();
}
void Taster_mnu_Project_AutoConnWidowSig_SwitchOnOff() {
  Taster_OptionToggle(mnu_Project_AutoConnWidowSig, commandCaption("mnu_Project_AutoConnWidowSig"));
}
void Taster_mnu_Simulation_Refresh_SwitchOnOff(int item) {
  // The item indexes the mark array directly, so a value outside 0 and 1 is dropped here without a
  // message.
  if (item < 0 || item > 1) return;
  Taster_OptionToggle(mnu_Simulation_Refresh[item],
                      commandCaption("mnu_Simulation_Refresh", static_cast<std::int16_t>(item)));
}
void Taster_mnu_Simulation_SG_SwitchOnOff(int item) {
  // Same bound as for the refresh items: two marks, other values ignored.
  if (item < 0 || item > 1) return;
  Taster_OptionToggle(mnu_Simulation_SG[item],
                      commandCaption("mnu_Simulation_SG", static_cast<std::int16_t>(item)));
}

void Taster_SwitchOnOff_Ruler() {
  // Read once before anything changes, as the mark and the message both need the old state. With
  // rulers visible, the mark is cleared, 0 is logged, and the flip then hides them.
  const bool shown = GraphEdit_RulersShown();
  mnu_View_Ruler.setChecked(!shown);
  Taster_SwitchOnOff_Message(commandCaption("mnu_View_Ruler"), shown ? 0 : -1);
  GraphEdit_FlipRulers();
}

}  // namespace kel
