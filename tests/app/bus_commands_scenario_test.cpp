// The bus items of the signal pop-up menu as a user reaches them: a right press on a segment
// (Move Signal mode) enables "Make New BUS" or "Expand BUS..." after the signal under it; Make New
// BUS renames the signal and its labels; Expand BUS opens the width dialog, whose pick the timer
// applies to the bus with its state labels following.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/messages.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/type_codes.h"
#include "dialog/dialog_values.h"
#include "dialog/frm_dialog.h"
#include "platform/input.h"
#include "signals/bus_commands.h"
#include "simulation/bus_links.h"
#include "tests/app/signal_label_fixture.h"
#include "tests/common/param_names.h"

namespace kel::testing {
namespace {

using platform::input;

// Two segments: (1000,3000) right to (4000,3000), then down to (4000,4000).
constexpr char kTwoSegments[] = "1000,3000,3000,,,1000,";
constexpr char kTwoLabels[] = "2000,2800,1,4100,3500,1,";
constexpr double kPressX = 2500;
constexpr double kPressY = 3000;

class BusCommands : public SignalLabelCommands {
 public:
  // For the arrangements of the enable cases.
  using CanvasScenario::line;
  using CanvasScenario::signal;

 protected:
  // The signal "P" of `bits` with its two-segment line, drawn.
  void drawSignal(std::int16_t bits, bool isBus) {
    sig = signal("P", bits);
    if (isBus) T_Signal[sig].TipSignala = -1;
    sigLine = line(sig, kTwoSegments, kTwoLabels);
    draw();
  }
  // The right press on the first segment; `item` picked when not empty.
  void press(const std::string& item = "") { rightPressAndPick(kPressX, kPressY, item); }
  std::string items() {
    return std::string(enabled("mnu_PM_Signal_BUSManager") ? "Make" : "-") + " " +
           (enabled("mnu_PM_Signal_ExpandBUS") ? "Expand" : "-");
  }
  std::int32_t sig = 0;
  std::int32_t sigLine = 0;
};

// ---------------------------------------------------------------------------------------------
// The enable check, row by row.

struct EnableCase {
  const char* name;
  bool isBus;
  // Changes the records after drawing: the signal, its line, the fixture (for more records).
  void (*arrange)(BusCommands& f, std::int32_t sig, std::int32_t line);
  const char* items;
};

// An object of type `type` on the main module.
std::int32_t object(std::int16_t type) {
  EXPECT_TRUE(T_Object_Insert("S", 1, type, 0, 0, "", "", "", 2, 1, 0, "", "", 0));
  return T_Object_LastIDX;
}
std::int32_t subModule() { return object(static_cast<std::int16_t>(kTypeSubModule)); }

const EnableCase kEnableCases[] = {
    {"NoSuchSignal", false,
     [](BusCommands&, std::int32_t, std::int32_t l) { T_Line[l].ID_T_Sig = 99; }, "- -"},
    {"DeadSignal", false,
     [](BusCommands&, std::int32_t s, std::int32_t) { T_Signal[s].VEntry = 0; }, "- -"},
    {"Driven", false,
     [](BusCommands&, std::int32_t s, std::int32_t) {
       T_Signal[s].ID_T_Obj_od = 3;
       T_Signal[s].ID_T_Conn_od = 2;
     },
     "- -"},
    {"Clone", false,
     [](BusCommands&, std::int32_t s, std::int32_t) { T_Signal[s].locCloneSig = 1; }, "- -"},
    {"PartClone", false,
     [](BusCommands&, std::int32_t s, std::int32_t) { T_Signal[s].PartCloneIDs_T_Sig = "1,2"; },
     "- -"},
    {"Port", false, [](BusCommands&, std::int32_t s, std::int32_t) { T_Signal[s].PortTip = 1; },
     "- -"},
    {"PlainUndef", false, [](BusCommands&, std::int32_t, std::int32_t) {}, "Make -"},
    {"FreeBus", true, [](BusCommands&, std::int32_t, std::int32_t) {}, "- Expand"},
    {"BusPort", true, [](BusCommands&, std::int32_t s, std::int32_t) { T_Signal[s].PortTip = 2; },
     "- -"},
    {"BusOnAConnector", true,
     [](BusCommands&, std::int32_t s, std::int32_t) {
       ASSERT_TRUE(Ti_ObjectSignal_Insert(object(kTypeCounter), 1, s));
     },
     "- -"},
    {"BusEndsOnASubModule", true,
     [](BusCommands&, std::int32_t, std::int32_t l) {
       T_Line[l].Tip_do = "O";
       T_Line[l].OLV_do = subModule();
     },
     "- -"},
    {"BusStartsOnASubModule", true,
     [](BusCommands&, std::int32_t, std::int32_t l) {
       T_Line[l].Tip_od = "O";
       T_Line[l].OLV_od = subModule();
     },
     "- -"},
    {"BusWithAConnectionLine", true,
     [](BusCommands& f, std::int32_t s, std::int32_t) {
       f.line(s, "1000,6000,1000,,", "1200,5800,6,", f.signal("M", 1));
     },
     "- -"},
    {"BusLinkedToALine", true,
     [](BusCommands& f, std::int32_t s, std::int32_t) {
       T_Signal[s].LinkLineIDX = f.line(f.signal("O", 8), "1000,6000,1000,,", "1200,5800,6,");
     },
     "- -"},
    {"ALineOfTheBusLinked", true,
     [](BusCommands& f, std::int32_t, std::int32_t l) {
       T_Signal[f.signal("I", 8)].LinkLineIDX = l;
     },
     "- -"},
};

class EnableCheck : public BusCommands, public ::testing::WithParamInterface<EnableCase> {};

TEST_P(EnableCheck, EnablesTheBusItems) {
  const EnableCase& c = GetParam();
  drawSignal(8, c.isBus);
  c.arrange(*this, sig, sigLine);
  press();
  EXPECT_EQ(items(), c.items);
  EXPECT_EQ(globExpandBUSMnuAble, c.items == std::string("- Expand") ? -1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, EnableCheck, ::testing::ValuesIn(kEnableCases),
                         [](const auto& info) { return caseName(info.index, info.param.name); });

// ---------------------------------------------------------------------------------------------
// Make New BUS.

TEST_F(BusCommands, MakeNewBusNamesTheSignalAfterItsIndex) {
  while (T_Signal_LastIDX < 56) signal("F" + std::to_string(T_Signal_LastIDX), 1);
  drawSignal(8, false);
  ASSERT_EQ(sig, 57);
  T_Signal[sig].SigNotSign = 1;
  draw();
  globProjectChanged = 0;
  globSigNameChanged = 0;

  press("mnu_PM_Signal_BUSManager");

  EXPECT_EQ(T_Signal[sig].TipSignala, -1);
  EXPECT_EQ(T_Signal[sig].SNaziv, "BUS-57");
  EXPECT_EQ(T_Signal[sig].Naziv, "BUS-57");
  EXPECT_EQ(globSigNameChanged, -1);
  EXPECT_EQ(globProjectChanged, -1);
  for (std::int32_t row : rowsOf(sigLine)) {
    const platform::Label& label = ge().lblSigName[control(row)];
    EXPECT_EQ(label.caption(), "BUS-57");
    // The overline lies along the renamed label.
    EXPECT_EQ(ge().lineSigNameNot[control(row)].x2() - ge().lineSigNameNot[control(row)].x1(),
              label.width());
  }
  EXPECT_NE(globLogEdit.find("Signal with IDX=57 is BUS with name 'BUS-57'."), std::string::npos);
  EXPECT_NE(globLogEdit.find("Message=625:0.1"), std::string::npos);
  EXPECT_EQ(items(), "- -");
  // The menu opened again offers the bus's width.
  press();
  EXPECT_EQ(items(), "- Expand");
}

// ---------------------------------------------------------------------------------------------
// Expand BUS.

TEST_F(BusCommands, ExpandBusOpensWithTheCurrentWidthAndAppliesNothing) {
  drawSignal(8, true);
  T_Signal[sig].SNaziv = "DATA";
  press("mnu_PM_Signal_ExpandBUS");

  ASSERT_TRUE(frmDialog.isLoaded());
  FrmDialog& window = *frmDialog;
  EXPECT_TRUE(window.isShown());
  EXPECT_EQ(globDialogMode, "ExpandBUS");
  EXPECT_EQ(globExpandBusSigIDX, sig);
  EXPECT_EQ(window.caption(), " Expand Bus Dialog (bus='DATA')");
  EXPECT_EQ(window.frmExpandConn.caption(), " Number of Lines for BUS ");
  EXPECT_EQ(window.lblPom[9].caption(), "8");
  ASSERT_EQ(window.cmbExpandConn.listCount(), 32);
  EXPECT_EQ(window.cmbExpandConn.list(0), "32");
  EXPECT_EQ(window.cmbExpandConn.itemData(31), 1);
  EXPECT_EQ(window.cmbExpandConn.itemData(window.cmbExpandConn.listIndex()), 8);
  EXPECT_FALSE(window.TimerHold.running());
  EXPECT_EQ(globExpandDialogOpening, 0);
  EXPECT_FALSE(ge().enabled());
  backend->advance(200);
  EXPECT_TRUE(frmDialog.isLoaded());
  EXPECT_EQ(T_Signal[sig].Bitova, 8);
}

// A pick in the width list, applied by the timer: the state labels follow the new width.
struct WidthCase {
  const char* name;
  std::int16_t from, to;
  int labelsAfter;  // the bus's state labels
};

const WidthCase kWidthCases[] = {
    {"OneToEightLabelsTheFirstSegment", 1, 8, 1},
    {"EightToOneDeletesThemAll", 8, 1, 0},
    {"FourToEightChangesTheWidthOnly", 4, 8, 2},
};

class ExpandBusWidth : public BusCommands, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(ExpandBusWidth, TheStateLabelsFollow) {
  const WidthCase& c = GetParam();
  drawSignal(c.from, true);
  if (c.from > 1) {
    ASSERT_TRUE(T_LineSS_Insert(sigLine, 9001, 0, 2000, 3100, 1));
    ASSERT_TRUE(T_LineSS_Insert(sigLine, 9002, 0, 4100, 3600, 2));
    draw();
  }
  press("mnu_PM_Signal_ExpandBUS");
  ASSERT_TRUE(frmDialog.isLoaded());
  input().chooseItem(frmDialog->cmbExpandConn, 32 - c.to);
  backend->advance(50);

  EXPECT_FALSE(frmDialog.isLoaded());
  EXPECT_TRUE(ge().enabled());
  EXPECT_EQ(T_Signal[sig].Bitova, c.to);
  std::vector<std::int16_t> labels;
  for (std::int32_t r = 1; r <= T_LineSS.cur; ++r)
    if (T_LineSS.isLive(r) && T_LineSS[r].ID_T_Line == sigLine)
      labels.push_back(T_LineSS[r].IDX_LabSigState);
  EXPECT_EQ(static_cast<int>(labels.size()), c.labelsAfter);
  if (c.from == 1) {
    // The new label stands on the first segment, with the bus's new width.
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0], control(rowsOf(sigLine).front()));
    EXPECT_TRUE(ge().lblSigState.loaded(labels[0]));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ExpandBusWidth, ::testing::ValuesIn(kWidthCases),
                         [](const auto& info) { return caseName(info.index, info.param.name); });

// A press on a bus-connection line: both items act on the bus it belongs to, the one the check
// examined, never on the line's own signal.
TEST_F(BusCommands, ABusConnectionLineActsOnItsBus) {
  const std::int32_t busSig = signal("B", 8);
  T_Signal[busSig].TipSignala = -1;
  sig = signal("M", 8);
  sigLine = line(sig, kTwoSegments, kTwoLabels, busSig);
  draw();
  press("mnu_PM_Signal_ExpandBUS");
  ASSERT_TRUE(frmDialog.isLoaded());
  EXPECT_EQ(globExpandBusSigIDX, busSig);
  input().chooseItem(frmDialog->cmbExpandConn, 32 - 16);
  backend->advance(50);
  EXPECT_EQ(T_Signal[busSig].Bitova, 16);
  EXPECT_EQ(T_Signal[sig].Bitova, 8);

  T_Signal[busSig].TipSignala = 0;
  press("mnu_PM_Signal_BUSManager");
  EXPECT_EQ(T_Signal[busSig].TipSignala, -1);
  EXPECT_EQ(T_Signal[busSig].SNaziv, "BUS-" + std::to_string(busSig));
  EXPECT_NE(T_Signal[sig].TipSignala, -1);
  EXPECT_EQ(T_Signal[sig].SNaziv, "M");
}

}  // namespace
}  // namespace kel::testing
