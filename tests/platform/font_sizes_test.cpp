// The label font table: the size a label takes for a size asked for, and that only labels use it.
#include "platform/font_sizes.h"

#include <gtest/gtest.h>

#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/common/param_names.h"

namespace kel::platform {
namespace {

struct SizeCase {
  const char* name;
  double asked;
  double taken;
};

class LabelFontTable : public ::testing::TestWithParam<SizeCase> {};

TEST_P(LabelFontTable, TakesTheNearestEntryTiesGoingUp) {
  EXPECT_EQ(offeredLabelFontSize(GetParam().asked), GetParam().taken);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, LabelFontTable,
    ::testing::Values(
        SizeCase{"template_kept", 8.25, 8.25}, SizeCase{"near_template", 8.5, 8.25},
        SizeCase{"tie_template_or_9_goes_up", 8.75, 9}, SizeCase{"tie_7_or_8_goes_up", 7.5, 8},
        SizeCase{"below_template", 8.0, 8}, SizeCase{"tie_8_or_template_goes_up", 8.125, 8.25},
        SizeCase{"saved_size_kept", 9.75, 9.75}, SizeCase{"near_saved_size", 9.5, 9.75},
        SizeCase{"tie_9_or_saved_size_goes_up", 9.375, 9.75}, SizeCase{"above_saved_size", 9.9, 10},
        SizeCase{"whole_kept", 12, 12}, SizeCase{"quarter_rounds_down", 12.25, 12},
        SizeCase{"smallest_bounds_below", 1.0, 6}, SizeCase{"zero_and_negative", -3, 6},
        SizeCase{"largest_bounds_above", 200, 72}),
    [](const ::testing::TestParamInfo<SizeCase>& info) {
      return kel::testing::caseName(info.index, info.param.name);
    });

// Only a label's font is held to the table: a text box keeps the size it is given, and a label
// loaded from a template keeps the template's.
TEST(LabelFontTableUse, LabelsTakeTableSizesOtherControlsAnySize) {
  HeadlessScope backend;
  Form form{"frmGE"};
  ControlArray<Label> labels{form, "lblGP"};
  TextBox box(form, "txtEditLabel");
  labels[0].setFontSize(8.5);
  EXPECT_EQ(labels[0].font().size, 8.25);
  labels[0].setFont(Font{"Arial", 13.4, true, false, false});
  EXPECT_EQ(labels[0].font().size, 13);
  EXPECT_EQ(labels.load(1).font().size, 13);
  box.setFontSize(8.5);
  EXPECT_EQ(box.font().size, 8.5);
}

}  // namespace
}  // namespace kel::platform
