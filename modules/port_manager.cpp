// The Port Manager's opening, its rows and buttons, the edit fields and the counters
// (modules/port_manager.h). The lists are the only place the edited ports live until OK.
#include "modules/port_manager.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "core/bits.h"
#include "core/errors.h"
#include "core/messages.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/textlines.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "files/submodule_symbol.h"
#include "modules/symbol_preview.h"
#include "platform/services.h"
#include "simulation/signal_kind.h"
#include "simulation/undefined_port_names.h"

namespace kel {
namespace {

// Runs the port dialog from its opening through each button press and edit. Opening offers signals
// as candidates in two combo boxes and loads the existing ports into two lists. From then on a
// row's text carries the port's name and test value, and its item data carries the signal number.
// The field handlers parse and rebuild that text, using the remembered row positions, while a
// non-empty PMAction makes the change handler stand aside. After rows come or go, the row counts
// set the buttons first, and the buttons' state then decides which symbol settings stay open.
constexpr char kMode[] = "PortManager";
// The side number indexes the lists, the candidate combo boxes and the paired message tables
// below, so the order of those tables must stay IN, then OUT.
constexpr int kIn = 0;
constexpr int kOut = 1;

// The buttons of cmdPM.
enum PMButton : int {
  kMakeIn = 0,
  kMakeOut = 1,
  kRemoveIn = 2,
  kRemoveOut = 3,
  kUpIn = 4,
  kDownIn = 5,
  kUpOut = 6,
  kDownOut = 7,
  kRemoveAllIn = 8,
  kRemoveAllOut = 9,
  // The two preview buttons must stay adjacent: showPreview subtracts kPreviewEdited to get option
  // 0 or 1, and adds 0 or 1 to it to reach their captions.
  kPreviewEdited = 10,
  kPreviewSaved = 11,
};

// The edit fields of txtPMName.
enum PMField : int { kNameIn = 0, kNameOut = 1, kTestValue = 2, kBits = 3, kTitle = 4, kScale = 5 };

// These words go into PMAction during a removal, where txtPMName_Change only tests whether it is
// empty. The two ALL words also serve as titles of the confirmation box.
constexpr char kRemoveInWord[] = "Remove IN Port";
constexpr char kRemoveOutWord[] = "Remove OUT Port";
constexpr char kRemoveAllInWord[] = "Remove ALL IN Ports";
constexpr char kRemoveAllOutWord[] = "Remove ALL OUT Ports";

// Indexed by side. The 100 is written out in the texts while the check uses PortLimit, so a change
// of the limit has to be made in both places.
constexpr BilingualText kMsgTooMany[] = {
    {"There are too many IN Ports (max=100). Operation is canceled.",
     "Dostignut je maksimalan broj IN portova (max=100). Operacija kreiranja porta je "
     "obustavljena."},
    {"There are too many OUT Ports (max=100). Operation is canceled.",
     "Dostignut je maksimalan broj OUT portova (max=100). Operacija kreiranja porta je "
     "obustavljena."},
};
// Indexed by the side that already holds the signal, which may differ from the side the user asked
// for.
constexpr BilingualText kMsgAlreadyPort[] = {
    {"The Selected Signal is a 'IN Port' already.", "Selectovani Signal je VEC IN Port"},
    {"The Selected Signal is a 'OUT Port' already.", "Selectovani Signal je VEC OUT Port"},
};
constexpr const char* kMakeTitles[] = {"Make IN Port", "Make OUT Port"};
constexpr BilingualText kMsgRemoveStructurePort = {
    "Removing IN Port of Port Module created as Undefined signal is NOT allowed.\r\n"
    "Operation is canceled.\r\n\r\n"
    "You can remove this kind of IN Port by using 'Delete signal' function.",
    "Uklanjanje IN porta Port Modula, kreiranog kao Undefined signal, NIJE dozvoljeno.\r\n"
    "Operacija je obustavljena.\r\n\r\n"
    "Ovu vrstu IN porta mozete da uklonite koriscenjem funkcije 'Delete signal'."};
constexpr char kRemoveStructurePortTitle[] = "Kelvatra - Remove IN Port";
constexpr BilingualText kMsgRemoveAllStructurePorts = {
    "Removing IN Port of Port Module created as Undefined signal is NOT allowed.\r\n"
    "Removing this kind of IN Ports is canceled.\r\n\r\n"
    "You can remove this kind of IN Ports by using 'Delete signal' function.",
    "Uklanjanje IN porta Port Modula, kreiranog kao Undefined signal, NIJE dozvoljeno.\r\n"
    "Uklanjanje IN portova ovog tipa je obustavljeno.\r\n\r\n"
    "Ovu vrstu IN portova mozete da uklonite koriscenjem funkcije 'Delete signal'."};
constexpr char kRemoveAllStructurePortsTitle[] = "Kelvatra - Remove ALL IN Ports";
constexpr BilingualText kAskRemoveAll[] = {
    {"Are you sure you want to Remove ALL IN Ports?",
     "Da li ste sigurni da zelite da obrisete SVE IN Portove?"},
    {"Are you sure you want to Remove ALL OUT Ports?",
     "Da li ste sigurni da zelite da obrisete SVE OUT Portove?"},
};
constexpr const char* kRemoveAllTitles[] = {kRemoveAllInWord, kRemoveAllOutWord};
constexpr const char* kDefaultNamePrefix[] = {"InPort", "OutPort"};

FrmDialog& window() { return frmDialog.get(); }

const SignalRecord& signalOf(std::int32_t signal) { return std::as_const(T_Signal)[signal]; }

// Returned by reference because lstPMList_Click assigns the newly chosen row through it.
std::int16_t& selectedRow(int side) { return side == kIn ? PMSelRowIN : PMSelRowOUT; }

std::string lowered(std::string text) {
  // The cast to unsigned char matters because std::tolower is undefined for negative values, which
  // a plain char above 127 can have.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Builds the name from the signal number, not the row, so moving rows does not change it: signal
// 37 gives "InPort37" or "OutPort37".
std::string defaultName(int side, std::int32_t signal) {
  return kDefaultNamePrefix[side] + std::to_string(signal);
}

// Whether `signal` is the IN-port signal of an undefined IN-port structure.
bool structureInPort(std::int32_t signal) {
  // The signal goes in as the first argument to ask about the IN side; fillCandidates passes it
  // second to ask about the other side. The answer comes back in a global, so it is read straight
  // after the call.
  UndefPort2011_Identification(signal, 0);
  return globUP2011_Found == -1;
}

// Empties and locks the edit fields of a side (IN: the name, the test value and the width) while
// the removal word `word` keeps their emptying from touching the rows.
void emptySideFields(int side, const char* word) {
  FrmDialog& w = window();
  // Must be set before the fields are emptied. Otherwise the change handler could take the empty
  // name for an edit and rebuild whichever row now stands at the remembered position.
  PMAction = word;
  if (side == kIn) {
    for (const int field : {kNameIn, kTestValue, kBits}) {
      w.txtPMName[field].setText("");
      w.txtPMName[field].setLocked(true);
    }
  } else {
    w.txtPMName[kNameOut].setText("");
    w.txtPMName[kNameOut].setLocked(true);
  }
  // Cleared again at the end, because as long as a word stands here the change handler drops what
  // the user types.
  PMAction.clear();
}

// Removes row `row` of a side's list, with its fields emptied and the enabling rules run.
void removeRow(int side, int row) {
  // The row goes first, since the enabling rules below count the rows that are left.
  window().lstPMList[side].removeItem(row);
  emptySideFields(side, side == kIn ? kRemoveInWord : kRemoveOutWord);
  Taster_mnu_PM_Canvas_PortManager_EnDis_Tasteri();
}

bool askedToRemoveAll(int side) {
  const int style = platform::kOkCancel + platform::kDefaultButton2;
  return platform::services().messageBox(
             GPoruka(kAskRemoveAll[side].english, kAskRemoveAll[side].serbian), style,
             kRemoveAllTitles[side]) == platform::kAnsOk;
}

void removeAllPorts(int side) {
  FrmDialog& w = window();
  if (!askedToRemoveAll(side)) return;
  platform::ListBox& list = w.lstPMList[side];
  if (side == kIn) {
    bool kept = false;
    // The row number advances only past a kept row, because a removal brings the next row to the
    // same position. With rows A, S, B and S a structure's port, A goes at 0, S is kept at 0, and
    // B goes at 1.
    for (int row = 0; row < list.listCount();) {
      if (structureInPort(list.itemData(row))) {
        kept = true;
        ++row;
        continue;
      }
      removeRow(kIn, row);
    }
    if (kept) {
      GMsgBox(kMsgRemoveAllStructurePorts.english, kMsgRemoveAllStructurePorts.serbian,
              platform::kIconExclamation, kRemoveAllStructurePortsTitle);
      // Leaves before the clear below, which would take the kept rows as well. The buttons already
      // match the remaining rows, since each removeRow call ran the enabling rules.
      return;
    }
  }
  list.clear();
  emptySideFields(side, kRemoveAllTitles[side]);
  const int buttons[2][4] = {{kRemoveAllIn, kRemoveIn, kUpIn, kDownIn},
                             {kRemoveAllOut, kRemoveOut, kUpOut, kDownOut}};
  // The remove-all button has to be disabled before Part1 runs, because Part1 reads the state of
  // both remove-all buttons to learn whether any ports are left.
  for (const int button : buttons[side]) w.cmdPM[button].setEnabled(false);
  Taster_mnu_PM_Canvas_PortManager_EnDis_Tasteri_Part1();
}

// Exchanges the selected row of a side's list with its neighbour `step` rows away (-1 up, 1
// down) when that neighbour exists; the neighbour's place is then selected.
void moveRow(int side, int step) {
  platform::ListBox& list = window().lstPMList[side];
  const int row = list.listIndex();
  const int other = row + step;
  // Covers an empty selection and both ends of the list: with three rows, moving row 2 down gives
  // 3, which is not below the count, so nothing happens.
  if (row < 0 || other < 0 || other >= list.listCount()) return;
  // Copied by value, because the next steps overwrite this row before its text is put in the
  // neighbour's place. Text and signal number move together, otherwise a row would show one signal
  // and stand for another. Row order matters because OK numbers the ports by position.
  const std::string text = list.list(row);
  const std::int32_t data = list.itemData(row);
  list.setList(row, list.list(other));
  list.setItemData(row, list.itemData(other));
  list.setList(other, text);
  list.setItemData(other, data);
  list.setListIndex(other);
}

// The symbol preview of the button `button` (10 edited, 11 saved).
void showPreview(int button) {
  FrmDialog& w = window();
  Dialog_SymbolPreviewFrame_Init("frmPortMan", w.frmPortMan.left(), w.frmPortMan.top(),
                                 w.frmPortMan.height(), w.frmPortMan.width());
  std::string title;
  std::int16_t titleSpot = 0;
  std::int16_t openMode = 0;
  std::int32_t scale = 100;
  std::string kind;
  if (button == kPreviewEdited) {
    title = trimBlanks(w.txtPMName[kTitle].text());
    // Title spot and opening mode are read in one pass over options 0 to 2; a group with nothing
    // chosen keeps the 0 set above.
    for (int option = 0; option <= 2; ++option) {
      if (w.optPMTitle[option].value()) titleSpot = static_cast<std::int16_t>(option);
      if (w.optPMopen[option].value()) openMode = static_cast<std::int16_t>(option);
    }
    scale = fn_PMScale(w.txtPMName[kScale].text());
    // The clamped number is written back so that the field shows the width the preview uses: "50"
    // turns into 100.
    w.txtPMName[kScale].setText(std::to_string(scale));
    kind = "Edited";
  } else {
    // The saved kind takes the record's values as they are and ignores the edits in the frame.
    const ModuleRecord& main = std::as_const(T_Module)[1];
    title = main.SymbolTitle;
    titleSpot = main.lblObjectInd;
    openMode = main.OpenMode;
    scale = main.ScaleWidth;
    kind = "Saved";
  }
  for (const int option : {0, 1}) {
    w.cmdMMPreviewMode[option].setCaption(w.cmdPM[kPreviewEdited + option].caption());
  }
  // Choosing the option of the pressed kind must not run that kind's preview a second time.
  globPreviewKindChoosing = -1;
  // Button 10 selects option 0 and button 11 option 1.
  w.cmdMMPreviewMode[button - kPreviewEdited].setValue(true);
  globPreviewKindChoosing = 0;
  Dialog_SymbolPreview_SymbolDraw(title, titleSpot, openMode, scale, "frmPortMan", kind);
}

// Step 4 and 5 of the opening: each signal's screen from its lines (a signal without a live line
// lies on no screen), then the candidates of both sides.
void fillCandidates() {
  FrmDialog& w = window();
  // Aux1 is scratch space here. It is zeroed first so that a value from earlier use cannot pass
  // for a screen number. Where a signal has several live lines, the one with the highest index
  // decides.
  for (std::int32_t s = 1; s <= T_Signal.cur; ++s)
    if (T_Signal.isLive(s)) T_Signal[s].Aux1 = 0;
  for (std::int32_t l = 1; l <= T_Line.cur; ++l) {
    if (!T_Line.isLive(l)) continue;
    const LineRecord& line = std::as_const(T_Line)[l];
    if (T_Signal.isLive(line.ID_T_Sig)) T_Signal[line.ID_T_Sig].Aux1 = line.ID_T_Scr;
  }
  // Has to run before the loop, which looks up each possible OUT candidate in globUP2011_OutputOf.
  UndefPort2011_Popis_Identification();
  std::vector<std::pair<std::string, std::int32_t>> ins, outs;
  for (std::int32_t s = 1; s <= T_Signal.cur; ++s) {
    if (!T_Signal.isLive(s)) continue;
    const SignalRecord& record = signalOf(s);
    // Only signals placed on screen 1 can become ports of the main module.
    if (record.Aux1 != 1 || record.TipSignala == -1) continue;
    const std::string kind = lowered(fn_SigProp_TipSig(s));
    // Signals of kind "undef" are offered as IN ports, and the three kinds below as OUT ports. Any
    // other kind appears on neither side. The kind is lowered first, so its letter case does not
    // matter.
    if (kind == "undef") {
      ins.emplace_back(record.SNaziv, s);
    } else if (kind == "clone" || kind == "partclone" || kind == "allocated") {
      // The census names the candidates that may be a structure's port signal; the
      // identification decides.
      if (globUP2011_OutputOf[static_cast<std::size_t>(s)] != 0) {
        UndefPort2011_Identification(0, s);
        if (globUP2011_Found == -1) continue;
      }
      outs.emplace_back(record.SNaziv, s);
    }
  }
  w.cmbPMSignals[kIn].addItems(std::move(ins));
  w.cmbPMSignals[kOut].addItems(std::move(outs));
  for (const int side : {kIn, kOut}) {
    platform::ComboBox& combo = w.cmbPMSignals[side];
    const bool any = combo.listCount() > 0;
    // With no candidates there is nothing to make a port from, so the button is disabled.
    // Otherwise the first candidate is preselected, because cmdPM_Click_Make_Port does nothing
    // without a selection.
    w.cmdPM[side == kIn ? kMakeIn : kMakeOut].setEnabled(any);
    if (any) combo.setListIndex(0);
  }
}

// Step 7 of the opening: the ports of kind 1 and 2 in port-number order.
void fillPortLists() {
  FrmDialog& w = window();
  for (const int side : {kIn, kOut}) {
    const std::uint8_t tip = side == kIn ? 1 : 2;
    // GlobT_Signal is a shared, 1-based work list. It is emptied before each side so the IN
    // signals do not turn up among the OUT ones, and again afterwards so nothing is left for other
    // users.
    GlobT_Signal_Clear();
    for (std::int32_t s = 1; s <= T_Signal.cur; ++s)
      if (T_Signal.isLive(s) && signalOf(s).PortTip == tip) GlobT_Signal[++GlobT_Signal_cur] = s;
    // Sorting before the rows are added keeps the existing numbering, because OK numbers the ports
    // again from their row positions.
    Taster_mnuFile_Project_AddModule_Symbol_SortGlobT_Signal();
    platform::ListBox& list = w.lstPMList[side];
    for (std::int32_t k = 1; k <= GlobT_Signal_cur; ++k) {
      const std::int32_t s = std::as_const(GlobT_Signal)[k];
      const std::string& portNaziv = signalOf(s).PortNaziv;
      // The stored name starts with the port number, and only the first dot separates them:
      // "3.Clk" gives "Clk" and "2.A.B" gives "A.B". A text without a dot gives an empty name.
      const std::size_t dot = portNaziv.find('.');
      const std::string name =
          trimBlanks(dot == std::string::npos ? "" : portNaziv.substr(dot + 1));
      list.addItem(
          Taster_mnu_PM_Canvas_PortManager_lstPMList_TextItem(name, s, signalOf(s).Stanje));
      list.setItemData(list.newIndex(), s);
    }
    GlobT_Signal_Clear();
  }
}

}  // namespace

std::string fn_txtPMName_Stanje(const std::string& row) {
  return guarded("fn_txtPMName_Stanje[frmDialog]", [&]() -> std::string {
    if (row.empty()) return "Z";
    // The first pair of brackets encloses the value, the later pair the width. In "Clk   [1F]   |
    // S  [8]" they stand at 6 and 9, so two characters from 7 are taken: "1F". This relies on
    // names having no brackets, which is why kPortNameRefused lists them. Missing or reversed
    // brackets give an empty text.
    const std::size_t open = row.find('[');
    const std::size_t close = row.find(']');
    if (open == std::string::npos || close == std::string::npos || close < open) return "";
    return row.substr(open + 1, close - open - 1);
    return "";
  });
}

// Without a blank, find gives npos and the whole text is returned. A row whose name is empty
// starts with a blank and gives an empty name.
std::string fn_PMRowPortName(const std::string& row) { return row.substr(0, row.find(' ')); }

// The order of the remaining characters is kept and a clean text comes back unchanged, so
// txtPMName_Change can compare the two to see whether anything was taken out.
std::string fn_PMStripped(const std::string& text, const char* refused) {
  std::string kept;
  for (const char c : text)
    if (std::string_view(refused).find(c) == std::string_view::npos) kept += c;
  return kept;
}

std::int32_t fn_PMScale(const std::string& text) {
  // The number the trimmed text starts with (0 for none), as a scale field holds digits only.
  double value = 0;
  for (const char c : trimBlanks(text)) {
    // Stops at the first non-digit, so "250px" gives 250. It also stops once the value passes a
    // million, which keeps a very long run of digits from growing further; the result is 999 in
    // any case.
    if (!std::isdigit(static_cast<unsigned char>(c)) || value > 1e6) break;
    value = value * 10 + (c - '0');
  }
  if (value < 100) return 100;
  if (value > 999) return 999;
  return static_cast<std::int32_t>(value);
}

std::string Taster_mnu_PM_Canvas_PortManager_lstPMList_TextItem(const std::string& portName,
                                                                std::int32_t signal,
                                                                const std::string& value) {
  return guarded("Taster_mnu_PM_Canvas_PortManager_lstPMList_TextItem", [&]() -> std::string {
    if (!T_Signal.inRange(signal)) throw std::out_of_range("signal");
    const SignalRecord& record = signalOf(signal);
    // The blanks and brackets are a format that fn_PMRowPortName and fn_txtPMName_Stanje parse
    // back, so all three must change together. Example: "InPort37   [0A]   |   S  [8]".
    return portName + "   [" + value + "]   |   " + record.SNaziv + "  [" +
           std::to_string(record.Bitova) + "]";
    return "";
  });
}

void Taster_mnu_PM_Canvas_PortManager() {
  guarded("Taster_mnu_PM_Canvas_PortManager", [&] {
    // Set early because PortManager_CountPorts, called at the end, does nothing in any other mode.
    globDialogMode = kMode;
    FrmDialog& w = window();
    ShowDialogWindow();
    const ModuleRecord& main = std::as_const(T_Module)[1];
    // Kept for OK, which puts this title back when the user leaves the field blank.
    PMTitleAtOpening = trimBlanks(main.SymbolTitle);
    PMSelRowIN = 0;
    PMSelRowOUT = 0;
    for (const int field : {kNameIn, kNameOut, kTestValue, kBits}) w.txtPMName[field].setText("");
    w.txtPMName[kBits].setLocked(true);
    w.txtPMName[kTitle].setText(main.SymbolTitle);
    w.txtPMName[kScale].setText(std::to_string(main.ScaleWidth));
    // A stored value outside 0 to 2 selects nothing, which keeps the index within the three
    // options.
    if (main.lblObjectInd >= 0 && main.lblObjectInd <= 2)
      w.optPMTitle[main.lblObjectInd].setValue(true);
    if (main.OpenMode >= 0 && main.OpenMode <= 2) w.optPMopen[main.OpenMode].setValue(true);
    for (const int side : {kIn, kOut}) {
      w.lstPMList[side].clear();
      w.cmbPMSignals[side].clear();
    }
    w.shpSubModule.move(1200, 2325, 6045, 2130);
    w.shpPorts[0].move(1200, 2400, 60, 60);
    fillCandidates();
    fillPortLists();
    // With no row chosen yet, a typed name would have no row to go to. Choosing or making a port
    // unlocks the field.
    w.txtPMName[kNameIn].setLocked(true);
    w.txtPMName[kNameOut].setLocked(true);
    // Runs after the lists are filled, since both this call and the counters work from the row
    // counts.
    Taster_mnu_PM_Canvas_PortManager_EnDis_Tasteri();
    PortManager_CountPorts();
  });
}

void Taster_mnu_PM_Canvas_PortManager_EnDis_Tasteri() {
  guarded("Taster_mnu_PM_Canvas_PortManager_EnDis_Tasteri", [&] {
    FrmDialog& w = window();
    const int rowButtons[2][4] = {{kRemoveIn, kRemoveAllIn, kUpIn, kDownIn},
                                  {kRemoveOut, kRemoveAllOut, kUpOut, kDownOut}};
    for (const int side : {kIn, kOut}) {
      const int rows = w.lstPMList[side].listCount();
      // Removing needs one row, while moving needs a second row to change places with.
      w.cmdPM[rowButtons[side][0]].setEnabled(rows >= 1);
      w.cmdPM[rowButtons[side][1]].setEnabled(rows >= 1);
      w.cmdPM[rowButtons[side][2]].setEnabled(rows >= 2);
      w.cmdPM[rowButtons[side][3]].setEnabled(rows >= 2);
    }
    // Comes last because it reads the enabled state of the remove-all buttons set in the loop
    // above.
    Taster_mnu_PM_Canvas_PortManager_EnDis_Tasteri_Part1();
  });
}

void Taster_mnu_PM_Canvas_PortManager_EnDis_Tasteri_Part1() {
  guarded("Taster_mnu_PM_Canvas_PortManager_EnDis_Tasteri_Part1", [&] {
    FrmDialog& w = window();
    w.lblPom[70].setCaption("Scale Width:");
    // Everything is opened up first and then restricted if needed, so the settings become
    // available again as soon as the first port is added.
    w.optPMopen[1].setEnabled(true);
    w.optPMopen[2].setEnabled(true);
    w.optPMTitle[0].setEnabled(true);
    // Both remove-all buttons disabled stands for both lists being empty, so callers must bring
    // these buttons up to date first.
    if (!w.cmdPM[kRemoveAllIn].enabled() && !w.cmdPM[kRemoveAllOut].enabled()) {
      w.lblPom[70].setCaption("Scale Width and Height:");
      w.optPMopen[0].setValue(true);
      w.optPMopen[1].setEnabled(false);
      w.optPMopen[2].setEnabled(false);
      // The choice moves to option 1 before option 0 is disabled, so the selected title spot is
      // never a disabled one. Adding a port later enables option 0 again but does not bring the
      // earlier choice back.
      if (w.optPMTitle[0].value()) w.optPMTitle[1].setValue(true);
      w.optPMTitle[0].setEnabled(false);
    }
  });
}

void cmdPM_Click(int index) {
  guarded("cmdPM_Click[frmDialog]", [&] {
    // Makes sure no removal word is left over that would keep later edits from reaching the rows.
    PMAction.clear();
    FrmDialog& w = window();
    switch (index) {
      case kMakeIn:
      case kMakeOut:
        // The button index doubles as the side number, because kMakeIn equals kIn and kMakeOut
        // equals kOut.
        cmdPM_Click_Make_Port(index);
        break;
      case kRemoveIn:
      case kRemoveOut: {
        const int side = index == kRemoveIn ? kIn : kOut;
        const int row = w.lstPMList[side].listIndex();
        // Without a selected row nothing is removed.
        if (row >= 0) {
          if (side == kIn && structureInPort(w.lstPMList[kIn].itemData(row))) {
            GMsgBox(kMsgRemoveStructurePort.english, kMsgRemoveStructurePort.serbian,
                    platform::kIconExclamation, kRemoveStructurePortTitle);
          } else {
            removeRow(side, row);
          }
        }
        PortManager_CountPorts();
        break;
      }
      case kRemoveAllIn:
      case kRemoveAllOut:
        removeAllPorts(index == kRemoveAllIn ? kIn : kOut);
        PortManager_CountPorts();
        break;
      case kUpIn:
      case kUpOut:
        cmdPM_Click_UP_PortList(index == kUpIn ? kIn : kOut);
        break;
      case kDownIn:
      case kDownOut:
        cmdPM_Click_Down_PortList(index == kDownIn ? kIn : kOut);
        break;
      case kPreviewEdited:
      case kPreviewSaved:
        showPreview(index);
        break;
      default:
        break;
    }
  });
}

void cmdPM_Click_Make_Port(int side) {
  guarded("cmdPM_Click_Make_Port[frmDialog]", [&] {
    FrmDialog& w = window();
    platform::ComboBox& combo = w.cmbPMSignals[side];
    if (combo.listIndex() < 0) return;
    platform::ListBox& list = w.lstPMList[side];
    if (list.listCount() >= PortLimit) {
      GMsgBox(kMsgTooMany[side].english, kMsgTooMany[side].serbian, platform::kIconExclamation,
              kMakeTitles[side]);
      return;
    }
    const std::int32_t signal = combo.itemData(combo.listIndex());
    // Both lists are searched, so a signal can be a port only once, on one side. Rows are compared
    // by signal number, so a renamed port is still recognised.
    for (const int holder : {kIn, kOut}) {
      const platform::ListBox& held = w.lstPMList[holder];
      for (int row = 0; row < held.listCount(); ++row) {
        if (held.itemData(row) != signal) continue;
        GMsgBox(kMsgAlreadyPort[holder].english, kMsgAlreadyPort[holder].serbian,
                platform::kIconExclamation, kMakeTitles[side]);
        return;
      }
    }
    list.addItem(Taster_mnu_PM_Canvas_PortManager_lstPMList_TextItem(
        defaultName(side, signal), signal, signalOf(signal).Stanje));
    // The position is taken right after adding, so the signal number is stored with the new row.
    const int added = list.newIndex();
    list.setItemData(added, signal);
    list.setListIndex(added);
    w.txtPMName[side == kIn ? kNameIn : kNameOut].setLocked(false);
    if (side == kIn) w.txtPMName[kTestValue].setLocked(false);
    Taster_mnu_PM_Canvas_PortManager_EnDis_Tasteri();
    PortManager_CountPorts();
  });
}

void cmdPM_Click_UP_PortList(int side) {
  guarded("cmdPM_Click_UP_PortList[frmDialog]", [&] { moveRow(side, -1); });
}

void cmdPM_Click_Down_PortList(int side) {
  guarded("cmdPM_Click_Down_PortList[frmDialog]", [&] { moveRow(side, 1); });
}

void lstPMList_Click(int index) {
  guarded("lstPMList_Click[frmDialog]", [&] {
    FrmDialog& w = window();
    const platform::ListBox& list = w.lstPMList[index];
    const int row = list.listIndex();
    if (row < 0) return;
    // A copy, because writing the fields below makes the change handler rebuild this very row
    // while its old name and value are still needed.
    const std::string text = list.list(row);
    // Must be set before the fields are written: the change handler writes to the remembered
    // position and would otherwise overwrite the row chosen before.
    selectedRow(index) = static_cast<std::int16_t>(row);
    if (index == kIn) {
      w.txtPMName[kNameIn].setLocked(false);
      w.txtPMName[kTestValue].setLocked(false);
      w.txtPMName[kNameIn].setText(fn_PMRowPortName(text));
      const std::int16_t bits = signalOf(list.itemData(row)).Bitova;
      // Name and width are filled in before the test value, because the change handler empties the
      // test value when either of them is blank.
      w.txtPMName[kBits].setText(std::to_string(bits));
      // One hex digit for every four bits, rounded up: 8 bits give 7 / 4 + 1 = 2 digits, 9 bits
      // give 3.
      w.txtPMName[kTestValue].setMaxLength((bits - 1) / 4 + 1);
      const std::string value = fn_txtPMName_Stanje(text);
      // The row's value is written at the width also when the field already held that text.
      platform::TextBox& valueField = w.txtPMName[kTestValue];
      // "Z" stands for no value and is shown as an empty field; the change handler turns the empty
      // field back into "Z".
      const std::string shown = value == "Z" ? "" : value;
      if (valueField.text() == shown) {
        txtPMName_Change(kTestValue);
      } else {
        valueField.setText(shown);
      }
    } else {
      w.txtPMName[kNameOut].setLocked(false);
      w.txtPMName[kNameOut].setText(fn_PMRowPortName(text));
    }
  });
}

void txtPMName_Change(int index) {
  guarded("txtPMName_Change[frmDialog]", [&] {
    if (!PMAction.empty()) return;
    FrmDialog& w = window();
    platform::TextBox& field = w.txtPMName[index];
    if (index == kNameIn || index == kNameOut || index == kTitle) {
      // A pasted refused character is taken out at once; the change that follows rebuilds.
      const std::string kept =
          fn_PMStripped(field.text(), index == kTitle ? kTitleRefused : kPortNameRefused);
      if (kept != field.text()) {
        field.setText(kept);
        return;
      }
    }
    if (index == kNameIn || index == kNameOut) {
      const int side = index == kNameIn ? kIn : kOut;
      platform::ListBox& list = w.lstPMList[side];
      const int row = selectedRow(side);
      // Nothing is written without a selected row, or when the remembered position lies past the
      // end of the list, as it can after removals.
      if (list.listCount() == 0 || list.listIndex() < 0 || row >= list.listCount()) return;
      // Only the name changes here; the value is read back out of the row, so renaming keeps it.
      list.setList(row, Taster_mnu_PM_Canvas_PortManager_lstPMList_TextItem(
                            field.text(), list.itemData(row),
                            fn_txtPMName_Stanje(list.list(list.listIndex()))));
    } else if (index == kTestValue) {
      platform::ListBox& list = w.lstPMList[kIn];
      const int row = PMSelRowIN;
      if (w.txtPMName[kBits].text().empty() || w.txtPMName[kNameIn].text().empty() ||
          row >= list.listCount()) {
        field.setText("");
        return;
      }
      std::string value = field.text().empty() ? "Z" : field.text();
      if (value != "Z") {
        const std::size_t bits = static_cast<std::size_t>(signalOf(list.itemData(row)).Bitova);
        // Fits the value to the signal's width through its binary form, padding with zeros on the
        // left and keeping the lowest bits. At 6 bits "FF" becomes 11111111, then 111111, which is
        // 3F. The row gets the fitted value while the field keeps what was typed.
        std::string binary = Fn_Hex2Bin(value);
        if (binary.size() < bits) binary.insert(0, bits - binary.size(), '0');
        binary = binary.substr(binary.size() - bits);
        value = upper(Fn_Bin2Hex(binary));
      }
      list.setList(row, Taster_mnu_PM_Canvas_PortManager_lstPMList_TextItem(
                            w.txtPMName[kNameIn].text(), list.itemData(row), value));
    }
  });
}

void txtPMName_KeyPress(int index, int& keyAscii) {
  guarded("txtPMName_KeyPress[frmDialog]", [&] {
    constexpr int kBackspace = 8;
    const char c = static_cast<char>(keyAscii);
    bool refused = false;
    switch (index) {
      case kNameIn:
      case kNameOut:
        refused = std::string_view(kPortNameRefused).find(c) != std::string_view::npos;
        break;
      case kTestValue:
        refused = keyAscii != kBackspace && !std::isxdigit(static_cast<unsigned char>(c));
        // Backspace arrives as a character too and has to be let through by name here and for the
        // scale. The name and title cases need no exception, as they refuse only listed
        // characters.
        break;
      case kTitle:
        refused = std::string_view(kTitleRefused).find(c) != std::string_view::npos;
        break;
      case kScale:
        refused = keyAscii != kBackspace && !std::isdigit(static_cast<unsigned char>(c));
        break;
      default:
        break;
    }
    // Setting the key to 0 through the reference discards the keystroke. Pasted names and titles
    // are filtered in txtPMName_Change instead.
    if (refused) keyAscii = 0;
  });
}

void txtPMName_LostFocus(int index) {
  guarded("txtPMName_LostFocus[frmDialog]", [&] {
    if (index != kNameIn && index != kNameOut) return;
    FrmDialog& w = window();
    const int side = index == kNameIn ? kIn : kOut;
    const platform::ListBox& list = w.lstPMList[side];
    const int row = selectedRow(side);
    if (list.listCount() == 0 || !w.txtPMName[index].text().empty() || row >= list.listCount())
      return;
    // A name may be empty while it is being typed, but not once the field is left. Setting the
    // text runs the change handler, which puts the default name into the row.
    w.txtPMName[index].setText(defaultName(side, list.itemData(row)));
  });
}

void PortManager_CountPorts() {
  guarded("PortManager_CountPorts[frmDialog]", [&] {
    if (globDialogMode != kMode) return;
    // Uses ifLoaded so that counting does nothing when the window is not loaded.
    FrmDialog* w = frmDialog.ifLoaded();
    if (w == nullptr) return;
    const std::string limit = "/" + std::to_string(PortLimit);
    w->lblPom[72].setCaption(std::to_string(w->lstPMList[kIn].listCount()) + limit);
    w->lblPom[73].setCaption(std::to_string(w->lstPMList[kOut].listCount()) + limit);
  });
}

// Resets only the remembered title and row positions; the lists and fields are filled afresh at
// each opening.
void resetPortManager() {
  PMTitleAtOpening.clear();
  PMSelRowIN = 0;
  PMSelRowOUT = 0;
}

}  // namespace kel
