// The signal-graph history ring: 8000 rows in memory, one per simulated clock, each holding the
// simulation time and the value texts of the up to 24 signals of the graph's signal list (the
// ring table itself, Ts_SigGraph, lives with the signal tables in core/tables_signals.h, because
// deleting a signal shifts its columns there). This file holds the ring's bookkeeping under the
// names the signal graph uses, the recording that the clock tick performs, the clearing
// procedure with its four modes, the re-mapping of columns after the graph's signal list changed
// and the first and last recorded time. The clock tick, the simulation toolbar, the signal graph
// manager, New Project and the project reader call it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/records.h"
#include "core/tables_signals.h"
#include "simulation/signal_graph_values.h"

namespace kel {

inline constexpr std::int32_t kSigGraphRingRows = 8000;
inline constexpr std::int32_t kSigGraphColumns = 24;
// The value text of a column recorded before its signal joined the list: no data.
inline constexpr char kSigGraphNoData[] = "N";

// The row written last (1..8000); 0 when nothing has been recorded since the last reset.
inline std::int32_t& globSigGraphWriteRow = Ts_SigGraph_Pos;
// -1 once the write row has passed row 8000 and started again at row 1.
inline std::int16_t& globSigGraphWrapped = Ts_SigGraph_Wrapped;

// The signal list as it was before the Signal Graph Manager's OK refilled it (positions 1..24).
inline CheckedArray<std::int32_t, kSigGraphColumns + 1> T_SigGraph_SigIDX_Old;

// View state of the graph's drawing and navigation, reset by the clearing.
inline std::int32_t globSigGraphViewFrom = -1;     // first row shown (unrolled); -1 no window yet
inline std::int32_t globSigGraphViewTo = -1;       // last row shown (unrolled)
inline std::int32_t globSigGraphLastCommand = -1;  // last drawing command; -1 after a clear
inline std::int32_t globSigGraphRangeFrom = -1;    // first recorded time; -1 nothing recorded
inline std::int32_t globSigGraphRangeTo = -1;      // last recorded time; -1 nothing recorded

// Recording, called by the clock tick. The initial row: row 1 with time 0 and the current values,
// ring restarted. A clock row: when the time is a multiple of 5 or the ring is not empty, the next
// row (wrapping after 8000) gets the time and the current values.
void SigGraph_RecordInitialRow();
void SigGraph_RecordClockRow(std::int32_t time);

// Modes "INIT_SG", "ClearData_SG", "RESTORE_SG", "ClearPointers_SG" (any other does nothing);
// `second` ("T=0", "StartUp" or another text) matters for "INIT_SG" and "ClearData_SG".
void Taster_SignalGraph_Clear(const std::string& mode, const std::string& second);

// After the Signal Graph Manager refilled the list (old list in T_SigGraph_SigIDX_Old): moves each
// recorded column to the signal's new position; a signal new to the list gets "N" in every row.
void Taster_SignalGraph_ExitDialogWithNewSigIDX();

// Sets globSigGraphRangeFrom and globSigGraphRangeTo to the first and last recorded time (the
// oldest time of a wrapped ring rounded up to a multiple of 5); -1 and -1 when nothing is recorded.
void Taster_SignalGraph_RangeClocks();

// Start state of the bookkeeping and view values (tests).
void resetHistoryRing();

}  // namespace kel
