// Speed of the component evaluators, the simulator's inner loop: evaluations per second of each
// family and of a representative mix (gates, equation types, decoders, adder, ALU, counters,
// shifters, memory), reached through the dispatch as the clock tick reaches them. Each
// evaluation first gives the object one of a few prepared input patterns (so the skip of
// unchanged objects does not apply), then evaluates it; a separate case measures that skip.
// Scripts: build Release in a folder of your own and run bench_evaluators.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/numbers.h"
#include "core/records.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "design/library.h"
#include "simulation/evaluation.h"
#include "simulation/evaluator_dispatch.h"

namespace {

using namespace kel;

constexpr int kPatterns = 8;         // input patterns per object, cycled
constexpr int kObjectsPerKind = 16;  // objects of each kind in the design

// One placed object with its input signals and prepared input patterns.
struct BenchObject {
  std::int32_t objectIdx = 0;
  std::int16_t typeCode = 0;
  std::int16_t functionRow = 0;
  bool equations = false;                          // function kind 2
  std::vector<std::int32_t> inputSignals;          // one per input connector
  std::vector<std::vector<std::string>> patterns;  // [pattern][input]
};

// A kind of object in the mix: a type code and the ExpandConn its objects get.
struct Kind {
  const char* name;
  std::int16_t typeCode;
  std::int16_t expandConn;
};

const std::vector<Kind>& kinds() {
  static const std::vector<Kind> list = {
      {"AND2", 106, 0},   {"OR2", 107, 0},       {"NOT", 114, 0},     {"AND2x16", 106, 16},
      {"TriState", 5, 0}, {"RSFF", 2109, 0},     {"DFF", 2108, 0},    {"DC3-8", 118, 0},
      {"CDp8-3", 116, 0}, {"CMP", 126, 0},       {"GAND", 133, 0},    {"ADD", 125, 0},
      {"CG4", 128, 0},    {"ALU", 127, 0},       {"INC-DEC", 124, 0}, {"COUNTER", 2116, 0},
      {"SHIFT", 123, 0},  {"ShiftREG", 2115, 0}, {"Memory", 7, 0},
  };
  return list;
}

std::uint32_t nextRandom(std::uint32_t& seed) {
  seed = seed * 1664525u + 1013904223u;
  return seed >> 8;
}

std::int16_t connectorWidth(std::int16_t typeCode, std::int32_t k, std::int16_t expandConn) {
  const ConnexionRecord& c = T_Connexion[T_TypeObj[typeCode].ID_T_Connexion_od + k - 1];
  return (c.Tip == 1 && expandConn > 0) ? expandConn : c.SirSig;
}

std::int16_t functionRowOf(std::int16_t typeCode) {
  for (std::int16_t f = 1; f <= T_Function_cur; ++f)
    if (T_Function[f].ID_T_TypeObj == typeCode) return f;
  return 0;
}

// Builds the library and an empty design once per process.
void buildLibraryOnce() {
  static bool built = false;
  if (built) return;
  built = true;
  Init_RegSett();
  resetRecordTables();
  Deklaracija_VelicineSlika();
  Inicijalizacija_Biblioteke_Kola();
  T_SysClock_cur = 1;
  T_SysClock[1].SysClock = 1;
  T_SysClock[1].VEntry = -1;
  T_Clock_Insert(1, "Main Clock", 1);
  T_Module_Insert("Main", 0, 1, 0, 0, "", 0, 100, "");
  T_Screen_Insert("Main Form", 0, 1, 1, 0, 0, 0, 0);
}

BenchObject placeObject(const Kind& kind, std::uint32_t& seed) {
  BenchObject b;
  b.typeCode = kind.typeCode;
  b.functionRow = functionRowOf(kind.typeCode);
  b.equations = T_Function[b.functionRow].ID_T_TypeFun == 2;
  const TypeObjRecord& type = T_TypeObj[kind.typeCode];
  std::string stored;
  for (std::int32_t k = type.nIn + 1; k <= type.nIn + type.nOut; ++k)
    stored.append(static_cast<std::size_t>(
                      hexDigitsOfWidth(connectorWidth(kind.typeCode, k, kind.expandConn))),
                  type.Klasa == "S" ? '0' : 'X');
  const std::int32_t firstLink = Ti_ObjSig_cur + 1;
  T_Object_Insert(type.Naziv, 1, kind.typeCode, firstLink, firstLink + type.nIn, "!#%&(", stored,
                  "", 0, 32767, kind.expandConn, "", "", -1);
  b.objectIdx = T_Object_LastIDX;
  for (std::int32_t k = 1; k <= type.nIn + type.nOut; ++k) {
    T_Signal_Insert("S", "S", "", 1, "0", -1, -1, 0, 0, 0, 0, "", 0, 0, 0, "", "", "", 0, 0, 0, -1,
                    "");
    Ti_ObjectSignal_Insert(b.objectIdx, static_cast<std::int16_t>(k), T_Signal_LastIDX);
    if (k <= type.nIn) b.inputSignals.push_back(T_Signal_LastIDX);
  }
  for (int p = 0; p < kPatterns; ++p) {
    std::vector<std::string> values;
    for (std::int32_t k = 1; k <= type.nIn; ++k) {
      std::string v;
      numberToHex(nextRandom(seed), connectorWidth(kind.typeCode, k, kind.expandConn), v);
      values.push_back(v);
    }
    b.patterns.push_back(values);
  }
  if (kind.typeCode == 7) {
    T_SpMemory_Insert(16, 16, std::to_string(b.objectIdx), 0, "", "");
  }
  return b;
}

std::vector<BenchObject> placeKinds(const std::vector<Kind>& chosen) {
  buildLibraryOnce();
  resetDesignTables();
  resetSignalTables();
  resetEvaluationState();
  T_SysClock_cur = 1;
  T_SysClock[1].SysClock = 1;
  T_SysClock[1].VEntry = -1;
  T_Clock_Insert(1, "Main Clock", 1);
  T_Module_Insert("Main", 0, 1, 0, 0, "", 0, 100, "");
  T_Screen_Insert("Main Form", 0, 1, 1, 0, 0, 0, 0);
  std::uint32_t seed = 12345;
  std::vector<BenchObject> objects;
  for (int n = 0; n < kObjectsPerKind; ++n)
    for (const Kind& kind : chosen) objects.push_back(placeObject(kind, seed));
  return objects;
}

inline void evaluate(const BenchObject& b) {
  if (b.equations) {
    Simulacija_Obrada_TipFun_DVA(b.typeCode, b.functionRow, b.objectIdx);
  } else {
    Simulacija_Obrada_TipFun_IdxFunVeciOd2(b.typeCode, b.functionRow, b.objectIdx);
  }
}

inline void applyPattern(const BenchObject& b, int pattern) {
  const std::vector<std::string>& values = b.patterns[static_cast<std::size_t>(pattern)];
  for (std::size_t k = 0; k < b.inputSignals.size(); ++k)
    T_Signal[b.inputSignals[k]].Stanje = values[k];
}

void runEvaluations(benchmark::State& state, const std::vector<Kind>& chosen) {
  const std::vector<BenchObject> objects = placeKinds(chosen);
  globSimPass = 1;  // the first clock of a run: every object is computed
  SysClock_NumOfClk = 1;
  std::size_t next = 0;
  int pattern = 0;
  for (auto _ : state) {
    const BenchObject& b = objects[next];
    applyPattern(b, pattern);
    evaluate(b);
    if (++next == objects.size()) {
      next = 0;
      pattern = (pattern + 1) % kPatterns;
    }
  }
  benchmark::DoNotOptimize(T_Object[objects[0].objectIdx].Stanje_Out);
  // Outputs still "X" everywhere would mean the objects were not computed at all.
  std::int32_t defined = 0;
  for (const BenchObject& b : objects)
    defined += T_Object[b.objectIdx].Stanje_Out.find_first_not_of('X') != std::string::npos;
  state.counters["defined"] = static_cast<double>(defined) / static_cast<double>(objects.size());
  state.counters["evals/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// One family at a time (the argument is its index in kinds()).
void BM_EvaluateKind(benchmark::State& state) {
  const Kind& kind = kinds()[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(kind.name);
  runEvaluations(state, {kind});
}
BENCHMARK(BM_EvaluateKind)->DenseRange(0, 18);

// The whole mix, interleaved.
void BM_EvaluateMix(benchmark::State& state) { runEvaluations(state, kinds()); }
BENCHMARK(BM_EvaluateMix);

// A combinational object whose inputs did not change after the first clock: prepared, then
// skipped.
void BM_SkipUnchangedGate(benchmark::State& state) {
  const std::vector<BenchObject> objects = placeKinds({{"AND2", 106, 0}});
  globSimPass = 2;
  for (const BenchObject& b : objects) evaluate(b);
  std::size_t next = 0;
  for (auto _ : state) {
    evaluate(objects[next]);
    if (++next == objects.size()) next = 0;
  }
  state.counters["evals/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SkipUnchangedGate);

}  // namespace

BENCHMARK_MAIN();
