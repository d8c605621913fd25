// Cost of saving and opening a large project, the benchmarks' largest sample of
// tests/common/large_project.h: 20 021 objects (20 sub-modules of the main module, each with 1000
// two-input gates with their connector links and placements on its screen, and a 16-bit memory),
// 40 000 signals (a gate's output and an undriven input per gate) and 60 000 lines of three
// segments, a state label per hundred lines; every screen holds no more than one screen can show.
// BM_SaveProject writes the whole project through the writer (clean-up, compaction, text, the
// temporary file and its rename); BM_OpenProject reads that file back through the reader with
// all its checks and the final compaction (headless: no window draws the screen); BM_CheckSavedText
// is the read-back check inside each save. Each reports the file size. The check runs in a child
// process, which the Time column counts and the CPU column does not: check_cpu_ms gives the
// child's processor time per save. BM_SaveWithoutCheck is the save's other steps alone.
// BM_SaveDesign, BM_SaveDesignWithoutCheck and BM_CheckDesignText do the same for everyday
// designs of the test data. (bench/qt/largest_sample_open.cpp opens the sample in the real window.)
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "bench/open_design.h"
#include "core/file_replace.h"
#include "core/main_window_values.h"
#include "core/numbers.h"
#include "core/records.h"
#include "core/tables_design.h"
#include "core/tables_library.h"
#include "core/tables_signals.h"
#include "design/defragment.h"
#include "design/library.h"
#include "files/new_project.h"
#include "files/project_reader.h"
#include "files/project_state.h"
#include "files/project_writer.h"
#include "simulation/bus_links.h"
#include "simulation/defrag_cleanup.h"
#include "tests/common/large_project.h"

namespace {

using kel::bench::openDesign;

std::string benchPath() {
  static const std::string path = (std::filesystem::temp_directory_path() /
                                   ("kel-bench-" + std::to_string(::getpid()) + ".tln"))
                                      .string();
  return path;
}

// Processor time of the finished child processes so far (the save checks), milliseconds.
double childCpuMs() {
  rusage usage{};
  ::getrusage(RUSAGE_CHILDREN, &usage);
  return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

void buildLargeProject() {
  kel::bench::startEmptyProject();
  kel::testing::buildLargestSample();
}

// File > Save Project over and over; `check_cpu_ms` is the read-back check's child per save.
void timeSaves(benchmark::State& state) {
  const double childBefore = childCpuMs();
  for (auto _ : state) {
    kel::ImEx_ExportProject(benchPath());
    if (kel::globExportProjectOK != -1) state.SkipWithError("save failed");
  }
  state.counters["check_cpu_ms"] =
      (childCpuMs() - childBefore) / static_cast<double>(state.iterations());
}

// The read-back check alone, over and over, on the text the last save wrote.
std::string timeChecks(benchmark::State& state) {
  kel::ImEx_ExportProject(benchPath());
  std::string text = kel::ImEx_ProjectFileText();
  const double childBefore = childCpuMs();
  for (auto _ : state) {
    if (kel::checkProjectText(text)) state.SkipWithError("the saved text was refused");
  }
  state.counters["check_cpu_ms"] =
      (childCpuMs() - childBefore) / static_cast<double>(state.iterations());
  return text;
}

void BM_SaveProject(benchmark::State& state) {
  buildLargeProject();
  timeSaves(state);
  state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(benchPath())) / 1e6;
  state.counters["objects"] = kel::T_Object_cur;
  state.counters["signals"] = kel::T_Signal_cur;
  state.counters["lines"] = kel::T_Line_cur;
}
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same save's steps without the read-back check (clean-up, compaction, text, temporary file
// and rename): what the check adds to BM_SaveProject's time.
void saveWithoutCheck(benchmark::State& state) {
  kel::Taster_OutBus2Bus_AllROOTs_Clean();
  kel::Defragmentation();
  std::string reason;
  if (!kel::writeFileReplacing(benchPath(), kel::ImEx_ProjectFileText(), reason))
    state.SkipWithError("write failed");
}

void BM_SaveWithoutCheck(benchmark::State& state) {
  buildLargeProject();
  for (auto _ : state) saveWithoutCheck(state);
  state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(benchPath())) / 1e6;
}
BENCHMARK(BM_SaveWithoutCheck)->Unit(benchmark::kMillisecond)->Iterations(5);

// The read-back check alone that every save makes of its text (a child process reads it with all
// the reader's checks): the share of BM_SaveProject that the check costs.
void BM_CheckSavedText(benchmark::State& state) {
  buildLargeProject();
  const std::string text = timeChecks(state);
  state.counters["file_MB"] = static_cast<double>(text.size()) / 1e6;
}
BENCHMARK(BM_CheckSavedText)->Unit(benchmark::kMillisecond)->Iterations(5);

// Each everyday design a benchmark of `fn`, fifty runs in milliseconds.
#define FOR_EVERYDAY_DESIGNS(fn)                                                  \
  BENCHMARK_CAPTURE(fn, counter, std::string("showcase_counter.tln"))             \
      ->Unit(benchmark::kMillisecond)                                             \
      ->Iterations(50);                                                           \
  BENCHMARK_CAPTURE(fn, every_component, std::string("every_component_type.tln")) \
      ->Unit(benchmark::kMillisecond)                                             \
      ->Iterations(50)

void BM_SaveDesign(benchmark::State& state, const std::string& name) {
  if (!openDesign(state, name)) return;
  timeSaves(state);
  state.counters["file_kB"] = static_cast<double>(std::filesystem::file_size(benchPath())) / 1e3;
  std::filesystem::remove(benchPath());
}
FOR_EVERYDAY_DESIGNS(BM_SaveDesign);

void BM_SaveDesignWithoutCheck(benchmark::State& state, const std::string& name) {
  if (!openDesign(state, name)) return;
  for (auto _ : state) saveWithoutCheck(state);
  state.counters["file_kB"] = static_cast<double>(std::filesystem::file_size(benchPath())) / 1e3;
  std::filesystem::remove(benchPath());
}
FOR_EVERYDAY_DESIGNS(BM_SaveDesignWithoutCheck);

void BM_CheckDesignText(benchmark::State& state, const std::string& name) {
  if (!openDesign(state, name)) return;
  const std::string text = timeChecks(state);
  state.counters["file_kB"] = static_cast<double>(text.size()) / 1e3;
}
FOR_EVERYDAY_DESIGNS(BM_CheckDesignText);

void BM_OpenProject(benchmark::State& state) {
  buildLargeProject();
  kel::ImEx_ExportProject(benchPath());
  for (auto _ : state) {
    kel::ImEx_ImportProject(benchPath(), "NonStartUp");
    if (kel::globImportProjectOK != -1) state.SkipWithError("open failed");
  }
  state.counters["objects"] = kel::T_Object_cur;
  state.counters["signals"] = kel::T_Signal_cur;
  state.counters["lines"] = kel::T_Line_cur;
  std::filesystem::remove(benchPath());
}
BENCHMARK(BM_OpenProject)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
