// Files that a reader once accepted although they could end the program or not be opened again
// after a save, one small file in tests/data per fault. Each is opened (or added as a module into
// a small design) as the user would; a refused file names its line and leaves the project as the
// rule says, an accepted one is simulated, saved and opened again to the same bytes.
#include <sys/stat.h>

#include "files/module_import.h"
#include "files/project_checks.h"
#include "files/project_fixture.h"
#include "simulation/run_control.h"

namespace kel::testing {
namespace {

enum class Use { kOpen, kAddModule };

struct RegressionCase {
  const char* file;  // tests/data/<file>.tln
  Use use;
  std::int32_t line;   // the line it is refused at; 0 when it is accepted
  const char* reason;  // part of the refusal
};

const RegressionCase kCases[] = {
    {"signal_driver_zero", Use::kOpen, 34, "names no driving object"},
    {"signal_driver_connector_is_an_input", Use::kOpen, 34, "no output connector"},
    {"signal_driver_disagrees_with_the_link", Use::kOpen, 33, "names another signal"},
    {"input_port_with_a_driving_object", Use::kOpen, 33, "input port"},
    {"object_link_fields_not_positive", Use::kOpen, 29, "no block of links"},
    {"generator_state_does_not_parse", Use::kOpen, 28, "no generator state"},
    {"clock_system_clock_not_in_use", Use::kOpen, 14, "system clock 2"},
    {"clone_chain_too_deep", Use::kOpen, 1032, "deeper than 1000"},
    {"data_after_last_section", Use::kOpen, 80, "data after the last section"},
    {"trailing_empty_lines_accepted", Use::kOpen, 0, ""},
    {"line_path_not_a_number", Use::kOpen, 59, "18x0"},
    {"line_label_type_above_255", Use::kOpen, 61, "\"300\""},
    {"line_label_type_above_255", Use::kAddModule, 61, "\"300\""},
    {"showcase_counter", Use::kOpen, 0, ""},
    {"showcase_counter", Use::kAddModule, 0, ""},
    {"small_design", Use::kOpen, 0, ""},
    {"every_component_type", Use::kOpen, 0, ""},
    // A generator 16 bits wide feeding, among others, the counting input of an increment: its
    // state of one digit is no value of its 16 lines (nor is its one-bit signal as wide as its
    // output), which the program never writes.
    {"generator_widened_into_one_bit_input", Use::kOpen, 28, "no value of its outputs"},
    {"screen_end_port_left_in_file", Use::kOpen, 0, ""},
    {"screen_port_connected_to_a_signal", Use::kOpen, 29, "screen port object whose link 2"},
    {"module_signal_driver_connector_out_of_range", Use::kAddModule, 34, "no output connector"},
    {"module_submodule_links_beyond_tables", Use::kAddModule, 35, "sub-module"},
    {"data_after_last_section", Use::kAddModule, 80, "data after the last section"},
    {"small_design", Use::kAddModule, 0, ""},
    {"every_component_type", Use::kAddModule, 0, ""},
    {"screen_end_port_left_in_file", Use::kAddModule, 29, "screen port object"},
    {"generator_widened_into_one_bit_input", Use::kAddModule, 28, "no value of its outputs"},
    // A memory whose width field is 0 is a memory of 16 bits, in the file and as a module.
    {"memory_expand_zero_read", Use::kOpen, 0, ""},
    {"memory_expand_zero_read", Use::kAddModule, 0, ""},
    // The same memory listed by a record of 8-bit lanes.
    {"memory_record_narrower_than_its_memory", Use::kOpen, 60, "a memory of 16 bits"},
    {"memory_record_narrower_than_its_memory", Use::kAddModule, 60, "a memory of 16 bits"},
};

std::string dataFile(const char* name) {
  return std::string(KEL_TEST_DATA_DIR) + "/" + name + ".tln";
}

class RegressionFileTest : public ProjectFileTest,
                           public ::testing::WithParamInterface<RegressionCase> {
 protected:
  // Refresh and three clock ticks, as after Open; then Save As, Open and a second save.
  void simulateSaveAndReopen() {
    Simulacija_Refresh("Prep-Simul-Boje-RestWithoutLoad");
    Simulacija_Running("FullSimulation", 3, -1);
    const std::string first = saveAs("saved.tln");
    ImEx_ImportProject(path("saved.tln"), "NonStartUp");
    ASSERT_EQ(globImportProjectOK, -1);
    EXPECT_EQ(saveAs("again.tln"), first);
  }

  void expectRefusalBox(const RegressionCase& c) {
    ASSERT_EQ(backend->boxes().size(), 1u);
    const std::string& text = backend->boxes()[0].text;
    EXPECT_NE(text.find("Line " + std::to_string(c.line) + ":"), std::string::npos) << text;
    EXPECT_NE(text.find(c.reason), std::string::npos) << text;
  }
};

TEST_P(RegressionFileTest, IsRefusedAtItsLineOrRoundTrips) {
  const RegressionCase& c = GetParam();
  if (c.use == Use::kOpen) {
    backend->clearBoxes();
    ImEx_ImportProject(dataFile(c.file), "NonStartUp");
    if (c.line == 0) {
      ASSERT_EQ(globImportProjectOK, -1);
      simulateSaveAndReopen();
      return;
    }
    EXPECT_EQ(globImportProjectOK, 0);
    expectRefusalBox(c);
    EXPECT_EQ(T_Object_cur, 0);
    EXPECT_EQ(T_Signal_cur, 0);
    return;
  }
  ImEx_ImportProject(dataFile("small_design"), "NonStartUp");
  ASSERT_EQ(globImportProjectOK, -1);
  const std::string before = saveAs("before.tln");
  backend->clearBoxes();
  ImEx_ImportModule(dataFile(c.file), kImportWithPorts);
  if (c.line == 0) {
    ASSERT_EQ(globImportModuleOK, -1);
    simulateSaveAndReopen();
    return;
  }
  EXPECT_EQ(globImportModuleOK, 0);
  expectRefusalBox(c);
  EXPECT_EQ(saveAs("after.tln"), before);
}

INSTANTIATE_TEST_SUITE_P(Files, RegressionFileTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RegressionCase>& info) {
                           return std::string(info.param.use == Use::kOpen ? "Open_"
                                                                           : "AddModule_") +
                                  info.param.file;
                         });

// Open reads only regular files: a FIFO without writer and a device are refused at once with
// the current project kept.
TEST_F(ProjectFileTest, OpenRefusesFifosAndDevices) {
  const std::string fifo = path("pipe.tln");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& target : {fifo, std::string("/dev/zero")}) {
    SCOPED_TRACE(target);
    buildFullDesign();
    const std::int32_t objects = T_Object_cur;
    backend->clearBoxes();
    ImEx_ImportProject(target, "NonStartUp");
    EXPECT_EQ(globImportProjectOK, 0);
    ASSERT_EQ(backend->boxes().size(), 1u);
    EXPECT_NE(backend->boxes()[0].text.find("not a regular file"), std::string::npos);
    EXPECT_EQ(T_Object_cur, objects);
    Taster_mnu_File_NewProject("StartUp", 0);
  }
}

}  // namespace
}  // namespace kel::testing
