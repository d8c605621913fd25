// The drawing of the signal graph (timing diagram): the window of history-ring rows a command
// shows, and on the graph's panes the grey base and grid lines, a waveform per visible signal row
// (levels for one bit, bands for wider signals, dashed dark grey for "X" and "N"), a pulse train
// per shown clock row and the time ruler; the row labels (signal names, "Tclk", clock names).
// The simulation strip's loops, the graph's navigation and the ring's clearing call it.
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// Drawing commands of Taster_SignalGraph_Refresh.
inline constexpr std::int16_t kSigGraphRedraw = 0;     // the stored window again
inline constexpr std::int16_t kSigGraphNewest = 999;   // the page ending at the newest row
inline constexpr std::int16_t kSigGraphOldest = -999;  // the page starting at the oldest row
inline constexpr std::int16_t kSigGraphFollow = 1234;  // the run: newest row at 4/5 of a page

// Clears the ruler and the waveforms, works out the window of ring rows for `command` (0 redraw,
// 1/-1 a page forward/back, 9/-9 three pages, 999 newest page, -999 oldest page, 1234 follow the
// run) and draws it. Nothing is drawn at time 0 or while nothing is recorded.
void Taster_SignalGraph_Refresh(std::int16_t command);
// Raises `row` to the next row of the 5-row grid (1, 6, 11, ...; below 1 only when `allowBelowOne`
// is -1, else rows below 1 become 1); a result past the ring's last row is 1.
std::int32_t fn_Taster_SignalGraph_Refresh_ForOd(std::int32_t row, std::int16_t allowBelowOne);
// Clock cycles of a page: 65 in the graph shown over the canvas, proportionally fewer when the
// container is narrower.
std::int32_t fn_Taster_SignalGraph_BrojCiklusa();
// The row labels built anew; with -1 the scrolled canvases and the scroll bar are sized after.
void Taster_SignalGraph_Refresh_LabelSigClk(std::int32_t sizeScrollBar);
// A signal's name changed (the signal properties' OK, a name edited on the canvas): the row
// labels rewritten and the diagram drawn again, since rewriting the labels empties the panes.
void SignalGraph_NamesChanged();
// Ruler marks removed and both drawing panes cleared; "WithOutSigClkLabels" keeps the row labels,
// any other mode removes them too.
void Taster_SignalGraph_Refresh_ClearCanvas(const std::string& mode);

// The arithmetic of the drawing, for the drawing and its tests.
// Cycles of a page for a container `containerWidth` twips wide.
std::int32_t SigGraph_PageCycles(double containerWidth);
// The window a drawing command shows: first and last row (unrolled: above 8000 the newer part of a
// wrapped ring) and the command stored as the last one.
struct SigGraphWindow {
  std::int32_t first = 0;
  std::int32_t last = 0;
  std::int32_t command = 0;
  std::int32_t cycles = 0;  // cycles of the page (four fifths of a page while following)
};
// From the stored window and last command, the write row, the wrapped flag (-1 wrapped) and the
// cycles of a page.
SigGraphWindow SigGraph_Window(std::int32_t command, std::int32_t storedFirst,
                               std::int32_t storedLast, std::int32_t lastCommand,
                               std::int32_t writeRow, std::int16_t wrapped,
                               std::int32_t pageCycles);

}  // namespace kel
