// The logic evaluators: signal generator, decoders, priority coders, comparator and group gates,
// each run on one placed object whose inputs are driven by signals holding the case's values.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/bits.h"
#include "core/numbers.h"
#include "core/recording_services.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "design/library.h"
#include "simulation/evaluation.h"
#include "simulation/evaluators_compare.h"
#include "simulation/evaluators_decoders.h"
#include "simulation/evaluators_generator.h"
#include "tests/common/design_start.h"
#include "tests/common/fresh_state.h"

namespace kel {
namespace {

constexpr char kOpen[] = "";  // an input without a signal
// Written to Stanje_In by place(), where it stands until something replaces it. A group gate puts
// its input value there, as GroupGateFunctionFollowsTypeArgument checks, and the generator tests
// overwrite it with a state text.
constexpr char kNewObjectState[] = "!#%&(";

// The library is built once; every test places object 1 on fresh design and signal tables.
class LogicEvaluators : public testing::FreshState {
 protected:
  // GoogleTest runs this once for each fixture class in use, so the two parameterized fixtures
  // derived from this one build the library again for themselves.
  static void SetUpTestSuite() { testing::buildLibraryForTests(); }
  static void TearDownTestSuite() { resetRecordTables(); }
  void SetUp() override {
    FreshState::SetUp();
    // Pass 1 stands for the first clock of a run, on which unchanged inputs do not skip an
    // evaluation. Tests of the skip set 2 after their first evaluation. The base SetUp runs first,
    // so the value set here is the one the test sees.
    globSimPass = 1;
  }

  // Places object 1 of `typeCode` with one link per connector; input k is driven by a signal
  // holding inputs[k - 1], or left open for kOpen. Returns the object's index.
  static std::int32_t place(std::int16_t typeCode, const std::vector<std::string>& inputs,
                            std::int16_t expandConn = 0, const std::string& notSign = "") {
    const TypeObjRecord& type = T_TypeObj[typeCode];
    const std::int32_t objectIdx = 1;
    ObjectRecord& object = T_Object[objectIdx];
    object.Naziv = type.Naziv;
    object.ID_T_TObj = typeCode;
    // Links 1 to nIn are the inputs and the outputs follow directly, so a link's index equals its
    // connector number. A 2-to-4 decoder with three inputs has its outputs from link 4. setInput()
    // relies on this when it takes a connector number as a link index.
    object.ID_Ti_ObjSig_UL_od = 1;
    object.ID_Ti_ObjSig_IZL_od = type.nIn + 1;
    object.Stanje_In = kNewObjectState;
    object.ExpandConn = expandConn;
    object.ObjNotSign = notSign;
    object.USimul = -1;
    object.VEntry = -1;
    for (std::int32_t c = 1; c <= type.nIn + type.nOut; ++c) {
      ObjSigRecord& link = Ti_ObjSig[c];
      link.ID_T_Obj = objectIdx;
      link.ID_T_Conn = static_cast<std::int16_t>(c);
      // Index 0 marks a connector without a signal. Clearing it on every pass matters when a test
      // places an object twice on the same tables, as an old link would otherwise still drive the
      // input. Outputs keep 0, so the tests read results from Stanje_Out.
      link.ID_T_Signal = 0;
      link.VEntry = -1;
      // An input list shorter than nIn is allowed: the connectors past its end stay open, just
      // like those given as kOpen. Values beyond nIn are ignored and never reach an output
      // connector.
      if (c <= type.nIn && c <= static_cast<std::int32_t>(inputs.size()) &&
          !inputs[c - 1].empty()) {
        SignalRecord& signal = T_Signal[c];
        signal.Stanje = inputs[c - 1];
        // The width is asked for by object and connector only, so the object's type and ExpandConn
        // and this link's own fields are filled in before the call.
        signal.Bitova = Fun_SirinaSig(objectIdx, static_cast<std::int16_t>(c), "BIN");
        signal.VEntry = -1;
        link.ID_T_Signal = c;
      }
    }
    return objectIdx;
  }

  // Changes the value on input `connector` of object 1 (placed with a signal there).
  static void setInput(std::int32_t connector, const std::string& value) {
    // The signal is found through the link, so this works only for an input that place() gave a
    // value. For an open one the index is 0, and the write would land in row 0 while the input
    // stayed open.
    T_Signal[Ti_ObjSig[connector].ID_T_Signal].Stanje = value;
  }

  // Builds the text to compare with Stanje_Out, which has no separators between outputs. An "X"
  // takes one character whatever the output's width: "0000", "0000", "X", "X" becomes
  // "00000000XX".
  static std::string joined(const std::vector<std::string>& values) {
    std::string text;
    for (const std::string& value : values) text += value;
    return text;
  }
};

// One evaluation of a typed evaluator: type, expansion, inversion circles, inputs and the
// expected outputs in connector order.
struct LogicCase {
  // Becomes part of the test's name, so it must be unique in the table and use only letters,
  // digits and underscores.
  const char* name;
  std::int16_t typeCode;
  // 0 keeps the width the type has when placed: the group decoders then take four hex digits, the
  // plain ones a single bit.
  std::int16_t expandConn;
  // One digit per connector, inputs first and then outputs, with "1" for a circle. For the 2-to-4
  // decoder "0010000" inverts the enable and "0001000" the first output. The text may stop early:
  // "1" on a group gate covers just its input.
  std::string notSign;
  std::vector<std::string> inputs;
  std::vector<std::string> outputs;
};

// Calls the evaluator directly by type code. Plain and group variants of a decoder or priority
// coder share one function, which is given the object alone and no type code.
void runTypedEvaluator(std::int16_t typeCode, std::int32_t objectIdx) {
  switch (typeCode) {
    case 117:
    case 118:
    case 151:
    case 143:
    case 144:
    case 155:
      Simulacija_Obrada_TipFun_K_DC(objectIdx);
      break;
    case 115:
    case 116:
    case 152:
    case 141:
    case 142:
    case 156:
      Simulacija_Obrada_TipFun_K_CDp(objectIdx);
      break;
    case 126:
      Simulacija_Obrada_TipFun_K_CMP(objectIdx);
      break;
    // Every code not listed above lands here, so a new type added to the table needs its own label
    // or it will be evaluated as a group gate.
    default:
      Simulacija_Obrada_TipFun_K_GroupAndNandOrNor(objectIdx, typeCode);
      break;
  }
}

const std::vector<std::string> kSixteenZeros(16, "0");

// `hot` counts from 0 and equals the decoded address; it must be below `count`, as the index is
// not checked. For example (8, 6, "1") sets the seventh of eight outputs.
std::vector<std::string> decoderOutputs(std::size_t count, std::size_t hot, const char* value) {
  std::vector<std::string> outputs(count, "0");
  outputs[hot] = value;
  return outputs;
}

// Values are hex text, and multi-bit objects work lane by lane. In GroupDC2_4_Lanes bits 4 to 7
// have address inputs 1 and 0, hence address 1 and "00F0" on the second output. In
// CDp4_2_ExpandedLaneEnable the enable D is 1101: lane 0 has In1 and In4 active, so In4 wins with
// code 3; lane 1 is disabled; lane 2 gives In2, code 1; lane 3 has nothing active and sets Eo.
// That makes codes 5 and 1, W 5 and Eo 8.
const LogicCase kLogicCases[] = {
    // Decoders.
    {"DC2_4_Address1", 117, 0, "", {"1", "0", "1"}, {"0", "1", "0", "0"}},
    {"DC2_4_Address2", 117, 0, "", {"0", "1", "1"}, {"0", "0", "1", "0"}},
    {"DC3_8_Disabled", 118, 0, "", {"1", "1", "1", "0"}, std::vector<std::string>(8, "0")},
    {"DC3_8_Address6", 118, 0, "", {"0", "1", "1", "1"}, decoderOutputs(8, 6, "1")},
    {"DC4_16_Address13", 151, 0, "", {"1", "0", "1", "1", "1"}, decoderOutputs(16, 13, "1")},
    {"DC2_4_EnableX", 117, 0, "", {"0", "0", "X"}, {"X", "0", "0", "0"}},
    {"DC2_4_AddressXEnabled", 117, 0, "", {"X", "0", "1"}, {"X", "X", "X", "X"}},
    {"DC2_4_AddressXEnableX", 117, 0, "", {"0", "X", "X"}, {"X", "X", "X", "X"}},
    {"DC2_4_AddressXDisabled", 117, 0, "", {"X", "0", "0"}, {"0", "0", "0", "0"}},
    {"DC2_4_OpenInputsReadAsOnes", 117, 0, "", {kOpen, kOpen, kOpen}, {"0", "0", "0", "1"}},
    {"DC2_4_InvertedEnable", 117, 0, "0010000", {"1", "1", "0"}, {"0", "0", "0", "1"}},
    {"DC2_4_InvertedOutput", 117, 0, "0001000", {"1", "1", "1"}, {"1", "0", "0", "1"}},
    {"GroupDC2_4_Lanes", 143, 0, "", {"00FF", "0F0F", "1"}, {"F000", "00F0", "0F00", "000F"}},
    {"GroupDC2_4_Disabled", 143, 0, "", {"00FF", "0F0F", "0"}, {"0000", "0000", "0000", "0000"}},
    {"GroupDC2_4_AddressXDisabled",
     143,
     0,
     "",
     {"X", "0F0F", "0"},
     {"0000", "0000", "0000", "0000"}},
    {"GroupDC2_4_EnableX", 143, 0, "", {"00FF", "FFFF", "X"}, {"0000", "0000", "X", "X"}},
    {"GroupDC3_8_Expanded",
     144,
     8,
     "",
     {"55", "33", "0F", "1"},
     {"80", "40", "20", "10", "08", "04", "02", "01"}},
    // Single-bit decoder expanded to 4 lanes: the enable is taken lane by lane (0111).
    {"DC4_16_ExpandedLaneEnable",
     151,
     4,
     "",
     {"A", "C", "0", "0", "7"},
     [] {
       // A is 1010 and C is 1100, so lanes 0 to 3 hold addresses 0, 1, 2 and 3. Each lane sets its
       // own bit in the output it selects: 1, 2 and 4. Lane 3 would put 8 on output 3, but the
       // enable 7 (0111) turns it off, so that output stays "0".
       std::vector<std::string> outputs(16, "0");
       outputs[0] = "1";
       outputs[1] = "2";
       outputs[2] = "4";
       return outputs;
     }()},
    {"GroupDC4_16_Lanes",
     155,
     0,
     "",
     {"5555", "3333", "0F0F", "00FF", "1"},
     {"8000", "4000", "2000", "1000", "0800", "0400", "0200", "0100", "0080", "0040", "0020",
      "0010", "0008", "0004", "0002", "0001"}},

    // Priority coders: code outputs from -0 up, then W and Eo.
    {"CDp4_2_HighestWins", 115, 0, "", {"0", "1", "0", "1", "1"}, {"1", "1", "1", "0"}},
    {"CDp4_2_OnlyIn1", 115, 0, "", {"1", "0", "0", "0", "1"}, {"0", "0", "1", "0"}},
    {"CDp4_2_NoneActive", 115, 0, "", {"0", "0", "0", "0", "1"}, {"0", "0", "0", "1"}},
    {"CDp4_2_Disabled", 115, 0, "", {"0", "0", "0", "1", "0"}, {"0", "0", "0", "0"}},
    {"CDp4_2_EnableX", 115, 0, "", {"0", "0", "1", "0", "X"}, {"0", "X", "X", "0"}},
    {"CDp4_2_NoneActiveEnableX", 115, 0, "", {"0", "0", "0", "0", "X"}, {"0", "0", "0", "X"}},
    {"CDp4_2_DataXEnabled", 115, 0, "", {"0", "X", "0", "0", "1"}, {"X", "X", "X", "X"}},
    {"CDp4_2_DataXDisabled", 115, 0, "", {"0", "X", "0", "0", "0"}, {"0", "0", "0", "0"}},
    {"CDp8_3_In8",
     116,
     0,
     "",
     {"1", "0", "0", "0", "0", "0", "0", "1", "1"},
     {"1", "1", "1", "1", "0"}},
    {"CDp8_3_In5",
     116,
     0,
     "",
     {"1", "1", "0", "0", "1", "0", "0", "0", "1"},
     {"0", "0", "1", "1", "0"}},
    {"CDp16_4_In11",
     152,
     0,
     "",
     {"0", "0", "1", "0", "0", "0", "0", "0", "0", "0", "1", "0", "0", "0", "0", "0", "1"},
     {"0", "1", "0", "1", "1", "0"}},
    {"GroupCDp4_2_Lanes",
     141,
     0,
     "",
     {"FFF0", "0F00", "00F0", "000E", "1"},
     {"0F0E", "00FE", "FFFE", "0001"}},
    {"GroupCDp4_2_Disabled",
     141,
     0,
     "",
     {"FFF0", "0F00", "00F0", "000E", "0"},
     {"0000", "0000", "0000", "0000"}},
    {"GroupCDp4_2_DataXEnabled",
     141,
     0,
     "",
     {"FFF0", "X", "00F0", "000E", "1"},
     {"X", "X", "X", "X"}},
    // Single-bit coder expanded to 4 lanes with the enable per lane (1101).
    {"CDp4_2_ExpandedLaneEnable", 115, 4, "", {"7", "4", "2", "1", "D"}, {"5", "1", "5", "8"}},
    {"GroupCDp8_3_Expanded",
     142,
     4,
     "",
     {"F", "0", "0", "0", "0", "0", "0", "8", "1"},
     {"8", "8", "8", "F", "0"}},
    {"GroupCDp16_4_Lanes",
     156,
     0,
     "",
     {"0001", "0000", "0000", "0000", "0000", "0000", "0000", "0000", "0000", "0000", "0000",
      "0000", "0000", "0000", "0000", "8000", "1"},
     {"8000", "8000", "8000", "8000", "8001", "7FFE"}},

    // Comparator: In1..In3 cascade, In4 = A, In5 = B; outputs Gn, En, Ln.
    {"CMP_Greater", 126, 0, "", {"0", "1", "0", "0005", "0003"}, {"1", "0", "0"}},
    {"CMP_Less", 126, 0, "", {"0", "1", "0", "0003", "0005"}, {"0", "0", "1"}},
    {"CMP_EqualPassesEqual", 126, 0, "", {"0", "1", "0", "0007", "0007"}, {"0", "1", "0"}},
    {"CMP_EqualPassesGreater", 126, 0, "", {"1", "0", "0", "0007", "0007"}, {"1", "0", "0"}},
    {"CMP_EqualOpenCascade", 126, 0, "", {kOpen, kOpen, kOpen, "0007", "0007"}, {"1", "1", "1"}},
    {"CMP_Unsigned", 126, 0, "", {"0", "1", "0", "8000", "7FFF"}, {"1", "0", "0"}},
    {"CMP_OperandX", 126, 0, "", {"0", "1", "0", "0007", "X"}, {"X", "X", "X"}},
    {"CMP_CascadeX", 126, 0, "", {"X", "1", "0", "0007", "0003"}, {"X", "X", "X"}},
    {"CMP_Expanded32", 126, 32, "", {"0", "1", "0", "80000000", "7FFFFFFF"}, {"1", "0", "0"}},
    {"CMP_Expanded5", 126, 5, "", {"0", "0", "0", "0F", "1F"}, {"0", "0", "1"}},

    // Group gates.
    {"GAND_AllOnes", 133, 5, "", {"1F"}, {"1"}},
    {"GAND_NotAllOnes", 133, 5, "", {"0F"}, {"0"}},
    {"GAND_X", 133, 0, "", {"X"}, {"X"}},
    {"GNAND_AllOnes", 134, 0, "", {"FFFF"}, {"0"}},
    {"GNAND_NotAllOnes", 134, 0, "", {"7FFF"}, {"1"}},
    {"GOR_Open", 135, 0, "", {kOpen}, {"1"}},
    {"GOR_Zeros", 135, 0, "", {"0000"}, {"0"}},
    {"GOR_OneBit", 135, 32, "", {"80000000"}, {"1"}},
    {"GNOR_Zeros", 136, 0, "", {"0000"}, {"1"}},
    {"GNOR_SomeOne", 136, 0, "", {"0100"}, {"0"}},
    {"GNOR_X", 136, 0, "", {"X"}, {"X"}},
    {"GNOR_InvertedOpenInput", 136, 0, "1", {kOpen}, {"1"}},
};

// TEST_P needs a fixture with a parameter, while the plain TEST_F cases below use LogicEvaluators
// itself; GoogleTest does not allow two fixture classes in one suite.
class LogicEvaluatorCases : public LogicEvaluators,
                            public ::testing::WithParamInterface<LogicCase> {};

TEST_P(LogicEvaluatorCases, ComputesOutputs) {
  const LogicCase& c = GetParam();
  const std::int32_t objectIdx = place(c.typeCode, c.inputs, c.expandConn, c.notSign);
  runTypedEvaluator(c.typeCode, objectIdx);
  EXPECT_EQ(T_Object[objectIdx].Stanje_Out, joined(c.outputs));
}

INSTANTIATE_TEST_SUITE_P(Table, LogicEvaluatorCases, ::testing::ValuesIn(kLogicCases),
                         [](const ::testing::TestParamInfo<LogicCase>& info) {
                           return std::string(info.param.name);
                         });

// After the first clock of a run, unchanged inputs leave the outputs alone, except on the
// decoder's and priority coder's "X" path, which writes its outputs before the skip test.
TEST_F(LogicEvaluators, SkipTestKeepsOutputsOfUnchangedObjects) {
  const std::int32_t objectIdx = place(117, {"1", "0", "1"});
  Simulacija_Obrada_TipFun_K_DC(objectIdx);
  ASSERT_EQ(T_Object[objectIdx].Stanje_Out, "0100");
  globSimPass = 2;
  // A value the evaluator would not produce for these inputs. If it ran, "0100" would come back,
  // so finding "1000" afterwards proves the skip.
  T_Object[objectIdx].Stanje_Out = "1000";
  Simulacija_Obrada_TipFun_K_DC(objectIdx);
  EXPECT_EQ(T_Object[objectIdx].Stanje_Out, "1000");  // skipped
  // In1 is still 1, so the address becomes 1 + 2 = 3 and the fourth output goes high.
  setInput(2, "1");
  Simulacija_Obrada_TipFun_K_DC(objectIdx);
  EXPECT_EQ(T_Object[objectIdx].Stanje_Out, "0001");  // changed inputs: address 3
}

TEST_F(LogicEvaluators, UndefinedAddressPathIgnoresSkipTest) {
  for (std::int16_t typeCode : {117, 115}) {
    SCOPED_TRACE(typeCode);
    // Brings back fresh tables and pass 1 for each type. Without it the second type would start on
    // pass 2, left over from the first.
    SetUp();
    // Both lists put "X" on the first input and 1 on the enable, which is the last input. Both
    // types have four outputs, so the same "XXXX" is expected.
    const std::vector<std::string> inputs = typeCode == 117
                                                ? std::vector<std::string>{"X", "0", "1"}
                                                : std::vector<std::string>{"X", "0", "0", "0", "1"};
    const std::int32_t objectIdx = place(typeCode, inputs);
    runTypedEvaluator(typeCode, objectIdx);
    ASSERT_EQ(T_Object[objectIdx].Stanje_Out, "XXXX");
    globSimPass = 2;
    T_Object[objectIdx].Stanje_Out = "0000";
    runTypedEvaluator(typeCode, objectIdx);
    EXPECT_EQ(T_Object[objectIdx].Stanje_Out, "XXXX");
  }
}

// The comparator and the group gates take the skip test before their "X" test.
TEST_F(LogicEvaluators, ComparatorSkipsBeforeUndefinedTest) {
  const std::int32_t objectIdx = place(126, {"0", "1", "0", "X", "0003"});
  Simulacija_Obrada_TipFun_K_CMP(objectIdx);
  ASSERT_EQ(T_Object[objectIdx].Stanje_Out, "XXX");
  globSimPass = 2;
  // The inputs still hold the "X", so an undefined test placed ahead of the skip would write "XXX"
  // over this text.
  T_Object[objectIdx].Stanje_Out = "010";
  Simulacija_Obrada_TipFun_K_CMP(objectIdx);
  EXPECT_EQ(T_Object[objectIdx].Stanje_Out, "010");
}

// The group gate's function follows the type code argument alone.
TEST_F(LogicEvaluators, GroupGateFunctionFollowsTypeArgument) {
  // The object is placed as the AND type, which would give "0" for zeros. Only the NOR named by
  // the argument gives "1", so the result shows which of the two was used.
  const std::int32_t objectIdx = place(133, {"0000"});
  Simulacija_Obrada_TipFun_K_GroupAndNandOrNor(objectIdx, 136);  // NOR of zeros
  EXPECT_EQ(T_Object[objectIdx].Stanje_Out, "1");
  EXPECT_EQ(T_Object[objectIdx].Stanje_In, "0000");
}

// ---------------------------------------------------------------------------------------------
// Signal generator.

struct GeneratorCase {
  const char* name;
  std::int16_t expandConn;
  // Comma-separated: mode, step, forced output, current value and a last field that the steps
  // carry along unchanged. Step and current value are hex. Forced output 1 shows "X", 2 shows "Z"
  // and 0 shows the value itself.
  std::string state;
  int steps;
  std::string output;     // Stanje_Out after the steps
  std::string stateText;  // Stanje_In after the steps
};

// Results are cut to the object's width. StepWiderThanWidth adds hex 13 to 0 and keeps the low
// four bits, 3; DecStepThree takes 3 from 0001 and wraps to FFFE; OscEightBits inverts 5A to A5. A
// forced output hides the count without stopping it, so after three steps from 00 the state holds
// 03 while the output reads "Z".
const GeneratorCase kGeneratorCases[] = {
    {"OscOneBitFirst", 0, "Osc,0,0,0,0", 1, "1", "Osc,0,0,1,0"},
    {"OscOneBitSecond", 0, "Osc,0,0,0,0", 2, "0", "Osc,0,0,0,0"},
    {"OscOneBitThird", 0, "Osc,0,0,0,0", 3, "1", "Osc,0,0,1,0"},
    {"OscEightBits", 8, "Osc,0,0,5A,0", 1, "A5", "Osc,0,0,A5,0"},
    {"IncWraps", 4, "Inc,1,0,F,0", 1, "0", "Inc,1,0,0,0"},
    {"IncSteps", 8, "Inc,3,0,00,7", 3, "09", "Inc,3,0,09,7"},
    {"DecWraps", 8, "Dec,1,0,00,0", 1, "FF", "Dec,1,0,FF,0"},
    {"DecStepThree", 16, "Dec,3,0,0001,0", 1, "FFFE", "Dec,3,0,FFFE,0"},
    {"StepWiderThanWidth", 4, "Inc,13,0,0,0", 1, "3", "Inc,13,0,3,0"},
    {"CurrentWiderThanWidth", 4, "Inc,1,0,FF,0", 1, "0", "Inc,1,0,0,0"},
    {"ThirtyTwoBitsWrap", 32, "Inc,1,0,FFFFFFFF,0", 1, "00000000", "Inc,1,0,00000000,0"},
    {"FiveBitsDec", 5, "Dec,1,0,00,0", 1, "1F", "Dec,1,0,1F,0"},
    {"LowerCaseDigits", 8, "Inc,a,0,0f,0", 1, "19", "Inc,a,0,19,0"},
    {"ForcedZKeepsCounting", 8, "Inc,1,2,00,0", 3, "Z", "Inc,1,2,03,0"},
    {"ForcedXConst", 8, "Const,0,1,42,42", 2, "X", "Const,0,1,42,42"},
    {"ConstChangesNothing", 8, "Const,0,0,42,42", 1, "prev", "Const,0,0,42,42"},
    {"ModeIsCaseSensitive", 8, "inc,1,0,00,0", 1, "prev", "inc,1,0,00,0"},
};

class GeneratorCases : public LogicEvaluators,
                       public ::testing::WithParamInterface<GeneratorCase> {};

TEST_P(GeneratorCases, Steps) {
  const GeneratorCase& c = GetParam();
  const std::int32_t objectIdx = place(6, {}, c.expandConn);
  // Must follow place(), which writes its own text into Stanje_In.
  T_Object[objectIdx].Stanje_In = c.state;
  // A marker no step can produce, so a case that expects "prev" proves that the generator left the
  // output untouched.
  T_Object[objectIdx].Stanje_Out = "prev";
  for (int step = 0; step < c.steps; ++step) Simulacija_Obrada_TipFun_Generator(objectIdx);
  EXPECT_EQ(T_Object[objectIdx].Stanje_Out, c.output);
  EXPECT_EQ(T_Object[objectIdx].Stanje_In, c.stateText);
}

INSTANTIATE_TEST_SUITE_P(Table, GeneratorCases, ::testing::ValuesIn(kGeneratorCases),
                         [](const ::testing::TestParamInfo<GeneratorCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(LogicEvaluators, GeneratorShowsCountAgainAfterForcedOutputCleared) {
  const std::int32_t objectIdx = place(6, {}, 4);
  T_Object[objectIdx].Stanje_In = "Inc,1,2,0,0";
  Simulacija_Obrada_TipFun_Generator(objectIdx);
  Simulacija_Obrada_TipFun_Generator(objectIdx);
  EXPECT_EQ(T_Object[objectIdx].Stanje_Out, "Z");
  // Two calls have counted from 0 to 2 behind the "Z", so this text keeps the count and changes
  // just the forced field; the next step gives 3.
  T_Object[objectIdx].Stanje_In = "Inc,1,0,2,0";  // the settings clear the forced output
  Simulacija_Obrada_TipFun_Generator(objectIdx);
  EXPECT_EQ(T_Object[objectIdx].Stanje_Out, "3");
}

// A state text the generator cannot read ends the program through the error reporter, named
// after the generator and the object.
TEST_F(LogicEvaluators, GeneratorMalformedStateEndsProgram) {
  const char* const kMalformed[] = {
      "Inc,1,0",              // counting mode without its value fields
      "Const",                // no forced-output field
      "Osc,0,0,123456789,0",  // current value longer than 8 digits
      "Const,0,a,0,0",        // forced output not a number
  };
  for (const char* state : kMalformed) {
    SCOPED_TRACE(state);
    // Created anew for each state and before the evaluator runs, so the count of one box below
    // covers this state's report alone.
    testing::RecordingServices services;
    const std::int32_t objectIdx = place(6, {}, 8);
    T_Object[objectIdx].Stanje_In = state;
    EXPECT_THROW(Simulacija_Obrada_TipFun_Generator(objectIdx), platform::ProgramEnded);
    // Stops the test here if no box was recorded, since the checks below read boxes[0].
    ASSERT_EQ(services.boxes.size(), 1u);
    EXPECT_NE(services.boxes[0].text.find("'Simulacija_Obrada_TipFun_Generator.[1]'"),
              std::string::npos);
    EXPECT_NE(services.boxes[0].text.find(" - [1],"), std::string::npos);
  }
}

}  // namespace
}  // namespace kel
