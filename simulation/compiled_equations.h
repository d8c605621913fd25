// The equation steps of a component type compiled once into a short program over numbers, used
// by the clock tick in place of the equation evaluator (Simulacija_Obrada_TipFun_DVA) for the
// usual values: inputs and stored outputs that are exact hexadecimal numbers of their width, "X"
// or "Z". It writes the object's Stanje_In, Stanje_Out and Stanje_Out_ps exactly as the evaluator
// would, and leaves the object untouched (answering false) for anything else, which the
// evaluator then computes on its texts. Unlike the evaluator it does not leave its values in the
// connector-value register (globConnValues, globInputState).
#pragma once

#include <cstdint>

namespace kel {

// Evaluates object `objectIdx` of type `typeCode` by the steps of function row `functionRow`;
// false when the values need the evaluator (nothing has been changed then). Only within a run.
bool Simulacija_CompiledEquations(std::int16_t typeCode, std::int16_t functionRow,
                                  std::int32_t objectIdx);

// The same for the adder K-ADD (type 125), computed as its typed evaluator does; false for any
// other type.
bool Simulacija_CompiledAdd(std::int16_t typeCode, std::int16_t functionRow,
                            std::int32_t objectIdx);

// Forgets the compiled programs and what they read of each object: at the start of every run
// (the library and the design may have changed; within a run no record moves).
void resetCompiledEquations();

}  // namespace kel
