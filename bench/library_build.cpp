// Start-up cost of the component library: the picture sizes and the build of the five library
// tables and the palette grid from the 71 declarations, with every equation compiled.
#include <benchmark/benchmark.h>

#include "core/numbers.h"
#include "core/tables_library.h"
#include "core/tables_work.h"
#include "design/library.h"

namespace {

// The first build at start: tables empty, no record storage taken yet.
void BM_LibraryBuildFromEmptyTables(benchmark::State& state) {
  kel::Init_RegSett();
  for (auto _ : state) {
    state.PauseTiming();
    kel::resetLibraryTables();
    kel::resetWorkTables();
    state.ResumeTiming();
    kel::Deklaracija_VelicineSlika();
    kel::Inicijalizacija_Biblioteke_Kola();
    benchmark::DoNotOptimize(kel::T_FunDetails_cur);
  }
  state.counters["connectors"] = kel::T_Connexion_cur;
  state.counters["steps"] = kel::T_FunDetails_cur;
}
BENCHMARK(BM_LibraryBuildFromEmptyTables)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
