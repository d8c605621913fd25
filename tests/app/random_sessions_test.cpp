// Seeded random sessions: the program driven by a user who clicks everywhere (menu commands, mode
// keys, pop-up items, clicks, double-clicks and drags on the canvas, its pictures, lines and
// labels, the library and hierarchy trees, the simulation buttons and Reset, Add Module with and
// without ports of a design, Open and Add Module of a file the reader refuses, a move to an
// earlier snapshot and back) and answers every box, file dialog and dialog window at random.
// After every gesture the tables must pass the reader's own record checks (checkDesignRecords:
// every value of its width, every reference live), so that a gesture that leaves what Open would
// refuse fails right there, with the seed and the gestures before it. A gesture also fails the
// session when a box it raised or a message it logged reports a failure
// (tests/common/failure_boxes.h), when a Save or Save As in it was refused by the writer's own
// check, and when it was a refused Open or Add Module after which the project saves to other bytes
// than before it (before a refused Open: what New Project saves). Every screen of a design is shown
// as a user shows it (each module of the hierarchy tree clicked in turn, each screen drawn) after
// the session's start design opens, after each Add Module and after each Open of the round trip,
// and the pictures drawn must agree with the picture slots. After each session the project goes
// through Save As, Open, Save As, Open, Save As: every save and open must succeed, the program must
// never end, and the last two saves must be the same text. The first save, made straight after the
// gestures, must match the second in all that Open does not set anew by design (comparableSave).
//
// The files come from tests/data, every *.tln there, in name order (a design added there joins
// the sessions by itself): those that File > Open reads (found by trying them) start sessions
// and are added as modules; the others are the refused files, with the refused cases of the
// edited-fields scenarios (tests/app/edited_fields_cases.h) and the changes of the field boundary
// test (tests/files/field_changes.h) that a read in a child process refuses.
//
// One seed in 25 fills the main screen of a new project to its picture mark (then adds the start
// design with ports as its last picture), another one in 25 past its segment mark, each taking
// the designs in turn; such a session first tries every gesture that adds to the screen
// (kAddingGestures), and a gesture the room message refuses must leave the project saving to the
// same bytes. A scripted answer that a gesture did not use is dropped after it.
//
// CI runs a short fixed batch. scripts/random-sessions runs longer ones through the variables
// KEL_RANDOM_SESSIONS (sessions, one seed each, default 16), KEL_RANDOM_FIRST_SEED (default 1)
// and KEL_RANDOM_ACTIONS (actions per session, default 120). A seed's session starts from a fresh
// program, so one failing seed is replayed alone with --gtest_filter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/save_question.h"
#include "commands/command_links.h"
#include "commands/command_table.h"
#include "core/main_window_values.h"
#include "dialog/frm_dialog.h"
#include "editor/frm_ge.h"
#include "editor/hold_timer.h"
#include "files/module_import.h"
#include "files/project_checks.h"
#include "files/project_reader.h"
#include "files/project_state.h"
#include "files/project_writer.h"
#include "platform/input.h"
#include "platform/menus.h"
#include "simulation/state_transfer.h"
#include "tests/app/canvas_scenario_fixture.h"
#include "tests/app/comparable_save.h"
#include "tests/app/edited_fields_cases.h"
#include "tests/app/screen_invariants.h"
#include "tests/common/every_screen.h"
#include "tests/common/failure_boxes.h"
#include "tests/common/large_project.h"
#include "tests/common/simulation_checks.h"
#include "tests/common/text_difference.h"
#include "tests/files/field_changes.h"

namespace kel::testing {
namespace {

using platform::input;

int envNumber(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::atoi(text) : fallback;
}

std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The designs of tests/data, in name order.
std::vector<std::string> dataDesigns() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(KEL_TEST_DATA_DIR))
    if (entry.path().extension() == ".tln") names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class RandomSessions : public CanvasScenario {
 protected:
  void SetUp() override {
    CanvasScenario::SetUp();
    backend->setSpawnPrograms(false);
    backend->answerUnscriptedBoxes([this](const std::string& text, int style) {
      const std::vector<int> buttons = platform::messageButtons(style);
      const int answer = buttons[pick(buttons.size())];
      note("  box \"" + text.substr(0, 80) + "\" -> " + std::to_string(answer));
      return answer;
    });
    backend->answerUnscriptedFileDialogs([this](const platform::FileDialogRequest& request) {
      platform::FileDialogResult result;
      if (pick(4) == 0) return result;  // cancelled
      result.cancelled = false;
      // Saves go to the session's own files; opens take one of them or a design.
      const std::string names[] = {"session_a.tln", "session_b.tln"};
      result.fileName = (folder / names[pick(2)]).string();
      if (!request.save && pick(2) == 0) result.fileName = design(pick(designs().size()));
      if (request.filter.find(".mem") != std::string::npos)
        result.fileName = (folder / "session.mem").string();
      note("  file dialog -> " + result.fileName);
      return result;
    });
    backend->answerUnscriptedPopups([this](platform::MenuItem& menu) -> platform::MenuItem* {
      std::vector<platform::MenuItem*> items;
      collectItems(menu, items);
      if (items.empty() || scriptedOnly_ || pick(8) == 0) return nullptr;
      platform::MenuItem* item = items[pick(items.size())];
      note("  pop-up " + menu.name() + " > " + item->name() + "(" + std::to_string(item->index()) +
           ")");
      return item;
    });
  }
  void TearDown() override {
    backend->answerUnscriptedBoxes({});
    backend->answerUnscriptedFileDialogs({});
    backend->answerUnscriptedPopups({});
    CanvasScenario::TearDown();
  }

  // A copy of design `i` of designs() in the test's folder, so that File > Save never writes over
  // the fixture.
  std::string design(std::size_t i) { return copyOf(designs()[i]); }
  // A copy of the file `name` of tests/data in the test's folder.
  std::string copyOf(const std::string& name) {
    const std::filesystem::path copy = folder / name;
    if (!std::filesystem::exists(copy))
      std::filesystem::copy_file(std::string(KEL_TEST_DATA_DIR) + "/" + name, copy);
    return copy.string();
  }

  // The designs of tests/data that File > Open reads, found once by opening each.
  static std::vector<std::string>& designs() {
    static std::vector<std::string> names;
    return names;
  }
  void findDesignsThatOpen() {
    if (!designs().empty()) return;
    std::vector<std::string> opened;
    for (const std::string& name : dataDesigns()) {
      backend->answerNextBox(platform::kAnsNo);  // the changes need not be saved
      backend->answerNextFileDialog(std::string(KEL_TEST_DATA_DIR) + "/" + name);
      frmMDI->mnu_File_OpenProject.raiseMenuClick();
      if (globOpenProjectOK == -1) opened.push_back(name);
      backend->advance(300);
      backend->clearBoxes();
    }
    designs() = opened;
  }
  std::size_t pick(std::size_t n) {
    return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_);
  }
  double coordinate(double most) { return std::uniform_real_distribution<double>(0, most)(rng_); }
  void note(const std::string& line) { log_.push_back(line); }
  std::string history() const {
    std::string text;
    const std::size_t first = log_.size() > 400 ? log_.size() - 400 : 0;
    for (std::size_t i = first; i < log_.size(); ++i) text += log_[i] + "\n";
    return text;
  }

  static void collectItems(platform::MenuItem& menu, std::vector<platform::MenuItem*>& items) {
    for (platform::MenuItem* item : menu.items()) {
      if (item->isSeparator() || !item->visible() || !item->enabled()) continue;
      if (item->items().empty()) {
        items.push_back(item);
      } else {
        collectItems(*item, items);
      }
    }
  }

  FrmGE& ge() { return *frmGE; }

  // ---- Sessions on a full screen ----

  enum class Fill { kNone, kPictures, kSegments };
  // One seed in 25 fills the main screen to its picture mark, another to its segment mark.
  static Fill fillOf(std::uint32_t seed) {
    return seed % 25 == 5 ? Fill::kPictures : seed % 25 == 15 ? Fill::kSegments : Fill::kNone;
  }

  // A new project whose main screen is filled with gates and lines (as a file the program
  // wrote, opened through File > Open), then `start` added with ports: 3890 gates and the
  // module's symbol stand at the mark of 3891 pictures; a gate and 16 lines of 973 segments lie
  // past the mark of 15564 segments.
  void openFilled(Fill fill, const std::string& start) {
    note(std::string("screen filled to its ") + (fill == Fill::kPictures ? "picture" : "segment") +
         " mark");
    if (fn_SaveQuestionApplies()) backend->answerNextBox(platform::kAnsNo);
    frmMDI->mnu_File_NewProject.raiseMenuClick();
    backend->advance(300);
    if (fill == Fill::kPictures) {
      fillScreen({.gates = 3890});
    } else {
      fillScreen({.gates = 1, .lines = 16, .segmentsPerLine = 973});
    }
    writeFile("filled.tln", ImEx_ProjectFileText());
    globProjectChanged = 0;
    ASSERT_TRUE(openFile((folder / "filled.tln").string())) << boxesText();
    addModule(start, true);
  }

  // Every gesture that adds to the shown screen, once each.
  struct AddingGesture {
    const char* name;
    void (RandomSessions::*make)();
  };
  void placeFromPalette() {
    input().clickTab(ge().tabLibHier, 2);
    input().clickAt(ge().imgLHLibList[1], 20, 20);
    backend->advance(80);
  }
  void placeFromTree() {
    input().clickTab(ge().tabLibHier, 1);
    input().clickNode(ge().treeLHLibList, "k001");
  }
  void addModuleWithoutPorts() { addModule(design(pick(designs().size())), false); }
  void addModuleWithPorts() { addModule(design(pick(designs().size())), true); }
  // F5, a double-click on empty canvas, another on a second point, a right double-click to end.
  void newSignal() {
    const double x = 250 - ge().picHW.left(), y = 2000 - ge().picHW.top();
    input().key(ge(), platform::kKeyF5);
    input().doubleClickAt(ge().picHW, x, y);
    input().doubleClickAt(ge().picHW, x, y + 900);
    input().doubleClickAt(ge().picHW, x + 150, y + 1500, platform::kRightButton);
    backend->advance(300);
  }
  void canvasPopup(const char* item) {
    input().key(ge(), platform::kKeyF6);
    backend->chooseNextPopupItem(item);
    input().clickAt(ge().picHW, 250 - ge().picHW.left(), 4000 - ge().picHW.top(),
                    platform::kRightButton);
  }
  void freeLabel() { canvasPopup("mnu_PM_Canvas_CreateLblGP"); }
  // A right press on the first segment of the 16th line of the fill, `item` chosen in the pop-up.
  void linePopup(const char* item) {
    input().key(ge(), platform::kKeyF6);
    backend->chooseNextPopupItem(item);
    input().clickAt(ge().picHW, 700 + 15 * 600 + 150, 700, platform::kRightButton);
  }
  void nameLabel() { linePopup("mnu_PM_Signal_NewLSN"); }
  void stateLabel() { linePopup("mnu_PM_Signal_NewLSS"); }
  void breakPoint() { linePopup("mnu_PM_Signal_NewBreakPoint"); }
  void endLine() { linePopup("mnu_PM_Signal_NewEndLine"); }
  // A right press on the last picture of the screen (the module's symbol), `item` chosen.
  void symbolPopup(const char* item) {
    int last = -1;
    for (const int i : ge().imgObject.indexes()) last = std::max(last, i);
    if (last <= 0) return;
    input().key(ge(), platform::kKeyF6);
    backend->chooseNextPopupItem(item);
    backend->answerNextFileDialog(design(pick(designs().size())));
    rightPress(ge().imgObject[last], 50, 50);
  }
  void replaceModule() { symbolPopup("mnu_PM_Object_SubModule_ReplaceMod_wConn"); }

  static constexpr AddingGesture kAddingGestures[] = {
      {"place from the palette", &RandomSessions::placeFromPalette},
      {"place from the library tree", &RandomSessions::placeFromTree},
      {"Add Module w/o ports", &RandomSessions::addModuleWithoutPorts},
      {"Add Module with ports", &RandomSessions::addModuleWithPorts},
      {"new signal", &RandomSessions::newSignal},
      {"free label", &RandomSessions::freeLabel},
      {"signal name label", &RandomSessions::nameLabel},
      {"signal state label", &RandomSessions::stateLabel},
      {"new break point", &RandomSessions::breakPoint},
      {"new end line", &RandomSessions::endLine},
      {"Replace of the symbol", &RandomSessions::replaceModule},
  };

  // Each adding gesture in turn on the full screen; one the room message refuses must leave the
  // project saving to the same bytes.
  void tryEveryAddingGesture() {
    // A pop-up a gesture raises on its way (the right double-click that ends a refused line) is
    // closed without a choice: only what the gesture itself adds is looked at.
    scriptedOnly_ = true;
    for (const AddingGesture& gesture : kAddingGestures) {
      note("adding gesture: " + std::string(gesture.name));
      const std::optional<std::string> before = savedBytes("before_adding.tln");
      LogWatch messages;
      (this->*gesture.make)();
      closeDialog();
      backend->dropScriptedAnswers();
      const bool refused = messages.fresh().find(kNoRoom) != std::string::npos;
      if (refused) expectSavedAsBefore(before, gesture.name);
      if (!problem_.empty()) break;
    }
    scriptedOnly_ = false;
  }
  static constexpr char kNoRoom[] = "There is not enough room";

  // ---- What a refused command must leave ----

  // File > Save Project As... to `name` in the session's folder, as a user saves before trying
  // something; the bytes written, or nothing when the save did not happen (a save that the
  // writer's own check refuses fails the session through midSessionSaveProblem).
  std::optional<std::string> savedBytes(const std::string& name) {
    frmMDI->mnu_File.raiseMenuClick();
    if (!frmMDI->mnu_File_SaveProjectAs.available()) return std::nullopt;
    const std::filesystem::path path = folder / name;
    std::filesystem::remove(path);
    note("  Save As " + name);
    backend->answerNextFileDialog(path.string());
    frmMDI->mnu_File_SaveProjectAs.raiseMenuClick();
    waitForEditor();
    backend->dropScriptedAnswers();
    if (globSaveProjectOK != -1) return std::nullopt;
    return fileText(path.string());
  }

  // After a refused command: the project saves to `before` again, else the session fails.
  void expectSavedAsBefore(const std::optional<std::string>& before, const std::string& what) {
    if (!before) return;
    const std::optional<std::string> after = savedBytes("after_refusal.tln");
    if (after && *after != *before)
      fail(what +
           " was refused, yet the project saves otherwise: " + firstDifferentLine(*before, *after));
  }

  // Project > Add Module/SubModule with or without ports of `file`; when it is refused, the
  // project saves to the bytes it saved to before.
  void addModule(const std::string& file, bool ports) {
    platform::MenuItem& item =
        ports ? frmMDI->mnu_Project_AddModuleWPorts : frmMDI->mnu_Project_AddModuleWoPorts;
    frmMDI->mnu_Project.raiseMenuClick();
    if (!item.available()) return;
    const std::string what =
        std::string("Add Module ") + (ports ? "with" : "w/o") + " ports " + file;
    note(what);
    const std::optional<std::string> before = savedBytes("before_add.tln");
    globImportModuleOK = 0;
    backend->answerNextFileDialog(file);
    item.raiseMenuClick();
    waitForEditor();
    backend->dropScriptedAnswers();
    if (globImportModuleOK != -1) {
      expectSavedAsBefore(before, what);
    } else {
      showScreens();
    }
  }

  // File > Open of `file`, the question about unsaved changes answered No; whether it was read
  // (not when the menu does not offer it).
  bool openFile(const std::string& file) {
    globOpenProjectOK = 0;
    frmMDI->mnu_File.raiseMenuClick();
    if (!frmMDI->mnu_File_OpenProject.available()) return false;
    if (fn_SaveQuestionApplies()) backend->answerNextBox(platform::kAnsNo);
    backend->answerNextFileDialog(file);
    frmMDI->mnu_File_OpenProject.raiseMenuClick();
    waitForEditor();
    backend->dropScriptedAnswers();
    return globOpenProjectOK == -1;
  }

  // A file the reader refuses (or, for Add Module, may refuse), written to the session's folder
  // when it is an edited design: a refusal fixture of tests/data, an edited-fields case that is
  // refused, or a design of the field boundary test with one field changed, which a read in a
  // child process refuses. Empty when none came up.
  std::string refusedFile(bool forOpen) {
    switch (pick(3)) {
      case 0: {  // a fixture of tests/data: for Open one it refuses, for Add Module any
        std::vector<std::string> names;
        for (const std::string& name : dataDesigns())
          if (!forOpen || std::find(designs().begin(), designs().end(), name) == designs().end())
            names.push_back(name);
        if (names.empty()) return "";
        return copyOf(names[pick(names.size())]);
      }
      case 1: {  // a case of the edited-fields scenarios that is refused
        std::vector<const EditCase*> refused;
        for (const EditCase& c : kEditedFieldCases)
          if (c.refusal && (forOpen || !c.openOnly)) refused.push_back(&c);
        const EditCase& c = *refused[pick(refused.size())];
        note("  edited case " + std::string(c.name));
        const std::string text = fileText(std::string(KEL_TEST_DATA_DIR) + "/" + c.design + ".tln");
        return writeRefused(editedText(text, c.edits));
      }
      default: {  // a field at its boundary
        for (int attempt = 0; attempt < 4; ++attempt) {
          const BoundaryDesign& d = boundaryDesign(
              field_changes::kChangedDesigns[pick(std::size(field_changes::kChangedDesigns))]);
          const field_changes::EditableLine& line = d.editable[pick(d.editable.size())];
          const std::vector<field_changes::Change> changes =
              field_changes::changesOf(d.lines, line);
          if (changes.empty()) continue;
          const field_changes::Change& change = changes[pick(changes.size())];
          const std::string text = field_changes::changedText(d.lines, change);
          if (!checkProjectText(text)) continue;  // Open would read it
          note("  boundary change of line " + std::to_string(change.line + 1) + " field " +
               std::to_string(change.field) + " to \"" + change.value.substr(0, 40) + "\"");
          return writeRefused(text);
        }
        return "";
      }
    }
  }
  std::string writeRefused(const std::string& text) {
    writeFile("refused.tln", text);
    return (folder / "refused.tln").string();
  }

  // A design of the field boundary test, split into its lines and the lines the changes edit.
  struct BoundaryDesign {
    std::vector<std::string> lines;
    std::vector<field_changes::EditableLine> editable;
  };
  static const BoundaryDesign& boundaryDesign(const std::string& name) {
    static std::map<std::string, BoundaryDesign> designs;
    auto [at, added] = designs.try_emplace(name);
    if (added) {
      at->second.lines = crLfLines(fileText(std::string(KEL_TEST_DATA_DIR) + "/" + name + ".tln"));
      at->second.editable = field_changes::editableLines(at->second.lines);
    }
    return at->second;
  }

  // File > Open or Project > Add Module with or without ports of a file the reader refuses. A
  // refused Add Module leaves the project as it was; a refused Open leaves the new empty project,
  // which saves as New Project saves. The session goes on with what is left.
  void refusedFileGesture() {
    const int use = static_cast<int>(pick(4));  // 0: Open, 1: with ports, else without
    const std::string file = refusedFile(use == 0);
    if (file.empty()) return;
    if (use != 0) return addModule(file, use == 1);
    note("Open of a refused file " + file);
    globImportProjectOK = -1;
    if (openFile(file)) {
      showScreens();
      return;
    }
    if (globImportProjectOK == 0 && newProjectBytes_) expectSavedAsBefore(newProjectBytes_, "Open");
  }

  // Boxes shown since the last look that report an unexpected failure.
  std::string failureBoxProblem() {
    const auto& boxes = backend->boxes();
    if (boxesChecked_ > boxes.size()) boxesChecked_ = 0;
    for (; boxesChecked_ < boxes.size(); ++boxesChecked_)
      if (reportsUnexpectedFailure(boxes[boxesChecked_].text))
        return "a box reports a failure: " + boxes[boxesChecked_].text;
    const std::string messages = logs_.fresh();
    if (reportsUnexpectedFailure(messages))
      return "a message reports a failure: " + messages.substr(0, 600);
    return "";
  }
  // A Save or Save As since the last look that the writer's own check refused (Open would refuse
  // what it wrote).
  std::string midSessionSaveProblem() {
    if (globExportProjectError != "Check") return "";
    globExportProjectError.clear();
    std::string refusal;
    for (const auto& box : backend->boxes())
      if (box.text.find("Open would refuse") != std::string::npos) refusal = box.text;
    const std::string messages = logs_.fresh();
    if (const std::size_t at = messages.find("Open would refuse"); at != std::string::npos) {
      const std::size_t line = messages.rfind("\r\n", at);
      const std::size_t from = line == std::string::npos ? 0 : line + 2;
      refusal = messages.substr(from, messages.find("\r\n", at) - from);
    }
    return "a save was refused by the writer's check: " + refusal;
  }
  // Keeps the first problem of a gesture for the check after it.
  void fail(const std::string& problem) {
    note("  FAILED: " + problem.substr(0, 200));
    if (problem_.empty()) problem_ = problem;
  }

  std::size_t boxesChecked_ = 0;
  bool scriptedOnly_ = false;                   // unscripted pop-ups close without a choice
  LogWatch logs_;                               // the messages of the logs seen so far
  std::string problem_;                         // the first problem found inside a gesture
  std::optional<std::string> newProjectBytes_;  // what New Project saves to

  static void collectButtons(const platform::Container& container,
                             std::vector<platform::Control*>& buttons) {
    for (platform::Control* c : container.children()) {
      if (c->kind() == platform::Kind::CommandButton && c->effectivelyEnabled() && c->shownInForm())
        buttons.push_back(c);
      if (auto* inner = dynamic_cast<platform::Container*>(c)) collectButtons(*inner, buttons);
    }
  }

  // A loaded element of `array` other than the template, or -1.
  int loadedElement(const platform::ControlArrayBase& array) {
    std::vector<int> elements;
    for (const int i : array.indexes())
      if (i > 0) elements.push_back(i);
    return elements.empty() ? -1 : elements[pick(elements.size())];
  }

  // One gesture of the user, chosen at random.
  void randomAction() {
    FrmGE& editor = ge();
    const double viewW = 12000, viewH = 8000;
    const double x = coordinate(viewW) - editor.picHW.left();
    const double y = coordinate(viewH) - editor.picHW.top();
    const int button = pick(5) == 0 ? platform::kRightButton : platform::kLeftButton;
    switch (pick(21)) {
      case 0:
      case 1: {  // a key of the command table (the editor's mode keys among them)
        std::vector<const CommandRow*> keyed;
        for (const CommandRow& row : commandTable())
          if (row.keyCode != 0) keyed.push_back(&row);
        const CommandRow* row = keyed[pick(keyed.size())];
        note("key " + std::string(row->id));
        input().keyDown(editor, row->keyCode);
        break;
      }
      case 2:
      case 3: {  // a menu bar command, opened as a user opens its menus
        std::vector<const CommandRow*> rows;
        for (const CommandRow& row : commandTable()) {
          const std::string id = row.id, parent = row.parent;
          if (parent.empty() || parent.rfind("mnu_PM", 0) == 0 || id == "mnu_File_Exit" ||
              std::string(row.caption) == "-")
            continue;
          rows.push_back(&row);
        }
        const CommandRow* row = rows[pick(rows.size())];
        platform::MenuItem* item = frmMDI->menuBar().find(row->id, row->index);
        if (item == nullptr) break;
        std::vector<platform::MenuItem*> path;
        for (platform::MenuItem* m = item->parentMenu(); m != nullptr; m = m->parentMenu())
          path.insert(path.begin(), m);
        for (platform::MenuItem* m : path) m->raiseMenuClick();
        if (!item->available() || !item->items().empty()) break;
        note("menu " + std::string(row->id) + "(" + std::to_string(row->index) + ")");
        item->raiseMenuClick();
        break;
      }
      case 4: {  // a right press on the canvas; the pop-up answerer picks an item
        note("right press canvas " + std::to_string(int(x)) + "," + std::to_string(int(y)));
        rightPress(editor.picHW, x, y);
        break;
      }
      case 5:
      case 6: {  // a click, double-click or right press on a picture
        const int picture = loadedElement(editor.imgObject);
        if (picture < 0) break;
        platform::Image& image = editor.imgObject[picture];
        const double px = coordinate(image.width()), py = coordinate(image.height());
        const int how = static_cast<int>(pick(3));
        note((how == 0   ? "click"
              : how == 1 ? "double-click"
                         : "right press") +
             std::string(" picture ") + std::to_string(picture));
        if (how == 0) input().clickAt(image, px, py);
        if (how == 1) input().doubleClickAt(image, px, py);
        if (how == 2) rightPress(image, px, py);
        break;
      }
      case 7:
      case 8: {  // a click or double-click on the canvas or on a line
        double cx = x, cy = y;
        const int segment = pick(2) == 0 ? loadedElement(editor.LineConn) : -1;
        if (segment > 0) {
          const platform::Line& line = editor.LineConn[segment];
          const double t = coordinate(1);
          cx = line.x1() + (line.x2() - line.x1()) * t;
          cy = line.y1() + (line.y2() - line.y1()) * t;
        }
        const bool twice = pick(2) == 0;
        note(std::string(twice ? "double-click" : "click") + " canvas " + std::to_string(int(cx)) +
             "," + std::to_string(int(cy)) +
             (segment > 0 ? " on segment " + std::to_string(segment) : "") +
             (button == platform::kRightButton ? " right" : ""));
        if (twice) {
          input().doubleClickAt(editor.picHW, cx, cy, button);
        } else {
          input().clickAt(editor.picHW, cx, cy, button);
        }
        break;
      }
      case 9: {  // a drag on the canvas or of a picture
        const double x2 = coordinate(viewW) - editor.picHW.left();
        const double y2 = coordinate(viewH) - editor.picHW.top();
        const int picture = pick(2) == 0 ? loadedElement(editor.imgObject) : -1;
        platform::Control& from = picture > 0
                                      ? static_cast<platform::Control&>(editor.imgObject[picture])
                                      : static_cast<platform::Control&>(editor.picHW);
        const double fx = picture > 0 ? 50 : x, fy = picture > 0 ? 50 : y;
        note("drag " + (picture > 0 ? "picture " + std::to_string(picture) : "canvas") + " to " +
             std::to_string(int(x2)) + "," + std::to_string(int(y2)));
        input().pressAt(from, fx, fy);
        input().moveAt(editor.picHW, (x + x2) / 2, (y + y2) / 2, platform::kLeftButton);
        input().releaseAt(editor.picHW, x2, y2);
        break;
      }
      case 10: {  // a label: click, double-click or right press
        platform::ControlArrayBase* arrays[] = {&editor.lblSigName, &editor.lblSigState,
                                                &editor.lblGP, &editor.lblObject};
        platform::ControlArrayBase& array = *arrays[pick(4)];
        const int label = loadedElement(array);
        if (label < 0) break;
        platform::Control& control = array.element(label);
        const int how = static_cast<int>(pick(3));
        note("label " + array.name() + "(" + std::to_string(label) + ") gesture " +
             std::to_string(how));
        if (how == 0) input().clickAt(control, 20, 20);
        if (how == 1) input().doubleClickAt(control, 20, 20);
        if (how == 2) rightPress(control, 20, 20);
        break;
      }
      case 11: {  // the library tree: a component placed
        const auto& keys = editor.treeLHLibList.keys();
        if (keys.empty()) break;
        const std::string key = keys[pick(keys.size())];
        note("library " + editor.treeLHLibList.node(key).text);
        input().clickTab(editor.tabLibHier, 1);
        input().clickNode(editor.treeLHLibList, key);
        break;
      }
      case 12: {  // the hierarchy tree
        input().clickTab(editor.tabLibHier, 3);
        const auto& keys = editor.treeLHHier.keys();
        if (keys.empty()) break;
        const std::string key = keys[pick(keys.size())];
        note("hierarchy " + key);
        input().clickNode(editor.treeLHHier, key);
        break;
      }
      case 13: {  // the simulation buttons and toolbar
        if (pick(2) == 0) {
          const int b = static_cast<int>(pick(3));
          if (!editor.cmdSimul.loaded(b) || !editor.cmdSimul[b].visible()) break;
          note("simulation button " + std::to_string(b));
          if (b == 1) backend->post([this] { stopRun(); });
          input().clickButton(editor.cmdSimul[b]);
        } else {
          const auto rows = simulationToolbarCommands();
          const CommandRow& row = rows[pick(rows.size())];
          note("simulation toolbar " + std::to_string(row.index));
          backend->post([this] { stopRun(); });
          input().clickToolButton(editor.toolSimul, row.index);
        }
        break;
      }
      case 14: {  // the dialog window, when shown: OK, Cancel or another of its buttons
        if (!frmDialog.isLoaded() || !frmDialog->visible()) break;
        FrmDialog& dialog = *frmDialog;
        std::vector<platform::Control*> buttons;
        collectButtons(dialog, buttons);
        if (buttons.empty()) break;
        platform::Control* chosen = pick(2) == 0 ? &dialog.OKButton : &dialog.CancelButton;
        if (pick(3) == 0) chosen = buttons[pick(buttons.size())];
        if (!chosen->effectivelyEnabled() || !chosen->shownInForm()) break;
        note("dialog button " + chosen->qualifiedName());
        input().clickButton(*chosen);
        break;
      }
      case 15: {  // Reset of the simulation, from the simulation toolbar
        note("simulation toolbar Reset");
        backend->post([this] { stopRun(); });
        input().clickToolButton(editor.toolSimul, 1);
        break;
      }
      case 16: {  // a move to the snapshot before or after the time shown (no gesture of the window
                  // reaches it; the state transfer is called as a button would call it)
        const bool back = pick(2) == 0;
        note(std::string("snapshot ") + (back ? "before" : "after"));
        Simulacija_TransferStanja(back ? "Set_MaxPrev" : "Set_MinNext", 0);
        break;
      }
      case 17: {  // Project > Add Module/SubModule with or without ports of a design
        if (designs().empty()) break;
        const bool ports = pick(2) == 0;
        addModule(design(pick(designs().size())), ports);
        break;
      }
      case 18: {  // a file the reader refuses, opened or added as a module
        refusedFileGesture();
        break;
      }
      default:  // time passes (timers tick)
        note("wait");
        backend->advance(static_cast<std::int64_t>(50 + pick(600)));
        break;
    }
  }

  // A right press and release at a point of `control`, taken as one gesture at a point of the
  // window: the pop-up item chosen in between may unload the control itself (a replaced or
  // deleted object's picture), which must not be read again for the release.
  static void rightPress(platform::Control& control, double x, double y) {
    input().clickAt(control, x, y, platform::kRightButton);
  }

  void stopRun() {
    if (frmGE.isLoaded() && frmGE->picRunSimul.loaded(1) && frmGE->picRunSimul[1].visible())
      input().clickAt(frmGE->picRunSimul[1], 30, 30);
  }

  // A file command keeps the editor window closed to the user until its hold timer's tick.
  void waitForEditor() {
    backend->advance(300);
    for (int wait = 0; wait < 100 && frmGE.isLoaded() && frmGE->TimerHold.running(); ++wait)
      backend->advance(100);
  }

  // Closes the dialog window the way a user leaves it before saving.
  void closeDialog() {
    if (frmDialog.isLoaded() && frmDialog->visible() && frmDialog->CancelButton.enabled())
      input().clickButton(frmDialog->CancelButton);
  }

  // File > Save Project As... to `name`; true when the save succeeded.
  bool saveAs(const std::string& name) {
    note("Save As " + name);
    backend->answerNextFileDialog((folder / name).string());
    backend->answerNextBox(platform::kAnsYes);  // replacing an existing file
    frmMDI->mnu_File_SaveProjectAs.raiseMenuClick();
    return globSaveProjectOK == -1;
  }
  bool open(const std::string& name) {
    note("Open " + name);
    backend->answerNextBox(platform::kAnsNo);  // the changes need not be saved
    backend->answerNextFileDialog((folder / name).string());
    frmMDI->mnu_File_OpenProject.raiseMenuClick();
    if (globOpenProjectOK != -1) return false;
    backend->advance(300);
    showScreens();
    return true;
  }

  // Every screen of the design shown in turn, the canvas's pictures checked against the picture
  // slots after each; the first disagreement fails the session.
  void showScreens() {
    note("every screen shown");
    std::string problem;
    showEveryScreen([&problem] {
      if (problem.empty()) problem = pictureSlotProblem();
    });
    if (!problem.empty()) ADD_FAILURE() << "showing every screen: " << problem << "\n" << history();
  }

  // One session: the design opened, `actions` gestures, then the round trip.
  void session(std::uint32_t seed, int actions) {
    findDesignsThatOpen();
    ASSERT_FALSE(designs().empty());
    rng_.seed(seed);
    log_.clear();
    const Fill fill = fillOf(seed);
    // The filled sessions take the designs in turn among themselves.
    const std::string start = design((fill == Fill::kNone ? seed : seed / 25) % designs().size());
    note("seed " + std::to_string(seed) + " on " + start);
    try {
      boxesChecked_ = backend->boxes().size();
      logs_.fresh();
      if (fn_SaveQuestionApplies()) backend->answerNextBox(platform::kAnsNo);
      frmMDI->mnu_File_NewProject.raiseMenuClick();
      backend->advance(300);
      newProjectBytes_ = savedBytes("new_project.tln");
      if (fill == Fill::kNone) {
        openDesign(start);
        showScreens();
      } else {
        openFilled(fill, start);
        tryEveryAddingGesture();
      }
      for (int a = 0; a < actions; ++a) {
        // A filled session's first look is at what its adding gestures left.
        if (a > 0 || fill == Fill::kNone) randomAction();
        backend->dropScriptedAnswers();
        std::string problem = midSessionSaveProblem();
        if (problem.empty()) problem = problem_;
        problem_.clear();
        if (problem.empty()) problem = failureBoxProblem();
        if (problem.empty()) problem = pictureSlotProblem();
        if (problem.empty()) problem = portListProblem();
        if (problem.empty()) problem = outputDriverProblem();
        // A signal being drawn takes several gestures, and its records are settled by the timer
        // tick after its end (a save ends it first): the records are checked between drawings.
        const bool drawing = globNewSignalState != 0;
        if (problem.empty() && !drawing) {
          if (const auto record = checkDesignRecords())
            problem = "the tables hold what Open refuses: " + describeProblem(*record);
        }
        if (problem.empty()) {
          const std::string values = signalsWithoutAValue();
          if (!values.empty()) problem = "signals without a value of their width:" + values;
        }
        if (!problem.empty()) {
          ADD_FAILURE() << "seed " << seed << " on " << start << ", action " << a + 1 << ": "
                        << problem << "\n"
                        << boxesText() << history();
          return;
        }
        if (!frmGE.isLoaded()) {
          ADD_FAILURE() << "the editor window went away\n" << history();
          return;
        }
      }
      closeDialog();
      backend->answerUnscriptedBoxes({});
      backend->answerUnscriptedFileDialogs({});
      backend->answerUnscriptedPopups({});
      backend->clearBoxes();
      const bool saved1 = saveAs("round_1.tln");
      ASSERT_TRUE(saved1) << boxesText() << history();
      ASSERT_TRUE(open("round_1.tln")) << boxesText() << history();
      ASSERT_TRUE(saveAs("round_2.tln")) << boxesText() << history();
      ASSERT_TRUE(open("round_2.tln")) << boxesText() << history();
      ASSERT_TRUE(saveAs("round_3.tln")) << boxesText() << history();
      // The first save holds what the gestures left; Open prepares the simulation afresh, so a
      // value a gesture left that the preparation sets otherwise shows only here.
      const std::string saved[] = {fileText((folder / "round_1.tln").string()),
                                   fileText((folder / "round_2.tln").string()),
                                   fileText((folder / "round_3.tln").string())};
      EXPECT_EQ(firstDifferentLine(comparableSave(saved[0]), comparableSave(saved[1])), "")
          << history();
      EXPECT_EQ(firstDifferentLine(saved[1], saved[2]), "") << history();
      EXPECT_EQ(failureBoxProblem(), "") << history();
    } catch (const platform::ProgramEnded&) {
      ADD_FAILURE() << "the program ended\n" << boxesText() << history();
    } catch (const std::exception& failure) {
      ADD_FAILURE() << "uncaught: " << failure.what() << "\n" << boxesText() << history();
    }
  }

  std::string boxesText() {
    std::string text;
    for (const auto& box : backend->boxes()) text += "box: " + box.text + "\n";
    return text + "misc log: " + globLogMisc.substr(0, 400) + "\n";
  }

  std::mt19937 rng_;
  std::vector<std::string> log_;
};

class RandomSession : public RandomSessions, public ::testing::WithParamInterface<int> {};

TEST_P(RandomSession, SavesAndOpensAgain) {
  session(static_cast<std::uint32_t>(GetParam()), envNumber("KEL_RANDOM_ACTIONS", 120));
}

// Sessions that once went wrong, replayed at the length that showed it: seed 401 right-pressed a
// connected sub-module and replaced it through the pop-up, which unloads the pressed picture
// before the button's release; 1041 opened a sub-module's properties just after a file command,
// whose hold timer enabled the editor under them; 1688 drew a line from an undefined IN port's
// signal to an output (those three with the five start designs and the gestures of their time,
// which have grown since). Seed 1 moved to an earlier snapshot just after opening the design of
// every component type, and 13 did so after replacing a sub-module by that design: objects
// without a state at time 0 were given empty outputs. Seed 1232 joined a drawn line to another
// signal's line, which merged a signal that a clone had as its master: the clone named a signal
// that was gone. Seed 3228 added a break point before the line of a state label, which saved the
// label with an index that drawing its screen from the file changes; 3428 moved to an earlier
// snapshot, whose signal values Open computes anew, with a trigger on a memory's output. Seed 3642
// switched reconfiguration off and drew a signal to a 16-bit output of a group component: the
// signal was made with one digit of the output state. Seed 6348 drew from a sub-module onto an
// undefined line into a group component's 16-bit input and took a 1-bit inner output for it in
// the connecting manager (after another session; alone, it passes). Seed 7371 saved with the box
// of a signal's name label still open: closed by the first screen shown after Open, it passed
// inversion marks on along an undefined IN port's structure in the design read.
class FoundSession : public RandomSessions, public ::testing::WithParamInterface<int> {};

TEST_P(FoundSession, SavesAndOpensAgain) { session(static_cast<std::uint32_t>(GetParam()), 200); }

INSTANTIATE_TEST_SUITE_P(Seeds, FoundSession,
                         ::testing::Values(1, 13, 401, 1041, 1688, 1232, 3228, 3428, 3642, 6348,
                                           7371));

const int kFirstSeed = envNumber("KEL_RANDOM_FIRST_SEED", 1);
INSTANTIATE_TEST_SUITE_P(Seeds, RandomSession,
                         ::testing::Range(kFirstSeed,
                                          kFirstSeed + envNumber("KEL_RANDOM_SESSIONS", 16)));

}  // namespace
}  // namespace kel::testing
