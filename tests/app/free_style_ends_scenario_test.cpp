// Free-style lines ended as a user ends them: a right double-click at a free point, a
// double-click on an existing line, or F9 at the last knee. The closing puts a screen port on the
// last knee and makes the signal through the knees; an end on a line then passes the connection
// rules (join, bind with a junction dot, merge, BUS member), and a refusal takes back exactly the
// new line.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/frm_mdi.h"
#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "editor/hold_timer.h"
#include "platform/input.h"
#include "render/screen_restore.h"
#include "signals/new_signal_record.h"
#include "signals/new_signal_undo.h"
#include "tests/app/line_end_fixture.h"

namespace kel::testing {
namespace {

class FreeStyleEnds : public LineEndScenario {
 protected:
  // The drawing recorded `joining` as its own line: Edit offers "Undo Signal Line" and takes it back.
  void undoSignalLineFromTheEditMenu(std::int32_t joining) {
    EXPECT_EQ(globUndoKind, 3);
    EXPECT_EQ(globUndoLineIDX, joining);
    backend->advance(500);
    frmMDI->mnu_Edit.raiseMenuClick();
    EXPECT_EQ(frmMDI->mnu_Edit_Undo.caption(), "Undo Signal Line");
    EXPECT_TRUE(frmMDI->mnu_Edit_Undo.enabled());
    platform::input().clickMenu(frmMDI->mnu_Edit_Undo);
    EXPECT_FALSE(T_Line.isLive(joining));
  }
  void canvas(double x, double y, int button = platform::kLeftButton) {
    platform::input().doubleClickAt(ge().picHW, x, y, button);
  }
  std::int16_t pictureOf(std::int32_t object) const {
    return static_cast<std::int16_t>(pictureOfObject(object));
  }
  std::string kinds() const {
    return T_Line[T_Line_LastIDX].Tip_od + T_Line[T_Line_LastIDX].Tip_do;
  }
  static int dotsOf(std::int32_t line) {
    int dots = 0;
    for (std::int32_t row : rowsOf(line))
      dots += (Tp_LineScr[row].sc1 != 0) + (Tp_LineScr[row].sc2 != 0);
    return dots;
  }
};

TEST_F(FreeStyleEnds, ARightDoubleClickEndsTheLineOnThePressedPoint) {
  const std::int32_t signals = T_Signal.live();
  canvas(3000, 5000);
  canvas(5000, 5000);
  canvas(5000, 6000, platform::kRightButton);
  ASSERT_EQ(T_Signal.live(), signals + 1) << globLogMisc;
  EXPECT_EQ(kinds(), "VV");
  EXPECT_EQ(NewSignalScenario::route(),
            (std::vector<std::string>{"3000,4995", "4995,4995", "4995,6000"}));
  EXPECT_EQ(globUndoKind, 2);
}

TEST_F(FreeStyleEnds, F9EndsTheLineAtItsLastKnee) {
  const std::int32_t signals = T_Signal.live();
  canvas(3000, 5000);
  canvas(5000, 5000);
  canvas(5000, 6000);
  platform::input().key(ge(), platform::kKeyF9, 0);
  ASSERT_EQ(T_Signal.live(), signals + 1) << globLogMisc;
  EXPECT_EQ(NewSignalScenario::route(),
            (std::vector<std::string>{"3000,4995", "4995,4995", "4995,6000"}));
}

TEST_F(FreeStyleEnds, F9AfterTheFirstPointCancelsAndDeletesTheStartPort) {
  const std::int32_t objects = T_Object.live();
  canvas(3000, 5000);
  ASSERT_EQ(T_Object.live(), objects + 1);
  platform::input().key(ge(), platform::kKeyF9, 0);
  EXPECT_EQ(T_Object.live(), objects);
  EXPECT_EQ(Tp_SSPoint_cur, 0);
  EXPECT_EQ(globNewSignalState, 0);
  EXPECT_FALSE(ge().shpSigPoint.loaded(1));
}

TEST_F(FreeStyleEnds, NoRoomForTheEndPortGivesTheDrawingUp) {
  const std::int32_t objects = T_Object.live(), signals = T_Signal.live();
  canvas(3000, 5000);
  canvas(5000, 5000);
  globLogMisc.clear();
  const auto links = Ti_ObjSig.cur;
  const auto freeLinks = Ti_ObjSig.FreeCnt;
  Ti_ObjSig.cur = Ti_ObjSig.capacity();
  Ti_ObjSig.FreeCnt = 0;
  canvas(5000, 6000, platform::kRightButton);
  Ti_ObjSig.cur = links;
  Ti_ObjSig.FreeCnt = freeLinks;
  EXPECT_NE(globLogMisc.find("Message=305:0.1"), std::string::npos) << globLogMisc;
  // No other object was taken as the port: the start port went, and nothing was made.
  EXPECT_EQ(T_Object.live(), objects);
  EXPECT_EQ(T_Signal.live(), signals);
  EXPECT_EQ(Tp_SSPoint_cur, 0);
  EXPECT_EQ(globNewSignalState, 0);
}

// The take-back of a drawing removes what that drawing made, whatever was inserted since: a line
// from the tri-state's output onto the BUS line made a BUS member in place of its own signal;
// after a signal and a line inserted by another operation, the take-back removes the member, the
// line and the tri-state's link, and leaves the later records.
TEST_F(FreeStyleEnds, ATakeBackRemovesWhatItsDrawingMadeAndNothingInsertedLater) {
  globLogMisc.clear();
  doubleClick(pictureOf(tri), 880, 300);
  canvas(10000, lineY[On::Bus]);
  ASSERT_EQ(globLogMisc.find("Message=5"), std::string::npos) << globLogMisc;
  const std::int32_t madeLine = T_Line_LastIDX;
  const std::int32_t madeMember = T_Line[madeLine].ConnBUS;
  ASSERT_GT(madeMember, 0);
  ASSERT_NE(madeMember, member);
  ASSERT_EQ(T_Signal[madeMember].TipSignala, sig[On::Bus]);
  ASSERT_EQ(linkOf(tri, 3), madeMember);

  const std::int32_t later = signal("LATER", 1);
  const std::int32_t laterLine = line(later, "3000,9000,500,,", ",,6,");
  NewSignal_UnDo_LastLineSignal();
  EXPECT_TRUE(T_Signal.isLive(later));
  EXPECT_TRUE(T_Line.isLive(laterLine));
  EXPECT_FALSE(T_Signal.isLive(madeMember));
  EXPECT_FALSE(T_Line.isLive(madeLine));
  EXPECT_EQ(linkOf(tri, 3), 0);
  EXPECT_TRUE(T_Signal.isLive(sig[On::Bus]));
  EXPECT_TRUE(T_Signal.isLive(member));
}

// ---- Ends on lines, each family of the rules from both ends ----

struct OnLineCase {
  const char* name;
  End startAt;     // an object end, or Free for a start on `startOn` / at a free point
  On startOn;      // the line the drawing starts on (None: a free point or the object)
  On endOn;        // the line it ends on (None: a right double-click at a free point)
  On joined;       // the signal the new line carries (None: either of a merged pair)
  bool memberTap;  // the new line carries the BUS member
  int dots;        // junction dots of the new line
};

const OnLineCase kOnLineCases[] = {
    {"FreePointToALineJoins", End::Free, On::None, On::U2, On::U2, false, 1},
    {"LineToAFreePointJoins", End::Free, On::U2, On::None, On::U2, false, 1},
    {"OutputToALineBinds", End::AndOut, On::None, On::U2, On::U2, false, 1},
    {"InputToADrivenLineBinds", End::AndIn, On::None, On::D2, On::D2, false, 1},
    {"LineToALineMerges", End::Free, On::U2, On::D2, On::None, false, 2},
    {"DrivenLineToALineMerges", End::Free, On::D2, On::U2, On::None, false, 2},
    {"FreePointToATapTakesTheMember", End::Free, On::None, On::Tap, On::Bus, true, 1},
    {"TapToAFreePointTakesTheMember", End::Free, On::Tap, On::None, On::Bus, true, 1},
};

class EndOnLine : public FreeStyleEnds, public ::testing::WithParamInterface<OnLineCase> {};

TEST_P(EndOnLine, PassesTheRules) {
  const OnLineCase& c = GetParam();
  globLogMisc.clear();
  const std::int32_t lines = T_Line.live();
  if (c.startAt == End::AndOut || c.startAt == End::AndIn)
    doubleClick(pictureOf(gate), c.startAt == End::AndOut ? 880 : 20, 300);
  else
    canvas(c.startOn == On::None ? 5000 : 9000, c.startOn == On::None ? 5800 : lineY[c.startOn]);
  if (c.endOn == On::None)
    canvas(6000, 5500, platform::kRightButton);
  else
    canvas(10000, lineY[c.endOn]);
  ASSERT_EQ(globLogMisc.find("Message=5"), std::string::npos) << globLogMisc;
  ASSERT_EQ(T_Line.live(), lines + 1);
  const LineRecord& made = T_Line[T_Line_LastIDX];
  if (c.joined != On::None) {
    EXPECT_EQ(made.ID_T_Sig, sig[c.joined]);
  }
  // Every line it touches carries its signal afterwards.
  for (On on : {c.startOn, c.endOn})
    if (on != On::None) {
      EXPECT_EQ(T_Line[lineOf[on]].ID_T_Sig, made.ID_T_Sig);
    }
  if (c.memberTap) {
    EXPECT_EQ(made.ConnBUS, member);
  }
  EXPECT_EQ(dotsOf(T_Line_LastIDX), c.dots);
  // The end on the line lies exactly on it.
  if (c.endOn != On::None) {
    EXPECT_EQ(made.Tip_od == "L" && made.Tip_do != "L" ? gYSource : gYDestination, lineY[c.endOn]);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, EndOnLine, ::testing::ValuesIn(kOnLineCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A tap drawn onto a BUS tap line shows its member's name beside the tap, and keeps it when the
// screen is drawn again from the records, as a tap read from a file does.
struct TapNameCase {
  const char* name;
  bool tapFirst;    // begun on the tap, else ended on it
  bool createName;  // "Create Signal Name" checked
};

const TapNameCase kTapNameCases[] = {
    {"FreePointToATap", false, true},
    {"TapToAFreePoint", true, true},
    {"WithoutCreateSignalName", false, false},
};

class TapName : public FreeStyleEnds, public ::testing::WithParamInterface<TapNameCase> {};

TEST_P(TapName, ShowsTheMemberBesideTheTap) {
  const TapNameCase& c = GetParam();
  mnu_Project_LSN_Create.setChecked(c.createName);
  const std::int32_t y = lineY[On::Tap];
  if (c.tapFirst) {
    canvas(9000, y);
    canvas(6000, 5500, platform::kRightButton);
  } else {
    canvas(5000, 5800);
    canvas(10000, y);
  }
  ASSERT_EQ(T_Line[T_Line_LastIDX].ConnBUS, member) << globLogMisc;
  const std::int32_t made = T_Line_LastIDX;
  for (bool reloaded : {false, true}) {
    if (reloaded) draw();
    bool atTap = false;
    for (std::int32_t row : rowsOf(made)) {
      const LineScrRecord& seg = Tp_LineScr[row];
      const platform::Label& label = ge().lblSigName[seg.IdxLineConn];
      if (!label.visible()) continue;
      EXPECT_EQ(label.caption(), "K");
      EXPECT_EQ(seg.LSNameTip, 1);
      if (seg.Y1 != y && seg.Y2 != y) continue;
      const std::int32_t endX = seg.Y1 == y ? seg.X1 : seg.X2;
      const double cx = label.left() + label.width() / 2, cy = label.top() + label.height() / 2;
      atTap = atTap || (std::abs(cx - endX) < 800 && std::abs(cy - y) < 800);
    }
    EXPECT_EQ(atTap, c.createName)
        << (reloaded ? "drawn again: " : "as made: ") << T_Line[made].LabSigNamePoz;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, TapName, ::testing::ValuesIn(kTapNameCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A line drawn between two lines of one signal adds a line and no signal: Edit offers to take
// back that line, and taking it back leaves the signal with its two lines.
class JoiningLine : public FreeStyleEnds, public ::testing::WithParamInterface<On> {};

TEST_P(JoiningLine, CanBeUndone) {
  const On on = GetParam();
  const std::int32_t signals = T_Signal.live(), lines = T_Line.live();
  canvas(9000, lineY[on]);  // a branch of the line up to a free point
  canvas(9000, 800, platform::kRightButton);
  ASSERT_EQ(T_Line.live(), lines + 1) << globLogMisc;
  const std::int32_t branch = T_Line_LastIDX;
  ASSERT_EQ(T_Line[branch].ID_T_Sig, sig[on]);
  backend->advance(500);
  const LineScrRecord* upright = nullptr;
  for (std::int32_t row : rowsOf(branch))
    if (Tp_LineScr[row].X1 == Tp_LineScr[row].X2) upright = &Tp_LineScr[row];
  ASSERT_NE(upright, nullptr);
  const double onBranchY = (upright->Y1 + upright->Y2) / 2.0;
  const double onBranchX = upright->X1;

  globLogMisc.clear();
  canvas(10000, lineY[on]);  // from the line to its branch
  canvas(onBranchX, onBranchY);
  ASSERT_EQ(globLogMisc.find("Message=5"), std::string::npos) << globLogMisc;
  ASSERT_EQ(T_Line.live(), lines + 2);
  ASSERT_EQ(T_Signal.live(), signals);
  const std::int32_t joining = T_Line_LastIDX;
  EXPECT_EQ(T_Line[joining].ID_T_Sig, sig[on]);
  undoSignalLineFromTheEditMenu(joining);
  EXPECT_TRUE(T_Line.isLive(branch));
  EXPECT_TRUE(T_Line.isLive(lineOf[on]));
  EXPECT_EQ(T_Signal.live(), signals);
}

INSTANTIATE_TEST_SUITE_P(Signals, JoiningLine, ::testing::Values(On::U1, On::D1, On::Bus),
                         [](const auto& info) {
                           if (info.param == On::U1) return "Undefined";
                           return info.param == On::D1 ? "Driven" : "Bus";
                         });

// One straight segment between two branches of one signal: the whole screen is drawn again before
// the undo record is stored, and Edit still offers to take back that segment's line.
TEST_F(FreeStyleEnds, AStraightLineBetweenTwoBranchesOfOneSignalCanBeUndone) {
  const std::int32_t signals = T_Signal.live(), lines = T_Line.live();
  std::vector<std::int32_t> branches;
  for (double x : {9000.0, 11000.0}) {
    canvas(x, lineY[On::U1]);
    canvas(x, 800, platform::kRightButton);
    ASSERT_EQ(T_Line[T_Line_LastIDX].ID_T_Sig, sig[On::U1]) << globLogMisc;
    branches.push_back(T_Line_LastIDX);
    backend->advance(500);
  }
  std::vector<double> xs;
  for (std::int32_t branch : branches)
    for (std::int32_t row : rowsOf(branch))
      if (Tp_LineScr[row].X1 == Tp_LineScr[row].X2) xs.push_back(Tp_LineScr[row].X1);
  ASSERT_EQ(xs.size(), 2u);
  globLogMisc.clear();
  canvas(xs[0], 1200);
  canvas(xs[1], 1200);
  ASSERT_EQ(globLogMisc.find("Message=5"), std::string::npos) << globLogMisc;
  ASSERT_EQ(T_Line.live(), lines + 3);
  ASSERT_EQ(T_Signal.live(), signals);
  const std::int32_t joining = T_Line_LastIDX;
  ASSERT_EQ(rowsOf(joining).size(), 1u);
  EXPECT_EQ(T_Line[joining].ID_T_Sig, sig[On::U1]);
  undoSignalLineFromTheEditMenu(joining);
  for (std::int32_t branch : branches) EXPECT_TRUE(T_Line.isLive(branch));
  EXPECT_TRUE(T_Line.isLive(lineOf[On::U1]));
  EXPECT_EQ(T_Signal.live(), signals);
}

TEST_F(FreeStyleEnds, ARefusedEndOnALineTakesBackExactlyTheNewLine) {
  const std::string before = preparedRecords();
  globLogMisc.clear();
  doubleClick(pictureOf(gate), 880, 300);  // an output onto a driven line
  canvas(10000, lineY[On::D1]);
  EXPECT_NE(globLogMisc.find("Message=520:"), std::string::npos) << globLogMisc;
  EXPECT_EQ(liveRecords(), before);
  EXPECT_EQ(globUndoKind, 0);
}

}  // namespace
}  // namespace kel::testing

// ---- Branches begun on a line or at a free point and routed to a connector ----

namespace kel::testing {
namespace {

// A branch double-clicked on a line (or at a free point) and then on a connector: it leaves at a
// right angle toward the connector and never runs back over itself.
struct BranchCase {
  const char* name;
  bool vertical;         // the line it starts on: vertical at X 3000, else horizontal at Y 3000
  bool free;             // a free start at `start` instead of on the line
  std::int32_t startAt;  // where along the line (or, free, X and Y alike) the start is pressed
  const char* object;
  std::int32_t left, top;  // the object's place
  double px, py;           // the press inside its picture: the connector taken
};

const BranchCase kBranchCases[] = {
    {"VerticalLineToAnInputRightBelow", true, false, 2500, "K-AND2", 3500, 5000, 20, 150},
    {"VerticalLineToAnInputRightAbove", true, false, 5500, "K-AND2", 3500, 1500, 20, 150},
    {"VerticalLineToAnInputFarRightBelow", true, false, 2500, "K-AND2", 5000, 5000, 20, 150},
    {"VerticalLineToAnOutputLeftBelow", true, false, 2500, "K-AND2", 1600, 4500, 880, 300},
    {"HorizontalLineToAnInputBelow", false, false, 2000, "K-AND2", 4000, 3500, 20, 150},
    {"HorizontalLineToAnInputAbove", false, false, 2000, "K-AND2", 4000, 1500, 20, 150},
    {"HorizontalLineToATopInputBelow", false, false, 2000, "S-REG", 4000, 3500, 450, 20},
    {"HorizontalLineToABottomOutputAbove", false, false, 6000, "S-REG", 2000, 2000, 450, 580},
    {"FreePointToAnInputRightBelow", true, true, 2500, "K-AND2", 3000, 5000, 20, 150},
};

class Branch : public NewSignalScenario, public ::testing::WithParamInterface<BranchCase> {};

TEST_P(Branch, LeavesAtARightAngleWithoutALoop) {
  const BranchCase& c = GetParam();
  const std::int32_t s = signal("N", 1);
  line(s, c.vertical ? "3000,1000,,5000," : "1000,3000,8000,,", ",,6,");
  const std::int16_t picture = place(c.object, c.left, c.top);
  Taster_GraphEditor_mnu_PM_Canvas_EditMode("NewSignal");
  const double along = c.startAt, across = 3000 + 15;  // pressed just beside the line
  if (c.free)
    platform::input().doubleClickAt(ge().picHW, c.startAt, c.startAt);
  else
    platform::input().doubleClickAt(ge().picHW, c.vertical ? across : along,
                                    c.vertical ? along : across);
  doubleClick(picture, c.px, c.py);
  ASSERT_EQ(T_Line.live(), 2) << globLogMisc;
  std::vector<std::pair<std::int32_t, std::int32_t>> runs;  // (dx, dy) of each segment
  std::vector<std::int32_t> rows = rowsOf(T_Line_LastIDX);
  for (std::int32_t row : rows)
    runs.emplace_back(Tp_LineScr[row].X2 - Tp_LineScr[row].X1,
                      Tp_LineScr[row].Y2 - Tp_LineScr[row].Y1);
  const std::string path = ::testing::PrintToString(runs);
  // No run goes back against an earlier run along the same axis.
  for (std::size_t i = 0; i < runs.size(); ++i)
    for (std::size_t j = i + 1; j < runs.size(); ++j) {
      EXPECT_GE(std::int64_t{runs[i].first} * runs[j].first, 0) << path;
      EXPECT_GE(std::int64_t{runs[i].second} * runs[j].second, 0) << path;
    }
  if (c.free) return;
  // The end on the line lies on it, and the segment there meets it at a right angle.
  const LineScrRecord& first = Tp_LineScr[rows.front()];
  const LineScrRecord& last = Tp_LineScr[rows.back()];
  const bool atStart = T_Line[T_Line_LastIDX].Tip_od == "L";
  const LineScrRecord& end = atStart ? first : last;
  const std::int32_t onX = atStart ? end.X1 : end.X2, onY = atStart ? end.Y1 : end.Y2;
  if (c.vertical) {
    EXPECT_EQ(onX, 3000) << path;
    EXPECT_EQ(end.Y1, end.Y2) << path;
  } else {
    EXPECT_EQ(onY, 3000) << path;
    EXPECT_EQ(end.X1, end.X2) << path;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Branch, ::testing::ValuesIn(kBranchCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kel::testing
