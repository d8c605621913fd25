// The state a new object of a type holds: the first outputs of its class and the one evaluation
// with every input open that placement gives it. The object insertion uses it for every placed
// object, and Reset Simulation for an object that holds no state at time 0 (a file may leave it
// empty until the first evaluation).
#pragma once

#include <cstdint>
#include <string>

#include "core/tables_library.h"

namespace kel {

// The first outputs of a new object: one "X" (class "K") or "0" (class "S") per hexadecimal
// digit of each output connector at the width `expandConn` gives it; "X" for a screen start port
// and a BUS; empty for the other types.
std::string fn_NewObjectOutputs(std::int16_t typeCode, std::int16_t expandConn);

// Runs the evaluator of `typeCode` once for object `objectIdx` in the first pass, as placement
// does; sub-modules, screen start ports and buses have none.
void Simulacija_EvaluateNewObject(std::int16_t typeCode, std::int32_t objectIdx);

// Gives object `objectIdx` the outputs a new object of its type and width holds: its first
// outputs, then one evaluation with every input read as open (the links are left as they are).
// Its input state is that evaluation's; its state at time 0 becomes the outputs when empty.
// Sub-modules and generators are left alone.
void Simulacija_TakeNewObjectState(std::int32_t objectIdx);

// The output of generator `objectIdx` at time 0 when no state at time 0 holds it: its start value
// (field 5 of its state) at its width, or "X" or "Z" when its forced output says so.
std::string fn_GeneratorStartOutput(std::int32_t objectIdx);

}  // namespace kel
