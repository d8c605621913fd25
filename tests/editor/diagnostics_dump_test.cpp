// The developer diagnostics page: the dumps compared byte for byte with hand-written files
// (tests/data/dumps), the dump windows they go to click by click, the double-click that hides a
// window, the segment index labels and the bus listing.
#include "editor/diagnostics_dump.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "editor/frm_ge.h"
#include "files/project_state.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "signals/move_signal_press.h"
#include "simulation/bus_links.h"
#include "simulation/bus_resolution.h"
#include "simulation/evaluation_order.h"
#include "tests/common/fresh_state.h"

namespace kel {
namespace {

std::string golden(const std::string& name) {
  std::ifstream file(std::string(KEL_TEST_DATA_DIR) + "/dumps/" + name, std::ios::binary);
  EXPECT_TRUE(file) << name;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The dump of every "TEST Obj" box cleared: only the two separators.
const std::string kSeparatorsOnly =
    "\r\n= = = = = = = = = = = = = = = = = = = = = = = = = = = = = = = = = = = = = = = = =\r\n"
    "\r\n= = = = = = = = = = = = = = = = = = = = =\r\n";

// The records are written straight into the tables: the dumps show what is there, consistent or
// not.
class DiagnosticsDump : public testing::FreshState {
 protected:
  void SetUp() override {
    FreshState::SetUp();
    forceSystemDecimalSeparator('.');
  }
  void TearDown() override {
    forceSystemDecimalSeparator('\0');
    resetLibraryTables();
    FreshState::TearDown();
  }

  // A shown screen with one live segment and one freed, a freed state label, a selected line,
  // one attached segment and a bus tree of one row.
  static void lineTables() {
    Tp_LineScr(TpLSaIDX, 1) = {1, 2, 0, 3, 0, 100, 200, 900, 200, 1, 10, -20, 1, -1};
    Tp_LineScr_cur(TpLSaIDX) = 2;
    LineRecord& line = T_Line[1];
    line.Tip_od = "O";
    line.Tip_do = "V";
    line.OLV_od = 4;
    line.OLVpoz_od = 2;
    line.ID_T_Sig = 7;
    line.LabSigNameX = 150;
    line.LabSigNameY = 250;
    line.Putanja = "100,200,900,200";
    line.LabSigNamePoz = "1";
    line.ID_T_Scr = 1;
    line.VEntry = -1;
    T_Line.cur = 1;
    T_LineSS[1] = {1, 1, 1, 300, 150, 1, -1};
    T_LineSS.cur = 2;
    Tp_MoveSigLL[1].IDXLabelSS = 1;
    Tp_MoveSigLL[1].IDXLineConn = 3;
    Tp_MoveSigLL[1].IDXTp_LineScr = 2;
    Tp_MoveSigLL_cur = 1;
    Tp_SelLineScr[1] = {1, 2, 0, 3, 0, 1, 1, 100, 200, 900, 200, 0, 0, 10, -20, 1, 1};
    Tp_SelLineScr_cur = 1;
    Tp_B2B[1] = {1, 7, 0};
    Tp_B2B_cur = 1;
  }

  // One AND object on the main screen, a plain signal, a bus and a freed member of it, one level
  // of signals, a free label and one graph signal.
  static void objectTables() {
    T_SysClock[1] = {1, -1};
    T_SysClock.cur = 1;
    ClockRecord& clock = T_Clock[1];
    clock.Clock = 1;
    clock.Naziv = "Main Clock";
    clock.ID_T_SysClock = 1;
    clock.VEntry = -1;
    T_Clock.cur = 1;
    ModuleRecord& main = T_Module[1];
    main.Naziv = "Main";
    main.ID_T_Clock = 1;
    main.ScaleWidth = 100;
    main.VEntry = -1;
    T_Module.cur = 1;
    T_Screen[1] = {"Main Form", 0, 1, 1, 1, 0, 0, 0, -1};
    T_Screen.cur = 1;
    ObjectRecord& andGate = T_Object[1];
    andGate.Naziv = "AND1";
    andGate.ID_T_Module = 1;
    andGate.ID_T_TObj = 5;
    andGate.ID_Ti_ObjSig_UL_od = 1;
    andGate.ID_Ti_ObjSig_IZL_od = 3;
    andGate.Stanje_In = "01";
    andGate.Stanje_Out = "0";
    andGate.Stanje_Out_ps = "0";
    andGate.Nivo = 2;
    andGate.ObjNotSign = "000";
    andGate.VEntry = -1;
    T_Object.cur = 1;
    Ti_ScrObj[1] = {1, 1, 600, 900, 1200, 2400, 0, 1, 0, 0, -1};
    Ti_ScrObj.cur = 1;
    Tp_Image[1] = {1, -1};
    Tp_Image.cur = 1;
    SignalRecord& a = T_Signal[1];
    a.SNaziv = "A";
    a.Bitova = 1;
    a.Stanje = "1";
    a.ID_T_Obj_od = 1;
    a.ID_T_Conn_od = 3;
    a.Nivo = 3;
    a.VEntry = -1;
    SignalRecord& bus = T_Signal[2];
    bus.SNaziv = "D";
    bus.Bitova = 8;
    bus.Stanje = "00";
    bus.ID_T_Obj_od = -1;
    bus.ID_T_Conn_od = -1;
    bus.TipSignala = -1;
    bus.VEntry = -1;
    SignalRecord& member = T_Signal[3];
    member.SNaziv = "D0";
    member.TipSignala = 2;
    member.ImplicitClone = "I";
    member.locCloneSig = 2;
    T_Signal.cur = 3;
    Ts_NSP[1] = {0, 1, 2, 0, 0};
    Ts_NSP_cur = 1;
    T_LabelGP[1] = {1, 8.25, 1, 300, 400, 1, "Note", -1};
    T_LabelGP.cur = 1;
    T_SigGraph_SigIDX[1] = 2;
    T_SigGraph_Sig_cur = 1;
    globProjectFileName = "/home/u/bus.tln";
  }
};

TEST_F(DiagnosticsDump, TestLineListsFreedRowsWithTheirFalseEntry) {
  lineTables();
  EXPECT_EQ(DumpText_TestLine(), golden("test_line_freed_rows.txt"));
}

TEST_F(DiagnosticsDump, FunDetsPutsTheTwoCountsFirst) {
  resetLibraryTables();
  T_TypeFun.cur = 2;
  T_Function[1] = {1, 5, 1, 2, -1};
  T_Function.cur = 1;
  T_FunDetails[1] = {"AND", 1, 1, 2, 3, -1};
  T_FunDetails[2] = {"END", 1, 0, 0, 0, -1};
  T_FunDetails.cur = 2;
  T_Connexion[1] = {5, 1, 1, 0, 50, 0, "A", -1};
  T_Connexion.cur = 1;
  EXPECT_EQ(DumpText_FunDets(), golden("fundets_one_function.txt"));
}

TEST_F(DiagnosticsDump, TestObjWithEveryTableBoxAndTheBusListing) {
  objectTables();
  DumpChoices chosen{};
  chosen.fill(true);
  chosen[12] = false;  // "Obj.Mod" would start the text afresh
  EXPECT_EQ(DumpText_TestObj(chosen), golden("test_obj_every_table_box.txt"));
}

// "Obj" and "Obj.Mod" together: the sub-module listing drops the object section and the
// separators; a line touching sub-modules at both ends is listed once.
TEST_F(DiagnosticsDump, SubModuleListingStartsTheTextAfresh) {
  T_Object[1].ID_T_TObj = 5;
  T_Object[1].VEntry = -1;
  T_Object[2].ID_T_TObj = 1;
  T_Object[2].Grupa = 2;
  T_Object[2].VEntry = -1;
  T_Object.cur = 2;
  auto line = [](int k, std::int32_t from, std::int32_t fromPos, std::int32_t to,
                 std::int32_t toPos, std::int32_t signal, const char* kind) {
    LineRecord& l = T_Line[k];
    l.Tip_od = l.Tip_do = kind;
    l.OLV_od = from;
    l.OLVpoz_od = fromPos;
    l.OLV_do = to;
    l.OLVpoz_do = toPos;
    l.ID_T_Sig = signal;
    l.VEntry = -1;
  };
  line(1, 1, 1, 2, 0, 5, "O");
  line(2, 0, 0, 0, 0, 5, "V");
  line(3, 2, 3, 2, 0, 6, "O");
  T_Line.cur = 3;
  T_Module[1].VEntry = -1;
  T_Module[2].VEntry = -1;
  T_Module[2].NonPortConn = "1,3,120";
  T_Module.cur = 2;
  globProjectFileName = "/home/u/sub.tln";
  DumpChoices chosen{};
  chosen[0] = chosen[12] = chosen[13] = true;
  EXPECT_EQ(DumpText_TestObj(chosen), golden("test_obj_submodule_listing.txt"));
}

TEST_F(DiagnosticsDump, EveryBoxClearedGivesTheTwoSeparators) {
  objectTables();
  EXPECT_EQ(DumpText_TestObj(DumpChoices{}), kSeparatorsOnly);
}

// ---------------------------------------------------------------------------------------------
// The page as the developer uses it: the window loaded headless, the buttons clicked.

class DiagnosticsPage : public DiagnosticsDump {
 protected:
  void SetUp() override {
    DiagnosticsDump::SetUp();
    globSwitch_ExtraDebug = -1;
    ge = &frmGE.get();
  }
  static platform::Input& input() { return platform::input(); }
  struct Place {
    platform::Twips left, top, width, height;
    friend bool operator==(const Place&, const Place&) = default;
  };
  static Place placeOf(const platform::Control& c) {
    return {c.left(), c.top(), c.width(), c.height()};
  }

  platform::HeadlessScope headless;
  FrmGE* ge = nullptr;
};

// At start only "Sig.Tip>0" is checked; a new project has no name: the two separators, an empty
// name line, the bus header and the closing line ending right after its blank.
TEST_F(DiagnosticsPage, TestObjAlternatesItsTwoWindowsFromTheUpperLeft) {
  for (int box = 0; box < kDumpChoices; ++box)
    EXPECT_EQ(ge->chkPrint[box].value(), box == 13 ? 1 : 0) << box;
  input().clickButton(ge->Command6);
  const std::string expected =
      kSeparatorsOnly +
      "\r\n\r\nT_Signal_cur = 0\t/SigIDX  ImplCln..ClnIDX  TipSig  LinkLineIDX  VEntry..SNaziv/"
      "\r\n\r\n\r\n----- Kraj... ----- \r\n";
  EXPECT_EQ(ge->Text1[3].text(), expected);
  EXPECT_TRUE(ge->Text1[3].visible());
  EXPECT_EQ(placeOf(ge->Text1[3]), (Place{100, 100, 5950, 3725}));
  EXPECT_FALSE(ge->Text1[2].visible());

  input().clickButton(ge->chkPrint[13]);  // cleared
  input().clickButton(ge->Command6);
  EXPECT_EQ(ge->Text1[2].text(), kSeparatorsOnly);
  EXPECT_EQ(placeOf(ge->Text1[2]), (Place{6100, 100, 5950, 3725}));
  input().clickButton(ge->Command6);
  EXPECT_EQ(ge->Text1[3].text(), kSeparatorsOnly);
}

// Three clicks of "TEST Line" fill 0, 1, 0; "FunDets" starts at 1. On an empty screen the dump
// starts with the empty segment table.
TEST_F(DiagnosticsPage, TestLineAndFunDetsShareTheLowerWindows) {
  input().clickButton(ge->Command4);
  EXPECT_TRUE(ge->Text1[0].visible());
  EXPECT_EQ(placeOf(ge->Text1[0]), (Place{100, 3820, 5950, 3725}));
  EXPECT_EQ(ge->Text1[0].text().rfind("Tp_LineScr_cur(TpLSaIDX) = 0\r\n\r\nT_Line_cur = ", 0), 0u);
  input().clickButton(ge->Command4);
  EXPECT_EQ(placeOf(ge->Text1[1]), (Place{6100, 3820, 5950, 3725}));
  EXPECT_TRUE(ge->Text1[1].visible());
  lineTables();
  input().clickButton(ge->Command4);
  EXPECT_EQ(ge->Text1[0].text(), golden("test_line_freed_rows.txt"));

  input().doubleClickAt(ge->Text1[1], 100, 100);
  EXPECT_FALSE(ge->Text1[1].visible());
  EXPECT_EQ(ge->Text1[1].text(), "");
  input().clickButton(ge->Command9);
  EXPECT_TRUE(ge->Text1[1].visible());
  EXPECT_EQ(ge->Text1[1].text().rfind("T_TypeFunction_cur = ", 0), 0u);
  input().clickButton(ge->Command9);
  EXPECT_EQ(ge->Text1[0].text().rfind("T_TypeFunction_cur = ", 0), 0u);
}

// Live segments get a label at their midpoint, a freed row none; "Clr" and the next click remove
// the old ones first.
TEST_F(DiagnosticsPage, SegmentIndexLabelsMarkTheLiveSegments) {
  lineTables();
  Tp_LineScr(TpLSaIDX, 3) = {1, 0, 0, 0, 0, 900, 200, 900, 701, 4, 0, 0, 0, -1};
  Tp_LineScr_cur(TpLSaIDX) = 3;
  input().clickButton(ge->Command7);
  ASSERT_TRUE(ge->Label4.loaded(1));
  EXPECT_FALSE(ge->Label4.loaded(2));
  ASSERT_TRUE(ge->Label4.loaded(3));
  EXPECT_EQ(ge->Label4[1].caption(), "1.1.7");
  EXPECT_EQ(ge->Label4[1].left(), 500);
  EXPECT_EQ(ge->Label4[1].top(), 200);
  EXPECT_EQ(ge->Label4[3].caption(), "4.1.7");
  EXPECT_EQ(ge->Label4[3].top(), 450.5);
  EXPECT_TRUE(ge->Label4[3].visible());
  EXPECT_TRUE(ge->Label4[3].font().bold);

  Tp_LineScr(TpLSaIDX, 3).VEntry = 0;
  input().clickButton(ge->Command7);
  EXPECT_TRUE(ge->Label4.loaded(1));
  EXPECT_FALSE(ge->Label4.loaded(3));
  input().clickButton(ge->Command10);
  EXPECT_EQ(ge->Label4.ubound(), 0);
}

// One information message per bus row, in the message pane and the editor log.
TEST_F(DiagnosticsPage, BusListingWritesOneMessagePerRow) {
  objectTables();
  Tp_OutBus4Bus[1] = {2, 2, 2, 1, 1, "", 1};
  Tp_OutBus4Bus_cur = 1;
  input().clickButton(ge->Command8);
  EXPECT_NE(globLogEdit.find("Idx=2   Stanje=00   MatBUS=2   MastBUS=2   MaxNivo=1   "
                             "BUSbezTriState=1   SignalNIVO=0   SignalSTANJE=00   Tip=1"),
            std::string::npos)
      << globLogEdit;
}

}  // namespace
}  // namespace kel
