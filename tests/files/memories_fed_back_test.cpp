// The memory design of tests/data/memories_fed_back.tln (memories_fed_back_design.h) is a file the
// program writes: built with the program's own operations, prepared and run 12 clocks, so that
// the memories hold words they wrote back, and saved. The field boundary test and the Open fuzz
// target start from it. KEL_WRITE_DESIGNS=1 writes the file again after a deliberate change.
#include <cstdlib>
#include <string>

#include "files/project_fixture.h"
#include "simulation/run_control.h"
#include "tests/files/memories_fed_back_design.h"

namespace kel::testing {
namespace {

TEST_F(ProjectFileTest, MemoriesFedBackDesignIsTheFileTheProgramWrites) {
  buildMemoriesFedBack();
  Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
  globRunMode = "MultiClock";
  Simulacija_Running("FullSimulation", 12, 0);
  const std::string saved = saveAs("memories_fed_back.tln");
  ASSERT_FALSE(saved.empty());
  const std::string file = std::string(KEL_TEST_DATA_DIR) + "/" + kMemoriesFedBackDesign + ".tln";
  if (const char* write = std::getenv("KEL_WRITE_DESIGNS"); write != nullptr && *write == '1') {
    writeFileBytes(file, saved);
    return;
  }
  EXPECT_EQ(readFileBytes(file), saved)
      << file << " is not what the program writes for the design (KEL_WRITE_DESIGNS=1 writes it)";
}

}  // namespace
}  // namespace kel::testing
