// Triggers: a trigger watches one signal for an event (an edge, going to or leaving "Z", "X" or a
// given value, any change) and stops a simulation run when it happens. The clock tick
// (simulation/clock_tick.h) checks them after every tick at a time above 0 and leaves the event
// code in globTriggFiredEvent; the run loop (simulation/run_control.h) stops on it. The trigger
// records themselves are T_Trigg (core/tables_signals.h), defined in the trigger manager.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kel {

// The event code of the trigger that fired in the last tick; 0 when none.
inline std::int16_t globTriggFiredEvent = 0;
// The signal of the trigger that fired last; read by the run loop for its message.
inline std::int32_t globTriggFiredSignal = 0;
// 0 at program start; -1 once the previous states have been stored (never reset afterwards).
inline std::int16_t globTriggPrevStateSet = 0;
// The event code last chosen in the Trigger Manager's event picker, kept for the whole run of the
// program: -1 from the start-up, then the chosen code.
inline std::int16_t globTriggEventID = 0;
// -1 (start-up value): a fired trigger stops a run.
inline std::int16_t globTriggersEnabled = -1;

// The name of each event code: globTriggEventNames[code - 1] (empty for codes without a name).
extern const std::array<std::string, 99> globTriggEventNames;

// Checks every live trigger against its signal's PrevState and current Stanje (record order; the
// first that fires wins and sets globTriggFiredSignal), then stores every trigger's current value
// as its PrevState. Returns the event code of the trigger that fired, 0 when none.
std::int16_t fn_SimulacijaTriggers();

// Sets globTriggPrevStateSet to -1 and copies the current Stanje of each live trigger's signal
// into its PrevState.
void Set_TriggersPrevState();

// Whether a trigger with `eventCode` fires for a signal of `width` bits going from `prev` to `cur`
// (`value`: the compared value of codes 81 and 82).
bool fn_TriggerFires(std::int16_t eventCode, std::int32_t width, const std::string& prev,
                     const std::string& cur, const std::string& value);

// The hexadecimal `value` (either case; other characters are skipped) as a value of `width` bits:
// cut to its lowest `width` bits or filled with leading zeros, in upper case with as many digits
// as the width needs. The Trigger Manager stores a typed value in this form.
std::string fn_TriggerValueOfWidth(const std::string& value, std::int32_t width);

// Brings the event value of every live trigger on `signal` that is no value of the signal's width
// to that width (after the width changed), so that it stays a value the signal can hold.
void Trigg_FitToSignalWidth(std::int32_t signal);

// Start state of the trigger globals (tests and program start).
void resetTriggerValues();

}  // namespace kel
