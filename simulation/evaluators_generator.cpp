// The signal generator's evaluator. Its whole state is the five-field text in Stanje_In (mode,
// step, forced output, current value, start value); each call advances the current value by one
// step of the mode and shows it in Stanje_Out. Its fields, modes and forced outputs are
// simulation/generator_rules.h. Called by the evaluator dispatch.
#include "simulation/evaluators_generator.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/bits.h"
#include "core/errors.h"
#include "core/numbers.h"
#include "core/tables_design.h"
#include "platform/rounding.h"
#include "simulation/evaluation.h"
#include "simulation/generator_rules.h"

namespace kel {
namespace {

constexpr char kProcName[] = "Simulacija_Obrada_TipFun_Generator";

// Field `number` (from 1), or a failure when the text lacks it.
const std::string& requireField(const GeneratorFields& state, std::size_t number) {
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
  const GeneratorFields fields = splitGeneratorState(state);
  if (fields.count < 3) return false;
  double number = 0;
  if (!systemTextToNumber(fn_RegSettIn(fields.field[2]), number)) return false;
  if (!generatorForceFits(number)) return false;
  if (generatorModeOf(fields.field[0]) != GeneratorMode::kOther) {
    return fields.count >= kGeneratorStateFields &&
           fields.field[3].size() <= kGeneratorMaxValueDigits;
  }
  return true;
}

void Simulacija_Obrada_TipFun_Generator(std::int32_t objectIdx) {
  try {
    ObjectRecord& object = T_Object[objectIdx];
    const GeneratorFields state = splitGeneratorState(object.Stanje_In);
    const std::string& mode = requireField(state, 1);
    const GeneratorMode moving = generatorModeOf(mode);

    if (moving != GeneratorMode::kOther) {
      const std::string& step = requireField(state, 2);
      const std::string& forced = requireField(state, 3);
      const std::string& current = requireField(state, 4);
      const std::string& start = requireField(state, 5);
      if (current.size() > kGeneratorMaxValueDigits) {
        throw Failure(kErrInvalidCall, kProgramName, kDescInvalidCall);
      }
      const std::int32_t width = Fun_SirinaSig(objectIdx, 1, "BIN");
      const std::uint32_t currentValue = hexToNumber(current);
      const std::uint32_t stepValue = moving == GeneratorMode::kOsc ? 0u : hexToNumber(step);
      const std::uint32_t result = generatorNext(moving, currentValue, stepValue);
      numberToHex(result, width, object.Stanje_Out);  // the low w bits, Int((w + 3) / 4) digits
      object.Stanje_In = mode + "," + step + "," + forced + "," + object.Stanje_Out + "," + start;
    }

    const std::int32_t force = forcedOutput(requireField(state, 3));
    if (force == kGeneratorForceUnknown) object.Stanje_Out = "X";
    if (force == kGeneratorForceHighZ) object.Stanje_Out = "Z";
  } catch (...) {
    MsgCriticalCaught(std::string(kProcName) + ".[" + std::to_string(objectIdx) + "]", "[1]",
                      "END");
  }
}

}  // namespace kel
