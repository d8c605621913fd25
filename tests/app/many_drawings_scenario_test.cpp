// Many new lines drawn in a row with the mouse, as a hurried user draws them: each starts at a
// free point, on an existing line (one drawn before included) or at a gate or tri-state
// connector, takes a few knees, and ends with a right double-click at a free point, on a line, at
// a connector or with F9; the creation and the connection rules refuse some of them (connectors
// in use, widths that differ). Between drawings the hold timer may or may not have ticked, and
// Edit, Undo may take the last one back. Seeded, so that a failure comes back. Whatever happens,
// the program goes on without a failure report, and a refusal takes back only its own drawing:
// every connector a remaining signal or line names stays linked.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "app/frm_mdi.h"
#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/tables_signals.h"
#include "editor/editor_modes.h"
#include "platform/input.h"
#include "render/screen_restore.h"
#include "tests/app/line_end_fixture.h"

namespace kel::testing {
namespace {

using platform::input;

class Drawings : public LineEndScenario {
 protected:
  int pick(int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); }
  bool chance(int percent) { return pick(100) < percent; }
  std::int16_t pictureOf(std::int32_t object) const {
    return static_cast<std::int16_t>(pictureOfObject(object));
  }
  void canvas(double x, double y, int button = platform::kLeftButton) {
    input().doubleClickAt(ge().picHW, x, y, button);
  }
  // A free point of the canvas, clear of the gates (x up to 2000) and the lines (y 2000 to 6000
  // from x 8000).
  void freePoint(int button) { canvas(2500 + 250 * pick(20), 7000 + 250 * pick(16), button); }
  void onALine(int button = platform::kLeftButton) {
    const On lines[] = {On::U1, On::U2, On::D1, On::D2, On::Bus, On::Bus2, On::P1, On::P2};
    canvas(8500 + 500 * pick(10), lineY[lines[pick(8)]], button);
  }
  // A point in the middle of a segment of a line drawn earlier (a fixture line when none).
  void onADrawnLine(int button = platform::kLeftButton) {
    std::vector<std::int32_t> rows;
    for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r)
      if (Tp_LineScr.isLive(r) && Tp_LineScr[r].Line > lineOf.rbegin()->second &&
          (Tp_LineScr[r].X1 != Tp_LineScr[r].X2 || Tp_LineScr[r].Y1 != Tp_LineScr[r].Y2))
        rows.push_back(r);
    if (rows.empty()) return onALine(button);
    const LineScrRecord& seg = Tp_LineScr[rows[pick(static_cast<int>(rows.size()))]];
    canvas((seg.X1 + seg.X2) / 2.0, (seg.Y1 + seg.Y2) / 2.0, button);
  }
  void gateOutput(std::int32_t object) { doubleClick(pictureOf(object), 880, 300); }
  void gateInput(std::int32_t object, int input) {
    doubleClick(pictureOf(object), 20, input == 1 ? 150 : 450);
  }

  void startDrawing() {
    switch (pick(7)) {
      case 0:
        freePoint(platform::kLeftButton);
        break;
      case 1:
        onALine();
        break;
      case 2:
        gateOutput(chance(50) ? gate : spare);
        break;
      case 3:
        gateInput(chance(50) ? gate : spare, 1 + pick(2));
        break;
      case 5:
        onADrawnLine();
        break;
      default:
        gateOutput(tri);
        break;
    }
  }
  void endDrawing() {
    switch (pick(8)) {
      case 0:
        freePoint(platform::kRightButton);
        break;
      case 1:
        onALine();
        break;
      case 2:
        gateInput(chance(50) ? gate : spare, 1 + pick(2));
        break;
      case 3:
        gateOutput(chance(50) ? gate : spare);
        break;
      case 5:
        gateOutput(tri);
        break;
      case 6:
        gateInput(tri, 1 + pick(2));
        break;
      case 7:
        onADrawnLine();
        break;
      default:
        input().key(ge(), platform::kKeyF9, 0);
        break;
    }
  }
  void editUndo() {
    frmMDI->mnu_Edit.raiseMenuClick();
    if (frmMDI->mnu_Edit_Undo.enabled()) input().clickMenu(frmMDI->mnu_Edit_Undo);
    Taster_GraphEditor_mnu_PM_Canvas_EditMode("NewSignal");
  }
  void expectNoFailure(int drawing) {
    ASSERT_EQ(backend->endedWith(), -1) << "the program ended at drawing " << drawing;
    for (const auto& box : backend->boxes())
      ASSERT_EQ(box.text.find("There are some problems"), std::string::npos)
          << "drawing " << drawing << ": " << box.text;
    backend->clearBoxes();
  }
  // Every connector a live signal or line names as its object end still links to a signal: a
  // signal's driving output to that signal, a line's connector end to some signal.
  static void expectLinksKept(int drawing) {
    const auto link = [](std::int32_t object, std::int32_t connector) {
      return Ti_ObjSig[T_Object[object].ID_Ti_ObjSig_UL_od + connector - 1].ID_T_Signal;
    };
    const auto linked = [](std::int32_t object) {
      return object > 0 && T_Object.isLive(object) && T_Object[object].ID_Ti_ObjSig_UL_od > 0;
    };
    for (std::int32_t s = 1; s <= T_Signal.cur; ++s) {
      if (!T_Signal.isLive(s) || !linked(T_Signal[s].ID_T_Obj_od)) continue;
      ASSERT_EQ(link(T_Signal[s].ID_T_Obj_od, T_Signal[s].ID_T_Conn_od), s)
          << "drawing " << drawing << ": the driver of signal " << s << "\n" << liveRecords();
    }
    for (std::int32_t l = 1; l <= T_Line.cur; ++l) {
      if (!T_Line.isLive(l)) continue;
      const LineRecord& r = T_Line[l];
      if (r.Tip_od == "O" && linked(r.OLV_od)) {
        ASSERT_NE(link(r.OLV_od, r.OLVpoz_od), 0)
            << "drawing " << drawing << ": the start of line " << l << "\n" << liveRecords();
      }
      if (r.Tip_do == "O" && linked(r.OLV_do)) {
        ASSERT_NE(link(r.OLV_do, r.OLVpoz_do), 0)
            << "drawing " << drawing << ": the end of line " << l << "\n" << liveRecords();
      }
    }
  }

  std::mt19937 random;
};

class ManyDrawings : public Drawings, public ::testing::WithParamInterface<unsigned> {
 protected:
  ManyDrawings() { random.seed(GetParam()); }
};

TEST_P(ManyDrawings, GoOnWithoutAFailureReportAndKeepEveryLink) {
  for (int drawing = 1; drawing <= 60; ++drawing) {
    SCOPED_TRACE("drawing " + std::to_string(drawing));
    startDrawing();
    for (int knees = pick(3); knees > 0; --knees) freePoint(platform::kLeftButton);
    endDrawing();
    if (globNewSignalState != 0 && chance(50)) input().key(ge(), platform::kKeyF9, 0);
    ASSERT_NO_FATAL_FAILURE(expectNoFailure(drawing));
    ASSERT_NO_FATAL_FAILURE(expectLinksKept(drawing));
    if (chance(30)) {
      editUndo();
      ASSERT_NO_FATAL_FAILURE(expectNoFailure(drawing));
      ASSERT_NO_FATAL_FAILURE(expectLinksKept(drawing));
    }
    // The user is quick now and then: the next drawing starts before the hold timer ticked.
    if (chance(60)) backend->advance(600);
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ManyDrawings, ::testing::Range(1u, 25u));

// A line from the 8-bit tri-state output drawn right after a line from a gate's output to the
// spare gate's first input: to that input it is refused as a connector in use; to the gate's own
// first input it is made and then taken back for the widths. Either way the first line, its
// signal and both its links stay, and nothing of the refused line is left.
struct TakeBackCase {
  const char* name;
  bool toTheHeldInput;  // else to the free first input of the gate
  bool quick;           // the second line begun before the hold timer ticked
  const char* code;
};

class SecondLineRefused : public Drawings,
                          public ::testing::WithParamInterface<TakeBackCase> {};

TEST_P(SecondLineRefused, LeavesTheFirstLineWhole) {
  const TakeBackCase& c = GetParam();
  gateOutput(gate);
  gateInput(spare, 1);
  ASSERT_EQ(globUndoKind, 2);
  const std::int32_t first = globUndoSignalIDX, firstLine = globUndoLineIDX;
  ASSERT_EQ(linkOf(gate, 3), first);
  ASSERT_EQ(linkOf(spare, 1), first);
  const std::string before = preparedRecords();
  backend->clearBoxes();
  if (!c.quick) backend->advance(600);

  gateOutput(tri);
  gateInput(c.toTheHeldInput ? spare : gate, 1);

  EXPECT_NE(globLogMisc.rfind(c.code), std::string::npos) << globLogMisc;
  EXPECT_TRUE(T_Signal.isLive(first));
  EXPECT_TRUE(T_Line.isLive(firstLine));
  EXPECT_EQ(linkOf(gate, 3), first);
  EXPECT_EQ(linkOf(spare, 1), first);
  EXPECT_EQ(linkOf(tri, 3), 0);
  EXPECT_EQ(linkOf(gate, 1), 0);
  EXPECT_EQ(preparedRecords(), before);
  // The refusal left nothing to take back: Edit offers no undo.
  frmMDI->mnu_Edit.raiseMenuClick();
  EXPECT_FALSE(frmMDI->mnu_Edit_Undo.enabled());
}

const TakeBackCase kTakeBackCases[] = {
    {"HeldInput", true, false, "Message=545:0.1"},
    {"HeldInputQuick", true, true, "Message=545:0.1"},
    {"WidthsDiffer", false, false, "Message=505:0.1"},
    {"WidthsDifferQuick", false, true, "Message=505:0.1"},
};
INSTANTIATE_TEST_SUITE_P(Cases, SecondLineRefused, ::testing::ValuesIn(kTakeBackCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kel::testing
