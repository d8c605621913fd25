// The rules of the signal generator: its state text of five fields at commas (mode, step, forced
// output, current value, start value), its modes ("Osc" complements the current value, "Inc" and
// "Dec" add or subtract the step, any other keeps the output), and its forced output (1 "X",
// 2 "Z"). The one statement of them that the generator's evaluator and the soundness test of a
// state text (simulation/evaluators_generator.cpp) and the packed tier
// (simulation/packed/packed_generators.cpp, which the compiled rows run) all call.
//
// Each path still states for itself how it keeps the value: the evaluator steps the text each
// time (a state text it cannot read is a failure it reports, and the step field is read only in
// the counting modes), the packed tier reads the text once into numbers (leaving to the evaluator
// a text it cannot keep there) and writes it again only where something reads it. Both cut the
// new value to the output's width, the evaluator by writing its digits, the packed tier by its
// mask.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace kel {

inline constexpr std::size_t kGeneratorStateFields = 5;
inline constexpr std::size_t kGeneratorMaxValueDigits = 8;  // of the current value

// Forced-output codes of field 3.
inline constexpr std::int32_t kGeneratorForceUnknown = 1;
inline constexpr std::int32_t kGeneratorForceHighZ = 2;

// The fields of a state text split at its commas: the first five, and how many there are.
struct GeneratorFields {
  std::array<std::string, kGeneratorStateFields> field;
  std::size_t count = 0;
};
inline GeneratorFields splitGeneratorState(const std::string& text) {
  GeneratorFields fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    if (fields.count < kGeneratorStateFields) {
      fields.field[fields.count] = text.substr(start, comma - start);
    }
    ++fields.count;
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return fields;
}

// The mode of field 1: the three that move the current value, or any other text.
enum class GeneratorMode : std::uint8_t { kOsc, kInc, kDec, kOther };
inline GeneratorMode generatorModeOf(const std::string& mode) {
  return mode == "Osc"   ? GeneratorMode::kOsc
         : mode == "Inc" ? GeneratorMode::kInc
         : mode == "Dec" ? GeneratorMode::kDec
                         : GeneratorMode::kOther;
}

// Whether the forced-output field's number rounds to a 32-bit number.
inline bool generatorForceFits(double number) {
  return number > -2147483648.5 && number < 2147483647.5;
}

// The current value after one step of a moving mode (kOsc, kInc or kDec), before it is cut to
// the output's width (the carry or borrow out of it is dropped there).
inline std::uint32_t generatorNext(GeneratorMode mode, std::uint32_t current, std::uint32_t step) {
  switch (mode) {
    case GeneratorMode::kOsc:
      return ~current;
    case GeneratorMode::kInc:
      return current + step;
    default:
      return current - step;
  }
}

}  // namespace kel
