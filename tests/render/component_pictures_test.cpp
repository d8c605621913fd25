// The component pictures drawn from the library: every type's canvas picture at its picture size
// with a stub ending on each connector point, its palette picture at a size that lays the palette
// out under the group labels, and the function marks.
#include "render/component_pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/records.h"
#include "core/tables_library.h"
#include "core/tables_work.h"
#include "design/library_declarations.h"
#include "platform/controls.h"
#include "platform/rounding.h"
#include "tests/common/design_start.h"
#include "tests/common/fresh_state.h"

namespace kel {
namespace {

using platform::DrawOp;
using platform::Picture;

// Each test starts and ends with no pictures registered, so one registered by an earlier test
// can't satisfy a lookup. The library has to be built before registerComponentPictures, because
// the pictures are drawn from it.
class ComponentPictures : public testing::FreshState {
 protected:
  void SetUp() override {
    FreshState::SetUp();
    platform::clearPictures();
    testing::buildLibraryForTests();
    registerComponentPictures();
  }
  void TearDown() override {
    platform::clearPictures();
    FreshState::TearDown();
  }
};

// The tolerance is one unit on each axis, limit included: 10 matches 11 but not 11.5. It absorbs
// the rounding between a connector's computed point and the drawn line.
bool near(double a, double b) { return std::abs(a - b) <= 1.0; }

// True when a line of the picture has one of its ends on (x, y).
bool hasStubTo(const Picture& pic, double x, double y) {
  for (const DrawOp& op : pic.ops) {
    // Only the ends of Line ops count, and either end will do, so the direction a stub was drawn
    // in doesn't matter. A line merely passing through the point is no match.
    if (op.op != DrawOp::Op::Line) continue;
    if ((near(op.x1, x) && near(op.y1, y)) || (near(op.x2, x) && near(op.y2, y))) return true;
  }
  return false;
}

// The first op that reaches outside the picture, described; empty when there is none.
std::string opOutside(const Picture& pic) {
  // The borders belong to the picture: a point at x == width is inside, which a connector at 100
  // percent needs.
  auto in = [&](double x, double y) {
    return x >= 0 && y >= 0 && x <= pic.width && y <= pic.height;
  };
  for (const DrawOp& op : pic.ops) {
    bool inside = true;
    switch (op.op) {
      case DrawOp::Op::Circle:
        // For a circle, x1,y1 is the centre and x2 the radius, so the corners of its bounding
        // square are tested: centre (100,100) with radius 40 checks (60,60) and (140,140).
        inside = in(op.x1 - op.x2, op.y1 - op.x2) && in(op.x1 + op.x2, op.y1 + op.x2);
        break;
      case DrawOp::Op::Text:
      case DrawOp::Op::Point:
        // Only the anchor point is tested; the extent of a text is not measured here.
        inside = in(op.x1, op.y1);
        break;
      default:
        inside = in(op.x1, op.y1) && in(op.x2, op.y2);
        break;
    }
    if (!inside) {
      return "op " + std::to_string(static_cast<int>(op.op)) + " at " + std::to_string(op.x1) +
             "," + std::to_string(op.y1) + " " + std::to_string(op.x2) + "," +
             std::to_string(op.y2) + " " + op.text;
    }
  }
  return {};
}

// The whole text of one op must match, so "1" is not found in a picture that only holds "=1".
bool holdsText(const Picture& pic, const std::string& text) {
  for (const DrawOp& op : pic.ops) {
    if (op.op == DrawOp::Op::Text && op.text == text) return true;
  }
  return false;
}

TEST_F(ComponentPictures, EveryTypeHasItsCanvasAndPalettePicture) {
  for (const ComponentDeclaration& decl : kComponentDeclarations) {
    const int t = decl.typeCode;
    SCOPED_TRACE(decl.key);
    const Picture* palette = platform::findPicture(palettePicture(t));
    ASSERT_NE(palette, nullptr);
    EXPECT_FALSE(palette->ops.empty());
    EXPECT_EQ(palette->width, palettePictureSize(t).width);
    EXPECT_EQ(palette->height, palettePictureSize(t).height);
    EXPECT_GT(palette->width, 0);
    EXPECT_EQ(opOutside(*palette), "");
    // Type 1 appears in the palette alone, so the canvas checks are skipped once its absence is
    // confirmed.
    if (t == 1) {
      EXPECT_EQ(platform::findPicture(componentPicture(t)), nullptr);
      continue;
    }
    const Picture* canvas = platform::findPicture(componentPicture(t));
    ASSERT_NE(canvas, nullptr);
    EXPECT_FALSE(canvas->ops.empty());
    // VelicineSlika keeps the height at index 1 and the width at index 2.
    EXPECT_EQ(canvas->height, VelicineSlika[t][1]);
    EXPECT_EQ(canvas->width, VelicineSlika[t][2]);
  }
  // Codes without a type get nothing.
  EXPECT_EQ(platform::findPicture(componentPicture(10)), nullptr);
  EXPECT_EQ(platform::findPicture(palettePicture(10)), nullptr);
}

TEST_F(ComponentPictures, EveryConnectorPointEndsAStubAndNothingLeavesThePicture) {
  for (const ComponentDeclaration& decl : kComponentDeclarations) {
    const int t = decl.typeCode;
    if (t == 1) continue;
    SCOPED_TRACE(decl.key);
    for (int id : {componentPicture(t), palettePicture(t)}) {
      const Picture* pic = platform::findPicture(id);
      ASSERT_NE(pic, nullptr);
      EXPECT_EQ(opOutside(*pic), "") << "picture " << id;
      const TypeObjRecord& type = T_TypeObj[t];
      // The connector range includes both ends, and is empty when the first index exceeds the
      // last.
      for (std::int32_t c = type.ID_T_Connexion_od; c <= type.ID_T_Connexion_do; ++c) {
        // Connector positions are percentages of the picture's size, so one table serves both the
        // canvas and the palette picture. Halves round to the even number: X = 50 in a width of
        // 315 gives 157.5 and so 158, while a width of 345 gives 172.5 and so 172.
        const double x = roundHalfEven(T_Connexion[c].X * 0.01 * pic->width);
        const double y = roundHalfEven(T_Connexion[c].Y * 0.01 * pic->height);
        EXPECT_TRUE(hasStubTo(*pic, x, y))
            << "picture " << id << " connector " << T_Connexion[c].Naziv << " at " << x << "," << y;
      }
    }
  }
}

struct MarkCase {
  const char* name;
  int typeCode;
  const char* text;
};

class ComponentMarks : public ComponentPictures, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(ComponentMarks, CanvasAndPaletteShowTheMark) {
  const MarkCase& c = GetParam();
  EXPECT_TRUE(holdsText(*platform::findPicture(componentPicture(c.typeCode)), c.text));
  EXPECT_TRUE(holdsText(*platform::findPicture(palettePicture(c.typeCode)), c.text));
}

// The name becomes part of the test's name, so it must be unique and free of spaces and
// punctuation. The IncDec mark is split into two literals because a hex escape takes every hex
// digit after it and would swallow the "1".
INSTANTIATE_TEST_SUITE_P(
    Types, ComponentMarks,
    ::testing::Values(MarkCase{"And2", 106, "&"}, MarkCase{"Nand8", 130, "&"},
                      MarkCase{"IncDec", 124,
                               "\xB1"
                               "1"},
                      MarkCase{"ExNor2", 122, "=1"}, MarkCase{"Not", 114, "1"},
                      MarkCase{"Decoder3to8", 118, "DC"}, MarkCase{"GroupMux4to1", 146, "MUX"},
                      MarkCase{"Alu", 127, "ALU"}, MarkCase{"DFlipFlop", 2108, "D"},
                      MarkCase{"JKFlipFlop", 2114, "JK"}, MarkCase{"Counter", 2116, "CTR"},
                      MarkCase{"Memory", 7, "MEM"}),
    [](const ::testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.name); });

// The palette's layout (first top 370, 120 between lines, 350 more before a new group) with
// these sizes puts each group just under its fixed label: the sequential group at 10410 and the
// special objects at 13130, the combinational group ending at 9940.
TEST(PalettePictureSizes, GroupsStartUnderTheirLabels) {
  // `top` is the current line's upper edge and `next` the earliest top for the following line.
  double top = 0, next = 0;
  int lastGroup = 0, lastRow = 0;
  double combinationalBottom = 0;
  // Indexed by the group number itself, so the grid's groups must stay within 0 to 3.
  double groupTop[4] = {};
  bool first = true;
  for (const PaletteGridEntry& e : kPaletteGrid) {
    const PictureSize size = palettePictureSize(e.typeCode);
    ASSERT_GT(size.height, 0) << e.typeCode;
    if (first) {
      top = 370;
      next = top + size.height + 120;
      groupTop[e.group] = top;
      first = false;
    } else if (e.row <= lastRow && e.group == lastGroup) {
      // A row number that doesn't rise within the group means the same line, whose tallest picture
      // decides where the next one starts.
      next = std::max(next, top + size.height + 120);
    } else {
      // With the combinational group ending at 9940, `next` is 9940 + 120 = 10060, and the group
      // change adds 350 to reach 10410.
      top = e.group != lastGroup ? next + 350 : next;
      if (e.group != lastGroup) groupTop[e.group] = top;
      next = top + size.height + 120;
    }
    if (e.group == 1) combinationalBottom = std::max(combinationalBottom, top + size.height);
    lastGroup = e.group;
    lastRow = e.row;
  }
  EXPECT_EQ(combinationalBottom, 9940);
  EXPECT_EQ(groupTop[2], 10410);
  EXPECT_EQ(groupTop[3], 13130);
}

// The layout test uses heights alone, so a wrong width would show up here and not there.
TEST(PalettePictureSizes, TheKnownSizes) {
  struct Known {
    int typeCode;
    double width, height;
  };
  for (const Known& k :
       {Known{106, 315, 240}, Known{109, 360, 240}, Known{129, 315, 480}, Known{125, 945, 345},
        Known{2108, 570, 600}, Known{1, 690, 300}, Known{7, 690, 300}, Known{5, 300, 300}}) {
    EXPECT_EQ(palettePictureSize(k.typeCode).width, k.width) << k.typeCode;
    EXPECT_EQ(palettePictureSize(k.typeCode).height, k.height) << k.typeCode;
  }
}

}  // namespace
}  // namespace kel
