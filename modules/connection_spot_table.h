// The connection spot table Tp_ConnSpotIDs: for one module (column 1) or a pair of modules
// (columns 1 and 2), every signal with its connection spot ID, whether it is a NonPort input or
// output spot of the module, whether it lies inside the module and whether it is joined to a
// signal outside. The spot ID manager (modules/connection_spot_manager.h) shows column 1; the
// sub-module replacement (modules/connection_transfer.h) compares the replaced module (column 1)
// with the imported one (column 2). The spot types come from the connecting manager's signal lists
// (dialog/signal_pickers.h), which is why the table lives in the front end.
#pragma once

#include <cstdint>
#include <string>

#include "core/records.h"

namespace kel {

// One column of a row: the signal it describes and how it stands to the column's module.
struct ConnSpotEntry {
  std::int32_t SpotID = -1;    // column 1: NPMConnSpotID, column 2: OrigSpotID; -1 outside
  std::int32_t SignalID = 0;   // the signal; the row number when built, carried by the sort
  std::int16_t ModuleID = -1;  // module of the screen of the signal's last line, -1 none
  std::int16_t SpotType = -1;  // 0 NonPort input spot, 1 NonPort output spot, -1 neither
  std::int16_t ExtConn = 0;    // 1 when joined to a signal outside the module
  std::int16_t InModule = -1;  // 1 when the signal has a line in the module or below it
};

// Row r (1..131072): column 1 the first module, column 2 the second (index 0 is not used).
struct ConnSpotRow {
  ConnSpotEntry column[3];
};
inline LazyArray<ConnSpotRow, 131073> Tp_ConnSpotIDs;
inline constexpr std::int32_t kConnSpotRows = 131072;

// Counters of the last build per column (index 1 and 2): input and output spots, and those of
// them whose spot ID is above 0.
inline std::int32_t Tp_ConnSpotIDs_InCnt[3] = {0, 0, 0};
inline std::int32_t Tp_ConnSpotIDs_OutCnt[3] = {0, 0, 0};
inline std::int32_t Tp_ConnSpotIDs_InSpotCnt[3] = {0, 0, 0};
inline std::int32_t Tp_ConnSpotIDs_OutSpotCnt[3] = {0, 0, 0};

// Defragments all tables, then builds column 1 for `firstModule` and, when `secondModule` is
// above 0, column 2 for it (a column not built keeps its contents). Leaves T_Signal Aux5 marked
// for the last module handled.
void Taster_Tp_ConnSpotIDs(std::int32_t firstModule, std::int32_t secondModule);
// One pass that puts each entry whose key ("SpotID" or "SignalID") is 1 to 131072 into the row of
// that number; column 1 only when `columns` is 1, else both. A position is visited once, so the
// order may stay incomplete; keys below 1 (and above the table) never move by themselves.
void Taster_Tp_ConnSpotIDs_Sort(const std::string& key, std::int16_t columns);

}  // namespace kel
