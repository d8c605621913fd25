// The signal graph's navigation and row controls (see signal_graph_navigation.h).
#include "simview/signal_graph_navigation.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "core/errors.h"
#include "editor/frm_ge.h"
#include "platform/controls.h"
#include "simulation/history_ring.h"
#include "simulation/run_control.h"
#include "simulation/signal_graph_values.h"
#include "simview/clock_box.h"
#include "simview/signal_graph_drawing.h"
#include "simview/signal_graph_layout.h"

namespace kel {

namespace {

// Turns button clicks, the typed time and the scroll bar into changes of the graph's shared
// values, then has the layout or the drawing read them again. The row buttons change a row count,
// the all-rows flag or the docking and lay the graph out, while the step buttons hand a command
// straight to the refresh. The go-to clamps the typed clock, finds its ring row, computes the
// window around it and stores that window before redrawing. Values must be stored before the
// resize or refresh call, because they are not passed as arguments.
constexpr int kClockBox = 1;
// Indexed by the button index less one: button 3 sends -1 and button 4 sends 1, the pair
// cmdSG_Click uses after showing the graph.
constexpr std::int16_t kStepCommands[] = {-999, -9, -1, 1, 9, 999};
constexpr std::int32_t kGridRows = 5;

}  // namespace

// Ranges are tested, not exact rungs, because the layout can lower a count to the number of listed
// signals: 10 rows give 6, and so do 12.
std::int16_t SigGraph_FewerSigRows(std::int16_t rows) {
  if (rows >= 19 && rows <= 24) return 18;
  if (rows >= 13 && rows <= 18) return 12;
  if (rows >= 7 && rows <= 12) return 6;
  if (rows >= 4 && rows <= 6) return 3;
  return 0;
}

// 10 rows give 12. At 24 or more no range matches and the result is 0, so the ladder starts again
// from no rows.
std::int16_t SigGraph_MoreSigRows(std::int16_t rows) {
  if (rows >= 0 && rows <= 2) return 3;
  if (rows >= 3 && rows <= 5) return 6;
  if (rows >= 6 && rows <= 11) return 12;
  if (rows >= 12 && rows <= 17) return 18;
  if (rows >= 18 && rows <= 23) return 24;
  return 0;
}

// The lowest rungs are one apart, hence the subtraction: 2 gives 1 and 1 gives 0, while 3, which
// is no rung, gives 2.
std::int16_t SigGraph_FewerClkRows(std::int16_t rows) {
  if (rows >= 17 && rows <= 32) return 16;
  if (rows >= 9 && rows <= 16) return 8;
  if (rows >= 5 && rows <= 8) return 4;
  if (rows == 3 || rows == 4) return 2;
  if (rows == 1 || rows == 2) return static_cast<std::int16_t>(rows - 1);
  return 0;
}

// 5 rows give 8; from 32 on the result is 0, as at the top of the signal ladder.
std::int16_t SigGraph_MoreClkRows(std::int16_t rows) {
  if (rows == 0 || rows == 1) return static_cast<std::int16_t>(rows + 1);
  if (rows == 2 || rows == 3) return 4;
  if (rows >= 4 && rows <= 7) return 8;
  if (rows >= 8 && rows <= 15) return 16;
  if (rows >= 16 && rows <= 31) return 32;
  return 0;
}

// Starts half a page before the found row and corrects by case: A while the ring has not wrapped,
// B for a window in the rows up to the write row, C for the older rows behind it. A last row above
// the ring size means that the window continues at row 1.
SigGraphGoTo SigGraph_GoToWindow(std::int32_t row, std::int32_t writeRow, std::int16_t wrapped,
                                 std::int32_t pageCycles) {
  const std::int32_t w = writeRow;
  const std::int32_t n = pageCycles;
  const std::int32_t ring = kSigGraphRingRows;
  // The found row lies about half a page after the window's start.
  std::int32_t f = fn_Taster_SignalGraph_Refresh_ForOd(row, 0) - kGridRows * ((n / kGridRows) / 2);
  // A row at the very end of the ring aligns to row 1: the window starts near the ring's end.
  if (f < 1 && row >= ring / 2) f += ring;
  std::int32_t l = 0;
  enum class Case { A, B, C } placing = Case::A;
  // After a wrap the rows behind w are the oldest, so the start must lie beyond w. With w = 100
  // and a page of 40, a start of 98 becomes 103 and the last row 142.
  const auto placeInOlderPart = [&] {
    while (f <= w) f += kGridRows;
    if (f > ring) f -= ring;
    l = f + n - 1;
    placing = Case::C;
  };
  if (wrapped != -1) {
    while (f > w) f -= kGridRows;
    if (f < 1) f = 1;
    if (f > ring) f -= kGridRows;
    l = f + n - 1;
    placing = Case::A;
  } else if (row > w) {
    placeInOlderPart();
  } else {
    while (f > w) f -= kGridRows;
    l = f + n - 1;
    placing = Case::B;
    // Half a page before an early row reaches back over row 1, so the window really begins at the
    // ring's end, among the older rows.
    if (f < 1) {
      f += ring;
      placeInOlderPart();
    }
  }
  // Pull a window that runs past the newest row back, ending it at the newest row.
  if (placing != Case::C) {
    // Both ends step back together; an overshoot gives one step back to the start and cuts the
    // end. Case A with w = 23 and a window of 11 to 30 goes to 6 to 25, then 1 to 20, and settles
    // at 6 to 23.
    for (std::int32_t k = 0; k < n / kGridRows && l > w; ++k) {
      f -= kGridRows;
      l -= kGridRows;
      if (placing == Case::A && (f < 1 || l <= w)) {
        if (l < w) {
          f += kGridRows;
          l = w;
        }
        if (f < 1) f = 1;
        break;
      }
      if (placing == Case::B && l <= w) {
        if (l < w) {
          f += kGridRows;
          l = w;
        }
        // Both ends move by a whole ring, which names the same rows and keeps the first one
        // positive.
        if (f < 1) {
          f += ring;
          l += ring;
        }
        break;
      }
    }
  }
  if (placing != Case::A && l > w + ring) {
    const std::int32_t s = w + ring - l;
    // The remainder has the sign of s, so the start moves by whole grid steps only: a window 7
    // rows too long at the end has s = -7, its start goes back 5 and its end 7.
    f += s - (s % kGridRows);
    l = w + ring;
  }
  return {f, l};
}

void Sub_picGraphSig_SetFocus() {
  FrmGE* w = frmGE.ifLoaded();
  if (w != nullptr) w->picGraphSig[0].setFocus();  // a pane that cannot take it now keeps none
}

void Sub_picHW_SetFocus() {
  FrmGE* w = frmGE.ifLoaded();
  if (w != nullptr) w->picHW.setFocus();
}

void picGraphSig_Click(int) {}

void Taster_SignalGraph_GoToTclk() {
  FrmGE* window = frmGE.ifLoaded();
  if (window == nullptr) return;
  FrmGE& ge = *window;
  std::string step = "1";
  guardedInfo("Taster_SignalGraph_GoToTclk", step, [&] {
    platform::TextBox& box = ge.txtSimul[kClockBox];
    txtSimul_KeyUp(ge, kClockBox, 0, 0);
    step = "2";
    if (globSigGraphWriteRow < 2 && globSigGraphWrapped != -1) {
      box.setText("");
      return;
    }
    step = "3";
    // Halves round to even by default, so 2.5 becomes 2. The value stays a double until it is
    // known to be below the range's end, so a huge number never reaches the integer cast.
    const double typed = std::nearbyint(LeadingNumber(box.text()));
    // A refused entry keeps its text and turns red; the view is left alone.
    if (typed < 0 || globSigGraphRangeFrom < 0) {
      box.setForeColor(platform::rgb(255, 0, 0));
      return;
    }
    step = "4";
    std::int32_t a = globSigGraphRangeTo;
    if (typed < static_cast<double>(globSigGraphRangeTo)) a = static_cast<std::int32_t>(typed);
    if (a < globSigGraphRangeFrom) a = globSigGraphRangeFrom;
    box.setForeColor(platform::rgb(0, 0, 0));
    box.setText(std::to_string(a));
    step = "5";
    std::int32_t row = 0;
    for (std::int32_t i = 1; i <= kSigGraphRingRows; ++i) {
      if (Ts_SigGraph[i].Tclk == a) {
        row = i;
        break;
      }
    }
    // Ring rows count from 1, so 0 means not found. The box already shows the clamped time, but
    // the window stays where it was.
    if (row == 0) return;
    step = "6";
    const SigGraphGoTo win = SigGraph_GoToWindow(row, globSigGraphWriteRow, globSigGraphWrapped,
                                                 fn_Taster_SignalGraph_BrojCiklusa());
    step = "7";
    globSigGraphViewFrom = win.first;
    globSigGraphViewTo = win.last;
    globSigGraphLastCommand = kSigGraphRedraw;
    Taster_SignalGraph_Refresh(kSigGraphRedraw);
  });
}

void cmdCmdSG_Click(int index) {
  Sub_picGraphSig_SetFocus();
  if (index == 0)
    Taster_SignalGraph_GoToTclk();
  else if (index >= 1 && index <= 6)
    Taster_SignalGraph_Refresh(kStepCommands[index - 1]);
}

void cmdSG_Click(int index) {
  std::string step = "1";
  guarded("cmdSG_Click", step, [&] {
    Sub_picGraphSig_SetFocus();
    FrmGE* window = frmGE.ifLoaded();
    step = "2";
    switch (index) {
      case 0:
        // Without a window only the button swap is skipped; the layout checks for itself whether
        // the editor is loaded.
        if (window != nullptr) {
          window->cmdSG[0].setVisible(false);
          window->cmdSG[1].setVisible(true);
        }
        Taster_SignalGraph_Resize(0);
        break;
      case 1:
        if (window != nullptr) {
          window->cmdSG[0].setVisible(true);
          window->cmdSG[1].setVisible(false);
        }
        Taster_SignalGraph_Resize(1);
        // A page back and forth: the same window at the new page size.
        cmdCmdSG_Click(3);
        cmdCmdSG_Click(4);
        break;
      case 2:
        globSigGraphSigRows = SigGraph_FewerSigRows(globSigGraphSigRows);
        Taster_SignalGraph_Resize(1);
        break;
      case 3:
        globSigGraphSigRows = SigGraph_MoreSigRows(globSigGraphSigRows);
        Taster_SignalGraph_Resize(1);
        break;
      case 4:
        globSigGraphClkRows = SigGraph_FewerClkRows(globSigGraphClkRows);
        Taster_SignalGraph_Resize(1);
        break;
      case 5:
        globSigGraphClkRows = SigGraph_MoreClkRows(globSigGraphClkRows);
        Taster_SignalGraph_Resize(1);
        break;
      case 6:
        globSigGraphAllRows = -1;
        Taster_SignalGraph_Resize(1);
        break;
      case 7:
        globSigGraphAllRows = 0;
        Taster_SignalGraph_Resize(1);
        break;
      default:
        break;
    }
    // Reached by every index, an unknown one included, as each case only breaks out of the switch.
    step = "3";
    Taster_SignalGraph_Clear("RESTORE_SG", "");
    Simulacija_Refresh("Boje-RestWithoutLoad");
  });
}

void scrGraphSigV_Change() {
  guarded("scrGraphSigV_Change", "1", [&] {
    // The flag swallows a single change and is cleared here, so the next movement of the bar
    // scrolls again.
    if (globSigGraphScrollIgnore == -1) {
      globSigGraphScrollIgnore = 0;
      return;
    }
    FrmGE* window = frmGE.ifLoaded();
    if (window == nullptr) return;
    // Integer steps of one row: a value of 250 gives 2, both canvases move up by two row heights
    // and the first row shown is 3.
    const std::int32_t a = window->scrGraphSigV.value() / 100;
    const platform::Twips top = -static_cast<platform::Twips>(a) * globSigGraphSigRowHeight;
    window->picGraphSig[0].setTop(top);
    window->picGraphSig[1].setTop(top);
    globSigGraphFirstRow = a + 1;
    Taster_SignalGraph_Refresh(kSigGraphRedraw);
  });
}

}  // namespace kel
