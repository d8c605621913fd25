// The simulation time boxes of the editor window: the Go To T= box txtSimul(0) over the time
// label of the simulation toolbar and the clock box txtSimul(1) under the signal graph. Typing
// takes only digits, Backspace and Enter (Enter in the clock box goes to the typed clock); the
// clock box turns red while its number lies outside the clocks the signal graph has recorded
// and shows that range as its tooltip. Also the double-click that hides the simulation message
// box TextMsgSimul. Wired by the window's set-up; the signal graph calls txtSimul_KeyUp before it
// jumps to a clock.
#pragma once

#include <string>

#include "platform/types.h"

namespace kel {

class FrmGE;

// The seconds since midnight of the clock box's last tooltip refresh; below 0 none yet.
inline double globTimeBoxTipRefreshed = -1;
// The least time between two tooltip refreshes, milliseconds.
inline constexpr long long kTimeBoxTipIntervalMs = 2000;

// A double-click on box `index`: box 0 while the interface is enabled resets the time boxes.
void txtSimul_DblClick(FrmGE& ge, int index);
// A typed character: anything but a digit, Backspace or Enter is dropped (code set to 0); Enter
// in box 1 goes to the typed clock.
void txtSimul_KeyPress(FrmGE& ge, int index, int& charCode);
// The pointer over a box: the read-out is reset; box 1 refreshes its range tooltip at most once
// in kTimeBoxTipIntervalMs.
void txtSimul_MouseMove(FrmGE& ge, int index, int button, int shift, platform::Twips x,
                        platform::Twips y);
// A double-click on the simulation message box hides it.
void TextMsgSimul_DblClick(FrmGE& ge);


// Connects the handlers above to the boxes' events.
void connectTimeBoxes(FrmGE& ge);

// Start state of the values above (tests).
void resetTimeBoxValues();

}  // namespace kel
