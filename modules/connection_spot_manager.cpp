// The connection spot ID manager (modules/connection_spot_manager.h): the design of its frame,
// its opening, the listing and paging of the spot rows, and the spot ID editor's Set Unique and
// Apply.
#include "modules/connection_spot_manager.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/textlines.h"
#include "dialog/connection_spot_ids.h"
#include "dialog/dialog_snapshots.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "modules/connection_spot_table.h"
#include "platform/rounding.h"
#include "platform/services.h"

namespace kel {
namespace {

using platform::Twips;

constexpr char kMode[] = "NonPortModConnSpotIDs";
constexpr char kCaption[] = " NonPort Module Connection Spot IDs Dialog Box";
constexpr char kBoxTitle[] = "NonPort Module Connection Spot IDs";
// Names the columns in the order in which fn_Tp_ConnSpotIDs_String joins them; a change to one
// needs the same change in the other.
constexpr char kHeader[] =
    "Connection Spot ID,  Signal Name (Signal Index),  Number of Bits,  SubModule Title "
    "(SubModule Name)";
constexpr char kRowGap[] = ",       ";
constexpr char kLineBreak[] = "\r\n";
constexpr const char* kTypeCaptions[] = {"Input", "Output", "Input/Output"};
constexpr char kNoType[] = "---";

// The buttons of cmdNPMConnSpotID, the editor's fields and the options' indexes.
enum Button { kNextPage = 0, kPreviousPage = 1, kSetUnique = 2, kApply = 3 };
enum Field { kSignalField = 0, kSpotField = 1 };
// The first two values are compared directly with the SpotType of a table row. kInputOutput is a
// choice of the list only and accepts both.
enum SpotKind { kInput = 0, kOutput = 1, kInputOutput = 2 };

constexpr BilingualText kNoUniqueID = {
    "There is not any unique 'NonPort Module Connection Spot ID'.",
    "Ne postoji nijedan jedinstven 'NonPort Module Connection Spot ID'."};
constexpr BilingualText kOutOfScope = {
    "'NonPort Module Connection Spot ID' is out of scope (from 1 to ",
    "'NonPort Module Connection Spot ID' je van opsega (od 1 do "};
constexpr BilingualText kOutOfScopeTail = {"). Please, try again.", "). Molim, pokusajte ponovo."};
constexpr BilingualText kNotUnique = {
    "'NonPort Module Connection Spot ID' value is NOT unique. Please, try again.",
    "Vrednost 'NonPort Module Connection Spot ID' NIJE jedinstvena. Molim, pokusajte ponovo."};
constexpr BilingualText kNoSignalHead = {"The Signal with index ", "Signal sa indeksom "};
constexpr BilingualText kNoSignalTail = {" does not exist. Please, try again.",
                                         " ne postoji. Molim, pokusajte ponovo."};
constexpr BilingualText kWrongTypeHead = {"The Signal does not match selected 'Spot Type' (",
                                          "Signal ne odgovara izabranom 'Spot Type' ("};
constexpr BilingualText kWrongTypeTail = {"). Please, try again.", "). Molim, pokusajte ponovo."};

// The frame's design: captions and places (twips, inside frmNPMConnSpotID and its frames).
struct Place {
  Twips left, top, width, height;
};
constexpr Place kModuleCaption = {240, 330, 1500, 255};
constexpr Place kModuleName = {1800, 330, 7300, 255};
constexpr Place kTypeFrame = {240, 660, 3480, 600};
constexpr Place kShowFrame = {3840, 660, 2400, 600};
constexpr Place kSortFrame = {6360, 660, 2740, 600};
constexpr Place kTypeShown = {240, 1380, 3000, 255};
constexpr Place kPageShown = {4200, 1380, 1700, 255};  // beside the page buttons
constexpr Place kHeaderPlace = {240, 1680, 8860, 255};
constexpr Place kList = {240, 1950, 8860, 3210};
constexpr Place kEditorFrame = {240, 5280, 4680, 960};
// The indexes are what the click handlers receive and store as modes: Show 1 limits the list to
// rows with an ID, Sort 0 orders it by Spot ID. They cannot be renumbered for the layout alone.
constexpr struct OptionDesign {
  int index;
  const char* caption;
  Twips left, width;
} kTypeOptions[] = {{0, "Input", 120, 900},
                    {1, "Output", 1080, 1000},
                    {2, "Input/Output", 2100, 1300}},
  kShowOptions[] = {{0, "ALL", 120, 900}, {1, "Allocated ", 1080, 1200}},
  kSortOptions[] = {{0, "Spot ID", 120, 1200}, {1, "Signal ID", 1380, 1260}};
constexpr struct ButtonDesign {
  int index;
  const char* caption;
  Twips left, top, width;
} kButtons[] = {
    {kNextPage, "Next Page", 7620, 1290, 1480},
    {kPreviousPage, "Previous Page", 6060, 1290, 1480},
    {kSetUnique, "Set Unique", 5160, 5640, 1440},
    {kApply, "Apply", 6720, 5640, 1440},
};
constexpr Twips kButtonHeight = 375;
constexpr struct FieldDesign {
  int index;
  const char* caption;
  Twips captionLeft, captionWidth, fieldLeft;
} kFields[] = {{kSignalField, "Signal ID:", 120, 900, 1020},
               {kSpotField, "Spot ID:", 2340, 780, 3120}};
constexpr Twips kFieldWidth = 1200;
constexpr int kFieldDigits = 5;

FrmDialog& window() { return frmDialog.get(); }

void message(const std::string& english, const std::string& serbian) {
  GMsgBox(english, serbian, platform::kOkOnly + platform::kIconCritical, kBoxTitle);
}

// A field's text read as a number: blanks trimmed, rounded to a whole number; 0 when it holds
// none.
std::int64_t fieldNumber(const std::string& text) {
  const std::string trimmed = trimBlanks(text);
  if (trimmed.empty()) return 0;
  char* end = nullptr;
  // Reads the leading number and ignores what follows it, so "12ab" gives 12 and "abc" gives 0.
  // Callers treat 0 as an empty field.
  const double value = std::strtod(trimmed.c_str(), &end);
  // The bound keeps finite results within 32 bits, which the callers' casts to int32_t rely on;
  // "2000000000" is therefore read as 0.
  if (end == trimmed.c_str() || value > 1e9 || value < -1e9) return 0;
  return roundHalfEven(value);
}

// The range is tested first, so isLive is asked only about indexes from 1 to T_Signal_cur. Takes
// the wide type so that a typed number can be tested before it is narrowed.
bool signalLive(std::int64_t s) { return s >= 1 && s <= T_Signal_cur && T_Signal.isLive(s); }

// The manager works on column 1 of the table throughout, and pageCount reads element 1 of the
// counters to match.
const ConnSpotEntry& entryAt(std::int32_t row) {
  return std::as_const(Tp_ConnSpotIDs)[row].column[1];
}

// The spot type selected (0 Input, 1 Output, 2 Input/Output).
int selectedType() {
  const FrmDialog& w = window();
  // Falls back to Input when no option is set, so the callers get a usable type in every case.
  for (const int t : {kInput, kOutput, kInputOutput})
    if (w.optNPMConnSpotID_IO[t].value()) return t;
  return kInput;
}

bool qualifies(const ConnSpotEntry& e, int type) {
  // Rows that are not marked as belonging to the module are left out whatever their type.
  if (e.InModule != 1) return false;
  return type == kInputOutput ? (e.SpotType == 0 || e.SpotType == 1) : e.SpotType == type;
}

// The rows of spot type `type` in the order the list shows them: with the order "Spot ID" first
// the rows with an ID, then (with "ALL") those without; with "Signal ID" every qualifying row (only
// those with an ID with "Allocated"). Calls take(row) for each until it returns false.
template <class F>
void walkRows(int type, F&& take) {
  // Any mode but 1 shows all rows, including the -1 that stands during the opening.
  const bool all = spotShowMode != 1;
  // One pass over the whole table in its present order. Returns false when take ended the walk, so
  // that a following pass can be left out.
  auto part = [&](auto&& wanted) {
    for (std::int32_t r = 1; r <= kConnSpotRows; ++r) {
      const ConnSpotEntry& e = entryAt(r);
      if (qualifies(e, type) && wanted(e) && !take(r)) return false;
    }
    return true;
  };
  if (spotSortMode == 0) {
    // The return keeps the promise that take is not called again once it has said false; without
    // it a full page would be offered the rows without an ID as well.
    if (!part([](const ConnSpotEntry& e) { return e.SpotID >= 1; })) return;
    if (all) part([](const ConnSpotEntry& e) { return e.SpotID == 0; });
  } else {
    part([all](const ConnSpotEntry& e) { return all || e.SpotID >= 1; });
  }
}

// One page: the text of up to spotPageSize rows after the first `skip` rows, and whether another
// row follows them.
struct Page {
  std::string text;
  int rows = 0;
  bool more = false;
};
// Walks from the first row each time, since the place of a page depends on which rows qualify.
// With 64 rows a page and skip 64, the qualifying rows 1 to 64 are passed over, 65 to 128 become
// text, and a 129th only sets more.
Page collectPage(int type, std::int32_t skip) {
  Page page;
  std::int32_t seen = 0;
  walkRows(type, [&](std::int32_t r) {
    if (seen++ < skip) return true;
    // Tested before the row is added: the row that finds the page full is not shown, it just
    // proves that a next page exists.
    if (page.rows == spotPageSize) {
      page.more = true;
      return false;
    }
    page.text += fn_Tp_ConnSpotIDs_String(r) + kLineBreak;
    ++page.rows;
    return true;
  });
  return page;
}

// The number of pages of the spot type, from the build's counters.
std::int32_t pageCount(int type) {
  const bool allocated = spotShowMode == 1;
  const std::int32_t in = allocated ? Tp_ConnSpotIDs_InSpotCnt[1] : Tp_ConnSpotIDs_InCnt[1];
  const std::int32_t out = allocated ? Tp_ConnSpotIDs_OutSpotCnt[1] : Tp_ConnSpotIDs_OutCnt[1];
  const std::int32_t n = type == kInput ? in : type == kOutput ? out : in + out;
  // Rounds up: 130 rows at 64 a page give 2 full pages and a remainder, so 3. Without rows the
  // result is 0.
  return n / spotPageSize + (n % spotPageSize != 0 ? 1 : 0);
}

void showPageLabel(int type) {
  // spotPageFirst counts rows from 1, so first rows 1, 65 and 129 give pages 1, 2 and 3 at 64 rows
  // a page.
  const std::int32_t page = spotPageFirst / spotPageSize + 1;
  window().lblPom[103].setCaption(std::to_string(page) + "/" + std::to_string(pageCount(type)));
}

void setButton(int button, bool enabled, bool visible) {
  platform::CommandButton& b = window().cmdNPMConnSpotID[button];
  b.setEnabled(enabled);
  b.setVisible(visible);
}

// Selects an option; one already selected gets its click all the same.
void select(platform::ControlArray<platform::OptionButton>& options, int index,
            void (FrmDialog::*click)(int)) {
  // The handler is called directly here because setting a value that is already set brings no
  // click; in the other branch the click comes from the change of the value.
  if (options[index].value()) {
    (window().*click)(index);
  } else {
    options[index].setValue(true);
  }
}

// The opening's first click of an option whose mode value is -1 only records the index.
bool onlyRecorded(std::int16_t& mode, int index) {
  // Lets the opening set the show and sort modes without building the list for each of them. Any
  // later click finds a mode of 0 or 1 and does its full work.
  if (mode != -1) return false;
  mode = static_cast<std::int16_t>(index);
  return true;
}

// The first free record among 1..cur: from there on the defragmentation moves records, 0 when it
// moves none.
template <class Table>
std::int32_t firstFree(const Table& table, std::int32_t cur) {
  // Must run before the defragmentation, while the gaps are still there. With records 1, 2 and 4
  // live and cur 4 it returns 3, the place record 4 will move to.
  for (std::int32_t i = 1; i <= cur; ++i)
    if (!table.isLive(i)) return i;
  return 0;
}
// The snapshots of the records from `from` on emptied: a record moved by the defragmentation
// carries the snapshot of its old place, and must count as changed at OK like any other whose
// place now holds something else than at the opening.
template <class Table>
void markMoved(Table& table, std::int32_t from, std::int32_t cur) {
  if (from == 0) return;
  // cur is the count after packing. In the case of records 1, 2 and 4 it is 3, so just record 3
  // loses its snapshot; records before the first gap keep theirs, as they did not move.
  for (std::int32_t i = from; i <= cur; ++i) table[i].DlgSnapshot.clear();
}

// The module of table index `module` once the defragmentation has packed the live modules in
// their order.
std::int32_t packedModuleIndex(std::int32_t module) {
  // Counts the live modules up to and including this one: with 1, 3 and 4 live, module 4 becomes
  // 3.
  std::int32_t packed = 0;
  for (std::int32_t j = 1; j <= module && j <= T_Module_cur; ++j)
    if (T_Module.isLive(j)) ++packed;
  return packed;
}

// Checks the two fields one after the other and stores nothing until all checks have passed. Then
// the ID goes into the signal and its table row, and the list is rebuilt at the page the user was
// on.
void applySpotID(FrmDialog& w) {
  globProjectChanged = -1;
  const std::int64_t a = fieldNumber(w.txtNPMConnSpotID_Editor[kSignalField].text());
  const std::int64_t b = fieldNumber(w.txtNPMConnSpotID_Editor[kSpotField].text());
  // An empty or zero field ends the Apply without a box.
  if (a < 1 || b < 1) return;
  if (b > kMaxNPMConnSpotID) {
    const std::string limit = std::to_string(kMaxNPMConnSpotID);
    message(kOutOfScope.english + limit + kOutOfScopeTail.english,
            kOutOfScope.serbian + limit + kOutOfScopeTail.serbian);
    return;
  }
  // A number beyond the table becomes one past its last row, so the test for other holders can
  // still run. The unclamped value is kept for the existence test and for the text of its message.
  const auto signal = static_cast<std::int32_t>(std::min<std::int64_t>(a, kConnSpotRows + 1));
  // Comes before the existence test: an ID held elsewhere is reported as not unique even when the
  // signal typed does not exist.
  if (fn_NPMConnSpotID_HeldByOther(signal, static_cast<std::int32_t>(b))) {
    message(kNotUnique.english, kNotUnique.serbian);
    return;
  }
  if (!signalLive(a)) {
    const std::string index = std::to_string(a);
    message(kNoSignalHead.english + index + kNoSignalTail.english,
            kNoSignalHead.serbian + index + kNoSignalTail.serbian);
    return;
  }
  const int type = selectedType();
  std::int32_t row = 0;
  // The row has to be searched for, because sorting by Spot ID separates row numbers from signal
  // indexes.
  for (std::int32_t r = 1; r <= T_Signal_cur && row == 0; ++r)
    if (entryAt(r).SignalID == signal) row = r;
  // A signal without a row has no spot type to compare, so it skips this check and its ID is
  // stored in T_Signal alone.
  if (row > 0) {
    const std::int16_t spotType = entryAt(row).SpotType;
    const bool fits = type == kInputOutput ? (spotType == 0 || spotType == 1) : spotType == type;
    if (!fits) {
      const std::string wanted = type == kOutput ? "'Output Type'" : "'Input Type'";
      message(kWrongTypeHead.english + wanted + kWrongTypeTail.english,
              kWrongTypeHead.serbian + wanted + kWrongTypeTail.serbian);
      return;
    }
  }
  T_Signal[signal].NPMConnSpotID = static_cast<std::int32_t>(b);
  // The list is written from the table row, not from T_Signal, so both copies must change or the
  // old ID would still be shown.
  if (row > 0) Tp_ConnSpotIDs[row].column[1].SpotID = static_cast<std::int32_t>(b);
  // In signal order a new ID moves no row. After the sort the variable row may point to another
  // signal and must not be used again.
  if (spotSortMode == 0) Taster_Tp_ConnSpotIDs_Sort("SpotID", 1);
  // The page shown before comes back.
  const std::int32_t pageFirst = spotPageFirst;
  w.optNPMConnSpotID_IO_Click(type);
  // Goes forward by the same steps as the button: a first row of 129 at 64 a page gives 129 / 64 =
  // 2 clicks, through 65 to 129.
  for (int page = pageFirst / spotPageSize; page > 0; --page) w.cmdNPMConnSpotID_Click(kNextPage);
}

}  // namespace

// The row must hold a valid signal index, which is used without a test. For ID 5 on signal 12 the
// text starts with 5, then the signal's name with (idx=12), then its bits.
std::string fn_Tp_ConnSpotIDs_String(std::int32_t row) {
  const ConnSpotEntry& e = entryAt(row);
  const SignalRecord& signal = std::as_const(T_Signal)[e.SignalID];
  std::string text = std::to_string(e.SpotID) + kRowGap + signal.SNaziv +
                     "   (idx=" + std::to_string(e.SignalID) + ")" + kRowGap +
                     std::to_string(signal.Bitova) + kRowGap;
  // Only the module is tested for range; without one the text ends after the number of bits.
  if (T_Module.inRange(e.ModuleID)) {
    const ModuleRecord& module = std::as_const(T_Module)[e.ModuleID];
    text += module.SymbolTitle + "   (" + module.Naziv + ")";
  }
  return text;
}

// Gives the spot frame's controls their captions and places from the tables above. The handlers
// are connected at the end, after every text and limit has been set.
void FrmDialog::designSpotIDFrame() {
  auto place = [](platform::Control& control, const Place& p) {
    control.move(p.left, p.top, p.width, p.height);
  };
  place(lblPom[104], kModuleCaption);
  lblPom[104].setCaption("Module/SubModule:");
  place(lblPom[105], kModuleName);
  place(frmNPMConnSpotID_IO, kTypeFrame);
  frmNPMConnSpotID_IO.setCaption(" Spot Type ");
  place(frmNPMConnSpotID_Show, kShowFrame);
  frmNPMConnSpotID_Show.setCaption(" Show Spots ");
  place(frmNPMConnSpotID_Sort, kSortFrame);
  frmNPMConnSpotID_Sort.setCaption(" Sort By ");
  auto options = [](platform::ControlArray<platform::OptionButton>& array, const auto& designs) {
    for (const OptionDesign& o : designs) {
      array[o.index].setCaption(o.caption);
      array[o.index].move(o.left, 270, o.width, 255);
    }
  };
  options(optNPMConnSpotID_IO, kTypeOptions);
  options(optNPMConnSpotID_Show, kShowOptions);
  options(optNPMConnSpotID_Sort, kSortOptions);
  place(lblPom[101], kTypeShown);
  place(lblPom[103], kPageShown);
  lblPom[103].setAlignment(platform::kAlignRight);
  place(lblPom[102], kHeaderPlace);
  lblPom[102].setCaption(kHeader);
  place(txtfrmNPMConnSpotID, kList);
  txtfrmNPMConnSpotID.setMultiLine(true);
  txtfrmNPMConnSpotID.setLocked(true);
  txtfrmNPMConnSpotID.setScrollBars(platform::kScrollBoth);
  for (const ButtonDesign& b : kButtons) {
    cmdNPMConnSpotID[b.index].setCaption(b.caption);
    cmdNPMConnSpotID[b.index].move(b.left, b.top, b.width, kButtonHeight);
  }
  place(frmNPMConnSpotID_Editor, kEditorFrame);
  frmNPMConnSpotID_Editor.setCaption(" Spot ID Editor ");
  for (const FieldDesign& f : kFields) {
    lblNPMConnSpotID[f.index].setCaption(f.caption);
    lblNPMConnSpotID[f.index].move(f.captionLeft, 420, f.captionWidth, 255);
    txtNPMConnSpotID_Editor[f.index].move(f.fieldLeft, 375, kFieldWidth, 315);
    txtNPMConnSpotID_Editor[f.index].setAlignment(platform::kAlignRight);
    // Five digits allow at most 99999, well inside the range fieldNumber accepts.
    txtNPMConnSpotID_Editor[f.index].setMaxLength(kFieldDigits);
  }

  optNPMConnSpotID_IO.click.connect([this](int index) { optNPMConnSpotID_IO_Click(index); });
  optNPMConnSpotID_Show.click.connect([this](int index) { optNPMConnSpotID_Show_Click(index); });
  optNPMConnSpotID_Sort.click.connect([this](int index) { optNPMConnSpotID_Sort_Click(index); });
  cmdNPMConnSpotID.click.connect([this](int index) { cmdNPMConnSpotID_Click(index); });
  txtNPMConnSpotID_Editor.change.connect(
      [this](int index) { txtNPMConnSpotID_Editor_Change(index); });
  txtNPMConnSpotID_Editor.keyPress.connect(
      [this](int index, int& key) { txtNPMConnSpotID_Editor_KeyPress(index, key); });
}

void Taster_mnu_PM_Object_SubModule_NonPortConnSpotIDs(std::int16_t which) {
  std::string step = "[1]";
  guarded("Taster_mnu_PM_Object_SubModule_NonPortConnSpotIDs", step, [&] {
    // Taken before the build moves any record; markMoved below then clears the snapshots that no
    // longer belong to their place.
    DlgSnapshots_WriteSpotIDs();
    globDialogMode = kMode;
    step = "[2]";
    // Module 1 is shown unless the call is for the selected object.
    std::int32_t module = 1;
    if (which == 1) {
      if (!Tp_Image.isLive(globSelObjImageIDX)) {
        // The mode was set above, so each early end has to take it back; otherwise the mode would
        // stay set although no dialog was shown.
        globDialogMode = "";
        return;
      }
      // The selected image leads to its placement, the placement to its object, and the object's
      // Grupa is used as the module index.
      const std::int32_t placement = std::as_const(Tp_Image)[globSelObjImageIDX].ScrObj;
      const std::int32_t object = std::as_const(Ti_ScrObj)[placement].ID_T_Obj;
      const ObjectRecord& record = std::as_const(T_Object)[object];
      if (record.Stanje_Out_ps == "1") {
        globDialogMode = "";
        return;
      }
      module = record.Grupa;
    }
    step = "[3]";
    // The build defragments first: the module keeps its place among the live modules.
    module = packedModuleIndex(module);
    const std::int32_t movedModules = firstFree(T_Module, T_Module_cur);
    const std::int32_t movedSignals = firstFree(T_Signal, T_Signal_cur);
    Taster_Tp_ConnSpotIDs(module, -1);
    // The counts are read again here, after the build, so that only records still in use are
    // touched.
    markMoved(T_Module, movedModules, T_Module_cur);
    markMoved(T_Signal, movedSignals, T_Signal_cur);

    step = "[4]";
    FrmDialog& w = window();
    w.frmNPMConnSpotID.move(120, 120);
    w.frmNPMConnSpotID.setVisible(true);
    w.setCaption(kCaption);
    w.lblPom[104].setCaption(which == 0 ? "Main Module:" : "Module/SubModule:");
    ShowDialogWindow();
    // The page values must be set before the first select, since the page size is a divisor in the
    // page count.
    spotPageFirst = 1;
    spotPageSize = 64;
    // With -1 the following click only records its option. Show becomes 0 and Sort becomes 1 in
    // this way, and no list is built yet.
    spotShowMode = -1;
    select(w.optNPMConnSpotID_Show, 0, &FrmDialog::optNPMConnSpotID_Show_Click);
    spotSortMode = -1;
    select(w.optNPMConnSpotID_Sort, 1, &FrmDialog::optNPMConnSpotID_Sort_Click);
    // Comes last: this click fills the list and reads both modes, which have to be final by then.
    select(w.optNPMConnSpotID_IO, kInput, &FrmDialog::optNPMConnSpotID_IO_Click);
    const ModuleRecord& shown = std::as_const(T_Module)[module];
    w.lblPom[105].setCaption(shown.Naziv + ",    Title:  " + shown.SymbolTitle);
  });
}

void FrmDialog::optNPMConnSpotID_IO_Click(int index) {
  guarded("optNPMConnSpotID_IO_Click[frmDialog]", [&] {
    // An index outside the three types gets the neutral caption instead of reading past the array.
    lblPom[101].setCaption(index >= 0 && index <= 2 ? kTypeCaptions[index] : kNoType);
    // Each change of type, show mode or order ends here, so each of them starts again at the first
    // page.
    spotPageFirst = 1;
    const Page page = collectPage(index, 0);
    // The two page buttons appear together and only when a second page exists. Previous starts
    // disabled because page 1 has nothing before it.
    setButton(kNextPage, page.more, page.more);
    setButton(kPreviousPage, false, page.more);
    txtfrmNPMConnSpotID.setText(page.text);
    lblPom[103].setCaption("1/" + std::to_string(pageCount(index)));
  });
}

void FrmDialog::optNPMConnSpotID_Show_Click(int index) {
  guarded("optNPMConnSpotID_Show_Click[frmDialog]", [&] {
    if (onlyRecorded(spotShowMode, index)) return;
    // Stored before the list is rebuilt, because walkRows reads the mode from here.
    spotShowMode = static_cast<std::int16_t>(index);
    optNPMConnSpotID_IO_Click(selectedType());
  });
}

void FrmDialog::optNPMConnSpotID_Sort_Click(int index) {
  guarded("optNPMConnSpotID_Sort_Click[frmDialog]", [&] {
    if (onlyRecorded(spotSortMode, index)) return;
    // The table is sorted before the list is rebuilt, since walkRows keeps the order of the rows
    // and only separates those with and without an ID.
    Taster_Tp_ConnSpotIDs_Sort(index == 0 ? "SpotID" : "SignalID", 1);
    spotSortMode = static_cast<std::int16_t>(index);
    optNPMConnSpotID_IO_Click(selectedType());
  });
}

void FrmDialog::cmdNPMConnSpotID_Click(int index) {
  std::string step = "[1]";
  guarded("cmdNPMConnSpotID_Click[frmDialog]", step, [&] {
    const int type = selectedType();
    if (index == kNextPage || index == kPreviousPage) {
      const bool next = index == kNextPage;
      // Next goes from 1 to 65 with 64 rows a page; Previous goes back from 65 to 1 and is held at
      // 1, so the skip count below cannot become negative.
      const std::int32_t first = next ? spotPageFirst + spotPageSize
                                      : std::max<std::int32_t>(1, spotPageFirst - spotPageSize);
      const Page page = collectPage(type, first - 1);
      // A page without rows is not shown: the list and its place stay.
      if (!next || page.rows > 0) {
        spotPageFirst = first;
        if (!trimBlanks(page.text).empty()) txtfrmNPMConnSpotID.setText(page.text);
      }
      // After a step forward there is always a page behind, so just Next depends on the result; a
      // page without rows also disables it. After a step back it is the other way round.
      if (next) {
        cmdNPMConnSpotID[kNextPage].setEnabled(page.more);
        cmdNPMConnSpotID[kPreviousPage].setEnabled(true);
      } else {
        cmdNPMConnSpotID[kPreviousPage].setEnabled(spotPageFirst > 1);
        cmdNPMConnSpotID[kNextPage].setEnabled(true);
      }
      // Read after spotPageFirst has its final value, so a refused step shows the old page number
      // again.
      showPageLabel(type);
    } else if (index == kSetUnique) {
      step = "[2]";
      const std::int64_t a = fieldNumber(txtNPMConnSpotID_Editor[kSignalField].text());
      // Only proposes an ID in the editor; nothing is stored until Apply. A result of -1 means
      // that no ID was found, and the field is emptied so that Apply has nothing to store.
      const std::int32_t id = fn_GenerisanjeUniqIdx_NPMConnSpotID(
          static_cast<std::int32_t>(std::min<std::int64_t>(a, kConnSpotRows + 1)));
      if (id == -1) {
        message(kNoUniqueID.english, kNoUniqueID.serbian);
        txtNPMConnSpotID_Editor[kSpotField].setText("");
      } else {
        txtNPMConnSpotID_Editor[kSpotField].setText(std::to_string(id));
      }
    } else if (index == kApply) {
      step = "[3]";
      applySpotID(*this);
    }
  });
}

// A change of the signal field brings that signal's stored ID into the spot field; a change of the
// spot field only checks the ID and colours it.
void FrmDialog::txtNPMConnSpotID_Editor_Change(int index) {
  guarded("txtNPMConnSpotID_Editor_Change[frmDialog]", [&] {
    platform::TextBox& spot = txtNPMConnSpotID_Editor[kSpotField];
    const std::int64_t a = fieldNumber(txtNPMConnSpotID_Editor[kSignalField].text());
    if (index == kSignalField) {
      // An index that names no live signal empties the field, so the ID of the signal typed before
      // does not stay next to it.
      spot.setText(signalLive(a) ? std::to_string(std::as_const(T_Signal)[a].NPMConnSpotID) : "");
      return;
    }
    // Black is set first on every change, so an ID that was red turns black as soon as it is free.
    // Empty and zero fields stay black.
    spot.setForeColor(platform::kBlack);
    const std::int64_t b = fieldNumber(spot.text());
    const auto signal = static_cast<std::int32_t>(std::min<std::int64_t>(a, kConnSpotRows + 1));
    if (b > 0 && fn_NPMConnSpotID_HeldByOther(signal, static_cast<std::int32_t>(b)))
      spot.setForeColor(platform::rgb(255, 0, 0));
  });
}

void FrmDialog::txtNPMConnSpotID_Editor_KeyPress(int, int& keyCode) {
  // A key set to 0 is dropped. Backspace arrives as a character too and must be let through, or
  // typed digits could not be deleted with it.
  if (!(keyCode >= '0' && keyCode <= '9') && keyCode != '\b') keyCode = 0;
}

}  // namespace kel
