// Builds small and large circuits for the clock-tick tests and the simulation benchmarks the way
// the editor does: objects through the object insertion, signals as records linked to the
// connectors (signal creation has its own tests). Header-only and free of the test framework, so
// that the benchmarks in bench/ use the same builder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/main_window_values.h"
#include "core/numbers.h"
#include "core/records.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "design/library.h"
#include "design/object_insert.h"
#include "design/state_reset.h"
#include "simulation/bus_resolution.h"
#include "simulation/clock_tick.h"
#include "simulation/defrag_cleanup.h"
#include "simulation/evaluation.h"
#include "simulation/evaluation_order.h"
#include "simulation/history_ring.h"
#include "simulation/memory_content.h"
#include "simulation/preparation.h"
#include "simulation/run_control.h"
#include "simulation/snapshots.h"
#include "simulation/state_transfer.h"
#include "simulation/triggers.h"
#include "tests/common/design_start.h"

namespace kel::circuit {

// The type code of a built-in type by its declaration name ("AND2/1", "TFF"); 0 when none.
inline std::int16_t typeNamed(const std::string& name) {
  for (std::int16_t t = 1; t <= T_TypeObj_cur; ++t)
    if (T_TypeObj[t].VEntry != 0 && T_TypeObj[t].Naziv == name) return t;
  return 0;
}

// Builds the component library (once per process is enough).
inline void buildLibrary() { kel::testing::buildLibraryForTests(); }

// New Project's start: every design table empty, one system clock of step 1, "Main Clock" of
// period 1, the main module and its screen shown, time 0, nothing prepared.
inline void startProject() {
  resetDesignState();
  kel::testing::insertMainModule();
}

// Places an object of type code `type`; `expandConn` above 0 widens its expandable connectors
// (and evaluates it again, as the Expand Connectors command does). Returns the object index.
inline std::int32_t placeType(std::int16_t type, std::int16_t expandConn = 0,
                              const std::string& objNotSign = "") {
  BazaPodataka_Object_Insert(type);
  const std::int32_t o = T_Object_LastIDX;
  if (expandConn > 0 || !objNotSign.empty()) {
    if (expandConn > 0) T_Object[o].ExpandConn = expandConn;
    T_Object[o].ObjNotSign = objNotSign;
    T_Object[o].Stanje_Out_ps.clear();
    BazaPodataka_Object_Insert_Simulacija(type, o);
  }
  return o;
}

// The same for the named type (the library's header name, e.g. "COUNTER").
inline std::int32_t place(const std::string& typeName, std::int16_t expandConn = 0,
                          const std::string& objNotSign = "") {
  return placeType(typeNamed(typeName), expandConn, objNotSign);
}

// Width of connector k of an object.
inline std::int16_t connectorWidth(std::int32_t o, std::int32_t k) {
  const ObjectRecord& object = T_Object[o];
  const ConnexionRecord& c = T_Connexion[T_TypeObj[object.ID_T_TObj].ID_T_Connexion_od + k - 1];
  return (c.Tip == 1 && object.ExpandConn > 0) ? object.ExpandConn : c.SirSig;
}

// A new signal driven by connector k (an output) of object o, linked to it.
inline std::int32_t drive(std::int32_t o, std::int16_t k, std::int32_t bus = 0,
                          const std::string& name = "S") {
  T_Signal_Insert(name, name, "", connectorWidth(o, k), "X", o, k, 0, 0, bus, 0, "", 0, 0, 0, "",
                  "", "", 0, 0, 0, -1, "");
  const std::int32_t s = T_Signal_LastIDX;
  Ti_ObjSig[T_Object[o].ID_Ti_ObjSig_UL_od + k - 1].ID_T_Signal = s;
  return s;
}

// Links input connector k of object o to signal s.
inline void connect(std::int32_t o, std::int16_t k, std::int32_t s) {
  Ti_ObjSig[T_Object[o].ID_Ti_ObjSig_UL_od + k - 1].ID_T_Signal = s;
}

// A signal that nothing drives: an input port holding `value`, or a BUS (value "Z", TipSignala
// -1) when `bus` is true.
inline std::int32_t freeSignal(const std::string& value, std::int16_t width, bool bus = false,
                               const std::string& name = "In") {
  T_Signal_Insert(name, name, "", width, value, -1, -1, 0, 0, bus ? -1 : 0, bus ? 0 : 1, "", 0, 0,
                  0, "", "", "", 0, 0, 0, -1, "");
  return T_Signal_LastIDX;
}

// A signal joining 1-bit `sources` (most significant first) as a part-clone.
inline std::int32_t partCloneOf(const std::vector<std::int32_t>& sources,
                                const std::string& name = "Word") {
  std::string ids;
  std::string lines;
  for (const std::int32_t s : sources) {
    ids += (ids.empty() ? "" : ",") + std::to_string(s);
    lines += std::string(lines.empty() ? "" : ",") + "1,1";
  }
  T_Signal_Insert(name, name, "", static_cast<std::int16_t>(sources.size()), "X", -1, -1, 0, 0, 0,
                  0, "", 0, 0, 0, ids, lines, "", 0, 0, 0, -1, "");
  return T_Signal_LastIDX;
}

// A synchronous binary counter of n T flip-flops: flip-flop i toggles when the AND of the outputs
// of all lower flip-flops is 1, formed by 2-input AND gates either as a ripple chain (one level
// per flip-flop) or as a Brent-Kung prefix network (about 2 log2(n) levels). Returns the
// flip-flops' output signals, q[0] the least significant.
inline std::vector<std::int32_t> buildTFlipFlopCounter(std::int32_t n, bool prefix) {
  std::vector<std::int32_t> flipFlops(static_cast<std::size_t>(n));
  std::vector<std::int32_t> q(static_cast<std::size_t>(n));
  for (std::int32_t i = 0; i < n; ++i) {
    flipFlops[i] = place("TFF");
    q[i] = drive(flipFlops[i], 2, 0, "q" + std::to_string(i));
  }
  auto andOf = [](std::int32_t a, std::int32_t b) {
    const std::int32_t gate = place("AND2/1");
    connect(gate, 1, a);
    connect(gate, 2, b);
    return drive(gate, 3);
  };
  // all[i] = q[0] AND ... AND q[i]; flip-flop i + 1 reads all[i]; flip-flop 0's input is open,
  // which reads as 1.
  std::vector<std::int32_t> all(q);
  if (!prefix) {
    for (std::int32_t i = 1; i < n; ++i) all[i] = andOf(all[i - 1], q[i]);
  } else {
    std::int32_t span = 1;
    for (; span < n; span *= 2) {
      for (std::int32_t i = 2 * span - 1; i < n; i += 2 * span)
        all[i] = andOf(all[i - span], all[i]);
    }
    for (span /= 2; span >= 1; span /= 2) {
      for (std::int32_t i = 3 * span - 1; i < n; i += 2 * span)
        all[i] = andOf(all[i - span], all[i]);
    }
  }
  for (std::int32_t i = 1; i < n; ++i) connect(flipFlops[i], 1, all[i - 1]);
  return q;
}

// Registered 16-bit accumulators fed by one 16-bit LFSR (16 D flip-flops, feedback
// q15 ^ q13 ^ q12 ^ q10 into q0, read as one word through a part-clone): every clock
// acc[i] := acc[i] + (acc[i - 1] XOR lfsr), acc[-1] being the last accumulator.
struct Accumulators {
  std::vector<std::int32_t> lfsrBits;   // signals q0..q15
  std::int32_t lfsrWord = 0;            // the part-clone q15..q0
  std::vector<std::int32_t> registers;  // the register objects
  std::vector<std::int32_t> acc;        // their output signals
};

// `lfsrIntoFirst` feeds the first accumulator the LFSR alone (acc[0] += lfsr) instead of closing
// the ring through the last one.
inline Accumulators buildAccumulators(std::int32_t n, bool lfsrIntoFirst = false) {
  Accumulators a;
  std::vector<std::int32_t> flipFlops;
  for (std::int32_t i = 0; i < 16; ++i) {
    flipFlops.push_back(place("DFF"));
    a.lfsrBits.push_back(drive(flipFlops.back(), 2, 0, "lfsr" + std::to_string(i)));
  }
  for (std::int32_t i = 1; i < 16; ++i) connect(flipFlops[i], 1, a.lfsrBits[i - 1]);
  std::int32_t feedback = a.lfsrBits[15];
  for (const std::int32_t tap : {13, 12, 10}) {
    const std::int32_t gate = place("ExOR2/1");
    connect(gate, 1, feedback);
    connect(gate, 2, a.lfsrBits[tap]);
    feedback = drive(gate, 3);
  }
  connect(flipFlops[0], 1, feedback);
  a.lfsrWord =
      partCloneOf(std::vector<std::int32_t>(a.lfsrBits.rbegin(), a.lfsrBits.rend()), "lfsr");

  for (std::int32_t i = 0; i < n; ++i) {
    a.registers.push_back(place("REG"));  // load input open: loads every clock
    a.acc.push_back(drive(a.registers.back(), 3, 0, "acc" + std::to_string(i)));
  }
  for (std::int32_t i = 0; i < n; ++i) {
    std::int32_t operand = a.lfsrWord;
    if (i > 0 || !lfsrIntoFirst) {
      const std::int32_t mix = place("ExOR2/1", 16);
      connect(mix, 1, a.acc[(i + n - 1) % n]);
      connect(mix, 2, a.lfsrWord);
      operand = drive(mix, 3);
    }
    const std::int32_t adder = place("ADD", 0, "1");  // carry input held at 0
    connect(adder, 2, a.acc[i]);
    connect(adder, 3, operand);
    connect(a.registers[i], 2, drive(adder, 5));
  }
  return a;
}

// A 16-bit BUS with `drivers` tri-state drivers (a power of two up to 32) enabled in turn by a
// counter of T flip-flops (ripple carry): driver i drives while the counter holds i; an enable is
// an 8-input AND of the counter bits with inversion circles on the bits that are 0. A register
// folds the BUS into itself by XOR every clock. Driver i puts on the BUS either the constant
// triStateBusWord(i) or, with `countingDrivers`, its own 16-bit register, which starts at
// triStateBusWord(i) and counts up (through an adder) in each clock its enable is 1.
struct TriStateBus {
  std::vector<std::int32_t> count;  // the counter's bit signals, the least significant first
  std::int32_t bus = 0;
  std::int32_t registerObject = 0;
  std::vector<std::int32_t> driverRegisters;  // with counting drivers: each driver's register
};
inline std::uint32_t triStateBusWord(std::int32_t driver) {
  return (0x9E37u * static_cast<std::uint32_t>(driver + 1)) & 0xFFFFu;
}
// A register that loads its own value plus one while `load` is 1, starting at `start`; returns
// the register object, its output signal in `out`.
inline std::int32_t countingRegister(std::int32_t load, std::uint32_t start, std::int32_t& out,
                                     const std::string& name) {
  const std::int32_t r = place("REG");
  std::string word;
  numberToHex(start, 16, word);
  T_Object[r].Stanje_Out = word;
  out = drive(r, 3, 0, name);
  T_Signal[out].Stanje = word;
  const std::int32_t adder = place("ADD", 0, "1");  // carry input held at 0
  connect(adder, 2, out);
  connect(adder, 3, freeSignal("0001", 16, false, "One"));
  connect(r, 1, load);
  connect(r, 2, drive(adder, 5));
  return r;
}
inline TriStateBus buildTriStateBus(std::int32_t drivers, bool countingDrivers = false) {
  TriStateBus t;
  std::int32_t bits = 0;
  while ((1 << bits) < drivers) ++bits;
  t.count = buildTFlipFlopCounter(bits, false);
  t.bus = freeSignal("Z", 16, true, "BUS");
  for (std::int32_t i = 0; i < drivers; ++i) {
    std::string circles(9, '0');
    for (std::int32_t b = 0; b < bits; ++b)
      if (((i >> b) & 1) == 0) circles[static_cast<std::size_t>(b)] = '1';
    const std::int32_t enable = place("AND8/1", 0, circles);
    for (std::int32_t b = 0; b < bits; ++b)
      connect(enable, static_cast<std::int16_t>(b + 1), t.count[b]);
    if (!countingDrivers) {
      const std::int32_t driver = place("Sp-TriState", 16);
      std::string word;
      numberToHex(triStateBusWord(i), 16, word);
      connect(driver, 1, freeSignal(word, 16, false, "D" + std::to_string(i)));
      connect(driver, 2, drive(enable, 9));
      drive(driver, 3, t.bus, "M" + std::to_string(i));
      continue;
    }
    const std::int32_t enableSignal = drive(enable, 9);
    std::int32_t data = 0;
    t.driverRegisters.push_back(
        countingRegister(enableSignal, triStateBusWord(i), data, "D" + std::to_string(i)));
    const std::int32_t driver = place("Sp-TriState", 16);
    connect(driver, 1, data);
    connect(driver, 2, enableSignal);
    drive(driver, 3, t.bus, "M" + std::to_string(i));
  }
  t.registerObject = place("REG");  // load input open: loads every clock
  const std::int32_t fold = place("ExOR2/1", 16);
  connect(fold, 1, drive(t.registerObject, 3, 0, "R"));
  connect(fold, 2, t.bus);
  connect(t.registerObject, 2, drive(fold, 3));
  return t;
}

// Starts the flip-flop driving bit signal `q` (output 1 of 2: Q, not Q) at `one`, as if it had
// been reset there: T flip-flops would otherwise start from "X" and D flip-flops from 0.
inline void startFlipFlop(std::int32_t q, bool one) {
  const std::int32_t ff = T_Signal[q].ID_T_Obj_od;
  T_Object[ff].Stanje_Out = one ? "10" : "01";
  T_Signal[q].Stanje = one ? "1" : "0";
}

// The values of a tri-state BUS circuit: its counter, its folding register and (with counting
// drivers) the drivers' registers.
struct TriStateBusValues {
  std::uint32_t count = 0;
  std::uint32_t folded = 0;
  std::vector<std::uint32_t> drivers;
  bool operator==(const TriStateBusValues&) const = default;
};
inline TriStateBusValues triStateBusValues(const TriStateBus& t) {
  TriStateBusValues v;
  for (std::size_t b = 0; b < t.count.size(); ++b)
    if (T_Object[T_Signal[t.count[b]].ID_T_Obj_od].Stanje_Out[0] == '1') v.count |= 1u << b;
  v.folded = hexToNumber(T_Object[t.registerObject].Stanje_Out);
  for (const std::int32_t r : t.driverRegisters)
    v.drivers.push_back(hexToNumber(T_Object[r].Stanje_Out));
  return v;
}
// The same circuit with counting drivers computed directly: `clocks` clocks from `v`.
inline void countingTriStateBusModel(TriStateBusValues& v, std::int64_t clocks) {
  const auto drivers = static_cast<std::uint32_t>(v.drivers.size());
  for (std::int64_t t = 0; t < clocks; ++t) {
    std::uint32_t& driven = v.drivers[v.count];
    v.folded ^= driven;
    driven = (driven + 1u) & 0xFFFFu;
    v.count = (v.count + 1u) % drivers;
  }
}

// The accumulators' values as numbers, and the LFSR's.
inline std::vector<std::uint32_t> accumulatorValues(const Accumulators& a) {
  std::vector<std::uint32_t> values;
  for (const std::int32_t r : a.registers) values.push_back(hexToNumber(T_Object[r].Stanje_Out));
  return values;
}
inline std::uint32_t lfsrValue(const Accumulators& a) {
  std::uint32_t v = 0;
  for (std::int32_t i = 15; i >= 0; --i)
    v = (v << 1) | (T_Object[T_Signal[a.lfsrBits[i]].ID_T_Obj_od].Stanje_Out[0] == '1' ? 1u : 0u);
  return v;
}
// The same circuit computed directly: `clocks` clocks from the given values.
inline void accumulatorModel(std::vector<std::uint32_t>& acc, std::uint32_t& lfsr,
                             std::int64_t clocks) {
  const std::size_t n = acc.size();
  std::vector<std::uint32_t> next(n);
  for (std::int64_t t = 0; t < clocks; ++t) {
    for (std::size_t i = 0; i < n; ++i)
      next[i] = (acc[i] + (acc[(i + n - 1) % n] ^ lfsr)) & 0xFFFFu;
    acc.swap(next);
    const std::uint32_t bit = ((lfsr >> 15) ^ (lfsr >> 13) ^ (lfsr >> 12) ^ (lfsr >> 10)) & 1u;
    lfsr = ((lfsr << 1) | bit) & 0xFFFFu;
  }
}

// The word the counter-bus-memory design's memory holds at address `a`.
inline std::string counterBusMemoryWord(std::int32_t a) {
  return fn_Math_DecToHex4_OnlyForMemory(0x1000 + 37 * a);
}

// The signals and objects of the counter-bus-memory design.
struct CounterBusMemory {
  std::int32_t q0 = 0, q1 = 0, q2 = 0, bus = 0, memberA = 0, memberB = 0, readerOut = 0;
  std::int32_t counter = 0, address = 0, memory = 0, data = 0;
};

// The end-to-end design: a counter of T flip-flops (q0 toggles every clock, q1 when q0 is 1, q2
// when q0 and q1 are 1); a BUS on which driver A puts q0 while q1 is 1 and driver B puts q2 while
// q1 is 0, with a reader behind it; and a memory, always reading, addressed by a counting
// register (its load input held at 0 by an inversion circle) and filled with
// counterBusMemoryWord in both its states.
inline CounterBusMemory counterBusMemory() {
  CounterBusMemory d;
  const std::int32_t ff0 = place("TFF");
  const std::int32_t ff1 = place("TFF");
  const std::int32_t ff2 = place("TFF");
  const std::int32_t carry = place("AND2/1");
  d.q0 = drive(ff0, 2, 0, "q0");
  d.q1 = drive(ff1, 2, 0, "q1");
  d.q2 = drive(ff2, 2, 0, "q2");
  connect(ff1, 1, d.q0);
  connect(carry, 1, d.q0);
  connect(carry, 2, d.q1);
  connect(ff2, 1, drive(carry, 3));
  d.bus = freeSignal("Z", 1, true, "BUS");
  const std::int32_t triA = place("Sp-TriState");
  const std::int32_t triB = place("Sp-TriState");
  const std::int32_t notQ1 = place("NOT");
  connect(notQ1, 1, d.q1);
  connect(triA, 1, d.q0);
  connect(triA, 2, d.q1);
  connect(triB, 1, d.q2);
  connect(triB, 2, drive(notQ1, 2));
  d.memberA = drive(triA, 3, d.bus, "A");
  d.memberB = drive(triB, 3, d.bus, "B");
  const std::int32_t reader = place("NOT");
  connect(reader, 1, d.bus);
  d.readerOut = drive(reader, 2, 0, "notBus");
  d.counter = place("COUNTERinc", 0, "100");
  d.address = drive(d.counter, 3, 0, "ADR");
  d.memory = place("Sp-Memory", 0, "0010000");  // rd held at 0: always reading
  connect(d.memory, 5, d.address);
  d.data = drive(d.memory, 7, 0, "DATA");
  Taster_SET_globSpMemoryIDX(d.memory);
  for (std::int32_t a = 0; a < 64; ++a) {
    for (const char* state : {kStateCurrent, kStateInitial})
      SpMemoryWrite(fn_Math_DecToHex4_OnlyForMemory(a), counterBusMemoryWord(a), state);
  }
  return d;
}

}  // namespace kel::circuit
