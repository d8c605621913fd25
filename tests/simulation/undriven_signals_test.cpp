// Every way a signal can be left without a driver, built through the insertion and deletion rules
// where they allow it and by editing the records where only a damaged file holds it: the design
// is prepared and run for ten clocks in both undriven modes, the program goes on, the undriven
// signal starts as "Z" ("X" in the other mode), whatever reads it follows, and every signal shows
// a value of its width.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "design/design_rules_fixture.h"
#include "simulation/preparation.h"
#include "simulation/run_control.h"
#include "tests/common/simulation_checks.h"

namespace kel::testing {
namespace {

// What a case builds: the undriven signal, the signals that copy it (clones), and a NOT gate
// whose input reads it (0 none).
struct Built {
  std::int32_t undriven = 0;
  std::vector<std::int32_t> followers;
  std::int32_t reader = 0;
};

class UndrivenSignalsTest : public DesignRulesTest {
 protected:
  // A NOT gate on the shown screen with its output on a new signal, placed before the case is
  // built (so that no freed record of the case is taken again for it); `read` then links its
  // input to a signal.
  static std::int32_t placeReader() {
    const Placed gate = place("K-NOT");
    connect(gate.object, 1, 0, 0, "notOut");
    return gate.object;
  }
  static void read(std::int32_t reader, std::int32_t signal) {
    link(reader, 1).ID_T_Signal = signal;
    newLine(signal, "V", 0, 1, "O", reader, 1);
  }
  static std::int32_t outputSignal(std::int32_t object) {
    return link(object, outputConnector(object, 1)).ID_T_Signal;
  }
  // A clone of all `master`'s lines.
  static void makeClone(std::int32_t clone, std::int32_t master, const std::string& implicit) {
    SignalRecord& s = T_Signal[clone];
    s.locCloneSig = master;
    s.ClnLOd = static_cast<std::uint8_t>(T_Signal[master].Bitova);
    s.ClnLDo = 1;
    s.ImplicitClone = implicit;
    if (!implicit.empty()) {
      s.OrigSNaziv = s.SNaziv + "~" + s.Naziv + "~0";
      s.LinkLineIDX = -1;
    }
  }

  // Prepares as the refresh does and runs ten clocks.
  static void prepareAndRun() {
    Simulacija_Refresh("Prep-Simul-Boje");
    Simulacija_Running("FullSimulation", 10, 0);
  }
};

// The fixture's builders, reachable from the case builders below.
struct Rules : DesignRulesTest {
  using DesignRulesTest::connect;
  using DesignRulesTest::deleteObject;
  using DesignRulesTest::inside;
  using DesignRulesTest::link;
  using DesignRulesTest::newLine;
  using DesignRulesTest::newSignal;
  using DesignRulesTest::outputConnector;
  using DesignRulesTest::place;
  using DesignRulesTest::placeSubModule;
};

// --- Through the rules. ---

// A main-module OUT port that nothing drives yet.
Built mainModuleOutPort() {
  Built b;
  b.undriven = Rules::newSignal("out", -1, -1, 0, /*portTip=*/2);
  return b;
}

// A Port Module whose OUT port (kind 12, or 7 just after an import) is not yet connected inside;
// outside, a clone of the port feeds the reader.
Built portModuleOutPort(std::uint8_t kind) {
  const auto sub = Rules::placeSubModule(true);
  Built b;
  Rules::inside(sub, [&] {
    Rules::place("K-AND2");
    b.undriven = Rules::newSignal("q", -1, -1, 0, kind);
    Rules::newLine(b.undriven, "V", 0, 1, "V", 0, 1);
  });
  const std::int32_t outside = Rules::newSignal("y");
  T_Signal[outside].locCloneSig = b.undriven;
  T_Signal[outside].ClnLOd = 1;
  T_Signal[outside].ClnLDo = 1;
  b.followers.push_back(outside);
  return b;
}

// A NonPort sub-module's inner signal is the master of an implicit clone outside; the inner
// signal is deleted and its clone survives without a master.
Built implicitCloneMasterDeleted() {
  const auto sub = Rules::placeSubModule(false);
  std::int32_t inner = 0;
  std::int32_t innerLine = 0;
  Rules::inside(sub, [&] {
    const auto gate = Rules::place("K-NOT");
    inner = Rules::connect(gate.object, 1, 0, 0, "b");
    innerLine = T_Line_LastIDX;
  });
  Built b;
  b.undriven = Rules::newSignal("y");
  T_Signal[b.undriven].locCloneSig = inner;
  T_Signal[b.undriven].ClnLOd = 1;
  T_Signal[b.undriven].ClnLDo = 1;
  T_Signal[b.undriven].ImplicitClone = "O";
  T_Signal[b.undriven].OrigSNaziv = "y~y~0";
  T_Signal[b.undriven].LinkLineIDX = -1;
  Rules::inside(sub, [&] {
    globDelLineCmd = 0;
    globDelStage = 1;
    Taster_mnu_PM_Signal_DeleteSignal(inner, innerLine, 0, -1);
  });
  EXPECT_FALSE(T_Signal.isLive(inner));
  EXPECT_EQ(T_Signal[b.undriven].locCloneSig, 0);
  return b;
}

// An object deleted without its output signals (deletion mode 0, as the sub-module replacement
// deletes the old sub-module): the signal keeps naming the freed object as its driver.
Built objectDeletedKeepingItsOutput() {
  const auto gate = Rules::place("K-NOT");
  Built b;
  b.undriven = Rules::connect(gate.object, 1, 0, 0, "kept");
  Rules::deleteObject(gate, /*mode=*/0, /*silent=*/-1);
  EXPECT_FALSE(T_Object.isLive(gate.object));
  EXPECT_TRUE(T_Signal.isLive(b.undriven));
  return b;
}

// A Port Module whose OUT port is driven inside, deleted without its output signals: the outside
// clone of the port stays.
Built subModuleDeletedKeepingItsOutputs() {
  const auto sub = Rules::placeSubModule(true);
  std::int32_t port = 0;
  Rules::inside(sub, [&] {
    const auto gate = Rules::place("K-NOT");
    port = Rules::connect(gate.object, 1, 0, 0, "q");
    T_Signal[port].PortTip = 12;
  });
  Built b;
  b.undriven = Rules::newSignal("y");
  T_Signal[b.undriven].locCloneSig = port;
  T_Signal[b.undriven].ClnLOd = 1;
  T_Signal[b.undriven].ClnLDo = 1;
  Rules::newLine(b.undriven, "O", sub.object, port, "V", 0, 1);
  Rules::deleteObject(sub, /*mode=*/0, /*silent=*/-1);
  EXPECT_FALSE(T_Object.isLive(sub.object));
  EXPECT_TRUE(T_Signal.isLive(b.undriven));
  return b;
}

// A BUS with a tri-state driver and a connected signal that nothing drives.
Built unconnectedBusMember() {
  const auto busObject = Rules::place("Sp-BUS");
  const std::int32_t busConn = Rules::outputConnector(busObject.object, 1);
  const std::int32_t bus =
      Rules::newSignal("B", busObject.object, static_cast<std::int16_t>(busConn), -1);
  Rules::link(busObject.object, busConn).ID_T_Signal = bus;
  Rules::newLine(bus, "O", busObject.object, busConn, "V", 0, 1);
  const auto tri = Rules::place("Sp-TriState");
  const std::int32_t driven = Rules::connect(tri.object, 1, 0, 0, "m1");
  T_Signal[driven].TipSignala = bus;
  Rules::newLine(bus, "L", 0, 0, "L", 0, 0, 0, driven);
  Built b;
  b.undriven = Rules::newSignal("m2", -1, -1, bus);
  Rules::newLine(bus, "L", 0, 0, "V", 0, 1, 0, b.undriven);
  return b;
}

// --- Only a damaged file holds these: the records are edited. ---

Built withDriver(std::int32_t object, std::int16_t conn) {
  Built b;
  b.undriven = Rules::newSignal("s");
  T_Signal[b.undriven].ID_T_Obj_od = object;
  T_Signal[b.undriven].ID_T_Conn_od = conn;
  return b;
}
Built driverBeyondTheObjects() { return withDriver(T_Object_cur + 7, 2); }
Built driverConnectorIsAnInput() { return withDriver(Rules::place("K-AND2").object, 1); }
Built driverWithoutConnector() { return withDriver(Rules::place("K-NOT").object, -1); }
Built driverIsASubModule() { return withDriver(Rules::placeSubModule(false).object, 1); }
Built cloneOfAFreedMaster() {
  const std::int32_t master = Rules::newSignal("gone");
  Built b;
  b.undriven = Rules::newSignal("c");
  T_Signal[b.undriven].locCloneSig = master;
  T_Signal[b.undriven].ClnLOd = 1;
  T_Signal[b.undriven].ClnLDo = 1;
  EXPECT_TRUE(T_Signal_Delete(master));
  return b;
}
Built cloneChainInACircle() {
  Built b;
  b.undriven = Rules::newSignal("c1");
  const std::int32_t other = Rules::newSignal("c2");
  T_Signal[b.undriven].locCloneSig = other;
  T_Signal[other].locCloneSig = b.undriven;
  b.followers.push_back(other);
  return b;
}
Built negativeCloneMaster() {
  Built b;
  b.undriven = Rules::newSignal("c");
  T_Signal[b.undriven].locCloneSig = -4;
  return b;
}
Built partCloneOfAFreedSource() {
  const auto gate = Rules::place("K-NOT");
  const std::int32_t kept = Rules::connect(gate.object, 1, 0, 0, "kept");
  const std::int32_t gone = Rules::newSignal("gone");
  Built b;
  b.undriven = Rules::newSignal("p");
  T_Signal[b.undriven].Bitova = 2;
  T_Signal[b.undriven].PartCloneIDs_T_Sig = std::to_string(kept) + "," + std::to_string(gone);
  T_Signal[b.undriven].PartCloneLines = "1,1,1,1";
  EXPECT_TRUE(T_Signal_Delete(gone));
  return b;
}

struct UndrivenCase {
  const char* name;
  std::function<Built()> build;
};
void PrintTo(const UndrivenCase& c, std::ostream* os) { *os << c.name; }

const UndrivenCase kCases[] = {
    {"MainModuleOutPort", mainModuleOutPort},
    {"SubModuleOutPortNotConnectedInside", [] { return portModuleOutPort(12); }},
    {"ImportedModuleOutPortNotConnectedInside", [] { return portModuleOutPort(7); }},
    {"ImplicitCloneMasterDeleted", implicitCloneMasterDeleted},
    {"ObjectDeletedKeepingItsOutput", objectDeletedKeepingItsOutput},
    {"SubModuleDeletedKeepingItsOutputs", subModuleDeletedKeepingItsOutputs},
    {"UnconnectedBusMember", unconnectedBusMember},
    {"DamagedDriverBeyondTheObjects", driverBeyondTheObjects},
    {"DamagedDriverConnectorIsAnInput", driverConnectorIsAnInput},
    {"DamagedDriverWithoutConnector", driverWithoutConnector},
    {"DamagedDriverIsASubModule", driverIsASubModule},
    {"DamagedCloneOfAFreedMaster", cloneOfAFreedMaster},
    {"DamagedCloneChainInACircle", cloneChainInACircle},
    {"DamagedNegativeCloneMaster", negativeCloneMaster},
    {"DamagedPartCloneOfAFreedSource", partCloneOfAFreedSource},
};

class UndrivenCaseTest : public UndrivenSignalsTest,
                         public ::testing::WithParamInterface<std::tuple<UndrivenCase, int>> {};

TEST_P(UndrivenCaseTest, PreparesAndRunsWithTheUndrivenStart) {
  const auto& [c, mode] = GetParam();
  globUndrivenSignalMode = static_cast<std::int16_t>(mode);
  // A flip-flop gives the design a clocked level.
  place("S-DFF");
  const std::int32_t reader = placeReader();
  const Built built = c.build();
  ASSERT_GT(built.undriven, 0);
  read(reader, built.undriven);
  // The bus each signal belongs to, before the preparation.
  std::vector<std::int32_t> busBefore;
  for (std::int32_t s = 1; s <= T_Signal_cur; ++s) busBefore.push_back(T_Signal[s].TipSignala);

  ASSERT_NO_THROW(prepareAndRun());

  const char* start = mode == 1 ? "Z" : "X";
  EXPECT_EQ(T_Signal[built.undriven].Stanje, start);
  for (const std::int32_t follower : built.followers) EXPECT_EQ(T_Signal[follower].Stanje, start);
  // A "Z" input reads as all ones.
  EXPECT_EQ(T_Signal[outputSignal(reader)].Stanje, mode == 1 ? "0" : "X");
  EXPECT_EQ(signalsWithoutAValue(), "");
  EXPECT_EQ(globSimulPrepFailed, 0);
  EXPECT_EQ(SysClock_NumOfClk, 10);
  for (std::int32_t s = 1; s <= T_Signal_cur; ++s) {
    const std::int32_t bus = busBefore[static_cast<std::size_t>(s - 1)];
    if (bus < 1) continue;
    EXPECT_EQ(T_Signal[s].TipSignala, bus) << "signal " << s << " left its bus";
  }

  // A second preparation finds the same.
  ASSERT_NO_THROW(prepareAndRun());
  EXPECT_EQ(T_Signal[built.undriven].Stanje, start);
  EXPECT_EQ(signalsWithoutAValue(), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, UndrivenCaseTest,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Values(1, 0)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) == 1 ? "_StartsZ" : "_StartsX");
                         });

}  // namespace
}  // namespace kel::testing
