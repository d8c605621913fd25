// Fuzz target of the project-file reader (ImEx_ImportProjectText): every input is the text of a
// project file. Besides the sanitizers' findings it traps when the program would end, when a
// refused file leaves anything but the smallest new project, and when a file that was read does
// not come back from the writer: it is saved, the saved file must read back, and saving again
// must give the same bytes. Built and run by scripts/fuzz.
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
#include "platform/headless.h"
#include "simulation/defrag_cleanup.h"

namespace {

std::string gPath;

std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The smallest valid project that New Project leaves: one record in each of the first four
// tables and nothing else.
bool isNewProject() {
  using namespace kel;
  return T_SysClock_cur == 1 && T_Clock_cur == 1 && T_Module_cur == 1 && T_Screen_cur == 1 &&
         T_Object_cur == 0 && T_Signal_cur == 0 && T_Line_cur == 0 && T_LineSS_cur == 0 &&
         Ti_ScrObj_cur == 0 && Ti_ObjSig_cur == 0 && T_SpMemory_cur == 0 && T_SpSM_cur == 0 &&
         T_LabelGP_cur == 0 && T_Trigg_cur == 0 && T_TriggClk_cur == 0 &&
         T_Module[1].Naziv == "Main Module" && T_Screen[1].Naziv == "Main Module Form";
}

// Saves the project and returns the file's bytes; traps when the writer fails.
std::string save() {
  using namespace kel;
  ImEx_ExportProject(gPath);
  if (globExportProjectOK != -1) __builtin_trap();
  return readBytes(gPath);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  kel::Init_RegSett();
  kel::resetRecordTables();
  kel::Deklaracija_VelicineSlika();
  kel::Inicijalizacija_Biblioteke_Kola();
  kel::globProgramVersion = "1.0.0";
  gPath = "/tmp/kel-project-fuzz-" + std::to_string(::getpid()) + ".tln";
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

  // What was read must be saved, read back and saved again to the same bytes.
  const std::string first = save();
  ImEx_ImportProject(gPath, "NonStartUp");
  if (globImportProjectOK != -1) __builtin_trap();
  const std::string second = save();
  if (first != second) __builtin_trap();
  std::remove(gPath.c_str());
  return 0;
}
