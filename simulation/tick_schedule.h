// Change-driven scheduling of the clock tick within one run (Simulacija_Running): which objects
// may see inputs different from those of their last evaluation ("dirty"), and which signals must
// be propagated again because their driving object was evaluated since. The tick
// (simulation/clock_tick.cpp) leaves out an object or a signal only where the text engine would
// compute exactly what is already there, so every state text stays as it would be.
//
// Everything is dirty at the start of a run and after a preparation; outside a run (a tick called
// on its own) nothing is left out. Changes are reported by the writers of signal values within a
// tick: the propagation, the bus merge and resolution, and the tick's own "X" and "Z" steps.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kel {

struct TickSchedule {
  bool inRun = false;  // between the start and the end of a run
  bool fresh = true;   // everything dirty: the first tick of a run or after a preparation
  std::int32_t objectCount = 0;
  std::int32_t signalCount = 0;
  // Per object: its inputs may differ from its last evaluation (1).
  std::vector<std::uint8_t> dirty;
  // Per object: counts the evaluations run; per signal: that count of its driving object when the
  // signal was last propagated from it.
  std::vector<std::uint32_t> evaluations;
  std::vector<std::uint32_t> propagatedAt;
  // The objects reading each signal's value (a BUS member's readers are listed under its BUS):
  // readers[readerFrom[s] .. readerFrom[s + 1]).
  std::vector<std::int32_t> readerFrom;
  std::vector<std::int32_t> readers;
  // The BUS signals the tri-state resolution writes, and their values before it (scratch).
  std::vector<std::int32_t> resolvedBuses;
  std::vector<std::string> busValuesBefore;
  // Signals of a feedback group (set to "X" after every tick).
  std::vector<std::int32_t> groupSignals;
  // Per Ts_NSP row: every signal of the level is a plain object output (no clone, part-clone,
  // BUS, BUS member or feedback-group signal) and neither it nor a neighbouring level is passed
  // again for clones and buses, so that propagating it only copies unchanged outputs when none of
  // its objects was evaluated.
  std::vector<std::uint8_t> plainLevel;
};

inline TickSchedule globTickSchedule;

// Start and end of a run: Simulacija_Running calls them around its ticks.
void TickSchedule_BeginRun();
void TickSchedule_EndRun();
// Builds the reader lists and level marks from the preparation's tables and marks everything
// dirty.
void TickSchedule_Build();

// Whether objects and signals may be left out in this tick.
inline bool TickSchedule_Skipping() { return globTickSchedule.inRun && !globTickSchedule.fresh; }

// The value of signal `s` has changed: its readers become dirty.
inline void TickSchedule_SignalChanged(std::int32_t s) {
  TickSchedule& t = globTickSchedule;
  if (s <= 0 || s > t.signalCount) return;
  const auto from = static_cast<std::size_t>(t.readerFrom[static_cast<std::size_t>(s)]);
  const auto to = static_cast<std::size_t>(t.readerFrom[static_cast<std::size_t>(s) + 1]);
  for (std::size_t i = from; i < to; ++i) t.dirty[static_cast<std::size_t>(t.readers[i])] = 1;
}

// Start state (tests and New Project).
void resetTickSchedule();

}  // namespace kel
