// An everyday design of the test data, opened as File > Open does, for the benchmarks that time
// what a user does to an opened design, and the empty project such a benchmark starts from. Skips
// the benchmark with an error when Open refuses it.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "core/main_window_values.h"
#include "core/numbers.h"
#include "core/records.h"
#include "design/library.h"
#include "files/new_project.h"
#include "files/project_reader.h"
#include "files/project_state.h"

namespace kel::bench {

// A new empty project over a component library built afresh, as at start-up.
inline void startEmptyProject() {
  Init_RegSett();
  resetRecordTables();
  Deklaracija_VelicineSlika();
  Inicijalizacija_Biblioteke_Kola();
  Taster_mnu_File_NewProject("StartUp", 0);
}

inline bool openDesign(benchmark::State& state, const std::string& name) {
  startEmptyProject();
  kel::ImEx_ImportProject(std::string(KEL_SOURCE_DIR) + "/tests/data/" + name, "NonStartUp");
  if (kel::globImportProjectOK == -1) return true;
  state.SkipWithError("the design did not open");
  return false;
}

}  // namespace kel::bench
