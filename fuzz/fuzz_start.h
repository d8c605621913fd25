// What the project-file fuzz targets share: the program's start (library built, number settings
// read, a version to write), a scratch project file of their own, reading a file's bytes and
// saving the project to its bytes (trapping when the writer fails), what New Project leaves, and
// the run of an opened project (trapping when a value loses its width, a memory row its length or a save its text).
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "core/numbers.h"
#include "core/records.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "core/tables_work.h"
#include "design/library.h"
#include "files/project_format.h"
#include "files/project_reader.h"
#include "files/project_state.h"
#include "files/project_writer.h"
#include "simulation/memory_content.h"
#include "simulation/run_control.h"
#include "tests/common/simulation_checks.h"

namespace kel::fuzzing {

inline std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The start every target makes once, and its scratch file "<tag>-<pid>.tln": in memory where
// it can be, since every save is synced.
inline std::string startProgram(const std::string& tag) {
  Init_RegSett();
  resetRecordTables();
  Deklaracija_VelicineSlika();
  Inicijalizacija_Biblioteke_Kola();
  globProgramVersion = "1.0.0";
  const std::string folder = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm/" : "/tmp/";
  return folder + tag + "-" + std::to_string(::getpid()) + ".tln";
}

// Saves the project to `path` and returns the file's bytes; traps when the writer fails.
inline std::string saveProject(const std::string& path) {
  ImEx_ExportProject(path);
  if (globExportProjectOK != -1) __builtin_trap();
  return readBytes(path);
}

// The smallest valid project that New Project leaves: one record in each of the first four
// tables and nothing else.
inline bool isNewProject() {
  return T_SysClock_cur == 1 && T_Clock_cur == 1 && T_Module_cur == 1 && T_Screen_cur == 1 &&
         T_Object_cur == 0 && T_Signal_cur == 0 && T_Line_cur == 0 && T_LineSS_cur == 0 &&
         Ti_ScrObj_cur == 0 && Ti_ObjSig_cur == 0 && T_SpMemory_cur == 0 && T_SpSM_cur == 0 &&
         T_LabelGP_cur == 0 && T_Trigg_cur == 0 && T_TriggClk_cur == 0 &&
         T_Module[1].Naziv == "Main Module" && T_Screen[1].Naziv == "Main Module Form";
}

// Whether every row of every live memory is empty or 128 hexadecimal digits.
inline bool memoryRowsWhole() {
  for (std::int32_t m = 1; m <= T_SpMemory_cur; ++m) {
    const SpMemoryRecord& record = std::as_const(T_SpMemory)[m];
    if (record.VEntry == 0) continue;
    for (const MemoryRows* rows :
         {&record.SpMemoryConteiner.TekuceStanje, &record.SpMemoryConteiner.PocetnoStanje}) {
      for (std::int32_t row = 1; row <= kMemoryRows; ++row) {
        const std::string& digits = (*rows)[row];
        if (digits.empty()) continue;
        if (digits.size() != 128) return false;
        for (char c : digits)
          if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f')))
            return false;
      }
    }
  }
  return true;
}

// Uses a project that was read as Open and the user would: the refresh Open runs after the
// reader and `clocks` clock ticks, after which every simulated signal holds a value of its width
// and every memory row is whole, then Save As to `path`, Open of the saved file and a second
// save, which must give the same bytes (traps otherwise). The file is removed afterwards.
inline void simulateSaveAndReopen(const std::string& path, std::int32_t clocks) {
  Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
  Simulacija_Running("FullSimulation", clocks, -1);
  if (!kel::testing::signalsWithoutAValue().empty() || !memoryRowsWhole()) __builtin_trap();
  const std::string first = saveProject(path);
  ImEx_ImportProject(path, "NonStartUp");
  if (globImportProjectOK != -1) __builtin_trap();
  if (saveProject(path) != first) __builtin_trap();
  std::remove(path.c_str());
}

}  // namespace kel::fuzzing
