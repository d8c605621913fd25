// A counter of writes to the record store. Every path that can change a record (a table's
// writable element access, its clearing) moves it on, so that a reader that keeps something
// derived from the records (the simulation's prepared run tables and compiled programs) can tell
// that nothing has been written since it took its copy: the counter is unchanged. A writable
// access that writes nothing still counts; the counter is never too low, only at worst too high.
// The counts of the tables (`cur`) are plain members written directly; a reader keeps them beside
// the counter.
#pragma once

#include <cstdint>

namespace kel {

inline std::uint64_t globDesignGeneration = 0;

inline void bumpDesignGeneration() { ++globDesignGeneration; }

}  // namespace kel
