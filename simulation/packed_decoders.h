// The decoders (K-DC2-4, K-DC3-8, K-DC4-16 and their group forms) and the priority coders
// (K-CDp4-2, K-CDp8-3, K-CDp16-4 and their group forms) computed on numbers within a run, exactly
// as their typed evaluators compute them on texts (simulation/evaluators_decoders.cpp), for the
// usual values: every input a number of its width, every address or data input and every output
// as wide as In1 (the lanes), so that every output text has the digits of that width. Each bit
// position is one lane; the enable is the last input, lane by lane, or one bit for every lane in
// the group forms.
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

}  // namespace kel
