// Golden traces of the clock tick: designs built through the object insertion (the end-to-end
// counter, BUS and memory; the benchmark circuits in small sizes; two clock domains; seeded random
// designs with gates of every kind, flip-flops, counters, registers, tri-state drivers on buses,
// clones, part-clones, X and Z inputs) are prepared and run in passes of varying length, then
// reset to time 0 and run again. After every pass the trace notes every signal's and object's
// state texts that changed, and at the end the rows of the signal-graph ring. The traces in
// tests/data/golden/ were recorded from the engine and are compared line by line, so any change
// of a value the editor, the save, the properties or the triggers see shows up here with its tick.
//
// The same designs and many more random ones (some crowded with tri-state drivers) also run with
// the change-driven tick switched off and on, and both traces must be equal.
//
// KEL_WRITE_GOLDEN=1 in the environment writes the traces, from the full tick, instead of
// comparing (after a change whose new values have been checked otherwise).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/tables_work.h"
#include "core/type_codes.h"
#include "design/library.h"
#include "design/object_width.h"
#include "simulation/history_ring.h"
#include "simulation/memory_content.h"
#include "simulation/memory_dump.h"
#include "simulation/packed/packed_values.h"
#include "simulation/run_control.h"
#include "simulation/state_transfer.h"
#include "simulation/tick_schedule.h"
#include "simulation/triggers.h"
#include "tests/simulation/tick_fixture.h"
#include "tests/simulation/value_widths.h"

namespace kel::testing {
namespace {

using circuit::connect;
using circuit::drive;
using circuit::freeSignal;
using circuit::place;
using circuit::placeType;
using circuit::startFlipFlop;

// ---- designs --------------------------------------------------------------------------------

// The end-to-end design: a counter of T flip-flops, a BUS with two tri-state drivers and a reader,
// a memory addressed by a counting register.
void counterBusMemory() { circuit::counterBusMemory(); }

// Adds module 2 with its own screen and a clock of `period` and makes it the placement target.
void secondClockModule(std::int16_t period) {
  T_Clock_Insert(period, "Second Clock", 1);
  const auto clock = static_cast<std::int16_t>(T_Clock_LastIDX);
  T_Module_Insert("Sub", 1, clock, 0, 0, "", 0, 100, "");
  const auto module = static_cast<std::int16_t>(T_Module_LastIDX);
  T_Screen_Insert("Sub Form", 1, module, 2, 0, 0, 0, 0);
  Module_ID_show = module;
  Screen_ID_show = static_cast<std::int16_t>(T_Screen_LastIDX);
}

void placeInMainModule() {
  Module_ID_show = 1;
  Screen_ID_show = 1;
}

// Two clock domains (periods 2 and 3) with inter-clock readers both ways.
void twoClocks() {
  T_Clock[1].Clock = 2;
  const std::vector<std::int32_t> q = circuit::buildTFlipFlopCounter(3, false);
  secondClockModule(3);
  const std::int32_t reader = place("NOT");
  connect(reader, 1, q[1]);
  const std::int32_t slow = place("TFF");
  connect(slow, 1, drive(reader, 2));
  const std::int32_t slowQ = drive(slow, 2, 0, "slowQ");
  placeInMainModule();
  const std::int32_t mix = place("ExOR2/1");
  connect(mix, 1, slowQ);
  connect(mix, 2, q[2]);
  drive(mix, 3, 0, "mix");
}

// A signal cloning bits `from`..`to` of `master`.
std::int32_t cloneOf(std::int32_t master, std::uint8_t from, std::uint8_t to) {
  const auto width = static_cast<std::int16_t>((from > to ? from - to : to - from) + 1);
  T_Signal_Insert("C", "C", "", width, "X", -1, -1, 0, 0, 0, 0, "", master, from, to, "", "", "", 0,
                  0, 0, -1, "");
  return T_Signal_LastIDX;
}

// A part-clone of the given (source, from, to) parts, the first part most significant.
std::int32_t partCloneOfParts(const std::vector<std::array<std::int32_t, 3>>& parts) {
  std::string ids;
  std::string lines;
  std::int32_t width = 0;
  for (const auto& [source, from, to] : parts) {
    ids += (ids.empty() ? "" : ",") + std::to_string(source);
    lines += (lines.empty() ? "" : ",") + std::to_string(from) + "," + std::to_string(to);
    width += std::abs(from - to) + 1;
  }
  T_Signal_Insert("P", "P", "", static_cast<std::int16_t>(width), "X", -1, -1, 0, 0, 0, 0, "", 0, 0,
                  0, ids, lines, "", 0, 0, 0, -1, "");
  return T_Signal_LastIDX;
}

// Benchmark circuits started as their benchmark starts them (an LFSR left at 0 and a counter
// left at "X" would change nothing), wide enough that a level's run of rows is mostly evaluated
// in some ticks and mostly clean in others.
void runningAccumulators(std::int32_t n) {
  const circuit::Accumulators a = circuit::buildAccumulators(n, true);
  for (std::int32_t i = 0; i < 16; ++i) startFlipFlop(a.lfsrBits[i], ((0xACE1u >> i) & 1u) != 0);
}
void runningCounter(std::int32_t n, bool prefix) {
  for (const std::int32_t q : circuit::buildTFlipFlopCounter(n, prefix)) startFlipFlop(q, false);
}
void runningTriStateBus(std::int32_t drivers, bool countingDrivers = false) {
  for (const std::int32_t q : circuit::buildTriStateBus(drivers, countingDrivers).count)
    startFlipFlop(q, false);
}

// Two rows of eight AND enables decoded from a 3-bit counter read on `inputs` (in its bits'
// order) among open ones, with inversion circles on those (and on the output of every third, from
// the `circledFrom`th); the second row also reads on `busInput` a 1-bit BUS that is "Z" while the
// counter's top bit is 0, so that its inputs are numbers in some ticks only. Enable
// `neverMatching` (-1 none) also has a circle on its open input 8: it never matches.
struct DecoderRows {
  std::array<std::int16_t, 3> inputs;
  std::int16_t busInput;
  std::int32_t circledFrom;
  std::int32_t neverMatching;
  std::array<const char*, 2> names;  // of the enables' signals, by row
};
void decoderRows(const DecoderRows& rows) {
  const std::vector<std::int32_t> count = circuit::buildTFlipFlopCounter(3, false);
  for (const std::int32_t q : count) startFlipFlop(q, false);
  const std::int32_t bus = circuit::freeSignal("Z", 1, true, "BUS");
  const std::int32_t tri = circuit::place("Sp-TriState");
  circuit::connect(tri, 1, count[0]);
  circuit::connect(tri, 2, count[2]);
  circuit::drive(tri, 3, bus, "M");
  for (const bool readsBus : {false, true}) {
    for (std::int32_t i = 0; i < 8; ++i) {
      std::string circles(9, '0');
      for (std::int32_t b = 0; b < 3; ++b)
        if (((i >> b) & 1) == 0) circles[static_cast<std::size_t>(rows.inputs[b] - 1)] = '1';
      if (i == rows.neverMatching) circles[7] = '1';
      if (i % 3 == rows.circledFrom) circles[8] = '1';
      const std::int32_t enable = circuit::place("AND8/1", 0, circles);
      for (std::int32_t b = 0; b < 3; ++b) circuit::connect(enable, rows.inputs[b], count[b]);
      if (readsBus) circuit::connect(enable, rows.busInput, bus);
      circuit::drive(enable, 9, 0, rows.names[readsBus ? 1 : 0] + std::to_string(i));
    }
  }
}
// On the first inputs, as a decoder is usually drawn.
void runningDecoders() { decoderRows({{1, 2, 3}, 4, 0, -1, {"E", "E"}}); }
// On inputs 2, 5 and 7, the BUS on input 1: the bits read are not the inputs' order.
void spreadDecoders() { decoderRows({{2, 5, 7}, 1, 1, 5, {"S", "F"}}); }

// A row of nine enables decoded from a 3-bit counter, the last repeating the first (so that a
// count may pick two members) and one a NAND; a row of eight whose fourth inputs read the two
// members of a 1-bit BUS in turn (the same value through different signals, "X" while the two
// drivers disagree); and a row of eight in a second clock domain (period 3) reading the same
// counter, evaluated only at some of its edges.
void overlappingDecoders() {
  const std::vector<std::int32_t> count = circuit::buildTFlipFlopCounter(3, false);
  for (const std::int32_t q : count) startFlipFlop(q, false);
  const std::int32_t bus = circuit::freeSignal("Z", 1, true, "BUS");
  std::vector<std::int32_t> members;
  for (std::int32_t d = 0; d < 2; ++d) {
    const std::int32_t tri = circuit::place("Sp-TriState");
    circuit::connect(tri, 1, count[static_cast<std::size_t>(d)]);
    circuit::connect(tri, 2, count[2]);
    members.push_back(circuit::drive(tri, 3, bus, "M" + std::to_string(d)));
  }
  const auto enables = [&](const std::string& name, std::int32_t n, bool readsBus) {
    for (std::int32_t i = 0; i < n; ++i) {
      std::string circles(9, '0');
      for (std::int32_t b = 0; b < 3; ++b)
        if ((((i % 8) >> b) & 1) == 0) circles[static_cast<std::size_t>(b)] = '1';
      const std::int32_t enable = circuit::place(i == 6 ? "NAND8/1" : "AND8/1", 0, circles);
      for (std::int32_t b = 0; b < 3; ++b)
        circuit::connect(enable, static_cast<std::int16_t>(b + 1), count[b]);
      if (readsBus) circuit::connect(enable, 4, members[static_cast<std::size_t>(i % 2)]);
      circuit::drive(enable, 9, 0, name + std::to_string(i));
    }
  };
  enables("V", 9, false);
  enables("U", 8, true);
  secondClockModule(3);
  enables("W", 8, false);
  placeInMainModule();
}

// A T flip-flop from zero that toggles in every clock in which `value` is 1, so that a wrong value
// in one clock shows in the later ones.
void toggleOn(std::int32_t value) {
  const std::int32_t toggle = place("TFF");
  connect(toggle, 1, value);
  startFlipFlop(drive(toggle, 2), false);
}

// The same through an AND of `value` and `bit` (placed before the flip-flop).
void toggleWhenBoth(std::int32_t value, std::int32_t bit) {
  const std::int32_t gate = place("AND2/1");
  connect(gate, 1, value);
  connect(gate, 2, bit);
  const std::int32_t toggle = place("TFF");
  connect(toggle, 1, drive(gate, 3));
  startFlipFlop(drive(toggle, 2), false);
}

// Eight enables decoded from a 3-bit counter on their first inputs and a 1-bit BUS of two
// drivers on their fourth (through a circle on every other one), in one clock domain, so that the
// ticks after a run's first jump between marked rows: no driver is on at counts 0 and 2 ("Z"),
// both with different bits at count 5 ("X"), and the key goes from numbers through "Z" and "X"
// and back. Each enable toggles a flip-flop, so that a wrong one in one clock shows in the later
// ones.
void decoderKeysThroughUnknowns() {
  const std::vector<std::int32_t> count = circuit::buildTFlipFlopCounter(3, false);
  for (const std::int32_t q : count) startFlipFlop(q, false);
  const std::int32_t bus = freeSignal("Z", 1, true, "BUS");
  const std::size_t drivers[2][2] = {{0, 2}, {1, 0}};  // the counter bits of its data and enable
  for (std::size_t d = 0; d < 2; ++d) {
    const std::int32_t tri = place("Sp-TriState");
    connect(tri, 1, count[drivers[d][0]]);
    connect(tri, 2, count[drivers[d][1]]);
    drive(tri, 3, bus, "M" + std::to_string(d));
  }
  for (std::int32_t i = 0; i < 8; ++i) {
    std::string circles(9, '0');
    for (std::int32_t b = 0; b < 3; ++b)
      if (((i >> b) & 1) == 0) circles[static_cast<std::size_t>(b)] = '1';
    if (i % 2 == 1) circles[3] = '1';
    const std::int32_t enable = place("AND8/1", 0, circles);
    for (std::int16_t b = 0; b < 3; ++b) connect(enable, b + 1, count[static_cast<std::size_t>(b)]);
    connect(enable, 4, bus);
    toggleOn(drive(enable, 9, 0, "K" + std::to_string(i)));
  }
}

// Tri-state drivers switching on and off on 16-bit BUSes made before every other signal, so that
// the ring records their values at every clock. On BUS, from a 3-bit counter starting at 0: all off
// at count 0 ("Z"), one driver alone at counts 1, 4 and 5, two drivers of the same value at counts
// 3 and 7, two of different values (the conflict, "X") at count 6, a driver whose enable is "X" at
// count 2 (an AND with an "X" port); every enable is such an AND, so that the drivers stand in one
// level. BUSn has no driver and starts at a number. kBusEnable adds BUSz, with a driver whose
// enable is itself a 1-bit BUS, "Z" in every other clock; kLinked also has half of BUS's drivers
// drive a second BUS linked to it. At odd counts, where BUS is a number, each BUS is folded by XOR
// into a register and the lowest bit of each driven one toggles a flip-flop.
enum class BusDrivers { kOneLevel, kBusEnable, kLinked };
void switchingBusDrivers(BusDrivers variant) {
  const bool linked = variant == BusDrivers::kLinked;
  const std::int32_t bus = freeSignal("Z", 16, true, "BUS");
  const std::int32_t inner = linked ? freeSignal("Z", 16, true, "BUSi") : bus;
  const std::int32_t idle = freeSignal("0007", 16, true, "BUSn");
  if (linked) {
    ASSERT_TRUE(T_Line_Insert("V", "V", 0, 0, 1, 1, bus, 0, 0, 0, "", "", 1, 0));
    T_Signal[inner].LinkLineIDX = T_Line_LastIDX;
  }
  const std::vector<std::int32_t> q = circuit::buildTFlipFlopCounter(3, false);
  for (const std::int32_t b : q) startFlipFlop(b, false);
  const auto driver = [](const std::string& word, std::int32_t enable, std::int32_t onto,
                         const std::string& name) {
    const std::int32_t tri = place("Sp-TriState", 16);
    connect(tri, 1, freeSignal(word, 16));
    connect(tri, 2, enable);
    drive(tri, 3, onto, name);
  };
  // An AND of the counter bits, `bits` saying per bit "1" (read), "0" (read through a circle) or
  // "-" (left open), and of `extra` (0 none).
  const auto countIs = [&q](const std::string& bits, std::int32_t extra) {
    std::string circles(9, '0');
    for (std::size_t b = 0; b < 3; ++b) circles[b] = bits[b] == '0' ? '1' : '0';
    const std::int32_t gate = place("AND8/1", 0, circles);
    for (std::int16_t b = 0; b < 3; ++b)
      if (bits[static_cast<std::size_t>(b)] != '-')
        connect(gate, b + 1, q[static_cast<std::size_t>(b)]);
    if (extra != 0) connect(gate, 4, extra);
    return drive(gate, 9);
  };
  driver("0005", countIs("1--", 0), bus, "A");
  driver("0005", countIs("-1-", 0), inner, "B");
  driver("00A0", countIs("0-1", 0), bus, "C");
  driver("0003", countIs("010", freeSignal("X", 1)), inner, "D");
  std::vector<std::int32_t> read = {bus, idle};
  if (linked) read.push_back(inner);
  if (variant != BusDrivers::kOneLevel) {
    const std::int32_t busZ = freeSignal("Z", 16, true, "BUSz");
    const std::int32_t enableBus = freeSignal("Z", 1, true, "BUSe");
    const std::int32_t toEnable = place("Sp-TriState");
    connect(toEnable, 1, q[2]);
    connect(toEnable, 2, q[0]);
    drive(toEnable, 3, enableBus, "E");
    driver("0F00", enableBus, busZ, "F");
    driver("1234", countIs("110", 0), busZ, "G");
    read.push_back(busZ);
  }
  for (const std::int32_t b : read) {
    const std::int32_t r = place("REG");
    const std::int32_t fold = place("ExOR2/1", 16);
    connect(fold, 1, drive(r, 3));
    connect(fold, 2, b);
    connect(r, 1, q[0]);
    connect(r, 2, drive(fold, 3));
    if (b != idle) toggleWhenBoth(cloneOf(b, 0, 0), q[0]);
  }
}

// "X" that comes and goes, and what keeps a wrong value visible when it may be "X": `unknownAt`
// is 1 at the counts where the low three bits of a 4-bit counter are all 1 (7 and 15), `keep` 0
// at the counts 3 and 11.
struct ComingUnknowns {
  std::int32_t unknownAt = 0;
  std::int32_t keep = 0;
  std::int32_t one = 0;
  std::vector<std::int32_t> keepOfWidth = std::vector<std::int32_t>(33, 0);  // keep repeated
};

ComingUnknowns comingUnknowns(const std::vector<std::int32_t>& count) {
  ComingUnknowns u;
  const std::int32_t at = place("AND3/1");
  const std::int32_t keep = place("AND3/1", 0, "0011");
  for (std::int16_t k = 1; k <= 3; ++k) {
    connect(at, k, count[static_cast<std::size_t>(k - 1)]);
    connect(keep, k, count[static_cast<std::size_t>(k - 1)]);
  }
  u.unknownAt = drive(at, 4, 0, "unknownAt");
  u.keep = drive(keep, 4, 0, "keep");
  u.one = freeSignal("1", 1);
  return u;
}

// A BUS driven by `value` always and by its complement while `at` (by default unknownAt) is 1:
// "X" then.
std::int32_t sometimesUnknown(const ComingUnknowns& u, std::int32_t value, std::int16_t width,
                              const std::string& name, std::int32_t at = 0) {
  const auto expand = static_cast<std::int16_t>(width == 1 ? 0 : width);
  const std::int32_t bus = freeSignal("Z", width, true, name);
  const std::int32_t a = place("Sp-TriState", expand);
  connect(a, 1, value);
  connect(a, 2, u.one);
  drive(a, 3, bus, name + "a");
  const std::int32_t b = place("Sp-TriState", expand, "100");
  connect(b, 1, value);
  connect(b, 2, at != 0 ? at : u.unknownAt);
  drive(b, 3, bus, name + "b");
  return bus;
}

// Keeps `out` (`width` bits) in an accumulator from zero, next = (accumulator XOR out) AND keep:
// an "X" spoils it until keep clears it, a wrong number shows until then. `ownKeep` (one bit)
// stands for keep where given.
void accumulate(ComingUnknowns& u, std::int32_t out, std::int16_t width, std::int32_t ownKeep = 0) {
  const auto expand = static_cast<std::int16_t>(width == 1 ? 0 : width);
  std::int32_t acc = 0;
  std::int32_t q = 0;
  std::int16_t data = 1;
  if (width == 1) {
    acc = place("DFF");
    q = drive(acc, 2);
    startFlipFlop(q, false);
  } else {
    acc = place("REG", width == 16 ? 0 : width);  // load open: loads every clock
    q = drive(acc, 3);
    const std::string zero(static_cast<std::size_t>(hexDigitsOfWidth(width)), '0');
    T_Object[acc].Stanje_Out = zero;
    T_Signal[q].Stanje = zero;
    data = 2;
  }
  std::int32_t ownWide = 0;
  std::int32_t& keep = ownKeep != 0 ? ownWide : u.keepOfWidth[static_cast<std::size_t>(width)];
  if (keep == 0) {
    const std::int32_t bit = ownKeep != 0 ? ownKeep : u.keep;
    keep = width == 1 ? bit
                      : partCloneOfParts(std::vector<std::array<std::int32_t, 3>>(
                            static_cast<std::size_t>(width), {bit, 1, 1}));
  }
  const std::int32_t mix = place("ExOR2/1", expand);
  connect(mix, 1, out);
  connect(mix, 2, q);
  const std::int32_t kept = place("AND2/1", expand);
  connect(kept, 1, drive(mix, 3));
  connect(kept, 2, keep);
  connect(acc, data, drive(kept, 3));
}

// A random design from `seed`: objects of the combinational and sequential types and tri-state
// drivers, inputs linked mostly to earlier signals of their width (sequential objects also to
// later ones), some open, some to ports holding 0, 1, a number, "X" or "Z"; buses of 1 and 16
// bits; clones and part-clones among the signals; a counter to keep it moving; odd seeds add a
// second clock domain.
// `busHeavy` makes tri-state drivers common and adds buses of 4 and 8 bits. `oddTexts` has ports
// also hold texts that only the text form keeps: lower-case digits, one digit too many or too few.
// `specials` adds signal generators of every mode and memories, some addressed by the counter
// (repeated to 16 bits) at filled words, and makes tri-state drivers common, most of them driving
// a number while a counter bit is 1, so that drivers of one bus often drive together.
// The types of `common` are each about as common as all the others together, and each of their
// outputs and each BUS is kept by a flip-flop; incrementers, counters and shifters among them
// mostly take their selects from the counter, group gates their operand, hidden tri-states their
// input. `unknownsComeAndGo` adds buses of 1, 4 and 16 bits that carry the counter's bit, word
// or repetition except at two counts of sixteen, when they are "X", as likely sources of inputs,
// and keeps each output of the common types in an accumulator that a reset clears (see
// accumulate) instead of a flip-flop.
void randomDesign(std::uint32_t seed, bool busHeavy = false, bool oddTexts = false,
                  bool specials = false, const std::vector<std::int16_t>& common = {},
                  bool unknownsComeAndGo = false) {
  std::mt19937 rng(seed);
  const auto pick = [&rng](std::uint32_t n) { return static_cast<std::int32_t>(rng() % n); };
  std::vector<std::int16_t> types{5};
  if (busHeavy || specials) types.insert(types.end(), specials ? 30 : 12, 5);
  if (specials) {
    types.insert(types.end(), 8, kTypeGenerator);
    types.insert(types.end(), 6, kTypeMemory);
  }
  for (std::int16_t t = 106; t <= 158; ++t) types.push_back(t);
  for (std::int16_t t = 2108; t <= 2116; ++t) types.push_back(t);
  const std::size_t others = types.size();
  for (const std::int16_t t : common) types.insert(types.end(), others, t);
  std::vector<std::vector<std::int32_t>> byWidth(33);
  const auto add = [&byWidth](std::int32_t s) {
    const std::int16_t width = T_Signal[s].Bitova;
    if (width >= 1 && width <= 32) byWidth[static_cast<std::size_t>(width)].push_back(s);
  };
  const auto portValue = [&pick, oddTexts](std::int16_t width) -> std::string {
    switch (pick(oddTexts ? 16 : 10)) {
      case 0:
        return "X";
      case 1:
        return "Z";
      case 2:
        return std::string((width + 3) / 4, '0');
      case 10:
      case 11:
        return std::string((width + 3) / 4, 'a' + static_cast<char>(pick(6)));
      case 12:
      case 13:
        return "1" + std::string((width + 3) / 4, '0');
      case 14:
        return std::string((width + 3) / 4 > 1 ? (width + 3) / 4 - 1 : 0, 'F');
      default: {
        std::string v;
        numberToHex(static_cast<std::uint32_t>(pick(0x7FFFFFFF)), width, v);
        return v;
      }
    }
  };
  // A counter keeps the design moving: its bits, and the 4-bit word of them.
  const std::vector<std::int32_t> count = circuit::buildTFlipFlopCounter(4, pick(2) == 0);
  for (const std::int32_t q : count) add(q);
  // (Started at 0 where "X" is to come and go, so that it comes at the same clocks in every
  // such design.)
  if (unknownsComeAndGo)
    for (const std::int32_t q : count) startFlipFlop(q, false);
  const std::int32_t countWord =
      partCloneOfParts({{count[3], 1, 1}, {count[2], 1, 1}, {count[1], 1, 1}, {count[0], 1, 1}});
  add(countWord);
  // The counter repeated to 16 bits: memory addresses 0000, 1111, ..., FFFF.
  std::vector<std::array<std::int32_t, 3>> repeated;
  for (std::int32_t r = 0; r < 4; ++r)
    for (std::int32_t b = 3; b >= 0; --b) repeated.push_back({count[b], 1, 1});
  const std::int32_t countAddress = specials || !common.empty() ? partCloneOfParts(repeated) : 0;
  std::vector<std::int32_t> buses;
  for (const std::int16_t w :
       busHeavy ? std::vector<std::int16_t>{1, 4, 8, 16} : std::vector<std::int16_t>{1, 16}) {
    buses.push_back(freeSignal("Z", w, true, "BUS" + std::to_string(w)));
    add(buses.back());
  }
  ComingUnknowns unknowns;
  std::vector<std::int32_t> unknownOfWidth(33, 0);
  if (unknownsComeAndGo) {
    unknowns = comingUnknowns(count);
    const std::int32_t sources[] = {count[0], countWord, countAddress};
    for (const std::int32_t source : sources) {
      if (source == 0) continue;
      const std::int16_t width = T_Signal[source].Bitova;
      const std::int32_t bus = sometimesUnknown(unknowns, source, width, "U");
      for (std::int32_t copies = 0; copies < 3; ++copies) add(bus);
      unknownOfWidth[static_cast<std::size_t>(width)] = bus;
    }
  }
  const bool twoDomains = seed % 2 == 1;
  if (twoDomains) {
    secondClockModule(static_cast<std::int16_t>(2 + pick(2)));
    placeInMainModule();
  }
  struct Pending {
    std::int32_t object;
    std::int16_t connector;
    std::int16_t width;
  };
  std::vector<Pending> late;
  std::vector<std::int32_t> latched;  // outputs of the common types
  const bool memoriesCommon = std::find(common.begin(), common.end(), kTypeMemory) != common.end();
  const std::int32_t objects = 30 + pick(20);
  for (std::int32_t n = 0; n < objects; ++n) {
    const std::int16_t type = types[static_cast<std::size_t>(pick(types.size()))];
    const TypeObjRecord& declared = T_TypeObj[type];
    const std::int16_t connectors = declared.nIn + declared.nOut;
    bool expandable = false;
    for (std::int32_t k = 0; k < connectors; ++k)
      expandable = expandable || T_Connexion[declared.ID_T_Connexion_od + k].Tip == 1;
    const std::int16_t expand =
        expandable && pick(3) == 0 ? static_cast<std::int16_t>(1 + pick(16)) : 0;
    std::string circles;
    for (std::int32_t k = 0; k < connectors; ++k) circles += pick(6) == 0 ? '1' : '0';
    if (twoDomains && pick(3) == 0) {
      Module_ID_show = 2;
      Screen_ID_show = 2;
    }
    const bool narrowMemory = memoriesCommon && type == kTypeMemory && expand != 0;
    const std::int32_t o = place(declared.Naziv, narrowMemory ? 0 : expand, circles);
    // Memories of the crowded designs narrowed as the width command narrows them: lanes of
    // 1, 2, 4 or 8 bits sharing records.
    if (narrowMemory)
      Taster_frmDialog_Object_ChangeExpandValue(
          o, std::array<std::int32_t, 4>{1, 2, 4, 8}[expand % 4]);
    const bool sequential = declared.Klasa == "S";
    if (type == kTypeGenerator) {
      static constexpr std::array<const char*, 4> kModes{"Osc", "Inc", "Dec", "Const"};
      const std::int32_t forced = pick(8) == 0 ? 1 + pick(2) : 0;
      std::string value;
      numberToHex(static_cast<std::uint32_t>(pick(0x7FFFFFFF)), circuit::connectorWidth(o, 1),
                  value);
      ObjectRecord& generator = T_Object[o];
      generator.Stanje_In = std::string(kModes[static_cast<std::size_t>(pick(4))]) + "," +
                            std::to_string(1 + pick(5)) + "," + std::to_string(forced) + "," +
                            value + "," + value;
      generator.Stanje_Out_ps = generator.Stanje_Out + "~" + generator.Stanje_In;
    } else if (type == kTypeMemory) {
      Taster_SET_globSpMemoryIDX(o);
      // (Words of the lane's width in most of the crowded designs; elsewhere 16-bit words, which
      // an 8-bit lane writes as more digits than the word has.)
      const std::int16_t wordWidth =
          memoriesCommon && seed % 4 != 0 ? circuit::connectorWidth(o, 6) : 16;
      for (std::int32_t a = 0; a < 16; ++a) {
        std::string word;
        numberToHex(static_cast<std::uint32_t>(pick(0x10000)), wordWidth, word);
        for (const char* state : {kStateCurrent, kStateInitial})
          SpMemoryWrite(fn_Math_DecToHex4_OnlyForMemory(a * 0x1111), word, state);
      }
    }
    for (std::int16_t k = 1; k <= declared.nIn; ++k) {
      const std::int16_t width = circuit::connectorWidth(o, k);
      const std::vector<std::int32_t>& same = byWidth[width];
      const std::int32_t r = pick(10);
      if (r == 0) continue;  // open
      if (!common.empty() && (type == kTypeIncDec || type == kTypeCounter) && k <= 3 && r <= 6) {
        // Loading on a higher counter bit, incrementing on the lowest, not decrementing: one
        // select at a time in most clocks.
        connect(o, k,
                k == 1   ? count[static_cast<std::size_t>(1 + pick(3))]
                : k == 2 ? count[0]
                         : freeSignal("0", 1));
        continue;
      }
      if (!common.empty() && (type == kTypeShifter || type == kTypeShiftReg) &&
          (k == 1 || k == 2 || k == 4) && r <= 6) {
        // Loading on a higher counter bit, shifting down or up (or both, giving "X") on the
        // lowest.
        const bool lowest = k == 2 ? r <= 3 : r > 3;
        connect(o, k,
                k == 1   ? count[static_cast<std::size_t>(1 + pick(3))]
                : lowest ? count[0]
                         : freeSignal("0", 1));
        continue;
      }
      if (!common.empty() && type >= kTypeGroupAnd && type <= kTypeGroupNor && width == 16 &&
          r <= 6) {
        connect(o, k, countAddress);
        continue;
      }
      if (!common.empty() && type == kTypeHiddenTriState && r <= 6 &&
          (width == 1 || width == 4 || width == 16)) {
        // Passing on the counter: a new value in most clocks.
        connect(o, k,
                width == 1   ? count[static_cast<std::size_t>(pick(4))]
                : width == 4 ? countWord
                             : countAddress);
        continue;
      }
      if (unknownsComeAndGo && r >= 2 && unknownOfWidth[static_cast<std::size_t>(width)] != 0 &&
          std::find(common.begin(), common.end(), type) != common.end()) {
        // Most inputs of the common types that can read a bus that is "X" at times read it, or
        // the counter's value of their width (rather than signals that may stay "X").
        const std::int32_t counted = width == 1   ? count[static_cast<std::size_t>(pick(4))]
                                     : width == 4 ? countWord
                                                  : countAddress;
        connect(o, k, r >= 6 ? unknownOfWidth[static_cast<std::size_t>(width)] : counted);
        continue;
      }
      if (type == kTypeMemory && k == 5 && r <= 5) {
        connect(o, k, countAddress);
        continue;
      }
      if (memoriesCommon && type == kTypeMemory && k <= 4 && r <= 7) {
        // Selected and enabled mostly always, reading and writing on counter bits: most memories
        // read and write in turn, some in the same clock.
        connect(o, k,
                k <= 2 && r <= 5 ? freeSignal("1", 1) : count[static_cast<std::size_t>(pick(4))]);
        continue;
      }
      if (specials && type == 5 && r <= 6) {
        // Enabled by a counter bit; driving a number.
        if (k == 2) {
          connect(o, k, count[static_cast<std::size_t>(pick(4))]);
        } else {
          std::string v;
          numberToHex(static_cast<std::uint32_t>(pick(0x7FFFFFFF)), width, v);
          connect(o, k, freeSignal(v, width));
        }
        continue;
      }
      if (r == 1 || same.empty()) {
        connect(o, k, freeSignal(portValue(width), width));
      } else if (sequential && r >= 8) {
        late.push_back({o, k, width});
      } else {
        connect(o, k, same[static_cast<std::size_t>(pick(same.size()))]);
      }
    }
    for (std::int16_t k = declared.nIn + 1; k <= connectors; ++k) {
      const std::int16_t width = circuit::connectorWidth(o, k);
      std::int32_t bus = 0;
      if (type == 5 && pick(3) != 0) {
        for (const std::int32_t b : buses)
          if (T_Signal[b].Bitova == width) bus = b;
      }
      const std::int32_t s = drive(o, k, bus, "s" + std::to_string(o) + "_" + std::to_string(k));
      if (bus == 0) add(s);
      if (bus == 0 && std::find(common.begin(), common.end(), type) != common.end())
        latched.push_back(s);
    }
    placeInMainModule();
    if (pick(5) == 0) {
      // A clone of part of a wider signal, or a part-clone joining two signals' bits.
      std::vector<std::int32_t> wide;
      for (std::int32_t w = 2; w <= 32; ++w)
        for (const std::int32_t s : byWidth[w])
          if (T_Signal[s].locCloneSig == 0 && T_Signal[s].PartCloneIDs_T_Sig.empty())
            wide.push_back(s);
      if (!wide.empty() && pick(2) == 0) {
        const std::int32_t master = wide[static_cast<std::size_t>(pick(wide.size()))];
        const std::int32_t w = T_Signal[master].Bitova;
        const auto a = static_cast<std::uint8_t>(1 + pick(static_cast<std::uint32_t>(w)));
        const auto b = static_cast<std::uint8_t>(1 + pick(static_cast<std::uint32_t>(w)));
        add(cloneOf(master, a, b));
      } else if (!byWidth[1].empty()) {
        std::vector<std::array<std::int32_t, 3>> parts;
        for (std::int32_t p = 0; p < 2 + pick(3); ++p) {
          if (!wide.empty() && pick(3) == 0) {
            const std::int32_t s = wide[static_cast<std::size_t>(pick(wide.size()))];
            const std::int32_t w = T_Signal[s].Bitova;
            parts.push_back({s, 1 + pick(static_cast<std::uint32_t>(w)), 1});
          } else {
            parts.push_back({byWidth[1][static_cast<std::size_t>(pick(byWidth[1].size()))], 1, 1});
          }
        }
        add(partCloneOfParts(parts));
      }
    }
  }
  for (const Pending& p : late) {
    const std::vector<std::int32_t>& same = byWidth[p.width];
    if (!same.empty())
      connect(p.object, p.connector, same[static_cast<std::size_t>(pick(same.size()))]);
  }
  // Each output of the common types toggles a flip-flop (a wide one through the OR of its bits),
  // so that an output of one clock shows in every later one; so does each BUS.
  if (!common.empty()) latched.insert(latched.end(), buses.begin(), buses.end());
  for (std::int32_t s : latched) {
    const std::int16_t width = T_Signal[s].Bitova;
    if (unknownsComeAndGo) {
      accumulate(unknowns, s, width);
      continue;
    }
    if (width > 1) {
      const std::int32_t any = place("GOR16/1", width == 16 ? 0 : width);
      connect(any, 1, s);
      s = drive(any, 2);
    }
    toggleOn(s);
  }
}

// ---- the trace ------------------------------------------------------------------------------

struct Design {
  std::string name;
  std::function<void()> build;
  std::int32_t clocks;
};

void PrintTo(const Design& design, std::ostream* os) { *os << design.name; }

// Whether the state lines also hold the memories' current content (the differential tests).
bool gTraceMemories = false;

// Whether a design is built of values of their widths only: the engine must then keep every value
// so at every clock. (Some designs hold on purpose texts that no file brings, to prove the tiers
// equal on them too.)
bool builtOfValuesOfTheirWidths() {
  const auto& signals = std::as_const(T_Signal);
  for (std::int32_t s = 1; s <= T_Signal_cur; ++s) {
    const SignalRecord& signal = signals[s];
    if (signal.VEntry != 0 && (signal.Bitova < 1 || signal.Bitova > 32)) return false;
  }
  // Every output drives a signal of its width, and every driven BUS member is as wide as its BUS.
  for (std::int32_t o = 1; o <= T_Object_cur; ++o) {
    const ObjectRecord& object = std::as_const(T_Object)[o];
    if (object.VEntry == 0 || object.ID_Ti_ObjSig_UL_od <= 0) continue;
    const TypeObjRecord& type = std::as_const(T_TypeObj)[object.ID_T_TObj];
    for (std::int32_t k = type.nIn + 1; k <= type.nIn + type.nOut; ++k) {
      const std::int32_t s =
          std::as_const(Ti_ObjSig)[object.ID_Ti_ObjSig_UL_od + k - 1].ID_T_Signal;
      if (s <= 0) continue;
      if (signals[s].Bitova != circuit::connectorWidth(o, k)) return false;
      if (signals[s].TipSignala >= 1 && signals[signals[s].TipSignala].Bitova != signals[s].Bitova)
        return false;
    }
  }
  return valueWithoutItsWidth().empty();
}

// The state texts of every signal and object, one line each, and (gTraceMemories) one line per
// memory record with its current content rows that are not empty.
std::vector<std::string> stateLines() {
  std::vector<std::string> lines;
  for (std::int32_t s = 1; s <= T_Signal_cur; ++s) {
    const SignalRecord& signal = std::as_const(T_Signal)[s];
    if (signal.VEntry == 0) continue;
    lines.push_back("S" + std::to_string(s) + " " + signal.Stanje);
  }
  for (std::int32_t o = 1; o <= T_Object_cur; ++o) {
    const ObjectRecord& object = std::as_const(T_Object)[o];
    if (object.VEntry == 0) continue;
    lines.push_back("O" + std::to_string(o) + " " + object.Stanje_In + " | " + object.Stanje_Out +
                    " | " + object.Stanje_Out_ps);
  }
  if (!gTraceMemories) return lines;
  for (std::int32_t m = 1; m <= T_SpMemory_cur; ++m) {
    const SpMemoryRecord& record = std::as_const(T_SpMemory)[m];
    if (record.VEntry == 0) continue;
    std::string line = "M" + std::to_string(m) + " " + record.slogID_T_Obj;
    for (std::int32_t r = 1; r <= kMemoryRows; ++r) {
      const std::string& row = std::as_const(record.SpMemoryConteiner.TekuceStanje)[r];
      if (!row.empty()) line += " " + std::to_string(r) + "=" + row;
    }
    lines.push_back(line);
  }
  return lines;
}

// Writes the ring's rows: the clock of each and the value texts of the listed signals.
void writeRing(std::ostringstream& out) {
  out << "ring rows " << globSigGraphWriteRow << "\n";
  for (std::int32_t r = 1; r <= globSigGraphWriteRow; ++r) {
    const SigGraphRow& row = std::as_const(Ts_SigGraph)[r];
    out << "R" << row.Tclk;
    for (std::int32_t c = 1; c <= T_SigGraph_Sig_cur; ++c) out << " " << row.SigValue[c];
    out << "\n";
  }
}

// Runs the design and writes its trace: the full state after the preparation, then after every
// pass the lines that changed, then the ring.
std::string traceOf(const Design& design) {
  circuit::startProject();
  design.build();
  const bool sound = builtOfValuesOfTheirWidths();
  T_SigGraph_Sig_cur = 0;
  for (std::int32_t s = 1; s <= T_Signal_cur && T_SigGraph_Sig_cur < 24; ++s)
    T_SigGraph_SigIDX[++T_SigGraph_Sig_cur] = s;
  std::ostringstream out;
  Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
  if (sound) EXPECT_EQ(valueWithoutItsWidth(), "") << design.name << " after the preparation";
  out << "prepared " << globSimulPrepFailed << " objects " << T_Object_cur << " signals "
      << T_Signal_cur << "\n";
  std::vector<std::string> last = stateLines();
  for (const std::string& l : last) out << l << "\n";
  const auto note = [&out, &last, &design, sound](const std::string& heading) {
    out << heading << " time " << SysClock_NumOfClk << "\n";
    if (sound) EXPECT_EQ(valueWithoutItsWidth(), "") << design.name << " after " << heading;
    const std::vector<std::string> now = stateLines();
    for (std::size_t i = 0; i < now.size(); ++i)
      if (i >= last.size() || now[i] != last[i]) out << now[i] << "\n";
    last = now;
  };
  static constexpr std::int32_t kPasses[] = {1, 3, 1, 5, 2, 1, 7};
  const auto run = [&](std::int32_t clocks) {
    for (std::int32_t done = 0, p = 0; done < clocks; ++p) {
      const std::int32_t n = std::min(kPasses[p % 7], clocks - done);
      globRunMode = "MultiClock";
      Simulacija_Running("FullSimulation", n, 0);
      done += n;
      note("pass " + std::to_string(n));
    }
  };
  run(design.clocks);
  Simulacija_TransferStanja("SetPocStanje", 0);
  Simulacija_Running("CombinationalOnly", 1, -1);
  Taster_SignalGraph_Clear("INIT_SG", "T=0");
  note("reset");
  run(design.clocks / 2);
  writeRing(out);
  return out.str();
}

std::vector<Design> designs() {
  std::vector<Design> list = {
      {"counter_bus_memory", counterBusMemory, 40},
      {"tflipflop_ripple_16", [] { circuit::buildTFlipFlopCounter(16, false); }, 40},
      {"tflipflop_prefix_16", [] { circuit::buildTFlipFlopCounter(16, true); }, 40},
      {"accumulators_8", [] { circuit::buildAccumulators(8, true); }, 30},
      {"tristate_bus_8", [] { circuit::buildTriStateBus(8); }, 30},
      {"two_clocks", twoClocks, 30},
  };
  for (std::uint32_t seed = 1; seed <= 12; ++seed)
    list.push_back({"random_" + std::to_string(seed), [seed] { randomDesign(seed); }, 30});
  return list;
}

// Compares two traces line by line, naming the first differing line and the pass it belongs to.
void expectSameTrace(const std::string& expected, const std::string& actual,
                     const std::string& name) {
  std::istringstream want(expected);
  std::istringstream got(actual);
  std::string w;
  std::string g;
  std::string heading;
  for (std::int32_t line = 1;; ++line) {
    const bool moreWant = static_cast<bool>(std::getline(want, w));
    const bool moreGot = static_cast<bool>(std::getline(got, g));
    if (!moreWant && !moreGot) break;
    ASSERT_EQ(moreWant ? w : "<end>", moreGot ? g : "<end>")
        << name << " line " << line << " after \"" << heading << "\"";
    if (w.rfind("pass", 0) == 0 || w.rfind("reset", 0) == 0) heading = w;
  }
}

class GoldenTraceTest : public TickTest, public ::testing::WithParamInterface<Design> {};

TEST_P(GoldenTraceTest, TickValuesMatchTheRecordedTrace) {
  const Design& design = GetParam();
  const std::string path = std::string(KEL_TEST_DATA_DIR) + "/golden/" + design.name + ".trace";
  if (const char* write = std::getenv("KEL_WRITE_GOLDEN"); write != nullptr && write[0] == '1') {
    // Recorded by the full tick, which evaluates and propagates everything.
    globTickSchedule.enabled = false;
    const std::string reference = traceOf(design);
    globTickSchedule.enabled = true;
    ASSERT_EQ(services.endCount, 0) << "the run ended the program";
    std::ofstream(path, std::ios::binary) << reference;
    return;
  }
  const std::string trace = traceOf(design);
  ASSERT_EQ(services.endCount, 0) << "the run ended the program";
  std::ifstream file(path, std::ios::binary);
  ASSERT_TRUE(file) << "missing " << path;
  std::stringstream expected;
  expected << file.rdbuf();
  expectSameTrace(expected.str(), trace, design.name);
}

// The change-driven tick against the tick that evaluates and propagates everything, on the
// designs above and on many more random ones.
class MemoryTracingTest : public TickTest {
 protected:
  void SetUp() override {
    TickTest::SetUp();
    gTraceMemories = true;
  }
  void TearDown() override {
    globTickSchedule.enabled = true;
    gTraceMemories = false;
    TickTest::TearDown();
  }
};

class ChangeDrivenTickTest : public MemoryTracingTest,
                             public ::testing::WithParamInterface<Design> {
 protected:
  // Builds the design and runs it three clocks with the change-driven tick.
  void runThreeClocks(const Design& design) {
    globTickSchedule.enabled = true;
    circuit::startProject();
    design.build();
    Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
    globRunMode = "MultiClock";
    Simulacija_Running("FullSimulation", 3, 0);
  }
};

// The memory rows of a trace (its "M" lines) that are not 128 digits, with the line they are in.
std::vector<std::string> rowsOfAnotherLength(const std::string& trace) {
  std::vector<std::string> odd;
  std::istringstream lines(trace);
  std::string line;
  for (std::int32_t number = 1; std::getline(lines, line); ++number) {
    if (line.empty() || line[0] != 'M') continue;
    std::istringstream words(line);
    for (std::string word; words >> word;) {
      const std::size_t equals = word.find('=');
      if (equals != std::string::npos &&
          word.size() - equals - 1 != static_cast<std::size_t>(kMemoryRowDigits))
        odd.push_back("line " + std::to_string(number) + " row " + word.substr(0, equals));
    }
  }
  return odd;
}

TEST_P(ChangeDrivenTickTest, LeavesEveryTextAsTheFullTickWrites) {
  const Design& design = GetParam();
  globTickSchedule.enabled = false;
  const std::string reference = traceOf(design);
  globTickSchedule.enabled = true;
  const std::string scheduled = traceOf(design);
  ASSERT_EQ(services.endCount, 0) << "the run ended the program";
  // No write, whatever text it is given, changes the length of a memory row.
  EXPECT_EQ(rowsOfAnotherLength(reference), std::vector<std::string>{}) << design.name;
  expectSameTrace(reference, scheduled, design.name);
}

// Runs the design past the snapshots of clocks 400 and 800, steps back to them, runs from one,
// steps forward, returns to the latest state and runs on, noting every value after each step and
// the ring at the end.
std::string stepBackTraceOf(const Design& design) {
  circuit::startProject();
  design.build();
  const bool sound = builtOfValuesOfTheirWidths();
  T_SigGraph_Sig_cur = 0;
  for (std::int32_t s = 1; s <= T_Signal_cur && T_SigGraph_Sig_cur < 24; ++s)
    T_SigGraph_SigIDX[++T_SigGraph_Sig_cur] = s;
  Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
  std::ostringstream out;
  const auto note = [&out, &design, sound](const std::string& heading) {
    out << heading << " time " << SysClock_NumOfClk << "\n";
    if (sound) EXPECT_EQ(valueWithoutItsWidth(), "") << design.name << " after " << heading;
    for (const std::string& l : stateLines()) out << l << "\n";
  };
  const auto run = [](std::int32_t clocks) {
    globRunMode = "MultiClock";
    Simulacija_Running("FullSimulation", clocks, 0);
  };
  for (std::int32_t pass = 0; pass < 4; ++pass) run(200);
  run(37);
  note("run");
  Simulacija_TransferStanja("Set_MaxPrev", 0);
  note("back");
  Simulacija_TransferStanja("Set_MaxPrev", 0);
  note("back");
  run(9);
  note("run from the snapshot");
  Simulacija_TransferStanja("Set_MinNext", 0);
  note("forward");
  Simulacija_TransferStanja("SetTrenStanje", 0);
  note("latest");
  run(9);
  note("run");
  writeRing(out);
  return out.str();
}

// The trace of a design through the other ways a run meets its state: runs stopped by a trigger
// on the last signal that changed in the pass before (each stopping after a tick) and resumed, a
// run past the snapshot at 400, a step back to it, runs from there, the way back to the latest
// state and runs after it; the ring records the last 24 signals.
std::string interruptedTraceOf(const Design& design) {
  circuit::startProject();
  design.build();
  const bool sound = builtOfValuesOfTheirWidths();
  T_SigGraph_Sig_cur = 0;
  for (std::int32_t s = T_Signal_cur; s >= 1 && T_SigGraph_Sig_cur < 24; --s)
    T_SigGraph_SigIDX[++T_SigGraph_Sig_cur] = s;
  std::ostringstream out;
  Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
  std::vector<std::string> last = stateLines();
  std::int32_t moving = 0;  // the last signal that changed in the last pass
  const auto note = [&out, &last, &moving, &design, sound](const std::string& heading) {
    out << heading << " time " << SysClock_NumOfClk << " stopped " << globTriggerStopped << "\n";
    if (sound) EXPECT_EQ(valueWithoutItsWidth(), "") << design.name << " after " << heading;
    const std::vector<std::string> now = stateLines();
    for (std::size_t i = 0; i < now.size(); ++i) {
      if (i < last.size() && now[i] == last[i]) continue;
      out << now[i] << "\n";
      if (now[i][0] == 'S') moving = std::atoi(now[i].c_str() + 1);
    }
    last = now;
  };
  const auto run = [&](std::int32_t passes, std::int32_t clocks) {
    for (std::int32_t p = 0; p < passes; ++p) {
      globRunMode = "MultiClock";
      Simulacija_Running("FullSimulation", clocks, 0);
      note("pass " + std::to_string(clocks));
    }
  };
  run(3, 9);
  if (moving > 0) {
    EXPECT_TRUE(T_Trigg_Insert(moving, 99, "", ""));
    Set_TriggersPrevState();
    run(5, 7);
    EXPECT_TRUE(T_Trigg_Delete(T_Trigg_cur));
  }
  // Past the snapshot at 400, and back to it.
  run(1, 420 - SysClock_NumOfClk);
  Simulacija_TransferStanja("Set_MaxPrev", 0);
  note("back");
  run(2, 5);
  Simulacija_TransferStanja("SetTrenStanje", 0);
  note("latest");
  run(2, 6);
  writeRing(out);
  return out.str();
}

// The entries a tick passes over by their visit bits are ones it may leave out whole (a single
// entry of a plain level, every row clean of class 1, no holes before it), and the first entry
// above level 0, which follows level 0's propagation, is passed over like every later one.
TEST_P(ChangeDrivenTickTest, PassesOverByVisitBitsOnlyEntriesItMayLeaveOut) {
  const Design& design = GetParam();
  runThreeClocks(design);
  ASSERT_EQ(services.endCount, 0) << "the run ended the program";
  const TickSchedule& t = globTickSchedule;
  if (!t.jumpable || Ts_NTV_FirstNivoPlus < 1) return;
  for (std::int32_t e = Ts_NTV_FirstNivoPlus; e <= Ts_NTV_cur; ++e) {
    const auto slot = static_cast<std::size_t>(e);
    const NtvEntry& entry = t.entries[slot];
    const bool leavable = t.entryShortcut[slot] != 0 && entry.RupaOd == 0;
    if (t.entryPlans[slot].always == 0) {
      EXPECT_TRUE(leavable) << design.name << " entry " << e << " passed over";
    }
    if (e == Ts_NTV_FirstNivoPlus && leavable && entry.Nivo <= 1) {
      EXPECT_EQ(t.entryPlans[slot].always, 0u) << design.name << " first entry always visited";
    }
  }
}

// Running an entry keeps it dirty and visited exactly while a row of its own has its visit bit
// set: each row of the entry, and the rows just before and after it, marked alone in turn.
TEST_P(ChangeDrivenTickTest, RunEntryFindsItsOwnMarkedRowsAlone) {
  const Design& design = GetParam();
  runThreeClocks(design);
  ASSERT_EQ(services.endCount, 0) << "the run ended the program";
  TickSchedule& t = globTickSchedule;
  if (!t.jumpable) return;
  const std::vector<std::uint64_t> visits = t.rowVisit;
  const auto rowCount = static_cast<std::int32_t>(t.rows.size()) - 1;
  t.inRun = true;
  for (std::int32_t e = 1; e <= Ts_NTV_cur; ++e) {
    const NtvEntry& entry = t.entries[static_cast<std::size_t>(e)];
    const std::int32_t from = std::max(entry.Od, 1);
    const std::int32_t to = std::min(entry.Do, rowCount);
    const auto entryVisited = [&t, e] {
      return ((t.entryVisit[static_cast<std::size_t>(e) >> 6] >> (e & 63)) & 1u) != 0;
    };
    // (Row 0 stands for no row marked.)
    for (std::int32_t marked = std::max(from - 1, 0); marked <= std::min(to + 1, rowCount);
         ++marked) {
      std::fill(t.rowVisit.begin(), t.rowVisit.end(), 0);
      if (marked >= 1) setVisitBit(t.rowVisit, marked, true);
      TickSchedule_EntryRun(e);
      const bool own = marked >= from && marked <= to;
      EXPECT_EQ(t.entryDirty[static_cast<std::size_t>(e)] != 0, own)
          << design.name << " entry " << e << " row " << marked;
      // (An entry not dirty stays visited only where it is always visited.)
      EXPECT_EQ(entryVisited(), own || t.entryPlans[static_cast<std::size_t>(e)].always != 0)
          << design.name << " entry " << e << " row " << marked;
    }
  }
  t.inRun = false;
  t.rowVisit = visits;
}

// The same comparison through snapshots and steps back and forth, on designs with buses.
class ChangeDrivenStepBackTest : public ChangeDrivenTickTest {};

TEST_P(ChangeDrivenStepBackTest, SnapshotsAndStepsLeaveEveryTextAsTheFullTickWrites) {
  const Design& design = GetParam();
  globTickSchedule.enabled = false;
  const std::string reference = stepBackTraceOf(design);
  globTickSchedule.enabled = true;
  const std::string scheduled = stepBackTraceOf(design);
  ASSERT_EQ(services.endCount, 0) << "the run ended the program";
  EXPECT_NE(reference.find("back time 400"), std::string::npos) << "no step back to clock 400";
  expectSameTrace(reference, scheduled, design.name);
}

// The change-driven tick against the full tick through those ways.
class InterruptedRunTest : public ChangeDrivenTickTest {};

TEST_P(InterruptedRunTest, RunsStoppedSteppedBackAndResumedLeaveTheSameTexts) {
  const Design& design = GetParam();
  globTickSchedule.enabled = false;
  const std::string reference = interruptedTraceOf(design);
  globTickSchedule.enabled = true;
  const std::string scheduled = interruptedTraceOf(design);
  ASSERT_EQ(services.endCount, 0) << "the run ended the program";
  expectSameTrace(reference, scheduled, design.name);
}

// The ring through a run longer than its 8000 rows while the graph's signal list changes: a list
// with empty positions, refilled by the Signal Graph Manager, a signal deleted from it, the list
// rewritten as a project read does, and the data cleared. Every row written since the list last
// changed must hold the texts of its clock (an empty position the text of no signal); the other
// rows are left as the change made them. Returns the whole ring; mismatches go to `failures`.
std::string ringListTraceOf(std::string& failures) {
  circuit::startProject();
  const circuit::TriStateBus t = circuit::buildTriStateBus(8, true);
  const std::int32_t bus = t.bus;
  const std::int32_t c0 = t.count[0];
  const std::int32_t c1 = t.count[1];
  const std::int32_t c2 = t.count[2];
  const auto setList = [](const std::vector<std::int32_t>& list) {
    T_SigGraph_SigIDX = {};
    T_SigGraph_Sig_cur = 0;
    for (const std::int32_t s : list) T_SigGraph_SigIDX[++T_SigGraph_Sig_cur] = s;
  };
  setList({bus, 0, c0, 0, 0, c1, c2, 0});
  Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
  const auto rowText = [](std::int32_t r) {
    const SigGraphRow& row = std::as_const(Ts_SigGraph)[r];
    std::string text = "R" + std::to_string(row.Tclk);
    for (std::int32_t c = 1; c <= T_SigGraph_Sig_cur; ++c) text += " " + row.SigValue[c].text();
    return text;
  };
  // Per ring row, what it must hold; empty for rows not written since the last change.
  std::vector<std::string> expected(static_cast<std::size_t>(kSigGraphRingRows) + 1);
  const auto listChanged = [&expected] { std::fill(expected.begin(), expected.end(), ""); };
  const auto clocks = [&](std::int32_t n) {
    for (std::int32_t i = 0; i < n; ++i) {
      globRunMode = "MultiClock";
      Simulacija_Running("FullSimulation", 1, 0);
      flushPackedTexts();
      std::string text = "R" + std::to_string(SysClock_NumOfClk);
      for (std::int32_t c = 1; c <= T_SigGraph_Sig_cur; ++c)
        text += " " + std::as_const(T_Signal)[std::as_const(T_SigGraph_SigIDX)[c]].Stanje;
      expected[static_cast<std::size_t>(globSigGraphWriteRow)] = text;
    }
  };
  const auto check = [&](const std::string& when) {
    for (std::int32_t r = 1; r <= kSigGraphRingRows; ++r) {
      const std::string& want = expected[static_cast<std::size_t>(r)];
      if (!want.empty() && rowText(r) != want)
        failures += when + ": row " + std::to_string(r) + " \"" + rowText(r) + "\", expected \"" +
                    want + "\"\n";
    }
  };
  clocks(8010);
  check("wrapped");
  // A listed signal deleted (the list is closed up), in a ring all of whose rows were written
  // with the list before.
  T_SigGraph_Signal_SpecDelete("Signal", c1);
  listChanged();
  clocks(40);
  check("signal deleted");
  // The list rewritten in place, with empty positions again.
  setList({bus, 0, c2, 0, c0, 0, c1});
  listChanged();
  clocks(40);
  check("list rewritten");
  // The Signal Graph Manager's OK: positions 5 and 7 lose their signals.
  T_SigGraph_SigIDX_Old = T_SigGraph_SigIDX;
  setList({c0, 0, bus, 0, 0, c2, 0, c1});
  Taster_SignalGraph_ExitDialogWithNewSigIDX();
  listChanged();
  clocks(40);
  check("new list");
  Taster_SignalGraph_Clear("ClearData_SG", "");
  listChanged();
  clocks(40);
  check("cleared");
  std::string ring = "ring rows " + std::to_string(globSigGraphWriteRow) + "\n";
  for (std::int32_t r = 1; r <= kSigGraphRingRows; ++r) ring += rowText(r) + "\n";
  return ring;
}

class RingListTest : public ChangeDrivenTickTest {};

TEST_F(RingListTest, RingRowsFollowTheSignalListThroughWrapAndChanges) {
  globTickSchedule.enabled = false;
  std::string referenceFailures;
  const std::string reference = ringListTraceOf(referenceFailures);
  globTickSchedule.enabled = true;
  std::string failures;
  const std::string scheduled = ringListTraceOf(failures);
  ASSERT_EQ(services.endCount, 0) << "the run ended the program";
  EXPECT_EQ(referenceFailures, "");
  EXPECT_EQ(failures, "");
  expectSameTrace(reference, scheduled, "ring list");
}

// Inverts the first connector of every object, as an edit of its circles would.
void invertFirstConnectors() {
  for (std::int32_t o = 1; o <= T_Object_cur; ++o) {
    if (std::as_const(T_Object)[o].VEntry == 0) continue;
    std::string& marks = T_Object[o].ObjNotSign;
    if (marks.empty()) marks = "0";
    marks[0] = marks[0] == '1' ? '0' : '1';
  }
}

// Three passes of Run of `clocks` clocks each, the state lines after each added to `lines`.
void runPassesNotingStates(std::int32_t clocks, std::vector<std::string>& lines) {
  for (std::int32_t pass = 0; pass < 3; ++pass) {
    globRunMode = "MultiClock";
    Simulacija_Running("FullSimulation", clocks, 0);
    const std::vector<std::string> now = stateLines();
    lines.insert(lines.end(), now.begin(), now.end());
  }
}

// A record written between two runs, or the option of what an open input reads as, reaches the
// next run even without a new preparation: the run built before does not outlive the change.
class KeptRunTest : public TickTest, public ::testing::WithParamInterface<Design> {};

TEST_P(KeptRunTest, ChangeBetweenRunsIsReadByTheNextRun) {
  const Design& design = GetParam();
  const auto runWithEdit = [&design](bool dropKept) {
    circuit::startProject();
    design.build();
    Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
    for (std::int32_t pass = 0; pass < 3; ++pass) {
      globRunMode = "MultiClock";
      Simulacija_Running("FullSimulation", 2, 0);
    }
    invertFirstConnectors();
    std::vector<std::string> lines;
    const auto runAndNote = [&lines, dropKept] {
      if (dropKept) globTickSchedule.kept = false;
      runPassesNotingStates(2, lines);
    };
    runAndNote();
    // Open and "Z" inputs read as 0 from now on: an option, not a record.
    globZInputValue = "0";
    globZInputValueNot = "1";
    runAndNote();
    globZInputValue = "1";
    globZInputValueNot = "0";
    return lines;
  };
  const std::vector<std::string> rebuilt = runWithEdit(true);
  const std::vector<std::string> kept = runWithEdit(false);
  ASSERT_EQ(services.endCount, 0) << "the run ended the program";
  EXPECT_EQ(rebuilt, kept);
}

// An edit of the objects' circles between runs of a design whose like objects the tick passes
// as blocks (the blocks found again at the same rows, their programs read through new circles):
// the change-driven tick writes what the full tick writes, before the edit and after it.
TEST_F(MemoryTracingTest, BlocksPassedAgainAfterAnEditOfTheirCirclesReadTheNewCircles) {
  const auto runWithEdit = [](void (*build)()) {
    circuit::startProject();
    build();
    Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
    std::vector<std::string> lines;
    const auto runAndNote = [&lines] { runPassesNotingStates(12, lines); };
    runAndNote();
    invertFirstConnectors();
    runAndNote();
    return lines;
  };
  for (void (*build)() : {+[] { runningAccumulators(24); }, +[] { runningCounter(64, true); }}) {
    globTickSchedule.enabled = false;
    const std::vector<std::string> full = runWithEdit(build);
    globTickSchedule.enabled = true;
    const std::vector<std::string> scheduled = runWithEdit(build);
    ASSERT_EQ(services.endCount, 0) << "the run ended the program";
    EXPECT_EQ(full, scheduled);
  }
}

// Runs of busy designs whose like objects the tick passes as blocks, one of them going on past
// the snapshot of clock 400 (which writes every object's texts within the run): the objects'
// texts written after the snapshot, within that run and at its end, are the full tick's.
class RunPastSnapshotTest : public TickTest {};

TEST_F(RunPastSnapshotTest, TextsWrittenAfterTheSnapshotWithinTheRunAreTheFullTicks) {
  const auto runPast = [](void (*build)()) {
    circuit::startProject();
    build();
    Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
    std::vector<std::string> lines;
    for (const std::int32_t clocks : {390, 30, 5}) {
      globRunMode = "MultiClock";
      Simulacija_Running("FullSimulation", clocks, 0);
      const std::vector<std::string> now = stateLines();
      lines.insert(lines.end(), now.begin(), now.end());
    }
    return lines;
  };
  for (void (*build)() : {+[] { runningAccumulators(24); }, +[] { runningCounter(64, true); },
                          +[] { runningTriStateBus(32, true); }}) {
    globTickSchedule.enabled = false;
    const std::vector<std::string> full = runPast(build);
    globTickSchedule.enabled = true;
    const std::vector<std::string> scheduled = runPast(build);
    ASSERT_EQ(services.endCount, 0) << "the run ended the program";
    EXPECT_EQ(full, scheduled);
  }
}

// Values written into the signals between runs (as the value dialogs, a memory file or a step back
// do): the next run reads the texts as written, the same with the change-driven tick as with the
// full one.
class TextsBetweenRunsTest : public ChangeDrivenTickTest {};

TEST_P(TextsBetweenRunsTest, SignalsWrittenBetweenRunsAreReadByTheNextRun) {
  const Design& design = GetParam();
  const auto trace = [&design] {
    circuit::startProject();
    design.build();
    Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
    std::ostringstream out;
    for (std::int32_t pass = 0; pass < 6; ++pass) {
      globRunMode = "MultiClock";
      Simulacija_Running("FullSimulation", 5, 0);
      out << "pass " << pass << " time " << SysClock_NumOfClk << "\n";
      for (const std::string& l : stateLines()) out << l << "\n";
      // The next run goes on with the entries and modes kept beside the tables: they agree.
      const TickSchedule& t = globTickSchedule;
      for (std::size_t e = 1; e < t.entries.size() && e <= static_cast<std::size_t>(Ts_NTV_cur);
           ++e) {
        const NtvEntry& kept = t.entries[e];
        const NtvEntry& table = std::as_const(Ts_NTV)[static_cast<std::int32_t>(e)];
        EXPECT_TRUE(kept.Active == table.Active && kept.Od == table.Od && kept.Do == table.Do &&
                    kept.Nivo == table.Nivo && kept.Clock == table.Clock)
            << design.name << " entry " << e;
      }
      for (std::size_t r = 1; r < t.rows.size(); ++r)
        EXPECT_EQ(t.rows[r].evalMode, std::as_const(Ts_ModuleObject)[t.rows[r].record].EvalMode)
            << design.name << " row " << r;
      if (pass % 2 == 1) continue;  // (every other run goes on from the last one)
      // Flips every one-digit "0" or "1", and sets every other number of digits to its ones.
      for (std::int32_t s = 1; s <= T_Signal_cur; ++s) {
        if (std::as_const(T_Signal)[s].VEntry == 0) continue;
        const std::string& text = std::as_const(T_Signal)[s].Stanje;
        if (text == "0" || text == "1") {
          T_Signal[s].Stanje = text == "0" ? "1" : "0";
        } else if (text.size() > 1 && parsePacked(text).kind == PackedKind::kNumber) {
          T_Signal[s].Stanje = std::string(text.size(), 'F');
        }
      }
    }
    return out.str();
  };
  globTickSchedule.enabled = false;
  const std::string reference = trace();
  globTickSchedule.enabled = true;
  const std::string scheduled = trace();
  ASSERT_EQ(services.endCount, 0) << "the run ended the program";
  expectSameTrace(reference, scheduled, design.name);
}

INSTANTIATE_TEST_SUITE_P(Designs, KeptRunTest, ::testing::ValuesIn(designs()),
                         [](const ::testing::TestParamInfo<Design>& info) {
                           return info.param.name;
                         });

// Comparators chained by their cascade inputs, comparing a 4-bit counter word with constants,
// with circles on some operands, cascade inputs and outputs; the first reads a 1-bit BUS of two
// tri-state drivers ("Z" while neither drives, "X" while they disagree) and leaves one cascade
// input open; the last compares 16-bit words (the counter repeated against a constant and an
// "X" port in turn through a second BUS).
void runningComparators() {
  const std::vector<std::int32_t> count = circuit::buildTFlipFlopCounter(4, false);
  for (const std::int32_t q : count) startFlipFlop(q, false);
  const std::int32_t word =
      partCloneOfParts({{count[3], 1, 1}, {count[2], 1, 1}, {count[1], 1, 1}, {count[0], 1, 1}});
  const std::int32_t bus = freeSignal("Z", 1, true, "BUS");
  for (std::int32_t d = 0; d < 2; ++d) {
    const std::int32_t tri = place("Sp-TriState");
    connect(tri, 1, count[static_cast<std::size_t>(d)]);
    connect(tri, 2, count[static_cast<std::size_t>(2 + d)]);
    drive(tri, 3, bus, "M" + std::to_string(d));
  }
  std::vector<std::array<std::int32_t, 3>> repeated;
  for (std::int32_t r = 0; r < 4; ++r)
    for (std::int32_t b = 3; b >= 0; --b)
      repeated.push_back({count[static_cast<std::size_t>(b)], 1, 1});
  const std::int32_t wide = partCloneOfParts(repeated);
  std::array<std::int32_t, 3> cascade{0, 0, 0};
  for (std::int32_t i = 0; i < 8; ++i) {
    std::string circles(8, '0');
    if (i % 3 == 1) circles[3] = '1';
    if (i % 4 == 2) circles[5] = '1';
    if (i == 5) circles[1] = '1';
    const std::int32_t cmp = place("CMP", i == 7 ? 0 : 4, circles);
    if (i == 0) {
      connect(cmp, 1, bus);
      connect(cmp, 3, count[0]);
    } else {
      for (std::int16_t k = 1; k <= 3; ++k)
        connect(cmp, k, cascade[static_cast<std::size_t>(k - 1)]);
    }
    if (i == 7) {
      connect(cmp, 4, wide);
      const std::int32_t operand = freeSignal("Z", 16, true, "BUS16");
      for (std::int32_t d = 0; d < 2; ++d) {
        const std::int32_t tri = place("Sp-TriState", 16);
        connect(tri, 1, freeSignal(d == 0 ? "7777" : "X", 16));
        connect(tri, 2, count[static_cast<std::size_t>(1 + d)]);
        drive(tri, 3, operand, "W" + std::to_string(d));
      }
      connect(cmp, 5, operand);
    } else {
      std::string constant;
      numberToHex(static_cast<std::uint32_t>(2 * i + 1), 4, constant);
      connect(cmp, 5, i == 3 ? word : freeSignal(constant, 4));
    }
    for (std::int16_t k = 6; k <= 8; ++k)
      cascade[static_cast<std::size_t>(k - 6)] =
          drive(cmp, k, 0,
                std::string("GEL").substr(static_cast<std::size_t>(k - 6), 1) + std::to_string(i));
  }
}

struct CountedSelects {
  std::vector<std::int32_t> count;  // the counter's bits, lowest first
  std::int32_t load;                // 1 at count 4
  std::int32_t second;              // 1 at counts 2 and 6 (bit 1 set, bit 0 clear)
};

// A 3-bit counter from zero and two selects decoded from it, the second named `second`.
CountedSelects countedSelects(const std::string& second) {
  CountedSelects s{circuit::buildTFlipFlopCounter(3, false), 0, 0};
  for (const std::int32_t q : s.count) startFlipFlop(q, false);
  const std::int32_t loadGate = place("AND3/1", 0, "1100");
  for (std::int16_t k = 1; k <= 3; ++k)
    connect(loadGate, k, s.count[static_cast<std::size_t>(k - 1)]);
  s.load = drive(loadGate, 4, 0, "load");
  const std::int32_t secondGate = place("AND2/1", 0, "100");
  connect(secondGate, 1, s.count[0]);
  connect(secondGate, 2, s.count[1]);
  s.second = drive(secondGate, 3, 0, second);
  return s;
}

// Counters and incrementers selected by a 3-bit counter: load at count 4, increment at the odd
// counts, decrement at 2 and 6. A counter loaded from a constant, one with circles on its data
// and its result; incrementers chained on the first counter's result, one of them 16 bits wide
// and one incrementing at the even counts through a circle, so that it is told to increment and
// decrement at once (giving "X") at 2 and 6.
void runningCounters() {
  const CountedSelects selected = countedSelects("down");
  const std::vector<std::int32_t>& count = selected.count;
  const std::int32_t load = selected.load, down = selected.second;
  const auto selects = [&](std::int32_t o) {
    connect(o, 1, load);
    connect(o, 2, count[0]);
    connect(o, 3, down);
  };
  std::int32_t previous = 0;
  for (std::int32_t i = 0; i < 2; ++i) {
    const std::int32_t counter = place("COUNTER", 4, i == 1 ? "0001001" : "");
    selects(counter);
    connect(counter, 4, freeSignal(i == 0 ? "C" : "3", 4));
    drive(counter, 5, 0, "Cy" + std::to_string(i));
    drive(counter, 6, 0, "By" + std::to_string(i));
    const std::int32_t result = drive(counter, 7, 0, "Q" + std::to_string(i));
    if (i == 0) previous = result;
  }
  for (std::int32_t i = 0; i < 3; ++i) {
    const std::int32_t inc = place("INC-DEC", i == 2 ? 0 : 4, i == 1 ? "0100000" : "");
    selects(inc);
    connect(inc, 4, i == 2 ? freeSignal("FFFF", 16) : previous);
    drive(inc, 5, 0, "Ic" + std::to_string(i));
    drive(inc, 6, 0, "Ib" + std::to_string(i));
    const std::int32_t result = drive(inc, 7, 0, "I" + std::to_string(i));
    if (i == 0) previous = result;
  }
}

// A 4-bit counter of T flip-flops started at 0, its word as one 4-bit signal and that word
// repeated to 16 bits.
struct CountedWords {
  std::vector<std::int32_t> count;
  std::int32_t word;
  std::int32_t wide;
};
CountedWords countedWords() {
  const std::vector<std::int32_t> count = circuit::buildTFlipFlopCounter(4, false);
  for (const std::int32_t q : count) startFlipFlop(q, false);
  const std::int32_t word =
      partCloneOfParts({{count[3], 1, 1}, {count[2], 1, 1}, {count[1], 1, 1}, {count[0], 1, 1}});
  std::vector<std::array<std::int32_t, 3>> repeated;
  for (std::int32_t r = 0; r < 4; ++r)
    for (std::int32_t b = 3; b >= 0; --b)
      repeated.push_back({count[static_cast<std::size_t>(b)], 1, 1});
  return {count, word, partCloneOfParts(repeated)};
}

// ALUs whose selects are the bits of a 3-bit counter, so that they go through every operation:
// one on 4-bit words (the counter word and a constant, carry and borrow in from the counter),
// one 16 bits wide with circles on its carry in and its result, whose B is a BUS that is "Z"
// or a constant in turn.
void runningAlus() {
  const auto [count, word, wide] = countedWords();
  const std::int32_t bus = freeSignal("Z", 16, true, "BUS16");
  const std::int32_t tri = place("Sp-TriState", 16);
  connect(tri, 1, freeSignal("8001", 16));
  connect(tri, 2, count[3]);
  drive(tri, 3, bus, "M");
  for (std::int32_t i = 0; i < 2; ++i) {
    const std::int32_t alu = place("ALU", i == 0 ? 4 : 0, i == 1 ? "0001000001" : "");
    for (std::int16_t k = 1; k <= 3; ++k) connect(alu, k, count[static_cast<std::size_t>(k - 1)]);
    connect(alu, 4, count[0]);
    connect(alu, 5, count[1]);
    connect(alu, 6, i == 0 ? word : wide);
    connect(alu, 7, i == 0 ? freeSignal("9", 4) : bus);
    drive(alu, 8, 0, "Cn" + std::to_string(i));
    drive(alu, 9, 0, "En" + std::to_string(i));
    drive(alu, 10, 0, "R" + std::to_string(i));
  }
}

// Carry generators on the bits of a 4-bit counter: one of one lane with circles on a propagate
// input and an output and its carry in open, one widened to four lanes reading the counter word,
// its complement through circles and a constant.
void runningCarryGenerators() {
  const std::vector<std::int32_t> count = circuit::buildTFlipFlopCounter(4, false);
  for (const std::int32_t q : count) startFlipFlop(q, false);
  const std::int32_t word =
      partCloneOfParts({{count[3], 1, 1}, {count[2], 1, 1}, {count[1], 1, 1}, {count[0], 1, 1}});
  const std::int32_t narrow = place("CG4", 0, "0100000000010000");
  for (std::int16_t k = 1; k <= 8; ++k)
    connect(narrow, k, count[static_cast<std::size_t>((k * 3) % 4)]);
  const std::int32_t wide = place("CG4", 4, "0010010000000000");
  for (std::int16_t k = 1; k <= 9; ++k) connect(wide, k, k % 3 == 0 ? freeSignal("6", 4) : word);
  for (std::int16_t k = 10; k <= 16; ++k) {
    drive(narrow, k, 0, "N" + std::to_string(k));
    drive(wide, k, 0, "W" + std::to_string(k));
  }
}

// The four group gates on the word of a 4-bit counter (widened to four bits) and on the counter
// repeated to 16 bits, with circles on some inputs and outputs, one of them open.
void runningGroupGates() {
  const auto [count, word, wide] = countedWords();
  std::int32_t i = 0;
  for (const char* name : {"GAND16/1", "GNAND16/1", "GOR16/1", "GNOR16/1"}) {
    for (std::int32_t w = 0; w < 2; ++w, ++i) {
      const std::int32_t gate = place(name, w == 0 ? 4 : 0,
                                      i % 3 == 0   ? "10"
                                      : i % 3 == 1 ? "01"
                                                   : "");
      if (i != 7) connect(gate, 1, w == 0 ? word : wide);
      drive(gate, 2, 0, "G" + std::to_string(i));
    }
  }
}

// Sixteen-bit registers side by side whose one-bit load inputs are the bits of a 4-bit counter
// or a 1-bit BUS that is "Z" while the counter's top bit is 0 (circles on some loads, data and
// outputs; one load open), each loading its own value XOR the counter word repeated to 16 bits: a
// run of like objects whose tables read a one-bit row as a whole word in every tick, with values
// that keep changing.
void runningLoadedRegisters() {
  const auto [count, word, wide] = countedWords();
  const std::int32_t bus = freeSignal("Z", 1, true, "BUS");
  const std::int32_t tri = place("Sp-TriState");
  connect(tri, 1, count[1]);
  connect(tri, 2, count[3]);
  drive(tri, 3, bus, "M");
  for (std::int32_t i = 0; i < 12; ++i) {
    const std::int32_t r = place("REG", 0,
                                 i % 4 == 1   ? "100"
                                 : i % 4 == 2 ? "010"
                                 : i % 4 == 3 ? "001"
                                              : "");
    std::string start;
    numberToHex((0x1234u * static_cast<std::uint32_t>(i + 1)) & 0xFFFFu, 16, start);
    T_Object[r].Stanje_Out = start;
    const std::int32_t q = drive(r, 3, 0, "Q" + std::to_string(i));
    T_Signal[q].Stanje = start;
    const std::int32_t mix = place("ExOR2/1", 16);
    connect(mix, 1, q);
    connect(mix, 2, wide);
    if (i % 3 == 2) {
      connect(r, 1, bus);
    } else if (i != 11) {
      connect(r, 1, count[static_cast<std::size_t>(i % 4)]);
    }
    connect(r, 2, drive(mix, 3));
  }
}

// Signals as wide as the object's lines on its one-bit inputs, which read their lowest bit: a
// 16-bit tri-state enabled by a 16-bit word, registers loading on one, and 16-bit multiplexers
// selecting and enabled by one; beside them multiplexers whose data is "X" (a free signal, and a
// BUS that no driver holds at times) with circles on their select and enable.
void wideSignalsOnOneBitInputs() {
  constexpr std::int16_t kTypeReg = 2111;
  constexpr std::int16_t kTypeGroupMux2 = 145;
  const auto [count, word, wide] = countedWords();
  const std::int32_t bus = freeSignal("Z", 16, true, "BUS16");
  const std::int32_t tri = placeType(kTypeTriState, 16);
  connect(tri, 1, freeSignal("8001", 16));
  connect(tri, 2, wide);
  drive(tri, 3, bus, "M");
  const std::int32_t unknown = freeSignal("X", 16, false, "Unknown");
  for (std::int32_t i = 0; i < 4; ++i) {
    const std::int32_t r = placeType(kTypeReg, 16, i % 2 == 1 ? "100" : "");
    connect(r, 1, i < 2 ? wide : count[static_cast<std::size_t>(i)]);
    connect(r, 2, i % 2 == 0 ? bus : wide);
    const std::int32_t q = drive(r, 3, 0, "Q" + std::to_string(i));
    const std::int32_t mux = placeType(kTypeGroupMux2, i < 2 ? 16 : 0, i % 2 == 0 ? "0011" : "");
    connect(mux, 1, i == 3 ? bus : unknown);
    connect(mux, 2, i == 0 ? unknown : q);
    connect(mux, 3, i < 2 ? wide : count[1]);
    connect(mux, 4, i < 2 ? q : count[0]);
    drive(mux, 5, 0, "MP" + std::to_string(i));
  }
}

// Registered 16-bit accumulators as in the reference circuit (acc[i] += acc[i - 1] XOR the LFSR),
// whose registers load only while a bit of a 4-bit counter is 1 (one in seven in every clock),
// and beside them a second chain of like rows in the same levels: register i adds acc[i] XOR the
// LFSR to itself, loading on the other of the counter's two top bits. The levels of gates, adders
// and registers so change in every tick for stretches and in few for others. With `busMixed`,
// every fourth gate of the second chain reads a 16-bit BUS instead of the LFSR, which is "Z", a
// number, or "X" (two drivers disagreeing) by the counter: values the evaluation of like rows
// cannot take enter a busy level. With `stopping`, half of the second chain adds nothing while
// the counter's top bit is 0 (its operand ANDed with that bit). The accumulators are built first,
// so that the ring records some of them.
void runningGatedAccumulators(std::int32_t n, bool busMixed, bool stopping) {
  const circuit::Accumulators a = circuit::buildAccumulators(n, true);
  for (std::int32_t i = 0; i < 16; ++i) startFlipFlop(a.lfsrBits[i], ((0xACE1u >> i) & 1u) != 0);
  const CountedWords words = countedWords();
  const std::vector<std::int32_t>& count = words.count;
  std::int32_t bus = 0;
  if (busMixed) {
    bus = freeSignal("Z", 16, true, "BUS16");
    const std::int32_t constant = place("Sp-TriState", 16);
    connect(constant, 1, freeSignal("8001", 16));
    connect(constant, 2, count[2]);
    drive(constant, 3, bus, "C");
    const std::int32_t counted = place("Sp-TriState", 16);
    connect(counted, 1, words.wide);
    connect(counted, 2, count[3]);
    drive(counted, 3, bus, "W");
  }
  const std::int32_t top = stopping ? partCloneOfParts(std::vector<std::array<std::int32_t, 3>>(
                                          16, std::array<std::int32_t, 3>{count[3], 1, 1}))
                                    : 0;
  for (std::int32_t i = 0; i < n; ++i) {
    const std::int32_t loadBit = i % 2 == 0 ? 3 : 2;
    if (i % 7 != 5)
      connect(a.registers[static_cast<std::size_t>(i)], 1,
              count[static_cast<std::size_t>(loadBit)]);
    // The second chain.
    const std::int32_t mix = place("ExOR2/1", 16);
    connect(mix, 1, a.acc[static_cast<std::size_t>(i)]);
    connect(mix, 2, busMixed && i % 4 == 3 ? bus : a.lfsrWord);
    std::int32_t operand = drive(mix, 3);
    if (stopping && loadBit == 3) {
      const std::int32_t gate = place("AND2/1", 16);
      connect(gate, 1, operand);
      connect(gate, 2, top);
      operand = drive(gate, 3);
    }
    const std::int32_t adder = place("ADD", 0, "1");
    const std::int32_t reg = place("REG", 0, i % 5 == 4 ? "010" : "");
    const std::int32_t q = drive(reg, 3, 0, "B" + std::to_string(i));
    connect(adder, 2, q);
    connect(adder, 3, operand);
    connect(reg, 2, drive(adder, 5));
    connect(reg, 1, count[static_cast<std::size_t>(5 - loadBit)]);
  }
}

// Lanes of like rows of one width, each a register, a gate of one kind and an adder, that fill
// levels of many like rows: the adder adds the gate's output to the lane's register, which loads
// the sum on a counter bit chosen per lane (or in every clock), so that the levels are busy for
// stretches and quiet for others. The gate reads the lane's register and a neighbour's, the
// counter word or a BUS that is "Z", a number or "X" (two drivers disagreeing) by the counter;
// circles on some connectors, the registers started at values drawn from `seed`.
void denseLanes(std::uint32_t seed) {
  std::mt19937 rng(seed);
  const auto pick = [&rng](std::uint32_t n) { return static_cast<std::int32_t>(rng() % n); };
  const std::int32_t width = std::array<std::int32_t, 3>{4, 8, 16}[pick(3)];
  const std::int32_t lanes = 8 + pick(33);
  const std::string gate =
      std::array<const char*, 4>{"ExOR2/1", "AND2/1", "OR2/1", "NAND2/1"}[pick(4)];
  const auto expand = [width] { return static_cast<std::int16_t>(width == 16 ? 0 : width); };
  const CountedWords words = countedWords();
  const std::vector<std::int32_t>& count = words.count;
  std::vector<std::array<std::int32_t, 3>> repeated;
  for (std::int32_t b = 0; b < width; ++b)
    repeated.push_back({count[static_cast<std::size_t>(b % 4)], 1, 1});
  const std::int32_t counted = partCloneOfParts(repeated);
  const std::int32_t bus = freeSignal("Z", static_cast<std::int16_t>(width), true, "BUS");
  for (std::int32_t d = 0; d < 2; ++d) {
    const std::int32_t tri = place("Sp-TriState", static_cast<std::int16_t>(width));
    std::string constant;
    numberToHex(static_cast<std::uint32_t>(pick(0x10000)), width, constant);
    connect(tri, 1, d == 0 ? freeSignal(constant, static_cast<std::int16_t>(width)) : counted);
    connect(tri, 2, count[static_cast<std::size_t>(2 + d)]);
    drive(tri, 3, bus, d == 0 ? "C" : "W");
  }
  std::vector<std::int32_t> registers;
  std::vector<std::int32_t> q;
  for (std::int32_t i = 0; i < lanes; ++i) {
    registers.push_back(place("REG", expand(), pick(4) == 0 ? "010" : ""));
    std::string start;
    numberToHex(static_cast<std::uint32_t>(pick(0x10000)), width, start);
    T_Object[registers.back()].Stanje_Out = start;
    q.push_back(drive(registers.back(), 3, 0, "L" + std::to_string(i)));
    T_Signal[q.back()].Stanje = start;
  }
  for (std::int32_t i = 0; i < lanes; ++i) {
    static const std::array<const char*, 4> kCircles{"", "100", "010", "001"};
    const std::int32_t mix =
        place(gate, static_cast<std::int16_t>(width), pick(3) == 0 ? kCircles[pick(4)] : "");
    connect(mix, 1, q[static_cast<std::size_t>(i)]);
    const std::int32_t other = pick(6);
    connect(mix, 2,
            other == 0   ? bus
            : other <= 2 ? counted
                         : q[static_cast<std::size_t>((i + 1) % lanes)]);
    const std::int32_t adder = place("ADD", expand(), pick(2) == 0 ? "1" : "");
    connect(adder, 2, q[static_cast<std::size_t>(i)]);
    connect(adder, 3, drive(mix, 3));
    const std::int32_t r = registers[static_cast<std::size_t>(i)];
    connect(r, 2, drive(adder, 5));
    const std::int32_t load = pick(5);
    if (load < 4) connect(r, 1, count[static_cast<std::size_t>(load)]);
  }
}

// Lanes as above, 16 bits wide, whose registers load in every clock, so that their levels are
// busy in every tick; every eighth lane is quiet instead: its register never loads and its gate
// reads a BUS that holds a constant but, for one clock in sixteen, a text of two digits. In the
// clocks after it the quiet lane's gate and adder see exactly the inputs they had before: members
// of a busy level that leave the packed values for a clock in the middle of a run (their texts
// the truth again) and come back to the same values.
void pulsedDenseLanes() {
  const CountedWords words = countedWords();
  const std::vector<std::int32_t>& count = words.count;
  const std::int32_t off = freeSignal("0", 1);
  const std::int32_t on = freeSignal("1", 1);
  const std::int32_t constant = freeSignal("5A3C", 16);
  // A BUS of 16 bits driven by the constant and, at count 9 instead, by a driver of 8 bits: its
  // two digits are a text the packed values of 16 bits do not take. (An "X" would not do: the
  // packed values take it, and the members keep their pieces.)
  const std::int32_t pulse = place("AND8/1", 0, "01100000");
  for (std::int32_t b = 0; b < 4; ++b)
    connect(pulse, static_cast<std::int16_t>(b + 1), count[static_cast<std::size_t>(b)]);
  const std::int32_t pulsed = drive(pulse, 9, 0, "P");
  std::vector<std::int32_t> buses;
  for (const char* narrow : {"3C", "C5"}) {
    const std::string name = "BUS" + std::to_string(buses.size());
    const std::int32_t bus = freeSignal("Z", 16, true, name);
    const std::int32_t held = place("Sp-TriState", 16, "010");
    connect(held, 1, constant);
    connect(held, 2, pulsed);
    drive(held, 3, bus, name + "H");
    const std::int32_t short8 = place("Sp-TriState", 8);
    connect(short8, 1, freeSignal(narrow, 8));
    connect(short8, 2, pulsed);
    drive(short8, 3, bus, name + "S");
    buses.push_back(bus);
  }
  // The busy lanes' gates read the counter word through a driver always on, enabled through a
  // gate as well, so that every gate of the lanes is in the same level.
  const std::int32_t always = place("OR2/1");
  connect(always, 1, count[0]);
  connect(always, 2, on);
  const std::int32_t counting = freeSignal("Z", 16, true, "BUSW");
  const std::int32_t through = place("Sp-TriState", 16);
  connect(through, 1, words.wide);
  connect(through, 2, drive(always, 3, 0, "ON"));
  drive(through, 3, counting, "W");
  constexpr std::int32_t kLanes = 32;
  std::vector<std::int32_t> registers;
  std::vector<std::int32_t> q;
  for (std::int32_t i = 0; i < kLanes; ++i) {
    registers.push_back(place("REG"));
    std::string start;
    numberToHex(0x1234u * static_cast<std::uint32_t>(i + 1) & 0xFFFFu, 16, start);
    T_Object[registers.back()].Stanje_Out = start;
    q.push_back(drive(registers.back(), 3, 0, "L" + std::to_string(i)));
    T_Signal[q.back()].Stanje = start;
  }
  for (std::int32_t i = 0; i < kLanes; ++i) {
    const bool quiet = i % 8 == 3;
    const std::int32_t mix = place("ExOR2/1", 16);
    connect(mix, 1, q[static_cast<std::size_t>(i)]);
    connect(mix, 2, quiet ? buses[static_cast<std::size_t>(i / 8 % 2)] : counting);
    const std::int32_t adder = place("ADD");
    connect(adder, 2, q[static_cast<std::size_t>(i)]);
    connect(adder, 3, drive(mix, 3));
    const std::int32_t r = registers[static_cast<std::size_t>(i)];
    connect(r, 2, drive(adder, 5));
    if (quiet) connect(r, 1, off);
  }
}

// Sixteen busy lanes of 16 bits (every register loads in every clock) whose gates' outputs have a
// second reader on six lanes: an OR of the gate's output and a word that is always 0 but comes
// out of a chain of three gates, so that the OR sits in a later level among twenty gates that
// never change: a quiet level, passed by its marks, where the OR settles clean after each
// evaluation and is evaluated again only where a change of the lane's gate marks it. Three ORs
// are placed before their lane's adder, three after all lanes, so that each is the first or the
// last reader of its signal.
void watchedDenseLanes() {
  const CountedWords words = countedWords();
  const std::int32_t zeros = freeSignal("0000", 16);
  std::int32_t late = zeros;
  for (std::int32_t g = 0; g < 3; ++g) {
    const std::int32_t gate = place("AND2/1", 16);
    connect(gate, 1, late);
    connect(gate, 2, zeros);
    late = drive(gate, 3);
  }
  std::vector<std::int32_t> registers;
  std::vector<std::int32_t> q;
  for (std::int32_t i = 0; i < 16; ++i) {
    registers.push_back(place("REG"));
    std::string start;
    numberToHex(0x1357u * static_cast<std::uint32_t>(i + 1) & 0xFFFFu, 16, start);
    T_Object[registers.back()].Stanje_Out = start;
    q.push_back(drive(registers.back(), 3, 0, "L" + std::to_string(i)));
    T_Signal[q.back()].Stanje = start;
  }
  const auto watch = [late](std::int32_t mixed, const std::string& name) {
    const std::int32_t watcher = place("OR2/1", 16);
    connect(watcher, 1, mixed);
    connect(watcher, 2, late);
    drive(watcher, 3, 0, name);
  };
  std::vector<std::int32_t> later;  // the gates' outputs watched after all lanes
  for (std::int32_t i = 0; i < 16; ++i) {
    const std::int32_t mix = place("ExOR2/1", 16);
    connect(mix, 1, q[static_cast<std::size_t>(i)]);
    connect(mix, 2, i % 3 == 0 ? words.wide : q[static_cast<std::size_t>((i + 1) % 16)]);
    const std::int32_t mixed = drive(mix, 3);
    if (i % 4 == 1 && i < 12) {
      watch(mixed, "W" + std::to_string(i));
    } else if (i % 4 == 3 && i < 12) {
      later.push_back(mixed);
    }
    const std::int32_t adder = place("ADD", 0, "1");
    connect(adder, 2, q[static_cast<std::size_t>(i)]);
    connect(adder, 3, mixed);
    connect(registers[static_cast<std::size_t>(i)], 2, drive(adder, 5));
  }
  for (std::size_t i = 0; i < later.size(); ++i) watch(later[i], "V" + std::to_string(i));
  for (std::int32_t g = 0; g < 20; ++g) {
    const std::int32_t quiet = place("AND2/1", 16);
    connect(quiet, 1, late);
    connect(quiet, 2, zeros);
    drive(quiet, 3, 0, "Q" + std::to_string(g));
  }
}

// Lanes as in denseLanes, 16 bits wide, made alike in every member, so that each level is one
// block of like rows whose members all read (or all leave open) the same connectors and carry the
// same circles: the members a block can take as one all take one way, and those whose shape is
// mixed or unusual are the ones it must take member by member. The gates read their lane's
// register and the counter word, so that a register's output has two readers, its gate and its
// adder.
struct LaneShape {
  bool loadRead = false;       // every register loads on a counter bit (else its load is open)
  bool loadMixed = false;      // every third register's load is open, the others' read
  bool gateOpenMixed = false;  // every third gate's second input is open
  const char* gateCircles = "";
  const char* registerCircles = "";
  // The adder's carry, its only output used, loads the register with the gate's word.
  bool carryLoads = false;
  bool watched = false;  // every gate's output also read by two more gates
};
void uniformLanes(const LaneShape& shape) {
  const CountedWords words = countedWords();
  const std::vector<std::int32_t>& count = words.count;
  const std::int32_t zeros = freeSignal("0000", 16);
  constexpr std::int32_t kLanes = 12;
  std::vector<std::int32_t> registers;
  std::vector<std::int32_t> q;
  for (std::int32_t i = 0; i < kLanes; ++i) {
    registers.push_back(place("REG", 0, shape.registerCircles));
    std::string start;
    numberToHex((0x9E37u * static_cast<std::uint32_t>(i + 3)) & 0xFFFFu, 16, start);
    T_Object[registers.back()].Stanje_Out = start;
    q.push_back(drive(registers.back(), 3, 0, "L" + std::to_string(i)));
    T_Signal[q.back()].Stanje = start;
  }
  for (std::int32_t i = 0; i < kLanes; ++i) {
    const std::int32_t mix = place("ExOR2/1", 16, shape.gateCircles);
    connect(mix, 1, q[static_cast<std::size_t>(i)]);
    if (!shape.gateOpenMixed || i % 3 != 0) connect(mix, 2, words.wide);
    const std::int32_t mixed = drive(mix, 3);
    if (shape.watched) {
      for (std::int32_t w = 0; w < 2; ++w) {
        const std::int32_t watcher = place("OR2/1", 16);
        connect(watcher, 1, mixed);
        connect(watcher, 2, zeros);
        drive(watcher, 3, 0, "W" + std::to_string(i) + "_" + std::to_string(w));
      }
    }
    const std::int32_t adder = place("ADD", 0, "1");
    connect(adder, 2, q[static_cast<std::size_t>(i)]);
    connect(adder, 3, mixed);
    const std::int32_t r = registers[static_cast<std::size_t>(i)];
    if (shape.carryLoads) {
      connect(r, 1, drive(adder, 4));
      connect(r, 2, mixed);
      continue;
    }
    connect(r, 2, drive(adder, 5));
    if (shape.loadRead || (shape.loadMixed && i % 3 != 0))
      connect(r, 1, count[static_cast<std::size_t>(i % 4)]);
  }
}

// Shift registers and shifters selected by a 3-bit counter: load at count 4, shift down at the
// odd counts, up at 2 and 6, the entering bits from the counter. A 4-bit shift register loaded
// from a constant, one 16 bits wide with circles on its data, an entering bit and its result;
// shifters chained on the first register's result, one 16 bits wide, and one told to shift down
// at the even counts through a circle, so that it shifts down and up at once (giving "X") at 2
// and 6; one whose up input is open (reading 1), so that it gives "X" at the odd counts.
void runningShifters() {
  const CountedSelects selected = countedSelects("up");
  const std::vector<std::int32_t>& count = selected.count;
  const std::int32_t load = selected.load, up = selected.second;
  const auto selects = [&](std::int32_t o, bool openUp) {
    connect(o, 1, load);
    connect(o, 2, count[0]);
    connect(o, 3, count[1]);
    if (!openUp) connect(o, 4, up);
    connect(o, 5, count[2]);
  };
  std::int32_t previous = 0;
  for (std::int32_t i = 0; i < 2; ++i) {
    const std::int32_t shiftRegister = place("ShiftREG", i == 0 ? 4 : 0, i == 1 ? "0010011" : "");
    selects(shiftRegister, false);
    connect(shiftRegister, 6, freeSignal(i == 0 ? "9" : "8421", i == 0 ? 4 : 16));
    const std::int32_t result = drive(shiftRegister, 7, 0, "Q" + std::to_string(i));
    if (i == 0) previous = result;
  }
  for (std::int32_t i = 0; i < 4; ++i) {
    const std::int32_t shifter = place("SHIFT", i == 2 ? 0 : 4, i == 1 ? "0100000" : "");
    selects(shifter, i == 3);
    connect(shifter, 6, i == 2 ? freeSignal("C003", 16) : previous);
    const std::int32_t result = drive(shifter, 7, 0, "S" + std::to_string(i));
    if (i == 0) previous = result;
  }
}

// Decoders and priority coders of every type on a 4-bit counter: one-bit ones on its bits, ones
// widened to four lanes on its word, group forms of sixteen lanes on the word repeated, with
// circles on some inputs and outputs, enables from a counter bit, a constant, left open, or a
// 1-bit BUS that is "Z", a number or "X" in turn (its two drivers disagree), and data inputs
// from the same BUS (giving "X" outputs while enabled). Every output is kept by a flip-flop.
void runningCoders() {
  const auto [count, word, wide] = countedWords();
  const std::int32_t bus = freeSignal("Z", 1, true, "BUS");
  for (std::int32_t d = 0; d < 2; ++d) {
    // The second driver puts the complement: where both drive, the BUS is "X".
    const std::int32_t tri = place("Sp-TriState", 0, d == 0 ? "" : "100");
    connect(tri, 1, count[1]);
    connect(tri, 2, count[static_cast<std::size_t>(2 + d)]);
    drive(tri, 3, bus, "M" + std::to_string(d));
  }
  struct Coder {
    std::int16_t type;
    std::int16_t expand;  // 0 one bit, 4 the word, 16 the word repeated
    const char* circles;
    std::int32_t enable;  // 0 open, 1 a counter bit, 2 a constant, 3 the BUS
    bool busData;         // In2 reads the BUS
  };
  for (const Coder& c : std::vector<Coder>{{117, 0, "0100010", 1, false},
                                           {118, 4, "001000000001", 2, false},
                                           {151, 0, "", 0, false},
                                           {143, 16, "1000000", 1, false},
                                           {144, 16, "", 3, false},
                                           {155, 16, "00001", 1, false},
                                           {115, 0, "100010000", 1, false},
                                           {116, 4, "00000000000001", 2, false},
                                           {152, 0, "", 0, true},
                                           {141, 16, "010000001", 3, false},
                                           {142, 4, "", 1, false},
                                           {156, 16, "", 1, false},
                                           {117, 4, "", 3, true}}) {
    const std::int32_t o = placeType(c.type, c.expand, c.circles);
    const TypeObjRecord& declared = T_TypeObj[c.type];
    for (std::int16_t k = 1; k < declared.nIn; ++k) {
      const std::int16_t width = circuit::connectorWidth(o, k);
      if (c.busData && k == 2) {
        if (width == 1) connect(o, k, bus);
        continue;
      }
      if (width == 1) {
        connect(o, k, count[static_cast<std::size_t>((k - 1 + c.type) % 4)]);
      } else if (width == 4) {
        connect(o, k, k % 3 == 0 ? freeSignal("5", 4) : word);
      } else if (width == 16) {
        connect(o, k, k % 3 == 0 ? freeSignal("00FF", 16) : wide);
      }
    }
    const std::int16_t enableWidth = circuit::connectorWidth(o, declared.nIn);
    switch (c.enable) {
      case 1:
        if (enableWidth == 1) {
          connect(o, declared.nIn, count[3]);
        } else if (enableWidth == 4) {
          connect(o, declared.nIn, word);
        }
        break;
      case 2: {
        std::string constant;
        numberToHex(0xAu, enableWidth, constant);
        connect(o, declared.nIn, freeSignal(constant, enableWidth));
        break;
      }
      case 3:
        if (enableWidth == 1) connect(o, declared.nIn, bus);
        break;
      default:
        break;
    }
    for (std::int16_t k = declared.nIn + 1; k <= declared.nIn + declared.nOut; ++k) {
      // Each output toggles a flip-flop (a wide one through the OR of its lanes), so that an
      // output of one clock shows in every later one.
      std::int32_t out = drive(o, k, 0, "D" + std::to_string(o) + "_" + std::to_string(k));
      const std::int16_t width = circuit::connectorWidth(o, k);
      if (width > 1) {
        const std::int32_t any = place("GOR16/1", width == 16 ? 0 : width);
        connect(any, 1, out);
        out = drive(any, 2);
      }
      toggleOn(out);
    }
  }
}

// Hidden tri-states of undefined IN ports passing on a counter bit, the counter word (widened to
// four bits), a 1-bit BUS that is "Z", a number or "X" in turn, a 4-bit BUS the same, a port of
// lower-case digits (a text of no packed shape) and nothing (an open input); each output toggles
// a flip-flop through an AND with a counter bit (a wide one through the OR of its bits).
void runningHiddenTriStates() {
  const auto [count, word, wide] = countedWords();
  static_cast<void>(wide);
  std::vector<std::int32_t> buses;
  for (const std::int16_t width : {1, 4}) {
    const std::int32_t bus = freeSignal("Z", width, true, "BUS" + std::to_string(width));
    for (std::int32_t d = 0; d < 2; ++d) {
      // The second driver puts the complement: where both drive, the BUS is "X".
      const std::int32_t tri = place("Sp-TriState", width == 1 ? 0 : width, d == 0 ? "" : "100");
      connect(tri, 1, width == 1 ? count[1] : word);
      connect(tri, 2, count[static_cast<std::size_t>(2 + d)]);
      drive(tri, 3, bus, "M" + std::to_string(width) + "_" + std::to_string(d));
    }
    buses.push_back(bus);
  }
  struct Hidden {
    std::int16_t width;
    std::int32_t input;  // 0 open
  };
  for (const Hidden& h : std::vector<Hidden>{{1, count[0]},
                                             {4, word},
                                             {1, buses[0]},
                                             {4, buses[1]},
                                             {4, freeSignal("0a", 4)},
                                             {1, 0}}) {
    const std::int32_t hidden = place("Sp-TriStateUP2011", h.width == 1 ? 0 : h.width);
    if (h.input != 0) connect(hidden, 1, h.input);
    std::int32_t out = drive(hidden, 2);
    if (h.width > 1) {
      const std::int32_t any = place("GOR16/1", h.width);
      connect(any, 1, out);
      out = drive(any, 2);
    }
    toggleWhenBoth(out, count[1]);
  }
}

// Signal generators of every mode at widths 1, 4, 16 and 32 (oscillating, counting up and down
// by steps of 1, 3 and 7, constant, forced to "X" or "Z"), one whose state text has a sixth field
// and one whose forced output is written as a fraction (read rounded); each output
// toggles a flip-flop through the OR of its bits and an AND with a counter bit, and the 4-bit
// ones also feed an adder into a register.
void runningGenerators() {
  const std::vector<std::int32_t> count = circuit::buildTFlipFlopCounter(2, false);
  for (const std::int32_t q : count) startFlipFlop(q, false);
  struct Generator {
    std::int16_t width;
    const char* state;
  };
  std::vector<std::int32_t> fours;
  for (const Generator& g : std::vector<Generator>{{1, "Osc,1,0,0,0"},
                                                   {4, "Inc,3,0,E,E"},
                                                   {4, "Dec,7,0,2,2"},
                                                   {16, "Inc,1,0,FFFE,FFFE"},
                                                   {32, "Dec,1,0,00000001,00000001"},
                                                   {32, "Osc,1,0,A5A5A5A5,A5A5A5A5"},
                                                   {4, "Const,1,0,9,9"},
                                                   {4, "Inc,1,1,0,0"},
                                                   {16, "Osc,1,2,00FF,00FF"},
                                                   {4, "Inc,2,0,1,1,extra"},
                                                   {4, "Osc,1,1.5,3,3"}}) {
    const std::int32_t o = place("Sp-Generator", g.width == 1 ? 0 : g.width);
    ObjectRecord& generator = T_Object[o];
    generator.Stanje_In = g.state;
    generator.Stanje_Out_ps = generator.Stanje_Out + "~" + generator.Stanje_In;
    std::int32_t out = drive(o, 1);
    if (g.width == 4) fours.push_back(out);
    if (g.width > 1) {
      const std::int32_t any = place("GOR16/1", g.width == 16 ? 0 : g.width);
      connect(any, 1, out);
      out = drive(any, 2);
    }
    toggleWhenBoth(out, count[1]);
  }
  const std::int32_t adder = place("ADD", 4);
  connect(adder, 2, fours[0]);
  connect(adder, 3, fours[1]);
  drive(adder, 4);
  const std::int32_t reg = place("REG", 4);  // load input open: loads every clock
  connect(reg, 2, drive(adder, 5));
  drive(reg, 3, 0, "sum");
}

// "X" coming and going: ALUs, carry generators, group gates, counters, incrementers and counting
// registers (whose equations increment) read buses that carry the 4-bit counter's bits or words,
// except at the counts where the low three bits are all 1, when a second driver puts their
// complement on them too ("X");
// the counters' selects are decoded from the counter (load at 6 and 7, increment at 1 and 5,
// decrement at 10 and 11), or read such a bus, or clash. Each output is kept by an accumulator,
// next = (accumulator XOR output) AND keep, which an "X" spoils and keep (0 at the counts 3 and
// 11) clears again, so that a wrong value, "X" or number, shows in the clocks after it.
void runningUnknownArith() {
  const auto [count, word, wide] = countedWords();
  const auto gate = [](const char* name, const std::string& circles,
                       const std::vector<std::int32_t>& inputs, const std::string& label) {
    const std::int32_t g = place(name, 0, circles);
    for (std::size_t k = 0; k < inputs.size(); ++k)
      connect(g, static_cast<std::int16_t>(k + 1), inputs[k]);
    return drive(g, static_cast<std::int16_t>(inputs.size() + 1), 0, label);
  };
  ComingUnknowns unknowns = comingUnknowns(count);
  const std::int32_t xBit = sometimesUnknown(unknowns, count[0], 1, "XB");
  const std::int32_t xWord = sometimesUnknown(unknowns, word, 4, "XW");
  const std::int32_t xWide = sometimesUnknown(unknowns, wide, 16, "XV");
  const auto observe = [&unknowns](std::int32_t out, std::int16_t width) {
    accumulate(unknowns, out, width);
  };
  const auto observeAll = [&](std::int32_t o, std::int16_t from, std::int16_t to) {
    for (std::int16_t k = from; k <= to; ++k)
      observe(drive(o, k, 0, "O" + std::to_string(o) + "_" + std::to_string(k)),
              circuit::connectorWidth(o, k));
  };
  // ALUs: "X" operands, carry and borrow; an "X" select; a 16-bit one with circles.
  struct Alu {
    std::int16_t expand;
    const char* circles;
    std::array<std::int32_t, 7> in;
  };
  for (const Alu& a : std::vector<Alu>{
           {4, "", {count[0], count[1], count[2], xBit, count[3], xWord, freeSignal("9", 4)}},
           {4, "0100", {xBit, count[1], count[2], count[0], xBit, word, xWord}},
           {0, "0000000001", {count[2], count[0], count[1], count[1], count[0], xWide, wide}}}) {
    const std::int32_t alu = place("ALU", a.expand, a.circles);
    for (std::int16_t k = 1; k <= 7; ++k) connect(alu, k, a.in[static_cast<std::size_t>(k - 1)]);
    observeAll(alu, 8, 10);
  }
  // Carry generators of one lane (one propagate input "X" at times) and of four lanes.
  const std::int32_t narrow = place("CG4", 0, "0100000000010000");
  for (std::int16_t k = 1; k <= 9; ++k)
    connect(narrow, k, k == 4 ? xBit : count[static_cast<std::size_t>((k * 3) % 4)]);
  observeAll(narrow, 10, 16);
  const std::int32_t lanes = place("CG4", 4);
  for (std::int16_t k = 1; k <= 9; ++k)
    connect(lanes, k, k % 3 == 0 ? xWord : k == 9 ? freeSignal("6", 4) : word);
  observeAll(lanes, 10, 16);
  // The four group gates on the word and on the word repeated.
  std::int32_t i = 0;
  for (const char* name : {"GAND16/1", "GNAND16/1", "GOR16/1", "GNOR16/1"}) {
    for (std::int32_t w = 0; w < 2; ++w, ++i) {
      const std::int32_t g = place(name, w == 0 ? 4 : 0,
                                   i % 3 == 0   ? "10"
                                   : i % 3 == 1 ? "01"
                                                : "");
      connect(g, 1, w == 0 ? xWord : xWide);
      observeAll(g, 2, 2);
    }
  }
  // Counters and incrementers.
  const std::int32_t load = gate("AND2/1", "", {count[2], count[1]}, "load");
  const std::int32_t up = gate("AND2/1", "010", {count[0], count[1]}, "up");
  const std::int32_t down = gate("AND3/1", "0010", {count[3], count[1], count[2]}, "down");
  const std::int32_t zero = freeSignal("0", 1);
  struct Counting {
    const char* type;
    std::int16_t expand;
    std::array<std::int32_t, 4> in;
  };
  for (const Counting& c :
       std::vector<Counting>{{"COUNTER", 4, {load, up, down, xWord}},
                             {"COUNTER", 4, {xBit, up, zero, freeSignal("3", 4)}},
                             {"COUNTER", 4, {load, count[0], down, word}},
                             {"INC-DEC", 4, {load, up, down, xWord}},
                             {"INC-DEC", 0, {load, count[0], down, xWide}}}) {
    const std::int32_t o = place(c.type, c.expand);
    for (std::int16_t k = 1; k <= 4; ++k) connect(o, k, c.in[static_cast<std::size_t>(k - 1)]);
    observeAll(o, 5, 7);
  }
  // Counting registers: load the data at the counts 3, 7, 11 and 15 ("X" at 7 and 15), else
  // increment their own value; two more load at 1, 5, 9 and 13 ("X" at 5 and 13), so that
  // they increment "X" in the clocks after (they read the counter of the clock before); their
  // accumulators are cleared after the "X" is loaded (keep 0 at the counts 6 and 14), so that
  // the increments of the "X" show.
  const std::int32_t every4 = gate("AND2/1", "", {count[0], count[1]}, "every4");
  const std::int32_t at5 = gate("AND3/1", "010", {count[0], count[1], count[2]}, "at5");
  const std::int32_t load1 = gate("AND2/1", "010", {count[0], count[1]}, "load1");
  const std::int32_t xWord5 = sometimesUnknown(unknowns, word, 4, "XW5", at5);
  const std::int32_t xWide5 = sometimesUnknown(unknowns, wide, 16, "XV5", at5);
  const std::int32_t keepAfter5 = gate("AND3/1", "1001", {count[0], count[1], count[2]}, "keep6");
  struct CountingRegister {
    std::int16_t expand;
    std::int32_t load;
    std::int32_t data;
  };
  for (const CountingRegister& c : std::vector<CountingRegister>{
           {4, every4, xWord}, {0, every4, xWide}, {4, load1, xWord5}, {0, load1, xWide5}}) {
    const std::int16_t expand = c.expand;
    const std::int32_t o = place("COUNTERinc", expand);
    connect(o, 1, c.load);
    connect(o, 2, c.data);
    const std::int32_t q = drive(o, 3, 0, "CI" + std::to_string(o));
    const std::string zeros(expand == 4 ? 1 : 4, '0');
    T_Object[o].Stanje_Out = zeros;
    T_Signal[q].Stanje = zeros;
    accumulate(unknowns, q, expand == 4 ? 4 : 16, c.load == load1 ? keepAfter5 : 0);
  }
}

// A 16-bit BUS that floats for most clocks: four drivers, each its own counting register, are
// enabled at the counts 0 to 3 of a 4-bit counter and none at 4 to 15, so that the BUS is "Z"
// then; at count 3 a fifth driver puts a constant on it too, which the counting one does not
// hold: "X". Registers fold it by XOR, add it to a constant word each and take the XOR of that
// sum with it, a row of like objects each, so that "Z" and "X" meet numbers in every member of
// the rows.
void floatingWideBus() {
  const auto [count, word, wide] = countedWords();
  const std::int32_t bus = freeSignal("Z", 16, true, "BUS");
  for (std::int32_t i = 0; i < 4; ++i) {
    std::string circles(9, '0');
    for (std::int32_t b = 0; b < 4; ++b)
      if (((i >> b) & 1) == 0) circles[static_cast<std::size_t>(b)] = '1';
    const std::int32_t enable = place("AND8/1", 0, circles);
    for (std::int16_t b = 0; b < 4; ++b) connect(enable, b + 1, count[static_cast<std::size_t>(b)]);
    const std::int32_t enableSignal = drive(enable, 9);
    std::int32_t data = 0;
    circuit::countingRegister(enableSignal, circuit::triStateBusWord(i), data,
                              "D" + std::to_string(i));
    const std::int32_t driver = place("Sp-TriState", 16);
    connect(driver, 1, data);
    connect(driver, 2, enableSignal);
    drive(driver, 3, bus, "M" + std::to_string(i));
    if (i == 3) {
      const std::int32_t clash = place("Sp-TriState", 16);
      connect(clash, 1, freeSignal("0F0F", 16, false, "C"));
      connect(clash, 2, enableSignal);
      drive(clash, 3, bus, "MC");
    }
  }
  const std::int32_t folded = place("REG");  // load input open: loads every clock
  const std::int32_t fold = place("ExOR2/1", 16);
  connect(fold, 1, drive(folded, 3, 0, "R"));
  connect(fold, 2, bus);
  connect(folded, 2, drive(fold, 3));
  for (std::int32_t i = 0; i < 8; ++i) {
    std::string constant;
    numberToHex(circuit::triStateBusWord(i + 7), 16, constant);
    const std::int32_t adder = place("ADD", 0, "1");  // carry input held at 0
    connect(adder, 2, bus);
    connect(adder, 3, i % 2 == 0 ? freeSignal(constant, 16) : wide);
    const std::int32_t sum = place("REG");
    connect(sum, 2, drive(adder, 5));
    const std::int32_t mix = place("ExOR2/1", 16);
    connect(mix, 1, drive(sum, 3, 0, "S" + std::to_string(i)));
    connect(mix, 2, bus);
    drive(mix, 3, 0, "X" + std::to_string(i));
  }
}

// A pipeline of registered 16-bit adders fed a word that is "X" at the counts where the low three
// bits of a 4-bit counter are all 1: stage i adds its predecessor's register (the first, the
// counter's word repeated) to that word (even stages) or to its XOR with the counter's word (odd
// ones), so that an "X" moves down the stages one a clock among numbers and leaves again.
void adderPipelineFedUnknowns() {
  const auto [count, word, wide] = countedWords();
  const ComingUnknowns unknowns = comingUnknowns(count);
  const std::int32_t unknownWide = sometimesUnknown(unknowns, wide, 16, "XV");
  std::int32_t previous = wide;
  for (std::int32_t i = 0; i < 12; ++i) {
    std::int32_t operand = unknownWide;
    if (i % 2 == 1) {
      const std::int32_t mix = place("ExOR2/1", 16);
      connect(mix, 1, unknownWide);
      connect(mix, 2, wide);
      operand = drive(mix, 3);
    }
    const std::int32_t adder = place("ADD", 0, "1");  // carry input held at 0
    connect(adder, 2, previous);
    connect(adder, 3, operand);
    const std::int32_t stage = place("REG");  // load input open: loads every clock
    connect(stage, 2, drive(adder, 5));
    previous = drive(stage, 3, 0, "P" + std::to_string(i));
  }
}

// Numbers of more or fewer digits than their port on inputs of ALUs, carry generators, group
// gates, an incrementer and a counter beside the bits and words of a counter: ports holding "1F"
// (16 bits), "01F" (4 bits) and "01" (1 bit, which is not the text "1"). (A tri-state driver
// writes its input in its port's digits, so such a text comes from a port or an equation's own
// one-bit result.) Every output is kept by an accumulator.
void runningOddDigits() {
  const auto [count, word, wide] = countedWords();
  ComingUnknowns unknowns = comingUnknowns(count);
  const std::int32_t oddWide = freeSignal("1F", 16);
  const std::int32_t oddWord = freeSignal("01F", 4);
  const std::int32_t oddBit = freeSignal("01", 1);
  const auto observeAll = [&](std::int32_t o, std::int16_t from, std::int16_t to) {
    for (std::int16_t k = from; k <= to; ++k)
      accumulate(unknowns, drive(o, k, 0, "O" + std::to_string(o) + "_" + std::to_string(k)),
                 circuit::connectorWidth(o, k));
  };
  const std::int32_t alu = place("ALU", 4);
  for (std::int16_t k = 1; k <= 7; ++k) {
    const std::int32_t in[] = {oddBit, count[1], count[2], oddBit, count[0], oddWord, word};
    connect(alu, k, in[k - 1]);
  }
  observeAll(alu, 8, 10);
  const std::int32_t wideAlu = place("ALU");
  for (std::int16_t k = 1; k <= 7; ++k) {
    const std::int32_t in[] = {count[2], count[0], count[1], count[1], oddBit, oddWide, wide};
    connect(wideAlu, k, in[k - 1]);
  }
  observeAll(wideAlu, 8, 10);
  const std::int32_t lanes = place("CG4", 4);
  for (std::int16_t k = 1; k <= 9; ++k) connect(lanes, k, k % 2 == 0 ? oddWord : word);
  observeAll(lanes, 10, 16);
  const std::int32_t narrow = place("CG4");
  for (std::int16_t k = 1; k <= 9; ++k)
    connect(narrow, k, k % 3 == 0 ? oddBit : count[static_cast<std::size_t>(k % 4)]);
  observeAll(narrow, 10, 16);
  for (const char* name : {"GAND16/1", "GNAND16/1", "GOR16/1", "GNOR16/1"}) {
    for (const std::int16_t width : {4, 16}) {
      const std::int32_t g = place(name, width == 4 ? 4 : 0);
      connect(g, 1, width == 4 ? oddWord : oddWide);
      observeAll(g, 2, 2);
    }
  }
  const std::int32_t zero = freeSignal("0", 1);
  for (const char* type : {"INC-DEC", "COUNTER"}) {
    const std::int32_t o = place(type, 4);
    const std::int32_t in[] = {oddBit, count[0], zero, oddWord};
    for (std::int16_t k = 1; k <= 4; ++k) connect(o, k, in[k - 1]);
    observeAll(o, 5, 7);
  }
}

constexpr std::int16_t kCountingRegister = 2112;  // COUNTERinc: its equations increment

// Ports holding texts that only a project file makes, as the file carries them: lower-case digits
// ("a", "c", "f", "ffff", "Bead", "0f0f") and empty texts of 1, 4 and 16 bits, among the counter
// and buses that are "X" at times, feeding each input of typed kinds, decoders and equation objects
// (some through circles) by its width; every output is kept in an accumulator. The evaluator reads
// such a text as its number (an empty one as 0, neither as "1"), keeps it in the input text, and
// copies it as it is where an END copies it.
void runningFileTexts() {
  const auto [count, word, wide] = countedWords();
  ComingUnknowns unknowns = comingUnknowns(count);
  const std::vector<std::int32_t> bits{count[0], freeSignal("a", 1), count[1], freeSignal("", 1),
                                       count[2], freeSignal("f", 1), count[3]};
  const std::vector<std::int32_t> words{word, freeSignal("c", 4),
                                        sometimesUnknown(unknowns, word, 4, "U4"),
                                        freeSignal("", 4), freeSignal("f", 4)};
  const std::vector<std::int32_t> wides{wide,
                                        freeSignal("ffff", 16),
                                        sometimesUnknown(unknowns, wide, 16, "U16"),
                                        freeSignal("Bead", 16),
                                        freeSignal("", 16),
                                        freeSignal("0f0f", 16)};
  struct Object {
    std::int16_t type;
    std::int16_t expand;
    const char* circles;
  };
  const std::vector<Object> objects{{kTypeAlu, 4, ""},
                                    {kTypeAlu, 0, "0000010001"},
                                    {kTypeCg4, 4, ""},
                                    {kTypeCg4, 0, "000100000"},
                                    {kTypeGroupAnd, 4, ""},
                                    {kTypeGroupOr, 0, ""},
                                    {kTypeGroupNor, 0, "10"},
                                    {kTypeIncDec, 4, ""},
                                    {kTypeCounter, 4, "0001"},
                                    {kTypeAdd, 4, ""},
                                    {kTypeAdd, 0, "010"},
                                    {kTypeComparator, 0, ""},
                                    {kTypeComparator, 4, "00010"},
                                    {kTypeShifter, 4, ""},
                                    {kTypeShiftReg, 0, "000001"},
                                    {117, 4, ""},
                                    {143, 16, "0100000"},
                                    {118, 4, ""},
                                    {circuit::typeNamed("AND2/1"), 16, "100"},
                                    {circuit::typeNamed("OR2/1"), 16, ""},
                                    {circuit::typeNamed("OR2/1"), 4, "010"},
                                    {circuit::typeNamed("ExOR2/1"), 4, ""},
                                    {circuit::typeNamed("AND2/1"), 0, ""},
                                    {circuit::typeNamed("NOT"), 0, ""},
                                    {circuit::typeNamed("NOT"), 4, ""},
                                    {circuit::typeNamed("REG"), 16, ""},
                                    {circuit::typeNamed("REG"), 4, "010"},
                                    {kCountingRegister, 4, ""},
                                    {circuit::typeNamed("DFF"), 0, ""},
                                    {circuit::typeNamed("TFF"), 0, "01"}};
  std::size_t turn = 0;
  for (std::int32_t round = 0; round < 2; ++round) {
    for (const Object& object : objects) {
      const std::int32_t o = placeType(object.type, object.expand, object.circles);
      const TypeObjRecord& declared = T_TypeObj[object.type];
      for (std::int16_t k = 1; k <= declared.nIn; ++k, ++turn) {
        const std::int16_t width = circuit::connectorWidth(o, k);
        const std::vector<std::int32_t>& pool = width == 1 ? bits : width == 4 ? words : wides;
        if (width == 1 || width == 4 || width == 16) connect(o, k, pool[turn % pool.size()]);
      }
      for (std::int16_t k = declared.nIn + 1; k <= declared.nIn + declared.nOut; ++k)
        accumulate(unknowns, drive(o, k, 0, "O" + std::to_string(o) + "_" + std::to_string(k)),
                   circuit::connectorWidth(o, k));
    }
  }
  // And some on purpose: an OR of "X" at times and all lower-case ones (not the all-ones fill
  // text, so "X"), flip-flops copying lower-case and empty texts.
  struct Inputs {
    const char* type;
    std::int16_t expand;
    std::int32_t a;
    std::int32_t b;
  };
  for (const Inputs& in : std::vector<Inputs>{{"OR2/1", 16, wides[2], wides[1]},
                                              {"OR2/1", 4, words[4], words[2]},
                                              {"DFF", 0, bits[5], 0},
                                              {"DFF", 0, bits[1], 0},
                                              {"DFF", 0, bits[3], 0}}) {
    const std::int32_t o = place(in.type, in.expand);
    connect(o, 1, in.a);
    if (in.b != 0) connect(o, 2, in.b);
    const TypeObjRecord& declared = T_TypeObj[T_Object[o].ID_T_TObj];
    accumulate(unknowns, drive(o, static_cast<std::int16_t>(declared.nIn + 1)),
               circuit::connectorWidth(o, static_cast<std::int16_t>(declared.nIn + 1)));
  }
}

// Part-clones of ports whose texts hold fewer digits than their widths, as a project file may
// carry them ("1" in 5 bits, "1FF" in 13): such a text is cut as its binary digits, so a range
// reaching above them comes out narrower. Each port is cut at its top four bits, at its top bit
// and whole, joined with counter bits before and after so that the part-clones change every clock
// and are taken again each time; every part-clone is kept in an accumulator.
void runningShortSources() {
  const auto [count, word, wide] = countedWords();
  ComingUnknowns unknowns = comingUnknowns(count);
  struct Port {
    const char* text;
    std::int16_t width;
  };
  for (const Port& port : std::vector<Port>{
           {"1", 5}, {"3", 6}, {"A", 7}, {"01", 9}, {"1FF", 13}, {"FFFF", 17}, {"5", 5}}) {
    const std::int32_t s = freeSignal(port.text, port.width);
    const std::int32_t w = port.width;
    const std::int32_t whole = std::min(w, 14);
    using Parts = std::vector<std::array<std::int32_t, 3>>;
    Parts top{{s, w, w - 3}};
    Parts around{{count[0], 1, 1}, {s, w, w}, {count[1], 1, 1}, {count[2], 1, 1}};
    Parts joined{{count[3], 1, 1}, {s, whole, 1}};
    for (std::int32_t k = whole + 1; k < 16; ++k)
      joined.push_back({count[static_cast<std::size_t>(k % 4)], 1, 1});
    accumulate(unknowns, partCloneOfParts(top), 4);
    accumulate(unknowns, partCloneOfParts(around), 4);
    accumulate(unknowns, partCloneOfParts(joined), 16);
  }
}

// A component type declared with its own equations (class K, evaluated every time), its
// connectors given as {width, expandable}, added to the library the way a declaration is loaded
// (the equations through the equation compiler) unless a type of that name is there already.
struct OwnConnector {
  std::int16_t width;
  bool expandable;
};
std::int16_t ownType(const std::string& name, std::int16_t inputs,
                     const std::vector<OwnConnector>& connectors,
                     const std::vector<std::string>& equations) {
  if (const std::int16_t known = circuit::typeNamed(name); known != 0) return known;
  DeclarationOfType& decl = DeklaracijaKola;
  decl.name = name;
  decl.klasa = "K";
  decl.inputs = inputs;
  decl.outputs = static_cast<std::int16_t>(connectors.size()) - inputs;
  decl.functionKind = 2;  // logic equations
  decl.equations = static_cast<std::int16_t>(equations.size());
  decl.evalMode = "N";
  decl.picture = decl.showPicture = "";
  decl.title = name;
  for (std::size_t k = 1; k <= connectors.size(); ++k) {
    decl.connWidth[k] = connectors[k - 1].width;
    decl.connX[k] = k <= static_cast<std::size_t>(inputs) ? 0 : 1;
    decl.connY[k] = 0.5;
    decl.connFlag[k] = connectors[k - 1].expandable ? 1 : 0;
    decl.connName[k] = "C" + std::to_string(k);
  }
  for (std::size_t j = 1; j <= equations.size(); ++j) decl.equation[j] = equations[j - 1];
  Inicijalizacija_Biblioteke_Kola_Punjenje();
  return circuit::typeNamed(name);
}

// Objects of types declared with their own equations, on ports holding texts that only a project
// file makes (lower-case digits, empty texts) among counter words and buses that are "X" at times,
// at 4 and 16 bits: a copy of an input, an increment of one under a counter bit, and a counter
// word kept only while another input is zero ("X" otherwise, and for an empty text too). Each type
// does one thing, so that a step left to the text evaluator does not hide another; every port
// goes to every type and every output into an accumulator.
void runningOwnTypes() {
  const auto [count, word, wide] = countedWords();
  ComingUnknowns unknowns = comingUnknowns(count);
  // What the type's first input reads (the port is the one after it).
  enum class First { kPort, kCounterBit, kCounterWord };
  struct Own {
    const char* name;
    std::vector<OwnConnector> connectors;  // the inputs, then the one output
    std::vector<std::string> equations;
    First first;
  };
  const std::vector<Own> types{
      {"OwnCopy", {{4, true}, {4, true}}, {"[2]=[1]"}, First::kPort},
      {"OwnInc", {{1, false}, {4, true}, {4, true}}, {"[3]=[1]inc[2]"}, First::kCounterBit},
      {"OwnKeep", {{4, true}, {4, true}, {4, true}}, {"[3]=[1]", "[*3]=[2]"}, First::kCounterWord}};
  const std::vector<std::int32_t> words{word,
                                        freeSignal("a", 4),
                                        freeSignal("", 4),
                                        freeSignal("c", 4),
                                        sometimesUnknown(unknowns, word, 4, "U4"),
                                        freeSignal("0", 4),
                                        freeSignal("f", 4)};
  const std::vector<std::int32_t> wides{wide,
                                        freeSignal("ffff", 16),
                                        freeSignal("", 16),
                                        freeSignal("Bead", 16),
                                        sometimesUnknown(unknowns, wide, 16, "U16"),
                                        freeSignal("0000", 16),
                                        freeSignal("0f0f", 16),
                                        freeSignal("00", 16)};
  std::size_t turn = 0;
  for (const Own& own : types) {
    const auto inputs = static_cast<std::int16_t>(own.connectors.size() - 1);
    const std::int16_t type = ownType(own.name, inputs, own.connectors, own.equations);
    for (const std::int16_t width : {4, 16}) {
      for (const std::int32_t port : width == 4 ? words : wides) {
        const std::int32_t o = placeType(type, width);
        if (own.first == First::kCounterBit) connect(o, 1, count[turn++ % 4]);
        if (own.first == First::kCounterWord) connect(o, 1, width == 4 ? word : wide);
        connect(o, own.first == First::kPort ? 1 : 2, port);
        accumulate(unknowns, drive(o, static_cast<std::int16_t>(inputs + 1)), width);
      }
    }
  }
}

const std::vector<std::int16_t> kTyped{kTypeComparator, kTypeIncDec,  kTypeCounter,
                                       kTypeAlu,        kTypeCg4,     kTypeGroupAnd,
                                       kTypeGroupNand,  kTypeGroupOr, kTypeGroupNor};

// Memories written and read in every clock, each DATAout kept by a flip-flop: two of 16 bits
// addressed by the counter repeated (one always reading and writing on a counter bit, one whose
// address and data come through buses that are a number, "Z" or "X" in turn and whose select
// follows a counter bit), one addressed by the other's output, and lanes of 8, 4, 2 and 1 bits
// sharing records, written on different counter bits with the counter word, some with circles
// on rd, wr or DATAout. `wordSetting`: the ExpandConn of the 16-bit memories (-1 as placed, or
// 0 as a project file may hold it, where one more memory writes its own DATAout back into the
// word it reads while q1 is 0, so that every write carries the word its read took).
void runningMemories(std::int16_t wordSetting = -1) {
  const std::vector<std::int32_t> count = circuit::buildTFlipFlopCounter(4, false);
  for (const std::int32_t q : count) startFlipFlop(q, false);
  std::vector<std::array<std::int32_t, 3>> repeated;
  for (std::int32_t r = 0; r < 4; ++r)
    for (std::int32_t b = 3; b >= 0; --b)
      repeated.push_back({count[static_cast<std::size_t>(b)], 1, 1});
  const std::int32_t address = partCloneOfParts(repeated);
  std::vector<std::array<std::int32_t, 3>> mixed;
  for (std::int32_t r = 0; r < 4; ++r)
    for (const std::int32_t b : {0, 2, 1, 3})
      mixed.push_back({count[static_cast<std::size_t>(b)], 1, 1});
  const std::int32_t data = partCloneOfParts(mixed);
  const std::int32_t one = freeSignal("1", 1);
  const std::int32_t zero = freeSignal("0", 1);
  // Words of the lane's width at the addresses the counter reaches.
  const auto fillWords = [](std::int32_t o) {
    Taster_SET_globSpMemoryIDX(o);
    const std::int16_t width = circuit::connectorWidth(o, 6);
    for (std::int32_t a = 0; a < 16; ++a) {
      std::string word;
      numberToHex(static_cast<std::uint32_t>(a * 0x9E37 + 0x1234), width, word);
      for (const char* state : {kStateCurrent, kStateInitial})
        SpMemoryWrite(fn_Math_DecToHex4_OnlyForMemory(a * 0x1111), word, state);
    }
  };
  const auto keep = [](std::int32_t out, std::int16_t width) {
    if (width > 1) {
      const std::int32_t any = place("GOR16/1", width == 16 ? 0 : width);
      connect(any, 1, out);
      out = drive(any, 2);
    }
    toggleOn(out);
  };
  const auto placeWordMemory = [wordSetting](const std::string& circles) {
    const std::int32_t o = place("Sp-Memory", 0, circles);
    T_Object[o].ExpandConn = wordSetting;
    return o;
  };
  // Always reading, writing while q0 is 0 (a write shows the old word).
  const std::int32_t a = placeWordMemory("");
  fillWords(a);
  connect(a, 1, one);
  connect(a, 2, one);
  connect(a, 3, zero);
  connect(a, 4, count[0]);
  connect(a, 5, address);
  connect(a, 6, data);
  const std::int32_t outA = drive(a, 7, 0, "memA");
  keep(outA, 16);
  // Address and data through buses: the counter while q1 is 1, "X" while q2 is 1 ("X" when both
  // drive, "Z" when neither does); selected while q3 is 0 (cs with a circle), reading while q0
  // is 1 (rd with a circle), writing while q1 is 0.
  const std::int32_t addressBus = freeSignal("Z", 16, true, "ADRBUS");
  const std::int32_t dataBus = freeSignal("Z", 16, true, "DATABUS");
  for (const std::int32_t bus : {addressBus, dataBus}) {
    for (std::int32_t d = 0; d < 2; ++d) {
      const std::int32_t tri = place("Sp-TriState", 16);
      connect(tri, 1, d == 0 ? (bus == addressBus ? address : data) : freeSignal("X", 16));
      connect(tri, 2, count[static_cast<std::size_t>(1 + d)]);
      drive(tri, 3, bus);
    }
  }
  const std::int32_t b = placeWordMemory("1010000");
  fillWords(b);
  connect(b, 1, count[3]);
  connect(b, 2, one);
  connect(b, 3, count[0]);
  connect(b, 4, count[1]);
  connect(b, 5, addressBus);
  connect(b, 6, dataBus);
  keep(drive(b, 7, 0, "memB"), 16);
  // Addressed by the first memory's output, writing the counter's bits while q2 is 0.
  const std::int32_t c = placeWordMemory("");
  fillWords(c);
  connect(c, 1, one);
  connect(c, 2, count[3]);
  connect(c, 3, zero);
  connect(c, 4, count[2]);
  connect(c, 5, outA);
  connect(c, 6, address);
  keep(drive(c, 7, 0, "memC"), 16);
  if (wordSetting == 0) {
    const std::int32_t d = placeWordMemory("");
    fillWords(d);
    connect(d, 1, one);
    connect(d, 2, one);
    connect(d, 3, zero);
    connect(d, 4, count[1]);
    connect(d, 5, address);
    const std::int32_t outD = drive(d, 7, 0, "memD");
    connect(d, 6, outD);
    keep(outD, 16);
  }
  // Lanes: 2 of 8 bits, 4 of 4, 3 of 2, 3 of 1.
  const std::int32_t word =
      partCloneOfParts({{count[3], 1, 1}, {count[2], 1, 1}, {count[1], 1, 1}, {count[0], 1, 1}});
  std::int32_t n = 0;
  for (const auto& [width, lanes] :
       std::vector<std::pair<std::int16_t, std::int32_t>>{{8, 2}, {4, 4}, {2, 3}, {1, 3}}) {
    for (std::int32_t lane = 0; lane < lanes; ++lane, ++n) {
      std::string circles = "0000000";
      if (n % 3 == 1) circles[3] = '1';
      if (n % 4 == 2) circles[6] = '1';
      if (n % 5 == 3) circles[2] = '1';
      const std::int32_t o = place("Sp-Memory", 0, circles);
      Taster_frmDialog_Object_ChangeExpandValue(o, width);
      fillWords(o);
      connect(o, 1, one);
      connect(o, 2, one);
      connect(o, 3, count[static_cast<std::size_t>((n + 1) % 4)]);
      connect(o, 4, count[static_cast<std::size_t>(n % 4)]);
      connect(o, 5, address);
      std::int32_t in = count[static_cast<std::size_t>(n % 4)];
      if (width == 4) {
        in = word;
      } else if (width == 8) {
        in = partCloneOfParts({{word, 4, 1}, {word, 4, 1}});
      } else if (width == 2) {
        in = partCloneOfParts({{count[static_cast<std::size_t>(n % 4)], 1, 1},
                               {count[static_cast<std::size_t>((n + 2) % 4)], 1, 1}});
      }
      connect(o, 6, in);
      keep(drive(o, 7, 0, "lane" + std::to_string(n)), width);
    }
  }
}

// Memories of every width (16 bits with ExpandConn -1 and 0, and lanes of 8, 4, 2 and 1 bits
// sharing records) writing texts of other lengths and characters than their lane's, as ports of
// a project file may hold them ("", "A", "ABCDE", "Z", "X", "12345678", "5a"), at the addresses
// the counter gives, each while one counter bit is 0, and always reading.
void memoriesWritingOddTexts() {
  const std::vector<std::int32_t> count = circuit::buildTFlipFlopCounter(4, false);
  for (const std::int32_t q : count) startFlipFlop(q, false);
  std::vector<std::array<std::int32_t, 3>> repeated;
  for (std::int32_t r = 0; r < 4; ++r)
    for (std::int32_t b = 3; b >= 0; --b)
      repeated.push_back({count[static_cast<std::size_t>(b)], 1, 1});
  const std::int32_t address = partCloneOfParts(repeated);
  const std::int32_t one = freeSignal("1", 1);
  const std::int32_t zero = freeSignal("0", 1);
  const char* const texts[] = {"", "A", "ABCDE", "Z", "X", "12345678", "5a"};
  std::int32_t n = 0;
  for (const std::int16_t setting : {-1, 0, 8, 4, 2, 1}) {
    const std::int16_t width = setting > 0 ? setting : 16;
    for (const char* text : texts) {
      const std::int32_t o = place("Sp-Memory");
      if (setting > 0) {
        Taster_frmDialog_Object_ChangeExpandValue(o, width);
      } else {
        T_Object[o].ExpandConn = setting;
      }
      connect(o, 1, one);
      connect(o, 2, one);
      connect(o, 3, zero);
      connect(o, 4, count[static_cast<std::size_t>(n++ % 4)]);
      connect(o, 5, address);
      connect(o, 6, freeSignal(text, width));
      drive(o, 7, 0, "odd" + std::to_string(n));
    }
  }
}

// The further kinds the tick computes on packed values: shifters, decoders and priority coders,
// hidden tri-states, signal generators.
const std::vector<std::int16_t> kTypedMore{
    kTypeShifter, kTypeShiftReg,       115,           116, 117, 118, 151, 152, 155,
    156,          kTypeHiddenTriState, kTypeGenerator};

// The running memories' content as the dump lists it (every memory object's lane, current
// state), the state lines, and the time, after each step of a session: runs of several passes, a
// step back to the snapshot before and runs from there, the way back to the latest state, the
// reset and a run from it.
std::string memorySession() {
  circuit::startProject();
  runningMemories();
  Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
  std::ostringstream out;
  const auto note = [&out](const std::string& heading) {
    out << heading << " time " << SysClock_NumOfClk << "\n";
    for (const std::string& line : stateLines()) out << line << "\n";
    for (std::int32_t o = 1; o <= T_Object_cur; ++o) {
      if (std::as_const(T_Object)[o].VEntry == 0 ||
          std::as_const(T_Object)[o].ID_T_TObj != kTypeMemory)
        continue;
      Taster_SET_globSpMemoryIDX(o);
      globSpMemoryDumpStartRow = 0;
      out << "dump " << o << "\n" << SpMemoryDump(globSpMemoryIDX, "TS") << "\n";
    }
  };
  const auto run = [&note](std::int32_t passes, std::int32_t clocks) {
    for (std::int32_t p = 0; p < passes; ++p) {
      globRunMode = "MultiClock";
      Simulacija_Running("FullSimulation", clocks, 0);
      note("pass " + std::to_string(clocks));
    }
  };
  run(3, 3);
  run(1, 7);
  Simulacija_TransferStanja("Set_MaxPrev", 0);
  note("back");
  run(2, 2);
  Simulacija_TransferStanja("SetTrenStanje", 0);
  note("latest");
  run(2, 3);
  Simulacija_TransferStanja("SetPocStanje", 0);
  Simulacija_Running("CombinationalOnly", 1, -1);
  note("reset");
  run(3, 4);
  return out.str();
}

class MemorySessionTest : public MemoryTracingTest {};

TEST_F(MemorySessionTest, ReadBackBetweenPassesStepBackAndResetAsTheFullTick) {
  globTickSchedule.enabled = false;
  const std::string reference = memorySession();
  globTickSchedule.enabled = true;
  const std::string scheduled = memorySession();
  ASSERT_EQ(services.endCount, 0) << "the run ended the program";
  EXPECT_NE(reference.find("dump"), std::string::npos);
  expectSameTrace(reference, scheduled, "memory session");
}

// Memory content written between two runs (as the content dialog writes a word) is read by the
// next run, whether it goes on with the run built before or builds it again.
TEST_F(MemorySessionTest, ContentWrittenBetweenRunsIsReadByTheNextRun) {
  const auto session = [](bool dropKept) {
    circuit::startProject();
    runningMemories();
    Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
    std::vector<std::string> lines;
    const auto run = [&lines, dropKept] {
      for (std::int32_t pass = 0; pass < 3; ++pass) {
        if (dropKept) globTickSchedule.kept = false;
        globRunMode = "MultiClock";
        Simulacija_Running("FullSimulation", 2, 0);
        const std::vector<std::string> now = stateLines();
        lines.insert(lines.end(), now.begin(), now.end());
      }
    };
    run();
    for (std::int32_t o = 1; o <= T_Object_cur; ++o) {
      if (std::as_const(T_Object)[o].VEntry == 0 ||
          std::as_const(T_Object)[o].ID_T_TObj != kTypeMemory)
        continue;
      Taster_SET_globSpMemoryIDX(o);
      for (std::int32_t a = 0; a < 16; ++a) {
        std::string word;
        numberToHex(static_cast<std::uint32_t>(0xA5C3 ^ (a * 0x0101)),
                    circuit::connectorWidth(o, 6), word);
        SpMemoryWrite(fn_Math_DecToHex4_OnlyForMemory(a * 0x1111), word, kStateCurrent);
      }
    }
    run();
    return lines;
  };
  const std::vector<std::string> rebuilt = session(true);
  const std::vector<std::string> kept = session(false);
  ASSERT_EQ(services.endCount, 0) << "the run ended the program";
  EXPECT_EQ(rebuilt, kept);
}

std::vector<Design> differentialDesigns() {
  std::vector<Design> list = designs();
  list.push_back({"running_accumulators_24", [] { runningAccumulators(24); }, 40});
  list.push_back({"running_prefix_counter_64", [] { runningCounter(64, true); }, 70});
  list.push_back({"running_ripple_counter_32", [] { runningCounter(32, false); }, 70});
  list.push_back({"running_tristate_bus_32", [] { runningTriStateBus(32); }, 70});
  // Enables, adders and registers of the drivers placed in turn: like objects of a level are
  // apart in the evaluation order until the tick groups them.
  list.push_back({"running_counting_bus_32", [] { runningTriStateBus(32, true); }, 70});
  list.push_back({"running_decoders", runningDecoders, 40});
  list.push_back({"overlapping_decoders", overlappingDecoders, 40});
  list.push_back({"spread_decoders", spreadDecoders, 40});
  list.push_back({"decoder_keys_through_unknowns", decoderKeysThroughUnknowns, 40});
  list.push_back({"running_comparators", runningComparators, 40});
  list.push_back({"running_counters", runningCounters, 40});
  list.push_back({"running_alus", runningAlus, 40});
  list.push_back({"running_carry_generators", runningCarryGenerators, 40});
  list.push_back({"running_group_gates", runningGroupGates, 40});
  list.push_back({"running_loaded_registers", runningLoadedRegisters, 40});
  list.push_back({"wide_signals_on_one_bit_inputs", wideSignalsOnOneBitInputs, 40});
  list.push_back({"running_shifters", runningShifters, 40});
  list.push_back({"running_coders", runningCoders, 40});
  list.push_back({"running_hidden_tristates", runningHiddenTriStates, 40});
  list.push_back({"running_generators", runningGenerators, 40});
  list.push_back({"running_memories", [] { runningMemories(); }, 40});
  list.push_back({"running_memories_word_setting_zero", [] { runningMemories(0); }, 40});
  list.push_back({"memories_writing_odd_texts", memoriesWritingOddTexts, 40});
  list.push_back({"switching_bus_drivers", [] { switchingBusDrivers(BusDrivers::kOneLevel); }, 40});
  list.push_back(
      {"bus_enabled_bus_drivers", [] { switchingBusDrivers(BusDrivers::kBusEnable); }, 40});
  list.push_back({"linked_bus_drivers", [] { switchingBusDrivers(BusDrivers::kLinked); }, 40});
  // Levels of like rows that change in every tick for stretches and then in few.
  list.push_back({"gated_accumulators_24", [] { runningGatedAccumulators(24, false, false); }, 60});
  list.push_back(
      {"gated_accumulators_bus_24", [] { runningGatedAccumulators(24, true, false); }, 60});
  list.push_back(
      {"gated_accumulators_stopping_40", [] { runningGatedAccumulators(40, true, true); }, 60});
  list.push_back({"running_accumulators_64", [] { runningAccumulators(64); }, 40});
  for (std::uint32_t seed = 900; seed < 940; ++seed)
    list.push_back({"dense_lanes_" + std::to_string(seed), [seed] { denseLanes(seed); }, 40});
  list.push_back({"running_unknown_arith", runningUnknownArith, 48});
  // Wide words with "X" and "Z" among numbers in rows of like objects.
  list.push_back({"floating_wide_bus", floatingWideBus, 48});
  list.push_back({"adder_pipeline_fed_unknowns", adderPipelineFedUnknowns, 48});
  list.push_back({"running_odd_digits", runningOddDigits, 40});
  list.push_back({"running_file_texts", runningFileTexts, 40});
  list.push_back({"running_short_sources", runningShortSources, 40});
  list.push_back({"running_own_types", runningOwnTypes, 40});
  list.push_back({"dense_lanes_pulsed", pulsedDenseLanes, 80});
  list.push_back({"dense_lanes_watched", watchedDenseLanes, 60});
  const std::pair<const char*, LaneShape> uniform[] = {
      {"open_loads", {}},
      {"read_loads", {.loadRead = true}},
      {"mixed_loads", {.loadMixed = true}},
      {"mixed_gate_inputs", {.gateOpenMixed = true}},
      {"gate_circle_first", {.gateCircles = "100"}},
      {"gate_circle_second", {.loadRead = true, .gateCircles = "010"}},
      {"register_circle_out", {.registerCircles = "001"}},
      {"register_circle_load", {.loadRead = true, .registerCircles = "100"}},
      {"register_circle_open_load", {.registerCircles = "100"}},
      {"carry_loads", {.carryLoads = true}},
      {"watched_gates", {.watched = true}},
  };
  for (const auto& [name, shape] : uniform)
    list.push_back({std::string("dense_uniform_") + name, [shape] { uniformLanes(shape); }, 40});
  for (std::uint32_t seed = 100; seed < 250; ++seed)
    list.push_back({"random_" + std::to_string(seed), [seed] { randomDesign(seed); }, 24});
  for (std::uint32_t seed = 300; seed < 360; ++seed)
    list.push_back({"buses_" + std::to_string(seed), [seed] { randomDesign(seed, true); }, 24});
  for (std::uint32_t seed = 400; seed < 440; ++seed)
    list.push_back({"odd_texts_" + std::to_string(seed),
                    [seed] { randomDesign(seed, seed % 3 == 0, true); }, 24});
  for (std::uint32_t seed = 500; seed < 580; ++seed)
    list.push_back({"specials_" + std::to_string(seed),
                    [seed] { randomDesign(seed, seed % 2 == 0, seed % 5 == 0, true); }, 24});
  // Designs crowded with the typed components the tick computes on packed values.
  for (std::uint32_t seed = 600; seed < 640; ++seed)
    list.push_back({"typed_" + std::to_string(seed),
                    [seed] { randomDesign(seed, seed % 2 == 0, seed % 5 == 0, false, kTyped); },
                    24});
  // Designs crowded with tri-state drivers on buses of 1, 4, 8 and 16 bits, most of them driving
  // a number while a counter bit is 1, among generators and memories.
  for (std::uint32_t seed = 800; seed < 840; ++seed)
    list.push_back({"bus_crowded_" + std::to_string(seed),
                    [seed] { randomDesign(seed, true, seed % 5 == 0, true, {5}); }, 24});
  // Designs crowded with the typed components (and counting registers) reading buses that are
  // "X" at some counts.
  for (std::uint32_t seed = 900; seed < 940; ++seed)
    list.push_back({"typed_unknowns_" + std::to_string(seed),
                    [seed] {
                      std::vector<std::int16_t> common = seed % 3 == 0 ? kTypedMore : kTyped;
                      common.push_back(kCountingRegister);
                      randomDesign(seed, seed % 2 == 0, false, false, common, true);
                    },
                    24});
  for (std::uint32_t seed = 700; seed < 740; ++seed)
    list.push_back(
        {"typed_more_" + std::to_string(seed),
         [seed] { randomDesign(seed, seed % 2 == 0, seed % 5 == 0, seed % 3 == 0, kTypedMore); },
         24});
  // Designs crowded with memories (full words and lanes of 1 to 8 bits), most of them reading and
  // writing on counter bits.
  for (std::uint32_t seed = 900; seed < 940; ++seed)
    list.push_back(
        {"memories_" + std::to_string(seed),
         [seed] { randomDesign(seed, seed % 2 == 0, seed % 5 == 0, seed % 3 == 0, {kTypeMemory}); },
         24});
  return list;
}

// The census of evaluations within a run that still fall to a text evaluator (counted in debug
// builds), per type code over every differential design; KEL_PRINT_CENSUS=1 prints it with the
// designs each type falls in. The typed kinds the tick computes on packed values reach no text
// evaluator in the designs made for them, "X" cases included; and nothing does in designs whose
// only numbers of other digits than their ports are those the evaluators write (one-digit results
// of one-bit steps on wide outputs, and what equation objects, decoders, coders and counting
// registers make of them, through circles too). Nor do the typed kinds, decoders and gates that
// read texts only a project file makes (empty ones and lower-case digits) as numbers.
class TextEvaluationCensusTest : public TickTest {};

TEST_F(TextEvaluationCensusTest, TypedKindsStayOnPackedValuesWithinARun) {
#ifdef NDEBUG
  GTEST_SKIP() << "the census is counted in debug builds";
#else
  const char* print = std::getenv("KEL_PRINT_CENSUS");
  const bool printing = print != nullptr && print[0] == '1';
  struct Count {
    std::uint64_t evaluations = 0;
    std::int32_t designs = 0;
    std::string firstDesigns;
  };
  std::vector<Count> total;
  const std::vector<std::string> packedDesigns = {
      "running_counters",   "running_alus",       "running_carry_generators", "running_group_gates",
      "running_shifters",   "running_coders",     "running_unknown_arith",    "running_comparators",
      "running_generators", "running_odd_digits", "running_file_texts"};
  const std::vector<std::int16_t> packedKinds = {
      kTypeAdd,     kTypeComparator, kTypeIncDec,    kTypeCounter,     kTypeAlu,
      kTypeCg4,     kTypeGroupAnd,   kTypeGroupNand, kTypeGroupOr,     kTypeGroupNor,
      kTypeShifter, kTypeShiftReg,   kTypeGenerator, kCountingRegister};
  // Memories of 16 bits (ExpandConn -1 or 0) and lanes of every width, "X" and "Z" inputs among
  // them, reach no text evaluator.
  const std::vector<std::string> memoryDesigns = {"running_memories",
                                                  "running_memories_word_setting_zero"};
  const std::vector<std::int16_t> fileTextKinds = {106, 107, 117, 118, 143};  // gates, decoders
  const std::vector<std::string> evaluatorTextDesigns = {
      "dense_lanes_pulsed", "buses_332",  "buses_351",    "buses_359",         "random_109",
      "random_144",         "random_228", "specials_546", "typed_unknowns_904"};
  const auto listed = [](const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  for (const Design& design : differentialDesigns()) {
    if (!printing && !listed(packedDesigns, design.name) &&
        !listed(evaluatorTextDesigns, design.name) && !listed(memoryDesigns, design.name))
      continue;
    globTickSchedule.enabled = true;
    static_cast<void>(traceOf(design));
    const std::vector<std::uint64_t>& counts = globTickSchedule.textEvaluations;
    if (std::find(packedDesigns.begin(), packedDesigns.end(), design.name) != packedDesigns.end()) {
      for (const std::int16_t kind : packedKinds) {
        EXPECT_EQ(static_cast<std::size_t>(kind) < counts.size()
                      ? counts[static_cast<std::size_t>(kind)]
                      : 0u,
                  0u)
            << design.name << ": type " << kind << " evaluated on its texts";
      }
    }
    if (listed(memoryDesigns, design.name)) {
      EXPECT_EQ(kTypeMemory < counts.size() ? counts[kTypeMemory] : 0u, 0u)
          << design.name << ": memories evaluated on their texts";
    }
    if (design.name == "running_file_texts") {
      for (const std::int16_t kind : fileTextKinds)
        EXPECT_EQ(static_cast<std::size_t>(kind) < counts.size()
                      ? counts[static_cast<std::size_t>(kind)]
                      : 0u,
                  0u)
            << design.name << ": type " << kind << " evaluated on its texts";
    }
    if (listed(evaluatorTextDesigns, design.name)) {
      for (std::size_t t = 0; t < counts.size(); ++t)
        EXPECT_EQ(counts[t], 0u) << design.name << ": type " << t << " evaluated on its texts";
    }
    if (total.size() < counts.size()) total.resize(counts.size());
    for (std::size_t t = 0; t < counts.size(); ++t) {
      if (counts[t] == 0) continue;
      Count& c = total[t];
      c.evaluations += counts[t];
      if (++c.designs <= 4) c.firstDesigns += " " + design.name;
    }
  }
  ASSERT_EQ(services.endCount, 0) << "the run ended the program";
  if (!printing) return;
  for (std::size_t t = 0; t < total.size(); ++t) {
    if (total[t].evaluations == 0) continue;
    const std::string name = T_TypeObj.inRange(static_cast<std::int32_t>(t))
                                 ? std::as_const(T_TypeObj)[static_cast<std::int32_t>(t)].Naziv
                                 : std::string("?");
    std::printf("census type %zu %s: %llu evaluations in %d designs:%s\n", t, name.c_str(),
                static_cast<unsigned long long>(total[t].evaluations), total[t].designs,
                total[t].firstDesigns.c_str());
  }
#endif
}

INSTANTIATE_TEST_SUITE_P(Designs, GoldenTraceTest, ::testing::ValuesIn(designs()),
                         [](const ::testing::TestParamInfo<Design>& info) {
                           return info.param.name;
                         });
INSTANTIATE_TEST_SUITE_P(Designs, ChangeDrivenTickTest, ::testing::ValuesIn(differentialDesigns()),
                         [](const ::testing::TestParamInfo<Design>& info) {
                           return info.param.name;
                         });
INSTANTIATE_TEST_SUITE_P(
    Designs, ChangeDrivenStepBackTest,
    ::testing::Values(
        Design{"switching_bus_drivers", [] { switchingBusDrivers(BusDrivers::kOneLevel); }, 0},
        Design{"bus_enabled_bus_drivers", [] { switchingBusDrivers(BusDrivers::kBusEnable); }, 0},
        Design{"linked_bus_drivers", [] { switchingBusDrivers(BusDrivers::kLinked); }, 0},
        Design{"counting_bus_8", [] { runningTriStateBus(8, true); }, 0},
        Design{"bus_crowded_800", [] { randomDesign(800, true, true, true, {5}); }, 0},
        Design{"bus_crowded_803", [] { randomDesign(803, true, false, true, {5}); }, 0}),
    [](const ::testing::TestParamInfo<Design>& info) { return info.param.name; });

// The designs with levels of many like rows, and some random ones.
std::vector<Design> interruptedDesigns() {
  std::vector<Design> list;
  for (const Design& d : differentialDesigns())
    if (d.name.find("accumulators") != std::string::npos ||
        d.name.find("dense") != std::string::npos || d.name.find("random_10") == 0 ||
        d.name.find("random_11") == 0 || d.name.find("counting_bus") != std::string::npos)
      list.push_back(d);
  return list;
}
INSTANTIATE_TEST_SUITE_P(Designs, InterruptedRunTest, ::testing::ValuesIn(interruptedDesigns()),
                         [](const ::testing::TestParamInfo<Design>& info) {
                           return info.param.name;
                         });

INSTANTIATE_TEST_SUITE_P(Designs, TextsBetweenRunsTest, ::testing::ValuesIn(differentialDesigns()),
                         [](const ::testing::TestParamInfo<Design>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace kel::testing
