// Grabbing a segment of a drawn signal in the Move Signal mode as a user does: the press on each
// segment of a line between two gates, what it grabs and how far it may move, the pointer it
// shows, and presses just beside every segment that grab nothing; then segments dragged with
// their branches and labels, and the project saved and opened again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tables_signals.h"
#include "files/project_reader.h"
#include "files/project_state.h"
#include "files/project_writer.h"
#include "platform/input.h"
#include "signals/move_signal_press.h"
#include "tests/app/new_signal_fixture.h"

namespace kel::testing {
namespace {

class MoveSignalScenario : public NewSignalScenario {
 protected:
  // The example signal from A's output to B's first input, then the Move Signal mode.
  void drawExampleSignal() {
    placeExampleGates();
    doubleClick(gateA, 880, 300);
    doubleClick(gateB, 20, 150);
    Taster_GraphEditor_mnu_PM_Canvas_EditMode("MoveSignal");
    for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r)
      if (Tp_LineScr.isLive(r)) segments.push_back(Tp_LineScr[r]);
  }
  void press(double x, double y) { platform::input().pressAt(ge().picHW, x, y); }
  void moveTo(double x, double y) {
    platform::input().moveAt(ge().picHW, x, y, platform::kLeftButton);
  }
  void release(double x, double y) { platform::input().releaseAt(ge().picHW, x, y); }
  // Every shown segment with its name label, and every state label, as the canvas shows them.
  std::vector<std::string> shown() {
    std::vector<std::string> out;
    const auto text = [](auto... v) {
      std::string t;
      ((t += std::to_string(v) + " "), ...);
      return t;
    };
    for (std::int32_t r = 1; r <= Tp_LineScr.cur; ++r) {
      if (!Tp_LineScr.isLive(r)) continue;
      const LineScrRecord& s = Tp_LineScr[r];
      const platform::Line& c = ge().LineConn[s.IdxLineConn];
      const platform::Label& name = ge().lblSigName[s.IdxLineConn];
      EXPECT_EQ(c.x1(), s.X1);
      EXPECT_EQ(c.y2(), s.Y2);
      out.push_back("segment " + text(s.X1, s.Y1, s.X2, s.Y2, s.sc1, s.sc2) + "name " +
                    text(name.left(), name.top(), s.LSNameX, s.LSNameY));
    }
    for (std::int32_t r = 1; r <= T_LineSS.cur; ++r) {
      if (!T_LineSS.isLive(r)) continue;
      const LineSSRecord& l = T_LineSS[r];
      const platform::Label& label = ge().lblSigState[l.IDX_LabSigState];
      out.push_back("state " + text(l.LabSigStateX, l.LabSigStateY, label.left(), label.top()));
    }
    return out;
  }
  // Saves the project, opens it again and shows its screen.
  void saveAndReopen() {
    const std::string file = (folder / "dragged.tln").string();
    ImEx_ExportProject(file);
    ImEx_ImportProject(file, "NonStartUp");
    ASSERT_NE(globImportProjectOK, 0);
    draw();
  }
  std::vector<LineScrRecord> segments;
};

TEST_F(MoveSignalScenario, OnlyTheMiddleSegmentBetweenTwoGatesMoves) {
  drawExampleSignal();
  // Right from A's output, down, right into B's input.
  ASSERT_EQ(segments.size(), 3u);
  ASSERT_EQ(segments[1].X1, 3585);
  const struct {
    double x, y;
    std::int16_t row;  // in the selected line
    std::int16_t drag;
    int pointer;
  } cases[] = {{2500, 1300, 1, 0, platform::kPointerDefault},  // on A's connector
               {3570, 1700, 2, -1, platform::kPointerSizeWE},
               {3800, 2150, 3, 0, platform::kPointerDefault}};  // on B's connector
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    press(c.x, c.y);
    EXPECT_EQ(Tp_SelLineScr_cur, 3);
    EXPECT_EQ(globSelSegmentRow, c.row);
    EXPECT_EQ(globMoveSigDrag, c.drag);
    EXPECT_EQ(ge().picHW.mousePointer(), c.pointer);
    release(c.x, c.y);
  }
  // The middle segment stays 100 twips from both connectors; the other axis keeps the canvas.
  press(3600, 1700);
  EXPECT_EQ(globMoveSigXmin, 1990);
  EXPECT_EQ(globMoveSigXmax, 3890);
  EXPECT_EQ(globMoveSigYmin, 250);
  EXPECT_EQ(globMoveSigYmax, 22160);
  EXPECT_EQ(globMoveSigPrevRow, 1);
  EXPECT_EQ(globMoveSigNextRow, 3);
  EXPECT_EQ(Tp_MoveSigLL_cur, 0);
  release(3600, 1700);
}

TEST_F(MoveSignalScenario, APressJustBesideEverySegmentGrabsNothing) {
  drawExampleSignal();
  for (const LineScrRecord& s : segments) {
    const bool vertical = s.X1 == s.X2;
    const double x = (s.X1 + s.X2) / 2.0 + (vertical ? 40 : 0);
    const double y = (s.Y1 + s.Y2) / 2.0 + (vertical ? 0 : 40);
    SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
    press(x, y);
    EXPECT_EQ(globSelLineScrIDX, -1);
    EXPECT_EQ(globSelLineTip, "    ");
    EXPECT_EQ(ge().picHW.mousePointer(), platform::kPointerDefault);
    release(x, y);
  }
}

TEST_F(MoveSignalScenario, TheRightButtonShowsTheSignalMenuAndArmsNoMove) {
  drawExampleSignal();
  platform::input().pressAt(ge().picHW, 3570, 1700, platform::kRightButton);
  EXPECT_EQ(globSelSegmentRow, 2);
  EXPECT_EQ(globMoveSigDrag, 0);
  EXPECT_EQ(globMoveSigStretch, 0);
  EXPECT_EQ(globMoveSigEndDots, 0);
}

// "Compact Signal Line" from the signal pop-up of a right press in the Move Signal mode.
TEST_F(MoveSignalScenario, CompactSignalLineFromThePopUpDropsTheKnee) {
  drawExampleSignal();
  const std::int32_t knee = line(signal("K", 1), "5000,5000,,1000,,,,1000,", ",,6,,,6,,,6,");
  draw();
  globProjectChanged = 0;
  backend->chooseNextPopupItem("mnu_PM_Signal_CompactSignalLine");
  platform::input().clickAt(ge().picHW, 5000, 5500, platform::kRightButton);
  EXPECT_EQ(T_Line[knee].Putanja, "5000,5000,,2000,");
  EXPECT_EQ(rowsOf(knee).size(), 1u);
  EXPECT_EQ(globProjectChanged, -1);
  EXPECT_EQ(Tp_SelLineScr_cur, 0);
  EXPECT_EQ(globMoveSigDrag, 0);
}

// A bent line whose middle segment carries a branch and a state label, dragged right, back left
// past the branch's far end and right again: the line stays joined, the branch's start and dot
// follow, and the saved project shows the line as it was let go.
TEST_F(MoveSignalScenario, ADraggedSegmentWithItsBranchIsSavedAsShown) {
  const std::int32_t s = signal("DATA", 4);
  // Right to (3500, 1500), down to (3500, 4000), right to (6500, 4000).
  const std::int32_t bent = line(s, "1500,1500,2000,,,2500,3000,,", ",,1,,,1,,,1,");
  const std::int32_t branch = line(s, "3500,2500,2000,,", ",,1,", 0, "L");
  ASSERT_TRUE(T_LineSS_Insert(bent, 1, 0, 3700, 2000, 2));
  ASSERT_TRUE(T_LineSS_Insert(bent, 1, 0, 4000, 4200, 3));
  draw();
  Taster_GraphEditor_mnu_PM_Canvas_EditMode("MoveSignal");
  press(3510, 2000);
  ASSERT_EQ(globMoveSigDrag, -1);
  ASSERT_EQ(Tp_MoveSigLL_cur, 1);
  for (const double x : {3800.0, 4600.0, 2500.0, 5200.4}) moveTo(x, 2000);
  EXPECT_EQ(T_Line[bent].Putanja, "1500,1500,2000,,,2500,3000,,");  // until the release
  release(5200, 2000);
  EXPECT_EQ(globMoveSigDrag, 0);
  EXPECT_EQ(T_Line[bent].Putanja, "1500,1500,3700,,,2500,1300,,");
  EXPECT_EQ(T_Line[branch].Putanja, "5200,2500,300,,");
  const std::vector<std::string> before = shown();
  saveAndReopen();
  EXPECT_EQ(shown(), before);
}

// A slanted middle segment moves by the pointer's movement; the ends of its neighbours go with
// it, so the line stays joined on the screen and in the saved project.
TEST_F(MoveSignalScenario, ADraggedSlantedSegmentKeepsItsLineJoinedWhenReopened) {
  const std::int32_t s = signal("SLANT", 1);
  // Right to (3000, 1000), slanted to (4000, 2000), right to (6000, 2000).
  const std::int32_t l = line(s, "1000,1000,2000,,1000,1000,2000,,", ",,1,,,1,,,1,");
  draw();
  Taster_GraphEditor_mnu_PM_Canvas_EditMode("MoveSignal");
  press(3500, 1500);
  ASSERT_EQ(globSelLineTip, "KOSA");
  for (const double y : {1700.0, 1900.0, 2100.0}) moveTo(3500 + (y - 1500) / 2, y);
  release(3800, 2100);
  EXPECT_EQ(T_Line[l].Putanja, "1000,1000,2300,600,1000,1000,1700,-600,");
  const std::vector<std::string> before = shown();
  saveAndReopen();
  EXPECT_EQ(shown(), before);
}

}  // namespace
}  // namespace kel::testing
