// Every component type, at every width it can take, gives values of its widths for whatever the
// reader and the drawing rules let reach its inputs: open inputs, "X", "Z", all ones, "X" on the
// data with the fixed inputs decided, inversion circles on every connector, and a signal as wide
// as the object's lines on each input of a fixed width. Each case places the object, links its
// inputs, evaluates it as the first pass of a run does and then runs two clocks, checking the
// output state and the state at time 0 each time.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/type_codes.h"
#include "design/object_width.h"
#include "simulation/new_object_state.h"
#include "simulation/run_control.h"
#include "tests/simulation/tick_fixture.h"
#include "tests/simulation/value_widths.h"

namespace kel::testing {
namespace {

using namespace circuit;

// kXData: "X" on the inputs that follow the width setting, all ones on the fixed ones.
enum class Inputs { kOpen, kX, kZ, kOnes, kWideOnFixed, kXData };

struct WidthCase {
  const char* name;
  Inputs inputs;
  bool circles;
};

const WidthCase kCases[] = {
    {"Open", Inputs::kOpen, false},
    {"OpenCircled", Inputs::kOpen, true},
    {"X", Inputs::kX, false},
    {"XCircled", Inputs::kX, true},
    {"Z", Inputs::kZ, false},
    {"ZCircled", Inputs::kZ, true},
    {"Ones", Inputs::kOnes, false},
    {"OnesCircled", Inputs::kOnes, true},
    {"WideOnFixed", Inputs::kWideOnFixed, false},
    {"WideOnFixedCircled", Inputs::kWideOnFixed, true},
    {"XData", Inputs::kXData, false},
    {"XDataCircled", Inputs::kXData, true},
};

class EvaluatorWidths : public TickTest, public ::testing::WithParamInterface<WidthCase> {
 protected:
  // The widths a type can take: as placed, and 1, 4, 7 and 16 lines where it has connectors that
  // follow the setting (a memory: its lanes).
  static std::vector<std::int16_t> settingsOf(std::int16_t type) {
    const TypeObjRecord& t = std::as_const(T_TypeObj)[type];
    bool follows = false;
    for (std::int32_t row = t.ID_T_Connexion_od; row <= t.ID_T_Connexion_do; ++row)
      follows = follows || std::as_const(T_Connexion)[row].Tip == 1;
    if (type == kTypeMemory) return {0, 8, 4, 2, 1};
    if (!follows || type == kTypeGenerator) return {0};
    return {0, 1, 4, 7, 16};
  }
  // A signal for input k of object o in this case; 0 leaves it open.
  static std::int32_t inputSignal(std::int32_t o, std::int16_t k, Inputs inputs) {
    const std::int16_t width = connectorWidth(o, k);
    const ObjectRecord& object = std::as_const(T_Object)[o];
    const TypeObjRecord& type = std::as_const(T_TypeObj)[object.ID_T_TObj];
    const bool fixed = std::as_const(T_Connexion)[type.ID_T_Connexion_od + k - 1].Tip != 1;
    std::string ones;
    switch (inputs) {
      case Inputs::kOpen:
        return 0;
      case Inputs::kX:
        return freeSignal("X", width);
      case Inputs::kZ:
        return freeSignal("Z", width);
      case Inputs::kOnes:
        numberToHex(0xFFFFFFFFu, width, ones);
        return freeSignal(ones, width);
      case Inputs::kXData:
        if (!fixed) return freeSignal("X", width);
        numberToHex(0xFFFFFFFFu, width, ones);
        return freeSignal(ones, width);
      case Inputs::kWideOnFixed: {
        const std::int16_t wide = fixed && object.ExpandConn > 0 ? object.ExpandConn : width;
        numberToHex(0xA5A5A5A5u, wide, ones);
        return freeSignal(ones, wide);
      }
    }
    return 0;
  }
};

TEST_P(EvaluatorWidths, EveryTypeGivesValuesOfItsWidths) {
  const WidthCase& c = GetParam();
  std::vector<std::int16_t> types{kTypeTriState, kTypeGenerator, kTypeMemory, 8};
  for (std::int16_t t = 106; t <= 158; ++t)
    if (T_TypeObj.isLive(t)) types.push_back(t);
  for (std::int16_t t = 2108; t <= 2116; ++t) types.push_back(t);
  for (const std::int16_t type : types) {
    for (const std::int16_t setting : settingsOf(type)) {
      startProject();
      const TypeObjRecord& declared = std::as_const(T_TypeObj)[type];
      // Circles on every connector; with "X" data on the inputs only, so that no output circle
      // hides a cut value.
      std::string circles(c.circles ? declared.nIn + declared.nOut : 0, '1');
      if (c.circles && c.inputs == Inputs::kXData)
        circles = std::string(declared.nIn, '1') + std::string(declared.nOut, '0');
      // Placed, widened by the width command as the property panel does, and given its circles.
      const std::int32_t o = placeType(type);
      if (setting > 0) Taster_frmDialog_Object_ChangeExpandValue(o, setting);
      T_Object[o].ObjNotSign = circles;
      for (std::int16_t k = 1; k <= declared.nIn; ++k)
        if (const std::int32_t s = inputSignal(o, k, c.inputs); s > 0) connect(o, k, s);
      for (std::int16_t k = declared.nIn + 1; k <= declared.nIn + declared.nOut; ++k) drive(o, k);
      const std::string where = std::string(declared.Naziv) + " at " + std::to_string(setting);
      Simulacija_EvaluateNewObject(type, o);
      ASSERT_EQ(valueWithoutItsWidth(), "") << where << " evaluated";
      Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
      runClocks(2);
      ASSERT_EQ(valueWithoutItsWidth(), "") << where << " after two clocks";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, EvaluatorWidths, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kel::testing
