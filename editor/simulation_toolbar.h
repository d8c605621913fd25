// The buttons of the editor's simulation toolbar toolSimul, by position. The editor window builds
// the toolbar from them, and the command rows of the toolbar's actions take their tips from here.
#pragma once

namespace kel {

// Buttons 1 to 15 of the simulation toolbar; an empty tool tip marks a position without a button:
// 6 and 10 hold the room of the Next Clock and Run buttons laid over the toolbar, the others are
// separators.
inline constexpr const char* kSimulButtons[] = {"Reset Simulation",
                                                "",
                                                "Fast Backward Simulation, First Previous SnapShot",
                                                "Backward Simulation, Previous Clock",
                                                "",
                                                "",
                                                "Fast Forward Simulation, First Next SnapShot",
                                                "",
                                                "Stop Simulation",
                                                "",
                                                "Triggers Dialog Box",
                                                "Signal Graph",
                                                "",
                                                "",
                                                "Go To New 'T='"};

// The tool tip of simulation toolbar button `position` (from 1).
constexpr const char* simulButtonTip(int position) { return kSimulButtons[position - 1]; }

}  // namespace kel
