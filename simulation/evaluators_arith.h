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

}  // namespace kel
