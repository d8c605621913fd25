// Inversion circles: a small circle (shpObjNotConn) over every negated connector of an object on
// the shown screen, recorded in Tp_ONC so that it can be found, moved with its object, raised,
// lowered and removed.
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// Draws the circles of `object`; nothing when it has no negated connector or is not shown.
void Object_ObjNotSign_Create(std::int32_t object);
// "DEL" removes the object's circles; "ZOrder" sends them to the front (position 0) or the back
// (position 1); any other word does nothing.
void Object_ObjNotSign_DelZOrder(const std::string& word, std::int32_t object,
                                 std::int16_t position);

}  // namespace kel
