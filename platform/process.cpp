// Process services on Linux: posix_spawn with an argument vector, never a shell.
#include "platform/process.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>

// Finds the running program's own folder through the link the kernel keeps for it, and starts
// other programs directly from a checked path and an argument vector, passing on this process's
// environment.
extern char** environ;

namespace kel::platform {

std::string executableFolder() {
  char buf[PATH_MAX];
  // readlink writes no terminating zero, so the returned length n marks the end of the path.
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  std::string path(buf, static_cast<std::size_t>(n));
  auto slash = path.rfind('/');
  return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

bool spawnDetached(const std::string& path, const std::vector<std::string>& args) {
  if (access(path.c_str(), X_OK) != 0) return false;
  struct stat st {};
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;

  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(path.c_str()));
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  // A session of its own takes the child out of this program's process group, so terminal signals
  // sent to that group do not reach it.
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, path.c_str(), nullptr, &attr, argv.data(), environ);
  posix_spawnattr_destroy(&attr);
  return rc == 0;
}

}  // namespace kel::platform
