// Sessions after which a save must open again and a screen change must go on: the picture slots
// a restore loads are free whatever the session did before, and no command leaves a port list
// naming a removed signal.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "commands/command_links.h"
#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "editor/frm_ge.h"
#include "editor/hold_timer.h"
#include "files/project_state.h"
#include "platform/input.h"
#include "tests/app/canvas_scenario_fixture.h"
#include "tests/app/screen_invariants.h"

namespace kel::testing {
namespace {

using platform::input;

class SaveOpenRoundTrip : public CanvasScenario {
 protected:
  FrmGE& ge() { return *frmGE; }
  void nextClock() { input().clickButton(ge().cmdSimul[0]); }
  void doubleClickCanvas() { input().doubleClickAt(ge().picHW, 9000, 6000); }
  std::string file(const std::string& name) { return (folder / name).string(); }
  static std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // File > Open of a copy of fixture `name` in the test's folder (a save then writes the copy).
  void openCopy(const std::string& name) {
    std::filesystem::copy_file(std::string(KEL_TEST_DATA_DIR) + "/" + name, folder / name);
    openDesign(file(name));
  }
  // F5, then a double-click on an empty spot of the canvas: the signal's first point.
  void beginSignalOnCanvas() {
    input().keyDown(ge(), platform::kKeyF5);
    ASSERT_EQ(globEditorMode, "NewSignal");
    doubleClickCanvas();
    ASSERT_NE(globNewSignalState, 0);
  }
  // A click on component `name` in the library tree places it; the picture slot it took, or 0.
  int placeFromLibrary(const std::string& name) {
    const std::vector<int> before = ge().imgObject.indexes();
    input().clickTab(ge().tabLibHier, 1);
    for (const std::string& key : ge().treeLHLibList.keys())
      if (ge().treeLHLibList.node(key).text == name) input().clickNode(ge().treeLHLibList, key);
    int placed = 0;
    for (const int i : ge().imgObject.indexes())
      if (std::find(before.begin(), before.end(), i) == before.end()) placed = i;
    return placed;
  }
  void expectNoCriticalBox() {
    EXPECT_EQ(pictureSlotProblem(), "");
    for (const auto& box : backend->boxes())
      EXPECT_EQ(box.style & platform::kIconCritical, 0) << box.text;
  }
};

// A signal begun on the canvas (F5, a double-click on an empty spot) places a screen start port
// under its first point; a save cleans such ports away with their pictures, so that the screen
// restored by the next Open finds its picture slots free.
TEST_F(SaveOpenRoundTrip, SignalBegunOnTheCanvasThenSaveAsAndOpen) {
  openCopy("small_design.tln");
  beginSignalOnCanvas();
  backend->answerNextFileDialog(file("begun.tln"));
  frmMDI->mnu_File_SaveProjectAs.raiseMenuClick();
  EXPECT_EQ(pictureSlotProblem(), "");
  saveAsAndOpen(file("begun.tln"));
  expectNoCriticalBox();
  EXPECT_EQ(Screen_ID_show, 1);
}

// Inside the inner sub-module (screen 3) of the three-level design, in the New Signal mode, a
// double-click on a line of the IN-port signal B and one on a line of the OUT-port signal S join
// the two signals: the port list of the sub-module follows the signal that remains, and the
// saved file opens again.
TEST_F(SaveOpenRoundTrip, SignalsJoinedInsideASubModuleKeepItsPortListWhole) {
  openCopy("hierarchy_three_levels.tln");
  input().clickTab(ge().tabLibHier, 3);  // the hierarchy tree
  input().clickNode(ge().treeLHHier, "r3");
  ASSERT_EQ(Screen_ID_show, 3);
  ASSERT_EQ(T_SpSM[2].PortSignal, "5,6,7,8");
  input().keyDown(ge(), platform::kKeyF5);
  input().doubleClickAt(ge().picHW, 2300, 2900);  // B, line 10
  input().doubleClickAt(ge().picHW, 3900, 1710);  // S, line 11
  EXPECT_EQ(portListProblem(), "");
  saveAsAndOpen(file("joined.tln"));
  expectNoCriticalBox();
}

// The same begun signal saved by the question of File > Open (Yes), then Next Clock, a double-click
// on the canvas and Change Screen INTO a sub-module: the sub-module's screen is shown.
TEST_F(SaveOpenRoundTrip, SignalBegunThenOpenSavingChangesThenChangeScreenInto) {
  openCopy("small_design.tln");
  beginSignalOnCanvas();
  backend->answerNextBox(platform::kAnsYes);  // save the changes
  std::filesystem::copy_file(KEL_TEST_DATA_DIR "/hierarchy_three_levels.tln",
                             folder / "hierarchy_three_levels.tln");
  backend->answerNextFileDialog(file("hierarchy_three_levels.tln"));
  frmMDI->mnu_File_OpenProject.raiseMenuClick();
  ASSERT_EQ(globOpenProjectOK, -1);
  EXPECT_EQ(pictureSlotProblem(), "");
  waitForAlert();
  nextClock();
  doubleClickCanvas();
  const std::int16_t slot = subModuleSlot();
  ASSERT_GT(slot, 0);
  rightPressChoosing(ge().imgObject[slot], 100, 100, "mnu_PM_Object_ChgScrINTO");
  expectNoCriticalBox();
  EXPECT_GT(Screen_ID_show, 1);
}

// On the half adder's main screen, whose signal A comes from the module's IN port: a new gate from
// the library, then in the New Signal mode a double-click on A's line and one on the gate's
// output. The output may not drive the IN port's signal: the line is refused, and the project
// saves and opens again.
TEST_F(SaveOpenRoundTrip, LineFromAnInPortSignalToAnOutputIsRefused) {
  openCopy("showcase_half_adder.tln");
  ASSERT_EQ(T_Signal[1].PortTip, 1);
  input().clickTab(ge().tabLibHier, 1);
  for (const std::string& key : ge().treeLHLibList.keys())
    if (ge().treeLHLibList.node(key).text == "K-ExOR2") input().clickNode(ge().treeLHLibList, key);
  ASSERT_TRUE(ge().imgObject.loaded(3));
  platform::Image& gate = ge().imgObject[3];
  input().keyDown(ge(), platform::kKeyF5);
  input().doubleClickAt(ge().picHW, 2763, 1605);  // A, line 1
  input().doubleClickAt(gate, gate.width() - 30, gate.height() / 2);
  EXPECT_EQ(T_Signal[1].ID_T_Obj_od, -1);
  saveAsAndOpen(file("refused.tln"));
  expectNoCriticalBox();
}

// The port signal of an undefined IN port (REQ_P in the file, shown with the names of the port's
// signal REQ once opened) is driven by the port's hidden structure: in the New Signal mode a
// double-click on its line and one on a new gate's output would give it a second driver. The line
// is refused, and the project saves and opens again.
TEST_F(SaveOpenRoundTrip, LineFromAnUndefinedInPortSignalToAnOutputIsRefused) {
  openCopy("undefined_ports_fed_from_outside.tln");
  ASSERT_EQ(std::as_const(T_Signal)[2].SNaziv, "REQ");
  ASSERT_EQ(std::as_const(T_Signal)[2].ID_T_Obj_od, 1);
  const int placed = placeFromLibrary("K-ExOR2");
  ASSERT_GT(placed, 0);
  platform::Image& gate = ge().imgObject[placed];
  input().keyDown(ge(), platform::kKeyF5);
  input().doubleClickAt(ge().picHW, 1500, 1500);  // REQ_P, line 2
  input().doubleClickAt(gate, gate.width() - 30, gate.height() / 2);
  EXPECT_EQ(std::as_const(T_Signal)[2].ID_T_Obj_od, 1);
  EXPECT_EQ(outputDriverProblem(), "");
  saveAsAndOpen(file("refused.tln"));
  expectNoCriticalBox();
}

// The same line drawn the other way round, from the output to the IN-port signal of a sub-module's
// screen (a port kind other than the main module's): refused, nothing drives the port's signal.
TEST_F(SaveOpenRoundTrip, LineFromAnOutputToASubModuleInPortSignalIsRefused) {
  openCopy("hierarchy_three_levels.tln");
  input().clickTab(ge().tabLibHier, 3);  // the hierarchy tree
  input().clickNode(ge().treeLHHier, "r3");
  ASSERT_EQ(Screen_ID_show, 3);
  const std::int32_t b = std::as_const(T_Line)[10].ID_T_Sig;
  ASSERT_NE(std::as_const(T_Signal)[b].PortTip, 0);
  ASSERT_NE(std::as_const(T_Signal)[b].PortTip, 1);
  const int placed = placeFromLibrary("K-ExOR2");
  ASSERT_GT(placed, 0);
  platform::Image& gate = ge().imgObject[placed];
  input().keyDown(ge(), platform::kKeyF5);
  input().doubleClickAt(gate, gate.width() - 30, gate.height() / 2);
  input().doubleClickAt(ge().picHW, 2300, 2900);  // B, line 10
  EXPECT_EQ(std::as_const(T_Signal)[b].ID_T_Obj_od, -1);
  saveAsAndOpen(file("refused.tln"));
  expectNoCriticalBox();
}

// A save whose text Open would refuse (here a driven signal that also says it is an IN port, a
// state no command should leave) keeps the previous file, writes the text beside it under the
// name the message gives and fails, naming the reader's reason.
TEST_F(SaveOpenRoundTrip, SaveThatWouldNotOpenKeepsThePreviousFileAndTheTextBesideIt) {
  openCopy("small_design.tln");
  const std::string before = fileText(file("small_design.tln"));
  std::int32_t driven = 0;
  for (std::int32_t s = 1; s <= T_Signal.cur && driven == 0; ++s)
    if (T_Signal.isLive(s) && std::as_const(T_Signal)[s].ID_T_Obj_od > 0) driven = s;
  ASSERT_GT(driven, 0);
  T_Signal[driven].PortTip = 1;
  globProjectChanged = -1;
  frmMDI->mnu_File_SaveProject.raiseMenuClick();
  EXPECT_EQ(globSaveProjectOK, 0);
  EXPECT_EQ(fileText(file("small_design.tln")), before);
  const std::string beside = file("small_design.unreadable.tln");
  ASSERT_TRUE(std::filesystem::exists(beside));
  EXPECT_NE(fileText(beside), before);
  // The Misc log says which check failed and where the text is.
  EXPECT_NE(globLogMisc.find("an input port has a driving object"), std::string::npos);
  EXPECT_NE(globLogMisc.find(beside), std::string::npos);
  // The temporary written while the text was checked is gone.
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    EXPECT_NE(entry.path().filename().string().rfind(".small_design.tln.", 0), 0u)
        << entry.path();
}

}  // namespace
}  // namespace kel::testing
