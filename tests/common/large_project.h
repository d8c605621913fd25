// Large designs built through the record primitives, for the tests and benchmarks of large files:
// screens filled with gates and lines (fillScreen), sub-modules of the main module
// (addSubModule), and the benchmarks' largest sample, a design the program can show
// (buildLargestSample). The caller starts from a new project (module and screen 1).
#pragma once

#include <cstdint>
#include <string>

#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/type_codes.h"

namespace kel::testing {

inline constexpr std::int16_t kLargeGateType = 106;  // K-AND2

// What fillScreen puts on one screen of one module.
struct ScreenFill {
  std::int16_t screen = 1;
  std::int16_t module = 1;
  int gates = 0;            // each with a picture on the screen (slots 1, 2, ... after `firstSlot`)
  int chain = 0;            // gates in one chain, a new chain starting after each (0: one chain)
  int lines = 0;            // each on a signal of the fill
  int segmentsPerLine = 1;  // alternately 300 twips right and 150 down
  int stateLabelEvery = 0;  // one state label on every such line (0: none)
  const char* lineEnds = "V";  // the kind of both ends of every line ("L": on another line)
  std::int16_t firstSlot = 1;
};

// A path of `segments` segments from (x, y).
inline std::string zigzagPath(std::int32_t x, std::int32_t y, int segments) {
  std::string path = std::to_string(x) + "," + std::to_string(y) + ",";
  for (int s = 0; s < segments; ++s) path += s % 2 == 0 ? "300,," : ",150,";
  return path;
}

// Two signals and a gate per gate of the fill: the gate reads its own undriven input signal and
// the previous gate's output (the first gate of a chain its own input twice), and drives the
// other signal; then the lines, on those signals in turn. A picture slot beyond one screen's 4096
// is written as 0 (no slot of its own).
inline void fillScreen(const ScreenFill& fill) {
  const std::int32_t firstSignal = T_Signal_cur + 1;
  for (int g = 0; g < fill.gates; ++g) {
    const std::string number = std::to_string(T_Object_cur + 1);
    T_Signal_Insert("in" + number, "in" + number, "", 1, "0", -1, -1, 0, 0, 0, 0, "", 0, 0, 0, "",
                    "", "", 0, 0, 0, -1, "");
    const std::int32_t input = T_Signal_LastIDX;
    const std::int32_t firstLink = Ti_ObjSig_cur + 1;
    T_Object_Insert("AND" + number, fill.module, kLargeGateType, firstLink, firstLink + 2, "01",
                    "0", "X", 0, 1, 0, "", "000", -1);
    const std::int32_t gate = T_Object_LastIDX;
    T_Signal_Insert("y" + number, "y" + number, "", 1, "0", gate, 3, 0, 1, 0, 0, "", 0, 0, 0, "",
                    "", "", 0, 0, 0, -1, "");
    const std::int32_t output = T_Signal_LastIDX;
    Ti_ObjectSignal_Insert(gate, 1, input);
    const bool chained = g > 0 && (fill.chain == 0 || g % fill.chain != 0);
    Ti_ObjectSignal_Insert(gate, 2, chained ? output - 2 : input);
    Ti_ObjectSignal_Insert(gate, 3, output);
    const int slot = fill.firstSlot + g;
    Ti_ScrObj_Insert(fill.screen, gate, 420, 435, 600 + (g / 64) % 64 * 330, 600 + g % 64 * 470, 0,
                     static_cast<std::int16_t>(slot <= 4096 ? slot : 0));
  }
  const std::int32_t signals = T_Signal_cur - firstSignal + 1;
  for (int l = 0; l < fill.lines; ++l) {
    const std::int32_t signal = signals > 0 ? firstSignal + l % signals : -1;
    T_Line_Insert(fill.lineEnds, fill.lineEnds, 0, 0, 0, 0, signal, 0, 0, 0,
                  zigzagPath(700 + l % 50 * 600, 700 + l / 50 % 100 * 210, fill.segmentsPerLine),
                  "", fill.screen, 0);
    if (fill.stateLabelEvery > 0 && (l + 1) % fill.stateLabelEvery == 0) {
      T_LineSS_Insert(T_Line_LastIDX, 0, 0, 50, 60, 1);
    }
  }
}

// A sub-module of the main module without ports, with a module and a screen of its own (of the
// same number, which it returns), its picture in slot `slot` of the main screen.
inline std::int16_t addSubModule(const std::string& name, std::int16_t slot) {
  T_Module_Insert(name, 1, 1, 1, 1, name, 0, 100, "");
  const std::int16_t module = T_Module_LastIDX;
  T_Screen_Insert(name + " Form", 1, module, 1, 0, 0, 0, 0);
  T_Object_Insert(name, 1, kTypeSubModule, 0, 0, "", "", "", module, -1, 0, "", "", -1);
  Ti_ScrObj_Insert(1, T_Object_LastIDX, 585, 1400, 600 + (slot - 1) / 5 * 900,
                   600 + (slot - 1) % 5 * 1800, 0, slot);
  return module;
}

// The benchmarks' largest sample: 20 sub-modules of the main module, each with 1000 gates in two
// chains of 500 (2000 signals) and 3000 lines of three segments on its screen, a state label on
// every hundredth line, and an unplaced 16-bit memory in the main module: 20 021 objects, 40 000
// signals and 60 000 lines, every screen within what one screen can show. Its chains stay within
// the preparation's pass limit, so that it simulates.
inline constexpr int kLargestSubModules = 20;
inline void buildLargestSample() {
  for (int m = 1; m <= kLargestSubModules; ++m) {
    const std::int16_t module =
        addSubModule("Part " + std::to_string(m), static_cast<std::int16_t>(m));
    fillScreen({.screen = module,
                .module = module,
                .gates = 1000,
                .chain = 500,
                .lines = 3000,
                .segmentsPerLine = 3,
                .stateLabelEvery = 100});
  }
  const std::int32_t memoryLinks = Ti_ObjSig_cur + 1;
  T_Object_Insert("MEM", 1, 7, memoryLinks, memoryLinks + 6, "", "0000", "", 0, 0, 16, "", "", -1);
  const std::int32_t memory = T_Object_LastIDX;
  for (std::int16_t k = 1; k <= 7; ++k) Ti_ObjectSignal_Insert(memory, k, 0);
  T_SpMemory_Insert(16, 16, std::to_string(memory), 0, "", "");
  T_SpMemory[1].SpMemoryConteiner.TekuceStanje[7] = std::string(128, 'A');
}

}  // namespace kel::testing
