// Values of the main window (frmMDI) that the procedure libraries read: its caption (the title of
// the error reporter's box), the language of the bilingual messages, the decimal-separator mode
// found at start-up and the option check marks. The main window owns them: its start-up sets
// them; its menu items show the option marks. They are held beneath the windows so that core code
// can read them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/window_services.h"

namespace kel {

// Caption of the main window before it exists (also its caption service's fallback).
inline constexpr char kMainWindowStartCaption[] = " Kelvatra";

// Caption of the main window as it is now: the title of the error reporter's box.
inline std::string frmMDI_Caption() { return windowServices().mainWindow.caption(); }

// Language of the bilingual messages: "ENG" from start-up on; "SRP" selects the second texts.
inline std::string globLanguage = "ENG";
// The decimal-separator mode that Init_RegSett found at start-up ("TACKA" or "ZAREZ").
inline std::string globRegSettStart;

// One option check mark of the main window's menus. The mark holds the option; the main window
// shows it on its menu item (through its showOptions service) whenever a mark changes.
class OptionMark {
 public:
  explicit constexpr OptionMark(bool startChecked)
      : startChecked_(startChecked), checked_(startChecked) {}
  bool checked() const { return checked_; }
  void setChecked(bool on) {
    checked_ = on;
    windowServices().mainWindow.showOptions();
  }
  void reset() { checked_ = startChecked_; }

 private:
  bool startChecked_;
  bool checked_;
};

inline OptionMark mnu_View_MsgAlert{true};  // "Message Alert": GMsgBoxText may raise the alert box
// "ReConfiguration Always ON": refreshes run, and defragmentation renumbers the simulation lists.
inline OptionMark mnu_Simulation_ReConfigOnOff{true};
// "Trigger Alert": the run loop shows message 920 when a trigger stops a multi-clock run.
inline OptionMark mnu_View_TrgAlert{true};
// "Delete Signal Confirmation": the delete commands and the signal deletion checks ask first.
inline OptionMark mnu_Project_DelSigConfirm{true};
// The other options of the menu bar, bound by the main window like the four above.
inline OptionMark mnu_View_Ruler{true};                 // "Ruler": mirrors the canvas rulers
inline OptionMark mnu_Project_DelObjConfirm{true};      // "Delete Object Confirmation"
inline OptionMark mnu_Project_LSN_Create{false};        // "Create Signal Name"
inline OptionMark mnu_Project_LSScreate{false};         // "Create Signal State"
inline OptionMark mnu_Project_LSN_WithOdjName{false};   // "Signal Name WITH Object Name"
inline OptionMark mnu_Project_LSSwithNbits{true};       // "Signal State WITH Number of Bits"
inline OptionMark mnu_Project_AutoConnWidowSig{false};  // "Auto-Connect Widow Signal"
// Item 0 "Refresh Signal Line Color", item 1 "Refresh Clock Value Label".
inline std::array<OptionMark, 2> mnu_Simulation_Refresh{OptionMark{false}, OptionMark{true}};
// Item 0 "Signal Graph On Demand", item 1 "Signal Graph On Clock".
inline std::array<OptionMark, 2> mnu_Simulation_SG{OptionMark{false}, OptionMark{true}};
// "1024x768 Frame" of the canvas pop-up menu: mirrors the canvas's 1024x768 frame.
inline OptionMark mnu_PM_Canvas_EditMode_1024x768{true};

// -1 while the project has changes not yet saved; the editing commands set it.
inline std::int16_t globProjectChanged = 0;
// -1 once the main window's close command has passed the save question: the windows it unloads
// then give nothing back to the editor window.
inline std::int16_t globAppClosing = 0;
// -1 once a pop-up menu was shown; the clean-up after the pop-up menu clears it.
inline std::int16_t globPopupMenuOpen = 0;
// -1 while the user interface is enabled: at start and after the run routine's "Enable"; 0 while
// a simulation run has disabled it (its "Disable"). The editor's time boxes read it.
inline std::int16_t globSimulControlsEnabled = -1;

// Values the start-up initialisation sets once.
inline std::int16_t globNivoUndefined = 32767;  // the level (Nivo) of a record not yet levelled
inline std::int16_t globPlacementStep = 500;    // step of the placement cascade, twips
// 1: undriven signals start as "Z" at level 0; any other value: as "X" and unlevelled.
inline std::int16_t globUndrivenSignalMode = 1;

// The module and screen shown in the editor window (New Project and the screen navigation set
// them); kept here so that the procedure libraries can read them.
inline std::int16_t Module_ID_show = 1;
inline std::int16_t Screen_ID_show = 1;

// Restores these values to their start-up state (main window unbound).
inline void resetMainWindowValues() {
  globLanguage = "ENG";
  globRegSettStart.clear();
  mnu_View_MsgAlert.reset();
  mnu_Simulation_ReConfigOnOff.reset();
  mnu_View_TrgAlert.reset();
  mnu_Project_DelSigConfirm.reset();
  for (OptionMark* mark :
       {&mnu_View_Ruler, &mnu_Project_DelObjConfirm, &mnu_Project_LSN_Create,
        &mnu_Project_LSScreate, &mnu_Project_LSN_WithOdjName, &mnu_Project_LSSwithNbits,
        &mnu_Project_AutoConnWidowSig, &mnu_Simulation_Refresh[0], &mnu_Simulation_Refresh[1],
        &mnu_Simulation_SG[0], &mnu_Simulation_SG[1], &mnu_PM_Canvas_EditMode_1024x768})
    mark->reset();
  globProjectChanged = 0;
  globAppClosing = 0;
  globSimulControlsEnabled = -1;
  globNivoUndefined = 32767;
  globPlacementStep = 500;
  globUndrivenSignalMode = 1;
  Module_ID_show = 1;
  Screen_ID_show = 1;
}

}  // namespace kel
