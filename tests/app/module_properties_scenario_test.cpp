// The module properties as a user reaches them on the opened showcase counter: "Properties..." on
// the Half Adder's symbol, on the Half Adder's own screen, and "Main Module..." on the main
// screen; the values typed, OK pressed, and the records, the symbol on the canvas, the hierarchy
// tree, the messages and the refresh that follow.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/frm_mdi.h"
#include "core/main_window_values.h"
#include "files/project_state.h"
#include "core/tables_design.h"
#include "core/tables_work.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "platform/input.h"
#include "render/render_values.h"
#include "simulation/run_control.h"
#include "tests/app/canvas_scenario_fixture.h"

namespace kel::testing {
namespace {

using platform::input;

// The showcase's Half Adder: picture 7, module and screen 2, a Port Module with its title in the
// centre, open for entering, scale 100.
constexpr std::int16_t kHalfAdder = 7;
constexpr std::int32_t kModule = 2;

class ModuleProperties : public CanvasScenario {
 protected:
  void SetUp() override {
    CanvasScenario::SetUp();
    openShowcase();
  }
  FrmGE& ge() { return *frmGE; }
  void rightPress(platform::Control& on, const std::string& item) {
    backend->chooseNextPopupItem(item);
    input().clickAt(on, 100, 100, platform::kRightButton);
  }
  // "Properties..." on the Half Adder's symbol.
  FrmDialog& openSymbol() {
    rightPress(ge().imgObject[kHalfAdder], "mnu_PM_Object_Properties");
    EXPECT_EQ(globDialogMode, "Canvas_SubModuleProp");
    return frmDialog.get();
  }
  static void type(FrmDialog& window, platform::Control& box, const std::string& keys) {
    input().focus(box);
    input().typeText(window, keys);
  }
  void ok(FrmDialog& window) {
    globSimulPrepared = 1;
    input().clickButton(window.OKButton);
    EXPECT_FALSE(frmDialog.isLoaded());
  }
  // The Half Adder's port rows on the main screen with OUT rows freed or occupied.
  static void occupyOutPorts(std::uint8_t occupied) {
    for (std::int32_t row = 1; row <= Tp_SpSMC.cur; ++row)
      if (Tp_SpSMC.isLive(row) && Tp_SpSMC[row].Tip == 1) Tp_SpSMC[row].PZauzet = occupied;
  }
  struct Port {
    std::int32_t row;
    double labelLeft, spotLeft, labelTop;
  };
  std::vector<Port> ports() {
    std::vector<Port> all;
    for (std::int32_t row = 1; row <= Tp_SpSMC.cur; ++row) {
      if (!Tp_SpSMC.isLive(row)) continue;
      const std::int16_t k = Tp_SpSMC[row].IDXlblSpSMConn;
      all.push_back({row, ge().lblSpSMConn[k].left(), ge().shpSpSMConn[k].left(),
                     ge().lblSpSMConn[k].top()});
    }
    return all;
  }
};

// A sub-module from the library (900 twips high) with its title put in the centre; dragged in the
// Move Object mode, its title is centred again on the picture: (900 - 195) / 2 = 352.5 below the
// picture's top, rounded to the even whole twip.
TEST_F(ModuleProperties, AMovedSymbolCentresItsTitleRoundingHalvesToEven) {
  input().clickTab(ge().tabLibHier, 1);
  for (const std::string& key : ge().treeLHLibList.keys())
    if (ge().treeLHLibList.node(key).text == "Sp-SubModule")
      input().clickNode(ge().treeLHLibList, key);
  waitForAlert();
  const std::int32_t placement = Ti_ScrObj.LastIDX;
  const std::int16_t index = Ti_ScrObj[placement].ImageIDX;
  platform::Image& picture = ge().imgObject[index];
  ASSERT_EQ(picture.height(), 900);
  rightPress(picture, "mnu_PM_Object_Properties");
  ASSERT_EQ(globDialogMode, "Canvas_SubModuleProp");
  FrmDialog& window = frmDialog.get();
  input().clickAt(window.optLabelMM[2], 10, 10);
  ok(window);
  ASSERT_EQ(T_Module[T_Object[Ti_ScrObj[placement].ID_T_Obj].Grupa].lblObjectInd, 2);

  input().clickToolButton(ge().toolEditorMode, 6);  // "Move Object"
  ASSERT_EQ(globEditorMode, "MoveObject");
  const platform::Label& title = ge().lblObject[index];
  // Each drop lands the picture on 15 plus a multiple of 45: once an odd top, once an even one.
  for (const double toY : {3000.0, 3045.0}) {
    input().pressAt(picture, 100, 100);
    input().moveAt(ge().picHW, 4000, toY, platform::kLeftButton);
    input().releaseAt(ge().picHW, 4000, toY);
    const double top = picture.top();
    SCOPED_TRACE(top);
    const double centred = top + (picture.height() - title.height()) / 2;
    ASSERT_EQ(centred - std::floor(centred), 0.5);
    const double even =
        std::fmod(std::floor(centred), 2) == 0 ? std::floor(centred) : std::floor(centred) + 1;
    EXPECT_EQ(title.top(), even);
    EXPECT_EQ(Ti_ScrObj[placement].Top, top);
  }
}

TEST_F(ModuleProperties, SymbolOpensWithItsSettingsAndItsClock) {
  FrmDialog& window = openSymbol();
  EXPECT_EQ(globMMModuleIDX, kModule);
  EXPECT_EQ(globMMImageIDX, kHalfAdder);
  EXPECT_EQ(window.frmMainModule.caption(), " Module Properties ");
  EXPECT_EQ(window.txtMM[0].text(), "Half Adder");
  EXPECT_EQ(window.txtMM[1].text(), "Half Adder");
  EXPECT_EQ(window.txtMM[3].text(), "100");
  EXPECT_TRUE(window.optLabelMM[2].value());
  EXPECT_EQ(window.chkLabelMM.value(), 1);
  EXPECT_TRUE(window.chkLabelMM.enabled());
  EXPECT_TRUE(window.txtMM[3].enabled());
  EXPECT_EQ(window.lblPom[68].caption(), "Scale Width:");
  EXPECT_EQ(window.txtMM[0].maxLength(), 100);
  EXPECT_EQ(window.txtMMmulti[0].maxLength(), 600);
  EXPECT_EQ(window.txtMM[3].maxLength(), 3);
  const ClockRecord& clock = T_Clock[T_Module[kModule].ID_T_Clock];
  EXPECT_EQ(window.txtMMClock[1].text(), clock.Naziv);
  EXPECT_EQ(window.txtMMClock[3].text(), std::to_string(clock.Clock));
  ASSERT_GE(window.lstTimeTableMM.listCount(), 1);
  EXPECT_EQ(window.lstTimeTableMM.list(0), std::to_string(T_Clock[1].ID_T_SysClock) + ", " +
                                               std::to_string(T_Clock[1].Clock) + ", " +
                                               T_Clock[1].Naziv);
  // Every module record holds its snapshot while the dialog is open.
  EXPECT_FALSE(T_Module[1].DlgSnapshot.empty());
  EXPECT_FALSE(T_Module[kModule].DlgSnapshot.empty());
}

TEST_F(ModuleProperties, KeyFiltersDropSeparatorsAndNonDigits) {
  FrmDialog& window = openSymbol();
  for (int box : {0, 1}) {
    window.txtMM[box].setText("");
    type(window, window.txtMM[box], "a|b~c");
    EXPECT_EQ(window.txtMM[box].text(), "abc");
  }
  window.txtMM[3].setText("");
  type(window, window.txtMM[3], "2x0-0");
  EXPECT_EQ(window.txtMM[3].text(), "200");
  window.txtMMmulti[1].setText("");
  type(window, window.txtMMmulti[1], "n|o~te");
  EXPECT_EQ(window.txtMMmulti[1].text(), "note");
}

// Name, title and texts: blanks give the old values back, the object keeps the name as typed,
// pasted separators are dropped, and only texts changed ask for no preparation.
TEST_F(ModuleProperties, NamesAndTextsGoToTheRecordAndTheSymbol) {
  // A gate whose feedback group has the module's number keeps its name.
  T_Object[1].Grupa = kModule;
  FrmDialog& window = openSymbol();
  window.txtMM[0].setText("  Adder|  ");
  window.txtMM[1].setText("   ");
  window.txtMMmulti[0].setText("line one\r\nline~two");
  window.txtMMmulti[2].setText("misc");
  ok(window);
  EXPECT_EQ(T_Module[kModule].Naziv, "Adder");
  EXPECT_EQ(T_Object[7].Naziv, "  Adder  ");
  EXPECT_EQ(T_Object[1].Naziv, "TFF1");
  EXPECT_EQ(T_Module[kModule].SymbolTitle, "Half Adder");
  EXPECT_EQ(ge().lblObject[kHalfAdder].caption(), "Half Adder");
  EXPECT_EQ(T_Module[kModule].locDesc, "line one\r\nlinetwo");
  EXPECT_EQ(T_Module[kModule].locMisc, "misc");
  EXPECT_NE(globSimulPrepared, -1);
  EXPECT_TRUE(T_Module[kModule].DlgSnapshot.empty());
}

// A field of the snapshot changed while the dialog is open (as setting the module's clock does).
TEST_F(ModuleProperties, SnapshotChangeAsksForPreparation) {
  FrmDialog& window = openSymbol();
  T_Module[kModule].TreeHW = static_cast<std::int16_t>(T_Module[kModule].TreeHW == 0 ? 1 : 0);
  ok(window);
  EXPECT_EQ(globSimulPrepared, -1);
}

struct ScaleCase {
  const char* name;
  const char* typed;
  const char* stored;
};

class ScaleBox : public ModuleProperties, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ScaleBox, IsCutToItsLimits) {
  occupyOutPorts(0);
  FrmDialog& window = openSymbol();
  window.txtMM[3].setText(GetParam().typed);
  ok(window);
  EXPECT_EQ(std::to_string(T_Module[kModule].ScaleWidth), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScaleBox,
                         ::testing::Values(ScaleCase{"below", "50", "100"},
                                           ScaleCase{"empty", "", "100"},
                                           ScaleCase{"largest", "999", "999"},
                                           ScaleCase{"pasted", "2a5", "100"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ModuleProperties, DoubleScaleWidensTheSymbolAndMovesTheOutSide) {
  occupyOutPorts(0);
  const double width = ge().imgObject[kHalfAdder].width();
  const std::vector<Port> before = ports();
  FrmDialog& window = openSymbol();
  window.txtMM[3].setText("200");
  ok(window);
  EXPECT_EQ(T_Module[kModule].ScaleWidth, 200);
  EXPECT_DOUBLE_EQ(ge().imgObject[kHalfAdder].width(), 2 * width);
  EXPECT_DOUBLE_EQ(ge().shpObject[kHalfAdder].width(), 2 * width);
  EXPECT_DOUBLE_EQ(ge().lblObject[kHalfAdder].width(), 2 * width - 135);
  const std::int32_t placement = Tp_Image[kHalfAdder].ScrObj;
  EXPECT_EQ(Ti_ScrObj[placement].Width, static_cast<std::int32_t>(2 * width));
  const std::vector<Port> after = ports();
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < after.size(); ++i) {
    const bool out = Tp_SpSMC[after[i].row].Tip == 1;
    const double shift = out ? width : 0;
    EXPECT_DOUBLE_EQ(after[i].labelLeft, before[i].labelLeft + shift) << i;
    EXPECT_DOUBLE_EQ(after[i].spotLeft, before[i].spotLeft + shift) << i;
    if (out) {
      EXPECT_EQ(Tp_SpSMC[after[i].row].Left, static_cast<std::int32_t>(after[i].labelLeft));
    }
  }

  // Saved and opened again, the symbol keeps its width, title and texts.
  T_Module[kModule].locNote = "two\r\nlines";
  const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                     ("kel_module_properties_" + std::to_string(getpid()) + ".tln");
  backend->answerNextFileDialog(file.string());
  frmMDI->mnu_File_SaveProjectAs.raiseMenuClick();
  ASSERT_EQ(globExportProjectOK, -1);
  globProjectChanged = 0;
  backend->answerNextFileDialog(file.string());
  frmMDI->mnu_File_OpenProject.raiseMenuClick();
  ASSERT_EQ(globOpenProjectOK, -1);
  std::filesystem::remove(file);
  EXPECT_EQ(T_Module[kModule].ScaleWidth, 200);
  EXPECT_EQ(T_Module[kModule].locNote, "two\r\nlines");
  EXPECT_DOUBLE_EQ(ge().imgObject[kHalfAdder].width(), 2 * width);
}

// With a signal on an OUT port the scale is refused with message 730; the title, its spot and the
// opening mode still apply, and the title moving to the top-left corner grows the symbol upwards.
TEST_F(ModuleProperties, ScaleRefusedWithAnOutSignalTheRestApplies) {
  occupyOutPorts(1);
  T_Module[kModule].OpenMode = 1;
  platform::Image& picture = ge().imgObject[kHalfAdder];
  const double top = picture.top();
  const double height = picture.height();
  const double width = picture.width();
  const double markTop = ge().shpOpenMode[kHalfAdder].top();
  const std::vector<Port> before = ports();
  FrmDialog& window = openSymbol();
  EXPECT_EQ(window.chkLabelMM.value(), 0);
  window.txtMM[3].setText("200");
  window.txtMM[1].setText("HA");
  window.optLabelMM[1].setValue(true);
  window.chkLabelMM.setValue(1);
  ok(window);

  EXPECT_EQ(T_Module[kModule].ScaleWidth, 100);
  EXPECT_DOUBLE_EQ(picture.width(), width);
  EXPECT_NE(ge().txtLogEdit.text().find("Message=730:0.1"), std::string::npos);
  EXPECT_NE(ge().txtLogEdit.text().find("There is at least ONE signal on OutPut Port."),
            std::string::npos);
  EXPECT_EQ(T_Module[kModule].SymbolTitle, "HA");
  EXPECT_EQ(T_Module[kModule].lblObjectInd, 1);
  const double band = ge().lblObject[0].height() + 45;
  EXPECT_DOUBLE_EQ(picture.top(), top - band);
  EXPECT_DOUBLE_EQ(picture.height(), height + band);
  EXPECT_DOUBLE_EQ(ge().shpObject[kHalfAdder].top(), picture.top());
  EXPECT_DOUBLE_EQ(ge().shpOpenMode[kHalfAdder].top(), markTop - band);
  EXPECT_DOUBLE_EQ(ge().lblObject[kHalfAdder].top(), picture.top() + 45);
  EXPECT_TRUE(ge().lblObject[kHalfAdder].visible());
  const std::vector<Port> after = ports();
  for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i].labelTop, before[i].labelTop);
  // Opening mode 1 to 0: the mark turns green and the tree shows the module's node again.
  EXPECT_EQ(T_Module[kModule].OpenMode, 0);
  EXPECT_EQ(ge().shpOpenMode[kHalfAdder].fillColor(), platform::rgb(0, 192, 0));
  EXPECT_TRUE(ge().treeLHHier.exists("r2"));
  EXPECT_EQ(ge().treeLHHier.node("r2").text.find("HA") != std::string::npos, true);

  // The way back to the centre takes the band away again.
  FrmDialog& again = openSymbol();
  again.optLabelMM[2].setValue(true);
  ok(again);
  EXPECT_DOUBLE_EQ(picture.top(), top);
  EXPECT_DOUBLE_EQ(picture.height(), height);
}

TEST_F(ModuleProperties, LockedModuleStaysLocked) {
  T_Module[kModule].OpenMode = 2;
  FrmDialog& window = openSymbol();
  EXPECT_EQ(window.chkLabelMM.value(), 0);
  EXPECT_FALSE(window.chkLabelMM.enabled());
  ok(window);
  EXPECT_EQ(T_Module[kModule].OpenMode, 2);
}

TEST_F(ModuleProperties, OnItsOwnScreenOnlyNameAndTextsChange) {
  rightPress(ge().imgObject[kHalfAdder], "mnu_PM_Object_ChgScrINTO");
  ASSERT_EQ(Module_ID_show, kModule);
  backend->chooseNextPopupItem("mnu_PM_Canvas_Properties");
  input().pressAt(ge().picHW, 9000, 6000, platform::kRightButton);
  input().releaseAt(ge().picHW, 9000, 6000, platform::kRightButton);
  ASSERT_EQ(globDialogMode, "Canvas_SubModuleProp");
  FrmDialog& window = frmDialog.get();
  EXPECT_EQ(globMMImageIDX, -999);
  EXPECT_FALSE(window.txtMM[1].enabled());
  EXPECT_FALSE(window.txtMM[3].enabled());
  EXPECT_FALSE(window.chkLabelMM.enabled());
  for (int option = 0; option <= 2; ++option) EXPECT_FALSE(window.optLabelMM[option].enabled());
  EXPECT_EQ(window.lblPom[68].caption(), "Scale:");
  window.txtMM[0].setText("Adder");
  window.txtMMmulti[1].setText("a note");
  window.optLabelMM[0].setValue(true);
  window.txtMM[3].setText("300");
  ok(window);
  EXPECT_EQ(T_Module[kModule].Naziv, "Adder");
  EXPECT_EQ(T_Module[kModule].locNote, "a note");
  EXPECT_EQ(T_Module[kModule].ScaleWidth, 100);
  EXPECT_EQ(T_Module[kModule].OpenMode, 0);
}

TEST_F(ModuleProperties, MainModuleItemEditsTheMainModule) {
  backend->chooseNextPopupItem("mnu_PM_Canvas_MainModule");
  input().pressAt(ge().picHW, 9000, 6000, platform::kRightButton);
  input().releaseAt(ge().picHW, 9000, 6000, platform::kRightButton);
  ASSERT_EQ(globDialogMode, "Canvas_MainModule");
  FrmDialog& window = frmDialog.get();
  EXPECT_FALSE(window.frmLabelMM.visible());
  EXPECT_EQ(window.txtMMmulti[1].width(), window.txtMMmulti[0].width());
  EXPECT_EQ(window.txtMM[0].text(), "Main");
  window.txtMM[0].setText("Counter");
  window.txtMMmulti[0].setText("three bits|");
  ok(window);
  EXPECT_EQ(T_Module[1].Naziv, "Counter");
  EXPECT_EQ(T_Module[1].locDesc, "three bits");
  EXPECT_EQ(ge().treeLHHier.node("r1").text.rfind("....(Main)....", 0), 0U);
}

// Every text box of the dialog takes no more than its limit, typed or pasted, in either mode:
// the name and title 100 characters, the three texts 1000 for the main module and 600 for a
// sub-module, the scale 3 digits.
struct LimitCase {
  const char* name;
  const char* item;  // the pop-up item that opens the dialog
  bool onSymbol;     // raised on the Half Adder's symbol, else on the free canvas
  int texts;         // the limit of the three texts
};

class TextLimits : public ModuleProperties, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(TextLimits, TypedAndPastedTextStopsAtTheLimit) {
  const LimitCase& c = GetParam();
  backend->chooseNextPopupItem(c.item);
  platform::Control& on = c.onSymbol ? static_cast<platform::Control&>(ge().imgObject[kHalfAdder])
                                     : ge().picHW;
  const double x = c.onSymbol ? 100 : 9000, y = c.onSymbol ? 100 : 6000;
  input().clickAt(on, x, y, platform::kRightButton);
  ASSERT_TRUE(frmDialog.isLoaded());
  FrmDialog& window = frmDialog.get();
  struct Box {
    platform::TextBox* box;
    int limit;
    char key;
  };
  std::vector<Box> boxes = {{&window.txtMM[0], 100, 'n'},
                            {&window.txtMMmulti[0], c.texts, 'd'},
                            {&window.txtMMmulti[1], c.texts, 'e'},
                            {&window.txtMMmulti[2], c.texts, 'm'}};
  if (c.onSymbol) {
    boxes.push_back({&window.txtMM[1], 100, 't'});
    boxes.push_back({&window.txtMM[3], 3, '7'});
  }
  for (const Box& b : boxes) {
    SCOPED_TRACE(b.box->name() + "(" + std::to_string(b.box->index()) + ")");
    b.box->setText("");
    type(window, *b.box, std::string(b.limit + 5, b.key));
    EXPECT_EQ(b.box->text(), std::string(b.limit, b.key));
    b.box->setText("");
    input().paste(*b.box, std::string(b.limit + 5, b.key));
    EXPECT_EQ(b.box->text().size(), static_cast<std::size_t>(b.limit));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, TextLimits,
    ::testing::Values(LimitCase{"MainModule", "mnu_PM_Canvas_MainModule", false, 1000},
                      LimitCase{"SubModule", "mnu_PM_Object_Properties", true, 600}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kel::testing
