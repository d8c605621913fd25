// The clean-up before defragmentation: screen port objects with their placements, picture slots
// and links; memory records without objects; lane packing of narrow memories with their content;
// and the whole pre-step chain as Defragmentation runs it.
#include "simulation/defrag_cleanup.h"

#include <gtest/gtest.h>

#include "core/defragmentation.h"
#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "simulation/memory_content.h"
#include "simulation_fixture.h"

namespace kel {
namespace {

// Builds small object, placement, picture and memory tables by hand, runs one clean-up step over
// them and checks which rows stay in use. A VEntry of -1 marks a row in use and 0 a freed one. The
// memory tests write words into one state of a record, let the packing move lanes between records,
// and read the words back at the same address. Row numbers follow insertion order, so the order in
// which a test places objects and records decides the numbers it expects. The last test runs the
// steps as the pre-step of the full defragmentation, where the surviving rows are renumbered as
// well.
constexpr std::int16_t kScreenEndPort = 3;

class DefragCleanupTest : public testing::SimulationTest {
 protected:
  // The first combinational type with two inputs and one output.
  static std::int16_t gateType() {
    // Rows count from 1, so 0 can stand for no match. Callers use the result unchecked and rely on
    // the loaded type table holding such a gate.
    for (std::int16_t t = 1; t <= T_TypeObj_cur; ++t) {
      const TypeObjRecord& r = T_TypeObj[t];
      if (r.Klasa == "K" && r.nIn == 2 && r.nOut == 1) return t;
    }
    return 0;
  }

  // An object placed on `screen` with a picture slot when that screen is shown.
  static std::int32_t placeOn(std::int32_t object, std::int16_t screen) {
    // EXPECT is used because a fatal ASSERT cannot stand in a function that returns a value.
    EXPECT_TRUE(Ti_ScrObj_Insert(screen, object, 0, 0, 500, 500, 0, 0));
    const std::int32_t placement = Ti_ScrObj_LastIDX;
    // Screen_ID_show has to be set before this call, or the placement gets no picture slot.
    if (screen == Screen_ID_show) {
      EXPECT_TRUE(Tp_Image_Insert(placement));
    }
    return placement;
  }

  // Objects without links, enough to fill the memory object lists below.
  static void addPlainObjects(int n) {
    // An ASSERT that fails here leaves only this helper; the calling test goes on.
    for (int i = 0; i < n; ++i)
      ASSERT_TRUE(T_Object_Insert("M", 1, 1, 0, 0, "", "", "", 0, 0, 0, "", "", -1));
  }

  // Finds the text row that holds an address: 32 words to a row, rows counted from 1. Address 0x21
  // is 33, so it lies in row 2; 0xFFFF lies in row 2048. A state that is neither the initial nor
  // the current one selects Tcurr.
  static std::string& row(std::int32_t memory, std::int32_t address, const std::string& state) {
    MemoryContainer& c = T_SpMemory[memory].SpMemoryConteiner;
    MemoryRows& rows = state == kStateInitial   ? c.PocetnoStanje
                       : state == kStateCurrent ? c.TekuceStanje
                                                : c.Tcurr;
    return rows[address / 32 + 1];
  }
  // Overwrites one word of four hexadecimal digits in place. The word must have exactly four
  // digits, or every later word in the row shifts.
  static void setWord(std::int32_t memory, std::int32_t address, const std::string& word,
                      const std::string& state = kStateCurrent) {
    std::string& text = row(memory, address, state);
    // 32 words of four digits make 128 characters. Without the fill, replacing at a later position
    // of an empty row would throw.
    if (text.empty()) text.assign(128, '0');
    text.replace(static_cast<std::size_t>(address % 32) * 4, 4, word);
  }
  // An empty row reads as zeros, so a memory never written and one whose content was freed give
  // the same answer.
  static std::string word(std::int32_t memory, std::int32_t address,
                          const std::string& state = kStateCurrent) {
    const std::string& text = row(memory, address, state);
    return text.empty() ? "0000" : text.substr(static_cast<std::size_t>(address % 32) * 4, 4);
  }
};

// The port takes link row 1 and the gate rows 2 to 4, so removing the port must both free its own
// rows and correct the gate's link range.
TEST_F(DefragCleanupTest, UnconnectedEndPortGoesWithPlacementSlotAndLink) {
  Screen_ID_show = 1;
  const std::int32_t port = placeObject(kScreenEndPort, {testing::kOpen});
  const std::int32_t gate = placeObject(gateType(), {testing::kOpen, testing::kOpen});
  const std::int32_t portPlacement = placeOn(port, 1);
  const std::int32_t portSlot = Tp_Image_LastIDX;
  placeOn(gate, 1);
  // The signal is remembered before the clean-up because the link row that names it moves from 4
  // to 3.
  const std::int32_t gateOut = Ti_ObjSig[T_Object[gate].ID_Ti_ObjSig_IZL_od].ID_T_Signal;

  Defragmentation_ClearStartEndPortsObjects();

  EXPECT_EQ(T_Object[port].VEntry, 0);
  EXPECT_EQ(Ti_ScrObj[portPlacement].VEntry, 0);
  EXPECT_EQ(Tp_Image[portSlot].VEntry, 0);
  EXPECT_EQ(Tp_Image[Tp_Image_cur].VEntry, -1);
  // The gate's three link rows move down by one.
  EXPECT_EQ(Ti_ObjSig_cur, 3);
  EXPECT_EQ(T_Object[gate].ID_Ti_ObjSig_UL_od, 1);
  EXPECT_EQ(T_Object[gate].ID_Ti_ObjSig_IZL_od, 3);
  EXPECT_EQ(Ti_ObjSig[3].ID_T_Signal, gateOut);
  EXPECT_EQ(Ti_ObjSig[1].ID_T_Obj, gate);
}

// Picture slots belong to the shown screen only. A clean-up that matched slots by placement number
// alone, without looking at the screen, would free the wrong one here.
TEST_F(DefragCleanupTest, PortOnAScreenNotShownLeavesThePictureSlotsAlone) {
  ASSERT_TRUE(T_Screen_Insert("Other", 1, 1, 2, 0, 0, 0, 0));
  Screen_ID_show = 1;
  const std::int32_t gate = placeObject(gateType(), {testing::kOpen, testing::kOpen});
  placeOn(gate, 1);
  ASSERT_TRUE(Tp_Image_Insert(2));  // a slot that happens to name the port's placement index
  const std::int32_t port = placeObject(kScreenEndPort, {testing::kOpen});
  const std::int32_t placement = placeOn(port, 2);
  // The decoy slot was made for placement 2 beforehand; with any other number the test would prove
  // nothing.
  ASSERT_EQ(placement, 2);

  Defragmentation_ClearStartEndPortsObjects();

  EXPECT_EQ(Ti_ScrObj[placement].VEntry, 0);
  EXPECT_EQ(Tp_Image[2].VEntry, -1);
}

// A port that still carries a signal must not be removed silently. The test platform turns the end
// of the program into an exception, and the message box is checked in parts: method, text and
// code.
TEST_F(DefragCleanupTest, ConnectedPortEndsTheProgramWithError29001) {
  const std::int32_t port = placeObject(kScreenEndPort, {"1"});
  ASSERT_EQ(T_Object[port].ID_Ti_ObjSig_UL_od, 1);
  EXPECT_THROW(Defragmentation_ClearStartEndPortsObjects(), platform::ProgramEnded);
  // Fatal on purpose, since back() on an empty list is undefined.
  ASSERT_FALSE(services.boxes.empty());
  const std::string& text = services.boxes.back().text;
  EXPECT_NE(text.find("'Defragmentation_ClearStartEndPortsObjects'"), std::string::npos);
  EXPECT_NE(text.find("Unexpected Signal on ScreenStartPort/ScreenEndPort... - [3.1.1]"),
            std::string::npos);
  EXPECT_NE(text.find("Error code: 29001"), std::string::npos);
}

// An empty list and a list of zeros both mean that no object uses the record; one nonzero entry in
// any lane keeps it.
TEST_F(DefragCleanupTest, MemoryRecordsWithoutObjectsAreFreed) {
  addPlainObjects(5);
  for (const char* list : {"", "0,0", "0,5"})
    ASSERT_TRUE(T_SpMemory_Insert(16, 8, list, 0, "", ""));
  Defragmentation_ClearSpMemory();
  EXPECT_EQ(T_SpMemory[1].VEntry, 0);
  EXPECT_EQ(T_SpMemory[2].VEntry, 0);
  EXPECT_EQ(T_SpMemory[3].VEntry, -1);
}

// At width 8 a word has two lanes, the first being the two high digits. Object 7 moves from lane 1
// of record 2 to the free lane 2 of record 1, so CD00 joins 1200 as 12CD.
TEST_F(DefragCleanupTest, TwoByteRecordsShareOneRecord) {
  addPlainObjects(7);
  ASSERT_TRUE(T_SpMemory_Insert(16, 8, "5,0", 0, "", ""));
  ASSERT_TRUE(T_SpMemory_Insert(16, 8, "7,0", 0, "", ""));
  setWord(1, 0x21, "1200");
  setWord(2, 0x21, "CD00");
  // The highest address, in another state than the words above, shows that the copy reaches the
  // end of the memory and covers the initial state too.
  setWord(2, 0xFFFF, "EF00", kStateInitial);
  setWord(2, 0x40, "AB00", kStateTcurr);

  Defragmentation_SpMemoryForBits();

  EXPECT_EQ(T_SpMemory[1].slogID_T_Obj, "5,7");
  EXPECT_EQ(word(1, 0x21), "12CD");
  EXPECT_EQ(word(1, 0xFFFF, kStateInitial), "00EF");
  // While the latest state is shown, Tcurr takes no part.
  EXPECT_EQ(word(1, 0x40, kStateTcurr), "0000");
  // Record 2 ends with the list 0,0 and is freed with its content.
  EXPECT_EQ(T_SpMemory[2].VEntry, 0);
  EXPECT_EQ(word(2, 0x21), "0000");
}

// The same move as between two byte records above, but the flag at -1 brings Tcurr into it: AB
// leaves the high digits and arrives in the low ones.
TEST_F(DefragCleanupTest, TcurrMovesWhileAnEarlierSnapshotIsShown) {
  addPlainObjects(7);
  ASSERT_TRUE(T_SpMemory_Insert(16, 8, "5,0", 0, "", ""));
  ASSERT_TRUE(T_SpMemory_Insert(16, 8, "7,0", 0, "", ""));
  setWord(2, 0x40, "AB00", kStateTcurr);
  globBrowsingSnapshots = -1;
  Defragmentation_SpMemoryForBits();
  EXPECT_EQ(word(1, 0x40, kStateTcurr), "00AB");
}

// The records have one, two and three free lanes. Object 6 goes from lane 1 of the third to lane 4
// of the first, taking digit 9 from the first place to the last. Record 1 is then full and record
// 3 empty, so record 2 has no partner left.
TEST_F(DefragCleanupTest, LaneMovesFromTheEmptiestRecordIntoTheFullest) {
  addPlainObjects(6);
  ASSERT_TRUE(T_SpMemory_Insert(16, 4, "1,2,3,0", 0, "", ""));
  ASSERT_TRUE(T_SpMemory_Insert(16, 4, "4,5,0,0", 0, "", ""));
  ASSERT_TRUE(T_SpMemory_Insert(16, 4, "6,0,0,0", 0, "", ""));
  setWord(3, 7, "9000");
  Defragmentation_SpMemoryForBits();
  EXPECT_EQ(T_SpMemory[1].slogID_T_Obj, "1,2,3,6");
  EXPECT_EQ(word(1, 7), "0009");
  EXPECT_EQ(T_SpMemory[2].slogID_T_Obj, "4,5,0,0");
  EXPECT_EQ(T_SpMemory[3].VEntry, 0);
}

// Both records have one free lane; the earlier one receives. Object 6 leaves lane 3 of record 2,
// whose list gets a 0 there, while the digit 6 stays in the word 4560 because the record itself
// lives on.
TEST_F(DefragCleanupTest, VacatedLaneKeepsItsDataWhenTheSourceHadOneFreeLane) {
  addPlainObjects(6);
  ASSERT_TRUE(T_SpMemory_Insert(16, 4, "1,2,3,0", 0, "", ""));
  ASSERT_TRUE(T_SpMemory_Insert(16, 4, "4,5,6,0", 0, "", ""));
  setWord(1, 3, "1230");
  setWord(2, 3, "4560");
  Defragmentation_SpMemoryForBits();
  EXPECT_EQ(T_SpMemory[1].slogID_T_Obj, "1,2,3,6");
  EXPECT_EQ(T_SpMemory[2].slogID_T_Obj, "4,5,0,0");
  EXPECT_EQ(word(1, 3), "1236");
  EXPECT_EQ(word(2, 3), "4560");
  EXPECT_EQ(T_SpMemory[2].VEntry, -1);
}

// Records 1 and 2 both have room but split the word differently, and a 16-bit record has a single
// lane, so none of the four can take another's object.
TEST_F(DefragCleanupTest, DifferentWidthsAndSixteenBitRecordsAreNeverPaired) {
  addPlainObjects(4);
  ASSERT_TRUE(T_SpMemory_Insert(16, 8, "1,0", 0, "", ""));
  ASSERT_TRUE(T_SpMemory_Insert(16, 4, "2,0,0,0", 0, "", ""));
  ASSERT_TRUE(T_SpMemory_Insert(16, 16, "3", 0, "", ""));
  ASSERT_TRUE(T_SpMemory_Insert(16, 16, "4", 0, "", ""));
  Defragmentation_SpMemoryForBits();
  EXPECT_EQ(T_SpMemory[1].slogID_T_Obj, "1,0");
  EXPECT_EQ(T_SpMemory[2].slogID_T_Obj, "2,0,0,0");
  EXPECT_EQ(T_SpMemory[3].slogID_T_Obj, "3");
  EXPECT_EQ(T_SpMemory[4].slogID_T_Obj, "4");
}

TEST_F(DefragCleanupTest, HexWordUnitTakesTheLaneFromTheMostSignificantEnd) {
  struct Case {
    std::int16_t width;
    const char* word;
    std::int16_t lane;
    const char* unit;
  };
  // A word has 16 / width lanes, counted from 1 at the high end. C000 at width 2 begins with bits
  // 11, giving 3; lane 8 of 0002 is the lowest pair, 10, giving 2.
  const Case cases[] = {{8, "12AB", 1, "12"}, {8, "12AB", 2, "AB"},   {4, "12AB", 3, "A"},
                        {1, "8000", 1, "1"},  {1, "8000", 2, "0"},    {2, "C000", 1, "3"},
                        {2, "0002", 8, "2"},  {16, "12AB", 1, "12AB"}};
  for (const Case& c : cases)
    EXPECT_EQ(fn_HexWord_Unit(c.width, c.word, c.lane), c.unit)
        << c.width << " " << c.word << " " << c.lane;
}

// The port is object 1, the gate 2 and the plain objects 3 and 4. With the port gone, each of the
// others moves down by one.
TEST_F(DefragCleanupTest, DefragmentationRunsTheCleanUpThenPacks) {
  Screen_ID_show = 1;
  const std::int32_t port = placeObject(kScreenEndPort, {testing::kOpen});
  placeOn(port, 1);
  const std::int32_t gate = placeObject(gateType(), {"1", "0"});
  placeOn(gate, 1);
  addPlainObjects(2);  // objects 3 and 4
  ASSERT_TRUE(T_SpMemory_Insert(16, 8, "3,0", 0, "", ""));
  ASSERT_TRUE(T_SpMemory_Insert(16, 8, "4,0", 0, "", ""));

  // The clean-up is handed over as the step to run before packing, so that packing already finds
  // the freed rows.
  DefragmentationOfRecords(Defragmentation_SimulationCleanup);

  EXPECT_EQ(T_Object_cur, 3);
  EXPECT_EQ(T_Object[1].ID_T_TObj, gateType());
  EXPECT_EQ(Ti_ScrObj_cur, 1);
  EXPECT_EQ(Ti_ScrObj[1].ID_T_Obj, 1);
  // The gate's placement was row 2 and is now row 1; its picture slot must follow that change.
  EXPECT_EQ(Tp_Image[2].ScrObj, 1);
  EXPECT_EQ(T_SpMemory_cur, 1);
  // The two lists first merge into 3,4 and then take the new object numbers.
  EXPECT_EQ(T_SpMemory[1].slogID_T_Obj, "2,3");
}

}  // namespace
}  // namespace kel
