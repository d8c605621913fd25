// Memory module content: the current-memory selection, word reads, lane writes into the content
// rows, the hexadecimal helpers and the run-length code of the project file's memory lines.
#include "simulation/memory_content.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "core/recording_services.h"
#include "core/records.h"
#include "core/tables_design.h"
#include "platform/services.h"
#include "tests/common/fresh_state.h"

namespace kel {
namespace {

// Checks word-addressed memory content through the globals that the reading and writing functions
// share. A test first makes a record current, either through its object list with
// Taster_SET_globSpMemoryIDX or directly with select, and then reads or writes by hexadecimal
// address. A read leaves its word, row text, address and row number in globals; a write leaves
// them describing the row before the change. Rows are numbered from 1 and hold 32 words of four
// digits, with an empty text standing for a row of zeros. The remaining tests need no record: they
// cover the hexadecimal helpers and the run-length code that packs such digits.
class MemoryContent : public testing::FreshState {
 protected:
  // A live memory record of width `width` listing `objects`; returns its index. The object list
  // is written after the insert, so the listed objects need not exist.
  static std::int16_t addMemory(std::int16_t width, const std::string& objects) {
    EXPECT_TRUE(T_SpMemory_Insert(16, width, "0", 0, "", ""));
    const std::int16_t idx = T_SpMemory_LastIDX;
    T_SpMemory[idx].slogID_T_Obj = objects;
    return idx;
  }
  // Sets the three globals directly instead of deriving them from an object list. Width and lane
  // may therefore differ from the record's own: the lane tests insert a record of width 16 and
  // access it with narrower widths.
  static void select(std::int16_t record, std::int16_t width, std::int16_t lane) {
    globSpMemoryIDX = record;
    globSpMemoryDATAlines = width;
    globSpMemoryLane = lane;
  }
  // Returns a reference, so a test can both plant a row and inspect it without going through
  // SpMemoryRead. An unknown state falls back to the current one here, whereas SpMemoryWrite
  // leaves the current row untouched for such a state.
  static std::string& row(std::int16_t record, std::int32_t r,
                          const std::string& state = kStateCurrent) {
    MemoryContainer& content = T_SpMemory[record].SpMemoryConteiner;
    if (state == kStateInitial) return content.PocetnoStanje[r];
    if (state == kStateTcurr) return content.Tcurr[r];
    return content.TekuceStanje[r];
  }
  // A row of zeros with `word` at word offset m.
  static std::string rowWithWord(std::int32_t m, const std::string& word) {
    std::string text(kMemoryRowDigits, '0');
    // The offset counts from 0, so word 31 takes digits 124 to 127. The word must have exactly
    // four digits, or the row would lose its length of 128.
    text.replace(static_cast<std::size_t>(4 * m), 4, word);
    return text;
  }
};

// ----------------------------------------------------------------------------------------------
// Hexadecimal helpers.

TEST(MemoryHexHelpers, DigitsAddressesAndNumbers) {
  EXPECT_EQ(fn_Math_HexToBin4('0'), "0000");
  // A blank counts as zero, while a character that is no hexadecimal digit gives an empty text.
  EXPECT_EQ(fn_Math_HexToBin4(' '), "0000");
  EXPECT_EQ(fn_Math_HexToBin4('9'), "1001");
  EXPECT_EQ(fn_Math_HexToBin4('a'), "1010");
  EXPECT_EQ(fn_Math_HexToBin4('F'), "1111");
  EXPECT_EQ(fn_Math_HexToBin4('G'), "");

  EXPECT_EQ(fn_Math_HexToBin16e_OnlyForMemory("1"), "0000000000000001");
  // Shorter input is padded on the left to four digits: "fF0" becomes 0FF0, then 0000 1111 1111
  // 0000.
  EXPECT_EQ(fn_Math_HexToBin16e_OnlyForMemory("fF0"), "0000111111110000");
  EXPECT_EQ(fn_Math_HexToBin16e_OnlyForMemory(""), "0000000000000000");

  EXPECT_EQ(fn_Math_DecToHex4_OnlyForMemory(0), "0000");
  EXPECT_EQ(fn_Math_DecToHex4_OnlyForMemory(2560), "0A00");
  EXPECT_EQ(fn_Math_DecToHex4_OnlyForMemory(65535), "FFFF");

  // The result is -1 for a hexadecimal text and 0 otherwise. An empty text fails, and so does a
  // blank, although fn_Math_HexToBin4 accepts one.
  EXPECT_EQ(fn_Math_LogKontrolaHex(""), 0);
  EXPECT_EQ(fn_Math_LogKontrolaHex("09afAF"), -1);
  EXPECT_EQ(fn_Math_LogKontrolaHex("12G4"), 0);
  EXPECT_EQ(fn_Math_LogKontrolaHex(" 1"), 0);
}

// The insert overwrites characters from position p, counted from 1, and whatever would pass the
// end is cut: "ABC" at 3 in "1234" gives "12AB". At p = length an insert of two characters is
// moved left instead, so both fit.
TEST(MemoryHexHelpers, UmetniStringKeepsTheLength) {
  struct Case {
    std::string text, insert;
    std::int16_t p;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"1234", "7", 3, "1274"},   {"1234", "AB", 1, "AB34"},
      {"1234", "AB", 2, "1AB4"},  {"1234", "AB", 4, "12AB"},  // p = length: the last two
      {"1234", "ABC", 3, "12AB"}, {"0000000000000000", "1", 16, "0000000000000001"},
      {"1234", "", 2, "1234"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fn_UmetniString(c.text, c.insert, c.p), c.expected)
        << c.text << " / " << c.insert << " at " << c.p;
  }
}

// Each argument lies just past a limit: 65536 needs five digits, "12345" has five, and position 0
// precedes the first character. The program's end arrives as an exception, so the test can go on
// to look at the recorded message box.
TEST(MemoryHexHelpers, OutOfRangeArgumentsEndTheProgram) {
  testing::RecordingServices services;
  EXPECT_THROW(fn_Math_DecToHex4_OnlyForMemory(65536), platform::ProgramEnded);
  ASSERT_EQ(services.boxes.size(), 1u);
  EXPECT_NE(services.boxes[0].text.find("'fn_Math_DecToHex4_OnlyForMemory'"), std::string::npos);
  EXPECT_THROW(fn_Math_HexToBin16e_OnlyForMemory("12345"), platform::ProgramEnded);
  EXPECT_THROW(fn_UmetniString("1234", "5", 0), platform::ProgramEnded);
}

// ----------------------------------------------------------------------------------------------
// Current-memory selection.

TEST_F(MemoryContent, SelectionFindsRecordLaneAndWidth) {
  // The lane is the object's place in the list, counted from 1: object 5 is second in "3,5", hence
  // lane 2.
  const std::int16_t bytes = addMemory(8, "3,5");
  const std::int16_t bits = addMemory(1, "9,0, 12");
  Taster_SET_globSpMemoryIDX(5);
  EXPECT_EQ(globSpMemoryIDX, bytes);
  EXPECT_EQ(globSpMemoryObjectIDX, 5);
  EXPECT_EQ(globSpMemoryLane, 2);
  EXPECT_EQ(globSpMemoryDATAlines, 8);

  Taster_SET_globSpMemoryIDX(12);  // an element with a leading blank counts by its number
  EXPECT_EQ(globSpMemoryIDX, bits);
  EXPECT_EQ(globSpMemoryLane, 3);
  EXPECT_EQ(globSpMemoryDATAlines, 1);
}

// Object 7 stands in three records, and each would give a different lane or width, so the expected
// values identify the one chosen. The zeros in "0,0,7" keep their places, which makes the lane 3.
TEST_F(MemoryContent, SelectionTakesTheLastLiveRecordThatListsTheObject) {
  addMemory(4, "7");
  const std::int16_t later = addMemory(2, "0,0,7");
  const std::int16_t deleted = addMemory(8, "7,1");
  ASSERT_TRUE(T_SpMemory_Delete(deleted));
  Taster_SET_globSpMemoryIDX(7);
  EXPECT_EQ(globSpMemoryIDX, later);
  EXPECT_EQ(globSpMemoryLane, 3);
  EXPECT_EQ(globSpMemoryDATAlines, 2);
}

// After a failed selection, lane and width still belong to the previous object. Only a
// globSpMemoryIDX of -1 tells that nothing is selected, so it has to be tested before the others
// are used.
TEST_F(MemoryContent, UnlistedObjectClearsOnlyTheRecordIndex) {
  addMemory(8, "3,5");
  Taster_SET_globSpMemoryIDX(5);
  Taster_SET_globSpMemoryIDX(4);
  EXPECT_EQ(globSpMemoryIDX, -1);
  EXPECT_EQ(globSpMemoryObjectIDX, 5);
  EXPECT_EQ(globSpMemoryLane, 2);
  EXPECT_EQ(globSpMemoryDATAlines, 8);
}

// ----------------------------------------------------------------------------------------------
// Reading.

TEST_F(MemoryContent, NewMemoryReadsZeros) {
  select(addMemory(16, "1"), 16, 1);
  SpMemoryRead("FFFF", kStateCurrent);
  EXPECT_EQ(globSpMemoryWord, "0000");
  EXPECT_EQ(globSpMemoryRowText, std::string(128, '0'));
  EXPECT_EQ(globSpMemoryAddress, 65535);
  // 65535 / 32 is 2047, and rows count from 1, so the last address lies in row 2048.
  EXPECT_EQ(globSpMemoryRow, 2048);
}

TEST_F(MemoryContent, AddressFormsAndRows) {
  const std::int16_t mem = addMemory(16, "1");
  select(mem, 16, 1);
  row(mem, 1) = rowWithWord(1, "abcd");
  row(mem, 2) = rowWithWord(0, "1234");
  for (const std::string address : {"1", "01", "0001"}) {
    SpMemoryRead(address, kStateCurrent);
    EXPECT_EQ(globSpMemoryWord, "ABCD") << address;  // upper case whatever the row holds
    EXPECT_EQ(globSpMemoryRow, 1);
  }
  // Hexadecimal 0020 is 32, the first word of the second row.
  SpMemoryRead("0020", kStateCurrent);
  EXPECT_EQ(globSpMemoryWord, "1234");
  EXPECT_EQ(globSpMemoryRow, 2);
  EXPECT_EQ(globSpMemoryAddress, 32);
  SpMemoryRead("0020", kStateInitial);  // another state of the same record
  EXPECT_EQ(globSpMemoryWord, "0000");
}

TEST_F(MemoryContent, BadAddressOrNoCurrentRecordEndsTheProgram) {
  testing::RecordingServices services;
  select(addMemory(16, "1"), 16, 1);
  EXPECT_THROW(SpMemoryRead("10000", kStateCurrent), platform::ProgramEnded);
  ASSERT_EQ(services.boxes.size(), 1u);
  EXPECT_NE(services.boxes[0].text.find("'SpMemoryRead'"), std::string::npos);
  globSpMemoryIDX = -1;
  EXPECT_THROW(SpMemoryWrite("0000", "1234", kStateCurrent), platform::ProgramEnded);
  EXPECT_NE(services.boxes.back().text.find("'SpMemoryWrite'"), std::string::npos);
}

// ----------------------------------------------------------------------------------------------
// Writing.

TEST_F(MemoryContent, WriteOfWholeWordsAndBackToTheEmptyRow) {
  const std::int16_t mem = addMemory(16, "1");
  select(mem, 16, 1);
  SpMemoryWrite("0005", "abcd", kStateCurrent);
  EXPECT_EQ(row(mem, 1), rowWithWord(5, "ABCD"));
  // The read globals describe the row as it was before the write.
  EXPECT_EQ(globSpMemoryRowText, std::string(128, '0'));
  EXPECT_EQ(globSpMemoryWord, "0000");
  // Clearing the only nonzero word leaves a row of zeros, which is stored as the empty text and
  // not as 128 digits.
  SpMemoryWrite("0005", "0000", kStateCurrent);
  EXPECT_EQ(row(mem, 1), "");
  SpMemoryRead("0005", kStateCurrent);
  EXPECT_EQ(globSpMemoryWord, "0000");
}

TEST_F(MemoryContent, WriteReachesOnlyTheNamedState) {
  const std::int16_t mem = addMemory(16, "1");
  select(mem, 16, 1);
  SpMemoryWrite("FFFF", "1234", kStateInitial);
  SpMemoryWrite("FFFF", "5678", kStateTcurr);
  SpMemoryWrite("FFFF", "9ABC", "SomethingElse");
  EXPECT_EQ(row(mem, 2048, kStateInitial), rowWithWord(31, "1234"));
  EXPECT_EQ(row(mem, 2048, kStateTcurr), rowWithWord(31, "5678"));
  EXPECT_EQ(row(mem, 2048, kStateCurrent), "");
}

// Lanes count from the left, so lane 1 holds the highest bits. For width 1 and lane 5 the shift is
// 16 - 5 = 11, and writing 0 clears bit 0800: FFFF becomes F7FF. A value too wide for its lane
// keeps only its low bits, so writing "2" to a one-bit lane stores 0.
TEST_F(MemoryContent, LaneWritesKeepTheOtherLanes) {
  struct Case {
    std::int16_t width, lane;
    std::string oldWord, value, newWord;
  };
  const std::vector<Case> cases = {
      {8, 2, "12FF", "5A", "125A"}, {8, 1, "12FF", "5A", "5AFF"}, {1, 16, "0000", "1", "0001"},
      {1, 1, "0000", "1", "8000"},  {1, 16, "0000", "2", "0000"}, {1, 5, "FFFF", "0", "F7FF"},
      {2, 8, "0000", "3", "0003"},  {2, 1, "0000", "3", "C000"},  {2, 3, "FFFF", "1", "F7FF"},
      {4, 3, "1234", "7", "1274"},  {4, 1, "1234", "f", "F234"},  {16, 1, "1234", "BEEF", "BEEF"},
  };
  const std::int16_t mem = addMemory(16, "1");
  for (const Case& c : cases) {
    // The row is planted anew for each case, since the write before has changed it.
    row(mem, 10) = rowWithWord(3, c.oldWord);  // address 0x123: row 10, word 3
    select(mem, c.width, c.lane);
    SpMemoryWrite("0123", c.value, kStateCurrent);
    const std::string expected = c.newWord == "0000" ? "" : rowWithWord(3, c.newWord);
    EXPECT_EQ(row(mem, 10), expected)
        << "width " << c.width << " lane " << c.lane << " value " << c.value;
  }
}

// Whatever text reaches a write, its lane takes the low bits of the number that the text's
// hexadecimal digits make (zero when it has none), every other lane keeps its bits, and the row
// keeps its 128 digits (or becomes the empty text when it is all zero): for every width and lane,
// into a row of digits and into an empty row.
TEST_F(MemoryContent, WriteOfAnyTextChangesOnlyItsLaneAndKeepsTheRowLength) {
  struct Value {
    std::string text;
    std::uint32_t number;  // what its digits make
  };
  const std::vector<Value> anyWidth = {{"", 0},  {"A", 0xA}, {"ABCDE", 0xABCDE},
                                       {"Z", 0}, {"X", 0},   {"12345678", 0x12345678}};
  // A value of each width's own form.
  const std::vector<std::pair<std::int16_t, Value>> ownForm = {
      {16, {"BEEF", 0xBEEF}}, {8, {"5A", 0x5A}}, {4, {"7", 0x7}}, {2, {"2", 0x2}}, {1, {"1", 1}}};
  std::string digits;
  // Eight copies of 16 digits fill the row's 128. Word 3 is then digits 12 to 15, "CDEF", the old
  // value used below.
  for (int i = 0; i < 8; ++i) digits += "0123456789ABCDEF";
  const auto hex4 = [](std::uint32_t word) {
    char text[8];
    std::snprintf(text, sizeof text, "%04X", word);
    return std::string(text);
  };
  const std::int16_t mem = addMemory(16, "1");
  for (const auto& [width, own] : ownForm) {
    std::vector<Value> values = anyWidth;
    values.push_back(own);
    for (std::int16_t lane = 1; lane <= 16 / width; ++lane) {
      for (const Value& value : values) {
        for (const std::string& before : {digits, std::string()}) {
          row(mem, 10) = before;  // address 0x123: row 10, word 3
          select(mem, width, lane);
          SpMemoryWrite("0123", value.text, kStateCurrent);
          const std::uint32_t old = before.empty() ? 0 : 0xCDEF;
          const std::int32_t shift = 16 - width * lane;
          // For width 4 and lane 3 the shift is 4 and the mask 00F0. The mask also drops the high
          // bits of oversized numbers such as 12345678, so the resulting word stays within the
          // four digits that hex4 writes.
          const std::uint32_t mask = ((1u << width) - 1u) << shift;
          const std::uint32_t word = (old & ~mask) | ((value.number << shift) & mask);
          std::string expected = before.empty() ? std::string(kMemoryRowDigits, '0') : before;
          expected.replace(12, 4, hex4(word));
          if (expected == std::string(kMemoryRowDigits, '0')) expected.clear();
          EXPECT_EQ(row(mem, 10), expected)
              << "width " << width << " lane " << lane << " value \"" << value.text << "\" into "
              << (before.empty() ? "an empty row" : "digits");
        }
      }
    }
  }
}

// ----------------------------------------------------------------------------------------------
// Run-length code.

TEST(MemoryRowCode, CodesRunsByPosition) {
  // A run is written as #count/character. In these cases a run followed by other text is coded at
  // 6 characters but not at 5, while a run at the end is coded at 9 but not at 8.
  struct Case {
    std::string text;
    std::int16_t n;
    std::string coded;
  };
  const std::vector<Case> cases = {
      {std::string(8192, '0'), 8192, "#8192/0"},
      {"AAAAAAB", 7, "#6/AB"},
      {"BAAAAAA", 7, "BAAAAAA"},  // a final run of 6 stays written out
      {"BAAAAAAAA", 9, "BAAAAAAAA"},
      {"BAAAAAAAAA", 10, "B#9/A"},
      {"AAAAAB", 6, "AAAAAB"},
      {"0123456789", 10, "0123456789"},
      {"0123", 0, ""},
      {"AAAAAAAAAAB", 5, "AAAAA"},  // only the first n characters
      {"77777777"
       "0"
       "FFFFFF",
       15, "#8/70FFFFFF"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShowC_SaveMemZip(c.text, c.n), c.coded) << c.text;
    // Cases that code only the first n characters cannot give back the whole text, so they skip
    // the round trip.
    if (static_cast<std::size_t>(c.n) == c.text.size()) {
      EXPECT_EQ(ShowC_SaveMemUnZip(c.coded), c.text) << c.coded;
    }
  }
}

// Malformed codes are read without an error: a count stops at the first non-digit ("#3a/Z" repeats
// three times), a missing count repeats nothing, and a second # starts the code afresh. A slash
// outside a code is ordinary text.
TEST(MemoryRowCode, DecoderReadsAnyText) {
  struct Case {
    std::string coded, decoded;
  };
  const std::vector<Case> cases = {
      {"12#3/F4", "12FFF4"}, {"#0/F", ""},          {"AB#12/", "AB"},   {"A/B", "A/B"},
      {"#2//C", "CC"},       {"#x/C", ""},          {"#12#3/C", "CCC"}, {"#2/C#", "CC"},
      {"#3a/Z", "ZZZ"},      {"#2/A#3/B", "AABBB"},
  };
  for (const Case& c : cases) EXPECT_EQ(ShowC_SaveMemUnZip(c.coded), c.decoded) << c.coded;
}

TEST(MemoryRowCode, ProjectLineRoundTrip) {
  // 32 current rows and the same 32 initial rows, one word set here and there.
  std::string line(8192, '0');
  line.replace(4, 4, "BEEF");
  line.replace(4096 + 4, 4, "BEEF");
  line.replace(8188, 4, "0001");
  const std::string coded = ShowC_SaveMemZip(line, 8192);
  // The first BEEF ends at offset 8 and the second starts at 4100, leaving 4092 zeros between
  // them. From 4104 to the final 1 at offset 8191 there are 4087 more. The four leading zeros are
  // too short a run to code.
  EXPECT_EQ(coded, "0000BEEF#4092/0BEEF#4087/01");
  EXPECT_EQ(ShowC_SaveMemUnZip(coded), line);
}

// The count exceeds a 64-bit integer, yet the decoded text stops at kMemUnZipMaxLength, which
// bounds the memory a single line can claim.
TEST(MemoryRowCode, HugeCountInAFileLineIsCut) {
  const std::string decoded = ShowC_SaveMemUnZip("#99999999999999999999/0");
  EXPECT_EQ(decoded.size(), kMemUnZipMaxLength);
}

}  // namespace
}  // namespace kel
