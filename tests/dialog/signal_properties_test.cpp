// The Signal Properties command: the kind shown for each sort of signal with its locks and
// variant, the rows of the part list, the width protection and its messages, and the module texts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/editor_window_values.h"
#include "core/messages.h"
#include "core/window_services.h"
#include "dialog/frm_dialog.h"
#include "dialog/signal_properties_dialog.h"
#include "tests/common/param_names.h"
#include "tests/dialog/signal_dialog_fixture.h"

namespace kel {
namespace {

using testing::ListEntry;

// Each test builds its signals first and calls open() last, because the dialog's fields are
// checked as they stand right after loading.
class SignalProperties : public testing::SignalDialogTest {
 protected:
  void SetUp() override {
    SignalDialogTest::SetUp();
    // Module 2 is the shown one, so the tests put their lines on screen 2 unless they need a
    // signal seen elsewhere.
    showModule(2);
  }
  // Opens the dialog for `s` as the pop-up's "Properties..." does.
  FrmDialog& open(std::int32_t s) {
    // The command takes no argument and finds its signal through this global, so it must be set
    // before the call.
    T_Signal_ID_LastSelect = s;
    Taster_mnu_PM_Signal_Properties();
    // EXPECT and not ASSERT: the fatal form needs a function returning void, and this one returns
    // the window.
    EXPECT_TRUE(frmDialog.isLoaded());
    return *frmDialog;
  }
  static int logCount(const std::string& code) {
    int count = 0;
    // The search resumes one character after each hit, so overlapping hits would count too. A
    // missing code gives 0.
    for (std::size_t at = globLogEdit.find(code); at != std::string::npos;
         at = globLogEdit.find(code, at + 1))
      ++count;
    return count;
  }
};

// ---------------------------------------------------------------------------------------------
// Kind, locks and variant.

struct KindCase {
  const char* name;
  // Takes the base fixture because the derived one needs this struct as its parameter type and is
  // declared later. It runs inside the test body, after SetUp.
  std::function<std::int32_t(SignalProperties&)> make;
  const char* kind;
  bool locked;
  // In the table an implicit clone expects 1 and an internal bus 2; both also lock the name and
  // the description.
  std::int16_t kindLock;  // globSigPropKindLock (0 untouched)
  const char* variant;
  // Also decides the part list: the test expects its frame to be visible exactly when the height
  // is 7920.
  platform::Twips height;
  bool expandEnabled;
};

// The case lambdas are not members, so they cast down to this class and use its public forwarders.
// The cast is valid because the test passes its own fixture object.
class SignalPropertiesKinds : public SignalProperties,
                              public ::testing::WithParamInterface<KindCase> {
 public:
  std::int32_t make(const std::string& name, std::int16_t bits) { return signal(name, bits); }
  std::int32_t drive(std::int16_t bits) { return driven("Q", bits, 2); }
  // Returns the signal, not the line, so that it can wrap make(). lineOn() returns the line, which
  // the internal bus case needs as a link.
  std::int32_t onScreen(std::int32_t s) {
    line(s, 2);
    return s;
  }
  std::int32_t lineOn(std::int32_t s, std::int16_t screen) { return line(s, screen); }
};

// Neighbouring cases differ in few fields, so each shows what tips the kind: a line without a
// source gives "Undefined", a source alone gives "Allocated".
const KindCase kKinds[] = {
    {"MainModuleInPort",
     [](SignalProperties& t) {
       auto& k = static_cast<SignalPropertiesKinds&>(t);
       const std::int32_t s = k.onScreen(k.make("In", 1));
       T_Signal[s].PortTip = 1;
       return s;
     },
     "Main Module In Port", false, 0, "Signal", 2250, false},
    {"ImplicitCloneSubModuleOutPort",
     [](SignalProperties& t) {
       auto& k = static_cast<SignalPropertiesKinds&>(t);
       const std::int32_t master = k.drive(4);
       const std::int32_t s = k.onScreen(k.make("Out", 4));
       T_Signal[s].PortTip = 12;
       // The clone mark adds the suffix to the port's kind text and brings the locks; the main
       // module port above has neither.
       T_Signal[s].ImplicitClone = "1";
       T_Signal[s].locCloneSig = master;
       return s;
     },
     "Module/SubModule Out Port  (Implicit Clone)", true, 1, "Signal", 2250, false},
    {"Undefined",
     [](SignalProperties& t) {
       auto& k = static_cast<SignalPropertiesKinds&>(t);
       return k.onScreen(k.make("U", 8));
     },
     "Undefined", false, 0, "PartClone_Signal", 7920, true},
    {"InternalBus",
     [](SignalProperties& t) {
       auto& k = static_cast<SignalPropertiesKinds&>(t);
       const std::int32_t outside = k.make("X", 8);
       // The linked line belongs to another signal and lies on screen 1, outside the shown module.
       const std::int32_t outsideLine = k.lineOn(outside, 1);
       const std::int32_t s = k.onScreen(k.make("IB", 8));
       T_Signal[s].TipSignala = -1;
       // This link is what separates the case from the plain bus below, which sets the same
       // TipSignala and stays unlocked.
       T_Signal[s].LinkLineIDX = outsideLine;
       return s;
     },
     "Internal BUS", true, 2, "Signal", 2250, false},
    {"Bus",
     [](SignalProperties& t) {
       auto& k = static_cast<SignalPropertiesKinds&>(t);
       const std::int32_t s = k.onScreen(k.make("B", 8));
       T_Signal[s].TipSignala = -1;
       return s;
     },
     "BUS", false, 0, "Signal", 2250, false},
    {"Allocated",
     [](SignalProperties& t) { return static_cast<SignalPropertiesKinds&>(t).drive(2); },
     "Allocated", false, 0, "Signal", 2250, false},
    {"ExplicitClone",
     [](SignalProperties& t) {
       auto& k = static_cast<SignalPropertiesKinds&>(t);
       const std::int32_t master = k.drive(4);
       const std::int32_t s = k.onScreen(k.make("C", 2));
       T_Signal[s].locCloneSig = master;
       // Line numbers count from 1 and both ends are included: 2 down to 1 is two lines, the
       // clone's own width.
       T_Signal[s].ClnLOd = 2;
       T_Signal[s].ClnLDo = 1;
       return s;
     },
     "Explicit Clone", false, 0, "PartClone_Signal", 7920, false},
};

TEST_P(SignalPropertiesKinds, ShowsTheKindWithItsLocksAndVariant) {
  const KindCase& c = GetParam();
  // Cleared first, so that a 0 afterwards means the dialog did not set a lock.
  globSigPropKindLock = 0;
  const std::int32_t s = c.make(*this);
  T_Signal[s].Naziv = "the description";
  // Stored as a number but compared as the text "42" below.
  T_Signal[s].NPMConnSpotID = 42;
  FrmDialog& w = open(s);

  EXPECT_EQ(w.lblPom[98].caption(), std::string("Type:  ") + c.kind);
  EXPECT_EQ(w.txtPCName.text(), T_Signal[s].SNaziv);
  EXPECT_EQ(w.txtPCDesc.text(), "the description");
  EXPECT_EQ(w.txtNPMConnSpotID.text(), "42");
  // Unlike elements 0 and 1, which show module texts, this label shows the signal's index.
  EXPECT_EQ(w.lblPCModName[2].caption(), std::to_string(s));
  EXPECT_EQ(w.txtPCName.locked(), c.locked);
  EXPECT_EQ(w.txtPCDesc.locked(), c.locked);
  EXPECT_EQ(w.chkSigNameNot.enabled(), !c.locked);
  EXPECT_EQ(globSigPropKindLock, c.kindLock);
  EXPECT_EQ(globSigPropVariant, c.variant);
  EXPECT_EQ(w.height(), c.height);
  const bool parts = c.height == 7920;
  EXPECT_EQ(w.frmPCPartClone.visible(), parts);
  // The frame's reduced height is checked just for the small window, where the part list is
  // hidden.
  if (!parts) {
    EXPECT_EQ(w.frmPCSignalMng.height(), 1650);
  }
  EXPECT_EQ(w.cmdPC[6].enabled(), c.expandEnabled);
  EXPECT_EQ(w.caption(), " Signal Properties Dialog Box");
  EXPECT_TRUE(w.isShown());
  EXPECT_EQ(globNewLabelLSS_SelLineScrIDX, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, SignalPropertiesKinds, ::testing::ValuesIn(kKinds),
                         [](const auto& info) {
                           return testing::caseName(info.index, info.param.name);
                         });

TEST_F(SignalProperties, AnUndefinedSignalOffersOnlyANewPartAndTheWidthInBlue) {
  const std::int32_t s = signal("U", 1);
  line(s, 2);
  FrmDialog& w = open(s);
  EXPECT_EQ(w.lstPCList[0].listCount(), 0);
  EXPECT_EQ(globSigPropPartsWidth, 0);
  EXPECT_EQ(globSigPropPartsCount, 0);
  EXPECT_EQ(globSigPropListCount, 0);
  EXPECT_TRUE(w.cmdPC[0].enabled());
  // With no row in the list these four stay disabled; the part list tests below expect them
  // enabled once there are rows.
  for (int button = 1; button <= 4; ++button) EXPECT_FALSE(w.cmdPC[button].enabled()) << button;
  EXPECT_EQ(w.lblPom[123].caption(), "(1 bit)");
  EXPECT_EQ(w.lblPom[123].foreColor(), platform::rgb(0, 0, 255));
  // The pickers hold the shown module's domain and leave the signal itself out.
  EXPECT_GT(w.cmbPCModules[0].listCount(), 0);
  for (int i = 0; i < w.cmbPCSignals[0].listCount(); ++i)
    EXPECT_NE(w.cmbPCSignals[0].itemData(i), s);
  // The expand frame must lie exactly over the part frame, since the two share the same place.
  EXPECT_EQ(w.frmPCExpand.left(), w.frmPCPartClone.left());
  EXPECT_EQ(w.frmPCExpand.top(), w.frmPCPartClone.top());
  EXPECT_EQ(w.frmPCExpand.width(), w.frmPCPartClone.width());
}

// ---------------------------------------------------------------------------------------------
// The part list.

TEST_F(SignalProperties, APartRowReadsNumberLinesNameIndexAndModule) {
  // Filler signals are added until index 12 is reached, because the expected row contains
  // "(id=12)". Using the next index in the name keeps the names distinct.
  std::int32_t d = 0;
  while (d < 12) d = signal("S" + std::to_string(T_Signal_cur + 1), 8);
  T_Signal[d].SNaziv = "D";
  line(d, 2);
  window();
  Taster_mnu_PM_Signal_Properties_FormatList(1, 7, 0, 12);
  EXPECT_EQ(entries(frmDialog->lstPCList[0]),
            (std::vector<ListEntry>{{"  1.   7 -   0    D  (id=12),   " + text(2), 12}}));
}

struct PartsCase {
  const char* name;
  std::function<void(SignalRecord&, const std::vector<std::int32_t>&)> compose;
  std::vector<std::string> rowStarts;  // each row up to the signal name
  // Indexes the four sources P0 to P3, so {2} means the single row must name P2.
  std::vector<int> rowParts;           // which of the four sources each row names
  std::int32_t width;
  bool addEnabled;
};

class SignalPropertiesParts : public SignalProperties,
                              public ::testing::WithParamInterface<PartsCase> {};

const PartsCase kParts[] = {
    {"FourBytesMakeAFullPartClone",
     [](SignalRecord& r, const std::vector<std::int32_t>& p) {
       r.PartCloneIDs_T_Sig = std::to_string(p[0]) + "," + std::to_string(p[1]) + "," +
                              std::to_string(p[2]) + "," + std::to_string(p[3]);
       // One pair of upper and lower line for each id, in the same order, counted from 1. The list
       // shows them from 0: "8,1" becomes 7 - 0 and "32,25" becomes 31 - 24. Four parts of 8 lines
       // add up to 32.
       r.PartCloneLines = "8,1,16,9,24,17,32,25";
     },
     {"  1.   7 -   0    P0", "  2. 15 -   8    P1", "  3. 23 - 16    P2", "  4. 31 - 24    P3"},
     {0, 1, 2, 3},
     32,
     false},
    {"CloneOfFourLines",
     [](SignalRecord& r, const std::vector<std::int32_t>& p) {
       r.locCloneSig = p[2];
       r.ClnLOd = 4;
       r.ClnLDo = 1;
     },
     {"  1.   3 -   0    P2"},
     {2},
     4,
     true},
};

TEST_P(SignalPropertiesParts, ListsThePartsMostSignificantFirst) {
  const PartsCase& c = GetParam();
  std::vector<std::int32_t> sources;
  // The sources are 32 bits wide so that the highest pair, 32 to 25, exists in them.
  for (int k = 0; k < 4; ++k) sources.push_back(driven("P" + std::to_string(k), 32, 2));
  const std::int32_t s = signal("PC", static_cast<std::int16_t>(c.width));
  line(s, 2);
  // Composed after the sources exist, since the record stores their indices, and before the dialog
  // reads it.
  c.compose(T_Signal[s], sources);
  FrmDialog& w = open(s);

  const platform::ListBox& list = w.lstPCList[0];
  // Fatal on a mismatch, because the loop uses the row number to index the expected vectors.
  ASSERT_EQ(list.listCount(), static_cast<int>(c.rowStarts.size()));
  for (int row = 0; row < list.listCount(); ++row) {
    const std::int32_t part = sources[c.rowParts[row]];
    EXPECT_EQ(list.list(row),
              c.rowStarts[row] + "  (id=" + std::to_string(part) + "),   " + text(2));
    EXPECT_EQ(list.itemData(row), part);
  }
  EXPECT_EQ(globSigPropPartsWidth, c.width);
  EXPECT_EQ(globSigPropPartsCount, list.listCount());
  EXPECT_EQ(globSigPropListCount, list.listCount());
  EXPECT_EQ(w.cmdPC[0].enabled(), c.addEnabled);
  for (int button = 1; button <= 4; ++button) EXPECT_TRUE(w.cmdPC[button].enabled()) << button;
}

INSTANTIATE_TEST_SUITE_P(Cases, SignalPropertiesParts, ::testing::ValuesIn(kParts),
                         [](const auto& info) {
                           return testing::caseName(info.index, info.param.name);
                         });

// ---------------------------------------------------------------------------------------------
// The width protection.

struct ProtectionCase {
  const char* name;
  bool partOfPartClone;
  bool masterHasLine;
  bool onObjectInput;
  std::int16_t lock;  // -1 free, else the signal's width (8)
  // How often the log must hold message 610:0.1 (part of another signal) and 610:0.5 (connected to
  // an object).
  int messages01, messages05;
  const char* notice;
};

// When both reasons apply, both messages are logged, but the label keeps just the connector
// notice.
const ProtectionCase kProtection[] = {
    {"Free", false, false, false, -1, 0, 0, ""},
    {"PartOfAPartClone", true, true, false, 8, 1, 0,
     "The signal is a part of at least one Clone/PartClone signal.\r\nWidth of the signal is "
     "protected. Do review Messages or Log box for details."},
    {"OnAnObjectInput", false, false, true, 8, 0, 1,
     "\r\nThe signal is connected to connector. Width of the signal is protected."},
    {"Both", true, true, true, 8, 1, 1,
     "\r\nThe signal is connected to connector. Width of the signal is protected."},
};

class WidthProtection : public SignalProperties,
                        public ::testing::WithParamInterface<ProtectionCase> {};

TEST_P(WidthProtection, LocksTheWidthAndTellsWhy) {
  const ProtectionCase& c = GetParam();
  const std::int32_t s = signal("U", 8);
  line(s, 2);
  std::int32_t master = 0;
  if (c.partOfPartClone) {
    master = signal("Whole", 16);
    // The signal stands second, after a blank and an unrelated id, so the search has to look past
    // the first entry. The two pairs of 8 lines fill the 16 bits of "Whole".
    T_Signal[master].PartCloneIDs_T_Sig = " 99," + std::to_string(s);
    T_Signal[master].PartCloneLines = "8,1,8,1";
    // The line on screen 6 is what lets the message name module 6; the test after this one covers
    // a master without a line.
    if (c.masterHasLine) line(master, 6);
  }
  if (c.onObjectInput) {
    ASSERT_TRUE(T_Object_Insert("G", 2, testing::kAnd2, 0, 0, "", "", "", 0, 0, 0, "", "", -1));
    // T_Object_LastIDX refers to the object just inserted, so this must follow directly. The
    // signal goes to position 1 of the gate.
    ASSERT_TRUE(Ti_ObjectSignal_Insert(T_Object_LastIDX, 1, s));
  }
  // Emptied after the setup, so the counts cover just what opening the dialog logs.
  globLogEdit.clear();
  FrmDialog& w = open(s);

  EXPECT_EQ(globSigPropWidthLock, c.lock);
  EXPECT_EQ(logCount("(Message=610:0.1)"), c.messages01);
  EXPECT_EQ(logCount("(Message=610:0.5)"), c.messages05);
  EXPECT_EQ(w.lblPom[67].caption(), c.notice);
  if (c.messages01 == 1) {
    // The log indents the message's further lines.
    EXPECT_NE(globLogEdit.find("(Module: Core/CORE, ModuleIDX=6,\r\n"), std::string::npos);
    EXPECT_NE(globLogEdit.find(" Signal: Whole, SignalIDX=" + std::to_string(master) + ").\r\n"),
              std::string::npos)
        << globLogEdit;
  }
  // The pane may be absent, and a free signal has no notice, so the colour is compared only when
  // both exist.
  if (auto* pane = windowServices().messagePane.txtMessages; pane != nullptr && c.lock != -1) {
    EXPECT_EQ(w.lblPom[67].foreColor(), (*pane)[1].foreColor());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, WidthProtection, ::testing::ValuesIn(kProtection),
                         [](const auto& info) {
                           return testing::caseName(info.index, info.param.name);
                         });

TEST_F(SignalProperties, AMasterWithoutALineLeavesTheModuleOutOfTheMessage) {
  const std::int32_t s = signal("U", 8);
  line(s, 2);
  const std::int32_t master = signal("Whole", 8);
  // Here the master is a plain clone of the signal, not a part list, and the width is locked all
  // the same.
  T_Signal[master].locCloneSig = s;
  globLogEdit.clear();
  open(s);
  EXPECT_EQ(globSigPropWidthLock, 8);
  // The opening bracket stands directly before "Signal", so the module part is dropped together
  // with its comma.
  EXPECT_NE(globLogEdit.find("(Signal: Whole, SignalIDX=" + std::to_string(master) + ")."),
            std::string::npos)
      << globLogEdit;
  EXPECT_EQ(globLogEdit.find("Module:"), std::string::npos);
}

// ---------------------------------------------------------------------------------------------
// The module texts.

struct ModuleTextCase {
  const char* name;
  std::function<std::int32_t(SignalProperties&)> make;
  // Both numbers are module indices, turned into the expected caption by text().
  int module;     // 0: "-"
  int subModule;  // 0: "-"
};

class ModuleTexts : public SignalProperties, public ::testing::WithParamInterface<ModuleTextCase> {
 public:
  std::int32_t drivenIn(std::int16_t m) { return driven("Q", 1, m); }
  // The signal has a line but no source, so its modules can come only from the screen the line is
  // on.
  std::int32_t onScreen(std::int16_t screen) {
    const std::int32_t s = signal("L", 1);
    line(s, screen);
    return s;
  }
  std::int32_t nowhere() { return signal("N", 1); }
};

// Module 2 is itself on level one and leaves the sub-module at "-". From screen 6 the dialog must
// climb to 2 for the first text and keep 6 as the second.
const ModuleTextCase kModuleTexts[] = {
    {"DrivenDirectlyUnderTheMainModule",
     [](SignalProperties& t) { return static_cast<ModuleTexts&>(t).drivenIn(2); }, 2, 0},
    {"LineThreeLevelsDown",
     [](SignalProperties& t) { return static_cast<ModuleTexts&>(t).onScreen(6); }, 2, 6},
    {"NoSourceAndNoLine",
     [](SignalProperties& t) { return static_cast<ModuleTexts&>(t).nowhere(); }, 0, 0},
};

TEST_P(ModuleTexts, NameTheLevelOneModuleAndTheSubModule) {
  const ModuleTextCase& c = GetParam();
  FrmDialog& w = open(c.make(*this));
  EXPECT_EQ(w.lblPCModName[0].caption(), c.module ? text(c.module) : "-");
  EXPECT_EQ(w.lblPCModName[1].caption(), c.subModule ? text(c.subModule) : "-");
}

INSTANTIATE_TEST_SUITE_P(Cases, ModuleTexts, ::testing::ValuesIn(kModuleTexts),
                         [](const auto& info) {
                           return testing::caseName(info.index, info.param.name);
                         });

}  // namespace
}  // namespace kel
