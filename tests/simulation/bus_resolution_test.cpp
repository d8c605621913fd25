// Tests of the tri-state bus resolution: the bus table with the ROOTs of linked trees, the tree
// levels given during the preparation, the per-tick resolution of single buses and of linked
// trees, and the hooks through which the preparation builds the table.
#include "simulation/bus_resolution.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/main_window_values.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "simulation/bus_links.h"
#include "simulation/evaluation_order.h"
#include "simulation/preparation.h"
#include "simulation/propagation.h"
#include "simulation_fixture.h"

namespace kel::testing {
namespace {

// Builds BUS trees directly in the signal and line tables, so most tests need no prepared design.
// A test adds and links BUSes, attaches signals, then calls fill(). Only after that can the level
// or resolution procedures run, because they work on the rows fill() creates.
class BusResolutionTest : public SimulationTest {
 protected:
  static std::int32_t addBus() {
    const std::int32_t s = addSignal("Z");
    T_Signal[s].TipSignala = -1;
    T_Signal[s].Bitova = 4;
    return s;
  }
  // Links `inner` below `outer` through a new line of the outer BUS.
  static void link(std::int32_t inner, std::int32_t outer) {
    // An inner BUS does not store its outer BUS: LinkLineIDX names a line, and that line's signal
    // is the outer BUS. A nonzero link also keeps the inner BUS out of the ROOT list below.
    ASSERT_TRUE(T_Line_Insert("V", "V", 0, 0, 1, 1, outer, 0, 0, 0, "", "", 1, 0));
    T_Signal[inner].LinkLineIDX = T_Line_LastIDX;
  }
  // A signal attached to `bus`, holding `value` at level `level`.
  static std::int32_t attach(std::int32_t bus, const std::string& value, std::int16_t level = 1) {
    const std::int32_t s = addSignal(value, bus);
    T_Signal[s].Nivo = level;
    return s;
  }
  // The ROOT list as the preparation builds it.
  static void listRoots() {
    // Entries start at index 1, and resetting the count lets a second call replace the earlier
    // list instead of extending it.
    Ts_ROOT_cur = 0;
    for (std::int32_t s = 1; s <= T_Signal_cur; ++s)
      if (T_Signal.isLive(s) && T_Signal[s].TipSignala == -1 && T_Signal[s].LinkLineIDX == 0)
        Ts_ROOT[++Ts_ROOT_cur] = s;
  }
  // Links and attachments must exist before this call, since a signal added later has no row until
  // the table is filled again. Levels may still change afterwards.
  static void fill() {
    listRoots();
    Taster_OutBus4Bus_PunjenjeStrukture();
  }
  static const std::string& value(std::int32_t s) { return T_Signal[s].Stanje; }
};

TEST_F(BusResolutionTest, FillListsBusesAndAttachedSignalsWithTheirRoots) {
  const std::int32_t outer = addBus();
  const std::int32_t inner = addBus();
  link(inner, outer);
  const std::int32_t onInner = attach(inner, "5");
  const std::int32_t onOuter = attach(outer, "Z");
  const std::int32_t implicitClone = attach(inner, "7");
  T_Signal[implicitClone].ImplicitClone = "O";
  const std::int32_t lonely = addBus();
  addSignal("0");  // a plain signal gets no row
  fill();

  struct Row {
    std::int32_t Idx, MatBUS, MastBUS;
    std::int16_t Tip, BUSbezTriState;
  };
  // Rows follow signal index order, whatever the tree. MatBUS is the BUS a signal is attached to
  // and MastBUS the ROOT above it, so onInner has inner and outer. The implicit clone gets no row
  // although it is attached. Only lonely has nothing attached, and its last column is 1.
  const std::vector<Row> expected = {{outer, outer, outer, 1, 0},
                                     {inner, inner, outer, 1, 0},
                                     {onInner, inner, outer, 0, 0},
                                     {onOuter, outer, outer, 0, 0},
                                     {lonely, lonely, lonely, 1, 1}};
  ASSERT_EQ(Tp_OutBus4Bus_cur, static_cast<std::int32_t>(expected.size()));
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    const OutBus4BusRow& row = Tp_OutBus4Bus[static_cast<std::int32_t>(i) + 1];
    EXPECT_EQ(row.Idx, expected[i].Idx);
    EXPECT_EQ(row.MatBUS, expected[i].MatBUS);
    EXPECT_EQ(row.MastBUS, expected[i].MastBUS);
    EXPECT_EQ(row.Tip, expected[i].Tip);
    EXPECT_EQ(row.BUSbezTriState, expected[i].BUSbezTriState);
    // The fill leaves these start values; levels and states come from the later procedures.
    EXPECT_EQ(row.MaxNivo, -1);
    EXPECT_EQ(row.Stanje, "X");
  }
}

TEST_F(BusResolutionTest, OneBusResolvesItsAttachedValues) {
  struct Case {
    std::vector<std::string> attached;
    const char* expected;
  };
  // Z gives way to any other value, equal values agree, and different ones give X. In the last
  // case Z yields to 5, then 7 disagrees with 5, so the result is X.
  const std::vector<Case> cases = {
      {{"5", "Z"}, "5"}, {{"Z", "5", "5"}, "5"}, {{"5", "7"}, "X"},
      {{"Z", "Z"}, "Z"}, {{"X", "Z"}, "X"},      {{"Z", "5", "7"}, "X"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    resetSignalTables();
    const std::int32_t bus = addBus();
    for (const std::string& v : c.attached) attach(bus, v);
    fill();
    // The BUS starts as Z, so without this marker the case of two Z values would pass even if
    // nothing were written.
    T_Signal[bus].Stanje = "old";
    Taster_OutBus4Bus_PunjenjeStrukture_IzracunavanjeStanja();
    EXPECT_EQ(value(bus), c.expected);
  }
}

TEST_F(BusResolutionTest, LinkedTreeTakesOneValueOnEveryBus) {
  struct Case {
    const char* first;   // attached to inner BUS 1
    const char* second;  // attached to inner BUS 2
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"5", "6", "X"}, {"5", "Z", "5"}, {"5", "5", "5"}, {"Z", "Z", "Z"}, {"X", "Z", "X"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + "/" + c.second);
    resetSignalTables();
    const std::int32_t root = addBus();
    const std::int32_t middle = addBus();
    const std::int32_t inner1 = addBus();
    const std::int32_t inner2 = addBus();
    // The two attached signals sit at different depths: inner1 reaches the root through middle,
    // inner2 directly. With 5 and 6 neither inner BUS sees a conflict of its own, yet all four
    // BUSes must show X.
    link(middle, root);
    link(inner1, middle);
    link(inner2, root);
    attach(inner1, c.first);
    attach(inner2, c.second);
    fill();
    Taster_OutBus4Bus_PunjenjeStrukture_IzracunavanjeStanja();
    for (const std::int32_t bus : {root, middle, inner1, inner2}) EXPECT_EQ(value(bus), c.expected);
  }
}

TEST_F(BusResolutionTest, ResolutionIgnoresSignalsWithANegativeLevel) {
  const std::int32_t bus = addBus();
  attach(bus, "5");
  // At the default level 1 this pair would conflict and give X; level -1 takes the 7 out of the
  // resolution.
  attach(bus, "7", -1);
  fill();
  Taster_OutBus4Bus_PunjenjeStrukture_IzracunavanjeStanja();
  EXPECT_EQ(value(bus), "5");
}

TEST_F(BusResolutionTest, TreeWithoutAttachedSignalsKeepsTheValueTheTickGaveIt) {
  const std::int32_t root = addBus();
  const std::int32_t inner = addBus();
  link(inner, root);
  fill();
  // The values differ on purpose: the inner BUS must give up its 3 for the root's Z, and the X
  // that the rows start with must not reach either signal.
  T_Signal[root].Stanje = "Z";
  T_Signal[inner].Stanje = "3";
  Taster_OutBus4Bus_PunjenjeStrukture_IzracunavanjeStanja();
  EXPECT_EQ(value(root), "Z");
  EXPECT_EQ(value(inner), "Z");
}

TEST_F(BusResolutionTest, TreeLevelIsOneAboveItsHighestAttachedSignal) {
  const std::int32_t root = addBus();
  const std::int32_t inner = addBus();
  link(inner, root);
  attach(inner, "5", 2);
  const std::int32_t late = attach(root, "Z", globNivoUndefined);
  const std::int32_t lonely = addBus();
  // A clone of the lonely BUS, which the level spreading reaches through the clone pointers.
  const std::int32_t clone = addSignal("Z");
  // No preparation runs here, so the clone's own reference, the clone row and the pointer entry of
  // lonely are set by hand and must agree with each other.
  T_Signal[clone].locCloneSig = lonely;
  Ts_CloneSignal[1] = CloneSignalRow{clone, lonely, -1};
  Ts_CloneSignal_cur = 1;
  Ts_CloneSignalPtr[lonely] = ClonePtrEntry{1, 1};
  for (const std::int32_t bus : {root, inner, lonely}) T_Signal[bus].Nivo = globNivoUndefined;
  fill();

  // While one attached signal is unlevelled, the tree's rows get 0 and its levels stay.
  Taster_OutBus4Bus_PunjenjeStrukture_MaxNivo();
  EXPECT_EQ(T_Signal[root].Nivo, globNivoUndefined);
  EXPECT_EQ(T_Signal[inner].Nivo, globNivoUndefined);
  for (std::int32_t r = 1; r <= Tp_OutBus4Bus_cur; ++r) {
    // The row of lonely belongs to another tree, which is already levelled in this pass.
    if (Tp_OutBus4Bus[r].MastBUS != root) continue;
    EXPECT_EQ(Tp_OutBus4Bus[r].MaxNivo, 0);
  }
  // A tree without attached signals gets level 1 and its clones level 2.
  EXPECT_EQ(T_Signal[lonely].Nivo, 1);
  EXPECT_EQ(T_Signal[clone].Nivo, 2);

  // The table is not refilled: the second pass reads the current signal levels. The highest
  // attached level is now 4, against 2 on the inner BUS, so both BUSes get 4 + 1 = 5.
  T_Signal[late].Nivo = 4;
  Taster_OutBus4Bus_PunjenjeStrukture_MaxNivo();
  EXPECT_EQ(T_Signal[root].Nivo, 5);
  EXPECT_EQ(T_Signal[inner].Nivo, 5);
  for (std::int32_t r = 1; r <= Tp_OutBus4Bus_cur; ++r) {
    if (Tp_OutBus4Bus[r].MastBUS != root) continue;
    EXPECT_EQ(Tp_OutBus4Bus[r].MaxNivo, 5);
  }
}

// The preparation builds and levels the table through the hooks; a tick's propagation and
// resolution then give the bus of two tri-state drivers its value.
TEST_F(BusResolutionTest, PreparedDesignResolvesTwoTriStateDrivers) {
  const std::int16_t triState = typeNamed("Sp-TriState");
  ASSERT_GT(triState, 0);
  const std::int32_t bus = addBus();
  T_Signal[bus].Bitova = 1;
  const std::int32_t first = placeObject(triState, {"1", "1"});
  const std::int32_t second = placeObject(triState, {"0", "0"});
  for (const std::int32_t object : {first, second}) {
    // Connector 3 is the driver's output. Its signal needs the object and connector it comes from
    // as well as the BUS it is attached to, all before the preparation builds the table.
    const std::int32_t out = signalOf(object, 3);
    T_Signal[out].ID_T_Obj_od = object;
    T_Signal[out].ID_T_Conn_od = 3;
    T_Signal[out].TipSignala = bus;
  }
  Simulacija_Priprema();
  ASSERT_EQ(globSimulPrepFailed, 0);
  // One row for the BUS and one for each driver output. The outputs are at level 1, which puts the
  // BUS at 2.
  ASSERT_EQ(Tp_OutBus4Bus_cur, 3);
  EXPECT_EQ(T_Signal[signalOf(first, 3)].Nivo, 1);
  EXPECT_EQ(T_Signal[bus].Nivo, 2);

  struct Case {
    const char* first;
    const char* second;
    const char* expected;
  };
  for (const Case& c : std::vector<Case>{{"1", "Z", "1"}, {"Z", "Z", "Z"}, {"0", "1", "X"}}) {
    SCOPED_TRACE(c.expected);
    // The outputs are set directly, so the objects are not evaluated and each case controls
    // exactly what reaches the BUS.
    T_Object[first].Stanje_Out = c.first;
    T_Object[second].Stanje_Out = c.second;
    // Cleared for each case so that a mark left by the previous one cannot suppress the Z given
    // below, when propagation leaves the BUS unmarked.
    T_Signal[bus].Aux6 = 0;
    Simulacija_ObjectOut_u_Izlazne_Signale(1, -1, 0);
    if (T_Signal[bus].Aux6 == 0) T_Signal[bus].Stanje = "Z";
    Taster_OutBus4Bus_PunjenjeStrukture_IzracunavanjeStanja();
    EXPECT_EQ(value(bus), c.expected);
  }
}

TEST_F(BusResolutionTest, BusIndexOutsideTheSignalTableEndsTheProgram) {
  const std::int32_t s = addSignal("1");
  // The index lies beyond the signal table. The fill is called directly because there is no BUS to
  // list as a ROOT; it must end the program after a single message box naming the procedure.
  T_Signal[s].TipSignala = 200000;
  EXPECT_THROW(Taster_OutBus4Bus_PunjenjeStrukture(), platform::ProgramEnded);
  ASSERT_EQ(services.boxes.size(), 1u);
  EXPECT_NE(services.boxes[0].text.find("'Taster_OutBus4Bus_PunjenjeStrukture'"),
            std::string::npos);
}

}  // namespace
}  // namespace kel::testing
