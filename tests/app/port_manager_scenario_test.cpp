// The Port Manager and its symbol preview in the real dialog window, used as a user does: the
// candidates and existing ports, making, naming, test values, reordering, removing (a structure's
// IN port refused), the previews with the worked numbers, OK into the records, reopening, saving
// and opening the file, and the saved project placed as a sub-module elsewhere.
// Each opening is a right press on the empty canvas and the pop-up's "Port Manager..." item.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/frm_mdi.h"
#include "core/module_names.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "core/window_services.h"
#include "dialog/dialog_snapshots.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "files/project_state.h"
#include "modules/port_manager.h"
#include "platform/input.h"
#include "simulation/run_control.h"
#include "simulation/undefined_port_names.h"
#include "tests/app/dialog_typing.h"
#include "tests/app/new_signal_fixture.h"

namespace kel::testing {
namespace {

constexpr platform::Rgb kGreen = platform::rgb(0, 192, 0);
constexpr platform::Rgb kBlack = platform::rgb(0, 0, 0);
constexpr platform::Rgb kRed = platform::rgb(255, 0, 0);

class PortManagerScenario : public NewSignalScenario {
 protected:
  void SetUp() override {
    NewSignalScenario::SetUp();
    gate = Ti_ScrObj[Tp_Image[place("K-AND2", 1000, 1000)].ScrObj].ID_T_Obj;
    dataIn = undefined("DataIn", 8);
    enable = undefined("Enable", 1);
    addr = undefined("Addr", 5);
    sum = driven("Sum", 1, 3);
    T_Signal[sum].Stanje = "1";
    // Never offered: no line, a BUS.
    signal("NoLine", 1);
    T_Signal[undefined("BUS", 8)].TipSignala = -1;
  }

  std::int32_t undefined(const char* name, std::int16_t bits) {
    const std::int32_t s = signal(name, bits);
    line(s, "8000," + std::to_string(1000 + 400 * s) + ",6000,,", ",,6,");
    return s;
  }
  // A signal driven by the gate's connector `connector`, with a line on screen 1.
  std::int32_t driven(const char* name, std::int16_t bits, std::int16_t connector) {
    const std::int32_t s = undefined(name, bits);
    T_Signal[s].ID_T_Obj_od = gate;
    T_Signal[s].ID_T_Conn_od = connector;
    Ti_ObjSig[T_Object[gate].ID_Ti_ObjSig_UL_od + connector - 1].ID_T_Signal = s;
    return s;
  }
  static void makePort(std::int32_t s, std::uint8_t tip, const std::string& portNaziv) {
    T_Signal[s].PortTip = tip;
    T_Signal[s].PortNaziv = portNaziv;
  }
  // A hidden structure whose IN-port signal is `in` and whose port signal (its output) is `out`.
  static void structure(std::int32_t in, std::int32_t out) {
    ASSERT_TRUE(T_Object_Insert("UP", 1, kTypeUndefPortTriState, 0, 0, "", "", "", 0, 0, 0,
                                "UP2011", "", -1));
    const std::int32_t hidden = T_Object_LastIDX;
    ASSERT_TRUE(Ti_ObjectSignal_Insert(hidden, 1, in));
    T_Object[hidden].ID_Ti_ObjSig_UL_od = Ti_ObjSig_LastIDX;
    ASSERT_TRUE(Ti_ObjectSignal_Insert(hidden, 2, out));
    T_Object[hidden].ID_Ti_ObjSig_IZL_od = Ti_ObjSig_LastIDX;
    ASSERT_TRUE(Ti_ScrObj_Insert(1, hidden, 0, 0, kUP2011HiddenLeft, kUP2011HiddenLeft, 0, 0));
    T_Signal[out].ID_T_Obj_od = hidden;
    T_Signal[out].ID_T_Conn_od = 2;
  }

  // A right press on the empty canvas of the top screen and "Port Manager..." chosen.
  FrmDialog& open() {
    backend->chooseNextPopupItem("mnu_PM_Canvas_PortManager", -1);
    platform::input().clickAt(ge().picHW, 9000, 6000, platform::kRightButton);
    return *frmDialog;
  }
  static FrmDialog& w() { return *frmDialog; }
  static std::vector<std::string> items(const platform::ListControl& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.listCount(); ++i) out.push_back(list.list(i));
    return out;
  }
  static void choose(int side, const std::string& name) {
    platform::ComboBox& combo = w().cmbPMSignals[side];
    for (int i = 0; i < combo.listCount(); ++i)
      if (combo.list(i) == name) platform::input().chooseItem(combo, i);
    ASSERT_EQ(combo.text(), name);
  }
  static void click(int button) { platform::input().clickButton(w().cmdPM[button]); }
  static void make(int side, const std::string& name) {
    choose(side, name);
    click(side);
  }
  static void row(int side, int index) { platform::input().chooseItem(w().lstPMList[side], index); }
  std::string lastBox() { return backend->boxes().empty() ? "" : backend->boxes().back().text; }
  static std::string n(std::int32_t s) { return std::to_string(s); }

  std::int32_t gate = 0, dataIn = 0, enable = 0, addr = 0, sum = 0;
};

// ---------------------------------------------------------------------------------------------
// Opening: candidates, existing ports in port order, counters, the without-ports settings.

TEST_F(PortManagerScenario, OpeningOffersScreenOneCandidatesAndListsPortsInPortOrder) {
  const std::int32_t carry = driven("Carry", 1, 3);
  const std::int32_t portSignal = driven("PortSig", 1, 3);
  structure(enable, portSignal);
  makePort(enable, 1, "10.En");
  makePort(addr, 1, "9.A.x");  // a name may hold "."; 9 comes before 10
  T_Signal[addr].Stanje = "X";
  makePort(sum, 2, "1.S");
  makePort(carry, 6, "1.SubPort");  // a sub-module's port is none of the main module's
  const std::int32_t inner = signal("Inner", 1);  // its line lies on another screen only
  line(inner, "100,100,600,,", ",,6,");
  T_Line[T_Line_LastIDX].ID_T_Scr = 2;
  open();

  EXPECT_EQ(items(w().cmbPMSignals[0]), (std::vector<std::string>{"Addr", "DataIn", "Enable"}));
  EXPECT_EQ(items(w().cmbPMSignals[1]), (std::vector<std::string>{"Carry", "Sum"}));
  EXPECT_EQ(items(w().lstPMList[0]),
            (std::vector<std::string>{"A.x   [X]   |   Addr  [5]", "En   [0]   |   Enable  [1]"}));
  EXPECT_EQ(items(w().lstPMList[1]), (std::vector<std::string>{"S   [1]   |   Sum  [1]"}));
  EXPECT_EQ(w().lblPom[72].caption(), "2/100");
  EXPECT_EQ(w().lblPom[73].caption(), "1/100");
  EXPECT_TRUE(w().cmdPM[0].enabled());
  EXPECT_TRUE(w().cmdPM[4].enabled());
  EXPECT_FALSE(w().cmdPM[6].enabled());  // one OUT row: no Up/Down
  EXPECT_TRUE(w().txtPMName[0].locked());
  EXPECT_EQ(w().lblPom[70].caption(), "Scale Width:");

  // Selecting a row whose value is no hexadecimal rewrites it as zeros of the width.
  row(0, 0);
  EXPECT_EQ(w().txtPMName[3].text(), "5");
  EXPECT_EQ(w().txtPMName[0].text(), "A.x");
  EXPECT_EQ(w().lstPMList[0].list(0), "A.x   [00]   |   Addr  [5]");
}

TEST_F(PortManagerScenario, WithoutPortsTheSymbolIsAnOpenModuleWithAShownTitle) {
  T_Signal[sum].ID_T_Obj_od = -1;  // no OUT candidate left
  T_Signal[sum].ID_T_Conn_od = -1;
  Ti_ObjSig[T_Object[gate].ID_Ti_ObjSig_UL_od + 2].ID_T_Signal = 0;
  T_Module[1].OpenMode = 2;
  T_Module[1].lblObjectInd = 0;
  open();
  EXPECT_FALSE(w().cmdPM[1].enabled());
  EXPECT_EQ(w().lblPom[70].caption(), "Scale Width and Height:");
  EXPECT_TRUE(w().optPMopen[0].value());
  EXPECT_FALSE(w().optPMopen[1].enabled());
  EXPECT_FALSE(w().optPMopen[2].enabled());
  EXPECT_TRUE(w().optPMTitle[1].value());
  EXPECT_FALSE(w().optPMTitle[0].enabled());

  make(0, "Enable");  // the first port frees the choices, without restoring the old ones
  EXPECT_EQ(w().lblPom[70].caption(), "Scale Width:");
  EXPECT_TRUE(w().optPMopen[2].enabled());
  EXPECT_TRUE(w().optPMopen[0].value());
  click(2);
  EXPECT_FALSE(w().cmdPM[1].enabled());  // still no OUT candidate
  EXPECT_FALSE(w().optPMTitle[0].enabled());
}

// ---------------------------------------------------------------------------------------------
// Editing: make, names, test values at the width, the filters and the mend of pasted text.

TEST_F(PortManagerScenario, MadeRowsTakeDefaultNamesAndTestValuesAtTheSignalWidth) {
  open();
  make(0, "DataIn");
  EXPECT_EQ(w().lstPMList[0].list(0), "InPort" + n(dataIn) + "   [00]   |   DataIn  [8]");
  EXPECT_FALSE(w().txtPMName[0].locked());
  EXPECT_EQ(w().txtPMName[2].maxLength(), 2);
  make(0, "Addr");
  make(0, "Enable");
  make(1, "Sum");
  EXPECT_EQ(w().lblPom[72].caption(), "3/100");
  EXPECT_EQ(w().lblPom[73].caption(), "1/100");

  struct ValueCase {
    int row;
    const char* typed;
    const char* shown;
  };
  const ValueCase cases[] = {{1, "FF", "1F"},
                             {0, "1", "01"},
                             {2, "7", "1"},
                             {0, "", "Z"},
                             {1, "g1", "01"}};  // "g" never reaches the field
  for (const ValueCase& c : cases) {
    row(0, c.row);
    typeInto(w().txtPMName[2], c.typed);
    EXPECT_EQ(fn_txtPMName_Stanje(w().lstPMList[0].list(c.row)), c.shown) << c.typed;
  }
  row(0, 0);
  EXPECT_EQ(w().txtPMName[2].text(), "");  // "Z" shows as an empty field

  // Typed names lose the refused keys; pasted ones lose the same characters at once.
  row(0, 1);
  typeInto(w().txtPMName[0], "Ad dr|[x]~");
  EXPECT_EQ(w().txtPMName[0].text(), "Addrx");
  EXPECT_EQ(w().lstPMList[0].list(1), "Addrx   [01]   |   Addr  [5]");
  pasteInto(w().txtPMName[0], "A b|c[d]e~f");
  EXPECT_EQ(w().txtPMName[0].text(), "Abcdef");
  EXPECT_EQ(w().lstPMList[0].list(1), "Abcdef   [01]   |   Addr  [5]");
  pasteInto(w().txtPMName[4], "My|Ti~tle 2");
  EXPECT_EQ(w().txtPMName[4].text(), "MyTitle 2");

  // An emptied name gets the row's default back when the field is left.
  typeInto(w().txtPMName[0], "");
  platform::input().focus(w().txtPMName[4]);
  EXPECT_EQ(w().lstPMList[0].list(1), "InPort" + n(addr) + "   [01]   |   Addr  [5]");

  // Up and Down; nothing above the first or below the last row.
  row(0, 0);
  click(4);
  EXPECT_EQ(w().lstPMList[0].itemData(0), dataIn);
  click(5);
  click(5);
  click(5);
  EXPECT_EQ(w().lstPMList[0].itemData(2), dataIn);
  EXPECT_EQ(w().lstPMList[0].listIndex(), 2);
}

TEST_F(PortManagerScenario, MakingRefusesAPortAlreadyListedAndTheHundredAndFirst) {
  open();
  make(1, "Sum");
  backend->clearBoxes();
  make(1, "Sum");
  EXPECT_EQ(lastBox(), "The Selected Signal is a 'OUT Port' already.");
  EXPECT_EQ(backend->boxes().back().title, "Make OUT Port");
  EXPECT_EQ(w().lstPMList[1].listCount(), 1);
  platform::input().clickButton(w().CancelButton);

  for (int k = 1; k <= 100; ++k)
    makePort(undefined(("P" + std::to_string(k)).c_str(), 1), 1, n(k) + ".P");
  open();
  EXPECT_EQ(w().lblPom[72].caption(), "100/100");
  backend->clearBoxes();
  make(0, "DataIn");
  EXPECT_EQ(lastBox(), "There are too many IN Ports (max=100). Operation is canceled.");
  EXPECT_EQ(w().lstPMList[0].listCount(), 100);
}

TEST_F(PortManagerScenario, AStructuresInPortStaysThroughRemoveAndRemoveAll) {
  const std::int32_t portSignal = driven("PortSig", 1, 3);
  structure(enable, portSignal);
  makePort(dataIn, 1, "1.D");
  makePort(enable, 1, "2.E");
  makePort(addr, 1, "3.A");
  open();
  row(0, 1);
  backend->clearBoxes();
  click(2);
  EXPECT_EQ(backend->boxes().back().title, "Kelvatra - Remove IN Port");
  EXPECT_EQ(lastBox(),
            "Removing IN Port of Port Module created as Undefined signal is NOT allowed.\r\n"
            "Operation is canceled.\r\n\r\n"
            "You can remove this kind of IN Port by using 'Delete signal' function.");
  EXPECT_EQ(w().lstPMList[0].listCount(), 3);

  backend->answerNextBox(platform::kAnsOk);
  click(8);
  EXPECT_EQ(items(w().lstPMList[0]), (std::vector<std::string>{"E   [0]   |   Enable  [1]"}));
  EXPECT_EQ(backend->boxes().back().title, "Kelvatra - Remove ALL IN Ports");
  EXPECT_EQ(w().lblPom[72].caption(), "1/100");
  EXPECT_TRUE(w().cmdPM[2].enabled());
  EXPECT_FALSE(w().cmdPM[4].enabled());

  // The test value given at OK reaches the structure's port signal as well.
  row(0, 0);
  typeInto(w().txtPMName[2], "1");
  platform::input().clickButton(w().OKButton);
  EXPECT_EQ(T_Signal[enable].Stanje, "1");
  EXPECT_EQ(T_Signal[portSignal].Stanje, "1");
  EXPECT_EQ(T_Signal[dataIn].PortTip, 0);
  EXPECT_EQ(T_Signal[enable].PortNaziv, "1.E");
}

// ---------------------------------------------------------------------------------------------
// The symbol preview.

TEST_F(PortManagerScenario, PreviewFollowsTheWorkedGeometry) {
  open();
  make(0, "DataIn");
  make(0, "Addr");
  make(1, "Sum");
  EXPECT_EQ(w().frmPortMan.width(), 8415);
  EXPECT_EQ(w().frmPortMan.height(), 8895);

  struct SpotCase {
    int titleSpot;
    double in1, in2, height;
    bool titleShown;
  };
  const SpotCase cases[] = {
      {1, 745, 945, 825, true}, {2, 505, 705, 585, true}, {0, 505, 705, 585, false}};
  for (const SpotCase& c : cases) {
    platform::input().clickButton(w().optPMTitle[c.titleSpot]);
    click(10);
    FrmDialog& d = w();
    EXPECT_EQ(d.lblDSpSMConn[1].top(), c.in1) << c.titleSpot;
    EXPECT_EQ(d.lblDSpSMConn[2].top(), c.in2) << c.titleSpot;
    EXPECT_EQ(d.lblDSpSMConn[3].top(), c.in1) << c.titleSpot;  // the OUT label
    EXPECT_EQ(d.shpDSpSMConn[1].top(), c.in1 + 60) << c.titleSpot;
    EXPECT_EQ(d.shpDSpSMConn[2].top(), c.in2 + 60) << c.titleSpot;
    EXPECT_EQ(d.shpDSpSMConn[3].top(), c.in1 + 60) << c.titleSpot;
    EXPECT_EQ(d.shpDObject.height(), c.height) << c.titleSpot;
    EXPECT_EQ(d.lblDObject.visible(), c.titleShown) << c.titleSpot;
    EXPECT_EQ(d.shpDSpSMConn[3].left(), d.shpDObject.left() + d.shpDObject.width() - 80);
    platform::input().clickButton(d.cmdSymbolPrev);
  }
  platform::input().clickButton(w().optPMTitle[1]);
  click(10);
  FrmDialog& d = w();
  EXPECT_EQ(d.lblDObject.left(), 445);
  EXPECT_EQ(d.lblDObject.top(), 445);
  const platform::Shape& mark = d.shpDSpSMConn[4];
  EXPECT_EQ(std::vector<double>({mark.left(), mark.top(), mark.width(), mark.height()}),
            std::vector<double>({425, 425, 320, 60}));
  EXPECT_EQ(d.picSymbolPrevMaster.width(), 7875);
  EXPECT_EQ(d.picSymbolPrevMaster.height(), 7720);
  EXPECT_EQ(d.SymbolPreviewHScr.max(), 5);
  EXPECT_EQ(d.SymbolPreviewVScr.max(), 3);
  EXPECT_FALSE(d.frmPortMan.enabled());
  EXPECT_TRUE(d.frmPreviewSymbol.visible());
  platform::input().scrollTo(w().SymbolPreviewHScr, 5);
  EXPECT_EQ(d.picSymbolPrevSlave.left() + d.picSymbolPrevSlave.width(),
            d.picSymbolPrevMaster.width());

  // Scale 150: 1.5 times as wide, the OUT side moved with the right edge, the height kept.
  const double width100 = d.shpDObject.width();
  const double outSpot100 = d.shpDSpSMConn[3].left();
  platform::input().clickButton(d.cmdSymbolPrev);
  typeInto(w().txtPMName[5], "150");
  click(10);
  EXPECT_EQ(d.shpDObject.width(), 1.5 * width100);
  EXPECT_NEAR(d.shpDSpSMConn[3].left(), outSpot100 + 0.5 * width100, 0.5);
  EXPECT_EQ(d.shpDObject.height(), 825);

  // The mark's colour by opening mode; the scale field clamped.
  const platform::Rgb colours[] = {kGreen, kBlack, kRed};
  for (int mode = 0; mode <= 2; ++mode) {
    platform::input().clickButton(d.cmdSymbolPrev);
    platform::input().clickButton(w().optPMopen[mode]);
    typeInto(w().txtPMName[5], mode == 0 ? "50" : "");
    click(10);
    EXPECT_EQ(d.shpDSpSMConn[4].fillColor(), colours[mode]) << mode;
    EXPECT_EQ(w().txtPMName[5].text(), "100") << mode;
  }

  // Close gives the Port Manager back.
  platform::input().clickButton(d.cmdSymbolPrev);
  EXPECT_TRUE(w().frmPortMan.enabled());
  EXPECT_FALSE(w().frmPreviewSymbol.visible());
}

TEST_F(PortManagerScenario, EditedPreviewShowsTheListsAndSavedTheRecords) {
  makePort(sum, 2, "1.Saved");
  T_Module[1].ScaleWidth = 200;
  open();
  make(0, "Enable");
  typeInto(w().txtPMName[0], "En");
  click(10);
  EXPECT_EQ(w().lblDSpSMConn[1].caption(), "En");
  EXPECT_EQ(w().lblDSpSMConn[2].caption(), "Saved");
  EXPECT_TRUE(w().cmdMMPreviewMode[0].value());
  EXPECT_EQ(w().cmdMMPreviewMode[1].caption(), "Saved Symbol Preview");

  // Choosing the saved kind in the preview draws the records: no IN port there yet.
  platform::input().clickButton(w().cmdMMPreviewMode[1]);
  EXPECT_EQ(w().lblDSpSMConn[1].caption(), "Saved");
  EXPECT_FALSE(w().lblDSpSMConn.loaded(2));
  EXPECT_TRUE(w().cmdMMPreviewMode[1].value());

  // Without any port the saved symbol is 1600 x 900 at its scale.
  platform::input().clickButton(w().cmdSymbolPrev);
  platform::input().clickButton(w().CancelButton);
  makePort(sum, 0, "");
  open();
  click(11);
  EXPECT_EQ(w().shpDObject.width(), 3200);
  EXPECT_EQ(w().shpDObject.height(), 1800);
}

// ---------------------------------------------------------------------------------------------
// OK, reopening, the file, and the saved project as a sub-module.

TEST_F(PortManagerScenario, OkWritesPortsAndSettingsAndRefreshesByWhatChanged) {
  const std::int32_t carry = driven("Carry", 1, 3);
  makePort(carry, 7, "2.Sub");  // a sub-module's OUT port stays as it is
  makePort(dataIn, 1, "1.D");
  makePort(enable, 1, "2.E");
  makePort(sum, 2, "1.S");
  T_Module[1].SymbolTitle = "Adder";
  T_Module[1].lblObjectInd = 1;
  T_Module[1].OpenMode = 0;
  T_Module[1].ScaleWidth = 100;

  // Nothing changed: a repaint only.
  open();
  globSimulPrepared = 1;
  platform::input().clickButton(w().OKButton);
  EXPECT_EQ(globSimulPrepared, 1);
  EXPECT_EQ(T_Signal[dataIn].PortNaziv, "1.D");

  // Only the order changed: the numbers follow, the simulation is prepared again.
  open();
  row(0, 1);
  click(4);
  globSimulPrepared = 1;
  platform::input().clickButton(w().OKButton);
  EXPECT_EQ(globSimulPrepared, -1);
  EXPECT_EQ(T_Signal[enable].PortNaziv, "1.E");
  EXPECT_EQ(T_Signal[dataIn].PortNaziv, "2.D");
  EXPECT_EQ(T_Signal[sum].PortNaziv, "1.S");

  // A removed port, a new one, a blank title, a cleared scale, a closed black box.
  open();
  row(1, 0);
  click(3);
  make(0, "Addr");
  typeInto(w().txtPMName[2], "15");
  typeInto(w().txtPMName[4], "   ");
  typeInto(w().txtPMName[5], "");
  platform::input().clickButton(w().optPMopen[1]);
  platform::input().clickButton(w().optPMTitle[2]);
  platform::input().clickButton(w().OKButton);
  EXPECT_FALSE(frmDialog.isLoaded());
  EXPECT_EQ(T_Signal[sum].PortTip, 0);
  EXPECT_EQ(T_Signal[sum].PortNaziv, "");
  EXPECT_TRUE(T_Signal.isLive(sum));
  EXPECT_EQ(T_Signal[addr].PortNaziv, "3.InPort" + n(addr));
  EXPECT_EQ(T_Signal[addr].Stanje, "15");
  EXPECT_EQ(T_Signal[carry].PortTip, 7);
  EXPECT_EQ(T_Signal[carry].PortNaziv, "2.Sub");
  EXPECT_EQ(T_Module[1].SymbolTitle, "Adder");
  EXPECT_EQ(T_Module[1].ScaleWidth, 100);
  EXPECT_EQ(T_Module[1].OpenMode, 1);
  EXPECT_EQ(T_Module[1].lblObjectInd, 2);
  for (std::int32_t s = 1; s <= T_Signal.cur; ++s) EXPECT_EQ(T_Signal[s].DlgSnapshot, "") << s;

  // Reopened, the dialog shows what OK stored.
  open();
  EXPECT_EQ(items(w().lstPMList[0]),
            (std::vector<std::string>{"E   [0]   |   Enable  [1]", "D   [0]   |   DataIn  [8]",
                                      "InPort" + n(addr) + "   [15]   |   Addr  [5]"}));
  EXPECT_EQ(w().lstPMList[1].listCount(), 0);
  EXPECT_TRUE(w().optPMopen[1].value());
  EXPECT_TRUE(w().optPMTitle[2].value());
  EXPECT_EQ(w().txtPMName[5].text(), "100");
}

TEST_F(PortManagerScenario, TheTreeNodeFollowsANewTitle) {
  globHierarchyTreeStyle = 0;
  T_Module[1].SymbolTitle = "Old";
  open();
  typeInto(w().txtPMName[4], "New");
  platform::input().clickButton(w().OKButton);
  EXPECT_EQ(frmGE->treeLHHier.node("r1").text, "....(Main)....New");
}

TEST_F(PortManagerScenario, TheSavedProjectBecomesASubModuleWithThePreviewedSymbol) {
  T_Module[1].SymbolTitle = "ALU";
  open();
  make(0, "DataIn");
  make(0, "Addr");
  make(1, "Sum");
  row(0, 1);
  click(4);  // Addr first
  typeInto(w().txtPMName[0], "A");
  platform::input().clickButton(w().optPMopen[1]);
  click(10);
  std::vector<std::string> previewed;
  for (int k = 1; k <= 3; ++k) previewed.push_back(w().lblDSpSMConn[k].caption());
  const double inStep = w().lblDSpSMConn[2].top() - w().lblDSpSMConn[1].top();
  platform::input().clickButton(w().cmdSymbolPrev);
  platform::input().clickButton(w().OKButton);

  const std::string file = (folder / "alu.tln").string();
  saveAsAndOpen(file);
  backend->advance(300);
  open();
  EXPECT_EQ(items(w().lstPMList[0]),
            (std::vector<std::string>{"A   [00]   |   Addr  [5]",
                                      "InPort" + n(dataIn) + "   [00]   |   DataIn  [8]"}));
  platform::input().clickButton(w().CancelButton);

  // Elsewhere: a new project takes the saved one as a sub-module with ports.
  frmMDI->mnu_File_NewProject.raiseMenuClick();
  backend->answerNextFileDialog(file);
  frmMDI->mnu_Project_AddModuleWPorts.raiseMenuClick();
  FrmGE& ge = *frmGE;
  std::vector<std::string> placed;
  std::vector<double> tops;
  for (const platform::Label* label : ge.lblSpSMConn.elements()) {
    if (label->index() == 0) continue;
    placed.push_back(label->caption());
    tops.push_back(label->top());
  }
  EXPECT_EQ(placed, previewed);
  ASSERT_EQ(tops.size(), 3u);
  EXPECT_EQ(tops[1] - tops[0], inStep);
  EXPECT_EQ(tops[2], tops[0]);  // the OUT port stands level with the first IN port
  bool blackMark = false;
  for (const platform::Shape* mark : ge.shpOpenMode.elements())
    blackMark = blackMark || (mark->visible() && mark->fillColor() == kBlack);
  EXPECT_TRUE(blackMark);
}

}  // namespace
}  // namespace kel::testing
