// Bit-text, hexadecimal and one-bit logic conversions.
#include "core/bits.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/records.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "recording_services.h"

namespace kel {
namespace {

// Digits come from groups of four bits counted from the right: 10101 splits into 1 and 0101, which
// gives 15, or 21 as a number. An empty text gives no digit and the number 0. Zero groups at the
// front are kept, so 32 zeros give eight digits.
TEST(BitTexts, BinaryToHexadecimal) {
  const std::string eightOnesFourX = "11111111XXXX";
  struct Case {
    std::string bits, hex;
    double number;
  };
  const Case cases[] = {
      {"10101", "15", 21},
      {"1", "1", 1},
      {"", "", 0},
      {"0000", "0", 0},
      {"1" + std::string(32, '0'), "00000000", 0},  // 33 characters: the first is ignored
      {std::string(32, '1'), "FFFFFFFF", 4294967295.0},
      {eightOnesFourX, "FF", 4080},  // the unknown group gives no digit but keeps its place
      {"X0001", "1", 1},             // the short leftmost group is completed with "0"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bits);
    EXPECT_EQ(Fn_Bin2Hex(c.bits), c.hex);
    // The number is not just the digit text converted: 11111111XXXX has the digits FF, but its
    // number is 255 * 16 = 4080.
    EXPECT_EQ(Fn_Bin2HexNumber(c.bits), c.number);
  }
}

TEST(BitTexts, HexadecimalToBinary) {
  EXPECT_EQ(Fn_Hex2Bin("a"), "1010");
  EXPECT_EQ(Fn_Hex2Bin("X"), "");
  EXPECT_EQ(Fn_Hex2Bin("1Z"), "0001");
  EXPECT_EQ(Fn_Hex2Bin("0F"), "00001111");
  EXPECT_EQ(Fn_Hex2Bin("123456789"), "000100100011010001010110011110001001");  // no width limit
}

TEST(BitTexts, EightDigitsOfLargeNumbers) {
  // Results are held within 32 bits: 4294967296 gives FFFFFFFF and -1 gives 00000000. A fraction
  // is cut off, not rounded: 2147483647.5 gives 7FFFFFFF, where rounding up would give 80000000.
  const std::pair<double, const char*> cases[] = {
      {2147483648.0, "80000000"}, {0, "00000000"},    {1, "00000001"},  {4294967295.0, "FFFFFFFF"},
      {4294967296.0, "FFFFFFFF"}, {1e12, "FFFFFFFF"}, {-1, "00000000"}, {5.9, "00000005"},
      {2147483647.5, "7FFFFFFF"}};
  for (const auto& [number, hex] : cases) {
    SCOPED_TRACE(number);
    EXPECT_EQ(Fn_HEX16plus(number), hex);
  }
}

TEST(BitTexts, ThirtyTwoBitAndOr) {
  const std::string ones(32, '1');
  struct Case {
    const char* op;
    std::string a, b;
    const char* hex;
  };
  // Operands line up at their right ends, so 1 OR 10 is 01 OR 10 = 3. NOT and a 33-bit operand
  // both give an empty text, whereas Fn_Bin2Hex ignores the extra leading bit.
  const Case cases[] = {
      {"AND", ones, ones, "FFFFFFFF"},
      {"OR", "1", "10", "00000003"},
      {"and", "1100", "1010", "00000008"},
      {"OR", "1" + std::string(31, '0'), "1", "80000001"},
      {"AND", "1" + std::string(31, '0'), ones, "80000000"},
      {"AND", std::string(31, '1'), ones, "7FFFFFFF"},
      {"NOT", "1", "1", ""},
      {"AND", ones + "1", "1", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.op) + " " + c.a + " " + c.b);
    EXPECT_EQ(Fn_do32BinAndOr2Hex(c.op, c.a, c.b), c.hex);
  }
}

TEST(BitTexts, ThreeValuedLogic) {
  struct Case {
    const char *a, *b, *op, *result;
  };
  // X stays unknown unless the other operand decides the result: 0 AND X is 0, X OR 1 is 1. Z
  // counts as 0 in these cases, and the unsupported XOR gives X.
  const Case cases[] = {
      {"0", "X", "AND", "0"}, {"1", "X", "AND", "X"}, {"X", "X", "AND", "X"},
      {"1", "1", "and", "1"}, {"1", "0", "AND", "0"}, {"Z", "1", "AND", "0"},
      {"X", "X", "OR", "X"},  {"X", "1", "OR", "1"},  {"0", "0", "Or", "0"},
      {"Z", "0", "OR", "0"},  {"Z", "X", "OR", "X"},  {"1", "1", "XOR", "X"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + c.op + c.b);
    EXPECT_EQ(Fn_Log_BinOper(c.a, c.b, c.op), c.result);
  }
}

}  // namespace
}  // namespace kel

namespace kel {
namespace {

// One type with a fixed 5-bit connector, a fixed 16-bit one and an expandable 1-bit one.
class ConnectorWidth : public ::testing::Test {
 protected:
  // Object 3 has type 7, whose connectors start at row 40, so connector n is row 40 + n - 1.
  void SetUp() override {
    T_TypeObj[7].ID_T_Connexion_od = 40;
    T_Connexion[40].SirSig = 5;
    T_Connexion[41].SirSig = 16;
    T_Connexion[42].SirSig = 1;
    T_Connexion[42].Tip = 1;
    T_Object[3].ID_T_TObj = 7;
  }
  void TearDown() override { resetRecordTables(); }
};

TEST_F(ConnectorWidth, InBitsAndHexadecimalDigits) {
  // Digits are rounded up: 5 bits need 2. The mode text is matched by case, so "hex" gives 0.
  EXPECT_EQ(Fun_SirinaSig(3, 1, "HEX"), 2);
  EXPECT_EQ(Fun_SirinaSig(3, 2, "HEX"), 4);
  EXPECT_EQ(Fun_SirinaSig(3, 1, "BIN"), 5);
  EXPECT_EQ(Fun_SirinaSig(3, 3, "BIN"), 1);
  EXPECT_EQ(Fun_SirinaSig(3, 1, "hex"), 0);
  T_Object[3].ExpandConn = 12;  // only the connector with the width flag follows it
  EXPECT_EQ(Fun_SirinaSig(3, 3, "BIN"), 12);
  EXPECT_EQ(Fun_SirinaSig(3, 3, "HEX"), 3);
  EXPECT_EQ(Fun_SirinaSig(3, 1, "BIN"), 5);
}

TEST_F(ConnectorWidth, ObjectOutsideTheTableIsReported) {
  // The recorder must exist before the call, so that the message box is captured for the checks
  // below.
  testing::RecordingServices services;
  EXPECT_THROW(Fun_SirinaSig(-1, 1, "BIN"), platform::ProgramEnded);
  ASSERT_EQ(services.boxes.size(), 1u);
  EXPECT_NE(services.boxes[0].text.find("'Fun_SirinaSig'"), std::string::npos);
}

}  // namespace
}  // namespace kel
