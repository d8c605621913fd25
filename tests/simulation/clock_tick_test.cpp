// Tests of the clock tick: tick times of several clock periods and of one clock whose period
// changes between runs, inter-clock evaluation, the one-time evaluation of unconnected
// flip-flops, feedback groups, undriven buses, the edge marks of a combinational tick, the history
// ring as the tick writes it, the first trigger check, the look at a signal's readers before they
// are marked, the search for the next visit bit and the ring snapshot at the largest time.
#include "simulation/clock_tick.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "simulation/snapshots.h"
#include "simulation/tick_schedule.h"
#include "tests/simulation/tick_fixture.h"

namespace kel::testing {
namespace {

using circuit::connect;
using circuit::drive;
using circuit::freeSignal;
using circuit::place;

class ClockTickTest : public TickTest {
 protected:
  // Adds module 2 with its own screen and a clock of `period`; returns the module.
  static std::int16_t addModuleWithClock(std::int16_t period) {
    EXPECT_TRUE(T_Clock_Insert(period, "Second Clock", 1));
    const std::int16_t clock = static_cast<std::int16_t>(T_Clock_LastIDX);
    EXPECT_TRUE(T_Module_Insert("Sub", 1, clock, 0, 0, "", 0, 100, ""));
    const std::int16_t module = static_cast<std::int16_t>(T_Module_LastIDX);
    EXPECT_TRUE(T_Screen_Insert("Sub Form", 1, module, 2, 0, 0, 0, 0));
    return module;
  }
};

TEST_F(ClockTickTest, TickTimesFollowTheClockPeriods) {
  T_Clock[1].Clock = 2;
  addModuleWithClock(3);
  place("TFF");
  std::vector<std::int32_t> times;
  std::vector<std::int32_t> bothEdges;
  for (int n = 0; n < 6; ++n) {
    Simulacija_Main("FullSimulation");
    times.push_back(SysClock_NumOfClk);
    if (T_Clock[1].Ts_Rise_edge == 1 && T_Clock[2].Ts_Rise_edge == 1)
      bothEdges.push_back(SysClock_NumOfClk);
  }
  EXPECT_EQ(times, (std::vector<std::int32_t>{2, 3, 4, 6, 8, 9}));
  EXPECT_EQ(bothEdges, std::vector<std::int32_t>{6});
}

TEST_F(ClockTickTest, InterClockObjectsAreEvaluatedAtTheOtherClocksEdges) {
  T_Clock[1].Clock = 2;
  const std::int32_t flipFlop = place("TFF");  // period-2 domain, toggles at every edge
  const std::int32_t q = drive(flipFlop, 2);
  Module_ID_show = addModuleWithClock(3);
  Screen_ID_show = 2;
  const std::int32_t reader = place("NOT");  // period-3 domain reading the period-2 domain
  connect(reader, 1, q);
  const std::int32_t readerOut = drive(reader, 2);
  const std::int32_t own = place("NOT");  // period-3 domain reading its own input port
  const std::int32_t port = freeSignal("0", 1);
  connect(own, 1, port);
  const std::int32_t ownOut = drive(own, 2);
  Simulacija_Refresh("Prep-Simul-Boje");
  ASSERT_EQ(T_Signal[readerOut].InterClock, "1");
  ASSERT_EQ(valueOf(ownOut), "1");

  // The port is turned over after every evaluation of the own-domain gate, so that the gate's
  // output equals the port exactly while the gate has not been evaluated again.
  T_Signal[port].Stanje = "1";
  for (int n = 0; n < 6; ++n) {
    Simulacija_Main("FullSimulation");
    const std::int32_t t = SysClock_NumOfClk;
    // The inter-clock reader follows the flip-flop at every tick, also at times 2, 4 and 8.
    EXPECT_EQ(valueOf(readerOut), valueOf(q) == "1" ? "0" : "1") << "time " << t;
    if (t % 3 == 0) {
      EXPECT_EQ(valueOf(ownOut), valueOf(port) == "1" ? "0" : "1") << "time " << t;
      T_Signal[port].Stanje = valueOf(ownOut);
    } else {
      EXPECT_EQ(valueOf(ownOut), valueOf(port)) << "time " << t;
    }
  }
}

TEST_F(ClockTickTest, UnconnectedFlipFlopIsEvaluatedOnlyAtItsFirstActiveTick) {
  const std::int32_t lonely = place("TFF");  // no output connected: evaluated once
  const std::int32_t used = place("TFF");
  drive(used, 2);
  Simulacija_Refresh("Prep");
  const std::string lonelyStart = T_Object[lonely].Stanje_Out;
  const std::string usedStart = T_Object[used].Stanje_Out;
  runClocks(1);
  const std::string lonelyAfterOne = T_Object[lonely].Stanje_Out;
  EXPECT_NE(lonelyAfterOne, lonelyStart);
  EXPECT_NE(T_Object[used].Stanje_Out, usedStart);
  runClocks(3);
  EXPECT_EQ(T_Object[lonely].Stanje_Out, lonelyAfterOne);
  EXPECT_EQ(T_Object[used].Stanje_Out, usedStart);  // four toggles
}

TEST_F(ClockTickTest, HoldingObjectIsLeftOutOnlyWhileInputsOutputsAndMarksStayTheSame) {
  // A counting register always evaluated ("D") that loads 0005 at every clock (load input open).
  const std::int32_t counter = place("COUNTERinc");
  connect(counter, 2, freeSignal("0005", 16));
  drive(counter, 3);
  Simulacija_Refresh("Prep");
  runClocks(3);
  ASSERT_EQ(T_Object[counter].Stanje_Out, "0005");
  // An outside change of the stored output: the next clock loads again.
  T_Object[counter].Stanje_Out = "0009";
  runClocks(1);
  EXPECT_EQ(T_Object[counter].Stanje_Out, "0005");
  // An inversion circle on the load input (same input text): it counts from then on.
  T_Object[counter].ObjNotSign = "100";
  runClocks(2);
  EXPECT_EQ(T_Object[counter].Stanje_Out, "0007");
}

TEST_F(ClockTickTest, FeedbackGroupSignalsAreXAfterEveryTick) {
  const std::int32_t a = place("NOT");
  const std::int32_t b = place("NOT");
  const std::int32_t reader = place("NOT");
  const std::int32_t sa = drive(a, 2);
  const std::int32_t sb = drive(b, 2);
  connect(b, 1, sa);
  connect(a, 1, sb);
  connect(reader, 1, sb);
  const std::int32_t out = drive(reader, 2);
  Simulacija_Refresh("Prep");
  ASSERT_GT(T_Signal[sa].Grupa, 0);
  for (int n = 0; n < 3; ++n) {
    T_Signal[sa].Stanje = "1";
    T_Signal[out].Stanje = "0";
    Simulacija_Main("FullSimulation");
    EXPECT_EQ(valueOf(sa), "X");
    EXPECT_EQ(valueOf(sb), "X");
    EXPECT_EQ(valueOf(out), "X");
  }
}

TEST_F(ClockTickTest, BusThatNobodyWritesBecomesZ) {
  const std::int32_t bus = freeSignal("1", 1, true);
  place("TFF");
  Simulacija_Refresh("Prep");
  T_Signal[bus].Stanje = "1";
  Simulacija_Main("FullSimulation");
  EXPECT_EQ(valueOf(bus), "Z");
}

TEST_F(ClockTickTest, EveryBusThatNobodyWritesBecomesZBesideOneThatIsWritten) {
  // Buses listed before and after a written one: each is looked at as itself.
  const std::int32_t first = freeSignal("Z", 1, true, "First");
  const std::int32_t second = freeSignal("Z", 4, true, "Second");
  const std::int32_t written = freeSignal("Z", 4, true, "Written");
  const std::int32_t driver = place("Sp-TriState", 4);
  connect(driver, 1, freeSignal("A", 4, false, "Data"));
  connect(driver, 2, freeSignal("1", 1, false, "Enable"));
  drive(driver, 3, written, "Member");
  const std::int32_t last = freeSignal("Z", 1, true, "Last");
  place("TFF");
  Simulacija_Refresh("Prep");
  for (int n = 0; n < 2; ++n) {
    SCOPED_TRACE(n);
    T_Signal[first].Stanje = "1";
    T_Signal[second].Stanje = "5";
    T_Signal[last].Stanje = "0";
    Simulacija_Main("FullSimulation");
    EXPECT_EQ(valueOf(first), "Z");
    EXPECT_EQ(valueOf(second), "Z");
    EXPECT_EQ(valueOf(written), "A");
    EXPECT_EQ(valueOf(last), "Z");
  }
}

TEST_F(ClockTickTest, BusWriteMarkLeftByAnotherProcedureIsClearedAtTheTicksStart) {
  // Aux6 of a BUS marks the writes of its members within one tick: a count of writes or a
  // blocked mark found at the start would keep the undriven bus from becoming "Z".
  const std::int32_t bus = freeSignal("1", 1, true);
  place("TFF");
  Simulacija_Refresh("Prep");
  for (const std::int32_t left : {3, -1}) {
    SCOPED_TRACE(left);
    T_Signal[bus].Stanje = "1";
    T_Signal[bus].Aux6 = left;
    Simulacija_Main("FullSimulation");
    EXPECT_EQ(valueOf(bus), "Z");
  }
}

TEST_F(ClockTickTest, CombinationalTickMarksEdgesOnlyAwayFromTimeZero) {
  addModuleWithClock(4);
  place("TFF");
  Simulacija_Refresh("Prep");
  Simulacija_Main("CombinationalOnly");
  EXPECT_EQ(SysClock_NumOfClk, 0);
  EXPECT_EQ(T_Clock[1].Ts_Rise_edge, 0);
  EXPECT_EQ(T_Clock[2].Ts_Rise_edge, 0);
  for (std::int32_t e = 1; e <= Ts_NTV_cur; ++e) EXPECT_EQ(Ts_NTV[e].Active, 0);

  SysClock_NumOfClk = 13;
  Simulacija_Main("CombinationalOnly");
  EXPECT_EQ(SysClock_NumOfClk, 13);
  EXPECT_EQ(T_Clock[1].Ts_Rise_edge, 1);
  EXPECT_EQ(T_Clock[2].Ts_Rise_edge, 1);
}

TEST_F(ClockTickTest, NoClockMeansNothingHappens) {
  place("TFF");
  T_Clock_cur = 0;
  Simulacija_Main("FullSimulation");
  EXPECT_EQ(SysClock_NumOfClk, 0);
  EXPECT_EQ(globSimulationRan, 0);
  EXPECT_EQ(globSigGraphWriteRow, 0);
}

TEST_F(ClockTickTest, ClockWithoutPeriodNeverHasAnEdgeAndTheTickStopsAtTheStepLimit) {
  T_Clock[1].Clock = 0;
  place("TFF");
  Simulacija_Main("FullSimulation");
  EXPECT_EQ(SysClock_NumOfClk, kMaxStepsPerTick);
  EXPECT_EQ(T_Clock[1].Ts_Rise_edge, 0);
}

// One clock whose period is changed between runs: each run's ticks land on the multiples of the
// period in force, mark the clock's edge (none after a tick that met the step limit), set every
// level's Active as the edge decides, and the flip-flop toggles at every edge and only there.
TEST_F(ClockTickTest, SingleClockTicksFollowItsPeriodAsItChangesBetweenRuns) {
  const std::int32_t flipFlop = place("TFF");
  const std::int32_t q = drive(flipFlop, 2);
  struct Run {
    std::int16_t period;
    std::int32_t clocks;
    std::int32_t timeAfter;
    std::int16_t edge;
  };
  const Run runs[] = {
      {1, 3, 3, 1},                     // one step a tick
      {2, 2, 6, 1},                     // two steps a tick: 4 and 6
      {0, 1, 6 + kMaxStepsPerTick, 0},  // no edge: the tick stops at the step limit
      {1, 2, 6 + kMaxStepsPerTick + 2, 1},
      {3, 1, 6 + kMaxStepsPerTick + 3, 1},  // the next multiple of 3: 200010
      {1, 1, 6 + kMaxStepsPerTick + 4, 1},
  };
  for (const Run& run : runs) {
    T_Clock[1].Clock = run.period;
    Simulacija_Refresh("Prep");  // the levels take the clock's period from the preparation
    const std::string start = valueOf(q);
    runClocks(run.clocks);
    EXPECT_EQ(SysClock_NumOfClk, run.timeAfter) << "period " << run.period;
    EXPECT_EQ(T_Clock[1].Ts_Rise_edge, run.edge) << "period " << run.period;
    for (std::int32_t e = 1; e <= Ts_NTV_cur; ++e)
      EXPECT_EQ(Ts_NTV[e].Active, run.edge == 1 ? -1 : 0)
          << "period " << run.period << " entry " << e;
    // An odd count of edges turns the flip-flop over; none or an even count leaves it.
    const bool turned = run.edge == 1 && run.clocks % 2 == 1;
    EXPECT_EQ(valueOf(q) != start, turned) << "period " << run.period;
  }
}

TEST_F(ClockTickTest, TimeNeverPassesTheLargest32BitValue) {
  T_Clock[1].Clock = 1000;
  place("TFF");
  Simulacija_Refresh("Prep");
  SysClock_NumOfClk = 2147483000;
  Simulacija_Main("FullSimulation");  // the next multiple of 1000 lies beyond the limit
  EXPECT_EQ(SysClock_NumOfClk, 2147483647);
  EXPECT_EQ(T_Clock[1].Ts_Rise_edge, 0);
  Simulacija_Main("FullSimulation");
  EXPECT_EQ(SysClock_NumOfClk, 2147483647);
}

// Once the ring's spacing has grown past the largest time it stands at that time, which it then
// divides: a tick that reaches it takes a ring snapshot there, though 400 does not divide it.
TEST_F(ClockTickTest, TickAtTheLargestTimeTakesTheRingSnapshotItsSpacingDivides) {
  T_Clock[1].Clock = 1000;
  place("TFF");
  Simulacija_Refresh("Prep");
  Simulacija_ObjectValueSnapshot_OVS("Start", 0);
  OVS_Generation = 21;  // 4000 x 2^20 lies beyond the largest time
  SysClock_NumOfClk = 2147482000;
  Simulacija_Main("FullSimulation");  // at 2147483000: no snapshot due
  ASSERT_EQ(SysClock_NumOfClk, 2147483000);
  EXPECT_EQ(OVS_RingPos, 1);
  Simulacija_Main("FullSimulation");  // stops at the largest time
  ASSERT_EQ(SysClock_NumOfClk, 2147483647);
  EXPECT_EQ(OVS_RingPos, 2);
  EXPECT_EQ(OVS_SlotTclk[OVS_RingSlot[1]], 2147483647);
}

TEST_F(ClockTickTest, FailedPreparationStopsATickAtTimeZeroAfterTheInitialRow) {
  // A chain of 513 inverters needs more levelling passes than the preparation allows.
  std::int32_t previous = freeSignal("0", 1);
  for (int k = 0; k < 513; ++k) {
    const std::int32_t gate = place("NOT");
    connect(gate, 1, previous);
    previous = drive(gate, 2);
  }
  T_SigGraph_SigIDX[1] = previous;
  T_SigGraph_Sig_cur = 1;
  Simulacija_Main("FullSimulation");
  EXPECT_EQ(globSimulPrepFailed, -1);
  EXPECT_EQ(SysClock_NumOfClk, 0);
  EXPECT_EQ(globSigGraphWriteRow, 1);
}

TEST_F(ClockTickTest, RingRecordsTimeZeroThenEveryClockAndWrapsAfter8000Rows) {
  const std::int32_t q = drive(place("TFF"), 2);
  T_SigGraph_SigIDX[1] = q;
  T_SigGraph_Sig_cur = 1;
  Simulacija_Refresh("Prep");
  const std::string q0 = T_Object[1].Stanje_Out.substr(0, 1);  // the flip-flop's Q at time 0
  runClocks(3);
  EXPECT_EQ(globSigGraphWriteRow, 4);
  EXPECT_EQ(Ts_SigGraph[1].Tclk, 0);
  EXPECT_EQ(Ts_SigGraph[1].SigValue[1], "X");  // recorded before the first propagation
  for (std::int32_t r = 2; r <= 4; ++r) {
    EXPECT_EQ(Ts_SigGraph[r].Tclk, r - 1);
    EXPECT_EQ(Ts_SigGraph[r].SigValue[1], (r % 2 == 0) == (q0 == "1") ? "0" : "1");
  }
  runClocks(7996);  // times 4..7999 fill rows 5..8000
  EXPECT_EQ(globSigGraphWriteRow, 8000);
  EXPECT_EQ(globSigGraphWrapped, 0);
  runClocks(1);  // time 8000 overwrites row 1
  EXPECT_EQ(globSigGraphWriteRow, 1);
  EXPECT_EQ(globSigGraphWrapped, -1);
  EXPECT_EQ(Ts_SigGraph[1].Tclk, 8000);
}

TEST_F(ClockTickTest, AfterAClearTheRingResumesAtTheNextMultipleOfFive) {
  place("TFF");
  Simulacija_Refresh("Prep");
  runClocks(37);
  Taster_SignalGraph_Clear("ClearData_SG", "");
  runClocks(2);  // 38, 39
  EXPECT_EQ(globSigGraphWriteRow, 0);
  runClocks(1);  // 40
  EXPECT_EQ(globSigGraphWriteRow, 1);
  EXPECT_EQ(Ts_SigGraph[1].Tclk, 40);
  runClocks(1);
  EXPECT_EQ(globSigGraphWriteRow, 2);
  EXPECT_EQ(Ts_SigGraph[2].Tclk, 41);
}

TEST_F(ClockTickTest, FirstTickAfterProgramStartOnlyStoresTheTriggerStates) {
  const std::int32_t q = drive(place("TFF"), 2);
  ASSERT_TRUE(T_Trigg_Insert(q, 99, "", ""));
  Simulacija_Refresh("Prep");  // no tick yet: states never stored
  globTriggPrevStateSet = 0;
  Simulacija_Main("FullSimulation");
  EXPECT_EQ(globTriggFiredEvent, 0);
  EXPECT_EQ(globTriggPrevStateSet, -1);
  EXPECT_EQ(T_Trigg[1].PrevState, valueOf(q));
  Simulacija_Main("FullSimulation");
  EXPECT_EQ(globTriggFiredEvent, 99);
}

TEST_F(ClockTickTest, NoTriggerFiresAtTimeZero) {
  const std::int32_t q = drive(place("TFF"), 2);
  ASSERT_TRUE(T_Trigg_Insert(q, 99, "", ""));
  Set_TriggersPrevState();
  T_Trigg[1].PrevState = "something else";
  Simulacija_Main("CombinationalOnly");
  EXPECT_EQ(globTriggFiredEvent, 0);
}

// The look at a signal's readers before marking them: true only when every object of the marks
// is dirty, for lists of every length around the groups of four it takes together, with the one
// clean object at each place in turn.
TEST(ReadersAllDirtyTest, FindsTheOneCleanReaderAtEveryPlace) {
  for (std::int32_t count = 0; count <= 9; ++count) {
    std::vector<ReaderMark> marks;
    // Objects 2, 4, 6...: each mark names its own object, between others' slots.
    for (std::int32_t i = 0; i < count; ++i) marks.push_back(ReaderMark{2 * i + 2, 1, -1});
    std::vector<std::uint8_t> dirty(static_cast<std::size_t>(2 * count + 3), 1);
    const ReaderMark* const first = marks.data();
    const ReaderMark* const end = first + count;
    EXPECT_TRUE(TickSchedule_ReadersAllDirty(first, end, dirty.data())) << count;
    for (std::int32_t clean = 0; clean < count; ++clean) {
      dirty[static_cast<std::size_t>(2 * clean + 2)] = 0;
      EXPECT_FALSE(TickSchedule_ReadersAllDirty(first, end, dirty.data()))
          << count << " readers, clean " << clean;
      dirty[static_cast<std::size_t>(2 * clean + 2)] = 1;
    }
    // Objects beside the marked ones do not count.
    for (std::size_t o = 1; o < dirty.size(); o += 2) dirty[o] = 0;
    dirty[0] = 0;
    EXPECT_TRUE(TickSchedule_ReadersAllDirty(first, end, dirty.data())) << count;
  }
}

// The next set visit bit in from..to, against a look at every bit in turn: bits at the words'
// edges, one word of bits past `to`, empty words between bits and `from` within or past a word.
TEST(NextVisitBitTest, FindsTheFirstSetBitWithinTheRangeAcrossWords) {
  constexpr std::int32_t kBits = 256;
  const std::vector<std::vector<std::int32_t>> patterns = {
      {}, {0}, {63}, {64}, {127, 128}, {5, 200}, {255}, {62, 63, 64, 65}, {1, 129, 190, 254}};
  for (const std::vector<std::int32_t>& set : patterns) {
    std::vector<std::uint64_t> bits(kBits / 64, 0);
    for (const std::int32_t i : set) setVisitBit(bits, i, true);
    for (std::int32_t from = 0; from < kBits; ++from) {
      std::int32_t first = from;  // the first set bit from `from` on (kBits none)
      while (first < kBits &&
             ((bits[static_cast<std::size_t>(first) / 64] >> (first % 64)) & 1u) == 0)
        ++first;
      for (std::int32_t to = from - 1; to < kBits; ++to) {
        const std::int32_t want = first <= to ? first : to + 1;
        ASSERT_EQ(nextVisitBit(bits, from, to), want)
            << "from " << from << " to " << to << ", " << set.size() << " bits set";
      }
    }
  }
}

}  // namespace
}  // namespace kel::testing
