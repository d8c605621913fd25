// Evaluators of the arithmetic components: the adder (type 125), the 4-bit carry look-ahead
// generator (type 128) and the arithmetic logic unit (type 127). The evaluator dispatch calls
// them with the object's index; each works on the connector-value register of one evaluation.
#pragma once

#include <cstdint>

namespace kel {

// Adder K-ADD: FADD = In2 + In3 + In1 in the width of In2, Cn the carry out of the top bit.
void Simulacija_Obrada_TipFun_K_ADD(std::int32_t objectIdx);
// Carry generator K-CG4: P, G and the carries C0 to C4 of every bit lane of its inputs.
void Simulacija_Obrada_TipFun_K_CG4(std::int32_t objectIdx);
// ALU K-ALU: one of add, subtract, increment, decrement, AND, OR, XOR, NOT chosen by In1 to In3.
void Simulacija_Obrada_TipFun_K_ALU(std::int32_t objectIdx);

// The carry generator's look-ahead over bit lanes (bit k of every word is lane k): from the four
// propagate and generate words and the carry in, `out` gets P, G, the carry in, C1, C2, C3, C4.
inline void carryLookahead(const std::uint32_t* p, const std::uint32_t* g, std::uint32_t cin,
                           std::uint32_t* out) {
  const std::uint32_t c1 = g[0] | (p[0] & cin);
  const std::uint32_t c2 = g[1] | (p[1] & g[0]) | (p[1] & p[0] & cin);
  const std::uint32_t c3 =
      g[2] | (p[2] & g[1]) | (p[2] & p[1] & g[0]) | (p[2] & p[1] & p[0] & cin);
  const std::uint32_t group =
      g[3] | (p[3] & g[2]) | (p[3] & p[2] & g[1]) | (p[3] & p[2] & p[1] & g[0]);
  const std::uint32_t propagate = p[3] & p[2] & p[1] & p[0];
  const std::uint32_t c4 = group | (propagate & cin);
  out[0] = propagate;
  out[1] = group;
  out[2] = cin;
  out[3] = c1;
  out[4] = c2;
  out[5] = c3;
  out[6] = c4;
}

}  // namespace kel
