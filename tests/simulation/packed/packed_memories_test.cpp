// The memory content as words within a run: a lane written into the words leaves the content row
// exactly as the text write leaves it (digits, case, the row of zeros emptied), the lane read from
// the words is the text's, and rows of other shapes keep a record out of the words.
#include "simulation/packed/packed_memories.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/records.h"
#include "core/tables_design.h"
#include "simulation/evaluation.h"
#include "simulation/memory_content.h"
#include "tests/common/fresh_state.h"

namespace kel {
namespace {

class PackedMemoryContentTest : public testing::FreshState {
 protected:
  void TearDown() override {
    discardPackedMemories();
    FreshState::TearDown();
  }
  static std::int16_t addMemory(std::int16_t width) {
    EXPECT_TRUE(T_SpMemory_Insert(16, width, "0", 0, "", ""));
    return T_SpMemory_LastIDX;
  }
  static std::string& row(std::int16_t record, std::int32_t r) {
    return T_SpMemory[record].SpMemoryConteiner.TekuceStanje[r];
  }
};

TEST_F(PackedMemoryContentTest, LaneWritesLeaveTheRowsAsTheTextWrite) {
  // Start rows of the written address's row: empty, zeros, lower-case digits, one word only.
  const std::vector<std::string> starts = {"", std::string(128, '0'),
                                           std::string(64, 'a') + std::string(64, '0'),
                                           std::string(12, '0') + "0F00" + std::string(112, '0')};
  const std::vector<std::uint32_t> addresses = {0, 3, 31, 32, 0x1234, 0xFFFF};
  std::int32_t cases = 0;
  for (const std::int16_t width : {1, 2, 4, 8, 16}) {
    const std::uint32_t mask = (1u << width) - 1u;
    for (std::int16_t lane = 1; lane <= 16 / width; ++lane) {
      for (const std::string& start : starts) {
        for (const std::uint32_t address : addresses) {
          for (const std::uint32_t value : {0u, mask, 0x5A5Au & mask}) {
            discardPackedMemories();
            testing::resetLayerState();
            const std::int16_t text = addMemory(width);
            const std::int16_t packed = addMemory(width);
            const std::int32_t r = static_cast<std::int32_t>(address / 32) + 1;
            row(text, r) = start;
            row(packed, r) = start;
            // Text: the evaluator's write of the value's text of the lane's width.
            globSpMemoryIDX = text;
            globSpMemoryDATAlines = width;
            globSpMemoryLane = lane;
            std::string digits;
            numberToHex(value, width, digits);
            SpMemoryWrite(fn_Math_DecToHex4_OnlyForMemory(static_cast<std::int32_t>(address)),
                          digits, kStateCurrent);
            PackedMemoryContent* content = packedMemoryContent(packed);
            ASSERT_NE(content, nullptr);
            writePackedMemoryLane(*content, address, width, lane, value);
            const std::string where = "width " + std::to_string(width) + " lane " +
                                      std::to_string(lane) + " address " + std::to_string(address) +
                                      " value " + std::to_string(value) + " start '" + start + "'";
            ASSERT_EQ(std::as_const(T_SpMemory)[packed].SpMemoryConteiner.TekuceStanje[r],
                      std::as_const(T_SpMemory)[text].SpMemoryConteiner.TekuceStanje[r])
                << where;
            // The lane read back from the words is the lane of the text's word.
            const std::uint32_t word = hexToNumber(std::string(
                std::as_const(T_SpMemory)[text].SpMemoryConteiner.TekuceStanje[r].empty()
                    ? "0000"
                    : std::as_const(T_SpMemory)[text].SpMemoryConteiner.TekuceStanje[r].substr(
                          4 * (address % 32), 4)));
            EXPECT_EQ(memoryLaneOf(content->words[address], width, lane),
                      (word >> (16 - width * lane)) & mask)
                << where;
            EXPECT_EQ(content->words[address], word) << where;
            ++cases;
          }
        }
      }
    }
  }
  EXPECT_EQ(cases, 31 * 4 * 6 * 3);
}

TEST_F(PackedMemoryContentTest, RowsOfOtherShapesKeepTheRecordOutOfTheWords) {
  for (const std::string& odd : {std::string(127, '0'), std::string(129, '0'),
                                 std::string(127, '0') + "G", std::string(127, '0') + " "}) {
    discardPackedMemories();
    testing::resetLayerState();
    const std::int16_t record = addMemory(16);
    row(record, 2048) = odd;
    EXPECT_EQ(packedMemoryContent(record), nullptr) << "'" << odd << "'";
  }
  // A row the evaluator writes into another shape takes the record out of the words too.
  discardPackedMemories();
  testing::resetLayerState();
  const std::int16_t record = addMemory(16);
  ASSERT_NE(packedMemoryContent(record), nullptr);
  row(record, 5) = std::string(125, '1');
  packedMemoryRowWritten(record, 5);
  EXPECT_EQ(packedMemoryContent(record), nullptr);
  // A row written in the usual shape is read into the words.
  discardPackedMemories();
  const std::int16_t other = addMemory(16);
  ASSERT_NE(packedMemoryContent(other), nullptr);
  row(other, 3) = std::string(8, '0') + "beef" + std::string(116, '0');
  packedMemoryRowWritten(other, 3);
  EXPECT_EQ(packedMemoryContent(other)->words[2 * 32 + 2], 0xBEEF);
}

}  // namespace
}  // namespace kel
