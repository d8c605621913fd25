// The library built at start: the tables, the palette grid and the picture sizes compared with
// the numbers the library is known to have.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/numbers.h"
#include "core/tables_library.h"
#include "core/tables_work.h"
#include "design/library.h"
#include "design/library_declarations.h"
#include "tests/common/design_start.h"

namespace kel {
namespace {

// The tests share one set of global tables, built before the first of them and reset after the
// last. They must leave the tables as they found them, since their order of running is not theirs
// to choose.
class LibraryBuild : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::buildLibraryForTests(); }
  static void TearDownTestSuite() { resetRecordTables(); }
};

TEST_F(LibraryBuild, TableCounts) {
  // Type rows are addressed by type code, so the table reaches the highest code, 2116, although
  // only 71 function rows exist. The codes in between are held by fillers.
  EXPECT_EQ(T_TypeObj_cur, 2116);
  EXPECT_EQ(T_TypeFunction_cur, 2116);
  EXPECT_EQ(T_Function_cur, 71);
  EXPECT_EQ(T_Connexion_cur, 487);
  EXPECT_EQ(Tp_GOM_cur, 66);
  EXPECT_EQ(T_TypeObj_FreeCnt, 0);  // fillers are marked free, not stacked
}

TEST_F(LibraryBuild, AndGateWithItsConnectors) {
  const TypeObjRecord& t = T_TypeObj[106];
  EXPECT_EQ(t.Naziv, "AND2/1");
  EXPECT_EQ(t.Title, "AND - 2/1");
  EXPECT_EQ(t.Klasa, "K");
  EXPECT_EQ(t.EvalFlag, "N");
  EXPECT_EQ(t.Slika, "bmp\\K-AND2.bmp");
  EXPECT_EQ(t.SlikaShow, "bmp\\K-AND2_show.bmp");
  // Two inputs and one output take three consecutive connector rows, 19 to 21, with the inputs
  // first. Positions are percentages of the symbol: inputs at X 0, the output at X 100.
  EXPECT_EQ(t.ID_T_Connexion_od, 19);
  EXPECT_EQ(t.ID_T_Connexion_do, 21);
  struct Conn {
    std::int16_t TObj, Rbr, SirSig, X, Y, Tip;
    std::string Naziv;
  };
  const Conn expected[] = {
      {106, 1, 1, 0, 25, 1, "In1"}, {106, 2, 1, 0, 75, 1, "In2"}, {106, 3, 1, 100, 50, 1, "And2"}};
  for (int i = 0; i < 3; ++i) {
    const ConnexionRecord& c = T_Connexion[19 + i];
    SCOPED_TRACE(i);
    EXPECT_EQ(c.TObj, expected[i].TObj);
    EXPECT_EQ(c.Rbr, expected[i].Rbr);
    EXPECT_EQ(c.SirSig, expected[i].SirSig);
    EXPECT_EQ(c.X, expected[i].X);
    EXPECT_EQ(c.Y, expected[i].Y);
    EXPECT_EQ(c.Tip, expected[i].Tip);
    EXPECT_EQ(c.Naziv, expected[i].Naziv);
    EXPECT_EQ(c.VEntry, -1);
  }
}

TEST_F(LibraryBuild, TypeRecords) {
  // `code` is the row in T_TypeObj and `kind` the row in T_TypeFun. A `connOd` of 0 means that the
  // case names no connector range, and only its length is checked.
  struct Case {
    std::int16_t code;
    const char* naziv;
    const char* klasa;
    std::int16_t nIn, nOut;
    const char* evalFlag;
    std::int32_t connOd, connDo;
    std::int16_t kind;
  };
  const Case cases[] = {
      {1, "Sp-SubModule", "", 0, 0, "D", 1, 0, 2},
      {2, "Sp-ScreenStartPort", "", 0, 1, "D", 1, 1, 2},
      {3, "Sp-ScreenEndPort", "", 1, 0, "D", 2, 2, 2},
      {4, "Sp-BUS", "S", 0, 1, "D", 3, 3, 2},
      {5, "Sp-TriState", "K", 2, 1, "N", 4, 6, 2},
      {6, "Sp-Generator", "S", 0, 1, "D", 7, 7, 6},
      {7, "Sp-Memory", "S", 6, 1, "D", 8, 14, 7},
      {8, "Sp-Trans", "K", 1, 1, "N", 15, 16, 2},
      {9, "Sp-TriStateUP2011", "K", 1, 1, "N", 17, 18, 9},
      {133, "GAND16/1", "K", 1, 1, "N", 0, 0, 133},
      {141, "CDp4/2", "K", 5, 4, "N", 0, 0, 115},
      {151, "DC4/16", "K", 5, 16, "N", 0, 0, 118},
      {152, "CDp16/4", "K", 17, 6, "N", 0, 0, 116},
      {2109, "RSFF", "S", 2, 2, "N", 0, 0, 2},
      {2112, "COUNTERinc", "S", 2, 1, "D", 0, 0, 2},
      {2116, "COUNTER", "S", 4, 3, "D", 481, 487, 2116},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const TypeObjRecord& t = T_TypeObj[c.code];
    EXPECT_EQ(t.VEntry, -1);
    EXPECT_EQ(t.Naziv, c.naziv);
    EXPECT_EQ(t.Klasa, c.klasa);
    EXPECT_EQ(t.nIn, c.nIn);
    EXPECT_EQ(t.nOut, c.nOut);
    EXPECT_EQ(t.EvalFlag, c.evalFlag);
    if (c.connOd != 0) {
      EXPECT_EQ(t.ID_T_Connexion_od, c.connOd);
      EXPECT_EQ(t.ID_T_Connexion_do, c.connDo);
    }
    // Holds for an empty range too: the sub-module has 1 to 0, which gives 0 connectors. The
    // memory has 8 to 14, which gives 7, its 6 inputs and 1 output.
    EXPECT_EQ(t.ID_T_Connexion_do - t.ID_T_Connexion_od + 1, c.nIn + c.nOut);
    // The function rows follow the build order; find the type's one.
    bool found = false;
    for (std::int32_t f = 1; f <= T_Function_cur; ++f) {
      if (T_Function[f].ID_T_TypeObj != c.code) continue;
      found = true;
      EXPECT_EQ(T_Function[f].ID_T_TypeFun, c.kind);
    }
    // Without this check a type that has no function row would pass, because the loop would
    // compare nothing.
    EXPECT_TRUE(found);
  }
  // The last of the 21 connectors is output 15, as the sixteen outputs are numbered from 0.
  EXPECT_EQ(T_Connexion[T_TypeObj[151].ID_T_Connexion_do].Naziv, "DC4/16-15");
  EXPECT_EQ(T_Connexion[T_TypeObj[2].ID_T_Connexion_od].Naziv, "");
  EXPECT_EQ(T_Connexion[T_TypeObj[4].ID_T_Connexion_od].Naziv, "");
}

TEST_F(LibraryBuild, FillersAndFunctionKindRows) {
  // Codes between the built-in types hold a filler row with VEntry 0 and "-" as name and class, so
  // that later types keep their code as row number.
  for (std::int16_t code : {10, 100, 105, 159, 2107}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(T_TypeObj[code].VEntry, 0);
    EXPECT_EQ(T_TypeObj[code].Naziv, "-");
    EXPECT_EQ(T_TypeObj[code].Klasa, "-");
  }
  struct Row {
    std::int16_t row;
    std::int16_t vEntry;
    const char* naziv;
    const char* desc;
  };
  // VEntry tells a used row from a filler, not the texts: rows 3 and 8 are both blank, but only
  // row 8 is in use. Fillers here have empty texts, unlike the "-" of the type table.
  const Row rows[] = {
      {1, -1, "TAB", "Tabelarni format definisanja funkcije"},
      {2, -1, "LogExp", "Logicka jednacina kao definicija funkcije"},
      {3, 0, "", ""},
      {5, 0, "", ""},
      {6, -1, "GEN", "Definicija rada 'Generatora signala'"},
      {7, -1, "MEM", "Definicija rada 'Memorijskog modula'"},
      {8, -1, "", ""},
      {9, -1, "UP2011", "Definicija rada 'UndefPort2011'"},
      {10, 0, "", ""},
      {106, -1, "K-AND2", "AND 2/1"},
      {119, -1, "K-MP2-1", "Multipleksor 2/1"},
      {124, -1, "K-INC-DEC", "INCREMENT-DECREMENT"},
      {133, -1, "K-GAND", "GAND"},
      {150, -1, "K-gDP1-4", "gDP 1/4"},
      {151, 0, "", ""},
      {158, 0, "", ""},
      {2107, 0, "", ""},
      {2108, -1, "S-DFF", "DFF"},
      {2116, -1, "S-COUNTER", "COUNTER"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.row);
    EXPECT_EQ(T_TypeFun[r.row].VEntry, r.vEntry);
    EXPECT_EQ(T_TypeFun[r.row].Naziv, r.naziv);
    EXPECT_EQ(T_TypeFun[r.row].Desc, r.desc);
  }
}

TEST_F(LibraryBuild, FunctionRowsInBuildOrder) {
  EXPECT_EQ(T_Function[1].ID_T_TypeObj, 1);
  EXPECT_EQ(T_Function[10].ID_T_TypeObj, 106);
  EXPECT_EQ(T_Function[71].ID_T_TypeObj, 2116);
  // No rows: last one below first.
  for (std::int16_t f : {1, 2, 3, 4, 6, 7, 9}) {
    SCOPED_TRACE(f);
    EXPECT_EQ(T_Function[f].ID_T_FunDetails_do, T_Function[f].ID_T_FunDetails_od - 1);
  }
  // The tri-state's two equations.
  const FunctionRecord& tri = T_Function[5];
  // The loop below reads four rows from the start of the range, so a wrong length has to stop the
  // test here.
  ASSERT_EQ(tri.ID_T_FunDetails_do - tri.ID_T_FunDetails_od + 1, 4);
  const char* ops[] = {"AND", "END", "NOT", "END"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(T_FunDetails[tri.ID_T_FunDetails_od + i].Oper, ops[i]);
    EXPECT_EQ(T_FunDetails[tri.ID_T_FunDetails_od + i].ID_T_Function, 5);
  }
  // The result -2 on the last END marks the high impedance equation, the [!n]= form.
  EXPECT_EQ(T_FunDetails[tri.ID_T_FunDetails_do].Rezultat, -2);
}

// Every equation type: its rows are consecutive, belong to it, and hold one END per equation
// (every built-in equation compiles); no row is left outside a function.
TEST_F(LibraryBuild, EveryEquationCompiles) {
  std::int32_t nextRow = 1;
  for (std::int32_t f = 1; f <= T_Function_cur; ++f) {
    const FunctionRecord& fn = T_Function[f];
    const TypeObjRecord& type = T_TypeObj[fn.ID_T_TypeObj];
    SCOPED_TRACE(type.Naziv);
    // An empty function also keeps the chain unbroken: with first row 5 and last row 4 it passes 5
    // on as the next expected row.
    EXPECT_EQ(fn.ID_T_FunDetails_od, nextRow);
    int ends = 0;
    for (std::int32_t r = fn.ID_T_FunDetails_od; r <= fn.ID_T_FunDetails_do; ++r) {
      EXPECT_EQ(T_FunDetails[r].ID_T_Function, f);
      if (T_FunDetails[r].Oper == "END") ++ends;
    }
    // The last row of an empty function lies before its first and so belongs to another function
    // or to none; it must not be tested for END.
    if (fn.ID_T_FunDetails_do >= fn.ID_T_FunDetails_od) {
      EXPECT_EQ(T_FunDetails[fn.ID_T_FunDetails_do].Oper, "END");
    }
    // Function rows count from 1 and the declarations from 0, and both follow the build order.
    const ComponentDeclaration& decl = kComponentDeclarations[static_cast<std::size_t>(f - 1)];
    const std::string header = decl.header;
    // Equation count: header field 6.
    std::size_t at = 0;
    // Each pass moves `at` just behind the next bar, so five passes reach the sixth field. In
    // "a|b|c|d|e|3|x" it takes the values 2, 4, 6, 8 and 10, where the 3 stands.
    for (int i = 0; i < 5; ++i) at = header.find('|', at) + 1;
    const int equations = std::stoi(header.substr(at, header.find('|', at) - at));
    // Only kind 2 is defined by equations. The flip-flop, for example, declares 4 and must show 4
    // END rows among its 10; other kinds must show none.
    EXPECT_EQ(ends, fn.ID_T_TypeFun == 2 ? equations : 0);
    nextRow = fn.ID_T_FunDetails_do + 1;
  }
  EXPECT_EQ(nextRow, T_FunDetails_cur + 1);
}

TEST_F(LibraryBuild, RsFlipFlopRows) {
  const FunctionRecord& fn = T_Function[64];  // S-RSFF
  ASSERT_EQ(fn.ID_T_TypeObj, 2109);
  struct Step {
    const char* op;
    std::int16_t a, b, r;
  };
  // Inputs are registers 1 and 2, outputs 3 and 4, so temporaries begin at 5. Each output has two
  // equations: an END with 1 for the plain one and with -1 for the starred one.
  const Step steps[] = {{"NOT", 2, 5, 0}, {"AND", 5, 3, 6},  {"OR", 1, 6, 7},  {"END", 7, 3, 1},
                        {"AND", 1, 2, 5}, {"END", 5, 3, -1}, {"NOT", 3, 5, 0}, {"END", 5, 4, 1},
                        {"AND", 1, 2, 5}, {"END", 5, 4, -1}};
  ASSERT_EQ(fn.ID_T_FunDetails_do - fn.ID_T_FunDetails_od + 1, 10);
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    const FunDetailsRecord& r = T_FunDetails[fn.ID_T_FunDetails_od + i];
    EXPECT_EQ(r.Oper, steps[i].op);
    EXPECT_EQ(r.Operand1, steps[i].a);
    EXPECT_EQ(r.Operand2, steps[i].b);
    EXPECT_EQ(r.Rezultat, steps[i].r);
  }
}

// Connector rows: consecutive per type in connector order; layouts shared between types.
TEST_F(LibraryBuild, ConnectorRows) {
  std::int32_t next = 1;
  for (const ComponentDeclaration& decl : kComponentDeclarations) {
    const TypeObjRecord& t = T_TypeObj[decl.typeCode];
    SCOPED_TRACE(decl.key);
    // Checked in declaration order, which is the order in which the connector rows were laid down;
    // type codes alone would not give it.
    EXPECT_EQ(t.ID_T_Connexion_od, next);
    for (std::int32_t r = t.ID_T_Connexion_od; r <= t.ID_T_Connexion_do; ++r) {
      EXPECT_EQ(T_Connexion[r].TObj, decl.typeCode);
      EXPECT_EQ(T_Connexion[r].Rbr, r - t.ID_T_Connexion_od + 1);
    }
    next = t.ID_T_Connexion_do + 1;
  }
  // Copies width, position and kind of each connector but leaves out owner, number and name, so
  // that two types can be compared by layout alone.
  auto layout = [](std::int16_t code) {
    std::vector<std::vector<std::int16_t>> rows;
    for (std::int32_t r = T_TypeObj[code].ID_T_Connexion_od; r <= T_TypeObj[code].ID_T_Connexion_do;
         ++r) {
      const ConnexionRecord& c = T_Connexion[r];
      rows.push_back({c.SirSig, c.X, c.Y, c.Tip});
    }
    return rows;
  };
  EXPECT_EQ(layout(2115), layout(123));  // S-ShiftREG as K-SHIFT
  auto counter = layout(2116);
  auto incDec = layout(124);
  EXPECT_EQ(counter[0][2], 25);
  EXPECT_EQ(incDec[0][2], 48);
  // Only the local copy changes. With the one known difference evened out, the comparison shows
  // that all other values agree.
  counter[0][2] = 48;
  EXPECT_EQ(counter, incDec);
  // Layout values with four decimals round to the nearest percent.
  const std::int32_t and8 = T_TypeObj[129].ID_T_Connexion_od;
  // 6.25 and 18.25 percent round down to 6 and 18, while 81.75 and 93.75 below round up to 82 and
  // 94. Cutting off the decimals would give 81 and 93.
  EXPECT_EQ(T_Connexion[and8].Y, 6);       // .0625
  EXPECT_EQ(T_Connexion[and8 + 1].Y, 18);  // .1825
  EXPECT_EQ(T_Connexion[and8 + 6].Y, 82);  // .8175
  EXPECT_EQ(T_Connexion[and8 + 7].Y, 94);  // .9375
  // Memory: 16-bit address of fixed width, data connectors that follow the expanded width.
  const std::int32_t mem = T_TypeObj[7].ID_T_Connexion_od;
  // The memory has six inputs followed by one output, so offset 4 is its fifth input and offset 6
  // the output.
  EXPECT_EQ(T_Connexion[mem + 4].Naziv, "ADR");
  EXPECT_EQ(T_Connexion[mem + 4].SirSig, 16);
  EXPECT_EQ(T_Connexion[mem + 4].Tip, 0);
  EXPECT_EQ(T_Connexion[mem + 6].Naziv, "DATAout");
  EXPECT_EQ(T_Connexion[mem + 6].Y, 100);
  EXPECT_EQ(T_Connexion[mem + 6].Tip, 1);
}

TEST_F(LibraryBuild, PaletteGrid) {
  for (std::int32_t i = 1; i <= Tp_GOM_cur; ++i) {
    const PaletteGridRecord& g = Tp_GOM[i];
    const PaletteGridEntry& e = kPaletteGrid[static_cast<std::size_t>(i - 1)];
    SCOPED_TRACE(i);
    EXPECT_EQ(g.Group, e.group);
    EXPECT_EQ(g.Row, e.row);
    EXPECT_EQ(g.Column, e.column);
    EXPECT_EQ(g.TypeCode, e.typeCode);
    EXPECT_EQ(g.PictureTop, 0);
    // A palette cell must lead to a type in use, not to a filler row.
    EXPECT_EQ(T_TypeObj[g.TypeCode].VEntry, -1);
    for (std::int16_t hidden : {2, 3, 4, 9, 2110}) EXPECT_NE(g.TypeCode, hidden);
  }
  // The loop compares the table with the declarations it is built from, so a mistake in those
  // would pass there. These fixed numbers catch it.
  EXPECT_EQ(Tp_GOM[1].TypeCode, 106);
  EXPECT_EQ(Tp_GOM[3].TypeCode, 107);
  EXPECT_EQ(Tp_GOM[53].TypeCode, 127);
  EXPECT_EQ(Tp_GOM[54].TypeCode, 2108);
  EXPECT_EQ(Tp_GOM[66].Group, 3);
  EXPECT_EQ(Tp_GOM[66].Row, 3);
  EXPECT_EQ(Tp_GOM[66].TypeCode, 8);
}

TEST_F(LibraryBuild, PictureSizes) {
  struct Size {
    std::int16_t code, height, width;
  };
  // Zero sizes are expected for the sub-module, for fillers such as 10 and 159, and for 4096,
  // which lies beyond the last type.
  const Size sizes[] = {{1, 0, 0},         {2, 210, 210},     {3, 210, 210},   {4, 270, 420},
                        {7, 750, 1500},    {9, 360, 315},     {10, 0, 0},      {106, 420, 435},
                        {108, 420, 435},   {109, 420, 495},   {114, 240, 270}, {123, 375, 1980},
                        {124, 405, 1965},  {139, 420, 435},   {140, 420, 495}, {151, 2250, 660},
                        {156, 2580, 855},  {158, 1725, 840},  {159, 0, 0},     {2110, 750, 660},
                        {2112, 375, 1980}, {2116, 405, 1965}, {4096, 0, 0}};
  for (const Size& s : sizes) {
    SCOPED_TRACE(s.code);
    EXPECT_EQ(VelicineSlika[s.code][1], s.height);
    EXPECT_EQ(VelicineSlika[s.code][2], s.width);
  }
  // Every built-in type but the sub-module has a size.
  for (const ComponentDeclaration& decl : kComponentDeclarations) {
    if (decl.typeCode == 1) continue;
    EXPECT_GT(VelicineSlika[decl.typeCode][1], 0) << decl.key;
  }
}

TEST_F(LibraryBuild, SecondBuildGivesTheSameTables) {
  // Runs on tables that are already filled. Equal counts show that the build starts them afresh;
  // appending would double the connectors to 974, for example.
  Inicijalizacija_Biblioteke_Kola();
  EXPECT_EQ(T_TypeObj_cur, 2116);
  EXPECT_EQ(T_Connexion_cur, 487);
  EXPECT_EQ(T_Function_cur, 71);
  EXPECT_EQ(Tp_GOM_cur, 66);
  EXPECT_EQ(T_TypeObj[106].ID_T_Connexion_od, 19);
}

}  // namespace
}  // namespace kel
