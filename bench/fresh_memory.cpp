// Memory of a fresh program: every table reset to an empty project and the component library
// built, as at start-up. Prints the peak resident set; run it under /usr/bin/time -v as well.
#include <fstream>
#include <iostream>
#include <string>

#include "core/numbers.h"
#include "core/records.h"
#include "design/library.h"

namespace {

std::string statusLine(const std::string& key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(key, 0) == 0) return line;
  }
  return key + " ?";
}

}  // namespace

int main() {
  kel::resetRecordTables();
  kel::Init_RegSett();
  kel::Deklaracija_VelicineSlika();
  kel::Inicijalizacija_Biblioteke_Kola();
  std::cout << statusLine("VmHWM:") << "\n" << statusLine("VmRSS:") << "\n";
  return 0;
}
