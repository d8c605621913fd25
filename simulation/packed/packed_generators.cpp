// Tier: packed values. Takes a signal generator's state text once a run; gives its value each
//   clock and the text where it is read.
// Stands for the generator evaluator (simulation/evaluators_generator.cpp).
// Proved equal by ChangeDrivenTickTest (tests/simulation/golden_trace_test.cpp), designs
//   running_generators and specials_*.
//
// The signal generator on numbers (see packed_generators.h).
#include "simulation/packed/packed_generators.h"

#include <array>
#include <cstddef>

#include "core/numbers.h"
#include "platform/rounding.h"
#include "simulation/evaluation.h"

namespace kel {

bool readPackedGenerator(const std::string& state, std::int32_t width, PackedGenerator& g) {
  if (width < 1 || width > 32) return false;
  const GeneratorFields fields = splitGeneratorState(state);
  const std::array<std::string, kGeneratorStateFields>& field = fields.field;
  g.mode = generatorModeOf(field[0]);
  const bool moving = g.mode != GeneratorMode::kOther;
  if (fields.count < (moving ? kGeneratorStateFields : 3u)) return false;
  double number = 0;
  if (!systemTextToNumber(fn_RegSettIn(field[2]), number)) return false;
  if (!generatorForceFits(number)) return false;
  g.force = roundHalfEven(number);
  g.digits = hexDigitsOfWidth(width);
  g.mask = widthMask(width);
  if (!moving) {
    g.before = state;
    g.after.clear();
    return true;
  }
  if (field[3].size() > kGeneratorMaxValueDigits) return false;
  g.step = hexToNumber(field[1]);
  g.current = hexToNumber(field[3]);
  g.before = field[0] + "," + field[1] + "," + field[2] + ",";
  g.after = "," + field[4];
  return true;
}

bool stepPackedGenerator(PackedGenerator& g, const PackedValue& stored, PackedValue& out,
                         bool& moved) {
  moved = false;
  // One step of a moving mode, in the output's width (each case below passes its mode as a
  // constant, so that it compiles to that mode's arithmetic alone).
  const auto advance = [&g, &moved](GeneratorMode mode) {
    g.current = generatorNext(mode, g.current, g.step) & g.mask;
    moved = true;
  };
  switch (g.mode) {
    case GeneratorMode::kOsc:
      advance(GeneratorMode::kOsc);
      break;
    case GeneratorMode::kInc:
      advance(GeneratorMode::kInc);
      break;
    case GeneratorMode::kDec:
      advance(GeneratorMode::kDec);
      break;
    case GeneratorMode::kOther:
      break;
  }
  if (g.force == kGeneratorForceUnknown) {
    out = packedLetter(PackedKind::kX);
  } else if (g.force == kGeneratorForceHighZ) {
    out = packedLetter(PackedKind::kZ);
  } else if (moved) {
    out = packedNumber(g.current, g.digits);
  } else {
    // The output stays as it is.
    if (stored.kind != PackedKind::kNumber && stored.kind != PackedKind::kX &&
        stored.kind != PackedKind::kZ)
      return false;
    out = stored;
  }
  return true;
}

void writePackedGeneratorState(const PackedGenerator& g, std::string& out) {
  if (g.mode == GeneratorMode::kOther) {
    out = g.before;
    return;
  }
  char digits[8];
  const std::size_t size = formatPacked(packedNumber(g.current, g.digits), digits);
  out.assign(g.before);
  out.append(digits, size);
  out.append(g.after);
}

}  // namespace kel
