// The simulation time boxes of editor/time_boxes.h.
#include "editor/time_boxes.h"

#include <cmath>
#include <cstdlib>

#include "core/main_window_values.h"
#include "editor/editor_modes.h"
#include "editor/frm_ge.h"
#include "editor/navigation_pane.h"
#include "platform/rounding.h"
#include "platform/services.h"
#include "simulation/history_ring.h"
#include "simview/clock_box.h"

namespace kel {
namespace {

constexpr int kGoToBox = 0;
constexpr int kClockBox = 1;
constexpr double kSecondsPerDay = 24 * 60 * 60;
constexpr char kRangeTipPrefix[] = "Range: ";
constexpr char kRangeTipSeparator[] = " - ";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Whole milliseconds from `earlier` to `now`, both seconds since midnight; a day passed over
// midnight counts (the clock starts again from 0 there).
long long millisecondsSince(double earlier, double now) {
  const double elapsed = now - earlier;
  // The day is added before scaling: from 86399 to 1 the difference is -86398, which becomes 2
  // seconds and so 2000.
  return roundHalfEven((elapsed < 0 ? elapsed + kSecondsPerDay : elapsed) * 1000);
}

}  // namespace

// The value -1 of globSimulControlsEnabled is the enabled state; with any other value the
// double-click does nothing.
void txtSimul_DblClick(FrmGE& ge, int index) {
  if (index != kGoToBox || globSimulControlsEnabled != -1) return;
  ResetSimulationTimeBoxes(ge);
}

// The code is passed by reference, so writing 0 to it is what drops the character.
void txtSimul_KeyPress(FrmGE& ge, int index, int& charCode) {
  if (index != kGoToBox && index != kClockBox) return;
  const bool kept = isDigit(static_cast<char>(charCode)) || charCode == platform::kKeyBack ||
                    charCode == platform::kKeyReturn;
  if (!kept) {
    charCode = 0;
    return;
  }
  // Raising the button's click runs the handlers connected to it, so Enter and the button share
  // one path. Enter in the Go To box is kept but starts nothing here.
  if (index == kClockBox && charCode == platform::kKeyReturn) ge.cmdCmdSG[0].raiseClick();
}

// The read-out is reset on every move over either box; only the tooltip work below is held back by
// the interval.
void txtSimul_MouseMove(FrmGE& ge, int index, int, int, platform::Twips, platform::Twips) {
  Sub_lblPozicija00();
  if (index != kClockBox) return;
  const double now = platform::services().secondsSinceMidnight();
  // A negative stamp skips the interval test, so the first move refreshes at once. After that 1999
  // ms still returns and 2000 ms refreshes.
  if (globTimeBoxTipRefreshed >= 0 &&
      millisecondsSince(globTimeBoxTipRefreshed, now) < kTimeBoxTipIntervalMs)
    return;
  platform::TextBox& box = ge.txtSimul[kClockBox];
  // Cleared first, so no old range stays in the tip when the test below fails.
  box.setToolTipText("");
  Taster_SignalGraph_RangeClocks();
  // A range from 0 to 5 gives "Range: 0 - 5"; one that ends at 0 gives no tip.
  if (globSigGraphRangeFrom >= 0 && globSigGraphRangeTo > 0)
    box.setToolTipText(kRangeTipPrefix + std::to_string(globSigGraphRangeFrom) +
                       kRangeTipSeparator + std::to_string(globSigGraphRangeTo));
  // Stored even when no tip was set, so an empty range also waits out the interval.
  globTimeBoxTipRefreshed = now;
}

void TextMsgSimul_DblClick(FrmGE& ge) { ge.TextMsgSimul.setVisible(false); }

// The handlers hold the window by reference, so it must outlive these connections.
void connectTimeBoxes(FrmGE& ge) {
  ge.txtSimul.dblClick.connect([&ge](int index) { txtSimul_DblClick(ge, index); });
  ge.txtSimul.keyPress.connect(
      [&ge](int index, int& charCode) { txtSimul_KeyPress(ge, index, charCode); });
  ge.txtSimul.keyUp.connect(
      [&ge](int index, int& keyCode, int shift) { txtSimul_KeyUp(ge, index, keyCode, shift); });
  ge.txtSimul.gotFocus.connect([&ge](int index) { txtSimul_GotFocus(ge, index); });
  ge.txtSimul.mouseMove.connect(
      [&ge](int index, int button, int shift, platform::Twips x, platform::Twips y) {
        txtSimul_MouseMove(ge, index, button, shift, x, y);
      });
  ge.TextMsgSimul.dblClick.connect([&ge] { TextMsgSimul_DblClick(ge); });
}

void resetTimeBoxValues() { globTimeBoxTipRefreshed = -1; }

}  // namespace kel
