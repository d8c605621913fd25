// Evaluators of the cascadable comparator (type 126) and the group gates that reduce one bus to
// one bit (types 133 to 136). The evaluator dispatch calls them with the object's index.
#pragma once

#include <cstdint>

namespace kel {

// Comparator K-CMP: Gn, En, Ln of the unsigned operands In4 and In5, the cascade inputs In1 to
// In3 passed through when they are equal.
void Simulacija_Obrada_TipFun_K_CMP(std::int32_t objectIdx);
// Group gates K-GAND, K-GNAND, K-GOR, K-GNOR: `typeCode` alone selects the function.
void Simulacija_Obrada_TipFun_K_GroupAndNandOrNor(std::int32_t objectIdx, std::int16_t typeCode);

}  // namespace kel
