// Start-up scenarios: the splash screen and its end at the first timer tick, the defaults and
// constant tables of the initialisation, the command-line switches, the start-up project.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/frm_about.h"
#include "app/startup_values.h"
#include "core/main_window_values.h"
#include "core/numbers.h"
#include "core/tables_design.h"
#include "design/line_geometry.h"
#include "editor/frm_ge.h"
#include "files/new_project.h"
#include "files/project_format.h"
#include "files/project_state.h"
#include "files/project_writer.h"
#include "files/submodule_symbol.h"
#include "kelvatra_fixture.h"
#include "simulation/signal_graph_values.h"
#include "simulation/triggers.h"
#include "tests/common/param_names.h"

namespace kel::testing {
namespace {

using Startup = KelvatraTest;

TEST_F(Startup, SplashShowsCaptionsAndHoldsUntilTheFirstTick) {
  start();
  FrmAbout* splash = frmAbout.ifLoaded();
  ASSERT_NE(splash, nullptr);
  EXPECT_TRUE(splash->visible());
  EXPECT_EQ(frmMDI->caption(), " Kelvatra  -  v1.0.0");
  EXPECT_EQ(globAppTitle, "Kelvatra  -  v1.0.0");
  EXPECT_EQ(splash->caption(), " About  Kelvatra  -  v1.0.0");
  EXPECT_EQ(splash->lblVersion[0].caption(), "Version:  v1.0.0");
  EXPECT_EQ(splash->lblTitle.caption(), "Kelvatra  -  v1.0.0");
  EXPECT_EQ(splash->left(), 3250);
  EXPECT_EQ(splash->width(), 9950);
  EXPECT_FALSE(splash->cmdOK.visible());
  EXPECT_FALSE(splash->cmdSysInfo.visible());
  EXPECT_EQ(frmMDI->TimerMDI.interval(), 50);
  EXPECT_TRUE(frmMDI->TimerMDI.running());
  EXPECT_EQ(globTimerMDIMode, 1);
  ASSERT_TRUE(frmGE.isLoaded());
  EXPECT_FALSE(frmGE->visible());  // behind the splash until it closes
  EXPECT_EQ(globSplashDone, 0);

  backend->advance(49);
  EXPECT_TRUE(frmAbout.isLoaded());
  backend->advance(1);
  EXPECT_FALSE(frmAbout.isLoaded());
  EXPECT_EQ(globSplashDone, -1);
  EXPECT_TRUE(frmGE->visible());
  EXPECT_FALSE(frmMDI->TimerMDI.running());
  EXPECT_EQ(globProjectChanged, 0);
  EXPECT_EQ(globSimulationRan, 0);
}

TEST_F(Startup, InitialisationSetsTheDefaultTables) {
  start();
  EXPECT_EQ(globRegSettStart, globRegSett);
  EXPECT_EQ(globControlLineHead, "! Control Line A: Kelvatra File Type Indicator = ");
  EXPECT_EQ(globFileTypeVersion, "003");
  EXPECT_EQ(globControlLineTail, "      ! do not edit this or any other line");
  EXPECT_EQ(globUP2011HiddenPos, -5555);
  // Colours: red + 256 green + 65536 blue.
  EXPECT_EQ(globColorValue1, "255");
  EXPECT_EQ(globColorValue0, "16711680");
  EXPECT_EQ(globColorValueZ, "7895160");
  EXPECT_EQ(globColorSelectFrame, "0");
  EXPECT_EQ(globColorReselSignal, "49344");
  EXPECT_EQ(globColorValueX, "49152");
  EXPECT_EQ(globColorValueMixed, "10526880");
  EXPECT_EQ(globColorPointObject, "255");
  EXPECT_EQ(globColorPointFree, "16711680");
  EXPECT_EQ(globColorPointLine, "65535");
  EXPECT_EQ(globOpenModeColorOpen, 49152);
  EXPECT_EQ(globOpenModeColorBlackBox1, 0);
  EXPECT_EQ(globOpenModeColorBlackBox2, 255);
  // Intervals and geometry.
  EXPECT_EQ(globTimerHoldInterval, 500);
  EXPECT_EQ(globTimerHoldIntervalFileOp, 250);
  EXPECT_EQ(globCanvasMargin, 250);
  EXPECT_EQ(globRouteStub[0], 400);
  EXPECT_EQ(globRouteStub[1], 200);
  EXPECT_EQ(globSubModuleDefaultWidth[0], 1600);
  EXPECT_EQ(globSubModuleDefaultWidth[1], 900);
  EXPECT_EQ(globPortFirstOffset, 345);
  EXPECT_EQ(globPortSpacing, 200);
  EXPECT_EQ(globCanvasMarginBottom, 60);
  EXPECT_EQ(globNewEndLineLength, 750);
  EXPECT_EQ(globConnSpotOffsetX, -44);
  EXPECT_EQ(globConnSpotOffsetY, -44);
  EXPECT_EQ(globFreeStyleSnapBase, 130);
  // Signal graph: nothing of the clocks-per-page row is replaced.
  EXPECT_EQ(globSigGraphZoom, 3);
  EXPECT_EQ(globSigGraphCycles[1], 112);
  EXPECT_EQ(globSigGraphCycles[3], 66);
  EXPECT_EQ(globSigGraphXStep[3], 75);
  EXPECT_EQ(globSigGraphLineWidth[3], 2);
  EXPECT_EQ(globSigGraphWidth, 11500);
  // Labels, filters and the rest.
  EXPECT_EQ(globStateBinPrefix, "0b");
  EXPECT_EQ(globStateHexPrefix, "0x");
  EXPECT_EQ(globFileFilterProject,
            "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|Kelvatra Files (*.tln)|*.tln|");
  EXPECT_EQ(globFileFilterMemory,
            "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|Kelvatra Memory Files (*.mem)|*.mem|");
  EXPECT_EQ(globEditorCaption, "Graphical Scheme Editor");
  EXPECT_EQ(globTriggEventID, -1);
  EXPECT_EQ(globLastPrepStamp, -999);
  EXPECT_EQ(globReConfigOn, -1);
  EXPECT_EQ(globLanguage, "ENG");
  // The simulation toolbar's snapshot and go-to buttons stay disabled.
  for (int button : {3, 4, 7, 15}) EXPECT_FALSE(frmGE->toolSimul.button(button).enabled);
  EXPECT_TRUE(frmGE->toolSimul.button(1).enabled);
}

TEST_F(Startup, TriggerEventNamesByCode) {
  const std::pair<int, const char*> names[] = {{1, "Go Up"},
                                               {2, "Go Down"},
                                               {3, "Go Up/Down"},
                                               {11, "Back From Up"},
                                               {12, "Back From Down"},
                                               {13, "Back From Up/Down"},
                                               {21, "Go To TriState"},
                                               {22, "Go To Unknown"},
                                               {23, "Go To TriState/Unknown"},
                                               {31, "Back From TriState"},
                                               {32, "Back From Unknown"},
                                               {33, "Back From TriState/Unknown"},
                                               {81, "Go To Value"},
                                               {82, "Back From Value"},
                                               {99, "General Change"}};
  for (const auto& [code, name] : names) EXPECT_EQ(globTriggEventNames[code - 1], name) << code;
}

struct SwitchCase {
  const char* commandLine;
  std::int16_t nonXPtitle, extraDebug, hlpFile, help;
  const char* hlpFileName;
};

class Switches : public KelvatraTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(Switches, AreFoundAnywhereInAnyCase) {
  const SwitchCase& c = GetParam();
  Init_MDI_Load_Switches(c.commandLine);
  EXPECT_EQ(globSwitch_nonXPtitle, c.nonXPtitle);
  EXPECT_EQ(globSwitch_ExtraDebug, c.extraDebug);
  EXPECT_EQ(globSwitch_HlpFile, c.hlpFile);
  EXPECT_EQ(globSwitch_Help, c.help);
  EXPECT_EQ(globHlpFileName, c.hlpFileName);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, Switches,
    ::testing::Values(SwitchCase{"", 0, 0, 0, 0, ""},
                      SwitchCase{"-hlpfile  manual.htm extra", 0, 0, -1, 0, "MANUAL.HTM"},
                      SwitchCase{"-nonXPtitle -HlpFile", -1, 0, -1, 0, ""},
                      SwitchCase{"-HlpFile MyHelp.htm", 0, 0, -1, -1, "MYHELP.HTM"},
                      SwitchCase{"-EXTRADEBUG", 0, -1, 0, 0, ""},
                      SwitchCase{"-extradebug -nonxptitle", -1, -1, 0, 0, ""},
                      SwitchCase{"xx-Helpless", 0, 0, 0, -1, ""}),
    [](const ::testing::TestParamInfo<SwitchCase>& info) {
      return caseName(info.index, info.param.commandLine);
    });

TEST_F(Startup, ExtraDebugAddsTheSimulationTabAndNonXPtitleKeepsTheHeight) {
  startAndIdle();
  const platform::Twips shortened = frmGE->height();
  EXPECT_EQ(frmGE->tabControl[0].tabCount(), 1);
  resetProgramState();
  startAndIdle({"-ExtraDebug", "-nonXPtitle"});
  EXPECT_EQ(frmGE->height(), shortened + 240);
  ASSERT_EQ(frmGE->tabControl[0].tabCount(), 2);
  EXPECT_EQ(frmGE->tabControl[0].tab(2).key, "keySimulation");
  EXPECT_EQ(frmGE->tabControl[0].tab(2).caption, "Simulation");
}

TEST_F(Startup, HelpSwitchWritesTheListToTheMiscLogOnly) {
  start({"-Help"});
  EXPECT_EQ(miscLines().at(0), kSwitchList);
  for (int row = 0; row <= globMessagesLines; ++row)
    EXPECT_EQ(frmGE->txtMessages[row].text(), "") << row;
  platform::TabStrip& strip = frmGE->tabControl[1];
  EXPECT_EQ(strip.tab(strip.tabIndex("Messages")).caption, "Messages");
  EXPECT_TRUE(frmGE->frmMsgBox.visible() || !mnu_View_MsgAlert.checked());
}

TEST_F(Startup, WithoutStartUpProjectTheProjectIsNewAndSilent) {
  startAndIdle();
  EXPECT_TRUE(backend->boxes().empty());
  EXPECT_EQ(globProjectFileName, "");
  EXPECT_EQ(frmMDI->mnu_Window_FileName.caption(), "<New Project>");
  EXPECT_EQ(T_Module_cur, 1);
  EXPECT_EQ(globProjectChanged, 0);
}

TEST_F(Startup, StartUpProjectIsReadAndCountsAsUnchanged) {
  Taster_mnu_File_NewProject("StartUp", 0);
  writeFile(kStartUpProjectName, ImEx_ProjectFileText());
  resetProgramState();
  startAndIdle();
  const std::string path = (folder / kStartUpProjectName).string();
  EXPECT_TRUE(backend->boxes().empty());
  EXPECT_EQ(globProjectFileName, path);
  EXPECT_EQ(frmMDI->mnu_Window_FileName.caption(), path);
  EXPECT_EQ(globProjectChanged, 0);
  EXPECT_EQ(T_Module_cur, 1);
}

// What is disabled when the program has started, before any right press: the hidden pop-up bars,
// the signal pop-up's bus items (a right press on a line enables them after its signal), the
// free-label items and the hidden canvas modes, the modes without a button, the " Control "
// frame and the simulation toolbar's buttons that nothing enables.
TEST_F(Startup, SetUpLeavesItsItemsDisabled) {
  startAndIdle();
  FrmGE& ge = frmGE.get();
  FrmMDI::MenuBar& bar = frmMDI->menuBar();
  std::vector<std::string> enabled;
  for (const char* id :
       {"mnu_PM_Canvas", "mnu_PM_Object", "mnu_PM_Signal", "mnu_PM_Special",
        "mnu_PM_Signal_BUSManager", "mnu_PM_Signal_ExpandBUS", "mnu_PM_Canvas_EditLblGP",
        "mnu_PM_Canvas_LblGPFSDown", "mnu_PM_Canvas_LblGPFSUp", "mnu_PM_Canvas_DeleteLblGP",
        "mnu_PM_Canvas_EditMode_Select", "mnu_PM_Canvas_EditMode_ResizeModule"}) {
    if (bar.item(id).enabled()) enabled.push_back(id);
  }
  for (int style = 0; style <= 2; ++style)
    if (bar.array("mnu_PM_Canvas_LblGPFBold")[style].enabled())
      enabled.push_back("mnu_PM_Canvas_LblGPFBold(" + std::to_string(style) + ")");
  for (int mode : {8, 9, 14})
    if (ge.optEditorMode[mode].enabled())
      enabled.push_back("optEditorMode(" + std::to_string(mode) + ")");
  for (int button : {3, 4, 7, 15})
    if (ge.toolSimul.button(button).enabled)
      enabled.push_back("toolSimul(" + std::to_string(button) + ")");
  if (ge.FrameControl.enabled()) enabled.push_back("FrameControl");
  EXPECT_EQ(enabled, std::vector<std::string>{});
}

}  // namespace
}  // namespace kel::testing
