// The clock loop shared by the benchmarks that run a design crowded with one family of components:
// reads `--clocks N` and the copy counts from the command line, builds each size through
// `build(copies)`, runs it as the Run button runs it, in passes of 200 clocks, and prints per size
// one line: the clocks run, processor seconds of the clock loop, clocks/s and a signature (FNV-1a
// 64) of every signal's final value text plus what `more` adds, which must not depend on the
// engine path the tick takes.
#pragma once

#include <time.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/tables_work.h"
#include "tests/simulation/circuit_builder.h"

namespace kel::bench {

inline double processorSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

inline std::uint64_t fnv1a(std::uint64_t h, const std::string& text) {
  for (const char c : text) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return h;
}

// A running 4-bit counter of T flip-flops, its bits as one 4-bit signal ("word", q3 first) and
// the same four bits repeated to 16 ("wide"), the source the crowded designs read.
struct CountedWords {
  std::vector<std::int32_t> count;  // q0 first
  std::int32_t word = 0;
  std::int32_t wide = 0;
};

inline CountedWords countedWords(const std::string& wideName = "wide") {
  CountedWords c;
  c.count = circuit::buildTFlipFlopCounter(4, false);
  for (const std::int32_t q : c.count) circuit::startFlipFlop(q, false);
  c.word = circuit::partCloneOf({c.count[3], c.count[2], c.count[1], c.count[0]}, "word");
  std::vector<std::int32_t> repeated;
  for (std::int32_t r = 0; r < 4; ++r)
    for (std::int32_t b = 3; b >= 0; --b) repeated.push_back(c.count[static_cast<std::size_t>(b)]);
  c.wide = circuit::partCloneOf(repeated, wideName);
  return c;
}

// Returns the program's exit code.
inline int runCrowded(int argc, char** argv, std::vector<std::int32_t> defaultSizes,
                      const std::function<void(std::int32_t)>& build,
                      const std::function<std::uint64_t(std::uint64_t)>& more = {}) {
  constexpr std::int32_t kClocksPerPass = 200;
  std::int64_t clocksWanted = 4000;
  std::vector<std::int32_t> sizes;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--clocks" && i + 1 < argc) {
      clocksWanted = std::atoll(argv[++i]);
    } else {
      sizes.push_back(std::atoi(arg.c_str()));
    }
  }
  if (sizes.empty()) sizes = std::move(defaultSizes);
  circuit::buildLibrary();
  for (const std::int32_t copies : sizes) {
    circuit::startProject();
    build(copies);
    T_SigGraph_Sig_cur = 0;
    Simulacija_Refresh("Prep-Simul-Boje");
    if (globSimulPrepFailed == -1) {
      std::printf("copies=%d preparation failed\n", copies);
      return 1;
    }
    const double start = processorSeconds();
    std::int64_t clocks = 0;
    while (clocks < clocksWanted) {
      globRunMode = "MultiClock";
      Simulacija_Running("FullSimulation", kClocksPerPass, 0);
      clocks += kClocksPerPass;
    }
    const double seconds = processorSeconds() - start;
    std::uint64_t h = 1469598103934665603ull;
    for (std::int32_t s = 1; s <= T_Signal_cur; ++s) h = fnv1a(h, T_Signal[s].Stanje + ";");
    if (more) h = more(h);
    std::printf(
        "copies=%d objects=%d clocks=%lld cpu_seconds=%.3f cpu_clocks/s=%.0f signature=%016llx\n",
        copies, T_Object_cur, static_cast<long long>(clocks), seconds,
        static_cast<double>(clocks) / seconds, static_cast<unsigned long long>(h));
    std::fflush(stdout);
  }
  return 0;
}

}  // namespace kel::bench
