// Saved designs changed by hand in one or two fields, as a text editor changes them, opened
// through File > Open and added through Project > Add Module with Ports, and every screen of the
// project then shown through the hierarchy tree. A control index the file stores only as a hint
// (a free label's, a state label's) opens: the screens show, and Save As, Open and Save give the
// same bytes. Any other field the drawing and the editor cannot take is refused at its line,
// naming the record and the field; after Open refuses, the project is exactly a new empty one,
// and after Add Module refuses, the user's project is exactly as it was. The program never ends.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/canvas_scenario_fixture.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "files/project_writer.h"
#include "platform/input.h"
#include "tests/app/edited_fields_cases.h"
#include "tests/common/text_difference.h"

namespace kel::testing {
namespace {

class EditedFieldsScenario : public CanvasScenario, public ::testing::WithParamInterface<EditCase> {
 protected:
  // The design of the case with its edits, written to the program's folder; its path.
  std::string writeEdited(const EditCase& c) {
    const std::string text = fileBytes(std::string(KEL_TEST_DATA_DIR "/") + c.design + ".tln");
    EXPECT_FALSE(text.empty()) << c.design;
    edited_ = editedText(text, c.edits);
    writeFile("edited.tln", edited_);
    return (folder / "edited.tln").string();
  }

  // "Line <n>: <section> record <r>: <reason>" of the refusal.
  std::string refusalText(const EditCase& c) {
    const FieldEdit& record = c.refusal->record;
    const std::size_t line = recordLineIndex(crLfLines(edited_), record) + 1;
    return "Line " + std::to_string(line) + ": " + record.section + " record " +
           std::to_string(record.record) + ": " + c.refusal->reason;
  }

  // No box of the error reporter, no unexpected failure, and the program goes on.
  void expectNoFault(const std::string& when) {
    for (const auto& box : backend->boxes()) {
      EXPECT_EQ(box.text.find("There are some problems"), std::string::npos) << when << box.text;
      EXPECT_EQ(box.text.find("unexpected failure"), std::string::npos) << when << box.text;
    }
    ASSERT_EQ(backend->endedWith(), -1) << when << ": the program ended";
  }

  // A click on each module of the hierarchy tree, then back on the main module.
  void showEveryScreen(const std::string& when) {
    platform::input().clickTab(frmGE->tabLibHier, 3);
    const std::vector<std::string> keys = frmGE->treeLHHier.keys();
    for (const std::string& key : keys) {
      if (backend->endedWith() != -1) break;
      platform::input().clickNode(frmGE->treeLHHier, key);
    }
    if (backend->endedWith() == -1) platform::input().clickNode(frmGE->treeLHHier, "r1");
    ASSERT_NO_FATAL_FAILURE(expectNoFault(when + ", every screen shown"));
  }

  // File > Save Project As... to `name`; the saved bytes.
  std::string saveAs(const std::string& name) {
    backend->answerNextFileDialog((folder / name).string());
    frmMDI->mnu_File_SaveProjectAs.raiseMenuClick();
    EXPECT_EQ(globSaveProjectOK, -1);
    return fileBytes(folder / name);
  }

  void open(const std::string& path) {
    backend->answerNextFileDialog(path);
    EXPECT_NO_THROW(frmMDI->mnu_File_OpenProject.raiseMenuClick());
    backend->advance(300);
  }

  std::string boxTexts() {
    std::string texts;
    for (const auto& box : backend->boxes()) texts += box.text + "\n";
    return texts;
  }

  // What the tables break of the rules the editor keeps for lines and BUSes: every line has a
  // live signal, a line carrying a signal carries a member of its BUS, and a BUS linked outward
  // is linked through a line of a BUS of its width.
  static std::string busRuleFaults() {
    std::string faults;
    for (std::int32_t l = 1; l <= T_Line_cur; ++l) {
      if (!T_Line.isLive(l)) continue;
      const LineRecord& line = T_Line[l];
      if (line.ID_T_Sig < 1 || line.ID_T_Sig > T_Signal_cur || !T_Signal.isLive(line.ID_T_Sig)) {
        faults += "line " + std::to_string(l) + " of no signal\n";
        continue;
      }
      if (line.ConnBUS != 0 && T_Signal[line.ConnBUS].TipSignala != line.ID_T_Sig)
        faults += "line " + std::to_string(l) + " carries a signal outside its BUS\n";
    }
    for (std::int32_t s = 1; s <= T_Signal_cur; ++s) {
      if (!T_Signal.isLive(s) || T_Signal[s].TipSignala != -1 || T_Signal[s].LinkLineIDX <= 0)
        continue;
      const SignalRecord& outer = T_Signal[T_Line[T_Signal[s].LinkLineIDX].ID_T_Sig];
      if (outer.TipSignala != -1 || outer.Bitova != T_Signal[s].Bitova)
        faults += "BUS " + std::to_string(s) + " linked to no BUS of its width\n";
    }
    return faults;
  }

  // The open project saved, opened and saved again: both saves succeed and give the same bytes.
  void expectTheSameSaves(const std::string& when) {
    const std::string first = saveAs("first.tln");
    ASSERT_FALSE(first.empty()) << when << ": " << boxTexts();
    open((folder / "first.tln").string());
    ASSERT_EQ(globOpenProjectOK, -1) << when << ": " << boxTexts();
    waitForAlert();
    ASSERT_NO_FATAL_FAILURE(showEveryScreen(when + ", after the second Open"));
    EXPECT_EQ(saveAs("second.tln"), first)
        << when << ": Save As, Open and Save As give other bytes";
  }

  std::string edited_;
};

TEST_P(EditedFieldsScenario, OpenShowsEveryScreenOrRefusesAtTheLine) {
  const EditCase& c = GetParam();
  const std::string emptyProject = ImEx_ProjectFileText();
  const std::string path = writeEdited(c);
  open(path);
  ASSERT_NO_FATAL_FAILURE(expectNoFault("Open"));
  if (c.refusal) {
    EXPECT_EQ(globOpenProjectOK, 0);
    EXPECT_NE(boxTexts().find(refusalText(c)), std::string::npos) << boxTexts() << "\n"
                                                                  << refusalText(c);
    EXPECT_EQ(ImEx_ProjectFileText(), emptyProject) << "the project is a new empty one";
    backend->clearBoxes();
    ASSERT_NO_FATAL_FAILURE(showEveryScreen("after the refusal"));
    return;
  }
  ASSERT_EQ(globOpenProjectOK, -1) << boxTexts();
  EXPECT_EQ(busRuleFaults(), "");
  waitForAlert();
  ASSERT_NO_FATAL_FAILURE(showEveryScreen("after Open"));
  expectTheSameSaves("Open");
}

TEST_P(EditedFieldsScenario, AddModuleShowsEveryScreenOrLeavesTheProjectAsItWas) {
  const EditCase& c = GetParam();
  openDesign(std::string(KEL_TEST_DATA_DIR "/") + kShowcase + ".tln");
  const std::string before = saveAs("before.tln");
  globProjectChanged = 0;
  const std::int32_t modulesBefore = T_Module.live();
  backend->answerNextFileDialog(writeEdited(c));
  EXPECT_NO_THROW(frmMDI->mnu_Project_AddModuleWPorts.raiseMenuClick());
  backend->advance(300);
  ASSERT_NO_FATAL_FAILURE(expectNoFault("Add Module"));
  if (c.refusal && !c.openOnly) {
    EXPECT_NE(boxTexts().find(refusalText(c)), std::string::npos) << boxTexts() << "\n"
                                                                  << refusalText(c);
    EXPECT_EQ(saveAs("after.tln"), before) << "the project is as it was";
    backend->clearBoxes();
    ASSERT_NO_FATAL_FAILURE(showEveryScreen("after the refusal"));
    return;
  }
  EXPECT_GT(T_Module.live(), modulesBefore) << boxTexts();
  EXPECT_EQ(busRuleFaults(), "");
  waitForAlert();
  ASSERT_NO_FATAL_FAILURE(showEveryScreen("after Add Module"));
  expectTheSameSaves("Add Module");
}

INSTANTIATE_TEST_SUITE_P(Edits, EditedFieldsScenario, ::testing::ValuesIn(kEditedFieldCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kel::testing
