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
  try {
    EditorKeyDown(*this, keyCode, shift);
  } catch (...) {
    MsgCriticalCaught("Form_KeyDown[frmGE]", "[1]", "END");
  }
}

void FrmGE::toolFileMenu_ButtonClick(int buttonIndex) {
  try {
    ResetSimulationTimeBoxes(*this);
    if (globSigGraphShown == 1) cmdSG_Click(0);  // the file commands work on the docked graph
    const std::string key = toolFileMenu.button(buttonIndex).key;
    if (const CommandRow* command = commandByToolKey(key)) runCommand(command->id);
  } catch (...) {
    MsgCriticalCaught("toolFileMenu_ButtonClick[frmGE]", "[1]", "END");
  }
}

void FrmGE::cmdSimul_Click(int index) {
  try {
    if (index == 0) SimulStrip_NextClock(*this);
    if (index == 1) SimulStrip_Run(*this);
  } catch (...) {
    MsgCriticalCaught("cmdSimul_Click[frmGE]", "[1]", "END");
  }
}

void FrmGE::picRunSimul_Click(int index) {
  try {
    if (index == 1) SimulStrip_StopPicture(*this);
  } catch (...) {
    MsgCriticalCaught("picRunSimul_Click[frmGE]", "[1]", "END");
  }
}

void FrmGE::toolSimul_ButtonClick(int buttonIndex) {
  try {
    SimulStrip_ToolbarClick(*this, buttonIndex);
  } catch (...) {
    MsgCriticalCaught("toolSimul_ButtonClick[frmGE]", "[1]", "END");
  }
}

void FrmGE::lblToolbar_DblClick(int index) { kel::lblToolbar_DblClick(*this, index); }

}  // namespace kel
