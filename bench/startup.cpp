// Start-up time: from RunKelvatra (main window, splash, the whole initialisation with the
// component library and the start-up project) through the first timer tick, which closes the
// splash, shows the editor window and prepares the simulation, to the first idle main window.
// Runs on the headless backend with a start-up project written beside a program folder of its
// own (the file a New Project saves).
#include "app/startup.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "files/new_project.h"
#include "files/project_writer.h"
#include "platform/headless.h"

namespace {

std::filesystem::path programFolder() {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / "kelvatra_bench_startup";
  std::filesystem::create_directories(folder);
  kel::resetProgramState();
  kel::Taster_mnu_File_NewProject("StartUp", 0);
  std::ofstream(folder / kel::kStartUpProjectName, std::ios::binary) << kel::ImEx_ProjectFileText();
  return folder;
}

void BM_StartUpToIdleMainWindow(benchmark::State& state) {
  kel::platform::HeadlessScope backend;
  const std::filesystem::path folder = programFolder();
  kel::globProgramFolderOverride = folder.string();
  for (auto _ : state) {
    state.PauseTiming();
    kel::resetProgramState();
    state.ResumeTiming();
    kel::RunKelvatra({});
    backend->advance(50);  // the first tick closes the splash
  }
  kel::resetProgramState();
  kel::globProgramFolderOverride.clear();
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StartUpToIdleMainWindow)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
