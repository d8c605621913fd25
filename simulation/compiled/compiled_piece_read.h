// Tier: compiled rows, reading. Takes an object's connectors' shapes, its inputs' signals and its
//   kept pieces; gives the rows its fast program reads and whether its inputs' pieces stayed.
// Stands for the loading of an object's inputs and stored outputs before its evaluator runs
//   (SimulacijaPripremaVrednostiSignala).
// Proved equal by ChangeDrivenTickTest (tests/simulation/golden_trace_test.cpp) over every
//   differential design; BenchmarkCircuitTest, LetterOutputTest.
//
// How a fast evaluation reads its pieces, and stores them when it is done (storeFastPieces, for the
// fast and the counting programs alike): each input's packed piece against its connector's shape
// (a number that fits it read as bits ^ flip, a "Z" or open input as its fill), then each kept
// output. One block for the fast programs, the runs of like rows and the counting programs, which
// differ only in where an input's value is fetched and how a shape is tested (the read policies).
// Two loops read the same way on whole 64-bit words instead and keep their own statement: the
// checked block pass (CheckedPass::readMember in compiled_rows.cpp), which keeps each piece's word
// for its write-back and tests shapes with its block's keep/want words, and the lean row loop
// (evaluateLeanRowFor), which sends every misfit to the general path. Written through these
// helpers they would no longer compile to the same loop.
#pragma once

#include <cstddef>
#include <cstdint>

#include "simulation/compiled/compiled_internal.h"
#include "simulation/packed/packed_values.h"

namespace kel::compiled {
// (Internal to each file that includes it: nothing here is called but inlined, and the helpers
// then leave the order in which the compiler takes up their callers as it is.)
namespace {

// Whether v is a number of connector f's shape: its head and a number that fits its mask.
inline __attribute__((always_inline)) bool fitsShape(const FastConnector& f, const PackedValue& v) {
  return packedHead(v) == f.head && v.bits <= f.mask;
}

// The read policies. Each gives value(read, f), signal `read`'s value as connector f reads it
// (a number of f's shape or anything else, which the reader tests again); fits(k, f, v), whether
// v is a number of connector k's shape f (the kept outputs' test); and kKnownFirst, whether an
// input's known value, known(read), is taken as it stands where it fits, before value() is asked.

// The known value where it has the shape's head, else the signal's value (a value not read yet
// has no head, so it is read then).
struct HeadedRead {
  static constexpr bool kKnownFirst = false;
  const PackedValue* values = nullptr;  // the signals' known values
  inline __attribute__((always_inline)) const PackedValue& value(std::int32_t read,
                                                                 const FastConnector& f) const {
    const PackedValue* value = values + read;
    if (packedHead(*value) != f.head) value = &packedSignal(read);
    return *value;
  }
  static inline __attribute__((always_inline)) bool fits(std::int32_t /*k*/, const FastConnector& f,
                                                         const PackedValue& v) {
    return fitsShape(f, v);
  }
};

// The signal's value, read from its text when not known.
struct SignalRead {
  static constexpr bool kKnownFirst = false;
  static inline __attribute__((always_inline)) const PackedValue& value(
      std::int32_t read, const FastConnector& /*f*/) {
    return packedSignal(read);
  }
  static inline __attribute__((always_inline)) bool fits(std::int32_t /*k*/, const FastConnector& f,
                                                         const PackedValue& v) {
    return fitsShape(f, v);
  }
};

// The known value where it fits its connector's key (the shape as one test of the value's word,
// Key::fits), else the signal's value (a value not read yet fails its key: it is read then).
// `values` refers to the holder's pointer, read at each use as the holder's own reads are.
template <class Key>
struct KeyedRead {
  static constexpr bool kKnownFirst = true;
  PackedValue* const& values;  // the signals' known values
  const Key* key;              // per connector, 1..n
  inline __attribute__((always_inline)) const PackedValue& known(std::int32_t read) const {
    return values[read];
  }
  static inline __attribute__((always_inline)) const PackedValue& value(
      std::int32_t read, const FastConnector& /*f*/) {
    return packedSignal(read);
  }
  inline __attribute__((always_inline)) bool fits(std::int32_t k, const FastConnector& /*f*/,
                                                  const PackedValue& v) const {
    return key[k].fits(v);
  }
};

// The counts of an object laid out for kIn inputs and kOut outputs: its inputs (nIn, the
// plan's, where kIn is -1) and its last row (n, the plan's, where either is -1), so that the
// loops of each phase have their bounds fixed with the counts.
template <int kIn>
inline __attribute__((always_inline)) constexpr std::int32_t inputCount(std::int32_t nIn) {
  return kIn >= 0 ? kIn : nIn;
}
template <int kIn, int kOut>
inline __attribute__((always_inline)) constexpr std::int32_t rowCount(std::int32_t n) {
  return kIn >= 0 && kOut >= 0 ? kIn + kOut : n;
}

// Value v of an input as connector f reads it into `piece` and row k of `x`: a number of its
// shape as bits ^ flip, a "Z" as the fill where the connector has one; kSlow where neither, else
// 0.
template <std::size_t kRows>
inline __attribute__((always_inline)) int readSignalPiece(const FastConnector& f,
                                                          const PackedValue& v, PackedValue& piece,
                                                          std::uint32_t (&x)[kRows],
                                                          std::int32_t k) {
  if (fitsShape(f, v)) {
    piece = v;
    x[k] = v.bits ^ f.flip;
    return 0;
  }
  if (v.kind != PackedKind::kZ || !f.fillOk) return kSlow;
  piece = f.fillPiece;
  x[k] = f.fillRead;
  return 0;
}

// Reads inputs 1..nIn (kIn where it is not -1; connector shapes `shape`, signals `input`, 0 open)
// into rows `x` and `pieces` (an array or a pointer to one), clearing `inputsSame` where a piece
// differs from the kept one. kSlow, for the general path, where an input is neither a number of
// its shape nor (open or "Z") one with a fill; else 0.
template <int kIn, class Read, std::size_t kRows, class Pieces>
inline __attribute__((always_inline)) int readInputPieces(const Read& source,
                                                          const FastConnector* shape,
                                                          const std::int32_t* input,
                                                          const PackedValue* kept, std::int32_t nIn,
                                                          std::uint32_t (&x)[kRows], Pieces& pieces,
                                                          bool& inputsSame) {
  for (std::int32_t k = 1; k <= inputCount<kIn>(nIn); ++k) {
    const FastConnector& f = shape[k];
    const std::int32_t read = input[k];
    PackedValue piece;
    if (read > 0) {
      if constexpr (Read::kKnownFirst) {
        const PackedValue& known = source.known(read);
        if (source.fits(k, f, known)) {
          piece = known;
          x[k] = known.bits ^ f.flip;
        } else if (readSignalPiece(f, source.value(read, f), piece, x, k) == kSlow) {
          return kSlow;
        }
      } else if (readSignalPiece(f, source.value(read, f), piece, x, k) == kSlow) {
        return kSlow;
      }
    } else {
      if (!f.fillOk) return kSlow;
      piece = f.fillPiece;
      x[k] = f.fillRead;
    }
    inputsSame = inputsSame && piece == kept[k];
    pieces[k] = piece;
  }
  return 0;
}

// Reads the kept outputs nIn + 1..n (kIn + 1..kIn + kOut where neither is -1) into rows `x`: a
// number of its shape as bits ^ flip; where `plan`'s outputs are free, a letter "X" or "Z" (a
// tri-state driver that held "Z"), which its program does not read, as 0. kSlow, for the general
// path, where neither; else 0.
template <int kIn, int kOut, class Read, std::size_t kRows>
inline __attribute__((always_inline)) int readKeptOutputs(
    const Read& source, const ObjectPlan& plan, const FastConnector* shape, const PackedValue* kept,
    std::int32_t nIn, std::int32_t n, std::uint32_t (&x)[kRows]) {
  for (std::int32_t k = inputCount<kIn>(nIn) + 1; k <= rowCount<kIn, kOut>(n); ++k) {
    const FastConnector& f = shape[k];
    const PackedValue& v = kept[k];
    if (!source.fits(k, f, v)) {
      if (!plan.outputsFree || (v.kind != PackedKind::kX && v.kind != PackedKind::kZ)) return kSlow;
      x[k] = 0;
      continue;
    }
    x[k] = v.bits ^ f.flip;
  }
  return 0;
}

// Write back, store: as storeEvaluation, the texts stay as they are when they hold the pieces and
// the pieces (connectors 1..n from `base` + 1) stay the same; else the pieces are kept and the
// object listed stale. Its outcome.
template <int kIn, int kOut>
inline __attribute__((always_inline)) int storeFastPieces(ObjectPlan& plan, std::int32_t objectIdx,
                                                          std::size_t base, std::int32_t nIn,
                                                          std::int32_t n, bool inputsSame,
                                                          bool held, const PackedValue* pieces,
                                                          PackedValue* kept) {
  ObjectRecord& target = *plan.object;
  const bool same = !plan.stale && inputsSame && held;
  if (!same)
    for (std::int32_t k = 1; k <= rowCount<kIn, kOut>(n); ++k)
      kept[k] = pieces[k];  // (laid out for small objects)
  globCompiledPieces.direct[static_cast<std::size_t>(objectIdx)] = 1;  // the program's shapes
  if (SysClock_NumOfClk == 0 || (!plan.startSet && target.Stanje_Out_ps.empty()))
    writePieces(base + 1 + static_cast<std::size_t>(inputCount<kIn>(nIn)), plan.nOut,
                target.Stanje_Out_ps);
  if (!same) {
    plan.stale = true;
    if (!plan.listed) {
      plan.listed = true;
      globCompiled.staleObjects.push_back(objectIdx);
    }
  }
  return startOutcome(plan, held ? kHeld : kChanged);
}

}  // namespace
}  // namespace kel::compiled
