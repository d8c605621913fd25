// A project file that cannot be read leaves its reason once in a log, where it stays after the
// box is gone: the control-line and version warnings in the Editor log, every other refusal in
// the Misc log; the new empty project it leaves is announced once.
#include <gtest/gtest.h>

#include <string>

#include "files/project_fixture.h"

namespace kel::testing {
namespace {

constexpr char kNewProject[] = "New Project Initialization.";

std::size_t countOf(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

enum class Source { Text, DataFile, Missing, Folder };

struct RefusalCase {
  const char* name;
  Source source;
  const char* content;  // the file's text, or the name of a file in tests/data
  bool editLog;         // the reason goes to the Editor log, else to the Misc log
  const char* reason;
  std::size_t newProjectLines;  // "New Project Initialization." lines in the Misc log
};

class RefusedFileLog : public ProjectFileTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedFileLog, ReasonIsLoggedOnceInItsLog) {
  const RefusalCase& c = GetParam();
  std::string file = path("refused.tln");
  switch (c.source) {
    case Source::Text:
      writeFileBytes(file, c.content);
      break;
    case Source::DataFile:
      file = std::string(KEL_TEST_DATA_DIR) + "/" + c.content;
      break;
    case Source::Missing:
      break;
    case Source::Folder:
      std::filesystem::create_directories(file);
      break;
  }
  globLogEdit.clear();
  globLogMisc.clear();
  ImEx_ImportProject(file, "NonStartUp");
  EXPECT_EQ(globImportProjectOK, 0);
  const std::string& own = c.editLog ? globLogEdit : globLogMisc;
  const std::string& other = c.editLog ? globLogMisc : globLogEdit;
  EXPECT_EQ(countOf(own, c.reason), 1u) << own;
  EXPECT_EQ(countOf(other, c.reason), 0u) << other;
  EXPECT_EQ(countOf(globLogMisc, kNewProject), c.newProjectLines) << globLogMisc;
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedFileLog,
    ::testing::Values(
        RefusalCase{"WrongControlLine", Source::Text, "! Control Line A: = abc\r\n", true,
                    "There are some problems with TLN file Control Line(s).", 1},
        RefusalCase{"NewerVersion", Source::Text, "! Control Line A: = 004\r\n", true,
                    "You are trying to open TLN file created with newer version of Kelvatra.", 1},
        RefusalCase{"DamagedRecord", Source::DataFile, "project_sysclock_value_beyond_table.tln",
                    false, "Line 13: T_Clock record 1", 1},
        RefusalCase{"CutShort", Source::Text, "! Control Line A: = 003\r\n[---\r\n[Counters\r\n",
                    false, "the file ends before all its records are read", 1},
        RefusalCase{"Missing", Source::Missing, "", false, "Import Project File was not Found", 0},
        RefusalCase{"Folder", Source::Folder, "", false, "cannot be opened", 0}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kel::testing
