// A fixture for the deletion-rule tests: the component library is built once per suite; every test
// starts from a new project (main clock, module 1 and its screen 1 shown), empty work tables, the
// options at their start state, and the headless backend (message boxes scripted, the program's
// end thrown). Helpers put signals, lines, segments of the shown screen and objects straight into
// the tables, and record which canvas controls the rules unload.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/records.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/window_services.h"
#include "design/library.h"
#include "design/line_delete.h"
#include "design/signal_delete.h"
#include "platform/headless.h"
#include "simulation/bus_links.h"
#include "tests/common/design_start.h"
#include "tests/common/fresh_state.h"

namespace kel::testing {

class DeletionTest : public FreshState {
 protected:
  static void SetUpTestSuite() { kel::testing::buildLibraryForTests(); }
  static void TearDownTestSuite() { resetRecordTables(); }

  void SetUp() override {
    FreshState::SetUp();
    ASSERT_TRUE(kel::testing::insertMainModule());
    windowServices().canvas.unloadControl = [this](const std::string& array, std::int32_t index) {
      unloaded.emplace_back(array, index);
    };
  }

  // A signal; tip: 0 plain, -1 BUS, b > 0 a member of BUS b.
  static std::int32_t addSignal(const std::string& name, std::int32_t tip = 0) {
    EXPECT_TRUE(T_Signal_Insert(name, name, "", 1, "0", -1, -1, 0, 0, tip, 0, "", 0, 0, 0, "", "",
                                "", 0, 0, 0, -1, ""));
    return T_Signal_LastIDX;
  }
  // An implicit clone of `master` not bound to a link line.
  static std::int32_t addImplicitClone(const std::string& name, std::int32_t master) {
    const std::int32_t s = addSignal(name);
    T_Signal[s].locCloneSig = master;
    T_Signal[s].ImplicitClone = "I";
    T_Signal[s].LinkLineIDX = -1;
    return s;
  }

  struct End {
    std::string tip = "V";
    std::int32_t ref = 0;
    std::int32_t pos = 1;
  };
  static End atObject(std::int32_t object, std::int32_t connector) {
    return End{"O", object, connector};
  }
  static End onLine(std::int32_t line) { return End{"L", line, 1}; }
  static End freeEnd() { return End{}; }

  // A line of `signal` on `screen`; connBus: the connected signal of a BUS connection line.
  static std::int32_t addLine(std::int32_t signal, End from, End to, std::int32_t connBus = 0,
                              std::int16_t screen = 1) {
    EXPECT_TRUE(T_Line_Insert(from.tip, to.tip, from.ref, to.ref, from.pos, to.pos, signal, 0, 0, 0,
                              "", "", screen, connBus));
    return T_Line_LastIDX;
  }
  // A segment row of the shown screen drawing `line`; its control index is its row index.
  static std::int32_t addSegment(std::int32_t line, std::int16_t sc1 = 0, std::int16_t sc2 = 0,
                                 std::int16_t scl1 = 0, std::int16_t scl2 = 0) {
    const std::int16_t idx = static_cast<std::int16_t>(Tp_LineScr_cur[TpLSaIDX] + 1);
    EXPECT_TRUE(Tp_LineScreen_Insert(line, sc1, sc2, scl1, scl2, 0, 0, 100, 0, idx, 0, 0, 0));
    return Tp_LineScr_LastIDX;
  }

  // An object of a built-in type in module 1 with all connectors open; returns its index.
  static std::int32_t placeObject(std::int16_t typeCode, const std::string& outPs = "") {
    const TypeObjRecord& type = T_TypeObj[typeCode];
    const bool sub = typeCode == 1;
    const std::int32_t first = sub ? 0 : Ti_ObjSig_cur + 1;
    EXPECT_TRUE(T_Object_Insert(type.Naziv, 1, typeCode, first, sub ? 0 : first + type.nIn, "", "",
                                outPs, 0, 32767, 0, "", "", -1));
    const std::int32_t object = T_Object_LastIDX;
    if (!sub) {
      for (std::int32_t k = 1; k <= type.nIn + type.nOut; ++k)
        EXPECT_TRUE(Ti_ObjectSignal_Insert(object, static_cast<std::int16_t>(k), 0));
    }
    return object;
  }
  static std::int32_t& linkOf(std::int32_t object, std::int32_t connector) {
    return Ti_ObjSig[T_Object[object].ID_Ti_ObjSig_UL_od + connector - 1].ID_T_Signal;
  }

  static bool signalLive(std::int32_t s) { return T_Signal.isLive(s); }
  static bool lineLive(std::int32_t l) { return T_Line.isLive(l); }
  bool wasUnloaded(const std::string& array, std::int32_t index) const {
    for (const auto& u : unloaded)
      if (u.first == array && u.second == index) return true;
    return false;
  }

  platform::HeadlessScope backend;
  std::vector<std::pair<std::string, std::int32_t>> unloaded;
  static constexpr std::int16_t kAnd2 = 106;
};

}  // namespace kel::testing
