// The Signal Manager's controls and its OK, driven through the dialog's own buttons, pickers and
// boxes: composing parts (the 32-line limit, renumbering, Remove ALL, Up/Down), the expand view,
// spot IDs, name clean-up and the lock notice; then what OK writes, what it refuses (and that a
// refusal writes nothing), the width lock and the undriven value words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "dialog/dialog_snapshots.h"
#include "dialog/frm_dialog.h"
#include "dialog/signal_properties_dialog.h"
#include "platform/input.h"
#include "tests/app/dialog_typing.h"
#include "tests/common/param_names.h"
#include "tests/dialog/signal_dialog_fixture.h"

namespace kel {
namespace {

using platform::input;
using testing::pasteInto;
using testing::typeInto;

// Drives the Signal Manager through simulated clicks, typing and list choices, on one undriven
// signal of the shown module. A test prepares the records, opens the dialog on a signal, composes
// parts or switches to the expand view, and presses OK or Cancel. While the dialog is open,
// globSigPropPartsCount and globSigPropPartsWidth run beside the part list and must agree with it.
// Results are read from the signal's record, the message boxes and the edit log. These constants
// are the indexes into the cmdPC button array, and some loops rely on kRemove to kDown being
// consecutive.
constexpr int kAdd = 0, kRemove = 1, kRemoveAll = 2, kUp = 3, kDown = 4, kSetUnique = 5,
              kExpand = 6, kBack = 7;

// Gives each test a one-bit signal without a source, drawn on the screen of module 2. Such a
// signal starts with no parts, so a test decides the whole composition itself.
class SignalManager : public testing::SignalDialogTest {
 protected:
  void SetUp() override {
    SignalDialogTest::SetUp();
    // The module is made the shown one before the signal and its line exist.
    showModule(2);
    target = signal("T", 1);
    line(target, 2);
  }
  // Opens the dialog on signal `s`, which the command takes from the last selection. The snapshot
  // is written first, and boxes from before or during the opening are dropped, so that boxes()
  // reports only what the test causes. The returned reference is good until the window closes;
  // after that, call open() again.
  FrmDialog& open(std::int32_t s) {
    T_Signal_ID_LastSelect = s;
    DlgSnapshots_WriteSignalProperties();
    Taster_mnu_PM_Signal_Properties();
    EXPECT_TRUE(frmDialog.isLoaded());
    headless->clearBoxes();
    return *frmDialog;
  }
  // Picks `source` with lines `from` to `to` and presses "Add New Part".
  static void addPart(std::int32_t source, int from, int to) {
    FrmDialog& w = *frmDialog;
    platform::ComboBox& signals = w.cmbPCSignals[0];
    int entry = -1;
    for (int i = 0; i < signals.listCount(); ++i)
      if (signals.itemData(i) == source) entry = i;
    ASSERT_GE(entry, 0) << "not offered: " << source;
    input().chooseItem(signals, entry);
    // The index of an entry in the line pickers is the line number itself, so `from` and `to` can
    // be passed as they are.
    input().chooseItem(w.cmbPCLine[0], from);
    input().chooseItem(w.cmbPCLine[1], to);
    input().clickButton(w.cmdPC[kAdd]);
  }
  static std::vector<std::string> rows() {
    std::vector<std::string> out;
    const platform::ListBox& list = frmDialog->lstPCList[0];
    for (int i = 0; i < list.listCount(); ++i) out.push_back(list.list(i));
    return out;
  }
  // A row's text up to the four blanks before the part's name.
  static std::string head(int row) {
    const std::string text = rows()[static_cast<std::size_t>(row)];
    return text.substr(0, text.find("    "));
  }
  // Each entry starts with the numeric box style, which puts icon and buttons under the same
  // comparison as the title and text.
  std::vector<std::string> boxes() {
    std::vector<std::string> out;
    for (const auto& shown : headless->boxes())
      out.push_back(std::to_string(shown.style) + " " + shown.title + ": " + shown.text);
    return out;
  }
  // An accepted OK unloads the window, so references from open() must not be used after it; a
  // refused OK leaves them usable.
  static void ok() { input().clickButton(frmDialog->OKButton); }
  // The signal's record as text, taken before and after an action to show that nothing was
  // written.
  static std::string snapshot(std::int32_t s) { return fn_DlgSnapshot_SignalProperties(s); }

  std::int32_t target = 0;
};

// ---------------------------------------------------------------------------------------------
// The parts.

TEST_F(SignalManager, AddCountsLinesInEitherOrderAndStopsAtThirtyTwo) {
  const std::int32_t wide = driven("W", 32, 1);
  const std::int32_t half = driven("H", 16, 1);
  FrmDialog& w = open(target);
  addPart(half, 15, 12);  // 4 lines
  addPart(half, 0, 3);    // 4 lines, the other way round
  addPart(wide, 31, 10);  // 22 lines: 30 in all
  EXPECT_EQ(globSigPropPartsWidth, 30);
  EXPECT_EQ(globSigPropPartsCount, 3);
  // The expand view is for a signal without parts, so its button is off while the list has rows.
  EXPECT_FALSE(w.cmdPC[kExpand].enabled());
  for (int button = kRemove; button <= kDown; ++button) EXPECT_TRUE(w.cmdPC[button].enabled());

  addPart(wide, 2, 0);
  EXPECT_EQ(boxes(), std::vector<std::string>{
                         "16 Add New Part: There are too much lines in new part of signal. "
                         "Adding operation is canceled."});
  // The refusal must leave the rows, the counters and the Add button as they were, so that a
  // smaller part can still be added.
  EXPECT_EQ(rows().size(), 3u);
  EXPECT_EQ(globSigPropPartsWidth, 30);
  EXPECT_TRUE(w.cmdPC[kAdd].enabled());

  addPart(wide, 1, 0);
  EXPECT_EQ(globSigPropPartsWidth, 32);
  EXPECT_EQ(globSigPropPartsCount, 4);
  EXPECT_FALSE(w.cmdPC[kAdd].enabled());
  EXPECT_EQ(head(0), "  1. 15 - 12");
  EXPECT_EQ(head(1), "  2.   0 -   3");
  EXPECT_EQ(head(3), "  4.   1 -   0");
  EXPECT_EQ(w.lstPCList[0].itemData(3), wide);
}

// Eleven parts of one line and one of four make a width of 15. Removing a row must take off that
// part's own width: 1 for row 3, then 4 for the part that was number 11.
TEST_F(SignalManager, RemoveRenumbersTheRowsAndLowersTheCounters) {
  const std::int32_t half = driven("H", 16, 1);
  FrmDialog& w = open(target);
  for (int k = 0; k < 12; ++k) {
    if (k == 10) {
      addPart(half, 15, 12);
    } else {
      addPart(half, k, k);
    }
  }
  ASSERT_EQ(globSigPropPartsWidth, 15);
  // Twelve rows are needed so that the renumbering crosses from "10." to "  9.", where the padding
  // changes.
  input().chooseItem(w.lstPCList[0], 2);
  input().clickButton(w.cmdPC[kRemove]);
  EXPECT_EQ(globSigPropPartsCount, 11);
  EXPECT_EQ(globSigPropPartsWidth, 14);
  std::vector<std::string> heads;
  for (int row = 0; row < 11; ++row) heads.push_back(head(row));
  EXPECT_EQ(heads, (std::vector<std::string>{"  1.   0 -   0", "  2.   1 -   1", "  3.   3 -   3",
                                             "  4.   4 -   4", "  5.   5 -   5", "  6.   6 -   6",
                                             "  7.   7 -   7", "  8.   8 -   8", "  9.   9 -   9",
                                             "10. 15 - 12", "11. 11 - 11"}));
  input().chooseItem(w.lstPCList[0], 9);
  input().clickButton(w.cmdPC[kRemove]);
  EXPECT_EQ(globSigPropPartsWidth, 10);
  EXPECT_EQ(head(9), "10. 11 - 11");
  EXPECT_TRUE(w.cmdPC[kAdd].enabled());
  EXPECT_FALSE(w.cmdPC[kExpand].enabled());  // rows are left
}

// Emptying the list always needs a confirmation, and what follows depends on the signal as it was
// at the opening: the expand view is offered only if it had no parts then.
TEST_F(SignalManager, RemoveAllAsksAndOffersTheExpandViewOnlyToAnUndefinedSignal) {
  const std::int32_t source = driven("S", 8, 1);
  FrmDialog& w = open(target);
  addPart(source, 7, 0);
  addPart(source, 3, 3);
  headless->clearBoxes();
  input().clickButton(w.cmdPC[kRemoveAll]);  // unanswered: Cancel, the default button
  EXPECT_EQ(boxes(), std::vector<std::string>{
                         std::to_string(platform::kOkCancel + platform::kDefaultButton2) +
                         " Remove ALL Parts: Are you sure you want to Remove ALL Parts?"});
  EXPECT_EQ(rows().size(), 2u);
  EXPECT_FALSE(w.cmdPC[kExpand].enabled());

  headless->answerNextBox(platform::kAnsOk);
  input().clickButton(w.cmdPC[kRemoveAll]);
  EXPECT_TRUE(rows().empty());
  EXPECT_EQ(globSigPropPartsWidth, 0);
  EXPECT_EQ(globSigPropPartsCount, 0);
  EXPECT_TRUE(w.cmdPC[kAdd].enabled());
  for (int button = kRemove; button <= kDown; ++button) EXPECT_FALSE(w.cmdPC[button].enabled());
  EXPECT_TRUE(w.cmdPC[kExpand].enabled());
  input().clickButton(w.CancelButton);

  // A clone when the dialog opened stays without the expand view.
  T_Signal[target].locCloneSig = source;
  T_Signal[target].ClnLOd = 1;
  T_Signal[target].ClnLDo = 1;
  FrmDialog& again = open(target);
  headless->answerNextBox(platform::kAnsOk);
  input().clickButton(again.cmdPC[kRemoveAll]);
  EXPECT_TRUE(rows().empty());
  EXPECT_FALSE(again.cmdPC[kExpand].enabled());
}

// A move swaps the text and item data of two neighbouring rows, while the number belongs to the
// position. Cutting the first four characters, as in "  1.", leaves the part that has to travel.
TEST_F(SignalManager, UpAndDownSwapOneRowKeepingTheNumbers) {
  const std::int32_t a = driven("A", 8, 1);
  const std::int32_t b = driven("B", 8, 1);
  FrmDialog& w = open(target);
  addPart(a, 7, 0);
  addPart(b, 3, 3);
  addPart(a, 1, 1);
  const std::vector<std::string> before = rows();
  platform::ListBox& list = w.lstPCList[0];

  input().chooseItem(list, 0);
  input().clickButton(w.cmdPC[kUp]);  // the first row stays
  EXPECT_EQ(rows(), before);
  input().clickButton(w.cmdPC[kDown]);
  EXPECT_EQ(rows()[0], "  1." + before[1].substr(4));
  EXPECT_EQ(rows()[1], "  2." + before[0].substr(4));
  EXPECT_EQ(list.itemData(0), b);
  EXPECT_EQ(list.itemData(1), a);
  // The selection moves with the row, so repeated presses carry the same part on.
  EXPECT_EQ(list.listIndex(), 1);
  input().chooseItem(list, 2);
  input().clickButton(w.cmdPC[kDown]);  // the last row stays
  EXPECT_EQ(rows()[2], before[2]);
  EXPECT_EQ(list.listIndex(), 2);
}

// ---------------------------------------------------------------------------------------------
// Spot IDs, names and the lock notice.

TEST_F(SignalManager, SetUniqueOffersTheLowestIdNoOtherLiveSignalHolds) {
  for (const std::int32_t id : {1, 2, 4}) T_Signal[signal("H", 1)].NPMConnSpotID = id;
  const std::int32_t freed = signal("F", 1);
  T_Signal[freed].NPMConnSpotID = 3;
  ASSERT_TRUE(T_Signal_Delete(freed));
  T_Signal[target].NPMConnSpotID = 5;
  FrmDialog& w = open(target);
  input().clickButton(w.cmdPC[kSetUnique]);
  EXPECT_EQ(w.txtNPMConnSpotID.text(), "3");  // a freed record's ID is free
  // Changed while the dialog is open: the search reads the records at each press and not once at
  // the opening.
  T_Signal[signal("G", 1)].NPMConnSpotID = 3;
  input().clickButton(w.cmdPC[kSetUnique]);
  EXPECT_EQ(w.txtNPMConnSpotID.text(), "5");  // its own ID counts as free
  EXPECT_TRUE(boxes().empty());
}

// Letters are dropped first, so "1x2" is compared as 12. The colour is only a hint while typing; a
// duplicate is refused by OK. An empty field clashes with nothing.
TEST_F(SignalManager, AnIdAnotherSignalHoldsTurnsTheFieldRed) {
  T_Signal[signal("H", 1)].NPMConnSpotID = 12;
  FrmDialog& w = open(target);
  typeInto(w.txtNPMConnSpotID, "1x2");
  EXPECT_EQ(w.txtNPMConnSpotID.text(), "12");
  EXPECT_EQ(w.txtNPMConnSpotID.foreColor(), platform::rgb(255, 0, 0));
  typeInto(w.txtNPMConnSpotID, "");
  EXPECT_EQ(w.txtNPMConnSpotID.foreColor(), platform::kBlack);
  typeInto(w.txtNPMConnSpotID, "13");
  EXPECT_EQ(w.txtNPMConnSpotID.foreColor(), platform::kBlack);
}

// Pasted text is cleaned as a whole with one warning, while typed characters are dropped silently.
// The name loses blanks, but the description keeps them and loses only characters such as "|" and
// "~".
TEST_F(SignalManager, IrregularNameCharactersAreRemovedWithOneWarning) {
  FrmDialog& w = open(target);
  pasteInto(w.txtPCName, "a.b c");
  EXPECT_EQ(w.txtPCName.text(), "abc");
  EXPECT_EQ(boxes(), std::vector<std::string>{
                         "48 Signal Properties Dialog Box: There are some irregular characters in "
                         "Signal Name string. The Signal Name will be corrected."});
  headless->clearBoxes();
  typeInto(w.txtPCName, "x=y[1]");
  typeInto(w.txtPCDesc, "p|q~r s");
  EXPECT_EQ(w.txtPCName.text(), "xy1");
  EXPECT_EQ(w.txtPCDesc.text(), "pqr s");
  EXPECT_TRUE(boxes().empty());
}

struct LockCase {
  const char* name;
  bool internalBus;     // else an implicit clone
  bool withMaster;      // the clone names its master (locCloneSig)
  // The '#' stands for the master's record index, which is known only when the test runs.
  const char* ending;   // after the common head
};

const LockCase kLocks[] = {
    {"ImplicitCloneNamesItsMaster", false, true,
     "Implicit Clone signal').\r\n(Master Signal:  Module: Leaf/LEAF, ModuleIDX=7, Signal: "
     "'M', idx=#)."},
    {"ImplicitPortWithoutMaster", false, false, "Implicit Clone signal')."},
    {"InternalBusNamesTheLinkedSignal", true, true,
     "Internal BUS signal').\r\n(Master Signal:  Module: Leaf/LEAF, ModuleIDX=7, Signal: "
     "'M', idx=#)."},
};

class LockNotice : public SignalManager, public ::testing::WithParamInterface<LockCase> {};

// The dialog finds the master in two ways: through locCloneSig for an implicit clone, and through
// the linked line for an internal bus. In both cases the notice names the module where the master
// is drawn, here Leaf with index 7.
TEST_P(LockNotice, TellsWhyTheNameIsLockedAndKeepsIt) {
  const LockCase& c = GetParam();
  const std::int32_t master = signal("M", 4);
  // Without this line the master would not be drawn in any module that the notice could name.
  const std::int32_t masterLine = line(master, 7);
  const std::int32_t s = signal("L", 4);
  line(s, 2);
  if (c.internalBus) {
    T_Signal[s].TipSignala = -1;
    T_Signal[s].LinkLineIDX = masterLine;
  } else {
    T_Signal[s].ImplicitClone = "1";
    if (c.withMaster) {
      T_Signal[s].locCloneSig = master;
    } else {
      // Marks the signal as a port, so it is locked although it names no master, and the notice
      // ends without the master's details.
      T_Signal[s].PortTip = 6;
    }
  }
  FrmDialog& w = open(s);
  ASSERT_TRUE(w.txtPCName.locked());
  typeInto(w.txtPCName, "N");
  // The typed text is rejected, not just reported.
  EXPECT_EQ(w.txtPCName.text(), "L");
  std::string ending = c.ending;
  if (const auto at = ending.find('#'); at != std::string::npos)
    ending.replace(at, 1, std::to_string(master));
  const std::string notice =
      "48 Signal Properties: Fields 'Signal Name' and 'Description' are protected against "
      "changing.\r\nThe selected signal is not independent ('" +
      ending;
  ASSERT_FALSE(boxes().empty());
  // Only the first box is compared, so the test does not depend on how many the typing raises.
  EXPECT_EQ(boxes().front(), notice);
}

INSTANTIATE_TEST_SUITE_P(Cases, LockNotice, ::testing::ValuesIn(kLocks),
                         [](const auto& info) {
                           return testing::caseName(info.index, info.param.name);
                         });

// ---------------------------------------------------------------------------------------------
// The expand view.

TEST_F(SignalManager, TheExpandViewShowsTheWidthAndValueAndNotesChanges) {
  T_Signal[target].Bitova = 6;
  T_Signal[target].Stanje = "2A";
  FrmDialog& w = open(target);
  input().clickButton(w.cmdPC[kExpand]);
  EXPECT_FALSE(w.frmPCPartClone.visible());
  EXPECT_TRUE(w.frmPCExpand.visible());
  EXPECT_EQ(w.frmPCSignalMng.height(), 3715);
  EXPECT_EQ(w.height(), 4300);
  EXPECT_EQ(w.lblPom[116].caption(), "6");
  EXPECT_EQ(w.cmbPCExpand.listCount(), 32);
  EXPECT_EQ(w.cmbPCExpand.list(0), "32");
  EXPECT_EQ(w.cmbPCExpand.text(), "6");
  EXPECT_TRUE(w.cmbPCExpand.enabled());
  EXPECT_EQ(w.lblPom[118].caption(), "2A");
  EXPECT_TRUE(w.optPCExpand[0].value());
  EXPECT_EQ(w.txtPCUndefValue.text(), "");
  EXPECT_FALSE(w.lblPom[120].visible());
  EXPECT_TRUE(w.cmdPC[kBack].enabled());

  // Choosing another option counts as a change. High Z needs no typed value, so the field goes off
  // until option 0 is chosen again.
  input().clickButton(w.optPCExpand[2]);
  EXPECT_FALSE(w.cmdPC[kBack].enabled());
  EXPECT_FALSE(w.txtPCUndefValue.enabled());
  input().clickButton(w.optPCExpand[0]);
  EXPECT_TRUE(w.txtPCUndefValue.enabled());
  input().clickButton(w.CancelButton);

  // Typing a value or picking a width is a change too; an unchanged view goes back to the parts.
  FrmDialog& typed = open(target);
  input().clickButton(typed.cmdPC[kExpand]);
  typeInto(typed.txtPCUndefValue, "g1");
  EXPECT_EQ(typed.txtPCUndefValue.text(), "1");
  EXPECT_FALSE(typed.cmdPC[kBack].enabled());
  input().clickButton(typed.CancelButton);
  FrmDialog& picked = open(target);
  input().clickButton(picked.cmdPC[kExpand]);
  input().chooseItem(picked.cmbPCExpand, 0);
  EXPECT_FALSE(picked.cmdPC[kBack].enabled());
  input().clickButton(picked.CancelButton);
  FrmDialog& back = open(target);
  input().clickButton(back.cmdPC[kExpand]);
  input().clickButton(back.cmdPC[kBack]);
  EXPECT_TRUE(back.frmPCPartClone.visible());
  EXPECT_FALSE(back.frmPCExpand.visible());
  EXPECT_EQ(back.frmPCSignalMng.height(), 7335);
  EXPECT_EQ(back.height(), 7920);
}

// Another signal is a clone of the target, so changing the target's width would break the clone.
// The view can still be opened, but the width picker is off and the label repeats the lock text of
// the parts view.
TEST_F(SignalManager, ALockedWidthIsNotedInTheExpandView) {
  T_Signal[target].Stanje = "X";
  T_Signal[signal("C", 1)].locCloneSig = target;
  FrmDialog& w = open(target);
  input().clickButton(w.cmdPC[kExpand]);
  EXPECT_FALSE(w.cmbPCExpand.enabled());
  EXPECT_TRUE(w.optPCExpand[1].value());
  EXPECT_EQ(w.lblPom[118].caption(), "Unknown");
  EXPECT_TRUE(w.lblPom[120].visible());
  EXPECT_EQ(w.lblPom[120].caption(), w.lblPom[67].caption());
  EXPECT_EQ(w.lblPom[120].caption().substr(0, 14), "The signal is ");
}

// ---------------------------------------------------------------------------------------------
// OK.

TEST_F(SignalManager, TwoPartsMakeAPartCloneAndOneAPlainClone) {
  while (T_Signal_cur < 11) signal("F" + std::to_string(T_Signal_cur), 1);
  ASSERT_EQ(driven("S12", 8, 1), 12);
  while (T_Signal_cur < 39) signal("F" + std::to_string(T_Signal_cur), 1);
  ASSERT_EQ(driven("S40", 4, 1), 40);
  open(target);
  addPart(12, 7, 0);
  addPart(40, 3, 3);
  ok();
  EXPECT_FALSE(frmDialog.isLoaded());
  const SignalRecord& t = T_Signal[target];
  // Lines are stored counted from one, so the dialog's 7 to 0 becomes "8,1" and 3 to 3 becomes
  // "4,4". The signal's width is the sum of the parts, 8 and 1.
  EXPECT_EQ(t.PartCloneIDs_T_Sig, "12,40");
  EXPECT_EQ(t.PartCloneLines, "8,1,4,4");
  EXPECT_EQ(t.Bitova, 9);
  EXPECT_EQ(t.locCloneSig, 0);
  EXPECT_EQ(t.ClnLOd, 0);
  EXPECT_EQ(t.ClnLDo, 0);
  EXPECT_EQ(t.TipSignala, 0);
  EXPECT_EQ(t.ID_T_Obj_od, -1);
  EXPECT_EQ(t.ID_T_Conn_od, -1);
  EXPECT_EQ(t.OrigSNaziv, "T~T~0");

  FrmDialog& again = open(target);
  input().chooseItem(again.lstPCList[0], 1);
  input().clickButton(again.cmdPC[kRemove]);
  ok();
  // One remaining part is stored as a plain clone in other fields, and the part strings must be
  // emptied. A signal uses one of the two forms, never both.
  EXPECT_EQ(t.locCloneSig, 12);
  EXPECT_EQ(t.ClnLOd, 8);
  EXPECT_EQ(t.ClnLDo, 1);
  EXPECT_EQ(t.PartCloneIDs_T_Sig, "");
  EXPECT_EQ(t.PartCloneLines, "");
  EXPECT_EQ(t.Bitova, 8);
}

struct ValueCase {
  const char* name;
  int width;
  int special;  // 0 "None", 1 "Unknown", 2 "High Z"
  const char* typed;
  // The value word of an undriven signal: 1 for High Z, 0 for Unknown.
  std::int16_t undrivenMode;
  const char* stanje;
  std::int32_t tipSignala;
};

// A special value equal to the current default for undriven signals gives kind -3, and any other
// value gives -5. So "Z" is -3 in mode 1 but -5 in mode 0, and "X" is the reverse. Typed digits
// are raised to capitals, and an empty field on 4 bits counts as 0.
const ValueCase kValues[] = {
    {"EightBitsHex", 8, 0, "fe", 1, "FE", -5},
    {"ThirtyTwoBitsEightDigits", 32, 0, "89abcdef", 1, "89ABCDEF", -5},
    {"EmptyIsZero", 4, 0, "", 1, "0", -5},
    {"UnknownWithHighZDefault", 3, 1, "", 1, "X", -5},
    {"HighZWithHighZDefault", 3, 2, "", 1, "Z", -3},
    {"UnknownWithUnknownDefault", 3, 1, "", 0, "X", -3},
    {"HighZWithUnknownDefault", 3, 2, "", 0, "Z", -5},
};

class ExpandValues : public SignalManager, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(ExpandValues, WriteTheWidthTheValueAndItsKind) {
  const ValueCase& c = GetParam();
  globUndrivenSignalMode = c.undrivenMode;
  FrmDialog& w = open(target);
  input().clickButton(w.cmdPC[kExpand]);
  input().chooseItem(w.cmbPCExpand, 32 - c.width);
  input().clickButton(w.optPCExpand[c.special]);
  // The value field is enabled only with option 0.
  if (c.special == 0) typeInto(w.txtPCUndefValue, c.typed);
  ok();
  EXPECT_FALSE(frmDialog.isLoaded());
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(T_Signal[target].Stanje, c.stanje);
  EXPECT_EQ(T_Signal[target].TipSignala, c.tipSignala);
  EXPECT_EQ(T_Signal[target].Bitova, c.width);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExpandValues, ::testing::ValuesIn(kValues),
                         [](const auto& info) {
                           return testing::caseName(info.index, info.param.name);
                         });

// Opening the view is not a change by itself. OK then closes without touching the value, although
// the entry field is empty and would otherwise be read as zero.
TEST_F(SignalManager, AnUnchangedExpandViewAppliesNothing) {
  T_Signal[target].Stanje = "1";
  const std::string before = snapshot(target);
  FrmDialog& w = open(target);
  input().clickButton(w.cmdPC[kExpand]);
  ok();
  EXPECT_FALSE(frmDialog.isLoaded());
  EXPECT_EQ(snapshot(target), before);
}

// Each refusal keeps the window open and leaves every field of the record as it was.
struct RefusalCase {
  const char* name;
  // Brings the open dialog into the state that OK must refuse; `held` is a spot ID that another
  // signal already has.
  void (*fill)(FrmDialog&, std::int32_t held);
  const char* box;  // the box shown ("" when the message pane tells)
  const char* log;  // the log's code, for the pane's messages
};

const RefusalCase kRefusals[] = {
    {"ValueWiderThanTheWidth",
     [](FrmDialog& w, std::int32_t) {
       input().clickButton(w.cmdPC[kExpand]);
       input().chooseItem(w.cmbPCExpand, 32 - 8);
       input().clickButton(w.optPCExpand[0]);
       typeInto(w.txtPCUndefValue, "1FF");
     },
     "64  Signal Properties Dialog Box: The field 'Set To:' has false number of bits. New value is "
     "NOT accepted.\r\nThe most significant bits will be omitted. Do review proposed value.",
     ""},
    {"SpotIdHeldByAnother",
     [](FrmDialog& w, std::int32_t held) {
       typeInto(w.txtNPMConnSpotID, std::to_string(held));
     },
     "16 Signal Properties: 'NonPort Module Connection Spot ID' value is NOT unique. Please, try "
     "again.",
     ""},
    {"SpotIdAboveTheHighest",
     [](FrmDialog& w, std::int32_t) { typeInto(w.txtNPMConnSpotID, "131073"); },
     "16 Signal Properties: 'NonPort Module Connection Spot ID' value cannot be greater then "
     "131072. Please, try again.",
     ""},
    {"PartsDisagreeWithTheCounters",
     [](FrmDialog&, std::int32_t) { globSigPropPartsWidth += 1; }, "", "Message=735:0.3"},
};

class Refusals : public SignalManager, public ::testing::WithParamInterface<RefusalCase> {};

// OK has to check everything before its first write. Name, description and a check box are changed
// too, so that a write made before the refusal would show up in the snapshot.
TEST_P(Refusals, KeepTheWindowOpenAndWriteNothing) {
  const RefusalCase& c = GetParam();
  const std::int32_t held = 77;
  T_Signal[signal("H", 1)].NPMConnSpotID = held;
  const std::int32_t source = driven("S", 8, 1);
  T_Signal[target].NPMConnSpotID = 5;
  // Undriven as a preparation leaves it: the refresh after the refused OK's Cancel keeps it so.
  T_Signal[target].Stanje = "Z";
  T_Signal[target].TipSignala = -3;
  const std::string before = snapshot(target);
  FrmDialog& w = open(target);
  typeInto(w.txtPCName, "Renamed");
  typeInto(w.txtPCDesc, "new words");
  input().clickButton(w.chkSigNameNot);
  // The expand case gets no part, because a part would switch off the button it needs.
  if (std::string(c.name) != "ValueWiderThanTheWidth") addPart(source, 3, 0);
  c.fill(w, held);
  // Keeps messages from the opening out of the search for the code.
  globLogEdit.clear();
  ok();
  EXPECT_TRUE(frmDialog.isLoaded());
  EXPECT_EQ(snapshot(target), before);
  EXPECT_EQ(T_Signal[target].OrigSNaziv, "");
  if (*c.box != '\0') {
    EXPECT_EQ(boxes(), std::vector<std::string>{c.box});
  }
  if (*c.log != '\0') {
    EXPECT_NE(globLogEdit.find(c.log), std::string::npos) << globLogEdit;
  }
  input().clickButton(w.CancelButton);
  // Cancel after a refused OK must not write anything either.
  EXPECT_EQ(snapshot(target), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, Refusals, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) {
                           return testing::caseName(info.index, info.param.name);
                         });

// 1FF needs nine bits. The first OK refuses it but puts the low eight bits, FF, into the field, so
// pressing OK again accepts the proposal.
TEST_F(SignalManager, TheCutValueIsProposedAndASecondOkWritesIt) {
  FrmDialog& w = open(target);
  input().clickButton(w.cmdPC[kExpand]);
  input().chooseItem(w.cmbPCExpand, 32 - 8);
  typeInto(w.txtPCUndefValue, "1FF");
  ok();
  EXPECT_EQ(w.txtPCUndefValue.text(), "FF");
  ok();
  EXPECT_FALSE(frmDialog.isLoaded());
  EXPECT_EQ(T_Signal[target].Stanje, "FF");
  EXPECT_EQ(T_Signal[target].TipSignala, -5);
  EXPECT_EQ(T_Signal[target].Bitova, 8);
}

// An empty name is stored as "NoName", the description loses its line break, "|", "~" and outer
// blanks, and an empty spot ID is stored as 0. The name goes to SNaziv and the description to
// Naziv.
TEST_F(SignalManager, NamesDescriptionAndSpotIdAsWritten) {
  const std::int32_t other = signal("O", 1);
  T_Signal[other].NPMConnSpotID = 9;
  ASSERT_TRUE(T_Signal_Delete(other));  // a freed record's ID is free
  T_Signal[target].NPMConnSpotID = 3;
  FrmDialog& w = open(target);
  typeInto(w.txtPCName, "");
  pasteInto(w.txtPCDesc, " two|\r\nlines~ ");
  typeInto(w.txtNPMConnSpotID, "9");
  ok();
  EXPECT_FALSE(frmDialog.isLoaded());
  EXPECT_EQ(T_Signal[target].SNaziv, "NoName");
  EXPECT_EQ(T_Signal[target].Naziv, "twolines");
  EXPECT_EQ(T_Signal[target].NPMConnSpotID, 9);

  FrmDialog& again = open(target);
  typeInto(again.txtNPMConnSpotID, "");
  ok();
  EXPECT_EQ(T_Signal[target].NPMConnSpotID, 0);
}

// The clone fixes the target's width at 4, and the part from 4 to 0 has five lines. OK drops just
// the composition and logs it, but still writes the name and closes, unlike the refusals above,
// which write nothing.
TEST_F(SignalManager, ALockedWidthDropsTheCompositionButWritesTheName) {
  T_Signal[target].Bitova = 4;
  T_Signal[signal("C", 4)].locCloneSig = target;
  const std::int32_t source = driven("S", 8, 1);
  FrmDialog& w = open(target);
  ASSERT_EQ(globSigPropWidthLock, 4);
  addPart(source, 4, 0);
  typeInto(w.txtPCName, "Kept");
  globLogEdit.clear();
  ok();
  EXPECT_FALSE(frmDialog.isLoaded());
  EXPECT_NE(globLogEdit.find("Message=735:0.1"), std::string::npos) << globLogEdit;
  EXPECT_EQ(T_Signal[target].SNaziv, "Kept");
  EXPECT_EQ(T_Signal[target].PartCloneIDs_T_Sig, "");
  EXPECT_EQ(T_Signal[target].locCloneSig, 0);
  EXPECT_EQ(T_Signal[target].Bitova, 4);
}

}  // namespace
}  // namespace kel
