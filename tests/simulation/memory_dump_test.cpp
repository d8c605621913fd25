// The memory dump listing: address lines with their separators, dash lines for repeated quarters,
// the closing FFF8 line, lanes of narrow memories, paging with the Continue address, and the
// continue-address conversion.
#include "simulation/memory_dump.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/recording_services.h"
#include "core/records.h"
#include "core/tables_design.h"
#include "core/window_services.h"
#include "platform/services.h"
#include "simulation/memory_content.h"
#include "tests/common/fresh_state.h"

namespace kel {
namespace {

const std::string kDash16 = std::string(12, ' ') + " - - - - - - - - - - - - - - - - - - - - - -" +
                            " - - - - - - - - - - - - - - - - - - - -";
const std::string kZeroBody16 = "    0000    0000    0000    0000    0000    0000    0000    0000";

class MemoryDump : public testing::FreshState {
 protected:
  // A memory record of `width`, current with `lane`.
  static std::int16_t addCurrentMemory(std::int16_t width, std::int16_t lane = 1) {
    EXPECT_TRUE(T_SpMemory_Insert(16, width, "0", 0, "", ""));
    globSpMemoryIDX = T_SpMemory_LastIDX;
    globSpMemoryDATAlines = width;
    globSpMemoryLane = lane;
    return T_SpMemory_LastIDX;
  }
  static std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::size_t start = 0;
    while (true) {
      const std::size_t end = text.find("\r\n", start);
      result.push_back(text.substr(start, end == std::string::npos ? end : end - start));
      if (end == std::string::npos) return result;
      start = end + 2;
    }
  }
  // Fills every row so that no quarter repeats the one before: each word holds its address.
  static void fillDistinct(std::int16_t record) {
    for (std::int32_t row = 1; row <= kMemoryRows; ++row) {
      std::string text;
      for (std::int32_t w = 0; w < 32; ++w)
        text += fn_Math_DecToHex4_OnlyForMemory(32 * (row - 1) + w);
      T_SpMemory[record].SpMemoryConteiner.TekuceStanje[row] = text;
    }
  }
};

TEST_F(MemoryDump, AllZeroMemoryListsThreeLines) {
  const std::int16_t record = addCurrentMemory(16);
  const std::string text = SpMemoryDump(record, "TS");
  EXPECT_EQ(text, " 0000)" + kZeroBody16 + "\r\n" + kDash16 + "\r\n FFF8)" + kZeroBody16);
  EXPECT_EQ(globSpMemoryDumpNext, -1);
}

TEST_F(MemoryDump, SeparatorsAndRepeatedQuarters) {
  const std::int16_t record = addCurrentMemory(16);
  std::string row;
  for (int i = 0; i < 8; ++i) row += "0123456789abcdef";  // the listing is upper case
  T_SpMemory[record].SpMemoryConteiner.PocetnoStanje[1] = row;
  const std::vector<std::string> got = lines(SpMemoryDump(record, "PS"));
  const std::string first = " 0000)    0123    4567    89AB   CDEF    0123    4567    89AB   CDEF";
  EXPECT_EQ(got, (std::vector<std::string>{first, kDash16, " 0020)" + kZeroBody16, kDash16,
                                           " FFF8)" + kZeroBody16}));
  // The current state of the same record is empty: another state word reads another block.
  EXPECT_EQ(lines(SpMemoryDump(record, "TS")).size(), 3u);
}

TEST_F(MemoryDump, NarrowMemoryShowsItsLane) {
  const std::int16_t record = addCurrentMemory(4, 2);
  std::string row;
  for (int i = 0; i < 8; ++i) row += "0123456789ABCDEF";
  T_SpMemory[record].SpMemoryConteiner.TekuceStanje[1] = row;
  const std::vector<std::string> got = lines(SpMemoryDump(record, "TS"));
  ASSERT_EQ(got.size(), 5u);
  EXPECT_EQ(got[0], " 0000)    1    5    9  D    1    5    9  D");
  EXPECT_EQ(got[1], std::string(12, ' ') + " - - - - - - - - - - - - - - - - - - - - - - - -");
  EXPECT_EQ(got[2], " 0020)    0    0    0    0    0    0    0    0");
}

TEST_F(MemoryDump, OtherLanesNeverBreakARun) {
  // Width 8, lane 1: the right-hand lane changes in every word, the listed lane stays 00.
  const std::int16_t record = addCurrentMemory(8, 1);
  fillDistinct(record);
  for (std::int32_t row = 1; row <= kMemoryRows; ++row) {
    std::string& text = T_SpMemory[record].SpMemoryConteiner.TekuceStanje[row];
    for (std::size_t w = 0; w < 32; ++w) text.replace(4 * w, 2, "00");
  }
  const std::vector<std::string> got = lines(SpMemoryDump(record, "TS"));
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0], " 0000)    00    00    00    00    00    00    00    00");
  EXPECT_EQ(got[2], " FFF8)    00    00    00    00    00    00    00    00");
}

TEST_F(MemoryDump, PagesAndContinue) {
  const std::int16_t record = addCurrentMemory(16);
  fillDistinct(record);
  std::vector<std::string> got = lines(SpMemoryDump(record, "TS"));
  // Head notice, an empty line, 320 lines of rows 1..80, the tail notice.
  ASSERT_EQ(got.size(), 323u);
  EXPECT_EQ(got[0], kMemDumpHeadNotice);
  EXPECT_EQ(got[1], "");
  EXPECT_EQ(got[2].substr(0, 6), " 0000)");
  EXPECT_EQ(got[321].substr(0, 6), " 09F8)");
  EXPECT_EQ(got[322], kMemDumpTailNotice);
  EXPECT_EQ(globSpMemoryDumpNext, 0x0A00);
  EXPECT_EQ(globSpMemoryDumpStartRow, 80);

  for (const char* typed : {"0A00", "0a05"}) {
    globUnosHEX4 = typed;
    globUnos_HEX4();
    globSpMemoryDumpStartRow = std::stoi(globUnosHEX4_DEC) / 32;
    got = lines(SpMemoryDump(record, "TS"));
    EXPECT_EQ(got[2].substr(0, 6), " 0A00)") << typed;
    EXPECT_EQ(globSpMemoryDumpNext, 32 * 160) << typed;
  }
}

TEST_F(MemoryDump, LastPageReachedByContinueKeepsTheNotices) {
  const std::int16_t record = addCurrentMemory(16);
  globSpMemoryDumpStartRow = 2040;
  EXPECT_EQ(lines(SpMemoryDump(record, "TS")).size(), 3u);
  windowServices().dialog.memoryDumpContinueVisible = [] { return true; };
  globSpMemoryDumpStartRow = 2040;
  const std::vector<std::string> got = lines(SpMemoryDump(record, "TS"));
  ASSERT_EQ(got.size(), 6u);
  EXPECT_EQ(got[0], kMemDumpHeadNotice);
  EXPECT_EQ(got[2], " FF00)" + kZeroBody16);
  EXPECT_EQ(got[5], kMemDumpTailNotice);
  EXPECT_EQ(globSpMemoryDumpNext, -1);
}

TEST_F(MemoryDump, PageFillingUpAtTheLastRowEndsTheListing) {
  // Rows 1969..2048 with no repeated quarter: 320 lines, full exactly at row 2048. There is no
  // next page to offer (65536 fits no address box): the listing ends, without the notices on a
  // page that was not continued and with them, as every last page, on one that was.
  const std::int16_t record = addCurrentMemory(16);
  fillDistinct(record);
  for (const bool continued : {false, true}) {
    windowServices().dialog.memoryDumpContinueVisible = [continued] { return continued; };
    globSpMemoryDumpStartRow = 1968;
    const std::vector<std::string> got = lines(SpMemoryDump(record, "TS"));
    ASSERT_EQ(got.size(), continued ? 323u : 320u);
    EXPECT_EQ(got.front() == kMemDumpHeadNotice, continued);
    EXPECT_EQ(got[continued ? 321 : 319].substr(0, 6), " FFF8)");
    EXPECT_EQ(globSpMemoryDumpNext, -1);
  }
}

TEST_F(MemoryDump, RunStartingInTheLastRowEndsWithTwoDashLines) {
  const std::int16_t record = addCurrentMemory(16);
  fillDistinct(record);
  // Row 2048: quarter 1 distinct, quarters 2..4 equal to it.
  const std::string quarter = "1111222233334444555566667777888D";
  T_SpMemory[record].SpMemoryConteiner.TekuceStanje[2048] = quarter + quarter + quarter + quarter;
  globSpMemoryDumpStartRow = 2047;
  const std::vector<std::string> got = lines(SpMemoryDump(record, "TS"));
  const std::string body = "    1111    2222    3333    4444    5555    6666    7777    888D";
  EXPECT_EQ(got, (std::vector<std::string>{" FFE0)" + body, kDash16, kDash16, " FFF8)" + body}));
}

TEST_F(MemoryDump, RecordOutsideTheTableEndsTheProgram) {
  testing::RecordingServices services;
  EXPECT_THROW(SpMemoryDump(66, "TS"), platform::ProgramEnded);
  ASSERT_EQ(services.boxes.size(), 1u);
  EXPECT_NE(services.boxes[0].text.find("'SpMemoryDump'"), std::string::npos);
}

using MemoryDumpContinueAddress = testing::FreshState;

TEST_F(MemoryDumpContinueAddress, Conversion) {
  struct Case {
    std::string typed, padded, bin, dec, hex;
  };
  const std::vector<Case> cases = {
      {"A", "000A", "0000000000001010", "10", "000A"},
      {"ff", "00ff", "0000000011111111", "255", "00FF"},
      {"FFFF", "FFFF", "1111111111111111", "65535", "FFFF"},
      {"", "0000", "0000000000000000", "0", "0000"},
      {"0G12", "0G12", "0000000000000000", "0", "0000"},
      {" 1", "00 1", "0000000000000000", "0", "0000"},
  };
  for (const Case& c : cases) {
    globUnosHEX4 = c.typed;
    globUnos_HEX4();
    EXPECT_EQ(globUnosHEX4, c.padded) << c.typed;
    EXPECT_EQ(globUnosHEX4_BIN, c.bin) << c.typed;
    EXPECT_EQ(globUnosHEX4_DEC, c.dec) << c.typed;
    EXPECT_EQ(globUnosHEX4_HEX, c.hex) << c.typed;
  }
}

}  // namespace
}  // namespace kel
