// Cost of the simulation preparation on a large design: 20 000 objects placed through the object
// insertion (one in ten a flip-flop, the rest two-input gates and inverters) and 40 000 signals
// (one per output, undriven primary inputs and clones), the gates reading random earlier signals:
// any of them (few levels) or recent ones (hundreds of levelling passes). The design is built once;
// every iteration prepares it again from scratch, as a refresh does.
#include "simulation/preparation.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/main_window_values.h"
#include "core/numbers.h"
#include "core/records.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "design/library.h"
#include "design/object_insert.h"
#include "simulation/evaluation_order.h"

namespace {

constexpr std::int32_t kObjects = 20000;
constexpr std::int32_t kSignals = 40000;
constexpr std::int32_t kPrimaryInputs = 2000;

std::int16_t typeNamed(const std::string& name) {
  for (std::int16_t t = 1; t <= kel::T_TypeObj_cur; ++t)
    if (kel::T_TypeObj[t].Naziv == name) return t;
  return 0;
}

std::int32_t newSignal(std::int32_t driver, std::int16_t connector) {
  kel::T_Signal_Insert("S", "S", "", 1, "0", driver, connector, 0, 0, 0, 0, "", 0, 0, 0, "", "", "",
                       0, 0, 0, -1, "");
  return kel::T_Signal_LastIDX;
}

// New Project's start: one system clock, the main clock, module and screen.
void startProject() {
  kel::resetRecordTables();
  kel::Deklaracija_VelicineSlika();
  kel::Inicijalizacija_Biblioteke_Kola();
  kel::T_SysClock_cur = 1;
  kel::T_SysClock[1].SysClock = 1;
  kel::T_SysClock[1].VEntry = -1;
  kel::T_Clock_Insert(1, "Main Clock", 1);
  kel::T_Module_Insert("Main", 0, 1, 0, 0, "", 0, 100, "");
  kel::T_Screen_Insert("Main Form", 0, 1, 1, 0, 0, 0, 0);
  kel::Module_ID_show = 1;
  kel::Screen_ID_show = 1;
}

// window 0: gates read any earlier signal (a shallow design); otherwise they read one of the
// last `window` signals (a deep one, with hundreds of levels).
void buildDesign(std::int32_t window) {
  startProject();
  const std::int16_t gates[] = {typeNamed("AND2/1"), typeNamed("OR2/1"), typeNamed("NAND2/1"),
                                typeNamed("NOT")};
  const std::int16_t dff = typeNamed("DFF");
  std::mt19937 random(12345);
  std::vector<std::int32_t> available;  // signals a new gate may read
  for (std::int32_t k = 0; k < kPrimaryInputs; ++k) available.push_back(newSignal(-1, -1));

  std::vector<std::int32_t> flipFlops;
  for (std::int32_t n = 0; n < kObjects; ++n) {
    const bool sequential = n % 10 == 0;
    const std::int16_t type = sequential ? dff : gates[random() % 4];
    kel::BazaPodataka_Object_Insert(type);
    const std::int32_t o = kel::T_Object_LastIDX;
    const kel::TypeObjRecord& info = kel::T_TypeObj[type];
    const std::int32_t firstLink = kel::T_Object[o].ID_Ti_ObjSig_UL_od;
    if (sequential) {
      flipFlops.push_back(o);
    } else {
      for (std::int32_t k = 0; k < info.nIn; ++k) {
        const std::size_t span =
            window > 0 ? std::min<std::size_t>(available.size(), window) : available.size();
        kel::Ti_ObjSig[firstLink + k].ID_T_Signal =
            available[available.size() - 1 - random() % span];
      }
    }
    for (std::int32_t k = 0; k < info.nOut; ++k) {
      const std::int32_t s = newSignal(o, static_cast<std::int16_t>(info.nIn + k + 1));
      kel::Ti_ObjSig[kel::T_Object[o].ID_Ti_ObjSig_IZL_od + k].ID_T_Signal = s;
      available.push_back(s);
    }
  }
  // Flip-flops close the loops through their inputs.
  for (const std::int32_t o : flipFlops) {
    const std::int32_t firstLink = kel::T_Object[o].ID_Ti_ObjSig_UL_od;
    for (std::int32_t k = 0; k < kel::T_TypeObj[dff].nIn; ++k)
      kel::Ti_ObjSig[firstLink + k].ID_T_Signal = available[random() % available.size()];
  }
  // Clones of random driven signals up to the signal count.
  while (kel::T_Signal_cur < kSignals) {
    const std::int32_t master =
        kPrimaryInputs + 1 +
        static_cast<std::int32_t>(random() % (kel::T_Signal_cur - kPrimaryInputs));
    const std::int32_t s = newSignal(-1, -1);
    kel::T_Signal[s].locCloneSig = master;
  }
}

void BM_PreparationOfLargeDesign(benchmark::State& state) {
  kel::Init_RegSett();
  buildDesign(static_cast<std::int32_t>(state.range(0)));
  for (auto _ : state) {
    kel::Simulacija_Priprema();
    benchmark::DoNotOptimize(kel::Ts_NTV_cur);
  }
  state.counters["objects"] = kel::T_Object.live();
  state.counters["signals"] = kel::T_Signal.live();
  state.counters["levels"] = kel::Ts_NTV_cur;
  state.counters["evaluated"] = kel::Ts_ModuleObject_cur;
  state.counters["failed"] = kel::globSimulPrepFailed;
}
BENCHMARK(BM_PreparationOfLargeDesign)->Arg(0)->Arg(150)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
