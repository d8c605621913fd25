// The project file writer: the exact text of a new project, section layout, the single-line
// guarantee and the safe replacement of the target file when a save fails.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "files/project_fixture.h"

namespace kel::testing {
namespace {

using ProjectWriterTest = ProjectFileTest;

std::vector<std::string> splitCrLf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

TEST_F(ProjectWriterTest, NewProjectIsTheGoldenFile) {
  const std::string golden = readFileBytes(std::string(KEL_TEST_DATA_DIR) + "/new_project.tln");
  ASSERT_FALSE(golden.empty());
  const std::string written = saveAs("new.tln");
  EXPECT_EQ(written, golden);
  const std::vector<std::string> lines = splitCrLf(written);
  EXPECT_EQ(lines.size(), 69u);
  EXPECT_EQ(written.substr(written.size() - 2), "\r\n");
  EXPECT_EQ(written.find('\n'), written.find("\r\n") + 1);  // every LF follows a CR
}

TEST_F(ProjectWriterTest, SavingTwiceGivesIdenticalFilesWithoutGaps) {
  buildFullDesign();
  const std::string first = saveAs("a.tln");
  EXPECT_EQ(T_Signal_cur, 6);  // the freed signal is gone, the others moved down
  EXPECT_EQ(T_Object_cur, 3);
  EXPECT_EQ(T_Object[3].Naziv, "M1");
  EXPECT_EQ(saveAs("b.tln"), first);
  const std::vector<std::string> lines = splitCrLf(first);
  // The module with the two-line description, and the 9.75 label under either separator.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "first|second"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "ends with a break|"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "1|9.75|12|400|500|1|Note"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "3|81|00|1F"), lines.end());  // on the bus
  forceSystemDecimalSeparator(',');
  Init_RegSett();
  EXPECT_EQ(saveAs("c.tln"), first);
  forceSystemDecimalSeparator('\0');
  Init_RegSett();
}

// A state label is written with the index that drawing its screen from the file gives it: the
// row of its segment, the screen's segments counted line by line; one whose rank has no segment
// keeps its index.
TEST_F(ProjectWriterTest, StateLabelsTakeTheRowOfTheirSegment) {
  ASSERT_TRUE(T_Signal_Insert("S", "S", "", 1, "0", -1, -1, 0, 0, 0, 0, "", 0, 0, 0, "", "", "", 0,
                              0, 0, -1, ""));
  ASSERT_TRUE(T_Line_Insert("V", "V", 0, 0, 0, 0, 1, 0, 0, 0, "1000,1000,500,,,500,", "", 1, 0));
  ASSERT_TRUE(T_Line_Insert("V", "V", 0, 0, 0, 0, 1, 0, 0, 0, "3000,1000,500,,", "", 1, 0));
  ASSERT_TRUE(T_LineSS_Insert(2, 9001, 0, 3100, 800, 1));  // the screen's third segment
  ASSERT_TRUE(T_LineSS_Insert(1, 7, 1, 1600, 1200, 2));    // its second
  ASSERT_TRUE(T_LineSS_Insert(2, 42, 0, 3100, 800, 5));    // no fifth segment
  const std::vector<std::string> lines = splitCrLf(saveAs("labels.tln"));
  const auto at = std::find(lines.begin(), lines.end(),
                            "[T_LineSS(ID_T_Line, IDX_LabSigState, LabSigTip, LabSigStateX, "
                            "LabSigStateY, RbrLine)]");
  ASSERT_NE(at, lines.end());
  EXPECT_EQ(
      std::vector<std::string>(at + 2, at + 5),
      (std::vector<std::string>{"2|3|0|3100|800|1", "1|2|1|1600|1200|2", "2|42|0|3100|800|5"}));
  EXPECT_EQ(T_LineSS[1].IDX_LabSigState, 9001);  // the tables keep the shown index
}

TEST_F(ProjectWriterTest, EverySingleLineFieldIsFreeOfBarsAndBreaks) {
  T_Clock[1].Naziv = "Main|Clock";
  T_Screen[1].Naziv = "Two\r\nLines";
  T_Module[1].locDesc = "lone\rcr and\nlf";
  const std::vector<std::string> lines = splitCrLf(saveAs("p.tln"));
  ASSERT_EQ(lines.size(), 69u);
  EXPECT_EQ(lines[12], std::string("1|Main\xA6") + "Clock|1");
  EXPECT_EQ(lines[17], "lone|cr and|lf");
  EXPECT_EQ(lines[23], "Two Lines|0|1|1|0|0");
}

TEST_F(ProjectWriterTest, ReadOnlyTargetIsRefusedAndKept) {
  if (::geteuid() == 0) GTEST_SKIP() << "file permissions do not bind the superuser";
  const std::string target = path("locked.tln");
  writeFileBytes(target, "old content");
  std::filesystem::permissions(target, std::filesystem::perms::owner_read);
  ImEx_ExportProject(target);
  EXPECT_EQ(globExportProjectOK, 0);
  EXPECT_EQ(globExportProjectError, "Open File");
  EXPECT_EQ(readFileBytes(target), "old content");
  EXPECT_NE(globLogMisc.find("Message=405:0.1"), std::string::npos);
}

TEST_F(ProjectWriterTest, MissingFolderIsRefused) {
  ImEx_ExportProject(path("no/such/folder.tln"));
  EXPECT_EQ(globExportProjectOK, 0);
  EXPECT_EQ(globExportProjectError, "Open File");
  EXPECT_NE(globLogMisc.find("There is a problem with accessing the selected Path/File."),
            std::string::npos);
  EXPECT_NE(globLogMisc.find("Message=405:0.1"), std::string::npos);
  // A folder in place of the file is refused the same way.
  ImEx_ExportProject(dir_.string());
  EXPECT_EQ(globExportProjectError, "Open File");
}

TEST_F(ProjectWriterTest, FailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
  buildFullDesign();
  const std::string target = path("big.tln");
  writeFileBytes(target, "previous project");
  // A file-size limit makes the write fail part way (as a full disk would).
  struct rlimit old {};
  ::getrlimit(RLIMIT_FSIZE, &old);
  auto previous = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  small.rlim_cur = 1000;
  ::setrlimit(RLIMIT_FSIZE, &small);
  ImEx_ExportProject(target);
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, previous);
  EXPECT_EQ(globExportProjectOK, 0);
  EXPECT_EQ(globExportProjectError, "Write File");
  EXPECT_EQ(readFileBytes(target), "previous project");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_),
                          std::filesystem::directory_iterator()),
            1);
  // The program goes on: the next save succeeds.
  const std::string text = saveAs("big.tln");
  EXPECT_EQ(text.rfind("! Control Line A:", 0), 0u);
}

// Without a handler of its own the file-size signal would end the program part way through the
// write; the save must fail with the failed-save message instead.
TEST_F(ProjectWriterTest, FileSizeLimitIsAFailedSaveNotAnEnd) {
  buildFullDesign();
  const std::string target = path("limited.tln");
  EXPECT_EXIT(
      {
        std::signal(SIGXFSZ, SIG_DFL);
        struct rlimit small {};
        ::getrlimit(RLIMIT_FSIZE, &small);
        small.rlim_cur = 1000;
        ::setrlimit(RLIMIT_FSIZE, &small);
        ImEx_ExportProject(target);
        const bool reported = globExportProjectOK == 0 && globExportProjectError == "Write File";
        std::_Exit(reported ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// Temporaries left by interrupted saves of the target go at its next save; other files that
// look alike stay: another target's, one that holds something else, one a running save holds.
TEST_F(ProjectWriterTest, NextSaveRemovesStaleTemporariesOfItsTarget) {
  const std::string stale1 = path(".p.tln.a1B2c3");
  const std::string stale2 = path(".p.tln.ZZZZZZ");
  const std::string otherTarget = path(".q.tln.a1B2c3");
  const std::string foreign = path(".p.tln.x1y2z3");
  const std::string busy = path(".p.tln.busy01");
  writeFileBytes(stale1, globControlLineHead + globFileTypeVersion + "\r\n[------");
  writeFileBytes(stale2, "");
  writeFileBytes(otherTarget, globControlLineHead);
  writeFileBytes(foreign, "my own notes");
  writeFileBytes(busy, globControlLineHead);
  const int held = ::open(busy.c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);

  saveAs("p.tln");

  ::close(held);
  EXPECT_FALSE(std::filesystem::exists(stale1));
  EXPECT_FALSE(std::filesystem::exists(stale2));
  EXPECT_TRUE(std::filesystem::exists(otherTarget));
  EXPECT_TRUE(std::filesystem::exists(foreign));
  EXPECT_TRUE(std::filesystem::exists(busy));
  EXPECT_TRUE(std::filesystem::exists(path("p.tln")));
}

TEST_F(ProjectWriterTest, LongerOldFileIsReplacedWhole) {
  const std::string target = path("long.tln");
  writeFileBytes(target, std::string(100000, '~'));
  const std::string written = saveAs("long.tln");
  EXPECT_EQ(written.find('~'), std::string::npos);
  EXPECT_EQ(splitCrLf(written).size(), 69u);
}

}  // namespace
}  // namespace kel::testing
