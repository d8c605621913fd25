// The signal graph's navigation and row controls: the step buttons and the go-to of the navigation
// strip (cmdCmdSG with the time box txtSimul(1)), the row buttons cmdSG (dock, show, the signal and
// clock row ladders, all rows), the vertical scroll bar of the signal rows, the clicks and mouse
// moves over the graph and the editor window's two focus procedures. The editor window connects
// them; windows that must dock a shown graph call cmdSG_Click with 0.
#pragma once

#include <cstdint>

namespace kel {

class FrmGE;

// 0 goes to the time typed in txtSimul(1); 1 to 6 draw with -999, -9, -1, 1, 9 and 999.
void cmdCmdSG_Click(int index);
// 0 docks the graph, 1 shows it over the canvas, 2/3 fewer/more signal rows, 4/5 fewer/more clock
// rows, 6 all signal rows, 7 the chosen rows; every index ends with the graph restored.
void cmdSG_Click(int index);
// The signal rows scrolled to the bar's value (100 per row); a value the layout set is ignored.
void scrGraphSigV_Change();
// Centres the window on the clock typed in txtSimul(1), clamped into the recorded range.
void Taster_SignalGraph_GoToTclk();
// The keyboard focus to the waveform pane or to the schematic canvas; a refusal is ignored.
void Sub_picGraphSig_SetFocus();
void Sub_picHW_SetFocus();
// Clicks in the graph have no effect.
void picGraphSig_Click(int index);

// The row ladders: the next rung below or above `rows` (0, 3, 6, 12, 18, 24 signal rows; 0, 1, 2,
// 4, 8, 16, 32 clock rows).
std::int16_t SigGraph_FewerSigRows(std::int16_t rows);
std::int16_t SigGraph_MoreSigRows(std::int16_t rows);
std::int16_t SigGraph_FewerClkRows(std::int16_t rows);
std::int16_t SigGraph_MoreClkRows(std::int16_t rows);

// The window a go-to shows: `row` is the ring row holding the time, `writeRow` the row written
// last, `wrapped` -1 once the ring wrapped, `pageCycles` the cycles of a page. First and last row
// unrolled as the drawing reads them.
struct SigGraphGoTo {
  std::int32_t first = 0;
  std::int32_t last = 0;
};
SigGraphGoTo SigGraph_GoToWindow(std::int32_t row, std::int32_t writeRow, std::int16_t wrapped,
                                 std::int32_t pageCycles);


}  // namespace kel
