// Tests of the triggers: the event table, the width rule, the first of several triggers winning
// and the previous states being stored at every check.
#include "simulation/triggers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/recording_services.h"
#include "core/records.h"
#include "core/tables_signals.h"
#include "tests/common/fresh_state.h"
#include "tests/common/param_names.h"

namespace kel::testing {
namespace {

// One call of fn_TriggerFires with its expected answer: prev and cur are the signal's texts before
// and after a change. value is filled only in the rows of codes 81 and 82, which compare against
// it; the other rows leave it empty.
struct TriggerCase {
  std::int16_t code;
  std::int32_t width;
  const char* prev;
  const char* cur;
  const char* value;
  bool fires;
};

class TriggerEventTest : public ::testing::TestWithParam<TriggerCase> {};

TEST_P(TriggerEventTest, FiresExactlyAsTheEventTableSays) {
  const TriggerCase& c = GetParam();
  EXPECT_EQ(fn_TriggerFires(c.code, c.width, c.prev, c.cur, c.value), c.fires)
      << "code " << c.code << " width " << c.width << " " << c.prev << "->" << c.cur;
}

// The last rows show how value is used. Code 81 fires on arriving at it: "0F" to "10" with value
// "10" does, "10" to "10" does not, as nothing changed. Code 82 fires on leaving it: "10" to "11"
// does, "0F" to "11" does not, as the signal was never at "10".
INSTANTIATE_TEST_SUITE_P(
    Events, TriggerEventTest,
    ::testing::Values(
        // "0" to "1" on one bit: 1, 3, 12, 13 and 99 fire.
        TriggerCase{1, 1, "0", "1", "", true}, TriggerCase{2, 1, "0", "1", "", false},
        TriggerCase{3, 1, "0", "1", "", true}, TriggerCase{11, 1, "0", "1", "", false},
        TriggerCase{12, 1, "0", "1", "", true}, TriggerCase{13, 1, "0", "1", "", true},
        TriggerCase{21, 1, "0", "1", "", false}, TriggerCase{99, 1, "0", "1", "", true},
        // "X" to "1": 1, 3, 32, 33 and 99 fire; 12 does not.
        TriggerCase{1, 1, "X", "1", "", true}, TriggerCase{12, 1, "X", "1", "", false},
        TriggerCase{32, 1, "X", "1", "", true}, TriggerCase{33, 1, "X", "1", "", true},
        TriggerCase{31, 1, "X", "1", "", false}, TriggerCase{22, 1, "X", "1", "", false},
        // Going to and leaving "Z" and "X".
        TriggerCase{21, 1, "1", "Z", "", true}, TriggerCase{21, 1, "Z", "Z", "", false},
        TriggerCase{22, 8, "0F", "X", "", true}, TriggerCase{23, 8, "0F", "Z", "", true},
        TriggerCase{31, 8, "Z", "0F", "", true}, TriggerCase{11, 1, "1", "0", "", true},
        TriggerCase{2, 1, "1", "0", "", true},
        // An 8-bit signal from "0F" to "10": codes below 20 never fire.
        TriggerCase{1, 8, "0F", "10", "", false}, TriggerCase{13, 8, "0F", "10", "", false},
        TriggerCase{99, 8, "0F", "10", "", true}, TriggerCase{81, 8, "0F", "10", "10", true},
        TriggerCase{81, 8, "10", "10", "10", false}, TriggerCase{82, 8, "10", "11", "10", true},
        TriggerCase{82, 8, "0F", "11", "10", false},
        // Unchanged values and unknown codes never fire.
        TriggerCase{99, 1, "1", "1", "", false}, TriggerCase{50, 1, "0", "1", "", false}),
    [](const ::testing::TestParamInfo<TriggerCase>& info) {
      const TriggerCase& c = info.param;
      // The row index is part of the name because gtest needs unique names within a suite, and
      // width and value are left out of it.
      return caseName(info.index, "code", c.code, c.prev, "to", c.cur);
    });

class TriggerCheckTest : public testing::FreshState {
 protected:
  // Adds a signal and returns its index, read from T_Signal_LastIDX straight after the insert,
  // before another insert can change it. The check is EXPECT_TRUE because gtest's ASSERT macros
  // cannot be used in a function that returns a value.
  static std::int32_t addSignal(const std::string& value, std::int16_t width = 1) {
    EXPECT_TRUE(T_Signal_Insert("Sig", "Sig", "", width, value, -1, -1, 0, 0, 0, 0, "", 0, 0, 0, "",
                                "", "", 0, 0, 0, -1, ""));
    return T_Signal_LastIDX;
  }
  // Records the platform calls and turns the program's end into a platform::ProgramEnded
  // exception, which the test of the bad signal index waits for.
  RecordingServices services;
};

TEST_F(TriggerCheckTest, FirstFiringTriggerWinsAndEveryTriggerStoresItsNewState) {
  const std::int32_t a = addSignal("0");
  const std::int32_t b = addSignal("0");
  // Both triggers would fire on "0" to "1". The one on b takes row 1 although a is the earlier
  // signal, so the expected 99 and b show that the order of the triggers decides, not that of the
  // signals.
  ASSERT_TRUE(T_Trigg_Insert(b, 99, "0", ""));
  ASSERT_TRUE(T_Trigg_Insert(a, 1, "0", ""));
  T_Signal[a].Stanje = "1";
  T_Signal[b].Stanje = "1";
  EXPECT_EQ(fn_SimulacijaTriggers(), 99);
  EXPECT_EQ(globTriggFiredSignal, b);
  EXPECT_EQ(T_Trigg[1].PrevState, "1");
  // Row 2 lost to row 1 but must still store "1". If it kept "0", the next check would see "0" to
  // "1" again and fire code 1 late.
  EXPECT_EQ(T_Trigg[2].PrevState, "1");
  EXPECT_EQ(globTriggPrevStateSet, -1);
  // Nothing changed since: the same event does not fire twice.
  EXPECT_EQ(fn_SimulacijaTriggers(), 0);
}

TEST_F(TriggerCheckTest, FreedTriggersAreSkipped) {
  const std::int32_t a = addSignal("0");
  ASSERT_TRUE(T_Trigg_Insert(a, 99, "0", ""));
  // The freed row held code 99, which would fire on the change below, so a result of 0 means the
  // row was skipped.
  ASSERT_TRUE(T_Trigg_Delete(1));
  T_Signal[a].Stanje = "1";
  EXPECT_EQ(fn_SimulacijaTriggers(), 0);
}

TEST_F(TriggerCheckTest, StoringWithoutTriggersOnlySetsTheFlag) {
  Set_TriggersPrevState();
  EXPECT_EQ(globTriggPrevStateSet, -1);
}

TEST_F(TriggerCheckTest, TriggerOnASignalOutsideTheTableEndsTheProgram) {
  ASSERT_TRUE(T_Trigg_Insert(addSignal("0"), 99, "0", ""));
  // Written into the record after a valid insert, so that it is the check itself that meets an
  // index outside T_Signal.
  T_Trigg[1].ID_T_Sig = 131073;
  EXPECT_THROW(fn_SimulacijaTriggers(), platform::ProgramEnded);
}

TEST(TriggerNames, EveryCodeHasItsName) {
  // A name sits at its code minus one: index 0 belongs to code 1, index 80 to code 81 and index 98
  // to code 99. Index 49 would be code 50, which is no known event, so its text is empty.
  EXPECT_EQ(globTriggEventNames[0], "Go Up");
  EXPECT_EQ(globTriggEventNames[32], "Back From TriState/Unknown");
  EXPECT_EQ(globTriggEventNames[80], "Go To Value");
  EXPECT_EQ(globTriggEventNames[98], "General Change");
  EXPECT_EQ(globTriggEventNames[49], "");
}

}  // namespace
}  // namespace kel::testing
