// The clock tick (see clock_tick.h).
#include "simulation/clock_tick.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/scratch_fields.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "simulation/bus_resolution.h"
#include "simulation/compiled/compiled_equations.h"
#include "simulation/defrag_cleanup.h"
#include "simulation/evaluation.h"
#include "simulation/evaluation_order.h"
#include "simulation/evaluator_dispatch.h"
#include "simulation/history_ring.h"
#include "simulation/packed/packed_values.h"
#include "simulation/preparation.h"
#include "simulation/propagation.h"
#include "simulation/run_control.h"
#include "simulation/snapshots.h"
#include "simulation/tick_schedule.h"
#include "simulation/triggers.h"

namespace kel {

namespace {

// Whether objects of the type are evaluated only when their inputs change (EvalFlag "N").
inline bool evaluatedOnChangeOnly(const TypeObjRecord& type) {
  return type.EvalFlag.size() == 1 && type.EvalFlag[0] == 'N';
}

// Whether the tick is asked for in mode "FullSimulation" (the text compared in place).
bool isFullSimulation(const std::string& mode) {
  constexpr char kFull[] = "FullSimulation";
  return mode.size() == sizeof kFull - 1 && std::memcmp(mode.data(), kFull, sizeof kFull - 1) == 0;
}

// Whether a clock period divides the time (a period below 1 divides nothing).
bool divides(std::int32_t period, std::int32_t time) { return period > 0 && time % period == 0; }

// Writes every Ts_NTV entry's Active as `active(entry)` (see setEntriesActive), kept apart from
// the test that usually finds nothing to write, so that the tick's usual path stays lean.
template <class F>
__attribute__((noinline)) void writeEntriesActive(F active) {
  TickSchedule& schedule = globTickSchedule;
  if (schedule.inRun && static_cast<std::int32_t>(schedule.entries.size()) == Ts_NTV_cur + 1) {
    schedule.uniformActive = schedule.jumpable;
    for (std::int32_t e = 1; e <= Ts_NTV_cur; ++e) {
      NtvEntry& kept = schedule.entries[static_cast<std::size_t>(e)];
      const std::int16_t value = active(kept);
      if (kept.Active == value) continue;
      kept.Active = value;
      Ts_NTV[e].Active = value;
    }
    return;
  }
  for (std::int32_t e = 1; e <= Ts_NTV_cur; ++e) {
    NtvEntry& entry = Ts_NTV[e];
    entry.Active = active(std::as_const(entry));
  }
}

// Sets every Ts_NTV entry's Active to `active(entry)`; within a run, through the entries kept
// beside the table, writing the table only where the value changes.
template <class F>
void setEntriesActive(F active) {
  const TickSchedule& schedule = globTickSchedule;
  // With one clock every entry takes the same value: once they all hold it, nothing changes.
  // (uniformActive is set only from jumpable, and cleared whenever jumpable is built again.)
  if (schedule.inRun && schedule.uniformActive && Ts_NTV_cur >= 1 &&
      static_cast<std::int32_t>(schedule.entries.size()) == Ts_NTV_cur + 1 &&
      active(schedule.entries[1]) == schedule.entries[1].Active)
    return;
  writeEntriesActive(active);
}

// The Ts_NTV entry e as the tick reads it.
const NtvEntry& ntvEntry(std::int32_t e) {
  const TickSchedule& schedule = globTickSchedule;
  if (schedule.inRun && e < static_cast<std::int32_t>(schedule.entries.size()))
    return schedule.entries[static_cast<std::size_t>(e)];
  return std::as_const(Ts_NTV)[e];
}

// The EvalMode of Ts_ModuleObject row r, and setting it.
std::int16_t evalModeOf(std::int32_t r) {
  const TickSchedule& schedule = globTickSchedule;
  if (schedule.inRun && r < static_cast<std::int32_t>(schedule.rows.size()))
    return schedule.rows[static_cast<std::size_t>(r)].evalMode;
  return std::as_const(Ts_ModuleObject)[r].EvalMode;
}
void setEvalMode(std::int32_t r, std::int16_t mode) {
  TickSchedule& schedule = globTickSchedule;
  if (schedule.inRun && r < static_cast<std::int32_t>(schedule.rows.size())) {
    TickRowPlan& plan = schedule.rows[static_cast<std::size_t>(r)];
    Ts_ModuleObject[plan.record].EvalMode = mode;
    plan.evalMode = mode;
    TickSchedule_RowMarksChanged(r);
    return;
  }
  Ts_ModuleObject[r].EvalMode = mode;
}

// Sets every clock's edge for the time `time` (a record is written only where its edge changes,
// so that the usual step, which finds every edge as it was, writes none) and returns whether a
// live clock has one.
bool clockEdgesAt(std::int32_t time) {
  const std::int32_t count = T_Clock_cur;
  bool edge = false;
  for (std::int32_t c = 1; c <= count; ++c) {
    const ClockRecord& clock = std::as_const(T_Clock)[c];
    const std::int16_t rises = clock.VEntry != 0 && divides(clock.Clock, time) ? 1 : 0;
    if (clock.Ts_Rise_edge != rises) T_Clock[c].Ts_Rise_edge = rises;
    edge = edge || rises != 0;
  }
  return edge;
}

// The system step (0 without a live system clock).
std::int32_t systemStep() {
  return T_SysClock.isLive(SysClockIDX) ? std::as_const(T_SysClock)[SysClockIDX].SysClock : 0;
}

// Whether an entry of the clock period `period` is active at the time `time`.
std::int16_t entryActiveAt(std::int16_t period, std::int32_t time) {
  return divides(period, time) ? -1 : 0;
}

// advanceToNextEdge when the first step does not settle the tick on its own.
__attribute__((noinline)) void advanceStepByStep(std::int32_t stepSize) {
  for (std::int32_t steps = 1; steps <= kMaxStepsPerTick; ++steps) {
    // The time is a signed 32-bit count: a step that would pass its largest value is not taken,
    // and the tick then ends at the time reached without an edge.
    const std::int64_t next = std::int64_t{SysClock_NumOfClk} + stepSize;
    if (next > std::numeric_limits<std::int32_t>::max()) {
      for (std::int32_t c = 1; c <= T_Clock_cur; ++c) T_Clock[c].Ts_Rise_edge = 0;
      break;
    }
    SysClock_NumOfClk = static_cast<std::int32_t>(next);
    if (clockEdgesAt(SysClock_NumOfClk)) break;
  }
  setEntriesActive(
      [](const NtvEntry& entry) { return entryActiveAt(entry.Clock, SysClock_NumOfClk); });
}

// "FullSimulation": advances the time by the system step until a live clock has an edge (or the
// step limit is reached) and marks the clocks and the object levels of the new time. The usual
// tick, a single clock that rose in the last tick and rises again at the first step, is taken
// here, reading the clock in place; any other goes step by step.
// (Kept out of the tick's body, which inlines its own hot helpers only while it stays small.)
__attribute__((noinline)) void advanceToNextEdge() {
  const std::int32_t stepSize = systemStep();
  const ClockRecord* const clock = T_Clock.run(1, 1);
  std::int32_t time = 0;
  if (T_Clock_cur == 1 && clock != nullptr && clock->Ts_Rise_edge == 1 && clock->VEntry != 0 &&
      !__builtin_add_overflow(SysClock_NumOfClk, stepSize, &time)) {
    const std::int16_t period = clock->Clock;
    if (divides(period, time)) {
      SysClock_NumOfClk = time;
      // (An entry of the clock's own period is active: its period divides the time.)
      setEntriesActive([period, time](const NtvEntry& entry) -> std::int16_t {
        return entry.Clock == period ? -1 : entryActiveAt(entry.Clock, time);
      });
      return;
    }
  }
  advanceStepByStep(stepSize);
}

// The records of the BUS signals, whose Aux6 the tick clears and reads in every clock: within a
// run taken once in each epoch of the schedule (the records stay where they are while it lasts,
// and a preparation within the run starts a new one), in Ts_BUS order.
struct BusRecords {
  std::uint64_t epoch = ~std::uint64_t{0};
  std::int32_t count = -1;
  std::vector<SignalRecord*> records;
};
BusRecords globBusRecords;

__attribute__((noinline)) void takeBusRecords() {
  BusRecords& kept = globBusRecords;
  kept.epoch = globTickSchedule.epoch;
  kept.count = Ts_BUS_cur;
  kept.records.clear();
  for (std::int32_t b = 1; b <= Ts_BUS_cur; ++b)
    kept.records.push_back(&T_Signal[std::as_const(Ts_BUS)[b]]);
}

// Within a run the BUS signals' records (see BusRecords); nullptr outside a run, where each is
// looked up in its table.
inline const std::vector<SignalRecord*>* runBusRecords() {
  const TickSchedule& t = globTickSchedule;
  if (!t.inRun) return nullptr;
  const BusRecords& kept = globBusRecords;
  if (kept.epoch != t.epoch || kept.count != Ts_BUS_cur) [[unlikely]]
    takeBusRecords();
  return &kept.records;
}

void propagate(std::int32_t level, std::int16_t active) {
  Simulacija_ObjectOut_u_Izlazne_Signale(static_cast<std::int16_t>(level), active, 0);
}
// The resolution runs after every level, and within a run most of those calls find nothing it
// reads changed since it last ran: they are told apart here, without a call (the resolution
// makes the same test). The count it ran at is kept only where it has buses to resolve and in a
// tick that may leave things out: a tick that may not follows a build, which drops the count, and
// keeps none.
void resolveBuses() {
  const TickSchedule& t = globTickSchedule;
  if (t.busChanges == t.busChangesResolved && t.inRun) return;
  Taster_OutBus4Bus_PunjenjeStrukture_IzracunavanjeStanja();
}

// The ring spacing of the snapshots, 4000 x 2^(generation - 1), kept within 32 bits.
std::int32_t snapshotSpacing() {
  std::int64_t f = 4000;
  for (std::int32_t g = 1; g < OVS_Generation && f <= std::numeric_limits<std::int32_t>::max(); ++g)
    f *= 2;
  return f > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                      : static_cast<std::int32_t>(f);
}

// Takes the snapshot of the time when the ring's spacing or 400 divides it.
__attribute__((noinline)) void snapshotIfDue() {
  const std::int32_t spacing = snapshotSpacing();
  if (SysClock_NumOfClk % 400 == 0 || SysClock_NumOfClk % spacing == 0) {
    // The snapshot reads the objects' outputs alone: the signals' texts are left to whoever
    // reads them next (and to the end of the run).
    flushCompiledObjectTexts();
    Simulacija_ObjectValueSnapshot_OVS("NoStart", spacing);
  }
}

// The equation evaluator on the texts; returns whether it left a "D" object's outputs as they
// were.
bool evaluateEquationsByText(std::int16_t typeCode, std::int16_t functionRow,
                             std::int32_t objectIdx);

// Evaluates the object by its equations: within a run through the compiled steps where they
// apply (not while the change-driven tick is switched off, so that the tests compare with the
// plain evaluator). Returns whether the outputs were left as they were.

bool evaluateEquations(std::int16_t typeCode, std::int16_t functionRow, std::int32_t objectIdx) {
  if (globTickSchedule.inRun) {
    const int outcome = Simulacija_CompiledEquations(typeCode, functionRow, objectIdx);
    if (outcome >= 0) return (outcome & kCompiledHeld) != 0;
  }
  return evaluateEquationsByText(typeCode, functionRow, objectIdx);
}

bool evaluateEquationsByText(std::int16_t typeCode, std::int16_t functionRow,
                             std::int32_t objectIdx) {
  TickSchedule_CountTextEvaluation(typeCode);
  if (evaluatedOnChangeOnly(std::as_const(T_TypeObj)[typeCode])) {
    Simulacija_Obrada_TipFun_DVA(typeCode, functionRow, objectIdx);
    return false;
  }
  static std::string before;  // reused: the outputs before the evaluation
  before = std::as_const(T_Object)[objectIdx].Stanje_Out;
  Simulacija_Obrada_TipFun_DVA(typeCode, functionRow, objectIdx);
  return std::as_const(T_Object)[objectIdx].Stanje_Out == before;
}

// The rows below which Simulacija_CompiledRows may evaluate rows together: within a run, the
// planned ones (none outside a run). (No evaluation of a tick plans the rows again.)
inline std::int32_t rowsCompiledBelow() {
  const TickSchedule& schedule = globTickSchedule;
  return schedule.inRun ? static_cast<std::int32_t>(schedule.rows.size())
                        : std::numeric_limits<std::int32_t>::min();
}

// The Ts_NTV entries as the tick reads them (as ntvEntry), taken once per tick: within a run
// those kept beside the table, read in place; otherwise a copy (the tick writes no entry after it
// has taken them).
class TickEntries {
 public:
  TickEntries() {
    const TickSchedule& schedule = globTickSchedule;
    if (schedule.inRun && static_cast<std::int32_t>(schedule.entries.size()) == Ts_NTV_cur + 1) {
      at_ = schedule.entries.data();
      return;
    }
    static std::vector<NtvEntry> copied;  // reused
    copied.resize(static_cast<std::size_t>(Ts_NTV_cur < 0 ? 0 : Ts_NTV_cur) + 1);
    for (std::int32_t e = 1; e <= Ts_NTV_cur; ++e)
      copied[static_cast<std::size_t>(e)] = ntvEntry(e);
    at_ = copied.data();
  }
  const NtvEntry& operator[](std::int32_t e) const { return at_[e]; }

 private:
  const NtvEntry* at_ = nullptr;
};

}  // namespace

void Simulacija_Main_EvaluateRow(std::int32_t row) {
  TickSchedule& schedule = globTickSchedule;
  const bool scheduled =
      schedule.inRun && row >= 1 && row < static_cast<std::int32_t>(schedule.rows.size());
  bool compiledTried = false;
  if (scheduled) {
    const TickRowPlan& plan = schedule.rows[static_cast<std::size_t>(row)];
    const auto slot = static_cast<std::size_t>(plan.object);
    // A clean object of class 1, or of class 2 whose last evaluation held, would be left as it is.
    // In the first clock of a run an "N" object is evaluated even on unchanged inputs: it is left
    // out only when its last evaluation held, which the same inputs and outputs then do again.
    if (!schedule.fresh && SysClock_NumOfClk != 0 && plan.skipClass != 0 &&
        schedule.dirty[slot] == 0 &&
        (schedule.held[slot] != 0 || (globSimPass > 1 && plan.skipClass == 1)))
      return;
    // The compiled forms, by what the row plan holds (no record read); the evaluator's own
    // comparison before an equation object is left out, as below.
    if (plan.compiled != 0) {
      compiledTried = true;
      const int outcome =
          Simulacija_CompiledRow(plan.typeCode, plan.functionRow, plan.object, plan.compiled);
      if (outcome >= 0) {
        TickSchedule_Evaluated(row, plan.object, (outcome & kCompiledStarted) != 0,
                               (outcome & kCompiledHeld) != 0);
        return;
      }
    }
  }
  // (Within a run the tick's rows stand for the records of their plans.)
  const ModuleObjectRecord& entry = std::as_const(
      Ts_ModuleObject)[scheduled ? schedule.rows[static_cast<std::size_t>(row)].record : row];
  const std::int32_t objectIdx = entry.ID_T_Obj;
  const ObjectRecord& object = std::as_const(T_Object)[objectIdx];
  const std::int16_t typeCode = object.ID_T_TObj;
  const bool equations = std::as_const(T_Function)[entry.ID_T_Function].ID_T_TypeFun == 2;
  bool held = false;  // an equation object's outputs were left as they were
  if (equations) {
    // Within a run the object is dirty here: its inputs have probably changed, and the evaluation
    // leaves an unchanged object as it is, so the comparison before it is left out.
    if (compiledTried) {
      held = evaluateEquationsByText(typeCode, entry.ID_T_Function, objectIdx);
    } else {
      held = evaluateEquations(typeCode, entry.ID_T_Function, objectIdx);
    }
  } else {
    if (!compiledTried && globTickSchedule.inRun) materializeEvaluatorInputs(objectIdx);
    TickSchedule_CountTextEvaluation(typeCode);
    Simulacija_Obrada_TipFun_IdxFunVeciOd2(typeCode, entry.ID_T_Function, objectIdx);
  }
  if (!scheduled || objectIdx < 1 || objectIdx > schedule.objectCount) return;
  // The equation evaluator leaves the input text it built from the present signals in Stanje_In
  // (or skipped because they were equal); a typed evaluator that can be left out built that text
  // in globInputState.
  const ObjectRecord& after = std::as_const(T_Object)[objectIdx];
  const bool clean = !after.Stanje_Out_ps.empty() &&
                     (equations || (schedule.rows[static_cast<std::size_t>(row)].skipClass != 0 &&
                                    after.Stanje_In == globInputState));
  TickSchedule_Evaluated(row, objectIdx, clean, held);
}

void Simulacija_Main(const std::string& mode) {
  const char* step = "1";  // the failure report's step marker
  // (Laid out in the tick itself.)
  guarded("Simulacija_Main", step, [&]() __attribute__((always_inline)) {
    // Aux6 of the BUS signals: whether a member wrote the bus in this tick.
    const ScratchClaim busWrites("the clock tick", AuxTable::Signal, {6});
    if (T_Clock_cur == 0) return;
    globSimulationRan = -1;
    const bool full = isFullSimulation(mode);

    step = "2";
    if (SysClock_NumOfClk == 0) {
      flushPackedTexts();  // the ring, the preparation and the snapshot read every text
      SigGraph_RecordInitialRow();
      if (globBrowsingSnapshots != -1) {
        if (globSimulPrepared == 0) {
          Simulacija_Priprema();
          if (globTickSchedule.inRun) TickSchedule_Build();
        }
        if (globSimulPrepFailed == -1) return;
        Simulacija_ObjectValueSnapshot_OVS("Start", 0);
      }
    }

    step = "3";
    if (full) {
      advanceToNextEdge();
    } else {
      for (std::int32_t c = 1; c <= T_Clock_cur; ++c) T_Clock[c].Ts_Rise_edge = 1;
      setEntriesActive([](const NtvEntry&) -> std::int16_t { return -1; });
    }

    step = "4";
    const std::vector<SignalRecord*>* const busRecords = runBusRecords();
    if (busRecords != nullptr) {
      for (SignalRecord* const record : *busRecords) record->Aux6 = 0;
    } else {
      for (std::int32_t b = 1; b <= Ts_BUS_cur; ++b) {
        const std::int32_t bus = std::as_const(Ts_BUS)[b];
        if (std::as_const(T_Signal)[bus].Aux6 != 0) T_Signal[bus].Aux6 = 0;
      }
    }

    step = "5";
    const TickEntries entryAt;
    const std::int32_t compiledBelow = rowsCompiledBelow();
    // (What the tick may leave out is the same for all of its entries.)
    const bool skipping = TickSchedule_Skipping();
    const bool rowsJumpable = TickSchedule_Jumping();
    const bool entriesJumpable = TickSchedule_JumpingEntries();
    const bool leavable = TickSchedule_EntriesLeavable();
    if (full && Ts_NTV_FirstNivo0 > 0) {
      const bool jumping = rowsJumpable;
      for (std::int32_t e = Ts_NTV_FirstNivo0; e <= Ts_NTV_cur; ++e) {
        const NtvEntry& entry = entryAt[e];
        if (entry.Nivo != 0) break;
        if (entry.Active == 0) continue;
        const bool compiledRows = entry.Do < compiledBelow;
        for (std::int32_t r = entry.Od; r <= entry.Do; ++r) {
          // Rows whose visit bit is clear would be left out as clean; the compiled ones are
          // evaluated together up to the first that is not.
          if (compiledRows) {
            r = Simulacija_CompiledRows(r, entry.Do, jumping, true, skipping);
          } else if (jumping) {
            r = nextVisitBit(globTickSchedule.rowVisit, r, entry.Do);
          }
          if (r > entry.Do) break;
          const std::int16_t evalMode = evalModeOf(r);
          if (evalMode != 0 && evalMode != 1) continue;
          Simulacija_Main_EvaluateRow(r);
          if (evalMode == 1) setEvalMode(r, 2);
        }
      }
    }

    step = "6";
    propagate(0, -1);
    std::int32_t lastPropagated = 0;
    resolveBuses();

    step = "7";
    if (Ts_NTV_FirstNivoPlus > 0) {
      // (With one clock every entry is active at every edge; a tick without an edge visits all.)
      // (In a run's first tick only the entries: its rows are passed one by one.)
      const bool jumpingEntries = entriesJumpable && entryAt[Ts_NTV_FirstNivoPlus].Active != 0;
      const bool jumping = jumpingEntries && globSimPass > 1;
      const std::int32_t lastEntry = Ts_NTV_cur;
      for (std::int32_t e = Ts_NTV_FirstNivoPlus; e <= lastEntry; ++e) {
        if (jumpingEntries) {
          // The entries passed over would each be left out whole, as below.
          const std::int32_t next = nextVisitBit(globTickSchedule.entryVisit, e, lastEntry);
          if (next > e) lastPropagated = entryAt[next - 1].Nivo;
          e = next;
          if (e > lastEntry) break;
        }
        const NtvEntry& entry = entryAt[e];
        if (entry.RupaOd != 0) {
          for (std::int32_t level = entry.RupaOd; level <= entry.RupaDo; ++level) {
            propagate(level, -1);
            resolveBuses();
          }
        }
        const std::int32_t last = entry.Active != 0 ? entry.Do : entry.DoIC;
        if (last == 0 || entry.Od > last) {
          resolveBuses();  // (no rows: nothing evaluated or propagated)
          continue;
        }
        const bool follows = lastPropagated + 1 >= entry.Nivo;
        if (leavable && follows && TickSchedule_EntryClean(e)) {
          // Nothing of this entry would change: its evaluation, its level's propagation and the
          // bus resolution after it are left out.
          lastPropagated = entry.Nivo;
          continue;
        }
        if (last < compiledBelow) {
          // Outputs written as their objects are evaluated when the level's propagation follows
          // at once.
          const bool fused = entry.Active != 0 && entry.RupaOd == 0 && follows && skipping;
          for (std::int32_t r = entry.Od; r <= last; ++r) {
            // As at level 0.
            r = Simulacija_CompiledRows(r, last, jumping, false, fused);
            if (r > last) break;
            Simulacija_Main_EvaluateRow(r);
          }
        } else {
          for (std::int32_t r = entry.Od; r <= last; ++r) {
            if (jumping) r = nextVisitBit(globTickSchedule.rowVisit, r, last);
            if (r > last) break;
            Simulacija_Main_EvaluateRow(r);
          }
        }
        TickSchedule_EntryRun(e);
        for (std::int32_t level = lastPropagated + 1; level <= entry.Nivo - 1; ++level)
          propagate(level, -1);
        propagate(entry.Nivo, entry.Active);
        lastPropagated = entry.Nivo;
        resolveBuses();
      }
    }

    step = "8";
    if (globTickSchedule.inRun) {
      for (const std::int32_t s : globTickSchedule.groupSignals) {
        materializeSignal(s);
        if (isX(std::as_const(T_Signal)[s].Stanje)) continue;
        T_Signal[s].Stanje.assign(1, 'X');
        TickSchedule_SignalChanged(s);
      }
    } else {
      for (std::int32_t s = 1; s <= T_Signal_cur; ++s) {
        const SignalRecord& signal = std::as_const(T_Signal)[s];
        if (signal.Grupa > 0 && signal.USimul == -1 && signal.VEntry == -1 && !isX(signal.Stanje))
          T_Signal[s].Stanje.assign(1, 'X');
      }
    }

    step = "9";
    for (std::int32_t b = 1; b <= Ts_BUS_cur; ++b) {
      const SignalRecord& busRecord = busRecords != nullptr
                                          ? *(*busRecords)[static_cast<std::size_t>(b - 1)]
                                          : std::as_const(T_Signal)[std::as_const(Ts_BUS)[b]];
      if (busRecord.Aux6 != 0) continue;  // (its text is not needed then)
      const std::int32_t bus = std::as_const(Ts_BUS)[b];
      materializeSignal(bus);
      const SignalRecord& signal = std::as_const(T_Signal)[bus];
      if (isZ(signal.Stanje)) continue;
      T_Signal[bus].Stanje.assign(1, 'Z');
      TickSchedule_SignalChanged(bus);
    }

    step = "10";
    resolveBuses();
    if (Ts_NSP_cur > 0) {
      const std::vector<NspEntry>& levels = globTickSchedule.levelRows;
      const std::int32_t top = globTickSchedule.inRun && !levels.empty() &&
                                       static_cast<std::int32_t>(levels.size()) == Ts_NSP_cur + 1
                                   ? levels.back().Nivo
                                   : std::as_const(Ts_NSP)[Ts_NSP_cur].Nivo;
      if (lastPropagated < top) propagate(top, -1);
    }

    step = "11";
    if (!full && SysClock_NumOfClk == 0) {
      for (std::int32_t c = 1; c <= T_Clock_cur; ++c) T_Clock[c].Ts_Rise_edge = 0;
      setEntriesActive([](const NtvEntry&) -> std::int16_t { return 0; });
    }

    step = "12";
    if (full) SigGraph_RecordClockRow(SysClock_NumOfClk);

    step = "13";
    if (T_Trigg_cur > 0) flushPackedTexts();
    globTriggFiredEvent = 0;
    if (globTriggPrevStateSet != -1) {
      Set_TriggersPrevState();
    } else if (SysClock_NumOfClk > 0 && T_Trigg_cur > 0) {
      globTriggFiredEvent = fn_SimulacijaTriggers();
    }

    step = "14";
    globTickSchedule.fresh = false;
    if (globBrowsingSnapshots == -1) return;
    // The spacing is a multiple of 400 unless it stands at the largest time, which divides only
    // times of that size: other times are told apart without it.
    constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();
    if (SysClock_NumOfClk % 400 == 0 || SysClock_NumOfClk == kLargest ||
        SysClock_NumOfClk == -kLargest)
      snapshotIfDue();
  });
}

std::int32_t Simulacija_LastTimeToStepFrom() {
  const std::int32_t step = systemStep();
  return std::numeric_limits<std::int32_t>::max() - std::max(step, std::int32_t{0});
}

void resetClockTick() {
  resetTickSchedule();
  globSimulationRan = 0;
  SysClockIDX = 1;
}

}  // namespace kel
