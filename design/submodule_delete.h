// Sub-module and memory deletion: what the object deletion (design/object_delete.h) runs when it
// removes a sub-module (everything below the sub-module's module: objects, signals, lines, state
// labels, port records, free labels, screens and nested modules) or a memory module (its lane in
// the shared memory record). Nothing here asks, refuses or touches a canvas control: the object
// deletion's checks have allowed the deletion, and nothing below a sub-module is on the screen.
#pragma once

#include <cstdint>

namespace kel {

// Deletes everything below module `module` (its subtree marked in Aux9 of T_Module), except the
// module record itself, which the caller deletes afterwards.
void Taster_Delete_Sp_SubModule(std::int32_t module);

// Deletes one object found below a sub-module: the lines and records of its output signals, the
// object record, its memory lane, its placement on its own module's screen and its links.
void BazaPodataka_Object_Delete_DelSpSubModule(std::int32_t object);

// Deletes the hidden internal clones of bus `bus`: implicit clones without a line of their own
// (LinkLineIDX -1) that are members of the bus or clones of one of its members.
void Taster_Delete_UnVisibleIntlCln(std::int32_t bus);

// Takes a deleted memory object out of the first memory record that lists it; the record goes
// when no object is left in it (a 16-bit record at once).
void BazaPodataka_Object_Delete_DelSpSubMemory(std::int32_t object);

}  // namespace kel
