// The library table inserts: reference tests and the first and last rows a compiled step keeps
// on its function.
#include "tables_test_fixture.h"

namespace kel::testing {
namespace {

using LibraryTablesTest = TablesTest;

// Neither the kind nor the type can be used in the first attempt, and the kind is reported as
// reference 1. Once a live kind exists, the missing type is reported as reference 2.
TEST_F(LibraryTablesTest, FunctionInsertTestsTheKindBeforeTheType) {
  ASSERT_TRUE(T_TypeFun_Insert("", ""));
  T_TypeFun[1].VEntry = 0;                      // a filler kind
  EXPECT_FALSE(T_Function_Insert(1, 1, 0, 0));  // type 1 does not exist either
  EXPECT_EQ(globSQLxErrCode, kSqlRef1Free);
  ASSERT_TRUE(T_TypeFun_Insert("LogExp", "d"));
  EXPECT_FALSE(T_Function_Insert(2, 1, 0, 0));
  EXPECT_EQ(globSQLxErrCode, kSqlRef2Free);
  EXPECT_EQ(T_Function_LastIDX, -1);
  // Neither refusal took a record.
  EXPECT_EQ(T_Function_cur, 0);
}

// A function keeps its first step row in ID_T_FunDetails_od and its last in ID_T_FunDetails_do.
// Its first step sets both to 1; the next one moves only the last, to 2.
TEST_F(LibraryTablesTest, StepsExtendTheirFunctionsRange) {
  ASSERT_TRUE(T_TypeFun_Insert("LogExp", "d"));
  ASSERT_TRUE(T_TypeObj_Insert("K", 1, 1, "NOT", "NOT", 1, 2, "N", "", ""));
  ASSERT_TRUE(T_Function_Insert(1, 1, 0, 0));
  ASSERT_TRUE(T_FunDetails_Insert("NOT", 1, 1, 0, 3));
  EXPECT_EQ(T_Function[1].ID_T_FunDetails_od, 1);
  EXPECT_EQ(T_Function[1].ID_T_FunDetails_do, 1);
  ASSERT_TRUE(T_FunDetails_Insert("END", 1, 3, 0, 2));
  EXPECT_EQ(T_Function[1].ID_T_FunDetails_od, 1);
  EXPECT_EQ(T_Function[1].ID_T_FunDetails_do, 2);
  EXPECT_EQ(T_FunDetails_LastIDX, 2);

  // A function created with its first row keeps it.
  ASSERT_TRUE(T_Function_Insert(1, 1, 3, 2));
  ASSERT_TRUE(T_FunDetails_Insert("END", 2, 1, 0, 2));
  EXPECT_EQ(T_Function[2].ID_T_FunDetails_od, 3);
  EXPECT_EQ(T_Function[2].ID_T_FunDetails_do, 3);

  // Only two functions exist, so function 3 is a free reference.
  EXPECT_FALSE(T_FunDetails_Insert("END", 3, 1, 0, 2));
  EXPECT_EQ(globSQLxErrCode, kSqlRef1Free);
}

TEST_F(LibraryTablesTest, ConnectorsNeedALiveType) {
  // A filler type takes index 1 and is then marked free. It has an index but cannot own
  // connectors.
  ASSERT_TRUE(T_TypeObj_Insert("-", 0, 0, "-", "-", 0, 0, "-", "-", "-"));
  T_TypeObj[1].VEntry = 0;
  EXPECT_FALSE(T_Connexion_Insert(1, 1, 1, 0, 25, 1, "In1"));
  EXPECT_EQ(globSQLxErrCode, kSqlRef1Free);
  ASSERT_TRUE(T_TypeObj_Insert("K", 2, 1, "AND2/1", "AND - 2/1", 1, 3, "N", "", ""));
  EXPECT_TRUE(T_Connexion_Insert(2, 1, 1, 0, 25, 1, "In1"));
  EXPECT_EQ(T_Connexion_cur, 1);
  EXPECT_EQ(T_Connexion[1].Naziv, "In1");
  // Inserting a connector adds nothing to T_TypeFunction.
  EXPECT_EQ(T_TypeFunction_cur, 0);
}

}  // namespace
}  // namespace kel::testing
