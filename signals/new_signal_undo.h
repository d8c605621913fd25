// Taking back the line that the New Signal mode has just created, when a later check refuses it
// or the user cancels a connecting dialog that the line opened. Not the user's Edit, Undo (that
// works on the one-level undo record, app/frm_mdi.cpp).
#pragma once

namespace kel {

// Deletes the line and the signal the last drawing made (globNewSignalMadeLine and
// globNewSignalMadeSignal, not whatever was inserted last), frees the connector links the
// creation and the width check made, removes the line's controls and screen rows, sets gUndone -1
// and refreshes with "Prep-Simul-Boje-RestWithoutLoad". Does nothing while a Move Signal drag or
// stretch is in progress; a line with knees still being drawn is closed ("F9") first. Leaves the
// record of the drawing, T_Signal_LastIDX and T_Line_LastIDX at -1, so that a second call changes
// nothing.
void NewSignal_UnDo_LastLineSignal();

}  // namespace kel
