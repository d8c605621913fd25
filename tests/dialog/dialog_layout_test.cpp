// The dialog window's load: each mode word's size, buttons, frame, captions and place over a
// viewport of (0, 0, 10000 x 6000); the off-screen place; the places beside an object and beside
// the press point; the module rule; the Port Manager's port marks; the window's variables across
// closings; the activation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_work.h"
#include "core/window_services.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "editor/frm_ge.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "simulation/evaluation.h"
#include "simulation/signal_graph_values.h"
#include "tests/common/fresh_state.h"

namespace kel {
namespace {

using platform::Twips;

class DialogWindow : public testing::FreshState {
 protected:
  void SetUp() override {
    // The base clears the state first, and only then are the viewport and the menu hook set, so
    // that they hold for the test.
    FreshState::SetUp();
    FrmGE& ge = frmGE.get();
    ge.picCanvas[0].move(0, 0, 10000, 6000);
    ge.picHW.move(0, 0);
    // The hook records the words instead of touching a menu. It keeps a pointer to this fixture,
    // so it may be called only while the fixture lives.
    windowServices().mainWindow.enableMenusForDialog = [this](const std::string& word) {
      menuWords.push_back(word);
    };
  }
  // Opens the window as a command does: the mode word, then the first touch.
  FrmDialog& open(const std::string& mode) {
    // The mode word must be set before the window is touched: the first touch loads it, and the
    // load lays it out by this word.
    globDialogMode = mode;
    return frmDialog.get();
  }
  // After closing, the next touch loads the window afresh. A test that opens several modes has to
  // call this between them.
  void closeBox() { platform::input().closeForm(frmDialog.get()); }

  platform::HeadlessScope headless;
  std::vector<std::string> menuWords;
};

// ---------------------------------------------------------------------------------------------
// One row per mode word: no object selected, no module named, screen 1, time 0.

struct ModeCase {
  const char* mode;
  // Place and size in twips, as they stand after the load.
  Twips left, top, width, height;
  Twips buttonsLeft;
  bool cancelShown;
  platform::Frame FrmDialog::*frame;  // nullptr: the layout shows no frame
  // Compared only when a frame is named, so the rows without one hold 0 here.
  Twips frameLeft, frameTop;
  const char* caption;       // the window's caption
  const char* frameCaption;  // "" not checked
};

// The caption given at design time, which modes without a caption of their own leave standing.
constexpr char kDesign[] = " Dialog Caption";

// Several places come from fitting the window into the viewport. Canvas_TimeTable would start at
// top 700, but 700 + 5460 = 6160 passes 6000, so it moves to 6330 - 5460 = 870. ObjectProperties
// is 11400 wide and moves to 10020 - 11400 = -1380. PortManager and the two signal lists keep top
// 700 despite their height.
const ModeCase kModeCases[] = {
    {"MemoryDump", -255, 0, 10275, 3600, 8740, false, &FrmDialog::frmSpMemoryDump, 120, 120,
     kDesign, " Sp-Memory HEX Dump List  (DATAout=16, idx=-1, Memory: '') "},
    {"MemoryChange", -255, 0, 10275, 3600, 8740, false, &FrmDialog::frmSpMemoryDump, 120, 120,
     kDesign, " Sp-Memory HEX Dump List  (DATAout=16, idx=-1, Memory: '') "},
    {"GeneratorFun", 0, 0, 7250, 3600, 5700, true, &FrmDialog::frmSpGenerator, 120, 120, kDesign,
     " Sp-Generator Function "},
    {"ExpandConnectors", 0, 0, 5275, 1875, 3750, true, &FrmDialog::frmExpandConn, 120, 120, kDesign,
     " Number of Lines for Expanded Connectors "},
    {"ExpandBUS", 320, 630, 5275, 1875, 3750, true, &FrmDialog::frmExpandConn, 120, 120, kDesign,
     " Number of Lines for BUS "},
    {"NewLabelSignalState", 2500, 80, 6700, 1150, 5200, false, &FrmDialog::frmNewLSN, 120, 0,
     kDesign, ""},
    {"NewLabelSignalName", 2500, 80, 6700, 1150, 5200, false, &FrmDialog::frmNewLSN, 120, 0,
     kDesign, ""},
    {"Canvas_TimeTable", 400, 870, 8750, 5460, 7000, false, &FrmDialog::frmTimeTable, 120, 120,
     " Time Table Dialog Box", ""},
    {"Canvas_SubModuleProp", 400, -1240, 8650, 7570, 7000, true, &FrmDialog::frmMainModule, 120,
     120, " Module Dialog Box", " Module Properties "},
    {"Canvas_MainModule", 400, -1260, 8650, 7590, 7000, true, &FrmDialog::frmMainModule, 120, 120,
     " Main Module Dialog Box", " Main Module Properties "},
    {"Canvas_ModuleClocksReview", -1140, 700, 11160, 1615, 9510, false, &FrmDialog::frmModuleClocks,
     120, 120, " Module Clocks Dialog Box", ""},
    {"ObjectProperties", -1380, 700, 11400, 2240, 9750, true, &FrmDialog::frmObjectMng, 120, 120,
     kDesign, " Object Properties Manager "},
    {"SignalProperties", -2830, 700, 12850, 100, 11200, true, &FrmDialog::frmPCSignalMng, 120, 120,
     kDesign, " Signal Properties Manager "},
    {"PortManager", -450, 700, 10470, 9500, 8820, true, &FrmDialog::frmPortMan, 120, 120,
     " Port Manager Dialog Box", ""},
    {"NonPortModuleConn", 0, 0, 0, 0, 10650, false, &FrmDialog::frmNPortConn, 120, 120,
     " NonPort Module/SubModule Connecting Dialog Box", ""},
    {"NonPortModConnSpotIDs", -1300, -670, 11320, 7000, 9580, false, nullptr, 0, 0, kDesign, ""},
    {"ConnBus2SubModule", -330, 700, 10350, 2160, 8780, true, nullptr, 0, 0, kDesign, ""},
    {"ListOfSignals_Triggers", -780, 700, 10800, 8160, 9150, true, nullptr, 0, 0, kDesign, ""},
    {"ListOfSignals_SignalGraph", -780, 700, 10800, 8160, 9150, true, nullptr, 0, 0, kDesign, ""},
};

// Every frame of the window, to check that a mode shows its own frame only.
const std::vector<platform::Frame FrmDialog::*> kModeFrames = {
    &FrmDialog::frmSpMemoryDump,  &FrmDialog::frmSpMemoryChange, &FrmDialog::frmSpGenerator,
    &FrmDialog::frmExpandConn,    &FrmDialog::frmNewLSN,         &FrmDialog::frmTimeTable,
    &FrmDialog::frmMainModule,    &FrmDialog::frmModuleClocks,   &FrmDialog::frmObjectMng,
    &FrmDialog::frmPCSignalMng,   &FrmDialog::frmPortMan,        &FrmDialog::frmNPortConn,
    &FrmDialog::frmNPMConnSpotID, &FrmDialog::frmConnSubModule};

class DialogModeLayout : public DialogWindow, public ::testing::WithParamInterface<ModeCase> {};

// The window is only loaded here, never shown, so all the values come from the load alone.
TEST_P(DialogModeLayout, SizeButtonsFrameCaptionAndPlace) {
  const ModeCase& c = GetParam();
  FrmDialog& window = open(c.mode);

  EXPECT_EQ(window.left(), c.left);
  EXPECT_EQ(window.top(), c.top);
  EXPECT_EQ(window.width(), c.width);
  EXPECT_EQ(window.height(), c.height);
  EXPECT_EQ(window.OKButton.left(), c.buttonsLeft);
  // Cancel is moved along with OK even in the modes that hide it.
  EXPECT_EQ(window.CancelButton.left(), c.buttonsLeft);
  EXPECT_EQ(window.OKButton.top(), 240);
  EXPECT_EQ(window.CancelButton.top(), 760);
  EXPECT_EQ(window.CancelButton.visible(), c.cancelShown);
  EXPECT_EQ(window.caption(), c.caption);
  // Each frame must be visible exactly when it is the row's own. With a null frame no comparison
  // matches, so all of them must be hidden. MemoryChange also starts with the dump frame, not with
  // frmSpMemoryChange.
  for (platform::Frame FrmDialog::*frame : kModeFrames)
    EXPECT_EQ((window.*frame).visible(), frame == c.frame) << (window.*frame).name();
  // Checked apart from the list, because it is an element of a control array and a pointer to a
  // Frame member cannot name it.
  EXPECT_FALSE(window.frmTrigSG[0].visible());
  // A null member pointer must not be applied to the window, so the rows without a frame end here.
  if (c.frame != nullptr) {
    const platform::Frame& frame = window.*c.frame;
    EXPECT_EQ(frame.left(), c.frameLeft);
    EXPECT_EQ(frame.top(), c.frameTop);
    if (*c.frameCaption != '\0') {
      EXPECT_EQ(frame.caption(), c.frameCaption);
    }
  }
  // The top menus are disabled, the editor window too (the program mode is "Edit").
  EXPECT_EQ(menuWords, std::vector<std::string>{"Disable"});
  // The editor window is disabled by the load already, before the dialog is shown.
  EXPECT_FALSE(frmGE->enabled());
  EXPECT_FALSE(window.isShown());  // shown by the opener, not by the load
}

TEST_P(DialogModeLayout, NoVisiblePutsTheWindowAtTwiceTheViewportsFarEdgesAndNeverShowsIt) {
  // Set before opening, because the load decides the place.
  globNoVisible = kNoVisible;
  FrmDialog& window = open(GetParam().mode);
  // Twice the viewport's 10000 and 6000. The result is the same for every mode word, whatever the
  // size of its window.
  EXPECT_EQ(window.left(), 20000);
  EXPECT_EQ(window.top(), 12000);

  // The usual way to show the window still runs the activation, so code waiting for
  // DialogActivated goes on even when nothing appears on the screen.
  ShowDialogWindow();
  EXPECT_FALSE(frmDialog->isShown());
  EXPECT_EQ(DialogActivated, -1);  // activated all the same
}

// The mode word becomes the test's name, and such names must be unique, so a word may stand only
// once in the table.
INSTANTIATE_TEST_SUITE_P(EveryModeWord, DialogModeLayout, ::testing::ValuesIn(kModeCases),
                         [](const auto& info) { return std::string(info.param.mode); });

// ---------------------------------------------------------------------------------------------
// Places.

TEST_F(DialogWindow, PlacesBesideTheObjectBesideThePressPointOrStandard) {
  FrmGE& ge = frmGE.get();
  // The viewport is large and shifted by (100, 50). The size leaves every window its computed
  // place, and the shift shows which places add the viewport's origin.
  ge.picCanvas[0].move(100, 50, 30000, 20000);
  // A scrolled canvas: the negative offset has to be added when an object's place is turned into a
  // window place.
  ge.picHW.move(-300, -200);
  Ti_ScrObj[5].Left = 1000;
  Ti_ScrObj[5].Top = 2000;
  // The selected object is found in two steps: image 3 names screen object 5, and that record
  // holds the place (1000, 2000).
  Tp_Image[3].ScrObj = 5;
  globSelObjImageIDX = 3;
  globSegPressX = 700;
  globSegPressY = 900;
  struct Expected {
    const char* mode;
    Twips left, top;
  };
  // In numbers: GeneratorFun (1120, 2480), ExpandBUS (1120, 1580), NewLabelSignalName (2600, 80)
  // and ObjectProperties (500, 750). The label dialog adds the viewport's left but not its top.
  const Expected cases[] = {
      {"GeneratorFun", 100 - 300 + 1000 + 320, 50 - 200 + 2000 + 630},  // beside the object
      {"ExpandBUS", 100 + 700 + 320, 50 + 900 + 630},  // the press point, no canvas offset
      {"NewLabelSignalName", 100 + 2500, 80},          // the selection does not count
      {"ObjectProperties", 100 + 400, 50 + 700},       // standard
  };
  for (const Expected& e : cases) {
    FrmDialog& window = open(e.mode);
    EXPECT_EQ(window.left(), e.left) << e.mode;
    EXPECT_EQ(window.top(), e.top) << e.mode;
    // Without this, the next mode word would meet a window that is already loaded and would not be
    // laid out.
    closeBox();
  }
}

// ---------------------------------------------------------------------------------------------
// The module rule.

struct ModuleCase {
  const char* name;
  const char* mode;
  std::int16_t screen;
  std::int32_t module;
  // The parent of the named module. For a sub-module it decides whether the clock frame is shown.
  std::int16_t parent;
  std::int32_t time;
  bool clockFrame;
  Twips height;
  Twips frameHeight;
  bool setClockEnabled;
};

// The main module shows its clocks whatever the parent is, 3 in the first row. A sub-module shows
// them only under parent 1: the deeper one loses the frame and shrinks from 7570 to 5160. Setting
// the clock also needs time 0, as the two rows for a child of the main module show, which differ
// in the time alone.
const ModuleCase kModuleCases[] = {
    {"MainOnScreen1", "Canvas_MainModule", 1, 5, 3, 0, true, 7590, 7000, true},
    {"MainNoModuleNamedLaterInTime", "Canvas_MainModule", 4, 0, 0, 12, true, 7590, 7000, false},
    {"SubChildOfMain", "Canvas_SubModuleProp", 2, 5, 1, 0, true, 7570, 7000, true},
    {"SubChildOfMainLaterInTime", "Canvas_SubModuleProp", 2, 5, 1, 7, true, 7570, 7000, false},
    {"SubDeeper", "Canvas_SubModuleProp", 2, 5, 3, 0, false, 5160, 4560, false},
};

class DialogModuleRule : public DialogWindow, public ::testing::WithParamInterface<ModuleCase> {};

TEST_P(DialogModuleRule, ClockFrameHeightsAndSetClock) {
  const ModuleCase& c = GetParam();
  // All of this has to be in place before the window opens, since the module rule is applied
  // during the load.
  Screen_ID_show = c.screen;
  globMMModuleIDX = c.module;
  // Module 0 means that none is named, so there is no record whose parent could be set.
  if (c.module > 0) T_Module[c.module].ID_T_Module = c.parent;
  SysClock_NumOfClk = c.time;
  frmGE->picCanvas[0].move(0, 0, 30000, 20000);
  FrmDialog& window = open(c.mode);
  EXPECT_EQ(window.frmClockMM.visible(), c.clockFrame);
  EXPECT_EQ(window.height(), c.height);
  EXPECT_EQ(window.frmMainModule.height(), c.frameHeight);
  EXPECT_EQ(window.cmdSetClockMM.enabled(), c.setClockEnabled);
}

INSTANTIATE_TEST_SUITE_P(Cases, DialogModuleRule, ::testing::ValuesIn(kModuleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogWindow, SubModulePropertiesRenameTheFrameAndLimitTheTexts) {
  FrmDialog& window = open("Canvas_SubModuleProp");
  // The two modes share one frame, so the load replaces the label texts for a sub-module.
  EXPECT_EQ(window.lblPom[25].caption(), "Module Name:");
  EXPECT_EQ(window.lblPom[28].caption(), "Current Module Clock");
  for (int box = 0; box <= 2; ++box) EXPECT_EQ(window.txtMMmulti[box].maxLength(), 600);
  // Closed first, so that the second mode gets a load of its own and the limit of 600 does not
  // stay.
  closeBox();
  FrmDialog& main = open("Canvas_MainModule");
  // The main module allows 1000 characters where a sub-module allows 600.
  for (int box = 0; box <= 2; ++box) EXPECT_EQ(main.txtMMmulti[box].maxLength(), 1000);
  EXPECT_EQ(main.frmMainModule.caption(), " Main Module Properties ");
}

// ---------------------------------------------------------------------------------------------
// Port marks, the stateful object dialog, the signal graph, variables and activation.

TEST_F(DialogWindow, PortManagerLaysOutItsTwentyOnePortMarks) {
  // Both variables start with values other than those expected at the end, so the reset by the
  // load can be seen.
  PortLimit = 3;
  PMAction = "Remove IN Port";
  FrmDialog& window = open("PortManager");
  // Mark 0 is the pattern from which the places of the other 21 are measured.
  const Twips left0 = window.shpPorts[0].left();
  const Twips top0 = window.shpPorts[0].top();
  ASSERT_EQ(window.shpPorts.ubound(), 21);
  for (int mark = 1; mark <= 21; ++mark) {
    const platform::Shape& shape = window.shpPorts[mark];
    // Marks 1 to 10 form the left column and 11 to 21 the right one, which starts one step higher.
    // Mark 1 lies at top0 + 190 and mark 11 at top0 + 0, while marks 10 and 21 both end at top0 +
    // 1900.
    const bool right = mark >= 11;
    EXPECT_EQ(shape.left(), right ? left0 + 5960 : left0) << mark;
    EXPECT_EQ(shape.top(), top0 + (right ? mark - 11 : mark) * 190) << mark;
    EXPECT_TRUE(shape.visible()) << mark;
  }
  // The load puts the limit back to 100 and clears the action, whatever the opener had set before.
  EXPECT_EQ(PortLimit, 100);
  EXPECT_EQ(PMAction, "");
}

TEST_F(DialogWindow, ObjectPropertiesShowTheStoredValuesOfStatefulTypesOnly) {
  // Class "S" is the stateful one here. Class "K" gets the same height, 2240, as the table row
  // with no object selected.
  T_TypeObj[7].Klasa = "S";
  T_TypeObj[8].Klasa = "K";
  frmGE->picCanvas[0].move(0, 0, 30000, 20000);
  for (const auto& [type, height, frameHeight] :
       std::vector<std::tuple<int, Twips, Twips>>{{7, 4060, 3490}, {8, 2240, 1650}}) {
    // The same object changes its type between the rounds, so the type's class alone makes the
    // difference.
    T_Object[2].ID_T_TObj = static_cast<std::int16_t>(type);
    globSelObjectIDX = 2;
    FrmDialog& window = open("ObjectProperties");
    EXPECT_EQ(window.height(), height);
    EXPECT_EQ(window.frmObjectMng.height(), frameHeight);
    EXPECT_EQ(window.frmObjectMngValue.visible(), type == 7);
    EXPECT_EQ(window.frmObjectMngValue.enabled(), type == 7);
    closeBox();
  }
}

TEST_F(DialogWindow, LoadHidesAShownSignalGraph) {
  // Nothing but the load runs between this value and the check, so the load itself must hide the
  // graph.
  globSigGraphShown = 1;
  open("MemoryDump");
  EXPECT_EQ(globSigGraphShown, 0);
}

// The dialog's variables live outside the window and outlast it. Each starts with a value that no
// reset would give, so every change can be traced to one load.
TEST_F(DialogWindow, VariablesKeepTheirValuesAndEachLoadResetsWhatItsRowNames) {
  LastPCModuleIDX = 7;
  dlgNPCApplied = -1;
  dlgConnBusApplied = -1;
  PortLimit = 5;
  PMAction = "Add";
  globOutBus2Bus = "InBus2Sig";

  open("MemoryDump");
  closeBox();
  EXPECT_EQ(LastPCModuleIDX, -999);  // every load forgets the module picked before
  // MemoryDump names none of these variables, so they pass through its load and close unchanged.
  EXPECT_EQ(dlgNPCApplied, -1);
  EXPECT_EQ(dlgConnBusApplied, -1);
  EXPECT_EQ(PortLimit, 5);
  EXPECT_EQ(PMAction, "Add");

  open("NonPortModuleConn");
  // Opening this mode clears its own flag only. The flag of the BUS connection waits for the load
  // of its own mode.
  EXPECT_EQ(dlgNPCApplied, 0);
  EXPECT_EQ(dlgConnBusApplied, -1);
  // Closing goes by the current mode word, so changing the word first avoids what
  // NonPortModuleConn does on closing.
  globDialogMode = "MemoryDump";  // closed without taking back a line
  closeBox();
  open("ConnBus2SubModule");
  EXPECT_EQ(dlgConnBusApplied, 0);
  // Choosing the option during the load overwrites the "InBus2Sig" set at the start.
  EXPECT_EQ(globOutBus2Bus, "OutBus2Bus");  // the first option chosen
  // Still 5, because PortManager, whose load resets the limit, was not opened in this test.
  EXPECT_EQ(PortLimit, 5);
}

TEST_F(DialogWindow, ConnectingManagerFrameStaysHiddenForAPortModuleRunningAlone) {
  for (const char* kind : {"1Out", "1In", "2NonPort"}) {
    globNPCKind = kind;
    // Set anew in each round, so that what a load or close does to it cannot affect the next kind.
    globNPCPortModule1 = -1;
    FrmDialog& window = open("NonPortModuleConn");
    // With the same flag set, only the NonPort kind shows the frame, so it is the kind that
    // decides.
    EXPECT_EQ(window.frmNPortConn.visible(), std::string(kind) == "2NonPort") << kind;
    // The load has set this flag to 0. It is put back to -1 before closing, where the test of the
    // variables changes the mode word instead.
    dlgNPCApplied = -1;
    closeBox();
  }
}

TEST_F(DialogWindow, ActivationMarksTheWindowAndCountsThePorts) {
  FrmDialog& window = open("PortManager");
  // The caption is emptied after the load, so the count found at the end must have been written
  // later.
  window.lblPom[72].setCaption("");
  EXPECT_EQ(DialogActivated, 0);
  // Choosing an option from code does not count as the activation: the flag stays 0 until the
  // window is shown.
  window.optLS[1].setValue(true);  // an opener's fill runs before the activation
  EXPECT_EQ(DialogActivated, 0);
  ShowDialogWindow();
  EXPECT_TRUE(frmDialog->isShown());
  EXPECT_EQ(DialogActivated, -1);
  // No ports have been added, and 100 is the limit that the load of PortManager sets.
  EXPECT_EQ(window.lblPom[72].caption(), "0/100");  // the IN ports against the limit
}

TEST_F(DialogWindow, SignalLabelOpeningSetsModeOptionAndCaption) {
  // One call does what an opener otherwise does in steps: it sets the mode word, loads the window,
  // chooses the option, sets the caption and shows the window.
  OpenSignalLabelDialog("NewLabelSignalName", 1, " Signal Name Label");
  FrmDialog& window = frmDialog.get();
  EXPECT_EQ(globDialogMode, "NewLabelSignalName");
  // Selecting "Delete" ran its handler: with no segment to delete it fell back to "Create".
  EXPECT_TRUE(window.optLS[0].value());
  // "Delete" is not only deselected but disabled, so it cannot be chosen while there is nothing to
  // delete.
  EXPECT_FALSE(window.optLS[1].enabled());
  EXPECT_EQ(window.cmdLab[1].caption(), "Create");
  EXPECT_EQ(window.caption(), " Signal Name Label");
  EXPECT_TRUE(window.isShown());
  // The standard place of the label dialogs, as in the mode table: the viewport's left edge 0 plus
  // 2500.
  EXPECT_EQ(window.left(), 2500);
}

}  // namespace
}  // namespace kel
