// Tier: compiled rows, the dense blocks. Takes a dense span's run of like rows; gives its members
//   as one stream, the pass chosen for its program and that pass's settings.
// Stands for the full tick's evaluation of each row (Simulacija_Main_EvaluateRow), member by
//   member.
// Proved equal by ChangeDrivenTickTest (tests/simulation/golden_trace_test.cpp) over every
//   differential design; BenchmarkCircuitTest, LetterOutputTest.
//
// The records of the dense blocks the row loop passes (runLoop and checkedBlockPass in
// compiled_rows.cpp), held in the tier's one state (CompiledState::denseBlocks). For the files of
// the compiled evaluation only.
#pragma once

#include <cstdint>
#include <vector>

namespace kel::compiled {

struct ObjectPlan;
struct FastConnector;
struct TableOutput;
struct RunContext;

// A dense span's run of like rows whose objects each have one output row (and, where the object's
// outputs may be written as it is evaluated, that row's piece known), taken once per build of the
// tick's schedule (its `builds`): the rows, objects, output rows, signals and pieces as one
// stream, so that a pass reads neither the rows nor the tables of output rows. What it holds stays
// true while the build lasts, over the runs that keep its tables (a piece once known stays);
// whether each object's plan still has the run's program is looked at in every pass.
struct DenseMember {
  std::int32_t row = 0;
  std::int32_t object = 0;
  std::int32_t outRow = 0;  // its Ts_NivoSignal row
  std::int32_t signal = 0;
  std::int32_t piece = 0;  // 0 where the object's outputs are left to the propagation
  // Its plan, the slot before its first connector (plan.first - 1) and the signals its first
  // three inputs read (0 open), as the last pass that looked at every member's plan found them:
  // kept while no plan moves (see DenseBlock::checked).
  std::int32_t base = 0;
  ObjectPlan* plan = nullptr;
  std::int32_t input[3] = {0, 0, 0};
  // Where its signal has one or two marks and is no bus's: their objects (the one twice), which
  // a change of the signal marks unless both are dirty; else `readersKept` is false. Kept while
  // no marks move (see DenseBlock::checkedReaders).
  bool readersKept = false;
  std::int32_t reader[2] = {0, 0};
};
struct DenseBlock;
// A pass over a checked block's members laid out for its program (see checkedBlockPass).
using BlockPass = const DenseMember* (*)(const RunContext&, const ObjectPlan&, const FastConnector*,
                                         const TableOutput*, std::uint32_t, const DenseBlock&,
                                         const DenseMember*, const DenseMember*, std::int32_t&);
// What a checked block's pass takes of its lead's shapes and program before its member loop
// (kN connectors at most; see checkedBlockPass): the connectors' words and masks, the form's rows,
// leaves and constants, and the lean loop's choice, that loop's pass being fused. It depends on
// the block alone: kept in the block (DenseBlock::settings) for the passes of few rows.
template <int kN>
struct BlockSettings {
  std::uint64_t keep[kN + 1] = {};
  std::uint64_t want[kN + 1] = {};
  std::uint64_t outHead[kN + 1] = {};  // an output's word but its number
  std::uint32_t flip[kN + 1] = {};
  std::uint32_t outMask[kN + 1] = {};
  std::uint32_t checkMask[kN + 1] = {};
  bool circle[kN + 1] = {};
  bool onChangeOnly = false;
  bool outputsFree = false;
  bool carryBit = false;   // the adder's carry in from a one-bit first input
  bool plain = false;      // the rows as a gate or a register lays them out
  std::uint32_t mask = 0;  // the tables'
  // The table's (or the first of two tables') leaves, rows read, row written and result mask;
  // kXor2, kMux3: the leaves' word; kPick1Twice: the second table's.
  std::uint32_t leaf[8] = {};
  std::uint32_t pickRows[3] = {0, 0, 0};
  std::uint32_t target = 0;
  std::uint32_t resultMask = ~0u;
  std::uint32_t leafWord = 0;
  std::uint32_t leaf2[2] = {0, 0};
  std::uint32_t pickRow2 = 0;
  std::uint32_t target2 = 0;
  std::uint32_t resultMask2 = ~0u;
  std::uint32_t stepMask = 0;  // the adder's
  std::uint32_t plainWord = 0;
  // An open first input's word and row, and the outputs' masks taken together (see the lean loop).
  std::uint64_t openWord = 0;
  std::uint32_t openX = 0;
  std::uint64_t carryIn = 0;
  std::uint64_t carryHigh = 0;
  std::uint64_t carryLow = 0;  // and without
  std::uint32_t sumOut = 0;
  std::uint32_t plainOut = 0;
  std::uint32_t keepOut = 0;
  std::uint32_t takeOut = 0;
  // The lean loop: whether the block's profile lets it be taken (with the pass fused), the
  // output holding the members' signals, and its shapes (see the lean loop).
  bool lean = false;
  // The same where the pass is not fused or the block `unfused` (its members' output rows left to
  // the propagation): the profile's inputs alike and no circle, whatever output holds the members'
  // signals.
  bool deferred = false;
  bool oneShape = false;
  bool bare = false;
  std::int32_t own = 0;
};
// The connectors of the passes whose settings their block keeps (three inputs, two outputs).
constexpr int kLeanRows = 5;
// A dense block: its members (see DenseMember) from row `first` to `last`, taken in the schedule's
// build `build` (last looked at in its epoch `epoch`), with what its passes have found of them.
struct DenseBlock {
  std::uint64_t build = 0;
  std::uint64_t epoch = 0;
  // The count of globCompiled.planMoves at which a pass found every member with the run's program,
  // following no decoder and with its start set (which stays so while the plan does), 0 none, and
  // the schedule's modeMoves then: while both stay, a pass looks at no member's plan (nor, with
  // `modesClear`, at its row's mode).
  std::uint64_t checked = 0;
  std::uint64_t checkedModes = 0;
  std::uint64_t checkedReaders = 0;  // the schedule's readerMoves then
  // The pass chosen for the check `passFor` (0 none yet), nullptr where there is none, and the
  // order of a choice's rows (see muxTable).
  BlockPass pass = nullptr;
  std::uint64_t passFor = 0;
  std::uint32_t order[3] = {0, 1, 2};
  // What the pass may take as so of every member (see leanProfile), and its settings from it,
  // taken by the pass where `leanStale` (set as the pass is chosen) or the readers' marks moved
  // since (`leanReaders`, the checkedReaders then): the inputs no member reads from a signal (bit
  // k for input k), and the output whose piece holds the member's signal, each member's readers'
  // marks kept (0: no such output); `inputsAlike` where every input is read from a signal by every
  // member or open for all (else none of it is taken); `unfused` where no member's outputs are
  // written as it is evaluated (every member's piece 0).
  mutable bool leanStale = true;
  mutable std::uint64_t leanReaders = 0;
  mutable bool inputsAlike = false;
  mutable bool unfused = false;
  mutable std::uint32_t openInputs = 0;
  mutable std::int32_t ownOutput = 0;
  mutable BlockSettings<kLeanRows> settings;
  // The counts of globCompiled.markDrops and globPackedSignals.listDrops at which a lean pass
  // found every member's object stale, listed and direct and its signal listed, 0 none: while
  // both stay, the lean loop sets none of those marks (they hold already) but a changed signal's
  // stale mark.
  mutable std::uint64_t markedObjects = 0;
  mutable std::uint64_t markedSignals = 0;
  bool modesClear = false;  // then every member's row had evalMode 0
  std::int32_t first = 0;
  std::int32_t last = 0;             // its last row
  std::int32_t tries = 0;            // taken in this run without all pieces known yet
  std::vector<DenseMember> members;  // empty: none here
};

}  // namespace kel::compiled
