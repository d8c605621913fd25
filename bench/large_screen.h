// A large screen for the drawing benchmarks, built in the records of the main module's screen:
// 3891 objects (as many as placements may put on one screen, every fourth with a negated output)
// and about 11 400 segments: 5000 signals of 2-segment lines, a third of them with a branch line
// starting on the trunk (a junction dot), 1000 state labels and 100 free labels.
#pragma once

#include <cstdint>
#include <string>

#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "core/type_codes.h"
#include "design/object_insert.h"
#include "render/component_pictures.h"
#include "render/render_values.h"
#include "tests/common/design_start.h"

namespace kel::bench {

inline constexpr int kObjects = 3891;
inline constexpr int kSignals = 5000;
inline constexpr std::int16_t kAnd2 = 106;

// A fresh design whose main screen holds `count` one-bit signals, each a short horizontal line in
// a grid of 50 columns: the background of the line-moving benchmarks.
inline void startWithPlainLines(int count) {
  testing::buildLibraryForTests();
  testing::insertMainModule();
  setRenderDefaults();
  registerComponentPictures();
  for (int s = 0; s < count; ++s) {
    T_Signal_Insert("S" + std::to_string(s), "", "", 1, "0", -1, -1, 0, 0, 0, 0, "", 0, 0, 0, "",
                    "", "", 0, 0, 0, -1, "");
    const std::int32_t x = 700 + (s % 50) * 600, y = 700 + (s / 50) * 210;
    T_Line_Insert("V", "V", 0, 0, 0, 0, T_Signal_LastIDX, 0, 0, 0,
                  std::to_string(x) + "," + std::to_string(y) + ",300,,,100,", ",,6,,,6,", 1, 0);
  }
}

// Fills the shown screen (Screen_ID_show, of module Module_ID_show) with the objects, lines and
// labels above.
inline void fillLargeScreen() {
  const std::int16_t screen = Screen_ID_show;
  for (int i = 0; i < kObjects; ++i) {
    BazaPodataka_Object_Insert(kAnd2);
    const std::int32_t object = T_Object_LastIDX;
    if (i % 4 == 0) T_Object[object].ObjNotSign = "001";
    ScrObjRecord& placement = Ti_ScrObj[Ti_ScrObj_LastIDX];
    placement.Left = 600 + (i % 64) * 470;
    placement.Top = 600 + (i / 64) * 330;
    placement.Height = VelicineSlika[kAnd2][1];
    placement.Width = VelicineSlika[kAnd2][2];
    placement.ImageIDX = static_cast<std::int16_t>(i + 1);
  }
  int segments = 0;
  for (int s = 0; s < kSignals; ++s) {
    const std::string value = s % 3 == 0 ? "1" : s % 3 == 1 ? "0" : "X";
    T_Signal_Insert("S" + std::to_string(s), "", "", 1, value, -1, -1, 0, 0, 0, 0, "", 0, 0, 0, "",
                    "", "", 0, 0, 0, -1, "");
    const std::int32_t signal = T_Signal_LastIDX;
    const std::int32_t x = 700 + (s % 50) * 600, y = 700 + (s / 50) * 210;
    const bool branched = s % 3 == 0 && segments + 3 <= 10000;
    T_Line_Insert("V", "V", 0, 0, 0, 0, signal, 0, 0, 0,
                  std::to_string(x) + "," + std::to_string(y) + ",300,,,100,", ",,1,,,6,", screen,
                  0);
    segments += 2;
    if (s < 1000) T_LineSS_Insert(T_Line_LastIDX, 1, s % 2, x + 100, y - 200, 1);
    if (branched) {
      T_Line_Insert("L", "V", 0, 0, 0, 0, signal, 0, 0, 0,
                    std::to_string(x + 150) + "," + std::to_string(y) + ",,60,", ",,6,", screen, 0);
      segments += 1;
    }
  }
  for (int i = 0; i < 100; ++i) {
    T_LabelGP_Insert(screen, 10, 1, 700 + i * 300, 21000, static_cast<std::int16_t>(i + 1), "Note");
  }
}

// The library and the main module with the large screen as its screen.
inline void buildLargeScreen() {
  testing::buildLibraryForTests();
  testing::insertMainModule();
  setRenderDefaults();
  registerComponentPictures();
  fillLargeScreen();
}

// The main screen with one sub-module; its module and screen 2 hold the large screen.
inline void buildSubModuleOverLargeScreen() {
  Module_ID_show = 1;
  Screen_ID_show = 1;
  testing::buildLibraryForTests();
  testing::insertMainModule();
  setRenderDefaults();
  registerComponentPictures();
  BazaPodataka_Object_Insert(kTypeSubModule);
  const std::int32_t object = T_Object_LastIDX;
  Ti_ScrObj[Ti_ScrObj_LastIDX].Height = 900;
  Ti_ScrObj[Ti_ScrObj_LastIDX].Width = 1600;
  T_Module_Insert("Large", 1, 1, 1, 1, "Large", 0, 100, "");
  T_Screen_Insert("Large Form", 1, 2, 1, 0, 0, 0, 0);
  T_Object[object].Grupa = 2;
  Tp_Image.reset();
  Module_ID_show = 2;
  Screen_ID_show = 2;
  fillLargeScreen();
  Tp_Image.reset();
  Module_ID_show = 1;
  Screen_ID_show = 1;
}

}  // namespace kel::bench
