// The declaration data and the loader that turns one declaration into the current declaration.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/numbers.h"
#include "design/library.h"
#include "design/library_declarations.h"
#include "platform/services.h"

namespace kel {
namespace {

// Checks the table of component declarations for consistency, then the loader that turns one of
// them into the current declaration. The data test splits the bar-separated texts into fields and
// compares their number with the counts in the header. The loader tests call Deklaracija_Kolo with
// a key and read the shared DeklaracijaKola. That record is not emptied between loads, so some
// tests load two declarations in a fixed order to see what the second leaves behind.
int fieldCount(const std::string& text) {
  if (text.empty()) return 0;
  int n = 1;
  for (char c : text) n += c == '|';
  return n;
}

// The index must not exceed the number of fields. For "a|b|c" and 2, the start moves to 2, the
// next bar is at 3, and one character is taken. For the last field no bar is found and substr
// stops at the end of the text.
std::string field(const std::string& text, int index) {  // 1-based
  std::size_t at = 0;
  for (int i = 1; i < index; ++i) at = text.find('|', at) + 1;
  return text.substr(at, text.find('|', at) - at);
}

// The data: keys unique, codes ascending in build order, every text long enough for its counts.
TEST(ComponentDeclarations, DataIsConsistent) {
  std::set<std::string> keys;
  int previous = 0;
  for (const ComponentDeclaration& d : kComponentDeclarations) {
    SCOPED_TRACE(d.key);
    EXPECT_TRUE(keys.insert(d.key).second);
    // Strictly greater, starting from 0, so codes are positive and no two are alike.
    EXPECT_GT(d.typeCode, previous);
    previous = d.typeCode;
    EXPECT_EQ(fieldCount(d.header), 10);
    const int connectors = std::stoi(field(d.header, 3)) + std::stoi(field(d.header, 4));
    // Each connector takes four layout fields: a type with 4 inputs and 1 output needs at least
    // 20. Extra fields are allowed, whereas the equations below must match their count exactly.
    EXPECT_GE(fieldCount(d.layout), 4 * connectors);
    EXPECT_LE(connectors, 32);
    EXPECT_EQ(fieldCount(d.equations), std::stoi(field(d.header, 6)));
    if (d.typeCode > 9) {
      EXPECT_GE(fieldCount(d.names), connectors);
    }
  }
  EXPECT_EQ(keys.size(), 71u);
}

class DeclarationLoader : public ::testing::Test {
 protected:
  void SetUp() override { Init_RegSett(); }
};

TEST_F(DeclarationLoader, KeyIgnoresLetterCase) {
  Deklaracija_Kolo("k-and2");
  EXPECT_EQ(DeklaracijaKola.name, "AND2/1");
  Deklaracija_Kolo("K-gAND");
  EXPECT_EQ(DeklaracijaKola.name, "GAND16/1");
  EXPECT_EQ(DeklaracijaKola.functionKind, 133);
  EXPECT_EQ(DeklaracijaKola.title, "Group AND - 16/1");
}

TEST_F(DeclarationLoader, HeaderAndConnectors) {
  Deklaracija_Kolo("K-AND4");  // layout written with blanks around its fields
  const DeclarationOfType& d = DeklaracijaKola;
  EXPECT_EQ(d.klasa, "K");
  EXPECT_EQ(d.inputs, 4);
  EXPECT_EQ(d.outputs, 1);
  EXPECT_EQ(d.functionKind, 2);
  EXPECT_EQ(d.equations, 1);
  EXPECT_EQ(d.evalMode, "N");
  EXPECT_EQ(d.picture, "bmp\\K-AND4.bmp");
  EXPECT_EQ(d.showPicture, "bmp\\K-AND4_show.bmp");
  // The leading 0 is a filler so that the index equals the connector number; 1 to 4 are the inputs
  // and 5 is the output.
  const double ys[] = {0, .1, .37, .64, .9, .5};
  for (int i = 1; i <= 5; ++i) {
    EXPECT_DOUBLE_EQ(d.connY[i], ys[i]);
    EXPECT_DOUBLE_EQ(d.connWidth[i], 1);
    EXPECT_DOUBLE_EQ(d.connFlag[i], 1);
  }
  EXPECT_DOUBLE_EQ(d.connX[5], 1);
  EXPECT_EQ(d.connName[5], "And4");
  EXPECT_EQ(d.equation[1], "[5]=(([1]and[2])and[3])and[4]");
}

TEST_F(DeclarationLoader, LayoutReadsAlikeUnderDecimalComma) {
  forceSystemDecimalSeparator(',');
  Init_RegSett();
  Deklaracija_Kolo("K-AND4");
  // The separator is put back before the checks, and Init_RegSett is run again after each change
  // of it, so later tests do not start with the comma.
  resetNumberText();
  Init_RegSett();
  EXPECT_DOUBLE_EQ(DeklaracijaKola.connY[2], .37);
  EXPECT_DOUBLE_EQ(DeklaracijaKola.connX[5], 1);
}

TEST_F(DeclarationLoader, EquationsKeepInnerBlanksAndTrailingNameFieldIsUnused) {
  Deklaracija_Kolo("K-DP1-8");
  EXPECT_EQ(DeklaracijaKola.equation[1], "[6]=[1]and ([5]and(((not[2])and(not[3]))and(not[4])))");
  EXPECT_EQ(DeklaracijaKola.equation[8], "[13]=[1]and([5]and(([2]and[3])and[4]))");
  // Equations 1 and 8 set connectors 6 and 13, so the five inputs come first and 13 is the last
  // connector; name field 14 lies beyond it.
  EXPECT_EQ(DeklaracijaKola.connName[13], "DP1/8-7");
  EXPECT_EQ(DeklaracijaPolja[kDeclNames][14], "");
}

TEST_F(DeclarationLoader, EntriesBeyondTheCountsKeepEarlierValues) {
  Deklaracija_Kolo("K-DC4-16");
  ASSERT_EQ(DeklaracijaKola.inputs + DeklaracijaKola.outputs, 21);
  EXPECT_EQ(DeklaracijaKola.connName[21], "DC4/16-15");
  Deklaracija_Kolo("K-AND2");
  EXPECT_EQ(DeklaracijaKola.inputs + DeklaracijaKola.outputs, 3);
  EXPECT_EQ(DeklaracijaKola.connName[3], "And2");
  // Only connectors 1 to 3 are overwritten by the second load. Names from 4 on are still those of
  // the 21-connector type, so readers must stay within the counts.
  EXPECT_EQ(DeklaracijaKola.connName[6], "DC4/16-0");
  EXPECT_EQ(DeklaracijaKola.connName[21], "DC4/16-15");
}

TEST_F(DeclarationLoader, SpecialTypesLeaveEntriesAlone) {
  // Loaded first to leave known values: the sub-module then resets the counts and the class but
  // not the names and equations.
  Deklaracija_Kolo("S-RSFF");
  Deklaracija_Kolo("Sp-SubModule");
  EXPECT_EQ(DeklaracijaKola.inputs, 0);
  EXPECT_EQ(DeklaracijaKola.outputs, 0);
  EXPECT_EQ(DeklaracijaKola.equations, 0);
  EXPECT_EQ(DeklaracijaKola.klasa, "");
  EXPECT_EQ(DeklaracijaKola.connName[1], "S");
  EXPECT_EQ(DeklaracijaKola.equation[4], "[*4]=[1]and[2]");
  for (const char* key : {"Sp-ScreenStartPort", "Sp-ScreenEndPort", "Sp-BUS", "Sp-Generator"}) {
    SCOPED_TRACE(key);
    // Reloaded on each pass so that no key sees what the previous one left. The name of connector
    // 1 is replaced, while equation 1 stays from this load.
    Deklaracija_Kolo("S-RSFF");
    Deklaracija_Kolo(key);
    EXPECT_EQ(DeklaracijaKola.inputs + DeklaracijaKola.outputs, 1);
    EXPECT_EQ(DeklaracijaKola.connName[1], std::string(key) == "Sp-Generator" ? "Gen" : "");
    EXPECT_EQ(DeklaracijaKola.equation[1], "[3]=[1]or(not[2]and[3])");
  }
}

class RecordingServices : public platform::Services {
 public:
  int messageBox(const std::string& text, int, const std::string&) override {
    lastText = text;
    return platform::kAnsOk;
  }
  // Throwing instead of ending the process lets the test catch the end and go on; the function
  // still never returns to its caller.
  [[noreturn]] void endProgram(int code) override { throw platform::ProgramEnded(code); }
  bool startProgram(const std::string&, const std::vector<std::string>&) override { return false; }
  std::string lastText;
};

TEST_F(DeclarationLoader, UnknownKeyEndsTheProgram) {
  RecordingServices services;
  platform::setServices(&services);
  EXPECT_THROW(Deklaracija_Kolo("K-NONE"), platform::ProgramEnded);
  // The services object is local, so the pointer to it must be taken back before the test returns.
  platform::setServices(nullptr);
  EXPECT_NE(services.lastText.find("'Deklaracija_Kolo'"), std::string::npos) << services.lastText;
}

}  // namespace
}  // namespace kel
