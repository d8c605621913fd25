// The mouse on object pictures and on a sub-module's labels, through the input dispatcher: what a
// press, a click and a double-click do in each editor mode and in the group state.

#include "editor/object_mouse.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "core/window_services.h"
#include "design/object_insert.h"
#include "editor/hold_timer.h"
#include "editor/label_editing.h"
#include "files/project_reader.h"
#include "platform/input.h"
#include "render/selection_frames.h"
#include "signals/new_signal_record.h"
#include "tests/render/screen_fixture.h"
#include "tests/simulation/circuit_builder.h"

namespace kel {
namespace {

using platform::input;
// The ordinary gate the tests place when its kind does not matter; object() and
// BazaPodataka_Object_Insert take the same type number.
constexpr std::int16_t kAnd2 = 106;

// Replaces the main window's popup slot by a recorder after the base set-up, so a right press
// leaves the menu's name in `popups` instead of opening a menu. The slot holds the fixture's
// address and must not be called once the test is over.
class ObjectMouse : public testing::ShownScreen {
 protected:
  void SetUp() override {
    ShownScreen::SetUp();
    windowServices().mainWindow.showPopupMenu = [this](const std::string& name, std::int16_t) {
      popups.push_back(name);
    };
  }
  platform::Image& picture(std::int16_t slot) { return window->imgObject[slot]; }
  std::vector<std::string> popups;
};

// Unlike the drag tests, which record the press by hand, this sends press, move and release
// through the dispatcher, so the press handler itself has to select the picture and start its
// drag.
TEST_F(ObjectMouse, AnObjectIsDraggedAndDroppedWithTheMouse) {
  object(kAnd2, 1, 900, 555);
  restore();
  globEditorMode = "MoveObject";
  globProjectChanged = 0;
  input().pressAt(picture(1), 100, 100);
  EXPECT_EQ(globSelObjImageIDX, 1);
  EXPECT_EQ(window->ObjMoveDragOn, -1);
  EXPECT_EQ(picture(1).mousePointer(), platform::kPointerSizeAll);
  EXPECT_TRUE(picture(1).dragging());
  input().moveAt(window->picHW, 2000, 1500, platform::kLeftButton);
  input().releaseAt(window->picHW, 3000, 2000);
  // The grab point is subtracted first and the integer division then drops the rest. Left: 3000 -
  // 100 = 2900, 2900 / 45 = 64, so 2880. Top: 1900 / 45 = 42, so 15 + 1890 = 1905.
  EXPECT_EQ(picture(1).left(), 45 * ((3000 - 100) / 45));
  EXPECT_EQ(picture(1).top(), 15 + 45 * ((2000 - 100) / 45));
  EXPECT_EQ(window->ObjMoveDragOn, 0);
  EXPECT_EQ(picture(1).mousePointer(), platform::kPointerDefault);
  EXPECT_EQ(globProjectChanged, -1);
}

TEST_F(ObjectMouse, ALinkedObjectIsSelectedButNotDragged) {
  ImEx_ImportProject(KEL_TEST_DATA_DIR "/showcase_counter.tln", "NonStartUp");
  // Draws the screen just when the import has left no picture rows; the search below needs
  // pictures to be there.
  if (Tp_Image_cur == 0) restore();
  std::int16_t slot = 0;
  // Takes the first live placement (VEntry of -1) on the shown screen that is not a sub-module; a
  // slot other than 0 ends the loop.
  for (std::int32_t r = 1; r <= Ti_ScrObj_cur && slot == 0; ++r) {
    if (Ti_ScrObj[r].VEntry == -1 && Ti_ScrObj[r].ID_T_Scr == Screen_ID_show &&
        T_Object[Ti_ScrObj[r].ID_T_Obj].ID_T_TObj != kTypeSubModule)
      slot = Ti_ScrObj[r].ImageIDX;
  }
  ASSERT_GT(slot, 0);
  globEditorMode = "MoveObject";
  input().pressAt(picture(slot), 50, 50);
  EXPECT_EQ(globSelObjImageIDX, slot);
  EXPECT_EQ(window->ObjMoveDragOn, 0);
  EXPECT_FALSE(picture(slot).dragging());
  input().releaseAt(picture(slot), 50, 50);
}

TEST_F(ObjectMouse, ARightPressOpensTheObjectMenuInEveryMode) {
  object(kAnd2, 1, 900, 555);
  restore();
  for (const char* mode : {"Select", "MoveObject", "DeleteObject", "NewSignal", "ChangeScreen"}) {
    globEditorMode = mode;
    // Emptied in each round, so that the comparison below proves one menu per click and not a sum
    // over the modes.
    popups.clear();
    input().clickAt(picture(1), 50, 50, platform::kRightButton);
    EXPECT_EQ(popups, std::vector<std::string>{"frmMDI.mnu_PM_Object"}) << mode;
    // The right button must not delete, even in "DeleteObject"; the modes after it in the list
    // still need the picture to press.
    EXPECT_EQ(T_Object.isLive(1), true) << mode;
    EXPECT_EQ(globEditLabelIDX, 1) << mode;
  }
}

// A click on a picture selects its object; in "NewSignal", where the object is a point of a signal,
// no selection frame stays behind.
TEST_F(ObjectMouse, AClickLeavesTheSelectionFrameButInNewSignal) {
  object(kAnd2, 1, 900, 555);
  restore();
  const struct {
    const char* mode;
    bool frameStays;
  } cases[] = {{"Select", true}, {"ChangeScreen", true}, {"NewSignal", false}};
  for (const auto& c : cases) {
    globEditorMode = c.mode;
    // Clears the frame of the round before. Without this the frame left by "ChangeScreen" would
    // still be loaded when "NewSignal" is checked.
    Sub_shpEdgeObjSelect(0, 0, 0, 0, 0, "DelAll", true);
    input().clickAt(picture(1), 50, 50);
    EXPECT_EQ(globSelObjImageIDX, 1) << c.mode;
    EXPECT_EQ(window->shpEdgeObjSelect.loaded(1), c.frameStays) << c.mode;
  }
}

TEST_F(ObjectMouse, ALeftPressInDeleteObjectDeletesTheObject) {
  BazaPodataka_Object_Insert(kAnd2);
  // The row number is noted before the press, since the object is looked up by it after its
  // deletion.
  const std::int32_t gate = T_Object_LastIDX;
  restore();
  globEditorMode = "DeleteObject";
  // Turned off so that the deletion does not wait for an answer.
  mnu_Project_DelObjConfirm.setChecked(false);
  // No release follows: the press alone has to delete the object.
  input().pressAt(picture(Ti_ScrObj[Ti_ScrObj_LastIDX].ImageIDX), 50, 50);
  EXPECT_NE(T_Object[gate].VEntry, -1);
}

TEST_F(ObjectMouse, APressInTheGroupStateTogglesAndSwallowsTheClick) {
  object(kAnd2, 1, 900, 555);
  object(kAnd2, 2, 3000, 555);
  restore();
  // The rectangle runs from (800, 500) to (3800, 1300), so the top left corners of both pictures,
  // (900, 555) and (3000, 555), lie inside. It has to stand before the grouping call, which takes
  // no arguments.
  window->shpGrpObjSelect.move(800, 500, 3000, 800);
  window->shpGrpObjSelect.setVisible(true);
  T_Object_GrupnoSelektovanje();
  globGroupSelectOn = -1;
  // Set to 0 so that a click that got through to the ordinary selection would show as 1 below.
  globSelObjImageIDX = 0;
  input().clickAt(picture(1), 50, 50);
  bool member = false;
  for (std::int32_t r = 1; r <= Tp_SelObj_cur; ++r) {
    // A live row naming picture 1 would mean it is still in the group; the press on a member has
    // to take it out.
    member = member || (Tp_SelObj[r].VEntry == -1 && Tp_SelObj[r].ImgIDX == 1);
  }
  EXPECT_FALSE(member);
  EXPECT_EQ(globSelObjImageIDX, 0);  // the click was swallowed
  // A right press on a member keeps the group and offers the alignment menu.
  input().clickAt(picture(2), 50, 50, platform::kRightButton);
  // The list is not cleared in this test, so a single entry also shows that the left click before
  // it opened no menu.
  EXPECT_EQ(popups, std::vector<std::string>{"frmMDI.mnu_PM_Special"});
  EXPECT_EQ(globAlignRefImageIDX, 2);
  EXPECT_TRUE(window->shpGrpObjSelect.visible());
}

// One double-click and its outcome. The test does not record commands: it works out `wanted` from
// what changed, "switched" from the parameter string and the other name from the shown screen.
struct DoubleClickCase {
  const char* name;
  const char* mode;
  std::int16_t type;
  bool linked;            // the generator's first link row holds a signal
  std::int16_t openMode;  // of the sub-module's own module
  const char* wanted;     // the command asked for, "" none
};

class ObjectDoubleClick : public ObjectMouse,
                          public ::testing::WithParamInterface<DoubleClickCase> {};

TEST_P(ObjectDoubleClick, AsksForTheCommandOfTheModeAndType) {
  const DoubleClickCase& c = GetParam();
  std::int32_t o = 0;
  if (c.type == kTypeSubModule) {
    ImEx_ImportProject(KEL_TEST_DATA_DIR "/showcase_counter.tln", "NonStartUp");
    if (Tp_Image_cur == 0) restore();
    for (std::int32_t r = 1; r <= Ti_ScrObj_cur; ++r) {
      if (Ti_ScrObj[r].VEntry == -1 && Ti_ScrObj[r].ID_T_Scr == Screen_ID_show &&
          T_Object[Ti_ScrObj[r].ID_T_Obj].ID_T_TObj == kTypeSubModule) {
        o = Ti_ScrObj[r].ID_T_Obj;
        window->imgObject.loaded(Ti_ScrObj[r].ImageIDX);
      }
    }
    ASSERT_GT(o, 0);
    // The object's Grupa is the number of the screen inside the sub-module, and that screen names
    // the module whose OpenMode decides on entry. Of the values tried, 0 lets the user in, 1 and 2
    // do not.
    T_Module[T_Screen[T_Object[o].Grupa].ID_T_Module].OpenMode = c.openMode;
  } else {
    BazaPodataka_Object_Insert(c.type);
    o = T_Object_LastIDX;
    // Linked before the screen is drawn, so that drawing and double-click find the same state.
    if (c.linked) circuit::drive(o, 1);
    restore();
  }
  // Both branches leave an object number, but the mouse needs a picture slot, so the placement
  // rows are searched for it.
  std::int16_t slot = 0;
  for (std::int32_t r = 1; r <= Ti_ScrObj_cur; ++r) {
    if (Ti_ScrObj[r].VEntry == -1 && Ti_ScrObj[r].ID_T_Obj == o) slot = Ti_ScrObj[r].ImageIDX;
  }
  globEditorMode = c.mode;
  const std::int16_t screenBefore = Screen_ID_show;
  // A copy, because the switch changes the object's own string.
  const std::string parametersBefore = T_Object[o].Stanje_In;
  input().doubleClickAt(picture(slot), 60, 40);
  std::string asked;
  // The generator switch turns the current value of the parameter string.
  if (T_Object[o].Stanje_In != parametersBefore) asked = "switched";
  // Entering a sub-module shows its screen at once.
  if (Screen_ID_show != screenBefore) {
    EXPECT_EQ(Screen_ID_show, T_Object[o].Grupa);
    asked = "Taster_Control_ChangeScreenINTO";
  }
  EXPECT_EQ(asked, c.wanted);
  // The picture is recorded in every case, also where the double-click has no further effect.
  EXPECT_EQ(globDblClickImageIDX, slot);
  // The press of the double-click recorded its point as the new signal's point.
  if (std::string(c.mode) == "NewSignal") {
    // The pointer's x in the picture's own coordinates, as passed to doubleClickAt.
    EXPECT_EQ(globDblClickX, 60);
    // Anything but the generator switch takes the object as the first point of a new signal.
    if (asked.empty()) {
      EXPECT_EQ(globNewSignalFirstPoint, 1);
      EXPECT_EQ(gFirstImage, slot);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ObjectDoubleClick,
    ::testing::Values(
        DoubleClickCase{"LinkedGeneratorSwitchesInSelect", "Select", kTypeGenerator, true, 0,
                        "switched"},
        DoubleClickCase{"LinkedGeneratorSwitchesInNewSignal", "NewSignal", kTypeGenerator, true, 0,
                        "switched"},
        DoubleClickCase{"FreeGeneratorTakesPartInANewSignal", "NewSignal", kTypeGenerator, false, 0,
                        ""},
        DoubleClickCase{"GateInNewSignalIsAPoint", "NewSignal", kAnd2, false, 0, ""},
        DoubleClickCase{"GateInMoveObjectDoesNothing", "MoveObject", kAnd2, false, 0, ""},
        DoubleClickCase{"OpenSubModuleIsEntered", "ChangeScreen", kTypeSubModule, false, 0,
                        "Taster_Control_ChangeScreenINTO"},
        DoubleClickCase{"ClosedSubModuleIsNot", "ChangeScreen", kTypeSubModule, false, 1, ""},
        DoubleClickCase{"LockedSubModuleIsNot", "ChangeScreen", kTypeSubModule, false, 2, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The name label shares its picture's index, while a port label has an index of its own, so a
// press on a port has to be led back to the picture.
TEST_F(ObjectMouse, LabelsOfASubModuleStandForItsPicture) {
  ImEx_ImportProject(KEL_TEST_DATA_DIR "/showcase_counter.tln", "NonStartUp");
  if (Tp_Image_cur == 0) restore();
  std::int16_t slot = 0;
  for (std::int32_t r = 1; r <= Ti_ScrObj_cur; ++r) {
    if (Ti_ScrObj[r].VEntry == -1 && Ti_ScrObj[r].ID_T_Scr == Screen_ID_show &&
        T_Object[Ti_ScrObj[r].ID_T_Obj].ID_T_TObj == kTypeSubModule)
      slot = Ti_ScrObj[r].ImageIDX;
  }
  ASSERT_GT(slot, 0);
  globEditorMode = "Select";
  globSelObjImageIDX = 0;
  input().clickAt(window->lblObject[slot], 20, 20);
  EXPECT_EQ(globSelObjImageIDX, slot);
  EXPECT_EQ(globEditLabelKind, "lblObject");
  std::int16_t port = 0;
  // Takes the first live port row without looking at its ScrObj; the check below therefore needs
  // that port to belong to the sub-module found above.
  for (std::int32_t r = 1; r <= Tp_SpSMC_cur && port == 0; ++r) {
    if (Tp_SpSMC[r].VEntry == -1) port = Tp_SpSMC[r].IDXlblSpSMConn;
  }
  ASSERT_GT(port, 0);
  // Reset, or the check after the press would pass on the value the name label's click left.
  globSelObjImageIDX = 0;
  input().pressAt(window->lblSpSMConn[port], 10, 10);
  EXPECT_EQ(globSelObjImageIDX, slot);
  EXPECT_EQ(globEditLabelKind, "lblSpSMConn");
  input().releaseAt(window->lblSpSMConn[port], 10, 10);
}

}  // namespace
}  // namespace kel
