// The module clocks (modules/module_clocks.h): the review's frame as designed, its opener that
// loads one row per clock in use and draws each clock's edges as tick marks on the shared time
// axis, the sub-module list of a chosen module, and "Set Selected Clock" of the module dialogs.
#include "modules/module_clocks.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/numbers.h"
#include "core/tables_design.h"
#include "core/textlines.h"
#include "dialog/dialog_values.h"
#include "dialog/frame_design.h"
#include "dialog/frm_dialog.h"
#include "platform/rounding.h"
#include "render/module_path.h"
#include "simulation/evaluation.h"

namespace kel {
namespace {

using platform::Twips;

// Clock IDs run from 1 to this number. It also sizes the state array of the review, which has one
// more element so that an ID can be its own index.
constexpr int kClocks = 32;
constexpr Twips kRowPitch = 270;
constexpr Twips kAxisStart = 3120;  // MCR_Y(0): time 0
constexpr Twips kAxisEnd = 6120;    // MCR_Y(1): the time shown in lblPom(34)
constexpr Twips kAxisLength = 3000;
// Measured from kAxisStart, so the last place a mark may show is 3120 + 3120 = 6240, which is 120
// twips past the line at kAxisEnd and still on the base line.
constexpr Twips kMarkReach = 3120;  // marks further right than this from the axis start hide
constexpr Twips kBaseLineY = 885;   // row 0's base line
// Has to stay above kMostMarks, or the marks of one row would take over elements of the next. Row
// 1 starts at element 200 and can use at most 200 to 394.
constexpr int kMarksPerRow = 200;   // element stride of shpMCRClkPick between rows
constexpr int kMostMarks = 195;
constexpr Twips kReviewTopFor32 = 180;
constexpr platform::Rgb kMarkColour = platform::rgb(0, 0, 128);

// Clock state of the review: not used, used by some module, the main module's clock.
enum ClockState : int { kUnused = 0, kUsed = 1, kMainClock = 2 };

// A clock's period in time units: its system clock's step times its own count.
double periodOf(std::int32_t clock) {
  // The period is a product: a system clock step of 2 and a count of 5 give 10. When the record
  // names no system clock inside the table, the step stays 1 and the count alone is the period.
  const ClockRecord& record = std::as_const(T_Clock)[clock];
  double step = 1;
  if (T_SysClock.inRange(record.ID_T_SysClock))
    step = std::as_const(T_SysClock)[record.ID_T_SysClock].SysClock;
  return step * record.Clock;
}
// The period the axis works with: a damaged file may hold a period below 1, which counts as 1
// so that the axis never divides by zero.
double axisPeriod(double period) { return std::max(period, 1.0); }

// The modules in use whose parent passes `parentFits` and whose clock is `clock`, added to `list`
// (name, item data = the module).
template <typename ParentFits>
void listModules(platform::ComboBox& list, std::int32_t clock, ParentFits parentFits) {
  // The entries are gathered first and handed over in one call. The callers' lists are sorted, so
  // an entry's position says nothing about its module and only the item data identifies it.
  std::vector<std::pair<std::string, std::int32_t>> items;
  for (std::int32_t module = 1; module <= T_Module.cur; ++module) {
    if (!T_Module.isLive(module)) continue;
    const ModuleRecord& record = std::as_const(T_Module)[module];
    if (record.ID_T_Clock == clock && parentFits(record.ID_T_Module))
      items.emplace_back(record.Naziv, module);
  }
  if (!items.empty()) list.addItems(std::move(items));
}

// The tick marks of review row `row` for period `period` on an axis of `span` time units, the
// largest period drawn `largest` and the spacing factor `k`.
void drawMarks(FrmDialog& window, int row, double period, double largest, double span, int k) {
  // The first element of the row must be loaded already, because its top is the height at which
  // the whole row is drawn.
  const int first = row * kMarksPerRow;
  platform::Shape& firstMark = window.shpMCRClkPick[first];
  const double p = axisPeriod(period);
  // A period that was left out of the choice of `largest` gets no marks at all. Its first mark is
  // hidden because the row's creation made it visible.
  if (p > largest) {
    firstMark.setVisible(false);
    return;
  }
  // With a span of 40 and a period of 10 there are 4 marks, 3000 / 4 = 750 twips apart, at 3870,
  // 4620, 5370 and 6120. The review keeps the span within 40 of its smallest period, so the cap on
  // the count is only a backstop.
  const int count = std::min(intFloor(span / p), kMostMarks);
  const double step = roundHalfEven(kAxisLength / (span / p));
  for (int mark = 1; mark <= count; ++mark) {
    const int element = first + mark - 1;
    // Marks after the first are created on demand, and an element that is loaded already is moved
    // instead of being loaded a second time.
    if (!window.shpMCRClkPick.loaded(element)) window.shpMCRClkPick.load(element);
    platform::Shape& shape = window.shpMCRClkPick[element];
    // The factor k stretches the spacing. With a span of 40, a period of 1 and k = 2 the step is
    // 75 twips and the marks stand 150 apart: mark 20 falls on 6120, mark 21 on 6270 is beyond the
    // reach and is hidden.
    const double left = mark * step * k + kAxisStart;
    shape.move(left, firstMark.top());
    shape.setVisible(left <= kAxisStart + kMarkReach);
    shape.zOrder(0);
  }
}

}  // namespace

// The text built here is what splitClockRow takes apart again, so the order of the fields and the
// commas between them must change in both places together.
void fillClockRows(platform::ListBox& list) {
  list.clear();
  for (std::int16_t clock = 1; clock <= kClocks; ++clock) {
    if (!T_Clock.isLive(clock)) continue;
    const ClockRecord& r = std::as_const(T_Clock)[clock];
    list.addItem(std::to_string(r.ID_T_SysClock) + ", " + std::to_string(r.Clock) + ", " + r.Naziv);
    // The Clock ID goes to the last row, which takes for granted that addItem appends. Dead
    // records are skipped, so a row's position can differ from its ID.
    list.setItemData(list.listCount() - 1, clock);
  }
}

ClockRow splitClockRow(const std::string& row) {
  const std::size_t first = row.find(',');
  // The second search runs only after a first comma was found. "1, 10, CLK, fast" is cut into "1",
  // "10" and "CLK, fast".
  const std::size_t second = first == std::string::npos ? first : row.find(',', first + 1);
  ClockRow fields;
  fields.systemClock = trimBlanks(row.substr(0, first));
  // Without a second comma the length is far larger than the text, and substr then takes
  // everything up to the end. Fields that the row lacks stay empty.
  if (first != std::string::npos)
    fields.period = trimBlanks(row.substr(first + 1, second - first - 1));
  if (second != std::string::npos) fields.name = trimBlanks(row.substr(second + 1));
  return fields;
}

// Sets up row 0 only. The further rows are loaded from these elements and take their vertical
// place from them, so moving a control here moves its whole column.
void FrmDialog::designModuleClocksFrame() {
  placeControls({
      {lblMCR[0], 240, 360, 1200, 240},
      {lblMCR[1], 720, 360, 1200, 240},
      {lblMCR[2], 6480, 360, 1200, 240},
      {lblMCR[3], kAxisStart - 60, 360, 300, 240},
      {lblPom[34], kAxisEnd - 900, 360, 960, 240},
      {txtMCRClock[0], 240, 600, 495, 315},
      {cmbModules[0], 720, 600, 2295, 315},
      {cmbSubModules[0], 6480, 600, 2295, 315},
      {shpMCRClkPick[0], kAxisStart, 660, 75, 240},
  });
  frmModuleClocks.setCaption(" Module Clocks Review ");
  const char* captions[] = {"Clock", "Modules", "SubModules", "0"};
  for (int label = 0; label <= 3; ++label) lblMCR[label].setCaption(captions[label]);
  lblPom[34].setAlignment(platform::kAlignRight);
  txtMCRClock[0].setLocked(true);
  txtMCRClock[0].setAlignment(platform::kAlignRight);
  for (platform::ComboBox* list : {&cmbModules[0], &cmbSubModules[0]}) {
    list->setStyle(2);
    list->setSorted(true);
  }
  MCR_X[0].setEnds(kAxisStart, kBaseLineY, 6360, kBaseLineY);
  // Both vertical lines end at row 0's base line for now; each added row pulls their lower ends
  // down.
  MCR_Y[0].setEnds(kAxisStart, 600, kAxisStart, kBaseLineY);
  MCR_Y[1].setEnds(kAxisEnd, 600, kAxisEnd, kBaseLineY);
  shpMCRClkPick[0].setFillStyle(0);
  shpMCRClkPick[0].setFillColor(kMarkColour);
  shpMCRClkPick[0].setBorderColor(kMarkColour);
  cmbModules.click.connect([this](int index) { cmbModules_Click(index); });
  cmdSetClockMM.click.connect([this] { cmdSetClockMM_Click(); });
}

void FrmDialog::cmbModules_Click(int index) {
  guarded("cmbModules_Click[frmDialog]", [&] {
    platform::ComboBox& subModules = cmbSubModules[index];
    subModules.clear();
    const platform::ComboBox& modules = cmbModules[index];
    if (modules.listIndex() < 0) return;
    const std::int32_t chosen = modules.itemData(modules.listIndex());
    if (!T_Module.isLive(chosen)) return;
    const std::int32_t clock = std::as_const(T_Module)[chosen].ID_T_Clock;
    // Only nested modules on the same clock as the chosen one are listed. The test for a parent
    // above 1 leaves the list empty for the main module, whose direct children are entries of the
    // module lists themselves.
    listModules(subModules, clock,
                [chosen](std::int32_t parent) { return parent == chosen && parent > 1; });
    if (subModules.listCount() > 0) subModules.setListIndex(0);
  });
}

void Taster_mnu_PM_Canvas_ModuleClocksReview_LoadNew(std::int32_t row, std::int32_t pitch) {
  guarded("Taster_mnu_PM_Canvas_ModuleClocksReview_LoadNew", [&] {
    FrmDialog& window = frmDialog.get();
    // Offsets are counted from row 0 and not from the row before: row 3 at a pitch of 270 lies 810
    // twips below it.
    const Twips down = static_cast<Twips>(row) * pitch;
    auto place = [&](auto& array, int element) {
      auto& control = array.load(element);
      control.setTop(array[0].top() + down);
      control.setVisible(true);
      control.zOrder(0);
    };
    place(window.txtMCRClock, row);
    place(window.cmbModules, row);
    place(window.cmbSubModules, row);
    place(window.shpMCRClkPick, row * kMarksPerRow);
    platform::Line& base = window.MCR_X.load(row);
    const platform::Line& base0 = window.MCR_X[0];
    base.setEnds(base0.x1(), base0.y1() + down, base0.x2(), base0.y2() + down);
    base.setVisible(true);
    base.zOrder(0);
    // The vertical lines end at the base line of the row just added, so rows have to be added in
    // ascending order for the axis to reach the lowest one.
    for (int end = 0; end <= 1; ++end) window.MCR_Y[end].setY2(base.y2());
    // The height grows with each call, whatever the row number, so a row must be added once only.
    window.setHeight(window.height() + pitch);
    window.frmModuleClocks.setHeight(window.frmModuleClocks.height() + pitch);
  });
}

void Taster_mnu_PM_Canvas_ModuleClocksReview() {
  std::string step = "[1]";
  guarded("Taster_mnu_PM_Canvas_ModuleClocksReview", step, [&] {
    globDialogMode = "Canvas_ModuleClocksReview";
    FrmDialog& window = frmDialog.get();
    ShowDialogWindow();

    step = "[2]";
    std::array<int, kClocks + 1> state{};
    for (std::int32_t module = 1; module <= T_Module.cur; ++module) {
      if (!T_Module.isLive(module)) continue;
      const std::int16_t clock = std::as_const(T_Module)[module].ID_T_Clock;
      // The range test comes first because the clock number is used as an array index; a module
      // without a valid, live clock simply doesn't count.
      if (clock >= 1 && clock <= kClocks && T_Clock.isLive(clock)) state[clock] = kUsed;
    }
    // Counted before the main module's clock gets its own state, so that this clock is included in
    // the number of rows.
    const int rows = static_cast<int>(std::count(state.begin(), state.end(), kUsed));
    if (rows == 0 || !T_Module.isLive(1)) return;
    const std::int16_t mainClock = std::as_const(T_Module)[1].ID_T_Clock;
    if (mainClock < 1 || mainClock > kClocks || state[mainClock] != kUsed) return;
    // The different state keeps the main clock out of the later loop over the other clocks; it
    // already has row 0.
    state[mainClock] = kMainClock;

    step = "[3]";
    for (int row = 1; row < rows; ++row)
      Taster_mnu_PM_Canvas_ModuleClocksReview_LoadNew(row, kRowPitch);
    // From 29 to 31 rows the window moves up one pitch for each row beyond 28, so 30 rows move it
    // by 540 twips. A full set of 32 gets a fixed top instead.
    if (rows >= 29 && rows <= 31) window.setTop(window.top() - (rows - 28) * kRowPitch);
    if (rows == kClocks) window.setTop(kReviewTopFor32);

    step = "[4]";
    std::vector<double> periods;
    // The index in `periods` is the row number, which is why the main clock goes in first and the
    // others follow in the order in which their rows are filled.
    periods.push_back(periodOf(mainClock));
    window.txtMCRClock[0].setText(systemNumberToText(periods[0]));
    listModules(window.cmbModules[0], mainClock,
                [](std::int32_t parent) { return parent == 0 || parent == 1; });
    // The list is sorted, so the main module's entry has to be looked up by its item data.
    for (int entry = 0; entry < window.cmbModules[0].listCount(); ++entry)
      if (window.cmbModules[0].itemData(entry) == 1) window.cmbModules[0].setListIndex(entry);

    step = "[5]";
    for (std::int32_t clock = 1; clock <= kClocks; ++clock) {
      if (state[clock] != kUsed) continue;
      // Taken before the push, so it is the number of the next free row.
      const int row = static_cast<int>(periods.size());
      periods.push_back(periodOf(clock));
      window.txtMCRClock[row].setText(systemNumberToText(periods.back()));
      platform::ComboBox& modules = window.cmbModules[row];
      // Only direct children of the main module are listed. A clock used just by deeper modules
      // still has its row, but with an empty list, so the selection below needs its test.
      listModules(modules, clock, [](std::int32_t parent) { return parent == 1; });
      if (modules.listCount() > 0) modules.setListIndex(0);
    }

    step = "[6]";
    // Periods over 20 times the smallest don't stretch the axis, as the marks of the fast clocks
    // would be squeezed together. With periods 1, 20 and 50 the largest drawn is 20, and the row
    // for 50 stays without marks.
    const double smallest = axisPeriod(*std::min_element(periods.begin(), periods.end()));
    double largest = smallest;
    for (double period : periods)
      if (axisPeriod(period) <= 20 * smallest) largest = std::max(largest, axisPeriod(period));
    const double span = 2 * largest;
    // With a ratio of 4 this gives floor(1.3) = 1, with 11 it gives 2, and with the highest
    // possible ratio, 20, floor(2.9) = 2. The caption at the axis end is therefore the span
    // divided by k: 40 / 2 = 20.
    const int k = intFloor((largest / smallest - 1) / 10 + 1);
    for (int row = 0; row < rows; ++row) drawMarks(window, row, periods[row], largest, span, k);
    window.lblPom[34].setCaption(systemNumberToText(roundHalfEven(span / k * 100) / 100.0));
  });
}

void FrmDialog::cmdSetClockMM_Click() {
  std::string step = "[1]";
  guarded("cmdSetClockMM_Click[frmDialog]", step, [&] {
    if (SysClock_NumOfClk != 0) return;
    globProjectChanged = -1;
    const int selected = lstTimeTableMM.listIndex();
    const std::string row = lstTimeTableMM.list(selected);
    // A blank row ends the handler before any text field or module record is touched.
    if (trimBlanks(row).empty()) return;

    step = "[2]";
    const ClockRow fields = splitClockRow(row);
    const std::int32_t clock = lstTimeTableMM.itemData(selected);
    txtMMClock[0].setText(std::to_string(clock));
    txtMMClock[1].setText(fields.name);
    txtMMClock[2].setText(fields.systemClock);
    txtMMClock[3].setText(fields.period);

    step = "[3]";
    // In a dialog mode that matches neither branch this stays 0, so a real Clock ID counts as a
    // change and the fields turn bold.
    std::int32_t old = 0;
    if (globDialogMode == "Canvas_SubModuleProp") {
      const std::int32_t shown = globMMModuleIDX;
      if (!T_Module.isLive(shown)) return;
      old = std::as_const(T_Module)[shown].ID_T_Clock;
      T_Module[shown].ID_T_Clock = static_cast<std::int16_t>(clock);
      for (std::int32_t module = 1; module <= T_Module.cur; ++module) {
        // The main module and its direct children can't be nested in the shown module, so they are
        // passed over before the parent lookup.
        if (!T_Module.isLive(module) || std::as_const(T_Module)[module].ID_T_Module <= 1) continue;
        if (fn_ParentModuleName(static_cast<std::int16_t>(module)) == shown)
          T_Module[module].ID_T_Clock = static_cast<std::int16_t>(clock);
      }
    } else if (globDialogMode == "Canvas_MainModule") {
      if (!T_Module.isLive(1)) return;
      old = std::as_const(T_Module)[1].ID_T_Clock;
      T_Module[1].ID_T_Clock = static_cast<std::int16_t>(clock);
    }
    if (clock != old)
      for (int field = 0; field <= 3; ++field) txtMMClock[field].setFontBold(true);
  });
}

}  // namespace kel
