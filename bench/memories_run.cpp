// A run of a design crowded with memory modules, built through the object insertion (lanes made
// by the width command) and run as the Run button runs it, in passes of 200 clocks: a 4-bit
// counter of T flip-flops addresses (repeated to 16 bits) `copies` groups of a 16-bit memory that
// reads in every clock and writes while q0 is 0, four 4-bit lanes of one record and two 8-bit
// lanes of another, each reading and writing on other counter bits, one 4-bit lane addressed by
// the 16-bit memory's output. Prints per size one line: the clocks run, processor seconds of the
// clock loop, clocks/s and a signature of every signal's final value text and every memory's
// current content (FNV-1a 64), which must not depend on the engine path the tick takes.
//
// usage: bench_memories_run [--clocks N] [copies...]   (default 4000 clocks; copies 4 16)
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "bench/crowded_run.h"
#include "design/object_width.h"

namespace {

namespace circuit = kel::circuit;
using circuit::connect;
using circuit::drive;
using circuit::freeSignal;
using circuit::place;

// Some words of the lane's width at the addresses the counter reaches, in both content states.
void fill(std::int32_t o, std::int32_t seed) {
  kel::Taster_SET_globSpMemoryIDX(o);
  const std::int16_t width = circuit::connectorWidth(o, 6);
  for (std::int32_t a = 0; a < 16; ++a) {
    std::string word;
    kel::numberToHex(static_cast<std::uint32_t>(a * 0x9E37 + seed * 0x1234), width, word);
    for (const char* state : {kel::kStateCurrent, kel::kStateInitial})
      kel::SpMemoryWrite(kel::fn_Math_DecToHex4_OnlyForMemory(a * 0x1111), word, state);
  }
}

void build(std::int32_t copies) {
  const kel::bench::CountedWords counted = kel::bench::countedWords("address");
  const std::vector<std::int32_t>& count = counted.count;
  const std::int32_t word = counted.word;
  const std::int32_t address = counted.wide;
  const std::int32_t byte = circuit::partCloneOf(
      {count[0], count[1], count[2], count[3], count[3], count[2], count[1], count[0]}, "byte");
  const std::int32_t one = freeSignal("1", 1);
  const std::int32_t zero = freeSignal("0", 1);
  for (std::int32_t i = 0; i < copies; ++i) {
    const std::int32_t full = place("Sp-Memory");
    fill(full, i);
    connect(full, 1, one);
    connect(full, 2, one);
    connect(full, 3, zero);
    connect(full, 4, count[0]);
    connect(full, 5, address);
    connect(full, 6, address);
    const std::int32_t read = drive(full, 7);
    for (const auto& [width, lanes] :
         std::vector<std::pair<std::int32_t, std::int32_t>>{{4, 4}, {8, 2}}) {
      for (std::int32_t lane = 0; lane < lanes; ++lane) {
        const std::int32_t o = place("Sp-Memory");
        kel::Taster_frmDialog_Object_ChangeExpandValue(o, width);
        fill(o, i + lane);
        connect(o, 1, one);
        connect(o, 2, one);
        connect(o, 3, count[static_cast<std::size_t>((lane + 1) % 4)]);
        connect(o, 4, count[static_cast<std::size_t>(lane % 4)]);
        connect(o, 5, width == 4 && lane == 3 ? read : address);
        connect(o, 6, width == 4 ? word : byte);
        drive(o, 7);
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The memories' current content joins the signature.
  return kel::bench::runCrowded(argc, argv, {4, 16}, build, [](std::uint64_t h) {
    for (std::int32_t m = 1; m <= kel::T_SpMemory_cur; ++m) {
      const kel::SpMemoryRecord& record = std::as_const(kel::T_SpMemory)[m];
      if (record.VEntry != -1) continue;
      for (std::int32_t r = 1; r <= kel::kMemoryRows; ++r)
        h = kel::bench::fnv1a(h, std::as_const(record.SpMemoryConteiner.TekuceStanje)[r] + ";");
    }
    return h;
  });
}
