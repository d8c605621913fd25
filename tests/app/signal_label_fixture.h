// The signal label scenarios: a started program in Move Signal mode with state labels shown in
// hexadecimal with their width, an 8-bit signal to label, and the right press on the canvas that
// picks an item of the pop-up menu that shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/main_window_values.h"
#include "core/tables_signals.h"
#include "editor/editor_modes.h"
#include "editor/frm_ge.h"
#include "platform/input.h"
#include "tests/app/canvas_scenario_fixture.h"

namespace kel::testing {

class SignalLabelCommands : public CanvasScenario {
 protected:
  void SetUp() override {
    CanvasScenario::SetUp();
    mnu_Project_LSSwithNbits.setChecked(true);
    Taster_GraphEditor_mnu_PM_Canvas_EditMode("MoveSignal");
  }
  FrmGE& ge() { return *frmGE; }
  // An 8-bit signal "D" of value 3F with one line along `path`; name labels `labels`.
  std::int32_t bus(const std::string& path, const std::string& labels) {
    busSignal = signal("D", 8);
    T_Signal[busSignal].Stanje = "3F";
    return line(busSignal, path, labels);
  }
  // The user right-presses the canvas at (x, y) and picks `item` in the pop-up menu that shows
  // (the menu takes the mouse: the release is the menu's).
  void rightPressAndPick(double x, double y, const std::string& item) {
    if (!item.empty()) backend->chooseNextPopupItem(item);
    platform::input().pressAt(ge().picHW, x, y, platform::kRightButton);
  }
  std::int32_t control(std::int32_t row) { return Tp_LineScr[row].IdxLineConn; }
  // The state-label captions of the shown screen, by control index.
  std::vector<std::string> stateCaptions() {
    std::vector<std::string> out;
    for (platform::Label* label : ge().lblSigState.elements())
      if (label->index() > 0) out.push_back(label->caption());
    return out;
  }
  std::int32_t busSignal = 0;
};

}  // namespace kel::testing
