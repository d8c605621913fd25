// The time table (modules/time_table.h): the frame's design, its opener and refill, and the
// dialog window's handlers of its list, fields and buttons. Clock 1 is protected (never deleted,
// period 1); a clock that a module runs on is never deleted; period and name change only while
// the simulation time is 0.
#include "modules/time_table.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/textlines.h"
#include "core/window_services.h"
#include "dialog/dialog_values.h"
#include "dialog/frame_design.h"
#include "dialog/frm_dialog.h"
#include "dialog/hex_fields.h"
#include "dialog/record_text.h"
#include "modules/module_clocks.h"
#include "platform/services.h"
#include "simulation/evaluation.h"
#include "simview/signal_graph_drawing.h"

namespace kel {
namespace {

// Indexes in txtTTInput, which also pick the entry of kFieldLength; changing one means reordering
// that array too.
constexpr int kSystemClockField = 0;
constexpr int kClockField = 1;
constexpr int kNameField = 2;
constexpr int kClockIdField = 3;
// These two belong to cmdTTChData and the next two to cmdDeActivate. The numbers repeat, so a
// constant used with the other array would compile and reach the wrong button.
constexpr int kClearFields = 0;
constexpr int kApply = 1;
constexpr int kCreateClock = 0;
constexpr int kDeleteClock = 1;
constexpr int kKeyBackspace = 8;
constexpr int kKeyEnter = 13;
// With this many rows in the list, Create is greyed.
constexpr std::int16_t kClockCount = 32;

constexpr char kNewClockName[] = "New Clock";
constexpr char kDeactivateTitle[] = "Deactivate The Clock";

constexpr BilingualText kMsgClockEmpty = {"'Clock' is empty. Please, fill in any other value.",
                                          "Polje 'Clock' je prazno. Unesite ispravan sadrzaj."};
constexpr BilingualText kMsgClockZero = {"'Clock' is ZERO. Please, fill in any other value.",
                                         "Polje 'Clock' je jednako 0. Unesite ispravan sadrzaj."};
constexpr BilingualText kMsgNameEmpty = {"'Clock Name' is empty. Please, fill in any other value.",
                                         "Polje 'Clock Name' je prazno. Unesite ispravan sadrzaj."};
constexpr BilingualText kMsgMainClockPeriod = {"'Clock' must be 1, for Clock ID = 1.",
                                               "'Clock' mora da bude 1, za Clock ID = 1."};
constexpr BilingualText kMsgMainClockProtected = {
    "The Clock (ClockID=1) is protected. You cannot deactivate the Clock.",
    "Takt sa ClockID=1 je zasticen od brisanja. Nije dozvoljeno deaktiviranje Takta."};
constexpr BilingualText kMsgClockInUse = {
    "The Clock is IN USE for running some Modules. You cannot deactivate the Clock.",
    "Takt je u upotrebi za pobudjivanje nekog od Modula. Nije dozvoljeno deaktiviranje Takta."};

constexpr Placed kCaptions[] = {
    {0, "Active Clocks", 240, 300, 4440, 255},
    {1, "System Clock, Clock, Clock Name", 240, 2370, 4440, 255},
    {5, "Clock ID:", 240, 345, 900, 255},
    {2, "System Clock:", 2040, 345, 1140, 255},
    {3, "Clock:", 4200, 345, 600, 255},
    {4, "Clock Name:", 240, 765, 1080, 255},
    {6, "Only for T=0", 1695, 1620, 1335, 255},
};
// The rows follow the layout from left to right, not the field indexes: the first row is field 3.
constexpr Placed kFields[] = {
    {kClockIdField, "", 1140, 300, 720, 315},
    {kSystemClockField, "", 3180, 300, 720, 315},
    {kClockField, "", 4800, 300, 720, 315},
    {kNameField, "", 1320, 720, 5000, 315},
};
constexpr Placed kButtons[] = {
    {kClearFields, "Clear Fields", 240, 1200, 1335, 375},
    {kApply, "Apply", 1695, 1200, 1335, 375},
};
constexpr Placed kClockButtons[] = {
    {kCreateClock, "Create Clock", 4920, 540, 1600, 375},
    {kDeleteClock, "Delete Clock", 4920, 1020, 1600, 375},
};
// The longest text of each field, by field index.
constexpr int kFieldLength[] = {4, 4, 160, 4};

FrmDialog& window() { return frmDialog.get(); }

// The application title: the main window's caption without its leading blanks.
std::string applicationTitle() {
  // A caption of blanks alone, or an empty one, gives an empty title.
  const std::string caption = frmMDI_Caption();
  const std::size_t first = caption.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : caption.substr(first);
}

void warn(const BilingualText& text) {
  GMsgBox(text.english, text.serbian, platform::kIconExclamation, applicationTitle());
}

// Selects the row of clock `clock`, which fills the fields.
void selectClockRow(FrmDialog& w, std::int32_t clock) {
  // Clocks are matched by the number stored with the row, not by the row's position. If no row
  // carries it, the selection stays as it was.
  for (int row = 0; row < w.lstTimeTable.listCount(); ++row) {
    if (w.lstTimeTable.itemData(row) != clock) continue;
    w.lstTimeTable.setListIndex(row);
    return;
  }
}

void createClock(FrmDialog& w) {
  globProjectChanged = -1;
  if (T_Clock_Insert(1, kNewClockName, 1)) {
    // The list is rebuilt first, because the new clock has no row to select until then.
    Taster_mnu_PM_Canvas_TimeTable();
    selectClockRow(w, T_Clock_LastIDX);
  } else {
    // A full table: no row stays chosen, the fields are emptied and Create is greyed.
    w.lstTimeTable.setListIndex(-1);
    w.cmdTTChData_Click(kClearFields);
    w.cmdDeActivate[kCreateClock].setEnabled(false);
  }
}

void deleteClock(FrmDialog& w) {
  globProjectChanged = -1;
  // The clock to delete is the one shown in the ID field, not the list's selection; an empty field
  // means that none is chosen.
  const std::string clockId = trimBlanks(w.txtTTInput[kClockIdField].text());
  if (clockId.empty()) return;
  // Comparing text is enough: the field is locked and filled from a number, so it holds no leading
  // zeros or signs.
  if (clockId == "1") {
    GMsgBox(kMsgMainClockProtected.english, kMsgMainClockProtected.serbian, platform::kIconCritical,
            kDeactivateTitle);
    return;
  }
  // Remembered before the deletion, which may take the clock out of the signal graph as well; the
  // comparison at the end shows whether the graph has to be restored.
  const std::int32_t graphClocks = T_SigGraph_Clock_cur;
  if (!T_Clock_Delete(leadingNumber(clockId))) {
    // A refused deletion leaves the index of the module that uses the clock in globSQLxErrIDX; it
    // names that module in the message.
    const std::int32_t module = globSQLxErrIDX;
    const ModuleRecord& user = std::as_const(T_Module)[module];
    const std::string line = "\r\n(Module: '" + user.Naziv + "'/'" + user.SymbolTitle +
                             "', ModuleIDX=" + std::to_string(module) + ")";
    GMsgBox(kMsgClockInUse.english + line, kMsgClockInUse.serbian + line, platform::kIconCritical,
            kDeactivateTitle);
    return;
  }
  Taster_mnu_PM_Canvas_TimeTable();
  w.cmdTTChData_Click(kClearFields);
  // One record is free again, so Create is enabled even if the table was full before.
  w.cmdDeActivate[kCreateClock].setEnabled(true);
  // The signal graph without the deleted clock's row, as after a deleted signal.
  if (T_SigGraph_Clock_cur != graphClocks) windowServices().signalGraph.restore();
}

// Each check ends the function with its own message, and the record is written after the last of
// them, so a refused input changes neither period nor name.
void applyFields(FrmDialog& w) {
  globProjectChanged = -1;
  const std::string period = trimBlanks(w.txtTTInput[kClockField].text());
  if (period.empty()) return warn(kMsgClockEmpty);
  // Only digits are typed; a pasted sign or a value below 1 counts as no period.
  const std::int32_t value = leadingNumber(period);
  if (value < 1) return warn(kMsgClockZero);
  // The name box refuses "|" and "~" as typed; a paste brings them in.
  const std::string name = withoutSeparators(w.txtTTInput[kNameField].text());
  if (trimBlanks(name).empty()) return warn(kMsgNameEmpty);
  const std::int32_t clock = leadingNumber(w.txtTTInput[kClockIdField].text());
  if (clock == 1 && period != "1") return warn(kMsgMainClockPeriod);
  // An ID without a live record stops here without a message, before the table is written.
  if (!T_Clock.isLive(clock)) return;
  // The limit keeps the value within 16 bits: 40000 would be stored as 32767 instead of turning
  // negative in the cast.
  T_Clock[clock].Clock = static_cast<std::int16_t>(std::min<std::int32_t>(value, INT16_MAX));
  T_Clock[clock].Naziv = name;
  Taster_mnu_PM_Canvas_TimeTable();
  // Selecting the row fills the fields again, so the clearing has to come last. The changed clock
  // stays selected in the list while the fields end up empty and Apply greyed.
  selectClockRow(w, clock);
  Taster_SignalGraph_Refresh_LabelSigClk(-1);
  w.cmdTTChData_Click(kClearFields);
}

}  // namespace

// Serves both as the opener and as the refill: creating, deleting and applying call it again after
// changing the table, so the list is rebuilt from the records instead of being patched row by row.
void Taster_mnu_PM_Canvas_TimeTable() {
  guarded("Taster_mnu_PM_Canvas_TimeTable", [&] {
    globDialogMode = "Canvas_TimeTable";
    FrmDialog& w = window();
    ShowDialogWindow();
    fillClockRows(w.lstTimeTable);
    // This can grey Create but does not enable it again; deleteClock does that after a successful
    // deletion.
    if (w.lstTimeTable.listCount() == kClockCount) w.cmdDeActivate[kCreateClock].setEnabled(false);
  });
}

void FrmDialog::designTimeTableFrame() {
  placeControls({
      {frmTTChData, 120, 2700, 6520, 2100},
      {lstTimeTable, 240, 540, 4440, 1815},
  });
  frmTTChData.setCaption(" Time Table Change Data ");
  placeCaptioned(lblTT, kCaptions);
  for (const Placed& field : kFields) {
    platform::TextBox& box = txtTTInput[field.index];
    box.move(field.left, field.top, field.width, field.height);
    // Looked up by field index, because the rows of kFields stand in another order: the name field
    // is the last row but has index 2 and the length 160.
    box.setMaxLength(kFieldLength[field.index]);
    // ID and system clock are for display; period and name can be edited.
    box.setLocked(field.index == kClockIdField || field.index == kSystemClockField);
  }
  placeCaptioned(cmdTTChData, kButtons);
  placeCaptioned(cmdDeActivate, kClockButtons);
  // Label 6, "Only for T=0", has the left edge and width of the Apply button above it, so centring
  // puts it under the button's middle.
  lblTT[6].setAlignment(platform::kAlignCenter);

  // The handlers are members and work on this window object; some are also called directly, as
  // when createClock clears the fields.
  lstTimeTable.click.connect([this] { lstTimeTable_Click(); });
  cmdTTChData.click.connect([this](int index) { cmdTTChData_Click(index); });
  cmdDeActivate.click.connect([this](int index) { cmdDeActivate_Click(index); });
  txtTTInput.change.connect([this](int index) { txtTTInput_Change(index); });
  txtTTInput.keyDown.connect(
      [this](int index, int& key, int shift) { txtTTInput_KeyDown(index, key, shift); });
  txtTTInput.keyPress.connect([this](int index, int& key) { txtTTInput_KeyPress(index, key); });
}

void FrmDialog::lstTimeTable_Click() {
  guarded("lstTimeTable_Click[frmDialog]", [&] {
    const int row = lstTimeTable.listIndex();
    // No row is chosen, as after createClock sets the index to -1 for a full table.
    if (row < 0) return;
    const std::string text = lstTimeTable.list(row);
    if (trimBlanks(text).empty()) return;
    const ClockRow fields = splitClockRow(text);
    txtTTInput[kSystemClockField].setText(fields.systemClock);
    txtTTInput[kClockField].setText(fields.period);
    txtTTInput[kNameField].setText(fields.name);
    // The ID comes from the number stored with the row, not from the row's text. Its change
    // handler is what enables Delete.
    txtTTInput[kClockIdField].setText(std::to_string(lstTimeTable.itemData(row)));
    // Once the simulation time has moved on, the clock's values are still shown, but this click no
    // longer enables Apply or Clear.
    if (SysClock_NumOfClk == 0) {
      cmdTTChData[kClearFields].setEnabled(true);
      cmdTTChData[kApply].setEnabled(true);
    }
  });
}

void FrmDialog::cmdTTChData_Click(int index) {
  guarded("cmdTTChData_Click[frmDialog]", [&] {
    if (index == kClearFields) {
      // The fields are emptied before the buttons are greyed, so a change handler run by the
      // emptying cannot leave Delete enabled.
      for (const int field : {kSystemClockField, kClockField, kNameField, kClockIdField})
        txtTTInput[field].setText("");
      cmdTTChData[kClearFields].setEnabled(false);
      cmdTTChData[kApply].setEnabled(false);
      cmdDeActivate[kDeleteClock].setEnabled(false);
    } else if (index == kApply) {
      applyFields(*this);
    }
  });
}

void FrmDialog::cmdDeActivate_Click(int index) {
  guarded("cmdDeActivate_Click[frmDialog]", [&] {
    if (index == kCreateClock) {
      createClock(*this);
    } else if (index == kDeleteClock) {
      deleteClock(*this);
    }
  });
}

void FrmDialog::txtTTInput_Change(int index) {
  guarded("txtTTInput_Change[frmDialog]", [&] {
    // Delete becomes available as soon as the ID field holds a number above 0, whatever the
    // simulation time. An emptied field does not grey it here; Clear Fields does.
    if (index == kClockIdField && leadingNumber(trimBlanks(txtTTInput[index].text())) > 0)
      cmdDeActivate[kDeleteClock].setEnabled(true);
  });
}

void FrmDialog::txtTTInput_KeyDown(int, int& keyCode, int) {
  guarded("txtTTInput_KeyDown[frmDialog]", [&] {
    // Enter works like Apply from whichever field has the focus, and the test of the button keeps
    // it from getting round the simulation time rule.
    if (keyCode == kKeyEnter && cmdTTChData[kApply].enabled()) cmdTTChData_Click(kApply);
  });
}

void FrmDialog::txtTTInput_KeyPress(int index, int& keyCode) {
  guarded("txtTTInput_KeyPress[frmDialog]", [&] {
    if (index == kClockField) {
      // Setting the key to 0 drops it. Backspace arrives here as a character too and has to be let
      // through, or typed digits could not be erased.
      if ((keyCode < '0' || keyCode > '9') && keyCode != kKeyBackspace) keyCode = 0;
    } else if (index == kNameField) {
      // These two characters are separators, which withoutSeparators also removes when the name is
      // applied.
      if (keyCode == '|' || keyCode == '~') keyCode = 0;
    }
  });
}

}  // namespace kel
