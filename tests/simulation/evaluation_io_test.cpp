// The evaluator input and output: reading inputs through open connectors, "Z", buses and
// inversion circles, splitting stored outputs by width, writing outputs back through their
// circles, the complement of a value, and the hidden tri-state pass object.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "simulation/compiled/compiled_internal.h"
#include "simulation/evaluation.h"
#include "simulation/evaluator_io.h"
#include "simulation_fixture.h"
#include "tests/common/param_names.h"

namespace kel::testing {
namespace {

// Checks how signal texts enter and leave the evaluator. The complement is tested first by itself,
// as text and in packed form, because circles on inputs and outputs depend on it. The fixture then
// adds its own object type, and preparation loads an object's inputs into rows 1 to 3 of
// globConnValues, its stored outputs into rows 4 to 6 and the joined inputs into globInputState.
// Write-back turns those same global rows into the object's stored state, so it has to follow the
// preparation of that object. The last tests send a pass-through type through the general evaluate
// call.
struct NotCase {
  const char* value;
  std::int32_t width;
  const char* mode;
  const char* expected;
};

class SignalNotTest : public ::testing::TestWithParam<NotCase> {};

// The mode matters for "Z" alone in these cases: with IZLAZ it stays "Z", and with an empty mode
// it reads as all ones and so complements to zeros.
TEST_P(SignalNotTest, ComplementsInWidth) {
  const NotCase& c = GetParam();
  EXPECT_EQ(c.expected, fn_SignalNot(c.value, c.width, c.mode));
}

// The complement is taken within the width, not within the digits: 5 in 3 bits is 7 - 5 = 2. The
// length of the text is kept, so 0ABC in 12 bits gives 0543 with its leading zero.
INSTANTIATE_TEST_SUITE_P(Values, SignalNotTest,
                         ::testing::Values(NotCase{"0", 1, "", "1"}, NotCase{"1", 1, "IZLAZ", "0"},
                                           NotCase{"A", 4, "", "5"}, NotCase{"0F", 8, "", "F0"},
                                           NotCase{"00", 8, "", "FF"}, NotCase{"FF", 8, "", "00"},
                                           NotCase{"5", 3, "", "2"},
                                           NotCase{"3C", 8, "IZLAZ", "C3"},
                                           NotCase{"00000000", 32, "", "FFFFFFFF"},
                                           NotCase{"FFFFFFFF", 32, "", "00000000"},
                                           NotCase{"0ABC", 12, "", "0543"},
                                           NotCase{"X", 8, "", "X"}, NotCase{"X", 8, "IZLAZ", "X"},
                                           NotCase{"Z", 8, "IZLAZ", "Z"}, NotCase{"Z", 8, "", "00"},
                                           NotCase{"Z", 1, "", "0"}),
                         [](const ::testing::TestParamInfo<NotCase>& info) {
                           const NotCase& c = info.param;
                           return caseName(info.index, c.value, c.width, c.mode);
                         });

// The complement the packed values take through a circle is the text's, for texts of any digits
// (more or fewer than the width's, or above it) in every width: padded to the text's length, a
// value above the width's all ones giving the 32-bit two's complement, nothing below zero at 32.
TEST(PackedComplement, IsTheTextsComplementForTextsOfAnyDigits) {
  // Values around the digit and sign borders, where padding, borrowing and 32-bit wrap would show
  // a difference.
  const std::uint32_t values[] = {0u,       1u,          2u,          7u,          0xFu,
                                  0x10u,    0x3Cu,       0xFFu,       0x100u,      0xFFFDu,
                                  0x10000u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFEu, 0xFFFFFFFFu};
  for (std::int32_t width = 1; width <= 32; ++width) {
    for (std::int32_t digits = 1; digits <= 8; ++digits) {
      for (const std::uint32_t value : values) {
        // Skips values that do not fit the digit count, such as 0x100 in two digits. The test for
        // 8 digits must come first, because shifting a 32-bit value by 32 is undefined.
        if (digits < 8 && value >> (4 * digits) != 0) continue;
        const PackedValue text = packedNumber(value, digits);
        std::string before;
        formatPacked(text, before);
        PackedValue complement;
        // Fatal, since a refused complement would leave nothing meaningful to format and compare.
        ASSERT_TRUE(compiled::complementPiece(value, digits, width, complement));
        std::string after;
        formatPacked(complement, after);
        // The text function serves as the reference; the packed result must match it character for
        // character, leading zeros included.
        EXPECT_EQ(after, fn_SignalNot(before, width, "")) << before << " in " << width << " bits";
      }
    }
  }
}

// A test type with inputs of 1, 4 and 8 (expandable) bits and outputs of 1, 1 and 8 bits.
class EvaluatorIoTest : public SimulationTest {
 protected:
  // Runs once for each test suite built on this fixture, so the type is inserted and its number
  // stored anew for each of them. The base set-up has to come first, because the new rows are
  // added behind the ones it provides.
  static void SetUpTestSuite() {
    SimulationTest::SetUpTestSuite();
    // The type row names its connector range before the connectors exist, so the six inserts below
    // must take exactly the rows first to first + 5, inputs before outputs.
    const std::int32_t first = T_Connexion_cur + 1;
    ASSERT_TRUE(T_TypeObj_Insert("K", 3, 3, "IOTEST", "IO test", first, first + 5, "N", "", ""));
    ioType = T_TypeObj_LastIDX;
    const std::int16_t widths[] = {1, 4, 8, 1, 1, 8};
    // Only connector 3 is marked expandable, so an expand width may change that one and no other.
    const std::int16_t flags[] = {0, 0, 1, 0, 0, 0};
    for (std::int16_t k = 1; k <= 6; ++k)
      ASSERT_TRUE(T_Connexion_Insert(ioType, k, widths[k - 1], 0, 0, flags[k - 1], "C"));
  }

  // Prepares a fresh object of the test type and returns it.
  std::int32_t prepare(const std::vector<InputValue>& inputs, const std::string& notSign = "",
                       const std::string& stored = "000", std::int16_t expandConn = 0,
                       std::int16_t mode = -1) {
    // The default stored text has one character for each of the three outputs. The results stay in
    // the global registers until the next preparation, so a test must check or write them back
    // before it prepares another object.
    const std::int32_t o = placeObject(ioType, inputs, expandConn, notSign, stored);
    SimulacijaPripremaVrednostiSignala(ioType, o, mode);
    return o;
  }

  // Static because the suite set-up, which has no test object, fills it for all tests of the
  // suite.
  static inline std::int16_t ioType = 0;
};

// One preparation: the inputs, the circles by connector position, the expand width, and what must
// come out. The registers hold values after the circles, the input state holds them before.
struct InputCase {
  const char* name;
  std::vector<InputValue> inputs;
  std::string notSign;
  std::int16_t expandConn;
  std::vector<std::string> registers;  // rows 1..3
  std::string inputState;
};

class PreparationInputs : public EvaluatorIoTest,
                          public ::testing::WithParamInterface<InputCase> {};

TEST_P(PreparationInputs, ReadsInputsAsTheEvaluatorSeesThem) {
  const InputCase& c = GetParam();
  prepare(c.inputs, c.notSign, "000", c.expandConn);
  for (std::int32_t r = 1; r <= 3; ++r)
    EXPECT_EQ(c.registers[static_cast<std::size_t>(r - 1)], globConnValues[r].value) << "row " << r;
  // The state ignores the circles: three open inputs with circles load 0, 0 and 00, yet the state
  // is 1FFF.
  EXPECT_EQ(c.inputState, globInputState);
}

// A circle text shorter than the connector list leaves the rest without circles, so "1" inverts
// the first input alone. An expand width of 12 turns an open third input into FFF, while 0 and -1
// both leave it at its declared 8 bits.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreparationInputs,
    ::testing::Values(
        InputCase{"OpenReadsAllOnes", {kOpen, kOpen, kOpen}, "", 0, {"1", "F", "FF"}, "1FFF"},
        InputCase{"OpenThroughCircleReadsAllZeros",
                  {kOpen, kOpen, kOpen},
                  "111",
                  0,
                  {"0", "0", "00"},
                  "1FFF"},
        InputCase{"ZReadsLikeOpen", {"Z", "Z", "Z"}, "", 0, {"1", "F", "FF"}, "1FFF"},
        InputCase{"ZThroughCircle", {"Z", "Z", "Z"}, "1", 0, {"0", "F", "FF"}, "1FFF"},
        InputCase{"XStaysXThroughCircle", {"X", "X", "5A"}, "11", 0, {"X", "X", "5A"}, "XX5A"},
        InputCase{"CircleComplementsValue", {"0", "3", "5A"}, "011", 0, {"0", "C", "A5"}, "035A"},
        InputCase{"ExpandedConnectorTakesExpandWidth",
                  {"1", "0", kOpen},
                  "",
                  12,
                  {"1", "0", "FFF"},
                  "10FFF"},
        InputCase{"ExpandMinusOneKeepsDeclaredWidth",
                  {"1", "0", kOpen},
                  "",
                  -1,
                  {"1", "0", "FF"},
                  "10FF"}),
    [](const ::testing::TestParamInfo<InputCase>& info) { return info.param.name; });

// The circle text covers inputs and outputs in one sequence: position 1 marks the first input and
// position 6 the last output. The expand width of 16 reaches row 3 only, so output row 6 remains 8
// bits wide.
TEST_F(EvaluatorIoTest, RegistersHoldWidthsAndCircleMarks) {
  prepare({"1", "A", "5A"}, "100001", "000", 16);
  const std::int16_t widths[] = {1, 4, 16, 1, 1, 8};
  const std::int16_t marks[] = {1, 0, 0, 0, 0, 1};
  for (std::int32_t r = 1; r <= 6; ++r) {
    EXPECT_EQ(widths[r - 1], globConnValues[r].width) << "row " << r;
    EXPECT_EQ(marks[r - 1], globConnValues[r].negated) << "row " << r;
  }
}

// A signal whose TipSignala names another signal takes its value from there. Its own value 11 is a
// decoy that must appear neither in the register nor in the input state.
TEST_F(EvaluatorIoTest, BusMemberReadsTheBusValue) {
  const std::int32_t o = placeObject(ioType, {"0", "0", "00"}, 0, "", "000");
  const std::int32_t bus = addSignal("C3");
  const std::int32_t member = signalOf(o, 3);
  T_Signal[member].TipSignala = bus;
  T_Signal[member].Stanje = "11";
  // The preparation is called directly because the bus link can be set only after the object and
  // its signals exist.
  SimulacijaPripremaVrednostiSignala(ioType, o, -1);
  EXPECT_EQ("C3", globConnValues[3].value);
  EXPECT_EQ("00C3", globInputState);
}

struct SplitCase {
  std::string stored;
  std::vector<std::string> outputs;  // rows 4..6
};

class OutputSplit : public EvaluatorIoTest, public ::testing::WithParamInterface<SplitCase> {};

// The stored outputs form one text without separators. The first two outputs take one character
// each and the last takes whatever remains, even if that is shorter than its width.
TEST_P(OutputSplit, SplitsStoredOutputsByWidthAndTheLastTakesTheRest) {
  const SplitCase& c = GetParam();
  prepare({}, "", c.stored);
  for (std::int32_t k = 0; k < 3; ++k)
    EXPECT_EQ(c.outputs[static_cast<std::size_t>(k)], globConnValues[4 + k].value)
        << "output " << k + 1;
}

// 10C3 splits into 1, 0 and C3. In X0A the 8-bit output gets the single character A, and a text
// that ends early leaves the later outputs empty.
INSTANTIATE_TEST_SUITE_P(Stored, OutputSplit,
                         ::testing::Values(SplitCase{"X0A", {"X", "0", "A"}},
                                           SplitCase{"10C3", {"1", "0", "C3"}},
                                           SplitCase{"ZXZ", {"Z", "X", "Z"}},
                                           SplitCase{"0XX", {"0", "X", "X"}},
                                           SplitCase{"1", {"1", "", ""}}),
                         [](const ::testing::TestParamInfo<SplitCase>& info) {
                           return caseName(info.index, info.param.stored);
                         });

// The stored text holds values as seen outside the circles. Mode -1 undoes the circles on outputs
// 5 and 6, so 0 loads as 1 and C3 as 3C; with an output number as mode both load as stored.
TEST_F(EvaluatorIoTest, NegatedOutputsLoadThroughTheirCirclesOnlyInModeMinusOne) {
  prepare({}, "000011", "10C3");
  EXPECT_EQ("1", globConnValues[4].value);
  EXPECT_EQ("1", globConnValues[5].value);
  EXPECT_EQ("3C", globConnValues[6].value);
  prepare({}, "000011", "10C3", 0, 6);
  EXPECT_EQ("0", globConnValues[5].value);
  EXPECT_EQ("C3", globConnValues[6].value);
}

// The hand-set registers stand for an evaluator's results. The input state was left by the
// preparation: 1, then F for "Z" on 4 bits and FF for the open 8 bits.
TEST_F(EvaluatorIoTest, WriteBackAppliesCirclesAndStoresTheInputState) {
  const std::int32_t o = prepare({"1", "Z", kOpen}, "000011", "000");
  globConnValues[4].value = "1";
  globConnValues[5].value = "Z";   // a tri-stated output stays "Z" through its circle
  globConnValues[6].value = "3C";  // written C3
  SimulacijaFormiranjeIzlaza(o, -1);
  EXPECT_EQ("1ZC3", T_Object[o].Stanje_Out);
  EXPECT_EQ("1FFF", T_Object[o].Stanje_In);
}

TEST_F(EvaluatorIoTest, ReformingWithModeKComplementsOutputKOnly) {
  // Output 6 carries a circle, output 4 just got one: only output 4 is complemented.
  const std::int32_t o = prepare({}, "000101", "10C3", 0, 4);
  // The mode must be the same in both calls. Loaded with 4, output 6 is still C3 and is written
  // unchanged, while output 4 turns from 1 to 0.
  SimulacijaFormiranjeIzlaza(o, 4);
  EXPECT_EQ("00C3", T_Object[o].Stanje_Out);
}

// Stanje_Out_ps keeps the outputs of time 0. It is overwritten at clock 0; at a later clock it
// changes only if it is empty.
TEST_F(EvaluatorIoTest, StateAtTimeZeroFollowsAtTimeZeroAndIsFilledOnlyWhileEmptyLater) {
  const std::int32_t o = prepare({}, "", "000");
  globConnValues[6].value = "11";
  SimulacijaFormiranjeIzlaza(o, -1);
  EXPECT_EQ("0011", T_Object[o].Stanje_Out_ps);

  SysClock_NumOfClk = 0;
  // Each round prepares again, which reloads the registers from the stored outputs, so only the
  // value set next differs from the last write.
  SimulacijaPripremaVrednostiSignala(ioType, o, -1);
  globConnValues[6].value = "22";
  SimulacijaFormiranjeIzlaza(o, -1);
  EXPECT_EQ("0022", T_Object[o].Stanje_Out_ps);

  SysClock_NumOfClk = 5;
  SimulacijaPripremaVrednostiSignala(ioType, o, -1);
  globConnValues[6].value = "33";
  SimulacijaFormiranjeIzlaza(o, -1);
  // At clock 5 the current output moves on to 0033 while the time 0 state stays at 0022.
  EXPECT_EQ("0033", T_Object[o].Stanje_Out);
  EXPECT_EQ("0022", T_Object[o].Stanje_Out_ps);

  // Once emptied, the state is filled with the current outputs even though the clock is past 0.
  T_Object[o].Stanje_Out_ps.clear();
  SimulacijaPripremaVrednostiSignala(ioType, o, -1);
  SimulacijaFormiranjeIzlaza(o, -1);
  EXPECT_EQ("0033", T_Object[o].Stanje_Out_ps);
}

// Object 0 lies below the first row, since rows count from 1; 5000 and 70000 stand for a type and
// an object beyond the tables. The last box must name the method that was called last.
TEST_F(EvaluatorIoTest, BadObjectIndexEndsTheProgram) {
  EXPECT_THROW(SimulacijaPripremaVrednostiSignala(ioType, 0, -1), platform::ProgramEnded);
  EXPECT_THROW(SimulacijaPripremaVrednostiSignala(5000, 1, -1), platform::ProgramEnded);
  EXPECT_THROW(SimulacijaFormiranjeIzlaza(70000, -1), platform::ProgramEnded);
  ASSERT_FALSE(services.boxes.empty());
  EXPECT_NE(std::string::npos, services.boxes.back().text.find("SimulacijaFormiranjeIzlaza"));
}

// Type 9 copies its input, but unlike the inputs prepared above, an open one gives "Z" and not all
// ones. The third object's own value 0 must give way to the "Z" of its bus.
TEST_F(EvaluatorIoTest, HiddenTriStateCopiesItsInput) {
  const std::int16_t passType = 9;
  const std::int32_t open = placeObject(passType, {kOpen}, 0, "", "X");
  const std::int32_t linked = placeObject(passType, {"1"}, 0, "", "X");
  const std::int32_t onBus = placeObject(passType, {"0"}, 0, "", "X");
  T_Signal[signalOf(onBus, 1)].TipSignala = addSignal("Z");

  for (std::int32_t o : {open, linked, onBus}) evaluate(o);
  EXPECT_EQ("Z", T_Object[open].Stanje_Out);
  EXPECT_EQ("1", T_Object[linked].Stanje_Out);
  EXPECT_EQ("1", T_Object[linked].Stanje_In);
  EXPECT_EQ("1", T_Object[linked].Stanje_Out_ps);
  EXPECT_EQ("Z", T_Object[onBus].Stanje_Out);
}

// The first evaluation stores the input state that later passes compare against. From pass 2 on an
// equal state means no work, which the marker shows, since no evaluation could produce that text.
// Changing the input brings the object back into evaluation.
TEST_F(EvaluatorIoTest, HiddenTriStateLeavesAnUnchangedObjectAloneAfterTheFirstClock) {
  const std::int32_t o = placeObject(9, {"1"}, 0, "", "X");
  evaluate(o);
  globSimPass = 2;
  T_Object[o].Stanje_Out = "marker";
  evaluate(o);
  EXPECT_EQ("marker", T_Object[o].Stanje_Out);
  setInput(o, 1, "0");
  evaluate(o);
  EXPECT_EQ("0", T_Object[o].Stanje_Out);
}

}  // namespace
}  // namespace kel::testing
