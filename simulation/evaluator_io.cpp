// Evaluator input and output: loads the connector-value register of one object before its
// evaluator computes and stores its outputs after, through the object's inversion circles; and
// the evaluator of the hidden tri-state pass object. Called by every evaluator of the engine.
#include "simulation/evaluator_io.h"

#include <algorithm>
#include <utility>

#include "core/errors.h"
#include "core/records.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "simulation/evaluation.h"

namespace kel {
namespace {

constexpr char kModeOutput[] = "IZLAZ";

// The value a "Z" or open input reads as: w digits `digit` as hexadecimal (Fn_Bin2Hex of them).
inline void zFill(const std::string& digit, std::int32_t width, std::string& out) {
  const char d = digit.size() == 1 ? digit[0] : ' ';
  if (d == '1') {
    numberToHex(0xFFFFFFFFu, width, out);
  } else if (d == '0') {
    numberToHex(0u, width, out);
  } else {
    out.clear();  // no binary digit: no hexadecimal digit either
  }
}

// The value of signal s as an input reads it: its bus's value for a bus member.
inline const std::string& signalValue(std::int32_t signalIdx) {
  const SignalRecord& signal = std::as_const(T_Signal)[signalIdx];
  if (signal.TipSignala >= 1) return std::as_const(T_Signal)[signal.TipSignala].Stanje;
  return signal.Stanje;
}

// Whether a number text has exactly the digits of `width` bits and no bit above them.
inline bool isValueOfConnector(const std::string& value, std::int32_t width) {
  const std::int32_t digits = hexDigitsOfWidth(width);
  if (static_cast<std::int32_t>(value.size()) != digits) return false;
  const std::int32_t topBits = width - 4 * (digits - 1);
  return topBits >= 4 || hexDigitOf(value[0]) < (1u << topBits);
}

inline void checkObjectAndType(std::int32_t objectIdx, std::int32_t typeCode) {
  if (!T_Object.inRange(objectIdx) || !T_TypeObj.inRange(typeCode)) throw subscriptOutOfRange();
}

}  // namespace

void SimulacijaPripremaVrednostiSignala(std::int16_t typeCode, std::int32_t objectIdx,
                                        std::int16_t negationMode) {
  const char* step = "[1]";
  guarded("SimulacijaPripremaVrednostiSignala", step, [&] {
    checkObjectAndType(objectIdx, typeCode);
    const ObjectRecord& object = std::as_const(T_Object)[objectIdx];
    const TypeObjRecord& type = std::as_const(T_TypeObj)[typeCode];
    const std::int32_t nIn = type.nIn;
    const std::int32_t n = nIn + type.nOut;

    step = "[2]";
    for (std::int32_t r = 1; r <= n; ++r) {
      ConnValue& row = globConnValues[r];
      row.value.assign(1, '0');
      row.width = 0;
      row.negated = 0;
    }
    // Inversion circles; the marks of the scratch rows above n are of no use to anyone.
    const std::int32_t marks =
        std::min<std::int32_t>(static_cast<std::int32_t>(object.ObjNotSign.size()), n);
    for (std::int32_t j = 1; j <= marks; ++j) {
      if (object.ObjNotSign[static_cast<std::size_t>(j - 1)] == '1') globConnValues[j].negated = 1;
    }

    step = "[3]";
    // The connector and link records of the object, taken as plain runs when they share storage
    // (the usual case); otherwise each is read through the checked lookup.
    const ConnexionRecord* connectors = T_Connexion.run(type.ID_T_Connexion_od, n);
    const ObjSigRecord* links = Ti_ObjSig.run(object.ID_Ti_ObjSig_UL_od, nIn);
    globInputState.clear();
    for (std::int32_t k = 1; k <= nIn; ++k) {
      ConnValue& row = globConnValues[k];
      const ConnexionRecord& connector =
          connectors != nullptr ? connectors[k - 1]
                                : std::as_const(T_Connexion)[type.ID_T_Connexion_od + k - 1];
      row.width = connectorWidth(connector, object.ExpandConn);
      std::int32_t signalIdx;
      if (links != nullptr) {
        signalIdx = links[k - 1].ID_T_Signal;
      } else {
        const std::int32_t linkRow = object.ID_Ti_ObjSig_UL_od + k - 1;
        if (!Ti_ObjSig.inRange(linkRow) && linkRow != 0) throw subscriptOutOfRange();
        signalIdx = std::as_const(Ti_ObjSig)[linkRow].ID_T_Signal;
      }
      const std::string* value = signalIdx > 0 ? &signalValue(signalIdx) : nullptr;
      if (value == nullptr || isZ(*value)) {
        zFill(globZInputValue, row.width, row.value);
        globInputState += row.value;
        if (row.negated == 1) zFill(globZInputValueNot, row.width, row.value);
      } else {
        globInputState += *value;
        if (!isX(*value) && !isValueOfConnector(*value, row.width)) {
          // A signal as wide as the object's lines on a narrower fixed input (a one-bit enable,
          // clock or select): the input reads its low bits.
          numberToHex(valueBits(*value, row.width), row.width, row.value);
          if (row.negated == 1) row.value = fn_SignalNot(row.value, row.width, "");
        } else if (row.negated == 1) {
          row.value = fn_SignalNot(*value, row.width, "");
        } else {
          row.value = *value;
        }
      }
    }

    step = "[4]";
    // The stored outputs, split by connector width; the last output takes the rest.
    const std::string& stored = object.Stanje_Out;
    std::size_t pos = 0;
    for (std::int32_t k = 1; k <= type.nOut; ++k) {
      ConnValue& row = globConnValues[nIn + k];
      const ConnexionRecord& connector =
          connectors != nullptr ? connectors[nIn + k - 1]
                                : std::as_const(T_Connexion)[type.ID_T_Connexion_od + nIn + k - 1];
      row.width = connectorWidth(connector, object.ExpandConn);
      const std::size_t rest = pos < stored.size() ? stored.size() - pos : 0;
      std::size_t take = rest;
      if (k < type.nOut) {
        std::size_t count = 1;
        if (rest > 0 && stored[pos] != 'X' && stored[pos] != 'Z')
          count = static_cast<std::size_t>(hexDigitsOfWidth(row.width));
        take = std::min(count, rest);
      }
      row.value.assign(stored, pos, take);
      pos += take;
      if (row.negated == 1 && negationMode == -1)
        row.value = fn_SignalNot(row.value, row.width, "");
    }
  });
}

void SimulacijaFormiranjeIzlaza(std::int32_t objectIdx, std::int16_t negationMode) {
  const char* step = "[1]";
  guarded("SimulacijaFormiranjeIzlaza", step, [&] {
    if (!T_Object.inRange(objectIdx)) throw subscriptOutOfRange();
    ObjectRecord& object = T_Object[objectIdx];
    if (!T_TypeObj.inRange(object.ID_T_TObj)) throw subscriptOutOfRange();
    const TypeObjRecord& type = std::as_const(T_TypeObj)[object.ID_T_TObj];

    step = "[2]";
    // The outputs are joined straight into Stanje_Out (reusing its storage): the rows read
    // nothing of the object, and nothing below can fail half-way.
    std::string& out = object.Stanje_Out;
    out.clear();
    const std::int32_t last = type.nIn + type.nOut;
    for (std::int32_t r = type.nIn + 1; r <= last; ++r) {
      const ConnValue& row = globConnValues[r];
      if (r == negationMode || (negationMode == -1 && row.negated == 1)) {
        out += fn_SignalNot(row.value, row.width, kModeOutput);
      } else {
        out += row.value;
      }
    }

    step = "[3]";
    object.Stanje_In = globInputState;
    if (object.Stanje_Out_ps.empty() || SysClock_NumOfClk == 0) object.Stanje_Out_ps = out;
  });
}

std::string fn_SignalNot(const std::string& value, std::int32_t width, const std::string& mode) {
  if (isX(value)) return value;
  if (isZ(value)) {
    if (mode == kModeOutput) return value;
    std::string zeros;
    zFill(globZInputValueNot, width, zeros);
    return zeros;
  }
  return hexComplement(value, width);
}

void Simulacija_Obrada_TipFun_SpTriStateUP2011(std::int32_t objectIdx) {
  const char* step = "[1]";
  guardedEvaluator("Simulacija_Obrada_TipFun_SpTriStateUP2011", step, objectIdx, [&] {
    if (!T_Object.inRange(objectIdx)) throw subscriptOutOfRange();
    ObjectRecord& object = T_Object[objectIdx];
    const std::int32_t linkRow = object.ID_Ti_ObjSig_UL_od;
    if (!Ti_ObjSig.inRange(linkRow) && linkRow != 0) throw subscriptOutOfRange();
    const std::int32_t signalIdx = std::as_const(Ti_ObjSig)[linkRow].ID_T_Signal;
    static const std::string kZ = "Z";
    const std::string& value = signalIdx > 0 ? signalValue(signalIdx) : kZ;

    step = "[2]";
    if (globSimPass >= 2 && T_TypeObj.inRange(object.ID_T_TObj) &&
        std::as_const(T_TypeObj)[object.ID_T_TObj].EvalFlag == "N" && value == object.Stanje_In)
      return;

    step = "[3]";
    object.Stanje_In = value;
    object.Stanje_Out = value;
    if (object.Stanje_Out_ps.empty() || SysClock_NumOfClk == 0) object.Stanje_Out_ps = value;
  });
}

}  // namespace kel
