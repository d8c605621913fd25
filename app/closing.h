// Closing the program: File > Exit, which asks the save question and ends at once. The close
// box of the main window (FrmMDI::MDIForm_QueryUnload) asks the same question and ends through
// the farewell screen.
#pragma once

namespace kel {

// File > Exit: the save question when it applies (title "Close Application"), then the end.
void Taster_mnu_File_Exit();

// The program's end: at once, no further window handler runs.
[[noreturn]] void Taster_EndProgram();

}  // namespace kel
