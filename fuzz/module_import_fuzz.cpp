// Fuzz target of Add Module's import (ImEx_ImportModuleText): every input is the text of a module
// file, added into a small design (tests/data/small_design.tln, opened afresh for each input).
// Besides the sanitizers' findings it traps when the program would end, when a refused file
// leaves the design saving to other bytes than before the attempt, and when an accepted one,
// after the refresh and three clock ticks, does not save, open again and save to the same bytes.
// Built and run by scripts/fuzz.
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
#include "design/library.h"
#include "files/module_import.h"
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
std::string gDesign;  // the text of the small design

using kel::fuzzing::readBytes;

std::string save() { return kel::fuzzing::saveProject(gPath); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  gPath = kel::fuzzing::startProgram("kel-module-fuzz");
  std::string source = __FILE__;
  source.erase(source.rfind('/') + 1);
  gDesign = readBytes(source + "../tests/data/small_design.tln");
  if (gDesign.empty()) __builtin_trap();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kel;
  resetMessageService();
  kel::platform::defaultHeadless().clearBoxes();
  ImEx_ImportProjectText(gDesign, "NonStartUp", "small_design.tln");
  if (globImportProjectOK != -1) __builtin_trap();
  const std::string before = save();

  // The program must never end here (a ProgramEnded escapes and aborts the run).
  const char* mode = size % 2 == 0 ? kImportWithPorts : kImportWithOutPorts;
  ImEx_ImportModuleText(std::string(reinterpret_cast<const char*>(data), size), mode, "fuzz.tln");
  if (globImportModuleOK == 0) {
    if (save() != before) __builtin_trap();
    std::remove(gPath.c_str());
    return 0;
  }
  if (globImportModuleOK != -1) __builtin_trap();

  kel::fuzzing::simulateSaveAndReopen(gPath, 3);
  return 0;
}
