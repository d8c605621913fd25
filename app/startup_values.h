// The values the start-up initialisation (Init_MDI_Load, app/startup.cpp) sets for the whole run:
// the state of the splash screen and of the main window's timer, the application texts, the
// command-line switches, and the defaults of colours, intervals, geometry, the signal graph, the
// labels and the file dialog filters that the later subsystems read. Values owned by a lower
// layer (the line geometry, the evaluation, the triggers) stay in their own headers; start-up
// sets them there.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "commands/memory_commands.h"
#include "core/main_window_values.h"  // globAppClosing
#include "dialog/dialog_values.h"     // globExpandDialogOpening
#include "editor/hold_timer.h"        // the hold timer's intervals, the new signal's first point
#include "editor/label_editing.h"     // the changed flags of label edits
#include "render/render_values.h"
#include "signals/free_style_shaping.h"  // the snap tolerance and the line-end clearance
#include "signals/line_end_commands.h"   // the new end line's length
#include "signals/orthogonal_route.h"
#include "simulation/triggers.h"  // globTriggEventID

namespace kel {

// ---------------------------------------------------------------------------------------------
// Splash screen, timer and application texts.

inline std::int16_t globSplashDone = 0;     // -1 once the splash screen has closed
inline std::int16_t globTimerMDIMode = 0;   // next TimerMDI tick: 1 closes the splash, 2 ends
inline std::int16_t globAboutFromMenu = 0;  // -1 while the About box is open from Help > About
inline std::string globAppCaptionShort;     // " Kelvatra"
inline std::string globAppTitle;            // "Kelvatra  -  v1.0.0"

// The program's own version numbers (globProgramVersion joins them with ".").
inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 0;
inline constexpr char kProductWord[] = "Kelvatra";

// ---------------------------------------------------------------------------------------------
// Command-line switches.

inline std::int16_t globSwitch_HlpFile = 0;  // "-HlpFile" names the help page
inline std::int16_t globSwitch_Help = 0;     // the switch list is written at start-up
inline std::string globHlpFileName;          // the page after "-HlpFile", upper case

// ---------------------------------------------------------------------------------------------
// Closing (Part of the main window's close command and File > Exit).

// globAppClosing (-1 once the close command has passed the question) is in
// core/main_window_values.h, where the dialog window's unload reads it.

// The changed flags cleared at start-up besides globProjectChanged and globSigNameChanged,
// globObjNameChanged and globLblGPChanged, are the label editing's (editor/label_editing.h).

// The colours, junction-dot size, state-label prefixes and editor caption base are in
// render/render_values.h.

// ---------------------------------------------------------------------------------------------
// Intervals and geometry (twips). The line-geometry margins live in design/line_geometry.h, the
// router's distances in signals/orthogonal_route.h, the new end line's length in
// signals/line_end_commands.h.

inline std::int16_t globResizeMargin = 0;
inline std::int32_t globUP2011HiddenPos = 0;  // Top and Left of hidden undefined-port objects

// ---------------------------------------------------------------------------------------------
// Library, trees, connection spots, editing state.

inline std::int16_t globDeclarationsBuiltIn = 0;
// globTriggEventID lives with the triggers (simulation/triggers.h).
// globExpandDialogOpening lives with the dialog window (dialog/dialog_values.h).
inline std::int16_t globReConfigOn = -1;  // mirrors "ReConfiguration Always ON"
inline std::int32_t globLastPrepStamp = 0;
inline std::int32_t globSimulTipStamp = 0;

// The signal graph's layout and drawing values are in simulation/signal_graph_values.h.

// ---------------------------------------------------------------------------------------------
// Labels and file dialog filters.

inline std::int16_t globStateLabelsFollowColour = 0;
inline std::int16_t globNewEndLineNameShown = 0;
// globFileFilterMemory lives with the memory-file commands (files/memory_commands.h).

// Restores every value of this file to its state before start-up (tests).
void resetStartupValues();

}  // namespace kel
