// Fuzz target of Open: every input is the text of a project file. It is read as Open reads it
// (ImEx_ImportProjectText), and a file that was read is then used as Open and the user would use
// it: the refresh that Open runs after the reader and kClocks clock ticks, then Save As and Open
// of the saved file, whose next save must give the same bytes. Besides the sanitizers' findings it
// traps when the program would end, when a refused file leaves anything but the smallest new
// project, and when a saved file does not read back to the same bytes. Built and run by
// scripts/fuzz.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "core/messages.h"
#include "core/numbers.h"
#include "core/records.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "design/library.h"
#include "files/new_project.h"
#include "files/project_format.h"
#include "files/project_reader.h"
#include "files/project_state.h"
#include "files/project_writer.h"
#include "fuzz/fuzz_start.h"
#include "platform/headless.h"
#include "simulation/defrag_cleanup.h"
#include "simulation/run_control.h"

namespace {

std::string gPath;

// Clock ticks after Open: enough for a memory whose output goes back into its input through an
// adder (as in the seed memories_fed_back) to write words it read, at every address of its
// 3-bit counter, several times.
constexpr std::int32_t kClocks = 32;

using kel::fuzzing::isNewProject;
using kel::fuzzing::readBytes;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  gPath = kel::fuzzing::startProgram("kel-project-fuzz");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kel;
  resetMessageService();
  kel::platform::defaultHeadless().clearBoxes();
  // The program must never end here (a ProgramEnded escapes and aborts the run).
  ImEx_ImportProjectText(std::string(reinterpret_cast<const char*>(data), size), "NonStartUp",
                         "fuzz.tln");
  if (globImportProjectOK == 0) {
    if (globOpenProjectOK != 0 || !isNewProject()) __builtin_trap();
    return 0;
  }
  if (globImportProjectOK != -1) __builtin_trap();

  kel::fuzzing::simulateSaveAndReopen(gPath, kClocks);
  return 0;
}
