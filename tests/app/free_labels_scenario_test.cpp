// Free labels and in-place name editing as a user meets them on the opened showcase: the canvas
// pop-up's "General Purpose Label" items (create, copy, delete, sizes, styles) on the labels and
// records, the edit box over a sub-module title, a signal name and a free label with the signals
// whose names go to the signal dialog instead, and removing every state label of a signal.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/records.h"
#include "core/tables_design.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "editor/label_editing.h"
#include "files/project_state.h"
#include "platform/input.h"
#include "signals/width_propagation.h"
#include "tests/app/canvas_scenario_fixture.h"
#include "tests/common/param_names.h"

namespace kel::testing {
namespace {

using platform::input;

// The showcase's free labels on screen 1: 1 "3-bit synchronous counter" (12 points, bold) and
// 2 "Count = Q2 Q1 Q0" (8.25 points, italic); its sub-module "Half Adder" (picture 7, module 2,
// screen 2) and signal "Q0" (name label 1).
constexpr std::int16_t kTitleLabel = 1;
constexpr std::int16_t kCountLabel = 2;
constexpr std::int16_t kHalfAdder = 7;
constexpr std::int16_t kHalfAdderModule = 2;
constexpr std::int32_t kQ0 = 1;
// An empty point of the main screen.
constexpr double kFreeX = 9000;
constexpr double kFreeY = 6000;

// The live record of label `n` on screen 1; 0 none.
std::int32_t recordOf(std::int16_t n) {
  for (std::int32_t r = 1; r <= T_LabelGP.cur; ++r)
    if (T_LabelGP.isLive(r) && T_LabelGP[r].ID_T_Scr == 1 && T_LabelGP[r].IDXlblGP == n) return r;
  return 0;
}

class FreeLabelsScenario : public CanvasScenario {
 protected:
  void SetUp() override {
    CanvasScenario::SetUp();
    openShowcase();
  }
  void TearDown() override {
    globRoomReservePercent = 5;
    CanvasScenario::TearDown();
  }
  FrmGE& ge() { return *frmGE; }
  platform::TextBox& box() { return ge().txtEditLabel; }
  platform::Label& freeLabel(std::int16_t n) { return ge().lblGP[n]; }

  // A right press on control `on` at (x, y) of it, `item` chosen from the pop-up it raises.
  void rightPress(platform::Control& on, double x, double y, const std::string& item,
                  int index = -1) {
    backend->chooseNextPopupItem(item, index);
    // One call: the press may unload the control (its pop-up deletes it).
    input().clickAt(on, x, y, platform::kRightButton);
  }
  void onCanvas(const std::string& item) { rightPress(ge().picHW, kFreeX, kFreeY, item); }
  void onFreeLabel(std::int16_t n, const std::string& item, int index = -1) {
    rightPress(freeLabel(n), 30, 30, item, index);
  }
  static LabelGPRecord& record(std::int16_t n) { return T_LabelGP[recordOf(n)]; }
  static void addLabel(std::int32_t screen, std::int16_t n) {
    ASSERT_TRUE(T_LabelGP_Insert(screen, 8.25, 1, 3000, 3000 + 400 * n, n, "extra"));
  }
  // A label's size and styles as the record holds them, and the screen is drawn again.
  void restyle(std::int16_t n, double size, std::int16_t iub) {
    record(n).LabFontSize = size;
    record(n).LabFontIUB = iub;
    draw();
  }
};

// ---- Free labels ----

TEST_F(FreeLabelsScenario, CreateTakesTheLowestIndexFreeOnTheShownScreenAtThePressPoint) {
  addLabel(1, 4);
  addLabel(kHalfAdderModule, 3);  // another screen's label 3 does not count
  addLabel(1, 9);
  T_LabelGP_Delete(T_LabelGP_LastIDX);  // a hole the create compacts away
  draw();
  onCanvas("mnu_PM_Canvas_CreateLblGP");
  ASSERT_TRUE(ge().lblGP.loaded(3));
  const platform::Label& made = freeLabel(3);
  EXPECT_EQ(made.caption(), "General Purpose Label - Idx(3)");
  EXPECT_EQ(made.left(), kFreeX);
  EXPECT_EQ(made.top(), kFreeY);
  EXPECT_TRUE(made.visible());
  const LabelGPRecord& r = record(3);
  EXPECT_EQ(r.Caption, "General Purpose Label - Idx(3)");
  EXPECT_EQ(r.LabFontIUB, 1);
  EXPECT_EQ(r.LabFontSize, 8.25);
  EXPECT_EQ(r.LabGPLeft, 9000);
  EXPECT_EQ(r.LabGPTop, 6000);
  EXPECT_EQ(T_LabelGP.FreeCnt, 0);
  EXPECT_EQ(Tp_SelLineScr_cur, 0);
  EXPECT_EQ(globProjectChanged, -1);
  EXPECT_TRUE(backend->boxes().empty());
}

TEST_F(FreeLabelsScenario, CreateCopyTakesTextSizeAndStylesAtThePointer) {
  restyle(kCountLabel, 12, 110);  // underlined italic
  onFreeLabel(kCountLabel, "mnu_PM_Canvas_LblGPCreateCopy");
  ASSERT_TRUE(ge().lblGP.loaded(3));
  const platform::Label& copy = freeLabel(3);
  EXPECT_EQ(copy.caption(), "Count = Q2 Q1 Q0");
  EXPECT_EQ(copy.font().size, 12);
  EXPECT_TRUE(copy.font().italic);
  EXPECT_TRUE(copy.font().underline);
  EXPECT_FALSE(copy.font().bold);
  EXPECT_EQ(copy.left(), freeLabel(kCountLabel).left() + 30);
  EXPECT_EQ(copy.top(), freeLabel(kCountLabel).top() + 30);
  EXPECT_EQ(record(3).Caption, "Count = Q2 Q1 Q0");
  EXPECT_EQ(record(3).LabFontIUB, 110);
  EXPECT_EQ(record(3).LabFontSize, 12);
  EXPECT_EQ(record(3).LabGPLeft, record(kCountLabel).LabGPLeft + 30);
}

TEST_F(FreeLabelsScenario, DeleteFreesTheIndexWithoutAQuestionAndCreateReusesIt) {
  onFreeLabel(kTitleLabel, "mnu_PM_Canvas_DeleteLblGP");
  EXPECT_FALSE(ge().lblGP.loaded(kTitleLabel));
  EXPECT_EQ(recordOf(kTitleLabel), 0);
  EXPECT_EQ(globLblGPIDX, -1);
  EXPECT_TRUE(ge().lblGP.loaded(kCountLabel));
  EXPECT_EQ(record(kCountLabel).Caption, "Count = Q2 Q1 Q0");
  EXPECT_TRUE(backend->boxes().empty());
  onCanvas("mnu_PM_Canvas_CreateLblGP");
  EXPECT_EQ(freeLabel(kTitleLabel).caption(), "General Purpose Label - Idx(1)");
  EXPECT_NE(recordOf(kTitleLabel), 0);
}

TEST_F(FreeLabelsScenario, StylesSwitchOneDigitEachAndTheMenuFollows) {
  restyle(kTitleLabel, 12, 1);  // bold only
  struct Step {
    int item;  // 0 Bold, 1 Italic, 2 Underline
    std::int16_t iub;
  };
  for (const Step& step : {Step{1, 101}, Step{2, 111}, Step{0, 110}}) {
    onFreeLabel(kTitleLabel, "mnu_PM_Canvas_LblGPFBold", step.item);
    SCOPED_TRACE(step.iub);
    EXPECT_EQ(record(kTitleLabel).LabFontIUB, step.iub);
    const platform::Font& font = freeLabel(kTitleLabel).font();
    EXPECT_EQ(font.italic, step.iub / 100 == 1);
    EXPECT_EQ(font.underline, step.iub / 10 % 10 == 1);
    EXPECT_EQ(font.bold, step.iub % 10 == 1);
    EXPECT_EQ(item("mnu_PM_Canvas_LblGPFBold", static_cast<std::int16_t>(step.item)).checked(),
              step.item == 0   ? font.bold
              : step.item == 1 ? font.italic
                               : font.underline);
  }
  EXPECT_EQ(record(kCountLabel).LabFontIUB, 100);  // the other label keeps its styles
}

struct SizeCase {
  const char* name;
  double recorded;  // the record's size when the screen is drawn
  const char* item;
  double taken;  // label and record after the step
};

class FontSizeStep : public FreeLabelsScenario, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(FontSizeStep, GoesToTheNextSizeTheLabelTakes) {
  const SizeCase& c = GetParam();
  restyle(kTitleLabel, c.recorded, 1);
  onFreeLabel(kTitleLabel, c.item);
  EXPECT_EQ(freeLabel(kTitleLabel).font().size, c.taken);
  EXPECT_EQ(record(kTitleLabel).LabFontSize, c.taken);
  EXPECT_EQ(record(kCountLabel).LabFontSize, 8.25);
}

constexpr char kUp[] = "mnu_PM_Canvas_LblGPFSUp";
constexpr char kDown[] = "mnu_PM_Canvas_LblGPFSDown";
INSTANTIATE_TEST_SUITE_P(Steps, FontSizeStep,
                         ::testing::Values(SizeCase{"up_from_template", 8.25, kUp, 9},
                                           SizeCase{"down_from_template", 8.25, kDown, 8},
                                           SizeCase{"down_from_whole", 8, kDown, 7},
                                           SizeCase{"up_to_27", 26, kUp, 27},
                                           SizeCase{"up_from_27_only_first_try", 27, kUp, 27},
                                           SizeCase{"up_above_27_stays", 30, kUp, 30},
                                           SizeCase{"down_above_27", 30, kDown, 29},
                                           SizeCase{"down_from_smallest_stays", 6, kDown, 6},
                                           SizeCase{"record_takes_the_size_read_back", 8.3, kUp, 9},
                                           SizeCase{"up_to_the_saved_size", 9, kUp, 9.75},
                                           SizeCase{"down_to_the_saved_size", 10, kDown, 9.75}),
                         [](const ::testing::TestParamInfo<SizeCase>& info) {
                           return caseName(info.index, info.param.name);
                         });

// A label saved at 9.75 points, opened with File > Open: the label shows 9.75, its record keeps
// it through a save, and the size steps go from it to the sizes beside it.
TEST_F(FreeLabelsScenario, ALabelSavedAt975PointsKeepsItsSize) {
  std::ifstream showcase(KEL_TEST_DATA_DIR "/showcase_counter.tln", std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(showcase), {}};
  const std::string before = "1|8.25|100|1200|5300|2|Count = Q2 Q1 Q0";
  const std::string after = "1|9.75|100|1200|5300|2|Count = Q2 Q1 Q0";
  const std::size_t at = text.find(before);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, before.size(), after);
  writeFile("label_975.tln", text);
  openDesign((folder / "label_975.tln").string());
  EXPECT_EQ(freeLabel(kCountLabel).font().size, 9.75);
  EXPECT_EQ(record(kCountLabel).LabFontSize, 9.75);

  const std::string saved = (folder / "saved.tln").string();
  saveAsAndOpen(saved);
  std::ifstream file(saved, std::ios::binary);
  const std::string written{std::istreambuf_iterator<char>(file), {}};
  EXPECT_NE(written.find(after + "\r\n"), std::string::npos);
  EXPECT_EQ(freeLabel(kCountLabel).font().size, 9.75);

  onFreeLabel(kCountLabel, "mnu_PM_Canvas_LblGPFSUp");
  EXPECT_EQ(record(kCountLabel).LabFontSize, 10);
  onFreeLabel(kCountLabel, "mnu_PM_Canvas_LblGPFSDown");
  EXPECT_EQ(record(kCountLabel).LabFontSize, 9.75);
  onFreeLabel(kCountLabel, "mnu_PM_Canvas_LblGPFSDown");
  EXPECT_EQ(freeLabel(kCountLabel).font().size, 9);
  EXPECT_EQ(record(kCountLabel).LabFontSize, 9);
}

// A full table once left a created label without a record, and a copy wrote into record -1: the
// room check now refuses first and nothing is made.
TEST_F(FreeLabelsScenario, FullTableRefusesCreateAndCopyLeavingNothing) {
  globRoomReservePercent = 100;  // no room for one more record of any table
  const std::int32_t records = T_LabelGP.live();
  onCanvas("mnu_PM_Canvas_CreateLblGP");
  onFreeLabel(kCountLabel, "mnu_PM_Canvas_LblGPCreateCopy");
  EXPECT_FALSE(ge().lblGP.loaded(3));
  EXPECT_EQ(T_LabelGP.live(), records);
  EXPECT_EQ(record(kCountLabel).Caption, "Count = Q2 Q1 Q0");
  EXPECT_NE(globLogMisc.find("Message=440:"), std::string::npos);
  EXPECT_EQ(backend->endedWith(), -1);
}

TEST_F(FreeLabelsScenario, SavedAndReopenedLabelsKeepTextSizesAndStyles) {
  onCanvas("mnu_PM_Canvas_CreateLblGP");
  onFreeLabel(3, kUp);
  onFreeLabel(3, "mnu_PM_Canvas_LblGPFBold", 2);  // underline
  onFreeLabel(kTitleLabel, kDown);
  const std::filesystem::path file =
      std::filesystem::path(::testing::TempDir()) / "free_labels_kept.tln";
  backend->answerNextFileDialog(file.string());
  frmMDI->mnu_File_SaveProjectAs.raiseMenuClick();
  globProjectChanged = 0;
  backend->answerNextFileDialog(file.string());
  frmMDI->mnu_File_OpenProject.raiseMenuClick();
  ASSERT_EQ(globOpenProjectOK, -1);
  EXPECT_EQ(freeLabel(3).caption(), "General Purpose Label - Idx(3)");
  EXPECT_EQ(freeLabel(3).font().size, 9);
  EXPECT_TRUE(freeLabel(3).font().underline);
  EXPECT_TRUE(freeLabel(3).font().bold);
  EXPECT_EQ(freeLabel(3).left(), kFreeX);
  EXPECT_EQ(record(3).LabFontIUB, 11);
  EXPECT_EQ(freeLabel(kTitleLabel).font().size, 11);
  EXPECT_TRUE(freeLabel(kCountLabel).font().italic);
  std::filesystem::remove(file);
}

// ---- In-place editing ----

struct TitleCase {
  const char* name;
  std::int16_t shown;  // lblObjectInd of the sub-module's module
  bool centred;
  double wider;
};

class SymbolTitleBox : public FreeLabelsScenario,
                       public ::testing::WithParamInterface<TitleCase> {};

TEST_P(SymbolTitleBox, LiesOverTheTitleAsItIsShown) {
  const TitleCase& c = GetParam();
  T_Module[kHalfAdderModule].lblObjectInd = c.shown;
  const platform::Label& title = ge().lblObject[kHalfAdder];
  rightPress(ge().imgObject[kHalfAdder], 30, 30, "mnu_PM_Object_EditSubModuleName");
  ASSERT_TRUE(box().visible());
  EXPECT_EQ(box().alignment(), c.centred ? platform::kAlignCenter : platform::kAlignLeft);
  EXPECT_EQ(box().width(), title.width() + c.wider);
  EXPECT_EQ(box().left(), title.left() - 30);
  EXPECT_EQ(box().top(), title.top() - 30);
  EXPECT_EQ(box().height(), title.height());
  EXPECT_EQ(box().text(), "Half Adder");
  EXPECT_EQ(ge().activeControl(), &box());
}

INSTANTIATE_TEST_SUITE_P(Titles, SymbolTitleBox,
                         ::testing::Values(TitleCase{"not_shown", 0, true, 30},
                                           TitleCase{"top_left", 1, false, 200},
                                           TitleCase{"centred", 2, true, 30}),
                         [](const ::testing::TestParamInfo<TitleCase>& info) {
                           return caseName(info.index, info.param.name);
                         });

// The box takes the label's face, size, bold and italic, never its underline.
TEST_F(FreeLabelsScenario, BoxTakesTheFontButNotTheUnderline) {
  restyle(kCountLabel, 14, 111);
  onFreeLabel(kCountLabel, "mnu_PM_Canvas_EditLblGP");
  ASSERT_TRUE(box().visible());
  EXPECT_EQ(box().font().name, freeLabel(kCountLabel).font().name);
  EXPECT_EQ(box().font().size, 14);
  EXPECT_TRUE(box().font().bold);
  EXPECT_TRUE(box().font().italic);
  EXPECT_FALSE(box().font().underline);
  EXPECT_EQ(box().width(), freeLabel(kCountLabel).width() + 200);
  EXPECT_EQ(box().alignment(), platform::kAlignLeft);
}

// Typing into the real box and Enter write each kind's record.
struct TypedCase {
  const char* name;
  const char* item;
  std::string (*written)();
};

class TypedEdit : public FreeLabelsScenario, public ::testing::WithParamInterface<TypedCase> {
 protected:
  void openFor(const std::string& name) {
    if (name == "symbol_title") {
      rightPress(ge().imgObject[kHalfAdder], 30, 30, GetParam().item);
    } else if (name == "signal_name") {
      rightPress(ge().lblSigName[1], 10, 10, GetParam().item);
    } else {
      onFreeLabel(kTitleLabel, GetParam().item);
    }
  }
};

TEST_P(TypedEdit, EnterKeepsTheTypedText) {
  openFor(GetParam().name);
  ASSERT_TRUE(box().visible());
  box().setSelStart(static_cast<int>(box().text().size()));
  input().typeText(ge(), "X");
  input().key(ge(), platform::kKeyReturn);
  EXPECT_FALSE(box().visible());
  EXPECT_EQ(GetParam().written(), box().text());
  EXPECT_EQ(box().text().back(), 'X');
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TypedEdit,
    ::testing::Values(TypedCase{"symbol_title", "mnu_PM_Object_EditSubModuleName",
                                [] { return T_Module[kHalfAdderModule].SymbolTitle; }},
                      TypedCase{"signal_name", "mnu_PM_Canvas_EditSigName",
                                [] { return T_Signal[kQ0].SNaziv; }},
                      TypedCase{"free_label", "mnu_PM_Canvas_EditLblGP",
                                [] { return T_LabelGP[recordOf(kTitleLabel)].Caption; }}),
    [](const ::testing::TestParamInfo<TypedCase>& info) {
      return caseName(info.index, info.param.name);
    });

// A signal whose name is not its own opens the signal dialog; others are edited in place.
struct NameCase {
  const char* name;
  void (*makeSignal)(std::int32_t signal, std::int32_t master);
  bool dialog;
};

class SignalNameEdit : public FreeLabelsScenario, public ::testing::WithParamInterface<NameCase> {};

TEST_P(SignalNameEdit, OpensTheBoxOrTheSignalDialog) {
  const NameCase& c = GetParam();
  const std::int32_t s = signal("Edited", 1);
  c.makeSignal(s, kQ0);
  const std::int32_t l = line(s, "9000,2000,1500,,", ",,1,");
  draw();
  const std::int32_t label = Tp_LineScr[rowsOf(l).front()].IdxLineConn;
  rightPress(ge().lblSigName[label], 10, 10, "mnu_PM_Canvas_EditSigName");
  EXPECT_EQ(box().visible(), !c.dialog);
  EXPECT_EQ(frmDialog.ifLoaded() != nullptr && globDialogMode == "SignalProperties", c.dialog);
  if (c.dialog) {
    EXPECT_EQ(T_Signal_ID_LastSelect, s);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SignalNameEdit,
    ::testing::Values(
        NameCase{"undefined", [](std::int32_t, std::int32_t) {}, false},
        NameCase{"implicit_clone",
                 [](std::int32_t s, std::int32_t master) {
                   T_Signal[s].locCloneSig = master;
                   T_Signal[s].ImplicitClone = "I";
                 },
                 true},
        NameCase{"plain_clone",
                 [](std::int32_t s, std::int32_t master) { T_Signal[s].locCloneSig = master; },
                 false},
        NameCase{"linked_bus",
                 [](std::int32_t s, std::int32_t) {
                   T_Signal[s].TipSignala = -1;
                   T_Signal[s].LinkLineIDX = 3;
                 },
                 true},
        NameCase{"unlinked_bus", [](std::int32_t s, std::int32_t) { T_Signal[s].TipSignala = -1; },
                 false}),
    [](const ::testing::TestParamInfo<NameCase>& info) {
      return caseName(info.index, info.param.name);
    });

TEST_F(FreeLabelsScenario, NameLabelWithoutItsSegmentRowStillOpensTheBox) {
  Tp_LineScr[rowsOf(1).front()].VEntry = 0;  // the label stays, its row is gone
  globEditLabelKind = "lblSigName";
  Taster_GraphEditor_mnu_EditLabelName(1);
  EXPECT_TRUE(box().visible());
  EXPECT_EQ(frmDialog.ifLoaded(), nullptr);
}

TEST_F(FreeLabelsScenario, NoLabelToEditOpensNothing) {
  struct Call {
    const char* kind;
    std::int32_t index;
  };
  for (const Call& call : {Call{"lblGP", 0}, Call{"lblGP", -1}, Call{"lblSigState", 1},
                           Call{"lblSpSMConn", 1}, Call{"lblGP", 77}}) {
    globEditLabelKind = call.kind;
    Taster_GraphEditor_mnu_EditLabelName(call.index);
    EXPECT_FALSE(box().visible()) << call.kind << call.index;
  }
  EXPECT_EQ(backend->endedWith(), -1);
}

// ---- Removing a signal's state labels ----

TEST_F(FreeLabelsScenario, AllStateLabelsOfASignalGoRecordsAndControls) {
  const std::int32_t s = signal("Wide", 4);
  const std::int32_t other = signal("Other", 4);
  std::vector<std::int32_t> lines;
  for (int k = 0; k < 3; ++k)
    lines.push_back(line(s, "9000," + std::to_string(1000 + 1000 * k) + ",1500,,", ",,1,"));
  const std::int32_t otherLine = line(other, "9000,5000,1500,,", ",,1,");
  // A line of the signal on another screen: its label has no control here, and its index is
  // that of the other signal's label on this screen.
  ASSERT_TRUE(T_Line_Insert("V", "V", 0, 0, 0, 0, s, 0, 0, 0, "1000,1000,1500,,", ",,1,",
                            kHalfAdderModule, 0));
  const std::int32_t offScreen = T_Line_LastIDX;
  draw();
  const auto control = [](std::int32_t l) {
    return static_cast<std::int16_t>(Tp_LineScr[rowsOf(l).front()].IdxLineConn);
  };
  for (const std::int32_t l : {lines[0], lines[1], lines[2], otherLine})
    ASSERT_TRUE(T_LineSS_Insert(l, control(l), 0, 10000, 1000, 1));
  ASSERT_TRUE(T_LineSS_Insert(offScreen, control(otherLine), 0, 2000, 1000, 1));
  const std::int32_t otherLabel = T_LineSS_LastIDX - 1;
  draw();
  const std::int32_t before = T_LineSS.live();
  for (const std::int32_t l : {lines[0], lines[1], lines[2], otherLine})
    ASSERT_TRUE(ge().lblSigState.loaded(control(l)));
  Taster_DeleteAllLabSigSTateForSigIDX(s);
  EXPECT_EQ(T_LineSS.live(), before - 4);
  for (const std::int32_t l : lines) EXPECT_FALSE(ge().lblSigState.loaded(control(l)));
  EXPECT_TRUE(T_LineSS.isLive(otherLabel));
  EXPECT_TRUE(ge().lblSigState.loaded(control(otherLine)));
  EXPECT_EQ(backend->endedWith(), -1);
}

}  // namespace
}  // namespace kel::testing
