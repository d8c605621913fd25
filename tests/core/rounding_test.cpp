/*
 * Runs one table of values through three conversions from double to a 32-bit integer: rounding
 * with halves to even, rounding down, and cutting the fraction.
 */
#include "platform/rounding.h"

#include <gtest/gtest.h>

namespace kel {
namespace {

TEST(Rounding, HalfEvenFloorAndTruncation) {
  struct Case {
    double value;
    std::int32_t even, floor, trunc;
  };
  // Negative values tell the last two apart: -2.5 floors to -3 but truncates to -2.
  const Case cases[] = {{2.5, 2, 2, 2},
                        {3.5, 4, 3, 3},
                        {-2.5, -2, -3, -2},
                        {-0.4, 0, -1, 0},
                        {5892.5, 5892, 5892, 5892},
                        {1162.51, 1163, 1162, 1162}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(roundHalfEven(c.value), c.even);
    EXPECT_EQ(intFloor(c.value), c.floor);
    EXPECT_EQ(fix(c.value), c.trunc);
  }
}

}  // namespace
}  // namespace kel
