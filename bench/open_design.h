// An everyday design of the test data, opened as File > Open does, for the benchmarks that time
// what a user does to an opened design. Skips the benchmark with an error when Open refuses it.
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

inline bool openDesign(benchmark::State& state, const std::string& name) {
  kel::Init_RegSett();
  kel::resetRecordTables();
  kel::Deklaracija_VelicineSlika();
  kel::Inicijalizacija_Biblioteke_Kola();
  kel::Taster_mnu_File_NewProject("StartUp", 0);
  kel::ImEx_ImportProject(std::string(KEL_SOURCE_DIR) + "/tests/data/" + name, "NonStartUp");
  if (kel::globImportProjectOK == -1) return true;
  state.SkipWithError("the design did not open");
  return false;
}

}  // namespace kel::bench
