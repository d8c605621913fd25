// The start every design test shares: the component library built once, and the smallest
// project (system clock 1, "Main Clock", module "Main" with its screen "Main Form", all index 1).
#pragma once

#include "core/numbers.h"
#include "core/records.h"
#include "core/tables_design.h"
#include "design/library.h"

namespace kel::testing {

// Empty tables and the library, as at start-up; once per test suite.
inline void buildLibraryForTests() {
  Init_RegSett();
  resetRecordTables();
  Deklaracija_VelicineSlika();
  Inicijalizacija_Biblioteke_Kola();
}

// Inserts the main clock, module and screen into empty design tables; false if one is refused.
inline bool insertMainModule() {
  T_SysClock_cur = 1;
  T_SysClock[1].SysClock = 1;
  T_SysClock[1].VEntry = -1;
  return T_Clock_Insert(1, "Main Clock", 1) &&
         T_Module_Insert("Main", 0, 1, 0, 0, "", 0, 100, "") &&
         T_Screen_Insert("Main Form", 0, 1, 1, 0, 0, 0, 0);
}

}  // namespace kel::testing
