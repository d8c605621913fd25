// The state a new object holds (see new_object_state.h): shared by the object insertion and by
// Reset Simulation, so that an object without a state at time 0 starts as a placed one does.
#include "simulation/new_object_state.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/type_codes.h"
#include "simulation/evaluation.h"
#include "simulation/evaluator_dispatch.h"
#include "simulation/evaluator_io.h"
#include "simulation/generator_rules.h"

namespace kel {
namespace {

// Function kind of the equation evaluator.
constexpr std::int16_t kFunctionKindLogExp = 2;

// Reads every input link of an object as open while it lives, and gives each its signal back
// after; the object's evaluation then sees what a new object sees.
class OpenInputs {
 public:
  // Clears ID_T_Signal of links firstLink to firstLink + count - 1, saving each old value first.
  // With firstLink 0 or below nothing is touched, and indexes outside the table are skipped, so
  // kept_ holds just the links that were changed.
  OpenInputs(std::int32_t firstLink, std::int32_t count) {
    for (std::int32_t link = firstLink; firstLink > 0 && link < firstLink + count; ++link) {
      if (!Ti_ObjSig.inRange(link)) continue;
      kept_.emplace_back(link, std::as_const(Ti_ObjSig)[link].ID_T_Signal);
      Ti_ObjSig[link].ID_T_Signal = 0;
    }
  }
  // Writes the signals back by link index, so the links are restored however the scope is left.
  ~OpenInputs() {
    for (const auto& [link, signal] : kept_) Ti_ObjSig[link].ID_T_Signal = signal;
  }
  // A copy would write the same signals back a second time, possibly over later changes.
  OpenInputs(const OpenInputs&) = delete;
  OpenInputs& operator=(const OpenInputs&) = delete;

 private:
  std::vector<std::pair<std::int32_t, std::int32_t>> kept_;
};

}  // namespace

// Builds one character per hexadecimal digit of the outputs: outputs of 4 and 1 digits give
// "XXXXX" for class "K" and "00000" for class "S". Other classes give an empty text. The two types
// answered first need no row in T_TypeObj.
std::string fn_NewObjectOutputs(std::int16_t typeCode, std::int16_t expandConn) {
  if (typeCode == kTypeScreenStartPort || typeCode == kTypeBus) return "X";
  if (!T_TypeObj.inRange(typeCode)) return "";
  const TypeObjRecord& type = std::as_const(T_TypeObj)[typeCode];
  if (type.Klasa != "K" && type.Klasa != "S") return "";
  std::int32_t digits = 0;
  // Output rows follow the nIn input rows: with rows 10 to 12 and nIn 2, only row 12 is counted.
  for (std::int32_t row = type.ID_T_Connexion_od + type.nIn; row <= type.ID_T_Connexion_do; ++row)
    digits += hexDigitsOfWidth(connectorWidth(std::as_const(T_Connexion)[row], expandConn));
  return std::string(static_cast<std::size_t>(digits), type.Klasa == "K" ? 'X' : '0');
}

// Uses the first T_Function row of the type; without one the object keeps the outputs it already
// has.
void Simulacija_EvaluateNewObject(std::int16_t typeCode, std::int32_t objectIdx) {
  if (typeCode == kTypeSubModule || typeCode == kTypeScreenStartPort || typeCode == kTypeBus)
    return;
  std::int16_t functionRow = 0;
  for (std::int16_t row = 1; row <= T_Function_cur; ++row) {
    if (std::as_const(T_Function)[row].ID_T_TypeObj == typeCode) {
      functionRow = row;
      break;
    }
  }
  if (functionRow == 0) return;

  const std::int16_t keptPass = globSimPass;
  globSimPass = 1;
  if (std::as_const(T_Function)[functionRow].ID_T_TypeFun == kFunctionKindLogExp) {
    Simulacija_Obrada_TipFun_DVA(typeCode, functionRow, objectIdx);
  } else {
    Simulacija_Obrada_TipFun_IdxFunVeciOd2(typeCode, functionRow, objectIdx);
  }
  globSimPass = keptPass;
}

void Simulacija_TakeNewObjectState(std::int32_t objectIdx) {
  guarded("Simulacija_TakeNewObjectState", [&] {
    if (!T_Object.isLive(objectIdx)) return;
    ObjectRecord& object = T_Object[objectIdx];
    const std::int16_t typeCode = object.ID_T_TObj;
    if (typeCode == kTypeSubModule || typeCode == kTypeGenerator) return;
    // Set before the evaluation, so a type without a function row still ends with a start value.
    object.Stanje_Out = fn_NewObjectOutputs(typeCode, object.ExpandConn);
    if (T_TypeObj.inRange(typeCode)) {
      // The block bounds the life of this guard: the input links have their signals again before
      // the lines below run.
      const OpenInputs open(object.ID_Ti_ObjSig_UL_od, std::as_const(T_TypeObj)[typeCode].nIn);
      Simulacija_EvaluateNewObject(typeCode, objectIdx);
    }
    ObjectRecord& evaluated = T_Object[objectIdx];
    // An already filled Stanje_Out_ps is left alone.
    if (evaluated.Stanje_Out_ps.empty()) evaluated.Stanje_Out_ps = evaluated.Stanje_Out;
  });
}

// Field index 2 takes precedence over the value in index 4: "1" gives "X" and "2" gives "Z".
std::string fn_GeneratorStartOutput(std::int32_t objectIdx) {
  const ObjectRecord& generator = std::as_const(T_Object)[objectIdx];
  const GeneratorFields fields = splitGeneratorState(generator.Stanje_In);
  if (fields.count >= 3) {
    const std::string& forced = fields.field[2];
    if (forced == "1") return "X";
    if (forced == "2") return "Z";
  }
  // A setting of 0 or -1 counts as one bit.
  const std::int32_t width = generator.ExpandConn > 0 ? generator.ExpandConn : 1;
  std::string out;
  numberToHex(fields.count >= kGeneratorStateFields ? hexToNumber(fields.field[4]) : 0u, width,
              out);
  return out;
}

}  // namespace kel
