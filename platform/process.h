// Processes: the running program's own folder and starting another program detached.
#pragma once

#include <string>
#include <vector>

namespace kel::platform {

// Folder of the running executable (from /proc/self/exe), without a trailing "/".
std::string executableFolder();

// Starts the program at path with the given arguments (argv[1..]), without a shell, and does
// not wait for it. False when it cannot be started (missing, not executable).
bool spawnDetached(const std::string& path, const std::vector<std::string>& args);

}  // namespace kel::platform
