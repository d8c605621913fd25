// A run of a design crowded with counting registers (COUNTERinc, whose equations increment their
// own value), built through the object insertion and run as the Run button runs it, in passes of
// 200 clocks: a 4-bit counter of T flip-flops loads each register with its word at the count 15
// and lets it count at the others; `copies` registers of 4 and of 16 bits, the wide ones loading
// the counter's word repeated. Prints per size one line: the clocks run, processor seconds of the
// clock loop, clocks/s and a signature of every signal's final value text (FNV-1a 64), which must
// not depend on the engine path the tick takes.
//
// usage: bench_counting_registers_run [--clocks N] [copies...]   (default 4000 clocks; 16 64)
#include <cstdint>
#include <string>
#include <vector>

#include "bench/crowded_run.h"

namespace {

namespace circuit = kel::circuit;
using circuit::connect;
using circuit::drive;
using circuit::place;

void build(std::int32_t copies) {
  const kel::bench::CountedWords counted = kel::bench::countedWords();
  const std::vector<std::int32_t>& count = counted.count;
  const std::int32_t word = counted.word;
  const std::int32_t wide = counted.wide;
  // Load at the count 15.
  const std::int32_t loadGate = place("AND4/1");
  for (std::int16_t k = 1; k <= 4; ++k)
    connect(loadGate, k, count[static_cast<std::size_t>(k - 1)]);
  const std::int32_t load = drive(loadGate, 5);
  for (std::int32_t i = 0; i < copies; ++i) {
    for (const bool wideOne : {false, true}) {
      const std::int32_t o = place("COUNTERinc", wideOne ? 0 : 4);
      connect(o, 1, load);
      connect(o, 2, wideOne ? wide : word);
      const std::int32_t q = drive(o, 3);
      const std::string zeros(wideOne ? 4 : 1, '0');
      kel::T_Object[o].Stanje_Out = zeros;
      kel::T_Signal[q].Stanje = zeros;
    }
  }
}

}  // namespace

int main(int argc, char** argv) { return kel::bench::runCrowded(argc, argv, {16, 64}, build); }
