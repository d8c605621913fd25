// Evaluators of the decoders and priority coders. Each connector of n bits carries n independent
// lanes; the lanes are computed together as bit masks of the rightmost n bits (a lane is one bit
// position), so the result equals the lane-by-lane rule of the components. The single-bit forms
// take their enable lane by lane too, the group forms apply their one-bit enable to every lane.
// The lane rules are simulation/decoder_rules.h. Called by the evaluator dispatch with the
// object's index.
#include "simulation/evaluators_decoders.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "core/tables_design.h"
#include "core/tables_library.h"
#include "simulation/decoder_rules.h"
#include "simulation/evaluation.h"

namespace kel {
namespace {

constexpr char kDecoderName[] = "Simulacija_Obrada_TipFun_K_DC";
constexpr char kCoderName[] = "Simulacija_Obrada_TipFun_K_CDp";

// The enable input of one evaluation, read from its register row.
struct Enable {
  bool undefined = false;   // its value is "X": every lane counts as set, "1" results show as "X"
  bool overall = false;     // "X" or not zero: decides the outputs when a data input is "X"
  std::uint32_t lanes = 0;  // the lanes whose enable bit is set
};

Enable readEnable(std::int32_t row, bool groupForm, std::uint32_t laneMask) {
  const std::string& value = reg(row).value;
  Enable enable;
  if (isX(value)) {
    enable.undefined = true;
    enable.overall = true;
    enable.lanes = laneMask;
    return enable;
  }
  if (groupForm) {
    enable.overall = value != "0";
    enable.lanes = enable.overall ? laneMask : 0u;
  } else {
    enable.overall = value.find_first_not_of('0') != std::string::npos;
    enable.lanes = regNumber(row) & laneMask;
  }
  return enable;
}

// Whether any of rows first..last holds "X".
bool anyUndefined(std::int32_t first, std::int32_t last) {
  for (std::int32_t r = first; r <= last; ++r) {
    if (regIsX(r)) return true;
  }
  return false;
}

// Path for an "X" data or address input: every output row first..last becomes "X" when the
// component is enabled overall, else the n-bit zero.
void writeUndefinedPath(std::int32_t first, std::int32_t last, bool enabledOverall,
                        std::int32_t lanes) {
  for (std::int32_t r = first; r <= last; ++r) {
    if (enabledOverall) {
      regSetX(r);
    } else {
      numberToHex(0u, lanes, reg(r).value);
    }
  }
}

// Stores an output's lane bits: "X" when the enable is "X" and some lane is "1", else the n-bit
// value of the lanes.
void writeLanes(std::int32_t row, std::uint32_t bits, const Enable& enable, std::int32_t lanes) {
  if (codingOutputUnknown(enable.undefined, bits)) {
    regSetX(row);
  } else {
    numberToHex(bits, lanes, reg(row).value);
  }
}

}  // namespace

bool codingGroupForm(std::int16_t typeCode) {
  switch (typeCode) {
    case 141:  // K-gCDp4-2
    case 142:  // K-gCDp8-3
    case 143:  // K-gDC2-4
    case 144:  // K-gDC3-8
    case 155:  // K-gDC4-16
    case 156:  // K-gCDp16-4
      return true;
    default:
      return false;
  }
}

void Simulacija_Obrada_TipFun_K_DC(std::int32_t objectIdx) {
  guardedEvaluator(kDecoderName, "[1]", objectIdx, [&] {
    const std::int16_t typeCode = std::as_const(T_Object)[objectIdx].ID_T_TObj;
    SimulacijaPripremaVrednostiSignala(typeCode, objectIdx, -1);
    const TypeObjRecord& type = std::as_const(T_TypeObj)[typeCode];
    const std::int32_t addressInputs = type.nIn - 1;  // In1 .. In(nIn - 1); the enable is last
    const std::int32_t enableRow = type.nIn;
    const std::int32_t firstOut = type.nIn + 1;
    const std::int32_t lastOut = type.nIn + type.nOut;
    const std::int32_t lanes = reg(1).width;
    const std::uint32_t laneMask = widthMask(lanes);
    const Enable enable = readEnable(enableRow, codingGroupForm(typeCode), laneMask);

    if (anyUndefined(1, addressInputs)) {
      writeUndefinedPath(firstOut, lastOut, enable.overall, lanes);
      SimulacijaFormiranjeIzlaza(objectIdx, -1);
      return;
    }
    if (skipUnchangedObject(objectIdx)) return;

    // Lanes of each address input a at address[a], In1 the least significant address bit.
    const std::int32_t addressRead = addressInputs < 8 ? addressInputs : 8;
    std::array<std::uint32_t, 9> address{};
    for (std::int32_t a = 1; a <= addressRead; ++a) address[a] = regNumber(a);
    for (std::int32_t out = firstOut; out <= lastOut; ++out) {
      const std::int32_t number = out - firstOut;  // the output whose name ends in this number
      writeLanes(out, decodedLanes(address.data(), addressRead, enable.lanes, number) & laneMask,
                 enable, lanes);
    }
    SimulacijaFormiranjeIzlaza(objectIdx, -1);
  });
}

void Simulacija_Obrada_TipFun_K_CDp(std::int32_t objectIdx) {
  guardedEvaluator(kCoderName, "[1]", objectIdx, [&] {
    const std::int16_t typeCode = std::as_const(T_Object)[objectIdx].ID_T_TObj;
    SimulacijaPripremaVrednostiSignala(typeCode, objectIdx, -1);
    const TypeObjRecord& type = std::as_const(T_TypeObj)[typeCode];
    const std::int32_t dataInputs = type.nIn - 1;  // In1 .. In(nIn - 1); the enable is last
    const std::int32_t enableRow = type.nIn;
    const std::int32_t firstOut = type.nIn + 1;
    const std::int32_t lastOut = type.nIn + type.nOut;
    const std::int32_t codeOutputs = type.nOut - 2;  // then W and Eo
    const std::int32_t rowW = lastOut - 1;
    const std::int32_t rowEo = lastOut;
    const std::int32_t lanes = reg(1).width;
    const std::uint32_t laneMask = widthMask(lanes);
    const Enable enable = readEnable(enableRow, codingGroupForm(typeCode), laneMask);

    if (anyUndefined(1, dataInputs)) {
      writeUndefinedPath(firstOut, lastOut, enable.overall, lanes);
      SimulacijaFormiranjeIzlaza(objectIdx, -1);
      return;
    }
    if (skipUnchangedObject(objectIdx)) return;

    const std::int32_t codeWritten = codeOutputs < 16 ? codeOutputs : 16;
    std::array<std::uint32_t, 16> codeBits{};  // lanes of code bit m
    const std::uint32_t unclaimed =
        priorityCodeLanes([](std::int32_t k) { return regNumber(k); }, dataInputs, enable.lanes,
                          codeWritten, codeBits.data());
    for (std::int32_t m = 0; m < codeWritten; ++m) {
      writeLanes(firstOut + m, codeBits[m] & laneMask, enable, lanes);
    }
    writeLanes(rowW, (enable.lanes & ~unclaimed) & laneMask, enable, lanes);
    writeLanes(rowEo, unclaimed & laneMask, enable, lanes);
    SimulacijaFormiranjeIzlaza(objectIdx, -1);
  });
}

}  // namespace kel
