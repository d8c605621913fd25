// The simulation preparation: turns the design held in the record tables into the evaluation
// order that the clock tick walks. It levels objects and signals, marks inter-clock objects,
// fills the object, signal, clone, part-clone and bus lists, gives undriven signals and input
// ports their start values, hands unlevelled loops to the feedback groups
// (simulation/feedback_groups.h) and has the lists ordered (simulation/evaluation_order.h).
// Called by the refresh (codes beginning "Prep") and by the clock tick at time 0.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/records.h"
#include "core/tables_signals.h"

namespace kel {

// ---------------------------------------------------------------------------------------------
// Results of the preparation.

// -1 when the last preparation gave up at the pass limit; 0 otherwise.
inline std::int16_t globSimulPrepFailed = 0;
// The note of a preparation that gave up at the pass limit, its two sentences joined by
// `between`: in Serbian with three blanks the line it appends to the simulation message box, or
// its English twin.
std::string Simulacija_PassLimitText(bool english, const std::string& between);

// The live BUS signals (Ts_BUS) and those of them that are not linked to an outer bus, the roots
// of the bus trees (Ts_ROOT), in index order; entries 1.._cur. Read by the bus resolution and the
// clock tick.
inline LazyArray<std::int32_t, 131073> Ts_BUS;
inline std::int32_t Ts_BUS_cur = 0;
inline LazyArray<std::int32_t, 131073> Ts_ROOT;
inline std::int32_t Ts_ROOT_cur = 0;
// The bus resolution names the root list Ts_ROOTs.
inline auto& Ts_ROOTs = Ts_ROOT;
inline auto& Ts_ROOTs_cur = Ts_ROOT_cur;

// ---------------------------------------------------------------------------------------------
// The simulation message box (TextMsgSimul of the editor window). Its text is held here so that
// the engine can write it before the window exists; the window shows it and is told of every
// change through its window services (core/window_services.h).

inline std::string globTextMsgSimul;
// Appends `text` and a line break (CR LF) to the box; a box holding more than 14000 characters is
// emptied first.
void GraphEdit_Poruka(const std::string& text);

// ---------------------------------------------------------------------------------------------
// Procedures.

// Prepares the simulation (no arguments, no result); see the file comment.
void Simulacija_Priprema();
// Spreads level `level` just given to `signal` to its clones, its part-clones (once their last
// source has a level) and its bus (once its last member has a level), with clone depth `depth`.
void Simulacija_Priprema_CloneSignali_PlusBus(std::int32_t signal, std::int16_t level,
                                              std::int16_t depth);

// The value the preparation starts `signal` with when nothing drives it: an IN port keeps a value
// of its own and a signal of kind -5 its value, any other takes "Z" (or "X" in the undriven-signal
// mode 0).
std::string Simulacija_UndrivenStartValue(const SignalRecord& signal);

// Restores the globals of this file and of the evaluation order to the start state (tests and
// New Project).
void resetPreparation();

}  // namespace kel
