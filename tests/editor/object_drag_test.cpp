// Dragging an object and dropping it: the grid, the margins, what follows the object, and the
// refusals. The press that starts a drag is simulated as the picture's press handler does it:
// the press point and the picture's place are recorded, then the picture's drag begins.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "design/line_geometry.h"
#include "editor/object_drag.h"
#include "files/project_reader.h"
#include "platform/input.h"
#include "render/selection_frames.h"
#include "tests/render/screen_fixture.h"

namespace kel {
namespace {

using platform::input;

class ObjectDrag : public testing::ShownScreen {
 protected:
  // Starts a drag of picture `slot` pressed at (x, y) in its own coordinates.
  void press(std::int16_t slot, double x, double y) {
    platform::Image& picture = window->imgObject[slot];
    globSelObjImageIDX = slot;
    globDragStartX = static_cast<float>(x);
    globDragStartY = static_cast<float>(y);
    globDragStartLeft = static_cast<float>(picture.left());
    globDragStartTop = static_cast<float>(picture.top());
    input().pressAt(picture, x, y);
    window->ObjMoveDragOn = -1;
    picture.drag(1);
  }
  // Releases the pointer at canvas point (x, y): the control under it gets the drop.
  void releaseOnCanvas(double x, double y) { input().releaseAt(window->picHW, x, y); }
  const ScrObjRecord& placementOf(std::int16_t slot) {
    for (std::int32_t row = 1; row <= Ti_ScrObj.cur; ++row) {
      if (Ti_ScrObj[row].VEntry == -1 && Ti_ScrObj[row].ImageIDX == slot) return Ti_ScrObj[row];
    }
    static ScrObjRecord none;
    return none;
  }
  void SetUp() override {
    ShownScreen::SetUp();
    globEditorMode = "MoveObject";
  }
};

struct DropCase {
  const char* name;
  std::int32_t left, top;  // where the picture stands
  double dx, dy;           // how far the pointer moves
  std::int32_t wantLeft, wantTop;
};

class ObjectDropGrid : public ObjectDrag, public ::testing::WithParamInterface<DropCase> {};

TEST_P(ObjectDropGrid, SnapsToTheGridInsideTheMargins) {
  const DropCase& c = GetParam();
  object(106, 1, c.left, c.top);
  restore();
  globProjectChanged = 0;
  press(1, 100, 100);
  // The picture stays under the pointer for a short move: the drop lands on the picture itself.
  releaseOnCanvas(c.left + 100 + c.dx, c.top + 100 + c.dy);
  EXPECT_EQ(window->imgObject[1].left(), c.wantLeft);
  EXPECT_EQ(window->imgObject[1].top(), c.wantTop);
  EXPECT_EQ(placementOf(1).Left, c.wantLeft);
  EXPECT_EQ(placementOf(1).Top, c.wantTop);
  EXPECT_EQ(globProjectChanged, -1);
  EXPECT_EQ(window->ObjMoveDragOn, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Drops, ObjectDropGrid,
    ::testing::Values(DropCase{"OneTwipRightOfTheLeftMargin", 500, 555, 1, 0, 500, 555},
                      DropCase{"TwentyLowerStays", 900, 555, 0, 20, 900, 555},
                      DropCase{"FortyLowerSnapsDown", 900, 555, 0, 40, 900, 600},
                      DropCase{"LeftAndUpMeetsTheMinimum", 600, 600, -300, -300, 500, 500},
                      DropCase{"OffGridStartLandsOnTheGrid", 1003, 1007, 200, 200, 1170, 1185}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ObjectDrag, TheRightAndBottomMarginsWin) {
  // A picture as wide as the widest library picture goes no further than the canvas allows.
  std::int16_t wide = 0;
  for (std::int16_t t = 1; t < 4096; ++t) {
    if (VelicineSlika[t][2] > (wide ? VelicineSlika[wide][2] : 0)) wide = t;
  }
  ASSERT_GT(wide, 0);
  object(wide, 1, 20000, 15000);
  restore();
  const double width = window->imgObject[1].width();
  const double height = window->imgObject[1].height();
  // Scrolled to the lower right corner, so that the pointer can get there.
  platform::PictureBox& view = window->picCanvas[0];
  window->picHW.move(view.width() - window->picHW.width(), view.height() - window->picHW.height());
  press(1, 10, 10);
  releaseOnCanvas(31000, 22000);
  EXPECT_EQ(window->imgObject[1].left(), 31500 - 80 - 500 - width);
  EXPECT_EQ(window->imgObject[1].top(), 22500 - globCanvasMarginBottom - 500 - height);
}

TEST_F(ObjectDrag, ADropOnAnotherPictureMovesOnlyTheDraggedOne) {
  object(106, 1, 900, 555);
  object(106, 2, 4500, 3030);
  restore();
  press(1, 100, 100);
  // Released over picture 2, 300 twips into it: the same place as a drop on the canvas there.
  releaseOnCanvas(4800, 3330);
  EXPECT_EQ(window->imgObject[1].left(), 4680);
  EXPECT_EQ(window->imgObject[1].top(), 3210);
  EXPECT_EQ(window->imgObject[2].left(), 4500);
  EXPECT_EQ(placementOf(2).Left, 4500);
  // The selection's corner marks stand around the picture at its new place.
  ASSERT_TRUE(window->shpEdgeObjSelect.loaded(1));
  EXPECT_LT(window->shpEdgeObjSelect[1].left(), 4680);
  EXPECT_GT(window->shpEdgeObjSelect[1].left(), 4680 - 300);
}

TEST_F(ObjectDrag, ALinkedObjectStaysAndTheDropStillMarksTheProject) {
  ImEx_ImportProject(KEL_TEST_DATA_DIR "/showcase_counter.tln", "NonStartUp");
  if (Tp_Image_cur == 0) restore();
  std::int16_t slot = 0;  // any gate of the counter: all its connectors are linked
  for (std::int32_t r = 1; r <= Ti_ScrObj_cur && slot == 0; ++r) {
    const ScrObjRecord& placement = Ti_ScrObj[r];
    if (placement.VEntry == -1 && placement.ID_T_Scr == Screen_ID_show &&
        T_Object[placement.ID_T_Obj].ID_T_TObj != kTypeSubModule)
      slot = placement.ImageIDX;
  }
  ASSERT_GT(slot, 0);
  const double left = window->imgObject[slot].left();
  const std::int32_t stored = placementOf(slot).Left;
  globProjectChanged = 0;
  press(slot, 50, 50);
  releaseOnCanvas(left + 50 + 900, window->imgObject[slot].top() + 50);
  EXPECT_EQ(window->imgObject[slot].left(), left);
  EXPECT_EQ(placementOf(slot).Left, stored);
  EXPECT_EQ(globProjectChanged, -1);
}

TEST_F(ObjectDrag, OutsideTheMovingModesNothingMoves) {
  object(106, 1, 900, 555);
  restore();
  globEditorMode = "MoveSignal";
  press(1, 100, 100);
  releaseOnCanvas(3000, 3000);
  EXPECT_EQ(window->imgObject[1].left(), 900);
}

TEST_F(ObjectDrag, AnAbandonedLabelDropArmsTheTimerAndMovesNothing) {
  object(106, 1, 900, 555);
  restore();
  press(1, 100, 100);
  window->mMoveSelLabel_SigName = -1;
  releaseOnCanvas(1000, 655);  // on the picture itself
  EXPECT_EQ(window->imgObject[1].left(), 900);
  EXPECT_EQ(window->mMoveSelLabel_SigName, 0);
  EXPECT_EQ(fn_mMoveObject_MoveSelLabel(), 0);
  EXPECT_TRUE(window->TimerHold.enabled());
  EXPECT_EQ(globTimerHoldCode, 2);
}

TEST_F(ObjectDrag, APortModuleTakesItsPortsAlong) {
  ImEx_ImportProject(KEL_TEST_DATA_DIR "/showcase_counter.tln", "NonStartUp");
  if (Tp_Image_cur == 0) restore();
  std::int16_t slot = 0;
  std::int32_t row = 0;
  for (std::int32_t r = 1; r <= Ti_ScrObj_cur; ++r) {
    const ScrObjRecord& placement = Ti_ScrObj[r];
    if (placement.VEntry == -1 && placement.ID_T_Scr == Screen_ID_show &&
        T_Object[placement.ID_T_Obj].ID_T_TObj == kTypeSubModule) {
      slot = placement.ImageIDX;
      row = r;
    }
  }
  ASSERT_GT(slot, 0);
  ASSERT_EQ(T_Object[Ti_ScrObj[row].ID_T_Obj].Stanje_Out_ps, "1");
  // Free its ports, as if their lines had been deleted.
  struct Before {
    std::int16_t c;
    double labelLeft, labelTop, spotLeft, spotTop;
  };
  std::vector<Before> before;
  for (std::int32_t r = 1; r <= Tp_SpSMC_cur; ++r) {
    if (Tp_SpSMC[r].VEntry != -1 || Tp_SpSMC[r].ScrObj != row) continue;
    Tp_SpSMC[r].PZauzet = 0;
    const std::int16_t c = Tp_SpSMC[r].IDXlblSpSMConn;
    before.push_back({c, window->lblSpSMConn[c].left(), window->lblSpSMConn[c].top(),
                      window->shpSpSMConn[c].left(), window->shpSpSMConn[c].top()});
  }
  ASSERT_FALSE(before.empty());
  const double left = window->imgObject[slot].left();
  const double top = window->imgObject[slot].top();
  press(slot, 50, 50);
  releaseOnCanvas(left + 50 + 90, top + 50 + 45);
  // The picture lands on the grid; everything drawn with it moves by the same amounts.
  const double dx = 45 * std::floor((left + 90) / 45) - left;
  const double dy = 15 + 45 * std::floor((top + 45) / 45) - top;
  EXPECT_EQ(window->imgObject[slot].left(), left + dx);
  EXPECT_EQ(window->imgObject[slot].top(), top + dy);
  EXPECT_EQ(window->shpObject[slot].left(), left + dx);
  EXPECT_EQ(window->shpObject[slot].top(), top + dy);
  for (const Before& b : before) {
    EXPECT_EQ(window->lblSpSMConn[b.c].left(), b.labelLeft + dx) << b.c;
    EXPECT_EQ(window->lblSpSMConn[b.c].top(), b.labelTop + dy) << b.c;
    EXPECT_EQ(window->shpSpSMConn[b.c].left(), b.spotLeft + dx) << b.c;
    EXPECT_EQ(window->shpSpSMConn[b.c].top(), b.spotTop + dy) << b.c;
  }
}

TEST_F(ObjectDrag, ClearingEarlierPressesDropsLabelAndGroupState) {
  object(106, 1, 900, 555);
  restore();
  window->mMoveSelLabel_GP = -1;
  window->mMoveObject_MoveSelLabel = -1;
  globGroupSelectOn = -1;
  window->shpGrpObjSelect.setVisible(true);
  globAlignUndoWord = "Left";
  GasenjePrethodnihAkcijaDragDrop();
  EXPECT_EQ(window->mMoveObject_MoveSelLabel, 0);
  EXPECT_EQ(window->mMoveSelLabel_GP, 0);
  EXPECT_EQ(globGroupSelectOn, 0);
  EXPECT_FALSE(window->shpGrpObjSelect.visible());
  EXPECT_TRUE(globAlignUndoWord.empty());
}

}  // namespace
}  // namespace kel
