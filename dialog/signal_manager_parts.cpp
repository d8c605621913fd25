// The Signal Manager's own handlers (declared in dialog/frm_dialog.h): the part buttons that
// compose a clone or part-clone in the part list and keep its two counters, the expand view of an
// undefined signal (width, value, "Unknown", "High Z"), "Set Unique" and the red mark of a spot
// ID that another signal holds, the key filters and clean-up of the name and description, and
// the notice shown for a locked name. Nothing here writes a record: the OK of the mode
// (dialog/signal_properties_apply.cpp) reads the list and the counters.
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/messages.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/textlines.h"
#include "core/window_services.h"
#include "dialog/connection_spot_ids.h"
#include "dialog/frame_design.h"
#include "dialog/frm_dialog.h"
#include "dialog/hex_fields.h"
#include "dialog/signal_properties_dialog.h"
#include "platform/services.h"
#include "simulation/signal_kind.h"
#include "simulation/undefined_port_names.h"

namespace kel {
namespace {

using platform::Twips;

// The four row buttons kRemove to kDown must keep consecutive values, because enableRowButtons
// walks from the first to the last; a new button placed between them would be switched along with
// them.
constexpr int kAdd = 0, kRemove = 1, kRemoveAll = 2, kUp = 3, kDown = 4, kSetUnique = 5,
              kExpandView = 6, kPartsView = 7;
// This caps the summed width of all parts in the list and is also the widest choice of the expand
// view, where the position of a width in the picker is worked out from it.
constexpr int kMaxPartLines = 32;
// Backspace reaches the key handlers as a character code, so the filters that accept only digits
// must let it through or typed text could not be deleted.
constexpr int kKeyBackspace = 8;

// The two views in the same place: the Signal Manager frame's and the window's heights.
constexpr Twips kPartsFrameHeight = 7335, kPartsWindowHeight = 7920;
// Both pairs leave the same 585 twips between frame and window height (7920 - 7335 and 4300 -
// 3715), so a change to one height needs the same change to its partner.
constexpr Twips kExpandFrameHeight = 3715, kExpandWindowHeight = 4300;

constexpr BilingualText kTooManyLines = {
    "There are too much lines in new part of signal. Adding operation is canceled.",
    "Previse linija u novom delu signala. Dodavanje je otkazano."};
constexpr BilingualText kRemoveAllQuestion = {
    "Are you sure you want to Remove ALL Parts?",
    "Da li ste sigurni da zelite da uklonite SVE delove?"};
constexpr BilingualText kNoUniqueSpotID = {
    "There is not any unique 'NonPort Module Connection Spot ID'.",
    "Ne postoji nijedan jedinstveni 'NonPort Module Connection Spot ID'."};
constexpr BilingualText kIrregularName = {
    "There are some irregular characters in Signal Name string. The Signal Name will be "
    "corrected.",
    "U nazivu signala ima nedozvoljenih znakova. Naziv signala ce biti ispravljen."};
constexpr BilingualText kLockedHead = {
    "Fields 'Signal Name' and 'Description' are protected against changing.\r\nThe selected "
    "signal is not independent ('",
    "Polja 'Signal Name' i 'Description' su zasticena od promene.\r\nIzabrani signal nije "
    "nezavisan ('"};
constexpr BilingualText kLockedImplicit = {"Implicit Clone signal').",
                                           "Implicitni Clone signal')."};
constexpr BilingualText kLockedInternalBus = {"Internal BUS signal').", "Interni BUS signal')."};
constexpr BilingualText kLockedUndefinedInPort = {
    "\r\n\r\nThe selected signal is an Undefined signal created as IN Port.\r\nOperation is "
    "canceled.",
    "\r\n\r\nIzabrani signal je nedefinisani signal napravljen kao IN Port.\r\nOperacija je "
    "otkazana."};

// The characters a signal name may not hold, and those a description may not be typed with.
constexpr std::string_view kNameDropped = " '.,=[]`|~";
constexpr std::string_view kDescriptionDropped = "|~";

const SignalRecord& signalAt(std::int32_t s) { return std::as_const(T_Signal)[s]; }

// The width of a row's part, |last - first| + 1; 0 for a row that holds no two numbers.
int rowLines(const std::string& row) {
  // The bounds may run either way: a part 7-4 and a part 4-7 both count 4 lines. An unreadable row
  // counts 0, so it changes no line total when it is removed.
  const PartRowLines lines = fn_SignalManager_PartRowLines(row);
  return lines.numbers ? std::abs(lines.last - lines.first) + 1 : 0;
}

// Remove, Remove All, Up and Down make sense only while the list has rows, so they switch
// together: on after an addition, off when the list becomes empty.
void enableRowButtons(FrmDialog& window, bool on) {
  for (int button = kRemove; button <= kDown; ++button) window.cmdPC[button].setEnabled(on);
}

// The rule after a removal: an empty list offers the expand view again to a signal that is
// still undefined and no BUS.
void offerExpandWhenEmpty(FrmDialog& window) {
  // Safe to call after any removal attempt: it only ever enables the button, and does nothing
  // while rows remain or when the selected signal is no longer live.
  const std::int32_t s = T_Signal_ID_LastSelect;
  if (window.lstPCList[0].listCount() != 0 || !T_Signal.isLive(s)) return;
  if (fn_SigProp_TipSig(s) == "Undef" && signalAt(s).TipSignala != -1)
    window.cmdPC[kExpandView].setEnabled(true);
}

// Appends the part chosen in the three pickers and moves both counters with it. The limit is
// tested before anything changes, so a refused part leaves list, counters and buttons as they
// were. With 30 lines held, a part of 3 is refused, while a part of 2 fills the list to 32.
void addPart(FrmDialog& window) {
  platform::ComboBox& signals = window.cmbPCSignals[0];
  if (signals.listIndex() < 0) return;
  const int from = leadingNumber(window.cmbPCLine[0].text());
  const int to = leadingNumber(window.cmbPCLine[1].text());
  const int width = std::abs(to - from) + 1;
  if (globSigPropPartsWidth + width > kMaxPartLines) {
    GMsgBox(kTooManyLines.english, kTooManyLines.serbian, kMsgCritical, "Add New Part");
    return;
  }
  // Rows are numbered from 1, so the next row is the count plus one; the counter itself moves only
  // after the row has been handed to the formatter.
  const std::int32_t row = globSigPropPartsCount + 1;
  Taster_mnu_PM_Signal_Properties_FormatList(row, static_cast<std::int16_t>(from),
                                             static_cast<std::int16_t>(to),
                                             signals.itemData(signals.listIndex()));
  globSigPropPartsWidth += width;
  globSigPropPartsCount = row;
  // At exactly 32 lines even a part one line wide would go over the limit, so Add stays off until
  // a removal frees lines.
  if (globSigPropPartsWidth == kMaxPartLines) window.cmdPC[kAdd].setEnabled(false);
  enableRowButtons(window, true);
  // A list with parts and an expanded width or value exclude each other; offerExpandWhenEmpty
  // gives the button back once the last part is gone.
  window.cmdPC[kExpandView].setEnabled(false);
}

void removePart(FrmDialog& window) {
  platform::ListBox& list = window.lstPCList[0];
  const int selected = list.listIndex();
  if (selected >= 0) {
    // The width must be read from the row text before removeItem, since afterwards the same index
    // names the following row or none, and the line total would be reduced by the wrong amount.
    const int width = rowLines(list.list(selected));
    list.removeItem(selected);
    globSigPropPartsWidth -= width;
    globSigPropPartsCount -= 1;
    window.cmdPC[kAdd].setEnabled(true);
    if (list.listCount() == 0) enableRowButtons(window, false);
    // The remaining rows are renumbered from 1 by replacing everything before the first dot and
    // keeping the dot and the text after it. If row 3 of 5 goes, the former row 4 sits at index 2
    // and gets number 3. A row without a dot is left alone.
    for (int k = 0; k < list.listCount(); ++k) {
      const std::string& row = list.list(k);
      const std::size_t dot = row.find('.');
      if (dot == std::string::npos) continue;
      list.setList(k, SignalManager_RowNumberPad(k + 1) + std::to_string(k + 1) + row.substr(dot));
    }
  }
  offerExpandWhenEmpty(window);
}

// The second button, Cancel, is the default, so pressing Enter by reflex keeps the parts.
void removeAllParts(FrmDialog& window) {
  const int style = platform::kOkCancel + platform::kDefaultButton2;
  const int answer = platform::services().messageBox(
      GPoruka(kRemoveAllQuestion.english, kRemoveAllQuestion.serbian), style, "Remove ALL Parts");
  if (answer == platform::kAnsOk) {
    // The list and its two counters are cleared as one step; a counter left behind would make
    // addPart refuse parts that fit or number the next row wrongly.
    window.lstPCList[0].clear();
    globSigPropPartsWidth = 0;
    globSigPropPartsCount = 0;
    window.cmdPC[kAdd].setEnabled(true);
    enableRowButtons(window, false);
  }
  offerExpandWhenEmpty(window);
}

void setUniqueSpotID(FrmDialog& window) {
  // A negative result means no free ID was found; the box is then emptied rather than left with
  // the old number.
  const std::int32_t id = fn_GenerisanjeUniqIdx_NPMConnSpotID(T_Signal_ID_LastSelect);
  if (id < 0) {
    GMsgBox(kNoUniqueSpotID.english, kNoUniqueSpotID.serbian, kMsgCritical, "Set Unique...");
    window.txtNPMConnSpotID.setText("");
  } else {
    window.txtNPMConnSpotID.setText(std::to_string(id));
  }
}

// Swaps the part frame for the expand frame and fills it from the signal's record. The order
// matters: selecting an option runs optPCExpand_Click, which disables the button back to the parts
// view, so that button is enabled as the last step.
void showExpandView(FrmDialog& window) {
  const std::int32_t s = T_Signal_ID_LastSelect;
  // The test comes before any control is touched, so a signal that is not live leaves the parts
  // view standing.
  if (!T_Signal.isLive(s)) return;
  const SignalRecord& signal = signalAt(s);
  window.frmPCPartClone.setVisible(false);
  window.frmPCExpand.setVisible(true);
  window.lblPom[120].setVisible(false);
  window.frmPCSignalMng.setHeight(kExpandFrameHeight);
  window.setHeight(kExpandWindowHeight);
  window.lblPom[116].setCaption(std::to_string(signal.Bitova));
  platform::ComboBox& widths = window.cmbPCExpand;
  widths.clear();
  // Widths are listed from 32 down to 1, so the entry for n bits lies at index 32 - n; 8 bits is
  // index 24. A width outside 1 to 32 selects nothing, and each item's data holds the width
  // itself.
  for (int bits = kMaxPartLines; bits >= 1; --bits) {
    widths.addItem(std::to_string(bits));
    widths.setItemData(widths.newIndex(), bits);
  }
  if (signal.Bitova >= 1 && signal.Bitova <= kMaxPartLines)
    widths.setListIndex(kMaxPartLines - signal.Bitova);
  // The number doubles as the index into optPCExpand, so it must agree with the order in
  // kSpecialValues. Stored "X" and "Z" are shown in words, any other state as it is stored.
  int special = 0;
  std::string current = signal.Stanje;
  if (signal.Stanje == "X") {
    special = 1;
    current = "Unknown";
  } else if (signal.Stanje == "Z") {
    special = 2;
    current = "High Z";
  }
  window.lblPom[118].setCaption(current);
  // The option's Click empties "Set To:"; an option already selected is handled as well.
  if (window.optPCExpand[special].value()) {
    window.optPCExpand_Click(special);
  } else {
    window.optPCExpand[special].setValue(true);
  }
  // The width of an undefined signal that is not a BUS can be fixed from elsewhere through
  // globSigPropWidthLock. The picker still shows the current width but cannot be opened, and the
  // reason appears beside it.
  const bool locked =
      fn_SigProp_TipSig(s) == "Undef" && signal.TipSignala != -1 && globSigPropWidthLock > 0;
  widths.setEnabled(!locked);
  if (locked) {
    // The explanation is borrowed from another label's caption; a leading line break there would
    // show as a blank first line here, so its two characters are cut off.
    std::string note = window.lblPom[67].caption();
    if (note.rfind("\r\n", 0) == 0) note.erase(0, 2);
    window.lblPom[120].setCaption(note);
    window.lblPom[120].setForeColor(SignalManager_NewestMessageColour());
    window.lblPom[120].setVisible(true);
  }
  // What the view chose so far counts as no change.
  window.cmdPC[kPartsView].setEnabled(true);
}

// Only visibility and heights change, as the part list keeps its content. The button leading here
// is disabled once an option is clicked or the value is edited, so the way back is open only until
// then.
void showPartsView(FrmDialog& window) {
  window.frmPCPartClone.setVisible(true);
  window.frmPCExpand.setVisible(false);
  window.frmPCSignalMng.setHeight(kPartsFrameHeight);
  window.setHeight(kPartsWindowHeight);
}

// The captions of the expand view (lblPCExpandText) and its special values (optPCExpand).
constexpr Placed kExpandCaptions[] = {
    {0, "Current:", 120, 390, 780, 255}, {1, "Set To:", 120, 810, 780, 255},
    {2, "Current:", 120, 390, 780, 255}, {3, "Set To:", 120, 810, 780, 255},
    {4, "[HEX]", 2160, 810, 720, 255},
};
// The first number of each entry is the option index that showExpandView selects and
// optPCExpand_Click tests, with 0 as the ordinary typed value.
constexpr Placed kSpecialValues[] = {
    {0, "None", 120, 1200, 1140, 255},
    {1, "Unknown", 1200, 1200, 1140, 255},
    {2, "High Z", 2460, 1200, 1140, 255},
};

}  // namespace

// Reads the two line numbers out of a row's text: the first lies between the first dot and the
// first dash, the last within the four characters after the dash. A row reading "2. 7-4" gives 7
// and 4. When the second number fails the first may already be filled in, so callers must test
// numbers before using either.
PartRowLines fn_SignalManager_PartRowLines(const std::string& row) {
  auto number = [](const std::string& text, int& value) {
    const std::string trimmed = trimBlanks(text);
    // Nine digits at most keeps the value below the limit of a 32-bit int, so atoi cannot
    // overflow.
    if (trimmed.empty() || trimmed.size() > 9) return false;
    for (char c : trimmed)
      if (c < '0' || c > '9') return false;
    value = std::atoi(trimmed.c_str());
    return true;
  };
  PartRowLines lines;
  const std::size_t dot = row.find('.');
  const std::size_t dash = row.find('-');
  // A dash ahead of the dot belongs to no line range, so the row is reported as holding no
  // numbers.
  if (dot == std::string::npos || dash == std::string::npos || dash < dot) return lines;
  lines.numbers = number(row.substr(dot + 1, dash - dot - 1), lines.first) &&
                  number(row.substr(dash + 1, 4), lines.last);
  return lines;
}

void FrmDialog::designExpandView() {
  frmPCExpand.setCaption(" Expand Number of Lines and Value Settings Manager ");
  frmPCExpand.setVisible(false);
  frmPCExpand.setHeight(1995);
  frmPCExpandLines.setCaption(" Number of Lines ");
  frmPCExpandValue.setCaption(" Value Settings ");
  cmdPC[kPartsView].setCaption("Clone/PartClone Signal Components");
  placeCaptioned(lblPCExpandText, kExpandCaptions);
  placeCaptioned(optPCExpand, kSpecialValues);
  placeControls({
      {frmPCExpandLines, 120, 300, 2880, 1575},
      {frmPCExpandValue, 3120, 300, 4080, 1575},
      {lblPom[116], 960, 390, 1800, 255},
      {cmbPCExpand, 960, 765, 1080, 315},
      {lblPom[118], 960, 390, 3000, 255},
      {txtPCUndefValue, 960, 765, 1140, 315},
      {cmdPC[kPartsView], 7320, 390, 3240, 375},
      {lblPom[120], 7320, 885, 3240, 990},
  });
  cmbPCExpand.setStyle(2);
  // Eight hexadecimal digits hold 32 bits, which matches the widest signal the width picker
  // offers.
  txtPCUndefValue.setMaxLength(8);
  lblPom[120].setWordWrap(true);
  lblPom[120].setVisible(false);
}

// Key handlers receive the key by reference, and setting it to 0 drops the keystroke; change
// handlers run after the text is already in the box and can only react to it.
void FrmDialog::connectSignalManagerHandlers() {
  cmdPC.click.connect([this](int index) { cmdPC_Click(index); });
  optPCExpand.click.connect([this](int index) { optPCExpand_Click(index); });
  txtPCUndefValue.change.connect([this] { txtPCUndefValue_Change(); });
  txtPCUndefValue.keyPress.connect([this](int& key) { txtPCUndefValue_KeyPress(key); });
  txtNPMConnSpotID.change.connect([this] { txtNPMConnSpotID_Change(); });
  txtNPMConnSpotID.keyPress.connect([this](int& key) { txtNPMConnSpotID_KeyPress(key); });
  txtPCName.change.connect([this] { txtPCName_Change(); });
  txtPCName.keyPress.connect([this](int& key) { txtPCName_KeyPress(key); });
  txtPCDesc.keyPress.connect([this](int& key) { txtPCDesc_KeyPress(key); });
}

void FrmDialog::cmdPC_Click(int index) {
  guarded("cmdPC_Click[frmDialog]", [&] {
    switch (index) {
      case kAdd:
        addPart(*this);
        break;
      case kRemove:
        removePart(*this);
        break;
      case kRemoveAll:
        removeAllParts(*this);
        break;
      case kUp:
        lstPCList_UpDown(0, "Up");
        break;
      case kDown:
        lstPCList_UpDown(0, "Down");
        break;
      case kSetUnique:
        setUniqueSpotID(*this);
        break;
      case kExpandView:
        showExpandView(*this);
        break;
      case kPartsView:
        showPartsView(*this);
        break;
      default:
        break;
    }
  });
}

void FrmDialog::optPCExpand_Click(int index) {
  guarded("optPCExpand_Click[frmDialog]", [&] {
    // Choosing an option counts as an edit, so leaving for the parts view is blocked. The typed
    // value is discarded, and only option 0 opens the box for a new one, since the other two are
    // complete values in themselves.
    cmdPC[kPartsView].setEnabled(false);
    txtPCUndefValue.setText("");
    txtPCUndefValue.setEnabled(index == 0);
  });
}

void FrmDialog::txtPCUndefValue_Change() { cmdPC[kPartsView].setEnabled(false); }

void FrmDialog::txtPCUndefValue_KeyPress(int& keyCode) {
  // Both letter cases are accepted and passed on as typed.
  const bool hex = (keyCode >= '0' && keyCode <= '9') || (keyCode >= 'A' && keyCode <= 'F') ||
                   (keyCode >= 'a' && keyCode <= 'f');
  if (!hex && keyCode != kKeyBackspace) keyCode = 0;
}

void FrmDialog::txtNPMConnSpotID_Change() {
  guarded("txtNPMConnSpotID_Change[frmDialog]", [&] {
    // The colour goes back to black before each test, so the red mark disappears as soon as the ID
    // is changed to a free one. The mark is only a warning: the text stays as entered.
    txtNPMConnSpotID.setForeColor(platform::kBlack);
    const std::int32_t id = leadingNumber(trimBlanks(txtNPMConnSpotID.text()));
    // The selected signal is passed along so that its own stored ID is not taken for a conflict.
    if (fn_NPMConnSpotID_HeldByOther(T_Signal_ID_LastSelect, id))
      txtNPMConnSpotID.setForeColor(platform::rgb(255, 0, 0));
  });
}

void FrmDialog::txtNPMConnSpotID_KeyPress(int& keyCode) {
  if (!(keyCode >= '0' && keyCode <= '9') && keyCode != kKeyBackspace) keyCode = 0;
}

// Catches text that did not come through the key filter, such as a paste. "A.B [1]" loses the dot,
// the blank and both brackets and becomes "AB1", after one message for the whole text.
void FrmDialog::txtPCName_Change() {
  const std::string& text = txtPCName.text();
  std::string cleaned;
  for (char c : text)
    if (kNameDropped.find(c) == std::string_view::npos) cleaned += c;
  // Clean text ends the handler here, which also stops it from repeating if writing the corrected
  // name raises the change event again.
  if (cleaned == text) return;
  GMsgBox(kIrregularName.english, kIrregularName.serbian, kMsgWarning,
          "Signal Properties Dialog Box");
  txtPCName.setText(cleaned);
}

// The key filter of the name and description boxes: the lock notice while they are locked,
// else the key dropped when it is one of `dropped`.
void FrmDialog::filterNameKey(int& keyCode, std::string_view dropped, const char* handler) {
  guarded(handler, [&] {
    // The lock of the name box stands for both boxes, so a key typed in the description brings up
    // the notice as well.
    if (txtPCName.locked()) {
      txtPCName_txtPCDesc_LockedString();
      return;
    }
    // The range test must precede the cast: a code such as 349 would otherwise shrink to 93 and be
    // dropped as "]". Code 0 is a key that has already been dropped.
    if (keyCode > 0 && keyCode < 256 &&
        dropped.find(static_cast<char>(keyCode)) != std::string_view::npos)
      keyCode = 0;
  });
}

void FrmDialog::txtPCName_KeyPress(int& keyCode) {
  filterNameKey(keyCode, kNameDropped, "txtPCName_KeyPress[frmDialog]");
}

void FrmDialog::txtPCDesc_KeyPress(int& keyCode) {
  filterNameKey(keyCode, kDescriptionDropped, "txtPCDesc_KeyPress[frmDialog]");
}

// Builds the notice in both languages side by side: a fixed head, the kind of lock from
// globSigPropKindLock, and, where it can be found, the master signal with its module. Both master
// and module start at 0, meaning not found, and each branch fills them in its own way.
void FrmDialog::txtPCName_txtPCDesc_LockedString() {
  guarded("txtPCName_txtPCDesc_LockedString[frmDialog]", [&] {
    const std::int32_t s = leadingNumber(lblPCModName[2].caption());
    auto show = [](const std::string& english, const std::string& serbian) {
      GMsgBox(english, serbian, kMsgWarning, "Signal Properties");
    };
    std::string english = kLockedHead.english;
    std::string serbian = kLockedHead.serbian;
    std::int32_t master = 0;
    std::int32_t module = 0;
    if (globSigPropKindLock == 1) {
      english += kLockedImplicit.english;
      serbian += kLockedImplicit.serbian;
      if (T_Signal.inRange(s)) {
        // The identification leaves its answer in globals, so they are read straight after the
        // call. With globUP2011_Found at -1 the master is the clone source of the IN signal;
        // otherwise it is the clone source of s itself.
        UndefPort2011_Identification(0, s);
        if (globUP2011_Found == -1) {
          const std::int32_t in = globUP2011_InSignal;
          master = T_Signal.inRange(in) ? signalAt(in).locCloneSig : 0;
          // Without a clone source there is no master to name, so this case shows its own ending
          // and leaves before the master line is built.
          if (master == 0) {
            show(english + kLockedUndefinedInPort.english,
                 serbian + kLockedUndefinedInPort.serbian);
            return;
          }
        } else {
          master = signalAt(s).locCloneSig;
        }
      }
      if (T_Signal.inRange(master)) {
        // A member of a BUS lies on the BUS's lines.
        const std::int32_t bus = signalAt(master).TipSignala;
        // TipSignala above 0 is the index of the BUS the signal belongs to. If master 12 has
        // TipSignala 40, the module is looked up for 40; with 0 or -1 it is looked up for 12
        // itself.
        module = SignalManager_FirstLineScreen(bus > 0 && T_Signal.inRange(bus) ? bus : master);
      }
    } else if (globSigPropKindLock == 2) {
      english += kLockedInternalBus.english;
      serbian += kLockedInternalBus.serbian;
      if (T_Signal.inRange(s)) {
        // For an internal BUS the linked line supplies both signal and module. If that line is no
        // longer live, both stay 0 and the notice appears without a master line.
        const std::int32_t link = signalAt(s).LinkLineIDX;
        if (T_Line.isLive(link)) {
          master = std::as_const(T_Line)[link].ID_T_Sig;
          module = std::as_const(T_Line)[link].ID_T_Scr;
        }
      }
    }
    // The values come from stored links that may be empty or out of range, so both are checked
    // before the tables are indexed; a failed check merely shortens the notice.
    if (master > 0 && module > 0 && T_Signal.inRange(master) && T_Module.inRange(module)) {
      const ModuleRecord& m = std::as_const(T_Module)[module];
      const std::string line = "\r\n(Master Signal:  Module: " + m.Naziv + "/" + m.SymbolTitle +
                               ", ModuleIDX=" + std::to_string(module) + ", Signal: '" +
                               signalAt(master).SNaziv + "', idx=" + std::to_string(master) + ").";
      english += line;
      serbian += line;
    }
    show(english, serbian);
  });
}

}  // namespace kel
