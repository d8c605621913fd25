// The module clocks as a user reaches them on a three-level design with three clocks (main module,
// the Half Adder inside it and the Inner Adder inside that): "Module Clocks Review..." on the
// canvas with its rows, lists and tick marks, and "Set Selected Clock" of the module dialogs with
// the records, the fields, Cancel and Next Clock that follow.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "editor/frm_ge.h"
#include "platform/input.h"
#include "simulation/evaluation.h"
#include "simulation/evaluation_order.h"
#include "simulation/run_control.h"
#include "tests/app/canvas_scenario_fixture.h"

namespace kel::testing {
namespace {

using platform::input;

constexpr auto byName = [](const auto& info) { return std::string(info.param.name); };

// The design: clocks 1 "Main Clock" (1), 2 "Twin Clock" (2), 3 "Slow Clock" (15), every module on
// clock 1; the Half Adder's symbol is picture 1 of the main screen, the Inner Adder's picture 3 of
// the Half Adder's screen.
constexpr std::int32_t kHalfAdder = 2;
constexpr std::int32_t kInnerAdder = 3;
constexpr std::int16_t kHalfAdderPicture = 1;
constexpr std::int16_t kInnerAdderPicture = 3;
constexpr double kFreeX = 9000;
constexpr double kFreeY = 6000;

class ModuleClocks : public CanvasScenario {
 protected:
  void SetUp() override {
    CanvasScenario::SetUp();
    openDesign(KEL_TEST_DATA_DIR "/hierarchy_three_levels_three_clocks.tln");
  }
  FrmGE& ge() { return *frmGE; }
  FrmDialog& openReview() {
    rightPressChoosing(ge().picHW, kFreeX, kFreeY, "mnu_PM_Canvas_ModuleClocksReview");
    EXPECT_EQ(globDialogMode, "Canvas_ModuleClocksReview");
    return frmDialog.get();
  }
  // The Half Adder's properties from its symbol on the main screen.
  FrmDialog& openHalfAdder() {
    rightPressChoosing(ge().imgObject[kHalfAdderPicture], 100, 100, "mnu_PM_Object_Properties");
    EXPECT_EQ(globDialogMode, "Canvas_SubModuleProp");
    return frmDialog.get();
  }
  // Chooses clock `clock` in the dialog's clock list and presses "Set Selected Clock".
  static void setClock(FrmDialog& window, std::int32_t clock) {
    for (int row = 0; row < window.lstTimeTableMM.listCount(); ++row)
      if (window.lstTimeTableMM.itemData(row) == clock)
        input().chooseItem(window.lstTimeTableMM, row);
    input().clickButton(window.cmdSetClockMM);
  }
  static std::vector<std::int16_t> moduleClocks() {
    return {T_Module[1].ID_T_Clock, T_Module[kHalfAdder].ID_T_Clock,
            T_Module[kInnerAdder].ID_T_Clock};
  }
  static std::vector<std::string> fields(const FrmDialog& window) {
    std::vector<std::string> texts;
    for (int field = 0; field <= 3; ++field) texts.push_back(window.txtMMClock[field].text());
    return texts;
  }
  static bool allBold(const FrmDialog& window) {
    for (int field = 0; field <= 3; ++field)
      if (!window.txtMMClock[field].font().bold) return false;
    return true;
  }
  static std::vector<std::string> items(const platform::ComboBox& list) {
    std::vector<std::string> texts;
    for (int item = 0; item < list.listCount(); ++item) texts.push_back(list.list(item));
    return texts;
  }
};

// ---- The review ----

// A mark of a row: where it stands and whether it shows.
struct Mark {
  double left;
  bool shown;
  bool operator==(const Mark&) const = default;
};

struct ReviewCase {
  const char* name;
  std::vector<std::int16_t> moduleClocks;            // main module, Half Adder, Inner Adder
  std::int16_t slowPeriod;                           // clock 3's period
  std::vector<std::string> periods;                  // txtMCRClock of each row
  std::vector<std::vector<std::string>> modules;     // cmbModules of each row
  std::vector<std::vector<std::string>> subModules;  // cmbSubModules of each row
  std::string axisEnd;
  std::vector<std::vector<Mark>> marks;  // each row's loaded marks (a first mark hidden: {})
};

void PrintTo(const ReviewCase& c, std::ostream* out) { *out << c.name; }

class Review : public ModuleClocks, public ::testing::WithParamInterface<ReviewCase> {};

std::vector<Mark> every(double step, int count, double hiddenPast = 6240) {
  std::vector<Mark> marks;
  for (int j = 1; j <= count; ++j)
    marks.push_back({3120 + j * step, 3120 + j * step <= hiddenPast});
  return marks;
}

TEST_P(Review, RowsListsAndMarks) {
  const ReviewCase& c = GetParam();
  for (std::int32_t module = 1; module <= 3; ++module)
    T_Module[module].ID_T_Clock = c.moduleClocks[static_cast<std::size_t>(module - 1)];
  T_Clock[3].Clock = c.slowPeriod;
  FrmDialog& window = openReview();
  const int rows = static_cast<int>(c.periods.size());
  EXPECT_EQ(window.height(), 1615 + (rows - 1) * 270);
  EXPECT_FALSE(window.txtMCRClock.loaded(rows));
  EXPECT_EQ(window.lblPom[34].caption(), c.axisEnd);
  for (int row = 0; row < rows; ++row) {
    SCOPED_TRACE(row);
    const std::size_t r = static_cast<std::size_t>(row);
    EXPECT_EQ(window.txtMCRClock[row].text(), c.periods[r]);
    EXPECT_EQ(window.txtMCRClock[row].top(), 600 + row * 270);
    EXPECT_EQ(items(window.cmbModules[row]), c.modules[r]);
    EXPECT_EQ(items(window.cmbSubModules[row]), c.subModules[r]);
    EXPECT_EQ(window.MCR_X[row].y1(), 885 + row * 270);
    if (c.marks[r].empty()) {
      EXPECT_FALSE(window.shpMCRClkPick[row * 200].visible());
      EXPECT_FALSE(window.shpMCRClkPick.loaded(row * 200 + 1));
      continue;
    }
    std::vector<Mark> marks;
    for (int j = 0; window.shpMCRClkPick.loaded(row * 200 + j); ++j) {
      const platform::Shape& mark = window.shpMCRClkPick[row * 200 + j];
      EXPECT_EQ(mark.top(), 660 + row * 270);
      marks.push_back({mark.left(), mark.visible()});
    }
    EXPECT_EQ(marks, c.marks[r]);
  }
  EXPECT_EQ(window.MCR_Y[1].y2(), 885 + (rows - 1) * 270);
  // The main module is chosen in the first row: it lists no sub-modules.
  EXPECT_EQ(window.cmbModules[0].text(), "Main");
  input().clickButton(window.OKButton);
  EXPECT_FALSE(frmDialog.isLoaded());
}

INSTANTIATE_TEST_SUITE_P(
    Designs, Review,
    ::testing::Values(
        ReviewCase{"AllOnTheMainClock",
                   {1, 1, 1},
                   15,
                   {"1"},
                   {{"Half Adder", "Main"}},
                   {{}},
                   "2",
                   {every(1500, 2)}},
        // k 2: the axis covers 15 units at double spacing; the fast row's marks past it hide.
        ReviewCase{"PeriodsOneAndFifteen",
                   {1, 3, 3},
                   15,
                   {"1", "15"},
                   {{"Main"}, {"Half Adder"}},
                   {{}, {"Inner Adder"}},
                   "15",
                   {every(200, 30), every(3000, 2)}},
        ReviewCase{"SlowerThanTwentyTimesGetsNoMarks",
                   {1, 3, 1},
                   25,
                   {"1", "25"},
                   {{"Main"}, {"Half Adder"}},
                   {{}, {}},
                   "2",
                   {every(1500, 2), {}}},
        // A clock used only deeper in the hierarchy: a row without modules.
        ReviewCase{"ClockOfADeeperModuleOnly",
                   {1, 1, 2},
                   15,
                   {"1", "2"},
                   {{"Half Adder", "Main"}, {}},
                   {{}, {}},
                   "4",
                   {every(750, 4), every(1500, 2)}},
        // A damaged period 0 counts as 1 on the axis.
        ReviewCase{"PeriodZeroCountsAsOne",
                   {1, 3, 3},
                   0,
                   {"1", "0"},
                   {{"Main"}, {"Half Adder"}},
                   {{}, {"Inner Adder"}},
                   "2",
                   {every(1500, 2), every(1500, 2)}}),
    byName);

// Project > Add Module With Ports leaves its hold timer to bring the editor back. A right press on
// the Half Adder before the timer's tick finds the editor closed to the user and opens nothing
// (its properties' OK would act on a screen the tick let the user change); after the tick the
// same press opens them. While they are open the main window's Project menu is closed too.
TEST_F(ModuleClocks, PropertiesWaitForTheHoldAfterAFileCommand) {
  backend->answerNextFileDialog(KEL_TEST_DATA_DIR "/showcase_half_adder.tln");
  input().clickMenu(frmMDI->mnu_Project_AddModuleWPorts);
  ASSERT_TRUE(ge().TimerHold.isEnabled());
  EXPECT_FALSE(ge().enabled());
  backend->chooseNextPopupItem("mnu_PM_Object_Properties");
  input().clickAt(ge().imgObject[kHalfAdderPicture], 100, 100, platform::kRightButton);
  EXPECT_EQ(globDialogMode, "");
  backend->advance(300);
  EXPECT_TRUE(ge().enabled());
  FrmDialog& window = openHalfAdder();
  EXPECT_FALSE(ge().enabled());
  EXPECT_FALSE(frmMDI->mnu_Project_AddModuleWPorts.available());
  input().clickButton(window.OKButton);
  EXPECT_TRUE(ge().enabled());
  for (const auto& box : backend->boxes())
    EXPECT_EQ(box.style & platform::kIconCritical, 0) << box.text;
}

TEST_F(ModuleClocks, ReviewChoosingTheHalfAdderListsItsSubModulesOnTheSameClock) {
  FrmDialog& window = openReview();
  input().chooseItem(window.cmbModules[0], 0);
  EXPECT_EQ(window.cmbModules[0].text(), "Half Adder");
  EXPECT_EQ(items(window.cmbSubModules[0]), std::vector<std::string>{"Inner Adder"});
  EXPECT_EQ(window.cmbSubModules[0].text(), "Inner Adder");
}

// The rows loaded at one opening vanish with the window: the next opening starts from row 0.
TEST_F(ModuleClocks, ReviewRowsVanishWithTheWindow) {
  T_Module[kHalfAdder].ID_T_Clock = 2;
  T_Module[kInnerAdder].ID_T_Clock = 3;
  input().clickButton(openReview().OKButton);
  T_Module[kHalfAdder].ID_T_Clock = 1;
  T_Module[kInnerAdder].ID_T_Clock = 1;
  FrmDialog& window = openReview();
  EXPECT_FALSE(window.txtMCRClock.loaded(1));
  EXPECT_FALSE(window.shpMCRClkPick.loaded(200));
  EXPECT_EQ(window.MCR_Y[1].y2(), 885);
  EXPECT_EQ(window.height(), 1615);
  EXPECT_EQ(window.frmModuleClocks.height(), 1060);
}

// Many clocks in use: 29 to 31 lift the window by a row for each clock above 28; 32 load 31 rows
// and put the window at Top 180.
TEST_F(ModuleClocks, ReviewOfManyClocks) {
  T_Module[kHalfAdder].ID_T_Clock = 2;
  T_Module[kInnerAdder].ID_T_Clock = 3;
  for (std::int16_t clock = 4; clock <= 32; ++clock) {
    ASSERT_TRUE(T_Clock_Insert(clock, "Clock " + std::to_string(clock), 1));
    ASSERT_TRUE(T_Module_Insert("M" + std::to_string(clock), 1, 1, 0, 1, "", 0, 100, ""));
  }
  // Module m (4 to 32) runs on clock m when m is at most `inUse`, else on the main clock.
  const auto useClocks = [](std::int16_t inUse) {
    for (std::int16_t module = 4; module <= 32; ++module)
      T_Module[module].ID_T_Clock = module <= inUse ? module : 1;
  };
  useClocks(28);
  const platform::Twips standardTop = openReview().top();
  for (std::int16_t inUse = 29; inUse <= 31; ++inUse) {
    input().clickButton(frmDialog->OKButton);
    useClocks(inUse);
    EXPECT_EQ(openReview().top(), standardTop - (inUse - 28) * 270) << inUse;
  }
  input().clickButton(frmDialog->OKButton);
  useClocks(32);
  FrmDialog& window = openReview();
  EXPECT_TRUE(window.txtMCRClock.loaded(31));
  EXPECT_FALSE(window.txtMCRClock.loaded(32));
  EXPECT_EQ(window.top(), 180);
  EXPECT_EQ(window.height(), 1615 + 31 * 270);
  EXPECT_EQ(window.txtMCRClock[31].text(), "32");
  EXPECT_EQ(items(window.cmbModules[31]), std::vector<std::string>{"M32"});
  // Periods up to 20 (the smallest is 1) are drawn; k is 2, the axis ends at 20.
  EXPECT_EQ(window.lblPom[34].caption(), "20");
  EXPECT_TRUE(window.shpMCRClkPick[19 * 200].visible());
  EXPECT_FALSE(window.shpMCRClkPick[20 * 200].visible());
}

// ---- Set Selected Clock ----

TEST_F(ModuleClocks, DirectChildTakesTheClockWithItsNestedModules) {
  FrmDialog& window = openHalfAdder();
  ASSERT_TRUE(window.frmClockMM.visible());
  ASSERT_TRUE(window.cmdSetClockMM.enabled());
  EXPECT_FALSE(allBold(window));
  globProjectChanged = 0;
  setClock(window, 3);
  EXPECT_EQ(moduleClocks(), (std::vector<std::int16_t>{1, 3, 3}));
  EXPECT_EQ(fields(window), (std::vector<std::string>{"3", "Slow Clock", "1", "15"}));
  EXPECT_TRUE(allBold(window));
  EXPECT_EQ(globProjectChanged, -1);
}

TEST_F(ModuleClocks, MainModuleTakesTheClockAlone) {
  rightPressChoosing(ge().picHW, kFreeX, kFreeY, "mnu_PM_Canvas_MainModule");
  FrmDialog& window = frmDialog.get();
  ASSERT_EQ(globDialogMode, "Canvas_MainModule");
  setClock(window, 2);
  EXPECT_EQ(moduleClocks(), (std::vector<std::int16_t>{2, 1, 1}));
  EXPECT_TRUE(allBold(window));
}

// The same clock again changes nothing that the fields show; no list row chosen does nothing
// but mark the project changed.
TEST_F(ModuleClocks, SameClockOrNoRowLeavesTheFieldsPlain) {
  FrmDialog& window = openHalfAdder();
  globProjectChanged = 0;
  input().clickButton(window.cmdSetClockMM);
  EXPECT_EQ(globProjectChanged, -1);
  EXPECT_EQ(fields(window), (std::vector<std::string>{"1", "Main Clock", "1", "1"}));
  setClock(window, 1);
  EXPECT_EQ(moduleClocks(), (std::vector<std::int16_t>{1, 1, 1}));
  EXPECT_FALSE(allBold(window));
}

// Away from time 0 the button is disabled, and refuses by itself: nothing changes, not even the
// changed flag.
TEST_F(ModuleClocks, AwayFromTimeZeroNothingChanges) {
  SysClock_NumOfClk = 4;
  FrmDialog& window = openHalfAdder();
  EXPECT_FALSE(window.cmdSetClockMM.enabled());
  globProjectChanged = 0;
  input().chooseItem(window.lstTimeTableMM, 2);
  window.cmdSetClockMM_Click();
  EXPECT_EQ(moduleClocks(), (std::vector<std::int16_t>{1, 1, 1}));
  EXPECT_EQ(globProjectChanged, 0);
  EXPECT_FALSE(allBold(window));
}

// The Inner Adder's dialog hides the clock frame (its parent is not the main module); the
// handler, should it run there, changes that module alone.
TEST_F(ModuleClocks, DeeperModuleTakesTheClockAlone) {
  rightPressChoosing(ge().imgObject[kHalfAdderPicture], 100, 100, "mnu_PM_Object_ChgScrINTO");
  ASSERT_EQ(Screen_ID_show, kHalfAdder);
  rightPressChoosing(ge().imgObject[kInnerAdderPicture], 100, 100, "mnu_PM_Object_Properties");
  FrmDialog& window = frmDialog.get();
  ASSERT_EQ(globMMModuleIDX, kInnerAdder);
  EXPECT_FALSE(window.frmClockMM.visible());
  input().chooseItem(window.lstTimeTableMM, 1);
  window.cmdSetClockMM_Click();
  EXPECT_EQ(moduleClocks(), (std::vector<std::int16_t>{1, 1, 2}));
}

// Cancel after a clock change asks for the preparation; the next clocks run the Half Adder's
// objects on the new period only.
TEST_F(ModuleClocks, CancelAfterAChangePreparesAndNextClockFollowsTheNewPeriod) {
  FrmDialog& window = openHalfAdder();
  setClock(window, 2);
  globSimulPrepared = 1;
  input().clickButton(window.CancelButton);
  EXPECT_FALSE(frmDialog.isLoaded());
  EXPECT_EQ(globSimulPrepared, -1);
  ASSERT_GT(Ts_NTV_cur, 0);
  for (std::int32_t entry = 1; entry <= Ts_NTV_cur; ++entry) EXPECT_EQ(Ts_NTV[entry].Clock, 2);
  for (std::int32_t time = 1; time <= 4; ++time) {
    input().clickButton(ge().cmdSimul[0]);
    ASSERT_EQ(SysClock_NumOfClk, time);
    for (std::int32_t entry = 1; entry <= Ts_NTV_cur; ++entry)
      EXPECT_EQ(Ts_NTV[entry].Active, time % 2 == 0 ? -1 : 0) << "time " << time;
  }
}

// Cancel without a change asks for no preparation.
TEST_F(ModuleClocks, CancelWithoutAChangeDoesNotPrepare) {
  FrmDialog& window = openHalfAdder();
  setClock(window, 1);
  globSimulPrepared = 1;
  input().clickButton(window.CancelButton);
  EXPECT_NE(globSimulPrepared, -1);
}

}  // namespace
}  // namespace kel::testing
