// Defragmentation of the saved tables: every table closes up to 1..n and every reference follows
// its record (or becomes the value for a removed record); simulation lists only while
// reconfiguration is on, tree keys only in "Edit" mode; a broken reference ends the program.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <sstream>
#include <vector>

#include "core/defragmentation.h"
#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/records.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/window_services.h"
#include "platform/types.h"
#include "recording_services.h"
#include "tests/common/fresh_state.h"

namespace kel {
namespace {

// These are row numbers in T_TypeObj. They hold because buildLibrary inserts the four types in
// this order into emptied tables; a type inserted earlier would shift them.
constexpr std::int16_t kSubModule = 1;
constexpr std::int16_t kGate = 4;  // two inputs, one output (connector 3)

// The tables are global, so they are reset on both sides of a test. The helpers insert through the
// tables' own primitives and return the new index; tests then free records, run
// DefragmentationOfRecords and compare the surviving references with the new positions.
class DefragTest : public ::testing::Test {
 protected:
  void SetUp() override { resetAll(); }
  void TearDown() override { resetAll(); }

  // The tests build their own small library, which the program's reset leaves alone.
  static void resetAll() {
    testing::resetLayerState();
    resetLibraryTables();
  }

  // Types 1 sub-module, 2 and 3 screen ports, 4 a gate; system clock 1 and clock 1.
  static void buildLibrary() {
    // The seventh argument is the type's first connector row, so the types and the connectors
    // below must stay in step: row 1 belongs to type 2, row 2 to type 3 and rows 3 to 5 to the
    // gate. The sub-module has no connectors and passes 0.
    ASSERT_TRUE(T_TypeObj_Insert("", 0, 0, "Sp-SubModule", "", 1, 0, "N", "", ""));
    ASSERT_TRUE(T_TypeObj_Insert("", 0, 1, "Sp-ScreenStartPort", "", 1, 1, "N", "", ""));
    ASSERT_TRUE(T_TypeObj_Insert("", 1, 0, "Sp-ScreenEndPort", "", 2, 2, "N", "", ""));
    ASSERT_TRUE(T_TypeObj_Insert("K", 2, 1, "AND2/1", "", 3, 5, "N", "", ""));
    ASSERT_TRUE(T_Connexion_Insert(2, 1, 1, 0, 0, 1, "Out"));
    ASSERT_TRUE(T_Connexion_Insert(3, 1, 1, 0, 0, 1, "In"));
    ASSERT_TRUE(T_Connexion_Insert(4, 1, 1, 0, 0, 1, "In1"));
    ASSERT_TRUE(T_Connexion_Insert(4, 2, 1, 0, 0, 1, "In2"));
    ASSERT_TRUE(T_Connexion_Insert(4, 3, 1, 0, 0, 1, "Out"));
    // The system clock row is filled by hand, so VEntry must be set to -1 to make it live, before
    // the clock that names system clock 1 is inserted.
    T_SysClock_cur = 1;
    T_SysClock[1].SysClock = 1;
    T_SysClock[1].VEntry = -1;
    ASSERT_TRUE(T_Clock_Insert(1, "Main Clock", 1));
  }

  // A module and its screen under the same index.
  static std::int16_t addModule(const std::string& name, std::int16_t parent = 0) {
    // These helpers use EXPECT because they return a value; an ASSERT can stand only in a function
    // returning void.
    EXPECT_TRUE(T_Module_Insert(name, parent, 1, 0, 0, "", 0, 100, ""));
    const std::int16_t m = T_Module_LastIDX;
    EXPECT_TRUE(T_Screen_Insert(name + " Form", parent, m, 1, 0, 0, 0, 0));
    // Tests use one number for a module and its screen. That holds while both tables are filled
    // and freed in pairs, so a test that deletes a module deletes the screen of the same number
    // too.
    EXPECT_EQ(T_Screen_LastIDX, m);
    return m;
  }

  // An object with one link row per connector of its type.
  static std::int32_t addObject(const std::string& name, std::int16_t module,
                                std::int16_t type = kGate) {
    const TypeObjRecord& t = std::as_const(T_TypeObj)[type];
    // The object is inserted before its links, so their first row is worked out in advance as the
    // next one at the end of the table. On an empty table a gate gets first link 1 and first
    // output link 1 + 2 = 3. This needs a link table without freed rows; a sub-module has no links
    // and stores 0 twice.
    const std::int32_t first = type == kSubModule ? 0 : Ti_ObjSig_cur + 1;
    EXPECT_TRUE(T_Object_Insert(name, module, type, first, first == 0 ? 0 : first + t.nIn, "", "",
                                "", 0, 32767, 0, "", "", -1));
    const std::int32_t o = T_Object_LastIDX;
    if (type != kSubModule) {
      for (std::int16_t c = 1; c <= t.nIn + t.nOut; ++c) {
        EXPECT_TRUE(Ti_ObjectSignal_Insert(o, c, 0));
      }
    }
    return o;
  }

  // A driven signal is tied to connector 3, the gate's output, so a driver should be a gate.
  // Without a driver both the object and the connector are -1. The signal is one bit wide with the
  // value 0.
  static std::int32_t addSignal(const std::string& name, std::int32_t driver = -1) {
    EXPECT_TRUE(T_Signal_Insert(name, name, "", 1, "0", driver,
                                static_cast<std::int16_t>(driver > 0 ? 3 : -1), 0, 0, 0, 0, "", 0,
                                0, 0, "", "", "", 0, 0, 0, -1, ""));
    return T_Signal_LastIDX;
  }

  // With an object the line starts at that object's connector 3 and is of kind O; without one it
  // is of kind V with object 0. The tag ends up in Putanja, which the random test uses as the
  // line's name.
  static std::int32_t addLine(std::int32_t signal, std::int16_t screen, std::int32_t object = 0,
                              const std::string& tag = "") {
    EXPECT_TRUE(T_Line_Insert(object > 0 ? "O" : "V", "V", object, 0, object > 0 ? 3 : 1, 1, signal,
                              0, 0, 0, tag, "", screen, 0));
    return T_Line_LastIDX;
  }

  // Every saved table's bookkeeping and live fields, for comparing two states.
  static std::string dump() {
    // Rows 1 to cur are written whether live or freed, and VEntry is part of the text for several
    // tables, so a record that merely moved or changed state shows up as a difference.
    std::ostringstream out;
    out << T_Clock_cur << ' ' << T_Module_cur << ' ' << T_Screen_cur << ' ' << T_Object_cur << ' '
        << Ti_ObjSig_cur << ' ' << Ti_ScrObj_cur << ' ' << T_Signal_cur << ' ' << T_Line_cur
        << '\n';
    for (int i = 1; i <= T_Object_cur; ++i) {
      const ObjectRecord& r = std::as_const(T_Object)[i];
      out << "O" << i << r.Naziv << ',' << r.ID_T_Module << ',' << r.ID_Ti_ObjSig_UL_od << ','
          << r.Grupa << ',' << r.VEntry << '\n';
    }
    for (int i = 1; i <= Ti_ObjSig_cur; ++i) {
      const ObjSigRecord& r = std::as_const(Ti_ObjSig)[i];
      out << "K" << i << ',' << r.ID_T_Obj << ',' << r.ID_T_Conn << ',' << r.ID_T_Signal << '\n';
    }
    for (int i = 1; i <= T_Signal_cur; ++i) {
      const SignalRecord& r = std::as_const(T_Signal)[i];
      out << "S" << i << r.SNaziv << ',' << r.ID_T_Obj_od << ',' << r.TipSignala << ','
          << r.locCloneSig << ',' << r.PartCloneIDs_T_Sig << ',' << r.PartCloneLines << ','
          << r.LinkLineIDX << ',' << r.VEntry << '\n';
    }
    for (int i = 1; i <= T_Line_cur; ++i) {
      const LineRecord& r = std::as_const(T_Line)[i];
      out << "L" << i << r.Putanja << ',' << r.OLV_od << ',' << r.OLVpoz_od << ',' << r.ID_T_Sig
          << ',' << r.ConnBUS << ',' << r.ID_T_Scr << ',' << r.VEntry << '\n';
    }
    for (int i = 1; i <= Ti_ScrObj_cur; ++i) {
      const ScrObjRecord& r = std::as_const(Ti_ScrObj)[i];
      out << "P" << i << ',' << r.ID_T_Obj << ',' << r.ID_T_Scr << ',' << r.Top << '\n';
    }
    for (int i = 1; i <= T_SpMemory_cur; ++i)
      out << "M" << i << std::as_const(T_SpMemory)[i].slogID_T_Obj << '\n';
    for (int i = 1; i <= T_Module_cur; ++i)
      out << "D" << i << std::as_const(T_Module)[i].NonPortConn << '\n';
    out << Module_ID_show << ',' << Screen_ID_show << ',' << globUndoSignalIDX << ','
        << globUndoLineIDX << '\n';
    return out.str();
  }
};

TEST_F(DefragTest, WithoutFreedRecordsEveryIndexStays) {
  buildLibrary();
  const std::int16_t main = addModule("Main");
  const std::int32_t a = addObject("A", main);
  const std::int32_t s = addSignal("S", a);
  addLine(s, main, a, "p");
  ASSERT_TRUE(Ti_ScrObj_Insert(main, a, 0, 0, 500, 500, 0, 1));
  Module_ID_show = main;
  Screen_ID_show = main;
  // The state is taken after the shown module and screen are set, since the dump ends with them
  // and a run that changed them would be noticed.
  const std::string before = dump();
  DefragmentationOfRecords();
  EXPECT_EQ(dump(), before);
}

TEST_F(DefragTest, SignalsCloseUpAndLinesTriggersAndGraphFollow) {
  buildLibrary();
  const std::int16_t main = addModule("Main");
  addSignal("S1");
  const std::int32_t s2 = addSignal("S2");
  const std::int32_t s3 = addSignal("S3");
  const std::int32_t line = addLine(s3, main);
  T_Line[line].ConnBUS = s2;  // names the signal that goes away
  ASSERT_TRUE(T_Trigg_Insert(s3, 1, "0", ""));
  T_SigGraph_Sig_cur = 2;
  T_SigGraph_SigIDX[1] = s2;
  T_SigGraph_SigIDX[2] = s3;
  T_Signal.release(s2);  // freed without the delete's list clean-up

  // S3 moves from row 3 to row 2, the row S2 had. A reference to S2 left as it was would now
  // silently name S3, which is why ConnBUS must become 0 while ID_T_Sig becomes 2.
  DefragmentationOfRecords();

  EXPECT_EQ(T_Signal_cur, 2);
  EXPECT_EQ(T_Signal_FreeCnt, 0);
  EXPECT_EQ(T_Signal[2].SNaziv, "S3");
  EXPECT_EQ(T_Line[line].ID_T_Sig, 2);
  EXPECT_EQ(T_Line[line].ConnBUS, 0);
  EXPECT_EQ(T_Trigg[1].ID_T_Sig, 2);
  // The graph entry of the removed signal is dropped and the list closes up.
  EXPECT_EQ(T_SigGraph_Sig_cur, 1);
  EXPECT_EQ(T_SigGraph_SigIDX[1], 2);
  EXPECT_EQ(T_SigGraph_SigIDX[2], 0);
}

TEST_F(DefragTest, ClocksModulesScreensAndObjectsRenumberTheirReferences) {
  buildLibrary();
  ASSERT_TRUE(T_Clock_Insert(2, "Spare", 1));
  ASSERT_TRUE(T_Clock_Insert(4, "Fast", 1));
  ASSERT_TRUE(T_TriggClk_Insert(2));
  ASSERT_TRUE(T_TriggClk_Insert(3));
  // Clock 3 moves to 2. The two do-not-stop rows stay in place: the one naming clock 2 gets 0, and
  // the one naming clock 3 gets 2.
  T_Clock.release(2);  // a removed clock still named by a do-not-stop row
  const std::int16_t main = addModule("Main");
  const std::int16_t gone = addModule("Gone", main);
  const std::int16_t sub = addModule("Sub", main);
  T_Module[sub].ID_T_Clock = 3;
  const std::int32_t subObject = addObject("SubObj", main, kSubModule);
  // Grupa of a sub-module's object is a screen reference, so it must follow the screen from 3 to 2
  // like the other screen numbers.
  T_Object[subObject].Grupa = sub;  // the sub-module's own screen
  const std::int32_t dead = addObject("Dead", sub);
  // Dead is object 2 with links 1 to 3 and Gate is object 3 with links 4 to 6. After the run Gate
  // is object 2 with links 1 to 3, so both its number and its link range have to be rewritten.
  const std::int32_t gate = addObject("Gate", sub);
  const std::int32_t out = addSignal("Out", gate);
  const std::int32_t line = addLine(out, sub, gate);
  ASSERT_TRUE(Ti_ScrObj_Insert(sub, gate, 0, 0, 10, 10, 0, 1));
  ASSERT_TRUE(Tp_Image_Insert(Ti_ScrObj_LastIDX));
  ASSERT_TRUE(Tp_ONC_Insert(gate, 1, 0, 0));
  ASSERT_TRUE(
      T_SpMemory_Insert(16, 4, std::to_string(dead) + ",0," + std::to_string(gate), 0, "", ""));
  Module_ID_show = sub;
  Screen_ID_show = sub;
  // Remove module 2 with its screen, and the object "Dead" with its links.
  ASSERT_TRUE(T_Module_Delete(gone));
  ASSERT_TRUE(T_Screen_Delete(gone));
  // Deleting an object leaves its links to the caller, so the first link row is read before the
  // delete and the three rows are freed afterwards. Left in place, they would still name an object
  // that no longer exists.
  const std::int32_t deadLinks = std::as_const(T_Object)[dead].ID_Ti_ObjSig_UL_od;
  ASSERT_TRUE(T_Object_Delete(dead));
  Ti_ObjectSignal_Delete(deadLinks, deadLinks + 2);

  DefragmentationOfRecords();

  EXPECT_EQ(T_Clock_cur, 2);
  EXPECT_EQ(T_TriggClk[1].ID_T_Clock, 0);
  EXPECT_EQ(T_TriggClk[2].ID_T_Clock, 2);
  EXPECT_EQ(T_Module[2].Naziv, "Sub");
  EXPECT_EQ(T_Module[2].ID_T_Clock, 2);
  EXPECT_EQ(T_Screen[2].ID_T_Module, 2);
  EXPECT_EQ(Module_ID_show, 2);
  EXPECT_EQ(Screen_ID_show, 2);
  EXPECT_EQ(T_Object_cur, 2);
  EXPECT_EQ(T_Object[1].Grupa, 2);
  EXPECT_EQ(T_Object[2].Naziv, "Gate");
  EXPECT_EQ(T_Object[2].ID_T_Module, 2);
  EXPECT_EQ(T_Object[2].ID_Ti_ObjSig_UL_od, 1);
  EXPECT_EQ(Ti_ObjSig[3].ID_T_Obj, 2);
  EXPECT_EQ(T_Signal[out].ID_T_Obj_od, 2);
  EXPECT_EQ(T_Line[line].OLV_od, 2);
  EXPECT_EQ(T_Line[line].ID_T_Scr, 2);
  EXPECT_EQ(Ti_ScrObj[1].ID_T_Obj, 2);
  EXPECT_EQ(Ti_ScrObj[1].ID_T_Scr, 2);
  EXPECT_EQ(Tp_ONC[1].Obj, 2);
  // The lane of the removed object becomes a free lane.
  EXPECT_EQ(T_SpMemory[1].slogID_T_Obj, "0,0,2");
}

TEST_F(DefragTest, MemoryObjectListAndNonPortConnectionsFollowTheirRecords) {
  buildLibrary();
  const std::int16_t main = addModule("Main");
  std::vector<std::int32_t> objects;
  for (int i = 1; i <= 7; ++i) objects.push_back(addObject("O" + std::to_string(i), main));
  ASSERT_TRUE(T_SpMemory_Insert(16, 4, "3,0,7", 0, "", ""));
  std::vector<std::int32_t> lines;
  const std::int32_t s = addSignal("S");
  for (int i = 1; i <= 20; ++i) lines.push_back(addLine(s, main));
  // The text is read in threes and the middle number is a line: 17 and 20 are rewritten. The
  // leading 2 and 4 equal the numbers of removed lines and still stay, which shows that they are
  // not taken for lines.
  T_Module[main].NonPortConn = "2,17,300,4,20,150";
  // Objects 1 and 4 go (3 becomes 2, 7 becomes 5); lines 1..5 go (17 becomes 12, 20 becomes 15).
  for (std::int32_t o : {1, 4}) ASSERT_TRUE(T_Object_Delete(o));
  for (std::int32_t l = 1; l <= 5; ++l) ASSERT_TRUE(T_Line_Delete(l));

  DefragmentationOfRecords();

  // The middle lane was 0 before the run and stays 0, so the positions in the list are kept.
  EXPECT_EQ(T_SpMemory[1].slogID_T_Obj, "2,0,5");
  EXPECT_EQ(T_Module[main].NonPortConn, "2,12,300,4,15,150");
}

// Ranges hold two numbers per source, in the order of the sources: with sources 4,9 and ranges
// 1,4,5,8, signal 4 has bits 1 to 4 and signal 9 has bits 5 to 8.
struct CloneCase {
  const char* name;
  const char* sources;     // part-clone sources by signal name position (S1..S9)
  const char* ranges;      // PartCloneLines
  std::vector<int> freed;  // signals removed before the run
  const char* expectSources;
  const char* expectRanges;
  bool undriven;  // the part clone became an undriven one-bit signal
};

class DefragPartCloneTest : public DefragTest, public ::testing::WithParamInterface<CloneCase> {};

// S1 to S9 take rows 1 to 9, so the numbers in the cases match the names, and the part clone is
// row 10. When source 4 goes, its pair 1,4 goes with it; the remaining 5,8 is not shifted down and
// the width stays 8.
TEST_P(DefragPartCloneTest, KeepsTheSourcesThatStayWithTheirBitRanges) {
  const CloneCase& c = GetParam();
  buildLibrary();
  addModule("Main");
  const std::int32_t driver = addObject("Drv", 1);
  for (int i = 1; i <= 9; ++i) addSignal("S" + std::to_string(i));
  const std::int32_t part = addSignal("Part", driver);
  T_Signal[part].Bitova = 8;
  T_Signal[part].PartCloneIDs_T_Sig = c.sources;
  T_Signal[part].PartCloneLines = c.ranges;
  for (int f : c.freed) ASSERT_TRUE(T_Signal_Delete(f));

  DefragmentationOfRecords();

  // The part clone was inserted last and compaction keeps the order, so it is the last row. The
  // name is asserted before its fields are compared.
  const SignalRecord& r = T_Signal[T_Signal_cur];
  ASSERT_EQ(r.SNaziv, "Part");
  EXPECT_EQ(r.PartCloneIDs_T_Sig, c.expectSources);
  EXPECT_EQ(r.PartCloneLines, c.expectRanges);
  EXPECT_EQ(r.Bitova, c.undriven ? 1 : 8);
  // The driver is object 1, which does not move. Losing all sources also cuts the driver: object
  // and connector become -1 and the width falls to 1.
  EXPECT_EQ(r.ID_T_Obj_od, c.undriven ? -1 : 1);
  EXPECT_EQ(r.ID_T_Conn_od, c.undriven ? -1 : 3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DefragPartCloneTest,
    ::testing::Values(
        // Signals 4 and one of 1..3 go: 9 becomes 7.
        CloneCase{"OneSourceRemoved", "4,9", "1,4,5,8", {1, 4}, "7", "5,8", false},
        CloneCase{"AllSourcesKept", "4,9", "1,4,5,8", {1, 2}, "2,7", "1,4,5,8", false},
        CloneCase{"AllSourcesRemoved", "4,9", "1,4,5,8", {4, 9}, "", "", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DefragTest, CloneOfARemovedMasterBecomesAnUndrivenOneBitSignal) {
  buildLibrary();
  addModule("Main");
  const std::int32_t driver = addObject("Drv", 1);
  const std::int32_t master = addSignal("Master", driver);
  const std::int32_t keptMaster = addSignal("Kept", driver);
  const std::int32_t clone = addSignal("Clone", driver);
  const std::int32_t clone2 = addSignal("Clone2", driver);
  for (std::int32_t s : {clone, clone2}) {
    T_Signal[s].Bitova = 4;
    T_Signal[s].ClnLOd = 7;
    T_Signal[s].ClnLDo = 4;
  }
  // The signals are Master 1, Kept 2, Clone 3 and Clone2 4. Deleting Master moves the others down
  // by one, so Clone is checked in row 2 and Clone2 in row 3, whose master number changes from 2
  // to 1.
  T_Signal[clone].locCloneSig = master;
  T_Signal[clone2].locCloneSig = keptMaster;
  ASSERT_TRUE(T_Signal_Delete(master));

  DefragmentationOfRecords();

  const SignalRecord& lost = T_Signal[2];
  ASSERT_EQ(lost.SNaziv, "Clone");
  EXPECT_EQ(lost.locCloneSig, 0);
  EXPECT_EQ(lost.ClnLOd, 0);
  EXPECT_EQ(lost.ClnLDo, 0);
  EXPECT_EQ(lost.Bitova, 1);
  EXPECT_EQ(lost.ID_T_Obj_od, -1);
  EXPECT_EQ(lost.ID_T_Conn_od, -1);
  // The clone whose master survives keeps its width and bit range; just the reference is
  // renumbered. This guards against clearing clones that merely point at a moved record.
  const SignalRecord& kept = T_Signal[3];
  EXPECT_EQ(kept.locCloneSig, 1);
  EXPECT_EQ(kept.Bitova, 4);
  EXPECT_EQ(kept.ClnLOd, 7);
}

TEST_F(DefragTest, UndoRecordAndShownScreen) {
  buildLibrary();
  const std::int16_t main = addModule("Main");
  const std::int16_t other = addModule("Other", main);
  const std::int32_t s1 = addSignal("S1");
  const std::int32_t s2 = addSignal("S2");
  const std::int32_t l1 = addLine(s2, main);
  const std::int32_t l2 = addLine(s2, main);
  Module_ID_show = other;
  Screen_ID_show = other;
  // A selection left over on the screen is set up here to show that the run empties it.
  Tp_SelLineScr_cur = 3;

  // Kept undo records are renumbered.
  globUndoSignalIDX = s2;
  globUndoLineIDX = l2;
  ASSERT_TRUE(T_Signal_Delete(s1));
  ASSERT_TRUE(T_Line_Delete(l1));
  DefragmentationOfRecords();
  EXPECT_EQ(globUndoSignalIDX, 1);
  EXPECT_EQ(globUndoLineIDX, 1);
  EXPECT_EQ(Module_ID_show, 2);
  EXPECT_EQ(Tp_SelLineScr_cur, 0);

  // Removed ones become -1; a removed shown screen and module become 0.
  ASSERT_TRUE(T_Signal_Delete(1));
  ASSERT_TRUE(T_Line_Delete(1));
  ASSERT_TRUE(T_Module_Delete(2));
  ASSERT_TRUE(T_Screen_Delete(2));
  DefragmentationOfRecords();
  EXPECT_EQ(globUndoSignalIDX, -1);
  EXPECT_EQ(globUndoLineIDX, -1);
  EXPECT_EQ(Module_ID_show, 0);
  EXPECT_EQ(Screen_ID_show, 0);
}

TEST_F(DefragTest, FreedTailRowKeepsItsFieldsAndIsReusedByTheNextInsert) {
  buildLibrary();
  const std::int16_t main = addModule("Main");
  // Sub-module objects are used because they have no link rows, so the object table can be checked
  // without freeing links.
  for (int i = 1; i <= 5; ++i) addObject("O" + std::to_string(i), main, kSubModule);
  ASSERT_TRUE(T_Object_Delete(3));
  DefragmentationOfRecords();
  EXPECT_EQ(T_Object_cur, 4);
  EXPECT_EQ(T_Object[4].Naziv, "O5");
  // O4 and O5 move down to rows 3 and 4, and row 5 still holds a copy of O5. VEntry, not the name,
  // tells that the row is free; the next insert takes it.
  EXPECT_EQ(T_Object[5].VEntry, 0);
  EXPECT_EQ(T_Object[5].Naziv, "O5");
  addObject("New", main, kSubModule);
  EXPECT_EQ(T_Object_LastIDX, 5);
}

class DefragReconfigTest : public DefragTest, public ::testing::WithParamInterface<bool> {};

// The removed object and signal are both number 1, so the kept object goes from 2 to 1, the kept
// signal from 2 to 1 and the master from 3 to 2.
TEST_P(DefragReconfigTest, SimulationListsFollowOnlyWhileReconfigurationIsOn) {
  const bool on = GetParam();
  mnu_Simulation_ReConfigOnOff.setChecked(on);
  buildLibrary();
  const std::int16_t main = addModule("Main");
  addObject("Gone", main, kSubModule);
  const std::int32_t obj = addObject("Kept", main, kSubModule);
  addSignal("Gone");
  const std::int32_t sig = addSignal("Kept");
  const std::int32_t master = addSignal("Master");
  ASSERT_TRUE(Ts_ModuleObject_Insert(main, obj, 1, 1, 1, 0, 0, 0));
  ASSERT_TRUE(Ts_NivoSignal_Insert(1, sig, "", 0));
  Ts_CloneSignal_cur = 1;
  // These three lists are filled directly, with their counts set by hand. They name signals by
  // number, as the lists filled through inserts do.
  Ts_CloneSignal[1] = {sig, master, 0};
  Ts_PartCloneSignal_cur = 1;
  Ts_PartCloneSignal[1] = {sig, master, 1, 1, 0};
  Ts_PartCloneSigID_cur = 1;
  Ts_PartCloneSigID[1] = {sig, master, 1, 1};
  ASSERT_TRUE(T_Object_Delete(1));
  ASSERT_TRUE(T_Signal_Delete(1));

  DefragmentationOfRecords();

  // With the option off the lists keep the old numbers even though the records moved, so the
  // expected values are then the numbers returned by the inserts.
  const std::int32_t newObj = on ? 1 : obj;
  const std::int32_t newSig = on ? 1 : sig;
  const std::int32_t newMaster = on ? 2 : master;
  EXPECT_EQ(Ts_ModuleObject[1].ID_T_Obj, newObj);
  EXPECT_EQ(Ts_NivoSignal[1].ID_T_Sig, newSig);
  EXPECT_EQ(Ts_CloneSignal[1].ID_T_Sig, newSig);
  EXPECT_EQ(Ts_CloneSignal[1].locCloneSig, newMaster);
  EXPECT_EQ(Ts_PartCloneSignal[1].SourceSigID, newMaster);
  EXPECT_EQ(Ts_PartCloneSigID[1].PartCloneSigID, newSig);
}

INSTANTIATE_TEST_SUITE_P(Option, DefragReconfigTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "ReConfigurationOn"
                                                         : "ReConfigurationOff");
                         });

// A tree of keyed nodes that refuses a duplicate key, as the editor's tree does.
struct FakeTree {
  std::vector<std::string> keys;
  // The callbacks capture this, so the tree object must stay alive and in place while the
  // defragmentation can call them. Nodes are counted from 1, keys in the vector from 0.
  void install() {
    HierarchyTreeSlice& tree = windowServices().hierarchyTree;
    tree.count = [this] { return static_cast<std::int32_t>(keys.size()); };
    tree.key = [this](std::int32_t n) { return keys.at(n - 1); };
    tree.setKey = [this](std::int32_t n, const std::string& key) {
      // A node may be given the key it already has; the same key on another node throws, so a
      // rewrite that passes through a duplicate fails the test.
      for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key && static_cast<std::int32_t>(i) != n - 1)
          throw Failure(35602, "Kelvatra", "Key is not unique in collection");
      keys.at(n - 1) = key;
    };
  }
};

TEST_F(DefragTest, TreeKeysFollowTheirModulesOnlyInEditMode) {
  buildLibrary();
  const std::int16_t main = addModule("Main");
  const std::int16_t a = addModule("A", main);
  const std::int16_t b = addModule("B", main);
  const std::int16_t c = addModule("C", main);
  // A key is r followed by a module number. Module 2 is the one to be removed, so it has no node
  // in the tree.
  FakeTree tree{{"r1", "r3", "r4"}};
  tree.install();
  ASSERT_TRUE(T_Module_Delete(a));
  ASSERT_TRUE(T_Screen_Delete(a));

  DefragmentationOfRecords();  // program mode not yet "Edit"
  EXPECT_EQ(tree.keys, (std::vector<std::string>{"r1", "r3", "r4"}));

  // Module 3 moved to 2 and 4 to 3; a one-pass rewrite would collide on "r3".
  tree.keys = {"r1", "r3", "r4"};
  // The first run has already closed the gap, so the tables are built again from the start. The
  // modules get the same numbers 1 to 4, which keeps the indexes main and a valid.
  resetRecordTables();
  buildLibrary();
  addModule("Main");
  addModule("A", main);
  addModule("B", main);
  addModule("C", main);
  ASSERT_TRUE(T_Module_Delete(a));
  ASSERT_TRUE(T_Screen_Delete(a));
  // The mode is set after the tables are reset and just before the run, so the first run saw a
  // different mode.
  globProgramMode = "Edit";
  DefragmentationOfRecords();
  EXPECT_EQ(tree.keys, (std::vector<std::string>{"r1", "r2", "r3"}));
  (void)b;
  (void)c;
}

TEST_F(DefragTest, BrokenReferenceEndsTheProgramWithTheStageMarker) {
  testing::RecordingServices services;
  buildLibrary();
  const std::int16_t main = addModule("Main");
  const std::int32_t s = addSignal("S");
  const std::int32_t line = addLine(s, main);
  // The table holds a single signal. A number of a removed record within the count would become 0,
  // but one beyond the count cannot be looked up and ends the program with a message naming the
  // stage.
  T_Line[line].ConnBUS = 99;  // beyond the signal table's count

  EXPECT_THROW(DefragmentationOfRecords(), platform::ProgramEnded);
  ASSERT_EQ(services.boxes.size(), 1u);
  EXPECT_NE(services.boxes[0].text.find("'Defragmentation'"), std::string::npos);
  EXPECT_NE(services.boxes[0].text.find("T_Signal(start.5.2.4)"), std::string::npos);
}

TEST_F(DefragTest, UpperLayersStepsRunBeforeTheStages) {
  buildLibrary();
  addModule("Main");
  std::vector<std::string> order;
  // The vector shows that the step ran exactly once. The temporary signal is freed inside it, so a
  // final count of 0 means the stages came afterwards.
  DefragmentationOfRecords([&] {
    order.push_back("cleanup");
    T_Signal_Delete(addSignal("Temp"));  // what the clean-up frees is compacted away
  });
  EXPECT_EQ(order, (std::vector<std::string>{"cleanup"}));
  EXPECT_EQ(T_Signal_cur, 0);
}

// ---------------------------------------------------------------------------------------------
// Random designs: insert and delete through the primitives, defragment, and check that every
// reference names the record it named before (by its name), or the value for a removed record,
// that every table is packed, and that a second run changes nothing.

std::string objectName(std::int32_t o) {
  // Zero, negative numbers and freed rows read "-" alike, so a reference to a removed record
  // compares equal before and after it is rewritten to its empty value. The sign is tested before
  // the table is asked.
  return o > 0 && T_Object.isLive(o) ? std::as_const(T_Object)[o].Naziv : "-";
}
std::string signalName(std::int32_t s) {
  return s > 0 && T_Signal.isLive(s) ? std::as_const(T_Signal)[s].SNaziv : "-";
}
std::string screenName(std::int32_t s) {
  return s > 0 && T_Screen.isLive(s) ? std::as_const(T_Screen)[s].Naziv : "-";
}
std::string lineTag(std::int32_t l) {
  return l > 0 && T_Line.isLive(l) ? std::as_const(T_Line)[l].Putanja : "-";
}

// What every live record refers to, keyed by the record's own name.
std::map<std::string, std::string> referenceCensus() {
  // Names survive renumbering, so they serve as keys. They must be unique across the tables, since
  // a second record with the same key would overwrite the first; the random test gives each kind
  // its own letter and a running number.
  std::map<std::string, std::string> census;
  for (int o = 1; o <= T_Object_cur; ++o) {
    if (!T_Object.isLive(o)) continue;
    const ObjectRecord& r = std::as_const(T_Object)[o];
    std::string links;
    if (r.ID_T_TObj != kSubModule)
      for (int k = 0; k < 3; ++k) {
        const ObjSigRecord& link = std::as_const(Ti_ObjSig)[r.ID_Ti_ObjSig_UL_od + k];
        links += objectName(link.ID_T_Obj) + "/" + std::to_string(link.ID_T_Conn) + "/" +
                 signalName(link.ID_T_Signal) + ";";
      }
    // The module number is looked up as a screen, which works because addModule gives both the
    // same number and the random test removes neither.
    census[r.Naziv] = screenName(r.ID_T_Module) + "|" + links;
  }
  for (int s = 1; s <= T_Signal_cur; ++s) {
    if (!T_Signal.isLive(s)) continue;
    const SignalRecord& r = std::as_const(T_Signal)[s];
    std::string parts;
    if (!r.PartCloneIDs_T_Sig.empty()) {
      std::stringstream list(r.PartCloneIDs_T_Sig);
      std::string member;
      // Sources that are gone drop out of the list.
      while (std::getline(list, member, ','))
        if (signalName(std::stoi(member)) != "-") parts += signalName(std::stoi(member)) + ";";
    }
    census[r.SNaziv] = objectName(r.ID_T_Obj_od) + "|" + signalName(r.locCloneSig) + "|" +
                       (r.TipSignala > 0 ? signalName(r.TipSignala) : "-") + "|" + parts + "|" +
                       lineTag(r.LinkLineIDX);
  }
  for (int l = 1; l <= T_Line_cur; ++l) {
    if (!T_Line.isLive(l)) continue;
    const LineRecord& r = std::as_const(T_Line)[l];
    census[r.Putanja] = objectName(r.OLV_od) + "|" + signalName(r.ID_T_Sig) + "|" +
                        signalName(r.ConnBUS) + "|" + screenName(r.ID_T_Scr);
  }
  for (int p = 1; p <= Ti_ScrObj_cur; ++p) {
    if (!Ti_ScrObj.isLive(p)) continue;
    const ScrObjRecord& r = std::as_const(Ti_ScrObj)[p];
    // Screen rows have no name, so Top identifies them; rows with an equal Top would fall together
    // in the map.
    census["P" + std::to_string(r.Top)] = objectName(r.ID_T_Obj) + "|" + screenName(r.ID_T_Scr);
  }
  for (int t = 1; t <= T_Trigg_cur; ++t)
    if (T_Trigg.isLive(t))
      census["T" + std::as_const(T_Trigg)[t].EventValue] =
          signalName(std::as_const(T_Trigg)[t].ID_T_Sig);
  return census;
}

// A reference to a removed record reads "-" before the run and after it; a clone or part clone
// that lost every source also loses its driver, so those are compared without the driver.
template <class Table>
void expectPacked(const Table& table, const char* name) {
  SCOPED_TRACE(name);
  // Both checks are needed: the free count could be zero while a dead row still lies within 1 to
  // cur.
  EXPECT_EQ(table.FreeCnt, 0);
  for (int i = 1; i <= table.cur; ++i) EXPECT_NE(table[i].VEntry, 0) << i;
}

TEST_F(DefragTest, RandomDesignsKeepEveryReferenceOnItsRecord) {
  for (unsigned seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    resetAll();
    buildLibrary();
    // The generator's sequence is fixed by the standard, and pick takes a remainder instead of a
    // library distribution, whose results may differ between implementations. A failing seed can
    // thus be repeated. pick(n) gives 1 to n.
    std::mt19937 rng(seed);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)) + 1; };

    const int modules = 4;
    addModule("M1");
    for (int m = 2; m <= modules; ++m)
      addModule("M" + std::to_string(m), static_cast<std::int16_t>(pick(m - 1)));
    std::vector<std::int32_t> objects;
    for (int i = 1; i <= 40; ++i)
      objects.push_back(addObject("O" + std::to_string(i), static_cast<std::int16_t>(pick(modules)),
                                  pick(6) == 1 ? kSubModule : kGate));
    for (int i = 1; i <= 60; ++i) {
      const std::int32_t driver = objects[static_cast<std::size_t>(pick(40) - 1)];
      // A sub-module has no output connector, so a signal gets a driver only when the chosen
      // object is a gate.
      const bool driven = std::as_const(T_Object)[driver].ID_T_TObj == kGate && pick(2) == 1;
      const std::int32_t s = addSignal("S" + std::to_string(i), driven ? driver : -1);
      // References go to earlier signals, so a signal cannot name itself or a row not yet
      // inserted. The first five stay plain, which leaves a few to choose from.
      if (i > 5 && pick(4) == 1) T_Signal[s].locCloneSig = pick(i - 1);
      if (i > 5 && pick(5) == 1)
        T_Signal[s].PartCloneIDs_T_Sig =
            std::to_string(pick(i - 1)) + "," + std::to_string(pick(i - 1));
      // The ranges go with the sources: two sources get one bit each, 1,1 and 2,2, and a signal
      // without sources gets an empty text.
      T_Signal[s].PartCloneLines = T_Signal[s].PartCloneIDs_T_Sig.empty() ? "" : "1,1,2,2";
      if (i > 5 && pick(5) == 1) T_Signal[s].TipSignala = pick(i - 1);
    }
    for (std::int32_t o : objects) {
      const ObjectRecord& r = std::as_const(T_Object)[o];
      if (r.ID_T_TObj != kGate) continue;
      // The two input links may get a signal; the third link, the output, keeps 0.
      for (int k = 0; k < 2; ++k)
        if (pick(2) == 1) Ti_ObjSig[r.ID_Ti_ObjSig_UL_od + k].ID_T_Signal = pick(60);
    }
    for (int i = 1; i <= 90; ++i) {
      const std::int32_t signal = pick(60);
      const std::int32_t object =
          pick(3) == 1 ? objects[static_cast<std::size_t>(pick(40) - 1)] : 0;
      const std::int32_t l = addLine(signal, static_cast<std::int16_t>(pick(modules)), object,
                                     "L" + std::to_string(i));
      if (pick(4) == 1) T_Line[l].ConnBUS = pick(60);
      if (pick(8) == 1) T_Signal[pick(60)].LinkLineIDX = l;
    }
    for (int i = 1; i <= 30; ++i)
      ASSERT_TRUE(Ti_ScrObj_Insert(static_cast<std::int16_t>(pick(modules)),
                                   objects[static_cast<std::size_t>(pick(40) - 1)], 0, 0, i, 0, 0,
                                   0));
    for (int i = 1; i <= 8; ++i) ASSERT_TRUE(T_Trigg_Insert(pick(60), 1, "", std::to_string(i)));

    // Remove about a third of each table (objects with their links).
    for (int i = 0; i < 13; ++i) {
      const std::int32_t o = pick(T_Object_cur);
      if (!T_Object.isLive(o)) continue;
      // This is a reference into the table, so the link start and the kind are copied before the
      // delete. A number already freed is skipped, so fewer than 13 objects may go.
      const ObjectRecord& r = std::as_const(T_Object)[o];
      const std::int32_t first = r.ID_Ti_ObjSig_UL_od;
      const bool hasLinks = r.ID_T_TObj == kGate;
      ASSERT_TRUE(T_Object_Delete(o));
      if (hasLinks) Ti_ObjectSignal_Delete(first, first + 2);
    }
    // The results are not checked, because a random number may name a row that an earlier turn
    // already freed.
    for (int i = 0; i < 20; ++i) T_Signal_Delete(pick(T_Signal_cur));
    for (int i = 0; i < 30; ++i) T_Line_Delete(pick(T_Line_cur));
    for (int i = 0; i < 10; ++i) Ti_ScrObj_Delete(pick(Ti_ScrObj_cur));

    // The census is taken after the removals, so lost references already read "-" and the run must
    // leave the texts unchanged.
    const auto before = referenceCensus();
    DefragmentationOfRecords();
    const auto after = referenceCensus();

    // The loop below goes through the records known before the run; the equal size rules out extra
    // ones afterwards.
    ASSERT_EQ(before.size(), after.size());
    for (const auto& [record, refs] : before) {
      SCOPED_TRACE(record);
      const auto found = after.find(record);
      ASSERT_NE(found, after.end());
      if (record[0] == 'S') {
        // A clone or part clone left without sources loses its driver: compare the rest.
        EXPECT_EQ(found->second.substr(found->second.find('|')), refs.substr(refs.find('|')));
      } else {
        EXPECT_EQ(found->second, refs);
      }
    }
    expectPacked(std::as_const(T_Object), "T_Object");
    expectPacked(std::as_const(T_Signal), "T_Signal");
    expectPacked(std::as_const(T_Line), "T_Line");
    expectPacked(std::as_const(Ti_ScrObj), "Ti_ScrObj");
    expectPacked(std::as_const(Ti_ObjSig), "Ti_ObjSig");

    // The census compares names, while this dump compares raw numbers: on packed tables a second
    // run must not move or rewrite anything it shows.
    const std::string packed = dump();
    DefragmentationOfRecords();
    EXPECT_EQ(dump(), packed);
  }
}

}  // namespace
}  // namespace kel
