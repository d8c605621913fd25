// An undefined IN port of the main module as a user builds and removes it: a line drawn from a
// free point of the main screen to the IN port of a Port Module is refused with the offer of an
// undefined IN port; Yes builds the hidden structure behind one visible line from the canvas
// margin to the port, which survives Save As and Open, carries its test value into the module and
// goes again through "DELETE Signal" on its line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "design/line_geometry.h"
#include "design/object_insert.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "editor/editor_modes.h"
#include "editor/frm_ge.h"
#include "editor/hold_timer.h"
#include "files/project_state.h"
#include "modules/undefined_in_ports.h"
#include "platform/input.h"
#include "render/screen_restore.h"
#include "simulation/run_control.h"
#include "simulation/undefined_port_names.h"
#include "tests/app/canvas_scenario_fixture.h"
#include "tests/app/dialog_typing.h"
#include "tests/app/line_end_fixture.h"

namespace kel::testing {
namespace {

// tests/data/port_module_on_main_screen.tln: the Port Module PM (object 1) on the main screen with
// its IN port PI (signal 1) inside.
constexpr std::int32_t kPortModule = 1;
constexpr std::int32_t kPi = 1;

// The records of a structure found from its hidden object.
struct Structure {
  std::int32_t object = 0, in = 0, out = 0;
};

class UndefinedInPortScenario : public CanvasScenario {
 protected:
  void SetUp() override {
    CanvasScenario::SetUp();
    open(std::string(KEL_TEST_DATA_DIR) + "/port_module_on_main_screen.tln");
  }
  void open(const std::string& file) {
    backend->answerNextFileDialog(file);
    frmMDI->mnu_File_OpenProject.raiseMenuClick();
    ASSERT_EQ(globOpenProjectOK, -1);
    backend->advance(300);
    backend->clearBoxes();
    globLogMisc.clear();
  }
  FrmGE& ge() { return *frmGE; }
  static std::int16_t pictureOf(std::int32_t object) {
    return static_cast<std::int16_t>(pictureOfObject(object));
  }
  // The user's line: a double-click on the canvas, then one on PM's IN port; the offer answered.
  void drawToPort(int answer) {
    backend->answerNextBox(answer);
    Taster_GraphEditor_mnu_PM_Canvas_EditMode("NewSignal");
    platform::input().doubleClickAt(ge().picHW, 3000, 6400, platform::kLeftButton);
    std::int32_t row = 0;
    for (std::int32_t r = 1; r <= Tp_SpSMC_cur && row == 0; ++r)
      if (Tp_SpSMC[r].VEntry != 0 && Tp_SpSMC[r].Tip == 0) row = r;
    ASSERT_GT(row, 0);
    platform::Image& image = ge().imgObject[pictureOf(kPortModule)];
    platform::input().doubleClickAt(image, 30, Tp_SpSMC[row].Y * image.height() / 100);
    waitForAlert();  // the message alert box over the canvas goes by itself
  }
  static Structure structure() {
    Structure s;
    for (std::int32_t o = 1; o <= T_Object.cur; ++o)
      if (T_Object.isLive(o) && T_Object[o].ID_T_TObj == kTypeUndefPortTriState) s.object = o;
    for (std::int32_t k = 1; k <= Ti_ObjSig.cur; ++k) {
      if (!Ti_ObjSig.isLive(k) || s.object == 0 || Ti_ObjSig[k].ID_T_Obj != s.object) continue;
      (Ti_ObjSig[k].ID_T_Conn == 1 ? s.in : s.out) = Ti_ObjSig[k].ID_T_Signal;
    }
    return s;
  }
  static std::vector<std::int32_t> linesOf(std::int32_t signal) {
    std::vector<std::int32_t> lines;
    for (std::int32_t l = 1; l <= T_Line.cur; ++l)
      if (T_Line.isLive(l) && T_Line[l].ID_T_Sig == signal) lines.push_back(l);
    return lines;
  }
  static bool hidden(std::int32_t line) {
    return T_Line[line].Putanja == "putanja-false" && T_Line[line].LabSigNamePoz == ",," &&
           rowsOf(line).empty();
  }
  // The shown segments of the main screen, as "line: x1,y1 x2,y2".
  static std::vector<std::int32_t> shownLines() {
    std::vector<std::int32_t> lines;
    for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r)
      if (Tp_LineScr.isLive(r) && (lines.empty() || lines.back() != Tp_LineScr[r].Line))
        lines.push_back(Tp_LineScr[r].Line);
    return lines;
  }
  // "DELETE Signal" from the signal pop-up of the line at (x, y).
  void deleteSignalAt(double x, double y) {
    Taster_GraphEditor_mnu_PM_Canvas_EditMode("Select");
    backend->chooseNextPopupItem("mnu_PM_Signal_DeleteSignal", -1);
    platform::input().clickAt(ge().picHW, x, y, platform::kRightButton);
  }
  // A right press on the empty canvas and the pop-up's "Port Manager...".
  void openPortManager() {
    Taster_GraphEditor_mnu_PM_Canvas_EditMode("Select");
    backend->chooseNextPopupItem("mnu_PM_Canvas_PortManager", -1);
    platform::input().clickAt(ge().picHW, 2000, 2000, platform::kRightButton);
    ASSERT_NE(frmDialog.ifLoaded(), nullptr);
  }
  static std::int32_t errorLines() {
    std::int32_t count = 0;
    for (std::size_t at = globLogMisc.find("could not be built"); at != std::string::npos;
         at = globLogMisc.find("could not be built", at + 1))
      ++count;
    return count;
  }
};

TEST_F(UndefinedInPortScenario, YesBuildsTheStructureThatSurvivesSavingAndCarriesItsTestValue) {
  const std::string before = liveRecords();
  drawToPort(platform::kAnsNo);
  EXPECT_EQ(liveRecords(), before);
  EXPECT_EQ(structure().object, 0);

  // The user's start port on the canvas moves the placement cascade on; the building does not.
  const std::int16_t cascade = globPlacementCascade;
  drawToPort(platform::kAnsNo);
  const std::int16_t userStep = globPlacementCascade - cascade;
  globProjectChanged = 0;
  drawToPort(platform::kAnsYes);
  EXPECT_NE(globLogMisc.find("In port signal is created. (Message=715:1.2.1)"), std::string::npos)
      << globLogMisc;
  EXPECT_EQ(errorLines(), 0);
  EXPECT_EQ(frmDialog.ifLoaded(), nullptr) << globDialogMode;
  const Structure s = structure();
  ASSERT_GT(s.object, 0);
  ASSERT_GT(s.in, 0);
  ASSERT_GT(s.out, 0);
  EXPECT_EQ(T_Object[s.object].Desc, "UP2011");
  const std::int16_t picture = pictureOf(s.object);
  ASSERT_GT(picture, 0);
  EXPECT_EQ(Ti_ScrObj[Tp_Image[picture].ScrObj].Left, -5555);
  EXPECT_EQ(Ti_ScrObj[Tp_Image[picture].ScrObj].Top, -5555);
  EXPECT_EQ(ge().imgObject[picture].left(), -5555);
  EXPECT_EQ(ge().imgObject[picture].top(), -5555);
  const SignalRecord& in = T_Signal[s.in];
  EXPECT_EQ(in.Naziv, "InPort1");
  EXPECT_EQ(in.SNaziv, "InPort1");
  EXPECT_EQ(in.PortTip, 1);
  EXPECT_EQ(in.PortNaziv, "1.InPort1");
  EXPECT_EQ(in.Stanje, "Z");
  EXPECT_EQ(T_Signal[s.out].SNaziv, "InPort1");
  EXPECT_EQ(T_Signal[s.out].Naziv, "InPort1");
  for (const std::int32_t l : linesOf(s.in)) EXPECT_TRUE(hidden(l)) << l;
  // The port signal: hidden at the object, one visible line from the margin to PM's port.
  const std::vector<std::int32_t> outLines = linesOf(s.out);
  ASSERT_EQ(outLines.size(), 2U);
  std::int32_t visible = 0;
  for (const std::int32_t l : outLines) {
    const LineRecord& line = T_Line[l];
    if (line.OLV_od == s.object || line.OLV_do == s.object)
      EXPECT_TRUE(hidden(l));
    else
      visible = l;
  }
  ASSERT_GT(visible, 0);
  EXPECT_EQ(shownLines(), (std::vector<std::int32_t>{visible}));
  const std::vector<std::int32_t> rows = rowsOf(visible);
  ASSERT_EQ(rows.size(), 1U);
  EXPECT_EQ(Tp_LineScr[rows[0]].X1, globCanvasMargin);
  EXPECT_EQ(T_Line[visible].OLV_do, kPortModule);
  EXPECT_EQ(ge().lblSigName[Tp_LineScr[rows[0]].IdxLineConn].caption(), "InPort1");
  // The editor as it was, the project changed.
  EXPECT_EQ(globEditorMode, "NewSignal");
  EXPECT_EQ(globCanvasMargin, 250);
  EXPECT_EQ(globPlacementCascade, cascade + 2 * userStep);
  EXPECT_EQ(globProjectChanged, -1);

  // Saved and opened again, the structure is found from its records.
  saveAsAndOpen((folder / "with_port.tln").string());
  backend->advance(300);  // the editor window comes back after the file operation
  const Structure again = structure();
  ASSERT_GT(again.object, 0);
  UndefPort2011_Identification(0, again.out);
  EXPECT_EQ(globUP2011_Found, -1);
  EXPECT_EQ(globUP2011_InSignal, again.in);
  EXPECT_EQ(T_Signal[again.in].PortNaziv, "1.InPort1");

  // Its test value, given in the Port Manager, reaches PM's IN port with the next clock; the
  // manager keeps the port.
  openPortManager();
  FrmDialog& w = *frmDialog;
  ASSERT_EQ(w.lstPMList[0].listCount(), 1);
  platform::input().chooseItem(w.lstPMList[0], 0);
  platform::input().clickButton(w.cmdPM[2]);
  EXPECT_EQ(backend->boxes().back().title, "Kelvatra - Remove IN Port");
  EXPECT_EQ(w.lstPMList[0].listCount(), 1);
  typeInto(w.txtPMName[2], "1");
  platform::input().clickButton(w.OKButton);
  EXPECT_EQ(T_Signal[again.in].Stanje, "1");
  platform::input().clickButton(ge().cmdSimul[0]);
  EXPECT_EQ(T_Signal[again.out].Stanje, "1");
  // PM's inner port is driven from the port signal as its implicit clone.
  EXPECT_EQ(T_Signal[kPi].locCloneSig, again.out);
  EXPECT_EQ(T_Signal[kPi].ImplicitClone, "I");
}

// "DELETE Signal" on the visible line: the box, No keeps everything, Yes takes the whole structure
// and lowers the later IN ports; without the confirmation nothing is asked.
TEST_F(UndefinedInPortScenario, DeleteSignalOnTheLineRemovesTheStructure) {
  for (const bool confirm : {true, false}) {
    SCOPED_TRACE(confirm);
    globProjectChanged = 0;  // the round before is dropped unsaved
    open(std::string(KEL_TEST_DATA_DIR) + "/port_module_on_main_screen.tln");
    // An IN port before the structure's and one after it.
    const std::int32_t first = signal("A", 1);
    line(first, "9000,9000,,10000,", ",,1,");
    T_Signal[first].PortTip = 1;
    T_Signal[first].PortNaziv = "1.A";
    drawToPort(platform::kAnsYes);
    const Structure s = structure();
    ASSERT_GT(s.object, 0) << globLogMisc;
    EXPECT_EQ(T_Signal[s.in].PortNaziv, "2.InPort1");
    const std::int32_t third = signal("C", 1);
    T_Signal[third].PortTip = 1;
    T_Signal[third].PortNaziv = "3.C";
    mnu_Project_DelSigConfirm.setChecked(confirm);
    backend->clearBoxes();
    const std::string before = liveRecords();
    if (confirm) {
      backend->answerNextBox(platform::kAnsNo);
      deleteSignalAt(2000, 4035);
      ASSERT_EQ(backend->boxes().size(), 1U);
      const auto& box = backend->boxes().front();
      EXPECT_EQ(box.title, "Delete Signal");
      EXPECT_EQ(box.text,
                "The selected signal is a 'Main Module IN Port' signal.\r\nAre you sure you want "
                "to delete signal - 'InPort1'?");
      EXPECT_EQ(box.style, platform::kYesNo + platform::kIconQuestion + platform::kDefaultButton2);
      EXPECT_EQ(liveRecords(), before);
      backend->answerNextBox(platform::kAnsYes);
    }
    deleteSignalAt(2000, 4035);
    EXPECT_EQ(backend->boxes().size(), confirm ? 2U : 0U);
    EXPECT_EQ(structure().object, 0);
    EXPECT_TRUE(shownLines().size() == 1U) << "only A's line is left";
    for (std::int32_t o = 1; o <= T_Object.cur; ++o)
      if (T_Object.isLive(o)) {
        EXPECT_EQ(o, kPortModule);
      }
    std::vector<std::string> ports;
    for (std::int32_t x = 1; x <= T_Signal.cur; ++x)
      if (T_Signal.isLive(x) && T_Signal[x].PortTip == 1 && x != kPi)
        ports.push_back(T_Signal[x].PortNaziv);
    EXPECT_EQ(ports, (std::vector<std::string>{"1.A", "2.C"}));
    EXPECT_EQ(T_SpSM[1].PortZauzet, "0");
  }
}

// A line of the user's lying where the building expects its own output line: the building stops
// at that step, takes back everything it made and says so once in the Misc log.
TEST_F(UndefinedInPortScenario, AStepThatMissesItsLineLeavesNoTrace) {
  const std::int32_t user = signal("U", 1);
  line(user, "31400,20000,,22400,", ",,1,");
  draw();
  Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
  const std::string before = liveRecords();
  const std::string portMarks = T_SpSM[1].PortZauzet;
  drawToPort(platform::kAnsYes);
  EXPECT_EQ(liveRecords(), before);
  EXPECT_EQ(T_SpSM[1].PortZauzet, portMarks);
  EXPECT_EQ(structure().object, 0);
  EXPECT_EQ(errorLines(), 1) << globLogMisc;
  EXPECT_EQ(globLogMisc.find("In port signal is created."), std::string::npos);
  EXPECT_EQ(globCanvasMargin, 250);
  EXPECT_EQ(globEditorMode, "NewSignal");
  EXPECT_EQ(shownLines().size(), 1U);
}

// The name of a new IN port on the main screen and its order number.
struct NameCase {
  const char* name;
  std::vector<std::string> ports;  // PortNaziv of IN ports with a line on screen 1
  std::string expectedName;
  std::int32_t expectedOrder;
};

class InPortNames : public UndefinedInPortScenario,
                    public ::testing::WithParamInterface<NameCase> {};

TEST_P(InPortNames, TakeTheSmallestFreeNumberAndTheNextOrder) {
  const NameCase& c = GetParam();
  for (const std::string& port : c.ports) {
    const std::int32_t s = signal("P", 1);
    line(s, "9000,9000,,10000,", ",,1,");
    T_Signal[s].PortTip = 1;
    T_Signal[s].PortNaziv = port;
  }
  EXPECT_EQ(UndefPort2011_CreateAuxTriStateStructure_CreateUniqueSignalName(), c.expectedName);
  EXPECT_EQ(fn_UndefPort2011_NextInPortOrder(), c.expectedOrder);
}

std::vector<std::string> twelvePorts() {
  std::vector<std::string> ports;
  for (int k = 1; k <= 12; ++k) ports.push_back(std::to_string(k) + ".P" + std::to_string(k));
  return ports;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InPortNames,
    ::testing::Values(NameCase{"none", {}, "InPort1", 1},
                      NameCase{"two_named_ports", {"1.A", "2.B"}, "InPort1", 3},
                      NameCase{"twelve", twelvePorts(), "InPort1", 13},
                      NameCase{"gap", {"1.InPort1", "2.InPort3"}, "InPort2", 3},
                      NameCase{"not_numbers", {"1.InPortX", "2.InPort0"}, "InPort1", 3},
                      NameCase{"beyond_the_table", {"1.InPort200000", "2.InPort1"}, "InPort2", 3},
                      NameCase{"no_dot", {"InPort1"}, "InPort2", 1}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

// A name typed in the Port Manager with a number beyond the table of numbers is passed over.
TEST_F(UndefinedInPortScenario, APortNamedBeyondTheTableInThePortManagerIsPassedOver) {
  drawToPort(platform::kAnsYes);
  ASSERT_GT(structure().object, 0);
  openPortManager();
  FrmDialog& w = *frmDialog;
  platform::input().chooseItem(w.lstPMList[0], 0);
  typeInto(w.txtPMName[0], "InPort9999999");
  platform::input().clickButton(w.OKButton);
  EXPECT_EQ(T_Signal[structure().in].PortNaziv, "1.InPort9999999");
  EXPECT_EQ(UndefPort2011_CreateAuxTriStateStructure_CreateUniqueSignalName(), "InPort1");
}

// The scripted line command on the visible port line: the left button only records the point, and
// while a new signal is being drawn the right button runs no command; otherwise the line goes.
TEST_F(UndefinedInPortScenario, TheScriptedLineCommandRunsOnlyWhenItMay) {
  struct Case {
    std::int16_t button;
    std::int16_t drawing;
    bool hit;
    bool removed;
  };
  for (const Case c : {Case{platform::kLeftButton, 0, false, false},
                       Case{platform::kRightButton, -1, true, false},
                       Case{platform::kRightButton, 0, true, true}}) {
    SCOPED_TRACE(::testing::Message() << c.button << "/" << c.drawing);
    drawToPort(platform::kAnsYes);
    const Structure s = structure();
    ASSERT_GT(s.object, 0);
    const std::vector<std::int32_t> shown = shownLines();
    ASSERT_EQ(shown.size(), 1U);
    const LineScrRecord& row = Tp_LineScr[rowsOf(shown[0]).front()];
    const double x = (row.X1 + row.X2) / 2.0;
    const double y = (row.Y1 + row.Y2) / 2.0;
    globNewSignalState = c.drawing;
    EXPECT_EQ(UndefPort2011_picHW_MouseDown(c.button, static_cast<float>(x), static_cast<float>(y),
                                            "DeleteLineOfSignal"),
              c.hit);
    globNewSignalState = 0;
    EXPECT_EQ(globCanvasPressX, static_cast<std::int32_t>(x + 0.5));
    EXPECT_EQ(T_Line.isLive(shown[0]), !c.removed);
    if (c.removed) continue;
    backend->answerNextBox(platform::kAnsYes);
    deleteSignalAt(x, y);
    ASSERT_EQ(structure().object, 0);
    backend->clearBoxes();
  }
}

}  // namespace
}  // namespace kel::testing
