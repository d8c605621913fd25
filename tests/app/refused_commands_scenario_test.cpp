// A command that is refused, or that takes back what it had begun, leaves the project as it was:
// the saved bytes before and after it are the same, whatever the user did earlier in the session
// (a refused deletion, a signal deletion, New Project). A line refused on a screen at its segment
// mark changes no signal, and a line end drawn after Open or Add Module of a design with an
// undefined IN port changes no signal it does not touch.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <tuple>

#include "commands/submodule_add.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "design/object_width.h"
#include "editor/component_placement.h"
#include "editor/hold_timer.h"
#include "files/module_import.h"
#include "files/project_writer.h"
#include "platform/input.h"
#include "platform/services.h"
#include "signals/new_signal_record.h"
#include "simulation/run_control.h"
#include "tests/app/new_signal_fixture.h"
#include "tests/common/large_project.h"
#include "tests/common/test_folder.h"
#include "tests/common/text_difference.h"

namespace kel::testing {
namespace {

// Designs of tests/data, each used through a copy in the test's folder.
constexpr char kOneStructure[] = "undefined_port_one_structure.tln";
constexpr char kDrivenInputPort[] = "input_port_with_a_driving_object.tln";
constexpr char kRoomCode[] = "Message=450:0.0";
constexpr char kHalfAdder[] = "showcase_half_adder.tln";
// The one-structure design with INNER a clone of the structure's IN-port signal REQ.
constexpr char kClonedInPortSignal[] = "undefined_port_in_port_signal_with_a_clone.tln";
constexpr std::int32_t kExclusiveOr = 1;  // its output S is an OUT port of the main module
// The line of the structure's port signal on the one-structure design's main screen; it shows the
// name REQ of the structure's IN-port signal. The line of INNER, an explicit clone of that port
// signal, lies below it.
constexpr double kPortLineX = 1000, kPortLineY = 1500, kCloneLineY = 2400;

class RefusedCommands : public NewSignalScenario {
 public:
  // A copy of the tests/data design `name` in the test's folder, made once.
  std::string data(const char* name) {
    const std::filesystem::path copy = folder / name;
    if (!std::filesystem::exists(copy))
      std::filesystem::copy_file(std::filesystem::path(KEL_TEST_DATA_DIR) / name, copy);
    return copy.string();
  }
  // File > Save Project As... to `name`; the bytes written, empty when the save was refused.
  std::string saveAs(const std::string& name) {
    const std::size_t dialogs = backend->fileDialogs().size();
    backend->answerNextFileDialog((folder / name).string());
    backend->answerNextBox(platform::kAnsYes);  // a file of that name is replaced
    frmMDI->mnu_File_SaveProjectAs.raiseMenuClick();
    waitForAlert();
    backend->dropScriptedAnswers();  // no question when there was no such file
    EXPECT_EQ(backend->fileDialogs().size(), dialogs + 1);
    if (globSaveProjectOK != -1) return std::string();
    return fileBytes(folder / name);
  }
  void newProject() {
    backend->answerNextBox(platform::kAnsNo);  // the changes need not be kept
    frmMDI->mnu_File_NewProject.raiseMenuClick();
    waitForAlert();
  }
  // The signal pop-up's item `item` on the segment at (x, y), in the Move Signal mode (F6).
  void signalItem(const char* item, double x, double y) {
    platform::input().key(*frmGE, platform::kKeyF6);
    rightPressChoosing(frmGE->picHW, x, y, item);
    waitForAlert();
  }
  // Project > Add Module/SubModule with or without ports of the tests/data design `design`.
  void addModule(bool withPorts, const char* design) {
    const std::size_t dialogs = backend->fileDialogs().size();
    backend->answerNextFileDialog(data(design));
    frmMDI->mnu_Project.raiseMenuClick();
    (withPorts ? frmMDI->mnu_Project_AddModuleWPorts : frmMDI->mnu_Project_AddModuleWoPorts)
        .raiseMenuClick();
    waitForAlert();
    ASSERT_EQ(backend->fileDialogs().size(), dialogs + 1);
  }
  // F5, then a free line drawn on empty canvas below the lines: double-clicks at (3000, 5000)
  // and (5000, 5000), and a right double-click at (5000, 6000) that ends it.
  void drawFreeLine() {
    FrmGE& ge = *frmGE;
    platform::input().key(ge, platform::kKeyF5);
    ASSERT_EQ(globEditorMode, "NewSignal");
    platform::input().doubleClickAt(ge.picHW, 3000, 5000, platform::kLeftButton);
    ASSERT_NE(globNewSignalState, 0) << globLogMisc;
    platform::input().doubleClickAt(ge.picHW, 5000, 5000, platform::kLeftButton);
    platform::input().doubleClickAt(ge.picHW, 5000, 6000, platform::kRightButton);
    backend->advance(globTimerHoldInterval);
    waitForAlert();
  }
  // Whether a box told of `text`.
  bool boxSaid(const std::string& text) {
    for (const auto& box : backend->boxes())
      if (box.text.find(text) != std::string::npos) return true;
    return false;
  }
  std::string boxTexts() {
    std::string all;
    for (const auto& box : backend->boxes()) all += box.text + "\n";
    return all;
  }
  // The object pop-up's "DELETE Object" on the picture of `object`.
  void deleteObject(std::int32_t object) {
    const platform::Image& image = frmGE->imgObject[pictureOfObject(object)];
    backend->chooseNextPopupItem("mnu_PM_Object_DeleteObject");
    platform::input().pressAt(frmGE->picHW, image.left() + 200, image.top() + 200,
                              platform::kRightButton);
    waitForAlert();
  }

  // ---- Gestures that leave the results of their checks behind ----

  // Delete Object on the half adder's exclusive OR, refused: its output is an OUT port.
  void refusedObjectDeletion() {
    openDesign(data(kHalfAdder));
    frmMDI->mnu_Project.raiseMenuClick();
    frmMDI->mnu_Project_DelObjConfirm.raiseMenuClick();  // no question
    deleteObject(kExclusiveOr);
    ASSERT_TRUE(T_Object.isLive(kExclusiveOr)) << "the deletion is refused";
  }
  // DELETE Signal on INNER of the one-structure design, without the question.
  void signalDeletion() {
    openDesign(data(kOneStructure));
    frmMDI->mnu_Project.raiseMenuClick();
    frmMDI->mnu_Project_DelSigConfirm.raiseMenuClick();
    const std::int32_t signals = T_Signal.live();
    signalItem("mnu_PM_Signal_DeleteSignal", kPortLineX, kCloneLineY);
    ASSERT_LT(T_Signal.live(), signals);
  }
  // DELETE Signal on the structure's port signal of the one-structure design, without the
  // question: refused, the port signal is the master of INNER.
  void refusedStructureDeletion() {
    openDesign(data(kOneStructure));
    frmMDI->mnu_Project.raiseMenuClick();
    frmMDI->mnu_Project_DelSigConfirm.raiseMenuClick();
    const std::int32_t signals = T_Signal.live();
    signalItem("mnu_PM_Signal_DeleteSignal", kPortLineX, kPortLineY);
    ASSERT_EQ(T_Signal.live(), signals) << "the deletion is refused";
  }
};

// The first reproducer: after a signal deletion and New Project, a refused Add Module left its
// placeholder symbol in the empty project, and every save was refused from then on.
TEST_F(RefusedCommands, RefusedAddModuleAfterASignalDeletionLeavesNoSymbol) {
  // Refused (the structure's port signal is the master of INNER): the checks' verdict stays behind.
  ASSERT_NO_FATAL_FAILURE(refusedStructureDeletion());
  ASSERT_FALSE(mnu_Project_DelSigConfirm.checked());
  newProject();
  const std::string before = saveAs("before.tln");
  ASSERT_FALSE(before.empty());
  backend->clearBoxes();
  addModule(true, kDrivenInputPort);
  EXPECT_NE(globImportModuleOK, -1);
  EXPECT_TRUE(boxSaid("an input port has a driving object.")) << boxTexts();
  EXPECT_TRUE(boxSaid("Nothing is imported; the project is unchanged.")) << boxTexts();
  EXPECT_EQ(T_Object.live(), 0);
  EXPECT_EQ(Ti_ScrObj.live(), 0);
  EXPECT_EQ(Tp_Image.live(), 0);
  const std::string after = saveAs("after.tln");
  EXPECT_FALSE(after.empty()) << boxTexts();
  EXPECT_EQ(firstDifferentLine(before, after), "");
}

// ---- Lines on a full screen and line ends after Open ----

// What a line end may change of the signals it does not touch: their names and inversion marks.
std::string signalNamesAndMarks(std::int32_t last) {
  std::string shown;
  for (std::int32_t s = 1; s <= last; ++s) {
    if (!T_Signal.isLive(s)) continue;
    const SignalRecord& signal = std::as_const(T_Signal)[s];
    shown += std::to_string(s) + " " + signal.SNaziv + "|" + signal.Naziv + "|" +
             signal.OrigSNaziv + "|" + std::to_string(signal.SigNotSign) + "\n";
  }
  return shown;
}

class LineEnds : public RefusedCommands {
 protected:
  // A project whose main screen holds `segments` line segments, in 16 lines on the signals of a
  // gate, written and opened through File > Open.
  void openFullScreen(std::int32_t segments) {
    newProject();
    fillScreen({.gates = 1});
    const std::int32_t lines = 16;
    for (std::int32_t l = 0; l < lines; ++l) {
      const int count = segments / lines + (l < segments % lines ? 1 : 0);
      T_Line_Insert("V", "V", 0, 0, 0, 0, 1 + l % 2, 0, 0, 0, zigzagPath(700 + l * 600, 700, count),
                    "", 1, 0);
    }
    writeFile("full.tln", ImEx_ProjectFileText());
    globProjectChanged = 0;
    newProject();
    openDesign((folder / "full.tln").string());
    ASSERT_EQ(Tp_LineScr.live(), segments);
  }
};

// The second reproducer: a line refused with the room message on a screen just under the segment
// mark, after Add Module of a design with an undefined IN port, changed two of its signals.
TEST_F(LineEnds, RefusedOnAFullScreenChangesNothing) {
  for (const bool withStructure : {false, true}) {
    SCOPED_TRACE(withStructure ? "with the structure added" : "without");
    openFullScreen(15562);
    if (withStructure) {
      addModule(true, kOneStructure);
      ASSERT_EQ(globImportModuleOK, -1) << boxTexts();
    }
    const std::string a = saveAs("a.tln");
    ASSERT_FALSE(a.empty()) << boxTexts();
    const std::int32_t segments = Tp_LineScr.live();
    globLogMisc.clear();
    drawFreeLine();
    EXPECT_NE(globLogMisc.find(kRoomCode), std::string::npos) << globLogMisc;
    EXPECT_EQ(Tp_LineScr.live(), segments);
    const std::string b = saveAs("b.tln");
    EXPECT_EQ(firstDifferentLine(a, b), "");
    backend->clearBoxes();
  }
}

// A line end drawn straight after Open or Add Module of the one-structure design changes no signal
// of the design; saved, opened and saved again it gives the same bytes.
TEST_F(LineEnds, AfterOpenOrAddModuleChangeNoOtherSignal) {
  for (const bool added : {false, true}) {
    SCOPED_TRACE(added ? "Add Module" : "Open");
    if (added) {
      newProject();
      addModule(true, kOneStructure);
      ASSERT_EQ(globImportModuleOK, -1) << boxTexts();
    } else {
      openDesign(data(kOneStructure));
    }
    const std::string first = saveAs("first.tln");
    openDesign((folder / "first.tln").string());
    EXPECT_EQ(firstDifferentLine(first, saveAs("second.tln")), "");
    const std::int32_t last = T_Signal_cur;
    const std::string before = signalNamesAndMarks(last);
    drawFreeLine();
    ASSERT_GT(T_Signal_cur, last) << "the line made a signal of its own";
    EXPECT_EQ(signalNamesAndMarks(last), before);
    backend->clearBoxes();
  }
}

// ---- Every take-back, after gestures that leave their checks' results behind ----

class TakeBacks;

// Module files that the import refuses once their records are appended, after Add Module has
// placed its symbol.
constexpr char kDriverOutOfRange[] = "module_signal_driver_connector_out_of_range.tln";
constexpr char kWidenedGenerator[] = "generator_widened_into_one_bit_input.tln";

// A gesture earlier in the session, on a design it opens, that leaves the results of its checks
// behind.
struct Prefix {
  const char* name;
  void (*run)(RefusedCommands&);
};

// A command refused after it has begun, which takes back what it had made. `setUp` makes what
// it works on, `run` is the command, and a box or the misc log tells `told`.
struct TakeBackCase {
  const char* name;
  void (*setUp)(TakeBacks&);
  void (*run)(TakeBacks&);
  const char* told;
};

// A module with one 16-bit IN port and no OUT port.
constexpr char kOneInPort[] = "memory_expand_zero_read.tln";
// A module with a 1-bit IN port and a 16-bit one, and no OUT port.
constexpr char kWideSecondInPort[] = "in_ports_one_bit_then_sixteen_bits.tln";

class TakeBacks : public RefusedCommands,
                  public ::testing::WithParamInterface<std::tuple<Prefix, TakeBackCase>> {
 public:
  // Add Module w/o Ports of the one-structure design: a sub-module symbol on the shown screen;
  // its picture.
  std::int16_t addSymbol() {
    addModule(false, kOneStructure);
    EXPECT_EQ(globImportModuleOK, -1) << boxTexts();
    backend->clearBoxes();  // the message that the ports come on demand
    return static_cast<std::int16_t>(std::as_const(Ti_ScrObj)[globAddModuleScrObj].ImageIDX);
  }
  // Add Module with Ports of the half adder: a symbol with the IN ports A, B and the OUT ports
  // S, C.
  void addHalfAdder() {
    addModule(true, kHalfAdder);
    ASSERT_EQ(globImportModuleOK, -1) << boxTexts();
    backend->advance(globTimerHoldIntervalFileOp);  // the editor comes back after the file
    backend->clearBoxes();
    symbol = static_cast<std::int16_t>(std::as_const(Ti_ScrObj)[globAddModuleScrObj].ImageIDX);
  }
  // A double-click on the symbol's n-th port (from 1) on its IN or OUT side.
  void port(bool out, int n) {
    const std::int32_t placement = Tp_Image[symbol].ScrObj;
    std::int32_t row = 0;
    for (std::int32_t r = 1; r <= Tp_SpSMC.cur && row == 0; ++r) {
      const SpSMCRecord& p = std::as_const(Tp_SpSMC)[r];
      if (p.VEntry != 0 && p.ScrObj == placement && p.Tip == (out ? 1 : 0) && --n == 0) row = r;
    }
    ASSERT_GT(row, 0);
    const platform::Image& image = frmGE->imgObject[symbol];
    platform::input().doubleClickAt(frmGE->imgObject[symbol], out ? image.width() - 30 : 30,
                                    std::as_const(Tp_SpSMC)[row].Y * image.height() / 100.0);
  }
  // F5, a double-click on the free point (1500, y) and one on IN port n; the offer of an
  // undefined IN port answered Yes.
  void undefinedInPort(int n, double y = 5000) {
    platform::input().key(*frmGE, platform::kKeyF5);
    backend->answerNextBox(platform::kAnsYes);
    platform::input().doubleClickAt(frmGE->picHW, 1500, y, platform::kLeftButton);
    port(false, n);
    backend->advance(globTimerHoldInterval);
    waitForAlert();
  }
  // F5, a double-click on OUT port n and a right double-click on the free point (9000, 6000).
  void lineFromOutPort(int n) {
    platform::input().key(*frmGE, platform::kKeyF5);
    port(true, n);
    platform::input().doubleClickAt(frmGE->picHW, 9000, 6000, platform::kRightButton);
    backend->advance(globTimerHoldInterval);
    waitForAlert();
  }
  // A line of the user's own, on a signal of its own, running down the right margin to the
  // bottom edge where the building of an undefined IN port cuts its output line. No gesture draws
  // inside the margin: the line is the test's, the screen drawn again.
  void lineAcrossTheBuildingsSpot() {
    const std::int32_t x = static_cast<std::int32_t>(frmGE->picHW.width()) - 100;
    const std::int32_t bottom = static_cast<std::int32_t>(frmGE->picHW.height());
    line(signal("U", 1),
         std::to_string(x) + "," + std::to_string(bottom - 2500) + ",," +
             std::to_string(bottom - 100) + ",",
         ",,1,");
    draw();
    // A signal of the test's own takes the values the refresh after every edit gives it.
    Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
  }
  // The sub-module pop-up's Replace item `item` on the symbol, in the Select mode, with the file
  // `file`.
  void replace(const char* item, const char* file = kDriverOutOfRange) {
    Taster_GraphEditor_mnu_PM_Canvas_EditMode("Select");
    const std::size_t dialogs = backend->fileDialogs().size();
    backend->answerNextFileDialog(data(file));
    rightPressChoosing(frmGE->imgObject[symbol], 100, 100, item);
    waitForAlert();
    ASSERT_EQ(backend->fileDialogs().size(), dialogs + 1) << boxTexts();
  }
  // A memory from the library, and Import Memory Content of a file with a bad address after a
  // good line.
  void placeMemory() {
    Taster_IzborKola_Click("Sp-Memory", "Naziv", 0, -1);
    backend->advance(80);
    memoryPicture = static_cast<std::int16_t>(std::as_const(Ti_ScrObj)[Ti_ScrObj_LastIDX].ImageIDX);
    writeFile("bad.mem", "[MEM]=UpdateMem\r\n0011 1234\r\nZZZZ 0001\r\n");
  }
  void importMemory() {
    const std::size_t dialogs = backend->fileDialogs().size();
    backend->answerNextFileDialog((folder / "bad.mem").string());
    const platform::Image& image = frmGE->imgObject[memoryPicture];
    backend->chooseNextPopupItem("mnu_PM_Object_SpMemoryImport");
    platform::input().pressAt(frmGE->picHW, image.left() + 40, image.top() + 40,
                              platform::kRightButton);
    waitForAlert();
    ASSERT_EQ(backend->fileDialogs().size(), dialogs + 1);
  }
  // Lines on a signal of the design (one of its own when it has none) until the main screen
  // holds 15,562 segments, just under the room check's mark; the screen drawn again.
  void fillShownScreen() {
    std::int32_t signal = 0;
    for (std::int32_t s = 1; s <= T_Signal.cur && signal == 0; ++s)
      if (T_Signal.isLive(s) && std::as_const(T_Signal)[s].PortTip == 0) signal = s;
    if (signal == 0) signal = this->signal("FILL", 1);
    const std::int32_t wanted = 15562 - Tp_LineScr.live();
    for (std::int32_t l = 0; l < 16; ++l) {
      const int count = wanted / 16 + (l < wanted % 16 ? 1 : 0);
      line(signal, zigzagPath(700 + l * 600, 700, count), "", 0, "V", "V");
    }
    draw();
    ASSERT_EQ(Tp_LineScr.live(), 15562);
    // A signal of the test's own takes the values the refresh after every edit gives it.
    Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
  }
  // A gate and a register made 8 bits wide, in a free part of the shown canvas.
  void placeGateAndRegister() {
    gateA = place("K-AND2", 4500, 4500);
    gateB = place("S-REG", 7000, 5200);
    Taster_frmDialog_Object_ChangeExpandValue(objectOfPicture(gateB), 8);
  }
  // The picture of the last object of library type `name`.
  static std::int16_t lastPictureOf(const char* name) {
    const std::int16_t type = fn_BazaPodataka_Object_Insert_TipObjekta(name);
    std::int32_t object = 0;
    for (std::int32_t o = 1; o <= T_Object.cur; ++o)
      if (T_Object.isLive(o) && std::as_const(T_Object)[o].ID_T_TObj == type) object = o;
    return static_cast<std::int16_t>(pictureOfObject(object));
  }
  // F5, a double-click on the gate's output (the middle of its right side) and one on the
  // register's input (the middle of its top side): the widths differ and the line is taken back.
  void drawAcrossWidths() {
    platform::input().key(*frmGE, platform::kKeyF5);
    // The save before drew the screen again from the records: the pictures are found anew.
    gateA = lastPictureOf("K-AND2");
    gateB = lastPictureOf("S-REG");
    const platform::Image& gate = frmGE->imgObject[gateA];
    const platform::Image& reg = frmGE->imgObject[gateB];
    doubleClick(gateA, gate.width() - 20, gate.height() / 2);
    ASSERT_NE(globNewSignalState, 0) << "the line starts on the gate's output";
    doubleClick(gateB, reg.width() / 2, 10);
    backend->advance(globTimerHoldInterval);
    waitForAlert();
  }

  std::int16_t symbol = 0;
  std::int16_t memoryPicture = 0;
};

const Prefix kPrefixes[] = {
    {"RefusedObjectDeletion", [](RefusedCommands& t) { t.refusedObjectDeletion(); }},
    {"RefusedStructureDeletion", [](RefusedCommands& t) { t.refusedStructureDeletion(); }},
    {"SignalDeletion", [](RefusedCommands& t) { t.signalDeletion(); }},
    {"SignalDeletionThenNewProject",
     [](RefusedCommands& t) {
       t.signalDeletion();
       t.newProject();
     }},
};

const TakeBackCase kTakeBackCases[] = {
    {"AddModuleWithPortsOfADrivenInputPort", [](TakeBacks&) {},
     [](TakeBacks& t) { t.addModule(true, kDrivenInputPort); },
     "an input port has a driving object."},
    {"AddModuleWithPortsOfAnOutOfRangeDriver", [](TakeBacks&) {},
     [](TakeBacks& t) { t.addModule(true, kDriverOutOfRange); }, "no output connector"},
    {"AddModuleWithoutPortsOfAnOutOfRangeDriver", [](TakeBacks&) {},
     [](TakeBacks& t) { t.addModule(false, kDriverOutOfRange); }, "no output connector"},
    {"AddModuleWithoutPortsOfAWidenedGenerator", [](TakeBacks&) {},
     [](TakeBacks& t) { t.addModule(false, kWidenedGenerator); }, "no value of its outputs"},
    {"ReplaceWithConnections", [](TakeBacks& t) { t.symbol = t.addSymbol(); },
     [](TakeBacks& t) { t.replace("mnu_PM_Object_SubModule_ReplaceMod_wConn"); },
     "no output connector"},
    {"ReplaceWithoutConnections", [](TakeBacks& t) { t.symbol = t.addSymbol(); },
     [](TakeBacks& t) { t.replace("mnu_PM_Object_SubModule_ReplaceMod_woConn"); },
     "no output connector"},
    {"ReplacePortModuleByTooFewOutPorts",
     [](TakeBacks& t) {
       t.addHalfAdder();
       t.lineFromOutPort(1);
     },
     [](TakeBacks& t) { t.replace("mnu_PM_Object_SubModule_ReplaceMod_wConn", kOneInPort); },
     "have not enough 'OUT' ports."},
    {"ReplacePortModuleByAWiderInPort",
     [](TakeBacks& t) {
       t.addHalfAdder();
       t.undefinedInPort(1);
     },
     [](TakeBacks& t) { t.replace("mnu_PM_Object_SubModule_ReplaceMod_wConn", kOneInPort); },
     "'IN' port of new Module/SubModule has wrong number of bits."},
    {"ReplacePortModuleByAWiderSecondInPort",
     [](TakeBacks& t) {
       t.addHalfAdder();
       t.undefinedInPort(1);
       t.undefinedInPort(2, 6500);
     },
     [](TakeBacks& t) { t.replace("mnu_PM_Object_SubModule_ReplaceMod_wConn", kWideSecondInPort); },
     "(Old_Port: B, New_Port: W)."},
    {"UndefinedInPortOverAUserLine",
     [](TakeBacks& t) {
       t.addHalfAdder();
       t.lineAcrossTheBuildingsSpot();
     },
     [](TakeBacks& t) { t.undefinedInPort(1); }, "The undefined IN port could not be built"},
    {"NewSignalAcrossWidths", [](TakeBacks& t) { t.placeGateAndRegister(); },
     [](TakeBacks& t) { t.drawAcrossWidths(); }, "Message=505:0.1"},
    {"LineOnAFullScreen", [](TakeBacks& t) { t.fillShownScreen(); },
     [](TakeBacks& t) { t.drawFreeLine(); }, kRoomCode},
    {"MemoryImport", [](TakeBacks& t) { t.placeMemory(); }, [](TakeBacks& t) { t.importMemory(); },
     "Bad HEX address value: 'ZZZZ'."},
};

TEST_P(TakeBacks, LeaveTheSavedBytesAsTheyWere) {
  const auto& [prefix, c] = GetParam();
  ASSERT_NO_FATAL_FAILURE(prefix.run(*this));
  ASSERT_NO_FATAL_FAILURE(c.setUp(*this));
  const std::string before = saveAs("before.tln");
  ASSERT_FALSE(before.empty()) << boxTexts();
  backend->clearBoxes();
  globLogMisc.clear();
  globLogEdit.clear();
  ASSERT_NO_FATAL_FAILURE(c.run(*this));
  EXPECT_TRUE(boxSaid(c.told) || globLogMisc.find(c.told) != std::string::npos ||
              globLogEdit.find(c.told) != std::string::npos)
      << boxTexts() << globLogMisc << globLogEdit;
  const std::string after = saveAs("after.tln");
  EXPECT_FALSE(after.empty()) << boxTexts();
  EXPECT_EQ(firstDifferentLine(before, after), "");
}

INSTANTIATE_TEST_SUITE_P(Sessions, TakeBacks,
                         ::testing::Combine(::testing::ValuesIn(kPrefixes),
                                            ::testing::ValuesIn(kTakeBackCases)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::get<1>(info.param).name;
                         });

// ---- Deletions that the deletion rules refuse, with and without their questions ----

// A deletion on a design of tests/data that the rules refuse after every question is answered
// Yes: the saved bytes stay, and the pane or a box tells `told`. `asks`: it has a question when
// its option is on.
struct RefusedDeletionCase {
  const char* name;
  const char* design;
  void (*run)(RefusedCommands&);
  bool asks;
  const char* told;
};

class RefusedDeletions
    : public RefusedCommands,
      public ::testing::WithParamInterface<std::tuple<Prefix, bool, RefusedDeletionCase>> {};

const RefusedDeletionCase kRefusedDeletions[] = {
    // The structure goes only with its port signal, the master of INNER.
    {"StructureOfAnUndefinedInPort", kOneStructure,
     [](RefusedCommands& t) { t.signalItem("mnu_PM_Signal_DeleteSignal", kPortLineX, kPortLineY); },
     true, "Message=310:0.5"},
    // The structure's IN-port signal REQ is the master of INNER here.
    {"StructureWithAClonedInPortSignal", kClonedInPortSignal,
     [](RefusedCommands& t) { t.signalItem("mnu_PM_Signal_DeleteSignal", kPortLineX, kPortLineY); },
     true, "Message=340:5.1"},
    // The port signal's only line is its structure's main line: the item is disabled.
    {"LineOfAnUndefinedInPortsPortSignal", kOneStructure,
     [](RefusedCommands& t) {
       t.signalItem("mnu_PM_Signal_DeleteLineOfSignal", kPortLineX, kPortLineY);
     },
     false, "Message=205:1.3"},
    // Its output S is an OUT port of the main module.
    {"ObjectWithAnOutPort", kHalfAdder, [](RefusedCommands& t) { t.deleteObject(kExclusiveOr); },
     true, "Message=310:0.5"},
};

TEST_P(RefusedDeletions, LeaveTheSavedBytesAsTheyWere) {
  const auto& [prefix, confirm, c] = GetParam();
  ASSERT_NO_FATAL_FAILURE(prefix.run(*this));
  if (globProjectChanged != 0) backend->answerNextBox(platform::kAnsNo);  // nothing to keep
  openDesign(data(c.design));
  // The options through their menu items, to `confirm`.
  mnu_Project_DelSigConfirm.setChecked(!confirm);
  mnu_Project_DelObjConfirm.setChecked(!confirm);
  frmMDI->mnu_Project.raiseMenuClick();
  frmMDI->mnu_Project_DelSigConfirm.raiseMenuClick();
  frmMDI->mnu_Project_DelObjConfirm.raiseMenuClick();
  ASSERT_EQ(mnu_Project_DelSigConfirm.checked(), confirm);
  ASSERT_EQ(mnu_Project_DelObjConfirm.checked(), confirm);
  const std::string before = saveAs("before.tln");
  ASSERT_FALSE(before.empty()) << boxTexts();
  backend->clearBoxes();
  globLogEdit.clear();
  backend->answerUnscriptedBoxes([](const std::string&, int) { return platform::kAnsYes; });
  c.run(*this);
  backend->answerUnscriptedBoxes({});
  EXPECT_EQ(boxSaid("Are you sure"), confirm && c.asks) << boxTexts();
  EXPECT_TRUE(boxSaid(c.told) || globLogEdit.find(c.told) != std::string::npos)
      << boxTexts() << globLogEdit;
  const std::string after = saveAs("after.tln");
  EXPECT_FALSE(after.empty()) << boxTexts();
  EXPECT_EQ(firstDifferentLine(before, after), "");
}

// Delete Object answered No, or refused by the rules, deletes nothing: no signal is renamed or
// given another inversion mark either. On the memories design the part-clone "Low" keeps the name
// the file gives it until a gesture that changes it.
TEST_F(RefusedCommands, DeclinedOrRefusedObjectDeletionRenamesNoSignal) {
  openDesign(data("memories_fed_back.tln"));
  ASSERT_TRUE(mnu_Project_DelObjConfirm.checked());
  const std::string before = saveAs("before.tln");
  ASSERT_FALSE(before.empty()) << boxTexts();
  backend->answerNextBox(platform::kAnsNo);
  deleteObject(1);
  ASSERT_TRUE(T_Object.isLive(1)) << "No keeps the object";
  EXPECT_EQ(firstDifferentLine(before, saveAs("after_no.tln")), "");

  openDesign(data(kHalfAdder));
  const std::string adder = saveAs("adder.tln");
  backend->answerNextBox(platform::kAnsYes);
  deleteObject(kExclusiveOr);
  ASSERT_TRUE(T_Object.isLive(kExclusiveOr)) << "the deletion is refused";
  EXPECT_EQ(firstDifferentLine(adder, saveAs("adder_refused.tln")), "");
}

INSTANTIATE_TEST_SUITE_P(Sessions, RefusedDeletions,
                         ::testing::Combine(::testing::ValuesIn(kPrefixes), ::testing::Bool(),
                                            ::testing::ValuesIn(kRefusedDeletions)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::get<2>(info.param).name +
                                  (std::get<1>(info.param) ? "_AfterTheQuestion" : "_Unasked");
                         });

// The cloned-IN-port-signal design added without ports: on its screen, a line from INNER to REQ
// would merge the master into its own clone, and the clone links would form a loop. The line is
// refused as any line joining two signals, and taken back.
TEST_F(RefusedCommands, LineFromACloneToItsMasterInAnAddedModuleIsRefused) {
  ASSERT_NO_FATAL_FAILURE(addModule(false, kClonedInPortSignal));
  backend->clearBoxes();
  FrmGE& ge = *frmGE;
  platform::input().clickTab(ge.tabLibHier, 3);
  platform::input().clickNode(ge.treeLHHier, "r2");
  const std::string before = saveAs("before.tln");
  ASSERT_FALSE(before.empty()) << boxTexts();
  globLogMisc.clear();
  platform::input().key(ge, platform::kKeyF5);
  ASSERT_EQ(globEditorMode, "NewSignal");
  platform::input().doubleClickAt(ge.picHW, 1430, kCloneLineY);
  platform::input().doubleClickAt(ge.picHW, 842, 600);
  backend->advance(600);
  EXPECT_EQ(globNewSignalState, 0);
  EXPECT_EQ(boxTexts(), "");
  EXPECT_NE(globLogMisc.find("Message=520:"), std::string::npos) << globLogMisc;
  EXPECT_EQ(saveAs("after.tln"), before);
}

}  // namespace
}  // namespace kel::testing
