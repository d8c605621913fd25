// The clocks at a clock dialog's opening (dialog/clock_opening_state.h).
#include "dialog/clock_opening_state.h"

#include <utility>

#include "core/tables_design.h"
#include "dialog/dialog_snapshots.h"

namespace kel {
namespace {

// Copies the clock records and module clocks when a clock dialog loads and later compares the copy
// with the same data read afresh. Both sides come from currentState, so plain list comparison is
// enough. Loading in a mode outside kClockModes drops any earlier copy.
constexpr const char* kClockModes[] = {"Canvas_TimeTable", "Canvas_MainModule",
                                       "Canvas_SubModuleProp", "Canvas_ModuleClocksReview"};

ClockOpeningState currentState() {
  ClockOpeningState state;
  state.taken = true;
  // Covers every slot up to the capacity, used or not, so this list keeps its length when clocks
  // are added or removed.
  for (std::int64_t clock = 1; clock <= T_Clock.capacity(); ++clock)
    state.clocks.push_back(fn_DlgSnapshot_Clock(static_cast<std::int16_t>(clock)));
  // Runs only to the current count, so a module added meanwhile lengthens the list and counts as a
  // difference.
  for (std::int32_t module = 1; module <= T_Module.cur; ++module)
    state.modules.push_back(T_Module.isLive(module) ? std::as_const(T_Module)[module].ID_T_Clock
                                                    : std::int16_t{0});
  return state;
}

// Whether dialog mode `mode` is one that changes clocks while it is open.
bool isClockMode(const std::string& mode) {
  for (const char* word : kClockModes)
    if (mode == word) return true;
  return false;
}

}  // namespace

void ClockOpeningState_Take(const std::string& mode) {
  if (isClockMode(mode)) {
    globClockOpeningState = currentState();
  } else {
    ClockOpeningState_Clear();
  }
}

bool ClockOpeningState_Differs() {
  if (!globClockOpeningState.taken) return false;
  const ClockOpeningState now = currentState();
  return now.clocks != globClockOpeningState.clocks || now.modules != globClockOpeningState.modules;
}

void ClockOpeningState_Clear() { globClockOpeningState = {}; }

}  // namespace kel
