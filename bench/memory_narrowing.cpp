// Cost of narrowing a memory to 8 bits when it joins the free lane of a shared record: the lane
// is cleared word by word wherever a row holds something. "Full": every row of the shared
// record's three copies (current, starting and the one kept while an earlier snapshot is shown,
// which is being browsed) holds data, so all 65536 addresses are written three times. "Empty":
// the shared record holds nothing, so only its 2048 rows are tested.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "core/tables_design.h"
#include "design/object_width.h"
#include "simulation/defrag_cleanup.h"
#include "simulation/memory_content.h"
#include "tests/simulation/circuit_builder.h"

namespace {

using namespace kel;

// A new project with memory A narrowed to 8 bits (its record shared, lane 2 free, filled with
// data in every row when `full`) and memory B at 16 bits; returns B.
std::int32_t buildMemories(bool full) {
  circuit::startProject();
  const std::int32_t a = circuit::place("Sp-Memory");
  const std::int32_t b = circuit::place("Sp-Memory");
  Taster_frmDialog_Object_ChangeExpandValue(a, 8);
  std::string row;
  for (int word = 0; word < 32; ++word) row += "A55A";
  MemoryContainer& content = T_SpMemory[1].SpMemoryConteiner;
  for (std::int32_t r = 1; r <= kMemoryRows && full; ++r) {
    content.TekuceStanje[r] = row;
    content.PocetnoStanje[r] = row;
    content.Tcurr[r] = row;
  }
  globBrowsingSnapshots = -1;
  return b;
}

void narrow(benchmark::State& state, bool full) {
  circuit::buildLibrary();
  for (auto _ : state) {
    state.PauseTiming();
    const std::int32_t memory = buildMemories(full);
    state.ResumeTiming();
    Taster_frmDialog_Object_ChangeExpandValue(memory, 8);
    benchmark::DoNotOptimize(T_SpMemory[1].slogID_T_Obj);
  }
  if (T_SpMemory[1].slogID_T_Obj.find(',') == std::string::npos ||
      T_Object[T_Object_cur].ExpandConn != 8)
    state.SkipWithError("the second memory did not join the shared record");
}

void BM_NarrowMemoryIntoAFullSharedRecord(benchmark::State& state) { narrow(state, true); }
void BM_NarrowMemoryIntoAnEmptySharedRecord(benchmark::State& state) { narrow(state, false); }

BENCHMARK(BM_NarrowMemoryIntoAFullSharedRecord)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_NarrowMemoryIntoAnEmptySharedRecord)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace

BENCHMARK_MAIN();
