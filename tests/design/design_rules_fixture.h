// A fixture for the tests of the deletion rules: a new project (library built once per suite;
// per test empty tables, the main clock, module 1 and screen 1 shown), a recording platform
// service, and builders that put objects, signals, lines, sub-modules and memories into the
// tables as the placement and signal-creation commands would. The canvas hooks record every
// control they are asked to unload.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/editor_window_values.h"
#include "core/main_window_values.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/recording_services.h"
#include "core/records.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/window_services.h"
#include "design/library.h"
#include "design/line_delete.h"
#include "design/object_delete.h"
#include "design/object_insert.h"
#include "design/signal_delete.h"
#include "simulation/evaluation.h"
#include "tests/common/design_start.h"
#include "tests/common/fresh_state.h"

namespace kel::testing {

class DesignRulesTest : public FreshState {
 protected:
  static void SetUpTestSuite() { kel::testing::buildLibraryForTests(); }
  static void TearDownTestSuite() { resetRecordTables(); }

  void SetUp() override {
    FreshState::SetUp();
    ASSERT_TRUE(kel::testing::insertMainModule());
    windowServices().canvas.unloadControl = [this](const std::string& array, std::int32_t index) {
      unloaded.emplace_back(array, index);
    };
    windowServices().canvas.lineConnMax = [] { return static_cast<std::int32_t>(Tp_LineScr.cur); };
  }

  // A placed object: its record, placement and picture slot.
  struct Placed {
    std::int32_t object = 0;
    std::int32_t placement = 0;
    std::int32_t picture = 0;
  };

  // Places a component by its palette name on the shown screen.
  static Placed place(const std::string& paletteName) {
    BazaPodataka_Object_Insert(fn_BazaPodataka_Object_Insert_TipObjekta(paletteName));
    EXPECT_EQ(globObjectInsertOK, -1) << paletteName;
    return {T_Object_LastIDX, Ti_ScrObj_LastIDX, Tp_Image_LastIDX};
  }

  // Places a sub-module with its own module and screen inside the shown ones, as the placement
  // command does; a Port Module gets "1" as its kind mark.
  static Placed placeSubModule(bool portModule, const std::string& name = "Sub") {
    const Placed placed = place("Sp-SubModule");
    EXPECT_TRUE(T_Module_Insert(name, Module_ID_show, 1, 0, 0, "", 0, 100, ""));
    const std::int32_t module = T_Module_LastIDX;
    EXPECT_TRUE(T_Screen_Insert(name + " Form", Screen_ID_show, static_cast<std::int16_t>(module),
                                static_cast<std::int16_t>(T_Screen[Screen_ID_show].Nivo + 1), 0, 0,
                                0, 0));
    T_Object[placed.object].Grupa = static_cast<std::int16_t>(T_Screen_LastIDX);
    if (portModule) T_Object[placed.object].Stanje_Out_ps = "1";
    return placed;
  }

  // The module and screen of a placed sub-module.
  static std::int32_t moduleOf(const Placed& subModule) {
    return T_Screen[T_Object[subModule.object].Grupa].ID_T_Module;
  }
  static std::int32_t screenOf(const Placed& subModule) { return T_Object[subModule.object].Grupa; }

  // Runs `body` with the given module and screen shown, then shows the old ones again; what was
  // placed or drawn there is not on the old screen, so its picture slots and segment rows go.
  template <class F>
  static void inside(const Placed& subModule, F&& body) {
    const std::int16_t keptModule = Module_ID_show;
    const std::int16_t keptScreen = Screen_ID_show;
    Module_ID_show = static_cast<std::int16_t>(moduleOf(subModule));
    Screen_ID_show = static_cast<std::int16_t>(screenOf(subModule));
    body();
    for (std::int32_t slot = 1; slot <= Tp_Image_cur; ++slot)
      if (Tp_Image[slot].VEntry != 0 && Ti_ScrObj[Tp_Image[slot].ScrObj].ID_T_Scr != keptScreen)
        Tp_Image_Delete(slot);
    for (std::int32_t row = 1; row <= Tp_LineScr.cur; ++row)
      if (Tp_LineScr[row].VEntry != 0 && T_Line[Tp_LineScr[row].Line].ID_T_Scr != keptScreen)
        Tp_LineScreen_Delete(row);
    Module_ID_show = keptModule;
    Screen_ID_show = keptScreen;
  }

  // The link row of connector k (from 1, inputs first) of an object.
  static ObjSigRecord& link(std::int32_t object, std::int32_t k) {
    return Ti_ObjSig[T_Object[object].ID_Ti_ObjSig_UL_od + k - 1];
  }
  static std::int32_t outputConnector(std::int32_t object, std::int32_t n) {
    return T_TypeObj[T_Object[object].ID_T_TObj].nIn + n;
  }

  // A signal record; returns its index.
  static std::int32_t newSignal(const std::string& name, std::int32_t driver = -1,
                                std::int16_t driverConn = -1, std::int32_t kind = 0,
                                std::int32_t portTip = 0) {
    EXPECT_TRUE(T_Signal_Insert(name, name, "", 1, "X", driver, driverConn, 0, 0, kind, portTip, "",
                                0, 0, 0, "", "", "", 0, 0, 0, -1, ""));
    return T_Signal_LastIDX;
  }

  // A line record on `screen` with one segment row when the screen is the shown one; returns
  // the line index.
  static std::int32_t newLine(std::int32_t signal, const std::string& tipOd, std::int32_t olvOd,
                              std::int32_t pozOd, const std::string& tipDo, std::int32_t olvDo,
                              std::int32_t pozDo, std::int32_t screen = 0,
                              std::int32_t connBus = 0) {
    if (screen == 0) screen = Screen_ID_show;
    EXPECT_TRUE(T_Line_Insert(tipOd, tipDo, olvOd, olvDo, pozOd, pozDo, signal, 0, 0, 0,
                              "1000,1000,500,,", "", static_cast<std::int16_t>(screen), connBus));
    const std::int32_t line = T_Line_LastIDX;
    if (screen == Screen_ID_show) {
      EXPECT_TRUE(Tp_LineScreen_Insert(line, 0, 0, 0, 0, 1000, 1000, 1500, 1000, 0, 0, 0, 0));
      Tp_LineScr[Tp_LineScr_LastIDX].IdxLineConn = static_cast<std::int16_t>(Tp_LineScr_LastIDX);
    }
    return line;
  }

  // Connects output n (from 1) of `from` to input connector k of `to` with a new signal and one
  // line, as signal creation does; returns the signal.
  static std::int32_t connect(std::int32_t from, std::int32_t n, std::int32_t to, std::int32_t k,
                              const std::string& name = "sig") {
    const std::int32_t conn = outputConnector(from, n);
    const std::int32_t signal = newSignal(name, from, static_cast<std::int16_t>(conn));
    link(from, conn).ID_T_Signal = signal;
    if (to > 0) link(to, k).ID_T_Signal = signal;
    newLine(signal, "O", from, conn, to > 0 ? "O" : "V", to, to > 0 ? k : 1,
            T_Object[from].ID_T_Module == Module_ID_show ? 0 : firstScreenOf(T_Object[from]));
    return signal;
  }

  static std::int32_t firstScreenOf(const ObjectRecord& object) {
    for (std::int32_t s = 1; s <= T_Screen_cur; ++s)
      if (T_Screen[s].VEntry != 0 && T_Screen[s].ID_T_Module == object.ID_T_Module) return s;
    return 0;
  }

  // The canvas controls unloaded so far named `array`.
  std::vector<std::int32_t> unloadedOf(const std::string& array) const {
    std::vector<std::int32_t> out;
    for (const auto& [name, index] : unloaded)
      if (name == array) out.push_back(index);
    return out;
  }

  // A message text as a log holds it: every line after the first indented.
  static std::string logged(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
      out += text[i];
      if (text[i] == '\n' && i > 0 && text[i - 1] == '\r') out += "      ";
    }
    return out;
  }

  // Deletes the object of a picture slot.
  static void deleteObject(const Placed& placed, std::int16_t mode = -1, std::int16_t silent = 0) {
    std::int16_t selection = 0;
    BazaPodataka_Object_Delete(placed.picture, silent, mode, selection);
  }

  RecordingServices services;
  std::vector<std::pair<std::string, std::int32_t>> unloaded;
};

}  // namespace kel::testing
