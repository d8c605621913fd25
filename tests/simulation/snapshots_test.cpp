// Tests of the object value snapshots: the fixed slots of multiples of 400 and 800, the ring and
// its thinning, and what a snapshot copies.
#include "simulation/snapshots.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "simulation_fixture.h"

namespace kel::testing {
namespace {

class SnapshotTest : public SimulationTest {
 protected:
  void SetUp() override {
    SimulationTest::SetUp();
    object = placeObject(typeNamed("AND2/1"), {"0", "1"});
    Simulacija_ObjectValueSnapshot_OVS("Start", 0);
  }

  // A tick's snapshot at `time`, with the spacing the clock tick computes.
  void snapshotAt(std::int32_t time) {
    SysClock_NumOfClk = time;
    T_Object[object].Stanje_Out = "T" + std::to_string(time);
    Simulacija_ObjectValueSnapshot_OVS("NoStart", 4000 * (1 << (OVS_Generation - 1)));
  }
  // The times held by ring positions 1..4.
  std::vector<std::int32_t> firstFourTimes() const {
    std::vector<std::int32_t> times;
    for (std::int32_t p = 1; p <= 4; ++p) times.push_back(OVS_SlotTclk[OVS_RingSlot[p]]);
    return times;
  }

  std::int32_t object = 0;
};

TEST_F(SnapshotTest, FixedSlotsTakeMultiplesOf400And800) {
  snapshotAt(400);
  EXPECT_EQ(OVS_SlotUsed[9], -1);
  EXPECT_EQ(OVS_SlotUsed[10], 0);
  EXPECT_EQ(OVS_SlotUsed[1], 0);
  snapshotAt(1200);
  EXPECT_EQ(OVS_SlotTclk[9], 1200);
  EXPECT_EQ(OVS_ObjStanje[object][9], "T1200");
  snapshotAt(1600);
  EXPECT_EQ(OVS_SlotTclk[10], 1600);
  EXPECT_EQ(OVS_SlotTclk[9], 1200);
  snapshotAt(4000);
  EXPECT_EQ(OVS_SlotTclk[1], 4000);
  EXPECT_EQ(OVS_SlotTclk[10], 4000);
  EXPECT_EQ(OVS_ObjStanje[object][1], "T4000");
  EXPECT_EQ(OVS_RingPos, 2);
  EXPECT_EQ(OVS_SlotUsed[11], 0);
  EXPECT_EQ(OVS_SlotUsed[12], 0);
}

TEST_F(SnapshotTest, RingThinsAndDoublesItsSpacing) {
  for (std::int32_t t = 4000; t <= 32000; t += 4000) snapshotAt(t);
  EXPECT_EQ(OVS_Generation, 2);
  EXPECT_EQ(OVS_RingPos, 5);
  EXPECT_EQ(firstFourTimes(), (std::vector<std::int32_t>{8000, 16000, 24000, 32000}));

  // The ninth ring snapshot goes into the slot that held position 1 (time 4000) before.
  snapshotAt(36000);  // not a multiple of the new spacing
  EXPECT_EQ(OVS_RingPos, 5);
  snapshotAt(40000);
  EXPECT_EQ(OVS_SlotTclk[1], 40000);
  EXPECT_EQ(OVS_ObjStanje[object][1], "T40000");

  for (std::int32_t t = 48000; t <= 64000; t += 8000) snapshotAt(t);
  EXPECT_EQ(OVS_Generation, 3);
  EXPECT_EQ(firstFourTimes(), (std::vector<std::int32_t>{16000, 32000, 48000, 64000}));
}

TEST_F(SnapshotTest, TimeZeroFillsTheRingAndSlot10) {
  snapshotAt(0);
  EXPECT_EQ(OVS_SlotUsed[1], -1);
  EXPECT_EQ(OVS_SlotTclk[1], 0);
  EXPECT_EQ(OVS_SlotUsed[10], -1);
  EXPECT_EQ(OVS_SlotUsed[9], 0);
}

TEST_F(SnapshotTest, StartClearsAndOtherModesDoNothing) {
  snapshotAt(4000);
  Simulacija_ObjectValueSnapshot_OVS("Start", 0);
  for (std::int32_t k = 1; k <= 12; ++k) EXPECT_EQ(OVS_SlotUsed[k], 0);
  EXPECT_EQ(OVS_RingPos, 1);
  SysClock_NumOfClk = 800;
  Simulacija_ObjectValueSnapshot_OVS("nostart", 400);
  EXPECT_EQ(OVS_SlotUsed[10], 0);
  // A spacing of 0 takes no ring snapshot (and does not divide by zero).
  Simulacija_ObjectValueSnapshot_OVS("NoStart", 0);
  EXPECT_EQ(OVS_SlotUsed[1], 0);
  EXPECT_EQ(OVS_SlotUsed[10], -1);
}

TEST_F(SnapshotTest, OnlyLiveObjectsAreCopied) {
  const std::int32_t gone = placeObject(typeNamed("AND2/1"), {"0", "0"});
  T_Object[gone].Stanje_Out = "G";
  ASSERT_TRUE(T_Object_Delete(gone));
  snapshotAt(4000);
  EXPECT_EQ(OVS_ObjStanje[gone][1], "");
  EXPECT_EQ(OVS_ObjStanje[object][1], "T4000");
}

// Hundreds of objects (their records and snapshot rows spread over several blocks of storage),
// every tenth deleted, with outputs of one character and of several, taken into the ring and the
// slot of 800 at once at 4000 and again at 8000 with other texts: every live object's text in
// both slots, the deleted ones' rows left alone.
TEST_F(SnapshotTest, ManyObjectsReachEverySlotTakenAtOnce) {
  std::vector<std::int32_t> objects{object};
  for (std::int32_t i = 0; i < 700; ++i)
    objects.push_back(placeObject(typeNamed("AND2/1"), {"0", "1"}));
  std::vector<bool> live(objects.size(), true);
  for (std::size_t i = 5; i < objects.size(); i += 10) {
    ASSERT_TRUE(T_Object_Delete(objects[i]));
    live[i] = false;
  }
  const auto textOf = [](std::size_t i, std::int32_t time) {
    // One character changing between the times, one character over several and several over
    // one, texts of several characters, and texts of one length that differ in their last
    // character alone.
    const bool first = time == 4000;
    switch (i % 5) {
      case 0:
        return std::string(1, "01"[(i + (first ? 0 : 1)) % 2]);
      case 1:
        return std::string(first ? "1" : "A5C");
      case 2:
        return first ? "T" + std::to_string(i) : std::string("0");
      case 3:
        return "T" + std::to_string(i) + "-" + std::to_string(time);
      default:
        return "AB" + std::to_string((i + (first ? 0 : 1)) % 10);
    }
  };
  for (const std::int32_t time : {4000, 8000}) {
    for (std::size_t i = 0; i < objects.size(); ++i)
      if (live[i]) T_Object[objects[i]].Stanje_Out = textOf(i, time);
    SysClock_NumOfClk = time;
    Simulacija_ObjectValueSnapshot_OVS("NoStart", 4000);
    const std::int32_t ringSlot = time == 4000 ? 1 : 2;
    EXPECT_EQ(OVS_SlotTclk[ringSlot], time);
    EXPECT_EQ(OVS_SlotTclk[10], time);
    for (std::size_t i = 0; i < objects.size(); ++i) {
      const std::string expected = live[i] ? textOf(i, time) : "";
      EXPECT_EQ(OVS_ObjStanje[objects[i]][ringSlot], expected) << "object " << objects[i];
      EXPECT_EQ(OVS_ObjStanje[objects[i]][10], expected) << "object " << objects[i];
      EXPECT_EQ(OVS_ObjStanje[objects[i]][9], "") << "object " << objects[i];
    }
  }
}

}  // namespace
}  // namespace kel::testing
