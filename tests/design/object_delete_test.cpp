// Tests of object deletion and of the sub-module and memory deletion below it: what goes with an
// object, what stays, the refusals with message 310 (undefined IN port, protected output
// signals, clones and part clones of a sub-module's inner signals), nested sub-modules, shared
// memory lanes and the deletion of an object that drives a BUS.
#include "design/object_delete.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/window_services.h"
#include "design/design_rules_fixture.h"
#include "design/submodule_delete.h"
#include "platform/services.h"
#include "simulation/run_control.h"

namespace kel {
namespace {

using testing::DesignRulesTest;

// Each test builds a small circuit with the fixture's helpers, deletes one object and then reads
// the tables, the unloaded controls and the message log. A deletion first checks whether it may go
// ahead and leaves the answer in globObjectDeleteAllowed: -1 means done, 0 means refused with the
// object still in place. Freed rows keep their index with VEntry 0, so the tests look at VEntry or
// live() to see what went. The link table and the picture helper tables are closed up instead, so
// indexes into them shift. Sub-modules and memories add their own records, which have to go with
// the object.
class ObjectDeleteTest : public DesignRulesTest {};

TEST_F(ObjectDeleteTest, ObjectWithoutOutputsGoesAndItsInputLinesGetFreeEnds) {
  const Placed source = place("K-NOT");
  const Placed gate = place("K-AND2");
  const Placed later = place("K-NOT");
  // The gate is the receiving side here, through its second input. Its own output stays
  // unconnected, so no signal of the gate can block or join the deletion.
  const std::int32_t in = connect(source.object, 1, gate.object, 2);
  // connect() returns the signal; its line is available only through T_Line_LastIDX, until the
  // next line is made.
  const std::int32_t inLine = T_Line_LastIDX;
  const std::int32_t laterFirstLink = T_Object[later.object].ID_Ti_ObjSig_UL_od;
  const std::int32_t links = Ti_ObjSig_cur;

  std::vector<std::int32_t> reselected;
  // The callback gets the selection flag by reference. Setting it to -1 here and finding -1 in
  // `selection` afterwards shows that the caller's own variable is passed through.
  windowServices().canvas.reselectObject = [&reselected](std::int32_t object,
                                                         std::int16_t& selectionFlag) {
    reselected.push_back(object);
    selectionFlag = -1;
  };
  std::int16_t selection = 0;
  // The object is named by its picture index, not by its row in T_Object.
  BazaPodataka_Object_Delete(gate.picture, 0, -1, selection);

  EXPECT_EQ(globObjectDeleteAllowed, -1);
  // One call with object 0 is expected, so no other object becomes selected in place of the
  // deleted one.
  EXPECT_EQ(reselected, std::vector<std::int32_t>{0});
  EXPECT_EQ(selection, -1);
  EXPECT_EQ(T_Object[gate.object].VEntry, 0);
  EXPECT_EQ(Ti_ScrObj[gate.placement].VEntry, 0);
  EXPECT_EQ(Tp_Image[gate.picture].VEntry, 0);
  EXPECT_EQ(unloadedOf("imgObject"), std::vector<std::int32_t>{gate.picture});
  EXPECT_EQ(T_Screen[1].Object_broj, 2);
  // The link block of the AND gate (3 rows) is closed up under the later object.
  EXPECT_EQ(Ti_ObjSig_cur, links - 3);
  EXPECT_EQ(T_Object[later.object].ID_Ti_ObjSig_UL_od, laterFirstLink - 3);
  // The input signal stays; its line now ends free.
  EXPECT_NE(T_Signal[in].VEntry, 0);
  // A free end is type "V" with object 0 and position 1. Leaving "O" here would tie the line to a
  // freed object row.
  EXPECT_EQ(T_Line[inLine].Tip_do, "V");
  EXPECT_EQ(T_Line[inLine].OLV_do, 0);
  EXPECT_EQ(T_Line[inLine].OLVpoz_do, 1);
}

TEST_F(ObjectDeleteTest, OutputSignalsGoWithTheirLinesAndConsumerLinks) {
  const Placed gate = place("K-NOT");
  const Placed consumer = place("K-AND2");
  const std::int32_t out = connect(gate.object, 1, consumer.object, 1);
  const std::int32_t outLine = T_Line_LastIDX;

  // Without a mode argument the helper deletes the output signals too, unlike the mode 0 used in
  // the next test.
  deleteObject(gate);

  EXPECT_EQ(T_Signal[out].VEntry, 0);
  EXPECT_EQ(T_Line[outLine].VEntry, 0);
  // The consumer keeps its link row, but the signal number in it goes back to 0, or its input
  // would point at a freed signal.
  EXPECT_EQ(link(consumer.object, 1).ID_T_Signal, 0);
  EXPECT_EQ(T_Screen[1].Object_broj, 1);
}

TEST_F(ObjectDeleteTest, ModeZeroLeavesSignalsAndLines) {
  const Placed source = place("K-NOT");
  const Placed gate = place("K-NOT");
  const Placed consumer = place("K-NOT");
  const std::int32_t in = connect(source.object, 1, gate.object, 1);
  const std::int32_t inLine = T_Line_LastIDX;
  const std::int32_t out = connect(gate.object, 1, consumer.object, 1);
  const std::int32_t outLine = T_Line_LastIDX;

  // With mode 0 the object goes while the signals on both sides of it stay, so each reference to
  // it has to be taken out one by one.
  deleteObject(gate, 0);

  EXPECT_EQ(T_Object[gate.object].VEntry, 0);
  EXPECT_EQ(Ti_ScrObj[gate.placement].VEntry, 0);
  EXPECT_NE(T_Signal[in].VEntry, 0);
  EXPECT_NE(T_Signal[out].VEntry, 0);
  EXPECT_NE(T_Line[outLine].VEntry, 0);
  // Nothing names the freed object any more: the signal it drove is undriven, and the ends of
  // both lines at it are free.
  EXPECT_EQ(T_Signal[out].ID_T_Obj_od, -1);
  EXPECT_EQ(T_Signal[out].ID_T_Conn_od, -1);
  EXPECT_EQ(T_Line[inLine].Tip_do, "V");
  EXPECT_EQ(T_Line[inLine].OLV_do, 0);
  EXPECT_EQ(T_Line[outLine].Tip_od, "V");
  EXPECT_EQ(T_Line[outLine].OLV_od, 0);
  // Just the end at the deleted object is freed; the far end still belongs to the consumer.
  EXPECT_EQ(T_Line[outLine].Tip_do, "O");
  EXPECT_EQ(T_Line[outLine].OLV_do, consumer.object);
}

// The next placement takes the freed index again; the signal the deleted object drove stays
// undriven and the new object drives nothing until it is connected. Ten clocks: the undriven
// signal reads "Z", the consumer's output stays the NOT of an open input ("1" reads "0").
TEST_F(ObjectDeleteTest, ModeZeroLeavesNoSignalToAnObjectPlacedLater) {
  const Placed gate = place("K-NOT");
  const Placed consumer = place("K-NOT");
  const std::int32_t out = connect(gate.object, 1, consumer.object, 1, "out");
  // Object 0 as the receiver leaves the line with a free end, which is enough to read the
  // consumer's output.
  const std::int32_t result = connect(consumer.object, 1, 0, 0, "result");

  deleteObject(gate, 0);
  const Placed again = place("K-NOT");
  ASSERT_EQ(again.object, gate.object) << "the freed index is taken again";

  EXPECT_EQ(T_Signal[out].ID_T_Obj_od, -1);
  // The range up to T_Line_cur may hold freed rows, whose old contents say nothing, so they are
  // skipped before the ends are compared.
  for (std::int32_t l = 1; l <= T_Line_cur; ++l) {
    if (!T_Line.isLive(l)) continue;
    EXPECT_FALSE(T_Line[l].Tip_od == "O" && T_Line[l].OLV_od == again.object) << l;
    EXPECT_FALSE(T_Line[l].Tip_do == "O" && T_Line[l].OLV_do == again.object) << l;
  }
  // The simulation is prepared after the deletion and the new placement, so the clocks below run
  // on the changed circuit.
  Simulacija_Refresh("Prep-Simul-Boje");
  for (int t = 1; t <= 10; ++t) {
    Simulacija_Running("FullSimulation", 1, 0);
    EXPECT_EQ(T_Signal[out].Stanje, "Z") << "clock " << t;
    EXPECT_EQ(T_Signal[result].Stanje, "0") << "clock " << t;
  }
}

TEST_F(ObjectDeleteTest, ProtectedOutputSignalRefusesAndDeletesNothing) {
  const Placed flipFlop = place("S-DFF");
  // The unprotected output comes first on purpose. If signals were deleted while they are being
  // checked, Q would be gone by the time NQ refuses.
  const std::int32_t q = connect(flipFlop.object, 1, 0, 0, "Q");
  const std::int32_t notQ = connect(flipFlop.object, 2, 0, 0, "NQ");
  T_Signal[notQ].PortTip = 2;  // a Main Module OUT Port: the signal checks refuse it
  const std::int32_t lines = T_Line.live();

  // The refusal must be the same in both rounds. The flag decides about the message alone: 0 shows
  // it, -1 suppresses it.
  for (const std::int16_t silent : {std::int16_t{0}, std::int16_t{-1}}) {
    // The log is cleared for each round; otherwise the message of the first round would still be
    // found in the silent one.
    resetMessageService();
    deleteObject(flipFlop, -1, silent);

    EXPECT_EQ(globObjectDeleteAllowed, 0);
    EXPECT_NE(T_Object[flipFlop.object].VEntry, 0);
    EXPECT_NE(T_Signal[q].VEntry, 0);
    EXPECT_NE(T_Signal[notQ].VEntry, 0);
    EXPECT_EQ(T_Line.live(), lines);
    EXPECT_TRUE(unloaded.empty());
    const bool shown = globLogEdit.find("Message=310:0.5") != std::string::npos;
    EXPECT_EQ(shown, silent == 0);
    if (shown) {
      EXPECT_NE(
          globLogEdit.find(logged("At least ONE signal from output conector is protected against "
                                  "deleting.\r\n(Master_Signal='NQ', idx=" +
                                  std::to_string(notQ) + ") - \r\nOperation is canceled.")),
          std::string::npos)
          << globLogEdit;
    }
  }
}

TEST_F(ObjectDeleteTest, RefusalNamesTheBlockingClone) {
  const Placed gate = place("K-NOT");
  const std::int32_t out = connect(gate.object, 1, 0, 0, "OUT");
  const std::int32_t clone = newSignal("CL");
  // locCloneSig makes the new signal a clone of the gate's output. The output itself has no port
  // type, so it is the clone that blocks the deletion, and the message has to name both signals
  // with their indexes.
  T_Signal[clone].locCloneSig = out;

  deleteObject(gate);

  EXPECT_EQ(globObjectDeleteAllowed, 0);
  EXPECT_NE(globLogEdit.find("(Master_Signal='OUT', idx=" + std::to_string(out) +
                             ") - (Clone_Signal='CL', idx=" + std::to_string(clone) + ")"),
            std::string::npos)
      << globLogEdit;
}

TEST_F(ObjectDeleteTest, ScreenPortIsNeverRefusedAndKeepsLineEnds) {
  const Placed port = place("Sp-ScreenEndPort");
  const Placed source = place("K-NOT");
  const std::int32_t in = connect(source.object, 1, port.object, 1);
  const std::int32_t inLine = T_Line_LastIDX;
  // A port type on the connected signal must not stop the deletion of a screen port.
  T_Signal[in].PortTip = 1;

  deleteObject(port);

  EXPECT_EQ(globObjectDeleteAllowed, -1);
  EXPECT_EQ(T_Object[port.object].VEntry, 0);
  // For a gate this end would become "V" with object 0. For a screen port the line keeps type "O"
  // and the port's index although the object row is freed.
  EXPECT_EQ(T_Line[inLine].Tip_do, "O");
  EXPECT_EQ(T_Line[inLine].OLV_do, port.object);
}

TEST_F(ObjectDeleteTest, OnlyObjectLeavesTheScreenEmpty) {
  // The edge case of the closing up: the block of the one object is the whole link table, so the
  // count must reach 0 with nothing behind it to move.
  const Placed gate = place("K-OR2");
  deleteObject(gate);
  EXPECT_EQ(T_Screen[1].Object_broj, 0);
  EXPECT_EQ(Ti_ObjSig_cur, 0);
}

TEST_F(ObjectDeleteTest, InversionCirclesAreUnloadedAndTheTableCompacted) {
  const Placed first = place("K-AND2");
  const Placed gate = place("K-AND2");
  // The circles of the two gates are interleaved as first, gate, gate, first. Removing rows 2 and
  // 3 then forces row 4 to move, so circle 14 must end up in row 2.
  ASSERT_TRUE(Tp_ONC_Insert(first.object, 11, 0, 0));
  ASSERT_TRUE(Tp_ONC_Insert(gate.object, 12, 0, 0));
  ASSERT_TRUE(Tp_ONC_Insert(gate.object, 13, 0, 0));
  ASSERT_TRUE(Tp_ONC_Insert(first.object, 14, 0, 0));

  deleteObject(gate);

  EXPECT_EQ(unloadedOf("shpObjNotConn"), (std::vector<std::int32_t>{12, 13}));
  EXPECT_EQ(Tp_ONC_cur, 2);
  EXPECT_EQ(Tp_ONC[2].ONCIDX, 14);
}

// The output of a bus object is a BUS; deleting the object deletes the whole BUS (no line is
// given), with the connected signal its connection line carries.
TEST_F(ObjectDeleteTest, ObjectDrivingABusDeletesTheWholeBus) {
  const Placed bus = place("Sp-BUS");
  const Placed member = place("K-NOT");
  // The last argument is the signal kind: -1 makes a BUS, while the index of a BUS makes a signal
  // connected to that BUS.
  const std::int32_t busSignal =
      newSignal("B", bus.object, static_cast<std::int16_t>(outputConnector(bus.object, 1)), -1);
  link(bus.object, outputConnector(bus.object, 1)).ID_T_Signal = busSignal;
  const std::int32_t busLine =
      newLine(busSignal, "O", bus.object, outputConnector(bus.object, 1), "V", 0, 1);
  const std::int32_t connected = connect(member.object, 1, 0, 0, "M");
  T_Signal[connected].TipSignala = busSignal;
  // The connection line belongs to the BUS signal and starts on a line ("L"). The connected signal
  // it carries is its last argument, and that is how the deletion reaches M.
  const std::int32_t connectionLine = newLine(busSignal, "L", 0, 0, "V", 0, 1, 0, connected);

  deleteObject(bus);

  EXPECT_EQ(services.endCount, 0);
  EXPECT_EQ(globObjectDeleteAllowed, -1);
  EXPECT_EQ(T_Object[bus.object].VEntry, 0);
  EXPECT_EQ(T_Signal[busSignal].VEntry, 0);
  EXPECT_EQ(T_Signal[connected].VEntry, 0);
  EXPECT_EQ(T_Line[busLine].VEntry, 0);
  EXPECT_EQ(T_Line[connectionLine].VEntry, 0);
  // The output is the second connector of a NOT gate, after its input. It must be cleared because
  // its signal went with the BUS.
  EXPECT_EQ(link(member.object, 2).ID_T_Signal, 0);
}

// ---------------------------------------------------------------------------------------------
// Sub-modules.

TEST_F(ObjectDeleteTest, NestedSubModulesLeaveNothingLiveBelowThem) {
  // The tree node is removed in Edit mode; the test after this one leaves the mode alone and
  // expects no removal.
  globProgramMode = "Edit";
  std::vector<std::string> removedNodes;
  windowServices().hierarchyTree.remove = [&removedNodes](const std::string& key) {
    removedNodes.push_back(key);
  };
  const Placed outside = place("K-NOT");
  const Placed outer = placeSubModule(false, "Outer");
  Placed inner;
  std::int32_t innerSignal = 0;
  std::int32_t innerLine = 0;
  std::int32_t deepLine = 0;
  std::int32_t memoryObject = 0;
  // What is placed in this body belongs to the outer module, and the nested body puts a further
  // level below it. Each kind of record is made at least once, so that a kind left behind shows up
  // in the live counts below.
  inside(outer, [&] {
    const Placed a = place("K-NOT");
    const Placed b = place("K-AND2");
    innerSignal = connect(a.object, 1, b.object, 1, "IN1");
    innerLine = T_Line_LastIDX;
    ASSERT_TRUE(T_LineSS_Insert(innerLine, 5, 0, 0, 0, 1));
    ASSERT_TRUE(T_LabelGP_Insert(Screen_ID_show, 8, 0, 0, 0, 3, "note"));
    inner = placeSubModule(true, "Inner");
    inside(inner, [&] {
      const Placed c = place("K-NOT");
      connect(c.object, 1, 0, 0, "DEEP");
      deepLine = T_Line_LastIDX;
      memoryObject = place("Sp-Memory").object;
    });
    // The port record hangs on the placement of the inner object, so it can be made only once that
    // object has been placed.
    ASSERT_TRUE(T_SpSM_Insert(inner.placement, 1, 1, 1, "a,b", "0,0", "00"));
  });
  // The module numbers are taken while both objects are live. After the deletion they serve to
  // look into the freed module rows.
  const std::int32_t outerModule = moduleOf(outer);
  const std::int32_t innerModule = moduleOf(inner);
  // A state label whose line an earlier operation deleted goes too.
  const std::int32_t orphanLine = newLine(newSignal("gone"), "V", 0, 1, "V", 0, 1);
  ASSERT_TRUE(T_LineSS_Insert(orphanLine, 6, 0, 0, 0, 1));
  const std::int32_t orphanLabel = T_LineSS_LastIDX;
  // The line goes before the sub-module does, so the label can no longer be reached through a live
  // line of any module.
  T_Line_Delete(orphanLine);

  deleteObject(outer);

  EXPECT_EQ(globObjectDeleteAllowed, -1);
  // Every row is compared, not just the known ones: the NOT gate outside must be live and each
  // other row dead, at whatever depth it was placed.
  for (std::int32_t o = 1; o <= T_Object_cur; ++o)
    EXPECT_EQ(T_Object[o].VEntry != 0, o == outside.object) << "object " << o;
  EXPECT_EQ(T_Signal[innerSignal].VEntry, 0);
  EXPECT_EQ(T_Line[innerLine].VEntry, 0);
  EXPECT_EQ(T_Line[deepLine].VEntry, 0);
  EXPECT_EQ(T_LineSS.live(), 0);
  EXPECT_EQ(T_LineSS[orphanLabel].VEntry, 0);
  EXPECT_EQ(T_LabelGP.live(), 0);
  EXPECT_EQ(T_SpSM.live(), 0);
  EXPECT_EQ(T_SpMemory.live(), 0);
  // What remains is the main module with its screen.
  EXPECT_EQ(T_Screen.live(), 1);
  EXPECT_EQ(T_Module.live(), 1);
  // A freed module row has its name set to "-", on both levels.
  EXPECT_EQ(T_Module[innerModule].Naziv, "-");
  EXPECT_EQ(T_Module[outerModule].Naziv, "-");
  EXPECT_EQ(Ti_ScrObj.live(), 1);
  EXPECT_EQ(Ti_ObjSig_cur, 2);  // the NOT gate outside
  // Unload calls are expected for the outer object's controls alone. The objects inside it get
  // none, although their table rows are gone.
  EXPECT_EQ(unloadedOf("imgObject"), std::vector<std::int32_t>{outer.picture});
  EXPECT_EQ(unloadedOf("shpObject"), std::vector<std::int32_t>{outer.picture});
  EXPECT_EQ(unloadedOf("lblObject"), std::vector<std::int32_t>{outer.picture});
  EXPECT_EQ(unloadedOf("shpOpenMode"), std::vector<std::int32_t>{outer.picture});
  // A single node is removed, under the key "r" plus the module number. The inner module gets no
  // call of its own.
  EXPECT_EQ(removedNodes, std::vector<std::string>{"r" + std::to_string(outerModule)});
  (void)memoryObject;
}

TEST_F(ObjectDeleteTest, TreeNodeStaysOutsideEditMode) {
  std::vector<std::string> removedNodes;
  windowServices().hierarchyTree.remove = [&removedNodes](const std::string& key) {
    removedNodes.push_back(key);
  };
  const Placed sub = placeSubModule(false);
  deleteObject(sub);
  EXPECT_EQ(T_Module.live(), 1);
  EXPECT_TRUE(removedNodes.empty());
}

// An outside part clone of signals inside a NonPort sub-module: refused when one of its sources
// lies outside, deleted with the sub-module when all lie inside.
TEST_F(ObjectDeleteTest, NonPortPartCloneMixedIsRefusedAllInsideGoesAlong) {
  const Placed sub = placeSubModule(false);
  std::int32_t innerA = 0;
  std::int32_t innerB = 0;
  inside(sub, [&] {
    const Placed a = place("K-NOT");
    const Placed b = place("K-NOT");
    innerA = connect(a.object, 1, 0, 0, "IA");
    innerB = connect(b.object, 1, 0, 0, "IB");
  });
  const Placed outsideGate = place("K-NOT");
  const std::int32_t outsideSignal = connect(outsideGate.object, 1, 0, 0, "OS");
  const std::int32_t partClone = newSignal("PC");
  newLine(partClone, "V", 0, 1, "V", 0, 1);
  // The part clone lists its source signals by index, separated by commas. The list decides the
  // outcome: one source inside and one outside means refusal.
  T_Signal[partClone].PartCloneIDs_T_Sig =
      std::to_string(innerA) + "," + std::to_string(outsideSignal);
  T_Signal[partClone].PartCloneLines = "0,0,0,0";

  deleteObject(sub);

  EXPECT_EQ(globObjectDeleteAllowed, 0);
  EXPECT_NE(T_Object[sub.object].VEntry, 0);
  EXPECT_NE(T_Signal[partClone].VEntry, 0);
  // The refused attempt must leave no mark in Aux4, because the same signal is judged again in the
  // second deletion below.
  EXPECT_EQ(T_Signal[partClone].Aux4, 0);
  EXPECT_NE(
      globLogEdit.find(logged("At least ONE NonPort Module output signal is protected against "
                              "deleting.\r\n(PartClone_Signal='PC', idx=" +
                              std::to_string(partClone) +
                              ")\r\nOperation is canceled. "
                              "(Message=310:1.5)")),
      std::string::npos)
      << globLogEdit;

  // Both sources now lie inside, so the part clone would have nothing left to be built from and
  // goes with the sub-module. No other data has changed since the refusal.
  T_Signal[partClone].PartCloneIDs_T_Sig = std::to_string(innerA) + "," + std::to_string(innerB);
  deleteObject(sub);

  EXPECT_EQ(globObjectDeleteAllowed, -1);
  EXPECT_EQ(T_Object[sub.object].VEntry, 0);
  EXPECT_EQ(T_Signal[partClone].VEntry, 0);
  EXPECT_NE(T_Signal[outsideSignal].VEntry, 0);
}

TEST_F(ObjectDeleteTest, NonPortCloneOfInnerSignalGoesAlongUnlessProtected) {
  const Placed sub = placeSubModule(false);
  std::int32_t inner = 0;
  inside(sub, [&] {
    const Placed a = place("K-NOT");
    inner = connect(a.object, 1, 0, 0, "IA");
  });
  const std::int32_t clone = newSignal("CL");
  newLine(clone, "V", 0, 1, "V", 0, 1);
  T_Signal[clone].locCloneSig = inner;
  // A clone of an inner signal would simply go along; the port type is what protects it. Code 1.3
  // in the message stands for this whole-clone case, while the part clone above gave 1.5.
  T_Signal[clone].PortTip = 1;

  deleteObject(sub);
  EXPECT_EQ(globObjectDeleteAllowed, 0);
  EXPECT_NE(globLogEdit.find("(Message=310:1.3)"), std::string::npos) << globLogEdit;
  EXPECT_NE(globLogEdit.find("(Master_Signal='CL', idx=" + std::to_string(clone) + ") - "),
            std::string::npos);

  // With the port type taken away the same deletion succeeds, which shows that the refusal before
  // it left the sub-module intact.
  T_Signal[clone].PortTip = 0;
  deleteObject(sub);
  EXPECT_EQ(globObjectDeleteAllowed, -1);
  EXPECT_EQ(T_Signal[clone].VEntry, 0);
}

// A Port Module's masters are the inner signals of the ports its lines start at; an outside
// clone of one goes with it unless the signal checks protect it.
TEST_F(ObjectDeleteTest, PortModuleOutputCloneGoesAlongUnlessProtected) {
  const Placed sub = placeSubModule(true);
  std::int32_t portSignal = 0;
  inside(sub, [&] {
    const Placed a = place("K-NOT");
    portSignal = connect(a.object, 1, 0, 0, "P");
  });
  const std::int32_t outsideSignal = newSignal("OUT");
  T_Signal[outsideSignal].locCloneSig = portSignal;
  // At a Port Module the start position of a line holds the index of the inner signal, not a
  // connector number. That index leads from the outside line to the master of the clone.
  const std::int32_t outsideLine = newLine(outsideSignal, "O", sub.object, portSignal, "V", 0, 1);
  T_Signal[outsideSignal].PortTip = 2;

  deleteObject(sub);
  EXPECT_EQ(globObjectDeleteAllowed, 0);
  EXPECT_NE(globLogEdit.find(logged("At least ONE signal from output port is protected against "
                                    "deleting.\r\n(Master_Signal='OUT', idx=" +
                                    std::to_string(outsideSignal) + ") - ")),
            std::string::npos)
      << globLogEdit;
  EXPECT_NE(globLogEdit.find("(Message=310:1.1)"), std::string::npos);

  T_Signal[outsideSignal].PortTip = 0;
  deleteObject(sub);
  EXPECT_EQ(globObjectDeleteAllowed, -1);
  EXPECT_EQ(T_Signal[outsideSignal].VEntry, 0);
  EXPECT_EQ(T_Line[outsideLine].VEntry, 0);
  // The inner port signal goes as well as its outside clone, so neither side is left with half of
  // the pair.
  EXPECT_EQ(T_Signal[portSignal].VEntry, 0);
}

TEST_F(ObjectDeleteTest, PortModuleWithUndefinedInPortSignalIsRefusedFirst) {
  const Placed sub = placeSubModule(true);
  const Placed hidden = place("Sp-TriStateUP2011");
  const std::int32_t undefined = connect(hidden.object, 1, 0, 0, "U");
  const std::int32_t undefinedLine = T_Line_LastIDX;
  // connect() left this end free. It is turned by hand into an end at the Port Module, so the
  // signal counts as one of the module's inputs.
  T_Line[undefinedLine].Tip_do = "O";
  T_Line[undefinedLine].OLV_do = sub.object;

  deleteObject(sub);

  EXPECT_EQ(globObjectDeleteAllowed, 0);
  EXPECT_NE(T_Object[sub.object].VEntry, 0);
  EXPECT_NE(
      globLogEdit.find(logged("The Port Module has at least one connected Undefined signal as In "
                              "Port.\r\nIt is mandatory to delete such signal before deleting "
                              "Port Module object.\r\nOperation is canceled. (Message=310:0.3)")),
      std::string::npos)
      << globLogEdit;
  EXPECT_NE(T_Signal[undefined].VEntry, 0);
}

TEST_F(ObjectDeleteTest, PortModuleTakesItsPortRecordAndPortRowsAlong) {
  const Placed keep = placeSubModule(true, "Keep");
  const Placed sub = placeSubModule(true, "Gone");
  // The record of `keep` is made first, so it is portRecord - 1 below and must survive.
  ASSERT_TRUE(T_SpSM_Insert(keep.placement, 1, 0, 1, "k", "0", "0"));
  ASSERT_TRUE(T_SpSM_Insert(sub.placement, 1, 1, 1, "a,b", "0,0", "00"));
  const std::int32_t portRecord = T_SpSM_LastIDX;
  // The rows are written directly, with the count raised along with them. Row 1 belongs to `keep`
  // and rows 2 and 3 to `sub`, with label numbers 21, 22 and 23.
  for (std::int16_t row = 1; row <= 3; ++row) {
    Tp_SpSMC_cur = row;
    Tp_SpSMC[row].VEntry = -1;
    Tp_SpSMC[row].SpSM = static_cast<std::int16_t>(row == 1 ? portRecord - 1 : portRecord);
    Tp_SpSMC[row].ScrObj = row == 1 ? keep.placement : sub.placement;
    Tp_SpSMC[row].IDXlblSpSMConn = static_cast<std::int16_t>(20 + row);
  }

  deleteObject(sub);

  EXPECT_EQ(T_SpSM[portRecord].VEntry, 0);
  EXPECT_NE(T_SpSM[portRecord - 1].VEntry, 0);
  EXPECT_EQ(unloadedOf("lblSpSMConn"), (std::vector<std::int32_t>{22, 23}));
  EXPECT_EQ(unloadedOf("shpSpSMConn"), (std::vector<std::int32_t>{22, 23}));
  // Rows 2 and 3 are dropped and the row of `keep` stays in place with label 21.
  EXPECT_EQ(Tp_SpSMC_cur, 1);
  EXPECT_EQ(Tp_SpSMC[1].IDXlblSpSMConn, 21);
}

// ---------------------------------------------------------------------------------------------
// Memories and hidden internal clones.

TEST_F(ObjectDeleteTest, SharedMemoryRecordGoesWithItsLastLane) {
  const Placed first = place("Sp-Memory");
  const Placed second = place("Sp-Memory");
  // The two 8-bit memory objects share the first record; the second one's own record is gone.
  T_SpMemory[1].DATAlines = 8;
  // The list has one slot for each lane, and slots times DATAlines make 16: two slots at 8 lines,
  // four at 4 and eight at 2.
  T_SpMemory[1].slogID_T_Obj = std::to_string(first.object) + "," + std::to_string(second.object);
  T_SpMemory_Delete(2);

  deleteObject(first);
  // The slot is set to 0 and not removed, so the second object keeps its position, which tells its
  // lane. The record goes when the last slot turns 0.
  EXPECT_EQ(T_SpMemory[1].slogID_T_Obj, "0," + std::to_string(second.object));
  EXPECT_NE(T_SpMemory[1].VEntry, 0);

  deleteObject(second);
  EXPECT_EQ(T_SpMemory[1].slogID_T_Obj, "0,0");
  EXPECT_EQ(T_SpMemory[1].VEntry, 0);
}

TEST_F(ObjectDeleteTest, NarrowRecordStaysWhileAnyLaneIsUsed) {
  const Placed memory = place("Sp-Memory");
  const std::string id = std::to_string(memory.object);
  T_SpMemory[1].DATAlines = 2;
  T_SpMemory[1].slogID_T_Obj = "0,0,0," + id + ",0,0,0,0";

  // The memory step is called on its own, so the object stays live and the same id can be used
  // again in the second half.
  BazaPodataka_Object_Delete_DelSpSubMemory(memory.object);
  EXPECT_EQ(T_SpMemory[1].slogID_T_Obj, "0,0,0,0,0,0,0,0");
  EXPECT_EQ(T_SpMemory[1].VEntry, 0);

  // The freed record is brought back by setting VEntry to -1, the value of a live row, and is then
  // given a new width and list.
  T_SpMemory[1].VEntry = -1;
  T_SpMemory[1].DATAlines = 4;
  // No object 9 is placed; a slot that is not 0 is enough to keep the record.
  T_SpMemory[1].slogID_T_Obj = id + ",0,0,9";
  BazaPodataka_Object_Delete_DelSpSubMemory(memory.object);
  EXPECT_EQ(T_SpMemory[1].slogID_T_Obj, "0,0,0,9");
  EXPECT_NE(T_SpMemory[1].VEntry, 0);
}

TEST_F(ObjectDeleteTest, WideMemoryGoesAtOnceAndAnUnlistedObjectChangesNothing) {
  const Placed memory = place("Sp-Memory");
  const Placed other = place("Sp-Memory");

  // No record lists object 77, so the search ends without a match and both records stay.
  BazaPodataka_Object_Delete_DelSpSubMemory(77);
  EXPECT_EQ(T_SpMemory.live(), 2);

  deleteObject(memory);
  // A record as placed lists its object alone, without commas, so there is no other lane to wait
  // for and it is freed at once.
  EXPECT_EQ(T_SpMemory[1].VEntry, 0);
  EXPECT_NE(T_SpMemory[2].VEntry, 0);
  EXPECT_EQ(T_SpMemory[2].slogID_T_Obj, std::to_string(other.object));
}

TEST_F(ObjectDeleteTest, HiddenInternalClonesOfABusGoButNotThoseWithALine) {
  const std::int32_t bus = newSignal("B", -1, -1, -1);
  const std::int32_t member = newSignal("M", -1, -1, bus);
  auto implicitClone = [](const std::string& name, std::int32_t master, std::int32_t kind,
                          std::int32_t linkLine) {
    const std::int32_t s = newSignal(name, -1, -1, kind);
    // Three fields decide here: "I" marks an implicit clone, locCloneSig names its master, and
    // LinkLineIDX holds its line, with -1 for none.
    T_Signal[s].ImplicitClone = "I";
    T_Signal[s].locCloneSig = master;
    T_Signal[s].LinkLineIDX = linkLine;
    return s;
  };
  // This one has no master; it is reached because its kind names the BUS.
  const std::int32_t hiddenMember = implicitClone("HM", 0, bus, -1);
  // This one is no member of the BUS itself; it is reached through its master, which is.
  const std::int32_t hiddenClone = implicitClone("HC", member, 0, -1);
  const std::int32_t boundClone = implicitClone("BC", member, 0, 3);
  const std::int32_t plainMember = newSignal("PM", -1, -1, bus);

  Taster_Delete_UnVisibleIntlCln(bus);

  EXPECT_EQ(T_Signal[hiddenMember].VEntry, 0);
  EXPECT_EQ(T_Signal[hiddenClone].VEntry, 0);
  EXPECT_NE(T_Signal[boundClone].VEntry, 0);
  // It belongs to the BUS like the hidden member but lacks the "I" mark, so membership alone is
  // not enough to be deleted.
  EXPECT_NE(T_Signal[plainMember].VEntry, 0);
  EXPECT_NE(T_Signal[member].VEntry, 0);
  EXPECT_NE(T_Signal[bus].VEntry, 0);
}

}  // namespace
}  // namespace kel
