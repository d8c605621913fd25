// The Expand Connectors dialog ("ExpandConnectors" of the dialog window): its opener fills the
// width frame frmExpandConn for the selected object. A width picked in the list is applied by
// the window's timer and OK (dialog/dialog_closing.cpp), which call the width change
// (design/object_width.h). Called by the object pop-up menu's "Expand Connectors...".
#pragma once

#include <cstdint>

namespace kel {

// Caption of the current width when the object's type has no width-following connectors.
inline constexpr char kNoSuchConnectors[] = "There are not such connectors";

// Opens the dialog for the object of the selected picture: its current width in lblPom(9) and
// the widths it may take in the list (a memory at 16 bits 8, 4, 2, 1; a narrowed memory only
// its width; any other type 32 down to 1), the current width selected without applying it.
void Taster_ExpandConn();

// The width shown as current for object `object`: its setting when above 0, else the library
// width of its type's first width-following connector; 0 when the type has none.
std::int32_t ExpandConn_CurrentWidth(std::int32_t object);

}  // namespace kel
