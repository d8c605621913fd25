// Tier: packed values. Takes the input value of the hidden tri-state behind an undefined IN port;
//   gives its output.
// Stands for the typed evaluator (simulation/evaluator_io.cpp).
// Proved equal by ChangeDrivenTickTest (tests/simulation/golden_trace_test.cpp), design
//   running_hidden_tristates.
//
// The hidden tri-state that stands behind an undefined IN port, within a run: its output is the
// value its input reads, as its typed evaluator (simulation/evaluator_io.cpp) passes the text on,
// for every value a packed value holds ("X", "Z" and numbers of any digits).
#pragma once

#include "simulation/packed/packed_values.h"

namespace kel {

// The output for input value `in` (nullptr: an open input, which reads "Z"); false where the
// value is a text of another shape, which the evaluator passes on.
inline bool packedPassThrough(const PackedValue* in, PackedValue& out) {
  if (in == nullptr) {
    out = packedLetter(PackedKind::kZ);
    return true;
  }
  if (in->kind != PackedKind::kNumber && in->kind != PackedKind::kX && in->kind != PackedKind::kZ)
    return false;
  out = *in;
  return true;
}

}  // namespace kel
