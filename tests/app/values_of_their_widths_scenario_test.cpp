// Whatever a session leaves in the tables, File > Save Project As... saves and File > Open
// Project... reads back: Reset Simulation on objects that hold no state at time 0 yet, clocks
// through a wide signal on a one-bit input and through "X" on the data of a multiplexer with
// inversion circles, a signal drawn to a wide output and a tap line drawn from a wide BUS with
// reconfiguration off. After every gesture the tables pass the reader's own checks, so every output
// state, state at time 0 and signal value is a value of its width.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "dialog/frm_dialog.h"
#include "editor/editor_modes.h"
#include "editor/frm_ge.h"
#include "files/project_checks.h"
#include "files/project_state.h"
#include "platform/input.h"
#include "simulation/propagation.h"
#include "simulation/value_rules.h"
#include "tests/app/canvas_scenario_fixture.h"

namespace kel::testing {
namespace {

using platform::input;

constexpr int kResetButton = 1;

class ValuesOfTheirWidths : public CanvasScenario {
 protected:
  FrmGE& ge() { return *frmGE; }
  std::string file(const std::string& name) { return (folder / name).string(); }
  static std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // File > Open of a copy of fixture `name` in the test's folder.
  void openCopy(const std::string& name) {
    if (!std::filesystem::exists(folder / name))
      std::filesystem::copy_file(std::string(KEL_TEST_DATA_DIR) + "/" + name, folder / name);
    openDesign(file(name));
  }
  void reset() { input().clickToolButton(ge().toolSimul, kResetButton); }
  void nextClock() { input().clickButton(ge().cmdSimul[0]); }
  // The reader's record checks over the tables as they are: empty when every record is one the
  // reader accepts.
  static std::string recordProblem(const std::string& after) {
    const auto problem = checkReadDesign(CheckedRange{});
    if (!problem) return "";
    return after + ": " + kProjectSections[problem->section].name + " record " +
           std::to_string(problem->record) + ": " + problem->reason;
  }
  // Save As, then Open of what was saved; every value read back has its width too.
  void saveAsAndOpenSound(const std::string& name) {
    saveAsAndOpen(file(name));
    EXPECT_EQ(recordProblem("reopened"), "");
  }
  std::int32_t objectNamed(const std::string& name) {
    for (std::int32_t o = 1; o <= T_Object_cur; ++o)
      if (T_Object.isLive(o) && T_Object[o].Naziv == name) return o;
    return 0;
  }
  std::int32_t objectOfType(std::int16_t type) {
    for (std::int32_t o = 1; o <= T_Object_cur; ++o)
      if (T_Object.isLive(o) && T_Object[o].ID_T_TObj == type) return o;
    return 0;
  }
};

// The design of every component type holds no state at time 0 for any object: Reset gives each
// the state a new object of its type holds, and the project saves.
TEST_F(ValuesOfTheirWidths, ResetOnObjectsWithoutAStateAtTimeZero) {
  openCopy("every_component_type.tln");
  ASSERT_EQ(recordProblem("open"), "");
  reset();
  EXPECT_EQ(recordProblem("reset"), "");
  const ObjectRecord& counter = T_Object[objectOfType(kTypeCounter)];
  EXPECT_FALSE(counter.Stanje_Out.empty());
  EXPECT_EQ(counter.Stanje_Out_ps, counter.Stanje_Out);
  saveAsAndOpenSound("reset.tln");
}

// Next Clock, Add Module w/o Ports of the same design, Reset; two clocks and Reset again: the
// counter keeps a whole state at time 0 and every Reset leaves values of their widths.
TEST_F(ValuesOfTheirWidths, ResetAfterClocksAndAnAddedModule) {
  openCopy("every_component_type.tln");
  nextClock();
  std::filesystem::copy_file(std::string(KEL_TEST_DATA_DIR) + "/every_component_type.tln",
                             folder / "module.tln");
  backend->answerNextFileDialog(file("module.tln"));
  frmMDI->mnu_Project_AddModuleWoPorts.raiseMenuClick();
  waitForAlert();
  ASSERT_EQ(globImportProjectOK, -1);
  EXPECT_EQ(recordProblem("add module"), "");
  reset();
  EXPECT_EQ(recordProblem("first reset"), "");
  for (int clock = 1; clock <= 2; ++clock) {
    nextClock();
    EXPECT_EQ(recordProblem("clock " + std::to_string(clock)), "");
  }
  reset();
  EXPECT_EQ(recordProblem("second reset"), "");
  for (std::int32_t o = 1; o <= T_Object_cur; ++o) {
    if (!T_Object.isLive(o) || T_Object[o].ID_T_TObj != kTypeCounter) continue;
    EXPECT_FALSE(T_Object[o].Stanje_Out_ps.empty()) << T_Object[o].Naziv;
    EXPECT_EQ(T_Object[o].Stanje_Out, T_Object[o].Stanje_Out_ps) << T_Object[o].Naziv;
  }
  saveAsAndOpenSound("reset_again.tln");
  reset();
  nextClock();
  EXPECT_EQ(recordProblem("reopened, reset and clocked"), "");
}

struct ClockedFixture {
  const char* name;
  const char* file;
  int clocks;
};

class ClockedFixtures : public ValuesOfTheirWidths,
                        public ::testing::WithParamInterface<ClockedFixture> {};

// Open, a few clocks, Reset and a few clocks again: every value has its width after each gesture,
// and Save As and Open keep them so.
TEST_P(ClockedFixtures, EveryGestureLeavesValuesOfTheirWidths) {
  const ClockedFixture& c = GetParam();
  openCopy(c.file);
  ASSERT_EQ(recordProblem("open"), "");
  for (int round = 1; round <= 2; ++round) {
    for (int clock = 1; clock <= c.clocks; ++clock) {
      nextClock();
      ASSERT_EQ(
          recordProblem("round " + std::to_string(round) + ", clock " + std::to_string(clock)), "");
    }
    reset();
    ASSERT_EQ(recordProblem("reset " + std::to_string(round)), "");
  }
  nextClock();
  saveAsAndOpenSound(std::string(c.name) + "_saved.tln");
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, ClockedFixtures,
    ::testing::Values(ClockedFixture{"TriStateWideEnable", "tristate_wide_enable.tln", 4},
                      ClockedFixture{"MuxXDataInvertedControls", "mux_x_data_inverted_controls.tln",
                                     4},
                      ClockedFixture{"EveryComponentType", "every_component_type.tln", 3}),
    [](const auto& info) { return std::string(info.param.name); });

// The tri-state whose 16-bit enable signal reads as its lowest bit: after the refresh of Open its
// output is a 16-bit value, and so is the BUS it drives.
TEST_F(ValuesOfTheirWidths, WideSignalOnAOneBitEnableReadsItsLowestBit) {
  openCopy("tristate_wide_enable.tln");
  const std::int32_t triState = objectNamed("Sp-TriState58");
  ASSERT_GT(triState, 0);
  const ObjectRecord& object = T_Object[triState];
  // The enable's word "3C01" has its lowest bit 1: the output is the data, "0028".
  EXPECT_EQ(object.Stanje_Out, "0028");
  EXPECT_EQ(recordProblem("open"), "");
}

// MP2/1 with "X" on its data and inverted select and enable: its 16-bit output is "X" or four
// digits at every clock, never one digit.
TEST_F(ValuesOfTheirWidths, MultiplexerWithXDataGivesValuesOfItsWidth) {
  openCopy("mux_x_data_inverted_controls.tln");
  const std::int32_t mux = objectNamed("T145");
  ASSERT_GT(mux, 0);
  for (int clock = 1; clock <= 4; ++clock) {
    nextClock();
    const std::string& out = T_Object[mux].Stanje_Out;
    EXPECT_TRUE(out == "X" || out.size() == 4) << "clock " << clock << ": " << out;
  }
}

// A file that lacks only its final empty line (an editor stripped the trailing blank lines), with
// or without the line break after the last header, opens as the whole file does.
TEST_F(ValuesOfTheirWidths, FileWithoutItsFinalEmptyLineOpens) {
  const std::string whole = fileText(std::string(KEL_TEST_DATA_DIR) + "/every_component_type.tln");
  ASSERT_GE(whole.size(), 4u);
  ASSERT_EQ(whole.substr(whole.size() - 4), "\r\n\r\n");
  const std::string cut[] = {whole.substr(0, whole.size() - 2), whole.substr(0, whole.size() - 4)};
  for (std::size_t k = 0; k < std::size(cut); ++k) {
    const std::string name = "stripped_" + std::to_string(k) + ".tln";
    writeFile(name, cut[k]);
    backend->answerNextFileDialog(file(name));
    frmMDI->mnu_File_OpenProject.raiseMenuClick();
    EXPECT_EQ(globOpenProjectOK, -1) << name;
    waitForAlert();
    EXPECT_GT(T_Object.live(), 60) << name;
  }
}

// Memory content lines written in lower-case hexadecimal read as the upper-case digits the
// program writes: the rows, and the file a save writes, are those of the upper-case file.
TEST_F(ValuesOfTheirWidths, LowerCaseMemoryContentReadsAsUpperCase) {
  const std::string upper = fileText(std::string(KEL_TEST_DATA_DIR) + "/memories_fed_back.tln");
  const std::size_t section = upper.find("[T_SpMemory.SpMemoryConteiner()]");
  const std::size_t next = upper.find("[T_SpSM(");
  ASSERT_NE(section, std::string::npos);
  ASSERT_NE(next, std::string::npos);
  std::string lower = upper;
  std::transform(lower.begin() + static_cast<std::ptrdiff_t>(section) + 40,
                 lower.begin() + static_cast<std::ptrdiff_t>(next),
                 lower.begin() + static_cast<std::ptrdiff_t>(section) + 40, [](char c) {
                   return c >= 'A' && c <= 'F' ? static_cast<char>(c - 'A' + 'a') : c;
                 });
  ASSERT_NE(lower, upper);
  writeFile("upper.tln", upper);
  writeFile("lower.tln", lower);

  openDesign(file("upper.tln"));
  std::vector<std::string> rows;
  for (std::int32_t m = 1; m <= T_SpMemory_cur; ++m)
    for (std::int32_t r = 1; r <= 2048; ++r) {
      rows.push_back(T_SpMemory[m].SpMemoryConteiner.TekuceStanje[r]);
      rows.push_back(T_SpMemory[m].SpMemoryConteiner.PocetnoStanje[r]);
    }
  backend->answerNextFileDialog(file("upper_saved.tln"));
  frmMDI->mnu_File_SaveProjectAs.raiseMenuClick();
  ASSERT_EQ(globSaveProjectOK, -1);

  openDesign(file("lower.tln"));
  std::vector<std::string> lowerRows;
  for (std::int32_t m = 1; m <= T_SpMemory_cur; ++m)
    for (std::int32_t r = 1; r <= 2048; ++r) {
      lowerRows.push_back(T_SpMemory[m].SpMemoryConteiner.TekuceStanje[r]);
      lowerRows.push_back(T_SpMemory[m].SpMemoryConteiner.PocetnoStanje[r]);
    }
  EXPECT_EQ(lowerRows, rows);
  backend->answerNextFileDialog(file("lower_saved.tln"));
  frmMDI->mnu_File_SaveProjectAs.raiseMenuClick();
  ASSERT_EQ(globSaveProjectOK, -1);
  EXPECT_EQ(fileText(file("lower_saved.tln")), fileText(file("upper_saved.tln")));
}

struct DrawnOutputCase {
  const char* name;
  const char* component;   // its name in the library tree
  std::int16_t connector;  // the output the signal is drawn to (inputs counted first)
  std::int16_t width;      // that output's width as placed
};

class DrawnFromAnOutput : public ValuesOfTheirWidths,
                          public ::testing::WithParamInterface<DrawnOutputCase> {};

// With Simulation > ReConfiguration switched off no refresh follows a drawing: a signal drawn from
// an empty spot of the canvas (F5, double-clicks) to an output of a component placed from the
// library keeps the value it is made with, the output's value in the width of the signal (four
// digits of a 16-bit output of a group component or of a memory's data, not one), and the project
// saves and opens.
TEST_P(DrawnFromAnOutput, TakesTheOutputsValueInItsWidth) {
  const DrawnOutputCase& c = GetParam();
  frmMDI->mnu_Simulation_ReConfigOnOff.raiseMenuClick();
  ASSERT_FALSE(mnu_Simulation_ReConfigOnOff.checked());
  input().clickTab(ge().tabLibHier, 1);
  for (const std::string& key : ge().treeLHLibList.keys())
    if (ge().treeLHLibList.node(key).text == c.component)
      input().clickNode(ge().treeLHLibList, key);
  backend->clearBoxes();
  ASSERT_EQ(T_Object.live(), 1);
  const std::int32_t object = T_Object_LastIDX;
  const ScrObjRecord& placement = Ti_ScrObj[Ti_ScrObj_LastIDX];
  ASSERT_EQ(placement.ID_T_Obj, object);
  platform::Image& picture = ge().imgObject[placement.ImageIDX];
  const TypeObjRecord& type = T_TypeObj[T_Object[object].ID_T_TObj];
  const ConnexionRecord& output = T_Connexion[type.ID_T_Connexion_od + c.connector - 1];

  input().keyDown(ge(), platform::kKeyF5);
  input().doubleClickAt(ge().picHW, 9000, 6000);
  ASSERT_NE(globNewSignalState, 0);
  // On the picture next to the output (its nearest connector), just inside the picture's edge.
  const double w = picture.width(), h = picture.height();
  input().doubleClickAt(picture, std::clamp(output.X * 0.01 * w, 10.0, w - 10),
                        std::clamp(output.Y * 0.01 * h, 10.0, h - 10));
  ASSERT_EQ(T_Signal.live(), 1);
  const SignalRecord& drawn = T_Signal[T_Signal_LastIDX];
  EXPECT_EQ(drawn.ID_T_Obj_od, object);
  EXPECT_EQ(drawn.ID_T_Conn_od, c.connector);
  EXPECT_EQ(drawn.Bitova, c.width);
  EXPECT_TRUE(isValueOfWidth(drawn.Stanje, drawn.Bitova)) << drawn.Stanje;
  // The output's value as the simulation takes it from the object's output state.
  EXPECT_EQ(drawn.Stanje, Simulacija_ObjectOutputValue(object, c.connector))
      << T_Object[object].Stanje_Out;
  EXPECT_EQ(recordProblem("drawn"), "");
  saveAsAndOpenSound(std::string(c.name) + ".tln");
}

INSTANTIATE_TEST_SUITE_P(Components, DrawnFromAnOutput,
                         ::testing::Values(DrawnOutputCase{"GroupComponent", "K-gDP1-8", 6, 16},
                                           DrawnOutputCase{"Memory", "Sp-Memory", 7, 16},
                                           DrawnOutputCase{"Gate", "K-AND2", 3, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

class TapDrawnOntoABus : public ValuesOfTheirWidths,
                         public ::testing::WithParamInterface<std::int16_t> {};

// With Simulation > ReConfiguration switched off no refresh follows a drawing: a line drawn from a
// BUS to the output of a tri-state placed from the library and expanded to the BUS's width (its
// pop-up menu's Expand Connectors) makes a member of the BUS that keeps the value it is made with,
// the output's value in the BUS's width (not one digit "0"), and the project saves and opens.
TEST_P(TapDrawnOntoABus, TheMemberTakesTheOutputsValueInItsWidth) {
  const std::int16_t width = GetParam();
  frmMDI->mnu_Simulation_ReConfigOnOff.raiseMenuClick();
  ASSERT_FALSE(mnu_Simulation_ReConfigOnOff.checked());
  input().clickTab(ge().tabLibHier, 1);
  for (const std::string& key : ge().treeLHLibList.keys())
    if (ge().treeLHLibList.node(key).text == "Sp-TriState")
      input().clickNode(ge().treeLHLibList, key);
  backend->clearBoxes();
  ASSERT_EQ(T_Object.live(), 1);
  const std::int32_t triState = T_Object_LastIDX;
  const std::int32_t placement = Ti_ScrObj_LastIDX;
  ASSERT_EQ(Ti_ScrObj[placement].ID_T_Obj, triState);
  {
    platform::Image& picture = ge().imgObject[Ti_ScrObj[placement].ImageIDX];
    rightPressChoosing(picture, picture.width() / 2, picture.height() / 2,
                       "mnu_PM_Object_ExpandConn");
  }
  ASSERT_TRUE(frmDialog.isLoaded());
  input().chooseItem(frmDialog->cmbExpandConn, 32 - width);
  backend->advance(50);
  ASSERT_EQ(T_Object[triState].ExpandConn, width);
  ASSERT_FALSE(frmDialog.isLoaded());
  waitForAlert();

  // A BUS of the width, its line on the canvas below the tri-state.
  const std::int32_t bus = signal("DATA", width);
  T_Signal[bus].TipSignala = -1;
  T_Signal[bus].Stanje = "X";
  line(bus, "9000,6000,6000,,", ",,6,");
  draw();

  // From the BUS to the tri-state's output (connector 3).
  const TypeObjRecord& type = T_TypeObj[T_Object[triState].ID_T_TObj];
  const ConnexionRecord& output = T_Connexion[type.ID_T_Connexion_od + 2];
  // The picture as the expansion left it.
  platform::Image& picture = ge().imgObject[Ti_ScrObj[placement].ImageIDX];
  const double w = picture.width(), h = picture.height();
  // New Signal by its key (the dialog closed at its timer's tick and gave the editor back).
  input().keyDown(ge(), platform::kKeyF5);
  ASSERT_TRUE(editorModeIs(EditorMode::NewSignal)) << globEditorMode;
  input().doubleClickAt(ge().picHW, 10500, 6000);
  ASSERT_NE(globNewSignalState, 0);
  input().doubleClickAt(picture, std::clamp(output.X * 0.01 * w, 10.0, w - 10),
                        std::clamp(output.Y * 0.01 * h, 10.0, h - 10));
  ASSERT_EQ(T_Signal.live(), 2) << globLogMisc;
  const SignalRecord& member = T_Signal[T_Signal_LastIDX];
  EXPECT_EQ(member.TipSignala, bus);
  EXPECT_EQ(member.ID_T_Obj_od, triState);
  EXPECT_EQ(member.ID_T_Conn_od, 3);
  EXPECT_EQ(member.Bitova, width);
  EXPECT_TRUE(isValueOfWidth(member.Stanje, member.Bitova)) << member.Stanje;
  EXPECT_EQ(member.Stanje, Simulacija_ObjectOutputValue(triState, 3))
      << T_Object[triState].Stanje_Out;
  EXPECT_EQ(recordProblem("drawn"), "");
  saveAsAndOpenSound("tap" + std::to_string(width) + ".tln");
}

INSTANTIATE_TEST_SUITE_P(Widths, TapDrawnOntoABus, ::testing::Values(4, 8, 16),
                         [](const auto& info) { return std::to_string(info.param) + "Bits"; });

}  // namespace
}  // namespace kel::testing
