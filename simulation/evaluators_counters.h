// Evaluators of the load/increment/decrement family (K-INC-DEC 124, S-COUNTER 2116) and the
// load/shift family (K-SHIFT 123, S-ShiftREG 2115). The combinational forms work on their data
// input; the sequential forms work on their own present result, which is their state. The
// evaluator dispatch calls them with the object's index.
#pragma once

#include <cstdint>

namespace kel {

// K-INC-DEC and S-COUNTER: load In4, increment or decrement, with carry and borrow outputs.
void Simulacija_Obrada_TipFun_K_IncDec(std::int32_t objectIdx);
// K-SHIFT and S-ShiftREG: load In6, or shift one place with a serial input bit.
void Simulacija_Obrada_TipFun_K_SHIFT(std::int32_t objectIdx);

}  // namespace kel
