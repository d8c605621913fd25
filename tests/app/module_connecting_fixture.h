// The line-end design with the sub-module SUB given its own screen and an inner gate G, and the
// helpers of the module connecting scenarios: inner candidates, the dialog window as the user sees
// it, and the misc log. DrawnConnecting adds a second NonPort sub-module SUB2 and a Port Module PM
// beside SUB, all three pictured on the main screen in the New Signal mode, and draws lines onto
// them with the mouse.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/type_codes.h"
#include "dialog/frm_dialog.h"
#include "editor/editor_modes.h"
#include "platform/input.h"
#include "render/screen_restore.h"
#include "tests/app/line_end_fixture.h"

namespace kel::testing {

class SubModuleConnecting : public LineEndScenario {
 protected:
  void SetUp() override {
    LineEndScenario::SetUp();
    subModule = T_Object[sub].Grupa;
    ASSERT_TRUE(T_Screen_Insert("SUB", 1, static_cast<std::int16_t>(subModule), 2, 0, 0, 0, 0));
    ASSERT_EQ(T_Screen.LastIDX, subModule) << "the screen of module k is screen k";
    innerGate = object("G", subModule);
  }
  void TearDown() override {
    mnu_Project_AutoConnWidowSig.reset();
    LineEndScenario::TearDown();
  }

  // A gate of the gate type in `module` with its block of (empty) connector links, without a
  // picture; the simulation evaluates it.
  std::int32_t object(const char* name, std::int32_t module) {
    EXPECT_TRUE(T_Object_Insert(name, static_cast<std::int16_t>(module), T_Object[gate].ID_T_TObj,
                                0, 0, "", "", "", 0, 0, 0, "", "", -1));
    const std::int32_t o = T_Object.LastIDX;
    for (std::int16_t connector = 1; connector <= 3; ++connector) {
      EXPECT_TRUE(Ti_ObjectSignal_Insert(o, connector, 0));
      if (connector == 1) T_Object[o].ID_Ti_ObjSig_UL_od = Ti_ObjSig.LastIDX;
      if (connector == 3) T_Object[o].ID_Ti_ObjSig_IZL_od = Ti_ObjSig.LastIDX;
    }
    return o;
  }
  // An undriven inner signal (an input candidate) with a line on the module's screen.
  std::int32_t innerInput(const char* name, std::int16_t bits, std::int32_t module) {
    const std::int32_t s = signal(name, bits);
    T_Line_Insert("V", "V", 0, 0, 0, 0, s, 0, 0, 0, "100,100,600,,", ",,6,",
                  static_cast<std::int16_t>(module), 0);
    return s;
  }
  // A signal driven by a gate of the module (an output candidate).
  std::int32_t innerOutput(const char* name, std::int16_t bits, std::int32_t driver) {
    const std::int32_t s = signal(name, bits);
    T_Signal[s].ID_T_Obj_od = driver;
    T_Signal[s].ID_T_Conn_od = 3;
    if (T_Object[driver].ID_Ti_ObjSig_UL_od > 0)
      Ti_ObjSig[T_Object[driver].ID_Ti_ObjSig_UL_od + 2].ID_T_Signal = s;
    return s;
  }

  static FrmDialog* window() { return frmDialog.ifLoaded(); }
  static bool shown() {
    return window() != nullptr && window()->visible() && window()->width() > 0;
  }
  static std::vector<std::string> items(const platform::ComboBox& combo) {
    std::vector<std::string> out;
    for (int i = 0; i < combo.listCount(); ++i) out.push_back(combo.list(i));
    return out;
  }
  static bool logged(const std::string& code) {
    return globLogMisc.find("(" + code + ")") != std::string::npos;
  }
  // `s` joined by a connection: an implicit clone itself, or the master of one.
  static bool joined(std::int32_t s) {
    if (!T_Signal[s].ImplicitClone.empty()) return true;
    for (std::int32_t c = 1; c <= T_Signal.cur; ++c)
      if (T_Signal.isLive(c) && !T_Signal[c].ImplicitClone.empty() && T_Signal[c].locCloneSig == s)
        return true;
    return false;
  }
  // Some live signal is an implicit clone.
  static bool anyJoined() {
    for (std::int32_t c = 1; c <= T_Signal.cur; ++c)
      if (T_Signal.isLive(c) && !T_Signal[c].ImplicitClone.empty()) return true;
    return false;
  }

  std::int32_t subModule = 0, innerGate = 0;
};

// Where the sub-modules lie on the canvas: between the fixture's gates (X 1000 to 1900) and its
// lines (from X 8000 on).
constexpr std::int32_t kBoxLeft = 4000, kBoxTop = 1000, kBoxWidth = 1200, kBoxHeight = 2000;
constexpr std::int32_t kBox2Left = 6200, kBox2Top = 3600;

// The first and the last point of a drawing.
enum class From { GateOutput, DrivenLine, FreePoint, SubModuleOutput };
enum class To { SubModuleInput, FreePoint, UndefinedLine, SecondSubModule };
enum class WayOut { Cancel, CloseBox, OK };

class DrawnConnecting : public SubModuleConnecting {
 protected:
  void SetUp() override {
    SubModuleConnecting::SetUp();
    // A second NonPort sub-module with its own screen.
    ASSERT_TRUE(T_Module_Insert("SUB2", 1, 1, 0, 0, "", 0, 0, ""));
    subModule2 = T_Module.LastIDX;
    ASSERT_TRUE(T_Object_Insert("S2", 1, kTypeSubModule, 0, 0, "", "", "",
                                static_cast<std::int16_t>(subModule2), 0, 0, "", "", 0));
    sub2 = T_Object.LastIDX;
    T_Object[sub2].Grupa = static_cast<std::int16_t>(subModule2);
    ASSERT_TRUE(T_Screen_Insert("SUB2", 1, static_cast<std::int16_t>(subModule2), 3, 0, 0, 0, 0));
    // A Port Module PM with the IN port PI and the OUT port PO, 1 bit each, PO driven inside.
    ASSERT_TRUE(T_Module_Insert("PM", 1, 1, 0, 0, "", 0, 0, ""));
    portModule = T_Module.LastIDX;
    ASSERT_TRUE(T_Object_Insert("PM", 1, kTypeSubModule, 0, 0, "", "", "1",
                                static_cast<std::int16_t>(portModule), 0, 0, "", "", 0));
    pm = T_Object.LastIDX;
    T_Object[pm].Grupa = static_cast<std::int16_t>(portModule);
    T_Object[pm].Stanje_Out_ps = "1";
    ASSERT_TRUE(T_Screen_Insert("PM", 1, static_cast<std::int16_t>(portModule), 4, 0, 0, 0, 0));
    portIn = innerInput("PI", 1, portModule);
    T_Signal[portIn].PortTip = 1;
    T_Signal[portIn].PortNaziv = "1.PI";
    portOut = innerOutput("PO", 1, object("J", portModule));
    T_Signal[portOut].PortTip = 2;
    T_Signal[portOut].PortNaziv = "1.PO";
    // Inner signals: inputs A1 and B8, outputs Q1 and R8 of SUB; input C1 and output Z1 of SUB2.
    innerInput("A1", 1, subModule);
    innerInput("B8", 8, subModule);
    innerOutput("Q1", 1, innerGate);
    const std::int32_t g2 = object("G2", subModule);
    T_Object[g2].ExpandConn = 8;  // a gate of eight lines drives R8
    innerOutput("R8", 8, g2);
    innerInput("C1", 1, subModule2);
    innerOutput("Z1", 1, object("H", subModule2));
    // All three on the main screen, pictured; PM with its ports.
    ASSERT_TRUE(Ti_ScrObj_Insert(1, sub, kBoxHeight, kBoxWidth, kBoxTop, kBoxLeft, 0, 0));
    ASSERT_TRUE(Ti_ScrObj_Insert(1, sub2, kBoxHeight, kBoxWidth, kBox2Top, kBox2Left, 0, 0));
    ASSERT_TRUE(Ti_ScrObj_Insert(1, pm, kBoxHeight, kBoxWidth, kBox2Top, kBoxLeft, 0, 0));
    ASSERT_TRUE(T_SpSM_Insert(Ti_ScrObj.LastIDX, 1, 1, 1, "PI,PO",
                              std::to_string(portIn) + "," + std::to_string(portOut), "00"));
    draw();
    fitPicturesToPlacements();
    Taster_GraphEditor_mnu_PM_Canvas_EditMode("NewSignal");
    globLogMisc.clear();
  }

  std::int16_t pictureOf(std::int32_t object) const {
    return static_cast<std::int16_t>(pictureOfObject(object));
  }
  void canvas(double x, double y, int button = platform::kLeftButton) {
    platform::input().doubleClickAt(ge().picHW, x, y, button);
  }
  // A double-click on a sub-module's left (input) or right (output) border.
  void border(std::int32_t object, bool right) {
    doubleClick(pictureOf(object), right ? kBoxWidth - 30 : 30, kBoxHeight / 2.0);
  }
  // Draws the line as a user does: a double-click at each end, a right one at a free end point.
  void drawLine(From from, To to) {
    switch (from) {
      case From::GateOutput:
        doubleClick(pictureOf(gate), 880, 300);
        break;
      case From::DrivenLine:
        canvas(10000, lineY[On::D1]);
        break;
      case From::FreePoint:
        canvas(3000, 6400);
        break;
      case From::SubModuleOutput:
        border(sub, true);
        break;
    }
    switch (to) {
      case To::SubModuleInput:
        border(sub, false);
        break;
      case To::FreePoint:
        canvas(7000, 6400, platform::kRightButton);
        break;
      case To::UndefinedLine:
        canvas(10000, lineY[On::U1]);
        break;
      case To::SecondSubModule:
        border(sub2, false);
        break;
    }
  }

  // The screen row of PM's IN or OUT port.
  static std::int32_t portRowOf(bool out) {
    for (std::int32_t row = 1; row <= Tp_SpSMC_cur; ++row)
      if (Tp_SpSMC[row].VEntry != 0 && Tp_SpSMC[row].Tip == (out ? 1 : 0)) return row;
    return 0;
  }
  // A double-click on PM's IN or OUT port.
  void port(bool out) {
    const std::int32_t row = portRowOf(out);
    ASSERT_GT(row, 0);
    doubleClick(pictureOf(pm), out ? kBoxWidth - 30 : 30, Tp_SpSMC[row].Y * kBoxHeight / 100);
  }

  std::int32_t subModule2 = 0, sub2 = 0, portModule = 0, pm = 0, portIn = 0, portOut = 0;
};

}  // namespace kel::testing
