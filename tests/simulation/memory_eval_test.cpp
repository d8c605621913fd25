// The memory module's evaluator: output cases by cs, oe, rd and ADR, writes at wr, lanes of
// narrow memories sharing a record, and objects that no memory record lists.
#include "simulation/memory_eval.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/type_codes.h"
#include "simulation/memory_content.h"
#include "simulation_fixture.h"

namespace kel {
namespace {

class MemoryEval : public testing::SimulationTest {
 protected:
  // A memory object (inputs cs, oe, rd, wr, ADR, DATAin) of data width `width`.
  static std::int32_t placeMemory(const std::vector<testing::InputValue>& inputs,
                                  std::int16_t width = 16, const std::string& objNotSign = "") {
    return placeObject(kTypeMemory, inputs, width == 16 ? -1 : width, objNotSign);
  }
  // A memory record of `width` listing `objects`; returns its index.
  static std::int16_t addRecord(std::int16_t width, const std::string& objects) {
    EXPECT_TRUE(T_SpMemory_Insert(16, width, objects, 0, "", ""));
    return T_SpMemory_LastIDX;
  }
  // Sets the word at address A of the current content of a record (a whole 16-bit word).
  static void poke(std::int16_t record, std::int32_t address, const std::string& word) {
    std::string& row = T_SpMemory[record].SpMemoryConteiner.TekuceStanje[address / 32 + 1];
    if (row.empty()) row.assign(128, '0');
    row.replace(static_cast<std::size_t>(4 * (address % 32)), 4, word);
  }
  static std::string peek(std::int16_t record, std::int32_t address) {
    const std::string& row =
        std::as_const(T_SpMemory)[record].SpMemoryConteiner.TekuceStanje[address / 32 + 1];
    return row.empty() ? "0000" : row.substr(static_cast<std::size_t>(4 * (address % 32)), 4);
  }
  static const std::string& dataOut(std::int32_t objectIdx) {
    return T_Object[objectIdx].Stanje_Out;
  }
};

TEST_F(MemoryEval, OutputByControlInputs) {
  struct Case {
    std::vector<testing::InputValue> inputs;  // cs, oe, rd, wr, ADR, DATAin
    std::string out;
  };
  const std::vector<Case> cases = {
      {{"1", "1", "0", "1", "0021", "0000"}, "BEEF"},  // word 1 of row 2
      {{"1", "1", "0", "1", "0021", "X"}, "BEEF"},
      {{"0", "X", "X", "X", "X", "X"}, "0000"},  // cs 0: zero whatever the rest
      {{"0", "1", "0", "1", "0021", "0000"}, "0000"},
      {{"1", "1", "1", "1", "0021", "0000"}, "0000"},  // rd 1
      {{"1", "0", "0", "1", "X", "0000"}, "0000"},     // oe 0 comes before ADR "X"
      {{"1", "1", "0", "1", "X", "0000"}, "X"},
      {{"X", "1", "0", "1", "0021", "0000"}, "X"},
      {{"1", "X", "0", "1", "0021", "0000"}, "X"},
      {{"1", "1", "X", "1", "0021", "0000"}, "X"},
      {{"Z", "Z", "0", "1", "0021", "0000"}, "BEEF"},  // "Z" reads as 1
      {{testing::kOpen, testing::kOpen, testing::kOpen, testing::kOpen, testing::kOpen,
        testing::kOpen},
       "0000"},  // as placed: rd open reads 1
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SetUp();
    const std::int32_t object = placeMemory(cases[i].inputs);
    const std::int16_t record = addRecord(16, std::to_string(object));
    poke(record, 0x21, "BEEF");
    Simulacija_Obrada_TipFun_Memorija(object);
    EXPECT_EQ(dataOut(object), cases[i].out) << "case " << i;
    EXPECT_EQ(peek(record, 0x21), "BEEF") << "case " << i;  // wr 1 or open: nothing written
    TearDown();
  }
}

TEST_F(MemoryEval, WriteStoresNewWordAndShowsTheOldOne) {
  const std::int32_t object = placeMemory({"1", "1", "0", "0", "0005", "ABCD"});
  const std::int16_t record = addRecord(16, std::to_string(object));
  poke(record, 5, "1111");
  Simulacija_Obrada_TipFun_Memorija(object);
  EXPECT_EQ(dataOut(object), "1111");
  EXPECT_EQ(peek(record, 5), "ABCD");
  EXPECT_EQ(T_Object[object].Stanje_In,
            "1100"
            "0005"
            "ABCD");
  EXPECT_EQ(T_Object[object].Stanje_Out_ps, "1111");  // time 0

  // The same inputs again on a later clock: a memory is never skipped.
  globSimPass = 2;
  SysClock_NumOfClk = 3;
  Simulacija_Obrada_TipFun_Memorija(object);
  EXPECT_EQ(dataOut(object), "ABCD");
  EXPECT_EQ(T_Object[object].Stanje_Out_ps, "1111");
  // The initial content is never touched.
  EXPECT_EQ(T_SpMemory[record].SpMemoryConteiner.PocetnoStanje[1], "");

  // Writing zero back empties the row again.
  setInput(object, 6, "0000");
  Simulacija_Obrada_TipFun_Memorija(object);
  EXPECT_EQ(T_SpMemory[record].SpMemoryConteiner.TekuceStanje[1], "");
}

TEST_F(MemoryEval, NoWriteWithUndefinedDataOrAddressOrWithoutChipSelect) {
  const std::vector<std::vector<testing::InputValue>> inputs = {
      {"1", "1", "1", "0", "0005", "X"},
      {"1", "1", "1", "0", "X", "ABCD"},
      {"0", "1", "1", "0", "0005", "ABCD"},
      {"1", "1", "1", "X", "0005", "ABCD"},
  };
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    SetUp();
    const std::int32_t object = placeMemory(inputs[i]);
    const std::int16_t record = addRecord(16, std::to_string(object));
    Simulacija_Obrada_TipFun_Memorija(object);
    EXPECT_EQ(peek(record, 5), "0000") << "case " << i;
    TearDown();
  }
}

TEST_F(MemoryEval, NegatedDataOutIsComplementedOnTheWayOut) {
  const std::int32_t object = placeMemory({"1", "1", "0", "1", "0000", "0000"}, 16, "0000001");
  poke(addRecord(16, std::to_string(object)), 0, "BEEF");
  Simulacija_Obrada_TipFun_Memorija(object);
  EXPECT_EQ(dataOut(object), "4110");
}

TEST_F(MemoryEval, NarrowMemoriesShareOneRecordByLane) {
  const std::int32_t upper = placeMemory({"1", "1", "0", "1", "0007", "00"}, 8);
  const std::int32_t lower = placeMemory({"1", "1", "0", "0", "0007", "5A"}, 8);
  const std::int16_t record = addRecord(8, std::to_string(upper) + "," + std::to_string(lower));
  poke(record, 7, "12FF");
  Simulacija_Obrada_TipFun_Memorija(upper);
  EXPECT_EQ(dataOut(upper), "12");
  Simulacija_Obrada_TipFun_Memorija(lower);
  EXPECT_EQ(dataOut(lower), "FF");  // read before the write
  EXPECT_EQ(peek(record, 7), "125A");
  // The selection stays on the last evaluated object's memory.
  EXPECT_EQ(globSpMemoryIDX, record);
  EXPECT_EQ(globSpMemoryLane, 2);
  EXPECT_EQ(globSpMemoryDATAlines, 8);
}

TEST_F(MemoryEval, NarrowLanesReadTheirBits) {
  struct Case {
    std::int16_t width, lane;
    std::string word, out;
  };
  const std::vector<Case> cases = {
      {4, 2, "1234", "2"}, {4, 4, "1234", "4"}, {2, 2, "3000", "3"},  {2, 8, "0002", "2"},
      {1, 3, "2000", "1"}, {1, 4, "2000", "0"}, {1, 16, "0001", "1"},
  };
  for (const Case& c : cases) {
    SetUp();
    std::vector<std::int32_t> objects;
    std::string list;
    for (std::int16_t lane = 1; lane <= 16 / c.width; ++lane) {
      objects.push_back(placeMemory({"1", "1", "0", "1", "0040", "0"}, c.width));
      list += (list.empty() ? "" : ",") + std::to_string(objects.back());
    }
    poke(addRecord(c.width, list), 0x40, c.word);
    const std::int32_t object = objects[static_cast<std::size_t>(c.lane - 1)];
    Simulacija_Obrada_TipFun_Memorija(object);
    EXPECT_EQ(dataOut(object), c.out) << "width " << c.width << " lane " << c.lane;
    TearDown();
  }
}

// An object that no live memory record lists must neither read nor write the memory that
// happens to be current, nor end the program: it outputs zero and writes nothing.
TEST_F(MemoryEval, ObjectWithoutRecordLeavesOtherMemoriesAlone) {
  for (const std::int16_t width : {16, 8}) {
    SetUp();
    const std::int32_t owner = placeMemory({"1", "1", "0", "1", "0005", "0000"}, width);
    const std::int16_t record = addRecord(width, std::to_string(owner));
    poke(record, 5, "BEEF");
    Simulacija_Obrada_TipFun_Memorija(owner);  // makes the owner's memory current
    ASSERT_EQ(globSpMemoryIDX, record);

    const std::int32_t orphan =
        placeMemory({"1", "1", "0", "0", "0005", width == 16 ? "1234" : "12"}, width);
    Simulacija_Obrada_TipFun_Memorija(orphan);
    EXPECT_EQ(dataOut(orphan), width == 16 ? "0000" : "00") << "width " << width;
    EXPECT_EQ(peek(record, 5), "BEEF") << "width " << width;
    EXPECT_EQ(globSpMemoryIDX, -1);
    EXPECT_TRUE(services.boxes.empty());
    TearDown();
  }
}

TEST_F(MemoryEval, ObjectWhoseRecordWasDeletedReadsZero) {
  const std::int32_t object = placeMemory({"1", "1", "0", "0", "0005", "1234"});
  const std::int16_t record = addRecord(16, std::to_string(object));
  poke(record, 5, "BEEF");
  ASSERT_TRUE(T_SpMemory_Delete(record));
  globSpMemoryIDX = -1;  // as the selection stands with no memory current
  Simulacija_Obrada_TipFun_Memorija(object);
  EXPECT_EQ(dataOut(object), "0000");
  EXPECT_TRUE(services.boxes.empty());
}

}  // namespace
}  // namespace kel
