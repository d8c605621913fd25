// The headless services: timers under virtual time, scripted message boxes, file dialogs and
// pop-up menus, and the file-dialog filter text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"

namespace kel::platform {
namespace {

class ServicesTest : public ::testing::Test {
 protected:
  HeadlessScope backend;
  Form form{"frmMDI"};
  std::vector<std::string> log;
};

TEST_F(ServicesTest, TimersTickInTimeOrderUnderVirtualTimeOnlyWhileTheFormIsLoaded) {
  Timer hold(form, "TimerHold");
  Timer mdi(form, "TimerMDI");
  hold.setInterval(500);
  mdi.setInterval(200);
  hold.timer.connect([&] {
    log.push_back("hold@" + std::to_string(backend->now()));
    hold.setEnabled(false);  // one-shot, as the hold timer is used
  });
  mdi.timer.connect([&] { log.push_back("mdi@" + std::to_string(backend->now())); });

  backend->advance(1000);
  EXPECT_TRUE(log.empty());  // the form is not loaded yet

  form.load();  // counting starts now (t = 1000)
  backend->advance(650);
  EXPECT_EQ(log, (std::vector<std::string>{"mdi@1200", "mdi@1400", "hold@1500", "mdi@1600"}));

  log.clear();
  hold.setEnabled(true);  // restarts from now (1650)
  mdi.setInterval(0);     // interval 0 stops a timer
  backend->advance(10000);
  EXPECT_EQ(log, (std::vector<std::string>{"hold@2150"}));

  log.clear();
  hold.setEnabled(true);
  form.unload();  // unloading stops the form's timers
  backend->advance(10000);
  EXPECT_TRUE(log.empty());
}

TEST_F(ServicesTest, MessageBoxesTakeScriptedAnswersThenTheirDefaultButton) {
  struct Case {
    int style;
    int scripted;  // 0: none
    int expected;
  };
  const Case cases[] = {
      {kOkOnly | kIconCritical, 0, kAnsOk},
      {kYesNoCancel | kIconQuestion, 0, kAnsYes},
      {kYesNoCancel | kDefaultButton2, 0, kAnsNo},
      {kYesNoCancel | kDefaultButton3, 0, kAnsCancel},
      {kRetryCancel, 0, kAnsRetry},
      {kYesNo, kAnsNo, kAnsNo},
      {kOkCancel, kAnsCancel, kAnsCancel},
  };
  for (const auto& c : cases) {
    if (c.scripted) backend->answerNextBox(c.scripted);
    EXPECT_EQ(services().messageBox("Save changes?", c.style, " Kelvatra"), c.expected)
        << "style " << c.style;
  }
  ASSERT_EQ(backend->boxes().size(), std::size(cases));
  EXPECT_EQ(backend->boxes()[1].style, kYesNoCancel | kIconQuestion);
  EXPECT_EQ(backend->boxes()[5].answer, kAnsNo);
  EXPECT_THROW(services().endProgram(3), ProgramEnded);
  EXPECT_EQ(backend->endedWith(), 3);
}

TEST_F(ServicesTest, FileDialogIsScriptedAndCancelIsADistinctResult) {
  CommonDialog dlg(form, "CDialog");
  dlg.filter = "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|Kelvatra Files (*.tln)|*.tln|";
  dlg.filterIndex = 3;
  dlg.flags = kOfnFileMustExist;
  dlg.dialogTitle = " Open Project...";
  dlg.fileName = "old.tln";

  backend->answerNextFileDialog("/home/user/designs/adder.tln");
  EXPECT_TRUE(dlg.showOpen());
  EXPECT_EQ(dlg.fileName, "/home/user/designs/adder.tln");
  EXPECT_EQ(dlg.fileTitle, "adder.tln");
  EXPECT_EQ(dlg.filterIndex, 3);

  const FileDialogRequest& shown = backend->fileDialogs().at(0);
  EXPECT_FALSE(shown.save);
  EXPECT_EQ(shown.title, " Open Project...");
  EXPECT_EQ(shown.flags, kOfnFileMustExist);
  EXPECT_EQ(shown.fileName, "old.tln");
  EXPECT_EQ(parseFileFilter(shown.filter), (std::vector<std::pair<std::string, std::string>>{
                                               {"All Files (*.*)", "*.*"},
                                               {"Text Files (*.txt)", "*.txt"},
                                               {"Kelvatra Files (*.tln)", "*.tln"}}));

  backend->cancelNextFileDialog();
  EXPECT_FALSE(dlg.showSave());  // cancel error off: a false result
  EXPECT_EQ(dlg.fileName, "/home/user/designs/adder.tln");

  dlg.cancelError = true;  // an unscripted dialog is cancelled too
  try {
    dlg.showSave();
    ADD_FAILURE() << "no cancel error";
  } catch (const ControlError& e) {
    EXPECT_EQ(e.number, kErrCancel);
  }
  EXPECT_TRUE(backend->fileDialogs().back().save);
}

// A save dialog gives a name typed without an extension the extension of the filter entry in
// use (or the dialog's default extension); an open dialog returns the name as chosen.
struct SaveNameCase {
  bool save;
  int filterIndex;  // the entry the user had chosen (0: the preselected one, 3)
  const char* defaultExt;
  const char* typed;
  const char* returned;
};
const SaveNameCase kSaveNameCases[] = {
    {true, 0, "", "/d/counter", "/d/counter.tln"},
    {true, 2, "", "/d/counter", "/d/counter.txt"},
    {true, 1, "", "/d/counter", "/d/counter"},  // "All Files": no extension of its own
    {true, 0, "", "/d/counter.tln", "/d/counter.tln"},
    {true, 0, "", "/d/counter.v2", "/d/counter.v2"},
    {true, 0, "", "/d.x/counter", "/d.x/counter.tln"},
    {true, 1, "mem", "/d/counter", "/d/counter.mem"},
    {false, 0, "", "/d/counter", "/d/counter"},
};

TEST_F(ServicesTest, SaveDialogGivesATypedNameTheFiltersExtension) {
  for (const SaveNameCase& c : kSaveNameCases) {
    SCOPED_TRACE(c.typed);
    CommonDialog dlg(form, "CDialog");
    dlg.filter = "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|Kelvatra Files (*.tln)|*.tln|";
    dlg.filterIndex = 3;
    dlg.defaultExt = c.defaultExt;
    backend->answerNextFileDialog(c.typed, c.filterIndex);
    EXPECT_TRUE(c.save ? dlg.showSave() : dlg.showOpen());
    EXPECT_EQ(dlg.fileName, c.returned);
  }
}

TEST_F(ServicesTest, PopupMenuRunsTheScriptedItemsClickBeforeReturning) {
  MenuItem canvasMenu(form, "mnu_PM_Canvas", "Canvas");
  MenuItem editMode(canvasMenu, "mnu_PM_Canvas_EditMode", "Edit Mode");
  MenuItem select(editMode, "mnu_PM_Canvas_EditMode_Select", "Select");
  MenuItem hidden(canvasMenu, "mnu_PM_Canvas_Hidden", "Hidden");
  hidden.setVisible(false);
  select.click.connect([&] { log.push_back("Select"); });
  hidden.click.connect([&] { log.push_back("Hidden"); });

  backend->chooseNextPopupItem("mnu_PM_Canvas_EditMode_Select");
  form.popupMenu(canvasMenu, 1200, 900);
  log.push_back("after");
  backend->chooseNextPopupItem("mnu_PM_Canvas_Hidden");  // not available: nothing runs
  form.popupMenu(canvasMenu);
  EXPECT_EQ(log, (std::vector<std::string>{"Select", "after"}));
  ASSERT_EQ(backend->popups().size(), 2u);
  EXPECT_EQ(backend->popups()[0].menu, "mnu_PM_Canvas");
  EXPECT_EQ(backend->popups()[0].x, 1200);
}

// The pop-up bars of the main window are hidden and disabled in its menu bar; their items must
// still be choosable in a pop-up, by the same rule as the Qt backend: only the states of the item
// and the submenus on the way count, and each submenu gets Click as it opens.
TEST_F(ServicesTest, PopupMenuOfAHiddenDisabledBarChoosesByTheItemsOwnStates) {
  MenuItem bar(form, "mnu_PM_Signal", "mnu_PM_Signal");
  MenuItem info(bar, "mnu_PM_Signal_Info", "Signal Info");
  MenuItem names(bar, "mnu_PM_Signal_LabelSignalName", "Signal Name Label");
  MenuItem newName(names, "mnu_PM_Signal_NewLSN", "New...");
  MenuItem states(bar, "mnu_PM_Signal_LabelSignalState", "Signal State Label");
  MenuItem newState(states, "mnu_PM_Signal_NewLSS", "New...");
  MenuItem del(bar, "mnu_PM_Signal_DeleteSignal", "DELETE Signal");
  bar.setVisible(false);
  bar.setEnabled(false);
  states.setEnabled(false);
  del.setEnabled(false);
  for (MenuItem* item : {&info, &names, &newName, &states, &newState, &del})
    item->click.connect([&log = log, item] { log.push_back(item->name()); });

  struct Pick {
    MenuItem* item;
    std::vector<std::string> clicks;
  };
  const Pick picks[] = {
      {&info, {"mnu_PM_Signal_Info"}},
      {&newName, {"mnu_PM_Signal_LabelSignalName", "mnu_PM_Signal_NewLSN"}},
      {&newState, {}},  // its submenu is disabled: it cannot be opened
      {&del, {}},       // disabled
  };
  for (const Pick& pick : picks) {
    log.clear();
    backend->chooseNextPopupItem(pick.item->name());
    form.popupMenu(bar);
    EXPECT_EQ(log, pick.clicks) << pick.item->name();
    EXPECT_EQ(choosableInPopup(bar, *pick.item), !pick.clicks.empty()) << pick.item->name();
  }
  EXPECT_FALSE(info.available());  // through the menu bar it is not available
}

TEST_F(ServicesTest, DoEventsRunsPostedWorkOncePerPass) {
  int runs = 0;
  backend->post([&] {
    ++runs;
    backend->post([&] { ++runs; });  // posted during a pass: runs in the next one
  });
  DoEvents();
  EXPECT_EQ(runs, 1);
  DoEvents();
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(backend->doEventsCount(), 2);
  EXPECT_EQ(services().registryValue("HKLM\\Software\\Tools", "Path"), "");
}

TEST_F(ServicesTest, ModalWindowRunsTheScriptedUserBeforeShowReturns) {
  Form dialog("frmDialog");
  CommandButton ok(dialog, "OKButton");
  ok.click.connect([&] {
    log.push_back("OK");
    dialog.hide();
  });
  backend->atNextModal([&](Form& shown) {
    log.push_back("shown " + shown.name());
    input().clickButton(ok);
  });
  dialog.show(1);
  log.push_back("after Show");
  EXPECT_EQ(log, (std::vector<std::string>{"shown frmDialog", "OK", "after Show"}));
  EXPECT_FALSE(dialog.isShown());
}

}  // namespace
}  // namespace kel::platform
