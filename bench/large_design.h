// A large design for the benchmarks, built through the table primitives: 20 000 two-input gates
// (60 000 connector links and their placements), 40 000 signals and 60 000 lines across 50
// modules on one clock. Gate g drives signal g from its output (connector 3), each gate's first
// input reads a random signal, and every line lies on a random module's screen.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "core/records.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"

namespace kel::bench {

inline constexpr int kLargeModules = 50;
inline constexpr int kLargeObjects = 20000;
inline constexpr int kLargeSignals = 40000;
inline constexpr int kLargeLines = 60000;

struct LargeDesignShape {
  std::int16_t gate = 0;   // the gates' type code
  std::string namePrefix;  // gate o is named namePrefix + o
  std::string state;       // the gates' stored state text
  std::int16_t width = 0;  // placement size
  std::int16_t height = 0;
  bool firstOnModuleOne = false;  // gate 1 on module 1, and the first three lines on signal 1
  bool clones = false;            // about one signal in ten above 100 a clone of an earlier one
};

// Fills the design tables (the caller resets them and builds the library first).
inline void fillLargeDesign(const LargeDesignShape& shape) {
  std::mt19937 rng(2011);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)) + 1; };
  T_SysClock_cur = 1;
  T_SysClock[1].SysClock = 1;
  T_SysClock[1].VEntry = -1;
  T_Clock_Insert(1, "Main Clock", 1);
  for (int m = 1; m <= kLargeModules; ++m) {
    const auto parent = static_cast<std::int16_t>(m == 1 ? 0 : pick(m - 1));
    T_Module_Insert("M" + std::to_string(m), parent, 1, 0, 0, "", 0, 100, "");
    T_Screen_Insert("M" + std::to_string(m) + " Form", parent, static_cast<std::int16_t>(m), 1, 0,
                    0, 0, 0);
  }
  for (int o = 1; o <= kLargeObjects; ++o) {
    const auto module =
        static_cast<std::int16_t>(o == 1 && shape.firstOnModuleOne ? 1 : pick(kLargeModules));
    const std::int32_t first = Ti_ObjSig_cur + 1;
    T_Object_Insert(shape.namePrefix + std::to_string(o), module, shape.gate, first, first + 2, "",
                    shape.state, "", 0, 1, 0, "", "", -1);
    for (std::int16_t c = 1; c <= 3; ++c) Ti_ObjectSignal_Insert(o, c, 0);
    Ti_ScrObj_Insert(module, o, shape.width, shape.height, 500, 500, 0, 0);
  }
  for (int s = 1; s <= kLargeSignals; ++s) {
    const std::int32_t driver = s <= kLargeObjects ? s : -1;
    T_Signal_Insert("S" + std::to_string(s), "S" + std::to_string(s), "", 1, "0", driver,
                    static_cast<std::int16_t>(driver > 0 ? 3 : -1), 0, 1, 0, 0, "", 0, 0, 0, "", "",
                    "", 0, 0, 0, -1, "");
    if (driver > 0) Ti_ObjSig[3 * s].ID_T_Signal = s;
    if (shape.clones && s > 100 && pick(10) == 1) T_Signal[s].locCloneSig = pick(s - 1);
  }
  for (int o = 1; o <= kLargeObjects; ++o) Ti_ObjSig[3 * o - 2].ID_T_Signal = pick(kLargeSignals);
  for (int l = 1; l <= kLargeLines; ++l) {
    const std::int32_t signal = shape.firstOnModuleOne && l <= 3 ? 1 : pick(kLargeSignals);
    const std::int32_t object = signal <= kLargeObjects ? signal : 0;
    T_Line_Insert(object > 0 ? "O" : "V", "V", object, 0, object > 0 ? 3 : 1, 1, signal, 0, 0, 0,
                  "1000,1000,500,,", ",,0,", static_cast<std::int16_t>(pick(kLargeModules)), 0);
  }
}

}  // namespace kel::bench
