// The layout of the signal graph (timing diagram) in the editor window: the container
// picCanvas(1) either shown over the schematic canvas, 11500 twips wide and as tall as the chosen
// clock and signal rows, or docked in the "Signal Graph" tab with only the time row and the signal
// rows. Lays out the six panes, the vertical scroll bar of the signal rows, the row buttons and
// the navigation strip; the drawing (signal_graph_drawing.h) reads the geometry set here. The
// editor window's set-up, the graph's row buttons and the clearing of the history ring call it.
#pragma once

#include <cstdint>

namespace kel {

class FrmGE;

// 1 lays the graph out as shown over the canvas, 0 docks it; any other value runs only the steps
// common to both (row counts lowered to the list counts, pane styles, first row 1, the time label,
// the scroll bar). Does nothing while the editor window is not loaded.
void Taster_SignalGraph_Resize(std::int16_t mode);
// The scrolled canvases as tall as all listed signals; the scroll bar's range from the signal rows
// that fit (globSigGraphVisibleRows).
void Taster_SignalGraph_DimVerticalScrollBar();
// The navigation strip: the go-to button at `left`, the time box after it and the six step buttons
// filling the rest of the value pane's width, all at `top`.
void Taster_SignalGraph_Resize_cmdCmdSG(std::int32_t left, std::int32_t top);

// Design properties of the graph's panes, buttons and templates (the editor window's constructor).
void SignalGraph_Design(FrmGE& window);
// The editor window's load: the graph laid out shown, then docked by its dock button's handler.
void SignalGraph_Load(FrmGE& window);
// The editor window's slots of the window services for the signal graph (clearing, restoring,
// redrawing and the labels), filled at its load.
void SignalGraph_FillWindowServices(FrmGE& window);

}  // namespace kel
