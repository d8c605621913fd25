// The width change of placed objects: the refusals in their order, the states of gates and of a
// type without width-following connectors, generators resized at time 0 and later, and memories
// narrowed into shared records (checked word by word).
#include "design/object_width.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simulation/defrag_cleanup.h"
#include "simulation/memory_content.h"
#include "tests/design/design_rules_fixture.h"

namespace kel::testing {
namespace {

// Works for every case struct here because each has a name field. The test framework requires the
// names to be unique within a suite and free of blanks and punctuation.
constexpr auto byName = [](const auto& info) { return std::string(info.param.name); };

class ObjectWidth : public DesignRulesTest {
 protected:
  void SetUp() override {
    DesignRulesTest::SetUp();
    // The callback captures this fixture, so it is only usable while the test object lives. It is
    // set after the base set-up, which prepares the services.
    windowServices().propertyPanel.refill = [this](const std::string& kind) {
      refills.push_back(kind);
    };
  }
  // The newest line of the Misc log.
  static std::string lastMisc() { return globLogMisc.substr(0, globLogMisc.find("\r\n")); }

  // One entry per refill, in call order. Tests that change a width as preparation clear it first,
  // so a single empty entry afterwards proves exactly one refill by the call under test.
  std::vector<std::string> refills;
};

// ---------------------------------------------------------------------------------------------
// Refusals: the message, nothing of the object changed, the property panel refilled.

struct RefusalCase {
  const char* name;
  std::int32_t width;
  int object;   // 0 the placed gate, 1 one past the last object, 2 a freed object
  int connect;  // 0 none, 1 an input, 2 only the output
  // Where the text contains "<n>", the test replaces it with the index of the object it addressed.
  const char* message;
};

// The width 33 case also addresses a missing object and connects an input, so its message proves
// that the range is tested before anything about the object.
const RefusalCase kRefusals[] = {
    {"WidthZero", 0, 0, 0, "Expand value is out of scope [1,32]. Operation is canceled."},
    {"Width33BeforeTheObjectTest", 33, 1, 1,
     "Expand value is out of scope [1,32]. Operation is canceled."},
    {"ObjectPastTheTable", 8, 1, 0, "Object IDX=<n> does not exist. Operation is canceled."},
    {"FreedObject", 8, 2, 0, "Object IDX=<n> is NOT valid. Operation is canceled."},
    {"InputConnected", 8, 0, 1,
     "Object IDX=<n> has at least ONE connected signal. Operation is canceled."},
    {"OnlyOutputConnected", 8, 0, 2,
     "Object IDX=<n> has at least ONE connected signal. Operation is canceled."},
};

class WidthRefusal : public ObjectWidth, public ::testing::WithParamInterface<RefusalCase> {};

// One gate is prepared according to the case and serves as the witness for "nothing changed", even
// when the call is aimed at a missing or freed object instead.
TEST_P(WidthRefusal, ReportsAndChangesNothing) {
  const RefusalCase& c = GetParam();
  const std::int32_t gate = place("K-AND2").object;
  const std::int32_t other = place("K-NOT").object;
  place("K-NOT");  // the freed object is not the last one
  if (c.connect == 1) connect(other, 1, gate, 1);
  if (c.connect == 2) connect(gate, 1, 0, 0);
  std::int32_t target = gate;
  // Three objects are placed, so this is index 4, the first one past the table.
  if (c.object == 1) target = T_Object_cur + 1;
  if (c.object == 2) {
    ASSERT_TRUE(T_Object_Delete(other));
    target = other;
  }
  // A copy and not a reference, since a reference would follow any change and the comparison could
  // never fail.
  const ObjectRecord before = T_Object[gate];

  Taster_frmDialog_Object_ChangeExpandValue(target, c.width);

  std::string message = c.message;
  if (message.find("<n>") != std::string::npos)
    message.replace(message.find("<n>"), 3, std::to_string(target));
  // The width has to be looked at first in this chain, because the width 33 case has object 1 as
  // well and would otherwise expect 0.5 instead of 1.1.
  EXPECT_EQ(lastMisc(), message + " (Message=605:" +
                            (c.width == 0 || c.width == 33 ? "1.1"
                             : c.object == 1               ? "0.5"
                             : c.object == 2               ? "0.3"
                                                           : "0.1") +
                            ")");
  EXPECT_EQ(T_Object[gate].ExpandConn, before.ExpandConn);
  EXPECT_EQ(T_Object[gate].Stanje_In, before.Stanje_In);
  // A refusal refills the panel too, once, so the rejected entry does not stay displayed as if it
  // had been taken.
  EXPECT_EQ(refills, std::vector<std::string>{""});
}

INSTANTIATE_TEST_SUITE_P(Cases, WidthRefusal, ::testing::ValuesIn(kRefusals), byName);

// ---------------------------------------------------------------------------------------------
// Gates and the like: the setting stored, inputs floating, outputs evaluated again.

struct GateCase {
  const char* name;
  const char* palette;
  std::int16_t stored;  // ExpandConn before (-99: as placed)
  std::int32_t width;
  std::int16_t setting;  // ExpandConn after
  const char* inputs;    // Stanje_In after ("" when unchanged)
  const char* outputs;   // Stanje_Out after
};

// Floating inputs read as ones, written in hex per connector: two 8-bit inputs give "FFFF", two
// 1-bit inputs "11", one 16-bit input "FFFF". Returning to the library width stores no number but
// the placed setting, 0 for the 1-bit gate and -1 for the 16-bit one.
const GateCase kGates[] = {
    {"AndToEight", "K-AND2", -99, 8, 8, "FFFF", "FF"},
    {"AndBackToOne", "K-AND2", 8, 1, 0, "11", "1"},
    {"AndAtItsLibraryWidthIsAppliedAgain", "K-AND2", -99, 1, 0, "11", "1"},
    {"WiderLibraryConnectorNarrowed", "K-GAND", -99, 8, 8, "FF", "1"},
    {"WiderLibraryConnectorBackToLibraryWidth", "K-GAND", 8, 16, -1, "FFFF", "1"},
    {"NoFollowingConnectorsStoresTheWidthOnly", "Sp-ScreenEndPort", -99, 5, 5, "1", ""},
};

class GateWidth : public ObjectWidth, public ::testing::WithParamInterface<GateCase> {};

TEST_P(GateWidth, StatesFollowTheWidth) {
  const GateCase& c = GetParam();
  const std::int32_t gate = place(c.palette).object;
  // The earlier width is reached through the same function, so the object starts from a state the
  // program itself produces. The refill this causes is cleared below.
  if (c.stored != -99) Taster_frmDialog_Object_ChangeExpandValue(gate, c.stored);
  const std::string outputsBefore = T_Object[gate].Stanje_Out;
  refills.clear();

  Taster_frmDialog_Object_ChangeExpandValue(gate, c.width);

  const ObjectRecord& o = T_Object[gate];
  EXPECT_EQ(o.ExpandConn, c.setting);
  EXPECT_EQ(o.Stanje_In, c.inputs);
  // An empty text in the table stands for "as before the call", which is why the old output was
  // saved; the end port has no output to widen.
  EXPECT_EQ(o.Stanje_Out, *c.outputs != '\0' ? std::string(c.outputs) : outputsBefore);
  EXPECT_EQ(o.Stanje_Out_ps, o.Stanje_Out);
  EXPECT_EQ(refills, std::vector<std::string>{""});
}

INSTANTIATE_TEST_SUITE_P(Cases, GateWidth, ::testing::ValuesIn(kGates), byName);

TEST_F(ObjectWidth, TheStoredWidthChangesNothingButRefillsThePanel) {
  const std::int32_t gate = place("K-AND2").object;
  Taster_frmDialog_Object_ChangeExpandValue(gate, 16);
  // A marker that a new evaluation would overwrite. Its survival shows that repeating the stored
  // width of 16 ends before the states are touched, while the panel is still refilled.
  T_Object[gate].Stanje_In = "kept";
  refills.clear();
  Taster_frmDialog_Object_ChangeExpandValue(gate, 16);
  EXPECT_EQ(T_Object[gate].Stanje_In, "kept");
  EXPECT_EQ(refills, std::vector<std::string>{""});
}

// ---------------------------------------------------------------------------------------------
// Generators: output and both values at the new width, the snapshot following at any time.

struct GeneratorCase {
  const char* name;
  std::int16_t stored;
  const char* output;
  const char* parameters;
  std::int32_t width;
  std::int32_t time;
  const char* newOutput;
  const char* newParameters;
};

// Both values are taken from the output and not from their own old contents: with output 5 and
// values 5 and 3, widening to 8 bits gives 05 and 05. Narrowing keeps the low bits, so A5 becomes
// 5 at 4 bits and 1 at one bit. An output of Z or X stays, and both values become zeros of the new
// width.
const GeneratorCase kGenerators[] = {
    {"EightToFourKeepsTheLowBits", 8, "A5", "Const,0,0,A5,A5", 4, 0, "5", "Const,0,0,5,5"},
    {"FourToEightWidensWithZeros", 4, "5", "Const,0,0,5,3", 8, 0, "05", "Const,0,0,05,05"},
    {"CounterKeepsFunctionAndStep", 4, "7", "Inc,1,0,7,3", 8, 0, "07", "Inc,1,0,07,07"},
    {"HighImpedanceStaysAtAnyTime", 1, "Z", "Osc,0,2,1,0", 8, 5, "Z", "Osc,0,2,00,00"},
    {"UnknownBackToOneBit", 8, "X", "Const,0,1,FF,0F", 1, 0, "X", "Const,0,1,0,0"},
    {"LaterThanTimeZero", 8, "A5", "Dec,2,0,A5,01", 1, 7, "1", "Dec,2,0,1,1"},
};

class GeneratorWidth : public ObjectWidth, public ::testing::WithParamInterface<GeneratorCase> {};

TEST_P(GeneratorWidth, ValuesAndSnapshotAtTheNewWidth) {
  const GeneratorCase& c = GetParam();
  const std::int32_t generator = place("Sp-Generator").object;
  ObjectRecord& o = T_Object[generator];
  // A one-bit generator stores 0, as when placed, so the 1 in the table is translated here and
  // again in the check below.
  o.ExpandConn = c.stored == 1 ? 0 : c.stored;
  o.Stanje_Out = c.output;
  o.Stanje_In = c.parameters;
  // An outdated snapshot on purpose: it must be replaced by the new output and parameters at time
  // 0 and equally at times 5 and 7, whereas a plain evaluation after time 0 keeps an existing one.
  o.Stanje_Out_ps = "0~Const,0,0,0,0";
  SysClock_NumOfClk = c.time;

  Taster_frmDialog_Object_ChangeExpandValue(generator, c.width);

  EXPECT_EQ(o.ExpandConn, c.width == 1 ? 0 : c.width);
  EXPECT_EQ(o.Stanje_Out, c.newOutput);
  EXPECT_EQ(o.Stanje_In, c.newParameters);
  EXPECT_EQ(o.Stanje_Out_ps, std::string(c.newOutput) + "~" + c.newParameters);
}

INSTANTIATE_TEST_SUITE_P(Cases, GeneratorWidth, ::testing::ValuesIn(kGenerators), byName);

// ---------------------------------------------------------------------------------------------
// Memories: narrowed into shared records, lanes checked word by word.

class MemoryWidth : public ObjectWidth {
 protected:
  std::int32_t memory() { return place("Sp-Memory").object; }
  // Writes `word` at `address` of every copy of the record that holds `object`, all lanes.
  static void writeWholeWord(std::int32_t object, std::int32_t address, const std::string& word,
                             bool tcurr = false) {
    // Selects the record that holds the object and sets lane and width to the object's own, so it
    // has to run before they are overridden.
    Taster_SET_globSpMemoryIDX(object);
    const std::int16_t lane = globSpMemoryLane;
    const std::int16_t width = globSpMemoryDATAlines;
    // Lane 1 with 16 data lines covers the complete word. With the object's own lane the write
    // would leave the neighbouring lanes untouched, and no leftovers could be planted there.
    globSpMemoryLane = 1;
    globSpMemoryDATAlines = 16;
    const std::string at = fn_Math_DecToHex4_OnlyForMemory(address);
    SpMemoryWrite(at, word, kStateCurrent);
    SpMemoryWrite(at, word, kStateInitial);
    if (tcurr) SpMemoryWrite(at, word, kStateTcurr);
    // Puts back the selection the call above made for this object, so later code does not go on
    // working with a 16-bit lane.
    globSpMemoryLane = lane;
    globSpMemoryDATAlines = width;
  }
  // The addresses of `state` of record `record` whose word is not `expected` (all lanes).
  static std::vector<std::int32_t> wordsOtherThan(std::int16_t record, const char* state,
                                                  const std::string& expected,
                                                  std::int32_t exceptAddress = -1,
                                                  const std::string& exceptWord = "") {
    // Only the record is selected, as reads deliver the complete word whatever lane is current.
    // The selection is left in place, and callers use it for further reads.
    globSpMemoryIDX = record;
    std::vector<std::int32_t> odd;
    // The counter must be wider than 16 bits, or it could not pass 65535 and end the loop.
    for (std::int32_t address = 0; address <= 65535; ++address) {
      SpMemoryRead(fn_Math_DecToHex4_OnlyForMemory(address), state);
      // The default exception address of -1 matches no address, so every word is then compared
      // with the common expectation.
      const std::string& want = address == exceptAddress ? exceptWord : expected;
      if (globSpMemoryWord != want) odd.push_back(address);
    }
    return odd;
  }
};

TEST_F(MemoryWidth, WithoutAFreeLaneItsOwnRecordIsReformatted) {
  const std::int32_t m = memory();
  // Content that must be gone after the change: narrowing reformats the record instead of
  // converting what it holds.
  writeWholeWord(m, 40000, "BEEF");

  Taster_frmDialog_Object_ChangeExpandValue(m, 8);

  const SpMemoryRecord& record = T_SpMemory[1];
  EXPECT_EQ(record.DATAlines, 8);
  // The list has one place per lane, 16 / 8 = 2, and 0 marks a free one that another 8-bit memory
  // can take.
  EXPECT_EQ(record.slogID_T_Obj, std::to_string(m) + ",0");
  for (std::int32_t row = 1; row <= kMemoryRows; ++row)
    ASSERT_TRUE(record.SpMemoryConteiner.TekuceStanje[row].empty() &&
                record.SpMemoryConteiner.PocetnoStanje[row].empty())
        << row;
  EXPECT_EQ(T_Object[m].ExpandConn, 8);
  EXPECT_EQ(T_Object[m].Stanje_Out, "00");
  EXPECT_EQ(T_Object[m].Stanje_Out_ps, "00");
  EXPECT_EQ(T_Object[m].Stanje_In, "1111FFFFFF");  // cs oe rd wr, ADR 16, DATAin 8
}

struct JoinCase {
  const char* name;
  std::int16_t browsing;  // globBrowsingSnapshots
  bool tcurrCleared;
};

const JoinCase kJoins[] = {
    {"AtTheLatestStateTcurrIsLeft", 0, false},
    {"WhileBrowsingTcurrIsClearedToo", -1, true},
};

class MemoryJoin : public MemoryWidth, public ::testing::WithParamInterface<JoinCase> {};

// The first memory turns record 1 into two 8-bit lanes and keeps lane 1. The second finds lane 2
// free, moves in and gives up record 2. Clearing that lane must leave the first memory's half
// alone: ABCD becomes AB00.
TEST_P(MemoryJoin, SecondMemoryTakesTheFreeLaneWhichReadsZero) {
  const JoinCase& c = GetParam();
  const std::int32_t first = memory();
  const std::int32_t second = memory();
  // Had this been carried over, address 5 would appear among the odd words below.
  writeWholeWord(second, 5, "1234");  // its own content is discarded
  Taster_frmDialog_Object_ChangeExpandValue(first, 8);
  // Lane 1 belongs to the first memory; lane 2 holds leftovers that must go.
  writeWholeWord(first, 0, "ABCD", true);
  writeWholeWord(first, 65535, "5A5A", true);
  globBrowsingSnapshots = c.browsing;

  Taster_frmDialog_Object_ChangeExpandValue(second, 8);

  EXPECT_EQ(T_SpMemory[1].slogID_T_Obj, std::to_string(first) + "," + std::to_string(second));
  EXPECT_FALSE(T_SpMemory.isLive(2));
  EXPECT_EQ(T_Object[second].ExpandConn, 8);
  EXPECT_EQ(globSpMemoryObjectIDX, second);
  EXPECT_EQ(globSpMemoryLane, 2);
  EXPECT_EQ(globSpMemoryDATAlines, 8);
  for (const char* state : {kStateCurrent, kStateInitial}) {
    // The list is meant to hold 65535: only one exception can be passed, and the last address has
    // its own word, 5A00, which is read separately next.
    EXPECT_EQ(wordsOtherThan(1, state, "0000", 0, "AB00"), std::vector<std::int32_t>{65535})
        << state;
    SpMemoryRead("FFFF", state);
    EXPECT_EQ(globSpMemoryWord, "5A00") << state;
  }
  // Still reads record 1, selected by the loop above. This state loses the joined lane only while
  // snapshots are being browsed; otherwise the planted ABCD stays whole.
  SpMemoryRead("0", kStateTcurr);
  EXPECT_EQ(globSpMemoryWord, c.tcurrCleared ? "AB00" : "ABCD");
}

INSTANTIATE_TEST_SUITE_P(Cases, MemoryJoin, ::testing::ValuesIn(kJoins), byName);

// Lanes go by the order of the width changes and not by object index: d is narrowed before c and
// gets lane 2. Record 1 has a free place too, but at 2 bits it is passed over. The records that c
// and d owned are released.
TEST_F(MemoryWidth, ThreeMemoriesShareTheLowestRecordOfTheirWidthLaneByLane) {
  const std::int32_t a = memory();
  const std::int32_t b = memory();
  const std::int32_t c = memory();
  const std::int32_t d = memory();
  Taster_frmDialog_Object_ChangeExpandValue(a, 2);  // record 1: another width, never joined
  Taster_frmDialog_Object_ChangeExpandValue(b, 4);  // record 2 reformatted
  writeWholeWord(b, 100, "FFFF");
  Taster_frmDialog_Object_ChangeExpandValue(d, 4);  // lane 2
  Taster_frmDialog_Object_ChangeExpandValue(c, 4);  // lane 3

  EXPECT_EQ(T_SpMemory[1].slogID_T_Obj, std::to_string(a) + ",0,0,0,0,0,0,0");
  EXPECT_EQ(T_SpMemory[2].slogID_T_Obj,
            std::to_string(b) + "," + std::to_string(d) + "," + std::to_string(c) + ",0");
  EXPECT_FALSE(T_SpMemory.isLive(3));
  EXPECT_FALSE(T_SpMemory.isLive(4));
  // The planted FFFF becomes F00F: lane 1 belongs to b, lanes 2 and 3 were cleared when d and c
  // joined, and the free lane 4 keeps its leftover until someone takes it.
  EXPECT_EQ(wordsOtherThan(2, kStateCurrent, "0000", 100, "F00F"), std::vector<std::int32_t>{});
  Taster_SET_globSpMemoryIDX(c);
  EXPECT_EQ(globSpMemoryIDX, 2);
  EXPECT_EQ(globSpMemoryLane, 3);
}

TEST_F(MemoryWidth, ANarrowedMemoryNeverChangesWidthAgain) {
  const std::int32_t m = memory();
  Taster_frmDialog_Object_ChangeExpandValue(m, 8);
  const SpMemoryRecord before = T_SpMemory[1];
  // One wider, one narrower and one that does not divide 16. All are ignored once a memory has
  // left its 16-bit form, since its record may be shared with others.
  for (std::int32_t width : {16, 4, 3}) {
    Taster_frmDialog_Object_ChangeExpandValue(m, width);
    EXPECT_EQ(T_Object[m].ExpandConn, 8) << width;
  }
  EXPECT_EQ(T_SpMemory[1].slogID_T_Obj, before.slogID_T_Obj);
  EXPECT_EQ(T_SpMemory[1].DATAlines, 8);
  // Nor does a memory at 16 bits take a width its record cannot hold.
  const std::int32_t wide = memory();
  // 16 is not a multiple of 12, so the word cannot be split into such lanes. The memory keeps the
  // placed setting of -1 and its 16-bit record.
  Taster_frmDialog_Object_ChangeExpandValue(wide, 12);
  EXPECT_EQ(T_Object[wide].ExpandConn, -1);
  EXPECT_EQ(T_SpMemory[2].DATAlines, 16);
}

}  // namespace
}  // namespace kel::testing
