// Lines drawn with the mouse in the New Signal mode onto sub-modules, as a user draws them: from a
// gate's output, an existing line or a free point to a NonPort sub-module's border, from its
// border to a free point (a right double-click) or onto a line, and between two sub-modules. The
// connecting manager opens with its rows, candidates and notices; Cancel Connecting and the close
// box leave the records as before the drawing, OK keeps the line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "editor/frm_ge.h"
#include "modules/module_connecting.h"
#include "platform/input.h"
#include "tests/app/line_end_fixture.h"

namespace kel::testing {
namespace {

constexpr platform::Rgb kRed = platform::rgb(255, 0, 0);
constexpr platform::Rgb kBlue = platform::rgb(0, 0, 255);

// Where the sub-modules lie on the canvas: between the fixture's gates (X 1000 to 1900) and its
// lines (from X 8000 on).
constexpr std::int32_t kBoxLeft = 4000, kBoxTop = 1000, kBoxWidth = 1200, kBoxHeight = 2000;
constexpr std::int32_t kBox2Left = 6200, kBox2Top = 3600;

// The first and the last point of a drawing.
enum class From { GateOutput, DrivenLine, FreePoint, SubModuleOutput };
enum class To { SubModuleInput, FreePoint, UndefinedLine, SecondSubModule };
enum class WayOut { Cancel, CloseBox, OK };

class DrawnConnecting : public LineEndScenario {
 protected:
  void SetUp() override {
    LineEndScenario::SetUp();
    subModule = T_Object[sub].Grupa;
    ASSERT_TRUE(T_Screen_Insert("SUB", 1, static_cast<std::int16_t>(subModule), 2, 0, 0, 0, 0));
    // A second NonPort sub-module with its own screen.
    ASSERT_TRUE(T_Module_Insert("SUB2", 1, 1, 0, 0, "", 0, 0, ""));
    subModule2 = T_Module.LastIDX;
    ASSERT_TRUE(T_Object_Insert("S2", 1, kTypeSubModule, 0, 0, "", "", "",
                                static_cast<std::int16_t>(subModule2), 0, 0, "", "", 0));
    sub2 = T_Object.LastIDX;
    T_Object[sub2].Grupa = static_cast<std::int16_t>(subModule2);
    ASSERT_TRUE(T_Screen_Insert("SUB2", 1, static_cast<std::int16_t>(subModule2), 3, 0, 0, 0, 0));
    // Inner signals: inputs A1 and B8, outputs Q1 and R8 of SUB; input C1 and output Z1 of SUB2.
    const std::int32_t innerGate = object("G", subModule);
    innerInput("A1", 1, subModule);
    innerInput("B8", 8, subModule);
    innerOutput("Q1", 1, innerGate);
    innerOutput("R8", 8, innerGate);
    innerInput("C1", 1, subModule2);
    innerOutput("Z1", 1, object("H", subModule2));
    // Both on the main screen, pictured.
    ASSERT_TRUE(Ti_ScrObj_Insert(1, sub, kBoxHeight, kBoxWidth, kBoxTop, kBoxLeft, 0, 0));
    ASSERT_TRUE(Ti_ScrObj_Insert(1, sub2, kBoxHeight, kBoxWidth, kBox2Top, kBox2Left, 0, 0));
    draw();
    fitPicturesToPlacements();
    Taster_GraphEditor_mnu_PM_Canvas_EditMode("NewSignal");
    globLogMisc.clear();
  }
  void TearDown() override {
    mnu_Project_AutoConnWidowSig.reset();
    LineEndScenario::TearDown();
  }

  std::int32_t object(const char* name, std::int32_t module) {
    EXPECT_TRUE(T_Object_Insert(name, static_cast<std::int16_t>(module), T_Object[gate].ID_T_TObj,
                                0, 0, "", "", "", 0, 0, 0, "", "", 0));
    return T_Object.LastIDX;
  }
  void innerInput(const char* name, std::int16_t bits, std::int32_t module) {
    T_Line_Insert("V", "V", 0, 0, 0, 0, signal(name, bits), 0, 0, 0, "100,100,600,,", ",,6,",
                  static_cast<std::int16_t>(module), 0);
  }
  void innerOutput(const char* name, std::int16_t bits, std::int32_t driver) {
    const std::int32_t s = signal(name, bits);
    T_Signal[s].ID_T_Obj_od = driver;
    T_Signal[s].ID_T_Conn_od = 3;
  }
  std::int16_t pictureOf(std::int32_t object) const {
    for (std::int32_t row = 1; row <= Tp_Image.cur; ++row)
      if (Tp_Image.isLive(row) && Ti_ScrObj[Tp_Image[row].ScrObj].ID_T_Obj == object)
        return static_cast<std::int16_t>(row);
    return 0;
  }
  void canvas(double x, double y, int button = platform::kLeftButton) {
    platform::input().doubleClickAt(ge().picHW, x, y, button);
  }
  // A double-click on a sub-module's left (input) or right (output) border.
  void border(std::int32_t object, bool right) {
    doubleClick(pictureOf(object), right ? kBoxWidth - 30 : 30, kBoxHeight / 2.0);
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

  std::int32_t subModule = 0, subModule2 = 0, sub2 = 0;
};

struct DrawnCase {
  const char* name;
  From from;
  To to;
  std::vector<std::string> types;     // the direction picker of row 0
  std::vector<std::string> signals;   // the candidates of row 0
  std::vector<std::string> signals2;  // the candidates of row 1 (two sub-modules)
  const char* bits;                   // the bits label of row 0
  bool hint;                          // the blue one-candidate hint
};

// clang-format off
const DrawnCase kDrawnCases[] = {
    // name, from, to, row 0 types, row 0 candidates, row 1 candidates, bits label, hint
    {"GateOutputToSubModule", From::GateOutput, To::SubModuleInput, {"Input"}, {"A1"}, {}, "1",
     true},
    {"DrivenLineToSubModule", From::DrivenLine, To::SubModuleInput, {"Input"}, {"B8"}, {}, "8",
     true},
    {"FreePointToSubModule", From::FreePoint, To::SubModuleInput, {"Output"},
     {"Q1,   Bits=1", "R8,   Bits=8"}, {}, "1", false},
    {"SubModuleToFreePoint", From::SubModuleOutput, To::FreePoint, {"Output"},
     {"Q1,   Bits=1", "R8,   Bits=8"}, {}, "1", false},
    // An undefined line without a connector demands no width.
    {"SubModuleToUndefinedLine", From::SubModuleOutput, To::UndefinedLine, {"Output"},
     {"Q1,   Bits=1", "R8,   Bits=8"}, {}, "1", false},
    // Row 0 is the sub-module the line enters, row 1 the one it leaves.
    {"SubModuleToSubModule", From::SubModuleOutput, To::SecondSubModule, {"Input", "Output"},
     {"C1,   Bits=1"}, {"Q1,   Bits=1", "R8,   Bits=8"}, "1", false},
};
// clang-format on

class Drawn : public DrawnConnecting, public ::testing::WithParamInterface<DrawnCase> {};

TEST_P(Drawn, OpensTheManagerAndEveryWayOutButOKTakesTheLineBack) {
  const DrawnCase& c = GetParam();
  for (const WayOut way : {WayOut::Cancel, WayOut::CloseBox, WayOut::OK}) {
    SCOPED_TRACE(static_cast<int>(way));
    const std::string before = preparedRecords();
    const std::int32_t lines = T_Line.live();
    globLogMisc.clear();
    drawLine(c.from, c.to);
    ASSERT_TRUE(shown()) << globLogMisc;
    EXPECT_EQ(globDialogMode, "NonPortModuleConn");
    EXPECT_EQ(T_Line.live(), lines + 1) << "the line waits for the user";
    FrmDialog& w = *window();
    EXPECT_EQ(w.height(), c.signals2.empty() ? 2580 : 3950);
    EXPECT_EQ(items(w.cmbNPCTypeSig[0]), c.types);
    EXPECT_EQ(items(w.cmbNPCSignals[0]), c.signals);
    if (!c.signals2.empty()) {
      EXPECT_EQ(items(w.cmbNPCSignals[1]), c.signals2);
    }
    EXPECT_EQ(w.lblPom[92].caption(), c.bits);
    EXPECT_EQ(w.lblPom[95].visible(), c.hint);
    if (c.hint) {
      EXPECT_EQ(w.lblPom[95].foreColor(), kBlue);
      EXPECT_EQ(w.lblPom[95].caption().rfind("There is ONLY ONE signal for connecting.", 0), 0U)
          << w.lblPom[95].caption();
    }
    EXPECT_TRUE(w.OKButton.enabled());
    EXPECT_EQ(globLogMisc.find("(Message=6"), std::string::npos) << globLogMisc;
    if (!c.signals2.empty()) {
      // Both rows "Output": the red notice blocks OK; row 1 "Input" clears it.
      platform::input().chooseItem(w.cmbNPCTypeSig[0], 1);
      EXPECT_EQ(w.lblPom[95].caption(),
                "Signal types for Modules have to be different. Do change at least ONE signal "
                "type.");
      EXPECT_EQ(w.lblPom[95].foreColor(), kRed);
      EXPECT_FALSE(w.OKButton.enabled());
      platform::input().chooseItem(w.cmbNPCTypeSig[1], 0);
      EXPECT_FALSE(w.lblPom[95].visible());
      EXPECT_TRUE(w.OKButton.enabled());
      EXPECT_EQ(items(w.cmbNPCSignals[0]), std::vector<std::string>{"Z1,   Bits=1"});
      EXPECT_EQ(items(w.cmbNPCSignals[1]),
                (std::vector<std::string>{"A1,   Bits=1", "B8,   Bits=8"}));
    }
    switch (way) {
      case WayOut::Cancel:
        platform::input().clickButton(w.cmdNPCCancel);
        break;
      case WayOut::CloseBox:
        platform::input().closeForm(w);
        break;
      case WayOut::OK:
        platform::input().clickButton(w.OKButton);
        break;
    }
    EXPECT_EQ(window(), nullptr);
    if (way != WayOut::OK) {
      EXPECT_EQ(preparedRecords(), before);
      EXPECT_TRUE(globNPCConnectionsToApply.empty());
      continue;
    }
    EXPECT_EQ(T_Line.live(), lines + 1);
    ASSERT_EQ(globNPCConnectionsToApply.size(), 1U);
    EXPECT_EQ(globNPCConnectionsToApply.front().kind, globNPCKind);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Drawn, ::testing::ValuesIn(kDrawnCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A drawing the manager completes or refuses at once: the message, and the line kept or the records
// as before.
struct AtOnceCase {
  const char* name;
  From from;
  To to;
  bool autoConnect;  // "Auto-Connect Widow Signal" checked
  const char* code;
  const char* text;
  bool lineKept;
};

const AtOnceCase kAtOnceCases[] = {
    {"OneCandidateAutoConnects", From::GateOutput, To::SubModuleInput, true, "Message=675:0.7",
     "There is ONLY ONE signal for connecting. Operation is completed.", true},
    {"NoInputOfTheLinesWidth", From::DrivenLine, To::SecondSubModule, false, "Message=675:0.6",
     "There is no any signal for connecting. Operation is canceled.", false},
};

class AtOnce : public DrawnConnecting, public ::testing::WithParamInterface<AtOnceCase> {};

TEST_P(AtOnce, CompletesOrRefusesWithoutAWindow) {
  const AtOnceCase& c = GetParam();
  mnu_Project_AutoConnWidowSig.setChecked(c.autoConnect);
  const std::string before = preparedRecords();
  const std::int32_t lines = T_Line.live();
  drawLine(c.from, c.to);
  EXPECT_EQ(window(), nullptr);
  EXPECT_NE(globLogMisc.find(logEntry(c.text, c.code)), std::string::npos) << globLogMisc;
  EXPECT_EQ(globNPCConnectionsToApply.size(), c.lineKept ? 1U : 0U);
  if (c.lineKept) {
    EXPECT_EQ(T_Line.live(), lines + 1);
  } else {
    EXPECT_EQ(preparedRecords(), before);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, AtOnce, ::testing::ValuesIn(kAtOnceCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kel::testing
