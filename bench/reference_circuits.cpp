// The three reference circuits of the simulation speed comparison, built through the object
// insertion (tests/simulation/circuit_builder.h), prepared once and run as the Run button runs
// them, in passes of 200 clocks:
//   B1-256, B1-512  a synchronous counter of T flip-flops, flip-flop i toggling when all lower
//                   bits are 1, the ANDs as a ripple chain of 2-input gates;
//   B1-1024p        the same with 1024 flip-flops, the ANDs as a prefix network;
//   B2-64 ... B2-4096  K registered 16-bit accumulators, acc[0] += lfsr, acc[i] += acc[i-1] XOR
//                   lfsr, the LFSR a 16-bit Fibonacci register of D flip-flops starting at ACE1;
//   B4b             32 tri-state drivers on one 16-bit BUS, enabled in turn by a 5-bit counter,
//                   each driving its own 16-bit register, which counts up in each clock its
//                   driver is enabled; the BUS folded into a register by XOR.
// Prints per case one line: the clocks run, the seconds of the clock loop (wall and processor
// time, the latter steady on a loaded machine), clocks/s by each, the largest
// resident size so far and a signature of the final values (FNV-1a 64 of their hex text, the
// same text `scripts/bench --compare` has the Verilog model print).
//
// usage: bench_reference_circuits [--clocks N | --seconds S] [--ring 0|1] [--state] [case...]
//   --clocks  clocks per case (default: about a second's worth per case)
//   --seconds run passes until at least S seconds of processor time have passed (instead of a
//             number of clocks)
//   --ring    1 (default): the signal-graph ring records 24 signals; 0: none
//   --state   also print the hex text the signature is taken from
#include <sys/resource.h>
#include <time.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/tables_work.h"
#include "tests/simulation/circuit_builder.h"

namespace {

namespace circuit = kel::circuit;

constexpr std::int32_t kClocksPerPass = 200;

struct Case {
  std::string name;
  std::int64_t defaultClocks;
  // Builds the design and returns the function that writes the hex text of its final values.
  std::function<std::function<std::string()>()> build;
};

bool bitIsOne(std::int32_t signal) { return kel::T_Signal[signal].Stanje == "1"; }

// Hex digits of bits (least significant first), most significant digit first, lower case.
std::string hexOfBits(const std::vector<bool>& bits) {
  std::string out;
  const std::size_t digits = (bits.size() + 3) / 4;
  for (std::size_t d = digits; d-- > 0;) {
    unsigned v = 0;
    for (std::size_t b = 0; b < 4; ++b) {
      const std::size_t i = d * 4 + b;
      if (i < bits.size() && bits[i]) v |= 1u << b;
    }
    out += "0123456789abcdef"[v];
  }
  return out;
}

std::string hexOfWord(std::uint32_t v, std::int32_t bits) {
  std::vector<bool> b;
  for (std::int32_t i = 0; i < bits; ++i) b.push_back(((v >> i) & 1u) != 0);
  return hexOfBits(b);
}

std::function<std::string()> counterState(std::vector<std::int32_t> q) {
  return [q] {
    std::vector<bool> bits;
    for (const std::int32_t s : q) bits.push_back(bitIsOne(s));
    return hexOfBits(bits);
  };
}

std::function<std::string()> buildB1(std::int32_t n, bool prefix) {
  const std::vector<std::int32_t> q = circuit::buildTFlipFlopCounter(n, prefix);
  for (const std::int32_t s : q) circuit::startFlipFlop(s, false);
  kel::T_SigGraph_Sig_cur = 0;
  for (std::int16_t c = 1; c <= 24 && c <= n; ++c) kel::T_SigGraph_SigIDX[c] = q[c - 1];
  return counterState(q);
}

std::function<std::string()> buildB2(std::int32_t k) {
  const circuit::Accumulators a = circuit::buildAccumulators(k, true);
  // The LFSR starts at ACE1: set its flip-flops' stored outputs and signals.
  for (std::int32_t i = 0; i < 16; ++i)
    circuit::startFlipFlop(a.lfsrBits[i], ((0xACE1u >> i) & 1u) != 0);
  for (std::int16_t c = 1; c <= 24 && c <= k; ++c) kel::T_SigGraph_SigIDX[c] = a.acc[c - 1];
  return [a] {
    std::string out;
    for (const std::uint32_t v : circuit::accumulatorValues(a)) out += hexOfWord(v, 16);
    return out + hexOfWord(circuit::lfsrValue(a), 16);
  };
}

std::function<std::string()> buildB4b() {
  const circuit::TriStateBus t = circuit::buildTriStateBus(32, true);
  for (const std::int32_t s : t.count) circuit::startFlipFlop(s, false);
  kel::T_SigGraph_SigIDX[1] = t.bus;
  for (std::int16_t c = 0; c < 5; ++c) kel::T_SigGraph_SigIDX[c + 2] = t.count[c];
  return [t] {
    const circuit::TriStateBusValues v = circuit::triStateBusValues(t);
    std::string out = hexOfWord(v.folded, 16);
    for (const std::uint32_t d : v.drivers) out += hexOfWord(d, 16);
    return out + hexOfWord(v.count, 5);
  };
}

std::uint64_t fnv1a(const std::string& text) {
  std::uint64_t h = 1469598103934665603ull;
  for (const char c : text) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return h;
}

// Processor time of this process, in seconds.
double processorSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

long maxResidentKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
  std::int64_t clocksWanted = -1;
  double secondsWanted = 0;
  bool ring = true;
  bool printState = false;
  std::vector<std::string> wanted;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--clocks" && i + 1 < argc) {
      clocksWanted = std::atoll(argv[++i]);
    } else if (arg == "--seconds" && i + 1 < argc) {
      secondsWanted = std::atof(argv[++i]);
    } else if (arg == "--ring" && i + 1 < argc) {
      ring = std::string(argv[++i]) != "0";
    } else if (arg == "--state") {
      printState = true;
    } else {
      wanted.push_back(arg);
    }
  }
  const std::vector<Case> cases = {
      {"B1-256", 40000, [] { return buildB1(256, false); }},
      {"B1-512", 20000, [] { return buildB1(512, false); }},
      {"B1-1024p", 10000, [] { return buildB1(1024, true); }},
      {"B2-64", 40000, [] { return buildB2(64); }},
      {"B2-256", 10000, [] { return buildB2(256); }},
      {"B2-1024", 2400, [] { return buildB2(1024); }},
      {"B2-4096", 600, [] { return buildB2(4096); }},
      {"B4b", 100000, [] { return buildB4b(); }},
  };
  circuit::buildLibrary();
  int failures = 0;
  for (const Case& c : cases) {
    if (!wanted.empty()) {
      bool match = false;
      for (const std::string& w : wanted) match = match || c.name.find(w) != std::string::npos;
      if (!match) continue;
    }
    circuit::startProject();
    kel::T_SigGraph_Sig_cur = 0;
    const std::function<std::string()> state = c.build();
    kel::T_SigGraph_Sig_cur = ring ? 24 : 0;
    kel::Simulacija_Refresh("Prep-Simul-Boje");
    if (kel::globSimulPrepFailed == -1) {
      std::printf("%s preparation failed\n", c.name.c_str());
      ++failures;
      continue;
    }
    const std::int64_t clocksLimit = secondsWanted > 0   ? INT64_MAX
                                     : clocksWanted >= 0 ? clocksWanted
                                                         : c.defaultClocks;
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = processorSeconds();
    std::int64_t clocks = 0;
    double seconds = 0;
    double cpuSeconds = 0;
    while (clocks < clocksLimit) {
      const auto pass =
          static_cast<std::int32_t>(std::min<std::int64_t>(kClocksPerPass, clocksLimit - clocks));
      kel::globRunMode = "MultiClock";
      kel::Simulacija_Running("FullSimulation", pass, 0);
      clocks += pass;
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      cpuSeconds = processorSeconds() - cpuStart;
      if (secondsWanted > 0 && cpuSeconds >= secondsWanted) break;
    }
    const std::string text = state();
    std::printf(
        "%s clocks=%lld seconds=%.4f clocks/s=%.0f cpu_seconds=%.4f cpu_clocks/s=%.0f "
        "maxrss_kb=%ld signature=%016llx\n",
        c.name.c_str(), static_cast<long long>(clocks), seconds,
        static_cast<double>(clocks) / seconds, cpuSeconds, static_cast<double>(clocks) / cpuSeconds,
        maxResidentKb(), static_cast<unsigned long long>(fnv1a(text)));
    if (printState) std::printf("%s state=%s\n", c.name.c_str(), text.c_str());
    std::fflush(stdout);
  }
  return failures == 0 ? 0 : 1;
}
