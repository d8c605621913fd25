// The enabling and disabling routines of app/ui_state.h: they act on the main window's menus and
// on the editor window's panes, toolbars and simulation controls.
#include "app/ui_state.h"

#include <vector>

#include "app/frm_mdi.h"
#include "core/errors.h"
#include "editor/frm_ge.h"
#include "platform/services.h"
#include "render/property_panel.h"
#include "render/screen_repaint.h"
#include "signals/new_signal_mode.h"

namespace kel {
namespace {

// The simulation toolbar's buttons that the routines touch.
constexpr int kToolReset = 1;
constexpr int kToolFastBack = 3;
constexpr int kToolBack = 4;
constexpr int kToolFastForward = 7;
constexpr int kToolStop = 9;
constexpr int kToolTriggers = 11;
constexpr int kToolSignalGraph = 12;
constexpr int kToolGoToT = 15;
// The reconfiguration routine shows and hides these as one set; the run routine below lists its
// own subsets, so a button added here is not enabled or disabled by a run.
constexpr int kSimulToolButtons[] = {kToolReset, kToolFastBack, kToolBack,        kToolFastForward,
                                     kToolStop,  kToolTriggers, kToolSignalGraph, kToolGoToT};

constexpr int kPointerDefault = 0;
constexpr int kPointerHourglass = 11;

// Exact, case-sensitive match: "enable" or an empty word counts as disabling.
bool isEnable(const std::string& word) { return word == "Enable"; }

// The 15 editor-window controls whose states the run routine saves in globUIEnabledSnapshot
// (editor/frm_ge.h), in its order; the seven top menus follow them there.
std::vector<platform::Control*> runControls(FrmGE& ge) {
  // A control's position is its snapshot slot: picCanvas[0] is slot 0, frmToolbars[3] slot 7,
  // tabControl[2] slot 14, and the menus take 15 to 21. Adding or moving an entry shifts every
  // slot after it.
  return {&ge.picCanvas[0],     &ge.picCanvas[1],   &ge.frmLibHier,     &ge.frmNavigation,
          &ge.frmSimulation[0], &ge.frmToolbars[1], &ge.frmToolbars[2], &ge.frmToolbars[3],
          &ge.frmToolbars[4],   &ge.frmMessages,    &ge.frmMsgProp,     &ge.frmMsgBox,
          &ge.tabControl[0],    &ge.tabControl[1],  &ge.tabControl[2]};
}

// Goes through ifLoaded, so a window that is not loaded is skipped and the pointer can be set
// while either one is absent.
void setPointer(int pointer) {
  if (FrmGE* ge = frmGE.ifLoaded()) {
    ge->picHW.setMousePointer(pointer);
    ge->setMousePointer(pointer);
  }
  if (FrmMDI* mdi = frmMDI.ifLoaded()) mdi->setMousePointer(pointer);
}

}  // namespace

// Keeps no earlier states: "Enable" turns on all the top menus, even one that was disabled before
// the matching "Disable".
void Taster_EnDis_forOpenDialog(const std::string& word) {
  guarded("Taster_EnDis_forOpenDialog", [&] {
    const bool flag = isEnable(word);
    for (platform::MenuItem* menu : frmMDI->topMenus()) menu->setEnabled(flag);
  });
}

void Taster_EnDis_forReConfigOnOff(const std::string& word) {
  std::string step = "[1]";
  guarded("Taster_EnDis_forReConfigOnOff", step, [&] {
    Properties_SelectDataAndFillForm("");
    step = "[2]";
    const bool flag = isEnable(word);
    FrmGE& ge = frmGE.get();
    ge.cmdSimul[0].setVisible(flag);
    ge.cmdSimul[1].setVisible(flag);
    ge.picRunSimul[1].setVisible(flag);
    for (int button : kSimulToolButtons) ge.toolSimul.setButtonVisible(button, flag);
    ge.toolSimul.setVisible(flag);
    ge.lblToolbar[1].setVisible(flag);
    ge.lblToolbar[2].setVisible(flag);
    step = "[3]";
    // The one label that runs opposite to the others: visible exactly while the simulation
    // controls are hidden.
    ge.lblToolbar[3].setVisible(!flag);
  });
}

void Taster_EnDis_forRunSimulation(const std::string& word, std::int16_t stepFlag) {
  std::string step = "[1]";
  guarded("Taster_EnDis_forRunSimulation", step, [&] {
    Properties_SelectDataAndFillForm("");
    step = "[2]";
    const bool enable = isEnable(word);
    globSimulControlsEnabled = enable ? -1 : 0;
    FrmGE& ge = frmGE.get();
    ge.cmdSimul[0].setEnabled(enable);
    // With any stepFlag but -1 the second button and its picture keep the state they had.
    if (stepFlag == -1) {
      ge.cmdSimul[1].setEnabled(enable);
      ge.picRunSimul[1].setEnabled(enable);
    }
    step = "[3]";
    for (int button : {kToolReset, kToolFastBack, kToolBack, kToolFastForward})
      ge.toolSimul.setButtonEnabled(button, enable);
    // Stop is only ever switched on here, when a step begins; "Enable" leaves it as it is.
    if (stepFlag == -1 && !enable) ge.toolSimul.setButtonEnabled(kToolStop, true);
    for (int button : {kToolTriggers, kToolSignalGraph, kToolGoToT})
      ge.toolSimul.setButtonEnabled(button, enable);
    // Runs after the loops above and overrides them: these four end disabled for either word, so
    // of the buttons set there "Enable" brings back Reset, Triggers and Signal Graph.
    for (int button : {kToolFastBack, kToolBack, kToolFastForward, kToolGoToT})
      ge.toolSimul.setButtonEnabled(button, false);

    step = "[4]";
    std::vector<platform::Control*> controls = runControls(ge);
    const auto menus = frmMDI->topMenus();
    // All states are saved before anything is disabled. Calls must alternate: a second "Disable"
    // would overwrite the snapshot with the disabled states, and the next "Enable" would restore
    // those.
    if (!enable) {
      std::size_t slot = 0;
      for (platform::Control* control : controls)
        globUIEnabledSnapshot[slot++] = control->enabled() ? -1 : 0;
      for (platform::MenuItem* menu : menus)
        globUIEnabledSnapshot[slot++] = menu->enabled() ? -1 : 0;
      for (platform::Control* control : controls) {
        // Stays usable during the run, yet its state is still saved above so that the slot
        // numbering holds.
        if (control != &ge.frmToolbars[3]) control->setEnabled(false);
      }
    }
    step = "[5]";
    // Applies to both words; on "Enable" the saved menu states are put back just below.
    for (platform::MenuItem* menu : menus) menu->setEnabled(false);
    if (enable) {
      std::size_t slot = 0;
      for (platform::Control* control : controls) {
        if (control != &ge.frmToolbars[3]) control->setEnabled(globUIEnabledSnapshot[slot] != 0);
        // Advances for the skipped toolbar too; otherwise each later control would get its
        // neighbour's state.
        ++slot;
      }
      // slot arrives here as 15, the first menu's entry.
      for (platform::MenuItem* menu : menus) menu->setEnabled(globUIEnabledSnapshot[slot++] != 0);
    }
  });
}

// Names are compared exactly. An unknown one leaves menu null and shows nothing, but the new
// signal is still cancelled, the open flag set and the pointer reset. The flag is set before the
// menu appears and is not cleared here.
void Taster_ShowPopupMenu(const std::string& name, std::int16_t clearSelection) {
  NewSignal_Main_CancelNewSignal(clearSelection);
  globPopupMenuOpen = -1;
  Taster_MousePointer_Normal();
  FrmMDI& mdi = frmMDI.get();
  platform::MenuItem* menu = nullptr;
  if (name == "frmMDI.mnu_PM_Canvas") menu = &mdi.mnu_PM_Canvas;
  if (name == "frmMDI.mnu_PM_Object") menu = &mdi.mnu_PM_Object;
  if (name == "frmMDI.mnu_PM_Signal") menu = &mdi.mnu_PM_Signal;
  if (name == "frmMDI.mnu_PM_Special") menu = &mdi.mnu_PM_Special;
  if (menu) frmGE->popupMenu(*menu);
}

void Taster_MousePointer_Hourglass() { setPointer(kPointerHourglass); }

void Taster_MousePointer_Normal() { setPointer(kPointerDefault); }

// Leaves globUIEnabledSnapshot untouched, so an "Enable" still needs a "Disable" before it.
void resetUiStateValues() {
  globSimulControlsEnabled = -1;
  globPopupMenuOpen = 0;
}

}  // namespace kel
