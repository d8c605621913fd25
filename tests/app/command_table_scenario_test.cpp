// Every user command as a user reaches it: the main window's menu bar is the command table, item
// for item, and each menu item, file toolbar button and key does what it is for. A command that
// is in the table but not wired fails here.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/frm_about.h"
#include "app/frm_help.h"
#include "app/kelvatra_fixture.h"
#include "commands/command_links.h"
#include "commands/command_table.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/tables_design.h"
#include "core/window_services.h"
#include "design/object_insert.h"
#include "files/project_state.h"
#include "tests/common/param_names.h"

namespace kel::testing {
namespace {

// Starts the program and then drops the boxes shown up to that point, so a case sees only the
// boxes of its own command.
class CommandTable : public KelvatraTest {
 protected:
  void SetUp() override {
    KelvatraTest::SetUp();
    startAndIdle();
    backend->clearBoxes();
  }

 public:
  using KelvatraTest::backend;
  using KelvatraTest::writeFile;
  // Public because the before and after steps of the cases are free functions and lambdas, which
  // reach the fixture only from outside.
  std::string file(const std::string& name) const { return (folder / name).string(); }
  // Gives an empty title when no dialog was shown, so a command that opened none fails the
  // comparison instead of reading the end of an empty list.
  std::string lastDialogTitle() {
    return backend->fileDialogs().empty() ? "" : backend->fileDialogs().back().title;
  }
};

TEST_F(CommandTable, TheMenuBarIsTheTableItemForItem) {
  FrmMDI& mdi = frmMDI.get();
  std::vector<std::string> shown;
  // Goes depth first, each item before its children, so the table has to list its rows in that
  // same order. The std::function type lets the lambda call itself by name.
  std::function<void(const platform::MenuItem&)> walk = [&](const platform::MenuItem& item) {
    shown.push_back(item.name() + "=" + item.caption());
    for (const platform::MenuItem* child : item.items()) walk(*child);
  };
  for (const platform::MenuItem* menu : platform::menuBar(mdi)) walk(*menu);
  std::vector<std::string> table;
  for (const CommandRow& row : commandTable())
    table.push_back(std::string(row.id) + "=" + row.caption);
  EXPECT_EQ(shown, table);
}

// Eleven buttons: the seven commands at their places, separators at 2, 4, 6 and 9.
TEST_F(CommandTable, TheFileToolbarHasTheTablesButtonsAtTheirPlaces) {
  FrmGE& ge = frmGE.get();
  std::vector<std::string> buttons;
  for (int b = 1; b <= ge.toolFileMenu.buttonCount(); ++b) {
    const platform::Toolbar::Button& button = ge.toolFileMenu.button(b);
    EXPECT_EQ(button.style == platform::kToolSeparator, button.key.empty()) << b;
    buttons.push_back(button.key.empty() ? "|" : button.key + ":" + button.toolTipText);
  }
  EXPECT_EQ(buttons,
            (std::vector<std::string>{
                "Exit:Exit", "|", "NewProject:New Project", "|", "OpenProject:Open Project...", "|",
                "SaveProject:Save Project", "SaveProjectAs:Save Project As...", "|",
                "AddModuleWithPorts:Add Module/SubModule with Ports...",
                "AddModuleWithoutPorts:Add Module/SubModule w/o Ports..."}));
}

// One case per command: how the user reaches it and what it must have done.
struct CommandCase {
  const char* name;
  const char* id;
  // Position within a menu array that shares one id, or -1 for an item that stands alone. It is
  // not looked at when fromToolbar is set.
  std::int16_t index;
  bool fromToolbar;
  // Set up before the command runs; check after.
  std::function<void(CommandTable&)> before;
  std::function<void(CommandTable&)> after;
};

class EveryCommand : public CommandTable, public ::testing::WithParamInterface<CommandCase> {
 protected:
  void runIt(const CommandCase& c) {
    if (c.fromToolbar) {
      FrmGE& ge = frmGE.get();
      // Cases name a command by its menu id, while the toolbar finds its buttons by key. The table
      // row translates one into the other, so the row's toolKey is tested along with the button.
      const CommandRow* row = commandById(c.id);
      ASSERT_NE(row, nullptr);
      ge.toolFileMenu.raiseButtonClick(ge.toolFileMenu.buttonIndex(row->toolKey));
    } else if (c.index >= 0) {
      frmMDI->menuBar().array(c.id)[c.index].raiseMenuClick();
    } else {
      frmMDI->menuBar().item(c.id).raiseMenuClick();
    }
  }
};

// Gives New Project something to remove, since a count of 0 afterwards would prove nothing if it
// had been 0 before.
void placeObject(CommandTable&) {
  globProjectChanged = 0;  // no save question
  ASSERT_TRUE(T_Object_Insert("G1", 1, 106, 0, 0, "", "", "", 0, 0, 0, "", "", -1));
}
void noObjects(CommandTable&) { EXPECT_EQ(T_Object_cur, 0); }
// The answer is set before the command runs, because the dialog is answered while the command is
// still running. A cancelled dialog is still recorded, and its title is enough to show which
// command was reached.
void cancelDialog(CommandTable& t) { t.backend->cancelNextFileDialog(); }
std::function<void(CommandTable&)> dialogTitled(std::string title) {
  return [title](CommandTable& t) { EXPECT_EQ(t.lastDialogTitle(), title); };
}
std::function<void(CommandTable&)> logSays(std::string line) {
  return [line](CommandTable&) {
    EXPECT_NE(globLogMisc.find(line), std::string::npos) << globLogMisc;
  };
}
// A module file to add: the start-up project saved under a name of its own.
void offerModuleFile(CommandTable& t) {
  // The answers are used up one at a time: the first serves the Save As that creates the file, the
  // second waits for the command under test. If the save fails, the ASSERT returns before the
  // second answer is given.
  t.backend->answerNextFileDialog(t.file("module.tln"));
  frmMDI->mnu_File_SaveProjectAs.raiseMenuClick();
  ASSERT_EQ(globSaveProjectOK, -1);
  t.backend->answerNextFileDialog(t.file("module.tln"));
}
void oneSubModulePlaced(CommandTable&) { EXPECT_EQ(T_Object_cur, 1); }
// Only a reference to the mark is kept. kCases is built before any test starts, so a value read at
// that point would say nothing of the state after the click; the reference is read when the after
// step runs.
std::function<void(CommandTable&)> markIs(OptionMark& mark, bool on) {
  return [&mark, on](CommandTable&) { EXPECT_EQ(mark.checked(), on); };
}
void writeMessages(CommandTable&) {
  GMsgBoxText("simul", "simul", kMsgInformation, "Simul", 0, "");
  GMsgBoxText("edit", "edit", kMsgInformation, "Edit", 0, "");
  GMsgBoxText("misc", "misc", kMsgInformation, "Misc", 0, "");
}
// An empty std::function would throw when called, so cases without a preparation need a real one
// that does nothing.
void nothing(CommandTable&) {}

// Menu and toolbar cases of one command share their before and after steps, so both ways are held
// to the same result. The mark cases prepare nothing: the value they expect is that after one
// click from the start-up state, so a changed start-up default can call for a changed value here.
// Saving ends in the Save As dialog because the project has no file name yet.
const CommandCase kCases[] = {
    {"NewProjectMenu", "mnu_File_NewProject", -1, false, placeObject, noObjects},
    {"NewProjectButton", "mnu_File_NewProject", -1, true, placeObject, noObjects},
    {"OpenMenu", "mnu_File_OpenProject", -1, false, cancelDialog, dialogTitled(" Open Project...")},
    {"OpenButton", "mnu_File_OpenProject", -1, true, cancelDialog,
     dialogTitled(" Open Project...")},
    {"SaveMenu", "mnu_File_SaveProject", -1, false, cancelDialog,
     dialogTitled(" Save Project As...")},
    {"SaveButton", "mnu_File_SaveProject", -1, true, cancelDialog,
     dialogTitled(" Save Project As...")},
    {"SaveAsMenu", "mnu_File_SaveProjectAs", -1, false, cancelDialog,
     dialogTitled(" Save Project As...")},
    {"SaveAsButton", "mnu_File_SaveProjectAs", -1, true, cancelDialog,
     dialogTitled(" Save Project As...")},
    {"AddModuleWithPortsMenu", "mnu_Project_AddModuleWPorts", -1, false, offerModuleFile,
     oneSubModulePlaced},
    {"AddModuleWithPortsButton", "mnu_Project_AddModuleWPorts", -1, true, offerModuleFile,
     oneSubModulePlaced},
    {"AddModuleWithoutPortsMenu", "mnu_Project_AddModuleWoPorts", -1, false, offerModuleFile,
     oneSubModulePlaced},
    {"AddModuleWithoutPortsButton", "mnu_Project_AddModuleWoPorts", -1, true, offerModuleFile,
     oneSubModulePlaced},
    {"ClearMessages", "mnu_Edit_MsgLogs_ClrMsg", -1, false, writeMessages,
     [](CommandTable&) { EXPECT_EQ(frmGE->txtMessages[1].text(), ""); }},
    {"ClearSimulationLog", "mnu_Edit_MsgLogs_ClrSimLog", -1, false, writeMessages,
     [](CommandTable&) { EXPECT_EQ(globLogSimul, ""); }},
    {"ClearEditorLog", "mnu_Edit_MsgLogs_ClrEditLog", -1, false, writeMessages,
     [](CommandTable&) { EXPECT_EQ(globLogEdit, ""); }},
    {"ClearMiscLog", "mnu_Edit_MsgLogs_ClrMiscLog", -1, false, writeMessages,
     [](CommandTable&) { EXPECT_EQ(globLogMisc, ""); }},
    {"ClearAll", "mnu_Edit_MsgLogs_ClrMsgLogs", -1, false, writeMessages,
     [](CommandTable&) { EXPECT_EQ(globLogSimul + globLogEdit + globLogMisc, ""); }},
    // No signal can be drawn yet: cancelling one leaves everything as it was.
    {"CancelNewSignal", "mnu_Edit_CancelNewSignalOper", -1, false, nothing,
     [](CommandTable& t) { EXPECT_TRUE(t.backend->boxes().empty()); }},
    // Opening the File menu offers Save Project once there is something to save.
    {"FileMenuOffersSave", "mnu_File", -1, false,
     [](CommandTable&) {
       // Disabled first, so that finding it enabled afterwards can only come from opening the
       // menu.
       frmMDI->mnu_File_SaveProject.setEnabled(false);
       globProjectChanged = -1;
     },
     [](CommandTable&) { EXPECT_TRUE(frmMDI->mnu_File_SaveProject.enabled()); }},
    {"EditMenuOffersNoUndo", "mnu_Edit", -1, false, nothing,
     [](CommandTable&) { EXPECT_FALSE(frmMDI->mnu_Edit_Undo.enabled()); }},
    {"TriggerAlert", "mnu_View_TrgAlert", -1, false, nothing, markIs(mnu_View_TrgAlert, false)},
    {"MessageAlert", "mnu_View_MsgAlert", -1, false, nothing, markIs(mnu_View_MsgAlert, false)},
    {"Ruler", "mnu_View_Ruler", -1, false, nothing, markIs(mnu_View_Ruler, false)},
    {"HierarchyStyle", "mnu_View_HierarchyType", 3, false, nothing,
     [](CommandTable&) { EXPECT_TRUE(frmMDI->mnu_View_HierarchyType[3].checked()); }},
    // A gate in the records only is drawn by the redraw from the records.
    {"Refresh", "mnu_View_Refresh", -1, false,
     [](CommandTable&) { BazaPodataka_Object_Insert(106); },
     [](CommandTable&) {
       // The gate just inserted is the last screen record. Its slot must be checked before it is
       // used, since slots count from 1 and a smaller value means the record has no picture;
       // loaded() is then asked before the element itself is touched.
       const std::int16_t slot = Ti_ScrObj[Ti_ScrObj_LastIDX].ImageIDX;
       ASSERT_GE(slot, 1);
       EXPECT_TRUE(frmGE->imgObject.loaded(slot) && frmGE->imgObject[slot].visible());
     }},
    {"DeleteObjectConfirmation", "mnu_Project_DelObjConfirm", -1, false, nothing,
     markIs(mnu_Project_DelObjConfirm, false)},
    {"DeleteSignalConfirmation", "mnu_Project_DelSigConfirm", -1, false, nothing,
     markIs(mnu_Project_DelSigConfirm, false)},
    {"CreateSignalName", "mnu_Project_LSN_Create", -1, false, nothing,
     markIs(mnu_Project_LSN_Create, true)},
    {"CreateSignalState", "mnu_Project_LSScreate", -1, false, nothing,
     markIs(mnu_Project_LSScreate, true)},
    {"SignalNameWithObjectName", "mnu_Project_LSN_WithOdjName", -1, false, nothing,
     markIs(mnu_Project_LSN_WithOdjName, true)},
    {"SignalStateWithBits", "mnu_Project_LSSwithNbits", -1, false, nothing,
     markIs(mnu_Project_LSSwithNbits, false)},
    {"AutoConnect", "mnu_Project_AutoConnWidowSig", -1, false, nothing,
     markIs(mnu_Project_AutoConnWidowSig, true)},
    {"DataDefragmentation", "mnu_Project_DataDefrag", -1, false, nothing,
     logSays("'Data Structure Defragmentation' is completed.")},
    {"RefreshLineColour", "mnu_Simulation_Refresh", 0, false, nothing,
     markIs(mnu_Simulation_Refresh[0], true)},
    {"RefreshClockLabel", "mnu_Simulation_Refresh", 1, false, nothing,
     markIs(mnu_Simulation_Refresh[1], false)},
    {"GraphOnDemand", "mnu_Simulation_SG", 0, false, nothing, markIs(mnu_Simulation_SG[0], true)},
    {"GraphOnClock", "mnu_Simulation_SG", 1, false, nothing, markIs(mnu_Simulation_SG[1], false)},
    {"ReConfiguration", "mnu_Simulation_ReConfigOnOff", -1, false, nothing,
     markIs(mnu_Simulation_ReConfigOnOff, false)},
    {"Help", "mnu_HelpHelp", -1, false,
     [](CommandTable& t) { t.writeFile("Kelvatra.html", "<html><body>help</body></html>"); },
     [](CommandTable&) { EXPECT_TRUE(frmHelp.isLoaded()); }},
    {"About", "mnu_HelpAbout", -1, false, nothing,
     [](CommandTable&) { EXPECT_TRUE(frmAbout.isLoaded()); }},
};

TEST_P(EveryCommand, DoesWhatItIsFor) {
  const CommandCase& c = GetParam();
  c.before(*this);
  runIt(c);
  c.after(*this);
}

INSTANTIATE_TEST_SUITE_P(Commands, EveryCommand, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CommandCase>& info) {
                           // GoogleTest needs these names to be unique and made of letters, digits
                           // and underscores, so a new case must keep to that.
                           return std::string(info.param.name);
                         });

// The end of the program arrives as an exception out of the click, which would skip the after step
// of a case in kCases, so Exit has tests of its own. With nothing changed there is no save
// question.
TEST_F(CommandTable, ExitFromTheToolbarEndsTheProgram) {
  FrmGE& ge = frmGE.get();
  EXPECT_THROW(ge.toolFileMenu.raiseButtonClick(ge.toolFileMenu.buttonIndex("Exit")),
               platform::ProgramEnded);
}

TEST_F(CommandTable, ExitFromTheMenuEndsTheProgram) {
  EXPECT_THROW(frmMDI->mnu_File_Exit.raiseMenuClick(), platform::ProgramEnded);
}

TEST_F(CommandTable, F1OpensTheHelp) {
  writeFile("Kelvatra.html", "<html><body>help</body></html>");
  int f1 = platform::kKeyF1;
  // The key goes to the editor window, not to the main window that owns the menu. The help page is
  // written first so that there is a file to open.
  frmGE->raiseKeyDown(f1, 0);
  EXPECT_TRUE(frmHelp.isLoaded());
}

// A row without a handler would do nothing when clicked: only the titles of menus have none.
TEST_F(CommandTable, EveryCommandRowHasAHandler) {
  // Titles without a handler have to be listed by name, so adding such a title to the menu bar
  // means adding it here too, while pop-up submenus are recognised below by their children.
  const std::vector<std::string> captionsOnly = {
      "mnu_File",      "mnu_Edit_MsgLogs", "mnu_View",      "mnu_View_Hierarchy",
      "mnu_Project",   "mnu_Simulation",   "mnu_Window",    "mnu_Window_FileName",
      "mnu_Help",      "mnu_PM_Canvas",    "mnu_PM_Object", "mnu_PM_Signal",
      "mnu_PM_Special"};
  // A row is a submenu when another row names it as parent. Parent and caption are turned into
  // std::string, so neither may be null in the table, even for a row that has no parent.
  const auto isSubmenu = [](const CommandRow& row) {
    for (const CommandRow& other : commandTable())
      if (std::string(other.parent) == row.id) return true;
    return false;
  };
  for (const CommandRow& row : commandTable()) {
    if (std::string(row.caption) == "-") continue;
    if (std::find(captionsOnly.begin(), captionsOnly.end(), row.id) != captionsOnly.end()) continue;
    if (std::string(row.id).starts_with("mnu_PM_") && isSubmenu(row)) continue;
    EXPECT_NE(row.run, nullptr) << row.id;
  }
}

}  // namespace
}  // namespace kel::testing
