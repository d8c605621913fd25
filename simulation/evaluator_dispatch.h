// Evaluator dispatch: the equation evaluator that runs a type's compiled equation steps over the
// connector-value register (function kind 2), and the typed dispatch that hands every other kind
// to the evaluator of the object's type. The clock tick and the object placement call them with
// the object's type code, its type's function row and the object's index.
#pragma once

#include <cstdint>

namespace kel {

// Function kind 2 ("LogExp"): prepares the register, runs the steps of function row
// `functionRow` unless the object is unchanged, and writes the outputs back.
void Simulacija_Obrada_TipFun_DVA(std::int16_t typeCode, std::int16_t functionRow,
                                  std::int32_t objectIdx);
// Every other function kind: calls the evaluator of `typeCode`; a type without an evaluator of
// its own changes nothing. The function row is not used.
void Simulacija_Obrada_TipFun_IdxFunVeciOd2(std::int16_t typeCode, std::int16_t functionRow,
                                            std::int32_t objectIdx);

}  // namespace kel
