// A fixture for the evaluator tests: the component library is built once per test suite; every
// test starts with empty design and signal tables, a fresh evaluation state, a main clock, module
// and screen, and a recording platform service (message boxes recorded, the program's end
// thrown as platform::ProgramEnded). placeObject() puts an object of a built-in type into the
// tables with one signal per input connector (or none: an open input) and its outputs linked to
// fresh signals, so the evaluators see it as the engine would.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/numbers.h"
#include "core/recording_services.h"
#include "core/records.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "design/library.h"
#include "simulation/evaluation.h"
#include "simulation/evaluator_dispatch.h"
#include "tests/common/design_start.h"
#include "tests/common/fresh_state.h"

namespace kel::testing {

// One input of a placed object: a signal value, or open (no signal).
struct InputValue {
  std::optional<std::string> value;
  InputValue(const char* v) : value(std::string(v)) {}  // NOLINT: a table reads best bare
  InputValue(std::string v) : value(std::move(v)) {}    // NOLINT
  InputValue(std::nullopt_t) {}                         // NOLINT
};
inline const std::nullopt_t kOpen = std::nullopt;

class SimulationTest : public FreshState {
 protected:
  static void SetUpTestSuite() { kel::testing::buildLibraryForTests(); }
  static void TearDownTestSuite() { resetRecordTables(); }

  void SetUp() override {
    FreshState::SetUp();
    ASSERT_TRUE(kel::testing::insertMainModule());
  }

  // Width of connector k of a type for an object with `expandConn`.
  static std::int16_t connWidth(std::int16_t typeCode, std::int32_t k, std::int16_t expandConn) {
    const ConnexionRecord& c = T_Connexion[T_TypeObj[typeCode].ID_T_Connexion_od + k - 1];
    return (c.Tip == 1 && expandConn > 0) ? expandConn : c.SirSig;
  }

  // The stored outputs a placed object starts with: one "X" (combinational) or "0" (sequential)
  // per hexadecimal digit of its outputs.
  static std::string freshOutputs(std::int16_t typeCode, std::int16_t expandConn) {
    const TypeObjRecord& type = T_TypeObj[typeCode];
    const char fill = type.Klasa == "S" ? '0' : 'X';
    std::string out;
    for (std::int32_t k = type.nIn + 1; k <= type.nIn + type.nOut; ++k)
      out.append(static_cast<std::size_t>(hexDigitsOfWidth(connWidth(typeCode, k, expandConn))),
                 fill);
    return out;
  }

  // A signal holding `value`; returns its index.
  static std::int32_t addSignal(const std::string& value, std::int32_t bus = 0) {
    EXPECT_TRUE(T_Signal_Insert("S", "S", "", 1, value, -1, -1, 0, 0, bus, 0, "", 0, 0, 0, "", "",
                                "", 0, 0, 0, -1, ""));
    return T_Signal_LastIDX;
  }

  // Places an object of `typeCode` with the given inputs (fewer than the type has: the rest
  // open) and stored outputs (empty: fresh ones). Returns the object index.
  static std::int32_t placeObject(std::int16_t typeCode, const std::vector<InputValue>& inputs,
                                  std::int16_t expandConn = 0, const std::string& objNotSign = "",
                                  std::optional<std::string> stanjeOut = std::nullopt) {
    const TypeObjRecord& type = T_TypeObj[typeCode];
    const std::int32_t firstLink = Ti_ObjSig_cur + 1;
    const std::string out = stanjeOut ? *stanjeOut : freshOutputs(typeCode, expandConn);
    EXPECT_TRUE(T_Object_Insert(type.Naziv, 1, typeCode, firstLink, firstLink + type.nIn, "!#%&(",
                                out, "", 0, 32767, expandConn, "", objNotSign, -1));
    const std::int32_t objectIdx = T_Object_LastIDX;
    for (std::int32_t k = 1; k <= type.nIn + type.nOut; ++k) {
      std::int32_t signal = 0;
      if (k > type.nIn) {
        signal = addSignal("X");
      } else if (k <= static_cast<std::int32_t>(inputs.size()) && inputs[k - 1].value) {
        signal = addSignal(*inputs[k - 1].value);
      }
      EXPECT_TRUE(Ti_ObjectSignal_Insert(objectIdx, static_cast<std::int16_t>(k), signal));
    }
    return objectIdx;
  }

  // The signal on connector k of an object (0 when open).
  static std::int32_t signalOf(std::int32_t objectIdx, std::int32_t k) {
    return Ti_ObjSig[T_Object[objectIdx].ID_Ti_ObjSig_UL_od + k - 1].ID_T_Signal;
  }
  // Sets the value of the signal on input k (which must be connected).
  static void setInput(std::int32_t objectIdx, std::int32_t k, const std::string& value) {
    T_Signal[signalOf(objectIdx, k)].Stanje = value;
  }

  // The first function row of a type.
  static std::int16_t functionRowOf(std::int16_t typeCode) {
    for (std::int16_t f = 1; f <= T_Function_cur; ++f)
      if (T_Function[f].ID_T_TypeObj == typeCode) return f;
    return 0;
  }

  // Evaluates an object as the engine does: by its type's function kind.
  static void evaluate(std::int32_t objectIdx) {
    const std::int16_t typeCode = T_Object[objectIdx].ID_T_TObj;
    const std::int16_t f = functionRowOf(typeCode);
    if (T_Function[f].ID_T_TypeFun == 2) {
      Simulacija_Obrada_TipFun_DVA(typeCode, f, objectIdx);
    } else {
      Simulacija_Obrada_TipFun_IdxFunVeciOd2(typeCode, f, objectIdx);
    }
  }

  // The object's outputs split by connector width (the rule the preparation uses).
  static std::vector<std::string> outputsOf(std::int32_t objectIdx) {
    const ObjectRecord& object = T_Object[objectIdx];
    const TypeObjRecord& type = T_TypeObj[object.ID_T_TObj];
    std::vector<std::string> parts;
    std::size_t pos = 0;
    for (std::int32_t k = 1; k <= type.nOut; ++k) {
      const std::int32_t w = connWidth(object.ID_T_TObj, type.nIn + k, object.ExpandConn);
      std::size_t take = object.Stanje_Out.size() - std::min(pos, object.Stanje_Out.size());
      if (k < type.nOut && take > 0) {
        const char first = object.Stanje_Out[pos];
        take = std::min<std::size_t>(
            take, (first == 'X' || first == 'Z') ? 1 : static_cast<std::size_t>((w + 3) / 4));
      }
      parts.push_back(object.Stanje_Out.substr(std::min(pos, object.Stanje_Out.size()), take));
      pos += take;
    }
    return parts;
  }

  // The type code of a built-in type by its declaration name, such as "AND2/1"; 0 when none.
  static std::int16_t typeNamed(const std::string& name) {
    for (std::int16_t t = 1; t <= T_TypeObj_cur; ++t)
      if (T_TypeObj[t].VEntry != 0 && T_TypeObj[t].Naziv == name) return t;
    return 0;
  }

  RecordingServices services;
};

}  // namespace kel::testing
