// The module connecting manager and the Connecting SubModule dialog with the real dialog window:
// new lines from gate connectors, existing lines, BUSes and free points to NonPort sub-modules,
// Port Modules and between two of them. Checked: which window shows and what it offers, the
// notices and the OK rule, the messages, and that the line is gone after every way out but OK.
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
#include "modules/bus_connecting.h"
#include "modules/module_connecting.h"
#include "signals/new_signal_record.h"
#include "signals/non_port_connecting.h"
#include "tests/app/module_connecting_fixture.h"

namespace kel::testing {
namespace {

// Exercises module connecting from the records up: a test gives the sub-modules inner signals, has
// createNewLine make the line and then calls the connecting code itself, with no mouse drawing.
// Where a line ends on a second module or on a port, the test writes the end globals
// (gObjIDXDestination, gSpSMCSource and their kin) between those two steps, so that order has to
// stay. Results come back through shared state: the loaded dialog window, globLogMisc,
// globNPCOpenFailed, and the line and signal tables. In the parameterized suites the table row
// decides which branch of the shared body runs.
constexpr platform::Rgb kRed = platform::rgb(255, 0, 0);
constexpr platform::Rgb kBlue = platform::rgb(0, 0, 255);
constexpr platform::Rgb kBlack = platform::rgb(0, 0, 0);

// Adds to the fixture what tests without a mouse need: further modules, port rows written by hand,
// and one call that makes a line and runs the connecting code.
class ModuleConnecting : public SubModuleConnecting {
 protected:
  void SetUp() override {
    SubModuleConnecting::SetUp();
    // logged() searches the whole log, so text left by the set-up has to go before a test looks
    // for its own message.
    globLogMisc.clear();
  }

  // A NonPort module below `parent` with its sub-module object and screen.
  std::int32_t moduleBelow(const char* name, std::int32_t parent) {
    // EXPECT is used here instead of ASSERT because a GoogleTest ASSERT cannot stand in a function
    // that returns a value.
    EXPECT_TRUE(T_Module_Insert(name, static_cast<std::int16_t>(parent), 1, 0, 0, "", 0, 0, ""));
    const std::int32_t module = T_Module.LastIDX;
    // Callers that need the sub-module object read T_Object.LastIDX right after this helper
    // returns, so this must stay the last object inserted here.
    EXPECT_TRUE(T_Object_Insert(name, static_cast<std::int16_t>(parent), kTypeSubModule, 0, 0, "",
                                "", "", static_cast<std::int16_t>(module), 0, 0, "", "", 0));
    EXPECT_TRUE(T_Screen_Insert(name, static_cast<std::int16_t>(parent),
                                static_cast<std::int16_t>(module), 3, 0, 0, 0, 0));
    return module;
  }
  // The sub-module made a Port Module with one port of kind `tip` (0 IN, 1 OUT) of signal `s`.
  std::int32_t portRow(std::uint8_t tip, std::int32_t s, std::uint8_t taken = 0) {
    // Appends the row by hand after the current last one, so repeated calls give separate ports.
    // Only the row is written: callers set Stanje_Out_ps to "1" on the object themselves, and they
    // pass the returned index on as gSpSMCSource or gSpSMCDestination.
    const std::int32_t row = ++Tp_SpSMC_cur;
    Tp_SpSMC[row] = SpSMCRecord{};
    Tp_SpSMC[row].Tip = tip;
    Tp_SpSMC[row].Sig = s;
    Tp_SpSMC[row].PZauzet = taken;
    // A row with VEntry 0 counts as unused; the fixture's port lookup skips such rows.
    Tp_SpSMC[row].VEntry = 1;
    return row;
  }
  // Leaves no room between the two steps, so it suits lines whose ends createNewLine can place
  // alone. Tests with a second module or a port write out both calls and set the end globals in
  // between.
  void connect(const PointSpec& first, const PointSpec& second) {
    createNewLine(first, second, false);
    NewSignal_NonPortModuleConnecting();
  }
  // Asks for the one record by index. A count would not do, because innerInput adds lines of its
  // own to the module's screen.
  bool lineLive() const { return T_Line.isLive(newLine); }
};

// ---------------------------------------------------------------------------------------------
// One NonPort sub-module end: the candidates, the hint, the automatic completion and the refusal.

enum class Inner { None, OneInput, TwoInputs, InvertedOutputs, OneOutput, InputBelow };
// Three outcomes are described: refused (no window, no line), completed at once (no window, line
// kept) and waiting (window and line both there). The fields marked "when shown" are read only in
// the last case, so the other rows leave them empty.
struct OneEndCase {
  const char* name;
  PointSpec first, second;
  Inner inner;
  bool autoConnect;
  const char* code;                     // the message, "" none
  bool windowShown;                     // the manager waits for the user
  bool lineKept;                        // the line still exists afterwards
  std::vector<std::string> subModules;  // entries of the sub-module picker when shown
  std::vector<std::string> signals;     // candidates of row 0 when shown
  const char* bits;                     // the bits label when shown
  bool hint;                            // the blue one-candidate hint when shown
};

// A PointSpec names either a line or an end; the other half gets its neutral value. at(End::Free)
// is therefore neither, a free point on the canvas.
constexpr PointSpec onLine(On on) { return {on, End::Free}; }
constexpr PointSpec at(End end) { return {On::None, end}; }

// clang-format off
const OneEndCase kOneEndCases[] = {
    // name, first point, second point, inner signals, auto-connect, message, shown, line kept,
    // sub-module entries, candidates, bits label, blue hint
    {"GateOutputNoCandidate", at(End::AndOut), at(End::SpotIn), Inner::None, false,
     "Message=675:0.6", false, false, {}, {}, "", false},
    {"GateOutputOneCandidateHint", at(End::AndOut), at(End::SpotIn), Inner::OneInput, false, "",
     true, true, {""}, {"A1"}, "1", true},
    {"GateOutputOneCandidateAutoConnect", at(End::AndOut), at(End::SpotIn), Inner::OneInput, true,
     "Message=675:0.7", false, true, {}, {}, "", false},
    {"GateOutputWidthFilters", at(End::AndOut), at(End::SpotIn), Inner::TwoInputs, false, "", true,
     true, {""}, {"A1"}, "1", true},
    {"FreePointListsOutputsOfEveryWidth", at(End::Free), at(End::SpotIn), Inner::InvertedOutputs,
     false, "", true, true, {""}, {"[not].R8,   Bits=8", "Q1,   Bits=1"}, "8", false},
    {"SubModuleToGateInputOutputs", at(End::SpotOut), at(End::AndIn), Inner::OneOutput, false, "",
     true, true, {""}, {"Q1"}, "1", true},
    {"DrivenLineReachesModuleBelow", onLine(On::D1), at(End::SpotIn), Inner::InputBelow, false, "",
     true, true, {"", "LOW"}, {"A8"}, "8", false},
};
// clang-format on

class OneEnd : public ModuleConnecting, public ::testing::WithParamInterface<OneEndCase> {};

// Sets up the inner signals, connects, and follows the table row. In GateOutputWidthFilters, for
// example, SUB holds A1 (1 bit) and B8 (8 bits); the gate output is 1 bit wide, so only A1 is
// offered, and being the single candidate it also brings up the blue hint.
TEST_P(OneEnd, OffersTheCandidatesOrCompletesOrRefuses) {
  const OneEndCase& c = GetParam();
  switch (c.inner) {
    case Inner::None:
      break;
    case Inner::OneInput:
      innerInput("A1", 1, subModule);
      break;
    case Inner::TwoInputs:
      innerInput("A1", 1, subModule);
      innerInput("B8", 8, subModule);
      break;
    case Inner::InvertedOutputs:
      innerOutput("Q1", 1, innerGate);
      // R8 takes over the output link of innerGate from Q1, but Q1 keeps the gate as its driver
      // and is still expected in the list. SigNotSign = 1 accounts for the "[not]." prefix, and
      // the inverted entry comes first although R8 was inserted second, so the bits label reads 8.
      T_Signal[innerOutput("R8", 8, innerGate)].SigNotSign = 1;
      break;
    case Inner::OneOutput:
      innerOutput("Q1", 1, innerGate);
      break;
    case Inner::InputBelow: {
      innerInput("A8", 8, subModule);
      // The module is made while the arguments are evaluated, so LOW exists before innerInput puts
      // a line on its screen.
      innerInput("L8", 8, moduleBelow("LOW", subModule));
      moduleBelow("EMPTY", subModule);  // no candidate: dropped
      break;
    }
  }
  // Set for every case, checked or not; the fixture's TearDown resets it so that it does not reach
  // later tests.
  mnu_Project_AutoConnWidowSig.setChecked(c.autoConnect);
  connect(c.first, c.second);

  // An empty code only means that no message is demanded; it does not assert that the log is
  // empty.
  if (*c.code != '\0') {
    EXPECT_TRUE(logged(c.code)) << globLogMisc;
  }
  // For a waiting manager this is checked while the window is still open: the line exists before
  // the user has decided.
  EXPECT_EQ(lineLive(), c.lineKept) << globLogMisc;
  // Fatal on purpose, since the window is dereferenced further down.
  ASSERT_EQ(shown(), c.windowShown) << globLogMisc;
  if (!c.windowShown) {
    EXPECT_EQ(window(), nullptr);
    // With no window the two must agree: an automatic completion has joined a signal, a refusal
    // has joined none.
    EXPECT_EQ(anyJoined(), c.lineKept);
    return;
  }
  FrmDialog& w = *window();
  // Only the number of entries is compared, not their texts. For DrivenLineReachesModuleBelow that
  // is 2, the module itself and LOW; EMPTY would make it 3.
  EXPECT_EQ(items(w.cmbNPCSubModules[0]).size(), c.subModules.size());
  EXPECT_EQ(items(w.cmbNPCSignals[0]), c.signals);
  EXPECT_EQ(w.lblPom[92].caption(), c.bits);
  EXPECT_EQ(w.lblPom[95].visible(), c.hint);
  if (c.hint) {
    EXPECT_EQ(w.lblPom[95].foreColor(), kBlue);
  }
  EXPECT_TRUE(w.OKButton.enabled());
  // The manager has its own cancel button, cmdNPCCancel; the form's general one stays hidden in
  // this mode.
  EXPECT_FALSE(w.CancelButton.visible());

  // OK connects the chosen signal and keeps the line.
  const std::int32_t chosen = w.cmbNPCSignals[0].itemData(w.cmbNPCSignals[0].listIndex());
  platform::input().clickButton(w.OKButton);
  EXPECT_EQ(window(), nullptr);
  EXPECT_TRUE(lineLive());
  EXPECT_TRUE(joined(chosen));
}

// The case name becomes part of the test name, so it has to be unique in the table and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, OneEnd, ::testing::ValuesIn(kOneEndCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The ways out of a shown manager other than OK take the line back.
TEST_F(ModuleConnecting, CancelConnectingAndTheCloseBoxTakeTheLineBack) {
  // Two candidates of the gate output's width keep the one-candidate hint away, which the loop
  // checks as well.
  innerInput("A1", 1, subModule);
  innerInput("B1", 1, subModule);
  // Both passes use the same records, so the second also proves that Cancel Connecting left A1 and
  // B1 free: had either been joined, anyJoined() would have failed at the end of the first pass.
  for (const bool closeBox : {false, true}) {
    connect(at(End::AndOut), at(End::SpotIn));
    ASSERT_TRUE(shown()) << globLogMisc;
    EXPECT_EQ(items(window()->cmbNPCSignals[0]), (std::vector<std::string>{"A1", "B1"}));
    EXPECT_FALSE(window()->lblPom[95].visible());
    if (closeBox)
      platform::input().closeForm(*window());
    else
      platform::input().clickButton(window()->cmdNPCCancel);
    EXPECT_EQ(window(), nullptr) << closeBox;
    EXPECT_FALSE(lineLive()) << closeBox;
    EXPECT_FALSE(anyJoined());
  }
}

// The window at the canvas viewport + 400, + 700, 12300 wide, clamped on the right.
TEST_F(ModuleConnecting, TheManagerIsPlacedByTheCanvasViewport) {
  innerInput("A1", 1, subModule);
  innerInput("B1", 1, subModule);
  platform::PictureBox& view = ge().picCanvas[0];
  // The list is evaluated once, before the loop changes the width, so the first pass uses the
  // viewport as it came and the second a narrow one.
  for (const double viewWidth : {view.width(), 9000.0}) {
    view.setWidth(viewWidth);
    connect(at(End::AndOut), at(End::SpotIn));
    ASSERT_TRUE(shown());
    // The window moves left only if the viewport is narrower than 400 + 12300 = 12700. At a width
    // of 9000 the left edge is view.left() + 9000 - 12300 + 20, that is view.left() - 3280, and
    // the right edge ends 20 beyond the viewport.
    const double expectedLeft = view.left() + 400 + 12300 > view.left() + viewWidth
                                    ? view.left() + viewWidth - 12300 + 20
                                    : view.left() + 400;
    EXPECT_EQ(window()->left(), expectedLeft);
    EXPECT_EQ(window()->top(), view.top() + 700);
    EXPECT_EQ(window()->width(), 12300);
    EXPECT_EQ(window()->height(), 2580);
    platform::input().clickButton(window()->cmdNPCCancel);
  }
}

// ---------------------------------------------------------------------------------------------
// Two sub-module ends.

TEST_F(ModuleConnecting, TwoRowsDemandDifferentTypes) {
  // Each module gets one input and one output of 1 bit, so either direction has exactly one
  // candidate in each row, and a change of type shows up as a change of list.
  const std::int32_t second = moduleBelow("SUB2", 1);
  T_Object[T_Object.LastIDX].Grupa = static_cast<std::int16_t>(second);
  // Must be read before object("H", second) below inserts another object and moves LastIDX on.
  const std::int32_t sub2 = T_Object.LastIDX;
  innerOutput("Q1", 1, innerGate);
  innerInput("A1", 1, subModule);
  innerInput("B1", 1, second);
  innerOutput("R1", 1, object("H", second));
  createNewLine(at(End::SpotOut), at(End::SpotIn), false);
  // Moves the second end from SUB to SUB2. Left on SUB, the line would have both ends on one
  // module, which is refused with 675:4.2.
  gObjIDXDestination = sub2;
  NewSignal_NonPortModuleConnecting();

  ASSERT_TRUE(shown()) << globLogMisc;
  FrmDialog& w = *window();
  EXPECT_EQ(w.height(), 3950);
  EXPECT_EQ(w.cmbNPCTypeSig[0].text(), "Input");
  EXPECT_EQ(w.cmbNPCTypeSig[1].text(), "Output");
  EXPECT_EQ(items(w.cmbNPCSignals[0]), (std::vector<std::string>{"A1,   Bits=1"}));
  EXPECT_EQ(items(w.cmbNPCSignals[1]), (std::vector<std::string>{"R1,   Bits=1"}));
  EXPECT_TRUE(w.OKButton.enabled());

  // The picker's items are 0 "Input" and 1 "Output". Row 0 now clashes with row 1, yet its
  // candidates still switch from A1 to Q1 at once; only OK is blocked.
  platform::input().chooseItem(w.cmbNPCTypeSig[0], 1);  // "Output" in row 1
  EXPECT_TRUE(w.lblPom[95].visible());
  EXPECT_EQ(w.lblPom[95].caption(),
            "Signal types for Modules have to be different. Do change at least ONE signal type.");
  EXPECT_EQ(w.lblPom[95].foreColor(), kRed);
  EXPECT_FALSE(w.OKButton.enabled());
  EXPECT_EQ(items(w.cmbNPCSignals[0]), (std::vector<std::string>{"Q1,   Bits=1"}));

  // Changing the other row settles the clash as well. The connection now runs the opposite way,
  // from Q1 in SUB to B1 in SUB2.
  platform::input().chooseItem(w.cmbNPCTypeSig[1], 0);  // "Input" in row 2
  EXPECT_FALSE(w.lblPom[95].visible());
  EXPECT_TRUE(w.OKButton.enabled());
  EXPECT_EQ(items(w.cmbNPCSignals[1]), (std::vector<std::string>{"B1,   Bits=1"}));

  platform::input().clickButton(w.cmdNPCCancel);
  EXPECT_EQ(window(), nullptr);
  EXPECT_FALSE(lineLive());
}

// SUB has a candidate for each direction here, so the refusal comes from both ends lying on one
// module and not from a lack of signals.
TEST_F(ModuleConnecting, BothEndsOnOneNonPortModuleAreRefused) {
  innerInput("A1", 1, subModule);
  innerOutput("Q1", 1, innerGate);
  connect(at(End::SpotOut), at(End::SpotIn));
  EXPECT_TRUE(logged("Message=675:4.2")) << globLogMisc;
  EXPECT_NE(globLogMisc.find("Connecting signal with only ONE NonPort Module/SubModule is NOT "
                             "allowed."),
            std::string::npos);
  EXPECT_EQ(window(), nullptr);
  EXPECT_FALSE(lineLive());
}

// Two Port Modules: never a window.
struct BothPortCase {
  // The tips are 0 for IN and 1 for OUT. Only the first port can be marked as taken; the second is
  // free in every case.
  const char* name;
  std::uint8_t tip1, tip2;
  std::int16_t bits1, bits2;
  std::uint8_t taken1;
  const char* code;  // "" completes
  const char* text;
};
// Each refusal is isolated by its numbers. TakenPort is an OUT and an IN of 8 bits each, so
// nothing but the flag stands in the way. The two IN ports differ in width too (8 and 1) and still
// report 3.1, which shows that the type is judged before the width.
const BothPortCase kBothPortCases[] = {
    {"InWithOutOfEqualWidthCompletes", 1, 0, 8, 8, 0, "", ""},
    {"TwoInPortsEvenOfDifferentWidths", 0, 0, 8, 1, 0, "Message=675:3.1",
     "The Signals of Ports are the same type (Input or Output)."},
    {"DifferentWidths", 1, 0, 8, 1, 0, "Message=675:3.2",
     "The Signals of Ports have different number of bits."},
    {"TakenPort", 1, 0, 8, 8, 1, "Message=675:2.0",
     "The selected port of Port Module has already connected."},
};

class BothPort : public ModuleConnecting, public ::testing::WithParamInterface<BothPortCase> {};

TEST_P(BothPort, CompletesOrRefusesWithoutAWindow) {
  const BothPortCase& c = GetParam();
  const std::int32_t second = moduleBelow("SUB2", 1);
  const std::int32_t sub2 = T_Object.LastIDX;
  T_Object[sub2].Grupa = static_cast<std::int16_t>(second);
  // Stanje_Out_ps "1" marks an object as a Port Module; without it the end would be treated as
  // NonPort and a window could open.
  T_Object[sub].Stanje_Out_ps = "1";
  T_Object[sub2].Stanje_Out_ps = "1";
  const std::int32_t row1 = portRow(c.tip1, signal("P1", c.bits1), c.taken1);
  const std::int32_t row2 = portRow(c.tip2, signal("P2", c.bits2));
  createNewLine(at(End::SpotOut), at(End::SpotIn), false);
  // The rows and port numbers describe the two ends to the connecting code. They are set after
  // createNewLine and before the call, because the call reads them.
  gObjIDXDestination = sub2;
  gSpSMCSource = row1;
  gSpSMCDestination = row2;
  gPortOrdSource = 1;
  gPortOrdDestination = 1;
  NewSignal_NonPortModuleConnecting();

  EXPECT_EQ(window(), nullptr);
  if (*c.code == '\0') {
    EXPECT_TRUE(lineLive());
    // Two equal ports need no choice from the user, so both port signals must be joined straight
    // away, not just the line kept.
    EXPECT_TRUE(joined(Tp_SpSMC[row1].Sig));
    EXPECT_TRUE(joined(Tp_SpSMC[row2].Sig));
    return;
  }
  EXPECT_TRUE(logged(c.code)) << globLogMisc;
  EXPECT_NE(globLogMisc.find(c.text), std::string::npos) << globLogMisc;
  // -1 tells the caller that the manager did not open.
  EXPECT_EQ(globNPCOpenFailed, -1);
  EXPECT_FALSE(lineLive());
}

INSTANTIATE_TEST_SUITE_P(Cases, BothPort, ::testing::ValuesIn(kBothPortCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One Port Module end, one NonPort end: the NonPort row takes the opposite direction and the
// port's width; an OUT port names the new line.
TEST_F(ModuleConnecting, OnePortEndDecidesTheOtherRowsDirection) {
  const std::int32_t portModule = moduleBelow("PM", 1);
  const std::int32_t pm = T_Object.LastIDX;
  T_Object[pm].Grupa = static_cast<std::int16_t>(portModule);
  T_Object[pm].Stanje_Out_ps = "1";
  // A1 is the control: it is an input too, but 1 bit wide, so the 8-bit OUT port must leave it out
  // and offer A8 alone.
  innerInput("A8", 8, subModule);
  innerInput("A1", 1, subModule);
  innerOutput("Q8", 8, innerGate);
  struct Step {
    std::uint8_t tip;
    const char* type;
    const char* candidate;
  };
  // An IN port has to be fed, so SUB must supply an output (Q8); an OUT port feeds, so SUB must
  // supply an input (A8).
  for (const Step& step : {Step{0, "Output", "Q8"}, Step{1, "Input", "A8"}}) {
    const std::int32_t port = signal(step.tip == 1 ? "PORTOUT" : "PORTIN", 8);
    // Every pass appends a fresh row with its own signal, so the second step does not depend on
    // the port of the first.
    const std::int32_t row = portRow(step.tip, port);
    createNewLine(at(End::SpotOut), at(End::SpotIn), false);
    gObjIDXDestination = pm;
    gSpSMCDestination = row;
    gPortOrdDestination = 1;
    // The source is the NonPort SUB, which has no port: -1 stands for no row and 0 for no port
    // number.
    gSpSMCSource = -1;
    gPortOrdSource = 0;
    NewSignal_NonPortModuleConnecting();

    ASSERT_TRUE(shown()) << globLogMisc;
    FrmDialog& w = *window();
    EXPECT_EQ(items(w.cmbNPCTypeSig[0]), std::vector<std::string>{step.type});
    EXPECT_EQ(items(w.cmbNPCSignals[0]), std::vector<std::string>{step.candidate});
    EXPECT_EQ(w.lblPom[92].caption(), "8");
    EXPECT_EQ(w.lblPom[92].foreColor(), kBlue);
    // Although the line touches two modules, only the NonPort end needs a row, so the window keeps
    // its one-row height instead of 3950.
    EXPECT_EQ(w.height(), 2580);
    if (step.tip == 1) {
      for (std::int32_t r = 1; r <= Tp_SelLineScr_cur; ++r)
        EXPECT_EQ(ge().lblSigName[Tp_SelLineScr[r].IdxLineConn].caption(), "PORTOUT");
    }
    platform::input().clickButton(w.cmdNPCCancel);
    EXPECT_FALSE(lineLive());
  }
}

// The remaining messages of the opening: code, text, whether the caller learns of the refusal,
// and the line gone (or kept by the automatic completion).
enum class Setup {
  OnePortNoSpot,
  OnePortTaken,
  BothPortSecondNoSpot,
  TwoNonPortNoCandidates,
  OnePortSingleAutoConnect,
  PortModuleNoSpot,
  PortModuleTaken,
  UnknownDirection,
};
struct MessageCase {
  const char* name;
  Setup setup;
  const char* code;
  const char* text;
  // -1 when the opening itself is refused (no spot, port taken, unknown direction), 0 when it got
  // as far as the candidates and found none or completed by itself.
  std::int16_t openFailed;
  bool lineKept;
};
constexpr const char* kProblemText =
    "There are some problems with opening 'NonPort/Port Module/SubModule Connecting Manager'.";
constexpr const char* kTakenText = "The selected port of Port Module has already connected.";
const MessageCase kMessageCases[] = {
    {"OnePortWithoutSpot", Setup::OnePortNoSpot, "Message=675:1.1", kProblemText, -1, false},
    {"OnePortTaken", Setup::OnePortTaken, "Message=675:1.2", kTakenText, -1, false},
    {"BothPortSecondWithoutSpot", Setup::BothPortSecondNoSpot, "Message=675:2.1", kProblemText, -1,
     false},
    {"TwoNonPortWithoutCandidates", Setup::TwoNonPortNoCandidates, "Message=675:4.4",
     "There is no any signal for connecting. Operation is canceled.", 0, false},
    {"OnePortSingleCandidateAutoConnect", Setup::OnePortSingleAutoConnect, "Message=675:4.6",
     "There is ONLY ONE signal for connecting. Operation is completed.", 0, true},
    {"PortModuleWithoutSpot", Setup::PortModuleNoSpot, "Message=675:0.4", kProblemText, -1, false},
    {"PortModuleTaken", Setup::PortModuleTaken, "Message=675:0.5", kTakenText, -1, false},
    {"UnknownDirection", Setup::UnknownDirection, "Message=680:0.1", kProblemText, -1, false},
};

class Messages : public ModuleConnecting, public ::testing::WithParamInterface<MessageCase> {};

// Calls the opener directly with chosen arguments, so that each early exit is reached alone.
// Setups with one module end use a gate output as the other end; the rest run from SUB to SUB2.
TEST_P(Messages, RefuseOrCompleteWithTheirCode) {
  const MessageCase& c = GetParam();
  const std::int32_t second = moduleBelow("SUB2", 1);
  const std::int32_t sub2 = T_Object.LastIDX;
  T_Object[sub2].Grupa = static_cast<std::int16_t>(second);
  const std::int32_t port = signal("PORT", 1);
  const bool taken = c.setup == Setup::OnePortTaken || c.setup == Setup::PortModuleTaken;
  const std::int32_t row = portRow(0, port, taken ? 1 : 0);
  // The only candidate in the design. The free 1-bit IN port on SUB2 asks SUB for a 1-bit output,
  // finds just Q1, and with auto-connect checked the line is completed under 675:4.6.
  innerOutput("Q1", 1, innerGate);
  mnu_Project_AutoConnWidowSig.setChecked(c.setup == Setup::OnePortSingleAutoConnect);
  const bool oneEnd = c.setup == Setup::PortModuleNoSpot || c.setup == Setup::PortModuleTaken ||
                      c.setup == Setup::UnknownDirection;
  if (oneEnd) {
    // Only the port setups make SUB a Port Module; the unknown direction is tried on a NonPort
    // one, hence the 0 passed for it below.
    if (c.setup != Setup::UnknownDirection) T_Object[sub].Stanje_Out_ps = "1";
    createNewLine(at(End::AndOut), at(End::SpotIn), false);
    const bool spot = c.setup != Setup::PortModuleNoSpot;
    gSpSMCDestination = spot ? row : -1;
    gPortOrdDestination = spot ? 1 : 0;
    gSpSMCSource = -1;
    gPortOrdSource = 0;
    globNPCKind = "1In";
    // -999 fills the place of the second module, which a line with one module end does not have.
    // The last two arguments say for each end whether it is a Port Module (-1) or not (0), and
    // must agree with Stanje_Out_ps.
    Taster_Open_NonPortModuleConnectingManager(
        1, static_cast<std::int16_t>(subModule), -999,
        c.setup == Setup::UnknownDirection ? "Sideways" : "In",
        c.setup == Setup::UnknownDirection ? 0 : -1, 0);
  } else {
    const bool bothPort = c.setup == Setup::BothPortSecondNoSpot;
    // What remains are the three OnePort setups, where SUB2 has the port and SUB is NonPort.
    const bool onePort = c.setup != Setup::TwoNonPortNoCandidates && !bothPort;
    if (onePort || bothPort) T_Object[sub2].Stanje_Out_ps = "1";
    if (bothPort) T_Object[sub].Stanje_Out_ps = "1";
    createNewLine(at(End::SpotOut), at(End::SpotIn), false);
    gObjIDXDestination = sub2;
    const bool spot = c.setup != Setup::OnePortNoSpot && c.setup != Setup::BothPortSecondNoSpot;
    gSpSMCDestination = spot ? row : -1;
    gPortOrdDestination = spot ? 1 : 0;
    // The first end gets a valid, free OUT port, so in the BothPort setup only the second end's
    // missing spot can cause the refusal.
    gSpSMCSource = bothPort ? portRow(1, signal("OUT", 1)) : -1;
    gPortOrdSource = bothPort ? 1 : 0;
    // Two NonPort rows: SUB has no undriven inner signal (Input), SUB2 no driven one (Output).
    globNPCKind = "2NonPort";
    globNPCBits = -1;
    Taster_Open_NonPortModuleConnectingManager(2, static_cast<std::int16_t>(subModule),
                                               static_cast<std::int16_t>(second), "",
                                               bothPort ? -1 : 0, onePort || bothPort ? -1 : 0);
  }
  EXPECT_TRUE(logged(c.code)) << globLogMisc;
  EXPECT_NE(globLogMisc.find(c.text), std::string::npos) << globLogMisc;
  EXPECT_EQ(globNPCOpenFailed, c.openFailed);
  EXPECT_EQ(window(), nullptr);
  EXPECT_EQ(lineLive(), c.lineKept);
  EXPECT_EQ(anyJoined(), c.lineKept);
}

INSTANTIATE_TEST_SUITE_P(Cases, Messages, ::testing::ValuesIn(kMessageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// A BUS line to a NonPort sub-module: the Connecting SubModule dialog first.

class BusConnecting : public ModuleConnecting {
 protected:
  // IB and I8 are both undriven and 8 bits wide; they differ only in TipSignala, where -1 makes IB
  // a BUS. Which of the two is offered therefore depends on the chosen bus mode alone.
  void SetUp() override {
    ModuleConnecting::SetUp();
    innerBus = innerInput("IB", 8, subModule);
    T_Signal[innerBus].TipSignala = -1;
    innerInput("I8", 8, subModule);
  }
  // Draws the line from the BUS to the sub-module: the Connecting SubModule dialog opens.
  void open() {
    connect(onLine(On::Bus), at(End::SpotIn));
    ASSERT_TRUE(shown()) << globLogMisc;
    EXPECT_EQ(globDialogMode, "ConnBus2SubModule");
  }
  std::int32_t innerBus = 0;
};

TEST_F(BusConnecting, TheDialogNamesTheBusAndItsOKConnectsBusToBus) {
  open();
  FrmDialog& w = *window();
  EXPECT_EQ(w.frmConnSubModule.caption(), "  Connecting SubModule Dialog Box (bus='BUS')");
  EXPECT_EQ(globOutBus2Bus, "OutBus2Bus");
  // This OK closes the first dialog and opens the manager in the same form, so from here on the
  // window is fetched again through window() instead of w.
  platform::input().clickButton(w.OKButton);

  ASSERT_TRUE(shown()) << globLogMisc;
  EXPECT_EQ(globDialogMode, "NonPortModuleConn");
  EXPECT_EQ(globNPCKind, "1Out");
  EXPECT_EQ(items(window()->cmbNPCSignals[0]), std::vector<std::string>{"IB"});
  platform::input().clickButton(window()->OKButton);
  EXPECT_TRUE(lineLive());
  // A BUS-to-BUS connection is recorded in the inner BUS's LinkLineIDX, so the test looks there
  // and not for an implicit clone.
  EXPECT_EQ(T_Signal[innerBus].LinkLineIDX, newLine) << globLogMisc;
  // The mode is global and has to be emptied on every way out, or the next connection would start
  // in it.
  EXPECT_EQ(globOutBus2Bus, "");
}

TEST_F(BusConnecting, InBus2SigOpensTheManagerForAnInput) {
  open();
  // The option takes effect on the click, before OK: the mode changes from OutBus2Bus to
  // InBus2Sig, and the manager then lists the plain signal I8 instead of the BUS IB.
  platform::input().clickButton(window()->optConnSubModule[1]);
  EXPECT_EQ(globOutBus2Bus, "InBus2Sig");
  platform::input().clickButton(window()->OKButton);
  ASSERT_TRUE(shown()) << globLogMisc;
  EXPECT_EQ(globNPCKind, "1In");
  EXPECT_EQ(items(window()->cmbNPCTypeSig[0]), std::vector<std::string>{"Input"});
  EXPECT_EQ(items(window()->cmbNPCSignals[0]), std::vector<std::string>{"I8"});
  // Here the cancel comes in the second window, after the first was confirmed; the line and the
  // mode must still both be gone.
  platform::input().clickButton(window()->cmdNPCCancel);
  EXPECT_FALSE(lineLive());
  EXPECT_EQ(globOutBus2Bus, "");
}

TEST_F(BusConnecting, CancelTakesTheLineBack) {
  open();
  platform::input().clickButton(window()->CancelButton);
  EXPECT_EQ(window(), nullptr);
  EXPECT_FALSE(lineLive());
  EXPECT_EQ(globOutBus2Bus, "");
  // Only the new line is taken back; the BUS it was drawn from stays.
  EXPECT_TRUE(T_Signal.isLive(sig[On::Bus]));
}

// The module holds a BUS linked to this BUS already: nothing to offer, and the next connection
// starts without bus mode.
TEST_F(BusConnecting, AnInnerBusLinkedAlreadyIsRefused) {
  // IB is still unlinked and would fit, so the refusal shows that one inner BUS already linked to
  // this line is enough to leave nothing to offer.
  const std::int32_t linked = innerInput("LB", 8, subModule);
  T_Signal[linked].TipSignala = -1;
  T_Signal[linked].LinkLineIDX = lineOf[On::Bus];
  open();
  platform::input().clickButton(window()->OKButton);
  EXPECT_TRUE(logged("Message=675:0.6")) << globLogMisc;
  EXPECT_EQ(window(), nullptr);
  EXPECT_FALSE(lineLive());
  EXPECT_EQ(globOutBus2Bus, "");
  EXPECT_TRUE(T_Signal.isLive(linked));

  // The next connection of the BUS starts without bus mode.
  innerInput("A1", 1, subModule);
  innerInput("B1", 1, subModule);
  // The gate output is 1 bit wide, so the 8-bit IB, I8 and LB drop out and exactly A1 and B1
  // remain. A leftover bus mode would show in this list or in globOutBus2Bus.
  connect(at(End::AndOut), at(End::SpotIn));
  ASSERT_TRUE(shown());
  EXPECT_EQ(globOutBus2Bus, "");
  EXPECT_EQ(items(window()->cmbNPCSignals[0]), (std::vector<std::string>{"A1", "B1"}));
}

}  // namespace
}  // namespace kel::testing
