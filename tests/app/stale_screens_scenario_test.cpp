// Screens that must follow what the user just did: the navigation miniature and the pointer
// read-out after File > New Project, the docked signal graph after a signal's Properties... OK,
// the corner marks of a group and the reselection after a deletion, and the stacking order of
// gates when an inversion circle is added or removed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "dialog/frm_dialog.h"
#include "editor/component_placement.h"
#include "editor/editor_modes.h"
#include "editor/frm_ge.h"
#include "platform/input.h"
#include "render/screen_restore.h"
#include "tests/app/canvas_scenario_fixture.h"

namespace kel::testing {
namespace {

using platform::input;

class StaleScreens : public CanvasScenario {
 protected:
  FrmGE& ge() { return *frmGE; }
  // Places a component of type `code` from the library at the next cascade position; its picture.
  std::int16_t place(std::int16_t code) {
    Taster_IzborKola_Click(std::to_string(code), "Indeks", 0, -1);
    backend->advance(80);
    return static_cast<std::int16_t>(Ti_ScrObj[Ti_ScrObj_LastIDX].ImageIDX);
  }
  // The loaded run-time elements of a control array.
  template <class Array>
  static std::vector<int> loaded(const Array& array) {
    std::vector<int> out;
    for (const int index : array.indexes())
      if (index > 0) out.push_back(index);
    return out;
  }
  // The rectangle of each loaded corner mark.
  struct Mark {
    double left, top;
    bool operator==(const Mark&) const = default;
  };
  std::vector<Mark> marks() {
    std::vector<Mark> out;
    for (const int index : loaded(ge().shpEdgeObjSelect))
      out.push_back({ge().shpEdgeObjSelect[index].left(), ge().shpEdgeObjSelect[index].top()});
    return out;
  }
  // The four marks that stand at the corners of picture `p`, in mark order.
  std::vector<Mark> cornersOf(std::int16_t p) {
    const platform::Image& image = ge().imgObject[p];
    const double w = ge().shpEdgeObjSelect[0].width();
    const double h = ge().shpEdgeObjSelect[0].height();
    const double l = image.left(), t = image.top(), r = l + image.width(), b = t + image.height();
    return {{l - w - 20, t - h - 20}, {r + 10, t - h - 20}, {l - w - 20, b + 10}, {r + 10, b + 10}};
  }
  // A drag of the rubber band on the empty canvas from (x1, y1) to (x2, y2).
  void rubberBand(double x1, double y1, double x2, double y2) {
    input().pressAt(ge().picHW, x1, y1);
    input().moveAt(ge().picHW, x2, y2, platform::kLeftButton);
    input().releaseAt(ge().picHW, x2, y2);
  }
};

// ---- File > New Project ----

TEST_F(StaleScreens, NewProjectEmptiesTheMiniatureAndResetsThePointerReadout) {
  openShowcase();
  ASSERT_FALSE(loaded(ge().shpNavObject).empty());
  input().moveAt(ge().picHW, 5000, 4000);
  ASSERT_EQ(ge().lblNavXY.caption(), "(5000,4000)");

  backend->answerNextBox(platform::kAnsNo);
  input().clickMenu(frmMDI->mnu_File_NewProject);
  ASSERT_EQ(globNewProjectOK, -1);

  EXPECT_TRUE(loaded(ge().shpNavObject).empty());
  EXPECT_EQ(ge().lblNavXY.caption(), "(0,0)");
}

// "1024x768 Frame" is an option of the session, checked at start: New Project keeps it, and the
// frame shows exactly while the item is checked.
TEST_F(StaleScreens, NewProjectKeepsThe1024x768FrameAsItsOptionSays) {
  for (const bool shown : {false, true}) {
    SCOPED_TRACE(shown);
    openShowcase();
    rightPressChoosing(ge().picHW, 3000, 6500, "mnu_PM_Canvas_EditMode_1024x768");
    ASSERT_EQ(mnu_PM_Canvas_EditMode_1024x768.checked(), shown);
    backend->answerNextBox(platform::kAnsNo);
    input().clickMenu(frmMDI->mnu_File_NewProject);
    EXPECT_EQ(mnu_PM_Canvas_EditMode_1024x768.checked(), shown);
    EXPECT_EQ(ge().shpMarginPicHW[1].visible(), shown);
  }
}

// ---- Signal graph after Properties... OK ----

// tests/data/counter_with_graph_lists.tln lists Q0 (line 1, right from (1860, 1888)) in the graph.
TEST_F(StaleScreens, SignalPropertiesOkKeepsTheDockedGraphsWaveforms) {
  openDesign(KEL_TEST_DATA_DIR "/counter_with_graph_lists.tln");
  for (int clock = 0; clock < 6; ++clock) input().clickButton(ge().cmdSimul[0]);
  const std::size_t drawn = ge().picGraphSig[0].drawing().size();
  ASSERT_GT(drawn, 0u);

  Taster_GraphEditor_mnu_PM_Canvas_EditMode("MoveSignal");
  backend->chooseNextPopupItem("mnu_PM_Signal_Properties");
  input().pressAt(ge().picHW, 2700, 1888, platform::kRightButton);
  ASSERT_TRUE(frmDialog.isLoaded());
  input().clickButton(frmDialog->OKButton);
  ASSERT_FALSE(frmDialog.isLoaded());

  EXPECT_EQ(ge().lblGSSigName[1].caption(), "Q0");
  EXPECT_EQ(ge().picGraphSig[0].drawing().size(), drawn);
}

// ---- Corner marks ----

// The placements of tests/data/placement_sizes_not_kept.tln keep no size (as only a resized
// module's placement does); the pictures have their library sizes. TFF1 stands at (1200, 1700),
// TFF2 at (3700, 1700), both 660 by 750.
TEST_F(StaleScreens, RubberBandMarksStandAtThePicturesCorners) {
  openDesign(KEL_TEST_DATA_DIR "/placement_sizes_not_kept.tln");
  Taster_GraphEditor_mnu_PM_Canvas_EditMode("Select");
  rubberBand(1000, 1500, 4500, 2600);
  ASSERT_EQ(Tp_SelObj_cur, 2);
  std::vector<Mark> expected;
  for (std::int32_t row = 1; row <= Tp_SelObj_cur; ++row)
    for (const Mark& m : cornersOf(Tp_SelObj[row].ImgIDX)) expected.push_back(m);
  EXPECT_EQ(marks(), expected);
}

TEST_F(StaleScreens, RubberBandOverAPicturesLowerRightPartSelectsIt) {
  openDesign(KEL_TEST_DATA_DIR "/placement_sizes_not_kept.tln");
  Taster_GraphEditor_mnu_PM_Canvas_EditMode("Select");
  // Across TFF1's lower right quarter only, none of its corners inside.
  rubberBand(2100, 2300, 1600, 2200);
  ASSERT_EQ(Tp_SelObj_cur, 1);
  EXPECT_EQ(objectOfPicture(Tp_SelObj[1].ImgIDX), 1);
  EXPECT_EQ(marks(), cornersOf(Tp_SelObj[1].ImgIDX));
}

TEST_F(StaleScreens, MiniatureRectanglesTakeThePicturesSizes) {
  openDesign(KEL_TEST_DATA_DIR "/placement_sizes_not_kept.tln");
  const double widthFactor = ge().picNavCanvas.width() / ge().picHW.width();
  const double heightFactor = ge().picNavCanvas.height() / ge().picHW.height();
  for (const int p : loaded(ge().shpNavObject)) {
    SCOPED_TRACE(p);
    EXPECT_DOUBLE_EQ(ge().shpNavObject[p].width(),
                     std::max(ge().imgObject[p].width() * widthFactor, 25.0));
    EXPECT_DOUBLE_EQ(ge().shpNavObject[p].height(),
                     std::max(ge().imgObject[p].height() * heightFactor, 25.0));
  }
  EXPECT_GT(ge().shpNavObject[1].width(), 25);
}

// ---- Reselection after DELETE Object ----

TEST_F(StaleScreens, DeleteObjectReselectsAsTheRuleSays) {
  const std::int16_t generator = place(kTypeGenerator);
  const std::int16_t first = place(106);
  const std::int16_t second = place(106);
  Taster_GraphEditor_mnu_PM_Canvas_EditMode("Select");
  input().clickAt(ge().imgObject[first], 50, 50);
  ASSERT_EQ(globSelObjImageIDX, first);

  Taster_GraphEditor_mnu_PM_Canvas_EditMode("DeleteObject");
  // The first gate, selected, stands above the second: the press is on the part it leaves free.
  const platform::Image& gate = ge().imgObject[second];
  const double x = gate.left() + gate.width() - 30, y = gate.top() + gate.height() - 30;
  input().pressAt(ge().picHW, x, y);
  input().releaseAt(ge().picHW, x, y);
  ASSERT_FALSE(ge().imgObject.loaded(second));

  // The press selected the deleted gate first, so no earlier picture is left: the first live
  // picture that is no screen port is selected.
  EXPECT_EQ(globSelObjImageIDX, generator);
  EXPECT_EQ(marks(), cornersOf(generator));
}

// ---- Inversion circles ----

TEST_F(StaleScreens, AnInversionCircleLeavesTheGatesStackingOrder) {
  const std::int16_t lower = place(106);
  const std::int16_t upper = place(106);
  // The upper gate sent behind the lower one, then a circle put on the lower gate's output.
  const platform::Image& up = ge().imgObject[upper];
  backend->chooseNextPopupItem("mnu_PM_Object_SendToBack");
  input().pressAt(ge().picHW, up.left() + up.width() - 30, up.top() + up.height() - 30,
                  platform::kRightButton);
  const int upperBefore = ge().imgObject[upper].stackPosition();
  const int lowerBefore = ge().imgObject[lower].stackPosition();
  ASSERT_LT(upperBefore, lowerBefore);

  const platform::Image& low = ge().imgObject[lower];
  backend->chooseNextPopupItem("mnu_PM_Object_AddRemoveNotSign");
  input().pressAt(ge().picHW, low.left() + low.width() - 30, low.top() + low.height() / 2,
                  platform::kRightButton);
  ASSERT_EQ(T_Object[objectOfPicture(lower)].ObjNotSign, "001");

  EXPECT_LT(ge().imgObject[upper].stackPosition(), ge().imgObject[lower].stackPosition());
}

}  // namespace
}  // namespace kel::testing
