// The rulers of the canvas: after the window's set-up every edge carries its 11 marks and 10
// labels at the places worked out for the 31500 x 22500 canvas, once, and a screen change leaves
// them where they are.
#include "render/rulers.h"

#include <gtest/gtest.h>

#include <string>

#include "editor/frm_ge.h"
#include "signals/screen_teardown.h"
#include "tests/render/screen_fixture.h"

namespace kel {
namespace {

using platform::Twips;

// Equality compares the four values exactly, with no tolerance, and gtest uses the stream operator
// to print both rectangles when a check fails.
struct Rect {
  Twips left, top, width, height;
  friend bool operator==(const Rect&, const Rect&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "(" << r.left << ", " << r.top << ") " << r.width << " x " << r.height;
  }
};

// An edge as the user sees it: where every mark and label stands.
struct EdgeCase {
  const char* name;
  int first;            // the index of its first mark and label
  Rect marks[11];       // marks first .. first + 10
  Twips labelLeft[10];  // labels first .. first + 9
  Twips labelTop[10];
};

// The steps between marks: 3150 - 30 across, 2250 - 25 down.
constexpr Twips kX = 3120;
// Ten steps end on the last mark: 10 * 2225 = 22250 down and 10 * 3120 = 31200 across, the figures
// the tables write out for mark first + 10.
constexpr Twips kY = 2225;

// The edges' index blocks start a hundred apart, so the fifth label of the right edge is 305. A
// label stands midway between two neighbouring marks: (50 + 3120) / 2 = 1585 across, (100 + 2225)
// / 2 = 1162.5 down. On the left and right edges the tenth label, the one with two digits, starts
// further left than the others, at 0 instead of 50 and at 31200 instead of 31225.
const EdgeCase kEdges[] = {
    {"Top",
     1,
     {{50, 85, 120, 60},
      {kX, 85, 60, 60},
      {2 * kX, 85, 60, 60},
      {3 * kX, 85, 60, 60},
      {4 * kX, 85, 60, 60},
      {5 * kX, 85, 60, 60},
      {6 * kX, 85, 60, 60},
      {7 * kX, 85, 60, 60},
      {8 * kX, 85, 60, 60},
      {9 * kX, 85, 60, 60},
      {31200, 85, 120, 60}},
     {1585, 4680, 7800, 10920, 14040, 17160, 20280, 23400, 26520, 29640},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"Bottom",
     101,
     {{50, 22320, 120, 60},
      {kX, 22320, 60, 60},
      {2 * kX, 22320, 60, 60},
      {3 * kX, 22320, 60, 60},
      {4 * kX, 22320, 60, 60},
      {5 * kX, 22320, 60, 60},
      {6 * kX, 22320, 60, 60},
      {7 * kX, 22320, 60, 60},
      {8 * kX, 22320, 60, 60},
      {9 * kX, 22320, 60, 60},
      {31200, 22320, 120, 60}},
     {1585, 4680, 7800, 10920, 14040, 17160, 20280, 23400, 26520, 29640},
     {22250, 22250, 22250, 22250, 22250, 22250, 22250, 22250, 22250, 22250}},
    {"Left",
     201,
     {{50, 100, 60, 120},
      {75, kY, 60, 60},
      {75, 2 * kY, 60, 60},
      {75, 3 * kY, 60, 60},
      {75, 4 * kY, 60, 60},
      {75, 5 * kY, 60, 60},
      {75, 6 * kY, 60, 60},
      {75, 7 * kY, 60, 60},
      {75, 8 * kY, 60, 60},
      {75, 20025, 60, 60},
      {50, 22250, 60, 120}},
     {50, 50, 50, 50, 50, 50, 50, 50, 50, 0},
     {1162.5, 3337.5, 5562.5, 7787.5, 10012.5, 12237.5, 14462.5, 16687.5, 18912.5, 21137.5}},
    {"Right",
     301,
     {{31255, 100, 60, 120},
      {31255, kY, 60, 60},
      {31255, 2 * kY, 60, 60},
      {31255, 3 * kY, 60, 60},
      {31255, 4 * kY, 60, 60},
      {31255, 5 * kY, 60, 60},
      {31255, 6 * kY, 60, 60},
      {31255, 7 * kY, 60, 60},
      {31255, 8 * kY, 60, 60},
      {31255, 20025, 60, 60},
      {31255, 22250, 60, 120}},
     {31225, 31225, 31225, 31225, 31225, 31225, 31225, 31225, 31225, 31200},
     {1162.5, 3337.5, 5562.5, 7787.5, 10012.5, 12237.5, 14462.5, 16687.5, 18912.5, 21137.5}},
};

// The parameterised test calls no restore(), so the rulers must already stand once the fixture's
// SetUp has fetched the window.
class Rulers : public testing::ShownScreen, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(Rulers, EdgeHasItsMarksAndNumbersInPlace) {
  const EdgeCase& edge = GetParam();
  for (int k = 0; k <= 10; ++k) {
    SCOPED_TRACE("mark " + std::to_string(edge.first + k));
    // The assertion ends the test before an element that was not loaded is read.
    ASSERT_TRUE(window->shpRuler.loaded(edge.first + k));
    const platform::Shape& mark = window->shpRuler[edge.first + k];
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((Rect{mark.left(), mark.top(), mark.width(), mark.height()}), edge.marks[k]);
    EXPECT_TRUE(mark.visible());
    EXPECT_EQ(mark.fillColor(), platform::rgb(128, 128, 128));
  }
  for (int j = 0; j < 10; ++j) {
    SCOPED_TRACE("label " + std::to_string(edge.first + j));
    ASSERT_TRUE(window->lblRuler.loaded(edge.first + j));
    const platform::Label& label = window->lblRuler[edge.first + j];
    EXPECT_EQ(label.caption(), std::to_string(j + 1));
    // Positions such as 1162.5 are compared exactly, so Twips has to carry fractions.
    EXPECT_EQ(label.left(), edge.labelLeft[j]);
    EXPECT_EQ(label.top(), edge.labelTop[j]);
    EXPECT_TRUE(label.visible());
    EXPECT_EQ(label.foreColor(), platform::rgb(128, 128, 128));
  }
}

// The edge's name becomes the suffix of the test's name, so it must be unique in the table and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(FourEdges, Rulers, ::testing::ValuesIn(kEdges),
                         [](const auto& info) { return std::string(info.param.name); });

class RulerSet : public testing::ShownScreen {};

// 44 marks and 40 labels beside the hidden templates, and a screen change keeps them.
TEST_F(RulerSet, PlacedOnceAndKeptAcrossScreenChanges) {
  // Element 0 is the hidden template and is taken off the total, which leaves 4 * 11 marks and 4 *
  // 10 labels.
  auto count = [](const platform::ControlArrayBase& array) {
    return static_cast<int>(array.indexes().size()) - 1;
  };
  EXPECT_EQ(count(window->shpRuler), 44);
  EXPECT_EQ(count(window->lblRuler), 40);
  EXPECT_FALSE(window->shpRuler[0].visible());
  EXPECT_FALSE(window->lblRuler[0].visible());
  // Label 305 is the fifth of the right edge, at 10012.5 by the table above.
  const Twips before = window->lblRuler[305].top();
  // Teardown and redrawing of the same screen both run, so either one would be caught dropping,
  // doubling or moving a ruler control.
  Restauracije_seme_clear_all(Screen_ID_show);
  restore();
  EXPECT_EQ(count(window->shpRuler), 44);
  EXPECT_EQ(count(window->lblRuler), 40);
  EXPECT_EQ(window->lblRuler[305].top(), before);
}

}  // namespace
}  // namespace kel
