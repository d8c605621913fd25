// Values of the editor window that the procedure libraries read and renumber: the program mode,
// the one-level undo record and the segment count of the selected line (the shown module and
// screen are in core/main_window_values.h). The editor window owns them; they are held beneath
// the windows so that core code (defragmentation, deletion) can reach them.
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// The program mode: empty until the editor window has loaded, then "Edit".
inline std::string globProgramMode;

// The undo record: the last new signal and the last new line of a signal that Edit, Undo would
// remove; -1 (or 0) when there is none.
inline std::int32_t globUndoSignalIDX = -1;
inline std::int32_t globUndoLineIDX = -1;

// Number of rows of Tp_SelLineScr, the segments of the selected line (owned by line editing).
inline std::int32_t Tp_SelLineScr_cur = 0;

// Restores these values to their start state (tests).
inline void resetShownScreenValues() {
  globProgramMode.clear();
  globUndoSignalIDX = -1;
  globUndoLineIDX = -1;
  Tp_SelLineScr_cur = 0;
}

}  // namespace kel
