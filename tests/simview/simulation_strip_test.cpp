// The Run pass size for a number of live signals.
#include "commands/simulation_strip.h"
#include "simview/simulation_clock.h"

#include <gtest/gtest.h>

#include <string>

namespace kel {
namespace {

// Checks how many clocks one Run pass takes as the number of live signals grows, with cases on
// both sides of each limit.
struct PassCase {
  const char* name;
  std::int32_t liveSignals;
  std::int32_t clocksPerPass;  // fn_Simul_BrPetljiRunSimul + 1
};

class RunPassSize : public ::testing::TestWithParam<PassCase> {};

TEST_P(RunPassSize, FollowsTheLiveSignals) {
  EXPECT_EQ(fn_Simul_BrPetljiRunSimul(GetParam().liveSignals) + 1, GetParam().clocksPerPass);
}

// The positive counts agree with 131072 / liveSignals, rounded and held to 5 through 150, plus
// one: 877 gives 149.45, so 149 and then 150. Zero and negative counts give a fixed 101.
const PassCase kPassCases[] = {
    {"NoSignal", 0, 101},           {"NegativeCount", -3, 101},
    {"OneSignal", 1, 151},          {"LastAtTheTop", 876, 151},
    {"FirstBelowTheTop", 877, 150}, {"LastAboveTheBottom", 23831, 7},
    {"FirstAtTheBottom", 23832, 6}, {"FullTable", 131072, 6},
};
INSTANTIATE_TEST_SUITE_P(Cases, RunPassSize, ::testing::ValuesIn(kPassCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kel
