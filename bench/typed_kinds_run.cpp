// A run of a design crowded with component kinds that have typed evaluators (shifters and shift
// registers, decoders and priority coders, signal generators, hidden tri-states, counters,
// comparators), built through the object insertion and run as the Run button runs it, in passes
// of 200 clocks: a 4-bit counter of T flip-flops selects and feeds `copies` of each kind (widened
// to 4 bits), whose outputs feed each other where they can.
// Prints per size one line: the clocks run, processor seconds of the clock loop, clocks/s and a
// signature of every signal's final value text (FNV-1a 64), which must not depend on the engine
// path the tick takes.
//
// usage: bench_typed_kinds_run [--clocks N] [copies...]   (default 4000 clocks; copies 16 64)
#include <cstdint>
#include <string>
#include <vector>

#include "bench/crowded_run.h"

namespace {

namespace circuit = kel::circuit;
using circuit::connect;
using circuit::drive;
using circuit::freeSignal;
using circuit::place;

void build(std::int32_t copies) {
  const std::vector<std::int32_t> count = circuit::buildTFlipFlopCounter(4, false);
  for (const std::int32_t q : count) circuit::startFlipFlop(q, false);
  const std::int32_t word = circuit::partCloneOf({count[3], count[2], count[1], count[0]}, "word");
  const std::int32_t zero = freeSignal("0", 1);
  // Load at the counts 8, 10, 12 and 14 (bit 3 and not bit 0), count or shift at the odd ones.
  const std::int32_t loadGate = place("AND2/1", 0, "010");
  connect(loadGate, 1, count[3]);
  connect(loadGate, 2, count[0]);
  const std::int32_t load = drive(loadGate, 3);
  for (std::int32_t i = 0; i < copies; ++i) {
    // A shift register loaded or shifted down, a shifter shifting it up.
    const std::int32_t shiftRegister = place("ShiftREG", 4);
    connect(shiftRegister, 1, load);
    connect(shiftRegister, 2, count[0]);
    connect(shiftRegister, 3, count[1]);
    connect(shiftRegister, 4, zero);
    connect(shiftRegister, 5, count[2]);
    connect(shiftRegister, 6, word);
    const std::int32_t shifted = drive(shiftRegister, 7);
    const std::int32_t shifter = place("SHIFT", 4);
    connect(shifter, 1, zero);
    connect(shifter, 2, zero);
    connect(shifter, 4, count[(i + 1) % 4]);
    connect(shifter, 5, count[i % 4]);
    connect(shifter, 6, shifted);
    const std::int32_t up = drive(shifter, 7);
    // A decoder of the shifted words and a priority coder of its outputs.
    const std::int32_t decoder = place("DC3/8", 4);
    connect(decoder, 1, up);
    connect(decoder, 2, shifted);
    connect(decoder, 3, word);
    connect(decoder, 4, word);
    const std::int32_t coder = place("CDp8/3", 4);
    for (std::int16_t k = 5; k <= 12; ++k)
      connect(coder, static_cast<std::int16_t>(k - 4), drive(decoder, k));
    connect(coder, 9, word);
    for (std::int16_t k = 10; k <= 14; ++k) drive(coder, k);
    // A generator counting up, a hidden tri-state passing it on, a counter and a comparator.
    const std::int32_t generator = place("Sp-Generator", 4);
    kel::T_Object[generator].Stanje_In = "Inc," + std::to_string(1 + i % 3) + ",0,0,0";
    const std::int32_t generated = drive(generator, 1);
    const std::int32_t hidden = place("Sp-TriStateUP2011", 4);
    connect(hidden, 1, generated);
    const std::int32_t passed = drive(hidden, 2);
    const std::int32_t counter = place("COUNTER", 4);
    connect(counter, 1, load);
    connect(counter, 2, count[0]);
    connect(counter, 3, zero);
    connect(counter, 4, passed);
    drive(counter, 5);
    drive(counter, 6);
    const std::int32_t counted = drive(counter, 7);
    const std::int32_t compare = place("CMP", 4);
    connect(compare, 4, counted);
    connect(compare, 5, up);
    for (std::int16_t k = 6; k <= 8; ++k) drive(compare, k);
  }
}

}  // namespace

int main(int argc, char** argv) { return kel::bench::runCrowded(argc, argv, {16, 64}, build); }
