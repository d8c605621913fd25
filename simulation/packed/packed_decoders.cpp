// Tier: packed values. Takes a decoder's or priority coder's rows as numbers; gives its outputs
//   lane by lane.
// Stands for the typed evaluators (simulation/evaluators_decoders.cpp).
// Proved equal by ChangeDrivenTickTest (tests/simulation/golden_trace_test.cpp), designs
//   running_decoders and running_coders.
//
// The decoders and priority coders on numbers (see packed_decoders.h).
#include "simulation/packed/packed_decoders.h"

#include "simulation/decoder_rules.h"

namespace kel {
namespace {

// The lanes the enable (row nIn) sets: in the group forms every lane when it is not 0 (its text
// is one digit, so "not 0" is the text's test), else its own bits.
inline std::uint32_t enabledLanes(const std::uint32_t* r, std::int32_t nIn, bool groupForm,
                                  std::uint32_t laneMask) {
  if (groupForm) return r[nIn] != 0 ? laneMask : 0u;
  return r[nIn] & laneMask;
}

}  // namespace

PackedCoding packedCodingOf(std::int16_t typeCode) {
  switch (typeCode) {
    case 117:  // K-DC2-4
    case 118:  // K-DC3-8
    case 143:  // K-gDC2-4
    case 144:  // K-gDC3-8
    case 151:  // K-DC4-16
    case 155:  // K-gDC4-16
      return PackedCoding::kDecoder;
    case 115:  // K-CDp4-2
    case 116:  // K-CDp8-3
    case 141:  // K-gCDp4-2
    case 142:  // K-gCDp8-3
    case 152:  // K-CDp16-4
    case 156:  // K-gCDp16-4
      return PackedCoding::kPriorityCoder;
    default:
      return PackedCoding::kNone;
  }
}

bool packedCodingFits(const std::int16_t* width, std::int32_t nIn, std::int32_t nOut,
                      bool groupForm) {
  const std::int16_t lanes = width[1];
  if (lanes < 1 || lanes > 32 || nIn < 2) return false;
  for (std::int32_t k = 1; k <= nIn + nOut; ++k) {
    if (k == nIn) continue;
    if (width[k] != lanes) return false;
  }
  if (groupForm) return width[nIn] >= 1 && width[nIn] <= 4;  // one digit
  return width[nIn] == lanes;
}

void packedDecode(std::uint32_t* r, std::int32_t nIn, std::int32_t nOut, bool groupForm,
                  std::uint32_t laneMask) {
  const std::uint32_t enable = enabledLanes(r, nIn, groupForm, laneMask);
  const std::int32_t addressInputs = nIn - 1 < 8 ? nIn - 1 : 8;  // In1 the least significant
  for (std::int32_t number = 0; number < nOut; ++number)
    r[nIn + 1 + number] = decodedLanes(r, addressInputs, enable, number) & laneMask;
}

void packedPriorityCode(std::uint32_t* r, std::int32_t nIn, std::int32_t nOut, bool groupForm,
                        std::uint32_t laneMask) {
  const std::uint32_t enable = enabledLanes(r, nIn, groupForm, laneMask);
  const std::int32_t codeOutputs = nOut - 2 < 16 ? nOut - 2 : 16;
  std::uint32_t codeBits[16] = {};
  const std::uint32_t unclaimed = priorityCodeLanes([r](std::int32_t k) { return r[k]; }, nIn - 1,
                                                    enable, codeOutputs, codeBits);
  for (std::int32_t m = 0; m < codeOutputs; ++m) r[nIn + 1 + m] = codeBits[m] & laneMask;
  r[nIn + nOut - 1] = (enable & ~unclaimed) & laneMask;
  r[nIn + nOut] = unclaimed & laneMask;
}

void packedCodingWithUnknowns(std::uint32_t* r, std::uint8_t* letter, std::uint32_t unknown,
                              std::int32_t nIn, std::int32_t nOut, PackedCoding coding,
                              bool groupForm, std::uint32_t laneMask) {
  const bool enableUnknown = ((unknown >> (nIn - 1)) & 1u) != 0;
  if (packedCodingDataUnknown(unknown, nIn)) {
    const bool enabled = enableUnknown || r[nIn] != 0;
    for (std::int32_t k = nIn + 1; k <= nIn + nOut; ++k) {
      r[k] = 0;
      letter[k] = enabled ? 1 : 0;
    }
    return;
  }
  if (enableUnknown) r[nIn] = groupForm ? 1u : laneMask;
  if (coding == PackedCoding::kDecoder) {
    packedDecode(r, nIn, nOut, groupForm, laneMask);
  } else {
    packedPriorityCode(r, nIn, nOut, groupForm, laneMask);
  }
  for (std::int32_t k = nIn + 1; k <= nIn + nOut; ++k)
    letter[k] = codingOutputUnknown(enableUnknown, r[k]) ? 1 : 0;
}

}  // namespace kel
