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
  // The fields at the commas (the evaluator reads the first five).
  std::array<std::string, 5> field;
  std::size_t count = 0;
  for (std::size_t start = 0;;) {
    const std::size_t comma = state.find(',', start);
    if (count < field.size()) field[count] = state.substr(start, comma - start);
    ++count;
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  const std::string& mode = field[0];
  g.mode = mode == "Osc"   ? PackedGenerator::Mode::kOsc
           : mode == "Inc" ? PackedGenerator::Mode::kInc
           : mode == "Dec" ? PackedGenerator::Mode::kDec
                           : PackedGenerator::Mode::kOther;
  const bool moving = g.mode != PackedGenerator::Mode::kOther;
  if (count < (moving ? 5u : 3u)) return false;
  double number = 0;
  if (!systemTextToNumber(fn_RegSettIn(field[2]), number)) return false;
  if (!(number > -2147483648.5 && number < 2147483647.5)) return false;
  g.force = roundHalfEven(number);
  g.digits = hexDigitsOfWidth(width);
  g.mask = widthMask(width);
  if (!moving) {
    g.before = state;
    g.after.clear();
    return true;
  }
  if (field[3].size() > 8) return false;
  g.step = hexToNumber(field[1]);
  g.current = hexToNumber(field[3]);
  g.before = field[0] + "," + field[1] + "," + field[2] + ",";
  g.after = "," + field[4];
  return true;
}

bool stepPackedGenerator(PackedGenerator& g, const PackedValue& stored, PackedValue& out,
                         bool& moved) {
  moved = false;
  switch (g.mode) {
    case PackedGenerator::Mode::kOsc:
      g.current = ~g.current & g.mask;
      moved = true;
      break;
    case PackedGenerator::Mode::kInc:
      g.current = (g.current + g.step) & g.mask;
      moved = true;
      break;
    case PackedGenerator::Mode::kDec:
      g.current = (g.current - g.step) & g.mask;
      moved = true;
      break;
    case PackedGenerator::Mode::kOther:
      break;
  }
  if (g.force == 1) {
    out = packedLetter(PackedKind::kX);
  } else if (g.force == 2) {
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
  if (g.mode == PackedGenerator::Mode::kOther) {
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
