// Tests of the BUS link trees: root lookup and tree listing (also over damaged, looping chains),
// linking and unlinking with the names a tree shows, the cleaning of unbound implicit clones,
// the non-port triples of an unlinked line, the name copying and the failure messages.
#include "simulation/bus_links.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/messages.h"
#include "core/numbers.h"
#include "core/recording_services.h"
#include "core/records.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "design/library.h"
#include "platform/services.h"
#include "tests/common/design_start.h"
#include "tests/common/fresh_state.h"

namespace kel {
namespace {

// A main module 1 with screen 1 and a sub-module 2 with screen 2; signals and lines are added
// by the tests. BUS lines go on the screen of the module that holds the BUS.
class BusLinksTest : public kel::testing::FreshState {
 protected:
  static void SetUpTestSuite() { kel::testing::buildLibraryForTests(); }
  static void TearDownTestSuite() { resetRecordTables(); }

  void SetUp() override {
    FreshState::SetUp();
    ASSERT_TRUE(kel::testing::insertMainModule());
    ASSERT_TRUE(T_Module_Insert("Sub", 1, 1, 0, 0, "", 0, 100, ""));
    ASSERT_TRUE(T_Screen_Insert("Sub Form", 1, 2, 2, 0, 0, 0, 0));
  }

  static std::int32_t addSignal(const std::string& name, std::int32_t tip, std::int32_t link = 0,
                                const std::string& implicitClone = "", std::int32_t master = 0,
                                std::uint8_t notSign = 0) {
    EXPECT_TRUE(T_Signal_Insert(name, name, "", 8, "Z", -1, -1, 0, 0, tip, 0, "", master, 0, 0, "",
                                "", implicitClone, 0, link, notSign, -1, ""));
    return T_Signal_LastIDX;
  }
  static std::int32_t addBus(const std::string& name, std::uint8_t notSign = 0) {
    return addSignal(name, -1, 0, "", 0, notSign);
  }
  // A line of `signal` on `screen`; returns its index.
  static std::int32_t addLine(std::int32_t signal, std::int16_t screen) {
    EXPECT_TRUE(T_Line_Insert("V", "V", 0, 0, 1, 1, signal, 0, 0, 0, "", "", screen, 0));
    return T_Line_LastIDX;
  }
  // Links `inner` below `outer` through a new line of the outer BUS (no renaming).
  static std::int32_t linkRaw(std::int32_t inner, std::int32_t outer) {
    const std::int32_t line = addLine(outer, 1);
    T_Signal[inner].LinkLineIDX = line;
    return line;
  }
  // An unbound implicit clone attached to `bus`.
  static std::int32_t addImplicitClone(std::int32_t bus, std::int32_t link = -1) {
    return addSignal("clone", bus, link, "O", 0);
  }

  static std::vector<std::pair<std::int32_t, std::int32_t>> treeRows() {
    std::vector<std::pair<std::int32_t, std::int32_t>> rows;
    for (std::int32_t r = 1; r <= Tp_B2B_cur; ++r) {
      EXPECT_EQ(Tp_B2B[r].BrSSig, 0);
      rows.emplace_back(Tp_B2B[r].Nivo, Tp_B2B[r].SigIDX);
    }
    return rows;
  }
  using Rows = std::vector<std::pair<std::int32_t, std::int32_t>>;

  testing::RecordingServices services;
};

TEST_F(BusLinksTest, UnlinkedBusIsItsOwnRootWithOneRow) {
  const std::int32_t bus = addBus("B");
  EXPECT_EQ(fn_Taster_OutBus2Bus_ROOT(bus), bus);
  Taster_OutBus2Bus_Tp_B2B();
  EXPECT_EQ(treeRows(), (Rows{{1, bus}}));
}

TEST_F(BusLinksTest, TreeListsEveryLinkedBusWithItsDepth) {
  const std::int32_t root = addBus("R");
  const std::int32_t other = addBus("Other");
  const std::int32_t a = addBus("A");
  const std::int32_t b = addBus("B");
  const std::int32_t c = addBus("C");
  linkRaw(b, a);      // b -> a -> root: depth 3
  linkRaw(a, root);   // depth 2
  linkRaw(c, other);  // another tree

  EXPECT_EQ(fn_Taster_OutBus2Bus_ROOT(b), root);
  Taster_OutBus2Bus_Tp_B2B();
  EXPECT_EQ(treeRows(), (Rows{{1, root}, {2, a}, {3, b}}));

  EXPECT_EQ(fn_Taster_OutBus2Bus_ROOT(c), other);
  Taster_OutBus2Bus_Tp_B2B();
  EXPECT_EQ(treeRows(), (Rows{{1, other}, {2, c}}));
}

// A chain that loops (as a damaged file may hold) counts as a broken link: the walks end.
TEST_F(BusLinksTest, LoopingChainIsABrokenLink) {
  const std::int32_t root = addBus("R");
  const std::int32_t a = addBus("A");
  const std::int32_t b = addBus("B");
  const std::int32_t below = addBus("Below");
  const std::int32_t self = addBus("Self");
  linkRaw(a, b);
  linkRaw(b, a);  // a <-> b
  linkRaw(below, a);
  linkRaw(self, self);
  const std::int32_t keptClone = addImplicitClone(a);
  const std::int32_t rootClone = addImplicitClone(root);

  EXPECT_EQ(fn_Taster_OutBus2Bus_ROOT(a), a);
  Taster_OutBus2Bus_Tp_B2B();
  EXPECT_EQ(treeRows(), (Rows{{1, a}, {2, b}, {2, below}}));

  EXPECT_EQ(fn_Taster_OutBus2Bus_ROOT(self), self);
  Taster_OutBus2Bus_Tp_B2B();
  EXPECT_EQ(treeRows(), (Rows{{1, self}}));

  // The root tree is cleaned; nothing that hangs in the loop belongs to it.
  Taster_OutBus2Bus_AllROOTs_Clean();
  EXPECT_FALSE(T_Signal.isLive(rootClone));
  EXPECT_TRUE(T_Signal.isLive(keptClone));
  Taster_OutBus2Bus_AllROOTs_ReCreate();
  EXPECT_EQ(T_Signal[below].SNaziv, "Below");

  globSigNameChanged = -1;
  Taster_mnu_PM_Signal_ImplClnSync_NameDesc(0);  // direct links only: ends
  EXPECT_EQ(T_Signal[a].SNaziv, "B");
  EXPECT_EQ(services.endCount, 0);
}

TEST_F(BusLinksTest, LinkingShowsTheRootsNamesAndUnlinkingGivesThemBack) {
  const std::int32_t outer = addBus("DBUS");
  const std::int32_t inner = addBus("DATA_IN", 1);
  const std::int32_t below = addBus("LOW");
  addLine(inner, 2);
  linkRaw(below, inner);

  const std::int32_t linkLine = addLine(outer, 1);
  Taster_OutBus2Bus_Connecting(0, 0, outer, inner);
  EXPECT_EQ(globBusConnectFailed, 0);
  EXPECT_EQ(T_Signal[inner].LinkLineIDX, linkLine);
  EXPECT_EQ(T_Signal[inner].SNaziv, "DBUS");
  EXPECT_EQ(T_Signal[inner].Naziv, "DBUS");
  EXPECT_EQ(T_Signal[inner].SigNotSign, 0);
  EXPECT_EQ(T_Signal[inner].OrigSNaziv, "DATA_IN~DATA_IN~1");
  EXPECT_EQ(T_Signal[below].SNaziv, "DBUS");
  EXPECT_EQ(T_Signal[below].OrigSNaziv, "LOW~LOW~0");
  EXPECT_EQ(globSigNameChanged, -1);
  EXPECT_EQ(treeRows(), (Rows{{1, outer}, {2, inner}, {3, below}}));

  // Re-creating again keeps the first saved names.
  Taster_OutBus2Bus_ReConnecting(below);
  Taster_OutBus2Bus_ReConnecting(inner);
  EXPECT_EQ(T_Signal[inner].OrigSNaziv, "DATA_IN~DATA_IN~1");
  EXPECT_EQ(T_Signal[below].OrigSNaziv, "LOW~LOW~0");

  Taster_OutBus2Bus_DisConnecting(outer, inner);
  EXPECT_EQ(T_Signal[inner].LinkLineIDX, 0);
  EXPECT_EQ(T_Signal[inner].SNaziv, "DATA_IN");
  EXPECT_EQ(T_Signal[inner].Naziv, "DATA_IN");
  EXPECT_EQ(T_Signal[inner].SigNotSign, 1);
  EXPECT_EQ(T_Signal[inner].OrigSNaziv, "");
  EXPECT_EQ(T_Signal[below].SNaziv, "DATA_IN");  // now under the inner BUS as its ROOT
  EXPECT_EQ(T_Signal[below].SigNotSign, 1);
  EXPECT_EQ(T_Signal[outer].SNaziv, "DBUS");
  EXPECT_EQ(globLogMisc, "");
}

TEST_F(BusLinksTest, CleaningRemovesOnlyTheTreesUnboundImplicitClones) {
  const std::int32_t root = addBus("R");
  const std::int32_t inner = addBus("I");
  const std::int32_t other = addBus("Other");
  linkRaw(inner, root);
  const std::int32_t rootClone = addImplicitClone(root);
  const std::int32_t innerClone = addImplicitClone(inner);
  const std::int32_t otherClone = addImplicitClone(other);
  const std::int32_t boundClone = addImplicitClone(inner, 0);
  const std::int32_t plainMember = addSignal("plain", inner, -1, "");
  ASSERT_TRUE(T_Trigg_Insert(innerClone, 1, "", ""));

  fn_Taster_OutBus2Bus_ROOT(inner);
  Taster_OutBus2Bus_Tp_B2B();
  Taster_OutBus2Bus_Ciscenje_SvihImpliciteCloneSignalaZaZadatiROOT();
  EXPECT_FALSE(T_Signal.isLive(rootClone));
  EXPECT_FALSE(T_Signal.isLive(innerClone));
  EXPECT_TRUE(T_Signal.isLive(otherClone));
  EXPECT_TRUE(T_Signal.isLive(boundClone));
  EXPECT_TRUE(T_Signal.isLive(plainMember));
  EXPECT_FALSE(T_Trigg.isLive(1));         // the deletion also drops the clone's trigger
  EXPECT_EQ(T_Signal[inner].SNaziv, "I");  // cleaning alone renames nothing
}

TEST_F(BusLinksTest, AllRootsCleanFreesRecordsWithoutLoweringTheCount) {
  const std::int32_t r1 = addBus("R1");
  const std::int32_t r2 = addBus("R2");
  const std::int32_t inner = addBus("I");
  linkRaw(inner, r2);
  const std::int32_t c1 = addImplicitClone(r1);
  const std::int32_t c2 = addImplicitClone(inner);
  const std::int32_t count = T_Signal_cur;

  Taster_OutBus2Bus_AllROOTs_Clean();
  EXPECT_FALSE(T_Signal.isLive(c1));
  EXPECT_FALSE(T_Signal.isLive(c2));
  EXPECT_EQ(T_Signal_cur, count);
  EXPECT_EQ(T_Signal_FreeCnt, 2);
  // Freed tree by tree, in row order: the inner clone was freed last and is reused first.
  EXPECT_EQ(T_Signal_FreeIDX[2], c2);
  EXPECT_EQ(T_Signal[inner].SNaziv, "I");

  Taster_OutBus2Bus_AllROOTs_ReCreate();
  EXPECT_EQ(T_Signal[inner].SNaziv, "R2");
  EXPECT_EQ(T_Signal[inner].OrigSNaziv, "I~I~0");
}

TEST_F(BusLinksTest, UnlinkingDropsTheOldLinesNonPortTriples) {
  struct Case {
    const char* before;
    const char* after;
  };
  const Case cases[] = {
      {"1,L,100,2,7,200,3,L,300", "2,7,200"},
      {"", ""},
      {"1,L,100", ""},
      {"2,7,200", "2,7,200"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    SetUp();
    const std::int32_t outer = addBus("O");
    const std::int32_t inner = addBus("I");
    addLine(inner, 2);
    const std::int32_t line = addLine(outer, 1);
    Taster_OutBus2Bus_Connecting(0, 0, outer, inner);
    std::string before = c.before;
    for (std::size_t at; (at = before.find('L')) != std::string::npos;)
      before.replace(at, 1, std::to_string(line));
    T_Module[2].NonPortConn = before;
    Taster_OutBus2Bus_DisConnecting(outer, inner);
    EXPECT_EQ(T_Module[2].NonPortConn, c.after);
    EXPECT_EQ(T_Module[1].NonPortConn, "");
    TearDown();
  }
}

TEST_F(BusLinksTest, NameCopyingRunsOnlyWhenForcedOrNamesChanged) {
  const std::int32_t master = addSignal("MASTER", 0);
  const std::int32_t outer = addBus("OUTER");
  const std::int32_t inner = addBus("inner");
  linkRaw(inner, outer);
  const std::int32_t clone = addSignal("old", outer, -1, "I", master);
  const std::int32_t hiddenOut = addSignal("hiddenOut", 0);
  // A hidden tri-state of an undefined IN port: the clone on its input, hiddenOut on its output.
  ASSERT_TRUE(T_Object_Insert("TriStateUP2011", 1, 9, 1, 2, "", "", "", 0, 0, 0, "UP2011", "", -1));
  ASSERT_TRUE(Ti_ObjectSignal_Insert(T_Object_LastIDX, 1, clone));
  ASSERT_TRUE(Ti_ObjectSignal_Insert(T_Object_LastIDX, 2, hiddenOut));

  Taster_mnu_PM_Signal_ImplClnSync_NameDesc(0);
  EXPECT_EQ(T_Signal[clone].SNaziv, "old");
  EXPECT_EQ(T_Signal[inner].SNaziv, "inner");

  Taster_mnu_PM_Signal_ImplClnSync_NameDesc(-1);
  EXPECT_EQ(T_Signal[clone].SNaziv, "MASTER");
  EXPECT_EQ(T_Signal[clone].Naziv, "MASTER");
  EXPECT_EQ(T_Signal[hiddenOut].SNaziv, "MASTER");
  EXPECT_EQ(T_Signal[inner].SNaziv, "OUTER");
  EXPECT_EQ(T_Signal[inner].Naziv, "OUTER");
  EXPECT_EQ(globSigNameChanged, 0);

  T_Signal[master].SNaziv = "RENAMED";
  globSigNameChanged = -1;
  Taster_mnu_PM_Signal_ImplClnSync_NameDesc(0);
  EXPECT_EQ(T_Signal[clone].SNaziv, "RENAMED");
  EXPECT_EQ(globSigNameChanged, -1);  // left for the caller to clear
}

TEST_F(BusLinksTest, InversionFlagIsCarriedAcrossAHiddenTriState) {
  const std::int32_t outer = addBus("O", 1);
  const std::int32_t inner = addBus("I");
  const std::int32_t hiddenOut = addSignal("hiddenOut", 0);
  ASSERT_TRUE(T_Object_Insert("TriStateUP2011", 1, 9, 1, 2, "", "", "", 0, 0, 0, "UP2011", "", -1));
  ASSERT_TRUE(Ti_ObjectSignal_Insert(T_Object_LastIDX, 1, inner));
  ASSERT_TRUE(Ti_ObjectSignal_Insert(T_Object_LastIDX, 2, hiddenOut));
  addLine(outer, 1);

  Taster_OutBus2Bus_Connecting(0, 0, outer, inner);
  EXPECT_EQ(T_Signal[inner].SigNotSign, 1);
  EXPECT_EQ(T_Signal[hiddenOut].SigNotSign, 1);
}

TEST_F(BusLinksTest, FailedLinkingShowsItsMessageAndGoesOn) {
  const std::int32_t outer = addBus("O");
  addLine(outer, 1);
  Taster_OutBus2Bus_Connecting(0, 0, outer, 200000);
  EXPECT_EQ(globBusConnectFailed, -1);
  EXPECT_NE(globLogMisc.find("There are some problems with Connecting BUSes Operation. Current "
                             "Project is CORRUPTED. (Message=6110:0.1)"),
            std::string::npos);

  resetMessageService();
  Taster_OutBus2Bus_DisConnecting(outer, -7);
  EXPECT_NE(globLogMisc.find("There are some problems with DisConnecting BUSes Operation. Current "
                             "Project is CORRUPTED. (Message=6105:0.1)"),
            std::string::npos);
  EXPECT_EQ(services.endCount, 0);

  // A later successful link clears the flag.
  const std::int32_t inner = addBus("I");
  addLine(outer, 1);
  Taster_OutBus2Bus_Connecting(0, 0, outer, inner);
  EXPECT_EQ(globBusConnectFailed, 0);
}

TEST_F(BusLinksTest, FailureInsideTheTreeProceduresEndsTheProgram) {
  const std::int32_t bus = addBus("B");
  T_Signal[bus].LinkLineIDX = 300000;  // outside the line table
  EXPECT_THROW(fn_Taster_OutBus2Bus_ROOT(bus), platform::ProgramEnded);
  ASSERT_EQ(services.boxes.size(), 1u);
  EXPECT_NE(services.boxes[0].text.find("'fn_Taster_OutBus2Bus_ROOT'"), std::string::npos);
}

}  // namespace
}  // namespace kel
