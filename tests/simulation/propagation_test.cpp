// Tests of the propagation of object outputs into signals: output slicing, clones (also reversed
// and from short values), part-clones, merging into a BUS, the scope and bus-off flags, the
// neighbour pass of marked levels and the failure report.
#include "simulation/propagation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "simulation/evaluation_order.h"
#include "simulation/preparation.h"
#include "simulation_fixture.h"

namespace kel::testing {
namespace {

class PropagationTest : public SimulationTest {
 protected:
  void SetUp() override {
    SimulationTest::SetUp();
    Ts_NTV_FirstNivo0 = 1;
  }

  // A signal of `width` bits holding `value`.
  static std::int32_t wideSignal(std::int16_t width, const std::string& value,
                                 std::int32_t bus = 0) {
    const std::int32_t s = addSignal(value, bus);
    T_Signal[s].Bitova = width;
    return s;
  }
  // Makes `signal` the output signal of connector `connector` of `object`.
  static void drive(std::int32_t signal, std::int32_t object, std::int16_t connector) {
    T_Signal[signal].ID_T_Obj_od = object;
    T_Signal[signal].ID_T_Conn_od = connector;
  }
  // Appends a level to the signal level table: its signals in order, the first `interClock` of
  // them the inter-clock block, and the bus clone mark.
  static void listLevel(std::int16_t level, const std::vector<std::int32_t>& signals,
                        std::int32_t interClock = 0, std::int16_t marked = 0) {
    NspEntry& entry = Ts_NSP[++Ts_NSP_cur];
    entry.Nivo = level;
    entry.Pod = Ts_NivoSignal_cur + 1;
    for (const std::int32_t s : signals) ASSERT_TRUE(Ts_NivoSignal_Insert(level, s, "0", 0));
    entry.Pdo = Ts_NivoSignal_cur;
    entry.PdoIC = interClock > 0 ? entry.Pod + interClock - 1 : 0;
    entry.BUSClonePClone = marked;
  }
  // Makes `signal` a part-clone of the given parts (source, from bit, to bit).
  struct Part {
    std::int32_t source;
    std::int16_t from;
    std::int16_t to;
  };
  static void partClone(std::int32_t signal, const std::vector<Part>& parts) {
    T_Signal[signal].PartCloneIDs_T_Sig = "p";
    if (parts.empty()) return;
    Ts_PartCloneSignalPtr[signal].Od = Ts_PartCloneSignal_cur + 1;
    for (const Part& p : parts)
      Ts_PartCloneSignal[++Ts_PartCloneSignal_cur] =
          PartCloneSignalRow{signal, p.source, p.from, p.to, 0};
    Ts_PartCloneSignalPtr[signal].Do = Ts_PartCloneSignal_cur;
  }
  static const std::string& value(std::int32_t s) { return T_Signal[s].Stanje; }
};

// Output slicing by connector width: one character for "X" and "Z", full width otherwise.
TEST_F(PropagationTest, OutputSignalsTakeTheirSliceOfTheOutputState) {
  struct Case {
    const char* type;
    std::int16_t expandConn;
    const char* stanjeOut;
    std::vector<std::string> expected;  // one value per output connector
  };
  const std::vector<Case> cases = {
      {"ALU", 8, "10A5", {"1", "0", "A5"}},       {"ALU", 8, "X0A5", {"X", "0", "A5"}},
      {"ALU", 8, "XZX", {"X", "Z", "X"}},         {"ALU", -1, "01BEEF", {"0", "1", "BEEF"}},
      {"ALU", -1, "1Z", {"1", "Z", ""}},  // a text too short for its outputs yields nothing
      {"DC2/4", 0, "0100", {"0", "1", "0", "0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.stanjeOut);
    resetWorkTables();
    resetPreparation();
    const std::int16_t type = typeNamed(c.type);
    ASSERT_GT(type, 0);
    const std::int32_t object = placeObject(type, {}, c.expandConn, "", std::string(c.stanjeOut));
    const std::int32_t nIn = T_TypeObj[type].nIn;
    std::vector<std::int32_t> outs;
    for (std::size_t k = 0; k < c.expected.size(); ++k) {
      const std::int32_t s = signalOf(object, nIn + static_cast<std::int32_t>(k) + 1);
      drive(s, object, static_cast<std::int16_t>(nIn + k + 1));
      outs.push_back(s);
    }
    listLevel(1, outs);
    Simulacija_ObjectOut_u_Izlazne_Signale(1, -1, 0);
    for (std::size_t k = 0; k < outs.size(); ++k) EXPECT_EQ(value(outs[k]), c.expected[k]) << k;
  }
}

TEST_F(PropagationTest, ClonesTakeTheirBitRangeOfTheMaster) {
  struct Case {
    std::int16_t width;
    const char* master;
    std::uint8_t from;
    std::uint8_t to;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {8, "5A", 8, 1, "5A"},  // whole master, unchanged
      {8, "5A", 4, 1, "A"},   // low nibble
      {8, "5A", 8, 5, "5"},   // high nibble
      {8, "5A", 7, 2, "2D"},  // six inner bits
      {16, "1234", 12, 5, "23"},
      {8, "01", 1, 8, "80"},  // reversed
      {4, "1", 1, 4, "8"},
      {3, "6", 1, 2, "1"},  // bits 1..2 of 110 reversed: 01
      {8, "Z", 4, 1, "Z"},  // "Z" and "X" masters pass whole
      {8, "X", 3, 2, "X"},
      {8, "A", 8, 1, "A"},  // a short master covering its width stays as it is
      {8, "A", 6, 3, "A"},  // a short master is cut as its binary text: 1010
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.master) + " " + std::to_string(c.from) + ".." +
                 std::to_string(c.to));
    resetWorkTables();
    const std::int32_t master = wideSignal(c.width, c.master);
    const std::int32_t clone = wideSignal(8, "?");
    T_Signal[clone].locCloneSig = master;
    T_Signal[clone].ClnLOd = c.from;
    T_Signal[clone].ClnLDo = c.to;
    listLevel(1, {clone});
    Simulacija_ObjectOut_u_Izlazne_Signale(1, -1, 0);
    EXPECT_EQ(value(clone), c.expected);
  }
}

TEST_F(PropagationTest, PartClonesJoinTheirPartsInRowOrder) {
  const std::int32_t z4 = wideSignal(4, "Z");
  const std::int32_t three = wideSignal(4, "3");
  const std::int32_t z8 = wideSignal(8, "Z");
  const std::int32_t byte = wideSignal(8, "5A");
  const std::int32_t one = wideSignal(1, "1");
  const std::int32_t unknown = wideSignal(4, "X");

  const std::int32_t zThenThree = wideSignal(8, "?");
  partClone(zThenThree, {{z4, 4, 1}, {three, 4, 1}});
  const std::int32_t allZ = wideSignal(8, "?");
  partClone(allZ, {{z4, 4, 1}, {z8, 8, 1}});
  const std::int32_t noParts = wideSignal(8, "?");
  partClone(noParts, {});
  const std::int32_t withX = wideSignal(8, "?");
  partClone(withX, {{z4, 4, 1}, {unknown, 2, 1}, {three, 4, 1}});
  const std::int32_t mixed = wideSignal(5, "?");  // 0101 then 1: 01011
  partClone(mixed, {{byte, 8, 5}, {one, 1, 1}});
  const std::int32_t reversed = wideSignal(4, "?");  // bits 1..4 of 0011 reversed: 1100
  partClone(reversed, {{three, 1, 4}});
  const std::int32_t wide = wideSignal(32, "?");  // 40 bits joined: the rightmost 32 count
  partClone(wide, {{byte, 8, 1}, {byte, 8, 1}, {byte, 8, 1}, {byte, 8, 1}, {three, 8, 1}});

  listLevel(1, {zThenThree, allZ, noParts, withX, mixed, reversed, wide});
  Simulacija_ObjectOut_u_Izlazne_Signale(1, -1, 0);
  EXPECT_EQ(value(zThenThree), "F3");
  EXPECT_EQ(value(allZ), "Z");
  EXPECT_EQ(value(noParts), "Z");
  EXPECT_EQ(value(withX), "X");
  EXPECT_EQ(value(mixed), "0B");
  EXPECT_EQ(value(reversed), "C");
  // The last part is a 4-bit source cut as 8 bits: its binary text 0011 is all it gives.
  EXPECT_EQ(value(wide), "A5A5A5A3");
}

TEST_F(PropagationTest, AttachedSignalsMergeIntoTheirBusWithinOneTick) {
  struct Case {
    std::vector<std::string> writes;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {{"Z", "5", "7"}, "X"}, {{"Z", "5", "5"}, "5"}, {{"X", "5", "Z"}, "X"},
      {{"Z", "Z"}, "Z"},      {{"5", "Z"}, "5"},      {{"7"}, "7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    const std::int32_t bus = wideSignal(4, "old");
    T_Signal[bus].TipSignala = -1;
    T_Signal[bus].Aux6 = 0;
    for (const std::string& w : c.writes) {
      const std::int32_t member = wideSignal(4, w, bus);
      Simulacija_ObjectOut_u_Izlazne_Signale_BUS(bus, member);
    }
    EXPECT_EQ(value(bus), c.expected);
    EXPECT_EQ(T_Signal[bus].Aux6, static_cast<std::int32_t>(c.writes.size()));
  }
  // A BUS whose counter is below zero takes no write.
  const std::int32_t blocked = wideSignal(4, "3");
  T_Signal[blocked].Aux6 = -1;
  Simulacija_ObjectOut_u_Izlazne_Signale_BUS(blocked, wideSignal(4, "5", blocked));
  EXPECT_EQ(value(blocked), "3");
  EXPECT_EQ(T_Signal[blocked].Aux6, -1);
}

// A level pass: skips, bus merging, the inter-clock scope and bus-off.
class PropagationLevelTest : public PropagationTest {
 protected:
  void SetUp() override {
    PropagationTest::SetUp();
    const std::int16_t and2 = typeNamed("AND2/1");
    a = placeObject(and2, {}, 0, "", std::string("1"));
    b = placeObject(and2, {}, 0, "", std::string("0"));
    outA = signalOf(a, 3);
    outB = signalOf(b, 3);
    drive(outA, a, 3);
    drive(outB, b, 3);
    bus = wideSignal(1, "Z");
    T_Signal[bus].TipSignala = -1;
    T_Signal[outA].TipSignala = bus;
    undriven = wideSignal(1, "Z");
    T_Signal[undriven].TipSignala = -3;
    held = wideSignal(1, "0");
    T_Signal[held].TipSignala = -5;
  }
  std::int32_t a = 0, b = 0, outA = 0, outB = 0, bus = 0, undriven = 0, held = 0;
};

TEST_F(PropagationLevelTest, WholeLevelUpdatesSignalsMergesBusAndSkipsTheRest) {
  listLevel(1, {outA, bus, undriven, held, outB}, 1);
  Simulacija_ObjectOut_u_Izlazne_Signale(1, -1, 0);
  EXPECT_EQ(value(outA), "1");
  EXPECT_EQ(value(outB), "0");
  EXPECT_EQ(value(bus), "1");
  EXPECT_EQ(T_Signal[bus].Aux6, 1);
  EXPECT_EQ(value(undriven), "Z");
  EXPECT_EQ(value(held), "0");
}

TEST_F(PropagationLevelTest, InterClockScopeWalksOnlyTheLeadingBlock) {
  listLevel(1, {outA, outB}, 1);
  Simulacija_ObjectOut_u_Izlazne_Signale(1, 0, 0);
  EXPECT_EQ(value(outA), "1");
  EXPECT_EQ(value(outB), "X");
  // A level without an inter-clock block propagates nothing in that scope.
  Ts_NSP[1].PdoIC = 0;
  T_Object[a].Stanje_Out = "0";
  Simulacija_ObjectOut_u_Izlazne_Signale(1, 0, 0);
  EXPECT_EQ(value(outA), "1");
}

TEST_F(PropagationLevelTest, BusOffWritesSignalsButLeavesTheBus) {
  listLevel(1, {outA}, 0, -1);
  Simulacija_ObjectOut_u_Izlazne_Signale(1, -1, -1);
  EXPECT_EQ(value(outA), "1");
  EXPECT_EQ(value(bus), "Z");
  EXPECT_EQ(T_Signal[bus].Aux6, 0);
}

// Level 0 holds the clones of input ports and undriven signals also where no level-0 object is.
TEST_F(PropagationLevelTest, LevelZeroIsPassedAlsoWithoutLevelZeroObjects) {
  listLevel(0, {outA});
  for (const std::int16_t firstLevel0 : {-1, 1}) {
    T_Signal[outA].Stanje = "X";
    Ts_NTV_FirstNivo0 = firstLevel0;
    Simulacija_ObjectOut_u_Izlazne_Signale(0, -1, 0);
    EXPECT_EQ(value(outA), "1") << firstLevel0;
  }
}

TEST_F(PropagationLevelTest, MarkedNeighbourLevelsCatchUpOnce) {
  // Level 1 holds a clone of outB, which is propagated only at level 2; level 1 is marked, so the
  // pass of level 2 passes it again. Level 4 is marked too but lies two levels away.
  const std::int32_t clone = wideSignal(1, "?");
  T_Signal[clone].locCloneSig = outB;
  T_Signal[clone].ClnLOd = 1;
  T_Signal[clone].ClnLDo = 1;
  const std::int32_t farClone = wideSignal(1, "?");
  T_Signal[farClone].locCloneSig = outB;
  listLevel(1, {clone}, 0, -1);
  listLevel(2, {outB});
  listLevel(4, {farClone}, 0, -1);
  Simulacija_ObjectOut_u_Izlazne_Signale(2, -1, 0);
  EXPECT_EQ(value(outB), "0");
  EXPECT_EQ(value(clone), "0");
  EXPECT_EQ(value(farClone), "?");
  // A level without signals still passes its marked neighbours.
  T_Object[b].Stanje_Out = "1";
  Simulacija_ObjectOut_u_Izlazne_Signale(2, -1, 0);
  Simulacija_ObjectOut_u_Izlazne_Signale(3, -1, 0);
  EXPECT_EQ(value(farClone), "1");
  // With bus-off no neighbour pass runs.
  T_Object[b].Stanje_Out = "0";
  Simulacija_ObjectOut_u_Izlazne_Signale(2, -1, -1);
  EXPECT_EQ(value(clone), "1");
}

TEST_F(PropagationLevelTest, DriverOutsideTheObjectTableEndsTheProgramWithTheSignalStep) {
  T_Signal[outB].ID_T_Obj_od = 70000;
  listLevel(1, {outA, outB});
  EXPECT_THROW(Simulacija_ObjectOut_u_Izlazne_Signale(1, -1, 0), platform::ProgramEnded);
  ASSERT_EQ(services.boxes.size(), 1u);
  const std::string& text = services.boxes[0].text;
  EXPECT_NE(text.find("'Simulacija_ObjectOut_u_Izlazne_Signale'"), std::string::npos) << text;
  EXPECT_NE(text.find("[4.2." + std::to_string(outB) + "][7.3]"), std::string::npos) << text;
}

}  // namespace
}  // namespace kel::testing
