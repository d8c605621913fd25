// The signal generator's evaluator. Its whole state is the five-field text in Stanje_In (mode,
// step, forced output, current value, start value); each call advances the current value by one
// step of the mode and shows it in Stanje_Out. Called by the evaluator dispatch.
#include "simulation/evaluators_generator.h"

#include <array>
#include <cstdint>
#include <string>

#include "core/bits.h"
#include "core/errors.h"
#include "core/numbers.h"
#include "core/tables_design.h"
#include "platform/rounding.h"
#include "simulation/evaluation.h"

namespace kel {
namespace {

constexpr char kProcName[] = "Simulacija_Obrada_TipFun_Generator";
constexpr std::size_t kStateFields = 5;
constexpr std::size_t kMaxValueDigits = 8;

// Forced-output codes of field 3.
constexpr std::int32_t kForceUndefined = 1;
constexpr std::int32_t kForceHighZ = 2;

// The fields of a state text split at its commas; `count` of them are present.
struct GeneratorState {
  std::array<std::string, kStateFields> field;
  std::size_t count = 0;
};

GeneratorState splitState(const std::string& text) {
  GeneratorState state;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    if (state.count < kStateFields) {
      state.field[state.count] = text.substr(start, comma - start);
    }
    ++state.count;
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return state;
}

// Field `number` (from 1), or a failure when the text lacks it.
const std::string& requireField(const GeneratorState& state, std::size_t number) {
  if (state.count < number) throw Failure(kErrSubscript, kProgramName, kDescSubscript);
  return state.field[number - 1];
}

// The forced-output field read as a number.
std::int32_t forcedOutput(const std::string& text) {
  double number = 0;
  if (!systemTextToNumber(fn_RegSettIn(text), number)) {
    throw Failure(kErrTypeMismatch, kProgramName, kDescTypeMismatch);
  }
  return roundHalfEven(number);
}

}  // namespace

bool fn_GeneratorStateIsSound(const std::string& state) {
  const GeneratorState fields = splitState(state);
  if (fields.count < 3) return false;
  double number = 0;
  if (!systemTextToNumber(fn_RegSettIn(fields.field[2]), number)) return false;
  // The forced-output code is rounded to a 32-bit number.
  if (!(number > -2147483648.5 && number < 2147483647.5)) return false;
  const std::string& mode = fields.field[0];
  if (mode == "Osc" || mode == "Inc" || mode == "Dec") {
    return fields.count >= kStateFields && fields.field[3].size() <= kMaxValueDigits;
  }
  return true;
}

void Simulacija_Obrada_TipFun_Generator(std::int32_t objectIdx) {
  try {
    ObjectRecord& object = T_Object[objectIdx];
    const GeneratorState state = splitState(object.Stanje_In);
    const std::string& mode = requireField(state, 1);

    if (mode == "Osc" || mode == "Inc" || mode == "Dec") {
      const std::string& step = requireField(state, 2);
      const std::string& forced = requireField(state, 3);
      const std::string& current = requireField(state, 4);
      const std::string& start = requireField(state, 5);
      if (current.size() > kMaxValueDigits) {
        throw Failure(kErrInvalidCall, kProgramName, kDescInvalidCall);
      }
      const std::int32_t width = Fun_SirinaSig(objectIdx, 1, "BIN");
      const std::uint32_t currentValue = hexToNumber(current);
      std::uint32_t result = 0;
      if (mode == "Osc") {
        result = ~currentValue;
      } else if (mode == "Inc") {
        result = currentValue + hexToNumber(step);  // the carry out of bit w is dropped below
      } else {
        result = currentValue - hexToNumber(step);  // the borrow out of bit w is dropped below
      }
      numberToHex(result, width, object.Stanje_Out);  // the low w bits, Int((w + 3) / 4) digits
      object.Stanje_In = mode + "," + step + "," + forced + "," + object.Stanje_Out + "," + start;
    }

    const std::int32_t force = forcedOutput(requireField(state, 3));
    if (force == kForceUndefined) object.Stanje_Out = "X";
    if (force == kForceHighZ) object.Stanje_Out = "Z";
  } catch (...) {
    MsgCriticalCaught(std::string(kProcName) + ".[" + std::to_string(objectIdx) + "]", "[1]",
                      "END");
  }
}

}  // namespace kel
