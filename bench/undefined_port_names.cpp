// Cost of the undefined-IN-port census and of the name and inversion-mark transfers that run after
// every deletion, new signal and screen change, on a large design written straight into the
// records: 20 000 objects (50 of them hidden structures, the rest gates with three connector
// links) with their placements, 40 000 signals of which 2 000 are clones in chains of 5 (every
// tenth chain crossing a structure), and 400 ports of Port Modules whose state calls follow one
// census when a screen is restored.
#include "simulation/undefined_port_names.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/records.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/type_codes.h"

namespace {

using namespace kel;

constexpr int kObjects = 20000;
constexpr int kStructures = 50;
constexpr int kSignals = 40000;
constexpr int kChains = 400;
constexpr int kChainDepth = 5;
constexpr int kPorts = 400;
constexpr std::int16_t kGate = 106;

template <class Table, class Record>
std::int32_t append(Table& table, Record record) {
  record.VEntry = -1;
  const std::int32_t index = static_cast<std::int32_t>(table.cur) + 1;
  table.cur = static_cast<decltype(table.cur)>(index);
  table[index] = std::move(record);
  return index;
}

void link(std::int32_t object, std::int16_t connector, std::int32_t signal) {
  ObjSigRecord l;
  l.ID_T_Obj = object;
  l.ID_T_Conn = connector;
  l.ID_T_Signal = signal;
  append(Ti_ObjSig, l);
}

std::int32_t object(std::int16_t type, std::int32_t left) {
  ObjectRecord o;
  o.ID_T_TObj = type;
  o.ID_T_Module = 1;
  o.Desc = type == kTypeUndefPortTriState ? "UP2011" : "";
  o.ObjNotSign = "001";
  const std::int32_t index = append(T_Object, o);
  ScrObjRecord p;
  p.ID_T_Scr = 1;
  p.ID_T_Obj = index;
  p.Left = left;
  p.Top = left;
  append(Ti_ScrObj, p);
  return index;
}

// The signals the port-state calls of one screen restoration pass.
std::vector<std::int32_t> gPortSignals;

void buildDesign() {
  resetRecordTables();
  resetUndefinedPortValues();
  for (int s = 1; s <= kSignals; ++s) {
    SignalRecord r;
    r.SNaziv = "S" + std::to_string(s);
    r.Naziv = r.SNaziv;
    r.SigNotSign = static_cast<std::uint8_t>(s % 2);
    append(T_Signal, r);
  }
  // Chains: the masters lie at higher indexes than their clones, so that every link costs a pass.
  std::vector<std::int32_t> chainEnds;
  for (int c = 0; c < kChains; ++c) {
    std::int32_t master = kSignals - c;  // the chain's source
    for (int d = 0; d < kChainDepth; ++d) {
      const std::int32_t clone = 1000 + (kChainDepth - 1 - d) * kChains + c;
      T_Signal[clone].locCloneSig = master;
      master = clone;
    }
    chainEnds.push_back(master);
  }
  // Structures: the end of every eighth chain feeds one; a plain signal is its port signal, and
  // the port signal is the master of another chain's source, so that chains cross it.
  for (int k = 0; k < kStructures; ++k) {
    const std::int32_t t = object(kTypeUndefPortTriState, kUP2011HiddenLeft);
    const std::int32_t in = chainEnds[static_cast<std::size_t>(k * 8)];
    const std::int32_t port = 20000 + k;
    link(t, 1, in);
    link(t, 2, port);
    T_Signal[kSignals - (k * 8 + 1)].locCloneSig = port;
    gPortSignals.push_back(in);
  }
  for (int g = kStructures; g < kObjects; ++g) {
    const std::int32_t o = object(kGate, 600 + g % 100 * 400);
    const std::int32_t base = 1 + (g * 2) % (kSignals - 2);
    link(o, 1, base);
    link(o, 2, base + 1);
    link(o, 3, base + 2);
  }
  for (int p = static_cast<int>(gPortSignals.size()); p < kPorts; ++p)
    gPortSignals.push_back(5000 + p * 7);
}

void BM_Census(benchmark::State& state) {
  buildDesign();
  for (auto _ : state) UndefPort2011_Popis_Identification();
}
BENCHMARK(BM_Census)->Unit(benchmark::kMillisecond);

void BM_TransferOverAllSignals(benchmark::State& state) {
  buildDesign();
  for (auto _ : state) Taster_TransferSigNotSign_ALL();
}
BENCHMARK(BM_TransferOverAllSignals)->Unit(benchmark::kMillisecond);

void BM_PortStatesOfARestoredScreen(benchmark::State& state) {
  buildDesign();
  for (auto _ : state) {
    UndefPort2011_Popis_Identification();
    for (const std::int32_t s : gPortSignals)
      UndefPort2011_Taster_AddRemoveNotSign_PortZauzet(s, 1, -1);
  }
}
BENCHMARK(BM_PortStatesOfARestoredScreen)->Unit(benchmark::kMillisecond);

// A signal of no structure: the identification scans every connector link.
void BM_IdentificationOfAPlainSignal(benchmark::State& state) {
  buildDesign();
  for (auto _ : state) UndefPort2011_Identification(0, kSignals - 1);
}
BENCHMARK(BM_IdentificationOfAPlainSignal)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
