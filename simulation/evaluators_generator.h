// The signal generator's evaluator: one step of its constant, oscillating or counting sequence,
// computed on the object's own state text. The evaluator dispatch calls it during the clock tick
// and once when a generator is placed.
#pragma once

#include <cstdint>
#include <string>

namespace kel {

// One step of the generator `objectIdx` (type 6): advances the current value held in its
// Stanje_In and sets Stanje_Out ("X" or "Z" when its forced-output field asks for it).
void Simulacija_Obrada_TipFun_Generator(std::int32_t objectIdx);

// True when `state` is a generator state text that the evaluator can step: a forced-output
// field that is a number and, in the modes "Osc", "Inc" and "Dec", all five fields with a
// current value of at most eight digits. The readers of project files refuse any other.
bool fn_GeneratorStateIsSound(const std::string& state);

}  // namespace kel
