// A shown screen for the drawing tests: the library and its pictures, the main module with its
// screen, the editor window loaded headless, and small builders of placements, signals, lines
// and labels written straight into the records.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "editor/frm_ge.h"
#include "platform/headless.h"
#include "render/component_pictures.h"
#include "render/render_values.h"
#include "render/screen_restore.h"
#include "tests/common/design_start.h"
#include "tests/common/fresh_state.h"

namespace kel::testing {

class ShownScreen : public FreshState {
 protected:
  static void SetUpTestSuite() { buildLibraryForTests(); }
  void SetUp() override {
    FreshState::SetUp();
    ASSERT_TRUE(insertMainModule());
    setRenderDefaults();
    registerComponentPictures();
    window = &frmGE.get();
  }
  void TearDown() override {
    resetRenderValues();
    FreshState::TearDown();
  }

  // A signal of `bits` bits with value `value`, driven by `driver` (0: none).
  std::int32_t signal(const std::string& name, std::int16_t bits, const std::string& value,
                      std::int32_t driver = -1) {
    EXPECT_TRUE(T_Signal_Insert(name, name, "", bits, value, driver, driver > 0 ? 1 : -1, 0, 0, 0,
                                0, "", 0, 0, 0, "", "", "", 0, 0, 0, -1, ""));
    return T_Signal_LastIDX;
  }
  // A line of `signal` on `screen` with its path and label placements.
  std::int32_t line(std::int32_t signal, const std::string& path, const std::string& labels,
                    const std::string& from = "V", const std::string& to = "V",
                    std::int16_t screen = 1) {
    EXPECT_TRUE(T_Line_Insert(from, to, 0, 0, 0, 0, signal, 0, 0, 0, path, labels, screen, 0));
    return T_Line_LastIDX;
  }
  // An object of type code `type` placed on `screen` at picture slot `slot`.
  std::int32_t object(std::int16_t type, std::int16_t slot, std::int32_t left, std::int32_t top,
                      const std::string& notSign = "", std::int16_t module = 1,
                      std::int16_t screen = 1) {
    EXPECT_TRUE(T_Object_Insert("O", module, type, 0, 0, "", "", "", 0, 0, 0, "", notSign, -1));
    const std::int32_t o = T_Object_LastIDX;
    EXPECT_TRUE(Ti_ScrObj_Insert(screen, o, VelicineSlika[type][1], VelicineSlika[type][2], top,
                                 left, 0, slot));
    return o;
  }
  void restore() { Restauracija_seme(Screen_ID_show); }

  platform::HeadlessScope headless;
  FrmGE* window = nullptr;
};

}  // namespace kel::testing
