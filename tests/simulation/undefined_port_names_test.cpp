// Tests of the hidden structures of undefined IN ports found from the records (identification,
// census, census lookup, line classification) and of the names and inversion marks that follow
// their sources: the port-state call with its chains, the transfer over all signals, the
// transfer across screen levels, and the guards against looping links of a damaged file.
#include "simulation/undefined_port_names.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/recording_services.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "platform/services.h"
#include "tests/common/fresh_state.h"
#include "tests/common/param_names.h"

namespace kel {
namespace {

// Appends a record in use to a table and returns its index.
template <class Table, class Record>
std::int32_t append(Table& table, Record record) {
  // Marks the row as in use; a deleted row has 0 here. The record is a by-value copy, so a caller
  // can change its own record and append it again, as the line classification test does with its
  // segment.
  record.VEntry = -1;
  const std::int32_t index = static_cast<std::int32_t>(table.cur) + 1;
  // Rows count from 1, so index 0 is free to mean "none" in the links. The cast goes to the type
  // of cur itself, since the tables need not share one counter type.
  table.cur = static_cast<decltype(table.cur)>(index);
  table[index] = std::move(record);
  return index;
}

// Small designs written straight into the tables: signals, objects with their connector links
// and placements, screens, lines.
class Design {
 public:
  // The main module with its screen 1.
  static void start() {
    // Relies on empty tables: the module and the screen must both land at index 1, because
    // addScreen and object write module 1 and object and line write screen 1 as constants.
    ModuleRecord main;
    main.Naziv = "Main";
    append(T_Module, main);
    addScreen(0);
  }

  static std::int16_t addScreen(std::int16_t parent) {
    ScreenRecord screen;
    screen.ID_T_Scr = parent;
    screen.ID_T_Module = 1;
    // No test expects a depth of 7, so a depth that was not computed anew shows up as a failure.
    screen.Nivo = 7;  // rewritten by the screen depths
    return static_cast<std::int16_t>(append(T_Screen, screen));
  }

  // The short and the long name differ ("IN" and "IN-long"), so a check can tell whether both were
  // carried over. master is the signal this one is a clone of, 0 for none; notSign is the
  // inversion mark; the tests pass a tip of -1 for the signals they link as buses.
  static std::int32_t signal(const std::string& name, std::int32_t master = 0,
                             std::uint8_t notSign = 0, std::int32_t tip = 0) {
    SignalRecord s;
    s.SNaziv = name;
    s.Naziv = name + "-long";
    s.locCloneSig = master;
    s.SigNotSign = notSign;
    s.TipSignala = tip;
    return append(T_Signal, s);
  }

  // An object of `type` with connectors 1 and 2 carrying `in` and `out`, placed at `left`.
  static std::int32_t object(std::int16_t type, std::int32_t in, std::int32_t out,
                             std::int32_t left = kUP2011HiddenLeft,
                             const std::string& notSign = "00") {
    ObjectRecord o;
    o.ID_T_TObj = type;
    o.ID_T_Module = 1;
    o.Desc = type == kTypeUndefPortTriState ? "UP2011" : "";
    o.ObjNotSign = notSign;
    // The object goes in before its links, because each link row stores the object's index; the
    // two link indices are then written back into the stored row. A signal of 0 still gets a link
    // row, which is how the tests make a structure without an IN-port signal.
    const std::int32_t index = append(T_Object, o);
    T_Object[index].ID_Ti_ObjSig_UL_od = link(index, 1, in);
    T_Object[index].ID_Ti_ObjSig_IZL_od = link(index, 2, out);
    ScrObjRecord placement;
    placement.ID_T_Scr = 1;
    placement.ID_T_Obj = index;
    // The position decides whether the object counts as hidden: the default kUP2011HiddenLeft
    // makes a structure that the identification finds, another value such as 300 one that it does
    // not.
    placement.Left = left;
    placement.Top = left;
    // The offset keeps the image index apart from the object index: object 1 gets 41, so a mix-up
    // of the two fields fails the checks.
    placement.ImageIDX = static_cast<std::int16_t>(index + 40);
    append(Ti_ScrObj, placement);
    return index;
  }
  // Connector 1 carries the IN-port signal and connector 2 the port signal. Mind the order of the
  // last two arguments: marks come before left here, but after it in object.
  static std::int32_t structure(std::int32_t in, std::int32_t out, const std::string& marks = "00",
                                std::int32_t left = kUP2011HiddenLeft) {
    return object(kTypeUndefPortTriState, in, out, left, marks);
  }

  static std::int32_t link(std::int32_t object, std::int16_t connector, std::int32_t signal) {
    ObjSigRecord l;
    l.ID_T_Obj = object;
    l.ID_T_Conn = connector;
    l.ID_T_Signal = signal;
    return append(Ti_ObjSig, l);
  }

  // A line of `signal` from a free point to `object` ("O" end), or free at both ends.
  static std::int32_t line(std::int32_t signal, std::int32_t object = 0) {
    LineRecord l;
    l.Tip_od = "V";
    l.Tip_do = object > 0 ? "O" : "V";
    l.OLV_do = object;
    l.ID_T_Sig = signal;
    l.ID_T_Scr = 1;
    return append(T_Line, l);
  }

  // A starting output state of "1" makes the submodule a port module; lines ending at such a
  // module have a count of their own in the line classification.
  static std::int32_t subModule(bool portModule) {
    ObjectRecord o;
    o.ID_T_TObj = kTypeSubModule;
    o.Stanje_Out_ps = portModule ? "1" : "";
    return append(T_Object, o);
  }
};

class UndefinedPortNames : public kel::testing::FreshState {
 protected:
  // The record tables and the globUP2011 values are global and outlive a test, so both are cleared
  // before the main module and its screen go in at index 1.
  void SetUp() override {
    FreshState::SetUp();
    resetRecordTables();
    resetUndefinedPortValues();
    Design::start();
  }
  void TearDown() override {
    resetRecordTables();
    FreshState::TearDown();
  }
  // Joins both names and the inversion mark, for example "IN/IN-long/0", so that one comparison
  // covers all three and a failure prints them together.
  static std::string names(std::int32_t s) {
    return T_Signal[s].SNaziv + "/" + T_Signal[s].Naziv + "/" +
           std::to_string(T_Signal[s].SigNotSign);
  }

  testing::RecordingServices services;
};

// ---------------------------------------------------------------------------------------------
// Identification and census.

TEST_F(UndefinedPortNames, IdentificationFindsAStructureFromEitherSignalButNotTheOtherWay) {
  const std::int32_t in = Design::signal("IN");
  const std::int32_t port = Design::signal("PORT");
  const std::int32_t t = Design::structure(in, port);

  // The first argument is looked up as an IN-port signal, the second as a port signal, and 0
  // leaves that side out. With both 0 nothing is found: the flag is 0 and the object -1. A hit
  // sets the flag to -1, so -1 means success in the one and none in the other.
  UndefPort2011_Identification(0, 0);
  EXPECT_EQ(globUP2011_Found, 0);
  EXPECT_EQ(globUP2011_Object, -1);

  UndefPort2011_Identification(in, 0);
  EXPECT_EQ(globUP2011_Found, -1);
  EXPECT_EQ(globUP2011_Object, t);
  EXPECT_EQ(globUP2011_InSignal, in);
  EXPECT_EQ(globUP2011_OutSignal, port);
  EXPECT_EQ(globUP2011_ScrObj, 1);
  EXPECT_EQ(globUP2011_ImageIDX, t + 40);

  // Each signal is now given on the wrong side first and must miss. The last call, with the port
  // signal on its own side, leads back to the same IN-port signal.
  UndefPort2011_Identification(0, in);
  EXPECT_EQ(globUP2011_Found, 0);
  UndefPort2011_Identification(port, 0);
  EXPECT_EQ(globUP2011_Found, 0);
  UndefPort2011_Identification(0, port);
  EXPECT_EQ(globUP2011_Found, -1);
  EXPECT_EQ(globUP2011_InSignal, in);
}

TEST_F(UndefinedPortNames, AnotherObjectOnTheSignalEarlierInLinkOrderDoesNotHideTheStructure) {
  const std::int32_t in = Design::signal("IN");
  const std::int32_t port = Design::signal("PORT");
  const std::int32_t other = Design::signal("OTHER");
  Design::object(kTypeSubModule + 20, port, other, 100);  // a gate fed by the port signal
  Design::object(kTypeSubModule + 20, in, other, 100);    // and one fed by the IN-port signal
  // The structure's links are appended after those of both gates. A search that stopped at the
  // first link carrying the signal would meet a gate and report nothing.
  const std::int32_t t = Design::structure(in, port);
  UndefPort2011_Identification(0, port);
  EXPECT_EQ(globUP2011_Object, t);
  EXPECT_EQ(globUP2011_Found, -1);
  UndefPort2011_Identification(in, 0);
  EXPECT_EQ(globUP2011_Found, -1);
}

TEST_F(UndefinedPortNames, ShownTypeNineObjectIsCountedByTheCensusButNeverIdentified) {
  const std::int32_t in = Design::signal("IN");
  const std::int32_t port = Design::signal("PORT");
  // The left position of 300 is all that sets this object apart from the structure in the first
  // test, so the two misses below come from the position alone. The census does not look at the
  // position and lists the object.
  const std::int32_t t = Design::structure(in, port, "00", 300);
  UndefPort2011_Identification(in, 0);
  EXPECT_EQ(globUP2011_Found, 0);
  UndefPort2011_Identification(0, port);
  EXPECT_EQ(globUP2011_Found, 0);

  UndefPort2011_Popis_Identification();
  // The census is read in two ways: its rows are indexed by object, while InputOf and OutputOf are
  // indexed by signal and give the object, 0 for none.
  const UP2011CensusRow& row = globUP2011_Census[static_cast<std::size_t>(t)];
  EXPECT_EQ(row.Object, t);
  EXPECT_EQ(row.In, in);
  EXPECT_EQ(row.Out, port);
  EXPECT_EQ(row.ScrObj, 1);
  EXPECT_EQ(row.ImageIDX, t + 40);
  EXPECT_EQ(globUP2011_InputOf[static_cast<std::size_t>(in)], t);
  EXPECT_EQ(globUP2011_OutputOf[static_cast<std::size_t>(port)], t);

  // The census lookup takes a signal as a port signal.
  UndefPort2011_Popis_Identification_TransferIntoGlobValuesUP2011(port);
  EXPECT_EQ(globUP2011_Found, -1);
  EXPECT_EQ(globUP2011_Object, t);
  EXPECT_EQ(globUP2011_InSignal, in);
  UndefPort2011_Popis_Identification_TransferIntoGlobValuesUP2011(in);
  EXPECT_EQ(globUP2011_Found, 0);
  EXPECT_EQ(globUP2011_Object, -1);
}

TEST_F(UndefinedPortNames, CensusForgetsWhatWasDeletedSinceTheLastOne) {
  const std::int32_t in = Design::signal("IN");
  const std::int32_t port = Design::signal("PORT");
  const std::int32_t gone = Design::structure(in, port);
  // C++ leaves open which of the two signals is made first, so the test uses only the index of the
  // structure.
  const std::int32_t kept = Design::structure(Design::signal("IN2"), Design::signal("PORT2"));
  UndefPort2011_Popis_Identification();
  // Deletes the structure by hand, its object row and both link rows. The two signals stay in use,
  // so their InputOf and OutputOf entries become 0 only if the second census clears what the first
  // one wrote.
  T_Object[gone].VEntry = 0;
  Ti_ObjSig[T_Object[gone].ID_Ti_ObjSig_UL_od].VEntry = 0;
  Ti_ObjSig[T_Object[gone].ID_Ti_ObjSig_IZL_od].VEntry = 0;
  UndefPort2011_Popis_Identification();
  EXPECT_EQ(globUP2011_Census[static_cast<std::size_t>(gone)].Object, 0);
  EXPECT_EQ(globUP2011_Census[static_cast<std::size_t>(gone)].In, 0);
  EXPECT_EQ(globUP2011_InputOf[static_cast<std::size_t>(in)], 0);
  EXPECT_EQ(globUP2011_OutputOf[static_cast<std::size_t>(port)], 0);
  EXPECT_EQ(globUP2011_Census[static_cast<std::size_t>(kept)].Object, kept);
}

TEST_F(UndefinedPortNames, LineClassificationCountsOnlyForAStructuresPortSignal) {
  const std::int32_t in = Design::signal("IN");
  const std::int32_t port = Design::signal("PORT");
  Design::structure(in, port);
  const std::int32_t portModule = Design::subModule(true);
  const std::int32_t plain = Design::subModule(false);
  // Three lines carry the port signal: one to a port module, one to a plain submodule and one free
  // at both ends. That gives the expected counts of 3 and 1. The line on the IN-port signal also
  // ends at the port module, but must not be counted.
  const std::int32_t atPortModule = Design::line(port, portModule);
  Design::line(port, plain);
  Design::line(port);
  const std::int32_t inLine = Design::line(in, portModule);
  LineScrRecord segment;
  segment.Line = inLine;
  // The classification is given a row of Tp_LineScr, not a line; the row's Line field leads to the
  // T_Line row and so to the signal.
  const std::int32_t inRow = append(Tp_LineScr, segment);
  segment.Line = atPortModule;
  const std::int32_t portRow = append(Tp_LineScr, segment);

  // Values that no count here can reach. Finding 77 again after the first call shows that a line
  // outside a port signal leaves both counters untouched instead of setting them to 0.
  globUP2011_LineCount = 77;
  globUP2011_PortModuleLineCount = 77;
  UndefPort2011_LineIdentification(inRow);
  EXPECT_EQ(globUP2011_LineResult, -1);
  EXPECT_EQ(globUP2011_LineCount, 77);
  EXPECT_EQ(globUP2011_PortModuleLineCount, 77);

  UndefPort2011_LineIdentification(portRow);
  EXPECT_EQ(globUP2011_LineResult, atPortModule);
  EXPECT_EQ(globUP2011_LineCount, 3);
  EXPECT_EQ(globUP2011_PortModuleLineCount, 1);

  // Row 0 stands for no segment and gives the same -1 as a line that does not qualify.
  UndefPort2011_LineIdentification(0);
  EXPECT_EQ(globUP2011_LineResult, -1);
}

// ---------------------------------------------------------------------------------------------
// The port-state call, the transfers: a table of small designs.

struct TransferCase {
  // Becomes part of the test's name, so it describes the expected behavior.
  const char* name;
  // Builds the design and returns the signals and objects the check looks at (by position).
  std::function<std::vector<std::int32_t>()> build;
  // Runs the call under test. It gets the vector that build returned, as check does after it, so
  // the order chosen in build fixes what d[0], d[1] and so on mean in that row.
  std::function<void(const std::vector<std::int32_t>&)> act;
  std::function<void(const std::vector<std::int32_t>&)> check;
};

// The same text as the fixture's names(), kept as a free function because the lambdas of the table
// lie outside the fixture and cannot reach its protected member.
std::string namesOf(std::int32_t s) {
  return T_Signal[s].SNaziv + "/" + T_Signal[s].Naziv + "/" +
         std::to_string(T_Signal[s].SigNotSign);
}

// The array is set up before any test runs, but its lambdas run inside the test body, after the
// fixture has cleared the tables. A row must therefore touch the tables only within its lambdas.
const TransferCase kTransferCases[] = {
    {"OneStructurePortStateGivesItsPortSignalTheInPortNames",
     [] {
       const std::int32_t in = Design::signal("IN", 0, 1);
       const std::int32_t port = Design::signal("PORT");
       return std::vector<std::int32_t>{in, port, Design::structure(in, port, "10")};
     },
     [](const std::vector<std::int32_t>& d) {
       UndefPort2011_Taster_AddRemoveNotSign_PortZauzet(d[0], 1, 0);
     },
     [](const std::vector<std::int32_t>& d) {
       EXPECT_EQ(namesOf(d[1]), "IN/IN-long/0");  // names only, not the mark
       EXPECT_EQ(T_Object[d[2]].ObjNotSign, "10");
     }},
    {"OneStructurePortStateOnItsPortSignalChangesNothing",
     [] {
       const std::int32_t in = Design::signal("IN");
       const std::int32_t port = Design::signal("PORT");
       return std::vector<std::int32_t>{in, port, Design::structure(in, port)};
     },
     [](const std::vector<std::int32_t>& d) {
       // The call takes its signal as an IN-port signal, so a port signal matches no structure and
       // the names stay.
       UndefPort2011_Taster_AddRemoveNotSign_PortZauzet(d[1], 0, 0);
     },
     [](const std::vector<std::int32_t>& d) {
       EXPECT_EQ(globUP2011_Found, 0);
       EXPECT_EQ(namesOf(d[1]), "PORT/PORT-long/0");
     }},
    {"FedStructureTakesTheTopsMarksAndKeepsItsPortNames",
     [] {
       const std::int32_t in2 = Design::signal("IN2");
       const std::int32_t port2 = Design::signal("PORT2");
       // IN1 is a clone of PORT2, so the second structure feeds the first and is the top of the
       // chain.
       const std::int32_t in1 = Design::signal("IN1", port2);
       const std::int32_t port1 = Design::signal("PORT1");
       const std::int32_t t1 = Design::structure(in1, port1, "00");
       const std::int32_t t2 = Design::structure(in2, port2, "11");
       return std::vector<std::int32_t>{in1, port1, t1, port2, t2};
     },
     [](const std::vector<std::int32_t>& d) {
       UndefPort2011_Taster_AddRemoveNotSign_PortZauzet(d[0], 1, 0);
     },
     [](const std::vector<std::int32_t>& d) {
       const std::vector<UP2011ChainRow> rows = fn_UndefPort2011_Chains();
       ASSERT_EQ(rows.size(), 2u);
       EXPECT_EQ(rows[0].Obj, d[2]);
       EXPECT_EQ(rows[0].Src, d[3]);
       EXPECT_EQ(rows[0].SrcObj, d[4]);
       // A source of 0 means that no structure feeds this one, which ends the chain. The first
       // structure thus takes "11" from the second, and PORT1 keeps its own names, unlike the port
       // signal of a structure that nothing feeds.
       EXPECT_EQ(rows[1].Src, 0);
       EXPECT_EQ(T_Object[d[2]].ObjNotSign, "11");
       EXPECT_EQ(namesOf(d[1]), "PORT1/PORT1-long/0");
     }},
    {"ChainOfThreeStructuresTakesTheMarksOfTheTop",
     [] {
       const std::int32_t in3 = Design::signal("IN3");
       const std::int32_t port3 = Design::signal("PORT3");
       // The clone links run IN1 to PORT2 and IN2 to PORT3, so the third structure is the top. The
       // second starts with "00" like the first, so copying from the nearest feeder alone would
       // change nothing; "01" at both shows that the walk went to the top.
       const std::int32_t in2 = Design::signal("IN2", port3);
       const std::int32_t port2 = Design::signal("PORT2");
       const std::int32_t in1 = Design::signal("IN1", port2);
       const std::int32_t port1 = Design::signal("PORT1");
       const std::int32_t t1 = Design::structure(in1, port1, "00");
       const std::int32_t t2 = Design::structure(in2, port2, "00");
       const std::int32_t t3 = Design::structure(in3, port3, "01");
       return std::vector<std::int32_t>{in1, t1, t2, t3};
     },
     [](const std::vector<std::int32_t>& d) {
       // This row takes the census itself and passes -1 as the last argument; the other port-state
       // calls pass 0 and take none beforehand.
       UndefPort2011_Popis_Identification();
       UndefPort2011_Taster_AddRemoveNotSign_PortZauzet(d[0], 0, -1);
     },
     [](const std::vector<std::int32_t>& d) {
       EXPECT_EQ(T_Object[d[1]].ObjNotSign, "01");
       EXPECT_EQ(T_Object[d[2]].ObjNotSign, "01");
     }},
    {"TransferWithoutClonesOrStructuresChangesOnlyLinkedBusMarks",
     [] {
       const std::int32_t a = Design::signal("A", 0, 1);
       const std::int32_t b = Design::signal("B");
       const std::int32_t root = Design::signal("ROOT", 0, 1, -1);
       const std::int32_t inner = Design::signal("INNER", 0, 0, -1);
       // The bus link goes through a line: LinkLineIDX names a T_Line row, and the signal of that
       // row is ROOT. INNER gets the mark 1 from there and keeps its names.
       T_Signal[inner].LinkLineIDX = Design::line(root);
       return std::vector<std::int32_t>{a, b, root, inner};
     },
     [](const std::vector<std::int32_t>&) { Taster_TransferSigNotSign_ALL(); },
     [](const std::vector<std::int32_t>& d) {
       EXPECT_EQ(namesOf(d[0]), "A/A-long/1");
       EXPECT_EQ(namesOf(d[1]), "B/B-long/0");
       EXPECT_EQ(namesOf(d[3]), "INNER/INNER-long/1");
     }},
    {"ChainOfThreeClonesShowsTheFirstsNamesAndBar",
     [] {
       // Index order against the links, so that the walk needs several passes.
       const std::int32_t third = Design::signal("C3");
       const std::int32_t second = Design::signal("C2");
       const std::int32_t first = Design::signal("FIRST", 0, 1);
       // The links are set afterwards because the masters have higher indices. A single pass in
       // index order would reach C3 while C2 still had its own name, and leave C3 named "C2"
       // instead of "FIRST".
       T_Signal[third].locCloneSig = second;
       T_Signal[second].locCloneSig = first;
       return std::vector<std::int32_t>{first, second, third};
     },
     [](const std::vector<std::int32_t>&) { Taster_TransferSigNotSign_ALL(); },
     [](const std::vector<std::int32_t>& d) {
       for (std::int32_t s : d) EXPECT_EQ(namesOf(s), "FIRST/FIRST-long/1");
     }},
    {"CloneOfAPortSignalFollowsThroughTheStructureToItsSource",
     [] {
       const std::int32_t source = Design::signal("SRC", 0, 1);
       const std::int32_t in = Design::signal("IN", source);
       const std::int32_t port = Design::signal("PORT");
       // This clone pulls the transfer through the structure: from INNER to PORT, across to IN,
       // and on to SRC. PORT lies on that path, so it ends up with the mark as well as the names.
       const std::int32_t inner = Design::signal("INNER", port);
       Design::structure(in, port);
       return std::vector<std::int32_t>{in, port, inner};
     },
     [](const std::vector<std::int32_t>&) { Taster_TransferSigNotSign_ALL(); },
     [](const std::vector<std::int32_t>& d) {
       for (std::int32_t s : d) EXPECT_EQ(namesOf(s), "SRC/SRC-long/1");
     }},
    {"PortSignalThatNoCloneReachesTakesItsInPortNamesButNotItsMark",
     [] {
       // The design of the row before without the clone INNER. IN is still a clone of SRC and gets
       // names and mark, but PORT now lies on no clone's path and keeps its mark of 0.
       const std::int32_t source = Design::signal("SRC", 0, 1);
       const std::int32_t in = Design::signal("IN", source);
       const std::int32_t port = Design::signal("PORT");
       Design::structure(in, port);
       return std::vector<std::int32_t>{in, port};
     },
     [](const std::vector<std::int32_t>&) { Taster_TransferSigNotSign_ALL(); },
     [](const std::vector<std::int32_t>& d) {
       EXPECT_EQ(namesOf(d[0]), "SRC/SRC-long/1");
       EXPECT_EQ(namesOf(d[1]), "SRC/SRC-long/0");  // as a screen change names it
     }},
    {"StructureWithoutInPortSignalEndsTheChainAtItsPortSignal",
     [] {
       const std::int32_t port = Design::signal("PORT", 0, 1);
       const std::int32_t inner = Design::signal("INNER", port);
       // With 0 in place of the IN-port signal there is nothing to cross over to, so PORT counts
       // as the source and INNER takes its names and its mark of 1.
       Design::structure(0, port);
       return std::vector<std::int32_t>{port, inner};
     },
     [](const std::vector<std::int32_t>&) { Taster_TransferSigNotSign_ALL(); },
     [](const std::vector<std::int32_t>& d) { EXPECT_EQ(namesOf(d[1]), "PORT/PORT-long/1"); }},
    {"ForSigCarriesTheInPortMarkToThePortSignal",
     [] {
       const std::int32_t in = Design::signal("IN", 0, 1);
       const std::int32_t port = Design::signal("PORT");
       Design::structure(in, port);
       return std::vector<std::int32_t>{in, port};
     },
     [](const std::vector<std::int32_t>& d) {
       Taster_TransferSigNotSign_ForSigUlazUndefPortTriState(d[1], -1);  // not an IN-port signal
       // Checked here and not in check, because the next call sets the mark to 1 and would hide a
       // wrong change made by the first call.
       EXPECT_EQ(T_Signal[d[1]].SigNotSign, 0);
       Taster_TransferSigNotSign_ForSigUlazUndefPortTriState(d[0], -1);
     },
     [](const std::vector<std::int32_t>& d) { EXPECT_EQ(namesOf(d[1]), "PORT/PORT-long/1"); }},
};

// The fixture is already a gtest test class, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Transfer : public UndefinedPortNames, public ::testing::WithParamInterface<TransferCase> {};

TEST_P(Transfer, NamesAndMarksFollowTheirSources) {
  const TransferCase& c = GetParam();
  const std::vector<std::int32_t> d = c.build();
  c.act(d);
  c.check(d);
  EXPECT_EQ(services.endCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Designs, Transfer, ::testing::ValuesIn(kTransferCases),
                         [](const ::testing::TestParamInfo<TransferCase>& info) {
                           return kel::testing::caseName(info.index, info.param.name);
                         });

// ---------------------------------------------------------------------------------------------
// Screen levels.

TEST_F(UndefinedPortNames, ScreenLevelsDecideHowFarNamesTravelDownImplicitClones) {
  // Implicit clones against index order: one pass moves names one link.
  auto build = [] {
    // C2 has the lowest index and hangs on C1, which hangs on TOP. In the first pass C2 is reached
    // while C1 still has its own name, so it becomes "C1", and only then does C1 become "TOP". A
    // second pass is needed before C2 shows "TOP".
    const std::int32_t c2 = Design::signal("C2");
    const std::int32_t c1 = Design::signal("C1");
    const std::int32_t top = Design::signal("TOP");
    T_Signal[c2].locCloneSig = c1;
    T_Signal[c2].ImplicitClone = "I";
    T_Signal[c1].locCloneSig = top;
    T_Signal[c1].ImplicitClone = "I";
    return c2;
  };
  const std::int32_t flat = build();
  UndefPort2011_TransferSigNameUlazIzlazUP2011triState();
  EXPECT_EQ(T_Screen[1].Nivo, 1);
  EXPECT_EQ(T_Signal[flat].SNaziv, "C1");  // one pass only

  const std::int16_t second = Design::addScreen(1);
  const std::int16_t third = Design::addScreen(second);
  // A fresh set, because the first one has already moved by one link. With three screen levels
  // there are enough passes for this set to make both steps in one call, and for the first set to
  // make the step it still lacked.
  const std::int32_t deep = build();
  UndefPort2011_TransferSigNameUlazIzlazUP2011triState();
  EXPECT_EQ(T_Screen[third].Nivo, 3);
  EXPECT_EQ(T_Signal[deep].SNaziv, "TOP");
  EXPECT_EQ(T_Signal[flat].SNaziv, "TOP");
}

TEST_F(UndefinedPortNames, ScreenChangeCarriesNamesAcrossStructuresAndLinkedBuses) {
  const std::int32_t in = Design::signal("IN");
  const std::int32_t port = Design::signal("PORT");
  Design::structure(in, port);
  // The same pair of linked buses as in the transfer table, with the opposite outcome: there the
  // mark moved and the names stayed, here the names move and the mark stays.
  const std::int32_t root = Design::signal("ROOT", 0, 1, -1);
  const std::int32_t inner = Design::signal("INNER", 0, 0, -1);
  T_Signal[inner].LinkLineIDX = Design::line(root);
  UndefPort2011_TransferSigNameUlazIzlazUP2011triState();
  EXPECT_EQ(names(port), "IN/IN-long/0");
  EXPECT_EQ(names(inner), "ROOT/ROOT-long/0");  // names, not the mark
}

// ---------------------------------------------------------------------------------------------
// Damaged designs: looping clone links end the transfer with one notice, a structure without an
// IN-port signal ends its chain quietly, a port state other than 0 or 1 ends the program.

struct LoopCase {
  // The build function returns no indices, unlike in TransferCase, since the test looks only at
  // the notice and at the program going on.
  const char* name;
  std::function<void()> build;
  std::function<void()> run;
};

const LoopCase kLoopCases[] = {
    {"CloneLinksInACircle",
     [] {
       const std::int32_t a = Design::signal("A");
       const std::int32_t b = Design::signal("B", a);
       // B was made as a clone of A, and this closes the circle. No signal in it has a master of
       // 0, so a walk to the source would never end by itself.
       T_Signal[a].locCloneSig = b;
     },
     [] { Taster_TransferSigNotSign_ALL(); }},
    {"StructuresFeedingEachOtherInTheTransfer",
     [] {
       const std::int32_t in1 = Design::signal("IN1");
       const std::int32_t port1 = Design::signal("PORT1");
       const std::int32_t in2 = Design::signal("IN2", port1);
       const std::int32_t port2 = Design::signal("PORT2");
       // The clone links alone form no circle: IN2 leads to PORT1 and IN1 to PORT2, and both stop
       // there. The loop closes only across the structures, PORT1 to IN1 to PORT2 to IN2 to PORT1,
       // so the guard has to cover those steps too.
       T_Signal[in1].locCloneSig = port2;
       Design::structure(in1, port1);
       Design::structure(in2, port2);
     },
     [] { Taster_TransferSigNotSign_ALL(); }},
};

class LoopingLinks : public UndefinedPortNames, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(LoopingLinks, EndWithOneNotice) {
  GetParam().build();
  GetParam().run();
  // Exactly one box, although each signal in the loop could run into it again. ASSERT stops the
  // test here, because the next line reads the first box.
  ASSERT_EQ(services.boxes.size(), 1u);
  EXPECT_NE(services.boxes[0].text.find("form a loop"), std::string::npos);
  EXPECT_EQ(services.endCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Damaged, LoopingLinks, ::testing::ValuesIn(kLoopCases),
                         [](const ::testing::TestParamInfo<LoopCase>& info) {
                           return kel::testing::caseName(info.index, info.param.name);
                         });

TEST_F(UndefinedPortNames, StructureWithoutInPortSignalEndsWithoutNotice) {
  const std::int32_t port = Design::signal("PORT");
  const std::int32_t inner = Design::signal("INNER", port);
  const std::int32_t fed = Design::signal("FED", inner);
  // The chain runs from PORT2 over FED and INNER to PORT and stops at this structure, which has no
  // IN-port signal. Both the transfer and the port-state call have to take that as a normal end
  // and not as a loop.
  Design::structure(0, port);
  Design::structure(fed, Design::signal("PORT2"));
  Taster_TransferSigNotSign_ALL();
  UndefPort2011_Taster_AddRemoveNotSign_PortZauzet(fed, 1, 0);
  EXPECT_TRUE(services.boxes.empty());
}

TEST_F(UndefinedPortNames, PortStateOtherThanZeroOrOneEndsTheProgram) {
  const std::int32_t in = Design::signal("IN");
  Design::structure(in, Design::signal("PORT"));
  // The design is a valid single structure, so the state of 5 is the only thing wrong with the
  // call.
  EXPECT_THROW(UndefPort2011_Taster_AddRemoveNotSign_PortZauzet(in, 5, 0), platform::ProgramEnded);
  // The notice has to be shown before the program ends; the recorded box is still readable because
  // the end arrives here as an exception.
  ASSERT_EQ(services.boxes.size(), 1u);
  EXPECT_NE(services.boxes[0].text.find("connecting/disconnecting ports"), std::string::npos);
  EXPECT_NE(services.boxes[0].text.find("10901555"), std::string::npos);
}

}  // namespace
}  // namespace kel
