// Change-driven scheduling of the clock tick within one run (Simulacija_Running): which objects
// may see inputs different from those of their last evaluation ("dirty"), and which signals must
// be propagated again because their driving object was evaluated since. The tick
// (simulation/clock_tick.cpp) leaves out an object or a signal only where the text engine would
// compute exactly what is already there, so every state text stays as it would be.
//
// Everything is dirty at the start of a run on a new build and after a preparation; a run on
// records unchanged since the last run ended well goes on with that run's marks. Outside a run (a
// tick called on its own) nothing is left out. Changes are reported by the writers of signal values
// within a tick: the propagation, the bus merge and resolution, and the tick's own "X" and "Z"
// steps.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/tables_work.h"
#include "simulation/evaluation.h"
#include "simulation/evaluation_order.h"
#include "simulation/packed/packed_values.h"

namespace kel {

// How the tick may leave out one Ts_ModuleObject row.
struct TickRowPlan {
  std::int32_t object = 0;
  // The Ts_ModuleObject row it stands for: within an entry the tick's rows are grouped by kind
  // (see buildRows), which the order of a level's evaluations does not change.
  std::int32_t record = 0;
  // 0 always evaluated; 1 left out while clean (an "N" type whose evaluation skips unchanged
  // inputs); 2 left out while clean when its last evaluation held its outputs (a "D" type
  // evaluated by its equations).
  std::uint8_t skipClass = 0;
  std::int16_t evalMode = 0;  // the row's EvalMode, kept beside it within a run
  // The compiled form it is evaluated in (kCompiledSteps, kCompiledAdder, kCompiledComparator of
  // simulation/compiled/compiled_equations.h), 0 none; with the object's type and function row.
  std::uint8_t compiled = 0;
  std::int16_t typeCode = 0;
  std::int16_t functionRow = 0;
};

// How the propagation treats one Ts_NivoSignal row within a run.
enum class TickSignalKind : std::uint8_t {
  kNothing,      // not propagated (not live, a BUS, an undriven port)
  kPlainOutput,  // copied from its driving object's output
  kOther,        // a clone, part-clone, BUS member or feedback-group signal
  // A BUS member driven by an object output whose level merges its members into their BUSes as
  // a group (BusGroup): propagated, like a plain output, only after its object was evaluated.
  kBusMember,
};

// The members of one BUS in one level (Ts_NSP row; each signal listed once in all levels), merged
// into the BUS together after the level's rows: the merge gives the same value whatever the order
// of its members (the first sets it; "X" stays; "Z" yields; two different values give "X"), and no
// row of such a level reads a BUS, so the BUS is written once from all of them. The merged value of
// the members is kept until one of them is propagated again.
struct BusGroup {
  std::int32_t bus = 0;
  std::int32_t from = 0;  // its Ts_NivoSignal rows: groupRows[from .. to)
  std::int32_t to = 0;
  std::int32_t lastRow = 0;
  PackedValue merged;        // the members merged in row order (when not `changed`)
  std::uint8_t changed = 1;  // a member may have changed since `merged` was taken
  std::uint8_t text = 0;     // a member is held as text: merged one by one on the texts
  // Counts kept up by the propagation of the members while `counted`: the members that are not
  // "Z", the sum of their signals (the one member when there is one) and the members held as
  // text. With at most one member other than "Z", the merged value follows from them.
  std::uint8_t counted = 0;
  std::int32_t notZ = 0;
  std::int32_t texts = 0;
  std::uint64_t notZSum = 0;
  // The BUS's record, taken at the first merge of the group (its Aux6 is written at every merge).
  SignalRecord* busRecord = nullptr;
};

// What a change of a signal marks for one of its readers: the object, its Ts_NTV entry and
// (when the tick jumps over clean rows) its Ts_ModuleObject row, else -1.
struct ReaderMark {
  std::int32_t object = 0;
  std::int32_t entry = 0;
  std::int32_t row = -1;
};

// Where entry e's rows lie among the row visit bits, and its own visit bit (taken with the bits):
// rowVisit words first..last, the first masked by firstMask, the last by lastMask (0 where it is
// the first; both masks 0 for an entry without rows); bit its mask in entryVisit's word, and
// always that mask where the entry is always visited, else 0.
struct EntryVisitPlan {
  std::uint32_t first = 0;
  std::uint32_t last = 0;
  std::uint64_t firstMask = 0;
  std::uint64_t lastMask = 0;
  std::uint64_t bit = 0;
  std::uint64_t always = 0;
};

struct TickSchedule {
  // false: every tick evaluates and propagates everything, as the text engine always did (the
  // tests' reference for the change-driven tick).
  bool enabled = true;
  bool inRun = false;  // between the start and the end of a run
  bool fresh = true;   // everything dirty: the first tick of a run or after a preparation
  std::int32_t objectCount = 0;
  std::int32_t signalCount = 0;
  // Per object: its inputs may differ from its last evaluation (1; else 0, never another value:
  // TickSchedule_ReadersAllDirty takes the marks together bit by bit).
  std::vector<std::uint8_t> dirty;
  // Per Ts_ModuleObject row.
  std::vector<TickRowPlan> rows;
  // Per object: its last evaluation by its equations left the outputs as they were (0 when not
  // known).
  std::vector<std::uint8_t> held;
  // Ts_NTV as the tick reads it within a run (Active kept beside the table's).
  std::vector<NtvEntry> entries;
  // Per Ts_NivoSignal row: the signal, its kind and (plain outputs) its driving object.
  std::vector<std::int32_t> rowSignal;
  std::vector<std::int32_t> rowDriver;
  std::vector<TickSignalKind> rowKind;
  // Ts_NivoSignal rows to pass (bit set): every row of kind kOther, and plain outputs whose object
  // was evaluated since they were last propagated. Per object, its plain output rows:
  // outRows[outRowFrom[o] .. outRowFrom[o + 1]).
  std::vector<std::uint64_t> signalVisit;
  std::vector<std::int32_t> outRowFrom;
  std::vector<std::int32_t> outRows;
  // Per Ts_NivoSignal row of a plain output: the compiled object's piece that holds its value
  // while the object's direct flag is set (see CompiledPieces); 0 not known yet, -1 none. Set by
  // the propagation at the row's first pass.
  std::vector<std::int32_t> rowPiece;
  // The same beside outRows (outPiece), with each row's signal (outSignal), so that an object's
  // outputs are written from one run of each; per Ts_NivoSignal row its place in outRows (-1
  // none).
  std::vector<std::int32_t> outPiece;
  std::vector<std::int32_t> outSignal;
  std::vector<std::int32_t> rowOut;
  // The BUS groups of each Ts_NSP row: busGroups[levelGroupFrom[r] .. levelGroupFrom[r + 1]);
  // per Ts_NivoSignal row of kind kBusMember its group.
  std::vector<BusGroup> busGroups;
  std::vector<std::int32_t> groupRows;
  std::vector<std::int32_t> levelGroupFrom;
  std::vector<std::int32_t> rowGroup;
  // Per object: its plain outputs may be written as soon as it is evaluated (no object of its
  // level reads them, no clone or part-clone takes them, its level is not passed again for
  // buses), when its level's propagation follows its entry's evaluation at once.
  std::vector<std::uint8_t> objectFused;
  // Per object: its Ts_NTV entry (0 none). Per entry: one of its objects is dirty; the entry may
  // be left out whole while none is (its only level above 0, plain, every row of class 1).
  std::vector<std::int32_t> objectEntry;
  std::vector<std::uint8_t> entryDirty;
  std::vector<std::uint8_t> entryShortcut;
  // Debug builds only: per type code, the evaluations within the run that a text evaluator
  // computed (what the packed evaluation leaves to the texts); empty in other builds.
  std::vector<std::uint64_t> textEvaluations;
  // Per object: counts the evaluations run; per signal: that count of its driving object when the
  // signal was last propagated from it.
  std::vector<std::uint32_t> evaluations;
  std::vector<std::uint32_t> propagatedAt;
  // The objects reading each signal's value (a BUS member's readers are listed under its BUS):
  // readers[readerFrom[s] .. readerFrom[s + 1]).
  std::vector<std::int32_t> readerFrom;
  std::vector<std::int32_t> readers;
  // The marks a change sets: readerMarks[readerFrom[s] .. readerTo[s]), parallel to readers until
  // a run of readers shares one mark (TickSchedule_ShareReaderMarks).
  std::vector<ReaderMark> readerMarks;
  std::vector<std::int32_t> readerTo;
  // The BUS signals the tri-state resolution writes, and their values before it (scratch).
  std::vector<std::int32_t> resolvedBuses;
  std::vector<std::string> busValuesBefore;
  // Per signal: the resolution reads or writes it (a member or BUS of its table). Changes of such
  // signals are counted; the resolution, which depends on nothing else, is left out while the
  // count is the one it last ran at.
  std::vector<std::uint8_t> busSignal;
  std::uint64_t busChanges = 0;
  std::uint64_t busChangesResolved = ~std::uint64_t{0};
  // Signals of a feedback group (set to "X" after every tick).
  std::vector<std::int32_t> groupSignals;
  // Per Ts_NSP row: every signal of the level is a plain object output (no clone, part-clone,
  // BUS, BUS member or feedback-group signal) and neither it nor a neighbouring level is passed
  // again for clones and buses, so that propagating it only copies unchanged outputs when none of
  // its objects was evaluated.
  std::vector<std::uint8_t> plainLevel;
  // Ts_NSP as the propagation reads it within a run (rows 0..Ts_NSP_cur), the row of each level
  // (0 none), and whether any level is passed again after the buses next to it change.
  std::vector<NspEntry> levelRows;
  std::vector<std::int32_t> rowOfLevel;
  bool levelsRepassed = false;
  // Which rows and entries the tick must visit, as bit sets, so that it passes over runs of clean
  // ones. Used when every object has one row and every entry the same clock (`jumpable`). A row
  // is visited unless it would be left out as clean (or its EvalMode is 1, to be set to 2); an
  // entry unless it may be left out whole, and always where its level does not follow the one
  // before or holes precede it.
  bool jumpable = false;
  bool uniformActive = false;  // every kept entry holds the same Active (set by the tick)
  // The first tick of a run evaluates also the clean "N" objects whose last evaluation did not
  // hold: their entries have been marked for it, so that this tick may pass over the others.
  bool firstTickMarked = false;
  std::vector<std::int32_t> objectRow;
  std::vector<std::uint64_t> rowVisit;
  std::vector<std::uint64_t> entryVisit;
  std::vector<EntryVisitPlan> entryPlans;
  // Kept at the end of a run for the next one: the design generation then and the counts of the
  // tables the build reads. A run that starts on the same generation and counts (nothing has
  // written a record since) keeps the tables, plans and programs and only starts them afresh.
  // The fast compiled programs also hold what an open or "Z" input reads as (the option).
  bool kept = false;
  std::uint64_t keptGeneration = 0;
  // Counts the starts of runs and the builds: what is taken from the tables above (rows, output
  // rows and their pieces, fused objects) holds while it stays the same.
  std::uint64_t epoch = 0;
  // Counts the builds alone: the rows, output rows and fused objects hold while it stays the same
  // (a run that keeps the tables keeps them; its pieces are only ever found, never dropped).
  std::uint64_t builds = 0;
  // Counts the changes of a row's evalMode within a run (see TickSchedule_RowMarksChanged).
  std::uint64_t modeMoves = 0;
  // Counts the runs of readers made to share one mark (TickSchedule_ShareReaderMarks).
  std::uint64_t readerMoves = 0;
  std::vector<std::int64_t> keptCounts;
  std::string keptZInput;
};

inline void setVisitBit(std::vector<std::uint64_t>& bits, std::int32_t i, bool on) {
  const auto word = static_cast<std::size_t>(i) >> 6;
  const std::uint64_t mask = std::uint64_t{1} << (static_cast<unsigned>(i) & 63u);
  if (on) {
    bits[word] |= mask;
  } else {
    bits[word] &= ~mask;
  }
}
// The first set bit in from..to, or to + 1. (The first word is shifted to `from`; the words after
// it are looked at whole.)
inline std::int32_t nextVisitBit(const std::vector<std::uint64_t>& bits, std::int32_t from,
                                 std::int32_t to) {
  if (from > to) return to + 1;
  const std::uint64_t* const data = bits.data();
  auto word = static_cast<std::size_t>(from) >> 6;
  std::uint64_t rest = data[word] >> (static_cast<unsigned>(from) & 63u);
  std::int32_t at = from;
  if (rest == 0) {
    const auto lastWord = static_cast<std::size_t>(to) >> 6;
    do {
      if (++word > lastWord) return to + 1;
      rest = data[word];
    } while (rest == 0);
    at = static_cast<std::int32_t>(word << 6);
  }
  const std::int32_t found = at + __builtin_ctzll(rest);
  return found <= to ? found : to + 1;
}

inline TickSchedule globTickSchedule;

// Start and end of a run: Simulacija_Running calls them around its ticks.
void TickSchedule_BeginRun();
void TickSchedule_EndRun();
// After a run has ended well, when nothing more of the run is to write records: keeps what the
// run was built from for the next run.
void TickSchedule_KeepForNextRun();
// Builds the reader lists and level marks from the preparation's tables and marks everything
// dirty.
void TickSchedule_Build();

// Whether objects and signals may be left out in this tick.
inline bool TickSchedule_Skipping() { return globTickSchedule.inRun && !globTickSchedule.fresh; }

// Whether every object of the marks `mark` .. `end` is dirty already (so that a change marks
// nothing). Signals read by many objects usually have them all dirty: they are looked at eight at
// a time, with one test per eight (the marks hold 0 or 1).
inline bool TickSchedule_ReadersAllDirty(const ReaderMark* mark, const ReaderMark* end,
                                         const std::uint8_t* dirty) {
  for (auto eights = static_cast<std::size_t>(end - mark) / 8; eights != 0; --eights, mark += 8) {
    unsigned all = dirty[static_cast<std::size_t>(mark[0].object)];
    for (int k = 1; k < 8; ++k) all &= dirty[static_cast<std::size_t>(mark[k].object)];
    if (all == 0) return false;
  }
  for (; mark != end; ++mark)
    if (dirty[static_cast<std::size_t>(mark->object)] == 0) return false;
  return true;
}

// The value of signal `s` (1..signalCount) has changed: its readers become dirty. With
// `manyReaders` above 0, a signal of at least that many readers first has them looked at together
// (TickSchedule_ReadersAllDirty): a word joined from bits, say, often has them all marked already.
template <std::int32_t manyReaders = 0>
inline void TickSchedule_ReadersChanged(std::int32_t s) {
  TickSchedule& t = globTickSchedule;
  t.busChanges += t.busSignal[static_cast<std::size_t>(s)];
  const auto from = static_cast<std::size_t>(t.readerFrom[static_cast<std::size_t>(s)]);
  const auto to = static_cast<std::size_t>(t.readerTo[static_cast<std::size_t>(s)]);
  const ReaderMark* marks = t.readerMarks.data();
  if constexpr (manyReaders > 0) {
    if (to - from >= static_cast<std::size_t>(manyReaders) &&
        TickSchedule_ReadersAllDirty(marks + from, marks + to, t.dirty.data()))
      return;  // (the bus change counted is all that the marking would do)
  }
  for (std::size_t i = from; i < to; ++i) {
    const ReaderMark& mark = marks[i];
    // A dirty object has its entry and row marked already: they are cleared only by running the
    // entry, which leaves them marked while one of its objects stays dirty.
    if (t.dirty[static_cast<std::size_t>(mark.object)] != 0) continue;
    // (The mark taken whole before any is set: a mark set as a byte could be any word.)
    const std::int32_t entry = mark.entry;
    const std::int32_t row = mark.row;
    t.dirty[static_cast<std::size_t>(mark.object)] = 1;
    t.entryDirty[static_cast<std::size_t>(entry)] = 1;
    if (row >= 0) {
      setVisitBit(t.entryVisit, entry, true);
      setVisitBit(t.rowVisit, row, true);
    }
  }
}

// Object `o` becomes dirty as a change of one of its inputs would make it.
inline void TickSchedule_MarkDirty(std::int32_t o) {
  TickSchedule& t = globTickSchedule;
  const auto slot = static_cast<std::size_t>(o);
  if (t.dirty[slot] != 0) return;
  t.dirty[slot] = 1;
  const std::int32_t e = t.objectEntry[slot];
  t.entryDirty[static_cast<std::size_t>(e)] = 1;
  if (t.jumpable) {
    setVisitBit(t.entryVisit, e, true);
    setVisitBit(t.rowVisit, t.objectRow[slot], true);
  }
}

// Lets the first of `objects` (count of them, each reading exactly the same signals through the
// same connectors) stand for all of them in the reader lists: a change of one of those signals
// marks only the first, and whoever evaluates them marks the others that need it. False, with
// nothing changed, when they do not read the same signals.
bool TickSchedule_ShareReaderMarks(const std::int32_t* objects, std::int32_t count);

// The value of signal `s` has changed (its text written or to be written): its readers become
// dirty.
inline void TickSchedule_SignalChanged(std::int32_t s) {
  const TickSchedule& t = globTickSchedule;
  if (s <= 0 || s > t.signalCount) return;
  packedSignalTextWritten(s);  // a text writer's change; the packed writer sets its number after
  TickSchedule_ReadersChanged(s);
}

// Object `o` has been evaluated: its plain output signals are to be propagated again.
inline void TickSchedule_OutputsPending(std::int32_t o) {
  TickSchedule& t = globTickSchedule;
  const auto from = static_cast<std::size_t>(t.outRowFrom[static_cast<std::size_t>(o)]);
  const auto to = static_cast<std::size_t>(t.outRowFrom[static_cast<std::size_t>(o) + 1]);
  for (std::size_t i = from; i < to; ++i) setVisitBit(t.signalVisit, t.outRows[i], true);
}

// Recomputes whether Ts_ModuleObject row `r` must be visited (after its object's marks or its
// evalMode changed).
inline void TickSchedule_RowMarksChanged(std::int32_t r) {
  TickSchedule& t = globTickSchedule;
  ++t.modeMoves;
  if (!t.jumpable) return;
  const TickRowPlan& plan = t.rows[static_cast<std::size_t>(r)];
  const auto o = static_cast<std::size_t>(plan.object);
  const bool clean = plan.skipClass != 0 && t.dirty[o] == 0 &&
                     (plan.skipClass == 1 || t.held[o] != 0) && plan.evalMode != 1;
  setVisitBit(t.rowVisit, r, !clean);
}
// The same for row `r` (its plan `plan`, as t.rows holds it) whose object has just been marked
// clean (`clean`) and holding (`held`) or not.
inline void TickSchedule_RowSettled(std::int32_t r, const TickRowPlan& plan, bool clean,
                                    bool held) {
  TickSchedule& t = globTickSchedule;
  if (!t.jumpable) return;
  const bool leave =
      clean && plan.skipClass != 0 && (plan.skipClass == 1 || held) && plan.evalMode != 1;
  setVisitBit(t.rowVisit, r, !leave);
}
inline void TickSchedule_RowSettled(std::int32_t r, bool clean, bool held) {
  TickSchedule_RowSettled(r, globTickSchedule.rows[static_cast<std::size_t>(r)], clean, held);
}

// Ts_NivoSignal row `row` has the piece `piece` (see rowPiece).
inline void TickSchedule_SetRowPiece(std::size_t row, std::int32_t piece) {
  TickSchedule& t = globTickSchedule;
  t.rowPiece[row] = piece;
  const std::int32_t out = t.rowOut[row];
  if (out >= 0) t.outPiece[static_cast<std::size_t>(out)] = piece;
}

// Stores `value` as signal `s`'s packed value and lists the signal as stale (its text is written
// back later); marks nothing.
inline void TickSchedule_StorePacked(std::int32_t s, const PackedValue& value) {
  PackedSignals& p = globPackedSignals;
  const auto slot = static_cast<std::size_t>(s);
  p.value[slot] = value;
  p.stale[slot] = 1;
  if (p.listed[slot] == 0) {
    p.listed[slot] = 1;
    p.staleList.push_back(s);
  }
}

// Sets signal `s` (1..signalCount) to `value` (not kText or kUnread) within a run, as
// setSignalPacked does: marks its readers when the value changes.
template <std::int32_t manyReaders = 0>
inline void TickSchedule_SetPacked(std::int32_t s, const PackedValue& value) {
  if (packedSignal(s) == value) return;
  TickSchedule_ReadersChanged<manyReaders>(s);
  TickSchedule_StorePacked(s, value);
}

// One step of the merge of BUS members on packed values (neither kText): `current` the BUS after
// the members before, `value` the next member.
inline PackedValue TickSchedule_MergeStep(const PackedValue& current, const PackedValue& value) {
  if (current.kind == PackedKind::kX || value.kind == PackedKind::kZ) return current;
  if (current.kind == PackedKind::kZ) return value;
  return current == value ? current : packedLetter(PackedKind::kX);
}

// Adds (`sign` 1) or removes (-1) member `s` holding `value` to or from its group's counts.
inline void TickSchedule_CountMember(BusGroup& group, std::int32_t s, const PackedValue& value,
                                     std::int32_t sign) {
  if (value.kind == PackedKind::kText) group.texts += sign;
  if (value.kind == PackedKind::kZ) return;
  group.notZ += sign;
  group.notZSum += static_cast<std::uint64_t>(static_cast<std::int64_t>(sign) * s);
}

// Takes the merged value of a BUS group's members again when one of them may have changed.
inline void TickSchedule_RefreshGroup(BusGroup& group) {
  if (group.changed == 0) return;
  group.changed = 0;
  if (group.counted != 0 && group.texts == 0 && group.notZ <= 1) {
    group.text = 0;
    group.merged = group.notZ == 0 ? packedLetter(PackedKind::kZ)
                                   : packedSignal(static_cast<std::int32_t>(group.notZSum));
    return;
  }
  const TickSchedule& t = globTickSchedule;
  group.counted = 1;
  group.notZ = 0;
  group.texts = 0;
  group.notZSum = 0;
  PackedValue merged = packedLetter(PackedKind::kZ);  // the first member sets it
  for (std::int32_t k = group.from; k < group.to; ++k) {
    const std::int32_t s =
        t.rowSignal[static_cast<std::size_t>(t.groupRows[static_cast<std::size_t>(k)])];
    const PackedValue& value = packedSignal(s);
    TickSchedule_CountMember(group, s, value, 1);
    merged = TickSchedule_MergeStep(merged, value);
  }
  group.text = group.texts != 0 ? 1 : 0;
  group.merged = merged;
}

// Ts_ModuleObject row `row` (object `o`) has been evaluated within a run: its outputs are to be
// propagated, and whether it is clean now (it holds its present inputs as seen and has its first
// outputs) and its last evaluation held its outputs.
inline __attribute__((always_inline)) void TickSchedule_Evaluated(std::int32_t row, std::int32_t o,
                                                                  bool clean, bool held) {
  TickSchedule& t = globTickSchedule;
  const auto slot = static_cast<std::size_t>(o);
  ++t.evaluations[slot];
  TickSchedule_OutputsPending(o);
  t.dirty[slot] = clean ? 0 : 1;
  t.held[slot] = held ? 1 : 0;
  TickSchedule_RowSettled(row, clean, held);
}

// Writes the plain outputs of object `o` (objectFused) from its output pieces at `pieces`: each
// whose piece is known takes its value now, the others are left to the propagation.
inline __attribute__((always_inline)) void TickSchedule_FusedOutputs(std::int32_t o,
                                                                     const PackedValue* pieces) {
  TickSchedule& t = globTickSchedule;
  const auto slot = static_cast<std::size_t>(o);
  const auto from = static_cast<std::size_t>(t.outRowFrom[slot]);
  const auto to = static_cast<std::size_t>(t.outRowFrom[slot + 1]);
  for (std::size_t i = from; i < to; ++i) {
    const std::int32_t piece = t.outPiece[i];
    if (piece <= 0) {
      setVisitBit(t.signalVisit, t.outRows[i], true);
      continue;
    }
    // (Its propagatedAt stays behind: a later pass of the row would only compare.)
    TickSchedule_SetPacked(t.outSignal[i], pieces[piece]);
  }
}

// Whether the tick may pass over the rows and entries whose visit bits are clear.
inline bool TickSchedule_Jumping() {
  const TickSchedule& t = globTickSchedule;
  return t.jumpable && TickSchedule_Skipping() && globSimPass > 1 && SysClock_NumOfClk != 0;
}
// The same for the entries alone (also in a run's first tick, once its entries are marked).
inline bool TickSchedule_JumpingEntries() {
  const TickSchedule& t = globTickSchedule;
  return t.jumpable && TickSchedule_Skipping() && (globSimPass > 1 || t.firstTickMarked) &&
         SysClock_NumOfClk != 0;
}

// Whether entries may be left out whole in this tick (the same for all of its entries).
inline bool TickSchedule_EntriesLeavable() {
  return TickSchedule_Skipping() && globSimPass > 1 && SysClock_NumOfClk != 0;
}
// Where they may: whether Ts_NTV entry `e` is left out whole, none of its objects would change
// and its level's propagation would copy nothing new.
inline bool TickSchedule_EntryClean(std::int32_t e) {
  const TickSchedule& t = globTickSchedule;
  return e >= 1 && e < static_cast<std::int32_t>(t.entryShortcut.size()) &&
         t.entryShortcut[static_cast<std::size_t>(e)] != 0 &&
         t.entryDirty[static_cast<std::size_t>(e)] == 0;
}
// After the tick has run entry `e`'s rows: whether one of its objects is still dirty.
void TickSchedule_EntryRunScan(std::int32_t e);
inline void TickSchedule_EntryRun(std::int32_t e) {
  TickSchedule& t = globTickSchedule;
  if (!t.jumpable) {
    TickSchedule_EntryRunScan(e);
    return;
  }
  // A dirty object's row has its visit bit set (so has a row kept for another reason, which only
  // visits the entry once more).
  const auto slot = static_cast<std::size_t>(e);
  // (With the visit bits every entry has its plan: the plans and the dirty marks count alike.)
  if (!t.inRun || slot >= t.entryDirty.size()) return;
  const EntryVisitPlan& plan = t.entryPlans[slot];
  const std::uint64_t* const rows = t.rowVisit.data();
  std::uint64_t marked = rows[plan.first] & plan.firstMask;
  for (std::uint32_t w = plan.first + 1; w < plan.last; ++w) marked |= rows[w];
  marked |= rows[plan.last] & plan.lastMask;
  const bool dirty = marked != 0;
  t.entryDirty[slot] = dirty ? 1 : 0;
  // (The visit bit written without a branch on its value.)
  std::uint64_t& word = t.entryVisit[slot >> 6];
  word = (word & ~plan.bit) | (dirty ? plan.bit : plan.always);
}

// Starts a run's packed values for signals 1..signals (texts left behind are written first), and
// ends them (every text written).
void PackedSignals_Begin(std::int32_t signals);
void PackedSignals_End();
// Starts a run that goes on from the last one, on records unchanged since its end: takes up the
// values that run ended with (each is what its text, written then, reads as) instead of reading
// each text again.
void PackedSignals_Continue(std::int32_t signals);

// Writes every text left behind: signals' values and objects' state texts.
void flushPackedTexts();

// Start state (tests and New Project).
void resetTickSchedule();  // keeps `enabled`

// Counts an evaluation within a run left to a text evaluator (debug builds only).
inline void TickSchedule_CountTextEvaluation(std::int16_t typeCode) {
#ifndef NDEBUG
  TickSchedule& t = globTickSchedule;
  if (!t.inRun || typeCode < 0) return;
  if (t.textEvaluations.size() <= static_cast<std::size_t>(typeCode))
    t.textEvaluations.resize(static_cast<std::size_t>(typeCode) + 1, 0);
  ++t.textEvaluations[static_cast<std::size_t>(typeCode)];
#else
  static_cast<void>(typeCode);
#endif
}

}  // namespace kel
