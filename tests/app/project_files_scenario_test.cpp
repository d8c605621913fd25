// The File menu's project commands after objects were placed on the shown screen: New Project and
// Open must leave no picture slot or other screen row naming a record of the old project, or the
// defragmentation before the next save ends the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "app/startup_values.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "design/object_insert.h"
#include "files/project_state.h"
#include "kelvatra_fixture.h"
#include "platform/services.h"

namespace kel::testing {
namespace {

std::string fileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class ProjectFilesScenario : public KelvatraTest {
 protected:
  void SetUp() override {
    KelvatraTest::SetUp();
    startAndIdle();
    backend->clearBoxes();
  }

  // Places a gate, a flip-flop and an inverter on the shown screen.
  static void placeObjects() {
    const std::int32_t before = Tp_Image.live();
    for (const char* name : {"K-AND2", "S-DFF", "K-NOT"}) {
      BazaPodataka_Object_Insert(fn_BazaPodataka_Object_Insert_TipObjekta(name));
      ASSERT_EQ(globObjectInsertOK, -1) << name;
    }
    ASSERT_EQ(Tp_Image.live(), before + 3);
  }

  static void expectNoScreenRows() {
    EXPECT_EQ(Tp_Image.live(), 0);
    EXPECT_EQ(Tp_ONC.live(), 0);
    EXPECT_EQ(Tp_SelObj.live(), 0);
    EXPECT_EQ(Tp_LineScr.live(), 0);
  }

  void saveAs(const std::string& name) {
    backend->answerNextFileDialog((folder / name).string());
    frmMDI->mnu_File_SaveProjectAs.raiseMenuClick();
    EXPECT_EQ(globExportProjectOK, -1) << name;
  }

  void open(const std::string& name) {
    globProjectChanged = 0;  // no save question
    backend->answerNextFileDialog((folder / name).string());
    frmMDI->mnu_File_OpenProject.raiseMenuClick();
    ASSERT_EQ(globOpenProjectOK, -1) << name;
  }

  void expectNoFailureBox() {
    for (const auto& box : backend->boxes())
      EXPECT_NE(box.style & platform::kIconCritical, platform::kIconCritical) << box.text;
    EXPECT_EQ(backend->endedWith(), -1);
  }
};

TEST_F(ProjectFilesScenario, NewProjectThenOpenAfterPlacingObjectsSaveSoundFiles) {
  placeObjects();
  backend->answerNextBox(platform::kAnsNo);  // the save question of the changed project
  frmMDI->mnu_File_NewProject.raiseMenuClick();
  ASSERT_EQ(globNewProjectOK, -1);
  expectNoScreenRows();
  saveAs("new.tln");
  EXPECT_EQ(fileBytes(folder / "new.tln"), fileBytes(KEL_TEST_DATA_DIR "/new_project.tln"));

  // Objects placed into the saved project, saved, then the file opened over newer placements.
  placeObjects();
  saveAs("three.tln");
  placeObjects();
  open("three.tln");
  EXPECT_EQ(T_Object_cur, 3);
  EXPECT_EQ(Tp_Image.live(), 3);  // the opened screen shows its three objects
  EXPECT_EQ(frmGE->imgObject.count(), 1 + 3);
  saveAs("again.tln");
  // What Open and Save As wrote reads back and saves to the same bytes.
  open("again.tln");
  EXPECT_EQ(T_Object_cur, 3);
  saveAs("again2.tln");
  EXPECT_EQ(fileBytes(folder / "again2.tln"), fileBytes(folder / "again.tln"));
  expectNoFailureBox();
}

// A file that still holds an unconnected screen end port (object 2, between a generator and a
// gate) opens: the defragmentation after the read removes the port with its placement and link,
// and the gate and its links move down into its places. A port whose link names a signal would
// stop that defragmentation; such a file is refused at the port's line.
TEST_F(ProjectFilesScenario, OpenRemovesAScreenPortLeftInTheFileAndRefusesAConnectedOne) {
  backend->answerNextFileDialog(KEL_TEST_DATA_DIR "/screen_end_port_left_in_file.tln");
  frmMDI->mnu_File_OpenProject.raiseMenuClick();
  ASSERT_EQ(globOpenProjectOK, -1);
  EXPECT_EQ(T_Object_cur, 2);
  for (std::int32_t o = 1; o <= T_Object_cur; ++o)
    EXPECT_NE(T_Object[o].ID_T_TObj, kTypeScreenEndPort) << o;
  EXPECT_EQ(T_Object[2].Naziv, "And");
  EXPECT_EQ(T_Object[2].ID_Ti_ObjSig_UL_od, 2);
  EXPECT_EQ(Ti_ScrObj_cur, 2);
  EXPECT_EQ(Ti_ObjSig_cur, 4);
  EXPECT_EQ(Ti_ObjSig[4].ID_T_Obj, 2);
  EXPECT_EQ(T_Signal[2].ID_T_Obj_od, 2);  // "y", the gate's output
  EXPECT_EQ(frmGE->imgObject.count(), 1 + 2);
  expectNoFailureBox();
  saveAs("without_port.tln");
  open("without_port.tln");
  EXPECT_EQ(T_Object_cur, 2);

  backend->answerNextFileDialog(KEL_TEST_DATA_DIR "/screen_port_connected_to_a_signal.tln");
  frmMDI->mnu_File_OpenProject.raiseMenuClick();
  EXPECT_EQ(globOpenProjectOK, 0);
  ASSERT_EQ(backend->boxes().size(), 1u);
  EXPECT_NE(backend->boxes()[0].text.find("Line 29: T_Object record 2: a screen port object"),
            std::string::npos)
      << backend->boxes()[0].text;
  EXPECT_EQ(backend->endedWith(), -1);
  EXPECT_EQ(T_Object_cur, 0);
}

// A value trigger saved with the design opens again; the same file with the trigger's value edited
// to another width than its signal's is refused at the trigger's line, and the project is a new
// empty one.
TEST_F(ProjectFilesScenario, OpenRefusesATriggerValueOfAnotherWidthAtItsLine) {
  backend->answerNextFileDialog(KEL_TEST_DATA_DIR "/showcase_counter.tln");
  frmMDI->mnu_File_OpenProject.raiseMenuClick();
  ASSERT_EQ(globOpenProjectOK, -1);
  std::int32_t wide = 0;
  for (std::int32_t s = 1; s <= T_Signal_cur && wide == 0; ++s)
    if (T_Signal.isLive(s) && T_Signal[s].Bitova == 3) wide = s;  // "Count"
  ASSERT_GT(wide, 0);
  ASSERT_TRUE(T_Trigg_Insert(wide, 81, T_Signal[wide].Stanje, "5"));
  saveAs("trigger.tln");
  open("trigger.tln");
  ASSERT_EQ(T_Trigg_cur, 1);
  EXPECT_EQ(T_Trigg[1].EventValue, "5");

  std::string text = fileBytes(folder / "trigger.tln");
  const std::size_t header = text.find("[T_Trigg(");
  ASSERT_NE(header, std::string::npos);
  const std::size_t record = text.find("\r\n", text.find("\r\n", header) + 2) + 2;
  const std::size_t end = text.find("\r\n", record);
  const std::string line = text.substr(record, end - record);
  ASSERT_EQ(line.substr(line.size() - 2), "|5") << line;
  text.replace(end - 1, 1, "15");
  const auto lineNumber = 1 + std::count(text.begin(), text.begin() + record, '\n');
  std::ofstream(folder / "edited.tln", std::ios::binary) << text;

  backend->clearBoxes();
  globProjectChanged = 0;
  backend->answerNextFileDialog((folder / "edited.tln").string());
  frmMDI->mnu_File_OpenProject.raiseMenuClick();
  EXPECT_EQ(globOpenProjectOK, 0);
  ASSERT_EQ(backend->boxes().size(), 1u);
  EXPECT_NE(backend->boxes()[0].text.find(
                "Line " + std::to_string(lineNumber) +
                ": T_Trigg record 1: field 4 (the event value) is no value of 3 bits, the width "
                "of its signal (\"15\")"),
            std::string::npos)
      << backend->boxes()[0].text;
  EXPECT_EQ(T_Trigg_cur, 0);
  EXPECT_EQ(T_Object_cur, 0);
  EXPECT_EQ(backend->endedWith(), -1);
}

}  // namespace
}  // namespace kel::testing
