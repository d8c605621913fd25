// Fuzz target of the memory-content reader (ImEx_MemoryImport): every input is the text of a
// memory-content file, imported into a memory object whose width and lane the first byte picks.
// Besides the sanitizers' findings it traps when the program would end, when a content row is
// left in a form other than empty or 128 upper-case hexadecimal digits, and when a refused
// import is not reported as refused. Built and run by scripts/fuzz.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>

#include "core/messages.h"
#include "core/numbers.h"
#include "core/records.h"
#include "core/tables_design.h"
#include "core/type_codes.h"
#include "design/library.h"
#include "files/memory_file.h"
#include "simulation/evaluation.h"
#include "simulation/memory_content.h"
#include "simulation/memory_dump.h"
#include "simulation/memory_eval.h"

namespace {

std::string gPath;

bool rowIsSound(const std::string& row) {
  if (row.empty()) return true;
  if (row.size() != static_cast<std::size_t>(kel::kMemoryRowDigits)) return false;
  for (char c : row) {
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
  }
  return true;
}

// memoryObject[w][k]: the object in lane k of the record of width w.
std::int32_t gMemoryObject[17][17] = {};

// A main clock, module and screen, and one memory record per width with every lane in use.
void placeMemories() {
  using namespace kel;
  T_SysClock_cur = 1;
  T_SysClock[1].SysClock = 1;
  T_SysClock[1].VEntry = -1;
  if (!T_Clock_Insert(1, "Main Clock", 1) || !T_Module_Insert("Main", 0, 1, 0, 0, "", 0, 100, "") ||
      !T_Screen_Insert("Main Form", 0, 1, 1, 0, 0, 0, 0)) {
    __builtin_trap();
  }
  for (std::int16_t width : {1, 2, 4, 8, 16}) {
    std::string lanes;
    for (int k = 1; k <= 16 / width; ++k) {
      if (!T_Object_Insert("Sp-Memory", 1, kTypeMemory, 0, 0, "", "0000", "", 0, 32767,
                           width == 16 ? -1 : width, "", "", -1)) {
        __builtin_trap();
      }
      gMemoryObject[width][k] = T_Object_LastIDX;
      lanes += (k > 1 ? "," : "") + std::to_string(T_Object_LastIDX);
    }
    if (!T_SpMemory_Insert(16, width, lanes, 0, "", "")) __builtin_trap();
  }
}

// Makes lane `lane` of the record of `width` current, with some content that the import may
// keep, clear or overwrite.
void selectMemory(std::int16_t width, std::int16_t lane) {
  using namespace kel;
  Taster_SET_globSpMemoryIDX(gMemoryObject[width][lane]);
  if (globSpMemoryIDX < 1) __builtin_trap();
  MemoryContainer& content = T_SpMemory[globSpMemoryIDX].SpMemoryConteiner;
  for (std::int32_t row = 1; row <= kMemoryRows; ++row) {
    content.TekuceStanje[row].clear();
    content.PocetnoStanje[row].clear();
    content.Tcurr[row].clear();
  }
  content.TekuceStanje[1] = std::string(128, '5');
  content.PocetnoStanje[2048] = std::string(128, 'A');
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  kel::Init_RegSett();
  kel::resetRecordTables();
  kel::Deklaracija_VelicineSlika();
  kel::Inicijalizacija_Biblioteke_Kola();
  placeMemories();
  gPath = "/tmp/kel-memory-fuzz-" + std::to_string(::getpid()) + ".mem";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kel;
  if (size == 0) return 0;
  static constexpr std::int16_t kWidths[] = {1, 2, 4, 8, 16};
  const std::int16_t width = kWidths[data[0] % 5];
  const std::int16_t lane = static_cast<std::int16_t>(1 + (data[0] / 5) % (16 / width));
  SysClock_NumOfClk = (data[0] & 0x80) ? 7 : 0;
  selectMemory(width, lane);
  resetMessageService();
  resetMemoryFileState();
  {
    std::ofstream out(gPath, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
  }
  ImEx_MemoryImport(gPath);  // the program must never end here (a ProgramEnded escapes)

  if (globImportMemoryOK != -1 && globImportMemoryOK != 0) __builtin_trap();
  if (globImportMemoryOK == 0 && globLogMisc.find("(Message=420:") == std::string::npos) {
    __builtin_trap();
  }
  for (std::int32_t r = 1; r <= T_SpMemory_cur; ++r) {
    const MemoryContainer& content = std::as_const(T_SpMemory)[r].SpMemoryConteiner;
    for (std::int32_t row = 1; row <= kMemoryRows; ++row) {
      if (!rowIsSound(content.TekuceStanje[row]) || !rowIsSound(content.PocetnoStanje[row]) ||
          !rowIsSound(content.Tcurr[row])) {
        __builtin_trap();
      }
    }
  }
  if ((data[0] & 0x60) == 0x60) {  // the listing of the result, now and then
    globSpMemoryDumpStartRow = 0;
    (void)SpMemoryDump(globSpMemoryIDX, "TS");
  }
  std::remove(gPath.c_str());
  return 0;
}
