// Tier: packed values. Takes a signal generator's state text once a run; gives its value each
//   clock and the text where it is read.
// Stands for the generator evaluator (simulation/evaluators_generator.cpp).
// Proved equal by ChangeDrivenTickTest (tests/simulation/golden_trace_test.cpp), designs
//   running_generators and specials_*.
//
// The signal generator computed on numbers within a run, exactly as its typed evaluator computes
// it on texts (simulation/evaluators_generator.cpp): its five-field state text (mode, step, forced
// output, current value, start value) is read once into a number state, each evaluation advances
// the current value, and the text is written again only where something reads it. A state text
// the evaluator would fail on, or whose fields are not what the number state can keep, is left to
// the evaluator. Its fields, modes and forced outputs are simulation/generator_rules.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "simulation/generator_rules.h"
#include "simulation/packed/packed_values.h"

namespace kel {

struct PackedGenerator {
  GeneratorMode mode = GeneratorMode::kOther;
  std::int32_t force = 0;  // kGeneratorForceUnknown the output shows "X", kGeneratorForceHighZ "Z"
  std::int32_t digits = 0;
  std::uint32_t mask = 0;
  std::uint32_t step = 0;
  std::uint32_t current = 0;
  // The state text around the current value ("mode,step,forced," and ",start"); with kOther the
  // whole text, which no evaluation changes.
  std::string before;
  std::string after;
};
inline std::vector<PackedGenerator> globPackedGenerators;

// Reads a generator's state text for an output `width` bits wide; false where the evaluator must
// compute it.
bool readPackedGenerator(const std::string& state, std::int32_t width, PackedGenerator& g);

// One evaluation from the stored output `stored`: the new output in `out`; false (nothing
// changed) where the evaluator must compute it. Returns in `moved` whether the state text changed.
bool stepPackedGenerator(PackedGenerator& g, const PackedValue& stored, PackedValue& out,
                         bool& moved);

// The state text.
void writePackedGeneratorState(const PackedGenerator& g, std::string& out);

}  // namespace kel
