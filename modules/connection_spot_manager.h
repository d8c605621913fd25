// The NonPort Module Connection Spot IDs Manager: the dialog window in the mode
// "NonPortModConnSpotIDs" lists the NonPort input and output spots of one module (from column 1
// of the spot table, modules/connection_spot_table.h) 64 rows a page, sorted by spot ID or by
// signal, and gives a signal a connection spot ID that no other live signal holds, so that a
// later replacement of the sub-module finds the connection again. Opened from the canvas pop-up's
// "NonPort Connections..." (main module) and the sub-module pop-up's "NonPort Module Connection
// Spot IDs..." (the command table's items); its handlers are FrmDialog members.
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// The paging state: the position of the page's first row among the qualifying rows (from 1),
// the rows a page holds, the spots shown (0 "ALL", 1 "Allocated") and the order (0 "Spot ID", 1
// "Signal ID"); -1 in the last two makes the next click of that option only record its index.
// The first row's position is 32-bit: a module may have more spots than 16 bits count.
inline std::int32_t spotPageFirst = 1;
inline std::int16_t spotPageSize = 64;
inline std::int16_t spotShowMode = 0;
inline std::int16_t spotSortMode = 1;

// Opens the manager: which 0 for the main module, 1 for the module of the selected sub-module
// (nothing is shown for a Port Module).
void Taster_mnu_PM_Object_SubModule_NonPortConnSpotIDs(std::int16_t which);

// The list text of table row `row` (column 1): spot ID, signal name and index, width, and the
// title and name of the row's module.
std::string fn_Tp_ConnSpotIDs_String(std::int32_t row);

}  // namespace kel
