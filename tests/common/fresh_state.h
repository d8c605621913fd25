// The one fixture every test starts from: the program's state reset through the reset of the
// layer under test (core/state_reset.h), before and after each test. The build tells each test
// program which reset that is (KEL_TEST_RESET_HEADER, KEL_TEST_RESET).
#pragma once

#include <gtest/gtest.h>

#include KEL_TEST_RESET_HEADER

namespace kel::testing {

// The reset of the layer under test, for fixtures that need it between their own steps.
inline void resetLayerState() { KEL_TEST_RESET(); }

class FreshState : public ::testing::Test {
 protected:
  void SetUp() override { resetLayerState(); }
  void TearDown() override { resetLayerState(); }
};

}  // namespace kel::testing
