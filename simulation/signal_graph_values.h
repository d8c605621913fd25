// Layout and drawing values of the signal graph (timing diagram): the size of its rows and name
// column, the rows chosen for display, the zoom tables of the drawing and the state of its
// vertical scroll bar. The start-up sets them, the project reader sets the row counts, and the
// graph's layout, drawing and row buttons (simview/) read and write them.
#pragma once

#include <array>
#include <cstdint>

namespace kel {

// 1 while the graph is shown over the canvas, 0 while it is docked in its tab.
inline std::int16_t globSigGraphShown = 0;
// Width of the name column (the value panes start at this x) and of the shown graph, in twips.
inline std::int32_t globSigGraphNameWidth = 0;
inline std::int32_t globSigGraphWidth = 0;
// Height of one signal row and of one clock row, in twips.
inline std::int16_t globSigGraphSigRowHeight = 0;
inline std::int16_t globSigGraphClkRowHeight = 0;
// Clock rows (0, 1, 2, 4, 8, 16, 32) and signal rows (0, 3, 6, 12, 18, 24) chosen for display;
// never more than the graph lists hold once the graph is laid out.
inline std::int16_t globSigGraphClkRows = 0;
inline std::int16_t globSigGraphSigRows = 0;
// -1: the shown graph has a row for every listed signal; 0: globSigGraphSigRows rows.
inline std::int16_t globSigGraphAllRows = 0;
// Signal rows that fit in the value pane (written by the layout).
inline std::int16_t globSigGraphVisibleRows = 0;
// First signal row shown (1-based); the layout and the clearing set it to 1, the scroll bar moves
// it.
inline std::int32_t globSigGraphFirstRow = 1;
// -1: the next Change of the vertical scroll bar is ignored (and resets this to 0).
inline std::int16_t globSigGraphScrollIgnore = 0;

// Zoom level 1..3 (3 from the start-up; nothing changes it) and its tables, indexed by level
// (element 0 unused): half a cycle in twips, the waveform height, the pen width of waveforms and
// pulses, and the cycles of a page plus one.
inline std::int16_t globSigGraphZoom = 0;
inline std::array<std::int16_t, 4> globSigGraphXStep{};
inline std::array<std::int16_t, 4> globSigGraphPulse{};
inline std::array<std::int16_t, 4> globSigGraphLineWidth{};
inline std::array<std::int32_t, 4> globSigGraphCycles{};

// The start-up values: level 3, the tables, 1250 and 11500 twips, rows of 250 and 220 twips, no
// rows chosen. A page never exceeds a quarter of the history ring.
void setSignalGraphStartValues();
// Every value back to its state before the start-up (tests).
void resetSignalGraphValues();

}  // namespace kel
