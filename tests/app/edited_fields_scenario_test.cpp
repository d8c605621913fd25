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
#include "tests/common/text_difference.h"

namespace kel::testing {
namespace {

constexpr char kShowcase[] = "showcase_counter";
constexpr char kGraphLists[] = "counter_with_graph_lists";
constexpr char kUndefinedPort[] = "undefined_port_one_structure";
constexpr char kMemories[] = "memories_fed_back";
// Signals: 1 the BUS, 2 and 3 the tri-states' members, 4 and 5 their data, 6 and 7 the
// generators' enables. Lines: 1 the BUS into the AND gate, 2 and 3 the members' lines, 4 the BUS
// into the gate's second input, 5 and 6 the data, 7 and 8 the enables.
constexpr char kTwoDrivers[] = "bus_two_tristate_drivers";
// Signals: 1 the BUS, 2 to 4 the members, 5 to 9 the tri-states' data and (6, 8) one-bit
// enables, nothing driving them.
constexpr char kMemberLines[] = "bus_tapped_by_member_lines";
// Signals: 1 the outer BUS, 2 the sub-module's BUS linked to it through line 12 (a line of the
// outer BUS to the sub-module), 3 to 5 its members, 6 to 10 the tri-states' data and (7, 9)
// enables. Lines: 1 the outer BUS, 2 the inner BUS, 3 to 5 the members' lines, 8 an enable's.
constexpr char kLinkedBus[] = "bus_linked_into_a_submodule";

// One field set to a value: record `record` (from 1) of the section whose header begins with
// `section`, field `field` (from 1) of its line.
struct FieldEdit {
  const char* section;
  std::int32_t record;
  std::size_t field;
  const char* value;
};

// The record a refusal names (field 0 unused) and the start of its reason after
// "<section> record <n>: ".
struct Refusal {
  FieldEdit record;
  const char* reason;
};

struct EditCase {
  const char* name;
  const char* design;
  std::vector<FieldEdit> edits;
  std::optional<Refusal> refusal;  // none when the file opens
  bool openOnly = false;           // a field Add Module does not read: the module is added
};

// The index (from 0) of the line of an edit's record; a module record takes four lines.
std::size_t recordLineIndex(const std::vector<std::string>& lines, const FieldEdit& edit) {
  const std::string header = std::string("[") + edit.section + "(";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind(header, 0) != 0) continue;
    const std::size_t size = std::string(edit.section) == "T_Module" ? 4 : 1;
    return i + 2 + static_cast<std::size_t>(edit.record - 1) * size;
  }
  ADD_FAILURE() << "no section " << edit.section;
  return 0;
}

std::string editedText(const std::string& text, const std::vector<FieldEdit>& edits) {
  std::vector<std::string> lines = crLfLines(text);
  for (const FieldEdit& edit : edits) {
    std::string& line = lines[recordLineIndex(lines, edit)];
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t bar; (bar = line.find('|', start)) != std::string::npos; start = bar + 1)
      fields.push_back(line.substr(start, bar - start));
    fields.push_back(line.substr(start));
    EXPECT_LE(edit.field, fields.size()) << edit.section << " record " << edit.record;
    fields[edit.field - 1] = edit.value;
    line.clear();
    for (std::size_t f = 0; f < fields.size(); ++f) line += (f == 0 ? "" : "|") + fields[f];
  }
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) out += (i == 0 ? "" : "\r\n") + lines[i];
  return out;
}

const EditCase kCases[] = {
    // Control indexes are hints: a free one is taken where the stored one is unusable.
    {"FreeLabelIndexZero", kShowcase, {{"T_LabelGP", 1, 6, "0"}}, {}},
    {"FreeLabelIndexBelowZero", kShowcase, {{"T_LabelGP", 1, 6, "-1"}}, {}},
    {"FreeLabelIndexOfAnotherLabel", kShowcase, {{"T_LabelGP", 1, 6, "2"}}, {}},
    {"StateLabelIndexZero", kShowcase, {{"T_LineSS", 1, 2, "0"}}, {}},
    {"StateLabelIndexAndSegmentZero",
     kGraphLists,
     {{"T_LineSS", 1, 2, "0"}, {"T_LineSS", 1, 6, "0"}},
     {}},
    // A refusal after such an index leaves the empty project without walking the file's records.
    {"RefusalAfterAStateLabelOfIndexZero",
     kShowcase,
     {{"T_LineSS", 1, 2, "0"}, {"Ti_ScrObj", 1, 3, "abc"}},
     Refusal{{"Ti_ScrObj", 1, 0, ""}, "field 3"}},
    {"RefusalAfterAFreeLabelOfIndexZero",
     kShowcase,
     {{"T_LabelGP", 1, 6, "0"}, {"T_Line", 2, 14, "99"}},
     Refusal{{"T_Line", 2, 0, ""}, "field 14"}},
    // The fields the drawing and the editor rely on are refused at their line.
    {"LineBusLinkBelowZero",
     kShowcase,
     {{"T_Line", 1, 14, "-1"}},
     Refusal{{"T_Line", 1, 0, ""}, "field 14"}},
    {"LineBusLinkLowest",
     kGraphLists,
     {{"T_Line", 3, 14, "-32768"}},
     Refusal{{"T_Line", 3, 0, ""}, "field 14"}},
    {"PortRowOfAGatePlacement",
     kShowcase,
     {{"T_SpSM", 1, 1, "1"}},
     Refusal{{"T_SpSM", 1, 0, ""}, "field 1"}},
    {"SubModuleGroupBelowZero",
     kShowcase,
     {{"T_Object", 7, 9, "-1"}},
     Refusal{{"T_Object", 7, 0, ""}, "field 9"}},
    {"SubModuleInputPortsPastAScreen",
     kShowcase,
     {{"T_SpSM", 1, 2, "32767"}},
     Refusal{{"T_SpSM", 1, 0, ""}, "field 2"}},
    {"SubModuleOutputPortsPastAScreen",
     kGraphLists,
     {{"T_SpSM", 1, 3, "32767"}},
     Refusal{{"T_SpSM", 1, 0, ""}, "field 3"}},
    {"ObjectPlacedTwice",
     kShowcase,
     {{"Ti_ScrObj", 2, 2, "1"}},
     Refusal{{"Ti_ScrObj", 2, 0, ""}, "field 2"}},
    {"MainScreenOfTheSubModule",
     kGraphLists,
     {{"T_Screen", 1, 3, "2"}},
     Refusal{{"T_Screen", 2, 0, ""}, "field 3"}},
    {"SecondScreenOfTheMainModule",
     kShowcase,
     {{"T_Screen", 2, 3, "1"}},
     Refusal{{"T_Screen", 2, 0, ""}, "field 3"}},
    // A value read back differently from how it was saved is refused at its line.
    // The time step of the system clock in use (a second row, so that no clock refers to it):
    // below 1 the time would stand still or run back past 0.
    {"SystemStepZero",
     kShowcase,
     {{"Counters", 1, 1, "2"}, {"Counters", 1, 2, "2"}, {"T_SysClock", 1, 2, "-1\r\n0|-1"}},
     Refusal{{"T_SysClock", 2, 0, ""}, "field 1"},
     true},
    {"SystemStepBelowZero",
     kShowcase,
     {{"Counters", 1, 1, "2"}, {"Counters", 1, 2, "2"}, {"T_SysClock", 1, 2, "-1\r\n-1|-1"}},
     Refusal{{"T_SysClock", 2, 0, ""}, "field 1"},
     true},
    // Only a signal nothing drives, copies or makes a port is made a BUS; any other, read as a
    // BUS, gives other values at every Open.
    {"BusKindOnADrivenSignal",
     kShowcase,
     {{"T_Signal", 1, 10, "-1"}},
     Refusal{{"T_Signal", 1, 0, ""}, "field 10"}},
    {"BusKindOnAnInPort",
     kShowcase,
     {{"T_Signal", 8, 10, "-1"}},
     Refusal{{"T_Signal", 8, 0, ""}, "field 10"}},
    {"BusKindOnAPartClone",
     kShowcase,
     {{"T_Signal", 7, 10, "-1"}},
     Refusal{{"T_Signal", 7, 0, ""}, "field 10"}},
    // The BUS designs as saved, then each BUS field as the editor would not make it. A link line
    // is a line of a BUS of the linked BUS's width, on the way to a BUS linked to nothing.
    {"TwoTriStateDrivers", kTwoDrivers, {}, {}},
    {"MemberLines", kMemberLines, {}, {}},
    {"LinkedBus", kLinkedBus, {}, {}},
    {"InnerBusLinkedToAOneBitLine",
     kLinkedBus,
     {{"T_Signal", 2, 18, "8"}},
     Refusal{{"T_Signal", 2, 0, ""}, "field 18"}},
    {"BusLinkedToAOneBitLine",
     kTwoDrivers,
     {{"T_Signal", 1, 18, "7"}},
     Refusal{{"T_Signal", 1, 0, ""}, "field 18"}},
    {"BusLinkedToAMembersLine",
     kLinkedBus,
     {{"T_Signal", 2, 18, "3"}},
     Refusal{{"T_Signal", 2, 0, ""}, "field 18"}},
    {"BusLinkedToItsOwnLine",
     kLinkedBus,
     {{"T_Signal", 2, 18, "2"}},
     Refusal{{"T_Signal", 2, 0, ""}, "field 18"}},
    {"BusesLinkedToEachOther",
     kLinkedBus,
     {{"T_Signal", 1, 18, "2"}},
     Refusal{{"T_Signal", 1, 0, ""}, "field 18"}},
    {"LinkedToABusOfEightBits",
     kLinkedBus,
     {{"T_Signal", 1, 4, "8"}, {"T_Signal", 1, 5, "FF"}},
     Refusal{{"T_Signal", 2, 0, ""}, "field 18"}},
    {"LinkedToABusOfOneBit",
     kLinkedBus,
     {{"T_Signal", 1, 4, "1"}, {"T_Signal", 1, 5, "0"}},
     Refusal{{"T_Signal", 2, 0, ""}, "field 18"}},
    {"BusUnboundLikeAnImplicitClone",
     kTwoDrivers,
     {{"T_Signal", 1, 18, "-1"}},
     Refusal{{"T_Signal", 1, 0, ""}, "field 18"}},
    {"LineCarriesASignalOutsideItsBus",
     kUndefinedPort,
     {{"T_Signal", 1, 10, "-1"}, {"T_Line", 1, 14, "3"}},
     Refusal{{"T_Line", 1, 0, ""}, "field 14"}},
    {"LineOfNoBusCarriesASignal",
     kGraphLists,
     {{"T_Line", 1, 14, "6"}},
     Refusal{{"T_Line", 1, 0, ""}, "field 14"}},
    {"MemberLineCarriesTheData",
     kTwoDrivers,
     {{"T_Line", 2, 14, "4"}},
     Refusal{{"T_Line", 2, 0, ""}, "field 14"}},
    {"MemberLineCarriesAnotherMember",
     kTwoDrivers,
     {{"T_Line", 2, 14, "3"}},
     Refusal{{"T_Line", 2, 0, ""}, "field 5"}},
    {"LineOfSignalZero",
     kTwoDrivers,
     {{"T_Line", 5, 7, "0"}},
     Refusal{{"T_Line", 5, 0, ""}, "field 7"}},
    {"LineOfSignalMinusOne",
     kTwoDrivers,
     {{"T_Line", 5, 7, "-1"}},
     Refusal{{"T_Line", 5, 0, ""}, "field 7"}},
    // A BUS holds from Open on what the resolution gives it, as after every later Open: one that
    // nothing writes (an undriven data input made a BUS, the IN port "Zero" made one) holds "Z".
    {"UndrivenDataMadeABus", kTwoDrivers, {{"T_Signal", 4, 10, "-1"}, {"T_Signal", 4, 5, "5"}}, {}},
    {"InPortMadeABus", kMemories, {{"T_Signal", 6, 10, "-1"}, {"T_Signal", 6, 11, "0"}}, {}},
    {"CloneOfItselfThroughAnUndefinedPort",
     kUndefinedPort,
     {{"T_Signal", 1, 13, "3"}},
     Refusal{{"T_Signal", 1, 0, ""}, "field 13"}},
};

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

INSTANTIATE_TEST_SUITE_P(Edits, EditedFieldsScenario, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kel::testing
