// Tests of a signal-graph ring column: the texts of its three forms (a number, a text in place, a
// longer text), one cell set from another across the forms, and the freeing of longer texts by a
// new value and by the ring's clearing.
#include "core/graph_cell.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/tables_signals.h"

namespace kel::testing {
namespace {

// A cell as the ring's rows hold one: zeroed storage, freed by the test.
struct Cell {
  Cell() = default;
  Cell(const Cell&) = delete;
  ~Cell() { cell.release(); }
  GraphCell cell{};
};

TEST(GraphCellTest, NumbersReadAsUpperCaseDigitsWithLeadingZeros) {
  struct Case {
    std::uint32_t bits;
    std::uint32_t digits;
    const char* text;
  };
  const std::vector<Case> cases = {
      {0x0, 1, "0"},
      {0x1, 1, "1"},
      {0xA, 1, "A"},
      {0xF, 1, "F"},
      {0x3C, 2, "3C"},
      {0x5, 3, "005"},
      {0xACE1, 4, "ACE1"},
      {0xBEEF, 5, "0BEEF"},
      {0xABCDEF, 6, "ABCDEF"},
      {0x1234567, 7, "1234567"},
      {0xFEDCBA98, 8, "FEDCBA98"},
      // Only the low `digits` digits of the bits are the number.
      {0x12, 1, "2"},
      {0xFFFF0001, 4, "0001"},
  };
  // Set from the bits and digits, or as one word whose other bytes (4, 6 and 7) are no part of
  // the number.
  const auto asBits = [](GraphCell& cell, const Case& c) { cell.setHex(c.bits, c.digits); };
  const auto asWord = [](GraphCell& cell, const Case& c) {
    cell.setHexWord(c.bits | (std::uint64_t{c.digits} << 40) | (std::uint64_t{0xA5} << 32) |
                    (std::uint64_t{0xBEEF} << 48));
  };
  for (const Case& c : cases) {
    for (const auto& set : {+asBits, +asWord}) {
      Cell held;
      set(held.cell, c);
      EXPECT_EQ(held.cell.text(), c.text) << c.bits << " in " << c.digits;
      EXPECT_EQ(held.cell.size(), std::string(c.text).size());
      EXPECT_TRUE(held.cell == c.text);
      EXPECT_FALSE(held.cell == std::string(c.text) + "0");
      EXPECT_FALSE(held.cell.empty());
      std::ostringstream printed;
      printed << held.cell;
      EXPECT_EQ(printed.str(), c.text);
    }
  }
}

TEST(GraphCellTest, TextsOfEveryLengthReadBackAsWritten) {
  const std::string letters = "0123456789abcdefghijklmnopqrstuvwxyz";
  for (std::size_t n = 0; n <= letters.size(); ++n) {
    const std::string text = letters.substr(0, n);
    Cell held;
    held.cell = text;
    EXPECT_EQ(held.cell.text(), text);
    EXPECT_EQ(held.cell.size(), n);
    EXPECT_EQ(held.cell.empty(), n == 0);
    EXPECT_TRUE(held.cell == text);
    if (n > 0) {
      EXPECT_FALSE(held.cell == text.substr(0, n - 1));
      std::string other = text;
      other[n - 1] = '#';
      EXPECT_FALSE(held.cell == other);
    }
    EXPECT_EQ(GraphCell::longTexts(), n > 15 ? 1 : 0);
  }
  EXPECT_EQ(GraphCell::longTexts(), 0);
}

TEST(GraphCellTest, EachFormOverwritesEachOtherAndLongerTextsAreFreed) {
  const std::string longText = "a text longer than fifteen";
  enum Form { kEmpty, kNumber, kShort, kLong };
  const auto set = [&](GraphCell& cell, Form form) {
    switch (form) {
      case kEmpty:
        cell.clear();
        return std::string();
      case kNumber:
        cell.setHex(0x7F, 3);
        return std::string("07F");
      case kShort:
        cell = "X";
        return std::string("X");
      case kLong:
        cell = longText;
        return longText;
    }
    return std::string();
  };
  for (const Form from : {kEmpty, kNumber, kShort, kLong}) {
    for (const Form to : {kEmpty, kNumber, kShort, kLong}) {
      // Written over directly ...
      {
        Cell held;
        set(held.cell, from);
        const std::string want = set(held.cell, to);
        EXPECT_EQ(held.cell.text(), want) << from << " then " << to;
        EXPECT_EQ(GraphCell::longTexts(), to == kLong ? 1 : 0) << from << " then " << to;
      }
      // ... and set from another cell, which keeps its own value.
      {
        Cell target;
        Cell source;
        set(target.cell, from);
        const std::string want = set(source.cell, to);
        target.cell = source.cell;
        EXPECT_EQ(target.cell.text(), want) << from << " from " << to;
        EXPECT_EQ(source.cell.text(), want);
        EXPECT_TRUE(target.cell == source.cell);
        EXPECT_EQ(GraphCell::longTexts(), to == kLong ? 2 : 0) << from << " from " << to;
        source.cell.release();
        EXPECT_EQ(target.cell.text(), want);
      }
      EXPECT_EQ(GraphCell::longTexts(), 0);
    }
  }
}

TEST(GraphCellTest, ClearingTheRingFreesTheLongerTextsOfItsRows) {
  Ts_SigGraph.clear();
  Ts_SigGraph[3].SigValue[1] = "a text longer than fifteen";
  Ts_SigGraph[7999].SigValue[24] = "another text longer than fifteen";
  Ts_SigGraph[7999].SigValue[23].setHex(0xC, 1);
  EXPECT_EQ(GraphCell::longTexts(), 2);
  EXPECT_EQ(std::as_const(Ts_SigGraph)[7999].SigValue[24], "another text longer than fifteen");
  Ts_SigGraph.clear();
  EXPECT_EQ(GraphCell::longTexts(), 0);
  EXPECT_FALSE(Ts_SigGraph.allocated(3));
  EXPECT_TRUE(std::as_const(Ts_SigGraph)[3].SigValue[1].empty());
}

// A block of rows is taken as one zero-filled piece of storage: rows reached again after the
// ring was written in full and cleared read as new, whatever the storage held before.
TEST(GraphCellTest, RowsReachedAfterClearingReadEmptyInEveryColumn) {
  Ts_SigGraph.clear();
  for (std::int32_t r = 1; r <= 400; ++r) {
    SigGraphRow& row = Ts_SigGraph[r];
    row.Tclk = r;
    row.Used = -1;
    for (std::int32_t k = 0; k <= 24; ++k) row.SigValue[k].setHex(0xFFFFFFFFu, 8);
  }
  Ts_SigGraph.clear();
  for (std::int32_t r = 1; r <= 400; ++r) {
    const SigGraphRow& row = Ts_SigGraph[r];
    ASSERT_EQ(row.Tclk, 0) << r;
    ASSERT_EQ(row.Used, 0) << r;
    for (std::int32_t k = 0; k <= 24; ++k) ASSERT_TRUE(row.SigValue[k].empty()) << r << " " << k;
  }
  Ts_SigGraph.clear();
}

// The recording leaves the columns of no signal alone in a row not reached for writing since the
// ring was cleared: no row that any writer reached may count as such.
TEST(GraphCellTest, RowsReachedForWritingNoLongerCountAsUntouched) {
  Ts_SigGraph.clear();
  EXPECT_TRUE(Ts_SigGraph.untouched(1));
  EXPECT_TRUE(Ts_SigGraph.untouched(8000));
  Ts_SigGraph[40].SigValue[2] = "7";
  static_cast<void>(std::as_const(Ts_SigGraph)[41]);  // a read reaches nothing
  EXPECT_FALSE(Ts_SigGraph.untouched(40));
  EXPECT_TRUE(Ts_SigGraph.untouched(41));
  // Every row a pass over the reached rows hands out may have been written.
  std::int32_t lastHanded = 0;
  Ts_SigGraph.forEachAllocated([&](std::int32_t r, SigGraphRow& row) {
    lastHanded = r;
    if (r == 41) row.SigValue[3] = "9";
  });
  ASSERT_GT(lastHanded, 41);
  for (const std::int32_t r : {0, 40, 41, lastHanded}) EXPECT_FALSE(Ts_SigGraph.untouched(r)) << r;
  EXPECT_TRUE(Ts_SigGraph.untouched(lastHanded + 1));
  Ts_SigGraph.clear();
  for (const std::int32_t r : {0, 40, 41, lastHanded}) {
    EXPECT_TRUE(Ts_SigGraph.untouched(r)) << r;
    EXPECT_TRUE(std::as_const(Ts_SigGraph)[r].SigValue[3].empty()) << r;
  }
  EXPECT_FALSE(Ts_SigGraph.allocated(40));
}

TEST(GraphCellTest, RingColumnsOutsideZeroTo24FaultAndAWriteCountsForTheDesign) {
  Ts_SigGraph.clear();
  SigGraphRow& row = Ts_SigGraph[1];
  const SigGraphRow& same = row;
  for (const std::int64_t k : {-1, 25}) {
    EXPECT_THROW(row.SigValue[k], Failure) << k;
    EXPECT_THROW(static_cast<void>(same.SigValue[k]), Failure) << k;
  }
  const std::uint64_t before = globDesignGeneration;
  row.SigValue[24] = "1";
  EXPECT_GT(globDesignGeneration, before);
  const std::uint64_t after = globDesignGeneration;
  EXPECT_EQ(same.SigValue[24], "1");
  EXPECT_EQ(globDesignGeneration, after);
  Ts_SigGraph.clear();
}

}  // namespace
}  // namespace kel::testing
