// Tearing the shown screen down: every control drawn for it unloaded and a signal being drawn
// abandoned; and View > Refresh, which tears it down and draws it again.
#pragma once

#include <cstdint>

namespace kel {

// Writes the line geometry of the shown screen back and unloads every control drawn for it.
void Restauracije_seme_clear_all(std::int16_t screen);
// Tears the shown screen down and builds it again from the records, recolours and repaints it
// (View > Refresh). Changes no record.
void Taster_mnu_View_Refresh_HWScreen();

}  // namespace kel
