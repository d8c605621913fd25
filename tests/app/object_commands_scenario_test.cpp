// The object commands as a user reaches them: a right press on a picture or a signal line opens
// the pop-up menu and an item is picked in it. Deleting an object (the question, the records
// compacted, a save that reads back), the stacking order of overlapping pictures and of one line
// of a signal, and the inversion circle of the connector nearest the press.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/startup_values.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_work.h"
#include "design/object_delete.h"
#include "editor/click_analysis.h"
#include "editor/component_placement.h"
#include "editor/object_commands.h"
#include "files/project_state.h"
#include "platform/input.h"
#include "render/screen_restore.h"
#include "tests/app/canvas_scenario_fixture.h"

namespace kel::testing {
namespace {

using platform::input;

// Each case is named by its own name field.
constexpr auto byName = [](const auto& info) { return std::string(info.param.name); };

// tests/data/showcase_half_adder.tln: ExOR2/11 drives S, AND2/12 drives C, both read A and B.
constexpr std::int32_t kExor = 1;
constexpr std::int32_t kAnd = 2;
constexpr std::int32_t kSignalA = 1;

class ObjectCommandsScenario : public CanvasScenario {
 protected:
  FrmGE& ge() { return *frmGE; }
  void openHalfAdder() {
    backend->answerNextFileDialog(std::string(KEL_TEST_DATA_DIR) + "/showcase_half_adder.tln");
    frmMDI->mnu_File_OpenProject.raiseMenuClick();
    ASSERT_EQ(globOpenProjectOK, -1);
    backend->advance(300);
    backend->clearBoxes();
  }
  // Places an AND2 from the library at the next cascade position; its picture index.
  std::int16_t placeGate(const char* typeCode = "106") {
    Taster_IzborKola_Click(typeCode, "Indeks", 0, -1);
    backend->advance(80);
    return static_cast<std::int16_t>(Ti_ScrObj[Ti_ScrObj_LastIDX].ImageIDX);
  }
  static std::int16_t pictureOf(std::int32_t object) {
    for (std::int16_t p = 1; p <= Tp_Image.cur; ++p)
      if (objectOfPicture(p) == object) return p;
    return 0;
  }
  // A right press at (x, y) of the canvas that picks `item` in the menu it opens; the menu takes
  // the button's release, as the desktop's pop-up menus do.
  void rightPressAndPick(double x, double y, const char* item) {
    backend->chooseNextPopupItem(item);
    input().pressAt(ge().picHW, x, y, platform::kRightButton);
  }
  // The same at (x, y) inside picture `picture`.
  void rightPressOnPicture(std::int16_t picture, double x, double y, const char* item) {
    const platform::Image& image = ge().imgObject[picture];
    rightPressAndPick(image.left() + x, image.top() + y, item);
  }
  // The picture under the canvas point, by the model's hit test.
  std::int16_t pictureAt(double x, double y) {
    platform::Control* hit = ge().picHW.hitTest(x, y);
    return hit != nullptr && hit->name() == "imgObject" ? static_cast<std::int16_t>(hit->index())
                                                        : 0;
  }
  static bool compact() {
    return T_Object.live() == T_Object.cur && T_Signal.live() == T_Signal.cur &&
           T_Line.live() == T_Line.cur && Ti_ObjSig.live() == Ti_ObjSig.cur &&
           Ti_ScrObj.live() == Ti_ScrObj.cur;
  }
};

// ---- Delete Object ----

struct DeleteCase {
  const char* name;
  bool confirmation;  // "Delete Object Confirmation" checked
  bool answerYes;     // the user presses Yes (else Enter: the preselected No)
  bool outPort;       // the gate's output S stays a main-module OUT port, which refuses
  bool deleted;
};

class DeleteObject : public ObjectCommandsScenario,
                     public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteObject, AsksAsTheOptionSaysAndLeavesCompactTables) {
  const DeleteCase& c = GetParam();
  openHalfAdder();
  if (!c.confirmation) frmMDI->mnu_Project_DelObjConfirm.raiseMenuClick();
  T_Object[kExor].Naziv = "AND5";
  if (!c.outPort) T_Signal[3].PortTip = 0;
  if (c.answerYes) backend->answerNextBox(platform::kAnsYes);
  const std::int16_t picture = pictureOf(kExor);
  rightPressOnPicture(picture, 200, 200, "mnu_PM_Object_DeleteObject");

  if (c.confirmation) {
    ASSERT_EQ(backend->boxes().size(), 1u);
    const auto& box = backend->boxes().back();
    EXPECT_EQ(box.text,
              "Are you sure you want to delete the object 'AND5', WITH ALL its output signals?");
    EXPECT_EQ(box.style, 292);
    EXPECT_EQ(box.title, "Delete Object");
  } else {
    EXPECT_TRUE(backend->boxes().empty());
  }
  if (!c.deleted) {
    EXPECT_EQ(T_Object.live(), 2);
    EXPECT_EQ(T_Signal.live(), 4);
    // A refusal of the design rules still counts as a change and compacts.
    EXPECT_EQ(globProjectChanged, c.answerYes || !c.confirmation ? -1 : 0);
    EXPECT_TRUE(compact());
    return;
  }
  // The gate went with its output S; C moved down into the freed index.
  EXPECT_EQ(T_Object.live(), 1);
  EXPECT_EQ(T_Object[1].Naziv, "AND2/12");
  EXPECT_EQ(T_Signal.live(), 3);
  EXPECT_EQ(T_Signal[3].SNaziv, "C");
  EXPECT_TRUE(compact());
  EXPECT_EQ(globProjectChanged, -1);
  EXPECT_EQ(pictureAt(3200, 1700), 0);

  // A save reads back as the tables stand.
  saveAsAndOpen((folder / "after_delete.tln").string());
  if (HasFatalFailure()) return;
  EXPECT_EQ(T_Object.live(), 1);
  EXPECT_EQ(T_Object[1].Naziv, "AND2/12");
  std::vector<std::string> names;
  for (std::int32_t s = 1; s <= T_Signal.cur; ++s) names.push_back(T_Signal[s].SNaziv);
  EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, DeleteObject,
                         ::testing::Values(DeleteCase{"YesDeletes", true, true, false, true},
                                           DeleteCase{"EnterAnswersNo", true, false, false, false},
                                           DeleteCase{"OptionOffAsksNothing", false, false, false,
                                                      true},
                                           DeleteCase{"OutPortRefuses", true, true, true, false}),
                         byName);

struct SubModuleQuestionCase {
  const char* name;
  const char* portMark;  // Stanje_Out_ps
  const char* text;
};

class SubModuleQuestion : public ObjectCommandsScenario,
                          public ::testing::WithParamInterface<SubModuleQuestionCase> {};

TEST_P(SubModuleQuestion, NamesTheModuleAndItsSymbolTitle) {
  const SubModuleQuestionCase& c = GetParam();
  const std::int16_t picture = placeGate("1");
  const std::int32_t object = objectOfPicture(picture);
  ASSERT_EQ(T_Object[object].ID_T_TObj, 1);
  T_Object[object].Naziv = "SM1";
  T_Object[object].Stanje_Out_ps = c.portMark;
  T_Module[T_Object[object].Grupa].SymbolTitle = "T1";
  const std::int32_t objects = T_Object.live();
  rightPressOnPicture(picture, 100, 100, "mnu_PM_Object_DeleteObject");
  ASSERT_EQ(backend->boxes().size(), 1u);
  EXPECT_EQ(backend->boxes().back().text, c.text);
  EXPECT_EQ(T_Object.live(), objects);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SubModuleQuestion,
    ::testing::Values(
        SubModuleQuestionCase{"WithoutPorts", "",
                              "The object is a Non Port Module: Module = 'SM1', Symbol Title = "
                              "'T1'.\r\nAre you sure you want to delete the object WITH ALL its "
                              "output signals?"},
        SubModuleQuestionCase{"WithPorts", "1",
                              "The object is a Port Module: Module = 'SM1', Symbol Title = "
                              "'T1'.\r\nAre you sure you want to delete the object WITH ALL its "
                              "output signals?"}),
    byName);

// ---- Stacking order ----

TEST_F(ObjectCommandsScenario, SendToBackShowsTheLowerGateWholeAndBringToFrontRaisesItAgain) {
  const std::int16_t lower = placeGate();
  const std::int16_t upper = placeGate();
  const platform::Image& up = ge().imgObject[upper];
  const double x = up.left() + 50;
  const double y = up.top() + 50;
  ASSERT_EQ(pictureAt(x, y), upper);

  rightPressOnPicture(upper, 50, 50, "mnu_PM_Object_SendToBack");
  EXPECT_EQ(pictureAt(x, y), lower);
  EXPECT_EQ(globSelObjImageIDX, lower);
  EXPECT_LT(ge().imgObject[upper].stackPosition(), ge().imgObject[lower].stackPosition());

  // A press on the part of the upper gate that nothing covers brings it back up.
  rightPressOnPicture(upper, up.width() - 20, up.height() - 20, "mnu_PM_Object_BringToFront");
  EXPECT_EQ(pictureAt(x, y), upper);
  EXPECT_EQ(globSelObjImageIDX, upper);
}

TEST_F(ObjectCommandsScenario, SendToBackOnTheOnlyGateLeavesOnlyTheMarginFramesBehindIt) {
  const std::int16_t only = placeGate();
  const platform::Image& picture = ge().imgObject[only];
  rightPressOnPicture(only, 50, 50, "mnu_PM_Object_SendToBack");
  EXPECT_EQ(globSelObjImageIDX, only);
  const std::vector<platform::Control*>& order = ge().picHW.windowlessChildren();
  ASSERT_GE(order.size(), 2u);
  for (int k = 0; k < 2; ++k)
    EXPECT_EQ(order[static_cast<std::size_t>(k)]->name(), "shpMarginPicHW");
  EXPECT_GT(picture.stackPosition(), ge().shpMarginPicHW[0].stackPosition());
  EXPECT_EQ(pictureAt(picture.left() + 50, picture.top() + 50), only);
}

// tests/data/counter_with_graph_lists.tln shows the Port Module "Half Adder" on the main screen.
TEST_F(ObjectCommandsScenario, APortModuleKeepsItsPortLabelsAndSpotsAboveItsPictureAndFrame) {
  backend->answerNextFileDialog(std::string(KEL_TEST_DATA_DIR) + "/counter_with_graph_lists.tln");
  frmMDI->mnu_File_OpenProject.raiseMenuClick();
  ASSERT_EQ(globOpenProjectOK, -1);
  backend->advance(300);
  std::int16_t module = 0;
  for (std::int16_t p = 1; p <= Tp_Image.cur && module == 0; ++p)
    if (objectOfPicture(p) > 0 && T_Object[objectOfPicture(p)].ID_T_TObj == 1) module = p;
  ASSERT_GT(module, 0);
  const platform::Image& picture = ge().imgObject[module];
  const double x = picture.width() / 2;
  const double y = picture.height() / 2;
  for (const char* item : {"mnu_PM_Object_SendToBack", "mnu_PM_Object_BringToFront"}) {
    rightPressOnPicture(module, x, y, item);
    const int body = std::max(picture.stackPosition(), ge().shpObject[module].stackPosition());
    int ports = 0;
    for (std::int32_t r = 1; r <= Tp_SpSMC.cur; ++r) {
      if (Tp_SpSMC[r].VEntry != -1 || Ti_ScrObj[Tp_SpSMC[r].ScrObj].ImageIDX != module) continue;
      const std::int32_t k = Tp_SpSMC[r].IDXlblSpSMConn;
      EXPECT_GT(ge().lblSpSMConn[k].stackPosition(), body) << item;
      EXPECT_GT(ge().shpSpSMConn[k].stackPosition(), body) << item;
      ++ports;
    }
    EXPECT_EQ(ports, 4) << item;
  }
  EXPECT_EQ(globSelObjImageIDX, module);
  EXPECT_EQ(ge().picHW.windowlessChildren().front()->name(), "shpMarginPicHW");
}

struct LineOrderCase {
  const char* name;
  const char* item;
  bool front;
};

class SignalLineOrder : public ObjectCommandsScenario,
                        public ::testing::WithParamInterface<LineOrderCase> {};

// Signal A has its main line and a branch line; only the pressed line moves.
TEST_P(SignalLineOrder, MovesOnlyThePressedLineWithItsDots) {
  const LineOrderCase& c = GetParam();
  openHalfAdder();
  std::vector<std::int32_t> lines;
  for (std::int32_t l = 1; l <= T_Line.cur; ++l)
    if (T_Line[l].ID_T_Sig == kSignalA) lines.push_back(l);
  ASSERT_EQ(lines.size(), 2u);
  const std::int32_t pressed = c.front ? lines[0] : lines[1];
  const std::int32_t other = c.front ? lines[1] : lines[0];
  const std::int32_t row = rowsOf(pressed).front();
  const LineScrRecord& seg = Tp_LineScr[row];
  rightPressAndPick((seg.X1 + seg.X2) / 2.0, (seg.Y1 + seg.Y2) / 2.0, c.item);
  ASSERT_EQ(globSelLineScrIDX, row);

  auto positions = [&](std::int32_t line, bool withDots) {
    std::vector<int> at;
    for (std::int32_t r : rowsOf(line)) {
      at.push_back(ge().LineConn[Tp_LineScr[r].IdxLineConn].stackPosition());
      if (!withDots) continue;
      for (std::int16_t dot : {Tp_LineScr[r].sc1, Tp_LineScr[r].sc2})
        if (dot > 0) at.push_back(ge().shpConn[dot].stackPosition());
    }
    return at;
  };
  const std::vector<int> moved = positions(pressed, true);
  const std::vector<int> kept = positions(other, false);
  if (c.front) {
    EXPECT_GT(*std::min_element(moved.begin(), moved.end()),
              *std::max_element(kept.begin(), kept.end()));
  } else {
    EXPECT_LT(*std::max_element(moved.begin(), moved.end()),
              *std::min_element(kept.begin(), kept.end()));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SignalLineOrder,
    ::testing::Values(LineOrderCase{"BringToFront", "mnu_PM_Signal_BringToFront", true},
                      LineOrderCase{"SendToBack", "mnu_PM_Signal_SendToBack", false}),
    byName);

TEST_F(ObjectCommandsScenario, ARowBelowOneOrADeadLineMovesNothing) {
  openHalfAdder();
  const std::vector<platform::Control*> before = ge().picHW.windowlessChildren();
  Taster_mnu_PM_Signal_BringToFront_SendToBack(0, "SendToBack");
  const std::int32_t row = rowsOf(1).front();
  T_Line[1].VEntry = 0;
  Taster_mnu_PM_Signal_BringToFront_SendToBack(row, "SendToBack");
  T_Line[1].VEntry = -1;
  EXPECT_EQ(ge().picHW.windowlessChildren(), before);
}

// ---- Inversion circles ----

class InversionScenario : public ObjectCommandsScenario {
 protected:
  void SetUp() override {
    ObjectCommandsScenario::SetUp();
    openHalfAdder();
    picture = pictureOf(kAnd);
  }
  // A right press on connector `rank` (1, 2 inputs, 3 the output) that picks the circle item.
  void toggle(int rank) {
    const TypeObjRecord& type = T_TypeObj[T_Object[kAnd].ID_T_TObj];
    const ConnexionRecord& c = T_Connexion[type.ID_T_Connexion_od + rank - 1];
    const platform::Image& image = ge().imgObject[picture];
    // Just inside the edge the connector stands on: the line there would take the press.
    const double x = std::clamp(c.X * 0.01 * image.width(), 30.0, image.width() - 30);
    const double y = std::clamp(c.Y * 0.01 * image.height(), 30.0, image.height() - 30);
    rightPressOnPicture(picture, x, y, "mnu_PM_Object_AddRemoveNotSign");
  }
  static int circles() {
    int n = 0;
    for (std::int32_t r = 1; r <= Tp_ONC.cur; ++r)
      if (Tp_ONC[r].VEntry == -1 && Tp_ONC[r].Obj == kAnd) ++n;
    return n;
  }
  static std::string flipped(const std::string& bit) { return bit == "1" ? "0" : "1"; }
  std::int16_t picture = 0;
};

TEST_F(InversionScenario, CirclesGoOnAndOffAndTheOutputFollowsAtOnce) {
  const std::string out = T_Object[kAnd].Stanje_Out;
  ASSERT_EQ(out.size(), 1u);
  toggle(3);
  EXPECT_EQ(T_Object[kAnd].ObjNotSign, "001");
  EXPECT_EQ(T_Object[kAnd].Stanje_Out, flipped(out));
  EXPECT_EQ(circles(), 1);
  EXPECT_EQ(globProjectChanged, -1);
  toggle(1);
  EXPECT_EQ(T_Object[kAnd].ObjNotSign, "101");
  EXPECT_EQ(circles(), 2);
  // The item now reads REMOVE on an inverted connector.
  toggle(1);
  EXPECT_EQ(frmMDI->menuBar().find("mnu_PM_Object_AddRemoveNotSign")->caption(),
            "Connector Not Sign - REMOVE");
  EXPECT_EQ(T_Object[kAnd].ObjNotSign, "001");
  toggle(3);
  EXPECT_EQ(T_Object[kAnd].ObjNotSign, "");
  EXPECT_EQ(circles(), 0);
  EXPECT_EQ(T_Object[kAnd].Stanje_Out, out);
}

struct FirstCircleCase {
  const char* name;
  const char* stored;  // ObjNotSign before
  int rank;
  const char* after;
};

class FirstCircle : public InversionScenario,
                    public ::testing::WithParamInterface<FirstCircleCase> {};

TEST_P(FirstCircle, PadsTheTextToTheConnectorCount) {
  const FirstCircleCase& c = GetParam();
  T_Object[kAnd].ObjNotSign = c.stored;
  toggle(c.rank);
  EXPECT_EQ(T_Object[kAnd].ObjNotSign, c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FirstCircle,
    ::testing::Values(FirstCircleCase{"FirstInputOfEmpty", "", 1, "100"},
                      // A text read from a file may be short; nothing is written past its end.
                      FirstCircleCase{"OutputOfShortText", "1", 3, "101"},
                      FirstCircleCase{"SecondInputOfShortText", "0", 2, "010"}),
    byName);

TEST_F(InversionScenario, WithReconfigurationOffTheOutputStillFlips) {
  frmMDI->mnu_Simulation_ReConfigOnOff.raiseMenuClick();
  ASSERT_EQ(globReConfigOn, 0);
  const std::string out = T_Object[kAnd].Stanje_Out;
  toggle(3);
  EXPECT_EQ(T_Object[kAnd].ObjNotSign, "001");
  EXPECT_EQ(circles(), 1);
  EXPECT_EQ(T_Object[kAnd].Stanje_Out, flipped(out));
}

TEST_F(ObjectCommandsScenario, GeneratorsAndSubModulesTakeNoCircle) {
  for (const char* type : {"6", "1"}) {
    const std::int16_t picture = placeGate(type);
    const std::int32_t object = objectOfPicture(picture);
    globProjectChanged = 0;
    rightPressOnPicture(picture, 40, 40, "mnu_PM_Object_AddRemoveNotSign");
    EXPECT_FALSE(frmMDI->menuBar().find("mnu_PM_Object_AddRemoveNotSign")->enabled()) << type;
    globNotSignObjIDX = object;
    globNotSignConnRank = 1;
    globNotSignState = "0";
    Taster_AddRemoveNotSign();
    EXPECT_EQ(T_Object[object].ObjNotSign, "") << type;
    EXPECT_EQ(globProjectChanged, 0) << type;
  }
}

}  // namespace
}  // namespace kel::testing
