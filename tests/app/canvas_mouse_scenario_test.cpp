// The mouse on the canvas as a user drives it: the rubber band in every direction and its
// smallest size, the pop-up menus of a right press, grabbing a segment in Move Signal, the
// double-clicks of New Signal and Change Screen, the ruler labels that pass their events on, and
// the non-port spot lists rewritten after a segment move.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/type_codes.h"
#include "design/object_insert.h"
#include "editor/canvas_mouse.h"
#include "editor/editor_modes.h"
#include "editor/frm_ge.h"
#include "platform/input.h"
#include "platform/rounding.h"
#include "render/selection_frames.h"
#include "signals/move_signal_press.h"
#include "signals/new_signal_record.h"
#include "signals/screen_teardown.h"
#include "tests/app/canvas_scenario_fixture.h"

namespace kel::testing {
namespace {

using platform::input;

// Shared driver for the canvas tests below. Pointer calls go through the simulated input to picHW,
// so the window's own handlers run and the tests read the globals, records and controls those
// handlers leave behind. Coordinates are canvas twips. A test that needs lines or objects writes
// the records first, calls draw(), and only then sets the mode and moves the mouse.
class CanvasMouseScenario : public CanvasScenario {
 protected:
  FrmGE& ge() { return frmGE.get(); }
  // Switches the mode through the canvas menu's handler instead of assigning the mode word, so
  // whatever else that handler does on a mode change has also happened before the first press.
  void mode(const char* word) { Taster_GraphEditor_mnu_PM_Canvas_EditMode(word); }
  void press(double x, double y, int button = platform::kLeftButton) {
    input().pressAt(ge().picHW, x, y, button);
  }
  // Reports the left button as held, so the canvas handles the move as part of a drag and not as a
  // hovering pointer.
  void moveTo(double x, double y) { input().moveAt(ge().picHW, x, y, platform::kLeftButton); }
  void release(double x, double y, int button = platform::kLeftButton) {
    input().releaseAt(ge().picHW, x, y, button);
  }
  void doubleClick(double x, double y, int button = platform::kLeftButton) {
    input().doubleClickAt(ge().picHW, x, y, button);
  }
  // The knees of the line being drawn: kind and the top-left corner of the marker.
  static std::vector<std::string> knees() {
    // Only rows 1 to Tp_SSPoint_cur belong to the line being drawn, so an empty drawing gives an
    // empty list. A row reads like "V 2940,3940", the marker for a knee at (3000, 4000), whose
    // corner lies 60 twips left of and above the knee.
    std::vector<std::string> rows;
    for (std::int32_t k = 1; k <= Tp_SSPoint_cur; ++k)
      rows.push_back(Tp_SSPoint[k].Tip + " " + std::to_string(Tp_SSPoint[k].X) + "," +
                     std::to_string(Tp_SSPoint[k].Y));
    return rows;
  }
};

// ---- Rubber band ----

struct BandCase {
  const char* name;
  double toX, toY;  // the pointer's end, pressed at (5000, 5000)
  // The frame expected at the end: the smaller coordinate of press and pointer on each axis, and
  // the distance between them. A pointer at (6500, 4500) gives left 5000, top 4500, width 1500,
  // height 500.
  double left, top, width, height;
};

class RubberBand : public CanvasMouseScenario, public ::testing::WithParamInterface<BandCase> {};

// Drives one band through three pointer positions, so that its frame has to be worked out anew
// from the press point at each move. For DownRight the pointer goes to (4000, 3000), then (5500,
// 6000), then (6000, 7000); a frame that only ever grew would still start at 4000.
TEST_P(RubberBand, SpansThePressPointAndThePointer) {
  const BandCase& c = GetParam();
  mode("Select");
  press(5000, 5000);
  EXPECT_EQ(globGroupSelectOn, -1);
  EXPECT_EQ(globGroupSelectTracking, -1);
  EXPECT_TRUE(ge().shpGrpObjSelect.visible());
  // Past the press point the other way first: the frame must not keep that side.
  moveTo(2 * 5000 - c.toX, 2 * 5000 - c.toY);
  moveTo((5000 + c.toX) / 2, (5000 + c.toY) / 2);
  moveTo(c.toX, c.toY);
  const platform::Shape& band = ge().shpGrpObjSelect;
  EXPECT_EQ(band.left(), c.left);
  EXPECT_EQ(band.top(), c.top);
  EXPECT_EQ(band.width(), c.width);
  EXPECT_EQ(band.height(), c.height);
  release(c.toX, c.toY);
  EXPECT_EQ(globGroupSelectTracking, 0);
  EXPECT_TRUE(band.visible());  // large enough: stays until the next press
  // The next press starts a new band at its own point, so the width falls back to 0 even though
  // the old band was still shown.
  press(1000, 1000);
  EXPECT_EQ(band.width(), 0);
}

// The last argument turns the case name into the test's name. GoogleTest accepts only unique names
// of letters, digits and underscores there, so a new case needs a name of that form.
INSTANTIATE_TEST_SUITE_P(Directions, RubberBand,
                         ::testing::Values(BandCase{"DownRight", 6000, 7000, 5000, 5000, 1000,
                                                    2000},
                                           BandCase{"UpLeft", 4000, 3000, 4000, 3000, 1000, 2000},
                                           BandCase{"UpRight", 6500, 4500, 5000, 4500, 1500, 500},
                                           BandCase{"DownLeft", 4800, 5200, 4800, 5000, 200, 200}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SmallBandCase {
  const char* name;
  double width, height;
  bool shown;
};

class SmallRubberBand : public CanvasMouseScenario,
                        public ::testing::WithParamInterface<SmallBandCase> {};

// The band goes only when both sides are under 140 twips: 139 by 139 is hidden, while 140 by 10
// stays because one long side is enough. A plain click is the 0 by 0 case.
TEST_P(SmallRubberBand, IsHiddenBelow140TwipsBothWays) {
  const SmallBandCase& c = GetParam();
  mode("MoveObject");
  press(3000, 3000);
  moveTo(3000 + c.width, 3000 + c.height);
  release(3000 + c.width, 3000 + c.height);
  EXPECT_EQ(ge().shpGrpObjSelect.visible(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SmallRubberBand,
                         ::testing::Values(SmallBandCase{"Both139", 139, 139, false},
                                           SmallBandCase{"Width140", 140, 10, true},
                                           SmallBandCase{"Height140", 10, 140, true},
                                           SmallBandCase{"Click", 0, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The picture's corner is put at (2000, 2000) and the band runs from (1500, 1500) to (2100, 2100),
// so it reaches just 100 twips past that corner. The placement is written before draw(), because
// the picture is placed from the record.
TEST_F(CanvasMouseScenario, RubberBandSelectsThePicturesItTouches) {
  BazaPodataka_Object_Insert(fn_BazaPodataka_Object_Insert_TipObjekta("K-AND2"));
  ASSERT_EQ(globObjectInsertOK, -1);
  Ti_ScrObj[Ti_ScrObj.LastIDX].Left = 2000;
  Ti_ScrObj[Ti_ScrObj.LastIDX].Top = 2000;
  draw();
  mode("Select");
  press(1500, 1500);
  moveTo(2100, 2100);
  release(2100, 2100);
  EXPECT_EQ(Tp_SelObj.live(), 1);
  EXPECT_TRUE(ge().shpEdgeObjSelect.loaded(1));
}

// ---- Right press ----

struct RightPressCase {
  const char* name;
  const char* mode;
  bool onSegment;
  std::int16_t drawingState;  // globNewSignalState at the press
  const char* menu;           // nullptr: none
};

class RightPress : public CanvasMouseScenario,
                   public ::testing::WithParamInterface<RightPressCase> {};

// Checks that the hit test runs whether or not a menu follows: the selected row is expected even
// in the cases where a signal is being drawn and no menu may open.
TEST_P(RightPress, ShowsTheSignalOrCanvasMenu) {
  const RightPressCase& c = GetParam();
  const std::int32_t s = signal("DATA", 4);
  line(s, "1000,1000,4000,,", ",,6,");
  draw();
  mode(c.mode);
  // Set after mode(), so the case's drawing state holds at the press whatever the mode switch left
  // there.
  globNewSignalState = c.drawingState;
  const std::size_t before = backend->popups().size();
  // The line lies at y 1000. A press at y 1020 is 20 twips away and hits it, while y 3000 is far
  // out of reach.
  press(c.onSegment ? 2000 : 2000, c.onSegment ? 1020 : 3000, platform::kRightButton);
  release(2000, 3000, platform::kRightButton);
  EXPECT_EQ(mHWx1, 2000);
  EXPECT_EQ(globSelLineScrIDX, c.onSegment ? 1 : -1);
  if (c.menu == nullptr) {
    EXPECT_EQ(backend->popups().size(), before);
  } else {
    ASSERT_EQ(backend->popups().size(), before + 1);
    // The backend records the menu without its window, so the prefix is put back before comparing
    // with the full id in the case.
    EXPECT_EQ(std::string("frmMDI.") + backend->popups().back().menu, c.menu);
    if (c.onSegment) {
      EXPECT_EQ(T_Signal_ID_LastSelect, s);
    }
  }
}

// In New Signal the drawing state decides: 0 opens the canvas menu, while 1, 2 and 99 suppress
// every menu, since there the right button belongs to the drawing.
INSTANTIATE_TEST_SUITE_P(
    Cases, RightPress,
    ::testing::Values(
        RightPressCase{"SelectOnSegment", "Select", true, 0, "frmMDI.mnu_PM_Signal"},
        RightPressCase{"SelectOnCanvas", "Select", false, 0, "frmMDI.mnu_PM_Canvas"},
        RightPressCase{"MoveSignalOnSegment", "MoveSignal", true, 0, "frmMDI.mnu_PM_Signal"},
        RightPressCase{"NewSignalOnCanvas", "NewSignal", false, 0, "frmMDI.mnu_PM_Canvas"},
        RightPressCase{"DrawingOnSegment", "NewSignal", true, 2, nullptr},
        RightPressCase{"DrawingOnCanvas", "NewSignal", false, 1, nullptr},
        RightPressCase{"JustFinished", "NewSignal", false, 99, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// The lines are 60 twips apart, so their catch zones overlap and the nearer one must win. At y
// 1029 the distances are 29 and 31, giving row 1; at 1030 both are 30 and the earlier row keeps
// the hit; at 1031 row 2 wins. At 1100 and 960 the nearest line is exactly 40 away, which is
// already a miss.
TEST_F(CanvasMouseScenario, HitTestTakesTheNearestSegmentCloserThan40Twips) {
  const std::int32_t s = signal("A", 1);
  line(s, "1000,1000,4000,,", ",,6,");  // horizontal at y 1000
  line(s, "1000,1060,4000,,", ",,6,");  // horizontal at y 1060
  draw();
  mode("DeleteObject");
  const struct {
    double y;
    std::int32_t row;
  } cases[] = {{1000, 1}, {1029, 1}, {1030, 1}, {1031, 2}, {1100, -1}, {960, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.y);
    press(2000, c.y);
    release(2000, c.y);
    EXPECT_EQ(globSelLineScrIDX, c.row);
    if (c.row > 0) {
      EXPECT_EQ(globSelLineTip, "HORI");
    }
  }
}

// ---- Move Signal ----

TEST_F(CanvasMouseScenario, MoveSignalGrabSetsTheResizePointerAndTheReleaseWritesBack) {
  const std::int32_t s = signal("A", 1);
  // Right 3000, down 2000: a horizontal then a vertical segment.
  line(s, "1000,1000,3000,,,2000,", ",,6,,,6,");
  draw();
  ASSERT_EQ(rowsOf(1).size(), 2u);
  mode("MoveSignal");
  // The second case starts from the path the first one wrote, so the order matters. Dragging the
  // horizontal segment to y 1210.6 puts it at 1211 and shortens the vertical one to 3000 - 1211 =
  // 1789. Dragging the vertical segment to x 4110.4 then makes the horizontal one 4110 - 1000 =
  // 3110 long. Each segment follows the pointer only across its own direction.
  const struct {
    double x, y;
    int pointer;
    const char* path;  // written back at the release
  } cases[] = {{2000, 1010, platform::kPointerSizeNS, "1000,1211,3000,,,1789,"},
               {4010, 2000, platform::kPointerSizeWE, "1000,1211,3110,,,1789,"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pointer);
    globProjectChanged = 0;
    press(c.x, c.y);
    EXPECT_EQ(globMoveSigDrag, -1);
    EXPECT_EQ(ge().picHW.mousePointer(), c.pointer);
    // The fractions tell the move from the release: the release comes at y + 200, yet the written
    // path holds 1211, the rounded y of this move, and not 1210.
    moveTo(c.x + 100.4, c.y + 200.6);
    EXPECT_EQ(globProjectChanged, -1);
    EXPECT_EQ(globDragX, static_cast<std::int32_t>(c.x) + 100);
    release(c.x + 100, c.y + 200);
    EXPECT_EQ(globMoveSigDrag, 0);
    EXPECT_EQ(ge().picHW.mousePointer(), platform::kPointerDefault);
    EXPECT_EQ(T_Line[1].Putanja, c.path);
  }
  // A press beside every segment grabs no segment: the drag stays armed with nothing to move, and
  // the pointer stays. (The point lies in the part of the canvas in view: further down the
  // canvas runs under the bottom panes.)
  press(2000, 2500);
  EXPECT_EQ(globSelLineScrIDX, -1);
  EXPECT_EQ(globMoveSigDrag, -1);
  EXPECT_EQ(ge().picHW.mousePointer(), platform::kPointerDefault);
}

struct SpotCase {
  const char* name;
  const char* before;
  // Counted from 0 in the comma-separated list. The offset that gets rewritten stands two fields
  // after it, so position 3 changes field 5.
  std::int32_t position;  // of the side field
  std::int32_t origin;
  const char* after;
};

class NonPortSpots : public CanvasMouseScenario, public ::testing::WithParamInterface<SpotCase> {};

// Calls the write-back directly, with the state a segment drag would have left. The new offset is
// the line's first point minus the origin: sides 1 and 3 use y, so 1500 - 1000 = 500, and side 2
// uses x, so 1000 - 400 = 600. Every other field must come back unchanged.
TEST_P(NonPortSpots, OnlyTheOffsetOfTheSpotChanges) {
  const SpotCase& c = GetParam();
  ASSERT_TRUE(T_Module_Insert("SUB", 1, 1, 0, 0, "", 0, 0, c.before));
  const std::int16_t module = T_Module.LastIDX;
  ASSERT_TRUE(T_Object_Insert("S1", 1, kTypeSubModule, 0, 0, "", "", "", module, 0, 0, "", "", 0));
  const std::int32_t s = signal("A", 1);
  line(s, "1000,1500,3000,,", ",,6,");  // first point (1000, 1500)
  draw();
  globSelLineScrIDX = rowsOf(1).front();
  // Only the middle slot names an object, the one that stands for the module; -1 in the other two
  // means there is nothing to rewrite. The three arrays are read together, so position and origin
  // sit in the same slot.
  mNPObj = {-1, T_Object.LastIDX, -1};
  mNPConnPos = {0, c.position, 0};
  mNPBase = {0, c.origin, 0};
  picHW_MouseUp_MoveSignal_NPMsave();
  // Turns any message box raised by the call into a test failure that shows its text.
  for (const auto& box : backend->boxes()) ADD_FAILURE() << box.text;
  EXPECT_EQ(T_Module[module].NonPortConn, c.after);
}

// The last two lists guard the parsing: an empty list must not gain fields, and a spot cut off
// after its side field is carried over as it stands.
INSTANTIATE_TEST_SUITE_P(
    Lists, NonPortSpots,
    ::testing::Values(SpotCase{"LeftSideTakesY", "1,7,100,3,8,200", 0, 1000, "1,7,500,3,8,200"},
                      SpotCase{"TopSideTakesX", "1,7,100,2,8,200", 3, 400, "1,7,100,2,8,600"},
                      SpotCase{"RightSideSecond", "2,7,1,3,8,2", 3, 1400, "2,7,1,3,8,100"},
                      SpotCase{"EmptyStaysEmpty", "", 0, 0, ""},
                      SpotCase{"IncompleteTailKept", "1,7,100,3", 0, 1000, "1,7,500,3"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Double-clicks ----

TEST_F(CanvasMouseScenario, ChangeScreenDoubleClickGoesUpOneScreen) {
  ASSERT_TRUE(T_Module_Insert("SUB", 1, 1, 0, 0, "", 0, 0, ""));
  const std::int16_t module = T_Module.LastIDX;
  ASSERT_TRUE(T_Screen_Insert("SUB", 1, module, 2, 0, 0, 0, 0));
  const std::int16_t screen = T_Screen.LastIDX;
  // The old screen is cleared while Screen_ID_show still names it; the ids change afterwards, and
  // the restore then draws the new screen.
  Restauracije_seme_clear_all(Screen_ID_show);
  Module_ID_show = module;
  Screen_ID_show = screen;
  Restauracija_seme(Screen_ID_show);
  mode("ChangeScreen");
  globProjectChanged = 0;
  doubleClick(3000, 3000);
  EXPECT_EQ(globProjectChanged, -1);
  EXPECT_EQ(Screen_ID_show, 1);
  EXPECT_EQ(Module_ID_show, 1);
  // On the top screen only the project is marked changed.
  globProjectChanged = 0;
  doubleClick(3000, 3000);
  EXPECT_EQ(globProjectChanged, -1);
  EXPECT_EQ(Screen_ID_show, 1);
}

TEST_F(CanvasMouseScenario, DoubleClickInSelectOnlyMarksTheProjectChanged) {
  mode("Select");
  globProjectChanged = 0;
  const std::int32_t objects = T_Object.live();
  doubleClick(3000, 3000);
  EXPECT_EQ(globProjectChanged, -1);
  EXPECT_EQ(T_Object.live(), objects);
  EXPECT_EQ(Tp_SSPoint_cur, 0);
}

// On free canvas the first double-click has to create its own source, so the test follows that
// port through the source globals, the object record, the picture and the placement, which must
// all agree on the same spot.
TEST_F(CanvasMouseScenario, NewSignalFirstDoubleClickMakesAHiddenStartPortOnTheKnee) {
  mode("NewSignal");
  doubleClick(3000, 4000);
  EXPECT_EQ(globNewSignalState, 2);
  EXPECT_EQ(globNewSignalFirstPoint, 1);
  EXPECT_EQ(knees(), (std::vector<std::string>{"V 2940,3940"}));
  EXPECT_EQ(gFreeSource, -1);
  ASSERT_GT(gObjIDXSource, 0);
  EXPECT_EQ(T_Object[gObjIDXSource].ID_T_TObj, kTypeScreenStartPort);
  EXPECT_EQ(gObjTipSource, kTypeScreenStartPort);
  EXPECT_EQ(gTipConnSource, "O");
  EXPECT_EQ(gConnSource, 1);
  EXPECT_EQ(gXSource, 3000);
  EXPECT_EQ(gYSource, 4000);
  // The port's first connector lies on the knee; the port hides under "Hide 'ScreenPort'".
  const platform::Image& port = ge().imgObject[gFirstImage];
  EXPECT_FALSE(port.visible());
  const ConnexionRecord& first = T_Connexion[T_TypeObj[kTypeScreenStartPort].ID_T_Connexion_od];
  // Connector coordinates are percentages of the picture's size, hence the factor 0.01. Half a
  // twip is allowed for rounding the picture's place.
  EXPECT_NEAR(port.left() + first.X * 0.01 * port.width(), 3000, 0.5);
  EXPECT_NEAR(port.top() + first.Y * 0.01 * port.height(), 4000, 0.5);
  const ScrObjRecord& place = Ti_ScrObj[Tp_Image[gFirstImage].ScrObj];
  EXPECT_EQ(place.Left, roundHalfEven(port.left()));
  EXPECT_EQ(gBoxSource.Width, roundHalfEven(port.width()));
  EXPECT_EQ(globSelObjImageIDX, gFirstImage);
}

struct NextPointCase {
  const char* name;
  int button;
  bool onLine;
  bool closes;
};

class NewSignalNextPoint : public CanvasMouseScenario,
                           public ::testing::WithParamInterface<NextPointCase> {};

// The second double-click at y 4510 is 10 twips from the line at 4500 and so lands on it; y 3500
// is free canvas. A left double-click there only adds a second knee and the drawing goes on in
// state 2.
TEST_P(NewSignalNextPoint, ClosesOnALineOrWithTheRightButton) {
  const NextPointCase& c = GetParam();
  const std::int32_t s = signal("B", 1);
  line(s, "1000,4500,4000,,", ",,6,");
  draw();
  mode("NewSignal");
  doubleClick(3000, 3000);
  ASSERT_EQ(globNewSignalState, 2);
  const std::int32_t lines = T_Line.live();
  doubleClick(2000, c.onLine ? 4510 : 3500, c.button);
  // A closed line is made at once: one more line, and the drawing finished.
  EXPECT_EQ(T_Line.live(), c.closes ? lines + 1 : lines);
  EXPECT_EQ(globNewSignalState, c.closes ? 99 : 2);
  if (!c.closes) {
    ASSERT_EQ(Tp_SSPoint_cur, 2);
    EXPECT_EQ(Tp_SSPoint[2].Tip, "V");
  }
  if (c.onLine) {
    // Ending on an existing line joins its signal: the newly made line carries signal "B" and no
    // signal of its own.
    EXPECT_EQ(T_Line[T_Line_LastIDX].ID_T_Sig, s);
    EXPECT_EQ(gHitLineTipDestination, "HORI");
  } else {
    EXPECT_EQ(gFreeDestination, -1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NewSignalNextPoint,
    ::testing::Values(NextPointCase{"LeftOnFreePoint", platform::kLeftButton, false, false},
                      NextPointCase{"RightOnFreePoint", platform::kRightButton, false, true},
                      NextPointCase{"LeftOnLine", platform::kLeftButton, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CanvasMouseScenario, PressAfterAFinishedSignalRemovesItsKnees) {
  // The refresh of the new signal finds nothing to simulate; its message raises no alert here,
  // so the hold timer keeps the new signal's code.
  mnu_View_MsgAlert.setChecked(false);
  mode("NewSignal");
  doubleClick(3000, 3000);
  doubleClick(5000, 3000, platform::kRightButton);
  ASSERT_EQ(globNewSignalState, 99);
  // The timer and the knee marker are checked here first, because the checks that they are gone
  // after the press would otherwise pass even if they had never existed.
  ASSERT_TRUE(ge().TimerHold.running());
  EXPECT_TRUE(ge().shpSigPoint.loaded(1));
  press(1500, 1500);
  EXPECT_EQ(globNewSignalState, 0);
  EXPECT_FALSE(ge().shpSigPoint.loaded(1));
  EXPECT_FALSE(ge().TimerHold.running());
}

// ---- Ruler labels ----

TEST_F(CanvasMouseScenario, RulerLabelsPassTheirEventsAtTheCanvasPoint) {
  platform::Label& ruler = ge().lblRuler[1];  // placed by the window's load
  ruler.move(1000, 2000, 600, 200);
  ruler.setVisible(true);
  ruler.zOrder(0);
  mode("Select");
  input().pressAt(ruler, 10, 20);
  EXPECT_EQ(globCanvasPressX, 1010);
  EXPECT_EQ(mHWy1, 2020);
  input().moveAt(ruler, 410, 520, platform::kLeftButton);
  EXPECT_EQ(ge().shpGrpObjSelect.width(), 400);
  EXPECT_EQ(ge().shpGrpObjSelect.height(), 500);
  input().releaseAt(ruler, 410, 520);
  EXPECT_TRUE(ge().shpGrpObjSelect.visible());
}

// Both 600.5 and 701.5 go to the even neighbour, 600 and 702, where rounding half up would give
// 601. The move's point is not rounded for the band, so its width is 1600.5 - 600 = 1000.5.
TEST_F(CanvasMouseScenario, HandlersCalledAsProceduresRoundThePointHalfToEven) {
  mode("Select");
  picHW_MouseDown(platform::kLeftButton, 0, 600.5, 701.5);
  EXPECT_EQ(mHWx1, 600);
  EXPECT_EQ(mHWy1, 702);
  EXPECT_EQ(globCanvasPressX, 600);
  picHW_MouseMove(platform::kLeftButton, 0, 1600.5, 1702.5);
  picHW_MouseUp(platform::kLeftButton, 0, 1600.5, 1702.5);
  EXPECT_EQ(ge().shpGrpObjSelect.width(), 1000.5);
  EXPECT_TRUE(ge().shpGrpObjSelect.visible());
}

TEST_F(CanvasMouseScenario, RulerDropPassesTheDraggedObjectOnAtTheCanvasPoint) {
  BazaPodataka_Object_Insert(fn_BazaPodataka_Object_Insert_TipObjekta("K-AND2"));
  ASSERT_EQ(globObjectInsertOK, -1);
  // Held by reference, so the checks after each drop read what the drop wrote into the record.
  ScrObjRecord& placement = Ti_ScrObj[Ti_ScrObj.LastIDX];
  placement.Left = 5000;
  placement.Top = 5000;
  draw();
  const std::int16_t picture = placement.ImageIDX;
  platform::Label& ruler = ge().lblRuler[1];  // placed by the window's load
  ruler.move(1000, 2000, 600, 200);
  mode("MoveObject");
  // No drag flag: only the project is marked changed.
  globProjectChanged = 0;
  lblRuler_DragDrop(1, ruler, 100, 100);
  EXPECT_EQ(globProjectChanged, -1);
  EXPECT_EQ(placement.Left, 5000);
  // An object drag: the object lands near the canvas point under the ruler.
  globSelObjImageIDX = picture;
  ge().ObjMoveDragOn = -1;
  lblRuler_DragDrop(1, ruler, 100, 100);
  EXPECT_LT(std::abs(placement.Left - 1100), 100);
  EXPECT_LT(std::abs(placement.Top - 2100), 100);
}

}  // namespace
}  // namespace kel::testing
