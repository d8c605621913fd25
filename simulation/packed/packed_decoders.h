// Tier: packed values. Takes a decoder's or priority coder's rows as numbers; gives its outputs
//   lane by lane.
// Stands for the typed evaluators (simulation/evaluators_decoders.cpp).
// Proved equal by ChangeDrivenTickTest (tests/simulation/golden_trace_test.cpp), designs
//   running_decoders and running_coders.
//
// The decoders (K-DC2-4, K-DC3-8, K-DC4-16 and their group forms) and the priority coders
// (K-CDp4-2, K-CDp8-3, K-CDp16-4 and their group forms) computed on numbers within a run, exactly
// as their typed evaluators compute them on texts (simulation/evaluators_decoders.cpp), for the
// usual values: every input a number of its width, every address or data input and every output
// as wide as In1 (the lanes), so that every output text has the digits of that width. Each bit
// position is one lane; the enable is the last input, lane by lane, or one bit for every lane in
// the group forms. The lane rules are simulation/decoder_rules.h.
#pragma once

#include <cstdint>

namespace kel {

enum class PackedCoding : std::uint8_t { kNone, kDecoder, kPriorityCoder };
// What a type code is.
PackedCoding packedCodingOf(std::int16_t typeCode);

// Whether connectors of these widths (rows 1..nIn + nOut, the enable row nIn) give outputs of
// one text shape (the lanes' width).
bool packedCodingFits(const std::int16_t* width, std::int32_t nIn, std::int32_t nOut,
                      bool groupForm);

// The outputs (rows nIn + 1 ..) from the inputs (rows 1 .. nIn, after their circles), the lanes
// cut to `laneMask`.
void packedDecode(std::uint32_t* r, std::int32_t nIn, std::int32_t nOut, bool groupForm,
                  std::uint32_t laneMask);
// The code bits, then W (a data input won the lane) and Eo (none did, the lane enabled).
void packedPriorityCode(std::uint32_t* r, std::int32_t nIn, std::int32_t nOut, bool groupForm,
                        std::uint32_t laneMask);

// The same where inputs may be "X" (bit k - 1 of `unknown` set for input k, its row then 0), as
// the evaluator computes them: an "X" address or data input makes every output "X" when the
// component is enabled at all (an "X" enable counts), else zero; an "X" enable sets every lane,
// and an output with a lane set then shows "X". `letter` k is set to 1 for an "X" output row k
// (rows nIn + 1 ..), else 0.
void packedCodingWithUnknowns(std::uint32_t* r, std::uint8_t* letter, std::uint32_t unknown,
                              std::int32_t nIn, std::int32_t nOut, PackedCoding coding,
                              bool groupForm, std::uint32_t laneMask);
// Whether an address or data input is "X" (the evaluator tests it before it may leave unchanged
// inputs).
inline bool packedCodingDataUnknown(std::uint32_t unknown, std::int32_t nIn) {
  return (unknown & ((1u << (nIn - 1)) - 1u)) != 0;
}

}  // namespace kel
