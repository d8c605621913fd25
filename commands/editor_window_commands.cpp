// The editor window's events that run the command table's rows and the simulation strip's
// commands: its file toolbar, its keys and its simulation strip (FrmGE members, editor/frm_ge.h).
#include <string>

#include "commands/command_table.h"
#include "commands/editor_keys.h"
#include "commands/simulation_strip.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "editor/editor_modes.h"
#include "editor/frm_ge.h"
#include "editor/frm_ge_pictures.h"
#include "simulation/signal_graph_values.h"
#include "simview/signal_graph_navigation.h"

namespace kel {

void FrmGE::designFileToolbar() {
  // The file toolbar: a button for every command row that has one, at its place; the places
  // between hold separators.
  for (const CommandRow* row : toolbarCommands()) {
    while (toolFileMenu.buttonCount() + 1 < row->toolPosition)
      toolFileMenu.addButton("", "", platform::kToolSeparator);
    const int image = imgToolbar[1].add(row->picture, row->toolKey);
    const int index = toolFileMenu.addButton(row->toolKey, "", platform::kToolDefault, image);
    toolFileMenu.setButtonToolTip(index, row->toolTip);
  }
}

// The key goes on to the focused control afterwards: keyCode is left as it came.
void FrmGE::Form_KeyDown(int& keyCode, int shift) {
  guarded("Form_KeyDown[frmGE]", [&] { EditorKeyDown(*this, keyCode, shift); });
}

void FrmGE::toolFileMenu_ButtonClick(int buttonIndex) {
  guarded("toolFileMenu_ButtonClick[frmGE]", [&] {
    ResetSimulationTimeBoxes(*this);
    if (globSigGraphShown == 1) cmdSG_Click(0);  // the file commands work on the docked graph
    const std::string key = toolFileMenu.button(buttonIndex).key;
    if (const CommandRow* command = commandByToolKey(key)) runCommand(command->id);
  });
}

void FrmGE::cmdSimul_Click(int index) {
  guarded("cmdSimul_Click[frmGE]", [&] {
    if (index == 0) SimulStrip_NextClock(*this);
    if (index == 1) SimulStrip_Run(*this);
  });
}

void FrmGE::picRunSimul_Click(int index) {
  guarded("picRunSimul_Click[frmGE]", [&] {
    if (index == 1) SimulStrip_StopPicture(*this);
  });
}

void FrmGE::toolSimul_ButtonClick(int buttonIndex) {
  guarded("toolSimul_ButtonClick[frmGE]", [&] { SimulStrip_ToolbarClick(*this, buttonIndex); });
}

void FrmGE::lblToolbar_DblClick(int index) { kel::lblToolbar_DblClick(*this, index); }

}  // namespace kel
