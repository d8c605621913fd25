// The Signal Graph Manager and the Trigger Manager (dialog/signal_lists_dialog.h): the design of
// their frames, the opening, the row texts, the list buttons, the event picker and the two OKs.
#include "dialog/signal_lists_dialog.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/bits.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "design/marks.h"
#include "dialog/dialog_values.h"
#include "dialog/frame_design.h"
#include "dialog/frm_dialog.h"
#include "dialog/signal_pickers.h"
#include "dialog/signal_properties_dialog.h"
#include "editor/frm_ge_pictures.h"
#include "platform/services.h"
#include "platform/types.h"
#include "simulation/history_ring.h"
#include "simulation/signal_graph_values.h"
#include "simulation/triggers.h"
#include "simview/signal_graph_navigation.h"

namespace kel {
namespace {

using platform::Twips;

// The mode word decides which manager the shared window is; triggersMode() treats every word other
// than the second as the graph.
constexpr char kSignalGraphMode[] = "ListOfSignals_SignalGraph";
constexpr char kTriggersMode[] = "ListOfSignals_Triggers";
constexpr platform::Rgb kBlue = platform::rgb(0, 0, 255);

// The list buttons.
enum Button : int {
  kAddSignal = 0,
  kRemoveSignal = 1,
  kRemoveAllSignals = 2,
  kSignalUp = 3,
  kSignalDown = 4,
  kAddClock = 5,
  kRemoveClock = 6,
  kRemoveAllClocks = 7,
  kClockUp = 8,
  kClockDown = 9,
  kClockPicture = 10,
  kSignalPicture = 11,
  kClearGraphData = 12,
};
// Indexes into lstPCList, also passed to the row helpers to tell which list they work on.
constexpr int kSignalList = 1;
constexpr int kClockList = 2;

// The event codes each width is offered, in picker order.
constexpr std::int16_t kOneBitCodes[] = {1, 2, 3, 11, 12, 13};
constexpr std::int16_t kAnyWidthCodes[] = {21, 22, 23, 31, 32, 33};
constexpr std::int16_t kWideCodes[] = {81, 82};
// Offered for every width and placed last in the picker, which makes it the fallback when a code
// does not suit a signal.
constexpr std::int16_t kGeneralChange = 99;

// The narrow picker makes room for the value box in the same frame: it starts at 120 and ends at
// 1820, before the box at 1920, while the wide one reaches 2895 and would cover it.
constexpr Twips kEventPickerWide = 2775;
constexpr Twips kEventPickerNarrow = 1700;

// The messages and questions of the buttons and of the OK.
constexpr BilingualText kTooManySignals = {
    "There are too much signals. Adding operation is canceled.",
    "Previse signala. Dodavanje je otkazano."};
constexpr BilingualText kUpDownOnWide = {
    "'Up', 'Down' and 'Up/Down' events are NOT allowed for signals with more than 1 bit. Adding "
    "operation is canceled.",
    "'Up', 'Down' i 'Up/Down' dogadjaji NISU dozvoljeni za signale sa vise od 1 bita. Dodavanje je "
    "otkazano."};
constexpr BilingualText kSignalTwice = {
    "Selected Signal is already in Signal list. Adding operation will be done.",
    "Izabrani signal je vec u listi signala. Dodavanje ce biti uradjeno."};
constexpr BilingualText kSignalEventTwice = {
    "Selected Signal with selected Event is already in Signal list. Adding operation is canceled.",
    "Izabrani signal sa izabranim dogadjajem je vec u listi signala. Dodavanje je otkazano."};
constexpr BilingualText kTooManyClocks = {
    "There are too much clock signals. Adding operation is canceled.",
    "Previse signala takta. Dodavanje je otkazano."};
constexpr BilingualText kClockTwice = {
    "Selected Clock signal is already in Clock list. Adding operation is canceled.",
    "Izabrani signal takta je vec u listi taktova. Dodavanje je otkazano."};
constexpr BilingualText kRemoveAllSignalsQuestion = {
    "Are you sure you want to Remove ALL Signals?",
    "Da li ste sigurni da zelite da uklonite SVE signale?"};
constexpr BilingualText kRemoveAllClocksQuestion = {
    "Are you sure you want to Remove ALL Clocks?",
    "Da li ste sigurni da zelite da uklonite SVE taktove?"};
constexpr BilingualText kClearGraphQuestion = {
    "Are you sure you want to Clear ALL Signal Graph Data?",
    "Da li ste sigurni da zelite da obrisete SVE podatke grafika signala?"};
constexpr BilingualText kAllClocksRefused = {
    "It is NOT allowed to have 'Do Not Stop Simulation' for ALL Clock signals.\r\nOperation is "
    "canceled.",
    "NIJE dozvoljeno imati 'Do Not Stop Simulation' za SVE signale takta.\r\nOperacija je "
    "otkazana."};

bool triggersMode() { return globDialogMode == kTriggersMode; }
int signalLimit() { return triggersMode() ? kTriggerRows : kGraphSignalRows; }
// T_Clock_cur counts freed records too, so a table of 5 with 2 free has 3 live clocks.
std::int32_t liveClocks() { return T_Clock_cur - T_Clock_FreeCnt; }

// Numbers 1 to 9 get two blanks in front, giving prefixes such as "  7" and "12". lstPCList_UpDown
// relies on this: a leading blank means three characters, otherwise two, which holds for numbers
// up to 99.
std::string pad(std::int32_t n) { return n <= 9 ? "  " : ""; }

bool isValueEvent(std::int32_t code) { return code == 81 || code == 82; }

// Codes count from 1 and the names from 0, so code 81 reads element 80. Codes outside 1 to 99 give
// an empty text instead of an index outside that range.
std::string eventName(std::int32_t code) {
  return code >= 1 && code <= 99 ? globTriggEventNames[static_cast<std::size_t>(code - 1)] : "";
}

// Whether a signal of `width` bits is offered `code`.
bool offered(std::int32_t code, std::int32_t width) {
  auto in = [code](const auto& codes) {
    return std::find(std::begin(codes), std::end(codes), code) != std::end(codes);
  };
  // A signal of 8 bits is refused 11 but offered 22, 81 and 99; one of 1 bit is offered 11, 22 and
  // 99 but refused 81. A code found in no list is refused for every width.
  if (in(kOneBitCodes)) return width == 1;
  if (in(kWideCodes)) return width > 1;
  return in(kAnyWidthCodes) || code == kGeneralChange;
}

void box(const BilingualText& text, int style, const char* title) {
  GMsgBox(text.english, text.serbian, style, title);
}

// The second button, Cancel, is the default, so a hasty Enter keeps the rows. Any answer other
// than OK counts as a refusal.
bool confirmed(const BilingualText& question, const char* title) {
  const int style = platform::kOkCancel + platform::kIconQuestion + platform::kDefaultButton2;
  return platform::services().messageBox(GPoruka(question.english, question.serbian), style,
                                         title) == platform::kAnsOk;
}

// The four buttons of a list that need rows: Remove, Remove ALL, Up, Down.
void enableRowButtons(FrmDialog& window, int list, bool on) {
  // Relies on the button numbers lying side by side: 1 to 4 for signals, 6 to 9 for clocks.
  // Reordering the enum would switch the wrong buttons.
  const int first = list == kSignalList ? kRemoveSignal : kRemoveClock;
  for (int b = first; b < first + 4; ++b) window.cmdTrigSG[b].setEnabled(on);
}

// The two labels warn that the clock list holds as many rows as there are live clocks, the case in
// which the triggers OK stores no clock.
void showClockWarnings(FrmDialog& window, bool on) {
  window.lblPom[130].setVisible(on);
  window.lblPom[131].setVisible(on);
}

// Every row numbered again from 1: the text up to the first "." replaced.
void renumber(platform::ListBox& list) {
  for (int i = 0; i < list.listCount(); ++i) {
    const std::string& row = list.list(i);
    const std::size_t dot = row.find('.');
    if (dot == std::string::npos) continue;
    // The old padding goes with the old number and the dot is kept: "10.  x" that moves up to
    // index 8 becomes "  9.  x". A row without a dot is left as it is.
    list.setList(i, pad(i + 1) + std::to_string(i + 1) + row.substr(dot));
  }
}

// The code of the event picker's selected item; 0 when none is selected.
std::int16_t chosenEvent(const FrmDialog& window) {
  const int at = window.cmbTriggEvents.listIndex();
  // The 0 for no selection is below every event code, so addSignal can refuse it with one
  // comparison.
  return at < 0 ? 0 : static_cast<std::int16_t>(window.cmbTriggEvents.itemData(at));
}

// Every check comes before the first change, so a refused signal leaves both the list and
// dlgTriggerRows untouched. The modes treat duplicates differently: the graph accepts a signal
// again after a notice, while the triggers refuse the same signal with the same event but accept
// it with another one.
void addSignal(FrmDialog& window) {
  const platform::ComboBox& signals = window.cmbPCSignals[1];
  if (signals.listIndex() < 0) return;
  const std::int32_t s = signals.itemData(signals.listIndex());
  // The picker item carries a T_Signal index, and that record may have been freed after the picker
  // was filled.
  if (!T_Signal.isLive(s)) return;
  platform::ListBox& list = window.lstPCList[kSignalList];
  const int limit = signalLimit();
  if (list.listCount() >= limit) {
    box(kTooManySignals, platform::kIconCritical, "Add New Signal");
    return;
  }
  const bool triggers = triggersMode();
  const std::int16_t code = triggers ? chosenEvent(window) : 0;
  if (triggers && code <= 0) return;
  const std::int16_t bits = std::as_const(T_Signal)[s].Bitova;
  // The codes below 20 are exactly the one-bit ones (1 to 13), so a code 11 still selected for an
  // 8 bit signal is stopped here.
  if (triggers && bits > 1 && code < 20) {
    box(kUpDownOnWide, platform::kIconCritical, "Add New Signal");
    return;
  }
  for (int i = 0; i < list.listCount(); ++i) {
    if (list.itemData(i) != s) continue;
    if (!triggers) {
      box(kSignalTwice, platform::kIconInformation, "Add New Signal");
      // One notice is enough, however many times the signal is already listed; the adding then
      // goes on.
      break;
    }
    // List row i and dlgTriggerRows element i describe the same trigger, so the event is compared
    // without parsing the row text.
    const std::size_t row = static_cast<std::size_t>(i);
    if (row < dlgTriggerRows.size() && dlgTriggerRows[row].code == code) {
      box(kSignalEventTwice, platform::kIconCritical, "Add New Signal");
      return;
    }
  }
  // In graph mode the code is 0, which makes the formatting leave out the event text and add
  // nothing to dlgTriggerRows.
  Taster_mnu_PM_Signal_TrigSG_FormatList(list.listCount() + 1, s, "Signal", code, eventName(code),
                                         triggers ? window.txtTriggEventsValue.text() : "");
  // Counted after the adding: the row that fills the list also turns off the button, and a removal
  // turns it on again.
  if (list.listCount() >= limit) window.cmdTrigSG[kAddSignal].setEnabled(false);
  enableRowButtons(window, kSignalList, true);
}

// Unlike signals, a clock may be listed only once in either mode.
void addClock(FrmDialog& window) {
  const platform::ComboBox& clocks = window.cmbPCClocks;
  if (clocks.listIndex() < 0) return;
  const std::int32_t c = clocks.itemData(clocks.listIndex());
  platform::ListBox& list = window.lstPCList[kClockList];
  if (list.listCount() >= kClockRows) {
    box(kTooManyClocks, platform::kIconCritical, "Add New Clock");
    return;
  }
  for (int i = 0; i < list.listCount(); ++i) {
    if (list.itemData(i) != c) continue;
    box(kClockTwice, platform::kIconCritical, "Add New Clock");
    return;
  }
  Taster_mnu_PM_Signal_TrigSG_FormatList(list.listCount() + 1, c, "Clock", 0, "", "");
  if (triggersMode()) {
    showClockWarnings(window, false);
    // As no clock is added twice, a count equal to the live clocks is taken to mean that all are
    // listed. The warnings then appear and adding stops, though the list may still have room below
    // kClockRows.
    if (list.listCount() == liveClocks()) {
      showClockWarnings(window, true);
      window.cmdTrigSG[kAddClock].setEnabled(false);
    }
  }
  if (list.listCount() >= kClockRows) window.cmdTrigSG[kAddClock].setEnabled(false);
  enableRowButtons(window, kClockList, true);
}

// Takes out the selected row together with its event data and numbers the rest again. With nothing
// selected it changes nothing.
void removeRow(FrmDialog& window, int listIndex) {
  platform::ListBox& list = window.lstPCList[listIndex];
  const int selected = list.listIndex();
  if (selected < 0) return;
  list.removeItem(selected);
  // The same position is erased so that later rows keep their own events. In graph mode
  // dlgTriggerRows is empty, so the size check skips this.
  if (listIndex == kSignalList && static_cast<std::size_t>(selected) < dlgTriggerRows.size())
    dlgTriggerRows.erase(dlgTriggerRows.begin() + selected);
  window.cmdTrigSG[listIndex == kSignalList ? kAddSignal : kAddClock].setEnabled(true);
  // With one clock gone the list is no longer full, so the warnings do not apply.
  if (listIndex == kClockList) showClockWarnings(window, false);
  if (list.listCount() == 0) enableRowButtons(window, listIndex, false);
  renumber(list);
}

void removeAll(FrmDialog& window, int listIndex) {
  const bool signals = listIndex == kSignalList;
  if (!confirmed(signals ? kRemoveAllSignalsQuestion : kRemoveAllClocksQuestion,
                 signals ? "Remove ALL Signals" : "Remove ALL Clocks"))
    return;
  window.lstPCList[listIndex].clear();
  // Must go with the rows; leftover events would otherwise be matched by position to signals added
  // later.
  if (signals) dlgTriggerRows.clear();
  window.cmdTrigSG[signals ? kAddSignal : kAddClock].setEnabled(true);
  enableRowButtons(window, listIndex, false);
  if (!signals) showClockWarnings(window, false);
}

// lstPCList_UpDown swaps the visible rows and reports the upper one, or -1 at an edge. Moving row
// 3 up returns 2, and elements 2 and 3 of dlgTriggerRows are then swapped to match. Clocks have no
// such data, so for them the visible swap is all.
void moveRow(FrmDialog& window, int listIndex, const char* direction) {
  const int upper = window.lstPCList_UpDown(listIndex, direction);
  if (listIndex != kSignalList || upper < 0) return;
  const std::size_t at = static_cast<std::size_t>(upper);
  if (at + 1 < dlgTriggerRows.size()) std::swap(dlgTriggerRows[at], dlgTriggerRows[at + 1]);
}

// The frames placed and shown as the opening wants them (twips inside the parent frame).
void placeFrames(FrmDialog& window) {
  window.frmTrigSG[0].move(120, 120);
  window.frmTrigSG[0].setHeight(7595);
  window.frmTrigSG[0].setVisible(true);
  window.frmTrigSG[1].move(120, 240);
  window.frmTrigSG[1].setVisible(true);
  window.frmTrigSG[4].move(120, 3400);
  window.frmTrigSG[4].setHeight(4095);
  window.frmTrigSG[4].setVisible(true);
  window.frmTrigSG[5].move(5320, 3360);
  window.frmTrigSG[5].setVisible(false);
  // Starts hidden like frame 5. openManager later shows just one of the two: the event frame for
  // triggers, this button for the graph.
  window.cmdTrigSG[kClearGraphData].move(5325, 3600);
  window.cmdTrigSG[kClearGraphData].setVisible(false);
}

void fillClockPicker(FrmDialog& window) {
  platform::ComboBox& clocks = window.cmbPCClocks;
  clocks.clear();
  for (std::int32_t c = 1; c <= T_Clock_cur; ++c) {
    if (!T_Clock.isLive(c)) continue;
    const ClockRecord& clock = std::as_const(T_Clock)[c];
    clocks.addItem(std::to_string(clock.ID_T_SysClock) + ", " + std::to_string(clock.Clock) + ", " +
                   clock.Naziv);
    // The position cannot stand for the record because free ones are skipped: with records 1 and 3
    // live, items 0 and 1 carry 1 and 3.
    clocks.setItemData(clocks.newIndex(), c);
  }
  // Preselected so that "Add New Clock" works at once; with no item selected it would do nothing.
  if (clocks.listCount() > 0) clocks.setListIndex(0);
}

// Step 9 of the opening: both lists from the tables, numbered from 1.
void fillLists(FrmDialog& window, bool triggers) {
  window.lstPCList[kSignalList].clear();
  window.lstPCList[kClockList].clear();
  // Cleared with the lists, since the formatting calls below append to it row by row.
  dlgTriggerRows.clear();
  std::int32_t n = 0;
  if (triggers) {
    for (std::int32_t r = 1; r <= T_TriggClk_cur; ++r)
      if (T_TriggClk.isLive(r))
        Taster_mnu_PM_Signal_TrigSG_FormatList(++n, std::as_const(T_TriggClk)[r].ID_T_Clock,
                                               "Clock", 0, "", "");
    // Each list is numbered on its own, so the count starts over.
    n = 0;
    for (std::int32_t r = 1; r <= T_Trigg_cur; ++r) {
      if (!T_Trigg.isLive(r)) continue;
      const TriggRecord& trigger = std::as_const(T_Trigg)[r];
      Taster_mnu_PM_Signal_TrigSG_FormatList(++n, trigger.ID_T_Sig, "Signal", trigger.EventID,
                                             eventName(trigger.EventID), trigger.EventValue);
    }
    return;
  }
  for (std::int32_t k = 1; k <= T_SigGraph_Clock_cur; ++k)
    if (T_SigGraph_ClockIDX[k] > 0)
      Taster_mnu_PM_Signal_TrigSG_FormatList(++n, T_SigGraph_ClockIDX[k], "Clock", 0, "", "");
  n = 0;
  for (std::int32_t k = 1; k <= T_SigGraph_Sig_cur; ++k)
    if (T_SigGraph_SigIDX[k] > 0)
      Taster_mnu_PM_Signal_TrigSG_FormatList(++n, T_SigGraph_SigIDX[k], "Signal", 0, "", "");
}

// Steps 4 to 10 of the opening, after the mode word is set.
void openManager(const std::string& kind) {
  const bool triggers = kind == "Triggers";
  FrmDialog& window = frmDialog.get();
  dlgTriggerRows.clear();
  placeFrames(window);

  const int picture = triggers ? kPicTriggers : kPicSignalGraph;
  window.imgTrigSG[0].setPicture(picture);
  window.imgTrigSG[1].setPicture(picture);
  window.cmdTrigSG[kClockPicture].setPicture(picture);
  window.cmdTrigSG[kSignalPicture].setPicture(picture);
  window.cmdTrigSG[kClockPicture].setVisible(triggers);
  window.cmdTrigSG[kSignalPicture].setVisible(triggers);
  window.frmTrigSG[5].setVisible(triggers);
  window.frmTrigSG[5].setEnabled(triggers);
  if (triggers) {
    window.cmdTrigSG[kClearGraphData].setEnabled(false);
    // The event frame takes the place of this button for triggers, so it stays hidden and disabled
    // in that mode.
    window.cmdTrigSG[kClearGraphData].setVisible(false);
    window.lblPom[127].setCaption(
        "Signal Name  (Signal ID).['Event'.idx],  (Sub)Module: Name, Title");
    window.lblPom[129].setCaption("System Clock, Clock ['Event'], Clock Name");
    window.lblPom[130].setForeColor(kBlue);
    window.lblPom[131].setForeColor(kBlue);
    showClockWarnings(window, false);
  } else {
    window.cmdTrigSG[kClearGraphData].setVisible(true);
    // Clearing is offered only once the graph's write row has gone past 1.
    window.cmdTrigSG[kClearGraphData].setEnabled(globSigGraphWriteRow > 1);
  }

  window.txtTriggEventsValue.setVisible(false);
  window.lblPom[132].setForeColor(kBlue);
  Taster_mnu_PM_Signal_Properties_ComboModules(1);
  fillClockPicker(window);

  window.setCaption(triggers ? " Trigger Manager Box " : " Signal Graph Manager Box ");
  window.frmTrigSG[0].setCaption(triggers ? " Trigger Manager " : " Signal Graph Manager ");
  ShowDialogWindow();

  fillLists(window, triggers);
  // The button states come last because they depend on how many rows the filling produced.
  const int clocks = window.lstPCList[kClockList].listCount();
  const int signals = window.lstPCList[kSignalList].listCount();
  window.cmdTrigSG[kAddClock].setEnabled(clocks < kClockRows);
  enableRowButtons(window, kClockList, clocks > 0);
  window.cmdTrigSG[kAddSignal].setEnabled(signals < signalLimit());
  enableRowButtons(window, kSignalList, signals > 0);
}

}  // namespace

void resetSignalListsValues() { dlgTriggerRows.clear(); }

std::string TrigSG_NormalisedValue(const std::string& value, std::int32_t width) {
  return fn_TriggerValueOfWidth(value, width);
}

// Reads the event code back from a row text: it takes the first "[", the first "." after it and
// the "]" after that, so ".['x'.11],  " gives 11. A row missing one of these marks, or with
// nothing between the dot and the bracket, gives -1. The triggers OK uses it for a row without an
// element in dlgTriggerRows.
std::int32_t fn_TrigSG_Triggers_EventID(const std::string& row) {
  return guarded("fn_TrigSG_Triggers_EventID[frmDialog]", [&]() -> std::int32_t {
    const std::size_t a = row.find('[');
    if (a == std::string::npos) return -1;
    const std::size_t b = row.find('.', a);
    if (b == std::string::npos) return -1;
    const std::size_t c = row.find(']', b);
    if (c == std::string::npos || b + 1 >= c) return -1;
    // The number the text between them starts with (0 when it starts with none).
    std::int32_t code = 0;
    // The bound stops the number before it can overflow: a further digit is taken only while the
    // code is below 100000, so it ends at 999999 at most. The cast is needed because isdigit is
    // undefined for negative char values.
    for (std::size_t at = b + 1;
         at < c && std::isdigit(static_cast<unsigned char>(row[at])) && code < 100000; ++at)
      code = code * 10 + (row[at] - '0');
    return code;
    return -1;
  });
}

// Reads the value between "=" and the closing quote: ".['x=3F'.81],  " gives "3F". An event
// without a value has no "=" inside its quotes and gives an empty text.
std::string fn_TrigSG_Triggers_EventValue(const std::string& row) {
  return guarded("fn_TrigSG_Triggers_EventValue[frmDialog]", [&]() -> std::string {
    const std::size_t a = row.find('[');
    if (a == std::string::npos) return "";
    // Searching from the bracket on passes over the "=" of "(id=5)", which stands earlier in the
    // row.
    const std::size_t quote = row.find('\'', a);
    if (quote == std::string::npos) return "";
    const std::size_t equals = row.find('=', quote);
    if (equals == std::string::npos) return "";
    const std::size_t end = row.find('\'', equals);
    if (end == std::string::npos) return "";
    return row.substr(equals + 1, end - equals - 1);
    return "";
  });
}

// Appends one row to the clock or signal list and keeps the record index as its item data, which
// is what the OKs store. `n` is used only for the visible number; the caller has to pass the row's
// place. An unknown kind or an index outside the table adds nothing.
void Taster_mnu_PM_Signal_TrigSG_FormatList(std::int32_t n, std::int32_t id,
                                            const std::string& kind, std::int16_t eventCode,
                                            const std::string& eventName,
                                            const std::string& eventValue) {
  guarded("Taster_mnu_PM_Signal_TrigSG_FormatList", [&] {
    FrmDialog& window = frmDialog.get();
    const std::string number = pad(n) + std::to_string(n) + ".  ";
    if (kind == "Clock") {
      if (!T_Clock.inRange(id)) return;
      const ClockRecord& clock = std::as_const(T_Clock)[id];
      std::string text =
          number + std::to_string(clock.ID_T_SysClock) + ", " + std::to_string(clock.Clock);
      // The clock row takes this fixed text only for triggers; the graph uses the same formatting
      // without it.
      if (triggersMode()) text += "  ['Do Not Stop Simulation']";
      platform::ListBox& list = window.lstPCList[kClockList];
      list.addItem(text + ",  " + clock.Naziv);
      list.setItemData(list.newIndex(), id);
      return;
    }
    if (kind != "Signal" || !T_Signal.inRange(id)) return;
    const SignalRecord& signal = std::as_const(T_Signal)[id];
    std::string text = number + signal.SNaziv + "  (id=" + std::to_string(id) + ")";
    std::string value;
    // Code 0 means a row without an event, as in the graph. With 81 the row reads
    // ".['name=value'.81],  ", and with 21 it reads ".['name'.21],  ", the form the two parsers
    // above expect.
    if (eventCode == 0) {
      text += ",   ";
    } else if (isValueEvent(eventCode)) {
      // Brought to the signal's width before use, so that the shown text and the stored value are
      // the same.
      value = TrigSG_NormalisedValue(eventValue, signal.Bitova);
      text += ".['" + eventName + "=" + value + "'." + std::to_string(eventCode) + "],  ";
    } else {
      text += ".['" + eventName + "'." + std::to_string(eventCode) + "],  ";
    }
    text += Taster_mnu_PM_Signal_Properties_SignalModuleName(id);
    platform::ListBox& list = window.lstPCList[kSignalList];
    list.addItem(text);
    list.setItemData(list.newIndex(), id);
    // Added together with the list row, so both stay in step. Rows without an event add nothing,
    // which keeps dlgTriggerRows empty for the graph.
    if (eventCode != 0) dlgTriggerRows.push_back({eventCode, value});
  });
}

// Refills the event picker for a signal of the given width and selects the last chosen event again
// if it still suits. A width of 1 gets 6 + 6 + 1 = 13 items, a width of 8 gets 6 + 2 + 1 = 9.
void Taster_ListsOfSignals_TriggerCombo(std::int16_t width) {
  guarded("Taster_ListsOfSignals_TriggerCombo", [&] {
    FrmDialog& window = frmDialog.get();
    platform::ComboBox& events = window.cmbTriggEvents;
    events.clear();
    std::vector<std::pair<std::string, std::int32_t>> items;
    auto add = [&](const auto& codes) {
      for (const std::int16_t code : codes) items.emplace_back(eventName(code), code);
    };
    if (width == 1) add(kOneBitCodes);
    add(kAnyWidthCodes);
    if (width > 1) add(kWideCodes);
    items.emplace_back(eventName(kGeneralChange), kGeneralChange);
    events.addItems(std::move(items));
    // A code this width is not offered (-1 included) becomes "General Change".
    if (!offered(globTriggEventID, width)) globTriggEventID = kGeneralChange;
    // Found by code because positions change with the width: 99 is item 12 for one bit but item 8
    // for more. After the fallback above, the code is sure to be among the items.
    for (int i = 0; i < events.listCount(); ++i) {
      if (events.itemData(i) != globTriggEventID) continue;
      events.setListIndex(i);
      break;
    }
  });
}

void Taster_ListsOfSignals(const std::string& kind) {
  std::string step = "[1]";
  guarded("Taster_ListsOfSignals", step, [&] {
    // Any other word ends here, before the mode word or the window is touched.
    if (kind != "SignalGraph" && kind != "Triggers") return;
    BazaPodataka_T_Module_AuxLong_VidljivostSignala(Module_ID_show);
    step = "[2]";
    // Set before the manager opens, since triggersMode() reads it while the lists are being
    // filled.
    globDialogMode = kind == "Triggers" ? kTriggersMode : kSignalGraphMode;
    if (globSigGraphShown == 1) cmdSG_Click(0);
    step = "[3]";
    openManager(kind);
  });
}

// Replaces the graph's clock and signal choice with the rows of the two lists. The tables are
// emptied over their full length first, so a shorter list leaves no old entries behind its end.
void OKButton_ListOfSignals_SignalGraph() {
  std::string step = "[1]";
  guarded("OKButton_ListOfSignals_SignalGraph[frmDialog]", step, [&] {
    FrmDialog& window = frmDialog.get();
    for (std::int32_t k = 1; k <= kClockRows; ++k) T_SigGraph_ClockIDX[k] = 0;
    for (std::int32_t k = 1; k <= kGraphSignalRows; ++k) {
      // The previous choice is kept row by row before it is zeroed; after this loop it exists only
      // in the _Old table.
      T_SigGraph_SigIDX_Old[k] = T_SigGraph_SigIDX[k];
      T_SigGraph_SigIDX[k] = 0;
    }
    T_SigGraph_Clock_cur = 0;
    step = "[2]";
    const platform::ListBox& clocks = window.lstPCList[kClockList];
    for (int i = 0; i < clocks.listCount() && i < kClockRows; ++i) {
      // List rows count from 0 and table rows from 1, so row 0 goes into entry 1. The loop bound
      // keeps the writing inside the table.
      T_SigGraph_ClockIDX[i + 1] = static_cast<std::int16_t>(clocks.itemData(i));
      T_SigGraph_Clock_cur = static_cast<std::int16_t>(i + 1);
    }
    step = "[3]";
    T_SigGraph_Sig_cur = 0;
    const platform::ListBox& signals = window.lstPCList[kSignalList];
    for (int i = 0; i < signals.listCount() && i < kGraphSignalRows; ++i) {
      T_SigGraph_SigIDX[i + 1] = signals.itemData(i);
      T_SigGraph_Sig_cur = static_cast<std::int16_t>(i + 1);
    }
    step = "[4]";
    Taster_SignalGraph_ExitDialogWithNewSigIDX();
    globSigGraphClkRows = T_SigGraph_Clock_cur;
    globSigGraphSigRows = T_SigGraph_Sig_cur;
    if (globSigGraphShown == 1) cmdSG_Click(0);
    step = "[5]";
    Taster_SignalGraph_Clear("RESTORE_SG", "");
    CloseDialogWindow();
  });
}

// Rewrites both trigger tables from the lists. Everything is emptied first, then the clocks are
// stored unless all are listed, then the signals, and the window closes in either case.
void OKButton_ListOfSignals_Triggers() {
  std::string step = "[1]";
  guarded("OKButton_ListOfSignals_Triggers[frmDialog]", step, [&] {
    FrmDialog& window = frmDialog.get();
    // Written in place from record 1: no record stays free below the count.
    T_TriggClk_cur = 0;
    T_TriggClk_FreeCnt = 0;
    for (std::int32_t r = 1; r <= kClockRows; ++r) T_TriggClk[r].VEntry = 0;
    step = "[2]";
    const platform::ListBox& clocks = window.lstPCList[kClockList];
    // A list of all live clocks is refused. As the table has just been emptied, it stays empty,
    // while the signals below are still stored. The test for more than 0 is needed because an
    // empty list with no live clock would also compare equal.
    if (clocks.listCount() > 0 && clocks.listCount() == liveClocks()) {
      GMsgBoxText(kAllClocksRefused.english, kAllClocksRefused.serbian, kMsgCritical, "Misc", -1,
                  "Message=705:0.1");
    } else {
      for (int i = 0; i < clocks.listCount() && i < kClockRows; ++i) {
        T_TriggClk[i + 1].ID_T_Clock = clocks.itemData(i);
        T_TriggClk[i + 1].VEntry = -1;
        T_TriggClk_cur = i + 1;
      }
    }
    step = "[3]";
    T_Trigg_cur = 0;
    T_Trigg_FreeCnt = 0;
    for (std::int32_t r = 1; r <= kTriggerRows; ++r) T_Trigg[r].VEntry = 0;
    step = "[4]";
    const platform::ListBox& signals = window.lstPCList[kSignalList];
    // Counted apart from `i` because rows can be skipped: if the second of three is, the other two
    // go into records 1 and 2, without a gap.
    std::int32_t stored = 0;
    for (int i = 0; i < signals.listCount() && stored < kTriggerRows; ++i) {
      const std::size_t row = static_cast<std::size_t>(i);
      const std::string& text = signals.list(i);
      // The element kept beside the row is preferred; the text is parsed only when the row has
      // none.
      const std::int32_t code =
          row < dlgTriggerRows.size() ? dlgTriggerRows[row].code : fn_TrigSG_Triggers_EventID(text);
      if (code <= 0) continue;
      const std::int32_t s = signals.itemData(i);
      if (!T_Signal.inRange(s)) continue;
      TriggRecord& trigger = T_Trigg[++stored];
      trigger.ID_T_Sig = s;
      trigger.EventID = static_cast<std::int16_t>(code);
      // The trigger starts from the signal's present state, not from what an earlier trigger left
      // in this record.
      trigger.PrevState = std::as_const(T_Signal)[s].Stanje;
      // The record is reused, so an old value has to go; only codes 81 and 82 write a new one.
      trigger.EventValue.clear();
      if (isValueEvent(code))
        trigger.EventValue = row < dlgTriggerRows.size() ? dlgTriggerRows[row].value
                                                         : fn_TrigSG_Triggers_EventValue(text);
      trigger.VEntry = -1;
      T_Trigg_cur = stored;
    }
    step = "[5]";
    CloseDialogWindow();
  });
}

// ---------------------------------------------------------------------------------------------
// The handlers.

void FrmDialog::cmbTriggEvents_Click() {
  guarded("cmbTriggEvents_Click[frmDialog]", [&] {
    const int at = cmbTriggEvents.listIndex();
    if (at < 0) return;
    // Remembered beyond this click, so that Taster_ListsOfSignals_TriggerCombo can select the same
    // event for the next signal.
    globTriggEventID = static_cast<std::int16_t>(cmbTriggEvents.itemData(at));
    const bool value = isValueEvent(globTriggEventID);
    // The value box shows only for 81 and 82, and the picker shrinks or grows with it so that the
    // two do not overlap.
    cmbTriggEvents.setWidth(value ? kEventPickerNarrow : kEventPickerWide);
    txtTriggEventsValue.setEnabled(value);
    txtTriggEventsValue.setVisible(value);
  });
}

// Sends each list button to its helper, with signals and clocks sharing those for removing and
// moving. The two picture buttons have no action and end in the default branch.
void FrmDialog::cmdTrigSG_Click(int index) {
  guarded("cmdTrigSG_Click[frmDialog]", [&] {
    switch (index) {
      case kAddSignal:
        addSignal(*this);
        break;
      case kAddClock:
        addClock(*this);
        break;
      case kRemoveSignal:
      case kRemoveClock:
        removeRow(*this, index == kRemoveSignal ? kSignalList : kClockList);
        break;
      case kRemoveAllSignals:
      case kRemoveAllClocks:
        removeAll(*this, index == kRemoveAllSignals ? kSignalList : kClockList);
        break;
      case kSignalUp:
      case kSignalDown:
        moveRow(*this, kSignalList, index == kSignalUp ? "Up" : "Down");
        break;
      case kClockUp:
      case kClockDown:
        moveRow(*this, kClockList, index == kClockUp ? "Up" : "Down");
        break;
      case kClearGraphData:
        if (!confirmed(kClearGraphQuestion, "Clear ALL Signal Graph Data")) break;
        Taster_SignalGraph_Clear("ClearData_SG", "");
        // Turned off after the clearing; the next opening decides again from the graph's write
        // row.
        cmdTrigSG[kClearGraphData].setEnabled(false);
        break;
      default:
        break;
    }
  });
}

// The picture buttons only show an icon, so the focus is handed on to Cancel.
void FrmDialog::cmdTrigSG_GotFocus(int index) {
  if (index == kClockPicture || index == kSignalPicture) CancelButton.setFocus();
}

// Lets through hexadecimal digits in either case and the backspace (8); setting the key to 0 drops
// any other.
void FrmDialog::txtTriggEventsValue_KeyPress(int& keyAscii) {
  const bool hex = (keyAscii >= '0' && keyAscii <= '9') || (keyAscii >= 'A' && keyAscii <= 'F') ||
                   (keyAscii >= 'a' && keyAscii <= 'f');
  if (!hex && keyAscii != 8) keyAscii = 0;
}

// Swaps the selected row with its neighbour and returns the upper row of the pair, or -1 when
// nothing is selected, the row is already at that end or the direction is unknown. moveRow needs
// this result to swap the event data in the same way.
int FrmDialog::lstPCList_UpDown(int list, const std::string& direction) {
  return guarded("lstPCList_UpDown[frmDialog]", [&]() -> int {
    platform::ListBox& rows = lstPCList[list];
    const int selected = rows.listIndex();
    int upper = -1;
    if (direction == "Down" && selected >= 0 && selected + 1 < rows.listCount()) upper = selected;
    if (direction == "Up" && selected >= 1) upper = selected - 1;
    if (upper < 0) return -1;
    // The length of the number in front of the dot, as pad() writes it; the size limit keeps a
    // very short row from being cut beyond its end.
    auto prefix = [](const std::string& row) -> std::size_t {
      return std::min<std::size_t>(row.size(), !row.empty() && row[0] == ' ' ? 3 : 2);
    };
    // Copies are needed: the first setList overwrites the upper row, whose text still has to go
    // into the lower one.
    const std::string a = rows.list(upper);
    const std::string b = rows.list(upper + 1);
    const std::size_t pa = prefix(a);
    const std::size_t pb = prefix(b);
    // The numbers stay in place and only the rest changes over: "  9.  a" and "10.  b" become "
    // 9.  b" and "10.  a", so no renumbering is needed.
    rows.setList(upper, a.substr(0, pa) + b.substr(pb));
    rows.setList(upper + 1, b.substr(0, pb) + a.substr(pa));
    // The record index has to travel with its text, or OK would store the signals in the old
    // order.
    const std::int32_t data = rows.itemData(upper);
    rows.setItemData(upper, rows.itemData(upper + 1));
    rows.setItemData(upper + 1, data);
    // The selection follows the moved row, so the button can be pressed repeatedly: down from 2
    // selects 3, up from 2 selects 1.
    rows.setListIndex(selected == upper ? upper + 1 : upper);
    return upper;
    return -1;
  });
}

// ---------------------------------------------------------------------------------------------
// The design.

namespace {

// The lists end at 720 + 4480 = 5200, which leaves 120 before the button column.
constexpr Twips kButtonLeft = 5320;
constexpr Twips kButtonWidth = 3240;
constexpr Twips kListLeft = 720;
constexpr Twips kListWidth = 4480;

// The frames of the lists (frmTrigSG) and the buttons beside the lists (cmdTrigSG).
constexpr Placed kListFrames[] = {
    {1, " Clock List ", 120, 240, 8670, 3100},
    {4, " Signal List ", 120, 3400, 8670, 4095},
    {5, " Set Event To ", 5320, 3360, 3240, 660},
};
// Clock buttons stand 420 apart and signal buttons 380. The last signal button ends at 2900 + 375
// = 3275, a height below both the 3360 of the event frame and the 3600 of the clear button.
constexpr Placed kListButtons[] = {
    {kAddClock, "Add New Clock", kButtonLeft, 300, kButtonWidth, 375},
    {kRemoveClock, "Remove Clock", kButtonLeft, 720, kButtonWidth, 375},
    {kRemoveAllClocks, "Remove ALL Clocks", kButtonLeft, 1140, kButtonWidth, 375},
    {kClockUp, "Up", kButtonLeft, 1560, kButtonWidth, 375},
    {kClockDown, "Down", kButtonLeft, 1980, kButtonWidth, 375},
    {kAddSignal, "Add New Signal", kButtonLeft, 1380, kButtonWidth, 375},
    {kRemoveSignal, "Remove Signal", kButtonLeft, 1760, kButtonWidth, 375},
    {kRemoveAllSignals, "Remove ALL Signals", kButtonLeft, 2140, kButtonWidth, 375},
    {kSignalUp, "Up", kButtonLeft, 2520, kButtonWidth, 375},
    {kSignalDown, "Down", kButtonLeft, 2900, kButtonWidth, 375},
    {kClearGraphData, "Clear ALL Signal Graph Data", 5325, 3600, kButtonWidth, 375},
};

}  // namespace

// Gives the controls of both managers their captions and places, hides what only one mode or state
// needs, and connects the handlers. The captions are the graph's; openManager puts in the trigger
// ones where they differ.
void FrmDialog::designSignalLists() {
  frmTrigSG[0].setCaption(" Signal Graph Manager ");
  placeCaptioned(frmTrigSG, kListFrames);
  placeCaptioned(cmdTrigSG, kListButtons);
  lblPom[129].setCaption("System Clock, Clock, Clock Name");
  lblPom[130].setCaption(
      "It is NOT allowed to have 'Do Not Stop Simulation' for ALL Clock signals !");
  lblPom[131].setCaption("Using OK button, ALL Clock(s) in Clock List will be cleared !");
  lblPom[132].setCaption("(bits)");
  lblPom[127].setCaption("Signal Name  (Signal ID),  (Sub)Module: Name, Title");
  placeControls({
      {imgTrigSG[0], 120, 300, 480, 480},
      {imgTrigSG[1], 120, 300, 480, 480},
      // The picture buttons show the managers' icon too (set at the opening).
      {cmdTrigSG[kClockPicture], 120, 900, 480, 480},
      {cmdTrigSG[kSignalPicture], 120, 900, 480, 480},
      {cmbPCClocks, kListLeft, 300, kListWidth, 315},
      {lblPom[129], kListLeft, 720, kListWidth, 255},
      {lstPCList[kClockList], kListLeft, 960, kListWidth, 1560},
      {lblPom[130], kListLeft, 2580, 7800, 225},
      {lblPom[131], kListLeft, 2800, 7800, 225},
      {cmbPCModules[1], kListLeft, 300, 3900, 315},
      {cmbPCSubModules[1], 4680, 300, 3880, 315},
      {cmbPCSignals[1], kListLeft, 720, 3900, 315},
      {lblPom[132], 4680, 765, 1200, 255},
      {lblPom[127], kListLeft, 1140, 7800, 255},
      {lstPCList[kSignalList], kListLeft, 1380, kListWidth, 2520},
      {cmbTriggEvents, 120, 240, kEventPickerWide, 315},
      {txtTriggEventsValue, 1920, 240, 1200, 315},
  });
  frmTrigSG[5].setVisible(false);
  for (int i = 0; i <= 1; ++i) imgTrigSG[i].setStretch(true);
  for (int i : {kClockPicture, kSignalPicture}) cmdTrigSG[i].setStyle(1);
  cmbPCClocks.setStyle(2);
  lblPom[130].setVisible(false);
  lblPom[131].setVisible(false);
  cmdTrigSG[kClearGraphData].setVisible(false);
  cmbTriggEvents.setStyle(2);
  txtTriggEventsValue.setAlignment(1);
  // Eight hexadecimal digits hold 32 bits.
  txtTriggEventsValue.setMaxLength(8);
  txtTriggEventsValue.setVisible(false);

  // Connected after the set-up above, so none of those settings can reach a handler. The handlers
  // keep `this` and are valid only as long as the window object lives.
  cmbTriggEvents.click.connect([this] { cmbTriggEvents_Click(); });
  cmdTrigSG.click.connect([this](int index) { cmdTrigSG_Click(index); });
  cmdTrigSG.gotFocus.connect([this](int index) { cmdTrigSG_GotFocus(index); });
  txtTriggEventsValue.keyPress.connect([this](int& key) { txtTriggEventsValue_KeyPress(key); });
}

}  // namespace kel
