// The number of lines of a placed object: the width of every connector that follows the object's
// width setting (ExpandConn), with the object's stored states brought in line with it, a
// generator's parameter string resized and a memory's content record narrowed (joining a free
// lane of a shared record or re-formatted as a shared record of its own). Called by the Expand
// Connectors dialog's OK and by the generator dialog.
#pragma once

#include <cstdint>

namespace kel {

// Sets the width of object `object` to `width` bits. Refused with a message (605) when the width
// is outside 1..32, the object does not exist or is free, or any of its connectors has a signal.
// A width equal to the stored setting changes nothing. The property panel is refilled on every
// path. A memory is narrowed only from its own 16-bit record to 8, 4, 2 or 1 bits; any other
// width of a memory changes nothing.
void Taster_frmDialog_Object_ChangeExpandValue(std::int32_t object, std::int32_t width);

// Moves memory object `object` from its own 16-bit record to a `width`-bit lane: the first free
// lane of that width in a shared record (lowest record, then lowest lane), cleared to zero, its
// own record freed; else its own record becomes an empty shared record of that width with the
// object in lane 1. False (nothing changed) unless the object owns a 16-bit record alone and
// `width` is 8, 4, 2 or 1.
bool Taster_frmDialog_Object_ChangeExpandValue_Tp_SubMemory(std::int32_t object,
                                                            std::int32_t width);

}  // namespace kel
