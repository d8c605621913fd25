// Tri-state bus resolution (see bus_resolution.h): the fill of the bus table, the levelling of
// the bus trees during the preparation, and the resolution of every tree in each tick.
#include "simulation/bus_resolution.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/main_window_values.h"
#include "core/tables_signals.h"
#include "simulation/bus_links.h"
#include "simulation/evaluation.h"
#include "simulation/packed/packed_values.h"
#include "simulation/preparation.h"
#include "simulation/tick_schedule.h"

namespace kel {

namespace {

// The rows of every tree in row order, so that the levelling, which runs after every object the
// preparation levels, visits each row once instead of scanning the table for every ROOT. Built
// by the fill; gRowsOfRoot maps a ROOT to its range of gTreeRows.
std::vector<std::int32_t> gTreeRows;
std::vector<std::pair<std::int32_t, std::int32_t>> gRowsOfRoot;  // indexed by signal; [from, to)
std::int32_t gGroupedCount = -1;  // the table count the grouping was built for

void groupRowsByRoot() {
  const std::int32_t count = Tp_OutBus4Bus_cur;
  std::int32_t highestRoot = 0;
  for (std::int32_t r = 1; r <= count; ++r)
    highestRoot = std::max(highestRoot, std::as_const(Tp_OutBus4Bus)[r].MastBUS);
  std::vector<std::int32_t> perRoot(static_cast<std::size_t>(highestRoot) + 1, 0);
  for (std::int32_t r = 1; r <= count; ++r)
    ++perRoot[static_cast<std::size_t>(std::as_const(Tp_OutBus4Bus)[r].MastBUS)];
  gRowsOfRoot.assign(perRoot.size(), {0, 0});
  std::int32_t next = 0;
  for (std::size_t s = 0; s < perRoot.size(); ++s) {
    gRowsOfRoot[s] = {next, next};
    next += perRoot[s];
  }
  gTreeRows.assign(static_cast<std::size_t>(count), 0);
  for (std::int32_t r = 1; r <= count; ++r) {
    auto& range = gRowsOfRoot[static_cast<std::size_t>(std::as_const(Tp_OutBus4Bus)[r].MastBUS)];
    gTreeRows[static_cast<std::size_t>(range.second++)] = r;
  }
  gGroupedCount = count;
}

// The rows of the tree of ROOT `root`, in row order.
template <class F>
void forEachRowOf(std::int32_t root, F&& f) {
  if (gGroupedCount != Tp_OutBus4Bus_cur) groupRowsByRoot();
  if (root < 0 || root >= static_cast<std::int32_t>(gRowsOfRoot.size())) return;
  const auto range = gRowsOfRoot[static_cast<std::size_t>(root)];
  for (std::int32_t i = range.first; i < range.second; ++i)
    f(gTreeRows[static_cast<std::size_t>(i)]);
}

inline bool isZText(const std::string& v) { return v.size() == 1 && v[0] == 'Z'; }
inline bool isXText(const std::string& v) { return v.size() == 1 && v[0] == 'X'; }

inline void checkSignal(std::int32_t s) {
  if (!T_Signal.inRange(s)) throw subscriptOutOfRange();
}

void addRow(std::int32_t signal, std::int32_t bus, std::int16_t tip) {
  checkSignal(bus);
  OutBus4BusRow& row = Tp_OutBus4Bus[++Tp_OutBus4Bus_cur];
  row.Idx = signal;
  row.MatBUS = bus;
  row.MastBUS = fn_Taster_OutBus2Bus_ROOT(bus);
  checkSignal(row.MastBUS);
  row.MaxNivo = -1;
  row.BUSbezTriState = 0;
  row.Stanje.assign(1, 'X');
  row.Tip = tip;
}

// Sets the level of the tree's BUS `bus` and spreads the next level to its clones.
void levelBus(std::int32_t bus, std::int32_t level) {
  T_Signal[bus].Nivo = static_cast<std::int16_t>(level);
  Simulacija_Priprema_CloneSignali_PlusBus(bus, static_cast<std::int16_t>(level + 1), 1);
}

// The rows as a run reads them (taken by BusResolution_TakeRows after the preparation; the
// records do not change within a run): their signals, kind, and whether Idx is levelled.
struct RunRow {
  std::int32_t idx = 0;
  std::int32_t bus = 0;
  std::int32_t root = 0;
  bool busRow = false;
  bool levelled = false;
};
std::vector<RunRow> gRunRows;
std::vector<std::int32_t> gRunSignals;  // every signal of the rows once
bool gRunRowsTaken = false;
// When every tree of the table is one BUS whose attached signals are all levelled and are
// exactly the members of one of the tick schedule's BUS groups: those groups. The resolution
// (which starts each BUS at "Z" and merges its members as the propagation does) then gives each
// BUS its group's merged value.
std::vector<std::int32_t> gResolvingGroups;
bool gResolveByGroups = false;

void takeResolvingGroups() {
  gResolveByGroups = false;
  gResolvingGroups.clear();
  const TickSchedule& t = globTickSchedule;
  const auto signals = static_cast<std::size_t>(t.signalCount) + 1;
  std::vector<std::int32_t> groupOfBus(signals, -1);
  std::vector<std::int32_t> groupOfMember(signals, -1);
  std::vector<std::int32_t> distinct(t.busGroups.size(), 0);
  for (std::size_t g = 0; g < t.busGroups.size(); ++g) {
    const BusGroup& group = t.busGroups[g];
    auto& owner = groupOfBus[static_cast<std::size_t>(group.bus)];
    if (owner >= 0) return;  // members in two levels
    owner = static_cast<std::int32_t>(g);
    for (std::int32_t k = group.from; k < group.to; ++k) {
      const auto s = static_cast<std::size_t>(
          t.rowSignal[static_cast<std::size_t>(t.groupRows[static_cast<std::size_t>(k)])]);
      if (groupOfMember[s] == static_cast<std::int32_t>(g)) continue;
      if (groupOfMember[s] >= 0) return;
      groupOfMember[s] = static_cast<std::int32_t>(g);
      ++distinct[g];
    }
  }
  std::vector<std::int32_t> seen(t.busGroups.size(), 0);
  for (const RunRow& row : gRunRows) {
    if (row.bus != row.root || row.idx < 1 || static_cast<std::size_t>(row.idx) >= signals ||
        static_cast<std::size_t>(row.bus) >= signals)
      return;
    if (row.busRow) continue;
    const std::int32_t g = groupOfBus[static_cast<std::size_t>(row.bus)];
    if (!row.levelled || g < 0 || groupOfMember[static_cast<std::size_t>(row.idx)] != g) return;
    ++seen[static_cast<std::size_t>(g)];
  }
  for (std::size_t g = 0; g < t.busGroups.size(); ++g) {
    if (seen[g] == 0 || seen[g] != distinct[g]) return;
    gResolvingGroups.push_back(static_cast<std::int32_t>(g));
  }
  gResolveByGroups = true;
}

// Within a run, the resolution has run on the changes counted so far: it is left out while no
// more are counted. (Not in a tick that leaves nothing out, the first after a build: the count
// kept then is none, so that a count kept stands for a tick that may leave things out.)
inline void recordResolved(TickSchedule& schedule) {
  schedule.busChangesResolved = schedule.fresh ? ~std::uint64_t{0} : schedule.busChanges;
}

// The resolution by the BUS groups (gResolveByGroups); false, with nothing changed, when a member
// or BUS is held as text.
inline __attribute__((always_inline)) bool resolveByGroups(TickSchedule& schedule) {
  if (!gRunRowsTaken || gRunRows.size() != static_cast<std::size_t>(Tp_OutBus4Bus_cur))
    return false;
  for (const std::int32_t g : gResolvingGroups) {
    BusGroup& group = schedule.busGroups[static_cast<std::size_t>(g)];
    TickSchedule_RefreshGroup(group);
    if (group.text != 0 || packedSignal(group.bus).kind == PackedKind::kText) return false;
  }
  for (const std::int32_t g : gResolvingGroups) {
    const BusGroup& group = schedule.busGroups[static_cast<std::size_t>(g)];
    TickSchedule_SetPacked(group.bus, group.merged);  // (a group's BUS is a signal of the run)
  }
  recordResolved(schedule);
  return true;
}

// The resolution on the packed values of a run (the same steps on numbers as below on texts);
// false, with nothing changed, when a signal of the table is not held as a number, "X" or "Z".
// The rows' own Stanje is left as it was: nothing reads it within a run.
bool resolvePacked(TickSchedule& schedule) {
  if (!gRunRowsTaken || gRunRows.size() != static_cast<std::size_t>(Tp_OutBus4Bus_cur))
    return false;
  PackedSignals& p = globPackedSignals;
  for (const std::int32_t s : gRunSignals) {
    if (!packedSignalsActive(s) || s > schedule.signalCount) return false;
    if (packedSignal(s).kind == PackedKind::kText) return false;
  }
  std::vector<PackedValue>& value = p.value;
  const auto at = [&value](std::int32_t s) -> PackedValue& {
    return value[static_cast<std::size_t>(s)];
  };
  static std::vector<PackedValue> before;
  before.resize(schedule.resolvedBuses.size());
  for (std::size_t i = 0; i < schedule.resolvedBuses.size(); ++i)
    before[i] = at(schedule.resolvedBuses[i]);
  const PackedValue z = packedLetter(PackedKind::kZ);
  const PackedValue x = packedLetter(PackedKind::kX);
  for (const RunRow& row : gRunRows) {
    if (row.busRow) continue;
    at(row.bus) = z;
    at(row.root) = z;
  }
  for (const RunRow& row : gRunRows) {
    if (!row.levelled) continue;
    const PackedValue v = at(row.idx);
    if (v.kind == PackedKind::kZ || row.busRow) continue;
    PackedValue& bus = at(row.bus);
    if (bus.kind == PackedKind::kZ) {
      bus = v;
    } else if (!(bus == v)) {
      bus = x;
    }
  }
  for (const RunRow& row : gRunRows) {
    if (row.busRow || row.bus == row.root) continue;
    const PackedValue bus = at(row.bus);
    PackedValue& root = at(row.root);
    if (bus.kind == PackedKind::kZ || root.kind == PackedKind::kX) continue;
    if (root.kind == PackedKind::kZ) {
      root = bus;
    } else if (!(root == bus)) {
      root = x;
    }
  }
  for (const RunRow& row : gRunRows)
    if (row.bus != row.root) at(row.bus) = at(row.root);
  // Every signal written is a resolved BUS: each takes its new value as a change of its own.
  for (std::size_t i = 0; i < schedule.resolvedBuses.size(); ++i) {
    const std::int32_t bus = schedule.resolvedBuses[i];
    const PackedValue now = at(bus);
    at(bus) = before[i];
    setSignalPacked(bus, now);
  }
  recordResolved(schedule);
  return true;
}

}  // namespace

void BusResolution_RecordResolved() { recordResolved(globTickSchedule); }

bool BusResolution_ByGroups() { return gResolveByGroups && gRunRowsTaken; }

void BusResolution_TakeRows() {
  gResolveByGroups = false;
  gRunRows.clear();
  gRunSignals.clear();
  gRunRowsTaken = false;
  for (std::int32_t r = 1; r <= Tp_OutBus4Bus_cur; ++r) {
    const OutBus4BusRow& row = std::as_const(Tp_OutBus4Bus)[r];
    if (!T_Signal.inRange(row.Idx) || !T_Signal.inRange(row.MatBUS) ||
        !T_Signal.inRange(row.MastBUS))
      return;
    RunRow run;
    run.idx = row.Idx;
    run.bus = row.MatBUS;
    run.root = row.MastBUS;
    run.busRow = row.Tip != 0;
    run.levelled = std::as_const(T_Signal)[row.Idx].Nivo >= 0;
    gRunRows.push_back(run);
    for (const std::int32_t s : {run.idx, run.bus, run.root}) gRunSignals.push_back(s);
  }
  std::sort(gRunSignals.begin(), gRunSignals.end());
  gRunSignals.erase(std::unique(gRunSignals.begin(), gRunSignals.end()), gRunSignals.end());
  gRunRowsTaken = true;
  takeResolvingGroups();
}

void Taster_OutBus4Bus_PunjenjeStrukture() {
  std::string step = "1";
  guarded("Taster_OutBus4Bus_PunjenjeStrukture", step, [&] {
    Tp_OutBus4Bus_cur = 0;
    gGroupedCount = -1;
    gRunRowsTaken = false;
    gResolveByGroups = false;
    step = "2";
    const std::int32_t count = T_Signal_cur;
    for (std::int32_t s = 1; s <= count; ++s) {
      if (!T_Signal.isLive(s)) continue;
      const SignalRecord& signal = std::as_const(T_Signal)[s];
      if (signal.ImplicitClone.empty() && signal.TipSignala >= 1) {
        addRow(s, signal.TipSignala, 0);
      } else if (signal.TipSignala == -1) {
        addRow(s, s, 1);
      }
    }
    step = "3";
    groupRowsByRoot();
    for (std::int32_t k = 1; k <= Ts_ROOTs_cur; ++k) {
      const std::int32_t root = std::as_const(Ts_ROOTs)[k];
      bool attached = false;
      bool busRow = false;
      forEachRowOf(root, [&](std::int32_t r) {
        (std::as_const(Tp_OutBus4Bus)[r].Tip == 0 ? attached : busRow) = true;
      });
      if (attached || !busRow) continue;
      forEachRowOf(root, [](std::int32_t r) { Tp_OutBus4Bus[r].BUSbezTriState = 1; });
    }
  });
}

void Taster_OutBus4Bus_PunjenjeStrukture_MaxNivo() {
  std::string step = "1";
  guarded("Taster_OutBus4Bus_PunjenjeStrukture_MaxNivo", step, [&] {
    for (std::int32_t k = 1; k <= Ts_ROOTs_cur; ++k) {
      const std::int32_t root = std::as_const(Ts_ROOTs)[k];
      checkSignal(root);
      step = "2";
      std::int32_t m = -1;
      bool unlevelled = false;
      forEachRowOf(root, [&](std::int32_t r) {
        const OutBus4BusRow& row = std::as_const(Tp_OutBus4Bus)[r];
        if (unlevelled || row.Tip != 0) return;
        checkSignal(row.Idx);
        const std::int32_t level = std::as_const(T_Signal)[row.Idx].Nivo;
        if (level > m) m = level;
        if (level == globNivoUndefined) {
          m = -1;
          unlevelled = true;
        }
      });
      step = "3";
      forEachRowOf(root, [&](std::int32_t j) {
        Tp_OutBus4Bus[j].MaxNivo = m + 1;
        if (std::as_const(Tp_OutBus4Bus)[j].BUSbezTriState == 1 &&
            std::as_const(Tp_OutBus4Bus)[j].MaxNivo == 0)
          forEachRowOf(root, [](std::int32_t i) { Tp_OutBus4Bus[i].MaxNivo = 1; });
        const std::int32_t level = std::as_const(Tp_OutBus4Bus)[j].MaxNivo;
        if (level == std::as_const(T_Signal)[root].Nivo) return;
        if (level > 0) levelBus(root, level);
        forEachRowOf(root, [&](std::int32_t i) {
          OutBus4BusRow& row = Tp_OutBus4Bus[i];
          row.MaxNivo = level;
          if (level > 0) {
            checkSignal(row.MatBUS);
            levelBus(row.MatBUS, level);
          }
        });
      });
      step = "1";
    }
  });
}

namespace {

constexpr char kProcResolve[] = "Taster_OutBus4Bus_PunjenjeStrukture_IzracunavanjeStanja";

void resolveTrees(bool groupsTried);

// Within a run, the resolution by the BUS groups on its own (the usual case, kept apart from the
// frame of the whole resolution), else the whole resolution.
__attribute__((noinline)) void resolveTreesByGroups() {
  if (guarded(kProcResolve, "1", [] { return resolveByGroups(globTickSchedule); })) return;
  resolveTrees(true);
}

// The resolution itself (Taster_OutBus4Bus_PunjenjeStrukture_IzracunavanjeStanja), apart from
// the tests that leave it out, so that they cost no more than a call. `groupsTried`: the
// resolution by the BUS groups was tried and did not apply.
__attribute__((noinline)) void resolveTrees(bool groupsTried) {
  const char* step = "1";  // runs after every level of every tick: no text to build
  guarded(kProcResolve, step, [&] {
    const std::int32_t count = Tp_OutBus4Bus_cur;
    if (count == 0) return;
    // Within a run, the buses whose value the resolution changes mark their readers.
    TickSchedule& schedule = globTickSchedule;
    const bool scheduled = schedule.inRun && !schedule.resolvedBuses.empty();
    // Nothing it reads has changed since it last ran: it would write what the buses hold.
    if (scheduled && !schedule.fresh && schedule.busChanges == schedule.busChangesResolved) return;
    if (scheduled && gResolveByGroups && !groupsTried && resolveByGroups(schedule)) return;
    if (scheduled && resolvePacked(schedule)) return;
    for (std::int32_t r = 1; r <= count; ++r) {
      const OutBus4BusRow& row = std::as_const(Tp_OutBus4Bus)[r];
      materializeSignal(row.Idx);
      materializeSignal(row.MatBUS);
      materializeSignal(row.MastBUS);
    }
    if (scheduled) {
      for (std::size_t i = 0; i < schedule.resolvedBuses.size(); ++i)
        schedule.busValuesBefore[i] = std::as_const(T_Signal)[schedule.resolvedBuses[i]].Stanje;
    }
    for (std::int32_t r = 1; r <= count; ++r) {
      const OutBus4BusRow& row = std::as_const(Tp_OutBus4Bus)[r];
      if (row.Tip != 0) continue;
      checkSignal(row.MatBUS);
      checkSignal(row.MastBUS);
      T_Signal[row.MatBUS].Stanje.assign(1, 'Z');
      T_Signal[row.MastBUS].Stanje.assign(1, 'Z');
    }
    step = "2";
    for (std::int32_t r = 1; r <= count; ++r) {
      OutBus4BusRow& row = Tp_OutBus4Bus[r];
      checkSignal(row.Idx);
      const SignalRecord& signal = std::as_const(T_Signal)[row.Idx];
      if (signal.Nivo < 0) continue;
      row.Stanje.assign(signal.Stanje);
      if (isZText(row.Stanje) || row.Tip == 1) continue;
      checkSignal(row.MatBUS);
      std::string& bus = T_Signal[row.MatBUS].Stanje;
      if (isZText(bus)) {
        bus.assign(row.Stanje);
      } else if (bus != row.Stanje) {
        bus.assign(1, 'X');
      }
    }
    step = "3";
    for (std::int32_t r = 1; r <= count; ++r) {
      const OutBus4BusRow& row = std::as_const(Tp_OutBus4Bus)[r];
      if (row.Tip != 0 || row.MatBUS == row.MastBUS) continue;
      const std::string& bus = std::as_const(T_Signal)[row.MatBUS].Stanje;
      std::string& root = T_Signal[row.MastBUS].Stanje;
      if (isZText(bus) || isXText(root)) continue;
      if (isZText(root)) {
        root.assign(bus);
      } else if (root != bus) {
        root.assign(1, 'X');
      }
    }
    step = "4";
    for (std::int32_t r = 1; r <= count; ++r) {
      const OutBus4BusRow& row = std::as_const(Tp_OutBus4Bus)[r];
      if (row.MatBUS == row.MastBUS) continue;
      T_Signal[row.MatBUS].Stanje.assign(std::as_const(T_Signal)[row.MastBUS].Stanje);
    }
    if (scheduled) {
      for (std::size_t i = 0; i < schedule.resolvedBuses.size(); ++i) {
        const std::int32_t bus = schedule.resolvedBuses[i];
        if (std::as_const(T_Signal)[bus].Stanje != schedule.busValuesBefore[i])
          TickSchedule_SignalChanged(bus);
      }
      recordResolved(schedule);
    }
  });
}

}  // namespace

void Taster_OutBus4Bus_PunjenjeStrukture_IzracunavanjeStanja() {
  // No bus, or within a run nothing it reads has changed since it last ran (the same tests as in
  // the resolution, which runs after every level).
  if (Tp_OutBus4Bus_cur == 0) return;
  const TickSchedule& t = globTickSchedule;
  if (!t.inRun || t.resolvedBuses.empty()) {
    resolveTrees(false);
    return;
  }
  if (!t.fresh && t.busChanges == t.busChangesResolved) return;
  if (gResolveByGroups) {
    resolveTreesByGroups();
  } else {
    resolveTrees(false);
  }
}

void BusResolution_ValuesAsRead() {
  guarded("BusResolution_ValuesAsRead", [] {
    const auto& signals = std::as_const(T_Signal);
    const auto isBus = [&](std::int32_t s) {
      return s >= 1 && s <= T_Signal_cur && T_Signal.isLive(s) && signals[s].TipSignala == -1;
    };
    // The value of every tree, by its ROOT: "Z" until an attached signal gives one.
    std::unordered_map<std::int32_t, std::string> values;
    for (std::int32_t s = 1; s <= T_Signal_cur; ++s)
      if (isBus(s)) values.emplace(fn_Taster_OutBus2Bus_ROOT(s), "Z");
    for (std::int32_t s = 1; s <= T_Signal_cur; ++s) {
      if (!T_Signal.isLive(s)) continue;
      const SignalRecord& member = signals[s];
      if (!member.ImplicitClone.empty() || !isBus(member.TipSignala)) continue;
      const bool driven =
          member.locCloneSig >= 1 || !member.PartCloneIDs_T_Sig.empty() || member.ID_T_Obj_od >= 1;
      const std::string value = driven ? member.Stanje : Simulacija_UndrivenStartValue(member);
      std::string& tree = values[fn_Taster_OutBus2Bus_ROOT(member.TipSignala)];
      if (isZText(value) || isXText(tree)) continue;
      if (isZText(tree)) {
        tree = value;
      } else if (tree != value) {
        tree.assign(1, 'X');
      }
    }
    for (std::int32_t s = 1; s <= T_Signal_cur; ++s)
      if (isBus(s)) T_Signal[s].Stanje = values[fn_Taster_OutBus2Bus_ROOT(s)];
  });
}

void resetBusResolution() {
  gResolvingGroups.clear();
  gResolveByGroups = false;
  gRunRows.clear();
  gRunSignals.clear();
  gRunRowsTaken = false;
  Tp_OutBus4Bus.clear();
  Tp_OutBus4Bus_cur = 0;
  gTreeRows.clear();
  gRowsOfRoot.clear();
  gGroupedCount = -1;
}

}  // namespace kel
