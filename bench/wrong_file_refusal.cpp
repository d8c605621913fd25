// Refusing a file picked by mistake, whatever its size: the project reader (File > Open), the
// module reader (Add Module) and the memory import, each given files of 0.3, 3 and 30 GB of zero
// bytes without a line end (sparse: no disk used) and of random bytes. Each case runs in a child
// process of its own, which opens a design with memories first; the table gives the time of the
// refusal alone and the child's peak memory above that of a child that only opens the design.
// The random files of 0.3 and 3 GB are random throughout; that of 30 GB is random in its first
// GiB and sparse after it (no reader gets that far: each refuses at its first lines).
// usage: bench_wrong_file_refusal [folder [largest]]   (default: the system's temporary folder
// and 30: the sizes up to `largest` GB are tried, so that a reader that takes the whole file can
// be measured without exhausting the machine's memory)
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "bench/open_design.h"
#include "core/main_window_values.h"
#include "core/numbers.h"
#include "core/records.h"
#include "core/tables_design.h"
#include "design/library.h"
#include "files/memory_file.h"
#include "files/module_import.h"
#include "files/new_project.h"
#include "files/project_reader.h"
#include "files/project_state.h"
#include "platform/headless.h"
#include "simulation/memory_content.h"

namespace {

constexpr std::int64_t kGiB = std::int64_t{1} << 30;

struct Command {
  const char* name;
  void (*run)(const std::string& path);
};

const Command kCommands[] = {
    {"Open", [](const std::string& path) { kel::ImEx_ImportProject(path, "NonStartUp"); }},
    {"AddModule", [](const std::string& path) { kel::ImEx_ImportModule(path, "WithPorts"); }},
    {"MemoryImport", [](const std::string& path) { kel::ImEx_MemoryImport(path); }},
};

// A design with memories, opened as File > Open does, its first memory the current one.
void openDesignWithMemories() {
  kel::bench::startEmptyProject();
  kel::ImEx_ImportProject(std::string(KEL_SOURCE_DIR) + "/tests/data/memories_fed_back.tln",
                          "NonStartUp");
  for (std::int32_t o = 1; o <= kel::T_Object_cur; ++o) {
    if (kel::T_Object.isLive(o) && kel::T_Object[o].ID_T_TObj == 7) {
      kel::Taster_SET_globSpMemoryIDX(o);
      break;
    }
  }
}

bool makeFile(const std::string& path, std::int64_t size, bool random) {
  const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
  if (fd < 0) return false;
  bool ok = true;
  if (random) {
    std::mt19937_64 bits(size);
    std::vector<std::uint64_t> block(1 << 17);  // 1 MiB
    const std::int64_t randomBytes = std::min(size, kGiB);
    for (std::int64_t done = 0; ok && done < randomBytes;) {
      for (auto& word : block) word = bits();
      const auto n = static_cast<std::size_t>(
          std::min<std::int64_t>(randomBytes - done, static_cast<std::int64_t>(block.size() * 8)));
      ok = ::write(fd, block.data(), n) == static_cast<ssize_t>(n);
      done += static_cast<std::int64_t>(n);
    }
  }
  ok = ok && ::ftruncate(fd, size) == 0;
  ::close(fd);
  return ok;
}

struct Outcome {
  double seconds = -1;
  std::int64_t peakKiB = 0;
};

// Runs `command` on `path` (none: only the design is opened) in a child process.
Outcome inChild(const Command* command, const std::string& path) {
  int fds[2];
  if (::pipe(fds) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    kel::platform::HeadlessScope backend;
    openDesignWithMemories();
    const auto start = std::chrono::steady_clock::now();
    if (command != nullptr) command->run(path);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    (void)!::write(fds[1], &seconds, sizeof seconds);
    ::_exit(0);
  }
  ::close(fds[1]);
  Outcome outcome;
  if (::read(fds[0], &outcome.seconds, sizeof outcome.seconds) != sizeof outcome.seconds) {
    outcome.seconds = -1;
  }
  ::close(fds[0]);
  int status = 0;
  rusage usage{};
  ::wait4(child, &status, 0, &usage);
  outcome.peakKiB = usage.ru_maxrss;
  return outcome;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path folder =
      argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::temp_directory_path();
  const double largest = argc > 2 ? std::atof(argv[2]) : 30.0;
  const std::string path = (folder / "kel-wrong-file.img").string();
  const Outcome base = inChild(nullptr, path);
  std::printf("design opened alone: peak %.1f MiB\n", base.peakKiB / 1024.0);
  std::printf("%-13s %-7s %7s %12s %18s\n", "command", "bytes", "GB", "refused in",
              "peak above design");
  for (const bool random : {false, true}) {
    for (const double gigabytes : {0.3, 3.0, 30.0}) {
      if (gigabytes > largest) continue;
      const auto size = static_cast<std::int64_t>(gigabytes * 1e9);
      if (!makeFile(path, size, random)) {
        std::printf("cannot write %s\n", path.c_str());
        return 1;
      }
      for (const Command& command : kCommands) {
        const Outcome o = inChild(&command, path);
        std::printf("%-13s %-7s %7.1f %10.3f s %14.1f MiB\n", command.name,
                    random ? "random" : "zero", gigabytes, o.seconds,
                    (o.peakKiB - base.peakKiB) / 1024.0);
        std::fflush(stdout);
      }
    }
  }
  std::filesystem::remove(path);
  return 0;
}
