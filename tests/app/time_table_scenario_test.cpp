// The time table as a user reaches it: the canvas pop-up's "Time Table..." on a three-level design
// with three clocks (1 "Main Clock" of period 1; 2 "Fast Clock" of period 2, used by no module but
// in the signal graph's clock list and the "Do Not Stop" list; 3 "Slow Clock" of period 5, the
// clock of the innermost module only), its list, fields, buttons and Enter key, its OK and close
// box, and the Next Clock that follows; and the close box of a module dialog after a clock change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/frm_mdi.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "editor/frm_ge.h"
#include "platform/input.h"
#include "platform/services.h"
#include "simulation/evaluation.h"
#include "simulation/evaluation_order.h"
#include "simulation/run_control.h"
#include "tests/app/canvas_scenario_fixture.h"

namespace kel::testing {
namespace {

using platform::input;

constexpr auto byName = [](const auto& info) { return std::string(info.param.name); };

constexpr int kSystemClock = 0;
constexpr int kClock = 1;
constexpr int kName = 2;
constexpr int kClockId = 3;
constexpr int kClear = 0;
constexpr int kApply = 1;
constexpr int kCreate = 0;
constexpr int kDelete = 1;
constexpr std::int16_t kFast = 2;
constexpr std::int16_t kSlow = 3;
constexpr std::int32_t kInnerModule = 3;

class TimeTable : public CanvasScenario {
 protected:
  void SetUp() override {
    CanvasScenario::SetUp();
    backend->answerNextFileDialog(KEL_TEST_DATA_DIR "/three_clocks_three_levels.tln");
    frmMDI->mnu_File_OpenProject.raiseMenuClick();
    ASSERT_EQ(globOpenProjectOK, -1);
    backend->advance(300);
    backend->clearBoxes();
  }
  // "Time Table..." from the canvas pop-up.
  FrmDialog& open() {
    backend->chooseNextPopupItem("mnu_PM_Canvas_TimeTable");
    input().clickAt(frmGE->picHW, 9000, 6000, platform::kRightButton);
    EXPECT_EQ(globDialogMode, "Canvas_TimeTable");
    EXPECT_TRUE(frmDialog.isLoaded());
    return frmDialog.get();
  }
  static std::vector<std::string> rows(const FrmDialog& w) {
    std::vector<std::string> all;
    for (int row = 0; row < w.lstTimeTable.listCount(); ++row)
      all.push_back(std::to_string(w.lstTimeTable.itemData(row)) + ": " + w.lstTimeTable.list(row));
    return all;
  }
  static void choose(FrmDialog& w, std::int32_t clock) {
    for (int row = 0; row < w.lstTimeTable.listCount(); ++row)
      if (w.lstTimeTable.itemData(row) == clock) return input().chooseItem(w.lstTimeTable, row);
    ADD_FAILURE() << "no row for clock " << clock;
  }
  // The field emptied as a user selects its text, then `keys` typed into it.
  static void type(FrmDialog& w, int field, const std::string& keys) {
    platform::TextBox& box = w.txtTTInput[field];
    input().focus(box);
    box.setSelStart(0);
    box.setSelLength(static_cast<int>(box.text().size()));
    input().typeChar(w, '\b');
    input().typeText(w, keys);
  }
  static std::vector<std::string> fields(const FrmDialog& w) {
    return {w.txtTTInput[kClockId].text(), w.txtTTInput[kSystemClock].text(),
            w.txtTTInput[kClock].text(), w.txtTTInput[kName].text()};
  }
  const platform::Headless::ShownBox& lastBox() {
    EXPECT_FALSE(backend->boxes().empty());
    return backend->boxes().back();
  }
  static void nextClock() { input().clickButton(frmGE->cmdSimul[0]); }
  static std::vector<std::int16_t> graphClocks() {
    std::vector<std::int16_t> clocks;
    for (std::int32_t at = 1; at <= T_SigGraph_Clock_cur; ++at)
      clocks.push_back(T_SigGraph_ClockIDX[at]);
    return clocks;
  }
  // The clock names the signal graph shows in its rows.
  static std::vector<std::string> graphLabels() {
    std::vector<std::string> names;
    for (std::int32_t at = 2; at <= frmGE->lblGSTimeName.ubound(); ++at)
      if (frmGE->lblGSTimeName.loaded(at) && frmGE->lblGSTimeName[at].visible())
        names.push_back(frmGE->lblGSTimeName[at].caption());
    return names;
  }
  static std::vector<std::int32_t> doNotStopClocks() {
    std::vector<std::int32_t> clocks;
    for (std::int32_t at = 1; at <= T_TriggClk.cur; ++at)
      if (T_TriggClk.isLive(at)) clocks.push_back(T_TriggClk[at].ID_T_Clock);
    return clocks;
  }
};

TEST_F(TimeTable, OpensWithTheClocksInIdOrderAndEmptyFields) {
  FrmDialog& w = open();
  EXPECT_EQ(w.caption(), " Time Table Dialog Box");
  EXPECT_EQ(w.frmTimeTable.caption(), " Time Table Manager ");
  EXPECT_EQ(w.frmTTChData.caption(), " Time Table Change Data ");
  EXPECT_EQ(rows(w), (std::vector<std::string>{"1: 1, 1, Main Clock", "2: 1, 2, Fast Clock",
                                               "3: 1, 5, Slow Clock"}));
  EXPECT_EQ(fields(w), (std::vector<std::string>{"", "", "", ""}));
  EXPECT_FALSE(w.cmdTTChData[kClear].enabled());
  EXPECT_FALSE(w.cmdTTChData[kApply].enabled());
  EXPECT_TRUE(w.cmdDeActivate[kCreate].enabled());
  EXPECT_TRUE(w.cmdDeActivate[kDelete].enabled());
  EXPECT_FALSE(w.CancelButton.visible());
  EXPECT_TRUE(w.txtTTInput[kClockId].locked());
  EXPECT_TRUE(w.txtTTInput[kSystemClock].locked());

  // Typing: digits only in "Clock:", no separators in "Clock Name:".
  choose(w, kSlow);
  type(w, kClock, "1a-2");
  EXPECT_EQ(w.txtTTInput[kClock].text(), "12");
  type(w, kName, "a|b~c");
  EXPECT_EQ(w.txtTTInput[kName].text(), "abc");
  input().clickButton(w.cmdTTChData[kClear]);
  EXPECT_EQ(fields(w), (std::vector<std::string>{"", "", "", ""}));
  EXPECT_FALSE(w.cmdTTChData[kApply].enabled());
  EXPECT_FALSE(w.cmdDeActivate[kDelete].enabled());
}

// A rename and re-time: the record, the list, the graph's clock label at once, the fields
// cleared; a name with commas is cut whole from its row, and a pasted separator is dropped.
TEST_F(TimeTable, ApplyRenamesAndRetimesAtOnce) {
  FrmDialog& w = open();
  choose(w, kSlow);
  EXPECT_EQ(fields(w), (std::vector<std::string>{"3", "1", "5", "Slow Clock"}));
  EXPECT_TRUE(w.cmdTTChData[kApply].enabled());
  type(w, kClock, "7");
  w.txtTTInput[kName].setText("");
  input().paste(w.txtTTInput[kName], "Slow, very| slow~");
  input().clickButton(w.cmdTTChData[kApply]);

  EXPECT_TRUE(backend->boxes().empty());
  EXPECT_EQ(T_Clock[kSlow].Clock, 7);
  EXPECT_EQ(T_Clock[kSlow].Naziv, "Slow, very slow");
  EXPECT_EQ(w.lstTimeTable.list(2), "1, 7, Slow, very slow");
  EXPECT_EQ(graphLabels(), (std::vector<std::string>{"Fast Clock", "Slow, very slow"}));
  EXPECT_EQ(fields(w), (std::vector<std::string>{"", "", "", ""}));
  EXPECT_EQ(globProjectChanged, -1);
  choose(w, kSlow);
  EXPECT_EQ(w.txtTTInput[kName].text(), "Slow, very slow");

  // Enter in a field applies as the button does.
  type(w, kClock, "3");
  input().key(w, 13);
  EXPECT_EQ(T_Clock[kSlow].Clock, 3);
  EXPECT_TRUE(frmDialog.isLoaded());
}

// Apply and Clear Fields empty the four fields and grey Clear Fields, Apply and Delete Clock, but
// leave the list as it stands: the clock's row stays selected (after Apply the refilled list's row
// of the applied clock), and a click on it fills the fields again.
struct EmptyingCase {
  const char* name;
  bool created;  // the clock is made by Create Clock first
  int button;
  std::vector<std::string> filled;  // the fields of the clock's row once it is clicked again
};

const EmptyingCase kEmptyingCases[] = {
    {"ApplyOnACreatedClock", true, kApply, {"4", "1", "1", "New Clock"}},
    {"ApplyOnAListedClock", false, kApply, {"2", "1", "2", "Fast Clock"}},
    {"ClearFields", false, kClear, {"2", "1", "2", "Fast Clock"}},
};

class TimeTableEmptying : public TimeTable, public ::testing::WithParamInterface<EmptyingCase> {};

TEST_P(TimeTableEmptying, KeepsTheClocksRowSelected) {
  const EmptyingCase& c = GetParam();
  FrmDialog& w = open();
  if (c.created) input().clickButton(w.cmdDeActivate[kCreate]);
  const std::int32_t clock = c.created ? 4 : kFast;
  choose(w, clock);
  const int row = w.lstTimeTable.listIndex();
  ASSERT_EQ(w.lstTimeTable.itemData(row), clock);
  input().clickButton(w.cmdTTChData[c.button]);

  EXPECT_TRUE(backend->boxes().empty());
  EXPECT_EQ(fields(w), (std::vector<std::string>{"", "", "", ""}));
  EXPECT_FALSE(w.cmdTTChData[kClear].enabled());
  EXPECT_FALSE(w.cmdTTChData[kApply].enabled());
  EXPECT_FALSE(w.cmdDeActivate[kDelete].enabled());
  EXPECT_EQ(w.lstTimeTable.listIndex(), row);
  choose(w, clock);
  EXPECT_EQ(fields(w), c.filled);
  EXPECT_TRUE(w.cmdDeActivate[kDelete].enabled());
  input().clickButton(w.OKButton);
}

INSTANTIATE_TEST_SUITE_P(Buttons, TimeTableEmptying, ::testing::ValuesIn(kEmptyingCases), byName);

struct Refusal {
  const char* name;
  std::int16_t clock;
  const char* period;
  const char* clockName;
  const char* message;
};

const Refusal kRefusals[] = {
    {"ClockEmpty", kSlow, "  ", "Slow", "'Clock' is empty. Please, fill in any other value."},
    {"ClockZero", kSlow, "0", "Slow", "'Clock' is ZERO. Please, fill in any other value."},
    {"ClockFourZeros", kSlow, "0000", "Slow", "'Clock' is ZERO. Please, fill in any other value."},
    {"PastedNegativeClock", kSlow, "-3", "Slow",
     "'Clock' is ZERO. Please, fill in any other value."},
    {"NameEmpty", kSlow, "4", "   ", "'Clock Name' is empty. Please, fill in any other value."},
    {"NameOnlySeparators", kSlow, "4", "|~|",
     "'Clock Name' is empty. Please, fill in any other "
     "value."},
    {"EmptyBeforeZeroName", kSlow, "", "", "'Clock' is empty. Please, fill in any other value."},
    {"MainClockNotOne", 1, "2", "Main", "'Clock' must be 1, for Clock ID = 1."},
    {"MainClockOneWithLeadingZero", 1, "01", "Main", "'Clock' must be 1, for Clock ID = 1."},
};

class TimeTableRefusal : public TimeTable, public ::testing::WithParamInterface<Refusal> {};

TEST_P(TimeTableRefusal, WarnsAndChangesNothingButTheChangedFlag) {
  const Refusal& c = GetParam();
  FrmDialog& w = open();
  choose(w, c.clock);
  const ClockRecord before = T_Clock[c.clock];
  w.txtTTInput[kClock].setText(c.period);
  w.txtTTInput[kName].setText(c.clockName);
  globProjectChanged = 0;
  input().clickButton(w.cmdTTChData[kApply]);

  ASSERT_EQ(backend->boxes().size(), 1u);
  EXPECT_EQ(lastBox().text, c.message);
  const std::string caption = frmMDI->caption();
  EXPECT_EQ(lastBox().title, caption.substr(caption.find_first_not_of(' ')));
  EXPECT_NE(lastBox().title.front(), ' ');
  EXPECT_EQ(lastBox().style & 0x70, platform::kIconExclamation);
  EXPECT_EQ(T_Clock[c.clock].Clock, before.Clock);
  EXPECT_EQ(T_Clock[c.clock].Naziv, before.Naziv);
  EXPECT_EQ(globProjectChanged, -1);
  EXPECT_EQ(w.txtTTInput[kClock].text(), c.period);  // the fields stay for a correction
}

INSTANTIATE_TEST_SUITE_P(Cases, TimeTableRefusal, ::testing::ValuesIn(kRefusals), byName);

struct DeleteRefusal {
  const char* name;
  std::int16_t clock;
  const char* message;
};

const DeleteRefusal kDeleteRefusals[] = {
    {"MainClockIsProtected", 1,
     "The Clock (ClockID=1) is protected. You cannot deactivate the Clock."},
    {"ClockOfADeepModuleIsInUse", kSlow,
     "The Clock is IN USE for running some Modules. You cannot deactivate the Clock.\r\n"
     "(Module: 'Inner Adder'/'Inner', ModuleIDX=3)"},
};

class TimeTableDeleteRefusal : public TimeTable,
                               public ::testing::WithParamInterface<DeleteRefusal> {};

TEST_P(TimeTableDeleteRefusal, ShowsACriticalBoxAndKeepsTheClock) {
  const DeleteRefusal& c = GetParam();
  FrmDialog& w = open();
  choose(w, c.clock);
  globProjectChanged = 0;
  input().clickButton(w.cmdDeActivate[kDelete]);
  ASSERT_EQ(backend->boxes().size(), 1u);
  EXPECT_EQ(lastBox().text, c.message);
  EXPECT_EQ(lastBox().title, "Deactivate The Clock");
  EXPECT_EQ(lastBox().style & 0x70, platform::kIconCritical);
  EXPECT_TRUE(T_Clock.isLive(c.clock));
  EXPECT_EQ(w.lstTimeTable.listCount(), 3);
  EXPECT_EQ(globProjectChanged, -1);
}

INSTANTIATE_TEST_SUITE_P(Cases, TimeTableDeleteRefusal, ::testing::ValuesIn(kDeleteRefusals),
                         byName);

// A clock only in the graph's and the "Do Not Stop" lists goes and leaves both; OK compacts the
// tables, so the slow clock becomes clock 2 in its module, the list and the graph.
TEST_F(TimeTable, DeleteLeavesTheListsAndOkRenumbers) {
  ASSERT_EQ(graphClocks(), (std::vector<std::int16_t>{kFast, kSlow}));
  ASSERT_EQ(doNotStopClocks(), (std::vector<std::int32_t>{kFast}));
  ASSERT_EQ(graphLabels(), (std::vector<std::string>{"Fast Clock", "Slow Clock"}));
  FrmDialog& w = open();
  input().clickButton(w.cmdDeActivate[kDelete]);  // no clock chosen: nothing
  EXPECT_EQ(w.lstTimeTable.listCount(), 3);
  choose(w, kFast);
  input().clickButton(w.cmdDeActivate[kDelete]);
  EXPECT_TRUE(backend->boxes().empty());
  EXPECT_FALSE(T_Clock.isLive(kFast));
  EXPECT_EQ(rows(w), (std::vector<std::string>{"1: 1, 1, Main Clock", "3: 1, 5, Slow Clock"}));
  EXPECT_EQ(fields(w), (std::vector<std::string>{"", "", "", ""}));
  EXPECT_EQ(graphClocks(), (std::vector<std::int16_t>{kSlow}));
  EXPECT_EQ(graphLabels(), (std::vector<std::string>{"Slow Clock"}));
  EXPECT_TRUE(doNotStopClocks().empty());

  globSimulPrepared = 1;
  input().clickButton(w.OKButton);
  EXPECT_FALSE(frmDialog.isLoaded());
  EXPECT_EQ(globSimulPrepared, -1);
  EXPECT_EQ(T_Clock.cur, 2);
  EXPECT_EQ(T_Clock[2].Naziv, "Slow Clock");
  EXPECT_EQ(T_Module[kInnerModule].ID_T_Clock, 2);
  EXPECT_EQ(graphClocks(), (std::vector<std::int16_t>{2}));
  EXPECT_EQ(open().lstTimeTable.list(1), "1, 5, Slow Clock");
  EXPECT_EQ(T_Clock[1].DlgSnapshot, "1,1,Main Clock,True");
}

// Create takes the last freed ID, fills the fields with the new clock; a full table disables
// Create, a delete enables it again.
TEST_F(TimeTable, CreateFillsTheTableAndReusesFreedIds) {
  FrmDialog& w = open();
  input().clickButton(w.cmdDeActivate[kCreate]);
  EXPECT_EQ(T_Clock[4].Naziv, "New Clock");
  EXPECT_EQ(T_Clock[4].Clock, 1);
  EXPECT_EQ(fields(w), (std::vector<std::string>{"4", "1", "1", "New Clock"}));
  while (w.cmdDeActivate[kCreate].enabled()) input().clickButton(w.cmdDeActivate[kCreate]);
  EXPECT_EQ(w.lstTimeTable.listCount(), 32);
  EXPECT_TRUE(backend->boxes().empty());

  for (const std::int16_t clock : {std::int16_t{9}, std::int16_t{kFast}}) {
    choose(w, clock);
    input().clickButton(w.cmdDeActivate[kDelete]);
  }
  EXPECT_TRUE(w.cmdDeActivate[kCreate].enabled());
  input().clickButton(w.cmdDeActivate[kCreate]);
  EXPECT_EQ(w.txtTTInput[kClockId].text(), "2");
  EXPECT_EQ(T_Clock[2].Naziv, "New Clock");

  // A full table reached anyway: the selection and fields cleared, no message.
  input().clickButton(w.cmdDeActivate[kCreate]);
  ASSERT_EQ(w.lstTimeTable.listCount(), 32);
  w.cmdDeActivate[kCreate].setEnabled(true);
  choose(w, 5);
  w.cmdDeActivate[kCreate].raiseClick();
  EXPECT_EQ(w.lstTimeTable.listIndex(), -1);
  EXPECT_EQ(fields(w), (std::vector<std::string>{"", "", "", ""}));
  EXPECT_FALSE(w.cmdDeActivate[kCreate].enabled());
  EXPECT_TRUE(backend->boxes().empty());
}

// Away from time 0 a row still fills the fields, but neither Apply nor Enter changes a clock.
TEST_F(TimeTable, AwayFromTimeZeroNothingApplies) {
  nextClock();
  ASSERT_GT(SysClock_NumOfClk, 0);
  FrmDialog& w = open();
  choose(w, kSlow);
  EXPECT_EQ(fields(w), (std::vector<std::string>{"3", "1", "5", "Slow Clock"}));
  EXPECT_FALSE(w.cmdTTChData[kApply].enabled());
  type(w, kClock, "2");
  input().key(w, 13);
  input().clickButton(w.cmdTTChData[kApply]);
  EXPECT_EQ(T_Clock[kSlow].Clock, 5);
  EXPECT_TRUE(backend->boxes().empty());
}

// The slow clock re-timed from 5 to 2: whichever way the dialog closes, the next Next Clocks run
// the innermost module on the new period.
class TimeTableClosing : public TimeTable, public ::testing::WithParamInterface<bool> {};

TEST_P(TimeTableClosing, NextClockRunsOnTheNewPeriod) {
  const bool closeBox = GetParam();
  FrmDialog& w = open();
  choose(w, kSlow);
  type(w, kClock, "2");
  input().clickButton(w.cmdTTChData[kApply]);
  if (closeBox) {
    input().closeForm(w);
  } else {
    input().clickButton(w.OKButton);
  }
  ASSERT_FALSE(frmDialog.isLoaded());
  nextClock();
  nextClock();
  ASSERT_EQ(SysClock_NumOfClk, 2);
  EXPECT_EQ(T_Clock[kSlow].Ts_Rise_edge, 1);
  // The innermost module's objects are evaluated at the new period's edge.
  bool slowEntryActive = false;
  for (std::int32_t entry = 1; entry <= Ts_NTV_cur; ++entry) {
    EXPECT_NE(Ts_NTV[entry].Clock, 5);
    if (Ts_NTV[entry].Clock == 2 && Ts_NTV[entry].Active == -1) slowEntryActive = true;
  }
  EXPECT_TRUE(slowEntryActive);
}

INSTANTIATE_TEST_SUITE_P(Closings, TimeTableClosing, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "CloseBox" : "OK"; });

// A module's clock changed while its properties dialog is open (as "Set Selected Clock" does),
// then the close box: the preparation runs the module on its new clock.
TEST_F(TimeTable, ModuleDialogCloseBoxPreparesTheModulesNewClock) {
  constexpr std::int32_t kHalfAdderModule = 2;
  constexpr std::int16_t kHalfAdderPicture = 1;
  backend->chooseNextPopupItem("mnu_PM_Object_Properties");
  // One call: the press may unload the control (its pop-up deletes it).
  input().clickAt(frmGE->imgObject[kHalfAdderPicture], 100, 100, platform::kRightButton);
  ASSERT_EQ(globDialogMode, "Canvas_SubModuleProp");
  T_Module[kHalfAdderModule].ID_T_Clock = kFast;
  input().closeForm(frmDialog.get());
  ASSERT_FALSE(frmDialog.isLoaded());
  bool fastEntry = false;
  for (std::int32_t entry = 1; entry <= Ts_NTV_cur; ++entry)
    fastEntry = fastEntry || Ts_NTV[entry].Clock == 2;
  EXPECT_TRUE(fastEntry);
}

}  // namespace
}  // namespace kel::testing
