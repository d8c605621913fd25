// The simulation strip of the editor window driven as a user drives it: the toolbar's Reset,
// Stop and the two managers, Next Clock with the "Do Not Stop Simulation" clocks, the time label
// and its go-to box; and, on the counter of tests/data, what the user sees at every yield of a
// loop (label, dots, graph, line colours, the locked window) and a run ended by a trigger.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "app/frm_mdi.h"
#include "commands/simulation_strip.h"
#include "commands/submodule_add.h"
#include "core/design_generation.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "editor/editor_modes.h"
#include "editor/frm_ge.h"
#include "editor/hold_timer.h"
#include "files/module_import.h"
#include "files/project_writer.h"
#include "platform/input.h"
#include "simulation/evaluation.h"
#include "simulation/history_ring.h"
#include "simulation/preparation.h"
#include "simulation/run_control.h"
#include "simulation/tick_schedule.h"
#include "simview/signal_graph_drawing.h"
#include "simview/simulation_clock.h"
#include "tests/app/canvas_scenario_fixture.h"
#include "tests/common/failure_boxes.h"
#include "tests/common/large_project.h"

namespace kel::testing {
namespace {

class SimulationStrip : public CanvasScenario {
 protected:
  // The clocks of the project become exactly `periods` (clock k has period periods[k-1]).
  static void useClocks(const std::vector<std::int16_t>& periods) {
    for (std::int32_t c = 1; c <= T_Clock_cur; ++c) T_Clock[c].VEntry = 0;
    std::int16_t c = 0;
    for (std::int16_t period : periods) {
      ClockRecord& clock = T_Clock[++c];
      clock.Clock = period;
      clock.Naziv = "Clk" + std::to_string(period);
      clock.ID_T_SysClock = 1;
      clock.VEntry = -1;
    }
    T_Clock_cur = c;
    T_Clock_FreeCnt = 0;
    T_Clock_FreeIDX.clear();
  }
  // The "Do Not Stop Simulation" list: `clocks`, then `freed` free records.
  static void doNotStopAt(const std::vector<std::int32_t>& clocks, std::int32_t freed) {
    std::int32_t t = 0;
    for (std::int32_t clock : clocks) {
      T_TriggClk[++t].ID_T_Clock = clock;
      T_TriggClk[t].VEntry = -1;
    }
    for (std::int32_t f = 0; f < freed; ++f) T_TriggClk[++t].VEntry = 0;
    T_TriggClk_cur = t;
    T_TriggClk_FreeCnt = freed;
  }
  static void clickToolbar(int button) {
    platform::input().clickToolButton(frmGE->toolSimul, button);
  }
  static void clickNextClock() { platform::input().clickButton(frmGE->cmdSimul[0]); }
  static std::string timeLabel() { return frmGE->lblToolbar[1].caption(); }

  // Clicks Next Clock (button 0) or Run (1) as a user who clicks Stop once the loop has yielded
  // three times without the time moving (a loop that spins never ends by itself). Returns
  // whether the user had to stop it.
  bool clickStoppingWhenStuck(int button) {
    const int generation = ++stuckWatch;
    int still = 0;
    bool stopped = false;
    std::int32_t last = SysClock_NumOfClk;
    std::function<void()> watch = [&, generation] {
      if (generation != stuckWatch || globSimulControlsEnabled != 0) return;
      if (SysClock_NumOfClk == last && ++still == 3) {
        stopped = true;
        clickToolbar(9);
      }
      last = SysClock_NumOfClk;
      backend->post(watch);
    };
    backend->post(watch);
    platform::input().clickButton(frmGE->cmdSimul[button]);
    ++stuckWatch;  // a watch still posted stays quiet
    return stopped;
  }
  // The loop gave the window back: the strip, the menus and the Run button as before the click.
  static void expectControlsGivenBack() {
    EXPECT_EQ(globSimulControlsEnabled, -1);
    EXPECT_TRUE(frmGE->cmdSimul[0].enabled());
    EXPECT_TRUE(frmGE->cmdSimul[1].visible());
    EXPECT_FALSE(frmGE->picRunSimul[1].visible());
    for (platform::MenuItem* menu : frmMDI->topMenus()) EXPECT_TRUE(menu->enabled());
  }
  // How often `code` stands in the simulation log.
  static int simulLogCount(const std::string& code) {
    int count = 0;
    for (std::size_t at = globLogSimul.find(code); at != std::string::npos;
         at = globLogSimul.find(code, at + 1))
      ++count;
    return count;
  }

  // The showcase counter as saved at time `time` (the counters line's third field), opened.
  void openShowcaseAt(std::int32_t time) {
    std::string text = fileBytes(KEL_TEST_DATA_DIR "/showcase_counter.tln");
    const std::string counters = "\r\n1|1|0|0|";
    ASSERT_NE(text.find(counters), std::string::npos);
    text.replace(text.find(counters), counters.size(), "\r\n1|1|" + std::to_string(time) + "|0|");
    writeFile("late.tln", text);
    openDesign((folder / "late.tln").string());
    ASSERT_EQ(SysClock_NumOfClk, time);
  }

  int stuckWatch = 0;
};

struct NextClockCase {
  const char* name;
  std::vector<std::int32_t> doNotStop;
  std::int32_t freedRecords;
  std::int32_t stopsAt;
};

class NextClockStops : public SimulationStrip,
                       public ::testing::WithParamInterface<NextClockCase> {};

// Clocks of periods 1, 2 and 3 from time 0.
TEST_P(NextClockStops, AtTheFirstEdgeOfAWatchedClock) {
  useClocks({1, 2, 3});
  doNotStopAt(GetParam().doNotStop, GetParam().freedRecords);
  clickNextClock();
  EXPECT_EQ(SysClock_NumOfClk, GetParam().stopsAt);
  EXPECT_EQ(timeLabel(), std::to_string(GetParam().stopsAt));
  EXPECT_EQ(globSimulControlsEnabled, -1);
  EXPECT_TRUE(frmGE->cmdSimul[0].enabled());
}

const NextClockCase kNextClockCases[] = {
    {"NoListStopsAtTheFirstEdge", {}, 0, 1},
    {"ListedClocksArePassed", {1, 2}, 0, 3},
    {"ListCoveringEveryClockIsIgnored", {1, 2, 3}, 0, 1},
    {"FreedListRecordsCountTowardsCovering", {1, 2}, 1, 1},
};
INSTANTIATE_TEST_SUITE_P(Cases, NextClockStops, ::testing::ValuesIn(kNextClockCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SimulationStrip, ResetReturnsToTimeZeroAndTheLabelFollows) {
  useClocks({1, 2, 3});
  doNotStopAt({1, 2}, 0);
  clickNextClock();
  ASSERT_EQ(timeLabel(), "3");
  frmGE->txtSimul[0].setVisible(true);
  frmGE->txtSimul[1].setText("7");
  clickToolbar(1);
  EXPECT_EQ(SysClock_NumOfClk, 0);
  EXPECT_EQ(timeLabel(), "0");
  EXPECT_FALSE(frmGE->txtSimul[0].visible());
  EXPECT_EQ(frmGE->txtSimul[1].text(), "");
}

TEST_F(SimulationStrip, StopWhileIdleOnlySetsTheFlagWhichNextClockClears) {
  clickToolbar(9);
  EXPECT_EQ(globStopSimulation, -1);
  useClocks({2});
  clickNextClock();
  EXPECT_EQ(globStopSimulation, 0);
  EXPECT_EQ(SysClock_NumOfClk, 2);
}

// A run stopped during its first yield ends after that pass and restores the strip.
struct RunStopCase {
  const char* name;
  bool byPicture;  // else toolbar button 9
};

class RunStops : public SimulationStrip, public ::testing::WithParamInterface<RunStopCase> {};

TEST_P(RunStops, AfterThePassInWhichTheStopArrives) {
  useClocks({1});
  const std::int32_t pass = fn_Simul_BrPetljiRunSimul(T_Signal.live()) + 1;
  bool sawStopPicture = false;
  bool restoredAtOnce = false;  // the Stop picture gives the Run button back during the yield
  backend->post([&] {
    sawStopPicture = frmGE->picRunSimul[1].visible() && !frmGE->cmdSimul[1].visible();
    if (GetParam().byPicture)
      platform::input().clickAt(frmGE->picRunSimul[1], 30, 30);
    else
      clickToolbar(9);
    restoredAtOnce = frmGE->cmdSimul[1].visible() && !frmGE->picRunSimul[1].visible();
  });
  platform::input().clickButton(frmGE->cmdSimul[1]);
  EXPECT_TRUE(sawStopPicture);
  EXPECT_EQ(restoredAtOnce, GetParam().byPicture);
  EXPECT_EQ(SysClock_NumOfClk, pass);
  EXPECT_EQ(timeLabel(), std::to_string(pass));
  EXPECT_FALSE(frmGE->picRunSimul[1].visible());
  EXPECT_TRUE(frmGE->cmdSimul[1].visible());
  EXPECT_EQ(globSimulControlsEnabled, -1);
}

const RunStopCase kRunStopCases[] = {{"StopPicture", true}, {"ToolbarStop", false}};
INSTANTIATE_TEST_SUITE_P(Cases, RunStops, ::testing::ValuesIn(kRunStopCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The close box pressed while Next Clock waits for a far-off edge: the loop ends without
// touching the unloaded editor window.
TEST_F(SimulationStrip, CloseBoxDuringNextClockEndsTheLoop) {
  useClocks({1, 30000});
  doNotStopAt({1}, 0);
  backend->post([this] { frmMDI->unload(platform::kUnloadFormControlMenu); });
  clickNextClock();
  EXPECT_EQ(globAppClosing, -1);
  EXPECT_FALSE(frmGE.isLoaded());
  EXPECT_LT(SysClock_NumOfClk, 30000);
}

// The main window's close box pressed during Run (or during Next Clock waiting for a far-off
// edge) on the counter of tests/data: the question of the moved time answered No closes the
// program at once, and the loop touches no window after the yield; Cancel keeps the run going
// until Stop. The editor window offers no close command of its own: the window
// manager's close of it leaves the run and the window as they were.
struct CloseDuringRunCase {
  const char* name;
  bool editorOnly;  // the close asked of the editor window instead of the main window
  int answer;       // the answer to "Close Application"
  bool closes;
  bool nextClock = false;  // during Next Clock waiting for a far-off edge instead of Run
};

class CloseDuringRun : public SimulationStrip,
                       public ::testing::WithParamInterface<CloseDuringRunCase> {};

TEST_P(CloseDuringRun, EndsOrKeepsTheRunSafely) {
  const CloseDuringRunCase& c = GetParam();
  openShowcase();  // a design whose simulated time the close asks about
  backend->post([&] {
    if (c.editorOnly) {
      EXPECT_FALSE(platform::input().closeForm(*frmGE));
    } else {
      backend->answerNextBox(c.answer);
      frmMDI->unload(platform::kUnloadFormControlMenu);
    }
    // A run that goes on is stopped at its next yield.
    if (!c.closes) backend->post([this] { clickToolbar(9); });
  });
  if (c.nextClock) {
    useClocks({1, 30000});
    doNotStopAt({1}, 0);
  }
  platform::input().clickButton(frmGE->cmdSimul[c.nextClock ? 0 : 1]);
  EXPECT_EQ(globAppClosing == -1, c.closes);
  EXPECT_EQ(frmGE.isLoaded(), !c.closes);
  if (c.closes) return;
  EXPECT_TRUE(frmGE->cmdSimul[1].visible());
  EXPECT_FALSE(frmGE->picRunSimul[1].visible());
  EXPECT_EQ(globSimulControlsEnabled, -1);
  EXPECT_EQ(timeLabel(), std::to_string(SysClock_NumOfClk));
}

const CloseDuringRunCase kCloseDuringRunCases[] = {
    {"MainWindowNo", false, platform::kAnsNo, true},
    {"MainWindowCancel", false, platform::kAnsCancel, false},
    {"EditorWindow", true, platform::kAnsNo, false},
    {"NextClockMainWindowNo", false, platform::kAnsNo, true, true},
    {"NextClockMainWindowCancel", false, platform::kAnsCancel, false, true},
    {"NextClockEditorWindow", true, platform::kAnsNo, false, true},
};
INSTANTIATE_TEST_SUITE_P(Cases, CloseDuringRun, ::testing::ValuesIn(kCloseDuringRunCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A design whose chain of gates is longer than the preparation can level: Next Clock and Run stop
// at once, give the window back and say why in the simulation log, with the alert; a chain at the
// limit ticks.
struct ChainCase {
  const char* name;
  int gates;  // in one chain, each gate reading the one before
  bool run;   // else Next Clock
  bool refused;
};

class LongChain : public SimulationStrip, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(LongChain, StopsTheLoopAndSaysWhy) {
  const ChainCase& c = GetParam();
  fillScreen({.gates = c.gates});
  writeFile("chain.tln", ImEx_ProjectFileText());
  globProjectChanged = 0;
  openDesign((folder / "chain.tln").string());
  ASSERT_EQ(globSimulPrepFailed == -1, c.refused);
  globLogSimul.clear();

  EXPECT_FALSE(clickStoppingWhenStuck(c.run ? 1 : 0));
  expectControlsGivenBack();
  const std::string note = Simulacija_PassLimitText(true, "\r\n      ") + " (Message=910:0.1)";
  if (!c.refused) {
    EXPECT_EQ(SysClock_NumOfClk, 1);
    EXPECT_EQ(simulLogCount("Message=910"), 0) << globLogSimul;
    return;
  }
  EXPECT_EQ(SysClock_NumOfClk, 0);
  EXPECT_EQ(timeLabel(), "0");
  EXPECT_EQ(globLogSimul.rfind(note, 0), 0u) << globLogSimul;
  EXPECT_EQ(simulLogCount("Message=910"), 1);
  EXPECT_TRUE(frmGE->frmMsgBox.visible());
  EXPECT_EQ(frmGE->lblMsgBox[0].caption(), note);
  EXPECT_NE(note.find("(max=512)"), std::string::npos);
}

const ChainCase kChainCases[] = {
    {"NextClockAtTheLimitTicks", 512, false, false},
    {"NextClockPastTheLimitStops", 513, false, true},
    {"RunPastTheLimitStops", 513, true, true},
};
INSTANTIATE_TEST_SUITE_P(Cases, LongChain, ::testing::ValuesIn(kChainCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A chain past the limit brought into the counter after it has ticked, by Add Module or by the
// replacement of a sub-module's symbol: the refresh after the command finds the preparation given
// up at a time past 0, and ticks on what that preparation left. It says why in the simulation
// message box and ends nothing; Next Clock then runs as before, with nothing to evaluate.
struct LateChainCase {
  const char* name;
  bool replace;  // else Add Module/SubModule w/o Ports
};

class LateChain : public SimulationStrip, public ::testing::WithParamInterface<LateChainCase> {
 protected:
  void addModuleWithoutPorts(const std::string& file) {
    backend->answerNextFileDialog(file);
    frmMDI->mnu_Project.raiseMenuClick();
    frmMDI->mnu_Project_AddModuleWoPorts.raiseMenuClick();
    waitForAlert();
    ASSERT_EQ(globImportModuleOK, -1) << boxTexts();
    backend->advance(globTimerHoldIntervalFileOp);  // the editor comes back after the file
  }
  std::string boxTexts() {
    std::string texts;
    for (const auto& box : backend->boxes()) texts += box.text + "\n";
    return texts;
  }
};

TEST_P(LateChain, SaysWhyAndTicksOn) {
  const LateChainCase& c = GetParam();
  fillScreen({.gates = 513});
  writeFile("chain.tln", ImEx_ProjectFileText());
  globProjectChanged = 0;
  const std::string chain = (folder / "chain.tln").string();
  openShowcase();
  std::int16_t symbol = 0;
  if (c.replace) {
    addModuleWithoutPorts(KEL_TEST_DATA_DIR "/small_design.tln");
    symbol = static_cast<std::int16_t>(std::as_const(Ti_ScrObj)[globAddModuleScrObj].ImageIDX);
  }
  for (int click = 0; click < 3; ++click) clickNextClock();
  ASSERT_EQ(SysClock_NumOfClk, 3);
  ASSERT_EQ(globSimulPrepFailed, 0);
  backend->clearBoxes();
  globTextMsgSimul.clear();

  try {
    if (c.replace) {
      Taster_GraphEditor_mnu_PM_Canvas_EditMode("Select");
      backend->answerNextFileDialog(chain);
      rightPressChoosing(frmGE->imgObject[symbol], 100, 100,
                         "mnu_PM_Object_SubModule_ReplaceMod_wConn");
      waitForAlert();
    } else {
      addModuleWithoutPorts(chain);
    }
    EXPECT_EQ(globSimulPrepFailed, -1);
    EXPECT_NE(globTextMsgSimul.find(Simulacija_PassLimitText(false, "   ")), std::string::npos)
        << globTextMsgSimul;
    clickNextClock();
    expectControlsGivenBack();
  } catch (const platform::ProgramEnded&) {
    ADD_FAILURE() << "the program ended";
  }
  for (const auto& box : backend->boxes())
    EXPECT_FALSE(reportsUnexpectedFailure(box.text)) << box.text;
}

const LateChainCase kLateChainCases[] = {
    {"AddModuleWithoutPorts", false},
    {"ReplaceOfTheSymbol", true},
};
INSTANTIATE_TEST_SUITE_P(Cases, LateChain, ::testing::ValuesIn(kLateChainCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The counter saved near the largest time the count can hold: Next Clock and Run stop there, say
// so and give the window back; the time never wraps, and Save, Open and Reset work on after.
TEST_F(SimulationStrip, TimeStopsAtTheLargestCount) {
  constexpr std::int32_t kLast = std::numeric_limits<std::int32_t>::max();
  openShowcaseAt(2147483600);

  for (int click = 0; click < 10; ++click) clickNextClock();
  ASSERT_EQ(SysClock_NumOfClk, 2147483610);
  globLogSimul.clear();
  for (int click = 0; click < 100; ++click) {
    ASSERT_FALSE(clickStoppingWhenStuck(0)) << SysClock_NumOfClk;
    ASSERT_GT(SysClock_NumOfClk, 0);
  }
  EXPECT_EQ(SysClock_NumOfClk, kLast);
  EXPECT_EQ(timeLabel(), std::to_string(kLast));
  expectControlsGivenBack();
  EXPECT_EQ(simulLogCount("(Message=915:0.1)"), 100 - 37);
  EXPECT_NE(globLogSimul.find("Time=2147483647"), std::string::npos) << globLogSimul;
  EXPECT_TRUE(frmGE->frmMsgBox.visible());
  EXPECT_NE(frmGE->lblMsgBox[0].caption().find("(Message=915:0.1)"), std::string::npos);

  EXPECT_FALSE(clickStoppingWhenStuck(1));
  EXPECT_EQ(SysClock_NumOfClk, kLast);
  expectControlsGivenBack();

  saveAsAndOpen((folder / "last.tln").string());
  EXPECT_NE(fileBytes(folder / "last.tln").find("\r\n1|1|2147483647|0|"), std::string::npos);
  EXPECT_EQ(SysClock_NumOfClk, kLast);
  clickToolbar(1);  // Reset Simulation
  EXPECT_EQ(SysClock_NumOfClk, 0);
  clickNextClock();
  EXPECT_EQ(SysClock_NumOfClk, 1);
}

// Run from a little before the end goes on to the largest time and stops there by itself.
TEST_F(SimulationStrip, RunStopsAtTheLargestCount) {
  openShowcaseAt(2147483000);
  globLogSimul.clear();
  EXPECT_FALSE(clickStoppingWhenStuck(1));
  EXPECT_EQ(SysClock_NumOfClk, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(simulLogCount("(Message=915:0.1)"), 1);
  expectControlsGivenBack();
}

TEST_F(SimulationStrip, ToolbarButtonsOpenTheManagers) {
  for (const auto& [button, title] : {std::pair{11, "Trigger"}, std::pair{12, "Signal Graph"}}) {
    clickToolbar(button);
    ASSERT_TRUE(frmDialog.isLoaded()) << button;
    EXPECT_NE(frmDialog->caption().find(title), std::string::npos) << frmDialog->caption();
    platform::input().clickButton(frmDialog->CancelButton);
    EXPECT_FALSE(frmDialog.isLoaded());
  }
}

TEST_F(SimulationStrip, DoubleClickOnTheTimeLabelOpensTheGoToBoxOnlyWhileIdle) {
  useClocks({1, 30000});
  doNotStopAt({1}, 0);
  bool openedDuringLoop = true;
  backend->post([&] {
    platform::input().doubleClickAt(frmGE->lblToolbar[1], 30, 30);
    openedDuringLoop = frmGE->txtSimul[0].visible();
    clickToolbar(9);
  });
  clickNextClock();
  EXPECT_FALSE(openedDuringLoop);
  ASSERT_EQ(timeLabel(), "1");

  platform::input().doubleClickAt(frmGE->lblToolbar[1], 30, 30);
  EXPECT_TRUE(frmGE->txtSimul[0].visible());
  EXPECT_EQ(frmGE->txtSimul[0].text(), "1");
  EXPECT_EQ(frmGE->toolSimul.width(), 5500);
  // Any of the strip's handlers closes it again.
  clickToolbar(9);
  EXPECT_FALSE(frmGE->txtSimul[0].visible());
}

TEST_F(SimulationStrip, NewProjectClosesTheGoToBoxAndEmptiesTheGraphTimeBox) {
  platform::input().doubleClickAt(frmGE->lblToolbar[1], 30, 30);
  ASSERT_TRUE(frmGE->txtSimul[0].visible());
  frmGE->txtSimul[1].setText("25");
  frmMDI->mnu_File_NewProject.raiseMenuClick();
  EXPECT_FALSE(frmGE->txtSimul[0].visible());
  EXPECT_EQ(frmGE->txtSimul[1].text(), "");
  EXPECT_EQ(timeLabel(), "0");
}

// The engine's notes reach the simulation message box, which stays hidden.
TEST_F(SimulationStrip, MessageBoxKeepsTheNewestNotesAndStaysHidden) {
  globTextMsgSimul = std::string(14000, 'a');
  GraphEdit_Poruka("x");
  EXPECT_EQ(frmGE->TextMsgSimul.text(), std::string(14000, 'a') + "x\r\n");
  GraphEdit_Poruka("y");  // 14003 characters: emptied first
  EXPECT_EQ(frmGE->TextMsgSimul.text(), "y\r\n");
  Simulacija_Refresh("Prep");
  EXPECT_EQ(frmGE->TextMsgSimul.text(), globTextMsgSimul);
  EXPECT_NE(globTextMsgSimul.find("\r\n"), std::string::npos);
  EXPECT_FALSE(frmGE->TextMsgSimul.visible());
}

// The counter of tests/data (Main Clock drives the three flip-flops, the graph lists five
// signals and both clocks) with the Slow Clock given a period and the Main Clock marked "Do Not
// Stop Simulation", so that Next Clock makes one pass per clock up to the Slow Clock's edge.
class StripOnCounter : public SimulationStrip {
 protected:
  // What the user sees at one yield of a loop.
  struct Seen {
    std::int32_t time;
    std::string label;
    std::vector<platform::DrawOp> graph;  // the waveform and clock panes
    platform::Rgb q0;                     // the colour of the line of Q0
    // Nothing wrote to the records since the engine's last tick (a write makes the engine build
    // its run tables again before the next one).
    bool recordsAsTheEngineLeftThem;
  };

  void openCounter(std::int16_t slowPeriod, bool mainDoesNotStop = true) {
    backend->answerNextFileDialog(KEL_TEST_DATA_DIR "/counter_with_graph_lists.tln");
    frmMDI->mnu_File_OpenProject.raiseMenuClick();
    ASSERT_EQ(globOpenProjectOK, -1);
    backend->advance(300);
    backend->clearBoxes();
    T_Clock[2].Clock = slowPeriod;
    if (mainDoesNotStop) doNotStopAt({1}, 0);
  }
  static std::vector<platform::DrawOp> graph() {
    std::vector<platform::DrawOp> ops = frmGE->picGraphSig[0].drawing();
    const std::vector<platform::DrawOp>& clocks = frmGE->picGraphSig[2].drawing();
    ops.insert(ops.end(), clocks.begin(), clocks.end());
    return ops;
  }
  Seen now() const {
    return {SysClock_NumOfClk, timeLabel(), graph(),
            frmGE->LineConn[rowsOf(1).front()].borderColor(),
            globTickSchedule.kept && globTickSchedule.keptGeneration == globDesignGeneration};
  }
  // Records what is seen at every yield of the next loop; `atYield` runs after each record. A
  // recorder left over from an earlier loop stays quiet.
  void watchYields(std::function<void()> atYield = {}) { recordYields(++watching, atYield); }
  void recordYields(int generation, std::function<void()> atYield) {
    backend->post([this, generation, atYield] {
      if (generation != watching || globSimulControlsEnabled != 0) return;
      yields.push_back(now());
      if (atYield) atYield();
      recordYields(generation, atYield);
    });
  }
  // Times of the yields at which the graph differs from the yield before (or from `before`).
  std::vector<std::int32_t> graphChanges(const Seen& before) const {
    std::vector<std::int32_t> times;
    const Seen* previous = &before;
    for (const Seen& seen : yields) {
      if (seen.graph != previous->graph) times.push_back(seen.time);
      previous = &seen;
    }
    return times;
  }
  static void clickMenu(platform::MenuItem& item) { platform::input().clickMenu(item); }
  static void clickRun() { platform::input().clickButton(frmGE->cmdSimul[1]); }

  std::vector<Seen> yields;
  int watching = 0;
};

// How the graph follows a loop, by the two graph options.
struct GraphCase {
  const char* name;
  bool run;       // else Next Clock (to time 17, the Slow Clock's edge)
  bool onDemand;  // "Signal Graph On Demand" checked
  bool onClock;   // "Signal Graph On Clock" checked
  std::vector<std::int32_t> changesAtYields;
  bool drawnAtEnd;  // the end shows the newest clocks; else the graph's pointers are cleared
  // Run's passes end within a frame of the screen (the virtual clock stands still); else each
  // takes a frame.
  bool fastPasses = false;
};

class GraphFollows : public StripOnCounter, public ::testing::WithParamInterface<GraphCase> {};

TEST_P(GraphFollows, TheLoopByTheGraphOptions) {
  const GraphCase& c = GetParam();
  openCounter(17);
  if (c.onDemand) clickMenu(frmMDI->mnu_Simulation_SG[0]);
  if (!c.onClock) clickMenu(frmMDI->mnu_Simulation_SG[1]);
  const Seen before = now();
  if (c.run) {
    watchYields([this, &c] {
      if (!c.fastPasses) backend->advance(17);
      if (yields.size() == 3) clickToolbar(9);
    });
    clickRun();
  } else {
    watchYields();
    clickNextClock();
  }
  const std::int32_t pass = fn_Simul_BrPetljiRunSimul(T_Signal.live()) + 1;
  const std::vector<std::int32_t> expected =
      c.changesAtYields == std::vector<std::int32_t>{-1}
          ? std::vector<std::int32_t>{pass, 2 * pass, 3 * pass}
      : c.changesAtYields == std::vector<std::int32_t>{0} ? std::vector<std::int32_t>{pass}
                                                          : c.changesAtYields;
  EXPECT_EQ(graphChanges(before), expected);
  ASSERT_FALSE(yields.empty());
  for (const Seen& seen : yields) EXPECT_TRUE(seen.recordsAsTheEngineLeftThem) << seen.time;
  // Next Clock, and Run whose last pass was not drawn, draw once more at the end.
  EXPECT_EQ(graph() != yields.back().graph, c.drawnAtEnd && (!c.run || c.fastPasses));
  if (c.drawnAtEnd) {
    EXPECT_EQ(globSigGraphLastCommand, kSigGraphFollow);
  } else {
    EXPECT_EQ(globSigGraphLastCommand, -1);
    EXPECT_EQ(globSigGraphViewFrom, -1);
  }
}

// {-1}: a change at every yield of the run; {0}: at its first yield only.
const GraphCase kGraphCases[] = {
    {"NextClockEveryFifthPassAndAtTheEnd", false, false, true, {5, 10, 15}, true},
    {"NextClockOnDemandClearsThePointers", false, true, true, {}, false},
    {"NextClockWithoutGraphOptionsDrawsAtTheEnd", false, false, false, {}, true},
    {"RunEveryPass", true, false, true, {-1}, true},
    {"RunFasterThanTheScreenDrawsTheFirstPassAndTheEnd", true, false, true, {0}, true, true},
    {"RunOnDemandClearsThePointers", true, true, true, {}, false},
    {"RunWithoutGraphOptionsClearsThePointers", true, false, false, {}, false},
};
INSTANTIATE_TEST_SUITE_P(Cases, GraphFollows, ::testing::ValuesIn(kGraphCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Next Clock that ends after exactly five passes draws the newest clocks.
TEST_F(StripOnCounter, NextClockEndingInTheFifthPassShowsTheNewestClocks) {
  openCounter(5);
  const Seen before = now();
  watchYields();
  clickNextClock();
  EXPECT_EQ(SysClock_NumOfClk, 5);
  EXPECT_EQ(yields.size(), 4u);
  EXPECT_TRUE(graphChanges(before).empty());
  EXPECT_NE(graph(), yields.back().graph);
  EXPECT_EQ(globSigGraphLastCommand, kSigGraphFollow);
}

TEST_F(StripOnCounter, WithoutTheClockValueTheLabelShowsThreeToSixteenDots) {
  openCounter(20);
  clickMenu(frmMDI->mnu_Simulation_Refresh[1]);
  watchYields();
  clickNextClock();
  std::vector<std::string> labels;
  for (const Seen& seen : yields) labels.push_back(seen.label);
  std::vector<std::string> expected;
  for (int dots = 3; dots <= 16; ++dots) expected.emplace_back(dots, '.');
  for (int dots = 3; dots <= 7; ++dots) expected.emplace_back(dots, '.');
  EXPECT_EQ(labels, expected);
  EXPECT_EQ(timeLabel(), "20");

  yields.clear();
  watchYields([this] {
    if (yields.size() == 2) clickToolbar(9);
  });
  clickRun();
  ASSERT_EQ(yields.size(), 2u);
  EXPECT_EQ(yields[0].label, "...");
  EXPECT_EQ(yields[1].label, "....");
  EXPECT_EQ(timeLabel(), std::to_string(SysClock_NumOfClk));
}

// Q0 toggles at every clock: "Refresh Signal Line Color" checked recolours it at every pass;
// unchecked, Next Clock recolours once at its end.
TEST_F(StripOnCounter, LinesTakeTheirColoursPerPassOrOnceAtTheEnd) {
  openCounter(7);
  const platform::Rgb start = now().q0;
  watchYields();
  clickNextClock();
  ASSERT_EQ(yields.size(), 6u);
  for (const Seen& seen : yields) EXPECT_EQ(seen.q0, start) << seen.time;
  const platform::Rgb atSeven = now().q0;
  EXPECT_NE(atSeven, start);

  clickMenu(frmMDI->mnu_Simulation_Refresh[0]);
  yields.clear();
  watchYields();
  clickNextClock();  // to 14
  ASSERT_EQ(yields.size(), 6u);
  EXPECT_EQ(yields[0].q0, start);    // time 8
  EXPECT_EQ(yields[1].q0, atSeven);  // time 9
  EXPECT_EQ(now().q0, start);
  // Recolouring only reads the records: the engine keeps its run tables for the next pass.
  for (const Seen& seen : yields) EXPECT_TRUE(seen.recordsAsTheEngineLeftThem) << seen.time;
}

// The count goes 7, 0, 1, ...: Q2 goes up at time 5. The trigger ends a run after its pass, not a
// Next Clock.
TEST_F(StripOnCounter, TriggerFromTheTriggerManagerEndsRunButNotNextClock) {
  openCounter(7, false);  // the Do Not Stop list comes from the dialog
  clickToolbar(11);
  ASSERT_TRUE(frmDialog.isLoaded());
  FrmDialog& dialog = *frmDialog;
  auto choose = [](platform::ListControl& list, std::int32_t data) {
    for (int i = 0; i < list.listCount(); ++i)
      if (list.itemData(i) == data) return platform::input().chooseItem(list, i);
    FAIL() << data << " not offered";
  };
  choose(dialog.cmbPCModules[1], 1);
  choose(dialog.cmbPCSignals[1], 3);  // Q2
  choose(dialog.cmbTriggEvents, 1);   // Go Up
  platform::input().clickButton(dialog.cmdTrigSG[0]);
  choose(dialog.cmbPCClocks, 1);  // Main Clock: Do Not Stop Simulation
  platform::input().clickButton(dialog.cmdTrigSG[5]);
  platform::input().clickButton(dialog.OKButton);
  ASSERT_EQ(T_Trigg_cur, 1);
  ASSERT_EQ(T_TriggClk_cur, 1);

  clickNextClock();
  EXPECT_EQ(SysClock_NumOfClk, 7);
  EXPECT_EQ(globTriggerStopped, 0);  // the last pass fired nothing

  clickToolbar(1);
  clickRun();
  EXPECT_EQ(SysClock_NumOfClk, 5);
  EXPECT_EQ(globTriggerStopped, -1);
  EXPECT_EQ(timeLabel(), "5");
  EXPECT_TRUE(frmGE->cmdSimul[1].visible());
  EXPECT_FALSE(frmGE->picRunSimul[1].visible());
  EXPECT_EQ(globSimulControlsEnabled, -1);
}

// While a loop yields, everything but the strip, the close box and the timers is locked; after it
// every control has its former state again.
TEST_F(StripOnCounter, LoopLocksTheWindowAndGivesItBack) {
  openCounter(7);
  FrmGE& ge = *frmGE;
  ge.frmNavigation.setEnabled(false);
  const std::vector<platform::Control*> locked = {
      &ge.picCanvas[0],     &ge.picCanvas[1],   &ge.frmLibHier,     &ge.frmNavigation,
      &ge.frmSimulation[0], &ge.frmToolbars[1], &ge.frmToolbars[2], &ge.frmToolbars[4],
      &ge.frmMessages,      &ge.frmMsgProp,     &ge.frmMsgBox,      &ge.tabControl[0],
      &ge.tabControl[1],    &ge.tabControl[2]};
  std::vector<bool> before;
  for (platform::Control* control : locked) before.push_back(control->enabled());
  for (bool run : {false, true}) {
    bool checked = false;
    backend->post([&] {
      checked = true;
      for (platform::Control* control : locked) EXPECT_FALSE(control->enabled()) << control->name();
      for (platform::MenuItem* menu : frmMDI->topMenus()) EXPECT_FALSE(menu->enabled());
      EXPECT_TRUE(ge.frmToolbars[3].enabled());
      EXPECT_TRUE(ge.toolSimul.button(9).enabled);
      for (int button : {1, 11, 12}) EXPECT_FALSE(ge.toolSimul.button(button).enabled);
      EXPECT_FALSE(ge.cmdSimul[0].enabled());
      EXPECT_EQ(ge.picRunSimul[1].enabled(), run);
      clickToolbar(9);
    });
    run ? clickRun() : clickNextClock();
    EXPECT_TRUE(checked);
    for (std::size_t k = 0; k < locked.size(); ++k)
      EXPECT_EQ(locked[k]->enabled(), before[k]) << locked[k]->name();
    for (platform::MenuItem* menu : frmMDI->topMenus()) EXPECT_TRUE(menu->enabled());
    for (int button : {1, 9, 11, 12}) EXPECT_TRUE(ge.toolSimul.button(button).enabled);
    for (int button : {3, 4, 7, 15}) EXPECT_FALSE(ge.toolSimul.button(button).enabled);
  }
}

}  // namespace
}  // namespace kel::testing
