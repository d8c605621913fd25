// Group selection: the corner marks of a row, the rubber band at release (closed rectangles,
// hidden pictures, objects that may not move, a full group), and toggling single members with the
// reuse of freed rows.
#include "render/selection_frames.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "commands/command_links.h"
#include "core/messages.h"
#include "core/type_codes.h"
#include "tests/render/screen_fixture.h"

namespace kel {
namespace {

using testing::ShownScreen;

// The tests build placements in the tables, let restore() show them as pictures, then drive the
// group selection and read back three results: the Aux1 mark in T_Object, the member rows of
// Tp_SelObj and the corner marks loaded in shpEdgeObjSelect. Member row n owns the marks 4n-3 to
// 4n, so row 3 has 9 to 12, and the expected index lists follow from that. Objects must be placed
// before restore(), and restore() must run before rubberBand(), which passes over slots without a
// loaded picture. The band reaches the selection through the frame control, while toggling names a
// picture slot.
constexpr std::int16_t kAnd2 = 106;

class GroupSelection : public ShownScreen {
 protected:
  // An AND gate at picture slot `slot` whose placement is the rectangle given.
  std::int32_t placed(std::int16_t slot, std::int32_t left, std::int32_t top,
                      std::int32_t width = 600, std::int32_t height = 400,
                      std::int16_t type = kAnd2) {
    // The size is written to the placement at Ti_ScrObj_LastIDX, so it has to be set right after
    // object() and before another placement is added. The value returned indexes T_Object, not
    // Ti_ScrObj.
    const std::int32_t o = object(type, slot, left, top);
    Ti_ScrObj[Ti_ScrObj_LastIDX].Width = width;
    Ti_ScrObj[Ti_ScrObj_LastIDX].Height = height;
    return o;
  }
  // Releases a rubber band drawn over the rectangle. The pictures first take the rectangles their
  // placements were given, since the band and the marks go by the pictures as shown.
  void rubberBand(double left, double top, double width, double height) {
    for (std::int16_t slot = 1; slot <= Tp_Image.cur; ++slot) {
      // Free slots and slots whose picture is not loaded are passed over, because the move below
      // needs both a placement and an existing control.
      if (!Tp_Image.isLive(slot) || !window->imgObject.loaded(slot)) continue;
      const ScrObjRecord& p = Ti_ScrObj[Tp_Image[slot].ScrObj];
      window->imgObject[slot].move(p.Left, p.Top, p.Width, p.Height);
    }
    window->shpGrpObjSelect.move(left, top, width, height);
    window->shpGrpObjSelect.setVisible(true);
    // The call takes no rectangle: the frame moved just above is its input, so it must be placed
    // first.
    T_Object_GrupnoSelektovanje();
  }
  // The loaded marks, without the template.
  std::vector<int> marks() const {
    std::vector<int> loaded = window->shpEdgeObjSelect.indexes();
    // Index 0 is the template, which stays loaded even after "DelAll". Dropping the first entry
    // relies on it being present and listed first.
    loaded.erase(loaded.begin());
    return loaded;
  }
  // Returns left, then top, in the same units as the placements.
  std::tuple<double, double> at(int mark) const {
    return {window->shpEdgeObjSelect[mark].left(), window->shpEdgeObjSelect[mark].top()};
  }
  static int groupFullMessages() {
    int count = 0;
    // Each search resumes one character past the previous hit, so the loop advances and ends when
    // no further message is found.
    for (std::size_t at = globLogMisc.find("Message=345:0.1"); at != std::string::npos;
         at = globLogMisc.find("Message=345:0.1", at + 1)) {
      ++count;
    }
    return count;
  }
};

TEST_F(GroupSelection, SelMarksTheCornersOfItsRow) {
  Sub_shpEdgeObjSelect(1000, 1000, 600, 400, 1, "Sel", true);
  EXPECT_EQ(marks(), (std::vector<int>{1, 2, 3, 4}));
  // A mark is 120 wide and stands 20 clear of the left and top edges: 1000 - 120 - 20 = 860. On
  // the right and bottom the gap is 10: 1000 + 600 + 10 = 1610 and 1000 + 400 + 10 = 1410. The
  // order is top left, top right, bottom left, bottom right.
  EXPECT_EQ(at(1), std::make_tuple(860.0, 860.0));
  EXPECT_EQ(at(2), std::make_tuple(1610.0, 860.0));
  EXPECT_EQ(at(3), std::make_tuple(860.0, 1410.0));
  EXPECT_EQ(at(4), std::make_tuple(1610.0, 1410.0));
  const platform::Shape& mark = window->shpEdgeObjSelect[4];
  EXPECT_TRUE(mark.visible());
  EXPECT_EQ(mark.width(), 120);
  EXPECT_EQ(mark.height(), 120);
  EXPECT_EQ(mark.borderColor(), platform::rgb(0, 0, 0));
  EXPECT_EQ(mark.fillColor(), platform::rgb(0, 0, 0));

  // Row 3 adds its marks; row 1 again starts over with four.
  Sub_shpEdgeObjSelect(3000, 2000, 300, 300, 3, "Sel", true);
  EXPECT_EQ(marks(), (std::vector<int>{1, 2, 3, 4, 9, 10, 11, 12}));
  EXPECT_EQ(at(1), std::make_tuple(860.0, 860.0));
  EXPECT_EQ(at(12), std::make_tuple(3310.0, 2310.0));
  Sub_shpEdgeObjSelect(3000, 2000, 300, 300, 3, "Sel", true);  // the same row twice
  EXPECT_EQ(marks().size(), 8u);
  Sub_shpEdgeObjSelect(0, 0, 300, 300, 1, "Sel", true);
  EXPECT_EQ(marks(), (std::vector<int>{1, 2, 3, 4}));

  // Words are exact: "sel" and "delall" do nothing.
  Sub_shpEdgeObjSelect(0, 0, 300, 300, 2, "sel", true);
  Sub_shpEdgeObjSelect(0, 0, 0, 0, 0, "delall", true);
  EXPECT_EQ(marks().size(), 4u);
  Sub_shpEdgeObjSelect(0, 0, 0, 0, 0, "DelAll", true);
  EXPECT_TRUE(marks().empty());
  EXPECT_FALSE(window->shpEdgeObjSelect[0].visible());
}

TEST_F(GroupSelection, ZorderBringsTheMarksAboveThePictures) {
  placed(1, 1000, 1000);
  restore();
  Sub_shpEdgeObjSelect(1000, 1000, 600, 400, 1, "Sel", true);
  // Bringing the picture to the front first puts it over the marks, so the test can pass only if
  // "Zorder" really raises them.
  window->imgObject[1].zOrder(0);
  Sub_shpEdgeObjSelect(0, 0, 0, 0, 0, "Zorder", true);
  const std::vector<platform::Control*>& order = window->picHW.windowlessChildren();
  ASSERT_GE(order.size(), 5u);
  EXPECT_EQ(order.back()->name(), "shpEdgeObjSelect");
  // The list runs back to front. The four marks take the last four places, so the picture must be
  // fifth from the end.
  EXPECT_EQ(order[order.size() - 5]->name(), "imgObject");
}

// The object is the rectangle (1000, 1000) - (1600, 1400).
struct BandCase {
  // The band is given as position and size, not as two corners.
  const char* name;
  double left, top, width, height;
  bool selected;
};

class RubberBand : public GroupSelection, public ::testing::WithParamInterface<BandCase> {};

TEST_P(RubberBand, SelectsWhatSharesAPointWithTheFrame) {
  const BandCase& c = GetParam();
  const std::int32_t o = placed(1, 1000, 1000);
  restore();
  rubberBand(c.left, c.top, c.width, c.height);
  EXPECT_EQ(T_Object[o].Aux1, c.selected ? 1 : 0);
  EXPECT_EQ(Tp_SelObj.live(), c.selected ? 1 : 0);
  EXPECT_EQ(marks().size(), c.selected ? 4u : 0u);
}

// The rectangles are closed, so a shared edge or corner counts. A band from 400 with width 600
// ends at 1000, exactly on the left edge, and selects; one from 300 with width 699 ends at 999 and
// misses. "CrossingWithoutCorners" spans x 1200 to 1300 and y 500 to 2500, so neither rectangle
// holds a corner of the other, which a test of corners alone would miss.
INSTANTIATE_TEST_SUITE_P(
    Frames, RubberBand,
    ::testing::Values(BandCase{"Containing", 500, 500, 2000, 2000, true},
                      BandCase{"TouchingLeftEdge", 400, 1100, 600, 100, true},
                      BandCase{"TouchingBottomRightCorner", 1600, 1400, 300, 300, true},
                      BandCase{"InsideThePicture", 1100, 1100, 100, 100, true},
                      BandCase{"CrossingWithoutCorners", 1200, 500, 100, 2000, true},
                      BandCase{"OneTwipLeft", 300, 1100, 699, 100, false},
                      BandCase{"OneTwipBelow", 1000, 1401, 500, 500, false}),
    [](const ::testing::TestParamInfo<BandCase>& info) { return info.param.name; });

TEST_F(GroupSelection, RubberBandSkipsHiddenPicturesAndMarksFixedObjects) {
  const std::int32_t port = placed(1, 1000, 1000, 600, 400, kTypeScreenStartPort);
  const std::int32_t fixed = placed(2, 2000, 1000);
  const std::int32_t free = placed(3, 3000, 1000);
  const std::int32_t outside = placed(4, 9000, 9000);
  // The fixed gate's first input is linked to a signal.
  const std::int32_t link = ++Ti_ObjSig.cur;
  Ti_ObjSig[link].ID_T_Obj = fixed;
  Ti_ObjSig[link].ID_T_Signal = signal("S", 1, "0");
  Ti_ObjSig[link].VEntry = -1;
  T_Object[fixed].ID_Ti_ObjSig_UL_od = link;
  T_Object[outside].Aux1 = 1;  // a mark left by an earlier group
  restore();
  ASSERT_EQ(window->CheckPeglanjeSig[1].value(), 1);
  // The port lies inside the band used below, so its being hidden is what must keep it out of the
  // group.
  ASSERT_FALSE(window->imgObject[1].visible());

  rubberBand(500, 500, 4000, 1500);
  EXPECT_EQ(T_Object[port].Aux1, 0);
  // A fixed object gets -1 instead of 1, yet it still takes a member row and four marks.
  EXPECT_EQ(T_Object[fixed].Aux1, -1);
  EXPECT_EQ(T_Object[free].Aux1, 1);
  // The band does not reach this object, so the 0 shows that releasing it also clears old marks.
  EXPECT_EQ(T_Object[outside].Aux1, 0);
  ASSERT_EQ(Tp_SelObj.live(), 2);
  EXPECT_EQ(Tp_SelObj[1].ImgIDX, 2);
  EXPECT_EQ(Tp_SelObj[2].ImgIDX, 3);
  EXPECT_EQ(marks(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  // Mark 5 is the first of row 2. Its left, 3000 - 140 = 2860, shows that the row belongs to the
  // free gate in slot 3 and that the hidden port used up no row.
  EXPECT_EQ(at(5), std::make_tuple(2860.0, 860.0));
}

TEST_F(GroupSelection, ObjectsBeyondAFullGroupAreEjectedOneMessageEach) {
  // Two more than the 1024 members a group holds. At 40 to a line the last object starts at top
  // 600 + 25 * 500 = 13100, so the whole grid fits in the 40000 band.
  constexpr int kObjects = 1026;
  std::vector<std::int32_t> objects;
  for (int i = 0; i < kObjects; ++i) {
    objects.push_back(placed(static_cast<std::int16_t>(i + 1), 600 + (i % 40) * 700,
                             600 + (i / 40) * 500, 300, 200));
  }
  restore();
  rubberBand(0, 0, 40000, 40000);
  EXPECT_EQ(Tp_SelObj.live(), 1024);
  EXPECT_EQ(T_Object[objects[1023]].Aux1, 1);
  // The vector counts from 0, so entries 1024 and 1025 are the objects in slots 1025 and 1026, the
  // two that found no row.
  EXPECT_EQ(T_Object[objects[1024]].Aux1, 0);
  EXPECT_EQ(T_Object[objects[1025]].Aux1, 0);
  EXPECT_EQ(groupFullMessages(), 2);
  EXPECT_NE(globLogMisc.find("There is not enough room for all selected objects."),
            std::string::npos);
  EXPECT_EQ(marks().size(), 4096u);
}

TEST_F(GroupSelection, ToggleAddsAndRemovesMembersReusingTheLastFreedRow) {
  const std::int32_t a = placed(1, 1000, 1000);
  const std::int32_t b = placed(2, 2000, 1000);
  const std::int32_t c = placed(3, 3000, 1000);
  const std::int32_t d = placed(4, 1000, 3000);
  restore();
  rubberBand(500, 500, 2000, 1000);  // a and b
  ASSERT_EQ(marks(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));

  // Adding a third member loads marks 9 to 12 and keeps the others.
  T_Object_GrupnoSelektovanje_Toggle(3);
  EXPECT_EQ(T_Object[c].Aux1, 1);
  EXPECT_EQ(marks(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(at(9), std::make_tuple(2860.0, 860.0));

  // Removing member 2 unloads its marks only; the next object takes row 2 and marks 5 to 8.
  T_Object_GrupnoSelektovanje_Toggle(2);
  EXPECT_EQ(T_Object[b].Aux1, 0);
  EXPECT_EQ(marks(), (std::vector<int>{1, 2, 3, 4, 9, 10, 11, 12}));
  T_Object_GrupnoSelektovanje_Toggle(4);
  EXPECT_EQ(Tp_SelObj[2].ImgIDX, 4);
  EXPECT_EQ(T_Object[d].Aux1, 1);
  EXPECT_EQ(marks(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(at(5), std::make_tuple(860.0, 2860.0));

  // Rows freed 1 then 3 come back 3 first, then 1.
  T_Object_GrupnoSelektovanje_Toggle(1);
  T_Object_GrupnoSelektovanje_Toggle(3);
  EXPECT_EQ(T_Object[a].Aux1, 0);
  // Picture 2 lands in row 3, the row freed last, so from here on slot and row numbers differ.
  T_Object_GrupnoSelektovanje_Toggle(2);
  EXPECT_EQ(Tp_SelObj[3].ImgIDX, 2);
  T_Object_GrupnoSelektovanje_Toggle(1);
  EXPECT_EQ(Tp_SelObj[1].ImgIDX, 1);
  EXPECT_EQ(marks().size(), 12u);
}

// The flag counts as on at -1 and off at 0. Either condition alone gives false, and clearing the
// flag ends the state even while the frame is still shown.
TEST_F(GroupSelection, GroupStateNeedsTheFlagAndTheShownFrame) {
  EXPECT_FALSE(GroupSelectionVisible());
  globGroupSelectOn = -1;
  EXPECT_FALSE(GroupSelectionVisible());
  window->shpGrpObjSelect.setVisible(true);
  EXPECT_TRUE(GroupSelectionVisible());
  globGroupSelectOn = 0;
  EXPECT_FALSE(GroupSelectionVisible());
}

}  // namespace
}  // namespace kel
