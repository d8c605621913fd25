// Values through the ports of a Port Module, on designs built through the insertion rules the way
// the editor leaves them: an outside signal at an IN port is the master of the inner port signal
// (its clone), an outside signal at an OUT port is a clone of the inner port signal. Each design
// is prepared and run for ten clocks against values worked out by hand: a half adder fed by two
// T flip-flops counting, or by main-module IN ports (no sequential object at all), or through the
// hidden pass-through of an undefined IN port; and a Port Module with no object of its own.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "design/design_rules_fixture.h"
#include "simulation/run_control.h"

namespace kel::testing {
namespace {

// The Q outputs of two T flip-flops counting from 0 (the first toggles at every clock after the
// run's first, the second when the first was 1), and the half adder's sum and carry of them, after
// clocks 1 to 10.
const std::vector<std::string> kCountLow = {"0", "1", "0", "1", "0", "1", "0", "1", "0", "1"};
const std::vector<std::string> kCountHigh = {"0", "0", "1", "1", "0", "0", "1", "1", "0", "0"};
const std::vector<std::string> kSum = {"0", "1", "1", "0", "0", "1", "1", "0", "0", "1"};
const std::vector<std::string> kCarry = {"0", "0", "0", "1", "0", "0", "0", "1", "0", "0"};

class PortModuleValues : public DesignRulesTest {
 protected:
  // A 1-bit signal that is a clone of all of `master`; `portTip` makes it a port.
  static std::int32_t cloneOf(std::int32_t master, const std::string& name,
                              std::int32_t portTip = 0) {
    const std::int32_t s = newSignal(name, -1, -1, 0, portTip);
    T_Signal[s].locCloneSig = master;
    T_Signal[s].ClnLOd = 1;
    T_Signal[s].ClnLDo = 1;
    return s;
  }
  // A main-module IN port holding the test value `value`.
  static std::int32_t inPort(const std::string& name, const std::string& value) {
    const std::int32_t s = newSignal(name, -1, -1, 0, 1);
    T_Signal[s].Stanje = value;
    return s;
  }
  // A T flip-flop with its input on `toggle` (0: open, which toggles every clock); its Q.
  static std::int32_t counterBit(std::int32_t toggle, const std::string& name) {
    const Placed flipFlop = place("S-TFF");
    if (toggle > 0) link(flipFlop.object, 1).ID_T_Signal = toggle;
    return connect(flipFlop.object, 1, 0, 0, name);
  }

  // The signals of a half adder placed as a Port Module, seen from outside and inside.
  struct HalfAdder {
    std::int32_t innerA = 0, innerB = 0;  // the inner IN ports
    std::int32_t sum = 0, carry = 0;      // the outside clones of the OUT ports
  };
  // A half adder in a Port Module whose IN ports copy the outside signals `a` and `b`.
  static HalfAdder halfAdder(std::int32_t a, std::int32_t b) {
    const Placed sub = placeSubModule(true, "Half Adder");
    HalfAdder h;
    std::int32_t s = 0, c = 0;
    inside(sub, [&] {
      h.innerA = cloneOf(a, "A", 11);
      h.innerB = cloneOf(b, "B", 11);
      const Placed exor = place("K-ExOR2");
      const Placed gate = place("K-AND2");
      for (const Placed& g : {exor, gate}) {
        link(g.object, 1).ID_T_Signal = h.innerA;
        link(g.object, 2).ID_T_Signal = h.innerB;
      }
      s = connect(exor.object, 1, 0, 0, "S");
      c = connect(gate.object, 1, 0, 0, "C");
      T_Signal[s].PortTip = 12;
      T_Signal[c].PortTip = 12;
    });
    h.sum = cloneOf(s, "sum");
    h.carry = cloneOf(c, "carry");
    return h;
  }
  // The hidden pass-through of an undefined IN port: a new main-module IN port `port` drives a
  // type-9 object whose output is returned.
  static std::int32_t undefinedInPort(std::int32_t port) {
    const Placed hidden = place("Sp-TriStateUP2011");
    T_Object[hidden.object].Desc = "UP2011";
    link(hidden.object, 1).ID_T_Signal = port;
    return connect(hidden.object, 1, 0, 0, "InPort1");
  }

  static void prepare() { Simulacija_Refresh("Prep-Simul-Boje"); }
  static void clock() { Simulacija_Running("FullSimulation", 1, 0); }
  static std::string value(std::int32_t s) { return T_Signal[s].Stanje; }
};

TEST_F(PortModuleValues, HalfAdderFedByACounterFollowsItForTenClocks) {
  const std::int32_t low = counterBit(0, "q0");
  const std::int32_t high = counterBit(low, "q1");
  const HalfAdder h = halfAdder(low, high);
  prepare();
  for (std::size_t t = 0; t < 10; ++t) {
    SCOPED_TRACE("clock " + std::to_string(t + 1));
    clock();
    ASSERT_EQ(value(low), kCountLow[t]);
    ASSERT_EQ(value(high), kCountHigh[t]);
    EXPECT_EQ(value(h.innerA), kCountLow[t]);
    EXPECT_EQ(value(h.innerB), kCountHigh[t]);
    EXPECT_EQ(value(h.sum), kSum[t]);
    EXPECT_EQ(value(h.carry), kCarry[t]);
  }
}

// The whole truth table through the ports, each row held by IN-port test values: a design
// without any sequential object, directly and with B behind an undefined IN port.
struct TruthRow {
  const char* a;
  const char* b;
  const char* sum;
  const char* carry;
};
const TruthRow kTruthTable[] = {
    {"0", "0", "0", "0"}, {"0", "1", "1", "0"}, {"1", "0", "1", "0"}, {"1", "1", "0", "1"}};

class HalfAdderTruthTable : public PortModuleValues, public ::testing::WithParamInterface<bool> {};

TEST_P(HalfAdderTruthTable, HoldsEveryRowForTenClocks) {
  const bool undefinedPort = GetParam();
  const std::int32_t a = inPort("IA", "0");
  const std::int32_t bPort = inPort(undefinedPort ? "InPort1" : "IB", "0");
  const std::int32_t b = undefinedPort ? undefinedInPort(bPort) : bPort;
  const HalfAdder h = halfAdder(a, b);
  for (const TruthRow& row : kTruthTable) {
    SCOPED_TRACE(std::string("A=") + row.a + " B=" + row.b);
    T_Signal[a].Stanje = row.a;
    T_Signal[bPort].Stanje = row.b;
    prepare();
    for (int t = 1; t <= 10; ++t) {
      SCOPED_TRACE("clock " + std::to_string(t));
      clock();
      EXPECT_EQ(value(h.innerA), row.a);
      EXPECT_EQ(value(h.innerB), row.b);
      EXPECT_EQ(value(h.sum), row.sum);
      EXPECT_EQ(value(h.carry), row.carry);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Ports, HalfAdderTruthTable, ::testing::Bool(), [](const auto& info) {
  return std::string(info.param ? "UndefinedInPort" : "InPorts");
});

// A Port Module with no object of its own passes its IN port straight on to its OUT port (a clone
// of it inside); a NOT gate outside reads the result. Fed by a counter bit, and by an IN port in
// a design whose only other object is that gate.
TEST_F(PortModuleValues, APortModuleWithoutObjectsPassesItsInPortOn) {
  for (const bool counter : {true, false}) {
    SCOPED_TRACE(counter ? "counter" : "IN port");
    resetDesignState();
    ASSERT_TRUE(kel::testing::insertMainModule());
    const std::int32_t source = counter ? counterBit(0, "q0") : inPort("IA", "1");
    const Placed sub = placeSubModule(true, "Wire");
    std::int32_t in = 0, out = 0;
    inside(sub, [&] {
      in = cloneOf(source, "A", 11);
      out = cloneOf(in, "Y", 12);
    });
    const std::int32_t outside = cloneOf(out, "y");
    const Placed inverter = place("K-NOT");
    link(inverter.object, 1).ID_T_Signal = outside;
    const std::int32_t inverted = connect(inverter.object, 1, 0, 0, "notY");
    prepare();
    for (std::size_t t = 0; t < 10; ++t) {
      SCOPED_TRACE("clock " + std::to_string(t + 1));
      clock();
      const std::string expected = counter ? kCountLow[t] : "1";
      EXPECT_EQ(value(in), expected);
      EXPECT_EQ(value(out), expected);
      EXPECT_EQ(value(outside), expected);
      EXPECT_EQ(value(inverted), expected == "1" ? "0" : "1");
    }
    if (counter) continue;
    // A new test value reaches the inside with the next refresh and clock.
    T_Signal[source].Stanje = "0";
    prepare();
    clock();
    EXPECT_EQ(value(outside), "0");
    EXPECT_EQ(value(inverted), "1");
  }
}

}  // namespace
}  // namespace kel::testing
