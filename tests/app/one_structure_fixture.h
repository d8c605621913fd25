// The design of tests/data/undefined_port_one_structure.tln opened in the whole headless program,
// with an undefined signal of the test's own below its lines.
#pragma once

#include <cstdint>
#include <string>

#include "tests/app/canvas_scenario_fixture.h"

namespace kel::testing {

// REQ (the IN-port signal outside) -> the hidden structure (object 1) -> REQ_P, INNER a clone of
// REQ_P; one horizontal line each, from x 600 to 1500. Signal 4 is the test's own.
constexpr std::int32_t kReq = 1;
constexpr std::int32_t kReqP = 2;
constexpr std::int32_t kInner = 3;
constexpr std::int32_t kOwnSignal = 4;
constexpr std::int32_t kStructure = 1;
constexpr double kLineY[] = {0, 600, 1500, 2400, 3300};  // by signal

class OneStructureScenario : public CanvasScenario {
 protected:
  // Opens the design and adds the test's own undefined signal `name` of `bits` bits, drawn with
  // one line from x 600 to 900.
  void openWithOwnSignal(const std::string& name, std::int16_t bits) {
    openDesign(KEL_TEST_DATA_DIR "/undefined_port_one_structure.tln");
    ASSERT_EQ(signal(name, bits), kOwnSignal);
    line(kOwnSignal, "600," + std::to_string(int(kLineY[kOwnSignal])) + ",900,,", ",,1,");
    draw();
  }
};

}  // namespace kel::testing
