// The editor window's keys, focus flag and status reset. The window sees every key first (key
// preview): the arrows scroll the canvas through the navigation scroll bars, F1 opens the help,
// F3 to F6 switch the editor mode and F9 closes a free-style signal line; the key then goes on to
// the focused control as usual. The keys rest while the label editor, the simulation message box
// or an information box shows, and while a message, log or property control has the focus (the
// window's focusInPane). Moving the pointer over a pane outside the canvas puts the pointer
// read-out back to "(0,0)" and the pointer to the normal arrow. Wired by the window's set-up.
#pragma once

#include <vector>

namespace kel {

class FrmGE;
namespace platform {
class Control;
class ControlArrayBase;
}  // namespace platform

// True while the editor keys rest: an edit or information box shows or a pane has the focus.
bool EditorKeysResting(const FrmGE& ge);
// The value an arrow key gives a scroll bar: one tenth of the maximum up (direction 1) or down
// (-1) from `value`, rounded halves to even, kept within 0 and `max`.
int ArrowScrollValue(int value, int max, int direction);

// Connects the focus-flag handlers of the message, log and property controls, the status-reset
// handlers of the panes outside the canvas, and the window's got-focus handler.
void connectKeyboardAndFocus(FrmGE& ge);

// The editor window got the focus: the normal pointer.
void Form_GotFocus();

// A pane outside the canvas: the pointer moving over it resets the position read-out and the
// pointer (Sub_lblPozicija00).
void resetsStatus(platform::Control& control);
void resetsStatus(platform::ControlArrayBase& array);

}  // namespace kel
