// Memory modules under Next Clock, as a user runs them: a project opened through File > Open
// Project..., then the simulation strip's Next Clock pressed, in the tick that evaluates every
// object and in the change-driven one. The files of tests/data hold a 16-bit memory whose
// ExpandConn is 0 (a width as good as -1 and 16 for a memory): its word reaches DATA whole, and
// no write, whatever DATA holds, changes the length of a content row.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/frm_mdi.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "editor/frm_ge.h"
#include "platform/input.h"
#include "simulation/memory_content.h"
#include "simulation/tick_schedule.h"
#include "tests/app/canvas_scenario_fixture.h"

namespace kel::testing {
namespace {

struct MemoryRunCase {
  const char* name;
  const char* file;                     // tests/data/<file>.tln
  bool changeDriven;                    // else the tick that evaluates every object
  std::vector<std::string> dataShown;   // DATA after each Next Clock
  std::vector<std::string> wordAt001F;  // the current content's word 001F after each
};

class MemoryRun : public CanvasScenario, public ::testing::WithParamInterface<MemoryRunCase> {
 protected:
  void TearDown() override {
    globTickSchedule.enabled = true;
    CanvasScenario::TearDown();
  }
  static void clickNextClock() { platform::input().clickButton(frmGE->cmdSimul[0]); }

  // Every content row of every state of every live memory that is neither empty nor 128 digits.
  static std::vector<std::string> rowsOfAnotherLength() {
    std::vector<std::string> odd;
    for (std::int32_t m = 1; m <= T_SpMemory_cur; ++m) {
      const SpMemoryRecord& record = std::as_const(T_SpMemory)[m];
      if (record.VEntry != -1) continue;
      const MemoryContainer& content = record.SpMemoryConteiner;
      const std::pair<const char*, const MemoryRows*> states[] = {
          {"current", &content.TekuceStanje},
          {"initial", &content.PocetnoStanje},
          {"Tcurr", &content.Tcurr}};
      for (const auto& [state, rows] : states)
        for (std::int32_t r = 1; r <= kMemoryRows; ++r) {
          const std::string& row = (*rows)[r];
          if (!row.empty() && row.size() != static_cast<std::size_t>(kMemoryRowDigits))
            odd.push_back(std::string(state) + " row " + std::to_string(r) + ": " +
                          std::to_string(row.size()) + " digits");
        }
    }
    return odd;
  }
  static std::string currentWord(const std::string& address) {
    globSpMemoryIDX = 1;
    SpMemoryRead(address, kStateCurrent);
    return globSpMemoryWord;
  }
};

TEST_P(MemoryRun, DataShowsTheWholeWordAndRowsKeepTheirLength) {
  const MemoryRunCase& c = GetParam();
  globTickSchedule.enabled = c.changeDriven;
  openDesign(std::string(KEL_TEST_DATA_DIR "/") + c.file + ".tln");
  ASSERT_EQ(T_Signal[1].SNaziv, "DATA");
  EXPECT_EQ(T_Signal[1].Stanje, "0000") << "after Open";
  for (std::size_t clock = 0; clock < c.dataShown.size(); ++clock) {
    SCOPED_TRACE("Next Clock " + std::to_string(clock + 1));
    clickNextClock();
    ASSERT_EQ(backend->endedWith(), -1);
    EXPECT_TRUE(backend->boxes().empty());
    EXPECT_EQ(T_Signal[1].Stanje, c.dataShown[clock]);
    EXPECT_EQ(rowsOfAnotherLength(), std::vector<std::string>{});
    EXPECT_EQ(currentWord("001F"), c.wordAt001F[clock]);
  }
}

// The read file reads word 001F in every clock and writes nothing. The feedback file also
// writes DATA back into 001F in every clock: the word read at a clock is the one written at the
// clock before, so DATA takes turns between the word of the file and the zero it started with.
const MemoryRunCase kMemoryRunCases[] = {
    {"ReadFull", "memory_expand_zero_read", false, {"ABCD", "ABCD"}, {"ABCD", "ABCD"}},
    {"ReadChangeDriven", "memory_expand_zero_read", true, {"ABCD", "ABCD"}, {"ABCD", "ABCD"}},
    {"FeedbackFull",
     "memory_expand_zero_feedback",
     false,
     {"ABCD", "0000", "ABCD", "0000"},
     {"0000", "ABCD", "0000", "ABCD"}},
    {"FeedbackChangeDriven",
     "memory_expand_zero_feedback",
     true,
     {"ABCD", "0000", "ABCD", "0000"},
     {"0000", "ABCD", "0000", "ABCD"}},
};
INSTANTIATE_TEST_SUITE_P(Cases, MemoryRun, ::testing::ValuesIn(kMemoryRunCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kel::testing
