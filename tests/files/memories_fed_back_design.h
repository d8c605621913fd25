// A design with memories written and read back through adders, built with the program's own
// operations (object insertion, the width command for the narrow lanes, the memory writes the
// content dialogs use, signal records linked to the connectors as the circuit builder does) and
// saved by the project writer as tests/data/memories_fed_back.tln. A 3-bit counter of T
// flip-flops, widened to 16 bits with zeros through a part-clone, addresses a 16-bit memory and
// narrow lanes: two 8-bit lanes sharing a record, two 4-bit lanes sharing one (two lanes left
// free), a 2-bit lane (seven lanes free) and two 1-bit lanes. Each memory's DATAout goes through
// an adder of its width back into its DATAin, so every write stores what was read plus a step;
// each write enable is one of the counter's bits. The 4-bit lanes add the low nibble of the 16-bit
// memory's output (a clone), and one 8-bit lane is addressed by that output. A trigger, the
// trigger clocks, the signal-graph lists, a second clock and a label fill the file's remaining
// sections.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "design/object_width.h"
#include "tests/simulation/circuit_builder.h"

namespace kel::testing {

inline constexpr char kMemoriesFedBackDesign[] = "memories_fed_back";

// Some words of the memory's width in both content states, at the addresses the counter reaches
// and at two far addresses (rows of other content lines).
inline void fillMemory(std::int32_t memory, std::int32_t seed) {
  Taster_SET_globSpMemoryIDX(memory);
  const std::int16_t width = circuit::connectorWidth(memory, 6);
  for (const std::int32_t address : {0, 1, 2, 3, 4, 5, 6, 7, 1300, 65535}) {
    std::string word;
    numberToHex(static_cast<std::uint32_t>(address * 0x9E37 + seed * 0x1234) & ((1u << width) - 1u),
                width, word);
    for (const char* state : {kStateCurrent, kStateInitial})
      SpMemoryWrite(fn_Math_DecToHex4_OnlyForMemory(address), word, state);
  }
}

// Builds the design into the shown module of a new project and prepares it.
inline void buildMemoriesFedBack() {
  using circuit::connect;
  using circuit::drive;
  using circuit::freeSignal;
  using circuit::place;
  T_Clock_Insert(3, "Slow Clock", 1);
  const std::vector<std::int32_t> q = circuit::buildTFlipFlopCounter(3, false);
  const std::int32_t zero = freeSignal("0", 1, false, "Zero");
  const std::int32_t one = freeSignal("1", 1, false, "One");
  std::vector<std::int32_t> bits(13, zero);
  bits.insert(bits.end(), {q[2], q[1], q[0]});
  const std::int32_t address = circuit::partCloneOf(bits, "Address");

  struct Lane {
    std::int16_t width;
    std::size_t writeBit;  // the counter bit whose 0 writes
  };
  const Lane lanes[] = {{16, 0}, {8, 1}, {8, 0}, {4, 2}, {4, 0}, {2, 1}, {1, 0}, {1, 2}};
  std::int32_t wordOut = 0;
  std::int32_t lowNibble = 0;
  std::int32_t seed = 0;
  for (const Lane& lane : lanes) {
    const std::int32_t memory = place("Sp-Memory");
    if (lane.width < 16) Taster_frmDialog_Object_ChangeExpandValue(memory, lane.width);
    fillMemory(memory, ++seed);
    connect(memory, 1, one);
    connect(memory, 2, one);
    connect(memory, 3, zero);
    connect(memory, 4, q[lane.writeBit]);
    // The second 8-bit lane reads and writes where the 16-bit memory's output points.
    connect(memory, 5, lane.width == 8 && lane.writeBit == 0 ? wordOut : address);
    const std::string name = "M" + std::to_string(lane.width) + "_" + std::to_string(seed);
    const std::int32_t out = drive(memory, 7, 0, name);
    const std::int32_t adder = place("ADD", lane.width == 16 ? 0 : lane.width, "1");
    connect(adder, 2, out);
    std::int32_t step = 0;
    if (lane.width == 4) {
      step = lowNibble;
    } else {
      std::string value;
      numberToHex(static_cast<std::uint32_t>(seed * 3) & ((1u << lane.width) - 1u), lane.width,
                  value);
      step = freeSignal(value, lane.width, false, "Step" + std::to_string(seed));
    }
    connect(adder, 3, step);
    connect(memory, 6, drive(adder, 5, 0, "Sum" + std::to_string(seed)));
    if (lane.width == 16) {
      wordOut = out;
      T_Signal_Insert("Low", "Low", "", 4, "X", -1, -1, 0, 0, 0, 0, "", wordOut, 4, 1, "", "", "",
                      0, 0, 0, -1, "");
      lowNibble = T_Signal_LastIDX;
    }
  }
  // A trigger that the design never fires on its own, and the lists of the signal graph.
  T_Trigg_Insert(wordOut, 81, "", "FFFF");
  T_TriggClk_Insert(1);
  T_TriggClk_Insert(2);
  T_SigGraph_Sig_cur = 0;
  for (const std::int32_t s : {q[0], address, wordOut, lowNibble})
    T_SigGraph_SigIDX[++T_SigGraph_Sig_cur] = s;
  T_SigGraph_Clock_cur = 2;
  T_SigGraph_ClockIDX[1] = 1;
  T_SigGraph_ClockIDX[2] = 2;
  T_LabelGP_Insert(1, 9.75, 1, 400, 300, 1, "Memories fed back");
}

}  // namespace kel::testing
