// Tier: compiled rows, state. Takes an object's state texts at its first evaluation in a run;
//   gives them back as pieces and writes the texts where something reads them.
// Stands for the evaluators' own writes of Stanje_In and Stanje_Out.
// Proved equal by ChangeDrivenTickTest (tests/simulation/golden_trace_test.cpp);
//   TextsBetweenRunsTest and TextPieceTest.
//
// The state of the compiled objects within a run as pieces: each connector's text as a packed
// value, cut from the object's state texts at its first evaluation, kept by every evaluation, and
// written back to Stanje_In and Stanje_Out where something reads them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "core/type_codes.h"
#include "simulation/compiled/compiled_internal.h"
#include "simulation/evaluation.h"
#include "simulation/packed/packed_generators.h"
#include "simulation/packed/packed_values.h"
#include "simulation/tick_schedule.h"

namespace kel::compiled {

// Whether every output piece of a plan with a fast program has the shape that program writes.
bool outputShapesFit(const ObjectPlan& plan) {
  if (plan.fastFrom < 0) return false;
  const auto base = static_cast<std::size_t>(plan.first + plan.nIn);
  for (std::int32_t k = 0; k < plan.nOut; ++k) {
    const PackedValue& v = globCompiledPieces.piece[base + static_cast<std::size_t>(k)];
    if (v.kind == PackedKind::kX || v.kind == PackedKind::kZ) continue;
    if (v.kind != PackedKind::kNumber ||
        v.digits != globCompiled.fastConn[base + static_cast<std::size_t>(k)].outDigits)
      return false;
  }
  return true;
}

// Sets the object's direct flag (see CompiledPieces) from its plan.
void setDirect(const ObjectPlan& plan, std::int32_t objectIdx, bool known) {
  std::vector<std::uint8_t>& direct = globCompiledPieces.direct;
  if (direct.size() <= static_cast<std::size_t>(objectIdx))
    direct.resize(static_cast<std::size_t>(objectIdx) + 1, 0);
  const std::uint8_t on = plan.packed && (known || outputShapesFit(plan)) ? 1 : 0;
  if (on == 0) ++globCompiled.markDrops;
  direct[static_cast<std::size_t>(objectIdx)] = on;
}

// Writes the pieces from..from + count as one text (in place: its length seldom moves).
void writePieces(std::size_t from, std::int32_t count, std::string& out) {
  const PackedValue* const pieces = globCompiledPieces.piece.data() + from;
  std::size_t size = 0;
  for (std::int32_t i = 0; i < count; ++i) size += packedTextSize(pieces[i]);
  if (out.size() != size) out.resize(size);
  char* at = out.data();
  for (std::int32_t i = 0; i < count; ++i) at += formatPacked(pieces[i], at);
}

void writeInputTexts(const ObjectPlan& plan) {
  char buffer[static_cast<std::size_t>(kConnValueRows) * 8 + 8];
  std::size_t size = 0;
  const auto from = static_cast<std::size_t>(plan.first);
  for (std::int32_t i = 0; i < plan.nIn; ++i)
    size +=
        formatPiece(globCompiledPieces.piece[from + static_cast<std::size_t>(i)], buffer + size);
  plan.object->Stanje_In.assign(buffer, size);
}

namespace {

// Writes the pieces from..from + count as one text `out` that was last written from them as
// globCompiled.written holds them: only the pieces that moved, in place, each then kept in
// globCompiled.written. False where a moved piece's text would change its length or fall outside
// `out` (the pieces before it written and kept).
[[gnu::always_inline]] inline bool writeMovedPieces(std::size_t from, std::int32_t count,
                                                    std::string& out) {
  const PackedValue* const pieces = globCompiledPieces.piece.data() + from;
  PackedValue* const written = globCompiled.written.data() + from;
  const std::uint32_t* const writtenAt = globCompiled.writtenAt.data() + from;
  char* const text = out.data();
  const std::size_t size = out.size();
  for (std::int32_t i = 0; i < count; ++i) {
    const PackedValue piece = pieces[i];
    if (piece == written[i]) continue;
    const std::size_t at = writtenAt[i];
    if (piece.kind == PackedKind::kNumber && packedHead(piece) == packedHead(written[i])) {
      // The usual change: a number of as many digits.
      if (at + piece.digits > size) return false;
      formatHexDigits(piece.bits, piece.digits, text + at);
    } else {
      const std::size_t length = packedTextSize(written[i]);
      if (packedTextSize(piece) != length || at + length > size) return false;
      formatPacked(piece, text + at);
    }
    written[i] = piece;
  }
  return true;
}

// globCompiled.written takes the pieces from..from + count as their texts now stand, one after
// another.
inline void keepWritten(std::size_t from, std::int32_t count) {
  std::uint32_t at = 0;
  for (std::size_t i = from; i < from + static_cast<std::size_t>(count); ++i) {
    globCompiled.written[i] = globCompiledPieces.piece[i];
    globCompiled.writtenAt[i] = at;
    at += static_cast<std::uint32_t>(packedTextSize(globCompiledPieces.piece[i]));
  }
}

// Writes the pieces from..from + count as the text `out` (only those that moved where it was
// last written from them) and keeps them in globCompiled.written.
[[gnu::always_inline]] inline void writeKeptPieces(std::size_t from, std::int32_t count,
                                                   std::string& out, bool moved) {
  if (moved && writeMovedPieces(from, count, out)) return;
  writePieces(from, count, out);
  keepWritten(from, count);
}

// globCompiled.written (and the places beside it) as long as globCompiledPieces.piece.
inline void fitWritten() {
  if (globCompiled.written.size() >= globCompiledPieces.piece.size() &&
      globCompiled.writtenAt.size() >= globCompiledPieces.piece.size())
    return;
  globCompiled.written.resize(globCompiledPieces.piece.size());
  globCompiled.writtenAt.resize(globCompiledPieces.piece.size());
}

// materializePlan where globCompiled.written is as long as globCompiledPieces.piece.
[[gnu::always_inline]] inline void materializeFitted(ObjectPlan& plan) {
  if (plan.lagDecoder >= 0) syncDecoderInputs(plan);
  if (!plan.stale) return;
  plan.stale = false;
  ++globCompiled.markDrops;
  const auto base = static_cast<std::size_t>(plan.first);
  if (plan.generator >= 0) {
    writePackedGeneratorState(globPackedGenerators[static_cast<std::size_t>(plan.generator)],
                              plan.object->Stanje_In);
    keepWritten(base, plan.nIn);
  } else {
    writeKeptPieces(base, plan.nIn, plan.object->Stanje_In, plan.textsWritten);
  }
  writeKeptPieces(base + static_cast<std::size_t>(plan.nIn), plan.nOut, plan.object->Stanje_Out,
                  plan.textsWritten);
  plan.textsWritten = true;
}

}  // namespace

void materializePlan(ObjectPlan& plan) {
  fitWritten();
  materializeFitted(plan);
}

// The object's state texts are the truth again (every text it has written is in them).
void dropPieces(ObjectPlan& plan, std::int32_t objectIdx) {
  materializePlan(plan);
  plan.packed = false;
  plan.textsWritten = false;  // (the evaluator writes them from now on)
  refreshReady(plan);
  setDirect(plan, objectIdx);
}

// Keeps an evaluation's input and output texts (pieces[1..n]) as the object's state.
int storeEvaluation(ObjectPlan& plan, std::int32_t objectIdx, const PackedValue* pieces,
                    bool held) {
  const std::int32_t n = plan.nIn + plan.nOut;
  const auto base = static_cast<std::size_t>(plan.first) - 1;
  ObjectRecord& target = *plan.object;
  // The texts stay as they are when they hold the pieces and the pieces stay the same.
  bool same = plan.packed && !plan.stale;
  if (same) {
    for (std::int32_t k = 1; k <= n; ++k) {
      PackedValue& kept = globCompiledPieces.piece[base + static_cast<std::size_t>(k)];
      if (kept == pieces[k]) continue;
      kept = pieces[k];
      same = false;
    }
  } else {
    std::copy(pieces + 1, pieces + n + 1,
              globCompiledPieces.piece.begin() + static_cast<std::ptrdiff_t>(base) + 1);
  }
  plan.packed = true;
  refreshReady(plan);
  setDirect(plan, objectIdx);
  if (SysClock_NumOfClk == 0 || (!plan.startSet && target.Stanje_Out_ps.empty()))
    writePieces(base + 1 + static_cast<std::size_t>(plan.nIn), plan.nOut, target.Stanje_Out_ps);
  if (same) return startOutcome(plan, held ? kHeld : kChanged);
  plan.stale = true;
  if (!plan.listed) {
    plan.listed = true;
    globCompiled.staleObjects.push_back(objectIdx);
  }
  return startOutcome(plan, held ? kHeld : kChanged);
}

// Cuts a state text into the pieces of `count` connectors from `c` as the evaluator cuts it: a
// letter is one character, a number the digits of its connector's width, the last piece the rest.
// A piece of any other shape is kText.
void cutPieces(const std::string& text, std::size_t c, std::int32_t count) {
  std::size_t pos = 0;
  for (std::int32_t k = 1; k <= count; ++k, ++c) {
    const std::size_t rest = pos < text.size() ? text.size() - pos : 0;
    std::size_t take = rest;
    if (k < count) {
      std::size_t digits = 1;
      if (rest > 0 && text[pos] != 'X' && text[pos] != 'Z')
        digits = static_cast<std::size_t>(hexDigitsOfWidth(globCompiled.width[c]));
      take = std::min(digits, rest);
    }
    globCompiledPieces.piece[c] = parsePacked(text.data() + pos, take);
    pos += take;
  }
}

// The object's state texts as pieces, at its first evaluation in a run. They join to exactly its
// texts where every piece has one of the shapes; where one does not, an input text made of shaped
// pieces never equals the stored one, and stored outputs of another shape need the general path
// as they would without the pieces.
void takePieces(ObjectPlan& plan, std::int32_t objectIdx) {
  const auto first = static_cast<std::size_t>(plan.first);
  cutPieces(plan.object->Stanje_In, first, plan.nIn);
  cutPieces(plan.object->Stanje_Out, first + static_cast<std::size_t>(plan.nIn), plan.nOut);
  plan.textsWritten = false;
  plan.packed = true;
  refreshReady(plan);
  setDirect(plan, objectIdx);
}

bool readLooseNumber(const ObjectPlan& plan, std::int32_t k, const PackedValue& v,
                     std::int32_t width, Row& row) {
  if (v.kind != PackedKind::kNumber || width < 1 || width > 32) return false;
  bool bitRead = false;  // the evaluator tests the text for "1"
  if (plan.form == kCompiledAlu) {
    bitRead = k < static_cast<std::int32_t>(kAluA);
  } else if (plan.form == kCompiledCounter) {
    bitRead = k < static_cast<std::int32_t>(kCountData);
  } else if (plan.form != kCompiledCarryGenerator && plan.form != kCompiledGroupGate) {
    return false;
  }
  // A wider value on a one-bit input reads its lowest bit, as the evaluator input does.
  setNumber(row, bitRead ? (v.bits & 1u) : v.bits, width);
  return true;
}

bool readLooseOutput(const ObjectPlan& plan, std::int32_t k, const PackedValue& v,
                     std::int32_t width, Row& row) {
  if (v.kind != PackedKind::kNumber || width < 1 || width > 32) return false;
  // The counter keeps and counts its present result.
  if (plan.form != kCompiledAlu && plan.form != kCompiledCarryGenerator &&
      plan.form != kCompiledGroupGate && (plan.form != kCompiledCounter || plan.counter))
    return false;
  static_cast<void>(k);
  setNumber(row, v.bits, width);
  return true;
}

int sameInputTexts(const ObjectPlan& plan, const PackedValue* pieces) {
  char now[static_cast<std::size_t>(kConnValueRows) * 8 + 8];
  std::size_t size = 0;
  for (std::int32_t k = 1; k <= plan.nIn; ++k) size += formatPiece(pieces[k], now + size);
  const std::string& text = plan.object->Stanje_In;
  if (!plan.packed || !plan.stale)
    return text.size() == size && std::equal(now, now + size, text.data()) ? 1 : 0;
  char before[static_cast<std::size_t>(kConnValueRows) * 8 + 8];
  std::size_t length = 0;
  const auto base = static_cast<std::size_t>(plan.first);
  for (std::int32_t k = 0; k < plan.nIn; ++k) {
    const PackedValue& kept = globCompiledPieces.piece[base + static_cast<std::size_t>(k)];
    if (kept.kind == PackedKind::kText || kept.kind == PackedKind::kUnread) return -1;
    length += formatPiece(kept, before + length);
  }
  return length == size && std::equal(now, now + size, before) ? 1 : 0;
}

}  // namespace kel::compiled

namespace kel {

using namespace compiled;

void materializeEvaluatorInputs(std::int32_t objectIdx) {
  if (!T_Object.inRange(objectIdx)) {
    flushPackedTexts();
    return;
  }
  const ObjectRecord& object = std::as_const(T_Object)[objectIdx];
  if (!T_TypeObj.inRange(object.ID_T_TObj)) {
    flushPackedTexts();
    return;
  }
  const std::int32_t nIn = std::as_const(T_TypeObj)[object.ID_T_TObj].nIn;
  for (std::int32_t k = 1; k <= nIn; ++k) {
    const std::int32_t linkRow = object.ID_Ti_ObjSig_UL_od + k - 1;
    if (!Ti_ObjSig.inRange(linkRow)) continue;
    const std::int32_t s = std::as_const(Ti_ObjSig)[linkRow].ID_T_Signal;
    if (s < 1 || !T_Signal.inRange(s)) continue;
    materializeSignal(s);
    materializeSignal(std::as_const(T_Signal)[s].TipSignala);
  }
  if (static_cast<std::size_t>(objectIdx) < globCompiled.plans.size())
    dropPieces(globCompiled.plans[static_cast<std::size_t>(objectIdx)], objectIdx);
}

const PackedValue* compiledOutputPieces(std::int32_t objectIdx, std::int32_t& count) {
  if (objectIdx < 1 || static_cast<std::size_t>(objectIdx) >= globCompiled.plans.size())
    return nullptr;
  const ObjectPlan& plan = globCompiled.plans[static_cast<std::size_t>(objectIdx)];
  if (!plan.packed) return nullptr;
  count = plan.nOut;
  return globCompiledPieces.piece.data() + plan.first + plan.nIn;
}

std::int32_t compiledOutputPiece(std::int32_t objectIdx, std::int32_t output,
                                 std::int32_t& digits) {
  if (objectIdx < 1 || static_cast<std::size_t>(objectIdx) >= globCompiled.plans.size()) return 0;
  const ObjectPlan& plan = globCompiled.plans[static_cast<std::size_t>(objectIdx)];
  if (plan.state != 1 || plan.fastFrom < 0 || output < 0 || output >= plan.nOut) return 0;
  const std::int32_t piece = plan.first + plan.nIn + output;
  digits = globCompiled.fastConn[static_cast<std::size_t>(piece)].outDigits;
  return piece;
}

const char* compiledOutputText(std::int32_t objectIdx, std::size_t& size) {
  if (objectIdx < 1 || static_cast<std::size_t>(objectIdx) >= globCompiled.plans.size())
    return nullptr;
  const ObjectPlan& plan = globCompiled.plans[static_cast<std::size_t>(objectIdx)];
  if (!plan.stale) return nullptr;
  static char text[static_cast<std::size_t>(kConnValueRows) * 8 + 8];
  size = 0;
  const auto from = static_cast<std::size_t>(plan.first + plan.nIn);
  for (std::int32_t i = 0; i < plan.nOut; ++i)
    size += formatPacked(globCompiledPieces.piece[from + static_cast<std::size_t>(i)], text + size);
  return text;
}

void materializeCompiledObject(std::int32_t objectIdx) {
  if (objectIdx >= 1 && static_cast<std::size_t>(objectIdx) < globCompiled.plans.size())
    materializePlan(globCompiled.plans[static_cast<std::size_t>(objectIdx)]);
}

void flushCompiledObjectTexts() {
  if (globCompiled.staleObjects.empty()) return;
  fitWritten();
  for (const std::int32_t o : globCompiled.staleObjects) {
    ObjectPlan& plan = globCompiled.plans[static_cast<std::size_t>(o)];
    materializeFitted(plan);
    plan.listed = false;
  }
  globCompiled.staleObjects.clear();
  ++globCompiled.markDrops;
}

}  // namespace kel
