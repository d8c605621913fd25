// The equation compiler against hand-worked step tables: each case compiles its equations into
// one function row and compares every written step.
#include "design/equation_compiler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tables_library.h"
#include "platform/services.h"
#include "tests/common/fresh_state.h"

namespace kel {
namespace {

// One compiled row reduced to what the tables compare. In a two-operand step `result` names the
// temporary written, while NOT and EXPAND put that temporary in `operand2` and leave `result` 0.
// END copies register `operand1` to `operand2`, and its result gives the equation's form: 1 for
// [3]=, -1 for [*3]= and -2 for [!3]=.
struct Step {
  std::string op;
  std::int16_t operand1, operand2, result;
  bool operator==(const Step&) const = default;
};

// gtest finds this operator when a comparison fails; without it the steps would show up as raw
// bytes.
std::ostream& operator<<(std::ostream& os, const Step& s) {
  return os << "{" << s.op << " " << s.operand1 << " " << s.operand2 << " " << s.result << "}";
}

// A library with one type and one empty function row (row 1) to compile into.
class EquationCompiler : public testing::FreshState {
 protected:
  // The tests build library rows of their own, which the program's reset leaves alone.
  void SetUp() override {
    // The reset has to come before the inserts, because the tests address the function row by the
    // fixed number 1.
    FreshState::SetUp();
    resetLibraryTables();
    T_TypeFun_Insert("LogExp", "");
    T_TypeObj_Insert("K", 0, 0, "T", "T", 1, 0, "N", "", "");
    T_Function_Insert(1, 1, 0, 0);
  }
  void TearDown() override {
    FreshState::TearDown();
    resetLibraryTables();
  }

  // Returns every row of the step table from row 1, so it needs an empty table to give only the
  // steps of its own equations. `n` is the highest register the equations name; temporaries are
  // numbered from n + 1, and each equation starts again there.
  std::vector<Step> compile(const std::vector<std::string>& equations, std::int16_t n) {
    // A parsing error is not reported here; callers read globParsingErrCode afterwards, which then
    // speaks for the last equation.
    for (const std::string& eq : equations) Parsing_Main(eq, 1, n);
    std::vector<Step> steps;
    for (std::int32_t row = 1; row <= T_FunDetails_cur; ++row) {
      const FunDetailsRecord& r = T_FunDetails[row];
      EXPECT_EQ(r.ID_T_Function, 1);
      steps.push_back({r.Oper, r.Operand1, r.Operand2, r.Rezultat});
    }
    return steps;
  }
};

// `errCode` 0 means that the equations compiled. A failing case still lists steps if some were
// written before the error was met.
struct Case {
  const char* name;
  std::vector<std::string> equations;
  std::int16_t n;
  std::vector<Step> steps;
  std::int16_t errCode;
};

TEST_F(EquationCompiler, ReproducesStepTables) {
  // Worked through for the first flip-flop equation with n = 4: not[2] goes to 5, 5 and 3 to 6, 1
  // or 6 to 7, and END copies 7 to register 3. The second equation uses 5 again. Negations are
  // written before the groups, as in "counter", where NOT precedes the AND of the group to its
  // left.
  const std::vector<Case> cases = {
      {"nand",
       {"[3]=not([1]and[2])"},
       3,
       {{"AND", 1, 2, 4}, {"NOT", 4, 5, 0}, {"END", 5, 3, 1}},
       0},
      {"rs flip-flop",
       {"[3]=[1]or(not[2]and[3])", "[*3]=[1]and[2]", "[4]=not[3]", "[*4]=[1]and[2]"},
       4,
       {{"NOT", 2, 5, 0},
        {"AND", 5, 3, 6},
        {"OR", 1, 6, 7},
        {"END", 7, 3, 1},
        {"AND", 1, 2, 5},
        {"END", 5, 3, -1},
        {"NOT", 3, 5, 0},
        {"END", 5, 4, 1},
        {"AND", 1, 2, 5},
        {"END", 5, 4, -1}},
       0},
      {"copy", {"[2]=[1]"}, 2, {{"END", 1, 2, 1}}, 0},
      {"three copies",
       {"[4]=[1]", "[5]=[2]", "[6]=[3]"},
       6,
       {{"END", 1, 4, 1}, {"END", 2, 5, 1}, {"END", 3, 6, 1}},
       0},
      {"high impedance", {"[!3]=not[2]"}, 3, {{"NOT", 2, 4, 0}, {"END", 4, 3, -2}}, 0},
      {"tri-state",
       {"[3]=[2]and[1]", "[!3]=not[2]"},
       3,
       {{"AND", 2, 1, 4}, {"END", 4, 3, 1}, {"NOT", 2, 4, 0}, {"END", 4, 3, -2}},
       0},
      {"operator in upper case", {"[3]=[1]AND[2]"}, 3, {{"AND", 1, 2, 4}, {"END", 4, 3, 1}}, 0},
      // "NOT" is no negation: the group has no operator and the value register reads as 0.
      {"NOT in upper case", {"[2]=NOT[1]"}, 2, {{"END", 0, 2, 1}}, 0},
      // Precedence INC, OR, AND: the group's first two references, the third is lost.
      {"two operators in one group",
       {"[4]=[1]and[2]or[3]"},
       4,
       {{"OR", 1, 2, 5}, {"END", 5, 4, 1}},
       0},
      {"counter",
       {"[3]=([1]and[2])or(not[1]inc[3])"},
       3,
       {{"NOT", 1, 4, 0}, {"AND", 1, 2, 5}, {"INC", 4, 3, 6}, {"OR", 5, 6, 7}, {"END", 7, 3, 1}},
       0},
      {"each negation its own temporary",
       {"[2]=not[1]and not[1]"},
       2,
       {{"NOT", 1, 3, 0}, {"NOT", 1, 4, 0}, {"AND", 3, 4, 5}, {"END", 5, 2, 1}},
       0},
      {"blanks carried along",
       {"[3]= ( [1] and [2] )"},
       3,
       {{"AND", 1, 2, 4}, {"END", 4, 3, 1}},
       0},
      {"demultiplexer output with inner blanks",
       {"[6]=[1]and ([5]and(((not[2])and(not[3]))and(not[4])))"},
       6,
       {{"NOT", 2, 7, 0},
        {"NOT", 3, 8, 0},
        {"NOT", 4, 9, 0},
        {"AND", 7, 8, 10},
        {"AND", 10, 9, 11},
        {"AND", 5, 11, 12},
        {"AND", 1, 12, 13},
        {"END", 13, 6, 1}},
       0},
      {"equal expansions share one temporary",
       {"[6]=#8#[5]and#8#[5]"},
       6,
       {{"EXPAND-8bits", 5, 7, 0}, {"AND", 7, 7, 8}, {"END", 8, 6, 1}},
       0},
      {"expansion inside a reference",
       {"[3]=[#4#1]and[2]"},
       3,
       {{"EXPAND-4bits", 1, 4, 0}, {"AND", 4, 2, 5}, {"END", 5, 3, 1}},
       0},
      {"expansion of a group waits for it",
       {"[4]=#8#([1]and[2])"},
       4,
       {{"AND", 1, 2, 5}, {"EXPAND-8bits", 5, 6, 0}, {"END", 6, 4, 1}},
       0},
      // A register whose digits begin like an expanded one keeps its own expansion.
      {"expansion of a longer register number",
       {"[13]=#8#[1]and#8#[12]"},
       13,
       {{"EXPAND-8bits", 1, 14, 0},
        {"EXPAND-8bits", 12, 15, 0},
        {"AND", 14, 15, 16},
        {"END", 16, 13, 1}},
       0},
      {"unpaired hash", {"[3]=#8[1]"}, 3, {}, kParseErrNoSecondHash},
      {"no bracket after expansion", {"[3]=#8#1"}, 3, {}, kParseErrNoBracketAfter},
      {"unpaired hash in reference", {"[3]=[#81]"}, 3, {}, kParseErrNoSecondHashInRef},
      {"error in second expansion keeps the first",
       {"[4]=#8#[1]and#8[2]"},
       4,
       {{"EXPAND-8bits", 1, 5, 0}},
       kParseErrNoSecondHash},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // gtest calls SetUp once per test, not once per case. Without this call the rows of earlier
    // cases would stay in the table and be returned again by compile().
    SetUp();
    EXPECT_EQ(compile(c.equations, c.n), c.steps);
    EXPECT_EQ(globParsingErrCode, c.errCode);
  }
}

// The first equation stops with an error and leaves no row. The second must start at row 1 with
// temporary 4 and must also bring the error code back to 0.
TEST_F(EquationCompiler, FailedEquationLeavesNextOneUnaffected) {
  const std::vector<Step> steps = compile({"[3]=#8#1", "[3]=[1]and[2]"}, 3);
  EXPECT_EQ(steps, (std::vector<Step>{{"AND", 1, 2, 4}, {"END", 4, 3, 1}}));
  EXPECT_EQ(globParsingErrCode, 0);
}

TEST_F(EquationCompiler, StepsExtendTheFunctionRow) {
  compile({"[3]=[1]and[2]", "[4]=not[3]"}, 4);
  // Each equation gives two rows, AND and END, then NOT and END, so the range of the function runs
  // from 1 to 4 across both calls of the parser.
  EXPECT_EQ(T_Function[1].ID_T_FunDetails_od, 1);
  EXPECT_EQ(T_Function[1].ID_T_FunDetails_do, 4);
}

// Ends the program by throwing, and keeps the text of the last box.
class RecordingServices : public platform::Services {
 public:
  int messageBox(const std::string& text, int, const std::string&) override {
    lastText = text;
    return platform::kAnsOk;
  }
  // Throwing meets the [[noreturn]] promise and still hands control back to the test, which
  // expects this exception type.
  [[noreturn]] void endProgram(int code) override { throw platform::ProgramEnded(code); }
  bool startProgram(const std::string&, const std::vector<std::string>&) override { return false; }
  std::string lastText;
};

TEST_F(EquationCompiler, IrreducibleGroupEndsTheProgramAfter255Passes) {
  RecordingServices services;
  platform::setServices(&services);
  // EXPECT_THROW, unlike ASSERT_THROW, goes on after a failure, so the line below it is reached in
  // either case.
  EXPECT_THROW(Parsing_Main("[3]=not( [1])", 1, 3), platform::ProgramEnded);
  // `services` lives on this test's stack, so the global pointer must be cleared before the
  // function returns.
  platform::setServices(nullptr);
  EXPECT_NE(services.lastText.find("'Parsing_Fn_AndOr'"), std::string::npos) << services.lastText;
}

// The text between the brackets has to convert to a register number; "a" does not, and the program
// ends with a box instead of setting a parsing error code.
TEST_F(EquationCompiler, ReferenceThatIsNoNumberEndsTheProgram) {
  RecordingServices services;
  platform::setServices(&services);
  EXPECT_THROW(Parsing_Main("[3]=[a]and[2]", 1, 3), platform::ProgramEnded);
  platform::setServices(nullptr);
  EXPECT_NE(services.lastText.find("Type mismatch"), std::string::npos) << services.lastText;
}

}  // namespace
}  // namespace kel
