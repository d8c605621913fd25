// The junction dots of a new line: a filled dot where an accepted new line ends on another line
// of its signal, recorded in the line's first or last screen segment. Called by NewSignal_Main
// (signals/new_signal_mode.cpp) after the connection rules.
#pragma once

namespace kel {

// One dot per end of the line created last that lay on an existing line: at the start of its
// first segment (sc1, scl1 the hit segment's control index) and at the end of its last (sc2,
// scl2). A dot reuses the index freed last, else takes the next index of shpConn.
void NewSignal_shpConn_Create();

}  // namespace kel
