// Files picked by mistake, through File > Open, Add Module and the memory import as a user picks
// them. A file of any size whose line is longer than any line the program writes is refused at
// that line, having read no more of it (a sparse file of gigabytes takes no disk and reads as
// zero bytes without a line end); a file of the kernel's own file systems is refused before a
// byte of it is read. The project and the memory stay as they were, and the largest file the
// program writes opens. A memory content file refused for a line names the file and that line,
// and one that starts with a UTF-8 byte-order mark imports.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/main_window_values.h"
#include "core/tables_design.h"
#include "core/tables_signals.h"
#include "files/memory_file.h"
#include "files/module_import.h"
#include "files/project_format.h"
#include "files/project_state.h"
#include "tests/app/memory_object_fixture.h"

namespace kel::testing {
namespace {

constexpr auto byName = [](const auto& info) { return std::string(info.param.name); };

// The peak memory of this process so far, in bytes.
std::int64_t peakMemory() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return static_cast<std::int64_t>(usage.ru_maxrss) * 1024;
}

class WrongFile : public MemoryObjectScenario {
 public:
  void open(const std::string& path) {
    backend->answerNextFileDialog(path);
    frmMDI->mnu_File_OpenProject.raiseMenuClick();
  }
  void addModule(const std::string& path, bool withPorts) {
    backend->answerNextFileDialog(path);
    (withPorts ? frmMDI->mnu_Project_AddModuleWPorts : frmMDI->mnu_Project_AddModuleWoPorts)
        .raiseMenuClick();
  }
  void importMemory(const std::string& path) {
    backend->answerNextFileDialog(path);
    pick("mnu_PM_Object_SpMemoryImport");
  }

  // Everything the user was told: the boxes and the misc log.
  std::string told() {
    std::string all = globLogMisc;
    for (const auto& box : backend->boxes()) all += "\n" + box.text;
    return all;
  }

 protected:
  void SetUp() override {
    MemoryObjectScenario::SetUp();
    memory_ = placeMemory();
    setWord(memory_, "0010", "ABCD");
    globProjectChanged = 0;  // no save question before Open
    backend->clearBoxes();
    globLogMisc.clear();
  }

  // The memory keeps its word and the project its objects (Open leaves the empty new project
  // that every refused file leaves).
  void expectUnchanged(const std::string& command) {
    if (command == "Open") {
      EXPECT_EQ(globOpenProjectOK, 0);
      return;
    }
    EXPECT_EQ(T_Object.live(), 1);
    EXPECT_EQ(word(memory_, "0010"), "ABCD");
  }

  std::int32_t memory_ = 0;
};

// A command that reads a file the user picks, as the user reaches it.
struct Command {
  const char* name;
  void (*run)(WrongFile& test, const std::string& path);
};

const Command kCommands[] = {
    {"Open", [](WrongFile& t, const std::string& p) { t.open(p); }},
    {"AddModuleWithPorts", [](WrongFile& t, const std::string& p) { t.addModule(p, true); }},
    {"AddModuleWithoutPorts", [](WrongFile& t, const std::string& p) { t.addModule(p, false); }},
    {"MemoryImport", [](WrongFile& t, const std::string& p) { t.importMemory(p); }},
};

class WrongFileByCommand : public WrongFile, public ::testing::WithParamInterface<Command> {};

// A file of 3 GB of zero bytes, sparse: refused at its first line with the longest line named,
// and the reader's memory does not grow with the file.
TEST_P(WrongFileByCommand, ZerosOfGigabytesAreRefusedAtTheFirstLine) {
  const std::string path = (folder / "disk.img").string();
  {
    const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, std::int64_t{3} << 30), 0);
    ::close(fd);
  }
  const std::int64_t peakBefore = peakMemory();
  GetParam().run(*this, path);
  EXPECT_LT(peakMemory() - peakBefore, std::int64_t{64} << 20);
  const std::string limit = std::to_string(kLongestFileLine);
  const bool memory = std::string(GetParam().name) == "MemoryImport";
  const std::string reason = memory ? "File line 1 is longer than " + limit + " characters"
                                    : "Line 1: the line is longer than " + limit +
                                          " characters, the longest line a project file holds";
  EXPECT_NE(told().find(reason), std::string::npos) << told();
  if (memory) {
    EXPECT_NE(told().find("'" + path + "'"), std::string::npos) << told();
  }
  expectUnchanged(GetParam().name);
}

// A line just longer than the bound after lines that read well is refused at its own line; one
// of the bound itself is read on (and refused for what it holds, not for its length).
TEST_P(WrongFileByCommand, TheLongestLineIsTheBound) {
  const bool memory = std::string(GetParam().name) == "MemoryImport";
  const std::string head = memory
                               ? "[KelvatrA]=Asm\r\n[MEM]=UpdateMem\r\n[CONTENT]\r\n0011 1234\r\n"
                               : globControlLineHead + globFileTypeVersion + globControlLineTail +
                                     "\r\n[---------------\r\n";
  for (const std::size_t length : {kLongestFileLine, kLongestFileLine + 1}) {
    SCOPED_TRACE(length);
    backend->clearBoxes();
    globLogMisc.clear();
    const std::string path = (folder / ("long" + std::to_string(length))).string();
    writeFile(path, head + std::string(length, memory ? '!' : 'C') + "\r\n");
    GetParam().run(*this, path);
    const std::string line = memory ? "File line 5 is longer than" : "Line 3: the line is longer";
    EXPECT_EQ(told().find(line) != std::string::npos, length > kLongestFileLine) << told();
    expectUnchanged(GetParam().name);
  }
}

// Files of /proc and /sys pass for regular files but are the kernel's: refused before a byte is
// read, as a FIFO is.
TEST_P(WrongFileByCommand, KernelFilesAreNotRead) {
  for (const char* path : {"/proc/self/status", "/proc/kmsg", "/sys/kernel/notes"}) {
    if (!std::filesystem::exists(path)) continue;
    SCOPED_TRACE(path);
    backend->clearBoxes();
    globLogMisc.clear();
    GetParam().run(*this, path);
    EXPECT_NE(told().find("it is not a regular file"), std::string::npos) << told();
    EXPECT_NE(told().find(path), std::string::npos) << told();
    if (std::string(GetParam().name) == "Open") {
      // Refused before the project was reset: it keeps its memory.
      EXPECT_EQ(word(memory_, "0010"), "ABCD");
    } else {
      expectUnchanged(GetParam().name);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Commands, WrongFileByCommand, ::testing::ValuesIn(kCommands), byName);

// A memory content file, as an editor writes it (lines ending in CR LF).
std::string memoryFile(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// A memory content file with a wrong line, and what the import says of it.
struct MemoryLineCase {
  const char* name;
  std::vector<std::string> lines;
  std::string message;  // the refusal's own text
  int line;             // the line it names
  const char* code;
  bool refused;  // else the import goes on and loads the file
};

// More pairs than the import holds: refused at the first line past the bound.
std::vector<std::string> tooManyPairs() {
  std::vector<std::string> lines{"[MEM]=UpdateMem"};
  for (int i = 0; i <= kMemImportMaxPairs; ++i) lines.emplace_back("0010 0001");
  return lines;
}

const MemoryLineCase kMemoryLineCases[] = {
    {"BadAddress",
     {"[KelvatrA]=Asm", "[MEM]=UpdateMem", "", "[CONTENT]", "0011 1234", "ZZZZ 0001"},
     "Bad HEX address value: 'ZZZZ'. The operation is canceled.",
     6,
     "420:1.1",
     true},
    {"BadData",
     {"[MEM]=UpdateMem", "0011 12G4 ! data"},
     "Bad HEX data value: '12G4'. The operation is canceled.",
     2,
     "420:1.2",
     true},
    {"BadClause",
     {"! header", "[MEMORY]=All"},
     "Bad file line: '[MEMORY]=All'. The operation is canceled.",
     2,
     "420:0.9",
     true},
    {"ClauseAfterContent",
     {"[CONTENT]", "0011 1234", "[MEM]=UpdateMem"},
     "Bad file line after [CONTENT]: '[MEM]=UpdateMem'. The operation is canceled.",
     3,
     "420:0.2",
     true},
    {"TooManyPairs", tooManyPairs(),
     "There are some problems with Memory Content file. Check the file format and content. The "
     "operation is canceled.",
     kMemImportMaxPairs + 2, "420:0.0", true},
    {"DuplicatedLoadMode",
     {"[MEM]=UpdateMem", "! again", "[MEM]=UpdateMem", "0011 1234"},
     "Duplicated line: '[MEM]=UpdateMem'. The operation is NOT canceled.",
     3,
     "420:0.5",
     false},
};

class MemoryFileLine : public WrongFile, public ::testing::WithParamInterface<MemoryLineCase> {};

// Import Memory Content of a file with a wrong line: the message keeps its text and code and
// names the file and the line; a refused file leaves the memory as it was.
TEST_P(MemoryFileLine, NamesTheFileAndTheLine) {
  const MemoryLineCase& c = GetParam();
  const std::string path = (folder / "program.mem").string();
  writeFile("program.mem", memoryFile(c.lines));
  importMemory(path);
  EXPECT_NE(globLogMisc.find(c.message + "\r\n      '" + path + "', line " +
                             std::to_string(c.line) + ". (Message=" + c.code + ")"),
            std::string::npos)
      << globLogMisc;
  EXPECT_EQ(globImportMemoryOK, c.refused ? 0 : -1);
  EXPECT_EQ(word(memory_, "0010"), "ABCD");
  EXPECT_EQ(word(memory_, "0011"), c.refused ? "0000" : "1234");
}

INSTANTIATE_TEST_SUITE_P(Lines, MemoryFileLine, ::testing::ValuesIn(kMemoryLineCases), byName);

// A memory content file that starts with a UTF-8 byte-order mark (as some editors save it)
// imports as the same file without it.
TEST_F(WrongFile, MemoryFileWithAByteOrderMarkImports) {
  const std::string path = (folder / "marked.mem").string();
  writeFile("marked.mem", "\xEF\xBB\xBF" + memoryFile({"!------", "[MEM]=UpdateMem", "0011 1234"}));
  importMemory(path);
  EXPECT_EQ(globImportMemoryOK, -1) << globLogMisc;
  EXPECT_TRUE(miscLogHas("Memory module data import is done. (Message=420:9.9)")) << globLogMisc;
  EXPECT_EQ(word(memory_, "0010"), "ABCD");
  EXPECT_EQ(word(memory_, "0011"), "1234");

  // The mark before an address on the first line.
  writeFile("marked.mem", "\xEF\xBB\xBF" + memoryFile({"0012 5678"}));
  importMemory(path);
  EXPECT_EQ(globImportMemoryOK, -1) << globLogMisc;
  EXPECT_EQ(word(memory_, "0012"), "5678");
}

// The largest design the program writes: every memory full of words that do not compress, and a
// signal line over nearly all the segments one screen shows. Saved through File > Save Project
// As and opened through File > Open, it reads back word for word.
TEST_F(WrongFile, TheLargestFileTheProgramWritesOpens) {
  std::mt19937 random(7);
  const char* digits = "0123456789ABCDEF";
  std::vector<std::int32_t> memories{memory_};
  while (static_cast<std::int32_t>(memories.size()) < kMaxMemories)
    memories.push_back(placeMemory());
  ASSERT_EQ(T_SpMemory_cur, kMaxMemories);
  for (std::int32_t m = 1; m <= kMaxMemories; ++m) {
    MemoryContainer& content = T_SpMemory[m].SpMemoryConteiner;
    for (MemoryRows* rows : {&content.TekuceStanje, &content.PocetnoStanje}) {
      for (std::int32_t row = 1; row <= kMemoryContentLines * kMemoryRowsPerLine; ++row) {
        std::string text(kMemoryRowDigits, '0');
        for (char& c : text) c = digits[random() % 16];
        (*rows)[row] = text;
      }
    }
  }
  const std::int32_t s = signal("staircase", 1);
  std::string path = "1000,1000,", labels;
  constexpr int kSteps = 16000;
  for (int step = 0; step < kSteps; ++step) {
    path += step % 2 == 0 ? "1,," : ",1,";
    labels += ",,6,";
  }
  line(s, path, labels);
  const std::string firstWord = word(memories.back(), "FFFF");

  const std::string file = (folder / "largest.tln").string();
  saveAsAndOpen(file);
  EXPECT_GT(std::filesystem::file_size(file), std::uintmax_t{34000000});
  EXPECT_EQ(T_SpMemory_cur, kMaxMemories);
  EXPECT_EQ(word(memories.back(), "FFFF"), firstWord);
  EXPECT_EQ(T_Line[T_Line_cur].Putanja, path);
}

}  // namespace
}  // namespace kel::testing
