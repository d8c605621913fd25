// Change-driven scheduling of the clock tick (see tick_schedule.h): built from the preparation's
// tables at the start of every run, so that no edit between runs can leave it stale.
#include "simulation/tick_schedule.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "simulation/bus_resolution.h"
#include "simulation/compiled/compiled_equations.h"
#include "simulation/evaluation.h"
#include "simulation/evaluation_order.h"
#include "simulation/packed/packed_values.h"
#include "simulation/propagation.h"

namespace kel {

namespace {

// Whether propagating the signal only copies its driving object's output (or does nothing).
bool plainSignal(const SignalRecord& signal) {
  if (signal.VEntry != -1) return true;
  if (signal.TipSignala == -1 || signal.TipSignala == -3 || signal.TipSignala == -5) return true;
  return signal.TipSignala == 0 && signal.locCloneSig < 1 && signal.PartCloneIDs_T_Sig.empty() &&
         signal.Grupa <= 0;
}

void buildReaders(TickSchedule& t) {
  const std::int32_t objects = t.objectCount;
  const std::int32_t signals = t.signalCount;
  // Two passes over the links (count, then place), readers in object order; an object reading a
  // signal twice is listed twice, which marks it twice.
  t.readerFrom.assign(static_cast<std::size_t>(signals) + 2, 0);
  std::vector<std::int32_t> next;
  for (int pass = 0; pass < 2; ++pass) {
    for (std::int32_t o = 1; o <= objects; ++o) {
      if (!T_Object.isLive(o)) continue;
      const ObjectRecord& object = std::as_const(T_Object)[o];
      if (!T_TypeObj.inRange(object.ID_T_TObj)) continue;
      const std::int32_t inputs = std::as_const(T_TypeObj)[object.ID_T_TObj].nIn;
      for (std::int32_t k = 1; k <= inputs; ++k) {
        const std::int32_t linkRow = object.ID_Ti_ObjSig_UL_od + k - 1;
        if (!Ti_ObjSig.inRange(linkRow)) continue;
        const std::int32_t s = std::as_const(Ti_ObjSig)[linkRow].ID_T_Signal;
        if (s <= 0 || s > signals) continue;
        const std::int32_t bus = std::as_const(T_Signal)[s].TipSignala;
        for (const std::int32_t read : {s, bus >= 1 && bus <= signals ? bus : 0}) {
          if (read == 0) continue;
          if (pass == 0) {
            ++t.readerFrom[static_cast<std::size_t>(read) + 1];
          } else {
            t.readers[static_cast<std::size_t>(next[static_cast<std::size_t>(read)]++)] = o;
          }
        }
      }
    }
    if (pass == 0) {
      for (std::size_t s = 1; s < t.readerFrom.size(); ++s) t.readerFrom[s] += t.readerFrom[s - 1];
      t.readers.assign(static_cast<std::size_t>(t.readerFrom.back()), 0);
      next.assign(t.readerFrom.begin(), t.readerFrom.end());
    }
  }
}

// Whether the typed evaluator of the type prepares its inputs (globInputState) and returns at once
// when they equal the object's Stanje_In (the generator, memory and hidden tri-state do not).
bool typedSkipsUnchanged(std::int16_t typeCode) {
  switch (typeCode) {
    case 115:
    case 116:
    case 141:
    case 142:
    case 152:
    case 156:  // priority coders
    case 117:
    case 118:
    case 143:
    case 144:
    case 151:
    case 155:  // decoders
    case 123:
    case 2115:  // shifters
    case 124:
    case 2116:  // incrementers, counters
    case 125:
    case 126:
    case 127:
    case 128:  // ADD, CMP, ALU, CG4
    case 133:
    case 134:
    case 135:
    case 136:  // group gates
      return true;
    default:
      return false;
  }
}

// Orders the rows of each entry by kind (compiled form, type, function row, connector width),
// keeping the order of like rows and the inter-clock rows ahead of the others: the objects of one
// level read only signals of lower levels and write only their own state texts, so the order of
// their evaluations changes no value, and like objects side by side are evaluated as a run (and
// enables decoded from the same signals are found as one decoder).
void groupRowsByKind(TickSchedule& t) {
  const auto rowCount = static_cast<std::int32_t>(t.rows.size()) - 1;
  std::vector<std::int64_t> key(t.rows.size(), 0);
  for (std::int32_t r = 1; r <= rowCount; ++r) {
    const TickRowPlan& plan = t.rows[static_cast<std::size_t>(r)];
    std::int64_t width = 0;
    if (plan.object >= 1) width = std::as_const(T_Object)[plan.object].ExpandConn & 0xFFFF;
    key[static_cast<std::size_t>(r)] = (std::int64_t{plan.compiled} << 56) |
                                       (std::int64_t{plan.typeCode & 0xFFFF} << 40) |
                                       (std::int64_t{plan.functionRow & 0xFFFF} << 16) | width;
  }
  const auto sortSpan = [&](std::int32_t from, std::int32_t to) {
    if (from < 1 || to > rowCount || to - from < 1) return;
    std::vector<std::int32_t> order;
    for (std::int32_t r = from; r <= to; ++r) order.push_back(r);
    std::stable_sort(order.begin(), order.end(), [&](std::int32_t a, std::int32_t b) {
      return key[static_cast<std::size_t>(a)] < key[static_cast<std::size_t>(b)];
    });
    std::vector<TickRowPlan> sorted;
    for (const std::int32_t r : order) sorted.push_back(t.rows[static_cast<std::size_t>(r)]);
    std::copy(sorted.begin(), sorted.end(), t.rows.begin() + from);
  };
  for (std::int32_t e = 1; e <= Ts_NTV_cur; ++e) {
    const NtvEntry& entry = std::as_const(Ts_NTV)[e];
    if (entry.Od < 1 || entry.Do > rowCount || entry.Od > entry.Do) continue;
    if (entry.DoIC >= entry.Od && entry.DoIC <= entry.Do) {
      sortSpan(entry.Od, entry.DoIC);
      sortSpan(entry.DoIC + 1, entry.Do);
    } else {
      sortSpan(entry.Od, entry.Do);
    }
  }
}

// The row plans and the entry of every object.
void buildRows(TickSchedule& t) {
  t.rows.assign(static_cast<std::size_t>(Ts_ModuleObject_cur) + 1, TickRowPlan{});
  for (std::int32_t r = 1; r <= Ts_ModuleObject_cur; ++r) {
    const ModuleObjectRecord& entry = std::as_const(Ts_ModuleObject)[r];
    TickRowPlan& plan = t.rows[static_cast<std::size_t>(r)];
    plan.record = r;
    if (entry.ID_T_Obj < 1 || entry.ID_T_Obj > t.objectCount) continue;
    plan.object = entry.ID_T_Obj;
    plan.evalMode = entry.EvalMode;
    const std::int16_t typeCode = std::as_const(T_Object)[entry.ID_T_Obj].ID_T_TObj;
    if (!T_TypeObj.inRange(typeCode) || !T_Function.inRange(entry.ID_T_Function)) continue;
    const std::string& flag = std::as_const(T_TypeObj)[typeCode].EvalFlag;
    const bool equations = std::as_const(T_Function)[entry.ID_T_Function].ID_T_TypeFun == 2;
    plan.typeCode = typeCode;
    plan.functionRow = entry.ID_T_Function;
    plan.compiled = compiledFormOf(typeCode, equations);
    if (flag == "N") {
      plan.skipClass = equations || typedSkipsUnchanged(typeCode) ? 1 : 0;
    } else if (flag == "D" && equations) {
      plan.skipClass = 2;
    }
  }
  groupRowsByKind(t);
  t.objectEntry.assign(static_cast<std::size_t>(t.objectCount) + 1, 0);
  for (std::int32_t e = 1; e <= Ts_NTV_cur; ++e) {
    const NtvEntry& entry = std::as_const(Ts_NTV)[e];
    for (std::int32_t r = std::max(entry.Od, 1); r <= entry.Do && r <= Ts_ModuleObject_cur; ++r)
      t.objectEntry[static_cast<std::size_t>(t.rows[static_cast<std::size_t>(r)].object)] = e;
  }
  t.objectEntry[0] = 0;
  t.entries.assign(static_cast<std::size_t>(Ts_NTV_cur) + 1, NtvEntry{});
  for (std::int32_t e = 1; e <= Ts_NTV_cur; ++e)
    t.entries[static_cast<std::size_t>(e)] = std::as_const(Ts_NTV)[e];
}

// The BUS groups (see BusGroup), after the kinds of the rows: a level is grouped when each of its
// rows that is not a plain output (or nothing) is a BUS member the propagation takes by a plan.
void buildBusGroups(TickSchedule& t) {
  const auto rows = static_cast<std::int32_t>(t.rowKind.size()) - 1;
  t.busGroups.clear();
  t.groupRows.clear();
  t.levelGroupFrom.assign(static_cast<std::size_t>(Ts_NSP_cur) + 2, 0);
  t.rowGroup.assign(t.rowKind.size(), -1);
  std::vector<std::int32_t> memberBus(t.rowKind.size(), 0);
  std::vector<std::int32_t> groupOfBus(static_cast<std::size_t>(t.signalCount) + 1, -1);
  // How often each signal is listed (a member listed twice, in one level or two, is left to the
  // rows: its group would not see what the other row writes).
  std::vector<std::int32_t> listed(static_cast<std::size_t>(t.signalCount) + 1, 0);
  for (std::size_t row = 1; row < t.rowKind.size(); ++row) {
    const std::int32_t s = t.rowSignal[row];
    if (s >= 1 && s <= t.signalCount) ++listed[static_cast<std::size_t>(s)];
  }
  for (std::int32_t r = 1; r <= Ts_NSP_cur; ++r) {
    const auto first = static_cast<std::int32_t>(t.busGroups.size());
    t.levelGroupFrom[static_cast<std::size_t>(r)] = first;
    t.levelGroupFrom[static_cast<std::size_t>(r) + 1] = first;
    const NspEntry& entry = std::as_const(Ts_NSP)[r];
    const std::int32_t from = std::max(entry.Pod, 1);
    if (entry.Pdo > rows || from > entry.Pdo) continue;
    bool grouped = true;
    for (std::int32_t row = from; grouped && row <= entry.Pdo; ++row) {
      const auto slot = static_cast<std::size_t>(row);
      if (t.rowKind[slot] != TickSignalKind::kOther) continue;
      memberBus[slot] = plannedMemberBus(row);
      grouped = memberBus[slot] >= 1 && memberBus[slot] <= t.signalCount;
      if (grouped && listed[static_cast<std::size_t>(t.rowSignal[slot])] != 1) grouped = false;
    }
    if (!grouped) continue;
    // The groups in the order of their first members; each group's rows in row order.
    for (std::int32_t row = from; row <= entry.Pdo; ++row) {
      const auto slot = static_cast<std::size_t>(row);
      if (t.rowKind[slot] != TickSignalKind::kOther) continue;
      const auto bus = static_cast<std::size_t>(memberBus[slot]);
      if (groupOfBus[bus] < 0) {
        groupOfBus[bus] = static_cast<std::int32_t>(t.busGroups.size());
        BusGroup group;
        group.bus = memberBus[slot];
        t.busGroups.push_back(group);
      }
      BusGroup& group = t.busGroups[static_cast<std::size_t>(groupOfBus[bus])];
      ++group.to;  // counts the members for now
      group.lastRow = row;
      t.rowGroup[slot] = groupOfBus[bus];
    }
    std::int32_t next = static_cast<std::int32_t>(t.groupRows.size());
    for (std::size_t g = static_cast<std::size_t>(first); g < t.busGroups.size(); ++g) {
      BusGroup& group = t.busGroups[g];
      group.from = next;
      next += group.to;
      group.to = group.from;
      groupOfBus[static_cast<std::size_t>(group.bus)] = -1;
    }
    t.groupRows.resize(static_cast<std::size_t>(next));
    for (std::int32_t row = from; row <= entry.Pdo; ++row) {
      const auto slot = static_cast<std::size_t>(row);
      if (t.rowGroup[slot] < 0) continue;
      BusGroup& group = t.busGroups[static_cast<std::size_t>(t.rowGroup[slot])];
      t.groupRows[static_cast<std::size_t>(group.to++)] = row;
      t.rowKind[slot] = TickSignalKind::kBusMember;
      t.rowDriver[slot] = std::as_const(T_Signal)[t.rowSignal[slot]].ID_T_Obj_od;
    }
    t.levelGroupFrom[static_cast<std::size_t>(r) + 1] =
        static_cast<std::int32_t>(t.busGroups.size());
  }
}

// The kind of every Ts_NivoSignal row.
void buildSignalRows(TickSchedule& t) {
  std::int32_t rows = 0;
  for (std::int32_t r = 1; r <= Ts_NSP_cur; ++r)
    rows = std::max(rows, std::as_const(Ts_NSP)[r].Pdo);
  t.rowSignal.assign(static_cast<std::size_t>(rows) + 1, 0);
  t.rowDriver.assign(static_cast<std::size_t>(rows) + 1, 0);
  t.rowKind.assign(static_cast<std::size_t>(rows) + 1, TickSignalKind::kOther);
  for (std::int32_t row = 1; row <= rows; ++row) {
    const std::int32_t s = std::as_const(Ts_NivoSignal)[row].ID_T_Sig;
    const auto slot = static_cast<std::size_t>(row);
    t.rowSignal[slot] = s;
    if (s < 1 || s > t.signalCount) continue;  // the propagation reports it
    const SignalRecord& signal = std::as_const(T_Signal)[s];
    if (signal.VEntry != -1 || signal.TipSignala == -1 || signal.TipSignala == -3 ||
        signal.TipSignala == -5) {
      t.rowKind[slot] = TickSignalKind::kNothing;
    } else if (signal.TipSignala == 0 && signal.locCloneSig < 1 &&
               signal.PartCloneIDs_T_Sig.empty() && signal.Grupa <= 0 && signal.ID_T_Obj_od >= 1 &&
               signal.ID_T_Obj_od <= t.objectCount) {
      t.rowKind[slot] = TickSignalKind::kPlainOutput;
      t.rowDriver[slot] = signal.ID_T_Obj_od;
    }
  }
  buildBusGroups(t);
  // Per object its rows propagated after it is evaluated: plain outputs and grouped BUS members.
  const auto pending = [&t](std::size_t slot) {
    return t.rowKind[slot] == TickSignalKind::kPlainOutput ||
           t.rowKind[slot] == TickSignalKind::kBusMember;
  };
  t.signalVisit.assign(static_cast<std::size_t>(rows) / 64 + 1, 0);
  t.outRowFrom.assign(static_cast<std::size_t>(t.objectCount) + 2, 0);
  for (std::int32_t row = 1; row <= rows; ++row) {
    const auto slot = static_cast<std::size_t>(row);
    if (t.rowKind[slot] != TickSignalKind::kNothing) setVisitBit(t.signalVisit, row, true);
    if (pending(slot)) ++t.outRowFrom[static_cast<std::size_t>(t.rowDriver[slot]) + 1];
  }
  for (std::size_t o = 1; o < t.outRowFrom.size(); ++o) t.outRowFrom[o] += t.outRowFrom[o - 1];
  t.rowPiece.assign(static_cast<std::size_t>(rows) + 1, 0);
  t.outRows.assign(static_cast<std::size_t>(t.outRowFrom.back()), 0);
  std::vector<std::int32_t> next(t.outRowFrom.begin(), t.outRowFrom.end());
  t.outPiece.assign(t.outRows.size(), 0);
  t.outSignal.assign(t.outRows.size(), 0);
  t.rowOut.assign(static_cast<std::size_t>(rows) + 1, -1);
  for (std::int32_t row = 1; row <= rows; ++row) {
    const auto slot = static_cast<std::size_t>(row);
    if (!pending(slot)) continue;
    const std::int32_t out = next[static_cast<std::size_t>(t.rowDriver[slot])]++;
    t.outRows[static_cast<std::size_t>(out)] = row;
    t.outSignal[static_cast<std::size_t>(out)] = t.rowSignal[slot];
    t.rowOut[slot] = out;
  }
}

// Marks the entries that may be left out whole.
void buildEntries(TickSchedule& t) {
  t.entryDirty.assign(static_cast<std::size_t>(Ts_NTV_cur) + 1, 1);
  t.entryShortcut.assign(static_cast<std::size_t>(Ts_NTV_cur) + 1, 0);
  std::vector<std::int32_t> entriesAtLevel(t.plainLevel.size(), 0);
  for (std::int32_t e = 1; e <= Ts_NTV_cur; ++e) {
    const std::int32_t level = std::as_const(Ts_NTV)[e].Nivo;
    if (level >= 0 && level < static_cast<std::int32_t>(entriesAtLevel.size()))
      ++entriesAtLevel[static_cast<std::size_t>(level)];
  }
  for (std::int32_t e = 1; e <= Ts_NTV_cur; ++e) {
    const NtvEntry& entry = std::as_const(Ts_NTV)[e];
    const std::int32_t level = entry.Nivo;
    if (level <= 0 || level >= static_cast<std::int32_t>(t.plainLevel.size())) continue;
    const auto l = static_cast<std::size_t>(level);
    if (t.plainLevel[l] == 0 || entriesAtLevel[l] != 1 || entry.Od < 1 || entry.Od > entry.Do ||
        entry.Do > Ts_ModuleObject_cur)
      continue;
    bool allClean = true;
    for (std::int32_t r = entry.Od; r <= entry.Do; ++r)
      allClean = allClean && t.rows[static_cast<std::size_t>(r)].skipClass == 1;
    t.entryShortcut[static_cast<std::size_t>(e)] = allClean ? 1 : 0;
  }
}

void buildLevels(TickSchedule& t) {
  std::int32_t highest = 0;
  for (std::int32_t r = 1; r <= Ts_NSP_cur; ++r)
    highest = std::max<std::int32_t>(highest, std::as_const(Ts_NSP)[r].Nivo);
  t.plainLevel.assign(static_cast<std::size_t>(highest) + 2, 1);
  t.levelRows.assign(static_cast<std::size_t>(Ts_NSP_cur) + 1, NspEntry{});
  t.rowOfLevel.assign(static_cast<std::size_t>(highest) + 1, 0);
  t.levelsRepassed = false;
  for (std::int32_t r = 1; r <= Ts_NSP_cur; ++r) {
    const NspEntry& entry = std::as_const(Ts_NSP)[r];
    t.levelRows[static_cast<std::size_t>(r)] = entry;
    if (entry.BUSClonePClone == -1) t.levelsRepassed = true;
    if (entry.Nivo < 0) continue;
    t.rowOfLevel[static_cast<std::size_t>(entry.Nivo)] = r;
    const auto level = static_cast<std::size_t>(entry.Nivo);
    if (entry.BUSClonePClone == -1) {
      // Passed again for its neighbours: neither it nor they are plain.
      for (std::size_t l = level == 0 ? 0 : level - 1; l <= level + 1; ++l) t.plainLevel[l] = 0;
    }
    for (std::int32_t row = entry.Pod; row <= entry.Pdo; ++row) {
      const std::int32_t s = std::as_const(Ts_NivoSignal)[row].ID_T_Sig;
      if (!T_Signal.inRange(s) || !plainSignal(std::as_const(T_Signal)[s])) {
        t.plainLevel[level] = 0;
        continue;
      }
      // An output signal of the level must come from an object of the same level.
      const SignalRecord& signal = std::as_const(T_Signal)[s];
      if (signal.VEntry != -1 || signal.TipSignala != 0) continue;
      const std::int32_t driver = signal.ID_T_Obj_od;
      const std::int32_t e = driver >= 1 && driver <= t.objectCount
                                 ? t.objectEntry[static_cast<std::size_t>(driver)]
                                 : 0;
      if (e == 0 || std::as_const(Ts_NTV)[e].Nivo != entry.Nivo) t.plainLevel[level] = 0;
    }
  }
}

// The objects whose plain outputs may be written as soon as each is evaluated (after
// buildReaders and buildSignalRows): between an object's evaluation and its level's propagation
// the tick only evaluates other objects of the same level, so none of them may read the outputs,
// and no clone or part-clone (which the propagation passes in row order) may take them.
void buildFusedObjects(TickSchedule& t) {
  t.objectFused.assign(static_cast<std::size_t>(t.objectCount) + 1, 0);
  std::vector<std::uint8_t> sourced(static_cast<std::size_t>(t.signalCount) + 1, 0);
  for (std::int32_t s = 1; s <= t.signalCount; ++s) {
    const std::int32_t master = std::as_const(T_Signal)[s].locCloneSig;
    if (master >= 1 && master <= t.signalCount) sourced[static_cast<std::size_t>(master)] = 1;
  }
  for (std::int32_t r = 1; r <= Ts_PartCloneSignal_cur; ++r) {
    const std::int32_t source = std::as_const(Ts_PartCloneSignal)[r].SourceSigID;
    if (source >= 1 && source <= t.signalCount) sourced[static_cast<std::size_t>(source)] = 1;
  }
  // A level passed again for its neighbours' buses: none of its or their objects.
  std::vector<std::uint8_t> repassed(t.plainLevel.size() + 1, 0);
  for (std::int32_t r = 1; r <= Ts_NSP_cur; ++r) {
    const NspEntry& entry = std::as_const(Ts_NSP)[r];
    if (entry.BUSClonePClone != -1 || entry.Nivo < 0) continue;
    const auto level = static_cast<std::size_t>(entry.Nivo);
    for (std::size_t l = level == 0 ? 0 : level - 1; l <= level + 1 && l < repassed.size(); ++l)
      repassed[l] = 1;
  }
  std::vector<std::int32_t> rowLevel(t.rowKind.size(), -1);
  for (std::int32_t r = 1; r <= Ts_NSP_cur; ++r) {
    const NspEntry& entry = std::as_const(Ts_NSP)[r];
    for (std::int32_t row = std::max(entry.Pod, 1);
         row <= entry.Pdo && row < static_cast<std::int32_t>(rowLevel.size()); ++row)
      rowLevel[static_cast<std::size_t>(row)] = entry.Nivo;
  }
  const auto levelOf = [&t](std::int32_t o) -> std::int32_t {
    const std::int32_t e = t.objectEntry[static_cast<std::size_t>(o)];
    return e >= 1 ? std::as_const(Ts_NTV)[e].Nivo : -1;
  };
  std::vector<std::uint8_t> apart(static_cast<std::size_t>(t.objectCount) + 1, 1);
  std::vector<std::uint8_t> hasOutput(static_cast<std::size_t>(t.objectCount) + 1, 0);
  for (std::size_t row = 1; row < t.rowKind.size(); ++row) {
    const std::int32_t s = t.rowSignal[row];
    const std::int32_t driver = t.rowDriver[row];
    if (driver < 1 || s < 1 || s > t.signalCount) continue;
    const auto d = static_cast<std::size_t>(driver);
    if (t.rowKind[row] != TickSignalKind::kPlainOutput) {
      apart[d] = 0;
      continue;
    }
    hasOutput[d] = 1;
    const std::int32_t level = levelOf(driver);
    if (sourced[static_cast<std::size_t>(s)] != 0 || level < 0 || rowLevel[row] != level ||
        static_cast<std::size_t>(level) >= repassed.size() ||
        repassed[static_cast<std::size_t>(level)] != 0) {
      apart[d] = 0;
      continue;
    }
    for (std::int32_t i = t.readerFrom[static_cast<std::size_t>(s)];
         i < t.readerFrom[static_cast<std::size_t>(s) + 1]; ++i)
      if (levelOf(t.readers[static_cast<std::size_t>(i)]) == level) apart[d] = 0;
  }
  for (std::int32_t o = 1; o <= t.objectCount; ++o)
    t.objectFused[static_cast<std::size_t>(o)] =
        apart[static_cast<std::size_t>(o)] != 0 && hasOutput[static_cast<std::size_t>(o)] != 0 ? 1
                                                                                               : 0;
}

// The visit bits of every row and entry, when every object has one row and every entry the
// same clock.
void buildVisits(TickSchedule& t) {
  t.jumpable = false;
  t.uniformActive = false;
  t.objectRow.assign(static_cast<std::size_t>(t.objectCount) + 1, 0);
  const std::int32_t rowCount = static_cast<std::int32_t>(t.rows.size()) - 1;
  for (std::int32_t r = 1; r <= rowCount; ++r) {
    const std::int32_t o = t.rows[static_cast<std::size_t>(r)].object;
    if (o < 1) return;
    if (t.objectRow[static_cast<std::size_t>(o)] != 0) return;  // two rows: visit all
    t.objectRow[static_cast<std::size_t>(o)] = r;
  }
  for (std::int32_t e = 2; e <= Ts_NTV_cur; ++e)
    if (t.entries[static_cast<std::size_t>(e)].Clock != t.entries[1].Clock) return;
  t.rowVisit.assign(static_cast<std::size_t>(rowCount) / 64 + 1, ~std::uint64_t{0});
  t.entryVisit.assign(static_cast<std::size_t>(Ts_NTV_cur) / 64 + 1, ~std::uint64_t{0});
  t.entryPlans.assign(static_cast<std::size_t>(Ts_NTV_cur) + 1, EntryVisitPlan{});
  for (std::int32_t e = 1; e <= Ts_NTV_cur; ++e) {
    const NtvEntry& entry = t.entries[static_cast<std::size_t>(e)];
    EntryVisitPlan& plan = t.entryPlans[static_cast<std::size_t>(e)];
    plan.bit = std::uint64_t{1} << (static_cast<unsigned>(e) & 63u);
    // An entry follows the level propagated before it: level 0 for the first one, else the level
    // of the entry before, where that has rows (an entry without rows propagates nothing).
    bool follows = false;
    if (e == Ts_NTV_FirstNivoPlus) {
      follows = entry.Nivo <= 1;
    } else if (Ts_NTV_FirstNivoPlus > 0 && e > Ts_NTV_FirstNivoPlus) {
      const NtvEntry& before = t.entries[static_cast<std::size_t>(e) - 1];
      follows = entry.Nivo <= before.Nivo + 1 && before.Do != 0 && before.Od <= before.Do;
    }
    const bool passable = Ts_NTV_FirstNivoPlus > 0 && e >= Ts_NTV_FirstNivoPlus &&
                          t.entryShortcut[static_cast<std::size_t>(e)] != 0 && entry.RupaOd == 0 &&
                          follows;
    plan.always = passable ? 0 : plan.bit;
    const std::int32_t from = std::max(entry.Od, 1);
    const std::int32_t to = std::min({entry.Do, Ts_ModuleObject_cur, rowCount});
    if (from > to) continue;
    // (The masks keep the bits from `from` on in the first word and up to `to` in the last.)
    plan.first = static_cast<std::uint32_t>(from) >> 6;
    plan.last = static_cast<std::uint32_t>(to) >> 6;
    plan.firstMask = ~std::uint64_t{0} << (static_cast<unsigned>(from) & 63u);
    const std::uint64_t upTo = ~std::uint64_t{0} >> (63u - (static_cast<unsigned>(to) & 63u));
    if (plan.first == plan.last) {
      plan.firstMask &= upTo;
    } else {
      plan.lastMask = upTo;
    }
  }
  t.jumpable = true;
}

// Per reader of the lists, the marks its signal's change sets (after buildVisits).
void buildReaderMarks(TickSchedule& t) {
  t.readerTo.assign(t.readerFrom.begin() + 1, t.readerFrom.end());
  t.readerTo.push_back(t.readerFrom.back());
  t.readerMarks.resize(t.readers.size());
  for (std::size_t i = 0; i < t.readers.size(); ++i) {
    const auto o = static_cast<std::size_t>(t.readers[i]);
    ReaderMark& mark = t.readerMarks[i];
    mark.object = t.readers[i];
    mark.entry = t.objectEntry[o];
    mark.row = t.jumpable ? t.objectRow[o] : -1;
  }
}

// The counts of the tables the build reads.
std::vector<std::int64_t> buildCounts() {
  return {T_Object_cur,        T_Signal_cur,     Ti_ObjSig_cur,   T_TypeObj_cur,
          T_Function_cur,      T_FunDetails_cur, T_Connexion_cur, Ts_ModuleObject_cur,
          Ts_NivoSignal_cur,   Ts_NTV_cur,       Ts_NSP_cur,      Tp_OutBus4Bus_cur,
          Ts_NTV_FirstNivoPlus};
}

// The option the fast compiled programs read when built.
std::string zInputOption() { return globZInputValue + "/" + globZInputValueNot; }

// The next run on a schedule whose last run ended well, on records unchanged since: it goes on
// where that run stopped. Every text it left behind has been written and no record has been
// written since, so the marks (what is dirty, what each object's last evaluation held, what is
// still to be propagated), the signals' packed values and the compiled objects' pieces are as that
// run left them; so are the rows' evalModes and the entries kept beside the tables, each written
// together with its record within a run, which are therefore not read again.
void continueRun(TickSchedule& t) {
  PackedSignals_Continue(T_Signal_cur);
  continueCompiledEquations();
  ++t.modeMoves;
  for (BusGroup& group : t.busGroups) {
    group.changed = 1;
    group.counted = 0;
  }
  t.fresh = false;
  if (!t.jumpable) return;
  // In the run's first tick a clean row is left out only where its object's last evaluation
  // held (see Simulacija_Main_EvaluateRow): the entries of the others are marked to be visited
  // (a set bit only has an entry visited; that tick passes its rows one by one).
  for (std::size_t r = 1; r < t.rows.size(); ++r) {
    const TickRowPlan& plan = t.rows[r];
    const auto o = static_cast<std::size_t>(plan.object);
    if (plan.skipClass != 0 && t.dirty[o] == 0 && t.held[o] != 0 && plan.evalMode != 1) continue;
    setVisitBit(t.entryVisit, t.objectEntry[o], true);
  }
  t.firstTickMarked = true;
}

}  // namespace

void TickSchedule_Build() {
  PackedSignals_Begin(T_Signal_cur);  // writes the texts a previous build left behind
  TickSchedule& t = globTickSchedule;
  ++t.epoch;
  ++t.builds;
  t.firstTickMarked = false;
  t.objectCount = T_Object_cur;
  t.signalCount = T_Signal_cur;
  t.dirty.assign(static_cast<std::size_t>(t.objectCount) + 1, 1);
  t.evaluations.assign(static_cast<std::size_t>(t.objectCount) + 1, 0);
  t.held.assign(static_cast<std::size_t>(t.objectCount) + 1, 0);
  t.propagatedAt.assign(static_cast<std::size_t>(t.signalCount) + 1, ~0u);
  buildReaders(t);
  t.groupSignals.clear();
  for (std::int32_t s = 1; s <= t.signalCount; ++s) {
    const SignalRecord& signal = std::as_const(T_Signal)[s];
    if (signal.Grupa > 0 && signal.USimul == -1 && signal.VEntry == -1) t.groupSignals.push_back(s);
  }
  resetCompiledEquations();
  resetPropagationPlans();
  buildRows(t);
  buildSignalRows(t);
  buildLevels(t);
  buildEntries(t);
  buildFusedObjects(t);
  buildVisits(t);
  buildReaderMarks(t);
  t.resolvedBuses.clear();
  for (std::int32_t r = 1; r <= Tp_OutBus4Bus_cur; ++r) {
    const OutBus4BusRow& row = std::as_const(Tp_OutBus4Bus)[r];
    for (const std::int32_t bus : {row.MatBUS, row.MastBUS})
      if (bus >= 1 && bus <= t.signalCount) t.resolvedBuses.push_back(bus);
  }
  std::sort(t.resolvedBuses.begin(), t.resolvedBuses.end());
  t.resolvedBuses.erase(std::unique(t.resolvedBuses.begin(), t.resolvedBuses.end()),
                        t.resolvedBuses.end());
  t.busValuesBefore.resize(t.resolvedBuses.size());
  BusResolution_TakeRows();
  t.busSignal.assign(static_cast<std::size_t>(t.signalCount) + 1, 0);
  for (std::int32_t r = 1; r <= Tp_OutBus4Bus_cur; ++r) {
    const OutBus4BusRow& row = std::as_const(Tp_OutBus4Bus)[r];
    for (const std::int32_t s : {row.Idx, row.MatBUS, row.MastBUS})
      if (s >= 1 && s <= t.signalCount) t.busSignal[static_cast<std::size_t>(s)] = 1;
  }
  t.busChanges = 0;
  t.busChangesResolved = ~std::uint64_t{0};
  t.fresh = true;
}

bool TickSchedule_ShareReaderMarks(const std::int32_t* objects, std::int32_t count) {
  TickSchedule& t = globTickSchedule;
  if (count < 2) return false;
  // The signals the first object reads, each with its BUS (under which it is listed too).
  const auto linksOf = [&t](std::int32_t o, std::vector<std::int32_t>& out) {
    out.clear();
    if (o < 1 || o > t.objectCount || !T_Object.isLive(o)) return false;
    const ObjectRecord& object = std::as_const(T_Object)[o];
    if (!T_TypeObj.inRange(object.ID_T_TObj)) return false;
    const std::int32_t inputs = std::as_const(T_TypeObj)[object.ID_T_TObj].nIn;
    for (std::int32_t k = 1; k <= inputs; ++k) {
      const std::int32_t linkRow = object.ID_Ti_ObjSig_UL_od + k - 1;
      std::int32_t s =
          Ti_ObjSig.inRange(linkRow) ? std::as_const(Ti_ObjSig)[linkRow].ID_T_Signal : 0;
      if (s > t.signalCount) s = 0;
      out.push_back(s);
    }
    return true;
  };
  std::vector<std::int32_t> first;
  std::vector<std::int32_t> other;
  if (!linksOf(objects[0], first)) return false;
  for (std::int32_t i = 1; i < count; ++i)
    if (!linksOf(objects[i], other) || other != first) return false;
  std::vector<std::int32_t> lists;
  for (const std::int32_t s : first) {
    if (s <= 0) continue;
    lists.push_back(s);
    const std::int32_t bus = std::as_const(T_Signal)[s].TipSignala;
    if (bus >= 1 && bus <= t.signalCount) lists.push_back(bus);
  }
  std::sort(lists.begin(), lists.end());
  lists.erase(std::unique(lists.begin(), lists.end()), lists.end());
  std::vector<std::int32_t> others(objects + 1, objects + count);
  std::sort(others.begin(), others.end());
  ++t.readerMoves;
  for (const std::int32_t s : lists) {
    const auto slot = static_cast<std::size_t>(s);
    auto to = static_cast<std::size_t>(t.readerFrom[slot]);
    for (auto i = to; i < static_cast<std::size_t>(t.readerTo[slot]); ++i) {
      const ReaderMark mark = t.readerMarks[i];
      if (std::binary_search(others.begin(), others.end(), mark.object)) continue;
      t.readerMarks[to++] = mark;
    }
    t.readerTo[slot] = static_cast<std::int32_t>(to);
  }
  return true;
}

// TickSchedule_EntryRun where the tick does not jump over rows: every row's object is looked at.
void TickSchedule_EntryRunScan(std::int32_t e) {
  TickSchedule& t = globTickSchedule;
  if (!t.inRun || e < 1 || e >= static_cast<std::int32_t>(t.entryDirty.size())) return;
  const NtvEntry& entry = e < static_cast<std::int32_t>(t.entries.size())
                              ? t.entries[static_cast<std::size_t>(e)]
                              : std::as_const(Ts_NTV)[e];
  std::uint8_t dirty = 0;
  const std::int32_t to = std::min(entry.Do, Ts_ModuleObject_cur);
  for (std::int32_t r = std::max(entry.Od, 1); r <= to; ++r)
    dirty |= t.dirty[static_cast<std::size_t>(t.rows[static_cast<std::size_t>(r)].object)];
  t.entryDirty[static_cast<std::size_t>(e)] = dirty;
}

void TickSchedule_BeginRun() {
  TickSchedule& t = globTickSchedule;
  if (!t.enabled) return;
  if (t.kept && t.keptGeneration == globDesignGeneration && t.keptCounts == buildCounts() &&
      t.keptZInput == zInputOption()) {
    continueRun(t);
  } else {
    TickSchedule_Build();
  }
  t.kept = false;
  t.inRun = true;
  ++t.epoch;
}

void TickSchedule_KeepForNextRun() {
  TickSchedule& t = globTickSchedule;
  if (!t.enabled) return;
  t.keptCounts = buildCounts();
  t.keptZInput = zInputOption();
  t.keptGeneration = globDesignGeneration;
  t.kept = true;
}

void TickSchedule_EndRun() {
  PackedSignals_End();
  globTickSchedule.firstTickMarked = false;
  globTickSchedule.inRun = false;
  globTickSchedule.fresh = true;
}

void flushPackedTexts() {
  flushPackedSignalTexts();
  flushCompiledObjectTexts();
}

void PackedSignals_Begin(std::int32_t signals) {
  flushPackedTexts();
  PackedSignals& p = globPackedSignals;
  const auto size = static_cast<std::size_t>(signals < 0 ? 0 : signals) + 1;
  p.value.assign(size, PackedValue{});
  p.stale.assign(size, 0);
  p.listed.assign(size, 0);
  p.staleList.clear();
  p.keptValue.clear();
  ++p.listDrops;
}

void PackedSignals_Continue(std::int32_t signals) {
  PackedSignals& p = globPackedSignals;
  const auto size = static_cast<std::size_t>(signals < 0 ? 0 : signals) + 1;
  if (p.keptValue.size() != size || !p.staleList.empty()) {
    PackedSignals_Begin(signals);
    return;
  }
  p.value.swap(p.keptValue);
  p.keptValue.clear();
  p.stale.assign(size, 0);
  p.listed.assign(size, 0);
  ++p.listDrops;
}

void PackedSignals_End() {
  flushPackedTexts();
  PackedSignals& p = globPackedSignals;
  p.keptValue.swap(p.value);
  p.value.clear();
  p.stale.clear();
  p.listed.clear();
  ++p.listDrops;
}

void resetTickSchedule() {
  const bool enabled = globTickSchedule.enabled;
  const std::uint64_t epoch = globTickSchedule.epoch;
  const std::uint64_t builds = globTickSchedule.builds;
  globTickSchedule = TickSchedule{};
  globTickSchedule.enabled = enabled;
  globTickSchedule.epoch = epoch + 1;  // (never one a taken table may still hold)
  globTickSchedule.builds = builds + 1;
  globPackedSignals = PackedSignals{};
}

}  // namespace kel
