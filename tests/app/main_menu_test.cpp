// The main window's menu bar driven as a user would: the menu tree with its captions and initial
// states, the option toggles and their log lines, the File and Edit menus' preparation on
// opening, log clearing and the defragmentation command.
#include <gtest/gtest.h>

#include "app/frm_help.h"
#include "app/startup_values.h"
#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/window_services.h"
#include "files/project_state.h"
#include "kelvatra_fixture.h"
#include "simulation/clock_tick.h"
#include "simulation/evaluation.h"
#include "tests/common/param_names.h"

namespace kel::testing {
namespace {

class MainMenu : public KelvatraTest {
 protected:
  void SetUp() override {
    KelvatraTest::SetUp();
    startAndIdle();
    mdi = &frmMDI.get();
  }
  // Captions of a menu's items, a check mark shown as "[x]" and a disabled item as "(off)".
  static std::vector<std::string> items(const platform::MenuItem& menu) {
    std::vector<std::string> out;
    for (const platform::MenuItem* item : menu.items()) {
      std::string text = item->caption();
      if (item->checked()) text += " [x]";
      if (!item->enabled()) text += " (off)";
      out.push_back(text);
    }
    return out;
  }
  FrmMDI* mdi = nullptr;
};

using Items = std::vector<std::string>;

TEST_F(MainMenu, BarHoldsSevenMenusInOrderAndHidesThePopUps) {
  Items bar;
  for (const platform::MenuItem* menu : platform::menuBar(*mdi))
    if (menu->visible()) bar.push_back(menu->caption());
  EXPECT_EQ(bar, (Items{"File", "Edit", "View", "Project", "Simulation", "Window", "Help"}));
  for (platform::MenuItem* popup :
       {&mdi->mnu_PM_Canvas, &mdi->mnu_PM_Object, &mdi->mnu_PM_Signal, &mdi->mnu_PM_Special}) {
    EXPECT_FALSE(popup->visible()) << popup->name();
    EXPECT_EQ(popup->caption(), popup->name());
  }
}

TEST_F(MainMenu, TreeCaptionsAndInitialStates) {
  EXPECT_EQ(items(mdi->mnu_File), (Items{"New Project", "-", "Open Project...", "-", "Save Project",
                                         "Save Project As...", "-", "Exit"}));
  EXPECT_EQ(items(mdi->mnu_Edit),
            (Items{"Undo", "-", "Messages and Logs", "-", "Cancel New Signal Operation"}));
  EXPECT_EQ(items(mdi->mnu_Edit_MsgLogs),
            (Items{"Clear Messages", "Clear Simulation Log", "Clear Editor Log", "Clear Misc Log",
                   "-", "Clear All Messages and Logs"}));
  EXPECT_EQ(items(mdi->mnu_View), (Items{"Trigger Alert [x]", "Message Alert [x]", "Ruler [x]", "-",
                                         "Hierarchy Tree", "-", "Refresh"}));
  EXPECT_EQ(items(mdi->mnu_View_Hierarchy),
            (Items{"Symbol Title [x]", "Module Name", "Symbol Title [Module Name]",
                   "Module Name [Symbol Title]"}));
  EXPECT_EQ(items(mdi->mnu_Project),
            (Items{"Add Module/SubModule with Ports...", "-", "Add Module/SubModule w/o Ports...",
                   "-", "Delete Object Confirmation [x]", "Delete Signal Confirmation [x]", "-",
                   "Create Signal Name", "Create Signal State", "Signal Name WITH Object Name",
                   "Signal State WITH Number of Bits [x]", "-", "Auto-Connect Widow Signal", "-",
                   "Data Structure Defragmentation"}));
  EXPECT_EQ(items(mdi->mnu_Simulation),
            (Items{"Refresh Signal Line Color", "Refresh Clock Value Label [x]", "-",
                   "Signal Graph On Demand", "Signal Graph On Clock [x]", "-",
                   "ReConfiguration Always ON [x]"}));
  EXPECT_EQ(items(mdi->mnu_Window), (Items{"<New Project>"}));
  EXPECT_EQ(items(mdi->mnu_Help), (Items{"Help", "-", "About"}));
}

struct OptionCase {
  const char* control;  // the item's control name
  int index;            // element of an item array, -1 none
  const char* caption;
  bool startChecked;
};

class Options : public MainMenu, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(Options, EachToggleFlipsItsMarkAndWritesOneLine) {
  const OptionCase& c = GetParam();
  auto* item = static_cast<platform::MenuItem*>(mdi->find(c.control, c.index));
  ASSERT_NE(item, nullptr);
  ASSERT_EQ(item->checked(), c.startChecked);
  globLogMisc.clear();
  item->raiseMenuClick();
  EXPECT_EQ(item->checked(), !c.startChecked);
  const std::string first =
      "'" + std::string(c.caption) + "' has Switched " + (c.startChecked ? "Off." : "On.");
  EXPECT_EQ(miscLines(), (Items{first}));
  // The second click's line stands on top of the first.
  item->raiseMenuClick();
  EXPECT_EQ(item->checked(), c.startChecked);
  const std::string second =
      "'" + std::string(c.caption) + "' has Switched " + (c.startChecked ? "On." : "Off.");
  EXPECT_EQ(miscLines(), (Items{second, first}));
}

INSTANTIATE_TEST_SUITE_P(
    SixteenOptionsOfTheBar, Options,
    ::testing::Values(
        OptionCase{"mnu_View_TrgAlert", -1, "Trigger Alert", true},
        OptionCase{"mnu_View_MsgAlert", -1, "Message Alert", true},
        OptionCase{"mnu_View_Ruler", -1, "Ruler", true},
        OptionCase{"mnu_Project_DelObjConfirm", -1, "Delete Object Confirmation", true},
        OptionCase{"mnu_Project_DelSigConfirm", -1, "Delete Signal Confirmation", true},
        OptionCase{"mnu_Project_LSN_Create", -1, "Create Signal Name", false},
        OptionCase{"mnu_Project_LSScreate", -1, "Create Signal State", false},
        OptionCase{"mnu_Project_LSN_WithOdjName", -1, "Signal Name WITH Object Name", false},
        OptionCase{"mnu_Project_LSSwithNbits", -1, "Signal State WITH Number of Bits", true},
        OptionCase{"mnu_Project_AutoConnWidowSig", -1, "Auto-Connect Widow Signal", false},
        OptionCase{"mnu_Simulation_Refresh", 0, "Refresh Signal Line Color", false},
        OptionCase{"mnu_Simulation_Refresh", 1, "Refresh Clock Value Label", true},
        OptionCase{"mnu_Simulation_SG", 0, "Signal Graph On Demand", false},
        OptionCase{"mnu_Simulation_SG", 1, "Signal Graph On Clock", true},
        OptionCase{"mnu_Simulation_ReConfigOnOff", -1, "ReConfiguration Always ON", true}),
    [](const ::testing::TestParamInfo<OptionCase>& info) {
      return info.param.index < 0 ? std::string(info.param.control)
                                  : caseName(info.index, info.param.control, info.param.index);
    });

TEST_F(MainMenu, OptionMarksOfTheLibrariesFollowTheMenuItems) {
  mdi->mnu_View_MsgAlert.raiseMenuClick();
  mdi->mnu_Project_LSN_Create.raiseMenuClick();
  mdi->mnu_Simulation_SG[0].raiseMenuClick();
  EXPECT_FALSE(mnu_View_MsgAlert.checked());
  EXPECT_TRUE(mnu_Project_LSN_Create.checked());
  EXPECT_TRUE(mnu_Simulation_SG[0].checked());
  EXPECT_TRUE(mnu_Simulation_SG[1].checked());  // the two graph options flip independently
  mnu_Project_DelSigConfirm.setChecked(false);  // a library setting the mark sets the item
  EXPECT_FALSE(mdi->mnu_Project_DelSigConfirm.checked());
}

TEST_F(MainMenu, ReConfigurationOffHidesTheSimulationControlsAndShowsTheNotice) {
  FrmGE& ge = frmGE.get();
  mdi->mnu_Simulation_ReConfigOnOff.raiseMenuClick();
  EXPECT_EQ(globReConfigOn, 0);
  EXPECT_FALSE(ge.cmdSimul[0].visible());
  EXPECT_FALSE(ge.cmdSimul[1].visible());
  EXPECT_FALSE(ge.toolSimul.visible());
  EXPECT_FALSE(ge.lblToolbar[1].visible());
  EXPECT_FALSE(ge.lblToolbar[2].visible());
  EXPECT_TRUE(ge.lblToolbar[3].visible());
  EXPECT_EQ(ge.lblToolbar[3].caption(),
            "ReConfiguration is Stopped. Some values likely are incorrect.");
  mdi->mnu_Simulation_ReConfigOnOff.raiseMenuClick();
  EXPECT_EQ(globReConfigOn, -1);
  EXPECT_TRUE(ge.cmdSimul[0].visible());
  EXPECT_TRUE(ge.toolSimul.visible());
  EXPECT_FALSE(ge.lblToolbar[3].visible());
  EXPECT_EQ(ge.mousePointer(), 0);
}

TEST_F(MainMenu, RulerSwitchesItsMarkAndSaysSo) {
  globLogMisc.clear();
  FrmGE& ge = frmGE.get();
  const platform::Twips top = ge.lblRuler[205].top();
  mdi->mnu_View_Ruler.raiseMenuClick();
  EXPECT_FALSE(mdi->mnu_View_Ruler.checked());
  EXPECT_FALSE(mnu_View_Ruler.checked());
  const platform::ControlArrayBase* rulers[] = {&ge.lblRuler, &ge.shpRuler};
  for (const platform::ControlArrayBase* array : rulers) {
    for (const int index : array->indexes()) EXPECT_FALSE(array->element(index).visible());
  }
  mdi->mnu_View_Ruler.raiseMenuClick();
  EXPECT_TRUE(mdi->mnu_View_Ruler.checked());
  EXPECT_TRUE(ge.shpRuler[311].visible());
  EXPECT_TRUE(ge.lblRuler[205].visible());
  EXPECT_FALSE(ge.lblRuler[0].visible());
  EXPECT_EQ(ge.lblRuler[205].top(), top);
  EXPECT_EQ(miscLines(), (Items{"'Ruler' has Switched On.", "'Ruler' has Switched Off."}));
}

TEST_F(MainMenu, HierarchyStyleChecksOneItem) {
  int rebuilt = 0;
  windowServices().hierarchyTree.rebuild = [&] { ++rebuilt; };
  mdi->mnu_View_HierarchyType[2].raiseMenuClick();
  EXPECT_EQ(globHierarchyTreeStyle, 2);
  EXPECT_EQ(items(mdi->mnu_View_Hierarchy),
            (Items{"Symbol Title", "Module Name", "Symbol Title [Module Name] [x]",
                   "Module Name [Symbol Title]"}));
  EXPECT_EQ(rebuilt, 1);
}

TEST_F(MainMenu, SaveProjectIsOfferedOnlyWhenThereIsSomethingToSave) {
  mdi->mnu_File.raiseMenuClick();
  EXPECT_FALSE(mdi->mnu_File_SaveProject.enabled());
  globSimulationRan = -1;
  SysClock_NumOfClk = globSavedSimulTime + 5;  // a step moved the time, nothing edited
  mdi->mnu_File.raiseMenuClick();
  EXPECT_TRUE(mdi->mnu_File_SaveProject.enabled());
  SysClock_NumOfClk = globSavedSimulTime;
  mdi->mnu_File.raiseMenuClick();
  EXPECT_FALSE(mdi->mnu_File_SaveProject.enabled());
  globProjectChanged = -1;
  mdi->mnu_File.raiseMenuClick();
  EXPECT_TRUE(mdi->mnu_File_SaveProject.enabled());
}

TEST_F(MainMenu, SaveWithoutFileNameRunsSaveAsAndTheHoldTimerEnablesTheEditor) {
  backend->cancelNextFileDialog();
  mdi->mnu_File_SaveProject.raiseMenuClick();
  ASSERT_EQ(backend->fileDialogs().size(), 1u);
  EXPECT_EQ(backend->fileDialogs()[0].title, " Save Project As...");
  EXPECT_FALSE(frmGE->enabled());
  EXPECT_EQ(globTimerHoldCode, 7);
  backend->advance(250);
  EXPECT_TRUE(frmGE->enabled());
}

TEST_F(MainMenu, UndoCaptionFollowsTheUndoRecord) {
  auto undoShows = [&] {
    mdi->mnu_Edit.raiseMenuClick();
    return mdi->mnu_Edit_Undo.caption() + (mdi->mnu_Edit_Undo.enabled() ? "" : " (off)");
  };
  EXPECT_EQ(undoShows(), "Undo (off)");
  globUndoKind = 1;
  globAlignUndoWord = "Left";
  EXPECT_EQ(undoShows(), "Undo Alignment");
  globUndoKind = 2;
  globUndoSignalIDX = 1;  // no such live signal
  EXPECT_EQ(undoShows(), "Undo (off)");
  T_Signal_cur = 1;
  T_Signal[1].VEntry = -1;
  EXPECT_EQ(undoShows(), "Undo Signal");
  globUndoKind = 3;
  globUndoLineIDX = 4;
  EXPECT_EQ(undoShows(), "Undo (off)");
  globUndoKind = 7;
  EXPECT_EQ(undoShows(), "Undo (off)");
}

TEST_F(MainMenu, UndoAlignmentEmptiesTheRecord) {
  globUndoKind = 1;
  globAlignUndoWord = "Top";
  mdi->mnu_Edit.raiseMenuClick();
  mdi->mnu_Edit_Undo.raiseMenuClick();
  EXPECT_EQ(globUndoKind, 0);
  EXPECT_EQ(globUndoSignalIDX, -1);
}

TEST_F(MainMenu, ClearAllMessagesAndLogsEmptiesThePanesAndTheirMarks) {
  GMsgBoxText("first", "first", kMsgInformation, "Simul", 0, "");
  GMsgBoxText("second", "second", kMsgInformation, "Edit", 0, "");
  GMsgBoxText("third", "third", kMsgInformation, "Misc", 0, "");
  mdi->mnu_Edit_MsgLogs_ClrMsgLogs.raiseMenuClick();
  FrmGE& ge = frmGE.get();
  for (int row = 0; row <= globMessagesLines; ++row) EXPECT_EQ(ge.txtMessages[row].text(), "");
  EXPECT_EQ(globLogSimul, "");
  EXPECT_EQ(globLogEdit, "");
  EXPECT_EQ(globLogMisc, "");
  EXPECT_EQ(ge.txtLogMisc.text(), "");
  platform::TabStrip& strip = ge.tabControl[1];
  for (int tab = 1; tab <= strip.tabCount(); ++tab)
    EXPECT_EQ(strip.tab(tab).caption.find('*'), std::string::npos) << tab;
}

TEST_F(MainMenu, DefragmentationOfAnEmptyProjectReportsCompletion) {
  globLogMisc.clear();
  mdi->mnu_Project_DataDefrag.raiseMenuClick();
  EXPECT_EQ(miscLines(), (Items{"'Data Structure Defragmentation' is completed."}));
  EXPECT_EQ(T_Module_cur, 1);
  EXPECT_EQ(frmGE->mousePointer(), 0);
}

TEST_F(MainMenu, FileToolbarAndF1RunTheMenuItems) {
  backend->cancelNextFileDialog();
  FrmGE& ge = frmGE.get();
  ge.toolFileMenu.raiseButtonClick(ge.toolFileMenu.buttonIndex("SaveProjectAs"));
  ASSERT_EQ(backend->fileDialogs().size(), 1u);
  EXPECT_EQ(backend->fileDialogs()[0].title, " Save Project As...");
  writeFile("Kelvatra.html", "<html><body>help</body></html>");
  int f1 = 112;
  ge.raiseKeyDown(f1, 0);
  EXPECT_TRUE(frmHelp.isLoaded());
}

}  // namespace
}  // namespace kel::testing
