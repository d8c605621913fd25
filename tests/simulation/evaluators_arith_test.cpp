// The adder, carry generator, ALU, incrementer/counter and shifter/shift register evaluated as the
// engine does (through the dispatch): tables of input cases with the stored outputs they give,
// the "X" rules, the order of the undefined tests and the skip test, and the sequential forms
// clock after clock.
#include "simulation/evaluators_arith.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services.h"
#include "simulation/evaluators_counters.h"
#include "simulation_fixture.h"

namespace kel {
namespace {

using testing::InputValue;
using testing::kOpen;

constexpr std::int16_t kShift = 123;
constexpr std::int16_t kIncDec = 124;
constexpr std::int16_t kAdd = 125;
constexpr std::int16_t kAlu = 127;
constexpr std::int16_t kCg4 = 128;
constexpr std::int16_t kShiftReg = 2115;
constexpr std::int16_t kCounter = 2116;

// One combinational case: the inputs of a freshly placed object and its Stanje_Out after one
// evaluation (outputs joined in connector order).
struct Case {
  const char* what;
  std::vector<InputValue> inputs;
  std::string expected;
  std::int16_t expandConn = 0;
  std::string objNotSign = "";
};

class ArithEvaluators : public testing::SimulationTest {
 protected:
  void runTable(std::int16_t typeCode, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      const std::int32_t objectIdx = placeObject(typeCode, c.inputs, c.expandConn, c.objNotSign);
      evaluate(objectIdx);
      EXPECT_EQ(T_Object[objectIdx].Stanje_Out, c.expected);
    }
  }

  // Evaluates a sequential object `clocks` times; returns the Stanje_Out after each.
  std::vector<std::string> clockOut(std::int32_t objectIdx, int clocks) {
    std::vector<std::string> outs;
    for (int i = 0; i < clocks; ++i) {
      evaluate(objectIdx);
      outs.push_back(T_Object[objectIdx].Stanje_Out);
    }
    return outs;
  }
};

// Stanje_Out of K-ADD: Cn then FADD.
TEST_F(ArithEvaluators, AdderSumsAndCarries) {
  runTable(kAdd, {
                     {"FFFF + 0001", {"0", "FFFF", "0001"}, "10000"},
                     {"1234 + 1111 + carry", {"1", "1234", "1111"}, "02346"},
                     {"open carry input reads 1", {kOpen, "0001", "0001"}, "00003"},
                     {"Z carry input reads 1", {"Z", "0001", "0001"}, "00003"},
                     {"negated open carry reads 0", {kOpen, "0001", "0001"}, "00002", 0, "1"},
                     {"carry out of a full sum", {"1", "8000", "7FFF"}, "10000"},
                     {"5 bits: 1F + 01", {"0", "1F", "01"}, "100", 5},
                     {"32 bits: FFFFFFFF + 1", {"1", "FFFFFFFF", "00000000"}, "100000000", 32},
                     {"carry X", {"X", "0001", "0001"}, "XX"},
                     {"A X", {"0", "X", "0001"}, "XX"},
                     {"B X", {"0", "0001", "X"}, "XX"},
                 });
}

// Stanje_Out of K-CG4: P, G, C0, C1, C2, C3, C4. Inputs P0..P3, G0..G3, Cin.
TEST_F(ArithEvaluators, CarryGeneratorLanes) {
  runTable(
      kCg4,
      {
          {"G3 with P0 but not P1", {"1", "0", "0", "0", "0", "0", "0", "1", "0"}, "0100001"},
          {"all propagate, carry in", {"1", "1", "1", "1", "0", "0", "0", "0", "1"}, "1011111"},
          {"G0 ripples through P1..P3", {"0", "1", "1", "1", "1", "0", "0", "0", "0"}, "0101111"},
          {"open inputs read 1", {}, "1111111"},
          {"Cin X", {"1", "1", "1", "1", "0", "0", "0", "0", "X"}, "XXXXXXX"},
          {"G2 X", {"1", "1", "1", "1", "0", "0", "X", "0", "0"}, "XXXXXXX"},
          // Lane 1 carries the second case, lane 2 the first, lanes 3 and 4 all zero.
          {"four independent lanes", {"3", "1", "1", "1", "0", "0", "0", "2", "1"}, "1211113", 4},
          {"eight lanes give two digits",
           {"FF", "FF", "FF", "FF", "00", "00", "00", "00", "80"},
           "FF008080808080",
           8},
      });
}

// Stanje_Out of K-ALU: Cn, En, FALU. Inputs In1..In3 select, In4 carry, In5 borrow, A, B.
TEST_F(ArithEvaluators, AluOperations) {
  runTable(kAlu,
           {
               {"add with carry out", {"0", "0", "0", "0", "0", "FFFF", "0001"}, "100000"},
               {"add with carry in", {"0", "0", "0", "1", "0", "1234", "1111"}, "002346"},
               {"subtract with borrow out", {"1", "0", "0", "0", "0", "0000", "0001"}, "01FFFF"},
               {"subtract with borrow in", {"1", "0", "0", "0", "1", "0005", "0002"}, "000002"},
               {"increment with carry in", {"0", "1", "0", "1", "0", "0005", "X"}, "000007"},
               {"increment overflows", {"0", "1", "0", "0", "0", "FFFF", "0000"}, "100000"},
               {"increment 5 bits", {"0", "1", "0", "1", "0", "1F", "00"}, "1001", 5},
               {"increment one below the top with carry in",
                {"0", "1", "0", "1", "0", "1E", "00"},
                "1000",
                5},
               {"decrement with borrow in", {"1", "1", "0", "0", "1", "0001", "0000"}, "01FFFF"},
               {"decrement to zero", {"1", "1", "0", "0", "0", "0001", "X"}, "000000"},
               {"AND", {"0", "0", "1", "1", "1", "F0F0", "FF00"}, "00F000"},
               {"OR", {"1", "0", "1", "0", "0", "F0F0", "FF00"}, "00FFF0"},
               {"XOR", {"0", "1", "1", "0", "0", "F0F0", "FF00"}, "000FF0"},
               {"NOT", {"1", "1", "1", "0", "0", "00FF", "X"}, "00FF00"},
               {"open selects compute NOT A", {kOpen, kOpen, kOpen, "0", "0", "1234"}, "00EDCB"},
               {"select X", {"0", "X", "0", "0", "0", "0001", "0001"}, "XXX"},
               {"add with B X", {"0", "0", "0", "0", "0", "0001", "X"}, "X0X"},
               {"add with carry X", {"0", "0", "0", "X", "0", "0001", "0001"}, "X0X"},
               {"add ignores borrow X", {"0", "0", "0", "0", "X", "0001", "0001"}, "000002"},
               {"subtract with borrow X", {"1", "0", "0", "0", "X", "0001", "0001"}, "0XX"},
               {"decrement with A X", {"1", "1", "0", "0", "0", "X", "0001"}, "0XX"},
               {"increment with carry X", {"0", "1", "0", "X", "0", "0001", "0001"}, "X0X"},
               {"AND with B X", {"0", "0", "1", "0", "0", "0001", "X"}, "00X"},
               {"NOT ignores B X", {"1", "1", "1", "X", "X", "0000", "X"}, "00FFFF"},
           });
}

// Stanje_Out of K-INC-DEC: Cn, En, IncDec. Inputs In1 load, In2 inc, In3 dec, In4 data.
TEST_F(ArithEvaluators, IncrementerDecrementer) {
  runTable(kIncDec, {
                        {"increment 00FF", {"0", "1", "0", "00FF"}, "000100"},
                        {"increment FFFF carries", {"0", "1", "0", "FFFF"}, "100000"},
                        {"decrement 0000 borrows", {"0", "0", "1", "0000"}, "01FFFF"},
                        {"decrement 0100", {"0", "0", "1", "0100"}, "0000FF"},
                        {"load", {"1", "0", "0", "ABCD"}, "00ABCD"},
                        {"no select gives zero", {"0", "0", "0", "1234"}, "000000"},
                        {"no select ignores data X", {"0", "0", "0", "X"}, "000000"},
                        {"two selects", {"1", "1", "0", "0001"}, "XXX"},
                        {"select X", {"0", "X", "0", "0001"}, "XXX"},
                        {"increment of X", {"0", "1", "0", "X"}, "XXX"},
                        {"nothing connected", {}, "XXX"},
                        {"increment 5 bits wraps", {"0", "1", "0", "1F"}, "1000", 5},
                    });
}

// Stanje_Out of K-SHIFT: Shift. Inputs In1 load, In2 down, In3 its top bit, In4 up, In5 its
// bottom bit, In6 data.
TEST_F(ArithEvaluators, Shifter) {
  runTable(kShift, {
                       {"down with 1 in", {"0", "1", "1", "0", "0", "0001"}, "8000"},
                       {"down with 0 in", {"0", "1", "0", "0", "0", "0003"}, "0001"},
                       {"up with 1 in", {"0", "0", "0", "1", "1", "8000"}, "0001"},
                       {"up with 0 in", {"0", "0", "0", "1", "0", "4001"}, "8002"},
                       {"load", {"1", "0", "0", "0", "0", "1234"}, "1234"},
                       {"no select gives zero", {"0", "0", "0", "0", "0", "1234"}, "0000"},
                       {"down ignores the up input X", {"0", "1", "0", "0", "X", "0002"}, "0001"},
                       {"5 bits down with 1 in", {"0", "1", "1", "0", "0", "01"}, "10", 5},
                       {"1 bit up", {"0", "0", "0", "1", "1", "0"}, "1", 1},
                       {"two selects", {"1", "0", "0", "1", "0", "0001"}, "X"},
                       {"select X", {"X", "0", "0", "0", "0", "0001"}, "X"},
                       {"load of X", {"1", "0", "0", "0", "0", "X"}, "X"},
                       {"down with serial X", {"0", "1", "X", "0", "0", "0001"}, "X"},
                       {"up of X", {"0", "0", "0", "1", "0", "X"}, "X"},
                       {"nothing connected", {}, "X"},
                   });
}

TEST_F(ArithEvaluators, CounterCountsFromItsOwnOutput) {
  globSimPass = 2;  // sequential objects are evaluated every clock, changed inputs or not
  const std::int32_t up = placeObject(kCounter, {"0", "1", "0", "0000"});
  EXPECT_EQ(clockOut(up, 3), (std::vector<std::string>{"000001", "000002", "000003"}));

  const std::int32_t wrap = placeObject(kCounter, {"0", "1", "0", "0000"}, 0, "", "00FFFF");
  EXPECT_EQ(clockOut(wrap, 2), (std::vector<std::string>{"100000", "000001"}));

  const std::int32_t down = placeObject(kCounter, {"0", "0", "1", "0000"}, 0, "", "000001");
  EXPECT_EQ(clockOut(down, 2), (std::vector<std::string>{"000000", "01FFFF"}));

  const std::int32_t hold = placeObject(kCounter, {"0", "0", "0", "5555"}, 0, "", "001234");
  EXPECT_EQ(clockOut(hold, 2), (std::vector<std::string>{"001234", "001234"}));

  const std::int32_t load = placeObject(kCounter, {"1", "0", "0", "ABCD"}, 0, "", "001234");
  EXPECT_EQ(clockOut(load, 1), (std::vector<std::string>{"00ABCD"}));

  // Through an inversion circle on CNT the count still runs on the value inside the circle:
  // FFFE outside is 0001 inside, which counts to 0002, written out as FFFD.
  const std::int32_t negated =
      placeObject(kCounter, {"0", "1", "0", "0000"}, 0, "0000001", "00FFFE");
  EXPECT_EQ(clockOut(negated, 1), (std::vector<std::string>{"00FFFD"}));
}

TEST_F(ArithEvaluators, CounterStaysXUntilALoad) {
  globSimPass = 2;
  EXPECT_EQ(clockOut(placeObject(kCounter, {}), 1), (std::vector<std::string>{"XXX"}));

  const std::int32_t counter = placeObject(kCounter, {"0", "1", "0", "0000"}, 0, "", "XXX");
  EXPECT_EQ(clockOut(counter, 1), (std::vector<std::string>{"XXX"}));
  setInput(counter, 2, "0");  // holding keeps the "X" with defined carry and borrow
  EXPECT_EQ(clockOut(counter, 1), (std::vector<std::string>{"00X"}));
  setInput(counter, 1, "1");
  setInput(counter, 4, "X");  // a load of "X" is "X"
  EXPECT_EQ(clockOut(counter, 1), (std::vector<std::string>{"XXX"}));
  setInput(counter, 4, "0042");
  EXPECT_EQ(clockOut(counter, 1), (std::vector<std::string>{"000042"}));
}

TEST_F(ArithEvaluators, ShiftRegisterShiftsItsOwnOutput) {
  globSimPass = 2;
  const std::int32_t up = placeObject(kShiftReg, {"0", "0", "0", "1", "1", "FFFF"});
  EXPECT_EQ(T_Object[up].Stanje_Out, "0000");
  EXPECT_EQ(clockOut(up, 3), (std::vector<std::string>{"0001", "0003", "0007"}));

  const std::int32_t down =
      placeObject(kShiftReg, {"0", "1", "0", "0", "0", "0000"}, 0, "", "8000");
  EXPECT_EQ(clockOut(down, 2), (std::vector<std::string>{"4000", "2000"}));

  const std::int32_t hold =
      placeObject(kShiftReg, {"0", "0", "0", "0", "0", "0000"}, 0, "", "1234");
  EXPECT_EQ(clockOut(hold, 1), (std::vector<std::string>{"1234"}));

  const std::int32_t unknown =
      placeObject(kShiftReg, {"0", "0", "0", "1", "0", "0000"}, 0, "", "X");
  EXPECT_EQ(clockOut(unknown, 1), (std::vector<std::string>{"X"}));
  setInput(unknown, 4, "0");
  setInput(unknown, 1, "1");
  setInput(unknown, 6, "00F0");
  EXPECT_EQ(clockOut(unknown, 1), (std::vector<std::string>{"00F0"}));
}

// Unchanged inputs on a later clock skip a combinational object; the undefined tests of the
// incrementer and shifter come before that skip and write their "X" again, the adder's after it.
TEST_F(ArithEvaluators, UndefinedTestsAndTheSkipTest) {
  globSimPass = 2;
  const std::int32_t adder = placeObject(kAdd, {"0", "0001", "0002"});
  evaluate(adder);
  EXPECT_EQ(T_Object[adder].Stanje_Out, "00003");
  T_Object[adder].Stanje_Out = "19999";
  evaluate(adder);
  EXPECT_EQ(T_Object[adder].Stanje_Out, "19999");
  setInput(adder, 3, "0003");
  evaluate(adder);
  EXPECT_EQ(T_Object[adder].Stanje_Out, "00004");

  const std::int32_t xAdder = placeObject(kAdd, {"X", "0001", "0002"});
  evaluate(xAdder);
  T_Object[xAdder].Stanje_Out = "00000";
  evaluate(xAdder);
  EXPECT_EQ(T_Object[xAdder].Stanje_Out, "00000");

  const std::int32_t incDec = placeObject(kIncDec, {"1", "1", "0", "0001"});
  evaluate(incDec);
  T_Object[incDec].Stanje_Out = "000000";
  evaluate(incDec);
  EXPECT_EQ(T_Object[incDec].Stanje_Out, "XXX");
  // No select after an "X" result gives zero again.
  setInput(incDec, 1, "0");
  setInput(incDec, 2, "0");
  evaluate(incDec);
  EXPECT_EQ(T_Object[incDec].Stanje_Out, "000000");

  const std::int32_t shifter = placeObject(kShift, {"1", "0", "0", "0", "0", "X"});
  evaluate(shifter);
  T_Object[shifter].Stanje_Out = "0000";
  evaluate(shifter);
  EXPECT_EQ(T_Object[shifter].Stanje_Out, "X");
}

TEST_F(ArithEvaluators, FailureEndsTheProgramWithTheEvaluatorsName) {
  struct Entry {
    const char* name;
    void (*evaluator)(std::int32_t);
  };
  const Entry entries[] = {
      {"Simulacija_Obrada_TipFun_K_IncDec", Simulacija_Obrada_TipFun_K_IncDec},
      {"Simulacija_Obrada_TipFun_K_SHIFT", Simulacija_Obrada_TipFun_K_SHIFT},
  };
  for (const Entry& entry : entries) {
    SCOPED_TRACE(entry.name);
    services.boxes.clear();
    EXPECT_THROW(entry.evaluator(70000), platform::ProgramEnded);
    ASSERT_EQ(services.boxes.size(), 1u);
    EXPECT_NE(services.boxes[0].text.find(entry.name), std::string::npos);
    EXPECT_NE(services.boxes[0].text.find("[1].[70000]"), std::string::npos);
  }
}

}  // namespace
}  // namespace kel
