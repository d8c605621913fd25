// The rules of the decoders (K-DC2-4, K-DC3-8, K-DC4-16 and their group forms) and the priority
// coders (K-CDp4-2, K-CDp8-3, K-CDp16-4 and their group forms) on lanes: every bit position of a
// connector is one lane, and a word of lanes is computed at once. The one statement of them that
// the typed evaluators (simulation/evaluators_decoders.cpp, on the numbers of their texts) and the
// packed tier (simulation/packed/packed_decoders.cpp, whose packedDecode and packedPriorityCode
// the compiled fast program runs, and whose packedCodingWithUnknowns the compiled rows' general
// form runs) both call, each with its own rows around it.
//
// Each path still states for itself how it reads the enable (the last input) and tests an input
// for "X": the evaluator reads a group form's enable as the text "0" or not and a single form's
// "enabled at all" as a text of zeros or not, the packed tier reads numbers with an unknown mask
// (a group enable of one digit only, where the two readings agree). An "X" address or data input
// makes every output "X" when the component is enabled at all, else zero; each path writes that
// in its own rows. Which type codes are decoders or priority coders (packedCodingOf) and which are
// group forms (codingGroupForm) is stated once, beside the code that asks.
//
// The decoder groups of the compiled rows (simulation/compiled/compiled_decoders.cpp) are another
// thing: runs of one-bit AND objects that read the same signals, each member an equation of its
// own; they follow the equation steps' rules, not these.
#pragma once

#include <cstdint>

namespace kel {

// The lanes that decoder output `number` (the output whose name ends in it) sets: the enabled
// lanes where the address inputs address[1..addressInputs] (In1 the least significant bit) spell
// `number` (lanes beyond the connectors' width included: the caller cuts them). Always inlined,
// so that the packed tier's loop over the outputs compiles as one.
inline __attribute__((always_inline)) std::uint32_t decodedLanes(const std::uint32_t* address,
                                                                 std::int32_t addressInputs,
                                                                 std::uint32_t enable,
                                                                 std::int32_t number) {
  std::uint32_t hot = enable;
  for (std::int32_t a = 1; a <= addressInputs; ++a)
    hot &= ((number >> (a - 1)) & 1) != 0 ? address[a] : ~address[a];
  return hot;
}

// The priority coder's scan over its data inputs 1..dataInputs (`lanesOf(k)` the lanes of input
// k), from the highest-numbered down: the first active one wins its enabled lanes, and its number
// less one is the code there. ORs into codeBits[m] (m < codeOutputs) the lanes whose code has bit
// m; returns the enabled lanes no data input won (Eo; W is the enabled lanes less these).
template <typename LanesOf>
inline std::uint32_t priorityCodeLanes(LanesOf lanesOf, std::int32_t dataInputs,
                                       std::uint32_t enable, std::int32_t codeOutputs,
                                       std::uint32_t* codeBits) {
  std::uint32_t unclaimed = enable;
  for (std::int32_t k = dataInputs; k >= 1; --k) {
    const std::uint32_t won = lanesOf(k) & unclaimed;
    unclaimed &= ~won;
    const std::int32_t code = k - 1;
    for (std::int32_t m = 0; m < codeOutputs; ++m)
      if (((code >> m) & 1) != 0) codeBits[m] |= won;
  }
  return unclaimed;
}

// Whether an output of lanes `lanes` shows "X": the enable is "X" (every lane then counts as
// enabled) and some lane of the output is 1.
inline bool codingOutputUnknown(bool enableUnknown, std::uint32_t lanes) {
  return enableUnknown && lanes != 0;
}

}  // namespace kel
