// The equation evaluator and the typed dispatch: the built-in equation types (gates, tri-state
// buffer, RS flip-flop) through the evaluator, each compiled step kind over hand-made steps, the
// "X" and "Z" rules, the skip of unchanged objects and the state at time 0.
#include <gtest/gtest.h>

#include "simulation/compiled/compiled_equations.h"
#include "simulation/evaluation.h"
#include "simulation/evaluator_dispatch.h"
#include "simulation/packed/packed_values.h"
#include "simulation/tick_schedule.h"
#include "simulation_fixture.h"
#include "tests/common/param_names.h"

namespace kel::testing {
namespace {

constexpr std::int16_t kAnd2 = 106;
constexpr std::int16_t kOr2 = 107;
constexpr std::int16_t kNot = 114;
constexpr std::int16_t kTriState = 5;
constexpr std::int16_t kRsFlipFlop = 2109;

using EquationTypes = SimulationTest;

TEST_F(EquationTypes, LibraryTypesSitAtTheirTypeCodes) {
  EXPECT_EQ(2, T_Function[functionRowOf(kAnd2)].ID_T_TypeFun);
  EXPECT_EQ(2, T_Function[functionRowOf(kTriState)].ID_T_TypeFun);
  EXPECT_EQ(2, T_TypeObj[kRsFlipFlop].nOut);
}

struct GateCase {
  std::int16_t type;
  std::vector<InputValue> inputs;
  std::string notSign;
  std::int16_t expandConn;
  std::string expected;
};

class GateOutputs : public SimulationTest, public ::testing::WithParamInterface<GateCase> {};

std::string inputWord(const InputValue& input) { return input.value ? *input.value : "open"; }

std::string gateCaseName(const ::testing::TestParamInfo<GateCase>& info) {
  const GateCase& c = info.param;
  std::string inputs;
  for (const InputValue& input : c.inputs) inputs += (inputs.empty() ? "" : "_") + inputWord(input);
  return caseName(info.index, c.type, inputs, c.notSign, c.expandConn);
}

TEST_P(GateOutputs, FollowTheThreeValuedRules) {
  const GateCase& c = GetParam();
  const std::int32_t o = placeObject(c.type, c.inputs, c.expandConn, c.notSign);
  evaluate(o);
  EXPECT_EQ(c.expected, T_Object[o].Stanje_Out);
}

INSTANTIATE_TEST_SUITE_P(
    SingleBit, GateOutputs,
    ::testing::Values(
        GateCase{kAnd2, {"1", "1"}, "", 0, "1"}, GateCase{kAnd2, {"1", "0"}, "", 0, "0"},
        GateCase{kAnd2, {"X", "0"}, "", 0, "0"}, GateCase{kAnd2, {"0", "X"}, "", 0, "0"},
        GateCase{kAnd2, {"X", "1"}, "", 0, "X"}, GateCase{kOr2, {"X", "1"}, "", 0, "1"},
        GateCase{kOr2, {"X", "0"}, "", 0, "X"}, GateCase{kOr2, {"0", "0"}, "", 0, "0"},
        GateCase{kNot, {"1"}, "", 0, "0"}, GateCase{kNot, {"X"}, "", 0, "X"},
        // Open and "Z" inputs read as 1, as 0 through a circle.
        GateCase{kAnd2, {kOpen, "1"}, "", 0, "1"}, GateCase{kAnd2, {"Z", "1"}, "", 0, "1"},
        GateCase{kAnd2, {kOpen, "1"}, "1", 0, "0"}, GateCase{kAnd2, {"Z", "1"}, "1", 0, "0"},
        GateCase{kAnd2, {"X", "1"}, "1", 0, "X"},
        // An inverted output.
        GateCase{kAnd2, {"1", "1"}, "001", 0, "0"}),
    gateCaseName);

INSTANTIATE_TEST_SUITE_P(
    MultiBit, GateOutputs,
    ::testing::Values(
        GateCase{kAnd2, {"5A", "F0"}, "", 8, "50"}, GateCase{kOr2, {"5A", "0F"}, "", 8, "5F"},
        GateCase{kAnd2, {"X", "00"}, "", 8, "00"}, GateCase{kAnd2, {"X", "5A"}, "", 8, "X"},
        GateCase{kOr2, {"X", "FF"}, "", 8, "FF"}, GateCase{kOr2, {"5A", "X"}, "", 8, "X"},
        GateCase{kAnd2, {kOpen, "5A"}, "", 8, "5A"}, GateCase{kAnd2, {kOpen, "5A"}, "1", 8, "00"},
        GateCase{kNot, {"5A"}, "", 8, "A5"}, GateCase{kNot, {"00000000"}, "", 32, "FFFFFFFF"},
        GateCase{kAnd2, {"FFFF0000", "12345678"}, "", 32, "12340000"},
        GateCase{kOr2, {"80000000", "00000001"}, "", 32, "80000001"},
        GateCase{kNot, {"1F"}, "", 5, "00"}, GateCase{kNot, {"X"}, "", 8, "X"}),
    gateCaseName);

TEST_F(EquationTypes, TriStateBufferPassesItsInputOrFloats) {
  const std::int32_t o = placeObject(kTriState, {"1", "0"});
  evaluate(o);
  EXPECT_EQ("Z", T_Object[o].Stanje_Out);
  setInput(o, 2, "1");
  evaluate(o);
  EXPECT_EQ("1", T_Object[o].Stanje_Out);
  setInput(o, 1, "0");
  evaluate(o);
  EXPECT_EQ("0", T_Object[o].Stanje_Out);
}

TEST_F(EquationTypes, RsFlipFlopSetsResetsHoldsAndGoesUndefined) {
  const std::int32_t o = placeObject(kRsFlipFlop, {"1", "0"});
  evaluate(o);
  EXPECT_EQ("10", T_Object[o].Stanje_Out);
  setInput(o, 1, "0");
  evaluate(o);
  EXPECT_EQ("10", T_Object[o].Stanje_Out);  // held: the previous state read back
  setInput(o, 2, "1");
  evaluate(o);
  EXPECT_EQ("01", T_Object[o].Stanje_Out);
  setInput(o, 1, "1");
  evaluate(o);
  EXPECT_EQ("XX", T_Object[o].Stanje_Out);
}

TEST_F(EquationTypes, UnchangedObjectIsSkippedOnlyAfterTheFirstClock) {
  const std::int32_t o = placeObject(kAnd2, {"1", "1"});
  globSimPass = 2;
  evaluate(o);  // the fresh input state "!#%&(" never matches
  EXPECT_EQ("1", T_Object[o].Stanje_Out);
  EXPECT_EQ("11", T_Object[o].Stanje_In);

  T_Object[o].Stanje_Out = "0";
  evaluate(o);
  EXPECT_EQ("0", T_Object[o].Stanje_Out);  // skipped: inputs unchanged

  for (std::int16_t pass : {0, 1}) {
    globSimPass = pass;
    T_Object[o].Stanje_Out = "0";
    evaluate(o);
    EXPECT_EQ("1", T_Object[o].Stanje_Out) << "pass " << pass;
  }

  globSimPass = 2;
  setInput(o, 2, "0");
  evaluate(o);
  EXPECT_EQ("0", T_Object[o].Stanje_Out);
  EXPECT_EQ("10", T_Object[o].Stanje_In);
}

TEST_F(EquationTypes, TypedDispatchOfATypeWithoutEvaluatorChangesNothing) {
  const std::int32_t o = placeObject(kAnd2, {"1", "1"});
  Simulacija_Obrada_TipFun_IdxFunVeciOd2(kAnd2, functionRowOf(kAnd2), o);
  EXPECT_EQ("X", T_Object[o].Stanje_Out);
  EXPECT_EQ("!#%&(", T_Object[o].Stanje_In);
  EXPECT_EQ("", T_Object[o].Stanje_Out_ps);
}

// Hand-made steps over a test type: inputs en (1 bit), a (5 bits), b (8 bits, expandable),
// c (1 bit), outputs y (8 bits), z (5 bits).
class CompiledSteps : public SimulationTest {
 protected:
  static void SetUpTestSuite() {
    SimulationTest::SetUpTestSuite();
    const std::int32_t first = T_Connexion_cur + 1;
    ASSERT_TRUE(T_TypeObj_Insert("K", 4, 2, "STEPS", "", first, first + 5, "N", "", ""));
    stepType = T_TypeObj_LastIDX;
    const std::int16_t widths[] = {1, 5, 8, 1, 8, 5};
    for (std::int16_t k = 1; k <= 6; ++k)
      ASSERT_TRUE(T_Connexion_Insert(stepType, k, widths[k - 1], 0, 0, k == 3 ? 1 : 0, "C"));
  }

  // A function of kind 2 for the test type made of the given steps; returns its row.
  static std::int16_t makeFunction(
      const std::vector<std::tuple<std::string, std::int16_t, std::int16_t, std::int16_t>>& steps) {
    EXPECT_TRUE(T_Function_Insert(2, stepType, 0, 0));
    const std::int16_t f = T_Function_LastIDX;
    for (const auto& [op, a, b, r] : steps) EXPECT_TRUE(T_FunDetails_Insert(op, f, a, b, r));
    return f;
  }

  std::int32_t run(std::int16_t f, const std::vector<InputValue>& inputs,
                   std::int16_t expandConn = -1, std::optional<std::string> stored = std::nullopt) {
    const std::int32_t o = placeObject(stepType, inputs, expandConn, "", stored);
    Simulacija_Obrada_TipFun_DVA(stepType, f, o);
    return o;
  }

  static inline std::int16_t stepType = 0;
};

TEST_F(CompiledSteps, MultiBitAndWidensAOneBitOperand) {
  const std::int16_t f = makeFunction({{"and", 1, 3, 7}, {"END", 7, 5, 1}});
  EXPECT_EQ("5A", outputsOf(run(f, {"1", "00", "5A"}))[0]);
  EXPECT_EQ("00", outputsOf(run(f, {"0", "00", "5A"}))[0]);
  EXPECT_EQ(8, globConnValues[7].width);
  EXPECT_TRUE(services.boxes.empty());
}

TEST_F(CompiledSteps, MultiBitAndOfUnequalWidthsWarnsAndGoesOn) {
  const std::int16_t f = makeFunction({{"AND", 3, 2, 7}, {"END", 7, 5, 1}});
  const std::int32_t o = run(f, {"1", "1F", "5A"});
  ASSERT_EQ(1u, services.boxes.size());
  EXPECT_EQ("(AND) - Razlicita sirina signala za TipObject = " + std::to_string(stepType) + " !!!",
            services.boxes[0].text);
  EXPECT_EQ("1A", outputsOf(o)[0]);
}

struct IncDecCase {
  const char* op;
  InputValue enable;
  InputValue value;  // 5-bit operand
  const char* expected;
};

class IncDecSteps : public CompiledSteps, public ::testing::WithParamInterface<IncDecCase> {};

TEST_P(IncDecSteps, WalkTheDigitsWithinTheWidth) {
  const IncDecCase& c = GetParam();
  const std::int16_t f = makeFunction({{c.op, 1, 2, 7}, {"END", 7, 6, 1}});
  const std::int32_t o = run(f, {c.enable, c.value});
  EXPECT_EQ(c.expected, outputsOf(o)[1]);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IncDecSteps,
    ::testing::Values(IncDecCase{"INC", "0", "0C", "00"}, IncDecCase{"INC", "1", "0C", "0D"},
                      IncDecCase{"INC", "1", "09", "0A"}, IncDecCase{"INC", "1", "0F", "10"},
                      IncDecCase{"INC", "1", "1F", "00"}, IncDecCase{"DEC", "1", "00", "1F"},
                      IncDecCase{"DEC", "1", "10", "0F"}, IncDecCase{"DEC", "1", "0A", "09"},
                      IncDecCase{"DEC", "0", "0A", "00"},
                      // An undefined operand gives an undefined result.
                      IncDecCase{"INC", "X", "0C", "X"}, IncDecCase{"DEC", "X", "0C", "X"},
                      IncDecCase{"INC", "1", "X", "X"}, IncDecCase{"DEC", "1", "X", "X"},
                      IncDecCase{"INC", "0", "X", "00"},
                      // "Z" reads as all ones.
                      IncDecCase{"INC", "1", "Z", "00"}, IncDecCase{"INC", "Z", "03", "04"}),
    [](const ::testing::TestParamInfo<IncDecCase>& info) {
      const IncDecCase& c = info.param;
      return caseName(info.index, c.op, inputWord(c.enable), inputWord(c.value));
    });

TEST_F(CompiledSteps, IncOfAFourBitValueWrapsToZero) {
  // Input b is expandable: at 4 bits, F + 1 gives 0.
  const std::int16_t f = makeFunction({{"INC", 1, 3, 7}, {"END", 7, 6, 1}});
  const std::int32_t o = run(f, {"1", "00", "F"}, 4);
  EXPECT_EQ("0", outputsOf(o)[1]);
  EXPECT_EQ(4, globConnValues[7].width);
}

TEST_F(CompiledSteps, EndStepsWriteValueXOrZByTheirResultCode) {
  // Stored outputs y = 11, z = 11: an output that no END step writes keeps them.
  const std::int16_t f = makeFunction({{"END", 3, 5, 1}, {"END", 4, 6, -2}});
  EXPECT_EQ("5AZ", T_Object[run(f, {"0", "00", "5A", "1"}, -1, "1111")].Stanje_Out);
  EXPECT_EQ("X11", T_Object[run(f, {"0", "00", "X", "0"}, -1, "1111")].Stanje_Out);

  const std::int16_t g = makeFunction({{"END", 3, 5, -1}});
  EXPECT_EQ("1111", T_Object[run(g, {"0", "00", "00"}, -1, "1111")].Stanje_Out);
  EXPECT_EQ("X11", T_Object[run(g, {"0", "00", "01"}, -1, "1111")].Stanje_Out);
  EXPECT_EQ("X11", T_Object[run(g, {"0", "00", "X"}, -1, "1111")].Stanje_Out);
}

TEST_F(CompiledSteps, TypeWithoutStepsIsStillPreparedAndWrittenBack) {
  EXPECT_TRUE(T_Function_Insert(2, stepType, 0, 0));
  const std::int32_t o = run(T_Function_LastIDX, {"1", "03", "5A", kOpen});
  EXPECT_EQ("1035A1", T_Object[o].Stanje_In);
  EXPECT_EQ("XXXX", T_Object[o].Stanje_Out);
  EXPECT_EQ("XXXX", T_Object[o].Stanje_Out_ps);
}

TEST_F(CompiledSteps, ExpandStepsDoNothing) {
  const std::int16_t f = makeFunction({{"EXPAND-8bits", 1, 7, 0}, {"END", 3, 5, 1}});
  EXPECT_EQ("5A", outputsOf(run(f, {"1", "00", "5A"}))[0]);
}

TEST_F(CompiledSteps, SingleBitModeComputesOnOneBitValues) {
  // y := (not en or c) and en, with ExpandConn 0; z keeps its stored "11".
  const std::int16_t f =
      makeFunction({{"NOT", 1, 7, 0}, {"OR", 7, 4, 8}, {"AND", 8, 1, 9}, {"END", 9, 5, 1}});
  auto y = [&](InputValue en, InputValue c) {
    return T_Object[run(f, {en, "00", "00", c}, 0, "0011")].Stanje_Out;
  };
  EXPECT_EQ("011", y("1", "0"));
  EXPECT_EQ("111", y("1", "1"));
  EXPECT_EQ("X11", y("1", "X"));
  EXPECT_EQ("011", y("0", "X"));
  EXPECT_EQ("X11", y("X", "1"));
}

// A wider value's hexadecimal digits on the counting operand (a generator widened while it feeds
// a one-bit input, say) are no decimal 1: the step gives zeros and the run goes on.
TEST_F(CompiledSteps, AnOperandThatIsNoDecimalNumberCountsAsNotOne) {
  const std::int16_t f = makeFunction({{"INC", 3, 2, 7}, {"END", 7, 6, 1}});
  for (const char* a : {"5A", "1F", "A"}) {
    SCOPED_TRACE(a);
    const std::int32_t o = run(f, {"1", "03", a});
    EXPECT_EQ("00", outputsOf(o)[1]);
    EXPECT_TRUE(services.boxes.empty());
  }
}

// A register-like test type: inputs en (1 bit), d (8 bits), c (1 bit), output y (8 bits), whose
// programs may keep y as stored. The compiled program leaves a kept output without running; an
// input at 0 that keeps it only together with another input must not be taken as keeping it.
class KeptOutputSteps : public SimulationTest {
 protected:
  static void SetUpTestSuite() {
    SimulationTest::SetUpTestSuite();
    const std::int32_t first = T_Connexion_cur + 1;
    ASSERT_TRUE(T_TypeObj_Insert("S", 3, 1, "KEEPS", "", first, first + 3, "N", "", ""));
    keepType = T_TypeObj_LastIDX;
    const std::int16_t widths[] = {1, 8, 1, 8};
    for (std::int16_t k = 1; k <= 4; ++k)
      ASSERT_TRUE(T_Connexion_Insert(keepType, k, widths[k - 1], 0, 0, 0, "C"));
  }
  void TearDown() override {
    PackedSignals_End();
    resetCompiledEquations();
    SimulationTest::TearDown();
  }

  static std::int16_t makeFunction(
      const std::vector<std::tuple<std::string, std::int16_t, std::int16_t, std::int16_t>>& steps) {
    EXPECT_TRUE(T_Function_Insert(2, keepType, 0, 0));
    const std::int16_t f = T_Function_LastIDX;
    for (const auto& [op, a, b, r] : steps) EXPECT_TRUE(T_FunDetails_Insert(op, f, a, b, r));
    return f;
  }

  // The stored output after one evaluation by the compiled program, and by the text evaluator.
  static std::pair<std::string, std::string> outputs(std::int16_t f,
                                                     const std::vector<InputValue>& inputs,
                                                     const std::string& stored) {
    const std::int32_t text = placeObject(keepType, inputs, -1, "", stored);
    Simulacija_Obrada_TipFun_DVA(keepType, f, text);
    const std::int32_t compiled = placeObject(keepType, inputs, -1, "", stored);
    PackedSignals_Begin(T_Signal_cur);
    EXPECT_GE(Simulacija_CompiledEquations(keepType, f, compiled), 0);
    materializeCompiledObject(compiled);
    return {T_Object[compiled].Stanje_Out, T_Object[text].Stanje_Out};
  }

  static inline std::int16_t keepType = 0;
};

TEST_F(KeptOutputSteps, KeptOutputsAreThoseTheStepsWrite) {
  // y := (en and d) or (not en and y): en at 0 keeps y.
  const std::int16_t keeps = makeFunction(
      {{"AND", 1, 2, 5}, {"NOT", 1, 6, 0}, {"AND", 6, 4, 7}, {"OR", 5, 7, 8}, {"END", 8, 4, 1}});
  // y := not en and not c and y: en at 0 keeps y only while c is 0 as well.
  const std::int16_t clears = makeFunction(
      {{"NOT", 1, 5, 0}, {"NOT", 3, 6, 0}, {"AND", 5, 6, 7}, {"AND", 7, 4, 8}, {"END", 8, 4, 1}});
  struct Case {
    std::int16_t f;
    std::vector<InputValue> inputs;
    std::string stored;
    std::string expected;  // empty: as the option for open inputs has it
  };
  const std::vector<Case> cases = {
      {keeps, {"0", "5A", "0"}, "3C", "3C"},  {keeps, {"0", "5A", "1"}, "3C", "3C"},
      {keeps, {"1", "5A", "1"}, "3C", "5A"},  {keeps, {kOpen, "5A", "0"}, "3C", ""},
      {clears, {"0", "5A", "0"}, "3C", "3C"}, {clears, {"0", "5A", "1"}, "3C", "00"},
      {clears, {"1", "5A", "0"}, "3C", "00"}, {clears, {kOpen, "5A", "1"}, "3C", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.f == keeps ? "keeps, en " : "clears, en ") +
                 (c.inputs[0].value ? *c.inputs[0].value : std::string("open")) + ", c " +
                 *c.inputs[2].value);
    const auto [compiled, text] = outputs(c.f, c.inputs, c.stored);
    if (!c.expected.empty()) EXPECT_EQ(text, c.expected);
    EXPECT_EQ(compiled, text);
  }
}

}  // namespace
}  // namespace kel::testing
