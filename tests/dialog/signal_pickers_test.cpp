// The module and signal pickers: which signals qualify for each use on a module with every kind
// of signal, which modules the module pickers offer from each place in the hierarchy, the chain of
// Click handlers from module to line range, and the internal-BUS test.
#include "dialog/signal_pickers.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "signals/non_port_connecting.h"
#include "tests/common/param_names.h"
#include "tests/dialog/signal_dialog_fixture.h"

namespace kel {
namespace {

using testing::ListEntry;

// ---------------------------------------------------------------------------------------------
// Which signals of module 2 (Alu) qualify.

class SignalPicker : public testing::SignalDialogTest {
 protected:
  // The signals differ in the property that lets them into a list or keeps them out, and the order
  // of creation matters: Carry, PortOut and Self store the index of Sum, and Linked stores the
  // index of a line of Other, so Sum and Other must come first.
  void SetUp() override {
    SignalDialogTest::SetUp();
    // Names are looked up with operator[], which inserts a missing name with index 0. A signal
    // must therefore be added before its name is used, or a reference to it would silently become
    // 0 and the name would join the loops over id.
    auto add = [this](const std::string& name, std::int32_t s) { id[name] = s; };
    add("Sum", driven("Sum", 8, 2));
    line(id["Sum"], 2);  // driven and on the screen: listed once
    add("Other", driven("Other", 8, 1));
    // Kept because Linked is tied to this line of Other, not to Other's signal index.
    const std::int32_t otherLine = line(id["Other"], 1);
    add("Carry", signal("Carry", 4));
    T_Signal[id["Carry"]].locCloneSig = id["Sum"];
    // The range counts both ends: 4 down to 1 is 4 - 1 + 1 = 4 lines, the width of Carry and half
    // of the 8 of Sum. Self below takes 8 down to 1, the full width.
    T_Signal[id["Carry"]].ClnLOd = 4;
    T_Signal[id["Carry"]].ClnLDo = 1;
    line(id["Carry"], 2);
    // A second line of the same signal in the same module; the expected lists still hold Carry
    // once.
    line(id["Carry"], 2);
    add("PortOut", signal("PortOut", 8));  // a part-clone that is a port
    T_Signal[id["PortOut"]].PartCloneIDs_T_Sig = std::to_string(id["Sum"]);
    T_Signal[id["PortOut"]].PartCloneLines = "8,1";
    T_Signal[id["PortOut"]].PortTip = 7;
    line(id["PortOut"], 2);
    add("Bus", signal("Bus", 8));
    T_Signal[id["Bus"]].TipSignala = -1;
    line(id["Bus"], 2);
    add("Linked", signal("Linked", 8));  // the internal BUS of Other in module 2
    T_Signal[id["Linked"]].TipSignala = -1;
    T_Signal[id["Linked"]].LinkLineIDX = otherLine;
    line(id["Linked"], 2);
    add("Data", signal("Data", 8));
    line(id["Data"], 2);
    add("Go", signal("Go", 1));
    // This flag is what gives the entry its "[not]." prefix in the InputAnyWidth case.
    T_Signal[id["Go"]].SigNotSign = 1;
    line(id["Go"], 2);
    add("Self", signal("Self", 8));  // the signal being edited
    T_Signal[id["Self"]].locCloneSig = id["Sum"];
    T_Signal[id["Self"]].ClnLOd = 8;
    T_Signal[id["Self"]].ClnLDo = 1;
    line(id["Self"], 2);
    add("Hid", signal("Hid", 8));  // the port signal of a hidden structure
    line(id["Hid"], 2);
    add("PortIn", signal("PortIn", 8));
    hiddenStructure(id["PortIn"], id["Hid"]);
    // Every mark starts as 1, so a call that only set marks and never cleared old ones would fail
    // on the signals that do not qualify. It has to run after the last add, or later signals would
    // miss the preset.
    for (const auto& [name, s] : id) T_Signal[s].Aux1 = 1;
  }
  std::map<std::string, std::int32_t> id;
};

// One call of the picker with its expected result. The kind and busContext choose which combo box
// is filled; row matters for that choice only when the kind is not ClnPCln and busContext is not
// -1.
struct QualifyCase {
  const char* name;
  const char* kind;
  std::int16_t busContext;
  // With -1 any width qualifies and the entry text carries the width, as in "Sum,   Bits=8". With
  // a given width, such as 8, only signals of that width are listed and the text is the bare name.
  std::int16_t bits;  // globNPCBits
  // With -1 the call sets Aux1 and leaves the combo boxes alone; with 0 it fills the list as well.
  std::int16_t markOnly;
  bool outsideHasIntBus;  // the new line's signal is Other, whose internal BUS is in module 2
  std::int16_t row;       // b
  // Compared as a whole, order included. "[not].Go" is expected ahead of "Data" although Data was
  // created first and '[' comes after 'D' in ASCII.
  std::vector<std::pair<const char*, const char*>> entries;  // text, signal
  // Signals whose Aux1 must be 1 after the call; every other signal in id must be 0. It is
  // separate from entries because a mark-only call has marks but no entries.
  std::set<std::string> marked;
};

// Some rows are best read in pairs. Self is left out when ClnPCln fills the list but is marked in
// the mark-only call, where Bus and Linked drop out instead. InputOf8Bits rejects the 1-bit Go,
// while MarkOnlyInputIgnoresWidth asks for 1 bit and still marks the 8-bit Data.
const QualifyCase kQualify[] = {
    {"ClnPCln",
     "ClnPCln",
     0,
     -1,
     0,
     false,
     0,
     {{"Bus", "Bus"}, {"Carry", "Carry"}, {"Linked", "Linked"}, {"Sum", "Sum"}},
     {"Bus", "Carry", "Linked", "Sum"}},
    {"OutputAnyWidth",
     "NonPortOutput",
     0,
     -1,
     0,
     false,
     0,
     {{"Carry,   Bits=4", "Carry"}, {"Sum,   Bits=8", "Sum"}},
     {"Carry", "Sum"}},
    {"OutputOf8Bits", "NonPortOutput", 0, 8, 0, false, 1, {{"Sum", "Sum"}}, {"Sum"}},
    {"OutsideBus", "NonPortOutput", -1, 8, 0, false, 0, {{"Bus", "Bus"}}, {"Bus"}},
    {"OutsideBusWithItsInternalBus", "NonPortOutput", -1, 8, 0, true, 0, {}, {}},
    {"InputAnyWidth",
     "NonPortInput",
     0,
     -1,
     0,
     false,
     1,
     {{"[not].Go,   Bits=1", "Go"}, {"Data,   Bits=8", "Data"}},
     {"Data", "Go"}},
    {"InputOf8Bits", "NonPortInput", 0, 8, 0, false, 0, {{"Data", "Data"}}, {"Data"}},
    {"MarkOnlyClnPCln", "ClnPCln", 0, -1, -1, false, 0, {}, {"Carry", "Self", "Sum"}},
    {"MarkOnlyInputIgnoresWidth", "NonPortInput", 0, 1, -1, false, 0, {}, {"Data", "Go"}},
};

class SignalQualification : public SignalPicker,
                            public ::testing::WithParamInterface<QualifyCase> {};

TEST_P(SignalQualification, OffersAndMarksExactlyTheQualifyingSignals) {
  const QualifyCase& c = GetParam();
  showModule(2);
  FrmDialog& w = window();
  // The picker learns which signal is being edited from this caption, so the index has to be there
  // before the call.
  w.lblPCModName[2].setCaption(std::to_string(id["Self"]));
  // The old entry serves both modes: a filled list must have lost it, and a mark-only call must
  // have kept it in all three boxes.
  for (platform::ComboBox* combo : {&w.cmbPCSignals[0], &w.cmbNPCSignals[0], &w.cmbNPCSignals[1]})
    combo->addItem("untouched");
  // The width and the signal at the other end reach the picker through globals, not arguments, so
  // each case sets both and inherits nothing from the one before.
  globNPCBits = c.bits;
  globSecondPointSigIDX = c.outsideHasIntBus ? id["Other"] : -1;

  Taster_mnu_PM_Signal_Properties_ComboModules_ComboSignals(c.kind, 2, c.row, c.markOnly, 0,
                                                            c.busContext);

  std::vector<ListEntry> expected;
  for (const auto& [text, name] : c.entries) expected.push_back({text, id[name]});
  const bool manager = std::string(c.kind) == "ClnPCln";
  // The same choice the picker has to make: ClnPCln uses the PC list, an outside bus uses row 0
  // whatever c.row says, and the rest use the row given.
  platform::ComboBox& filled = manager              ? w.cmbPCSignals[0]
                               : c.busContext == -1 ? w.cmbNPCSignals[0]
                                                    : w.cmbNPCSignals[c.row];
  if (c.markOnly == -1) {
    for (platform::ComboBox* combo : {&w.cmbPCSignals[0], &w.cmbNPCSignals[0], &w.cmbNPCSignals[1]})
      EXPECT_EQ(entries(*combo), (std::vector<ListEntry>{{"untouched", 0}}));
  } else {
    EXPECT_EQ(entries(filled), expected);
    // A filled list selects its first entry; an empty one has no selection, which is -1.
    EXPECT_EQ(filled.listIndex(), expected.empty() ? -1 : 0);
  }
  // Goes through all signals of the fixture, not just the expected ones, so a wrongly kept mark on
  // PortOut or Hid is caught too.
  for (const auto& [name, s] : id)
    EXPECT_EQ(T_Signal[s].Aux1, c.marked.count(name) ? 1 : 0) << name;
}

INSTANTIATE_TEST_SUITE_P(Cases, SignalQualification, ::testing::ValuesIn(kQualify),
                         [](const auto& info) {
                           return testing::caseName(info.index, info.param.name);
                         });

// The result is -1 for true and 0 for false. Other matches in module 2 through Linked, which lies
// there and points to a line of Other. It fails in module 1, where Other itself is, and Sum fails
// because no signal links to its lines. Module 0 and signal 0 give 0 as well.
TEST_F(SignalPicker, InternalBusIsFoundOnlyForItsSignalInItsModule) {
  EXPECT_EQ(fn_Signal_DaLiIma_IntBUS(2, id["Other"]), -1);
  EXPECT_EQ(fn_Signal_DaLiIma_IntBUS(1, id["Other"]), 0);
  EXPECT_EQ(fn_Signal_DaLiIma_IntBUS(2, id["Sum"]), 0);
  EXPECT_EQ(fn_Signal_DaLiIma_IntBUS(0, id["Other"]), 0);
  EXPECT_EQ(fn_Signal_DaLiIma_IntBUS(2, 0), 0);
}

// ---------------------------------------------------------------------------------------------
// The module pickers from each place in the hierarchy.

class ModulePicker : public testing::SignalDialogTest {
 protected:
  void SetUp() override {
    SignalDialogTest::SetUp();
    // One signal for each of five modules, each with its own name, so the content of the signal
    // list tells which module the pickers ended on. Modules 4 and 5 get none.
    for (const auto& [name, m] : std::vector<std::pair<const char*, std::int16_t>>{
             {"MainSig", 1}, {"AluSig", 2}, {"PortSig", 3}, {"CoreSig", 6}, {"LeafSig", 7}})
      signalOf[name] = driven(name, 1, m);
  }
  // The entries of a picker for modules listed by index; -m is the empty entry standing for m.
  static std::vector<ListEntry> moduleEntries(const std::vector<int>& modules) {
    std::vector<ListEntry> out;
    // For example {-2, 7} becomes an empty text with item data 2, followed by the text of module 7
    // with item data 7. The sign is only this table's notation; the item data is always positive.
    for (int m : modules) out.push_back(m < 0 ? ListEntry{"", -m} : ListEntry{text(m), m});
    return out;
  }
  std::map<std::string, std::int32_t> signalOf;
};

// A place in the hierarchy and the state expected of all three pickers after opening there.
struct ModuleCase {
  const char* name;
  std::int16_t current;
  std::vector<int> modules;
  // With 0 the checks on the selection and tooltip of the module picker are skipped, as its list
  // is empty in that case.
  int selectedModule;      // item data, 0 none
  const char* modulesTip;  // "" none expected
  bool modulesTipOfMain;   // "MainModule - " + the main module's text
  std::vector<int> subModules;
  int selectedSub;  // item data
  const char* subTip;
  // With 0 the literal in subTip applies.
  int subTipModule;  // the tooltip is this module's text instead
  const char* signal;
};

// From module 2 the pickers start on module 1, whose empty entry is the only one in the second
// list. From module 4 they start on module 3, again through the empty entry. From module 6 the
// first list is empty and the second selects module 6 itself.
const ModuleCase kModuleCases[] = {
    {"UnderTheMainModule", 2, {2, 1}, 1, "", true, {-1}, 1, "MainModule", 0, "MainSig"},
    {"InsideAPortModuleAtDepth1", 4, {3}, 3, "", false, {-3, 4}, 3, "MainModule", 0, "PortSig"},
    {"InsideAPortModuleAtDepth2", 6, {}, 0, "", false, {6, 5}, 6, "", 6, "CoreSig"},
};

class ModulePickerPlaces : public ModulePicker, public ::testing::WithParamInterface<ModuleCase> {};

TEST_P(ModulePickerPlaces, OffersTheDomainAndSelectsTheModule) {
  const ModuleCase& c = GetParam();
  showModule(c.current);
  FrmDialog& w = window();
  Taster_mnu_PM_Signal_Properties_ComboModules(0);

  const platform::ComboBox& modules = w.cmbPCModules[0];
  const platform::ComboBox& subs = w.cmbPCSubModules[0];
  EXPECT_EQ(entries(modules), moduleEntries(c.modules));
  if (c.selectedModule != 0) {
    // Stops the test when nothing is selected, since the next lines use the index to read item
    // data.
    ASSERT_GE(modules.listIndex(), 0);
    EXPECT_EQ(modules.itemData(modules.listIndex()), c.selectedModule);
    EXPECT_EQ(modules.toolTipText(),
              c.modulesTipOfMain ? "MainModule - " + text(1) : text(c.selectedModule));
  }
  EXPECT_EQ(entries(subs), moduleEntries(c.subModules));
  ASSERT_GE(subs.listIndex(), 0);
  EXPECT_EQ(subs.itemData(subs.listIndex()), c.selectedSub);
  EXPECT_EQ(subs.toolTipText(), c.subTipModule ? text(c.subTipModule) : c.subTip);
  // Shows that the selection was carried through to the last picker: only the signal of the
  // selected module is listed.
  EXPECT_EQ(entries(w.cmbPCSignals[0]), (std::vector<ListEntry>{{c.signal, signalOf[c.signal]}}));
}

INSTANTIATE_TEST_SUITE_P(Cases, ModulePickerPlaces, ::testing::ValuesIn(kModuleCases),
                         [](const auto& info) {
                           return testing::caseName(info.index, info.param.name);
                         });

// ---------------------------------------------------------------------------------------------
// The chain of Click handlers.

TEST_F(ModulePicker, ChoosingAModuleFillsItsDescendantsAndSignalsAndTheSameAgainNothing) {
  showModule(2);
  FrmDialog& w = window();
  // Leaves module 1 selected, as in the UnderTheMainModule case, so choosing entry 0 next is a
  // real change of module.
  Taster_mnu_PM_Signal_Properties_ComboModules(0);
  platform::ComboBox& modules = w.cmbPCModules[0];
  platform::ComboBox& subs = w.cmbPCSubModules[0];

  modules.setListIndex(0);  // Alu: its visible descendant Leaf (Deep and Core lie in a Port module)
  EXPECT_EQ(entries(subs), moduleEntries({-2, 7}));
  EXPECT_EQ(subs.listIndex(), 0);
  EXPECT_EQ(subs.toolTipText(), "Module");
  EXPECT_EQ(modules.toolTipText(), text(2));
  EXPECT_EQ(entries(w.cmbPCSignals[0]), (std::vector<ListEntry>{{"AluSig", signalOf["AluSig"]}}));

  subs.setListIndex(1);  // Leaf
  EXPECT_EQ(subs.toolTipText(), text(7));
  EXPECT_EQ(entries(w.cmbPCSignals[0]), (std::vector<ListEntry>{{"LeafSig", signalOf["LeafSig"]}}));

  // The same module again: the pickers stay as they are.
  w.cmbPCModules_Click(0);
  // A refill would have put this picker back on entry 0 and the signal list back on AluSig, as the
  // first choice of Alu did.
  EXPECT_EQ(subs.listIndex(), 1);
  EXPECT_EQ(entries(w.cmbPCSignals[0]), (std::vector<ListEntry>{{"LeafSig", signalOf["LeafSig"]}}));
}

struct WidthCase {
  const char* name;
  std::int16_t bits;
  const char* label;
  // The same list is expected in both line pickers, in ascending order; only the preselected texts
  // differ.
  std::vector<std::string> lines;
  // The highest line, bits - 1: for 8 bits the range runs from "7" to "0", and for 1 bit both ends
  // are "0".
  const char* from;
  const char* to;
};

const WidthCase kWidths[] = {
    {"OneBit", 1, "(1 bit)", {"0"}, "0", "0"},
    {"EightBits", 8, "(8 bits)", {"0", "1", "2", "3", "4", "5", "6", "7"}, "7", "0"},
};

class SignalChoice : public testing::SignalDialogTest,
                     public ::testing::WithParamInterface<WidthCase> {};

TEST_P(SignalChoice, ShowsTheWidthAndOffersItsLinesMostSignificantFirst) {
  const WidthCase& c = GetParam();
  const std::int32_t s = signal("D", c.bits);
  T_Signal[s].Naziv = "data";
  FrmDialog& w = window();
  platform::ComboBox& signals = w.cmbPCSignals[0];
  signals.addItem("D");
  // The handler takes the signal from the item data, so this must be set before the selection
  // triggers it.
  signals.setItemData(0, s);
  signals.setListIndex(0);

  EXPECT_EQ(signals.toolTipText(), "D, Desc=data,  id=" + std::to_string(s));
  EXPECT_EQ(w.lblPom[132].caption(), c.label);
  for (int which = 0; which <= 1; ++which) {
    std::vector<std::string> shown;
    for (int i = 0; i < w.cmbPCLine[which].listCount(); ++i)
      shown.push_back(w.cmbPCLine[which].list(i));
    EXPECT_EQ(shown, c.lines) << which;
  }
  EXPECT_EQ(w.cmbPCLine[0].text(), c.from);
  EXPECT_EQ(w.cmbPCLine[1].text(), c.to);
}

INSTANTIATE_TEST_SUITE_P(Cases, SignalChoice, ::testing::ValuesIn(kWidths), [](const auto& info) {
  return testing::caseName(info.index, info.param.name);
});

// Index 0 has to be picked before index 1: the trigger list is not cleared between the two, so
// entries from the second pick would hide whether the first one added any.
TEST_F(ModulePicker, OnlyTheListsFrameRefillsTheTriggerEventsAndAWidthPickLocksTheParts) {
  const std::int32_t s = signal("Q", 4);
  FrmDialog& w = window();
  // Starts from an empty list, so that any entry found later comes from a pick.
  w.cmbTriggEvents.clear();
  for (int index = 0; index <= 1; ++index) {
    w.cmbPCSignals[index].addItem("Q");
    w.cmbPCSignals[index].setItemData(0, s);
    w.cmbPCSignals[index].setListIndex(0);
    // The trigger events offered for the 4-bit signal, after the lists frame's pick only.
    EXPECT_EQ(w.cmbTriggEvents.listCount() > 0, index == 1) << index;
  }
  // Guards the next line, where an empty list would give the index -1.
  ASSERT_GT(w.cmbTriggEvents.listCount(), 0);
  EXPECT_EQ(w.cmbTriggEvents.itemData(w.cmbTriggEvents.listCount() - 1), 99);  // General Change

  // Checked before the width pick, so that the disabled state afterwards can only come from that
  // pick.
  EXPECT_TRUE(w.cmdPC[7].enabled());
  w.cmbPCExpand.addItem("8");
  w.cmbPCExpand.setListIndex(0);
  EXPECT_FALSE(w.cmdPC[7].enabled());
}

}  // namespace
}  // namespace kel
