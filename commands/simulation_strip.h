// The simulation strip of the editor window: Next Clock, Run with its Stop picture, the toolbar
// toolSimul (Reset, Stop, the two managers), the time label and the simulation message box. The
// loops run on the window thread and yield once per pass so that the stop controls and the close
// box stay alive; the main window locks every other entry point while a loop runs.
#pragma once

#include <cstdint>
#include <string>

namespace kel {

class FrmGE;

// Next Clock: passes until a watched clock has an edge, the stop flag is set or the run cannot go
// on (the preparation gave up, or the time is at its end).
void SimulStrip_NextClock(FrmGE& ge);
// Run: passes of fn_Simul_BrPetljiRunSimul + 1 clocks until the stop flag is set, a trigger
// fires or the run cannot go on; the Stop picture stands over the Run button meanwhile.
void SimulStrip_Run(FrmGE& ge);
// The Stop picture: sets the stop flag and restores the strip (also called when Run ends).
void SimulStrip_StopPicture(FrmGE& ge);
// The toolbar's buttons (the rows of the command table call these with the button's index).
void SimulStrip_Reset(int button);
void SimulStrip_Stop(int button);
void SimulStrip_TriggerManager(int button);
void SimulStrip_SignalGraphManager(int button);
// A double-click on label `index` of lblToolbar: on the time label (1), while no loop runs, the
// go-to box opens with the label's text and the toolbar widens to make room for it.
void lblToolbar_DblClick(FrmGE& ge, int index);
// A click on toolbar button `button`: common start, the button's row, then the time label and
// the property panel.
void SimulStrip_ToolbarClick(FrmGE& ge, int button);

}  // namespace kel
