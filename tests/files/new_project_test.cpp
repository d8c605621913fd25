// New Project: the smallest valid project, the flags it clears and the save question hook.
#include "core/window_services.h"
#include "files/project_fixture.h"
#include "simulation/clock_tick.h"

namespace kel::testing {
namespace {

using NewProjectTest = ProjectFileTest;

// The design, the flags at -1, the old file name and shown module 3 are set first, so that the
// checks on them show a real reset and not a value that was already there.
TEST_F(NewProjectTest, LeavesTheSmallestValidProject) {
  buildFullDesign();
  globProjectChanged = -1;
  globSimulationRan = -1;
  globProjectFileName = "old.tln";
  Module_ID_show = 3;
  Taster_mnu_File_NewProject("NonStartUp", 0);
  EXPECT_EQ(globNewProjectOK, -1);
  EXPECT_EQ(T_SysClock_cur, 1);
  EXPECT_EQ(T_SysClock[1].SysClock, 1);
  EXPECT_EQ(SysClockIDX, 1);
  EXPECT_EQ(SysClock_NumOfClk, 0);
  EXPECT_EQ(T_Clock_cur, 1);
  EXPECT_EQ(T_Clock[1].Naziv, "Main Clock");
  EXPECT_EQ(T_Clock[1].Clock, 1);
  ASSERT_EQ(T_Module_cur, 1);
  const ModuleRecord& module = T_Module[1];
  EXPECT_EQ(module.Naziv, "Main Module");
  EXPECT_EQ(module.SymbolTitle, "Symbol");
  EXPECT_EQ(module.ScaleWidth, 100);
  EXPECT_EQ(T_Screen[1].Naziv, "Main Module Form");
  EXPECT_EQ(T_Screen[1].ID_T_Module, 1);
  EXPECT_EQ(Module_ID_show, 1);
  EXPECT_EQ(Screen_ID_show, 1);
  for (std::int32_t count :
       {T_Object_cur, T_Signal_cur, T_Line_cur, T_LineSS_cur, Ti_ScrObj_cur, Ti_ObjSig_cur,
        T_SpSM_cur, T_LabelGP_cur, T_Trigg_cur, T_TriggClk_cur, T_Object_FreeCnt, T_Signal_FreeCnt})
    EXPECT_EQ(count, 0);
  EXPECT_EQ(T_SpMemory_cur, 0);
  EXPECT_EQ(T_Module_FreeCnt, 0);
  EXPECT_EQ(T_SigGraph_Sig_cur, 0);
  EXPECT_EQ(globProjectChanged, 0);
  EXPECT_EQ(globSimulationRan, 0);
  EXPECT_EQ(globProjectFileName, "");
  EXPECT_NE(globLogMisc.find("New Project Initialization. (Message=630:0.1)"), std::string::npos)
      << globLogMisc;

  // The next records take the first free indexes.
  ASSERT_TRUE(T_Object_Insert("A", 1, 106, 0, 0, "", "", "", 0, 0, 0, "", "", -1));
  // The full design had left object 2 freed and four object rows in use. A free list or count that
  // survived the reset would give another index here. The module gets 2 because Main Module holds
  // 1.
  EXPECT_EQ(T_Object_LastIDX, 1);
  ASSERT_TRUE(T_Module_Insert("M", 1, 1, 0, 0, "", 0, 100, ""));
  EXPECT_EQ(T_Module_LastIDX, 2);
}

TEST_F(NewProjectTest, StartUpModeLeavesFileNameAndMessagesAlone) {
  globProjectFileName = "kept.tln";
  globLogMisc.clear();
  Taster_mnu_File_NewProject("StartUp", 0);
  EXPECT_EQ(globNewProjectOK, -1);
  EXPECT_EQ(globProjectFileName, "kept.tln");
  EXPECT_EQ(globLogMisc, "");
}

// The second argument decides whether the hook is asked: -1 asks and 0 does not. A false answer
// ends the call with globNewProjectOK at 0 before any table is touched.
TEST_F(NewProjectTest, SaveQuestionCanStopIt) {
  buildFullDesign();
  std::vector<std::string> asked;
  windowServices().mainWindow.askSaveChanges = [&](const std::string& title) {
    asked.push_back(title);
    return false;
  };
  Taster_mnu_File_NewProject("NonStartUp", -1);
  EXPECT_EQ(globNewProjectOK, 0);
  // The count is the highest row in use, not the number of live objects: buildFullDesign() inserts
  // four and frees the second.
  EXPECT_EQ(T_Object_cur, 4);                   // nothing reset
  Taster_mnu_File_NewProject("NonStartUp", 0);  // never asks
  // The hook holds a reference to the local list, so it has to be removed before the test returns.
  windowServices() = {};
  EXPECT_EQ(asked, std::vector<std::string>{"New Project"});
  EXPECT_EQ(globNewProjectOK, -1);
  EXPECT_EQ(T_Object_cur, 0);
}

}  // namespace
}  // namespace kel::testing
