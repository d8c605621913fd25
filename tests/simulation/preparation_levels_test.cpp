// Tests of the simulation preparation and the feedback groups: levels along chains, start
// signals, clones and part-clones, inter-clock objects, the pass limit and the grouping of loops.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/main_window_values.h"
#include "core/messages.h"
#include "simulation/evaluation_order.h"
#include "simulation/feedback_groups.h"
#include "simulation/preparation.h"
#include "simulation_fixture.h"

namespace kel::testing {
namespace {

class PreparationTest : public SimulationTest {
 protected:
  void SetUp() override {
    SimulationTest::SetUp();
    andType = typeNamed("AND2/1");
    notType = typeNamed("NOT");
    dffType = typeNamed("DFF");
    ASSERT_GT(andType, 0);
    ASSERT_GT(notType, 0);
    ASSERT_GT(dffType, 0);
  }

  // An undriven signal taking part in the simulation.
  static std::int32_t signal(const std::string& value = "0") {
    EXPECT_TRUE(T_Signal_Insert("S", "S", "", 1, value, -1, -1, 0, 0, 0, 0, "", 0, 0, 0, "", "", "",
                                0, 0, 0, -1, ""));
    return T_Signal_LastIDX;
  }

  // An object of `typeCode` in `module` whose inputs carry the given signals (0: open); every
  // output drives a fresh signal, or is open when `outputsOpen`.
  static std::int32_t object(std::int16_t typeCode, const std::vector<std::int32_t>& inputs,
                             bool outputsOpen = false, std::int16_t module = 1) {
    const TypeObjRecord& type = T_TypeObj[typeCode];
    const std::int32_t firstLink = Ti_ObjSig_cur + 1;
    EXPECT_TRUE(T_Object_Insert(type.Naziv, module, typeCode, firstLink, firstLink + type.nIn,
                                "!#%&(", "", "", 0, 32767, 0, "", "", -1));
    const std::int32_t o = T_Object_LastIDX;
    for (std::int32_t k = 1; k <= type.nIn + type.nOut; ++k) {
      std::int32_t s = 0;
      if (k <= type.nIn) {
        s = k <= static_cast<std::int32_t>(inputs.size()) ? inputs[k - 1] : 0;
      } else if (!outputsOpen) {
        s = signal("X");
        T_Signal[s].ID_T_Obj_od = o;
        T_Signal[s].ID_T_Conn_od = static_cast<std::int16_t>(k);
      }
      EXPECT_TRUE(Ti_ObjectSignal_Insert(o, static_cast<std::int16_t>(k), s));
    }
    return o;
  }
  // The signal on the first output of an object.
  static std::int32_t out(std::int32_t o) {
    return Ti_ObjSig[T_Object[o].ID_Ti_ObjSig_IZL_od].ID_T_Signal;
  }
  // Links input k of an object to signal s.
  static void link(std::int32_t o, std::int32_t k, std::int32_t s) {
    Ti_ObjSig[T_Object[o].ID_Ti_ObjSig_UL_od + k - 1].ID_T_Signal = s;
  }

  // The Ts_ModuleObject row of an object (0 when it has none).
  static std::int32_t rowOf(std::int32_t o) {
    for (std::int32_t r = 1; r <= Ts_ModuleObject_cur; ++r)
      if (Ts_ModuleObject[r].ID_T_Obj == o) return r;
    return 0;
  }
  // The Ts_NivoSignal row of a signal (0 when it has none).
  static std::int32_t signalRowOf(std::int32_t s) {
    for (std::int32_t r = 1; r <= Ts_NivoSignal_cur; ++r)
      if (Ts_NivoSignal[r].ID_T_Sig == s) return r;
    return 0;
  }

  std::int16_t andType = 0;
  std::int16_t notType = 0;
  std::int16_t dffType = 0;
};

TEST_F(PreparationTest, ChainFedByFlipFlopGetsLevelsOneToK) {
  const std::int32_t d = signal();
  const std::int32_t ff = object(dffType, {d, d});
  const std::int32_t n1 = object(notType, {out(ff)});
  const std::int32_t n2 = object(notType, {out(n1)});
  const std::int32_t n3 = object(notType, {out(n2)});
  const std::int32_t openInputs = object(andType, {});

  Simulacija_Priprema();

  EXPECT_EQ(globSimulPrepFailed, 0);
  EXPECT_EQ(T_Object[ff].Nivo, 0);
  EXPECT_EQ(T_Signal[out(ff)].Nivo, 0);
  EXPECT_EQ(T_Object[n1].Nivo, 1);
  EXPECT_EQ(T_Object[n2].Nivo, 2);
  EXPECT_EQ(T_Object[n3].Nivo, 3);
  EXPECT_EQ(T_Signal[out(n3)].Nivo, 3);
  EXPECT_EQ(T_Object[openInputs].Nivo, 1);
  ASSERT_EQ(Ts_ModuleObject_cur, 5);
  EXPECT_EQ(Ts_ModuleObject[rowOf(ff)].EvalMode, 0);
  EXPECT_EQ(Ts_ModuleObject[rowOf(n3)].Nivo, 3);
  EXPECT_EQ(Ts_ModuleObject[rowOf(n3)].Clock, 1);
  // Every simulated signal is in the signal list, ordered by level.
  EXPECT_EQ(Ts_NivoSignal_cur, T_Signal_cur);
  for (std::int32_t r = 2; r <= Ts_NivoSignal_cur; ++r)
    EXPECT_LE(Ts_NivoSignal[r - 1].Nivo, Ts_NivoSignal[r].Nivo);
  EXPECT_NE(globTextMsgSimul.find("Simulacija - Priprema: Priprema struktura podataka neophodnih "
                                  "za simulaciju.\r\n"),
            std::string::npos);
}

TEST_F(PreparationTest, SequentialOnlyDesignNeedsNoPassAndSetsEvalModes) {
  const std::int32_t d = signal();
  const std::int32_t ff = object(dffType, {d, d});
  const std::int32_t ffOpen = object(dffType, {d, d}, /*outputsOpen=*/true);
  const std::int32_t genOpen = object(6, {}, /*outputsOpen=*/true);
  const std::int32_t gate = object(andType, {out(ff), d}, /*outputsOpen=*/true);

  Simulacija_Priprema();

  EXPECT_EQ(T_Object[ff].Nivo, 0);
  EXPECT_EQ(T_Object[ffOpen].Nivo, 0);
  EXPECT_EQ(Ts_ModuleObject[rowOf(ffOpen)].EvalMode, 1);
  EXPECT_EQ(Ts_ModuleObject[rowOf(genOpen)].EvalMode, 0);
  EXPECT_EQ(Ts_ModuleObject[rowOf(ff)].EvalMode, 0);
  // A combinational object without a connected output is closed: -1 and no row.
  EXPECT_EQ(T_Object[gate].Nivo, -1);
  EXPECT_EQ(rowOf(gate), 0);
}

TEST_F(PreparationTest, StartSignalsTakeTheirValues) {
  struct Case {
    const char* name;
    std::int16_t mode;
    std::uint8_t portTip;
    std::int32_t tipSignala;
    const char* before;
    const char* after;
    std::int16_t nivo;
    std::int32_t tipAfter;
  };
  const Case cases[] = {
      {"undriven", 1, 0, 0, "1", "Z", 0, -3},
      {"undriven, other mode", 0, 0, 0, "1", "X", 32767, -3},
      {"keeps its value (-5)", 1, 0, -5, "1", "1", 0, -5},
      {"input port with a number", 1, 1, 0, "1", "1", 0, -3},
      {"input port X", 1, 6, 0, "X", "Z", 0, -3},
      {"input port Z, other mode", 0, 11, 0, "Z", "X", 32767, -3},
      {"main-module out port", 1, 2, 0, "1", "Z", 0, -3},
      {"module out port", 1, 7, 0, "0", "Z", 0, -3},
      {"sub-module out port, other mode", 0, 12, 0, "1", "X", 32767, -3},
      {"was -3 before", 1, 0, -3, "0", "Z", 0, -3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resetSignalTables();
    globUndrivenSignalMode = c.mode;
    const std::int32_t s = signal(c.before);
    T_Signal[s].PortTip = c.portTip;
    T_Signal[s].TipSignala = c.tipSignala;
    Simulacija_Priprema();
    EXPECT_EQ(T_Signal[s].Stanje, c.after);
    EXPECT_EQ(T_Signal[s].Nivo, c.nivo);
    EXPECT_EQ(T_Signal[s].TipSignala, c.tipAfter);
  }
}

TEST_F(PreparationTest, ClonesFollowTheirMasterWithGrowingDepth) {
  const std::int32_t n1 = object(notType, {});
  const std::int32_t n2 = object(notType, {out(n1)});
  const std::int32_t clone = signal();
  T_Signal[clone].locCloneSig = out(n1);
  const std::int32_t cloneOfClone = signal();
  T_Signal[cloneOfClone].locCloneSig = clone;
  const std::int32_t part = signal();
  T_Signal[part].PartCloneIDs_T_Sig =
      " " + std::to_string(out(n1)) + "," + std::to_string(out(n2)) + " ";
  T_Signal[part].PartCloneLines = "0,0,0,0";

  Simulacija_Priprema();

  EXPECT_EQ(T_Signal[clone].Nivo, 1);
  EXPECT_EQ(T_Signal[cloneOfClone].Nivo, 1);
  EXPECT_EQ(Ts_NivoSignal[signalRowOf(clone)].CloneDepth, 1);
  EXPECT_EQ(Ts_NivoSignal[signalRowOf(cloneOfClone)].CloneDepth, 2);
  // The part-clone waits for its second source and takes that source's level.
  EXPECT_EQ(T_Signal[part].Nivo, 2);
  EXPECT_EQ(Ts_NivoSignal[signalRowOf(part)].CloneDepth, 1);
  EXPECT_EQ(T_Signal[part].PartCloneIDs_T_Sig,
            std::to_string(out(n1)) + "," + std::to_string(out(n2)));
  // Masters are propagated before their clones within a level.
  EXPECT_LT(signalRowOf(out(n1)), signalRowOf(clone));
  EXPECT_LT(signalRowOf(clone), signalRowOf(cloneOfClone));
}

// The spreading walks its own stack: a chain of thirty thousand clones (far more than the
// program's stack held when each generation was a nested call) gets its level and depths.
TEST_F(PreparationTest, LongCloneChainIsSpreadToItsEnd) {
  const std::int32_t n1 = object(notType, {});
  std::int32_t last = out(n1);
  constexpr std::int32_t kChain = 30000;
  for (std::int32_t k = 1; k <= kChain; ++k) {
    const std::int32_t clone = signal();
    T_Signal[clone].locCloneSig = last;
    last = clone;
  }

  Simulacija_Priprema();

  EXPECT_EQ(T_Signal[last].Nivo, 1);
  EXPECT_EQ(Ts_NivoSignal[signalRowOf(last)].CloneDepth, kChain);
}

TEST_F(PreparationTest, LastBusMemberSpreadsTheBus) {
  const std::int32_t bus = signal();
  T_Signal[bus].TipSignala = -1;
  const std::int32_t busClone = signal();
  T_Signal[busClone].locCloneSig = bus;
  const std::int32_t n1 = object(notType, {});
  const std::int32_t n2 = object(notType, {out(n1)});
  T_Signal[out(n1)].TipSignala = bus;
  T_Signal[out(n2)].TipSignala = bus;

  Simulacija_Priprema();

  // The bus counters: highest member level, no inter-clock member, every member counted.
  EXPECT_EQ(T_Signal[bus].Aux1, 2);
  EXPECT_EQ(T_Signal[bus].Aux2, 0);
  EXPECT_EQ(T_Signal[bus].Aux3, 0);
  EXPECT_EQ(T_Signal[bus].InterClock, "0");
  // The bus level computation puts the bus one above its highest member; its clone one above.
  EXPECT_EQ(T_Signal[bus].Nivo, 3);
  EXPECT_EQ(T_Signal[busClone].Nivo, 4);
  EXPECT_EQ(Ts_NivoSignal[signalRowOf(busClone)].CloneDepth, 1);
  EXPECT_EQ(Ts_BUS_cur, 1);
  EXPECT_EQ(Ts_ROOT_cur, 1);
  EXPECT_EQ(Ts_ROOT[1], bus);
}

TEST_F(PreparationTest, CloneCircleIsTreatedAsBroken) {
  // Two signals naming each other as master, one of them an input port that is spread directly:
  // the spreading must not follow the circle.
  const std::int32_t a = signal("1");
  const std::int32_t b = signal();
  T_Signal[a].locCloneSig = b;
  T_Signal[a].PortTip = 1;
  T_Signal[b].locCloneSig = a;
  object(notType, {a});

  Simulacija_Priprema();

  EXPECT_EQ(globSimulPrepFailed, 0);
  EXPECT_EQ(Ts_NivoSignal[signalRowOf(a)].CloneDepth, -1);
  EXPECT_EQ(Ts_NivoSignal[signalRowOf(b)].CloneDepth, -1);
}

TEST_F(PreparationTest, InterClockObjectsAreMarked) {
  ASSERT_TRUE(T_Clock_Insert(3, "Slow", 1));
  ASSERT_TRUE(T_Module_Insert("Slow", 1, 2, 0, 0, "", 0, 100, ""));
  const std::int16_t slowModule = static_cast<std::int16_t>(T_Module_LastIDX);
  const std::int32_t d = signal();
  const std::int32_t ff = object(dffType, {d, d});                            // period 1
  const std::int32_t reader = object(notType, {out(ff)}, false, slowModule);  // period 3
  const std::int32_t follower = object(notType, {out(reader)}, false, slowModule);
  const std::int32_t local = object(notType, {d}, false, slowModule);

  Simulacija_Priprema();

  EXPECT_EQ(Ts_ModuleObject[rowOf(reader)].InterClock, -1);
  EXPECT_EQ(Ts_ModuleObject[rowOf(reader)].Clock, 3);
  EXPECT_EQ(T_Signal[out(reader)].InterClock, "1");
  // Reading an inter-clock signal makes an object inter-clock too.
  EXPECT_EQ(Ts_ModuleObject[rowOf(follower)].InterClock, -1);
  EXPECT_EQ(Ts_ModuleObject[rowOf(local)].InterClock, 0);
  EXPECT_EQ(T_Signal[out(local)].InterClock, "0");
}

TEST_F(PreparationTest, ObjectsLeftOutShowX) {
  const std::int32_t gate = object(andType, {});
  T_Object[gate].USimul = 0;
  T_Signal[out(gate)].Stanje = "1";

  Simulacija_Priprema();

  EXPECT_EQ(T_Object[gate].Nivo, 32767);
  EXPECT_EQ(T_Object[gate].Stanje_Out, "X");
  EXPECT_EQ(T_Object[gate].Stanje_Out_ps, "X");
  EXPECT_EQ(T_Signal[out(gate)].Stanje, "X");
  EXPECT_EQ(rowOf(gate), 0);
}

TEST_F(PreparationTest, LoopIsGroupedAndShowsX) {
  const std::int32_t a = object(notType, {});
  const std::int32_t b = object(notType, {out(a)});
  link(a, 1, out(b));
  const std::int32_t reader = object(notType, {out(b)});
  const std::int32_t free = object(notType, {});

  Simulacija_Priprema();

  EXPECT_EQ(globSimulPrepFailed, 0);
  for (const std::int32_t o : {a, b, reader}) {
    EXPECT_EQ(T_Object[o].Nivo, 32767);
    EXPECT_EQ(T_Object[o].Grupa, 1);
    EXPECT_EQ(T_Object[o].Stanje_Out, "X");
    EXPECT_EQ(T_Signal[out(o)].Grupa, 1);
    EXPECT_EQ(T_Signal[out(o)].Stanje, "X");
  }
  EXPECT_EQ(T_Object[free].Nivo, 1);
  EXPECT_EQ(T_Object[free].Grupa, 0);
  EXPECT_NE(globTextMsgSimul.find("Simulacija - Priprema - GRUPE: Grupisanje kola prema delovanju "
                                  "'povratnih sprega'."),
            std::string::npos);
}

TEST_F(PreparationTest, ChainOf512IsLevelled) {
  std::int32_t previous = object(notType, {});
  for (std::int32_t k = 1; k < 512; ++k) previous = object(notType, {out(previous)});

  Simulacija_Priprema();

  EXPECT_EQ(globSimulPrepFailed, 0);
  EXPECT_EQ(T_Object[previous].Nivo, 512);
  EXPECT_EQ(Ts_NTV_cur, 512);
}

TEST_F(PreparationTest, ChainOf513HitsThePassLimit) {
  std::int32_t previous = object(notType, {});
  for (std::int32_t k = 1; k < 513; ++k) previous = object(notType, {out(previous)});

  Simulacija_Priprema();

  EXPECT_EQ(globSimulPrepFailed, -1);
  EXPECT_NE(globTextMsgSimul.find("Prekoracen je maksimalni dozvoljeni broj kombinacionih kola u "
                                  "nizu (max=512) !!!   Priprema za simulaciju se prekida !!!\r\n"),
            std::string::npos);
  // Nothing after the levelling happens: no ordering, no signal list, no "X" marking.
  EXPECT_EQ(Ts_NTV_cur, 0);
  EXPECT_EQ(Ts_NivoSignal_cur, 0);
  EXPECT_EQ(T_Object[previous].Nivo, 32767);
  EXPECT_EQ(T_Object[previous].Stanje_Out, "");
}

TEST_F(PreparationTest, EmptyDesignGivesMessage905) {
  Simulacija_Priprema();
  EXPECT_EQ(Ts_NTV_cur, 0);
  EXPECT_NE(globLogSimul.find("Thera are no any object for simulation."), std::string::npos);
  EXPECT_NE(globLogSimul.find("Message=905:0.1"), std::string::npos);
}

TEST_F(PreparationTest, MessageBoxIsEmptiedPastItsLimit) {
  globTextMsgSimul = std::string(14001, 'a');
  GraphEdit_Poruka("next");
  EXPECT_EQ(globTextMsgSimul, "next\r\n");
  globTextMsgSimul = std::string(14000, 'a');
  GraphEdit_Poruka("x");
  EXPECT_EQ(globTextMsgSimul.size(), 14003u);
}

// ---------------------------------------------------------------------------------------------
// Feedback groups, called on objects that the levelling left at 32767.

TEST_F(PreparationTest, GroupsGrowForwardFromTheLowestSeed) {
  // Object 1 reads the loop of objects 3 and 4 but has the lowest index: it seeds group 1 on
  // its own; the loop then forms group 2, and object 2 (fed only by object 1) joins group 1 in a
  // later sweep. Objects 5 and 6 form a second, independent loop: group 3.
  const std::int32_t o1 = object(notType, {});
  const std::int32_t o2 = object(notType, {out(o1)});
  const std::int32_t o3 = object(notType, {});
  const std::int32_t o4 = object(notType, {out(o3)});
  link(o3, 1, out(o4));
  link(o1, 1, out(o4));
  const std::int32_t o5 = object(notType, {});
  const std::int32_t o6 = object(notType, {out(o5)});
  link(o5, 1, out(o6));

  Simulacija_priprema_OdredjivanjeGrupe();

  EXPECT_EQ(T_Object[o1].Grupa, 1);
  EXPECT_EQ(T_Object[o2].Grupa, 1);
  EXPECT_EQ(T_Object[o3].Grupa, 2);
  EXPECT_EQ(T_Object[o4].Grupa, 2);
  EXPECT_EQ(T_Object[o5].Grupa, 3);
  EXPECT_EQ(T_Object[o6].Grupa, 3);
  EXPECT_EQ(T_Signal[out(o2)].Grupa, 1);
}

TEST_F(PreparationTest, LaterSweepPullsInLowerIndexObject) {
  // Seed o1 forms a loop with o3; o2 reads o3 but lies between them in index order, so the
  // first sweep passes it before o3 joins: only a second sweep of group 1 takes it.
  const std::int32_t levelled = object(notType, {});
  T_Object[levelled].Nivo = 1;
  const std::int32_t o1 = object(notType, {});
  const std::int32_t o2 = object(notType, {});
  const std::int32_t o3 = object(notType, {out(o1)});
  link(o1, 1, out(o3));
  link(o2, 1, out(o3));

  Simulacija_priprema_OdredjivanjeGrupe();

  EXPECT_EQ(T_Object[levelled].Grupa, 0);
  EXPECT_EQ(T_Object[o1].Grupa, 1);
  EXPECT_EQ(T_Object[o2].Grupa, 1);
  EXPECT_EQ(T_Object[o3].Grupa, 1);
}

TEST_F(PreparationTest, MoreThan512GroupsShareGroup513) {
  std::vector<std::int32_t> loops;
  for (std::int32_t k = 0; k < 514; ++k) {
    const std::int32_t o = object(notType, {});
    link(o, 1, out(o));
    loops.push_back(o);
  }
  Simulacija_priprema_OdredjivanjeGrupe();
  EXPECT_EQ(T_Object[loops[0]].Grupa, 1);
  EXPECT_EQ(T_Object[loops[511]].Grupa, 512);
  EXPECT_EQ(T_Object[loops[512]].Grupa, 513);
  EXPECT_EQ(T_Object[loops[513]].Grupa, 513);
  EXPECT_EQ(T_Signal[out(loops[513])].Grupa, 513);
  EXPECT_NE(globTextMsgSimul.find("\tPrekoracen je maksimalni dozvoljeni broj nezavisnih grupa "
                                  "kombinacionih kola koja zatvaraju 'povratne sprege' (max=512) "
                                  "!!! \r\n\tSVA preostala kombinaciona kola i SVI izlazni "
                                  "signali tih kola dodeljuju se jednoj grupi ciji rad se NE "
                                  "SIMULIRA !!!\r\n"),
            std::string::npos);
}

TEST_F(PreparationTest, NothingToGroupWritesOnlyTheFirstLine) {
  const std::int32_t o = object(notType, {});
  T_Object[o].Nivo = 1;
  Simulacija_priprema_OdredjivanjeGrupe();
  EXPECT_EQ(globTextMsgSimul,
            "Simulacija - Priprema - GRUPE: Grupisanje kola prema delovanju 'povratnih "
            "sprega'.\r\n");
  EXPECT_EQ(T_Object[o].Grupa, 0);
}

}  // namespace
}  // namespace kel::testing
