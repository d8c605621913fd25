// The Signal Graph Manager and the Trigger Manager: two modes of the dialog window
// ("ListOfSignals_SignalGraph", "ListOfSignals_Triggers") that share one frame set, a clock list
// with its clock picker and a signal list with the module, sub-module and signal pickers; the
// Trigger Manager adds an event picker with a value box. The user edits the lists on screen only;
// OK writes the graph lists (T_SigGraph_ClockIDX, T_SigGraph_SigIDX) or the trigger records
// (T_TriggClk, T_Trigg), Cancel drops them. The simulation toolbar opens them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kel {

// Limits of the lists.
inline constexpr int kGraphSignalRows = 24;
inline constexpr int kTriggerRows = 16;
inline constexpr int kClockRows = 32;

// What a trigger row stands for, kept beside the row (its item data holds the signal): the event
// code and the normalised value of codes 81 and 82. The OK builds T_Trigg from these, so a signal
// name holding "[" or "'" cannot hide the row's event. One entry per row of lstPCList(1), in row
// order, while the Trigger Manager is open.
struct TriggerRowData {
  std::int16_t code = 0;
  std::string value;
};
inline std::vector<TriggerRowData> dlgTriggerRows;

// Opens the manager: kind "SignalGraph" or "Triggers" (anything else does nothing).
void Taster_ListsOfSignals(const std::string& kind);

// Fills the event picker for a signal of `width` bits and selects the code globTriggEventID
// (first corrected to 99 when the width does not allow it, or when it is -1).
void Taster_ListsOfSignals_TriggerCombo(std::int16_t width);

// Appends row n of lstPCList(2) (kind "Clock", id a clock) or lstPCList(1) (kind "Signal", id a
// signal); the row's item data is id. Event code 0 gives a Signal Graph Manager row, any other a
// trigger row with that code, name and value (the value normalised to the signal's width for 81
// and 82). Any other kind does nothing.
void Taster_mnu_PM_Signal_TrigSG_FormatList(std::int32_t n, std::int32_t id,
                                            const std::string& kind, std::int16_t eventCode,
                                            const std::string& eventName,
                                            const std::string& eventValue);

// The typed hexadecimal `value` as compared for a signal of `width` bits: only the lowest width
// bits kept, upper case, exactly (width + 3) / 4 digits ("" on 8 bits gives "00").
std::string TrigSG_NormalisedValue(const std::string& value, std::int32_t width);

// Readers of a trigger row's text: the event code (-1 when the row has none) and the value of a
// value event ("" when it has none).
std::int32_t fn_TrigSG_Triggers_EventID(const std::string& row);
std::string fn_TrigSG_Triggers_EventValue(const std::string& row);

// The OK steps of the two modes, run by the dialog window's OK.
void OKButton_ListOfSignals_SignalGraph();
void OKButton_ListOfSignals_Triggers();

// Start state of the values above.
void resetSignalListsValues();

}  // namespace kel
