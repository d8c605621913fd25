// The clocks of the modules: the review of which modules run on which clock, with each clock's
// edges drawn on one time axis (the canvas pop-up's "Module Clocks Review..."), and "Set Selected
// Clock" of the module dialogs, which gives a module (and the modules nested in it) another clock.
#pragma once

#include <cstdint>
#include <string>

namespace kel::platform {
class ListBox;
}

namespace kel {

// The active clocks as the clock lists show them, one row "system clock, period, name" per live
// clock record in Clock ID order, the row's item data its Clock ID.
void fillClockRows(platform::ListBox& list);
// A row of those lists cut at its first two commas (a name with commas stays whole), trimmed.
struct ClockRow {
  std::string systemClock;
  std::string period;
  std::string name;
};
ClockRow splitClockRow(const std::string& row);

// Opens and fills the review: one row per clock that some module uses, the main module's first.
void Taster_mnu_PM_Canvas_ModuleClocksReview();
// Creates the controls of review row `row`, `pitch` x `row` twips below row 0, and makes the
// window and its frame one pitch taller.
void Taster_mnu_PM_Canvas_ModuleClocksReview_LoadNew(std::int32_t row, std::int32_t pitch);

}  // namespace kel
