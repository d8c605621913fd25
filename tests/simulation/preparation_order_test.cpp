// Tests of the evaluation order: the object level table (entries, holes, inter-clock blocks,
// markers), the signal level table (inter-clock blocks, masters before clones, bus clone marks)
// and the clone pointer tables. The lists are filled directly, as the preparation leaves them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/messages.h"
#include "simulation/evaluation_order.h"
#include "simulation/preparation.h"
#include "simulation_fixture.h"

namespace kel::testing {
namespace {

// Checks how the sort steps turn unsorted work lists into runs of rows that an evaluation pass can
// walk. The helpers append rows in insertion order, a sort step reorders them in place, and the
// tests then read both the rows and the index table built over them. Row numbers start at 1 and
// ranges include both ends, so 0 as an end can stand for "no such block". All of this lives in
// global tables, so a test's expected row numbers depend on the exact order of its helper calls.
class EvaluationOrderTest : public SimulationTest {
 protected:
  void SetUp() override {
    SimulationTest::SetUp();
    // A fatal failure here makes the framework skip the test body, so no test runs without this
    // clock.
    ASSERT_TRUE(T_Clock_Insert(4, "Slow", 1));
  }

  // A row of the object list for a fresh object.
  void objectRow(std::int16_t nivo, std::int16_t period, std::int16_t interClock = 0) {
    ASSERT_TRUE(
        T_Object_Insert("O", 1, typeNamed("AND2/1"), 0, 0, "", "", "", 0, nivo, 0, "", "", -1));
    // The last index must be read right after the insert, while it still names the new object.
    const std::int32_t o = T_Object_LastIDX;
    // A failed ASSERT leaves only this helper; the calling test carries on with a shorter list.
    ASSERT_TRUE(Ts_ModuleObject_Insert(1, o, nivo, period == 1 ? 1 : 2, period, interClock, 1, 0));
  }
  // A signal of `nivo` (bus: TipSignala -1) with its row in the signal list.
  std::int32_t signalRow(std::int16_t nivo, const std::string& interClock, std::int32_t depth,
                         bool bus = false) {
    // EXPECT is used because ASSERT needs a function returning void, and this one returns the
    // signal's index.
    EXPECT_TRUE(T_Signal_Insert("S", "S", "", 1, "0", -1, -1, 0, nivo, bus ? -1 : 0, 0, "", 0, 0, 0,
                                "", "", "", 0, 0, 0, -1, interClock));
    const std::int32_t s = T_Signal_LastIDX;
    EXPECT_TRUE(Ts_NivoSignal_Insert(nivo, s, interClock, depth));
    return s;
  }
};

TEST_F(EvaluationOrderTest, OneLevelOnTwoPeriodsGivesTwoEntries) {
  objectRow(1, 4);
  objectRow(1, 1);
  objectRow(1, 4);

  Simulacija_priprema_Sort_Ts_ModuleObject_NivoTaktValue();

  ASSERT_EQ(Ts_NTV_cur, 2);
  EXPECT_EQ(Ts_NTV[1].Clock, 1);
  EXPECT_EQ(Ts_NTV[1].Od, 1);
  EXPECT_EQ(Ts_NTV[1].Do, 1);
  EXPECT_EQ(Ts_NTV[2].Clock, 4);
  EXPECT_EQ(Ts_NTV[2].Od, 2);
  EXPECT_EQ(Ts_NTV[2].Do, 3);
  // Both entries are level 1, so the hole bounds are 1 + 1 = 2 and 1 - 1 = 0: a range that runs
  // backwards and holds no level.
  EXPECT_EQ(Ts_NTV[2].RupaOd, 2);
  EXPECT_EQ(Ts_NTV[2].RupaDo, 0);
  EXPECT_EQ(Ts_NTV[1].RupaOd, 0);
  // With no level-0 row, -1 is expected rather than an entry number.
  EXPECT_EQ(Ts_NTV_FirstNivo0, -1);
  EXPECT_EQ(Ts_NTV_FirstNivoPlus, 1);
  EXPECT_EQ(Ts_ModuleObject[1].Clock, 1);
}

TEST_F(EvaluationOrderTest, HolesBetweenLevelsAndInterClockBlocks) {
  objectRow(0, 1, -1);  // a level-0 row never forms an inter-clock block
  objectRow(0, 1, 0);
  objectRow(1, 1, 0);
  objectRow(1, 1, -1);
  objectRow(4, 1, 0);
  objectRow(4, 1, -1);
  objectRow(4, 1, -1);

  Simulacija_priprema_Sort_Ts_ModuleObject_NivoTaktValue();

  ASSERT_EQ(Ts_NTV_cur, 3);
  EXPECT_EQ(Ts_NTV_FirstNivo0, 1);
  EXPECT_EQ(Ts_NTV_FirstNivoPlus, 2);
  EXPECT_EQ(Ts_NTV[1].DoIC, 0);
  EXPECT_EQ(Ts_ModuleObject[1].InterClock, -1);  // level 0 keeps its order
  EXPECT_EQ(Ts_NTV[2].Od, 3);
  EXPECT_EQ(Ts_NTV[2].DoIC, 3);
  // This row was inserted fourth, behind a plain row of the same level; the sort brings it to the
  // front, so the block is row 3 alone.
  EXPECT_EQ(Ts_ModuleObject[3].InterClock, -1);
  EXPECT_EQ(Ts_NTV[2].RupaOd, 0);
  EXPECT_EQ(Ts_NTV[2].RupaDo, 0);
  EXPECT_EQ(Ts_NTV[3].Od, 5);
  EXPECT_EQ(Ts_NTV[3].Do, 7);
  // Rows 5 and 6 are the inter-clock block, and the plain row inserted first at this level ends up
  // in row 7.
  EXPECT_EQ(Ts_NTV[3].DoIC, 6);
  EXPECT_EQ(Ts_ModuleObject[7].InterClock, 0);
  // The previous entry is level 1 and this one level 4, so levels 2 to 3 are the hole.
  EXPECT_EQ(Ts_NTV[3].RupaOd, 2);
  EXPECT_EQ(Ts_NTV[3].RupaDo, 3);
  EXPECT_EQ(Ts_NTV[3].VEntry, -1);
}

TEST_F(EvaluationOrderTest, SingleObjectGivesOneEntry) {
  objectRow(2, 1);
  Simulacija_priprema_Sort_Ts_ModuleObject_NivoTaktValue();
  ASSERT_EQ(Ts_NTV_cur, 1);
  EXPECT_EQ(Ts_NTV[1].Od, 1);
  EXPECT_EQ(Ts_NTV[1].Do, 1);
  EXPECT_EQ(Ts_NTV_FirstNivo0, -1);
  EXPECT_EQ(Ts_NTV_FirstNivoPlus, 1);
  EXPECT_EQ(globLogSimul.find("Message=905"), std::string::npos);
}

TEST_F(EvaluationOrderTest, SignalLevelsInterClockFirstMastersBeforeClones) {
  // Inserted almost in reverse of the expected order, so a sort that did nothing would fail.
  const std::int32_t clone = signalRow(2, "0", 1);
  const std::int32_t master = signalRow(2, "1", 0);
  const std::int32_t plain = signalRow(2, "0", 0);
  const std::int32_t icClone = signalRow(2, "1", 1);
  const std::int32_t zeroLevelClone = signalRow(0, "0", 2);
  const std::int32_t zeroLevel = signalRow(0, "0", 0);

  Simulacija_priprema_Sort_Ts_NivoSignal_NivoInterClock();

  ASSERT_EQ(Ts_NSP_cur, 2);
  EXPECT_EQ(Ts_NSP[1].Nivo, 0);
  EXPECT_EQ(Ts_NSP[1].Pod, 1);
  EXPECT_EQ(Ts_NSP[1].Pdo, 2);
  EXPECT_EQ(Ts_NSP[1].PdoIC, 0);
  EXPECT_EQ(Ts_NivoSignal[1].ID_T_Sig, zeroLevel);
  EXPECT_EQ(Ts_NivoSignal[2].ID_T_Sig, zeroLevelClone);
  EXPECT_EQ(Ts_NSP[2].Pod, 3);
  EXPECT_EQ(Ts_NSP[2].PdoIC, 4);
  EXPECT_EQ(Ts_NSP[2].Pdo, 6);
  // The inter-clock master, then its clone; then the rest, master before clone.
  EXPECT_EQ(Ts_NivoSignal[3].ID_T_Sig, master);
  EXPECT_EQ(Ts_NivoSignal[4].ID_T_Sig, icClone);
  // The inter-clock mark outranks clone depth: this depth-0 master still follows the depth-1 clone
  // of the block.
  EXPECT_EQ(Ts_NivoSignal[5].ID_T_Sig, plain);
  EXPECT_EQ(Ts_NivoSignal[6].ID_T_Sig, clone);
  EXPECT_EQ(Ts_NivoSignal[6].VEntry, -1);
}

TEST_F(EvaluationOrderTest, BusCloneMarksAndEmptyList) {
  Simulacija_priprema_Sort_Ts_NivoSignal_NivoInterClock();
  EXPECT_EQ(Ts_NSP_cur, 0);

  const std::int32_t bus3 = signalRow(3, "0", 0, /*bus=*/true);
  const std::int32_t bus1 = signalRow(1, "0", 0, /*bus=*/true);
  signalRow(2, "0", 0);
  const std::int32_t part = signalRow(3, "0", 1);
  // The bus is second in the list and followed by a blank, so the lookup has to get past the first
  // number and the spacing.
  T_Signal[part].PartCloneIDs_T_Sig = " 99," + std::to_string(bus3) + " ";
  const std::int32_t clone = signalRow(2, "0", 1);
  T_Signal[clone].locCloneSig = bus1;

  Simulacija_priprema_Sort_Ts_NivoSignal_NivoInterClock();

  ASSERT_EQ(Ts_NSP_cur, 3);
  EXPECT_EQ(Ts_NSP[1].BUSClonePClone, -1);  // level 1: bus1 has a clone
  // The mark goes to the level of the source bus, not of its clone: the clone sits in level 2,
  // which stays unmarked.
  EXPECT_EQ(Ts_NSP[2].BUSClonePClone, 0);
  EXPECT_EQ(Ts_NSP[3].BUSClonePClone, -1);  // level 3: bus3 is a part-clone source
}

TEST_F(EvaluationOrderTest, ClonePointerTables) {
  Ts_CloneSignal_cur = 3;
  Ts_CloneSignal[1] = {10, 7, -1};
  Ts_CloneSignal[2] = {11, 5, -1};
  Ts_CloneSignal[3] = {12, 7, -1};
  Ts_PartCloneSignal_cur = 3;
  Ts_PartCloneSignal[1] = {20, 8, 3, 0, -1};
  Ts_PartCloneSignal[2] = {21, 7, 1, 0, -1};
  Ts_PartCloneSignal[3] = {20, 7, 7, 4, -1};
  Ts_PartCloneSigID_cur = 3;
  Ts_PartCloneSigID[1] = {20, 8, 3, 0};
  Ts_PartCloneSigID[2] = {21, 7, 1, 0};
  Ts_PartCloneSigID[3] = {20, 7, 7, 4};
  // Preset to 1 so that the 0 expected later proves the rebuild clears it.
  Ts_PartCloneSignalPtr[20].Done = 1;

  Simulacija_priprema_Sort_Ts_CloneSignal_poID_T_Signal_plus_Pointers();
  Simulacija_priprema_Sort_Ts_PartCloneSignal_poPartCloneSigID_plus_Pointers();

  EXPECT_EQ(Ts_CloneSignal[1].locCloneSig, 5);
  EXPECT_EQ(Ts_CloneSignalPtr[5].Od, 1);
  EXPECT_EQ(Ts_CloneSignalPtr[5].Do, 1);
  EXPECT_EQ(Ts_CloneSignalPtr[7].Od, 2);
  EXPECT_EQ(Ts_CloneSignalPtr[7].Do, 3);
  // No clone names signal 6 as its source, so its range stays at 0.
  EXPECT_EQ(Ts_CloneSignalPtr[6].Od, 0);
  // The part-clone's rows stay in source order; its first row is its first source.
  EXPECT_EQ(Ts_PartCloneSignalPtr[20].Od, 1);
  EXPECT_EQ(Ts_PartCloneSignalPtr[20].Do, 2);
  EXPECT_EQ(Ts_PartCloneSignalPtr[20].Done, 0);
  // Source 8 stays ahead of source 7; ordering by source as well would change the order in which
  // the parts are joined.
  EXPECT_EQ(Ts_PartCloneSignal[1].SourceSigID, 8);
  EXPECT_EQ(Ts_PartCloneSignalPtr[21].Od, 3);
  // The same three rows are indexed here by source: signal 7 feeds two part-clones, signal 8 one.
  EXPECT_EQ(Ts_PartCloneSigIDPtr[7].Od, 1);
  EXPECT_EQ(Ts_PartCloneSigIDPtr[7].Do, 2);
  EXPECT_EQ(Ts_PartCloneSigIDPtr[8].Od, 3);
}

TEST_F(EvaluationOrderTest, SwapKeepsVEntry) {
  signalRow(1, "1", 0);
  signalRow(2, "0", 3);
  // Row 1 keeps the -1 it got on insertion, so the two rows now differ and a swapped flag would
  // show.
  Ts_NivoSignal[2].VEntry = 0;
  Simulacija_priprema_Sort_Ts_NivoSignal_NivoInterClock_ZamenaVrednosti(1, 2);
  EXPECT_EQ(Ts_NivoSignal[1].Nivo, 2);
  EXPECT_EQ(Ts_NivoSignal[1].InterClock, "0");
  EXPECT_EQ(Ts_NivoSignal[1].CloneDepth, 3);
  // The flag belongs to the position, not to the signal that moves through it.
  EXPECT_EQ(Ts_NivoSignal[1].VEntry, -1);
  EXPECT_EQ(Ts_NivoSignal[2].VEntry, 0);
}

}  // namespace
}  // namespace kel::testing
