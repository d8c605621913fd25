// The editor window's keys that act (editor/keyboard.h has the rest): the arrows scroll the canvas
// through the navigation scroll bars, F9 closes a free-style signal line, and the keys of the
// command table's rows (F1 the help, F3 to F6 the editor modes) run their rows.
#pragma once

#include <vector>

namespace kel {

class FrmGE;

// The key handler of the window (key code, shift state; the shift state is not looked at).
void EditorKeyDown(FrmGE& ge, int keyCode, int shift);
// Every key code the window answers: the arrows, F9 and the keys of the command table's rows.
std::vector<int> EditorKeyCodes();

}  // namespace kel
