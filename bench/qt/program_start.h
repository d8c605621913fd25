// What the benchmarks that drive the whole program under the Qt backend share: a wall clock and
// the start of the program with the shipped start-up project, as a user starts it.
#pragma once

#include <chrono>

#include "app/startup.h"
#include "app/startup_values.h"

namespace kel::bench {

using WallClock = std::chrono::steady_clock;

inline double millisecondsSince(WallClock::time_point start) {
  return std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
}

// Runs the start-up (splash, main window, editor window come with the event loop); false when
// the program refuses to start.
inline bool startProgram() {
  globProgramFolderOverride = KEL_SOURCE_DIR "/resources";
  return RunKelvatra({}) == 0;
}

}  // namespace kel::bench
