// The memory dialogs: the openers of the dump and change modes, the hidden memory list, the
// design of the two frames and the handlers of their controls.
#include "dialog/memory_dialogs.h"

#include <utility>
#include <vector>

#include "core/comma_list.h"
#include "core/editor_window_values.h"
#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/textlines.h"
#include "core/window_services.h"
#include "dialog/dialog_values.h"
#include "dialog/frame_design.h"
#include "dialog/frm_dialog.h"
#include "editor/frm_ge.h"
#include "platform/types.h"
#include "simulation/defrag_cleanup.h"
#include "simulation/evaluation.h"
#include "simulation/memory_content.h"
#include "simulation/memory_dump.h"

namespace kel {
namespace {

constexpr char kLoadingCaption[] = " ----- Loading Memory State ----- ";
constexpr char kDumpCaption[] = " Sp-Memory Dump Dialog...";
constexpr char kChangeCaption[] = " Sp-Memory Change Data...";
// The dump's address and word columns line up only in a fixed-width face, small enough that a
// line of eight 16-bit words fits the box's width.
constexpr char kDumpFontName[] = "Courier New";
constexpr double kDumpFontSize = 7.5;
constexpr platform::Rgb kLoadingColour = platform::rgb(192, 192, 192);
constexpr int kKeyInsert = 45;
constexpr std::int32_t kAddresses = 65536;

// The object whose memory the dialog shows. The engine's evaluation and the file commands make
// other memories current meanwhile; the handlers make this one current again before they act.
std::int32_t dialogMemoryObject = 0;

// The whole number at the start of a decimal text (0 when there is none).
std::int32_t decimalValue(const std::string& text) {
  std::int32_t value = 0;
  for (std::size_t at = 0;
       at < text.size() && text[at] >= '0' && text[at] <= '9' && value < 1000000; ++at)
    value = value * 10 + (text[at] - '0');
  return value;
}

// Hexadecimal digits of a data width: 1 for 1, 2 and 4 bits, 2 for 8, 4 for 16.
int digitCount(std::int32_t width) { return (width + 3) / 4; }

bool isHexDigit(int key) {
  return (key >= '0' && key <= '9') || (key >= 'A' && key <= 'F') || (key >= 'a' && key <= 'f');
}

// The characters the data field takes at data width `width`.
bool isDataDigit(int key, std::int32_t width) {
  if (width == 1) return key == '0' || key == '1';
  if (width == 2) return key >= '0' && key <= '3';
  return isHexDigit(key);
}

// `text` without the characters `keep` refuses, cut to `limit` characters.
template <class Keep>
std::string accepted(const std::string& text, std::size_t limit, Keep keep) {
  std::string out;
  for (char c : text)
    if (out.size() < limit && keep(static_cast<unsigned char>(c))) out += c;
  return out;
}

// The width the data field's key filter and length limit read: the DATAout Bits box's.
std::int32_t dataFieldWidth(const FrmDialog& window) {
  const int item = window.cmbMemView.listIndex();
  return item >= 0 ? window.cmbMemView.itemData(item) : globSpMemoryDATAlines;
}

// Makes the dialog's memory current again; false when no live record lists it any more.
bool dialogMemoryCurrent() {
  if (dialogMemoryObject > 0) Taster_SET_globSpMemoryIDX(dialogMemoryObject);
  return globSpMemoryIDX >= 1;
}

// One page of the dump of the shown state from globSpMemoryDumpStartRow on.
std::string dumpPage() { return SpMemoryDump(globSpMemoryIDX, globSpMemoryDumpState); }

void hideContinuePair(FrmDialog& window) {
  window.txtMemDumpCont.setVisible(false);
  window.cmdMemDumpCont.setVisible(false);
}

// The pair with the next page's address when there is a next page.
void offerNextPage(FrmDialog& window) {
  hideContinuePair(window);
  if (globSpMemoryDumpNext <= -1) return;
  window.txtMemDumpCont.setText(fn_Math_DecToHex4_OnlyForMemory(globSpMemoryDumpNext));
  window.txtMemDumpCont.setVisible(true);
  window.cmdMemDumpCont.setVisible(true);
}

// The grey text, the loading caption and the hourglass while a rebuild runs.
class LoadingDisplay {
 public:
  explicit LoadingDisplay(FrmDialog& window) : window_(window) {
    window_.setMousePointer(platform::kPointerHourglass);
    window_.txtMemoryDumpText.setForeColor(kLoadingColour);
    window_.frmSpMemoryDump.setCaption(kLoadingCaption);
    window_.txtMemoryDumpText.refresh();
    window_.frmSpMemoryDump.refresh();
  }
  ~LoadingDisplay() {
    window_.txtMemoryDumpText.setForeColor(platform::kBlack);
    window_.frmSpMemoryDump.setCaption(memoryDumpFrameCaption());
    window_.txtMemoryDumpText.refresh();
    window_.frmSpMemoryDump.refresh();
    window_.setMousePointer(platform::kPointerDefault);
  }
  LoadingDisplay(const LoadingDisplay&) = delete;
  LoadingDisplay& operator=(const LoadingDisplay&) = delete;

 private:
  FrmDialog& window_;
};

// The dump rebuilt from its first page in place (Refresh, Apply).
void rebuildDump(FrmDialog& window) {
  LoadingDisplay loading(window);
  hideContinuePair(window);
  globSpMemoryDumpStartRow = 0;
  globSpMemoryDumpNext = -1;
  window.txtMemoryDumpText.setText(dumpPage());
  offerNextPage(window);
}

// The DATAout Bits box: the widths of the live records, 16 down to 1, the current one selected
// (its Click fills the memory list).
void fillWidthBox(FrmDialog& window) {
  for (int n = 4; n >= 0; --n) {
    const std::int16_t width = static_cast<std::int16_t>(1 << n);
    bool live = false;
    for (std::int32_t record = 1; record <= T_SpMemory_cur && !live; ++record) {
      const SpMemoryRecord& memory = std::as_const(T_SpMemory)[record];
      live = memory.VEntry == -1 && memory.DATAlines == width;
    }
    if (!live) continue;
    window.cmbMemView.addItem(std::to_string(width));
    window.cmbMemView.setItemData(window.cmbMemView.newIndex(), width);
  }
  for (int item = 0; item < window.cmbMemView.listCount(); ++item)
    if (window.cmbMemView.itemData(item) == globSpMemoryDATAlines)
      window.cmbMemView.setListIndex(item);
  Taster_Popuni_ListBoxMemoryView(globSpMemoryDATAlines);
}

// The lane of the current memory in a word of 4 hexadecimal digits, as "Current Data:" shows it.
std::string laneOfWord(const std::string& word) {
  return fn_HexWord_Unit(globSpMemoryDATAlines, word, globSpMemoryLane);
}

// The captions and places of the control arrays of the dump frame, the change frame and its two
// option frames.
constexpr Placed kImportExport[] = {
    {0, "Import...", 7440, 1480, 960, 375},
    {1, "Export...", 7440, 1960, 960, 375},
};
constexpr Placed kDumpStates[] = {
    {1, "Starting State", 100, 2520, 1500, 255},
    {2, "Current State", 1700, 2520, 1500, 255},
};
constexpr Placed kChangeTargets[] = {
    {0, "Starting State", 120, 250, 1500, 255},
    {1, "Current State", 1680, 250, 1500, 255},
    {2, "Both", 3240, 250, 900, 255},
};
constexpr Placed kChangeRanges[] = {
    {0, "Change Only ONE Location", 120, 250, 2280, 255},
    {1, "Change ALL Locations", 2520, 250, 1860, 255},
};
constexpr Placed kChangeCaptions[] = {
    {0, "Address:", 4800, 330, 1020, 255},       {1, "Set Data To:", 4800, 750, 1020, 255},
    {2, "[HEX]", 6640, 330, 600, 255},           {3, "[HEX]", 6640, 750, 600, 255},
    {4, "Current Data:", 4800, 1170, 1020, 255},
};
constexpr Placed kChangeButtons[] = {
    {0, "Apply", 7440, 690, 1095, 375},
    {1, "Clear Fields", 8640, 690, 1215, 375},
};

void popupCommand(void (*command)(std::int32_t, const std::string&)) {
  windowServices().pointer.hourglass();
  command(globSelObjectIDX, "TS");
  windowServices().pointer.normal();
}

}  // namespace

std::string memoryDumpFrameCaption() {
  const std::string name = T_Object.inRange(globSpMemoryObjectIDX)
                               ? std::as_const(T_Object)[globSpMemoryObjectIDX].Naziv
                               : "";
  return std::string(" Sp-Memory HEX Dump List ") +
         " (DATAout=" + std::to_string(globSpMemoryDATAlines) +
         ", idx=" + std::to_string(globSpMemoryIDX) + ", Memory: '" + name + "') ";
}

void Taster_SpMemoryDump(std::int32_t object, const std::string& state) {
  guarded("Taster_SpMemoryDump", [&] {
    Taster_SET_globSpMemoryIDX(object);
    if (globSpMemoryIDX == -1) return;
    dialogMemoryObject = object;
    // Always the dump's mode word and caption: a rebuild under the change frame (a state option,
    // Import) leaves the frame, the added height and "Refresh" as they are.
    globDialogMode = "MemoryDump";
    FrmDialog& window = frmDialog.get();
    window.setCaption(kDumpCaption);
    globSpMemoryDumpState = state;

    // The first page is built with the pair hidden: a page that ends the list carries no notice.
    hideContinuePair(window);
    globSpMemoryDumpStartRow = 0;
    globSpMemoryDumpNext = -1;
    window.txtMemoryDumpText.setText(dumpPage());
    // The memory may have moved to another record since the load (the import defragments); a
    // loading display shows its own caption until it ends.
    if (window.frmSpMemoryDump.caption() != kLoadingCaption)
      window.frmSpMemoryDump.setCaption(memoryDumpFrameCaption());
    window.txtMemoryDumpText.setVisible(true);
    window.txtMemoryDumpText.setFontName(kDumpFontName);
    window.txtMemoryDumpText.setFontSize(kDumpFontSize);
    window.txtMemoryDumpText.move(100, 280, 7225, 2055);
    window.txtMemoryDumpText.refresh();
    ShowDialogWindow();
    offerNextPage(window);

    if (window.cmbMemView.listCount() == 0) fillWidthBox(window);
    if (globProgramMode == "Edit") {
      if (FrmGE* editor = frmGE.ifLoaded()) editor->setEnabled(false);
    }
  });
}

void Taster_SpMemoryChange(std::int32_t object, const std::string& state) {
  guarded("Taster_SpMemoryChange", [&] {
    globDialogMode = "MemoryDump";
    Taster_SpMemoryDump(object, state);
    if (globSpMemoryIDX == -1) return;
    globDialogMode = "MemoryChange";
    FrmDialog& window = frmDialog.get();
    window.setCaption(kChangeCaption);
    // Once per window: a second "Change Data..." on the open window must not grow it again.
    const bool shown = window.frmSpMemoryChange.visible();
    if (!shown) window.setHeight(window.height() + 1650);
    window.refresh();
    window.OKButton.setFocus();

    platform::Frame& dump = window.frmSpMemoryDump;
    platform::Frame& change = window.frmSpMemoryChange;
    change.move(dump.left(), dump.top() + dump.height() + 120,
                window.OKButton.left() + window.OKButton.width() - dump.left());
    change.setVisible(true);
    window.cmdMemCh.setCaption("Refresh");
    window.optMCDChange[SysClock_NumOfClk == 0 ? 2 : 1].setValue(true);
    window.txtInput[5].setMaxLength(digitCount(dataFieldWidth(window)));
  });
}

void Taster_Popuni_ListBoxMemoryView(std::int16_t width) {
  guarded("Taster_Popuni_ListBoxMemoryView", [&] {
    FrmDialog& window = frmDialog.get();
    platform::ListBox& list = window.lstMemView;
    list.clear();
    for (std::int32_t record = 1; record <= T_SpMemory_cur; ++record) {
      const SpMemoryRecord& memory = std::as_const(T_SpMemory)[record];
      if (memory.VEntry != -1 || memory.DATAlines != width) continue;
      const std::vector<std::string> objects = fn_SplitCommaList(memory.slogID_T_Obj);
      for (std::size_t i = 0; i < objects.size(); ++i) {
        const std::int32_t objectIdx = static_cast<std::int32_t>(fn_CommaMemberNumber(objects[i]));
        if (objectIdx <= 0) continue;
        const std::string name =
            T_Object.inRange(objectIdx) ? std::as_const(T_Object)[objectIdx].Naziv : "";
        list.addItem(name);
        list.setItemData(list.newIndex(), objectIdx * 100 + static_cast<std::int32_t>(i + 1));
        if (objectIdx == globSpMemoryObjectIDX) list.setListIndex(list.newIndex());
      }
    }
  });
}

void Taster_mnu_PM_Object_SpMemoryDump() { popupCommand(Taster_SpMemoryDump); }
void Taster_mnu_PM_Object_SpMemoryChange() { popupCommand(Taster_SpMemoryChange); }

void resetMemoryDialogValues() {
  globSpMemoryDumpState = "TS";
  dialogMemoryObject = 0;
}

// ---------------------------------------------------------------------------------------------
// The design of the two frames and the hidden selection frame.

void FrmDialog::designMemoryFrames() {
  txtMemoryDumpText.setMultiLine(true);
  txtMemoryDumpText.setScrollBars(2);
  cmdMemCh.setCaption("Change");
  cmdMemDumpCont.setCaption("C&ontinue");
  frmMCDTarget.setCaption(" Write To ");
  frmMCDRange.setCaption(" Locations ");
  lblPom[14].setCaption("---");
  chkRefresh.setCaption("Refresh Dump List");
  frmSelectMemory.setCaption(" Select Memory Module ");
  placeControls({
      {txtMemoryDumpText, 100, 280, 7225, 2055},
      {cmdMemCh, 7440, 280, 960, 375},
      {txtMemDumpCont, 6240, 2520, 600, 315},
      {cmdMemDumpCont, 6960, 2490, 1095, 375},
      {frmMCDTarget, 120, 240, 4440, 600},
      {frmMCDRange, 120, 840, 4440, 600},
      {txtInput[4], 5880, 290, 700, 315},
      {txtInput[5], 5880, 710, 700, 315},
      {lblPom[14], 5880, 1170, 1300, 255},
      {chkRefresh, 7440, 290, 2300, 255},
      {frmSelectMemory, 120, 120, 2000, 1500},
      {cmbMemView, 120, 300, 1000, 315},
      {lstMemView, 120, 700, 1700, 700},
  });
  placeCaptioned(cmdMemImpExp, kImportExport);
  placeCaptioned(optMemStanje, kDumpStates);
  placeCaptioned(optMCDChange, kChangeTargets);
  placeCaptioned(optSpMEMChange, kChangeRanges);
  placeCaptioned(lblMemCh, kChangeCaptions);
  placeCaptioned(cmdMemChData, kChangeButtons);
  optMemStanje[2].setValue(true);
  txtMemDumpCont.setMaxLength(4);
  txtMemDumpCont.setVisible(false);
  cmdMemDumpCont.setVisible(false);
  optSpMEMChange[0].setValue(true);
  txtInput[4].setMaxLength(4);
  txtInput[5].setMaxLength(4);
  chkRefresh.setValue(1);
  frmSelectMemory.setVisible(false);
  cmbMemView.setStyle(2);
  lstMemView.setSorted(true);

  cmdMemCh.click.connect([this] { cmdMemCh_Click(); });
  cmdMemChData.click.connect([this](int index) { cmdMemChData_Click(index); });
  cmdMemDumpCont.click.connect([this] { cmdMemDumpCont_Click(); });
  cmdMemImpExp.click.connect([this](int index) { cmdMemImpExp_Click(index); });
  optMemStanje.click.connect([this](int index) { optMemStanje_Click(index); });
  optSpMEMChange.click.connect([this](int index) { optSpMEMChange_Click(index); });
  txtInput.change.connect([this](int index) { txtInput_Change(index); });
  txtInput.keyPress.connect([this](int index, int& key) { txtInput_KeyPress(index, key); });
  txtMemDumpCont.change.connect([this] { txtMemDumpCont_Change(); });
  txtMemDumpCont.keyPress.connect([this](int& key) { txtMemDumpCont_KeyPress(key); });
  txtMemoryDumpText.keyDown.connect(
      [this](int& key, int shift) { txtMemoryDumpText_KeyDown(key, shift); });
  txtMemoryDumpText.keyPress.connect([this](int& key) { txtMemoryDumpText_KeyPress(key); });
  cmbMemView.click.connect([this] { cmbMemView_Click(); });
  lstMemView.click.connect([this] { lstMemView_Click(); });
}

// ---------------------------------------------------------------------------------------------
// The handlers.

void FrmDialog::cmdMemCh_Click() {
  guarded("cmdMemCh_Click[frmDialog]", [&] {
    if (!dialogMemoryCurrent()) return;
    if (cmdMemCh.caption() == "Change") {
      Taster_SpMemoryChange(globSpMemoryObjectIDX, optMemStanje[1].value() ? "PS" : "TS");
      if (FrmDialog* window = frmDialog.ifLoaded())
        window->txtInput[5].setMaxLength(digitCount(dataFieldWidth(*window)));
      return;
    }
    rebuildDump(*this);
  });
}

void FrmDialog::cmdMemDumpCont_Click() {
  guarded("cmdMemDumpCont_Click[frmDialog]", [&] {
    if (!dialogMemoryCurrent()) return;
    globUnosHEX4 = txtMemDumpCont.text();
    globUnos_HEX4();
    globSpMemoryDumpStartRow = static_cast<std::int32_t>(decimalValue(globUnosHEX4_DEC)) / 32;
    txtMemoryDumpText.setText(dumpPage());
    txtMemDumpCont.setText(
        globSpMemoryDumpNext > -1 ? fn_Math_DecToHex4_OnlyForMemory(globSpMemoryDumpNext) : "0000");
  });
}

void FrmDialog::optMemStanje_Click(int index) {
  guarded("optMemStanje_Click[frmDialog]", [&] {
    if (!dialogMemoryCurrent()) return;
    const std::int32_t object = globSpMemoryObjectIDX;
    LoadingDisplay loading(*this);
    hideContinuePair(*this);
    txtInput[4].setText("");
    txtInput[5].setText("");
    Taster_SpMemoryDump(object, index == 1 ? "PS" : "TS");
  });
}

void FrmDialog::optSpMEMChange_Click(int index) {
  guarded("optSpMEMChange_Click[frmDialog]", [&] {
    txtInput[5].setText("");
    if (index == 0) {
      txtInput[4].setText("");
      txtInput[4].setEnabled(true);
      chkRefresh.setEnabled(true);
    } else {
      txtInput[4].setText("---");
      txtInput[4].setEnabled(false);
      chkRefresh.setEnabled(false);
      lblPom[14].setCaption("---");
    }
  });
}

void FrmDialog::cmdMemChData_Click(int index) {
  guarded("cmdMemChData_Click[frmDialog]", [&] {
    if (index == 1) {
      if (!optSpMEMChange[1].value()) txtInput[4].setText("");
      txtInput[5].setText("");
      return;
    }
    globProjectChanged = -1;
    if (!dialogMemoryCurrent()) return;
    const std::int16_t width = globSpMemoryDATAlines;
    const std::size_t digits = static_cast<std::size_t>(digitCount(width));
    // Only what the key filters let through is stored (a pasted character would corrupt the
    // content rows), the data cut to the width's digits.
    const std::string data =
        accepted(txtInput[5].text(), digits, [width](int key) { return isDataDigit(key, width); });
    if (data != txtInput[5].text()) txtInput[5].setText(data);
    const std::string value = std::string(digits - data.size(), '0') + data;

    std::vector<const char*> states;
    if (optMCDChange[0].value() || optMCDChange[2].value()) states.push_back(kStateInitial);
    if (!optMCDChange[0].value()) states.push_back(kStateCurrent);
    const bool dumpTouched = optMCDChange[2].value() ||
                             (globSpMemoryDumpState == "PS" && optMCDChange[0].value()) ||
                             (globSpMemoryDumpState == "TS" && optMCDChange[1].value());

    if (!optSpMEMChange[1].value()) {
      const std::string address = accepted(txtInput[4].text(), 4, isHexDigit);
      if (address != txtInput[4].text()) txtInput[4].setText(address);
      for (const char* state : states) SpMemoryWrite(address, value, state);
      if (chkRefresh.value() == 1 && dumpTouched) rebuildDump(*this);
    } else {
      setMousePointer(platform::kPointerHourglass);
      windowServices().pointer.hourglass();
      for (std::int32_t address = 0; address < kAddresses; ++address) {
        const std::string hex = fn_Math_DecToHex4_OnlyForMemory(address);
        for (const char* state : states) SpMemoryWrite(hex, value, state);
      }
      if (dumpTouched) rebuildDump(*this);
      setMousePointer(platform::kPointerDefault);
      windowServices().pointer.normal();
    }
    if (trimBlanks(txtInput[4].text()).empty()) txtInput[4].setText("0");
    txtInput_Change(4);
  });
}

void FrmDialog::txtInput_Change(int index) {
  guarded("txtInput_Change[frmDialog]", [&] {
    if (index != 4) return;
    const std::string& address = txtInput[4].text();
    if (trimBlanks(address).empty()) {
      lblPom[14].setCaption("---");
      return;
    }
    if (!dialogMemoryCurrent()) return;
    SpMemoryRead(address, kStateCurrent);
    lblPom[14].setCaption(laneOfWord(globSpMemoryWord));
  });
}

void FrmDialog::txtInput_KeyPress(int index, int& keyAscii) {
  guarded("txtInput_KeyPress[frmDialog]", [&] {
    if (keyAscii == platform::kKeyBack) return;
    const bool keep =
        index == 5 ? isDataDigit(keyAscii, dataFieldWidth(*this)) : isHexDigit(keyAscii);
    if (!keep) keyAscii = 0;
  });
}

void FrmDialog::txtMemDumpCont_Change() { globUnosHEX4 = txtMemDumpCont.text(); }

void FrmDialog::txtMemDumpCont_KeyPress(int& keyAscii) {
  if (keyAscii != platform::kKeyBack && !isHexDigit(keyAscii)) keyAscii = 0;
}

void FrmDialog::txtMemoryDumpText_KeyDown(int& keyCode, int) {
  if (keyCode == platform::kKeyDelete) keyCode = kKeyInsert;
}

void FrmDialog::txtMemoryDumpText_KeyPress(int& keyAscii) { keyAscii = 0; }

void FrmDialog::cmbMemView_Click() {
  guarded("cmbMemView_Click[frmDialog]", [&] {
    const int item = cmbMemView.listIndex();
    if (item < 0) return;
    Taster_Popuni_ListBoxMemoryView(static_cast<std::int16_t>(decimalValue(cmbMemView.list(item))));
  });
}

void FrmDialog::lstMemView_Click() {
  guarded("lstMemView_Click[frmDialog]", [&] {
    if (DialogActivated != -1) return;
    setMousePointer(platform::kPointerHourglass);
    txtInput[5].setMaxLength(digitCount(dataFieldWidth(*this)));
    setMousePointer(platform::kPointerDefault);
  });
}

}  // namespace kel
