// Defragmentation as the editing commands run it: the line geometry of the shown screen written
// back, the simulation's clean-up, then the record store's packing and renumbering
// (core/defragmentation.h); and the packing of the shown screen's segment rows. The file
// commands, module import and replacement, memory import, "DELETE Object" and "Data Structure
// Defragmentation" call these.
#pragma once

namespace kel {

// The whole defragmentation (see the file comment).
void Defragmentation();
// Writes the shown screen's line geometry back into the line records, then packs its segment
// rows (Tp_LineScr).
void Defragmentation_Tp_LineScr();
// Defragmentation followed by the packing of the free labels and of the shown screen's segment,
// inversion-circle and port rows: what every command that reshapes the tables runs at its end.
void DefragmentAndCompact();

}  // namespace kel
