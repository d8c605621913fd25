// Tier: compiled rows. Takes a memory object's plan and its inputs' packed values; gives its
//   output piece and its lane written into the packed memory.
// Stands for the memory evaluator (simulation/memory_eval.cpp).
// Proved equal by ChangeDrivenTickTest (tests/simulation/golden_trace_test.cpp), designs
//   running_memories and memories_*; MemorySessionTest.
//
// The memory object's evaluation on its pieces within a run: its inputs read as the compiled
// objects' are, its decision and its lane of the addressed word from the packed memories
// (simulation/packed/packed_memories.h) by the memory's rules (simulation/memory_rules.h), its
// output kept as a piece.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "simulation/compiled/compiled_internal.h"
#include "simulation/evaluation.h"
#include "simulation/memory_eval.h"
#include "simulation/memory_rules.h"
#include "simulation/packed/packed_memories.h"
#include "simulation/packed/packed_values.h"

namespace kel {
namespace compiled {
namespace {

constexpr std::int32_t kMemoryInputs = kMemoryDataIn;  // rows 1 to DATAin

// The object's selection, taken at its first evaluation in the run; nullptr where the evaluator
// must compute it: a lane or width the evaluator would fail on or treat otherwise, select inputs
// that are not one bit, or an address, data input or output whose text is not the lane's.
const PackedMemoryObject* memoryObject(const ObjectPlan& plan, std::int32_t objectIdx) {
  std::vector<PackedMemoryObject>& all = globPackedMemories.objects;
  if (all.size() <= static_cast<std::size_t>(objectIdx))
    all.resize(static_cast<std::size_t>(objectIdx) + 1);
  PackedMemoryObject& m = all[static_cast<std::size_t>(objectIdx)];
  if (m.state == 0) {
    m.state = 2;
    m.selection = memorySelectionOf(objectIdx);
    const auto width = [&plan](std::int32_t k) {
      return globCompiled.width[static_cast<std::size_t>(plan.first + k - 1)];
    };
    for (std::int32_t k = 1; k <= 4; ++k)
      if (width(k) != 1) return nullptr;
    if (width(kMemoryDataOut) < 1 || width(kMemoryDataOut) > 32) return nullptr;
    const MemorySelection& s = m.selection;
    if (s.record >= 1) {
      if (!memoryWidthHasLanes(s.width) && s.width != 16) return nullptr;
      if (!memoryLaneFits(s.width, s.lane)) return nullptr;
      if (width(kMemoryAddress) < 1 || width(kMemoryAddress) > 16) return nullptr;
      if (width(kMemoryDataIn) != s.width || width(kMemoryDataOut) != s.width) return nullptr;
    }
    m.state = 1;
  }
  return m.state == 1 ? &m : nullptr;
}

}  // namespace

int evaluatePackedMemory(ObjectPlan& plan, std::int32_t objectIdx) {
  if (plan.nIn != kMemoryInputs || plan.nOut != 1) return kLeft;
  const PackedMemoryObject* m = memoryObject(plan, objectIdx);
  if (m == nullptr) return kLeft;
  const MemorySelection& s = m->selection;
  const bool found = s.record >= 1;
  PackedMemoryContent* content = nullptr;
  if (found) {
    content = packedMemoryContent(s.record);
    if (content == nullptr) return kLeft;
  }
  const auto base = static_cast<std::size_t>(plan.first) - 1;  // connector k at base + k
  PackedValue pieces[kMemoryDataOut + 1];
  std::uint32_t r[kMemoryDataOut + 1] = {};
  std::uint32_t unknown = 0;
  Row row;
  // The input preparation: each input's value (an open or "Z" input reads as the fill).
  for (std::int32_t k = 1; k <= kMemoryInputs; ++k) {
    if (readInput(base + static_cast<std::size_t>(k), row, pieces[k]) != InputRead::kRead)
      return kLeft;
    if (row.kind == Kind::kX) {
      unknown |= 1u << (k - 1);
    } else if (row.kind == Kind::kNumber) {
      r[k] = row.bits;
    } else {
      return kLeft;
    }
  }
  // The stored output: the piece written last, or (at the first evaluation in the run) the text.
  const std::size_t out = base + kMemoryDataOut;
  const std::int16_t outWidth = globCompiled.width[out];
  pieces[kMemoryDataOut] =
      plan.packed ? globCompiledPieces.piece[out] : parsePacked(plan.object->Stanje_Out);
  if (!readPiece(pieces[kMemoryDataOut], outWidth, row)) return kLeft;
  if (globCompiled.circle[out] != 0 && !invert(row)) return kLeft;

  const MemoryDecision d = packedMemoryDecision(r, unknown, found);
  std::uint32_t address = 0;
  if (found && (d.write || d.output == MemoryOutput::kRead)) address = r[kMemoryAddress];
  switch (d.output) {
    case MemoryOutput::kZero:
      setNumber(row, 0, outWidth);
      break;
    case MemoryOutput::kUnknown:
      setX(row, outWidth);
      break;
    case MemoryOutput::kRead:
      setNumber(row, memoryLaneOf(content->words[address], s.width, s.lane), outWidth);
      break;
    case MemoryOutput::kKept:
      break;
  }
  PackedValue piece;
  if (!outputPiece(row, globCompiled.circle[out] != 0, piece)) return kLeft;
  // Nothing is left to the evaluator from here: the selection and the write are the
  // evaluation's own.
  if (d.select) selectMemory(s, objectIdx);
  if (d.write) writePackedMemoryLane(*content, address, s.width, s.lane, r[kMemoryDataIn]);
  const bool held = piece == pieces[kMemoryDataOut];
  pieces[kMemoryDataOut] = piece;
  // Its evaluator's outcome never counts as clean: the memory is evaluated whenever its row is.
  return storeEvaluation(plan, objectIdx, pieces, held) & ~kCompiledStarted;
}

}  // namespace compiled
}  // namespace kel
