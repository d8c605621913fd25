// Free-style lines ended as a user ends them: a right double-click at a free point, a
// double-click on an existing line, or F9 at the last knee. The closing puts a screen port on the
// last knee and makes the signal through the knees; an end on a line then passes the connection
// rules (join, bind with a junction dot, merge, BUS member), and a refusal takes back exactly the
// new line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/editor_window_values.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "editor/hold_timer.h"
#include "platform/input.h"
#include "signals/new_signal_record.h"
#include "tests/app/line_end_fixture.h"

namespace kel::testing {
namespace {

class FreeStyleEnds : public LineEndScenario {
 protected:
  void canvas(double x, double y, int button = platform::kLeftButton) {
    platform::input().doubleClickAt(ge().picHW, x, y, button);
  }
  std::int16_t pictureOf(std::int32_t object) const {
    for (std::int32_t row = 1; row <= Tp_Image.cur; ++row)
      if (Tp_Image.isLive(row) && Ti_ScrObj[Tp_Image[row].ScrObj].ID_T_Obj == object)
        return static_cast<std::int16_t>(row);
    return 0;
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
