// Tests of object insertion: the palette-name lookup, the records a placement creates, the
// placement cascade, the refusals with message 305 and the first evaluation.
#include "design/object_insert.h"

#include <gtest/gtest.h>

#include <string>

#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/recording_services.h"
#include "core/records.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "design/library.h"
#include "simulation/evaluation.h"
#include "tests/common/design_start.h"
#include "tests/common/fresh_state.h"

namespace kel {
namespace {

// The two texts begin alike but neither contains the other, so searching the log for one cannot
// hit the other and the two messages can be counted and ordered separately.
constexpr char kNoRoomText[] = "There is not enough room in data structure for selected action.";
constexpr char kMsg305Text[] = "There is not enough room for new object.";

// A new project: the library built once, then per test empty tables, the main clock, module and
// screen, the shown module and screen 1, the cascade at 0.
class ObjectInsertTest : public kel::testing::FreshState {
 protected:
  static void SetUpTestSuite() { kel::testing::buildLibraryForTests(); }
  static void TearDownTestSuite() { resetRecordTables(); }

  // The base set-up has to come first because the module is inserted into the emptied tables. The
  // no-room test also calls this by hand once per case, so it must stay repeatable within one
  // test.
  void SetUp() override {
    FreshState::SetUp();
    ASSERT_TRUE(kel::testing::insertMainModule());
  }

  // Inserts an object of a palette name and returns its index (0 when refused).
  static std::int32_t place(const std::string& paletteName) {
    // A refusal is told from a success by globObjectInsertOK alone, where -1 means placed.
    // T_Object_LastIDX is the index of the record just taken, which after a deletion can be a
    // reused lower one, so it must not be read as a count of objects.
    BazaPodataka_Object_Insert(fn_BazaPodataka_Object_Insert_TipObjekta(paletteName));
    return globObjectInsertOK == -1 ? T_Object_LastIDX : 0;
  }

  // The search resumes one character after each hit, so overlapping hits count too: "aa" occurs
  // twice in "aaa".
  static int occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t pos = text.find(part); pos != std::string::npos;
         pos = text.find(part, pos + 1))
      ++n;
    return n;
  }

  // As a member it is constructed before SetUp and destroyed after TearDown, so one instance also
  // spans the repeated manual SetUp and TearDown calls of the no-room test.
  testing::RecordingServices services;
};

// A plain TEST without the fixture: the lookup must give its codes without the project that SetUp
// prepares.
TEST(ObjectInsertTypeName, PaletteNamesGiveTheirCodesInAnyCase) {
  struct Case {
    const char* name;
    std::int16_t code;
  };
  // Code 0 means no such palette name. Apart from letter case the whole text must match: a
  // trailing blank is enough to miss, and "AND2/1", which begins the names of placed AND2 objects,
  // is not a palette name.
  const Case cases[] = {
      {"K-AND2", 106},
      {"k-and2", 106},
      {"K-And2", 106},
      {"Sp-SubModule", 1},
      {"SP-TRISTATEUP2011", 9},
      {"K-gDP1-8", 158},
      {"S-COUNTERinc", 2112},
      {"s-counter", 2116},
      {"AND2/1", 0},
      {"", 0},
      {"K-AND2 ", 0},
      {"K-AND5", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(fn_BazaPodataka_Object_Insert_TipObjekta(c.name), c.code) << c.name;
}

TEST_F(ObjectInsertTest, FirstAnd2OfANewProjectGetsEveryRecord) {
  const std::int32_t obj = place("K-AND2");
  ASSERT_EQ(obj, 1);
  EXPECT_EQ(globObjectInsertOK, -1);

  const ObjectRecord& o = T_Object[1];
  // The name is "AND2/1" followed by the record index 1, not a type with the number 11.
  EXPECT_EQ(o.Naziv, "AND2/11");
  EXPECT_EQ(o.ID_T_Module, 1);
  EXPECT_EQ(o.ID_T_TObj, 106);
  // An object's links form one block with the inputs first: links 1 and 2 are the inputs of the
  // AND2, and link 3 is its output.
  EXPECT_EQ(o.ID_Ti_ObjSig_UL_od, 1);
  EXPECT_EQ(o.ID_Ti_ObjSig_IZL_od, 3);
  EXPECT_EQ(o.Nivo, -1);  // as the preparation levels a gate whose output is not connected
  EXPECT_EQ(o.Grupa, 0);
  EXPECT_EQ(o.ExpandConn, 0);
  EXPECT_EQ(o.USimul, -1);
  EXPECT_EQ(o.Desc, "");
  EXPECT_EQ(o.ObjNotSign, "");
  // Evaluated with both inputs open (read as ones).
  EXPECT_EQ(o.Stanje_In, "11");
  EXPECT_EQ(o.Stanje_Out, "1");
  EXPECT_EQ(o.Stanje_Out_ps, "1");

  // The link number equals the connector number here only because this is the first block in the
  // table; a later object starts its connectors at 1 again.
  ASSERT_EQ(Ti_ObjSig_cur, 3);
  for (std::int16_t conn = 1; conn <= 3; ++conn) {
    EXPECT_EQ(Ti_ObjSig[conn].ID_T_Obj, 1);
    EXPECT_EQ(Ti_ObjSig[conn].ID_T_Conn, conn);
    EXPECT_EQ(Ti_ObjSig[conn].ID_T_Signal, 0);
    EXPECT_EQ(Ti_ObjSig[conn].VEntry, -1);
  }

  EXPECT_EQ(T_Object_LastIDX, 1);
  EXPECT_EQ(Ti_ScrObj_LastIDX, 1);
  EXPECT_EQ(Tp_Image_LastIDX, 1);
  const ScrObjRecord& p = Ti_ScrObj[1];
  EXPECT_EQ(p.ID_T_Scr, 1);
  EXPECT_EQ(p.ID_T_Obj, 1);
  EXPECT_EQ(p.Top, 500);
  EXPECT_EQ(p.Left, 500);
  EXPECT_EQ(p.Height, 0);
  EXPECT_EQ(p.Width, 0);
  EXPECT_EQ(p.Ugao, 0);
  // The placement and its picture slot refer to each other, so a change to one index needs the
  // matching change in the other.
  EXPECT_EQ(p.ImageIDX, 1);
  EXPECT_EQ(Tp_Image[1].ScrObj, 1);
  EXPECT_EQ(T_Screen[1].Object_broj, 1);
  EXPECT_EQ(globPlacementCascade, 1);
  EXPECT_EQ(T_SpMemory_cur, 0);
  EXPECT_EQ(globSimPass, 0);  // restored after the first evaluation
}

// The AND3 uses three input links and one output link, so the NOT gets 5 for its input and 6 for
// its output. Connector numbers restart with each object, which makes link 6 connector 2.
TEST_F(ObjectInsertTest, SecondObjectsLinksFollowTheFirstBlock) {
  place("K-AND3");  // links 1..4
  const std::int32_t obj = place("K-NOT");
  EXPECT_EQ(T_Object[obj].ID_Ti_ObjSig_UL_od, 5);
  EXPECT_EQ(T_Object[obj].ID_Ti_ObjSig_IZL_od, 6);
  EXPECT_EQ(Ti_ObjSig_cur, 6);
  EXPECT_EQ(Ti_ObjSig[6].ID_T_Conn, 2);
}

TEST_F(ObjectInsertTest, CascadeWrapsAfterTenInsertionsAndFollowsTheScroll) {
  // Each step adds 250 to the starting 500, so cascade values 0 to 9 give 500 to 2750, and the
  // eleventh object is back at 500.
  const std::int32_t expected[] = {500, 750, 1000, 1250, 1500, 1750, 2000, 2250, 2500, 2750, 500};
  for (std::int32_t step : expected) {
    const std::int32_t obj = place("K-OR2");
    ASSERT_GT(obj, 0);
    EXPECT_EQ(Ti_ScrObj[Ti_ScrObj_LastIDX].Top, step);
    EXPECT_EQ(Ti_ScrObj[Ti_ScrObj_LastIDX].Left, step);
  }
  EXPECT_EQ(globPlacementCascade, 1);
  EXPECT_EQ(T_Screen[1].Object_broj, 11);

  // The screen holds the canvas scroll offsets: the object goes below the visible corner.
  T_Screen[1].Top = -300;
  T_Screen[1].Left = 1200;
  // The cascade stands at 1, which gives 750 on an unscrolled screen. The scroll offset is
  // subtracted: 750 + 300 = 1050 for Top and 750 - 1200 = -450 for Left, so a negative position is
  // a valid result.
  place("K-OR2");
  EXPECT_EQ(Ti_ScrObj[Ti_ScrObj_LastIDX].Top, 1050);
  EXPECT_EQ(Ti_ScrObj[Ti_ScrObj_LastIDX].Left, -450);
}

// The new module and screen each get index 2, because the fixture already holds the main ones at
// 1. The two shown indexes alone decide where the object goes, and only the screen that receives
// it counts it.
TEST_F(ObjectInsertTest, PlacesOnTheShownModuleAndScreen) {
  ASSERT_TRUE(T_Module_Insert("Sub", 1, 1, 0, 0, "", 0, 100, ""));
  ASSERT_TRUE(T_Screen_Insert("Sub Form", 1, 2, 2, 0, 0, 0, 0));
  Module_ID_show = 2;
  Screen_ID_show = 2;
  const std::int32_t obj = place("K-NAND2");
  EXPECT_EQ(T_Object[obj].ID_T_Module, 2);
  EXPECT_EQ(Ti_ScrObj[Ti_ScrObj_LastIDX].ID_T_Scr, 2);
  EXPECT_EQ(T_Screen[2].Object_broj, 1);
  EXPECT_EQ(T_Screen[1].Object_broj, 0);
}

// The third object becomes "NOT3" although it is the first NOT, so the number is the record index
// and not a count per type. After record 2 is deleted the next insertion takes that index again
// and is named "NOT2".
TEST_F(ObjectInsertTest, NameTakesTheRecordIndexAlsoFromTheFreeStack) {
  place("K-AND2");
  place("K-AND2");
  EXPECT_EQ(T_Object[place("K-NOT")].Naziv, "NOT3");
  ASSERT_TRUE(T_Object_Delete(2));
  const std::int32_t reused = place("K-NOT");
  EXPECT_EQ(reused, 2);
  EXPECT_EQ(T_Object[reused].Naziv, "NOT2");
}

// With no room in a design table: the room check's message, then message 305; nothing changed.
TEST_F(ObjectInsertTest, NoRoomRefusesWithTwoMessagesAndChangesNothing) {
  struct Case {
    const char* what;
    void (*fill)();
  };
  // Only the fill counter is raised, no records are written. For the links the integer arithmetic
  // gives 262144 * 95 / 100 = 249036, less 255 = 248781.
  const Case cases[] = {
      {"objects", [] { T_Object.cur = 62259; }},
      {"links", [] { Ti_ObjSig.cur = 262144 * 95 / 100 - 255; }},
      {"placements", [] { Ti_ScrObj.cur = 62259; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs its own fresh tables, since the previous one leaves a counter at its limit.
    // These calls come on top of the SetUp and TearDown that the test framework makes around the
    // whole test.
    SetUp();
    // A value other than 0 shows both that a refusal does not advance the cascade and that it does
    // not reset it.
    globPlacementCascade = 4;
    c.fill();
    // Taken after the fill, so the comparison covers just the refused insertion and not the raised
    // counter.
    const std::int32_t objects = T_Object_cur, links = Ti_ObjSig_cur, places = Ti_ScrObj_cur;
    BazaPodataka_Object_Insert(106);
    EXPECT_EQ(globObjectInsertOK, 0);
    EXPECT_EQ(T_Object_cur, objects);
    EXPECT_EQ(Ti_ObjSig_cur, links);
    EXPECT_EQ(Ti_ScrObj_cur, places);
    EXPECT_EQ(Tp_Image_cur, 0);
    EXPECT_EQ(T_Screen[1].Object_broj, 0);
    EXPECT_EQ(globPlacementCascade, 4);
    // Newest first: message 305 above the room check's.
    const std::size_t msg305 = globLogMisc.find(kMsg305Text);
    const std::size_t roomMsg = globLogMisc.find(kNoRoomText);
    ASSERT_NE(msg305, std::string::npos);
    ASSERT_NE(roomMsg, std::string::npos);
    EXPECT_LT(msg305, roomMsg);
    EXPECT_NE(globLogMisc.find("Operation is canceled. (Message=305:0.1)"), std::string::npos);
    TearDown();
  }
}

// The picture table covers only the shown screen and is not part of the room check: when it is
// full the object is still placed, its placement without a picture slot.
TEST_F(ObjectInsertTest, FullPictureTableRefusesThePlacementWithTheRoomMessage) {
  Tp_Image.cur = Tp_Image.capacity();
  // The insertion as a whole is refused: no object record remains, the screen count stays 0, and
  // each of the two messages is logged once.
  EXPECT_EQ(place("K-AND2"), 0);
  EXPECT_EQ(T_Object_cur, 0);
  EXPECT_EQ(T_Screen[1].Object_broj, 0);
  EXPECT_EQ(occurrences(globLogMisc, kNoRoomText), 1);
  EXPECT_EQ(occurrences(globLogMisc, kMsg305Text), 1);
}

TEST_F(ObjectInsertTest, SixtySixthMemoryIsRefusedWithMessage305Alone) {
  for (int m = 1; m <= 65; ++m) ASSERT_GT(place("Sp-Memory"), 0) << m;
  EXPECT_EQ(T_SpMemory_cur, 65);
  // Without this, messages from the 65 earlier placements could enter the counts below.
  resetMessageService();
  const std::int32_t objects = T_Object_cur;
  const std::int16_t cascade = globPlacementCascade;

  EXPECT_EQ(place("Sp-Memory"), 0);
  EXPECT_EQ(T_Object_cur, objects);
  EXPECT_EQ(T_SpMemory_cur, 65);
  EXPECT_EQ(globPlacementCascade, cascade);
  EXPECT_EQ(occurrences(globLogMisc, kMsg305Text), 1);
  // The memory limit is separate from the room check, so the room message must be absent here,
  // unlike in the full-table cases.
  EXPECT_EQ(occurrences(globLogMisc, kNoRoomText), 0);

  // Reaching the memory limit does not block other types, and a refusal does not stop the next
  // insertion.
  EXPECT_GT(place("K-AND2"), 0);
}

TEST_F(ObjectInsertTest, MemoryGetsItsOwnRecord) {
  // With a gate placed first, the memory is object 2 but memory record 1, so a mix-up of the two
  // indexes would show.
  place("K-AND2");
  const std::int32_t obj = place("Sp-Memory");
  ASSERT_EQ(T_SpMemory_LastIDX, 1);
  const SpMemoryRecord& mem = T_SpMemory[1];
  EXPECT_EQ(mem.ADRlines, 16);
  EXPECT_EQ(mem.DATAlines, 16);
  EXPECT_EQ(mem.slogID_T_Obj, std::to_string(obj));
  EXPECT_EQ(mem.SimulClockPropagation, 0);
  EXPECT_EQ(mem.SpMemoryConteiner.TekuceStanje[1], "");
  EXPECT_EQ(mem.SpMemoryConteiner.PocetnoStanje[2048], "");
  EXPECT_EQ(T_Object[obj].ExpandConn, -1);
  // Six input links come before the first output link: cs, oe, rd, wr, the address and the data
  // input. Address and data take one link each, whatever their width.
  EXPECT_EQ(T_Object[obj].ID_Ti_ObjSig_IZL_od - T_Object[obj].ID_Ti_ObjSig_UL_od, 6);
}

TEST_F(ObjectInsertTest, SubModuleHasNoLinksAndIsNotEvaluated) {
  place("K-AND2");
  const std::int32_t links = Ti_ObjSig_cur;
  const std::int32_t obj = place("Sp-SubModule");
  ASSERT_GT(obj, 0);
  const ObjectRecord& o = T_Object[obj];
  // Link indexes start at 1, so 0 in both fields means the object owns no links; the fill count of
  // the link table stays as it was.
  EXPECT_EQ(o.ID_Ti_ObjSig_UL_od, 0);
  EXPECT_EQ(o.ID_Ti_ObjSig_IZL_od, 0);
  EXPECT_EQ(o.Grupa, 0);
  EXPECT_EQ(o.Stanje_In, "!#%&(");
  EXPECT_EQ(o.Stanje_Out, "");
  EXPECT_EQ(o.Stanje_Out_ps, "");
  EXPECT_EQ(o.ExpandConn, 0);
  EXPECT_EQ(Ti_ObjSig_cur, links);
  EXPECT_EQ(Ti_ScrObj[Ti_ScrObj_LastIDX].ID_T_Obj, obj);
  EXPECT_EQ(T_Screen[1].Object_broj, 2);
}

TEST_F(ObjectInsertTest, BusAndStartPortHoldXAndAreNotEvaluated) {
  for (const char* name : {"Sp-BUS", "Sp-ScreenStartPort"}) {
    const std::int32_t obj = place(name);
    ASSERT_GT(obj, 0) << name;
    EXPECT_EQ(T_Object[obj].Stanje_Out, "X") << name;
    EXPECT_EQ(T_Object[obj].Stanje_Out_ps, "X") << name;
    EXPECT_EQ(T_Object[obj].Stanje_In, "!#%&(") << name;
    EXPECT_EQ(T_Object[obj].ExpandConn, 0) << name;
  }
}

TEST_F(ObjectInsertTest, ExpandConnFollowsTheWidestConnector) {
  struct Case {
    const char* name;
    std::int16_t expandConn;
  };
  // In these cases -1 marks types with a connector wider than one bit that follows the width
  // setting, and 0 marks the others, including those with no such connector.
  const Case cases[] = {{"K-AND2", 0},       {"S-REG", -1},      {"K-ADD", -1},
                        {"Sp-Generator", 0}, {"Sp-BUS", 0},      {"Sp-ScreenEndPort", 0},
                        {"Sp-TriState", 0},  {"Sp-SubModule", 0}};
  for (const Case& c : cases) EXPECT_EQ(T_Object[place(c.name)].ExpandConn, c.expandConn) << c.name;
}

TEST_F(ObjectInsertTest, GeneratorStartsConstantAndKeepsItsStateInTheStartText) {
  const std::int32_t obj = place("Sp-Generator");
  const ObjectRecord& o = T_Object[obj];
  EXPECT_EQ(o.Stanje_In, "Const,0,0,0,0");
  // A generator's start text joins its output and its parameters with "~", so both can be restored
  // from the one field.
  EXPECT_EQ(o.Stanje_Out_ps, o.Stanje_Out + "~Const,0,0,0,0");
}

TEST_F(ObjectInsertTest, AwayFromTimeZeroTheStartOutputsAreFirstCopiedThenKept) {
  // Set before placing, because the first evaluation runs inside the insertion and looks at the
  // time. The start text is still empty then, so it takes the output "0".
  SysClock_NumOfClk = 7;
  const std::int32_t obj = place("K-NAND2");
  ObjectRecord& o = T_Object[obj];
  EXPECT_EQ(o.Stanje_Out, "0");
  EXPECT_EQ(o.Stanje_Out_ps, "0");

  // A later re-evaluation (Expand Connectors) keeps an existing start text.
  o.Stanje_Out_ps = "1";
  BazaPodataka_Object_Insert_Simulacija(109, obj);
  EXPECT_EQ(o.Stanje_Out_ps, "1");

  // A generator away from time 0 keeps the start text it was given before the evaluation.
  const std::int32_t gen = place("Sp-Generator");
  EXPECT_EQ(T_Object[gen].Stanje_Out_ps, "0~Const,0,0,0,0");
}

TEST_F(ObjectInsertTest, ReEvaluationAtTimeZeroRenewsTheStartOutputs) {
  const std::int32_t obj = place("K-NOT");
  EXPECT_EQ(T_Object[obj].Stanje_Out, "0");
  T_Object[obj].Stanje_Out_ps = "1";
  // Puts the input text back to what an object holds before its first evaluation. At time 0 the
  // planted start text "1" must give way to the evaluated "0"; at a later time, as in the test
  // before, it would be kept.
  T_Object[obj].Stanje_In = "!#%&(";
  BazaPodataka_Object_Insert_Simulacija(114, obj);
  EXPECT_EQ(T_Object[obj].Stanje_Out_ps, "0");
}

}  // namespace
}  // namespace kel
