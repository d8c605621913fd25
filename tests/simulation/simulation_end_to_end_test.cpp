// End to end: a small design built through the object insertion (a counter of flip-flops and
// gates, a BUS with two tri-state drivers and a reader behind it, a memory addressed by a counter)
// is prepared and run clock by clock, the values are checked at every clock, and the reset to
// time 0 brings back the starting state so that a second run repeats the first.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "design/equation_compiler.h"
#include "simulation/memory_content.h"
#include "simulation/state_transfer.h"
#include "simulation/tick_schedule.h"
#include "tests/simulation/tick_fixture.h"

namespace kel::testing {
namespace {

class EndToEndTest : public TickTest {
 protected:
  void SetUp() override {
    TickTest::SetUp();
    const circuit::CounterBusMemory d = circuit::counterBusMemory();
    q0 = d.q0, q1 = d.q1, q2 = d.q2, bus = d.bus, memberA = d.memberA, memberB = d.memberB;
    readerOut = d.readerOut, counter = d.counter, address = d.address, memory = d.memory;
    data = d.data;
    T_SigGraph_SigIDX[1] = q0;
    T_SigGraph_SigIDX[2] = bus;
    T_SigGraph_Sig_cur = 2;
  }

  static std::string wordAt(std::int32_t a) { return circuit::counterBusMemoryWord(a); }
  std::int32_t count() const {
    return (valueOf(q0) == "1") + 2 * (valueOf(q1) == "1") + 4 * (valueOf(q2) == "1");
  }
  std::int32_t counterValue() const {
    return static_cast<std::int32_t>(hexToNumber(T_Object[counter].Stanje_Out));
  }

  // Runs `clocks` single clocks and checks every value after each; returns the values seen.
  std::vector<std::string> runAndCheck(std::int32_t clocks) {
    std::vector<std::string> seen;
    std::int32_t expectedCount = count();
    std::int32_t expectedAddress = counterValue();
    for (std::int32_t n = 1; n <= clocks; ++n) {
      const std::int32_t addressBefore = expectedAddress;
      globRunMode = "OneClock";
      Simulacija_Running("FullSimulation", 1, 0);
      expectedCount = (expectedCount + 1) % 8;
      ++expectedAddress;
      SCOPED_TRACE("clock " + std::to_string(n));
      EXPECT_EQ(SysClock_NumOfClk, static_cast<std::int32_t>(seen.size()) + startTime + 1);
      EXPECT_EQ(count(), expectedCount);
      const std::string onBus = valueOf(q1) == "1" ? valueOf(q0) : valueOf(q2);
      EXPECT_EQ(valueOf(bus), onBus);
      EXPECT_EQ(valueOf(valueOf(q1) == "1" ? memberB : memberA), "Z");
      EXPECT_EQ(valueOf(readerOut), onBus == "1" ? "0" : "1");
      EXPECT_EQ(counterValue(), expectedAddress);
      EXPECT_EQ(valueOf(data), wordAt(addressBefore));
      EXPECT_EQ(Ts_SigGraph[globSigGraphWriteRow].Tclk, SysClock_NumOfClk);
      EXPECT_EQ(Ts_SigGraph[globSigGraphWriteRow].SigValue[2], valueOf(bus));
      seen.push_back(valueOf(q0) + valueOf(q1) + valueOf(q2) + valueOf(bus) + valueOf(data));
    }
    return seen;
  }

  std::int32_t q0 = 0, q1 = 0, q2 = 0, bus = 0, memberA = 0, memberB = 0, readerOut = 0;
  std::int32_t counter = 0, address = 0, memory = 0, data = 0;
  std::int32_t startTime = 0;
};

TEST_F(EndToEndTest, CounterBusAndMemoryHoldTheirValuesEveryClock) {
  Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
  ASSERT_EQ(globSimulPrepFailed, 0);
  runAndCheck(20);
  EXPECT_EQ(globSigGraphWriteRow, 21);  // time 0 and one row per clock
  EXPECT_EQ(Ts_SigGraph[1].Tclk, 0);
}

TEST_F(EndToEndTest, ResetToTimeZeroRestoresTheStartingStateAndARunRepeats) {
  Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
  std::vector<std::string> startOutputs;
  for (std::int32_t o = 1; o <= T_Object_cur; ++o) startOutputs.push_back(T_Object[o].Stanje_Out);
  const std::vector<std::string> first = runAndCheck(12);
  // The run wrote into the memory's current content.
  Taster_SET_globSpMemoryIDX(memory);
  SpMemoryWrite("0005", "BEEF", kStateCurrent);

  // Reset Simulation, as the toolbar runs it.
  Simulacija_TransferStanja("SetPocStanje", 0);
  Simulacija_Running("CombinationalOnly", 1, -1);
  Taster_SignalGraph_Clear("INIT_SG", "T=0");
  EXPECT_EQ(SysClock_NumOfClk, 0);
  EXPECT_EQ(globSigGraphWriteRow, 0);
  for (std::int32_t o = 1; o <= T_Object_cur; ++o)
    EXPECT_EQ(T_Object[o].Stanje_Out, startOutputs[static_cast<std::size_t>(o - 1)]) << o;
  Taster_SET_globSpMemoryIDX(memory);
  SpMemoryRead("0005", kStateCurrent);
  EXPECT_EQ(globSpMemoryWord, wordAt(5));

  EXPECT_EQ(runAndCheck(12), first);
  EXPECT_EQ(globSigGraphWriteRow, 13);
}

}  // namespace
}  // namespace kel::testing

namespace kel::testing {
namespace {

// The benchmark circuits in small sizes, checked against their plain arithmetic.
class BenchmarkCircuitTest : public TickTest {};

TEST_F(BenchmarkCircuitTest, TFlipFlopCounterCountsInBothGateNetworks) {
  for (const bool prefix : {false, true}) {
    SCOPED_TRACE(prefix ? "prefix network" : "ripple chain");
    circuit::startProject();
    const std::vector<std::int32_t> q = circuit::buildTFlipFlopCounter(16, prefix);
    Simulacija_Refresh("Prep-Simul-Boje");
    auto value = [&q] {
      std::uint32_t v = 0;
      for (std::size_t i = 0; i < q.size(); ++i)
        if (T_Object[T_Signal[q[i]].ID_T_Obj_od].Stanje_Out[0] == '1') v |= 1u << i;
      return v;
    };
    const std::uint32_t start = value();
    for (std::int32_t t = 1; t <= 40; ++t) {
      Simulacija_Running("FullSimulation", 1, 0);
      ASSERT_EQ(value(), (start + static_cast<std::uint32_t>(t)) & 0xFFFFu) << "clock " << t;
    }
    // One run of many clocks, where unchanged gates are skipped, counts the same.
    Simulacija_Running("FullSimulation", 300, 0);
    EXPECT_EQ(value(), (start + 340u) & 0xFFFFu);
  }
}

TEST_F(BenchmarkCircuitTest, AccumulatorsFollowTheirArithmetic) {
  const circuit::Accumulators a = circuit::buildAccumulators(8);
  Simulacija_Refresh("Prep-Simul-Boje");
  ASSERT_EQ(globSimulPrepFailed, 0);
  std::vector<std::uint32_t> acc = circuit::accumulatorValues(a);
  std::uint32_t lfsr = circuit::lfsrValue(a);
  for (std::int32_t t = 1; t <= 30; ++t) {
    Simulacija_Running("FullSimulation", 1, 0);
    circuit::accumulatorModel(acc, lfsr, 1);
    ASSERT_EQ(circuit::accumulatorValues(a), acc) << "clock " << t;
    ASSERT_EQ(circuit::lfsrValue(a), lfsr) << "clock " << t;
  }
  Simulacija_Running("FullSimulation", 100, 0);
  circuit::accumulatorModel(acc, lfsr, 100);
  EXPECT_EQ(circuit::accumulatorValues(a), acc);
}

TEST_F(BenchmarkCircuitTest, CountingTriStateDriversFollowTheirArithmetic) {
  const circuit::TriStateBus t = circuit::buildTriStateBus(8, true);
  for (const std::int32_t q : t.count) circuit::startFlipFlop(q, false);
  Simulacija_Refresh("Prep-Simul-Boje");
  ASSERT_EQ(globSimulPrepFailed, 0);
  circuit::TriStateBusValues values = circuit::triStateBusValues(t);
  ASSERT_EQ(values.count, 0u);
  ASSERT_EQ(values.drivers[3], circuit::triStateBusWord(3));
  for (std::int32_t clock = 1; clock <= 20; ++clock) {
    Simulacija_Running("FullSimulation", 1, 0);
    circuit::countingTriStateBusModel(values, 1);
    ASSERT_EQ(circuit::triStateBusValues(t), values) << "clock " << clock;
  }
  Simulacija_Running("FullSimulation", 100, 0);
  circuit::countingTriStateBusModel(values, 100);
  EXPECT_EQ(circuit::triStateBusValues(t), values);
}

// Flip-flops and registers whose programs keep their outputs for some inputs, each input pair
// read from a two-bit counter: a register keeps its value while its load is 0 (read through a
// circle on the load where it has one), while a JK flip-flop with J at 0 still resets on K, and
// with K at 0 still sets on J.
TEST_F(BenchmarkCircuitTest, KeptOutputsFollowTheirPrograms) {
  circuit::startProject();
  const std::vector<std::int32_t> q = circuit::buildTFlipFlopCounter(2, false);
  for (const std::int32_t s : q) circuit::startFlipFlop(s, false);
  std::int32_t plainOut = 0;
  const std::int32_t plain = circuit::countingRegister(q[0], 0x00F0u, plainOut, "plain");
  static_cast<void>(plainOut);
  // The same register with a circle on its load: it counts while q0 is 0.
  const std::int32_t circled = circuit::place("REG", 0, "100");
  T_Object[circled].Stanje_Out = "7FFE";
  const std::int32_t circledOut = circuit::drive(circled, 3, 0, "circled");
  T_Signal[circledOut].Stanje = "7FFE";
  const std::int32_t adder = circuit::place("ADD", 0, "1");  // carry input held at 0
  circuit::connect(adder, 2, circledOut);
  circuit::connect(adder, 3, circuit::freeSignal("0001", 16, false, "One"));
  circuit::connect(circled, 1, q[0]);
  circuit::connect(circled, 2, circuit::drive(adder, 5));
  const std::int32_t jk = circuit::place("JKFF");
  circuit::connect(jk, 1, q[0]);
  circuit::connect(jk, 2, q[1]);
  circuit::startFlipFlop(circuit::drive(jk, 3, 0, "JKQ"), true);
  Simulacija_Refresh("Prep-Simul-Boje");
  ASSERT_EQ(globSimulPrepFailed, 0);
  std::uint32_t count = 0;
  std::uint32_t plainValue = 0x00F0u;
  std::uint32_t circledValue = 0x7FFEu;
  bool jkValue = true;
  const auto step = [&] {
    const bool j = (count & 1u) != 0;
    const bool k = (count & 2u) != 0;
    if (j) plainValue = (plainValue + 1u) & 0xFFFFu;
    if (!j) circledValue = (circledValue + 1u) & 0xFFFFu;
    jkValue = (!k && jkValue) || (j && !jkValue);
    count = (count + 1u) & 3u;
  };
  const auto check = [&](std::int32_t clock) {
    SCOPED_TRACE("clock " + std::to_string(clock));
    EXPECT_EQ(hexToNumber(T_Object[plain].Stanje_Out), plainValue);
    EXPECT_EQ(hexToNumber(T_Object[circled].Stanje_Out), circledValue);
    EXPECT_EQ(T_Object[jk].Stanje_Out[0] == '1', jkValue);
  };
  for (std::int32_t clock = 1; clock <= 12; ++clock) {
    Simulacija_Running("FullSimulation", 1, 0);
    step();
    check(clock);
  }
  // Runs of many clocks, where held objects are left out, and a run that goes on from them.
  for (const std::int32_t clocks : {50, 7, 101}) {
    Simulacija_Running("FullSimulation", clocks, 0);
    for (std::int32_t t = 0; t < clocks; ++t) step();
    check(clocks);
  }
}

}  // namespace
}  // namespace kel::testing

namespace kel::testing {
namespace {

// Equation types whose output goes to "Z" or "X" for some inputs: each has inputs d (8 bits) and
// en (1 bit) and output y (8 bits), its equations compiled as the library's are. In a run
// the tick evaluates them by their compiled programs; every clock's texts must be those the full
// tick writes, which evaluates them by their equations.
class LetterOutputTest : public TickTest {
 protected:
  // A type of `inputs` inputs whose connectors have the widths `widths` (by default d, en, y).
  static std::int16_t addType(const std::string& name, const std::vector<std::string>& equations,
                              std::int16_t inputs = 2,
                              const std::vector<std::int16_t>& widths = {8, 1, 8}) {
    const std::int32_t first = T_Connexion_cur + 1;
    const auto count = static_cast<std::int16_t>(widths.size());
    EXPECT_TRUE(T_TypeObj_Insert("K", inputs, static_cast<std::int16_t>(count - inputs), name, "",
                                 first, first + count - 1, "N", "", ""));
    const std::int16_t type = T_TypeObj_LastIDX;
    for (std::int16_t k = 1; k <= count; ++k)
      EXPECT_TRUE(
          T_Connexion_Insert(type, k, widths[static_cast<std::size_t>(k - 1)], 0, 0, 0, "C"));
    const std::int32_t firstRow = T_FunDetails_cur;
    EXPECT_TRUE(T_Function_Insert(2, type, firstRow + 1,
                                  firstRow + static_cast<std::int32_t>(equations.size())));
    const std::int16_t f = T_Function_LastIDX;
    for (const std::string& e : equations) {
      Parsing_Main(e, f, 3);
      T_Function[f].ID_T_FunDetails_do = T_FunDetails_LastIDX;
    }
    return type;
  }

  // Each pass's texts: the bits of a two-bit counter, then those `place` (given the counter's
  // bits, it places objects on them) says to note.
  using PassTexts = std::vector<std::vector<std::string>>;
  using Noted = std::function<std::vector<std::string>()>;

  // The texts after each pass (single clocks, then longer runs) of a design built afresh by
  // `place`, with the full tick and with the compiled one, in that order.
  static std::pair<PassTexts, PassTexts> fullAndCompiled(
      const std::function<Noted(const std::vector<std::int32_t>&)>& place) {
    const auto trace = [&place] {
      circuit::startProject();
      const std::vector<std::int32_t> q = circuit::buildTFlipFlopCounter(2, false);
      for (const std::int32_t s : q) circuit::startFlipFlop(s, false);
      const Noted noted = place(q);
      Simulacija_Refresh("Prep-Simul-Boje");
      EXPECT_EQ(globSimulPrepFailed, 0);
      PassTexts seen;
      for (const std::int32_t clocks : {1, 1, 1, 1, 1, 6, 13, 40}) {
        Simulacija_Running("FullSimulation", clocks, 0);
        std::vector<std::string> now = {T_Signal[q[0]].Stanje + T_Signal[q[1]].Stanje};
        for (std::string& text : noted()) now.push_back(std::move(text));
        seen.push_back(std::move(now));
      }
      return seen;
    };
    globTickSchedule.enabled = false;
    PassTexts full = trace();
    globTickSchedule.enabled = true;
    PassTexts compiled = trace();
    return {std::move(full), std::move(compiled)};
  }
};

TEST_F(LetterOutputTest, GatedOutputsMatchTheirEquations) {
  struct Case {
    std::string name;
    std::vector<std::string> equations;
  };
  // The first is the tri-state's pair of equations; each of the others differs from it in one
  // place: the letter, the gate, how the floating is found, the number written, the order.
  const std::vector<Case> cases = {
      {"GATEZ", {"[3]=[2]and[1]", "[!3]=not[2]"}},
      {"GATEX", {"[3]=[2]and[1]", "[*3]=not[2]"}},
      {"GATEZOR", {"[3]=[2]or[1]", "[!3]=not[2]"}},
      {"GATEZAND", {"[3]=[2]and[1]", "[!3]=[2]and[2]"}},
      {"GATEZD", {"[3]=[1]", "[!3]=not[2]"}},
      {"GATEZFIRST", {"[!3]=not[2]", "[3]=[2]and[1]"}},
  };
  std::vector<std::int16_t> types;
  for (const Case& c : cases) types.push_back(addType(c.name, c.equations));
  // A two-bit counter's low bit is en of each type's object, with d held at 5A. The texts of the
  // counter and of every y after each pass (single clocks, then longer runs).
  const auto [reference, compiled] = fullAndCompiled([&types](const std::vector<std::int32_t>& q) {
    const std::int32_t d = circuit::freeSignal("5A", 8, false, "D");
    std::vector<std::int32_t> outputs;
    for (const std::int16_t type : types) {
      const std::int32_t o = circuit::placeType(type);
      circuit::connect(o, 1, d);
      circuit::connect(o, 2, q[0]);
      outputs.push_back(circuit::drive(o, 3, 0, "Y"));
    }
    return Noted([outputs] {
      std::vector<std::string> texts;
      for (const std::int32_t y : outputs) texts.push_back(T_Signal[y].Stanje);
      return texts;
    });
  });
  ASSERT_EQ(services.endCount, 0) << "the run ended the program";
  ASSERT_EQ(compiled.size(), reference.size());
  for (std::size_t pass = 0; pass < reference.size(); ++pass) {
    SCOPED_TRACE("pass " + std::to_string(pass + 1) + ", q0 q1 " + reference[pass][0]);
    EXPECT_EQ(compiled[pass][0], reference[pass][0]);
    for (std::size_t i = 0; i < cases.size(); ++i)
      EXPECT_EQ(compiled[pass][i + 1], reference[pass][i + 1]) << cases[i].name;
    // The tri-state's equations: d while en is 1, "Z" while it is 0.
    EXPECT_EQ(reference[pass][1], reference[pass][0][0] == '1' ? "5A" : "Z");
  }
}

// Types of one input and two outputs, each output from its table: the second output the first's
// complement (as a flip-flop's Q and not Q) or not (the same, another function of the input and
// the first output). Each type's object reads a counter bit; every pass's texts of its outputs
// must be those the full tick writes.
TEST_F(LetterOutputTest, PairsOfOutputsMatchTheirEquations) {
  struct Case {
    std::string name;
    std::vector<std::string> equations;
  };
  const std::vector<Case> cases = {
      {"PAIRNOT", {"[2]=[1]", "[3]=not[1]"}},
      {"PAIRSAME", {"[2]=[1]", "[3]=[1]"}},
      {"PAIROR", {"[2]=not[1]", "[3]=[1]or[2]"}},
  };
  std::vector<std::int16_t> types;
  for (const Case& c : cases) types.push_back(addType(c.name, c.equations, 1, {1, 1, 1}));
  const auto [reference, compiled] = fullAndCompiled([&](const std::vector<std::int32_t>& q) {
    std::vector<std::int32_t> objects;
    for (std::size_t i = 0; i < cases.size(); ++i) {
      const std::int32_t o = circuit::placeType(types[i]);
      circuit::connect(o, 1, q[0]);
      circuit::drive(o, 2);
      circuit::drive(o, 3);
      objects.push_back(o);
    }
    return Noted([objects] {
      std::vector<std::string> texts;
      for (const std::int32_t o : objects) texts.push_back(T_Object[o].Stanje_Out);
      return texts;
    });
  });
  ASSERT_EQ(services.endCount, 0) << "the run ended the program";
  ASSERT_EQ(compiled.size(), reference.size());
  for (std::size_t pass = 0; pass < reference.size(); ++pass) {
    SCOPED_TRACE("pass " + std::to_string(pass + 1) + ", q0 q1 " + reference[pass][0]);
    for (std::size_t i = 0; i < cases.size(); ++i)
      EXPECT_EQ(compiled[pass][i + 1], reference[pass][i + 1]) << cases[i].name;
  }
}

}  // namespace
}  // namespace kel::testing

namespace kel::testing {
namespace {

// Registers, T flip-flops and XOR gates, whose programs are tables, and adders, in the shapes their
// evaluation tells apart: a circle on an input or on an output, an open load (it then loads every
// clock). Each register counts, its output plus one back to its data, loaded by a counter bit;
// each flip-flop toggles on a counter bit; each XOR mixes a counting register with a free word;
// each adder adds the same two with a counter bit as its carry in (its sum wraps, its carry out
// moves). Every pass's texts of their outputs and of the objects must be those the full tick
// writes.
class TableObjectTest : public TickTest {};

TEST_F(TableObjectTest, ShapesOfRegistersFlipFlopsAndGatesMatchTheFullTick) {
  struct Case {
    std::string name;
    std::string type;
    std::string circles;
    bool openLoad = false;
  };
  const std::vector<Case> cases = {
      {"register", "REG", "", false},
      {"register, circled load", "REG", "100", false},
      {"register, circled data", "REG", "010", false},
      {"register, circled output", "REG", "001", false},
      {"register, open load", "REG", "", true},
      {"register, open circled load", "REG", "100", true},
      {"T flip-flop", "TFF", "", false},
      {"T flip-flop, circled input", "TFF", "100", false},
      {"T flip-flop, circled output", "TFF", "010", false},
      {"XOR", "ExOR2/1", "", false},
      {"XOR, circled input", "ExOR2/1", "010", false},
      {"adder", "ADD", "", false},
      {"adder, circled carry in and addend", "ADD", "10100", false},
      {"adder, circled carry out", "ADD", "00010", false},
      {"adder, circled sum", "ADD", "00001", false},
  };
  // A register counting from `start` loaded by `load` (0: open), its circles `circles`.
  const auto countingRegister = [](std::int32_t load, const std::string& circles,
                                   std::uint32_t start, std::int32_t& out) {
    const std::int32_t r = circuit::place("REG", 0, circles);
    std::string word;
    numberToHex(start, 16, word);
    T_Object[r].Stanje_Out = word;
    out = circuit::drive(r, 3, 0, "R");
    T_Signal[out].Stanje = word;
    const std::int32_t adder = circuit::place("ADD", 0, "1");  // carry input held at 0
    circuit::connect(adder, 2, out);
    circuit::connect(adder, 3, circuit::freeSignal("0001", 16, false, "One"));
    if (load != 0) circuit::connect(r, 1, load);
    circuit::connect(r, 2, circuit::drive(adder, 5));
    return r;
  };
  // Per pass of a design of the counter and one case: the counter's text, the object's input and
  // output texts and its output signal's text. (One case a design: the row loop then takes its
  // rows one by one, as it does with few marked rows.)
  const auto trace = [&](const Case& c) {
    circuit::startProject();
    const std::vector<std::int32_t> q = circuit::buildTFlipFlopCounter(2, false);
    for (const std::int32_t s : q) circuit::startFlipFlop(s, false);
    std::int32_t out = 0;
    std::int32_t o = 0;
    if (c.type == "REG") {
      o = countingRegister(c.openLoad ? 0 : q[0], c.circles, 0x7FFEu, out);
    } else if (c.type == "TFF") {
      o = circuit::place("TFF", 0, c.circles);
      circuit::connect(o, 1, q[1]);
      out = circuit::drive(o, 2, 0, "T");
      circuit::startFlipFlop(out, false);
    } else {
      std::int32_t mixed = 0;
      countingRegister(q[0], "", c.type == "ADD" ? 0xA5F0u : 0x00F0u, mixed);
      o = circuit::place(c.type, 16, c.circles);
      // (An adder's first input is its carry in, its addends follow; its sum is its last output.)
      const bool adder = c.type == "ADD";
      if (adder) circuit::connect(o, 1, q[1]);
      circuit::connect(o, adder ? 2 : 1, mixed);
      circuit::connect(o, adder ? 3 : 2, circuit::freeSignal("5A3C", 16, false, "W"));
      if (adder) circuit::drive(o, 4, 0, "C");
      out = circuit::drive(o, adder ? 5 : 3, 0, "X");
    }
    Simulacija_Refresh("Prep-Simul-Boje");
    EXPECT_EQ(globSimulPrepFailed, 0);
    std::vector<std::string> seen;
    for (const std::int32_t clocks : {1, 1, 1, 1, 1, 6, 13, 40}) {
      Simulacija_Running("FullSimulation", clocks, 0);
      seen.push_back(T_Signal[q[0]].Stanje + T_Signal[q[1]].Stanje + " " + T_Object[o].Stanje_In +
                     " " + T_Object[o].Stanje_Out + " " + T_Signal[out].Stanje);
    }
    return seen;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    globTickSchedule.enabled = false;
    const std::vector<std::string> reference = trace(c);
    globTickSchedule.enabled = true;
    const std::vector<std::string> compiled = trace(c);
    ASSERT_EQ(services.endCount, 0) << "the run ended the program";
    EXPECT_EQ(compiled, reference);
  }
}

}  // namespace
}  // namespace kel::testing
